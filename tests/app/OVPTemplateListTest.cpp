// The price templates the application owns: read when the database is
// prepared, taken by new recipes, written only when confirmed.
#include "AppDbTestSupport.h"

#include "recipes/data/OVPTemplateList.h"
#include "recipes/model/RcpKinds.h"

namespace {

// Gives the tests their own name only; they create the application and switch it to the database
// themselves.
class OVPTemplateListDb : public AppDbTest {};

TEST_F(OVPTemplateListDb, TheDeliveredTemplatesArriveWithTheDatabaseAndGoToNewRecipes)
{
    Create();
    App->SwitchToNewDB(-1, DbFile);
    ASSERT_TRUE(Online());
    TOVPTemplates* templates = AppOVPTemplates(App->Context());
    ASSERT_TRUE(templates);
    // The helper and the application's dictionary have to lead to the same object, or a change
    // made through one would be missed by the other.
    EXPECT_EQ(&App->Dictionaries().As<TOVPTemplateList>(OwnedDct::OVPTemplates)->Templates(), templates);
    for (int docType : {21, 22, 23, 24}) {
        const TOVPTemplate* delivered = templates->GetTemplateForDocTypeID(docType);
        ASSERT_TRUE(delivered) << docType;
        EXPECT_TRUE(delivered->IsActive());
        EXPECT_EQ(delivered->Count(), 7);
    }

    TAppRcpContext context(App->Context());
    // Declared before the recipe, the transaction outlives it, as the recipe is created with a
    // pointer to it.
    TFbTransaction tran(App->MainDBConnection()->fdbApp.get());
    auto rcp = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(context, &tran, 0, 21);
    ASSERT_EQ(rcp->Prices().OVPCalculator().Count(), 7) << "a new recipe's sheet is a copy of its type's template";
    EXPECT_EQ(rcp->Prices().OVPCalculator().Items(6)->Naming(), QStringLiteral("Цена реализации"));
    ASSERT_TRUE(rcp->Prices().ConcOVPCalculator());
    EXPECT_EQ(rcp->Prices().ConcOVPCalculator()->Count(), 7);
}

TEST_F(OVPTemplateListDb, OnlyConfirmedChangesAreStored)
{
    const QString count = QStringLiteral("select count(*) from OVP_ALG_TEMPLATES");
    // Counted before the application is created, so the later checks go by the difference and not
    // by a fixed number of delivered templates.
    const int delivered = Scalar(count).toInt();
    Create();
    App->SwitchToNewDB(-1, DbFile);
    ASSERT_TRUE(Online());
    TOVPTemplate* added = AppOVPTemplates(App->Context())->CreateNew(21);
    added->SetOVPAlgTemplateName(QStringLiteral("Опт"));
    AppOVPTemplateList(App->Context())->SaveTemplates();
    EXPECT_EQ(Scalar(count).toInt(), delivered + 1);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from OVP_ALG_TEMPLATE_VALUES where OVP_ALG_TEMPLATE_ID = ?"),
                     {added->OVPAlgTemplateID()})
                  .toInt(),
              7)
        << "with a copy of its type's rows";
    // This template is never passed to SaveTemplates. Destroying the application must not write it
    // either, so the count stays at delivered + 1, the one template saved above.
    AppOVPTemplates(App->Context())->CreateNew(22);
    App.reset();
    EXPECT_EQ(Scalar(count).toInt(), delivered + 1) << "what was not confirmed is not stored at the end";
}

} // namespace
