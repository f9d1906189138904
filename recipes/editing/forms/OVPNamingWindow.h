#pragma once
// TfmOVPNamingDict: the names of the cost items ("Стоимостные показатели"),
// edited in place in a grid with a filter above it; in selection mode a
// check column lets the user tick the names to take. OK saves the
// dictionary (a failed save is shown and the window stays open); any other
// close reads the stored names again, dropping what was changed.
//
//   TOVPNamingSelection s = SelectOVPNamings(names, parent);
//   if (!s.Canceled) for (int id : s.IDs) ...

#include <QDialog>
#include <vector>

class QAction;
class QDialogButtonBox;
class QLineEdit;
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
    TfmOVPNamingDict(TOVPNamingDict& dict, TOVPNamingMode mode, QWidget* parent = nullptr);

    QToolBar* tbrMain;
    QAction* acAdd;
    QAction* acDelete;
    QLineEdit* edFindText;
    QTableWidget* dgrDDB;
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

protected:
    void accept() override;
    void reject() override;

private:
    void BuildData(int currentID);
    void NameChanged(int row);
    int NameColumn() const { return FMode == onmSelect ? 1 : 0; }

    TOVPNamingDict& FDct;
    TOVPNamingMode FMode;
    bool FBuilding = false;
    bool FInserting = false;
};

// Browse mode (or read-only); true when closed with OK and saved.
bool ShowOVPNamings(TOVPNamingDict& dict, bool readOnly, QWidget* parent = nullptr);
TOVPNamingSelection SelectOVPNamings(TOVPNamingDict& dict, QWidget* parent = nullptr);
