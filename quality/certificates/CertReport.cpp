/*
 * Turns one TCertPrintSource and a print mode into the tables and the named variables a
 * certificate or label template reads. BuildCertTables has to run first, since CertReportVariables
 * takes nutrient values, fillers and the premix kind from its tables. CertReportValue stands apart
 * and answers single values by name, straight from the source. The source is only read; the state
 * being built travels in TCertTables and TVariables. Some steps test source.IsPremix and others
 * mode.IsPremix, so the caller must keep the two equal.
 */
#include "quality/certificates/CertReport.h"

#include "core/NumericHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <QStringList>
#include <QTime>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

using A = TCertPrintAction;

// A recipe line with this raw id is left out of the ingredient table.
constexpr int kVirtualConcentrateRaw = 100;
constexpr int kHumidity = 17;
// Nutrients of this group are skipped when the guaranteed table is filled.
constexpr int kNotPrintedGroup = 8;
constexpr int kVitaminsGroup = 6;
constexpr int kMineralsGroup = 5;
// The BaseMeasureID that marks a value as kcal per 100 g; such values are converted before they
// print as energy in MJ.
constexpr int kKcalPer100g = 2;
constexpr double kKcalToMJ = 0.041868;

// The nutrients the templates read by name, in the table's stored order.
const std::array<std::pair<int, const char*>, 41> kQltReportVariables = {{
    {82, "VtmnA"}, {83, "VtmnD"}, {83, "VtmnD3"}, {84, "VtmnE"}, {95, "VtmnK3"}, {95, "VtmnK3"},
    {85, "VtmnB1"}, {86, "VtmnB2"}, {87, "VtmnB3"}, {88, "VtmnB4"}, {89, "VtmnB5"}, {90, "VtmnB6"},
    {96, "VtmnB9"}, {91, "VtmnB12"}, {96, "VtmnBc"}, {94, "VtmnC"}, {93, "VtmnH"}, {71, "McrElmntFe"},
    {72, "McrElmntCu"}, {73, "McrElmntZn"}, {74, "McrElmntMn"}, {75, "McrElmntCo"}, {76, "McrElmntJ"},
    {77, "McrElmntSe"}, {53, "McrElmntMg"}, {56, "McrElmntS"}, {20, "Lysine"}, {22, "Met"}, {23, "MetCys"},
    {24, "Trp"}, {31, "Thr"}, {10, "Cellulose"}, {15, "Ashes"}, {49, "Ca"}, {50, "P"}, {55, "Na"}, {58, "NaCl"},
    {7, "Protein"}, {1, "FeedUnt"}, {9, "CrudeFat"}, {57, "Cl"},
}};

// The measurement fields of the batch (kQltMeasureFields order).
enum TMeasureIndex { mProh1, mProh2, mShod12, mShod2, mShod3, mShod4, mShod5, mEntire, mMMP, mGranD, mGranL, mGranC };

// An unmeasured value becomes an empty text, which keeps it apart from a measured 0.
QString Shown(const std::optional<double>& v) { return v ? FloatToStr(*v) : QString(); }

// A nutrient the source does not know keeps its value unscaled.
double Factor(const TCertNutrient* q) { return q ? q->BaseToCurrent : 1.0; }

// Rounded to a whole number, half away from zero.
double Whole(double x) { return RoundToDigits(x, 0); }

// Gives the first match or null. The pointer refers into the vector and lasts only while that
// vector is unchanged; QltRowOf works the same way.
const TCertAnalysisRow* RowOf(const std::vector<TCertAnalysisRow>& rows, int qltID)
{
    const auto it = std::find_if(rows.begin(), rows.end(), [qltID](const TCertAnalysisRow& r) { return r.QltID == qltID; });
    return it == rows.end() ? nullptr : &*it;
}

const TCertQltRow* QltRowOf(const std::vector<TCertQltRow>& rows, int qltID)
{
    const auto it = std::find_if(rows.begin(), rows.end(), [qltID](const TCertQltRow& r) { return r.QltID == qltID; });
    return it == rows.end() ? nullptr : &*it;
}

// The bounds a row prints: its own, or the guaranteed range of the recipe.
std::pair<double, double> Bounds(const TCertPrintSource& source, const TCertAnalysisRow& row)
{
    const TCertNutrient* q = source.Nutrient(row.QltID);
    // The recipe's range needs both the setting and a known nutrient; otherwise the row's own
    // limits stand.
    if (!source.Settings.CalcGuarantedQltRange || !q)
        return {row.Min, row.Max};
    // Humidity has only an upper limit. The row's own maximum wins when set, so 14 gives 0 to 14,
    // and 0 falls back to the nutrient's QltMax.
    if (row.QltID == kHumidity)
        return {0.0, row.Max != 0 ? row.Max : q->QltMax};
    return {q->GuarantedMin, q->GuarantedMax};
}

TCertQltRow QltRow(const TCertPrintSource& source, const TCertAnalysisRow& row, double value, int digits)
{
    // The caller has already converted `value`. An unknown nutrient gets SequenceID 0, which the
    // later sort places ahead of positive ones.
    const auto [lo, hi] = Bounds(source, row);
    const TCertNutrient* q = source.Nutrient(row.QltID);
    return {row.QltID, row.QltName, row.MeasureName, lo, hi, value, digits, q ? q->SequenceID : 0};
}

void BuildRaw(const TCertPrintSource& source, const TCertPrintMode& mode, TCertTables& t)
{
    const bool full = source.Settings.UseRawFullNameInReports;
    for (const TCertRcpLine& line : source.Lines) {
        // Written as a negated comparison so that zero, negative and NaN percentages are all
        // dropped.
        if (line.RawID == kVirtualConcentrateRaw || !(line.RawPct > 0))
            continue;
        const QString name = full ? line.ReportName : line.ShortReportName;
        t.Raw.push_back({line.RawID, line.PrimaryQltID, name, name, line.RawPct, line.IsPremix, line.Comment});
    }
    // Largest share first, with equal shares left in recipe order. The ZPP43 forms keep the recipe
    // order throughout.
    if (!mode.NewSertByZPP43)
        std::stable_sort(t.Raw.begin(), t.Raw.end(), [](const TCertRawRow& a, const TCertRawRow& b) { return a.Pct > b.Pct; });
    if (!source.IsPremix)
        return;
    // Fillers are gathered without the percentage test above, so a filler at 0 is still listed. A
    // percent is 10000 grams per tonne: 2.5 % prints as 25000.
    for (const TCertRcpLine& line : source.Lines)
        if (line.IsFiller)
            t.Filler.emplace_back(full ? line.ReportName : line.ShortReportName,
                                  Fmt(QStringLiteral("%5.0f %s"), line.RawPct * 10000, source.GrPerTonne));
}

void BuildTTX(const TCertPrintSource& source, TCertTables& t)
{
    struct Item {
        const char* Name;
        const char* Mea;
        TMeasureIndex Field;
    };
    // The order here is the printed order and is independent of the measure array. mShod12 has no
    // row; it goes out as the variable Shod_1_2mm.
    static const Item items[] = {
        {"Ф гранул", "мм", mGranD},          {"Длина гранул", " мм", mGranL},      {"Крошимость гранул", "", mGranC},
        {"Проход сита Ф2мм", "%", mProh2},   {"Сход сита Ф5 мм", "%", mShod5},     {"Сход сита Ф4 мм", "%", mShod4},
        {"Сход сита Ф3мм", "%", mShod3},     {"Сход сита Ф2мм", "%", mShod2},      {"Проход сита Ф1мм", "%", mProh1},
        {"Целых зерен", "%", mEntire},       {"Металло-магнитная примесь ", "мг/кг", mMMP},
    };
    // The condition tests whether a measurement exists, not its value, so a measured 0 still gets
    // a row.
    for (const Item& item : items)
        if (const std::optional<double>& v = source.Analysis.Measures[item.Field])
            t.TTX.push_back({QString::fromUtf8(item.Name), QString::fromUtf8(item.Mea), *v});
}

void BuildQlt(const TCertPrintSource& source, const TCertPrintMode& mode, TCertTables& t)
{
    // Supplementary rows are taken without a filter, even at zero, and always with one decimal.
    for (const TCertAnalysisRow& row : source.SuppRows) {
        const TCertQltRow r = QltRow(source, row, row.Value * Factor(source.Nutrient(row.QltID)), 1);
        t.SuppQlt.push_back(r);
        t.Qlt.push_back(r);
    }
    for (const TCertAnalysisRow& row : source.Rows) {
        const TCertNutrient* q = source.Nutrient(row.QltID);
        // Humidity is held back here because it is added after the loop, as the last guaranteed
        // row.
        if (row.QltID == kHumidity || (q && q->Groups.count(kNotPrintedGroup)))
            continue;
        // A row prints when it has a limit or a positive value, so a zero result with limits stays
        // visible.
        if (row.Min != 0 || row.Max != 0 || row.Value > 0) {
            const TCertQltRow r = QltRow(source, row, row.Value * Factor(q), q ? q->RoundDigits : 2);
            t.GuarantedQlt.push_back(r);
            t.Qlt.push_back(r);
        }
    }
    // Uses the row's own limits rather than those of Bounds, and goes to the guaranteed table
    // only, not to Qlt.
    if (const TCertAnalysisRow* humidity = RowOf(source.Rows, kHumidity)) {
        const TCertNutrient* q = source.Nutrient(kHumidity);
        t.GuarantedQlt.push_back({kHumidity, humidity->QltName, humidity->MeasureName, humidity->Min, humidity->Max,
                                  humidity->Value * Factor(q), 1, q ? q->SequenceID : 0});
    }
    // Remember whether the heading of each group has been written in the premix table.
    bool vitamins = false;
    bool minerals = false;
    for (const TCertNutrient& q : source.Nutrients) {
        if (!q.InPremixList || q.ValuePremix == 0 || q.DuplicateOfPaired)
            continue;
        if (mode.NewSertByZPP43_PF) {
            // exchange returns the old flag while setting it, so the heading goes in once, before
            // the first nutrient of its group. The group test comes first, so other nutrients
            // leave the flag alone. Headings stand correctly only if the source lists the
            // nutrients group by group.
            if (q.OwnGroupID == kVitaminsGroup && !std::exchange(vitamins, true))
                t.Premix.push_back({0, LC("Витамины"), {}, 0, 0, 0, 0, 0});
            if (q.OwnGroupID == kMineralsGroup && !std::exchange(minerals, true))
                t.Premix.push_back({0, LC("Микроэлементы"), {}, 0, 0, 0, 0, 0});
        }
        t.Premix.push_back({q.QltID, q.ShortName, q.MeasureName, 0, 0, q.ValuePremix * q.BaseToCurrent, q.RoundDigits, 0});
    }
    // Sorted only after both loops have filled the table. The sort is stable, so a supplementary
    // row stays ahead of a guaranteed one with the same SequenceID.
    std::stable_sort(t.Qlt.begin(), t.Qlt.end(),
                     [](const TCertQltRow& a, const TCertQltRow& b) { return a.SequenceID < b.SequenceID; });
    std::vector<const TCertAnalysisRow*> nonZero;
    for (const TCertAnalysisRow& row : source.Rows)
        if (row.Value != 0)
            nonZero.push_back(&row);
    const size_t half = nonZero.size() / 2 + nonZero.size() % 2;
    for (size_t i = 0; i < nonZero.size(); ++i) {
        const TCertAnalysisRow& row = *nonZero[i];
        const QString value = Fmt(QStringLiteral("%g %s"), row.Value, row.MeasureName);
        if (i < half)
            t.Label.push_back({row.ShortName, value, {}, {}});
        else {
            // The line already exists, because the left half is complete before i reaches half.
            // This relies on t.Label being empty when the loop starts.
            t.Label[i - half].QltName2 = row.ShortName;
            t.Label[i - half].Value2 = value;
        }
    }
}

// What the phytase lines (raw group 702) bring of a nutrient, in the
// nutrient's current unit; false when nothing.
bool PhytaseContribution(const TCertPrintSource& source, int qltID, double& sum)
{
    constexpr int kPhytaseGroup = 702;
    const TCertNutrient* q = source.Nutrient(qltID);
    double s = 0;
    for (const TCertRcpLine& line : source.Lines) {
        if (!line.RawGroups.count(kPhytaseGroup))
            continue;
        // Each phytase line adds its content weighted by its share: 500 units at 0.01 % add 0.05.
        // A line without this nutrient adds nothing.
        const auto v = line.QltValues.find(qltID);
        if (v != line.QltValues.end())
            s += v->second * Factor(q) * line.RawPct / 100;
    }
    // `sum` is left untouched when there is no contribution, so only the return value tells the
    // caller whether to use it.
    if (s == 0)
        return false;
    sum = s;
    return true;
}

// Fills the tables of the Solvane certificate: vitamins, microelements, added raw materials and a
// two-column list of the other nutrients. It reads GuarantedQlt and SuppQlt, so BuildQlt must have
// run on the same tables.
void BuildSolvane(const TCertPrintSource& source, TCertTables& t)
{
    struct TTmpQltRec {
        int QltID;
        QString QltName;
        QString MeasureName;
        double Value;
        int RoundDigits;
        int SequenceID;
    };
    // Holds the vitamins and microelements first, so that the raw material loop can drop a carrier
    // whose nutrient is already listed; the analysis rows add their own ids later.
    std::set<int> used;
    std::vector<TTmpQltRec> recs;
    for (const TCertNutrient& q : source.Nutrients) {
        const double v = q.Value;
        if (v == 0 || q.DuplicateOfPaired)
            continue;
        // Vitamins are tested first, so a nutrient in both groups is listed once, as a vitamin. A
        // null target sends it to the general list if it is printable.
        std::vector<TCertAmountRow>* target = q.Groups.count(kVitaminsGroup)   ? &t.Vitamin
                                              : q.Groups.count(kMineralsGroup) ? &t.Microelements
                                                                               : nullptr;
        if (target) {
            target->push_back({q.Name, q.MeasureName4Report, v * q.BaseToCurrent, q.SequenceID});
            used.insert(q.QltID);
        } else if (q.Printable)
            recs.push_back({q.QltID, q.ShortName, q.MeasureName4Report, v * q.BaseToCurrent, q.RoundDigits, q.SequenceID});
    }
    const auto bySequence = [](const TCertAmountRow& a, const TCertAmountRow& b) { return a.SequenceID < b.SequenceID; };
    std::stable_sort(t.Vitamin.begin(), t.Vitamin.end(), bySequence);
    std::stable_sort(t.Microelements.begin(), t.Microelements.end(), bySequence);
    static const std::set<int> excluded{-433793, -433789, -431554};
    for (const TCertRcpLine& line : source.Lines) {
        // A PrimaryQltID of 0 means the line has no main nutrient, so it is not looked up in
        // `used`. Fillers, zero shares, the three excluded ids and calcium stearate, recognised by
        // name in any case, are dropped as well.
        if (excluded.count(line.RawID) || (line.PrimaryQltID != 0 && used.count(line.PrimaryQltID)) || line.IsFiller ||
            line.RawPct == 0 || line.ShortReportName.contains(QStringLiteral("СТЕАРАТ КАЛЬЦИЯ"), Qt::CaseInsensitive))
            continue;
        // Premix components are shown as a dose in the source's measure, other lines in percent;
        // for QUELLMONT every line that got this far is a dose.
        const bool dose = line.PremixComponent || source.ClientSignature == QLatin1String("QUELLMONT");
        // The rounding comes after the conversion: with a factor of 10000, a share of 0.025 %
        // becomes 250.
        t.AddRaw.push_back({line.ShortReportName, dose ? source.AddRawMeasureName : QStringLiteral("%"),
                            Whole(dose ? line.RawPct * source.AddRawPctToMeasure : line.RawPct), line.SequenceID});
    }
    std::stable_sort(t.AddRaw.begin(), t.AddRaw.end(), bySequence);
    // Guaranteed rows come first, and each id is marked as it is taken, so a nutrient present in
    // both tables is taken here from the guaranteed one.
    for (const std::vector<TCertQltRow>* rows : {&t.GuarantedQlt, &t.SuppQlt})
        for (const TCertQltRow& r : *rows)
            if (!used.count(r.QltID) && r.Value != 0) {
                const TCertNutrient* q = source.Nutrient(r.QltID);
                recs.push_back({r.QltID, r.QltName, r.MeasureName, r.Value, r.RoundDigits, q ? q->SequenceID : r.SequenceID});
                used.insert(r.QltID);
            }
    std::stable_sort(recs.begin(), recs.end(), [](const TTmpQltRec& a, const TTmpQltRec& b) { return a.SequenceID < b.SequenceID; });
    const auto number = [](double v, int digits) { return FloatToStrF(v, TFloatFormat::ffNumber, 8, digits); };
    // Fills either half of a line, which is why the target fields are passed in. When phytase
    // contributes, two figures are shown, without and with it: a value of 3.5 of which 0.5 is from
    // phytase gives 3.0 and 3.5, parted by a slash.
    const auto cell = [&](const TTmpQltRec& r, QString& name, QString& mea, QString& value) {
        name = r.QltName;
        mea = r.MeasureName;
        value = number(r.Value, r.RoundDigits);
        double p = 0;
        if (PhytaseContribution(source, r.QltID, p)) {
            name += QStringLiteral("/+фитаза");
            value = number(r.Value - p, r.RoundDigits) + QLatin1Char('/') + number(r.Value, r.RoundDigits);
        }
    };
    // Same split as the label table: the left half is pushed first, and the right half only writes
    // into existing lines, so the reference taken there stays valid.
    const size_t half = recs.size() / 2 + recs.size() % 2;
    for (size_t i = 0; i < recs.size(); ++i) {
        if (i < half) {
            TCertTwoColumnRow row;
            cell(recs[i], row.QltName1, row.MeasureName1, row.Value1);
            t.SolvaneQlt.push_back(row);
        } else {
            TCertTwoColumnRow& row = t.SolvaneQlt[i - half];
            cell(recs[i], row.QltName2, row.MeasureName2, row.Value2);
        }
    }
}

QString SieveText(const TQltAnalysis& a)
{
    struct Piece {
        const char* Label;
        TMeasureIndex Field;
        const char* Suffix;
    };
    static const Piece type1[] = {{"сход сита Ф5 мм ", mShod5, "%,"}, {"сход сита Ф4 мм ", mShod4, "%, "},
                                  {"проход сита Ф1мм ", mProh1, " %"}};
    static const Piece type2[] = {{"Ф гранул ", mGranD, " мм,"}, {"длина гранул ", mGranL, " мм.,"},
                                  {"крошимость гранул ", mGranC, ","}, {"проход сита Ф2мм ", mProh2, "%"}};
    static const Piece type4[] = {{"сход сита Ф5мм ", mShod5, "%, "}, {"сход сита Ф3мм ", mShod3, "%, "},
                                  {"сход сита Ф2мм ", mShod2, "%, "}, {"проход сита Ф1мм ", mProh1, "%, "},
                                  {"целых зерен ", mEntire, "%, "}};
    static const Piece any[] = {{"металло-магнитная примесь ", mMMP, " мг/кг"}};
    QString text;
    // A generic lambda, because the piece arrays differ in length and must arrive as arrays for
    // the range loop. Label and separator belong to the piece, so an unmeasured value drops out
    // together with both.
    const auto add = [&](const auto& pieces) {
        for (const Piece& p : pieces)
            if (const QString shown = Shown(a.Measures[p.Field]); !shown.isEmpty())
                text += QString::fromUtf8(p.Label) + shown + QString::fromUtf8(p.Suffix);
    };
    // The product type decides which sieves are named; for any other type only the admixture text
    // below remains.
    if (a.ProdTypeID == 1)
        add(type1);
    else if (a.ProdTypeID == 2)
        add(type2);
    else if (a.ProdTypeID == 4)
        add(type4);
    add(any);
    return text;
}

// The guaranteed nutrients as one line of text, and whether vitamins or minerals are among them,
// which RcpDescr uses to name the premix.
struct TPremixKind {
    QString Line;
    bool Vitamin = false;
    bool Mineral = false;
};

TPremixKind PremixQltText(const TCertTables& t)
{
    TPremixKind kind;
    // Goes backwards because each item is put in front of the text so far, so the line ends up in
    // table order.
    for (auto it = t.GuarantedQlt.rbegin(); it != t.GuarantedQlt.rend(); ++it) {
        kind.Line = it->QltName + QLatin1Char('-') + FloatToStr(it->Value).trimmed() + it->MeasureName +
                    QStringLiteral(", ") + kind.Line;
        // The kind is decided by ranges of nutrient ids, not by Groups. A row counts by being
        // present, even with a value of 0.
        kind.Vitamin = kind.Vitamin || (it->QltID >= 81 && it->QltID <= 93);
        kind.Mineral = kind.Mineral || (it->QltID >= 71 && it->QltID <= 78);
    }
    kind.Line += QLatin1Char('.');
    return kind;
}

QString RcpDescr(const TCertPrintSource& source, const TCertPrintMode& mode, const TPremixKind& kind)
{
    // `k` is the name in the genitive, to follow the word for recipe; `n` is the nominative, used
    // alone on a plain label. For a product that is not a premix, `n` stays empty.
    QString k;
    QString n;
    if (source.IsPremix) {
        if (kind.Vitamin && kind.Mineral) {
            k = QStringLiteral("ПРЕМИКСА ВИТАМИННО-МИНЕРАЛЬНОГО");
            n = QStringLiteral("ПРЕМИКС ВИТАМИННО-МИНЕРАЛЬНЫЙ");
        } else if (kind.Vitamin) {
            k = QStringLiteral("ПРЕМИКСА ВИТАМИННОГО");
            n = QStringLiteral("ПРЕМИКС ВИТАМИННЫЙ");
        } else if (kind.Mineral) {
            k = QStringLiteral("ПРЕМИКСА МИНЕРАЛЬНОГО");
            n = QStringLiteral("ПРЕМИКС МИНЕРАЛЬНЫЙ");
        } else {
            k = QStringLiteral("ПРЕМИКСА");
            n = QStringLiteral("ПРЕМИКС");
        }
    } else
        k = source.UseProdKindCaption ? source.ProdKindName : source.AltProdKindName;
    if (!source.UseProdKindCaption) {
        k = QStringLiteral("РЕЦЕПТ ") + k;
        // A plain premix label shows the nominative name without the word for recipe. A vitamin
        // premix numbered 12 gives ПРЕМИКС ВИТАМИННЫЙ №12 here, and РЕЦЕПТ ПРЕМИКСА ВИТАМИННОГО
        // №12 on other prints.
        if (mode.IsPlainLabel() && source.IsPremix)
            k = n;
    }
    // These forms ignore the name built above: ZPP43 prints the bare recipe number and the Solvane
    // documents print the product's report name.
    if (mode.NewSertByZPP43)
        return source.RcpNum;
    if (mode.IsSolvaneLabel() || mode.IsSolvaneCert())
        return source.ProdReportName;
    return source.UseProdKindCaption ? k + QLatin1Char(' ') + source.RcpNum : k + QStringLiteral(" №") + source.RcpNum;
}

QString SuppQltListText(const TCertPrintSource& source, const TCertTables& t)
{
    QStringList items;
    for (const TCertQltRow& row : t.SuppQlt) {
        // VARDEX gets the list without humidity; the row itself stays in t.SuppQlt for other uses.
        if (row.QltID == kHumidity && source.ClientSignature == QLatin1String("VARDEX"))
            continue;
        const TCertNutrient* q = source.Nutrient(row.QltID);
        // Rounds by the nutrient's own digits, not by the single digit stored in the row, and by 2
        // when the nutrient is unknown.
        items << row.QltName + QLatin1Char(' ') + FloatToStr(RoundToDigits(row.Value, q ? q->RoundDigits : 2)) +
                     row.MeasureName;
    }
    return items.join(QStringLiteral(", "));
}

// Pads to ten characters and trims again. Trailing zeros stay, so 1.5 at two digits keeps its
// second decimal.
QString Fixed(int digits, double value) { return Fmt(QStringLiteral("%10.*f"), digits, value).trimmed(); }

// Collects variables in the order of the calls. It does not look for duplicates: a name given
// twice yields two entries, the later one after the earlier. The last field tells text from other
// values.
class TVariables {
public:
    void Text(const QString& name, const QString& value) { FItems.push_back({name, value, true}); }
    void Value(const QString& name, const QVariant& value) { FItems.push_back({name, value, false}); }
    // Moves the list out, so it has to be the last call on the object.
    std::vector<TCertVariable> Take() { return std::move(FItems); }

private:
    std::vector<TCertVariable> FItems;
};

void SetNutrientVariables(const TCertPrintSource& source, const TCertTables& t, TVariables& v)
{
    for (const TCertNutrient& q : source.Nutrients) {
        // The recipe's value is only the fallback: a guaranteed analysis row comes first, then a
        // supplementary one.
        double value = q.Value;
        if (const TCertQltRow* r = QltRowOf(t.GuarantedQlt, q.QltID))
            value = r->Value;
        else if (const TCertQltRow* s = QltRowOf(t.SuppQlt, q.QltID))
            value = s->Value;
        if (q.BaseMeasureID == kKcalPer100g)
            value *= kKcalToMJ;
        // A missing or unprintable value becomes a single space rather than an empty text. Trace
        // elements print even when the nutrient is not marked printable.
        const QString text = value > 0 && (q.Printable || q.TraceElement) ? Fixed(q.RoundDigits, value) : QStringLiteral(" ");
        // The search does not stop at the first hit, because one id can have several names: 83
        // fills both VtmnD and VtmnD3. A nutrient absent from the source sets no variable at all.
        for (const auto& [id, name] : kQltReportVariables)
            if (id == q.QltID)
                v.Text(QString::fromLatin1(name), text);
    }
}

void SetPremixAminoAcids(const TCertPrintSource& source, const TCertPrintMode& mode, TVariables& v)
{
    static const std::pair<int, const char*> acids[] = {
        {20, "LysInPremix"}, {22, "MetInPremix"}, {24, "TrpInPremix"}, {31, "ThrInPremix"}};
    for (const auto& [id, name] : acids) {
        const TCertNutrient* q = source.Nutrient(id);
        QString text;
        // For a premix the figure is the nutrient's own value, or its minimum for VARDEX, yet the
        // value must be positive in both cases. For other products it is the part the premix
        // brings. All are multiplied by 10, so 2.5 prints as 25.
        if (q && mode.IsPremix) {
            if (q->Value > 0)
                text = Fixed(q->RoundDigits,
                             (source.ClientSignature == QLatin1String("VARDEX") ? q->QltMin : q->Value) * 10);
        } else if (q && q->Printable)
            text = Fixed(q->RoundDigits, q->ValuePremix * 10);
        // Set on every pass, so all four names exist even when the text is empty.
        v.Text(QString::fromLatin1(name), text);
    }
}

QString HumidityActual(const TCertPrintSource& source, const TCertPrintMode& mode, const TCertTables& t)
{
    const TCertNutrient* q = source.Nutrient(kHumidity);
    // A premix takes the supplementary row, then the recipe's positive value, then nothing. Other
    // products read the analysis row directly and print 0 when there is none.
    if (mode.IsPremix) {
        if (const TCertQltRow* r = QltRowOf(t.SuppQlt, kHumidity))
            return Fixed(r->RoundDigits, r->Value);
        if (q && q->Value > 0)
            return Fixed(q->RoundDigits, q->Value);
        return {};
    }
    if (const TCertAnalysisRow* r = RowOf(source.Rows, kHumidity))
        return Fmt(QStringLiteral("%10.*f "), q ? q->RoundDigits : 2, r->Value).trimmed();
    return QStringLiteral("0");
}

void SetEnergyVariables(const TCertPrintSource& source, TVariables& v)
{
    // An energy id of 0 means the recipe has no energy nutrient; the four figures then start from
    // 0.
    const TCertNutrient* e = source.EnergyQltID != 0 ? source.Nutrient(source.EnergyQltID) : nullptr;
    const int d = e ? e->RoundDigits : 2;
    const bool kcal = e && e->BaseMeasureID == kKcalPer100g;
    // Energy in kcal is rounded to a whole number. A value in MJ is multiplied by 23.8846, the
    // inverse of kKcalToMJ: 12.5604 gives 300.
    const auto mekcal = [&](double x) { return kcal ? Whole(x) : RoundToDigits(x * 23.8846, d); };
    const auto me = [&](double x) { return kcal ? RoundToDigits(x * kKcalToMJ, d) : x; };
    const double mek = e ? mekcal(e->Value) : 0.0;
    // The figure without enzymes differs only when FmntInclusion is set; otherwise it repeats the
    // full one.
    const double mekWO = e ? (source.FmntInclusion ? mekcal(e->PureValue) : mek) : 0.0;
    double meValue = e ? me(e->Value) : 0.0;
    // Must be taken before meValue is replaced below, so that it stays the recipe's figure even
    // when the analysis supplies ME.
    const double meWO = e ? (source.FmntInclusion ? me(e->PureValue) : meValue) : 0.0;
    // -1 means that no analysis row was found. A row with value 0 therefore does replace ME with
    // 0.
    double b = -1;
    // The analysed energy of the animal kind replaces ME alone. If several kinds are set, the last
    // one with a row wins. The value for birds is converted and rounded: 290 * 0.0418 is 12.122,
    // or 12.12 at two digits. Those for pigs and cattle are taken as stored.
    if (source.IsBird)
        if (const TCertAnalysisRow* r = RowOf(source.Rows, 123))
            b = RoundToDigits(r->Value * 0.0418, d);
    if (source.IsPig)
        if (const TCertAnalysisRow* r = RowOf(source.Rows, 4))
            b = r->Value;
    if (source.IsCow)
        if (const TCertAnalysisRow* r = RowOf(source.Rows, 3))
            b = r->Value;
    if (b != -1)
        meValue = b;
    v.Value(QStringLiteral("MEKCal"), mek);
    v.Value(QStringLiteral("MEKCalWOEnzyme"), mekWO);
    v.Value(QStringLiteral("ME"), meValue);
    v.Value(QStringLiteral("MEWOEnzyme"), meWO);
}

QString PackingDate(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    QString text = DateToStr(date.date());
    // Midnight is treated as a date without a time, so only another time of day is appended.
    if (date.time() != QTime(0, 0))
        text += QLatin1Char(' ') + date.time().toString(QStringLiteral("hh:mm:ss"));
    return LC("Дата выбоя: ") + text;
}

std::vector<TCertIngredientRow> IngredientRows(const TCertPrintSource& source, const TCertTables& t)
{
    std::vector<TCertIngredientRow> rows;
    for (const TCertRawRow& r : t.Raw) {
        // The rows follow t.Raw, so they keep its filter and order. The number of digits comes
        // from the first recipe line with that raw id, or is 2 without one.
        const TCertRcpLine* line = source.Line(r.RawID);
        rows.push_back({r.QltID, r.RawName, r.Name, r.Pct, r.Flag, line ? line->RoundDigits : 2});
    }
    return rows;
}

QString AdditivesText(const TCertPrintSource& source, const TCertPrintMode& mode)
{
    // Unless the recipe is a premix and the setting asks for all raw materials, one of two
    // ready-made texts is used, with or without percentages.
    if (!(source.IsPremix && source.Settings.PrintAllAddRawInPremix))
        return mode.ShowPctZPPPForIzvr ? source.SuppRawComponentsWOPct : source.SuppRawComponents;
    std::vector<TCertAddRawLine> lines;
    // All recipe lines are handed over unfiltered, fillers included and marked as such.
    for (const TCertRcpLine& l : source.Lines)
        lines.push_back({source.Settings.UseRawFullNameInReports ? l.ReportName : l.ShortReportName, l.RawPct,
                         l.DozeInFeed, l.IsFiller, l.SequenceID});
    return AllAddRawText(lines, {true, mode.ShowPctZPPPForIzvr, source.AddRawMeasureName, source.AddRawPctToMeasure});
}

} // namespace

// Null when the recipe has no such nutrient, which callers must expect. The pointer refers into
// Nutrients and lasts as long as that vector is unchanged; Line does the same for Lines.
const TCertNutrient* TCertPrintSource::Nutrient(int qltID) const
{
    const auto it = std::find_if(Nutrients.begin(), Nutrients.end(), [qltID](const TCertNutrient& q) { return q.QltID == qltID; });
    return it == Nutrients.end() ? nullptr : &*it;
}

const TCertRcpLine* TCertPrintSource::Line(int rawID) const
{
    const auto it = std::find_if(Lines.begin(), Lines.end(), [rawID](const TCertRcpLine& l) { return l.RawID == rawID; });
    return it == Lines.end() ? nullptr : &*it;
}

// Starts from empty tables, which the two-column fills depend on. BuildSolvane comes last because
// it reads what BuildQlt has stored; for other documents its tables stay empty.
TCertTables BuildCertTables(const TCertPrintSource& source, const TCertPrintMode& mode)
{
    TCertTables t;
    BuildRaw(source, mode, t);
    BuildQlt(source, mode, t);
    BuildTTX(source, t);
    if (mode.IsSolvaneCert())
        BuildSolvane(source, t);
    return t;
}

// Returns false for a name it does not know and leaves `value` as it was. A known name returns
// true even when its text is empty.
bool CertReportValue(const TCertPrintSource& source, const TCertPrintMode& mode, int rawID, const QString& name,
                     QVariant& value)
{
    if (name == QLatin1String("IngInclusionRate")) {
        QString text;
        const TCertRcpLine* line = source.Line(rawID);
        if (line && !mode.ShowPctZPPPForIzvr && line->RawPct != 0) {
            // Premix lines and lines without InnerDoze print as a whole number per tonne, so 0.05
            // % becomes 500. The others print as a percentage with the line's own digits.
            text = source.IsPremix || !line->InnerDoze
                       ? Fmt(QStringLiteral("%5.0f %s"), line->RawPct * 10000, source.GrPerTonne)
                       : Fmt(QStringLiteral("%2.*f %%"), line->RoundDigits, line->RawPct);
        }
        value = text.trimmed();
        return true;
    }
    if (name == QLatin1String("Certificate")) {
        value = source.Certif;
        return true;
    }
    if (name == QLatin1String("OKP")) {
        value = source.Okp;
        return true;
    }
    return false;
}

bool CertHasNutrientRows(const TCertPrintSource& source) { return !source.Rows.empty() || !source.SuppRows.empty(); }

// Splits a text at its first bracket: part 1 is before it, part 2 inside, part 3 after. For A1 (B
// (C)) D, part 2 is B (C) and part 3 is D. Part 1 keeps its trailing space, the other two are
// trimmed. Without a bracket, part 1 is the whole text and the others are empty.
QString SplitBracketedText(const QString& text, int part)
{
    const int open = text.indexOf(QLatin1Char('('));
    if (open < 0)
        return part == 1 ? text : QString();
    // If the bracket is never closed, the end of the text stands in for it: part 2 takes the rest
    // and part 3 is empty.
    int close = text.size();
    // Depth starts at 1 for the bracket already found, so nested pairs are passed over until the
    // matching one closes it.
    for (int i = open + 1, depth = 1; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('('))
            ++depth;
        else if (text[i] == QLatin1Char(')') && --depth == 0) {
            close = i;
            break;
        }
    }
    switch (part) {
    case 1:
        return text.left(open);
    case 2:
        return text.mid(open + 1, close - open - 1).trimmed();
    case 3:
        return text.mid(close + 1).trimmed();
    default:
        return {};
    }
}

std::vector<TCertVariable> CertReportVariables(const TCertPrintSource& source, const TCertTables& t,
                                               const TCertPrintMode& mode)
{
    const TCertSettings& s = source.Settings;
    const TQltAnalysis& a = source.Analysis;
    TVariables v;
    // Entered empty first, so the variable exists even when the sieve text is switched off.
    v.Text(QStringLiteral("SuppInfo"), QString());
    if (s.PrintQltCertShod)
        v.Text(QStringLiteral("SuppInfo"), SieveText(a));
    v.Text(QStringLiteral("Certificate"), source.HasProduct ? source.Certif : QString());
    v.Text(QStringLiteral("StorageLife"), source.CertInfo.StorageTime.trimmed());
    v.Text(QStringLiteral("Client"), source.Client.ClientFName);
    v.Text(QStringLiteral("ClientAddress"), source.Client.Address);
    v.Text(QStringLiteral("Enterprise"), source.Enterprise.ClientFName);
    v.Text(QStringLiteral("EnterpriseAddress"), source.Enterprise.Address);
    v.Text(QStringLiteral("EnterprisePhones"), s.EnterprisePhones);
    v.Text(QStringLiteral("EnterpriseWWW"), source.Enterprise.WWW);
    v.Text(QStringLiteral("EnterpriseCountry"), s.EntprsCountry);
    v.Text(QStringLiteral("EnterpriseRailway"), s.EntprsRailwayP);
    v.Text(QStringLiteral("NormativeDocument"), source.NormativeDocument);
    v.Text(QStringLiteral("OKPCode"), source.CertInfo.Okp);
    v.Text(QStringLiteral("OKPCode2"), LC("код ОК 005 (ОКП): ") + source.CertInfo.Okp);
    v.Text(QStringLiteral("Shod_1_2mm"), Shown(a.Measures[mShod12]));
    v.Text(QStringLiteral("IncludedIngredientsClasses"),
           IncludedIngredientsClassesText(source.Texts, IngredientClassNamesFor(source.ClientSignature)));
    // Without a code a single space is given, and the caption is left out with it.
    v.Text(QStringLiteral("TNVED"), a.TnVedTs.isEmpty() ? QStringLiteral(" ") : LC("код ТН ВЭД ТС: ") + a.TnVedTs);
    v.Text(QStringLiteral("LotNumber"), a.PartNo);
    v.Value(QStringLiteral("ProductionDate"), a.MakeDate);
    v.Text(QStringLiteral("PackingDate"), PackingDate(a.VyboiDate));
    v.Text(QStringLiteral("ProdKindName"), source.AltProdKindName);
    v.Text(QStringLiteral("RcpNumber"), Fmt(QStringLiteral("%s %s"), LC("№"), source.StrNum));
    // Computed once for two variables: its flags name the premix in RcpDescr and its line becomes
    // PremixQltAsStr.
    const TPremixKind kind = PremixQltText(t);
    v.Text(QStringLiteral("RcpDescr"), RcpDescr(source, mode, kind));
    v.Text(QStringLiteral("Comment"), source.Comment.trimmed());
    v.Text(QStringLiteral("ProdDestionation"), source.ProdDestination);
    v.Text(QStringLiteral("NormativeDocument"), source.NormativeDocument);
    v.Text(QStringLiteral("Additives"), AdditivesText(source, mode));
    v.Text(QStringLiteral("SuppQltList"), SuppQltListText(source, t));
    // The recipe's comment doubles as the source of the Solvane code and the two premix names,
    // written as code (name 1) name 2.
    const QString comment = source.Comment.trimmed();
    v.Text(QStringLiteral("SolvaneCode"), SplitBracketedText(comment, 1));
    v.Text(QStringLiteral("SolvanePremixName1"), SplitBracketedText(comment, 2));
    v.Text(QStringLiteral("SolvanePremixName2"), SplitBracketedText(comment, 3));
    v.Text(QStringLiteral("ConcentratePercent"),
           source.ConcentratePct != 0 ? Fmt(QStringLiteral("%.2f%%"), source.ConcentratePct) : QStringLiteral(" "));
    v.Value(QStringLiteral("IsPremix"), mode.IsPremix);
    v.Value(QStringLiteral("ShowActualQlt"), s.ShowQltValueAtQltCert);
    v.Value(QStringLiteral("LotWeight"), a.Qnt);
    v.Value(QStringLiteral("PackUnitWeight"), a.PackUnitWeight);
    // Without a bag weight there are no bags to count.
    v.Value(QStringLiteral("BagsCount"), a.PackUnitWeight > 0 ? Whole(a.Qnt / a.PackUnitWeight) : 0.0);
    v.Text(QStringLiteral("ContainsAdditives"), mode.IsPremix ? QString() : ContainsAdditivesText(source.Texts));
    v.Text(QStringLiteral("PremixQltAsStr"), kind.Line);
    v.Text(QStringLiteral("RcpComposition"),
           mode.IsSolvaneLabel() ? SolvaneRcpCompositionText(source.Texts, s.PrintFillerComposition)
                                 : RcpCompositionText(IngredientRows(source, t), {mode.IsPremix, mode.NewSertWPct}));
    // Only the names are used here. The list is empty for a product that is not a premix, and the
    // caption is then dropped too.
    QStringList fillers;
    for (const auto& [name, qnt] : t.Filler)
        fillers << name;
    const QString filler = fillers.join(QStringLiteral(", "));
    v.Text(QStringLiteral("Filler"), filler.isEmpty() ? filler : LC("Наполнитель: ") + filler);
    // Only the ZPP43 forms get this variable. The shares are summed as grams per tonne and divided
    // by 1000, so fillers of 2.5 % in total give 25; a product that is not a premix gives 0.
    if (mode.NewSertByZPP43) {
        double amount = 0;
        if (source.IsPremix)
            for (const TCertRcpLine& l : source.Lines)
                if (l.IsFiller)
                    amount += l.RawPct * 10000;
        v.Text(QStringLiteral("FillerQuantity"), Fmt(QStringLiteral("%9.4f"), amount / 1000));
    }
    v.Value(QStringLiteral("ShowIngInclusion"), mode.Action == A::QltCert43);
    v.Text(QStringLiteral("InstructionsForUse2"), QString());
    v.Text(QStringLiteral("InstructionsForUse"), source.CertInfo.Comment);
    v.Text(QStringLiteral("CertificationBody"), s.CertificationBody);
    v.Text(QStringLiteral("HeadOfLaboratory"),
           source.LabHead.EmpTypeName + QStringLiteral(": ") + QString(20, QLatin1Char('_')) + source.LabHead.EmpName);
    v.Text(QStringLiteral("HeadOfLaboratoryFamily"), source.LabHead.EmpName);
    v.Value(QStringLiteral("ShowProductionDate"), s.ShowMakeDateInLabel);
    v.Value(QStringLiteral("ShowISO9001"), s.ShowISO9001InLabel);
    // Counts the source rows, so humidity is included even where SuppQltList omits it.
    v.Value(QStringLiteral("SuppQltCount"), int(source.SuppRows.size()));
    v.Value(QStringLiteral("ShowRST"), s.ShowSertSign);
    v.Value(QStringLiteral("ShowTraceElements"), s.ShowBAVAtQltCert);
    SetPremixAminoAcids(source, mode, v);
    v.Text(QStringLiteral("StorageTime"), source.CertInfo.StorageTime);
    v.Text(QStringLiteral("UsabilityPeriod"), source.CertInfo.UsabilityPeriod);
    SetNutrientVariables(source, t, v);
    v.Text(QStringLiteral("HumidityActual"), HumidityActual(source, mode, t));
    // A percentage times 10 is kilograms per tonne: a concentration of 1 gives 10 kg. Rounding to
    // 3 digits keeps binary fractions out of the text.
    const double rate = RoundToDigits(source.Concentration * 10, 3);
    // A product that is not a premix reports a rate of 1 and an empty text.
    v.Value(QStringLiteral("PremixInclusionRate"), mode.IsPremix ? source.Concentration : 1.0);
    v.Text(QStringLiteral("PremixInclusionRateStr"),
           !mode.IsPremix           ? QString()
           : mode.IsSolvaneLabel() ? Fmt(LC("%g кг премикса на 1 т комбикорма"), rate)
                                   : Fmt(LC("Норма ввода: %g кг премикса на 1 т комбикорма"), rate));
    v.Text(QStringLiteral("InteractionsWithOther"), InteractionsWithOtherText(source.Texts));
    v.Text(QStringLiteral("RestrictionsOnUse"), RestrictionsOnUseText(source.Texts));
    SetEnergyVariables(source, v);
    return v.Take();
}
