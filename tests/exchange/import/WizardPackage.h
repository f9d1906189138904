/*
 * Builds two database files and a package between them in which a few new nutrients, units and
 * groups meet a database that knows none of them by GUID. Make opens both databases, adds the new
 * rows to the source, gives the target's rows other identities and then exports the two nutrients;
 * the units and groups travel along because the nutrients refer to them. The struct owns the
 * directory, the connections and the package path, and its other members are usable once Make has
 * succeeded. The free functions supply the importer for the target and a row count to compare
 * before and after.
 */
#pragma once
// A package of two nutrients whose objects of three types the second
// database does not have: two new units of measure, three nutrient groups
// (the root and two new ones) and the nutrients themselves. The second
// database's own rows are other objects (other GUIDs, names with an "L" in
// front); the second unit is named as the second database's unit 1, so it
// is matched by name while loading.

#include "exchange/export/DictExporters.h"
#include "exchange/import/DictImporters.h"
#include "platform/base/Values.h"
#include "tests/exchange/export/ExchangeTestSupport.h"

#include <QTemporaryDir>
#include <memory>

namespace wizard_test {

using testing_support::ExecSql;
using testing_support::ScalarSql;

inline TImporterCatalogue DictCatalogue()
{
    TImporterCatalogue c;
    AddDictImporters(c);
    return c;
}

// Builds a fresh catalogue and importer on each call, which lets a wizard use it as its factory
// for every package it loads.
inline std::unique_ptr<TImporter> NewImporter(TFbDatabase* db)
{
    return std::make_unique<TImporter>(exchange_test::ContextOn(db), DictCatalogue());
}

// Row counts of the tables an import of nutrients writes.
inline QString DictCounts(TFbDatabase* db)
{
    // One string such as "MEA_DICT=12 MEA_DICT_LNG=12 ...", so a single comparison covers all the
    // tables and a mismatch shows which one changed.
    QStringList c;
    for (const char* t : {"MEA_DICT", "MEA_DICT_LNG", "QLT_GROUPS", "QLT_GROUPS_LNG", "QLT_DICT", "QLT_DICT_LNG", "OBJECT_SYNONYMS"})
        c << QStringLiteral("%1=%2").arg(QLatin1String(t)).arg(ScalarSql(db, QStringLiteral("select count(*) from %1").arg(QLatin1String(t))).toInt());
    return c.join(QLatin1Char(' '));
}

// Dir stands before the databases so that it is destroyed after them and the files outlive their
// connections.
struct TWizardPackage {
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Src, Dst;
    // Empty until Make has set it.
    QString Package;

    ::testing::AssertionResult Make()
    {
        // The call fills Src and Dst, so nothing below may run if it fails.
        if (auto opened = exchange_test::OpenSourceAndTarget(Dir, Src, Dst); !opened)
            return opened;
        // Must precede the export, which reads these rows from the source.
        AddSourceRows();
        MakeLocalRowsOtherObjects();
        Package = Dir.filePath(QStringLiteral("nutrients.pbq"));
        TExporterCatalogue catalogue;
        AddDictExporters(catalogue);
        TExporter run(etQlt, exchange_test::ContextOn(Src.get()), catalogue);
        run.MakePkt(Package);
        // Only the nutrients are named. Nutrient 900 brings unit 500 and groups 501, 500 and 1,
        // nutrient 901 brings unit 501 and groups 500 and 1.
        for (int id : {900, 901})
            run.RootExporter().AddObjID(etQlt, id);
        run.DoExport();
        return ::testing::AssertionSuccess();
    }

    // Inserts each row after the rows it refers to: units, the outer group, the inner group, then
    // the nutrients. The ids 500, 501, 900 and 901 are fixed because the tests look the objects up
    // by them.
    void AddSourceRows()
    {
        TFbDatabase* db = Src.get();
        for (int id : {500, 501})
            ExecSql(db, QStringLiteral("insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (?, 1, 3, ?)"),
                    {id, GUIDToStrNoBraces(NewGUID())});
        ExecSql(db, QStringLiteral("insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME) values (500, 1, 'мг/гол.')"));
        // The name is "L" plus the source's own name of unit 1. MakeLocalRowsOtherObjects puts the
        // same letter before the target's names, so the two become equal.
        ExecSql(db, QStringLiteral("insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME) "
                                   "select 501, 1, 'L' || MEASURE_NAME from MEA_DICT_LNG where MEASURE_ID = 1 and LANG_ID = 1"));
        ExecSql(db, QStringLiteral("insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (500, 1, 9, ?)"),
                {GUIDToStrNoBraces(NewGUID())});
        ExecSql(db, QStringLiteral("insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (500, 1, 'Ферменты')"));
        // Group 501 hangs under 500, which hangs under the root 1, so the import has to carry over
        // a chain of parents.
        ExecSql(db, QStringLiteral("insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (501, 500, 1, ?)"),
                {GUIDToStrNoBraces(NewGUID())});
        ExecSql(db, QStringLiteral("insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (501, 1, 'Фитазы')"));
        const auto nutrient = [&](int id, int unit, int group, const char* name, const char* shortName) {
            ExecSql(db, QStringLiteral("insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, IS_TRACE_ELEMENT, "
                                       "ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, GUID) values (?, ?, ?, 3, 0, 1, 2, 4, ?)"),
                    {id, unit, group, GUIDToStrNoBraces(NewGUID())});
            ExecSql(db, QStringLiteral("insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME) values (?, 1, ?, ?)"),
                    {id, QString::fromUtf8(name), QString::fromUtf8(shortName)});
        };
        // Each nutrient has a unit to itself, so clearing one in the wizard leaves its unit
        // without a user. Group 500 is needed by both, directly by 901 and through 501 by 900.
        nutrient(900, 500, 501, "Фитаза новая", "Фит.н");
        nutrient(901, 501, 500, "Ксиланаза новая", "Ксил.н");
    }

    // Changes the GUIDs as well as the names: with either left as it was, the package's root group
    // could still be matched to the target's and would not wait for a decision.
    void MakeLocalRowsOtherObjects()
    {
        TFbDatabase* db = Dst.get();
        for (const char* t : {"MEA_DICT", "QLT_GROUPS", "QLT_DICT"})
            ExecSql(db, QStringLiteral("update %1 set GUID = uuid_to_char(gen_uuid())").arg(QLatin1String(t)));
        ExecSql(db, QStringLiteral("update MEA_DICT_LNG set MEASURE_NAME = 'L' || MEASURE_NAME"));
        ExecSql(db, QStringLiteral("update QLT_GROUPS_LNG set QLT_GROUP_NAME = 'L' || QLT_GROUP_NAME"));
        ExecSql(db, QStringLiteral("update QLT_DICT_LNG set QLT_NAME = 'L' || QLT_NAME, QLT_SHORT_NAME = 'L' || QLT_SHORT_NAME"));
    }
};

} // namespace wizard_test
