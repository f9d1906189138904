#pragma once
// What a list window remembers per user: its placement (left, top, width,
// height, maximised) under the settings key of its class, the columns of
// its grids, and the last row it stood on (a configuration variable of its
// class). A reset forgets the placement and the columns.
//
//   const QString key = Layout().PlacementKey();   // "...\\TfmRawDict\\Placement"

#include <QString>

class TDataSet;
class TfmAbstDctBrowser;

class TBrowserLayout {
public:
    explicit TBrowserLayout(TfmAbstDctBrowser& browser) : FBrowser(browser) {}
    TBrowserLayout(const TBrowserLayout&) = delete;
    TBrowserLayout& operator=(const TBrowserLayout&) = delete;

    // ---- Placement and columns
    // The per-user settings key of the window's placement ("Left", "Top",
    // "Width", "Height", "WindowState"); empty without a settings store.
    QString PlacementKey() const;
    void Restore();
    void Save();
    // "Сброс настройки интерфейса"
    void Reset();
    // A window opened too narrow for its list's columns (the panels beside
    // the list take their room) widens by what the list lacks, within the
    // screen.
    void GiveMainGridItsWidth();

    // ---- The last row
    int LastRowPos() const;
    void SetLastRowPos(int key);
    // The dataset whose row is remembered: the main grid's, else the window's own.
    TDataSet* RowPosDataSet() const;
    // A picker opens on the row it was given; a list on its last row.
    void LocateInitialRow();

private:
    TfmAbstDctBrowser& FBrowser;
    mutable TDataSet* FRowPosDS = nullptr;
};
