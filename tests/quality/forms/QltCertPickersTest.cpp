// The analysis editor with the program's own pickers, in the dictionaries'
// context made as the application makes it: the client's ellipsis opens
// the clients' dictionary on the batch's client, the add command in the
// supplementary list opens the nutrient dictionary; what is chosen there
// is the batch's client and its new nutrient row, written with OK.
#include "tests/dictionaries/reference/forms/ReferenceFormsDbFixture.h"

#include "core/AccessTypes.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/browsers/BrowserComponents.h"
#include "dictionaries/reference/forms/ClientsDct.h"
#include "dictionaries/reference/forms/QltDict.h"
#include "platform/dataset/DataSet.h"
#include "platform/grid/DBGridEh.h"
#include "quality/forms/QltCertEditor.h"
#include "quality/forms/QltCertEditorEnv.h"
#include "tests/support/GridInput.h"
#include "tests/support/Shots.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {

class QltCertPickersTest : public ReferenceFormsDbTest {
protected:
    bool WithDemoRecipes() const override { return true; }
    QStringList BeforeStart() const override
    {
        return {QStringLiteral("insert into CLIENTS_DICT (CLIENT_ID, CLIENT_NAME, CLIENT_FNAME, CLIENT_GROUP_ID, "
                               "SEQUENCE_ID) values (900, 'Агрохолдинг', 'ООО Агрохолдинг', 1, 2)")};
    }
    int RecipeOf(const char* productKey)
    {
        return Count(QStringLiteral("select min(r.RCP_ID) from RCPLIST r join RAW_DICT w on w.RAW_ID = r.PROD_ID "
                                    "where w.EXTERNAL_ID = ?"),
                     {QString::fromLatin1(productKey)});
    }
};

TEST_F(QltCertPickersTest, TheClientAndANutrientAreChosenInTheProgramsDictionaries)
{
    const int rcp = RecipeOf("BR_GROW");
    ASSERT_NE(rcp, 0);
    // A printable nutrient of the recipe that the new analysis lacks.
    TfmMixedFeedQltCertEditor editor(MainDb(), rcp, std::nullopt, atAllAccess);
    TQltCertEditorEnv env;
    env.SelectClient = [this](int id) { return TfmClientsDct::SelectClient(Context, id); };
    env.SelectQlt = [this](int id) { return TfmQltDict::SelectQlt(Context, id); };
    editor.SetEnv(std::move(env));
    editor.PrepareData();
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    ASSERT_EQ(testing_support::GridRows(*editor.dgrDDB), 1);

    int clientPickers = 0;
    {
        TDialogDriver<TfmClientsDct> driver([&](TfmClientsDct& picker) {
            ++clientPickers;
            ASSERT_TRUE(picker.DefaultDataSet()->Locate(QStringLiteral("CLIENT_ID"), 900));
            testing_support::SaveShot(&picker, "qlt-cert-client-picker");
            picker.bbOk->click();
        });
        ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(*editor.dgrDDB, 0, 2));
        QTest::keyClick(editor.dgrDDB, Qt::Key_Return, Qt::ControlModifier);
        QApplication::processEvents();
    }
    EXPECT_EQ(clientPickers, 1);
    EXPECT_EQ(testing_support::GridText(*editor.dgrDDB, 0, 2), QStringLiteral("Агрохолдинг"));

    const int qlt = Count(QStringLiteral("select min(QLT_ID) from RCPCORRQ where RCP_ID = ? and QLT_ID_2 is null and "
                                         "QLT_IN_CALC <> 0 and PRINTABLE = 0"),
                          {rcp});
    ASSERT_NE(qlt, 0) << "the demo recipe calculates nutrients it does not print";
    int qltPickers = 0;
    {
        TDialogDriver<TfmQltDict> driver([&](TfmQltDict& picker) {
            ++qltPickers;
            ASSERT_TRUE(picker.DefaultDataSet()->Locate(QStringLiteral("QLT_ID"), qlt));
            testing_support::SaveShot(&picker, "qlt-cert-nutrient-picker");
            picker.bbOk->click();
        });
        // The editor is active again once the client's picker is gone; a
        // click into the (empty) supplementary list makes it the list the
        // command acts on.
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        editor.tcQltTypes->setCurrentIndex(1);
        QTest::mouseClick(editor.dgrSuppQlt->viewport(), Qt::LeftButton);
        ASSERT_TRUE(editor.dgrSuppQlt->hasFocus());
        QTest::mouseClick(editor.btnAdd, Qt::LeftButton);
    }
    EXPECT_EQ(qltPickers, 1);
    EXPECT_EQ(testing_support::GridRows(*editor.dgrSuppQlt), 1);
    testing_support::SaveShot(&editor, "qlt-cert-picked");
    QTest::mouseClick(editor.btnOk, Qt::LeftButton);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RCP_ANALYSES a join RCP_ANALYSES_QLT q on q.PKGEN_ID = "
                                   "a.PKGEN_ID where a.RCP_ID = ? and a.CLIENT_ID = 900 and q.QLT_ID = ? and "
                                   "q.IS_SUPPLEMENTARY = 1"),
                    {rcp, qlt}),
              1);
    EXPECT_TRUE(Boxes.Boxes().empty());
}

} // namespace
