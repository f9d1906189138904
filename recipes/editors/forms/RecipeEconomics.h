#pragma once
// The economics of a recipe editor: the "Экономика" switch and the
// worksheet's page beside the nutrient requirements. Switching it on asks
// for the animal kind (the economy dialog; cancelled, the economics stay
// off) and starts the sheet from its template adapted to the recipes; the sheet follows the recipes after
// every optimisation and price refresh while its page is shown, and goes
// into the recipe before the recipe is saved. Switching it off hides the
// page and drops the recipe's sheet.
//
//   FEconomics = new TRecipeEconomics(*this, MixDM(), pgcRcpQM, tsRcpQM, {etLayer, etBroiler, etPig, etCow});
//   FEconomics->PrepareData();        // the window opened
//   FEconomics->StoreSheet();         // before saving

#include "recipes/model/economics/SheetDocument.h"
#include "recipes/editing/forms/economics/BeastEconomyDlg.h"
#include "recipes/editing/MultiBlendEconomicMix.h"

#include <QObject>

class QAction;
class QTabWidget;
class QWidget;
class TAbstMultiBlendDM;
class TSheetView;

class TRecipeEconomics : public QObject {
    Q_OBJECT
public:
    TRecipeEconomics(QWidget& window, TAbstMultiBlendDM& dm, QTabWidget* pages, QWidget* nutrientPage, TEconomicTypes allowed);
    ~TRecipeEconomics() override;

    // The window shows the module's recipes: the switch and the page follow them.
    void PrepareData();
    // Some recipe of the module has economics.
    bool IsEconomics() const;
    // The switch: off when on, else on (asking for the animal kind; off
    // again when none is chosen).
    void Toggle();
    // The recipe columns follow the recipes (only while the page is shown
    // when `onlyVisible`).
    void RefreshEconomics(bool onlyVisible);
    // Into the active recipe, before it is saved.
    void StoreSheet();
    // The user changed the sheet or the economics since it was loaded or saved.
    bool IsEdited() const;
    void SetReadOnly(bool value);
    bool IsLoaded() const { return FIsLoadedEconomics; }

    QAction* acBeastEconomy = nullptr;
    QWidget* tsEconomics = nullptr;
    TSheetView* cxExcel = nullptr;
    TSheetDocument& Sheet() { return FSheet; }

private:
    void DoEconomicStateChange(bool state);
    void SelectEconomicType();
    void RefreshEconomicsTab();
    void LoadEconomicsSheet();
    void ClearEconomicsSheet();
    void PageChanged();
    void ShowPage(bool visible);

    QWidget& FWindow;
    TAbstMultiBlendDM& FDM;
    QTabWidget* FPages;
    QWidget* FNutrientPage;
    TEconomicTypes FAllowed;
    TSheetDocument FSheet;
    TMultiBlendEconomicMix FMix;
    bool FIsLoadedEconomics = false;
    bool FChanged = false;
    bool FReadOnly = false;
};
