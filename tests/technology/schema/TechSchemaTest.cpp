// The tree of a line: codes of good and damaged schemas, and the questions
// that loading and variation ask of it.
#include "MemorySchemaSource.h"
#include "technology/schema/TechDemoLine.h"
#include "technology/schema/TechError.h"
#include "technology/schema/TechSchema.h"

#include <gtest/gtest.h>

namespace {

// A schema text from element and link lines written short: "B1:2001"
// a bunker 1 of group 2001, "T1" a consumable tank, "P1" a premix bunker,
// "D12:5" a dosing unit of type 5, "M11:2" a mixer of model 2, "F10" the
// product; "12>1" links lower element 12 with its upper partner 1.
QString Schema(const QStringList& elements, const QStringList& links)
{
    TSchemaTextParts parts;
    // UniqueNum is the element's position in the list, counted from 0, so it is distinct even when
    // two elements carry the same equipment number.
    int unique = 0;
    for (const QString& e : elements) {
        const QChar kind = e[0];
        // "D12:5" splits into kind D, number 12 and value 5. Without a colon, as in "F10", the
        // list has one entry and value falls back to 0.
        const QStringList nm = e.mid(1).split(QLatin1Char(':'));
        TInfEquipment info;
        info.NumEquipment = nm[0].toInt();
        info.UniqueNum = unique++;
        const int value = nm.size() > 1 ? nm[1].toInt() : 0;
        if (kind == QLatin1Char('B') || kind == QLatin1Char('T') || kind == QLatin1Char('P')) {
            info.ClassEquipment = ecBunker;
            info.TypeEquipment = kind == QLatin1Char('T') ? 2 : 1;
            info.ModelID = kind == QLatin1Char('P') ? -1 : value;
            // The parameter follows the parity of the number: bunkers 1 and 3 get NotShredded=1,
            // bunker 2 gets NotShredded=0. Premix bunkers and tanks are treated alike here.
            info.Params = QStringLiteral("NotShredded=%1").arg(info.NumEquipment % 2);
        } else if (kind == QLatin1Char('D')) {
            info.ClassEquipment = ecDozator;
            // For a dosing unit the value after the colon goes into the type and the model is
            // fixed at 3. For a mixer it is the other way round: the type is fixed at 3 and the
            // value becomes the model.
            info.TypeEquipment = value;
            info.ModelID = 3;
        } else if (kind == QLatin1Char('M')) {
            info.ClassEquipment = ecAmalgamator;
            info.TypeEquipment = 3;
            info.ModelID = value;
        } else {
            // Any letter other than B, T, P, D and M ends up here, so a mistyped kind gives a
            // second product instead of a failure.
            info.ClassEquipment = ecFinishedFoods;
            info.TypeEquipment = 1;
        }
        parts.Equipment.push_back(info);
    }
    for (const QString& l : links) {
        const QStringList pair = l.split(QLatin1Char('>'));
        // The lower element goes first, as in the stored link line: "12>1" becomes the pair 12, 1
        // and is written as "I^12=1&O".
        parts.Links.push_back({pair[0].toInt(), pair[1].toInt()});
    }
    return TTechSchemaText::Write(parts);
}

// One block: the mixer 11 doses through 12 (bunkers 1, 2) and 13 (tank 3).
const QStringList kBlock{QStringLiteral("B1:2001"), QStringLiteral("B2:2003"), QStringLiteral("T3:2005"),
                         QStringLiteral("F10"),     QStringLiteral("M11:2"),   QStringLiteral("D12:5"),
                         QStringLiteral("D13:8")};
// "12>2" stands ahead of "12>1", while the walk test below expects bunker 1 before bunker 2. The
// tree therefore cannot pass that test by keeping the order of the links.
const QStringList kBlockLinks{QStringLiteral("10>11"), QStringLiteral("11>12"), QStringLiteral("11>13"),
                              QStringLiteral("12>2"),  QStringLiteral("12>1"),  QStringLiteral("13>3")};

// One row of the load table: Text and Active go into the memory source as the schema row, Code is
// what CodeError() must give after loading. A null Text stands for a row without data.
struct TCodeCase {
    const char* Name;
    QString Text;
    bool Active;
    int Code;
};

// Most cases change one thing in a valid line, so the code can be put down to that change. The
// cases made with replace() depend on the exact text the writer gives: "N^2=\1/<1>(2003)" is
// bunker 2 with its group from kBlock. If the group there or the line format changes, replace()
// finds nothing, the schema stays good and the case reports 0 instead of 13. "N^1=" cannot hit
// elements 10 to 13, because the equals sign must follow the 1 directly.
std::vector<TCodeCase> CodeCases()
{
    QStringList withTwoMixers = kBlock, twoMixerLinks = kBlockLinks;
    // The second branch is complete in itself, 14 over 15 over 4, so what is wrong is just that
    // both mixers 11 and 14 are linked to product 10.
    withTwoMixers << QStringLiteral("M14:2") << QStringLiteral("D15:5") << QStringLiteral("B4:1");
    twoMixerLinks << QStringLiteral("10>14") << QStringLiteral("14>15") << QStringLiteral("15>4");
    QStringList emptyDozator = kBlock;
    // Unit 14 gets a link from mixer 11 but none of its own to a bunker, which leaves it as a leaf
    // of the tree.
    emptyDozator << QStringLiteral("D14:5");
    QStringList emptyDozatorLinks = kBlockLinks;
    emptyDozatorLinks << QStringLiteral("11>14");
    return {
        {"GoodBlock", Schema(kBlock, kBlockLinks), true, 0},
        {"NotActive", Schema(kBlock, kBlockLinks), false, 2},
        {"NoData", QString(), true, 4},
        {"ProductWithoutLink", Schema(kBlock, {QStringLiteral("11>12"), QStringLiteral("12>1")}), true, 13},
        {"TwoMixersFeedTheProduct", Schema(withTwoMixers, twoMixerLinks), true, 7},
        {"DozatorWithoutBunker", Schema(emptyDozator, emptyDozatorLinks), true, 7},
        {"PremixBunkerWithoutMixer",
         Schema({QStringLiteral("P1"), QStringLiteral("F10"), QStringLiteral("M11:2"), QStringLiteral("D12:4")},
                {QStringLiteral("10>11"), QStringLiteral("11>12"), QStringLiteral("12>1")}),
         true, 7},
        {"MixerAboveAnOrdinaryBunker",
         Schema({QStringLiteral("B1:2001"), QStringLiteral("B2:2007"), QStringLiteral("F10"), QStringLiteral("M11:2"),
                 QStringLiteral("D12:4"), QStringLiteral("M13:1"), QStringLiteral("D14:3")},
                {QStringLiteral("10>11"), QStringLiteral("11>12"), QStringLiteral("12>1"), QStringLiteral("1>13"),
                 QStringLiteral("13>14"), QStringLiteral("14>2")}),
         true, 7},
        {"OneBunkerUnderTwoDozators",
         Schema({QStringLiteral("B1:2001"), QStringLiteral("F10"), QStringLiteral("M11:2"), QStringLiteral("D12:4"),
                 QStringLiteral("D13:4")},
                {QStringLiteral("10>11"), QStringLiteral("11>12"), QStringLiteral("11>13"), QStringLiteral("12>1"),
                 QStringLiteral("13>1")}),
         true, 7},
        {"PremixFeedsItself",
         Schema({QStringLiteral("P1"), QStringLiteral("F10"), QStringLiteral("M11:2"), QStringLiteral("D12:4"),
                 QStringLiteral("M13:1"), QStringLiteral("D14:3")},
                {QStringLiteral("10>11"), QStringLiteral("11>12"), QStringLiteral("12>1"), QStringLiteral("1>13"),
                 QStringLiteral("13>14"), QStringLiteral("14>1")}),
         true, 13},
        {"LinkToAMissingElement", Schema(kBlock, QStringList(kBlockLinks) << QStringLiteral("12>99")), true, 13},
        {"UnknownClassAboveADozator",
         QString(Schema(kBlock, kBlockLinks)).replace(QStringLiteral("N^1=\\1/"), QStringLiteral("N^1=\\9/")), true, 13},
        {"DamagedEquipmentLine",
         QString(Schema(kBlock, kBlockLinks)).replace(QStringLiteral("N^2=\\1/<1>(2003)"), QStringLiteral("N^2=\\1/<1>(NaN)")),
         true, 13},
        {"MissingEquipmentSection",
         QString(Schema(kBlock, kBlockLinks)).replace(QStringLiteral("[PROPERTY_EQUIPMENT]"), QStringLiteral("[OTHER]")),
         true, 13},
    };
}

TEST(TechSchemaLoad, EachTextGivesItsCode)
{
    for (const TCodeCase& c : CodeCases()) {
        SCOPED_TRACE(c.Name);
        TMemorySchemaSource source;
        source.Put(5, c.Text, c.Active);
        TTechSchema schema(source, 5);
        // The returned flag is left aside, since the table mixes good and damaged schemas and the
        // code is compared for both.
        schema.EnsureLoaded();
        EXPECT_EQ(schema.CodeError(), c.Code);
    }
}

TEST(TechSchemaLoad, MissingRowIsNotActive)
{
    TMemorySchemaSource source;
    // Nothing was put into the source, so key 42 has no row. The result is the same code 2 that
    // the table expects for a row that exists but is not active.
    TTechSchema schema(source, 42);
    EXPECT_FALSE(schema.EnsureLoaded());
    EXPECT_EQ(schema.CodeError(), 2);
    EXPECT_EQ(TError::GetErrorMessage(schema.CodeError()), QStringLiteral("Не задана активная схема."));
}

TEST(TechSchemaLoad, LongCycleOfElementsEndsWithItsCode)
{
    // A chain that climbs back to its start through many elements.
    QStringList elements{QStringLiteral("F1000"), QStringLiteral("M1001:2")}, links{QStringLiteral("1000>1001")};
    // lower holds the end of the chain so far. The links run 1001>2000, 2000>2001 and so on to
    // 2498>2499; after the loop lower is 2499, and the last link leads back to mixer 1001. Loading
    // has to notice the repeat itself, because following the links never reaches an end.
    int lower = 1001;
    for (int i = 0; i < 500; ++i) {
        elements << QStringLiteral("D%1:4").arg(2000 + i);
        links << QStringLiteral("%1>%2").arg(lower).arg(2000 + i);
        lower = 2000 + i;
    }
    links << QStringLiteral("%1>1001").arg(lower);
    TMemorySchemaSource source;
    source.Put(1, Schema(elements, links));
    TTechSchema schema(source, 1);
    schema.EnsureLoaded();
    EXPECT_EQ(schema.CodeError(), 13);
}

TEST(TechSchemaLoad, TreeStartsAtTheMixerAndKeepsEveryLevelInNumberOrder)
{
    TMemorySchemaSource source;
    source.Put(1, Schema(kBlock, kBlockLinks));
    TTechSchema schema(source, 1);
    // The tree is asked for without a call to EnsureLoaded(), so this also checks that the
    // question itself loads the schema. The code is therefore read after it, not before.
    const TTechTree& tree = schema.SchemaAsTreeView();
    ASSERT_EQ(schema.CodeError(), 0);
    QStringList walk;
    // Next() goes depth first: a node, then what hangs on it, then its next sibling. Dosing unit
    // 12 is followed by its bunkers 1 and 2 before unit 13 appears, and a null pointer ends the
    // walk.
    for (const TTechNode* n = tree.First(); n; n = TTechTree::Next(n))
        walk << QStringLiteral("%1@%2").arg(n->Text()).arg(n->Level());
    EXPECT_EQ(walk, (QStringList{"11@0", "12@1", "1@2", "2@2", "13@1", "3@2"}));
    EXPECT_EQ(schema.Info(tree.First()).ClassEquipment, ecAmalgamator);
    // kBlock has seven elements, but product 10 is not in this list: one mixer, two dosing units
    // and three bunkers remain. The tank counts as a bunker in the next check.
    EXPECT_EQ(schema.ListInfEquipment().size(), 6u);
    EXPECT_EQ(schema.ListBunker().size(), 3u);
}

TEST(TechSchemaQueries, OneBlock)
{
    TMemorySchemaSource source;
    source.Put(1, Schema(kBlock, kBlockLinks));
    TTechSchema schema(source, 1);
    TCountBunker count;
    ASSERT_TRUE(schema.GetCountBunker(count));
    EXPECT_EQ(count.TotalBunker, 3);
    EXPECT_EQ(count.WithouPremix, 3);
    const TListInfBunker bunkers = schema.GetListInfBunker();
    ASSERT_EQ(bunkers.size(), 3u);
    // The bool marks the consumable tank: false for "B1", true for "T3". The last two values are
    // the bunker number and its raw group.
    EXPECT_EQ(bunkers[0], (TInfBunker{1, false, 1, 2001}));
    EXPECT_EQ(bunkers[2], (TInfBunker{1, true, 3, 2005}));
    EXPECT_EQ(schema.GetListAccountCapacity(), (TDynArrOfInt{3}));
    const TArrDozatorWithBunkers dozators = schema.GetDozatorWithBunkers();
    ASSERT_EQ(dozators.size(), 2u);
    // EquipmentID is the type from "D12:5", not the equipment number 12.
    EXPECT_EQ(dozators[0].Dozator.EquipmentID, 5);
    EXPECT_EQ(dozators[0].Bunkers.size(), 2u);
    EXPECT_EQ(schema.GetCapacityMixerByBunker(2), 2000.0);
    EXPECT_FALSE(schema.IsPremix(2));
    EXPECT_EQ(schema.GetParentByBunker(2, pid_Mixer)->Number(), 11);
    EXPECT_EQ(schema.GetParentByBunker(2, pid_Premix), nullptr);
    // Positions count from 0, so bunker 3, the third one, is at 2.
    EXPECT_EQ(schema.GetPosByNumEquipment(3), 2);
}

TEST(TechSchemaQueries, DemoLineWithItsPremixSubLine)
{
    TMemorySchemaSource source;
    // The demo parts go through the writer and are parsed again, so the checks below cover the
    // text form as well as the tree.
    source.Put(1, TTechSchemaText::Write(TTechDemoLine::Parts()));
    TTechSchema schema(source, 1);
    ASSERT_TRUE(schema.EnsureLoaded());
    ASSERT_EQ(schema.CodeError(), 0);
    TCountBunker count;
    ASSERT_TRUE(schema.GetCountBunker(count));
    EXPECT_EQ(count.TotalBunker, 26);
    // The premix bunker 23 is what separates 25 from 26. Bunkers 24 to 26, from which the premix
    // is made, still count.
    EXPECT_EQ(count.WithouPremix, 25);
    // IsPremix() asks whether a bunker belongs to the premix sub-line, not whether it holds the
    // premix: 24 feeds the premix mixer of 100, while 23 itself is dosed into the main mixer of
    // 2000.
    EXPECT_TRUE(schema.IsPremix(24));
    EXPECT_FALSE(schema.IsPremix(1));
    EXPECT_EQ(schema.GetCapacityMixerByBunker(24), 100.0);
    EXPECT_EQ(schema.GetCapacityMixerByBunker(23), 2000.0);
    TDynArrOfInt inPremix;
    schema.GetChildBunkerByPremix(23, inPremix);
    EXPECT_EQ(inPremix, (TDynArrOfInt{24, 25, 26}));
    EXPECT_EQ(schema.GetListAccountCapacity(), (TDynArrOfInt{19, 20}));
    EXPECT_EQ(schema.GetDozatorWithBunkers().size(), 6u);
    const TListInfBunker bunkers = schema.GetListInfBunker();
    ASSERT_EQ(bunkers.size(), 26u);
    // The numbers run from 1 to 26 without a gap and in order, so bunker n is found at index n -
    // 1.
    for (size_t i = 0; i < bunkers.size(); ++i)
        EXPECT_EQ(bunkers[i].NumBunker, static_cast<int>(i) + 1);
}

TEST(TechSchemaQueries, BunkersOfANestedPremixAreListedOnce)
{
    // Premix 1 is made from bunker 2 and premix 3; premix 3 from bunker 4.
    const QString text = Schema({QStringLiteral("P1"), QStringLiteral("B2:2007"), QStringLiteral("P3"),
                                 QStringLiteral("B4:2008"), QStringLiteral("F10"), QStringLiteral("M11:2"),
                                 QStringLiteral("D12:4"), QStringLiteral("M13:1"), QStringLiteral("D14:3"),
                                 QStringLiteral("M15:1"), QStringLiteral("D16:3")},
                                {QStringLiteral("10>11"), QStringLiteral("11>12"), QStringLiteral("12>1"),
                                 QStringLiteral("1>13"), QStringLiteral("13>14"), QStringLiteral("14>2"),
                                 QStringLiteral("14>3"), QStringLiteral("3>15"), QStringLiteral("15>16"),
                                 QStringLiteral("16>4")});
    TMemorySchemaSource source;
    source.Put(1, text);
    TTechSchema schema(source, 1);
    ASSERT_TRUE(schema.EnsureLoaded());
    ASSERT_EQ(schema.CodeError(), 0);
    TDynArrOfInt listed;
    // From premix 1 the way leads over 13 and 14 to bunkers 2 and 3, and from premix 3 over 15 and
    // 16 to bunker 4. Premix 3 is replaced by what it is made from, so the answer is 2 and 4, with
    // 4 listed once although it lies under both premixes.
    schema.GetChildBunkerByPremix(1, listed);
    EXPECT_EQ(listed, (TDynArrOfInt{2, 4}));
}

TEST(TechSchemaLoad, RowIsReadOnceAndAFailedLoadIsTriedAgain)
{
    TMemorySchemaSource source;
    source.Put(1, Schema(kBlock, kBlockLinks), false);
    TTechSchema schema(source, 1);
    EXPECT_FALSE(schema.EnsureLoaded());
    // After the failed load a question gives an empty list, and the count of reads below stays at
    // 1: asking again does not fetch the same row again.
    EXPECT_TRUE(schema.GetListInfBunker().empty());
    EXPECT_EQ(source.Reads, 1);
    source.Put(2, Schema(kBlock, kBlockLinks), true);
    // A new key drops the failed result. CodeError() then gives the code of schema 2 with no
    // EnsureLoaded() in between, at the cost of one more read.
    schema.SetSchemaID(2);
    EXPECT_EQ(schema.CodeError(), 0);
    EXPECT_EQ(source.Reads, 2);
}

TEST(TechError, TextsOfTheCodes)
{
    const QString failed = QStringLiteral("Для данного рецепта не удалось произвести расчет.");
    // These codes share the general failure text, and 0 is among them although it means a good
    // schema elsewhere. A caller must test the code before it asks for a message.
    for (int code : {10, 0, 14, -6, -1})
        EXPECT_EQ(TError::GetErrorMessage(code), failed) << code;
    EXPECT_NE(TError::GetErrorMessage(8), TError::GetErrorMessage(5));
    EXPECT_EQ(TError::GetErrorMessage(7), QStringLiteral("Технологическая схема составлена неверно."));
    EXPECT_EQ(TError::GetErrorMessage(1),
              QStringLiteral("Количество компонентов рецепта больше\r\nколичества бункеров в активной схеме."));
}

} // namespace
