/*
 * Turns the expressions in a report template into script text, runs them, and keeps the running
 * totals they use. Begin must come first: it builds and compiles the script unit and empties the
 * tables of the previous run. TranslateTemplate then translates the expressions ahead of printing,
 * replacing fields, names and aggregates by calls to __F, __V and __A whose numbers index tables
 * of this object. While bands are laid out, Accumulate adds the current row to the aggregates, the
 * reset methods start them again, and Evaluate, Condition and Expand deliver values through the
 * translation cache. Page and line numbers and the current cell value reach expressions through
 * the shared State.
 */
#include "platform/report/ReportEvaluator.h"

#include "platform/base/ReportText.h"
#include "platform/dataset/DataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportScriptObjects.h"
#include "platform/report/ReportServices.h"
#include "platform/script/ScriptEngine.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QTime>

#include <cmath>

namespace {

using ReportTextSyntax::MatchBrackets;
using ReportTextSyntax::SkipQuoted;
using ReportTextSyntax::TBracketMap;

// How deeply brackets may nest in an expression, as in the script
// compiler: deeper is no formula anyone writes.
constexpr int kMaxExpressionNesting = 200;

// Words of the script language, held in upper case, so a caller must convert a name before looking
// it up. A report variable with one of these names still wins, because TranslatePart asks the
// variables first.
const QSet<QString>& Keywords()
{
    static const QSet<QString> words{QStringLiteral("AND"), QStringLiteral("OR"),  QStringLiteral("NOT"),
                                     QStringLiteral("XOR"), QStringLiteral("DIV"), QStringLiteral("MOD"),
                                     QStringLiteral("SHL"), QStringLiteral("SHR"), QStringLiteral("IN"),
                                     QStringLiteral("IS"),  QStringLiteral("NIL"), QStringLiteral("TRUE"),
                                     QStringLiteral("FALSE")};
    return words;
}

// Letters of every alphabet count, not just Latin ones, so names in the report's own language work
// without quoting.
bool IsIdentStart(QChar c)
{
    return c == QLatin1Char('_') || c.isLetter();
}

bool IsIdentPart(QChar c)
{
    return c == QLatin1Char('_') || c.isLetterOrNumber();
}

// The trimmed ranges [from, to) of a call's arguments between the brackets
// at open and close, split at their top-level commas (nested brackets are
// jumped over, not scanned again).
std::vector<std::pair<int, int>> ArgumentRanges(const QString& s, int open, int close, const std::vector<int>& parens,
                                                const std::vector<int>& squares)
{
    std::vector<std::pair<int, int>> ranges;
    // The trimmed positions still refer to the whole source text, which lets TranslatePart look up
    // brackets in the maps made for that text.
    const auto add = [&](int from, int to) {
        while (from < to && s.at(from).isSpace())
            ++from;
        while (to > from && s.at(to - 1).isSpace())
            --to;
        ranges.emplace_back(from, to);
    };
    int start = open + 1;
    for (int i = start; i < close;) {
        const QChar c = s.at(i);
        // A comma inside a string is no separator: 'a,b' is stepped over as one piece.
        if (c == QLatin1Char('\'')) {
            i = SkipQuoted(s, i);
        } else if ((c == QLatin1Char('(') && parens[size_t(i)] > i) || (c == QLatin1Char('[') && squares[size_t(i)] > i)) {
            // Lands just past the closing bracket, so in "IIF(a, b), c" the comma between a and b
            // is never seen and two ranges result. A bracket without a recorded close further on
            // is stepped over like an ordinary character.
            i = (c == QLatin1Char('(') ? parens : squares)[size_t(i)] + 1;
        } else {
            if (c == QLatin1Char(',')) {
                add(start, i);
                start = i + 1;
            }
            ++i;
        }
    }
    // The last argument has no comma after it, so it is added here.
    add(start, close);
    // Empty brackets yield one empty range, which means no arguments. "(,)" keeps its two empty
    // ranges.
    if (ranges.size() == 1 && ranges.front().first == ranges.front().second)
        ranges.clear();
    return ranges;
}

// Reads a date, a time or a day number as a point in time. The number 1.5 becomes 31 December
// 1899, 12:00. A value that does not convert to a number gives an invalid QDateTime, which
// FormatDateTime turns into empty text.
QDateTime DateTimeOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QDateTime: return v.toDateTime();
    // A bare time is put on day zero of the day numbers, so 06:00 and the number 0.25 give the
    // same moment.
    case QMetaType::QTime: return QDateTime(QDate(1899, 12, 30), v.toTime());
    default: break;
    }
    // A day number from 30 December 1899.
    bool ok = false;
    const double days = v.toDouble(&ok);
    if (!ok)
        return {};
    // Rounds to the nearest millisecond: cutting off instead could turn a time stored as a binary
    // fraction into the millisecond before it.
    const qint64 ms = qint64(std::llround(days * 86400000.0));
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(ms);
}


// Plain numbers are left out on purpose of this test: DateTimeOf could read them as days, but
// ValueToText has to format them as numbers.
bool IsDateLike(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QTime;
}

} // namespace

// The result of translating one expression. Kind decides which other member counts: Value for
// Literal, Script for ScriptExpr, and Ref for Field and Name, where it indexes FFieldRefs or
// FNames. The defaults, a Literal with a null Value, stand for an empty expression.
struct TfrxEvaluator::TCompiled {
    enum TKind { Literal, ScriptExpr, Field, Name, TotalPages, SysDate, SysTime };
    TKind Kind = Literal;
    QVariant Value;
    QString Script;
    int Ref = -1;
};

// One running total. Accumulate feeds it when a row of DataBand is current, and Value can be read
// at any moment, giving the result so far.
struct TfrxEvaluator::TAggregate {
    enum TFunc { Sum, Avg, Min, Max, CountRows };
    TFunc Func = Sum;
    QString Expression;
    std::shared_ptr<TCompiled> Inner;
    // Used to name the object when the inner expression fails.
    const TfrxComponent* Owner = nullptr;
    const TfrxBand* DataBand = nullptr;
    const TfrxBand* Scope = nullptr; // the band whose start resets it
    // Set for aggregates on page headers and footers, which ResetPageAggregates restarts; Scope
    // stays null for them.
    bool PageScope = false;
    double Total = 0;
    // Rows for CountRows, but for Sum and Avg just the rows whose value was a number.
    int Count = 0;
    // Null until the first non-null value arrives, so Min and Max over no values print as empty
    // text instead of 0.
    QVariant Extreme;

    void Reset()
    {
        Total = 0;
        Count = 0;
        Extreme = QVariant();
    }
    QVariant Value() const
    {
        switch (Func) {
        case Sum: return Total;
        // Rows without a number do not lower the average: 10, null and 20 give 30 / 2 = 15. With
        // nothing counted the result is 0, which avoids a division by zero.
        case Avg: return Count == 0 ? QVariant(0.0) : QVariant(Total / Count);
        case CountRows: return Count;
        case Min:
        case Max: return Extreme;
        }
        return {};
    }
};

TfrxEvaluator::TfrxEvaluator(TfrxReport& report)
    : FReport(report), FObjects(std::make_unique<TfrxScriptObjects>(report))
{
}

TfrxEvaluator::~TfrxEvaluator() = default;

void TfrxEvaluator::RegisterFunctions()
{
    // Begin may run many times on the same evaluator, while the functions are to be added to the
    // script once.
    if (FFunctionsRegistered)
        return;
    FFunctionsRegistered = true;
    TScriptEngine& fs = FReport.Script();
    // The three functions behind translated references. The lambdas hold this object's address, so
    // the evaluator must still exist whenever the script calls them.
    fs.AddMethod(QStringLiteral("function __F(Ref: Integer): Variant"),
                 [this](const QString&, QVariantList& a) { return FieldValue(a.at(0).toInt()); });
    fs.AddMethod(QStringLiteral("function __V(Ref: Integer): Variant"),
                 [this](const QString&, QVariantList& a) { return NameValue(a.at(0).toInt()); });
    fs.AddMethod(QStringLiteral("function __A(Ref: Integer): Variant"),
                 [this](const QString&, QVariantList& a) { return AggregateValue(a.at(0).toInt()); });
    // Both values arrive already computed, so the branch that is not chosen has been evaluated
    // too, with its errors and side effects.
    fs.AddMethod(QStringLiteral("function IIF(Condition: Variant; TrueValue, FalseValue: Variant): Variant"),
                 [](const QString&, QVariantList& a) { return a.at(0).toBool() ? a.at(1) : a.at(2); });
    fs.AddMethod(QStringLiteral("function FormatMoney(Value: Extended): String"),
                 [this](const QString&, QVariantList& a) { return QVariant(ReportFormatMoney(FReport.Services(), a.at(0).toDouble())); });
    fs.AddMethod(QStringLiteral("function FormatDateTime(Fmt: String; Value: Variant): String"),
                 [](const QString&, QVariantList& a) {
                     const QDateTime dt = DateTimeOf(a.at(1));
                     return QVariant(dt.isValid() ? ReportFormatDateTime(a.at(0).toString(), dt) : QString());
                 });
    FObjects->Register(fs);
}

// Prepares a run. The script is compiled and executed before the tables are cleared and the known
// names gathered, and no expression may be translated before that: translation asks IsScriptName
// what each bare name is.
void TfrxEvaluator::Begin()
{
    RegisterFunctions();
    TScriptEngine& fs = FReport.Script();
    // The template's routines, a caller for each routine an event names
    // (events are procedures; expressions can only call functions), and an
    // empty main block.
    QSet<QString> handlers;
    // Collected in a set because several objects may name the same routine, and its caller must be
    // declared once.
    for (TfrxComponent* obj : FReport.AllObjects())
        for (const QString& h : {obj->OnBeforePrintScript, obj->OnAfterPrintScript})
            if (!h.isEmpty())
                handlers.insert(h);
    QStringList lines;
    lines << FReport.ScriptText();
    // A routine named Foo gets the function __Call_Foo, which RunHandler evaluates. The routines
    // come before the callers in the text, so they are declared when the callers use them.
    for (const QString& h : handlers)
        lines << QStringLiteral("function __Call_%1: Integer; begin %1; Result := 0; end;").arg(h);
    lines << QStringLiteral("begin") << QStringLiteral("end.");
    fs.Lines() = lines;
    FObjects->Publish(fs);
    if (!fs.Compile())
        throw EReportError(ReportText(FReport.Services(), TfrxText::ScriptError).arg(fs.ErrorMsg(), fs.ErrorPos()));
    try {
        fs.Execute();
    } catch (const EScriptError&) {
        throw EReportError(ReportText(FReport.Services(), TfrxText::ScriptError).arg(fs.ErrorMsg(), fs.ErrorPos()));
    }

    // Cleared together, since the numbers inside cached translations index these tables. Keeping
    // the cache alone would make old references point at other fields, names or totals.
    FCache.clear();
    FFieldRefs.clear();
    FNames.clear();
    FNameIndex.clear();
    FAggregates.clear();
    // Names are kept in upper case to match regardless of case. They decide the fate of a bare
    // name without brackets after it; a name followed by "(" that is no aggregate is copied to the
    // script without this lookup.
    FScriptNames.clear();
    if (const TScriptUnit* parent = fs.Parent())
        for (const QString& n : parent->FunctionNames())
            FScriptNames.insert(n.toUpper());
    for (const QString& n : fs.VariableNames())
        FScriptNames.insert(n.toUpper());
    // Captures the name after "function" or "procedure": "function Tax(A: Integer): Extended" adds
    // TAX.
    static const QRegularExpression routine(QStringLiteral("\\b(?:function|procedure)\\s+([\\w]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QString& text : {FReport.ScriptText()}) {
        auto it = routine.globalMatch(text);
        while (it.hasNext())
            FScriptNames.insert(it.next().captured(1).toUpper());
    }
    for (const QString& decl : FReport.Functions()) {
        const QRegularExpressionMatch m = routine.match(decl);
        if (m.hasMatch())
            FScriptNames.insert(m.captured(1).toUpper());
    }
    for (const char* n : {"IIF", "FORMATDATETIME", "FORMATMONEY", "__F", "__V", "__A"})
        FScriptNames.insert(QString::fromLatin1(n));
    State = TfrxRunState();
}

// Call after Begin and before the first row is accumulated. Translating an expression is what
// creates its aggregates, and one created in the middle of a run would miss the rows already
// passed.
void TfrxEvaluator::TranslateTemplate()
{
    for (TfrxComponent* obj : FReport.AllObjects()) {
        if (auto* band = dynamic_cast<TfrxBand*>(obj)) {
            Compile(band->VisibleExpr, band);
            Compile(band->StartNewPageExpr, band);
            Compile(band->Condition, band);
            // The remaining steps are for views; a band has just these three expressions here.
            continue;
        }
        auto* view = dynamic_cast<TfrxView*>(obj);
        if (!view)
            continue;
        Compile(view->VisibleExpr, view);
        if (auto* memo = dynamic_cast<TfrxMemoView*>(view)) {
            // Mirrors Expand, which prints the text of such a memo as it stands. Highlight
            // conditions below are translated either way.
            if (memo->AllowExpressions)
                for (const TfrxTextPart& part : SplitReportText(memo->Text))
                    if (part.Expr)
                        Compile(part.Text, memo);
            for (const TfrxHighlight& h : memo->Highlights)
                Compile(h.Condition, memo);
        } else if (auto* code = dynamic_cast<TfrxBarcodeView*>(view)) {
            for (const TfrxTextPart& part : SplitReportText(code->Text))
                if (part.Expr)
                    Compile(part.Text, code);
        }
    }
}

// Finds the nearest band, starting with the owner itself. Null means the object lies outside a
// band or there is no owner, as for the expressions of variables.
const TfrxBand* TfrxEvaluator::OwnerBand(const TfrxComponent* owner) const
{
    for (const TfrxComponent* c = owner; c; c = c->Parent())
        if (auto* band = dynamic_cast<const TfrxBand*>(c))
            return band;
    return nullptr;
}

// Returns the cached translation or makes one. The key is the band plus the exact expression text:
// two memos on one band with the same Sum share one total, while the same text on a group footer
// and on a page footer needs two totals with different resets.
const TfrxEvaluator::TCompiled& TfrxEvaluator::Compile(const QString& expression, const TfrxComponent* owner)
{
    const TfrxBand* band = OwnerBand(owner);
    const auto known = FCache.constFind(band);
    if (known != FCache.cend()) {
        const auto it = known->constFind(expression);
        if (it != known->cend())
            return **it;
    }
    // Translating may compile other parts first: the tables are looked up again after it.
    auto c = std::make_shared<TCompiled>(Translate(expression, owner));
    auto& compiled = FCache[band];
    auto it = compiled.constFind(expression);
    // An entry that appeared meanwhile is kept and the new translation dropped, so references
    // handed out earlier stay good.
    if (it == compiled.cend())
        it = compiled.insert(expression, std::move(c));
    // The object belongs to a shared pointer in the cache, so the reference survives growth of the
    // tables and ends when Begin clears them.
    return **it;
}

// Returns the number of a field reference, adding it when it is new. Field names match without
// regard to case. Entries are only appended during a run, so a number written into a script keeps
// its meaning.
int TfrxEvaluator::FieldRefIndex(TfrxDBDataset* ds, const QString& field)
{
    for (size_t i = 0; i < FFieldRefs.size(); ++i)
        if (FFieldRefs[i].DataSet == ds && FFieldRefs[i].Field.compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    FFieldRefs.push_back({ds, field});
    return int(FFieldRefs.size()) - 1;
}

// Spellings that differ in case share one number, and the first spelling met is the one later
// passed to ResolveName and from there to OnGetValue.
int TfrxEvaluator::NameRefIndex(const QString& name)
{
    const QString key = name.toUpper();
    auto it = FNameIndex.find(key);
    if (it != FNameIndex.end())
        return *it;
    FNames.append(name);
    FNameIndex.insert(key, int(FNames.size()) - 1);
    return int(FNames.size()) - 1;
}

// Tells whether the script itself knows a bare name: a keyword, a name gathered by Begin, or a
// constant of the parent unit, which is asked directly each time.
bool TfrxEvaluator::IsScriptName(const QString& name) const
{
    const QString upper = name.toUpper();
    if (Keywords().contains(upper) || FScriptNames.contains(upper))
        return true;
    QVariant unused;
    const TScriptUnit* parent = FReport.Script().Parent();
    return parent && parent->FindConst(upper, unused);
}

// What an expression's translation needs of it: the text and where its
// brackets close, found once for all the aggregates nested in it.
struct TfrxEvaluator::TSource {
    QString Text;
    std::vector<int> Parens, Squares; // the closing bracket of each opening one
};

TfrxEvaluator::TCompiled TfrxEvaluator::Translate(const QString& expression, const TfrxComponent* owner)
{
    // The brackets are matched once on the whole text, and TranslatePart then works on positions
    // in it. A nested aggregate's argument therefore needs no copy and no second matching.
    TSource source;
    source.Text = expression.trimmed();
    TBracketMap parens = MatchBrackets(source.Text, QLatin1Char('('), QLatin1Char(')'), true);
    TBracketMap squares = MatchBrackets(source.Text, QLatin1Char('['), QLatin1Char(']'), true);
    source.Parens = std::move(parens.Close);
    source.Squares = std::move(squares.Close);
    // Must precede TranslatePart, which calls itself for nested aggregates: the limit bounds that
    // recursion. Depth 200 passes, 201 is refused, and the message quotes the first 80 characters.
    if (std::max(parens.MaxDepth, squares.MaxDepth) > kMaxExpressionNesting)
        throw EReportError(ReportText(FReport.Services(), TfrxText::ExpressionError)
                               .arg(owner ? owner->Name : QString(), source.Text.left(80) + QStringLiteral("..."),
                                    QStringLiteral("Expression nested too deeply")));
    return TranslatePart(source, 0, int(source.Text.size()), owner);
}

// Translates the range [from, to) of the source in one pass from left to right, copying what the
// script understands and replacing the rest. "Price * 2", with Price unknown to the script,
// becomes "__V(0) * 2" if it is the first name met.
TfrxEvaluator::TCompiled TfrxEvaluator::TranslatePart(const TSource& source, int from, int to, const TfrxComponent* owner)
{
    TCompiled c;
    const QString& expr = source.Text;
    while (from < to && expr.at(from).isSpace())
        ++from;
    while (to > from && expr.at(to - 1).isSpace())
        --to;
    // An empty range stays a Literal with a null value.
    if (from == to)
        return c;
    const QStringView whole = QStringView(expr).mid(from, to - from);
    // Matches when it is the entire expression, so that Expand can recognise it. Inside a longer
    // expression it goes through __V and gives State.PageCount at that moment.
    if (whole.compare(QLatin1String("TotalPages#"), Qt::CaseInsensitive) == 0) {
        c.Kind = TCompiled::TotalPages;
        return c;
    }
    // A report variable called Date takes precedence over the system date; the same holds for Time
    // below.
    if (whole.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0 && !FReport.Variables().Contains(whole.toString())) {
        c.Kind = TCompiled::SysDate;
        return c;
    }
    if (whole.compare(QLatin1String("Time"), Qt::CaseInsensitive) == 0 && !FReport.Variables().Contains(whole.toString())) {
        c.Kind = TCompiled::SysTime;
        return c;
    }
    // Always throws; the return type is there just for the signature. The message quotes the part
    // being translated, which for a nested aggregate is its argument.
    auto fail = [&](const QString& message) -> TCompiled {
        throw EReportError(ReportText(FReport.Services(), TfrxText::ExpressionError).arg(owner ? owner->Name : QString(), whole.toString(), message));
    };

    // Accepts <Name>, <Set.Field> and <Set."Field with spaces">. \G ties the match to the current
    // position, so a "<" that starts no reference is not paired with one further on. In "x <5 and
    // y> 2" the text after 5 does not fit, and "<" is copied as a comparison.
    static const QRegularExpression reference(
        QStringLiteral("\\G<\\s*([\\w#\\-]+)\\s*(?:\\.\\s*\"([^\"]*)\"|\\.\\s*([\\w#\\-]+))?\\s*>"),
        QRegularExpression::UseUnicodePropertiesOption);
    QString out;
    int i = from;
    const int n = to;
    while (i < n) {
        const QChar ch = expr.at(i);
        // Strings are copied whole, so words inside them are not taken for names.
        if (ch == QLatin1Char('\'')) {
            const int end = SkipQuoted(expr, i);
            out += expr.mid(i, end - i);
            i = end;
            continue;
        }
        if (ch == QLatin1Char('{')) { // a comment
            const int end = int(expr.indexOf(QLatin1Char('}'), i));
            // The comment is dropped from the output. One that does not close within the part runs
            // to the part's end.
            i = end < 0 || end >= n ? n : end + 1;
            continue;
        }
        // Numbers are copied as a unit, otherwise the E of an exponent would start an identifier.
        // In 1.5E+3 the loop steps over 1, the point and 5, then over "E+" together, then over 3.
        if (ch.isDigit()) {
            const int start = i;
            while (i < n && (expr.at(i).isDigit() || expr.at(i) == QLatin1Char('.')
                             || ((expr.at(i) == QLatin1Char('e') || expr.at(i) == QLatin1Char('E')) && i + 1 < n
                                 && (expr.at(i + 1).isDigit() || expr.at(i + 1) == QLatin1Char('-')
                                     || expr.at(i + 1) == QLatin1Char('+')))))
                i += (expr.at(i) == QLatin1Char('e') || expr.at(i) == QLatin1Char('E')) ? 2 : 1;
            out += expr.mid(start, i - start);
            continue;
        }
        if (ch == QLatin1Char('<')) {
            const QRegularExpressionMatch m = reference.match(expr, i);
            if (m.hasMatch()) {
                const QString name = m.captured(1);
                const QString field = m.captured(2).isNull() ? m.captured(3) : m.captured(2);
                if (!field.isNull()) {
                    // The data set is resolved now, so an unknown one fails during translation.
                    // Whether the field exists is checked in FieldValue, when it is read.
                    TfrxDBDataset* ds = FReport.FindDataSet(name);
                    if (!ds)
                        fail(ReportText(FReport.Services(), TfrxText::UnknownDataSet).arg(name, owner ? owner->Name : QString()));
                    out += QStringLiteral("__F(%1)").arg(FieldRefIndex(ds, field));
                } else {
                    out += QStringLiteral("__V(%1)").arg(NameRefIndex(name));
                }
                i = int(m.capturedEnd());
                continue;
            }
            out += ch;
            ++i;
            continue;
        }
        if (IsIdentStart(ch)) {
            const int start = i;
            while (i < n && IsIdentPart(expr.at(i)))
                ++i;
            // Takes in the mark that ends system names such as Page# and Line#.
            if (i < n && expr.at(i) == QLatin1Char('#'))
                ++i;
            const QString name = expr.mid(start, i - start);
            const QString upper = name.toUpper();
            // A member after a dot belongs to its object.
            qsizetype last = out.size() - 1;
            while (last >= 0 && out.at(last).isSpace())
                --last;
            if (last >= 0 && out.at(last) == QLatin1Char('.')) {
                out += name;
                continue;
            }
            int j = i;
            while (j < n && expr.at(j).isSpace())
                ++j;
            if (j < n && expr.at(j) == QLatin1Char('(')) {
                const bool aggregateName = upper == QLatin1String("SUM") || upper == QLatin1String("AVG")
                                           || upper == QLatin1String("COUNT") || upper == QLatin1String("MIN")
                                           || upper == QLatin1String("MAX");
                // The call has to close inside the current part to count as an aggregate.
                const int close = source.Parens[size_t(j)];
                if (aggregateName && close > j && close < n) {
                    const std::vector<std::pair<int, int>> args = ArgumentRanges(expr, j, close, source.Parens, source.Squares);
                    const auto arg = [&](size_t k) {
                        return k < args.size() ? expr.mid(args[k].first, args[k].second - args[k].first) : QString();
                    };
                    const TfrxBand* namedBand = nullptr;
                    // Count takes the band as its first argument, the other functions as their
                    // second, after the expression.
                    const QString bandArg = upper == QLatin1String("COUNT") ? arg(0) : arg(1);
                    if (!bandArg.isEmpty())
                        namedBand = FReport.FindBand(bandArg);
                    const bool minMax = upper == QLatin1String("MIN") || upper == QLatin1String("MAX");
                    // Min and Max are ambiguous with two arguments. Max(A, B) is left as an
                    // ordinary script call unless B names a data band; with one argument it is an
                    // aggregate.
                    if (!minMax || args.size() == 1 || (namedBand && namedBand->IsData())) {
                        if (!bandArg.isEmpty() && (!namedBand || !namedBand->IsData()))
                            fail(ReportText(FReport.Services(), TfrxText::UnknownBand).arg(bandArg));
                        auto agg = std::make_unique<TAggregate>();
                        agg->Func = upper == QLatin1String("SUM")    ? TAggregate::Sum
                                    : upper == QLatin1String("AVG")  ? TAggregate::Avg
                                    : upper == QLatin1String("MIN")  ? TAggregate::Min
                                    : upper == QLatin1String("MAX")  ? TAggregate::Max
                                                                     : TAggregate::CountRows;
                        agg->Owner = owner;
                        const TfrxBand* ownerBand = OwnerBand(owner);
                        // The data band whose rows it counts.
                        const TfrxBand* data = namedBand;
                        if (!data) {
                            // Without a named band, the nearest data band at or above the owner's
                            // band is taken, so a footer placed under a data band totals that
                            // band.
                            for (const TfrxComponent* p = ownerBand; p; p = p->Parent())
                                if (auto* b = dynamic_cast<const TfrxBand*>(p); b && b->IsData()) {
                                    data = b;
                                    break;
                                }
                        }
                        // Bands with no data band above them, such as a page footer directly on
                        // the page, fall back to the page's first data band.
                        if (!data) {
                            for (const TfrxComponent* p = owner; p; p = p->Parent())
                                if (auto* page = dynamic_cast<const TfrxPage*>(p); page && !page->DataBands.empty())
                                    data = page->DataBands.front();
                        }
                        if (!data)
                            fail(QStringLiteral("%1 needs a data band").arg(name));
                        agg->DataBand = data;
                        // What starts it again.
                        if (ownerBand) {
                            // Group headers reset their own totals, while group footers, headers
                            // and footers follow the band they belong to. Other bands get neither
                            // a Scope nor PageScope, so their totals run on through page changes
                            // and the restarts of particular bands.
                            switch (ownerBand->BandType()) {
                            case TfrxBandType::GroupFooter: agg->Scope = dynamic_cast<const TfrxBand*>(ownerBand->Parent()); break;
                            case TfrxBandType::GroupHeader: agg->Scope = ownerBand; break;
                            case TfrxBandType::Footer:
                            case TfrxBandType::Header: agg->Scope = dynamic_cast<const TfrxBand*>(ownerBand->Parent()); break;
                            case TfrxBandType::PageFooter:
                            case TfrxBandType::PageHeader: agg->PageScope = true; break;
                            default: break;
                            }
                        }
                        if (agg->Func != TAggregate::CountRows) {
                            agg->Expression = arg(0);
                            if (agg->Expression.isEmpty())
                                fail(QStringLiteral("%1 needs an expression").arg(name));
                            // Translated before the outer aggregate is stored, so a nested
                            // aggregate has the lower number and Accumulate updates it first. For
                            // rows 1, 2, 3 on one band without resets, the inner Sum of
                            // Sum(Sum(x)) goes 1, 3, 6 and the outer ends at 10.
                            agg->Inner = std::make_shared<TCompiled>(TranslatePart(source, args[0].first, args[0].second, owner));
                        }
                        FAggregates.push_back(std::move(agg));
                        // Read after push_back, so size minus one is the number of the aggregate
                        // just added.
                        out += QStringLiteral("__A(%1)").arg(FAggregates.size() - 1);
                        i = close + 1;
                        continue;
                    }
                }
                out += name;
                continue;
            }
            const bool system = name.endsWith(QLatin1Char('#'));
            // System names and report variables come before script names. A name nobody knows also
            // becomes a __V call, and it is settled at run time by ResolveName, not reported here.
            if (system || FReport.Variables().Contains(name) || !IsScriptName(name))
                out += QStringLiteral("__V(%1)").arg(NameRefIndex(name));
            else
                out += name;
            continue;
        }
        out += ch;
        ++i;
    }

    // Plain references skip the script.
    static const QRegularExpression single(QStringLiteral("^__([FV])\\((\\d+)\\)$"));
    // An output that is exactly one reference, such as "__F(3)", becomes Kind Field with Ref 3.
    // Besides saving a script call, this lets Expand find the field and its display format.
    // Brackets around it, "(__F(3))", are enough to send it through the script.
    const QRegularExpressionMatch m = single.match(out.trimmed());
    if (m.hasMatch()) {
        c.Kind = m.captured(1) == QLatin1String("F") ? TCompiled::Field : TCompiled::Name;
        c.Ref = m.captured(2).toInt();
        return c;
    }
    c.Kind = TCompiled::ScriptExpr;
    c.Script = out;
    return c;
}

// Yields the value of a translation for the current row and State. Nothing is kept between calls,
// and the system date and time are read afresh each time.
QVariant TfrxEvaluator::Run(const TCompiled& c, const QString& expression, const TfrxComponent* owner)
{
    switch (c.Kind) {
    case TCompiled::Literal: return c.Value;
    case TCompiled::Field: return FieldValue(c.Ref);
    case TCompiled::Name: return NameValue(c.Ref);
    case TCompiled::TotalPages: return State.PageCount;
    case TCompiled::SysDate: return QDate::currentDate();
    case TCompiled::SysTime: return QTime::currentTime();
    case TCompiled::ScriptExpr: break;
    }
    try {
        return FReport.Script().Evaluate(c.Script);
    } catch (const EScriptError& e) {
        // Quotes the expression as written in the template, not the translated script with its
        // numbered calls.
        throw EReportError(ReportText(FReport.Services(), TfrxText::ExpressionError).arg(owner ? owner->Name : QString(), expression.trimmed(), e.Message()));
    }
}

QVariant TfrxEvaluator::Evaluate(const QString& expression, const TfrxComponent* owner)
{
    return Run(Compile(expression, owner), expression, owner);
}

// Decides conditions such as visibility. An empty expression is true, so an object without one is
// shown, while a null result is false.
bool TfrxEvaluator::Condition(const QString& expression, const TfrxComponent* owner)
{
    if (expression.trimmed().isEmpty())
        return true;
    const QVariant v = Evaluate(expression, owner);
    if (v.isNull())
        return false;
    // Strings need their own rule, because QVariant::toBool takes nearly every non-empty string as
    // true. Here just "true" and "1" hold, so "yes" gives false.
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s == QLatin1String("1");
    }
    return v.toBool();
}

// Replaces the bracketed expressions in a text by their formatted values. When the text is one
// single expression, the raw value and its field are returned too; with mixed text they stay
// unset.
TfrxExpanded TfrxEvaluator::Expand(const QString& text, const TfrxComponent* owner)
{
    TfrxExpanded result;
    const auto* memo = dynamic_cast<const TfrxMemoView*>(owner);
    const QString format = memo ? memo->DisplayFormat : QString();
    if (!text.contains(QLatin1Char('[')) || (memo && !memo->AllowExpressions)) {
        result.Text = text;
        return result;
    }
    const std::vector<TfrxTextPart> parts = SplitReportText(text);
    result.Single = parts.size() == 1 && parts.front().Expr;
    for (const TfrxTextPart& part : parts) {
        if (!part.Expr) {
            result.Text += part.Text;
            continue;
        }
        const TCompiled& c = Compile(part.Text, owner);
        // Writes a mark in place of the number and sets a flag so that the caller knows the text
        // contains one. Value is left unset even when this is the whole text.
        if (c.Kind == TCompiled::TotalPages) {
            result.TotalPages = true;
            result.Text += kTotalPagesMark;
            continue;
        }
        const QVariant value = Run(c, part.Text, owner);
        const TField* field = nullptr;
        // A bare field reference brings its field along for formatting. <Set.Price> * 2 is a
        // script expression and is formatted by its value's type or the memo's format.
        if (c.Kind == TCompiled::Field) {
            const TFieldRef& ref = FFieldRefs[size_t(c.Ref)];
            field = ref.DataSet->FindField(ref.Field);
        }
        if (result.Single) {
            result.Value = value;
            result.Field = const_cast<TField*>(field);
        }
        result.Text += ValueToText(FReport.Services(), value, format, field);
    }
    return result;
}

// Runs an event routine through the __Call_ function that Begin declared for it, so the name has
// to be one that an object of the report carried at that time.
void TfrxEvaluator::RunHandler(const QString& routine, const TfrxComponent* owner)
{
    if (routine.isEmpty())
        return;
    try {
        FReport.Script().Evaluate(QStringLiteral("__Call_") + routine);
    } catch (const EScriptError& e) {
        throw EReportError(ReportText(FReport.Services(), TfrxText::ExpressionError).arg(owner ? owner->Name : QString(), routine, e.Message()));
    }
}

QVariant TfrxEvaluator::FieldValue(int ref) const
{
    const TFieldRef& r = FFieldRefs.at(size_t(ref));
    // A data set that is absent or closed gives null without an error; a missing field in an open
    // one is an error.
    if (!r.DataSet->DataSet() || !r.DataSet->DataSet()->Active())
        return {};
    TField* field = r.DataSet->FindField(r.Field);
    if (!field)
        throw EReportError(QStringLiteral("The data set \"%1\" has no field \"%2\"").arg(r.DataSet->UserName(), r.Field));
    return field->Value();
}

QVariant TfrxEvaluator::NameValue(int ref)
{
    return ResolveName(FNames.at(ref));
}

// Looks a name up in a fixed order: system names, report variables, the current cell value, then
// the report's OnGetValue. The first hit wins, and a name found nowhere gives null. An unknown
// name ending in # goes on through the later steps.
QVariant TfrxEvaluator::ResolveName(const QString& name)
{
    if (name.endsWith(QLatin1Char('#'))) {
        const QString upper = name.toUpper();
        if (upper == QLatin1String("PAGE#"))
            return State.PageNo;
        if (upper == QLatin1String("TOTALPAGES#"))
            return State.PageCount;
        if (upper == QLatin1String("LINE#"))
            return State.LineNo;
    }
    const int index = FReport.Variables().IndexOf(name);
    if (index >= 0) {
        const QVariant v = FReport.Variables().Value(index);
        // Numbers, dates and other non-string values are final. A string is evaluated as an
        // expression, so plain text must carry quotes inside it: 'abc' is text, while abc is
        // looked up as another name.
        if (v.typeId() != QMetaType::QString)
            return v;
        // A variable holds an expression.
        if (FVariableDepth > 16)
            throw EReportError(QStringLiteral("The variable \"%1\" refers to itself").arg(name));
        ++FVariableDepth;
        // Lowers the counter on leaving, also when the evaluation throws. Otherwise each failure
        // would leave it higher, until sound variables were refused.
        struct TDepth {
            int& D;
            ~TDepth() { --D; }
        } depth{FVariableDepth};
        // Without an owner the translation is shared by all bands, and an aggregate in a variable
        // has to name its data band.
        return Evaluate(v.toString(), nullptr);
    }
    // "Value" has this meaning only while a current value is set; a report variable of the same
    // name was already taken above.
    if (State.HasCurrentValue && name.compare(QLatin1String("Value"), Qt::CaseInsensitive) == 0)
        return State.CurrentValue;
    QVariant value;
    if (FReport.OnGetValue)
        FReport.OnGetValue(name, value);
    return value;
}

QVariant TfrxEvaluator::AggregateValue(int ref) const
{
    return FAggregates.at(size_t(ref))->Value();
}

// To be called when the scope band starts anew, before its first row is accumulated; a later call
// would drop rows already counted. Scopes are compared by address.
void TfrxEvaluator::ResetAggregates(const TfrxBand* scope)
{
    for (auto& a : FAggregates)
        if (a->Scope == scope)
            a->Reset();
}

void TfrxEvaluator::ResetPageAggregates()
{
    for (auto& a : FAggregates)
        if (a->PageScope)
            a->Reset();
}

// To be called once for each row of the band, while that row is current, since the inner
// expressions read the fields as they stand. A second call for the same row would count it twice.
void TfrxEvaluator::Accumulate(const TfrxBand* dataBand)
{
    for (auto& a : FAggregates) {
        if (a->DataBand != dataBand)
            continue;
        // Counts the row itself, with no expression to evaluate, so null fields make no
        // difference.
        if (a->Func == TAggregate::CountRows) {
            ++a->Count;
            continue;
        }
        const QVariant v = Run(*a->Inner, a->Expression, a->Owner);
        // Null values take no part: for 5, null and 3, Min ends at 3.
        if (v.isNull())
            continue;
        if (a->Func == TAggregate::Min || a->Func == TAggregate::Max) {
            if (a->Extreme.isNull()) {
                a->Extreme = v;
            } else {
                // Values are compared in their own type, so dates and strings work too. If two
                // values cannot be ordered, the earlier one stays.
                const QPartialOrdering order = QVariant::compare(v, a->Extreme);
                if ((a->Func == TAggregate::Min && order == QPartialOrdering::Less)
                    || (a->Func == TAggregate::Max && order == QPartialOrdering::Greater))
                    a->Extreme = v;
            }
            continue;
        }
        bool ok = false;
        const double d = v.toDouble(&ok);
        // A value that is not a number changes neither Total nor Count, which keeps Avg consistent
        // with Sum.
        if (ok) {
            a->Total += d;
            ++a->Count;
        }
    }
}

// Formats a value by the first rule that applies: null gives empty text, then comes the display
// format, then the field's own formatting, then a default for the type.
QString TfrxEvaluator::ValueToText(const TfrxReportServices& services, const QVariant& value, const QString& displayFormat,
                                   const TField* field)
{
    if (value.isNull() || !value.isValid())
        return {};
    if (!displayFormat.isEmpty()) {
        // Tested before the number formats, because a date needs a date pattern.
        if (IsDateLike(value))
            return ReportFormatDateTime(displayFormat, DateTimeOf(value));
        // A percent sign marks a pattern in the style of Format; other patterns are number masks.
        // A string that reads as a number, such as "12.5", is formatted by the mask as well, and
        // other text is returned unchanged.
        if (displayFormat.contains(QLatin1Char('%')))
            return ReportFormat(services, displayFormat, {value});
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (ok)
            return ReportFormatFloat(services, displayFormat, d);
        return value.toString();
    }
    // The text is asked of the field itself and not made from the value passed in, so the field
    // must still stand on the same record.
    if (field && (!field->DisplayFormat().isEmpty() || field->OnGetText))
        return field->DisplayText();
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: return ReportFloatToStr(services, value.toDouble());
    case QMetaType::QDate: return ReportFormatDateTime(QStringLiteral("dd.mm.yyyy"), DateTimeOf(value));
    case QMetaType::QTime: return ReportFormatDateTime(QStringLiteral("hh:nn:ss"), DateTimeOf(value));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // Midnight is taken to mean a date without a time, so 00:00:00 is not printed.
        return ReportFormatDateTime(dt.time() == QTime(0, 0) ? QStringLiteral("dd.mm.yyyy") : QStringLiteral("dd.mm.yyyy hh:nn:ss"), dt);
    }
    default: return value.toString();
    }
}
