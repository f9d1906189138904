/*
 * Loads a stored recipe into a TAbstRcpData object, and also locks, deletes and copies recipes.
 * Load and LoadMany both go through LoadWith, which finds the document type, creates the matching
 * kind, optionally locks the document, and then reads header, sheets, parameters, constraints,
 * lines and currency rates in that order. The steps share one TRcpReader, so a batch of recipes
 * reuses the same prepared statements. Rows below the lines are fetched for the whole recipe at
 * once and handed out by line key. Damaged values and refused edits met while loading reach the
 * caller as ERcpStorageError, and a lock conflict becomes ERcpLocked.
 */
#include "recipes/data/RcpStorage.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/raw/storage/QueryStoredRow.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/data/RcpDbQueries.h"
#include "recipes/data/RcpNumbering.h"
#include "recipes/data/RcpOVPStorage.h"
#include "recipes/data/RcpRows.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/model/RcpValueChecks.h"

#include <QStringList>
#include <map>
#include <set>

namespace {

// The reads of one load, of one recipe or of many: each statement is
// prepared once and run again with the next recipe's or line's parameters.
class TRcpReader {
public:
    TRcpReader(TFbDatabase* db, TFbTransaction* tran) : Db(db), Tran(tran) {}
    // The SQL text selects the statement, so values that change from call to call belong in
    // params. Text that differs in a single character counts as another statement and gets no
    // reuse.
    IGCFIBQuery Run(const QString& sql, const QVariantList& params)
    {
        IGCFIBQuery q = FStatements.Get(Db, Tran, sql);
        ExecPreparedFIBSQL(q, params);
        return q;
    }
    TRcpStatements& Statements() { return FStatements; }
    TFbDatabase* const Db;
    TFbTransaction* const Tran;

private:
    TRcpStatements FStatements;
};

// The comparison ignores case, so "RCPREP_ID" also finds a column reported as "rcprep_id". A
// missing column gives -1, which callers must test for or pass to a helper that accepts it.
int ColumnOf(TFbQuery& q, const char* name)
{
    for (int i = 0; i < q.FieldCount(); ++i)
        if (q.Fields(i).Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A negative column, as ColumnOf returns for a missing one, is tested first, so Fields is not
// called with it. Missing and null both read as 0.0.
double NumberOrZero(TFbQuery& q, int column)
{
    return column < 0 || q.Fields(column).IsNull() ? 0.0 : q.Fields(column).AsDouble();
}

// Keeps a null key apart from key 0 by returning an invalid QVariant. Unlike NumberOrZero it has
// no test for a negative column, so the index must exist.
QVariant KeyOrNull(TFbQuery& q, int column)
{
    return q.Fields(column).IsNull() ? QVariant() : QVariant(q.Fields(column).AsInteger());
}

// What the lines of one recipe keep below them (values, nested
// ingredients, enzyme effects), read for all its lines at once and kept by
// line key.
struct TLineRows {
    std::map<int, std::vector<TRcpRawQltRow>> Values;
    std::map<int, std::vector<std::pair<int, double>>> Nested;
    std::map<int, TFmntAffRows> Effects;
};

// Runs up to four statements per recipe, whatever its number of lines: values, nested ingredients,
// effect groups and the effects themselves. The set of raws restricts the values alone; nested
// ingredients and effects are read for those raws too.
TLineRows ReadLineRows(TRcpReader& r, int rcpID, const std::set<int>& rawsValuedElsewhere)
{
    TLineRows rows;
    QString elsewhere;
    // With raws 5 and 9 the clause becomes " and r.raw_id not in (5,9)". An empty set must add
    // nothing, because "not in ()" is not valid SQL.
    if (!rawsValuedElsewhere.empty()) {
        QStringList ids;
        for (const int rawID : rawsValuedElsewhere)
            ids << QString::number(rawID);
        elsewhere = QStringLiteral(" and r.raw_id not in (") + ids.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    {
        // The outer join reads the recipe's lines first, then their rows by key.
        IGCFIBQuery q = r.Run(QStringLiteral("select q.* from rcprep r left join rcp_raw_qlt q on q.rcprep_id = r.rcprep_id "
                                             "where r.rcp_id = ? and q.rcprep_id is not null") +
                                  elsewhere,
                              {rcpID});
        // Column positions are looked up once, before the loop, so the rows themselves are read by
        // index.
        const TRawQltColumns columns = TRawQltColumns::Of(TQueryStoredRow(*q));
        const int line = ColumnOf(*q, "RCPREP_ID");
        const int native = ColumnOf(*q, "VALUE_NATIVE");
        const int premix = ColumnOf(*q, "VALUE_PREMIX");
        // Without a quality column or a line key no row could be assigned to anything, so the
        // values stay empty. The native and premix columns may be missing and then count as 0.
        if (columns.QltID >= 0 && line >= 0)
            for (; !q->Eof(); q->Next())
                rows.Values[q->Fields(line).AsInteger()].push_back({q->Fields(columns.QltID).AsInteger(),
                                                                    TRawQltRow::Of(TQueryStoredRow(*q), columns), NumberOrZero(*q, native),
                                                                    NumberOrZero(*q, premix)});
    }
    for (IGCFIBQuery q = r.Run(QStringLiteral("select n.rcprep_id, n.nested_ing_id, n.pct from rcprep r left join rcp_nested_ingrs "
                                              "n on n.rcprep_id = r.rcprep_id where r.rcp_id = ? and n.rcprep_id is not null"),
                               {rcpID});
         !q->Eof(); q->Next())
        rows.Nested[q->Fields(0).AsInteger()].emplace_back(q->Fields(1).AsInteger(), NumberOrZero(*q, 2));
    // Table and column names cannot be bound as parameters, so they come from this description and
    // are put into the text; the recipe id remains a bound parameter.
    const TFmntAffStorage& s = TFmntAffStorage::Recipe();
    for (IGCFIBQuery q = r.Run(QStringLiteral("select fa.%1, fa.%2, fa.raw_group_id from rcprep r left join %3 fa on fa.%1 = "
                                              "r.rcprep_id where r.rcp_id = ? and fa.%1 is not null")
                                   .arg(s.OwnerColumn, s.RawKey, s.RawTable),
                               {rcpID});
         !q->Eof(); q->Next())
        rows.Effects[q->Fields(0).AsInteger()].Groups.push_back({q->Fields(1).AsInteger(), q->Fields(2).AsInteger()});
    // The next statement joins through the same table with the same owner condition, so without a
    // group row it could return nothing and is skipped.
    if (rows.Effects.empty())
        return rows;
    // The numbered placeholders follow the order of the arg list, not of the text: %4 is the
    // quality table and %5 the raw table. The condition on qlt_id and qlt_group_id drops rows
    // naming neither, including the empty ones the left joins produce. A null difference stays
    // null and does not turn into 0.
    for (IGCFIBQuery q = r.Run(QStringLiteral("select fa.%1, faq.%2, faq.%3, faq.qlt_id, faq.qlt_group_id, faq.qlt_diff from "
                                              "rcprep r left join %5 fa on fa.%1 = r.rcprep_id left join %4 faq on faq.%3 = "
                                              "fa.%3 where r.rcp_id = ? and (faq.qlt_id is not null or faq.qlt_group_id is not "
                                              "null)")
                                   .arg(s.OwnerColumn, s.QltKey, s.RawKey, s.QltTable, s.RawTable),
                               {rcpID});
         !q->Eof(); q->Next())
        rows.Effects[q->Fields(0).AsInteger()].Effects.push_back(
            {q->Fields(1).AsInteger(), q->Fields(2).AsInteger(), KeyOrNull(*q, 3), KeyOrNull(*q, 4),
             q->Fields(5).IsNull() ? QVariant() : QVariant(q->Fields(5).AsDouble())});
    return rows;
}

// Looks a key up without inserting it, which operator[] would do and a const map does not allow. A
// line with no rows gets a shared empty value that lives as long as the program, so the returned
// reference is valid in both cases; for a found key it lasts as long as the map entry.
template <class Map>
const typename Map::mapped_type& RowsOf(const Map& map, int key)
{
    static const typename Map::mapped_type none{};
    const auto it = map.find(key);
    return it == map.end() ? none : it->second;
}

int IntOf(TFbQuery& q, const char* name)
{
    return q.FieldByName(QLatin1String(name)).AsInteger();
}

bool FlagOf(TFbQuery& q, const char* name)
{
    return IntOf(q, name) != 0;
}

QString TextOf(TFbQuery& q, const char* name)
{
    return q.FieldByName(QLatin1String(name)).AsString();
}

// LoadWith has already found a document type for this id, so the row checked here is the one in
// rcplist. Several values go through setters and are read back further down, which makes the order
// of the lines matter.
void ReadHeader(TAbstRcpData& rcp, TRcpReader& r)
{
    const int id = rcp.RcpID();
    auto doc = r.Run(QStringLiteral("select * from doc_dct where doc_id = ?p"), {id});
    auto row = r.Run(QStringLiteral("select * from rcplist where rcp_id = ?p"), {id});
    if (row->Eof())
        throw ERcpStorageError(Format(LC("Рецепт (ID=%d) поврежден: нет строки рецепта."), {id}));
    const TRcpQueryRow stored(*row);
    TRcpDocHeader& h = rcp.Doc();
    TRcpKindColumns columns;
    // Names are stored in upper case so that the kind can look them up without regard to how the
    // database reports them. A null column is present in the map with an invalid QVariant.
    for (int i = 0; i < row->FieldCount(); ++i)
        columns.insert(row->Fields(i).Name().toUpper(), row->Fields(i).IsNull() ? QVariant() : row->Fields(i).Value());

    h.ExternalID = TextOf(*row, "EXTERNAL_ID");
    // The messages are stored as one text with a line feed between them. Empty parts are dropped,
    // so "a\n\nb" gives two messages, "a" and "b".
    rcp.Calc().StatusMsg() = TextOf(*row, "MSG_STATUS_CALC").split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    h.PriceCalcPerKg = FlagOf(*row, "PRICE_CALC_PER_KG");
    // The numbers that are cast to enums below are checked against their ranges here first, before
    // any cast.
    const TStoredRcpHeader ranged = TRcpStorage::ReadRangedHeader(stored);
    rcp.Calc().SetCalcMode(static_cast<TCalcMode>(ranged.CalcMode));
    rcp.Calc().SetCalcState(static_cast<TCalcState>(ranged.CalcState), true);
    h.IsEconomics = FlagOf(*row, "IS_ECONOMICS");
    h.EconomicType = ranged.EconomicType;
    rcp.Header().SetRcpStatusID(IntOf(*row, "RSL_ID"));
    // Derived from the status set on the line before, so the status has to be set first.
    rcp.Header().SetTRANSACTED(rcp.Header().RcpStatusID() == RcpIDs::StatusTransacted ? 1 : 0);
    h.EconomicData = row->FieldByName(QStringLiteral("ECONOMIC")).IsNull() ? QByteArray()
                                                                             : row->FieldByName(QStringLiteral("ECONOMIC")).AsBytes();
    rcp.Header().SetDOC_NUM(IntOf(*doc, "DOC_NUM"));
    rcp.Header().SetDocGroupID(IntOf(*doc, "DOC_GROUP_ID"));
    rcp.Header().SetProdID(IntOf(*row, "PROD_ID"));
    rcp.Header().SetBeastType(IntOf(*row, "BST_ID"));
    const QString guid = TextOf(*row, "RCP_GUID").trimmed();
    // Both an empty text and one that QUuid cannot parse end up as a null QUuid, so a bad
    // identifier does not stop the load.
    rcp.Header().SetRcpGuid(guid.isEmpty() ? QUuid() : QUuid::fromString(guid));
    h.ClientID = IntOf(*doc, "CLIENT_ID");
    h.EnterpriseID = IntOf(*row, "ENTERPRISE_ID");
    // A stored 0 means no list was chosen, and the context's last active one for this recipe type
    // is used. The loaded header can therefore hold a list id that differs from the stored row.
    int hotRawList = IntOf(*row, "HOT_RAW_LIST_ID");
    if (hotRawList == 0)
        hotRawList = rcp.Context().LastActiveHotRawList(rcp.RcpType());
    rcp.Header().SetHotRawListID(hotRawList);
    h.OVPAlgTemplateID = IntOf(*row, "OVP_ALG_TEMPLATE_ID");
    h.ConcOVPAlgTemplateID = IntOf(*row, "CONC_OVP_ALG_TEMPLATE_ID");
    h.PackingTypeID = IntOf(*row, "PACKING_TYPE_ID");
    rcp.Options().SetCalcConcentrates(FlagOf(*row, "CALC_CONCENTRATES"));
    rcp.Options().SetHumidityNormalisation(static_cast<THumidityNormalisation>(ranged.HumidityNormalisation));
    rcp.Options().SetRacionStructureEnabled(FlagOf(*row, "RACION_STRUCTURE_ENABLED"));
    h.RcpDate = doc->FieldByName(QStringLiteral("CDATE")).AsDateTime();
    h.STRNUM = TextOf(*doc, "STRNUM");
    rcp.Header().SetProdQnt(ranged.Qnt);
    h.ProdPrice = ranged.ProdPrice;
    rcp.Header().SetCOMMENT(TextOf(*doc, "COMMENT").trimmed());
    rcp.Header().SetProdTypeID(IntOf(*row, "PRODTYPE_ID"));
    h.IsContractedRcp = FlagOf(*row, "IS_CONTRACTED_RCP");
    h.UlvikMonthNumber = IntOf(*row, "MONTH_NUMBER");
    rcp.Options().SetCalcFmntAffection(FlagOf(*row, "CALC_FMNT_AFFECTION"));
    rcp.Options().SetCalcNativeBAV(FlagOf(*row, "CALC_NATIVE_BAV"));
    h.SuppNumber = TextOf(*row, "SUPP_NUMBER");
    rcp.Options().SetPhytaseTensorListVersionID(IntOf(*row, "FTL_ID"));
    h.BasedOn = IntOf(*row, "BASED_ON");
    h.FermentAddMatrixID = IntOf(*row, "FERMENT_ADD_MX_ID");
    // The kind receives the complete rcplist row after the common fields are set, so it can pick
    // its own columns without another query.
    rcp.ReadKindColumns(columns);

    // Stays 0 for the other document types and for a concentrate without an extension row. A
    // stored percentage is checked against 0 to 100.
    h.ConcentratePercent = 0;
    if (rcp.DocTypeID() == RcpIDs::DocConcentrate) {
        auto conc = r.Run(QStringLiteral("select CONCENTRATE from CONCENTRATE_RCP_EXT where RCP_ID = :p"), {id});
        if (!conc->Eof())
            h.ConcentratePercent = StoredNumber(conc->Fields(0).Value(), StoredField("CONCENTRATE_RCP_EXT", "CONCENTRATE"), 0, 100);
    }
    // Compares status ids by size: the threshold status and each higher id make the recipe
    // read-only. Adding a status therefore means choosing its id with this order in mind.
    rcp.Header().SetReadOnly(rcp.Header().RcpStatusID() >= RcpIDs::StatusReadOnly);
}

// The selling-price sheets: the recipe's own and, for a kind that has
// one, its concentrate's.
void ReadSheets(TAbstRcpData& rcp, TRcpReader& r)
{
    // The sheet storage borrows the reader's statements, so its queries are also reused across a
    // batch. Both calculators load from this one object.
    TRcpOVPStorage sheets(r.Db, r.Tran, rcp.RcpID(), &r.Statements());
    rcp.Prices().OVPCalculator().Load(sheets);
    if (TOVPCalculator* conc = rcp.Prices().ConcOVPCalculator())
        conc->Load(sheets);
}

// Distributes the stored parameters over three places: header fields, selected parameters and the
// remaining values. The selected ones must be read first, because the second loop consults them to
// keep a parameter out of ParamValues.
void ReadParams(TAbstRcpData& rcp, TRcpReader& r)
{
    TRcpDocHeader& h = rcp.Doc();
    h.ParamValues.clear();
    h.SelectedParams.clear();
    // The inner join requires a value row, so a parameter marked as selected but without a row in
    // RCP_PARAMS does not appear in SelectedParams.
    auto selected = r.Run(QStringLiteral("select ps.RACION_PARAMS_ID, p.VAL from RCP_PARAMS_SELECTED ps join RCP_PARAMS p "
                                              "on p.rcp_id = ps.rcp_id and p.racion_param_id = ps.racion_params_id "
                                              "where ps.RCP_ID = ?p"),
                               {rcp.RcpID()});
    for (; !selected->Eof(); selected->Next()) {
        const int param = selected->Fields(0).AsInteger();
        h.SelectedParams[param] = StoredNumber(selected->Fields(1).Value(), RacionParamField(param));
    }
    auto values = r.Run(QStringLiteral("select racion_param_id, val from rcp_params where rcp_id = ?p"), {rcp.RcpID()});
    std::vector<std::pair<int, QVariant>> rows;
    for (; !values->Eof(); values->Next()) {
        const int param = values->Fields(0).AsInteger();
        const QVariant stored = values->Fields(1).Value();
        const QString field = RacionParamField(param);
        const double value = StoredNumber(stored, field);
        // The kind gets each row, selected or not, and here a null remains null, while ParamValues
        // receives the plain number.
        rows.emplace_back(param, values->Fields(1).IsNull() ? QVariant() : QVariant(value));
        // Days and heads are whole numbers within the ration's ranges.
        if (param == RcpParams::DaysOfFeeding)
            rcp.Header().SetDaysOfFeeding(StoredInt(stored, field, 0, kRcpMaxDaysOfFeeding));
        else if (param == RcpParams::HeadNumber)
            rcp.Header().SetHeadNumber(StoredInt(stored, field, 0, kRcpMaxHeadNumber));
        else if (param == RcpParams::MixerVolume)
            h.MixerVolume = StoredNumber(stored, field, 0);
        else if (!h.SelectedParams.count(param))
            h.ParamValues[param] = value;
    }
    rcp.ReadKindParams(rows);
}

// One table holds two sorts of rows: a null qlt_id_2 means limits on a single quality, and a
// filled one means a ratio between two. The first sort updates qualities the recipe already has,
// the second creates new objects.
void ReadConstraints(TAbstRcpData& rcp, TRcpReader& r)
{
    auto rows = r.Run(QStringLiteral("select * from RCPCORRQ where rcp_id = :p1 and qlt_id_2 is null"), {rcp.RcpID()});
    // The wrapper reads from the query it was given, so this one object follows the cursor as the
    // loop advances.
    const TRcpQueryRow row(*rows);
    // A row for a quality that the recipe's list does not contain is skipped without an error.
    for (; !rows->Eof(); rows->Next())
        if (TRcpQlt* qlt = rcp.QltList().GetByID(row.Field("QLT_ID").AsInteger()))
            qlt->LoadRow(row);
    rcp.QltRelList().Clear();
    // The order by pkgen_id fixes the order in which the ratios are added to the list.
    auto ratios = r.Run(QStringLiteral("select * from rcpcorrq where rcp_id = :p and qlt_id_2 is not null order by pkgen_id"),
                        {rcp.RcpID()});
    for (; !ratios->Eof(); ratios->Next()) {
        auto ratio = std::make_unique<TRcpQltRelation>(&rcp, IntOf(*ratios, "QLT_ID"), IntOf(*ratios, "QLT_ID_2"));
        ratio->LoadRow(TRcpQueryRow(*ratios));
        rcp.QltRelList().Add(std::move(ratio));
    }
    // Runs after both loops, when the single limits and the ratios are in place.
    rcp.RebuildQltLists();
}

// The line's own values, nested ingredients and enzyme effects as stored
// under its row key (a raw of the dictionary brought the dictionary's),
// taken from the rows read for all lines of the recipe.
void ReadLineSubObjects(TRcpRaw& line, bool fromDictionary, const TLineRows& rows)
{
    // The choice follows the same flag as the block below: the batch list is the one that is
    // cleared and filled by hand here.
    TAbstRawQltList& values = fromDictionary ? line.RawQltListForBatch() : line.RawQltList();
    if (fromDictionary) {
        // The maps are keyed by rcprep_id. ReadLine gives the line that same number as its storage
        // id when the recipe has no FeedPrgID, so the key must be set before this call.
        const int key = line.StorageID();
        // Clearing first keeps a dictionary value from surviving when the line has no stored row
        // for it.
        values.ClearValues();
        // The cast is unchecked and relies on a recipe line's list being a TRcpRawQltList.
        static_cast<TRcpRawQltList&>(values).LoadStored(RowsOf(rows.Values, key));
        values.SetLoaded(true);
        line.NestedIngredients().LoadEntries(RowsOf(rows.Nested, key));
        line.FmntAffection().LoadRows(RowsOf(rows.Effects, key));
    }
    // Marked as saved after filling, so that the rows just read do not count as unsaved changes.
    values.MarkSaved();
    line.NestedIngredients().MarkSaved();
    line.FmntAffection().MarkSaved();
}

// Builds one line in layers: the dictionary's raw first, then the line's own row, then the rows
// below it, and last the dry matter and share. Later layers replace earlier ones, so moving a step
// up would let dictionary data win over stored data.
void ReadLine(TAbstRcpData& rcp, const TRcpQueryRow& row, TRcpReader& r, const std::set<int>& withTensors,
              const TLineRows& rows)
{
    std::unique_ptr<TRcpRaw> line = rcp.NewRcpRaw();
    const int rawID = row.Field("RAW_ID").AsInteger();
    TRawDct* raws = rcp.Context().RawDct();
    // The raw may be missing from the dictionary, or there may be no dictionary. The line is then
    // kept with the bare raw id instead of being dropped.
    TRaw* raw = raws ? raws->GetByID(rawID) : nullptr;
    line->SetRcpRepID(row.Field("RCPREP_ID").AsInteger());
    if (rcp.FeedPrgID() == 0)
        line->SetStorageID(line->RcpRepID());
    if (raw) {
        // A new line has nothing of its own to read first: what it keeps
        // comes from the dictionary's raw and the rows read below.
        line->MarkLoadedInMemory();
        line->AssignFromRaw(*raw);
        // The line's own dose-response tables, not the dictionary's.
        if (withTensors.count(rawID))
            line->RawQltTensorList().Load();
        else
            line->RawQltTensorList().MarkLoadedEmpty();
    } else {
        line->SetRawID(rawID);
    }
    // Set a second time because AssignFromRaw ran in between; the line must leave here with the
    // keys of its own row.
    line->SetRcpRepID(row.Field("RCPREP_ID").AsInteger());
    if (rcp.FeedPrgID() == 0)
        line->SetStorageID(line->RcpRepID());

    line->LoadRow(row);
    // This query runs while the cursor over rcprep is still open, and its SQL text differs from
    // that one.
    if (line->DocID() != 0) {
        auto nested = r.Run(QStringLiteral("select doc_num, strnum, comment from doc_dct where doc_id = ?p"), {line->DocID()});
        if (!nested->Eof())
            line->SetDocTexts(nested->Fields(0).AsString(), nested->Fields(1).AsString(), nested->Fields(2).AsString());
    }
    ReadLineSubObjects(*line, raw != nullptr, rows);
    // The share as stored; a stored dry-matter amount stays beside it.
    const auto field = [&](const char* column) {
        // Returns a function, so the field label is put together when it is called. It ends in the
        // line's name, or in the raw id when the name is empty, for example " (57)". It refers to
        // local variables, so it must not outlive this call, nor be used once the line has been
        // moved into the list.
        return [&, column] {
            return StoredField("RCPREP", column) + QStringLiteral(" (") +
                   (line->Name().isEmpty() ? QString::number(rawID) : line->Name()) + QLatin1Char(')');
        };
    };
    // Both numbers are read before either is set, so a damaged one ends the load with the line
    // still outside the recipe.
    const double dm = StoredNumber(row.Value("DM_VAL"), field("DM_VAL"));
    const double share = StoredNumber(row.Value("RAW_PERCENT"), field("RAW_PERCENT"));
    if (dm != 0)
        line->SetDMValue(dm);
    // With a dry matter of 12.5 the block is on while the share is set, so the share does not
    // replace the stored amount. With 0 there is nothing to protect and the share is set
    // unblocked. The block is lifted afterwards so that later edits work normally.
    line->SetBlockRawDMChange(dm != 0);
    line->SetRawPct(share);
    line->SetBlockRawDMChange(false);
    line->RefreshSortOptions();
    // Ownership passes to the list here, so from this point the line is reached through the
    // returned pointer.
    TRcpRaw* added = rcp.RawList().Add(std::move(line));
    added->SetModified(false);
}

// Empties the recipe, then collects what the lines need in bulk before walking through them, so
// ReadLine can look up its rows by key. Lines are added in ascending rcprep_id.
void ReadLines(TAbstRcpData& rcp, TRcpReader& r, const std::set<int>& rawsValuedElsewhere)
{
    rcp.Clear();
    std::set<int> withTensors;
    auto tensors = r.Run(QStringLiteral("select distinct r.raw_id from rcp_raw_qlt_tensor t join rcprep r on r.rcprep_id = "
                                        "t.rcprep_id where r.rcp_id = ?"),
                         {rcp.RcpID()});
    for (; !tensors->Eof(); tensors->Next())
        withTensors.insert(tensors->Fields(0).AsInteger());
    const TLineRows below = ReadLineRows(r, rcp.RcpID(), rawsValuedElsewhere);
    auto rows = r.Run(QStringLiteral("select * from rcprep where rcp_id = ?p order by rcprep_id"), {rcp.RcpID()});
    const TRcpQueryRow row(*rows);
    for (; !rows->Eof(); rows->Next())
        ReadLine(rcp, row, r, withTensors, below);
}

void ReadCurrencyRates(TAbstRcpData& rcp, TRcpReader& r)
{
    rcp.Prices().ClearCurrencyRates();
    auto rows = r.Run(QStringLiteral("select * from RCP_CURRENCY_RATES where rcp_id = :p"), {rcp.RcpID()});
    // Each rate is checked against a lower bound of 0 and stored under its currency id.
    for (; !rows->Eof(); rows->Next())
        rcp.Prices().SetCurrencyRate(IntOf(*rows, "CURRENCY_ID"),
                                     StoredNumber(TRcpQueryRow(*rows), "RCP_CURRENCY_RATES", "EXCHANGE_RATE", 0));
}

// The event-log entry of a copy.
constexpr int RcpCopyLogMessageType = 4;

// The printable number in double quotes and the document id.
QString QuotedNumber(const TAbstRcpData& rcp, const TRcpNumbering& numbering)
{
    return QLatin1Char('"') + numbering.GetSTRNUM(rcp) + QStringLiteral("\" (ID=") + QString::number(rcp.RcpID()) +
           QLatin1Char(')');
}

// "Рецепт "PK-17" (ID=123)".
QString CopyLogText(const TAbstRcpData& rcp, const TRcpNumbering& numbering)
{
    return rcp.Header().GetDocTypeName() + QLatin1Char(' ') + QuotedNumber(rcp, numbering);
}

} // namespace

// Has a side effect besides returning the database: an inactive transaction is started. Nothing
// here commits it, which is left to the caller. A null transaction or one without a database
// throws.
TFbDatabase* TRcpStorage::DatabaseOf(TFbTransaction* tran)
{
    if (!tran || !tran->DefaultDatabase())
        throw ERcpStorageError(QStringLiteral("A recipe needs a transaction on a database"));
    if (!tran->Active())
        tran->StartTransaction();
    return tran->DefaultDatabase();
}

// The limits are the first and last enumerators accepted, so an enumerator added beyond them must
// also be entered here or stored recipes using it will fall outside the range. The quantity has a
// lower bound of 0, the price has none.
TStoredRcpHeader TRcpStorage::ReadRangedHeader(const IRcpStoredRow& rcplist)
{
    TStoredRcpHeader h;
    // The kinds of mode and state the program knows, nothing else.
    h.CalcMode = StoredInt(rcplist, "RCPLIST", "CALC_MODE", rcmOptimization, rcmManually);
    h.CalcState = StoredInt(rcplist, "RCPLIST", "CALC_STATE", rcsRcpNotCalc, rcsRcpOptimalDelta);
    h.EconomicType = StoredInt(rcplist, "RCPLIST", "ECONOMIC_TYPE", etNone, etCow);
    h.HumidityNormalisation = StoredInt(rcplist, "RCPLIST", "PROD_HUMIDITY_NORM", hnNone, hnWetting);
    h.Qnt = StoredNumber(rcplist, "RCPLIST", "QNT", 0);
    h.ProdPrice = StoredNumber(rcplist, "RCPLIST", "PROD_PRICE");
    return h;
}

bool TRcpStorage::IsRcpDocType(int docTypeID)
{
    return docTypeID == RcpIDs::DocRcp || docTypeID == RcpIDs::DocPremix || docTypeID == RcpIDs::DocConcentrate
           || docTypeID == RcpIDs::DocRacion;
}

// Returns 0 when there is no such document, so callers can test for it without catching an
// exception.
int TRcpStorage::DocTypeOf(TFbDatabase* db, TFbTransaction* tran, int docID)
{
    auto q = ExecFIBSQL(db, QStringLiteral("select doc_type_id from doc_dct where doc_id = :p"), {docID}, tran);
    return q->Eof() ? 0 : q->Fields(0).AsInteger();
}

// Takes the setting from the newest other recipe with the same product and document type. On equal
// dates the higher document id wins: of ids 40 and 41 with one date, 41 is used. Returns false and
// leaves the options alone when the recipe has no product or no such recipe exists.
bool TRcpStorage::TakeOptionsOfProductsLatest(TAbstRcpData& rcp)
{
    if (rcp.Header().ProdID() == 0)
        return false;
    TFbTransaction* tran = rcp.Tran();
    auto q = ExecFIBSQL(DatabaseOf(tran),
                        QStringLiteral("select first 1 l.CALC_NATIVE_BAV from RCPLIST l "
                                       "join DOC_DCT d on d.DOC_ID = l.RCP_ID "
                                       "where l.PROD_ID = ? and d.DOC_TYPE_ID = ? and d.DOC_ID <> ? "
                                       "order by d.CDATE desc, d.DOC_ID desc"),
                        {rcp.Header().ProdID(), rcp.DocTypeID(), rcp.RcpID()}, tran);
    if (q->Eof())
        return false;
    rcp.Options().SetCalcNativeBAV(q->Fields(0).AsInteger() != 0);
    return true;
}

QString TRcpStorage::LockedText(const QString& strNum)
{
    return Format(LC("Рецепт №%s\r\nиспользуется другим пользователем!"), {strNum});
}

// Locks the document row by selecting it "with lock"; Firebird holds such a lock until the
// transaction ends. False means a lock conflict and nothing else, as other database errors are
// passed on. An id with no row raises no conflict and gives true.
bool TRcpStorage::TryLockDocument(TFbTransaction* tran, int docID)
{
    try {
        ExecFIBSQL(DatabaseOf(tran), QStringLiteral("select doc_id from doc_dct where doc_id = :doc_id with lock"), {docID}, tran);
    } catch (const EFIBInterBaseError& e) {
        if (!e.IsLockConflict())
            throw;
        return false;
    }
    return true;
}

void TRcpStorage::Lock(TAbstRcpData& rcp)
{
    if (!TryLockDocument(rcp.Tran(), rcp.RcpID()))
        ThrowLocked(rcp.Tran(), rcp.RcpID());
}

// Reads the number with a plain select, which another user's row lock does not block. If the row
// is gone the message is built with an empty number.
void TRcpStorage::ThrowLocked(TFbTransaction* tran, int docID)
{
    auto q = ExecFIBSQL(DatabaseOf(tran), QStringLiteral("select strnum from doc_dct where doc_id = :doc_id"), {docID}, tran);
    throw ERcpLocked(LockedText(q->Eof() ? QString() : q->Fields(0).AsString()));
}

namespace {

// The lock of TRcpStorage::Lock, through the load's prepared statements.
void LockDocument(TRcpReader& r, int docID)
{
    try {
        r.Run(QStringLiteral("select doc_id from doc_dct where doc_id = :doc_id with lock"), {docID});
    } catch (const EFIBInterBaseError& e) {
        // Lock conflicts alone become ERcpLocked; any other database error is rethrown unchanged.
        if (!e.IsLockConflict())
            throw;
        TRcpStorage::ThrowLocked(r.Tran, docID);
    }
}

// A non-empty set of raws leaves the recipe unfinished: those lines lack their stored values and
// the integrals are not calculated. The caller has to supply both.
std::unique_ptr<TAbstRcpData> LoadWith(TRcpReader& r, IRcpContext& context, int rcpID, bool needLock,
                                       const std::set<int>& rawsValuedElsewhere = {})
{
    auto type = r.Run(QStringLiteral("select doc_type_id from doc_dct where doc_id = :p"), {rcpID});
    // No row and a stored type of 0 are treated alike, as a recipe that was not found.
    const int docType = type->Eof() ? 0 : type->Fields(0).AsInteger();
    if (docType == 0)
        throw ERcpStorageError(Format(LC("Рецепт (ID=%d) не найден."), {rcpID}));
    const TRcpKindRegistry* kinds = context.Kinds();
    if (!kinds || !kinds->HasKind(docType))
        throw ERcpStorageError(Format(LC("Документ (ID=%d) неизвестного типа %d не является рецептом."), {rcpID, docType}));
    std::unique_ptr<TAbstRcpData> rcp = kinds->Create(context, r.Tran, rcpID, docType);
    // Locking comes before the reading, so a recipe held by another user is refused before its
    // contents are fetched.
    if (needLock)
        LockDocument(r, rcpID);
    rcp->Calc().BeginLoading();
    try {
        // The guard calls EndLoading when the try block is left, by an exception as well as
        // normally, so the calculation does not remain in its loading state. On success that
        // happens after CalcIntegrals.
        auto endLoading = ScopeExit([&] { rcp->Calc().EndLoading(); });
        ReadHeader(*rcp, r);
        ReadSheets(*rcp, r);
        const int status = rcp->Header().RcpStatusID();
        // Status 0 means none and is not looked up. Any other id must exist in rcp_status_list,
        // otherwise the recipe is rejected.
        if (status != 0 && r.Run(QStringLiteral("select 1 from rcp_status_list where rsl_id = ?"), {status})->Eof())
            throw ERcpStorageError(Format(LC("Рецепт (ID=%d) имеет неизвестный статус %d."), {rcpID, status}));
        ReadParams(*rcp, r);
        ReadConstraints(*rcp, r);
        ReadLines(*rcp, r, rawsValuedElsewhere);
        ReadCurrencyRates(*rcp, r);
        rcp->LoadKindRows();
        rcp->FermentAdditivityData().Reset();
        // Lines still waiting for their values are calculated by the caller.
        if (rawsValuedElsewhere.empty())
            rcp->CalcIntegrals();
    } catch (const ERcpDamaged& e) {
        // A value its field cannot hold: the recipe is not opened, and the
        // user learns which field of which recipe.
        throw ERcpStorageError(Format(LC("Рецепт (ID=%d) поврежден: недопустимое значение %s в поле %s."),
                                      {rcpID, e.Value(), e.Field()}));
    } catch (const ERcpEditRefused& e) {
        throw ERcpStorageError(Format(LC("Рецепт (ID=%d) поврежден: %s"), {rcpID, e.Message()}));
    }
    // The selling price as loaded is the base of its later changes.
    rcp->Prices().SetPrevOutCost(rcp->OutCost());
    // Comes last, when the loaded object is complete, because it takes the recipe as it stands at
    // this point.
    RememberStoredRows(*rcp);
    return rcp;
}

} // namespace

// The reader lives for this one call, so its statements are not shared with the next Load. Use
// LoadMany to reuse them over several recipes.
std::unique_ptr<TAbstRcpData> TRcpStorage::Load(IRcpContext& context, TFbTransaction* tran, int rcpID, bool needLock)
{
    TRcpReader reader(DatabaseOf(tran), tran);
    return LoadWith(reader, context, rcpID, needLock);
}

// Results stand in the order of the ids, and an id given twice is loaded twice. The first recipe
// that fails throws, and none of those already loaded are returned.
std::vector<std::unique_ptr<TAbstRcpData>> TRcpStorage::LoadMany(IRcpContext& context, TFbTransaction* tran,
                                                                 const std::vector<int>& rcpIDs, bool needLock,
                                                                 const std::set<int>& rawsValuedElsewhere)
{
    TRcpReader reader(DatabaseOf(tran), tran);
    std::vector<std::unique_ptr<TAbstRcpData>> recipes;
    recipes.reserve(rcpIDs.size());
    for (const int id : rcpIDs)
        recipes.push_back(LoadWith(reader, context, id, needLock, rawsValuedElsewhere));
    return recipes;
}

// Removes the doc_dct row inside the caller's transaction and does not commit. An id without a row
// deletes nothing and raises no error.
void TRcpStorage::Delete(TFbTransaction* tran, int rcpID)
{
    TFbDatabase* db = DatabaseOf(tran);
    ExecFIBSQL(db, QStringLiteral("delete from doc_dct where doc_id = ?"), {rcpID}, tran);
}

// Takes no lock, so it also opens a recipe that another user is holding. The flag is set after
// loading and overrides what ReadHeader derived from the status.
std::unique_ptr<TAbstRcpData> TRcpStorage::LoadReadOnly(IRcpContext& context, TFbTransaction* tran, int rcpID)
{
    std::unique_ptr<TAbstRcpData> rcp = Load(context, tran, rcpID, false);
    rcp->Header().SetReadOnly(true);
    return rcp;
}

// Loads the source under a lock, so a recipe in use elsewhere ends the copy with ERcpLocked. The
// copy is created with id 0 and returned in memory; the caller has to store it.
std::unique_ptr<TAbstRcpData> TRcpStorage::CopyRecipe(IRcpContext& context, TFbTransaction* tran, int rcpID, int docGroupID,
                                                      const TRcpNumbering& numbering)
{
    std::unique_ptr<TAbstRcpData> source = Load(context, tran, rcpID, true);
    std::unique_ptr<TAbstRcpData> copy = context.Kinds()->Create(context, tran, 0, source->DocTypeID());
    copy->Assign(*source);
    copy->Header().SetDocGroupID(docGroupID);
    copy->Doc().BasedOn = rcpID;
    // A source number that matches what the numbering yields for it is cleared in the copy. If
    // both are "PK-17", the copy starts without a number; if they differ, the copy's number is
    // left as Assign set it.
    if (source->Doc().STRNUM == numbering.GetRcpNum(*source, -1, false))
        copy->Doc().STRNUM.clear();
    if (context.Settings().TakeNestedRcpExternalIDFromProd)
        copy->Doc().ExternalID = source->Doc().ExternalID;
    const QString sourceText = CopyLogText(*source, numbering);
    // The entry is written with the same transaction as the load and names the source first, then
    // the copy after the arrow.
    context.WriteEventLog(sourceText + QStringLiteral(" -> ") + QuotedNumber(*copy, numbering), sourceText,
                          RcpCopyLogMessageType, tran);
    return copy;
}
