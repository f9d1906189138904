// The price lists a user of a signed-in application sees, by the access
// entries its security manager keeps for him and his groups.
#include "tests/app/AppRawDbFixture.h"

#include "app/ProcessContext.h"
#include "app/security/SecurityMembers.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/reference/Currency.h"

#include <QDateTime>
#include <set>

namespace {

using namespace DemoRaw;

constexpr int EnterpriseFolder = 1, DemoList = 2, MaizeRow = 1, WheatRow = 2;

class AppPriceLists : public AppRawDbTest {
protected:
    QStringList BeforeStart() const override
    {
        return {QStringLiteral("insert into CURRENCY_DCT (CURRENCY_ID, CURRENCY_NAME, CURRENCY_SHORT_NAME, EXCHANGE_RATE) "
                               "values (2, 'Евро', 'евро', 2.5)")};
    }
    TPriceListDct& Lists() { return *AppPriceListDct(AppContext()); }
    TPriceListRaw& Row(int listID, int hotRawID)
    {
        TSubObjectList<TPriceListRaw>* rows = Lists().GetPriceList(listID);
        TPriceListRaw* row = rows ? rows->Find(hotRawID) : nullptr;
        if (!row)
            throw Exception(QStringLiteral("no row %1 in list %2").arg(hotRawID).arg(listID));
        return *row;
    }
    TPriceList& List(int id) { return *static_cast<TPriceList*>(Lists().GetGroup(id)); }
    QDateTime MDate(int hotRawID)
    {
        return Scalar(QStringLiteral("select M_DATE from HOT_RAW_LIST where HOT_RAW_ID = ?"), {hotRawID}).toDateTime();
    }
    // A new folder or list, written at once.
    int AddNode(int parentID, const QString& name, bool folder)
    {
        TAbstObjectTreeNode* node = Lists().DctTree()->GetNodeByID(parentID)->AddNode(
            name, folder ? GroupClassOf<TPriceFolder>() : GroupClassOf<TPriceList>());
        const int id = node->NodeObject()->ID();
        Lists().Save(nullptr);
        return id;
    }
    std::set<int> Visible()
    {
        std::set<int> ids;
        for (const auto& [id, node] : Lists().DctTree()->GroupsIdx())
            ids.insert(id);
        return ids;
    }
};

// The change stamp follows every change of a price or the priority, not
// only copies, and whoever writes the row.

// A user sees a folder or list unless the greatest level among his own
// entries, his groups' and everyone's is a deny; a hidden folder hides its
// branch; an administrator sees everything.
TEST_F(AppPriceLists, EachUserSeesWhatTheAccessEntriesAllow)
{
    const int folder = AddNode(TPriceListDct::RootID, QStringLiteral("Закупки"), true);
    const int inFolder = AddNode(folder, QStringLiteral("Закупка зерна"), false);
    const int own = AddNode(EnterpriseFolder, QStringLiteral("Своя"), false);

    TSecDM* sec = App->SecurityManager();
    TUserGroup* buyers = sec->NewGroup(QStringLiteral("Buyers"), {}, {});
    TUser* anna = sec->NewUser(QStringLiteral("Anna"), {}, {}, {buyers});
    TUser* vera = sec->NewUser(QStringLiteral("Vera"), {}, {}, {sec->GetGroup(2)});
    sec->Save();
    const int annaID = anna->ID(), buyersID = buyers->ID(), veraID = vera->ID();

    struct Acl {
        int Member, List, Access;
    };
    struct C {
        const char* What;
        int User;
        std::vector<Acl> Entries;
        std::set<int> Hidden;
    };
    const std::vector<C> cases = {
        {"no entries", annaID, {}, {}},
        {"own deny", annaID, {{annaID, own, 14}}, {own}},
        {"own deny-edit hides too", annaID, {{annaID, own, 11}}, {own}},
        {"own allow", annaID, {{annaID, own, 6}, {annaID, inFolder, 3}}, {}},
        {"group deny", annaID, {{buyersID, inFolder, 12}}, {inFolder}},
        {"parent folder denied", annaID, {{buyersID, folder, 14}, {annaID, inFolder, 6}}, {folder, inFolder}},
        {"own deny over group allow", annaID, {{annaID, folder, 12}, {buyersID, folder, 6}}, {folder, inFolder}},
        {"everyone denied", annaID, {{-1, own, 14}}, {own}},
        {"everyone denied over own allow", annaID, {{-1, own, 14}, {annaID, own, 6}}, {own}},
        {"administrator", veraID, {{-1, own, 14}, {veraID, folder, 14}, {buyersID, inFolder, 14}}, {}},
        {"signed-in administrator 1", 1, {{-1, folder, 14}}, {}},
    };
    const std::set<int> all{TPriceListDct::RootID, EnterpriseFolder, DemoList, folder, inFolder, own};
    for (const C& c : cases) {
        SCOPED_TRACE(c.What);
        Exec(QStringLiteral("delete from HOT_RAW_LISTS_ACL"));
        for (const Acl& e : c.Entries)
            Exec(QStringLiteral("insert into HOT_RAW_LISTS_ACL (USER_ID, HOT_RAW_LIST_ID, ACCESS) values (?, ?, ?)"),
                 {e.Member, e.List, e.Access});
        sec->SetCurrentUser(sec->GetUser(c.User));
        Lists().Reload(nullptr);
        std::set<int> expected;
        for (int id : all)
            if (!c.Hidden.count(id))
                expected.insert(id);
        EXPECT_EQ(Visible(), expected);
    }
}

// A copy that fails says why and leaves neither the list nor any row.

// Deleting a row takes the row and its copies, never the raw material.

// Feed programmes refer to price lists.
using PriceListsOfProgrammes = AppPriceLists;

} // namespace
