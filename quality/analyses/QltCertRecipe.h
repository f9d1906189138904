#pragma once
// What the analysis editor takes of its recipe, read once when it opens:
// whether the analyses list the guaranteed nutrients of the product (the
// recipe is for poultry, pigs or cattle) and which those are, the
// certificate row a recipe without one starts from, and the unit the
// recipe shows each of its nutrients in.
//
//   const TQltCertRecipe r = ReadQltCertRecipe(context, db, tran, rcpID);
//   TQltUnitFactor(r.UnitFactor(qltID)).Display(row.Value);

#include "quality/analyses/QltAnalysis.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

struct TQltCertRecipe {
    // The analyses list the guaranteed nutrients ("Гарантированные").
    bool GuaranteedMode = false;
    // The product's guaranteed-nutrient list (0: none) and its nutrients in
    // list order, of either part.
    int GuaranteedGroupID = 0;
    std::vector<int> GuaranteedQlts;
    bool IsPremix = false;
    // The certificate row of a recipe that has none yet: the product's
    // storage time, usability period, code and directions for use.
    TQltCertInfo Defaults;
    // The recipe's own classification code.
    QString Okp;
    // Shown units per base unit of the recipe's plain nutrients.
    std::map<int, double> UnitFactors;

    // 0 when the recipe has no such nutrient (nothing shown, typing ignored).
    double UnitFactor(int qltID) const;
};

// The code a change of the batch's product type gives the certificate:
// the fixed codes of types 1 and 2, the recipe's own for type 4, none
// (the code stays) for any other type.
std::optional<QString> OkpOfProdType(int prodTypeID, const QString& recipeOkp);
