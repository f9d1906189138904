#pragma once
// What a recipe used as an ingredient of another (a nested recipe) hands
// over: its row (product, premix concentration, external id), its
// calculated nutrient values, the additives and nested ingredients it
// carries and the price of its selling-price sheet. A recipe open for
// editing on another workstation cannot be nested.
//
//   TDbNestedRecipeSource source(rcp.Tran());
//   source.CheckNotLocked(otherID);               // ENestedRecipeLocked
//   TNestedRecipeHead head = source.Head(otherID);

#include "platform/base/Exceptions.h"

#include <QString>
#include <vector>

class TFbTransaction;

// The recipe cannot be nested: it is the recipe itself, or it is open for
// editing elsewhere. The message is for the user; the recipe is unchanged.
PABULON_EXCEPTION_CLASS(ENestedRecipeRefused, EInputRefused)
PABULON_EXCEPTION_CLASS(ENestedRecipeLocked, ENestedRecipeRefused)

struct TNestedRecipeHead {
    bool Found = false;
    int ProdID = 0;
    double PrmxConc = 0;
    // The concentrate share of the concentrate extension (0 without one).
    double Concentrate = 0;
    QString ExternalID;
};

// A calculated value of the nested recipe, in the base unit.
struct TNestedRecipeQlt {
    int QltID = 0;
    double Value = 0;
    double ValueNative = 0;
    double ValuePremix = 0;
    double ValueInDM = 0;
    int MeasureID = 0;
};

struct TNestedRecipeShare {
    int RawID = 0;
    double Pct = 0;
};

class INestedRecipeSource {
public:
    virtual ~INestedRecipeSource() = default;
    // ENestedRecipeLocked when another transaction holds the recipe for editing.
    virtual void CheckNotLocked(int rcpID) = 0;
    virtual TNestedRecipeHead Head(int rcpID) = 0;
    // The recipe's calculated nutrient values (ratios not included).
    virtual std::vector<TNestedRecipeQlt> QltValues(int rcpID) = 0;
    // The recipe's lines among the other additives (raw group 28 and below).
    virtual std::vector<TNestedRecipeShare> Additives(int rcpID) = 0;
    // The nested ingredients of its lines, as shares of the recipe.
    virtual std::vector<TNestedRecipeShare> InnerIngredients(int rcpID) = 0;
    // The value of its selling-price sheet's row of the price without VAT, 0 without.
    virtual double SellingPrice(int rcpID) = 0;
};

// The stored recipes, read in the adding recipe's transaction.
class TDbNestedRecipeSource : public INestedRecipeSource {
public:
    explicit TDbNestedRecipeSource(TFbTransaction* tran) : FTran(tran) {}

    // Tries the lock the editor takes (the document row) in a short
    // transaction of its own and gives it back at once.
    void CheckNotLocked(int rcpID) override;
    TNestedRecipeHead Head(int rcpID) override;
    std::vector<TNestedRecipeQlt> QltValues(int rcpID) override;
    std::vector<TNestedRecipeShare> Additives(int rcpID) override;
    std::vector<TNestedRecipeShare> InnerIngredients(int rcpID) override;
    double SellingPrice(int rcpID) override;

    // "Рецепт который вы пытаетесь добавить открыт другим пользователем!"
    static QString LockedText();

private:
    TFbTransaction* FTran;
};
