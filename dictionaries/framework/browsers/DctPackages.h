#pragma once
// What the exchange subsystem gives the dictionary windows: the writer of a
// package of dictionary objects and the reader that imports one. The
// program puts them into the context it hands the windows
// (TAppContext::Service<T>); a window whose context has none hides its
// package commands, so that no visible command does nothing.

#include <QString>
#include <functional>
#include <vector>

class QWidget;
class TAppContext;
class TAbstAttributesList;
class TfmWinWait;

// An archive's documents for a package: the root kind (1 recipes, 10 feed
// programmes), the documents chosen in the order chosen, the number of the
// one document (its name in the proposed file), the kind's names, the error
// shown when nothing is chosen and the save dialog's title.
struct TDocumentsPackage {
    int RootType = 0;
    std::vector<int> IDs;
    int DocNum = 0;
    QString KindSingular;
    QString KindPlural;
    QString NothingChosen;
    QString DialogTitle;
};

// The save dialog of a package: the owner, the title and the proposed
// path; the chosen path or empty. Empty: the program's file dialog (a test
// answers in its place).
using TPackageSaveDialog = std::function<QString(QWidget* owner, const QString& title, const QString& proposedPath)>;

struct TDctPackageExchange {
    // Writes the objects `ids` of the dictionary `dictionary` (the window's
    // class name) into the package `fileName`; advances `wait` by one per
    // object. False when the file was not written (the user refused to
    // overwrite it); a failure throws.
    std::function<bool(const QString& dictionary, const std::vector<int>& ids, const QString& fileName, TfmWinWait* wait)>
        Write;
    // Whether `Write` has a writer for the dictionary's objects; unset: for
    // every dictionary.
    std::function<bool(const QString& dictionary)> Writes;
    // Runs the import of packages of `importType` into the group `groupID`
    // with `owner` as the owner of its windows; true when data came in.
    std::function<bool(QWidget* owner, int importType, int groupID)> Import;
    // Whether the program reads packages of the kind a window imports
    // (unset: every kind); a window whose kind has no reader yet hides its command.
    std::function<bool(int importType)> ImportsKind;

    // Writes an archive's documents into a package the user chooses, with
    // the export options the user's rights allow; true when one was written.
    std::function<bool(QWidget* owner, const TDocumentsPackage& documents)> WriteDocuments;
    // Whether `WriteDocuments` has a writer for the root kind; unset: for every kind.
    std::function<bool(int rootType)> WritesDocuments;

    // The save dialog the writers ask for the file.
    TPackageSaveDialog SaveDialog;

    bool CanWrite() const { return bool(Write); }
    bool CanWriteDocuments(int rootType) const { return WriteDocuments && (!WritesDocuments || WritesDocuments(rootType)); }
    bool CanWrite(const QString& dictionary) const { return Write && (!Writes || Writes(dictionary)); }
    bool CanImport() const { return bool(Import); }
    bool CanImport(int importType) const { return bool(Import) && (!ImportsKind || ImportsKind(importType)); }
};

// The writer and reader of the context a window works in (none without them).
const TDctPackageExchange& DctPackageExchangeOf(const TAppContext& context);

// "…все внесенные изменения будут сохранены. Продолжить?": whether the user
// lets the window save its changes before a package is written or read.
bool ConfirmSaveBeforePackage();

// The package file an export writes: the save dialog (title `title`) opens
// on `proposedName` in the folder of the last package ("XMLPackageExportPath"
// of `settings`), and the file chosen is stored there. Empty when the user
// cancelled. `dialog` asks (empty: the program's file dialog).
QString AskExportPackageFile(QWidget* owner, TAbstAttributesList* settings, const QString& title, const QString& proposedName,
                             const TPackageSaveDialog& dialog);
// "<base>_<extra>_<yyyy-mm-dd_hh-mm-ss>.pbq", the parts left out when empty
// and the characters a file name cannot hold replaced by "_".
QString ExportPackageFileName(const QString& base, const QString& extra);

// The export of dictionary objects from a window: proposes the file name
// (the dictionary's name and, for one object, the object's; for several the
// count in parentheses), asks for the file, writes the package under the
// wait window with the exchange's writer. False when nothing was written.
bool SaveDctObjectsToPackage(const TDctPackageExchange& exchange, QWidget* browser, TAbstAttributesList* settings,
                             const QString& dictionary,
                             const QString& dictionaryName, const std::vector<int>& ids, const QString& objectName);
