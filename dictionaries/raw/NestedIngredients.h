#pragma once
// Nested ingredients: the dictionary raw materials a raw material (a premix
// or a concentrate bought as one raw) carries, each with its share in
// percent (1 % is shown as 10,000 g/t).

#include <QString>
#include <memory>
#include <vector>
#include <utility>

class TRaw;
class IStoredRow;
class TFbTransaction;

class TNestedIngredient {
public:
    // Modified from the start.
    TNestedIngredient(TRaw* raw, TRaw* ingredient, double pct);
    // Its removal marks the host's list modified.
    ~TNestedIngredient();
    TNestedIngredient(const TNestedIngredient&) = delete;
    TNestedIngredient& operator=(const TNestedIngredient&) = delete;

    TRaw* Raw() const { return FRaw; }
    TRaw* Ingredient() const { return FIngredient; }
    void SetIngredient(TRaw* ingredient) { FIngredient = ingredient; }
    double Pct() const { return FPct; }
    // A different share marks the entry modified and, for a recipe line,
    // discards the recipe's computed enzyme effects.
    void SetPct(double pct);
    bool Modified() const { return FModified; }
    // True also marks the host's list modified.
    void SetModified(bool value);

private:
    friend class TNestedIngredientsList;
    TRaw* FRaw;
    TRaw* FIngredient;
    double FPct;
    bool FModified = false;
};

// The nested ingredients of one host raw material, owned, stored in
// RAW_NESTED_INGRS; descendants of recipe lines and price-list rows keep
// them in tables of their own.
class TNestedIngredientsList {
public:
    explicit TNestedIngredientsList(TRaw* raw);
    virtual ~TNestedIngredientsList();
    TNestedIngredientsList(const TNestedIngredientsList&) = delete;
    TNestedIngredientsList& operator=(const TNestedIngredientsList&) = delete;

    TRaw* Raw() const { return FRaw; }
    int RawID() const;
    bool Loaded() const { return FLoaded; }
    void SetLoaded(bool value) { FLoaded = value; }
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }

    int Count() const { return static_cast<int>(FItems.size()); }
    TNestedIngredient* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    // Takes the entry; the list owns it from now on.
    TNestedIngredient* Add(std::unique_ptr<TNestedIngredient> entry);
    // Frees the entry at that position (which marks the list modified).
    void Delete(int index);
    void Clear();

    // Adds a stored row (RAW_ID, NESTED_ING_ID, PCT); a row whose ingredient
    // is not in the application's raw dictionary is left out.
    virtual void AddStoredRow(const IStoredRow& row);
    // Reads the host's rows anew.
    virtual void Load();
    // Replaces the list by entries read elsewhere (ingredient raw id, share),
    // as a load does: unmodified, loaded; ids the dictionary lacks are left out.
    void LoadEntries(const std::vector<std::pair<int, double>>& entries);
    // Writes a modified list in `tran` or in a transaction of its own;
    // true when it wrote.
    bool Save(TFbTransaction* tran);
    // Copies of `source`'s entries for this host (a share of 0 stays unmodified).
    void Assign(const TNestedIngredientsList& source);
    bool IngredientExists(int rawID) const { return GetIngredientByRawID(rawID) != nullptr; }
    TNestedIngredient* GetIngredientByRawID(int rawID) const;

    // For the raw's save.
    virtual bool WriteChanges(TFbTransaction* tran);
    void MarkSaved();

protected:
    // Where the host's rows are kept: the table, its host column and the
    // host's key (a price-list row keeps them under its own key).
    virtual QString Table() const { return QStringLiteral("RAW_NESTED_INGRS"); }
    virtual QString HostColumn() const { return QStringLiteral("RAW_ID"); }
    virtual int HostKey() const { return RawID(); }

private:
    TRaw* FRaw;
    bool FLoaded = false;
    bool FModified = false;
    std::vector<std::unique_ptr<TNestedIngredient>> FItems;
};
