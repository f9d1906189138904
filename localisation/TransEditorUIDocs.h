#pragma once
// The documents of the language file editor and what it does with them.
//
// The base language's interface and report files are the reference: the
// working target documents start as copies of them into which the saved
// target's translations are copied, entry by entry (form properties by form
// class, component and property name, grid column texts following their
// column's field; strings by StrID; report texts by file and memo name).
// Entries only the old target had are dropped; entries new in the base
// appear with the base text. Saving writes the working documents as the
// target's files, each after a numbered copy in "recovery".
//
// Every entry has a state: in order, not translated, base text changed
// (the hashes differ) or edited (differs from the saved target).

#include "localisation/XMLTransMgr.h"

#include <QString>
#include <cstdint>

class TLangDct;

// The state of an entry (STATE_ERROR).
using TStateError = std::uint8_t;
inline constexpr TStateError kStateOk = 0;
inline constexpr TStateError kStateNotTranslated = 1;
inline constexpr TStateError kStateHashChanged = 2;
inline constexpr TStateError kStateEdited = 3;

// "Interface localization file is not found.\r\n%s": a language change
// whose files cannot be loaded.
PABULON_EXCEPTION_CLASS(ELngFileNotFound, Exception)

class TTransEditorUIDocs {
public:
    // Nothing is loaded until Init.
    TTransEditorUIDocs(TLangDct* langDct, QString pathLngFiles, int langIDFrom, int langIDTo);

    // Loads the base, working and saved-target documents of the current
    // pair and copies the saved translations into the working ones. A file
    // that is missing or not well-formed raises the loader's error.
    void Init();

    // "<folder>/<prefix><code>.lng"; with recovery the first free
    // "<folder>/recovery/<prefix><code>~<n>.lng" (the folder is created).
    // Prefix "" for the interface file, "FR3_" for the report file.
    QString GetLngFileName(int langID, bool recovery, const QString& prefix) const;

    // Copies the translations (texts and hashes) of a saved target into a
    // working document built from the base file.
    static void CopyUITranslations(const IXMLMetaInfo& source, const IXMLMetaInfo& dest);
    static void CopyFR3Translations(const IXMLFR3MetaInfo& source, const IXMLFR3MetaInfo& dest);

    // The state of one entry from its base and working text and hash.
    // Untranslated means: the working text is the base text and it holds a
    // lower-case letter of U+00E0..U+00FF (accented Latin) or U+0430..U+045F
    // (Cyrillic) after lower-casing, so that a Russian or an accented text
    // copied unchanged into another language shows as not translated.
    static TStateError CalcStateError(const QString& baseText, const QString& workText, const QString& baseHash,
                                      const QString& workHash);
    // The state of a selection (empty names: every entry at that level).
    TStateError GetStateError(int kind, const QString& objName, const QString& compName, const QString& propName) const;

    // Copies the base entry's hash into the working entry (a changed base
    // text acknowledged). For a form property the entry is the form's
    // component's property; for a string its StrID; for a report text the
    // report's memo. Nothing when either entry is missing.
    void ResetPropHash(int kind, const QString& objName, const QString& compName, const QString& propName);
    // The same for every property of a component (the form's own with
    // "Object properties"); for a string or a report text its one entry.
    void ResetCompHash(int kind, const QString& objName, const QString& compName);

    // Writes the working documents: a recovery copy and the target's file
    // for the interface, then for the reports; then reloads the saved
    // target from the files written. A file that cannot be written raises
    // and leaves the later steps undone; the target's files are replaced
    // whole or not at all.
    void SaveTranslation();

    int LangIDFrom() const { return FLangIDFrom; }
    int LangIDTo() const { return FLangIDTo; }
    // Switch the base / target language (cached documents when the language
    // was chosen before). Files that cannot be loaded raise ELngFileNotFound
    // and change nothing.
    void SetLangIDFrom(int langID);
    void SetLangIDTo(int langID);

    TXMLTransMgr& Mgr() { return FMgr; }
    const TXMLTransMgr& Mgr() const { return FMgr; }
    const QString& PathLngFiles() const { return FPathLngFiles; }

private:
    QString Code(int langID) const;
    TStateError PropListState(const IXMLPropertyList& list, const QString& formName, const QString& compName,
                              const QString& propName) const;
    TStateError MemoState(const QString& fileName, const IXMLFrxMemoViewType& memo) const;

    TLangDct* FLangDct;
    QString FPathLngFiles;
    int FLangIDFrom;
    int FLangIDTo;
    TXMLTransMgr FMgr;
};
