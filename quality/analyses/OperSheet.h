#pragma once
// The operation sheet of a premix batch: the premix's components grouped
// into vitamins, trace elements, macro elements, additional components and
// the filler, with their quantities per mixer load and for the batch, and
// the packaging apart. Plain data in, plain rows out; the print fills its
// tables from them.
//
//   TOperSheetRows rows = BuildOperSheet(premix, batchKg);

#include <QString>
#include <optional>
#include <vector>

// A line of the premix as the sheet reads it.
struct TOperSheetComponent {
    int RawID = 0;
    QString ExternalID;
    QString ShortName;
    QString Name;
    double RawPct = 0;
    // The carrier's content of its nutrient, as a fraction.
    double Activity = 0;
    double RawRatio = 0;
    bool IsFiller = false;
    bool IsTara = false;
    // Its primary nutrient is one of the recipe's nutrients.
    bool PrimaryInRecipe = false;
    // Its raw-material group is the vitamins' (17) or the trace elements'
    // (18), or lies under one of them.
    bool UnderVitamins = false;
    bool UnderTraceElements = false;
    int SequenceID = 0;
};

struct TOperSheetPremix {
    // "Премикс", the code and the concentration ("Премикс 1-2 0,5%").
    QString ProductLine;
    int DocTypeID = 0;
    double MixerCapacity = 0;
    std::vector<TOperSheetComponent> Components;
};

enum TOperSheetGroup { osgVitamins = 1, osgTraceElements, osgMacroElements, osgAdditional, osgFiller };

struct TOperSheetRawRow {
    int RawID = 0;
    QString ExternalID;
    QString RawName;
    double Activity = 0;
    double NormaVvoda = 0;
    double CoefByV = 1;
    double KolVoV = 0;
    double Pct = 0;
    double Naves = 0;
    double KolVoPart = 0;
    int SequenceID = 0;
    int GroupID = 0;
    QString GroupName;
    QString GroupNameDative;
};

struct TOperSheetTaraRow {
    int RawID = 0;
    QString RawName;
    int SequenceID = 0;
};

struct TOperSheetRows {
    // By group, then sequence.
    std::vector<TOperSheetRawRow> Raws;
    // By sequence.
    std::vector<TOperSheetTaraRow> Tara;
};

// The group of a component, by the first rule that holds: a filler, a
// component whose primary nutrient the recipe lacks, the vitamins, the
// trace elements, else the macro elements.
TOperSheetGroup OperSheetGroupOf(const TOperSheetComponent& c);
TOperSheetRows BuildOperSheet(const TOperSheetPremix& premix, double batchKg);
// The number of the first mix from the user's answer: an integer, else 1
// (also when cancelled).
int OperSheetFirstMix(const std::optional<QString>& answer);
