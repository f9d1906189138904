// The group picker over a statement of the caller: the tree of the rows,
// the chosen group, and the key written into the caller's dataset.

#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "platform/dataset/MemTable.h"
#include "tests/dictionaries/framework/browsers/BrowserTestDb.h"

#include <QPushButton>
#include <QTest>

using namespace browser_test;

namespace {

const QString kGroupsSQL = QStringLiteral("select GRP_ID, PARENT, GRP_NAME from TEST_GRP");

// Wraps a dialog handler so that it runs only for a dialog of type T; a dialog of another type
// fails the cast and is left alone. The driver has to exist before the modal call, because that
// call does not return until the dialog closes.
template <class T>
struct TDriver {
    explicit TDriver(std::function<void(T&)> work)
        : Scope([work](QDialog& d) {
              if (auto* t = dynamic_cast<T*>(&d))
                  work(*t);
          })
    {}
    TModalDriverScope Scope;
};

TAbstDctBrowserParams Pick(const TAppContext& context, int dkey)
{
    return TfmSimpleGroupsBrowser::ShowGroups(context, QStringLiteral("Группы позиций"), QStringLiteral("GRP_NAME"),
                                              QStringLiteral("GRP_ID"), kGroupsSQL, dkey, 0, {}, {}, aclNone, false);
}

} // namespace

using GroupsPicker = BrowserDbTest;

TEST_F(GroupsPicker, OpensOnTheGivenGroupAndReturnsTheChosenOne)
{
    TDriver<TfmSimpleGroupsBrowser> driver([](TfmSimpleGroupsBrowser& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Группы позиций"));
        EXPECT_EQ(d.dbtGroups->KeyOf(d.dbtGroups->currentIndex()), 4);
        EXPECT_TRUE(d.dbtGroups->ReadOnly());
        // Without the delay the dataset follows the tree at once, so the row read after the search
        // is already that of group 3 and not still that of group 4.
        d.dbtGroups->SetNavigationDelay(0);
        ASSERT_TRUE(d.FindGroupByText(QStringLiteral("минер")));
        EXPECT_EQ(d.GroupRows.Rows().FieldValue(QStringLiteral("GRP_ID")).toInt(), 3);
        d.bbOK->click();
    });
    const TAbstDctBrowserParams r = Pick(Context, 4);
    EXPECT_FALSE(r.Canceled);
    EXPECT_EQ(r.SelKey, 3);
    EXPECT_EQ(r.SelName, QStringLiteral("Минералы"));

    TDriver<TfmSimpleGroupsBrowser> cancel([](TfmSimpleGroupsBrowser& d) { d.bbCancel->click(); });
    EXPECT_TRUE(Pick(Context, 4).Canceled);
}

TEST_F(GroupsPicker, SelectGroupWritesTheKeyIntoTheCallersRow)
{
    // The caller's dataset starts with key 2. Insert mode makes it 2, 4, and a repeat leaves it
    // so; edit mode, from the first row, overwrites 2 and gives 4, 4, so the check for an existing
    // key holds for inserts only.
    TMemTableEh rows;
    rows.AddField(QStringLiteral("GRP_ID"), ftInteger);
    rows.CreateDataSet();
    rows.AppendRecord({2});
    // One driver serves all three calls below: each opened dialog selects group 4 and confirms.
    TDriver<TfmSimpleGroupsBrowser> driver([](TfmSimpleGroupsBrowser& d) {
        d.dbtGroups->SetNavigationDelay(0);
        d.dbtGroups->setCurrentIndex(d.dbtGroups->FindNode(4));
        d.bbOK->click();
    });
    auto select = [&](bool forInsert) {
        return TfmSimpleGroupsBrowser::SelectGroup(Context, &rows, QStringLiteral("Группы"), QStringLiteral("GRP_NAME"),
                                                   QStringLiteral("GRP_ID"), kGroupsSQL, 2, 0, forInsert, {}, {}, aclNone);
    };
    EXPECT_EQ(select(true).SelKey, 4);
    EXPECT_EQ(Keys(&rows, QStringLiteral("GRP_ID")), (std::vector<int>{2, 4}));
    EXPECT_EQ(select(true).SelKey, 4); // already there: no second row
    EXPECT_EQ(rows.RecordCount(), 2);
    // Edit mode writes into the current row, so the cursor must first be put on the row with key
    // 2.
    rows.First();
    EXPECT_EQ(select(false).SelKey, 4);
    EXPECT_EQ(Keys(&rows, QStringLiteral("GRP_ID")), (std::vector<int>{4, 4}));
}
