#pragma once
// The language files of the interface (languages/<short name>.lng) and of
// the reports (FR3_<short name>.lng): it answers message texts by key and
// gives the documents from which windows, frames and report templates are
// put into a language (localisation/ui/FormTranslation.h).

#include "localisation/XMLFR3MetaInfo.h"
#include "localisation/XMLMetaInfo.h"
#include "platform/base/LineLog.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <map>
#include <memory>

class TLangDct;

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

class TTransUIMgr {
public:
    // `log`: where it writes what it skips in a language file (null: nowhere).
    TTransUIMgr(TLangDct* langDct, const QString& pathLngFiles, const QString& pathFR3LngFiles, ILineLog* log = nullptr);
    virtual ~TTransUIMgr();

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

    // The UI document of a language, loaded once per run. A missing file
    // raises; a broken file ends the program (exit code 7).
    IXMLMetaInfo GetUITrans(int langID);
    // The report document of a language, loaded once and kept; a missing or
    // broken file raises (and is tried again next time).
    IXMLFR3MetaInfo GetFR3Trans(int langID);

private:
    void BuildStringsCache(int langID, const IXMLMetaInfo& doc);

    std::map<int, IXMLMetaInfo> FXMLTransList;
    std::map<int, IXMLFR3MetaInfo> FXMLFR3TransList;
    TLangDct* FLangDct;
    ILineLog* FLog;
    QString FPathLngFiles;
    QString FPathFR3LngFiles;
    int FCachedLangID = 0;
    std::unique_ptr<QHash<QString, QString>> FStringsCache;
};
