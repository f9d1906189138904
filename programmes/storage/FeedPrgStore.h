#pragma once
// TFeedPrgStore: a feed programme's rows in the database, read and written
// in the transaction it is made over (the programme module's): the header
// row (FEED_PRG_LIST) and its lock, the programme raw list with its limits
// (FEED_PRG_RAW_LIST), the links to the recipes (FEED_PRG_RCP), the
// programme's own copy of its raws' data (FEED_PRG_RAW_QLT,
// FEED_PRG_NESTED_INGRS, FEED_PRG_FMNT_AFF_RAW and _QLT), the save's
// savepoint and the names the programme shows (client, price list). The
// programme's model holds no SQL: it asks this store.
//
//   TFeedPrgStore store(tran);
//   const TFeedPrgHeader header = store.ReadHeader(feedPrgID);   // locked
//   for (const TFeedPrgRawRow& row : store.RawRows(feedPrgID)) ...

#include "programmes/FeedPrgHeader.h"
#include "programmes/FeedPrgRawConstraint.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <set>
#include <vector>

class TFbTransaction;

// A raw of the programme: its storage id and the programme-wide limit.
struct TFeedPrgRawRow {
    int StorageID = 0;
    int RawID = 0;
    TFeedPrgRawConstraint Limit;
};

// A link of the programme to one of its recipes, in its place.
struct TFeedPrgLinkRow {
    int FpRcpID = 0;
    int RcpID = 0;
    int SequenceID = 0;
};

// The programme's nutrient value of one of its raws.
struct TFeedPrgRawValueRow {
    int StorageID = 0;
    int QltID = 0;
    double QltVal = 0;
    double ValueInDM = 0;
    double ValueNative = 0;
    double ValuePremix = 0;
    bool IsCalcByFormula = false;
};

// A nested ingredient of a programme raw.
struct TFeedPrgNestedRow {
    int StorageID = 0;
    int NestedIngID = 0;
    double Pct = 0;
};

// A raw group an enzyme raw of the programme acts on.
struct TFeedPrgEnzymeGroupRow {
    int RowID = 0;
    int StorageID = 0;
    int RawGroupID = 0;
};

// The change of a nutrient (or of a nutrient group) in such a group.
struct TFeedPrgEnzymeEffectRow {
    int RowID = 0;
    int GroupRowID = 0;
    QVariant QltID, QltGroupID, QltDiff;
};

// The writes of the programme's raw data at a save, prepared once.
class TFeedPrgRawValueWriter {
public:
    virtual ~TFeedPrgRawValueWriter() = default;
    virtual void DeleteValue(int storageID, int qltID) = 0;
    virtual void InsertValue(const TFeedPrgRawValueRow& row) = 0;
    virtual void UpdateValue(const TFeedPrgRawValueRow& row) = 0;
    virtual void DeleteNested(int storageID, int nestedIngID) = 0;
    // (The lines of a programme recipe may have written it under the same key already.)
    virtual void InsertNested(const TFeedPrgNestedRow& row) = 0;
    virtual void UpdateNested(const TFeedPrgNestedRow& row) = 0;
};

class TFeedPrgStore {
public:
    explicit TFeedPrgStore(TFbTransaction& tran) : FTran(tran) {}
    // The transaction started, ready for the store; none without a
    // transaction on a database.
    static TFbTransaction* Started(TFbTransaction* tran);

    // ---- The header
    // Holds the header row to the transaction's end; EFeedPrgLocked when
    // another workstation holds it.
    void LockHeader(int feedPrgID) const;
    // The header row, locked; EMultiBlendError when there is none.
    TFeedPrgHeader ReadHeader(int feedPrgID) const;
    // The header as the module holds it, under its number.
    void WriteHeader(const TFeedPrgHeader& header, int number) const;
    // The next number of a kind of programme.
    int NextNumber(int feedPrgType) const;
    // A new header row (not selected, dated today, named, with its GUID).
    void InsertHeader(int feedPrgID, int groupID, int number, int feedPrgType, const QString& name, int basedOn) const;

    // ---- The raw list and the links
    std::vector<TFeedPrgRawRow> RawRows(int feedPrgID) const;
    // The raws that left go with what hangs on them; the others are written.
    void DeleteRawRows(const std::vector<int>& storageIDs) const;
    void WriteRawRows(int feedPrgID, const std::vector<TFeedPrgRawRow>& rows) const;
    // The links of the recipes that exist, in order.
    std::vector<TFeedPrgLinkRow> Links(int feedPrgID) const;
    // The recipes of a programme in order.
    std::vector<int> RecipeIDs(int feedPrgID) const;
    void DeleteLink(int fpRcpID) const;
    void InsertLink(int feedPrgID, const TFeedPrgLinkRow& link) const;
    void WriteLinkSequence(int fpRcpID, int sequenceID) const;
    // The programme a recipe belongs to; 0 for none.
    int ProgrammeOfRecipe(int rcpID) const;

    // ---- The programme's raw data
    std::vector<TFeedPrgRawValueRow> RawValues(int feedPrgID) const;
    std::vector<TFeedPrgNestedRow> NestedIngredients(int feedPrgID) const;
    std::vector<TFeedPrgEnzymeGroupRow> EnzymeGroups(int feedPrgID) const;
    std::vector<TFeedPrgEnzymeEffectRow> EnzymeEffects(int feedPrgID) const;
    std::unique_ptr<TFeedPrgRawValueWriter> RawValueWriter() const;

    // ---- The save
    // One savepoint for the whole save: ended, or every row of it taken back.
    void BeginSave() const;
    void EndSave() const;
    void TakeSaveBack() const;
    // Moves the version of a document list (its generator) inside the save.
    void MoveListVersion(const QString& generator) const;

    // ---- Names the programme shows
    QString ClientName(int clientID) const;
    // "Client/Price list", or the price list's name.
    QString PriceListName(int hotRawListID) const;

private:
    TFbTransaction& FTran;
};
