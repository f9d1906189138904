/*
 * Runs the export's reads, its recipe lock and its log entry on Firebird, inside one
 * read-committed transaction that the store owns. A caller names a statement and Text turns the
 * name into SQL; Prepared then hands back a shared statement kept for reuse, while Run makes a new
 * one and executes it. LngNames builds its text from table and column names, so it checks them
 * first. The destructor drops the kept statements and then lets Close commit what is still open.
 */
#include "exchange/storage/ExportDbStore.h"

#include "exchange/storage/DbStoredQuery.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbTransaction.h"
#include "recipes/data/RcpStorage.h"

TDbExportStore::TDbExportStore(TFbDatabase* db) : FDb(db), FTransaction(CreateReadCommittedTransaction(db)) {}

TDbExportStore::~TDbExportStore()
{
    // The kept statements work in FTransaction, so the store lets go of them before Close ends it.
    // Left to the automatic destruction of the members, they would go after the commit.
    FPrepared.clear();
    Close();
}

void TDbExportStore::Close()
{
    // Does nothing once the transaction has ended, so an explicit Close followed by the destructor
    // does not commit twice. The destructor comes through here too, and an exception leaving a
    // destructor would end the program.
    if (FTransaction && FTransaction->Active()) {
        try {
            FTransaction->Commit();
        } catch (...) {
        }
    }
}

// The retaining form makes the work so far permanent but keeps the transaction open, so the
// statements in FPrepared can be executed again afterwards. RollbackRetaining keeps it open in the
// same way while undoing the work.
void TDbExportStore::CommitRetaining() { FTransaction->CommitRetaining(); }

void TDbExportStore::RollbackRetaining() { FTransaction->RollbackRetaining(); }

// Callers that ask for the same statement get the same object and so share its cursor. Executing
// it again, for instance to climb from a group to its parent, replaces the rows of the earlier
// execution; read what is needed first, or use Run.
IStoredQuery TDbExportStore::Prepared(TExportSql which)
{
    // The lookup creates an empty entry for a statement not asked for before. If preparing throws,
    // the entry stays empty and the next call tries again.
    IStoredQuery& q = FPrepared[which];
    if (!q)
        q = std::make_shared<TDbStoredQuery>(FDb, Text(which), FTransaction.get());
    return q;
}

// Makes a new statement on each call and keeps no reference to it, so its rows stay readable while
// the same text runs elsewhere. The price is a new prepare each time, which Prepared saves.
IStoredQuery TDbExportStore::Run(TExportSql which, const QVariantList& params) { return RunStored(FDb, Text(which), params, FTransaction.get()); }

IStoredQuery TDbExportStore::LngNames(const QString& table, const QString& key, const QString& field, int id, int firstLang)
{
    // The three names are pasted into the text and must be checked before either statement is
    // built; the id and the language go in as parameters.
    RequireIdentifiers({table, key, field});
    // Zero means that no language is preferred, and the names come in plain LANG_ID order.
    if (firstLang == 0)
        return RunStored(FDb, QStringLiteral("select %1, LANG_ID from %2 where %3 = ? order by LANG_ID").arg(field, table, key), {id},
                         FTransaction.get());
    // The preferred language sorts as 0 and the others as 1, so with languages 1, 2, 3 and
    // firstLang 2 the rows come as 2, 1, 3. A missing preferred language leaves the others in
    // LANG_ID order. Parameters bind by position, so the id of the where clause precedes the
    // language of the order by.
    return RunStored(FDb,
                     QStringLiteral("select %1, LANG_ID from %2 where %3 = ? order by case when LANG_ID = ? then 0 else 1 end, LANG_ID")
                         .arg(field, table, key),
                     {id, firstLang}, FTransaction.get());
}

IStoredQuery TDbExportStore::LockRecipeKind(int rcpID)
{
    // The kept statement is executed again for each recipe, so the returned row must be read
    // before the next recipe is locked. The lock belongs to the transaction, not to this query
    // object.
    IStoredQuery kind = Prepared(TExportSql::LockRecipeKind);
    try {
        kind->Execute({rcpID});
    } catch (const EFIBInterBaseError& e) {
        // A lock conflict means that another transaction holds the recipe's row, and it is
        // reported through TRcpStorage with the recipe's id. Other database errors go on
        // unchanged, so they are not mistaken for a recipe in use.
        if (!e.IsLockConflict())
            throw;
        TRcpStorage::ThrowLocked(FTransaction.get(), rcpID);
    }
    return kind;
}

// Values bind by position, in the order of the question marks. When a column is moved or added,
// the parameter lists and the reads by index that go with the statement must change too.
QString TDbExportStore::Text(TExportSql which)
{
    switch (which) {
    // The key comes from the generator and the time from the server, so the caller binds five
    // values: the type, the file name, the two users and the machine name.
    case TExportSql::InsertExportLog:
        return QStringLiteral("insert into EXPORT_LOG (LOG_ID, EXPORT_TYPE, EXPORT_DATETIME, FILENAME, PB_USER, WIN_USER, "
                              "MACHINE_NAME) values (gen_id(export_log_gen, 1), ?, current_timestamp, ?, ?, ?, ?)");
    // Firebird accepts "with lock" on a plain select from a single table, so the kind is read here
    // alone and not joined with RCPLIST as in the header statement. No row comes back for an
    // unknown id, and nothing is locked then.
    case TExportSql::LockRecipeKind:
        return QStringLiteral("select DOC_TYPE_ID from DOC_DCT where DOC_ID = ? with lock");
    case TExportSql::SelectBeast:
        return QStringLiteral("select PARENT, SEQUENCE_ID, GUID, ECONOMIC_TPL from BEAST where BST_ID = ?");
    case TExportSql::SelectClientGroups:
        return QStringLiteral("select PARENT, SEQUENCE_ID, CLIENT_GROUP_NAME, GUID from CLIENT_GROUPS where CLIENT_GROUP_ID = ?");
    case TExportSql::SelectClientsDict:
        return QStringLiteral("select GUID, SEQUENCE_ID, CLIENT_NAME, CLIENT_FNAME, CLIENT_GROUP_ID, CLIENT_ADDRESS, EMAIL, WWW, "
                              "OTHER_CONTACTS, EXTERNAL_ID from CLIENTS_DICT where CLIENT_ID = ?");
    // EMP_ID settles the order of rows with equal SEQUENCE_ID, which keeps repeated exports in the
    // same order.
    case TExportSql::SelectEmpDct:
        return QStringLiteral("select EMP_ID, SEQUENCE_ID, EMP_NAME, EMP_TYPE_NAME, GUID from EMP_DCT where CLIENT_ID = ? order by "
                              "SEQUENCE_ID, EMP_ID");
    case TExportSql::SelectEmpResp:
        return QStringLiteral("select EMP_TYPE_FLAG from EMP_RESP where EMP_ID = ? order by 1");
    // The effect statements of feed programs, price lists, raws and recipes give their columns the
    // same aliases in the same order, here QltID, QltDiff, QltGroupID, whatever the table calls
    // its key. Keep the four in step, and likewise their parents with AffRawID, RawGroupID,
    // EffectiveMin and EffectiveMax.
    case TExportSql::SelectFeedPrgFmntAffQlt:
        return QStringLiteral("select QLT_ID QltID, QLT_DIFF QltDiff, QLT_GROUP_ID QltGroupID from FEED_PRG_FMNT_AFF_QLT where "
                              "FEED_PRG_FMNT_AFF_RAW_ID = ? order by FEED_PRG_FMNT_AFF_QLT_ID");
    case TExportSql::SelectFeedPrgFmntAffRaw:
        return QStringLiteral("select FEED_PRG_FMNT_AFF_RAW_ID AffRawID, RAW_GROUP_ID RawGroupID, EFFECTIVE_MIN EffectiveMin, "
                              "EFFECTIVE_MAX EffectiveMax from FEED_PRG_FMNT_AFF_RAW where FEED_PRG_RAW_LIST_ID = ? order by "
                              "FEED_PRG_FMNT_AFF_RAW_ID");
    case TExportSql::SelectFeedPrgList:
        return QStringLiteral("select FEED_PRG_NUM, FEED_PRG_DATE, FEED_PRG_NAME, DESCRIPTION, CLIENT_ID, ECONOMIC, ECONOMIC_TYPE, "
                              "FP_CMP_MODE, ENTERPRISE_ID, FEED_PRG_TYPE, RAW_DISPLAY_MODE, APPLY_OVP_DATA_FOR_ALL_RCPS, "
                              "HOT_RAW_LIST_ID, LAST_EDITOR, FEED_PRG_MDATE, GUID, RSL_ID from FEED_PRG_LIST where FEED_PRG_ID = ?");
    case TExportSql::SelectFeedPrgNestedIngrs:
        return QStringLiteral("select NESTED_ING_ID, PCT from FEED_PRG_NESTED_INGRS where FEED_PRG_RAW_LIST_ID = ? order by "
                              "NESTED_ING_ID");
    case TExportSql::SelectFeedPrgRawList:
        return QStringLiteral("select l.FEED_PRG_RAW_LIST_ID, l.RAW_ID, d.GUID, l.RAW_MIN, l.RAW_MAX, l.PRICE_DELTA_MIN, "
                              "l.PRICE_DELTA_MAX, l.SHADOW_PRICE, l.LIMIT_TYPE from FEED_PRG_RAW_LIST l join RAW_DICT d on d.RAW_ID "
                              "= l.RAW_ID where l.FEED_PRG_ID = ? order by l.FEED_PRG_RAW_LIST_ID");
    case TExportSql::SelectFeedPrgRawQlt:
        return QStringLiteral("select v.QLT_ID, q.GUID, v.QLT_VAL, v.VALUE_IN_DM, v.VALUE_NATIVE, v.VALUE_PREMIX, "
                              "v.IS_CALC_BY_FORMULA from FEED_PRG_RAW_QLT v join QLT_DICT q on q.QLT_ID = v.QLT_ID where "
                              "v.FEED_PRG_RAW_LIST_ID = ? order by v.QLT_ID");
    case TExportSql::SelectFeedPrgRcp:
        return QStringLiteral("select RCP_ID, SEQUENCE_ID from FEED_PRG_RCP where FEED_PRG_ID = ? order by SEQUENCE_ID, FP_RCP_ID");
    // A coefficient row names its matrix row and column but not the matrix, so the matrix is
    // reached through FERMENT_ADD_MX_ROWS. One execution brings the cells of the whole matrix,
    // ordered by row and then column.
    case TExportSql::SelectFermentAddMxCoeff:
        return QStringLiteral("select c.FAMC_ID, c.FAMR_ID, c.FERMENT_CATEGORY_ID, c.COEFF from FERMENT_ADD_MX_COEFF c join "
                              "FERMENT_ADD_MX_ROWS r on r.FAMR_ID = c.FAMR_ID where r.FERMENT_ADD_MX_ID = ? order by c.FAMR_ID, "
                              "c.FAMC_ID, c.FERMENT_CATEGORY_ID");
    case TExportSql::SelectFermentAddMxColQltGrp:
        return QStringLiteral("select QLT_ID, QLT_GROUP_ID from FERMENT_ADD_MX_COL_QLT_GRP where FAMC_ID = ?");
    case TExportSql::SelectFermentAddMxColumns:
        return QStringLiteral("select FAMC_ID from FERMENT_ADD_MX_COLUMNS where FERMENT_ADD_MX_ID = ? order by FAMC_ID");
    case TExportSql::SelectFermentAddMxRowCtgs:
        return QStringLiteral("select FERMENT_CATEGORY_ID from FERMENT_ADD_MX_ROW_CTGS where FAMR_ID = ? order by 1");
    case TExportSql::SelectFermentAddMxRows:
        return QStringLiteral("select FAMR_ID from FERMENT_ADD_MX_ROWS where FERMENT_ADD_MX_ID = ? order by FAMR_ID");
    case TExportSql::SelectFermentAddMxs:
        return QStringLiteral("select GUID from FERMENT_ADD_MXS where FERMENT_ADD_MX_ID = ?");
    // One row per quality, with FT_ID and BST_ID repeated: a tensor with three qualities gives
    // three rows. One without qualities still gives a single row, whose FTQ_ID, QLT_ID and
    // MEASURE_ID are null. The order by keeps the rows of a tensor together, so a change of FT_ID
    // marks the next one.
    case TExportSql::SelectFtuTensor:
        return QStringLiteral("select t.FT_ID, t.BST_ID, c.FTQ_ID, c.QLT_ID, q.MEASURE_ID from FTU_TENSOR t left join "
                              "FTU_TENSOR_QLT c on c.FT_ID = t.FT_ID left join QLT_DICT q on q.QLT_ID = c.QLT_ID where t.FTL_ID = ? "
                              "order by t.FT_ID, c.FTQ_ID");
    case TExportSql::SelectFtuTensorList:
        return QStringLiteral("select FTL_NAME, GUID from FTU_TENSOR_LIST where FTL_ID = ?");
    case TExportSql::SelectFtuTensorValues:
        return QStringLiteral("select DOSE, COEFF from FTU_TENSOR_VALUES where FTQ_ID = ? order by DOSE");
    case TExportSql::SelectHotRawFmntAffQlt:
        return QStringLiteral("select QLT_ID QltID, QLT_DIFF QltDiff, QLT_GROUP_ID QltGroupID from HOT_RAW_FMNT_AFF_QLT where "
                              "HOT_RAW_FMNT_AFF_RAW_ID = ? order by HOT_RAW_FMNT_AFF_QLT_ID");
    case TExportSql::SelectHotRawFmntAffRaw:
        return QStringLiteral("select HOT_RAW_FMNT_AFF_RAW_ID AffRawID, RAW_GROUP_ID RawGroupID, EFFECTIVE_MIN EffectiveMin, "
                              "EFFECTIVE_MAX EffectiveMax from HOT_RAW_FMNT_AFF_RAW where FMNT_HOT_RAW_ID = ? order by 1");
    // The currency is the line's own, else the raw's, else 1: a null line with raw currency 3
    // gives 3, and two nulls give 1. The left join keeps a line whose raw has no RAW_DICT_RAW row.
    case TExportSql::SelectHotRawList:
        return QStringLiteral("select h.HOT_RAW_ID, h.RAW_ID, h.PRICE, h.CURRENCY_PRICE, coalesce(h.CURRENCY_ID, r.CURRENCY_ID, 1), "
                              "h.MANUAL_QLT_CALC, h.QLT_BY_DM from HOT_RAW_LIST h left join RAW_DICT_RAW r on r.RAW_ID = h.RAW_ID "
                              "where h.HOT_RAW_LIST_ID = ? order by h.HOT_RAW_ID");
    case TExportSql::SelectHotRawLists:
        return QStringLiteral("select PARENT, LIST_NAME, GUID, CLIENT_ID, IS_GROUP, SEQUENCE_ID, CREATION_DATE from HOT_RAW_LISTS "
                              "where HOT_RAW_LIST_ID = ?");
    case TExportSql::SelectHotRawNestedIngrs:
        return QStringLiteral("select NESTED_ING_ID, PCT from HOT_RAW_NESTED_INGRS where HOT_RAW_ID = ? order by 1");
    // The measure is the one stored with the value, else the quality's own, else 0 when neither is
    // set. The same fallback serves the raw's values, its tensors and the product's requirements.
    case TExportSql::SelectHotRawQlt:
        return QStringLiteral("select v.QLT_ID, v.QLT_VAL, v.VALUE_IN_DM, v.IS_CALC_BY_FORMULA, coalesce(v.MEASURE_ID, "
                              "d.MEASURE_ID, 0) from HOT_RAW_QLT v join QLT_DICT d on d.QLT_ID = v.QLT_ID where v.HOT_RAW_ID = ? "
                              "order by 1");
    // The answer is in the presence of a row: Eof right after the execution means that the raw is
    // no product.
    case TExportSql::SelectIsProduct:
        return QStringLiteral("select 1 from PROD_DICT where RAW_ID = ?");
    // Reads a whole recipe at once instead of line by line. The null test drops the lines for
    // which the left join found nothing. A line with two effects comes twice, and no order is
    // given, so rows are to be assigned by RCPREP_ID. The three statements that follow are built
    // the same way.
    case TExportSql::SelectLineEffects:
        return QStringLiteral("select a.RCPREP_ID from RCPREP l left join RCP_FMNT_AFF_RAW a on a.RCPREP_ID = l.RCPREP_ID where "
                              "l.RCP_ID = ? and a.RCPREP_ID is not null");
    case TExportSql::SelectLineNested:
        return QStringLiteral("select n.RCPREP_ID, n.NESTED_ING_ID, n.PCT from RCPREP l left join RCP_NESTED_INGRS n on n.RCPREP_ID "
                              "= l.RCPREP_ID where l.RCP_ID = ? and n.RCPREP_ID is not null");
    case TExportSql::SelectLinePremixRows:
        return QStringLiteral("select p.RCPREP_ID, p.IS_FILLER, p.IN_FEED, p.RAW_RATIO from RCPREP l left join PRMX_RAW_LIST p on "
                              "p.RCPREP_ID = l.RCPREP_ID where l.RCP_ID = ? and p.RCPREP_ID is not null");
    case TExportSql::SelectLineValues:
        return QStringLiteral("select v.RCPREP_ID, v.QLT_ID, v.QLT_VAL, v.VALUE_IN_DM, v.VALUE_NATIVE, v.VALUE_PREMIX, "
                              "v.IS_CALC_BY_FORMULA from RCPREP l left join RCP_RAW_QLT v on v.RCPREP_ID = l.RCPREP_ID where "
                              "l.RCP_ID = ? and v.RCPREP_ID is not null");
    case TExportSql::SelectMeaDict:
        return QStringLiteral("select MEASURE_TYPE, ROUND_DIGITS, GUID from MEA_DICT where MEASURE_ID = ?");
    case TExportSql::SelectOvpAlgValNaming:
        return QStringLiteral("select GUID from OVP_ALG_VAL_NAMING where OAVN_ID = ?");
    case TExportSql::SelectProdGroups:
        return QStringLiteral("select PARENT, SEQUENCE_ID, GUID, OKP, DIRECTION_TO_USE from PROD_GROUPS where PROD_GROUP_ID = ?");
    case TExportSql::SelectProdInorm:
        return QStringLiteral("select RAW_ID, RAW_MIN, RAW_MAX from PROD_INORM where PROD_ID = ? order by 1");
    case TExportSql::SelectProdqreq:
        return QStringLiteral("select r.QLT_ID, r.QLT_ID_2, coalesce(r.MEASURE_ID, d.MEASURE_ID, 0), r.QLT_MIN, r.QLT_MAX, "
                              "r.BALANCED from PRODQREQ r join QLT_DICT d on d.QLT_ID = r.QLT_ID where r.PROD_ID = ? order by "
                              "r.PKGEN_ID");
    // The product, its RAW_DICT row and its raw row share one RAW_ID. The last column is taken
    // from the left-joined RAW_DICT_RAW, so it is null for a product that has no raw row.
    case TExportSql::SelectProduct:
        return QStringLiteral("select d.GUID, p.PROD_SEQUENCE_ID, p.PROD_GROUP_ID, d.EXTERNAL_ID, d.COMMENT, p.PROD_KIND_ID, "
                              "p.BST_ID, p.KPROD, p.PROD_DESTINATION, p.NORMATIVE_DOCUMENT, p.CERTIFICATE, p.OKP, "
                              "p.DEFAULT_STORAGE_TIME, p.DEFAULT_USABILITY_PERIOD, p.RAW_INPUT_NORM_ID, r.RAW_ID from PROD_DICT p join "
                              "RAW_DICT d on d.RAW_ID = p.RAW_ID left join RAW_DICT_RAW r on r.RAW_ID = p.RAW_ID where p.RAW_ID = ?");
    case TExportSql::SelectQltDict:
        return QStringLiteral("select QLT_GROUP_ID, SEQUENCE_ID, GUID, MEASURE_ID, RACION_MEASURE_ID, PREMIX_MEASURE_ID, "
                              "ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, EXTERNAL_ID, IS_TRACE_ELEMENT from QLT_DICT "
                              "where QLT_ID = ?");
    case TExportSql::SelectQltGroups:
        return QStringLiteral("select PARENT, SEQUENCE_ID, GUID from QLT_GROUPS where QLT_GROUP_ID = ?");
    // The ferment flag is computed: 1 when IS_FERMENT is 1 or the raw stands in category 1 of
    // RAW_RAW_CATEGORIES, else 0. A raw with the flag at 0 but that category is thus exported as a
    // ferment.
    case TExportSql::SelectRaw:
        return QStringLiteral("select d.GUID, r.RAW_SEQUENCE_ID, r.RAW_GROUP_ID, d.EXTERNAL_ID, r.IS_PREMIX, r.ROUND_DIGITS, "
                              "r.PRIMARY_QLT_ID, d.COMMENT, r.IS_OUTER_DOZE, r.COEFF_LOST, coalesce(r.CURRENCY_ID, 1), "
                              "r.IS_PREMIX_SOURCE, r.QLT_BY_DM, case when r.IS_FERMENT = 1 or exists (select 1 from "
                              "RAW_RAW_CATEGORIES c where c.RAW_ID = r.RAW_ID and c.RAW_CATEGORY_ID = 1) then 1 else 0 end, "
                              "r.PRMX_CONC, r.IS_TARA, r.MANUAL_QLT_CALC, r.IS_FILLER, r.DOZE, r.CREDIT_PCT, r.FEED_TYPE_ID, "
                              "r.FTL_ID from RAW_DICT d join RAW_DICT_RAW r on r.RAW_ID = d.RAW_ID where d.RAW_ID = ?");
    case TExportSql::SelectRawFermentExt:
        return QStringLiteral("select FERMENT_CATEGORY_ID from RAW_FERMENT_EXT where RAW_ID = ? order by 1");
    case TExportSql::SelectRawFmntAffQlt:
        return QStringLiteral("select QLT_ID QltID, QLT_DIFF QltDiff, QLT_GROUP_ID QltGroupID from RAW_FMNT_AFF_QLT where "
                              "RAW_FMNT_AFF_RAW_ID = ? order by RAW_FMNT_AFF_QLT_ID");
    case TExportSql::SelectRawFmntAffRaw:
        return QStringLiteral("select RAW_FMNT_AFF_RAW_ID AffRawID, RAW_GROUP_ID RawGroupID, EFFECTIVE_MIN EffectiveMin, "
                              "EFFECTIVE_MAX EffectiveMax from RAW_FMNT_AFF_RAW where FMNT_RAW_ID = ? order by 1");
    case TExportSql::SelectRawGroups:
        return QStringLiteral("select PARENT, SEQUENCE_ID, GUID from RAW_GROUPS where RAW_GROUP_ID = ?");
    case TExportSql::SelectRawInputNormValues:
        return QStringLiteral("select RAW_GROUP_ID, RAW_MIN, RAW_MAX, OPTIMAL_MIN, OPTIMAL_MAX from RAW_INPUT_NORM_VALUES where "
                              "RAW_INPUT_NORM_ID = ? order by 1");
    case TExportSql::SelectRawInputNorms:
        return QStringLiteral("select SEQUENCE_ID, BST_ID, GUID from RAW_INPUT_NORMS where RAW_INPUT_NORM_ID = ?");
    case TExportSql::SelectRawNestedIngrs:
        return QStringLiteral("select NESTED_ING_ID, PCT from RAW_NESTED_INGRS where RAW_ID = ? order by 1");
    case TExportSql::SelectRawQlt:
        return QStringLiteral("select v.QLT_ID, v.QLT_VAL, v.VALUE_IN_DM, v.IS_CALC_BY_FORMULA, coalesce(v.MEASURE_ID, "
                              "d.MEASURE_ID, 0) from RAW_QLT v join QLT_DICT d on d.QLT_ID = v.QLT_ID where v.RAW_ID = ? order by 1");
    // Shaped like SelectFtuTensor: a tensor without qualities keeps one row, with a null RQTQ_ID.
    // Its measure column is 0 there and not null, because of the coalesce.
    case TExportSql::SelectRawQltTensor:
        return QStringLiteral("select t.RQT_ID, t.BST_ID, c.RQTQ_ID, c.QLT_ID, coalesce(c.MEASURE_ID, d.MEASURE_ID, 0) from "
                              "RAW_QLT_TENSOR t left join RAW_QLT_TENSOR_QLT c on c.RQT_ID = t.RQT_ID left join QLT_DICT d on "
                              "d.QLT_ID = c.QLT_ID where t.RAW_ID = ? order by t.RQT_ID, c.RQTQ_ID");
    case TExportSql::SelectRawQltTensorValues:
        return QStringLiteral("select DOSE, COEFF from RAW_QLT_TENSOR_VALUES where RQTQ_ID = ? order by DOSE");
    case TExportSql::SelectRcpFmntAffQlt:
        return QStringLiteral("select QLT_ID QltID, QLT_DIFF QltDiff, QLT_GROUP_ID QltGroupID from RCP_FMNT_AFF_QLT where "
                              "RCP_FMNT_AFF_RAW_ID = ? order by RCP_FMNT_AFF_QLT_ID");
    case TExportSql::SelectRcpFmntAffRaw:
        return QStringLiteral("select RCP_FMNT_AFF_RAW_ID AffRawID, RAW_GROUP_ID RawGroupID, EFFECTIVE_MIN EffectiveMin, "
                              "EFFECTIVE_MAX EffectiveMax from RCP_FMNT_AFF_RAW where RCPREP_ID = ? order by RCP_FMNT_AFF_RAW_ID");
    // The rows are kept per recipe and document kind, so two values are bound, the recipe first.
    case TExportSql::SelectRcpOvp:
        return QStringLiteral("select SEQUENCE_ID, ALG_TYPE_ID, ARGUMENT, FLAG, VAL, EXPRESSION, ROUND_DIGITS, OAVN_ID from RCP_OVP "
                              "where RCP_ID = ? and DOC_TYPE_ID = ? order by SEQUENCE_ID, RCP_OVP_ID");
    // Constraints on one quality come first and those with a second quality after them, each part
    // by key: keys 5 (two qualities), 6 and 7 (one) come as 6, 7, 5. The quality's own measure is
    // renamed BASE_MEASURE_ID because the constraint has a MEASURE_ID too. With "c.*" positions
    // follow the table's columns, so reading by name is the stable way.
    case TExportSql::SelectRcpcorrq:
        return QStringLiteral("select c.*, q.MEASURE_ID BASE_MEASURE_ID from RCPCORRQ c left join QLT_DICT q on q.QLT_ID = c.QLT_ID "
                              "where c.RCP_ID = ? order by case when c.QLT_ID_2 is null then 0 else 1 end, c.PKGEN_ID");
    case TExportSql::SelectRcpcorrqShown:
        return QStringLiteral("select QLT_ID, PKGEN_ID, VISIBLE from RCPCORRQ where RCP_ID = ? and QLT_ID_2 is null");
    // DOC_DCT and RCPLIST share the recipe's id, and both rows must exist for a result. BST is the
    // recipe's own value, else the product's, else 0; the left join keeps recipes without a
    // product.
    case TExportSql::SelectRecipeHeader:
        return QStringLiteral("select d.DOC_NUM, d.CDATE, d.CLIENT_ID, d.COMMENT, d.STRNUM, d.PRODTYPE_ID, d.DOC_GROUP_ID, "
                              "r.PROD_ID, r.QNT, r.PROD_PRICE, coalesce(r.BST_ID, p.BST_ID, 0) BST, r.CALC_MODE, r.CALC_STATE, "
                              "r.IS_ECONOMICS, r.MSG_STATUS_CALC, r.CALC_CONCENTRATES, r.PACKING_TYPE_ID, r.ECONOMIC, "
                              "r.ECONOMIC_TYPE, r.ENTERPRISE_ID, r.PRMX_CONC, r.PRMX_MIXER_CAPACITY, r.IS_CONTRACTED_RCP, "
                              "r.MONTH_NUMBER, r.CALC_FMNT_AFFECTION, r.RACION_CALC_METHOD_NRC, r.RACION_STRUCTURE_ENABLED, "
                              "r.PRICE_CALC_PER_KG, r.RACION_MIN_VOLUME, r.RACION_MAX_VOLUME, r.MIN_PRICE, r.MAX_PRICE, "
                              "r.PRINT_QLT_WOFMNT, r.COMMERCE_MODE, r.SUPP_NUMBER, r.QLT_CALC_SYSTEM, r.RAW_DISPLAY_MODE, "
                              "r.HOT_RAW_LIST_ID, r.FERMENT_ADD_MX_ID, r.FTL_ID, r.RCP_GUID, r.RSL_ID, r.PROD_HUMIDITY_NORM, "
                              "r.EXTERNAL_ID, r.CALC_NATIVE_BAV from DOC_DCT d join RCPLIST r on r.RCP_ID = d.DOC_ID left join "
                              "PROD_DICT p on p.RAW_ID = r.PROD_ID where d.DOC_ID = ?");
    case TExportSql::SelectRecipeLines:
        return QStringLiteral("select * from RCPREP where RCP_ID = ? order by SEQUENCE_ID, RCPREP_ID");
    // Null and 0 in DOC_ID both mean that the line uses no other recipe. A recipe used on two
    // lines is returned twice, in line order.
    case TExportSql::SelectUsedRecipes:
        return QStringLiteral("select r.DOC_ID from RCPREP r where r.RCP_ID = ? and coalesce(r.DOC_ID, 0) <> 0 order by "
                              "r.SEQUENCE_ID, r.RCPREP_ID");
    }
    // The switch has no default, which lets a compiler warn about an enumerator that has no case.
    return QString();
}
