// The rules of a raw material's nutrient values in memory: humidity and dry
// matter, values on dry matter, units, the plausibility limits of each unit,
// the amino acids that follow crude protein and the formulas.
#include "tests/support/MemoryRawContext.h"

#include "dictionaries/framework/AppContext.h"
#include "platform/base/Format.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The fixture holds an in-memory context with a small nutrient dictionary and one raw material
// whose values are made on first use. Tests set values through Q and Prepare and read back what
// the list derives from them. Nutrient 7 is crude protein, 17 humidity, 18 dry matter, 9 fat, and
// 20 and 22 are the amino acids.
class RawQltRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The second argument is the nutrient's unit. These six share unit 4, yet
        // EachUnitHasItsPlausibleRange shows that 250 and 115 accept values which 7 refuses in the
        // same unit.
        for (int id : {7, 9, 17, 18, 250, 115})
            Ctx.AddQlt(id, 4);
        // The fourth argument is the largest number of decimals, 2 here and 3 for nutrient 22. The
        // amino acid test relies on the difference, because results are rounded to one place more.
        Ctx.AddQlt(20, 4, 11, 2, QStringLiteral("Лиз"));
        Ctx.AddQlt(22, 4, 11, 3);
        Ctx.AddQlt(193, 22);
        Ctx.AddQlt(123, 2, 3, 1, QStringLiteral("ОЭ"));
        Ctx.AddQlt(4, 3);
        Ctx.AddQlt(88, 6);
        Ctx.AddQlt(60, 7);
        Ctx.AddQlt(61, 12);
        // The key must be negative: outside developer mode a raw with a positive key passes every
        // plausibility check, and the range tests would prove nothing.
        Raw.SetRawID(-5);
        Raw.SetRawShortName(QStringLiteral("Тест"));
        // Marked as loaded, the list starts without values and makes each one on demand. The
        // programme line below leaves this unset, and its values come from the store instead.
        Raw.RawQltListForBatch().SetLoaded(true);
    }
    // The result of GetByID is dereferenced unchecked, so the id must be one registered in SetUp
    // and not removed from the list; for others GetByID returns null.
    TRawQlt& Q(int id) { return *Raw.RawQltList().GetByID(id); }
    // Dry matter `dm` (humidity follows) and a protein of 10 on dry matter.
    void Prepare(double dm)
    {
        // With dm 88, humidity becomes 12 and the protein of 10 on dry matter becomes 10 * 88 /
        // 100 = 8.8 as fed.
        Q(18).SetValue(dm);
        Q(7).SetValueInDM(10);
    }

    // Declared before Raw because Raw is constructed from it; members are destroyed in reverse
    // order, so the context also outlives the raw.
    TMemoryRawContext Ctx;
    TRaw Raw{Ctx};
};

TEST_F(RawQltRules, HumidityAndDryMatterKeepEachOtherAndTheValuesAsFed)
{
    using L = TAbstRawQltList;
    struct C {
        const char* What;
        std::function<void(L&)> Act;
        double Humidity, DryMatter, ProteinAsFed, ProteinOnDM;
    };
    // The rule behind the numbers is: as fed = on dry matter * dry matter / 100, and humidity =
    // 100 - dry matter. Humidity 12 thus gives 88 and 8.8. A change of dry matter keeps the value
    // on dry matter and moves the one as fed; entering a value as fed does the opposite. At dry
    // matter 0 the protein still remembers its 10 on dry matter.
    const C cases[] = {
        {"humidity sets dry matter, values follow", [](L& l) { l.GetByID(17)->SetValue(12); }, 12, 88, 8.8, 10},
        {"dry matter sets humidity", [](L& l) { l.GetByID(18)->SetValue(90); }, 10, 90, 9, 10},
        {"dry matter on its own basis", [](L& l) { l.GetByID(18)->SetValueInDM(75); }, 25, 75, 7.5, 10},
        {"without recalculation only the pair changes",
         [](L& l) {
             l.SetPerformRecalcByDMChange(false);
             l.GetByID(17)->SetValue(12);
         },
         12, 88, 10, 10},
        {"dry matter 0 zeroes the values as fed", [](L& l) { l.GetByID(18)->SetValue(0); }, 100, 0, 0, 10},
        {"a value as fed sets its value on dry matter", [](L& l) { l.GetByID(7)->SetValue(20); }, 0, 100, 20, 20},
        {"humidity 100 is accepted", [](L& l) { l.GetByID(17)->SetValue(100); }, 100, 0, 0, 10},
        {"humidity 0 is accepted", [](L& l) { l.GetByID(17)->SetValue(0); }, 0, 100, 10, 10},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case gets its own raw, so that neither values nor the switched-off recalculation of
        // one case reach the next.
        TRaw raw(Ctx);
        raw.SetRawID(-6);
        raw.RawQltListForBatch().SetLoaded(true);
        L& values = raw.RawQltList();
        // At dry matter 100 both bases of protein read 10, so a difference afterwards comes from
        // the case's own action.
        values.GetByID(18)->SetValue(100);
        values.GetByID(7)->SetValueInDM(10);
        c.Act(values);
        EXPECT_DOUBLE_EQ(values.GetByID(17)->Value(), c.Humidity);
        EXPECT_DOUBLE_EQ(values.GetByID(18)->Value(), c.DryMatter);
        EXPECT_NEAR(values.GetByID(7)->Value(), c.ProteinAsFed, 1e-12);
        EXPECT_NEAR(values.GetByID(7)->ValueInDM(), c.ProteinOnDM, 1e-12);
        // On dry matter the pair is constant, 0 and 100, even in the case that calls
        // SetValueInDM(75) on dry matter: that number is taken as the dry matter itself.
        EXPECT_DOUBLE_EQ(values.GetByID(17)->ValueInDM(), 0);
        EXPECT_DOUBLE_EQ(values.GetByID(18)->ValueInDM(), 100);
    }
}

TEST_F(RawQltRules, HumidityOrDryMatterOutsideZeroToHundredIsRefusedAndNothingChanges)
{
    // Gives humidity 12, dry matter 88 and protein 8.8 as fed, the state expected after each
    // refusal.
    Prepare(88);
    // Prepare marks the list as changed; the mark is cleared so that a refused value which set it
    // again would be noticed.
    Raw.RawQltList().SetModified(false);
    struct C {
        int QltID;
        double Value;
        const char* Message;
    };
    // The refused values lie just outside both ends; 0 and 100 themselves are accepted in the test
    // above. The message names the nutrient that was set, although either one would change the
    // other.
    for (const C& c : {C{17, 100.5, "Влажность должна быть в диапазоне 0-100%"}, C{17, -1, "Влажность должна быть в диапазоне 0-100%"},
                       C{18, 101, "Сухое вещество должно быть в диапазоне 0-100%"},
                       C{18, -0.01, "Сухое вещество должно быть в диапазоне 0-100%"}}) {
        SCOPED_TRACE(c.Value);
        try {
            Q(c.QltID).SetValue(c.Value);
            ADD_FAILURE() << "accepted";
        } catch (const ERawQltValueError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
        // The pair and the dependent protein are all checked, because a refusal that came after
        // part of the recalculation would leave them inconsistent. As nothing changes, the cases
        // need no new preparation.
        EXPECT_DOUBLE_EQ(Q(17).Value(), 12);
        EXPECT_DOUBLE_EQ(Q(18).Value(), 88);
        EXPECT_NEAR(Q(7).Value(), 8.8, 1e-12);
        EXPECT_FALSE(Raw.RawQltList().Modified());
    }
}

TEST_F(RawQltRules, ValuesOfRawsWithoutDryMatterAndOfFactorsDoNotFollowDryMatter)
{
    // A factor reads its value on both bases, whatever the dry matter.
    Prepare(80);
    // A nutrient that follows dry matter would read 5 * 80 / 100 = 4 as fed here; the factor reads
    // 5 on both bases.
    Q(193).SetValueInDM(5);
    EXPECT_DOUBLE_EQ(Q(193).Value(), 5);
    EXPECT_DOUBLE_EQ(Q(193).ValueInDM(), 5);
    // Cleared first, since the earlier SetValueInDM(5) was a real change and had marked the value.
    Q(193).SetModified(false);
    Q(193).SetValueInDM(5);
    EXPECT_FALSE(Q(193).Modified()) << "the same value changes nothing";
    // Protein falls to 10 * 50 / 100 = 5 while the factor keeps its own 5; the equal numbers are a
    // coincidence.
    Q(18).SetValue(50);
    EXPECT_DOUBLE_EQ(Q(193).Value(), 5);
    EXPECT_NEAR(Q(7).Value(), 5, 1e-12);

    // Without a dry-matter value object nothing on dry matter is known.
    TRaw bare(Ctx);
    bare.SetRawID(-7);
    bare.RawQltListForBatch().SetLoaded(true);
    // A removed value is not made again by GetByID, which the null check below confirms, so this
    // raw stays without dry matter.
    bare.RawQltList().Remove(18);
    TRawQlt& protein = *bare.RawQltList().GetByID(7);
    // The 12 cannot be read back: without dry matter the value on that basis reads 0, while values
    // as fed are kept as usual.
    protein.SetValueInDM(12);
    EXPECT_DOUBLE_EQ(protein.ValueInDM(), 0);
    protein.SetValue(9);
    EXPECT_DOUBLE_EQ(protein.Value(), 9);
    EXPECT_DOUBLE_EQ(protein.ValueInDM(), 0);
    EXPECT_EQ(bare.RawQltList().GetByID(18), nullptr);
    EXPECT_EQ(bare.RawQltList().GetByID(999), nullptr) << "a nutrient the dictionary does not know";
}

TEST_F(RawQltRules, EachUnitHasItsPlausibleRange)
{
    struct C {
        int QltID;
        double Value;
        bool Valid;
    };
    // The upper limit itself is valid and depends on the unit. Units 4, 12 and 6 stop at the same
    // share, 100, 1000 and 1000000, because one of unit 4 equals 10 of unit 12 and 10000 of unit
    // 6. Nutrients 250 and 115 are exempt by their ids: they share unit 4 with 7 but accept 150 or
    // -1.
    const C cases[] = {
        {7, 100, true},        {7, 100.0001, false},   {7, 0, true},        {7, -1, false},
        {250, 150, true},      {250, -1, true},        {115, -1, true},     {60, -5, true}, // unit 7 may be negative
        {123, 1000, true},     {123, 1000.5, false},   {4, 40, true},       {4, 40.1, false},
        {193, 10, true},       {193, 10.1, false},     {61, 1000, true},    {61, 1001, false},
        {88, 1000000, true},   {88, 1000001, false},   {61, -0.1, false},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(testing::Message() << c.QltID << " = " << c.Value);
        // IsValidValue judges a number without storing it, so the order of the cases does not
        // matter.
        EXPECT_EQ(Q(c.QltID).IsValidValue(c.Value), c.Valid);
    }
    // A shipped raw (positive key) is not checked outside developer mode,
    // nor any raw when raws are not validated.
    Raw.SetRawID(5);
    EXPECT_TRUE(Q(7).IsValidValue(500));
    // Back to a key that is checked, so that the next acceptance can only come from DoNotValidate.
    Raw.SetRawID(-5);
    Ctx.DoNotValidate = true;
    EXPECT_TRUE(Q(7).IsValidValue(500));
}

TEST_F(RawQltRules, VerifyingNamesEveryImplausibleValue)
{
    Prepare(100);
    // SetValue stores an implausible number without complaint; plausibility is judged by VerifyQlt
    // and by EnterDisplayValue. Only humidity and dry matter refuse a value when it is set.
    Q(7).SetValue(120);
    Q(123).SetValue(1500);
    // A plausible value among the wrong ones, which must appear neither in the ids nor in the
    // message.
    Q(9).SetValue(3);
    std::vector<int> errors;
    QString message;
    EXPECT_FALSE(Raw.VerifyQlt(message, nullptr, &errors));
    EXPECT_EQ(errors, (std::vector<int>{7, 123}));
    // The message opens with the raw's short name and then has a line for each wrong value: the
    // nutrient's name, the formatted number and the unit.
    EXPECT_EQ(message, QStringLiteral("Тест\r\nимеет ошибочную питательность:\r\nQ7 %1u4\r\nОЭ %2u2")
                           .arg(Fmt(QStringLiteral("%n"), 120.0), Fmt(QStringLiteral("%n"), 1500.0)));
    // Without a list or a message the check stops at the first failure.
    EXPECT_FALSE(Raw.VerifyQlt(nullptr, nullptr));
    Q(7).SetValue(12);
    Q(123).SetValue(300);
    // The message and the list still hold the previous failures; a successful check has to empty
    // both.
    EXPECT_TRUE(Raw.VerifyQlt(message, nullptr, &errors));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(message.isEmpty());
}

TEST_F(RawQltRules, AnEnteredImplausibleValueIsRefusedWithItsText)
{
    Prepare(100);
    // The stored value stays in unit 4, and ten of the chosen unit make one of it: 150 entered is
    // stored as 15, and 1500 would be 150, above the limit of 100.
    Q(7).SetCurrentMeasureID(12); // g/kg
    Q(7).EnterDisplayValue(150, false, QStringLiteral("150"));
    EXPECT_DOUBLE_EQ(Q(7).Value(), 15);
    try {
        // The third argument is the text as typed. The error quotes it unchanged, with its space,
        // instead of formatting the number again.
        Q(7).EnterDisplayValue(1500, false, QStringLiteral("1 500"));
        ADD_FAILURE();
    } catch (const ERawQltValueError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("1 500 - недопустимое значение показателя питательности"));
    }
    // The earlier entry survives the refusal, both stored and as shown.
    EXPECT_DOUBLE_EQ(Q(7).Value(), 15);
    EXPECT_DOUBLE_EQ(Q(7).DisplayValue(), 150);
    // The second argument selects the basis: true enters the number as a value on dry matter, 200
    // / 10 = 20.
    Q(7).EnterDisplayValue(200, true, QStringLiteral("200"));
    EXPECT_DOUBLE_EQ(Q(7).ValueInDM(), 20);
}

TEST_F(RawQltRules, UnitsConvertTheShownValuesOnly)
{
    // Protein is now 5 as fed and 10 on dry matter.
    Prepare(50);
    EXPECT_EQ(Q(7).CurrentMeasure()->ID(), 4);
    Q(7).SetModified(false);
    Q(7).SetCurrentMeasure(Ctx.Units.GetByID(4));
    EXPECT_FALSE(Q(7).Modified()) << "the unit in use";
    // A change of unit counts as a change of the value object although the stored number stays: 5
    // is shown as 5 * 10000 = 50000.
    Q(7).SetCurrentMeasure(Ctx.Units.GetByID(6));
    EXPECT_TRUE(Q(7).Modified());
    EXPECT_DOUBLE_EQ(Q(7).DisplayValue(), 50000);
    EXPECT_DOUBLE_EQ(Q(7).DisplayValueInDM(), 100000);
    // Setting a shown number converts it back, 20000 / 10000 = 2, and the value on dry matter
    // follows as 2 / 0.5 = 4.
    Q(7).SetDisplayValue(20000);
    EXPECT_DOUBLE_EQ(Q(7).Value(), 2);
    EXPECT_DOUBLE_EQ(Q(7).ValueInDM(), 4);
}

TEST_F(RawQltRules, AminoAcidsFollowTheChangeOfProtein)
{
    Prepare(100);
    Q(7).SetValue(0);
    // With an old protein of 0 there is no ratio to scale by, so the first case leaves both amino
    // acids as entered.
    Q(7).SetOldValue(0);
    Q(20).SetValue(1.0);
    Q(22).SetValue(0.333);
    struct C {
        double Protein, Lysine, Methionine;
    };
    // Rounded to the nutrient's largest decimals + 1: 3 places for lysine,
    // 4 for methionine.
    for (const C& c : {C{20, 1.0, 0.333}, C{22, 1.1, 0.3663}, C{22, 1.1, 0.3663}, C{11, 0.55, 0.1832}}) {
        SCOPED_TRACE(c.Protein);
        Q(7).SetValue(c.Protein);
        Raw.RawQltList().CalcAminoAcidByProtein();
        EXPECT_NEAR(Q(20).Value(), c.Lysine, 1e-12);
        EXPECT_NEAR(Q(22).Value(), c.Methionine, 1e-12);
    }
    EXPECT_TRUE(Q(20).IsCalcByFormula()) << "the flag stays while amino acids do not follow protein";
    // The setting is read when the flag is asked for: the same value object answers differently
    // without having been touched.
    Ctx.AminoAcidsByProtein = true;
    EXPECT_FALSE(Q(20).IsCalcByFormula());
}

TEST_F(RawQltRules, AssignCopiesDryMatterFirstAndEqualValuesStayAsTheyAre)
{
    Prepare(88);
    // A unit chosen by the user is part of the value and has to arrive in the copy.
    Q(7).SetCurrentMeasureID(12);
    TRaw copy(Ctx);
    copy.SetRawID(-8);
    copy.RawQltListForBatch().SetLoaded(true);
    // Dry matter goes first because setting it recalculates the values as fed; set after protein,
    // it could move a number already copied.
    copy.RawQltList().Assign(Raw.RawQltList());
    EXPECT_DOUBLE_EQ(copy.RawQltList().ReadQlt(18), 88);
    EXPECT_DOUBLE_EQ(copy.RawQltList().ReadQlt(17), 12);
    EXPECT_NEAR(copy.RawQltList().ReadQlt(7), 8.8, 1e-12);
    EXPECT_EQ(copy.RawQltList().GetByID(7)->CurrentMeasureID(), 12);

    TRaw other(Ctx);
    other.SetRawID(-9);
    other.RawQltListForBatch().SetLoaded(true);
    TRawQlt& target = *other.RawQltList().GetByID(9);
    TRawQlt& source = *Raw.RawQltList().GetByID(9);
    // The source now differs from the target in unit and formula flag but not in its number.
    // Assign compares the numbers, finds both 0 and leaves the target's unit and flag alone; unit
    // id 0 means none was chosen.
    source.SetCurrentMeasureID(6);
    source.SetIsCalcByFormula(false);
    target.Assign(source); // both 0
    EXPECT_EQ(target.CurrentMeasureID(), 0);
    EXPECT_TRUE(target.IsCalcByFormula());
}

// A formula that sets fat to twice the protein.
class TDoubleProtein : public IRawQltScript {
public:
    // The input is read once, in Run, and QltValue answers from what was kept, so Run has to come
    // first.
    void Run(TAbstRawQltList& values, int) override { FProtein = values.ReadQlt(7); }
    // An invalid QVariant marks a nutrient the formula does not set. The extra 0.00049 makes
    // rounding visible: 20.00049 gives 20 at 3 places but would give 20.0005 at 4.
    QVariant QltValue(int qltID) const override { return qltID == 9 ? QVariant(FProtein * 2 + 0.00049) : QVariant(); }
    double FProtein = 0;
};

TEST_F(RawQltRules, FormulasRunUnlessTheValuesAreKeptByHand)
{
    Prepare(100);
    TDoubleProtein script;
    int asked = 0;
    // The provider hands out a pointer to a local object, so the script stays owned by the test
    // and must outlive the calculation. Counting the calls shows whether a script was requested at
    // all.
    Ctx.App().Service<TRawQltScripts>().Provider = [&](IRawContext&, int bookID, int rawID) -> IRawQltScript* {
        ++asked;
        EXPECT_EQ(bookID, 3);
        EXPECT_EQ(rawID, -5);
        return &script;
    };
    EXPECT_TRUE(Raw.RawQltList().PerformCalculation(3));
    EXPECT_DOUBLE_EQ(Q(9).Value(), 20) << "rounded to 3 places";
    Raw.SetManualQltCalc(true);
    // Values kept by hand end the calculation before the provider is asked, hence the count below
    // stays at 1.
    EXPECT_FALSE(Raw.RawQltList().PerformCalculation(3));
    EXPECT_EQ(asked, 1);
}

// A feed programme's store of raw data.
class TTestStorage : public IRawQltStorage {
public:
    // Returns a reference, so the records live in the object and not in a temporary; the id asked
    // for is kept for the test to check.
    const TRawQltDataMap& GetRawQltData(int storageID) override
    {
        Asked = storageID;
        return Records;
    }
    TRawQltDataMap Records;
    int Asked = 0;
};

// A raw whose QltStorage is not null takes its values from that store. It keeps only a reference,
// so the store has to outlive the line.
class TProgrammeLine : public TRaw {
public:
    TProgrammeLine(IRawContext& raws, IRawQltStorage& storage) : TRaw(raws), FStorage(storage) {}
    IRawQltStorage* QltStorage() const override { return &FStorage; }

private:
    IRawQltStorage& FStorage;
};

TEST_F(RawQltRules, AProgrammeLineReadsItsValuesFromTheProgrammeStore)
{
    TTestStorage storage;
    // The fields are nutrient, value as fed, value on dry matter and formula flag. No record for
    // dry matter exists, so 20.1 must be taken as stored and not derived from 18.5.
    storage.Records[7] = {7, 18.5, 20.1, false};
    storage.Records[999] = {999, 1, 1, true}; // a nutrient the dictionary does not know
    TProgrammeLine line(Ctx, storage);
    // The id has to be set before the first access to the values, since that access loads them and
    // passes the id to the store.
    line.SetStorageID(42);
    EXPECT_DOUBLE_EQ(line.RawQltList().ReadQlt(7), 18.5);
    EXPECT_DOUBLE_EQ(line.RawQltList().GetByID(7)->ValueInDM(), 20.1);
    EXPECT_FALSE(line.RawQltList().GetByID(7)->IsCalcByFormula());
    // Loading is not a change; otherwise merely opening a programme would mark its values for
    // saving.
    EXPECT_FALSE(line.RawQltList().GetByID(7)->Modified());
    EXPECT_EQ(storage.Asked, 42);
}

TEST_F(RawQltRules, AfterDryMatterZeroNewValuesAsFedHaveZeroOnDryMatter)
{
    Prepare(0);
    // The value on dry matter would be 4 / 0; it is set to 0 instead, and the value as fed is
    // still kept.
    Q(9).SetValue(4);
    EXPECT_DOUBLE_EQ(Q(9).Value(), 4);
    EXPECT_DOUBLE_EQ(Q(9).ValueInDM(), 0);
    EXPECT_DOUBLE_EQ(Q(7).Value(), 0);
}

TEST(RawUseConstraintsModel, NeedsItsRaw)
{
    try {
        // The constructor itself has to throw; reaching the next line means a null owner was
        // accepted.
        TRawUseConstraints constraints(nullptr);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("AOwnerRaw must be TAbstRaw!"));
    }
}

TEST(RawNames, MarkedShortNamesAndStubKeys)
{
    TRaw raw;
    // Longer than 32 characters, so the cut is visible: the first 32 end after the third noun
    // phrase word, "бройлеров".
    raw.SetRawName(QStringLiteral("Премикс витаминный для бройлеров стартовый 0,5 %"));
    // A short name that begins with the mark reads as the first 32 characters of the full name,
    // and whatever follows the mark is ignored. A mark further inside, as in the next case, is
    // ordinary text.
    for (const char* shortName : {"#$%^&*", "#$%^&*123"}) {
        raw.SetRawShortName(QString::fromUtf8(shortName));
        EXPECT_EQ(raw.RawShortName(), raw.RawName().left(32));
    }
    raw.SetRawShortName(QStringLiteral("ПМ #$%^&*"));
    EXPECT_EQ(raw.RawShortName(), QStringLiteral("ПМ #$%^&*"));
    raw.SetRawShortName4Report(QStringLiteral("#$%^&*"));
    EXPECT_EQ(raw.RawShortName4Report(), raw.RawName().left(32));

    struct C {
        int ID;
        bool Stub;
    };
    // Stub keys run from 950 to 999, both included; the cases sit on either side of each end.
    for (const C& c : {C{949, false}, C{950, true}, C{999, true}, C{1000, false}})
        EXPECT_EQ(raw.IsThisStubRawId(c.ID), c.Stub) << c.ID;
    // Without an argument the raw's own key is judged.
    raw.SetRawID(975);
    EXPECT_TRUE(raw.IsThisStubRawId());

    // Currency 0 reads as 1 and, below, -1 round digits as 2: these inputs select a default and
    // are not kept.
    raw.SetCurrencyID(0);
    EXPECT_EQ(raw.CurrencyID(), 1);
    raw.SetRoundDigits(-1);
    EXPECT_EQ(raw.RoundDigits(), 2);
    EXPECT_DOUBLE_EQ(raw.PctLost(), 0) << "a coefficient never set";
    raw.SetModified(false);
    // The loss is held as a coefficient, 1 + 5 / 100 = 1.05; reading the percentage converts it
    // back, hence the tolerance in the check.
    raw.SetPctLost(5);
    EXPECT_DOUBLE_EQ(raw.CoeffLost(), 1.05);
    EXPECT_NEAR(raw.PctLost(), 5, 1e-12);
    EXPECT_TRUE(raw.Modified()) << "a change of the losses is saved";
}

} // namespace

namespace {

// Each value the list holds is found by its nutrient, through every way a
// value comes and goes; nothing else is found.
TEST_F(RawQltRules, TheListFindsExactlyTheValuesItHolds)
{
    TAbstRawQltList& values = Raw.RawQltList();
    // Checks both directions: each item in the map is found as the same object, and each known id
    // missing from the map gives null. Held only looks, whereas GetByID would make the value and
    // spoil the check.
    const auto holdsExactlyItsItems = [&values](const char* what) {
        SCOPED_TRACE(what);
        for (const auto& [qltID, value] : values.Items())
            EXPECT_EQ(values.Held(qltID), value.get()) << qltID;
        for (int id : {4, 7, 9, 17, 18, 20, 22, 60, 61, 88, 115, 123, 193, 250, 999})
            if (!values.Items().count(id))
                EXPECT_EQ(values.Held(id), nullptr) << id;
    };
    holdsExactlyItsItems("none made");
    EXPECT_EQ(values.Held(7), nullptr);
    TRawQlt* protein = values.GetByID(7);
    ASSERT_NE(protein, nullptr);
    EXPECT_EQ(values.Held(7), protein);
    // An unknown nutrient gives null and must leave no empty entry behind, which the next call
    // verifies.
    EXPECT_EQ(values.GetByID(999), nullptr);
    holdsExactlyItsItems("made on first use");
    values.Remove(7);
    EXPECT_EQ(values.Held(7), nullptr);
    EXPECT_EQ(values.GetByID(7), nullptr);
    holdsExactlyItsItems("removed");

    TRaw source(Ctx);
    source.SetRawID(-7);
    source.RawQltListForBatch().SetLoaded(true);
    source.RawQltList().GetByID(9)->SetValue(5);
    source.RawQltList().GetByID(250)->SetValue(3);
    values.Assign(source.RawQltList());
    holdsExactlyItsItems("assigned");
    ASSERT_NE(values.Held(9), nullptr);
    EXPECT_DOUBLE_EQ(values.Held(9)->Value(), 5);
    EXPECT_DOUBLE_EQ(values.ReadQlt(250), 3);
    // A value made after Assign has to be found too, so the lookup must keep up with the list
    // beyond the copy.
    values.GetByID(20)->SetValue(1);
    holdsExactlyItsItems("made after the assignment");
}

// Clearing the marks after a save clears every value's mark, also of a
// value marked while its list was told it is unchanged.
TEST_F(RawQltRules, TheMarksOfASaveClearEveryMarkedValue)
{
    TAbstRawQltList& values = Raw.RawQltList();
    Prepare(90);
    EXPECT_TRUE(Q(7).Modified());
    values.MarkSaved();
    EXPECT_FALSE(values.Modified());
    for (const auto& [qltID, value] : values.Items())
        EXPECT_FALSE(value->Modified()) << qltID;
    // The value is marked and then the list's own mark is cleared, so the two disagree. MarkSaved
    // has to reach the value all the same and may not stop because the list looks unchanged.
    Q(9).SetModified(true);
    values.SetModified(false);
    values.MarkSaved();
    EXPECT_FALSE(Q(9).Modified());
    // Repeating the call with nothing marked changes nothing.
    values.MarkSaved();
    EXPECT_FALSE(Q(9).Modified());
    EXPECT_FALSE(values.Modified());
}

} // namespace
