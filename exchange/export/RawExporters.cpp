/*
 * Writes clients, price lists, raw materials and products, with the groups, employees, flags and
 * input norms that belong to them, into their documents. The driver calls ExportObject for an
 * object, which reads its row, adds its element and passes ids it refers to on to
 * TExporter::AddObjID; that call can write the other object at once, even through the same
 * exporter. Rows of a list that leads to other objects are therefore collected in a vector first.
 * Groups reached through their members, norms and employee flags do not pass through the driver,
 * so each exporter keeps sorted id lists of its own to write them once. AddRawExporters connects
 * the exporters to the kinds they handle.
 */
#include "exchange/export/RawExporters.h"

#include "exchange/export/DictExporters.h"
#include "platform/base/Values.h"

#include <algorithm>

using namespace ExportRows;

namespace {

// Enters `id` into the sorted list; false when it was there already.
bool EnterOnce(std::vector<int>& list, int id)
{
    // The list has to stay sorted for the binary search. With {3, 7}, entering 5 finds the place
    // of 7 and gives {3, 5, 7}; entering 7 afterwards changes nothing and returns false.
    const auto at = std::lower_bound(list.begin(), list.end(), id);
    if (at != list.end() && *at == id)
        return false;
    list.insert(at, id);
    return true;
}

// For statements whose single parameter is an id. The result may be empty, so callers test Eof
// before they read a field.
IStoredQuery Rows(TExporter& run, TExportSql sql, int key) { return run.Store().Run(sql, {key}); }

// The row of a group still to write (null for 0 or a group written
// already); entered before its parent is followed, so a cycle ends.
IStoredQuery GroupToWrite(std::vector<int>& written, TExporter& run, TExportSql sql, int groupID, const char* type)
{
    // A group that points back at itself through its parents ends here: with 5 under 8 and 8 under
    // 5, writing 5 enters both, the second request for 5 gets null, and 8 is written before 5.
    if (groupID == 0 || !EnterOnce(written, groupID))
        return nullptr;
    IStoredQuery q = Rows(run, sql, groupID);
    // A missing group is an error that ends the export, unlike a missing raw material, product or
    // input norm, which is passed over.
    if (q->Eof())
        throw EExchangeError(QStringLiteral("Object ID=%1 type=%2 not found!").arg(groupID).arg(QLatin1String(type)));
    return q;
}

bool Flag(const IStoredQuery& q, int field) { return q->Fields(field).AsInteger() != 0; }

} // namespace

// Clients.

TClientExporter::TClientExporter(TExporter& owner) : TAbstObjExporter(owner)
{
    AddExportType(etClient);
    InitDocument(etClient);
}

// Gives the client id a document should carry. With the option on, client 15 is added to the run
// and 15 is returned; with it off the result is 0 and the client stays out, so no document names a
// client the package does not hold on its account. Callers must write the returned value, not the
// id they passed in.
int TClientExporter::Reference(TExporter& run, int clientID)
{
    if (clientID == 0 || !run.Parameters().GetValue(QStringLiteral("Exporter.ExportClients")).toBool())
        return 0;
    run.AddObjID(etClient, clientID);
    return clientID;
}

QUuid TClientExporter::FlagGuid(int flagID)
{
    // A version 5 UUID is computed from the namespace and the text alone, so a flag id gives the
    // same GUID in any run and any database. Changing either the namespace or the text would give
    // flags other GUIDs than those in packages already written.
    static const QUuid space(QStringLiteral("{8f6b2d1e-3c4a-4e5f-9a7b-1d2c3e4f5a6b}"));
    return QUuid::createUuidV5(space, QStringLiteral("EMP_TYPE_FLAG %1").arg(flagID));
}

void TClientExporter::ExportObject(TExportType type, int id)
{
    // The base call comes first so that a kind this exporter does not handle is refused before
    // anything is queried or added.
    TAbstObjExporter::ExportObject(type, id);
    TExporter& run = Owner();
    IStoredQuery c = ObjectRow(*this, type, id, TExportSql::SelectClientsDict);
    const int groupID = c->Fields(4).AsInteger();
    // Done before the client's element is added, so a missing group stops the export with no
    // half-filled client in the list.
    WriteGroup(groupID);
    TXMLClientType_client client = Dict().ClientsList().Add();
    client.SetID(id);
    client.SetGUID(StoredGuid(c->Fields(0).AsString()));
    client.SetSequenceID(c->Fields(1).AsInteger());
    client.SetName(c->Fields(2).AsString());
    client.SetFName(c->Fields(3).AsString());
    client.SetClientGroupID(groupID);
    client.SetAddress(c->Fields(5).AsString());
    client.SetEMail(c->Fields(6).AsString());
    client.Setwww(c->Fields(7).AsString());
    client.SetOtherContacts(c->Fields(8).AsString());
    client.SetExternalID(c->Fields(9).AsString());
    struct TEmployee {
        int ID, Sequence;
        QString Name, TypeName, Guid;
    };
    // The list of employees is read to its end before the loop below runs a further query for each
    // of them.
    std::vector<TEmployee> staff;
    for (IStoredQuery q = Rows(run, TExportSql::SelectEmpDct, id);
         !q->Eof(); q->Next())
        staff.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsInteger(), q->Fields(2).AsString(), q->Fields(3).AsString(),
                         q->Fields(4).AsString()});
    for (const TEmployee& e : staff) {
        TXMLEmployeeType_client emp = Dict().EmployeesList().Add();
        emp.SetID(e.ID);
        emp.SetGUID(StoredGuid(e.Guid));
        emp.SetClientID(id);
        emp.SetSequenceID(e.Sequence);
        emp.SetName(e.Name);
        emp.SetTypeName(e.TypeName);
        std::vector<int> flags;
        for (IStoredQuery q = Rows(run, TExportSql::SelectEmpResp, e.ID); !q->Eof(); q->Next())
            flags.push_back(q->Fields(0).AsInteger());
        // An employee without flags never reaches the EmployeFlags accessor, so no list is
        // requested for them. Steps added to the end of this loop would be skipped for such
        // employees too.
        if (flags.empty())
            continue;
        TXMLIDListType_ct held = emp.EmployeFlags();
        for (int f : flags) {
            held.AddID(f);
            // The id has already gone into the employee's own list; this test concerns the shared
            // description of the flag. If two employees hold flag 4, both lists name 4 and the
            // document describes it once.
            if (!EnterOnce(FFlagIDList, f))
                continue;
            TXMLEmployeFlagType_client flag = Dict().EmployeFlags().Add();
            flag.SetID(f);
            flag.SetGUID(FlagGuid(f));
            WriteLngNames(flag.Names(), QStringLiteral("EMP_TYPE_FLAGS_LNG"), QStringLiteral("EMP_TYPE_FLAG"), QStringLiteral("FLAG_NAME"), f);
        }
    }
}

// Writes the group after its ancestors, so a reader going from top to bottom meets a parent first:
// for 12 under 4, with 4 at the top, the order is 4, 12. Does nothing for 0 or for a group written
// before.
void TClientExporter::WriteGroup(int groupID)
{
    IStoredQuery q = GroupToWrite(FGrpIDList, Owner(), TExportSql::SelectClientGroups, groupID, "ClientGroup");
    if (!q)
        return;
    // Everything needed from the row is copied before the recursion, which runs the same statement
    // for the parent; nothing is read from `q` after it.
    const int parent = q->Fields(0).AsInteger();
    const int sequence = q->Fields(1).AsInteger();
    const QString name = q->Fields(2).AsString();
    const QUuid guid = StoredGuid(q->Fields(3).AsString());
    WriteGroup(parent);
    TXMLClientGroupType_client g = Dict().ClientGroups().Add();
    g.SetID(groupID);
    g.SetParentID(parent);
    g.SetSequenceID(sequence);
    g.SetName(name);
    g.SetGUID(guid);
}

// Price lists.

TPriceListExporter::TPriceListExporter(TExporter& owner) : TAbstObjExporter(owner)
{
    AddExportType(etPriceList);
    InitDocument(etPriceList);
}

// These statements are keyed by the id of a price row, because ExportObject passes HotRawID to
// WriteFmntAffection, not the id of the list or of the raw material.
void TPriceListExporter::GetFmntAffectionSQL(TExportSql& rawSQL, TExportSql& qltSQL)
{
    rawSQL = TExportSql::SelectHotRawFmntAffRaw;
    qltSQL = TExportSql::SelectHotRawFmntAffQlt;
}

// Writes the list's own fields, then one element per priced raw material with its ingredients,
// enzyme effects and nutrient values. Raw materials, nutrients and units that are named are added
// to the run along the way.
void TPriceListExporter::ExportObject(TExportType type, int id)
{
    TAbstObjExporter::ExportObject(type, id);
    TExporter& run = Owner();
    IStoredQuery l = ObjectRow(*this, type, id, TExportSql::SelectHotRawLists);
    const int clientID = l->Fields(3).AsInteger();
    const bool isGroup = Flag(l, 4);
    TXMLPriceListType_price list = Dict().PriseLists().Add();
    list.SetID(id);
    list.SetParent(l->Fields(0).AsInteger());
    list.SetName(l->Fields(1).AsString());
    list.SetGUID(StoredGuid(l->Fields(2).AsString()));
    // A null date becomes an invalid QDateTime, which is written below as an empty text.
    const QDateTime created = l->Fields(6).IsNull() ? QDateTime() : l->Fields(6).AsDateTime();
    list.SetClientID(TClientExporter::Reference(run, clientID));
    list.SetIsGroup(isGroup);
    list.SetSequenceID(l->Fields(5).AsInteger());
    list.SetCreationDate(created.isValid() ? XmlDateTimeText(created) : QString());
    if (isGroup)
        return; // a folder travels without its content
    // The members are not in the order of the select: CurrID comes from column 4, Price from 2 and
    // CurrPrice from 3. A change to the statement's columns has to be followed in the push_back
    // below.
    struct TRow {
        int HotRawID, RawID, CurrID;
        double Price, CurrPrice;
        bool Manual, ByDM;
    };
    std::vector<TRow> rows;
    for (IStoredQuery q = Rows(run, TExportSql::SelectHotRawList, id);
         !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsInteger(), q->Fields(4).AsInteger(), q->Fields(2).AsDouble(),
                        q->Fields(3).AsDouble(), Flag(q, 5), Flag(q, 6)});
    if (rows.empty())
        return;
    TXMLPriceRawList_price rawList = list.RawList();
    for (const TRow& r : rows) {
        TXMLPriceRawType_price raw = rawList.Add();
        raw.SetHotRawID(r.HotRawID);
        run.AddObjID(etRaw, r.RawID);
        raw.SetRawID(r.RawID);
        raw.SetPrice(r.Price);
        raw.SetCurrPrice(r.CurrPrice);
        raw.SetCurrID(r.CurrID);
        raw.SetManual(r.Manual);
        raw.SetQltByDM(r.ByDM);
        raw.SetTakeFromDictionary(false);
        TXMLPriceNestedIngredients_price nested = raw.NestedIngredingredientsList();
        // Keyed by the price row, so the same raw material may have different ingredients in two
        // lists. The rows are collected first because adding an ingredient can export a raw
        // material, with queries of its own.
        std::vector<std::pair<int, double>> ingredients;
        for (IStoredQuery q = Rows(run, TExportSql::SelectHotRawNestedIngrs, r.HotRawID);
             !q->Eof(); q->Next())
            ingredients.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).AsDouble());
        for (const auto& [ingredient, pct] : ingredients) {
            run.AddObjID(etRaw, ingredient);
            TXMLNestedIngredientType_ct n = nested.Add();
            n.SetRawID(ingredient);
            n.SetPercent(pct);
        }
        WriteFmntAffection(raw.FmntAff(), r.HotRawID);
        // A value without its own unit is in its nutrient's unit.
        struct TValue {
            int Qlt, Measure;
            double Val, InDM;
            bool Calc;
        };
        std::vector<TValue> values;
        for (IStoredQuery q = Rows(run, TExportSql::SelectHotRawQlt, r.HotRawID);
             !q->Eof(); q->Next())
            values.push_back({q->Fields(0).AsInteger(), q->Fields(4).AsInteger(), q->Fields(1).AsDouble(), q->Fields(2).AsDouble(), Flag(q, 3)});
        // The nutrient values are the last part of a row. Anything added after them in this loop
        // would be skipped for a row that has none.
        if (values.empty())
            continue;
        TXMLPriceQltList_price qltList = raw.QltList();
        for (const TValue& v : values) {
            TXMLPriceQltType_price qlt = qltList.Add();
            // The nutrient and its unit are added to the run here so that the ids written in this
            // element can be resolved within the package.
            run.AddObjID(etQlt, v.Qlt);
            qlt.SetID(v.Qlt);
            qlt.SetVal(v.Val);
            qlt.SetInDM(v.InDM);
            qlt.SetIsCalc(v.Calc);
            run.AddObjID(etMeasureUnit, v.Measure);
            qlt.SetMeaID(v.Measure);
        }
    }
}

// Raw materials.

TRawExporter::TRawExporter(TExporter& owner) : TAbstObjExporter(owner)
{
    // Both kinds go into one document, the one made for etRaw, where the groups have a list of
    // their own beside the raw materials.
    AddExportType(etRaw);
    AddExportType(etRawGroup);
    InitDocument(etRaw);
}

// Keyed by the raw material's id, in contrast to the price list's pair, which is keyed by the
// price row.
void TRawExporter::GetFmntAffectionSQL(TExportSql& rawSQL, TExportSql& qltSQL)
{
    rawSQL = TExportSql::SelectRawFmntAffRaw;
    qltSQL = TExportSql::SelectRawFmntAffQlt;
}

// Reached in two ways: from a raw material that lies in the group, and from ExportObject when the
// group is added as an object itself. FGrpIDList covers both, and ancestors are written first.
void TRawExporter::WriteRawGroup(int groupID)
{
    IStoredQuery q = GroupToWrite(FGrpIDList, Owner(), TExportSql::SelectRawGroups, groupID, "RawGroup");
    if (!q)
        return;
    // Copied before the recursion, as the parent's call runs the same statement.
    const int parent = q->Fields(0).AsInteger();
    const int sequence = q->Fields(1).AsInteger();
    const QUuid guid = StoredGuid(q->Fields(2).AsString());
    WriteRawGroup(parent); // the root has none
    TXMLRawGroupType_raw g = Dict().RawGroups().Add();
    TXMLObjectHeaderType_ct h = g.Header();
    h.SetID(groupID);
    h.SetGUID(guid);
    SetNameInDBLang(h.Names().Add(), DataLangName(Owner(), QStringLiteral("RAW_GROUPS_LNG"), QStringLiteral("RAW_GROUP_ID"),
                                                  QStringLiteral("RAW_GROUP_NAME"), groupID));
    h.SetSequenceID(sequence);
    g.SetParentID(parent);
}

void TRawExporter::ExportObject(TExportType type, int id)
{
    TAbstObjExporter::ExportObject(type, id);
    // The driver does not know of groups written on behalf of a raw material. If raw 40 has
    // already brought group 6 along and an input norm then adds group 6, this call still comes,
    // and WriteRawGroup finds 6 in its list and writes nothing.
    if (type == etRawGroup) {
        WriteRawGroup(id);
        return;
    }
    TExporter& run = Owner();
    // A product that is no raw material has no row here: nothing is written.
    IStoredQuery q = Rows(run, TExportSql::SelectRaw, id);
    if (q->Eof())
        return;
    const int groupID = q->Fields(2).AsInteger();
    // Comes after the Eof test, so an id that has no raw material brings no group into the
    // document.
    WriteRawGroup(groupID);
    TXMLRawType_raw raw = Dict().RawList().Add();
    TXMLObjectHeaderWSNType_ct h = raw.Header();
    h.SetID(id);
    h.SetGUID(StoredGuid(q->Fields(0).AsString()));
    h.SetSequenceID(q->Fields(1).AsInteger());
    SetNameInDBLang(h.Names().Add(), DataLangName(run, QStringLiteral("RAW_DICT_LNG"), QStringLiteral("RAW_ID"), QStringLiteral("RAW_NAME"), id));
    const bool isPremix = Flag(q, 4);
    // A premix gets a generated short name, the prefix followed by its id: premix 512 ends in
    // "512". Its short name in RAW_DICT_RAW_LNG is not looked at.
    SetNameInDBLang(h.ShortNames().Add(),
                    isPremix ? QString::fromLatin1(AutoRawShortNamePrefix) + QString::number(id)
                             : DataLangName(run, QStringLiteral("RAW_DICT_RAW_LNG"), QStringLiteral("RAW_ID"), QStringLiteral("RAW_SHORT_NAME"), id));
    raw.SetGroupID(groupID);
    raw.SetExternalID(q->Fields(3).AsString());
    raw.SetIsPremix(isPremix);
    raw.SetRoundDigits(q->Fields(5).AsInteger());
    const int primary = q->Fields(6).AsInteger();
    run.AddObjID(etQlt, primary);
    raw.SetPrimaryQltID(primary);
    raw.SetComment(q->Fields(7).AsString());
    raw.SetIsOuterDoze(Flag(q, 8));
    raw.SetCoeffLost(q->Fields(9).AsDouble());
    raw.SetCurrencyID(q->Fields(10).AsInteger());
    raw.SetIsPremixSource(Flag(q, 11));
    raw.SetQltByDM(Flag(q, 12));
    raw.SetIsFerment(Flag(q, 13));
    raw.SetPrmxConc(q->Fields(14).AsDouble());
    raw.SetIsTara(Flag(q, 15));
    raw.SetManualQltCalc(Flag(q, 16));
    raw.SetIsFiller(Flag(q, 17));
    raw.SetDoze(q->Fields(18).AsDouble());
    raw.SetCreditPct(q->Fields(19).AsDouble());
    raw.SetFeedType(q->Fields(20).AsInteger());
    const int ftl = q->Fields(21).AsInteger();
    run.AddObjID(etPhytaseTensor, ftl);
    raw.SetFTLID(ftl);
    // Finds its statements through GetFmntAffectionSQL above, so the id has to be the raw
    // material's.
    WriteFmntAffection(raw.FmntAff(), id);

    // Dose-response tables: one per animal kind, a curve per nutrient.
    TXMLTensorListType_raw tensors = raw.QltTensorList();
    struct TCurve {
        int Tensor, Beast, Curve, Qlt, Measure;
    };
    // Collected first, since the loop below adds animals, nutrients and units to the run and
    // queries the points of each curve.
    std::vector<TCurve> curves;
    for (IStoredQuery c = Rows(run, TExportSql::SelectRawQltTensor, id);
         !c->Eof(); c->Next())
        curves.push_back({c->Fields(0).AsInteger(), c->Fields(1).AsInteger(), c->Fields(2).AsInteger(), c->Fields(3).AsInteger(),
                          c->Fields(4).AsInteger()});
    TXMLTensorType_raw tensor;
    int lastTensor = 0;
    for (const TCurve& c : curves) {
        // A new element starts whenever the tensor id differs from the previous row's, so rows of
        // one tensor have to arrive together or it would be split. Rows (7, curve 1), (7, curve
        // 2), (9, curve 0) give two elements, the first with two curves. The IsNull test starts
        // the first element even if its id equals the initial 0.
        if (tensor.IsNull() || c.Tensor != lastTensor) {
            lastTensor = c.Tensor;
            tensor = tensors.Add();
            run.AddObjID(etBst, c.Beast);
            tensor.SetBeastID(c.Beast);
        }
        // A row without a curve still leaves its table in the document, with the animal and no
        // nutrients.
        if (c.Curve == 0)
            continue;
        TXMLTensorQltType_raw qlt = tensor.QltList().Add();
        run.AddObjID(etQlt, c.Qlt);
        qlt.SetQltID(c.Qlt);
        run.AddObjID(etMeasureUnit, c.Measure);
        qlt.SetMeasureID(c.Measure);
        TXMLValues_raw values = qlt.Values();
        // These rows can be written while they are read, because nothing in the loop adds an
        // object to the run.
        for (IStoredQuery p = Rows(run, TExportSql::SelectRawQltTensorValues, c.Curve);
             !p->Eof(); p->Next()) {
            TXMLTensorValueType_raw v = values.Add();
            v.SetDose(p->Fields(0).AsDouble());
            v.SetCoeff(p->Fields(1).AsDouble()); // an empty coefficient travels as 0
        }
    }

    // Nutrient values; a value without its own unit is in its nutrient's unit.
    struct TValue {
        int Qlt, Measure;
        double Val, InDM;
        bool Calc;
    };
    // The unit is column 4 of the select but second in the struct, as in the price list's values.
    std::vector<TValue> values;
    for (IStoredQuery v = Rows(run, TExportSql::SelectRawQlt, id);
         !v->Eof(); v->Next())
        values.push_back({v->Fields(0).AsInteger(), v->Fields(4).AsInteger(), v->Fields(1).AsDouble(), v->Fields(2).AsDouble(), Flag(v, 3)});
    // Without values the RawQltList accessor is not called at all.
    if (!values.empty()) {
        TXMLRawQltList_raw list = raw.RawQltList();
        for (const TValue& v : values) {
            TXMLRawQltType_raw rq = list.Add();
            run.AddObjID(etQlt, v.Qlt);
            rq.SetQltID(v.Qlt);
            rq.SetQltVal(v.Val);
            rq.SetValueInDM(v.InDM);
            rq.SetIsCalcByFormula(v.Calc);
            run.AddObjID(etMeasureUnit, v.Measure);
            rq.SetMeasureID(v.Measure);
        }
    }

    // Nested ingredients: an ingredient raw is written after this raw.
    TXMLNestedIngredingredientsList_raw nested = raw.NestedIngredingredientsList();
    // Read to the end before the loop, which can re-enter this very method.
    std::vector<std::pair<int, double>> ingredients;
    for (IStoredQuery n = Rows(run, TExportSql::SelectRawNestedIngrs, id); !n->Eof(); n->Next())
        ingredients.emplace_back(n->Fields(0).AsInteger(), n->Fields(1).AsDouble());
    for (const auto& [ingredient, pct] : ingredients) {
        TXMLNestedIngredientType_ct n = nested.Add();
        n.SetRawID(ingredient);
        n.SetPercent(pct);
        // May call ExportObject again for the ingredient, down through its own ingredients. By now
        // the fields needed from `q` have all been read, and `raw` is already in the document.
        // Ingredients that contain each other do not loop, because the second addition of an id
        // writes nothing.
        run.AddObjID(etRaw, ingredient);
    }

    std::vector<int> categories;
    for (IStoredQuery c = Rows(run, TExportSql::SelectRawFermentExt, id); !c->Eof(); c->Next())
        categories.push_back(c->Fields(0).AsInteger());
    // The V_2 part is touched only when there is a category to put into it.
    if (!categories.empty()) {
        TXMLIDListType_ct list = raw.V_2().FermentCategories();
        for (int c : categories)
            list.AddID(c);
    }
}

// Products.

TProdExporter::TProdExporter(TExporter& owner) : TAbstObjExporter(owner)
{
    AddExportType(etProd);
    InitDocument(etProd);
}

// Follows the same scheme as the raw groups: enter the id, copy the row, write the parent, then
// the group. Products are the sole callers here, as this exporter does not register the product
// group as a kind of its own.
void TProdExporter::WriteProdGroup(int groupID)
{
    IStoredQuery q = GroupToWrite(FGrpIDList, Owner(), TExportSql::SelectProdGroups, groupID, "ProdGroup");
    if (!q)
        return;
    const int parent = q->Fields(0).AsInteger();
    const int sequence = q->Fields(1).AsInteger();
    const QUuid guid = StoredGuid(q->Fields(2).AsString());
    const QString okp = q->Fields(3).AsString(), direction = q->Fields(4).AsString();
    WriteProdGroup(parent);
    TXMLProdGroupType_prod g = Dict().ProdGroups().Add();
    TXMLObjectHeaderType_ct h = g.Header();
    h.SetID(groupID);
    h.SetGUID(guid);
    SetNameInDBLang(h.Names().Add(), DataLangName(Owner(), QStringLiteral("PROD_GROUPS_LNG"), QStringLiteral("PROD_GROUP_ID"),
                                                  QStringLiteral("PROD_GROUP_NAME"), groupID));
    h.SetSequenceID(sequence);
    g.SetParentID(parent);
    g.SetOKP(okp);
    g.SetDirectionToUse(direction);
}

// Writes a norm that several products may share. If products 10 and 11 both use norm 3, each
// carries the id 3 and the norm appears once. The id is entered before the query, so a norm
// without a row is not looked up again for the next product.
void TProdExporter::WriteRawInputNorm(int normID)
{
    if (normID == 0 || !EnterOnce(FRawInputNormsList, normID))
        return;
    TExporter& run = Owner();
    IStoredQuery q = Rows(run, TExportSql::SelectRawInputNorms, normID);
    if (q->Eof())
        return; // the product still names it
    const int sequence = q->Fields(0).AsInteger();
    const int beast = q->Fields(1).AsInteger();
    const QUuid guid = StoredGuid(q->Fields(2).AsString());
    TXMLRawInputNormType_prod norm = Dict().RawInputNorms().Add();
    TXMLObjectHeaderType_ct h = norm.Header();
    h.SetID(normID);
    run.AddObjID(etBst, beast);
    norm.SetBeastID(beast);
    h.SetGUID(guid);
    h.SetSequenceID(sequence);
    SetNameInDBLang(h.Names().Add(), DataLangName(run, QStringLiteral("RAW_INPUT_NORMS_LNG"), QStringLiteral("RAW_INPUT_NORM_ID"),
                                                  QStringLiteral("RAW_INPUT_NORM_NAME"), normID));
    struct TValue {
        int Group;
        double Min, Max, OptMin, OptMax;
    };
    std::vector<TValue> values;
    for (IStoredQuery v = Rows(run, TExportSql::SelectRawInputNormValues, normID);
         !v->Eof(); v->Next())
        values.push_back({v->Fields(0).AsInteger(), v->Fields(1).AsDouble(), v->Fields(2).AsDouble(), v->Fields(3).AsDouble(), v->Fields(4).AsDouble()});
    // The norm keeps its header and animal even without values. The values must stay the last part
    // of this method, as nothing after them runs for such a norm.
    if (values.empty())
        return;
    TXMLValues_prod list = norm.Values();
    for (const TValue& v : values) {
        TXMLRawInputNormValueType_prod value = list.Add();
        value.SetRawGroupID(v.Group);
        // Goes to the raw material exporter through the driver, so the group and its ancestors
        // land in that document, not in this one.
        run.AddObjID(etRawGroup, v.Group);
        value.SetMin(v.Min);
        value.SetMax(v.Max);
        value.SetOptimalMin(v.OptMin);
        value.SetOptimalMax(v.OptMax);
    }
}

// Writes the group, the product's own fields, its nutrient requirements, its input norm and at
// last the limits of single raw materials. A product id that has no row writes nothing, not even a
// group.
void TProdExporter::ExportObject(TExportType type, int id)
{
    TAbstObjExporter::ExportObject(type, id);
    TExporter& run = Owner();
    IStoredQuery q = Rows(run, TExportSql::SelectProduct, id);
    if (q->Eof())
        return; // no product of that id
    const int groupID = q->Fields(2).AsInteger();
    WriteProdGroup(groupID);
    TXMLProdType_prod prod = Dict().Production().Add();
    TXMLObjectHeaderType_ct h = prod.Header();
    h.SetID(id);
    h.SetSequenceID(q->Fields(1).AsInteger());
    h.SetGUID(StoredGuid(q->Fields(0).AsString()));
    SetNameInDBLang(h.Names().Add(), DataLangName(run, QStringLiteral("RAW_DICT_LNG"), QStringLiteral("RAW_ID"), QStringLiteral("RAW_NAME"), id));
    prod.SetProdGroupID(groupID);
    prod.SetExternalID(q->Fields(3).AsString());
    prod.SetComment(q->Fields(4).AsString());
    prod.SetProdKindID(q->Fields(5).AsInteger());
    const int beast = q->Fields(6).AsInteger();
    run.AddObjID(etBst, beast);
    prod.SetBeastID(beast);
    // These two texts come from the product's row and not from a per-language table, so each is
    // written as a single name in the database's language.
    SetNameInDBLang(prod.KProd().Add(), q->Fields(7).AsString());
    SetNameInDBLang(prod.ProdDestination().Add(), q->Fields(8).AsString());
    prod.SetNormativeDocument(q->Fields(9).AsString());
    prod.SetCertificate(q->Fields(10).AsString());
    prod.SetOKP(q->Fields(11).AsString());
    prod.SetDefaultStorageTime(q->Fields(12).AsString());
    prod.SetDefaultUsabilityPeriod(q->Fields(13).AsString());
    const int normID = q->Fields(14).AsInteger();
    // A product that is also a raw material (every premix is, in its own
    // group) takes that row along: without it the receiving database has a
    // premix no recipe line can hold.
    if (!q->Fields(15).IsNull())
        run.AddObjID(etRaw, id);

    // Requirements; one without its own unit is in its nutrient's unit.
    struct TReq {
        int Qlt, Qlt2, Measure;
        double Min, Max;
        bool Balanced;
    };
    // Read in full before the loop adds nutrients and units to the run.
    std::vector<TReq> reqs;
    for (IStoredQuery r = Rows(run, TExportSql::SelectProdqreq, id);
         !r->Eof(); r->Next())
        reqs.push_back({r->Fields(0).AsInteger(), r->Fields(1).AsInteger(), r->Fields(2).AsInteger(), r->Fields(3).AsDouble(),
                        r->Fields(4).AsDouble(), Flag(r, 5)});
    if (!reqs.empty()) {
        TXMLQltRequirements_prod list = prod.QltRequirements();
        for (const TReq& r : reqs) {
            TXMLProdQltReqType_prod rq = list.Add();
            // A requirement carries two nutrient ids, and both are passed to the driver.
            run.AddObjID(etQlt, r.Qlt);
            rq.SetQltID(r.Qlt);
            run.AddObjID(etQlt, r.Qlt2);
            rq.SetQltID2(r.Qlt2);
            rq.SetMin(r.Min);
            rq.SetMax(r.Max);
            run.AddObjID(etMeasureUnit, r.Measure);
            rq.SetMeasureID(r.Measure);
            rq.SetBalanced(r.Balanced);
        }
    }
    prod.SetRawInputNormID(normID);
    // Called for each product; FRawInputNormsList keeps a shared norm from being repeated.
    WriteRawInputNorm(normID);

    // The limits of single raw materials: each raw travels with the product.
    struct TLimit {
        int Raw;
        double Min, Max;
    };
    std::vector<TLimit> limits;
    for (IStoredQuery l = Rows(run, TExportSql::SelectProdInorm, id); !l->Eof(); l->Next())
        limits.push_back({l->Fields(0).AsInteger(), l->Fields(1).AsDouble(), l->Fields(2).AsDouble()});
    // The limits are the last part of a product. A part added below this return would be missing
    // from products that have no limits.
    if (limits.empty())
        return;
    TXMLProdInputNorms_prod list = prod.ProdInputNorms();
    for (const TLimit& l : limits) {
        TXMLProdInputNormType_prod n = list.Add();
        // Exports the raw material into its own document, together with whatever it refers to in
        // turn, its nested ingredients included. This element holds just the id and the two
        // bounds.
        run.AddObjID(etRaw, l.Raw);
        n.SetRawID(l.Raw);
        n.SetRawMin(l.Min);
        n.SetRawMax(l.Max);
    }
}

// Enters the factories into the catalogue a run is created with; a factory already present for one
// of these kinds is replaced.
void AddRawExporters(TExporterCatalogue& catalogue)
{
    catalogue[etClient] = [](TExporter& run) { return std::make_unique<TClientExporter>(run); };
    catalogue[etPriceList] = [](TExporter& run) { return std::make_unique<TPriceListExporter>(run); };
    // One factory stands under both kinds, so an exporter made for either handles raw materials
    // and raw groups alike.
    const TObjExporterFactory raw = [](TExporter& run) { return std::make_unique<TRawExporter>(run); };
    catalogue[etRaw] = raw;
    catalogue[etRawGroup] = raw;
    catalogue[etProd] = [](TExporter& run) { return std::make_unique<TProdExporter>(run); };
}
