#pragma once
// TdmPriceList: the data module of the price-list window. Its groups are
// the folders and lists of the application's price lists, its objects the
// rows of one list. The grid shows either the rows of the current list
// (key HOT_RAW_ID) or every raw material of the raw dictionary, ticked when
// the current list prices it (key RAW_ID); ticking adds a row, unticking
// deletes it at once. Edits of prices, currency and priority go into the
// row objects and are written by the dictionary's save.
//
// A row's delete touches only the row (HOT_RAW_LIST and its copies); the raw
// material of the dictionary is never deleted or changed from here, also
// not from the raw view.
//
// The module shows nothing: refusals are raised as EPriceListError with the
// text for the user, the window shows them.
//
//   auto dm = TdmAbstDict::Create<TdmPriceList>();
//   dm->BuildData(listID);
//   dm->SetTypeDataDisplay(TdmPriceList::tddRawDct);

#include "dictionaries/framework/browsers/AbstDict.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/forms/PriceListImport.h"
#include "platform/base/DateTime.h"

#include <QColor>
#include <QVariant>

class TRaw;

// What the creation dialog answers: a new folder or list, a copy, or the
// edited properties of one.
struct TPriceGroupInput {
    QString Name;
    int ClientID = 0;
    TDateTime CreationDate = 0;
    bool IsFolder = false; // a new node only
    int FolderID = 0;      // a copy only: the target folder (0: the source's)
};

// The look of a price-list cell (invalid colours: as the grid draws it).
struct TPriceCellLook {
    QColor Background;
    QColor FontColor;
};

// The colouring of a price-list grid cell: a zero PRICE is light red, a row
// with priority 1 light green; with the stale-price check on, a PRICE or
// CURRENCY_PRICE changed `staleAfterDays` days ago or earlier is red (a row
// without a change date never is). Focused and fixed cells keep their look.
TPriceCellLook PriceListCellLook(const QString& fieldName, double price, int priority, TDateTime modificationDate,
                                 TDateTime today, bool checkStale, int staleAfterDays, bool focused, bool fixed);

// The picture of a node of the price-list tree: 175 a list, 174 an open
// folder with children, 173 any other folder.
int PriceTreeImageIndex(const TPriceListDct* lists, int groupID, bool expandedWithChildren);

class TdmPriceList : public TdmAbstDict {
    Q_OBJECT
public:
    enum TTypeDataDisplay { tddPriceList, tddRawDct };

    // The module works in the context of its window.
    explicit TdmPriceList(const TAppContext& context, QObject* owner = nullptr);
    IRawContext& Raws() const { return *FRaws; }
    ~TdmPriceList() override;

    void Init() override;
    // Drop what the dictionary's reload frees: a save reloads the price lists.
    void Save() override;
    void Cancel() override;
    // Called before row objects go (a delete, a save, a reload), so that
    // whoever shows one lets it go first.
    std::function<void()> OnRowsGoing;

    TTypeDataDisplay TypeDataDisplay() const { return FTypeDataDisplay; }
    // Switches the grid between the rows of the list and the raw dictionary,
    // keeping the current raw.
    void SetTypeDataDisplay(TTypeDataDisplay value);
    bool NeedDataRefresh() const { return FNeedDataRefresh; }
    TPriceListDct* PriceLists() const;

    void FillDctDS(int groupID, const QString& filterText) override;
    void DelDctObj(int id = 0) override;
    bool CanDeleteDctObj(const TAbstDctObject*) const override { return true; }
    // The package of a price list is named after the list, not a raw.
    QString PackageObjectName(int id) const override;

    // The object under the cursor: the row (price-list view), the row of the
    // ticked raw or the dictionary raw (raw view); none without.
    TRaw* CurrRaw() const;
    // The current group is a list (not a folder, not missing).
    bool CurrGroupIsPriceList() const;
    bool TreeNodeIsGroup(int groupID) const;
    // Anything but a folder with children may be deleted.
    bool CanDeleteGroup(int groupID) const;
    // The print nutrient list of the price-list reports is not empty.
    bool ExistsBaseQlt() const;
    // Whether the current list prices the raw (null: the current one).
    bool IsRawInPriceList(const TRaw* raw = nullptr) const;

    // ---- Typed values of the current row (the grid's field handlers)
    // PRICE or CURRENCY_PRICE; empty text is 0; a text that is no number is
    // refused with "Цена ингредиента указана неверно".
    void SetPriceText(const QString& fieldName, const QString& text);
    void SetPriorityText(const QString& text);
    void SetCurrencyID(int currencyID);
    // "1" adds the raw to the current list, anything else removes its row.
    void SetRawSelected(bool selected);

    // ---- Folders and lists (the window asks the user first)
    // A new folder or list under the folder; the new id.
    int AddGroup(int parentID, const TPriceGroupInput& input);
    // A copy of a list; the new list's id.
    int CopyGroup(int listID, const TPriceGroupInput& input);
    void EditGroup(int groupID, const TPriceGroupInput& input);
    // The date period of the tree (0: open end).
    void SetFilterByDate(TDateTime start, TDateTime finish);
    TDateTime PeriodStart() const { return FPeriodStart; }
    TDateTime PeriodFinish() const { return FPeriodFinish; }

    // ---- Prices and nutrient values
    // Sorts the rows by a column: 0 none, 1 descending, 2 ascending; ties by
    // the raw dictionary's order.
    void DoDataSort(const QString& sortField, int sortMarker);
    // Price := currency price x the rate of the row's currency (0: current row).
    void RefreshRawPriceByCurrency(int hotRawID = 0);
    void RefreshPriceListByCurrency(int priceListID);
    // The nutrient values and nested ingredients of a dictionary raw (0: the
    // row's own raw) copied into the current row.
    void SetCurrRawQltValueAsRawDct(int rawID = 0);
    void SetAllRawQltValueAsRawDct(int priceListID);
    // The formulas of every row of a list with the calculation system.
    // The raw materials whose formulas failed are returned; the others are recalculated.
    std::vector<TRawFormulaFault> PerformAllRawQltListCalc(int priceListID, int calcSystem);
    // An event-log entry of a typed price (message, context, kind).
    std::function<void(const QString&, const QString&, int)> OnLog;

    // ---- Prices from a workbook
    // What the workbook gives for the current list (an error without one).
    TPriceImportPlan PlanPriceImport(const QString& fileName, const QString& idCell, const QString& valueCell);
    // Sets the planned prices and saves the price lists in one transaction
    // (with the user's other changes); a failure writes nothing. The count set.
    int ApplyPriceImport(const TPriceImportPlan& plan);

    // ---- Prices from the accounting system
    // Asks the accounting system link for the price of every row of the
    // list and sets it (the remainder is not used); raises when the link
    // cannot be started. Nothing is written before the save.
    void ImportRawRemains();

    // ---- Print data of the price-list reports
    // The rows of a list for the plain report, by the raw dictionary's order.
    void FillPrintPriceList(int priceListID);
    // The raws, the base nutrients and the cells of the cross reports of a
    // list; a cell's BASE_QLT_VAL is the value in the list it was based on
    // (empty when there is none, or the raw or nutrient is not there).
    void FillCrossPrintData(int priceListID);
    // A report variable for the list (the cross variables at the current
    // rows of mdsPrintRaw and mdsPrintQlt); invalid for an unknown name.
    QVariant ReportValue(int priceListID, const QString& varName) const;

    TMemTableEh mdsPrintHotRawList{QStringLiteral("mdsPrintHotRawList")};
    TMemTableEh mdsPrintRaw{QStringLiteral("mdsPrintRaw")};
    TMemTableEh mdsPrintQlt{QStringLiteral("mdsPrintQlt")};
    TMemTableEh mdsPrintRawQltCross{QStringLiteral("mdsPrintRawQltCross")};

    TMemTableEh mdsPriceListRaw{QStringLiteral("mdsPriceListRaw")};
    TMemTableEh mdsRawDct{QStringLiteral("mdsRawDct")};

    // Raws never shown in either view.
    static bool IsHiddenRawID(int rawID) { return rawID == 100 || rawID == 110 || rawID == -1; }
    // Raws of the program's own use (the ration product, the stubs of
    // nested recipes, the virtual lines): never offered for a list.
    static bool IsServiceRawID(int rawID)
    {
        return IsHiddenRawID(rawID) || rawID == 101 || (rawID >= TRaw::FirstStubRawID && rawID <= TRaw::LastStubRawID);
    }
    static int RawIDOf(const TAbstDctObject* object);

protected:
    TBaseDct* GetDct() const override;
    const CAbstDctObjClass& GetDctObjClass() const override;
    QString GetKeyField() const override;
    QString GetNamingField() const override { return QStringLiteral("RAW_NAME"); }
    QString GetSortField() const override { return QStringLiteral("SEQ_GROUP_ID;SEQUENCE_ID"); }
    bool IsDctObjFilteredOut(const TAbstDctObject* object) const override;
    void FillDctDSRecord(TAbstDctObject* object, bool refresh) override;
    TAbstDctObject* GetCurrDctObj() const override;
    int GetCurrDctObjID() const override;

private:
    TRawContextRef FRaws;
    TPriceList* CurrPriceList() const;
    TPriceListRaw* CurrRow() const;
    TPriceListRaw* RowOfRaw(int rawID) const;
    void FillPriceListRawRecord(TDataSet& ds, const TPriceListRaw& row);
    void FillRawDctRecord(TDataSet& ds, const TRaw& raw);
    void FillRawView(const QString& filterText);
    void AddCurrRawToPriceList();
    void DeleteRow(TPriceListRaw* row);
    void ReadDatePeriod();
    void SetImportedRawPrice(int rawID, double price);

    TTypeDataDisplay FTypeDataDisplay = tddPriceList;
    bool FNeedDataRefresh = false;
    // The group whose rows the price-list table holds.
    int FListGroupID = 0;
    TDateTime FPeriodStart = 0;
    TDateTime FPeriodFinish = 0;
};
