#pragma once
// TfmFeedPrgList: the archive of the compound-feed programmes, and the base
// of the ration- and premix-programme archives (TfmRacionPrgList,
// TfmPremixPrgList), which differ only in their answers. The folder tree of
// the kind's root on the left; above, the programmes of the selected folder
// dated in the archive's period; below, the recipes of the current
// programme. From here a programme is opened in its kind's editor (through
// the opener its editors' module registers, FeedPrgEditorOpeners.h), made,
// copied, deleted, marked, approved, compared with its base programme and
// summarised in the raw-consumption reports; a recipe of it is opened for
// reading or taken out of it.
// The list follows the programme messages (1034-1036) and the import of
// programmes (1037); a user denied a folder sees neither the folder nor
// its programmes.
//
//   ::ShowBrowser<TfmFeedPrgList>(context, mainWindow, nullptr, bm4Browse);

// The browser brings its datasets over queries (TpFIBDataSet).
#include "dictionaries/framework/browsers/GroupDctBrowser.h"
#include "platform/base/DateTime.h"
#include "programmes/MultiBlendDataModule.h"

#include <memory>
#include <vector>

class TDBGridEh;
class QAction;
class QMenu;
class TArchiveList;
class TToolBarMenuButton;
struct TFeedPrgArchiveClasses;
struct TRcpArchiveHost;

class TfmFeedPrgList : public TfmGroupDctBrowser {
    Q_OBJECT
public:
    explicit TfmFeedPrgList(const TBrowserArgs& args);
    ~TfmFeedPrgList() override;

    // ---- What a kind answers
    virtual int GetFeedPrgType() const { return TMultiBlendDM::fptCompoundFeed; }
    virtual int GetRcpDocTypeID() const { return 21; }
    virtual QString GetKindCaption(bool plural) const;
    // The recipe archives' message after a programme went (their recipes are free again).
    virtual int GetRcpArchiveMessage() const { return 1030; }
    // The root folder, asked of the class before any window exists (the menu).
    static constexpr int GroupRootID = 2;

    // ---- Operations
    // What the archive asks of the program, from the context it works in.
    const TRcpArchiveHost& ArchiveHost() const;
    // The questions before opening the current programme; false: not opened.
    bool CanOpenCurrFeedPrg();
    // Opens the programme in the kind's editor; true when it was left without cancelling.
    bool OpenFeedPrg(int feedPrgID);
    // Makes an empty programme of the kind in the selected folder and opens
    // it; its id, 0 when nothing was made (an editor cancelled takes it back).
    int NewFeedPrg();
    // Makes a programme of the kind from a template chosen in the template
    // dictionary, over a price list chosen (starting at the archive's), one
    // recipe per phase, and opens it in the editor; kept only when it is
    // saved there. Its id, 0 when nothing was kept.
    int NewFeedPrgFromTemplate();
    // The list's part shared with the recipe archives: the kind's settings
    // (period, price list, home folder, sort), the shown period, the marks,
    // the fetching limit and the price-list bar.
    TArchiveList& List() const { return *FList; }
    // Copies the marked programmes with their recipes into the selected folder; the copies' ids.
    std::vector<int> CopySelectedFeedPrgs();
    // Takes the current recipe out of the programme (the recipe stays in its archive).
    bool RemoveRcpFromFeedPrg();
    // Marks (1) or unmarks (0) every listed programme.
    void MarkAll(int sel);
    // Opens the import wizard for packages of the kind's programmes, new
    // ones going into the selected folder; the list follows its message.
    void ImportFeedPrgs();
    // The kind of window the import wizard is opened as.
    int ImportKind() const;
    // Approves (30) or returns for rework (0) the current programme after the question.
    void SetFeedPrgStatus(bool approved);
    // Asks for the period and lists it; a period that ends before it starts is refused.
    void ChangePeriod();
    // Reloads on a programme (0: keeps the current one and reloads the folders too).
    void RefreshAndLocate(int feedPrgID);
    // The recipes of the marked programmes, in list order.
    std::vector<int> GetMarkedRcpIDs();
    // The raw-consumption report of a kind (0, 1, 2, 5) over the marked programmes' recipes.
    void PrintRawReport(int reportType, const QString& caption);
    // The current programme compared with the one it is based on.
    void CompareFeedPrgs();
    // The purchase planning over the rations of the marked programmes (the
    // ration programmes' archive); refused while no marked programme holds one.
    void PlanPurchases();
    int CurrentFeedPrgID() const;
    // The current programme, or the marked ones, into an exchange package.
    void SaveFeedPrgsToPackage(bool marked);

    TDateTime FilterStartDate() const;
    TDateTime FilterFinishDate() const;
    // Keeps, saves and shows the period (the list opens on it next time).
    void SetPeriod(TDateTime start, TDateTime finish);
    // True after the last opening was refused or cancelled.
    bool fCancelCreateFeedPrg = false;

    // ---- Components
    TpFIBDataSet fdsRcpList{QStringLiteral("fdsRcpList")};
    TDataSource* dsRcpList;
    TDBGridEh* dgrRcpList;
    QAction* acNewFeedPrgByFPTmpl;
    QAction* acSelPeriod;
    QAction* acSelPrg;
    QAction* acUnSelPrg;
    QAction* acConfirmRcp;
    QAction* acCopySelPrg;
    QAction* acFeedPrgsCompare;
    QAction* acSaveFeedPrgToXML;
    QAction* acSaveFeedPrgListToXML;
    QAction* acLoadFeedPrgListFromXML;
    // The tool bar's drop-down of the two save commands.
    TToolBarMenuButton* tbSaveFeedPrgListToXML;
    QMenu* miReports;
    QAction* miReportRaw;
    QAction* miReportRawByProd;
    QAction* miReportRawByRcp;
    QAction* miReportNormCalc;
    QAction* miProductionPlan;

protected:
    int GetGroupRootID() const override { return GroupRootID; }
    TDocumentListType GetDocType() const override;
    QString GetWindowCaption() const override { return GetKindCaption(true); }
    // The extra argument the ration programmes' list procedure takes.
    virtual bool IsRacionList() const { return false; }
    virtual bool HandlesMessage(int message) const;

    void InitBrowser() override;
    void PrepareData() override;
    bool EditGridRecord() override;
    bool InsertGridRecord() override;
    bool DeleteCurrentRecord() override;
    void UpdateActions(QWidget* control) override;
    void RefreshDetails() override;
    bool RefreshesDetailsOnTimer() const override { return true; }
    void DataScrolled() override;
    void FilterRecord(TDataSet* dataSet, bool& accept) override;
    bool GetDefaultFiltered() const override { return true; }
    TDataSet* GetDefaultDataSet() const override;
    QString GetTblName() const override { return QStringLiteral("FEED_PRG_LIST"); }
    QString GetKeyField() const override;
    QString GetNamingField() const override { return QStringLiteral("FEED_PRG_NAME"); }
    QString GetGeneratorName() const override { return QStringLiteral("FEED_PRG_GROUPS_GEN"); }
    bool AutoOpenDataSet() const override { return false; }
    bool UseLastRowPosition() const override { return true; }
    bool PrepareDataOnCreate() const override { return true; }
    TACLType GetACLType() const override { return aclFeedPrg; }
    QString GetGroupKeyField() const override { return QStringLiteral("FP_GROUP_ID"); }
    QString GetGroupNamingField() const override { return QStringLiteral("FP_GROUP_NAME"); }
    QString GetGroupTblName() const override { return QStringLiteral("V_FEED_PRG_GROUPS"); }
    QString GetGroupsSelectSQL() const override;
    bool UseLastGroupPosition() const override { return true; }
    bool EnableGroupTreeForceUpdate() const override { return true; }
    void AfterGroupMove() override;
    void AfterGroupUpdate(TUpdateKind kind) override;
    bool IsLockedInReadOnly(QObject* component) const override;
    void SetBrowserReadOnly() override;
    // The sort of the list is kept for the user (".FPSortField", ".FPSortFlag").
    void GridSortMarkerChanged(TDBGridEh* grid) override;
    bool event(QEvent* event) override;

private:
    void BuildArchiveParts();
    void BindSettings();
    void OpenList();
    void WriteRow(TDataSet* dataSet, TUpdateKind kind, TUpdateAction& action);
    void OpenCurrentRcp();
    void NotifyRcpArchives();
    TAccessType CurrentRowFolderAccess() const;
    // A programme data module over `tran` (the recipes' context of the program).
    std::unique_ptr<TMultiBlendDM> NewMixDM(class TRcpDbStore& store) const;

    std::unique_ptr<TArchiveList> FList;
    bool FIsNewFeedPrg = false;
    bool FBuildingTree = false;
};

class TfmRacionPrgList : public TfmFeedPrgList {
    Q_OBJECT
public:
    explicit TfmRacionPrgList(const TBrowserArgs& args);
    int GetFeedPrgType() const override { return TMultiBlendDM::fptRacion; }
    int GetRcpDocTypeID() const override { return 24; }
    QString GetKindCaption(bool plural) const override;
    int GetRcpArchiveMessage() const override { return 1032; }
    static constexpr int GroupRootID = 3;

protected:
    int GetGroupRootID() const override { return GroupRootID; }
    bool IsRacionList() const override { return true; }
};

class TfmPremixPrgList : public TfmFeedPrgList {
    Q_OBJECT
public:
    explicit TfmPremixPrgList(const TBrowserArgs& args);
    int GetFeedPrgType() const override { return TMultiBlendDM::fptPremix; }
    int GetRcpDocTypeID() const override { return 22; }
    QString GetKindCaption(bool plural) const override;
    int GetRcpArchiveMessage() const override { return 1033; }
    static constexpr int GroupRootID = 4;

protected:
    int GetGroupRootID() const override { return GroupRootID; }
};

// The three programme archives as the modules' menus list them (the
// program hands them to the modules when it registers them).
TFeedPrgArchiveClasses FeedPrgArchives();
