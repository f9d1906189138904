#pragma once
// Evaluates the expressions of a report while it is prepared. A report
// expression is turned once into a script expression of the report's
// engine: fields <ds."F">, variables <V> and names the script does not
// know become calls of the report's own functions, aggregates become
// accumulators fed row by row. Plain field and variable references skip
// the script altogether.

#include "platform/base/ReportText.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class TField;
struct TfrxReportServices;
class TfrxBand;
class TfrxComponent;
class TfrxDBDataset;
class TfrxReport;
class TfrxScriptObjects;


// What the report's pages look like while they are made.
struct TfrxRunState {
    int PageNo = 0;      // in the whole document, from 1
    int PageCount = 0;   // pages prepared so far
    int LineNo = 0;      // row of the data band printing, from 1
    // The value of the text view whose highlights are being checked
    // ("Value" in their conditions).
    bool HasCurrentValue = false;
    QVariant CurrentValue;
};

// A text with its [expression] parts worked out.
struct TfrxExpanded {
    QString Text;
    // When the text is a single expression: its value, and the field it
    // reads when it is just a field.
    bool Single = false;
    QVariant Value;
    TField* Field = nullptr;
    bool TotalPages = false;
};

class TfrxEvaluator {
public:
    explicit TfrxEvaluator(TfrxReport& report);
    ~TfrxEvaluator();

    // Compiles the template's script with the report's functions and the
    // objects' access; forgets what earlier runs translated. Raises
    // EReportError for a script that does not compile.
    void Begin();
    // Translates every expression of the template now, so that faults show
    // before anything is printed and aggregates are known from the start.
    void TranslateTemplate();

    TfrxExpanded Expand(const QString& text, const TfrxComponent* owner);
    QVariant Evaluate(const QString& expression, const TfrxComponent* owner);
    // An empty condition is true.
    bool Condition(const QString& expression, const TfrxComponent* owner);
    // Runs a routine of the template's script named by an event attribute.
    void RunHandler(const QString& routine, const TfrxComponent* owner);

    // Aggregates: a data band began (resets its own and those of a group
    // header starting), a page began, a row of a data band printed.
    void ResetAggregates(const TfrxBand* scope);
    void ResetPageAggregates();
    void Accumulate(const TfrxBand* dataBand);

    // The text of a value: the display format when given, else the field's
    // own display text, else numbers and dates in the program's manner.
    static QString ValueToText(const TfrxReportServices& services, const QVariant& value, const QString& displayFormat,
                               const TField* field);

    TfrxRunState State;

private:
    struct TCompiled;
    struct TAggregate;
    struct TFieldRef {
        TfrxDBDataset* DataSet = nullptr;
        QString Field;
    };

    const TCompiled& Compile(const QString& expression, const TfrxComponent* owner);
    struct TSource;
    TCompiled Translate(const QString& expression, const TfrxComponent* owner);
    TCompiled TranslatePart(const TSource& source, int from, int to, const TfrxComponent* owner);
    QVariant Run(const TCompiled& c, const QString& expression, const TfrxComponent* owner);
    QVariant FieldValue(int ref) const;
    QVariant NameValue(int ref);
    QVariant ResolveName(const QString& name);
    QVariant AggregateValue(int ref) const;
    int FieldRefIndex(TfrxDBDataset* ds, const QString& field);
    int NameRefIndex(const QString& name);
    bool IsScriptName(const QString& name) const;
    const TfrxBand* OwnerBand(const TfrxComponent* owner) const;
    void RegisterFunctions();

    TfrxReport& FReport;
    std::unique_ptr<TfrxScriptObjects> FObjects;
    // By owner band, then text.
    QHash<const TfrxBand*, QHash<QString, std::shared_ptr<TCompiled>>> FCache;
    std::vector<TFieldRef> FFieldRefs;
    QStringList FNames;
    QHash<QString, int> FNameIndex;
    std::vector<std::unique_ptr<TAggregate>> FAggregates;
    QSet<QString> FScriptNames; // upper case
    int FVariableDepth = 0;
    bool FFunctionsRegistered = false;
};
