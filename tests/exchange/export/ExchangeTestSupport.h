#pragma once
// What the exchange tests share: the context of a run on a test database,
// the demo recipes of a database, and zip files read and written entry by
// entry (also the damaged ones a reader must refuse).

#include "exchange/export/ExchangeTypes.h"
#include "core/database/QueryHelpers.h"
#include "tests/support/TestDb.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QString>
#include <utility>
#include <vector>
#include <zip.h>

namespace exchange_test {

inline TExchangeContext ContextOn(TFbDatabase* db)
{
    TExchangeContext ctx;
    ctx.Db = db;
    ctx.Languages = TLangDct(QString()).Items();
    ctx.DataLangID = 1;
    ctx.EnterpriseName = QStringLiteral("Комбикормовый завод \"Север\" & Co");
    ctx.EnterpriseGUID = QUuid(QStringLiteral("{6a1c3a52-4f0e-4d9c-9a0b-7d2e6f1b0c11}"));
    ctx.UserName = QStringLiteral("Технолог");
    ctx.UserID = 7;
    return ctx;
}

// Two copies of the distribution database in `dir`: "src.fdb" with the demo
// recipes, "dst.fdb" without.
inline ::testing::AssertionResult OpenSourceAndTarget(const QTemporaryDir& dir, std::unique_ptr<TFbDatabase>& src,
                                                      std::unique_ptr<TFbDatabase>& dst)
{
    if (!testing_support::LoadFbClient())
        return ::testing::AssertionFailure() << "no database client";
    for (const auto& [name, demo] : {std::pair{"src.fdb", true}, std::pair{"dst.fdb", false}})
        if (auto copied = testing_support::CopyDistributionDb(dir.filePath(QLatin1String(name)), demo); !copied)
            return copied;
    src = testing_support::OpenDb(dir.filePath(QStringLiteral("src.fdb")));
    dst = testing_support::OpenDb(dir.filePath(QStringLiteral("dst.fdb")));
    return ::testing::AssertionSuccess();
}

inline std::vector<int> DemoRecipeIDs(TFbDatabase* db)
{
    std::vector<int> ids;
    auto tr = CreateReadCommittedTransaction(db);
    for (IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select RCP_ID from RCPLIST order by RCP_ID"), {}, tr.get()); !q->Eof(); q->Next())
        ids.push_back(q->Fields(0).AsInteger());
    tr->Commit();
    return ids;
}

// The demo sheets' rows carry no names from the dictionary; a test's rows
// are named by the first five names in turn.
inline void NameDemoSheetRows(TFbDatabase* db)
{
    testing_support::ExecSql(db, QStringLiteral("update RCP_OVP set OAVN_ID = mod(RCP_OVP_ID, 5) + 1"));
}

struct TZipEntry {
    QString Name;
    QByteArray Bytes;
    int Method = ZIP_CM_DEFLATE;
};

inline std::vector<TZipEntry> ReadZip(const QString& file)
{
    std::vector<TZipEntry> entries;
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &error);
    if (!z)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        TZipEntry e{QString::fromUtf8(st.name), QByteArray(int(st.size), '\0'), int(st.comp_method)};
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        zip_fread(f, e.Bytes.data(), st.size);
        zip_fclose(f);
        entries.push_back(e);
    }
    zip_discard(z);
    return entries;
}

// Any names, also those a reader must refuse.
inline void WriteZip(const QString& file, const std::vector<TZipEntry>& entries)
{
    QFile::remove(file);
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const TZipEntry& e : entries) {
        zip_source_t* s = zip_source_buffer(z, e.Bytes.constData(), zip_uint64_t(e.Bytes.size()), 0);
        const zip_int64_t i = zip_file_add(z, e.Name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(z, zip_uint64_t(i), e.Method, 9);
    }
    zip_close(z);
}

inline QByteArray FileBytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace exchange_test
