#pragma once
// What a list window and its caller share: the mode the window is opened
// in, its behaviour flags and the result a modal window gives back.

#include "core/VersionInfo.h"

#include <QString>
#include <memory>

// The mode of a list window (stored as an integer: never reorder).
enum TAbstDctBrowseMode {
    bm4Browse = 0,   // an ordinary list: editing as far as the rights go
    bm4Select,       // a modal picker of one row
    bm4MultiSelect,  // a modal picker of several rows
    bm4ReadOnly      // a list shown without any editing
};

// Behaviour flags of a dataset list window.
enum TDictionaryFlags : unsigned {
    dfSmartDelete = 1u << 0,    // delete without a question; a refusal names the row
    dfSmartReturnKey = 1u << 1, // Enter and double-click neither choose nor edit
    dfSmartInsert = 1u << 2,    // no entry editor: new rows are typed in the grid
};
using TDictionaryFlag = unsigned;

// The result of a modal list window.
struct TAbstDctBrowserParams {
    int SelKey = 0;          // key of the chosen row, 0 when none
    QString SelName;         // text of the chosen row's naming field
    void* SuppData = nullptr; // extra data a window may return
    bool Canceled = false;   // closed without OK
    bool CancelByDuplicate = false; // the chosen key was already present (XSelect)
    std::shared_ptr<IGCIDList> SelectedRecords; // keys chosen in multi-selection
};
