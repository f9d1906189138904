#pragma once
// The readers of the documents of clients, price lists, raw materials and
// products. Each reference is translated through the holder of the
// referenced object, which is written or mapped first; every reference an
// object makes is one of its dependencies, so the package must carry it.
// The id rules: raws and raw-material groups keep a positive source id
// where it is free; clients, their groups and employees, price lists and
// their rows, products, product groups and raw input norm sets get new ids
// as the program gives them; employee flags keep their fixed codes.

#include "exchange/export/binding/ClientDocument_client.h"
#include "exchange/export/binding/PriceListDocument_price.h"
#include "exchange/export/binding/ProdDocument_prod.h"
#include "exchange/export/binding/RawDocument_raw.h"
#include "exchange/import/DictImporters.h"

class TClientImporter : public TDictImporterBase {
public:
    using TDictImporterBase::TDictImporterBase;
    void InitImporter() override;
    const TXmlShape& DocumentShape() const override { return ExchangeShapes::ClientsDict(); }
    std::vector<TImportingObjectType> ImportTypeArr() const override { return {iotClient, iotClientGroup, iotEmploye, iotEmployeFlag}; }
    TExportType GetExportType() const override { return etClient; }
    void AddAllObjects() override;
    void ReadObjectHeader(TImportingObjectHolder& holder) override;
    void AddChildObjects(TImportingObjectHolder& holder) override;
    // Clients and the others carry no object header: matched by GUID and synonyms only.
    bool FindObjectByNames(int&, TImportingObjectHolder&) override { return false; }
    void PrepareSaveSQL() override;
    void AddObjectAsNew(TImportingObjectHolder& holder) override;

protected:
    std::vector<pugi::xml_node> XMLObjects(TImportingObjectType type) const override;
    int XMLObjectID(pugi::xml_node node) const override { return TXMLClientType_client(node).ID(); }

private:
    void AddClientAsNew(TImportingObjectHolder& holder);
    void AddGroupAsNew(TImportingObjectHolder& holder);
    void AddEmployeeAsNew(TImportingObjectHolder& holder);
    void AddFlagAsNew(TImportingObjectHolder& holder);
};

// Price lists go into the home folder of the import, inactive; a list
// added as new keeps its GUID unless this database has that GUID already.
class TPriceListImporter : public TDictImporterBase {
public:
    using TDictImporterBase::TDictImporterBase;
    void InitImporter() override;
    const TXmlShape& DocumentShape() const override { return ExchangeShapes::PriceListDict(); }
    std::vector<TImportingObjectType> ImportTypeArr() const override { return {iotPriceList}; }
    TExportType GetExportType() const override { return etPriceList; }
    void AddAllObjects() override { AddHolders(iotPriceList); }
    void ReadObjectHeader(TImportingObjectHolder& holder) override;
    void AddChildObjects(TImportingObjectHolder& holder) override;
    bool FindObjectByNames(int&, TImportingObjectHolder&) override { return false; }
    void PrepareSaveSQL() override;
    void AddObjectAsNew(TImportingObjectHolder& holder) override;

protected:
    std::vector<pugi::xml_node> XMLObjects(TImportingObjectType type) const override;
    int XMLObjectID(pugi::xml_node node) const override { return TXMLPriceListType_price(node).ID(); }
    TImportSql GetFmntAffClearSQLText() const override;
    TImportSql GetFmntAffQltInsertSQLText() const override;
    TImportSql GetFmntAffRawInsertSQLText() const override;
    QString GetFmntAffRawGenName() const override { return QStringLiteral("HOT_RAW_FMNT_AFF_RAW_GEN"); }
};

class TRawImporter : public TDictImporterBase {
public:
    using TDictImporterBase::TDictImporterBase;
    void InitImporter() override;
    const TXmlShape& DocumentShape() const override { return ExchangeShapes::RawDict(); }
    std::vector<TImportingObjectType> ImportTypeArr() const override { return {iotRaw, iotRawGroup}; }
    TExportType GetExportType() const override { return etRaw; }
    void AddAllObjects() override;
    void ReadObjectHeader(TImportingObjectHolder& holder) override;
    void AddChildObjects(TImportingObjectHolder& holder) override;
    // An automatic short name names no raw: such a raw is found by its full names only.
    bool FindObjectByNames(int& id, TImportingObjectHolder& holder) override;
    void PrepareSaveSQL() override;
    void AddObjectAsNew(TImportingObjectHolder& holder) override;

protected:
    std::vector<pugi::xml_node> XMLObjects(TImportingObjectType type) const override;
    TImportSql GetFmntAffClearSQLText() const override;
    TImportSql GetFmntAffQltInsertSQLText() const override;
    TImportSql GetFmntAffRawInsertSQLText() const override;
    QString GetFmntAffRawGenName() const override { return QStringLiteral("RAW_FMNT_AFF_RAW_GEN"); }

private:
    void InsertRaw(TImportingObjectHolder& holder);
    void InsertRawGroup(TImportingObjectHolder& holder);
    IStoredQuery FFindByFullName;
};

class TProdImporter : public TDictImporterBase {
public:
    using TDictImporterBase::TDictImporterBase;
    void InitImporter() override;
    const TXmlShape& DocumentShape() const override { return ExchangeShapes::ProdDict(); }
    std::vector<TImportingObjectType> ImportTypeArr() const override { return {iotProd, iotProdGroup, iotRawInputNorm}; }
    TExportType GetExportType() const override { return etProd; }
    void AddAllObjects() override;
    void AddChildObjects(TImportingObjectHolder& holder) override;
    void PrepareSaveSQL() override;
    void AddObjectAsNew(TImportingObjectHolder& holder) override;

protected:
    std::vector<pugi::xml_node> XMLObjects(TImportingObjectType type) const override;

private:
    void InsertProd(TImportingObjectHolder& holder);
    void InsertProdGroup(TImportingObjectHolder& holder);
    void InsertRawInputNorm(TImportingObjectHolder& holder);
};

// The readers of these documents for a run's catalogue.
void AddRawImporters(TImporterCatalogue& catalogue);
