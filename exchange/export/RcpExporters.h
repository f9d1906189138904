#pragma once
// The writers of the recipe document and of the feed-programme document.
// A recipe is written after the recipes its lines use, each recipe once per
// package (a cycle of recipes that use each other ends at the recipe
// already taken); a programme registers its raws, nutrients, client,
// enterprise, price list and recipes. Clients, price lists and prices leave
// the database only as the run's export options allow.

#include "exchange/export/Exporter.h"
#include "exchange/export/RcpLineRows.h"
#include "exchange/export/binding/FeedPrgDocument_feedprg.h"
#include "exchange/export/binding/RcpDocument_rcp.h"

#include <map>
#include <set>

// Statements of one writer, each prepared once per run.
class TPreparedQueries {
public:
    explicit TPreparedQueries(TExporter& owner) : FOwner(owner) {}
    // The statement prepared once per run, run with the parameters.
    IStoredQuery Run(TExportSql which, const QVariantList& params);

private:
    TExporter& FOwner;
};

// "RcpList.xml".
class TRcpExporter : public TAbstObjExporter {
public:
    explicit TRcpExporter(TExporter& owner);
    TXMLRcpListType_rcp RcpList() const { return TXMLRcpListType_rcp(GetDocumentNode().Node()); }

protected:
    void ExportObject(TExportType type, int id) override;
    void GetFmntAffectionSQL(TExportSql& rawSQL, TExportSql& qltSQL) override;

private:
    void WriteRecipe(int rcpID);
    void ExportUsedRecipes(int rcpID);
    void WriteLine(TXMLRcpRawType_rcp raw, IStoredRows& line, int docType, const TRcpLineRows& rows);
    void WriteQltConstraint(TXMLRcpQltType_rcp node, IStoredRows& c);
    void WriteOVPSheet(TXMLOVPAlgList_rcp sheets, int rcpID, int sheetType);
    // Writes the naming once; the id a row names it by, 0 for a row
    // without a naming of the dictionary (no naming is written for it).
    int AddOVPNaming(int namingID);
    bool Option(const char* name) const;

    TPreparedQueries FQueries;
    std::set<int> FWritten;     // recipes written or being written: each once per package
    std::set<int> FNamingIDList;
    std::set<int> FMissingNamingIDs; // ids without a row in OVP_ALG_VAL_NAMING
    bool FOVPNamingListExist = false;
};

// "FeedPrg.xml".
class TFeedPrgExporter : public TAbstObjExporter {
public:
    explicit TFeedPrgExporter(TExporter& owner);
    TXMLFeedPrgListType_feedprg FeedPrgList() const { return TXMLFeedPrgListType_feedprg(GetDocumentNode().Node()); }

protected:
    void ExportObject(TExportType type, int id) override;
    void GetFmntAffectionSQL(TExportSql& rawSQL, TExportSql& qltSQL) override;

private:
    TPreparedQueries FQueries;
};

// The writers of these documents for a run's catalogue.
void AddRcpExporters(TExporterCatalogue& catalogue);
