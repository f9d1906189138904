// The economics switch and the worksheet's page of a recipe editor.
#include "recipes/editors/forms/RecipeEconomics.h"

#include "core/Logger.h"
#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"
#include "recipes/model/economics/MixSheetEconomy.h"
#include "recipes/editing/forms/economics/SheetView.h"
#include "recipes/editing/AbstMultiBlendDM.h"

#include <QAction>
#include <QLayout>
#include <QTabWidget>

// Keeps one worksheet in step with the economics flag of the module's recipes and shows it as a
// tab. The switch changes the module alone; the module answers through OnEconomicStateChange, and
// that handler asks for a missing economic type or reloads the tab. PrepareData installs the
// handler, so it must run before the switch can have its full effect. FIsLoadedEconomics guards
// the refreshing and saving of the sheet, while FChanged and the sheet's undo history together
// tell whether there is something to save.
TRecipeEconomics::TRecipeEconomics(QWidget& window, TAbstMultiBlendDM& dm, QTabWidget* pages, QWidget* nutrientPage,
                                   TEconomicTypes allowed)
    : QObject(&window), FWindow(window), FDM(dm), FPages(pages), FNutrientPage(nutrientPage), FAllowed(std::move(allowed)), FMix(dm)
{
    acBeastEconomy = new QAction(LC("Экономика"), &window);
    acBeastEconomy->setObjectName(QStringLiteral("acBeastEconomy"));
    acBeastEconomy->setCheckable(true);
    window.addAction(acBeastEconomy);
    // Connected to triggered, which setChecked does not emit, so the setChecked calls below can
    // correct the switch without running Toggle again.
    connect(acBeastEconomy, &QAction::triggered, this, [this] { Toggle(); });
    tsEconomics = NewTabPage(FPages, "tsEconomics", LC("Экономика"));
    cxExcel = new TSheetView(FSheet, tsEconomics);
    cxExcel->setObjectName(QStringLiteral("cxExcel"));
    tsEconomics->layout()->addWidget(cxExcel);
    // The sheet's own headers stay hidden, as on paper.
    cxExcel->SetHeadersVisible(false);
    ShowPage(false);
    // Connected last, so tab changes during construction do not reach PageChanged.
    connect(FPages, &QTabWidget::currentChanged, this, [this] { PageChanged(); });
}

TRecipeEconomics::~TRecipeEconomics()
{
    // The handler captures this object, and the module may live on after the window. The module
    // itself must still exist here.
    FDM.Attributes().OnEconomicStateChange = nullptr;
}

// One recipe with economics is enough for the whole module.
bool TRecipeEconomics::IsEconomics() const
{
    for (const auto& rcp : FDM.Recipes())
        if (rcp->Header().IsEconomics())
            return true;
    return false;
}

void TRecipeEconomics::PrepareData()
{
    // The module learns the state the recipes came with before it reports changes.
    FDM.Attributes().OnEconomicStateChange = nullptr;
    FDM.Attributes().UpdateEconomicsState();
    FDM.Attributes().OnEconomicStateChange = [this](TAbstMultiBlendDM*, bool state) { DoEconomicStateChange(state); };
    acBeastEconomy->setChecked(IsEconomics());
    RefreshEconomicsTab();
    // Reset last, so that what the loading did does not count as the user's change.
    FChanged = false;
}

void TRecipeEconomics::Toggle()
{
    if (FReadOnly)
        return;
    // Kept for a cancelled dialog: if nothing was changed before, the cancelled switch must not
    // make the window ask about saving.
    const bool wasChanged = FChanged;
    FChanged = true;
    if (IsEconomics()) {
        FDM.SetIsEconomics(false);
        FPages->setCurrentWidget(FNutrientPage);
    } else {
        FDM.SetIsEconomics(true);
        // The animal kind not chosen: nothing was switched on.
        if (!IsEconomics())
            FChanged = wasChanged;
    }
    // The click has already flipped the check mark, so it is set back to what the module really
    // holds.
    acBeastEconomy->setChecked(IsEconomics());
}

void TRecipeEconomics::DoEconomicStateChange(bool state)
{
    const TMixedFeedRcpData* rcp = FDM.ActiveRcp();
    if (state && rcp && rcp->Header().EconomicType() == etNone)
        SelectEconomicType();
    else
        RefreshEconomicsTab();
}

void TRecipeEconomics::SelectEconomicType()
{
    const TMixedFeedRcpData* rcp = FDM.ActiveRcp();
    if (!rcp)
        return;
    // The proposal falls through three steps: the type the recipe has, the type that fits its
    // animal kind, then etLayer when the kind gives none.
    TEconomicType proposed = static_cast<TEconomicType>(rcp->Header().EconomicType());
    if (proposed == etNone)
        proposed = BeastTypeToEconomicType(rcp->Header().BeastType());
    if (proposed == etNone)
        proposed = etLayer;
    TParamStore params;
    params.SetVar(QStringLiteral("BeastEconomy"), static_cast<int>(proposed));
    // The same parameter carries the proposal into the dialog and the choice out of it.
    const bool chosen = TfmBeastEconomyDlg::ShowDialog(FAllowed, &params, LC("Создать шаблон экономики")) == 1;
    const int type = chosen ? params.GetVar(QStringLiteral("BeastEconomy")).toInt() : 0;
    // This runs inside Toggle's SetIsEconomics(true) when the user switches on, which is why
    // Toggle checks IsEconomics again afterwards.
    if (type == 0) {
        // Without an animal kind there is no sheet: the economics go off
        // again and the switch shows it.
        FDM.SetIsEconomics(false);
        acBeastEconomy->setChecked(IsEconomics());
        return;
    }
    // The type is stored before the tab is refreshed, because the sheet is loaded for the recipe's
    // economics.
    FDM.SetEconomicType(type);
    RefreshEconomicsTab();
    if (FIsLoadedEconomics)
        FPages->setCurrentWidget(tsEconomics);
}

void TRecipeEconomics::RefreshEconomicsTab()
{
    if (IsEconomics()) {
        LoadEconomicsSheet();
        ShowPage(FIsLoadedEconomics);
        return;
    }
    ShowPage(false);
    FPages->setCurrentWidget(FNutrientPage);
    ClearEconomicsSheet();
}

void TRecipeEconomics::LoadEconomicsSheet()
{
    const TEconomicSheetLoad load = TMixSheetEconomy::Load(&FSheet, &FMix);
    FIsLoadedEconomics = load.Loaded;
    // Loading is no user edit: IsEdited reads this history, so it has to start empty.
    cxExcel->History().Clear();
    cxExcel->SetHeadersVisible(false);
    // A stored sheet that cannot be read, or a template that names what
    // the program does not write: said once, in the program's words.
    if (!load.Problem.isEmpty())
        AppMessageBox(load.Problem, load.Loaded ? CONFMSG_WARNING : CONFMSG_ERROR);
}

void TRecipeEconomics::ClearEconomicsSheet()
{
    FSheet.Clear();
    cxExcel->History().Clear();
    FIsLoadedEconomics = false;
}

void TRecipeEconomics::RefreshEconomics(bool onlyVisible)
{
    // Skipped work is caught up by PageChanged, which refreshes without this condition when the
    // tab changes.
    if (onlyVisible && FPages->currentWidget() != tsEconomics)
        return;
    if (IsEconomics() && FIsLoadedEconomics)
        TMixSheetEconomy::BuildExcelData(&FSheet, &FMix);
}

void TRecipeEconomics::PageChanged()
{
    RefreshEconomics(false);
    if (FPages->currentWidget() == tsEconomics && FIsLoadedEconomics)
        TMixSheetEconomy::RefreshTitleRcpName(&FSheet, &FMix);
}

void TRecipeEconomics::StoreSheet()
{
    if (IsEconomics() && FIsLoadedEconomics)
        TMixSheetEconomy::Save(&FSheet, &FMix);
    cxExcel->History().Clear();
    FChanged = false;
}

// The switch is tracked by FChanged, edits in the sheet by its undo history.
bool TRecipeEconomics::IsEdited() const { return FChanged || (FIsLoadedEconomics && cxExcel->History().CanUndo()); }

void TRecipeEconomics::SetReadOnly(bool value)
{
    FReadOnly = value;
    acBeastEconomy->setEnabled(!value);
    cxExcel->SetReadOnly(value);
}

void TRecipeEconomics::ShowPage(bool visible)
{
    // Hiding keeps the page in the tab widget, so indexOf still finds it later.
    FPages->setTabVisible(FPages->indexOf(tsEconomics), visible);
}
