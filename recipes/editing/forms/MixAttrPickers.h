#pragma once
// TMixAttrPickers: the pickers beside the price-list and client rows of the
// mix editor's attribute panel. The price-list button opens the program's
// price-list dialog on the recipes' list and switches the recipes to the
// chosen one (refused while the recipes take raws from several lists); the
// client buttons pick a client from the program's clients or clear it, and
// Delete or Backspace in the client row asks before clearing. The module
// records each change for undo and reports the new names; a picker the
// program gives no dialog for is not offered.
//
//   auto* pickers = new TMixAttrPickers(editor, dm, edtAttrHotRawList, edtAttrClient, hooks, refresh);
//   pickers->acSelectPriceList->trigger();

#include <QObject>
#include <functional>

class QAction;
class QLineEdit;
class QWidget;
class TAbstMultiBlendDM;

// The program's selection dialogs; each returns the chosen id, 0 when
// cancelled.
struct TMixAttrPickerHooks {
    std::function<int(int priceListID)> SelectPriceList;
    std::function<int(int clientID)> SelectClient;
};

class TMixAttrPickers : public QObject {
    Q_OBJECT
public:
    // `changed` runs after a change reached the module (the window repaints).
    TMixAttrPickers(QWidget* owner, TAbstMultiBlendDM& dm, QLineEdit* priceListEdit, QLineEdit* clientEdit,
                    TMixAttrPickerHooks hooks, std::function<void()> changed);

    QAction* acSelectPriceList = nullptr;
    QAction* acSelectClient = nullptr;
    QAction* acClearClient = nullptr;

    // The price-list button.
    void SelectPriceList();
    // The client button.
    void SelectClient();
    // The client's clear button (and, asked first, Delete or Backspace in
    // the client row).
    void ClearClient();
    // Reading only: nothing is picked.
    void SetReadOnly(bool readOnly);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool CanSwitchPriceList() const;
    void RefreshVisibility();

    TAbstMultiBlendDM& FDM;
    QLineEdit* FClientEdit;
    TMixAttrPickerHooks FHooks;
    std::function<void()> FChanged;
    bool FReadOnly = false;
};
