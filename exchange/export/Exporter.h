#pragma once
// The export driver and the base of the document writers. One run writes
// one package: the caller names the root kind, opens the package file,
// adds the chosen objects by id and finishes. Each document writer writes
// an object the first time it is added and, while writing it, adds every
// object it refers to through the driver, so the package holds whatever
// its objects point at, each object once. Finishing adds the header
// document, puts every document into the zip, records the run in
// EXPORT_LOG and commits; a failure rolls the run back and leaves an
// earlier package at that name as it was.

#include "exchange/export/ExchangeTypes.h"
#include "exchange/export/ExportStore.h"
#include "exchange/export/binding/CommonTypes_ct.h"
#include "exchange/export/binding/PacketHeader.h"
#include "core/ParamStore.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class TExporter;
class TPbqWriter;

// A failure while an object was written, naming the innermost object.
PABULON_EXCEPTION_CLASS(EExchangeObjectError, EExchangeError)

class TAbstObjExporter {
public:
    explicit TAbstObjExporter(TExporter& owner);
    virtual ~TAbstObjExporter();
    TAbstObjExporter(const TAbstObjExporter&) = delete;
    TAbstObjExporter& operator=(const TAbstObjExporter&) = delete;

    // Writes the object at its first addition (id 0 is entered, never written).
    void AddObjID(TExportType type, int id);
    bool IsExportingThisType(TExportType type) const;
    TExportType GetExportType(int index) const;
    int ExportTypeCount() const { return int(FExportTypeList.size()); }
    // The document as it goes into the zip.
    QByteArray Save() const;
    // The root element of the document.
    virtual TXMLNodeBinding GetDocumentNode() const;

    TExporter& Owner() const { return FOwner; }
    int AddInfo() const { return FAddInfo; }
    void SetAddInfo(int value) { FAddInfo = value; }
    int Version() const { return FVersion; }
    int MinVersion() const { return FMinVersion; }
    const QString& FileName() const { return FFileName; }
    // The ids of a handled kind (sorted), null for another kind.
    const std::vector<int>* GetObjIDList(TExportType type) const;

    // Fills a file header from this exporter's document.
    void WriteFileHeader(TXMLFileHeaderType_ct header) const;

protected:
    // Writes one object; the base only refuses a kind it does not handle.
    virtual void ExportObject(TExportType type, int id);
    // The selects of the enzyme effects (the object's id): raw-group rows
    // (AffRawID, RawGroupID, EffectiveMin, EffectiveMax) and their nutrient
    // rows (QltID, QltDiff, QltGroupID).
    virtual void GetFmntAffectionSQL(TExportSql& rawSQL, TExportSql& qltSQL);

    void AddExportType(TExportType type);
    // Makes the document of the catalogue's entry for `type` and writes its "Header".
    void InitDocument(TExportType type);
    TXMLDocument& Document() const { return *FDocument; }

    void SetNameInDBLang(TXMLStringValueWithLanguageType_ct name, const QString& value) const;
    // One "Name" per row of a per-language table.
    void WriteLngNames(TXMLNameCollectionType_ct names, const QString& lngTable, const QString& keyField,
                       const QString& nameField, int id) const;
    void WriteFmntAffection(TXMLFermentAffectionListType_ct list, int id);

private:
    std::vector<int>* IDList(TExportType type);

    TExporter& FOwner;
    std::vector<TExportType> FExportTypeList;
    std::vector<std::vector<int>> FObjIDListList;
    IStoredQuery FFmntAffectionSQL, FFmntAffectionQltSQL;
    int FAddInfo = 0;
    int FVersion = 1;
    int FMinVersion = 1;
    QString FFileName;
    std::unique_ptr<TXMLDocument> FDocument;
};

// "Packet.xml".
class TPacketExporter : public TAbstObjExporter {
public:
    explicit TPacketExporter(TExporter& owner);
    TXMLPacketHeaderType PacketHeader() const { return TXMLPacketHeaderType(Document().Root()); }

protected:
    void ExportObject(TExportType type, int id) override;
};

// The exporter made for a kind; the catalogue of a run (the packet
// exporter is always there).
using TObjExporterFactory = std::function<std::unique_ptr<TAbstObjExporter>(TExporter&)>;
using TExporterCatalogue = std::map<TExportType, TObjExporterFactory>;

class TExporter {
public:
    // The four export options and the rights that set their defaults.
    static const std::vector<QString>& ExportRights();
    static QString ExportRightToParamName(const QString& right);

    TExporter(TExportType rootType, const TExchangeContext& context, TExporterCatalogue catalogue = {});
    ~TExporter(); // commits the run's transaction, discards an unfinished package
    TExporter(const TExporter&) = delete;
    TExporter& operator=(const TExporter&) = delete;

    // Prepares the package file: written beside it and put in place by
    // DoExport (EExchangeError when the folder cannot be written). An
    // existing file is replaced only when the context's question is
    // answered Yes and it can be replaced (else False, nothing written);
    // it stays as it was until the new package is complete.
    bool MakePkt(const QString& fileName);
    void AddObjID(TExportType type, int id);
    TAbstObjExporter* RegisterExporter(TExportType type);
    void DoExport();
    // A further zip entry (an attachment a document names).
    void AddBlob(const QByteArray& bytes, const QString& fileName);

    TAbstObjExporter& RootExporter() const { return *FRootExporter; }
    // The run's statements on the database and its one transaction.
    IExportStore& Store() const { return *FStore; }
    TFbTransaction& Transaction() const { return FStore->Transaction(); }
    TFbDatabase* Database() const { return FContext.Db; }
    TParamStore& Parameters() { return FParameters; }
    const std::vector<std::unique_ptr<TAbstObjExporter>>& Exporters() const { return FExporterList; }
    const TExchangeContext& Context() const { return FContext; }
    const QString& PBQFileName() const { return FPBQFileName; }

    // Test hook: runs between the documents' entries and the export log.
    std::function<void()> BeforeExportLog;

private:
    TExchangeContext FContext;
    TExporterCatalogue FCatalogue;
    std::unique_ptr<IExportStore> FStore;
    TParamStore FParameters;
    std::vector<std::unique_ptr<TAbstObjExporter>> FExporterList;
    std::map<TExportType, int> FExportersCatalog;
    TAbstObjExporter* FRootExporter = nullptr;
    std::unique_ptr<TPbqWriter> FZip;
    QString FPBQFileName;
};
