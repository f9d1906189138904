/*
 * Runs the price-list window: a tree of folders and lists, a grid of rows and a frame with the
 * properties of the current raw. Two tabs switch the data module between the rows of the chosen
 * list and all raws; ApplyTab() brings the columns, the frame and its read-only state in line. The
 * frame holds a pointer to a raw that the module can drop, so it is detached before steps that may
 * replace rows and given the current object afterwards. Commands check rights and selection, let
 * the module do the work, then reload the frame or the tree.
 */
#include "core/forms/ReportGlue.h"
#include "dictionaries/raw/forms/PriceListWindow.h"
#include "dictionaries/raw/forms/RawFrameHooks.h"
#include "dictionaries/framework/browsers/DctPackages.h"

#include "core/AccessTypes.h"
#include "core/AttributesList.h"
#include "core/database/DataSetHelpers.h"
#include "core/forms/WidgetKit.h"
#include "core/Logger.h"
#include "core/ProgramSettings.h"
#include "core/forms/GridUtils.h"
#include "core/forms/RightsMessages.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/forms/PriceListDM.h"
#include "dictionaries/raw/forms/PriceListDialogs.h"
#include "dictionaries/raw/forms/PriceListFinder.h"
#include "dictionaries/raw/forms/PriceListReportData.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/raw/forms/RawDictDM.h"
#include "dictionaries/raw/forms/RawPropsFrame.h"
#include "dictionaries/raw/storage/RawListsStorage.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/forms/CurrencyDctBrowser.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "core/AbstApplication.h"
#include "dictionaries/raw/forms/RawFormsHost.h"
#include "platform/grid/ColumnEh.h"
#include "platform/report/Report.h"
#include "platform/grid/DBGridEh.h"
#include "platform/base/ScreenCursor.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTabBar>
#include <QToolButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// False when the context has no settings, so the currency columns and commands stay hidden then.
bool MultipleCurrencies(const TAppContext& context)
{
    TProgramSettings* settings = context.Settings;
    return settings && settings->UseMultipleCurrencies();
}

// The per-user settings of the window: its class name and the suffix.
const QString kExcelVars[][3] = {{QStringLiteral("TfmPriceList.Excel.FileName"), QStringLiteral("Excel.FileName"), QString()},
                                 {QStringLiteral("TfmPriceList.Excel.IDCellName"), QStringLiteral("Excel.IDCellName"),
                                  QStringLiteral("A2")},
                                 {QStringLiteral("TfmPriceList.Excel.ValueCellName"),
                                  QStringLiteral("Excel.ValueCellName"), QString()}};

// Columns that ApplyTab() hides on the tab of all raws. The two whose names start with CURRENCY_
// also need several currencies in use.
const char* const kPriceColumns[] = {"PRICE", "CURRENCY_PRICE", "CURRENCY_ID", "PRIORITY", "M_DATE"};

// A workbook's plan made with the cells the user chose: its error, or
// nothing to take, is shown; otherwise its report and `question` are asked.
// True when the plan is to be written.
template <class TPlan, class TMake>
bool PlanConfirmed(const TParamStore& excel, const QString& question, TMake make, TPlan& plan)
{
    {
        // The inner block ends the wait cursor before a message box opens; planning reads the
        // whole workbook, the questions wait for the user.
        const auto hourGlass = HourGlassScope();
        plan = make(excel.GetVar(QStringLiteral("Excel.FileName")).toString(),
                    excel.GetVar(QStringLiteral("Excel.IDCellName")).toString(),
                    excel.GetVar(QStringLiteral("Excel.ValueCellName")).toString());
    }
    if (!plan.Error.isEmpty()) {
        AppMessageBox(plan.Error, CONFMSG_ERROR);
        return false;
    }
    // A plan without lines still has a report, which tells the user why its rows were left out, so
    // the report is shown as a warning and no question follows.
    if (plan.Lines.empty()) {
        AppMessageBox(plan.Report(), CONFMSG_WARNING);
        return false;
    }
    return AppMessageBox(plan.Report() + QStringLiteral("\r\n\r\n") + question, CONFMSG_QUESTION) == TMsgAnswer::Yes;
}

} // namespace

TfmPriceList::TfmPriceList(const TBrowserArgs& args) : TfmAbstGroupDict(args)
{
    setObjectName(QStringLiteral("fmPriceList"));
    // The tree, the rows with their prices and the properties of the row
    // side by side: a window that fits a 1366x768 screen.
    resize(1180, 660);
    // The order of the tabs matters: index 1 is tested throughout the window as the tab of all
    // raws.
    tsRawType = new QTabBar(MainPanel);
    tsRawType->setObjectName(QStringLiteral("tsRawType"));
    tsRawType->addTab(LC("Прайс-лист"));
    tsRawType->addTab(LC("Все сырье"));
    if (auto* layout = qobject_cast<QBoxLayout*>(MainPanel->layout()))
        layout->insertWidget(0, tsRawType);
    // Connected after the tabs are added, because adding the first one makes it current and emits
    // currentChanged. ApplyTab() uses frmRawProps, which is created only below.
    connect(tsRawType, &QTabBar::currentChanged, this, [this] { ApplyTab(); });

    frmRawProps = new TfrmRawProps(Context(), RightPanel);
    frmRawProps->setObjectName(QStringLiteral("frmRawProps"));
    frmRawProps->setMinimumWidth(380);
    frmRawProps->setMaximumWidth(540);
    RightPanel->layout()->addWidget(frmRawProps);
    RightPanel->show();
    frmRawProps->SetOnLog([this](QObject* sender, const QString& message, const QString& context, int type) {
        OnLog(sender, message, context, type);
    });
    BuildColumns();
    BuildActions();
    // A row has no dialog of its own: its properties are edited on the right.
    Commands().HideCopyEditPrint();
    acSaveObjToXML->setText(QStringLiteral("Сохранить выделенный прайс-лист в файл"));
    acSaveObjListToXML->setText(QStringLiteral("Сохранить выбранные прайс-листы в файл"));
    acLoadObjListFromXML->setText(QStringLiteral("Загрузить прайс-листы из файла"));
}

// The frame lets go of its raw while the window's own members still exist, before the base class
// and the child widgets are taken down.
TfmPriceList::~TfmPriceList()
{
    if (frmRawProps)
        frmRawProps->SetRaw(nullptr);
}

// A group id of 0 leaves the selection of the window as it is.
TfmPriceList* TfmPriceList::ShowPriceList(const TAppContext& context, QWidget* owner, int selGroupID)
{
    auto* window = ::ShowBrowser<TfmPriceList>(context, owner, nullptr, bm4Browse);
    if (selGroupID != 0)
        window->frmGroups->SetSelGroupID(selGroupID);
    return window;
}

// The client's name goes in front when there is one: client "C1" and list "May" give "C1/May",
// without a client just "May". An id with no node gives an empty string.
QString TfmPriceList::GetPriceListName(const TAppContext& context, int priceListID)
{
    TPriceListOrFolder* node = AppPriceListNode(context, priceListID);
    if (!node)
        return {};
    const QString client = node->Client().ClientName.trimmed();
    return client.isEmpty() ? node->Name() : client + QLatin1Char('/') + node->Name();
}

// The cast relies on GetDctDMClass() below, which makes a TdmPriceList. Callers that may run
// without a module test the result for null.
TdmPriceList* TfmPriceList::PriceDM() const { return static_cast<TdmPriceList*>(DctDM()); }

TDctDMClass TfmPriceList::GetDctDMClass() const
{
    return [](const TAppContext& context) { return std::make_unique<TdmPriceList>(context); };
}

QString TfmPriceList::GetDictionaryName() const { return LC("Прайс-листы"); }
QString TfmPriceList::GetWindowCaption() const { return LC("Прайс-листы"); }

// ---------------------------------------------------------------- the grid

void TfmPriceList::BuildColumns()
{
    // The settings may be missing: the price caption then has no currency name and the format
    // keeps two decimals.
    TProgramSettings* settings = Context().Settings;
    TColumnEh* sel = AddGridColumn(dgrDDB, QStringLiteral("IS_SELECT"), LC("Выб."), 0, 0, false, false, 40);
    sel->SetCheckboxes(true);
    sel->SetKeyList({QStringLiteral("1"), QStringLiteral("0")});
    AddGridColumn(dgrDDB, QStringLiteral("RAW_NAME"), LC("Наименование"), 0, 0, true, false, 220);
    TColumnEh* price = AddGridColumn(dgrDDB, QStringLiteral("PRICE"),
                                     Fmt(LC("Цена 1 т., %s"), settings ? settings->CurrencyShortName() : QString()), 0, 0,
                                     false, false, 100);
    price->SetDisplayFormat(settings && !settings->PrimaryCurrencyHasParts() ? QStringLiteral("#,##0")
                                                                                      : QStringLiteral("#,##0.00"));
    TColumnEh* currencyPrice =
        AddGridColumn(dgrDDB, QStringLiteral("CURRENCY_PRICE"), QStringLiteral("Цена 1 т., в валюте"), 0, 0, false, false, 100);
    currencyPrice->SetDisplayFormat(QStringLiteral("#,##0.00"));
    TColumnEh* currency = AddGridColumn(dgrDDB, QStringLiteral("CURRENCY_ID"), QStringLiteral("Валюта"), 0, 0, false, false, 70);
    // The two lists are filled in one loop so that entry i of the keys and entry i of the names
    // belong to the same currency. The column is bound to the id and shows the name, so a name
    // added without its key would shift the rest.
    QStringList keys, names;
    if (const TCurrencyDct* currencies = Context().Dct<TCurrencyDct>(OwnedDct::CurrencyDct))
        for (int i = 0; i < currencies->Count(); ++i) {
            keys << QString::number(currencies->Items(i)->CurrencyID());
            names << currencies->Items(i)->CurrencyShortName();
        }
    currency->SetKeyList(keys);
    currency->SetPickList(names);
    TColumnEh* priority = AddGridColumn(dgrDDB, QStringLiteral("PRIORITY"), QStringLiteral("Приоритет"), 0, 0, false, false, 70);
    priority->SetCheckboxes(true);
    priority->SetKeyList({QStringLiteral("1"), QStringLiteral("0")});
    priority->Title().SetDownFirst(true);
    AddGridColumn(dgrDDB, QStringLiteral("M_DATE"), QStringLiteral("Дата изменения"), 0, 0, true, false, 120);
    for (int i = 0; i < dgrDDB->Columns().Count(); ++i) {
        TColumnEh* column = dgrDDB->Columns()[i];
        const QString field = column->FieldName();
        // The field name is captured by value, since the handler runs long after this loop. A cell
        // in edit mode keeps the editor's own colours.
        column->OnGetCellParams = [this, field](TColumnEh*, bool editMode, TColCellParamsEh& params) {
            if (!editMode)
                ColourCell(field, params);
        };
        column->Title().SetTitleButton(true);
    }
    dgrDDB->Events().OnTitleClick = [this](TColumnEh* column) { SortByTitle(column); };
}

// Works on any dataset with the price fields: a missing field is replaced by a neutral value. The
// raw and the recipe are used for the nutrient check alone, and a null raw skips that check.
void TfmPriceList::DrawPriceListColumnCell(const TProgramSettings* settings, TDataSet* dataSet, const QString& fieldName,
                                           TColCellParamsEh& params, TRaw* raw, const IRawRecipe* rcp)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return;
    // While the scope lives, the fields are read from the record of the row being painted, not
    // from the one the user stands on.
    const TDataSet::TRecordScope row(*dataSet, params.Row);
    if (!row.Valid())
        return;
    const bool focused = (params.State & gdFocused) != 0;
    const bool fixed = (params.State & gdFixed) != 0;
    const TField* price = dataSet->FindField(QStringLiteral("PRICE"));
    const TField* priority = dataSet->FindField(QStringLiteral("PRIORITY"));
    const TField* mDate = dataSet->FindField(QStringLiteral("M_DATE"));
    // Without a PRICE field the look gets an empty field name and a price of 1, so a missing
    // column is not taken for a price of zero. The age of a price is asked about only when there
    // is an M_DATE field and the settings request it.
    const TPriceCellLook look = PriceListCellLook(
        price ? fieldName : QString(), price ? price->AsFloat() : 1, priority ? priority->AsInteger() : 0,
        mDate && !mDate->IsNull() ? VariantToDateTime(mDate->Value()) : 0, Date(),
        mDate && settings && settings->RequestPriceUpdateAfterDays(),
        settings ? settings->RequestPriceUpdateAfterNumValueDays() : 0, focused, fixed);
    QColor font = look.FontColor;
    QString error;
    // A raw that fails the nutrient check turns the text red whatever the price look says; the
    // background of the look stays.
    if (raw && !raw->VerifyQlt(error, rcp, nullptr))
        font = QColor(255, 21, 21);
    if (look.Background.isValid())
        params.Background = look.Background;
    // With a background but no font colour of its own the text takes the palette's window text
    // colour. With neither, the colours in params are left alone.
    if (font.isValid())
        params.FontColor = font;
    else if (look.Background.isValid())
        params.FontColor = QApplication::palette().color(QPalette::WindowText);
}

void TfmPriceList::ColourCell(const QString& fieldName, TColCellParamsEh& params)
{
    TdmPriceList* dm = PriceDM();
    TDataSet* table = dm ? dm->Table() : nullptr;
    // Tables without an M_DATE field are not coloured at all.
    if (!table || !table->Active() || table->IsEmpty() || !table->FindField(QStringLiteral("M_DATE")))
        return;
    // The record scope is closed before DrawPriceListColumnCell() opens its own on the same table.
    // The raw found by the row's HOT_RAW_ID stays usable after that, as it comes from the price
    // lists and not from the record.
    TRaw* raw = nullptr;
    {
        const TDataSet::TRecordScope row(*table, params.Row);
        if (row.Valid())
            raw = dm->PriceLists()->GetByID(table->FieldByName(QStringLiteral("HOT_RAW_ID")).AsInteger());
    }
    DrawPriceListColumnCell(Context().Settings, table, fieldName, params, raw, nullptr);
}

// Sorting by a title works on the price-list tab only.
void TfmPriceList::SortByTitle(TColumnEh* column)
{
    if (!column || tsRawType->currentIndex() == 1 || !PriceDM())
        return;
    // The next marker is worked out before the loop clears all titles; afterwards the column would
    // no longer know its current state, and each click would start again from no sorting.
    const TSortMarkerEh next = column->Title().NextSortMarker();
    for (int i = 0; i < dgrDDB->Columns().Count(); ++i)
        dgrDDB->Columns()[i]->Title().SetSortMarker(smNoneEh);
    column->Title().SetSortMarker(next);
    PriceDM()->DoDataSort(column->FieldName(), static_cast<int>(next));
}

// ---------------------------------------------------------------- actions

void TfmPriceList::BuildActions()
{
    // `icon`: the command's picture in the program's icon set (none: null).
    const auto make = [this](QAction*& action, const char* name, const QString& caption, const char* icon, auto handler) {
        // The action goes into its member before the handler is connected, so handlers can use the
        // member. The window is the receiver of the connection, which therefore ends with it.
        action = NewAction(this, name, caption, {.Icon = icon, .FormShortcut = false});
        connect(action, &QAction::triggered, this, handler);
        tbrMain->addAction(action);
    };
    tbrMain->addSeparator();
    make(acSelPeriod, "acSelPeriod", QStringLiteral("Период выборки прайс-листов"), "x-office-calendar", [this] {
        TDatePeriod period;
        // A date of 0 stands for an open end, so that side of the period is left unset in the
        // dialog.
        if (PriceDM()->PeriodStart() > 0)
            period.Start = DateTimeToQt(PriceDM()->PeriodStart());
        if (PriceDM()->PeriodFinish() > 0)
            period.Finish = DateTimeToQt(PriceDM()->PeriodFinish());
        if (!TfmSelPeriod::SelectPeriod(period))
            return;
        // The new filter can take away the row shown in the frame, so the frame is emptied first
        // and the tree rebuilt last.
        frmRawProps->SetRaw(nullptr);
        PriceDM()->SetFilterByDate(DatePeriodStart(period), DatePeriodFinish(period));
        RefreshTree();
    });
    make(acRefreshPriceList, "acRefreshPriceList", QStringLiteral("Обновить прайс-лист"), "view-refresh", [this] {
        // With no group selected, id 0, there is nothing to refresh. The find text is passed along
        // so that the refreshed rows keep the filter the user typed.
        if (const int group = frmGroups->SelGroupID(); group != 0) {
            const auto hourGlass = HourGlassScope();
            PriceDM()->RefreshDctData(group, Search().FindingText());
        }
    });
    acRefreshPriceList->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    make(acCurrRawQltValueOfRawDct, "acCurrRawQltValueOfRawDct",
         QStringLiteral("Установить питательность текущего ингредиента как в справочнике"), "edit-paste", [this] {
             if (!RequireFullAccess())
                 return;
             const auto hourGlass = HourGlassScope();
             // The 0 means that no particular raw was chosen. SetCurrRawQltValueFromChosenRaw()
             // passes a real key to the same method and turns back on 0, so the two cases cannot
             // mix.
             PriceDM()->SetCurrRawQltValueAsRawDct(0);
             // The module changes the raw behind the frame's back; without the reload the frame
             // would go on showing the old values.
             frmRawProps->ReloadRawProperty();
         });
    make(acCurrRawQltValueOfRawDct2, "acCurrRawQltValueOfRawDct2",
         QStringLiteral("Установить питательность текущего ингредиента, выбрав из справочника"), "edit-find-replace",
         [this] { SetCurrRawQltValueFromChosenRaw(); });
    make(acLoadAllRawQltValueOfRawDct, "acLoadAllRawQltValueOfRawDct",
         QStringLiteral("Установить питательность игредиентов как в справочнике"), "edit-select-all", [this] {
             if (!RequireFullAccess())
                 return;
             const auto hourGlass = HourGlassScope();
             PriceDM()->SetAllRawQltValueAsRawDct(frmGroups->SelGroupID());
             frmRawProps->ReloadRawProperty();
         });
    make(acRefreshRawPriceByCurrency, "acRefreshRawPriceByCurrency",
         QStringLiteral("Обновить цену у текущего сырья по курсу валюты"), nullptr, [this] { PriceDM()->RefreshRawPriceByCurrency(0); });
    make(acRefreshPriceListByCurrency, "acRefreshPriceListByCurrency", QStringLiteral("Обновить цены прайс-листа по курсу валюты"), nullptr,
         [this] { PriceDM()->RefreshPriceListByCurrency(frmGroups->SelGroupID()); });
    make(acPrintPriceList, "acPrintPriceList", LC("Прайс-лист"), "document-print", [this] { PrintPriceList(); });
    acPrintPriceList->setToolTip(QStringLiteral("Печать прайс-листа"));
    make(acPrintCross, "acPrintCross", QStringLiteral("Прайс-лист + питательность"), "x-office-spreadsheet", [this] { PrintCross(false); });
    make(acPrintCrossComp, "acPrintCrossComp", QStringLiteral("Сравнение прайс-листов"), "view-grid", [this] { PrintCross(true); });
    make(acPrintQltExecute, "acPrintQltExecute", QStringLiteral("Питательность текущего ингредиента"), "document-print-preview",
         [this] { PrintQlt(); });
    make(acSetBaseQltList, "acSetBaseQltList", QStringLiteral("Показатели питательности для вывода на печать"), "view-list-bullet",
         [this] { BaseQltListDialog(Context())(Context()); });
    make(acImportRawRemains, "acImportRawRemains", QStringLiteral("Импорт остатков"), nullptr, [this] {
        const auto hourGlass = HourGlassScope();
        PriceDM()->ImportRawRemains();
    });
    acImportRawRemains->setToolTip(QStringLiteral("Импорт остатков и цен из складской программы"));
    acImportRawRemains->setShortcut(QKeySequence(Qt::Key_F5));
    // Reached by its shortcut only.
    tbrMain->removeAction(acImportRawRemains);
    // An action answers its shortcut only while some widget holds it. Taken off the toolbar, it
    // has to be added to the window itself or F5 would do nothing.
    addAction(acImportRawRemains);
    make(acFindPrice, "acFindPrice", QStringLiteral("Найти прайс-лист"), "edit-find", [this] { FindPriceList(); });
    make(acImportPrices, "acImportPrices", QStringLiteral("Загрузить цены из Excel"), "document-open", [this] { ImportPricesFromExcel(); });
    make(acRawErrorMsg, "acRawErrorMsg", QStringLiteral("Показать ошибки в сырье"), "dialog-warning", [this] {
        QString error;
        // A failed check without a text shows nothing, since an empty message box would not help
        // the user.
        if (TRaw* raw = PriceDM()->CurrRaw(); raw && !raw->VerifyQlt(error, nullptr, nullptr) && !error.isEmpty())
            AppMessageBox(error, CONFMSG_ERROR);
    });
    acRawErrorMsg->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    make(acLoadRawQltFromExcel, "acLoadRawQltFromExcel", QStringLiteral("Загрузить питательность текущего сырья из Excel"), nullptr,
         [this] {
             // The command works on the current row of the grid, so it does nothing while the
             // focus is elsewhere, for example in the tree.
             if (ObjectGridActive())
                 LoadRawQltFromExcel();
         });
    make(acLoadLabAnalysis, "acLoadLabAnalysis", QStringLiteral("Загрузить анализ лаборатории"), "document-import",
         [this] {
             if (ObjectGridActive())
                 LoadLabAnalysis();
         });
    make(acPerformRawQltListCalc, "acPerformRawQltListCalc", LC("Пересчитать питательность текущего ингредиента"), nullptr,
         [this] {
             if (!RequireFullAccess())
                 return;
             TRaw* raw = PriceDM()->CurrRaw();
             // The cast also fails for null, so this one test covers both no current raw and a raw
             // that is not a row of a price list.
             if (!dynamic_cast<TPriceListRaw*>(raw))
                 return;
             const auto hourGlass = HourGlassScope();
             TProgramSettings* settings = Context().Settings;
             // Without settings the calculation runs with system 0, as in the other calculations
             // of this window.
             raw->RawQltList().PerformCalculation(settings ? settings->CurrentQltCalcSystem() : 0);
             frmRawProps->ReloadRawProperty();
         });
    make(acPerformAllRawQltListCalc, "acPerformAllRawQltListCalc",
         QStringLiteral("Пересчитать питательность ингредиентов прайс-листа"), nullptr, [this] {
             if (!RequireFullAccess())
                 return;
             const auto hourGlass = HourGlassScope();
             TProgramSettings* settings = Context().Settings;
             // The faults of all rows are collected and shown in one message at the end, after the
             // frame has been reloaded, so one bad formula does not interrupt the user for every
             // raw.
             const std::vector<TRawFormulaFault> faults =
                 PriceDM()->PerformAllRawQltListCalc(frmGroups->SelGroupID(), settings ? settings->CurrentQltCalcSystem() : 0);
             frmRawProps->ReloadRawProperty();
             if (!faults.empty())
                 AppMessageBox(FormulaFaultsText(faults), CONFMSG_ERROR);
         });
    make(acChangeCurrency, "acChangeCurrency", QStringLiteral("Изменить курс валюты"), nullptr,
         [this] { ::ShowModalBrowser<TfmCurrencyDct>(Context(), nullptr, bm4Browse); });
    make(acDoNotWarnAboutPriceChanges, "acDoNotWarnAboutPriceChanges",
         QStringLiteral("При открытии рецепта не предупреждать об изменении цен в прайс-листе"), nullptr, [this] {
             // Runs on the user's click only: triggered is not emitted by setChecked(), so
             // PrepareData() can set the tick without writing the setting back.
             if (TProgramSettings* settings = Context().Settings)
                 settings->SetDoNotWarnAboutPriceChanges(acDoNotWarnAboutPriceChanges->isChecked());
         });
    acDoNotWarnAboutPriceChanges->setCheckable(true);
    // Decided once, while the window is built. UpdateActions() tests the visibility again, so a
    // hidden command is not enabled later.
    const bool importExcel = RawFormsHostOf(Context()).IsImportFromWorkbook();
    acLoadRawQltFromExcel->setVisible(importExcel);
    acLoadRawQltFromExcel->setEnabled(importExcel);
    for (QAction* a : {acRefreshRawPriceByCurrency, acRefreshPriceListByCurrency})
        a->setVisible(MultipleCurrencies(Context()));

    // The home folder box.
    auto* home = new QWidget(tbrMain);
    auto* homeLayout = new QHBoxLayout(home);
    homeLayout->setContentsMargins(0, 0, 0, 0);
    edtHomeFolder = new QLineEdit(home);
    edtHomeFolder->setObjectName(QStringLiteral("edtHomeFolder"));
    // The box only displays the folder. It is changed through ChooseHomeFolder(), which the button
    // beside it opens.
    edtHomeFolder->setReadOnly(true);
    edtHomeFolder->setPlaceholderText(QStringLiteral("Выберите домашнюю папку"));
    edtHomeFolder->setToolTip(QStringLiteral("Домашняя папка"));
    edtHomeFolder->setMinimumWidth(160);
    btnHomeFolder = new QToolButton(home);
    btnHomeFolder->setText(QStringLiteral("..."));
    homeLayout->addWidget(edtHomeFolder);
    homeLayout->addWidget(btnHomeFolder);
    tbrMain->addWidget(home);
    connect(btnHomeFolder, &QToolButton::clicked, this, [this] { ChooseHomeFolder(); });
}

// Tells the user about missing rights itself, so callers just return on false. The rights are
// those of the group selected in the tree.
bool TfmPriceList::RequireFullAccess() const
{
    if (frmGroups->HasAllAccess())
        return true;
    AppMessageBox(LC("Недостаточно прав для выполнения данной операции."), CONFMSG_ERROR);
    return false;
}

// Runs after the base class, so the states set here win over the common ones. Without a module the
// base states stay.
void TfmPriceList::UpdateActions(QWidget* control)
{
    TfmAbstGroupDict::UpdateActions(control);
    TdmPriceList* dm = PriceDM();
    if (!dm)
        return;
    const bool isList = dm->CurrGroupIsPriceList();
    const bool hasRows = DataSetHasRecords(dm->Table());
    acImportPrices->setEnabled(isList && !BrowserReadOnly());
    acPrintQltExecute->setEnabled(hasRows);
    // The prints need a list, not a folder, the tab of that list and at least one row. On the tab
    // of all raws they are off even when a list is selected in the tree.
    for (QAction* a : {acPrintPriceList, acPrintCross, acPrintCrossComp})
        a->setEnabled(isList && dm->TypeDataDisplay() == TdmPriceList::tddPriceList && hasRows);
    // A list is exported from the tree's selection, whatever the grid shows.
    acSaveObjToXML->setEnabled(DctPackageExchangeOf(Context()).CanWrite(QString::fromLatin1(metaObject()->className())));
    acLoadRawQltFromExcel->setEnabled(acLoadRawQltFromExcel->isVisible() && hasRows && !BrowserReadOnly());
    // The laboratory command exists only where the program has supplied a function for it; an
    // empty function converts to false.
    acLoadLabAnalysis->setEnabled(hasRows && dm->IsRawInPriceList() && !BrowserReadOnly() &&
                                  static_cast<bool>(RawFrameHooksOf(Context()).LoadLabAnalysis));
    acCurrRawQltValueOfRawDct->setEnabled(hasRows && dm->IsRawInPriceList());
    acPerformRawQltListCalc->setEnabled(hasRows && dm->IsRawInPriceList());
    acPerformAllRawQltListCalc->setEnabled(hasRows && dm->TypeDataDisplay() == TdmPriceList::tddPriceList);
    acLoadAllRawQltValueOfRawDct->setEnabled(isList);
    acRefreshRawPriceByCurrency->setEnabled(isList);
    acRefreshPriceListByCurrency->setEnabled(isList);
}

// ---------------------------------------------------------------- tabs and the frame

void TfmPriceList::PrepareData()
{
    // The base class goes first; the lines below already rely on the data module.
    TfmAbstGroupDict::PrepareData();
    // The module calls this when its rows are about to go, so that the frame does not keep a
    // pointer to a raw that no longer exists.
    PriceDM()->OnRowsGoing = [this] { frmRawProps->SetRaw(nullptr); };
    PriceDM()->OnLog = [this](const QString& message, const QString& context, int type) {
        OnLog(this, message, context, type);
    };
    if (TProgramSettings* settings = Context().Settings)
        acDoNotWarnAboutPriceChanges->setChecked(settings->DoNotWarnAboutPriceChanges());
    ReadExcelSettings();
    if (TAbstAttributesList* settings = Host().SettingsOrNull()) {
        // The variable is bound with its default before it is read, so a user who never chose a
        // home folder gets 0, which PaintHomeFolder() treats as none.
        settings->BindUserVar(QStringLiteral("TfmPriceList.HomeGroupID"), CFGVT_INT, 0);
        FHomeGroupID = settings->GetVarValues(QStringLiteral("TfmPriceList.HomeGroupID")).toInt();
    }
    PaintHomeFolder();
    // Comes last: it switches the module to the current tab, sets the columns and gives the frame
    // its first object.
    ApplyTab();
}

// The frame is emptied first, because closing the browser can drop the rows it points to.
void TfmPriceList::DoCloseBrowser()
{
    frmRawProps->SetRaw(nullptr);
    TfmAbstGroupDict::DoCloseBrowser();
}

void TfmPriceList::ReadExcelSettings()
{
    TAbstAttributesList* settings = Host().SettingsOrNull();
    for (const auto& var : kExcelVars) {
        // Starts from the default of the table above, so without a settings store the identifier
        // cell is still A2 and the other two are empty.
        QVariant value = var[2];
        if (settings) {
            settings->BindUserVar(var[0], CFGVT_STRING, var[2]);
            value = settings->GetVarValues(var[0]);
        }
        // An empty stored value does not wipe out a value already held, for instance a file name
        // chosen earlier in this window. A variable not held yet is created even when empty, so
        // later reads find it.
        if (!value.toString().isEmpty() || !FImpExcelParams.Exists(var[1]))
            FImpExcelParams.SetVar(var[1], value.toString());
    }
}

void TfmPriceList::WriteExcelSettings()
{
    // Without a settings store the values live on in FImpExcelParams, for this window alone.
    if (TAbstAttributesList* settings = Host().SettingsOrNull())
        for (const auto& var : kExcelVars)
            settings->SetVarValues(var[0], FImpExcelParams.GetVar(var[1]).toString());
}

void TfmPriceList::RefreshDetails()
{
    TfmAbstGroupDict::RefreshDetails();
    // Rows of a list the user may not change stay as they are.
    dgrDDB->SetReadOnly(BrowserReadOnly() || !frmGroups->HasAllAccess());
    UpdateFrameReadOnly();
}

void TfmPriceList::DrawActivePrice(QTreeWidgetItem* item, bool selectedAndFocused, int activePriceID)
{
    // Compared by the group id stored in the tree item, not by its text, since two lists may have
    // the same name. Other items are left untouched.
    if (!item || item->data(0, GroupIDRole).toInt() != activePriceID)
        return;
    QFont font = item->font(0);
    font.setBold(true);
    item->setFont(0, font);
    item->setForeground(0, selectedAndFocused ? QColor(255, 127, 255) : QColor(Qt::green));
}

// A real change of the index emits currentChanged and so leads to ApplyTab(). Setting the tab that
// is already current does nothing.
void TfmPriceList::SetRawTab(int index) { tsRawType->setCurrentIndex(index); }

// The steps follow an order: the frame lets go of its raw, the module changes its table, the
// columns are shown or hidden to match, and at the end the frame gets the object that is current
// in the new table.
void TfmPriceList::ApplyTab()
{
    TdmPriceList* dm = PriceDM();
    if (!dm)
        return;
    const auto hourGlass = HourGlassScope();
    const bool raws = tsRawType->currentIndex() == 1;
    frmRawProps->SetRaw(nullptr);
    dm->SetTypeDataDisplay(raws ? TdmPriceList::tddRawDct : TdmPriceList::tddPriceList);
    const bool currencies = MultipleCurrencies(Context());
    if (TColumnEh* c = FindGridColumn(dgrDDB, QStringLiteral("IS_SELECT")))
        c->SetVisible(raws);
    for (const char* name : kPriceColumns)
        if (TColumnEh* c = FindGridColumn(dgrDDB, QString::fromLatin1(name))) {
            const bool currencyColumn = QLatin1String(name) == QLatin1String("CURRENCY_PRICE") ||
                                        QLatin1String(name) == QLatin1String("CURRENCY_ID");
            // With one currency in use the price-list tab shows PRICE, PRIORITY and M_DATE; with
            // several it shows all five. On the tab of all raws none of them is shown.
            c->SetVisible(!raws && (!currencyColumn || currencies));
        }
    if (!edFindText->text().isEmpty())
        edFindText->clear();
    // Asked from the module again, because the raw detached above belonged to the previous table.
    CurrDctObjChanged(dm->CurrDctObj());
}

void TfmPriceList::CurrDctObjChanged(TAbstDctObject* object)
{
    // An object that is not a raw, or no object, casts to null and empties the frame. The
    // read-only state is set again because it depends on the tab and the rights, not on the raw
    // alone.
    frmRawProps->SetRaw(dynamic_cast<TRaw*>(object));
    UpdateFrameReadOnly();
}

// The frame can be edited only for a row of a price list, in a browser opened for changes and with
// full rights to the group. On the tab of all raws it only shows values.
void TfmPriceList::UpdateFrameReadOnly()
{
    TdmPriceList* dm = PriceDM();
    const bool editable = dm && dm->TypeDataDisplay() == TdmPriceList::tddPriceList && !BrowserReadOnly() &&
                          frmGroups->HasAllAccess();
    frmRawProps->SetReadOnly(!editable);
}

void TfmPriceList::DoEdit()
{
    // With the focus outside the grid the edit command belongs to the tree, and the base class
    // handles it.
    if (!ObjectGridActive()) {
        TfmAbstGroupDict::DoEdit();
        return;
    }
    // Editing a row (Enter, a double click) goes to its properties in the
    // frame beside the list: its nutrient values.
    TdmPriceList* dm = PriceDM();
    if (!dm || !dm->CurrDctObj())
        return;
    // The panel is shown before the page and the focus are set, since a hidden widget cannot take
    // the focus.
    RightPanel->setVisible(true);
    frmRawProps->pgcRawProps->setCurrentWidget(frmRawProps->tsRawQlt);
    frmRawProps->frmRawQlt->dgrRawQlt->setFocus(Qt::OtherFocusReason);
}

void TfmPriceList::AddNewObject()
{
    // Raws join a list by their tick on the "Все сырье" tab.
    SetRawTab(1);
}

QString TfmPriceList::GetCurrentObjectInfo(const QString&, const QString&) const
{
    TdmPriceList* dm = PriceDM();
    TRaw* raw = dm ? dm->CurrRaw() : nullptr;
    // The question marks are escaped because two of them followed by a closing bracket form a
    // trigraph, which compilers that honour trigraphs would replace inside the literal.
    if (!raw)
        return Fmt(QStringLiteral("%s \"?\?\?\" (ID=?\?\?)"), windowTitle());
    const int group = frmGroups->SelGroupID();
    const QString name = group != 0 ? GetPriceListName(Context(), group) : QStringLiteral("?");
    return Fmt(QStringLiteral("%s \"%s\" (HOT_RAW_LIST_ID=%d), \"%s\" (ID=%d)"), windowTitle(), name, group,
               raw->RawShortName(), raw->ID());
}

// ---------------------------------------------------------------- folders and lists

void TfmPriceList::DoAddGroup()
{
    // Nothing is selected when the id is 0, and a new node needs a parent.
    const int parent = frmGroups->SelGroupID();
    if (parent == 0)
        return;
    if (!PriceDM()->TreeNodeIsGroup(parent)) {
        AppMessageBox(LC("Папку нельзя добавить в прайс-лист."), CONFMSG_ERROR);
        return;
    }
    TParamStore p;
    TPriceListOrFolder* folder = AppPriceListNode(Context(), parent);
    p.SetVar(QStringLiteral("ClientID"), folder ? folder->ClientID() : 0);
    // The same dialog serves three commands, told apart by this value: 1 creates a group here, 2
    // copies a list in DoCopyGroup(), 3 edits the properties in DoEditGroup().
    p.SetVar(QStringLiteral("DlgType"), 1);
    p.SetVar(QStringLiteral("Date"), DateTimeToQt(Date()));
    if (ShowDialog<TfmCreatePriceDlg>(Context(), &p, LC("Создание новой группы")) != mrOk)
        return;
    TPriceGroupInput input;
    input.Name = p.GetVar(QStringLiteral("GroupName")).toString();
    input.ClientID = p.GetVar(QStringLiteral("ClientID")).toInt();
    input.CreationDate = VariantToDateTime(p.GetVar(QStringLiteral("Date")));
    input.IsFolder = p.GetVar(QStringLiteral("GroupType")).toInt() == gtFolder;
    const int id = PriceDM()->AddGroup(parent, input);
    // The access list refers to the new id: it must be in the database.
    if (UseACL())
        PriceDM()->Save();
    // The tree is rebuilt first, because the new id can be selected only once it has a node. The
    // access list is synchronised after that: the call gets no id, so the selection has to stand
    // on the new group.
    RefreshTree();
    frmGroups->SetSelGroupID(id);
    frmGroups->SynchDataDocACL(syncAdd);
}

void TfmPriceList::DoCopyGroup()
{
    const int listID = frmGroups->SelGroupID();
    TPriceListOrFolder* list = AppPriceListNode(Context(), listID);
    if (!list)
        return;
    if (list->IsGroup()) {
        AppMessageBox(LC("Необходимо выбрать прайс-лист, а не папку."), CONFMSG_ERROR);
        return;
    }
    // The copy is proposed for the folder of its source. When access lists are in use and the user
    // cannot see that folder or lacks full rights to it, the dialog gets -1 instead.
    int target = list->ParentID();
    if (UseACL() && (!Host().IsFolderVisible(aclPriceList, target) || !frmGroups->HasAllAccess(target)))
        target = -1;
    TParamStore p;
    p.SetVar(QStringLiteral("ClientID"), list->ClientID());
    p.SetVar(QStringLiteral("DlgType"), 2);
    p.SetVar(QStringLiteral("HotRawListID"), target);
    p.SetVar(QStringLiteral("Date"), DateTimeToQt(Date()));
    if (ShowDialog<TfmCreatePriceDlg>(Context(), &p, LC("Копирование прайс-листа")) != mrOk)
        return;
    TPriceGroupInput input;
    input.Name = p.GetVar(QStringLiteral("GroupName")).toString();
    input.ClientID = p.GetVar(QStringLiteral("ClientID")).toInt();
    input.CreationDate = VariantToDateTime(p.GetVar(QStringLiteral("Date")));
    // The folder comes from the dialog, so the copy can land elsewhere than the one proposed.
    input.FolderID = p.GetVar(QStringLiteral("HotRawListID")).toInt();
    const int id = PriceDM()->CopyGroup(listID, input);
    RefreshTree();
    frmGroups->SetSelGroupID(id);
    // A find text left over from the previous list would hide rows of the copy.
    edFindText->clear();
    frmGroups->SynchDataDocACL(syncAdd);
}

void TfmPriceList::DoEditGroup()
{
    const int id = frmGroups->SelGroupID();
    TPriceListOrFolder* node = AppPriceListNode(Context(), id);
    if (!node)
        return;
    TParamStore p;
    p.SetVar(QStringLiteral("ClientID"), node->ClientID());
    p.SetVar(QStringLiteral("DlgType"), 3);
    p.SetVar(QStringLiteral("GroupName"), node->Name());
    // A node without a creation date gets today's date in the dialog.
    p.SetVar(QStringLiteral("Date"), DateTimeToQt(node->CreationDate() > 0 ? node->CreationDate() : Date()));
    if (ShowDialog<TfmCreatePriceDlg>(Context(), &p, Fmt(LC("Свойства. Код (%d)"), id)) != mrOk)
        return;
    TPriceGroupInput input;
    input.Name = p.GetVar(QStringLiteral("GroupName")).toString();
    input.ClientID = p.GetVar(QStringLiteral("ClientID")).toInt();
    input.CreationDate = VariantToDateTime(p.GetVar(QStringLiteral("Date")));
    PriceDM()->EditGroup(id, input);
    // The name is read back from the node after the edit and only this item's text is changed, so
    // the tree keeps its open branches and its selection.
    if (QTreeWidgetItem* item = frmGroups->dbtGroups->currentItem())
        item->setText(0, node->Name());
    frmGroups->SynchDataDocACL(syncUpdate);
}

void TfmPriceList::DoDeleteGroup()
{
    // Asked before the frame is emptied, so a refused deletion leaves the current raw on display.
    if (!PriceDM()->CanDeleteGroup(frmGroups->SelGroupID()))
        return;
    frmRawProps->SetRaw(nullptr);
    TfmAbstGroupDict::DoDeleteGroup();
}

// ---------------------------------------------------------------- finder and workbook

void TfmPriceList::FindPriceList()
{
    TParamStore p;
    const int current = frmGroups->SelGroupID();
    p.SetVar(QStringLiteral("SelKey"), current);
    if (ShowDialog<TfmFilterPriceDlg>(Context(), &p) != mrOk)
        return;
    const int chosen = p.GetVar(QStringLiteral("SelKey")).toInt();
    // A result of 0, or the list that is selected already, changes nothing and spares a reload of
    // the rows.
    if (chosen != 0 && chosen != current)
        frmGroups->SetSelGroupID(chosen);
}

void TfmPriceList::ImportPricesFromExcel()
{
    TdmPriceList* dm = PriceDM();
    if (!dm->CurrGroupIsPriceList()) {
        AppMessageBox(LC("Необходимо выбрать прайс-лист, а не папку."), CONFMSG_ERROR);
        return;
    }
    // The dialog edits FImpExcelParams in place, so its fields start with the last file and cells
    // used.
    if (ShowDialog<TfmImpFromExcelDlg>(&FImpExcelParams) != mrOk)
        return;
    // The choices are kept as soon as the dialog is accepted, even if the plan turns out to have
    // an error or the user then declines it.
    WriteExcelSettings();
    TPriceImportPlan plan;
    // Only makes the plan. PlanConfirmed() calls it, shows the result and asks, and the prices
    // change in the call at the end.
    const auto make = [dm](const QString& file, const QString& idCell, const QString& valueCell) {
        return dm->PlanPriceImport(file, idCell, valueCell);
    };
    if (!PlanConfirmed(FImpExcelParams, QStringLiteral("Записать цены в прайс-лист?"), make, plan))
        return;
    const auto hourGlass = HourGlassScope();
    dm->ApplyPriceImport(plan);
}

void TfmPriceList::LoadRawQltFromExcel()
{
    TdmPriceList* dm = PriceDM();
    auto* row = dynamic_cast<TPriceListRaw*>(dm->CurrRaw());
    if (!row) {
        AppMessageBox(LC("В таблице ниже выберите сырьё, для которого необходимо загрузить питательность!"), CONFMSG_INFO);
        return;
    }
    if (!RequireFullAccess())
        return;
    // Whether the row is in the database already decides if a save is needed before its values are
    // loaded.
    const bool stored = TPriceListsStorage(Context().DatabaseOrNull()).RowStored(row->ID());
    if (!stored) {
        if (AppMessageBox(Fmt(LC("Сохранить изменения в %sе?"), LC("Прайс-лист").toLower()), CONFMSG_QUESTION) != TMsgAnswer::Yes)
            return;
        // The ids are taken while the pointer is still good. Saving may replace the row objects
        // and give the row another id, so the row is looked up again by its list and raw, and the
        // old pointer is cleared.
        const int rawID = row->RawID();
        const int listID = row->GroupID();
        dm->Save();
        row = nullptr;
        if (!dm->PriceLists()->TryGetByRawID(listID, rawID, row) || !row)
            return;
        // The module and the frame are both moved to the row found again; otherwise the frame
        // would keep the object from before the save.
        dm->SetCurrDctObjID(row->ID());
        CurrDctObjChanged(row);
    }
    if (ShowDialog<TfmImpFromExcelDlg>(&FImpExcelParams) != mrOk)
        return;
    WriteExcelSettings();
    TRawQltImportPlan plan;
    // The nutrient dictionary is fetched once, when the closure is made. If it is missing, the
    // plan matches nothing and lists the identifiers.
    const auto make = [nutrients = Context().Dct<TQltDct>(OwnedDct::QltDct)](const QString& file, const QString& idCell,
                                                                          const QString& valueCell) {
        return PlanRawQltImport(nutrients, file, idCell, valueCell);
    };
    if (!PlanConfirmed(FImpExcelParams, QStringLiteral("Записать значения в сырьё прайс-листа?"), make, plan))
        return;
    const auto hourGlass = HourGlassScope();
    TProgramSettings* settings = Context().Settings;
    // The plan goes into the raw in memory and its formulas are run there; the frame is then
    // reloaded to show both.
    ApplyRawQltImport(plan, *row, settings ? settings->CurrentQltCalcSystem() : 0);
    frmRawProps->ReloadRawProperty();
}

// The current row, stored first (asking) so that its analysis can be bound
// to it; none when the user declines or the row is not found again.
TPriceListRaw* TfmPriceList::StoredCurrentRow(const QString& noRowMessage)
{
    // Follows the same steps as the workbook import above. The caller gets null in every refused
    // case, after any message has been shown, and simply returns.
    TdmPriceList* dm = PriceDM();
    auto* row = dynamic_cast<TPriceListRaw*>(dm->CurrRaw());
    if (!row) {
        AppMessageBox(noRowMessage, CONFMSG_INFO);
        return nullptr;
    }
    if (!RequireFullAccess())
        return nullptr;
    // A row already in the database is returned at once, without a question and without a save of
    // other changes.
    if (TPriceListsStorage(Context().DatabaseOrNull()).RowStored(row->ID()))
        return row;
    if (AppMessageBox(Fmt(LC("Сохранить изменения в %sе?"), LC("Прайс-лист").toLower()), CONFMSG_QUESTION) != TMsgAnswer::Yes)
        return nullptr;
    // Both ids are read before the save, since they are the way back to the row when its object or
    // its own id changes.
    const int rawID = row->RawID();
    const int listID = row->GroupID();
    dm->Save();
    row = nullptr;
    if (!dm->PriceLists()->TryGetByRawID(listID, rawID, row) || !row)
        return nullptr;
    dm->SetCurrDctObjID(row->ID());
    CurrDctObjChanged(row);
    return row;
}

void TfmPriceList::LoadLabAnalysis()
{
    // The hook is tested before the row is asked for, so the user is not made to save changes for
    // a command that cannot run.
    const auto& open = RawFrameHooksOf(Context()).LoadLabAnalysis;
    if (!open)
        return;
    TPriceListRaw* row = StoredCurrentRow(LC("В таблице ниже выберите сырьё, для которого необходимо загрузить питательность!"));
    if (!row)
        return;
    // The values are in the row now; the window's save stores them. A
    // report refused (no known laboratory, damaged) is shown here once.
    try {
        // The frame is reloaded only if the hook reports that it loaded something; a cancelled
        // dialog leaves the frame alone.
        if (open(Context(), this, row))
            frmRawProps->ReloadRawProperty();
    } catch (const Exception& e) {
        AppMessageBox(e.Message(), CONFMSG_ERROR);
    }
}

// ---------------------------------------------------------------- home folder

void TfmPriceList::PaintHomeFolder()
{
    // An id of 0, or one whose folder no longer exists, gives an empty box and no coloured node.
    // The stored id itself is kept.
    TPriceListOrFolder* home = FHomeGroupID != 0 ? AppPriceListNode(Context(), FHomeGroupID) : nullptr;
    edtHomeFolder->setText(home ? home->Name() : QString());
    QPalette palette = edtHomeFolder->palette();
    palette.setColor(QPalette::Text, QColor(Qt::darkBlue));
    edtHomeFolder->setPalette(palette);
    QTreeWidget* tree = frmGroups->dbtGroups;
    // Goes over the whole tree, because the previous home folder has to lose its colour when
    // another is chosen: an empty brush brings back the default. The icon is that of an open
    // folder only for a node that is expanded and has children.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const int id = (*it)->data(0, GroupIDRole).toInt();
        (*it)->setForeground(0, home && id == FHomeGroupID ? QBrush(Qt::darkBlue) : QBrush());
        (*it)->setData(0, ImageIndexRole, PriceTreeImageIndex(PriceDM()->PriceLists(), id, (*it)->isExpanded() && (*it)->childCount() > 0));
    }
}

// Refreshing the tree view renews its items, so the colour of the home folder and the icons have
// to be put on again. The commands of this window that change the tree come through here.
void TfmPriceList::RefreshTree()
{
    frmGroups->RefreshTreeView();
    PaintHomeFolder();
}

void TfmPriceList::SetHomeGroupID(int id)
{
    // The folder applies to this window even without a settings store; it is then just not
    // remembered.
    FHomeGroupID = id;
    if (TAbstAttributesList* settings = Host().SettingsOrNull()) {
        settings->BindUserVar(QStringLiteral("TfmPriceList.HomeGroupID"), CFGVT_INT, 0);
        settings->SetVarValues(QStringLiteral("TfmPriceList.HomeGroupID"), id);
    }
    PaintHomeFolder();
}

void TfmPriceList::ChooseHomeFolder()
{
    const TAbstDctBrowserParams r = TfmPriceTreeDlg::ShowGroups(Context(), FHomeGroupID, psmFolder, aclPriceList);
    // A cancelled choice keeps the old folder.
    if (!r.Canceled)
        SetHomeGroupID(r.SelKey);
}

// ---------------------------------------------------------------- exchange files

bool TfmPriceList::MayExport() const
{
    // The privilege is optional: export is refused, with a message, only when it is present and
    // read-only.
    const std::optional<TAccessType> access = Host().PrivilegeAccessOf(QStringLiteral("export_price_lists"));
    if (access && IsAccessReadOnly(*access)) {
        AppMessageBox(LC("Недостаточно прав для выполнения данной операции."), CONFMSG_ERROR);
        return false;
    }
    return true;
}

void TfmPriceList::DoSaveObjToXML()
{
    // The first test is silent and stops the second, so a program that cannot write packages shows
    // no message about rights.
    if (!DctPackageExchangeOf(Context()).CanWrite(QString::fromLatin1(metaObject()->className())) || !MayExport())
        return;
    const int id = frmGroups->SelGroupID();
    TPriceListOrFolder* node = AppPriceListNode(Context(), id);
    if (!node || node->IsGroup()) {
        AppMessageBox(LC("Необходимо выбрать прайс-лист, а не папку."), CONFMSG_ERROR);
        return;
    }
    // The frame lets go of its raw before the module starts the export.
    frmRawProps->SetRaw(nullptr);
    // The package method takes a list of ids, so the single list is wrapped in one. The vector is
    // passed by address and lives until the call returns.
    const std::vector<int> one{id};
    PriceDM()->SaveToXMLPackage(this, &one, true);
}

void TfmPriceList::DoSaveObjListToXML()
{
    // Nothing is saved or asked while the program cannot write a package.
    if (!DctPackageExchangeOf(Context()).CanWrite(QString::fromLatin1(metaObject()->className())) || !MayExport())
        return;
    if (AppMessageBox(LC("Для дальнейшего выполнения операции, все внесенные изменения будут сохранены.\r\nПродолжить?"),
                      CONFMSG_QUESTION) != TMsgAnswer::Yes)
        return;
    // Saved before the lists are chosen, so cancelling the dialog below does not take the save
    // back.
    PriceDM()->Save();
    std::vector<TRecPriceValue> chosen;
    TParamStore p;
    // The dialog writes its choice straight into this vector through the pointer; an OK with
    // nothing chosen ends the command like a cancel.
    p.SetObjectVar(QStringLiteral("MultiSelect"), &chosen);
    p.SetVar(QStringLiteral("SelKey"), frmGroups->SelGroupID());
    if (ShowDialog<TfmFilterPriceDlg>(Context(), &p) != mrOk || chosen.empty())
        return;
    std::vector<int> ids;
    for (const TRecPriceValue& v : chosen)
        ids.push_back(v.PriceID);
    PriceDM()->SaveToXMLPackage(this, &ids, false);
}

// ---------------------------------------------------------------- the find box

void TfmPriceList::ToggleCurrentRaw()
{
    TDataSet* table = PriceDM()->Table();
    // Ticks exist on the tab of all raws only, and an empty table has no record to change.
    if (tsRawType->currentIndex() != 1 || !DataSetHasRecords(table))
        return;
    TField& sel = table->FieldByName(QStringLiteral("IS_SELECT"));
    // A value of 1 becomes 0 and anything else, an empty field included, becomes 1.
    const QString next = sel.AsInteger() == 1 ? QStringLiteral("0") : QStringLiteral("1");
    try {
        if (!table->IsEditing())
            table->Edit();
        sel.SetText(next);
        if (table->IsEditing())
            table->Post();
    } catch (const EAbort&) {
        // EAbort is the silent way to break off, so the edit is cancelled without a message. Its
        // handler stands before the general one, which does show the text.
        if (table->IsEditing())
            table->Cancel();
    } catch (const std::exception& e) {
        if (table->IsEditing())
            table->Cancel();
        AppMessageBox(ExceptionMessage(e), CONFMSG_ERROR);
    }
}

bool TfmPriceList::eventFilter(QObject* watched, QEvent* event)
{
    // On the tab of all raws Enter in the find box ticks the current raw, so the user can find and
    // tick without leaving the box. The event ends here; on the other tab it goes to the base
    // class.
    if (watched == edFindText && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && tsRawType->currentIndex() == 1) {
            ToggleCurrentRaw();
            return true;
        }
        // Delete edits the find text only.
        if (key == Qt::Key_Delete)
            return false;
    }
    return TfmAbstGroupDict::eventFilter(watched, event);
}

// ---------------------------------------------------------------- reports

namespace {

// The print nutrient list's dialog of a context.
struct TBaseQltListDialog {
    // The default dialog, used unless another function has been put in its place. It returns true
    // only when the user accepts.
    std::function<bool(const TAppContext&)> Show = [](const TAppContext& context) {
        return ShowDialog<TfmHotRawBaseQltList>(context, nullptr, LC("Базовые показатели питательности")) == mrOk;
    };
};

} // namespace

// Returns a reference to the function held by the context, so assigning to the result replaces the
// dialog for that context.
std::function<bool(const TAppContext& context)>& TfmPriceList::BaseQltListDialog(const TAppContext& context)
{
    return context.Service<TBaseQltListDialog>().Show;
}

void TfmPriceList::ShowPriceReport(const QString& repName, bool cross, const QAction* sender)
{
    TdmPriceList* dm = PriceDM();
    const int listID = frmGroups->SelGroupID();
    // Fills the print tables at once. It is declared before the report so that it is destroyed
    // after it: the report uses its datasets and, through the value handler, the module.
    TPriceListReportData data(*dm, listID, cross);
    TfrxReport report(&data.Owner());
    try {
        // The command's caption and the list's name: the title of the print
        // and the name its export proposes.
        const QString listName = dm->ReportValue(listID, QStringLiteral("PriceListName")).toString();
        // The ampersand marks the access key in a command's text and does not belong in a title. A
        // command "&Прайс-лист" and a list "Май" give "Прайс-лист Май"; a list without a name
        // leaves the caption alone.
        const QString caption = sender ? sender->text().remove(QLatin1Char('&')).trimmed() : windowTitle();
        const TRawFormsHost& host = RawFormsHostOf(Context());
        // Without a loader there is no template, and the command ends quietly.
        if (!host.LoadReport)
            return;
        host.LoadReport(report, repName, listName.isEmpty() ? caption : caption + QStringLiteral(" ") + listName, QString());
    } catch (const EReportTemplateNotFound& e) {
        AppMessageBox(e.Message(), CONFMSG_ERROR);
        return;
    }
    // The variables and the value handler are attached once the template is in the report, just
    // before it is shown.
    data.Apply(report);
    report.ShowReport(true, this);
}

void TfmPriceList::PrintPriceList()
{
    if (!PriceDM()->CurrGroupIsPriceList())
        return;
    ShowPriceReport(QStringLiteral("Common/PriceLists/PriceList"), false, acPrintPriceList);
}

void TfmPriceList::PrintCross(bool comparison)
{
    if (!PriceDM()->CurrGroupIsPriceList())
        return;
    // Tested again after each accepted dialog, because accepting it does not prove that a nutrient
    // was chosen. The loop ends when the set exists or the user declines.
    while (!PriceDM()->ExistsBaseQlt()) {
        const QString question = LC("Сформировать отчёт нельзя так как не задан\r\nнабор базовых показателей "
                                    "питательности\r\nСформировать этот набор?");
        // With no dialog function the set cannot be made here, so only the first two lines of the
        // text are shown as a warning: section() with 0 and 1 cuts off the third, the question.
        if (!BaseQltListDialog(Context())) {
            AppMessageBox(question.section(QStringLiteral("\r\n"), 0, 1), CONFMSG_WARNING);
            return;
        }
        if (AppMessageBox(question, CONFMSG_QUESTION) != TMsgAnswer::Yes || !BaseQltListDialog(Context())(Context()))
            return;
    }
    ShowPriceReport(comparison ? QStringLiteral("Common/PriceLists/PriceListWithQltComp")
                               : QStringLiteral("Common/PriceLists/PriceListWithQlt"),
                    true, comparison ? acPrintCrossComp : acPrintCross);
}

void TfmPriceList::SetCurrRawQltValueFromChosenRaw()
{
    auto* row = dynamic_cast<TPriceListRaw*>(PriceDM()->CurrRaw());
    if (!row || !RequireFullAccess())
        return;
    TParamStore params;
    // The dictionary opens on the raw that the row is made from, which is the likely neighbour of
    // the one wanted.
    params.SetVar(QStringLiteral("SelKey"), row->RawID());
    const TAbstDctBrowserParams chosen = ::ShowModalBrowser<TfmRawDict>(Context(), &params, bm4Select);
    if (chosen.Canceled || chosen.SelKey == 0)
        return;
    const auto hourGlass = HourGlassScope();
    // Copies from the chosen raw into the current row of the list; the row keeps its own raw, only
    // its nutrient values change.
    PriceDM()->SetCurrRawQltValueAsRawDct(chosen.SelKey);
    frmRawProps->ReloadRawProperty();
}

void TfmPriceList::PrintQlt()
{
    // The print takes its data from the frame's nutrient grid, so it needs a raw shown there and
    // not merely a current row in the list.
    if (!frmRawProps->Raw())
        return;
    try {
        TdmRawDict::DoPrintQlt(acPrintQltExecute, *frmRawProps->frmRawQlt);
    } catch (const EReportTemplateNotFound& e) {
        AppMessageBox(e.Message(), CONFMSG_ERROR);
    }
}
