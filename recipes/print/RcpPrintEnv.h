#pragma once
// What the print data modules need of the program: the report they print
// through, the program settings, what they read from the database beside
// the recipe, the user's answers and the date. The
// application fills it when it registers the modules with the recipe kinds;
// a test prints through a report of its own.

#include "core/UserPrompt.h"
#include "recipes/print/RcpReport.h"
#include "recipes/print/storage/RcpPrintQueries.h"

#include <QDate>
#include <QString>
#include <functional>

class TAbstRcpData;
class TFbTransaction;
class TProgramSettings;
struct TRcpNumberingSettings;

struct TRcpPrintEnv {
    // The report of one print; none: the module prints nothing.
    TRcpReportFactory NewReport;
    // The program settings the prints read; required to print.
    const TProgramSettings* Settings = nullptr;
    // The reads of the prints beside the recipe, in the recipe's transaction
    // (RcpPrintQueriesOver: the database's statements); none: the prints
    // find nothing there, as a recipe without a database.
    std::function<TRcpPrintQueries(TFbTransaction* recipeTransaction)> Reads;
    // Questions and notices of a print ("Распечатать вложенный премикс?");
    // none: every question is answered No and notices are dropped.
    TUserPrompt Prompt;
    // Today's date (the year of the agreement line); none: the clock's.
    std::function<QDate()> Today;
    // A document was shown: the folder the user exported to becomes the
    // proposed one (the per-user "ReportsExportPath").
    std::function<void()> DocumentShown;

    QDate CurrentDate() const { return Today ? Today() : QDate::currentDate(); }
    // The answer to a question; No without a prompt.
    bool Confirm(const QString& question) const;
    // An information the user reads before the print goes on.
    void Inform(const QString& text) const;
};

// The reads of the prints over a transaction, through the database's statements.
TRcpPrintQueries RcpPrintQueriesOver(TFbTransaction* transaction);

// The numbering of recipes by the program settings (the printable numbers
// of the titles and export names).
TRcpNumberingSettings RcpNumberingSettingsFrom(const TProgramSettings& settings);
