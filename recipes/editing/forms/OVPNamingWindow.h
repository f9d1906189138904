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
//   TOVPNamingSelection s = SelectOVPNamings(names, parent);
//   if (!s.Canceled) for (int id : s.IDs) ...

#include <QDialog>
#include <vector>

class QAction;
struct TBrowserHost;
class QDialogButtonBox;
class QLineEdit;
class QMenu;
class QTableWidget;
class QToolBar;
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

    QToolBar* tbrMain;
    QAction* acAdd;
    QAction* acDelete;
    QLineEdit* edFindText;
    QTableWidget* dgrDDB;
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
    void BuildData(int currentID);
    void NameChanged(int row);
    void UpdateActions();
    // The next row the filter shows above (-1) or below (1) the current one.
    void MoveCurrent(int step);
    int NameColumn() const { return FMode == onmSelect ? 1 : 0; }

    TOVPNamingDict& FDct;
    TOVPNamingMode FMode;
    bool FReadOnly;
    bool FBuilding = false;
    bool FInserting = false;
};

// Browse mode (or read-only, also when the user's rights say so); true when
// closed with OK and saved. A user without rights gets the refusal and no window.
// The user's rights are those the host gives.
bool ShowOVPNamings(const TBrowserHost& host, TOVPNamingDict& dict, bool readOnly, QWidget* parent = nullptr);
TOVPNamingSelection SelectOVPNamings(const TBrowserHost& host, TOVPNamingDict& dict, QWidget* parent = nullptr);
