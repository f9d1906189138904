#pragma once
// TfmSetUncertaintyQM: "Установка степени неопределенности показателей
// питательности", for every component of a recipe (parameter "Rcp") and
// every nutrient, which source of variation applies: table data, supplier
// data or own analyses, one of the three. A choice is stored at once in
// the recipe's transaction (the editor's, committed when the recipe is
// saved); closing has nothing left to save. The toggle "only balanced"
// shows the recipe's balanced nutrients alone (on at start).
//
//   TfmSetUncertaintyQM::Execute(context, rcp);   // modal

#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "platform/dataset/MemTable.h"
#include "technology/variation/VariationTypes.h"

class QAction;
class QLabel;
class TDataSource;
class TMixedFeedRcpData;

class TfmSetUncertaintyQM : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    explicit TfmSetUncertaintyQM(const TBrowserArgs& args);

    static void Execute(const TAppContext& context, TMixedFeedRcpData& rcp);
    // Made over the recipe, not shown.
    static TfmSetUncertaintyQM* Create(const TAppContext& context, TMixedFeedRcpData& rcp, QWidget* owner, bool modal);

    TMemTableEh mdsComponents{QStringLiteral("mdsComponents")};
    TMemTableEh fdsDctQM{QStringLiteral("fdsDctQM")};
    TDBGridEh* dgrQM = nullptr;
    QLabel* lbQM = nullptr;
    QAction* acFilterQltID = nullptr;

    // The nutrients of the current component again.
    void ReadSituations();

protected:
    TDataSet* GetDefaultDataSet() const override { return const_cast<TMemTableEh*>(&mdsComponents); }
    bool AutoOpenDataSet() const override { return false; }
    bool InsertGridRecord() override { return false; }
    bool EditGridRecord() override { return false; }
    void EditCurrentRecord() override {}
    bool DeleteCurrentRecord() override { return false; }
    bool IsDeleteDisabled(QObject*) const override { return true; }
    void UpdateActions(QWidget* control) override;
    QString GetWindowCaption() const override;
    QString GetTblName() const override { return QStringLiteral("RAW_DICT"); }
    QString GetKeyField() const override { return QStringLiteral("RAW_ID"); }
    QString GetNamingField() const override { return QStringLiteral("RAW_NAME"); }
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
    bool CopyAllowed() const override { return false; }
    void ApplyPrivileges() override {}
    void DataScrolled() override;

private:
    void Choose(const QString& field, int situation);

    TMixedFeedRcpData* Rcp = nullptr;
    TListQltID FBalanced;
    TDataSource* FSource = nullptr;
    TDataSource* FSourceQM = nullptr;
    int FShownRaw = -1;
    bool FChoosing = false;
};
