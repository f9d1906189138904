#include "dictionaries/reference/AltQltGroup.h"

#include "core/DBApplication.h"
#include "core/DBConnection.h"
#include "core/QueryHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RefDatabase.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "localisation/LCStrings.h"

#include <QCollator>
#include <QStringList>
#include <algorithm>

// ---------------------------------------------------------------------------
// TQltGroupAssociation

TQlt* TQltGroupAssociation::Qlt() const
{
    TQltDct* nutrients = FOwner->Context().Dct<TQltDct>(OwnedDct::QltDct);
    TQlt* qlt = nutrients ? nutrients->GetByID(FQltID) : nullptr;
    if (!qlt)
        throw EListError(DctIndexMsg::ItemNotFound());
    return qlt;
}

void TQltGroupAssociation::Delete()
{
    FOwner->RemoveQlt(this);
}

// ---------------------------------------------------------------------------
// TAltQltGroupItem

TAltQltGroupItem::TAltQltGroupItem(TBaseDct* owner) : TAbstDctObject(owner) {}

TAltQltGroupItem::~TAltQltGroupItem() = default;

TFbDatabase* TAltQltGroupItem::Database() const
{
    return Context().MainDatabase();
}

TQltGroupAssociation* TAltQltGroupItem::AddQlt(int qltID)
{
    if (GetQltGroupAssociationByID(qltID))
        throw Exception(LC("Показатель питательности уже входит в данную группу"));
    FItems.push_back(std::make_unique<TQltGroupAssociation>(this, qltID));
    return FItems.back().get();
}

void TAltQltGroupItem::RemoveQlt(int qltID)
{
    RemoveQlt(GetQltGroupAssociationByID(qltID));
}

void TAltQltGroupItem::RemoveQlt(TQltGroupAssociation* association)
{
    auto it = std::find_if(FItems.begin(), FItems.end(), [association](const auto& a) { return a.get() == association; });
    if (it != FItems.end())
        FItems.erase(it);
}

TQltGroupAssociation* TAltQltGroupItem::GetQltGroupAssociationByID(int qltID) const
{
    for (const auto& association : FItems)
        if (association->QltID() == qltID)
            return association.get();
    return nullptr;
}

TQltGroupAssociation* TAltQltGroupItem::GetQltGroupAssociation(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(DctIndexMsg::ItemNotFound());
    return FItems[static_cast<size_t>(index)].get();
}

void TAltQltGroupItem::Load(TFbQuery& row, TFbTransaction* tran)
{
    FID = row.FieldByName(QStringLiteral("AQG_ID")).AsInteger();
    const TFbField& folder = row.FieldByName(QStringLiteral("AQGT_ID"));
    FGroupID = folder.IsNull() ? 0 : folder.AsInteger();
    FName = TrimmedText(row.FieldByName(QStringLiteral("AQG_NAME")));
    FItems.clear();
    IGCFIBQuery q = ExecFIBSQL(Database(), QStringLiteral("select * from ALT_QLT_GROUPS_DCT_ITEMS where aqg_id = ?p"), {FID},
                               tran);
    for (; !q->Eof(); q->Next())
        AddQlt(q->FieldByName(QStringLiteral("QLT_ID")).AsInteger());
    FModified = false;
}

void TAltQltGroupItem::AssignProperties(const TAbstDctObject& source)
{
    TAbstDctObject::AssignProperties(source);
    if (const auto* set = dynamic_cast<const TAltQltGroupItem*>(&source))
        for (const auto& association : set->FItems)
            AddQlt(association->QltID());
}

bool TAltQltGroupItem::Save(TFbTransaction* tran)
{
    TFbDatabase* db = Database();
    // Without a transaction the connection's default one (started on use).
    TFbTransaction* tr = tran;
    ExecFIBSQL(db,
               QStringLiteral("update or insert into V_ALT_QLT_GROUPS_DCT (AQG_ID, AQGT_ID, AQG_NAME) values (?p1, ?p2, ?p3) "
                              "matching (aqg_id)"),
               {ID(), GroupID() == 0 ? QVariant() : QVariant(GroupID()), Name()}, tr);
    // The member keys are the program's own integers: safe to write into the text.
    QStringList members;
    for (const auto& association : FItems)
        members << QString::number(association->QltID());
    if (members.isEmpty()) {
        ExecFIBSQL(db, QStringLiteral("delete from ALT_QLT_GROUPS_DCT_ITEMS where AQG_ID=?p"), {ID()}, tr);
    } else {
        ExecFIBSQL(db,
                   QStringLiteral("delete from ALT_QLT_GROUPS_DCT_ITEMS where AQG_ID=?p and QLT_ID + 0 not in (") +
                       members.join(QLatin1Char(',')) + QLatin1Char(')'),
                   {ID()}, tr);
        IGCFIBQuery upsert =
            PrepareFIBSQLQuery(db, QStringLiteral("UPDATE OR INSERT INTO ALT_QLT_GROUPS_DCT_ITEMS(AQG_ID, QLT_ID) values (?p1, ?p2)"), tr);
        for (const auto& association : FItems)
            ExecPreparedFIBSQL(upsert, {ID(), association->QltID()});
    }
    TFbTransaction* written = tran ? tran : db->DefaultTransaction();
    if (written->Active())
        written->CommitRetaining();
    SetModified(false);
    return true;
}

void TAltQltGroupItem::Delete(TFbTransaction* tran)
{
    TFbDatabase* db = Database();
    ExecFIBSQL(db, QStringLiteral("delete from V_ALT_QLT_GROUPS_DCT where aqg_id = ?p"), {ID()}, tran);
    TAbstDctObject::Delete(tran);
}

std::unique_ptr<TAbstDctObject> TAltQltGroupItem::CreateNew(TBaseDct* owner, int groupID) const
{
    auto set = std::make_unique<TAltQltGroupItem>(owner);
    if (!owner)
        set->WorkIn(Context());
    set->FID = static_cast<int>(GetNewID(set->Database(), QStringLiteral("ALT_QLT_GROUPS_DCT_GEN")));
    set->FGroupID = groupID;
    set->FModified = true;
    return set;
}

// ---------------------------------------------------------------------------
// TAltQltGroup

int TAltQltGroup::GetSequenceID() const
{
    const TAbstObjectTreeNode* parent = Owner() ? Owner()->Parent() : nullptr;
    if (!parent)
        return 0;
    std::vector<const TObjectGroup*> siblings;
    for (const TAbstObjectTreeNode* node : parent->Children())
        if (node->NodeObject())
            siblings.push_back(node->NodeObject());
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(siblings.begin(), siblings.end(),
                     [&collator](const TObjectGroup* a, const TObjectGroup* b) { return collator.compare(a->Name(), b->Name()) < 0; });
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

// ---------------------------------------------------------------------------
// TAltQltGroupDct

TAltQltGroupDct::TAltQltGroupDct(const TAppContext* context, TFbTransaction* tran) : TAbstDct(context, tran)
{
    DctTree()->OnNodeDataEvent = [this](TObjectGroup* folder, TNodeDataEventKind kind, TFbTransaction* tr) {
        return WriteFolder(folder, kind, tr);
    };
}

TFbDatabase* TAltQltGroupDct::Database() const
{
    return MainDatabaseOfDct(this);
}

int TAltQltGroupDct::WriteFolder(TObjectGroup* folder, TNodeDataEventKind kind, TFbTransaction* tran)
{
    TFbDatabase* db = Database();
    TFbTransaction* tr = tran ? tran : Tran();
    const auto parent = [folder] { return folder->ParentID() == 0 ? QVariant() : QVariant(folder->ParentID()); };
    switch (kind) {
    case ndekGetKey:
        return static_cast<int>(GenID(db, QStringLiteral("ALT_QLT_GROUPS_TREE_GEN")));
    case ndekInsert:
        ExecFIBSQL(db, QStringLiteral("insert into V_ALT_QLT_GROUPS_TREE (AQGT_ID, AQGT_PARENT_ID, AQGT_NAME) values (:p1, :p2, :p3)"),
                   {folder->ID(), parent(), folder->Name()}, tr);
        break;
    case ndekUpdate:
        ExecFIBSQL(db, QStringLiteral("update V_ALT_QLT_GROUPS_TREE set AQGT_PARENT_ID = :p1, AQGT_NAME = :p2 where AQGT_ID = :p3"),
                   {parent(), folder->Name(), folder->ID()}, tr);
        break;
    case ndekDelete:
        ExecFIBSQL(db, QStringLiteral("delete from V_ALT_QLT_GROUPS_TREE where AQGT_ID = :p"), {folder->ID()}, tr);
        break;
    }
    return 0;
}

void TAltQltGroupDct::Load(TFbTransaction* tran)
{
    TFbDatabase* db = Database();
    Clear();
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select * from v_alt_qlt_groups_dct"), {}, tran);
    int position = 0;
    for (; !q->Eof(); q->Next()) {
        auto set = std::make_unique<TAltQltGroupItem>(this);
        set->Load(*q, tran);
        // Sets keep the order in which they were read.
        set->SetSequenceID(++position);
        set->SetModified(false);
        AddLoaded(std::move(set));
    }
    std::vector<TGroupRow> folders;
    IGCFIBQuery f = ExecFIBSQL(
        db,
        QStringLiteral("with recursive grptree as (  select * from V_ALT_QLT_GROUPS_TREE gt where gt.aqgt_parent_id is null "
                       "union all select gtl.* from V_ALT_QLT_GROUPS_TREE gtl   join grptree t on gtl.aqgt_parent_id = t.aqgt_id)  "
                       "select * from grptree"),
        {}, tran);
    for (; !f->Eof(); f->Next()) {
        const TFbField& parent = f->FieldByName(QStringLiteral("AQGT_PARENT_ID"));
        folders.push_back(TGroupRow{f->FieldByName(QStringLiteral("AQGT_ID")).AsInteger(),
                                    parent.IsNull() ? 0 : parent.AsInteger(), 0,
                                    TrimmedText(f->FieldByName(QStringLiteral("AQGT_NAME"))), QUuid()});
    }
    LoadGroupRows(folders);
    FileLoadedObjects();
    TAbstDct::Load(tran);
    DctTree()->Sort();
}
