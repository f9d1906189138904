#include "dictionaries/framework/model/DctObject.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/model/BaseDct.h"
#include "dictionaries/framework/model/ObjectTree.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

TAbstDctObject::TAbstDctObject(TBaseDct* owner) : FOwner(owner) {}

TAbstDctObject::~TAbstDctObject() = default;

const TAppContext& TAbstDctObject::Context() const
{
    return RequiredContext(ContextOrNull(), "An object outside any dictionary");
}

const TAppContext* TAbstDctObject::ContextOrNull() const
{
    return FOwner ? &FOwner->Context() : FHomeContext;
}

TAbstObjectTreeNode* TAbstDctObject::GroupNodeOrRaise() const
{
    if (!FOwner || FGroupID == 0)
        return nullptr;
    TAbstTree* tree = FOwner->GroupTree();
    if (!tree || tree->Count() == 0)
        return nullptr;
    return tree->NodeByID(FGroupID);
}

QString TAbstDctObject::GetGroupName() const
{
    TAbstObjectTreeNode* node = GroupNodeOrRaise();
    return node && node->NodeObject() ? node->NodeObject()->Name() : QString();
}

int TAbstDctObject::GetSeqGroupID() const
{
    TAbstObjectTreeNode* node = GroupNodeOrRaise();
    return node && node->NodeObject() ? node->NodeObject()->SequenceID() : 0;
}

void TAbstDctObject::SetID(int id)
{
    FID = id;
    FModified = true;
}

void TAbstDctObject::SetName(const QString& name)
{
    if (FOwner)
        IsNameUnique(name, true);
    FName = name;
    FModified = true;
}

void TAbstDctObject::SetSequenceID(int sequenceID)
{
    if (sequenceID == FSequenceID)
        return;
    FSequenceID = sequenceID;
    FModified = true;
}

void TAbstDctObject::SetShortName(const QString& shortName)
{
    if (FOwner)
        IsShortNameUnique(shortName, true);
    FShortName = shortName;
    FModified = true;
}

void TAbstDctObject::SetGUID(const QUuid& guid)
{
    FGUID = guid;
    FModified = true;
}

namespace {
// Another object of the dictionary whose property (name or short name)
// equals `value`, or none.
const TAbstDctObject* FindOtherWith(const TBaseDct* dct, const TAbstDctObject& self, const QString& value,
                                    QString (TAbstDctObject::*property)() const)
{
    if (!dct)
        return nullptr;
    for (const auto& [id, other] : dct->Items()) {
        if (other->ID() != self.ID() && (other->*property)() == value)
            return other;
    }
    return nullptr;
}
} // namespace

bool TAbstDctObject::IsNameUnique(const QString& newName, bool raiseException, const TBaseDct* dct) const
{
    const QString candidate = newName.trimmed();
    if (!FindOtherWith(dct ? dct : FOwner, *this, candidate, &TAbstDctObject::Name))
        return true;
    if (raiseException)
        throw Exception(Fmt(LC("Название <%s> не уникально в справочнике %s."), candidate, ClassName()));
    return false;
}

bool TAbstDctObject::IsShortNameUnique(const QString& newShortName, bool raiseException, const TBaseDct* dct) const
{
    const QString candidate = newShortName.trimmed();
    if (!FindOtherWith(dct ? dct : FOwner, *this, candidate, &TAbstDctObject::ShortName))
        return true;
    if (raiseException)
        throw Exception(Fmt(LC("Сокращенное наименование <%s> не уникально в справочнике %s."), candidate,
                            ClassName()));
    return false;
}

void TAbstDctObject::SetOwner(TBaseDct* newOwner)
{
    if (!newOwner)
        return;
    if (FOwner && FOwner != newOwner)
        throw Exception(QStringLiteral("Owner already assigned"));
    newOwner->CheckObject(this, true);
    FOwner = newOwner;
    newOwner->EnterObject(this);
}

void TAbstDctObject::AssignNewSequenceID()
{
    if (!FOwner)
        return;
    if (const std::optional<int> sequenceID = FOwner->SequenceIDAtEndOfGroup(FGroupID))
        FSequenceID = *sequenceID;
}

void TAbstDctObject::SetGroupID(int newGroupID)
{
    if (newGroupID == FGroupID || newGroupID == 0)
        return;
    if (FOwner) {
        FOwner->RegroupObject(this, newGroupID);
        return;
    }
    FGroupID = newGroupID;
    AssignNewSequenceID();
    FModified = true;
}

void TAbstDctObject::Assign(const TAbstDctObject& source)
{
    FID = source.FID;
    FGUID = source.FGUID;
    FSequenceID = source.FSequenceID;
    AssignProperties(source);
}

void TAbstDctObject::AssignProperties(const TAbstDctObject& source)
{
    FName = source.FName;
    FShortName = source.FShortName;
}

void TAbstDctObject::Delete(TFbTransaction*)
{
    // Only an object the owner actually holds ends here; a merely recorded
    // owner (an object being edited) is left to whoever holds it.
    if (FOwner && FOwner->GetByID(FID) == this)
        FOwner->Remove(this);
}

std::unique_ptr<TAbstDctObject> TAbstDctObject::CreateNew(TBaseDct* owner, const TAbstDctObject& sample)
{
    std::unique_ptr<TAbstDctObject> object = sample.CreateNew(owner, sample.GroupID());
    object->SetSequenceID(sample.SequenceID());
    if (owner)
        owner->ReorderObjects(object.get());
    return object;
}

void TAbstDctObject::MoveToNewGroup(int)
{
    throw Exception(QStringLiteral("Not implemented yet"));
}
