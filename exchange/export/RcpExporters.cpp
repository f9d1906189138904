/*
 * Writes recipes and feeding programmes into the two XML documents of an export run, reading rows
 * through statements the run's store keeps prepared. Both writers lock the object, read its
 * header, add a node and fill it from child rows, registering with the owner the clients, price
 * lists, raws, products and nutrients it names. Recipes recurse: those used by a recipe's lines
 * are written before its own node. Because a statement may be run again by nested work, rows are
 * mostly copied into vectors before anything else is started. A programme only lists its recipes
 * and registers them, which hands their content to the recipe writer.
 */
#include "exchange/export/RcpExporters.h"

#include "platform/base/Values.h"
#include "programmes/MultiBlendDataModule.h"
#include "recipes/data/RcpStorage.h"

#include <algorithm>

namespace {

// The stored GUID (no braces); the zero GUID for an empty column.
QUuid GuidColumn(const TStoredField& f)
{
    // Trimming makes a column holding only blanks count as empty, so it gives the zero GUID
    // instead of reaching the parser.
    const QString text = f.AsString().trimmed();
    return text.isEmpty() ? QUuid() : StrToGUIDNoBraces(text);
}

QString Field(const char* name) { return QString::fromLatin1(name); }

} // namespace

// Executes the store's prepared statement for this key with new parameters and hands back that
// same query, positioned for reading. A second Run with the same key while a caller is still
// looping therefore touches the query being read; callers that recurse copy their rows out first.
IStoredQuery TPreparedQueries::Run(TExportSql which, const QVariantList& params)
{
    IStoredQuery q = FOwner.Store().Prepared(which);
    q->Execute(params);
    return q;
}

// ---------------------------------------------------------------- recipes

TRcpExporter::TRcpExporter(TExporter& owner) : TAbstObjExporter(owner), FQueries(owner)
{
    AddExportType(etRcp);
    InitDocument(etRcp);
}

bool TRcpExporter::Option(const char* name) const { return Owner().Parameters().GetValue(Field(name)).toBool(); }

// The recipe side of the fermentation-effect statements, one for raws and one for nutrients; the
// programme writer below names its own pair, keyed by its raw-list rows instead of recipe lines.
void TRcpExporter::GetFmntAffectionSQL(TExportSql& rawSQL, TExportSql& qltSQL)
{
    rawSQL = TExportSql::SelectRcpFmntAffRaw;
    qltSQL = TExportSql::SelectRcpFmntAffQlt;
}

void TRcpExporter::ExportObject(TExportType type, int id)
{
    TAbstObjExporter::ExportObject(type, id);
    WriteRecipe(id);
}

// Half of a recursion with WriteRecipe, which calls this before adding its own node. If recipe 10
// uses 11 and 11 uses 12, the nodes come out as 12, 11, 10, so a used recipe stands in the
// document before the one that needs it. With a cycle 10, 11, 10 the second visit to 10 returns at
// once, and 11 is written before 10.
void TRcpExporter::ExportUsedRecipes(int rcpID)
{
    // Every line travels, so every recipe a line uses (also at no share).
    // The ids first: writing a used recipe runs these statements again.
    std::vector<int> used;
    for (IStoredQuery q = FQueries.Run(TExportSql::SelectUsedRecipes, {rcpID});
         !q->Eof(); q->Next())
        used.push_back(q->Fields(0).AsInteger());
    for (int usedID : used)
        WriteRecipe(usedID);
}

// Writes one recipe and, before it, those it uses. The order matters: mark as written, lock, file
// header, used recipes, then this recipe's header row, node, sheets, lines and constraints. Called
// again for an id already taken, it does nothing, so a recipe shared by several others gets a
// single node.
void TRcpExporter::WriteRecipe(int rcpID)
{
    // Taken before its used recipes are followed: a cycle ends here.
    if (!FWritten.insert(rcpID).second)
        return;
    // Not while it is open for editing elsewhere: the run holds the lock to
    // its end (taken with the kind, in one statement prepared once).
    IStoredQuery kind = Owner().Store().LockRecipeKind(rcpID);
    if (kind->Eof())
        throw EExchangeError(QStringLiteral("Object ID=%1 type=%2 not found!").arg(rcpID).arg(ExportTypeToStr(etRcp)));
    // The kind steers the rest of the method: 22 and 24 have fields and sheets of their own, and
    // WriteLine gets it too.
    const int docType = kind->Fields(0).AsInteger();
    // AddInfo is 0 until the first recipe arrives. As this runs before the used recipes are
    // followed, the kind kept there and the file header belong to the recipe that was asked for,
    // not to one it uses.
    if (AddInfo() == 0) {
        SetAddInfo(docType);
        WriteFileHeader(RcpList().Header());
    }
    ExportUsedRecipes(rcpID);
    // Called for its effect: the naming list has to be there before the first recipe node is
    // added. The innermost used recipe gets here first and sets the flag, so the outer ones skip
    // it. AddOVPNaming fills the list later, while sheets are written.
    if (!FOVPNamingListExist) {
        RcpList().OVPNamingList();
        FOVPNamingListExist = true;
    }

    // Read only now, after the used recipes: each of them runs this same header statement, and a
    // row fetched earlier would have been replaced by theirs.
    IStoredQuery h = FQueries.Run(TExportSql::SelectRecipeHeader, {rcpID});
    if (h->Eof())
        throw EExchangeError(QStringLiteral("Object ID=%1 type=%2 not found!").arg(rcpID).arg(ExportTypeToStr(etRcp)));
    auto f = [&](const char* name) -> TStoredField { return h->FieldByName(Field(name)); };
    const bool clients = Option("Exporter.ExportClients"), priceLists = Option("Exporter.ExportPriceLists");

    TXMLRcpType_rcp rcp = RcpList().RcpList().Add();
    rcp.SetID(rcpID);
    rcp.SetDocType(docType);
    rcp.SetDocNum(f("DOC_NUM").AsInteger());
    rcp.SetCreationDate(f("CDATE").AsDateTime());
    rcp.SetRCPGUID(GuidColumn(f("RCP_GUID")));
    // Without the right to export clients the reference becomes 0, so the node never names an id
    // that the package does not carry. The enterprise follows the same rule, and so does the price
    // list under its own option.
    const int clientID = clients ? f("CLIENT_ID").AsInteger() : 0;
    if (clients)
        Owner().AddObjID(etClient, clientID);
    rcp.SetClientID(clientID);
    rcp.SetComment(f("COMMENT").AsString());
    rcp.SetStrNum(f("STRNUM").AsString());
    rcp.SetProdtypeID(f("PRODTYPE_ID").AsInteger());
    rcp.SetDocGroupID(f("DOC_GROUP_ID").AsInteger());
    Owner().AddObjID(etProd, f("PROD_ID").AsInteger());
    rcp.SetProdID(f("PROD_ID").AsInteger());
    rcp.SetQnt(f("QNT").AsDouble());
    // The field is written in either case; without the price option it holds 0.0 and not the
    // stored price.
    rcp.SetProdPrice(Option("Exporter.ExportRcpPrices") ? f("PROD_PRICE").AsDouble() : 0.0);
    Owner().AddObjID(etBst, f("BST").AsInteger());
    rcp.SetBeastID(f("BST").AsInteger());
    rcp.SetCalcMode(f("CALC_MODE").AsInteger());
    rcp.SetCalcState(f("CALC_STATE").AsInteger());
    rcp.SetIsEconomics(f("IS_ECONOMICS").AsInteger() != 0);
    rcp.SetMSGStatusCalc(f("MSG_STATUS_CALC").AsString());
    rcp.SetCalcConcentrates(f("CALC_CONCENTRATES").AsInteger() != 0);
    rcp.SetPackingTypeID(f("PACKING_TYPE_ID").AsInteger());
    // NULL and a zero-length value are treated alike here: no blob is added and the file name is
    // empty. Otherwise the bytes go into the package under a name built from the id, for example
    // rcp_economic_id_57 for recipe 57, and the node holds that name as the link to them.
    const QByteArray economic = f("ECONOMIC").IsNull() ? QByteArray() : f("ECONOMIC").AsBytes();
    if (!economic.isEmpty()) {
        const QString entry = QStringLiteral("rcp_economic_id_%1").arg(rcpID);
        Owner().AddBlob(economic, entry);
        rcp.SetEconomicFile(entry);
    } else {
        rcp.SetEconomicFile(QString());
    }
    rcp.SetEconomicType(f("ECONOMIC_TYPE").AsInteger());
    const int enterpriseID = clients ? f("ENTERPRISE_ID").AsInteger() : 0;
    if (clients)
        Owner().AddObjID(etClient, enterpriseID);
    rcp.SetEnterpriseID(enterpriseID);
    // Set for kind 22 alone; the same test decides in WriteLine whether a line gets its premix
    // extension.
    if (docType == 22) {
        rcp.SetPrmxConc(f("PRMX_CONC").AsDouble());
        rcp.SetPrmxMixerCapacity(f("PRMX_MIXER_CAPACITY").AsDouble());
    }
    rcp.SetIsContractedRcp(f("IS_CONTRACTED_RCP").AsInteger() != 0);
    rcp.SetMonthNumber(f("MONTH_NUMBER").AsInteger());
    rcp.SetCalcFMNTAffection(f("CALC_FMNT_AFFECTION").AsInteger() != 0);
    // For kind 24 the dry-matter flag is a constant, not a column, and the calculation method is
    // taken from the NRC column. Other kinds leave both unset.
    if (docType == 24) {
        rcp.SetRacionStructureByDM(true);
        rcp.SetRacionCalcMethod(f("RACION_CALC_METHOD_NRC").AsInteger());
    }
    rcp.SetRacionStructureEnabled(f("RACION_STRUCTURE_ENABLED").AsInteger() != 0);
    rcp.SetPriceCalcByKG(f("PRICE_CALC_PER_KG").AsInteger() != 0);
    rcp.SetRacionMinVolume(f("RACION_MIN_VOLUME").AsDouble());
    rcp.SetRacionMaxVolume(f("RACION_MAX_VOLUME").AsDouble());
    rcp.SetMinPrice(f("MIN_PRICE").AsDouble());
    rcp.SetMaxPrice(f("MAX_PRICE").AsDouble());
    rcp.SetPrintQltWOFmnt(f("PRINT_QLT_WOFMNT").AsInteger() != 0);
    rcp.SetCommerceMode(f("COMMERCE_MODE").AsInteger() != 0);
    rcp.SetSuppNumber(f("SUPP_NUMBER").AsString());
    rcp.SetQltCalcSystemID(f("QLT_CALC_SYSTEM").AsInteger());
    rcp.SetRawDisplayMode(f("RAW_DISPLAY_MODE").AsInteger());
    const int hotRawListID = priceLists ? f("HOT_RAW_LIST_ID").AsInteger() : 0;
    if (priceLists)
        Owner().AddObjID(etPriceList, hotRawListID);
    rcp.SetHotRawListID(hotRawListID);
    // A matrix of 0 leaves the field out of the node altogether, while the tensor id below is
    // written and registered whatever its value.
    if (const int matrix = f("FERMENT_ADD_MX_ID").AsInteger(); matrix != 0) {
        Owner().AddObjID(etAddMatrix, matrix);
        rcp.SetFermentAddMxID(matrix);
    }
    const int ftl = f("FTL_ID").AsInteger();
    Owner().AddObjID(etPhytaseTensor, ftl);
    rcp.SetFTLID(ftl);

    TXMLRcp_V_2_Type_rcp v2 = rcp.V_2();
    v2.SetRSLID(f("RSL_ID").AsInteger());
    // A norm of 0 is not written, so the node has no such field rather than a zero one.
    if (const int humidity = f("PROD_HUMIDITY_NORM").AsInteger(); humidity != 0)
        v2.SetProdHumidityNorm(humidity);
    v2.SetExternalID(f("EXTERNAL_ID").AsString());
    v2.SetCalcNativeBAV(f("CALC_NATIVE_BAV").AsInteger() != 0);

    // The default sheet has the kind the recipe is calculated as (a concentrate as a compound feed).
    TXMLOVPAlgList_rcp sheets = rcp.OVPAlgList();
    // Together with the second call this gives kind 22 one sheet, 22; kind 24 the sheets 24 and
    // 23; and any other kind, 23 included, the sheets 21 and 23. The default is never 23, so no
    // sheet is asked for twice. A sheet without rows is left out by WriteOVPSheet.
    const int defaultSheet = docType == 22 || docType == 24 ? docType : 21;
    WriteOVPSheet(sheets, rcpID, defaultSheet);
    if (docType != 22)
        WriteOVPSheet(sheets, rcpID, 23);

    // Every line, also one without a share: it is a raw the optimisation may
    // choose, with its limits (a recipe without it optimises to another result).
    const TRcpLineRows rows(Owner().Store(), rcpID, docType == 22, TRcpLineRows::TValues::Shown);
    // The query stays open while WriteLine reads its current row, so nothing called from there may
    // run the line statement again. The used recipes were already written above, which is why a
    // line with a DOC_ID need not be followed here.
    for (IStoredQuery lines = FQueries.Run(TExportSql::SelectRecipeLines, {rcpID});
         !lines->Eof(); lines->Next())
        WriteLine(rcp.RcpRawList().Add(), *lines, docType, rows);

    for (IStoredQuery c = FQueries.Run(TExportSql::SelectRcpcorrq, {rcpID});
         !c->Eof(); c->Next()) {
        // A row with a second nutrient is a ratio between two nutrients and always travels. A
        // plain row is dropped only if it is both hidden and calculated as exactly 0: hidden with
        // 12.5 is written, and so is visible with 0.
        const bool ratio = !c->FieldByName(Field("QLT_ID_2")).IsNull();
        if (!ratio && c->FieldByName(Field("VISIBLE")).AsInteger() == 0 && c->FieldByName(Field("QLT_IN_CALC")).AsDouble() == 0.0)
            continue;
        TXMLRcpQltType_rcp node = rcp.RcpQltList().Add();
        node.SetIsRelation(ratio);
        WriteQltConstraint(node, *c);
        if (ratio) {
            const int second = c->FieldByName(Field("QLT_ID_2")).AsInteger();
            Owner().AddObjID(etQlt, second);
            node.SetQltID2(second);
        }
    }
}

// Writes one line from two sources: the open row gives the line's own columns, and rows, loaded
// once for the whole recipe, gives nutrient values, nested ingredients and premix data by
// RCPREP_ID. This keeps the number of statements run per line low.
void TRcpExporter::WriteLine(TXMLRcpRawType_rcp raw, IStoredRows& line, int docType, const TRcpLineRows& rows)
{
    auto f = [&](const char* name) -> TStoredField { return line.FieldByName(Field(name)); };
    const int rep = f("RCPREP_ID").AsInteger();
    const int rawID = f("RAW_ID").AsInteger();
    raw.SetRcpRepID(rep);
    // A line that uses a recipe holds that recipe's product: it travels as a product.
    bool product = false;
    // The product lookup costs a statement, so it is made only for lines that use a recipe. If it
    // finds nothing, the id is registered as a raw after all; the node carries the same id either
    // way.
    if (f("DOC_ID").AsInteger() != 0)
        product = !FQueries.Run(TExportSql::SelectIsProduct, {rawID})->Eof();
    Owner().AddObjID(product ? etProd : etRaw, rawID);
    raw.SetRawID(rawID);
    raw.SetRawPercent(f("RAW_PERCENT").AsDouble());
    // When prices are withheld the three fields are still written, as zero prices with currency id
    // 1, so the line's stored currency does not travel either.
    if (Option("Exporter.ExportRawPrices")) {
        raw.SetRawPrice(f("RAW_PRICE").AsDouble());
        raw.SetCurrencyPrice(f("CURRENCY_PRICE").AsDouble());
        raw.SetCurrencyID(f("CURRENCY_ID").AsInteger());
    } else {
        raw.SetRawPrice(0);
        raw.SetCurrencyPrice(0);
        raw.SetCurrencyID(1);
    }
    raw.SetRawMin(f("RAW_MIN").AsDouble());
    raw.SetRawMax(f("RAW_MAX").AsDouble());
    raw.SetDocID(f("DOC_ID").AsInteger());
    Owner().AddObjID(etQlt, f("QLT_ID").AsInteger());
    raw.SetQltID(f("QLT_ID").AsInteger());
    raw.SetLimitType(f("LIMIT_TYPE").AsInteger());
    raw.SetPriceDeltaMin(f("PRICE_DELTA_MIN").AsDouble());
    raw.SetPriceDeltaMax(f("PRICE_DELTA_MAX").AsDouble());
    raw.SetShadowPrice(f("SHADOW_PRICE").AsDouble());
    raw.SetIsOuterDoze(f("IS_OUTER_DOZE").AsInteger() != 0);
    raw.SetManualQltCalc(f("MANUAL_QLT_CALC").AsInteger() != 0);
    raw.SetQltByDM(f("QLT_BY_DM").AsInteger() != 0);
    raw.SetConcentrated(f("CONCENTRATED").AsInteger() != 0);
    // Neither dose is read from the row; both are written as 0 for every line.
    raw.SetDosePerMixer(0);
    raw.SetDosePerQuantum(0);
    const bool priceLists = Option("Exporter.ExportPriceLists");
    const int hotRawListID = priceLists ? f("HOT_RAW_LIST_ID").AsInteger() : 0;
    if (priceLists)
        Owner().AddObjID(etPriceList, hotRawListID);
    raw.SetHotRawListID(hotRawListID);
    raw.SetRoundDigits(f("ROUND_DIGITS").AsInteger());
    raw.SetIsDavalRaw(f("IS_DAVAL_RAW").AsInteger() != 0);
    raw.SetCreditPct(f("CREDIT_PCT").AsDouble());
    raw.SetCoeffLost(f("COEFF_LOST").AsDouble());
    // The rows object was built with this same test on the kind, so premix data is asked for only
    // where it was requested at loading.
    if (docType == 22) {
        const TRcpLineRows::TPremix premix = rows.Premix(rep);
        TXMLPrmxRawExtType_rcp ext = raw.PrmxRawExt();
        ext.SetIsFiller(premix.IsFiller);
        ext.SetInFeed(premix.InFeed);
        ext.SetRawRatio(premix.RawRatio);
    }
    // Most lines have no such effects: their list is written empty without a statement.
    if (rows.HasFmntAffection(rep))
        WriteFmntAffection(raw.FmntAff(), rep);
    else
        raw.FmntAff();
    TXMLRcpRaw_V_2_Type_rcp v2 = raw.V_2();
    v2.SetDMVal(f("DM_VAL").AsDouble());
    v2.SetSequenceID(f("SEQUENCE_ID").AsInteger());
    v2.SetIsRawDisabled(f("IS_RAW_DISABLED").AsInteger() != 0);
    for (const TRcpLineRows::TValue& v : rows.Values(rep)) {
        TXMLRcpRawQltType_rcp q = raw.RcpRawQltList().Add();
        q.SetID(v.QltID);
        q.SetVal(v.Val);
        q.SetInDM(v.InDM);
        q.SetNative(v.Native);
        q.SetPrmx(v.Premix);
        q.SetIsCalc(v.IsCalc);
    }
    TXMLNestedIngredingredientsList_rcp nested = raw.NestedIngredingredientsList();
    // Nested ingredients are registered as raws, so each gets its own description in the package
    // besides the id and percentage here.
    for (const auto& [ingredient, pct] : rows.Nested(rep)) {
        Owner().AddObjID(etRaw, ingredient);
        TXMLNestedIngredientType_ct item = nested.Add();
        item.SetRawID(ingredient);
        item.SetPercent(pct);
    }
}

// Fills what plain constraints and ratios have in common. The relation flag and the second
// nutrient are left to WriteRecipe, which has already told the two apart.
void TRcpExporter::WriteQltConstraint(TXMLRcpQltType_rcp node, IStoredRows& c)
{
    auto f = [&](const char* name) -> TStoredField { return c.FieldByName(Field(name)); };
    node.SetPkGenID(f("PKGEN_ID").AsInteger());
    Owner().AddObjID(etQlt, f("QLT_ID").AsInteger());
    node.SetQltID(f("QLT_ID").AsInteger());
    node.SetQltMin(f("QLT_MIN").AsDouble());
    node.SetQltMax(f("QLT_MAX").AsDouble());
    node.SetQltInCalc(f("QLT_IN_CALC").AsDouble());
    node.SetBalanced(f("BALANCED").AsInteger() != 0);
    node.SetLimitType(f("LIMIT_TYPE").AsInteger());
    node.SetPriceDeltaMin(f("PRICE_DELTA_MIN").AsDouble());
    node.SetPriceDeltaMax(f("PRICE_DELTA_MAX").AsDouble());
    node.SetRoundDigits(f("ROUND_DIGITS").AsInteger());
    node.SetQltMinInFeed(f("QLT_MIN_IN_FEED").AsDouble());
    node.SetValueInDM(f("VALUE_IN_DM").AsDouble());
    const bool visible = f("VISIBLE").AsInteger() != 0;
    // Printing depends on visibility: a row with PRINTABLE 1 and VISIBLE 0 travels as not
    // printable. PRINTABLE2 is passed on as stored, without that condition.
    node.SetPrintable(f("PRINTABLE").AsInteger() != 0 && visible);
    node.SetVisible(visible);
    node.SetPrintable2(f("PRINTABLE2").AsInteger() != 0);
    node.SetValueNative(f("VALUE_NATIVE").AsDouble());
    node.SetValuePremix(f("VALUE_PREMIX").AsDouble());
    // The limits are in the constraint's own unit: that unit travels (the
    // nutrient's base unit only when the row names none).
    const int measure = f("MEASURE_ID").IsNull() ? f("BASE_MEASURE_ID").AsInteger() : f("MEASURE_ID").AsInteger();
    Owner().AddObjID(etMeasureUnit, measure);
    node.SetMeasureID(measure);
}

// Adds the sheet of one kind to the recipe, or nothing at all if it has no rows, so an empty sheet
// node never appears. All rows are read before the first is written, because AddOVPNaming runs
// statements of its own in between.
void TRcpExporter::WriteOVPSheet(TXMLOVPAlgList_rcp sheets, int rcpID, int sheetType)
{
    struct TRow {
        int Seq, Alg, Flag, Digits, Naming;
        double Arg, Val;
        QString Expr;
    };
    std::vector<TRow> rows;
    // Columns are taken by position, and the struct groups its members by type, so the braces do
    // not follow column order: fields 0, 1, 3, 6 and 7 are the integers, 2 and 4 the numbers, 5
    // the expression. A change to the statement's column list must be carried over here.
    for (IStoredQuery q = FQueries.Run(TExportSql::SelectRcpOvp, {rcpID, sheetType});
         !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsInteger(), q->Fields(3).AsInteger(), q->Fields(6).AsInteger(),
                        q->Fields(7).AsInteger(), q->Fields(2).AsDouble(), q->Fields(4).AsDouble(), q->Fields(5).AsString()});
    if (rows.empty())
        return;
    TXMLOVPAlgType_rcp sheet = sheets.Add();
    sheet.SetDocTypeID(sheetType);
    for (const TRow& r : rows) {
        TXMLOVPAlgItemType_rcp item = sheet.Add();
        item.SetSequenceID(r.Seq);
        item.SetAlgTypeID(r.Alg);
        item.SetArgument(r.Arg);
        item.SetFlag(r.Flag);
        item.SetVal(r.Val);
        item.SetExpression(r.Expr);
        item.SetRoundDigits(r.Digits);
        item.SetNamingID(AddOVPNaming(r.Naming));
    }
}

// Returns the id to write in a sheet item, adding the naming to the document on first use. Two
// sets remember the outcome, so an id is looked up once per writer: for items naming 5, 5 and 9,
// where 9 has no row, 5 is written once and returned twice, and 9 gives 0, as does any later 9.
int TRcpExporter::AddOVPNaming(int namingID)
{
    // A row without a name of the dictionary travels without one: a naming
    // of nothing would be a nameless object to decide about at every import.
    if (namingID == 0 || FMissingNamingIDs.count(namingID))
        return 0;
    if (FNamingIDList.count(namingID))
        return namingID;
    IStoredQuery g = FQueries.Run(TExportSql::SelectOvpAlgValNaming, {namingID});
    if (g->Eof()) {
        FMissingNamingIDs.insert(namingID);
        return 0;
    }
    FNamingIDList.insert(namingID);
    TXMLOVPNamingType_rcp n = RcpList().OVPNamingList().Add();
    n.SetID(namingID);
    n.SetGUID(GuidColumn(g->Fields(0)));
    WriteLngNames(n.Naming(), QStringLiteral("OVP_ALG_VAL_NAMING_LNG"), QStringLiteral("OAVN_ID"), QStringLiteral("NAMING"), namingID);
    return namingID;
}

// ---------------------------------------------------------------- programmes

TFeedPrgExporter::TFeedPrgExporter(TExporter& owner) : TAbstObjExporter(owner), FQueries(owner)
{
    AddExportType(etFeedPrg);
    InitDocument(etFeedPrg);
}

// The programme-side pair of statements; the key passed with them is the raw-list row's id, as in
// the call to WriteFmntAffection below.
void TFeedPrgExporter::GetFmntAffectionSQL(TExportSql& rawSQL, TExportSql& qltSQL)
{
    rawSQL = TExportSql::SelectFeedPrgFmntAffRaw;
    qltSQL = TExportSql::SelectFeedPrgFmntAffQlt;
}

// Writes one programme: lock, header row, node, registrations, then raws with their nested
// ingredients and nutrient values, and finally the recipe list. The lock comes before the header
// is read, so the values written are those the run holds to its end.
void TFeedPrgExporter::ExportObject(TExportType type, int id)
{
    TAbstObjExporter::ExportObject(type, id);
    // Not while it is open for editing elsewhere: the run holds the lock to its end.
    TMultiBlendDM::LockHeaderRow(Owner().Transaction(), id);
    IStoredQuery h = FQueries.Run(TExportSql::SelectFeedPrgList, {id});
    if (h->Eof())
        throw EExchangeError(QStringLiteral("Object ID=%1 type=%2 not found!").arg(id).arg(ExportTypeToStr(etFeedPrg)));
    auto f = [&](const char* name) -> TStoredField { return h->FieldByName(Field(name)); };
    // As with recipes, the first programme decides the kind kept in AddInfo and triggers the
    // single file header.
    if (AddInfo() == 0) {
        SetAddInfo(f("FEED_PRG_TYPE").AsInteger());
        WriteFileHeader(FeedPrgList().Header());
    }
    // The values first: registering a client or price list runs other writers.
    const bool clients = Owner().Parameters().GetValue(QStringLiteral("Exporter.ExportClients")).toBool();
    const bool priceLists = Owner().Parameters().GetValue(QStringLiteral("Exporter.ExportPriceLists")).toBool();
    const int clientID = clients ? f("CLIENT_ID").AsInteger() : 0;
    const int enterpriseID = clients ? f("ENTERPRISE_ID").AsInteger() : 0;
    const int hotRawListID = priceLists ? f("HOT_RAW_LIST_ID").AsInteger() : 0;
    // Kept apart from the bytes because NULL and an empty value are written differently below.
    const bool economicNull = f("ECONOMIC").IsNull();
    const QByteArray economic = economicNull ? QByteArray() : f("ECONOMIC").AsBytes();

    TXMLFeedPrgType_feedprg prg = FeedPrgList().FeedPrgList().Add();
    prg.SetFeedPrgID(id);
    prg.SetGUID(GuidColumn(f("GUID")));
    prg.SetFeedPrgNum(f("FEED_PRG_NUM").AsInteger());
    // A missing date is passed on as a null QDateTime; the modification date is handled the same
    // way.
    prg.SetFeedPrgDate(f("FEED_PRG_DATE").IsNull() ? QDateTime() : f("FEED_PRG_DATE").AsDateTime());
    prg.SetFeedPrgName(f("FEED_PRG_NAME").AsString());
    prg.SetDescription(f("DESCRIPTION").AsString());
    prg.SetClientID(clientID);
    prg.SetEconomicType(f("ECONOMIC_TYPE").AsInteger());
    prg.SetFPCmpMode(f("FP_CMP_MODE").AsInteger());
    prg.SetEnterpriseID(enterpriseID);
    prg.SetFeedPrgType(f("FEED_PRG_TYPE").AsInteger());
    prg.SetRawDisplayMode(f("RAW_DISPLAY_MODE").AsInteger());
    // Only the value 1 switches this on, unlike the recipe flags, where any non-zero value counts.
    prg.SetApplyOVPDataForAllRCPS(f("APPLY_OVP_DATA_FOR_ALL_RCPS").AsInteger() == 1);
    prg.SetHotRawListID(hotRawListID);
    prg.SetLastEditor(f("LAST_EDITOR").AsString());
    prg.SetFeedPrgMDate(f("FEED_PRG_MDATE").IsNull() ? QDateTime() : f("FEED_PRG_MDATE").AsDateTime());
    prg.V_2().SetRSLID(f("RSL_ID").AsInteger());
    // Three cases: NULL leaves the file field unset; an empty value sets an empty name and adds no
    // blob; real content is stored under a name such as fp_economic_id_7 for programme 7, and the
    // node refers to it.
    if (!economicNull) {
        const QString entry = economic.isEmpty() ? QString() : QStringLiteral("fp_economic_id_%1").arg(id);
        prg.SetEconomicFile(entry);
        if (!economic.isEmpty())
            Owner().AddBlob(economic, entry);
    }
    // Without the right nothing of them is registered (an empty document is none either).
    if (clients) {
        Owner().AddObjID(etClient, clientID);
        Owner().AddObjID(etClient, enterpriseID);
    }
    if (priceLists)
        Owner().AddObjID(etPriceList, hotRawListID);

    struct TRaw {
        int ListID, RawID, LimitType;
        QUuid Guid;
        double Min, Max, DeltaMin, DeltaMax, Shadow;
    };
    std::vector<TRaw> raws;
    // All raws are copied before the first is written, since each one runs further statements and
    // registers other objects. Field 8, the limit type, comes third in the braces because the
    // struct puts its integers first.
    for (IStoredQuery r = FQueries.Run(TExportSql::SelectFeedPrgRawList, {id});
         !r->Eof(); r->Next())
        raws.push_back({r->Fields(0).AsInteger(), r->Fields(1).AsInteger(), r->Fields(8).AsInteger(), GuidColumn(r->Fields(2)),
                        r->Fields(3).AsDouble(), r->Fields(4).AsDouble(), r->Fields(5).AsDouble(), r->Fields(6).AsDouble(),
                        r->Fields(7).AsDouble()});
    for (const TRaw& r : raws) {
        TXMLFeedPrgRawType_feedprg raw = prg.RawList().Add();
        Owner().AddObjID(etRaw, r.RawID);
        raw.SetRawID(r.RawID);
        raw.SetGUID(r.Guid);
        raw.SetRawMin(r.Min);
        raw.SetRawMax(r.Max);
        TXMLFeedPrgRaw_V_2_Type_feedprg v2 = raw.V_2();
        v2.SetPriceDeltaMin(r.DeltaMin);
        v2.SetPriceDeltaMax(r.DeltaMax);
        v2.SetShadowPrice(r.Shadow);
        v2.SetLimitType(r.LimitType);
        // ListID identifies the raw's row within this programme and is the key for its effects,
        // nested ingredients and nutrient values. It is not written; the node carries the raw's
        // own id and the row's GUID.
        WriteFmntAffection(raw.FmntAff(), r.ListID);
        std::vector<std::pair<int, double>> nested;
        for (IStoredQuery n = FQueries.Run(TExportSql::SelectFeedPrgNestedIngrs, {r.ListID});
             !n->Eof(); n->Next())
            nested.emplace_back(n->Fields(0).AsInteger(), n->Fields(1).AsDouble());
        for (const auto& [ingredient, pct] : nested) {
            // The list is asked for only when there is an ingredient to add, whereas the recipe
            // writer asks for it on every line.
            TXMLNestedIngredientType_ct item = raw.NestedIngredingredientsList().Add();
            Owner().AddObjID(etRaw, ingredient);
            item.SetRawID(ingredient);
            item.SetPercent(pct);
        }
        struct TValue {
            int Qlt;
            QUuid Guid;
            double Val, InDM, Native, Premix;
            bool Calc;
        };
        std::vector<TValue> values;
        // Read to the end before writing, again by position; field 6 marks a value calculated by
        // formula only when it is exactly 1.
        for (IStoredQuery q = FQueries.Run(TExportSql::SelectFeedPrgRawQlt, {r.ListID});
             !q->Eof(); q->Next())
            values.push_back({q->Fields(0).AsInteger(), GuidColumn(q->Fields(1)), q->Fields(2).AsDouble(), q->Fields(3).AsDouble(),
                              q->Fields(4).AsDouble(), q->Fields(5).AsDouble(), q->Fields(6).AsInteger() == 1});
        for (const TValue& v : values) {
            TXMLFeedPrgRawQltType_feedprg q = raw.QltList().Add();
            q.SetQltID(v.Qlt);
            Owner().AddObjID(etQlt, v.Qlt);
            q.SetGUID(v.Guid);
            q.SetValue(v.Val);
            q.SetValueInDM(v.InDM);
            q.SetValueNative(v.Native);
            q.SetValuePremix(v.Premix);
            q.SetIsCalcByFormula(v.Calc);
        }
    }

    std::vector<std::pair<int, int>> recipes;
    for (IStoredQuery q = FQueries.Run(TExportSql::SelectFeedPrgRcp, {id});
         !q->Eof(); q->Next())
        recipes.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).AsInteger());
    // The node holds just the recipe's id and its place in the programme. Registering the id is
    // what brings the recipe itself into the package, so the pairs are collected first and no
    // query is open while that happens.
    for (const auto& [rcpID, seq] : recipes) {
        TXMLFeedPrgRcpType_feedprg item = prg.RCPList().Add();
        item.SetRcpID(rcpID);
        item.SetSequenceID(seq);
        Owner().AddObjID(etRcp, rcpID);
    }
}

// Maps each object type to a factory that builds the writer for a given run, so the written-recipe
// and naming sets belong to one writer and start empty. Assigning replaces any entry the catalogue
// already had for the type.
void AddRcpExporters(TExporterCatalogue& catalogue)
{
    catalogue[etRcp] = [](TExporter& e) { return std::make_unique<TRcpExporter>(e); };
    catalogue[etFeedPrg] = [](TExporter& e) { return std::make_unique<TFeedPrgExporter>(e); };
}
