#pragma once
// Feed-programme templates: an ordered list of phases (periods of an
// animal's life, each for one animal kind and one product) with the values
// of ration parameters per phase, and the requirement equation system with
// which the rations made from it are calculated. The templates form one
// grouped dictionary that the application holds; a new programme is made
// from a template with MakeRecipes, one recipe per phase.
//
// Templates, phases and rows carry Modified flags; deleted phases and rows
// are remembered and carried out at the next save. A template is written
// in one transaction (the caller's, or its own): a failure writes nothing,
// and the objects keep their changes so that the save can be repeated.
//
//   TFeedPrgTemplateDct& dct = ...;            // loaded by the application
//   TFeedPrgTemplate* tpl = dct.GetByName("Бройлеры: старт, рост, финиш");
//   tpl->SetValue(phaseID, RacionParamIDs::BodyWeight, 0.5);
//   tpl->Save(nullptr);                        // its own transaction
//   QStringList warnings = tpl->MakeRecipes(programme);

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/framework/model/Dct.h"
#include "formulas/rations/RcpParamsDct.h"

#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TBeast;
class TFbTransaction;
class TFeedPrgTemplateStore;
struct TFeedPrgTemplateRow;
struct TFeedPrgTemplateValueRow;
class TFeedPrgTemplate;
class TFeedPrgTemplateItem;
class TMixedFeedRcpData;
class TMultiBlendDM;

namespace OwnedDct {
inline constexpr TOwnedDctKey FeedPrgTemplateDct{"FeedPrgTemplateDct"};
inline constexpr TOwnedDctKey RcpEnumParamList{"RcpEnumParamList"};
} // namespace OwnedDct

// The value of one ration parameter in one phase.
class TFeedPrgTemplateItemRow {
public:
    TFeedPrgTemplateItemRow(TFeedPrgTemplateItem* owner, int paramID, double value);

    int ParamID() const { return FParamID; }
    // The parameter in the application's parameter dictionary (none: unknown).
    const TRcpParam* Param() const;
    QString ParamName() const;
    TRacionParamType ParamType() const;
    TRacionParamDataType ParamDataType() const;
    // A computed parameter reads its script's value for the phase; any
    // other the stored one.
    double Value() const;
    double StoredValue() const { return FValue; }
    // Sets Modified when the value differs (a NaN on either side differs).
    void SetValue(double value);
    int SequenceID() const { return FSequenceID; }
    void SetSequenceID(int value) { FSequenceID = value; }
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    TFeedPrgTemplateItem* Owner() const { return FOwner; }
    // Remembers the parameter as deleted in its phase and leaves it (this is gone).
    void Delete();

private:
    TFeedPrgTemplateItem* FOwner;
    int FParamID;
    double FValue;
    int FSequenceID = 0;
    bool FModified = true;
};

// One phase of a template.
class TFeedPrgTemplateItem {
public:
    explicit TFeedPrgTemplateItem(TFeedPrgTemplate* owner);
    ~TFeedPrgTemplateItem();

    int ID() const { return FID; }
    void SetID(int value);
    const QString& Name() const { return FName; }
    void SetName(const QString& value);
    const QString& Name4Report() const { return FName4Report; }
    void SetName4Report(const QString& value);
    int BeastID() const { return FBeastID; }
    // The animal kind in the application's kind dictionary (none: no kind).
    TBeast* Beast() const;
    QString BeastName() const;
    // A new kind replaces the rows by the parameters of that kind (and of
    // its ancestors), each 0; the dropped rows are deleted at the next save.
    void SetBeast(int beastID);
    // The product of the recipe this phase makes (0: none yet).
    int ProdID() const { return FProdID; }
    void SetProdID(int value);
    int SequenceID() const { return FSequenceID; }
    void SetSequenceID(int value);
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    TFeedPrgTemplate* Owner() const { return FOwner; }

    const std::vector<std::unique_ptr<TFeedPrgTemplateItemRow>>& Rows() const { return FRows; }
    TFeedPrgTemplateItemRow* GetRowByParamID(int paramID) const;
    bool ContainParm(int paramID) const { return GetRowByParamID(paramID) != nullptr; }
    TFeedPrgTemplateItemRow* AddRow(int paramID, double value);
    // Removes a row; with `remember` its stored row is deleted at the next save.
    void RemoveRow(TFeedPrgTemplateItemRow* row, bool remember);
    const std::vector<int>& DeletedRows() const { return FDeletedRows; }
    bool HasUnsavedChanges() const;

    // A new id when it has none (FEED_PRG_TPL_ITEM_GEN, negated).
    void InitKey();
    // Copies name, kind, product, order and every row; a new id.
    void Assign(const TFeedPrgTemplateItem& source);
    // Exchanges with the neighbour and numbers the phases 10 × position;
    // false for the first (last) phase.
    bool MoveLeft();
    bool MoveRight();
    // Remembers the phase as deleted in its template and leaves it (this is gone).
    void Delete();

private:
    friend class TFeedPrgTemplate;
    friend class TFeedPrgTemplateDct;
    void LoadRows(const std::vector<TFeedPrgTemplateValueRow>& rows);
    void Write(const TFeedPrgTemplateStore& store) const;
    void MarkSaved();

    TFeedPrgTemplate* FOwner;
    int FID = 0;
    QString FName;
    QString FName4Report;
    int FBeastID = 0;
    int FProdID = 0;
    int FSequenceID = 0;
    bool FModified = true;
    std::vector<std::unique_ptr<TFeedPrgTemplateItemRow>> FRows;
    std::vector<int> FDeletedRows;
};

// A template of the dictionary.
class TFeedPrgTemplate : public TAbstDctObject {
public:
    // `owner` must be null or a TFeedPrgTemplateDct.
    explicit TFeedPrgTemplate(TBaseDct* owner = nullptr);
    ~TFeedPrgTemplate() override;

    int BeastID() const { return FBeastID; }
    TBeast* Beast() const;
    QString BeastName() const;
    void SetBeastID(int value);
    // The ration requirement equation system (FPCM_ID).
    int CalcMethod() const { return FCalcMethod; }
    void SetCalcMethod(int value);
    QString CalcMethodName() const;
    const QString& Name4RPT() const { return FName4RPT; }
    void SetName4RPT(const QString& value);

    const std::vector<std::unique_ptr<TFeedPrgTemplateItem>>& TemplateItemList() const { return FItems; }
    int IndexOf(const TFeedPrgTemplateItem* item) const;
    // None for 0.
    TFeedPrgTemplateItem* GetTemplateItemByID(int itemID) const;
    TFeedPrgTemplateItem* GetTemplateItemByName(const QString& name) const;
    // The parameter ids of every phase's rows, each once, in the order of
    // first appearance.
    std::vector<int> GetAllRows() const;
    // Every phase without a row for the parameter gets one (0).
    void AddParam(int paramID);
    void DeleteParam(int paramID);
    // Null deletes the phase's row; a number sets (or makes) it. An
    // enumerated parameter takes only a value of its list, a Boolean only
    // 0 or 1 (EInputRefused otherwise; nothing changes).
    void SetValue(int itemID, int paramID, const QVariant& value);
    // A new phase of that name and kind, appended (order -1) or inserted
    // before the phase at `order`.
    TFeedPrgTemplateItem* NewItem(const QString& name, int beastID, int order = -1);
    // Gives each phase from `baseIndex` on SequenceID 10 × position.
    void Reorder(int baseIndex);
    const std::vector<int>& DeletedItems() const { return FDeletedItems; }

    // The template's refusals in the program's words (empty: none): a phase
    // without product, two phases of one name, a template without phases.
    QString CheckPhases() const;
    // Whether its phases make rations (each phase's product the ration
    // product): a template of a ration programme, not of compound feeds.
    bool MakesRations() const;
    // Makes the recipes of a new programme: one per phase with its
    // product, in phase order; a ration takes the phase's animal kind and
    // parameters and its requirements by the template's equation system.
    // The module must hold no recipes yet; the template is checked first
    // (EInputRefused). The texts of phases whose parameters lie outside
    // their limits come back, one per phase.
    QStringList MakeRecipes(TMultiBlendDM& programme,
                            const std::function<void(TMixedFeedRcpData&, int, int)>& progress = {}) const;

    // ---- The dictionary object
    void Load(const TFeedPrgTemplateRow& row);
    void InitKey();
    bool HasUnsavedChanges() const override;
    std::unique_ptr<TAbstDctObject> CreateNew(TBaseDct* owner, int groupID) const override;
    void AssignProperties(const TAbstDctObject& source) override;
    // Writes the template, its deleted phases and rows, and every changed
    // phase and row in one transaction: `tran`, or its own committed at the
    // end. Refuses a template CheckPhases refuses (EInputRefused). True
    // when the template's own row was written.
    bool Save(TFbTransaction* tran) override;
    void Delete(TFbTransaction* tran) override;
    QString ClassName() const override { return QStringLiteral("TFeedPrgTemplate"); }

    // ---- What a phase asks of its template
    TFbDatabase* Database() const;
    TBeast* BeastByID(int id) const;
    const TRcpParam* ParamByID(int id) const;
    double ScriptValue(const TFeedPrgTemplateItem& item, int paramID) const;

private:
    friend class TFeedPrgTemplateItem;
    friend class TFeedPrgTemplateDct;
    void Attach(std::unique_ptr<TFeedPrgTemplateItem> item, int index = -1);
    std::unique_ptr<TFeedPrgTemplateItem> Detach(TFeedPrgTemplateItem* item);
    void Write(const TFeedPrgTemplateStore& store) const;
    void MarkSaved();

    int FBeastID = 0;
    int FCalcMethod = 0;
    QString FName4RPT;
    std::vector<std::unique_ptr<TFeedPrgTemplateItem>> FItems;
    std::vector<int> FDeletedItems;
};

class TFeedPrgTemplateDct : public TAbstDct<TFeedPrgTemplate, TDctObjectGroup<TFeedPrgTemplate>>, public IOwnedDictionary {
public:
    TFeedPrgTemplateDct(const TAppContext* context, TFbTransaction* tran);

    void Load(TFbTransaction* tran) override;
    using TBaseDct::Reload;
    using TBaseDct::Save;
    QString DctName() const override { return QStringLiteral("TFeedPrgTemplateDct"); }
    void Load() override { Load(Tran()); }
    void Reload() override { Reload(Tran()); }
    bool KeepsObjectsOnSave() const override { return true; }

    // The first template of exactly that name, or none.
    TFeedPrgTemplate* GetByName(const QString& name) const;
    // The ration requirement equation systems a template may name (system 2 is not offered).
    const std::map<int, QString>& CalcMethods() const { return FCalcMethods; }

private:
    TFbDatabase* Database() const;
    int WriteGroup(TObjectGroup* group, TNodeDataEventKind kind, TFbTransaction* tran);

    std::map<int, QString> FCalcMethods;
};

// The values of one enumerated ration parameter, ascending, with their names.
class TRcpEnumParam {
public:
    TRcpEnumParam(int paramID, QString paramName) : FParamID(paramID), FParamName(std::move(paramName)) {}
    int ParamID() const { return FParamID; }
    const QString& ParamName() const { return FParamName; }
    const std::vector<int>& ValueEnumIDList() const { return FValueEnumIDList; }
    const QStringList& ValueEnumNameList() const { return FValueEnumNameList; }
    void Append(int value, const QString& name);
    // The name of a value (empty: not listed).
    QString NameOf(int value) const;
    bool Contains(int value) const;
    void Clear();

private:
    int FParamID;
    QString FParamName;
    std::vector<int> FValueEnumIDList;
    QStringList FValueEnumNameList;
};

class TRcpEnumParamList : public IOwnedDictionary {
public:
    using TDatabaseGetter = std::function<TFbDatabase*()>;
    explicit TRcpEnumParamList(TDatabaseGetter database = {}) : FDatabase(std::move(database)) {}

    // The enumerated parameters by absolute id, their values ascending.
    void Load() override;
    TRcpEnumParam* GetByParamID(int paramID) const;
    const std::vector<std::unique_ptr<TRcpEnumParam>>& Items() const { return FItems; }

private:
    TDatabaseGetter FDatabase;
    std::vector<std::unique_ptr<TRcpEnumParam>> FItems;
};

// The application's ones (none before it has them).
TFeedPrgTemplateDct* AppFeedPrgTemplateDct(const TAppContext& context);
TRcpEnumParamList* AppRcpEnumParamList(const TAppContext& context);

// Registers the two owned dictionaries.
void RegisterFeedPrgTemplates(TOwnedDctRegistry& records);
