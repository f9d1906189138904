/*
 * Reads the documents of units of measure, nutrients with their groups, animal kinds,
 * dose-response sets and additivity matrices, and writes the objects to be added as new into the
 * database. Each importer tells the shared base which XML elements make up a type; the base
 * indexes them by source id and makes one holder for each. AddChildObjects then registers the
 * other objects an element refers to, and AddObjectAsNew turns those references into ids of this
 * database before it writes the rows. PrepareSaveSQL has to run before AddObjectAsNew, which finds
 * its statements by the numbers registered there.
 */
#include "exchange/import/DictImporters.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "recipes/model/RcpValueChecks.h"

namespace {

// The GUID an object added as new is written with: its own, or a fresh one
// for an object that came without (a zero GUID would name every such object).
QUuid GuidToWrite(const TImportingObjectHolder& holder)
{
    // For an object without a GUID each call gives a different one, so call this once per written
    // row.
    return holder.SrcGUID().isNull() ? QUuid::createUuid() : holder.SrcGUID();
}

// Both take a bare node, so that AddParentReference and ApplyAncestors can be handed them to read
// a parent id from an element that has no typed wrapper yet.
int QltGroupParentOf(pugi::xml_node n) { return TXMLQltGroupType_qlt(n).ParentID(); }
int BeastParentOf(pugi::xml_node n) { return TXMLBeastType_bst(n).ParentID(); }

} // namespace

pugi::xml_node TDictImporterBase::FindXMLObjectByID(TImportingObjectType type, int id)
{
    // The base's return value is dropped; the answer comes from the index below.
    TAbstObjImporter::FindXMLObjectByID(type, id);
    auto it = FIndex.find(type);
    // A type is indexed once, at the first request for it, and XMLObjects is not asked again here.
    // Types have separate maps, so a nutrient 5 and a nutrient group 5 do not collide, while a
    // second element with an id already in the same map goes to RequireOneObjectPerID.
    if (it == FIndex.end()) {
        it = FIndex.emplace(type, std::map<int, pugi::xml_node>()).first;
        for (const pugi::xml_node& n : XMLObjects(type))
            if (const auto [at, added] = it->second.emplace(XMLObjectID(n), n); !added)
                RequireOneObjectPerID(type, at->second, n);
    }
    // An unknown id gives an empty node, not an error.
    const auto found = it->second.find(id);
    return found == it->second.end() ? pugi::xml_node() : found->second;
}

void TDictImporterBase::AddHolders(TImportingObjectType type)
{
    FindXMLObjectByID(type, 0); // the index refuses two objects of one id
    // Walks the elements and not the index, because the map is sorted by id: elements with ids 7
    // and 3 get their holders in the order 7, 3. An id that already has a holder is passed over,
    // so a type can be added again without doubling its objects.
    for (const pugi::xml_node& n : XMLObjects(type))
        if (!GetOrCreateObjectList(type).GetByID(XMLObjectID(n)))
            NewImportingObject(type, n);
}

// Only a source id of 1 or more can be kept. For 0 or a negative one the table is not consulted
// and the generated number is stored negated: source id 0 and a generated 12 give -12.
int TDictImporterBase::NewObjectID(const TImportingObjectHolder& holder, const QString& table, const QString& idField,
                                   const QString& generator)
{
    if (holder.SrcID() >= 1)
        return KeepOrNewID(holder.SrcID(), table, idField, generator);
    return -NewIDFromGenerator(generator);
}

// Units of measure.

void TMeasureUnitImporter::InitImporter()
{
    FVersion = 1;
    FFileName = QStringLiteral("MeasureUnits.xml");
}

// The type is ignored, as this document holds one kind of object.
std::vector<pugi::xml_node> TMeasureUnitImporter::XMLObjects(TImportingObjectType) const
{
    return NodesOf(TXMLMeasureDictType_mea(Root()).MeasureUnits());
}

// The numbers are keys, not an order of execution. AddObjectAsNew uses 1 for the row and passes 3
// to SaveObjectNames, so a change here needs the same change there.
void TMeasureUnitImporter::PrepareSaveSQL()
{
    AddSaveSQL(1, TImportSql::InsertMeaDict);
    AddSaveSQL(3, TImportSql::InsertMeaDictLng);
}

// The digits are checked before an id is drawn; 0 and kRcpMaxRoundDigits themselves are accepted.
// The unit's row is written before its names, which carry the same id.
void TMeasureUnitImporter::AddObjectAsNew(TImportingObjectHolder& holder)
{
    const TXMLMeasureUnitType_mea unit(holder.XMLObject());
    // The digits a value may be rounded to, as a recipe's rows keep them.
    if (unit.RoundDigits() < 0 || unit.RoundDigits() > kRcpMaxRoundDigits)
        RefuseValue(holder, QString::number(unit.RoundDigits()), "RoundDigits");
    const int id = NewObjectID(holder, QStringLiteral("MEA_DICT"), QStringLiteral("MEASURE_ID"), QStringLiteral("MEA_DICT_GEN"));
    holder.SetDstID(id);
    GetSaveSQLList().at(1)->Execute({id, unit.MeasureType(), unit.RoundDigits(), GUIDToStrNoBraces(GuidToWrite(holder))});
    SaveObjectNames(3, id, unit.Header().Names(), nullptr);
}

// Nutrients and their groups.

void TQltImporter::InitImporter()
{
    FVersion = 1;
    FFileName = QStringLiteral("Qlt.xml");
}

// Every type other than iotQltGroup is answered with the nutrients.
std::vector<pugi::xml_node> TQltImporter::XMLObjects(TImportingObjectType type) const
{
    const TXMLQltDictType_qlt dict(Root());
    return type == iotQltGroup ? NodesOf(dict.QltGroups()) : NodesOf(dict.QltList());
}

void TQltImporter::AddAllObjects()
{
    AddHolders(iotQltGroup);
    AddHolders(iotQlt);
}

// A group refers to its parent group; a nutrient refers to its group and to one unit for each of
// the three uses. These are the same ids that AddQltAsNew and AddQltGroupAsNew later look up, so a
// reference added to one side is needed on the other.
void TQltImporter::AddChildObjects(TImportingObjectHolder& holder)
{
    if (holder.Type() == iotQltGroup) {
        AddParentReference(holder, TXMLQltGroupType_qlt(holder.XMLObject()).ParentID(), QltGroupParentOf);
        return;
    }
    if (holder.Type() != iotQlt)
        throw EImportError(QStringLiteral("Unsupported Importing Type for object %1").arg(holder.Name()));
    const TXMLQltType_qlt qlt(holder.XMLObject());
    AddReference(holder, iotQltGroup, qlt.GroupID());
    const TXMLMeasureIDsType_qlt m = qlt.MeasureIDs();
    for (int unit : {m.MixedFeed(), m.Racion(), m.Premix()})
        AddReference(holder, iotMeasureUnit, unit);
}

// Nutrients use 1 for the row and 3 for the names, groups 2 and 4.
void TQltImporter::PrepareSaveSQL()
{
    AddSaveSQL(1, TImportSql::InsertQltDict);
    AddSaveSQL(2, TImportSql::InsertQltGroups);
    AddSaveSQL(3, TImportSql::InsertQltDictLng);
    AddSaveSQL(4, TImportSql::InsertQltGroupsLng);
}

void TQltImporter::AddObjectAsNew(TImportingObjectHolder& holder)
{
    if (holder.Type() == iotQltGroup)
        AddQltGroupAsNew(holder);
    else
        AddQltAsNew(holder);
}

void TQltImporter::AddQltAsNew(TImportingObjectHolder& holder)
{
    const TXMLQltType_qlt qlt(holder.XMLObject());
    const TXMLMeasureIDsType_qlt m = qlt.MeasureIDs();
    const TXMLQltRoundDigitsType_qlt r = qlt.RoundDigits();
    // The referenced objects are written or mapped first; 0 stays none.
    const QVariant group = GetDstIDByID(iotQltGroup, qlt.GroupID(), false);
    // Each use has its own unit, looked up separately, so one may be none while the others are
    // set.
    const QVariant mf = GetDstIDByID(iotMeasureUnit, m.MixedFeed(), false);
    const QVariant racion = GetDstIDByID(iotMeasureUnit, m.Racion(), false);
    const QVariant premix = GetDstIDByID(iotMeasureUnit, m.Premix(), false);
    const int id = NewObjectID(holder, QStringLiteral("QLT_DICT"), QStringLiteral("QLT_ID"), QStringLiteral("QLT_DICT_GEN"));
    holder.SetDstID(id);
    const TXMLObjectHeaderWSNType_ct h = qlt.Header();
    // The values are positional and the units are not side by side: the mixed feed unit comes
    // second, while the racion and premix units follow the three digit counts.
    GetSaveSQLList().at(1)->Execute({id, mf, group, h.SequenceID(), qlt.ExternalID(), qlt.IsTraceElement() ? 1 : 0, r.MixedFeed(),
                                                r.Racion(), r.Premix(), racion, premix, GUIDToStrNoBraces(GuidToWrite(holder))});
    // Of the objects read here only nutrients pass short names; the others pass nullptr.
    const TXMLNameCollectionType_ct shortNames = h.ShortNames();
    SaveObjectNames(3, id, h.Names(), &shortNames);
}

void TQltImporter::AddQltGroupAsNew(TImportingObjectHolder& holder)
{
    const TXMLQltGroupType_qlt g(holder.XMLObject());
    // A group is shown by its name: one without any would be written with none.
    bool named = false;
    // One non-blank name in any language is enough. Names of "" and " " count as none, and so does
    // an empty list.
    for (const auto& n : g.Header().Names().Items())
        named = named || !n.Value().trimmed().isEmpty();
    if (!named)
        RefuseValue(holder, QStringLiteral("\"\""), "Names");
    // A parent is an object of the same type and may stand later in the document, so the ancestors
    // are dealt with before the parent's id is asked for and stored in this row.
    ApplyAncestors(iotQltGroup, g.ParentID(), QltGroupParentOf);
    const QVariant parent = GetDstIDByID(iotQltGroup, g.ParentID(), false);
    const int id = NewObjectID(holder, QStringLiteral("QLT_GROUPS"), QStringLiteral("QLT_GROUP_ID"), QStringLiteral("QLT_GROUPS_GEN"));
    holder.SetDstID(id);
    GetSaveSQLList().at(2)->Execute({id, parent, g.Header().SequenceID(), GUIDToStrNoBraces(GuidToWrite(holder))});
    SaveObjectNames(4, id, g.Header().Names(), nullptr);
}

// Animal kinds.

void TBeastImporter::InitImporter()
{
    FVersion = 1;
    FFileName = QStringLiteral("Beasts.xml");
}

std::vector<pugi::xml_node> TBeastImporter::XMLObjects(TImportingObjectType) const { return NodesOf(TXMLBeastDictType_bst(Root()).Beasts()); }

void TBeastImporter::AddChildObjects(TImportingObjectHolder& holder)
{
    AddParentReference(holder, TXMLBeastType_bst(holder.XMLObject()).ParentID(), BeastParentOf);
}

// 1 inserts the row, 2 puts the template into it afterwards, 3 writes the names.
void TBeastImporter::PrepareSaveSQL()
{
    AddSaveSQL(1, TImportSql::InsertBeast);
    AddSaveSQL(2, TImportSql::UpdateBeast);
    AddSaveSQL(3, TImportSql::InsertBeastLng);
}

void TBeastImporter::AddObjectAsNew(TImportingObjectHolder& holder)
{
    const TXMLBeastType_bst b(holder.XMLObject());
    // As with nutrient groups, the ancestors come first because this row stores the parent's id.
    ApplyAncestors(iotBst, b.ParentID(), BeastParentOf);
    const QVariant parent = GetDstIDByID(iotBst, b.ParentID(), false);
    const int id = NewObjectID(holder, QStringLiteral("BEAST"), QStringLiteral("BST_ID"), QStringLiteral("BEAST_GEN"));
    holder.SetDstID(id);
    GetSaveSQLList().at(1)->Execute({id, b.Header().SequenceID(), parent, GUIDToStrNoBraces(GuidToWrite(holder))});
    // The template is set by an update, so the row has to be inserted first. The parameters are
    // the blob and then the id; a kind that names no template file gets no update.
    if (!b.EconomicTemplateFile().isEmpty())
        GetSaveSQLList().at(2)->Execute({Owner().LoadBlob(b.EconomicTemplateFile()), id});
    SaveObjectNames(3, id, b.Header().Names(), nullptr);
}

// Dose-response sets.

void TPhytaseDctImporter::InitImporter()
{
    FVersion = 1;
    FFileName = QStringLiteral("PhytaseTensor.xml");
    // Prepared once here and executed again for each set that FindObjectByNames is asked about.
    FFindByName = Owner().Store().Prepare(TImportSql::SelectFtuTensorListByName);
}

std::vector<pugi::xml_node> TPhytaseDctImporter::XMLObjects(TImportingObjectType) const
{
    return NodesOf(TXMLPhytaseDctType_pht(Root()).PhytaseTensorLists());
}

// A set carries its id, name and GUID on its own element, so they are read from there. The id must
// be the one XMLObjectID returns, since the index is keyed by that. FindDBObjectByGUID gets only
// the holder, so the GUID is set before it is called.
void TPhytaseDctImporter::ReadObjectHeader(TImportingObjectHolder& holder)
{
    const TXMLPhytaseTensorListType_pht list(holder.XMLObject());
    holder.SetSrcID(list.ID());
    holder.SetName(list.Name());
    holder.SetSrcGUID(list.GUID());
    FindDBObjectByGUID(holder);
    holder.SetSequenceID(0);
}

// The references lie at two depths: the animal kind on each tensor, the nutrient and unit on each
// curve inside it.
void TPhytaseDctImporter::AddChildObjects(TImportingObjectHolder& holder)
{
    if (holder.Type() != iotPhytaseTensor)
        throw EImportError(QStringLiteral("Unsupported Importing Type for object %1").arg(holder.Name()));
    for (const TXMLPhytaseTensorType_pht& tensor : TXMLPhytaseTensorListType_pht(holder.XMLObject()).Items()) {
        AddReference(holder, iotBst, tensor.BeastID());
        for (const TXMLPhytaseTensorQltType_pht& qlt : tensor.Items()) {
            AddReference(holder, iotQlt, qlt.QltID());
            AddReference(holder, iotMeasureUnit, qlt.MeasureID());
        }
    }
}

// When no row has the name, id is left untouched. When several do, the first row returned decides.
bool TPhytaseDctImporter::FindObjectByNames(int& id, TImportingObjectHolder& holder)
{
    FFindByName->Execute({holder.Name()});
    if (FFindByName->Eof())
        return false;
    id = FFindByName->Fields(0).AsInteger();
    // The message tells the user that "Add as new" is impossible because an object of this name
    // already exists in the database. It is left out in loading mode or without a handler, but the
    // result is true either way.
    if (!Owner().LoadingMode() && Owner().OnMessage)
        Owner().OnMessage(Fmt(LC("\"Добавить как новый\" невозможно. Объект с наименованием \"%s\" уже существует в базе данных"), holder.Name()));
    return true;
}

// The numbers follow the nesting: set, tensor, curve, points of a curve.
void TPhytaseDctImporter::PrepareSaveSQL()
{
    AddSaveSQL(11, TImportSql::InsertFtuTensorList);
    AddSaveSQL(12, TImportSql::InsertFtuTensor);
    AddSaveSQL(13, TImportSql::InsertFtuTensorQlt);
    AddSaveSQL(14, TImportSql::InsertFtuTensorValues);
}

void TPhytaseDctImporter::AddObjectAsNew(TImportingObjectHolder& holder)
{
    // The main nutrient of every dose-response set.
    constexpr int MainQltID = 111;
    const TXMLPhytaseTensorListType_pht list(holder.XMLObject());
    auto& sql = GetSaveSQLList();
    // The source id is not tried, unlike in NewObjectID: a generated 40 makes the set -40, and
    // tensors and curves get negated ids the same way.
    const int setID = -Owner().Store().GenID(QStringLiteral("FTU_TENSOR_LIST_GEN"));
    holder.SetDstID(setID);
    sql.at(11)->Execute({setID, list.Name(), MainQltID, GUIDToStrNoBraces(GuidToWrite(holder))});
    for (const TXMLPhytaseTensorType_pht& tensor : list.Items()) {
        const QVariant beast = GetDstIDByID(iotBst, tensor.BeastID(), false);
        const int tensorID = -Owner().Store().GenID(QStringLiteral("FTU_TENSOR_GEN"));
        // The tensor's row is written even if its animal kind is none or all of its curves are
        // skipped below.
        sql.at(12)->Execute({tensorID, setID, beast});
        for (const TXMLPhytaseTensorQltType_pht& qlt : tensor.Items()) {
            // An ignored nutrient drops its whole curve, before an id is drawn for it.
            if (ApplyActionByID(iotQlt, qlt.QltID()) == oaIgnore)
                continue;
            const QVariant nutrient = GetDstIDByID(iotQlt, qlt.QltID(), false);
            if (nutrient.isNull())
                continue; // a curve of no nutrient cannot be kept
            const QVariant unit = GetDstIDByID(iotMeasureUnit, qlt.MeasureID(), false);
            const int curveID = -Owner().Store().GenID(QStringLiteral("FTU_TENSOR_QLT_GEN"));
            // The curve's row goes before its points, which refer to it by curveID.
            sql.at(13)->Execute({curveID, tensorID, nutrient, unit});
            for (const TXMLPhytaseTensorValueType_pht& v : qlt.Items())
                sql.at(14)->Execute({curveID, v.Dose(), v.Coeff()});
        }
    }
}

// Enzyme additivity matrices.

void TAdditivityMatrixImporter::InitImporter()
{
    FVersion = 1;
    FFileName = QStringLiteral("AddMatrix.xml");
}

std::vector<pugi::xml_node> TAdditivityMatrixImporter::XMLObjects(TImportingObjectType) const
{
    return NodesOf(TXMLAdditivityMatrixDctType_am(Root()).AdditivityMatrixList());
}

// Only column entries refer to other objects. Both ids of an entry are passed on, though it may
// name just a nutrient or just a group.
void TAdditivityMatrixImporter::AddChildObjects(TImportingObjectHolder& holder)
{
    const TXMLAdditivityMatrixType_am matrix(holder.XMLObject());
    if (matrix.Columns().IsNull())
        return;
    for (const TXMLColumnType_am& col : matrix.Columns().Items())
        for (const TXMLQltOrGrpIDType_am& e : col.Items()) {
            AddReference(holder, iotQlt, e.QltID());
            AddReference(holder, iotQltGroup, e.QltGroupID());
        }
}

// Statements 15 and 17 write a column and its entries, 16 and 18 a row and its enzyme categories,
// 19 the coefficients.
void TAdditivityMatrixImporter::PrepareSaveSQL()
{
    AddSaveSQL(1, TImportSql::InsertFermentAddMxs);
    AddSaveSQL(3, TImportSql::InsertFermentAddMxsLng);
    AddSaveSQL(15, TImportSql::InsertFermentAddMxColumns);
    AddSaveSQL(16, TImportSql::InsertFermentAddMxRows);
    AddSaveSQL(17, TImportSql::InsertFermentAddMxColQltGrp);
    AddSaveSQL(18, TImportSql::InsertFermentAddMxRowCtgs);
    AddSaveSQL(19, TImportSql::InsertFermentAddMxCoeff);
}

void TAdditivityMatrixImporter::AddObjectAsNew(TImportingObjectHolder& holder)
{
    const TXMLAdditivityMatrixType_am matrix(holder.XMLObject());
    auto& sql = GetSaveSQLList();
    // The matrix id is stored negated, while column and row ids are stored as they are drawn.
    const int id = -NewIDFromGenerator(QStringLiteral("FERMENT_ADD_MXS_GEN"));
    holder.SetDstID(id);
    sql.at(1)->Execute({id, GUIDToStrNoBraces(GuidToWrite(holder))});
    SaveObjectNames(3, id, matrix.Header().Names(), nullptr);
    // The document's ids of this matrix's columns and rows to the new ones.
    auto enter = [&](std::map<int, int>& map, int srcID, int newID) {
        // A repeated id would leave the coefficients that name it ambiguous, so it refuses the
        // package: with two columns of id 4, the second one throws.
        if (!map.emplace(srcID, newID).second)
            throw EPackageRefused(QStringLiteral("Duplicate id %1 in the matrix %2").arg(srcID).arg(holder.Name()));
    };
    auto lookup = [&](const std::map<int, int>& map, int srcID) {
        const auto it = map.find(srcID);
        // The message gives the id of the missing row or column together with the matrix type.
        if (it == map.end())
            throw EPackageRefused(QStringLiteral("Object ID=%1 type=%2 not found!").arg(srcID).arg(ImportingObjectTypeToStr(iotAddMatrix)));
        return it->second;
    };
    // Two maps, because a column and a row may share a source id.
    std::map<int, int> columns, rows;
    if (!matrix.Columns().IsNull())
        for (const TXMLColumnType_am& col : matrix.Columns().Items()) {
            const int colID = NewIDFromGenerator(QStringLiteral("FERMENT_ADD_MX_COLUMNS_GEN"));
            enter(columns, col.ID(), colID);
            sql.at(15)->Execute({colID, id});
            for (const TXMLQltOrGrpIDType_am& e : col.Items()) {
                // An entry may name only a group, and then its nutrient id is 0 and no action is
                // asked for. If the nutrient is ignored the whole entry is dropped, even when it
                // names a group too.
                if (e.QltID() != 0 && ApplyActionByID(iotQlt, e.QltID()) == oaIgnore)
                    continue;
                const QVariant qlt = GetDstIDByID(iotQlt, e.QltID(), false);
                const QVariant group = GetDstIDByID(iotQltGroup, e.QltGroupID(), false);
                if (qlt.isNull() && group.isNull())
                    continue; // an entry of nothing here
                sql.at(17)->Execute({colID, qlt, group});
            }
        }
    if (!matrix.Rows().IsNull())
        for (const TXMLRowType_am& row : matrix.Rows().Items()) {
            const int rowID = NewIDFromGenerator(QStringLiteral("FERMENT_ADD_MX_ROWS_GEN"));
            enter(rows, row.ID(), rowID);
            sql.at(16)->Execute({rowID, id});
            // A row without categories is still written and can be named by coefficients. The
            // category ids go in unchanged.
            if (!row.FmntCat().IsNull())
                for (const TXMLIDItem_ct& cat : row.FmntCat().Items())
                    sql.at(18)->Execute({rowID, cat.Value()});
        }
    // Has to follow both loops, which fill the maps. With rows 2 to 31 and columns 5 to 18, a
    // coefficient for row 2 and column 5 is written for 31 and 18. One that names a row or column
    // the matrix does not have refuses the package.
    if (!matrix.Coeffs().IsNull())
        for (const TXMLCoefficientType_am& c : matrix.Coeffs().Items())
            sql.at(19)->Execute({lookup(rows, c.RowID()), lookup(columns, c.ColID()), c.FmntCatID(), c.Value()});
}

// Each entry pairs an export type and its object types with a function that makes a new importer
// for the given run. The types repeat what GetExportType and ImportTypeArr of that class return,
// so change them together.
void AddDictImporters(TImporterCatalogue& catalogue)
{
    catalogue.push_back({etAddMatrix, {iotAddMatrix}, [](TImporter& d) { return std::make_unique<TAdditivityMatrixImporter>(d); }});
    catalogue.push_back({etPhytaseTensor, {iotPhytaseTensor}, [](TImporter& d) { return std::make_unique<TPhytaseDctImporter>(d); }});
    catalogue.push_back({etMeasureUnit, {iotMeasureUnit}, [](TImporter& d) { return std::make_unique<TMeasureUnitImporter>(d); }});
    catalogue.push_back({etQlt, {iotQlt, iotQltGroup}, [](TImporter& d) { return std::make_unique<TQltImporter>(d); }});
    catalogue.push_back({etBst, {iotBst}, [](TImporter& d) { return std::make_unique<TBeastImporter>(d); }});
}
