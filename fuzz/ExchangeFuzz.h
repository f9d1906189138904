#pragma once
// What the exchange package targets share: a copy of the distribution
// database opened once (the import engine matches against it and never
// writes: no MakeImport), the read of one package as the import wizard
// does it, and the rules every read keeps. Included after FuzzSupport.h
// by exactly one file of each target.

#include "FuzzSupport.h"

#include "exchange/export/ExchangeTypes.h"
#include "exchange/export/PbqContainer.h"
#include "exchange/export/binding/AddMatrixDocument_am.h"
#include "exchange/export/binding/BeastDocument_bst.h"
#include "exchange/export/binding/ClientDocument_client.h"
#include "exchange/export/binding/FeedPrgDocument_feedprg.h"
#include "exchange/export/binding/MeasureDocument_mea.h"
#include "exchange/export/binding/PacketHeader.h"
#include "exchange/export/binding/PhytaseDocument_pht.h"
#include "exchange/export/binding/PriceListDocument_price.h"
#include "exchange/export/binding/ProdDocument_prod.h"
#include "exchange/export/binding/QltDocument_qlt.h"
#include "exchange/export/binding/RawDocument_raw.h"
#include "exchange/export/binding/RcpDocument_rcp.h"
#include "exchange/export/binding/XmlBinding.h"
#include "exchange/import/DictImporters.h"
#include "exchange/import/Importer.h"
#include "exchange/import/RawImporters.h"
#include "exchange/import/RcpImporters.h"
#include "localisation/LangDct.h"
#include "platform/base/Exceptions.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"

#include <QFile>
#include <cstring>
#include <memory>

namespace exchange_fuzz {

// The target's Firebird client, which its database opens through. Never
// destroyed: no release runs after the engine has shut down at exit.
inline TFbClient& Client()
{
    static TFbClient* const client = new TFbClient();
    return *client;
}

// The database the packages are matched against: a private copy of the
// distribution database (PABULON_FUZZ_DB names another file to copy).
inline TFbDatabase* Database()
{
    static std::unique_ptr<TFbDatabase> db = [] {
        QString source = qEnvironmentVariable("PABULON_FUZZ_DB");
        if (source.isEmpty())
            source = QStringLiteral(PABULON_FUZZ_DIST_DB);
        const QString copy = fuzz_support::WorkDir() + QStringLiteral("/match.fdb");
        QString error;
        if ((!Client().IsLoaded() && !Client().Load({TFbClient::SystemLibraryName()}, &error)) || !QFile::copy(source, copy)) {
            std::fprintf(stderr, "no database to match against (%s): %s\n", qPrintable(source), qPrintable(error));
            std::exit(2);
        }
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        auto d = std::make_unique<TFbDatabase>(Client());
        d->SetDatabaseName(copy);
        d->Open();
        return d;
    }();
    return db.get();
}

inline TExchangeContext Context()
{
    TExchangeContext ctx;
    ctx.Db = Database();
    ctx.Languages = TLangDct(QString()).Items();
    ctx.DataLangID = 1;
    ctx.EnterpriseName = QStringLiteral("Fuzz");
    ctx.EnterpriseGUID = QUuid(QStringLiteral("{6a1c3a52-4f0e-4d9c-9a0b-7d2e6f1b0c11}"));
    ctx.UserName = QStringLiteral("fuzz");
    ctx.UserID = 1;
    return ctx;
}

inline TImporterCatalogue EveryImporter()
{
    TImporterCatalogue c;
    AddDictImporters(c);
    AddRawImporters(c);
    AddRcpImporters(c);
    return c;
}

// The shape a reader of that document holds it to; null for an entry of no document.
inline const TXmlShape* ShapeOf(const QString& entry)
{
    struct TDoc {
        const char* Entry;
        const TXmlShape& (*Shape)();
    };
    static const TDoc docs[] = {
        {"Packet.xml", ExchangeShapes::PacketHeader},     {"MeasureUnits.xml", ExchangeShapes::MeasureDict},
        {"Qlt.xml", ExchangeShapes::QltDict},             {"Beasts.xml", ExchangeShapes::BeastDict},
        {"PhytaseTensor.xml", ExchangeShapes::PhytaseDct}, {"AddMatrix.xml", ExchangeShapes::AdditivityMatrixDct},
        {"Clients.xml", ExchangeShapes::ClientsDict},      {"PriceLists.xml", ExchangeShapes::PriceListDict},
        {"Raw.xml", ExchangeShapes::RawDict},             {"Prod.xml", ExchangeShapes::ProdDict},
        {"RcpList.xml", ExchangeShapes::RcpList},          {"FeedPrg.xml", ExchangeShapes::FeedPrgList},
    };
    for (const TDoc& d : docs)
        if (entry == QLatin1String(d.Entry))
            return &d.Shape();
    return nullptr;
}

// A refusal keeps the rules: a package refusal, in words (shown with
// PABULON_FUZZ_VERBOSE=1, to see how far a corpus gets).
inline void RequireRefusal(const EPackageRefused& e)
{
    static const bool verbose = qEnvironmentVariable("PABULON_FUZZ_VERBOSE") == QLatin1String("1");
    if (verbose)
        std::fprintf(stderr, "refused: %s\n", e.what());
    if (e.Message().trimmed().isEmpty())
        fuzz_support::Broken("a package is refused with a message");
}

// Any other failure of the program is reported as what it is (the text
// names the class: a crash file then shows which rule failed).
[[noreturn]] inline void Unexpected(const Exception& e)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(e.ClassName()), e.what());
    fuzz_support::Broken("a package is read or refused as a package (EPackageRefused), never with another failure");
}

// Every entry of the package read within the reader's limits, and every
// document among them held to its shape, as a reader of it would.
inline void ReadEveryEntry(const TPbqReader& package)
{
    qint64 total = 0;
    for (const QString& name : package.EntryNames()) {
        if (!TPbqReader::IsPlainEntryName(name))
            fuzz_support::Broken("an entry outside the package's root is listed");
        const QByteArray bytes = package.Read(name);
        if (bytes.size() > TPbqReader::MaxEntrySize || (total += bytes.size()) > TPbqReader::MaxTotalSize)
            fuzz_support::Broken("an entry inflates within the reader's limits");
        if (const TXmlShape* shape = ShapeOf(name)) {
            const std::unique_ptr<TXMLDocument> doc = TXMLDocument::Load(bytes, name.toUtf8().constData(), *shape);
            if (!doc || !doc->Root())
                fuzz_support::Broken("a document that loads has its root");
        }
    }
}

// The package as the import wizard reads it: the container, every entry,
// then the import engine reads the header and the documents of its kind,
// binds every object and matches each against the database; a holder
// reads its name and state as the wizard's grid shows them.
inline void ReadAndMatch(const QString& file)
{
    try {
        {
            const TPbqReader package(file);
            ReadEveryEntry(package);
        }
        TImporter importer(Context(), EveryImporter());
        importer.OnMessage = [](const QString&) {};
        importer.LoadFile(file, etPktHeader);
        importer.IsAllObjectsHasAssignedAction();
        std::vector<TImportingObjectType> types;
        importer.GetImportingObjectsTypesList(types);
        for (TImportingObjectType type : types) {
            TImportingObjectList& list = importer.GetImportingObjectsList(type);
            for (int i = 0; i < list.Count(); ++i) {
                (void)list[i]->Name();
                (void)list[i]->State();
            }
        }
        if (qEnvironmentVariable("PABULON_FUZZ_VERBOSE") == QLatin1String("1"))
            std::fprintf(stderr, "read and matched: %d kinds of objects\n", int(types.size()));
    } catch (const EPackageRefused& e) {
        RequireRefusal(e);
    } catch (const Exception& e) {
        Unexpected(e);
    }
}

} // namespace exchange_fuzz
