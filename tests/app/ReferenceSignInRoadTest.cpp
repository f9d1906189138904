// The signing-in of the application on a copy of the distribution
// database: the reference dictionaries and the feed types it loads hold the
// shipped rows.
#include "tests/app/AppDbTestSupport.h"

#include "dictionaries/raw/FeedType.h"
#include "dictionaries/reference/AltQltGroup.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/GuarantedQlt.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"

namespace {

// Signs in before the test body and then holds the loaded dictionaries against fixed counts, IDs
// and texts, so a change to the shipped rows needs the same change here. The nutrient dictionary
// is the hub: the alternative groups and the guaranteed lists are checked by pointer against its
// items, which passes only while they refer to the same objects and not to equal copies. A failed
// sign-in is fatal in the set-up, so the body never runs on missing dictionaries, and the failure
// shows the first message box if there was one.
class AppReferenceDct : public AppDbTest {
protected:
    void SetUp() override
    {
        AppDbTest::SetUp();
        Start();
        ASSERT_TRUE(Online()) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes()[0].Text.toStdString());
    }
    TQltDct& Nutrients() { return *App->QltDct; }
    // The id must be in the measure dictionary, because the pointer found is dereferenced at once.
    TMeasure& Unit(int id) { return *App->MeasureDct->GetByID(id); }
};

TEST_F(AppReferenceDct, SignInLoadsTheShippedRows)
{
    // Fatal, since everything below dereferences these pointers. The beasts and the feed types are
    // left out here because they are made only when first asked for.
    ASSERT_TRUE(App->MeasureDct && App->CurrencyDct && App->QltDct && App->AltQltGroupDct && App->GuarantedQltDct &&
                App->UserBeastDct);
    EXPECT_EQ(App->MeasureDct->Count(), 24);
    EXPECT_EQ(Unit(4).Name(), QStringLiteral("%"));
    EXPECT_EQ(Unit(5).Name(), QStringLiteral("тыс. МЕ/кг"));
    EXPECT_EQ(Unit(14).MeasureType(), mtAbsolute);

    EXPECT_EQ(Nutrients().Count(), 93);
    EXPECT_TRUE(Nutrients().IsLoaded());
    struct C {
        int ID;
        const char* Name;
        int Measure, Group;
    };
    for (const C& c : {C{18, "Сухое вещество", 4, 2}, C{17, "Влажность", 4, 2}, C{7, "Сырой протеин", 4, 2},
                       C{20, "Лизин", 4, 11}, C{232, "Лизин стандартизованно усвояемый (свиньи)", 4, 12},
                       C{123, "Обменная энергия для птицы", 2, 3}, C{82, "Витамин A", 5, 6}, C{71, "Железо", 6, 5},
                       C{111, "Фитазная активность", 26, 23}, C{196, "Сухое вещество рациона", 4, 8},
                       C{301, "Нейтрально-детергентная клетчатка (НДК)", 4, 4}}) {
        SCOPED_TRACE(c.ID);
        TQltDctItem* q = Nutrients().GetByID(c.ID);
        // Fatal inside the loop: the first nutrient not found ends the whole test, and the trace
        // above names its ID.
        ASSERT_TRUE(q);
        EXPECT_EQ(q->QltName(), QString::fromUtf8(c.Name));
        // Compares addresses: the nutrient must point at the measure dictionary's own object.
        // Lysine (20), for example, must hold the very unit 4 checked above as "%".
        EXPECT_EQ(q->BaseMeasure(), &Unit(c.Measure));
        EXPECT_EQ(q->GroupID(), c.Group);
        EXPECT_TRUE(Nutrients().DctTree()->InheritsFrom(1, c.ID));
        // The name must lead back to the same item. "Лизин" has to give 20, although the name of
        // 232 begins with the same word.
        EXPECT_EQ(Nutrients().GetByName(QString::fromUtf8(c.Name)), q);
    }
    EXPECT_EQ(Nutrients().GetByID(7)->ExternalID(), QStringLiteral("CP"));
    EXPECT_EQ(Nutrients().GetByID(7)->QltShortName(), QStringLiteral("СП"));
    EXPECT_EQ(Nutrients().GetByID(82)->RacionMeasureName(), QStringLiteral("Тыс. МЕ"));
    EXPECT_TRUE(Nutrients().GetByID(82)->IsTraceElement());
    EXPECT_EQ(Nutrients().DctTree()->Root()->Item()->Name(), QStringLiteral("Показатели питательности"));
    // Counts only the direct children of the root, hence 12 against the 93 nutrients in the
    // dictionary.
    EXPECT_EQ(Nutrients().DctTree()->Root()->Children().size(), 12u);

    ASSERT_EQ(App->CurrencyDct->Count(), 1);
    EXPECT_EQ(App->CurrencyDct->GetByID(1)->CurrencyShortName(), QStringLiteral("руб."));
    EXPECT_DOUBLE_EQ(App->CurrencyDct->GetByID(1)->ExchangeRate(), 1.0);
    // An ID without a row gives a null pointer, so callers have to test the result.
    EXPECT_EQ(App->CurrencyDct->GetByID(3), nullptr);

    TAltQltGroupItem* basic = App->AltQltGroupDct->GetByID(1);
    ASSERT_TRUE(basic);
    EXPECT_EQ(basic->Count(), 12);
    EXPECT_EQ(basic->GetQltGroupAssociation(0)->Qlt(), Nutrients().GetByID(18));
    EXPECT_EQ(App->AltQltGroupDct->DctTree()->GetNodeByOID(1), App->AltQltGroupDct->DctTree()->Root());

    ASSERT_EQ(App->GuarantedQltDct->Count(), 3);
    TGuarantedQltGroup* pigs = App->GuarantedQltDct->GetByID(2);
    ASSERT_TRUE(pigs);
    EXPECT_EQ(pigs->GuarantedQltList().size(), 8u);
    // Fatal, because the next check indexes the list.
    ASSERT_EQ(pigs->AdditionalQltList().size(), 2u);
    EXPECT_EQ(pigs->AdditionalQltList()[0]->Qlt(), Nutrients().GetByID(23));
    EXPECT_EQ(App->GuarantedQltDct->GetByID(9), nullptr);

    // Made and read on first use.
    ASSERT_TRUE(App->BeastDct);
    EXPECT_EQ(App->BeastDct->Count(), 19);
    EXPECT_TRUE(App->BeastDct->Get(15).IsIncludedIn(&App->BeastDct->Get(4)));
    EXPECT_FALSE(App->BeastDct->Get(4).EconomicTPL().isEmpty()) << "the delivered economics template of cattle";
    // Beast 15 is included in 4, yet its own template reads empty: inclusion does not hand the
    // parent's template down.
    EXPECT_TRUE(App->BeastDct->Get(15).EconomicTPL().isEmpty());
    ASSERT_TRUE(App->FeedTypeList);
    EXPECT_EQ(App->FeedTypeList->Count(), 2);
    EXPECT_EQ(App->FeedTypeList->GetByID(1)->Name(), QStringLiteral("Концентрированные корма"));
    EXPECT_EQ(App->FeedTypeList->GetByID(3), nullptr);
}

} // namespace
