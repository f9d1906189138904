#pragma once
// Feed types: the fixed classification of raw materials that comes with the
// database (type 1 is concentrate feed). The application reads the list on
// its first use and keeps it.

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/RefDatabase.h"

#include <QString>
#include <memory>
#include <vector>

class TFeedType {
public:
    TFeedType(int id, const QString& name) : FID(id), FName(name) {}
    int ID() const { return FID; }
    const QString& Name() const { return FName; }

private:
    int FID;
    QString FName;
};

class TFeedTypeList : public IOwnedDictionary {
public:
    // Reads in the application's context, or in the context handed.
    explicit TFeedTypeList(const TAppContext* context) : FRaws(context) {}
    explicit TFeedTypeList(IRawContext& raws) : FRaws(raws) {}

    // Every row of v_feed_types, in its order.
    void Load() override;
    // The first feed type with that key, or none.
    TFeedType* GetByID(int id) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    TFeedType* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }

private:
    TRawContextRef FRaws;
    std::vector<std::unique_ptr<TFeedType>> FItems;
};
