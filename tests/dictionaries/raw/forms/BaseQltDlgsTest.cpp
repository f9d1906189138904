// The base-nutrient list (what it offers, the analytic group, the toggle,
// the search, saving and its failure) and the conversion parameters (the
// refusal without animal kinds, the kinds and dose on OK).
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "core/forms/FormSupport.h"
#include "dictionaries/raw/forms/BaseQltDlgs.h"
#include "dictionaries/raw/forms/RawFormsHost.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Qlt.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace DemoRaw;

namespace {

// The list over a table whose name a test can change after filling.
class TfmTestBaseQltList : public TfmRawBaseQltList {
public:
    using TfmRawBaseQltList::TfmRawBaseQltList;
    // Read at each call, so a test can let the dialog fill from the real table and then send the
    // save elsewhere by changing Table.
    QString GetBaseQltTableName() const override { return Table; }
    QString Table = QStringLiteral("RAW_BASE_QLT");
};

// Runs the base-nutrient dialog modally against the database copy. Show drives it through a
// callback, Find, Checked and Tick address items by key, and Stored reads back what was saved.
class BaseQltList : public RawFormsDbTest {
protected:
    // Choline chloride is an additive of the premix.
    QStringList BeforeStart() const override
    {
        // Update-or-insert with a matching clause works whether or not the demo data already has
        // this pair, and leaves one row for it.
        return {QStringLiteral("update or insert into RAW_NESTED_INGRS (RAW_ID, NESTED_ING_ID, PCT) values (%1, %2, 0.5) "
                               "matching (RAW_ID, NESTED_ING_ID)")
                    .arg(Premix)
                    .arg(Chol60)};
    }
    // Runs the dialog with `work`; the modal result.
    int Show(const std::function<void(TfmTestBaseQltList&)>& work)
    {
        // The driver has to exist before ShowDialog, which blocks until the dialog closes. The
        // callback therefore must end with OK or Cancel itself.
        TModalDriverScope driver([&](QDialog& dialog) {
            auto* d = dynamic_cast<TfmTestBaseQltList*>(&dialog);
            ASSERT_NE(d, nullptr);
            work(*d);
        });
        return ShowDialog<TfmTestBaseQltList>(Context, nullptr, QStringLiteral("Базовые показатели питательности"));
    }
    static QListWidgetItem* Find(QListWidget* list, int id, bool isQlt)
    {
        for (int i = 0; i < list->count(); ++i) {
            // Nutrients and raws are numbered separately, so the id alone is ambiguous; the key
            // also needs its kind.
            const TRawQltID key = TfmRawBaseQltList::ItemID(list->item(i));
            if (key.ID == id && key.IsQlt == isQlt)
                return list->item(i);
        }
        return nullptr;
    }
    // An item that is not in the list counts as unticked. A test that must tell the two apart uses
    // Find.
    static bool Checked(QListWidget* list, int id, bool isQlt = true)
    {
        QListWidgetItem* item = Find(list, id, isQlt);
        return item && item->checkState() == Qt::Checked;
    }
    // The item must be in the list as currently shown, because the result of Find is used without
    // a null check. It is looked up anew each time, since the toggle changes what the list holds.
    static void Tick(QListWidget* list, int id, bool on, bool isQlt = true)
    {
        Find(list, id, isQlt)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // Puts the table into one comparable text: nutrients appear as positive ids, raws as negative
    // ones, in ascending order. Additive 2029 with nutrient 17 reads "-2029,17".
    QString Stored() { return Scalar(QStringLiteral("select list(coalesce(QLT_ID, -RAW_ID)) from (select * from RAW_BASE_QLT order by coalesce(QLT_ID, -RAW_ID))")).toString(); }
};

} // namespace

TEST_F(BaseQltList, OffersNutrientsWithUnitsAndTheAdditivesButNoVirtualNutrients)
{
    // Stored before the dialog opens, so the tick on 7 and the missing tick on 17 show that the
    // marks are read from the table.
    Exec(QStringLiteral("insert into RAW_BASE_QLT (QLT_ID) values (7)"));
    Show([&](TfmTestBaseQltList& d) {
        for (int id : {98, 99, 100, 196, 230})
            EXPECT_EQ(Find(d.lstQlt, id, true), nullptr) << id;
        QListWidgetItem* protein = Find(d.lstQlt, 7, true);
        ASSERT_NE(protein, nullptr);
        // An item's text is the trimmed name, a comma and the unit; additives below have the fixed
        // unit г/т.
        EXPECT_TRUE(protein->text().startsWith(QltDct()->GetByID(7)->QltName().trimmed() + QStringLiteral(", ")));
        EXPECT_TRUE(Checked(d.lstQlt, 7));
        EXPECT_FALSE(Checked(d.lstQlt, 17));
        QListWidgetItem* additive = Find(d.lstQlt, Chol60, false);
        ASSERT_NE(additive, nullptr);
        EXPECT_EQ(additive->text(), Raw(Chol60).Name().trimmed() + QStringLiteral(", г/т"));
        EXPECT_TRUE(d.edtAltQltGroup->text().isEmpty());
        d.bbCancel->click();
    });
    EXPECT_EQ(Stored(), QStringLiteral("7"));
}

TEST_F(BaseQltList, OkRewritesTheTableWithTheTickedItems)
{
    Exec(QStringLiteral("insert into RAW_BASE_QLT (QLT_ID) values (7)"));
    EXPECT_EQ(Show([&](TfmTestBaseQltList& d) {
                  // Nutrient 7 was ticked from the table. Unticking it shows that OK replaces the
                  // rows and does not merely add the new ones.
                  Tick(d.lstQlt, 7, false);
                  Tick(d.lstQlt, 17, true);
                  Tick(d.lstQlt, Chol60, true, false);
                  d.bbOK->click();
              }),
              mrOk);
    EXPECT_EQ(Stored(), QStringLiteral("-%1,17").arg(Chol60));
    // An empty selection saves an empty table.
    Show([&](TfmTestBaseQltList& d) {
        // No ticks is a valid choice: OK deletes the earlier rows and inserts none.
        d.SelectAll(false);
        d.bbOK->click();
    });
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_BASE_QLT")), 0);
}

TEST_F(BaseQltList, TheAnalyticGroupReplacesTheNutrientMarksOnly)
{
    // Takes the place of the group chooser: it fills in the id and name of group 1, and returning
    // true means the user accepted.
    RawFormsHostOf(Context).PickAltQltGroup = [](const TAppContext&, int& id, QString& name) {
        id = 1;
        name = QStringLiteral("Основные показатели");
        return true;
    };
    Show([&](TfmTestBaseQltList& d) {
        // Everything is ticked first, so that nutrients outside the group have a mark to lose and
        // the additive has one to keep.
        d.SelectAll(true);
        d.PickAltQltGroup();
        EXPECT_EQ(d.edtAltQltGroup->text(), QStringLiteral("Основные показатели"));
        EXPECT_EQ(d.FAltQltGroupID, 1);
        EXPECT_TRUE(Checked(d.lstQlt, 7));
        EXPECT_TRUE(Checked(d.lstQlt, 17));
        EXPECT_FALSE(Checked(d.lstQlt, 111));
        EXPECT_TRUE(Checked(d.lstQlt, Chol60, false)); // additives keep their marks
        // Clearing forgets the group's id and name but leaves the ticks it produced, as the check
        // on 7 shows.
        d.ClearAltQltGroup();
        EXPECT_EQ(d.FAltQltGroupID, 0);
        EXPECT_TRUE(d.edtAltQltGroup->text().isEmpty());
        EXPECT_TRUE(Checked(d.lstQlt, 7));
        d.bbCancel->click();
    });
}

TEST_F(BaseQltList, ShowingOnlyTheTickedKeepsAnUntickInTheFullList)
{
    Show([&](TfmTestBaseQltList& d) {
        const int all = d.lstQlt->count();
        d.SelectAll(false);
        Tick(d.lstQlt, 7, true);
        Tick(d.lstQlt, 17, true);
        // Pressed, the button reduces the list to the ticked items; pressed again, it brings all
        // of them back. The marks have to survive both rebuilds.
        d.btnQltCheck->click();
        EXPECT_EQ(d.lstQlt->count(), 2);
        // Made while only two items are shown, this untick must be carried over to the full list
        // and not be overwritten by the marks from before the toggle.
        Tick(d.lstQlt, 17, false);
        d.btnQltCheck->click();
        EXPECT_EQ(d.lstQlt->count(), all);
        EXPECT_TRUE(Checked(d.lstQlt, 7));
        EXPECT_FALSE(Checked(d.lstQlt, 17));
        // Saving while pressed saves the ticked items shown.
        d.btnQltCheck->click();
        // The list now shows only nutrient 7, and saving from this state writes that one row.
        d.bbOK->click();
    });
    EXPECT_EQ(Stored(), QStringLiteral("7"));
}

TEST_F(BaseQltList, SearchUpStopsAtTheFirstItemAndSearchDownWrapsFromTheLast)
{
    Show([&](TfmTestBaseQltList& d) {
        const QString first = d.lstQlt->item(0)->text();
        const QString second = d.lstQlt->item(1)->text();
        d.lstQlt->setCurrentRow(0);
        // The second argument is the direction, true for up. Upwards from row 0 there is nothing
        // further to try, so the second item's text is found only if the first item happens to
        // contain it; the expected result is worked out from the texts to hold for whatever names
        // come first.
        EXPECT_EQ(d.FindItem(second, true), first.toUpper().contains(second.toUpper()) ? 0 : -1); // only the first item is looked at
        d.lstQlt->setCurrentRow(d.lstQlt->count() - 1);
        // Downwards from the last row the search continues at the top. The lower-case text shows
        // that case is ignored.
        EXPECT_EQ(d.FindItem(first.toLower(), false), 0);
        d.lstQlt->setCurrentRow(0);
        EXPECT_EQ(d.FindItem(QStringLiteral("нет такого названия"), false), -1);
        // A search without a hit returns -1 and leaves the selection where it was.
        EXPECT_EQ(d.lstQlt->currentRow(), 0);
        d.bbCancel->click();
    });
}

TEST_F(BaseQltList, AFailedSaveIsShownAndTheTableKeepsItsRows)
{
    Exec(QStringLiteral("insert into RAW_BASE_QLT (QLT_ID) values (7)"));
    const int result = Show([&](TfmTestBaseQltList& d) {
        Tick(d.lstQlt, 17, true);
        // Changed after the list was filled, so reading succeeded and only the save meets a table
        // that does not exist.
        d.Table = QStringLiteral("NO_SUCH_BASE_QLT");
        d.bbOK->click();
        // A failed save keeps the dialog open with the user's ticks, so the test must close it
        // with Cancel, and the result is mrCancel although OK was pressed.
        EXPECT_TRUE(d.isVisible());
        d.bbCancel->click();
    });
    EXPECT_EQ(result, mrCancel);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Stored(), QStringLiteral("7"));
}

// ---------------------------------------------------------------- conversion parameters

TEST_F(BaseQltList, ConversionWithoutAnimalKindsIsRefusedAndChangesNothing)
{
    TRaw& maize = Raw(Maize);
    // Clearing the kinds creates the refused state. It may mark the raw as changed, so the mark is
    // reset before the dialog runs.
    maize.BeastList().Clear();
    maize.SetModified(false);
    TParamStore params;
    params.SetObjectVar(QStringLiteral("Object"), &maize);
    // The parameter store works both ways: the dialog takes its starting dose from here and, on
    // success only, writes the dose back.
    params.SetVar(QStringLiteral("Dosage"), 150.0);
    TModalDriverScope driver([&](QDialog& dialog) {
        // A cast to a reference throws if another dialog appears, so no null check is needed.
        auto& d = dynamic_cast<TfmConvertRawQltListToRawQltDlg&>(dialog);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Укажите параметры для \"%1\"").arg(maize.Name()));
        EXPECT_TRUE(d.edtBeast->text().isEmpty());
        EXPECT_DOUBLE_EQ(d.edtDosage->value(), 150.0);
        // Differs from the 150 passed in; the check after the dialog shows that the refused dose
        // did not reach the parameters.
        d.edtDosage->setValue(300);
        d.bbOK->click();
        EXPECT_TRUE(d.isVisible());
        d.bbCancel->click();
    });
    EXPECT_EQ(TfmConvertRawQltListToRawQltDlg::Execute(Context, &params), mrCancel);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text,
              QStringLiteral("Не указаны виды животных, для которых строится матрица ферментов. Преобразование невозможно!"));
    EXPECT_DOUBLE_EQ(params.GetVar(QStringLiteral("Dosage")).toDouble(), 150.0);
    EXPECT_FALSE(maize.Modified());
}

TEST_F(BaseQltList, ConversionTakesTheGivenKindAndReturnsTheDose)
{
    TRaw& maize = Raw(Maize);
    TBeast* kind = &BeastDct()->Get(2);
    TParamStore params;
    params.SetObjectVar(QStringLiteral("Object"), &maize);
    // The kind passed in fills the field, which spares the test the choice that the refusal above
    // requires. No dose is passed, so the 250 read at the end can only come from OK.
    params.SetObjectVar(QStringLiteral("Beast"), kind);
    TModalDriverScope driver([&](QDialog& dialog) {
        auto& d = dynamic_cast<TfmConvertRawQltListToRawQltDlg&>(dialog);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Свой заголовок"));
        EXPECT_EQ(d.edtBeast->text(), kind->Name());
        d.edtDosage->setValue(250);
        d.bbOK->click();
    });
    // A title given as the third argument replaces the default one built from the raw's name.
    EXPECT_EQ(TfmConvertRawQltListToRawQltDlg::Execute(Context, &params, QStringLiteral("Свой заголовок")), mrOk);
    ASSERT_EQ(maize.BeastList().Count(), 1);
    // The raw refers to the very object of the animal dictionary, not to a copy of it.
    EXPECT_EQ(maize.BeastList().Items()[0], kind);
    EXPECT_DOUBLE_EQ(params.GetVar(QStringLiteral("Dosage")).toDouble(), 250.0);
}
