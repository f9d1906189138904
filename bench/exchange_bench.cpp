// Exchange packages of 1,000 recipes: writing the package (the recipe
// document from the rows of the database, the header, the zip and the
// export log), reading and matching it against the database the recipes
// are in, and what the XML document model costs beside writing the same
// text with a plain stream.
// A copy of the distribution database with 1,000 copies of its demo
// recipes, filled once; the embedded engine; wall-clock time.
// Beside them a package of 20,000 units of measure imported into a copy of
// the distribution database: reading and matching it, and the whole import
// (every unit added as new, rolled back after each run), whose time should
// grow with the package and no faster.

#include "bench/BenchDb.h"
#include "bench/BenchExchangeDb.h"
#include "bench/BenchMain.h"
#include "bench/BenchRuns.h"
#include "core/database/QueryHelpers.h"
#include "exchange/export/DictExporters.h"
#include "exchange/export/Exporter.h"
#include "exchange/import/DictImporters.h"
#include "exchange/export/PbqContainer.h"
#include "exchange/import/Importer.h"
#include "localisation/LCStrings.h"
#include "platform/base/Values.h"
#include "tests/exchange/export/RcpRowsExporter.h"
#include "tests/exchange/import/RcpTestImporter.h"

#include <QTemporaryDir>
#include <sys/resource.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace bench_exchange;

void BM_WritePackageOf1000Recipes(benchmark::State& state)
{
    TExchangeDb& data = Data();
    const QString file = data.Dir.filePath(QStringLiteral("written.pbq"));
    for (auto _ : state)
        data.Export(file);
    state.counters["recipes"] = kRecipes;
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(BM_WritePackageOf1000Recipes)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

// The yardstick beside it: the rows the program's recipe writer reads, fetched bare.
BENCHMARK(BM_BareFetchOf1000RecipesRows)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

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
BENCHMARK(BM_ReadAndMatchPackageOf1000Recipes)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

constexpr int kUnits = 20000;

// 20,000 units of measure of their own GUIDs and names in a source
// database, their package, and a second copy of the distribution database
// to import them into.
struct TUnitsPackage {
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Src, Dst;
    QString Package;

    static std::unique_ptr<TFbDatabase> Open(const QString& file)
    {
        auto db = OpenDistributionCopy(file);
        return db;
    }

    static TExchangeContext ContextOn(TFbDatabase* db)
    {
        TExchangeContext ctx;
        ctx.Db = db;
        ctx.Languages = TLangDct(QString()).Items();
        ctx.UserName = QStringLiteral("bench");
        return ctx;
    }

    TUnitsPackage()
    {
        Src = Open(Dir.filePath(QStringLiteral("units-src.fdb")));
        Dst = Open(Dir.filePath(QStringLiteral("units-dst.fdb")));
        std::vector<int> ids;
        {
            TFbTransaction tr(Src.get());
            tr.StartTransaction();
            IGCFIBQuery unit = PrepareFIBSQLQuery(Src.get(), QStringLiteral("insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) "
                                                                            "values (?, 1, 3, ?)"),
                                                  &tr);
            IGCFIBQuery name = PrepareFIBSQLQuery(Src.get(), QStringLiteral("insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME) "
                                                                            "values (?, 1, ?)"),
                                                  &tr);
            for (int i = 0; i < kUnits; ++i) {
                const int id = 500000 + i;
                ExecPreparedFIBSQL(unit, {id, GUIDToStrNoBraces(NewGUID())});
                ExecPreparedFIBSQL(name, {id, QStringLiteral("ед. %1").arg(i)});
                ids.push_back(id);
            }
            tr.Commit();
        }
        TExporterCatalogue catalogue;
        AddDictExporters(catalogue);
        Package = Dir.filePath(QStringLiteral("units.pbq"));
        TExporter run(etMeasureUnit, ContextOn(Src.get()), catalogue);
        run.MakePkt(Package);
        for (const int id : ids)
            run.RootExporter().AddObjID(etMeasureUnit, id);
        run.DoExport();
    }

    std::unique_ptr<TImporter> NewImporter() const
    {
        TImporterCatalogue catalogue;
        AddDictImporters(catalogue);
        return std::make_unique<TImporter>(ContextOn(Dst.get()), std::move(catalogue));
    }
};

TUnitsPackage& Units()
{
    static TUnitsPackage& data = KeepForRun(std::make_unique<TUnitsPackage>());
    return data;
}

void BM_ReadAndMatchPackageOf20000Units(benchmark::State& state)
{
    TUnitsPackage& data = Units();
    int holders = 0;
    for (auto _ : state) {
        std::unique_ptr<TImporter> imp = data.NewImporter();
        imp->LoadFile(data.Package, etPktHeader);
        holders = imp->GetImportingObjectsList(iotMeasureUnit).Count();
        benchmark::DoNotOptimize(imp->IsAllObjectsHasAssignedAction());
    }
    if (holders < kUnits)
        state.SkipWithError("not every unit was read");
    state.counters["units"] = holders;
}
BENCHMARK(BM_ReadAndMatchPackageOf20000Units)->Unit(benchmark::kMillisecond)->Iterations(3);

// From the package chosen to the units written, as an import without the
// wizard runs it; the writes are rolled back for the next run. The rows go
// to the database many at a time; beside it, the yardstick: the same
// import with every row written when it is asked (the transaction handed
// out before the writes).
void ImportUnits(benchmark::State& state, bool rowByRow)
{
    TUnitsPackage& data = Units();
    int written = 0;
    for (auto _ : state) {
        std::unique_ptr<TImporter> imp = data.NewImporter();
        imp->LoadFile(data.Package, etPktHeader);
        imp->AddUndecidedAsNew();
        if (rowByRow)
            benchmark::DoNotOptimize(&imp->Transaction());
        imp->MakeImport();
        state.PauseTiming();
        written = ExecFIBSQL(data.Dst.get(), QStringLiteral("select count(*) from MEA_DICT where MEASURE_ID >= 500000"), {},
                             &imp->Transaction())
                      ->Fields(0)
                      .AsInteger();
        imp->Transaction().Rollback();
        state.ResumeTiming();
    }
    if (written < kUnits)
        state.SkipWithError("not every unit was written");
    state.counters["units"] = written;
}

void BM_ImportPackageOf20000Units(benchmark::State& state) { ImportUnits(state, false); }
BENCHMARK(BM_ImportPackageOf20000Units)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportPackageOf20000UnitsRowByRow(benchmark::State& state) { ImportUnits(state, true); }
BENCHMARK(BM_ImportPackageOf20000UnitsRowByRow)->Unit(benchmark::kMillisecond)->Iterations(3);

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
        node.AddAttrText(name.c_str(), value);
    for (const TQtNode& c : p.Children)
        Build(TXMLNodeBinding(node.Node().append_child(c.Name.c_str())), c);
}

// An attribute value as the document carries it: markup characters and
// control characters (which a reader would otherwise fold into blanks) as
// references, so the text reads back equal.
void Escape(std::string& out, const std::string& v)
{
    for (char ch : v)
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '"': out += "&quot;"; break;
        default:
            if (static_cast<unsigned char>(ch) < 32) {
                out += "&#";
                out += char('0' + ch / 10);
                out += char('0' + ch % 10);
                out += ';';
            } else {
                out += ch;
            }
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

// Where a document's time goes: each phase of an iteration timed on its
// own (the wall clock) and the page faults it took, reported per iteration
// beside the benchmark's total.
class TPhases {
public:
    explicit TPhases(benchmark::State& state) : FState(state) {}
    ~TPhases()
    {
        for (const TPhase& p : FPhases) {
            FState.counters[p.Name + "_ms"] = benchmark::Counter(p.Seconds * 1e3, benchmark::Counter::kAvgIterations);
            FState.counters[p.Name + "_faults"] = benchmark::Counter(double(p.Faults), benchmark::Counter::kAvgIterations);
        }
    }
    // Runs `step` as the phase `name`.
    template <typename Step>
    void Time(const char* name, Step&& step)
    {
        const long faults = Faults();
        const auto start = std::chrono::steady_clock::now();
        step();
        const auto stop = std::chrono::steady_clock::now();
        TPhase& p = Phase(name);
        p.Seconds += std::chrono::duration<double>(stop - start).count();
        p.Faults += Faults() - faults;
    }

private:
    struct TPhase {
        std::string Name;
        double Seconds = 0;
        long Faults = 0;
    };
    static long Faults()
    {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return u.ru_minflt + u.ru_majflt;
    }
    TPhase& Phase(const char* name)
    {
        for (TPhase& p : FPhases)
            if (p.Name == name)
                return p;
        return FPhases.emplace_back(TPhase{name});
    }
    benchmark::State& FState;
    std::vector<TPhase> FPhases;
};

// One document through pugixml: built by `build` into a new document,
// saved as bytes, freed; each phase timed.
template <typename BuildStep>
void WriteThroughPugixml(benchmark::State& state, BuildStep&& build)
{
    qint64 bytes = 0;
    TPhases phases(state);
    for (auto _ : state) {
        std::unique_ptr<TXMLDocument> doc;
        QByteArray saved;
        phases.Time("build", [&] {
            doc = TXMLDocument::New("RcpList");
            build(doc->Root());
        });
        phases.Time("save", [&] { saved = doc->Save(); });
        bytes = saved.size();
        benchmark::DoNotOptimize(saved.constData());
        phases.Time("free", [&] {
            doc.reset();
            saved = QByteArray();
        });
    }
    state.counters["bytes"] = double(bytes);
}

// Through the typed binding (QString values, as the writers set them) into pugixml, saved as bytes.
void BM_RecipeDocumentThroughPugixml(benchmark::State& state)
{
    const TQtNode& tree = DocumentQtTree();
    WriteThroughPugixml(state, [&](pugi::xml_node root) {
        for (const TQtNode& c : tree.Children)
            Build(TXMLNodeBinding(root.append_child(c.Name.c_str())), c);
    });
}
BENCHMARK(BM_RecipeDocumentThroughPugixml)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2));

void BuildDirect(pugi::xml_node node, const TPlainNode& p)
{
    for (const auto& [name, value] : p.Attrs)
        node.append_attribute(name.c_str()).set_value(value.c_str());
    for (const TPlainNode& c : p.Children)
        BuildDirect(node.append_child(c.Name.c_str()), c);
}

void BuildDirectDocument(pugi::xml_node root, const TPlainNode& tree)
{
    for (const TPlainNode& c : tree.Children)
        BuildDirect(root.append_child(c.Name.c_str()), c);
}

// The document model alone: the same UTF-8 texts straight into pugixml, saved as bytes.
void BM_RecipeDocumentThroughPugixmlDirect(benchmark::State& state)
{
    const TPlainNode& tree = DocumentTree();
    WriteThroughPugixml(state, [&](pugi::xml_node root) { BuildDirectDocument(root, tree); });
}
BENCHMARK(BM_RecipeDocumentThroughPugixmlDirect)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2));

// The string grows as it is written, as the document model's saving does.
std::string PlainText(const TPlainNode& tree)
{
    std::string out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    WritePlain(out, tree);
    return out;
}

// The same text appended to a string, escaped, with no document model: the
// same bytes as the document model saves (checked once, untimed). Its
// phases as the document model's: the text written ("save"), then freed.
void BM_RecipeDocumentThroughAPlainStream(benchmark::State& state)
{
    const TPlainNode& tree = DocumentTree();
    {
        auto doc = TXMLDocument::New("RcpList");
        BuildDirectDocument(doc->Root(), tree);
        const QByteArray model = doc->Save();
        if (PlainText(tree) != std::string_view(model.constData(), size_t(model.size())))
            state.SkipWithError("the plain stream writes other bytes than the document model");
    }
    qint64 bytes = 0;
    TPhases phases(state);
    for (auto _ : state) {
        std::string out;
        phases.Time("save", [&] { out = PlainText(tree); });
        bytes = qint64(out.size());
        benchmark::DoNotOptimize(out.data());
        phases.Time("free", [&] { std::string().swap(out); });
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_RecipeDocumentThroughAPlainStream)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2));

} // namespace

int main(int argc, char** argv)
{
    SetLCStringDefaults(); // the refusals' texts, as the program has them
    return RunDatabaseBenchmarks(argc, argv);
}
