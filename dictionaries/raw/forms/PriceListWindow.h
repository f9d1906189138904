#pragma once
// TfmPriceList: "Прайс-листы", the window in which users keep the price
// lists: the tree of folders and lists on the left, the rows of the
// selected list (price, currency price, currency, priority, date of the
// last change) or the whole raw dictionary with ticks in the middle, and
// the properties of the current row with its own nutrient values on the
// right. Prices can be taken from an .xlsx workbook. Zero prices, rows with
// priority and prices left unchanged too long are coloured.
//
//   TfmPriceList::ShowPriceList(mainWindow);          // from the menu
//   QString name = TfmPriceList::GetPriceListName(id); // "client/list"

#include "core/ParamStore.h"
#include <functional>
#include "dictionaries/framework/browsers/DictWindows.h"

class IRawRecipe;
class QLineEdit;
class TDataSet;
class TRaw;
class TProgramSettings;
struct TColCellParamsEh;
class TPriceListRaw;
class QTabBar;
class QTreeWidgetItem;
class QToolButton;
class TfrmRawProps;
class TdmPriceList;

class TfmPriceList : public TfmAbstGroupDict {
    Q_OBJECT
public:
    explicit TfmPriceList(const TBrowserArgs& args);
    ~TfmPriceList() override;

    // The window in the work area, on the list or folder `selGroupID` (0:
    // where the user left it).
    static TfmPriceList* ShowPriceList(const TAppContext& context, QWidget* owner, int selGroupID = 0);
    // The name of a list or folder; "client/name" when it has a client;
    // empty for an id that is not there.
    static QString GetPriceListName(const TAppContext& context, int priceListID);

    // The colours of a cell of a price-list grid over `dataSet` (a table with
    // PRICE, PRIORITY and M_DATE) at params.Row: zero price, priority, stale
    // price (by the settings), and the raw's failed nutrient check (raw
    // given; rcp may be none). The mix editors colour their raw grids with it too.
    static void DrawPriceListColumnCell(const TProgramSettings* settings, TDataSet* dataSet, const QString& fieldName,
                                        TColCellParamsEh& params, TRaw* raw, const IRawRecipe* rcp);

    // The active list of a tree drawn bold and green (RGB 255, 127, 255 when
    // it is selected in a focused tree); other items are left alone.
    static void DrawActivePrice(QTreeWidgetItem* item, bool selectedAndFocused, int activePriceID);
    // Opens the print nutrient list (TfmHotRawBaseQltList); true when the
    // user saved it; the context's own (tests put theirs into their context).
    static std::function<bool(const TAppContext& context)>& BaseQltListDialog(const TAppContext& context);

    TdmPriceList* PriceDM() const;
    // The reports of the selected list: the plain one, or the cross report
    // of the base nutrients (comparison: against the list it was copied from).
    void PrintPriceList();
    void PrintCross(bool comparison);
    // The nutrient values of the current row as its frame shows them.
    void PrintQlt();
    // The tab: 0 the rows of the list, 1 every raw material.
    void SetRawTab(int index);
    // Asks for a workbook and its cells, shows what will be taken and what
    // is skipped, and writes it on the user's yes.
    void ImportPricesFromExcel();
    // Nutrient values of the current row from a workbook (the action is
    // there only with the program's switch "import_excel").
    void LoadRawQltFromExcel();
    // The laboratory-analysis import for the current row.
    void LoadLabAnalysis();
    TPriceListRaw* StoredCurrentRow(const QString& noRowMessage);
    // Enter in the find box on "Все сырье": ticks or unticks the current raw.
    void ToggleCurrentRaw();
    // The values of a raw material chosen in the raw-material window (on the
    // row's own raw) copied into the current row.
    void SetCurrRawQltValueFromChosenRaw();
    // The finder; on a choice its list is selected in the tree.
    void FindPriceList();
    // The user's home folder (0: none): kept per user, drawn in navy.
    int HomeGroupID() const { return FHomeGroupID; }
    void SetHomeGroupID(int id);
    void ChooseHomeFolder();

    QTabBar* tsRawType;
    TfrmRawProps* frmRawProps;
    QAction* acPerformRawQltListCalc;
    QAction* acImportRawRemains;
    QAction* acPrintPriceList;
    QAction* acPrintCross;
    QAction* acPrintCrossComp;
    QAction* acPrintQltExecute;
    QAction* acSetBaseQltList;
    QAction* acFindPrice;
    QAction* acImportPrices;
    QAction* acSelPeriod;
    QAction* acRefreshPriceList;
    QAction* acRefreshRawPriceByCurrency;
    QAction* acRefreshPriceListByCurrency;
    QAction* acCurrRawQltValueOfRawDct;
    QAction* acLoadAllRawQltValueOfRawDct;
    QAction* acCurrRawQltValueOfRawDct2;
    QAction* acRawErrorMsg;
    QAction* acLoadRawQltFromExcel;
    QAction* acLoadLabAnalysis;
    QAction* acPerformAllRawQltListCalc;
    QAction* acChangeCurrency;
    QAction* acDoNotWarnAboutPriceChanges;
    QLineEdit* edtHomeFolder;
    QToolButton* btnHomeFolder;
    TParamStore FImpExcelParams;

protected:
    TDctDMClass GetDctDMClass() const override;
    QString GetDictionaryName() const override;
    QString GetWindowCaption() const override;
    TACLType GetACLType() const override { return aclPriceList; }
    int GetGroupRootID() const override { return -1; }
    int GetImportObjectType() const override { return 4; }
    QString GetCurrentObjectInfo(const QString& message, const QString& context) const override;
    void CurrDctObjChanged(TAbstDctObject* object) override;
    void AddNewObject() override;
    void DoAddGroup() override;
    void DoEditGroup() override;
    void DoCopyGroup() override;
    // A row has no property dialog: its properties are edited in the frame.
    void DoEdit() override;
    void DoDeleteGroup() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void DoSaveObjToXML() override;
    void DoSaveObjListToXML() override;
    void UpdateActions(QWidget* control) override;
    void RefreshDetails() override;
    void PrepareData() override;
    void DoCloseBrowser() override;

private:
    void BuildColumns();
    void BuildActions();
    void ApplyTab();
    void UpdateFrameReadOnly();
    bool RequireFullAccess() const;
    void ColourCell(const QString& fieldName, TColCellParamsEh& params);
    void SortByTitle(class TColumnEh* column);
    // The per-user Excel settings into the import's parameters and back.
    void ReadExcelSettings();
    void WriteExcelSettings();
    // The privilege "export_price_lists" allows exports (no rights: the message).
    bool MayExport() const;
    void PaintHomeFolder();
    // The tree view built again (after the tree changed).
    void RefreshTree();
    // Loads the report into a report of the module's print data and shows it.
    void ShowPriceReport(const QString& repName, bool cross, const QAction* sender);
    int FHomeGroupID = 0;
};
