// The delivered selling-price templates in a copy of the distribution
// database: read, copied into a new recipe's sheets, edited and saved.
#include "tests/support/MemoryRcpContext.h"

#include "core/database/QueryHelpers.h"
#include "recipes/data/OVPTemplateDbStorage.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// Loads the selling-price templates from a private copy of the database and follows them three
// ways: as delivered, through a new recipe's price sheet, and through edit, save and reload. SetUp
// loads Templates and then hangs it on the context, from which new recipes take their sheets.
// Edits live in memory until Save writes them through Storage.
class OVPTemplateDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        const QString file = Dir.filePath(QStringLiteral("templates.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(file));
        Db = testing_support::OpenDb(file);
        Storage = std::make_unique<TOVPTemplateDbStorage>(Db.get());
        Templates.Load(*Storage);
        Ctx.Templates = &Templates;
    }
    int Count(const QString& sql) { return ExecFIBSQL(Db.get(), sql)->Fields(0).AsInteger(); }

    // The first member is destroyed last: the connection is closed before the folder with its file
    // is removed.
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    std::unique_ptr<TOVPTemplateDbStorage> Storage;
    TMemoryRcpContext Ctx;
    TOVPTemplates Templates{&Ctx};
};

TEST_F(OVPTemplateDb, EveryRecipeKindHasADeliveredActiveTemplate)
{
    for (int docType : {21, 22, 23, 24}) {
        SCOPED_TRACE(docType);
        const TOVPTemplate* t = Templates.GetTemplateForDocTypeID(docType);
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->IsActive());
        ASSERT_EQ(t->Count(), 7);
        EXPECT_EQ(t->Items(0)->Naming(), QStringLiteral("Стоимость сырья"));
        EXPECT_TRUE(t->Items(0)->NonMovable() && t->Items(0)->NonDeleteable());
        EXPECT_EQ(t->FindByFlag(OVPFlags::SelfPrice)->AlgTypeID(), oatSubTotal);
        EXPECT_FALSE(t->Changed());
    }
}

TEST_F(OVPTemplateDb, ANewRecipePricesThroughItsTemplateForwardAndBack)
{
    Ctx.AddRaw(-1, {{18, 88}});
    auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    TOVPCalculator& sheet = rcp->Prices().OVPCalculator();
    ASSERT_EQ(sheet.Count(), 7);
    sheet.FindByFlag(OVPFlags::Zatr)->SetArgument(500);
    sheet.FindByFlag(OVPFlags::Marga)->SetArgument(10);
    TRcpRaw* line = rcp->AddIngredient(-1, 0, 0);
    line->SetRawPrice(10000);
    line->SetRawPct(100);
    // 10000 + 500 = 10500; + 10 % = 11550; + VAT 10 % = 12705.
    EXPECT_DOUBLE_EQ(rcp->OutCost(), 12705);
    EXPECT_DOUBLE_EQ(sheet.SelfPrice(), 10500);
    EXPECT_DOUBLE_EQ(sheet.PriceWOVAT(), 11550);
    // The way back undoes the steps in reverse: 12705 / 1.1 = 11550, 11550 / 1.1 = 10500, 10500 -
    // 500 = 10000.
    EXPECT_DOUBLE_EQ(sheet.Downsize(12705), 10000);
    EXPECT_EQ(rcp->Prices().ConcOVPCalculator()->Count(), 7) << "the concentrate's sheet from the template of 23";
}

TEST_F(OVPTemplateDb, EditsReachTheDatabaseOnSaveAndOnlyRemovedTemplatesGo)
{
    TOVPTemplate* created = Templates.CreateNew(21);
    created->SetOVPAlgTemplateName(QStringLiteral("Оптовый"));
    // Takes the last of the seven rows, so index 3 still means the same row afterwards and in the
    // reloaded template.
    created->RemoveItem(created->Items(6));
    created->Items(3)->SetArgument(15);
    const int id = created->OVPAlgTemplateID();
    ASSERT_NE(id, 0);
    // A template another workstation added meanwhile.
    ExecFIBSQLCommit(Db.get(), QStringLiteral("insert into V_OVP_ALG_TEMPLATES (OVP_ALG_TEMPLATE_ID, OVP_ALG_TEMPLATE_NAME, "
                                              "IS_ACTIVE, DOC_TYPE_ID) values (900, 'Чужой', 0, 22)"));
    // Template 900 was inserted after Load, so Templates does not know it. Save may delete only
    // what was removed through this collection, not every stored row it does not recognise.
    Templates.Save(*Storage);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from V_OVP_ALG_TEMPLATES where OVP_ALG_TEMPLATE_ID = 900")), 1);
    // A second collection reads the tables, so the checks see stored rows and not the edited
    // objects.
    TOVPTemplates again(&Ctx);
    again.Load(*Storage);
    const TOVPTemplate* stored = again.GetByID(id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->OVPAlgTemplateName(), QStringLiteral("Оптовый"));
    ASSERT_EQ(stored->Count(), 6);
    EXPECT_DOUBLE_EQ(stored->Items(3)->Argument(), 15);

    ASSERT_TRUE(again.Delete(again.GetByID(id)));
    again.Save(*Storage);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from V_OVP_ALG_TEMPLATE_VALUES where OVP_ALG_TEMPLATE_ID = %1").arg(id)), 0);
    // The created template is gone; number 900 and four delivered ones make 5.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from V_OVP_ALG_TEMPLATES")), 5);
    // A template whose rows were all removed keeps none.
    TOVPTemplate* premix = again.GetTemplateForDocTypeID(22);
    // The remaining items move down after each removal, so index 0 is taken until the count is 0.
    while (premix->Count() > 0)
        premix->RemoveItem(premix->Items(0));
    again.Save(*Storage);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from V_OVP_ALG_TEMPLATE_VALUES where OVP_ALG_TEMPLATE_ID = %1")
                        .arg(premix->OVPAlgTemplateID())),
              0);
}

} // namespace
