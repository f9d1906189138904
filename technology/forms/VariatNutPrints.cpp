/*
 * Builds the table behind four amino acid prints and hands the report its variables. Build empties
 * the table, remembers the kind of print and passes control to one of three builders, two of the
 * prints sharing the last one. A builder walks the group and its subgroups, makes rows in memory
 * with coefficients looked up in the quality systems, sorts them and appends them in one go. Apply
 * reads the kind of print that Build stored, so it has to run after Build.
 */
#include "technology/forms/VariatNutPrints.h"

#include "formulas/quality-systems/QltSysDM.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/report/Report.h"

#include <QVariant>
#include <algorithm>
#include <tuple>

namespace {

// The id under which a raw's protein is looked up among its values. That protein fills CPValue and
// is the input of the regression.
constexpr int kProtein = 7;
// The book the digestible amino acids are compared with.
constexpr int kReferenceBook = 6;
// The animal kind the digestible amino acids are compared for.
constexpr int kCompareKind = 2;

// The columns of the table, in this order.
enum TColumn { cRawGroupID, cName, cQltName, cK1, cK2, cCPValue, cRawSeq, cQltSeq, cGrpSeq, cKindName, cDigestion, cCount };

using TRow = std::vector<QVariant>;

// Starts a row with its numeric cells at zero, so a coefficient that is not found prints as 0 and
// not as an empty cell. The kind name stays unset unless the caller fills it.
TRow Row(int id, const QString& name, const QString& qlt, int rawSeq, int qltSeq, int grpSeq)
{
    // Cells go by position: the order of TColumn has to match the order in which the constructor
    // adds the fields, and a new column needs a change in both.
    TRow r(cCount);
    r[cRawGroupID] = id;
    r[cName] = name;
    r[cQltName] = qlt;
    r[cRawSeq] = rawSeq;
    r[cQltSeq] = qltSeq;
    r[cGrpSeq] = grpSeq;
    r[cK1] = 0.0;
    r[cK2] = 0.0;
    r[cCPValue] = 0.0;
    r[cDigestion] = 0.0;
    return r;
}

// Sorts the rows by the columns given, each compared as a number or a text.
void SortRows(std::vector<TRow>& rows, std::initializer_list<int> columns)
{
    // The sort is stable, so rows equal in the given columns keep the order in which the builder
    // made them.
    std::stable_sort(rows.begin(), rows.end(), [&](const TRow& a, const TRow& b) {
        for (int c : columns) {
            if (c == cKindName || c == cName) {
                const int cmp = QString::compare(a[c].toString(), b[c].toString());
                if (cmp != 0)
                    return cmp < 0;
            } else if (a[c].toInt() != b[c].toInt()) {
                // Numbers are compared as integers, which suits ids and sequence numbers. A
                // fractional column such as cK1 would lose its fraction here.
                return a[c].toInt() < b[c].toInt();
            }
        }
        // Equal rows must give false, or the comparison would not be a valid strict ordering for
        // the sort.
        return false;
    });
}

// A nutrient without a value for the raw counts as 0.
double ValueOf(const std::map<int, double>& values, int qlt)
{
    const auto it = values.find(qlt);
    return it == values.end() ? 0 : it->second;
}

} // namespace

TAACoeffsReportData::TAACoeffsReportData(TQltSysDM& systems, const TAACoeffReads& reads) : FSystems(systems), FReads(reads)
{
    mdsQltRegression.AddField(QStringLiteral("RAW_GROUP_ID"), ftInteger);
    mdsQltRegression.AddField(QStringLiteral("Raw_Group_Name"), ftWideString, 128);
    mdsQltRegression.AddField(QStringLiteral("QLT_NAME"), ftWideString, 32);
    mdsQltRegression.AddField(QStringLiteral("K1"), ftFloat);
    mdsQltRegression.AddField(QStringLiteral("K2"), ftFloat);
    mdsQltRegression.AddField(QStringLiteral("CPValue"), ftFloat);
    mdsQltRegression.AddField(QStringLiteral("RAW_SEQ_ID"), ftInteger);
    mdsQltRegression.AddField(QStringLiteral("QLT_SEQ_ID"), ftInteger);
    mdsQltRegression.AddField(QStringLiteral("GRP_SEQ_ID"), ftInteger);
    mdsQltRegression.AddField(QStringLiteral("NAME"), ftWideString, 128);
    mdsQltRegression.AddField(QStringLiteral("Digestion"), ftFloat);
}

// Three prints share the regression template; Apply sets isAAValues so that the template can tell
// values from coefficients.
QString TAACoeffsReportData::TemplateOf(TAAPrint print)
{
    return print == TAAPrint::DigestCoeffs ? QStringLiteral("Dcts/AADigestCoeffs") : QStringLiteral("Dcts/AARegressionCoeffs");
}

void TAACoeffsReportData::Build(TAAPrint print, int bookID, int groupID)
{
    FPrint = print;
    // The row source changes its name with the template, so this choice has to stay in step with
    // TemplateOf.
    FRows.SetUserName(print == TAAPrint::DigestCoeffs ? QStringLiteral("frdsDigestCoeffs") : QStringLiteral("frdsRegressionCoeffs"));
    // The table is created anew before the builder runs, so a builder that returns early for an
    // unknown book leaves no rows of the previous print.
    mdsQltRegression.Close();
    mdsQltRegression.CreateDataSet();
    switch (print) {
    case TAAPrint::DigestCoeffs:
        BuildDigestCoeffs(bookID, groupID);
        break;
    case TAAPrint::RegressionCoeffs:
        BuildRegressionCoeffs(bookID, groupID);
        break;
    case TAAPrint::ValuesByRegression:
        BuildValuesByRegression(bookID, groupID, false);
        break;
    case TAAPrint::DigestValuesByRegression:
        BuildValuesByRegression(bookID, groupID, true);
        break;
    }
}

// Makes a row for each pair of shown kind and amino acid, first for the group and then for each of
// its raws. With 2 kinds, 10 amino acids and 3 raws a group yields 2 * 10 * (1 + 3) = 80 rows.
void TAACoeffsReportData::BuildDigestCoeffs(int bookID, int groupID)
{
    const TQltSystem* book = FSystems.GetByID(bookID);
    if (!book)
        return;
    std::vector<TAACoeffReads::TNutrient> amino = FReads.AminoAcids();
    std::erase_if(amino, [](const auto& n) { return n.ID == 35 || n.ID == 37; });
    std::vector<TRow> rows;
    // Callers pass either a raw or a group and 0 for the other. A missing coefficient and a stored
    // zero look the same in the print.
    auto digestion = [&](int kind, int qlt, int raw, int group) {
        const TDigestibilityCoeff* c = FSystems.Digestibility(bookID, kind, qlt, raw, group);
        return c ? c->Coeff() : 0.0;
    };
    std::vector<const TQltSysBeast*> kinds;
    // Without a filter in FKindShown every kind of the book is taken.
    for (const auto& kind : book->BeastList())
        if (!FKindShown || FKindShown(kind->BST_ID()))
            kinds.push_back(kind.get());
    for (const TAACoeffReads::TGroup& g : FReads.GroupAndSubgroups(groupID)) {
        for (const TQltSysBeast* kind : kinds)
            for (const TAACoeffReads::TNutrient& n : amino) {
                // The nutrient's name is cut to its first three characters. The raw sequence of 0
                // puts the group's row ahead of raws with positive numbers.
                TRow r = Row(g.ID, g.Name, n.Name.left(3), 0, n.SequenceID, g.SequenceID);
                r[cKindName] = kind->BeastName();
                r[cDigestion] = digestion(kind->BST_ID(), n.ID, 0, g.ID);
                rows.push_back(std::move(r));
            }
        for (const TAACoeffReads::TRaw& raw : FReads.RawsOfGroup(g.ID))
            for (const TQltSysBeast* kind : kinds)
                for (const TAACoeffReads::TNutrient& n : amino) {
                    TRow r = Row(raw.ID, raw.ShortName, n.Name.left(3), raw.SequenceID, n.SequenceID, g.SequenceID);
                    r[cKindName] = kind->BeastName();
                    r[cDigestion] = digestion(kind->BST_ID(), n.ID, raw.ID, 0);
                    rows.push_back(std::move(r));
                }
    }
    // The kind leads the order because the loops above scatter its rows over the groups.
    SortRows(rows, {cKindName, cGrpSeq, cRawSeq, cQltSeq});
    mdsQltRegression.AppendRows(std::move(rows));
}

void TAACoeffsReportData::BuildRegressionCoeffs(int bookID, int groupID)
{
    if (!FSystems.GetByID(bookID))
        return;
    std::vector<TAACoeffReads::TNutrient> amino = FReads.AminoAcids();
    std::erase_if(amino, [](const auto& n) { return n.ID == 19 || n.ID == 35 || n.ID == 37; });
    std::vector<TRow> rows;
    // The row is added even when no coefficient is found; K1 and K2 then keep their zeros.
    auto put = [&](TRow r, int qlt, int raw, int group) {
        if (const TRegressionCoeff* c = FSystems.Regression(bookID, qlt, raw, group)) {
            r[cK1] = c->Coeff();
            r[cK2] = c->Coeff2();
        }
        rows.push_back(std::move(r));
    };
    QString previous;
    for (const TAACoeffReads::TGroup& g : FReads.GroupAndSubgroups(groupID)) {
        // Two groups of one name in a row are told apart by the second one's id.
        const QString name = g.Name + (g.Name == previous ? Format(LC("(гр. %d)"), {g.ID}) : LC("(гр.)"));
        // The bare name is kept, without the suffix, so a third group of the same name in a row
        // gets its id too.
        previous = g.Name;
        for (const TAACoeffReads::TNutrient& n : amino)
            put(Row(g.ID, name, n.Name, 0, n.SequenceID, g.SequenceID), n.ID, 0, g.ID);
        for (const TAACoeffReads::TRaw& raw : FReads.RawsOfGroup(g.ID))
            for (const TAACoeffReads::TNutrient& n : amino)
                put(Row(raw.ID, raw.ShortName, n.Name, raw.SequenceID, n.SequenceID, g.SequenceID), n.ID, raw.ID, 0);
    }
    SortRows(rows, {cGrpSeq, cRawSeq, cQltSeq});
    mdsQltRegression.AppendRows(std::move(rows));
}

// Makes rows for raws alone, not for groups. K1 and K2 hold the two figures to compare: the stored
// value against the one computed by regression, or the digestible amount by the reference book
// against that by the chosen book.
void TAACoeffsReportData::BuildValuesByRegression(int bookID, int groupID, bool digestible)
{
    if (!FSystems.GetByID(bookID))
        return;
    std::vector<TAACoeffReads::TNutrient> amino = FReads.AminoAcids();
    // Both ends of the id range are dropped, and just for the digestible print.
    std::erase_if(amino, [digestible](const auto& n) {
        return n.ID == 35 || n.ID == 37 || (digestible && n.ID >= 105 && n.ID <= 109);
    });
    std::vector<TRow> rows;
    for (const TAACoeffReads::TGroup& g : FReads.GroupAndSubgroups(groupID))
        for (const TAACoeffReads::TRaw& raw : FReads.RawsOfGroup(g.ID)) {
            const std::map<int, double> values = FReads.RawValues(raw.ID);
            const double protein = ValueOf(values, kProtein);
            for (const TAACoeffReads::TNutrient& n : amino) {
                const double v = ValueOf(values, n.ID);
                TRow r = Row(raw.ID, raw.ShortName, n.Name, raw.SequenceID, n.SequenceID, g.SequenceID);
                r[cCPValue] = protein;
                if (digestible) {
                    // Both books are asked for the same fixed kind, so FKindShown has no effect on
                    // this print.
                    const TDigestibilityCoeff* ref = FSystems.Digestibility(kReferenceBook, kCompareKind, n.ID, raw.ID, 0);
                    const TDigestibilityCoeff* own = FSystems.Digestibility(bookID, kCompareKind, n.ID, raw.ID, 0);
                    // The coefficient is a percentage: a value of 8 with a coefficient of 90 gives
                    // 7.2.
                    r[cK1] = v * (ref ? ref->Coeff() : 0.0) / 100;
                    r[cK2] = v * (own ? own->Coeff() : 0.0) / 100;
                } else {
                    r[cK1] = v;
                    const TRegressionCoeff* c = FSystems.Regression(bookID, n.ID, raw.ID, 0);
                    // A straight line over protein: protein 40 with coefficients 0.06 and 0.2
                    // gives 40 * 0.06 + 0.2 = 2.6. Without a regression the result is 0, not the
                    // stored value.
                    r[cK2] = c ? protein * c->Coeff() + c->Coeff2() : 0.0;
                }
                rows.push_back(std::move(r));
            }
        }
    // The group is not part of this order, so raws of different subgroups are merged by their own
    // sequence numbers.
    SortRows(rows, {cRawSeq, cQltSeq});
    mdsQltRegression.AppendRows(std::move(rows));
}

void TAACoeffsReportData::Apply(TfrxReport& report)
{
    SetReportStrVariable(report, QStringLiteral("Header"), FHeader);
    // The digestibility template is separate and gets just the header.
    if (FPrint != TAAPrint::DigestCoeffs) {
        report.SetVariable(QStringLiteral("isAAValues"),
                           FPrint == TAAPrint::ValuesByRegression || FPrint == TAAPrint::DigestValuesByRegression);
        SetReportStrVariable(report, QStringLiteral("ColHeader2"), QString());
    }
}
