/*
 * Carries the objects of an import package from their XML nodes to rows in this database. A holder
 * pairs the package's ID and GUID with those of the database and keeps a chosen action and a
 * state; ApplyAction carries that choice out through the importer that owns the holder's list. The
 * lists own the holders and index them by package ID. Which holders are in use is brought up to
 * date when State is asked, after a change of action has marked the used lists stale. Refusals by
 * the database are reworded here so that they name the object concerned.
 */
#include "exchange/import/Importer.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <algorithm>
#include <memory>

QString ImportingObjectTypeToStr(TImportingObjectType type)
{
    // Indexed by the enum's numeric value, so the order here must follow the enum. There are 20
    // names: type 8 gives "Raw", while type 20 falls outside and is printed as "20".
    static const char* const names[] = {"PktHeader", "MeasureUnit", "Bst", "Qlt", "QltGroup", "Prod", "ProdGroup",
                                        "RawInputNorm", "Raw", "RawGroup", "Client", "ClientGroup", "Employe",
                                        "EmployeFlag", "PriceList", "OVPNaming", "PhytaseTensor", "AddMatrix", "Rcp",
                                        "FeedPrg"};
    const int i = int(type);
    return i >= 0 && i < int(std::size(names)) ? QString::fromLatin1(names[i]) : QString::number(i);
}

void ThrowObjectRefused(const EStoredRowRefused& refused, const QString& name, const QString& kind)
{
    // A queued row can be refused while another object is being applied. The writer recorded with
    // the row therefore takes precedence over the name and kind the caller passed in.
    const auto* queued = dynamic_cast<const EQueuedRowRefused*>(&refused);
    const TRowWriter* writer = queued ? queued->Writer().get() : nullptr;
    throw EImportObjectRefused(Fmt(LC("Объект \"%s\" (%s) не может быть импортирован: %s."), writer ? writer->Name : name,
                                   writer ? writer->Kind : kind, refused.Message()));
}

QString ImportingObjectTypeCaption(TImportingObjectType type)
{
    // Input norms travel with the products and have no caption of their own.
    static const char* const captions[] = {nullptr,
                                           "Единицы измерения",
                                           "Виды животных",
                                           "Показатели питательности",
                                           "Группы показателей питательности",
                                           "Нормативы кормления",
                                           "Группы нормативов кормления",
                                           nullptr,
                                           "Ингредиенты",
                                           "Группы ингредиентов",
                                           "Клиенты",
                                           "Группы клиентов",
                                           "Сотрудники",
                                           "Роли сотрудников",
                                           "Прайс-листы",
                                           "Стоимостные показатели",
                                           "Фитазная активность",
                                           "Матрицы аддитивности ферментов",
                                           "Рецепты",
                                           "Кормовые программы"};
    // Compares the count alone: two captions in the wrong order would still compile.
    static_assert(std::size(captions) == size_t(iotFeedPrg) + 1, "a caption for every kind");
    const int i = int(type);
    return i >= 0 && i < int(std::size(captions)) && captions[i] ? QString::fromUtf8(captions[i]) : QStringLiteral("Unknown type");
}

TImportingObjectHolder::TImportingObjectHolder(TImportingObjectList& owner, pugi::xml_node object)
    : FOwner(owner), FXMLObject(object)
{
}

TImporter& TImportingObjectHolder::Driver() const { return FOwner.Owner().Owner(); }
TImportingObjectType TImportingObjectHolder::Type() const { return FOwner.XMLObjectType(); }
bool TImportingObjectHolder::CanBeIgnored() const { return FOwner.CanBeIgnored(); }

void TImportingObjectHolder::SetDstID(int value)
{
    FDstID = value;
    // Importers also call this while adding an object, so FAction turns from oaAddAsNew to
    // oaMapOnExisting in the middle of ApplyAction. A later ApplyAction then takes the mapping
    // branch and inserts no second row.
    if (value != 0)
        FAction = oaMapOnExisting;
}

void TImportingObjectHolder::SetAction(TObjectAction value)
{
    if (value == FAction)
        return;
    // Ignoring an object, or taking it back, can change which other objects are needed. Changes
    // between the other actions leave the used lists as they are.
    if (FAction == oaIgnore || value == oaIgnore)
        Driver().MarkUsedListsStale();
    // The check comes before any field is changed, so after the EAbort the holder still has its
    // previous action and ID.
    if (value == oaAddAsNew && !Driver().LoadingMode()) {
        int found = 0;
        if (FOwner.Owner().FindObjectByNames(found, *this))
            throw EAbort(); // the lookup has told the user
    }
    // Drops the ID of an earlier mapping. InsertRaw takes a non-zero ID to mean that the
    // dictionary row needs no insert.
    if (value == oaAddAsNew)
        FDstID = 0;
    FAction = value;
}

TObjectStateType TImportingObjectHolder::State() const
{
    if (FState == stNull)
        return stNull;
    // Brings the used lists, and with them the mark, up to date.
    FOwner.Owner().UsedObjectHoldersList();
    // stNotUsed is reported but never stored, so the real state shows again once the object is
    // back in use.
    return FInUse ? FState : stNotUsed;
}

TObjectAction TImportingObjectHolder::ApplyAction()
{
    // Kept because SetDstID can change FAction during the add. Callers compare the returned value
    // with oaIgnore to decide whether to skip a row.
    const TObjectAction was = FAction;
    const TObjectStateType state = State();
    // Leaves before the switch, so an object nobody uses may stay without an action and raises no
    // error.
    if (state == stNotUsed)
        return was;
    switch (FAction) {
    case oaUnAssigned:
        throw EImportError(QStringLiteral("Not all objets has action"));
    case oaMapOnExisting:
        // With equal GUIDs there is nothing to record, and the state stays as it was.
        if (FSrcGUID != FDstGUID) {
            Driver().AddSynonym(FSrcGUID, FDstGUID);
            FState = stOK;
        }
        break;
    case oaAddAsNew:
        if (state == stMustBeIgnored)
            break;
        try {
            // The rows may be written later: a refusal of one still names this object.
            const TRowWriterScope writer(Driver().Store(), std::make_shared<const TRowWriter>(TRowWriter{FName, FOwner.Name()}));
            FOwner.Owner().AddObjectAsNew(*this);
        } catch (const EStoredRowRefused& refused) {
            // What the database refused is told of its object, not in the server's words.
            ThrowObjectRefused(refused, FName, FOwner.Name());
        } catch (const EPackageMissingObject& missing) {
            throw EImportObjectRefused(Fmt(LC("Объект \"%s\" (%s) не может быть импортирован: %s."), FName, FOwner.Name(),
                                           Fmt(LC("он ссылается на объект вида \"%s\" с ID=%d, которого в пакете нет"), missing.Kind(),
                                               missing.ID())));
        }
        // The new row carries the package's GUID unless its importer gave another.
        if (FDstGUID.isNull())
            FDstGUID = FSrcGUID;
        FState = stOK;
        break;
    case oaIgnore:
        FState = stOK;
        break;
    }
    return was;
}

int TImportingObjectHolder::GetChildRcpID(std::vector<int>& list) const
{
    list.clear();
    for (const TImportingObjectHolder* h : FSubHolders)
        if (h->Type() == iotRcp)
            list.push_back(h->SrcID());
    return int(list.size());
}

int TImportingObjectHolder::GetOwnerRcpID(std::vector<int>& list) const
{
    list.clear();
    if (Type() != iotRcp)
        return 0;
    TAbstObjImporter* rcp = Driver().GetImporterByImportObjectType(iotRcp);
    if (!rcp)
        return 0;
    // Children do not know their owners, so the recipes are scanned and their child lists
    // searched. If recipe 7 has the sub-recipes 3 and 9, asking for recipe 3 yields {7}.
    auto it = rcp->ObjectHoldersList().find(iotRcp);
    if (it == rcp->ObjectHoldersList().end())
        return 0;
    std::vector<int> children;
    const TImportingObjectList& recipes = *it->second;
    for (int i = 0; i < recipes.Count(); ++i) {
        const TImportingObjectHolder* other = recipes[i];
        if (other->SrcID() == FSrcID)
            continue;
        other->GetChildRcpID(children);
        if (std::find(children.begin(), children.end(), FSrcID) != children.end())
            list.push_back(other->SrcID());
    }
    return int(list.size());
}

bool TImportingObjectHolder::HasChildRcp() const
{
    std::vector<int> l;
    return GetChildRcpID(l) > 0;
}

bool TImportingObjectHolder::HasOwnerRcp() const
{
    std::vector<int> l;
    return GetOwnerRcpID(l) > 0;
}

TImportingObjectHolder* TImportingObjectList::GetByID(int id) const
{
    const auto it = FByID.find(id);
    return it == FByID.end() ? nullptr : it->second;
}

void TImportingObjectList::Append(std::unique_ptr<TImportingObjectHolder> holder)
{
    // Must run before the move, which empties the pointer. With two holders of ID 5, both are
    // stored, but GetByID(5) returns the first.
    FByID.emplace(holder->SrcID(), holder.get()); // an earlier holder of the id stays the one found
    FHolders.push_back(std::move(holder));
}

void TImportingObjectList::DropLast()
{
    // The list must not be empty. The index entry goes only if it points at this very holder;
    // dropping a duplicate leaves the earlier holder findable.
    const TImportingObjectHolder* last = FHolders.back().get();
    if (const auto it = FByID.find(last->SrcID()); it != FByID.end() && it->second == last)
        FByID.erase(it);
    FHolders.pop_back();
}

bool TImportingObjectList::HasUnmappedObjects() const
{
    // Asks State rather than the raw field, so an object that was not found but is not in use does
    // not count.
    return std::any_of(FHolders.begin(), FHolders.end(), [](const auto& h) { return h->State() == stNotFound; });
}

QString TImportingObjectList::Name() const { return FOwner.GetImportTypeName(FXMLObjectType); }
bool TImportingObjectList::CanBeIgnored() const { return FOwner.CanBeIgnored(FXMLObjectType); }

const std::vector<TExistingObject>& TImportingObjectList::OpenExistingObjects()
{
    // The returned reference is to the member itself, so the next call replaces what an earlier
    // caller still holds.
    FExisting.clear();
    FOwner.FillExistingObjects(FXMLObjectType);
    return FExisting;
}
