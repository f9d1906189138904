#pragma once
// The writers of the documents of clients, price lists, raw materials and
// products. Each reads its rows on the run's transaction and registers,
// through the driver, every object a row refers to, so a package carries
// what it names. A client is registered only where the run may export
// clients (the "Exporter.ExportClients" option): otherwise the reference
// travels as 0 and no client reaches the package.

#include "exchange/export/Exporter.h"
#include "exchange/export/binding/ClientDocument_client.h"
#include "exchange/export/binding/PriceListDocument_price.h"
#include "exchange/export/binding/ProdDocument_prod.h"
#include "exchange/export/binding/RawDocument_raw.h"

// "Clients.xml": a client after its group chain, with its employees and the
// flags they hold (each group and flag once).
class TClientExporter : public TAbstObjExporter {
public:
    explicit TClientExporter(TExporter& owner);
    TXMLClientsDictType_client Dict() const { return TXMLClientsDictType_client(GetDocumentNode().Node()); }
    // What a registrar writes for a client reference (a list's client, a
    // recipe's client or enterprise): the id, registered, when the run may
    // export clients; 0 and nothing registered otherwise.
    static int Reference(TExporter& run, int clientID);
    // The GUID a flag travels with: flags are fixed codes and keep no GUID
    // of their own, so every installation gives a flag the same one.
    static QUuid FlagGuid(int flagID);

protected:
    void ExportObject(TExportType type, int id) override;

private:
    void WriteGroup(int groupID);
    std::vector<int> FGrpIDList, FFlagIDList; // sorted
};

// "PriceLists.xml": a folder alone, a list with its rows.
class TPriceListExporter : public TAbstObjExporter {
public:
    explicit TPriceListExporter(TExporter& owner);
    TXMLPriceListsDctType_price Dict() const { return TXMLPriceListsDctType_price(GetDocumentNode().Node()); }

protected:
    void ExportObject(TExportType type, int id) override;
    void GetFmntAffectionSQL(TExportSql& rawSQL, TExportSql& qltSQL) override;
};

// "Raw.xml": raw materials and raw-material groups (a group after its ancestors).
class TRawExporter : public TAbstObjExporter {
public:
    explicit TRawExporter(TExporter& owner);
    TXMLRawDictType_raw Dict() const { return TXMLRawDictType_raw(GetDocumentNode().Node()); }
    void WriteRawGroup(int groupID);

protected:
    void ExportObject(TExportType type, int id) override;
    void GetFmntAffectionSQL(TExportSql& rawSQL, TExportSql& qltSQL) override;

private:
    std::vector<int> FGrpIDList; // sorted
};

// "Prod.xml": products with their groups, requirements, single-raw limits
// and raw input norm sets.
class TProdExporter : public TAbstObjExporter {
public:
    explicit TProdExporter(TExporter& owner);
    TXMLProdDictType_prod Dict() const { return TXMLProdDictType_prod(GetDocumentNode().Node()); }

protected:
    void ExportObject(TExportType type, int id) override;

private:
    void WriteProdGroup(int groupID);
    void WriteRawInputNorm(int normID);
    std::vector<int> FGrpIDList, FRawInputNormsList; // sorted
};

// The writers of these documents for a run's catalogue.
void AddRawExporters(TExporterCatalogue& catalogue);
