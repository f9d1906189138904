#pragma once
// Enzyme additivity matrices. When enzymes of several categories stand in
// one recipe their effects do not simply add up: a matrix gives, for each
// combination of categories present together (a row), each set of
// nutrients and nutrient groups (a column) and each category, the share in
// percent by which the effect of an enzyme of that category on those
// nutrients counts (100: in full).
//
// The rows follow from the matrix's category set: one per combination of
// two or more of its categories. Removed rows, columns and coefficients
// wait in lists of their own until the matrix is saved, which deletes their
// rows in the database; new rows and columns are marked new until then.
//
// Usage:
//   matrix->SetFermentCategoriesList({1, 2, 3}); // rows 1+2, 1+3, 2+3, 1+2+3
//   TFermentAddMatrixColumn* column = matrix->NewColumn();
//   column->SetMembers({{50, 0}, {0, 5}});       // phosphorus and group 5
//   matrix->SetCoefficientValue(rowID, column->ID(), 2, 80);
//   double k = matrix->EffectFactor({1, 2}, {2}, 50); // 0.8

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/framework/model/Dct.h"
#include "dictionaries/reference/FermentCategory.h"
#include "dictionaries/reference/RefDatabase.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

class TFermentAddMatrix;
class TQltDctItem;
class TQltDct;
struct TFermentMatrixHeader;
template <class T>
class TDctObjectGroup;

// One member of a column: a nutrient or a nutrient group.
class TQltOrQltGroup {
public:
    // Exactly one of the two keys is not 0: "Empty QltID and GroupID in
    // TQltOrQltGroup.Create", "Only QltID or GroupID can be specified in
    // TQltOrQltGroup.Create".
    TQltOrQltGroup(int qltID, int groupID);

    int QltID() const { return FQltID; }
    int QltGroupID() const { return FQltGroupID; }
    bool IsSingleQlt() const { return FQltID != 0; }
    // Looked up in the nutrient dictionary at each call, so that no pointer
    // outlives its reload; none when it has no such key (or no dictionary).
    TQltDctItem* Qlt(const TQltDct* nutrients) const;
    TObjectGroup* QltGroup(const TQltDct* nutrients) const;
    // The nutrient's short name, the group's name, or empty.
    QString Caption(const TQltDct* nutrients) const;

private:
    int FQltID;
    int FQltGroupID;
};

class TFermentAddMatrixRow {
public:
    // The categories are looked up in the category dictionary of the
    // matrix's context; a key it lacks is left out (and logged).
    TFermentAddMatrixRow(TFermentAddMatrix* matrix, int id, const std::vector<int>& categoryIDs);

    int ID() const { return FID; }
    TFermentAddMatrix* Owner() const { return FOwner; }
    const TFermentCategoriesList& PresentCategoryesList() const { return FPresentCategoryesList; }
    // The category names joined by ", ".
    QString Caption() const;
    // Not stored yet.
    bool New() const { return FNew; }
    void SetNew(bool value) { FNew = value; }
    // The same categories as `list`, in any order.
    bool HasCategories(const TFermentCategoriesList& list) const;
    bool HasCategoryIDs(const std::vector<int>& ids) const;

private:
    TFermentCategoriesList FPresentCategoryesList;
    TFermentAddMatrix* FOwner;
    int FID;
    bool FNew = false;
};

// A member as the column's dialog and the copy give it: (nutrient, group).
using TQltOrQltGroupKey = std::pair<int, int>;

class TFermentAddMatrixColumn {
public:
    TFermentAddMatrixColumn(TFermentAddMatrix* matrix, int id) : FOwner(matrix), FID(id) {}

    int ID() const { return FID; }
    TFermentAddMatrix* Owner() const { return FOwner; }
    const std::vector<std::unique_ptr<TQltOrQltGroup>>& QltOrQltGroupList() const { return FQltOrQltGroupList; }
    // Every insertion and removal marks the column modified.
    void AddMember(int qltID, int groupID);
    void RemoveMember(int index);
    // Replaces the members by these, in their order.
    void SetMembers(const std::vector<TQltOrQltGroupKey>& members);
    std::vector<TQltOrQltGroupKey> MemberKeys() const;
    // The members' captions joined by ", ".
    QString Caption() const;
    bool Modified() const { return FModified; }
    // True also marks the matrix modified.
    void SetModified(bool value);
    bool New() const { return FNew; }
    void SetNew(bool value) { FNew = value; }
    // A member is the nutrient, or a nutrient group holding it directly or below.
    bool ContainsQltID(int qltID) const;
    // Moves the column and its coefficients to the matrix's removed lists.
    void Delete();

private:
    std::vector<std::unique_ptr<TQltOrQltGroup>> FQltOrQltGroupList;
    TFermentAddMatrix* FOwner;
    int FID;
    bool FModified = false;
    bool FNew = false;
};

class TFermentAddCoefficient {
public:
    // "Row and Collumn must be owned by the same matrix!" otherwise.
    TFermentAddCoefficient(TFermentAddMatrixRow* row, TFermentAddMatrixColumn* column, TFermentCategory* category,
                           double value);

    TFermentAddMatrixRow* Row() const { return FRow; }
    TFermentAddMatrixColumn* Column() const { return FColumn; }
    TFermentCategory* Category() const { return FCategory; }
    TFermentAddMatrix* Matrix() const { return FMatrix; }
    // Percent.
    double Value() const { return FValue; }
    // A different number (a change to or from NaN counts) is stored and marks the coefficient modified.
    void SetValue(double value);
    bool Modified() const { return FModified; }
    // True also marks the matrix modified.
    void SetModified(bool value);

private:
    TFermentAddMatrixRow* FRow;
    TFermentAddMatrixColumn* FColumn;
    TFermentCategory* FCategory;
    double FValue;
    bool FModified = false;
    TFermentAddMatrix* FMatrix;
};

// The owning lists of a matrix; the lookups return the first match, or none.
template <class T>
class TFermentAddMatrixList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    T* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    // The item with that key (rows and columns), or none.
    T* GetByID(int id) const
    {
        for (const auto& item : FItems)
            if (item->ID() == id)
                return item.get();
        return nullptr;
    }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

protected:
    friend class TFermentAddMatrix;
    friend class TFermentAddMatrixColumn;
    std::vector<std::unique_ptr<T>> FItems;
};

class TFermentAddMatrixRowsList : public TFermentAddMatrixList<TFermentAddMatrixRow> {
public:
    // The row with exactly these categories, in any order.
    TFermentAddMatrixRow* GetByPresentCategories(const TFermentCategoriesList& list) const;
};

class TFermentAddMatrixColumnsList : public TFermentAddMatrixList<TFermentAddMatrixColumn> {
public:
    // The column with as many members, each matching one of `list` by both keys.
    TFermentAddMatrixColumn* GetByQltOrQltGroupList(const std::vector<TQltOrQltGroupKey>& list) const;
};

class TFermentAddCoefficientsList : public TFermentAddMatrixList<TFermentAddCoefficient> {
public:
    TFermentAddCoefficient* GetByID(int rowID, int colID, int categoryID) const;
};

class TFermentAddMatrix : public TAbstDctObject {
public:
    explicit TFermentAddMatrix(TBaseDct* owner = nullptr);
    ~TFermentAddMatrix() override;

    const QString& Name4RPT() const { return FName4RPT; }
    // A different name marks the matrix modified.
    void SetName4RPT(const QString& value);
    const TFermentAddMatrixRowsList& Rows() const { return FRows; }
    const TFermentAddMatrixColumnsList& Columns() const { return FColumns; }
    const TFermentAddCoefficientsList& Coefficients() const { return FCoefficients; }
    const TFermentAddMatrixRowsList& DeletedRows() const { return FDeletedRows; }
    const TFermentAddMatrixColumnsList& DeletedColumns() const { return FDeletedColumns; }
    const TFermentAddCoefficientsList& DeletedCoefficients() const { return FDeletedCoefficients; }
    // The distinct categories of all rows, in row order and each row's order.
    TFermentCategoriesList Categories() const;

    // Takes the stored header, then reads the body.
    void Load(const TFermentMatrixHeader& header, TFbTransaction* tran);
    // Reads rows, columns and coefficients anew; nothing is left modified.
    void LoadBody(TFbTransaction* tran);

    // Sets the category set (duplicates count once): rows holding another
    // category go with their coefficients, coefficients of another category
    // go, and every missing combination of two or more categories gets a
    // new row with zero coefficients for its categories in every column.
    void SetFermentCategoriesList(std::vector<int> categoryIDs);
    // An empty column with zero coefficients for every row and every
    // category found in any row.
    TFermentAddMatrixColumn* NewColumn();
    // Sets the coefficient, or creates it for the row, the column and a
    // category of the matrix; "Item not found" when one of them is missing.
    TFermentAddCoefficient* SetCoefficientValue(int rowID, int columnID, int categoryID, double value);

    // The row of exactly these categories (any order, duplicates count once), or none.
    TFermentAddMatrixRow* RowOfCategories(const std::vector<int>& categoryIDs) const;
    // The coefficient that counts for an enzyme of `enzymeCategoryIDs` on
    // nutrient `qltID` in a recipe whose enzymes bring `presentCategoryIDs`:
    // of the row of those categories, the first column holding the nutrient
    // and the first of the enzyme's categories that has one; none otherwise.
    TFermentAddCoefficient* FindCoefficient(const std::vector<int>& presentCategoryIDs,
                                            const std::vector<int>& enzymeCategoryIDs, int qltID) const;
    // The factor of that effect: the coefficient / 100 when there is one
    // and the enzyme has at most one category, else 1.
    double EffectFactor(const std::vector<int>& presentCategoryIDs, const std::vector<int>& enzymeCategoryIDs,
                        int qltID) const;

    // Whether recipes name the matrix: at most 7 of them, ordered by
    // document type and number, each "\r\n<type> № <number>" in `rcpList`
    // when `showRecipes`. Without a transaction, the connection's default one.
    bool IsUsedInRcp(QString& rcpList, bool showRecipes, TFbTransaction* tran) const;
    bool IsUsedInRcp(TFbTransaction* tran) const;

    // A copy of `source`: names, categories (which make the rows), columns
    // with their members and the coefficients found in both. What this
    // matrix held before goes to the removed lists.
    void AssignProperties(const TAbstDctObject& source) override;
    // Writes a modified matrix (header, deletions, new rows, modified
    // columns, modified coefficients) in `tran`, or in a transaction of its
    // own; the marks and removed lists are cleared only after every
    // statement succeeded. Always true.
    bool Save(TFbTransaction* tran) override;
    // Deletes the header row (the body goes with it), then leaves the dictionary.
    void Delete(TFbTransaction* tran) override;
    // A new matrix in group 1 with a key of FERMENT_ADD_MXS_GEN.
    std::unique_ptr<TAbstDctObject> CreateNew(TBaseDct* owner, int groupID) const override;
    QString ClassName() const override { return QStringLiteral("TFermentAddMatrix"); }

    // The matrices' only group.
    static constexpr int RootGroupID = 1;

private:
    friend class TFermentAddMatrixColumn;
    TFbDatabase* Database() const;
    int NewRowID() const;
    void ClearAll();
    // Moves a coefficient from the coefficients to the removed ones.
    void RemoveCoefficientAt(size_t index);
    void WriteChanges(TFbTransaction* tran);
    void MarkSaved();

    TFermentAddMatrixRowsList FRows;
    TFermentAddMatrixColumnsList FColumns;
    TFermentAddCoefficientsList FCoefficients;
    TFermentAddMatrixRowsList FDeletedRows;
    TFermentAddMatrixColumnsList FDeletedColumns;
    TFermentAddCoefficientsList FDeletedCoefficients;
    QString FName4RPT;
};

using TFermentAddMatrixGroup = TDctObjectGroup<TFermentAddMatrix>;

class TFermentAddMatrixDct : public TAbstDct<TFermentAddMatrix, TFermentAddMatrixGroup>, public IOwnedDictionary {
public:
    TFermentAddMatrixDct(const TAppContext* context, TFbTransaction* tran);

    // Every matrix with its body, under the single group "All matrix".
    void Load(TFbTransaction* tran) override;
    using TBaseDct::Reload;
    // The generic save; without any transaction, in one of its own.
    using IOwnedDictionary::Save; // the owner's save stays callable
    bool Save(TFbTransaction* tran) override;
    // Every matrix's name and key in dictionary order (the recipe editors' choice).
    TNamedIDList GetList() const;
    QString DctName() const override { return QStringLiteral("TFermentAddMatrixDct"); }

    void Load() override { Load(Tran()); }
    void Reload() override { Reload(Tran()); }

private:
    TFbDatabase* Database() const;
};

// The matrix dictionary of a context, and the matrix its settings name as
// the default (CurrentFmntAddMXID); none when there is none.
TFermentAddMatrixDct* AppFermentMatrixDct(const TAppContext& context);
TFermentAddMatrix* DefaultFermentMatrix(const TAppContext& context);
