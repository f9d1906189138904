#pragma once
// Two small dialogs of the price lists:
// - TfmFilterPriceDlg finds and chooses a price list, or several, by
//   folder (the tree on the left: the lists of the selected folder's whole
//   subtree), client name, list name and creation period (the price lists'
//   own date filter, shared with the tree and the price-list window).
//   Parameters: "SelKey" in (the list to start on); "MultiSelect" in (a
//   std::vector<TRecPriceValue> to fill: its presence shows the tick
//   column); "SelKey", "SelName", "ClientID", "ClientName" out.
// - TfmHotRawBaseQltList chooses the nutrients and additives that the
//   price-list reports with nutrient values print (table HOT_RAW_BASE_QLT);
// - TfmImpFromExcelDlg asks for a workbook and the cells where the
//   identifiers and the values start ("Excel.FileName", "Excel.IDCellName",
//   "Excel.ValueCellName", in and out; the cells upper-cased).
//
//   TParamStore p; p.SetVar("SelKey", current);
//   if (ShowDialog<TfmFilterPriceDlg>(context, &p) == mrOk) open(p.GetVar("SelKey").toInt());

#include "dictionaries/framework/browsers/ContextDlg.h"
#include "dictionaries/raw/forms/BaseQltDlgs.h"
#include "platform/base/DateTime.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDBGridEh;
class TfrmGroups;

struct TRecPriceValue {
    int PriceID = 0;
    int ClientID = 0;
    QString PriceName;
    QString ClientName;
};

class TfmFilterPriceDlg : public TfmContextDlg {
    Q_OBJECT
public:
    explicit TfmFilterPriceDlg(const TAppContext& context, QWidget* parent = nullptr);
    ~TfmFilterPriceDlg() override;

    bool IsMultiSelect() const { return FIsMultiSelect; }
    int ParentID() const { return FParentID; }
    // The lists of the folder's subtree again, on the same list when it is there.
    void Reopen(int locateID = 0);
    // Sets the period of every price-list view and lists again.
    void SetPeriod(TDateTime start, TDateTime finish);
    // The tree's selection changed.
    void GroupChanged();

    QLineEdit* edtClient;
    QLineEdit* edtPrice;
    QLabel* lblPeriod;
    QPushButton* btnSelPeriod;
    TfrmGroups* frmGroups;
    TDBGridEh* dgrPriceList;
    TMemTableEh fdsGroups{QStringLiteral("fdsGroups")};
    TDataSource dsGroups;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    void UpdatePeriodLabel();
    void SelectPeriod();
    bool Accepts(TDataSet* ds) const;

    int FParentID = -1;
    bool FIsMultiSelect = false;
    bool FGroupChanging = false;
};

class TfmImpFromExcelDlg : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmImpFromExcelDlg(QWidget* parent = nullptr);

    QLineEdit* edtFileName;
    QToolButton* btnFileName;
    QLineEdit* edtIDCellName;
    QLineEdit* edtValueCellName;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;
};

class TfmHotRawBaseQltList : public TfmRawBaseQltList {
    Q_OBJECT
public:
    using TfmRawBaseQltList::TfmRawBaseQltList;
    QString GetBaseQltTableName() const override { return QStringLiteral("HOT_RAW_BASE_QLT"); }
};
