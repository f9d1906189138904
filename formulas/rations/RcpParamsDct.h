#pragma once
// The ration parameters: what describes the animal and its keeping beside
// the raw materials (body weight, milk yield, housing ...). Each has an id,
// a name, a type (entered, or computed by its script for a recipe or for a
// whole programme), a data type, a display order and, when enumerated, its
// values. Requirement scripts see every parameter as a variable, the
// factorial engine exchanges its inputs under these ids.

#include "dictionaries/framework/OwnedDictionaries.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TFbDatabase;

enum TRacionParamType { rptSimpleParam, rptScriptParam, rptScriptTotalParam };
enum TRacionParamDataType { rpdtDouble, rpdtInteger, rpdtBoolean, rpdtEnum };

// RPDT_ID 0, 1, 2, 10; any other raises EConvertError.
TRacionParamDataType RacionParamDataTypeOf(int rpdtID);

class TRcpParam {
public:
    TRcpParam(int id, QString name, int sequenceID, TRacionParamType paramType, TRacionParamDataType dataType)
        : FName(std::move(name)), FID(id), FSequenceID(sequenceID), FParamType(paramType), FDataType(dataType)
    {}
    const QString& Name() const { return FName; }
    int ID() const { return FID; }
    int SequenceID() const { return FSequenceID; }
    TRacionParamType ParamType() const { return FParamType; }
    TRacionParamDataType DataType() const { return FDataType; }
    QStringList& ValueEnumNameList() { return FValueEnumNameList; }
    std::vector<int>& ValueEnumIDList() { return FValueEnumIDList; }
    const QStringList& ValueEnumNameList() const { return FValueEnumNameList; }
    const std::vector<int>& ValueEnumIDList() const { return FValueEnumIDList; }
    // The script of a computed parameter, read on first use; an empty
    // stored script is read again at every access.
    const QString& Script();
    // Where the script comes from (the dictionary sets it).
    void SetScriptSource(std::function<QString(int)> source) { FScriptSource = std::move(source); }
    void SetScript(const QString& text) { FScript = text; }

private:
    QString FName;
    int FID;
    int FSequenceID;
    TRacionParamType FParamType;
    TRacionParamDataType FDataType;
    QStringList FValueEnumNameList;
    std::vector<int> FValueEnumIDList;
    QString FScript;
    std::function<QString(int)> FScriptSource;
};

class TRcpParamsDct : public IOwnedDictionary {
public:
    using TDatabaseGetter = std::function<TFbDatabase*()>;
    explicit TRcpParamsDct(TDatabaseGetter database = {}) : FDatabase(std::move(database)) {}

    // Replaces the contents from v_racion_params and v_rcp_params_val_enum.
    void Load() override;
    void Empty() override { FItems.clear(); }

    // The first parameter (in enumeration order) of exactly that name.
    TRcpParam* GetByName(const QString& name) const;
    TRcpParam* Find(int id) const;
    bool Contains(int id) const { return FItems.count(id) != 0; }
    int Count() const { return static_cast<int>(FItems.size()); }
    // The parameters by id (the enumeration order).
    std::vector<TRcpParam*> Items() const;
    // For tests and programs without a database.
    TRcpParam* Add(std::unique_ptr<TRcpParam> param);

private:
    TDatabaseGetter FDatabase;
    std::map<int, std::unique_ptr<TRcpParam>> FItems;
};
