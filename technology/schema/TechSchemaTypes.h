#pragma once
// The records of a technology schema: one equipment line of the schema text,
// one link line, and the bunker and dosing-unit summaries of the line's tree.

#include <QString>
#include <vector>

// The element classes of the schema text.
enum TEquipmentClass : int {
    ecBunker = 1,        // types 1 standard bunker, 2 consumable tank
    ecDozator = 2,       // types 2 to 8
    ecAmalgamator = 3,   // mixer: 2 continuous, 3 batch
    ecFinishedFoods = 4, // type 1
};

// A bunker's model key -1: a premix bunker, filled by a mixer further up.
constexpr int kPremixBunkerModelID = -1;
// Bunker type 2: a consumable tank.
constexpr int kConsumableTankType = 2;

// One parsed equipment line. `Hint` holds real CR LF.
struct TInfEquipment {
    int ClassEquipment = 0;
    int TypeEquipment = 0;
    int ModelID = 0;
    int NumEquipment = 0;
    int UniqueNum = 0;
    int Left = 0;
    int Top = 0;
    QString RawName;
    QString Hint;
    QString Params;

    bool operator==(const TInfEquipment&) const = default;
};
using TArrInfEquipment = std::vector<TInfEquipment>;

// One parsed link line: the lower element and its upper partner (the one
// whose output enters the lower one).
struct TUnique {
    int NumParent = 0; // the lower element
    int NumChild = 0;  // its upper partner

    bool operator==(const TUnique&) const = default;
};

struct TCountBunker {
    int WithouPremix = 0;
    int TotalBunker = 0;
};

struct TInfBunker {
    unsigned char Shredded = 0; // the bunker's "NotShredded" parameter
    bool AccountCapacity = false; // a consumable tank
    int NumBunker = 0;
    int RawID = 0; // the bunker's model key: its raw group, -1 a premix bunker

    bool operator==(const TInfBunker&) const = default;
};
using TListInfBunker = std::vector<TInfBunker>;

struct TInfDozator {
    int ModelID = 0;
    int EquipmentID = 0; // the dosing unit's type
};

struct TBunkersByDozator {
    TListInfBunker Bunkers;
    TInfDozator Dozator;
};
using TArrDozatorWithBunkers = std::vector<TBunkersByDozator>;

enum TParentID { pid_Dozator, pid_Mixer, pid_Premix };

using TDynArrOfInt = std::vector<int>;
