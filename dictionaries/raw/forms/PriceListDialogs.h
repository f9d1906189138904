#pragma once
// The two small windows of the price-list tree:
// - TfmPriceTreeDlg picks a folder, a list or either from the tree of the
//   application's price lists;
// - TfmCreatePriceDlg asks for the data of a new folder or list, of a copy
//   of a list, or for the edited properties of one. It talks through its
//   parameter bag: DlgType (1 add, the default; 2 copy; 3 edit), ClientID,
//   Date, HotRawListID (the copy's folder), GroupName in; the same and
//   GroupType (0 folder, 1 list) out.
//
//   TAbstDctBrowserParams r = TfmPriceTreeDlg::ShowGroups(context, homeID, psmFolder, aclPriceList);
//   TParamStore p; p.SetVar("DlgType", 2); p.SetVar("HotRawListID", folderID);
//   if (ShowDialog<TfmCreatePriceDlg>(context, &p, "Копирование прайс-листа") == mrOk) ...

#include "dictionaries/framework/browsers/ContextDlg.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "platform/base/DateTime.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

enum TPriceSelectMode { psmFolder, psmPrice, psmBoth };
enum TGroupType { gtFolder = 0, gtPrice = 1 };

class TfmPriceTreeDlg : public TfmSimpleGroupObjectBrowser {
    Q_OBJECT
public:
    explicit TfmPriceTreeDlg(const TAppContext& context, QWidget* parent = nullptr);

    static TAbstDctBrowserParams ShowGroups(const TAppContext& context, int selGroupID, TPriceSelectMode selMode,
                                            TACLType aclType);
    // Sets the tree up as ShowGroups does, without showing it (tests drive it).
    void Setup(int selGroupID, TPriceSelectMode selMode, TACLType aclType);

    TPriceSelectMode SelectMode() const { return FSelectMode; }

protected:
    void bbOKClick() override;

private:
    TPriceSelectMode FSelectMode = psmBoth;
};

class TfmCreatePriceDlg : public TfmContextDlg {
    Q_OBJECT
public:
    explicit TfmCreatePriceDlg(const TAppContext& context, QWidget* parent = nullptr);

    int ClientID() const { return FClientID; }
    // Shows the client's name (empty for a client that is not there).
    void SetClientID(int value);
    QString ClientName() const;
    QString GroupName() const;
    // 0 folder, 1 list, -1 nothing chosen yet.
    int GroupType() const;
    TDateTime PriceListDate() const;
    void SetPriceListDate(TDateTime value);
    int HotRawListID() const { return FHotRawListID; }

    void InfoChange(QObject* sender = nullptr) override;
    // The buttons of the client and folder fields.
    void SelectClient();
    void SelectFolder();

    QGroupBox* gbGeneral;
    QGroupBox* rgGroupType;
    QRadioButton* rbFolder;
    QRadioButton* rbPrice;
    QLabel* lblFolder;
    QLineEdit* edtFolder;
    QToolButton* btnFolder;
    QLineEdit* edtClient;
    QToolButton* btnClient;
    QLineEdit* edtName;
    QDateEdit* dtpDate;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    void SetFolder(int folderID);
    int FClientID = -1;
    int FHotRawListID = 0;
};
