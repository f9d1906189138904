#pragma once
// TMixAttrPickers: the pickers of the mix editor's attribute panel and of
// its nutrient grid. The price-list button opens the program's price-list
// dialog on the recipes' list and switches the recipes to the chosen one
// (refused while the recipes take raws from several lists); the client
// buttons pick a client from the program's clients or clear it, and Delete
// or Backspace in the client row asks before clearing; the enterprise button
// picks the recipes' enterprise from the same clients; the date row takes
// the recipe's date where the module keeps one; the unit button of the
// nutrient grid picks the unit a nutrient's limits are shown in. The module
// records each change for undo and reports the new names; a picker the
// program gives no dialog for is not offered.
//
//   auto* pickers = new TMixAttrPickers(editor, dm, {edtAttrHotRawList, edtAttrClient, edtAttrEnterprise,
//                                       edtAttrDate}, hooks, refresh);
//   pickers->acSelectPriceList->trigger();

#include <QObject>
#include <functional>

class QAction;
class QDateEdit;
class QLineEdit;
class QWidget;
class TAbstMultiBlendDM;
class TColumnEh;

// The program's selection dialogs; each returns the chosen id, 0 when
// cancelled.
struct TMixAttrPickerHooks {
    std::function<int(int priceListID)> SelectPriceList;
    // Also the enterprise's picker.
    std::function<int(int clientID)> SelectClient;
    std::function<int(int measureID)> SelectMeasure;
};

// The rows of the attribute panel the pickers stand beside.
struct TMixAttrPickerRows {
    QLineEdit* PriceList = nullptr;
    QLineEdit* Client = nullptr;
    QLineEdit* Enterprise = nullptr;
    QDateEdit* Date = nullptr;
};

class TMixAttrPickers : public QObject {
    Q_OBJECT
public:
    // `changed` runs after a change reached the module (the window repaints).
    TMixAttrPickers(QWidget* owner, TAbstMultiBlendDM& dm, TMixAttrPickerRows rows, TMixAttrPickerHooks hooks,
                    std::function<void()> changed);

    QAction* acSelectPriceList = nullptr;
    QAction* acSelectClient = nullptr;
    QAction* acClearClient = nullptr;
    QAction* acSelectEnterprise = nullptr;

    // The price-list button.
    void SelectPriceList();
    // The client button.
    void SelectClient();
    // The client's clear button (and, asked first, Delete or Backspace in
    // the client row).
    void ClearClient();
    // The enterprise button.
    void SelectEnterprise();
    // The unit column of the nutrient grid's limits gets the picker's
    // button (none without the program's units).
    void OfferMeasurePicker(TColumnEh* measureColumn);
    // The unit button: the nutrient of the limits grid's row is shown in
    // the unit picked, in every recipe.
    void ChangeQltMeasure();
    // Shows the module's date (invalid: none) without sending it back.
    void ShowDate(const QDateTime& date);
    // Reading only: nothing is picked.
    void SetReadOnly(bool readOnly);
    // What else follows the panel's reading only.
    std::function<void(bool readOnly)> OnReadOnlyChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool CanSwitchPriceList() const;
    // The module keeps a recipe's date (a module of single recipes).
    bool TakesDate() const;
    void DateEdited();
    void RefreshVisibility();

    TAbstMultiBlendDM& FDM;
    QLineEdit* FClientEdit;
    QDateEdit* FDateEdit;
    TMixAttrPickerHooks FHooks;
    std::function<void()> FChanged;
    bool FReadOnly = false;
};
