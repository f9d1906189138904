/*
 * Imports clients with their staff, price lists, raw materials and products from the package's
 * documents. For an object, its header is read into a holder, the objects it mentions are
 * registered as references, and the add step inserts its rows. While adding, package IDs are
 * translated into database IDs first, because the rows store the latter; new IDs go into the
 * holder early so that objects referring back can find them. Statements are kept under numbers
 * shared between PrepareSaveSQL and the add methods, and their parameters are positional. The last
 * function registers the four importers in the catalogue.
 */
#include "exchange/import/RawImporters.h"

#include "exchange/export/RawExporters.h"
#include "dictionaries/raw/PriceListDct.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"

namespace {

// In the package 0 stands for no reference. It is stored as NULL instead of as a key of 0:
// OrNull(0) is a null value, OrNull(5) is 5.
QVariant OrNull(int id) { return id ? QVariant(id) : QVariant(); }

// Marked noreturn because it always throws, so the callers need no code after it.
[[noreturn]] void Unsupported(const TImportingObjectHolder& holder)
{
    throw EImportError(QStringLiteral("Unsupported Importing Type for object %1").arg(holder.Name()));
}

// The parents of the trees of these documents.
int ClientGroupParentOf(pugi::xml_node n) { return TXMLClientGroupType_client(n).ParentID(); }
// These small readers let the shared tree code climb from a group to its parent without knowing
// the node type of the document.
int RawGroupParentOf(pugi::xml_node n) { return TXMLRawGroupType_raw(n).ParentID(); }
int ProdGroupParentOf(pugi::xml_node n) { return TXMLProdGroupType_prod(n).ParentID(); }

} // namespace

// Clients, their groups, employees and employee flags.

void TClientImporter::InitImporter()
{
    FVersion = 1;
    FFileName = QStringLiteral("Clients.xml");
}

std::vector<pugi::xml_node> TClientImporter::XMLObjects(TImportingObjectType type) const
{
    const TXMLClientsDictType_client dict(Root());
    switch (type) {
    case iotClient:
        return NodesOf(dict.ClientsList());
    case iotClientGroup:
        return NodesOf(dict.ClientGroups());
    case iotEmploye:
        return NodesOf(dict.EmployeesList());
    case iotEmployeFlag:
        return NodesOf(dict.EmployeFlags());
    default:
        return {};
    }
}

void TClientImporter::AddAllObjects()
{
    for (TImportingObjectType type : ImportTypeArr())
        AddHolders(type);
}

void TClientImporter::ReadObjectHeader(TImportingObjectHolder& holder)
{
    const TXMLClientType_client e(holder.XMLObject()); // ID and GUID are the same attributes in all four
    holder.SetSrcID(e.ID());
    if (holder.Type() != iotEmployeFlag) {
        holder.SetName(TXMLNodeBinding(holder.XMLObject()).AttrText("Name"));
        holder.SetSrcGUID(e.GUID());
        // The lookup takes nothing but the holder, so the GUID has to be set before this call.
        FindDBObjectByGUID(holder);
        holder.SetSequenceID(TXMLNodeBinding(holder.XMLObject()).AttrInt("SequenceID"));
        return;
    }
    // Flags are fixed codes: the same code is the same flag everywhere.
    const TXMLEmployeFlagType_client flag(holder.XMLObject());
    holder.SetName(Owner().GetNameFromXML(flag.Names()));
    // A package may leave out a flag's GUID. It is then derived from the code by the exporter's
    // own function, so the same code leads to the same GUID on both sides.
    holder.SetSrcGUID(flag.GUID().isNull() ? TClientExporter::FlagGuid(flag.ID()) : flag.GUID());
    holder.SetSequenceID(0);
    // Looked up by code, not by GUID. A flag found here is mapped onto itself with equal GUIDs, so
    // ApplyAction records no synonym for it.
    IStoredQuery q = Owner().Store().Run(TImportSql::SelectEmpTypeFlagExists, {flag.ID()});
    if (!q->Eof()) {
        holder.SetIsObjectExists(true);
        holder.SetDstID(flag.ID());
        holder.SetDstGUID(holder.SrcGUID());
    }
}

void TClientImporter::AddChildObjects(TImportingObjectHolder& holder)
{
    switch (holder.Type()) {
    case iotClient: {
        const TXMLClientType_client client(holder.XMLObject());
        AddReference(holder, iotClientGroup, client.ClientGroupID());
        // The client's staff travels with it.
        for (const pugi::xml_node& n : XMLObjects(iotEmploye))
            if (TXMLEmployeeType_client(n).ClientID() == client.ID())
                AddReference(holder, iotEmploye, TXMLEmployeeType_client(n).ID());
        break;
    }
    case iotClientGroup:
        AddParentReference(holder, TXMLClientGroupType_client(holder.XMLObject()).ParentID(), ClientGroupParentOf);
        break;
    case iotEmploye: {
        const TXMLEmployeeType_client emp(holder.XMLObject());
        // The client refers to its staff and the staff refer to the client, which makes a cycle.
        // The add methods get through it by reading the client's ID from its holder once the
        // client has one.
        AddReference(holder, iotClient, emp.ClientID());
        if (!emp.EmployeFlags().IsNull())
            for (const TXMLIDItem_ct& f : emp.EmployeFlags().Items())
                AddReference(holder, iotEmployeFlag, f.Value());
        break;
    }
    case iotEmployeFlag:
        break;
    default:
        Unsupported(holder);
    }
}

void TClientImporter::PrepareSaveSQL()
{
    // The numbers are keys, not positions, so gaps do no harm. A number changed here must be
    // changed in the add methods too, including the ones passed to SaveObjectNames.
    AddSaveSQL(1, TImportSql::InsertClientsDict);
    AddSaveSQL(2, TImportSql::InsertClientGroups);
    AddSaveSQL(5, TImportSql::InsertEmpDct);
    AddSaveSQL(6, TImportSql::InsertEmpTypeFlags);
    AddSaveSQL(7, TImportSql::InsertEmpTypeFlagsLng);
    AddSaveSQL(8, TImportSql::UpsertEmpResp);
}

void TClientImporter::AddObjectAsNew(TImportingObjectHolder& holder)
{
    switch (holder.Type()) {
    case iotClient:
        AddClientAsNew(holder);
        break;
    case iotClientGroup:
        AddGroupAsNew(holder);
        break;
    case iotEmploye:
        AddEmployeeAsNew(holder);
        break;
    case iotEmployeFlag:
        AddFlagAsNew(holder);
        break;
    default:
        break;
    }
}

void TClientImporter::AddClientAsNew(TImportingObjectHolder& holder)
{
    const TXMLClientType_client c(holder.XMLObject());
    // Resolved ahead of the insert because the client's row stores the group's key. A null result
    // still lets the client be written, without a group.
    const QVariant group = GetDstIDByID(iotClientGroup, c.ClientGroupID(), false);
    const int id = NewIDFromGenerator(QStringLiteral("CLIENTS_DICT_GEN"));
    // Has to precede the loop over the staff below. A client with package ID 4 that gets 120 here
    // is found through its holder by an employee whose ClientID is 4, and the employee's row
    // stores 120.
    holder.SetDstID(id);
    GetSaveSQLList().at(1)->Execute({id, c.Name(), c.FName(), c.Address(), c.SequenceID(), c.ExternalID(), c.EMail(), c.www(),
                                                c.OtherContacts(), group, GUIDToStrNoBraces(holder.SrcGUID())});
    // The staff of a new client is new as well; each employee finds the client's id in its holder.
    for (TImportingObjectHolder* sub : holder.Subholders())
        if (sub->Type() == iotEmploye)
            ApplyActionByID(iotEmploye, sub->SrcID());
}

void TClientImporter::AddGroupAsNew(TImportingObjectHolder& holder)
{
    const TXMLClientGroupType_client g(holder.XMLObject());
    // The ancestors come first: the new row stores the parent's key, so a parent that is new as
    // well needs its own row before this one.
    ApplyAncestors(iotClientGroup, g.ParentID(), ClientGroupParentOf);
    const QVariant parent = GetDstIDByID(iotClientGroup, g.ParentID(), false);
    const int id = NewIDFromGenerator(QStringLiteral("CLIENT_GROUPS_GEN"));
    holder.SetDstID(id);
    GetSaveSQLList().at(2)->Execute({id, parent, g.SequenceID(), g.Name(), GUIDToStrNoBraces(holder.SrcGUID())});
}

void TClientImporter::AddEmployeeAsNew(TImportingObjectHolder& holder)
{
    const TXMLEmployeeType_client e(holder.XMLObject());
    // The client is being written when it writes its staff: its id is known then.
    const TImportingObjectHolder* client = GetObjectHolderByID(iotClient, e.ClientID());
    // The holder is asked first, since the client may be halfway through its own insertion. The
    // general lookup serves when the holder is missing or still has ID 0.
    const QVariant clientID = client && client->DstID() != 0 ? QVariant(client->DstID()) : GetDstIDByID(iotClient, e.ClientID(), false);
    // The flags are resolved before the employee is inserted, and the links are written after it
    // because they carry the new ID. A flag that resolves to null costs just its link, not the
    // employee.
    std::vector<QVariant> flags;
    if (!e.EmployeFlags().IsNull())
        for (const TXMLIDItem_ct& f : e.EmployeFlags().Items())
            flags.push_back(GetDstIDByID(iotEmployeFlag, f.Value(), false));
    const int id = NewIDFromGenerator(QStringLiteral("EMP_DCT_GEN"));
    holder.SetDstID(id);
    GetSaveSQLList().at(5)->Execute({id, clientID, e.SequenceID(), e.Name(), e.TypeName(), GUIDToStrNoBraces(holder.SrcGUID())});
    for (const QVariant& f : flags)
        if (!f.isNull())
            GetSaveSQLList().at(8)->Execute({id, f});
}

void TClientImporter::AddFlagAsNew(TImportingObjectHolder& holder)
{
    const TXMLEmployeFlagType_client f(holder.XMLObject());
    // The code itself is the key, so no generator is involved, and it must stay unchanged for the
    // header lookup to recognise the flag at the next import.
    holder.SetDstID(f.ID());
    GetSaveSQLList().at(6)->Execute({f.ID()});
    SaveObjectNames(7, f.ID(), f.Names(), nullptr);
}

// Price lists.

void TPriceListImporter::InitImporter()
{
    FVersion = 1;
    FFileName = QStringLiteral("PriceLists.xml");
}

std::vector<pugi::xml_node> TPriceListImporter::XMLObjects(TImportingObjectType) const
{
    // The document holds a single kind of object, so the type argument is not needed.
    return NodesOf(TXMLPriceListsDctType_price(Root()).PriseLists());
}

void TPriceListImporter::ReadObjectHeader(TImportingObjectHolder& holder)
{
    const TXMLPriceListType_price list(holder.XMLObject());
    holder.SetSrcID(list.ID());
    holder.SetName(list.Name());
    holder.SetSrcGUID(list.GUID());
    FindDBObjectByGUID(holder);
    holder.SetSequenceID(list.SequenceID());
}

void TPriceListImporter::AddChildObjects(TImportingObjectHolder& holder)
{
    if (holder.Type() != iotPriceList)
        Unsupported(holder);
    const TXMLPriceListType_price list(holder.XMLObject());
    AddReference(holder, iotClient, list.ClientID());
    // A list without rows is valid; its client has been registered by then.
    if (list.RawList().IsNull())
        return;
    for (const TXMLPriceRawType_price& row : list.RawList().Items()) {
        // Whatever a row mentions is registered here: its raw, nested ingredients, nutrients and
        // units. AddObjectAsNew translates the same IDs, so a new reference in a row belongs in
        // both methods.
        AddReference(holder, iotRaw, row.RawID());
        if (!row.NestedIngredingredientsList().IsNull())
            for (const TXMLNestedIngredientType_ct& n : row.NestedIngredingredientsList().Items())
                AddReference(holder, iotRaw, n.RawID());
        if (!row.QltList().IsNull())
            for (const TXMLPriceQltType_price& q : row.QltList().Items()) {
                AddReference(holder, iotQlt, q.ID());
                AddReference(holder, iotMeasureUnit, q.MeaID());
            }
        AddFmntAffectionReferences(holder, row.FmntAff());
    }
}

void TPriceListImporter::PrepareSaveSQL()
{
    // Statement 10 serves two sources in AddObjectAsNew, the dictionary's values and the row's
    // own, so both must supply the same six parameters in the same order.
    AddSaveSQL(8, TImportSql::InsertHotRawLists);
    AddSaveSQL(9, TImportSql::InsertHotRawList);
    AddSaveSQL(10, TImportSql::UpsertHotRawQlt);
    AddSaveSQL(11, TImportSql::SelectRawQltOfRaw);
    AddSaveSQL(20, TImportSql::UpsertHotRawNestedIngrs);
    AddSaveSQL(21, TImportSql::SelectPriceListGuidTaken);
    AddSaveSQL(22, TImportSql::SelectPriceListIsGroup);
}

TImportSql TPriceListImporter::GetFmntAffClearSQLText() const
{
    // Rows of a price list have statements of their own for this data; TRawImporter answers the
    // same three methods with those for raw materials.
    return TImportSql::DeleteHotRawFmntAffRaw;
}

TImportSql TPriceListImporter::GetFmntAffQltInsertSQLText() const
{
    return TImportSql::InsertHotRawFmntAffQlt;
}

TImportSql TPriceListImporter::GetFmntAffRawInsertSQLText() const
{
    return TImportSql::UpsertHotRawFmntAffRaw;
}

void TPriceListImporter::AddObjectAsNew(TImportingObjectHolder& holder)
{
    const TXMLPriceListType_price list(holder.XMLObject());
    auto& sql = GetSaveSQLList();
    int id = NewIDFromGenerator(QStringLiteral("HOT_RAW_LISTS_GEN"));
    // The root folder's id stays free in a database that lacks the root.
    while (id == TPriceListDct::RootID)
        id = NewIDFromGenerator(QStringLiteral("HOT_RAW_LISTS_GEN"));
    const QVariant client = GetDstIDByID(iotClient, list.ClientID(), false);
    // Under the home folder where this database has it, else at the top.
    const QVariant homeSetting = Owner().Parameters().GetValue(QStringLiteral("HotRawList.GroupID"));
    QVariant home = homeSetting.isValid() ? homeSetting.toInt() : TPriceListDct::RootID;
    // Checks that the chosen folder is there. If the setting names folder 12 and the query returns
    // no row, the list goes to the top; RootID is tried only when there is no setting at all.
    sql.at(22)->Execute({home});
    if (sql.at(22)->Eof())
        home = QVariant();
    const QDateTime created = XmlToDateTime(list.CreationDate(), TXMLNodeBinding(list.Node()).Where("CreationDate"));
    // A GUID this database has already would make two lists one at the next import.
    QUuid guid = holder.SrcGUID();
    // The GUID is passed twice, as formatted and in lower case, to cover both spellings in the
    // stored text.
    sql.at(21)->Execute({GUIDToStrNoBraces(guid), GUIDToStrNoBraces(guid).toLower()});
    // A package list without a GUID gets a fresh one too, so no list is stored with a null GUID.
    if (guid.isNull() || !sql.at(21)->Eof())
        guid = QUuid::createUuid();
    holder.SetDstID(id);
    // Set explicitly, because ApplyAction copies the package's GUID into a holder whose database
    // GUID is still null, and that would hide the one created here.
    holder.SetDstGUID(guid);
    sql.at(8)->Execute({id, list.Name(), client, list.IsGroup() ? 1 : 0, list.SequenceID(), 0, home,
                                   created.isValid() ? QVariant(created) : QVariant(), GUIDToStrNoBraces(guid)});
    // The list itself is already written, so an empty list is imported as a heading without rows.
    if (list.RawList().IsNull())
        return;
    for (const TXMLPriceRawType_price& row : list.RawList().Items()) {
        const QVariant raw = GetDstIDByID(iotRaw, row.RawID(), false);
        if (raw.isNull())
            continue; // a row of no raw material cannot be kept
        // Drawn after the raw has been resolved, so skipped rows use up no number. The nutrient
        // values, nested ingredients and the rest of the row's data hang on this ID.
        const int rowID = NewIDFromGenerator(QStringLiteral("HOT_RAW_LIST_GEN"));
        sql.at(9)->Execute({rowID, id, raw, row.Price(), row.CurrPrice(), row.Manual() ? 1 : 0, row.QltByDM() ? 1 : 0, OrNull(row.CurrID())});
        // Must stay ahead of the row's own values below, since both go through statement 10 and
        // the later one wins. With 12 in the dictionary and 13 in the row for the same nutrient,
        // 13 is kept. The values are collected first, so nothing is written while the query is
        // still being read.
        if (row.TakeFromDictionary()) {
            // This database's values of the raw (written already when the raw is new), the row's own over them.
            std::vector<QVariantList> values;
            for (sql.at(11)->Execute({raw}); !sql.at(11)->Eof(); sql.at(11)->Next())
                values.push_back({rowID, sql.at(11)->Fields(0).AsVariant(), sql.at(11)->Fields(1).AsVariant(), sql.at(11)->Fields(2).AsVariant(),
                                  sql.at(11)->Fields(3).AsVariant(), sql.at(11)->Fields(4).AsVariant()});
            for (const QVariantList& v : values)
                sql.at(10)->Execute(v);
        }
        if (!row.NestedIngredingredientsList().IsNull())
            for (const TXMLNestedIngredientType_ct& n : row.NestedIngredingredientsList().Items()) {
                const QVariant ingredient = GetDstIDByID(iotRaw, n.RawID(), true);
                if (!ingredient.isNull())
                    sql.at(20)->Execute({rowID, ingredient, n.Percent()});
            }
        if (!row.QltList().IsNull())
            for (const TXMLPriceQltType_price& q : row.QltList().Items()) {
                // Applying the action comes before the ID is looked up. An ignored nutrient loses
                // its value in this row, while the row and its price stay.
                if (ApplyActionByID(iotQlt, q.ID()) == oaIgnore)
                    continue;
                const QVariant qlt = GetDstIDByID(iotQlt, q.ID(), false);
                if (qlt.isNull())
                    continue;
                // Unlike a missing nutrient, a missing unit does not drop the value; it is stored
                // with a NULL unit.
                const QVariant unit = GetDstIDByID(iotMeasureUnit, q.MeaID(), false);
                sql.at(10)->Execute({rowID, qlt, q.Val(), q.InDM(), q.IsCalc() ? 1 : 0, unit});
            }
        SaveFmntAffection(rowID, row.FmntAff());
    }
}

// Raw materials and their groups.

void TRawImporter::InitImporter()
{
    FVersion = 2;
    FFileName = QStringLiteral("Raw.xml");
    // Prepared once and executed again for each name that FindObjectByNames tries.
    FFindByFullName = Owner().Store().Prepare(TImportSql::SelectRawByFullName);
}

bool TRawImporter::FindObjectByNames(int& id, TImportingObjectHolder& holder)
{
    if (holder.Type() != iotRaw)
        return TAbstObjImporter::FindObjectByNames(id, holder);
    const TXMLRawType_raw raw(holder.XMLObject());
    const TXMLObjectHeaderWSNType_ct h = raw.Header();
    const QString shortName = h.HasShortNames() ? Owner().GetNameFromXML(h.ShortNames()) : QString();
    // Ordinary raws go to the shared lookup. Premixes, and raws whose short name carries the
    // automatic prefix, are compared by full name below, because a generated short name does not
    // identify the raw.
    if (!raw.IsPremix() && !shortName.startsWith(QLatin1String(AutoRawShortNamePrefix)))
        return TAbstObjImporter::FindObjectByNames(id, holder);
    if (h.Names().IsNull())
        return false;
    for (const TXMLStringValueWithLanguageType_ct& n : h.Names().Items()) {
        // A name in a language this database does not know cannot be compared and is passed over.
        // The remaining names are still tried, and the first match decides.
        const TLang* lang = Owner().Context().LangByShortName(n.Lng());
        if (!lang)
            continue;
        FFindByFullName->Execute({lang->ID, n.Value()});
        if (FFindByFullName->Eof())
            continue;
        id = FFindByFullName->Fields(0).AsInteger();
        // The message is for an interactive choice. While loading, or with no handler set, a match
        // is still returned, only silently; SetAction relies on the text having been shown here
        // before it throws EAbort.
        if (!Owner().LoadingMode() && Owner().OnMessage)
            Owner().OnMessage(Fmt(LC("\"Добавить как новый\" невозможно. Объект с наименованием \"%s\" уже существует в базе данных"), n.Value()));
        return true;
    }
    return false;
}

std::vector<pugi::xml_node> TRawImporter::XMLObjects(TImportingObjectType type) const
{
    const TXMLRawDictType_raw dict(Root());
    // Any type other than the group yields the raws, so callers must pass one of the two kinds
    // registered for this importer.
    return type == iotRawGroup ? NodesOf(dict.RawGroups()) : NodesOf(dict.RawList());
}

void TRawImporter::AddAllObjects()
{
    AddHolders(iotRawGroup);
    AddHolders(iotRaw);
}

void TRawImporter::ReadObjectHeader(TImportingObjectHolder& holder)
{
    // The shared reader has to run first: it sets the name that is tested and perhaps replaced
    // below.
    TAbstObjImporter::ReadObjectHeader(holder);
    // An automatic short name says nothing: the full name is shown.
    if (holder.Type() == iotRaw && holder.Name().startsWith(QLatin1String(AutoRawShortNamePrefix)))
        holder.SetName(Owner().GetNameFromXML(TXMLRawType_raw(holder.XMLObject()).Header().Names()));
}

void TRawImporter::AddChildObjects(TImportingObjectHolder& holder)
{
    if (holder.Type() == iotRawGroup) {
        AddParentReference(holder, TXMLRawGroupType_raw(holder.XMLObject()).ParentID(), RawGroupParentOf);
        return;
    }
    if (holder.Type() != iotRaw)
        Unsupported(holder);
    const TXMLRawType_raw raw(holder.XMLObject());
    // InsertRaw translates the same references: group, primary nutrient, phytase table, values
    // with their units, animal kinds and nested raws. The nested raws are of this same kind, so a
    // chain of references can come back to where it began.
    AddReference(holder, iotRawGroup, raw.GroupID());
    AddReference(holder, iotQlt, raw.PrimaryQltID());
    AddReference(holder, iotPhytaseTensor, raw.FTLID());
    if (!raw.RawQltList().IsNull())
        for (const TXMLRawQltType_raw& q : raw.RawQltList().Items()) {
            AddReference(holder, iotQlt, q.QltID());
            AddReference(holder, iotMeasureUnit, q.MeasureID());
        }
    if (!raw.BeastList().IsNull())
        for (const TXMLIDItem_ct& b : raw.BeastList().Items())
            AddReference(holder, iotBst, b.Value());
    if (!raw.QltTensorList().IsNull())
        for (const TXMLTensorType_raw& t : raw.QltTensorList().Items()) {
            AddReference(holder, iotBst, t.BeastID());
            if (!t.QltList().IsNull())
                for (const TXMLTensorQltType_raw& q : t.QltList().Items()) {
                    AddReference(holder, iotQlt, q.QltID());
                    AddReference(holder, iotMeasureUnit, q.MeasureID());
                }
        }
    AddFmntAffectionReferences(holder, raw.FmntAff());
    if (!raw.NestedIngredingredientsList().IsNull())
        for (const TXMLNestedIngredientType_ct& n : raw.NestedIngredingredientsList().Items())
            AddReference(holder, iotRaw, n.RawID());
}

void TRawImporter::PrepareSaveSQL()
{
    // Statements 1 and 5 write the dictionary row and its names, which products use as well; 2 and
    // 6 write the part that belongs to raws alone.
    AddSaveSQL(1, TImportSql::InsertRawDict);
    AddSaveSQL(2, TImportSql::InsertRawDictRaw);
    AddSaveSQL(3, TImportSql::InsertRawGroups);
    AddSaveSQL(4, TImportSql::InsertRawQlt);
    AddSaveSQL(5, TImportSql::InsertRawDictLng);
    AddSaveSQL(6, TImportSql::InsertRawDictRawLng);
    AddSaveSQL(7, TImportSql::InsertRawGroupsLng);
    AddSaveSQL(8, TImportSql::InsertRawQltTensor);
    AddSaveSQL(9, TImportSql::InsertRawQltTensorQlt);
    AddSaveSQL(10, TImportSql::InsertRawQltTensorValues);
    AddSaveSQL(11, TImportSql::InsertMissingRawShortNames);
    AddSaveSQL(12, TImportSql::UpsertRawNestedIngrs);
    AddSaveSQL(13, TImportSql::UpsertRawFermentExt);
}

TImportSql TRawImporter::GetFmntAffClearSQLText() const { return TImportSql::DeleteRawFmntAffRaw; }

TImportSql TRawImporter::GetFmntAffQltInsertSQLText() const
{
    return TImportSql::InsertRawFmntAffQlt;
}

TImportSql TRawImporter::GetFmntAffRawInsertSQLText() const
{
    return TImportSql::UpsertRawFmntAffRaw;
}

void TRawImporter::AddObjectAsNew(TImportingObjectHolder& holder)
{
    if (holder.Type() == iotRawGroup)
        InsertRawGroup(holder);
    else if (holder.Type() == iotRaw)
        InsertRaw(holder);
}

void TRawImporter::InsertRawGroup(TImportingObjectHolder& holder)
{
    const TXMLRawGroupType_raw g(holder.XMLObject());
    // Same order as for client groups: ancestors, then the parent's ID, then this row.
    ApplyAncestors(iotRawGroup, g.ParentID(), RawGroupParentOf);
    const QVariant parent = GetDstIDByID(iotRawGroup, g.ParentID(), false);
    const int id = NewObjectID(holder, QStringLiteral("RAW_GROUPS"), QStringLiteral("RAW_GROUP_ID"), QStringLiteral("RAW_GROUPS_GEN"));
    holder.SetDstID(id);
    GetSaveSQLList().at(3)->Execute({id, parent, g.Header().SequenceID(), GUIDToStrNoBraces(holder.SrcGUID())});
    SaveObjectNames(7, id, g.Header().Names(), nullptr);
}

void TRawImporter::InsertRaw(TImportingObjectHolder& holder)
{
    const TXMLRawType_raw raw(holder.XMLObject());
    auto& sql = GetSaveSQLList();
    const QVariant group = GetDstIDByID(iotRawGroup, raw.GroupID(), false);
    const QVariant primary = GetDstIDByID(iotQlt, raw.PrimaryQltID(), false);
    const QVariant ftl = GetDstIDByID(iotPhytaseTensor, raw.FTLID(), false);
    const TXMLObjectHeaderWSNType_ct h = raw.Header();
    int id = holder.DstID();
    // With an ID already in the holder, the dictionary row and its names are not written again.
    // The raw's own rows below are added under that ID in either case.
    if (id == 0) {
        id = NewObjectID(holder, QStringLiteral("RAW_DICT"), QStringLiteral("RAW_ID"), QStringLiteral("RAW_DICT_GEN"));
        // Known before the references are followed: a raw nested in itself finds it.
        holder.SetDstID(id);
        sql.at(1)->Execute({id, raw.Comment(), raw.ExternalID(), GUIDToStrNoBraces(holder.SrcGUID())});
        SaveObjectNames(5, id, h.Names(), nullptr);
    }
    // Depends on the dictionary row with the same ID. The parameters are positional, with flags
    // passed as 1 or 0 and the optional codes as NULL when they are 0.
    sql.at(2)->Execute({id, group, h.SequenceID(), OrNull(raw.FeedType()), OrNull(raw.CurrencyID()), primary, raw.Doze(), raw.PrmxConc(),
                                   raw.CoeffLost(), raw.RoundDigits(), raw.IsTara() ? 1 : 0, raw.IsFiller() ? 1 : 0, raw.IsFerment() ? 1 : 0,
                                   raw.IsOuterDoze() ? 1 : 0, raw.IsPremix() ? 1 : 0, raw.IsPremixSource() ? 1 : 0, raw.CreditPct(),
                                   raw.ManualQltCalc() ? 1 : 0, raw.QltByDM() ? 1 : 0, ftl});
    // Both the section and the list inside it may be absent; the raw then simply gets no
    // categories.
    if (const TXMLRaw_V_2_Type_raw v2 = static_cast<const TXMLRawType_raw&>(raw).V_2(); !v2.IsNull() && !v2.FermentCategories().IsNull())
        for (const TXMLIDItem_ct& c : v2.FermentCategories().Items())
            sql.at(13)->Execute({id, c.Value()});
    // A premix does not take its short names from the package: the statement gets the automatic
    // prefix and the new ID instead. Another raw keeps the package's short names, if it has any.
    if (raw.IsPremix())
        sql.at(11)->Execute({QString::fromLatin1(AutoRawShortNamePrefix), id});
    else if (h.HasShortNames())
        SaveObjectNames(6, id, h.ShortNames(), nullptr);
    if (!raw.RawQltList().IsNull())
        for (const TXMLRawQltType_raw& q : raw.RawQltList().Items()) {
            // The value is left out when its nutrient is ignored or has no ID here, but a unit
            // that cannot be resolved is stored as NULL.
            if (ApplyActionByID(iotQlt, q.QltID()) == oaIgnore)
                continue;
            const QVariant qlt = GetDstIDByID(iotQlt, q.QltID(), false);
            if (qlt.isNull())
                continue;
            sql.at(4)->Execute({id, qlt, q.QltVal(), q.ValueInDM(), q.IsCalcByFormula() ? 1 : 0, GetDstIDByID(iotMeasureUnit, q.MeasureID(), false)});
        }
    SaveFmntAffection(id, raw.FmntAff());
    // Written in three levels: a table per animal kind, a curve per nutrient, and points of dose
    // and coefficient. A parent row goes in before its children, which store its ID.
    if (!raw.QltTensorList().IsNull())
        for (const TXMLTensorType_raw& t : raw.QltTensorList().Items()) {
            const QVariant beast = GetDstIDByID(iotBst, t.BeastID(), false);
            if (beast.isNull())
                continue; // a table of no animal kind cannot be kept
            // Table and curve IDs are the generator's numbers negated. If the generators give 57
            // and 130, the table is -57, its curve is -130 and points to -57, and the points carry
            // -130. The sign must be the same in parent and child rows.
            const int tensorID = -NewIDFromGenerator(QStringLiteral("RAW_QLT_TENSOR_GEN"));
            sql.at(8)->Execute({tensorID, id, beast});
            // The table row has been written by now, so a table without curves is kept as an empty
            // one.
            if (t.QltList().IsNull())
                continue;
            for (const TXMLTensorQltType_raw& q : t.QltList().Items()) {
                if (ApplyActionByID(iotQlt, q.QltID()) == oaIgnore)
                    continue;
                const QVariant qlt = GetDstIDByID(iotQlt, q.QltID(), false);
                if (qlt.isNull())
                    continue;
                const int curveID = -NewIDFromGenerator(QStringLiteral("RAW_QLT_TENSOR_QLT_GEN"));
                sql.at(9)->Execute({curveID, tensorID, qlt, GetDstIDByID(iotMeasureUnit, q.MeasureID(), false)});
                if (!q.Values().IsNull())
                    for (const TXMLTensorValueType_raw& v : q.Values().Items())
                        sql.at(10)->Execute({curveID, v.Dose(), v.Coeff()});
            }
        }
    if (!raw.NestedIngredingredientsList().IsNull())
        for (const TXMLNestedIngredientType_ct& n : raw.NestedIngredingredientsList().Items()) {
            // An ingredient being written (this raw, or one that contains it) has its id already.
            const TImportingObjectHolder* ing = GetObjectHolderByID(iotRaw, n.RawID());
            // Suppose raw 8 lists itself and was given 301 above: its holder already answers 301,
            // and the row stored is 301 within 301. Going straight to the general lookup would ask
            // for a raw whose insertion has not finished.
            const QVariant ingredient = ing && ing->DstID() != 0 ? QVariant(ing->DstID()) : GetDstIDByID(iotRaw, n.RawID(), true);
            if (!ingredient.isNull())
                sql.at(12)->Execute({id, ingredient, n.Percent()});
        }
}

// Products, product groups and raw input norm sets.

void TProdImporter::InitImporter()
{
    FVersion = 1;
    FFileName = QStringLiteral("Prod.xml");
}

std::vector<pugi::xml_node> TProdImporter::XMLObjects(TImportingObjectType type) const
{
    const TXMLProdDictType_prod dict(Root());
    switch (type) {
    case iotProd:
        return NodesOf(dict.Production());
    case iotProdGroup:
        return NodesOf(dict.ProdGroups());
    case iotRawInputNorm:
        return NodesOf(dict.RawInputNorms());
    // A kind this document does not hold gives an empty list instead of an error, whereas
    // AddChildObjects throws for it.
    default:
        return {};
    }
}

void TProdImporter::AddAllObjects()
{
    AddHolders(iotProd);
    AddHolders(iotProdGroup);
    AddHolders(iotRawInputNorm);
}

void TProdImporter::AddChildObjects(TImportingObjectHolder& holder)
{
    switch (holder.Type()) {
    case iotProd: {
        const TXMLProdType_prod prod(holder.XMLObject());
        AddReference(holder, iotProdGroup, prod.ProdGroupID());
        AddReference(holder, iotBst, prod.BeastID());
        AddReference(holder, iotRawInputNorm, prod.RawInputNormID());
        if (!prod.QltRequirements().IsNull())
            for (const TXMLProdQltReqType_prod& rq : prod.QltRequirements().Items()) {
                AddReference(holder, iotQlt, rq.QltID());
                // The second nutrient is optional; InsertProd treats 0 as none.
                AddReference(holder, iotQlt, rq.QltID2());
                AddReference(holder, iotMeasureUnit, rq.MeasureID());
            }
        // A product that is a raw material too (every premix is) brings that
        // row along where the package carries it.
        if (TAbstObjImporter* raws = Owner().GetImporterByImportObjectType(iotRaw); raws && raws->FindXMLObjectByID(iotRaw, prod.Header().ID()))
            AddReference(holder, iotRaw, prod.Header().ID());
        // The raws of the single-raw limits travel with the product.
        if (!prod.ProdInputNorms().IsNull())
            for (const TXMLProdInputNormType_prod& n : prod.ProdInputNorms().Items())
                AddReference(holder, iotRaw, n.RawID());
        break;
    }
    case iotProdGroup:
        AddParentReference(holder, TXMLProdGroupType_prod(holder.XMLObject()).ParentID(), ProdGroupParentOf);
        break;
    case iotRawInputNorm: {
        const TXMLRawInputNormType_prod norm(holder.XMLObject());
        // A norm set depends on its animal kind and on the raw groups it sets limits for, not on
        // single raws. Limits for single raws belong to the product itself.
        AddReference(holder, iotBst, norm.BeastID());
        if (!norm.Values().IsNull())
            for (const TXMLRawInputNormValueType_prod& v : norm.Values().Items())
                AddReference(holder, iotRawGroup, v.RawGroupID());
        break;
    }
    default:
        Unsupported(holder);
    }
}

void TProdImporter::PrepareSaveSQL()
{
    AddSaveSQL(1, TImportSql::InsertProdDict);
    AddSaveSQL(2, TImportSql::InsertProdGroups);
    AddSaveSQL(3, TImportSql::InsertProdqreq);
    AddSaveSQL(4, TImportSql::InsertRawInputNorms);
    AddSaveSQL(5, TImportSql::UpsertProdInorm);
    AddSaveSQL(7, TImportSql::InsertProdGroupsLng);
    // A product stands on a row of the raw dictionary, so this importer needs that insert and its
    // names as well. They are used when the product has no raw to share the row with.
    AddSaveSQL(8, TImportSql::InsertRawDict);
    AddSaveSQL(9, TImportSql::InsertRawDictLng);
    AddSaveSQL(10, TImportSql::InsertRawInputNormsLng);
    AddSaveSQL(11, TImportSql::UpsertRawInputNormValues);
}

void TProdImporter::AddObjectAsNew(TImportingObjectHolder& holder)
{
    switch (holder.Type()) {
    case iotProd:
        InsertProd(holder);
        break;
    case iotProdGroup:
        InsertProdGroup(holder);
        break;
    case iotRawInputNorm:
        InsertRawInputNorm(holder);
        break;
    default:
        break;
    }
}

void TProdImporter::InsertProdGroup(TImportingObjectHolder& holder)
{
    const TXMLProdGroupType_prod g(holder.XMLObject());
    // If group 9 lies under 5 and 5 under 2, then 5 and 2 are dealt with before 9 is inserted, and
    // the lookup that follows can give the new ID of 5.
    ApplyAncestors(iotProdGroup, g.ParentID(), ProdGroupParentOf);
    const QVariant parent = GetDstIDByID(iotProdGroup, g.ParentID(), false);
    const int id = NewIDFromGenerator(QStringLiteral("PROD_GROUPS_GEN"));
    holder.SetDstID(id);
    GetSaveSQLList().at(2)->Execute({id, parent, g.Header().SequenceID(), g.OKP(), g.DirectionToUse(), GUIDToStrNoBraces(holder.SrcGUID())});
    SaveObjectNames(7, id, g.Header().Names(), nullptr);
}

void TProdImporter::InsertRawInputNorm(TImportingObjectHolder& holder)
{
    const TXMLRawInputNormType_prod norm(holder.XMLObject());
    const QVariant beast = GetDstIDByID(iotBst, norm.BeastID(), false);
    const int id = NewIDFromGenerator(QStringLiteral("RAW_INPUT_NORMS_GEN"));
    holder.SetDstID(id);
    // Goes in before its values, which store its ID. A set without values is kept.
    GetSaveSQLList().at(4)->Execute({id, norm.Header().SequenceID(), beast, GUIDToStrNoBraces(holder.SrcGUID())});
    SaveObjectNames(10, id, norm.Header().Names(), nullptr);
    if (norm.Values().IsNull())
        return;
    for (const TXMLRawInputNormValueType_prod& v : norm.Values().Items()) {
        // A limit for a group that has no ID here is dropped by itself; the other limits of the
        // set remain.
        const QVariant group = GetDstIDByID(iotRawGroup, v.RawGroupID(), false);
        if (!group.isNull())
            GetSaveSQLList().at(11)->Execute({id, group, v.Min(), v.Max(), v.OptimalMin(), v.OptimalMax()});
    }
}

void TProdImporter::InsertProd(TImportingObjectHolder& holder)
{
    const TXMLProdType_prod prod(holder.XMLObject());
    auto& sql = GetSaveSQLList();
    const QVariant group = GetDstIDByID(iotProdGroup, prod.ProdGroupID(), false);
    const QVariant beast = GetDstIDByID(iotBst, prod.BeastID(), false);
    const QVariant norm = GetDstIDByID(iotRawInputNorm, prod.RawInputNormID(), false);
    const TXMLObjectHeaderType_ct h = prod.Header();
    // A product the package carries as a raw material too is that raw.
    const TImportingObjectHolder* asRaw = GetObjectHolderByID(iotRaw, h.ID());
    // The product and its raw share one package ID. If raw 15 was written as 240, product 15 takes
    // 240 too and adds no dictionary row or names of its own. The holder is only read here, so a
    // raw that has no ID yet leads to a new row.
    int id = asRaw ? asRaw->DstID() : 0;
    if (id == 0) {
        // The number comes from the raw dictionary's generator, because products and raws share
        // one range of IDs; another generator could give a number that a raw already has.
        id = NewIDFromGenerator(QStringLiteral("RAW_DICT_GEN"));
        sql.at(8)->Execute({id, prod.Comment(), prod.ExternalID(), GUIDToStrNoBraces(holder.SrcGUID())});
        SaveObjectNames(9, id, h.Names(), nullptr);
    }
    // Set on both paths, and before the nutrients and raws below are resolved, so a reference that
    // leads back to this product finds its ID.
    holder.SetDstID(id);
    // The two empty values hold the places of columns left NULL; removing one would shift those
    // after it. The last two parameters are each reduced to a single text instead of being stored
    // per language.
    sql.at(1)->Execute({id, group, OrNull(prod.ProdKindID()), h.SequenceID(), QVariant(), norm, beast, prod.OKP(), prod.DefaultStorageTime(),
                                   prod.DefaultUsabilityPeriod(), prod.Certificate(), prod.NormativeDocument(), QVariant(),
                                   Owner().GetNameFromXML(prod.KProd()), Owner().GetNameFromXML(prod.ProdDestination())});
    if (!prod.QltRequirements().IsNull())
        for (const TXMLProdQltReqType_prod& rq : prod.QltRequirements().Items()) {
            // A requirement may tie two nutrients together, so ignoring either one drops it whole.
            // The second is asked about only if its ID is not 0 and the first is not ignored.
            if (ApplyActionByID(iotQlt, rq.QltID()) == oaIgnore || (rq.QltID2() != 0 && ApplyActionByID(iotQlt, rq.QltID2()) == oaIgnore))
                continue;
            const QVariant qlt = GetDstIDByID(iotQlt, rq.QltID(), false);
            if (qlt.isNull())
                continue;
            const QVariant unit = GetDstIDByID(iotMeasureUnit, rq.MeasureID(), false);
            // The second nutrient and the unit may be NULL here; the first may not, as the check
            // above has made sure.
            sql.at(3)->Execute({id, qlt, rq.Min(), rq.Max(), Owner().Store().GenID(QStringLiteral("PRODQREQ_GEN")),
                                           GetDstIDByID(iotQlt, rq.QltID2(), false), rq.Balanced() ? 1 : 0, unit});
        }
    if (!prod.ProdInputNorms().IsNull())
        for (const TXMLProdInputNormType_prod& n : prod.ProdInputNorms().Items()) {
            // A limit needs its raw: without an ID for it the limit is left out, and the product
            // is kept.
            const QVariant raw = GetDstIDByID(iotRaw, n.RawID(), false);
            if (!raw.isNull())
                sql.at(5)->Execute({id, raw, n.RawMin(), n.RawMax()});
        }
}

void AddRawImporters(TImporterCatalogue& catalogue)
{
    // An entry ties a document to the kinds it holds and to a factory for its importer. The kinds
    // should match those the importer's XMLObjects and AddChildObjects handle, since a kind
    // unknown to them yields no nodes or throws.
    catalogue.push_back({etClient, {iotClient, iotClientGroup, iotEmploye, iotEmployeFlag}, [](TImporter& d) { return std::make_unique<TClientImporter>(d); }});
    catalogue.push_back({etPriceList, {iotPriceList}, [](TImporter& d) { return std::make_unique<TPriceListImporter>(d); }});
    catalogue.push_back({etRaw, {iotRaw, iotRawGroup}, [](TImporter& d) { return std::make_unique<TRawImporter>(d); }});
    catalogue.push_back({etProd, {iotProd, iotProdGroup, iotRawInputNorm}, [](TImporter& d) { return std::make_unique<TProdImporter>(d); }});
}
