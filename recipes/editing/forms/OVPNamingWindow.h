#pragma once
// TfmOVPNamingDict: the names of the cost items ("Стоимостные показатели"),
// edited in place in a grid with a filter above it; in selection mode a
// check column lets the user tick the names to take. OK saves the
// dictionary (a failed save is shown and the window stays open); any other
// close reads the stored names again, dropping what was changed.
//
// The names delivered with the database (positive keys) are renamed and
// deleted only in database developer mode. A user with read-only rights
// (or the read-only mode) sees the names and may tick them, but adds,
// renames and deletes nothing. The filter box moves the grid's row with
// the arrow keys; Enter there ticks the row in selection mode and presses
// OK otherwise. The grid's pop-up menu holds add and delete.
//
// The grid is the program's data grid over a table of the names (sorted
// by name when the window opens, a new name appended at the end); the
// filter hides the table's rows, a name typed into its cell goes into the
// dictionary when it passes the checks.
//
//   TOVPNamingSelection s = SelectOVPNamings(names, parent);
//   if (!s.Canceled) for (int id : s.IDs) ...

#include <QDialog>
#include <memory>
#include <vector>

class QAction;
struct TBrowserHost;
class QDialogButtonBox;
class QLineEdit;
class QMenu;
class QToolBar;
class TDBGridEh;
class TDataSource;
class TMemTableEh;
class TOVPNamingDict;

enum TOVPNamingMode { onmBrowse, onmSelect, onmReadOnly };

struct TOVPNamingSelection {
    bool Canceled = true;
    std::vector<int> IDs;
};

class TfmOVPNamingDict : public QDialog {
    Q_OBJECT
public:
    // `mayEdit` false: the user's rights allow looking (and ticking) only.
    TfmOVPNamingDict(TOVPNamingDict& dict, TOVPNamingMode mode, QWidget* parent = nullptr, bool mayEdit = true);
    ~TfmOVPNamingDict() override;

    QToolBar* tbrMain;
    QAction* acAdd;
    QAction* acDelete;
    QLineEdit* edFindText;
    // One record per entry: IS_SELECT (selection mode only), ID, NAME.
    std::unique_ptr<TMemTableEh> mdsMain;
    TDataSource* dsMain;
    TDBGridEh* dgrDDB;
    QMenu* pmDDB;
    QDialogButtonBox* pnlButtons;

    // A new entry named `name`, with "+" added until no entry has the name;
    // its key. The new row becomes current.
    int AddNewObj(const QString& name);
    // Asks, then deletes the current entry (not a delivered one outside
    // database developer mode).
    void DeleteCurrent();
    void DoFiltering(const QString& text);
    // The ticked keys of the rows the filter shows, in the grid's order.
    std::vector<int> SelectedIDs() const;
    int CurrObjID() const;
    // Whether the name of an entry may be changed: a user's entry, or any in
    // database developer mode.
    bool CanEditDctObject(int id) const;
    bool ReadOnly() const { return FReadOnly; }

protected:
    void accept() override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
public:
    // The grid's column of the names.
    int NameColumn() const { return FMode == onmSelect ? 1 : 0; }

private:
    void CreateGrid();
    void BuildData(int currentID);
    // The checks of a name typed into the current record (refused: the
    // message, then a silent abort).
    void CheckName(const QString& name) const;
    void UpdateActions();
    int IDAt(int displayRow) const;

    TOVPNamingDict& FDct;
    TOVPNamingMode FMode;
    bool FReadOnly;
    bool FBuilding = false;
    bool FInserting = false;
    QString FFilterText;
};

// Browse mode (or read-only, also when the user's rights say so); true when
// closed with OK and saved. A user without rights gets the refusal and no window.
// The user's rights are those the host gives.
bool ShowOVPNamings(const TBrowserHost& host, TOVPNamingDict& dict, bool readOnly, QWidget* parent = nullptr);
TOVPNamingSelection SelectOVPNamings(const TBrowserHost& host, TOVPNamingDict& dict, QWidget* parent = nullptr);
