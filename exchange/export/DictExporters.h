#pragma once
// The writers of the reference dictionaries' documents: units of measure,
// nutrients with their groups, animal kinds with their economic templates.
// Each reads its rows on the run's transaction and registers, through the
// driver, every object a row refers to, so a package never names an object
// it does not carry; an id 0 stands for none and is never written.

#include "exchange/export/Exporter.h"
#include "exchange/export/binding/AddMatrixDocument_am.h"
#include "exchange/export/binding/BeastDocument_bst.h"
#include "exchange/export/binding/MeasureDocument_mea.h"
#include "exchange/export/binding/PhytaseDocument_pht.h"
#include "exchange/export/binding/QltDocument_qlt.h"

// What the document writers share of reading rows on the run's transaction.
namespace ExportRows {
// The row of `sql` (one parameter, the id); refused naming the object when there is none.
IStoredQuery ObjectRow(TAbstObjExporter& exporter, TExportType type, int id, TExportSql sql);
// The stored GUID text as a GUID; null when it is no GUID.
QUuid StoredGuid(const QString& text);
// A name column of a per-language table in the data language, else in the lowest language that has one.
QString DataLangName(const TExporter& run, const QString& table, const QString& key, const QString& field, int id);
// One "Name" per language row of a per-language table, the data language first
// (an object without a row in it: the first name in its place).
void WriteNamesInEveryLanguage(const TExporter& run, TXMLNameCollectionType_ct names, const QString& table, const QString& key,
                               const QString& field, int id);
} // namespace ExportRows

// "MeasureUnits.xml".
class TMeasureUnitExporter : public TAbstObjExporter {
public:
    explicit TMeasureUnitExporter(TExporter& owner);
    TXMLMeasureDictType_mea Dict() const { return TXMLMeasureDictType_mea(GetDocumentNode().Node()); }

protected:
    void ExportObject(TExportType type, int id) override;
};

// "Qlt.xml": nutrients and nutrient groups (a group after its ancestors).
class TQltExporter : public TAbstObjExporter {
public:
    explicit TQltExporter(TExporter& owner);
    TXMLQltDictType_qlt Dict() const { return TXMLQltDictType_qlt(GetDocumentNode().Node()); }
    // Writes the group after its ancestors; nothing for a group written already.
    void WriteQltGroup(int groupID);

protected:
    void ExportObject(TExportType type, int id) override;

private:
    std::vector<int> FGrpIDList; // sorted
};

// "Beasts.xml": a kind after its parent; a template as an entry of its own.
class TBeastExporter : public TAbstObjExporter {
public:
    explicit TBeastExporter(TExporter& owner);
    TXMLBeastDictType_bst Dict() const { return TXMLBeastDictType_bst(GetDocumentNode().Node()); }

protected:
    void ExportObject(TExportType type, int id) override;
};

// "PhytaseTensor.xml": dose-response sets with the kinds, nutrients and
// units of their tables.
class TPhytaseDctExporter : public TAbstObjExporter {
public:
    explicit TPhytaseDctExporter(TExporter& owner);
    TXMLPhytaseDctType_pht Dict() const { return TXMLPhytaseDctType_pht(GetDocumentNode().Node()); }

protected:
    void ExportObject(TExportType type, int id) override;
};

// "AddMatrix.xml": enzyme additivity matrices with the nutrients and groups
// of their columns; enzyme categories travel as plain ids.
class TAdditivityMatrixExporter : public TAbstObjExporter {
public:
    explicit TAdditivityMatrixExporter(TExporter& owner);
    TXMLAdditivityMatrixDctType_am Dict() const { return TXMLAdditivityMatrixDctType_am(GetDocumentNode().Node()); }

protected:
    void ExportObject(TExportType type, int id) override;
};

// The writers of these documents for a run's catalogue.
void AddDictExporters(TExporterCatalogue& catalogue);
