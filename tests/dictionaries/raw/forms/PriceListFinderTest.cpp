// The price-list finder on a copy of the distribution database with a few
// more lists (folders, clients, dates), and the Excel import dialog.
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "core/forms/FormSupport.h"
#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/forms/PriceListFinder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <set>

namespace {

// Tests the price-list finder on a database seeded with one more folder and three more lists, and
// the Excel import dialog with good and bad cell names. The fixture's SetUp opens the date period,
// and Run arms the driver and then shows the finder, so a test's lambda works on the open dialog
// and the checks after Run read the parameter store. What the filters let through is read as a set
// of ids from the dialog's own dataset. A second fixture deletes the lists to test the finder with
// nothing to offer.
constexpr int DemoList = 2, Suppliers = 10, Spring = 11, Autumn = 12, Old = 13;

// Fills one insert statement. The name is quoted by the template, but client and date go in as raw
// SQL, so the caller passes null or a literal with its own quotes, such as '2026-03-01'. The id is
// used twice, also as SEQUENCE_ID. The arg() calls are chained, so a name must contain neither an
// apostrophe nor a marker like %4, which a later call would replace.
QString ListRow(int id, int parent, const char* name, const char* client, int isGroup, const char* date)
{
    return QStringLiteral("insert into HOT_RAW_LISTS (HOT_RAW_LIST_ID, PARENT, LIST_NAME, CLIENT_ID, IS_GROUP, "
                          "SEQUENCE_ID, IS_ACTIVE, CREATION_DATE) values (%1, %2, '%3', %4, %5, %1, 0, %6)")
        .arg(id)
        .arg(parent)
        .arg(QString::fromUtf8(name))
        .arg(QString::fromLatin1(client))
        .arg(isGroup)
        .arg(QString::fromLatin1(date));
}

class PriceListFinder : public RawFormsDbTest {
protected:
    QStringList BeforeStart() const override
    {
        // Spring and Autumn lie in the new folder 10, Old in folder 1. Of these only Spring has a
        // client, and only its date falls within 2026, so the filters below can tell the lists
        // apart.
        return {ListRow(Suppliers, -1, "Поставщики", "null", 1, "null"),
                ListRow(Spring, Suppliers, "Весна", "1", 0, "'2026-03-01'"),
                ListRow(Autumn, Suppliers, "Осень", "null", 0, "'2025-09-01'"),
                ListRow(Old, 1, "Старый", "null", 0, "'2020-01-01'")};
    }
    void SetUp() override
    {
        RawFormsDbTest::SetUp();
        // The user's period starts with the year: open it for the tests.
        AppPriceListDct(Context)->SetFilterDate_N(0);
        // 0 leaves that end of the period open. With a start date in force, Old from 2020 would be
        // missing from the unfiltered view that the first test expects.
        AppPriceListDct(Context)->SetFilterDate_K(0);
    }
    // Walks the dataset to its end and leaves the cursor there, so a test must Locate a row again
    // before it relies on the current one. A set drops order and repeats: only membership is
    // compared.
    static std::set<int> Shown(TfmFilterPriceDlg& dlg)
    {
        std::set<int> ids;
        for (dlg.fdsGroups.First(); !dlg.fdsGroups.Eof(); dlg.fdsGroups.Next())
            ids.insert(dlg.fdsGroups.FieldByName(QStringLiteral("HOT_RAW_LIST_ID")).AsInteger());
        return ids;
    }
    // Runs the finder with the parameters; `work` drives it.
    int Run(TParamStore& p, const std::function<void(TfmFilterPriceDlg&)>& work)
    {
        // The lambda holds `work` by reference, which is sound because the driver and the dialog
        // both finish before Run returns.
        TModalDriverScope driver([&](QDialog& d) { work(dynamic_cast<TfmFilterPriceDlg&>(d)); });
        return ShowDialog<TfmFilterPriceDlg>(Context, &p);
    }
};

TEST_F(PriceListFinder, FiltersByFolderClientNameAndPeriod)
{
    TParamStore p;
    const int result = Run(p, [&](TfmFilterPriceDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Выберите прайс-лист"));
        EXPECT_EQ(Shown(dlg), (std::set<int>{DemoList, Spring, Autumn, Old})) << "every list, no folder";
        // A lower-case fragment finds "Предприятие", so the match ignores case and may be partial.
        // Autumn and Old have no client and drop out.
        dlg.edtClient->setText(QStringLiteral("предпр"));
        EXPECT_EQ(Shown(dlg), (std::set<int>{DemoList, Spring}));
        dlg.edtClient->clear();
        // Upper-case "ОСЕ" finds "Осень": ignoring case has to work for Cyrillic too.
        dlg.edtPrice->setText(QStringLiteral("ОСЕ"));
        EXPECT_EQ(Shown(dlg), (std::set<int>{Autumn}));
        dlg.edtPrice->clear();

        // Spring, 2026-03-01, is inside the period; Autumn, 2025-09-01, and Old, 2020-01-01, are
        // outside. DemoList passes without a date.
        dlg.SetPeriod(EncodeDateTime(2026, 1, 1), EncodeDateTime(2026, 12, 31));
        EXPECT_EQ(Shown(dlg), (std::set<int>{DemoList, Spring})) << "undated lists pass";
        EXPECT_TRUE(dlg.lblPeriod->text().contains(QStringLiteral("01.01.2026")));
        // The period must be lifted again, or Autumn would be missing from the folder's lists
        // below.
        dlg.SetPeriod(0, 0);

        // A list chosen in the tree lists its folder, on that list.
        dlg.frmGroups->SetSelGroupID(Spring);
        // The id set was that of a list, 11, yet the parent reported is its folder, 10, and the
        // dataset's cursor stands on list 11.
        EXPECT_EQ(dlg.ParentID(), Suppliers);
        EXPECT_EQ(dlg.fdsGroups.FieldByName(QStringLiteral("HOT_RAW_LIST_ID")).AsInteger(), Spring);
        EXPECT_EQ(Shown(dlg), (std::set<int>{Spring, Autumn}));
        // Shown has just run the cursor to the end, and OK answers with the current row.
        dlg.fdsGroups.Locate(QStringLiteral("HOT_RAW_LIST_ID"), Autumn);
        dlg.bbOK->click();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(p.GetVar(QStringLiteral("SelKey")).toInt(), Autumn);
    EXPECT_EQ(p.GetVar(QStringLiteral("SelName")).toString(), QStringLiteral("Осень"));
    // Autumn's CLIENT_ID is null, which comes back as 0.
    EXPECT_EQ(p.GetVar(QStringLiteral("ClientID")).toInt(), 0);
}

TEST_F(PriceListFinder, StartsOnTheGivenListAndAFilterThatHidesAllKeepsItOpen)
{
    TParamStore p;
    // SelKey works both ways: it names the list to start on and later holds the chosen one.
    p.SetVar(QStringLiteral("SelKey"), Spring);
    const int result = Run(p, [&](TfmFilterPriceDlg& dlg) {
        EXPECT_EQ(dlg.fdsGroups.FieldByName(QStringLiteral("HOT_RAW_LIST_ID")).AsInteger(), Spring);
        dlg.edtPrice->setText(QStringLiteral("нет такого"));
        dlg.bbOK->click();
        EXPECT_TRUE(dlg.isVisible());
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(Boxes.Boxes()[0].Text,
                  QStringLiteral("Вы не указали прайс-лист, измените настройки фильтрации по дате и наименованию."));
        // With the filter gone the rows return and OK is accepted. The answer is Spring again,
        // although the filter had removed it from view in between.
        dlg.edtPrice->clear();
        dlg.bbOK->click();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(p.GetVar(QStringLiteral("SelKey")).toInt(), Spring);
    EXPECT_EQ(p.GetVar(QStringLiteral("ClientName")).toString(), QStringLiteral("Предприятие"));
}

TEST_F(PriceListFinder, MultiSelectionGivesTheTickedListsOrTheCurrentOne)
{
    for (bool tick : {false, true}) {
        std::vector<TRecPriceValue> chosen;
        TParamStore p;
        // The store is given the vector's address, and the dialog fills the vector through it. Its
        // presence is also what turns multi-selection on. The vector is declared before the store
        // and outlives the dialog.
        p.SetObjectVar(QStringLiteral("MultiSelect"), &chosen);
        p.SetVar(QStringLiteral("SelKey"), DemoList);
        Run(p, [&](TfmFilterPriceDlg& dlg) {
            EXPECT_TRUE(dlg.IsMultiSelect());
            // Group -1 lifts the folder limit, so that Spring in folder 10 and Old in folder 1 can
            // both be located.
            dlg.frmGroups->SetSelGroupID(-1);
            if (tick)
                for (int id : {Spring, Old}) {
                    // Inside the lambda a failed ASSERT leaves only the lambda, so OK is then not
                    // pressed and the checks after Run are still reached.
                    ASSERT_TRUE(dlg.fdsGroups.Locate(QStringLiteral("HOT_RAW_LIST_ID"), id));
                    dlg.fdsGroups.Edit();
                    dlg.fdsGroups.FieldByName(QStringLiteral("SEL")).SetValue(1);
                    dlg.fdsGroups.Post();
                }
            // Autumn is made current but never ticked. In the ticked pass it must not appear in
            // the result: ticks win, and the current row counts only when there are none.
            dlg.fdsGroups.Locate(QStringLiteral("HOT_RAW_LIST_ID"), Autumn);
            dlg.bbOK->click();
        });
        std::set<int> ids;
        for (const TRecPriceValue& v : chosen)
            ids.insert(v.PriceID);
        EXPECT_EQ(ids, (tick ? std::set<int>{Spring, Old} : std::set<int>{Autumn}));
    }
}

class PriceListFinderEmpty : public RawFormsDbTest {
protected:
    QStringList BeforeStart() const override
    {
        // The price rows go before the lists they belong to; folders stay, so the tree is not
        // empty.
        return {QStringLiteral("delete from HOT_RAW_LIST"), QStringLiteral("delete from HOT_RAW_LISTS where IS_GROUP = 0")};
    }
};

TEST_F(PriceListFinderEmpty, WithoutAnyListOKAsksToCreateOneAndCancels)
{
    TParamStore p;
    // After the deletes no list has this key, and the finder must answer 0 rather than hand the
    // stale 5 back.
    p.SetVar(QStringLiteral("SelKey"), 5);
    TModalDriverScope driver([&](QDialog& d) { dynamic_cast<TfmFilterPriceDlg&>(d).bbOK->click(); });
    EXPECT_EQ(ShowDialog<TfmFilterPriceDlg>(Context, &p), mrCancel);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Перед началом работы создайте прайс-лист."));
    EXPECT_EQ(p.GetVar(QStringLiteral("SelKey")).toInt(), 0);
}

TEST_F(PriceListFinder, TheExcelDialogChecksItsFieldsAndUpperCasesTheCells)
{
    // A null Message marks the accepted row. "A" lacks a number and "A0" names row zero, so both
    // are refused; "a2" and "ad2" pass and come back as "A2" and "AD2".
    struct C {
        const char *File, *Id, *Value;
        const char* Message;
    } cases[] = {
        {"", "A2", "C2", "Необходимо заполнить все поля!"},
        {"prices.xlsx", "A", "C2", "Неверно указано название ячейки. Имя должно состоять из буквы и числа, например D3 или AD4!"},
        {"prices.xlsx", "A0", "C2", "Неверно указано название ячейки. Имя должно состоять из буквы и числа, например D3 или AD4!"},
        {"prices.xlsx", "a2", "ad2", nullptr},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.Id);
        Boxes.Clear();
        TParamStore p;
        // Only the code cell arrives through the store; the file name and the value cell are typed
        // into the dialog by the driver.
        p.SetVar(QStringLiteral("Excel.IDCellName"), QString::fromLatin1(c.Id));
        TModalDriverScope driver([&](QDialog& d) {
            auto& dlg = dynamic_cast<TfmImpFromExcelDlg&>(d);
            EXPECT_EQ(dlg.edtIDCellName->text(), QString::fromLatin1(c.Id));
            dlg.edtFileName->setText(QString::fromLatin1(c.File));
            dlg.edtValueCellName->setText(QString::fromLatin1(c.Value));
            dlg.bbOK->click();
        });
        const int result = ShowDialog<TfmImpFromExcelDlg>(&p);
        if (c.Message) {
            EXPECT_EQ(result, mrCancel);
            ASSERT_EQ(Boxes.Boxes().size(), 1u);
            EXPECT_EQ(Boxes.Boxes()[0].Text, QString::fromUtf8(c.Message));
        } else {
            EXPECT_EQ(result, mrOk);
            EXPECT_EQ(p.GetVar(QStringLiteral("Excel.IDCellName")).toString(), QStringLiteral("A2"));
            EXPECT_EQ(p.GetVar(QStringLiteral("Excel.ValueCellName")).toString(), QStringLiteral("AD2"));
            EXPECT_EQ(p.GetVar(QStringLiteral("Excel.FileName")).toString(), QStringLiteral("prices.xlsx"));
        }
    }
}

} // namespace
