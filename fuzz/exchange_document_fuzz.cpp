// One document of an exchange package on any bytes (deep nesting, chains
// and cycles of parents, numbers beyond every range): its root element
// names the document, which replaces that document in a small sound
// package of recipes whose header then names its kind, and the package is
// read as the import wizard reads it (see ExchangeFuzz.h). Rules: the
// typed reader loads the document or refuses it as a package refusal with
// a message; the import engine binds it, walks its parents without
// recursion and refuses a cycle or a value out of range in the same way;
// nothing crashes.
#include "ExchangeFuzz.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

struct TEntry {
    QString Name;
    QByteArray Bytes;
};

// The sound package the document goes into, read once.
const std::vector<TEntry>& BasePackage()
{
    static const std::vector<TEntry> entries = [] {
        std::vector<TEntry> e;
        const TPbqReader base(QStringLiteral(PABULON_FUZZ_BASE_PACKAGE));
        for (const QString& name : base.EntryNames())
            e.push_back({name, base.Read(name)});
        return e;
    }();
    return entries;
}

// The document whose root element the bytes start with (the package's
// header when none is named).
const TExchangeDocumentInfo& DocumentOf(const QByteArray& bytes)
{
    for (const TExchangeDocumentInfo& d : ExchangeDocuments())
        if (d.Type != etPktHeader && bytes.contains(QByteArray("<") + d.RootName))
            return d;
    return ExchangeDocuments().front();
}

// The base's header naming `type` as the package's kind.
QByteArray HeaderOfKind(const QByteArray& header, TExportType type)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(header.constData(), size_t(header.size())))
        fuzz_support::Broken("the base package's header reads");
    doc.document_element().child("ExportType").text().set(ExportTypeToStr(type).toUtf8().constData());
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return QByteArray::fromStdString(out.str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz_support::Bytes(data, size);
    const TExchangeDocumentInfo& info = DocumentOf(bytes);
    const QString entry = QString::fromLatin1(info.FileName);

    // The typed reader on the document alone.
    try {
        const std::unique_ptr<TXMLDocument> doc = TXMLDocument::Load(bytes, info.FileName, *exchange_fuzz::ShapeOf(entry));
        if (!doc || !doc->Root())
            fuzz_support::Broken("a document that loads has its root");
    } catch (const EPackageRefused& e) {
        exchange_fuzz::RequireRefusal(e);
    } catch (const Exception& e) {
        exchange_fuzz::Unexpected(e);
    }

    // The document in a package of its kind, read and matched.
    const QString file = fuzz_support::WorkDir() + QStringLiteral("/document.pbq");
    {
        TPbqWriter writer(file);
        bool placed = false;
        for (const TEntry& e : BasePackage()) {
            if (e.Name == entry) {
                writer.AddEntry(e.Name, bytes);
                placed = true;
            } else if (e.Name == QLatin1String("Packet.xml") && info.Type != etPktHeader) {
                writer.AddEntry(e.Name, HeaderOfKind(e.Bytes, info.Type));
            } else {
                writer.AddEntry(e.Name, e.Bytes);
            }
        }
        if (!placed)
            writer.AddEntry(entry, bytes);
        writer.Commit();
    }
    exchange_fuzz::ReadAndMatch(file);
    return 0;
}
