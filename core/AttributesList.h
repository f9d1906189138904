#pragma once
// Typed configuration variables: bound by name with a type, a default and
// a scope (global or per user), loaded, read and changed in memory, and
// saved back. TDBAttributesList keeps them in table CFG (ATTRIB_NAME, V_VAL,
// USER_ID; -1 for global values). Changing a global variable needs full
// access to the privilege "program_settings".

#include "platform/base/Exceptions.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>

class TFbDatabase;
class TFbQuery;
class TFbTransaction;

enum TCFGVarType { CFGVT_NULL = 0, CFGVT_INT, CFGVT_DOUBLE, CFGVT_BOOL, CFGVT_STRING };

class TVariableEntry {
public:
    TVariableEntry(QString varName, TCFGVarType vType, QVariant defaultValue, bool isUser);

    TCFGVarType VType() const { return FVType; }
    const QString& VarName() const { return FVarName; }
    bool IsUser() const { return FIsUser; }
    const QVariant& VarValue() const { return FVarValue; }
    void SetVarValue(const QVariant& v) { FVarValue = v; }
    const QVariant& DefaultValue() const { return FDefaultValue; }
    bool Loaded() const { return FLoaded; }
    // The value differs from the one last read or written.
    bool Changed() const;
    // The stored text; the empty text when the value cannot be encoded.
    QString Encode() const;
    // Reads a stored text; an empty text gives the default. A malformed
    // number leaves everything as it was (Loaded stays false).
    void Decode(const QString& value);
    void MarkStored() { FOldValue = FVarValue; }

private:
    TCFGVarType FVType;
    QString FVarName;
    bool FIsUser;
    QVariant FVarValue;
    QVariant FOldValue; // unassigned until read or written
    QVariant FDefaultValue;
    bool FLoaded = false;
};

// "Changing CFG variable "%s" denied"
PABULON_EXCEPTION_CLASS(ECFGAccessDenied, Exception)

class TAbstAttributesList {
public:
    TAbstAttributesList() = default;
    virtual ~TAbstAttributesList() = default;
    TAbstAttributesList(const TAbstAttributesList&) = delete;
    TAbstAttributesList& operator=(const TAbstAttributesList&) = delete;

    virtual void WriteVariable(TVariableEntry& entry) { entry.MarkStored(); }
    virtual void ReadVariable(TVariableEntry& entry);
    // The value, or Null for a name that is not bound.
    virtual QVariant GetVarValues(const QString& varName);
    void SetVarValues(const QString& varName, const QVariant& value);
    // A name already bound keeps its entry.
    virtual void Bind(const QString& varName, TCFGVarType vType, const QVariant& defaultValue, bool isUser = false);
    virtual void BindUserVar(const QString& varName, TCFGVarType vType, const QVariant& defaultValue);
    TVariableEntry* VarByName(const QString& varName) const;
    TVariableEntry* GetVars(const QString& varName) const { return VarByName(varName); }
    // Copies the entry's current value into the bound entry of that name.
    void SetVars(const QString& varName, const TVariableEntry& value);
    virtual void UnBindAndFlush(const QString& varName);
    void UnBindAndDiscard(const QString& varName);
    virtual void Load();
    virtual void Save(bool onlyUserVars = false);
    virtual void SaveUserVars();
    void Clear() { FEntries.clear(); }
    int Count() const { return static_cast<int>(FEntries.size()); }

    // Which user's the per-user settings are and whether the shared ones
    // may be changed; the application that makes the list sets both (none:
    // user 1, changeable).
    std::function<int()> CurrentUserID;
    std::function<bool()> MayChangeGlobals;

protected:
    int UserID() const;
    bool GlobalsWritable() const;
    std::map<QString, std::unique_ptr<TVariableEntry>> FEntries;
};

// The list over the database (table CFG); its statements and transactions
// are core/storage/DBAttributesList.cpp.
class TDBAttributesList : public TAbstAttributesList {
public:
    explicit TDBAttributesList(TFbDatabase* db = nullptr, TFbTransaction* tran = nullptr);
    ~TDBAttributesList() override;

    void AssignDatabase(TFbDatabase* db, TFbTransaction* tran);
    TFbDatabase* db() const { return FDB; }
    TFbTransaction* Tran() const { return FTran; }
    bool OwnTransaction() const { return FOwnTransaction; }

    void WriteVariable(TVariableEntry& entry) override;
    void ReadVariable(TVariableEntry& entry) override;
    QVariant GetVarValues(const QString& varName) override;
    void UnBindAndFlush(const QString& varName) override;
    void Load() override;
    void Save(bool onlyUserVars = false) override;
    void SaveUserVars() override { Save(true); }

private:
    void PrepareStatements();
    void StartOwnTransaction();
    void EndOwnTransaction();
    // Runs the work in the list's own transaction when it has one, which is
    // committed also when the work fails.
    void InOwnTransaction(const std::function<void()>& work);

    bool FOwnTransaction = false;
    TFbTransaction* FTran = nullptr;
    std::unique_ptr<TFbTransaction> FOwnTran;
    TFbDatabase* FDB = nullptr;
    std::shared_ptr<TFbQuery> FFetchQry;
    std::shared_ptr<TFbQuery> FUpdateQry;
};
