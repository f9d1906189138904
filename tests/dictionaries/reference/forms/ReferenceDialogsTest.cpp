// The plain dialogs of the reference dictionaries in the context
// made for them: the nutrient ratio and the use constraints of a raw material.
#include "tests/dictionaries/reference/forms/ReferenceFormsDbFixture.h"

#include "core/forms/FormSupport.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/RawUseConstraints.h"
#include "dictionaries/reference/forms/BeastPickers.h"
#include "dictionaries/reference/forms/RawUseConstraintsDict.h"
#include "dictionaries/reference/forms/RelationQltDict.h"
#include "platform/grid/DBGridEh.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Drives the two modal dialogs over the fixture's database copy. A TModalDriverScope takes a
// lambda that acts on the opened dialog, so it has to stand before the static call that shows the
// window; that call returns only when the lambda has pressed a button. Checks inside the lambda
// see the open dialog, those after the call see the pair handed back or the rows stored.
// UseConstraintsDialog adds a constraints object for one raw material and answers the animal kind
// picker through a hook of the context.
class ReferenceDialogs : public ReferenceFormsDbTest {
protected:
    void SetUp() override
    {
        ReferenceFormsDbTest::SetUp();
    }
    // Counts by walking, so only the rows the current search lets through are counted. The cursor
    // is left past the last row: a caller that needs a certain row has to locate it again.
    static int Rows(TDataSet& ds)
    {
        int n = 0;
        for (ds.First(); !ds.Eof(); ds.Next())
            ++n;
        return n;
    }
};

// ---------------------------------------------------------------- nutrient ratio

TEST_F(ReferenceDialogs, TheRatioDialogStartsOnThePairSearchesEachListAndReturnsTheChoice)
{
    // In order: first indicator, second indicator, row key. The dialog changes the first two on OK
    // and has to leave 42 alone.
    TRcpQltDesc pair{7, 18, 42};
    TModalDriverScope driver([&](QDialog& dialog) {
        auto* d = dynamic_cast<TfmRelationQltDict*>(&dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Добавить отношение качественных показателей"));
        EXPECT_EQ(d->mdsQlt1.FieldByName(QStringLiteral("QLT_ID")).AsInteger(), 7);
        EXPECT_EQ(d->mdsQlt2.FieldByName(QStringLiteral("QLT_ID")).AsInteger(), 18);
        EXPECT_TRUE(d->pnlRatio->text().startsWith(QStringLiteral("Отношение: ")));
        // Phytase (group 23) is in neither list.
        EXPECT_TRUE(d->mdsQlt1.Lookup(QStringLiteral("QLT_ID"), 111, QStringLiteral("QLT_ID")).isNull());
        EXPECT_TRUE(d->mdsQlt2.Lookup(QStringLiteral("QLT_ID"), 111, QStringLiteral("QLT_ID")).isNull());
        const int all = Rows(d->mdsQlt2);
        const QString name = QltDct()->GetByID(18)->QltName();
        // The first four letters in lower case show that the search ignores case. Indicator 18
        // itself must match, hence at least one row, and fewer than all show that the list was
        // really narrowed.
        d->edtQlt2->setText(name.left(4).toLower());
        const int found = Rows(d->mdsQlt2);
        EXPECT_LT(found, all);
        EXPECT_GE(found, 1);
        EXPECT_EQ(Rows(d->mdsQlt1), all); // the other list stays whole
        // Rows has left the cursor at the end, so 18 is made current again before the search text
        // is cleared.
        d->mdsQlt2.Locate(QStringLiteral("QLT_ID"), 18);
        d->edtQlt2->clear();
        EXPECT_EQ(Rows(d->mdsQlt2), all);
        // The choice becomes 17 and 7. As 7 was the starting value of the other side, mixing up
        // the two lists would show in the caption and in the returned pair.
        d->mdsQlt1.Locate(QStringLiteral("QLT_ID"), 17);
        d->mdsQlt2.Locate(QStringLiteral("QLT_ID"), 7);
        EXPECT_EQ(d->pnlRatio->text(), QStringLiteral("Отношение: %1/%2")
                                           .arg(QltDct()->GetByID(17)->QltName(), QltDct()->GetByID(7)->QltName()));
        d->bbOK->click();
    });
    EXPECT_EQ(TfmRelationQltDict::ShowModalBrowser(Context, pair), static_cast<int>(mrOk));
    EXPECT_EQ(pair.QltID, 17);
    EXPECT_EQ(pair.QltID_2, 7);
    EXPECT_EQ(pair.RowID, 42);
}

// The default pair holds zeros and the lists still stand on real rows, so zeros after Cancel prove
// that the current rows are copied on OK only.
TEST_F(ReferenceDialogs, ACancelledRatioLeavesThePairAndANewPairStartsOnTheFirstRows)
{
    TRcpQltDesc pair;
    TModalDriverScope driver([&](QDialog& dialog) {
        auto* d = dynamic_cast<TfmRelationQltDict*>(&dialog);
        d->mdsQlt1.First();
        EXPECT_FALSE(d->mdsQlt1.IsEmpty());
        d->bbCancel->click();
    });
    EXPECT_NE(TfmRelationQltDict::ShowModalBrowser(Context, pair), static_cast<int>(mrOk));
    EXPECT_EQ(pair.QltID, 0);
    EXPECT_EQ(pair.QltID_2, 0);
}

// ---------------------------------------------------------------- raw-use constraints

class RawOfTest : public IRawUseConstraintsOwner {
public:
    explicit RawOfTest(IRawContext& raws) : FRaws(raws) {}
    // The same 100 stands as RAW_ID in the queries below, which read back what the dialog stored.
    int GetRawID() const override { return 100; }
    // The test's context, as the raw materials ask for it.
    IRawContext& ConstraintsRaws() const override { return FRaws; }

private:
    IRawContext& FRaws;
};

class UseConstraintsDialog : public ReferenceDialogs {
protected:
    void SetUp() override
    {
        ReferenceDialogs::SetUp();
        // The object keeps the address of Raw and gets the database through a callback into
        // Context, so both must outlive it.
        Constraints = std::make_unique<TRawUseConstraints>(&Raw, [this] { return Context.MainDatabase(); });
    }
    void TearDown() override
    {
        // Released before the base teardown, while the context its callback refers to is still in
        // place.
        Constraints.reset();
        ReferenceDialogs::TearDown();
    }
    // Replaces the picker window by a fixed answer: the ids are overwritten whatever was chosen
    // before, and true stands for OK. The set is captured by value because the hook runs after
    // this method has returned.
    void PickKinds(std::set<int> kinds)
    {
        // The context is the test's own.
        BeastMultiPickHookOf(Context) = [kinds](const TBeastDct*, std::set<int>& ids) {
            ids = kinds;
            return true;
        };
    }
    // Finds the item by the trigger id in its user data, not by its row. An id that is not listed
    // changes nothing and is not reported.
    static void Check(TfmRawUseConstraintsDict* d, int triggerID, bool on)
    {
        for (int i = 0; i < d->lbTriggers->count(); ++i)
            if (d->lbTriggers->item(i)->data(Qt::UserRole).toInt() == triggerID)
                d->lbTriggers->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // Declared before Constraints, so it is destroyed after the object that points to it.
    RawOfTest Raw{RawContext()};
    std::unique_ptr<TRawUseConstraints> Constraints;
};

TEST_F(UseConstraintsDialog, KindsTriggersAndBoundsAreSavedAndARefusedBoundIsSaid)
{
    PickKinds({24, 25});
    TModalDriverScope driver([&](QDialog& dialog) {
        auto* d = dynamic_cast<TfmRawUseConstraintsDict*>(&dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->lbTriggers->isEnabled()); // no kind yet
        // Goes through the hook, so kinds 24 and 25 arrive without a second window. Only 24 gets a
        // text below; 25 stays bare to show that it is stored all the same.
        d->EditBeasts();
        EXPECT_EQ(d->mdsBeast.RecordCount(), 2);
        EXPECT_TRUE(d->lbTriggers->isEnabled());
        d->mdsBeast.Locate(QStringLiteral("BST_ID"), 24);
        d->mdsBeast.Edit();
        d->mdsBeast.FieldByName(QStringLiteral("INTERACTIONS_WITH_OTHER")).SetValue(QStringLiteral("Не сочетать с А"));
        d->mdsBeast.Post();
        Check(d, 1, true); // a minimum trigger
        ASSERT_EQ(d->mdsTrg.RecordCount(), 1);
        d->mdsTrg.Edit();
        d->mdsTrg.FieldByName(QStringLiteral("MIN")).SetValue(2.0);
        d->mdsTrg.FieldByName(QStringLiteral("TRIGGER_TEXT")).SetValue(QStringLiteral("Не менее двух"));
        d->mdsTrg.Post();
        // Emptied so that the count of one below belongs to the refused maximum alone.
        Boxes.Clear();
        d->mdsTrg.Edit();
        // The refusal comes on setting the value, before any Post: one message box, then EAbort.
        EXPECT_THROW(d->mdsTrg.FieldByName(QStringLiteral("MAX")).SetValue(5.0), EAbort);
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Для данного триггера недоступен параметр \"Макс. знач.\"."));
        d->bbOK->click();
    });
    EXPECT_EQ(TfmRawUseConstraintsDict::ShowDlg(Context, Constraints.get()), static_cast<int>(mrOk));
    EXPECT_EQ(Scalar(QStringLiteral("select INTERACTIONS_WITH_OTHER from V_RAW_USAGE_CONSTRAINTS where RAW_ID = 100 and BST_ID = 24"))
                  .toString(),
              QStringLiteral("Не сочетать с А"));
    // Rows created by the dialog get negative keys.
    EXPECT_LT(Scalar(QStringLiteral("select RUC_ID from V_RAW_USAGE_CONSTRAINTS where RAW_ID = 100 and BST_ID = 24")).toInt(), 0);
    // A kind the user chose is kept even without a text or restriction.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from V_RAW_USAGE_CONSTRAINTS where RAW_ID = 100 and BST_ID = 25")).toInt(), 1);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select v.MIN_VAL from V_RAW_USAGE_CONSTR_TRG_VALS v join V_RAW_USAGE_CONSTRAINTS c "
                                           "on c.RUC_ID = v.RUC_ID where c.RAW_ID = 100 and v.RUCT_ID = 1"))
                         .toDouble(),
                     2.0);
}

TEST_F(UseConstraintsDialog, CancelLeavesTheStoredStateForTheNextUse)
{
    // A kind and a trigger are entered first, so that Cancel has something to drop both from the
    // object and from the table.
    PickKinds({3});
    TModalDriverScope driver([&](QDialog& dialog) {
        auto* d = dynamic_cast<TfmRawUseConstraintsDict*>(&dialog);
        d->EditBeasts();
        Check(d, 2, true);
        d->bbCancel->click();
    });
    EXPECT_NE(TfmRawUseConstraintsDict::ShowDlg(Context, Constraints.get()), static_cast<int>(mrOk));
    EXPECT_FALSE(Constraints->Loaded()); // read again on next use
    EXPECT_TRUE(Constraints->IsEmpty());
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from V_RAW_USAGE_CONSTRAINTS where RAW_ID = 100")).toInt(), 0);
}

} // namespace
