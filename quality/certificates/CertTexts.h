#pragma once
// The one-line texts of a batch's certificate: what the feed is made of,
// which classes of ingredients it holds, how it interacts with other feeds
// and where its use is restricted. Built from plain rows of the recipe, its
// raw materials and the animal-kind tree, so the same rules serve every
// print.

#include "dictionaries/reference/RawUseConstraints.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <map>
#include <set>
#include <vector>

// One restriction of a raw material for an animal kind.
struct TCertRestriction {
    int TriggerID = 0;
    QString Text;
    QVariant Min;
    QVariant Max;
    TRestrictionValueType RestrictionValueType = rvNone;
};

// A raw material's constraint for one animal kind.
struct TCertUseConstraint {
    QString InteractionsWithOther;
    std::vector<TCertRestriction> RestrictionsOnUse;
};

// A raw material as the texts see it: whether it is an enzyme, its group
// with every group above it, and its constraints by animal kind.
struct TCertRaw {
    bool IsFerment = false;
    bool IsFiller = false;
    // The name the prints give it (the report name or the short one).
    QString ReportName;
    // Its own group (0 none) and that group with every group above it.
    int GroupID = 0;
    std::set<int> Groups;
    std::map<int, TCertUseConstraint> UseConstraints;
};

// A raw material carried by a recipe line, with its share.
struct TCertNestedIngredient {
    int RawID = 0;
    double Pct = 0.0;
};

// A recipe line: its raw material, share and the raws it carries.
struct TCertLine {
    int RawID = 0;
    double RawPct = 0.0;
    std::vector<TCertNestedIngredient> Nested;
};

// An animal kind of the dictionary, in dictionary order.
struct TCertBeast {
    int ID = 0;
    int ParentID = 0;
};

// A group of the raw-material dictionary.
struct TCertGroup {
    QString Name;
    int SequenceID = 0;
};

// What the interaction and restriction texts read: the recipe's animal kind
// (0 none), its lines, the raws they name and the kind dictionary.
struct TCertRecipe {
    int BeastID = 0;
    std::vector<TCertLine> Lines;
    std::map<int, TCertRaw> Raws;
    std::vector<TCertBeast> Beasts;
    std::map<int, TCertGroup> Groups;
};

// A row of the ingredient table of the print, in its printed order.
struct TCertIngredientRow {
    int QltID = 0;
    QString RawName;
    QString Name;
    double Pct = 0.0;
    bool IsPremix = false;
    int RoundDigits = 0;
};

// How the composition is written: a premix print leaves out the ingredients
// without a primary nutrient; the certificate with percentages adds each
// ingredient's share.
struct TCompositionOptions {
    bool PremixCert = false;
    bool WithPct = false;
};

// "name, name, name." (an empty table gives ".").
QString RcpCompositionText(const std::vector<TCertIngredientRow>& rows, const TCompositionOptions& options);

// The label's composition by dictionary groups, in the groups' order, the
// fillers last (by name or as one word), in lower case with a full stop.
QString SolvaneRcpCompositionText(const TCertRecipe& recipe, bool printFillerComposition);

// What the recipe's lines carry, each raw once in the order first met, with
// its share of the whole feed.
std::vector<TCertNestedIngredient> RecipeNestedIngredients(const TCertRecipe& recipe);

// The amounts of what the lines carry, in grams per tonne ("1,250.00 г.т,
// 40.00 г.т."), ending with a full stop after the last amount.
QString ContainsAdditivesText(const TCertRecipe& recipe);

// A premix line as the list of all its additives reads it.
struct TCertAddRawLine {
    // The report name or the short report name, as the setting chooses.
    QString Name;
    double RawPct = 0.0;
    double DozeInFeed = 0.0;
    bool IsFiller = false;
    int SequenceID = 0;
};

// How the additives are written: the name of the unit of the amounts
// (measure 20), the factor from the percent (measure 4) to it, and whether
// the amounts are left out.
struct TAddRawOptions {
    bool IsPremix = false;
    bool WithoutAmounts = false;
    QString MeasureName;
    double PctToMeasure = 1.0;
};

// Every additive of a premix dosed into the feed, fillers left out, in the
// lines' sequence: "name amount unit, name amount unit"; empty for a
// recipe that is no premix.
QString AllAddRawText(const std::vector<TCertAddRawLine>& lines, const TAddRawOptions& options);

// The class words of enzymes, antioxidants, medicines and colourings.
using TIngredientClassNames = std::array<QString, 4>;
TIngredientClassNames DefaultIngredientClassNames();
// The words as the given client's prints read them.
TIngredientClassNames IngredientClassNamesFor(const QString& clientSignature);

// "Содержит ..." with the classes the used raws fall in; empty without any.
QString IncludedIngredientsClassesText(const TCertRecipe& recipe, const TIngredientClassNames& names);

// The interaction texts of the used raws and what they carry for the
// recipe's animal kind, each once, in the order first met.
QString InteractionsWithOtherText(const TCertRecipe& recipe);

// The restrictions of the used raws for the recipe's animal kind (the
// nearest kind of the tree per trigger), the strictest bound per trigger.
QString RestrictionsOnUseText(const TCertRecipe& recipe);
