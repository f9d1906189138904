#pragma once
// Enzyme categories: a small fixed list read from the database. Enzyme raw
// materials are classed into them, and the additivity matrices say how the
// effects of enzymes of several categories count together. The recipe model
// keeps one sum per category in an array indexed by the category's key, so
// the keys are 1 to 4.

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/reference/RefDatabase.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

using TFermentCategoryID = quint8;
// The keys a category may have.
constexpr int MinFermentCategoryID = 1;
constexpr int MaxFermentCategoryID = 4;

class TFermentCategory {
public:
    TFermentCategory(TFermentCategoryID id, const QString& name, const QString& nameRpt)
        : FName(name), FNameRpt(nameRpt), FID(id)
    {}
    const QString& Name() const { return FName; }
    const QString& NameRPT() const { return FNameRpt; }
    TFermentCategoryID ID() const { return FID; }

private:
    QString FName;
    QString FNameRpt;
    TFermentCategoryID FID;
};

// A category as V_FERMENT_CATEGORIES gives it.
struct TFermentCategoryRow {
    int ID = 0;
    QString Name;
    QString NameRpt;
};

// A chosen set of categories: it points at the categories of the dictionary
// and owns none of them.
class TFermentCategoriesList {
public:
    // The category with that key, or none.
    TFermentCategory* GetByID(int id) const;
    TFermentCategory* GetByID(TFermentCategoryID id) const { return GetByID(static_cast<int>(id)); }
    // The position of the category with that key, or -1.
    int IndexOfID(int id) const;
    void Add(TFermentCategory* category) { FItems.push_back(category); }
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    TFermentCategory* Items(int index) const { return FItems.at(static_cast<size_t>(index)); }
    const std::vector<TFermentCategory*>& Items() const { return FItems; }
    std::vector<int> IDs() const;
    // The names joined by `separator`.
    QString Names(const QString& separator) const;

private:
    std::vector<TFermentCategory*> FItems;
};

class TFermentCategoryDct : public IOwnedDictionary {
public:
    // The context whose working database it reads (null: none).
    explicit TFermentCategoryDct(const TAppContext* context);

    // Reads every category anew.
    void Load() override;
    // Builds the list from rows in their order; a key outside 1 to 4, or
    // one met before, is left out and logged.
    void Build(const std::vector<TFermentCategoryRow>& rows);

    // The category with that key, or none.
    TFermentCategory* GetByID(TFermentCategoryID id) const;
    TFermentCategory* GetByID(int id) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    TFermentCategory* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }

private:
    TFbDatabase* Database() const;

    const TAppContext* FContext = nullptr;
    std::vector<std::unique_ptr<TFermentCategory>> FItems;
};

// The category dictionary of a context (none before it is made).
TFermentCategoryDct* AppFermentCategoryDct(const TAppContext& context);
