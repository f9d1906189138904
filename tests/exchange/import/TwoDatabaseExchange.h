#pragma once
// A package written from one database file and read into another (or back):
// the two files, the package, its documents and the runs with every
// exporter and importer of the dictionaries and the raw-material kinds.

#include "exchange/export/DictExporters.h"
#include "exchange/export/RawExporters.h"
#include "exchange/import/DictImporters.h"
#include "exchange/import/RawImporters.h"
#include "tests/exchange/export/ExchangeTestSupport.h"
#include "tests/exchange/import/ExchangeRows.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace exchange_test {

inline TExporterCatalogue ExporterCatalogue()
{
    TExporterCatalogue c;
    AddDictExporters(c);
    AddRawExporters(c);
    return c;
}

inline TImporterCatalogue ImporterCatalogue()
{
    TImporterCatalogue c;
    AddDictImporters(c);
    AddRawImporters(c);
    return c;
}

// Writes the package of the objects `ids` of the root kind.
inline void ExportPackage(const QString& package, TExportType root, const std::vector<int>& ids, const TExchangeContext& ctx)
{
    TExporter run(root, ctx, ExporterCatalogue());
    run.MakePkt(package);
    for (int id : ids)
        run.RootExporter().AddObjID(root, id);
    run.DoExport();
}

// Reads the package into `db`: every object still undecided after `decide` is added as new.
inline void ImportPackage(const QString& package, TFbDatabase* db, const std::function<void(TImporter&)>& decide = {})
{
    TImporter imp(ContextOn(db), ImporterCatalogue());
    imp.LoadFile(package, etPktHeader);
    if (decide)
        decide(imp);
    imp.AddUndecidedAsNew();
    QString msg;
    ASSERT_TRUE(imp.CheckBeforeImporting(msg)) << msg.toStdString();
    imp.MakeImport();
}

class TwoDatabaseExchange : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenSourceAndTarget(Dir, Src, Dst));
        Package = Dir.filePath(QStringLiteral("package.pbq"));
    }

    void Export(TExportType root, const std::vector<int>& ids) { ExportPackage(Package, root, ids, ContextOn(Src.get())); }
    void Export(TExportType root, const std::vector<int>& ids, const TExchangeContext& ctx) { ExportPackage(Package, root, ids, ctx); }
    void Import(TFbDatabase* db, const std::function<void(TImporter&)>& decide = {}) { ImportPackage(Package, db, decide); }

    // The document of a package entry; null when the package has none.
    pugi::xml_node Entry(const char* name)
    {
        for (const TZipEntry& e : ReadZip(Package))
            if (e.Name == QLatin1String(name)) {
                FDoc.load_buffer(e.Bytes.constData(), size_t(e.Bytes.size()));
                return FDoc.document_element();
            }
        return {};
    }

    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Src, Dst;
    QString Package;
    pugi::xml_document FDoc;
};

} // namespace exchange_test
