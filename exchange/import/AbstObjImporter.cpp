#include "exchange/import/Importer.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <tuple>

namespace {

QUuid FromNoBraces(const QString& text)
{
    try {
        return StrToGUIDNoBraces(text.trimmed());
    } catch (const EConvertError&) {
        return QUuid();
    }
}

} // namespace

EPackageMissingObject::EPackageMissingObject(const QString& kind, int id)
    : EPackageRefused(Fmt(LC("Пакет обмена неполон: в нём нет объекта вида \"%s\" с ID=%d."), kind, id)), FKind(kind), FID(id)
{
}

TAbstObjImporter::TAbstObjImporter(TImporter& owner) : FOwner(owner) {}
TAbstObjImporter::~TAbstObjImporter() = default;

void TAbstObjImporter::Initialize()
{
    InitImporter();
    PrepareMatching();
    LoadDocument();
}

bool TAbstObjImporter::IsImportingThisType(TImportingObjectType type) const
{
    const auto types = ImportTypeArr();
    return std::find(types.begin(), types.end(), type) != types.end();
}

std::map<TImportingObjectType, TUsedImportingObjectList>& TAbstObjImporter::UsedObjectHoldersList()
{
    FOwner.BuildUsedObjectsList();
    return FUsedObjectsLists;
}

void TAbstObjImporter::LoadDocument()
{
    FXML = TXMLDocument::Load(FOwner.Package().Read(FFileName), FFileName.toUtf8().constData(), DocumentShape());
    pugi::xml_node header;
    for (pugi::xml_node c = FXML->Root().first_child(); c && !header; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(c.name(), "Header") == 0 && c.child("Type"))
            header = c;
    if (!header)
        throw EImportError(QStringLiteral("FileHeader interface not found"));
    CheckFileHeader(TXMLFileHeaderType_ct(header));
}

void TAbstObjImporter::CheckFileHeader(const TXMLFileHeaderType_ct& header)
{
    const QString type = header.Type();
    if (StrToExportType(type) != GetExportType())
        throw EPackageRefused(Fmt(LC("Неожиданный тип пакета, ожидалось %s, присутствует %s"), ExportTypeToStr(GetExportType()), type));
    FAddInfo = header.AddInfo();
    const int minVersion = header.Version().MinVersion();
    if (minVersion < 0)
        throw EPackageRefused(Fmt(LC("Пакет обмена повреждён: %s содержит \"%s\", а это не %s."),
                                  FFileName + QStringLiteral("/Header/Version/@MinVersion"), QString::number(minVersion),
                                  LC("целое число в допустимых пределах")));
    if (FVersion < minVersion)
        throw EPackageRefused(Fmt(LC("Неподдерживаемая версия. Требуется минимальная версия импортера %d. Присутствует %d"), minVersion,
                                  FVersion));
}

pugi::xml_node TAbstObjImporter::FindXMLObjectByID(TImportingObjectType type, int)
{
    if (!IsImportingThisType(type))
        throw EImportError(Fmt(LC("Тип импорта %s не поддерживается импортереом %s"), ImportingObjectTypeToStr(type), FFileName));
    return pugi::xml_node();
}

QString TAbstObjImporter::GetImportTypeName(TImportingObjectType type) const { return ImportingObjectTypeCaption(type); }

void TAbstObjImporter::FillExistingObjects(TImportingObjectType type) { LoadExistingObjects(type); }

void TAbstObjImporter::ReadObjectHeader(TImportingObjectHolder& holder)
{
    pugi::xml_node header = holder.XMLObject().child("Header");
    if (!header)
        throw EImportError(QStringLiteral("Object header in %1 not found").arg(QString::fromUtf8(holder.XMLObject().name())));
    const TXMLObjectHeaderWSNType_ct h(header);
    holder.SetSrcID(h.ID());
    holder.SetName(FOwner.GetNameFromXML(h.HasShortNames() ? h.ShortNames() : h.Names()));
    holder.SetSrcGUID(h.GUID());
    FindDBObjectByGUID(holder);
    holder.SetSequenceID(h.SequenceID());
}

void TAbstObjImporter::PrepareMatching()
{
    // Every kind the importer reads is matched as the store keeps it: by
    // GUID where its table has one, by name where it has names.
    for (TImportingObjectType type : ImportTypeArr()) {
        if (FOwner.Store().MatchesByGuid(type))
            FFindDBObjQueryDct[type];
        if (IStoredQuery byNames = FOwner.Store().PrepareFindByNames(type))
            FFindByNamesSQL[type] = byNames;
    }
}

TAbstObjImporter::TFindByGUID& TAbstObjImporter::IndexedGUIDs(TImportingObjectType type)
{
    const auto it = FFindDBObjQueryDct.find(type);
    if (it == FFindDBObjQueryDct.end())
        throw EImportError(QStringLiteral("No GUID lookup for the import type %1").arg(ImportingObjectTypeToStr(type)));
    TFindByGUID& f = it->second;
    if (!f.Indexed) {
        f.IDOfGUID.clear();
        f.GUIDOfID.clear();
        // Rows written by hand may hold the GUID in small letters: read as GUIDs, both spellings match.
        IStoredQuery q = FOwner.Store().ReadGuids(type);
        for (; !q->Eof(); q->Next()) {
            const int id = q->Fields(0).AsInteger();
            const QUuid guid = q->Fields(1).IsNull() ? QUuid() : FromNoBraces(q->Fields(1).AsString());
            f.GUIDOfID.insert(id, guid);
            if (!guid.isNull() && !f.IDOfGUID.contains(guid))
                f.IDOfGUID.insert(guid, id);
        }
        f.Indexed = true;
    }
    return f;
}

void TAbstObjImporter::ForgetDatabaseIndexes()
{
    for (auto& [type, f] : FFindDBObjQueryDct) {
        f.Indexed = false;
        f.IDOfGUID.clear();
        f.GUIDOfID.clear();
    }
    FTakenIDs.clear();
}

void TAbstObjImporter::FindDBObjectByGUID(TImportingObjectHolder& holder)
{
    const TFindByGUID& f = IndexedGUIDs(holder.Type());
    holder.SetIsObjectExists(false);
    if (holder.SrcGUID().isNull()) {
        holder.SetDstGUID(QUuid());
        return;
    }
    if (const auto found = f.IDOfGUID.constFind(holder.SrcGUID()); found != f.IDOfGUID.constEnd()) {
        holder.SetIsObjectExists(true);
        holder.FDstID = found.value();
        holder.SetDstGUID(holder.SrcGUID());
        return;
    }
    const QUuid synonym = FOwner.GetSynonymGUID(holder.SrcGUID());
    holder.SetDstGUID(QUuid());
    if (synonym.isNull() || synonym == holder.SrcGUID())
        return;
    // A synonym of an object that is gone counts as no match.
    if (const auto found = f.IDOfGUID.constFind(synonym); found != f.IDOfGUID.constEnd()) {
        holder.SetDstGUID(synonym);
        holder.SetDstID(found.value());
    }
}

QUuid TAbstObjImporter::DBObjectGUID(TImportingObjectType type, int id)
{
    if (FFindDBObjQueryDct.find(type) == FFindDBObjQueryDct.end())
        return QUuid();
    return IndexedGUIDs(type).GUIDOfID.value(id);
}

bool TAbstObjImporter::FindObjectByNames(int& id, TImportingObjectHolder& holder)
{
    pugi::xml_node header = holder.XMLObject().child("Header");
    if (!header || !header.child("Names"))
        return false;
    const TXMLObjectHeaderWSNType_ct h(header);
    const TXMLNameCollectionType_ct shortNames = h.ShortNames();
    return FindObjectByNameList(holder.Type(), h.Names(), h.HasShortNames() ? &shortNames : nullptr, id);
}

bool TAbstObjImporter::FindObjectByNameList(TImportingObjectType type, const TXMLNameCollectionType_ct& names,
                                            const TXMLNameCollectionType_ct* shortNames, int& id)
{
    const auto it = FFindByNamesSQL.find(type);
    if (it == FFindByNamesSQL.end())
        return false;
    const TExchangeContext& ctx = FOwner.Context();
    std::map<int, QString> shorts;
    if (shortNames)
        for (const auto& s : shortNames->Items())
            if (const TLang* l = ctx.LangByShortName(s.Lng()))
                shorts[l->ID] = s.Value();
    for (const auto& n : names.Items()) {
        const TLang* l = ctx.LangByShortName(n.Lng());
        if (!l)
            continue; // a language this installation does not know
        QVariantList params{l->ID, n.Value()};
        if (shortNames)
            params << shorts[l->ID];
        it->second->Execute(params);
        if (it->second->Eof())
            continue;
        id = it->second->Fields(0).AsInteger();
        if (!FOwner.LoadingMode() && FOwner.OnMessage)
            FOwner.OnMessage(shortNames ? Fmt(LC("\"Добавить как новый\" невозможно. Объект с наименованием \"%s\" или сокращенным "
                                                 "наименованием \"%s\" уже существует в базе данных"),
                                              n.Value(), shorts[l->ID])
                                        : Fmt(LC("\"Добавить как новый\" невозможно. Объект с наименованием \"%s\" уже существует в "
                                                 "базе данных"),
                                              n.Value()));
        return true;
    }
    return false;
}

void TAbstObjImporter::LoadExistingObjects(TImportingObjectType type)
{
    TImportingObjectList& list = GetOrCreateObjectList(type);
    IStoredQuery q = FOwner.Store().ReadExisting(type);
    for (; q && !q->Eof(); q->Next()) {
        TExistingObject o;
        o.ID = q->Fields(0).AsInteger();
        o.Name = q->Fields(1).AsString().left(250);
        const QUuid g = FromNoBraces(q->Fields(2).AsString());
        o.GUID = g.isNull() ? QString() : XmlGuidText(g);
        list.FExisting.push_back(o);
    }
}

void TAbstObjImporter::AddSaveSQL(int key, TImportSql which) { FSaveSQLList[key] = FOwner.Store().Prepare(which); }

std::map<int, IStoredQuery>& TAbstObjImporter::GetSaveSQLList()
{
    if (FSaveSQLList.empty())
        PrepareSaveSQL();
    return FSaveSQLList;
}

void TAbstObjImporter::SaveObjectNames(int key, const QVariant& id, const TXMLNameCollectionType_ct& names,
                                       const TXMLNameCollectionType_ct* shortNames)
{
    const IStoredQuery& s = GetSaveSQLList().at(key);
    const TExchangeContext& ctx = FOwner.Context();
    std::map<int, QString> shorts;
    if (shortNames)
        for (const auto& n : shortNames->Items())
            if (const TLang* l = ctx.LangByShortName(n.Lng()))
                shorts[l->ID] = n.Value();
    bool hadDefault = false;
    const auto items = names.Items();
    for (const auto& n : items) {
        const TLang* l = ctx.LangByShortName(n.Lng());
        if (!l)
            continue; // no language here to keep it under
        QVariantList p{id, l->ID, n.Value()};
        if (shortNames)
            p << shorts[l->ID];
        s->Execute(p);
        hadDefault = hadDefault || l->ID == 2;
    }
    if (!hadDefault && items.size() == 1) {
        QVariantList p{id, 2, items.front().Value()};
        if (shortNames)
            p << (shortNames->Count() > 0 ? (*shortNames)[0].Value() : QString());
        s->Execute(p);
    }
}

int TAbstObjImporter::KeepOrNewID(int srcID, const QString& table, const QString& idField, const QString& generator)
{
    // The ids of the table read once: an import asks for every object it adds.
    const QString key = table + QLatin1Char('.') + idField;
    auto taken = FTakenIDs.find(key);
    if (taken == FTakenIDs.end()) {
        taken = FTakenIDs.emplace(key, QSet<int>()).first;
        for (IStoredQuery q = FOwner.Store().ReadIDs(table, idField); !q->Eof(); q->Next())
            taken->second.insert(q->Fields(0).AsInteger());
    }
    if (srcID != 0 && !taken->second.contains(srcID)) {
        taken->second.insert(srcID);
        return srcID;
    }
    // Taken here by another object: a new one, never a row of someone else.
    const int id = Owner().Store().GenID(generator);
    taken->second.insert(id);
    return id;
}

int TAbstObjImporter::NewIDFromGenerator(const QString& generator) { return FOwner.Store().NewID(generator); }

TImportingObjectList& TAbstObjImporter::GetOrCreateObjectList(TImportingObjectType type)
{
    auto& slot = FLists[type];
    if (!slot) {
        slot = std::make_unique<TImportingObjectList>(type, *this);
        FUsedObjectsLists[type];
    }
    return *slot;
}

TImportingObjectHolder* TAbstObjImporter::NewImportingObject(TImportingObjectType type, pugi::xml_node object)
{
    TImportingObjectList& list = GetOrCreateObjectList(type);
    auto holder = std::make_unique<TImportingObjectHolder>(list, object);
    ReadObjectHeader(*holder);
    TImportingObjectHolder* h = holder.get();
    list.Append(std::move(holder));
    h->FState = h->DstGUID().isNull() ? stNotFound : stOK;
    try {
        AddChildObjects(*h);
    } catch (const EPackageMissingObject& missing) {
        // The object that refers to what is missing is named: the innermost one.
        const QString refusal = Fmt(LC("Пакет обмена неполон: объект \"%s\" (%s) ссылается на объект вида \"%s\" с ID=%d, которого в пакете нет."),
                                    h->Name(), GetImportTypeName(type), missing.Kind(), missing.ID());
        list.DropLast();
        throw EPackageRefused(refusal);
    } catch (...) {
        list.DropLast(); // the holder is taken out before it goes
        throw;
    }
    return h;
}

TImportingObjectHolder* TAbstObjImporter::NewImportingObject(TImportingObjectType type, int id)
{
    TImportingObjectList& list = GetOrCreateObjectList(type);
    if (TImportingObjectHolder* h = list.GetByID(id))
        return h;
    pugi::xml_node object = FindXMLObjectByID(type, id);
    if (object)
        return NewImportingObject(type, object);
    if (FOwner.SilentMode())
        return nullptr;
    throw EPackageMissingObject(GetImportTypeName(type), id);
}

void TAbstObjImporter::AddReference(TImportingObjectHolder& holder, TImportingObjectType type, int id)
{
    if (id == 0)
        return; // none
    TImportingObjectHolder* sub = FOwner.NewImportingObject(type, id);
    if (sub && std::find(holder.Subholders().begin(), holder.Subholders().end(), sub) == holder.Subholders().end())
        holder.AddSubholder(sub);
}

void TAbstObjImporter::RefuseValue(const TImportingObjectHolder& holder, const QString& value, const char* field) const
{
    const QString name = holder.Name().trimmed().isEmpty() ? QStringLiteral("ID=%1").arg(holder.SrcID()) : holder.Name();
    throw EPackageRefused(Fmt(LC("Пакет обмена повреждён: объект \"%s\" (%s) имеет недопустимое значение %s в поле %s."), name,
                              GetImportTypeName(holder.Type()), value, QLatin1String(field)));
}

void TAbstObjImporter::RequireOneObjectPerID(TImportingObjectType type, pugi::xml_node first, pugi::xml_node second)
{
    TImportingObjectList& list = GetOrCreateObjectList(type);
    TImportingObjectHolder a(list, first), b(list, second);
    ReadObjectHeader(a);
    ReadObjectHeader(b);
    if (!a.SrcGUID().isNull() && a.SrcGUID() == b.SrcGUID())
        return;
    // Without GUIDs: the same object is the same text.
    const auto text = [](pugi::xml_node n) {
        std::ostringstream out;
        n.print(out, "", pugi::format_raw);
        return out.str();
    };
    if (a.SrcGUID().isNull() && b.SrcGUID().isNull() && text(first) == text(second))
        return;
    throw EPackageRefused(Fmt(LC("Пакет обмена повреждён: объекты \"%s\" и \"%s\" (%s) имеют один и тот же идентификатор %d."), a.Name(),
                              b.Name(), GetImportTypeName(type), a.SrcID()));
}

void TAbstObjImporter::AddParentReference(TImportingObjectHolder& holder, int parentID, const TParentOf& parentOf)
{
    const TImportingObjectType type = holder.Type();
    const TImportingObjectList& list = GetOrCreateObjectList(type);
    const auto refuse = [&] {
        throw EPackageRefused(Fmt(LC("Пакет обмена повреждён: родительские объекты \"%s\" (%s) замыкаются в круг."), holder.Name(),
                                  GetImportTypeName(type)));
    };
    // The ancestors the package has, not read yet, nearest first.
    std::vector<pugi::xml_node> unread;
    std::set<int> seen{holder.SrcID()};
    int id = parentID;
    while (id != 0 && !list.GetByID(id)) {
        if (!seen.insert(id).second)
            refuse();
        const pugi::xml_node node = FindXMLObjectByID(type, id);
        if (!node)
            break; // AddReference below tells what is missing
        unread.push_back(node);
        id = parentOf(node);
    }
    if (id != 0 && list.GetByID(id) == &holder)
        refuse();
    for (auto it = unread.rbegin(); it != unread.rend(); ++it)
        NewImportingObject(type, *it);
    AddReference(holder, type, parentID);
}

void TAbstObjImporter::ApplyAncestors(TImportingObjectType type, int parentID, const TParentOf& parentOf)
{
    std::vector<TImportingObjectHolder*> pending; // nearest first
    std::set<const TImportingObjectHolder*> seen;
    for (TImportingObjectHolder* h = parentID ? GetObjectHolderByID(type, parentID) : nullptr; h && seen.insert(h).second;) {
        const TObjectStateType state = h->State();
        if (state == stOK || state == stNotUsed)
            break;
        pending.push_back(h);
        const int next = parentOf(h->XMLObject());
        h = next ? GetObjectHolderByID(type, next) : nullptr;
    }
    for (auto it = pending.rbegin(); it != pending.rend(); ++it)
        ApplyActionByID(type, (*it)->SrcID());
}

TImportingObjectHolder* TAbstObjImporter::GetObjectHolderByID(TImportingObjectType type, int id) const
{
    TAbstObjImporter* imp = FOwner.GetImporterByImportObjectType(type);
    if (!imp)
        return nullptr;
    auto it = imp->FLists.find(type);
    return it == imp->FLists.end() ? nullptr : it->second->GetByID(id);
}

TObjectAction TAbstObjImporter::ApplyActionByID(TImportingObjectType type, int id)
{
    if (id == 0)
        return oaUnAssigned;
    TImportingObjectHolder* h = GetObjectHolderByID(type, id);
    if (!h) {
        // Named by no object read: the package does not carry it.
        const TAbstObjImporter* imp = FOwner.GetImporterByImportObjectType(type);
        throw EPackageMissingObject(imp ? imp->GetImportTypeName(type) : ImportingObjectTypeToStr(type), id);
    }
    if (h->State() != stOK)
        return h->ApplyAction();
    return h->Action();
}

QVariant TAbstObjImporter::GetDstIDByID(TImportingObjectType type, int id, bool allowIgnored)
{
    ApplyActionByID(type, id);
    TImportingObjectHolder* h = GetObjectHolderByID(type, id);
    if (!h || h->DstID() == 0 || (h->Action() == oaIgnore && !allowIgnored))
        return QVariant();
    return h->DstID();
}

void TPacketImporter::InitImporter()
{
    FVersion = 1;
    FFileName = QStringLiteral("Packet.xml");
}

const TXmlShape& TPacketImporter::DocumentShape() const { return ExchangeShapes::PacketHeader(); }

void TPacketImporter::AddAllObjects()
{
    const TExportType kind = StrToExportType(Owner().PacketHeader().ExportType());
    if (kind == etPktHeader || kind == etUnknown)
        throw EPackageRefused(LC("Пакет обмена не указывает, объекты какого вида он содержит."));
    Owner().GetImporterByExportType(kind).AddAllObjects();
}

namespace {

[[noreturn]] void NoEffectRows() { throw EImportError(QStringLiteral("This kind keeps no enzyme effects.")); }

} // namespace

TImportSql TTAbstObjImporterWithFmntAffection::GetFmntAffClearSQLText() const { NoEffectRows(); }
TImportSql TTAbstObjImporterWithFmntAffection::GetFmntAffQltInsertSQLText() const { NoEffectRows(); }
TImportSql TTAbstObjImporterWithFmntAffection::GetFmntAffRawInsertSQLText() const { NoEffectRows(); }

IStoredQuery TTAbstObjImporterWithFmntAffection::Prepared(IStoredQuery& query, TImportSql which)
{
    if (!query)
        query = Owner().Store().Prepare(which);
    return query;
}

void TTAbstObjImporterWithFmntAffection::ClearFmntAffection(int objectDstID)
{
    Prepared(FFmntAffClearSQL, GetFmntAffClearSQLText())->Execute({objectDstID});
}

int TTAbstObjImporterWithFmntAffection::SaveFmntAffRaw(int objectDstID, int rawGroupID, double effectiveMin, double effectiveMax)
{
    const int rowID = Owner().Store().GenID(GetFmntAffRawGenName());
    Prepared(FFmntAffRawIstSQL, GetFmntAffRawInsertSQLText())->Execute({rowID, objectDstID, rawGroupID, effectiveMin, effectiveMax});
    return rowID;
}

void TTAbstObjImporterWithFmntAffection::SaveFmntAffQlt(int rawRowID, int qltID, int qltGroupID, double qltDiff)
{
    Prepared(FFmntAffQltIstSQL, GetFmntAffQltInsertSQLText())
        ->Execute({rawRowID, qltID ? QVariant(qltID) : QVariant(), qltGroupID ? QVariant(qltGroupID) : QVariant(), qltDiff});
}

namespace {

// The holders' translation where the package carries the object, else the id as it came.
QVariant EffectTarget(TAbstObjImporter& imp, TImportingObjectType type, int id)
{
    if (id == 0)
        return QVariant();
    if (!imp.GetObjectHolderByID(type, id))
        return id;
    return imp.GetDstIDByID(type, id, false);
}

} // namespace

void TTAbstObjImporterWithFmntAffection::SaveFmntAffection(int objectDstID, const TXMLFermentAffectionListType_ct& list, bool newRow)
{
    if (!newRow)
        ClearFmntAffection(objectDstID);
    if (list.IsNull())
        return;
    for (const TXMLFermentAffectionType_ct& fa : list.Items()) {
        const QVariant group = EffectTarget(*this, iotRawGroup, fa.RawGroupID());
        if (group.isNull())
            continue;
        std::vector<std::tuple<QVariant, QVariant, double>> onQlt;
        for (const TXMLFermentAffectionQltType_ct& q : fa.Items()) {
            const QVariant qlt = EffectTarget(*this, iotQlt, q.QltID());
            const QVariant qltGroup = EffectTarget(*this, iotQltGroup, q.QltGroupID());
            if (!qlt.isNull() || !qltGroup.isNull())
                onQlt.emplace_back(qlt, qltGroup, q.QltDiff());
        }
        const int row = SaveFmntAffRaw(objectDstID, group.toInt(), fa.EffectiveMin(), fa.EffectiveMax());
        for (const auto& [qlt, qltGroup, diff] : onQlt)
            SaveFmntAffQlt(row, qlt.isNull() ? 0 : qlt.toInt(), qltGroup.isNull() ? 0 : qltGroup.toInt(), diff);
    }
}

void TTAbstObjImporterWithFmntAffection::AddFmntAffectionReferences(TImportingObjectHolder& holder, const TXMLFermentAffectionListType_ct& list)
{
    if (list.IsNull())
        return;
    const auto add = [&](TImportingObjectType type, int id) { AddReference(holder, type, id); };
    for (const TXMLFermentAffectionType_ct& fa : list.Items()) {
        add(iotRawGroup, fa.RawGroupID());
        for (const TXMLFermentAffectionQltType_ct& q : fa.Items()) {
            add(iotQlt, q.QltID());
            add(iotQltGroup, q.QltGroupID());
        }
    }
}
