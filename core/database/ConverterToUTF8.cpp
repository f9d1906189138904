/*
 * Converts the VARCHAR columns of a Firebird database from the character sets NONE and WIN1251 to
 * UTF8. Each text domain gets a twin in the new character set, the columns move onto the twins,
 * and after reconnecting in UTF8 every converted column is rewritten. Procedures and triggers are
 * then compiled again from their stored sources, and unreferenced domains are dropped. Triggers
 * stay inactive while data is rewritten. Every change is committed by itself, so an exception
 * midway leaves the earlier steps in place.
 */
#include "core/database/ConverterToUTF8.h"

#include "core/database/QueryHelpers.h"
#include "platform/base/Format.h"

#include <QVariantList>
#include <memory>
#include <vector>

namespace {

// Ids of the character sets in Firebird's system tables.
constexpr int CharSetNone = 0;
constexpr int CharSetOctets = 1;
constexpr int CharSetWin1251 = 52;

// Quoting keeps the exact case and special characters of a name; a quote inside it is doubled.
QString Quoted(const QString& name)
{
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// Firebird makes a domain named RDB$ and a number for a column declared with a plain type instead
// of a named domain.
bool IsImplicitDomain(const QString& name) { return name.startsWith(QLatin1String("RDB$")); }

// A column as it was before conversion. Domain keeps the original name while the column itself
// moves on, so the names of both twins can be derived from it at any step.
struct TColumn {
    QString Table;
    QString Field;
    QString Domain;
    // In characters, not bytes, as the new varchar declaration needs it.
    int Length = 0;
};

// Active is the state found before the conversion, to which the trigger returns at the end.
struct TTrigger {
    QString Name;
    bool Active = true;
};

// One conversion run on one database.
class TConverter {
public:
    explicit TConverter(TFbDatabase& db) : FDB(db) {}
    void DoConvert();

private:
    // Reading in the converter's own transaction.
    std::vector<QVariantList> Select(const QString& sql, const QVariantList& params = {});
    // A change committed at once in a transaction of its own.
    void ExecCommit(const QString& sql);

    void CreateTwinDomains();
    void CreateDomain(const QString& source, const QString& name, const QString& charSet);
    std::vector<TColumn> TextColumns(int charSetId);
    void SetColumnType(const TColumn& column, const QString& prefix);
    void RestoreOwnType(const TColumn& column);
    void Rewrite(const TColumn& column, const QString& collation);
    void RememberTriggers();
    void SwitchTriggers(bool restore);
    QString TriggerText(const QString& name, bool active);
    void RecompileProcedures();
    QString ParameterList(const QString& procedure, int type);
    void DropWinTwins();
    void DropUnusedDomains();

    TFbDatabase& FDB;
    // Used for reading only; changes run in their own transactions. It is replaced when the
    // database is reopened.
    std::unique_ptr<TFbTransaction> FTran;
    std::vector<TTrigger> FTriggers;
    // Gathered before the reconnect and rewritten after it; by then the columns are UTF8 and a
    // search by old character set would no longer find them.
    std::vector<TColumn> FConverted;
};

std::vector<QVariantList> TConverter::Select(const QString& sql, const QVariantList& params)
{
    // Callers commit this transaction between phases, and the next read starts it again.
    if (!FTran->Active())
        FTran->StartTransaction();
    IGCFIBQuery q = ExecFIBSQL(&FDB, sql, params, FTran.get());
    // The rows are copied out in full and the query is closed, so callers can change the schema
    // while they walk through the result.
    std::vector<QVariantList> rows;
    for (; !q->Eof(); q->Next()) {
        QVariantList row;
        for (int i = 0; i < q->FieldCount(); ++i) {
            const QVariant v = q->Fields(i).Value();
            // Names in the system tables can come back padded with blanks, which would end up
            // inside the quotes of generated statements.
            row << (v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v);
        }
        rows.push_back(row);
    }
    q->Close();
    return rows;
}

void TConverter::ExecCommit(const QString& sql) { ExecFIBSQLCommit(&FDB, sql); }

// A twin keeps the domain's length, default, not-null flag and check.
void TConverter::CreateDomain(const QString& source, const QString& name, const QString& charSet)
{
    // An existing twin is kept, so domains made by an earlier run do not stop this one. The count
    // always returns a row, hence the direct [0][0].
    if (Select(QStringLiteral("select count(rdb$field_name) c from rdb$fields where rdb$field_name = ?p"), {name})[0][0]
            .toInt() != 0)
        return;
    const auto rows = Select(QStringLiteral("select rdb$character_length, rdb$default_source, rdb$null_flag, "
                                            "rdb$validation_source from rdb$fields where rdb$field_name = ?p"),
                             {source});
    const QVariantList& d = rows.at(0);
    QString sql = QStringLiteral("create domain ") + Quoted(name) + QStringLiteral(" as varchar(") +
                  QString::number(d[0].toInt()) + QStringLiteral(") character set ") + charSet;
    // The stored sources already contain their keywords, DEFAULT and CHECK, and are appended as
    // they are. The clauses follow the order of the statement's grammar, with the collation last.
    if (!d[1].toString().isEmpty())
        sql += QLatin1Char(' ') + d[1].toString();
    if (d[2].toInt() == 1)
        sql += QStringLiteral(" not null");
    if (!d[3].toString().isEmpty())
        sql += QLatin1Char(' ') + d[3].toString();
    // The default collation of a character set bears the name of the set.
    sql += QStringLiteral(" collate ") + charSet;
    ExecCommit(sql);
}

void TConverter::CreateTwinDomains()
{
    // Type 37 is VARCHAR. Implicit domains are included, since columns with a type of their own
    // move through twins as well. The list is read before the first twin is made, so new twins get
    // no twins themselves.
    const auto domains =
        Select(QStringLiteral("select rdb$field_name, rdb$character_length, rdb$character_set_id from rdb$fields "
                              "where rdb$field_type = 37 and rdb$system_flag = 0 and rdb$character_set_id in (0, 52)"));
    for (const auto& d : domains) {
        if (d[1].toInt() == 0)
            continue;
        const QString name = d[0].toString();
        // A NONE domain needs both twins, as its columns pass through WIN1251 on the way to UTF8:
        // NAME gets WIN_NAME and UTF_NAME. A WIN1251 domain gets only the second.
        if (d[2].toInt() == CharSetNone)
            CreateDomain(name, QStringLiteral("WIN_") + name, QStringLiteral("WIN1251"));
        CreateDomain(name, QStringLiteral("UTF_") + name, QStringLiteral("UTF8"));
    }
}

// The VARCHAR columns of tables (views follow their tables) in a character set.
std::vector<TColumn> TConverter::TextColumns(int charSetId)
{
    const auto rows = Select(
        QStringLiteral("select rf.rdb$relation_name, rf.rdb$field_name, rf.rdb$field_source, f.rdb$character_length "
                       "from rdb$relation_fields rf "
                       "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                       "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
                       "where f.rdb$field_type = 37 and f.rdb$character_set_id = ?p and f.rdb$computed_source is null "
                       "and r.rdb$view_blr is null and coalesce(r.rdb$system_flag, 0) = 0 "
                       "order by rf.rdb$relation_name, rf.rdb$field_name"),
        {charSetId});
    std::vector<TColumn> columns;
    for (const auto& r : rows)
        columns.push_back({r[0].toString(), r[1].toString(), r[2].toString(), r[3].toInt()});
    return columns;
}

// The column moves onto the twin of its domain. The engine ignores a change
// of the character set alone in a column's own type, so a column declared
// with its own type goes through the twin of its implicit domain too.
void TConverter::SetColumnType(const TColumn& column, const QString& prefix)
{
    // The twin must exist by now: a column on RDB$12 with the prefix UTF_ becomes type
    // "UTF_RDB$12".
    ExecCommit(QStringLiteral("alter table ") + Quoted(column.Table) + QStringLiteral(" alter column ") +
               Quoted(column.Field) + QStringLiteral(" type ") + Quoted(prefix + column.Domain));
}

// A column declared with its own type gets an implicit domain in UTF8 again.
void TConverter::RestoreOwnType(const TColumn& column)
{
    if (!IsImplicitDomain(column.Domain))
        return;
    // This also takes the column off its twin, which can then be dropped as unused. Columns on
    // named domains stay on the UTF_ twin.
    ExecCommit(QStringLiteral("alter table ") + Quoted(column.Table) + QStringLiteral(" alter column ") +
               Quoted(column.Field) + QStringLiteral(" type varchar(%1) character set UTF8").arg(column.Length));
}

// Changing a column's type alters only its description; Firebird leaves the stored records in
// their old format. Assigning the column to itself makes the engine store each row anew in the
// current type. Being an update of every row, it would fire the table's update triggers if they
// were active.
void TConverter::Rewrite(const TColumn& column, const QString& collation)
{
    ExecCommit(QStringLiteral("update ") + Quoted(column.Table) + QStringLiteral(" set ") + Quoted(column.Field) +
               QStringLiteral(" = ") + Quoted(column.Field) + QStringLiteral(" collate ") + collation);
}

void TConverter::RememberTriggers()
{
    // Triggers without a stored source are left out, because TriggerText could not rebuild them.
    const auto rows = Select(QStringLiteral("select rdb$trigger_name, rdb$trigger_inactive from rdb$triggers "
                                            "where rdb$system_flag = 0 and rdb$trigger_source is not null "
                                            "order by rdb$relation_name, rdb$trigger_sequence "));
    for (const auto& r : rows)
        FTriggers.push_back({r[0].toString(), r[1].toInt() != 1});
}

// Table triggers, by their type code: before (1) or after (2) and up to
// three events in slots of two bits.
QString TriggerEvent(qint64 type)
{
    static const char* actions[] = {nullptr, "insert", "update", "delete"};
    // Adding 1 moves the before/after choice into the lowest bit and the events into the pairs
    // above it. Type 17 gives 18, binary 10010: bit 0 is clear for before, the first pair is 1 for
    // insert, the second is 2 for update, so the text is "before insert or update".
    const qint64 value = type + 1;
    QString text = (value & 1) ? QStringLiteral("after ") : QStringLiteral("before ");
    QStringList events;
    for (int slot = 1; slot <= 3; ++slot) {
        const int action = static_cast<int>((value >> (slot * 2 - 1)) & 3);
        if (action == 0)
            break;
        events << QLatin1String(actions[action]);
    }
    // Codes of database triggers have no event in the first pair: 8192 gives 8193, whose next two
    // bits are 0.
    if (events.isEmpty())
        return {};
    return text + events.join(QStringLiteral(" or "));
}

QString TConverter::TriggerText(const QString& name, bool active)
{
    const auto rows = Select(QStringLiteral("select rdb$relation_name, rdb$trigger_name, rdb$trigger_source, "
                                            "rdb$trigger_sequence, rdb$trigger_type, rdb$flags, rdb$trigger_inactive "
                                            "from rdb$triggers where rdb$trigger_name = ?p"),
                             {name});
    const QVariantList& t = rows.at(0);
    const QString state = active ? QStringLiteral(" active") : QStringLiteral(" inactive");
    // A trigger that belongs to no table has no relation name, and its type code is not decoded.
    const QString event = t[0].toString().isEmpty() ? QString() : TriggerEvent(t[4].toLongLong());
    if (event.isEmpty()) // a database or DDL trigger keeps its text
        return QStringLiteral("alter trigger ") + Quoted(name) + state;
    // Unlike a change of state alone, this compiles the body again, now against the UTF8 columns.
    // The stored trigger source begins with its own AS, so none is added here.
    return QStringLiteral("create or alter trigger ") + Quoted(name) + QStringLiteral(" for ") +
           Quoted(t[0].toString()) + QLatin1Char(' ') + state + QLatin1Char(' ') + event +
           QStringLiteral(" position ") + QString::number(t[3].toInt()) + QLatin1Char(' ') + t[2].toString();
}

// Off: every trigger inactive. Restore: recompiled in its remembered state.
void TConverter::SwitchTriggers(bool restore)
{
    for (const TTrigger& trigger : FTriggers) {
        if (restore)
            ExecCommit(TriggerText(trigger.Name, trigger.Active));
        else
            ExecCommit(QStringLiteral("alter trigger ") + Quoted(trigger.Name) + QStringLiteral(" inactive"));
    }
}

QString ParameterType(const QVariantList& p)
{
    // name, source, type, length, sub-type, scale, precision, char length,
    // charset, default, null flag, segment length
    const int type = p[2].toInt();
    const int length = p[3].toInt();
    const int subType = p[4].toInt();
    // Firebird stores the scale as a negative power of ten: -2 means two decimals.
    const int scale = -p[5].toInt();
    const int precision = p[6].toInt();
    // The character length is Null for types that are not text; the byte length then stands in.
    const int chars = p[7].isNull() ? length : p[7].toInt();
    const QString octets = p[8].toInt() == CharSetOctets ? QStringLiteral(" character set OCTETS") : QString();
    // NUMERIC and DECIMAL are stored as integers and differ from them by the sub-type, so they
    // must be caught before the switch. Type 8 with sub-type 1, precision 9 and scale -2 gives
    // numeric(9,2), not integer.
    const bool exact = (type == 7 || type == 8 || type == 16) && subType != 0;
    if (exact)
        return Fmt(subType == 2 ? QStringLiteral("decimal(%d,%d)") : QStringLiteral("numeric(%d,%d)"), precision, scale);
    switch (type) {
    case 7: return QStringLiteral("smallint");
    case 8: return QStringLiteral("integer");
    case 9: return QStringLiteral("quad");
    case 10: return QStringLiteral("float");
    case 12: return QStringLiteral("date");
    case 13: return QStringLiteral("time");
    case 14: return Fmt(QStringLiteral("char(%d)"), chars) + octets;
    case 16: return QStringLiteral("bigint");
    case 23: return QStringLiteral("boolean");
    case 27: return QStringLiteral("double precision");
    case 35: return QStringLiteral("timestamp");
    // Apart from OCTETS no character set is written, so text parameters take the database's
    // default, which is UTF8 by the time procedures are compiled.
    case 37: return Fmt(QStringLiteral("varchar(%d)"), chars) + octets;
    case 261: return Fmt(QStringLiteral("blob sub_type %d"), subType);
    default: return Fmt(QStringLiteral("varchar(%d)"), chars);
    }
}

// Type 0 selects the input parameters, 1 the output ones. A procedure without any gives empty
// text, which lets the caller leave out the brackets. Types are spelled out even for parameters
// declared through a domain.
QString TConverter::ParameterList(const QString& procedure, int type)
{
    const auto rows = Select(
        QStringLiteral("select rdb$parameter_name, rdb$field_source, f.rdb$field_type, f.rdb$field_length, "
                       "f.rdb$field_sub_type, f.rdb$field_scale, f.rdb$field_precision, f.rdb$character_length, "
                       "f.rdb$character_set_id, p.rdb$default_source, p.rdb$null_flag "
                       "from rdb$procedure_parameters p join rdb$fields f on p.rdb$field_source = f.rdb$field_name "
                       "where rdb$procedure_name = ?p and rdb$parameter_type = ?t and p.rdb$package_name is null "
                       "order by rdb$parameter_number"),
        {procedure, type});
    QStringList params;
    for (const auto& p : rows) {
        QString text = Quoted(p[0].toString()) + QLatin1Char(' ') + ParameterType(p);
        // In a parameter declaration NOT NULL comes before the default.
        if (p[10].toInt() == 1)
            text += QStringLiteral(" not null");
        if (!p[9].toString().isEmpty())
            text += QLatin1Char(' ') + p[9].toString();
        params << text + QLatin1Char(' ');
    }
    return params.join(QStringLiteral(", "));
}

void TConverter::RecompileProcedures()
{
    // Procedures inside packages are left out, as ALTER PROCEDURE cannot address them.
    const auto procedures =
        Select(QStringLiteral("select distinct rdb$procedure_name from rdb$procedures where rdb$package_name is null "
                              "and coalesce(rdb$system_flag, 0) = 0"));
    for (const auto& row : procedures) {
        const QString name = row[0].toString();
        QString text = QStringLiteral("alter procedure ") + Quoted(name) + QLatin1Char('\r');
        const QString in = ParameterList(name, 0);
        if (!in.isEmpty())
            text += QStringLiteral("(") + in + QStringLiteral(") ") + QLatin1Char('\r');
        const QString out = ParameterList(name, 1);
        if (!out.isEmpty())
            text += QStringLiteral("returns (") + out + QStringLiteral(") ") + QLatin1Char('\r');
        const auto source = Select(
            QStringLiteral("select rdb$procedure_source from rdb$procedures where rdb$procedure_name = ?p"), {name});
        // The stored source of a procedure starts after AS, unlike that of a trigger, so the word
        // is added here.
        text += QStringLiteral("as ") + source.at(0)[0].toString();
        ExecCommit(text);
    }
}

// The domains that nothing refers to: no column, no parameter, no argument
// of a function and no compiled code.
static const char* UnusedDomainsCondition =
    "f.rdb$field_name not starting with 'RDB$' and coalesce(f.rdb$system_flag, 0) = 0 "
    "and not exists (select 1 from rdb$relation_fields rf where rf.rdb$field_source = f.rdb$field_name) "
    "and not exists (select 1 from rdb$procedure_parameters pp where pp.rdb$field_source = f.rdb$field_name) "
    "and not exists (select 1 from rdb$function_arguments fa where fa.rdb$field_source = f.rdb$field_name) "
    "and not exists (select 1 from rdb$dependencies d where d.rdb$depended_on_name = f.rdb$field_name "
    "and d.rdb$depended_on_type = 9)";

// The WIN_ twins are only a halfway stop for NONE columns, so they can go once those columns have
// reached UTF8. One that something still refers to is kept.
void TConverter::DropWinTwins()
{
    const auto rows = Select(QStringLiteral("select f.rdb$field_name from rdb$fields f where f.rdb$field_type = 37 "
                                            "and f.rdb$character_set_id = 52 and f.rdb$computed_source is null "
                                            "and f.rdb$field_name starting with ?p and ") +
                                 QLatin1String(UnusedDomainsCondition),
                             {QStringLiteral("WIN_")});
    for (const auto& r : rows)
        ExecCommit(QStringLiteral("drop domain ") + Quoted(r[0].toString()));
}

// Not limited to twins: a named domain that nothing used even before the conversion goes too.
void TConverter::DropUnusedDomains()
{
    const auto rows =
        Select(QStringLiteral("select f.rdb$field_name from rdb$fields f where ") + QLatin1String(UnusedDomainsCondition));
    for (const auto& r : rows)
        ExecCommit(QStringLiteral("drop domain ") + Quoted(r[0].toString()));
}

// The order of the phases matters: twins before columns, triggers off before any update, the
// reconnect before the final rewrite, and dropping domains last, when no old reference is left.
void TConverter::DoConvert()
{
    FTran = std::make_unique<TFbTransaction>(&FDB);
    // Read committed lets later reads see the domains and types that the separate transactions
    // have committed meanwhile.
    FTran->SetReadCommitted();
    CreateTwinDomains();
    // Must come before the switch-off, or every trigger would be remembered as inactive.
    RememberTriggers();
    SwitchTriggers(false);
    FTran->Commit();

    // These columns already know their character set, so the type change is enough for now; their
    // rows are rewritten after the reconnect.
    for (const TColumn& c : TextColumns(CharSetWin1251)) {
        SetColumnType(c, QStringLiteral("UTF_"));
        RestoreOwnType(c);
        FConverted.push_back(c);
    }
    FTran->Commit();
    // NONE holds the bytes of WIN1251 text: they become WIN1251 first, are
    // stored so, and only then turn into UTF8.
    for (const TColumn& c : TextColumns(CharSetNone)) {
        SetColumnType(c, QStringLiteral("WIN_"));
        // Without this step the bytes would go from NONE straight to UTF8 with nothing to say
        // which letters they stand for.
        Rewrite(c, QStringLiteral("WIN1251"));
        SetColumnType(c, QStringLiteral("UTF_"));
        RestoreOwnType(c);
        FConverted.push_back(c);
    }
    FTran->Commit();
    DropWinTwins();
    // Affects only what is declared from now on, so it has to precede the compiling of procedures,
    // whose text parameters name no character set.
    ExecCommit(QStringLiteral("alter database set default character set UTF8"));
    if (FTran->Active())
        FTran->Commit();

    FTran.reset(); // the transaction belongs to the attachment being closed
    FDB.Close(true);
    // The connection's character set takes effect when attaching, hence the close before and the
    // open after.
    FDB.SetCharSet(QStringLiteral("UTF8"));
    FDB.Open();
    FTran = std::make_unique<TFbTransaction>(&FDB);
    FTran->SetReadCommitted();

    for (const TColumn& c : FConverted)
        Rewrite(c, QStringLiteral("UTF8"));
    RecompileProcedures();
    // Comes after the rewrite, so the updates fire no triggers, and after the procedures, so
    // trigger bodies that call them compile against their new form.
    SwitchTriggers(true);
    if (FTran->Active())
        FTran->Commit();
    DropUnusedDomains();
}

} // namespace

// The database is closed and reopened on the way: queries and transactions the caller holds on it
// must be finished first. On success it is left open with UTF8 as its connection character set.
void TConverterToUTF8::Convert(TFbDatabase& db)
{
    TConverter converter(db);
    converter.DoConvert();
}
