/*
 * Turns a package's recipes, cost indicator namings and feed programmes into rows of this
 * database. Reading comes first: AddAllObjects makes a holder for each XML object, and
 * AddChildObjects links it to the holders of what it refers to. Saving comes later, when
 * AddObjectAsNew takes the object's new id, writes its main row and then the rows hanging from it,
 * translating references through those same holders. PrepareSaveSQL must run before saving,
 * because the save methods pick their statements by enum key. Recipes can use one another, so the
 * set of recipes being written is shared between nested saves and stops a circle.
 */
#include "exchange/import/RcpImporters.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/RcpStoredRow.h"
#include "recipes/model/RcpValueChecks.h"

#include <cstring>
#include <map>

namespace {

// The columns of RCPLIST the loader reads within ranges, and the package's
// attributes they are written from.
struct TRangedColumn {
    const char* Column;
    const char* Attribute;
};
// Lets CheckRcpValues name the attribute at fault when the loader reports a column. The columns
// match the ones TPackageRcpRow answers for; a column added there but not here would still be
// refused, but under the general name "Rcp".
constexpr TRangedColumn kRangedColumns[] = {{"CALC_MODE", "CalcMode"},         {"CALC_STATE", "CalcState"}, {"ECONOMIC_TYPE", "EconomicType"},
                                            {"PROD_HUMIDITY_NORM", "ProdHumidityNorm"}, {"QNT", "Qnt"},        {"PROD_PRICE", "ProdPrice"}};

// A package's recipe as the RCPLIST row it would become, for the loader's
// own range checks.
class TPackageRcpRow : public IRcpStoredRow {
public:
    // Keeps a reference, not a copy, so the recipe must outlive the row. CheckRcpValues meets this
    // by using the row as a temporary within a single call.
    explicit TPackageRcpRow(const TXMLRcpType_rcp& rcp) : FRcp(rcp) {}
    // Answers by the column's text, hence strcmp and not a comparison of pointers. An unlisted
    // column throws, so if the loader starts to range-check another column, it has to be added
    // here and to kRangedColumns before packages can be read again.
    QVariant Value(const char* column) const override
    {
        const auto is = [column](const char* name) { return std::strcmp(column, name) == 0; };
        if (is("CALC_MODE"))
            return FRcp.CalcMode();
        if (is("CALC_STATE"))
            return FRcp.CalcState();
        if (is("ECONOMIC_TYPE"))
            return FRcp.EconomicType();
        // The norm lives in the V_2 part. A recipe without that part reads 0 here, so the range
        // check sees 0, while SaveRcp stores the same 0 as Null.
        if (is("PROD_HUMIDITY_NORM"))
            return FRcp.V_2().ProdHumidityNorm();
        if (is("QNT"))
            return FRcp.Qnt();
        if (is("PROD_PRICE"))
            return FRcp.ProdPrice();
        throw EImportError(QStringLiteral("A recipe of a package has no column %1").arg(QLatin1String(column)));
    }

private:
    const TXMLRcpType_rcp& FRcp;
};

} // namespace

// What the recipe loader would refuse to open, refused before it is written.
void TRcpImporter::CheckRcpValues(const TImportingObjectHolder& h, const TXMLRcpType_rcp& rcp)
{
    // The document type is tested by itself because it is not among the columns of the ranged
    // header below.
    if (!TRcpStorage::IsRcpDocType(rcp.DocType()))
        RefuseValue(h, QString::number(rcp.DocType()), "DocType");
    try {
        // The header read is thrown away: the call is made only for the ERcpDamaged it raises when
        // a value is out of range.
        TRcpStorage::ReadRangedHeader(TPackageRcpRow(rcp));
    } catch (const ERcpDamaged& e) {
        // Translates the loader's field back into the package's terms. A complaint about the QNT
        // column of RCPLIST, for example, is reported as a bad Qnt attribute with the value that
        // caused it.
        for (const TRangedColumn& c : kRangedColumns)
            if (e.Field() == StoredField("RCPLIST", c.Column))
                RefuseValue(h, e.Value(), c.Attribute);
        // Reached for a field outside the table, so that the refusal still carries the value.
        RefuseValue(h, e.Value(), "Rcp");
    }
}

namespace {

// Gives an int inside the variant, not a bool, so the statements receive 1 or 0.
QVariant Bool01(bool v) { return v ? 1 : 0; }

// The date of the document in local time; Null for none.
QVariant LocalTime(const QDateTime& value) { return value.isValid() ? QVariant(value.toLocalTime()) : QVariant(); }

// What the wizard shows of a recipe without a text number: its number,
// the product it makes and its comment.
QString RecipeTitle(const TXMLRcpType_rcp& rcp, const QString& product)
{
    // Builds the title from the parts that are present, so no stray spaces or empty brackets
    // appear. Number 12, product "Broiler" and comment " test " give "№12 Broiler (test)"; number
    // 0 and a blank comment leave just "Broiler"; with nothing present the title is empty.
    QStringList parts;
    if (rcp.DocNum() != 0)
        parts << QStringLiteral("№%1").arg(rcp.DocNum());
    if (!product.trimmed().isEmpty())
        parts << product.trimmed();
    if (!rcp.Comment().trimmed().isEmpty())
        parts << QStringLiteral("(%1)").arg(rcp.Comment().trimmed());
    return parts.join(QLatin1Char(' '));
}

// A cost indicator's name in the data language, else in another language
// of the package, else its kind with its id.
QString NamingTitle(const TXMLOVPNamingType_rcp& naming, const QString& inDataLanguage)
{
    // Blanks count as no name. Trimming serves the test alone; the name itself is returned as it
    // was written.
    if (!inDataLanguage.trimmed().isEmpty())
        return inDataLanguage;
    const TXMLNameCollectionType_ct names = naming.Naming();
    if (!names.IsNull())
        for (const auto& n : names.Items())
            if (!n.Value().trimmed().isEmpty())
                return n.Value();
    // The id in the text keeps two unnamed indicators distinguishable in a list.
    return Fmt(LC("Стоимостной показатель (ID=%d)"), naming.ID());
}

} // namespace

// ---------------------------------------------------------------- shared

int TIndexedImporter::NextID(const QString& generator)
{
    // Documents and their rows take the generator's value as it comes.
    return Owner().Store().GenID(generator);
}

// Variant that asks the database through a prepared query, used for feed programmes. Any row in
// the answer means the GUID is taken. The result is also stored in the holder, so the caller need
// only write it to the row.
QUuid TIndexedImporter::KeptOrNewGUID(TImportingObjectHolder& h, const IStoredQuery& taken)
{
    // The package's GUID, so that the object sent back and forth or
    // imported again is found as itself; a fresh one when it has none or
    // this database has it already (the user added a found object as new),
    // the package's then becoming its synonym.
    QUuid guid = h.SrcGUID();
    if (!guid.isNull()) {
        // The GUID is passed twice, once as GUIDToStrNoBraces writes it and once in lower case, to
        // match the query's two parameters.
        taken->Execute({GUIDToStrNoBraces(guid), GUIDToStrNoBraces(guid).toLower()});
        if (!taken->Eof())
            guid = QUuid();
    }
    if (guid.isNull()) {
        guid = NewGUID();
        Owner().AddSynonym(h.SrcGUID(), guid);
    }
    h.SetDstGUID(guid);
    return guid;
}

// Follows the same rule as the query variant, but checks against a set of GUIDs held in memory,
// which spares a query for each recipe.
QUuid TIndexedImporter::KeptOrNewGUID(TImportingObjectHolder& h, TTakenGuids& taken)
{
    QUuid guid = h.SrcGUID();
    if (!guid.isNull() && taken.Taken(GUIDToStrNoBraces(guid), GUIDToStrNoBraces(guid).toLower()))
        guid = QUuid();
    if (guid.isNull()) {
        guid = NewGUID();
        Owner().AddSynonym(h.SrcGUID(), guid);
    }
    h.SetDstGUID(guid);
    // The set was filled before this object was written, so the GUID just given out must be added
    // by hand. Without this, a second object carrying the same GUID in the same run would be let
    // through with a duplicate.
    taken.Add(GUIDToStrNoBraces(guid));
    return guid;
}

// The first node of an id stays in the index. When the id comes again, emplace changes nothing and
// both nodes go to RequireOneObjectPerID, which judges whether the repeat is acceptable.
void TIndexedImporter::Index(TImportingObjectType type, std::map<int, pugi::xml_node>& index, int id, pugi::xml_node node)
{
    if (const auto [at, added] = index.emplace(id, node); !added)
        RequireOneObjectPerID(type, at->second, node);
}

// Builds the index of a type on the first lookup and reuses it afterwards, so later lookups do not
// walk the document again. An id that is not in the index gives an empty node, not an exception.
pugi::xml_node TIndexedImporter::FindXMLObjectByID(TImportingObjectType type, int id)
{
    TAbstObjImporter::FindXMLObjectByID(type, id);
    auto it = FIndex.find(type);
    if (it == FIndex.end()) {
        it = FIndex.emplace(type, std::map<int, pugi::xml_node>()).first;
        IndexObjects(type, it->second);
    }
    const auto found = it->second.find(id);
    return found == it->second.end() ? pugi::xml_node() : found->second;
}

// ---------------------------------------------------------------- recipes

void TRcpImporter::InitImporter()
{
    FVersion = 2;
    FFileName = QStringLiteral("RcpList.xml");
}

// Fills the list of this database's own objects. Namings use the shared loading; recipes need
// their own because their title is put together from two fields of the document row; other types
// are left alone.
void TRcpImporter::FillExistingObjects(TImportingObjectType type)
{
    if (type == iotOVPNaming) {
        LoadExistingObjects(type);
        return;
    }
    if (type != iotRcp)
        return;
    std::vector<TExistingObject>& list = GetOrCreateObjectList(type).ExistingObjects();
    // Emptied first, so that filling the list again does not double it.
    list.clear();
    const QString from = LC("от");
    for (IStoredQuery q = Owner().Store().Run(TImportSql::SelectDocDct, {});
         !q->Eof(); q->Next()) {
        // Trimmed before the test for emptiness, so a field holding nothing but blanks counts as
        // no GUID.
        const QString guid = q->Fields(3).AsString().trimmed();
        // GUIDs are stored without braces and get them back here; a missing one stays an empty
        // string instead of becoming "{}". The three title parts are given to one arg() call, so a
        // percent sign within one part is not taken for a placeholder of the next.
        list.push_back({q->Fields(0).AsInteger(), guid.isEmpty() ? QString() : QStringLiteral("{%1}").arg(guid),
                        QStringLiteral("%1 %2 %3").arg(q->Fields(1).AsString(), from, q->Fields(2).AsString().left(32))});
    }
}

// Enters each object under its package id. For a type this document does not hold the index stays
// empty, and lookups then find nothing.
void TRcpImporter::IndexObjects(TImportingObjectType type, std::map<int, pugi::xml_node>& index)
{
    if (type == iotRcp) {
        for (const auto& r : Doc().RcpList().Items())
            Index(type, index, r.ID(), r.Node());
    } else if (type == iotOVPNaming) {
        for (const auto& n : Doc().OVPNamingList().Items())
            Index(type, index, n.ID(), n.Node());
    }
}

void TRcpImporter::ReadObjectHeader(TImportingObjectHolder& h)
{
    if (h.Type() == iotRcp) {
        const TXMLRcpType_rcp r(h.XMLObject());
        h.SetSrcID(r.ID());
        h.SetName(r.StrNum());
        h.SetSrcGUID(r.RCPGUID());
    } else if (h.Type() == iotOVPNaming) {
        const TXMLOVPNamingType_rcp n(h.XMLObject());
        h.SetSrcID(n.ID());
        h.SetName(NamingTitle(n, Owner().GetNameFromXML(n.Naming())));
        h.SetSrcGUID(n.GUID());
    } else {
        TAbstObjImporter::ReadObjectHeader(h);
        return;
    }
    // Must follow SetSrcGUID, since the search works from the GUID in the holder. A recipe's name
    // may still be blank at this point; AddChildRcpObjects gives it a title later.
    FindDBObjectByGUID(h);
    h.SetSequenceID(0);
}

// A naming refers to nothing, so it passes without any work. Any type other than these two is a
// caller's mistake and throws.
void TRcpImporter::AddChildObjects(TImportingObjectHolder& h)
{
    if (h.Type() == iotRcp)
        AddChildRcpObjects(h, TXMLRcpType_rcp(h.XMLObject()));
    else if (h.Type() != iotOVPNaming)
        throw EImportError(QStringLiteral("Unsupported Importing Type for object %1").arg(h.Name()));
}

// Links the recipe to what it needs. SaveRcp later translates ids through these holders, so a
// reference saved there needs its counterpart here.
void TRcpImporter::AddChildRcpObjects(TImportingObjectHolder& h, const TXMLRcpType_rcp& rcp)
{
    // Comes before any reference is followed, so a recipe with an impossible value is refused
    // without first pulling its dependencies into the run.
    CheckRcpValues(h, rcp);
    AddReference(h, iotProd, rcp.ProdID());
    // A recipe without a text number gets a made-up title. This stands after the product's
    // AddReference because the product's holder supplies part of it; with ProdID 0 the title does
    // without a product.
    if (h.Name().trimmed().isEmpty()) {
        const TImportingObjectHolder* product = rcp.ProdID() ? GetObjectHolderByID(iotProd, rcp.ProdID()) : nullptr;
        h.SetName(RecipeTitle(rcp, product ? product->Name() : QString()));
    }
    AddReference(h, iotClient, rcp.ClientID());
    AddReference(h, iotClient, rcp.EnterpriseID());
    AddReference(h, iotBst, rcp.BeastID());
    AddReference(h, iotPriceList, rcp.HotRawListID());
    AddReference(h, iotPhytaseTensor, rcp.FTLID());
    // Every row's name; 0 names none (packages of earlier versions carry a
    // naming of id 0 without a name, which is no object to decide about).
    for (const auto& sheet : rcp.OVPAlgList().Items())
        for (const auto& item : sheet.Items())
            if (item.NamingID() != 0)
                if (TImportingObjectHolder* n = Owner().NewImportingObject(iotOVPNaming, item.NamingID()))
                    h.AddSubholder(n);
    AddReference(h, iotAddMatrix, rcp.FermentAddMxID());
    for (const auto& line : rcp.RcpRawList().Items()) {
        TImportingObjectHolder* raw = nullptr;
        {
            // A missing raw may be legitimate here, since the id can belong to a product, so the
            // first search is made in silent mode. TLoud ends that mode on leaving the block, also
            // when NewImportingObject throws; otherwise later missing objects would go unreported.
            Owner().SetSilentMode(true);
            struct TLoud {
                TImporter& Run;
                ~TLoud() { Run.SetSilentMode(false); }
            } loud{Owner()};
            raw = Owner().NewImportingObject(iotRaw, line.RawID());
        }
        // Only a line that names a recipe in DocID may have a RawID that is no raw. With RawID 40,
        // DocID 7 and no raw 40 in the package, the line stands for product 40; with DocID 0 the
        // same line stops the import.
        if (!raw && line.DocID() == 0)
            throw EPackageMissingObject(Owner().GetImporterByImportType(iotRaw).GetImportTypeName(iotRaw), line.RawID());
        if (!raw)
            raw = Owner().NewImportingObject(iotProd, line.RawID());
        if (raw)
            h.AddSubholder(raw);
        AddReference(h, iotQlt, line.QltID());
        AddReference(h, iotRcp, line.DocID());
        AddReference(h, iotPriceList, line.HotRawListID());
        // Nested ingredients are looked up as raws only, and outside silent mode: the product
        // substitution above does not apply to them.
        for (const auto& n : line.NestedIngredingredientsList().Items())
            if (TImportingObjectHolder* sub = Owner().NewImportingObject(iotRaw, n.RawID()))
                h.AddSubholder(sub);
        // The groups and nutrients of the line's enzyme effects are named by
        // the package's ids: their holders translate them.
        AddFmntAffectionReferences(h, line.FmntAff());
    }
    for (const auto& c : rcp.RcpQltList().Items()) {
        AddReference(h, iotQlt, c.QltID());
        AddReference(h, iotQlt, c.QltID2());
        AddReference(h, iotMeasureUnit, c.MeasureID());
    }
}

// Tells by its result whether id was filled. Namings are compared by their list of names.
bool TRcpImporter::FindObjectByNames(int& id, TImportingObjectHolder& h)
{
    if (h.Type() != iotOVPNaming)
        return false; // recipes are matched by GUID only
    return FindObjectByNameList(iotOVPNaming, TXMLOVPNamingType_rcp(h.XMLObject()).Naming(), nullptr, id);
}

void TRcpImporter::AddAllObjects()
{
    // The indexes refuse two objects of one id.
    FindXMLObjectByID(iotOVPNaming, 0);
    // Id 0 is just a means to an end: any lookup builds the whole index, and the node returned is
    // not needed. Both indexes stand before the first holder is made, so a clash of ids shows up
    // early.
    FindXMLObjectByID(iotRcp, 0);
    for (const auto& n : Doc().OVPNamingList().Items())
        if (n.ID() != 0 && !GetOrCreateObjectList(iotOVPNaming).GetByID(n.ID()))
            NewImportingObject(iotOVPNaming, n.Node());
    // A recipe written again before each recipe that uses it comes once.
    for (const auto& r : Doc().RcpList().Items())
        if (!GetOrCreateObjectList(iotRcp).GetByID(r.ID()))
            NewImportingObject(iotRcp, r.Node());
}

// Refuses a run in which two different indicators of one recipe were mapped to the same indicator
// here, since the recipe would then get two sets of values for it. Package indicators 5 and 8 both
// mapped to 30 give the message and false. No recipes at all is a pass.
bool TRcpImporter::CheckBeforeImporting(QString& msg)
{
    auto it = ObjectHoldersList().find(iotRcp);
    if (it == ObjectHoldersList().end())
        return true;
    const TImportingObjectList& recipes = *it->second;
    for (int i = 0; i < recipes.Count(); ++i) {
        const TImportingObjectHolder* rcp = recipes[i];
        // Recipes that will not be written cannot cause the clash.
        if (rcp->Action() != oaAddAsNew)
            continue;
        std::map<int, const TImportingObjectHolder*> byDst;
        for (const TImportingObjectHolder* sub : rcp->Subholders()) {
            // Ignored indicators are not saved, and a DstID of 0 names no target yet, so neither
            // can collide with another.
            if (sub->Type() != iotQlt || sub->Action() == oaIgnore || sub->DstID() == 0)
                continue;
            const auto [at, added] = byDst.emplace(sub->DstID(), sub);
            // The same indicator may be listed more than once among the subholders, as norms and
            // lines both refer to it. Equal source ids are therefore no conflict; only differing
            // ones are.
            if (!added && at->second->SrcID() != sub->SrcID()) {
                msg = Fmt(LC("В загружаемом рецепте \"%s\" присутствует 2 загружаемых показателя питательности \"%s\" и \"%s\", "
                             "сопоставленных с одним и тем же показателем"),
                          rcp->Name(), at->second->Name(), sub->Name());
                return false;
            }
        }
    }
    return true;
}

// Picks the folder parameter by document type: 22, for instance, reads "Premix.GroupID". Another
// type, or a parameter that is not set, gives 0, which SaveRcp writes as Null.
int TRcpImporter::GetHomeGroupID(int docType) const
{
    const char* name = docType == 21 ? "Kombikorm.GroupID"
                       : docType == 22 ? "Premix.GroupID"
                       : docType == 23 ? "Concentrate.GroupID"
                       : docType == 24 ? "Racion.GroupID"
                                       : nullptr;
    return name ? Owner().Parameters().GetValue(QString::fromLatin1(name)).toInt() : 0;
}

// Keys of the statements prepared below. Each key used with at() needs its AddSaveSQL line in
// PrepareSaveSQL, otherwise the save fails at the lookup.
enum TRcpSaveSQL {
    sqlDocDct = 1,
    sqlRcpList,
    sqlRcpRep,
    sqlRcpCorrQ,
    sqlRcpRawQlt,
    sqlRcpOvp,
    sqlNaming,
    sqlNamingLng,
    sqlPrmxRawList,
    sqlNestedIngrs,
    sqlPackingType,
    sqlEconomic,
};

void TRcpImporter::PrepareSaveSQL()
{
    AddSaveSQL(sqlDocDct, TImportSql::InsertDocDct);
    AddSaveSQL(sqlRcpList, TImportSql::InsertRcplist);
    AddSaveSQL(sqlRcpRep, TImportSql::InsertRcprep);
    AddSaveSQL(sqlRcpCorrQ, TImportSql::InsertRcpcorrq);
    AddSaveSQL(sqlRcpRawQlt, TImportSql::InsertRcpRawQlt);
    AddSaveSQL(sqlRcpOvp, TImportSql::InsertRcpOvp);
    AddSaveSQL(sqlNaming, TImportSql::InsertOvpAlgValNaming);
    AddSaveSQL(sqlNamingLng, TImportSql::InsertOvpAlgValNamingLng);
    AddSaveSQL(sqlPrmxRawList, TImportSql::UpsertPrmxRawList);
    AddSaveSQL(sqlNestedIngrs, TImportSql::InsertRcpNestedIngrs);
    // A query rather than a write: KnownPackingType reads its count.
    AddSaveSQL(sqlPackingType, TImportSql::CountPackingType);
    AddSaveSQL(sqlEconomic, TImportSql::UpdateRcplist);
}

void TRcpImporter::AddObjectAsNew(TImportingObjectHolder& h)
{
    if (h.Type() == iotOVPNaming)
        SaveOVPNaming(h);
    else if (h.Type() == iotRcp)
        SaveRcp(h);
}

void TRcpImporter::SaveOVPNaming(TImportingObjectHolder& h)
{
    // The id is taken and put into the holder first, because the name rows written below hang on
    // it and recipes ask the holder for it.
    const int id = NextID(QStringLiteral("OVP_ALG_VAL_NAMING_GEN"));
    h.SetDstID(id);
    // An absent GUID is stored as Null, not as a text of zeros that several namings would share.
    GetSaveSQLList().at(sqlNaming)->Execute({id, h.SrcGUID().isNull() ? QVariant() : QVariant(GUIDToStrNoBraces(h.SrcGUID()))});
    SaveObjectNames(sqlNamingLng, id, TXMLOVPNamingType_rcp(h.XMLObject()).Naming(), nullptr);
}

// Gives the id to write for the recipe a line uses, or Null for none. Suppose recipe 3 uses 5 and
// 5 uses 3: while 3 is being saved it is in FSaving, so the line of 5 takes the new id of 3 from
// its holder instead of asking for 3 to be saved again, which would go round without end.
QVariant TRcpImporter::UsedRecipeID(int srcID)
{
    if (srcID == 0)
        return QVariant();
    if (FSaving.count(srcID)) {
        // A recipe that uses a recipe using it: the one being written has its id already.
        const TImportingObjectHolder* h = GetObjectHolderByID(iotRcp, srcID);
        return h && h->DstID() ? QVariant(h->DstID()) : QVariant();
    }
    return GetDstIDByID(iotRcp, srcID, false);
}

// Writes a recipe from the top down: the objects its header names, the document row, the RCPLIST
// row with the same id, then indicators, norms and raw lines. The rows below carry ids made above
// them, so the order matters. Saving can nest when a line uses another recipe.
void TRcpImporter::SaveRcp(TImportingObjectHolder& h)
{
    const TXMLRcpType_rcp r(h.XMLObject());
    auto& sql = GetSaveSQLList();
    // What the header refers to first.
    ApplyActionByID(iotClient, r.ClientID());
    ApplyActionByID(iotClient, r.EnterpriseID());
    ApplyActionByID(iotProd, r.ProdID());
    ApplyActionByID(iotBst, r.BeastID());
    ApplyActionByID(iotPriceList, r.HotRawListID());
    ApplyActionByID(iotPhytaseTensor, r.FTLID());

    const int id = NextID(QStringLiteral("DOC_DCT_GEN"));
    // Set before the recipe enters FSaving, so that UsedRecipeID finds an id for a recipe that is
    // still being written.
    h.SetDstID(id);
    // The GUIDs of existing recipes are read once, when the first recipe is saved; KeptOrNewGUID
    // keeps the set current from then on.
    if (!FRcpGuids)
        FRcpGuids = std::make_unique<TTakenGuids>(*Owner().Store().ReadGuids(iotRcp), 1);
    const QUuid guid = KeptOrNewGUID(h, *FRcpGuids);
    FSaving.insert(h.SrcID());
    // Takes the recipe out of FSaving on any way out, exceptions included. Were it left there,
    // later references to it would be treated as a circle.
    struct TDone {
        std::set<int>& Saving;
        int ID;
        ~TDone() { Saving.erase(ID); }
    } done{FSaving, h.SrcID()};

    const int docType = r.DocType();
    const TXMLRcp_V_2_Type_rcp v2 = r.V_2(); // absent: reads 0 and empty
    // The values go in by position and must stay in the order InsertDocDct expects. The home
    // folder comes from the document type, not from the package.
    sql.at(sqlDocDct)->Execute({id, docType, r.DocNum(), LocalTime(r.CreationDate()), QVariant(),
                                           GetDstIDByID(iotClient, r.ClientID(), false), r.Comment(), r.StrNum(), r.ProdtypeID(),
                                           NullIfZero(GetHomeGroupID(docType))});
    // A missing enterprise, or one that translates to 0, is replaced by id 1, so the RCPLIST row
    // does not carry Null there.
    QVariant enterprise = GetDstIDByID(iotClient, r.EnterpriseID(), false);
    if (enterprise.isNull() || enterprise.toInt() == 0)
        enterprise = 1;
    // The packing type has no holder to translate it: the package's id is used as it is, and only
    // if this database knows that id. Otherwise the column stays Null.
    QVariant packing;
    if (r.PackingTypeID() != 0 && KnownPackingType(r.PackingTypeID()))
        packing = r.PackingTypeID();
    // Also positional: a column added to InsertRcplist needs its value at the same place here. The
    // bare QVariant() entries are columns deliberately given Null, and the GUID chosen above is
    // stored in this row rather than in the document row.
    sql.at(sqlRcpList)->Execute({id, GetDstIDByID(iotProd, r.ProdID(), false), QVariant(), r.Qnt(), r.ProdPrice(), r.ProdtypeID(),
                        GetDstIDByID(iotBst, r.BeastID(), false), r.CalcMode(), r.CalcState(), Bool01(r.IsEconomics()),
                        r.MSGStatusCalc(), Bool01(r.CalcConcentrates()), QVariant(), QVariant(), packing, r.EconomicType(), enterprise,
                        r.PrmxConc(), r.PrmxMixerCapacity(), Bool01(r.IsContractedRcp()), r.MonthNumber(),
                        Bool01(r.CalcFMNTAffection()), Bool01(r.RacionStructureByDM()), Bool01(r.RacionStructureEnabled()),
                        r.RacionCalcMethod(), Bool01(r.PriceCalcByKG()), r.RacionMinVolume(), r.RacionMaxVolume(), r.MinPrice(),
                        r.MaxPrice(), Bool01(r.PrintQltWOFmnt()), Bool01(r.CommerceMode()), r.SuppNumber(),
                        NullIfZero(r.QltCalcSystemID()), r.RawDisplayMode(), GUIDToStrNoBraces(guid),
                        GetDstIDByID(iotPriceList, r.HotRawListID(), false), GetDstIDByID(iotAddMatrix, r.FermentAddMxID(), false),
                        GetDstIDByID(iotPhytaseTensor, r.FTLID(), false), v2.RSLID(), NullIfZero(v2.ProdHumidityNorm()),
                        v2.ExternalID(), Bool01(v2.CalcNativeBAV())});

    for (const auto& sheet : r.OVPAlgList().Items())
        for (const auto& item : sheet.Items())
            sql.at(sqlRcpOvp)->Execute({id, sheet.DocTypeID(), item.SequenceID(), item.Argument(), item.AlgTypeID(),
                                                   item.Flag(), item.RoundDigits(), item.Val(), item.Expression(),
                                                   GetDstIDByID(iotOVPNaming, item.NamingID(), false)});

    // The file goes in through an update, so the RCPLIST row must exist already. Note the order of
    // parameters: the blob first, the recipe's id second.
    if (!r.EconomicFile().isEmpty())
        sql.at(sqlEconomic)->Execute({Owner().LoadBlob(r.EconomicFile()), id});

    // A norm whose indicator the user chose to ignore is left out, while the rest of the recipe is
    // still written.
    for (const auto& c : r.RcpQltList().Items()) {
        if (ApplyActionByID(iotQlt, c.QltID()) == oaIgnore)
            continue;
        ApplyActionByID(iotMeasureUnit, c.MeasureID());
        QVariant second;
        // A relation ties two indicators together, so ignoring the second one drops the whole
        // norm. For an ordinary norm the second column is Null, whatever QltID2 says.
        if (c.IsRelation()) {
            if (ApplyActionByID(iotQlt, c.QltID2()) == oaIgnore)
                continue;
            second = GetDstIDByID(iotQlt, c.QltID2(), false);
        }
        sql.at(sqlRcpCorrQ)->Execute({id, GetDstIDByID(iotQlt, c.QltID(), false), c.QltMin(), c.QltMax(), c.QltInCalc(), second,
                            Bool01(c.Balanced()), c.LimitType(), c.PriceDeltaMin(), c.PriceDeltaMax(), c.RoundDigits(), c.QltMinInFeed(),
                            c.ValueInDM(), Bool01(c.Printable()), Bool01(c.Visible()), Bool01(c.Printable2()), c.ValueNative(),
                            c.ValuePremix(), GetDstIDByID(iotMeasureUnit, c.MeasureID(), false)});
    }

    const bool premix = docType == 22;
    for (const auto& line : r.RcpRawList().Items()) {
        // Resolved before this line takes its own id, as it can lead to the used recipe being
        // written in full, with its own lines.
        const QVariant used = UsedRecipeID(line.DocID());
        ApplyActionByID(iotQlt, line.QltID());
        // Mirrors the choice made in AddChildRcpObjects: where no raw has a holder under this id,
        // the line stands for the product with the same id. Changing one of the two places without
        // the other would leave such lines without a translation.
        const QVariant rawID = GetObjectHolderByID(iotRaw, line.RawID()) ? GetDstIDByID(iotRaw, line.RawID(), false)
                                                                          : GetDstIDByID(iotProd, line.RawID(), false);
        ApplyActionByID(iotPriceList, line.HotRawListID());
        // The line's own id: its nested ingredients, indicator values, enzyme effects and premix
        // row are all stored under it, not under the recipe's id.
        const int rep = NextID(QStringLiteral("RCPREP_GEN"));
        const TXMLRcpRaw_V_2_Type_rcp lv2 = line.V_2();
        // A dose of 0 per mixer or per quantum means none and is written as Null; 2.5 is written
        // as 2.5. The remaining values follow the parameter order of InsertRcprep.
        sql.at(sqlRcpRep)->Execute({id, rawID, line.RawPercent(), line.RawPrice(), line.RawMin(), line.RawMax(), used,
                            GetDstIDByID(iotQlt, line.QltID(), false), line.LimitType(), line.PriceDeltaMin(), line.PriceDeltaMax(),
                            line.ShadowPrice(), Bool01(line.IsOuterDoze()), Bool01(line.ManualQltCalc()), Bool01(line.QltByDM()),
                            Bool01(line.Concentrated()), rep, QVariant(), GetDstIDByID(iotPriceList, line.HotRawListID(), false),
                            line.CurrencyID(), line.RoundDigits(), line.CurrencyPrice(), Bool01(line.IsDavalRaw()), line.CreditPct(),
                            line.CoeffLost(), line.DosePerMixer() == 0.0 ? QVariant() : QVariant(line.DosePerMixer()),
                            line.DosePerQuantum() == 0.0 ? QVariant() : QVariant(line.DosePerQuantum()), lv2.DMVal(), lv2.SequenceID(),
                            Bool01(lv2.IsRawDisabled())});
        for (const auto& n : line.NestedIngredingredientsList().Items())
            sql.at(sqlNestedIngrs)->Execute({rep, GetDstIDByID(iotRaw, n.RawID(), false), n.Percent()});
        // Values of ignored indicators are skipped, in step with the norms above.
        for (const auto& v : line.RcpRawQltList().Items()) {
            if (ApplyActionByID(iotQlt, v.ID()) == oaIgnore)
                continue;
            sql.at(sqlRcpRawQlt)->Execute({rep, GetDstIDByID(iotQlt, v.ID(), false), v.Val(), v.InDM(), v.Native(), v.Prmx(),
                                                      Bool01(v.IsCalc())});
        }
        SaveFmntAffection(rep, line.FmntAff(), true);
        // Only document type 22 gets these rows, one for each raw line, keyed by the line's id.
        if (premix) {
            const TXMLPrmxRawExtType_rcp ext = line.PrmxRawExt();
            sql.at(sqlPrmxRawList)->Execute({rep, Bool01(ext.IsFiller()), ext.InFeed(), ext.RawRatio()});
        }
    }
}

// Remembers both answers, known and unknown, so a packing type shared by many recipes costs one
// query per run of this importer.
bool TRcpImporter::KnownPackingType(int packingTypeID)
{
    const auto known = FPackingTypes.find(packingTypeID);
    if (known != FPackingTypes.end())
        return known->second;
    IStoredQuery& count = GetSaveSQLList().at(sqlPackingType);
    count->Execute({packingTypeID});
    const bool found = !count->Eof() && count->Fields(0).AsInteger() > 0;
    FPackingTypes.emplace(packingTypeID, found);
    return found;
}

// This and the next two methods choose the recipe tables for the enzyme effects that
// SaveFmntAffection writes; feed programmes override the same three with tables of their own.
TImportSql TRcpImporter::GetFmntAffClearSQLText() const { return TImportSql::DeleteRcpFmntAffRaw; }

TImportSql TRcpImporter::GetFmntAffRawInsertSQLText() const
{
    return TImportSql::InsertRcpFmntAffRaw;
}

TImportSql TRcpImporter::GetFmntAffQltInsertSQLText() const
{
    return TImportSql::InsertRcpFmntAffQlt;
}

// ---------------------------------------------------------------- programmes

void TFeedPrgImporter::InitImporter()
{
    FVersion = 1;
    FFileName = QStringLiteral("FeedPrg.xml");
}

void TFeedPrgImporter::IndexObjects(TImportingObjectType type, std::map<int, pugi::xml_node>& index)
{
    // Other types add nothing, so a lookup of them here ends in an empty node.
    if (type == iotFeedPrg)
        for (const auto& p : Doc().FeedPrgList().Items())
            Index(type, index, p.FeedPrgID(), p.Node());
}

void TFeedPrgImporter::ReadObjectHeader(TImportingObjectHolder& h)
{
    if (h.Type() != iotFeedPrg) {
        TAbstObjImporter::ReadObjectHeader(h);
        return;
    }
    const TXMLFeedPrgType_feedprg p(h.XMLObject());
    h.SetSrcID(p.FeedPrgID());
    h.SetName(p.FeedPrgName());
    h.SetSrcGUID(p.GUID());
    // Needs the GUID set just above; without it there would be nothing to search by.
    FindDBObjectByGUID(h);
    h.SetSequenceID(0);
}

// Makes the holders SaveFeedPrg will translate ids through: the header's clients and price list,
// then for each raw its nested ingredients, indicators and enzyme effects, and last the recipes
// the programme lists.
void TFeedPrgImporter::AddChildObjects(TImportingObjectHolder& h)
{
    if (h.Type() != iotFeedPrg)
        throw EImportError(QStringLiteral("Unsupported Importing Type for object %1").arg(h.Name()));
    const TXMLFeedPrgType_feedprg p(h.XMLObject());
    AddReference(h, iotClient, p.ClientID());
    AddReference(h, iotClient, p.EnterpriseID());
    AddReference(h, iotPriceList, p.HotRawListID());
    // A programme's raw is a raw of the package: no product stands in for it.
    for (const auto& raw : p.RawList().Items()) {
        if (TImportingObjectHolder* sub = Owner().NewImportingObject(iotRaw, raw.RawID()))
            h.AddSubholder(sub);
        for (const auto& n : raw.NestedIngredingredientsList().Items())
            if (TImportingObjectHolder* sub = Owner().NewImportingObject(iotRaw, n.RawID()))
                h.AddSubholder(sub);
        for (const auto& q : raw.QltList().Items())
            if (TImportingObjectHolder* sub = Owner().NewImportingObject(iotQlt, q.QltID()))
                h.AddSubholder(sub);
        AddFmntAffectionReferences(h, raw.FmntAff());
    }
    // A programme only lists recipes, so each becomes a dependency and is imported as an object in
    // its own right.
    for (const auto& rcp : p.RCPList().Items())
        if (TImportingObjectHolder* sub = Owner().NewImportingObject(iotRcp, rcp.RcpID()))
            h.AddSubholder(sub);
}

void TFeedPrgImporter::AddAllObjects()
{
    FindXMLObjectByID(iotFeedPrg, 0); // the index refuses two programmes of one id
    for (const auto& p : Doc().FeedPrgList().Items())
        if (!GetOrCreateObjectList(iotFeedPrg).GetByID(p.FeedPrgID()))
            NewImportingObject(iotFeedPrg, p.Node());
}

// Programme types have their own numbering, unlike recipe document types: 2 reads
// "Program.Racion.GroupID" here. An unlisted type or an unset parameter gives 0, stored as Null.
int TFeedPrgImporter::GetHomeGroupID(int feedPrgType) const
{
    const char* name = feedPrgType == 1 ? "Program.Kombikorm.GroupID"
                       : feedPrgType == 2 ? "Program.Racion.GroupID"
                       : feedPrgType == 3 ? "Program.Premix.GroupID"
                                          : nullptr;
    return name ? Owner().Parameters().GetValue(QString::fromLatin1(name)).toInt() : 0;
}

enum TFeedPrgSaveSQL { sqlFeedPrg = 1, sqlFeedPrgRaw, sqlFeedPrgNested, sqlFeedPrgRawQlt, sqlFeedPrgRcp, sqlFeedPrgGuidTaken };

void TFeedPrgImporter::PrepareSaveSQL()
{
    AddSaveSQL(sqlFeedPrg, TImportSql::InsertFeedPrgList);
    AddSaveSQL(sqlFeedPrgRaw, TImportSql::InsertFeedPrgRawList);
    AddSaveSQL(sqlFeedPrgNested, TImportSql::InsertFeedPrgNestedIngrs);
    AddSaveSQL(sqlFeedPrgRawQlt, TImportSql::InsertFeedPrgRawQlt);
    AddSaveSQL(sqlFeedPrgRcp, TImportSql::InsertFeedPrgRcp);
    // Not a write: KeptOrNewGUID runs it to see whether the package's GUID is in use.
    AddSaveSQL(sqlFeedPrgGuidTaken, TImportSql::SelectFeedPrgGuidTaken);
}

void TFeedPrgImporter::AddObjectAsNew(TImportingObjectHolder& h)
{
    if (h.Type() == iotFeedPrg)
        SaveFeedPrg(h);
}

// Writes the programme row first, then its raws with their details, then its list of recipes, as
// the later rows carry the id of the first.
void TFeedPrgImporter::SaveFeedPrg(TImportingObjectHolder& h)
{
    const TXMLFeedPrgType_feedprg p(h.XMLObject());
    auto& sql = GetSaveSQLList();
    const TXMLFeedPrg_V_2_Type_feedprg v2 = p.V_2();
    const int id = NextID(QStringLiteral("FEED_PRG_LIST_GEN"));
    h.SetDstID(id);
    const QUuid guid = KeptOrNewGUID(h, sql.at(sqlFeedPrgGuidTaken));
    const QVariant client = GetDstIDByID(iotClient, p.ClientID(), false);
    const QVariant enterprise = GetDstIDByID(iotClient, p.EnterpriseID(), false);
    const QVariant priceList = GetDstIDByID(iotPriceList, p.HotRawListID(), false);
    // Positional, in the order of InsertFeedPrgList. Modes and types passed through NullIfZero
    // treat 0 as not set, whereas FeedPrgType is stored even when it is 0.
    sql.at(sqlFeedPrg)->Execute({id, NullIfZero(GetHomeGroupID(p.FeedPrgType())), p.FeedPrgNum(), LocalTime(p.FeedPrgDate()), p.FeedPrgName(),
                        p.Description(), client, NullIfZero(p.EconomicType()), NullIfZero(p.FPCmpMode()), 0, enterprise, p.FeedPrgType(),
                        NullIfZero(p.RawDisplayMode()), Bool01(p.ApplyOVPDataForAllRCPS()), priceList, p.LastEditor(),
                        LocalTime(p.FeedPrgMDate()), v2.RSLID(), GUIDToStrNoBraces(guid)});
    for (const auto& raw : p.RawList().Items()) {
        // The chosen action for the raw is carried out before its id is asked for below.
        ApplyActionByID(iotRaw, raw.RawID());
        // Each raw of the programme gets an id of its own, and its nested ingredients, indicator
        // values and enzyme effects are stored under that id.
        const int listID = NextID(QStringLiteral("FEED_PRG_RAW_LIST_GEN"));
        const TXMLFeedPrgRaw_V_2_Type_feedprg rv2 = raw.V_2();
        sql.at(sqlFeedPrgRaw)->Execute({listID, id, GetDstIDByID(iotRaw, raw.RawID(), false), raw.RawMin(), raw.RawMax(),
                                                   rv2.PriceDeltaMin(), rv2.PriceDeltaMax(), rv2.ShadowPrice(), rv2.LimitType()});
        for (const auto& n : raw.NestedIngredingredientsList().Items())
            sql.at(sqlFeedPrgNested)->Execute({listID, GetDstIDByID(iotRaw, n.RawID(), false), n.Percent()});
        for (const auto& q : raw.QltList().Items()) {
            // An ignored indicator loses its value here, but the raw itself stays in the
            // programme.
            if (ApplyActionByID(iotQlt, q.QltID()) == oaIgnore)
                continue;
            sql.at(sqlFeedPrgRawQlt)->Execute({listID, GetDstIDByID(iotQlt, q.QltID(), false), q.Value(), q.ValueInDM(),
                                                          q.ValueNative(), q.ValuePremix(), Bool01(q.IsCalcByFormula())});
        }
        SaveFmntAffection(listID, raw.FmntAff(), true);
    }
    for (const auto& rcp : p.RCPList().Items()) {
        const QVariant rcpID = GetDstIDByID(iotRcp, rcp.RcpID(), false);
        if (rcpID.isNull())
            continue; // an ignored recipe is not listed
        // The sequence number comes straight from the package, so skipping an ignored recipe
        // leaves a gap: recipes 1, 2 and 3 without the second are stored as 1 and 3.
        sql.at(sqlFeedPrgRcp)->Execute({id, rcpID, rcp.SequenceID()});
    }
}

TImportSql TFeedPrgImporter::GetFmntAffClearSQLText() const
{
    return TImportSql::DeleteFeedPrgFmntAffRaw;
}

TImportSql TFeedPrgImporter::GetFmntAffRawInsertSQLText() const
{
    return TImportSql::InsertFeedPrgFmntAffRaw;
}

TImportSql TFeedPrgImporter::GetFmntAffQltInsertSQLText() const
{
    return TImportSql::InsertFeedPrgFmntAffQlt;
}

// Each entry joins a document type, the object types its importer handles and a function that
// makes the importer. The importer is built when that function is called, not here. An object type
// handled by a class has to be in its list as well.
void AddRcpImporters(TImporterCatalogue& catalogue)
{
    catalogue.push_back({etRcp, {iotRcp, iotOVPNaming}, [](TImporter& d) { return std::make_unique<TRcpImporter>(d); }});
    catalogue.push_back({etFeedPrg, {iotFeedPrg}, [](TImporter& d) { return std::make_unique<TFeedPrgImporter>(d); }});
}
