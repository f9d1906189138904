// The dictionary data module over a real dictionary: the slices of a
// group and a find text, new objects, copies, deletions, the order, and
// saving or cancelling the session, with the database checked after each.

#include "tests/support/TestSupport.h"
#include "tests/dictionaries/framework/browsers/ObjDctTestDb.h"

#include <QTest>

using namespace browser_test;

namespace {

class DictDataModule : public ObjDctTest {
protected:
    void SetUp() override
    {
        ObjDctTest::SetUp();
        Module = TdmAbstDict::Create<TdmItems>(Context, Items.get());
        Module->BuildData(0);
    }
    void TearDown() override
    {
        Module.reset();
        ObjDctTest::TearDown();
    }
    std::vector<int> Rows() const { return Keys(Module->Table(), QStringLiteral("ITEM_ID")); }

    std::unique_ptr<TdmItems> Module;
};

} // namespace

TEST_F(DictDataModule, ShowsTheWholeDictionaryAGroupWithItsSubGroupsAndAFindText)
{
    EXPECT_EQ(Rows(), (std::vector<int>{10, 11, 12, 20, 21, 30, -1, -2, -3}));
    EXPECT_EQ(Module->CurrDctObjID(), 10);

    // Зерно and its Пшеница, in the dictionary's order.
    Module->SetCurrGroupID(2);
    EXPECT_EQ(Rows(), (std::vector<int>{10, 11, 12, 30, -1, -2, -3}));

    // Any part of the name, in any case; an empty text shows the group again.
    Module->RefreshDctData(QStringLiteral("ш"));
    EXPECT_EQ(Rows(), (std::vector<int>{30, -1}));
    Module->RefreshDctData(QString());
    EXPECT_EQ(Rows().size(), 7u);

    // A refill stays on the current object while it is shown.
    Module->SetCurrDctObjID(-2);
    Module->SetCurrGroupID(4);
    EXPECT_EQ(Rows(), (std::vector<int>{30, -3}));
    EXPECT_EQ(Module->CurrDctObjID(), 30);
    Module->SetCurrDctObjID(-3);
    Module->RefreshDctData(4, QString());
    EXPECT_EQ(Module->CurrDctObjID(), -3);

    // A group that is not in the tree fails and leaves the table usable.
    EXPECT_ANY_THROW(Module->RefreshDctData(999, QString()));
    EXPECT_FALSE(Module->Table()->ControlsDisabled());
    EXPECT_FALSE(Module->FillingDctDS());
    EXPECT_TRUE(Module->Table()->AfterScroll != nullptr);
}

TEST_F(DictDataModule, NewObjectsAndCopiesJoinTheDictionaryAndAreSaved)
{
    Module->SetCurrDctObjID(-2);
    std::unique_ptr<TAbstDctObject> created = Module->GetNewDctObj(3);
    EXPECT_EQ(created->GroupID(), 2); // next to the current object
    EXPECT_LT(created->ID(), 0);
    EXPECT_FALSE(created->GUID().isNull());
    EXPECT_FALSE(Items->ContainsKey(created->ID()));
    created->SetName(QStringLiteral("Отруби"));
    created->SetShortName(QStringLiteral("отр"));
    TAbstDctObject* added = Module->AddDctObj(std::move(created), true);
    const int newID = added->ID();
    EXPECT_EQ(Module->CurrDctObjID(), newID);
    EXPECT_TRUE(Stored(newID).isEmpty()); // nothing is written before the save

    std::unique_ptr<TAbstDctObject> copy = Module->CopyDctObj(Items->GetByID(-3));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), QStringLiteral("Премикс"));
    EXPECT_NE(copy->ID(), -3);
    copy->SetName(QStringLiteral("Премикс 2"));
    const int copyID = Module->AddDctObj(std::move(copy), true)->ID();

    Module->Save();
    EXPECT_EQ(Stored(newID), QStringLiteral("Отруби"));
    EXPECT_EQ(StoredGroup(newID), 2);
    EXPECT_EQ(Stored(copyID), QStringLiteral("Премикс 2"));
    EXPECT_EQ(StoredGroup(copyID), 2); // a copy takes the current object's group
    // The save reloaded the dictionary: the table shows its objects again.
    EXPECT_EQ(Rows().size(), 11u);
    EXPECT_TRUE(Items->ContainsKey(newID));
    EXPECT_FALSE(Module->CopyDctObj(nullptr) == nullptr);
}

TEST_F(DictDataModule, DeletingIsWrittenBySaveAndARefusalKeepsTheObject)
{
    Module->DelDctObj(-2);
    EXPECT_FALSE(Items->ContainsKey(-2));
    EXPECT_EQ(Rows(), (std::vector<int>{10, 11, 12, 20, 21, 30, -1, -3}));
    EXPECT_EQ(Stored(-2), QStringLiteral("Жмых")); // not committed yet

    // -1 is used by a document: reported, and the object and its row stay.
    Module->SetCurrDctObjID(-1);
    try {
        Module->DelDctObj(0);
        ADD_FAILURE() << "no refusal";
    } catch (const EDctObjectInUse& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Данный объект удалить нельзя так как на него ссылаются другие объекты."));
    }
    EXPECT_TRUE(Items->ContainsKey(-1));
    EXPECT_EQ(Module->CurrDctObjID(), -1);
    EXPECT_TRUE(Boxes.Boxes().empty()); // the module shows nothing

    Module->Save();
    EXPECT_TRUE(Stored(-2).isEmpty());
    EXPECT_EQ(Stored(-1), QStringLiteral("Шрот"));

    EXPECT_TRUE(Module->CanDeleteDctObj(Items->GetByID(-1)));
    EXPECT_FALSE(Module->CanDeleteDctObj(Items->GetByID(10)));
    Db->SetDeveloperMode(true);
    EXPECT_TRUE(Module->CanDeleteDctObj(Items->GetByID(10)));
    Db->SetDeveloperMode(false);
}

TEST_F(DictDataModule, CancelDropsTheSession)
{
    std::unique_ptr<TAbstDctObject> created = Module->GetNewDctObj(2);
    created->SetName(QStringLiteral("Временный"));
    const int newID = Module->AddDctObj(std::move(created), true)->ID();
    Module->DelDctObj(-2);
    Module->Cancel();
    EXPECT_FALSE(Items->ContainsKey(newID));
    EXPECT_TRUE(Items->ContainsKey(-2));
    EXPECT_EQ(Rows().size(), 9u);
    Module->Save();
    EXPECT_TRUE(Stored(newID).isEmpty());
    EXPECT_EQ(Stored(-2), QStringLiteral("Жмых"));
}

TEST_F(DictDataModule, MovesInTheDictionaryOrder)
{
    Module->SetCurrGroupID(2);
    Module->SetCurrDctObjID(10);
    EXPECT_FALSE(Module->CanMoveUp());
    Module->MoveUp(); // the first row stays
    EXPECT_EQ(Rows(), (std::vector<int>{10, 11, 12, 30, -1, -2, -3}));

    Module->SetCurrDctObjID(-1);
    Module->MoveUp();
    EXPECT_EQ(Rows(), (std::vector<int>{10, 11, 12, -1, 30, -2, -3}));
    EXPECT_EQ(Module->CurrDctObjID(), -1);

    Module->SetCurrDctObjID(11);
    Module->MoveDown(); // the next row's SequenceID plus 1: after it
    EXPECT_EQ(Rows(), (std::vector<int>{10, 12, 11, -1, 30, -2, -3}));

    Module->SetCurrDctObjID(-3);
    EXPECT_FALSE(Module->CanMoveDown());
    Module->MoveDown();
    EXPECT_EQ(Rows().back(), -3);

    Module->Save();
    EXPECT_LT(StoredSeq(12), StoredSeq(11));
    EXPECT_LT(StoredSeq(-1), StoredSeq(30));
}

TEST_F(DictDataModule, DetailsLoadOnceAfterTheRowSettles)
{
    std::vector<int> loaded;
    Module->OnLoadDctObjSubObject = [&](TAbstDctObject* o) { loaded.push_back(o ? o->ID() : 0); };
    Module->Table()->Next();
    Module->Table()->Next();
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(Module->tmNavi.isActive());
    EXPECT_TRUE(testing_support::WaitUntil([this] { return !Module->tmNavi.isActive(); }));
    EXPECT_EQ(loaded, (std::vector<int>{12}));

    // Pre-marking the objects a caller uses.
    TMemTableEh used;
    used.AddField(QStringLiteral("ITEM_ID"), ftInteger);
    used.CreateDataSet();
    used.AppendRecord({-2});
    used.AppendRecord({30});
    std::vector<int> marked{99};
    Module->SelectUsedDctObj(&used, QStringLiteral("ITEM_ID"), &marked);
    EXPECT_EQ(marked, (std::vector<int>{-2, 30}));
    EXPECT_EQ(Module->CurrDctObjID(), 30);
}
