/*
 * Keeps enzyme matrices in memory as editable rows, columns and coefficients, and writes only what
 * changed back to the database. Loading goes from the dictionary to one matrix per stored header,
 * and then to its rows, its columns and last its coefficients, which point at both. Edits set
 * marks that climb from a column or coefficient to its matrix, while removals move objects into
 * deleted lists instead of destroying them. Saving turns those marks and lists into calls on the
 * store and resets them afterwards. Reading an effect runs the other way: a set of categories
 * selects the row, a nutrient selects the column, and the coefficient found there becomes a
 * factor.
 */
#include "dictionaries/reference/FermentAddMatrix.h"

#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/storage/FermentMatrixStore.h"
#include "dictionaries/reference/storage/RefStoreSupport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// The nutrients and enzyme categories of a matrix's context.
TQltDct* NutrientsOf(const TFermentAddMatrix* matrix)
{
    return matrix ? matrix->Context().Dct<TQltDct>(OwnedDct::QltDct) : nullptr;
}

const TFermentCategoryDct* CategoriesOf(const TFermentAddMatrix* matrix)
{
    return matrix ? matrix->Context().Dct<TFermentCategoryDct>(OwnedDct::FermentCategoryDct) : nullptr;
}

// The keys once each, in the order of their first occurrence.
std::vector<int> Distinct(const std::vector<int>& ids)
{
    // The order matters to SetFermentCategoriesList, where a key's position becomes its bit
    // number. {3, 1, 3} gives {3, 1}.
    std::vector<int> out;
    for (int id : ids)
        if (std::find(out.begin(), out.end(), id) == out.end())
            out.push_back(id);
    return out;
}

bool SameNumber(double a, double b)
{
    // NaN is unequal to itself, so without the second test setting NaN over NaN would count as a
    // change.
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Moves the item at `index` of `from` to the end of `to`.
template <class T>
void MoveItem(std::vector<std::unique_ptr<T>>& from, size_t index, std::vector<std::unique_ptr<T>>& to)
{
    // Only the unique_ptr moves, the object keeps its address. Raw pointers that coefficients hold
    // to a row or column therefore stay valid. The erase then drops the emptied slot, so later
    // items shift down by one.
    to.push_back(std::move(from[index]));
    from.erase(from.begin() + static_cast<long>(index));
}

} // namespace

// ---------------------------------------------------------------------------
// TQltOrQltGroup

TQltOrQltGroup::TQltOrQltGroup(int qltID, int groupID) : FQltID(qltID), FQltGroupID(groupID)
{
    // Key 0 means "not given". Together the two checks guarantee exactly one nonzero key, which is
    // why IsSingleQlt can decide by the nutrient key alone.
    if (qltID == 0 && groupID == 0)
        throw Exception(QStringLiteral("Empty QltID and GroupID in TQltOrQltGroup.Create"));
    if (qltID != 0 && groupID != 0)
        throw Exception(QStringLiteral("Only QltID or GroupID can be specified in TQltOrQltGroup.Create"));
}

TQltDctItem* TQltOrQltGroup::Qlt(const TQltDct* nutrients) const
{
    return nutrients && FQltID != 0 ? nutrients->GetByID(FQltID) : nullptr;
}

TObjectGroup* TQltOrQltGroup::QltGroup(const TQltDct* nutrients) const
{
    // For a member that is a single nutrient the group key is 0, and the tree is not searched.
    if (!nutrients || FQltGroupID == 0)
        return nullptr;
    TAbstObjectTreeNode* node = nutrients->DctTree()->FindNode(FQltGroupID);
    return node ? node->NodeObject() : nullptr;
}

QString TQltOrQltGroup::Caption(const TQltDct* nutrients) const
{
    // At most one of the two lookups can succeed, because the other key is 0. An unknown key or a
    // missing dictionary ends in the empty string.
    if (const TQltDctItem* qlt = Qlt(nutrients))
        return qlt->QltShortName();
    if (const TObjectGroup* group = QltGroup(nutrients))
        return group->Name();
    return {};
}

// ---------------------------------------------------------------------------
// TFermentAddMatrixRow

TFermentAddMatrixRow::TFermentAddMatrixRow(TFermentAddMatrix* matrix, int id, const std::vector<int>& categoryIDs)
    : FOwner(matrix), FID(id)
{
    const TFermentCategoryDct* categories = CategoriesOf(matrix);
    for (int categoryID : categoryIDs) {
        // A row may thus end up with fewer categories than it was given. Without a category
        // dictionary it gets none, and one skipped entry is logged per key.
        if (TFermentCategory* category = categories ? categories->GetByID(categoryID) : nullptr)
            FPresentCategoryesList.Add(category);
        else
            LogSkippedRow(matrix ? matrix->ContextOrNull() : nullptr, QStringLiteral("TFermentAddMatrixRow: row %1 names the unknown enzyme category %2")
                              .arg(id)
                              .arg(categoryID));
    }
}

QString TFermentAddMatrixRow::Caption() const
{
    return FPresentCategoryesList.Names(QStringLiteral(", "));
}

bool TFermentAddMatrixRow::HasCategories(const TFermentCategoriesList& list) const
{
    return HasCategoryIDs(list.IDs());
}

bool TFermentAddMatrixRow::HasCategoryIDs(const std::vector<int>& ids) const
{
    // Equal counts plus every key found means equal sets only if `ids` has no duplicates: {1, 1}
    // would pass for the row 1+2. RowOfCategories removes duplicates before it calls this.
    if (static_cast<int>(ids.size()) != FPresentCategoryesList.Count())
        return false;
    return std::all_of(ids.begin(), ids.end(), [this](int id) { return FPresentCategoryesList.GetByID(id) != nullptr; });
}

// ---------------------------------------------------------------------------
// TFermentAddMatrixColumn

void TFermentAddMatrixColumn::AddMember(int qltID, int groupID)
{
    // The member's constructor throws on a bad pair of keys before the list grows, so a refused
    // member leaves neither the column nor its mark changed.
    FQltOrQltGroupList.push_back(std::make_unique<TQltOrQltGroup>(qltID, groupID));
    SetModified(true);
}

void TFermentAddMatrixColumn::RemoveMember(int index)
{
    if (index < 0 || index >= static_cast<int>(FQltOrQltGroupList.size()))
        throw EListError(DctIndexMsg::ItemNotFound());
    FQltOrQltGroupList.erase(FQltOrQltGroupList.begin() + index);
    SetModified(true);
}

void TFermentAddMatrixColumn::SetMembers(const std::vector<TQltOrQltGroupKey>& members)
{
    // Checked before anything changes: a bad member leaves the column as it was.
    std::vector<std::unique_ptr<TQltOrQltGroup>> list;
    for (const auto& [qltID, groupID] : members)
        list.push_back(std::make_unique<TQltOrQltGroup>(qltID, groupID));
    FQltOrQltGroupList = std::move(list);
    SetModified(true);
}

std::vector<TQltOrQltGroupKey> TFermentAddMatrixColumn::MemberKeys() const
{
    // Keys come out in member order and in the form SetMembers takes, so the two together copy a
    // column's members.
    std::vector<TQltOrQltGroupKey> keys;
    for (const auto& member : FQltOrQltGroupList)
        keys.emplace_back(member->QltID(), member->QltGroupID());
    return keys;
}

QString TFermentAddMatrixColumn::Caption() const
{
    QStringList captions;
    // A member whose key is not found adds an empty caption, and its separator still appears.
    for (const auto& member : FQltOrQltGroupList)
        captions << member->Caption(NutrientsOf(FOwner));
    return captions.join(QStringLiteral(", "));
}

void TFermentAddMatrixColumn::SetModified(bool value)
{
    // Only true climbs to the matrix. Clearing one column's mark must not clear the matrix's,
    // since other parts may still hold unsaved changes.
    FModified = value;
    if (value && FOwner)
        FOwner->SetModified(true);
}

bool TFermentAddMatrixColumn::ContainsQltID(int qltID) const
{
    const TQltDct* nutrients = NutrientsOf(FOwner);
    for (const auto& member : FQltOrQltGroupList) {
        // A group member is resolved through the nutrient tree at the moment of the call, so it
        // follows the tree as it is then. Without a nutrient dictionary, only single nutrients can
        // match.
        if (member->IsSingleQlt() ? member->QltID() == qltID
                                  : nutrients && nutrients->DctTree()->InheritsFrom(member->QltGroupID(), qltID))
            return true;
    }
    return false;
}

void TFermentAddMatrixColumn::Delete()
{
    TFermentAddMatrix* matrix = FOwner;
    auto& columns = matrix->FColumns.FItems;
    // Looked up by address among the live columns. A column that is already in the removed list is
    // not found, so a second call changes nothing.
    const auto it = std::find_if(columns.begin(), columns.end(), [this](const auto& c) { return c.get() == this; });
    if (it == columns.end())
        return;
    auto& coefficients = matrix->FCoefficients.FItems;
    // The coefficients leave first, so that no live coefficient refers to a removed column.
    // Counting down keeps the index right, as an erase shifts only items already visited.
    for (size_t i = coefficients.size(); i-- > 0;)
        if (coefficients[i]->Column() == this)
            matrix->RemoveCoefficientAt(i);
    // The column stays alive in the removed list until the matrix is saved.
    MoveItem(columns, static_cast<size_t>(it - columns.begin()), matrix->FDeletedColumns.FItems);
    matrix->SetModified(true);
}

// ---------------------------------------------------------------------------
// TFermentAddCoefficient

TFermentAddCoefficient::TFermentAddCoefficient(TFermentAddMatrixRow* row, TFermentAddMatrixColumn* column,
                                               TFermentCategory* category, double value)
    : FRow(row), FColumn(column), FCategory(category), FValue(value), FMatrix(column->Owner())
{
    // The initialiser list has already read the column's owner, so row and column must both be
    // non-null when they are passed in.
    if (row->Owner() != column->Owner())
        throw Exception(QStringLiteral("Row and Collumn must be owned by the same matrix!"));
}

void TFermentAddCoefficient::SetValue(double value)
{
    // Setting the value already held leaves the marks alone, so the coefficient is not written
    // again by the next save.
    if (SameNumber(value, FValue))
        return;
    FValue = value;
    SetModified(true);
}

void TFermentAddCoefficient::SetModified(bool value)
{
    // As with columns, only true reaches the matrix, and MarkSaved clears the matrix's own mark
    // separately.
    FModified = value;
    if (value && FMatrix)
        FMatrix->SetModified(true);
}

// ---------------------------------------------------------------------------
// Lists

TFermentAddMatrixRow* TFermentAddMatrixRowsList::GetByPresentCategories(const TFermentCategoriesList& list) const
{
    for (const auto& row : FItems)
        if (row->HasCategories(list))
            return row.get();
    return nullptr;
}

TFermentAddMatrixColumn* TFermentAddMatrixColumnsList::GetByQltOrQltGroupList(
    const std::vector<TQltOrQltGroupKey>& list) const
{
    for (const auto& column : FItems) {
        const std::vector<TQltOrQltGroupKey> keys = column->MemberKeys();
        // The order of members does not matter: {(50, 0), (0, 5)} matches a column holding group 5
        // first and nutrient 50 second.
        if (keys.size() == list.size()
            && std::all_of(keys.begin(), keys.end(),
                           [&list](const TQltOrQltGroupKey& k) { return std::find(list.begin(), list.end(), k) != list.end(); }))
            return column.get();
    }
    return nullptr;
}

TFermentAddCoefficient* TFermentAddCoefficientsList::GetByID(int rowID, int colID, int categoryID) const
{
    // A coefficient has no key of its own. Row, column and category together identify it, and
    // WriteChanges stores it under the same three.
    for (const auto& c : FItems)
        if (c->Row()->ID() == rowID && c->Column()->ID() == colID && c->Category()->ID() == categoryID)
            return c.get();
    return nullptr;
}

// ---------------------------------------------------------------------------
// TFermentAddMatrix

TFermentAddMatrix::TFermentAddMatrix(TBaseDct* owner) : TAbstDctObject(owner)
{
    // Set here so that matrices from CreateNew, which ignores the group it is given, also land in
    // the single group.
    FGroupID = RootGroupID;
}

TFermentAddMatrix::~TFermentAddMatrix()
{
    // Coefficients point at rows and columns: they go first.
    FDeletedCoefficients.FItems.clear();
    FCoefficients.FItems.clear();
}

TFbDatabase* TFermentAddMatrix::Database() const
{
    return Context().MainDatabase();
}

int TFermentAddMatrix::NewRowID() const
{
    return NewDctKey(Database(), QStringLiteral("FERMENT_ADD_MX_ROWS_GEN"));
}

void TFermentAddMatrix::SetName4RPT(const QString& value)
{
    if (value == FName4RPT)
        return;
    FName4RPT = value;
    SetModified(true);
}

TFermentCategoriesList TFermentAddMatrix::Categories() const
{
    // Gathered from the rows, so a matrix without rows has no categories, and a lone category
    // passed to SetFermentCategoriesList leaves no trace here.
    TFermentCategoriesList list;
    for (const auto& row : FRows)
        for (TFermentCategory* category : row->PresentCategoryesList().Items())
            if (!list.GetByID(category->ID()))
                list.Add(category);
    return list;
}

void TFermentAddMatrix::ClearAll()
{
    // Removals waiting for a save are dropped too, without being written. Coefficients are
    // destroyed before the rows and columns they point at.
    FDeletedCoefficients.FItems.clear();
    FCoefficients.FItems.clear();
    FDeletedColumns.FItems.clear();
    FColumns.FItems.clear();
    FDeletedRows.FItems.clear();
    FRows.FItems.clear();
}

void TFermentAddMatrix::RemoveCoefficientAt(size_t index)
{
    // The removed coefficient keeps its row and column pointers, and WriteChanges reads their keys
    // through them. Removed rows and columns must therefore live until MarkSaved.
    MoveItem(FCoefficients.FItems, index, FDeletedCoefficients.FItems);
}

void TFermentAddMatrix::Load(const TFermentMatrixHeader& header, TFbTransaction* tran)
{
    FID = header.ID;
    FName = header.Name;
    FName4RPT = header.Name4RPT;
    FGUID = header.GUID;
    LoadBody(tran);
}

void TFermentAddMatrix::LoadBody(TFbTransaction* tran)
{
    // A reload discards unsaved edits and pending removals before it reads anything.
    ClearAll();
    FGroupID = RootGroupID;
    FSequenceID = FID;
    const TFermentMatrixStore store(Database(), tran);
    std::vector<int> rowIDs, columnIDs;
    for (const TFermentMatrixLine& row : store.Rows(FID)) {
        std::vector<int> categoryIDs;
        // Rows use only the first number of a stored pair; WriteChanges fills the second with 0.
        for (const auto& [categoryID, unused] : row.Keys)
            categoryIDs.push_back(categoryID);
        FRows.FItems.push_back(std::make_unique<TFermentAddMatrixRow>(this, row.ID, categoryIDs));
        rowIDs.push_back(row.ID);
    }
    for (const TFermentMatrixLine& line : store.Columns(FID)) {
        auto column = std::make_unique<TFermentAddMatrixColumn>(this, line.ID);
        for (const auto& [qltID, groupID] : line.Keys)
            column->AddMember(qltID, groupID);
        // AddMember marks the column modified, and without this reset the next save would rewrite
        // every loaded column that has members.
        column->SetModified(false);
        FColumns.FItems.push_back(std::move(column));
        columnIDs.push_back(line.ID);
    }

    const TFermentCategoryDct* categories = CategoriesOf(this);
    // Only coefficients of the rows and columns just loaded are asked for, which is why the
    // lookups by key below are expected to find both. The coefficient's constructor needs them
    // non-null.
    for (const TFermentMatrixCoefficient& stored : store.Coefficients(rowIDs, columnIDs)) {
        TFermentCategory* category = categories ? categories->GetByID(stored.Category) : nullptr;
        if (!category) {
            LogSkippedRow(ContextOrNull(), QStringLiteral("TFermentAddMatrix %1: a coefficient names the unknown enzyme category %2")
                              .arg(FID)
                              .arg(stored.Category));
            continue;
        }
        FCoefficients.FItems.push_back(std::make_unique<TFermentAddCoefficient>(
            FRows.GetByID(stored.Row), FColumns.GetByID(stored.Column), category, stored.Value));
    }
    // Adding members has marked the matrix modified through its columns, so the mark is cleared
    // last.
    FModified = false;
}

void TFermentAddMatrix::SetFermentCategoriesList(std::vector<int> categoryIDs)
{
    // A key the category dictionary does not know could make no row.
    const TFermentCategoryDct* dictionary = CategoriesOf(this);
    categoryIDs = Distinct(categoryIDs);
    categoryIDs.erase(std::remove_if(categoryIDs.begin(), categoryIDs.end(),
                                     [dictionary](int id) { return !dictionary || !dictionary->GetByID(id); }),
                      categoryIDs.end());
    // The place of a category in the new set, or -1 when it is not in it. From here on the place
    // also serves as the category's bit number.
    const auto position = [&categoryIDs](int id) {
        const auto it = std::find(categoryIDs.begin(), categoryIDs.end(), id);
        return it == categoryIDs.end() ? -1 : static_cast<int>(it - categoryIDs.begin());
    };

    auto& rows = FRows.FItems;
    auto& coefficients = FCoefficients.FItems;
    for (size_t r = rows.size(); r-- > 0;) {
        const TFermentAddMatrixRow* row = rows[r].get();
        const auto& own = row->PresentCategoryesList().Items();
        // A row survives only if all its categories remain. After a change from {1, 2, 3} to {1,
        // 2}, row 1+2 stays with its key and values, while 1+3, 2+3 and 1+2+3 go to the removed
        // list.
        if (std::all_of(own.begin(), own.end(), [&](const TFermentCategory* c) { return position(c->ID()) >= 0; }))
            continue;
        for (size_t i = coefficients.size(); i-- > 0;)
            if (coefficients[i]->Row() == row)
                RemoveCoefficientAt(i);
        MoveItem(rows, r, FDeletedRows.FItems);
    }
    // Needed besides the row pass, because NewColumn gives a row coefficients for all of the
    // matrix's categories, not just its own. Row 1+2 can hold one for category 3, which must go
    // when 3 does.
    for (size_t i = coefficients.size(); i-- > 0;)
        if (position(coefficients[i]->Category()->ID()) < 0)
            RemoveCoefficientAt(i);

    // Each surviving row becomes a bit mask of its categories, so finding out whether a
    // combination exists is a comparison of numbers. The shift needs a place of 0 or more, which
    // the removals above ensure.
    std::vector<unsigned> masks;
    for (const auto& row : rows) {
        unsigned mask = 0;
        for (const TFermentCategory* category : row->PresentCategoryesList().Items())
            mask |= 1u << position(category->ID());
        masks.push_back(mask);
    }
    const unsigned n = static_cast<unsigned>(categoryIDs.size());
    // Walks the combinations as numbers, from 3, the smallest with two bits. For the set {5, 7,
    // 9}, mask 3 is 5+7, 5 is 5+9, 6 is 7+9 and 7 is all three, while 4 has a single bit and is
    // skipped. With fewer than two categories the loop does not run.
    for (unsigned mask = 3; mask < (1u << n); ++mask) {
        const bool singleBit = (mask & (mask - 1)) == 0;
        if (singleBit || std::find(masks.begin(), masks.end(), mask) != masks.end())
            continue;
        std::vector<int> ids;
        for (unsigned k = 0; k < n; ++k)
            if (mask & (1u << k))
                ids.push_back(categoryIDs[k]);
        // The key is drawn only for combinations that are missing. A row in the removed list is
        // not revived: if its combination comes back, it gets a new row with a new key.
        auto row = std::make_unique<TFermentAddMatrixRow>(this, NewRowID(), ids);
        row->SetNew(true);
        for (const auto& column : FColumns)
            for (TFermentCategory* category : row->PresentCategoryesList().Items()) {
                // Zeros are stored values, not gaps, so they are marked for writing. Until it is
                // edited, such a coefficient gives an effect factor of 0, whereas a missing one
                // gives 1.
                coefficients.push_back(std::make_unique<TFermentAddCoefficient>(row.get(), column.get(), category, 0.0));
                coefficients.back()->SetModified(true);
            }
        rows.push_back(std::move(row));
    }
    SetModified(true);
}

TFermentAddMatrixColumn* TFermentAddMatrix::NewColumn()
{
    auto column = std::make_unique<TFermentAddMatrixColumn>(
        this, NewDctKey(Database(), QStringLiteral("FERMENT_ADD_MX_COLUMNS_GEN")));
    column->SetNew(true);
    // An empty new column is marked as well, because WriteChanges passes on only modified columns
    // and the column's coefficients refer to its key.
    column->SetModified(true);
    TFermentAddMatrixColumn* added = column.get();
    FColumns.FItems.push_back(std::move(column));
    // Each row gets a coefficient for all categories of the matrix: with categories 1, 2 and 3
    // that is 4 rows times 3, so 12 coefficients. A row added later by SetFermentCategoriesList
    // gets them only for its own categories.
    const TFermentCategoriesList categories = Categories();
    for (const auto& row : FRows)
        for (TFermentCategory* category : categories.Items()) {
            FCoefficients.FItems.push_back(std::make_unique<TFermentAddCoefficient>(row.get(), added, category, 0.0));
            FCoefficients.FItems.back()->SetModified(true);
        }
    return added;
}

TFermentAddCoefficient* TFermentAddMatrix::SetCoefficientValue(int rowID, int columnID, int categoryID, double value)
{
    // For an existing coefficient SetValue decides about the marks, so an equal value leaves the
    // matrix unmodified.
    if (TFermentAddCoefficient* existing = FCoefficients.GetByID(rowID, columnID, categoryID)) {
        existing->SetValue(value);
        return existing;
    }
    TFermentAddMatrixRow* row = FRows.GetByID(rowID);
    TFermentAddMatrixColumn* column = FColumns.GetByID(columnID);
    // The category has to occur in some row of the matrix, not necessarily in the row given.
    TFermentCategory* category = Categories().GetByID(categoryID);
    if (!row || !column || !category)
        throw EListError(DctIndexMsg::ItemNotFound());
    FCoefficients.FItems.push_back(std::make_unique<TFermentAddCoefficient>(row, column, category, value));
    TFermentAddCoefficient* created = FCoefficients.FItems.back().get();
    created->SetModified(true);
    SetModified(true);
    return created;
}

TFermentAddMatrixRow* TFermentAddMatrix::RowOfCategories(const std::vector<int>& categoryIDs) const
{
    // {2, 1, 2} becomes {2, 1} and finds row 1+2. Rows made by SetFermentCategoriesList have at
    // least two categories, so a single category finds none of them.
    const std::vector<int> ids = Distinct(categoryIDs);
    for (const auto& row : FRows)
        if (row->HasCategoryIDs(ids))
            return row.get();
    return nullptr;
}

TFermentAddCoefficient* TFermentAddMatrix::FindCoefficient(const std::vector<int>& presentCategoryIDs,
                                                           const std::vector<int>& enzymeCategoryIDs, int qltID) const
{
    const TFermentAddMatrixRow* row = RowOfCategories(presentCategoryIDs);
    if (!row)
        return nullptr;
    // A column that holds the nutrient but has no coefficient for these categories does not end
    // the search; later columns are tried. Column order decides when several fit, and then the
    // order of the enzyme's categories.
    for (const auto& column : FColumns) {
        if (!column->ContainsQltID(qltID))
            continue;
        for (int categoryID : enzymeCategoryIDs)
            if (TFermentAddCoefficient* c = FCoefficients.GetByID(row->ID(), column->ID(), categoryID))
                return c;
    }
    return nullptr;
}

double TFermentAddMatrix::EffectFactor(const std::vector<int>& presentCategoryIDs,
                                       const std::vector<int>& enzymeCategoryIDs, int qltID) const
{
    const TFermentAddCoefficient* c = FindCoefficient(presentCategoryIDs, enzymeCategoryIDs, qltID);
    // A coefficient of 80 gives 0.8. No row, no column or no coefficient gives 1, the full effect,
    // and so does an enzyme of two or more categories even when a coefficient was found.
    return c && enzymeCategoryIDs.size() <= 1 ? c->Value() / 100.0 : 1.0;
}

bool TFermentAddMatrix::IsUsedInRcp(QString& rcpList, bool showRecipes, TFbTransaction* tran) const
{
    const std::vector<TFermentMatrixUse> uses = TFermentMatrixStore(Database(), tran).Uses(ID());
    if (showRecipes) {
        const QString line = QStringLiteral("%s ") + LC("№") + QStringLiteral("%d");
        // The lines are appended, so whatever the caller already had in `rcpList` stays in front
        // of them.
        for (const TFermentMatrixUse& use : uses)
            rcpList += QStringLiteral("\r\n") + Fmt(line, use.DocTypeName.toLower(), use.DocNum);
    }
    return !uses.empty();
}

bool TFermentAddMatrix::IsUsedInRcp(TFbTransaction* tran) const
{
    QString ignored;
    return IsUsedInRcp(ignored, false, tran);
}

void TFermentAddMatrix::AssignProperties(const TAbstDctObject& source)
{
    // Copying a matrix onto itself would empty the columns below before they are read as the
    // source.
    if (&source == this)
        return;
    TAbstDctObject::AssignProperties(source);
    const auto* src = dynamic_cast<const TFermentAddMatrix*>(&source);
    // For a source of another type, only the properties handled by the base class are copied.
    if (!src)
        return;
    SetName4RPT(src->FName4RPT);
    // What this matrix held is deleted by its next save.
    for (size_t i = FCoefficients.FItems.size(); i-- > 0;)
        RemoveCoefficientAt(i);
    while (!FColumns.FItems.empty())
        MoveItem(FColumns.FItems, FColumns.FItems.size() - 1, FDeletedColumns.FItems);

    // Keys repeat here, as a category occurs in several rows; SetFermentCategoriesList reduces
    // them. Rows of this matrix whose categories all belong to the source's set are kept with
    // their keys.
    std::vector<int> categoryIDs;
    for (const auto& row : src->FRows)
        for (int id : row->PresentCategoryesList().IDs())
            categoryIDs.push_back(id);
    SetFermentCategoriesList(categoryIDs);

    // The copies are made in the source's order, so each source column has
    // its own copy even when two columns hold the same members.
    std::vector<TFermentAddMatrixColumn*> copies;
    // This must follow the category set, because NewColumn makes its zero coefficients from the
    // rows present at that moment. The values copied below need those coefficients to exist.
    for (const auto& column : src->FColumns) {
        TFermentAddMatrixColumn* copy = NewColumn();
        copy->SetMembers(column->MemberKeys());
        copies.push_back(copy);
    }
    for (const auto& c : src->FCoefficients) {
        // Row keys differ between the two matrices, so rows are matched by their categories.
        // Columns are matched by their position in the source, which is the index into `copies`.
        const TFermentAddMatrixRow* row = FRows.GetByPresentCategories(c->Row()->PresentCategoryesList());
        const auto at = std::find_if(src->FColumns.begin(), src->FColumns.end(),
                                     [&c](const auto& column) { return column.get() == c->Column(); });
        if (!row || at == src->FColumns.end())
            continue;
        const TFermentAddMatrixColumn* column = copies[static_cast<size_t>(at - src->FColumns.begin())];
        if (TFermentAddCoefficient* own = FCoefficients.GetByID(row->ID(), column->ID(), c->Category()->ID()))
            own->SetValue(c->Value());
    }
    SetModified(true);
}

void TFermentAddMatrix::WriteChanges(TFbTransaction* tran)
{
    // The order follows the references: removed coefficients go before the columns and rows they
    // name, and new rows and modified columns are written before the coefficients that use their
    // keys.
    const TFermentMatrixStore store(Database(), tran);
    const auto stored = [](const TFermentAddCoefficient& c) {
        return TFermentMatrixCoefficient{c.Row()->ID(), c.Column()->ID(), c.Category()->ID(), c.Value()};
    };
    store.WriteHeader(ID(), Name(), FName4RPT);
    std::vector<TFermentMatrixCoefficient> deletedCoefficients;
    for (const auto& c : FDeletedCoefficients)
        deletedCoefficients.push_back(stored(*c));
    store.DeleteCoefficients(deletedCoefficients);
    std::vector<int> deletedColumns, deletedRows;
    for (const auto& column : FDeletedColumns)
        deletedColumns.push_back(column->ID());
    store.DeleteColumns(deletedColumns);
    for (const auto& row : FDeletedRows)
        deletedRows.push_back(row->ID());
    store.DeleteRows(deletedRows);
    std::vector<TFermentMatrixLine> newRows;
    for (const auto& row : FRows) {
        // Existing rows need no update, since a row's categories are fixed when it is constructed.
        // Changing the set removes rows and adds others.
        if (!row->New())
            continue;
        TFermentMatrixLine line{row->ID(), {}};
        for (int categoryID : row->PresentCategoryesList().IDs())
            line.Keys.emplace_back(categoryID, 0);
        newRows.push_back(std::move(line));
    }
    store.InsertRows(ID(), newRows);
    std::vector<std::pair<TFermentMatrixLine, bool>> modifiedColumns;
    // The New flag travels with the column, so the store can tell a column it has not held before
    // from a changed one.
    for (const auto& column : FColumns)
        if (column->Modified())
            modifiedColumns.emplace_back(TFermentMatrixLine{column->ID(), column->MemberKeys()}, column->New());
    store.WriteColumns(ID(), modifiedColumns);
    std::vector<TFermentMatrixCoefficient> modifiedCoefficients;
    for (const auto& c : FCoefficients)
        if (c->Modified())
            modifiedCoefficients.push_back(stored(*c));
    store.WriteCoefficients(modifiedCoefficients);
}

void TFermentAddMatrix::MarkSaved()
{
    // Removed coefficients are destroyed before the columns and rows they point at, as in
    // ClearAll.
    FDeletedCoefficients.FItems.clear();
    FDeletedColumns.FItems.clear();
    FDeletedRows.FItems.clear();
    for (const auto& row : FRows)
        row->SetNew(false);
    for (const auto& column : FColumns) {
        column->SetNew(false);
        column->SetModified(false);
    }
    for (const auto& c : FCoefficients)
        c->SetModified(false);
    // Clearing the marks of the parts does not reach the matrix, so its own mark needs this call.
    SetModified(false);
}

bool TFermentAddMatrix::Save(TFbTransaction* tran)
{
    // An unmodified matrix touches no database. This relies on each edit passing its mark up to
    // the matrix.
    if (!Modified())
        return true;
    RunInTransaction(Database(), tran, [this](TFbTransaction* tr) { WriteChanges(tr); });
    // An exception from the writing skips this line, so marks and removed lists survive and the
    // next save can repeat the work.
    MarkSaved();
    return true;
}

void TFermentAddMatrix::Delete(TFbTransaction* tran)
{
    RunInTransaction(Database(), tran, [this](TFbTransaction* tr) {
        TFermentMatrixStore(Database(), tr).DeleteMatrix(ID());
    });
    // Comes after the database deletion, so if that throws, the matrix is still in its dictionary.
    TAbstDctObject::Delete(tran);
}

std::unique_ptr<TAbstDctObject> TFermentAddMatrix::CreateNew(TBaseDct* owner, int) const
{
    auto matrix = std::make_unique<TFermentAddMatrix>(owner);
    // A matrix without an owner takes over the context of this one. That has to happen before the
    // key is drawn, because Database goes through the context.
    if (!owner)
        matrix->WorkIn(Context());
    matrix->FID = NewDctKey(matrix->Database(), QStringLiteral("FERMENT_ADD_MXS_GEN"));
    matrix->FSequenceID = matrix->FID;
    // Marked by hand, as nothing has been edited yet and Save would otherwise skip the new matrix,
    // header included.
    matrix->FModified = true;
    return matrix;
}

// ---------------------------------------------------------------------------
// TFermentAddMatrixDct

TFermentAddMatrixDct::TFermentAddMatrixDct(const TAppContext* context, TFbTransaction* tran) : TAbstDct(context, tran) {}

TFbDatabase* TFermentAddMatrixDct::Database() const
{
    return MainDatabaseOfDct(this);
}

void TFermentAddMatrixDct::Load(TFbTransaction* tran)
{
    TFbDatabase* db = Database();
    Clear();
    // The group is made in code rather than read, and comes before the matrices, which all carry
    // its key.
    LoadGroupRows({TGroupRow{TFermentAddMatrix::RootGroupID, 0, 1, QStringLiteral("All matrix"), QUuid()}});
    for (const TFermentMatrixHeader& header : TFermentMatrixStore(db, tran).Headers()) {
        // The dictionary is passed as owner before the body is loaded, since LoadBody needs the
        // matrix's context to reach the database and the enzyme categories.
        auto matrix = std::make_unique<TFermentAddMatrix>(this);
        matrix->Load(header, tran);
        AddLoaded(std::move(matrix));
    }
    FileLoadedObjects();
    TAbstDct::Load(tran);
}

bool TFermentAddMatrixDct::Save(TFbTransaction* tran)
{
    const auto save = [this](TFbTransaction* t) { return TAbstDct::Save(t); };
    // With a transaction given, or one the dictionary already has, the generic save runs directly
    // and the own transaction is not opened.
    return tran || Tran() ? save(tran) : SaveInOwnTransaction(Database(), save);
}

TNamedIDList TFermentAddMatrixDct::GetList() const
{
    std::vector<TFermentAddMatrix*> matrices;
    ForEach([&matrices](TFermentAddMatrix* m) { matrices.push_back(m); });
    // LoadBody and CreateNew set the sequence number to the key, so the list follows the keys
    // unless a sequence number is changed later. Equal numbers keep the order of the traversal.
    std::stable_sort(matrices.begin(), matrices.end(),
                     [](const TFermentAddMatrix* a, const TFermentAddMatrix* b) { return a->SequenceID() < b->SequenceID(); });
    TNamedIDList list;
    for (const TFermentAddMatrix* m : matrices)
        list.push_back({m->ID(), m->Name()});
    return list;
}

TFermentAddMatrixDct* AppFermentMatrixDct(const TAppContext& context)
{
    return context.Dct<TFermentAddMatrixDct>(OwnedDct::FermentMatrixDct);
}

TFermentAddMatrix* DefaultFermentMatrix(const TAppContext& context)
{
    TFermentAddMatrixDct* matrices = AppFermentMatrixDct(context);
    const TProgramSettings* settings = context.Settings;
    // The result can be null, so callers have to be ready for having no default matrix.
    return matrices && settings ? matrices->GetByID(settings->CurrentFmntAddMXID()) : nullptr;
}
