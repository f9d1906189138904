// The reference dictionaries in a context of their own against a copy of
// the distribution database: the shipped rows, lookups and conversions,
// saving and reloading, and changes made through another connection.
#include "tests/dictionaries/reference/forms/ReferenceFormsDbFixture.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/AltQltGroup.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/GuarantedQlt.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/ReferenceDictionaries.h"

namespace {

// Gives each test a second connection, Other, next to the one the dictionaries use. Tests change
// rows through Other with plain SQL, then look at what the dictionaries hold before and after a
// reload, or they save through the dictionaries and check the tables with Scalar.
class ReferenceDct : public ReferenceFormsDbTest {
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the second connection lives entirely
        // inside the base's set-up.
        ReferenceFormsDbTest::SetUp();
        Other = OpenDb(); // another workstation
    }
    void TearDown() override
    {
        // Closed by hand because a member would otherwise be destroyed with the fixture object,
        // which happens after the base's TearDown has run.
        Other.reset();
        ReferenceFormsDbTest::TearDown();
    }
    TQltDct& Nutrients() { return *QltDct(); }
    // Dereferences the lookup at once, so the id has to be present in the dictionary.
    TMeasure& Unit(int id) { return *MeasureDct()->GetByID(id); }
    // A step of 0 reads the generator without moving it. Firebird generators stand outside
    // transactions, so a step made on the main connection is visible here immediately.
    qint64 QltVersion() { return GenID(Other.get(), QStringLiteral("VER_QLT_DICT_GEN"), 0); }

    std::unique_ptr<TFbDatabase> Other;
};

TEST_F(ReferenceDct, ShippedUnitsConvertAsTheRecipesNeedThem)
{
    // Coefficient is the factor ConvertTo must return for going from unit From to unit To.
    struct C {
        int From, To;
        double Coefficient;
    };
    // Several pairs are checked in both directions, such as 4 -> 12 giving 10 and 12 -> 4 giving
    // 0.1. Others must agree along a chain: 4 -> 6 is 10000 and 6 -> 20 is 1, so 20 -> 4 has to be
    // 1 / 10000 = 0.0001.
    for (const C& c : {C{4, 12, 10}, C{12, 4, 0.1}, C{4, 6, 10000}, C{6, 20, 1}, C{20, 4, 0.0001}, C{2, 3, 0.041868},
                       C{2, 9, 10}, C{5, 16, 1}, C{5, 17, 1000}, C{4, 14, 0.01}, C{4, 15, 10}, C{14, 4, 100},
                       C{6, 18, 1}, C{5, 19, 1}, C{12, 15, 1}}) {
        SCOPED_TRACE(testing::Message() << c.From << " -> " << c.To);
        // The tolerance is relative because the factors span many magnitudes: 10000 may be off by
        // 1e-8, 0.0001 by only 1e-16. This needs positive coefficients in the table above.
        EXPECT_NEAR(Unit(c.From).ConvertTo(Unit(c.To)), c.Coefficient, c.Coefficient * 1e-12);
    }
    // Thousand IU and g/t are of one kind but never the same thing.
    try {
        // A try block is used instead of EXPECT_THROW so that the message can be compared too. It
        // names the two unit ids in the order of the attempted conversion.
        Unit(5).ConvertTo(Unit(20));
        ADD_FAILURE();
    } catch (const EMeasureConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Неприводимые единицы измерения 5 -> 20"));
    }
}

TEST_F(ReferenceDct, TheDatabaseRefusesCoefficientsThatCannotConvert)
{
    // Among the refused rows are a zero and a negative factor, a pair already stored the other way
    // round and a unit paired with itself. Each row is tried separately, so one that got in would
    // be reported by its own trace.
    for (const char* sql : {"insert into MEA_CONV_COEFFS values (13, 22, 0)", "insert into MEA_CONV_COEFFS values (13, 22, -1)",
                            "insert into MEA_TYPE_CONV_COEFFS values (13, 14, 0)",
                            "insert into MEA_CONV_COEFFS values (12, 4, 0.1)", // the pair is stored as 4 -> 12
                            "insert into MEA_CONV_COEFFS values (13, 13, 1)", "insert into MEA_CONV_COEFFS values (13, 999, 1)"}) {
        SCOPED_TRACE(sql);
        EXPECT_THROW(Exec(QString::fromLatin1(sql), {}, Other.get()), EFIBError);
    }
}

TEST_F(ReferenceDct, ASavedNutrientAdvancesTheVersionWithoutReloadingHere)
{
    // Read before the edit, so the test depends on the size of the step and not on the generator's
    // starting value.
    const qint64 before = QltVersion();
    TQltDctItem* protein = Nutrients().GetByID(7);
    protein->SetName(QStringLiteral("Протеин сырой"));
    protein->SetRoundDigitsMF(3);
    EXPECT_TRUE(Nutrients().Save(nullptr));
    // Two fields were changed, but one Save moves the version by one step.
    EXPECT_EQ(QltVersion(), before + 1);
    EXPECT_EQ(Scalar(QStringLiteral("select QLT_NAME from QLT_DICT_LNG where QLT_ID = 7 and LANG_ID = 1")).toString(),
              QStringLiteral("Протеин сырой"));
    // The rename goes to the text of the current data language; the English row has to stay as it
    // was.
    EXPECT_EQ(Scalar(QStringLiteral("select QLT_NAME from QLT_DICT_LNG where QLT_ID = 7 and LANG_ID = 2")).toString(),
              QStringLiteral("Crude protein"));
    // The save reloaded the dictionary and noted the version it made.
    TQltDctItem* reloaded = Nutrients().GetByID(7);
    EXPECT_EQ(reloaded->QltName(), QStringLiteral("Протеин сырой"));
    EXPECT_EQ(reloaded->RoundDigitsMF(), 3);
    // The context must not take this connection's own save for a change made elsewhere, or each
    // save would cause a second reload.
    EXPECT_FALSE(Context.CheckDocumentListIsInvalid(dltQltDict));
    // Saving nothing writes nothing.
    EXPECT_FALSE(Nutrients().Save(nullptr));
    EXPECT_EQ(QltVersion(), before + 1);
}

TEST_F(ReferenceDct, AnotherWorkstationsSaveReloadsTheNutrients)
{
    // Kept for comparing addresses. Once the check below has reloaded the dictionary, this pointer
    // must not be dereferenced.
    TQltDctItem* before = Nutrients().GetByID(9);
    Exec(QStringLiteral("update V_QLT_DICT set QLT_NAME = 'Жир сырой' where QLT_ID = 9"), {}, Other.get());
    Exec(QStringLiteral("insert into V_QLT_DICT (QLT_ID, QLT_NAME, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID) "
                        "values (-5, 'Лютеин', 6, 6, 99999)"),
         {}, Other.get());
    // Plain SQL is followed by a manual step of the version, the same step of 1 that a
    // dictionary's Save makes. The rows are written first, so a reload set off by the new number
    // finds them.
    GenID(Other.get(), QStringLiteral("VER_QLT_DICT_GEN"), 1);
    EXPECT_EQ(Nutrients().GetByID(9), before) << "nothing happens before the check";
    Dictionaries->CheckAndReloadDictionaries(OwnedDct::QltDct, *Versions);
    EXPECT_EQ(Nutrients().GetByID(9)->QltName(), QStringLiteral("Жир сырой"));
    ASSERT_TRUE(Nutrients().GetByID(-5));
    EXPECT_EQ(Nutrients().GetByID(-5)->GroupID(), 6);
    // Both lookups have to lead to the same object, which shows that the index by name was rebuilt
    // along with the index by id.
    EXPECT_EQ(Nutrients().GetByName(QStringLiteral("Лютеин")), Nutrients().GetByID(-5));
    // The item is taken after the first reload; if the second check reloaded again, the lookup
    // would give a new object.
    const TQltDctItem* current = Nutrients().GetByID(9);
    Dictionaries->CheckAndReloadDictionaries(OwnedDct::QltDct, *Versions);
    EXPECT_EQ(Nutrients().GetByID(9), current) << "a version seen once reloads nothing more";
}

TEST_F(ReferenceDct, NamesAreKeptPerDataLanguage)
{
    // The language is a setting of the database session, so it is made on the main connection that
    // the dictionary reads through, and it shows in the names after a Reload.
    SetSessionContext(MainDb(), QStringLiteral("DATA_LANG_ID"), 2);
    Nutrients().Reload(nullptr);
    EXPECT_EQ(Nutrients().GetByID(7)->QltName(), QStringLiteral("Crude protein"));
    Nutrients().GetByID(7)->SetName(QStringLiteral("Raw protein"));
    Nutrients().Save(nullptr);
    EXPECT_EQ(Scalar(QStringLiteral("select QLT_NAME from QLT_DICT_LNG where QLT_ID = 7 and LANG_ID = 2")).toString(),
              QStringLiteral("Raw protein"));
    EXPECT_EQ(Scalar(QStringLiteral("select QLT_NAME from QLT_DICT_LNG where QLT_ID = 7 and LANG_ID = 1")).toString(),
              QStringLiteral("Сырой протеин"));
    // A language without its own text shows the base language's.
    SetSessionContext(MainDb(), QStringLiteral("DATA_LANG_ID"), 3);
    // With language 3 selected and 1 as the default, nutrient 7 must show the text of language 1,
    // not the English one renamed above.
    SetSessionContext(MainDb(), QStringLiteral("DEFAULT_DATA_LANG_ID"), 1);
    Nutrients().Reload(nullptr);
    EXPECT_EQ(Nutrients().GetByID(7)->QltName(), QStringLiteral("Сырой протеин"));
}

TEST_F(ReferenceDct, DuplicateNamesInStoredDataDoNotStopTheLoadButEditsStayUnique)
{
    // One nutrient named in Russian only with another's English name: in
    // English both read the same.
    Exec(QStringLiteral("insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID) values (-7, 4, 2, 99999)"), {},
         Other.get());
    // Nutrient -7 gets a text for language 1 alone. Read in language 2 it falls back to that text,
    // 'Crude protein', which is also the English name of nutrient 7.
    Exec(QStringLiteral("insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME) values (-7, 1, 'Crude protein')"), {},
         Other.get());
    SetSessionContext(MainDb(), QStringLiteral("DATA_LANG_ID"), 2);
    SetSessionContext(MainDb(), QStringLiteral("DEFAULT_DATA_LANG_ID"), 1);
    ASSERT_NO_THROW(Nutrients().Reload(nullptr));
    EXPECT_EQ(Nutrients().GetByID(-7)->QltName(), Nutrients().GetByID(7)->QltName());
    // Two items carry this name, so the test checks the name found and leaves open which of the
    // two is returned.
    EXPECT_EQ(Nutrients().GetByName(QStringLiteral("Crude protein"))->QltName(), QStringLiteral("Crude protein"));

    // An edit is checked against every other name of the dictionary.
    try {
        // The surrounding spaces are dropped before the comparison, so the padded name still
        // collides, and the message shows it trimmed.
        Nutrients().GetByID(9)->SetName(QStringLiteral(" Crude fibre "));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Название <Crude fibre> не уникально в справочнике TQltDctItem."));
    }
    // And the database keeps a second equal name of one language out.
    EXPECT_THROW(Exec(QStringLiteral("update QLT_DICT_LNG set QLT_NAME = 'Crude fibre' where QLT_ID = 9 and LANG_ID = 2"), {},
                      Other.get()),
                 EFIBError);
}

TEST_F(ReferenceDct, NewNutrientsAndGroupsGetUserKeys)
{
    // Made for the application's dictionary, as its window makes a new one.
    auto created = TQltDctItem(QltDct()).CreateNew(nullptr, 2);
    // CreateNew hands back an owning pointer to a more general type; the cast gives access to the
    // nutrient's own setters.
    auto* item = static_cast<TQltDctItem*>(created.get());
    // Keys made for new entries are negative, and they are assigned on creation, before anything
    // is saved.
    EXPECT_LT(item->ID(), 0);
    EXPECT_FALSE(item->GUID().isNull());
    EXPECT_EQ(item->MeasureID(), 4);
    // Compares addresses: the nutrient refers to the unit object held by the unit dictionary, not
    // to a copy.
    EXPECT_EQ(item->RacionMeasure(), &Unit(4));
    item->SetName(QStringLiteral("Бета-каротин"));
    item->SetMeasureID(6);
    // The id is copied out because Attach takes over the ownership and Save reloads the items;
    // from then on the nutrient is found by this key.
    const int id = item->ID();
    Nutrients().Attach(std::move(created));
    // The new group has its key as soon as it is added to the tree, so the nutrient can be moved
    // into it and one Save stores both.
    auto* group = Nutrients().DctTree()->GetNodeByID(6)->Add(QStringLiteral("Каротиноиды"));
    const int groupID = group->Item()->ID();
    EXPECT_LT(groupID, 0);
    Nutrients().GetByID(id)->SetGroupID(groupID);
    Nutrients().Save(nullptr);
    ASSERT_TRUE(Nutrients().GetByID(id));
    EXPECT_EQ(Nutrients().GetByID(id)->GroupID(), groupID);
    EXPECT_EQ(Nutrients().GetByID(id)->MeasureName(), QStringLiteral("мг/кг"));
    EXPECT_EQ(Nutrients().DctTree()->GetNodeByID(groupID)->Parent()->NodeObject()->ID(), 6);
    EXPECT_EQ(Scalar(QStringLiteral("select QLT_GROUP_NAME from QLT_GROUPS_LNG where QLT_GROUP_ID = ?"), {groupID}).toString(),
              QStringLiteral("Каротиноиды"));
    // Deleting takes the nutrient's texts and kind bindings with it.
    Exec(QStringLiteral("insert into QLT_BEAST (QLT_ID, BST_ID) values (?, 2)"), {id});
    // Delete reaches the database by itself: the counts below are zero without a Save in between.
    Nutrients().GetByID(id)->Delete(nullptr);
    EXPECT_EQ(Nutrients().GetByID(id), nullptr);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from QLT_DICT_LNG where QLT_ID = ?"), {id}).toInt(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from QLT_BEAST where QLT_ID = ?"), {id}).toInt(), 0);
}

TEST_F(ReferenceDct, KindBindingsOfANutrientAreWrittenOnlyWhenChanged)
{
    // The binding is inserted before the test first asks for the nutrient, since no Reload follows
    // that would fetch it later.
    Exec(QStringLiteral("insert into QLT_BEAST (QLT_ID, BST_ID) values (123, 2)"));
    TQltDctItem* energy = Nutrients().GetByID(123);
    ASSERT_EQ(energy->BeastList().Count(), 1);
    EXPECT_FALSE(energy->BeastList().Modified());
    // Another connection changes the bindings; an edit that leaves the list alone keeps them.
    Exec(QStringLiteral("insert into QLT_BEAST (QLT_ID, BST_ID) values (123, 3)"), {}, Other.get());
    // The list in memory still holds one kind while the table now has two. If this save rewrote
    // the bindings, the other connection's row would be lost and the count below would be 1.
    energy->SetExternalID(QStringLiteral("AMEN"));
    Nutrients().Save(nullptr);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from QLT_BEAST where QLT_ID = 123")).toInt(), 2);
    energy = Nutrients().GetByID(123);
    EXPECT_EQ(energy->BeastList().Count(), 2);
    energy->BeastList().Clear();
    // Clear acts on the list; the nutrient itself is marked as modified as well before the save.
    energy->SetModified(true);
    Nutrients().Save(nullptr);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from QLT_BEAST where QLT_ID = 123")).toInt(), 0);
    // The second save was about the bindings and must leave the code stored by the first one in
    // place.
    EXPECT_EQ(Scalar(QStringLiteral("select EXTERNAL_ID from QLT_DICT where QLT_ID = 123")).toString(), QStringLiteral("AMEN"));
}

TEST_F(ReferenceDct, AlternativeGroupsSaveTheirMembersAndFolders)
{
    TAltQltGroupDct& sets = *AltQltGroupDct();
    TAltQltGroupItem* basic = sets.GetByID(1);
    // The refused call must leave the set unchanged, which the row count after the save confirms.
    EXPECT_THROW(basic->AddQlt(18), Exception);
    basic->RemoveQlt(15);
    basic->RemoveQlt(999); // not a member: nothing
    basic->AddQlt(123);
    auto* folder = sets.DctTree()->Root()->Add(QStringLiteral("Птица"));
    const int folderID = folder->Item()->ID();
    // Folders of this dictionary get positive keys, unlike its sets and unlike the nutrient
    // groups, whose new keys are negative.
    EXPECT_GT(folderID, 0);
    auto created = TAltQltGroupItem(AltQltGroupDct()).CreateNew(nullptr, folderID);
    const int setID = created->ID();
    EXPECT_LT(setID, 0);
    created->SetName(QStringLiteral("Бройлеры"));
    static_cast<TAltQltGroupItem*>(created.get())->AddQlt(20);
    sets.Attach(std::move(created));
    sets.Save(nullptr);
    // One member removed, one unknown id ignored and one added leave the number of rows as it was,
    // 12; had the refused nutrient slipped in, there would be 13.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from ALT_QLT_GROUPS_DCT_ITEMS where AQG_ID = 1")).toInt(), 12);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from ALT_QLT_GROUPS_DCT_ITEMS where AQG_ID = 1 and QLT_ID = 15")).toInt(), 0);
    ASSERT_TRUE(sets.GetByID(setID));
    EXPECT_EQ(sets.GetByID(setID)->GroupID(), folderID);
    EXPECT_EQ(sets.GetByID(setID)->Count(), 1);
    // A set without members keeps no rows.
    while (sets.GetByID(setID)->Count() > 0)
        sets.GetByID(setID)->GetQltGroupAssociation(0)->Delete();
    sets.Save(nullptr);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from ALT_QLT_GROUPS_DCT_ITEMS where AQG_ID = ?"), {setID}).toInt(), 0);
}

TEST_F(ReferenceDct, AlternativeFoldersAreOrderedByName)
{
    // Both folders hang under the root, folder 1, and their rows carry no sequence number. The
    // keys run against the alphabet, so ordering by key would put 'bird' first and fail the test.
    Exec(QStringLiteral("insert into ALT_QLT_GROUPS_TREE values (2, 1, 'bird')"));
    Exec(QStringLiteral("insert into ALT_QLT_GROUPS_TREE values (3, 1, 'Alpha')"));
    AltQltGroupDct()->Reload(nullptr);
    auto* tree = AltQltGroupDct()->DctTree();
    // The sequence number is worked out during the load from the position by name: 'Alpha' gets 0
    // and 'bird' gets 1.
    EXPECT_EQ(tree->GetNodeByID(2)->Item()->SequenceID(), 1);
    EXPECT_EQ(tree->GetNodeByID(3)->Item()->SequenceID(), 0);
    EXPECT_EQ(tree->Root()->Child(0)->Item()->ID(), 3);
}

TEST_F(ReferenceDct, KindsOfEachUserAreSavedAndRead)
{
    TUserBeastDct& users = *UserBeastDct();
    EXPECT_TRUE(users.Loaded());
    EXPECT_FALSE(users.Modified());
    // A new database: the administrator has every kind, nobody else any.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USER_BEASTS where USER_ID = 1")).toInt(),
              Scalar(QStringLiteral("select count(*) from BEAST")).toInt());
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USER_BEASTS where USER_ID <> 1")).toInt(), 0);
    ASSERT_NE(users.TryGetValue(1), nullptr);
    EXPECT_EQ(users.TryGetValue(1)->Count(), Scalar(QStringLiteral("select count(*) from BEAST")).toInt());
    Exec(QStringLiteral("delete from USER_BEASTS"));
    // The rows were deleted behind the dictionary's back, and passing true makes it read again
    // although it is already loaded.
    users.Load(true);
    // A user without rows has no list at all, not an empty one, so callers have to expect null;
    // HasBeastFromList below accepts it and answers false.
    EXPECT_EQ(users.CurrUserBeastList(), nullptr);
    // An object bound to poultry.
    const TBeastList poultry = [&] {
        TBeastList l;
        l.Add(&BeastDct()->Get(2));
        return l;
    }();
    EXPECT_FALSE(poultry.HasBeastFromList(users.CurrUserBeastList(), BeastDct())) << "a user without an entry sees nothing bound to kinds";
    users.Save();
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USER_BEASTS")).toInt(), 0) << "nothing changed, nothing written";

    // AddNewUser returns the new entry's list for filling. A user can be added once; a second call
    // for the same id throws and does not return the existing list.
    TBeastList* admin = users.AddNewUser(1);
    EXPECT_THROW(users.AddNewUser(1), EListError);
    admin->Add(&BeastDct()->Get(24));
    admin->Add(&BeastDct()->Get(4));
    users.AddNewUser(2)->Add(&BeastDct()->Get(3));
    users.Save();
    EXPECT_FALSE(users.Modified());
    users.Load(true);
    ASSERT_TRUE(users.CurrUserBeastList());
    // A count of 2 shows that the current user is user 1, with kinds 24 and 4; user 2 has a single
    // kind.
    EXPECT_EQ(users.CurrUserBeastList()->Count(), 2);
    // The object is bound to kind 2, which is not in the user's list of 24 and 4. The match has to
    // come through the hierarchy of kinds, which is why the kind dictionary is passed in.
    EXPECT_TRUE(poultry.HasBeastFromList(users.CurrUserBeastList(), BeastDct())) << "bound above the user's layers";
    EXPECT_EQ(users.TryGetValue(2)->GetByID(3)->Name(), QStringLiteral("Свиньи"));

    // Removing a kind changes the list in memory, and RollbackChanges brings the saved two back.
    users.CurrUserBeastList()->Remove(4);
    users.RollbackChanges();
    EXPECT_EQ(users.CurrUserBeastList()->Count(), 2) << "unsaved changes are discarded";

    users.RemoveUser(1);
    users.RemoveUser(2);
    users.Save();
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USER_BEASTS")).toInt(), 0);
}

TEST_F(ReferenceDct, ProductKindsWrittenThroughTheViewAreNamedInTheDataLanguage)
{
    // The language is set on the second connection alone, so the row written through it gets
    // language 2 while the main connection keeps its own.
    SetSessionContext(Other.get(), QStringLiteral("DATA_LANG_ID"), 2);
    Exec(QStringLiteral("insert into V_PROD_KINDS (PROD_KIND_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) "
                        "values (-1, 'Starter', 'Start')"),
         {}, Other.get());
    // Joining the columns checks all three in one comparison, and a null in one of them would make
    // the whole result null.
    EXPECT_EQ(Scalar(QStringLiteral("select LANG_ID || ':' || PROD_KIND_NAME || ':' || ALT_PROD_KIND_NAME from PROD_KINDS_LNG "
                                    "where PROD_KIND_ID = -1")).toString(),
              QStringLiteral("2:Starter:Start"));
    // The insert gave no GUID, so the database fills it in: 32 hexadecimal digits and 4 hyphens
    // make 36 characters.
    EXPECT_EQ(Scalar(QStringLiteral("select char_length(GUID) from PROD_KINDS where PROD_KIND_ID = -1")).toInt(), 36);
    // Read through the main connection, whose language was not changed, so the name comes out in
    // Russian.
    EXPECT_EQ(Scalar(QStringLiteral("select PROD_KIND_NAME from V_PROD_KINDS where PROD_KIND_ID = 5"), {}, MainDb()).toString(),
              QStringLiteral("Премикс"));
    // Deleting through the view has to remove the texts in the language table along with the kind.
    Exec(QStringLiteral("delete from V_PROD_KINDS where PROD_KIND_ID = -1"), {}, Other.get());
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PROD_KINDS_LNG where PROD_KIND_ID = -1")).toInt(), 0);
}

} // namespace
