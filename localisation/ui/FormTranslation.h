#pragma once
// Puts windows, frames and data modules into a language when they are
// created, and report templates when they are loaded, from the documents of
// the language files (TTransUIMgr).
//
// A form of the program is a QObject class named as the original's
// (TfmXxx, with Q_OBJECT so that its class chain is visible) whose
// components carry the original's names as objectName. Entries are kept
// per class, so a form also finds the entries of the form classes it
// derives from.

#include "localisation/TransUIMgr.h"

#include <QString>
#include <QStringList>

class QObject;
class TfrxReport;

// The class chain of an object, own class first, ending before "TForm",
// "TFrame", "TDataModule" or the first class of Qt itself.
QStringList GetTransClassList(const QObject* obj);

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

// Into the interface language / into a given language. A missing file
// raises; a broken file ends the program (exit code 7).
void TranslateForm(TTransUIMgr& mgr, QObject* form);
void TranslateForm(TTransUIMgr& mgr, int langID, QObject* form);

// Puts the texts of a loaded template's text views into the report
// language / a language, from the report language file. The entries of
// the template are found by its file name (without folder, exact case);
// a template or text view without an entry keeps its texts.
void TranslateReport(TTransUIMgr& mgr, TfrxReport& report);
void TranslateReport(TTransUIMgr& mgr, int langID, TfrxReport& report);
