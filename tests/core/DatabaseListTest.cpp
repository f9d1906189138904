#include "DbTestSupport.h"

#include "core/DatabaseList.h"

#include <QDir>
#include <QRegularExpression>

namespace {

class DbList : public DbTest {
protected:
    void WriteIni(const QString& text)
    {
        QFile f(Dir.filePath(QStringLiteral("db.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    QString ReadIni()
    {
        QFile f(Dir.filePath(QStringLiteral("db.ini")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    std::unique_ptr<TAppDataBasesList> MakeList()
    {
        auto l = std::make_unique<TAppDataBasesList>(nullptr, Dir.path());
        l->SetDistDBName(DistDB);
        return l;
    }
    testing_support::TMessageBoxRecorder Boxes;
};

TEST_F(DbList, DefaultMarksAreNormalised)
{
    WriteIni(QStringLiteral("[Site0]\nDefault=0\nName=A\nDBName=/a.fdb\n[Site1]\nDefault=0\nName=B\nDBName=/b.fdb\n"));
    auto l = MakeList();
    EXPECT_EQ(l->DefIdx(), 0);
    EXPECT_TRUE(l->Items(0).Default);
    WriteIni(QStringLiteral("[Site0]\nDefault=0\nName=A\nDBName=/a.fdb\n[Site1]\nDefault=1\nName=B\nDBName=/b.fdb\n"
                            "[Site2]\nDefault=1\nName=C\nDBName=/c.fdb\n"));
    l->Fetch();
    EXPECT_EQ(l->DefIdx(), 1);
    EXPECT_FALSE(l->Items(2).Default);
    EXPECT_EQ(l->DefaultDB().Name, QStringLiteral("B"));
}

TEST_F(DbList, FlushWritesExactlyTheEntriesAndTitlesSurvive)
{
    WriteIni(QStringLiteral("[Site0]\nDefault=1\nName=Основная\nDBName=/a.fdb\n[Site7]\nName=B\nDBName=srv/3051:/data/b.fdb\n"
                            "[Site9]\nName=NoConnectString\n"));
    auto l = MakeList();
    ASSERT_EQ(l->Count(), 2);
    EXPECT_TRUE(l->Items(1).isRemote());
    EXPECT_EQ(l->Items(1).ServerName, QStringLiteral("srv/3051"));
    EXPECT_EQ(l->Items(1).FileName, QStringLiteral("/data/b.fdb"));
    ASSERT_TRUE(l->Flush());
    const QString text = ReadIni();
    QStringList sections;
    auto it = QRegularExpression(QStringLiteral("^\\[(.*)\\]$"), QRegularExpression::MultilineOption).globalMatch(text);
    while (it.hasNext())
        sections << it.next().captured(1);
    EXPECT_EQ(sections, (QStringList{QStringLiteral("Site0"), QStringLiteral("Site1")}));
    EXPECT_TRUE(text.contains(QStringLiteral("Name=Основная\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("DBName=srv/3051:/data/b.fdb\n")));
    auto again = MakeList();
    EXPECT_EQ(again->Items(0).Name, QStringLiteral("Основная"));
    EXPECT_EQ(again->Items(0).GUID(), l->Items(0).GUID());
}

TEST_F(DbList, ConnectStrings)
{
    struct C {
        const char* Text;
        const char* Server;
        const char* File;
    };
    const C cases[] = {{"srv:C:\\data\\base.fdb", "srv", "C:\\data\\base.fdb"},
                       {"C:\\data\\base.fdb", "", "C:\\data\\base.fdb"},
                       {"\\\\share\\base.fdb", "", "\\\\share\\base.fdb"},
                       {"/home/u/base.fdb", "", "/home/u/base.fdb"},
                       {"localhost/3051:/tmp/x.fdb", "localhost/3051", "/tmp/x.fdb"},
                       {"a.fdb", "", "a.fdb"}};
    for (const auto& c : cases) {
        TAppDatabaseEntry e;
        e.SetConnectString(QString::fromLatin1(c.Text));
        EXPECT_EQ(e.ServerName, QString::fromLatin1(c.Server)) << c.Text;
        EXPECT_EQ(e.FileName, QString::fromLatin1(c.File)) << c.Text;
        EXPECT_EQ(e.ConnectString(), QString::fromLatin1(c.Text));
    }
}

TEST_F(DbList, EntryByNameIgnoresCase)
{
    WriteIni(QStringLiteral("[Site0]\nDefault=1\nName=Other\nDBName=/a.fdb\n[Site1]\nName=Main\nDBName=/b.fdb\n"));
    auto l = MakeList();
    EXPECT_TRUE(l->SetDBEntryByName(QStringLiteral("MAIN")));
    EXPECT_EQ(l->DefIdx(), 1);
    EXPECT_TRUE(Boxes.Boxes().empty());
    EXPECT_FALSE(l->SetDBEntryByName(QStringLiteral("missing")));
    EXPECT_EQ(l->DefIdx(), 1);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(Boxes.Boxes()[0].Text.contains(QStringLiteral("База данных \"missing\" не найдена")));
}

TEST_F(DbList, AddDBCopiesTheDistributionDatabase)
{
    auto l = MakeList();
    ASSERT_EQ(l->Count(), 0);
    const QString file = Dir.filePath(QStringLiteral("sub/new.fdb"));
    ASSERT_TRUE(l->AddDB(QStringLiteral("Новая"), file));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(l->DefIdx(), 0);
    EXPECT_TRUE(ReadIni().contains(QStringLiteral("DBName=") + file));
    // An existing file is refused; the list is unchanged.
    EXPECT_FALSE(l->AddDB(QStringLiteral("Again"), file));
    EXPECT_EQ(l->Count(), 1);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("База данных с таким названием уже существует!"));
    // A copy that fails registers nothing.
    l->SetDistDBName(Dir.filePath(QStringLiteral("missing-dist.fdb")));
    EXPECT_FALSE(l->AddDB(QStringLiteral("Broken"), Dir.filePath(QStringLiteral("broken.fdb"))));
    EXPECT_EQ(l->Count(), 1);
    EXPECT_EQ(MakeList()->Count(), 1);
}

TEST_F(DbList, RemoveDBAsksDeletesAndMovesTheDefault)
{
    auto l = MakeList();
    const QString a = Dir.filePath(QStringLiteral("a.fdb")), b = Dir.filePath(QStringLiteral("b.fdb"));
    ASSERT_TRUE(l->AddDB(QStringLiteral("A"), a));
    ASSERT_TRUE(l->AddDB(QStringLiteral("B"), b));
    l->SetDefaultDB(1);
    Boxes.SetAnswer(IDNO);
    EXPECT_FALSE(l->RemoveDB(1));
    EXPECT_TRUE(QFile::exists(b));
    EXPECT_EQ(l->Count(), 2);
    Boxes.SetAnswer(IDYES);
    EXPECT_TRUE(l->RemoveDB(1));
    EXPECT_FALSE(QFile::exists(b));
    EXPECT_EQ(l->Count(), 1);
    EXPECT_EQ(l->DefIdx(), 0);
    EXPECT_EQ(l->DefaultDB().Name, QStringLiteral("A"));
    EXPECT_EQ(MakeList()->DefaultDB().Name, QStringLiteral("A"));
}

TEST_F(DbList, AFailedFlushIsReportedAndTheFileKept)
{
    WriteIni(QStringLiteral("[Site0]\nDefault=1\nName=A\nDBName=/a.fdb\n"));
    auto l = std::make_unique<TAppDataBasesList>(nullptr, Dir.path(), Dir.filePath(QStringLiteral("no/such/dir/db.ini")));
    l->SetDistDBName(DistDB);
    EXPECT_FALSE(l->Flush());
    EXPECT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(ReadIni(), QStringLiteral("[Site0]\nDefault=1\nName=A\nDBName=/a.fdb\n"));
}

TEST_F(DbList, FirstStartMakesAWorkingDatabase)
{
    auto l = MakeList();
    ASSERT_TRUE(l->EnsureDefaultEntry(Dir.filePath(QStringLiteral("data"))));
    ASSERT_EQ(l->Count(), 1);
    EXPECT_TRUE(QFile::exists(l->DefaultDB().ConnectString()));
    EXPECT_TRUE(l->EnsureDefaultEntry(Dir.filePath(QStringLiteral("data"))));
    EXPECT_EQ(l->Count(), 1);
}

} // namespace
