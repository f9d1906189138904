// The product types of a signed-in application: the delivered types are
// read-only in the grid (unless in database developer mode), a new type is
// typed in place under a negative key with its process and costs, and the
// window offers no copy, edit or print command.
#include "tests/app/AppDbTestSupport.h"

#include "app/ProcessContext.h"
#include "core/database/QueryHelpers.h"
#include "core/forms/FormSupport.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editors/forms/ProdTypes.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Starts a signed-in application for each test and works the product types window through its data
// set, grid and actions. OpenWindow shows the browser, Editable tells whether a row takes in-place
// editing, and CloseWith ends the window through one of its buttons. What was typed is then read
// from the database with Scalar, so a test closes the window first and keeps the key it needs.
class ProdTypesWindow : public AppDbTest {
protected:
    void SetUp() override
    {
        AppDbTest::SetUp();
        Start();
        ASSERT_TRUE(Online());
    }
    void TearDown() override
    {
        AppDbTest::TearDown();
    }
    TfmRcpProdTypesDct* OpenWindow()
    {
        auto* b = ::ShowBrowser<TfmRcpProdTypesDct>(AppContext(), nullptr, nullptr, bm4Browse);
        QApplication::processEvents();
        b->SetActiveControl(b->dgrDDB);
        return b;
    }
    // Makes the row with this key current, then clicks the centre of its current cell as a user
    // would. The key must be among the rows, because the click lands on whichever row is current.
    // visualRect is in viewport coordinates, which is why the viewport gets the click.
    static bool Editable(TfmRcpProdTypesDct* b, int key)
    {
        b->DefaultDataSet()->Locate(QStringLiteral("PRODTYPE_ID"), key);
        QTest::mouseClick(b->dgrDDB->viewport(), Qt::LeftButton, Qt::NoModifier,
                          b->dgrDDB->visualRect(b->dgrDDB->currentIndex()).center());
        return b->dgrDDB->Editing();
    }
    static void CloseWith(QPushButton* button)
    {
        button->click();
        // Objects released with deleteLater go only when their deletion events are delivered, and
        // no event loop runs here to do it. The window pointer must not be used after this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(ProdTypesWindow, DeliveredTypesAreReadOnlyAndNewOnesTypedInPlace)
{
    TfmRcpProdTypesDct* b = OpenWindow();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Виды комбикормовой продукции"));
    ASSERT_EQ(b->dgrDDB->Columns().Count(), 3);
    EXPECT_EQ(b->dgrDDB->Columns()[0]->Title().Caption(), QStringLiteral("Тип комбикормовой продукции"));
    EXPECT_EQ(b->dgrDDB->Columns()[1]->Title().Caption(), QStringLiteral("Наименование процесса производства"));
    EXPECT_EQ(b->dgrDDB->Columns()[2]->Title().Caption(), QStringLiteral("Издержки, руб./тонну"));
    for (QAction* hidden : {b->acCopy, b->acEdit, b->acPrint})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    TDataSet* ds = b->DefaultDataSet();
    ds->First();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("PRODTYPE_NAME")).AsString(), QStringLiteral("Рассыпной")) << "display order";
    // Key 2 is a delivered type. The developer mode test probes the same key and expects the
    // opposite.
    EXPECT_FALSE(Editable(b, 2));

    b->acAdd->trigger();
    ASSERT_EQ(ds->State(), dsInsert);
    // Read while the row is still being inserted: the key finds the row again in the grid after
    // posting, and in the table once the window is gone.
    const int key = ds->FieldByName(QStringLiteral("PRODTYPE_ID")).AsInteger();
    EXPECT_LT(key, 0);
    ds->FieldByName(QStringLiteral("PRODTYPE_NAME")).SetValue(QStringLiteral("Экструдированный"));
    ds->FieldByName(QStringLiteral("PROCESSING_NAME")).SetValue(QStringLiteral("Экструдирование"));
    ds->FieldByName(QStringLiteral("PROD_OVER_PRICE")).SetValue(450.0);
    // Return posts the row, taking the data set from dsInsert to dsBrowse. The posted row stays
    // editable, unlike key 2.
    QTest::keyClick(b->dgrDDB, Qt::Key_Return);
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_TRUE(Editable(b, key));
    // With PABULON_SHOTS set to /tmp/s the picture goes to /tmp/s/dct-product-types.png. Unset,
    // the file name is empty and save writes nothing; its result is not looked at.
    b->grab().save(qEnvironmentVariable("PABULON_SHOTS").isEmpty()
                       ? QString()
                       : qEnvironmentVariable("PABULON_SHOTS") + QStringLiteral("/dct-product-types.png"));
    CloseWith(b->bbOk);
    // Asked of the table, not the data set, so this shows that OK stored the row, and under the
    // same negative key.
    EXPECT_EQ(Scalar(QStringLiteral("select PROCESSING_NAME from PRODTYPES where PRODTYPE_ID = ?"), {key}).toString(),
              QStringLiteral("Экструдирование"));
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select PROD_OVER_PRICE from PRODTYPES where PRODTYPE_ID = ?"), {key}).toDouble(),
                     450.0);
}

TEST_F(ProdTypesWindow, DeveloperModeOpensTheDeliveredTypes)
{
    App->Context().MainDatabase()->SetDeveloperMode(true);
    TfmRcpProdTypesDct* b = OpenWindow();
    EXPECT_TRUE(Editable(b, 2));
    CloseWith(b->bbCancel);
}

} // namespace
