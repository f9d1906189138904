#pragma once
// The small dialogs the mix editor's commands open:
// - TfmRcpRawSortingDlg "Сортировка инредиентов": the recipe's raws in the
//   user's order ("RawList": a TRcpRawSortList, reordered on OK), moved by
//   the buttons, by Ctrl+Up/Ctrl+Down or by dragging;
// - TfmMixEditorColWidthStngDlg "Настройка ширины колонок": five column
//   widths ("ColRcpRawName", "ColRcpRawPrice", "ColRcpPct",
//   "ColMinMaxRcpRawPct", "ExternalID"; "IsPremix", "DisplayExternalID"
//   in), written back on OK;
// - TfmRcpToPriceDlg "Сохранить рецепт как прайс-лист": an existing price
//   list to be replaced by the recipe's lines, or a new list of a name for a
//   client under a folder ("ClientID", "HotRawListID", "HotRawListName" in
//   and out; on OK "HotRawListID" is the list, or the folder of a new one,
//   which starts as the folder of the list given);
// - TfmPriceListRawPicker "Добавить сырьё из прайс-листа": the raws of a
//   price list that the recipe does not hold yet, ticked to be added.
//
//   TRcpRawSortList list{names, ids};
//   TParamStore p; p.SetObjectVar("RawList", &list);
//   if (ShowDialog<TfmRcpRawSortingDlg>(&p) == 1) sort(list.IDs);

#include "core/forms/AppDlg.h"
#include "dictionaries/framework/browsers/ContextDlg.h"

#include <QStringList>
#include <vector>

class QAction;
class QButtonGroup;
class QRadioButton;
class QToolButton;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class TMixedFeedRcpData;
class TPriceListDct;

// The raws of a recipe in an order: their names and ids side by side.
struct TRcpRawSortList {
    QStringList Names;
    std::vector<int> IDs;
};

class TfmRcpRawSortingDlg : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmRcpRawSortingDlg(QWidget* parent = nullptr);

    QListWidget* lbxRaws = nullptr;
    QAction* acMoveUp = nullptr;
    QAction* acMoveDown = nullptr;

    // Moves the selected item one place; nothing at the end of the list.
    void MoveSelected(int step);

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    TRcpRawSortList* List() const;
};

class TfmMixEditorColWidthStngDlg : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmMixEditorColWidthStngDlg(QWidget* parent = nullptr);

    QSpinBox* edtColName = nullptr;
    QSpinBox* edtColPrice = nullptr;
    QSpinBox* edtColRcpPct = nullptr;
    QSpinBox* edtColMinMax = nullptr;
    QSpinBox* edtColExternalID = nullptr;
    QLabel* lbColMinMax = nullptr;
    QLabel* lbColExternalID = nullptr;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;
};

class TfmRcpToPriceDlg : public TfmContextDlg {
    Q_OBJECT
public:
    // The pickers open in the context (its database, price lists, clients).
    explicit TfmRcpToPriceDlg(const TAppContext& context, QWidget* parent = nullptr);

    // The modal result; on OK the three values are the choice.
    static int ShowModalDlg(const TAppContext& context, int& clientID, int& hotRawListID, QString& hotRawListName);

    // What the pickers give (the price list of the price-list finder, the
    // client of the clients, the folder of the price-list tree).
    void SetPriceList(int listID, const QString& listName, int clientID, const QString& clientName);
    void SetClient(int clientID, const QString& clientName);
    void SetFolder(int folderID, const QString& folderName);
    // 0: an existing list, 1: a new list.
    void SetMode(int mode);

    QRadioButton* rbOldPrice = nullptr;
    QRadioButton* rbNewPrice = nullptr;
    QLineEdit* edtOldPriceName = nullptr;
    QLineEdit* edtNewPriceName = nullptr;
    QLineEdit* edtClientName = nullptr;
    QLineEdit* edtPriceFolderName = nullptr;
    QToolButton* btnOldPriceName = nullptr;
    QToolButton* btnClientName = nullptr;
    QToolButton* btnPriceFolderName = nullptr;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    void PickPriceList();
    void PickClient();
    void PickFolder();
    int Mode() const;

    int FClientID = 0;
    // The existing list (mode 0) and the folder of a new one (mode 1).
    int FHotRawListID = 0;
    int FFolderID = 0;
};

class TfmPriceListRawPicker : public TfmAppDlg {
    Q_OBJECT
public:
    TfmPriceListRawPicker(TPriceListDct* lists, int priceListID, const TMixedFeedRcpData& rcp,
                          QWidget* parent = nullptr);

    // The ticked raws' ids in list order; false when cancelled or when
    // the price list offers nothing (that is said).
    static bool SelectRaws(TPriceListDct* lists, int priceListID, const TMixedFeedRcpData& rcp, std::vector<int>& chosen);

    QLineEdit* edtSearch = nullptr;
    QListWidget* lbxRaws = nullptr;

    std::vector<int> Chosen() const;

protected:
    void bbOKClick() override;
};
