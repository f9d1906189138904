// What core's own classes read of the working database, on a real file: the
// client signature, a price list's presence, the document lists'
// generators; and a rule of the database a row broke, told in the
// program's words.

#include "core/CustomerSwitches.h"
#include "core/database/RuleTexts.h"
#include "core/storage/CoreReads.h"
#include "platform/firebird/FbError.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Gives every test a fresh database holding just the tables and the generator that these reads
// touch.
class CoreReadsDb : public testing_support::TFreshDbTest {
protected:
    void SetUp() override
    {
        TFreshDbTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so the failure has to
        // be looked for here before statements are run on a database that may not be open.
        if (HasFatalFailure())
            return;
        Exec(QStringLiteral("create table APP$VERSION (VERSION varchar(20), CLIENT varchar(30))"));
        // A check lets null pass, so a row with the key alone can be inserted; only a price that
        // is given must be above 0.
        Exec(QStringLiteral("create table HOT_RAW_LISTS (HOT_RAW_LIST_ID integer not null primary key, "
                            "PRICE numeric(15, 2) check (PRICE > 0))"));
        Exec(QStringLiteral("create generator VER_TEST_GEN"));
    }
};

} // namespace

// No row and a null column both read as empty, and '  vardex ' loses its outer blanks. Each round
// clears the table first, so its own row is the only one.
TEST_F(CoreReadsDb, ClientSignatureIsTheTrimmedColumnOrEmpty)
{
    struct TCase {
        const char* Rows; // the statement that fills APP$VERSION, or none
        QString Signature;
    };
    const TCase cases[] = {
        {nullptr, QString()},
        {"insert into APP$VERSION (VERSION, CLIENT) values ('1.0.8', null)", QString()},
        {"insert into APP$VERSION (VERSION, CLIENT) values ('1.0.8', '  vardex ')", QStringLiteral("vardex")},
    };
    for (const TCase& c : cases) {
        Exec(QStringLiteral("delete from APP$VERSION"));
        if (c.Rows)
            Exec(QString::fromLatin1(c.Rows));
        EXPECT_EQ(CoreReads::ClientSignature(Db.get()), c.Signature) << (c.Rows ? c.Rows : "no row");
    }
    // The switches take it upper-cased.
    TCustomerSwitches switches;
    // Reads the row left by the last case, so that case has to stay last.
    switches.Read(Db.get());
    EXPECT_EQ(switches.Signature(), QStringLiteral("VARDEX"));
    EXPECT_TRUE(switches.TakeNestedRcpExternalIDFromProd());
}

// The row has a key but no price, which is enough to exist.
TEST_F(CoreReadsDb, PriceListExistsByItsKey)
{
    Exec(QStringLiteral("insert into HOT_RAW_LISTS (HOT_RAW_LIST_ID) values (7)"));
    EXPECT_TRUE(CoreReads::PriceListExists(Db.get(), 7));
    EXPECT_FALSE(CoreReads::PriceListExists(Db.get(), 8));
}

// The value returned is the one after the step: a new generator gives 0, then 1 and 2, and a step
// of 0 gives 2 again without moving it. The calls build on each other, so their order matters.
TEST_F(CoreReadsDb, StepGeneratorMovesByTheStepAndReadsWithNone)
{
    EXPECT_EQ(CoreReads::StepGenerator(Db.get(), QStringLiteral("VER_TEST_GEN"), 0), 0);
    EXPECT_EQ(CoreReads::StepGenerator(Db.get(), QStringLiteral("VER_TEST_GEN"), 1), 1);
    EXPECT_EQ(CoreReads::StepGenerator(Db.get(), QStringLiteral("VER_TEST_GEN"), 1), 2);
    EXPECT_EQ(CoreReads::StepGenerator(Db.get(), QStringLiteral("VER_TEST_GEN"), 0), 2);
}

// The negative price breaks the check and yields a text; an exception of another type yields no
// value at all, which differs from an empty text.
TEST_F(CoreReadsDb, ARuleTheRowBrokeIsTheDatabasesRefusalAnyOtherErrorIsNone)
{
    std::optional<QString> refusal;
    try {
        Exec(QStringLiteral("insert into HOT_RAW_LISTS (HOT_RAW_LIST_ID, PRICE) values (1, -5)"));
        ADD_FAILURE() << "the check let the row in";
    } catch (const EFIBInterBaseError& e) {
        refusal = DatabaseRuleRefusal(e);
    }
    ASSERT_TRUE(refusal.has_value());
    EXPECT_FALSE(refusal->isEmpty());
    EXPECT_FALSE(DatabaseRuleRefusal(std::runtime_error("not the database's")).has_value());
}
