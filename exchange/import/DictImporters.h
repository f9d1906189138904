#pragma once
// The readers of the reference dictionaries' documents: units of measure,
// nutrients with their groups, animal kinds with their economic templates.
// A unit, nutrient, group or kind added as new keeps its source id where
// this database has no row of that id, and gets a new one otherwise; a
// reference to an object the package does not carry, or the id 0, is none.

#include "exchange/export/binding/AddMatrixDocument_am.h"
#include "exchange/export/binding/BeastDocument_bst.h"
#include "exchange/export/binding/MeasureDocument_mea.h"
#include "exchange/export/binding/PhytaseDocument_pht.h"
#include "exchange/export/binding/QltDocument_qlt.h"
#include "exchange/import/Importer.h"

// The objects of a document by type and source id, indexed on first use.
// (Enzyme effects are written only by the importers whose objects carry them.)
class TDictImporterBase : public TTAbstObjImporterWithFmntAffection {
public:
    using TTAbstObjImporterWithFmntAffection::TTAbstObjImporterWithFmntAffection;
    pugi::xml_node FindXMLObjectByID(TImportingObjectType type, int id) override;

protected:
    // The elements of one type with their header ids.
    virtual std::vector<pugi::xml_node> XMLObjects(TImportingObjectType type) const = 0;
    // The source id of an element (its header's by default).
    virtual int XMLObjectID(pugi::xml_node node) const { return TXMLObjectHeaderType_ct(node.child("Header")).ID(); }
    // The item elements of a list (none when the list is absent).
    template <typename Collection>
    static std::vector<pugi::xml_node> NodesOf(const Collection& c)
    {
        std::vector<pugi::xml_node> nodes;
        if (!c.IsNull())
            for (const auto& item : c.Items())
                nodes.push_back(item.Node());
        return nodes;
    }
    void AddHolders(TImportingObjectType type);
    // The source id when it is positive and free here, else a new id.
    int NewObjectID(const TImportingObjectHolder& holder, const QString& table, const QString& idField, const QString& generator);

private:
    std::map<TImportingObjectType, std::map<int, pugi::xml_node>> FIndex;
};

class TMeasureUnitImporter : public TDictImporterBase {
public:
    using TDictImporterBase::TDictImporterBase;
    void InitImporter() override;
    const TXmlShape& DocumentShape() const override { return ExchangeShapes::MeasureDict(); }
    std::vector<TImportingObjectType> ImportTypeArr() const override { return {iotMeasureUnit}; }
    TExportType GetExportType() const override { return etMeasureUnit; }
    void AddAllObjects() override { AddHolders(iotMeasureUnit); }
    void PrepareSaveSQL() override;
    void AddObjectAsNew(TImportingObjectHolder& holder) override;

protected:
    std::vector<pugi::xml_node> XMLObjects(TImportingObjectType type) const override;
};

class TQltImporter : public TDictImporterBase {
public:
    using TDictImporterBase::TDictImporterBase;
    void InitImporter() override;
    const TXmlShape& DocumentShape() const override { return ExchangeShapes::QltDict(); }
    std::vector<TImportingObjectType> ImportTypeArr() const override { return {iotQlt, iotQltGroup}; }
    TExportType GetExportType() const override { return etQlt; }
    void AddAllObjects() override;
    void AddChildObjects(TImportingObjectHolder& holder) override;
    bool CanBeIgnored(TImportingObjectType) const override { return true; }
    void PrepareSaveSQL() override;
    void AddObjectAsNew(TImportingObjectHolder& holder) override;

protected:
    std::vector<pugi::xml_node> XMLObjects(TImportingObjectType type) const override;

private:
    void AddQltAsNew(TImportingObjectHolder& holder);
    void AddQltGroupAsNew(TImportingObjectHolder& holder);
};

class TBeastImporter : public TDictImporterBase {
public:
    using TDictImporterBase::TDictImporterBase;
    void InitImporter() override;
    const TXmlShape& DocumentShape() const override { return ExchangeShapes::BeastDict(); }
    std::vector<TImportingObjectType> ImportTypeArr() const override { return {iotBst}; }
    TExportType GetExportType() const override { return etBst; }
    void AddAllObjects() override { AddHolders(iotBst); }
    void AddChildObjects(TImportingObjectHolder& holder) override;
    void PrepareSaveSQL() override;
    void AddObjectAsNew(TImportingObjectHolder& holder) override;

protected:
    std::vector<pugi::xml_node> XMLObjects(TImportingObjectType type) const override;
};

// Dose-response sets: a set added as new gets new negative ids for itself
// and all its rows; its name matches without language.
class TPhytaseDctImporter : public TDictImporterBase {
public:
    using TDictImporterBase::TDictImporterBase;
    void InitImporter() override;
    const TXmlShape& DocumentShape() const override { return ExchangeShapes::PhytaseDct(); }
    std::vector<TImportingObjectType> ImportTypeArr() const override { return {iotPhytaseTensor}; }
    TExportType GetExportType() const override { return etPhytaseTensor; }
    void AddAllObjects() override { AddHolders(iotPhytaseTensor); }
    void ReadObjectHeader(TImportingObjectHolder& holder) override;
    void AddChildObjects(TImportingObjectHolder& holder) override;
    bool FindObjectByNames(int& id, TImportingObjectHolder& holder) override;
    void PrepareSaveSQL() override;
    void AddObjectAsNew(TImportingObjectHolder& holder) override;

protected:
    std::vector<pugi::xml_node> XMLObjects(TImportingObjectType type) const override;
    int XMLObjectID(pugi::xml_node node) const override { return TXMLPhytaseTensorListType_pht(node).ID(); }

private:
    IStoredQuery FFindByName;
};

// Enzyme additivity matrices: a matrix added as new gets new ids for
// itself, its columns and its rows; the document's column and row ids only
// connect the coefficients; enzyme categories keep their ids.
class TAdditivityMatrixImporter : public TDictImporterBase {
public:
    using TDictImporterBase::TDictImporterBase;
    void InitImporter() override;
    const TXmlShape& DocumentShape() const override { return ExchangeShapes::AdditivityMatrixDct(); }
    std::vector<TImportingObjectType> ImportTypeArr() const override { return {iotAddMatrix}; }
    TExportType GetExportType() const override { return etAddMatrix; }
    void AddAllObjects() override { AddHolders(iotAddMatrix); }
    void AddChildObjects(TImportingObjectHolder& holder) override;
    void PrepareSaveSQL() override;
    void AddObjectAsNew(TImportingObjectHolder& holder) override;

protected:
    std::vector<pugi::xml_node> XMLObjects(TImportingObjectType type) const override;
};

// The readers of these documents for a run's catalogue.
void AddDictImporters(TImporterCatalogue& catalogue);
