#pragma once
// The readers of the recipe document and of the feed-programme document.
// A recipe is written with its lines (nutrient values, nested ingredients,
// enzyme effects, premix data), its constraints and its selling-price
// sheets, after everything it refers to; a recipe its line uses is written
// (or mapped) before the line. A programme is written with its raws and
// their programme-wide limits, its own nutrient values and enzyme effects,
// and its recipe list linked to the written or mapped recipes. Recipes and
// programmes added as new get a GUID of their own; the package's GUID is
// kept as their synonym, so the same package imported again matches them.

#include "exchange/export/binding/FeedPrgDocument_feedprg.h"
#include "exchange/export/binding/RcpDocument_rcp.h"
#include "exchange/import/Importer.h"
#include "exchange/import/TakenGuids.h"

#include <map>
#include <memory>
#include <set>

// The objects of one document by type and source id, indexed once (a
// repeated id keeps its first element).
class TIndexedImporter : public TTAbstObjImporterWithFmntAffection {
public:
    using TTAbstObjImporterWithFmntAffection::TTAbstObjImporterWithFmntAffection;
    pugi::xml_node FindXMLObjectByID(TImportingObjectType type, int id) override;

protected:
    virtual void IndexObjects(TImportingObjectType type, std::map<int, pugi::xml_node>& index) = 0;
    // Enters an element in an index (a second element of the id must be the same object).
    void Index(TImportingObjectType type, std::map<int, pugi::xml_node>& index, int id, pugi::xml_node node);
    // The next value of a generator, not negated (recipes, programmes and their rows).
    int NextID(const QString& generator);
    // A database id or Null.
    static QVariant NullIfZero(int value) { return value == 0 ? QVariant() : QVariant(value); }
    // The GUID an object added as new is written with, made its DstGUID:
    // the package's unless `taken` (a query of the GUID in both spellings)
    // finds it here.
    QUuid KeptOrNewGUID(TImportingObjectHolder& h, const IStoredQuery& taken);
    // The same against the GUIDs read once; the GUID kept is entered.
    QUuid KeptOrNewGUID(TImportingObjectHolder& h, TTakenGuids& taken);

private:
    std::map<TImportingObjectType, std::map<int, pugi::xml_node>> FIndex;
};

class TRcpImporter : public TIndexedImporter {
public:
    using TIndexedImporter::TIndexedImporter;
    void InitImporter() override;
    const TXmlShape& DocumentShape() const override { return ExchangeShapes::RcpList(); }
    std::vector<TImportingObjectType> ImportTypeArr() const override { return {iotRcp, iotOVPNaming}; }
    TExportType GetExportType() const override { return etRcp; }
    void FillExistingObjects(TImportingObjectType type) override;
    void ReadObjectHeader(TImportingObjectHolder& holder) override;
    void AddChildObjects(TImportingObjectHolder& holder) override;
    bool FindObjectByNames(int& id, TImportingObjectHolder& holder) override;
    void AddAllObjects() override;
    bool CheckBeforeImporting(QString& msg) override;
    void PrepareSaveSQL() override;
    void AddObjectAsNew(TImportingObjectHolder& holder) override;

    TXMLRcpListType_rcp Doc() const { return TXMLRcpListType_rcp(Root()); }
    int GetHomeGroupID(int docType) const;

protected:
    void IndexObjects(TImportingObjectType type, std::map<int, pugi::xml_node>& index) override;
    TImportSql GetFmntAffClearSQLText() const override;
    TImportSql GetFmntAffRawInsertSQLText() const override;
    TImportSql GetFmntAffQltInsertSQLText() const override;
    QString GetFmntAffRawGenName() const override { return QStringLiteral("RCP_FMNT_AFF_RAW_GEN"); }

private:
    void AddChildRcpObjects(TImportingObjectHolder& holder, const TXMLRcpType_rcp& rcp);
    void CheckRcpValues(const TImportingObjectHolder& h, const TXMLRcpType_rcp& rcp);
    void SaveOVPNaming(TImportingObjectHolder& holder);
    void SaveRcp(TImportingObjectHolder& holder);
    // The id a line's used recipe has here (written first unless it is being written).
    QVariant UsedRecipeID(int srcID);

    // Whether the packing type is one of this database's (read once per type).
    bool KnownPackingType(int packingTypeID);

    std::set<int> FSaving; // source ids of the recipes being written
    std::unique_ptr<TTakenGuids> FRcpGuids; // read at the first recipe written
    std::map<int, bool> FPackingTypes;
};

class TFeedPrgImporter : public TIndexedImporter {
public:
    using TIndexedImporter::TIndexedImporter;
    void InitImporter() override;
    const TXmlShape& DocumentShape() const override { return ExchangeShapes::FeedPrgList(); }
    std::vector<TImportingObjectType> ImportTypeArr() const override { return {iotFeedPrg}; }
    TExportType GetExportType() const override { return etFeedPrg; }
    void ReadObjectHeader(TImportingObjectHolder& holder) override;
    void AddChildObjects(TImportingObjectHolder& holder) override;
    void AddAllObjects() override;
    void PrepareSaveSQL() override;
    void AddObjectAsNew(TImportingObjectHolder& holder) override;

    TXMLFeedPrgListType_feedprg Doc() const { return TXMLFeedPrgListType_feedprg(Root()); }
    int GetHomeGroupID(int feedPrgType) const;

protected:
    void IndexObjects(TImportingObjectType type, std::map<int, pugi::xml_node>& index) override;
    TImportSql GetFmntAffClearSQLText() const override;
    TImportSql GetFmntAffRawInsertSQLText() const override;
    TImportSql GetFmntAffQltInsertSQLText() const override;
    QString GetFmntAffRawGenName() const override { return QStringLiteral("FP_FMNT_AFF_RAW_GEN"); }

private:
    void SaveFeedPrg(TImportingObjectHolder& holder);
};

// The readers of these documents for a run's catalogue.
void AddRcpImporters(TImporterCatalogue& catalogue);
