#pragma once
// The mix editor's price-list commands: the recipes composed again from
// their price list, and on the page "Прайс-листы" the menus of its two
// grids. The list of used price lists checks the prices, the values or both
// against the price list under its cursor, puts another list in its place,
// takes a list in to pick raws from, and lets the lists no recipe uses go;
// the raw list reads its price list again and tells why a raw is
// highlighted.
//
//   auto* prices = new TMixEditorPriceListActions(commands, editor, raws, priceMenu);
//   prices->acReplacePriceList->trigger();   // "Выберите прайс-лист", then every line of the list

#include <QObject>

class QAction;
class QMenu;
class TfmAbstMixEditor;
class TMixEditorCommands;
class TMixEditorRawActions;
struct TParamStore;

class TMixEditorPriceListActions : public QObject {
    Q_OBJECT
public:
    TMixEditorPriceListActions(TMixEditorCommands& commands, TfmAbstMixEditor& editor, TMixEditorRawActions& raws,
                               QMenu* priceMenu);

    QAction* acLoadRawFromPrice = nullptr;
    QAction* acRefreshPriceQltByPriceList = nullptr;
    QAction* acRefreshPriceByPriceList = nullptr;
    QAction* acRefreshQltByPriceList = nullptr;
    QAction* acReplacePriceList = nullptr;
    QAction* acAddPrice = nullptr;
    QAction* acDeleteUnusedPrice = nullptr;
    QAction* acRefreshPriceList = nullptr;
    // The raw list's menu item of the reason a raw is highlighted, shown
    // only for a raw that has one.
    QAction* pmiRawErrorMsg2 = nullptr;
    // The menus of the used price lists and of the raws of the list.
    QMenu* pmHotRawLists = nullptr;
    QMenu* pmPriceListRaw = nullptr;

    void UpdateActions();
    void SetReadOnly();

    // The price-list finder ("Выберите прайс-лист"): "SelKey" in and out,
    // "SelName", "ClientID", "ClientName" out; false when cancelled.
    bool SelectPriceList(TParamStore& params);

private:
    void CreateListMenus();
    void LoadRawFromPrice();
    void ReplacePriceList();
    void AddPriceListFromDlg();
    void DeleteUnusedPrice();
    void RefreshPriceList();
    // The price list under the cursor of the used price lists, 0 for none.
    int CurrentPriceListID() const;

    TMixEditorCommands& FCommands;
    TfmAbstMixEditor& FEditor;
    TMixEditorRawActions& FRaws;
    bool FReadOnly = false;
};
