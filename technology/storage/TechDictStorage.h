#pragma once
// The statements of the technology dictionaries' windows: the dosing-unit
// and mixer models under their kinds, the laboratory methods, and the
// nutrient variation by raw group with the two trees its window shows. The
// windows hold no SQL: they hand their datasets here to be prepared.
//
//   TEquipmentStorage::PrepareModels(fdsDct, TEquipmentKind::Mixer);
//   fdsGroups.SetSelectSQL(TEquipmentStorage::KindsSelectSQL(TEquipmentKind::Mixer));
//   const QString kind = TEquipmentStorage(Database(), fibtDct()).KindDescription(TEquipmentKind::Mixer, 3);

#include <QString>
#include <map>
#include <vector>

class TFbDatabase;
class TFbTransaction;
class TpFIBDataSet;

enum class TEquipmentKind { Dozator, Mixer };

// The names of the model and kind tables of one kind of equipment.
struct TEquipmentNames {
    QString ModelTable;  // LIB_TOOLS_DOZATOR, LIB_TOOLS_MIXER
    QString ModelKey;    // DOZATOR_ID, MIXER_ID
    QString KindTable;   // LIB_TYPE_DOZATOR, LIB_TYPE_MIXER
    QString KindKey;     // DOZATOR_TYPE_ID, MIXER_TYPE_ID
    static TEquipmentNames Of(TEquipmentKind kind);
};

class TEquipmentStorage {
public:
    TEquipmentStorage(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

    // The kinds' tree: every row of the kind table.
    static QString KindsSelectSQL(TEquipmentKind kind);
    // The models of the kind in the parameter DGROUP_ID, written back row
    // by row (the key is never changed; a new row names its kind in the
    // kind column).
    static void PrepareModels(TpFIBDataSet& models, TEquipmentKind kind);

    // The raw groups allowed for the dosing-unit model in the parameter
    // pDozatorID, one row each (the database refuses a second row of a
    // group and model), and the raw groups they are picked from.
    static void PrepareAllowedRawGroups(TpFIBDataSet& bindings, TpFIBDataSet& rawGroups);

    // The kind's name; empty for a kind that is not there.
    QString KindDescription(TEquipmentKind kind, int kindID) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};

// The laboratory methods with their nutrients' names, in the nutrients' order.
struct TLibMethodsStorage {
    static void PrepareMethods(TpFIBDataSet& methods);
};

// The percents of a recipe's lines (the recipe in the parameter p1), the
// largest first, zero percents included; the rows are only read.
struct TRcpPercentStorage {
    static void PrepareRcpPercents(TpFIBDataSet& lines);
};

// The variation of the nutrients by raw group.
struct TRawVariationStorage {
    // The rows of the group in the parameter DGROUP_ID: every nutrient the
    // group stores or its raws carry. A write of a row the group does not
    // store yet inserts it; a delete drops what is stored.
    static void PrepareVariations(TpFIBDataSet& variations);
    // The raw groups from the root.
    static QString GroupsSelectSQL();
    // The raw groups and, under them, their raws (IS_RAW 1), a raw's key
    // being its id times 1000 so that it never meets a group's key; the
    // rows are only read.
    static QString GroupsAndRawsSelectSQL();
};

// What the coefficient pages read of the raws, their groups and the
// nutrients: the figures auto-fill computes from and the rows of the
// amino-acid prints.
class TAACoeffReads {
public:
    TAACoeffReads(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

    struct TNutrient {
        int ID = 0;
        QString Name;
        int SequenceID = 0;
    };
    struct TGroup {
        int ID = 0;
        int SequenceID = 0;
        QString Name;
    };
    struct TRaw {
        int ID = 0;
        int SequenceID = 0;
        QString ShortName;
    };

    // The values the raw stores, by nutrient.
    std::map<int, double> RawValues(int rawID) const;
    // The group of a raw (0 for none).
    int GroupOfRaw(int rawID) const;
    // The nutrients of group 11 (the amino acids) in their order.
    std::vector<TNutrient> AminoAcids() const;
    // The group and its subgroups, as the raw-group tree gives them.
    std::vector<TGroup> GroupAndSubgroups(int groupID) const;
    // The raws whose own group is the given one, in their order.
    std::vector<TRaw> RawsOfGroup(int groupID) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};

// Starts the transaction when it is not active (the quality systems' one,
// which the variation window holds open while it shows their coefficients).
void StartTransactionIfIdle(TFbTransaction& tran);
// Commits and ends the transaction when it is active.
void CommitTransaction(TFbTransaction& tran);
