#pragma once
// What the import reads and writes in the database, without its SQL: the
// statements of the writers, by name, prepared once per import in its one
// transaction; the reads of the matching whose table the importer names;
// the generators of new ids. `TDbImportStore` (exchange/storage) holds the
// texts and runs them.

#include "exchange/export/ExchangeTypes.h"
#include "exchange/export/StoredRows.h"

#include <QString>
#include <QVariantList>
#include <memory>

class TFbTransaction;

// A row the database refused to write (a text too long for its column, a
// reference to what this database lacks): the reason in the program's
// words (WriteRefusalReason).
PABULON_EXCEPTION_CLASS(EStoredRowRefused, EExchangeError)

// The object the rows written from now on are written for: the store may
// write them later, and a refusal then names that object.
struct TRowWriter {
    QString Name;
    QString Kind;
};
using TRowWriterRef = std::shared_ptr<const TRowWriter>;

// A row refused when the store wrote it later than it was asked to: the
// object it was written for (null: none).
class EQueuedRowRefused : public EStoredRowRefused {
public:
    EQueuedRowRefused(const QString& reason, TRowWriterRef writer) : EStoredRowRefused(reason), FWriter(std::move(writer)) {}
    QString ClassName() const override { return QStringLiteral("EQueuedRowRefused"); }
    const TRowWriterRef& Writer() const { return FWriter; }

private:
    TRowWriterRef FWriter;
};

// The kinds of the objects an import reads.
enum TImportingObjectType {
    iotPktHeader,
    iotMeasureUnit,
    iotBst,
    iotQlt,
    iotQltGroup,
    iotProd,
    iotProdGroup,
    iotRawInputNorm,
    iotRaw,
    iotRawGroup,
    iotClient,
    iotClientGroup,
    iotEmploye,
    iotEmployeFlag,
    iotPriceList,
    iotOVPNaming,
    iotPhytaseTensor,
    iotAddMatrix,
    iotRcp,
    iotFeedPrg,
};

// The statements of the import, each named after what it writes or reads.
enum class TImportSql {
    CountPackingType,
    DeleteFeedPrgFmntAffRaw,
    DeleteHotRawFmntAffRaw,
    DeleteRawFmntAffRaw,
    DeleteRcpFmntAffRaw,
    InsertBeast,
    InsertBeastLng,
    InsertClientGroups,
    InsertClientsDict,
    InsertDocDct,
    InsertEmpDct,
    InsertEmpTypeFlags,
    InsertEmpTypeFlagsLng,
    InsertFeedPrgFmntAffQlt,
    InsertFeedPrgFmntAffRaw,
    InsertFeedPrgList,
    InsertFeedPrgNestedIngrs,
    InsertFeedPrgRawList,
    InsertFeedPrgRawQlt,
    InsertFeedPrgRcp,
    InsertFermentAddMxCoeff,
    InsertFermentAddMxColQltGrp,
    InsertFermentAddMxColumns,
    InsertFermentAddMxRowCtgs,
    InsertFermentAddMxRows,
    InsertFermentAddMxs,
    InsertFermentAddMxsLng,
    InsertFtuTensor,
    InsertFtuTensorList,
    InsertFtuTensorQlt,
    InsertFtuTensorValues,
    InsertHotRawFmntAffQlt,
    InsertHotRawList,
    InsertHotRawLists,
    InsertMeaDict,
    InsertMeaDictLng,
    InsertMissingRawShortNames,
    InsertOvpAlgValNaming,
    InsertOvpAlgValNamingLng,
    InsertProdDict,
    InsertProdGroups,
    InsertProdGroupsLng,
    InsertProdqreq,
    InsertQltDict,
    InsertQltDictLng,
    InsertQltGroups,
    InsertQltGroupsLng,
    InsertRawDict,
    InsertRawDictLng,
    InsertRawDictRaw,
    InsertRawDictRawLng,
    InsertRawFmntAffQlt,
    InsertRawGroups,
    InsertRawGroupsLng,
    InsertRawInputNorms,
    InsertRawInputNormsLng,
    InsertRawQlt,
    InsertRawQltTensor,
    InsertRawQltTensorQlt,
    InsertRawQltTensorValues,
    InsertRcpFmntAffQlt,
    InsertRcpFmntAffRaw,
    InsertRcpNestedIngrs,
    InsertRcpOvp,
    InsertRcpRawQlt,
    InsertRcpcorrq,
    InsertRcplist,
    InsertRcprep,
    SelectDocDct,
    SelectEmpTypeFlagExists,
    SelectFeedPrgGuidTaken,
    SelectFtuTensorListByName,
    SelectObjectSynonyms,
    SelectPriceListGuidTaken,
    SelectPriceListIsGroup,
    SelectRawByFullName,
    SelectRawQltOfRaw,
    SelectRcpGuidTaken,
    UpdateBeast,
    UpdateRcplist,
    UpsertEmpResp,
    UpsertHotRawFmntAffRaw,
    UpsertHotRawNestedIngrs,
    UpsertHotRawQlt,
    UpsertObjectSynonyms,
    UpsertPrmxRawList,
    UpsertProdInorm,
    UpsertRawFermentExt,
    UpsertRawFmntAffRaw,
    UpsertRawInputNormValues,
    UpsertRawNestedIngrs,
};

class IImportStore {
public:
    virtual ~IImportStore() = default;
    // A new statement, prepared in the import's transaction.
    // An insert may be written later, with others, in the order asked;
    // every other statement, a read of the store, a commit and the
    // transaction handed out write what waits first.
    virtual IStoredQuery Prepare(TImportSql which) = 0;
    // A new statement run once with the parameters.
    virtual IStoredQuery Run(TImportSql which, const QVariantList& params) = 0;
    // ---- The matching of a kind's objects, as the store keeps the kind.
    // Whether objects of the kind are matched by their GUID (ReadGuids).
    virtual bool MatchesByGuid(TImportingObjectType type) const = 0;
    // Every row (id, GUID) of the kind's table.
    virtual IStoredQuery ReadGuids(TImportingObjectType type) = 0;
    // A prepared lookup of the kind's id by (LANG_ID, name) or, for a kind
    // with short names, by (LANG_ID, name, short name), either matching;
    // null for a kind not matched by name.
    virtual IStoredQuery PrepareFindByNames(TImportingObjectType type) = 0;
    // Every object (id, name, GUID) offered for mapping; null for a kind
    // whose importer lists them itself.
    virtual IStoredQuery ReadExisting(TImportingObjectType type) = 0;
    // Every value of the table's id column (the ids taken).
    virtual IStoredQuery ReadIDs(const QString& table, const QString& idField) = 0;
    // The generator's next value.
    virtual int GenID(const QString& generator) = 0;
    // A value as new objects of the program get them (GetNewID).
    virtual int NewID(const QString& generator) = 0;
    // The import's transaction, for the documents' own storage: from then
    // on every row is written when it is asked, since the caller may read
    // or write beside the store.
    virtual TFbTransaction& Transaction() = 0;
    // Writes every row that waits.
    virtual void Flush() = 0;
    // The rows asked from now on are written for `writer`; the one before.
    virtual TRowWriterRef SetRowWriter(TRowWriterRef writer) = 0;
    virtual bool Active() = 0;
    virtual void Commit() = 0;
    virtual void RollbackRetaining() = 0;
};

// The rows asked for while it lives are written for its writer.
class TRowWriterScope {
public:
    TRowWriterScope(IImportStore& store, TRowWriterRef writer) : FStore(store), FBefore(store.SetRowWriter(std::move(writer))) {}
    ~TRowWriterScope() { FStore.SetRowWriter(FBefore); }
    TRowWriterScope(const TRowWriterScope&) = delete;
    TRowWriterScope& operator=(const TRowWriterScope&) = delete;

private:
    IImportStore& FStore;
    TRowWriterRef FBefore;
};
