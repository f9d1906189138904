#pragma once
// Enzyme effects of an enzyme raw material: by how many percent it raises
// which nutrients of which raw materials. An entry names a raw group of the
// raw-material dictionary (its raws and those of the groups below it) and,
// inside it, nutrients or nutrient groups (their nutrients and those of the
// groups below) with the change in percent.
//
// The entries expand into the values the recipe model reads: raw material
// -> nutrient -> change. A value set for a nutrient itself wins over values
// reached through nutrient groups; among values reached through groups the
// first stored stays (entries are visited last to first).
//
// The same class serves the copies of an enzyme held by a price list, a
// recipe line and a programme line; only the tables and generators differ
// (TFmntAffStorage).
//
// Usage:
//   TFmntAffection& effects = raw->FmntAffection();
//   effects.SetQltDiff(grainsGroup, QVariant(), 50, 5.0);   // P +5 %
//   effects.GetQltDiff(wheatID, 50);                        // 5.0
//   raw->Save(nullptr);

#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

class TRaw;
class TFbTransaction;
class TFbDatabase;

// Where one owner kind keeps its entries.
struct TFmntAffStorage {
    QString RawTable;     // raw-group rows
    QString RawKey;       // their key
    QString OwnerColumn;  // the owner's key column
    QString QltTable;     // nutrient rows
    QString QltKey;       // their key (the raw-group key column has the raw table's key name)
    QString RawGenerator;
    QString QltGenerator;

    static const TFmntAffStorage& Dictionary(); // RAW_FMNT_AFF_*, owner FMNT_RAW_ID
    static const TFmntAffStorage& PriceList();  // HOT_RAW_FMNT_AFF_*, owner FMNT_HOT_RAW_ID
    static const TFmntAffStorage& Recipe();     // RCP_FMNT_AFF_*, owner RCPREP_ID
    static const TFmntAffStorage& FeedPrg();    // FEED_PRG_FMNT_AFF_*, owner FEED_PRG_RAW_LIST_ID
};

// The raw-group part of an entry.
class TFmntAffRaw {
public:
    int FRawStorageID = 0;
    int FermentRawID = 0;
    int RawGrpID = 0;
    int FmntAffRawID = 0;

    void Assign(int fmntAffRawID, int rawStorageID, int fermentRawID, int rawGrpID);
    // Null for 0.
    QVariant FermentRawIDV() const;
    QVariant RawGrpIDV() const;
    QVariant RawStorageID() const;
};

// A nutrient (or nutrient group) of an entry with its change.
class TFmntAffQlt {
public:
    int AffQltID = 0;
    int FmntAffRawID = 0;
    QVariant QltID;
    QVariant QltGrpID;
    QVariant QltDiff;

    void Assign(int affQltID, int fmntAffRawID, const QVariant& qltGrpID, const QVariant& qltID, const QVariant& qltDiff);
    int QltIDI() const;
    int QltGrpIDI() const;
    double QltDiffD() const;
};

// One raw-group entry with its nutrient entries.
class TFmntAffRawQlt {
public:
    TFmntAffRawQlt();
    ~TFmntAffRawQlt();
    std::unique_ptr<TFmntAffRaw> AffRaw;
    std::vector<std::unique_ptr<TFmntAffQlt>> AffQltList;
};

// An owner's stored entries as read (by its load, or by a reader of many owners at once).
struct TFmntAffRows {
    struct TGroup {
        int AffRawID = 0;
        int RawGroupID = 0;
    };
    struct TEffect {
        int AffQltID = 0;
        int AffRawID = 0;
        QVariant QltID, QltGroupID, QltDiff;
    };
    std::vector<TGroup> Groups;
    std::vector<TEffect> Effects;
};

class TFmntAffection {
public:
    // raw id -> nutrient id -> change (Null: an entry without a value).
    using TAffValues = std::map<int, std::map<int, QVariant>>;

    explicit TFmntAffection(TRaw* raw);
    virtual ~TFmntAffection();
    TFmntAffection(const TFmntAffection&) = delete;
    TFmntAffection& operator=(const TFmntAffection&) = delete;

    TRaw* Raw() const { return FRaw; }
    const std::vector<std::unique_ptr<TFmntAffRawQlt>>& AffRawQltList() const { return FAffRawQltList; }
    const TAffValues& AffValueDict() const { return FAffValueDict; }
    // The number of raw materials that receive a value.
    int RawAffCount() const { return static_cast<int>(FAffValueDict.size()); }
    bool AffExists() const { return RawAffCount() > 0; }
    bool IsRcpFerment() const { return GetIsRcpFerment(); }
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    bool Loaded() const { return FLoaded; }
    void SetLoaded(bool value) { FLoaded = value; }

    // Reads the owner's entries; entries of raw groups the raw dictionary no
    // longer has (and second entries of a group) are left out.
    void Load();
    // The same from rows read elsewhere: unmodified, loaded.
    void LoadRows(const TFmntAffRows& rows);
    // Writes a modified set in `tran` or in a transaction of its own; true
    // when it wrote.
    bool Save(TFbTransaction* tran);

    // The Add rule: nothing for all keys Null (or no nutrient key); an
    // existing key takes a larger change only; a new key is made. True when
    // something changed.
    bool Add(const QVariant& rawGrpID, const QVariant& qltGrpID, const QVariant& qltID, const QVariant& qltDiff,
             bool refresh);
    // Every nutrient entry of another set by the Add rule.
    bool Add(const TFmntAffection& other, bool refresh);
    // Overwrites (or adds) the change of one key; always rebuilds.
    void SetQltDiff(const QVariant& rawGrpID, const QVariant& qltGrpID, const QVariant& qltID, const QVariant& qltDiff);
    // Removes the entry of a raw group.
    void Delete(const QVariant& rawGrpID, bool refresh);
    // Removes nutrient entries of one raw group (Null: of every raw group).
    void Delete(const QVariant& rawGrpID, const QVariant& qltGrpID, const QVariant& qltID, bool refresh);
    // The change of one nutrient of one raw material; Null when none.
    QVariant GetQltDiff(const QVariant& rawID, const QVariant& qltID) const;
    // A copy of another set with new row keys from this owner's generators.
    void Assign(const TFmntAffection& source);
    // Expands the entries into the values.
    void RefreshAffValue();

    // For the raw's save.
    bool WriteChanges(TFbTransaction* tran);
    void MarkSaved() { FModified = false; }

protected:
    virtual bool GetIsRcpFerment() const { return false; }
    virtual int GetRawStorageID() const;
    // The tables and generators of the owner kind.
    virtual const TFmntAffStorage& Storage() const { return TFmntAffStorage::Dictionary(); }
    // The value of the owner column.
    virtual int OwnerKey() const;
    virtual int NewAffRawID();
    virtual int NewAffQltID();
    TFbDatabase* Database() const;

private:
    TFmntAffRawQlt* FindRawEntry(const QVariant& rawGrpID) const;
    static TFmntAffQlt* FindQltEntry(const TFmntAffRawQlt& entry, const QVariant& qltGrpID, const QVariant& qltID);

    TRaw* FRaw;
    TAffValues FAffValueDict;
    std::vector<std::unique_ptr<TFmntAffRawQlt>> FAffRawQltList;
    bool FLoaded = false;
    bool FModified = false;
};
