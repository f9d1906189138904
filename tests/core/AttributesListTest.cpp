/*
 * These tests bind named settings in a TDBAttributesList, change them, save them to the cfg table
 * of a scratch database and read them back. Two paths are checked against each other: the list,
 * with its types, defaults and change marks, and plain SQL on the stored rows, which shows exactly
 * what was written. Global settings live in the row of user -1 and per-user ones in the row of the
 * current user. A name must be bound before it can hold a value, and a change reaches the table
 * only when it is saved or flushed.
 */
#include "DbTestSupport.h"

#include "core/AttributesList.h"
#include "platform/base/Format.h"

namespace {

class CfgVars : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Db = OpenDb(DbFile);
        List = MakeList();
    }
    // Each list has its own user number, copied into the lambda, but all lists share the fixture's
    // MayChange, which is read at each check. A test can therefore withdraw the right from a list
    // that is already in use.
    std::unique_ptr<TDBAttributesList> MakeList(int user = 1)
    {
        auto l = std::make_unique<TDBAttributesList>();
        l->AssignDatabase(Db.get(), nullptr);
        l->CurrentUserID = [user] { return user; };
        l->MayChangeGlobals = [this] { return MayChange; };
        return l;
    }
    // Reads the row past the list. An invalid result means that the row is absent or its text is
    // NULL.
    QVariant Stored(const QString& name, int user)
    {
        return testing_support::ScalarSql(Db.get(), QStringLiteral("select v_val from cfg where attrib_name = ? and user_id = ?"),
                                          {name, user});
    }
    void Store(const QString& name, int user, const QVariant& text)
    {
        // Without a MATCHING clause Firebird finds the row to update by the primary key, so
        // storing a name again for the same user replaces its text.
        testing_support::ExecSql(Db.get(), QStringLiteral("update or insert into cfg (attrib_name, v_val, user_id) values (?, ?, ?)"),
                                 {name, text, user});
    }
    // Declared before List so that it is destroyed after it; the list holds a plain pointer to
    // this database.
    std::unique_ptr<TFbDatabase> Db;
    std::unique_ptr<TDBAttributesList> List;
    bool MayChange = true;
};

TEST_F(CfgVars, ValuesRoundTripWithTheirExactStoredTexts)
{
    struct C {
        const char* Name;
        TCFGVarType Type;
        QVariant Value;
        QVariant Text; // invalid: NULL
        QVariant ReadBack;
    };
    // The rows to watch: true is stored as -1; an empty string is stored as NULL and so reads back
    // as the default; 5000000000 is written in full but does not fit a 32-bit int, so reading it
    // gives the default as well.
    const std::vector<C> cases = {
        {"i", CFGVT_INT, 42, QStringLiteral("42"), 42},
        {"neg", CFGVT_INT, -7, QStringLiteral("-7"), -7},
        {"d", CFGVT_DOUBLE, 1.5, QStringLiteral("1.5"), 1.5},
        {"dsmall", CFGVT_DOUBLE, 0.1, QStringLiteral("0.1"), 0.1},
        {"t", CFGVT_BOOL, true, QStringLiteral("-1"), true},
        {"f", CFGVT_BOOL, false, QStringLiteral("0"), false},
        {"s", CFGVT_STRING, QStringLiteral("Комбикорм"), QStringLiteral("Комбикорм"), QStringLiteral("Комбикорм")},
        {"empty", CFGVT_STRING, QStringLiteral(""), QVariant(), QStringLiteral("def")},
        {"big", CFGVT_INT, Q_INT64_C(5000000000), QStringLiteral("5000000000"), QStringLiteral("def")},
    };
    const QChar savedSep = FormatSettings().DecimalSeparator;
    EditFormatSettings().DecimalSeparator = QLatin1Char(','); // any locale writes "."
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.Name);
        // The default is a string even for numbers and flags, so a fallback cannot be mistaken for
        // a stored value.
        List->Bind(name, c.Type, QStringLiteral("def"));
        List->SetVarValues(name, c.Value);
    }
    // Saved while the comma is in force: 1.5 must still be stored as "1.5".
    List->Save();
    EditFormatSettings().DecimalSeparator = savedSep;
    // A new list has no values in memory, so what it returns has to come from the table.
    auto fresh = MakeList();
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.Name);
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Stored(name, -1), c.Text);
        fresh->Bind(name, c.Type, QStringLiteral("def"));
    }
    fresh->Load();
    for (const auto& c : cases)
        EXPECT_EQ(fresh->GetVarValues(QString::fromLatin1(c.Name)), c.ReadBack) << c.Name;
}

TEST_F(CfgVars, StoredTextsDecodeByType)
{
    struct C {
        TCFGVarType Type;
        const char* Text;
        QVariant Value;
    };
    // Doubles take either separator. Text that does not parse whole, such as "12x", gives the
    // default 9, and so does 2147483648, one above the largest int. The lowest int still fits; it
    // is spelled as a subtraction because 2147483648 is not an int literal.
    const std::vector<C> cases = {
        {CFGVT_BOOL, "1", true}, {CFGVT_BOOL, "-1", true}, {CFGVT_BOOL, "0", false}, {CFGVT_BOOL, "256", false},
        {CFGVT_DOUBLE, "1,5", 1.5}, {CFGVT_DOUBLE, "1.5", 1.5}, {CFGVT_DOUBLE, "abc", 9.0},
        {CFGVT_INT, "12x", 9}, {CFGVT_INT, "2147483648", 9}, {CFGVT_INT, "-2147483648", -2147483647 - 1},
    };
    int k = 0;
    for (const auto& c : cases) {
        // The names follow the table's order: v0 is the flag "1" and v6 is the double "abc". The
        // checks after the loop rely on that, so a new row belongs at the end.
        const QString name = QStringLiteral("v%1").arg(k++);
        Store(name, -1, QString::fromLatin1(c.Text));
        List->Bind(name, c.Type, c.Type == CFGVT_DOUBLE ? QVariant(9.0) : c.Type == CFGVT_INT ? QVariant(9) : QVariant(false));
        // Load is not called here; asking for the value is what reads it.
        EXPECT_EQ(List->GetVarValues(name), c.Value) << c.Text;
    }
    // A malformed value is read again next time.
    EXPECT_FALSE(List->VarByName(QStringLiteral("v6"))->Loaded());
    EXPECT_TRUE(List->VarByName(QStringLiteral("v0"))->Loaded());
}

TEST_F(CfgVars, PerUserVariablesIgnoreTheGlobalRow)
{
    Store(QStringLiteral("Layout"), -1, QStringLiteral("global"));
    List->BindUserVar(QStringLiteral("Layout"), CFGVT_STRING, QStringLiteral("default"));
    // The global row exists, yet a per-user variable falls back to its default and not to that
    // row.
    EXPECT_EQ(List->GetVarValues(QStringLiteral("Layout")), QStringLiteral("default"));
    List->SetVarValues(QStringLiteral("Layout"), QStringLiteral("mine"));
    List->SaveUserVars();
    EXPECT_EQ(Stored(QStringLiteral("Layout"), 1), QStringLiteral("mine"));
    EXPECT_EQ(Stored(QStringLiteral("Layout"), -1), QStringLiteral("global"));
    // User 5 has no row of its own and must see neither the global text nor the one user 1 has
    // just saved.
    auto other = MakeList(5);
    other->BindUserVar(QStringLiteral("Layout"), CFGVT_STRING, QStringLiteral("default"));
    other->Load();
    EXPECT_EQ(other->GetVarValues(QStringLiteral("Layout")), QStringLiteral("default"));
}

TEST_F(CfgVars, BindingKeepsTheFirstAndUnboundNamesAreNull)
{
    List->Bind(QStringLiteral("x"), CFGVT_INT, 1);
    // The second binding differs in type, default and user flag, and all three must be ignored.
    List->Bind(QStringLiteral("x"), CFGVT_STRING, QStringLiteral("z"), true);
    const TVariableEntry* e = List->VarByName(QStringLiteral("x"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->VType(), CFGVT_INT);
    EXPECT_EQ(e->DefaultValue(), 1);
    EXPECT_FALSE(e->IsUser());
    // Names respect case: "X" is not the bound "x" and gives null, not the default 1.
    EXPECT_TRUE(List->GetVarValues(QStringLiteral("X")).isNull());
    List->SetVarValues(QStringLiteral("nope"), 5);
    // Setting an unbound name is silently ignored and creates no entry.
    EXPECT_EQ(List->VarByName(QStringLiteral("nope")), nullptr);
}

TEST_F(CfgVars, GlobalsNeedTheProgramSettingsRight)
{
    List->Bind(QStringLiteral("g"), CFGVT_INT, 0);
    List->BindUserVar(QStringLiteral("u"), CFGVT_INT, 0);
    // The change is made while the right is still held, so an unsaved global value exists when the
    // right is withdrawn.
    List->SetVarValues(QStringLiteral("g"), 3);
    MayChange = false;
    try {
        List->SetVarValues(QStringLiteral("g"), 4);
        ADD_FAILURE() << "no error";
    } catch (const ECFGAccessDenied& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Changing CFG variable \"g\" denied"));
    }
    List->SetVarValues(QStringLiteral("u"), 8);
    // Save does not throw over the global it may not write; it passes over g and still stores the
    // user's u.
    List->Save();
    EXPECT_FALSE(Stored(QStringLiteral("g"), -1).isValid()); // skipped, still changed
    EXPECT_TRUE(List->VarByName(QStringLiteral("g"))->Changed());
    EXPECT_EQ(Stored(QStringLiteral("u"), 1), QStringLiteral("8"));
    MayChange = true;
    List->Save();
    // The stored value is 3, not 4: the refused assignment left the earlier value alone, and its
    // change mark let this later Save write it.
    EXPECT_EQ(Stored(QStringLiteral("g"), -1), QStringLiteral("3"));
}

TEST_F(CfgVars, SaveUserVarsWritesOnlyChangedUserVariablesAndFlushWritesAtOnce)
{
    List->Bind(QStringLiteral("g"), CFGVT_INT, 0);
    List->BindUserVar(QStringLiteral("u"), CFGVT_INT, 0);
    List->BindUserVar(QStringLiteral("same"), CFGVT_INT, 0);
    List->Load();
    List->SetVarValues(QStringLiteral("g"), 1);
    List->SetVarValues(QStringLiteral("u"), 2);
    List->SaveUserVars();
    EXPECT_FALSE(Stored(QStringLiteral("g"), -1).isValid());
    // A per-user variable that was never set gets no row, even though it is bound and loaded.
    EXPECT_FALSE(Stored(QStringLiteral("same"), 1).isValid());
    EXPECT_EQ(Stored(QStringLiteral("u"), 1), QStringLiteral("2"));
    // Unlike a save, the flush writes the unchanged value too, so the default 0 now appears in the
    // table before the name is dropped.
    List->UnBindAndFlush(QStringLiteral("same"));
    EXPECT_EQ(Stored(QStringLiteral("same"), 1), QStringLiteral("0"));
    EXPECT_EQ(List->VarByName(QStringLiteral("same")), nullptr);
    // The value 1 set above is still unsaved, since SaveUserVars passed over globals. Discarding
    // removes it with the binding, so the Save that follows has nothing to write for g.
    List->UnBindAndDiscard(QStringLiteral("g"));
    List->Save();
    EXPECT_FALSE(Stored(QStringLiteral("g"), -1).isValid());
}

} // namespace
