#pragma once
// Two small modal dialogs of the raw-material windows.
//
// TfmRawBaseQltList: "Базовые показатели", the nutrients and the additives
// (raw materials used as nested ingredients) that the printed nutrient
// tables show, ticked in a check list and kept in a table of their own
// (RAW_BASE_QLT; a descendant names another table). OK rewrites the table
// in one transaction; Cancel leaves it.
//
//   ShowDialog<TfmRawBaseQltList>(context, nullptr, LC("Базовые показатели питательности"));
//
// TfmConvertRawQltListToRawQltDlg: "Укажите параметры", the animal kinds and
// the dose for turning an enzyme's nutrient values into dose-response
// matrices. OK needs at least one animal kind; it then gives the kinds to
// the raw and returns the dose in "Dosage".
//
//   TParamStore p; p.SetObjectVar("Object", raw); p.SetVar("Dosage", 100.0);
//   if (TfmConvertRawQltListToRawQltDlg::Execute(context, &p) == mrOk) raw->ConvertRawQltListToTensor(...);

#include "dictionaries/framework/browsers/ContextDlg.h"

#include <memory>
#include <vector>

class QAction;
class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QToolButton;
class TBeastList;
class TRaw;

// What each item of the base list stands for (kept in its item's data).
struct TRawQltID {
    int ID = 0;
    bool IsQlt = true;
    void Assign(int id, bool isQlt)
    {
        ID = id;
        IsQlt = isQlt;
    }
};

class TfmRawBaseQltList : public TfmContextDlg {
    Q_OBJECT
public:
    explicit TfmRawBaseQltList(const TAppContext& context, QWidget* parent = nullptr);
    ~TfmRawBaseQltList() override;

    // The table the list is kept in.
    virtual QString GetBaseQltTableName() const { return QStringLiteral("RAW_BASE_QLT"); }

    // The analytic group: every nutrient ticked exactly when the group holds it.
    void PickAltQltGroup();
    void ClearAltQltGroup();
    // Looks for the search text from the item after (before) the current one.
    int FindItem(const QString& text, bool up);
    void SelectAll(bool checked);
    // The toggle "Показать выбранные".
    void ShowCheckedOnly(bool on);
    static TRawQltID ItemID(const QListWidgetItem* item);

    QLineEdit* edtAltQltGroup;
    QToolButton* btnAltQltGroup;
    QToolButton* btnClearAltQltGroup;
    QListWidget* lstQlt;
    QLineEdit* edtSearch;
    QToolButton* btnSearchDown;
    QToolButton* btnSearchUp;
    QPushButton* btnQltCheck;
    QAction* acSelectAll;
    QAction* acClearAll;
    QAction* acSearchDown;
    QAction* acSearchUp;
    int FAltQltGroupID = 0;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    struct TItem {
        QString Text;
        TRawQltID ID;
        bool Checked = false;
    };
    void FillList();
    void AddItem(const TItem& item);
    void SaveBaseQltList();

    // The whole list while only the ticked items are shown.
    std::vector<TItem> FQltLst;
    bool FFilled = false;
};

class TfmConvertRawQltListToRawQltDlg : public TfmContextDlg {
    Q_OBJECT
public:
    explicit TfmConvertRawQltListToRawQltDlg(const TAppContext& context, QWidget* parent = nullptr);
    ~TfmConvertRawQltListToRawQltDlg() override;

    // Reads "Object" (the raw), "Beast" and "Dosage"; writes "Dosage" on OK.
    int ShowDlg(PParamStore params, const QString& caption = {}) override;
    static int Execute(const TAppContext& context, PParamStore params, const QString& caption = {});

    void PickBeasts();
    const TBeastList& Beasts() const { return *FBeastList; }

    QLineEdit* edtBeast;
    QToolButton* btnBeast;
    QDoubleSpinBox* edtDosage;

protected:
    void bbOKClick() override;

private:
    void ShowBeasts();

    TRaw* FRaw = nullptr;
    std::unique_ptr<TBeastList> FBeastList;
};
