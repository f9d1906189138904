// The import wizard's rules for recipes that contain each other: a recipe
// needed by one to be added cannot be cleared, clearing a recipe asks
// whether its nested recipes go too, the highlighting of nested and
// containing recipes, and which recipe windows take the package. On a
// package of two demo compound feeds, one an ingredient of the other,
// through the engine tests' recipe writer and reader.
#include "exchange/import/XMLImportWizardDM.h"
#include "localisation/LCStrings.h"
#include "tests/exchange/export/ExchangeTestSupport.h"
#include "tests/exchange/export/RcpRowsExporter.h"
#include "tests/exchange/import/RcpTestImporter.h"

#include <gtest/gtest.h>

using testing_support::ExecSql;
using testing_support::ScalarSql;

namespace {

// SetUp makes the package once for each test. Told and Answer stand in for the message box: a test
// sets Answer before the click and reads from Told what was said.
class WizardRecipeRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(exchange_test::OpenSourceAndTarget(Dir, Src, Dst));
        // The first compound feed that has ingredient rows; the update below needs one to
        // redirect.
        const QVariant owner = ScalarSql(Src.get(), QStringLiteral("select min(DOC_ID) from DOC_DCT where DOC_TYPE_ID = 21 "
                                                                   "and DOC_ID in (select RCP_ID from RCPREP)"));
        ASSERT_TRUE(owner.isValid());
        Owner = owner.toInt();
        // Any later compound feed serves. Without one the minimum is null, which reads as 0 and
        // fails the check below.
        Nested = ScalarSql(Src.get(), QStringLiteral("select min(DOC_ID) from DOC_DCT where DOC_TYPE_ID = 21 and DOC_ID > ?"), {Owner}).toInt();
        ASSERT_GT(Nested, 0);
        // Turns the owner's first ingredient row into a reference to the other recipe, which makes
        // that one nested in it.
        ExecSql(Src.get(), QStringLiteral("update RCPREP set DOC_ID = ? where RCPREP_ID = (select min(RCPREP_ID) from RCPREP where RCP_ID = ?)"),
                {Nested, Owner});
        OwnerName = ScalarSql(Src.get(), QStringLiteral("select STRNUM from DOC_DCT where DOC_ID = ?"), {Owner}).toString();
        Package = Dir.filePath(QStringLiteral("recipes.pbq"));
        TExporter run(etRcp, exchange_test::ContextOn(Src.get()), exchange_test::RcpRowsCatalogue());
        run.MakePkt(Package);
        // The owner alone is named; the nested recipe enters the package through the ingredient
        // row changed above.
        run.RootExporter().AddObjID(etRcp, Owner);
        run.DoExport();
    }

    // Both callbacks hold the fixture's this, so a wizard must not outlive the test that made it.
    // The importer factory reads the target through Dst at the time of the call.
    std::unique_ptr<TdmXMLImportWizard> Wizard(TImportingObjectTypeUI kind = iotUIRecipe)
    {
        return std::make_unique<TdmXMLImportWizard>(
            kind, [this] { return std::make_unique<TImporter>(exchange_test::ContextOn(Dst.get()), exchange_test::RcpTestCatalogue()); },
            [this](const QString& text, TSeverityCode severity, TMsgButtons) {
                // Recorded before the answer goes back, so a test sees questions as well as plain
                // warnings, in the order they came.
                Told.push_back({text, severity});
                return Answer;
            });
    }

    // Moves the data set's cursor to the row it reads. A test that depends on the current row has
    // to locate it again afterwards.
    static int Field(TdmXMLImportWizard& dm, int id, const char* field)
    {
        EXPECT_TRUE(dm.mdsImpObjects.Locate(QStringLiteral("ID"), id));
        return dm.mdsImpObjects.FieldByName(QString::fromLatin1(field)).AsInteger();
    }

    // Plays a click into the tick column. The value goes in as text, as from a grid editor, so the
    // field's own handling runs and may refuse it.
    static void Tick(TdmXMLImportWizard& dm, int id, bool on)
    {
        ASSERT_TRUE(dm.mdsImpObjects.Locate(QStringLiteral("ID"), id));
        dm.mdsImpObjects.Edit();
        try {
            // EAbort is how a refused tick shows itself here. It is swallowed, and the test judges
            // by the SEL and the action that remain.
            dm.mdsImpObjects.FieldByName(QStringLiteral("SEL")).SetText(on ? QStringLiteral("1") : QStringLiteral("0"));
        } catch (const EAbort&) {
        }
        // The row may still be in edit after a refusal as well as after a success; posting closes
        // it so that the next Locate starts from a browsing data set.
        if (dm.mdsImpObjects.IsEditing())
            dm.mdsImpObjects.Post();
    }

    // The pointer belongs to the importer's list, so it is good only while the wizard keeps this
    // package loaded.
    TImportingObjectHolder* Holder(TdmXMLImportWizard& dm, int id) { return dm.Importer()->GetImportingObjectsList(iotRcp).GetByID(id); }

    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Src, Dst;
    int Owner = 0, Nested = 0;
    QString OwnerName, Package;
    std::vector<std::pair<QString, TSeverityCode>> Told;
    TMsgAnswer Answer = TMsgAnswer::Yes;
};

// One chain of clicks in which each step starts from the ticks the previous one left, so the steps
// cannot be reordered. Every step compares both the visible SEL and the holder's action, which
// must agree.
TEST_F(WizardRecipeRules, ANestedRecipeStaysWhileItsOwnerIsToBeAddedAndGoesWithIt)
{
    auto dm = Wizard();
    dm->BuildData(Package);
    ASSERT_EQ(dm->mdsImpObjects.RecordCount(), 2);
    EXPECT_EQ(Field(*dm, Nested, "IS_NESTED_RCP"), 1);
    EXPECT_EQ(Field(*dm, Owner, "IS_NESTED_RCP"), 0);
    EXPECT_TRUE(dm->BadImpObjectList().empty()) << "recipes get no resolver page of their own";

    // The owner is still to be added, so this click is refused with a warning that quotes the
    // owner's name.
    Tick(*dm, Nested, false);
    ASSERT_EQ(Told.size(), 1u);
    EXPECT_EQ(Told[0].second, CONFMSG_WARNING);
    EXPECT_TRUE(Told[0].first.contains(QLatin1Char('"') + OwnerName + QLatin1Char('"'))) << Told[0].first.toStdString();
    EXPECT_EQ(Field(*dm, Nested, "SEL"), 1) << "the nested recipe stays ticked";
    EXPECT_EQ(Holder(*dm, Nested)->Action(), oaAddAsNew);

    Told.clear();
    // Yes takes the nested recipe out together with its owner; the No case follows further down.
    Answer = TMsgAnswer::Yes;
    Tick(*dm, Owner, false);
    ASSERT_EQ(Told.size(), 1u);
    EXPECT_EQ(Told[0].first, LC("Отменить также импорт рецептов вложенных в данный рецепт?"));
    EXPECT_EQ(Field(*dm, Nested, "SEL"), 0);
    EXPECT_EQ(Holder(*dm, Nested)->Action(), oaIgnore);

    Told.clear();
    Tick(*dm, Owner, true);
    EXPECT_TRUE(Told.empty()) << "selecting brings the nested recipes without a question";
    EXPECT_EQ(Field(*dm, Nested, "SEL"), 1);
    EXPECT_EQ(Holder(*dm, Nested)->Action(), oaAddAsNew);

    // With No the owner alone is cleared. That leaves a nested recipe ticked without an owner to
    // be added, the state the last step needs.
    Answer = TMsgAnswer::No;
    Tick(*dm, Owner, false);
    EXPECT_EQ(Field(*dm, Owner, "SEL"), 0);
    EXPECT_EQ(Field(*dm, Nested, "SEL"), 1) << "answered No: the nested recipe stays";
    EXPECT_EQ(Holder(*dm, Nested)->Action(), oaAddAsNew);
    // Drops the question just asked, so that an empty list proves the next click silent. It is the
    // same click that was refused at the start.
    Told.clear();
    Tick(*dm, Nested, false);
    EXPECT_TRUE(Told.empty()) << "no recipe to be added needs it any more";
    EXPECT_EQ(Field(*dm, Nested, "SEL"), 0);
}

TEST_F(WizardRecipeRules, TheNestedAndContainingRecipesAreHighlighted)
{
    auto dm = Wizard();
    dm->BuildData(Package);
    // The highlighting starts from the current row, so the cursor has to stand on the owner first.
    ASSERT_TRUE(dm->mdsImpObjects.Locate(QStringLiteral("ID"), Owner));
    dm->SetObjHighlight(ohtNestedRcp);
    EXPECT_TRUE(dm->IsObjHightlight());
    EXPECT_EQ(Field(*dm, Nested, "IS_HIGHLIGHT"), 1);
    EXPECT_EQ(Field(*dm, Owner, "IS_HIGHLIGHT"), 0);
    // Field left the cursor on the owner; the search for containing recipes has to start from the
    // nested one.
    ASSERT_TRUE(dm->mdsImpObjects.Locate(QStringLiteral("ID"), Nested));
    dm->SetObjHighlight(ohtParentRcp);
    EXPECT_EQ(Field(*dm, Owner, "IS_HIGHLIGHT"), 1);
    EXPECT_EQ(Field(*dm, Nested, "IS_HIGHLIGHT"), 0) << "the earlier highlighting went";
    ASSERT_TRUE(dm->mdsImpObjects.Locate(QStringLiteral("ID"), Nested));
    dm->SetObjHighlight(ohtNone);
    EXPECT_FALSE(dm->IsObjHightlight());
    EXPECT_EQ(Field(*dm, Owner, "IS_HIGHLIGHT"), 0);
}

TEST_F(WizardRecipeRules, OnlyTheWindowsOfCompoundFeedsTakeAPackageOfCompoundFeeds)
{
    // The window without a kind takes the package too, while windows of other recipe kinds refuse
    // it: being a recipe is not enough.
    const struct {
        TImportingObjectTypeUI Kind;
        bool Accepted;
    } cases[] = {{iotUIRecipe, true}, {iotUINone, true}, {iotUIPremix, false}, {iotUIRacion, false}, {iotUIConcentrate, false},
                 {iotUIQlt, false}, {iotUIFeedPrg, false}};
    for (const auto& c : cases) {
        auto dm = Wizard(c.Kind);
        // A refusal is thrown, and the loop must go on to the next kind, so it is caught and
        // judged by whether a package is loaded.
        try {
            dm->BuildData(Package);
        } catch (const EPackageKindRefused&) {
        }
        EXPECT_EQ(dm->IsLoadedPackage(), c.Accepted) << int(c.Kind);
    }
}

} // namespace
