#pragma once
// Small modal windows that editors, archives and dictionaries open through
// one class function each: the parameters of a production report, a date
// period, one of several texts, a set of animal kinds, a set of objects
// from a list (categories, nutrients, nutrient groups) and one line of text.
// Each entry makes its window, shows it modally and frees it; only OK
// changes what the caller handed in.
//
// The two check lists work on entries (key, name, parent, position): the
// dictionaries above this framework turn their objects into entries.

#include "core/Types.h"
#include "core/VersionInfo.h"
#include "core/forms/AppDlg.h"
#include "platform/base/DateTime.h"

#include <QStringList>
#include <functional>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QSpinBox;
class QAction;
class QToolButton;
class TListSearchBar;

// A period's last moment: the whole day plus 0.999988 (23:59:58.96).
constexpr double kPeriodEndOfDay = 0.999988;

// What the report dialog is given and gives back.
struct TSelRepParams {
    TDateTime start = 0;
    TDateTime finish = 0;
    int wgroup = 1;
    int RepType = 0;
    int SelMode = 0; // in: the caller's selected recipes; out: 1 = by the selected recipes
    bool Plan = false;
    QString comment;
    QStringList reports;
    TDynArrOfInt Rcps;
    int DocType = 0;
};
// The caller's print routine.
using TSelRepCallback = std::function<void(const TSelRepParams& p)>;

class TfmSelReport : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmSelReport(QWidget* parent = nullptr);
    // Shows the dialog; each Print calls back with the parameters, the
    // window stays until Cancel.
    static void SelectReport(const TSelRepParams& p, const TSelRepCallback& cb);

    QDateEdit* dteStart;
    QDateEdit* dteFinish;
    QCheckBox* cbSelMode;
    QSpinBox* edWgroup;
    QLineEdit* edComment;
    QCheckBox* cbPlan;
    TSelRepParams p;
    TSelRepCallback cb;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    void cbSelModeClick();
};

class TfmSelPeriod : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmSelPeriod(QWidget* parent = nullptr);
    // True on OK: Start the first day, Finish the last day's last moment.
    static bool SelectPeriod(TDatePeriod& period);

    QDateEdit* dtpStartPeriod;
    QDateEdit* dtpFinishPeriod;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;
};

class TfmChooseVariantDlg : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmChooseVariantDlg(QWidget* parent = nullptr);
    // The position (from 1) of the chosen text, -1 when none was chosen.
    static int ChooseVariant(const QStringList& variants, const QString& caption, int defaultVariant);

    std::vector<QRadioButton*> FVariants;
};

// One entry of a check list: its key, its name and, in a tree, its parent.
struct TCheckListEntry {
    int ID = 0;
    QString Name;
    int ParentID = 0;
    int SequenceID = 0;
};

class TfmSelBeast : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmSelBeast(QWidget* parent = nullptr);
    // The animal kinds (any order) ticked by `ids` (with `useWithParented`
    // also below a ticked kind); on OK `ids` holds the ticked kinds in list
    // order. Returns the modal result.
    static int SelectBeast(const std::vector<TCheckListEntry>& kinds, std::vector<int>& ids, bool useWithParented);

    QListWidget* clbBeast;
    QAction* acSelectAll;
    QAction* acClearAll;

private:
    void Fill(const std::vector<TCheckListEntry>& kinds, const std::vector<int>& ids, bool useWithParented);
    void ItemChanged(QListWidgetItem* item);
    std::vector<int> Ticked() const;
    std::vector<TCheckListEntry> FKinds;
    bool FPropagating = false;
};

enum TSelObjType { sotRawCategories, sotFermentCategories, sotQlt, sotQltGroup };

class TfmSelObjects : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmSelObjects(QWidget* parent = nullptr);
    // The entries (categories in dictionary order; nutrients and nutrient
    // groups are put in order of SequenceID, then ID) ticked by `ids`; on OK
    // `ids` holds the ticked entries in list order. Returns the modal result.
    static int SelectObjects(TSelObjType type, const std::vector<TCheckListEntry>& entries, std::vector<int>& ids);

    // Moves to the next (or previous) item that holds the search text.
    void SearchObjectName(bool down);

    QListWidget* clbObjects;
    QLineEdit* edtSearch;
    QToolButton* btnSearchDown;
    QToolButton* btnSearchUp;
    QAction* acSearchDown;
    QAction* acSearchUp;
    QAction* acSelectAll;
    QAction* acClearAll;
    TSelObjType FSelObjType = sotQlt;

private:
    TListSearchBar* FSearch;
};

class TfmDlgPrompt : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmDlgPrompt(QWidget* parent = nullptr);
    // True on OK, with the edit's text in `value`.
    static bool GetPrompt(const QString& hint, QString& value, const QString& caption, bool showCancelButton);

    QLabel* lblPrompt;
    QLineEdit* edPrompt;
    QString FCaption;
    QString FHint;

protected:
    void PrepareToShow() override;
};
