// Changes saved through another connection reach every open window of this
// workstation as window messages, at the times of the refresh timer.
#include "tests/app/AppDbTestSupport.h"

#include "app/ThisApp.h"
#include "app/notify/RefreshPoller.h"
#include "core/database/QueryHelpers.h"
#include "core/forms/WindowList.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "platform/ui/AppForms.h"
#include "recipes/model/PrgDocumentLists.h"

#include <QWidget>

namespace {

// A window that records the window messages it receives.
class TRecordingWindow : public QWidget {
public:
    bool event(QEvent* e) override
    {
        // Custom Qt events start at 1000; this range takes in the list messages 1030 to 1040 that
        // the tests expect and leaves out the widget's ordinary events. The event is still passed
        // on afterwards.
        if (e->type() >= 1025 && e->type() <= 1040)
            Received.push_back(static_cast<int>(e->type()));
        return QWidget::event(e);
    }
    std::vector<int> Received;
};

// A dictionary that counts its loads and notes them in a shared journal.
class TCountingDct : public IOwnedDictionary {
public:
    // Keeps a reference to the journal, so the journal must outlive the dictionary. Loading does
    // nothing but append the name, which makes the order and number of loads visible.
    TCountingDct(QString name, std::vector<QString>& journal) : FName(std::move(name)), FJournal(journal) {}
    void Load() override { FJournal.push_back(FName); }

private:
    QString FName;
    std::vector<QString>& FJournal;
};

// Loads and broadcast messages go into the same Journal, so a test can see which came first. Time
// is replaced as well: the timer reads Tick, and a test moves it by TickAt().
class ChangeNotification : public AppDbTest {
protected:
    void SetUp() override
    {
        AppDbTest::SetUp();
        // The factories are exchanged before Start(), because the application creates its
        // dictionaries from them. ReplaceFactory() hands back the previous factory, which is kept
        // for TearDown().
        for (auto [slot, name] : {std::pair{OwnedDct::QltDct, "Qlt"}, std::pair{OwnedDct::RawDct, "Raw"},
                                  std::pair{OwnedDct::ProdDct, "Prod"}, std::pair{OwnedDct::PriceListDct, "Price"}}) {
            // The name is copied into a QString that the lambda holds by value, as the factory is
            // called long after the loop has ended.
            const QString n = QString::fromLatin1(name);
            Replaced.emplace_back(slot, AppOwnedDictionaryRecords().ReplaceFactory(slot, [this, n](const TAppContext&) {
                                      return std::make_unique<TCountingDct>(n, Journal);
                                  }));
        }
        Start();
        ASSERT_TRUE(Online());
        // The dictionaries are read on their first use: these four are in use.
        for (TOwnedDctKey slot : {OwnedDct::QltDct, OwnedDct::RawDct, OwnedDct::ProdDct, OwnedDct::PriceListDct})
            ASSERT_TRUE(App->Dictionaries().Get(slot)) << slot.Name;
        // The first use above has already loaded the four dictionaries. Those entries are thrown
        // away, so the tests see later loads alone.
        Journal.clear();
        // The list gets the address of a fixture member, so TearDown() has to take it out again.
        App->WindowList->AddWindow(&Window);
        App->RefreshTimer().Clock = [this] { return Tick; };
        App->RefreshTimer().Broadcast = [this](int msg) {
            Journal.push_back(QString::number(msg));
            App->WindowList->BroadcastMessage(msg);
        };
        Other = OpenDb(); // the other workstation
    }
    void TearDown() override
    {
        // SetUp() can stop at a failed ASSERT, so the application may be missing here.
        if (App)
            App->WindowList->RemoveWindow(&Window);
        Other.reset();
        // Each slot occurs once in Replaced, so the order of putting the factories back does not
        // matter.
        for (auto& [slot, factory] : Replaced)
            AppOwnedDictionaryRecords().ReplaceFactory(slot, std::move(factory));
        AppDbTest::TearDown();
    }
    // Raises the list's generator by one from the second connection. That number is the sign of a
    // change; no document has to be written.
    void SaveOnOtherWorkstation(const char* generator) { GenID(Other.get(), QString::fromLatin1(generator), 1); }
    // Sets the clock and calls the timer's handler directly, so six seconds pass without waiting.
    void TickAt(quint32 t)
    {
        Tick = t;
        App->RefreshTimer().RefreshTimerTimer();
    }

    TRecordingWindow Window;
    std::unique_ptr<TFbDatabase> Other;
    std::vector<QString> Journal;
    quint32 Tick = 0;
    // The subsystems' own factories, put back after the test.
    std::vector<std::pair<TOwnedDctKey, TOwnedDictionaryFactory>> Replaced;
};

} // namespace

TEST_F(ChangeNotification, EachActionReportsOneListAtMostEverySixSeconds)
{
    // Both lists have moved, but one action reports one of them. At 6000 the recipes are sent, and
    // the premixes wait until 12000; at 11999 just 5999 have passed since the last action.
    SaveOnOtherWorkstation("VER_RCPLIST_GEN");
    SaveOnOtherWorkstation("VER_PREMIXLIST_GEN");
    TickAt(5999);
    EXPECT_TRUE(Window.Received.empty()); // not yet six seconds
    TickAt(6000);
    EXPECT_EQ(Window.Received, std::vector<int>{1030});
    TickAt(11999);
    EXPECT_EQ(Window.Received, std::vector<int>{1030});
    TickAt(12000);
    EXPECT_EQ(Window.Received, (std::vector<int>{1030, 1033}));
    TickAt(18000);
    EXPECT_EQ(Window.Received.size(), 2u); // nothing new

    // Our own save moves the generator too: our windows hear of it as well.
    App->InvalidateDocumentList(dltRacionPrgList);
    TickAt(24000);
    EXPECT_EQ(Window.Received.back(), 1035);

    // After the tick counter wrapped the timer acts at its next tick.
    SaveOnOtherWorkstation("VER_FEEDPRG_GEN");
    // 10 is less than the 24000 of the last action, as happens when the 32-bit counter starts
    // again from zero. The message must still come and not wait until the counter has passed the
    // old value.
    TickAt(10);
    EXPECT_EQ(Window.Received.back(), 1034);
}

TEST_F(ChangeNotification, PriceListsAreReloadedBeforeTheirMessage)
{
    SaveOnOtherWorkstation("VER_PRICE_LIST_GEN");
    TickAt(6000);
    // The load stands before the message, so a window that reacts to 1040 finds the new prices and
    // not the old ones.
    EXPECT_EQ(Journal, (std::vector<QString>{QStringLiteral("Price"), QStringLiteral("1040")}));
    EXPECT_EQ(Window.Received, std::vector<int>{1040});
}

TEST_F(ChangeNotification, NothingHappensWhileTheDatabaseIsOffline)
{
    SaveOnOtherWorkstation("VER_RCPLIST_GEN");
    App->MainDBConnection()->SetDBOnline(false);
    TickAt(6000);
    EXPECT_TRUE(Window.Received.empty());
    App->MainDBConnection()->SetDBOnline(true);
    // One millisecond after the offline tick the message arrives. The change was not lost, and the
    // skipped tick did not begin a new wait of six seconds.
    TickAt(6001);
    EXPECT_EQ(Window.Received, std::vector<int>{1030});
}

TEST_F(ChangeNotification, ANutrientChangeReloadsTheCascadeOnce)
{
    SaveOnOtherWorkstation("VER_QLT_DICT_GEN");
    SaveOnOtherWorkstation("VER_RAW_DICT_GEN");
    // The check is asked for the raw materials, yet it starts with the nutrients they rest on. Two
    // generators have moved, but each dictionary is loaded once.
    App->CheckAndReloadDictionaries(OwnedDct::RawDct);
    EXPECT_EQ(Journal, (std::vector<QString>{QStringLiteral("Qlt"), QStringLiteral("Raw"), QStringLiteral("Prod"),
                                              QStringLiteral("Price")}));
    Journal.clear();
    // The new generator values were remembered during the reload, so a second check finds nothing
    // to do.
    App->CheckAndReloadDictionaries(OwnedDct::PriceListDct);
    EXPECT_TRUE(Journal.empty());
    SaveOnOtherWorkstation("VER_PROD_DICT_GEN");
    App->CheckAndReloadDictionaries(OwnedDct::ProdDct);
    EXPECT_EQ(Journal, std::vector<QString>{QStringLiteral("Prod")});
}

TEST_F(ChangeNotification, ReloadAfterALocalEditFollowsTheEditedDictionary)
{
    // The edited dictionary is up to date already, so it is not loaded again; what depends on it
    // is, here the price lists.
    App->ReloadDictionaries(App->Dictionaries().Get(OwnedDct::ProdDct));
    EXPECT_EQ(Journal, std::vector<QString>{QStringLiteral("Price")});
    Journal.clear();
    // With null no dictionary is known as the edited one, and all four are reloaded.
    App->ReloadDictionaries(nullptr);
    EXPECT_EQ(Journal, (std::vector<QString>{QStringLiteral("Raw"), QStringLiteral("Prod"), QStringLiteral("Price"),
                                              QStringLiteral("Qlt")}));
}

// The lists as the subsystems register them: their stored numbers,
// generators and messages.
TEST_F(ChangeNotification, EveryListIsRegisteredWithItsNumberGeneratorAndMessage)
{
    struct TListCase {
        int Number;
        const char* Generator;
        int Message;
    };
    // A message of 0 means that a change of the list is not announced to the windows. Numbers and
    // messages do not run in step: list 6 has 1036 and list 7 has 1035, so neither can be worked
    // out from the other.
    const TListCase cases[] = {
        {1, "VER_RCPLIST_GEN", 1030},  {2, "VER_CONCLIST_GEN", 1031},   {3, "VER_RACIONLIST_GEN", 1032},
        {4, "VER_PREMIXLIST_GEN", 1033}, {5, "VER_FEEDPRG_GEN", 1034},   {6, "VER_PREMIX_GEN", 1036},
        {7, "VER_RACIONPRG_GEN", 1035}, {8, "VER_RAW_DICT_GEN", 0},      {9, "VER_PROD_DICT_GEN", 0},
        {10, "VER_QLT_DICT_GEN", 0},    {11, "VER_PRICE_LIST_GEN", 1040},
    };
    std::vector<TDocumentListType> expected;
    for (const TListCase& c : cases) {
        const TDocumentListType list = DocumentListKind(c.Number);
        expected.push_back(list);
        EXPECT_EQ(AppDocumentLists().GeneratorName(list), QString::fromLatin1(c.Generator)) << c.Number;
        EXPECT_EQ(AppDocumentLists().ChangedMessage(list), c.Message) << c.Number;
    }
    // The registered lists come back in the order of their numbers, which is the order of the
    // table.
    EXPECT_EQ(AppDocumentLists().Registered(), expected);
    EXPECT_EQ(AppDocumentLists().GeneratorName(dltUnknown), QStringLiteral("???"));
}

// Lists that all moved at once are reported one an action, in the fixed
// order recipes, concentrates, rations, premixes, feed programmes, ration
// programmes, premix programmes, price lists.
TEST_F(ChangeNotification, ListsThatAllMovedAreReportedInTheFixedOrder)
{
    // The generators are moved in another order than the expected one, so the result cannot simply
    // follow the order of the changes.
    for (const char* generator : {"VER_PRICE_LIST_GEN", "VER_PREMIX_GEN", "VER_RACIONPRG_GEN", "VER_FEEDPRG_GEN",
                                  "VER_PREMIXLIST_GEN", "VER_RACIONLIST_GEN", "VER_CONCLIST_GEN", "VER_RCPLIST_GEN",
                                  "VER_RAW_DICT_GEN", "VER_PROD_DICT_GEN", "VER_QLT_DICT_GEN"})
        SaveOnOtherWorkstation(generator);
    // Ten ticks for eight messages: the two left over show that the three dictionary lists without
    // a message add nothing and that no list is reported twice.
    for (quint32 t = 6000; t <= 60000; t += 6000)
        TickAt(t);
    EXPECT_EQ(Window.Received, (std::vector<int>{1030, 1031, 1032, 1033, 1034, 1035, 1036, 1040}));
}
