// The document lists as their subsystems register them, and their versions
// in a real database: a writer moves the generator, a reader notices the
// move once.

#include "core/DocListVersions.h"

#include "core/database/QueryHelpers.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// Kinds of this test only (far from the program's numbers).
constexpr TDocumentListType kOrders = DocumentListKind(901);
constexpr TDocumentListType kInvoices = DocumentListKind(902);
constexpr TDocumentListType kCatalogue = DocumentListKind(903);

void RegisterTestLists(TDocumentListRegistry& lists)
{
    lists.Register({kInvoices, QStringLiteral("VER_INVOICES_GEN"), 1101, 20});
    lists.Register({kOrders, QStringLiteral("VER_ORDERS_GEN"), 1100, 10});
    lists.Register({kCatalogue, QStringLiteral("VER_CATALOGUE_GEN")});
}

class DocListVersions : public testing_support::TFreshDbTest {
protected:
    void SetUp() override
    {
        TFreshDbTest::SetUp();
        if (HasFatalFailure())
            return;
        RegisterTestLists(Lists);
        for (const char* generator : {"VER_ORDERS_GEN", "VER_INVOICES_GEN", "VER_CATALOGUE_GEN"})
            Exec(QStringLiteral("create generator %1").arg(QString::fromLatin1(generator)));
    }
    TDocumentListRegistry Lists;
    TDocListVersions Versions{Lists, [this] { return Db.get(); }};
};

} // namespace

TEST(DocListRegistry, AKindIsKnownByWhatItsSubsystemRegistered)
{
    TDocumentListRegistry lists;
    RegisterTestLists(lists);
    EXPECT_EQ(lists.GeneratorName(kOrders), QStringLiteral("VER_ORDERS_GEN"));
    EXPECT_EQ(lists.ChangedMessage(kInvoices), 1101);
    EXPECT_EQ(lists.ChangedMessage(kCatalogue), 0);
    // Nobody's kind and the unknown one have no generator and no message.
    EXPECT_EQ(lists.Find(DocumentListKind(999)), nullptr);
    EXPECT_EQ(lists.GeneratorName(DocumentListKind(999)), QStringLiteral("???"));
    EXPECT_EQ(lists.GeneratorName(dltUnknown), QStringLiteral("???"));
    lists.Register({dltUnknown, QStringLiteral("VER_NOTHING_GEN")});
    EXPECT_EQ(lists.Find(dltUnknown), nullptr);
    // Another registry knows nothing of these.
    EXPECT_EQ(TDocumentListRegistry().Find(kOrders), nullptr);
}

TEST(DocListRegistry, PollingFollowsTheRegisteredOrderNotTheNumbers)
{
    TDocumentListRegistry lists;
    RegisterTestLists(lists);
    EXPECT_EQ(lists.Polled(), (std::vector<TDocumentListType>{kOrders, kInvoices})); // the catalogue is not polled
    EXPECT_EQ(lists.Registered(), (std::vector<TDocumentListType>{kOrders, kInvoices, kCatalogue}));
    // A subsystem that takes a kind over registers it anew.
    lists.Register({kOrders, QStringLiteral("VER_ORDERS_GEN"), 1100, 30});
    EXPECT_EQ(lists.Polled(), (std::vector<TDocumentListType>{kInvoices, kOrders}));
}

TEST_F(DocListVersions, AWriterMovesTheVersionAndAReaderNoticesItOnce)
{
    EXPECT_FALSE(Versions.CheckDocumentListIsInvalid(kOrders)); // 0, as kept
    Versions.InvalidateDocumentList(kOrders);
    EXPECT_EQ(Versions.GetDocumentListVersion(kOrders), 1);
    EXPECT_EQ(Versions.LocalVersion(kOrders), 0);
    EXPECT_TRUE(Versions.CheckDocumentListIsInvalid(kOrders));
    EXPECT_EQ(Versions.LocalVersion(kOrders), 1);
    EXPECT_FALSE(Versions.CheckDocumentListIsInvalid(kOrders));
    // The other lists keep their own versions.
    EXPECT_FALSE(Versions.CheckDocumentListIsInvalid(kInvoices));
    EXPECT_EQ(Scalar(QStringLiteral("select gen_id(VER_INVOICES_GEN, 0) from rdb$database")).toLongLong(), 0);
    Versions.Reset();
    EXPECT_TRUE(Versions.CheckDocumentListIsInvalid(kOrders));
}

TEST_F(DocListVersions, AKindNobodyRegisteredIsNeitherReadNorWritten)
{
    const TDocumentListType nobodys = DocumentListKind(998);
    Versions.InvalidateDocumentList(nobodys);
    EXPECT_EQ(Versions.GetDocumentListVersion(nobodys), 0);
    EXPECT_FALSE(Versions.CheckDocumentListIsInvalid(nobodys));
    Versions.InvalidateDocumentList(dltUnknown);
    EXPECT_FALSE(Versions.CheckDocumentListIsInvalid(dltUnknown));
}
