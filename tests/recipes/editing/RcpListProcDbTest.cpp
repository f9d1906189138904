// The archived recipes of a type and period as the archives and the
// editors' recipe pickers read them (SP_SEL_RCP_LIST): in the order of
// their numbers, cut at the settings' fetching limit with the last row
// marked, every folder or one folder's tree.
#include "tests/recipes/editing/MultiBlendDbFixture.h"

#include "recipes/data/RcpStorage.h"

namespace {

// Fixture over a test database that holds three stored recipes of type 21. Rows turns a call of
// the procedure into id and mark pairs, which the tests compare with IDs in the order the recipes
// were saved.
class RcpListProcDbTest : public TMultiBlendDbFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first, because the lines after it already work with Db and Ctx.
        TMultiBlendDbFixture::SetUp();
        // The archive holds the test's recipes only (not the demo recipes).
        testing_support::ExecSql(Db.get(), QStringLiteral("delete from DOC_DCT"));
        // Raw -1 has to exist before the loop, since each recipe takes it as its one ingredient at
        // 100 percent.
        Ctx.AddRaw(-1, {{18, 88}});
        Ctx.Tran.StartTransaction();
        for (int i = 0; i < 3; ++i) {
            auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
            rcp->AddIngredient(-1, 0, 0)->SetRawPct(100);
            TRcpStorage::Save(*rcp);
            IDs.push_back(rcp->RcpID());
        }
        // Rows reads in a transaction of its own, and Firebird shows that one only committed rows.
        // Without this commit it would find no recipes.
        Ctx.Tran.Commit();
    }
    // The recipe ids the procedure gives, and the LIMIT_EXCEEDED of each row.
    std::vector<std::pair<int, int>> Rows(const QString& args)
    {
        // The arguments are pasted into the SQL as text, so a test can pass null or an expression
        // such as current_date + 1. A row whose id is not in IDs is dropped, so the result speaks
        // only of the test's own recipes.
        std::vector<std::pair<int, int>> rows;
        // Each call starts a new transaction and so sees what was committed up to then, such as a
        // limit changed between two calls. It only reads, so it ends with a rollback.
        TFbTransaction tran(Db.get());
        tran.StartTransaction();
        for (IGCFIBQuery q = ExecFIBSQL(Db.get(),
                                        QStringLiteral("select RCP_ID, LIMIT_EXCEEDED from SP_SEL_RCP_LIST(%1)").arg(args),
                                        {}, &tran);
             !q->Eof(); q->Next())
            if (std::find(IDs.begin(), IDs.end(), q->Fields(0).AsInteger()) != IDs.end())
                rows.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).AsInteger());
        tran.Rollback();
        return rows;
    }
    // Filled in saving order, which the expected lists rely on. Rows also uses it as its filter,
    // so a test that saves more recipes must append their ids here or they never show up.
    std::vector<int> IDs;
};

TEST_F(RcpListProcDbTest, TheFetchingLimitCutsTheListAndMarksItsLastRow)
{
    const std::vector<std::pair<int, int>> all{{IDs[0], 0}, {IDs[1], 0}, {IDs[2], 0}};
    // The arguments as the tests use them: the document type, the start of the period, a null that
    // stays null throughout, the folder (1 gives every folder), and 1 or 0 for applying the limit.
    EXPECT_EQ(Rows(QStringLiteral("21, null, null, 1, 0")), all) << "every row without the limit";
    EXPECT_EQ(Rows(QStringLiteral("22, null, null, 1, 0")), (std::vector<std::pair<int, int>>{})) << "another type";
    // Matching on name and user replaces a limit that is already set, so one row for this pair is
    // in force whatever CFG held before.
    testing_support::ExecSql(Db.get(), QStringLiteral("update or insert into CFG (ATTRIB_NAME, USER_ID, V_VAL) "
                                                      "values ('FetchingLimit', -1, '2') matching (ATTRIB_NAME, USER_ID)"));
    // The limit of 2 needs exactly one recipe too many. A stray document of the type could shift
    // the cut, so the test stops here if the count is off.
    ASSERT_EQ(testing_support::ScalarSql(Db.get(), QStringLiteral("select count(*) from DOC_DCT where DOC_TYPE_ID = 21")).toInt(), 3)
        << "the archive holds only the test's recipes";
    // Three recipes against a limit of 2: the first comes with 0, the second with 1 because a
    // third was cut off behind it.
    EXPECT_EQ(Rows(QStringLiteral("21, null, null, 1, 1")), (std::vector<std::pair<int, int>>{{IDs[0], 0}, {IDs[1], 1}}))
            << "two rows, the last marked";
    // The setting of 2 is still stored here; only the last argument differs from the call above.
    EXPECT_EQ(Rows(QStringLiteral("21, null, null, 1, 0")), all) << "the limit applies only when asked for";
    EXPECT_EQ(Rows(QStringLiteral("21, current_date + 1, null, 1, 0")), (std::vector<std::pair<int, int>>{}))
        << "made before the period";
}

TEST_F(RcpListProcDbTest, AFolderListsTheRecipesOfItsWholeTreeAndOnlyThem)
{
    // 2 > 900 > 901 > 902, and 903 beside them under root 3; the fourth
    // recipe has no folder; the fifth lies in 905, whose parent 906 is gone.
    for (const char* sql : {"insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) values (905, 906, 'E', 1)","insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) values (900, 2, 'A', 1)",
                            "insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) values (901, 900, 'B', 1)",
                            "insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) values (902, 901, 'C', 1)",
                            "insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) values (903, 3, 'D', 1)"})
        testing_support::ExecSql(Db.get(), QString::fromLatin1(sql));
    // Two more recipes bring IDs to five. They are committed before the updates below, which
    // address them by id.
    Ctx.Tran.StartTransaction();
    for (int i = 0; i < 2; ++i) {
        auto more = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        more->AddIngredient(-1, 0, 0)->SetRawPct(100);
        TRcpStorage::Save(*more);
        IDs.push_back(more->RcpID());
    }
    Ctx.Tran.Commit();
    // Runs parallel to IDs: recipe 0 goes to folder 902, 1 to 900, 2 to 903 and 4 to 905. The 0 at
    // index 3 only holds the place; the loop skips it and a separate statement writes the null.
    const int folders[] = {902, 900, 903, 0, 905};
    for (int i : {0, 1, 2, 4})
        testing_support::ExecSql(Db.get(), QStringLiteral("update DOC_DCT set DOC_GROUP_ID = %1 where DOC_ID = %2")
                                               .arg(folders[i])
                                               .arg(IDs[i]));
    testing_support::ExecSql(Db.get(), QStringLiteral("update DOC_DCT set DOC_GROUP_ID = null where DOC_ID = %1").arg(IDs[3]));
    using TRows = std::vector<std::pair<int, int>>;
    // Asking for 900 gives recipes 0 and 1, as 902 hangs below it through 901; asking for 901
    // gives only recipe 0, as 900 lies above it. Folder 906 has no row and gives nothing although
    // 905 names it as parent, while 905 itself still gives recipe 4. Both 1 and null lift the
    // folder condition, so the recipe without a folder and the one in 905 appear too. The last
    // case shows that period and folder apply together.
    const struct {
        const char* Args;
        TRows Expected;
    } cases[] = {
        {"21, null, null, 900, 0", {{IDs[0], 0}, {IDs[1], 0}}},
        {"21, null, null, 901, 0", {{IDs[0], 0}}},
        {"21, null, null, 902, 0", {{IDs[0], 0}}},
        {"21, null, null, 2, 0", {{IDs[0], 0}, {IDs[1], 0}}},
        {"21, null, null, 3, 0", {{IDs[2], 0}}},
        {"21, null, null, 904, 0", {}},
        {"21, null, null, 905, 0", {{IDs[4], 0}}},
        {"21, null, null, 906, 0", {}},
        {"21, null, null, 1, 0", {{IDs[0], 0}, {IDs[1], 0}, {IDs[2], 0}, {IDs[3], 0}, {IDs[4], 0}}},
        {"21, null, null, null, 0", {{IDs[0], 0}, {IDs[1], 0}, {IDs[2], 0}, {IDs[3], 0}, {IDs[4], 0}}},
        {"21, current_date + 1, null, 900, 0", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rows(QString::fromLatin1(c.Args)), c.Expected) << c.Args;
    // With the limit the folder's rows are counted, not the others.
    testing_support::ExecSql(Db.get(), QStringLiteral("update or insert into CFG (ATTRIB_NAME, USER_ID, V_VAL) "
                                                      "values ('FetchingLimit', -1, '1') matching (ATTRIB_NAME, USER_ID)"));
    // Folder 900 holds two recipes, so a limit of 1 keeps the first and marks it.
    EXPECT_EQ(Rows(QStringLiteral("21, null, null, 900, 1")), (TRows{{IDs[0], 1}}));
    // Folder 3 holds exactly one recipe. The limit is reached but nothing is cut, so the mark
    // stays 0.
    EXPECT_EQ(Rows(QStringLiteral("21, null, null, 3, 1")), (TRows{{IDs[2], 0}}));
}

// A document of the type without a recipe row is no recipe: not listed, and
// not counted by the limit either.
TEST_F(RcpListProcDbTest, ADocumentWithoutARecipeRowIsNeitherListedNorCounted)
{
    // The copy takes number and dates from the first recipe, so neither the period nor the order
    // sets it apart; it differs in having no RCPLIST row.
    testing_support::ExecSql(Db.get(), QStringLiteral("insert into DOC_DCT (DOC_ID, DOC_TYPE_ID, DOC_NUM, CDATE, MDATE) "
                                                      "select 990001, 21, DOC_NUM, CDATE, MDATE from DOC_DCT where DOC_ID = %1")
                                           .arg(IDs[0]));
    EXPECT_EQ(Rows(QStringLiteral("21, null, null, 1, 0")), (std::vector<std::pair<int, int>>{{IDs[0], 0}, {IDs[1], 0}, {IDs[2], 0}}));
    // Type 21 now has four documents but three recipes, and the limit is set to the number of
    // recipes. Were the bare document counted, the list would overrun and a row would be marked.
    testing_support::ExecSql(Db.get(), QStringLiteral("update or insert into CFG (ATTRIB_NAME, USER_ID, V_VAL) "
                                                      "values ('FetchingLimit', -1, '3') matching (ATTRIB_NAME, USER_ID)"));
    EXPECT_EQ(Rows(QStringLiteral("21, null, null, 1, 1")), (std::vector<std::pair<int, int>>{{IDs[0], 0}, {IDs[1], 0}, {IDs[2], 0}}))
        << "three recipes: none left over";
}

// The product's code and name, the client's name and the recipe's own
// columns as the list gives them; the name in the connection's data
// language, else its default language, else the first, as the raw
// materials' view names it.
TEST_F(RcpListProcDbTest, TheProductIsNamedInTheDataLanguageElseTheDefaultElseTheFirst)
{
    // The product has names in languages 1 and 2 only, so 3 and 4 can serve below as languages
    // without a name.
    for (const char* sql : {"insert into RAW_DICT (RAW_ID) values (990010)",
                            "insert into PROD_DICT (RAW_ID, KPROD) values (990010, 'K-10')",
                            "insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME) values (990010, 1, 'One')",
                            "insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME) values (990010, 2, 'Two')",
                            "insert into CLIENTS_DICT (CLIENT_ID, CLIENT_NAME) values (990020, 'Client')"})
        testing_support::ExecSql(Db.get(), QString::fromLatin1(sql));
    testing_support::ExecSql(Db.get(), QStringLiteral("update RCPLIST set PROD_ID = 990010, EXTERNAL_ID = 'E', "
                                                      "MONTH_NUMBER = 7, SUPP_NUMBER = 'S-7', CALC_STATE = 1 "
                                                      "where RCP_ID = %1").arg(IDs[1]));
    testing_support::ExecSql(Db.get(), QStringLiteral("update DOC_DCT set CLIENT_ID = 990020, COMMENT = 'Note' "
                                                      "where DOC_ID = %1").arg(IDs[1]));
    // In SQL one null operand makes the whole concatenation null. That is why the updates above
    // fill every column joined here; leaving one out would lose the entire row text, not just its
    // part.
    const QString row = QStringLiteral("select KPROD || '|' || PROD_NAME || '|' || CLIENT_NAME || '|' || "
                                       "EXTERNAL_ID || '|' || COMMENT || '|' || MONTH_NUMBER || '|' || SUPP_NUMBER || '|' || "
                                       "CALC_STATE from SP_SEL_RCP_LIST(21, null, null, 1, 0) "
                                       "where RCP_ID = %1").arg(IDs[1]);
    const QString view = QStringLiteral("select RAW_NAME from V_RAW_DICT where RAW_ID = 990010");
    // With 3 and 2 there is no name in language 3, so the default gives Two. With 3 and 4 neither
    // has one and the first name, One, is used. With 1 and 2 the data language wins although the
    // default has a name as well.
    const struct {
        const char* Data;    // the connection's data language, null for none
        const char* Default; // its default language
        const char* Name;
    } cases[] = {
        {nullptr, nullptr, "One"}, {"2", nullptr, "Two"}, {"3", "2", "Two"}, {"3", "4", "One"}, {"1", "2", "One"},
    };
    for (const auto& c : cases) {
        // A null pointer becomes the bare SQL word null, which removes the variable. Put in quotes
        // it would be set to a text instead.
        const auto context = [](const char* name, const char* value) {
            return QStringLiteral("select rdb$set_context('USER_SESSION', '%1', %2) from RDB$DATABASE")
                .arg(QString::fromLatin1(name), value ? QStringLiteral("'%1'").arg(QString::fromLatin1(value))
                                                      : QStringLiteral("null"));
        };
        // USER_SESSION variables last as long as the connection. Both are therefore written in
        // each case, or a value from the case before would still decide the name.
        testing_support::ScalarSql(Db.get(), context("DATA_LANG_ID", c.Data));
        testing_support::ScalarSql(Db.get(), context("DEFAULT_DATA_LANG_ID", c.Default));
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(testing_support::ScalarSql(Db.get(), row).toString(),
                  QStringLiteral("K-10|%1|Client|E|Note|7|S-7|1").arg(QString::fromLatin1(c.Name)));
        EXPECT_EQ(testing_support::ScalarSql(Db.get(), view).toString(), QString::fromLatin1(c.Name));
    }
}

} // namespace
