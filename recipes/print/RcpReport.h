#pragma once
// The report a print data module prints through. A module builds one
// document of several templates: it loads them one after another, sets the
// variables each needs after loading it (loading replaces them), prepares
// each into the document (the first clearing what was there) and shows the
// document at the end. The report engine's side (recipes/print/forms)
// implements it over the program's templates; a module knows no widget.
//
//   std::unique_ptr<IRcpReport> report = env.NewReport(DataSets());
//   report->LoadTemplate("Common/RcpHeader");       // "reports/Common/RcpHeader.fr3"
//   report->SetStrVariable("RcpNumber", "№ 12");     // a text
//   report->SetVariable("BatchAmount", 2.5);         // a value as it is
//   report->Prepare(true);
//   report->LoadTemplate("Common/RcpFooter");
//   report->Prepare(false);                          // appended
//   report->Show("12");                              // the export file name proposed

#include "platform/base/Exceptions.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;

// A print that cannot be made of what the recipe holds; the message is the
// one the window shows, and nothing was shown.
PABULON_EXCEPTION_CLASS(ERcpPrintRefused, Exception)

// A table of a print module as the templates name it ("frdsRcpRaw").
struct TRcpReportDataSet {
    QString UserName;
    TDataSet* DataSet = nullptr;
};

class IRcpReport {
public:
    virtual ~IRcpReport() = default;

    // Loads the template of a relative name without extension, the
    // customer's copy first. A missing template raises the program's error
    // naming the file (EReportTemplateNotFound), a broken one the engine's.
    virtual void LoadTemplate(const QString& name) = 0;
    // A text variable (a plain text, quoted for the template).
    virtual void SetStrVariable(const QString& name, const QString& text) = 0;
    // A value variable: a Boolean, number, date or Null as it is.
    virtual void SetVariable(const QString& name, const QVariant& value) = 0;
    // A global variable of the template's script.
    virtual void SetScriptVariable(const QString& name, const QVariant& value) = 0;
    // Answers the names the template asks of the program (true: answered);
    // an empty handler leaves every name to the report. It stays installed
    // until it is replaced.
    using TValueHandler = std::function<bool(const QString& name, QVariant& value)>;
    virtual void SetValueHandler(TValueHandler handler) = 0;
    // Functions the templates call beside the engine's own, declared as the
    // template editor lists them ("function RCPHeads(Col:Integer):Extended");
    // a call reaches the handler with the name in upper case (false: not
    // answered, an empty value). They stay across loads.
    using TFunctionHandler = std::function<bool(const QString& upperName, const QVariantList& args, QVariant& result)>;
    virtual void AddFunctions(const QStringList& declarations, TFunctionHandler handler) = 0;
    // Told after each footer band printed: its top on the page and its height.
    virtual void SetFooterPrinted(std::function<void(double top, double height)> handler) = 0;
    // The height of a band of the loaded template; 0 when it has none of that name.
    virtual double BandHeight(const QString& bandName) const = 0;
    // Prepares the loaded template into the document; `clear` drops the
    // pages prepared before.
    virtual void Prepare(bool clear) = 0;
    // Shows the document (the preview, or whatever the program put in its
    // place), proposing `exportFileName` for its exports.
    virtual void Show(const QString& exportFileName) = 0;
};

// Makes the report of one print over the module's tables.
using TRcpReportFactory = std::function<std::unique_ptr<IRcpReport>(const std::vector<TRcpReportDataSet>& dataSets)>;
