// Clients, price lists, raw materials and products between two database
// files. Each package is exported from the demo database, imported into a
// second database whose own rows are other objects (other GUIDs and names,
// the same ids), imported there again, and read back into the source; the
// rows are compared by GUID, with their references as GUIDs.
#include "platform/base/Values.h"
#include "tests/exchange/import/TwoDatabaseExchange.h"

#include <sstream>

using namespace exchange_test;
using testing_support::ExecSql;
using testing_support::ScalarSql;

namespace {

#define G(alias) "coalesce(upper(" alias ".GUID), '-')"
// A null number and a stored 0 compare as equal through this macro, so use it only where that
// difference does not matter to the test.
#define N(expr) "coalesce(" expr ", 0)"
// As with N, a null text and an empty one come out the same.
#define T(expr) "coalesce(" expr ", '')"

// One kind of object for the round-trip test. The kinds share one test body, so a new kind needs
// only an entry in Cases() and a name in CaseName.
struct TKindCase {
    const char* Name;
    TExportType Root;
    // Run on the source database only; its first column gives the ids to export.
    const char* IDs;
    // Each query is run unchanged on both databases and returns one text per row. It must print
    // references as GUIDs and no id that an import may renumber. Codes such as a feed type or a
    // currency are printed as they are, so they have to mean the same in both databases.
    std::vector<const char*> Rows;
};

// The list is built on the first call, which comes when the parameters of the suite are generated,
// before a test body runs. The tests know a case only by its index, so the order here is tied to
// the names in CaseName.
const std::vector<TKindCase>& Cases()
{
    // Some columns are levelled before comparing. A value without a measure is read with its
    // nutrient's measure, and a price row without a currency with its raw's, then 1. The short
    // name of a premix is printed as 'auto', because the real one contains the raw's id and so
    // differs between databases. The enzyme flag counts as set by either IS_FERMENT or category 1.
    // The flags of an employee are sorted before they are listed, so 1 and 2 read '1,2' whatever
    // the order of their rows.
    static const std::vector<TKindCase> cases = {
        {"price lists", etPriceList, "select HOT_RAW_LIST_ID from HOT_RAW_LISTS where IS_GROUP = 0 order by 1",
         {"select " G("l") " || '|' || l.LIST_NAME || '|' || " G("c") " || '|' || l.IS_GROUP || '|' || " N("l.SEQUENCE_ID") " || '|' || "
          "coalesce(cast(l.CREATION_DATE as varchar(30)), '-') from HOT_RAW_LISTS l left join CLIENTS_DICT c on c.CLIENT_ID = l.CLIENT_ID "
          "where l.IS_GROUP = 0",
          "select " G("l") " || '|' || " G("r") " || '|' || h.PRICE || '|' || h.CURRENCY_PRICE || '|' || " N("h.MANUAL_QLT_CALC") " || '|' || "
          N("h.QLT_BY_DM") " || '|' || coalesce(h.CURRENCY_ID, rr.CURRENCY_ID, 1) from HOT_RAW_LIST h join HOT_RAW_LISTS l on l.HOT_RAW_LIST_ID = h.HOT_RAW_LIST_ID "
          "join RAW_DICT r on r.RAW_ID = h.RAW_ID left join RAW_DICT_RAW rr on rr.RAW_ID = h.RAW_ID",
          "select " G("l") " || '|' || " G("r") " || '|' || " G("q") " || '|' || " N("v.QLT_VAL") " || '|' || " N("v.VALUE_IN_DM") " || '|' || "
          N("v.IS_CALC_BY_FORMULA") " || '|' || " G("m") " from HOT_RAW_QLT v join HOT_RAW_LIST h on h.HOT_RAW_ID = v.HOT_RAW_ID "
          "join HOT_RAW_LISTS l on l.HOT_RAW_LIST_ID = h.HOT_RAW_LIST_ID join RAW_DICT r on r.RAW_ID = h.RAW_ID join QLT_DICT q on q.QLT_ID = v.QLT_ID "
          "left join MEA_DICT m on m.MEASURE_ID = coalesce(v.MEASURE_ID, q.MEASURE_ID)",
          "select " G("l") " || '|' || " G("r") " || '|' || " G("i") " || '|' || " N("n.PCT") " from HOT_RAW_NESTED_INGRS n "
          "join HOT_RAW_LIST h on h.HOT_RAW_ID = n.HOT_RAW_ID join HOT_RAW_LISTS l on l.HOT_RAW_LIST_ID = h.HOT_RAW_LIST_ID "
          "join RAW_DICT r on r.RAW_ID = h.RAW_ID join RAW_DICT i on i.RAW_ID = n.NESTED_ING_ID",
          "select " G("l") " || '|' || " G("r") " || '|' || " G("g") " || '|' || " N("a.EFFECTIVE_MIN") " || '|' || " N("a.EFFECTIVE_MAX") " || '|' || "
          G("qd") " || '|' || " G("qg") " || '|' || " N("q.QLT_DIFF") " from HOT_RAW_FMNT_AFF_RAW a "
          "join HOT_RAW_LIST h on h.HOT_RAW_ID = a.FMNT_HOT_RAW_ID join HOT_RAW_LISTS l on l.HOT_RAW_LIST_ID = h.HOT_RAW_LIST_ID "
          "join RAW_DICT r on r.RAW_ID = h.RAW_ID join RAW_GROUPS g on g.RAW_GROUP_ID = a.RAW_GROUP_ID "
          "left join HOT_RAW_FMNT_AFF_QLT q on q.HOT_RAW_FMNT_AFF_RAW_ID = a.HOT_RAW_FMNT_AFF_RAW_ID "
          "left join QLT_DICT qd on qd.QLT_ID = q.QLT_ID left join QLT_GROUPS qg on qg.QLT_GROUP_ID = q.QLT_GROUP_ID"}},
        {"raw materials", etRaw, "select RAW_ID from RAW_DICT_RAW order by 1",
         {"select " G("d") " || '|' || " T("n.RAW_NAME") " || '|' || case when r.IS_PREMIX = 1 then 'auto' else " T("s.RAW_SHORT_NAME") " end || '|' || "
          G("g") " || '|' || " N("r.RAW_SEQUENCE_ID") " || '|' || " N("r.FEED_TYPE_ID") " || '|' || coalesce(r.CURRENCY_ID, 1) || '|' || " G("p") " || '|' || "
          N("r.DOZE") " || '|' || " N("r.PRMX_CONC") " || '|' || " N("r.COEFF_LOST") " || '|' || " N("r.ROUND_DIGITS") " || '|' || r.IS_TARA || r.IS_FILLER || "
          "case when r.IS_FERMENT = 1 or exists (select 1 from RAW_RAW_CATEGORIES c where c.RAW_ID = r.RAW_ID and c.RAW_CATEGORY_ID = 1) then 1 else 0 end "
          "|| r.IS_OUTER_DOZE || r.IS_PREMIX || r.IS_PREMIX_SOURCE || '|' || " N("r.CREDIT_PCT") " || '|' || r.MANUAL_QLT_CALC || r.QLT_BY_DM || '|' || "
          G("f") " || '|' || " T("d.EXTERNAL_ID") " || '|' || " T("cast(d.COMMENT as varchar(2000))") " from RAW_DICT_RAW r join RAW_DICT d on d.RAW_ID = r.RAW_ID "
          "left join RAW_DICT_LNG n on n.RAW_ID = r.RAW_ID and n.LANG_ID = 1 left join RAW_DICT_RAW_LNG s on s.RAW_ID = r.RAW_ID and s.LANG_ID = 1 "
          "left join RAW_GROUPS g on g.RAW_GROUP_ID = r.RAW_GROUP_ID left join QLT_DICT p on p.QLT_ID = r.PRIMARY_QLT_ID "
          "left join FTU_TENSOR_LIST f on f.FTL_ID = r.FTL_ID",
          "select " G("d") " || '|' || " G("q") " || '|' || " N("v.QLT_VAL") " || '|' || " N("v.VALUE_IN_DM") " || '|' || " N("v.IS_CALC_BY_FORMULA") " || '|' || "
          G("m") " from RAW_QLT v join RAW_DICT d on d.RAW_ID = v.RAW_ID join QLT_DICT q on q.QLT_ID = v.QLT_ID "
          "left join MEA_DICT m on m.MEASURE_ID = coalesce(v.MEASURE_ID, q.MEASURE_ID) where exists (select 1 from RAW_DICT_RAW r where r.RAW_ID = v.RAW_ID)",
          "select " G("g") " || '|' || " G("p") " || '|' || " N("g.SEQUENCE_ID") " || '|' || " T("l.RAW_GROUP_NAME") " from RAW_GROUPS g "
          "left join RAW_GROUPS p on p.RAW_GROUP_ID = g.PARENT left join RAW_GROUPS_LNG l on l.RAW_GROUP_ID = g.RAW_GROUP_ID and l.LANG_ID = 1 "
          "where exists (select 1 from RAW_DICT_RAW r where r.RAW_GROUP_ID = g.RAW_GROUP_ID)",
          "select " G("d") " || '|' || " G("b") " || '|' || " G("q") " || '|' || " G("m") " || '|' || v.DOSE || '|' || " N("v.COEFF") " from RAW_QLT_TENSOR t "
          "join RAW_DICT d on d.RAW_ID = t.RAW_ID left join BEAST b on b.BST_ID = t.BST_ID join RAW_QLT_TENSOR_QLT c on c.RQT_ID = t.RQT_ID "
          "join QLT_DICT q on q.QLT_ID = c.QLT_ID left join MEA_DICT m on m.MEASURE_ID = coalesce(c.MEASURE_ID, q.MEASURE_ID) "
          "join RAW_QLT_TENSOR_VALUES v on v.RQTQ_ID = c.RQTQ_ID",
          "select " G("d") " || '|' || " G("i") " || '|' || " N("n.PCT") " from RAW_NESTED_INGRS n join RAW_DICT d on d.RAW_ID = n.RAW_ID "
          "join RAW_DICT i on i.RAW_ID = n.NESTED_ING_ID",
          "select " G("d") " || '|' || " G("g") " || '|' || " N("a.EFFECTIVE_MIN") " || '|' || " N("a.EFFECTIVE_MAX") " || '|' || " G("qd") " || '|' || "
          G("qg") " || '|' || " N("q.QLT_DIFF") " from RAW_FMNT_AFF_RAW a join RAW_DICT d on d.RAW_ID = a.FMNT_RAW_ID "
          "join RAW_GROUPS g on g.RAW_GROUP_ID = a.RAW_GROUP_ID left join RAW_FMNT_AFF_QLT q on q.RAW_FMNT_AFF_RAW_ID = a.RAW_FMNT_AFF_RAW_ID "
          "left join QLT_DICT qd on qd.QLT_ID = q.QLT_ID left join QLT_GROUPS qg on qg.QLT_GROUP_ID = q.QLT_GROUP_ID",
          "select " G("d") " || '|' || e.FERMENT_CATEGORY_ID from RAW_FERMENT_EXT e join RAW_DICT d on d.RAW_ID = e.RAW_ID"}},
        {"products", etProd, "select RAW_ID from PROD_DICT order by 1",
         {"select " G("d") " || '|' || " T("n.RAW_NAME") " || '|' || " G("g") " || '|' || " N("p.PROD_KIND_ID") " || '|' || " N("p.PROD_SEQUENCE_ID") " || '|' || "
          G("s") " || '|' || " G("b") " || '|' || " T("p.OKP") " || '|' || " T("p.DEFAULT_STORAGE_TIME") " || '|' || " T("p.DEFAULT_USABILITY_PERIOD") " || '|' || "
          T("p.CERTIFICATE") " || '|' || " T("p.NORMATIVE_DOCUMENT") " || '|' || " T("p.KPROD") " || '|' || " T("p.PROD_DESTINATION") " || '|' || "
          T("d.EXTERNAL_ID") " from PROD_DICT p join RAW_DICT d on d.RAW_ID = p.RAW_ID left join RAW_DICT_LNG n on n.RAW_ID = p.RAW_ID and n.LANG_ID = 1 "
          "left join PROD_GROUPS g on g.PROD_GROUP_ID = p.PROD_GROUP_ID left join RAW_INPUT_NORMS s on s.RAW_INPUT_NORM_ID = p.RAW_INPUT_NORM_ID "
          "left join BEAST b on b.BST_ID = p.BST_ID",
          "select " G("d") " || '|' || " G("q") " || '|' || " G("q2") " || '|' || " N("r.QLT_MIN") " || '|' || " N("r.QLT_MAX") " || '|' || " N("r.BALANCED") " || '|' || "
          G("m") " from PRODQREQ r join RAW_DICT d on d.RAW_ID = r.PROD_ID join QLT_DICT q on q.QLT_ID = r.QLT_ID left join QLT_DICT q2 on q2.QLT_ID = r.QLT_ID_2 "
          "left join MEA_DICT m on m.MEASURE_ID = coalesce(r.MEASURE_ID, q.MEASURE_ID)",
          "select " G("d") " || '|' || " G("r") " || '|' || " N("i.RAW_MIN") " || '|' || " N("i.RAW_MAX") " from PROD_INORM i join RAW_DICT d on d.RAW_ID = i.PROD_ID "
          "join RAW_DICT r on r.RAW_ID = i.RAW_ID",
          "select " G("s") " || '|' || " T("l.RAW_INPUT_NORM_NAME") " || '|' || " G("b") " || '|' || " N("s.SEQUENCE_ID") " from RAW_INPUT_NORMS s "
          "left join RAW_INPUT_NORMS_LNG l on l.RAW_INPUT_NORM_ID = s.RAW_INPUT_NORM_ID and l.LANG_ID = 1 left join BEAST b on b.BST_ID = s.BST_ID "
          "where exists (select 1 from PROD_DICT p where p.RAW_INPUT_NORM_ID = s.RAW_INPUT_NORM_ID)",
          "select " G("s") " || '|' || " G("g") " || '|' || " N("v.RAW_MIN") " || '|' || " N("v.RAW_MAX") " || '|' || " N("v.OPTIMAL_MIN") " || '|' || "
          N("v.OPTIMAL_MAX") " from RAW_INPUT_NORM_VALUES v join RAW_INPUT_NORMS s on s.RAW_INPUT_NORM_ID = v.RAW_INPUT_NORM_ID "
          "join RAW_GROUPS g on g.RAW_GROUP_ID = v.RAW_GROUP_ID where exists (select 1 from PROD_DICT p where p.RAW_INPUT_NORM_ID = s.RAW_INPUT_NORM_ID)",
          "select " G("g") " || '|' || " G("p") " || '|' || " N("g.SEQUENCE_ID") " || '|' || " T("g.OKP") " || '|' || " T("l.PROD_GROUP_NAME") " from PROD_GROUPS g "
          "left join PROD_GROUPS p on p.PROD_GROUP_ID = g.PARENT left join PROD_GROUPS_LNG l on l.PROD_GROUP_ID = g.PROD_GROUP_ID and l.LANG_ID = 1 "
          "where exists (select 1 from PROD_DICT x where x.PROD_GROUP_ID = g.PROD_GROUP_ID)"}},
        {"clients", etClient, "select CLIENT_ID from CLIENTS_DICT order by 1",
         {"select " G("c") " || '|' || " T("c.CLIENT_NAME") " || '|' || " T("c.CLIENT_FNAME") " || '|' || " T("c.CLIENT_ADDRESS") " || '|' || " N("c.SEQUENCE_ID") " || '|' || "
          T("c.EXTERNAL_ID") " || '|' || " T("c.EMAIL") " || '|' || " T("c.WWW") " || '|' || " T("cast(c.OTHER_CONTACTS as varchar(2000))") " || '|' || " G("g") " "
          "from CLIENTS_DICT c left join CLIENT_GROUPS g on g.CLIENT_GROUP_ID = c.CLIENT_GROUP_ID",
          "select " G("g") " || '|' || " G("p") " || '|' || " N("g.SEQUENCE_ID") " || '|' || " T("g.CLIENT_GROUP_NAME") " from CLIENT_GROUPS g "
          "left join CLIENT_GROUPS p on p.CLIENT_GROUP_ID = g.PARENT",
          "select " G("e") " || '|' || " G("c") " || '|' || " N("e.SEQUENCE_ID") " || '|' || " T("e.EMP_NAME") " || '|' || " T("e.EMP_TYPE_NAME") " || '|' || "
          "coalesce((select list(r.EMP_TYPE_FLAG, ',') from (select EMP_TYPE_FLAG from EMP_RESP where EMP_ID = e.EMP_ID order by 1) r), '') "
          "from EMP_DCT e left join CLIENTS_DICT c on c.CLIENT_ID = e.CLIENT_ID",
          "select f.EMP_TYPE_FLAG || '|' || coalesce((select list(l.LANG_ID || '=' || l.FLAG_NAME, ',') from EMP_TYPE_FLAGS_LNG l "
          "where l.EMP_TYPE_FLAG = f.EMP_TYPE_FLAG), '') from EMP_TYPE_FLAGS f"}},
    };
    return cases;
}

// Every table an import of these kinds could write.
const char* const kTables[] = {"CLIENT_GROUPS", "CLIENTS_DICT", "EMP_DCT", "EMP_RESP", "EMP_TYPE_FLAGS", "EMP_TYPE_FLAGS_LNG",
                               "HOT_RAW_LISTS", "HOT_RAW_LIST", "HOT_RAW_QLT", "HOT_RAW_NESTED_INGRS", "HOT_RAW_FMNT_AFF_RAW",
                               "HOT_RAW_FMNT_AFF_QLT", "RAW_GROUPS", "RAW_GROUPS_LNG", "RAW_DICT", "RAW_DICT_LNG", "RAW_DICT_RAW",
                               "RAW_DICT_RAW_LNG", "RAW_QLT", "RAW_QLT_TENSOR", "RAW_QLT_TENSOR_QLT", "RAW_QLT_TENSOR_VALUES",
                               "RAW_NESTED_INGRS", "RAW_FMNT_AFF_RAW", "RAW_FMNT_AFF_QLT", "RAW_FERMENT_EXT", "PROD_GROUPS",
                               "PROD_GROUPS_LNG", "PROD_DICT", "PRODQREQ", "PROD_INORM", "RAW_INPUT_NORMS", "RAW_INPUT_NORMS_LNG",
                               "RAW_INPUT_NORM_VALUES", "QLT_DICT", "MEA_DICT", "BEAST", "OBJECT_SYNONYMS"};

// Used directly by the single-scenario tests and as the base of the parameterised one, so every
// test here starts from the same enriched source. The second database gets no extra rows from this
// class; a test that wants its objects to differ calls MakeLocalRowsOtherObjects itself.
class RawExchangeFixture : public TwoDatabaseExchange {
protected:
    void SetUp() override
    {
        // The base has to run first, since the added rows go into the Src database it provides.
        TwoDatabaseExchange::SetUp();
        // A fatal assertion in the base only returns from the base's own SetUp. Without this check
        // the inserts would go on against a database that may not have been opened.
        if (!HasFatalFailure())
            AddSourceOnlyRows();
    }

    // What the demo rows lack: a dose-response table, a nested ingredient,
    // enzyme effects and categories, a row's own ingredient and effect, a
    // client two groups deep with staff.
    void AddSourceOnlyRows()
    {
        TFbDatabase* db = Src.get();
        // The lowest existing ids are looked up instead of written down, so these rows depend only
        // on the demo database having at least one such row.
        const int beast = ScalarSql(db, QStringLiteral("select min(BST_ID) from BEAST")).toInt();
        // The nutrient must have a measure of its own, because the tensor row below copies
        // MEASURE_ID from it.
        const int qlt = ScalarSql(db, QStringLiteral("select min(QLT_ID) from QLT_DICT where MEASURE_ID is not null")).toInt();
        // The extra rows use ids from 900 up to stay clear of the demo rows. The parent goes in
        // before the rows that name it: tensor 900, then its nutrient 901, then the values of 901.
        ExecSql(db, QStringLiteral("insert into RAW_QLT_TENSOR (RQT_ID, RAW_ID, BST_ID) values (900, 2001, ?)"), {beast});
        ExecSql(db, QStringLiteral("insert into RAW_QLT_TENSOR_QLT (RQTQ_ID, RQT_ID, QLT_ID, MEASURE_ID) select 901, 900, QLT_ID, MEASURE_ID from QLT_DICT where QLT_ID = ?"),
                {qlt});
        // Gives doses 0, 100 and 200 with coefficients 1.5, null and 3.5. The null covers a table
        // point without a coefficient, which the Rows query reads as 0.
        for (int p = 0; p < 3; ++p)
            ExecSql(db, QStringLiteral("insert into RAW_QLT_TENSOR_VALUES (RQTQ_ID, DOSE, COEFF) values (901, ?, ?)"),
                    {100.0 * p, p == 1 ? QVariant() : QVariant(1.5 + p)});
        // RawsNestedInEachOtherTravelOnceAndArriveWithTheirIngredients builds its ring on this row
        // and counts it, so changing the raws or the percentage here changes that test too.
        ExecSql(db, QStringLiteral("insert into RAW_NESTED_INGRS (RAW_ID, NESTED_ING_ID, PCT) values (2001, 2002, 40)"));
        // The two numbers name different things: 2003 is a raw, the one having the effect, while
        // 2001 is here a raw group, although a raw has the same id.
        ExecSql(db, QStringLiteral("insert into RAW_FMNT_AFF_RAW (RAW_FMNT_AFF_RAW_ID, FMNT_RAW_ID, RAW_GROUP_ID, EFFECTIVE_MIN, EFFECTIVE_MAX) "
                                   "values (900, 2003, 2001, 0.5, 2)"));
        ExecSql(db, QStringLiteral("insert into RAW_FMNT_AFF_QLT (RAW_FMNT_AFF_QLT_ID, RAW_FMNT_AFF_RAW_ID, QLT_ID, QLT_DIFF) values (900, 900, ?, 1.25)"), {qlt});
        // The aggregate yields exactly one row, so the raw gets a single category whichever ones
        // the demo database holds.
        ExecSql(db, QStringLiteral("insert into RAW_FERMENT_EXT (RAW_ID, FERMENT_CATEGORY_ID) select 2003, min(FERMENT_CATEGORY_ID) from FERMENT_CATEGORIES"));
        // Price list rows keep their own ingredients and effects apart from those of the raw. The
        // percentage is 25 here against 40 in the dictionary, so a mix-up of the two would show.
        ExecSql(db, QStringLiteral("insert into HOT_RAW_NESTED_INGRS (HOT_RAW_ID, NESTED_ING_ID, PCT) values (1, 2002, 25)"));
        ExecSql(db, QStringLiteral("insert into HOT_RAW_FMNT_AFF_RAW (HOT_RAW_FMNT_AFF_RAW_ID, FMNT_HOT_RAW_ID, RAW_GROUP_ID, EFFECTIVE_MIN, EFFECTIVE_MAX) "
                                   "values (900, 3, 2002, 1, 3)"));
        ExecSql(db, QStringLiteral("insert into HOT_RAW_FMNT_AFF_QLT (HOT_RAW_FMNT_AFF_QLT_ID, HOT_RAW_FMNT_AFF_RAW_ID, QLT_ID, QLT_DIFF) values (900, 900, ?, 0.75)"),
                    {qlt});
        // Groups 1, 2 and 3 form a chain, each the parent of the next, and the new client sits in
        // the deepest. An export that took only the client's direct group would leave 1 and 2
        // behind.
        ExecSql(db, QStringLiteral("insert into CLIENT_GROUPS (CLIENT_GROUP_ID, PARENT, SEQUENCE_ID, CLIENT_GROUP_NAME, GUID) values (2, 1, 2, 'Птицефабрики', ?)"),
                {GUIDToStrNoBraces(NewGUID())});
        ExecSql(db, QStringLiteral("insert into CLIENT_GROUPS (CLIENT_GROUP_ID, PARENT, SEQUENCE_ID, CLIENT_GROUP_NAME, GUID) values (3, 2, 1, 'Бройлеры', ?)"),
                {GUIDToStrNoBraces(NewGUID())});
        // The quotes and the ampersand in the full name have to be escaped in the package's XML
        // and come back unchanged. The other columns are all filled so that the Rows query has a
        // real value to compare in each.
        ExecSql(db, QStringLiteral("insert into CLIENTS_DICT (CLIENT_ID, CLIENT_NAME, CLIENT_FNAME, CLIENT_ADDRESS, CLIENT_GROUP_ID, SEQUENCE_ID, "
                                   "EXTERNAL_ID, EMAIL, WWW, OTHER_CONTACTS, GUID) values (2, 'Птицефабрика', 'ООО \"Птицефабрика\" & Co', 'Тула', 3, 2, "
                                   "'PF-2', 'pf@example.org', 'pf.example.org', 'тел. 123', ?)"),
                {GUIDToStrNoBraces(NewGUID())});
        // Employees 901 and 902, with sequence numbers 1 and 2 and the names that the staff test
        // expects.
        for (int e : {1, 2})
            ExecSql(db, QStringLiteral("insert into EMP_DCT (EMP_ID, CLIENT_ID, SEQUENCE_ID, EMP_NAME, EMP_TYPE_NAME, GUID) values (?, 2, ?, ?, 'Технолог', ?)"),
                    {900 + e, e, QStringLiteral("Сотрудник %1").arg(e), GUIDToStrNoBraces(NewGUID())});
        // Employee 901 holds flags 1 and 2, employee 902 only flag 2. The shared flag lets a test
        // check that a flag used twice is written to the package once.
        ExecSql(db, QStringLiteral("insert into EMP_RESP (EMP_ID, EMP_TYPE_FLAG) values (901, 1)"));
        ExecSql(db, QStringLiteral("insert into EMP_RESP (EMP_ID, EMP_TYPE_FLAG) values (901, 2)"));
        ExecSql(db, QStringLiteral("insert into EMP_RESP (EMP_ID, EMP_TYPE_FLAG) values (902, 2)"));
        // Ties list 2 to the new client, so exporting that one list also pulls in the client, its
        // three groups and its staff. The fixed date is compared as XML text in the folder test.
        ExecSql(db, QStringLiteral("update HOT_RAW_LISTS set CLIENT_ID = 2, CREATION_DATE = '2024-03-05 10:20:30' where HOT_RAW_LIST_ID = 2"));
    }

    // The second database's rows keep their ids but are other objects.
    void MakeLocalRowsOtherObjects()
    {
        // Ids stay as they are on purpose: an importer that trusted them would link to the wrong
        // local rows, and the GUID comparison would show it.
        TFbDatabase* db = Dst.get();
        // gen_uuid is evaluated for each row, so every row gets a GUID of its own and nothing from
        // the package can be matched by GUID any more.
        for (const char* t : {"MEA_DICT", "QLT_GROUPS", "QLT_DICT", "BEAST", "RAW_GROUPS", "RAW_DICT", "CLIENT_GROUPS", "CLIENTS_DICT", "EMP_DCT",
                              "HOT_RAW_LISTS", "PROD_GROUPS", "RAW_INPUT_NORMS", "FTU_TENSOR_LIST"})
            ExecSql(db, QStringLiteral("update %1 set GUID = uuid_to_char(gen_uuid())").arg(QLatin1String(t)));
        // New GUIDs alone are not enough, since a raw can also be matched by its name or short
        // name, as RelinkCases shows. The 'L' prefix breaks those matches too. A null name stays
        // null, because the concatenation with null gives null.
        for (const auto& [table, column] : std::vector<std::pair<const char*, const char*>>{
                 {"MEA_DICT_LNG", "MEASURE_NAME"}, {"QLT_GROUPS_LNG", "QLT_GROUP_NAME"}, {"QLT_DICT_LNG", "QLT_NAME"}, {"QLT_DICT_LNG", "QLT_SHORT_NAME"},
                 {"BEAST_LNG", "NAME"}, {"RAW_GROUPS_LNG", "RAW_GROUP_NAME"}, {"RAW_DICT_LNG", "RAW_NAME"}, {"RAW_DICT_RAW_LNG", "RAW_SHORT_NAME"},
                 {"PROD_GROUPS_LNG", "PROD_GROUP_NAME"}, {"RAW_INPUT_NORMS_LNG", "RAW_INPUT_NORM_NAME"}, {"HOT_RAW_LISTS", "LIST_NAME"},
                 {"CLIENTS_DICT", "CLIENT_NAME"}, {"CLIENT_GROUPS", "CLIENT_GROUP_NAME"}, {"FTU_TENSOR_LIST", "FTL_NAME"}})
            ExecSql(db, QStringLiteral("update %1 set %2 = 'L' || %2").arg(QLatin1String(table), QLatin1String(column)));
    }

};

// The parameter is an index into Cases() and not the case itself, which keeps it printable and
// lets CaseName turn it into a test name.
class RawExchangeTest : public RawExchangeFixture, public ::testing::WithParamInterface<int> {
protected:
    const TKindCase& Case() const { return Cases()[size_t(GetParam())]; }
    // The same queries serve both databases, so two results can be compared directly as sorted
    // lists of texts.
    QStringList Rows(TFbDatabase* db) const { return SortedRows(db, Case().Rows); }
};

TEST_P(RawExchangeTest, RoundTripsIntoASecondDatabaseAndBackWithoutDuplicates)
{
    // Must come before the local rows are read below, since those are expected to survive the
    // import in exactly this changed form.
    MakeLocalRowsOtherObjects();
    std::vector<int> ids;
    // Every object of the kind is exported, price list folders excepted, as the IDs query for
    // price lists leaves them out.
    for (const QString& id : Strings(Src.get(), QString::fromLatin1(Case().IDs)))
        ids.push_back(id.toInt());
    Export(Case().Root, ids);
    const QStringList source = Rows(Src.get());
    // With no source rows the comparisons below would hold without proving anything.
    ASSERT_FALSE(source.isEmpty());
    // Taken before anything is imported, as the reference for the last step, where the package
    // goes back into the source.
    const QString sourceCounts = Counts(Src.get(), kTables);
    // Has to be read before the import, because afterwards local and imported rows can no longer
    // be told apart.
    const QStringList local = Rows(Dst.get());

    Import(Dst.get());
    // The second database should end up with its own rows plus those of the source. Rows without a
    // GUID, such as the employee flags, read the same in both databases and are mapped onto each
    // other, so their text is expected once. Sorting again is needed because joining two sorted
    // lists does not give a sorted one.
    QStringList expected = source + local;
    expected.removeDuplicates();
    expected.sort();
    EXPECT_ROWS(Rows(Dst.get()), expected) << Case().Name << ": every row arrives with its values, names and references";

    // Counting over all of kTables catches duplicates in tables that the Rows queries of this kind
    // do not read.
    const QString once = Counts(Dst.get(), kTables);
    Import(Dst.get());
    EXPECT_EQ(Counts(Dst.get(), kTables), once) << "the second import matches everything";

    // The source still has the original GUIDs, so each object should be found. The counts show
    // that nothing was added, and the row comparison that nothing was altered.
    Import(Src.get());
    EXPECT_EQ(Counts(Src.get(), kTables), sourceCounts) << "read back into its own database, everything is matched";
    EXPECT_ROWS(Rows(Src.get()), source);
}

// List 2 is used because the fixture gives it a client; a list without one would pass with or
// without the right.
TEST_F(RawExchangeFixture, AUserWhoMayNotExportClientsSendsAPriceListWithoutItsClient)
{
    TExchangeContext ctx = ContextOn(Src.get());
    // Only this one right is refused. The others stay granted, so the export itself still goes
    // through.
    ctx.HoldsRight = [](const QString& right) { return right != QLatin1String("export_clients"); };
    Export(etPriceList, {2}, ctx);
    // In the package a list without a client carries "0" in the attribute. The element names,
    // "PriseLists" included, must be spelled as the package spells them, or the lookup yields an
    // empty value.
    EXPECT_STREQ(Entry("PriceLists.xml").child("PriseLists").child("PriceList").attribute("ClientID").value(), "0");
    for (const TZipEntry& e : ReadZip(Package))
        EXPECT_NE(e.Name, QStringLiteral("Clients.xml")) << "no client travels, not even as a reference";
    MakeLocalRowsOtherObjects();
    Import(Dst.get());
    const QString guid = ScalarSql(Src.get(), QStringLiteral("select GUID from HOT_RAW_LISTS where HOT_RAW_LIST_ID = 2")).toString();
    // A null client reads as an invalid value. The next check looks up the same GUID and expects
    // text from that row, which shows that the list itself did arrive.
    EXPECT_FALSE(ScalarSql(Dst.get(), QStringLiteral("select CLIENT_ID from HOT_RAW_LISTS where upper(GUID) = upper(?)"), {guid}).isValid());
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select IS_ACTIVE || '|' || PARENT from HOT_RAW_LISTS where upper(GUID) = upper(?)"), {guid}).toString(),
              QStringLiteral("0|-1"))
        << "an imported list is inactive and sits in the home folder";
}

// The package is edited after the export, since a valid source cannot be relied on to hold a
// currency the other database lacks.
TEST_F(RawExchangeFixture, APriceListInACurrencyThisDatabaseLacksIsRefusedByNameAndNothingIsWritten)
{
    Export(etPriceList, {2});
    std::vector<TZipEntry> entries = ReadZip(Package);
    // Counts the changed attributes. If the package stopped using CurrID, nothing would be edited
    // and the import would be tested with a valid currency; the assertion after the loop stops
    // that.
    int rows = 0;
    for (TZipEntry& e : entries)
        if (e.Name == QLatin1String("PriceLists.xml")) {
            pugi::xml_document doc;
            doc.load_buffer(e.Bytes.constData(), size_t(e.Bytes.size()));
            // The XPath takes every element with the attribute at any depth, so no currency
            // reference is left that could still be resolved.
            for (const pugi::xpath_node& n : doc.select_nodes("//*[@CurrID]")) {
                n.node().attribute("CurrID").set_value(987);
                ++rows;
            }
            // Raw format writes no indentation or line breaks of its own, so the edited currency
            // is the only intended change to the content.
            std::ostringstream out;
            doc.save(out, "", pugi::format_raw);
            e.Bytes = QByteArray::fromStdString(out.str());
        }
    ASSERT_GT(rows, 0);
    // Replaces the package under the same name, with the untouched entries written back as they
    // were read.
    WriteZip(Package, entries);
    MakeLocalRowsOtherObjects();
    // The name comes from the source, because the refusal must name the list as the package does
    // and not as a local list is called.
    const QString name = ScalarSql(Src.get(), QStringLiteral("select LIST_NAME from HOT_RAW_LISTS where HOT_RAW_LIST_ID = 2")).toString();
    const QString before = ScalarSql(Dst.get(), QStringLiteral("select count(*) from HOT_RAW_LISTS")).toString();
    // The steps of an import are run one by one here, so that the try block covers only the
    // writing. An exception while loading or deciding would fail the test instead of passing for
    // the refusal.
    TImporter imp(ContextOn(Dst.get()), ImporterCatalogue());
    imp.LoadFile(Package, etPktHeader);
    imp.AddUndecidedAsNew();
    try {
        imp.MakeImport();
        // FAIL does not throw, it returns from the test. The count at the end is therefore reached
        // only after a refusal.
        FAIL() << "written";
    } catch (const EImportObjectRefused& e) {
        // The whole message is compared: it has to give the list's name, its kind, and the
        // currency with its id.
        EXPECT_EQ(e.Message(), QStringLiteral("Объект \"%1\" (Прайс-листы) не может быть импортирован: он ссылается на объект, которого нет "
                                              "в этой базе данных: Валюта (ID=987).")
                                   .arg(name));
    }
    // The refusal must leave the table of lists with as many rows as before.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from HOT_RAW_LISTS")).toString(), before);
}

// The second database is left unchanged here, so it already holds the list under the same GUID.
// That is what makes "add as new" a conflict.
TEST_F(RawExchangeFixture, AListAddedAsNewBesideItsOwnGuidGetsAFreshOne)
{
    Export(etPriceList, {2});
    const QString guid = ScalarSql(Src.get(), QStringLiteral("select GUID from HOT_RAW_LISTS where HOT_RAW_LIST_ID = 2")).toString();
    // The callback works on the loaded objects and overrides the decision for one of them. GetByID
    // takes the id used in the package, which is the source's id 2.
    Import(Dst.get(), [](TImporter& imp) {
        TImportingObjectHolder* list = imp.GetImportingObjectsList(iotPriceList).GetByID(2);
        // An ASSERT inside the lambda returns only from the lambda. The import would then go on
        // with the default decision, but the test is already marked as failed.
        ASSERT_TRUE(list);
        ASSERT_TRUE(list->IsObjectExists()) << "found by its GUID";
        list->SetAction(oaAddAsNew);
    });
    // The GUID still belongs to one row, so the copy got another. The next check finds two lists
    // of the same name, which shows that the copy was written at all.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from HOT_RAW_LISTS where upper(GUID) = upper(?)"), {guid}).toInt(), 1);
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from HOT_RAW_LISTS where LIST_NAME = 'Демонстрационный прайс-лист'")).toInt(), 2);
    const QString before = Counts(Dst.get(), kTables);
    Import(Dst.get());
    // If the copy had kept the old GUID, the next import would have two candidates for one list.
    // The unchanged counts show that it maps onto one and adds nothing.
    EXPECT_EQ(Counts(Dst.get(), kTables), before) << "the next import maps the list onto the one of its GUID only";
}

// How a raw of the package is found in a database where it has another id.
struct TRelinkCase {
    const char* Name;
    int SrcRawID;
    // Each flag leaves one clue by which the raw can be recognised. With Synonym the raw gets a
    // new GUID, and a row in OBJECT_SYNONYMS links the old one to it.
    bool KeepGuid, Synonym, KeepName, KeepShortName;
    bool Matched; // else added as new
};

// Each of the first four cases leaves exactly one clue, so a match can only come from that one.
// The last leaves none and must be added. The source raws must differ from case to case, since all
// cases are set up in one database and checked after a single import.
const TRelinkCase RelinkCases[] = {
    {"by GUID", 2001, true, false, false, false, true},
    {"by synonym", 2002, false, true, false, false, true},
    {"by name", 2003, false, false, true, false, true},
    {"by short name", 2004, false, false, false, true, true},
    {"not at all", 2005, false, false, false, false, false},
};

TEST_F(RawExchangeFixture, APriceListIsReLinkedToTheRawsOfADatabaseWithOtherIds)
{
    Export(etPriceList, {2});
    TFbDatabase* db = Dst.get();
    // Only the lists become other objects here. Groups, nutrients and the rest keep their GUIDs,
    // which limits the test to how raws are found.
    ExecSql(db, QStringLiteral("update HOT_RAW_LISTS set GUID = uuid_to_char(gen_uuid())"));
    for (const TRelinkCase& c : RelinkCases) {
        // Raw 2001 becomes 7001, 2002 becomes 7002 and so on. No id from the package is then right
        // for these raws in this database.
        const int id = c.SrcRawID, moved = c.SrcRawID + 5000;
        // An id is changed by copying the raw with its names under the new id and then deleting
        // the old row. The copies all read from the old row, so the delete has to come last.
        ExecSql(db, QStringLiteral("insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) select ?, COMMENT, EXTERNAL_ID, GUID from RAW_DICT where RAW_ID = ?"),
                {moved, id});
        ExecSql(db, QStringLiteral("insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME) select ?, LANG_ID, RAW_NAME from RAW_DICT_LNG where RAW_ID = ?"), {moved, id});
        ExecSql(db, QStringLiteral("insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, CURRENCY_ID) select ?, RAW_GROUP_ID, RAW_SEQUENCE_ID, CURRENCY_ID "
                                   "from RAW_DICT_RAW where RAW_ID = ?"),
                {moved, id});
        ExecSql(db, QStringLiteral("insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME) select ?, LANG_ID, RAW_SHORT_NAME from RAW_DICT_RAW_LNG where RAW_ID = ?"),
                {moved, id});
        ExecSql(db, QStringLiteral("delete from RAW_DICT where RAW_ID = ?"), {id});
        if (!c.KeepGuid) {
            const QString local = GUIDToStrNoBraces(NewGUID());
            // The synonym records the original GUID as the external one, so it must be written
            // before the update below replaces that GUID.
            if (c.Synonym)
                ExecSql(db, QStringLiteral("insert into OBJECT_SYNONYMS (EXTERNAL_GUID, INTERNAL_GUID) select upper(GUID), ? from RAW_DICT where RAW_ID = ?"),
                        {local, moved});
            ExecSql(db, QStringLiteral("update RAW_DICT set GUID = ? where RAW_ID = ?"), {local, moved});
        }
        // Changes the name in every language, as a match in any of them would spoil a case meant
        // to rest on another clue.
        if (!c.KeepName)
            ExecSql(db, QStringLiteral("update RAW_DICT_LNG set RAW_NAME = 'L' || RAW_NAME where RAW_ID = ?"), {moved});
        if (!c.KeepShortName)
            ExecSql(db, QStringLiteral("update RAW_DICT_RAW_LNG set RAW_SHORT_NAME = 'L' || RAW_SHORT_NAME where RAW_ID = ?"), {moved});
    }
    // Counted after the raws were moved and before the import, so the difference is only what the
    // import adds.
    const int rawsBefore = ScalarSql(db, QStringLiteral("select count(*) from RAW_DICT")).toInt();
    Import(db);
    const QString guid = ScalarSql(Src.get(), QStringLiteral("select GUID from HOT_RAW_LISTS where HOT_RAW_LIST_ID = 2")).toString();
    // A list that was not found gives 0, which the assertion below catches before the id is used
    // in further queries.
    const int list = ScalarSql(db, QStringLiteral("select HOT_RAW_LIST_ID from HOT_RAW_LISTS where upper(GUID) = upper(?)"), {guid}).toInt();
    ASSERT_NE(list, 0);
    for (const TRelinkCase& c : RelinkCases) {
        SCOPED_TRACE(c.Name);
        const QString srcGuid = ScalarSql(Src.get(), QStringLiteral("select upper(GUID) from RAW_DICT where RAW_ID = ?"), {c.SrcRawID}).toString();
        // The row may point to the moved raw or to a newly added one with the source's GUID, so
        // both are looked up. For 2005 the moved raw 7005 has another GUID, and the row must name
        // the added raw instead. The checks below tell which of the two it was.
        const QVariant rowRaw = ScalarSql(db, QStringLiteral("select h.RAW_ID from HOT_RAW_LIST h where h.HOT_RAW_LIST_ID = ? and h.RAW_ID in "
                                                             "(select RAW_ID from RAW_DICT where upper(GUID) = ? or RAW_ID = ?)"),
                                          {list, srcGuid, c.SrcRawID + 5000});
        ASSERT_TRUE(rowRaw.isValid()) << "the row is there";
        if (c.Matched)
            EXPECT_EQ(rowRaw.toInt(), c.SrcRawID + 5000) << "the row names this database's raw";
        else
            EXPECT_EQ(ScalarSql(db, QStringLiteral("select upper(GUID) from RAW_DICT where RAW_ID = ?"), {rowRaw}).toString(), srcGuid)
                << "a raw found nowhere is added with its GUID";
    }
    // Exactly one of the five cases has no clue, hence one more raw.
    EXPECT_EQ(ScalarSql(db, QStringLiteral("select count(*) from RAW_DICT")).toInt(), rawsBefore + 1) << "only the raw found nowhere is added";
    // A row whose raw could not be linked must not be dropped silently, so the number of price
    // rows has to equal the source's.
    EXPECT_EQ(ScalarSql(db, QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = ?"), {list}).toInt(),
              ScalarSql(Src.get(), QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = 2")).toInt());
}

TEST_F(RawExchangeFixture, AProductBringsTheRawsOfItsLimitsAndItsNormSetWithItsGroups)
{
    // Takes the first product that has limits on single raws. If there were none, the id would be
    // 0 and the assertion before the export would stop the test.
    const int prod = ScalarSql(Src.get(), QStringLiteral("select first 1 p.RAW_ID from PROD_DICT p where "
                                                        "exists (select 1 from PROD_INORM i where i.PROD_ID = p.RAW_ID) order by 1"))
                         .toInt();
    // A norm set of two groups for it.
    ExecSql(Src.get(), QStringLiteral("insert into RAW_INPUT_NORMS (RAW_INPUT_NORM_ID, BST_ID, SEQUENCE_ID, GUID) select 900, min(BST_ID), 1, ? from BEAST"),
            {GUIDToStrNoBraces(NewGUID())});
    ExecSql(Src.get(), QStringLiteral("insert into RAW_INPUT_NORMS_LNG (RAW_INPUT_NORM_ID, LANG_ID, RAW_INPUT_NORM_NAME) values (900, 1, 'Нормы ввода')"));
    // Two groups, so that the set has two values to count after the import. Group 702 is the one
    // looked for in the package further down.
    for (int group : {2001, 702})
        ExecSql(Src.get(), QStringLiteral("insert into RAW_INPUT_NORM_VALUES (RAW_INPUT_NORM_ID, RAW_GROUP_ID, RAW_MIN, RAW_MAX, OPTIMAL_MIN, OPTIMAL_MAX) "
                                          "values (900, ?, 1, 20, 2, 10)"),
                {group});
    ExecSql(Src.get(), QStringLiteral("update PROD_DICT set RAW_INPUT_NORM_ID = 900 where RAW_ID = ?"), {prod});
    ASSERT_NE(prod, 0);
    Export(etProd, {prod});
    std::vector<QString> raws;
    // The id of a raw sits on its Header child and not on the Raw element, so the loop has to step
    // into Header.
    for (pugi::xml_node r = Entry("Raw.xml").child("RawList").child("Raw"); r; r = r.next_sibling("Raw"))
        raws.push_back(QString::fromUtf8(r.child("Header").attribute("ID").value()));
    // The product names these raws only through its limits; without them in the package another
    // database could not resolve the limits.
    for (const QString& raw : Strings(Src.get(), QStringLiteral("select RAW_ID from PROD_INORM where PROD_ID = %1").arg(prod)))
        EXPECT_NE(std::find(raws.begin(), raws.end(), raw), raws.end()) << "raw " << raw.toStdString() << " of a limit travels";
    bool group702 = false;
    for (pugi::xml_node g = Entry("Raw.xml").child("RawGroups").child("RawGroup"); g; g = g.next_sibling("RawGroup"))
        group702 = group702 || QString::fromUtf8(g.child("Header").attribute("ID").value()) == QLatin1String("702");
    EXPECT_TRUE(group702) << "the norm set's groups travel";
    MakeLocalRowsOtherObjects();
    Import(Dst.get());
    // A negative set id picks out the newly added set, while the groups it limits must have
    // positive ids. With one product using the set, the joins give one row per value, so 2 means
    // that both limits found their group.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from RAW_INPUT_NORM_VALUES v join RAW_INPUT_NORMS s on s.RAW_INPUT_NORM_ID = v.RAW_INPUT_NORM_ID "
                                                  "join PROD_DICT p on p.RAW_INPUT_NORM_ID = s.RAW_INPUT_NORM_ID join RAW_GROUPS g on g.RAW_GROUP_ID = v.RAW_GROUP_ID "
                                                  "where s.RAW_INPUT_NORM_ID < 0 and g.RAW_GROUP_ID > 0")).toInt(), 2)
        << "the new set (a new negative id) limits the imported groups";
    // The product's set is written to the package once.
    EXPECT_EQ(Entry("Prod.xml").child("RawInputNorms").select_nodes("Norm").size(), 1u);
}

TEST_F(RawExchangeFixture, APremixProductTakesItsRawRowAlongAndArrivesOnceWhereItIsKnown)
{
    // A premix is stored under one RAW_ID both as a product and as a raw, so the join finds
    // products that also have a raw row.
    const int premix = ScalarSql(Src.get(), QStringLiteral("select first 1 p.RAW_ID from PROD_DICT p join RAW_DICT_RAW r on r.RAW_ID = p.RAW_ID "
                                                          "where p.PROD_KIND_ID = 5 and r.RAW_GROUP_ID = 16 order by 1"))
                           .toInt();
    ASSERT_NE(premix, 0);
    Export(etProd, {premix});
    bool raw = false, group16 = false;
    for (pugi::xml_node r = Entry("Raw.xml").child("RawList").child("Raw"); r; r = r.next_sibling("Raw"))
        raw = raw || r.child("Header").attribute("ID").as_int() == premix;
    for (pugi::xml_node g = Entry("Raw.xml").child("RawGroups").child("RawGroup"); g; g = g.next_sibling("RawGroup"))
        group16 = group16 || g.child("Header").attribute("ID").as_int() == 16;
    EXPECT_TRUE(raw) << "the premix's raw row travels with it";
    EXPECT_TRUE(group16) << "and the premixes' own group";
    // The second database is not changed in this test, so it already knows the premix. The package
    // brings it twice, as a product and as a raw, and both must map onto the one existing row.
    const int raws = ScalarSql(Dst.get(), QStringLiteral("select count(*) from RAW_DICT")).toInt();
    const int rawRows = ScalarSql(Dst.get(), QStringLiteral("select count(*) from RAW_DICT_RAW")).toInt();
    Import(Dst.get());
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from RAW_DICT")).toInt(), raws);
    // Checked apart from RAW_DICT, because a raw row could be added to an existing dictionary
    // entry without changing that table's count.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from RAW_DICT_RAW")).toInt(), rawRows);
}

// A raw in a demo group with names in two languages and a short name.
void AddRaw(TFbDatabase* db, int id, bool premix, const QString& name, const QString& shortName)
{
    // The dictionary row goes first, as the names and the raw row refer to its id.
    ExecSql(db, QStringLiteral("insert into RAW_DICT (RAW_ID, GUID) values (?, ?)"), {id, GUIDToStrNoBraces(NewGUID())});
    // The language number is appended to the name: "Сырьё 57 " becomes "Сырьё 57 1" in language 1
    // and "Сырьё 57 2" in language 2. The queries below search for the first form.
    for (int lang : {1, 2})
        ExecSql(db, QStringLiteral("insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME) values (?, ?, ?)"), {id, lang, name + QString::number(lang)});
    ExecSql(db, QStringLiteral("insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, CURRENCY_ID, IS_PREMIX) values (?, 2001, 1, 1, ?)"),
            {id, premix ? 1 : 0});
    // The short name is given in language 1 only. When a premix later has one in both languages,
    // the import must have made it.
    ExecSql(db, QStringLiteral("insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME) values (?, 1, ?)"), {id, shortName});
}

TEST_F(RawExchangeFixture, ARawKeepsAFreePositiveIdAndAPremixGetsItsAutomaticShortNameOfItsNewId)
{
    TFbDatabase* src = Src.get();
    // The three ids cover three cases: a positive id that is free in the second database, a
    // negative id of a plain raw, and a negative id of a premix.
    AddRaw(src, 57, false, QStringLiteral("Сырьё 57 "), QStringLiteral("С57"));
    AddRaw(src, -12, false, QStringLiteral("Сырьё минус 12 "), QStringLiteral("С-12"));
    AddRaw(src, -13, true, QStringLiteral("Премикс минус 13 "), QStringLiteral("П-13"));
    // Here an automatic short name of the package's id names another raw.
    AddRaw(Dst.get(), 9999, true, QStringLiteral("Чужой премикс "), QStringLiteral("#$%^&*-13"));
    Export(etRaw, {57, -12, -13});
    const pugi::xml_node raws = Entry("Raw.xml").child("RawList");
    // The package holds the automatic name, made of a fixed prefix and the id -13, and not the
    // stored "П-13". It is thus the very short name that raw 9999 has in the second database.
    EXPECT_STREQ(raws.find_child_by_attribute("Raw", "IsPremix", "true").child("Header").child("ShortNames").child("Name").attribute("Value").value(),
                 "#$%^&*-13");
    Import(Dst.get());
    TFbDatabase* db = Dst.get();
    EXPECT_EQ(ScalarSql(db, QStringLiteral("select RAW_ID from RAW_DICT_LNG where RAW_NAME = 'Сырьё 57 1'")).toInt(), 57) << "a free positive id is kept";
    const int minus12 = ScalarSql(db, QStringLiteral("select RAW_ID from RAW_DICT_LNG where RAW_NAME = 'Сырьё минус 12 1'")).toInt();
    EXPECT_GT(minus12, 0) << "a raw made as a user's elsewhere gets a positive id here";
    // Found by its name, because the new id is not known beforehand. If the import had matched by
    // short name, it would have been taken for raw 9999.
    const int premix = ScalarSql(db, QStringLiteral("select RAW_ID from RAW_DICT_LNG where RAW_NAME = 'Премикс минус 13 1'")).toInt();
    EXPECT_GT(premix, 0) << "added, not taken for the raw whose short name looks like its own";
    EXPECT_NE(premix, 9999);
    // With a new id of 60, for example, the rows would be "1=#$%^&*60" and "2=#$%^&*60". In the
    // pattern only %1 is a placeholder; the other percent sign is followed by no digit, so arg
    // leaves it alone.
    EXPECT_EQ(Strings(db, QStringLiteral("select LANG_ID || '=' || RAW_SHORT_NAME from RAW_DICT_RAW_LNG where RAW_ID = %1 order by 1").arg(premix)),
              (QStringList{QStringLiteral("1=#$%^&*%1").arg(premix), QStringLiteral("2=#$%^&*%1").arg(premix)}))
        << "one automatic short name of its new id in every language it has a name in";
}

TEST_F(RawExchangeFixture, AnIgnoredNutrientLeavesItsValuesOutOfThePriceListRows)
{
    MakeLocalRowsOtherObjects();
    Export(etPriceList, {2});
    // Picks the nutrient with the most values in the list, the lowest id on a tie, so that leaving
    // it out makes a clear difference.
    const int qlt = ScalarSql(Src.get(), QStringLiteral("select first 1 v.QLT_ID from HOT_RAW_QLT v join HOT_RAW_LIST h on h.HOT_RAW_ID = v.HOT_RAW_ID "
                                                       "where h.HOT_RAW_LIST_ID = 2 group by v.QLT_ID order by count(*) desc, 1"))
                        .toInt();
    Import(Dst.get(), [&](TImporter& imp) {
        // The package uses the source's ids, so the id read from the source finds the nutrient
        // here, whatever id it has in the second database.
        TImportingObjectHolder* h = imp.GetImportingObjectsList(iotQlt).GetByID(qlt);
        ASSERT_TRUE(h);
        h->SetAction(oaIgnore);
    });
    const QString guid = ScalarSql(Src.get(), QStringLiteral("select GUID from HOT_RAW_LISTS where HOT_RAW_LIST_ID = 2")).toString();
    const int list = ScalarSql(Dst.get(), QStringLiteral("select HOT_RAW_LIST_ID from HOT_RAW_LISTS where upper(GUID) = upper(?)"), {guid}).toInt();
    const int all = ScalarSql(Src.get(), QStringLiteral("select count(*) from HOT_RAW_QLT v join HOT_RAW_LIST h on h.HOT_RAW_ID = v.HOT_RAW_ID "
                                                       "where h.HOT_RAW_LIST_ID = 2")).toInt();
    const int ofIgnored = ScalarSql(Src.get(), QStringLiteral("select count(*) from HOT_RAW_QLT v join HOT_RAW_LIST h on h.HOT_RAW_ID = v.HOT_RAW_ID "
                                                             "where h.HOT_RAW_LIST_ID = 2 and v.QLT_ID = ?"), {qlt}).toInt();
    // If no value belonged to the ignored nutrient, the count below would be right even if the
    // decision were not obeyed.
    ASSERT_GT(ofIgnored, 0);
    // With 100 values in the source list and 8 of them of the ignored nutrient, 92 would have to
    // arrive. The rows stay and only lose that one value.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from HOT_RAW_QLT v join HOT_RAW_LIST h on h.HOT_RAW_ID = v.HOT_RAW_ID "
                                                 "where h.HOT_RAW_LIST_ID = ?"), {list}).toInt(),
              all - ofIgnored)
        << "the other values are written";
}

TEST_F(RawExchangeFixture, ARowTakenFromTheDictionaryGetsThisDatabasesValuesOfItsRawUnderItsOwn)
{
    Export(etPriceList, {2});
    // Raw 2001's row asks for the dictionary's values and brings one of its own.
    std::vector<TZipEntry> entries = ReadZip(Package);
    // Keeps the id of the one nutrient whose value stays in the row, so that the two checks at the
    // end can treat it apart from the others.
    int own = 0;
    for (TZipEntry& e : entries)
        if (e.Name == QLatin1String("PriceLists.xml")) {
            pugi::xml_document doc;
            doc.load_buffer(e.Bytes.constData(), size_t(e.Bytes.size()));
            pugi::xml_node row = doc.document_element().child("PriseLists").child("PriceList").child("RawList").find_child_by_attribute("Raw", "RawID", "2001");
            row.attribute("TakeFromDictionary").set_value("true");
            pugi::xml_node values = row.child("QltList");
            own = values.first_child().attribute("ID").as_int();
            // Removes the second child again and again until only the first is left. The row then
            // brings a single value, and all others have to come from the dictionary.
            while (values.first_child().next_sibling())
                values.remove_child(values.first_child().next_sibling());
            // A value set apart from the dictionary's, so the last check can tell where the stored
            // one came from.
            values.first_child().attribute("Val").set_value("777");
            std::ostringstream out;
            doc.save(out, "", pugi::format_raw);
            e.Bytes = QByteArray::fromStdString(out.str());
        }
    WriteZip(Package, entries);
    TFbDatabase* db = Dst.get();
    // A new GUID makes the list of the package a new one here. The raws keep theirs, so raw 2001
    // is still the same object in both databases.
    ExecSql(db, QStringLiteral("update HOT_RAW_LISTS set GUID = uuid_to_char(gen_uuid())"));
    // Shifts this database's values away from the source's. Without that, values copied from the
    // source would look the same as values taken from this dictionary.
    ExecSql(db, QStringLiteral("update RAW_QLT set QLT_VAL = QLT_VAL + 1000 where RAW_ID = 2001"));
    Import(db);
    const QString guid = ScalarSql(Src.get(), QStringLiteral("select GUID from HOT_RAW_LISTS where HOT_RAW_LIST_ID = 2")).toString();
    // A subquery that yields the id of the imported row, for use inside the queries below. The
    // GUID is filled in here already, so the text has no placeholder left that a later arg call
    // could hit.
    const QString row = QStringLiteral("(select h.HOT_RAW_ID from HOT_RAW_LIST h join HOT_RAW_LISTS l on l.HOT_RAW_LIST_ID = h.HOT_RAW_LIST_ID "
                                       "where upper(l.GUID) = upper('%1') and h.RAW_ID = 2001)").arg(guid);
    EXPECT_EQ(Strings(db, QStringLiteral("select QLT_ID || '=' || QLT_VAL from HOT_RAW_QLT where HOT_RAW_ID = %1 and QLT_ID <> %2 order by QLT_ID").arg(row).arg(own)),
              Strings(db, QStringLiteral("select QLT_ID || '=' || QLT_VAL from RAW_QLT where RAW_ID = 2001 and QLT_ID <> %1 order by QLT_ID").arg(own)))
        << "this database's values of the raw";
    EXPECT_EQ(ScalarSql(db, QStringLiteral("select QLT_VAL from HOT_RAW_QLT where HOT_RAW_ID = %1 and QLT_ID = ?").arg(row), {own}).toDouble(), 777.0)
        << "the row's own value over them";
}

TEST_F(RawExchangeFixture, AFlagThisDatabaseLacksKeepsItsCodeAndCaptionsAndTheStaffHoldsItsFlags)
{
    TFbDatabase* db = Dst.get();
    // Flag 2 is needed by both employees of the client, so the import has to create it before
    // their flags can be kept.
    ExecSql(db, QStringLiteral("delete from EMP_TYPE_FLAGS where EMP_TYPE_FLAG = 2"));
    MakeLocalRowsOtherObjects();
    Export(etPriceList, {2});
    // Three rows in EMP_RESP use the flags, but only two different flags are among them.
    EXPECT_EQ(Entry("Clients.xml").child("EmployeFlags").select_nodes("Flag").size(), 2u) << "each flag once";
    Import(db);
    // The flag has no GUID and is known by its code, so the captions can be read by code 2 in both
    // databases.
    EXPECT_EQ(Strings(db, QStringLiteral("select LANG_ID || '=' || FLAG_NAME from EMP_TYPE_FLAGS_LNG where EMP_TYPE_FLAG = 2 order by 1")),
              Strings(Src.get(), QStringLiteral("select LANG_ID || '=' || FLAG_NAME from EMP_TYPE_FLAGS_LNG where EMP_TYPE_FLAG = 2 order by 1")));
    EXPECT_EQ(Strings(db, QStringLiteral("select e.EMP_NAME || ':' || r.EMP_TYPE_FLAG from EMP_DCT e join EMP_RESP r on r.EMP_ID = e.EMP_ID "
                                         "join CLIENTS_DICT c on c.CLIENT_ID = e.CLIENT_ID where c.CLIENT_NAME = 'Птицефабрика' order by 1")),
              (QStringList{QStringLiteral("Сотрудник 1:1"), QStringLiteral("Сотрудник 1:2"), QStringLiteral("Сотрудник 2:2")}))
        << "the price list's client arrives with its staff";
    // New clients are numbered below zero, unlike raws, which get positive ids.
    EXPECT_LT(ScalarSql(db, QStringLiteral("select CLIENT_ID from CLIENTS_DICT where CLIENT_NAME = 'Птицефабрика'")).toInt(), 0)
        << "a new client gets a new id as the program gives it";
}

TEST_F(RawExchangeFixture, RawsNestedInEachOtherTravelOnceAndArriveWithTheirIngredients)
{
    TFbDatabase* src = Src.get();
    // 2001 holds 2002 (a source row), 2002 holds 2001 back, 2003 holds itself.
    ExecSql(src, QStringLiteral("insert into RAW_NESTED_INGRS (RAW_ID, NESTED_ING_ID, PCT) values (2002, 2001, 10)"));
    ExecSql(src, QStringLiteral("insert into RAW_NESTED_INGRS (RAW_ID, NESTED_ING_ID, PCT) values (2003, 2003, 5)"));
    // Raw 2002 is not asked for, so it can enter the package only as an ingredient of 2001.
    Export(etRaw, {2001, 2003});
    std::vector<QString> ids;
    for (pugi::xml_node r = Entry("Raw.xml").child("RawList").child("Raw"); r; r = r.next_sibling("Raw"))
        ids.push_back(QString::fromUtf8(r.child("Header").attribute("ID").value()));
    EXPECT_EQ(ids, (std::vector<QString>{"2001", "2002", "2003"})) << "an ingredient after the raw that holds it, each once";
    MakeLocalRowsOtherObjects();
    Import(Dst.get());
    // Ingredients are compared as pairs of GUIDs with the percentage, since the ids differ after
    // the import. The same text runs on both databases.
    const char* nested = "select upper(r.GUID) || '>' || upper(i.GUID) || '=' || n.PCT from RAW_NESTED_INGRS n join RAW_DICT r on r.RAW_ID = n.RAW_ID "
                         "join RAW_DICT i on i.RAW_ID = n.NESTED_ING_ID where n.RAW_ID in (select RAW_ID from RAW_DICT where upper(GUID) in "
                         "(upper('%1'), upper('%2'), upper('%3'))) order by 1";
    const auto guid = [&](int id) { return ScalarSql(src, QStringLiteral("select GUID from RAW_DICT where RAW_ID = ?"), {id}).toString(); };
    // All three GUIDs are filled in by one arg call, which replaces the placeholders together.
    const QString sql = QString::fromLatin1(nested).arg(guid(2001), guid(2002), guid(2003));
    EXPECT_EQ(Strings(Dst.get(), sql), Strings(src, sql));
    // The three rows are 2001 holding 2002 at 40, 2002 holding 2001 at 10 and 2003 holding itself
    // at 5. The count also rules out that two empty results were compared.
    EXPECT_EQ(Strings(Dst.get(), sql).size(), 3);
}

TEST_F(RawExchangeFixture, AFolderTravelsAloneAndEveryRowAndRawCarriesItsListsEvenEmpty)
{
    TFbDatabase* src = Src.get();
    // Prepares a client without a group, which must appear in the package with "0" as its group
    // id.
    ExecSql(src, QStringLiteral("update CLIENTS_DICT set CLIENT_GROUP_ID = null where CLIENT_ID = 1"));
    // Prepares a raw without nutrient values, for which the package should have no RawQltList at
    // all.
    ExecSql(src, QStringLiteral("delete from RAW_QLT where RAW_ID = 2010"));
    // List 1 is a folder and list 2 a real price list, so both forms appear in one package.
    Export(etPriceList, {1, 2});
    const pugi::xml_node lists = Entry("PriceLists.xml").child("PriseLists");
    const pugi::xml_node folder = lists.find_child_by_attribute("PriceList", "ID", "1");
    EXPECT_STREQ(folder.attribute("IsGroup").value(), "true");
    EXPECT_FALSE(folder.first_child()) << "a folder without its content";
    EXPECT_STREQ(lists.find_child_by_attribute("PriceList", "ID", "2").attribute("CreationDate").value(),
                 qPrintable(XmlDateTimeText(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)))));
    // The lists of ingredients and effects must be present even where they have no entries; an
    // absent element tests as false. The id in the message tells which row failed.
    for (pugi::xml_node row : lists.find_child_by_attribute("PriceList", "ID", "2").child("RawList").children("Raw")) {
        EXPECT_TRUE(row.child("NestedIngredingredientsList")) << row.attribute("RawID").value();
        EXPECT_TRUE(row.child("FmntAff")) << row.attribute("RawID").value();
        EXPECT_STREQ(row.attribute("TakeFromDictionary").value(), "false");
    }
    pugi::xml_node raw;
    // The id is on the Header child here, so find_child_by_attribute, used for lists and clients,
    // would not find the raw by it.
    for (pugi::xml_node r : Entry("Raw.xml").child("RawList").children("Raw"))
        if (QLatin1String(r.child("Header").attribute("ID").value()) == QLatin1String("2010"))
            raw = r;
    // Without this, an absent raw would pass the checks for absent children, as looking up a child
    // of an empty node gives an empty node.
    ASSERT_TRUE(raw);
    EXPECT_FALSE(raw.child("RawQltList")) << "no values, no list";
    EXPECT_TRUE(raw.child("FmntAff") && raw.child("QltTensorList") && raw.child("NestedIngredingredientsList"));
    EXPECT_FALSE(raw.child("V_2")) << "no enzyme categories";
    const pugi::xml_node clients = Entry("Clients.xml");
    const pugi::xml_node own = clients.child("ClientsList").find_child_by_attribute("Client", "ID", "1");
    EXPECT_STREQ(own.attribute("ClientGroupID").value(), "0");
    // The groups are 1, 2 and 3, the chain above client 2. Group 1 comes first, so a parent is
    // already known when a group below it is read.
    EXPECT_EQ(clients.child("ClientGroups").select_nodes("Group").size(), 3u) << "the other client's group after its ancestors, each once";
    EXPECT_STREQ(clients.child("ClientGroups").first_child().attribute("ID").value(), "1");
}

std::string CaseName(const ::testing::TestParamInfo<int>& info)
{
    // In the order of Cases(), one entry for each. A new case without a name here would read past
    // the end of the array. The Name field cannot be used instead, since a test name may not
    // contain the spaces that "price lists" has.
    static const char* const names[] = {"PriceLists", "RawMaterials", "Products", "Clients"};
    return names[info.param];
}

// The end of Range is exclusive, so four cases give the indexes 0 to 3. The size is taken from
// Cases(), and a new case runs without a change to this line.
INSTANTIATE_TEST_SUITE_P(Kinds, RawExchangeTest, ::testing::Range(0, int(Cases().size())), CaseName);

} // namespace
