// The tables and variables of a batch's certificate and label: the
// template and export name of each command, the rows of the nutrient,
// label, ingredient and physical tables, and the variables built from the
// batch, the recipe and the settings.
#include "quality/certificates/CertPrintKinds.h"
#include "quality/certificates/CertReport.h"

#include <QDateTime>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {

using A = TCertPrintAction;

// Fills a print source in memory, turns a print command into a mode, builds the tables for that
// mode and derives the report variables from both. The tests start from a common source, add the
// nutrients, analysis rows or recipe lines they need, and compare the printed texts exactly,
// spaces and punctuation included. The same source is often printed under several commands, to
// show what the command alone changes. Tables and variables are snapshots, so a change to the
// source shows only after they are built again.
QString Var(const std::vector<TCertVariable>& vars, const char* name, bool* found = nullptr)
{
    QString value;
    bool seen = false;
    // The loop does not stop at a match, so if a name occurred twice the last value would be
    // returned.
    for (const TCertVariable& v : vars)
        if (v.Name == QLatin1String(name)) {
            value = v.Value.toString();
            seen = true;
        }
    // A missing variable and an empty one both give an empty string; this flag is how a test tells
    // them apart.
    if (found)
        *found = seen;
    return value;
}

// The name is derived from the ID, so nutrient 7 is expected in the tables as Q7. The ID also
// serves as the sequence number, which makes the default order ascending by ID, and Value and
// PureValue start equal.
TCertNutrient Nutrient(int id, double value, int digits = 2, bool printable = true)
{
    TCertNutrient q;
    q.QltID = id;
    q.Name = q.ShortName = QStringLiteral("Q%1").arg(id);
    q.MeasureName = QStringLiteral("%");
    q.Value = q.PureValue = value;
    q.RoundDigits = digits;
    q.Printable = printable;
    q.SequenceID = id;
    return q;
}

// An empty name falls back to Q and the ID, the same text Nutrient gives, so a row and its
// nutrient agree unless a test names the row itself.
TCertAnalysisRow Row(int id, double value, const char* name = "", const char* mea = "%")
{
    TCertAnalysisRow r;
    r.QltID = id;
    r.QltName = r.ShortName = QString::fromUtf8(name).isEmpty() ? QStringLiteral("Q%1").arg(id) : QString::fromUtf8(name);
    r.MeasureName = QString::fromUtf8(mea);
    r.Value = value;
    return r;
}

// The common starting point: recipe number 15 with a product, but no nutrients, rows or lines. The
// kind name and the report name differ, so a description shows which of them it was built from.
TCertPrintSource Source()
{
    TCertPrintSource s;
    s.StrNum = QStringLiteral("15");
    s.RcpNum = QStringLiteral("15");
    s.HasProduct = true;
    s.AltProdKindName = QStringLiteral("КОМБИКОРМА ПОЛНОРАЦИОННОГО");
    s.ProdReportName = QStringLiteral("Премикс для бройлеров");
    return s;
}

// One mode goes to both steps. Tables built for one command and variables for another would
// describe two different prints.
std::vector<TCertVariable> Vars(const TCertPrintSource& s, A action)
{
    const TCertPrintMode mode = CertPrintModeOf(action, s.IsPremix);
    return CertReportVariables(s, BuildCertTables(s, mode), mode);
}

TEST(CertPrintKinds, EachCommandPrintsOnItsTemplateUnderItsExportName)
{
    struct Case {
        A Action;
        bool Premix;
        const char* Signature;
        const char* Template;
        const char* Export;
    };
    // Three things choose the template. The premix flag does for the plain label and the ZPP-43
    // certificate, and the signature does for the two SolvaneQltCert rows, which differ in nothing
    // else. Some commands share a template, such as QltCert43, QltCert43WOPct and Print.
    const Case cases[] = {
        {A::Label, true, "", "Premix/PremixLabelPortrait", "этикетка_рецепт_7"},
        {A::Label, false, "", "MixedFeed/MixedFeedLabel-51849", "этикетка_рецепт_7"},
        {A::QNew, true, "", "MixedFeed/MixedFeedQltCert-51849", "качественное_удостоверение_рецепт_7"},
        {A::QNewWPct, false, "", "MixedFeed/MixedFeedQltCert-51849", "качественное_удостоверение_рецепт_7"},
        {A::QltCertZPP43, true, "", "Premix/PremixQltCert-BY-ZPP-43b", "качественное_удостоверение_рецепт_7"},
        {A::QltCertZPP43WOPct, false, "", "MixedFeed/MixedFeedQltCert-BY-ZPP-43", "качественное_удостоверение_рецепт_7"},
        {A::QltCertZPP43_PF, false, "", "MixedFeed/MixedFeedQltCert-BY-ZPP-43-PF", "качественное_удостоверение_рецепт_7"},
        {A::MarvestaLabel, true, "MARVESTA", "ClientReports/Marvesta/PremixLabel-Marvesta", "этикетка_рецепт_7"},
        {A::MarvestaLabelPallette, true, "MARVESTA", "ClientReports/Marvesta/PremixLabel-MarvestaPallet", "этикетка_рецепт_7"},
        {A::QltCertMarvesta, true, "MARVESTA", "ClientReports/Marvesta/PremixQltCert-Marvesta", "качественное_удостоверение_рецепт_7"},
        {A::QltCertDravolt, true, "DRAVOLT", "ClientReports/Dravolt/PremixQltCert-Dravolt", "качественное_удостоверение_рецепт_7"},
        {A::DravoltLabel4, true, "DRAVOLT", "Premix/PremixLabelPortrait-4", "этикетка_рецепт_7"},
        {A::DravoltLabel4alb, true, "DRAVOLT", "Premix/PremixLabelLandscape", "этикетка_рецепт_7"},
        {A::SolvaneLabel, true, "SOLVANE", "ClientReports/Solvane/PremixLabel-Solvane", "этикетка_рецепт_7"},
        {A::SolvaneLabel2, true, "SOLVANE", "ClientReports/Solvane/PremixLabel2-Solvane", "этикетка_рецепт_7"},
        {A::SolvaneQltCert, true, "SOLVANE", "ClientReports/Solvane/PremixQltCert-Solvane", "качественное_удостоверение_рецепт_7"},
        {A::SolvaneQltCert, true, "QUELLMONT", "ClientReports/quellmont/PremixQltCert-Quellmont", "качественное_удостоверение_рецепт_7"},
        {A::QltCert43, false, "", "MixedFeed/MixedFeedQltCert-43", "качественное_удостоверение_рецепт_7"},
        {A::QltCert43WOPct, true, "", "MixedFeed/MixedFeedQltCert-43", "качественное_удостоверение_рецепт_7"},
        {A::Print, false, "", "MixedFeed/MixedFeedQltCert-43", "качественное_удостоверение_рецепт_7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Template);
        const QString name = CertTemplateName(CertPrintModeOf(c.Action, c.Premix), QString::fromUtf8(c.Signature));
        EXPECT_EQ(name, QString::fromUtf8(c.Template));
        // The export name is made from the template name just returned, not from the command, so a
        // wrong template can fail this check as well. The recipe number 7 goes at the end.
        EXPECT_EQ(CertExportFileName(name, QStringLiteral("7")), QString::fromUtf8(c.Export));
    }
}

TEST(CertPrintKinds, CustomerCommandsShowOnlyForTheirSignatures)
{
    struct Case {
        A Action;
        const char* Signature;
        bool PremixEditor;
        bool Offered;
    };
    // A matching signature is not enough for every command: QltCertDravolt is offered with the
    // premix editor flag and hidden without it, while DravoltLabel4 is offered without the flag.
    // QNew needs no signature, and SolvaneLabel2 accepts a second one.
    const Case cases[] = {
        {A::QNew, "", false, true},           {A::MarvestaLabel, "", true, false},
        {A::MarvestaLabel, "MARVESTA", false, true}, {A::SolvaneLabel2, "QUELLMONT", true, true},
        {A::SolvaneQltCert, "DRAVOLT", true, false}, {A::QltCertDravolt, "DRAVOLT", true, true},
        {A::QltCertDravolt, "DRAVOLT", false, false}, {A::DravoltLabel4, "DRAVOLT", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CertPrintCommandOf(c.Action).Name);
        EXPECT_EQ(CertPrintOffered(CertPrintCommandOf(c.Action), QString::fromUtf8(c.Signature), c.PremixEditor), c.Offered);
    }
    // The caption has two spaces before the unit, and the comparison is exact.
    EXPECT_EQ(CertPrintCommandOf(A::DravoltLabel4).Caption, QStringLiteral("Этикетка (4  шт)"));
}

TEST(CertReport, NutrientTablesKeepHumidityLastAndSplitTheLabelInTwoColumns)
{
    TCertPrintSource s = Source();
    for (int id : {7, 9, 10, 15, 17, 49, 50})
        s.Nutrients.push_back(Nutrient(id, 5));
    // Rows 10, 50 and 99 are zero, and 99 has no nutrient in the source either. That leaves 7, 9,
    // 15, 49 and humidity, which is 17.
    s.Rows = {Row(7, 20), Row(9, 3), Row(10, 0), Row(15, 5), Row(49, 1), Row(50, 0), Row(17, 12), Row(99, 0)};
    const TCertPrintMode mode = CertPrintModeOf(A::QNew, false);
    const TCertTables t = BuildCertTables(s, mode);
    ASSERT_FALSE(t.GuarantedQlt.empty());
    EXPECT_EQ(t.GuarantedQlt.back().QltID, 17);
    // Nutrient 17 was created with two digits, so the single digit here is set by the table and
    // not taken from the source.
    EXPECT_EQ(t.GuarantedQlt.back().RoundDigits, 1);
    for (const TCertQltRow& r : t.Qlt)
        EXPECT_NE(r.QltID, 17);
    // Zero rows without bounds stay out of the nutrient tables.
    EXPECT_EQ(t.Qlt.size(), 4u);
    // Five non-zero rows: three label rows, the third with an empty second column.
    ASSERT_EQ(t.Label.size(), 3u);
    // The columns fill downwards, not across: the first three of five entries go to the left, and
    // the fourth, Q49, opens the right column beside Q7.
    EXPECT_EQ(t.Label[0].QltName1, QStringLiteral("Q7"));
    EXPECT_EQ(t.Label[0].Value1, QStringLiteral("20 %"));
    EXPECT_EQ(t.Label[0].QltName2, QStringLiteral("Q49"));
    EXPECT_EQ(t.Label[2].QltName1, QStringLiteral("Q15"));
    EXPECT_TRUE(t.Label[2].QltName2.isEmpty());
}

TEST(CertReport, GuaranteedRangeComesFromTheRecipeWhenTheSettingIsOn)
{
    TCertPrintSource s = Source();
    TCertNutrient ash = Nutrient(15, 20, 1);
    ash.GuarantedMin = 19.6;
    ash.GuarantedMax = 20.4;
    TCertNutrient humidity = Nutrient(17, 12, 1);
    humidity.QltMax = 14;
    s.Nutrients = {ash, humidity};
    // The bounds 1 and 99 on the row itself are decoys. With the setting on, the range must come
    // from the nutrient, 19.6 to 20.4.
    TCertAnalysisRow row = Row(15, 21);
    row.Min = 1;
    row.Max = 99;
    s.Rows = {row};
    // Humidity is given among the supplementary rows here, so it lands in their table with the
    // nutrient's upper bound of 14, and the guaranteed table keeps its single row.
    s.SuppRows = {Row(17, 12)};
    s.Settings.CalcGuarantedQltRange = true;
    const TCertTables t = BuildCertTables(s, CertPrintModeOf(A::QNew, false));
    ASSERT_EQ(t.GuarantedQlt.size(), 1u);
    EXPECT_DOUBLE_EQ(t.GuarantedQlt[0].Min, 19.6);
    EXPECT_DOUBLE_EQ(t.GuarantedQlt[0].Max, 20.4);
    ASSERT_EQ(t.SuppQlt.size(), 1u);
    EXPECT_DOUBLE_EQ(t.SuppQlt[0].Max, 14);
}

TEST(CertReport, PremixTableHasHeadingsOnlyOnTheBelarusForm)
{
    TCertPrintSource s = Source();
    s.IsPremix = true;
    // Two nutrients belong to group 6 and one to group 5. Nutrient 71 has the lowest sequence
    // number, yet its group must follow the vitamins.
    for (auto [id, group] : {std::pair{82, 6}, std::pair{84, 6}, std::pair{71, 5}}) {
        TCertNutrient q = Nutrient(id, 1);
        q.InPremixList = true;
        q.ValuePremix = 10;
        q.OwnGroupID = group;
        s.Nutrients.push_back(q);
    }
    EXPECT_EQ(BuildCertTables(s, CertPrintModeOf(A::QNew, true)).Premix.size(), 3u);
    const TCertTables pf = BuildCertTables(s, CertPrintModeOf(A::QltCertZPP43_PF, true));
    // Three nutrients and two headings make five rows: a heading at 0, its two vitamins at 1 and
    // 2, the next heading at 3 and its single nutrient at 4.
    ASSERT_EQ(pf.Premix.size(), 5u);
    EXPECT_EQ(pf.Premix[0].QltName, QStringLiteral("Витамины"));
    EXPECT_EQ(pf.Premix[3].QltName, QStringLiteral("Микроэлементы"));
}

TEST(CertReport, IngredientsFillersAndInclusionRates)
{
    TCertPrintSource s = Source();
    const auto line = [](int id, const char* name, double pct, bool inner = true, bool filler = false) {
        TCertRcpLine l;
        l.RawID = id;
        l.ReportName = l.ShortReportName = QString::fromUtf8(name);
        l.RawPct = pct;
        l.InnerDoze = inner;
        l.IsFiller = filler;
        l.RoundDigits = 2;
        return l;
    };
    // Each line tries a different rule: a share that needs rounding, a line with ID 100, one dosed
    // outside the inner recipe, a filler and a zero share.
    s.Lines = {line(1, "Пшеница", 12.346), line(100, "Концентрат", 50), line(2, "Фитаза", 0.05, false),
               line(3, "Ячмень", 40), line(4, "Мел", 2.5, true, true), line(5, "Соль", 0)};
    TCertTables t = BuildCertTables(s, CertPrintModeOf(A::QNew, false));
    // Four of the six lines remain. Barley with 40 % leads although wheat stands before it in the
    // recipe, and the concentrate does not come first in spite of its 50 %. The filler is still an
    // ordinary ingredient here, because this is not a premix.
    ASSERT_EQ(t.Raw.size(), 4u);
    EXPECT_EQ(t.Raw[0].Name, QStringLiteral("Ячмень"));
    EXPECT_TRUE(t.Filler.empty());
    // The industry form keeps the recipe's order.
    EXPECT_EQ(BuildCertTables(s, CertPrintModeOf(A::QltCertZPP43, false)).Raw[0].Name, QStringLiteral("Пшеница"));
    struct Case {
        A Action;
        int Raw;
        const char* Text;
    };
    // An inner line prints its percentage rounded to its digits, 12.346 as 12.35 %. The line that
    // is not inner prints grams per tonne, 0.05 * 10000 = 500. The commands without percentages
    // and an unknown raw such as 77 give an empty text.
    const Case cases[] = {{A::QltCert43, 1, "12.35 %"}, {A::QltCert43, 2, "500 г/т"}, {A::QltCert43WOPct, 1, ""},
                          {A::QltCertZPP43WOPct, 2, ""}, {A::QltCert43, 77, ""}};
    for (const Case& c : cases) {
        QVariant value;
        // The call returns true even where the text is empty: the result tells that the name was
        // recognised, not that there is something to print.
        EXPECT_TRUE(CertReportValue(s, CertPrintModeOf(c.Action, false), c.Raw, QStringLiteral("IngInclusionRate"), value));
        EXPECT_EQ(value.toString(), QString::fromUtf8(c.Text)) << c.Raw;
    }
    // An unknown name must return false and leave the caller's value alone, so the variant starts
    // with a recognisable 5.
    QVariant untouched(5);
    EXPECT_FALSE(CertReportValue(s, CertPrintModeOf(A::QNew, false), 1, QStringLiteral("Other"), untouched));
    EXPECT_EQ(untouched.toInt(), 5);
    // The same lines are now printed as a premix, which moves the chalk to the filler table: 2.5 %
    // * 10000 = 25000 g per tonne.
    s.IsPremix = true;
    t = BuildCertTables(s, CertPrintModeOf(A::QNew, true));
    ASSERT_EQ(t.Filler.size(), 1u);
    EXPECT_EQ(t.Filler[0].second, QStringLiteral("25000 г/т"));
    const auto vars = Vars(s, A::QltCertZPP43);
    EXPECT_EQ(Var(vars, "Filler"), QStringLiteral("Наполнитель: Мел"));
    // The same 2.5 % in kilograms per tonne, 2.5 * 10 = 25, with four decimals and two leading
    // spaces that belong to the expected text.
    EXPECT_EQ(Var(vars, "FillerQuantity"), QStringLiteral("  25.0000"));
    // Starts as true, so the check below passes only if Var has looked for the name and not found
    // it. Under this command the variable must be absent, not merely empty.
    bool found = true;
    Var(Vars(s, A::QNew), "FillerQuantity", &found);
    EXPECT_FALSE(found);
}

TEST(CertReport, BatchTextsFromTheAnalysis)
{
    TCertPrintSource s = Source();
    s.Settings.PrintQltCertShod = true;
    s.Analysis.ProdTypeID = 1;
    s.Analysis.Measures[6] = 3; // SHOD_5MM
    s.Analysis.Measures[5] = 2; // SHOD_4MM
    s.Analysis.Measures[0] = 5; // PROH_1MM
    s.Analysis.Measures[9] = 4; // GRAN_DIAMETER
    s.Analysis.Measures[8] = 1; // MMP
    s.Analysis.Qnt = 1000;
    s.Analysis.PackUnitWeight = 40;
    auto vars = Vars(s, A::QNew);
    // The sieve residues come first, the larger mesh ahead of the smaller, then the passage and
    // the metallic impurity. Separators and spaces differ between the parts and are compared
    // exactly; the granule diameter is not in this text.
    EXPECT_EQ(Var(vars, "SuppInfo"), QStringLiteral("сход сита Ф5 мм 3%,сход сита Ф4 мм 2%, проход сита Ф1мм 5 %"
                                                     "металло-магнитная примесь 1 мг/кг"));
    EXPECT_EQ(Var(vars, "PackingDate"), QString());
    // A missing customs code prints as a single space, whereas a missing packing date is an empty
    // text.
    EXPECT_EQ(Var(vars, "TNVED"), QStringLiteral(" "));
    // 1000 in units of 40 makes 25 bags.
    EXPECT_EQ(Var(vars, "BagsCount").toDouble(), 25);
    EXPECT_EQ(Var(vars, "ShowIngInclusion"), QStringLiteral("false"));
    EXPECT_EQ(Var(Vars(s, A::QltCert43), "ShowIngInclusion"), QStringLiteral("true"));
    const TCertTables t = BuildCertTables(s, CertPrintModeOf(A::QNew, false));
    // Each of the five measures set above gives one row. The order is the table's own: the
    // diameter, index 9, comes first and the metallic impurity, index 8, last.
    ASSERT_EQ(t.TTX.size(), 5u);
    EXPECT_EQ(t.TTX[0].Name, QStringLiteral("Ф гранул"));
    EXPECT_EQ(t.TTX[4].Name, QStringLiteral("Металло-магнитная примесь "));
    s.Analysis.TnVedTs = QStringLiteral("2309");
    s.Analysis.VyboiDate = QDateTime(QDate(2026, 3, 4), QTime(0, 0));
    // With no unit weight the bag count must be 0 and not the result of a division by zero.
    s.Analysis.PackUnitWeight = 0;
    vars = Vars(s, A::QNew);
    EXPECT_EQ(Var(vars, "TNVED"), QStringLiteral("код ТН ВЭД ТС: 2309"));
    // Only the beginning is compared, so the test does not fix the format of the date itself.
    EXPECT_TRUE(Var(vars, "PackingDate").startsWith(QStringLiteral("Дата выбоя: "))) << Var(vars, "PackingDate").toStdString();
    EXPECT_EQ(Var(vars, "BagsCount").toDouble(), 0);
}

TEST(CertReport, DescriptionOfTheRecipeByKindAndCommand)
{
    TCertPrintSource s = Source();
    s.IsPremix = true;
    TCertNutrient a = Nutrient(82, 5);
    s.Nutrients = {a};
    TCertAnalysisRow ra = Row(82, 5, "A", "%");
    TCertAnalysisRow rb = Row(84, 2, "B", "мг");
    // Row 84 has no nutrient in the source. Its name and unit can therefore come only from the
    // row, which the last check of this test relies on.
    s.Rows = {ra, rb};
    struct Case {
        const char* Trace;
        bool Premix;
        bool KindCaption;
        A Action;
        const char* Descr;
    };
    // The certificate and the label word the same premix differently, the industry form gives the
    // bare number, and one label uses the product's report name. For compound feed the caption
    // flag replaces the long text with the kind name and the number.
    const Case cases[] = {
        {"vitamin premix certificate", true, false, A::QNew, "РЕЦЕПТ ПРЕМИКСА ВИТАМИННОГО №15"},
        {"vitamin premix label", true, false, A::Label, "ПРЕМИКС ВИТАМИННЫЙ №15"},
        {"industry form", true, false, A::QltCertZPP43, "15"},
        {"solvane label", true, false, A::SolvaneLabel, "Премикс для бройлеров"},
        {"compound feed", false, false, A::QNew, "РЕЦЕПТ КОМБИКОРМА ПОЛНОРАЦИОННОГО №15"},
        {"kind caption", false, true, A::QNew, "КОРМ 15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Trace);
        s.IsPremix = c.Premix;
        s.UseProdKindCaption = c.KindCaption;
        // Set for every case, though the expected text contains it only where the caption flag is
        // on.
        s.ProdKindName = QStringLiteral("КОРМ");
        EXPECT_EQ(Var(Vars(s, c.Action), "RcpDescr"), QString::fromUtf8(c.Descr));
    }
    // The last case left the source as compound feed, so it has to be a premix again before the
    // composition is read.
    s.IsPremix = true;
    // Each entry ends with a comma and a space, the last one too, and the full stop follows.
    EXPECT_EQ(Var(Vars(s, A::QNew), "PremixQltAsStr"), QStringLiteral("A-5%, B-2мг, ."));
}

TEST(CertReport, NutrientAndEnergyVariables)
{
    TCertPrintSource s = Source();
    TCertNutrient energy = Nutrient(2, 300, 4);
    energy.BaseMeasureID = 2;
    TCertNutrient protein = Nutrient(7, 0);
    // Neither calcium nor sodium is printable, but sodium is also a trace element. That is why
    // calcium prints as a blank and sodium as 0.25.
    TCertNutrient ca = Nutrient(49, 1.234, 2, false);
    TCertNutrient na = Nutrient(55, 0.25, 2, false);
    na.TraceElement = true;
    TCertNutrient lys = Nutrient(20, 1.1, 2);
    lys.ValuePremix = 0.5;
    s.Nutrients = {energy, protein, ca, na, lys};
    s.EnergyQltID = 2;
    s.IsBird = true;
    auto vars = Vars(s, A::QNew);
    bool found = true;
    Var(vars, "Cellulose", &found);
    // A nutrient the source lacks gives no variable at all; protein, present with a value of zero,
    // gives a single space.
    EXPECT_FALSE(found);
    EXPECT_EQ(Var(vars, "Protein"), QStringLiteral(" "));
    EXPECT_EQ(Var(vars, "Ca"), QStringLiteral(" "));
    EXPECT_EQ(Var(vars, "Na"), QStringLiteral("0.25"));
    EXPECT_EQ(Var(vars, "Lysine"), QStringLiteral("1.10"));
    // The premix amount is scaled by ten, 0.5 * 10 = 5, and printed with two decimals.
    EXPECT_EQ(Var(vars, "LysInPremix"), QStringLiteral("5.00"));
    EXPECT_EQ(Var(vars, "MetInPremix"), QString());
    EXPECT_EQ(Var(vars, "MEKCal").toDouble(), 300);
    // The source has no recipe lines, so there is no enzyme whose energy could be taken off and
    // both figures agree.
    EXPECT_EQ(Var(vars, "MEKCalWOEnzyme"), Var(vars, "MEKCal"));
    // 300 kcal converted to megajoules: 300 * 0.041868 = 12.5604.
    EXPECT_DOUBLE_EQ(Var(vars, "ME").toDouble(), 12.5604);
    EXPECT_EQ(Var(vars, "HumidityActual"), QStringLiteral("0"));
    // The bird's own energy from the analysis.
    s.Rows = {Row(123, 280)};
    vars = Vars(s, A::QNew);
    // The analysis row now takes precedence over the nutrient's 300. The expected figure is 280 *
    // 0.0418 = 11.704, a shorter factor than the one above, so sharing one constant between the
    // two cases would change a result.
    EXPECT_DOUBLE_EQ(Var(vars, "ME").toDouble(), 11.704);
    s.IsPremix = true;
    s.Concentration = 0.5;
    // A concentration of 0.5 % is 5 kg in a tonne of feed. The label drops the leading words and
    // keeps the rest.
    EXPECT_EQ(Var(Vars(s, A::QNew), "PremixInclusionRateStr"), QStringLiteral("Норма ввода: 5 кг премикса на 1 т комбикорма"));
    EXPECT_EQ(Var(Vars(s, A::SolvaneLabel), "PremixInclusionRateStr"), QStringLiteral("5 кг премикса на 1 т комбикорма"));
}

TEST(CertReport, BracketedCommentSplitsIntoItsParts)
{
    struct Case {
        const char* Text;
        const char* P1;
        const char* P2;
        const char* P3;
    };
    // The first part keeps its trailing space, while the third loses the space before it. The
    // nested pair stays whole inside the second part, so the split must not end at the first
    // closing bracket. Without a closing bracket the second part runs to the end of the text.
    const Case cases[] = {{"K-1 (Бройлер (старт)) 1%", "K-1 ", "Бройлер (старт)", "1%"},
                          {"без скобок", "без скобок", "", ""},
                          {"A (открыта", "A ", "открыта", ""}};
    for (const Case& c : cases) {
        const QString t = QString::fromUtf8(c.Text);
        EXPECT_EQ(SplitBracketedText(t, 1), QString::fromUtf8(c.P1));
        EXPECT_EQ(SplitBracketedText(t, 2), QString::fromUtf8(c.P2));
        EXPECT_EQ(SplitBracketedText(t, 3), QString::fromUtf8(c.P3));
        // There is no fourth part, and asking for one gives an empty text.
        EXPECT_EQ(SplitBracketedText(t, 4), QString());
    }
}

TEST(CertReport, SolvaneCertificateTablesOnlyForItsCommand)
{
    TCertPrintSource s = Source();
    s.IsPremix = true;
    s.AddRawMeasureName = QStringLiteral("г/т");
    const auto grouped = [](int id, double value, int group, int sequence) {
        TCertNutrient q = Nutrient(id, value);
        q.Groups = {group, 1};
        q.SequenceID = sequence;
        return q;
    };
    // Nutrient 84 is listed before 82 but has the later sequence number, so the vitamin table has
    // to sort to put Q82 first.
    s.Nutrients = {grouped(84, 10, 6, 2), grouped(82, 20, 6, 1), grouped(71, 5, 5, 3)};
    // Seven other printed nutrients, the third of 0.45 of which the phytase brings 0.15.
    for (int i = 0; i < 7; ++i)
        s.Nutrients.push_back(grouped(200 + i, i == 2 ? 0.45 : 1.0 + i, 9, 10 + i));
    const auto line = [](int id, const char* name, double pct, int primary, int sequence) {
        TCertRcpLine l;
        l.RawID = id;
        l.ShortReportName = l.ReportName = QString::fromUtf8(name);
        l.RawPct = pct;
        l.PrimaryQltID = primary;
        l.SequenceID = sequence;
        l.PremixComponent = true;
        return l;
    };
    TCertRcpLine phytase = line(9, "Фитаза", 1, 0, 5);
    phytase.RawGroups = {702};
    // The phytase holds 15 of nutrient 202 and makes up 1 % of the recipe, so it brings 15 * 1 /
    // 100 = 0.15.
    phytase.QltValues = {{202, 15.0}};
    s.Lines = {line(1, "Витамин А", 1, 82, 1), line(2, "Стеарат кальция", 1, 0, 2), line(3, "Лизин", 2.5, 0, 4),
               line(-433793, "Исключённый", 1, 0, 3), phytase};
    // The same source under an ordinary command leaves this table empty, so the rows below are due
    // to the command alone.
    EXPECT_TRUE(BuildCertTables(s, CertPrintModeOf(A::QNew, true)).SolvaneQlt.empty());
    const TCertTables t = BuildCertTables(s, CertPrintModeOf(A::SolvaneQltCert, true));
    ASSERT_EQ(t.Vitamin.size(), 2u);
    EXPECT_EQ(t.Vitamin[0].RawName, QStringLiteral("Q82"));
    ASSERT_EQ(t.Microelements.size(), 1u);
    // Two of the five lines remain. The vitamin line is tied to nutrient 82, and the stearate and
    // the line with the negative ID have lower sequence numbers than lysine, yet lysine comes
    // first.
    ASSERT_EQ(t.AddRaw.size(), 2u);
    EXPECT_EQ(t.AddRaw[0].RawName, QStringLiteral("Лизин"));
    // Lysine's 2.5 % as grams per tonne: 2.5 * 10000 = 25000.
    EXPECT_DOUBLE_EQ(t.AddRaw[0].Value, 25000);
    EXPECT_EQ(t.AddRaw[0].MeaName, QStringLiteral("г/т"));
    // Seven nutrients in two columns need four rows: Q200 to Q203 on the left, Q204 to Q206 on the
    // right, and the last right-hand cell stays empty.
    ASSERT_EQ(t.SolvaneQlt.size(), 4u);
    EXPECT_EQ(t.SolvaneQlt[2].QltName1, QStringLiteral("Q202/+фитаза"));
    // The amount without the phytase stands before the slash and the full amount after it: 0.45 -
    // 0.15 = 0.30.
    EXPECT_EQ(t.SolvaneQlt[2].Value1, QStringLiteral("0.30/0.45"));
    EXPECT_EQ(t.SolvaneQlt[0].QltName2, QStringLiteral("Q204"));
    EXPECT_TRUE(t.SolvaneQlt[3].QltName2.isEmpty());
}

} // namespace
