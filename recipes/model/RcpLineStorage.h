#pragma once
// Where the sub-objects of a recipe line are kept: under the line's row key
// (RCPREP_ID), in the recipe tables of nested ingredients and enzyme effects.

#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/NestedIngredients.h"

class TRcpNestedIngredientsList : public TNestedIngredientsList {
public:
    using TNestedIngredientsList::TNestedIngredientsList;

protected:
    QString Table() const override { return QStringLiteral("RCP_NESTED_INGRS"); }
    QString HostColumn() const override { return QStringLiteral("RCPREP_ID"); }
    int HostKey() const override;
};

class TRcpFmntAffection : public TFmntAffection {
public:
    using TFmntAffection::TFmntAffection;

protected:
    const TFmntAffStorage& Storage() const override { return TFmntAffStorage::Recipe(); }
    int OwnerKey() const override;
};
