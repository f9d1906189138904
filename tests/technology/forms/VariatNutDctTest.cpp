// The raw nutrient variation as a technologist keeps it: the rows of a raw
// group with their mean, range and deviation typed in place, what is
// refused where it is typed, the delete with its question, commit at close
// and roll-back at Cancel, the pages and the tree they show, the remembered
// page and node, and a read-only user.
#include "TechFormsDb.h"

#include "platform/dataset/DataSet.h"
#include "platform/grid/DBGridEh.h"
#include "technology/forms/VariatNutDct.h"
#include "tests/support/GridInput.h"
#include "tests/support/Shots.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace tech_forms_test;
using testing_support::GridRowOf;
using testing_support::GridText;
using testing_support::TypeIntoGridCell;

namespace {

// The SQL texts in this fixture and its tests carry the same id as a literal 7, so a change here
// has to be made in them too.
constexpr int kProtein = 7;

// Protein and kGrains, read afresh before each test, fix the one row most tests work on: protein
// in the first group that has any. Tests change that row through the window and then ask the
// database for it through Stored.
class VariatNutDct : public TechFormsDb {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the queries below need the database.
        TechFormsDb::SetUp();
        // The name is read from the dictionary because the grid rows, the refusals and the delete
        // question all show the nutrient by name, not by id.
        Protein = Scalar(QStringLiteral("select QLT_NAME from V_QLT_DICT where QLT_ID = 7")).toString();
        // The first demo group whose raws carry protein.
        kGrains = Scalar(QStringLiteral("select first 1 r.RAW_GROUP_ID from RAW_DICT_RAW r join RAW_QLT q on q.RAW_ID = r.RAW_ID "
                                        "where q.QLT_ID = 7 and q.QLT_VAL > 0 order by r.RAW_GROUP_ID"))
                      .toInt();
        // A failed assertion in SetUp keeps the test body from running, so no test goes on with a
        // group that was not found.
        ASSERT_GT(kGrains, 1);
    }
    // A group's node in the tree is keyed by the plain group id; raws use another range, their id
    // times 1000.
    TfmVariatNutDct* OpenOnGrains()
    {
        auto* b = Open<TfmVariatNutDct>();
        SelectNode(b->dbtGroups, kGrains);
        return b;
    }
    // Leaves a refused edit behind so that the next typed value starts from the row as it was.
    // Escape goes to the in-place editor first, if one is open, and only after the pending events
    // are handled is the data set's own edit cancelled.
    static void GiveUp(TfmAbstDctBrowser* b)
    {
        if (QWidget* editor = b->dgrDDB->InplaceEditor())
            QTest::keyClick(editor, Qt::Key_Escape);
        QApplication::processEvents();
        b->DefaultDataSet()->Cancel();
    }
    // Reads the database and not the window's data set, which is how the tests tell a typed value
    // from a committed one. The column name is put into the text because SQL takes no parameter
    // for it; the group is bound. A deleted row gives a null, just as an empty column does.
    QVariant Stored(const char* column)
    {
        return Scalar(QStringLiteral("select %1 from RAW_QLT_VARIATIONS where RAW_GROUP_ID = ? and QLT_ID = 7")
                          .arg(QString::fromLatin1(column)),
                      {kGrains});
    }
    QString Protein;
    int kGrains = 0;
};

// Each query counts the offenders, so 0 is the pass and a failure tells how many rows break the
// rule.
TEST_F(VariatNutDct, TheDemoGroupsCarryTheSpreadOfEveryNutrientOfTheirRaws)
{
    // Every nutrient a demo raw carries has a row of its group, with a
    // deviation and a range around the mean.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RAW_DICT_RAW r join RAW_QLT q on q.RAW_ID = r.RAW_ID "
                                    "where q.QLT_VAL > 0 and not exists (select 1 from RAW_QLT_VARIATIONS v "
                                    "where v.RAW_GROUP_ID = r.RAW_GROUP_ID and v.QLT_ID = q.QLT_ID)"))
                  .toInt(),
              0);
    // A null makes its comparison unknown, and a where clause keeps only true rows. A row with an
    // empty mean is therefore counted only if its deviation is not above 0.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RAW_QLT_VARIATIONS where not (AVG_QUADRATIC > 0 and "
                                    "VN_MIN <= AVG_VALUE and AVG_VALUE <= VN_MAX)"))
                  .toInt(),
              0);
    // The balanced nutrients of the demo compound feeds have their methods.
    EXPECT_EQ(Scalar(QStringLiteral("select count(distinct c.QLT_ID) from RCPCORRQ c where c.BALANCED = 1 and c.QLT_ID_2 is null "
                                    "and not exists (select 1 from LIB_METHODS m where m.QLT_ID = c.QLT_ID)"))
                  .toInt(),
              0);
    // Follows the demo recipes from the other side: a raw used in a recipe and carrying one of its
    // balanced nutrients needs a variation row for that nutrient in the raw's group.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RCPREP p join RAW_DICT_RAW r on r.RAW_ID = p.RAW_ID "
                                    "join RCPCORRQ c on c.RCP_ID = p.RCP_ID and c.BALANCED = 1 and c.QLT_ID_2 is null "
                                    "join RAW_QLT q on q.RAW_ID = p.RAW_ID and q.QLT_ID = c.QLT_ID and q.QLT_VAL > 0 "
                                    "where not exists (select 1 from RAW_QLT_VARIATIONS v where v.RAW_GROUP_ID = r.RAW_GROUP_ID "
                                    "and v.QLT_ID = c.QLT_ID)"))
                  .toInt(),
              0);
}

TEST_F(VariatNutDct, AGroupsRowsAreTypedInPlaceAndStoredWhenTheWindowCloses)
{
    auto* b = OpenOnGrains();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Доступность питательных веществ в сырье"));
    // Fatal, because the captions below are asked for by page index.
    ASSERT_EQ(b->pgcVarNut->count(), 3);
    EXPECT_EQ(b->pgcVarNut->tabText(0), QStringLiteral("Вариация питательной ценности сырья"));
    EXPECT_EQ(b->pgcVarNut->tabText(1), QStringLiteral("Доступность питательных веществ"));
    EXPECT_EQ(b->pgcVarNut->tabText(2), QStringLiteral("Коэффициенты регрессии для расчета аминокислот"));
    const char* titles[] = {"Показатель", "Ср.знач.", "Мин.", "Макс.", "Ср. статист. отклонение"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(b->dgrDDB->Columns()[i]->Title().Caption(), QString::fromUtf8(titles[i]));
    // Column 0 holds the nutrient's name; columns 1 to 4 are mean, minimum, maximum and deviation,
    // in the order of the titles above.
    const int row = GridRowOf(*b->dgrDDB, 0, Protein);
    ASSERT_GE(row, 0);
    EXPECT_FALSE(GridText(*b->dgrDDB, row, 4).isEmpty());
    testing_support::SaveShot(b, "tech-variat-nut-dct");
    EXPECT_FALSE(b->acAdd->isVisible());

    // The bounds are typed before the mean because a mean is checked against the range as soon as
    // it is typed: 11 fits once 2 and 60 are in place.
    TypeIntoGridCell(*b->dgrDDB, row, 3, QStringLiteral("60"));
    TypeIntoGridCell(*b->dgrDDB, row, 2, QStringLiteral("2"));
    TypeIntoGridCell(*b->dgrDDB, row, 1, QStringLiteral("11"));
    TypeIntoGridCell(*b->dgrDDB, row, 4, QStringLiteral("0.7"));
    EXPECT_EQ(BoxTexts(), std::vector<QString>{});
    EXPECT_NE(Stored("VN_MAX").toDouble(), 60); // still the window's own
    // OK is what commits; the database is read only after Pump has let the window finish closing.
    b->bbOk->click();
    Pump();
    EXPECT_DOUBLE_EQ(Stored("VN_MAX").toDouble(), 60);
    EXPECT_DOUBLE_EQ(Stored("VN_MIN").toDouble(), 2);
    EXPECT_DOUBLE_EQ(Stored("AVG_VALUE").toDouble(), 11);
    EXPECT_DOUBLE_EQ(Stored("AVG_QUADRATIC").toDouble(), 0.7);

    // Cancel drops what was typed.
    b = OpenOnGrains();
    // This is a new window, so the row is looked up again. 0.9 is typed over the 0.7 stored above,
    // and 0.7 has to survive.
    TypeIntoGridCell(*b->dgrDDB, GridRowOf(*b->dgrDDB, 0, Protein), 4, QStringLiteral("0.9"));
    b->bbCancel->click();
    Pump();
    EXPECT_DOUBLE_EQ(Stored("AVG_QUADRATIC").toDouble(), 0.7);
}

// The stored range is first narrowed to the single value 4 with no mean, so that one step to
// either side is refused and 4 itself is accepted.
TEST_F(VariatNutDct, AContradictoryRangeANegativeValueAndAMeanOutsideTheRangeAreRefused)
{
    Exec(QStringLiteral("update RAW_QLT_VARIATIONS set AVG_VALUE = null, VN_MIN = 4, VN_MAX = 4 "
                        "where RAW_GROUP_ID = ? and QLT_ID = 7"),
         {kGrains});
    auto* b = OpenOnGrains();
    const int row = GridRowOf(*b->dgrDDB, 0, Protein);
    ASSERT_GE(row, 0);
    const QString minAboveMax = QStringLiteral("Противоречивое требование к вариации питательности для %1\r\nМинимум больше максимума").arg(Protein);
    const QString maxBelowMin = QStringLiteral("Противоречивое требование к вариации питательности для %1\r\nМаксимум меньше минимума").arg(Protein);
    // The order matters, since an accepted value stays in the row for the cases after it. With the
    // range at 4 to 4, a minimum of 5 and a maximum of 3 are refused, equal bounds pass, a mean of
    // 3 falls outside and a mean of 4 sits on both borders and passes.
    const struct {
        int Column;
        const char* Text;
        QString Message; // empty: accepted
    } cases[] = {
        {2, "5", minAboveMax},
        {3, "3", maxBelowMin},
        {2, "4", {}},
        {3, "4", {}},
        {4, "-1", QStringLiteral("%1: значение должно быть неотрицательным числом").arg(Protein)},
        {1, "3", QStringLiteral("%1: среднее значение вне диапазона от минимума до максимума").arg(Protein)},
        {1, "4", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // Cleared for each case, so that the count of messages below belongs to this value alone.
        Boxes.Clear();
        TypeIntoGridCell(*b->dgrDDB, row, c.Column, QString::fromLatin1(c.Text));
        if (c.Message.isEmpty()) {
            EXPECT_EQ(BoxTexts(), std::vector<QString>{});
            continue;
        }
        ASSERT_FALSE(Boxes.Boxes().empty());
        EXPECT_EQ(Boxes.Boxes().front().Text, c.Message);
        EXPECT_EQ(Boxes.Boxes().size(), 1u); // one message a refusal
        // The refusal comes back to browse state: the data set is not left editing a row with a
        // bad value.
        EXPECT_EQ(b->DefaultDataSet()->State(), dsBrowse);
        GiveUp(b);
    }
    // An emptied maximum (and mean) compares with nothing.
    TDataSet* ds = b->DefaultDataSet();
    // Edit works on the current record, so the protein row is located first.
    ds->Locate(QStringLiteral("QLT_ID"), kProtein);
    ds->Edit();
    ds->FieldByName(QStringLiteral("VN_MAX")).SetValue(QVariant());
    // The mean goes too: the last case left it at 4, which would lie below the minimum of 7 typed
    // next.
    ds->FieldByName(QStringLiteral("AVG_VALUE")).SetValue(QVariant());
    ds->Post();
    Boxes.Clear();
    // With the maximum still at 4 this 7 would be refused, as the 5 was in the first case.
    TypeIntoGridCell(*b->dgrDDB, row, 2, QStringLiteral("7"));
    EXPECT_EQ(BoxTexts(), std::vector<QString>{});
    b->bbOk->click();
    Pump();
    EXPECT_DOUBLE_EQ(Stored("VN_MIN").toDouble(), 7);
    // The emptied maximum is stored as null and not as 0.
    EXPECT_TRUE(Stored("VN_MAX").isNull());
}

TEST_F(VariatNutDct, ARowIsDeletedAfterItsQuestion)
{
    auto* b = OpenOnGrains();
    TDataSet* ds = b->DefaultDataSet();
    ASSERT_TRUE(ds->Locate(QStringLiteral("QLT_ID"), kProtein));
    // The delete is triggered with the grid as the active control. The row is located again after
    // the focus moves, so the question is about protein whatever the move did to the current
    // record.
    b->SetActiveControl(b->dgrDDB);
    ds->Locate(QStringLiteral("QLT_ID"), kProtein);
    b->acDelete->trigger();
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().front().Text, QStringLiteral("Удалить %1?").arg(Protein));
    b->bbOk->click();
    Pump();
    // Stored looks for QLT_ID = 7, so a row that was found could not give a null here; null means
    // that the row is gone.
    EXPECT_TRUE(Stored("QLT_ID").isNull());
}

TEST_F(VariatNutDct, TheCoefficientPagesShowTheRawsInTheTreeAndTheWindowReopensWhereItWasLeft)
{
    auto* b = OpenOnGrains();
    // Counted on the first page, where the tree holds groups alone, to compare with the tree of
    // the next page.
    const int groupsOnly = b->dbtGroups->NodeCount();
    b->SetCurrentPage(TfmVariatNutDct::pgDigestibility);
    EXPECT_GT(b->dbtGroups->NodeCount(), groupsOnly); // the raws under their groups
    EXPECT_EQ(b->SelectedGroupID(), kGrains);
    EXPECT_TRUE(b->lbRawSign->isVisibleTo(b));
    const int raw =
        Scalar(QStringLiteral("select first 1 RAW_ID from RAW_DICT_RAW where RAW_GROUP_ID = ? order by RAW_ID"), {kGrains}).toInt();
    // Raw nodes are keyed by raw id times 1000, so raw 101 would be node 101000, apart from the
    // group ids.
    SelectNode(b->dbtGroups, raw * 1000);
    EXPECT_EQ(b->SelectedRawID(), raw);
    // Group and raw exclude each other: with a raw selected the group id reads 0.
    EXPECT_EQ(b->SelectedGroupID(), 0);
    EXPECT_TRUE(b->lbRawSign->text().endsWith(QStringLiteral(" (ингредиент)")));
    b->SetCurrentPage(TfmVariatNutDct::pgRegression);
    EXPECT_EQ(b->SelectedRawID(), raw); // the raw stays selected
    testing_support::SaveShot(b, "tech-variat-nut-dct-regression");
    b->bbOk->click();
    Pump();

    // Opened without choosing a node, unlike OpenOnGrains, so that the page and raw found here are
    // the remembered ones.
    b = Open<TfmVariatNutDct>();
    EXPECT_EQ(b->CurrentPage(), TfmVariatNutDct::pgRegression);
    EXPECT_EQ(b->SelectedRawID(), raw);
    // Back on the variation page the tree shows the group it showed last.
    b->SetCurrentPage(TfmVariatNutDct::pgVariation);
    EXPECT_FALSE(b->lbRawSign->isVisibleTo(b));
    EXPECT_EQ(b->fdsGroups.FieldByName(QStringLiteral("RAW_GROUP_ID")).AsInteger(), kGrains);
}

TEST_F(VariatNutDct, AReadOnlyUserSeesTheRowsWithoutAnyWayToChangeThem)
{
    // Set before the window opens, so that it opens for a read-only user.
    Privilege = atReadOnly;
    auto* b = OpenOnGrains();
    EXPECT_TRUE(b->BrowserReadOnly());
    EXPECT_TRUE(b->dgrDDB->ReadOnly());
    EXPECT_FALSE(b->tbSave->isVisible());
    EXPECT_FALSE(b->btnPushUpDigestCoeff->isVisibleTo(b));
    // The grid is made active as in the delete test, so a disabled delete comes from the privilege
    // and not from the focus.
    b->SetActiveControl(b->dgrDDB);
    EXPECT_FALSE(b->acDelete->isEnabled());
    b->bbCancel->click();
    Pump();
}

} // namespace
