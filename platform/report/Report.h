#pragma once
// One report: a template loaded from a file, the data sets it may use,
// its variables and script, the host's events, and the prepared pages that
// the preview shows, the printer prints and the exports write.
//
//   TfrxReport report(&owner);            // owner: the module's data sets
//   report.LoadFromFile(path);            // or the program's LoadReport
//   report.SetVariable("Digits", 3);      // a value
//   report.SetVariable("Title", "'A'");   // a text is an expression
//   report.OnGetValue = [](const QString& name, QVariant& value) { ... };
//   report.PrepareReport();               // clears earlier pages
//   other.PrepareReport(false);           // appends: several templates, one document
//   report.ShowPreparedReport();          // modal preview
//
// Expressions, in [brackets] in texts and in conditions, are those of the
// program's script language with these additions: <ds."FIELD"> is a field
// of the data set ds at its current row, <Name> a variable, Page#,
// TotalPages# and Line# the page number, the page count and the row number
// of the data band, and SUM, AVG, MIN, MAX, COUNT (expression[, band])
// aggregates over a data band's rows. A name that is neither a variable
// nor known to the script is asked of OnGetValue. Functions that the host
// declares with AddFunction reach OnUserFunction; they stay across loads.

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportDataSet.h"
#include "platform/report/ReportObjects.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TScriptEngine;
struct TfrxReportServices;
class TfrxEvaluator;
class QWidget;

// The report variables, in template order. A text value is an expression
// (SetReportStrVariable quotes plain texts); any other value is used as it is.
class TfrxVariables {
public:
    int Count() const { return int(FItems.size()); }
    int IndexOf(const QString& name) const;
    bool Contains(const QString& name) const { return IndexOf(name) >= 0; }
    QVariant Value(const QString& name) const;
    const QString& Name(int index) const { return FItems[size_t(index)].first; }
    const QVariant& Value(int index) const { return FItems[size_t(index)].second; }
    // Adds the variable when missing.
    void Set(const QString& name, const QVariant& value);
    void Clear() { FItems.clear(); }

private:
    std::vector<std::pair<QString, QVariant>> FItems;
};

// What one preparation may make, over the whole document (pages appended
// to earlier ones included): beyond either it ends with EReportError. A
// template's own limits (row counts, nesting) are checked when it is read.
struct TfrxPrepareLimits {
    int MaxPages = 10'000;
    qint64 MaxBands = 2'000'000; // bands printed: rows, headers, footers
};

class TfrxReport {
public:
    explicit TfrxReport(TfrxDataSetOwner* owner = nullptr);
    ~TfrxReport();
    TfrxReport(const TfrxReport&) = delete;
    TfrxReport& operator=(const TfrxReport&) = delete;

    TfrxDataSetOwner* Owner() const { return FOwner; }

    // ---- The template
    // Replaces the template, its variables and script (EReportError with
    // the file and line when it cannot be read). The prepared pages and the
    // host's functions and events stay.
    void LoadFromFile(const QString& fileName);
    void LoadFromString(const QString& xml, const QString& fileName = {});
    // The file last loaded, with its folder.
    const QString& FileName() const { return FFileName; }
    QString ReportName;
    // The report's title as its reader sees it (the preview's caption, the
    // proposed export name): the template's `Title`, or what the program
    // names this print.
    QString ReportTitle;
    // The title to show: ReportTitle, else the template's name.
    QString ShownTitle() const { return ReportTitle.isEmpty() ? ReportName : ReportTitle; }
    // An empty template: no pages, variables or script.
    void ClearTemplate();
    void SetFileName(const QString& fileName) { FFileName = fileName; }
    // For readers and code that build a template: a page, and an object
    // under its parent (its name becomes known to FindObject).
    TfrxPage* AddPage(std::unique_ptr<TfrxPage> page);
    void RegisterObject(TfrxComponent* obj, TfrxComponent* parent);

    const std::vector<std::unique_ptr<TfrxPage>>& Pages() const { return FPages; }
    // Every object in the order the template holds them.
    std::vector<TfrxComponent*> AllObjects() const;
    // The text views in template order (what the language file translates).
    std::vector<TfrxMemoView*> AllMemos() const;
    TfrxComponent* FindObject(const QString& name) const;
    template <class T>
    T* FindObjectAs(const QString& name) const { return dynamic_cast<T*>(FindObject(name)); }
    TfrxBand* FindBand(const QString& name) const { return FindObjectAs<TfrxBand>(name); }

    // ---- Data sets the template may use
    void EnableDataSet(TfrxDBDataset* dataSet);
    void ClearDataSets() { FDataSets.clear(); }
    const std::vector<TfrxDBDataset*>& EnabledDataSets() const { return FDataSets; }
    // By user name, without regard to case; null when not enabled.
    TfrxDBDataset* FindDataSet(const QString& userName) const;

    // ---- Variables and the script
    TfrxVariables& Variables() { return FVariables; }
    void SetVariable(const QString& name, const QVariant& value) { FVariables.Set(name, value); }
    // A plain text, quoted as an expression.
    void SetStrVariable(const QString& name, const QString& value);
    QVariant Variable(const QString& name) const { return FVariables.Value(name); }
    // A global variable of the report's script (kept across loads).
    void SetScriptVariable(const QString& name, const QVariant& value);
    QVariant ScriptVariable(const QString& name) const;
    // The template's script (declarations and routines, no main block).
    const QString& ScriptText() const { return FScriptText; }
    void SetScriptText(const QString& text) { FScriptText = text; }
    // A host function, "function RcpPercent(Col: Integer): Extended";
    // calls reach OnUserFunction with the name in upper case.
    void AddFunction(const QString& declaration, const QString& category = {}, const QString& description = {});
    const QStringList& Functions() const { return FFunctions; }
    std::function<QVariant(const QString& upperName, QVariantList& args)> OnUserFunction;

    // ---- Events of the host
    // A name that is not a variable: the handler sets value (Null when not).
    std::function<void(const QString& name, QVariant& value)> OnGetValue;
    // Before an object (band or view) prints: it may change or hide it.
    std::function<void(TfrxComponent* sender)> OnBeforePrint;
    // After an object printed; a band's PrintedTop and PrintedHeight say where.
    std::function<void(TfrxComponent* sender)> OnAfterPrint;

    // ---- What the engine asks of the program
    // Formatting, pictures, export filters, dialogs, errors, the engine's
    // language (ReportServices.h): the plain fallbacks until the program
    // hands its own (its template loading does).
    const TfrxReportServices& Services() const;
    void SetServices(std::shared_ptr<const TfrxReportServices> services);

    // ---- Preparing and showing
    TfrxPrepareLimits PrepareLimits;
    // Builds the pages of the template; clearLastReport false appends them
    // to the pages prepared before. False when the template has no page.
    bool PrepareReport(bool clearLastReport = true);
    TfrxPreparedPages& PreparedPages() { return *FPrepared; }
    const TfrxPreparedPages& PreparedPages() const { return *FPrepared; }
    // The modal preview of the prepared pages.
    void ShowPreparedReport(QWidget* parent = nullptr);
    // Prepares (clearing or appending) and shows.
    void ShowReport(bool clearLastReport = true, QWidget* parent = nullptr);

    // The engine's access to the script (for the evaluator).
    TScriptEngine& Script();
    // Page and row numbers while preparing.
    TfrxEvaluator& Evaluator();

private:

    TfrxDataSetOwner* FOwner;
    std::shared_ptr<const TfrxReportServices> FServices;
    QString FFileName;
    std::vector<std::unique_ptr<TfrxPage>> FPages;
    QHash<QString, TfrxComponent*> FByName; // upper-case name
    std::vector<TfrxComponent*> FObjects;
    std::vector<TfrxDBDataset*> FDataSets;
    TfrxVariables FVariables;
    QString FScriptText;
    QStringList FFunctions;
    std::unique_ptr<TScriptEngine> FScript;
    std::unique_ptr<TfrxEvaluator> FEvaluator;
    std::unique_ptr<TfrxPreparedPages> FPrepared;
};

// Sets (adding it when missing) the report variable to a plain text.
void SetReportStrVariable(TfrxReport& report, const QString& name, const QString& value);
