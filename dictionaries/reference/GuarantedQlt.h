#pragma once
// Guaranteed nutrient lists: the nutrients whose values a producer
// guarantees for a kind of product (a product names its list). Each list has
// a guaranteed part, which seeds the analysis rows of a new quality
// certificate, and an additional part. The lists come with the database.

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/reference/RefDatabase.h"

#include <QString>
#include <memory>
#include <vector>

class TQltDctItem;
class TGuarantedQltGroup;
class TGuarantedQltDct;

enum TGuarantedQltItemType { gqitGuaranted = 0, gqitAdditional };

class TGuarantedQltItem {
public:
    TGuarantedQltItem(TGuarantedQltGroup* ownerGroup, int qltID, TGuarantedQltItemType type)
        : FQltID(qltID), FOwnerGroup(ownerGroup), FGuarantedQltItemType(type)
    {}
    int QltID() const { return FQltID; }
    TGuarantedQltGroup* OwnerGroup() const { return FOwnerGroup; }
    TGuarantedQltItemType GuarantedQltItemType() const { return FGuarantedQltItemType; }
    // The nutrient in the nutrient dictionary of the list's context, or none.
    TQltDctItem* Qlt() const;

private:
    int FQltID;
    TGuarantedQltGroup* FOwnerGroup;
    TGuarantedQltItemType FGuarantedQltItemType;
};

using TGuarantedQltList = std::vector<std::unique_ptr<TGuarantedQltItem>>;

class TGuarantedQltGroup {
public:
    TGuarantedQltGroup(TGuarantedQltDct* ownerDct, int id, const QString& name);
    int ID() const { return FID; }
    const QString& Name() const { return FName; }
    TGuarantedQltDct* OwnerDct() const { return FDct; }
    bool Loaded() const { return FLoaded; }
    // Both parts are read on the first call of either, in the order the database returns the rows.
    const TGuarantedQltList& GuarantedQltList();
    const TGuarantedQltList& AdditionalQltList();
    void Load();

private:
    int FID;
    bool FLoaded = false;
    TGuarantedQltList FGuarantedQltList;
    TGuarantedQltList FAdditionalQltList;
    TGuarantedQltDct* FDct;
    QString FName;
};

class TGuarantedQltDct : public IOwnedDictionary {
public:
    // The context whose working database and nutrients it reads (null:
    // none, nothing to read).
    explicit TGuarantedQltDct(const TAppContext* context);
    const TAppContext* Context() const { return FContext; }
    // All lists, ordered by name; their nutrients are read on demand.
    void Load() override;
    // The first list with that key, or none.
    TGuarantedQltGroup* GetByID(int id) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    TGuarantedQltGroup* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    TFbDatabase* Database() const;

private:
    const TAppContext* FContext = nullptr;
    std::vector<std::unique_ptr<TGuarantedQltGroup>> FItems;
};
