// The quality systems of the formulas' context on a copy of the
// distribution database: coefficients inherited down the raw-group tree,
// written as own rows and reverted, systems and their members created,
// copied and deleted. System 6 ships with lysine (20), methionine (22) and
// threonine (31) for poultry (2).
#include "tests/formulas/FormulaDbFixture.h"

#include "formulas/FormulaServices.h"
#include "formulas/quality-systems/QltSysDM.h"

namespace {

using namespace DemoRaw;

// The tests work on the objects DM hands out, systems with their member lists and coefficients for
// a nutrient at a raw material or group, and confirm each write with SQL on the same database. A
// coefficient object stays usable through writing and reverting: it switches between its own row
// and the inherited value without being fetched again. Changes go to the database at once, with no
// separate save step.
constexpr int System = 6, Lys = 20, Met = 22, Thr = 31, Poultry = 2, Pigs = 3;
constexpr int DemoRoot = 2000, Grains = DemoRaw::GrainsGroup, Forages = 2009;

class QltSystems : public FormulaDbTest {
protected:
    void SetUp() override
    {
        FormulaDbTest::SetUp();
        DM = AppQltSystems(Context);
        ASSERT_TRUE(DM);
    }
    // Borrowed from the context; nothing in the fixture deletes it.
    TQltSysDM* DM = nullptr;
};

TEST_F(QltSystems, TheShippedSystemIsLoadedWithItsMembers)
{
    TQltSystem* system = DM->GetByID(System);
    ASSERT_TRUE(system);
    std::vector<int> qlts, beasts;
    for (const auto& m : system->QltList())
        qlts.push_back(m->QltID());
    for (const auto& m : system->BeastList())
        beasts.push_back(m->BST_ID());
    EXPECT_EQ(qlts.size(), 3u);
    // Membership is checked without regard to order, whereas the single animal kind below is
    // compared as an exact list.
    EXPECT_TRUE(system->HasQlt(Lys) && system->HasQlt(Met) && system->HasQlt(Thr));
    EXPECT_EQ(beasts, std::vector<int>{Poultry});
    EXPECT_FALSE(system->BeastList().front()->BeastName().isEmpty());
}

TEST_F(QltSystems, CoefficientsAreInheritedDownTheTree)
{
    struct C {
        int Raw, Group;
        double Expected;
        bool Inherited;
    };
    // Maize stops at the grains group's 80. Hay finds nothing at itself or at Forages and climbs
    // to the demonstration root's 85. An id outside the dictionary has no level to climb to, yet
    // still yields an object, with 0 and marked inherited.
    for (const C& c : {C{0, Grains, 80, false}, C{Maize, 0, 80, true}, C{Sbm, 0, 88, true}, C{Hay, 0, 85, true},
                       C{0, Forages, 85, true}, C{0, DemoRoot, 85, false}, C{999999, 0, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.Raw << "/" << c.Group);
        TDigestibilityCoeff* coeff = DM->Digestibility(System, Poultry, Lys, c.Raw, c.Group);
        ASSERT_TRUE(coeff);
        EXPECT_DOUBLE_EQ(coeff->Coeff(), c.Expected);
        EXPECT_EQ(coeff->IsInherited(), c.Inherited);
    }
    EXPECT_DOUBLE_EQ(DM->Digestibility(System, Pigs, Lys, Maize, 0)->Coeff(), 0) << "an animal kind without rows";
    // With neither a raw material nor a group there is no item to ask about and the result is
    // null, so callers must not dereference it blindly.
    EXPECT_EQ(DM->Digestibility(System, Poultry, Lys, 0, 0), nullptr);
    EXPECT_DOUBLE_EQ(DM->Regression(System, Lys, Maize, 0)->Coeff(), 0.03);
    EXPECT_EQ(DM->GetRawGroupID(Maize), Grains);
    EXPECT_EQ(DM->GetParentGroupID(Grains), DemoRoot);
    EXPECT_EQ(DM->GetParentGroupID(Hay), Forages) << "an id that is no group is taken as a raw material";
    // 0 means that there is no parent; group 1 is the top of the tree.
    EXPECT_EQ(DM->GetParentGroupID(1), 0);
}

TEST_F(QltSystems, WritingMakesAnOwnRowAndRevertingShowsTheGroupsValueAgain)
{
    TRegressionCoeff* group = DM->Regression(System, Lys, 0, Grains);
    group->SetCoeff2(0.5);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from REGRESSION_COEFFS where RAW_GROUP_ID = ? and QLT_ID = ? and COEFF2 = 0.5"), {Grains, Lys}), 1);
    TRegressionCoeff* maize = DM->Regression(System, Lys, Maize, 0);
    EXPECT_TRUE(maize->IsInherited());
    EXPECT_DOUBLE_EQ(maize->Coeff2(), 0.5);
    // Writing K1 alone creates maize's row, so K2 has to be copied from the group at that moment;
    // the 0.5 set above makes a lost copy visible.
    maize->SetCoeff(0.04);
    EXPECT_FALSE(maize->IsInherited());
    EXPECT_DOUBLE_EQ(maize->Coeff(), 0.04);
    EXPECT_DOUBLE_EQ(maize->Coeff2(), 0.5) << "the row keeps the inherited K2";
    EXPECT_EQ(Count(QStringLiteral("select count(*) from REGRESSION_COEFFS where RAW_ID = ? and COEFF = 0.04 and COEFF2 = 0.5 and RAW_GROUP_ID is null"),
                    {Maize}),
              1);
    // Reverting deletes the row, and the same object then reads the group's 0.03 again.
    maize->RevertToInherited();
    EXPECT_TRUE(maize->IsInherited());
    EXPECT_DOUBLE_EQ(maize->Coeff(), 0.03);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from REGRESSION_COEFFS where RAW_ID = ?"), {Maize}), 0);

    TDigestibilityCoeff* digest = DM->Digestibility(System, Poultry, Met, Maize, 0);
    digest->SetCoeff(91);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from QLT_DIGEST_COEFFS where RAW_ID = ? and QLT_ID = ? and COEFF = 91"), {Maize, Met}), 1);
    // The first write had to create the own row; this one starts from a coefficient that already
    // has it.
    digest->SetCoeff(92);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from QLT_DIGEST_COEFFS where RAW_ID = ? and QLT_ID = ? and COEFF = 92"), {Maize, Met}), 1);
    digest->RevertToInherited();
    EXPECT_DOUBLE_EQ(digest->Coeff(), 88);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from QLT_DIGEST_COEFFS where RAW_ID = ?"), {Maize}), 0);
}

TEST_F(QltSystems, SystemsAreCreatedCopiedAndDeletedWithTheirMembers)
{
    TQltSystem* made = DM->NewBook(1, QStringLiteral("Опытная"), QStringLiteral("для проверки"));
    EXPECT_LT(made->ID(), 0) << "the user's systems have negative ids";
    made->SetQltList({Lys, Met, Thr, 7});
    // Methionine and threonine stand next to each other in the list of four. A removal loop that
    // stepped on after erasing the first would skip the second and leave it in.
    made->SetQltList({Lys, 7});
    std::vector<int> qlts;
    for (const auto& m : made->QltList())
        qlts.push_back(m->QltID());
    EXPECT_EQ(qlts, (std::vector<int>{Lys, 7})) << "two neighbours removed at once";
    made->SetBeastList({Poultry, Pigs});
    EXPECT_EQ(made->BeastList().size(), 2u);
    made->SetName(QStringLiteral("Опытная 2"));
    EXPECT_EQ(Scalar(QStringLiteral("select QLT_SYS_NAME from V_QLT_SYSTEMS where QLT_SYS_ID = ?"), {made->ID()}).toString(),
              QStringLiteral("Опытная 2"));

    TQltSystem* copy = DM->CopyBook(System, QStringLiteral("Копия"), QString());
    ASSERT_TRUE(copy);
    // The sign therefore does not tell shipped systems from those users made: a new book gets a
    // negative id, a copied one a positive id.
    EXPECT_GT(copy->ID(), 0) << "a copy takes the generator's value as it is";
    EXPECT_EQ(copy->QltList().size(), 3u);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from QLT_DIGEST_COEFFS where QLT_SYS_ID = ?"), {copy->ID()}),
              Count(QStringLiteral("select count(*) from QLT_DIGEST_COEFFS where QLT_SYS_ID = ?"), {System}));
    EXPECT_DOUBLE_EQ(DM->Digestibility(copy->ID(), Poultry, Lys, Maize, 0)->Coeff(), 80);
    EXPECT_EQ(DM->CopyBook(424242, QStringLiteral("x"), QString()), nullptr);

    DM->Digestibility(System, Poultry, Lys, Maize, 0)->SetCoeff(77);
    DM->Regression(System, Lys, Maize, 0)->SetCoeff(0.05);
    // The system was copied before maize got own rows, so only the original has such rows to pass
    // on to wheat. That is why the counts below, which name no system, come to exactly 1. One call
    // carries both kinds of coefficient.
    DM->CopyRawCoeffs(Maize, Wheat, 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from QLT_DIGEST_COEFFS where RAW_ID = ? and COEFF = 77"), {Wheat}), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from REGRESSION_COEFFS where RAW_ID = ? and COEFF = 0.05"), {Wheat}), 1);

    // The id is kept aside because DM drops the system on deletion and copy is not to be used
    // after that.
    const int copyID = copy->ID();
    copy->DeleteBook();
    EXPECT_EQ(DM->GetByID(copyID), nullptr);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from QLT_DIGEST_COEFFS where QLT_SYS_ID = ?"), {copyID}), 0)
        << "the database removes the coefficients of a deleted system";
}

} // namespace
