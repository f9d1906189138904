/*
 * Turns the database rows of a recipe, and before them those of the recipes its lines use, into
 * one XML document. The column tables pair an attribute with a column and a kind letter; WriteCols
 * walks them to write plain values, and a check that walks the same tables can compare the
 * document with the rows afterwards. Values that need a null test, a second column or another
 * table are set by hand in ExportObject. Control enters through the catalogue, whose factory
 * builds the exporter. Statements are cached by their text and shared with nested exports, so a
 * result must be read out before anything runs the same statement again.
 */
#pragma once
// A writer of the recipe document straight from the recipe rows of a test
// database (the program's recipe exporter writes from the recipe model), and
// which attribute holds which column. Shared by the export and import tests
// and the exchange benchmark.

#include "exchange/export/Exporter.h"
#include "exchange/export/RcpLineRows.h"
#include "core/database/QueryHelpers.h"
#include "exchange/export/binding/RcpDocument_rcp.h"
#include "platform/base/Values.h"

#include <cmath>
#include <optional>
#include <set>

namespace exchange_test {

// One attribute and the column it comes from: i integer, f decimal, b Boolean, t text.
struct TCol {
    const char* Attr;
    const char* Column;
    // Besides i, f and b, any letter falls into the default branch of WriteCols and is written as
    // text, so a mistyped kind raises no error there.
    char Kind;
};

inline const std::vector<TCol>& RcpCols()
{
    // Built on the first call and shared by reference afterwards. The column names must exist in
    // the result of RcpSelect: DOC_TYPE_ID, for one, comes from DOC_DCT, and RCP_ID from RCPLIST.
    static const std::vector<TCol> cols = {
        {"ID", "RCP_ID", 'i'}, {"DocType", "DOC_TYPE_ID", 'i'}, {"DocNum", "DOC_NUM", 'i'}, {"ClientID", "CLIENT_ID", 'i'},
        {"Comment", "COMMENT", 't'}, {"StrNum", "STRNUM", 't'}, {"ProdtypeID", "PRODTYPE_ID", 'i'},
        {"DocGroupID", "DOC_GROUP_ID", 'i'}, {"ProdID", "PROD_ID", 'i'}, {"Qnt", "QNT", 'f'}, {"ProdPrice", "PROD_PRICE", 'f'},
        {"BeastID", "BST_ID", 'i'}, {"CalcMode", "CALC_MODE", 'i'}, {"CalcState", "CALC_STATE", 'i'},
        {"IsEconomics", "IS_ECONOMICS", 'b'}, {"MSGStatusCalc", "MSG_STATUS_CALC", 't'},
        {"CalcConcentrates", "CALC_CONCENTRATES", 'b'}, {"PackingTypeID", "PACKING_TYPE_ID", 'i'},
        {"EconomicType", "ECONOMIC_TYPE", 'i'}, {"EnterpriseID", "ENTERPRISE_ID", 'i'},
        {"IsContractedRcp", "IS_CONTRACTED_RCP", 'b'}, {"MonthNumber", "MONTH_NUMBER", 'i'},
        {"CalcFMNTAffection", "CALC_FMNT_AFFECTION", 'b'}, {"RacionStructureEnabled", "RACION_STRUCTURE_ENABLED", 'b'},
        {"PriceCalcByKG", "PRICE_CALC_PER_KG", 'b'}, {"RacionMinVolume", "RACION_MIN_VOLUME", 'f'},
        {"RacionMaxVolume", "RACION_MAX_VOLUME", 'f'}, {"MinPrice", "MIN_PRICE", 'f'}, {"MaxPrice", "MAX_PRICE", 'f'},
        {"PrintQltWOFmnt", "PRINT_QLT_WOFMNT", 'b'}, {"CommerceMode", "COMMERCE_MODE", 'b'},
        {"SuppNumber", "SUPP_NUMBER", 't'}, {"QltCalcSystemID", "QLT_CALC_SYSTEM", 'i'},
        {"RawDisplayMode", "RAW_DISPLAY_MODE", 'i'}, {"HotRawListID", "HOT_RAW_LIST_ID", 'i'}, {"FTLID", "FTL_ID", 'i'},
    };
    return cols;
}

inline const std::vector<TCol>& RawCols()
{
    // Columns of RCPREP as RawSelect returns them. DOC_ID is the one that names another recipe
    // used by the line, and ExportObject follows it before writing.
    static const std::vector<TCol> cols = {
        {"RcpRepID", "RCPREP_ID", 'i'}, {"RawID", "RAW_ID", 'i'}, {"RawPercent", "RAW_PERCENT", 'f'},
        {"RawPrice", "RAW_PRICE", 'f'}, {"CurrencyPrice", "CURRENCY_PRICE", 'f'}, {"CurrencyID", "CURRENCY_ID", 'i'},
        {"RawMin", "RAW_MIN", 'f'}, {"RawMax", "RAW_MAX", 'f'}, {"DocID", "DOC_ID", 'i'}, {"QltID", "QLT_ID", 'i'},
        {"LimitType", "LIMIT_TYPE", 'i'}, {"PriceDeltaMin", "PRICE_DELTA_MIN", 'f'}, {"PriceDeltaMax", "PRICE_DELTA_MAX", 'f'},
        {"ShadowPrice", "SHADOW_PRICE", 'f'}, {"IsOuterDoze", "IS_OUTER_DOZE", 'b'}, {"ManualQltCalc", "MANUAL_QLT_CALC", 'b'},
        {"QltByDM", "QLT_BY_DM", 'b'}, {"Concentrated", "CONCENTRATED", 'b'}, {"HotRawListID", "HOT_RAW_LIST_ID", 'i'},
        {"RoundDigits", "ROUND_DIGITS", 'i'}, {"IsDavalRaw", "IS_DAVAL_RAW", 'b'}, {"CreditPct", "CREDIT_PCT", 'f'},
        {"CoeffLost", "COEFF_LOST", 'f'},
    };
    return cols;
}

inline const std::vector<TCol>& RawQltCols()
{
    // ExportObject writes the same attributes by hand from the values of TRcpLineRows, so a change
    // of a name or kind here has to be made there as well.
    static const std::vector<TCol> cols = {{"ID", "QLT_ID", 'i'}, {"Val", "QLT_VAL", 'f'}, {"InDM", "VALUE_IN_DM", 'f'},
                                           {"Native", "VALUE_NATIVE", 'f'}, {"Prmx", "VALUE_PREMIX", 'f'},
                                           {"IsCalc", "IS_CALC_BY_FORMULA", 'b'}};
    return cols;
}

inline const std::vector<TCol>& QltCols()
{
    // IsRelation, QltID2 and Printable are left out because ExportObject derives them from a null
    // test or from two columns; a plain column comparison would not hold for them.
    static const std::vector<TCol> cols = {
        {"PkGenID", "PKGEN_ID", 'i'}, {"QltID", "QLT_ID", 'i'}, {"QltMin", "QLT_MIN", 'f'}, {"QltMax", "QLT_MAX", 'f'},
        {"QltInCalc", "QLT_IN_CALC", 'f'}, {"Balanced", "BALANCED", 'b'}, {"LimitType", "LIMIT_TYPE", 'i'},
        {"PriceDeltaMin", "PRICE_DELTA_MIN", 'f'}, {"PriceDeltaMax", "PRICE_DELTA_MAX", 'f'},
        {"RoundDigits", "ROUND_DIGITS", 'i'}, {"QltMinInFeed", "QLT_MIN_IN_FEED", 'f'}, {"ValueInDM", "VALUE_IN_DM", 'f'},
        {"Visible", "VISIBLE", 'b'}, {"Printable2", "PRINTABLE2", 'b'}, {"ValueNative", "VALUE_NATIVE", 'f'},
        {"ValuePremix", "VALUE_PREMIX", 'f'}, {"MeasureID", "MEASURE_ID", 'i'},
    };
    return cols;
}

inline const std::vector<TCol>& OVPItemCols()
{
    // NamingID refers to an entry of the document's naming list, so whoever writes these columns
    // must also call AddNaming with the same OAVN_ID.
    static const std::vector<TCol> cols = {{"SequenceID", "SEQUENCE_ID", 'i'}, {"AlgTypeID", "ALG_TYPE_ID", 'i'},
                                           {"Argument", "ARGUMENT", 'f'},      {"Flag", "FLAG", 'i'},
                                           {"Val", "VAL", 'f'},                {"Expression", "EXPRESSION", 't'},
                                           {"RoundDigits", "ROUND_DIGITS", 'i'}, {"NamingID", "OAVN_ID", 'i'}};
    return cols;
}

// The node is a handle taken by value, so writing through the copy changes the document.
// Attributes are appended rather than set, which is why the callers pass an element that does not
// yet hold any of the listed attributes.
inline void WriteCols(TXMLNodeBinding node, TFbQuery& q, const std::vector<TCol>& cols)
{
    for (const TCol& c : cols) {
        TFbField& f = q.FieldByName(QString::fromLatin1(c.Column));
        switch (c.Kind) {
        case 'i': node.AddAttrInt(c.Attr, f.AsInteger()); break;
        case 'f': node.AddAttrFloat(c.Attr, f.AsDouble()); break;
        // The database holds Booleans as integers, and any nonzero value counts as true: 0 gives
        // false, 1 and 2 give true.
        case 'b': node.AddAttrBool(c.Attr, f.AsInteger() != 0); break;
        default: node.AddAttrText(c.Attr, f.AsString()); break;
        }
    }
}

inline const QString& RcpSelect()
{
    // The inner join gives no row both for an unknown document and for one without a RCPLIST row;
    // ExportObject reports either as a recipe that does not exist.
    static const QString sql = QStringLiteral(
        "select d.DOC_TYPE_ID, d.DOC_NUM, d.CDATE, d.CLIENT_ID, d.COMMENT, d.STRNUM, d.PRODTYPE_ID, d.DOC_GROUP_ID, r.* "
        "from DOC_DCT d join RCPLIST r on r.RCP_ID = d.DOC_ID where d.DOC_ID = ?");
    return sql;
}
inline const QString& RawSelect()
{
    // RCPREP_ID settles the order of lines that share a SEQUENCE_ID, so repeated exports list them
    // alike.
    static const QString sql = QStringLiteral("select * from RCPREP where RCP_ID = ? order by SEQUENCE_ID, RCPREP_ID");
    return sql;
}
inline const QString& QltSelect()
{
    static const QString sql = QStringLiteral("select * from RCPCORRQ where RCP_ID = ? order by PKGEN_ID");
    return sql;
}
inline const QString& OVPSelect()
{
    // The parameters are the recipe id and then the sheet type, in that order; ExportObject runs
    // this once for each sheet type.
    static const QString sql = QStringLiteral("select * from RCP_OVP where RCP_ID = ? and DOC_TYPE_ID = ? order by SEQUENCE_ID, RCP_OVP_ID");
    return sql;
}

// The recipe document from the rows; the recipes a line uses are written first.
class TRcpRowsExporter : public TAbstObjExporter {
public:
    // InitDocument has to come before Root, which wraps the document's root. The naming list is
    // then asked for only for its effect: its element is there even when no recipe adds a naming.
    explicit TRcpRowsExporter(TExporter& owner) : TAbstObjExporter(owner)
    {
        AddExportType(etRcp);
        InitDocument(etRcp);
        Root().OVPNamingList();
    }
    // Makes a new handle on each call, but over the same root, so lists reached through different
    // calls are the same lists.
    TXMLRcpListType_rcp Root() const { return TXMLRcpListType_rcp(Document().Root()); }
    // A value written for the next recipe in place of its quantity (NaN to test the refusal).
    std::optional<double> QuantityOverride;

protected:
    void GetFmntAffectionSQL(TExportSql& rawSQL, TExportSql& qltSQL) override
    {
        rawSQL = TExportSql::SelectRcpFmntAffRaw;
        qltSQL = TExportSql::SelectRcpFmntAffQlt;
    }

    // Writes the used recipes, then the file header if none is there yet, then this recipe with
    // its sheets, lines and qualities. It is re-entered for used recipes, so nothing may be held
    // across that step that a nested call would disturb.
    void ExportObject(TExportType type, int id) override
    {
        TAbstObjExporter::ExportObject(type, id);
        // Used recipes first (their ids read before: writing them runs these statements again).
        std::vector<int> usedIDs;
        // Lines holding 7, 7, null and 9 in DOC_ID give the ids 7 and 9: a recipe used twice is
        // asked for once, and lines without one are skipped.
        for (IGCFIBQuery used = Run(QStringLiteral("select distinct DOC_ID from RCPREP where RCP_ID = ? and DOC_ID is not null"), {id});
             !used->Eof(); used->Next())
            usedIDs.push_back(used->Fields(0).AsInteger());
        for (int used : usedIDs)
            AddObjID(etRcp, used);
        // Run only after the used recipes are done, because their export executes this same cached
        // statement. From here on h keeps its row to the end, since the later queries have other
        // texts.
        IGCFIBQuery h = Run(RcpSelect(), {id});
        if (h->Eof())
            throw EExchangeError(QStringLiteral("no recipe %1").arg(id));
        const int docType = h->FieldByName(QStringLiteral("DOC_TYPE_ID")).AsInteger();
        // A zero means that no recipe has set the value yet, so the header is written once per
        // document. Because used recipes go first, the type kept is that of the first recipe to
        // reach this point: if recipe 10 uses 7, it is the type of 7.
        if (AddInfo() == 0) {
            SetAddInfo(docType);
            WriteFileHeader(Root().Header());
        }
        // The element is added only now, after the row was found and the used recipes were
        // written, so an unknown id leaves no empty recipe behind.
        TXMLRcpType_rcp rcp = Root().RcpList().Add();
        WriteCols(rcp, *h, RcpCols());
        rcp.SetCreationDate(h->FieldByName(QStringLiteral("CDATE")).AsDateTime());
        rcp.SetRCPGUID(StrToGUIDNoBraces(h->FieldByName(QStringLiteral("RCP_GUID")).AsString()));
        rcp.SetEconomicFile(QString());
        // Runs after WriteCols, so it replaces the quantity from the row. The value is not cleared
        // here: while it is set, it applies to each recipe exported, used ones included.
        if (QuantityOverride)
            rcp.SetQnt(*QuantityOverride);
        // The same condition is passed to TRcpLineRows below and decides whether lines get their
        // PrmxRawExt. The three places must agree, or the premix values would be asked for without
        // having been requested.
        if (docType == 22) {
            rcp.SetPrmxConc(h->FieldByName(QStringLiteral("PRMX_CONC")).AsDouble());
            rcp.SetPrmxMixerCapacity(h->FieldByName(QStringLiteral("PRMX_MIXER_CAPACITY")).AsDouble());
        }
        TXMLRcp_V_2_Type_rcp v2 = rcp.V_2();
        v2.SetRSLID(h->FieldByName(QStringLiteral("RSL_ID")).AsInteger());
        v2.SetExternalID(h->FieldByName(QStringLiteral("EXTERNAL_ID")).AsString());
        TXMLOVPAlgList_rcp sheets = rcp.OVPAlgList();
        // A recipe of type 22 can get a sheet of type 22 and one of type 23. For type 23 both
        // passes would name the same sheet, so the second is skipped and its rows are not written
        // twice.
        for (int sheetType : {docType, 23}) {
            if (sheetType == 23 && docType == 23)
                continue;
            IGCFIBQuery rows = Run(OVPSelect(), {id, sheetType});
            // Tested before the sheet is added, so a type without rows leaves no empty sheet in
            // the document.
            if (rows->Eof())
                continue;
            TXMLOVPAlgType_rcp sheet = sheets.Add();
            sheet.SetDocTypeID(sheetType);
            for (; !rows->Eof(); rows->Next()) {
                WriteCols(sheet.Add(), *rows, OVPItemCols());
                // May run further statements in the middle of this loop. Their texts differ from
                // OVPSelect, so they use other query objects and the position in rows is kept.
                AddNaming(rows->FieldByName(QStringLiteral("OAVN_ID")).AsInteger());
            }
        }
        // What the lines hold beside their rows, as the program's writer reads it.
        const TRcpLineRows rows(Owner().Store(), id, docType == 22, TRcpLineRows::TValues::All);
        IGCFIBQuery lines = Run(RawSelect(), {id});
        for (; !lines->Eof(); lines->Next()) {
            // RCPREP_ID is the key for each lookup in rows below: premix, affection, values and
            // nested ingredients.
            const int rep = lines->FieldByName(QStringLiteral("RCPREP_ID")).AsInteger();
            TXMLRcpRawType_rcp raw = rcp.RcpRawList().Add();
            WriteCols(raw, *lines, RawCols());
            // These two are constants, not columns, so a comparison with the database rows cannot
            // cover them.
            raw.SetDosePerMixer(0);
            raw.SetDosePerQuantum(0);
            if (docType == 22) {
                const TRcpLineRows::TPremix p = rows.Premix(rep);
                TXMLPrmxRawExtType_rcp ext = raw.PrmxRawExt();
                ext.SetIsFiller(p.IsFiller);
                ext.SetInFeed(p.InFeed);
                ext.SetRawRatio(p.RawRatio);
            }
            // Both branches ask for the FmntAff element. The second does so only to have it
            // present and empty, so lines with and without affection have the same shape.
            if (rows.HasFmntAffection(rep))
                WriteFmntAffection(raw.FmntAff(), rep);
            else
                raw.FmntAff();
            TXMLRcpRaw_V_2_Type_rcp lv2 = raw.V_2();
            lv2.SetDMVal(lines->FieldByName(QStringLiteral("DM_VAL")).AsDouble());
            lv2.SetSequenceID(lines->FieldByName(QStringLiteral("SEQUENCE_ID")).AsInteger());
            lv2.SetIsRawDisabled(lines->FieldByName(QStringLiteral("IS_RAW_DISABLED")).AsInteger() != 0);
            for (const TRcpLineRows::TValue& v : rows.Values(rep)) {
                TXMLNodeBinding value = raw.RcpRawQltList().Add();
                value.AddAttrInt("ID", v.QltID);
                value.AddAttrFloat("Val", v.Val);
                value.AddAttrFloat("InDM", v.InDM);
                value.AddAttrFloat("Native", v.Native);
                value.AddAttrFloat("Prmx", v.Premix);
                value.AddAttrBool("IsCalc", v.IsCalc);
            }
            // Fetched outside the loop, so the list element is written even for a line that has no
            // nested ingredients.
            TXMLNestedIngredingredientsList_rcp nested = raw.NestedIngredingredientsList();
            for (const auto& [ingredient, pct] : rows.Nested(rep)) {
                TXMLNestedIngredientType_ct item = nested.Add();
                item.SetRawID(ingredient);
                item.SetPercent(pct);
            }
        }
        IGCFIBQuery qlts = Run(QltSelect(), {id});
        for (; !qlts->Eof(); qlts->Next()) {
            TXMLRcpQltType_rcp q = rcp.RcpQltList().Add();
            // Tested with IsNull and not by value: a null QLT_ID_2 makes a plain quality, with
            // IsRelation false and no QltID2, while any stored id makes a relation.
            const bool ratio = !qlts->FieldByName(QStringLiteral("QLT_ID_2")).IsNull();
            q.SetIsRelation(ratio);
            WriteCols(q, *qlts, QltCols());
            // Visible reads back the attribute that WriteCols has just written, so this must stay
            // below that call. A row with PRINTABLE 1 and VISIBLE 0 is written as not printable.
            q.SetPrintable(qlts->FieldByName(QStringLiteral("PRINTABLE")).AsInteger() != 0 && q.Visible());
            if (ratio)
                q.SetQltID2(qlts->FieldByName(QStringLiteral("QLT_ID_2")).AsInteger());
        }
    }

private:
    // Each statement prepared once per run.
    IGCFIBQuery Run(const QString& sql, const QVariantList& params)
    {
        // A text not met before inserts an empty handle, which is then filled by preparing the
        // statement. The handle returned is the cached one, so a second Run with the same text
        // re-executes the query under everyone still reading it.
        IGCFIBQuery& q = FPrepared[sql];
        if (!q)
            q = PrepareFIBSQLQuery(Owner().Database(), sql, &Owner().Transaction());
        ExecPreparedFIBSQL(q, params);
        return q;
    }
    // Keyed by the whole statement text: two texts that differ in a single blank are prepared
    // separately and do not disturb each other.
    std::map<QString, IGCFIBQuery> FPrepared;

    void AddNaming(int id)
    {
        // Insert tells whether the id is new. Items with the namings 4, 4 and 9 thus give two
        // entries, and the queries below run once for each id.
        if (!FNamings.insert(id).second)
            return;
        TXMLOVPNamingType_rcp n = Root().OVPNamingList().Add();
        n.SetID(id);
        IGCFIBQuery g = Run(QStringLiteral("select GUID from OVP_ALG_VAL_NAMING where OAVN_ID = ?"), {id});
        // The entry with its ID is already in the list here, so an id without a row stays in the
        // document without GUID or names.
        if (g->Eof())
            return;
        n.SetGUID(StrToGUIDNoBraces(g->Fields(0).AsString().trimmed()));
        WriteLngNames(n.Naming(), QStringLiteral("OVP_ALG_VAL_NAMING_LNG"), QStringLiteral("OAVN_ID"), QStringLiteral("NAMING"), id);
    }
    // Lives as long as the exporter and not just for one recipe, because the naming list hangs on
    // the root and is shared by all recipes of the document.
    std::set<int> FNamings;
};

// The factory makes a new exporter on each call, so the document, the prepared statements and the
// set of written namings start out empty. Only etRcp is served.
inline TExporterCatalogue RcpRowsCatalogue()
{
    return {{etRcp, [](TExporter& e) { return std::make_unique<TRcpRowsExporter>(e); }}};
}

} // namespace exchange_test
