// The small pickers, the prompt, the group picker of a loaded dictionary
// and the chart window: what each gives back on OK and on Cancel.

#include "core/forms/FormSupport.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "dictionaries/framework/controls/AbstChart.h"
#include "dictionaries/framework/controls/GroupTreeItems.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "tests/dictionaries/framework/TestDct.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

using testing_support::TMessageBoxRecorder;

namespace {

// Plays the user in dialogs: a driver is set up with a callback, then the static call shows the
// dialog, and the callback checks its controls and presses its buttons. What the dialog gives
// back, by return value, reference or callback, is compared once that call has returned. Message
// boxes are recorded, so a refusal shows as a recorded text and a dialog that is still visible.
// The ticked texts are collected in list order, so comparing them checks the order of the rows as
// well.
std::vector<QString> CheckedTexts(const QListWidget* list)
{
    std::vector<QString> texts;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            texts.push_back(list->item(i)->text());
    return texts;
}

} // namespace

TEST(Pickers, ChooseVariantPreselectsAndReturnsThePosition)
{
    const QStringList variants{QStringLiteral("Один"), QStringLiteral("Два"), QStringLiteral("Три")};
    // An empty list gives -1, the same result as Cancel. No driver is set up for this call.
    EXPECT_EQ(TfmChooseVariantDlg::ChooseVariant({}, QString(), 0), -1);
    // Positions count from 1. A default of 0 names no variant and falls back to the first, so {0,
    // 1} expects 1 both as the preselected button and as the result.
    struct Case {
        int Default;
        int Preselected;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        int preselected = 0;
        QString caption;
        TDialogDriver<TfmChooseVariantDlg> driver([&](TfmChooseVariantDlg& d) {
            for (QRadioButton* b : d.FVariants)
                if (b->isChecked())
                    preselected = b->property("Tag").toInt();
            // Each button carries its position from 1 in the Tag property, which can be compared
            // with the result directly.
            caption = d.windowTitle();
            d.bbOK->click();
        });
        EXPECT_EQ(TfmChooseVariantDlg::ChooseVariant(variants, QString(), c.Default), c.Preselected);
        EXPECT_EQ(preselected, c.Preselected);
        EXPECT_EQ(caption, QStringLiteral("Выберите вариант"));
    }
    TDialogDriver<TfmChooseVariantDlg> driver([](TfmChooseVariantDlg& d) {
        // This ticks the second variant and then cancels, so the result must be neither 2 nor the
        // default 1.
        d.FVariants[1]->setChecked(true);
        d.bbCancel->click();
    });
    EXPECT_EQ(TfmChooseVariantDlg::ChooseVariant(variants, QStringLiteral("Печать"), 1), -1);
}

TEST(Pickers, PeriodRefusesAFinishBeforeTheStartAndEndsTheDayLate)
{
    TMessageBoxRecorder boxes;
    TDatePeriod period{EncodeDateTime(2024, 3, 10), EncodeDateTime(2024, 3, 20)};
    TDialogDriver<TfmSelPeriod> driver([](TfmSelPeriod& d) {
        EXPECT_EQ(d.dtpStartPeriod->date(), QDate(2024, 3, 10));
        d.dtpFinishPeriod->setDate(QDate(2024, 3, 9));
        // The finish is now one day before the start. OK shows the message and leaves the dialog
        // open, so the callback can correct the date and press OK again.
        d.bbOK->click();
        EXPECT_TRUE(d.isVisible());
        d.dtpFinishPeriod->setDate(QDate(2024, 3, 10)); // the same day is fine
        d.bbOK->click();
    });
    ASSERT_TRUE(TfmSelPeriod::SelectPeriod(period));
    // The count is asserted first because the next line reads element 0.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Окончание периода ранее начала!"));
    EXPECT_DOUBLE_EQ(period.Start.toDouble(), EncodeDateTime(2024, 3, 10));
    // Dates count in days, so 0.999988 is about 86,399 seconds: the finish moves to roughly one
    // second before midnight, and a period of a single day still covers that day.
    EXPECT_DOUBLE_EQ(period.Finish.toDouble(), EncodeDateTime(2024, 3, 10) + 0.999988);
}

TEST(Pickers, ReportDialogPrintsThroughTheCallbackAndStaysOpen)
{
    TSelRepParams p;
    p.start = EncodeDateTime(2024, 1, 1);
    p.finish = EncodeDateTime(2024, 1, 31);
    // Any mode but 0 is only shown as a ticked box. The 3 itself is not kept: the ticked box goes
    // out as 1 and the clear one as 0.
    p.SelMode = 3;
    p.RepType = 7;
    std::vector<TSelRepParams> printed;
    TDialogDriver<TfmSelReport> driver([&](TfmSelReport& d) {
        EXPECT_TRUE(d.cbSelMode->isChecked());
        // A ticked box switches the date edit off, and clearing it makes the dates usable again.
        EXPECT_FALSE(d.dteStart->isEnabled());
        d.cbSelMode->setChecked(false);
        EXPECT_TRUE(d.dteStart->isEnabled());
        d.edWgroup->setValue(4);
        d.edComment->setText(QStringLiteral("смена 2"));
        // OK passes the current input to the callback and does not close the dialog. The two
        // presses therefore give two records, and Cancel ends it.
        d.bbOK->click();
        EXPECT_TRUE(d.isVisible());
        d.cbSelMode->setChecked(true);
        d.bbOK->click();
        d.bbCancel->click();
    });
    // Stores a copy for each press, so that what is changed in the dialog later does not alter the
    // first record.
    TfmSelReport::SelectReport(p, [&](const TSelRepParams& r) { printed.push_back(r); });
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].SelMode, 0);
    EXPECT_EQ(printed[0].wgroup, 4);
    EXPECT_EQ(printed[0].comment, QStringLiteral("смена 2"));
    // The dialog hands this value through from the parameters unchanged.
    EXPECT_EQ(printed[0].RepType, 7);
    EXPECT_DOUBLE_EQ(printed[0].finish, EncodeDateTime(2024, 1, 31) + 0.999988);
    EXPECT_EQ(printed[1].SelMode, 1);

    // No selected recipes: the box stays clear and the dates usable.
    p.SelMode = 0;
    TDialogDriver<TfmSelReport> second([](TfmSelReport& d) {
        EXPECT_FALSE(d.cbSelMode->isChecked());
        EXPECT_TRUE(d.dteFinish->isEnabled());
    });
    // The callback is empty here, which is fine as long as OK is not pressed.
    TfmSelReport::SelectReport(p, {});
}

TEST(Pickers, AnimalKindsTickTheirDescendants)
{
    // 1 Животные > 2 КРС > 4 Телята; 1 > 3 Свиньи.
    const std::vector<TCheckListEntry> kinds{{3, QStringLiteral("Свиньи"), 1, 3},
                                             {1, QStringLiteral("Животные"), 0, 1},
                                             {4, QStringLiteral("Телята"), 2, 4},
                                             {2, QStringLiteral("КРС"), 1, 2}};
    std::vector<int> ids{2};
    // With true as the last argument of SelectBeast a tick covers the descendants too: ID 2 alone
    // opens with both 2 and 4 ticked.
    TDialogDriver<TfmSelBeast> driver([](TfmSelBeast& d) {
        EXPECT_EQ(CheckedTexts(d.clbBeast), (std::vector<QString>{QStringLiteral("КРС"), QStringLiteral("Телята")}));
        d.clbBeast->item(0)->setCheckState(Qt::Checked); // Животные: everything below
        EXPECT_EQ(CheckedTexts(d.clbBeast).size(), 4u);
        d.clbBeast->item(1)->setCheckState(Qt::Unchecked); // КРС: Телята too, not Животные
        EXPECT_EQ(CheckedTexts(d.clbBeast), (std::vector<QString>{QStringLiteral("Животные"), QStringLiteral("Свиньи")}));
        d.bbOK->click();
    });
    EXPECT_EQ(TfmSelBeast::SelectBeast(kinds, ids, true), mrOk);
    // The list is rebuilt from the ticks: 2 goes although it was passed in, and 1 and 3 come in.
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));

    ids = {2};
    // With false each row stands for itself, so ID 2 does not bring Телята with it. Everything is
    // then ticked before Cancel, to show that the ticks are dropped.
    TDialogDriver<TfmSelBeast> plain([](TfmSelBeast& d) {
        EXPECT_EQ(CheckedTexts(d.clbBeast), (std::vector<QString>{QStringLiteral("КРС")}));
        d.acSelectAll->trigger();
        d.bbCancel->click();
    });
    EXPECT_EQ(TfmSelBeast::SelectBeast(kinds, ids, false), mrCancel);
    EXPECT_EQ(ids, (std::vector<int>{2})); // unchanged
}

TEST(Pickers, ObjectListSearchesAndStoresTheTickedObjects)
{
    // Sorted by the last number and then by ID, the rows are 11, 10, 12, 13. The two names with
    // "Протеин" are therefore rows 1 and 3.
    const std::vector<TCheckListEntry> nutrients{{10, QStringLiteral("Протеин"), 0, 2},
                                                 {11, QStringLiteral("Жир"), 0, 1},
                                                 {12, QStringLiteral("Клетчатка"), 0, 2},
                                                 {13, QStringLiteral("Протеин сырой"), 0, 5}};
    std::vector<int> ids{11, 99}; // 99 is not listed (a virtual nutrient): it goes
    TDialogDriver<TfmSelObjects> driver([](TfmSelObjects& d) {
        EXPECT_EQ(d.clbObjects->item(0)->text(), QStringLiteral("Жир"));
        EXPECT_EQ(d.clbObjects->item(1)->text(), QStringLiteral("Протеин")); // equal positions: by ID
        // Written in lower case, while the names start with a capital: the search ignores case.
        d.edtSearch->setText(QStringLiteral("протеин"));
        d.clbObjects->setCurrentRow(3);
        d.SearchObjectName(true); // from the last item: again from the first
        EXPECT_EQ(d.clbObjects->currentRow(), 1);
        // The search starts after the current row. Otherwise it would find row 1 again and never
        // reach row 3.
        d.SearchObjectName(true);
        EXPECT_EQ(d.clbObjects->currentRow(), 3);
        d.clbObjects->setCurrentRow(0);
        d.SearchObjectName(false); // up from the first: only the first is looked at
        EXPECT_EQ(d.clbObjects->currentRow(), 0);
        d.clbObjects->item(3)->setCheckState(Qt::Checked);
        d.bbOK->click();
    });
    EXPECT_EQ(TfmSelObjects::SelectObjects(sotQlt, nutrients, ids), mrOk);
    // Row 0 was ticked from the start and row 3 was ticked in the dialog. The result is built from
    // the listed rows, so 99 cannot survive.
    EXPECT_EQ(ids, (std::vector<int>{11, 13}));
}

TEST(Pickers, PromptGivesTheTextOnOkOnly)
{
    QString value = QStringLiteral("10");
    TDialogDriver<TfmDlgPrompt> driver([](TfmDlgPrompt& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Доза"));
        EXPECT_EQ(d.edPrompt->text(), QStringLiteral("10"));
        // The last argument of GetPrompt is false, which hides Cancel. Closing the window is then
        // the way out without a result, as the second dialog shows.
        EXPECT_FALSE(d.bbCancel->isVisibleTo(&d));
        // The text comes back as typed, with its decimal comma; the prompt does not turn it into a
        // number.
        d.edPrompt->setText(QStringLiteral("12,5"));
        d.bbOK->click();
    });
    EXPECT_TRUE(TfmDlgPrompt::GetPrompt(QStringLiteral("г/т:"), value, QStringLiteral("Доза"), false));
    EXPECT_EQ(value, QStringLiteral("12,5"));
    TDialogDriver<TfmDlgPrompt> closed([](TfmDlgPrompt& d) { d.close(); });
    EXPECT_FALSE(TfmDlgPrompt::GetPrompt(QStringLiteral("г/т:"), value, QString(), false));
    // The second call returned false, so the value from the first call must still be there.
    EXPECT_EQ(value, QStringLiteral("12,5"));
}

TEST(Pickers, GroupOfALoadedDictionaryIsFoundAndChosen)
{
    TMessageBoxRecorder boxes;
    dct_test::TTestDct dct;
    dct.Build({dct_test::Row(1, 0, 1, QStringLiteral("Все")), dct_test::Row(2, 1, 1, QStringLiteral("Зерно")),
               dct_test::Row(3, 1, 2, QStringLiteral("Минералы")), dct_test::Row(4, 2, 1, QStringLiteral("Зерно мягкое"))});
    TDialogDriver<TfmSimpleGroupObjectBrowser> driver([](TfmSimpleGroupObjectBrowser& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Папка"));
        EXPECT_EQ(d.frmGroups->SelGroupID(), 3);
        EXPECT_FALSE(d.frmGroups->acAddGroup->isEnabled()); // no editing in a picker
        EXPECT_FALSE(d.frmGroups->acMoveUp->isEnabled());
        // From Минералы on: the match before it is found on the second pass.
        EXPECT_TRUE(d.FindGroupByText(QStringLiteral("зерно")));
        EXPECT_EQ(d.frmGroups->SelGroupID(), 2);
        // The search goes on from the group found last, so the same text now leads to 4, whose
        // name contains it too.
        EXPECT_TRUE(d.FindGroupByText(QStringLiteral("зерно")));
        EXPECT_EQ(d.frmGroups->SelGroupID(), 4);
        d.edtFind->setText(QStringLiteral("соль"));
        // Nothing matches, so the selection stays on 4 and a message box reports the text. OK then
        // returns 4.
        d.btnFind->click();
        EXPECT_EQ(d.frmGroups->SelGroupID(), 4);
        d.bbOK->click();
    });
    TBrowserHost host;
    TAppContext context;
    // The context only points to the host, so the rights set on the host further down apply to the
    // later calls without touching the context.
    context.Browsers = &host;
    TAbstDctBrowserParams r = TfmSimpleGroupObjectBrowser::ShowGroups(context, dct.DctTree(), 3, 0, QStringLiteral("Папка"));
    EXPECT_FALSE(r.Canceled);
    EXPECT_EQ(r.SelKey, 4);
    EXPECT_EQ(r.SelName, QStringLiteral("Зерно мягкое"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Не найдена группа, содержащая в названии \"соль\"."));

    // A folder the user may only read is refused while logins are in use.
    host.UseACL = [] { return true; };
    host.FolderAccess = [](TACLType, int id) { return id == 3 ? atReadOnly : atAllAccess; };
    // Without this the box from the failed search would still be counted below.
    boxes.Clear();
    TDialogDriver<TfmSimpleGroupObjectBrowser> refused([](TfmSimpleGroupObjectBrowser& d) {
        // Group 3 is preselected and read-only, so OK is refused and the dialog stays open. Group
        // 2 has full access and is accepted.
        d.bbOK->click();
        EXPECT_TRUE(d.isVisible());
        d.frmGroups->SetSelGroupID(2);
        d.bbOK->click();
    });
    r = TfmSimpleGroupObjectBrowser::ShowGroups(context, dct.DctTree(), 3, 0, QString(), {}, {}, aclPriceList);
    EXPECT_EQ(r.SelKey, 2);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Недостаточно прав для выбора указанного объекта."));

    TDialogDriver<TfmSimpleGroupObjectBrowser> cancelled([](TfmSimpleGroupObjectBrowser& d) { d.bbCancel->click(); });
    // Cancel comes back as a flag in the result, so callers have to check Canceled before they use
    // SelKey.
    EXPECT_TRUE(TfmSimpleGroupObjectBrowser::ShowGroups(context, dct.DctTree(), 3, 0, QString()).Canceled);
}

namespace {

// Supplies the one thing the chart window needs from a descendant, its series. The number of
// points comes from the parameters given to ShowChart: 5 gives (0, 0), (1, 1), (2, 4), (3, 9) and
// (4, 16).
class TfmTestChart : public TfmAbstChart {
public:
    using TfmAbstChart::TfmAbstChart;

protected:
    void FillChart() override
    {
        auto* series = new QLineSeries;
        for (int i = 0; i < Params.GetVar(QStringLiteral("Points")).toInt(); ++i)
            series->append(i, i * i);
        // The chart takes ownership of the series, so it is not deleted here.
        Chart->chart()->addSeries(series);
    }
};

} // namespace

TEST(Pickers, ChartWindowShowsItsSeries)
{
    TParamStore params;
    params.SetVar(QStringLiteral("Points"), 5);
    TDialogDriver<TfmTestChart> driver([](TfmTestChart& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("График"));
        const QList<QAbstractSeries*> series = w.Chart->chart()->series();
        // A failed ASSERT leaves only this lambda, not the test, but it does keep the next line
        // from reading a series that is not there.
        ASSERT_EQ(series.size(), 1);
        EXPECT_EQ(static_cast<QLineSeries*>(series[0])->count(), 5);
    });
    TfmAbstChart::ShowChart<TfmTestChart>(&params);
    // Shows that the callback ran exactly once. If the window never appeared, the checks inside it
    // would be skipped without a failure.
    EXPECT_EQ(driver.Count, 1);
}
