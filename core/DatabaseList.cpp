/*
 * Keeps the list of registered databases in memory and in an INI file. Fetch rebuilds the entries
 * from the file and then settles which is the default; Flush writes them back and, on failure,
 * calls Fetch so that memory matches the disk again. The default is held twice, as FDefIdx and as
 * the Default flag of one entry, so changes to it go through SetDefaultDB. AddDB and RemoveDB
 * change the database files as well as the list and end with Flush, while SetDefaultDB and
 * SetDBEntryByName change memory only.
 */
#include "core/DatabaseList.h"

#include "core/DBApplication.h"
#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/firebird/FbConnectString.h"
#include "platform/system/FileAccess.h"
#include "platform/system/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>
#include <algorithm>
#include <map>

// ---- TAppDatabaseEntry -----------------------------------------------------

void TAppDatabaseEntry::SetGUID(const QString& guid)
{
    // A section without a stored GUID thus gets a fresh one at each Fetch until Flush writes it to
    // the file.
    FGUID = guid.isEmpty() ? QUuid::createUuid().toString(QUuid::WithBraces).toUpper() : guid;
}

QString TAppDatabaseEntry::ConnectString() const
{
    // Server "srv" with file "/data/x.fdb" gives "srv:/data/x.fdb"; without a server the file name
    // stands alone.
    return ServerName.isEmpty() ? FileName : ServerName + QLatin1Char(':') + FileName;
}

void TAppDatabaseEntry::SetConnectString(const QString& value)
{
    // Local paths ("/data/x.fdb", "C:\x.fdb", "\\share\x.fdb") keep their
    // colons; "host:path" and "host/port:path" name a server.
    const TFbConnectString cs = TFbConnectString::Parse(value);
    ServerName = cs.Server;
    // Only a path behind a server is cut to 1024 characters; a local value is kept exactly as
    // given.
    FileName = cs.HasServer() ? cs.Path.left(1024) : value;
}

// ---- the list file ---------------------------------------------------------

namespace {

using TIniSections = std::map<int, std::map<QString, QString>>;

// "[SiteN]" sections of key=value lines, in UTF-8.
TIniSections ReadIni(const QString& fileName)
{
    TIniSections sections;
    QFile f(fileName);
    // A file that is absent or can't be opened reads as an empty list, without a message.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return sections;
    static const QRegularExpression head(QStringLiteral("^\\[\\s*Site(\\d+)\\s*\\]$"), QRegularExpression::CaseInsensitiveOption);
    // Points into the map, whose nodes stay put when other sections are inserted. Null means the
    // lines belong to no known section and are skipped.
    std::map<QString, QString>* current = nullptr;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const auto m = head.match(line);
            // Any other heading ends the section before it. A number that occurs twice continues
            // the same section, and its later keys replace the earlier ones.
            current = m.hasMatch() ? &sections[m.captured(1).toInt()] : nullptr;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Splits at the first "=", so a value may contain more of them: "DBName = /a=b.fdb" is
        // stored as "dbname" with "/a=b.fdb". A line that begins with "=" has no key and is
        // ignored.
        if (current && eq > 0)
            (*current)[line.left(eq).trimmed().toLower()] = line.mid(eq + 1).trimmed();
    }
    return sections;
}

// An error of the list: logged and shown, or only shown before the log exists.
void ReportListError(const QString& msg)
{
    if (AppLogger())
        AppLogger()->WriteMessage(msg, CONFMSG_ERROR, LF_TIMESTAMP | LF_SHOWMSGBOX);
    else
        AppMessageBox(msg, CONFMSG_ERROR);
}

bool IniBool(const QString& v)
{
    // Any other text, an absent key's empty value included, counts as false. Flush itself writes
    // just 1 or 0.
    const QString t = v.trimmed().toLower();
    return t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("-1") || t == QLatin1String("yes");
}

} // namespace

// ---- TAppDataBasesList -----------------------------------------------------

TAppDataBasesList::TAppDataBasesList(TAbstDBApplication* app, QString folder, QString iniFileName)
    : App(app), FFolder(std::move(folder)), FIniFileName(std::move(iniFileName))
{
    // Uses the application's DBIniFileName and AppSignature at once, so both must be ready before
    // the list is constructed.
    Fetch();
}

TAppDataBasesList::~TAppDataBasesList() = default;

QString TAppDataBasesList::ListFileName() const
{
    QString name = FIniFileName;
    // The name given to the constructor wins, then the application's, then "db.ini".
    if (name.isEmpty())
        name = App && !App->DBIniFileName.isEmpty() ? App->DBIniFileName : QStringLiteral("db.ini");
    // An absolute name leaves FFolder out of the path.
    if (QDir::isAbsolutePath(name))
        return name;
    QString folder = FFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + name;
}

QString TAppDataBasesList::DistDBName() const
{
    if (!FDistDBName.isEmpty())
        return FDistDBName;
    return App ? App->DistDBName : QString();
}

TAppDatabaseEntry& TAppDataBasesList::Items(int index)
{
    // This check also catches the -1 that FDefIdx holds while there is no default, which is how
    // DefaultDB comes to raise.
    if (index < 0 || index >= Count())
        throw EArgumentOutOfRangeException(QStringLiteral("Database list index out of range (%1)").arg(index));
    return *FItems[static_cast<size_t>(index)];
}

TAppDatabaseEntry& TAppDataBasesList::DefaultDB() { return Items(FDefIdx); }

void TAppDataBasesList::Fetch()
{
    // Destroys the old entries, so references obtained from Items or DefaultDB are invalid after
    // this call, and also after a failed Flush.
    FItems.clear();
    FDefIdx = -1;
    // Sections in the order of their numbers; a gap in the numbers is
    // closed, a section without a connect string is dropped.
    for (const auto& [number, keys] : ReadIni(ListFileName())) {
        // Keys are asked for in lower case because ReadIni folds them.
        auto get = [&](const char* k) {
            auto it = keys.find(QString::fromLatin1(k));
            return it == keys.end() ? QString() : it->second;
        };
        if (get("dbname").isEmpty())
            continue;
        auto e = std::make_unique<TAppDatabaseEntry>();
        e->Default = IniBool(get("default"));
        e->SetGUID(get("db_guid"));
        e->Name = get("name");
        e->SetConnectString(get("dbname"));
        FItems.push_back(std::move(e));
    }
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<size_t>(i)]->Default) {
            if (FDefIdx < 0)
                FDefIdx = i;
            else
                FItems[static_cast<size_t>(i)]->Default = false; // only the first mark counts
        }
    // A list with entries but no mark uses its first one; an empty list keeps -1, which AddDB
    // tests for.
    if (FDefIdx < 0 && Count() > 0) {
        FDefIdx = 0;
        FItems[0]->Default = true;
    }
    if (App) {
        TSettingsStore reg(TRegRoot::CurrentUser);
        // The user's last choice is applied after the marks of the file and so overrides them. A
        // GUID that matches no entry leaves the file's default in place.
        if (reg.OpenKeyReadOnly(QStringLiteral("Software\\qel\\") + App->AppSignature())) {
            const QString last = reg.ReadString(QStringLiteral("LastUsedDB"));
            if (!last.isEmpty())
                for (int i = 0; i < Count(); ++i)
                    if (FItems[static_cast<size_t>(i)]->GUID() == last) {
                        SetDefaultDB(i);
                        break;
                    }
        }
    }
}

bool TAppDataBasesList::Flush()
{
    const QString fileName = ListFileName();
    try {
        for (const auto& e : FItems)
            if (e->Default) {
                if (App) {
                    TSettingsStore reg(TRegRoot::CurrentUser);
                    if (reg.OpenKey(QStringLiteral("Software\\qel\\") + App->AppSignature(), false))
                        reg.WriteString(QStringLiteral("LastUsedDB"), e->GUID());
                }
                break;
            }
        QString text;
        for (int i = 0; i < Count(); ++i) {
            const auto& e = *FItems[static_cast<size_t>(i)];
            // Numbers are given anew from 0, so sections Site1 and Site5 come back as Site0 and
            // Site1.
            text += QStringLiteral("[Site%1]\n").arg(i);
            text += QStringLiteral("Default=%1\n").arg(e.Default ? 1 : 0);
            text += QStringLiteral("DB_GUID=%1\n").arg(e.GUID());
            text += QStringLiteral("Name=%1\n").arg(e.Name);
            text += QStringLiteral("DBName=%1\n\n").arg(e.ConnectString());
        }
        // Written to a temporary file and renamed, so that a failed write
        // leaves the old list intact.
        QSaveFile out(fileName);
        // The rename happens in commit, so its result counts as much as that of the write. The
        // exception goes to the handler just below, which also takes errors raised by the settings
        // store.
        if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit())
            throw Exception(out.errorString());
    } catch (const std::exception& e) {
        ReportListError(Fmt(QStringLiteral("Не удалось записать список баз данных в файл %s:\r\n%s"), fileName,
                            ExceptionMessage(e)));
        // Drops the changes that could not be saved, such as an entry AddDB has just appended.
        Fetch();
        return false;
    }
    return true;
}

void TAppDataBasesList::SetDefaultDB(int idx)
{
    // The old index may be -1 or lie past the end, in which case there is no flag to clear.
    if (FDefIdx >= 0 && FDefIdx < Count())
        FItems[static_cast<size_t>(FDefIdx)]->Default = false;
    FDefIdx = idx;
    if (idx >= 0 && idx < Count())
        FItems[static_cast<size_t>(idx)]->Default = true;
}

bool TAppDataBasesList::SetDBEntryByName(const QString& name)
{
    const QString folded = name.toCaseFolded();
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<size_t>(i)]->Name.toCaseFolded() == folded) {
            // Names are compared without regard to case, and of several equal ones the first is
            // taken.
            SetDefaultDB(i);
            return true;
        }
    AppMessageBox(Fmt(LC("База данных \"%s\" не найдена в списке зарегистрированных, подключаемся к БД по умолчанию"), name),
                  CONFMSG_INFO);
    return false;
}

bool TAppDataBasesList::AddDB(const QString& name, const QString& dbName)
{
    const TFbConnectString cs = TFbConnectString::Parse(dbName);
    // Only a local path can be checked here; a database on a server is registered without being
    // looked for or created.
    if (!cs.HasServer() && FileOrDirExists(dbName)) {
        AppMessageBox(LC("База данных с таким названием уже существует!"), CONFMSG_ERROR);
        return false;
    }
    auto e = std::make_unique<TAppDatabaseEntry>();
    e->SetGUID({});
    e->Name = name;
    e->SetConnectString(dbName);
    // Taken before the entry is appended. An index of -1 is what Fetch leaves for an empty list
    // and RemoveDB after the last entry.
    const bool makeDefault = FDefIdx == -1;
    if (!cs.HasServer()) {
        // The new database is a copy of the distribution database.
        const QString source = DistDBName();
        // QFile::copy does not create missing directories.
        QDir().mkpath(QFileInfo(dbName).absolutePath());
        if (source.isEmpty() || !QFile::copy(source, dbName)) {
            ReportListError(Fmt(QStringLiteral("Не удалось создать файл базы данных %s из %s"), dbName, source));
            return false;
        }
        // QFile::copy carries over the permissions of the source, so a copy of a read-only
        // distribution file would otherwise not be writable.
        QFile::setPermissions(dbName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // Appended only once the copy exists, so the early returns leave the list as it was.
    FItems.push_back(std::move(e));
    if (makeDefault)
        SetDefaultDB(Count() - 1);
    return Flush();
}

bool TAppDataBasesList::RemoveDB(int idx)
{
    // A bad index raises here, before the question is asked. The reference dies with the erase
    // below.
    TAppDatabaseEntry& e = Items(idx);
    if (AppMessageBox(Fmt(LC("Удалить файл базы данных %s?"), e.Name), CONFMSG_QUESTION, MB_YESNO) != IDYES)
        return false;
    // For a database on a server only the entry goes; its file is not touched.
    if (!e.isRemote())
        QFile::remove(e.ConnectString()); // a failed delete is not an error
    FItems.erase(FItems.begin() + idx);
    // The default follows its entry, or moves to the first one.
    if (idx == FDefIdx) {
        // Stays -1 when the list is now empty, so the next AddDB makes its entry the default.
        FDefIdx = -1;
        if (Count() > 0)
            SetDefaultDB(0);
    } else if (idx < FDefIdx) {
        // The flag moves with its entry and only the index has to follow: with default 3, removing
        // 1 makes it 2.
        --FDefIdx;
    }
    return Flush();
}

void TAppDataBasesList::ClearList()
{
    FItems.clear();
    FDefIdx = 0;
}

bool TAppDataBasesList::EnsureDefaultEntry(const QString& dataFolder)
{
    if (Count() > 0)
        return true;
    QString file = dataFolder + QStringLiteral("/PabulonOvrant-DB.fdb");
    // AddDB refuses a path that exists, so a free name is sought first: the plain one, then "-2",
    // "-3" and so on.
    for (int n = 2; QFileInfo::exists(file); ++n)
        file = dataFolder + QStringLiteral("/PabulonOvrant-DB-%1.fdb").arg(n);
    if (AppLogger())
        AppLogger()->WriteMessage(QStringLiteral("Creating the working database %1").arg(file));
    return AddDB(QStringLiteral("Рабочая база данных"), file);
}
