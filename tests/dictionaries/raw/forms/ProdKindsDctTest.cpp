// The product-kind window in the raw materials' context: the shipped kinds are
// read-only in the grid (unless in database developer mode), a new kind is
// typed in place under a negative key with the default text in both names,
// and the kinds are written through their view.
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "core/database/QueryHelpers.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/raw/forms/ProdKindsDct.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

class ProdKindsWindow : public RawFormsDbTest {
protected:
    void SetUp() override
    {
        RawFormsDbTest::SetUp();
    }
    void TearDown() override
    {
        RawFormsDbTest::TearDown();
    }
    TfmProdKindsDct* OpenWindow()
    {
        auto* b = ::ShowBrowser<TfmProdKindsDct>(Context, nullptr, nullptr, bm4Browse);
        QApplication::processEvents();
        b->SetActiveControl(b->dgrDDB);
        return b;
    }
    // Whether the grid takes input on the kind's row.
    static bool Editable(TfmProdKindsDct* b, int key)
    {
        b->DefaultDataSet()->Locate(QStringLiteral("PROD_KIND_ID"), key);
        QTest::mouseClick(b->dgrDDB->viewport(), Qt::LeftButton, Qt::NoModifier,
                          b->dgrDDB->visualRect(b->dgrDDB->currentIndex()).center());
        return b->dgrDDB->Editing();
    }
    static void CloseWith(QPushButton* button)
    {
        button->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(ProdKindsWindow, ShippedKindsAreReadOnlyAndNewOnesTypedInPlace)
{
    TfmProdKindsDct* b = OpenWindow();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Виды продукции"));
    EXPECT_EQ(b->dgrDDB->Columns()[0]->Title().Caption(), QStringLiteral("Наименование"));
    EXPECT_EQ(b->dgrDDB->Columns()[1]->Title().Caption(), QStringLiteral("Наименование 2"));
    for (QAction* hidden : {b->acCopy, b->acEdit, b->acPrint})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_FALSE(Editable(b, 5));

    b->acAdd->trigger();
    TDataSet* ds = b->DefaultDataSet();
    ASSERT_EQ(ds->State(), dsInsert);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("PROD_KIND_ID")).AsInteger(), -7); // PROD_KINDS_GEN stood at 6
    EXPECT_EQ(ds->FieldByName(QStringLiteral("PROD_KIND_NAME")).AsString(), QStringLiteral("Новый вид продукции"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ALT_PROD_KIND_NAME")).AsString(), QStringLiteral("Новый вид продукции"));
    ds->FieldByName(QStringLiteral("PROD_KIND_NAME")).SetValue(QStringLiteral("Заменитель молока"));
    QTest::keyClick(b->dgrDDB, Qt::Key_Return);
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_TRUE(Editable(b, -7));
    CloseWith(b->bbOk);
    EXPECT_EQ(Scalar(QStringLiteral("select PROD_KIND_NAME from V_PROD_KINDS where PROD_KIND_ID = -7")).toString(),
              QStringLiteral("Заменитель молока"));
    EXPECT_EQ(Scalar(QStringLiteral("select ALT_PROD_KIND_NAME from V_PROD_KINDS where PROD_KIND_ID = -7")).toString(),
              QStringLiteral("Новый вид продукции"));
}

TEST_F(ProdKindsWindow, DeveloperModeOpensTheShippedKinds)
{
    MainDb()->SetDeveloperMode(true);
    TfmProdKindsDct* b = OpenWindow();
    EXPECT_TRUE(Editable(b, 5));
    CloseWith(b->bbCancel);
}

} // namespace
