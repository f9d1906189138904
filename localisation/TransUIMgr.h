#pragma once
// Puts forms, frames and data modules into a language when they are
// created, and answers message texts by key, from the UI language files
// (languages/<short name>.lng).
//
// A form of the program is a QObject class named as the original's
// (TfmXxx, with Q_OBJECT so that its class chain is visible) whose
// components carry the original's names as objectName. Entries are kept
// per class, so a form also finds the entries of the form classes it
// derives from.

#include "localisation/XMLFR3MetaInfo.h"
#include "localisation/XMLMetaInfo.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <map>
#include <memory>

class QObject;
class TLangDct;
class TfrxReport;

// The class chain of an object, own class first, ending before "TForm",
// "TFrame", "TDataModule" or the first class of Qt itself.
QStringList GetTransClassList(const QObject* obj);

// Looks up stored values of one document (the original's TTransPropList).
class TTransPropList {
public:
    explicit TTransPropList(IXMLMetaInfo xmlTrans) : FXMLTrans(std::move(xmlTrans)) {}
    // The Val of the entry for a form class (A-Z compared without case), a
    // component (the form itself when its name is the Form's Name: then the
    // property name is compared exactly) and a property path; `def` when none.
    QString GetTranslation(const QString& formClassName, const QString& compName, const QString& propName,
                           const QString& def) const;

private:
    IXMLMetaInfo FXMLTrans;
};

// The texts of a form as it was built (before any translation), as lines
// "form class, form name, component or "" for the form itself, property,
// text" separated by tabs, with tabs, line breaks and backslashes escaped.
// What the base language file's Forms section is made from
// (scripts/collect-form-texts).
QStringList FormTextLines(QObject* form);

// Walks one form and applies the stored values (the original's TTransFormMgr).
class TTransFormMgr {
public:
    TTransFormMgr();
    void Translate(const TTransPropList& propList, QObject* form);

private:
    bool FindTranslation(const QStringList& classList, const QString& compName, const QString& propPath,
                         QString& value, bool searchAncestors) const;
    void TranslateComponent(const QStringList& classList, QObject* component);
    void TranslateProperties(const QStringList& classList, QObject* component, bool isRoot);
    void TranslateGrid(const QStringList& classList, QObject* component, const QString& name);

    QStringList FSimplePropName;
    const TTransPropList* FTransPropList = nullptr;
};

class TTransUIMgr {
public:
    TTransUIMgr(TLangDct* langDct, const QString& pathLngFiles, const QString& pathFR3LngFiles);
    virtual ~TTransUIMgr();

    // Into the interface language / into a given language. A missing file
    // raises; a broken file ends the program (exit code 7).
    void Translate(QObject* form);
    void Translate(int langID, QObject* form);

    // The text of a message key in the interface language / a language:
    // "" when the file has no such String or an empty Val; line breaks
    // come back as CR LF.
    QString LoadLCStr(const QString& strID);
    QString LoadLCStr(int langID, const QString& strID);
    QString LoadLCStrAndFormat(const QString& strID, const QVariantList& args);
    QString LoadLCStrAndFormat(int langID, const QString& strID, const QVariantList& args);

    // The language's short name, "" for an id the dictionary lacks.
    QString LangCodeByLangID(int langID) const;
    // "<folder>/<short name>.lng" and "<folder>/FR3_<short name>.lng";
    // an unknown id raises "Unknown interface (report) language ID=%d.".
    QString GetUILngFileName(int langID) const;
    QString GetReportLngFileName(int langID) const;

    TLangDct* LangDct() const { return FLangDct; }
    const QString& PathLngFiles() const { return FPathLngFiles; }
    const QString& PathFR3LngFiles() const { return FPathFR3LngFiles; }

    // The UI document of a language, loaded once per run.
    IXMLMetaInfo GetUITrans(int langID);

    // Puts the texts of a loaded template's text views into the report
    // language / a language, from the report language file. The entries of
    // the template are found by its file name (without folder, exact case);
    // a template or text view without an entry keeps its texts.
    void TranslateFR3(TfrxReport& report);
    void TranslateFR3(int langID, TfrxReport& report);

private:
    void ApplyUITrans(const IXMLMetaInfo& doc, QObject* form);
    // The report document of a language, loaded once and kept; a missing or
    // broken file raises (and is tried again next time).
    IXMLFR3MetaInfo GetFR3Trans(int langID);
    static void ApplyFR3Trans(const IXMLFR3MetaInfo& doc, TfrxReport& report);
    void BuildStringsCache(int langID, const IXMLMetaInfo& doc);

    std::map<int, IXMLMetaInfo> FXMLTransList;
    std::map<int, IXMLFR3MetaInfo> FXMLFR3TransList;
    TLangDct* FLangDct;
    QString FPathLngFiles;
    QString FPathFR3LngFiles;
    int FCachedLangID = 0;
    std::unique_ptr<QHash<QString, QString>> FStringsCache;
};
