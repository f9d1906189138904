// The zip container: written whole or not at all, read only when sound.
#include "exchange/export/PbqContainer.h"
#include "tests/exchange/export/ExchangeTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace exchange_test;

namespace {

TEST(PbqContainer, EntriesLieDeflatedAtTheRootInTheOrderAdded)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.pbq"));
    TPbqWriter w(file);
    // The two kinds of name, with and without an extension, are added out of alphabetical order,
    // so a container that sorted its entries would fail the index checks below.
    w.AddEntry(QStringLiteral("rcp_economic_id_5"), QByteArray(1000, 'e'));
    w.AddEntry(QStringLiteral("RcpList.xml"), QByteArray("<RcpList/>"));
    w.AddEntry(QStringLiteral("Packet.xml"), QByteArray("<PacketHeader/>"));
    EXPECT_FALSE(QFile::exists(file)) << "nothing in place before the commit";
    w.Commit();
    const auto entries = ReadZip(file);
    // An ASSERT rather than an EXPECT, because the lines below index the list and must not run
    // with fewer than three entries.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Name, QStringLiteral("rcp_economic_id_5"));
    EXPECT_EQ(entries[2].Name, QStringLiteral("Packet.xml"));
    for (const auto& e : entries)
        EXPECT_EQ(e.Method, ZIP_CM_DEFLATE) << e.Name.toStdString();
    TPbqReader r(file);
    EXPECT_EQ(r.Read(QStringLiteral("RcpList.xml")), QByteArray("<RcpList/>"));
    // Hidden files are counted too, so a temporary file whose name starts with a dot would raise
    // the count to 2.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
}

TEST(PbqContainer, AFolderThatCannotBeWrittenIsToldAndTheOldFileStays)
{
    QTemporaryDir dir;
    // One target has no parent folder, the other has a folder that exists but takes no new files.
    // Both must be refused by the constructor, since nothing else is called in the try block.
    for (const QString& target : {dir.filePath(QStringLiteral("missing/a.pbq")), QStringLiteral("/proc/a.pbq")}) {
        try {
            TPbqWriter w(target);
            ADD_FAILURE() << target.toStdString();
        } catch (const EExchangeError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("не удаётся записать в папку"))) << e.Message().toStdString();
        }
    }
    const QString file = dir.filePath(QStringLiteral("a.pbq"));
    WriteZip(file, {{QStringLiteral("Packet.xml"), QByteArray("old")}});
    const QByteArray old = FileBytes(file);
    {
        // The inner scope destroys the writer without a Commit, and the destructor must then leave
        // the file at the target as it was.
        TPbqWriter w(file);
        w.AddEntry(QStringLiteral("Packet.xml"), QByteArray("new"));
    } // given up
    EXPECT_EQ(FileBytes(file), old);
    EXPECT_THROW(TPbqWriter(file).AddEntry(QStringLiteral("../x.xml"), QByteArray("x")), EExchangeError);
}

TEST(PbqContainer, AReaderRefusesWhatIsNoSoundPackage)
{
    QTemporaryDir dir;
    auto path = [&](const char* n) { return dir.filePath(QLatin1String(n)); };
    {
        QFile text(path("text.pbq"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("this is no zip");
    }
    WriteZip(path("good.pbq"), {{QStringLiteral("Packet.xml"), QByteArray(5000, 'x')}});
    {
        // A zip ends with a record of at least 22 bytes that locates the directory of entries.
        // Cutting 30 bytes removes that record and part of the directory, while the data at the
        // front stays whole.
        QByteArray cut = FileBytes(path("good.pbq"));
        cut.chop(30);
        QFile f(path("cut.pbq"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cut);
    }
    // The acceptable entry comes first, so a reader that judged the first name alone would let
    // this package through.
    WriteZip(path("climb.pbq"), {{QStringLiteral("Packet.xml"), QByteArray("x")}, {QStringLiteral("../../etc/evil.xml"), QByteArray("x")}});
    WriteZip(path("folder.pbq"), {{QStringLiteral("docs/Packet.xml"), QByteArray("x")}});
    WriteZip(path("absolute.pbq"), {{QStringLiteral("/tmp/Packet.xml"), QByteArray("x")}});
    // Zeros deflate a thousandfold: a small file that would fill the memory.
    WriteZip(path("bomb.pbq"), {{QStringLiteral("Packet.xml"), QByteArray(int(TPbqReader::RatioFloor) + 1, '\0')}});
    // Shows that the file is under 1 MiB on disk, so the refusal below must come from what it
    // unpacks to and not from its own size.
    ASSERT_LT(QFileInfo(path("bomb.pbq")).size(), 1024 * 1024);

    const struct {
        const char* File;
        const char* Says;
    } cases[] = {
        {"absent.pbq", "не существует"},
        {"text.pbq", "не является исправным пакетом обмена"},
        {"cut.pbq", "не является исправным пакетом обмена"},
        {"climb.pbq", "вне корня пакета"},
        {"folder.pbq", "вне корня пакета"},
        {"absolute.pbq", "вне корня пакета"},
        {"bomb.pbq", "распаковывается более чем в 100 раз"},
    };
    for (const auto& c : cases) {
        try {
            // Opening alone must refuse; no entry is read. An exception of another type is not
            // caught here and fails the test.
            TPbqReader r(path(c.File));
            ADD_FAILURE() << c.File << " was opened";
        } catch (const EPackageRefused& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Says))) << c.File << ": " << e.Message().toStdString();
        }
    }
    // The same package that was cut above opens whole. Asking for an entry it lacks is refused by
    // Read, not by the constructor.
    TPbqReader good(path("good.pbq"));
    try {
        good.Read(QStringLiteral("RcpList.xml"));
        ADD_FAILURE() << "a missing entry was read";
    } catch (const EPackageRefused& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("нет записи \"RcpList.xml\""))) << e.Message().toStdString();
    }
}

} // namespace
