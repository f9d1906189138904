/*
 * Writes an import into Firebird in one read-committed transaction and answers the lookups that
 * match package objects to database rows. Prepare asks the row queue whether a text may wait: such
 * an insert goes through Write into the queue, while statements made by PrepareText flush the
 * waiting rows before they execute and so see them. KindTables supplies the names from which the
 * queries by GUID, by name and for the mapping list are built. Commit flushes first,
 * RollbackRetaining discards what waits, and handing out the transaction ends the queueing.
 */
#include "exchange/storage/ImportDbStore.h"

#include "exchange/import/WriteRefusal.h"
#include "exchange/storage/DbStoredQuery.h"
#include "exchange/storage/ImportRowQueue.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbTransaction.h"

#include <functional>
#include <utility>

namespace {

QString Latin(const char* text) { return QString::fromLatin1(text); }

// Where the objects of a kind stand: the table with the id and GUID
// columns; the per-language names (none: not matched by name) with a short
// name column where the kind has one; the list offered for mapping (none:
// its importer lists them). What stands here is the program's, never the
// package's.
struct TKindTables {
    TImportingObjectType Type;
    // May be a bracketed select with an alias instead of a table name, since it is pasted after
    // "from". The products use this to offer the GUIDs of RAW_DICT rows that have a PROD_DICT row.
    const char* Table;
    const char* IDField;
    const char* GUIDField;
    // Null here makes PrepareFindByNames return null. Where it is set, the table or select must
    // have a LANG_ID column, because the search is made within one language.
    const char* NamesTable;
    const char* NameField;
    // Decides how many values the name search takes: language and name without it, language, name
    // and short name with it.
    const char* ShortNameField;
    const char* NamesIDField;
    // May be a join as well; the three list columns then carry the table aliases, as "n.OAVN_ID"
    // and "g.GUID" do for the OVP namings.
    const char* ListTable;
    const char* ListIDField;
    const char* ListNameField;
    const char* ListGUIDField;
};

// Returns a pointer into a static table, so it stays valid for the life of the program and nobody
// frees it. Null means that the kind has no entry, and the callers turn this into false or a null
// query.
const TKindTables* KindTables(TImportingObjectType type)
{
    // The values follow the field order of TKindTables, and a null pointer switches a lookup off:
    // recipes have a GUID but neither names nor a list. The raw's names come from two tables
    // joined on raw and language, so a raw lacking a short name in a language is not found there.
    // The cast widens the short name to 128 characters, and with it the parameter compared to it,
    // which Firebird types after the column.
    static const TKindTables kinds[] = {
        {iotMeasureUnit, "MEA_DICT", "MEASURE_ID", "GUID", "MEA_DICT_LNG", "MEASURE_NAME", nullptr, "MEASURE_ID", "V_MEA_DICT", "MEASURE_ID",
         "MEASURE_NAME", "GUID"},
        {iotQlt, "QLT_DICT", "QLT_ID", "GUID", "QLT_DICT_LNG", "QLT_NAME", "QLT_SHORT_NAME", "QLT_ID", "V_QLT_DICT", "QLT_ID",
         "QLT_SHORT_NAME", "GUID"},
        {iotQltGroup, "QLT_GROUPS", "QLT_GROUP_ID", "GUID", "QLT_GROUPS_LNG", "QLT_GROUP_NAME", nullptr, "QLT_GROUP_ID", "V_QLT_GROUPS",
         "QLT_GROUP_ID", "QLT_GROUP_NAME", "GUID"},
        {iotBst, "BEAST", "BST_ID", "GUID", "BEAST_LNG", "NAME", nullptr, "BST_ID", "V_BEAST", "BST_ID", "NAME", "GUID"},
        {iotPhytaseTensor, "FTU_TENSOR_LIST", "FTL_ID", "GUID", nullptr, nullptr, nullptr, nullptr, "FTU_TENSOR_LIST", "FTL_ID", "FTL_NAME",
         "GUID"},
        {iotAddMatrix, "FERMENT_ADD_MXS", "FERMENT_ADD_MX_ID", "GUID", "FERMENT_ADD_MXS_LNG", "FERMENT_ADD_MX_NAME", nullptr,
         "FERMENT_ADD_MX_ID", "V_FERMENT_ADD_MXS", "FERMENT_ADD_MX_ID", "FERMENT_ADD_MX_NAME", "GUID"},
        {iotClient, "CLIENTS_DICT", "CLIENT_ID", "GUID", nullptr, nullptr, nullptr, nullptr, "CLIENTS_DICT", "CLIENT_ID", "CLIENT_NAME",
         "GUID"},
        {iotClientGroup, "CLIENT_GROUPS", "CLIENT_GROUP_ID", "GUID", nullptr, nullptr, nullptr, nullptr, "CLIENT_GROUPS", "CLIENT_GROUP_ID",
         "CLIENT_GROUP_NAME", "GUID"},
        {iotEmploye, "EMP_DCT", "EMP_ID", "GUID", nullptr, nullptr, nullptr, nullptr, "EMP_DCT", "EMP_ID", "EMP_NAME", "GUID"},
        {iotPriceList, "HOT_RAW_LISTS", "HOT_RAW_LIST_ID", "GUID", nullptr, nullptr, nullptr, nullptr, "HOT_RAW_LISTS", "HOT_RAW_LIST_ID",
         "LIST_NAME", "GUID"},
        {iotRaw, "RAW_DICT", "RAW_ID", "GUID",
         "(select n.RAW_ID, n.LANG_ID, n.RAW_NAME, cast(s.RAW_SHORT_NAME as varchar(128)) RAW_SHORT_NAME "
         "from RAW_DICT_LNG n join RAW_DICT_RAW_LNG s on s.RAW_ID = n.RAW_ID and s.LANG_ID = n.LANG_ID) x",
         "RAW_NAME", "RAW_SHORT_NAME", "RAW_ID", "V_RAW_DICT", "RAW_ID", "RAW_NAME", "GUID"},
        {iotRawGroup, "RAW_GROUPS", "RAW_GROUP_ID", "GUID", "RAW_GROUPS_LNG", "RAW_GROUP_NAME", nullptr, "RAW_GROUP_ID", "V_RAW_GROUPS",
         "RAW_GROUP_ID", "RAW_GROUP_NAME", "GUID"},
        // A product is found among the products: its raw row (a premix's) may be
        // in this database already without it, and it is then made on that row.
        {iotProd, "(select p.RAW_ID, r.GUID from PROD_DICT p join RAW_DICT r on r.RAW_ID = p.RAW_ID) x", "RAW_ID", "GUID", "RAW_DICT_LNG", "RAW_NAME", nullptr, "RAW_ID",
         "(select p.RAW_ID, r.RAW_NAME, r.GUID from V_PROD_DICT p join V_RAW_DICT r on r.RAW_ID = p.RAW_ID) x", "RAW_ID", "RAW_NAME", "GUID"},
        {iotProdGroup, "PROD_GROUPS", "PROD_GROUP_ID", "GUID", "PROD_GROUPS_LNG", "PROD_GROUP_NAME", nullptr, "PROD_GROUP_ID",
         "V_PROD_GROUPS", "PROD_GROUP_ID", "PROD_GROUP_NAME", "GUID"},
        {iotRawInputNorm, "RAW_INPUT_NORMS", "RAW_INPUT_NORM_ID", "GUID", nullptr, nullptr, nullptr, nullptr, "V_RAW_INPUT_NORMS",
         "RAW_INPUT_NORM_ID", "RAW_INPUT_NORM_NAME", "GUID"},
        {iotRcp, "RCPLIST", "RCP_ID", "RCP_GUID", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {iotOVPNaming, "OVP_ALG_VAL_NAMING", "OAVN_ID", "GUID", "OVP_ALG_VAL_NAMING_LNG", "NAMING", nullptr, "OAVN_ID",
         "V_OVP_ALG_VAL_NAMING n join OVP_ALG_VAL_NAMING g on g.OAVN_ID = n.OAVN_ID", "n.OAVN_ID", "n.OAVN_NAME", "g.GUID"},
        {iotFeedPrg, "FEED_PRG_LIST", "FEED_PRG_ID", "GUID", nullptr, nullptr, nullptr, nullptr, "FEED_PRG_LIST", "FEED_PRG_ID",
         "FEED_PRG_NAME", "GUID"},
    };
    for (const TKindTables& k : kinds)
        if (k.Type == type)
            return &k;
    return nullptr;
}

// A statement of the import: what the database refuses to write is told in
// the program's words.
class TDbImportQuery : public TDbStoredQuery {
public:
    // `before` runs before each execution (the rows that wait written).
    TDbImportQuery(TFbDatabase* db, const QString& sql, TFbTransaction* tran, std::function<void()> before)
        : TDbStoredQuery(db, sql, tran), FBefore(std::move(before))
    {
    }
    // May write more than its own row, as the waiting rows go first. Refusals that
    // WriteRefusalReason can put into words leave as EStoredRowRefused; the rest keep their type.
    void Execute(const QVariantList& params) override
    {
        // Runs before the statement, which may read the waiting rows or refer to them. It stands
        // outside the try block, so an error in a waiting row is not reported as a refusal of this
        // statement.
        if (FBefore)
            FBefore();
        try {
            TDbStoredQuery::Execute(params);
        } catch (const EFIBInterBaseError& e) {
            // An empty reason means that the error is not a refusal known in the program's words,
            // such as a lost connection might be; it is thrown on as it came.
            const QString why = WriteRefusalReason(e);
            if (why.isEmpty())
                throw;
            throw EStoredRowRefused(why);
        }
    }

private:
    std::function<void()> FBefore;
};

// An insert whose rows the store may keep waiting; it reads no rows.
class TQueuedImportQuery : public IStoredRows {
public:
    // Keeps a reference to the store, which must therefore outlive the query. Nothing is prepared
    // here, so a faulty text shows up when its rows are written.
    TQueuedImportQuery(TDbImportStore& store, QString sql) : FStore(store), FSql(std::move(sql)) {}
    void Execute(const QVariantList& params) override { FStore.Write(FSql, params); }
    bool Eof() const override { return true; }
    void Next() override {}
    // Reading a field is a programming error and throws with the text of the insert. FieldByName
    // comes through here too, and since Eof is true from the start, a normal reading loop does not
    // reach either.
    TStoredField Fields(int) const override { throw EExchangeError(QStringLiteral("An insert reads no rows: ") + FSql); }
    TStoredField FieldByName(const QString&) const override { return Fields(0); }

private:
    TDbImportStore& FStore;
    QString FSql;
};

} // namespace

// Members are initialised in the order of their declaration, not of this list. The queue receives
// the raw transaction pointer, so FTransaction must be declared before FQueue and outlive it.
TDbImportStore::TDbImportStore(TFbDatabase* db)
    : FDb(db), FTransaction(CreateReadCommittedTransaction(db)), FQueue(std::make_unique<TImportRowQueue>(db, FTransaction.get()))
{
}

// Defined here because TImportRowQueue is a complete type in this place, which the unique_ptr
// needs to delete it.
TDbImportStore::~TDbImportStore() = default;

IStoredQuery TDbImportStore::PrepareText(const QString& sql)
{
    // The callback captures the store, so the statement must not be executed after the store is
    // gone. Flush is called at each execution and not at preparation, since rows may be queued
    // between the two.
    return std::make_shared<TDbImportQuery>(FDb, sql, FTransaction.get(), [this] { Flush(); });
}

IStoredQuery TDbImportStore::Prepare(TImportSql which)
{
    // The queue decides by the text itself which inserts may wait. The caller gets the same
    // interface either way, but a waiting insert reports its database errors at a later flush and
    // not from Execute.
    const QString sql = Text(which);
    if (FQueue->Queues(sql))
        return std::make_shared<TQueuedImportQuery>(*this, sql);
    return PrepareText(sql);
}

void TDbImportStore::Write(const QString& sql, const QVariantList& params)
{
    // The row is handed over with the writer set at this moment. A later SetRowWriter changes what
    // is passed with the rows that follow.
    if (FQueueing) {
        FQueue->Add(sql, params, FWriter);
        return;
    }
    // With the queueing off, rows are written at once, through one kept statement per text, so
    // that a package of many rows prepares each insert once. If preparing throws, the entry stays
    // empty and the next row tries again.
    IStoredQuery& direct = FDirect[sql];
    if (!direct)
        direct = PrepareText(sql);
    direct->Execute(params);
}

void TDbImportStore::Flush() { FQueue->Flush(); }

TRowWriterRef TDbImportStore::SetRowWriter(TRowWriterRef writer)
{
    // After the swap the parameter holds the former writer, which is returned so that a caller can
    // put it back when its own part is done. Nested parts thus restore each other in reverse
    // order.
    std::swap(FWriter, writer);
    return writer;
}

TFbTransaction& TDbImportStore::Transaction()
{
    // Whoever holds the transaction can run statements that the store does not see and so cannot
    // flush for. The waiting rows are therefore written first, and from then on Write sends its
    // rows directly.
    Flush();
    FQueueing = false;
    return *FTransaction;
}

// For an insert that may wait, the returned query has no rows and the row may not be in the
// database yet. Another statement from PrepareText, Flush or Commit brings it there.
IStoredQuery TDbImportStore::Run(TImportSql which, const QVariantList& params)
{
    IStoredQuery q = Prepare(which);
    q->Execute(params);
    return q;
}

IStoredQuery TDbImportStore::ReadPrepared(const QString& sql)
{
    // Made by PrepareText, so rows still waiting are written first and the result includes objects
    // imported earlier in the same run. The text must have no parameters.
    IStoredQuery q = PrepareText(sql);
    q->Execute({});
    return q;
}

// An entry in the table is enough, as each one names a GUID column. A kind without an entry gives
// false here and null from ReadGuids.
bool TDbImportStore::MatchesByGuid(TImportingObjectType type) const { return KindTables(type) != nullptr; }

IStoredQuery TDbImportStore::ReadGuids(TImportingObjectType type)
{
    const TKindTables* k = KindTables(type);
    if (!k)
        return nullptr;
    // Column 0 is the id and column 1 the GUID, over the whole table. For recipes the text becomes
    // "select RCP_ID, RCP_GUID from RCPLIST".
    return ReadPrepared(QStringLiteral("select %1, %2 from %3").arg(Latin(k->IDField), Latin(k->GUIDField), Latin(k->Table)));
}

// The statement is prepared but not executed, so one query can search many names. It gives ids
// under the name "id", and several rows are possible where names repeat.
IStoredQuery TDbImportStore::PrepareFindByNames(TImportingObjectType type)
{
    const TKindTables* k = KindTables(type);
    if (!k || !k->NamesTable)
        return nullptr;
    // Two values to bind, the language and then the name. For measures the text is "select
    // MEASURE_ID id from MEA_DICT_LNG where LANG_ID = ? and MEASURE_NAME = ?".
    if (!k->ShortNameField)
        return PrepareText(QStringLiteral("select %1 id from %2 where LANG_ID = ? and %3 = ?")
                               .arg(Latin(k->NamesIDField), Latin(k->NamesTable), Latin(k->NameField)));
    // Three values here: language, name, short name. The outer brackets around the "or" hold both
    // comparisons to the given language; without them a short name would match in whatever
    // language it stands.
    return PrepareText(QStringLiteral("select %1 id from %2 where LANG_ID = ? and ((%3 = ?) or (%4 = ?))")
                           .arg(Latin(k->NamesIDField), Latin(k->NamesTable), Latin(k->NameField), Latin(k->ShortNameField)));
}

IStoredQuery TDbImportStore::ReadExisting(TImportingObjectType type)
{
    const TKindTables* k = KindTables(type);
    // Null for a kind without a list, as with recipes, and for one not in the table; callers must
    // test for it before they read.
    if (!k || !k->ListTable)
        return nullptr;
    return ReadPrepared(QStringLiteral("select %1, %2, %3 from %4").arg(Latin(k->ListIDField), Latin(k->ListNameField), Latin(k->ListGUIDField), Latin(k->ListTable)));
}

IStoredQuery TDbImportStore::ReadIDs(const QString& table, const QString& idField)
{
    // These names come from the caller and not from KindTables, so they are checked before they
    // are pasted into the text.
    RequireIdentifiers({table, idField});
    return ReadPrepared(QStringLiteral("select %1 from %2").arg(idField, table));
}

int TDbImportStore::GenID(const QString& generator)
{
    // One statement per generator for the whole import: a package of many
    // rows asks for many ids.
    IStoredQuery& next = FGenerators[generator];
    // The name is checked once, when its statement is made. A refused name leaves an empty entry,
    // so asking again repeats the check. TDbStoredQuery is used directly because PrepareText would
    // flush on each id.
    if (!next) {
        RequireIdentifiers({generator});
        // No table is read: the rows that wait stay waiting, unless they
        // advance the same generator themselves.
        next = std::make_shared<TDbStoredQuery>(FDb, QStringLiteral("select gen_id(%1, 1) from rdb$database").arg(generator),
                                                FTransaction.get());
    }
    // Waiting inserts may contain gen_id on this generator and must take their numbers first. With
    // the generator at 10 and three such rows waiting, the flush uses 11 to 13 and this call
    // returns 14; without the flush it would return 11, and the rows would get 12 to 14.
    if (FQueue->Advances(generator))
        Flush();
    next->Execute({});
    return int(next->Fields(0).AsInt64());
}

int TDbImportStore::NewID(const QString& generator)
{
    // The generator's number keeps its sign in developer mode and is negated otherwise: 57 becomes
    // 57 or -57. Ids made by a user's import and by a developer's thus stay apart although they
    // come from one generator.
    const int id = GenID(generator);
    return DBDeveloperMode(FDb) ? id : -id;
}

bool TDbImportStore::Active() { return FTransaction && FTransaction->Active(); }

void TDbImportStore::Commit()
{
    // Rows still waiting would be missing from the commit. A row refused here throws before the
    // commit is reached, and the transaction stays open for the caller to roll back.
    Flush();
    FTransaction->Commit();
}

void TDbImportStore::RollbackRetaining()
{
    // The waiting rows belong to the work being undone; kept, they would be written by the next
    // flush, after the rollback. The retaining form leaves the transaction open, so the kept
    // statements stay usable. Generators stand outside transactions, so numbers already taken are
    // not given back.
    FQueue->Discard();
    FTransaction->RollbackRetaining();
}

// The text also serves as a key: the queue judges it, and FDirect keeps its statements by it.
// Values bind by position, so a change in a column list must be matched where the parameters are
// put together.
QString TDbImportStore::Text(TImportSql which)
{
    switch (which) {
    // A count returns one row even for an unknown packing type, so the value has to be read; Eof
    // says nothing here.
    case TImportSql::CountPackingType:
        return QStringLiteral("select count(*) from V_PACKING_TYPES where PACKING_TYPE_ID = ?");
    // The value is the id of the owning line, so one execution removes the line's effects
    // together. The three deletes below work the same way, with the owner being a price-list line,
    // a raw or a recipe line.
    case TImportSql::DeleteFeedPrgFmntAffRaw:
        return QStringLiteral("delete from FEED_PRG_FMNT_AFF_RAW where FEED_PRG_RAW_LIST_ID = ?");
    case TImportSql::DeleteHotRawFmntAffRaw:
        return QStringLiteral("delete from HOT_RAW_FMNT_AFF_RAW where FMNT_HOT_RAW_ID = ?");
    case TImportSql::DeleteRawFmntAffRaw:
        return QStringLiteral("delete from RAW_FMNT_AFF_RAW where FMNT_RAW_ID = ?");
    case TImportSql::DeleteRcpFmntAffRaw:
        return QStringLiteral("delete from RCP_FMNT_AFF_RAW where RCPREP_ID = ?");
    // ECONOMIC_TPL is not among the columns; UpdateBeast fills it in a second step, for which this
    // row must already be written.
    case TImportSql::InsertBeast:
        return QStringLiteral("insert into BEAST (BST_ID, SEQUENCE_ID, PARENT, GUID) values (?, ?, ?, ?)");
    case TImportSql::InsertBeastLng:
        return QStringLiteral("insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (?, ?, ?)");
    case TImportSql::InsertClientGroups:
        return QStringLiteral("insert into CLIENT_GROUPS (CLIENT_GROUP_ID, PARENT, SEQUENCE_ID, CLIENT_GROUP_NAME, GUID) values (?, "
                              "?, ?, ?, ?)");
    case TImportSql::InsertClientsDict:
        return QStringLiteral("insert into CLIENTS_DICT (CLIENT_ID, CLIENT_NAME, CLIENT_FNAME, CLIENT_ADDRESS, SEQUENCE_ID, "
                              "EXTERNAL_ID, EMAIL, WWW, OTHER_CONTACTS, CLIENT_GROUP_ID, GUID) values (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                              "?, ?)");
    // The recipe's RCPLIST row uses the same id as this document row, and reads such as
    // SelectDocDct join the two on it.
    case TImportSql::InsertDocDct:
        return QStringLiteral("insert into DOC_DCT (DOC_ID, DOC_TYPE_ID, DOC_NUM, CDATE, MDATE, CLIENT_ID, COMMENT, STRNUM, "
                              "PRODTYPE_ID, DOC_GROUP_ID) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    case TImportSql::InsertEmpDct:
        return QStringLiteral("insert into EMP_DCT (EMP_ID, CLIENT_ID, SEQUENCE_ID, EMP_NAME, EMP_TYPE_NAME, GUID) values (?, ?, ?, "
                              "?, ?, ?)");
    case TImportSql::InsertEmpTypeFlags:
        return QStringLiteral("insert into EMP_TYPE_FLAGS (EMP_TYPE_FLAG) values (?)");
    case TImportSql::InsertEmpTypeFlagsLng:
        return QStringLiteral("insert into EMP_TYPE_FLAGS_LNG (EMP_TYPE_FLAG, LANG_ID, FLAG_NAME) values (?, ?, ?)");
    // The key is taken from the generator within the insert because no value returned to the
    // caller is needed. The first bound value is therefore the id of the parent effect, not of
    // this row.
    case TImportSql::InsertFeedPrgFmntAffQlt:
        return QStringLiteral("insert into FEED_PRG_FMNT_AFF_QLT (FEED_PRG_FMNT_AFF_QLT_ID, FEED_PRG_FMNT_AFF_RAW_ID, QLT_ID, "
                              "QLT_GROUP_ID, QLT_DIFF) values (gen_id(FP_FMNT_AFF_QLT_GEN, 1), ?, ?, ?, ?)");
    // Here the key is a parameter: the rows of InsertFeedPrgFmntAffQlt refer to it, so the caller
    // must know it before they are written.
    case TImportSql::InsertFeedPrgFmntAffRaw:
        return QStringLiteral("insert into FEED_PRG_FMNT_AFF_RAW (FEED_PRG_FMNT_AFF_RAW_ID, FEED_PRG_RAW_LIST_ID, RAW_GROUP_ID, "
                              "EFFECTIVE_MIN, EFFECTIVE_MAX) values (?, ?, ?, ?, ?)");
    case TImportSql::InsertFeedPrgList:
        return QStringLiteral("insert into FEED_PRG_LIST (FEED_PRG_ID, FP_GROUP_ID, FEED_PRG_NUM, FEED_PRG_DATE, FEED_PRG_NAME, "
                              "DESCRIPTION, CLIENT_ID, ECONOMIC_TYPE, FP_CMP_MODE, SEL, ENTERPRISE_ID, FEED_PRG_TYPE, "
                              "RAW_DISPLAY_MODE, APPLY_OVP_DATA_FOR_ALL_RCPS, HOT_RAW_LIST_ID, LAST_EDITOR, FEED_PRG_MDATE, RSL_ID, "
                              "GUID) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    case TImportSql::InsertFeedPrgNestedIngrs:
        return QStringLiteral("insert into FEED_PRG_NESTED_INGRS (FEED_PRG_RAW_LIST_ID, NESTED_ING_ID, PCT) values (?, ?, ?)");
    case TImportSql::InsertFeedPrgRawList:
        return QStringLiteral("insert into FEED_PRG_RAW_LIST (FEED_PRG_RAW_LIST_ID, FEED_PRG_ID, RAW_ID, RAW_MIN, RAW_MAX, "
                              "PRICE_DELTA_MIN, PRICE_DELTA_MAX, SHADOW_PRICE, LIMIT_TYPE) values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    case TImportSql::InsertFeedPrgRawQlt:
        return QStringLiteral("insert into FEED_PRG_RAW_QLT (FEED_PRG_RAW_LIST_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, VALUE_NATIVE, "
                              "VALUE_PREMIX, IS_CALC_BY_FORMULA) values (?, ?, ?, ?, ?, ?, ?)");
    // FP_RCP_ID grows in the order the rows are written, and the export sorts by it where
    // SEQUENCE_ID is equal. Writing the recipes in another order would change that result.
    case TImportSql::InsertFeedPrgRcp:
        return QStringLiteral("insert into FEED_PRG_RCP (FP_RCP_ID, FEED_PRG_ID, RCP_ID, SEQUENCE_ID) values "
                              "(gen_id(FEED_PRG_RCP_GEN, 1), ?, ?, ?)");
    // The matrix row comes before the column here, while the export's SelectFermentAddMxCoeff
    // returns the column first. Copying the values across by position would swap the two ids.
    case TImportSql::InsertFermentAddMxCoeff:
        return QStringLiteral("insert into FERMENT_ADD_MX_COEFF (FAMR_ID, FAMC_ID, FERMENT_CATEGORY_ID, COEFF) values (?, ?, ?, ?)");
    case TImportSql::InsertFermentAddMxColQltGrp:
        return QStringLiteral("insert into FERMENT_ADD_MX_COL_QLT_GRP (FAMC_ID, QLT_ID, QLT_GROUP_ID) values (?, ?, ?)");
    case TImportSql::InsertFermentAddMxColumns:
        return QStringLiteral("insert into FERMENT_ADD_MX_COLUMNS (FAMC_ID, FERMENT_ADD_MX_ID) values (?, ?)");
    case TImportSql::InsertFermentAddMxRowCtgs:
        return QStringLiteral("insert into FERMENT_ADD_MX_ROW_CTGS (FAMR_ID, FERMENT_CATEGORY_ID) values (?, ?)");
    case TImportSql::InsertFermentAddMxRows:
        return QStringLiteral("insert into FERMENT_ADD_MX_ROWS (FAMR_ID, FERMENT_ADD_MX_ID) values (?, ?)");
    case TImportSql::InsertFermentAddMxs:
        return QStringLiteral("insert into FERMENT_ADD_MXS (FERMENT_ADD_MX_ID, GUID) values (?, ?)");
    case TImportSql::InsertFermentAddMxsLng:
        return QStringLiteral("insert into FERMENT_ADD_MXS_LNG (FERMENT_ADD_MX_ID, LANG_ID, FERMENT_ADD_MX_NAME) values (?, ?, ?)");
    case TImportSql::InsertFtuTensor:
        return QStringLiteral("insert into FTU_TENSOR (FT_ID, FTL_ID, BST_ID) values (?, ?, ?)");
    case TImportSql::InsertFtuTensorList:
        return QStringLiteral("insert into FTU_TENSOR_LIST (FTL_ID, FTL_NAME, MAIN_QLT_ID, GUID) values (?, ?, ?, ?)");
    case TImportSql::InsertFtuTensorQlt:
        return QStringLiteral("insert into FTU_TENSOR_QLT (FTQ_ID, FT_ID, QLT_ID, MEASURE_ID) values (?, ?, ?, ?)");
    case TImportSql::InsertFtuTensorValues:
        return QStringLiteral("insert into FTU_TENSOR_VALUES (FTQ_ID, DOSE, COEFF) values (?, ?, ?)");
    case TImportSql::InsertHotRawFmntAffQlt:
        return QStringLiteral("insert into HOT_RAW_FMNT_AFF_QLT (HOT_RAW_FMNT_AFF_QLT_ID, HOT_RAW_FMNT_AFF_RAW_ID, QLT_ID, "
                              "QLT_GROUP_ID, QLT_DIFF) values (gen_id(HOT_RAW_FMNT_AFF_QLT_GEN, 1), ?, ?, ?, ?)");
    case TImportSql::InsertHotRawList:
        return QStringLiteral("insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, "
                              "MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID) values (?, ?, ?, ?, ?, ?, ?, ?)");
    case TImportSql::InsertHotRawLists:
        return QStringLiteral("insert into HOT_RAW_LISTS (HOT_RAW_LIST_ID, LIST_NAME, CLIENT_ID, IS_GROUP, SEQUENCE_ID, IS_ACTIVE, "
                              "PARENT, CREATION_DATE, GUID) values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    case TImportSql::InsertMeaDict:
        return QStringLiteral("insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (?, ?, ?, ?)");
    case TImportSql::InsertMeaDictLng:
        return QStringLiteral("insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME) values (?, ?, ?)");
    // Adds one short name per language in which the raw has a full name, so the RAW_DICT_LNG rows
    // must be written first. The name is the bound prefix and the id: "Raw" and 57 give "Raw57".
    // Eleven characters hold the longest int with its sign. The cast on the parameter gives it a
    // type, which a select list does not supply. Existing short names are not looked at, so it
    // suits a raw that has none.
    case TImportSql::InsertMissingRawShortNames:
        return QStringLiteral("insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME) select RAW_ID, LANG_ID, cast(? as "
                              "varchar(20)) || cast(RAW_ID as varchar(11)) from RAW_DICT_LNG where RAW_ID = ?");
    case TImportSql::InsertOvpAlgValNaming:
        return QStringLiteral("insert into OVP_ALG_VAL_NAMING (OAVN_ID, GUID) values (?, ?)");
    case TImportSql::InsertOvpAlgValNamingLng:
        return QStringLiteral("insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (?, ?, ?)");
    // RAW_ID is both the product's key and the id of its RAW_DICT row, so that row must be there
    // first. It may be one found in the database or one written in this import.
    case TImportSql::InsertProdDict:
        return QStringLiteral("insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, "
                              "RAW_INPUT_NORM_ID, BST_ID, OKP, DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD, CERTIFICATE, "
                              "NORMATIVE_DOCUMENT, GQG_ID, KPROD, PROD_DESTINATION) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                              "?, ?)");
    case TImportSql::InsertProdGroups:
        return QStringLiteral("insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID) values (?, "
                              "?, ?, ?, ?, ?)");
    case TImportSql::InsertProdGroupsLng:
        return QStringLiteral("insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME) values (?, ?, ?)");
    // Unlike the recipe's constraint in InsertRcpcorrq, the key PKGEN_ID is a bound value here, in
    // fifth place. The export sorts the requirements by it.
    case TImportSql::InsertProdqreq:
        return QStringLiteral("insert into PRODQREQ (PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, PKGEN_ID, QLT_ID_2, BALANCED, MEASURE_ID) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?)");
    case TImportSql::InsertQltDict:
        return QStringLiteral("insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, "
                              "ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    case TImportSql::InsertQltDictLng:
        return QStringLiteral("insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME) values (?, ?, ?, ?)");
    case TImportSql::InsertQltGroups:
        return QStringLiteral("insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (?, ?, ?, ?)");
    case TImportSql::InsertQltGroupsLng:
        return QStringLiteral("insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (?, ?, ?)");
    case TImportSql::InsertRawDict:
        return QStringLiteral("insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (?, ?, ?, ?)");
    case TImportSql::InsertRawDictLng:
        return QStringLiteral("insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME) values (?, ?, ?)");
    case TImportSql::InsertRawDictRaw:
        return QStringLiteral("insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, "
                              "PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, "
                              "IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID) values "
                              "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    case TImportSql::InsertRawDictRawLng:
        return QStringLiteral("insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME) values (?, ?, ?)");
    case TImportSql::InsertRawFmntAffQlt:
        return QStringLiteral("insert into RAW_FMNT_AFF_QLT (RAW_FMNT_AFF_QLT_ID, RAW_FMNT_AFF_RAW_ID, QLT_ID, QLT_GROUP_ID, "
                              "QLT_DIFF) values (gen_id(RAW_FMNT_AFF_QLT_GEN, 1), ?, ?, ?, ?)");
    case TImportSql::InsertRawGroups:
        return QStringLiteral("insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (?, ?, ?, ?)");
    case TImportSql::InsertRawGroupsLng:
        return QStringLiteral("insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME) values (?, ?, ?)");
    case TImportSql::InsertRawInputNorms:
        return QStringLiteral("insert into RAW_INPUT_NORMS (RAW_INPUT_NORM_ID, SEQUENCE_ID, BST_ID, GUID) values (?, ?, ?, ?)");
    case TImportSql::InsertRawInputNormsLng:
        return QStringLiteral("insert into RAW_INPUT_NORMS_LNG (RAW_INPUT_NORM_ID, LANG_ID, RAW_INPUT_NORM_NAME) values (?, ?, ?)");
    case TImportSql::InsertRawQlt:
        return QStringLiteral("insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values "
                              "(?, ?, ?, ?, ?, ?)");
    case TImportSql::InsertRawQltTensor:
        return QStringLiteral("insert into RAW_QLT_TENSOR (RQT_ID, RAW_ID, BST_ID) values (?, ?, ?)");
    case TImportSql::InsertRawQltTensorQlt:
        return QStringLiteral("insert into RAW_QLT_TENSOR_QLT (RQTQ_ID, RQT_ID, QLT_ID, MEASURE_ID) values (?, ?, ?, ?)");
    case TImportSql::InsertRawQltTensorValues:
        return QStringLiteral("insert into RAW_QLT_TENSOR_VALUES (RQTQ_ID, DOSE, COEFF) values (?, ?, ?)");
    case TImportSql::InsertRcpFmntAffQlt:
        return QStringLiteral("insert into RCP_FMNT_AFF_QLT (RCP_FMNT_AFF_QLT_ID, RCP_FMNT_AFF_RAW_ID, QLT_ID, QLT_GROUP_ID, "
                              "QLT_DIFF) values (gen_id(RCP_FMNT_AFF_QLT_GEN, 1), ?, ?, ?, ?)");
    case TImportSql::InsertRcpFmntAffRaw:
        return QStringLiteral("insert into RCP_FMNT_AFF_RAW (RCP_FMNT_AFF_RAW_ID, RCPREP_ID, RAW_GROUP_ID, EFFECTIVE_MIN, "
                              "EFFECTIVE_MAX) values (?, ?, ?, ?, ?)");
    case TImportSql::InsertRcpNestedIngrs:
        return QStringLiteral("insert into RCP_NESTED_INGRS (RCPREP_ID, NESTED_ING_ID, PCT) values (?, ?, ?)");
    // ARGUMENT comes before ALG_TYPE_ID and ROUND_DIGITS before VAL, whereas the export's
    // SelectRcpOvp returns them in another order. The row's own key comes from the generator and
    // takes no parameter.
    case TImportSql::InsertRcpOvp:
        return QStringLiteral("insert into RCP_OVP (RCP_OVP_ID, RCP_ID, DOC_TYPE_ID, SEQUENCE_ID, ARGUMENT, ALG_TYPE_ID, FLAG, "
                              "ROUND_DIGITS, VAL, EXPRESSION, OAVN_ID) values (gen_id(RCP_OVP_GEN, 1), ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                              "?)");
    case TImportSql::InsertRcpRawQlt:
        return QStringLiteral("insert into RCP_RAW_QLT (RCPREP_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, VALUE_NATIVE, VALUE_PREMIX, "
                              "IS_CALC_BY_FORMULA) values (?, ?, ?, ?, ?, ?, ?)");
    // PKGEN_ID is the sixth column but takes no bound value, so the sixth parameter belongs to
    // QLT_ID_2. Twenty columns thus take nineteen values.
    case TImportSql::InsertRcpcorrq:
        // The constraint's key from its generator as the row is written, in the order the rows are asked.
        return QStringLiteral("insert into RCPCORRQ (RCP_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_IN_CALC, PKGEN_ID, QLT_ID_2, BALANCED, "
                              "LIMIT_TYPE, PRICE_DELTA_MIN, PRICE_DELTA_MAX, ROUND_DIGITS, QLT_MIN_IN_FEED, VALUE_IN_DM, PRINTABLE, "
                              "VISIBLE, PRINTABLE2, VALUE_NATIVE, VALUE_PREMIX, MEASURE_ID) values (?, ?, ?, ?, ?, "
                              "gen_id(RCPCORRQ_GEN, 1), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // ECONOMIC is left out and is set afterwards by UpdateRcplist. HOT_RAW_LIST_ID,
    // FERMENT_ADD_MX_ID and FTL_ID take the ids in this database, not those of the package.
    case TImportSql::InsertRcplist:
        return QStringLiteral("insert into RCPLIST (RCP_ID, PROD_ID, CLONE_ID, QNT, PROD_PRICE, PRODTYPE_ID, BST_ID, CALC_MODE, "
                              "CALC_STATE, IS_ECONOMICS, MSG_STATUS_CALC, CALC_CONCENTRATES, OVP_ALG_TEMPLATE_ID, "
                              "CONC_OVP_ALG_TEMPLATE_ID, PACKING_TYPE_ID, ECONOMIC_TYPE, ENTERPRISE_ID, PRMX_CONC, "
                              "PRMX_MIXER_CAPACITY, IS_CONTRACTED_RCP, MONTH_NUMBER, CALC_FMNT_AFFECTION, RACION_STRUCTURE_BY_DM, "
                              "RACION_STRUCTURE_ENABLED, RACION_CALC_METHOD_NRC, PRICE_CALC_PER_KG, RACION_MIN_VOLUME, "
                              "RACION_MAX_VOLUME, MIN_PRICE, MAX_PRICE, PRINT_QLT_WOFMNT, COMMERCE_MODE, SUPP_NUMBER, "
                              "QLT_CALC_SYSTEM, RAW_DISPLAY_MODE, RCP_GUID, HOT_RAW_LIST_ID, FERMENT_ADD_MX_ID, FTL_ID, RSL_ID, "
                              "PROD_HUMIDITY_NORM, EXTERNAL_ID, CALC_NATIVE_BAV) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                              "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The line's key RCPREP_ID is a bound value, because nested ingredients, quality values,
    // effects and premix rows refer to the line by it. DOC_ID names the recipe used as an
    // ingredient, if there is one.
    case TImportSql::InsertRcprep:
        return QStringLiteral("insert into RCPREP (RCP_ID, RAW_ID, RAW_PERCENT, RAW_PRICE, RAW_MIN, RAW_MAX, DOC_ID, QLT_ID, "
                              "LIMIT_TYPE, PRICE_DELTA_MIN, PRICE_DELTA_MAX, SHADOW_PRICE, IS_OUTER_DOZE, MANUAL_QLT_CALC, "
                              "QLT_BY_DM, CONCENTRATED, RCPREP_ID, RCPRAW_GUID, HOT_RAW_LIST_ID, CURRENCY_ID, ROUND_DIGITS, "
                              "CURRENCY_PRICE, IS_DAVAL_RAW, CREDIT_PCT, COEFF_LOST, DOSE_PER_MIXER, DOSE_PER_QUANTUM, DM_VAL, "
                              "SEQUENCE_ID, IS_RAW_DISABLED) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                              "?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Takes no parameter and reads the recipes of the whole database, in id order. Documents
    // without an RCPLIST row are left out by the join.
    case TImportSql::SelectDocDct:
        return QStringLiteral("select d.DOC_ID, d.STRNUM, d.MDATE, r.RCP_GUID from DOC_DCT d join RCPLIST r on r.RCP_ID = d.DOC_ID "
                              "order by d.DOC_ID");
    case TImportSql::SelectEmpTypeFlagExists:
        return QStringLiteral("select 1 from EMP_TYPE_FLAGS where EMP_TYPE_FLAG = ?");
    // Two values must be bound even if they are equal; a row means that one of them is in use. The
    // price-list and recipe checks below follow the same pattern.
    case TImportSql::SelectFeedPrgGuidTaken:
        return QStringLiteral("select 1 from FEED_PRG_LIST where GUID = ? or GUID = ?");
    // The phytase tensors have no per-language names in KindTables, so PrepareFindByNames gives
    // null for them; this statement finds one by the single name in its own table.
    case TImportSql::SelectFtuTensorListByName:
        return QStringLiteral("select FTL_ID from FTU_TENSOR_LIST where FTL_NAME = ?");
    case TImportSql::SelectObjectSynonyms:
        return QStringLiteral("select EXTERNAL_GUID, INTERNAL_GUID from OBJECT_SYNONYMS");
    case TImportSql::SelectPriceListGuidTaken:
        return QStringLiteral("select 1 from HOT_RAW_LISTS where GUID = ? or GUID = ?");
    // No row means either an ordinary list or an unknown id; the statement does not tell the two
    // apart.
    case TImportSql::SelectPriceListIsGroup:
        return QStringLiteral("select 1 from HOT_RAW_LISTS where HOT_RAW_LIST_ID = ? and IS_GROUP = 1");
    // Looks at RAW_DICT_LNG alone, so it also finds a raw without a short name in that language,
    // which the name search built from KindTables passes over because of its join.
    case TImportSql::SelectRawByFullName:
        return QStringLiteral("select RAW_ID from RAW_DICT_LNG where LANG_ID = ? and RAW_NAME = ?");
    // MEASURE_ID comes as stored and may be null; the export's SelectRawQlt replaces a null with
    // the quality's measure.
    case TImportSql::SelectRawQltOfRaw:
        return QStringLiteral("select QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID from RAW_QLT where RAW_ID = ?");
    case TImportSql::SelectRcpGuidTaken:
        return QStringLiteral("select 1 from RCPLIST where RCP_GUID = ? or RCP_GUID = ?");
    // The new value is bound first and the id second. An id with no row changes nothing and raises
    // no error, so a mistaken order of steps would pass unnoticed.
    case TImportSql::UpdateBeast:
        return QStringLiteral("update BEAST set ECONOMIC_TPL = ? where BST_ID = ?");
    case TImportSql::UpdateRcplist:
        return QStringLiteral("update RCPLIST set ECONOMIC = ? where RCP_ID = ?");
    // Both columns are in the matching list, so giving an employee the same flag twice leaves one
    // row and is not a key error.
    case TImportSql::UpsertEmpResp:
        return QStringLiteral("update or insert into EMP_RESP (EMP_ID, EMP_TYPE_FLAG) values (?, ?) matching (EMP_ID, "
                              "EMP_TYPE_FLAG)");
    // Without a matching list Firebird compares by the table's primary key, not by the owner and
    // raw group. The same holds for UpsertRawFmntAffRaw.
    case TImportSql::UpsertHotRawFmntAffRaw:
        return QStringLiteral("update or insert into HOT_RAW_FMNT_AFF_RAW (HOT_RAW_FMNT_AFF_RAW_ID, FMNT_HOT_RAW_ID, RAW_GROUP_ID, "
                              "EFFECTIVE_MIN, EFFECTIVE_MAX) values (?, ?, ?, ?, ?)");
    case TImportSql::UpsertHotRawNestedIngrs:
        return QStringLiteral("update or insert into HOT_RAW_NESTED_INGRS (HOT_RAW_ID, NESTED_ING_ID, PCT) values (?, ?, ?) "
                              "matching (HOT_RAW_ID, NESTED_ING_ID)");
    // A second value for the same quality of the same line replaces the first: 12 followed by 14
    // leaves one row with 14. A plain insert, as for RAW_QLT, would try to add another row.
    case TImportSql::UpsertHotRawQlt:
        return QStringLiteral("update or insert into HOT_RAW_QLT (HOT_RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, "
                              "MEASURE_ID) values (?, ?, ?, ?, ?, ?) matching (HOT_RAW_ID, QLT_ID)");
    // Matching on the external GUID gives it one partner: X paired with A and later with B leaves
    // X with B. Several external GUIDs may still point to one internal GUID.
    case TImportSql::UpsertObjectSynonyms:
        return QStringLiteral("update or insert into OBJECT_SYNONYMS (EXTERNAL_GUID, INTERNAL_GUID) values (?, ?) matching "
                              "(EXTERNAL_GUID)");
    // One row per recipe line, as RCPREP_ID alone is matched; writing the line's data again
    // overwrites the flags and the ratio.
    case TImportSql::UpsertPrmxRawList:
        return QStringLiteral("update or insert into PRMX_RAW_LIST (RCPREP_ID, IS_FILLER, IN_FEED, RAW_RATIO) values (?, ?, ?, ?) "
                              "matching (RCPREP_ID)");
    case TImportSql::UpsertProdInorm:
        return QStringLiteral("update or insert into PROD_INORM (PROD_ID, RAW_ID, RAW_MIN, RAW_MAX) values (?, ?, ?, ?) matching "
                              "(PROD_ID, RAW_ID)");
    case TImportSql::UpsertRawFermentExt:
        return QStringLiteral("update or insert into RAW_FERMENT_EXT (RAW_ID, FERMENT_CATEGORY_ID) values (?, ?) matching (RAW_ID, "
                              "FERMENT_CATEGORY_ID)");
    case TImportSql::UpsertRawFmntAffRaw:
        return QStringLiteral("update or insert into RAW_FMNT_AFF_RAW (RAW_FMNT_AFF_RAW_ID, FMNT_RAW_ID, RAW_GROUP_ID, "
                              "EFFECTIVE_MIN, EFFECTIVE_MAX) values (?, ?, ?, ?, ?)");
    // A group's limits are matched by norm and raw group together, so the same group may stand in
    // several norms with different limits.
    case TImportSql::UpsertRawInputNormValues:
        return QStringLiteral("update or insert into RAW_INPUT_NORM_VALUES (RAW_INPUT_NORM_ID, RAW_GROUP_ID, RAW_MIN, RAW_MAX, "
                              "OPTIMAL_MIN, OPTIMAL_MAX) values (?, ?, ?, ?, ?, ?) matching (RAW_INPUT_NORM_ID, RAW_GROUP_ID)");
    case TImportSql::UpsertRawNestedIngrs:
        return QStringLiteral("update or insert into RAW_NESTED_INGRS (RAW_ID, NESTED_ING_ID, PCT) values (?, ?, ?) matching "
                              "(RAW_ID, NESTED_ING_ID)");
    }
    return QString();
}
