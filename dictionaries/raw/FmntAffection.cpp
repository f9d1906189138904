/*
 * Keeps an enzyme's effects twice: as editable entries in FAffRawQltList and as the lookup map
 * FAffValueDict, which RefreshAffValue derives from them. Edits change the entries, and GetQltDiff
 * answers from the map, so after a call with `refresh` false the old values stay visible until a
 * rebuild. Load passes the store's rows to LoadRows; Save wraps WriteChanges in a transaction, and
 * both write only when FModified is set. Tables, owner key and key generation come from virtual
 * methods, so the shared code never names a table itself.
 */
#include "dictionaries/raw/FmntAffection.h"

#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/storage/FmntAffectionStore.h"
#include "dictionaries/reference/ConvertID.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/RefDatabase.h"

#include <algorithm>

namespace {

// A QVariant can have no type at all, or have a type and still be null; both count as Null
// throughout this class.
bool IsNullV(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// Null matches nothing, not even another Null. Otherwise two entries that each name only a
// nutrient would match through their empty group keys.
bool SameKey(const QVariant& stored, const QVariant& wanted)
{
    return !IsNullV(stored) && !IsNullV(wanted) && stored.toInt() == wanted.toInt();
}

// The ids of the objects of a group and of the groups below it; none for
// a group the tree does not have.
template <class Dct>
std::vector<int> ObjectsBelow(const Dct* dct, int groupID)
{
    std::vector<int> ids;
    if (!dct)
        return ids;
    if (auto* node = dct->DctTree()->GetNodeByID(groupID))
        node->Item()->EnumSubObjectsIDs(ids);
    return ids;
}

} // namespace

// ---------------------------------------------------------------------------
// Storage of the owner kinds

const TFmntAffStorage& TFmntAffStorage::Dictionary()
{
    // The initialisers follow the field order of TFmntAffStorage. All fields are strings, so
    // reordering the struct would swap names without an error. The static is built on the first
    // call, and the reference stays valid afterwards.
    static const TFmntAffStorage s{QStringLiteral("RAW_FMNT_AFF_RAW"), QStringLiteral("RAW_FMNT_AFF_RAW_ID"),
                                   QStringLiteral("FMNT_RAW_ID"),      QStringLiteral("RAW_FMNT_AFF_QLT"),
                                   QStringLiteral("RAW_FMNT_AFF_QLT_ID"), QStringLiteral("RAW_FMNT_AFF_RAW_GEN"),
                                   QStringLiteral("RAW_FMNT_AFF_QLT_GEN")};
    return s;
}

const TFmntAffStorage& TFmntAffStorage::PriceList()
{
    static const TFmntAffStorage s{QStringLiteral("HOT_RAW_FMNT_AFF_RAW"), QStringLiteral("HOT_RAW_FMNT_AFF_RAW_ID"),
                                   QStringLiteral("FMNT_HOT_RAW_ID"),      QStringLiteral("HOT_RAW_FMNT_AFF_QLT"),
                                   QStringLiteral("HOT_RAW_FMNT_AFF_QLT_ID"), QStringLiteral("HOT_RAW_FMNT_AFF_RAW_GEN"),
                                   QStringLiteral("HOT_RAW_FMNT_AFF_QLT_GEN")};
    return s;
}

const TFmntAffStorage& TFmntAffStorage::Recipe()
{
    static const TFmntAffStorage s{QStringLiteral("RCP_FMNT_AFF_RAW"), QStringLiteral("RCP_FMNT_AFF_RAW_ID"),
                                   QStringLiteral("RCPREP_ID"),        QStringLiteral("RCP_FMNT_AFF_QLT"),
                                   QStringLiteral("RCP_FMNT_AFF_QLT_ID"), QStringLiteral("RCP_FMNT_AFF_RAW_GEN"),
                                   QStringLiteral("RCP_FMNT_AFF_QLT_GEN")};
    return s;
}

const TFmntAffStorage& TFmntAffStorage::FeedPrg()
{
    // The generators start with FP_ while the tables start with FEED_PRG_, so generator names
    // cannot be derived from table names.
    static const TFmntAffStorage s{QStringLiteral("FEED_PRG_FMNT_AFF_RAW"), QStringLiteral("FEED_PRG_FMNT_AFF_RAW_ID"),
                                   QStringLiteral("FEED_PRG_RAW_LIST_ID"),  QStringLiteral("FEED_PRG_FMNT_AFF_QLT"),
                                   QStringLiteral("FEED_PRG_FMNT_AFF_QLT_ID"), QStringLiteral("FP_FMNT_AFF_RAW_GEN"),
                                   QStringLiteral("FP_FMNT_AFF_QLT_GEN")};
    return s;
}

// ---------------------------------------------------------------------------
// Entries

void TFmntAffRaw::Assign(int fmntAffRawID, int rawStorageID, int fermentRawID, int rawGrpID)
{
    FmntAffRawID = fmntAffRawID;
    FRawStorageID = rawStorageID;
    FermentRawID = fermentRawID;
    RawGrpID = rawGrpID;
}

QVariant TFmntAffRaw::FermentRawIDV() const
{
    return FermentRawID == 0 ? QVariant() : QVariant(FermentRawID);
}

QVariant TFmntAffRaw::RawGrpIDV() const
{
    return RawGrpID == 0 ? QVariant() : QVariant(RawGrpID);
}

QVariant TFmntAffRaw::RawStorageID() const
{
    return FRawStorageID == 0 ? QVariant() : QVariant(FRawStorageID);
}

// Takes the nutrient group before the nutrient, whereas TFmntAffRows::TEffect lists the nutrient
// first. Both are QVariants, so a swap would still compile.
void TFmntAffQlt::Assign(int affQltID, int fmntAffRawID, const QVariant& qltGrpID, const QVariant& qltID,
                         const QVariant& qltDiff)
{
    AffQltID = affQltID;
    FmntAffRawID = fmntAffRawID;
    QltGrpID = qltGrpID;
    QltID = qltID;
    QltDiff = qltDiff;
}

int TFmntAffQlt::QltIDI() const
{
    return IsNullV(QltID) ? 0 : QltID.toInt();
}

int TFmntAffQlt::QltGrpIDI() const
{
    return IsNullV(QltGrpID) ? 0 : QltGrpID.toInt();
}

// An entry without a value counts as 0.0, which is the threshold Add compares a new change with.
double TFmntAffQlt::QltDiffD() const
{
    return IsNullV(QltDiff) ? 0.0 : QltDiff.toDouble();
}

TFmntAffRawQlt::TFmntAffRawQlt() : AffRaw(std::make_unique<TFmntAffRaw>()) {}

TFmntAffRawQlt::~TFmntAffRawQlt() = default;

// ---------------------------------------------------------------------------
// TFmntAffection

TFmntAffection::TFmntAffection(TRaw* raw) : FRaw(raw) {}

TFmntAffection::~TFmntAffection() = default;

TFbDatabase* TFmntAffection::Database() const
{
    return RawsOf(FRaw).MainDatabase();
}

int TFmntAffection::GetRawStorageID() const
{
    return FRaw ? FRaw->StorageID() : 0;
}

int TFmntAffection::OwnerKey() const
{
    return FRaw ? FRaw->RawID() : 0;
}

int TFmntAffection::NewAffRawID()
{
    return TFmntAffectionStore(Database(), Storage()).NewGroupRowID();
}

int TFmntAffection::NewAffQltID()
{
    return TFmntAffectionStore(Database(), Storage()).NewQltRowID();
}

void TFmntAffection::Load()
{
    LoadRows(TFmntAffectionStore(Database(), Storage()).Rows(OwnerKey()));
}

// Rebuilds the entries in three steps: one entry per group row, then a pass over the raw tree that
// picks and orders them, then the nutrient rows. With group rows 7, 9, 7, 4 and a tree listing 9,
// 7, the result is 9 and the first 7; the second 7 and the unknown 4 are dropped. Without a raw
// dictionary no entry remains.
void TFmntAffection::LoadRows(const TFmntAffRows& rows)
{
    FAffRawQltList.clear();
    if (!rows.Groups.empty()) {
        std::vector<std::unique_ptr<TFmntAffRawQlt>> read;
        for (const TFmntAffRows::TGroup& group : rows.Groups) {
            auto entry = std::make_unique<TFmntAffRawQlt>();
            entry->AffRaw->Assign(group.AffRawID, GetRawStorageID(), FRaw ? FRaw->ID() : 0, group.RawGroupID);
            read.push_back(std::move(entry));
        }
        // One entry per group the raw dictionary still has, in the tree's order.
        const TRawDct* raws = AppRawDct(RawsOf(FRaw));
        for (int groupID : raws ? raws->DctTree()->PreOrderGroupIDs() : std::vector<int>{}) {
            // Entries already picked leave null pointers in `read`, so the search has to test `e`
            // before it looks inside.
            const auto it = std::find_if(read.begin(), read.end(),
                                         [groupID](const auto& e) { return e && e->AffRaw->RawGrpID == groupID; });
            if (it != read.end())
                FAffRawQltList.push_back(std::move(*it));
        }
        // Effects find their entry by row key, not by group, so those of a dropped entry match
        // nothing and go with it. Within an entry they keep the order of the rows, which
        // RefreshAffValue depends on.
        for (const TFmntAffRows::TEffect& effect : rows.Effects)
            for (const auto& entry : FAffRawQltList)
                if (entry->AffRaw->FmntAffRawID == effect.AffRawID) {
                    auto qlt = std::make_unique<TFmntAffQlt>();
                    qlt->Assign(effect.AffQltID, effect.AffRawID, effect.QltGroupID, effect.QltID, effect.QltDiff);
                    entry->AffQltList.push_back(std::move(qlt));
                }
    }
    // Runs for an empty set as well, so values of an earlier load do not linger.
    RefreshAffValue();
    // Loading is not a change, even when rows were left out.
    FModified = false;
    FLoaded = true;
}

// Visits entries last to first, and the nutrient entries inside each first to last. A value
// reached through a nutrient group only fills a gap; a nutrient's own value overwrites whatever is
// there. Say raw 10 lies under entries A and B, in that order, and B gives nutrient 50 the change
// 3.0 through a group. That is stored first, and an own value of 5.0 in A replaces it. Had A
// reached 50 through a group too, 3.0 would stay. Between two own values, the one visited later
// wins.
void TFmntAffection::RefreshAffValue()
{
    FAffValueDict.clear();
    const TRawDct* raws = AppRawDct(RawsOf(FRaw));
    const TQltDct* nutrients = RawsOf(FRaw).QltDct();
    for (auto entry = FAffRawQltList.rbegin(); entry != FAffRawQltList.rend(); ++entry) {
        // Leaving here keeps the raws of an entry without nutrients out of the map; the [] below
        // would give each an empty inner map, and RawAffCount would count it.
        if ((*entry)->AffQltList.empty())
            continue;
        const std::vector<int> rawIDs = ObjectsBelow(raws, (*entry)->AffRaw->RawGrpID);
        for (auto rawID = rawIDs.rbegin(); rawID != rawIDs.rend(); ++rawID) {
            std::map<int, QVariant>& values = FAffValueDict[*rawID];
            for (const auto& qlt : (*entry)->AffQltList) {
                // When an entry has both keys, the nutrient decides and its group is not expanded.
                const bool ownNutrient = !IsNullV(qlt->QltID);
                const std::vector<int> targets =
                    ownNutrient ? std::vector<int>{qlt->QltIDI()} : ObjectsBelow(nutrients, qlt->QltGrpIDI());
                for (int qltID : targets) {
                    // The lookup comes before the insert because an existing value may be replaced
                    // only by a nutrient's own value.
                    const auto found = values.find(qltID);
                    if (found == values.end())
                        values.emplace(qltID, qlt->QltDiff);
                    else if (ownNutrient)
                        found->second = qlt->QltDiff;
                }
            }
        }
    }
}

// LoadRows and Add keep at most one entry per raw group, so the first match is the only one.
TFmntAffRawQlt* TFmntAffection::FindRawEntry(const QVariant& rawGrpID) const
{
    if (IsNullV(rawGrpID))
        return nullptr;
    const int groupID = rawGrpID.toInt();
    for (const auto& entry : FAffRawQltList)
        if (entry->AffRaw->RawGrpID == groupID)
            return entry.get();
    return nullptr;
}

// Searches the whole list by nutrient group before it tries the nutrient, so a group match wins
// even when a nutrient match stands earlier. One matching key is enough.
TFmntAffQlt* TFmntAffection::FindQltEntry(const TFmntAffRawQlt& entry, const QVariant& qltGrpID, const QVariant& qltID)
{
    for (const auto& qlt : entry.AffQltList)
        if (SameKey(qlt->QltGrpID, qltGrpID))
            return qlt.get();
    for (const auto& qlt : entry.AffQltList)
        if (SameKey(qlt->QltID, qltID))
            return qlt.get();
    return nullptr;
}

bool TFmntAffection::Add(const QVariant& rawGrpID, const QVariant& qltGrpID, const QVariant& qltID, const QVariant& qltDiff,
                         bool refresh)
{
    // An entry is stored under a raw group and names a nutrient or a
    // nutrient group: without them there is nothing to store.
    if (IsNullV(rawGrpID) || (IsNullV(qltGrpID) && IsNullV(qltID)))
        return false;
    TFmntAffRawQlt* entry = FindRawEntry(rawGrpID);
    if (TFmntAffQlt* existing = entry ? FindQltEntry(*entry, qltGrpID, qltID) : nullptr) {
        // With 5.0 stored, adding 4.0, 5.0 or Null changes nothing, and 6.0 replaces it. Null
        // counts as 0.0, so it replaces only a negative change.
        const double change = IsNullV(qltDiff) ? 0.0 : qltDiff.toDouble();
        if (change <= existing->QltDiffD())
            return false;
        existing->QltDiff = qltDiff;
        FModified = true;
    } else {
        if (!entry) {
            auto made = std::make_unique<TFmntAffRawQlt>();
            // The key is drawn now rather than at save time, because the nutrient entry made below
            // needs it as its link to the group.
            made->AffRaw->Assign(NewAffRawID(), GetRawStorageID(), FRaw ? FRaw->ID() : 0, rawGrpID.toInt());
            FAffRawQltList.push_back(std::move(made));
            // Taken from the list, since `made` is empty after the move.
            entry = FAffRawQltList.back().get();
        }
        auto qlt = std::make_unique<TFmntAffQlt>();
        qlt->Assign(NewAffQltID(), entry->AffRaw->FmntAffRawID, qltGrpID, qltID, qltDiff);
        entry->AffQltList.push_back(std::move(qlt));
        FModified = true;
    }
    if (refresh)
        RefreshAffValue();
    return true;
}

bool TFmntAffection::Add(const TFmntAffection& other, bool refresh)
{
    bool changed = false;
    // The call stands left of `|| changed` so that it runs for each entry; the other way round,
    // the first success would skip the rest. Refresh is off inside the loop, which leaves a single
    // rebuild at the end.
    for (const auto& entry : other.FAffRawQltList)
        for (const auto& qlt : entry->AffQltList)
            changed = Add(entry->AffRaw->RawGrpIDV(), qlt->QltGrpID, qlt->QltID, qlt->QltDiff, false) || changed;
    if (changed && refresh)
        RefreshAffValue();
    return changed;
}

// Unlike Add, this can also lower a change, for example from 5.0 to 2.0, or set it to Null.
void TFmntAffection::SetQltDiff(const QVariant& rawGrpID, const QVariant& qltGrpID, const QVariant& qltID,
                                const QVariant& qltDiff)
{
    if (IsNullV(rawGrpID) && IsNullV(qltGrpID) && IsNullV(qltID))
        return;
    TFmntAffRawQlt* entry = FindRawEntry(rawGrpID);
    if (TFmntAffQlt* existing = entry ? FindQltEntry(*entry, qltGrpID, qltID) : nullptr) {
        existing->QltDiff = qltDiff;
        FModified = true;
        RefreshAffValue();
        return;
    }
    // No entry matches at this point, so Add makes one, or refuses without a rebuild when the raw
    // group or both nutrient keys are Null.
    Add(rawGrpID, qltGrpID, qltID, qltDiff, true);
}

// The group's nutrient entries go with it, because the entry owns them. A Null group matches
// nothing.
void TFmntAffection::Delete(const QVariant& rawGrpID, bool refresh)
{
    const auto it = std::find_if(FAffRawQltList.begin(), FAffRawQltList.end(), [&rawGrpID](const auto& e) {
        return !IsNullV(rawGrpID) && e->AffRaw->RawGrpID == rawGrpID.toInt();
    });
    if (it == FAffRawQltList.end())
        return;
    FAffRawQltList.erase(it);
    FModified = true;
    if (refresh)
        RefreshAffValue();
}

// The raw-group entry stays even when its last nutrient entry goes: RefreshAffValue then skips it,
// but WriteChanges still writes its group row. With both nutrient keys Null nothing is removed.
void TFmntAffection::Delete(const QVariant& rawGrpID, const QVariant& qltGrpID, const QVariant& qltID, bool refresh)
{
    if (IsNullV(rawGrpID) && IsNullV(qltGrpID) && IsNullV(qltID))
        return;
    bool removed = false;
    for (const auto& entry : FAffRawQltList) {
        if (!IsNullV(rawGrpID) && entry->AffRaw->RawGrpID != rawGrpID.toInt())
            continue;
        auto& list = entry->AffQltList;
        const auto before = list.size();
        // Either key is enough: group 3 with nutrient 50 removes the entry for group 3 and also
        // the one for nutrient 50.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const auto& q) { return SameKey(q->QltGrpID, qltGrpID) || SameKey(q->QltID, qltID); }),
                   list.end());
        if (list.size() != before) {
            removed = true;
            FModified = true;
            // A given raw group has at most one entry, so the search can end; with a Null group it
            // goes on through all of them.
            if (!IsNullV(rawGrpID))
                break;
        }
    }
    if (removed && refresh)
        RefreshAffValue();
}

// Reads the expanded map, not the entries. Null comes back both for a pair without an effect and
// for one whose entry has no value.
QVariant TFmntAffection::GetQltDiff(const QVariant& rawID, const QVariant& qltID) const
{
    if (IsNullV(rawID) || IsNullV(qltID))
        return QVariant();
    const auto raw = FAffValueDict.find(rawID.toInt());
    if (raw == FAffValueDict.end())
        return QVariant();
    const auto value = raw->second.find(qltID.toInt());
    return value == raw->second.end() ? QVariant() : value->second;
}

void TFmntAffection::Assign(const TFmntAffection& source)
{
    // Without this test, a self-assignment would clear the entries before copying them.
    if (&source == this)
        return;
    FAffValueDict.clear();
    FAffRawQltList.clear();
    // The generators are those of this object's Storage(), not the source's, so a set can be
    // copied between owner kinds, such as from the dictionary to a recipe line.
    TConvertID rawIDs(Storage().RawGenerator, [this] { return Database(); });
    TConvertID qltIDs(Storage().QltGenerator, [this] { return Database(); });
    // The values are copied rather than rebuilt; they are keyed by raw and nutrient, which new row
    // keys do not affect.
    FAffValueDict = source.FAffValueDict;
    for (const auto& from : source.FAffRawQltList) {
        auto entry = std::make_unique<TFmntAffRawQlt>();
        entry->AffRaw->Assign(rawIDs.GetNewID(from->AffRaw->FmntAffRawID), GetRawStorageID(), FRaw ? FRaw->ID() : 0,
                              from->AffRaw->RawGrpID);
        for (const auto& qltFrom : from->AffQltList) {
            auto qlt = std::make_unique<TFmntAffQlt>();
            // Asks the same converter for the group's old key again, so that the nutrient row
            // points to the new group row: if 12 became 40 above, the link has to be 40 here too.
            qlt->Assign(qltIDs.GetNewID(qltFrom->AffQltID), rawIDs.GetNewID(qltFrom->FmntAffRawID), qltFrom->QltGrpID,
                        qltFrom->QltID, qltFrom->QltDiff);
            entry->AffQltList.push_back(std::move(qlt));
        }
        FAffRawQltList.push_back(std::move(entry));
    }
    FModified = true;
}

// Leaves FModified set. The caller clears it, through Save or MarkSaved, once the write has
// succeeded.
bool TFmntAffection::WriteChanges(TFbTransaction* tran)
{
    if (!FModified)
        return false;
    TFmntAffRows rows;
    for (const auto& entry : FAffRawQltList) {
        // An entry without a row key is left out together with its nutrient rows, which would have
        // no group row to refer to.
        if (entry->AffRaw->FmntAffRawID == 0)
            continue;
        rows.Groups.push_back({entry->AffRaw->FmntAffRawID, entry->AffRaw->RawGrpID});
        // The link is taken from the owning entry, not from the nutrient entry's own copy of the
        // key.
        for (const auto& qlt : entry->AffQltList)
            rows.Effects.push_back({qlt->AffQltID, entry->AffRaw->FmntAffRawID, qlt->QltID, qlt->QltGrpID, qlt->QltDiff});
    }
    TFmntAffectionStore(Database(), Storage(), tran).Replace(OwnerKey(), rows);
    return true;
}

bool TFmntAffection::Save(TFbTransaction* tran)
{
    if (!FModified)
        return false;
    RunInTransaction(Database(), tran, [this](TFbTransaction* tr) { WriteChanges(tr); });
    // Reached only when the transaction returned normally; after an exception the set stays
    // modified and can be saved again.
    FModified = false;
    return true;
}
