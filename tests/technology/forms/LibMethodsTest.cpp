// The laboratory methods as the laboratory reads them: every method with its
// nutrient in the nutrients' order, the regression as its equation, and no
// command that changes the list.
#include "TechFormsDb.h"

#include "platform/dataset/DataSet.h"
#include "platform/grid/DBGridEh.h"
#include "technology/forms/LibMethods.h"
#include "tests/support/GridInput.h"
#include "tests/support/Shots.h"

#include <QAction>
#include <QPushButton>
#include <algorithm>
#include <QTest>

using namespace tech_forms_test;
using testing_support::GridRowOf;
using testing_support::GridText;

namespace {

class LibMethods : public TechFormsDb {};

TEST(LibMethodsEquation, IsKcerWithUkcerTimesXWhenThereIsOne)
{
    // A null KCER counts as 0 and is still printed, while a null or zero UKCER drops the whole X
    // term. So 2.0 with 0.0 gives "2", and null with 0.5 gives "0+0.5X".
    const struct {
        QVariant Kcer, Ukcer;
        const char* Text;
    } cases[] = {
        {1.5, 0.02, "1.5+0.02X"},
        {2.0, QVariant(), "2"},
        {2.0, 0.0, "2"},
        {QVariant(), QVariant(), "0"},
        {QVariant(), 0.5, "0+0.5X"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TfmLibMethods::EquationText(c.Kcer, c.Ukcer), QString::fromLatin1(c.Text)) << c.Text;
}

TEST_F(LibMethods, ShowsEveryMethodInTheNutrientsOrderAndChangesNothing)
{
    // A method of a nutrient early in the order, stored last.
    Exec(QStringLiteral("delete from LIB_METHODS where QLT_ID = 18"));
    // With the key 100 the new method is stored after the others, so finding it in row 0 below
    // proves that the list is sorted by the nutrient and not by METHOD_ID or by storage order.
    Exec(QStringLiteral("insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, KCER, UKCER) "
                        "values (100, 18, 'ГОСТ 1', 'Сушка', 1.5, 0.02)"));
    auto* b = Open<TfmLibMethods>();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Библиотека методов"));
    TDataSet* ds = b->DefaultDataSet();
    const int methods = Scalar(QStringLiteral("select count(*) from LIB_METHODS")).toInt();
    EXPECT_EQ(ds->RecordCount(), methods);
    // A lower bound on the table, because an almost empty list would pass the order check below
    // without proving anything.
    EXPECT_GE(methods, 30);
    std::vector<int> order;
    for (ds->First(); !ds->Eof(); ds->Next())
        order.push_back(ds->FieldByName(QStringLiteral("SEQUENCE_ID")).AsInteger());
    // Equal neighbours pass is_sorted, so several methods of one nutrient may share a SEQUENCE_ID.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    const int dryMatter = GridRowOf(*b->dgrDDB, 0, QStringLiteral("Сухое вещество"));
    ASSERT_EQ(dryMatter, 0); // first in the order, not by its key
    EXPECT_EQ(GridText(*b->dgrDDB, dryMatter, 1), QStringLiteral("ГОСТ 1"));
    EXPECT_EQ(GridText(*b->dgrDDB, dryMatter, 7), QStringLiteral("1.5+0.02X"));
    EXPECT_EQ(b->dgrDDB->Columns()[3]->Title().Caption(), QStringLiteral("Сходимость|K1"));
    EXPECT_EQ(b->dgrDDB->Columns()[6]->Title().Caption(), QStringLiteral("Воспроизводимость|K2"));
    testing_support::SaveShot(b, "tech-lib-methods");

    for (QAction* a : {b->acAdd, b->acDelete, b->acEdit, b->acCopy}) {
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    EXPECT_TRUE(b->dgrDDB->ReadOnly());
    b->SetActiveControl(b->dgrDDB);
    // The keys go straight to the grid, since a grid can insert, delete or edit by itself without
    // the actions checked above. A state other than dsBrowse afterwards would mean that one of
    // them had begun a change.
    QTest::keyClick(b->dgrDDB, Qt::Key_Delete);
    QTest::keyClick(b->dgrDDB, Qt::Key_Insert);
    testing_support::TypeKeysInto(b->dgrDDB, QStringLiteral("9"));
    QTest::keyClick(b->dgrDDB, Qt::Key_Return);
    EXPECT_EQ(ds->State(), dsBrowse);
    b->bbOk->click();
    Pump();
    // Read again from the database after OK, so a change posted on closing would show as well as
    // one made in the grid.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from LIB_METHODS")).toInt(), methods);
    EXPECT_EQ(Scalar(QStringLiteral("select NORM_DOC from LIB_METHODS where METHOD_ID = 100")).toString(), QStringLiteral("ГОСТ 1"));
    EXPECT_TRUE(Boxes.Boxes().empty());
}

} // namespace
