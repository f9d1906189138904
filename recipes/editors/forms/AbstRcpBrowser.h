#pragma once
// TfmAbstRcpBrowser: the archive of one kind of recipe document. The folder
// tree of the kind's root folder on the left, on the right the recipes of
// the selected folder made in the archive's period. From here a recipe is
// opened in its kind's editor, a new one made for a product, copied (the
// current one into its folder, the marked ones into a folder the user picks),
// deleted (not one of a feed programme), found by its number, marked (per
// user, kept in SEL_RCPLIST), confirmed, marked produced, and given its
// period, price list and home folder; the kind's selling-price template is
// edited from here.
// The list follows saves elsewhere: the recipe-saved event of this program
// and the document-list message of its kind from other workstations.
//
// A kind (RcpBrowserKinds.h) names its document type, folder root, caption,
// document list and message, and opens its editor:
//
//   class TfmRcpListBrowser : public TfmAbstRcpBrowser { ... DocType() 21 ... };
//   ::ShowBrowser<TfmRcpListBrowser>(mainWindow);
//
// Per-user settings carry the concrete class name ("TfmRcpListBrowser.FilterStartDate"),
// so that every kind keeps its own period, price list and home folder.

#include "core/ParamStore.h"
#include "dictionaries/framework/browsers/GroupDctBrowser.h"
#include "platform/base/DateTime.h"

#include <functional>
#include <memory>
#include <vector>

class TArchiveFrameSize;
class TArchiveList;
class IRcpContext;
struct TRcpEditorEnv;
class QMenu;
class TFbTransaction;
class TMixedFeedRcpData;
class TPriceListDct;
class TRcpArchiveExports;
class TRcpArchivePackages;
class TToolBarMenuButton;
struct TRcpArchiveHost;

class TfmAbstRcpBrowser : public TfmGroupDctBrowser {
    Q_OBJECT
public:
    // ---- What a kind answers
    virtual int DocType() const = 0;
    // Singular and plural name of the kind ("Рецепт", "Рецепты").
    virtual QString GetNameProdType(bool plural) const;
    // The production quantity of a new recipe.
    virtual double DefaultProdQnt() const { return 1.0; }

    // ---- Operations
    // Opens the recipe in the kind's editor; a new recipe opens editable.
    void OpenRecipe(int rcpID, bool isNewRcp);
    // The questions before opening the current row; false: not opened.
    bool CanOpenRecipe();
    // Makes a recipe of a chosen product in the selected folder and opens
    // it; its id, 0 when nothing was made.
    int NewRecipe();
    // Re-reads the list on the recipe (0: the current one).
    void RefreshRcpList(int rcpID);
    // The list of the kind changed elsewhere: `rcpID` or 0 for any change.
    void DocListChanged(int rcpID);
    // The recipe-saved event of the program.
    void RcpSaved(int docTypeID, int rcpID);
    // False (after the message) when the main connection has failed.
    bool CheckDBFailure();
    // What the archive asks of the program, from the context it works in.
    const TRcpArchiveHost& ArchiveHost() const;
    // Finds a recipe by its number: 0 found (the list stands on it), 1 no
    // such number, 2 its folder is hidden from the user, 3 not listed.
    int FindRcpByNum(int num);
    void FindRcpByNumUI();
    // The recipe's calculation state is set ("Рецепт не рассчитан!" otherwise).
    bool CheckCalculated(int rcpID);
    // Confirms (30) or returns for rework (0) the current recipe after the question.
    void SetRcpConfirmed(bool confirmed);
    // The ids of the marked rows in list order.
    std::vector<int> GetMarkedRcpIDs();
    // The recipe of the current row, 0 without one.
    int CurrentRcpID() const;
    // The exports to outside systems (production-line tables, grain-plant file).
    TRcpArchiveExports* OutsideExports() const { return FOutsideExports; }
    TRcpArchivePackages* Packages() const { return FPackages; }
    // The folder the list shows, else the kind's root (where imports go).
    int CurrentFolderOrRoot() const;
    // Marks (1) or unmarks (0) every listed recipe.
    void MarkAllRecipes(int sel);
    // Copies stored recipes of the kind into a folder, all or none, in one
    // transaction: new documents with new numbers, based on their sources.
    // The copies' ids in the order given.
    std::vector<int> CopyRecipes(const std::vector<int>& rcpIDs, int folderID);
    // Copies the marked recipes into a folder the user picks; the list then
    // stands on the first copy (opened with the setting to open copies).
    void CopySelectedRecipes();
    // The programme kind of the archive's recipes: 1 compound-feed, 2
    // ration, 3 premix programme, 0 none.
    int GetFeedPrgType() const;
    // The marked recipes combined into a new programme (the program's
    // combining, TRcpArchiveHost::CombineRcps); a warning without marks.
    void CombineRcps();
    // Toggles the produced mark of the current recipe.
    void ToggleRcpTransacted();
    // The status that goes with the produced mark (1: in production, 0: not
    // confirmed) into the current row; false, after the warning, for a
    // recipe that is not calculated.
    bool SetRcpTransacted(int transacted);
    // The kind's selling-price template, calculated from a raw cost of 1000.
    void ShowSellingPrice();
    // The document type of the kind's recipe class (its selling-price template).
    virtual int RcpDataDocType() const { return 21; }

    // ---- Settings of the kind
    // The list's part shared with the other archives: the kind's settings
    // (period, price list, home folder, sort), the shown period, the marks,
    // the fetching limit and the price-list bar.
    TArchiveList& List() const { return *FList; }
    // The price list a new recipe is composed from: the archive's, else the
    // active one of `lists`; 0 for none.
    int NewRecipePriceListID(const TPriceListDct* lists) const;

    // ---- Components
    QAction* acSelPeriod;
    QAction* acFindRcpByNum;
    QAction* acConfirmRcp;
    QAction* acSelAllRcp;
    QAction* acUnSelAllRcp;
    QAction* acQZWProcessRcp;
    QAction* acOVPrice;
    QAction* acCopySelRcp;
    QAction* acCombineRcpsToFeedPrg;
    QAction* acPrintQltCertEditor;
    // The grid menu's items of the commands (the confirmation item names
    // what it does to the current recipe).
    QAction* pmiCopySelRcp;
    QAction* pmiConfirmRcp;
    QAction* miSelectAllRecipes;
    QAction* miDeselectAllRecipes;
    // The archive reports (Tag: the raw-consumption kind) and the users' actions.
    QMenu* miReports;
    QAction* mReportConsumRaws;
    QAction* mReportConsumRawByFeed;
    QAction* mReportConsumRawByRcp;
    QAction* miReportNormCalc;
    QAction* miRcpsUserActions;
    QAction* miPrintRcpPropos;
    QAction* miProductionPlan;
    // A raw-consumption report (its kind) over the marked recipes, or the period's.
    void PrintRawReport(int reportType, const QString& caption);
    // The tool bar's drop-down of the package and workbook commands (the
    // kind names it: "Сохранить рецепты в файл").
    TToolBarMenuButton* tbSaveRecipesToXML;

protected:
    // A column of the list: its field, title, width and whether it shows
    // (a hidden one the user may show).
    struct TArchiveColumn {
        QString Field;
        QString Title;
        int Width;
        bool Visible = true;
    };
    // The list's columns of the kind, in order.
    void SetListColumns(const std::vector<TArchiveColumn>& columns);
    // The list's select; a kind that plans in kilograms counts what was
    // produced in kilograms too, the others in tonnes.
    static QString ListSelectSQL(bool makedInKg);
    // The sort the user chose is kept (".ArchiveSortField", ".ArchiveSortFlag").
    void GridSortMarkerChanged(TDBGridEh* grid) override;
    // An item of the reports menu that runs the raw-consumption or brigade
    // report of the kind over the marked recipes.
    QAction* AddRawReportItem(const char* name, const QString& caption, int reportType);
    // The package commands and their tool button named after the kind.
    void SetPackageCaptions(const QString& loadCaption, const QString& saveCurrentCaption,
                            const QString& saveMarkedCaption, const QString& buttonCaption);
    explicit TfmAbstRcpBrowser(const TBrowserArgs& args);
    ~TfmAbstRcpBrowser() override;

    // ---- What a kind gives
    virtual int GetDocListMessage() const = 0;
    // Opens the editor of the kind modally over the recipe the bag names
    // ("SelKey", "IsNewRcp", "DocType", "ReadOnly").
    virtual void OpenRcpEditor(const TParamStore& params, TAbstDctBrowseMode mode) = 0;
    // The event-log name of the kind ("Рецепт", "Концентрат").
    virtual QString GetKindLogName() const;
    // Opens the recipe of the bag in an editor of the program's recipe
    // editors' environment through `show` (a kind's ShowModalBrowser); a
    // read-only mode opens it for reading.
    using TRcpEditorOpener = std::function<int(const TRcpEditorEnv& env, TParamStore& params, QWidget* owner)>;
    void OpenInEditor(const TParamStore& params, TAbstDctBrowseMode mode, const TRcpEditorOpener& show);
    // A new recipe of the kind for the product in the folder, composed
    // (not yet numbered or saved): a compound feed from the price list.
    virtual std::unique_ptr<TMixedFeedRcpData> ComposeNewRecipe(IRcpContext& context, TFbTransaction& tran, int prodID,
                                                               int folderID, TPriceListDct* lists);
    // A new recipe of the kind's class in the folder, not yet stored (what
    // ComposeNewRecipe composes).
    virtual std::unique_ptr<TMixedFeedRcpData> NewKindRecipe(IRcpContext& context, TFbTransaction& tran, int prodID,
                                                             int folderID, int priceListID) const;

    // ---- Overrides
    void InitBrowser() override;
    void PrepareData() override;
    void EditCurrentRecord() override;
    bool EditGridRecord() override;
    bool InsertGridRecord() override;
    bool DeleteCurrentRecord() override;
    QString GetTrimmedFieldText(TDataSet* dataSet, const QString& fieldName) const override;
    void UpdateActions(QWidget* control) override;
    bool CanDeleteMarked() override;
    // A copy of the recipe in its folder; its id, 0 for none.
    int CopyRecord(int key) override;
    // The copy opens when the user asked for it.
    void AfterCopy() override;
    QString GetTblName() const override { return QStringLiteral("RCPLIST"); }
    QString GetKeyField() const override { return QStringLiteral("RCP_ID"); }
    QString GetNamingField() const override { return QStringLiteral("DOC_NUM"); }
    // A recipe is found by its number, its product, its client or its comment.
    QString GetFindFields() const override
    {
        return QStringLiteral("DOC_NUM;STRNUM;KPROD;PROD_NAME;CLIENT_NAME;COMMENT");
    }
    QString GetGeneratorName() const override { return QStringLiteral("DOC_GROUPS_GEN"); }
    bool AutoOpenDataSet() const override { return false; }
    bool UseLastRowPosition() const override { return true; }
    void DoCloseBrowser() override;
    bool PrepareDataOnCreate() const override { return true; }
    bool IsLockedInReadOnly(QObject* component) const override;
    void SetBrowserReadOnly() override;
    TACLType GetACLType() const override { return aclRecipe; }
    QString GetGroupKeyField() const override { return QStringLiteral("DOC_GROUP_ID"); }
    QString GetGroupNamingField() const override { return QStringLiteral("DOC_GROUP_NAME"); }
    QString GetGroupTblName() const override { return QStringLiteral("V_DOC_GROUPS"); }
    QString GetGroupsSelectSQL() const override;
    bool UseLastGroupPosition() const override { return true; }
    bool EnableGroupTreeForceUpdate() const override { return true; }
    void SetEditLock(TAccessType access) override;
    bool IsActionFree(QAction* action, TAccessType access) const override;
    void AfterGroupMove() override;
    void AfterGroupUpdate(TUpdateKind kind) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // The access of the user to the folder of the current row.
    TAccessType CurrentRowFolderAccess() const;
    TAccessType SelectedFolderAccess() const;

private:
    void BuildArchiveParts();
    // The kind's settings; the period of a user who never chose one starts
    // a year back (further to the kind's newest recipe when that is older).
    void BindKindSettings();
    void OpenList();
    void WriteRow(TDataSet* dataSet, TUpdateKind kind, TUpdateAction& action);
    void SelectPeriod();
    void BindRowFields();
    void UpdatePopupItems();
    // The kind's document list changed (other windows and workstations reload).
    void InvalidateKindList();
    TRcpArchiveExports* FOutsideExports = nullptr;
    TRcpArchivePackages* FPackages = nullptr;
    std::unique_ptr<TArchiveList> FList;
    // The size the user left the archive at, kept per user and kind.
    std::unique_ptr<TArchiveFrameSize> FFrameSize;

    bool fLockRcpOpen = false;
    bool FRcpSavedBound = false;
    bool FBuildingTree = false;
};
