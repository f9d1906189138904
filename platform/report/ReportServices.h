#pragma once
// What the report engine needs from the program above it: number and text
// formatting by the program's rules, the program's own pictures, the
// export filters with their folders, the modal show of dialogs and the
// display of errors. A report works with the services it is handed
// (TfrxReport::SetServices; the program's template loading hands the
// program's); each hook has a plain Qt fallback, so the engine also works
// (and is tested) on its own.
//
// The engine's own texts (preview, export dialog, its error messages) come
// in the engine's interface language, chosen by name ("Russian",
// "English"); any other name gives English.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <exception>
#include <functional>
#include <vector>

class QDialog;
class QPrinter;
class QWidget;
class TScriptLibrary;

// One export filter of the program: its kind ("PDF", "XLSX" ...), the file
// name proposed (or, after an export, the full path chosen) and its folder.
struct TfrxExportFilterInfo {
    QString Kind;
    QString FileName;
    QString DefaultPath;
};

struct TfrxReportServices {
    // A number by a picture such as "#,##0.00" or "0.0;-0.0;".
    std::function<QString(const QString& picture, double value)> FormatFloat;
    // The "%s %2.3f" placeholders of the program's Format.
    std::function<QString(const QString& format, const QVariantList& args)> Format;
    // The shortest text of a number.
    std::function<QString(double value)> FloatToStr;
    // The picture of money in the program's primary currency ("#,##0.00",
    // "#,##0" for a currency without parts), which the templates' FormatMoney
    // writes; unset: "#,##0.00".
    std::function<QString()> MoneyPicture;
    // A picture of the program ("Logo", "Umbrella", "RussianStandard");
    // empty when the program has none of that name.
    std::function<QByteArray(const QString& name)> ProgramPicture;
    // The program's export filters and, after an export, the path chosen.
    std::function<std::vector<TfrxExportFilterInfo>()> ExportFilters;
    std::function<void(const QString& kind, const QString& chosenPath)> ExportDone;
    // Shows a dialog modally and returns its result (tests drive it).
    std::function<int(QDialog& dialog)> ExecModal;
    // Asks for the file to export to; empty when cancelled.
    std::function<QString(QWidget* parent, const QString& caption, const QString& proposedPath,
                          const QString& filter)>
        AskFileName;
    // Lets the user set up the printer; false when cancelled.
    std::function<bool(QWidget* parent, QPrinter& printer)> AskPrinter;
    // Shows the user an error that a preview command met: a text of the
    // engine's own, or the error a command raised (the program's one route
    // from an error to the user). Unset, the engine writes them to the
    // program's warnings.
    std::function<void(const QString& message)> ShowError;
    std::function<void(const std::exception& error)> ShowFailure;
    // Asked while a report is prepared, at every page and every few
    // hundred rows, with the pages made so far: false stops the preparation
    // as the user's cancel. The program shows a progress window with a stop
    // key once a preparation lasts. Unset: a preparation is never stopped.
    std::function<bool(int pages)> ContinuePreparation;
    // A preparation that ContinuePreparation may have been asked about has
    // ended, however it ended.
    std::function<void()> PreparationEnded;
    // The engine's interface language by name.
    QString EngineLanguage = QStringLiteral("Russian");
    // What the report's script sees besides its own (the program's report
    // functions, the watch of long runs); it outlives the services. None:
    // the standard library alone.
    const TScriptLibrary* Scripts = nullptr;
};

// The engine's interface language of the services by name ("Russian",
// "English"); unknown names give English.
QString ReportEngineLanguage(const TfrxReportServices& services);

// The engine's own texts, by key, in the services' engine language.
enum class TfrxText {
    PreviewCaption,
    Print,
    Export,
    Close,
    FirstPage,
    PriorPage,
    NextPage,
    LastPage,
    Zoom,
    PageWidth,
    WholePage,
    PageOf,          // "%1 of %2"
    ExportCaption,   // "Export to %1"
    ExportFailed,    // "%1"
    TemplateError,   // file, line, text
    TemplateFileError, // file, text
    ExpressionError, // object, expression, text
    UnknownDataSet,  // data set, band or object
    UnknownObject,   // name
    UnknownBand,     // name (aggregate's band)
    ScriptError,     // text, position
    NoPages,
    TooManyPages,         // the page budget
    TooManyBands,         // the row budget
    PreparationCancelled,
    AllFiles
};
QString ReportText(const TfrxReportServices& services, TfrxText key);

// Formatting through the hooks, with Qt fallbacks.
QString ReportFormatFloat(const TfrxReportServices& services, const QString& picture, double value);
QString ReportFormat(const TfrxReportServices& services, const QString& format, const QVariantList& args);
QString ReportFloatToStr(const TfrxReportServices& services, double value);
// Money as the program writes it (the templates' FormatMoney).
QString ReportFormatMoney(const TfrxReportServices& services, double value);
// Dates by a picture of the program's kind: d dd ddd dddd m mm mmm mmmm yy
// yyyy h hh n nn s ss z zzz am/pm, quoted texts and "/" ":" as written.
QString ReportFormatDateTime(const QString& picture, const QDateTime& value);
