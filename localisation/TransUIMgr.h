#pragma once
// Translates forms, frames and data modules into the interface language
// and answers look-ups of message texts from the UI language files.

#include <QString>

class QObject;
class TLangDct;

class TTransUIMgr {
public:
    TTransUIMgr(TLangDct* langDct, const QString& uiLngDir, const QString& reportLngDir);
    virtual ~TTransUIMgr() = default;

    // "<dir>/<short name>.lng" of a language.
    QString GetUILngFileName(int langID) const;
    // The translation of a message key in a language; empty when none.
    QString LoadLCStr(int langID, const QString& key);
    void Translate(QObject* form);

    TLangDct* LangDct() const { return FLangDct; }
    const QString& UILngDir() const { return FUILngDir; }
    const QString& ReportLngDir() const { return FReportLngDir; }

protected:
    TLangDct* FLangDct;
    QString FUILngDir;
    QString FReportLngDir;
};
