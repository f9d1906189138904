// The database list window on real database files: the rows and their
// rules, and every maintenance command reporting what really happened.
#include "../AppDbTestSupport.h"

#include "app/mainwindow/DBListDlg.h"
#include "core/database/DatabaseList.h"
#include "core/forms/WindowList.h"
#include "app/security/SecDM.h"
#include "core/forms/FormSupport.h"
#include "tests/support/GridInput.h"
#include "tests/support/Shots.h"

#include <QAction>
#include <QInputDialog>
#include <QPushButton>
#include <QSignalSpy>

#include <QCryptographicHash>
#include <QDateTime>

namespace {

// Runs the database list dialog and its maintenance commands against a real database file in the
// fixture's directory. SetUp writes a db.ini with two entries, so a test starts with a row "Main"
// for the local DbFile and a row "Remote" on another server. Each test calls Start() and checks
// Online() before it builds a dialog or a TDBListMaintenance. Commands report through a returned
// TOutcome, whose messages Texts() joins, while message boxes are collected in Boxes, so the two
// ways of reporting can be told apart. Edits live in the dialog's rows until they are stored into
// App->DBList.
class DBListDlg : public AppDbTest {
protected:
    void SetUp() override
    {
        AppDbTest::SetUp();
        // QFile::copy does not create missing directories, so the sql folder has to exist before
        // the loop below.
        QDir().mkpath(Dir.filePath(QStringLiteral("sql")));
        for (const char* name : {"sql/Upgrade.sql", "sql/DB-Obfuscator.sql"})
            QFile::copy(testing_support::ProgramDir() + QLatin1Char('/') + QLatin1String(name), Dir.filePath(QLatin1String(name)));
        QFile ini(Dir.filePath(QStringLiteral("db.ini")));
        // A fatal failure in SetUp keeps the test body from running, so no test works with a list
        // that was not written.
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Site0 is the default and names the local file. Site1 packs server, port and path into
        // one DBName: "srv/3051:/data/r.fdb" is later read back as ServerName "srv/3051". The file
        // is closed when ini leaves scope, so the text is on disk before a test calls Start().
        ini.write(QStringLiteral("[Site0]\nDefault=1\nName=Main\nDBName=%1\n[Site1]\nName=Remote\nDBName=srv/3051:/data/r.fdb\n")
                      .arg(DbFile)
                      .toUtf8());
    }
    // Digest of the whole file. A file that cannot be opened gives an empty array, which never
    // equals the 32-byte digest of a readable file, even an empty one.
    static QByteArray Hash(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
    }
    // Joins all messages of an outcome, so contains() searches every one of them, while
    // startsWith() also demands that the text opens the first message.
    static QString Texts(const TOutcome& o)
    {
        QStringList out;
        for (const TUserMessage& m : o.Messages())
            out << m.Text;
        return out.join(QStringLiteral(" | "));
    }
};

// The window on screen, with a count of the resets of its grid's model
// (an edit announces the rows it changes, never a reset).
struct TShownList {
    TfmDBListDlg Dlg;
    // Grid and Resets are built from Dlg, so they must stay declared after it. The spy is attached
    // before the constructor body shows the window: resets made while the dialog is built are not
    // counted, those from show() on are.
    TDBGridEh& Grid = *Dlg.dgrDBList;
    QSignalSpy Resets{Grid.Model(), &QAbstractItemModel::modelReset};
    TShownList() { Dlg.show(); }
};

} // namespace

TEST_F(DBListDlg, RowsFollowTheListAndItsRules)
{
    Start();
    ASSERT_TRUE(Online());
    TfmDBListDlg dlg;
    // Fatal on purpose: the next checks index rows 0 and 1.
    ASSERT_EQ(dlg.RowCount(), 2);
    EXPECT_TRUE(dlg.Row(0).Active);
    EXPECT_TRUE(dlg.Row(1).IsNetworkDB());
    EXPECT_EQ(dlg.Row(1).ServerName, QStringLiteral("srv/3051"));
    EXPECT_EQ(dlg.Row(1).ConnectString(), QStringLiteral("srv/3051:/data/r.fdb"));
    dlg.SetCurrentRow(0);
    dlg.AddRow();
    ASSERT_EQ(dlg.RowCount(), 3);
    // The new row is a copy of the current one with "+" added to the name: "Main" gives "Main+" on
    // the same file. The mark is not copied, so there is still one current database.
    EXPECT_EQ(dlg.Row(2).Name, QStringLiteral("Main+"));
    EXPECT_EQ(dlg.Row(2).FileName, DbFile);
    EXPECT_FALSE(dlg.Row(2).Active);
    // Clearing the mark of the current database is refused; another row takes it.
    EXPECT_FALSE(dlg.SetActive(0, false));
    EXPECT_TRUE(dlg.Row(0).Active);
    // The mark is exclusive: setting it on row 2 takes it from row 0 in the same call.
    EXPECT_TRUE(dlg.SetActive(2, true));
    EXPECT_FALSE(dlg.Row(0).Active);
    // A path of a network share is refused.
    EXPECT_FALSE(dlg.SetFileName(2, QStringLiteral("\\\\pc\\share\\db.fdb")));
    // One box in total also shows that the refused SetActive(0, false) above was silent and that
    // only the path refusal speaks to the user.
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Путь к базе данных не может начинаться с \"\\\\\"!"));
    EXPECT_EQ(dlg.Row(2).FileName, DbFile);
    // The rows go to App->DBList first and Flush() writes that list out. Without both steps the
    // second list object, which reads the user's configuration directory, could not see the third
    // row.
    dlg.StoreListFromTable();
    ASSERT_TRUE(App->DBList->Flush());
    TAppDataBasesList again(nullptr, HostInfo::UserConfigDir()); // the user's own list
    ASSERT_EQ(again.Count(), 3);
    // Row 2 took the mark above, so the copy and not "Main" is the stored default.
    EXPECT_EQ(again.DefaultDB().Name, QStringLiteral("Main+"));
}

TEST_F(DBListDlg, DefragmentationAndIntegrityCheckWorkOnTheFileAndSaySo)
{
    Start();
    ASSERT_TRUE(Online());
    TfmDBListDlg dlg;
    dlg.SetCurrentRow(0);
    const TOutcome defragmented = dlg.DefragDB();
    EXPECT_TRUE(defragmented) << Texts(defragmented).toStdString();
    // Defragmentation leaves the application's main connection closed, so the integrity check
    // below begins without it.
    EXPECT_FALSE(App->MainDBConnection()->Connected());
    const TOutcome checked = dlg.CheckIntegrityDB();
    ASSERT_TRUE(checked) << Texts(checked).toStdString();
    // The message is checked as well as the outcome, so a success has to state its finding.
    EXPECT_TRUE(Texts(checked).contains(QStringLiteral("ошибок не найдено"))) << Texts(checked).toStdString();
    // The log lies beside the database, its suffix added to the full file name: work.fdb gives
    // work.fdb.Gfix.log.
    EXPECT_TRUE(QFileInfo::exists(DbFile + QStringLiteral(".Gfix.log")));
    // Both commands speak through their outcomes alone; a box here would mean the result is told
    // in a second place.
    EXPECT_TRUE(Boxes.Boxes().empty());
    // The file is a working database still.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USERS where USER_ID = 1")).toInt(), 1);
}

TEST_F(DBListDlg, AFailedCommandSaysSoAndLeavesTheFileAsItWas)
{
    Start();
    ASSERT_TRUE(Online());
    App->StopDB();
    // Not a database: the defragmentation, the check and the upgrade fail.
    const QString junk = Dir.filePath(QStringLiteral("junk.fdb"));
    {
        // The inner block closes the file, so all 8192 bytes are written before the hash is taken
        // and the commands open it.
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    const QByteArray before = Hash(junk);
    // The maintenance object works without a dialog, on a row that is not in the list.
    TDBListMaintenance m(*App);
    TDBListRow row;
    row.Name = QStringLiteral("Junk");
    row.FileName = junk;
    EXPECT_FALSE(m.Defragment(row));
    EXPECT_FALSE(m.CheckIntegrity(row));
    EXPECT_FALSE(m.Upgrade(row));
    // A failed upgrade must not set the flag; an upgrade that finds nothing to do does set it, as
    // the up-to-date test shows.
    EXPECT_FALSE(m.DBUpgraded);
    // Compared once after all three commands, so a write by any of them shows up here.
    EXPECT_EQ(Hash(junk), before);
    // A server's database is not upgraded or anonymised from here.
    TDBListRow remote = TDBListRow::FromConnectString(QStringLiteral("srv:/data/r.fdb"));
    remote.Name = QStringLiteral("Remote");
    const TOutcome upgrade = m.Upgrade(remote);
    EXPECT_FALSE(upgrade);
    EXPECT_TRUE(Texts(upgrade).startsWith(QStringLiteral("Обновление сетевых БД запрещено!"))) << Texts(upgrade).toStdString();
    QString target;
    EXPECT_FALSE(m.Anonymise(remote, target));
    // target is filled with the path of the copy, so after a refusal it has to stay empty.
    EXPECT_TRUE(target.isEmpty());
    EXPECT_TRUE(Boxes.Boxes().empty());
}

TEST_F(DBListDlg, AnonymisationAddsTheCopyAsTheCurrentDatabase)
{
    // Inserted before Start(), so the row is in the file when the application opens it. The name
    // is compared later in both the copy and the source.
    Exec(QStringLiteral("insert into USERS (USER_ID, USER_NAME, DESCRIPTION) values (3, 'ivan', 'Иван Петров')"));
    Start();
    ASSERT_TRUE(Online());
    TfmDBListDlg dlg;
    dlg.SetCurrentRow(0);
    const TOutcome made = dlg.ObfuscationDB();
    ASSERT_TRUE(made) << Texts(made).toStdString();
    EXPECT_TRUE(Texts(made).contains(QStringLiteral("Операция успешно выполнена.")));
    const QString copy = Dir.filePath(QStringLiteral("work-Obfuscated.fdb"));
    // Two rows from db.ini plus the copy, which is appended as row 2.
    ASSERT_EQ(dlg.RowCount(), 3);
    EXPECT_EQ(dlg.Row(2).FileName, copy);
    EXPECT_TRUE(dlg.Row(2).Active);
    EXPECT_TRUE(dlg.Maintenance().DBObfuscated);
    // Nobody pressed OK: the command itself puts the copy into the application's list as the
    // default.
    EXPECT_EQ(App->DBList->DefaultDB().ConnectString(), copy);
    auto db = testing_support::OpenDb(copy);
    // The login name is replaced by one built from the key: USER_ID 3 turns 'ivan' into "user3".
    EXPECT_EQ(testing_support::ScalarSql(db.get(), QStringLiteral("select USER_NAME from USERS where USER_ID = 3")).toString(),
              QStringLiteral("user3"));
    db.reset();
    // The database itself keeps its data.
    EXPECT_EQ(Scalar(QStringLiteral("select USER_NAME from USERS where USER_ID = 3")).toString(), QStringLiteral("ivan"));
}

TEST_F(DBListDlg, BackupGoesToTheBackupFolderOrReportsTheMissingFile)
{
    Start();
    ASSERT_TRUE(Online());
    const QString folder = Dir.filePath(QStringLiteral("bk"));
    // The test does not create this folder, so SetDBBkDir or Backup has to.
    App->SetDBBkDir(folder);
    TDBListMaintenance m(*App);
    // Ask is the hook for questions. Answering Yes at once keeps the command from waiting for a
    // user and lets it go on past any confirmation.
    m.Ask = [](const QString&, TSeverityCode, TMsgButtons) { return TMsgAnswer::Yes; };
    TDBListRow row = TDBListRow::FromConnectString(DbFile);
    const TOutcome done = m.Backup(row);
    ASSERT_TRUE(done) << Texts(done).toStdString();
    EXPECT_TRUE(Texts(done).contains(QStringLiteral("Резервное копирование успешно завершено")));
    // The wildcard stands for the time stamp, which the test cannot know. The exact form of the
    // name is checked with a fixed time at the end.
    const QStringList files = QDir(folder).entryList({QStringLiteral("work.fdb.work.fdb.*.fbk")}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << QDir(folder).entryList().join(QLatin1Char(',')).toStdString();
    EXPECT_GT(QFileInfo(folder + QLatin1Char('/') + files[0]).size(), 0);
    // The working connection is back.
    EXPECT_TRUE(App->MainDBConnection()->Connected());
    EXPECT_TRUE(Online());
    TDBListRow missing = TDBListRow::FromConnectString(Dir.filePath(QStringLiteral("missing.fdb")));
    const TOutcome failed = m.Backup(missing);
    EXPECT_FALSE(failed);
    // A failure carries both its cause, the missing file, and the statement that the backup did
    // not succeed.
    EXPECT_TRUE(Texts(failed).contains(QStringLiteral("Не найден файл БД: ")));
    EXPECT_TRUE(Texts(failed).contains(QStringLiteral("Резервное копирование не удалось")));
    EXPECT_TRUE(Boxes.Boxes().empty());
    // The file name appears twice, then the time. Month, day, hour, minute and second are padded
    // with a blank to two places, not with a zero: 5 March 07:08:09 and 10 ms becomes "2024. 3. 5
    // 7. 8. 9.10". The two blanks before the 7 are the separator and the padding.
    EXPECT_EQ(TDBListMaintenance::BackupFileName(QStringLiteral("/b"), QStringLiteral("/d/F.FDB"),
                                                 QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9, 10))),
              QStringLiteral("/b/F.FDB.F.FDB.2024. 3. 5  7. 8. 9.10.fbk"));
}

TEST_F(DBListDlg, AnUpToDateDatabaseNeedsNoUpgradeAndSaysSo)
{
    Start();
    ASSERT_TRUE(Online());
    TfmDBListDlg dlg;
    dlg.SetCurrentRow(0);
    const TOutcome upgraded = dlg.UpdateDB();
    ASSERT_TRUE(upgraded) << Texts(upgraded).toStdString();
    EXPECT_TRUE(Texts(upgraded).contains(QStringLiteral("не требуется"))) << Texts(upgraded).toStdString();
    // Finding nothing to do counts as success and sets the flag just as a completed upgrade would.
    EXPECT_TRUE(dlg.Maintenance().DBUpgraded);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USERS where USER_ID = 1")).toInt(), 1);
}

TEST_F(DBListDlg, AnonymisationIsRefusedWhileAnotherConnectionHoldsTheDatabase)
{
    Start();
    ASSERT_TRUE(Online());
    auto other = testing_support::OpenDb(DbFile);
    TfmDBListDlg dlg;
    dlg.SetCurrentRow(0);
    const TOutcome refused = dlg.ObfuscationDB();
    EXPECT_FALSE(refused);
    EXPECT_TRUE(Texts(refused).contains(QStringLiteral("используется другими подключениями"))) << Texts(refused).toStdString();
    EXPECT_TRUE(Texts(refused).contains(QStringLiteral("Обфускация производиться не будет!"))) << Texts(refused).toStdString();
    // The refusal comes without leaving a partial copy on disk or a row for it in the list.
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("work-Obfuscated.fdb"))));
    EXPECT_EQ(dlg.RowCount(), 2);
    EXPECT_FALSE(dlg.Maintenance().DBObfuscated);
}

TEST_F(DBListDlg, DeletingAsksAndTheListIsNotSavedWithoutACurrentDatabase)
{
    Start();
    ASSERT_TRUE(Online());
    TfmDBListDlg dlg;
    // The button is found by its object name and clicked, so the checks tied to OK run as they do
    // for a user.
    auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("bbOK"));
    ASSERT_TRUE(ok);
    // Two spies tell the kinds of change apart: a deletion must be announced as a removed row, not
    // as a reset of the whole model.
    QSignalSpy resets(dlg.dgrDBList->Model(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(dlg.dgrDBList->Model(), &QAbstractItemModel::rowsRemoved);
    dlg.SetCurrentRow(1);
    // The answer is set beforehand because the question is asked and answered inside DeleteRow().
    Boxes.SetAnswer(TMsgAnswer::No);
    dlg.DeleteRow();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Удалить \"Remote\"?"));
    EXPECT_EQ(dlg.RowCount(), 2);
    // The current database's row goes; its mark moves to no other row.
    dlg.SetCurrentRow(0);
    Boxes.SetAnswer(TMsgAnswer::Yes);
    dlg.DeleteRow();
    ASSERT_EQ(dlg.RowCount(), 1);
    EXPECT_EQ(dlg.Row(0).Name, QStringLiteral("Remote"));
    EXPECT_FALSE(dlg.Row(0).Active);
    EXPECT_EQ(testing_support::GridText(*dlg.dgrDBList, 0, 2), QStringLiteral("Remote"));
    ASSERT_EQ(removed.count(), 1);
    // The arguments of rowsRemoved are parent, first and last, so index 1 is the first removed
    // row.
    EXPECT_EQ(removed[0][1].toInt(), 0) << "the first row went";
    EXPECT_EQ(resets.count(), 0);
    // Both deletion questions are still recorded. Clearing them makes the single box expected
    // below the one raised by OK.
    Boxes.Clear();
    ok->click();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(App->DBList->Count(), 2); // the list is as it was
    EXPECT_EQ(App->DBList->DefaultDB().Name, QStringLiteral("Main"));
    // With a mark set, the same button on the same dialog now succeeds, and only then does the
    // deletion reach App->DBList, whose count goes from 2 to 1.
    EXPECT_TRUE(dlg.SetActive(0, true));
    ok->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(App->DBList->Count(), 1);
    EXPECT_EQ(App->DBList->DefaultDB().Name, QStringLiteral("Remote"));
}

TEST_F(DBListDlg, UpgradeAndAnonymisationRefuseOnlyServersOfOtherComputers)
{
    Start();
    ASSERT_TRUE(Online());
    TfmDBListDlg dlg;
    const struct {
        const char* server;
        bool refused;
    } cases[] = {{"srv/3051", true}, {"192.0.2.7", true}, {"localhost", false}, {"localhost/3050", false}, {"127.0.0.1", false}};
    for (const auto& c : cases) {
        TDBListRow row;
        row.Name = QStringLiteral("Copy");
        row.ServerName = QString::fromLatin1(c.server);
        // The file does not exist, so the rows that pass the server check fail as well, without
        // touching a database. Every outcome is therefore false, and only its first message tells
        // a refusal from a later failure.
        row.FileName = Dir.filePath(QStringLiteral("missing.fdb"));
        const TOutcome upgraded = dlg.Maintenance().Upgrade(row);
        EXPECT_FALSE(upgraded);
        // Comparing with c.refused checks both directions: the refusal must appear for foreign
        // servers and must not appear for local ones.
        EXPECT_EQ(Texts(upgraded).startsWith(QStringLiteral("Обновление сетевых БД запрещено!")), c.refused)
            << c.server << " " << Texts(upgraded).toStdString();
        QString target;
        const TOutcome anonymised = dlg.Maintenance().Anonymise(row, target);
        EXPECT_FALSE(anonymised);
        EXPECT_TRUE(target.isEmpty());
        EXPECT_EQ(Texts(anonymised).startsWith(QStringLiteral("Если необходимо сделать обфускацию базы")), c.refused)
            << c.server << " " << Texts(anonymised).toStdString();
    }
}

TEST_F(DBListDlg, TheServerIsChosenWithTheCellsButton)
{
    using namespace testing_support;
    Start();
    ASSERT_TRUE(Online());
    TShownList shown;
    TfmDBListDlg& dlg = shown.Dlg;
    TDBGridEh& grid = shown.Grid;
    // The helper's fatal assertions would end only the helper, so the wrapper is what stops the
    // test when the cell cannot be clicked.
    ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, 0, 3));
    QString title;
    // Set up before the click, because the modal input dialog opens inside the click handling and
    // has to be answered there.
    TModalDriverScope driver([&title](QDialog& d) {
        title = d.windowTitle();
        if (auto* input = qobject_cast<QInputDialog*>(&d)) {
            // The C++ literal is \\dbserver with two leading backslashes. They are dropped on the
            // way to the row, which holds "dbserver".
            input->setTextValue(QStringLiteral("\\\\dbserver"));
            input->accept();
        }
    });
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.EditButtonRect(GridCellRect(grid, 0, 3)).center());
    QApplication::processEvents();
    EXPECT_EQ(title, QStringLiteral("Выберите сервер базы данных"));
    EXPECT_EQ(dlg.Row(0).ServerName, QStringLiteral("dbserver"));
    EXPECT_TRUE(dlg.Row(0).IsNetworkDB());
    EXPECT_EQ(GridText(grid, 0, 3), QStringLiteral("dbserver"));
    // Column 1 is the network check box; it follows the server name without being clicked.
    EXPECT_TRUE(GridChecked(grid, 0, 1));
    EXPECT_EQ(shown.Resets.count(), 0);
    SaveShot(&dlg, "db-list");
}

TEST_F(DBListDlg, TypedCellsFollowTheRulesOfTheirColumns)
{
    using namespace testing_support;
    Start();
    ASSERT_TRUE(Online());
    // Column 2 is the name, 3 the server and 4 the path. The same leading backslashes are stripped
    // in the server column and refused in the path column. In the refused case every expected
    // value is the old one.
    const struct {
        int column;
        const char* typed;
        const char* name;
        const char* server;
        bool network;
        const char* box; // the refusal shown, "" for none
    } cases[] = {
        {2, "Lokal", "Lokal", "", false, ""},
        {3, "\\\\host", "Main", "host", true, ""},
        {4, "\\\\pc\\db.fdb", "Main", "", false, "Путь к базе данных не может начинаться с \"\\\\\"!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Boxes.Clear();
        // Each case opens a new dialog. The earlier one was never stored, so row 0 is "Main" again
        // even after "Lokal" was typed in the first case.
        TShownList shown;
        TfmDBListDlg& dlg = shown.Dlg;
        TDBGridEh& grid = shown.Grid;
        // Created after the dialog is filled and shown, so it holds only the signals of the edit.
        QSignalSpy changed(grid.Model(), &QAbstractItemModel::dataChanged);
        ASSERT_NO_FATAL_FAILURE(TypeIntoGridCell(grid, 0, c.column, QString::fromUtf8(c.typed)));
        EXPECT_EQ(dlg.Row(0).Name, QString::fromUtf8(c.name));
        EXPECT_EQ(dlg.Row(0).ServerName, QString::fromUtf8(c.server));
        EXPECT_EQ(dlg.Row(0).IsNetworkDB(), c.network);
        EXPECT_EQ(GridChecked(grid, 0, 1), c.network);
        EXPECT_EQ(dlg.Row(0).FileName, DbFile);
        EXPECT_EQ(GridText(grid, 0, 4), DbFile);
        EXPECT_EQ(dlg.Row(1).Name, QStringLiteral("Remote")) << "the other row is untouched";
        const QString box = QString::fromUtf8(c.box);
        ASSERT_EQ(Boxes.Boxes().size(), box.isEmpty() ? 0u : 1u);
        if (!box.isEmpty()) {
            EXPECT_EQ(Boxes.Boxes()[0].Text, box);
        }
        EXPECT_EQ(shown.Resets.count(), 0);
        for (const QList<QVariant>& signal : changed)
            EXPECT_EQ(signal[0].toModelIndex().row(), 0) << "only the edited row changes";
    }
}

TEST_F(DBListDlg, TheMarkMovesByAClickAndADoubleClickChoosesAndSaves)
{
    using namespace testing_support;
    Start();
    ASSERT_TRUE(Online());
    TShownList shown;
    TfmDBListDlg& dlg = shown.Dlg;
    TDBGridEh& grid = shown.Grid;
    // Clearing the mark of the current database is refused.
    ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, 0, 0));
    // Column 0 is the mark of the current database. Both the row and the painted box are checked,
    // since a refused click must not leave the grid showing something else.
    ClickGridCheckBox(grid, 0, 0);
    EXPECT_TRUE(dlg.Row(0).Active);
    EXPECT_TRUE(GridChecked(grid, 0, 0));
    ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, 1, 0));
    ClickGridCheckBox(grid, 1, 0);
    EXPECT_TRUE(dlg.Row(1).Active);
    EXPECT_FALSE(dlg.Row(0).Active);
    EXPECT_TRUE(GridChecked(grid, 1, 0));
    EXPECT_FALSE(GridChecked(grid, 0, 0));
    // Moving the mark changes two rows, and even that is announced without a reset.
    EXPECT_EQ(shown.Resets.count(), 0);
    // A double click on the name of the first row makes it the current database and saves.
    ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, 0, 2));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, GridCellRect(grid, 0, 2).center());
    QApplication::processEvents();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(dlg.Row(0).Active);
    EXPECT_EQ(App->DBList->DefaultDB().Name, QStringLiteral("Main"));
    // The refused click at the start was silent too.
    EXPECT_TRUE(Boxes.Boxes().empty());
}

TEST_F(DBListDlg, WithoutTheAdministrationRightNoMaintenanceAndNoNewDatabase)
{
    Exec(QStringLiteral("insert into USERS (USER_ID, USER_NAME, IS_GROUP) values (50, 'ivan', 0)"));
    // The privilege is looked up by name, so the test does not depend on its number in the
    // dictionary table.
    Exec(QStringLiteral("insert into USER_PRIVILEGES select 9001, 50, PRIVILEGE_ID, 14 from PRIVILEGES_DCT "
                        "where PRIVILEGE_NAME = 'db_administration'"));
    Start();
    ASSERT_TRUE(Online());
    // The user is switched before the dialog is built, because the state of the actions is read
    // straight after construction.
    SecDM->SetCurrentUser(SecDM->GetUser(50));
    TfmDBListDlg dlg;
    // Each action must be both hidden and disabled; a merely hidden button could leave the command
    // reachable by other means.
    for (QAction* a : {dlg.acNewDB, dlg.acDefragDB, dlg.acUpdateDB, dlg.acCheckIntegrityDB, dlg.acObfuscationDB, dlg.acBackupDB})
        EXPECT_FALSE(a->isVisible() || a->isEnabled()) << a->objectName().toStdString();
    // Editing the list itself stays open to a user without the right.
    EXPECT_TRUE(dlg.acInsert->isVisible());
    EXPECT_TRUE(dlg.acDelete->isVisible());
}
