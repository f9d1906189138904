#include "core/database/DatabaseList.h"

#include "core/database/DBApplication.h"
#include "core/database/DBConnection.h"
#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/firebird/FbConnectString.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/system/FileAccess.h"
#include "platform/system/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QUuid>
#include <algorithm>

// ---- TAppDatabaseEntry -----------------------------------------------------

void TAppDatabaseEntry::SetGUID(const QString& guid)
{
    FGUID = guid.isEmpty() ? QUuid::createUuid().toString(QUuid::WithBraces).toUpper() : guid;
}

QString TAppDatabaseEntry::ServerName() const { return TFbConnectString::Parse(FConnectString).Server; }

QString TAppDatabaseEntry::FileName() const { return TFbConnectString::Parse(FConnectString).Path; }

// ---- the list file ---------------------------------------------------------

namespace {

const QString kSite = QStringLiteral("Site");

// An error of the list: logged (once the log exists) and told to the user.
TUserMessage ListError(ILog* log, const QString& msg) { return LogForUser(log, msg, CONFMSG_ERROR); }

bool IniBool(const QString& v)
{
    const QString t = v.trimmed().toLower();
    return t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("-1") || t == QLatin1String("yes");
}

bool IsBlank(const QString& line) { return line.trimmed().isEmpty(); }

bool IsComment(const QString& line)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

void DropTrailingBlanks(QStringList& lines)
{
    while (!lines.isEmpty() && IsBlank(lines.last()))
        lines.removeLast();
}

// One "[...]" section of the file as read.
struct TRawSection {
    QString Header;
    int SiteNumber = -1; // the n of "[Site<n>]", -1 for any other name
    QStringList Lines;
};

// A folder, or the nearest folder above it that exists, lets the user write.
bool CanWriteInto(const QString& folder)
{
    QFileInfo fi(folder);
    while (!fi.exists()) {
        const QString parent = fi.absolutePath();
        if (parent == fi.absoluteFilePath())
            return false;
        fi = QFileInfo(parent);
    }
    return fi.isDir() && fi.isWritable();
}

} // namespace

// ---- TAppDataBasesList -----------------------------------------------------

TAppDataBasesList::TAppDataBasesList(TAbstDBApplication* app, QString folder, QString iniFileName, QString defaultsFolder)
    : App(app), FLog(app ? &app->Log() : nullptr), FFolder(std::move(folder)), FIniFileName(std::move(iniFileName)), FDefaultsFolder(std::move(defaultsFolder))
{
    FReadOutcome = Fetch();
}

TAppDataBasesList::~TAppDataBasesList() = default;

QString TAppDataBasesList::ListName() const
{
    if (!FIniFileName.isEmpty())
        return FIniFileName;
    return App && !App->DBIniFileName.isEmpty() ? App->DBIniFileName : QStringLiteral("db.ini");
}

QString TAppDataBasesList::InFolder(const QString& folder, const QString& name)
{
    if (QDir::isAbsolutePath(name))
        return name;
    QString path = folder;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + name;
}

QString TAppDataBasesList::ListFileName() const { return InFolder(FFolder, ListName()); }

QString TAppDataBasesList::DefaultsFileName() const
{
    // A file named outright has no default beside the program.
    const QString name = ListName();
    if (FDefaultsFolder.isEmpty() || QDir::isAbsolutePath(name))
        return {};
    return InFolder(FDefaultsFolder, name);
}

void TAppDataBasesList::TakeDefaultList(const QString& target, const QString& defaults) const
{
    // The user's first run: the installation's list becomes the user's own
    // (writable by the user, whatever the installed file's mode).
    if (defaults.isEmpty() || QFileInfo::exists(target) || !QFileInfo::exists(defaults)
        || QFileInfo(defaults).canonicalFilePath() == QFileInfo(target).absoluteFilePath())
        return;
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(defaults, target))
        return;
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool TAppDataBasesList::CanWrite() const
{
    const QFileInfo fi(ListFileName());
    return fi.exists() ? fi.isFile() && fi.isWritable() : CanWriteInto(fi.absolutePath());
}

QString TAppDataBasesList::DistDBName() const
{
    if (!FDistDBName.isEmpty())
        return FDistDBName;
    return App ? App->DistDBName : QString();
}

QString TAppDataBasesList::LocalFile(const QString& connectString)
{
    const TFbConnectString cs = TFbConnectString::Parse(connectString);
    if (cs.HasServer() || cs.Path.isEmpty())
        return {};
    const QString path = QDir::cleanPath(QFileInfo(cs.Path).absoluteFilePath());
    const QFileInfo fi(path);
    return fi.exists() ? fi.canonicalFilePath() : path;
}

TAppDatabaseEntry& TAppDataBasesList::Items(int index)
{
    if (index < 0 || index >= Count())
        throw EArgumentOutOfRangeException(QStringLiteral("Database list index out of range (%1)").arg(index));
    return *FItems[static_cast<size_t>(index)];
}

TAppDatabaseEntry& TAppDataBasesList::DefaultDB() { return Items(FDefIdx); }

void TAppDataBasesList::ReportProblem(TOutcome& outcome) const
{
    if (!FProblem.isEmpty())
        outcome.Fail(ListError(FLog, FProblem));
}

TOutcome TAppDataBasesList::Fetch()
{
    FItems.clear();
    FDefIdx = -1;
    FPreamble.clear();
    FForeign.clear();
    FSaved.clear();
    FProblem.clear();
    FLineBreak = QStringLiteral("\n");

    // The user's list; the program folder's is the default the user's
    // first run copies (and reads, should the copy fail).
    const QString target = ListFileName();
    const QString defaults = DefaultsFileName();
    TakeDefaultList(target, defaults);
    FSourceFile = !QFileInfo::exists(target) && !defaults.isEmpty() && QFileInfo::exists(defaults) ? defaults : target;
    QByteArray bytes;
    if (QFile f(FSourceFile); f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        FProblem = Fmt(LC("Список баз данных %s записан не в кодировке UTF-8.\r\nПрограмма не будет изменять этот файл; исправьте его."),
                       FSourceFile);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (text.contains(QLatin1String("\r\n")))
        FLineBreak = QStringLiteral("\r\n");
    // CR LF, LF or a lone CR ends a line, so no value holds a line break.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    if (lines.size() > 0 && lines.last().isEmpty())
        lines.removeLast();

    // The sections in file order; every header starts one, even a repeated name.
    static const QRegularExpression siteHead(QStringLiteral("^\\[\\s*Site(\\d{1,9})\\s*\\]$"),
                                             QRegularExpression::CaseInsensitiveOption);
    std::vector<TRawSection> sections;
    bool meaningful = false;
    for (const QString& line : lines) {
        const QString t = line.trimmed();
        if (!IsBlank(line) && !IsComment(line))
            meaningful = true;
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            TRawSection s;
            s.Header = line;
            if (const auto m = siteHead.match(t); m.hasMatch())
                s.SiteNumber = m.captured(1).toInt();
            sections.push_back(std::move(s));
        } else if (sections.empty()) {
            FPreamble << line;
        } else {
            sections.back().Lines << line;
        }
    }
    DropTrailingBlanks(FPreamble);

    struct TRead {
        int Number;
        std::unique_ptr<TAppDatabaseEntry> Entry;
        TSavedEntry Saved;
    };
    std::vector<TRead> read;
    for (TRawSection& s : sections) {
        DropTrailingBlanks(s.Lines);
        QString keys[4]; // default, db_guid, name, dbname
        bool seen[4] = {};
        QStringList extra;
        if (s.SiteNumber >= 0) {
            static const char* const known[] = {"default", "db_guid", "name", "dbname"};
            for (const QString& line : s.Lines) {
                const qsizetype eq = line.indexOf(QLatin1Char('='));
                const QString key = eq > 0 ? line.left(eq).trimmed().toLower() : QString();
                int k = 0;
                while (k < 4 && key != QLatin1String(known[k]))
                    ++k;
                // The first of a key counts; a repeated one is kept as it was.
                if (IsComment(line) || k == 4 || seen[k]) {
                    extra << line;
                    continue;
                }
                seen[k] = true;
                keys[k] = line.mid(eq + 1).trimmed();
            }
            // Blank lines that end the kept ones part the sections when written.
            DropTrailingBlanks(extra);
        }
        if (s.SiteNumber < 0 || keys[3].isEmpty()) {
            // Not an entry the list understands: written back as it was.
            TForeignSection foreign;
            foreign.Lines << s.Header << s.Lines;
            FForeign.push_back(std::move(foreign));
            continue;
        }
        TRead r{s.SiteNumber, std::make_unique<TAppDatabaseEntry>(), {}};
        r.Entry->Default = IniBool(keys[0]);
        r.Entry->SetGUID(keys[1]);
        r.Entry->Name = keys[2];
        r.Entry->SetConnectString(keys[3]);
        r.Entry->ExtraLines = extra;
        r.Saved = {keys[2], keys[1], keys[3], r.Entry->Default, extra};
        read.push_back(std::move(r));
    }
    // Sections in the order of their numbers; gaps in the numbers close.
    std::stable_sort(read.begin(), read.end(), [](const TRead& a, const TRead& b) { return a.Number < b.Number; });
    for (TRead& r : read) {
        FItems.push_back(std::move(r.Entry));
        FSaved.push_back(std::move(r.Saved));
    }
    if (FProblem.isEmpty() && meaningful && FItems.empty())
        FProblem = Fmt(LC("В списке баз данных %s нет ни одной записи о базе данных (раздела [Site0] с ключом DBName).\r\nПрограмма не будет изменять этот файл; исправьте его."),
                       FSourceFile);

    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<size_t>(i)]->Default) {
            if (FDefIdx < 0)
                FDefIdx = i;
            else
                FItems[static_cast<size_t>(i)]->Default = false; // only the first mark counts
        }
    if (FDefIdx < 0 && Count() > 0) {
        FDefIdx = 0;
        FItems[0]->Default = true;
    }
    if (App) {
        TSettingsStore reg(TRegRoot::CurrentUser);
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
    TOutcome outcome;
    ReportProblem(outcome);
    return outcome;
}

std::vector<TAppDataBasesList::TSavedEntry> TAppDataBasesList::CurrentState() const
{
    std::vector<TSavedEntry> state;
    for (const auto& e : FItems)
        state.push_back({e->Name, e->GUID(), e->ConnectString(), e->Default, e->ExtraLines});
    return state;
}

QString TAppDataBasesList::RenderText() const
{
    // A value never breaks its line.
    auto oneLine = [](QString v) {
        v.replace(QLatin1Char('\r'), QLatin1Char(' '));
        v.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return v;
    };
    QStringList out = FPreamble;
    if (!out.isEmpty())
        out << QString();
    for (int i = 0; i < Count(); ++i) {
        const TAppDatabaseEntry& e = *FItems[static_cast<size_t>(i)];
        out << QStringLiteral("[Site%1]").arg(i) << QStringLiteral("Default=%1").arg(e.Default ? 1 : 0)
            << QStringLiteral("DB_GUID=") + oneLine(e.GUID()) << QStringLiteral("Name=") + oneLine(e.Name)
            << QStringLiteral("DBName=") + oneLine(e.ConnectString()) << e.ExtraLines << QString();
    }
    for (const TForeignSection& s : FForeign)
        out << s.Lines << QString();
    return out.join(FLineBreak);
}

TOutcome TAppDataBasesList::Flush()
{
    TOutcome outcome;
    // The entry used last, per user, whatever happens to the file.
    if (App && FDefIdx >= 0 && FDefIdx < Count()) {
        TSettingsStore reg(TRegRoot::CurrentUser);
        const QString key = QStringLiteral("Software\\qel\\") + App->AppSignature();
        const QString guid = DefaultDB().GUID();
        if (reg.OpenKey(key, false) && reg.ReadString(QStringLiteral("LastUsedDB")) != guid)
            reg.WriteString(QStringLiteral("LastUsedDB"), guid);
    }
    const std::vector<TSavedEntry> state = CurrentState();
    if (state == FSaved)
        return outcome; // nothing changed: the file stays as it is
    if (!FProblem.isEmpty()) {
        ReportProblem(outcome);
        return outcome;
    }
    const QString fileName = ListFileName();
    try {
        if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
            throw Exception(QFileInfo(fileName).absolutePath());
        // Written to a temporary file and renamed, so that a failed write
        // leaves the old list intact.
        QSaveFile out(fileName);
        if (!out.open(QIODevice::WriteOnly) || out.write(RenderText().toUtf8()) < 0 || !out.commit())
            throw Exception(out.errorString());
    } catch (const std::exception& e) {
        outcome.Fail(ListError(FLog, Fmt(LC("Не удалось записать список баз данных в файл %s:\r\n%s"), fileName, ExceptionMessage(e))));
        outcome.Append(Fetch());
        return outcome;
    }
    FSaved = state;
    FSourceFile = fileName;
    return outcome;
}

void TAppDataBasesList::SetDefaultDB(int idx)
{
    if (FDefIdx >= 0 && FDefIdx < Count())
        FItems[static_cast<size_t>(FDefIdx)]->Default = false;
    FDefIdx = idx;
    if (idx >= 0 && idx < Count())
        FItems[static_cast<size_t>(idx)]->Default = true;
}

TOutcome TAppDataBasesList::SetDBEntryByName(const QString& name)
{
    TOutcome outcome;
    const QString folded = name.toCaseFolded();
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<size_t>(i)]->Name.toCaseFolded() == folded) {
            SetDefaultDB(i);
            return outcome;
        }
    outcome.Fail(Fmt(LC("База данных \"%s\" не найдена в списке зарегистрированных, подключаемся к БД по умолчанию"), name),
                 CONFMSG_INFO);
    return outcome;
}

TOutcome TAppDataBasesList::AddDB(const QString& name, const QString& dbName)
{
    TOutcome outcome;
    const QString file = LocalFile(dbName);
    if (!file.isEmpty() && FileOrDirExists(file)) {
        outcome.Fail(LC("База данных с таким названием уже существует!"));
        return outcome;
    }
    // A database that the list could not register is not made at all.
    if (!FProblem.isEmpty()) {
        ReportProblem(outcome);
        return outcome;
    }
    if (!CanWrite()) {
        outcome.Fail(ListError(FLog, Fmt(LC("Не удалось записать список баз данных в файл %s:\r\n%s"), ListFileName(),
                                   QStringLiteral("Permission denied"))));
        return outcome;
    }
    auto e = std::make_unique<TAppDatabaseEntry>();
    e->SetGUID({});
    e->Name = name;
    e->SetConnectString(dbName);
    if (!file.isEmpty()) {
        // The new database is a copy of the distribution database.
        const QString source = DistDBName();
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (source.isEmpty() || !QFile::copy(source, file)) {
            outcome.Fail(ListError(FLog, Fmt(QStringLiteral("Не удалось создать файл базы данных %s из %s"), file, source)));
            return outcome;
        }
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The copy is checked before it is registered: whole, and a database.
        QString fault;
        if (QFileInfo(file).size() != QFileInfo(source).size())
            fault = QStringLiteral("the copy is incomplete");
        else
            try {
                ReadFileODS(file);
            } catch (const std::exception& e) {
                fault = QString::fromUtf8(e.what());
            }
        if (!fault.isEmpty()) {
            QFile::remove(file);
            outcome.Fail(ListError(FLog, Fmt(QStringLiteral("Не удалось создать файл базы данных %s из %s"), file, source)
                                   + QStringLiteral(":\r\n") + fault));
            return outcome;
        }
    }
    const bool makeDefault = FDefIdx == -1;
    FItems.push_back(std::move(e));
    if (makeDefault)
        SetDefaultDB(Count() - 1);
    outcome.Append(Flush());
    // A failed Flush has re-read the list without the new entry.
    if (!outcome && !file.isEmpty())
        QFile::remove(file);
    return outcome;
}

bool TAppDataBasesList::FileInUseElsewhere(int idx, const QString& file) const
{
    for (int i = 0; i < Count(); ++i)
        if (i != idx && LocalFile(FItems[static_cast<size_t>(i)]->ConnectString()) == file)
            return true;
    if (LocalFile(DistDBName()) == file)
        return true;
    if (App)
        for (const TdmAbstApp* dm : {App->MainDBConnection(), App->GlobalDBConnection()})
            if (dm && dm->Connected() && LocalFile(dm->fdbApp->DatabaseName()) == file)
                return true;
    return false;
}

TOutcome TAppDataBasesList::RemoveDB(int idx)
{
    TOutcome outcome;
    TAppDatabaseEntry& e = Items(idx);
    const QString file = LocalFile(e.ConnectString());
    // Only a file that nothing else uses goes with its entry.
    const bool deleteFile = !file.isEmpty() && !FileInUseElsewhere(idx, file);
    const QString question =
        deleteFile ? Fmt(LC("Удалить файл базы данных %s?"), QStringLiteral("\"%1\" (%2)").arg(e.Name, file))
                   : Fmt(LC("Удалить из списка базу данных \"%s\"?\r\nФайл базы данных %s удален не будет."), e.Name,
                         file.isEmpty() ? e.ConnectString() : file);
    if (Ask(question, CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes) {
        outcome.Worsen(TOutcomeStatus::Error); // declined: nothing removed, nothing to tell
        return outcome;
    }
    FItems.erase(FItems.begin() + idx);
    // The default follows its entry, or moves to the first one.
    if (idx == FDefIdx) {
        FDefIdx = -1;
        if (Count() > 0)
            SetDefaultDB(0);
    } else if (idx < FDefIdx) {
        --FDefIdx;
    }
    // The file goes only once the list no longer names it.
    outcome.Append(Flush());
    if (!outcome)
        return outcome;
    if (deleteFile)
        QFile::remove(file); // a failed delete is not an error
    return outcome;
}

void TAppDataBasesList::ClearList()
{
    FItems.clear();
    FDefIdx = -1;
}

TAppDatabaseEntry& TAppDataBasesList::AppendEntry()
{
    FItems.push_back(std::make_unique<TAppDatabaseEntry>());
    return *FItems.back();
}

TOutcome TAppDataBasesList::EnsureDefaultEntry(const QString& dataFolder)
{
    TOutcome outcome;
    if (Count() > 0)
        return outcome;
    // A list file the program must not change gets no new database (the
    // reading told why).
    if (!FProblem.isEmpty()) {
        outcome.Worsen(TOutcomeStatus::Error);
        return outcome;
    }
    QString file = dataFolder + QStringLiteral("/PabulonOvrant-DB.fdb");
    for (int n = 2; QFileInfo::exists(file); ++n)
        file = dataFolder + QStringLiteral("/PabulonOvrant-DB-%1.fdb").arg(n);
    WriteTo(FLog, QStringLiteral("Creating the working database %1").arg(file));
    return AddDB(QStringLiteral("Рабочая база данных"), file);
}
