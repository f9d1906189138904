#include "dictionaries/raw/NestedIngredients.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/reference/RawContext.h"

#include <QStringList>

// ---------------------------------------------------------------------------
// TNestedIngredient

TNestedIngredient::TNestedIngredient(TRaw* raw, TRaw* ingredient, double pct)
    : FRaw(raw), FIngredient(ingredient), FPct(pct)
{
    SetModified(true);
}

TNestedIngredient::~TNestedIngredient()
{
    SetModified(true);
}

void TNestedIngredient::SetPct(double pct)
{
    if (pct == FPct)
        return;
    FPct = pct;
    SetModified(true);
    if (IRawRecipe* rcp = FRaw ? FRaw->OwnerRecipe() : nullptr)
        rcp->ResetFermentAdditivity();
}

void TNestedIngredient::SetModified(bool value)
{
    FModified = value;
    // Only a list that exists already: the entry's host may be gone while
    // its list frees it.
    if (value && FRaw)
        if (TNestedIngredientsList* list = FRaw->NestedIngredientsIfMade())
            list->SetModified(true);
}

// ---------------------------------------------------------------------------
// TNestedIngredientsList

TNestedIngredientsList::TNestedIngredientsList(TRaw* raw) : FRaw(raw) {}

TNestedIngredientsList::~TNestedIngredientsList()
{
    // The entries go without telling a list that is being destroyed.
    FRaw = nullptr;
    for (auto& entry : FItems)
        entry->FRaw = nullptr;
    FItems.clear();
}

int TNestedIngredientsList::RawID() const
{
    return FRaw ? FRaw->RawID() : 0;
}

TNestedIngredient* TNestedIngredientsList::Add(std::unique_ptr<TNestedIngredient> entry)
{
    FItems.push_back(std::move(entry));
    FModified = true;
    return FItems.back().get();
}

void TNestedIngredientsList::Delete(int index)
{
    FItems.erase(FItems.begin() + index);
    FModified = true;
}

void TNestedIngredientsList::Clear()
{
    FItems.clear();
}

void TNestedIngredientsList::AddFromQuery(TFbQuery& query)
{
    const TRawDct* raws = AppRawDct(RawsOf(FRaw));
    TFbField* ingredientField = query.FindField(QStringLiteral("NESTED_ING_ID"));
    TFbField* pctField = query.FindField(QStringLiteral("PCT"));
    if (!ingredientField || !pctField)
        return;
    for (; !query.Eof(); query.Next()) {
        TRaw* ingredient = raws ? raws->GetByID(ingredientField->AsInteger()) : nullptr;
        if (!ingredient)
            continue; // an ingredient the dictionary no longer has
        auto entry = std::make_unique<TNestedIngredient>(FRaw, ingredient, pctField->IsNull() ? 0.0 : pctField->AsDouble());
        entry->FModified = false;
        FItems.push_back(std::move(entry));
    }
    FModified = false;
}

void TNestedIngredientsList::Load()
{
    FItems.clear();
    // Table and column come from the class, never from input.
    IGCFIBQuery q = ExecFIBSQL(RawsOf(FRaw).MainDatabase(),
                               QStringLiteral("select %2 as RAW_ID, NESTED_ING_ID, PCT from %1 where %2 = ?p").arg(Table(), HostColumn()),
                               {HostKey()});
    AddFromQuery(*q);
}

void TNestedIngredientsList::LoadEntries(const std::vector<std::pair<int, double>>& entries)
{
    FItems.clear();
    const TRawDct* raws = AppRawDct(RawsOf(FRaw));
    for (const auto& [ingredientID, pct] : entries) {
        TRaw* ingredient = raws ? raws->GetByID(ingredientID) : nullptr;
        if (!ingredient)
            continue;
        auto entry = std::make_unique<TNestedIngredient>(FRaw, ingredient, pct);
        entry->FModified = false;
        FItems.push_back(std::move(entry));
    }
    FModified = false;
    FLoaded = true;
}

void TNestedIngredientsList::LoadFromQuery(TFbQuery& query)
{
    FItems.clear();
    AddFromQuery(query);
    FLoaded = true;
}

bool TNestedIngredientsList::WriteChanges(TFbTransaction* tran)
{
    if (!FModified)
        return false;
    TFbDatabase* db = RawsOf(FRaw).MainDatabase();
    QStringList ids{QStringLiteral("0")};
    for (const auto& entry : FItems)
        if (entry->Ingredient())
            ids << QString::number(entry->Ingredient()->RawID());
    // The ids are the keys of our own raw objects; table and column come
    // from the class.
    ExecFIBSQL(db,
               QStringLiteral("delete from %1 where %2 = ?p and nested_ing_id + 0 not in (%3)")
                   .arg(Table(), HostColumn(), ids.join(QLatin1Char(','))),
               {HostKey()}, tran);
    IGCFIBQuery upsert = PrepareFIBSQLQuery(
        db,
        QStringLiteral("update or insert into %1 (%2, nested_ing_id, pct) values(?host, ?nested_ing_id, ?pct)").arg(Table(), HostColumn()),
        tran);
    for (const auto& entry : FItems)
        if (entry->Ingredient())
            ExecPreparedFIBSQL(upsert, {HostKey(), entry->Ingredient()->RawID(), entry->Pct()});
    return true;
}

void TNestedIngredientsList::MarkSaved()
{
    for (const auto& entry : FItems)
        entry->FModified = false;
    FModified = false;
}

bool TNestedIngredientsList::Save(TFbTransaction* tran)
{
    if (!FModified)
        return false;
    RunInTransaction(RawsOf(FRaw).MainDatabase(), tran, [this](TFbTransaction* tr) { WriteChanges(tr); });
    MarkSaved();
    return true;
}

void TNestedIngredientsList::Assign(const TNestedIngredientsList& source)
{
    if (&source == this)
        return;
    FItems.clear();
    for (const auto& from : source.FItems) {
        auto entry = std::make_unique<TNestedIngredient>(FRaw, from->Ingredient(), 0.0);
        entry->FModified = false;
        entry->SetPct(from->Pct());
        FItems.push_back(std::move(entry));
    }
    FModified = true;
}

TNestedIngredient* TNestedIngredientsList::GetIngredientByRawID(int rawID) const
{
    for (const auto& entry : FItems)
        if (entry->Ingredient() && entry->Ingredient()->RawID() == rawID)
            return entry.get();
    return nullptr;
}
