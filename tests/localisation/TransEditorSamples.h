#pragma once
// A language folder for the language file editor's tests: a base language
// (RU) whose files changed since the target (EN) was last translated.
//
// RU.lng: form fmMain (class TfmMain) with its own caption, a button whose
// hint changed (new hash), a grid of two columns (CODE, NAME) and a frame
// new in this version; form MAINFORM with one untranslatable "OK"; strings
// CANCEL, SAVE (changed) and NEWSTR (new). FR3_RU.lng: report Rep.fr3 with
// the memos mTitle and mNote.
// EN.lng: form fmMain under an older Name, its grid's columns in the
// other order (NAME first), the old hint, MAINFORM as it is, CANCEL left in Russian, SAVE
// translated before the change, OLDSTR that the base no longer has.
// FR3_EN.lng: mTitle translated, mNote missing.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TDataSet;

namespace loc_test {

class TEditorSampleFolder {
public:
    TEditorSampleFolder();
    QString Path() const { return FDir.path(); }
    QString File(const QString& name) const { return FDir.filePath(name); }
    void Write(const QString& name, const QString& text) const;
    // Writes German files (DE) translated from the current base.
    void WriteGerman() const;

private:
    QTemporaryDir FDir;
};

// The display texts of a field in every row of a list; the current row stays.
QStringList ColumnTexts(TDataSet& ds, const char* field);

} // namespace loc_test
