#pragma once
// What a recipe line keeps of its raw material in the recipe's own tables:
// its composition (nested ingredients, RCP_NESTED_INGRS) and, for an
// enzyme, its effects (RCP_FMNT_AFF_RAW and _QLT), both keyed by the
// line's storage id; a line of a feed programme's recipe keeps them in the
// programme's tables. The composition is always written whole: a line
// whose composition became empty deletes its stored rows.

#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/NestedIngredients.h"

class TAbstRcpData;

class TRcpNestedIngredientsList : public TNestedIngredientsList {
public:
    using TNestedIngredientsList::TNestedIngredientsList;
    // The recipe of the owning line, none without.
    TAbstRcpData* Rcp() const;

protected:
    QString Table() const override;
    QString HostColumn() const override;
    int HostKey() const override;
};

class TRcpFmntAffection : public TFmntAffection {
public:
    using TFmntAffection::TFmntAffection;
    TAbstRcpData* Rcp() const;

protected:
    bool GetIsRcpFerment() const override { return true; }
    const TFmntAffStorage& Storage() const override;
    int OwnerKey() const override;
};
