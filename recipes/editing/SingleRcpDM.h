#pragma once
// TSingleRcpDM: the editing module of an editor that works on exactly one
// recipe, which is always the active one. It loads the recipe by id, edits
// its header attributes (number, version, supplementary number, date,
// comment, client, product, product type, animal kind, price limits,
// external id, required quantity) with their undo items, switches its price
// list, and saves it, or saves a copy of it as a new recipe.
//
//   TSingleRcpDM dm(host, &store, true);
//   dm.Load(rcpID);
//   dm.SetMixNum(17);                 // undo tag 4
//   TParamStore p = dm.SaveAsNew({}); // p "ID", "DOC_NUM" of the new recipe, now edited

#include "core/ParamStore.h"
#include "recipes/editing/AbstMultiBlendDM.h"

class TSingleRcpDM : public TAbstMultiBlendDM {
public:
    using TAbstMultiBlendDM::TAbstMultiBlendDM;

    // Raises "Recipe is not loaded" without an active recipe.
    void CheckLoaded() const override;
    QString GetDescription() const override;
    void SetDescription(const QString& value) override;
    TDateTime GetMixDate() const override;
    void SetMixDate(const TDateTime& value) override;
    void SetMixName(const QString& value) override;
    QString GetClientName() const override;
    void SetClientID(int value) override;

    // By the recipe number format ("RN_F1"): 4 and 10 number within the
    // month and keep the document number as the version.
    int MixNum() const;
    void SetMixNum(int value);
    int MixVersion() const;
    void SetMixVersion(int value);
    QString MixSuppNum() const;
    void SetMixSuppNum(const QString& value);
    double MinPrice() const;
    void SetMinPrice(double value);
    double MaxPrice() const;
    void SetMaxPrice(double value);
    int Prodtype() const;
    void SetProdtype(int value);
    int ProdID() const;
    void SetProdID(int value);
    int BeastID() const;
    // A product of an animal kind allows that kind and its sub-kinds only.
    void SetBeastID(int value);
    QString ExternalID() const;
    void SetExternalID(const QString& value);
    void SetProdQnt(double value);
    // Switching between no economics and a kind of it empties the worksheet.
    void SetEconomicType(int value) override;
    void SetIsEconomics(bool value) override;
    // Switches the recipe's price list; undone by restoring the whole recipe.
    void SetHotRawListID(int value);
    // The recipe's price list; for a recipe without one, the list the user
    // last worked with for recipes of its kind (0 without a recipe).
    int GetHotRawListID() const override;

    void AttributeChange(TParamAttribute attribute, const QVariant& value) override;
    void RefreshAttributes() override;
    void UndoRedoProc(TAbstUndoRedoItem& item) override;

    // Stores a copy of the recipe as a new document and goes on with the
    // copy (the recipe it had stays as last saved); "ID" and "DOC_NUM" of
    // the copy come back in the parameters (nothing for an empty module).
    TParamStore SaveAsNew(TParamStore params);
    // Removes a recipe from the database and commits (0: the module's own,
    // whose unsaved edits are dropped first): a new recipe written when it
    // was made, which the user chose not to keep.
    void DeleteDocument(int rcpID = 0);
    // The recipe's raw list check, failing with "Рецепт содержит некорректное сырье: %s".
    void CheckOnOpen();
    // Removes the raw of the raw grid's row from the recipe as one undo step;
    // the cursor stays on the row that followed (or the new last row).
    void DelCurrRaw() override;

    int GetNewRcpDocTypeID() const override { return 24; }
    int GetNewRcpDocGroupID() const override { return 5; }

protected:
    int LoadMix(int mixID) override;
    bool IsSingleRcpModule() const override { return true; }

private:
    bool NumberIsMonthNumber() const;
};
