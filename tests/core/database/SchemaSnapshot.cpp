/*
 * Builds a Firebird database from a folder of DDL scripts, and turns a database into text lines
 * grouped by category so that two of them can be compared as strings. Both readers open the file,
 * send their queries through Lines and store each result in a map under its category name. Lines
 * renders every field with FieldText, which masks the values that depend on the day. The
 * categories are sorted, except for the columns, whose order is itself compared.
 * SnapshotDifference takes two such maps and reports what differs, or returns an empty string.
 */
#include "SchemaSnapshot.h"

#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbScript.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <set>

namespace {

// Values that depend on the day a database was made: only whether they are set.
bool IsDayDependent(const TFbField& f)
{
    // Matters for the "select *" reads of ReadDataSnapshot, where the fields come from user tables
    // and carry the table's name.
    return f.RelationName().trimmed() == QLatin1String("APP$VERSION") &&
           (f.Name() == QLatin1String("DATE_GS") || f.Name() == QLatin1String("FSS_COUNT"));
}

QString FieldText(TFbField& f)
{
    // The null test comes first, so a day-dependent field still shows whether it is set: null
    // gives "<null>", any date or count gives "<set>". Null also stays distinct from an empty
    // string.
    if (f.IsNull())
        return QStringLiteral("<null>");
    if (IsDayDependent(f))
        return QStringLiteral("<set>");
    // Trimming drops the blanks that pad CHAR values, so 'AB   ' and 'AB' read the same.
    return f.AsString().trimmed();
}

// Every row of `sql` as one line of its columns joined by " | ".
QStringList Lines(TFbDatabase& db, const QString& sql)
{
    QStringList lines;
    // Each call reads in a transaction of its own, so a snapshot is made of many separate reads
    // and the database must not change between them.
    TFbTransaction tr(&db);
    tr.StartTransaction();
    TFbQuery q(&db, &tr);
    q.SetSQL(sql);
    q.ExecQuery();
    while (!q.Eof()) {
        QStringList cols;
        for (int i = 0; i < q.FieldCount(); ++i)
            cols << FieldText(q.Fields(i));
        lines << cols.join(QStringLiteral(" | "));
        q.Next();
    }
    tr.Commit();
    return lines;
}

// Takes a copy and sorts it here rather than in SQL, since rows without an "order by" come back in
// no promised order and "select *" has no known column to sort by.
QStringList Sorted(QStringList l)
{
    l.sort();
    return l;
}

// Index or constraint columns in their order.
const char* kSegments = "(select list(f, ',') from (select trim(s.rdb$field_name) f from rdb$index_segments s "
                        "where s.rdb$index_name = %1 order by s.rdb$field_position))";

// The argument is an SQL expression from the outer query, not an index name, which makes this a
// correlated subquery. An index on (A, B) gives "A,B" and one on (B, A) gives "B,A", so the two
// differ. A constraint without an index gives null.
QString Segments(const QString& indexExpr) { return QString::fromLatin1(kSegments).arg(indexExpr); }

} // namespace

void BuildDatabaseFromScripts(const QString& file, const QString& folder, const QString& version)
{
    // Starts from nothing: a file left by an earlier run must not mix with the scripts. With no
    // such file, remove just returns false.
    QFile::remove(file);
    TFbDatabase db{testing_support::FbClient()};
    db.SetDatabaseName(file);
    db.CreateDatabase();
    const QDir dir(folder);
    // Name order compares text, not numbers: "10_x.sql" runs before "2_x.sql", so numbered scripts
    // need leading zeros.
    const QStringList scripts = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    // A fatal assertion returns from this function only. The caller goes on, with the database
    // unfinished, unless it checks for a fatal failure itself.
    ASSERT_FALSE(scripts.isEmpty()) << folder.toStdString();
    for (const QString& name : scripts) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        for (const QString& stmt : SplitSqlScript(QString::fromUtf8(f.readAll()))) {
            // Explicit commits are skipped in any letter case, because each statement already runs
            // through its own ExecSql call.
            if (stmt.compare(QStringLiteral("commit"), Qt::CaseInsensitive) != 0)
                testing_support::ExecSql(&db, stmt);
        }
    }
    // There is no "where", so every row gets the version. The scripts must have created the table
    // and its row, as an update of an empty table changes nothing.
    testing_support::ExecSql(&db, QStringLiteral("update app$version set version = ?"), {version});
    db.Close();
    // Replaces the whole permission set, so on Unix the group and others lose any access they had.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TSchemaSnapshot ReadSchemaSnapshot(const QString& file)
{
    TFbDatabase db{testing_support::FbClient()};
    db.SetDatabaseName(file);
    db.Open();
    // In the queries below, coalesce makes null and its default read the same, such as a null flag
    // of null and of 0. The default is -1 where 0 is a real value, as with character set ids. The
    // casts turn source blobs into text; Firebird raises an error on a source that is too long
    // instead of cutting it.
    TSchemaSnapshot s;
    // Columns in their table's order; made-up domain names are left out.
    s["columns"] = Lines(db, QStringLiteral(
        "select trim(rf.rdb$relation_name), trim(rf.rdb$field_name), f.rdb$field_type, coalesce(f.rdb$field_sub_type, 0), "
        "f.rdb$field_length, coalesce(f.rdb$field_scale, 0), coalesce(f.rdb$field_precision, 0), "
        "coalesce(f.rdb$character_length, 0), coalesce(f.rdb$character_set_id, -1), coalesce(f.rdb$collation_id, 0), "
        "coalesce(rf.rdb$null_flag, 0), coalesce(f.rdb$null_flag, 0), "
        "iif(rf.rdb$field_source starting with 'RDB$', '', trim(rf.rdb$field_source)), "
        "cast(coalesce(rf.rdb$default_source, f.rdb$default_source) as varchar(1000)), "
        "coalesce(rf.rdb$identity_type, -1), cast(f.rdb$computed_source as varchar(4000)) "
        "from rdb$relation_fields rf "
        "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
        "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
        "where coalesce(r.rdb$system_flag, 0) = 0 "
        "order by rf.rdb$relation_name, rf.rdb$field_position"));
    // Holds views as well as tables; the view source is "<null>" for a table.
    s["relations"] = Sorted(Lines(db, QStringLiteral(
        "select trim(rdb$relation_name), coalesce(rdb$relation_type, 0), cast(rdb$view_source as varchar(8000)) "
        "from rdb$relations where coalesce(rdb$system_flag, 0) = 0")));
    // The unnamed domains that Firebird makes for single columns are left out here, as their types
    // are already part of the "columns" lines.
    s["domains"] = Sorted(Lines(db, QStringLiteral(
        "select trim(rdb$field_name), rdb$field_type, coalesce(rdb$field_sub_type, 0), rdb$field_length, "
        "coalesce(rdb$field_scale, 0), coalesce(rdb$null_flag, 0), cast(rdb$default_source as varchar(1000)), "
        "cast(rdb$validation_source as varchar(4000)) "
        "from rdb$fields where coalesce(rdb$system_flag, 0) = 0 and rdb$field_name not starting with 'RDB$'")));
    // The rights every account gets.
    s["grants"] = Sorted(Lines(db, QStringLiteral(
        "select trim(rdb$relation_name), rdb$object_type, trim(rdb$privilege), coalesce(trim(rdb$field_name), '') "
        "from rdb$user_privileges where rdb$user = 'PUBLIC' and rdb$relation_name not starting with 'RDB$' "
        "and rdb$relation_name not starting with 'MON$' and rdb$relation_name not starting with 'SEC$'")));
    // Only the name and step are read here; the current value is data and belongs to
    // ReadDataSnapshot.
    s["generators"] = Sorted(Lines(db, QStringLiteral(
        "select trim(rdb$generator_name), coalesce(rdb$generator_increment, 1) from rdb$generators "
        "where coalesce(rdb$system_flag, 0) = 0 and rdb$generator_name not starting with 'RDB$'")));
    // A made-up index name becomes an empty string but the row stays, so the index is still
    // compared by table, flags, expression and columns.
    s["indexes"] = Sorted(Lines(db, QStringLiteral(
        "select trim(i.rdb$relation_name), iif(i.rdb$index_name starting with 'RDB$', '', trim(i.rdb$index_name)), "
        "coalesce(i.rdb$unique_flag, 0), coalesce(i.rdb$index_type, 0), coalesce(i.rdb$index_inactive, 0), "
        "cast(i.rdb$expression_source as varchar(2000)), %1 "
        "from rdb$indices i where coalesce(i.rdb$system_flag, 0) = 0").arg(Segments(QStringLiteral("i.rdb$index_name")))));
    // The left joins keep constraints that are not foreign keys, with "<null>" in the reference
    // columns. For a foreign key, uq is the key it points to, so its table and columns are listed
    // too. For NOT NULL, Firebird stores the column name in rdb$trigger_name, which is why that
    // subquery lists it. A CHECK has several triggers with the same source, so the first one is
    // enough.
    s["constraints"] = Sorted(Lines(db, QStringLiteral(
        "select trim(rc.rdb$relation_name), iif(rc.rdb$constraint_name starting with 'INTEG_', '', trim(rc.rdb$constraint_name)), "
        "trim(rc.rdb$constraint_type), %1, trim(uq.rdb$relation_name), %2, trim(ref.rdb$update_rule), trim(ref.rdb$delete_rule), "
        "(select list(trim(cc.rdb$trigger_name), ',') from rdb$check_constraints cc "
        "  where cc.rdb$constraint_name = rc.rdb$constraint_name and rc.rdb$constraint_type = 'NOT NULL'), "
        "(select first 1 cast(t.rdb$trigger_source as varchar(4000)) from rdb$check_constraints cc "
        "  join rdb$triggers t on t.rdb$trigger_name = cc.rdb$trigger_name "
        "  where cc.rdb$constraint_name = rc.rdb$constraint_name and rc.rdb$constraint_type = 'CHECK') "
        "from rdb$relation_constraints rc "
        "join rdb$relations r on r.rdb$relation_name = rc.rdb$relation_name "
        "left join rdb$ref_constraints ref on ref.rdb$constraint_name = rc.rdb$constraint_name "
        "left join rdb$relation_constraints uq on uq.rdb$constraint_name = ref.rdb$const_name_uq "
        "where coalesce(r.rdb$system_flag, 0) = 0")
        .arg(Segments(QStringLiteral("rc.rdb$index_name")), Segments(QStringLiteral("uq.rdb$index_name")))));
    // Triggers behind CHECK constraints have made-up names; their source is compared under
    // "constraints" instead.
    s["triggers"] = Sorted(Lines(db, QStringLiteral(
        "select trim(rdb$trigger_name), trim(rdb$relation_name), rdb$trigger_type, coalesce(rdb$trigger_sequence, 0), "
        "coalesce(rdb$trigger_inactive, 0), cast(rdb$trigger_source as varchar(8000)) from rdb$triggers "
        "where coalesce(rdb$system_flag, 0) = 0 and rdb$trigger_name not starting with 'CHECK_'")));
    s["procedures"] = Sorted(Lines(db, QStringLiteral(
        "select trim(rdb$procedure_name), coalesce(rdb$procedure_type, 0), cast(rdb$procedure_source as varchar(8000)) "
        "from rdb$procedures where coalesce(rdb$system_flag, 0) = 0")));
    // Compares the parameter's actual type through its domain, since the domain's own name may be
    // made up.
    s["parameters"] = Sorted(Lines(db, QStringLiteral(
        "select trim(p.rdb$procedure_name), trim(p.rdb$parameter_name), p.rdb$parameter_type, p.rdb$parameter_number, "
        "f.rdb$field_type, coalesce(f.rdb$field_sub_type, 0), f.rdb$field_length, coalesce(f.rdb$field_scale, 0), "
        "coalesce(p.rdb$null_flag, 0) "
        "from rdb$procedure_parameters p join rdb$fields f on f.rdb$field_name = p.rdb$field_source "
        "where coalesce(p.rdb$system_flag, 0) = 0")));
    s["functions"] = Sorted(Lines(db, QStringLiteral(
        "select trim(rdb$function_name), cast(rdb$function_source as varchar(8000)) from rdb$functions "
        "where coalesce(rdb$system_flag, 0) = 0")));
    s["exceptions"] = Sorted(Lines(db, QStringLiteral(
        "select trim(rdb$exception_name), rdb$message from rdb$exceptions where coalesce(rdb$system_flag, 0) = 0")));
    s["packages"] = Sorted(Lines(db, QStringLiteral(
        "select trim(rdb$package_name), cast(rdb$package_header_source as varchar(8000)), "
        "cast(rdb$package_body_source as varchar(8000)) from rdb$packages where coalesce(rdb$system_flag, 0) = 0")));
    db.Close();
    return s;
}

TSchemaSnapshot ReadDataSnapshot(const QString& file)
{
    TFbDatabase db{testing_support::FbClient()};
    db.SetDatabaseName(file);
    db.Open();
    TSchemaSnapshot s;
    // Keeps ordinary stored tables only: views, external tables and temporary tables are filtered
    // out.
    const QStringList tables = Lines(db, QStringLiteral(
        "select trim(rdb$relation_name) from rdb$relations where coalesce(rdb$system_flag, 0) = 0 "
        "and rdb$view_blr is null and coalesce(rdb$relation_type, 0) = 0"));
    // The quotes keep the name exactly as the catalogue holds it, including lower case and
    // reserved words.
    for (const QString& table : tables)
        s[QStringLiteral("rows of ") + table] = Sorted(Lines(db, QStringLiteral("select * from \"%1\"").arg(table)));
    QStringList values;
    // A step of 0 makes gen_id return the current value without advancing it, and rdb$database has
    // a single row, so there is one line for each generator.
    for (const QString& gen : Lines(db, QStringLiteral("select trim(rdb$generator_name) from rdb$generators "
                                                       "where coalesce(rdb$system_flag, 0) = 0 "
                                                       "and rdb$generator_name not starting with 'RDB$'")))
        values << gen + QStringLiteral(" = ") +
                      Lines(db, QStringLiteral("select gen_id(\"%1\", 0) from rdb$database").arg(gen)).value(0);
    s["generator values"] = Sorted(values);
    db.Close();
    return s;
}

QString SnapshotDifference(const TSchemaSnapshot& a, const TSchemaSnapshot& b)
{
    QString out;
    // The union of both key sets, so a category found on one side only is still visited.
    std::set<QString> keys;
    for (const auto& [k, v] : a)
        keys.insert(k);
    for (const auto& [k, v] : b)
        keys.insert(k);
    for (const QString& k : keys) {
        // A missing category counts as an empty list. A table without rows on one side and no
        // table on the other therefore show no difference here; the "relations" category tells
        // them apart.
        const QStringList la = a.count(k) ? a.at(k) : QStringList();
        const QStringList lb = b.count(k) ? b.at(k) : QStringList();
        if (la == lb)
            continue;
        out += QStringLiteral("== %1\n").arg(k);
        for (const QString& l : la)
            if (!lb.contains(l))
                out += QStringLiteral("  only in the first:  %1\n").arg(l);
        for (const QString& l : lb)
            if (!la.contains(l))
                out += QStringLiteral("  only in the second: %1\n").arg(l);
        // Reached when the lists differ but neither loop found a line to print, as with columns X,
        // Y against Y, X.
        if (QSet<QString>(la.begin(), la.end()) == QSet<QString>(lb.begin(), lb.end()))
            out += QStringLiteral("  same lines in another order\n");
    }
    return out;
}

// For "1.2.3" the path ends in "schema-1.2.3". The macro must be a string literal, because the
// compiler joins it to the text after it.
QString FrozenSchemaFolder(const QString& release)
{
    // Not __FILE__: a compiler cache may make it relative to the build folder.
    return QStringLiteral(PABULON_SOURCE_DIR "/tests/core/database/data/schema-") + release;
}
