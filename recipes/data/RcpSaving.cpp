// Writing a recipe: the header rows, the lines with their values, nested
// ingredients and enzyme effects, the constraints and ratios, the currency
// rates and the ration parameters, in one savepoint of the recipe's
// transaction. A row whose values equal those last read or written is not
// written again.
#include "recipes/data/RcpRows.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/data/RcpOVPStorage.h"
#include "recipes/data/RcpRowBatch.h"

#include "core/NumericHelpers.h"
#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRawQlt.h"
#include "platform/base/Values.h"

#include <QStringList>
#include <QUuid>
#include <vector>

namespace {

int Flag(bool value)
{
    return value ? 1 : 0;
}

// The server sets mdate, which has no place in DocRow, so the time of a save never makes the row
// look changed.
const QString kDocSql = QStringLiteral(
    "update or insert into doc_dct (doc_id, doc_type_id, doc_num, cdate, client_id, comment, strnum, prodtype_id, "
    "doc_group_id, mdate) values (?, ?, ?, ?, ?, ?, ?, ?, ?, current_timestamp) matching (doc_id)");

// The list is both the parameters of kDocSql and the image compared at the next save. Its order
// must follow the first nine columns of the statement, as the values are bound by position.
QVariantList DocRow(const TAbstRcpData& rcp)
{
    const TRcpDocHeader& h = rcp.Doc();
    return {rcp.RcpID(),
            rcp.DocTypeID(),
            rcp.Header().DOC_NUM(),
            h.RcpDate,
            IntToVarOrNull(h.ClientID),
            rcp.Header().COMMENT(),
            h.STRNUM,
            IntToVarOrNull(rcp.Header().ProdTypeID()),
            IntToVarOrNull(rcp.Header().DocGroupID())};
}

const QString kRcpListSql = QStringLiteral(
    "update or insert into rcplist (rcp_id, prod_id, qnt, prod_price, prodtype_id, bst_id, calc_mode, calc_state, "
    "is_economics, msg_status_calc, calc_concentrates, ovp_alg_template_id, conc_ovp_alg_template_id, packing_type_id, "
    "economic_type, enterprise_id, is_contracted_rcp, month_number, calc_fmnt_affection, racion_structure_enabled, "
    "price_calc_per_kg, supp_number, rcp_guid, hot_raw_list_id, ferment_add_mx_id, ftl_id, rsl_id, prod_humidity_norm, "
    "external_id, economic, based_on, calc_native_bav) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) matching (rcp_id)");

// The selling price the archive lists: the recipe's price per tonne with its
// build-up, once the recipe is calculated (a recipe not calculated has none).
double SellingPrice(const TAbstRcpData& rcp)
{
    // A calculated cost of 1234.567 is listed as 1234.57.
    return rcp.Calc().isCalculated() ? RoundToDigits(rcp.OutCost(), 2) : 0.0;
}

// Values for kRcpListSql, in the order of its columns; a column added to one must be added at the
// same place in the other. References that may be missing go through IntToVarOrNull, and empty
// economic data is stored as null.
QVariantList RcpListRow(const TAbstRcpData& rcp)
{
    // The status messages are asked for through a non-const reference; the row itself changes
    // nothing in the recipe.
    auto& r = const_cast<TAbstRcpData&>(rcp);
    const TRcpDocHeader& h = rcp.Doc();
    const QString guid =
        rcp.Header().RcpGuid().isNull() ? QString() : rcp.Header().RcpGuid().toString(QUuid::WithoutBraces).toUpper();
    return {rcp.RcpID(),
            IntToVarOrNull(rcp.Header().ProdID()),
            rcp.Header().ProdQnt(),
            h.ProdPrice,
            IntToVarOrNull(rcp.Header().ProdTypeID()),
            IntToVarOrNull(rcp.Header().BeastType()),
            static_cast<int>(rcp.Calc().CalcMode()),
            static_cast<int>(rcp.Calc().CalcState()),
            Flag(h.IsEconomics),
            r.Calc().StatusMsg().join(QLatin1Char('\n')),
            Flag(rcp.Options().CalcConcentrates()),
            IntToVarOrNull(h.OVPAlgTemplateID),
            IntToVarOrNull(h.ConcOVPAlgTemplateID),
            IntToVarOrNull(h.PackingTypeID),
            h.EconomicType,
            IntToVarOrNull(h.EnterpriseID),
            Flag(h.IsContractedRcp),
            h.UlvikMonthNumber,
            Flag(rcp.Options().CalcFmntAffection()),
            Flag(rcp.Options().RacionStructureEnabled()),
            Flag(h.PriceCalcPerKg),
            h.SuppNumber,
            guid,
            IntToVarOrNull(rcp.Header().HotRawListID()),
            IntToVarOrNull(h.FermentAddMatrixID),
            IntToVarOrNull(rcp.Options().PhytaseTensorListVersionID()),
            rcp.Header().RcpStatusID(),
            static_cast<int>(rcp.Options().HumidityNormalisation()),
            h.ExternalID,
            h.EconomicData.isEmpty() ? QVariant() : QVariant(h.EconomicData),
            IntToVarOrNull(h.BasedOn),
            Flag(rcp.Options().CalcNativeBAV())};
}

// The kind's own columns, by name (sorted): the names, then the values.
QVariantList KindRow(const TAbstRcpData& rcp)
{
    // Names and values alternate, as in {"A", 1, "B", 2}. The names are part of the image, so a
    // different set of columns counts as a change even when the values are equal.
    TRcpKindColumns columns;
    rcp.WriteKindColumns(columns);
    QVariantList row;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        row << it.key() << it.value();
    return row;
}

// Updates the recipe's existing rcplist row, so that row must have been written before. {"A", 1,
// "B", 2} becomes "set A = ?, B = ?" with the parameters 1, 2 and the recipe's key. An empty row
// means the kind has no columns of its own, and nothing is run.
void WriteKindRow(TFbDatabase* db, TFbTransaction* tran, int rcpID, const QVariantList& row)
{
    if (row.isEmpty())
        return;
    QStringList sets;
    QVariantList params;
    for (int i = 0; i + 1 < row.size(); i += 2) {
        // A column name cannot be a bound parameter and goes into the statement text, so anything
        // but a plain identifier is refused with an exception.
        const QString column = row[i].toString();
        if (!IsPlainSqlIdentifier(column))
            throw ERcpStorageError(QStringLiteral("Not a column name: ") + column);
        sets << column + QStringLiteral(" = ?");
        params << row[i + 1];
    }
    params << rcpID;
    ExecFIBSQL(db, QStringLiteral("update rcplist set ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" where rcp_id = ?"),
               params, tran);
}

QVariantList ParamsRow(const TAbstRcpData& rcp)
{
    const TRcpDocHeader& h = rcp.Doc();
    QVariantList row{rcp.Header().HeadNumber(), rcp.Header().DaysOfFeeding(), h.MixerVolume};
    for (const auto& [id, value] : h.ParamValues)
        row << id << value;
    // The marker separates the two lists in the image. Without it, parameter 5 moved from the last
    // place of ParamValues to the first of SelectedParams would give the same list, and the move
    // would not be saved.
    row << QStringLiteral("selected");
    for (const auto& [id, value] : h.SelectedParams)
        row << id << value;
    return row;
}

// Replaces the recipe's parameters as a whole: both tables are emptied for the recipe and filled
// again, so a parameter no longer held disappears. It runs when any value in ParamsRow differs.
void WriteParams(TFbDatabase* db, TFbTransaction* tran, const TAbstRcpData& rcp)
{
    const int id = rcp.RcpID();
    ExecFIBSQL(db, QStringLiteral("delete from rcp_params_selected where rcp_id = ?"), {id}, tran);
    ExecFIBSQL(db, QStringLiteral("delete from rcp_params where rcp_id = ?"), {id}, tran);
    auto value = PrepareFIBSQLQuery(db, QStringLiteral("insert into rcp_params (rcp_id, racion_param_id, val) values (?, ?, ?)"), tran);
    ExecPreparedFIBSQL(value, {id, RcpParams::HeadNumber, rcp.Header().HeadNumber()});
    ExecPreparedFIBSQL(value, {id, RcpParams::DaysOfFeeding, rcp.Header().DaysOfFeeding()});
    ExecPreparedFIBSQL(value, {id, RcpParams::MixerVolume, rcp.Doc().MixerVolume});
    for (const auto& [param, val] : rcp.Doc().ParamValues)
        ExecPreparedFIBSQL(value, {id, param, val});
    // A selected parameter has its value in rcp_params like the others, and a second row in
    // rcp_params_selected that marks it as selected.
    for (const auto& [param, val] : rcp.Doc().SelectedParams) {
        ExecPreparedFIBSQL(value, {id, param, val});
        ExecFIBSQL(db, QStringLiteral("insert into rcp_params_selected (rcp_id, racion_params_id) values (?, ?)"), {id, param}, tran);
    }
}

const QString kLineSql = QStringLiteral(
    "update or insert into rcprep (rcprep_id, rcp_id, raw_id, raw_percent, raw_price, raw_min, raw_max, doc_id, qlt_id, "
    "limit_type, price_delta_min, price_delta_max, shadow_price, is_outer_doze, manual_qlt_calc, qlt_by_dm, concentrated, "
    "hot_raw_list_id, currency_id, round_digits, currency_price, is_daval_raw, credit_pct, coeff_lost, dose_per_mixer, "
    "dose_per_quantum, dm_val, sequence_id, is_raw_disabled, raw_rqnt) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) matching (rcprep_id)");

// Values for kLineSql, bound by position, so both must change together. The dry matter column gets
// null unless the line has a stored value, which keeps "none" distinct from 0.
QVariantList LineRow(const TAbstRcpData& rcp, TRcpRaw& line)
{
    return {line.RcpRepID(), rcp.RcpID(), line.RawID(), line.RawPct(), line.RawPrice(), line.RawMin(), line.RawMax(),
            IntToVarOrNull(line.DocID()), IntToVarOrNull(line.PrimaryQltID()), line.LimitType(), line.PriceDeltaMin(),
            line.PriceDeltaMax(), line.ShadowPrice(), Flag(line.IsOuterDoze()), Flag(line.ManualQltCalc()),
            Flag(line.QltByDM()), Flag(line.Concentrated()), IntToVarOrNull(line.HotRawListID()), line.CurrencyID(),
            line.RoundDigits(), line.CurrencyPrice(), Flag(line.IsDavalRaw()), line.CreditPct(), line.CoeffLost(),
            line.DosePerMixer(), line.DosePerQuantum(), line.HasStoredDMValue() ? QVariant(line.DMValue()) : QVariant(),
            line.RcpRawSequenceID(), Flag(line.IsDisabledIngredient()), line.RawPctInConc()};
}

// Constraints and ratios share this table; a ratio is the row with qlt_id_2 filled. The parameters
// have names, but QltRow supplies them as a plain list, so their order is what counts.
const QString kQltSql = QStringLiteral(
    "update or insert into rcpcorrq (pkgen_id, rcp_id, qlt_id, qlt_id_2, Visible, Printable, Printable2, balanced, "
    "qlt_min, qlt_max, qlt_in_calc, Value_Native, Value_Premix, limit_type, price_delta_min, price_delta_max, "
    "round_digits, qlt_min_in_feed, value_in_dm, measure_id, pure_value, pure_value_in_dm) values(?pkgen_id, ?rcp_id, "
    "?qlt_id, ?qlt_id_2, ?Visible, ?Printable, ?Printable2, ?balanced, ?qlt_min, ?qlt_max, ?qlt_in_calc, ?Value_Native, "
    "?Value_Premix, ?limit_type, ?price_delta_min, ?price_delta_max, ?round_digits, ?qlt_min_in_feed, ?value_in_dm, "
    "?measure_id, ?pure_value, ?pure_value_in_dm) matching (pkgen_id)");

// `dryMatter`: the recipe's dry matter as a fraction (TRcpQlt::DryMatterFraction),
// the same for every constraint of the recipe.
// `values`: the constraint's content (TRcpQltList::RowValues); the values
// on dry matter are those of the value and the pure value.
QVariantList QltRow(const TAbstRcpData& rcp, const TRcpQlt& qlt, const TRcpQltRowValues& values, double dryMatter)
{
    // Only a ratio has a second quality; for a plain constraint the cast gives null and qlt_id_2
    // is stored as null.
    const auto* ratio = dynamic_cast<const TRcpQltRelation*>(&qlt);
    const double value = values.Value;
    const double native = values.ValueNative;
    const double premix = values.ValuePremix;
    const double pure = values.PureValue;
    // A ratio keeps no visibility flags of its own: they are stored as set.
    return {qlt.pkgen_id(), rcp.RcpID(), qlt.ID(), ratio ? QVariant(ratio->QltID_2()) : QVariant(), Flag(qlt.Visible()),
            Flag(qlt.Printable()), Flag(qlt.PrintableForWideReport()), Flag(qlt.Balanced()), qlt.QltMin(), qlt.QltMax(),
            value, native, premix, qlt.LimitType(), qlt.PriceDeltaMin(), qlt.PriceDeltaMax(),
            qlt.RoundDigits(), qlt.ValueInFeed(), qlt.OnDryMatter(value, dryMatter), IntToVarOrNull(qlt.CurrentMeasureID()), pure,
            qlt.OnDryMatter(pure, dryMatter)};
}

// The key is only unique once the line has its row key: two new lines would both be "RCPREP:0" and
// one would hide the other. AssignKeys therefore runs before the rows are collected in Save.
QString LineKey(const TRcpRaw& line)
{
    return QStringLiteral("RCPREP:") + QString::number(line.RcpRepID());
}

QString QltKey(const TRcpQlt& qlt)
{
    return QStringLiteral("RCPCORRQ:") + QString::number(qlt.pkgen_id());
}

// Every row of the recipe as it would be written now.
std::map<QString, QVariantList> PresentRows(TAbstRcpData& rcp)
{
    // The map serves three purposes in a save: it is compared with the stored images, supplies the
    // parameters of the statements, and becomes the new images when the save succeeds.
    std::map<QString, QVariantList> rows;
    rows[QStringLiteral("DOC")] = DocRow(rcp);
    rows[QStringLiteral("RCPLIST")] = RcpListRow(rcp);
    rows[QStringLiteral("KIND")] = KindRow(rcp);
    rows[QStringLiteral("PARAMS")] = ParamsRow(rcp);
    // Collected for every recipe, though WriteRows stores it only for a concentrate.
    rows[QStringLiteral("CONC")] = {rcp.Doc().ConcentratePercent};
    for (const auto& line : rcp.RawList())
        rows[LineKey(*line)] = LineRow(rcp, *line);
    const double dryMatter = TRcpQlt::DryMatterFraction(rcp);
    // Every constraint's sums in one walk over the lines.
    const std::vector<TRcpQltRowValues> values = rcp.QltList().RowValues();
    // RowValues is read by the same index as the constraints, so the list must not change between
    // the two.
    for (int i = 0; i < rcp.QltList().Count(); ++i) {
        const TRcpQlt& qlt = *rcp.QltList().Items(i);
        rows[QltKey(qlt)] = QltRow(rcp, qlt, values[static_cast<size_t>(i)], dryMatter);
    }
    // Ratios are kept in a list of their own, outside RowValues, so each is asked for its four
    // values here, in the order value, native, premix, pure.
    for (const auto& ratio : rcp.QltRelList())
        rows[QltKey(*ratio)] = QltRow(rcp, *ratio, {ratio->Value(), ratio->ValueNative(), ratio->ValuePremix(), ratio->PureValue()},
                                      dryMatter);
    for (const auto& [currency, rate] : rcp.Prices().CurrencyRates())
        rows[QStringLiteral("RATE:") + QString::number(currency)] = {rate};
    return rows;
}

// Gives the recipe's images, making empty ones when it has none. With empty images every row
// counts as changed and every line as new, so the next save writes the whole recipe.
TRcpRowImages& Images(TAbstRcpData& rcp)
{
    auto* images = dynamic_cast<TRcpRowImages*>(rcp.StoredRows().get());
    if (!images) {
        rcp.StoredRows() = std::make_unique<TRcpRowImages>();
        images = static_cast<TRcpRowImages*>(rcp.StoredRows().get());
    }
    return *images;
}

// The keys of a list, joined for "not in (...)"; "0" for none.
template <class List, class Key>
QString KeyList(const List& list, Key key)
{
    QStringList keys;
    for (const auto& item : list)
        keys << QString::number(key(*item));
    // SQL does not allow an empty "not in ()". With "0" the condition holds for every row with a
    // nonzero key, so an empty list keeps none of them.
    return keys.isEmpty() ? QStringLiteral("0") : keys.join(QLatin1Char(','));
}

// The values of lines without a stored row, written in batches (nothing
// is stored under their keys: WriteRows deletes what was).
TRcpRowBatch NewValueBatch(TRcpStatements& statements, TFbDatabase* db, TFbTransaction* tran)
{
    return TRcpRowBatch(statements, db, tran,
                        QStringLiteral("insert into rcp_raw_qlt (rcprep_id, qlt_id, qlt_val, value_in_dm, value_native, "
                                       "value_premix, is_calc_by_formula) values (%1)"),
                        {QStringLiteral("integer"), QStringLiteral("integer"), QStringLiteral("double precision"),
                         QStringLiteral("double precision"), QStringLiteral("double precision"),
                         QStringLiteral("double precision"), QStringLiteral("smallint")});
}

// A sub-object list of a line: what changed; for a line without a stored
// row, which has nothing stored, only what it holds (`holdsAny`).
template <class List>
void WriteSubObjects(List& list, bool newRow, bool holdsAny, TFbTransaction* tran)
{
    // A list on a new line may not count as modified although none of it is stored for this line,
    // so it is marked before WriteChanges is asked. An empty list is skipped, as there is nothing
    // to insert or delete.
    if (newRow) {
        if (!holdsAny)
            return;
        list.SetModified(true);
    }
    list.WriteChanges(tran);
}

// A line's values, nested ingredients and enzyme effects: all of them for a
// line without a stored row (its values through the batch of all lines),
// else what changed. The values a line of a feed programme's recipe holds
// are the programme's copy, which the programme writes: the recipe keeps
// its own.
void WriteLineSubObjects(TRcpRaw& line, bool newRow, bool ofFeedPrg, TFbTransaction* tran, TRcpRowBatch& newValues)
{
    // The IfMade getters give null for a list not made yet, and such a list is left alone. For a
    // feed programme's recipe the values are written only with a new line; later changes to them
    // are skipped here.
    if (TAbstRawQltList* values = line.RawQltListIfMade(); values && (newRow || !ofFeedPrg)) {
        if (newRow) {
            for (const auto& [qltID, item] : values->Items()) {
                // The cast is unchecked: the items of a recipe line's value list must be
                // TRcpRawQlt. The seven values below follow the columns named in NewValueBatch.
                const auto* value = static_cast<const TRcpRawQlt*>(item.get());
                newValues.Add({line.RcpRepID(), qltID, value->StoredValueWOFerment(), value->ValueInDM(), value->ValueNative(),
                               value->ValuePremix(), Flag(value->IsCalcByFormula())});
            }
        } else {
            values->WriteChanges(tran);
        }
    }
    if (TNestedIngredientsList* ingredients = line.NestedIngredientsIfMade())
        WriteSubObjects(*ingredients, newRow, ingredients->Count() > 0, tran);
    if (TFmntAffection* effects = line.FmntAffectionIfMade())
        WriteSubObjects(*effects, newRow, effects->AffExists(), tran);
    // Tensors must also be loaded: a list that exists but was not read says nothing about what is
    // stored.
    if (TRawQltTensorList* tensors = line.RawQltTensorListIfMade(); tensors && tensors->Loaded())
        WriteSubObjects(*tensors, newRow, !tensors->IsEmpty(), tran);
}

// Clears the change marks of a line and its lists. Save calls it only after the savepoint is
// released, so a failed save leaves the marks and the next one writes the same changes again.
void MarkLineSaved(TRcpRaw& line)
{
    if (TAbstRawQltList* values = line.RawQltListIfMade())
        values->MarkSaved();
    if (TNestedIngredientsList* ingredients = line.NestedIngredientsIfMade())
        ingredients->MarkSaved();
    if (TFmntAffection* effects = line.FmntAffectionIfMade())
        effects->MarkSaved();
    if (TRawQltTensorList* tensors = line.RawQltTensorListIfMade())
        tensors->MarkSaved();
    line.SetModified(false);
}

std::vector<TAbstOVPCalculator*> Sheets(TAbstRcpData& rcp);

// Writes what differs from the images, from the header down: the recipe's rows, then its lines
// with their sub-objects, the constraints and ratios, the rates and the price sheets. The order
// matters, since later rows carry the keys of earlier ones. It touches neither the images nor the
// change marks, which Save updates once everything has succeeded.
void WriteRows(TAbstRcpData& rcp, TFbDatabase* db, TFbTransaction* tran, TRcpRowImages& images,
               const std::map<QString, QVariantList>& present)
{
    const std::map<QString, QVariantList>& stored = images.Rows;
    // A key without an image counts as changed, which is how new rows are written. The key must be
    // in `present`, as at() throws for a missing one.
    const auto changed = [&](const QString& key) {
        const auto it = stored.find(key);
        return it == stored.end() || it->second != present.at(key);
    };
    const int id = rcp.RcpID();
    if (changed(QStringLiteral("DOC")))
        ExecFIBSQL(db, kDocSql, present.at(QStringLiteral("DOC")), tran);
    if (changed(QStringLiteral("RCPLIST")))
        ExecFIBSQL(db, kRcpListSql, present.at(QStringLiteral("RCPLIST")), tran);
    // The kind's columns are part of the rcplist row, so they are written after it, and again
    // whenever that row is written.
    if (changed(QStringLiteral("KIND")) || changed(QStringLiteral("RCPLIST")))
        WriteKindRow(db, tran, id, present.at(QStringLiteral("KIND")));
    if (rcp.DocTypeID() == RcpIDs::DocConcentrate && changed(QStringLiteral("CONC")))
        ExecFIBSQL(db, QStringLiteral("update or insert into CONCENTRATE_RCP_EXT (RCP_ID, CONCENTRATE) values (?, ?) matching (RCP_ID)"),
                   {id, rcp.Doc().ConcentratePercent}, tran);
    if (changed(QStringLiteral("PARAMS")))
        WriteParams(db, tran, rcp);

    // Lines: the rows of removed lines go with everything below them, and
    // so does whatever is stored under the key of a line not stored by
    // this recipe object, so that its rows are written afresh.
    std::vector<const TRcpRaw*> storedLines;
    for (const auto& line : rcp.RawList())
        if (stored.count(LineKey(*line)))
            storedLines.push_back(line.get());
    // The texts stay the same save after save while the lines and ratios
    // do: they are prepared once.
    ExecPreparedFIBSQL(images.Statements.Get(db, tran,
                                             QStringLiteral("delete from rcprep where rcp_id = ? and rcprep_id + 0 not in (") +
                                                 KeyList(storedLines, [](const TRcpRaw& l) { return l.RcpRepID(); }) +
                                                 QLatin1Char(')')),
                       {id});
    // Prepared at the first changed line and reused for the rest, so a save without line changes
    // does not ask for it.
    IGCFIBQuery lineRow;
    TRcpRowBatch newValues = NewValueBatch(images.Statements, db, tran);
    for (const auto& line : rcp.RawList()) {
        const QString key = LineKey(*line);
        const bool newRow = !stored.count(key);
        if (changed(key)) {
            if (!lineRow)
                lineRow = images.Statements.Get(db, tran, kLineSql);
            // The line's row goes in before its sub-objects, which refer to it by its key.
            ExecPreparedFIBSQL(lineRow, present.at(key));
        }
        // Called for unchanged lines too, since values, ingredients or effects can change while
        // the line's own row stays the same.
        WriteLineSubObjects(*line, newRow, rcp.FeedPrgID() != 0, tran, newValues);
    }
    // The batch runs by itself only at 64 rows; without this call up to 63 values of new lines
    // would be lost.
    newValues.Flush();

    // Only ratios are removed here, as qlt_id_2 is null for plain constraints. The list holds all
    // present ratios, new ones included, because their rows are written by "update or insert" and
    // need no clearing first.
    ExecPreparedFIBSQL(
        images.Statements.Get(db, tran,
                              QStringLiteral("delete from rcpcorrq where rcp_id = ? and qlt_id_2 is not null and pkgen_id + 0 not in (") +
                                  KeyList(rcp.QltRelList(), [](const TRcpQlt& q) { return q.pkgen_id(); }) + QLatin1Char(')')),
        {id});
    IGCFIBQuery qltRow;
    // Constraints and ratios go through the same statement, prepared once at the first changed row
    // of either list.
    const auto writeQlt = [&](const TRcpQlt& qlt) {
        const QString key = QltKey(qlt);
        if (!changed(key))
            return;
        if (!qltRow)
            qltRow = images.Statements.Get(db, tran, kQltSql);
        ExecPreparedFIBSQL(qltRow, present.at(key));
    };
    for (const auto& qlt : rcp.QltList())
        writeQlt(*qlt);
    for (const auto& ratio : rcp.QltRelList())
        writeQlt(*ratio);

    for (const auto& [currency, rate] : rcp.Prices().CurrencyRates())
        if (changed(QStringLiteral("RATE:") + QString::number(currency)))
            ExecFIBSQL(db,
                       QStringLiteral("update or insert into RCP_CURRENCY_RATES (rcp_id, CURRENCY_ID, EXCHANGE_RATE)values"
                                      "(:rcp_id, :CURRENCY_ID, :EXCHANGE_RATE)matching (rcp_id, CURRENCY_ID)"),
                       {id, currency, rate}, tran);

    // Made without shared statements, since this storage is for writing. The sheets are outside
    // the row images and keep their own change marks, which decide whether they are written.
    TRcpOVPStorage sheets(db, tran, id);
    for (const TAbstOVPCalculator* sheet : Sheets(rcp))
        if (sheet->Changed())
            sheet->WriteChanges(sheets);
}

// The recipe's selling-price sheets.
std::vector<TAbstOVPCalculator*> Sheets(TAbstRcpData& rcp)
{
    // One sheet or two: the concentrate's is added only when it exists, so callers can use the
    // pointers without a null test.
    std::vector<TAbstOVPCalculator*> sheets{&rcp.Prices().OVPCalculator()};
    if (rcp.Prices().ConcOVPCalculator())
        sheets.push_back(rcp.Prices().ConcOVPCalculator());
    return sheets;
}

// Keys from one generator, taken in one step for all that need one: the
// generator moves on by their count and they take the values it passed.
class TKeyRange {
public:
    // `count` must be the exact number of Next calls to come. The generator is not touched until
    // the first call, so a count of 0 costs nothing.
    TKeyRange(TAbstRcpData& rcp, QString generator, int count) : FRcp(rcp), FGenerator(std::move(generator)), FLeft(count) {}
    int Next()
    {
        if (FNext == 0) {
            // GenID gives the value after the step. With the generator at 10 and a count of 3 it
            // returns 13, and the keys are 13 - 3 + 1 = 11, then 12 and 13. A fourth call would
            // give 14, a key that was never reserved.
            const int last = FRcp.Context().GenID(FGenerator, FLeft);
            FNext = last - FLeft + 1;
        }
        return FNext++;
    }

private:
    TAbstRcpData& FRcp;
    QString FGenerator;
    int FLeft;
    int FNext = 0;
};

// Row keys for lines and constraints that have none yet.
void AssignKeys(TAbstRcpData& rcp)
{
    // Rows are counted first and given keys in a second walk. Both walks must use the same test,
    // or the reserved range would not fit the rows.
    int rows = 0;
    for (TAbstOVPCalculator* sheet : Sheets(rcp))
        for (const auto& row : *sheet)
            rows += row->RowID() == 0;
    TKeyRange rowKeys(rcp, QStringLiteral("RCP_OVP_GEN"), rows);
    for (TAbstOVPCalculator* sheet : Sheets(rcp))
        for (const auto& row : *sheet)
            if (row->RowID() == 0) {
                row->SetRowID(rowKeys.Next());
                // A row that has just got its key has nothing stored under it, so it is marked to
                // be written.
                row->SetChanged(true);
            }
    int lines = 0;
    for (const auto& line : rcp.RawList())
        lines += line->RcpRepID() == 0;
    TKeyRange lineKeys(rcp, QStringLiteral("RCPREP_GEN"), lines);
    for (const auto& line : rcp.RawList()) {
        if (line->RcpRepID() == 0)
            line->SetRcpRepID(lineKeys.Next());
        // Outside a feed programme the storage key follows the row key, also for lines that
        // already had one. In a programme's recipe it is left as it is.
        if (rcp.FeedPrgID() == 0 && line->StorageID() != line->RcpRepID())
            line->SetStorageID(line->RcpRepID());
    }
    // As TRcpQlt::CheckKey gives them, for all constraints at once.
    const auto keyless = [](const TRcpQlt& qlt) { return qlt.pkgen_id() == 0 && qlt.Rcp(); };
    int constraints = 0;
    for (const auto& qlt : rcp.QltList())
        constraints += keyless(*qlt);
    for (const auto& ratio : rcp.QltRelList())
        constraints += keyless(*ratio);
    // One range covers both lists, because constraints and ratios are rows of the same table and
    // take their keys from the same generator.
    TKeyRange qltKeys(rcp, QStringLiteral("RCPCORRQ_GEN"), constraints);
    for (const auto& qlt : rcp.QltList())
        if (keyless(*qlt))
            qlt->Setpkgen_id(qltKeys.Next());
    for (const auto& ratio : rcp.QltRelList())
        if (keyless(*ratio))
            ratio->Setpkgen_id(qltKeys.Next());
}

} // namespace

void RememberStoredRows(TAbstRcpData& rcp)
{
    // After this a save with no changes finds every row equal to its image. The lines and
    // constraints need their keys by now, since the images are filed under them.
    Images(rcp).Rows = PresentRows(rcp);
}

// Makes the next save write everything. Dropping the images also drops the prepared statements
// kept with them. Price sheets have no images, so they and their rows are marked as changed
// instead. The images describe what was written in the transaction, committed or not, so they no
// longer hold after it is rolled back.
void TRcpStorage::ForgetStoredRows(TAbstRcpData& rcp)
{
    rcp.StoredRows().reset();
    rcp.KindRowsForgotten();
    for (TAbstOVPCalculator* sheet : Sheets(rcp)) {
        sheet->SetChanged(true);
        for (const auto& row : *sheet)
            row->SetChanged(true);
    }
}

// Gives missing keys, collects the present rows, writes the differences under a savepoint, and
// only then updates images and marks. It starts the transaction when none is active but never
// commits it: that is left to the caller.
void TRcpStorage::Save(TAbstRcpData& rcp)
{
    TFbTransaction* tran = rcp.Tran();
    if (!tran || !tran->DefaultDatabase())
        throw ERcpStorageError(QStringLiteral("A recipe needs a transaction on a database"));
    if (!tran->Active())
        tran->StartTransaction();
    TFbDatabase* db = tran->DefaultDatabase();
    // Must come before the rows are collected, as the keys are part of both the rows and their
    // names in the map.
    AssignKeys(rcp);
    // The archive lists the selling price the recipe had when it was saved.
    rcp.Doc().ProdPrice = SellingPrice(rcp);
    rcp.PrepareKindRows();
    // Taken once, after the price is set, so that the rows written and the rows remembered at the
    // end are the same.
    const std::map<QString, QVariantList> present = PresentRows(rcp);
    TRcpRowImages& images = Images(rcp);
    // A savepoint, so that a failure takes back this save only: the
    // transaction, its lock and the earlier saves stay.
    ExecPreparedFIBSQL(images.Statements.Get(db, tran, QStringLiteral("savepoint RCP_SAVE")), {});
    try {
        WriteRows(rcp, db, tran, images, present);
        // Inside the try block, so that a failure in the kind's own rows takes back the common
        // rows as well.
        rcp.SaveKindRows();
    } catch (...) {
        // A failure of the rollback itself is swallowed, so that the throw below passes on the
        // error that stopped the save.
        try {
            ExecFIBSQL(db, QStringLiteral("rollback to savepoint RCP_SAVE"), {}, tran);
        } catch (...) {
        }
        throw;
    }
    // "only" releases this savepoint alone; without it Firebird would also release savepoints set
    // after it.
    ExecPreparedFIBSQL(images.Statements.Get(db, tran, QStringLiteral("release savepoint RCP_SAVE only")), {});
    // Reached only on success. After a failure the old images stay, while keys already given are
    // kept: such a line has a key but no image, so the next save still treats it as new.
    images.Rows = present;
    rcp.KindRowsSaved();
    for (const auto& line : rcp.RawList())
        MarkLineSaved(*line);
    for (TAbstOVPCalculator* sheet : Sheets(rcp))
        sheet->MarkSaved();
}
