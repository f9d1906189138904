#include "core/database/FIBScript.h"

#include "core/database/ConverterToUTF8.h"
#include "core/database/ScriptFiles.h"
#include "core/database/ScriptHost.h"
#include "core/database/ScriptSecrets.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/firebird/FbConnectString.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTime>

namespace {

// A stop asked for by the user, noticed while messages are pumped.
PABULON_EXCEPTION_CLASS(EScriptStopped, Exception)

QString NowText() { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")); }

// The server ignores leading comments; dropping them keeps the access
// layer from reading ":name" in a procedure body as a parameter.
QString WithoutLeadingComments(const QString& sql)
{
    qsizetype i = 0;
    const qsizetype n = sql.size();
    for (;;) {
        while (i < n && sql[i].isSpace())
            ++i;
        if (sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0)
                return sql.mid(i);
            i = end + 2;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end + 1;
        } else {
            return sql.mid(i);
        }
    }
}

void CheckWordCount(bool ok, const char* message)
{
    if (!ok)
        throw EInvalidParameters(QString::fromUtf8(message));
}

// A path with the links of its folders resolved as far as they exist; the
// last part is resolved too when `followLast` (a file that is read) and
// left as it is otherwise (a link that is deleted is the link itself).
QString RealPath(const QString& path, bool followLast)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QFileInfo fi(clean);
    if (followLast && fi.exists())
        return fi.canonicalFilePath();
    QString folder = fi.absolutePath();
    QStringList rest{fi.fileName()};
    while (!QFileInfo::exists(folder) && folder != QLatin1String("/")) {
        rest.prepend(QFileInfo(folder).fileName());
        folder = QFileInfo(folder).absolutePath();
    }
    const QString real = QFileInfo(folder).canonicalFilePath();
    return QDir::cleanPath((real.isEmpty() ? folder : real) + QLatin1Char('/') + rest.join(QLatin1Char('/')));
}

bool IsInside(const QString& path, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString f = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(f);
}

} // namespace

QString TFIBScript::CommandFile(const QString& name, bool followLast) const
{
    if (name.isEmpty())
        throw EInvalidParameters(QStringLiteral("No file name"));
    const TFbConnectString db = TFbConnectString::Parse(FDatabase ? FDatabase->DatabaseName() : QString());
    QString path = name;
    if (QDir::isRelativePath(path)) {
        if (FBasePath.isEmpty() && (db.HasServer() || db.Path.isEmpty()))
            throw EInvalidParameters(QStringLiteral("The file %1 has no folder to be found in").arg(name));
        path = (FBasePath.isEmpty() ? QFileInfo(db.Path).absolutePath() + QLatin1Char('/') : FBasePath) + path;
    }
    // A database of a server: its files are the server's, beside it.
    if (db.HasServer()) {
        const QString clean = QDir::cleanPath(path);
        const QString dbFolder = QDir::cleanPath(db.Path).section(QLatin1Char('/'), 0, -2);
        if (!IsInside(clean, dbFolder))
            throw EInvalidParameters(QStringLiteral("The file %1 lies outside the database's folder").arg(path));
        return clean;
    }
    const QString real = RealPath(path, followLast);
    const QString scriptFolder = FBasePath.isEmpty() ? QString() : RealPath(FBasePath, true);
    const QString dbFolder = db.Path.isEmpty() ? QString() : QFileInfo(RealPath(db.Path, true)).absolutePath();
    if (!IsInside(real, scriptFolder) && !IsInside(real, dbFolder))
        throw EInvalidParameters(
            QStringLiteral("The file %1 lies outside the folders of the script and of the database").arg(path));
    return real;
}

TFIBScript::TFIBScript(TScriptHost* host) : FHost(host) {}

TFIBScript::~TFIBScript() = default;

void TFIBScript::SetDatabase(TFbDatabase* db) { FDatabase = db; }

void TFIBScript::SetTransaction(TFbTransaction* tr) { FTransaction = tr; }

void TFIBScript::SetScriptText(const QString& text)
{
    FScript = ScriptLinesFromText(text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text);
}

TScriptHost& TFIBScript::Host()
{
    if (!FHost) {
        FOwnHost = std::make_unique<TDefaultScriptHost>(FDatabase ? FDatabase->Client() : TFbClient());
        FHost = FOwnHost.get();
    }
    return *FHost;
}

int TFIBScript::LinesRead() const { return FReader ? FReader->LinesRead() : 0; }

// ---- the run ------------------------------------------------------------------

void TFIBScript::Execute(const QString& baseFolder)
{
    FBasePath = baseFolder;
    FTerm = QStringLiteral(";");
    FError = false;
    FStopRequested = false;
    TScriptReader reader(FScript);
    FReader = &reader;
    struct TReaderReset {
        TScriptReader*& Reader;
        ~TReaderReset() { Reader = nullptr; }
    } resetReader{FReader};

    TScriptLineMasker masker;
    while (!reader.AtEnd()) {
        NotifyLine(QStringLiteral("Statement started: ") + NowText(), 0, 0);
        masker.StartStatement();
        const QStringList lines = reader.ReadStatement(
            [&](const QString& line, int linesRead) { NotifyLine(masker.MaskLine(line), linesRead, LineCount()); });
        if (lines.isEmpty())
            break;
        try {
            Perform(lines);
            CommitIfActive();
            StartIfConnected();
        } catch (const EAbort&) {
            return; // "break script": nothing more runs and nothing is committed
        } catch (const EScriptStopped& e) {
            FError = true;
            NotifyError(MaskScriptSecrets(StatementText(lines)), QStringLiteral("FAILED: ") + e.Message(), LinesRead(),
                        LineCount());
            break;
        } catch (const std::exception& e) {
            FError = true;
            const bool hard = NotifyError(MaskScriptSecrets(StatementText(lines)),
                                          QStringLiteral("FAILED: ") + ExceptionMessage(e), LinesRead(), LineCount());
            if (hard)
                break;
        }
    }
    try {
        CommitIfActive();
    } catch (const std::exception& e) {
        FError = true;
        NotifyError(QString(), QStringLiteral("FAILED - ") + ExceptionMessage(e), LinesRead(), LineCount());
    }
}

void TFIBScript::Perform(const QStringList& lines)
{
    const QString text = StatementText(lines);
    NotifyProgress(MaskScriptSecrets(text));
    PumpMessages();
    const QStringList words = StatementWords(lines);
    const TScriptCommand command = RecogniseCommand(words);
    if (command != TScriptCommand::None)
        RunCommand(command, words, text);
    else
        RunSql(text, words);
}

void TFIBScript::RunCommand(TScriptCommand command, const QStringList& words, const QString& text)
{
    using C = TScriptCommand;
    const auto wordCount = words.size();
    switch (command) {
    case C::None:
        break;
    case C::Connect:
        Connect(words);
        break;
    case C::SetNames:
        SetNames(words);
        break;
    case C::CreateDatabase:
        CreateDatabase(words);
        break;
    case C::DropDatabase:
        DropDatabase(words);
        break;
    case C::SetTerm:
        CheckWordCount(wordCount == 3, "Incorrect Set Term");
        FTerm = words[2];
        FReader->SetTerminator(FTerm);
        break;
    case C::Commit:
        CommitIfActive();
        StartIfConnected();
        break;
    case C::Reconnect:
        Reconnect();
        break;
    case C::BreakScript:
        Abort();
    case C::BreakToDebugger:
        break;
    case C::SetSqlDialect: {
        bool ok = false;
        const int dialect = wordCount >= 4 ? words[3].toInt(&ok) : 0;
        CheckWordCount(ok, "Incorrect SQL dialect");
        FDatabase->SetSQLDialect(dialect);
        break;
    }
    case C::SetBlobFile:
        CheckWordCount(wordCount >= 3, "Incorrect parameters for set blobfile");
        FBlobFile = CommandFile(ScriptFilePath(words[2], QString()), true);
        break;
    case C::InsertInto:
    case C::UpdateOrInsert:
    case C::UpdateSet:
        RunWithBlobRefs(text, words, true);
        break;
    case C::SetInsertFile:
        CheckWordCount(wordCount >= 3, "Incorrect parameters for set insertfile");
        FInsertFile = CommandFile(ScriptFilePath(words[2], QString()), true);
        break;
    case C::SetUpdateFile:
        CheckWordCount(wordCount >= 3, "Incorrect parameters for set updatefile");
        FUpdateFile = CommandFile(ScriptFilePath(words[2], QString()), true);
        break;
    case C::MassiveInsert:
    case C::MassiveUpdate:
        RunBulk(text, words);
        break;
    case C::ConvertToUtf8:
        CommitIfActive();
        TConverterToUTF8::Convert(*FDatabase);
        StartIfConnected();
        break;
    case C::Defragment:
        Defragment();
        break;
    case C::SetClientLib:
        SetClientLib(words);
        break;
    case C::BackupDatabase:
        BackupDatabase(words);
        break;
    case C::RestoreDatabase:
        RestoreDatabase(words);
        break;
    case C::ShellDel:
        // Only the deletion of a file: no outside program runs. A name in
        // double quotes may hold blanks.
        if (wordCount >= 3)
            QFile::remove(CommandFile(UnquoteWord(words.mid(2).join(QLatin1Char(' '))), false));
        break;
    case C::RecalcRawDictQlt:
        CheckWordCount(wordCount == 2, "Incorrect parameter count to recalc_raw_dict_qlt");
        Host().RecalcRawDictQlt(words[1]);
        break;
    case C::IgnoreErrors:
        CheckWordCount(wordCount == 3, "Incorrect params to ignore errors");
        if (words[2].compare(QLatin1String("on"), Qt::CaseInsensitive) == 0)
            FIgnoreHardErrors = true;
        else if (words[2].compare(QLatin1String("off"), Qt::CaseInsensitive) == 0)
            FIgnoreHardErrors = false;
        break;
    case C::FixLocale:
        RunFixLocale();
        break;
    }
}

// ---- SQL ----------------------------------------------------------------------

void TFIBScript::RunSql(const QString& text, const QStringList& words)
{
    const QString masked = MaskScriptSecrets(text);
    NotifyProgress(masked);
    PumpMessages();
    ApplyTransactionRule(words);
    if (OnExecuteSQL)
        OnExecuteSQL(this);
    StartIfInactive();
    const QString sql = WithoutLeadingComments(text);
    if (sql.trimmed().isEmpty())
        throw EFIBError(QStringLiteral("Can't Prepare , because  query is empty"));
    TFbQuery query(FDatabase, FTransaction);
    query.SetSQL(sql);
    Execute(query, masked, true);
}

void TFIBScript::RunWithBlobRefs(const QString& text, const QStringList& words, bool timed)
{
    ApplyTransactionRule(words);
    StartIfInactive();
    TFbQuery query(FDatabase, FTransaction);
    query.SetSQL(text);
    if (text.contains(QLatin1String(":h"), Qt::CaseInsensitive)) {
        const QStringList& names = query.ParamNames();
        for (int i = 0; i < names.size(); ++i)
            if (const auto ref = ParseBlobRef(names[i]))
                query.SetParam(i, ReadBlobRange(FBlobFile, ref->Offset, ref->Length, MaxBlobRefLength));
    }
    Execute(query, MaskScriptSecrets(text), timed);
}

void TFIBScript::Execute(TFbQuery& query, const QString& masked, bool timed)
{
    QElapsedTimer timer;
    timer.start();
    query.ExecQuery();
    if (!timed || !ProfilingEnabled || !OnError || !query.Prepared())
        return;
    qint64 selects = 0;
    if (query.StatementType() == TFbStatementType::Select || query.StatementType() == TFbStatementType::SelectForUpdate)
        for (; !query.Eof(); query.Next())
            ++selects;
    const double ms = static_cast<double>(timer.nsecsElapsed() / 1000) / 1000.0;
    const qint64 rows = query.RowsAffected();
    const TFbStatementType type = query.StatementType();
    const QString report =
        Fmt(QStringLiteral("Profiling: Statement executed in %f ms. \r\nUpdates: %d Deletes: %d Inserts: %d Selects: %d.\r\n"),
            ms, type == TFbStatementType::Update ? rows : 0, type == TFbStatementType::Delete ? rows : 0,
            type == TFbStatementType::Insert ? rows : 0, selects);
    bool ignored = false;
    OnError(this, masked, report, LinesRead(), LineCount(), ignored);
}

void TFIBScript::RunBulk(const QString& text, const QStringList& words)
{
    const QStringList rows = ReadBulkFileLines(FInsertFile);
    int tried = 0;
    for (const QString& row : rows) {
        ++tried;
        const QString statement = BulkRowStatement(text, words[0], row);
        const QString masked = MaskScriptSecrets(statement);
        NotifyProgress(masked);
        PumpMessages();
        try {
            RunWithBlobRefs(statement, MakeTokens(statement), false);
        } catch (const EAbort&) {
            throw;
        } catch (const EScriptStopped&) {
            throw;
        } catch (const std::exception& e) {
            FError = true;
            const QString line = QStringLiteral("FAILED - \r") + masked + QStringLiteral("\r") + ExceptionMessage(e) +
                                 QStringLiteral("\r") + QStringLiteral(" in file: ") + FInsertFile +
                                 QStringLiteral(" at line:") + QString::number(tried);
            if (NotifyError(masked, line, 1, 1))
                throw;
        }
    }
}

void TFIBScript::RunFixLocale()
{
    const QString fileName = FBasePath + QStringLiteral("fixlocale.sql");
    ApplyTransactionRule(QStringList{QStringLiteral("fixlocale")});
    QString text;
    try {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw EScriptFileError(QStringLiteral("Cannot open file: %1").arg(fileName));
        text = QString::fromUtf8(file.readAll());
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        StartIfInactive();
        TFbQuery query(FDatabase, FTransaction);
        query.SetSQL(text);
        query.ExecQuery();
    } catch (const std::exception& e) {
        FError = true;
        const QString masked = MaskScriptSecrets(text);
        const QString line = QStringLiteral("FAILED - \r\n") + masked + QStringLiteral("\r\n") + ExceptionMessage(e) +
                             QStringLiteral("\r\n") + QStringLiteral(" in file: ") + fileName;
        if (NotifyError(masked, line, 1, 1))
            throw;
    }
}

// ---- commands -----------------------------------------------------------------

void TFIBScript::Connect(const QStringList& words)
{
    CheckWordCount(words.size() >= 6, "Too few paramters for connect");
    if (FDatabase->Connected()) {
        CommitIfActive();
        FDatabase->Close();
    }
    FDatabase->SetUserName(QString());
    FDatabase->SetPassword(QString());
    FDatabase->SetRoleName(QString());
    FDatabase->SetDatabaseName(UnquoteWord(words[1]));
    for (int i = 2; i + 1 < words.size(); i += 2) {
        const QString value = UnquoteWord(words[i + 1]);
        if (words[i].compare(QLatin1String("user"), Qt::CaseInsensitive) == 0)
            FDatabase->SetUserName(value);
        else if (words[i].compare(QLatin1String("password"), Qt::CaseInsensitive) == 0)
            FDatabase->SetPassword(value);
        else if (words[i].compare(QLatin1String("role"), Qt::CaseInsensitive) == 0)
            FDatabase->SetRoleName(value);
    }
    FDatabase->Open();
    StartIfInactive();
}

void TFIBScript::SetNames(const QStringList& words)
{
    CheckWordCount(words.size() == 3, "Incorrect parameters for set names");
    CloseDatabase();
    FDatabase->SetCharSet(words[2]);
    OpenDatabase();
    StartIfInactive();
}

void TFIBScript::CreateDatabase(const QStringList& words)
{
    CheckWordCount(words.size() >= 7, "Too few paramters for create");
    CloseDatabase();
    FDatabase->SetUserName(QString());
    FDatabase->SetPassword(QString());
    FDatabase->SetRoleName(QString());
    FDatabase->SetDatabaseName(UnquoteWord(words[2]));
    int pageSize = 8192;
    for (int i = 3; i + 1 < words.size(); i += 2) {
        const QString name = words[i].toLower();
        const QString value = UnquoteWord(words[i + 1]);
        if (name == QLatin1String("user"))
            FDatabase->SetUserName(value);
        else if (name == QLatin1String("password"))
            FDatabase->SetPassword(value);
        else if (name == QLatin1String("role"))
            FDatabase->SetRoleName(value);
        else if (name == QLatin1String("page_size"))
            pageSize = value.toInt();
        else
            throw EInvalidParameters(QStringLiteral("Unknown parameter for create database: ") + words[i]);
    }
    FDatabase->CreateDatabase(pageSize);
    StartIfInactive();
}

void TFIBScript::DropDatabase(const QStringList& words)
{
    CheckWordCount(words.size() == 2, "Incorrect Drop Database");
    CommitIfActive();
    try {
        FDatabase->DropDatabase();
    } catch (...) {
        StartIfConnected();
        throw;
    }
}

void TFIBScript::Reconnect()
{
    CloseDatabase();
    if (ReconnectDelayMs > 0)
        QThread::msleep(static_cast<unsigned long>(ReconnectDelayMs));
    OpenDatabase();
    StartIfInactive();
}

void TFIBScript::Defragment()
{
    CloseDatabase();
    if (!Host().PerformDefragment(FDatabase->DatabaseName(), false))
        throw Exception(LC("Не получилась промежуточная дефрагментация во время процесса обновления"));
    OpenDatabase();
    StartIfInactive();
}

void TFIBScript::SetClientLib(const QStringList& words)
{
    CheckWordCount(words.size() >= 3, "Incorrect parameters for set clientlib");
    // The library always comes from the program folder.
    const QString name = words[2];
    if (name.startsWith(QLatin1Char('/')) || name.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        throw EInvalidParameters(QStringLiteral("Incorrect client library name: ") + name);
    CloseDatabase();
    Host().LoadClientLibrary(Host().StartupDir() + name);
}

void TFIBScript::BackupDatabase(const QStringList& words)
{
    CheckWordCount(words.size() >= 3, "Incorrect parameters for backup database");
    const QString file = CommandFile(UnquoteWord(words[2]), false);
    CloseDatabase();
    Host().BackupDB(FDatabase->DatabaseName(), file);
}

void TFIBScript::RestoreDatabase(const QStringList& words)
{
    CheckWordCount(words.size() >= 3, "Incorrect parameters for restore database");
    const QString file = CommandFile(UnquoteWord(words[2]), true);
    CloseDatabase();
    Host().RestoreDB(FDatabase->DatabaseName(), file, false);
    OpenDatabase();
    StartIfInactive();
}

// ---- the transaction ----------------------------------------------------------

void TFIBScript::ApplyTransactionRule(const QStringList& words)
{
    const bool definition = IsDefinitionStatement(words);
    if (definition != FMetaData) {
        CommitIfActive();
        StartIfConnected();
    }
    FMetaData = definition;
}

void TFIBScript::CommitIfActive()
{
    if (FTransaction && FTransaction->Active())
        FTransaction->Commit();
}

void TFIBScript::StartIfConnected()
{
    if (FTransaction && !FTransaction->Active() && FDatabase && FDatabase->Connected())
        FTransaction->StartTransaction();
}

void TFIBScript::StartIfInactive()
{
    if (FTransaction && !FTransaction->Active())
        FTransaction->StartTransaction();
}

void TFIBScript::CloseDatabase()
{
    CommitIfActive();
    if (FDatabase->Connected())
        FDatabase->Close();
}

void TFIBScript::OpenDatabase()
{
    if (!FDatabase->Connected())
        FDatabase->Open();
}

// ---- events -------------------------------------------------------------------

void TFIBScript::NotifyLine(const QString& line, int lineNo, int numLines)
{
    if (OnProcessLine)
        OnProcessLine(this, QString(), line, lineNo, numLines);
}

void TFIBScript::NotifyProgress(const QString& expression)
{
    if (OnProgressLine)
        OnProgressLine(this, expression, QString(), LinesRead(), LineCount());
}

bool TFIBScript::NotifyError(const QString& expression, const QString& line, int lineNo, int numLines)
{
    // Without a handler a failure stops the run unless errors are ignored.
    bool hard = !FIgnoreHardErrors;
    if (OnError)
        OnError(this, expression, MaskScriptSecrets(line), lineNo, numLines, hard);
    return hard || FStopRequested;
}

void TFIBScript::PumpMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    if (FStopRequested)
        throw EScriptStopped(QStringLiteral("Script stopped by the user"));
}
