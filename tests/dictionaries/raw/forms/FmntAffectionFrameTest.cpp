// The enzyme-effects grid on a demo raw material: rows per raw group,
// columns per nutrient or group, edits going to the effect set (and saved
// with the raw), the four actions and the read-only frame.
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "core/forms/FormSupport.h"
#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/forms/FmntAffectionFrame.h"
#include "dictionaries/raw/forms/RawFormsHost.h"
#include "dictionaries/reference/Qlt.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

using namespace DemoRaw;

namespace {

// Drives the grid frame over the effect set of the Premix raw from the demo database. Where a test
// needs data it seeds the set through Effects() before Init, which builds the columns and rows
// from it. Checks then look at both sides: the grid through Columns and Cell, the set through
// GetQltDiff. Dialogs opened by the frame are answered by TPickers inside a TModalDriverScope, the
// nutrient choice by a replaced PickQlt hook, and questions by the fixture's Boxes.
constexpr int kProtein = 7, kHumidity = 17;

class FmntAffectionFrame : public RawFormsDbTest {
protected:
    // The base SetUp runs first because the frame is built on its Context. Yes is the standing
    // answer, so the deletes go through unless a test sets No.
    void SetUp() override
    {
        RawFormsDbTest::SetUp();
        Boxes.SetAnswer(TMsgAnswer::Yes);
        Frame = std::make_unique<TframeFmntAffected>(Context);
    }
    // The frame was built on Context and was given a pointer to the raw's effect set, so it is
    // destroyed before the base class takes its own state down.
    void TearDown() override
    {
        Frame.reset();
        RawFormsDbTest::TearDown();
    }
    // A reference into the raw itself, not a separate set: this is why Raw(Premix).Save also
    // writes the effects.
    TFmntAffection& Effects() { return Raw(Premix).FmntAffection(); }
    // Names come in grid order, so an index found in this list is also the column index that
    // SetSelectedIndex takes.
    QStringList Columns() const
    {
        QStringList names;
        for (const auto& column : Frame->dbgFmntAffected->Columns())
            names << column->FieldName();
        return names;
    }
    // Moves the data set's cursor to the group's row. A missing row gives the text "no row", which
    // is not null, so an isNull check cannot pass by accident when the row is absent.
    QVariant Cell(int rawGroup, const QString& field)
    {
        if (!Frame->mdsMainData.Locate(QStringLiteral("RAW_ID"), rawGroup))
            return QStringLiteral("no row");
        return Frame->mdsMainData.FieldByName(field).Value();
    }
    // Goes through Edit and Post as a grid edit does. A failed ASSERT leaves only this helper; the
    // calling test runs on.
    void SetCell(int rawGroup, const QString& field, const QVariant& value)
    {
        ASSERT_TRUE(Frame->mdsMainData.Locate(QStringLiteral("RAW_ID"), rawGroup));
        Frame->mdsMainData.Edit();
        Frame->mdsMainData.FieldByName(field).SetValue(value);
        Frame->mdsMainData.Post();
    }
    // Field names of the value columns: Q(7) is QLT_Q7 and G(7) is QLT_G7, so a nutrient and a
    // group with equal numbers get different columns.
    static QString Q(int id) { return QStringLiteral("QLT_Q%1").arg(id); }
    static QString G(int id) { return QStringLiteral("QLT_G%1").arg(id); }
    int ProteinGroupOfQlt() { return QltDct()->GetByID(kProtein)->GroupID(); }

    std::unique_ptr<TframeFmntAffected> Frame;
};

// Answers the variant choice, the nutrient picker and the raw-group picker.
struct TPickers {
    // Counts from 1, as the driver checks FVariants[Variant - 1]; 0 would wrap to a huge index.
    int Variant = 1;
    int RawGroup = 0;
    int QltGroup = 0;
    // One object answers a whole chain of dialogs, picking the reply by the dialog's type. A
    // dialog of another type is left as it is.
    void operator()(QDialog& dialog) const
    {
        if (auto* v = dynamic_cast<TfmChooseVariantDlg*>(&dialog)) {
            v->FVariants[static_cast<size_t>(Variant - 1)]->setChecked(true);
            v->bbOK->click();
        } else if (auto* g = dynamic_cast<TfmSimpleGroupObjectBrowser*>(&dialog)) {
            // The same browser class serves raw groups and nutrient groups; only the window title
            // tells which ID to select.
            g->frmGroups->SetSelGroupID(g->windowTitle().contains(QStringLiteral("сырья")) ? RawGroup : QltGroup);
            g->bbOK->click();
        }
    }
};

} // namespace

TEST_F(FmntAffectionFrame, AnEmptySetShowsOnlyTheGroupColumnAndInsertAsksForANutrient)
{
    Frame->Init(nullptr, &Effects());
    EXPECT_EQ(Columns(), QStringList{QStringLiteral("RAW_NAME")});
    EXPECT_EQ(Frame->mdsMainData.RecordCount(), 0);
    EXPECT_FALSE(Frame->acRawGroupDelete->isEnabled());
    EXPECT_NE(Frame->PopupMenu(), nullptr);
    RawFormsHostOf(Context).PickQlt = [](const TAppContext&, int& id, QString& name) {
        id = kProtein;
        name = QStringLiteral("Протеин");
        return true;
    };
    // Variant 1 leads to the single-nutrient picker, so the new column is a Q one and the nutrient
    // group stays 0.
    TModalDriverScope driver(TPickers{1, GrainsGroup, 0});
    Frame->RawGroupInsert();
    EXPECT_EQ(Columns(), (QStringList{QStringLiteral("RAW_NAME"), Q(kProtein)}));
    EXPECT_EQ(Frame->mdsMainData.RecordCount(), 1);
    EXPECT_TRUE(Cell(GrainsGroup, Q(kProtein)).isNull());
    EXPECT_EQ(Frame->dbgFmntAffected->SelectedField()->FieldName(), Q(kProtein));
    // The new cell has no value yet, but inserting the entry already counts as a change.
    EXPECT_TRUE(Effects().Modified());
}

TEST_F(FmntAffectionFrame, EditsGoToTheSetAndAreSavedWithTheRaw)
{
    // An entry names either a nutrient (third argument) or a nutrient group (second argument), and
    // the other one is null.
    Effects().SetQltDiff(GrainsGroup, QVariant(), kProtein, 5.0);
    Effects().SetQltDiff(ProteinGroup, ProteinGroupOfQlt(), QVariant(), 8.0);
    Frame->Init(nullptr, &Effects());
    // The name column, one nutrient column and one nutrient group column.
    EXPECT_EQ(Columns().size(), 3);
    // The group's column comes before the nutrients of the same group position.
    EXPECT_EQ(Columns().indexOf(G(ProteinGroupOfQlt())), 1);
    EXPECT_EQ(Cell(GrainsGroup, Q(kProtein)).toDouble(), 5.0);
    EXPECT_TRUE(Cell(GrainsGroup, G(ProteinGroupOfQlt())).isNull());
    EXPECT_EQ(Cell(ProteinGroup, G(ProteinGroupOfQlt())).toDouble(), 8.0);
    EXPECT_EQ(Frame->dbgFmntAffected->Columns()[0]->ReadOnly(), true);

    std::vector<QVariant> told;
    Frame->OnFmntAffValueChange = [&](QObject*, const QVariant& r, const QVariant&, const QVariant& q, const QVariant& d) {
        told = {r, q, d};
    };
    SetCell(GrainsGroup, Q(kProtein), 12.5);
    EXPECT_EQ(told, (std::vector<QVariant>{GrainsGroup, kProtein, 12.5}));
    // The lookup takes a raw, not a raw group: Maize gets the value entered for the grains.
    EXPECT_EQ(Effects().GetQltDiff(Maize, kProtein).toDouble(), 12.5);
    ASSERT_TRUE(Raw(Premix).Save(nullptr));
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select q.QLT_DIFF from RAW_FMNT_AFF_QLT q join RAW_FMNT_AFF_RAW r on "
                                           "r.RAW_FMNT_AFF_RAW_ID = q.RAW_FMNT_AFF_RAW_ID where r.FMNT_RAW_ID = ? and "
                                           "r.RAW_GROUP_ID = ? and q.QLT_ID = ?"),
                            {Premix, GrainsGroup, kProtein})
                         .toDouble(),
                     12.5);
    // Emptying a cell keeps the entry with no value.
    SetCell(GrainsGroup, Q(kProtein), QVariant());
    EXPECT_TRUE(Effects().GetQltDiff(Maize, kProtein).isNull());
    EXPECT_TRUE(Effects().AffExists());
}

TEST_F(FmntAffectionFrame, AddingAndDeletingNutrientsAndRawGroups)
{
    // Each raw group starts with a different nutrient, so the grid has both columns while each row
    // lacks one entry.
    Effects().SetQltDiff(GrainsGroup, QVariant(), kProtein, 5.0);
    Effects().SetQltDiff(ProteinGroup, QVariant(), kHumidity, 2.0);
    Frame->Init(nullptr, &Effects());
    RawFormsHostOf(Context).PickQlt = [](const TAppContext&, int& id, QString&) {
        id = kHumidity;
        return true;
    };
    {
        TModalDriverScope driver(TPickers{1, 0, 0});
        ASSERT_TRUE(Frame->mdsMainData.Locate(QStringLiteral("RAW_ID"), GrainsGroup));
        Frame->AddQlt(); // humidity already has a column: only this row's cell is new
    }
    EXPECT_EQ(Columns().size(), 3);
    EXPECT_TRUE(Cell(GrainsGroup, Q(kHumidity)).isNull());
    // Still two raw groups; the first now holds two nutrients, the old protein and the new, empty
    // humidity.
    EXPECT_EQ(Effects().AffRawQltList().size(), 2u);
    EXPECT_EQ(Effects().AffRawQltList()[0]->AffQltList.size(), 2u);

    // Deleting the humidity column removes it from both groups.
    Frame->dbgFmntAffected->SetSelectedIndex(static_cast<int>(Columns().indexOf(Q(kHumidity))));
    // Acts on the selected column, whereas RawGroupDelete below acts on the current row. The
    // protein group's row outlives its only nutrient, as the Locate that follows shows.
    Frame->DelQlt();
    EXPECT_FALSE(Columns().contains(Q(kHumidity)));
    EXPECT_TRUE(Effects().GetQltDiff(Sbm, kHumidity).isNull());
    // Deleting a raw group removes only its row.
    ASSERT_TRUE(Frame->mdsMainData.Locate(QStringLiteral("RAW_ID"), ProteinGroup));
    Frame->RawGroupDelete();
    EXPECT_EQ(Frame->mdsMainData.RecordCount(), 1);
    EXPECT_EQ(Cell(GrainsGroup, Q(kProtein)).toDouble(), 5.0);
    // One question for each delete, in the order of the calls; adding the nutrient asked none.
    ASSERT_EQ(Boxes.Boxes().size(), 2u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Удалить показатель питательности или группу показателей?"));
    EXPECT_EQ(Boxes.Boxes()[1].Text, QStringLiteral("Удалить текущую группу сырья?"));
}

TEST_F(FmntAffectionFrame, ANoAnswerAndACancelledPickerChangeNothing)
{
    Effects().SetQltDiff(GrainsGroup, QVariant(), kProtein, 5.0);
    Frame->Init(nullptr, &Effects());
    // Seeding has marked the set as changed, so the flag is cleared here to let the final check
    // see only what the refused actions do.
    Effects().SetModified(false);
    Boxes.SetAnswer(TMsgAnswer::No);
    Frame->RawGroupDelete();
    RawFormsHostOf(Context).PickQlt = [](const TAppContext&, int&, QString&) { return false; };
    {
        // The variant choice is confirmed, so it is the nutrient picker returning false that
        // cancels the addition.
        TModalDriverScope driver(TPickers{1, 0, 0});
        Frame->AddQlt();
    }
    EXPECT_FALSE(Effects().Modified());
    EXPECT_EQ(Frame->mdsMainData.RecordCount(), 1);
}

TEST_F(FmntAffectionFrame, AReadOnlyFrameHasNoPopupAndALongGroupNameIsCut)
{
    // A new subgroup of the grains with a name of 40 letters; the grid is expected to show the
    // first 32.
    const int groupID = Raws().DctTree()->GetNodeByID(GrainsGroup)->Add(QString(40, QLatin1Char('Z')))->Item()->ID();
    Effects().SetQltDiff(groupID, QVariant(), kProtein, 1.0);
    Frame->SetReadOnly(true);
    Frame->Init(nullptr, &Effects());
    EXPECT_EQ(Frame->PopupMenu(), nullptr);
    EXPECT_TRUE(Frame->ReadOnly());
    EXPECT_EQ(Cell(groupID, QStringLiteral("RAW_NAME")).toString(), QString(32, QLatin1Char('Z')));
    // The popup comes back with the switch alone, without another Init.
    Frame->SetReadOnly(false);
    EXPECT_NE(Frame->PopupMenu(), nullptr);
}
