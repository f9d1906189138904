#pragma once
// Raw categories (category 1 marks enzymes) and the two category lists of
// a raw material: its raw categories and its enzyme categories. A list is
// read on first use; every change while it is loaded marks it modified, and
// the raw's save rewrites a modified list.

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/reference/FermentCategory.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/RefDatabase.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class TRaw;

class TRawCategory {
public:
    TRawCategory(quint8 id, const QString& name, const QString& nameRpt) : FName(name), FNameRpt(nameRpt), FID(id) {}
    quint8 ID() const { return FID; }
    const QString& Name() const { return FName; }
    const QString& NameRpt() const { return FNameRpt; }

private:
    QString FName;
    QString FNameRpt;
    quint8 FID;
};

// Every raw category, in the order of the view.
class TRawCategoryDct : public IOwnedDictionary {
public:
    static constexpr int FermentCategoryID = 1;

    // Reads in the application's context, or in the context handed.
    explicit TRawCategoryDct(const TAppContext* context) : FRaws(context) {}
    explicit TRawCategoryDct(IRawContext& raws) : FRaws(raws) {}

    void Load() override;
    void Add(quint8 id, const QString& name, const QString& nameRpt);
    // The first category with that key, or none.
    TRawCategory* GetByID(int id) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    TRawCategory* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }

private:
    TRawContextRef FRaws;
    std::vector<std::unique_ptr<TRawCategory>> FItems;
};

// The raw categories of a context (none before they are made).
TRawCategoryDct* AppRawCategoryDct(IRawContext& raws);
TRawCategoryDct* AppRawCategoryDct(const TAppContext& context);

// What the two lists of a raw share: the owner, the marks and the table.
class TRawCategoryListBase {
public:
    explicit TRawCategoryListBase(TRaw* owner) : FOwner(owner) {}
    virtual ~TRawCategoryListBase() = default;
    TRaw* Owner() const { return FOwner; }
    bool Modified() const { return FModified; }
    bool Loaded() const { return FLoaded; }
    void SetLoaded(bool value) { FLoaded = value; }

    // Reads the owner's ids; an id the category dictionary does not know
    // is left out. Loaded, not modified.
    void Load();
    // Rewrites the owner's rows when modified (in `tran`, or in one of its
    // own); the mark is cleared by MarkSaved.
    void WriteChanges(TFbTransaction* tran);
    void Save(TFbTransaction* tran);
    void MarkSaved() { FModified = false; }

protected:
    virtual QString Table() const = 0;
    virtual QString Column() const = 0;
    // Adds the category of an id read, when it is known.
    virtual void AddLoadedID(int id) = 0;
    virtual void ClearItems() = 0;
    virtual std::vector<int> IDs() const = 0;
    void Changed()
    {
        if (FLoaded)
            FModified = true;
    }

private:
    bool FModified = false;
    TRaw* FOwner;
    bool FLoaded = false;
};

// The raw categories of one raw (they belong to the category dictionary).
class TRawCategoriesList : public TRawCategoryListBase {
public:
    using TRawCategoryListBase::TRawCategoryListBase;
    void Add(TRawCategory* category);
    bool Remove(int id);
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    TRawCategory* Items(int index) const { return FItems.at(static_cast<size_t>(index)); }
    bool ContainsCategoryID(int id) const;

protected:
    QString Table() const override { return QStringLiteral("RAW_RAW_CATEGORIES"); }
    QString Column() const override { return QStringLiteral("RAW_CATEGORY_ID"); }
    void AddLoadedID(int id) override;
    void ClearItems() override { FItems.clear(); }
    std::vector<int> IDs() const override;

private:
    std::vector<TRawCategory*> FItems;
};

// The enzyme categories of one raw (they belong to the enzyme-category
// dictionary). Changes go through this class, which marks the list.
class TRawFermentCategoriesList : public TRawCategoryListBase {
public:
    using TRawCategoryListBase::TRawCategoryListBase;
    void Add(TFermentCategory* category);
    bool Remove(int id);
    void Clear();
    // The same categories as `source`.
    void Assign(const TFermentCategoriesList& source);
    const TFermentCategoriesList& Categories() const { return FList; }
    int Count() const { return FList.Count(); }

protected:
    QString Table() const override { return QStringLiteral("RAW_FERMENT_EXT"); }
    QString Column() const override { return QStringLiteral("FERMENT_CATEGORY_ID"); }
    void AddLoadedID(int id) override;
    void ClearItems() override { FList.Clear(); }
    std::vector<int> IDs() const override { return FList.IDs(); }

private:
    TFermentCategoriesList FList;
};
