// Exchange packages of 1,000 recipes: writing the package (the recipe
// document from the rows of the database, the header, the zip and the
// export log), reading and matching it against the database the recipes
// are in, and what the XML document model costs beside writing the same
// text with a plain stream.
// A copy of the distribution database with 1,000 copies of its demo
// recipes, filled once; the embedded engine; wall-clock time.

#include "bench/BenchDb.h"
#include "bench/BenchMain.h"
#include "core/QueryHelpers.h"
#include "exchange/export/Exporter.h"
#include "exchange/export/PbqContainer.h"
#include "exchange/import/Importer.h"
#include "localisation/LCStrings.h"
#include "platform/base/Values.h"
#include "tests/exchange/export/RcpRowsExporter.h"
#include "tests/exchange/import/RcpTestImporter.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kRecipes = 1000;

QStringList Columns(TFbDatabase* db, TFbTransaction* tr, const QString& table)
{
    QStringList cols;
    for (IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = ? "
                                                       "order by RDB$FIELD_POSITION"),
                                    {table}, tr);
         !q->Eof(); q->Next())
        cols << q->Fields(0).AsString();
    return cols;
}

// "insert into T (c...) select c... from T where <key> = ?" with some columns given as parameters first.
IGCFIBQuery CopyRows(TFbDatabase* db, TFbTransaction* tr, const QString& table, const QStringList& given, const QString& key)
{
    const QStringList cols = Columns(db, tr, table);
    QStringList select;
    for (const QString& c : cols)
        select << (given.contains(c) ? QStringLiteral("cast(? as %1)").arg(c == QLatin1String("STRNUM") || c == QLatin1String("RCP_GUID")
                                                                                 ? QStringLiteral("varchar(64)")
                                                                                 : QStringLiteral("integer"))
                                     : c);
    return PrepareFIBSQLQuery(db, QStringLiteral("insert into %1 (%2) select %3 from %1 where %4 = ?").arg(table, cols.join(QLatin1Char(',')),
                                                                                                          select.join(QLatin1Char(',')), key),
                              tr);
}

struct TExchangeDb {
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    std::vector<int> Ids;
    QString Package;

    TExchangeDb()
    {
        const QString file = Dir.filePath(QStringLiteral("exchange.fdb"));
        CopyDistributionDb(file);
        Db = std::make_unique<TFbDatabase>();
        Db->SetDatabaseName(file);
        Db->Open();
        ExecCommitted(Db.get(), QStringLiteral("update RCP_OVP set OAVN_ID = mod(RCP_OVP_ID, 5) + 1"));
        Fill();
        Package = Dir.filePath(QStringLiteral("recipes.pbq"));
        Export(Package);
    }

    TExchangeContext Context() const
    {
        TExchangeContext ctx;
        ctx.Db = Db.get();
        ctx.Languages = TLangDct(QString()).Items();
        ctx.UserName = QStringLiteral("bench");
        return ctx;
    }

    // 1,000 copies of the demo recipes, line by line with their values.
    void Fill()
    {
        TFbDatabase* db = Db.get();
        TFbTransaction tr(db);
        tr.StartTransaction();
        std::vector<int> demo;
        for (IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select RCP_ID from RCPLIST order by RCP_ID"), {}, &tr); !q->Eof(); q->Next())
            demo.push_back(q->Fields(0).AsInteger());
        if (demo.empty())
            qFatal("the distribution database holds no demo recipes");
        // The order of the given columns is the order of the table's columns.
        IGCFIBQuery doc = CopyRows(db, &tr, QStringLiteral("DOC_DCT"), {QStringLiteral("DOC_ID"), QStringLiteral("DOC_NUM"), QStringLiteral("STRNUM")},
                                   QStringLiteral("DOC_ID"));
        IGCFIBQuery rcp = CopyRows(db, &tr, QStringLiteral("RCPLIST"), {QStringLiteral("RCP_ID"), QStringLiteral("RCP_GUID")}, QStringLiteral("RCP_ID"));
        IGCFIBQuery corr = CopyRows(db, &tr, QStringLiteral("RCPCORRQ"), {QStringLiteral("PKGEN_ID"), QStringLiteral("RCP_ID")}, QStringLiteral("PKGEN_ID"));
        IGCFIBQuery ovp = CopyRows(db, &tr, QStringLiteral("RCP_OVP"), {QStringLiteral("RCP_OVP_ID"), QStringLiteral("RCP_ID")}, QStringLiteral("RCP_OVP_ID"));
        IGCFIBQuery rep = CopyRows(db, &tr, QStringLiteral("RCPREP"), {QStringLiteral("RCPREP_ID"), QStringLiteral("RCP_ID")}, QStringLiteral("RCPREP_ID"));
        IGCFIBQuery vals = CopyRows(db, &tr, QStringLiteral("RCP_RAW_QLT"), {QStringLiteral("RCPREP_ID")}, QStringLiteral("RCPREP_ID"));
        IGCFIBQuery prmx = CopyRows(db, &tr, QStringLiteral("PRMX_RAW_LIST"), {QStringLiteral("RCPREP_ID")}, QStringLiteral("RCPREP_ID"));
        IGCFIBQuery nested = CopyRows(db, &tr, QStringLiteral("RCP_NESTED_INGRS"), {QStringLiteral("RCPREP_ID")}, QStringLiteral("RCPREP_ID"));
        for (int i = 0; i < kRecipes; ++i) {
            const int src = demo[size_t(i) % demo.size()], id = 2000000 + i;
            ExecPreparedFIBSQL(doc, {id, 900000 + i, QStringLiteral("E-%1").arg(i), src});
            ExecPreparedFIBSQL(rcp, {id, GUIDToStrNoBraces(NewGUID()), src});
            auto each = [&](const QString& sql, const std::function<void(int)>& copy) {
                std::vector<int> keys;
                for (IGCFIBQuery q = ExecFIBSQL(db, sql, {src}, &tr); !q->Eof(); q->Next())
                    keys.push_back(q->Fields(0).AsInteger());
                for (int k : keys)
                    copy(k);
            };
            each(QStringLiteral("select PKGEN_ID from RCPCORRQ where RCP_ID = ?"),
                 [&](int k) { ExecPreparedFIBSQL(corr, {int(GenID(db, QStringLiteral("RCPCORRQ_GEN"))), id, k}); });
            each(QStringLiteral("select RCP_OVP_ID from RCP_OVP where RCP_ID = ?"),
                 [&](int k) { ExecPreparedFIBSQL(ovp, {int(GenID(db, QStringLiteral("RCP_OVP_GEN"))), id, k}); });
            each(QStringLiteral("select RCPREP_ID from RCPREP where RCP_ID = ?"), [&](int k) {
                const int line = int(GenID(db, QStringLiteral("RCPREP_GEN")));
                ExecPreparedFIBSQL(rep, {line, id, k});
                ExecPreparedFIBSQL(vals, {line, k});
                ExecPreparedFIBSQL(prmx, {line, k});
                ExecPreparedFIBSQL(nested, {line, k});
            });
            Ids.push_back(id);
        }
        tr.Commit();
    }

    void Export(const QString& file)
    {
        TExporter run(etRcp, Context(), exchange_test::RcpRowsCatalogue());
        run.MakePkt(file);
        for (int id : Ids)
            run.RootExporter().AddObjID(etRcp, id);
        run.DoExport();
    }
};

TExchangeDb& Data()
{
    static TExchangeDb& data = KeepForRun(std::make_unique<TExchangeDb>());
    return data;
}

void BM_WritePackageOf1000Recipes(benchmark::State& state)
{
    TExchangeDb& data = Data();
    const QString file = data.Dir.filePath(QStringLiteral("written.pbq"));
    for (auto _ : state)
        data.Export(file);
    state.counters["recipes"] = kRecipes;
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(BM_WritePackageOf1000Recipes)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReadAndMatchPackageOf1000Recipes(benchmark::State& state)
{
    TExchangeDb& data = Data();
    int holders = 0;
    for (auto _ : state) {
        TImporter imp(data.Context(), exchange_test::RcpTestCatalogue());
        imp.LoadFile(data.Package, etPktHeader);
        holders = imp.GetImportingObjectsList(iotRcp).Count();
        benchmark::DoNotOptimize(holders);
    }
    if (holders < kRecipes)
        state.SkipWithError("not every recipe was read");
    state.counters["recipes"] = holders;
}
BENCHMARK(BM_ReadAndMatchPackageOf1000Recipes)->Unit(benchmark::kMillisecond)->Iterations(5);

// The recipe document as a tree of plain values, to be written both ways.
struct TPlainNode {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Attrs;
    std::vector<TPlainNode> Children;
};

TPlainNode Plain(const pugi::xml_node& n)
{
    TPlainNode p{n.name(), {}, {}};
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
        p.Attrs.emplace_back(a.name(), a.value());
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            p.Children.push_back(Plain(c));
    return p;
}

const TPlainNode& DocumentTree()
{
    static const TPlainNode tree = [] {
        TPbqReader package(Data().Package);
        return Plain(LoadRcpList(package.Read(QStringLiteral("RcpList.xml")))->Root());
    }();
    return tree;
}

// The same tree with its values as Qt strings, the form in which a writer
// holds what it read from the database.
struct TQtNode {
    std::string Name;
    std::vector<std::pair<std::string, QString>> Attrs;
    std::vector<TQtNode> Children;
};

TQtNode QtTree(const TPlainNode& p)
{
    TQtNode q{p.Name, {}, {}};
    for (const auto& [name, value] : p.Attrs)
        q.Attrs.emplace_back(name, QString::fromStdString(value));
    for (const TPlainNode& c : p.Children)
        q.Children.push_back(QtTree(c));
    return q;
}

const TQtNode& DocumentQtTree()
{
    static const TQtNode tree = QtTree(DocumentTree());
    return tree;
}

void Build(TXMLNodeBinding node, const TQtNode& p)
{
    for (const auto& [name, value] : p.Attrs)
        node.SetAttrText(name.c_str(), value);
    for (const TQtNode& c : p.Children)
        Build(TXMLNodeBinding(node.Node().append_child(c.Name.c_str())), c);
}

void Escape(std::string& out, const std::string& v)
{
    for (char ch : v)
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += ch;
        }
}

void WritePlain(std::string& out, const TPlainNode& p)
{
    out += '<';
    out += p.Name;
    for (const auto& [name, value] : p.Attrs) {
        out += ' ';
        out += name;
        out += "=\"";
        Escape(out, value);
        out += '"';
    }
    if (p.Children.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    for (const TPlainNode& c : p.Children)
        WritePlain(out, c);
    out += "</";
    out += p.Name;
    out += '>';
}

// Through the typed binding (QString values, as the writers set them) into pugixml, saved as bytes.
void BM_RecipeDocumentThroughPugixml(benchmark::State& state)
{
    const TQtNode& tree = DocumentQtTree();
    qint64 bytes = 0;
    for (auto _ : state) {
        auto doc = TXMLDocument::New("RcpList");
        for (const TQtNode& c : tree.Children)
            Build(TXMLNodeBinding(doc->Root().append_child(c.Name.c_str())), c);
        bytes = doc->Save().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_RecipeDocumentThroughPugixml)->Unit(benchmark::kMillisecond)->MinTime(2);

void BuildDirect(pugi::xml_node node, const TPlainNode& p)
{
    for (const auto& [name, value] : p.Attrs)
        node.append_attribute(name.c_str()).set_value(value.c_str());
    for (const TPlainNode& c : p.Children)
        BuildDirect(node.append_child(c.Name.c_str()), c);
}

// The document model alone: the same UTF-8 texts straight into pugixml, saved as bytes.
void BM_RecipeDocumentThroughPugixmlDirect(benchmark::State& state)
{
    const TPlainNode& tree = DocumentTree();
    qint64 bytes = 0;
    for (auto _ : state) {
        auto doc = TXMLDocument::New("RcpList");
        for (const TPlainNode& c : tree.Children)
            BuildDirect(doc->Root().append_child(c.Name.c_str()), c);
        bytes = doc->Save().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_RecipeDocumentThroughPugixmlDirect)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same text appended to a string, escaped, with no document model.
void BM_RecipeDocumentThroughAPlainStream(benchmark::State& state)
{
    const TPlainNode& tree = DocumentTree();
    qint64 bytes = 0;
    for (auto _ : state) {
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        WritePlain(out, tree);
        bytes = qint64(out.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_RecipeDocumentThroughAPlainStream)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    SetLCStringDefaults(); // the refusals' texts, as the program has them
    return RunDatabaseBenchmarks(argc, argv);
}
