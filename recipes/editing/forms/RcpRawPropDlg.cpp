// The price-source window of a recipe's lines and the mix editor's command
// that opens it.
#include "recipes/editing/forms/RcpRawPropDlg.h"

#include "core/Logger.h"
#include "core/forms/AppDlg.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/forms/PriceListFinder.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/base/ScreenCursor.h"
#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/editing/forms/MixEditorCommands.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpCopy.h"
#include "recipes/model/RcpRaw.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

using TPriceListVisible = std::function<bool(int priceListID)>;

} // namespace

// Builds the data module first, then the data sources on its two datasets, then the commands and
// grids that use them. No recipe lines are loaded yet; PrepareData does that.
TfmRcpRawPropDlg::TfmRcpRawPropDlg(const TBrowserArgs& args) : TfmAbstDctBrowser(args)
{
    setObjectName(QStringLiteral("fmRcpRawPropDlg"));
    QString priceFormat = QStringLiteral("#,##0.00");
    // The price format is read from args here and not in PrepareData with the other parameters,
    // because the data module takes it in its constructor. args.Params may be null, so it is
    // tested before the lookup; without a format, two decimals are used.
    if (args.Params && args.Params->CheckExists(QStringLiteral("PriceFormat")))
        priceFormat = args.Params->GetVar(QStringLiteral("PriceFormat")).toString();
    FRcpRawPropDM = std::make_unique<TdmRcpRawProp>(priceFormat);
    FRawPropSource = new TDataSource(&FRcpRawPropDM->mdsRcpRawProp, this);
    FRawPropSource->setObjectName(QStringLiteral("dsRcpRawProp"));
    FRatesSource = new TDataSource(&FRcpRawPropDM->mdsRcpCurrencyRates, this);
    FRatesSource->setObjectName(QStringLiteral("dsRcpCurrencyRates"));

    acChangePriceList = new QAction(LC("Задать новый прайс-лист"), this);
    acChangePriceList->setObjectName(QStringLiteral("acChangePriceList"));
    acChangePriceList->setToolTip(LC("Задать новый прайс-лист для всех ингредиентов"));
    connect(acChangePriceList, &QAction::triggered, this, [this] { RunUserOperation([this] { ChangePriceListOfAll(); }); });
    acLoadCurrencyFromDict = new QAction(LC("Загрузить валюты из справочника"), this);
    acLoadCurrencyFromDict->setObjectName(QStringLiteral("acLoadCurrencyFromDict"));
    connect(acLoadCurrencyFromDict, &QAction::triggered, this, [this] {
        RunUserOperation([this] {
            const auto hourGlass = HourGlassScope();
            FRcpRawPropDM->LoadCurrencyFromDict();
        });
    });
    tbrMain->addSeparator();
    tbrMain->addAction(acChangePriceList);
    tbrMain->addAction(acLoadCurrencyFromDict);
    pmDefault->addAction(acLoadCurrencyFromDict);

    // The recipe's rates on the right.
    auto* rates = new QVBoxLayout(RightPanel);
    rates->setContentsMargins(2, 0, 0, 0);
    auto* title = new QLabel(LC("Курсы валют"), RightPanel);
    title->setObjectName(QStringLiteral("lbRcpCurrencyRates"));
    rates->addWidget(title);
    dgrRcpCurrencyRates = new TDBGridEh(RightPanel);
    dgrRcpCurrencyRates->setObjectName(QStringLiteral("dgrRcpCurrencyRates"));
    rates->addWidget(dgrRcpCurrencyRates);
    dgrRcpCurrencyRates->setMinimumWidth(190);
    RightPanel->show();
    SetupGrids();
    resize(900, 480);
}

TfmRcpRawPropDlg::~TfmRcpRawPropDlg() = default;

// Binds the line grid, which can be edited, and the rates grid, which is read-only. Runs once from
// the constructor, so PrepareData can count on the columns being there.
void TfmRcpRawPropDlg::SetupGrids()
{
    dgrDDB->SetDataSource(FRawPropSource);
    dgrDDB->SetReadOnly(false);
    // Single cells have to be selectable, since CheckEditAllowed decides by the selected column.
    dgrDDB->SetOption(dgRowSelect, false);
    dgrDDB->SetEditing(true);
    AddGridColumn(dgrDDB, QStringLiteral("RAW_NAME"), {}, 0, 0, true, false, 220);
    TColumnEh* list = AddGridColumn(dgrDDB, QStringLiteral("LIST_NAME"), {}, 0, 0, true, false, 200);
    list->SetButtonStyle(cbsEllipsis);
    list->SetAlwaysShowEditButton(true);
    list->OnEditButtonClick = [this](TDBGridEh*, TColumnEh*, bool&) { RunUserOperation([this] { ChangePriceListOfCurrent(); }); };
    AddGridColumn(dgrDDB, QStringLiteral("PRICE"), {}, 0, 0, true, false, 110);
    AddGridColumn(dgrDDB, QStringLiteral("CURRENCY_PRICE"), {}, 0, 0, false, false, 110);
    AddGridColumn(dgrDDB, QStringLiteral("CURRENCY_ID"), {}, 0, 0, false, false, 80);
    // A refused value is told here; the line keeps its price.
    dgrDDB->Model()->OnEditError = ShowFailure;
    // The check refuses by throwing, so code that puts a row of this dataset into edit mode has to
    // expect EAbort.
    FRcpRawPropDM->mdsRcpRawProp.BeforeEdit = [this](TDataSet*) { CheckEditAllowed(); };

    dgrRcpCurrencyRates->SetDataSource(FRatesSource);
    dgrRcpCurrencyRates->SetReadOnly(true);
    AddGridColumn(dgrRcpCurrencyRates, QStringLiteral("CURRENCY_SHORT_NAME"), {}, 0, 0, true, false, 100);
    AddGridColumn(dgrRcpCurrencyRates, QStringLiteral("EXCHANGE_RATE"), {}, 0, 0, true, false, 80);
}

// Takes over what ShowModalBrowser put into the parameters. Each one is optional: no access
// function means no restriction on price lists, no "Object" means an empty set of lines, and no
// "SelKey" means key 0. The types asked for here must be the very types stored there, as the
// objects travel by address.
void TfmRcpRawPropDlg::PrepareData()
{
    TfmAbstDctBrowser::PrepareData();
    if (InParams.CheckExists(QStringLiteral("PriceListVisible")))
        if (auto* visible = InParams.GetObjectVar<TPriceListVisible>(QStringLiteral("PriceListVisible")))
            FPriceListVisible = *visible;
    auto* lines = InParams.CheckExists(QStringLiteral("Object"))
                      ? InParams.GetObjectVar<TdmRcpRawProp::TRawDct>(QStringLiteral("Object"))
                      : nullptr;
    const int selKey = InParams.CheckExists(QStringLiteral("SelKey")) ? InParams.GetVar(QStringLiteral("SelKey")).toInt() : 0;
    FRcpRawPropDM->Init(lines ? *lines : TdmRcpRawProp::TRawDct{}, selKey);
    // The currencies of the application, by their short names.
    if (TAbstRcpData* rcp = FRcpRawPropDM->Rcp())
        if (const TCurrencyDct* currencies = rcp->Context().Raws().CurrencyDct()) {
            // Keys and names are added in pairs, so position i in one belongs to position i in the
            // other: the grid can show a currency's short name while the field holds its ID. This
            // comes after Init because the recipe, and through it the currency list, is reached by
            // way of the data module.
            QStringList keys, names;
            for (int i = 0; i < currencies->Count(); ++i) {
                keys << QString::number(currencies->Items(i)->CurrencyID());
                names << currencies->Items(i)->CurrencyShortName();
            }
            TColumnEh* currency = FindGridColumn(dgrDDB, QStringLiteral("CURRENCY_ID"));
            currency->SetKeyList(keys);
            currency->SetPickList(names);
        }
}

// The base class goes first, so that the hiding and enabling done here has the last word. Adding,
// deleting, editing and copying are hidden because the rows stand for the recipe's own lines.
void TfmRcpRawPropDlg::UpdateActions(QWidget* control)
{
    TfmAbstDctBrowser::UpdateActions(control);
    for (QAction* action : {acAdd, acDelete, acEdit, acCopy})
        Commands().ShowAction(action, false);
    // With no current line the ID is 0, and there is nothing to give a price list to.
    acChangePriceList->setEnabled(FRcpRawPropDM->CurrRcpRawID() != 0);
    acLoadCurrencyFromDict->setEnabled(FRcpRawPropDM->Rcp() != nullptr);
}

// Guards the price and the currency of a line whose price list the user may not see. Any other
// field passes, and so does each line when no access function was given.
void TfmRcpRawPropDlg::CheckEditAllowed()
{
    // The data module's own filling goes through the same BeforeEdit hook and must not be stopped
    // or bring up the message.
    if (FRcpRawPropDM->Filling())
        return;
    const TColumnEh* column = dgrDDB->SelectedColumn();
    // With no column selected the name is empty, matches neither field below, and the edit goes
    // on.
    const QString field = column ? column->FieldName() : QString();
    if (field != QStringLiteral("CURRENCY_PRICE") && field != QStringLiteral("CURRENCY_ID"))
        return;
    const TRcpRaw* line = FRcpRawPropDM->CurrRcpRaw();
    if (!line || !FPriceListVisible || FPriceListVisible(line->HotRawListID()))
        return;
    AppMessageBox(LC("Недостаточно прав для выполнения данной операции."), CONFMSG_ERROR);
    // The user has been told already, so the exception carries no text; it is there to break off
    // the edit.
    throw EAbort();
}

// "SelKey" works both ways: it takes the current list into the dialog and brings the chosen one
// back. The result 0 means that the dialog was not confirmed or no list was chosen, and both
// callers then change nothing.
int TfmRcpRawPropDlg::PickPriceList(int currentListID)
{
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), currentListID);
    if (ShowDialog<TfmFilterPriceDlg>(Context(), &params) != mrOk)
        return 0;
    return params.GetVar(QStringLiteral("SelKey")).toInt();
}

void TfmRcpRawPropDlg::ChangePriceListOfCurrent()
{
    TRcpRaw* line = FRcpRawPropDM->CurrRcpRaw();
    if (!line)
        return;
    // The chosen list is not compared with the present one, so confirming the same list still runs
    // the change for this line.
    if (const int listID = PickPriceList(line->HotRawListID()); listID != 0)
        FRcpRawPropDM->ChangePriceListForRaw(line, listID);
}

void TfmRcpRawPropDlg::ChangePriceListOfAll()
{
    // The lines may have different lists, so the dialog starts from 0 and not from one of them.
    if (const int listID = PickPriceList(0); listID != 0) {
        // Set after the dialog has closed, so the wait cursor covers the change itself and not the
        // time spent choosing.
        const auto hourGlass = HourGlassScope();
        FRcpRawPropDM->ChangePriceListAllRaw(listID);
    }
}

TAbstDctBrowserParams TfmRcpRawPropDlg::ShowModalBrowser(const TAppContext& context, TAbstRcpData& rcp, int currentRawID,
                                                         std::function<bool(int priceListID)> priceListVisible,
                                                         const QString& priceFormat)
{
    // The store holds the addresses of lines and visible, not copies, so both are locals of this
    // function and must live until the window has returned.
    TdmRcpRawProp::TRawDct lines = TdmRcpRawProp::LinesOf(rcp);
    TPriceListVisible visible = std::move(priceListVisible);
    TParamStore params;
    params.SetObjectVar(QStringLiteral("Object"), &lines);
    // An empty function is not stored; PrepareData then finds no parameter and CheckEditAllowed
    // restricts nothing.
    if (visible)
        params.SetObjectVar(QStringLiteral("PriceListVisible"), &visible);
    if (currentRawID != 0)
        params.SetVar(QStringLiteral("SelKey"), currentRawID);
    params.SetVar(QStringLiteral("PriceFormat"), priceFormat);
    // The leading :: is needed, as this method has the same name and would hide the global
    // template.
    return ::ShowModalBrowser<TfmRcpRawPropDlg>(context, &params, bm4Browse);
}

// ------------------------------------------------------------ the mix editor's command

void TMixEditorCommands::EditPriceSources()
{
    // Copies the recipe, lets the window change the original, compares the two and, if they
    // differ, records one undo step and refreshes the editor.
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    if (!rcp)
        return;
    // Done before the copy is taken, so that a cell edit still open in the grid belongs to the
    // state before and is not counted as a change made by the window.
    FEditor.PostGridEdits();
    const TRcpRaw* current = dm.Grids().GetCurrentRaw();
    // The recipe as it was: the window changes it in place.
    std::unique_ptr<TAbstRcpData> before = rcp->Duplicate();
    const TMultiBlendHost& host = dm.Host();
    std::function<bool(int)> visible;
    // Without PriceListAccess the function stays empty, which means no restriction. The lambda
    // refers to host, which has to stay valid while the window is open.
    if (host.PriceListAccess)
        visible = [&host](int listID) { return host.HasPriceListAccess(listID); };
    TfmRcpRawPropDlg::ShowModalBrowser(host.WindowContext(), *rcp, current ? current->RawID() : 0, visible,
                                       MoneyPicture(FEditor.Settings().CurrencyHasParts));
    // The window's result is not looked at, because edits are already in the recipe however it was
    // closed. Opening and closing it without a change leaves no undo step.
    const bool changed = TdmRcpRawProp::PriceSourcesDiffer(*before, *rcp);
    if (!changed)
        return;
    // The handlers hold dm by reference, so the entry may be used only as long as dm exists.
    TMultiobjectUndoRedoItem* item = dm.History().UndoRedoMgr().CreateMultidataAction(
        LC("Прайс-листы и курсы валют"), rutWholeRecipe, [&dm](TAbstUndoRedoItem& i) { dm.UndoRedoProc(i); },
        [&dm](TAbstUndoRedoItem& i) { dm.UndoRedoProc(i); }, nullptr);
    // When no item is returned, the undo copies are skipped but the refresh below still runs, as
    // the recipe has changed either way. The new state is passed first and the old one second. The
    // new state is a duplicate, since the live recipe goes on being edited; before is moved away
    // and must not be used after this.
    if (item)
        dm.History().UndoRedoMgr().AddDataActionToMultiaction(*item, std::make_unique<TRcpUndoCopy>(rcp->Duplicate()),
                                                              std::make_unique<TRcpUndoCopy>(std::move(before)),
                                                              rcp->RcpID());
    // The order runs from source to display: the prices and the list of raws first, then the costs
    // that rest on them, then the grids that show both.
    dm.PriceLists().RefreshRawPrice();
    dm.PriceLists().SynchHotRawList(*rcp);
    FEditor.RefreshCostAttributes();
    dm.Grids().BuildData(false);
    RefreshAfterEdit();
}
