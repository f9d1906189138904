#pragma once
// What the exchange subsystem gives the dictionary windows: the writer of a
// package of dictionary objects and the reader that imports one. Until the
// exchange subsystem installs them the windows hide their package commands,
// so that no visible command does nothing.

#include <QString>
#include <functional>
#include <vector>

class QWidget;
class TfmWinWait;

struct TDctPackageExchange {
    // Writes the objects `ids` of the dictionary `dictionary` (the window's
    // class name) into the package `fileName`; advances `wait` by one per
    // object. False when the file was not written (the user refused to
    // overwrite it); a failure throws.
    std::function<bool(const QString& dictionary, const std::vector<int>& ids, const QString& fileName, TfmWinWait* wait)>
        Write;
    // Runs the import of packages of `importType` into the group `groupID`
    // with `owner` as the owner of its windows; true when data came in.
    std::function<bool(QWidget* owner, int importType, int groupID)> Import;
    // Whether the program reads packages of the kind a window imports
    // (unset: every kind); a window whose kind has no reader yet hides its command.
    std::function<bool(int importType)> ImportsKind;

    bool CanWrite() const { return bool(Write); }
    bool CanImport() const { return bool(Import); }
    bool CanImport(int importType) const { return bool(Import) && (!ImportsKind || ImportsKind(importType)); }
};

// The installed writer and reader (none by default).
TDctPackageExchange& DctPackageExchange();
