// Enzyme categories and additivity matrices in the reference dictionaries' context
// against a copy of the distribution database: the shipped categories, the
// rows made from a category set, columns and coefficients, the factor of
// any combination of categories, saving, reloading, copying, deleting and
// the recipes that name a matrix.
#include "tests/dictionaries/reference/forms/ReferenceFormsDbFixture.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/FermentAddMatrix.h"
#include "dictionaries/reference/FermentCategory.h"
#include "dictionaries/reference/Qlt.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

using TCategorySet = std::set<int>;

// A set drops the order in which a row lists its categories, so comparisons depend on membership
// alone.
TCategorySet SetOf(const TFermentAddMatrixRow& row)
{
    const std::vector<int> ids = row.PresentCategoryesList().IDs();
    return TCategorySet(ids.begin(), ids.end());
}

// The rows keep the matrix's own order here, so comparing two results also checks the order of
// rows. A test that does not care about it has to sort first.
std::vector<TCategorySet> RowSets(const TFermentAddMatrix& matrix)
{
    std::vector<TCategorySet> sets;
    for (const auto& row : matrix.Rows())
        sets.push_back(SetOf(*row));
    return sets;
}

// A matrix belongs to the test until SaveNew hands it to the dictionary. Each save reloads the
// dictionary and frees its objects, so tests carry keys across a save and look the matrices, rows
// and columns up again.
class FermentMatrix : public ReferenceFormsDbTest {
protected:
    void SetUp() override
    {
        ReferenceFormsDbTest::SetUp();
    }
    TFermentAddMatrixDct& Matrices() { return *FermentMatrixDct(); }
    // A new matrix of the dictionary, not yet attached.
    std::unique_ptr<TFermentAddMatrix> NewMatrix(const QString& name = QStringLiteral("Матрица"))
    {
        // CreateNew is called on a temporary matrix that serves only as a prototype. The result
        // comes back as the base type, and the release and cast below pass its ownership on; the
        // cast is unchecked and relies on CreateNew returning the prototype's own type.
        std::unique_ptr<TAbstDctObject> created = TFermentAddMatrix(nullptr).CreateNew(&Matrices(), 1);
        std::unique_ptr<TFermentAddMatrix> matrix(static_cast<TFermentAddMatrix*>(created.release()));
        matrix->SetName(name);
        return matrix;
    }
    // Attaches and saves; the dictionary reloads, so the saved matrix is looked up again.
    TFermentAddMatrix* SaveNew(std::unique_ptr<TFermentAddMatrix> matrix)
    {
        // The key is read before the move, which leaves the pointer empty.
        const int id = matrix->ID();
        Matrices().Attach(std::move(matrix));
        Matrices().Save(nullptr);
        return Matrices().GetByID(id);
    }
    int Count(const QString& sql, const QVariantList& params = {}) { return Scalar(sql, params).toInt(); }
};

TEST_F(FermentMatrix, TheShippedCategoriesLoadWithTheApplication)
{
    TFermentCategoryDct* categories = FermentCategoryDct();
    ASSERT_TRUE(categories);
    ASSERT_EQ(categories->Count(), 4);
    EXPECT_EQ(categories->GetByID(2)->Name(), QStringLiteral("Фитазы"));
    // The lookup takes a plain number or a typed key; a key without a category gives null, not an
    // exception.
    EXPECT_EQ(categories->GetByID(TFermentCategoryID(3))->NameRPT(), QStringLiteral("Протеазы"));
    EXPECT_EQ(categories->GetByID(0), nullptr);
    EXPECT_EQ(categories->GetByID(5), nullptr);
    EXPECT_TRUE(Matrices().IsLoaded());
    EXPECT_EQ(Matrices().Count(), 0);
    EXPECT_EQ(Matrices().DctTree()->Root()->Item()->Name(), QStringLiteral("All matrix"));
    // Keys outside 1 to 4 would reach outside the recipe model's sums.
    EXPECT_THROW(Exec(QStringLiteral("insert into FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) values (5)")), EFIBError);
}

TEST_F(FermentMatrix, ACategorySetMakesARowForEveryCombinationOfTwoOrMore)
{
    struct C {
        std::vector<int> Categories;
        std::vector<TCategorySet> Rows;
    };
    // Rows are expected in the order of a bit mask over the categories: {1, 2} is 3, {1, 3} is 5,
    // {2, 3} is 6, {1, 2, 3} is 7, {1, 4} is 9. For n categories that makes 2^n - n - 1 rows, so 3
    // give 4 and 4 give 11. Repeated keys count once, and the unknown key 9 is dropped, which
    // leaves {1, 9} with one category and no row.
    const C cases[] = {
        {{}, {}},
        {{2}, {}},
        {{1, 2}, {{1, 2}}},
        {{2, 1, 2}, {{1, 2}}},
        {{1, 9}, {}},
        {{1, 2, 3}, {{1, 2}, {1, 3}, {2, 3}, {1, 2, 3}}},
        {{1, 2, 3, 4},
         {{1, 2}, {1, 3}, {2, 3}, {1, 2, 3}, {1, 4}, {2, 4}, {1, 2, 4}, {3, 4}, {1, 3, 4}, {2, 3, 4}, {1, 2, 3, 4}}},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Categories));
        std::unique_ptr<TFermentAddMatrix> matrix = NewMatrix();
        matrix->SetFermentCategoriesList(c.Categories);
        EXPECT_EQ(RowSets(*matrix), c.Rows);
        for (const auto& row : matrix->Rows()) {
            EXPECT_TRUE(row->New());
            EXPECT_LT(row->ID(), 0) << "a user's key";
        }
        EXPECT_TRUE(matrix->Modified());
    }
    std::unique_ptr<TFermentAddMatrix> matrix = NewMatrix();
    matrix->SetFermentCategoriesList({1, 2});
    EXPECT_EQ(matrix->Rows().Items(0)->Caption(), QStringLiteral("Карбогидразы, Фитазы"));
}

TEST_F(FermentMatrix, ChangingTheCategoriesKeepsTheSurvivingRowsWithTheirCoefficients)
{
    std::unique_ptr<TFermentAddMatrix> matrix = NewMatrix();
    // The four rows are {1, 2}, {1, 3}, {2, 3} and {1, 2, 3}. The new column gives each of them a
    // value for all three categories, so even row {1, 2} has one for category 3.
    matrix->SetFermentCategoriesList({1, 2, 3});
    TFermentAddMatrixColumn* column = matrix->NewColumn();
    column->SetMembers({{50, 0}});
    // Every row has a zero for every category of any row.
    EXPECT_EQ(matrix->Coefficients().Count(), 4 * 3);
    for (const auto& c : matrix->Coefficients()) {
        EXPECT_EQ(c->Value(), 0);
        EXPECT_TRUE(c->Modified());
    }
    // The row is found whatever the order of the categories: {2, 1} gives row {1, 2}.
    const int kept = matrix->RowOfCategories({2, 1})->ID();
    matrix->SetCoefficientValue(kept, column->ID(), 1, 80);
    // This value sits in a row that the change below removes, while the 80 sits in the row that
    // survives.
    matrix->SetCoefficientValue(matrix->RowOfCategories({2, 3})->ID(), column->ID(), 3, 60);

    // Only {1, 2} exists both before and after, so it must keep its key and its 80. The three rows
    // with category 3 move to the deleted list, and three rows with category 4 are made.
    matrix->SetFermentCategoriesList({1, 2, 4});
    EXPECT_EQ(RowSets(*matrix), (std::vector<TCategorySet>{{1, 2}, {1, 4}, {2, 4}, {1, 2, 4}}));
    EXPECT_EQ(matrix->Rows().Items(0)->ID(), kept);
    EXPECT_EQ(matrix->DeletedRows().Count(), 3);
    EXPECT_DOUBLE_EQ(matrix->Coefficients().GetByID(kept, column->ID(), 1)->Value(), 80);
    EXPECT_EQ(matrix->Coefficients().GetByID(kept, column->ID(), 3), nullptr) << "category 3 is gone";
    // New rows: a zero for each of their own categories.
    const TFermentAddMatrixRow* added = matrix->RowOfCategories({1, 2, 4});
    for (int category : {1, 2, 4})
        EXPECT_EQ(matrix->Coefficients().GetByID(added->ID(), column->ID(), category)->Value(), 0);
    // 12 made, 9 with the removed rows, the kept row's category 3 and no other.
    EXPECT_EQ(matrix->DeletedCoefficients().Count(), 3 * 3 + 1);
    // Rows {1, 2}, {1, 4} and {2, 4} hold two values each and {1, 2, 4} holds three. The surviving
    // row gets none for category 4, unlike the fill made by a new column.
    EXPECT_EQ(matrix->Coefficients().Count(), 2 + 2 + 2 + 3);
}

TEST_F(FermentMatrix, TheFactorOfAnEnzymeFollowsTheRowOfTheCategoriesPresent)
{
    std::unique_ptr<TFermentAddMatrix> matrix = NewMatrix();
    matrix->SetFermentCategoriesList({1, 2, 3});
    TFermentAddMatrixColumn* phosphorus = matrix->NewColumn();
    // A member is a pair of nutrient key and group key with one side zero: {50, 0} is nutrient 50,
    // {0, 5} is the whole of group 5.
    phosphorus->SetMembers({{50, 0}});
    TFermentAddMatrixColumn* minerals = matrix->NewColumn();
    minerals->SetMembers({{0, 5}}); // the trace minerals' group
    // The row is looked up by its categories and used at once, so the combination has to exist in
    // the matrix.
    const auto set = [&](std::vector<int> row, TFermentAddMatrixColumn* column, int category, double value) {
        matrix->SetCoefficientValue(matrix->RowOfCategories(row)->ID(), column->ID(), category, value);
    };
    set({1, 2}, phosphorus, 1, 80);
    set({1, 2}, phosphorus, 2, 90);
    set({1, 2, 3}, phosphorus, 3, 50);
    set({2, 3}, minerals, 2, 70);
    // Saving frees both columns, so their keys are taken while the pointers still hold.
    const int phosphorusID = phosphorus->ID(), mineralsID = minerals->ID();
    TFermentAddMatrix* saved = SaveNew(std::move(matrix));
    ASSERT_TRUE(saved);

    struct C {
        std::vector<int> Present, Enzyme;
        int Qlt;
        double Factor;
        const char* Why;
    };
    // Coefficients are percentages: 80 gives a factor of 0.8. A missing row, a missing column or
    // an enzyme of several categories gives 1.0, the full effect. A row and column that do exist
    // count even when nobody set the value: category 1 in row {1, 2, 3} still has its initial
    // zero, so its factor is 0.0 and not 1.0.
    const C cases[] = {
        {{1, 2}, {1}, 50, 0.8, "the row's coefficient"},
        {{2, 1}, {2}, 50, 0.9, "categories in another order"},
        {{1, 2, 3}, {3}, 50, 0.5, "three categories"},
        {{1, 2, 3}, {1}, 50, 0.0, "a zero coefficient cancels the effect"},
        {{2, 3}, {2}, 71, 0.7, "iron through its group"},
        {{2, 3}, {2}, 7, 1.0, "a nutrient of no column"},
        {{1}, {1}, 50, 1.0, "one category has no row"},
        {{1, 4}, {1}, 50, 1.0, "a combination the matrix lacks"},
        {{1, 2}, {1, 2}, 50, 1.0, "an enzyme of two categories counts in full"},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_DOUBLE_EQ(saved->EffectFactor(c.Present, c.Enzyme, c.Qlt), c.Factor);
    }
    // Nutrient 71 is not named in the column; it is contained because it belongs to group 5.
    EXPECT_TRUE(saved->Columns().GetByID(mineralsID)->ContainsQltID(71));
    EXPECT_FALSE(saved->Columns().GetByID(mineralsID)->ContainsQltID(50));
    // A column with a single group takes its caption from that group's node in the nutrient tree,
    // and one with a single nutrient takes the nutrient's.
    EXPECT_EQ(saved->Columns().GetByID(mineralsID)->Caption(), QltDct()->DctTree()->GetNodeByID(5)->Item()->Name());
    EXPECT_EQ(saved->Columns().GetByID(phosphorusID)->Caption(), QStringLiteral("P"));
}

TEST_F(FermentMatrix, SavedMatricesReadBackAndLaterEditsWriteOnlyWhatChanged)
{
    std::unique_ptr<TFermentAddMatrix> matrix = NewMatrix(QStringLiteral("Основная"));
    matrix->SetName4RPT(QStringLiteral("Основная матрица"));
    matrix->SetFermentCategoriesList({1, 2, 3});
    TFermentAddMatrixColumn* first = matrix->NewColumn();
    first->SetMembers({{50, 0}, {49, 0}});
    TFermentAddMatrixColumn* second = matrix->NewColumn();
    second->SetMembers({{0, 5}});
    matrix->SetCoefficientValue(matrix->RowOfCategories({1, 3})->ID(), second->ID(), 3, 12.5);
    const int id = matrix->ID(), firstID = first->ID(), secondID = second->ID();
    TFermentAddMatrix* saved = SaveNew(std::move(matrix));
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->Modified());
    EXPECT_EQ(saved->Name(), QStringLiteral("Основная"));
    EXPECT_EQ(saved->Name4RPT(), QStringLiteral("Основная матрица"));
    EXPECT_FALSE(saved->GUID().isNull()) << "the database gives a new matrix its GUID";
    EXPECT_EQ(saved->SequenceID(), id);
    std::vector<TCategorySet> sets = RowSets(*saved);
    // The order of rows after a reload is not part of this check, so the sets are sorted; {1, 2,
    // 3} then comes between {1, 2} and {1, 3}.
    std::sort(sets.begin(), sets.end());
    EXPECT_EQ(sets, (std::vector<TCategorySet>{{1, 2}, {1, 2, 3}, {1, 3}, {2, 3}}));
    ASSERT_EQ(saved->Columns().Count(), 2);
    EXPECT_EQ(saved->Columns().GetByID(firstID)->MemberKeys(), (std::vector<TQltOrQltGroupKey>{{50, 0}, {49, 0}}));
    EXPECT_EQ(saved->Columns().GetByID(secondID)->MemberKeys(), (std::vector<TQltOrQltGroupKey>{{0, 5}}));
    // Four rows, three categories and two columns make 24 values; the untouched zeros are stored
    // too, not just the 12.5.
    EXPECT_EQ(saved->Coefficients().Count(), 4 * 3 * 2);
    // The arguments are the categories present, the enzyme's own categories and a nutrient.
    // Nutrient 71 leads to the second column through group 5.
    EXPECT_DOUBLE_EQ(saved->FindCoefficient({1, 3}, {3}, 71)->Value(), 12.5);
    EXPECT_EQ(Matrices().GetList().size(), 1u);
    EXPECT_EQ(Matrices().GetList()[0].ID, id);

    // Drop category 2 and the first column, change a coefficient.
    saved->SetFermentCategoriesList({1, 3});
    saved->Columns().GetByID(firstID)->Delete();
    saved->SetCoefficientValue(saved->RowOfCategories({1, 3})->ID(), secondID, 1, 40);
    Matrices().Save(nullptr);
    TFermentAddMatrix* again = Matrices().GetByID(id);
    EXPECT_EQ(RowSets(*again), (std::vector<TCategorySet>{{1, 3}}));
    ASSERT_EQ(again->Columns().Count(), 1);
    EXPECT_DOUBLE_EQ(again->FindCoefficient({1, 3}, {1}, 71)->Value(), 40);
    // This value was not touched by the edits and has to come through the second save unchanged.
    EXPECT_DOUBLE_EQ(again->FindCoefficient({1, 3}, {3}, 71)->Value(), 12.5);
    // The tables are counted directly, because rows left behind by the deleted column or the
    // removed category sets need not show in the reloaded object.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FERMENT_ADD_MX_ROWS where FERMENT_ADD_MX_ID = ?"), {id}), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FERMENT_ADD_MX_COL_QLT_GRP where FAMC_ID = ?"), {firstID}), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FERMENT_ADD_MX_COEFF where FAMC_ID = ?"), {firstID}), 0);
    // Rows of category sets: 1 row x 2 categories (only categories 1 and 3 are left).
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FERMENT_ADD_MX_COEFF c join FERMENT_ADD_MX_ROWS r on r.FAMR_ID = c.FAMR_ID "
                                   "where r.FERMENT_ADD_MX_ID = ?"),
                    {id}),
              2);
}

TEST_F(FermentMatrix, ACopyHasTheSameRowsColumnsAndValuesUnderNewKeys)
{
    std::unique_ptr<TFermentAddMatrix> matrix = NewMatrix(QStringLiteral("Источник"));
    // Two categories make exactly one row, so item 0 is the row meant throughout this test.
    matrix->SetFermentCategoriesList({2, 4});
    TFermentAddMatrixColumn* a = matrix->NewColumn();
    a->SetMembers({{50, 0}});
    TFermentAddMatrixColumn* b = matrix->NewColumn();
    // With equal members the two columns cannot be told apart by content. Their values differ, 75
    // against 25 for category 2, so a copy that merged or swapped them would be noticed.
    b->SetMembers({{50, 0}}); // the same members twice
    const int row = matrix->Rows().Items(0)->ID();
    matrix->SetCoefficientValue(row, a->ID(), 2, 75);
    matrix->SetCoefficientValue(row, b->ID(), 2, 25);
    matrix->SetCoefficientValue(row, b->ID(), 4, 33);
    // The keys are taken before the save: saving reloads the dictionary and frees these columns.
    const std::vector<int> sourceColumns = {a->ID(), b->ID()};
    const int sourceID = SaveNew(std::move(matrix))->ID();

    std::unique_ptr<TFermentAddMatrix> copy = NewMatrix(QStringLiteral("Копия"));
    copy->AssignProperties(*Matrices().GetByID(sourceID));
    // The name is set again after the assignment, so it does not matter whether the source's name
    // came along.
    copy->SetName(QStringLiteral("Копия"));
    const int copyID = copy->ID();
    // The copied row has its own key before anything is saved; sharing the source's key would tie
    // both matrices to one stored row.
    EXPECT_NE(copy->Rows().Items(0)->ID(), row);
    TFermentAddMatrix* saved = SaveNew(std::move(copy));
    // The source is looked up only now, since saving the copy reloaded the dictionary and freed
    // the earlier object.
    const TFermentAddMatrix* source = Matrices().GetByID(sourceID);
    ASSERT_TRUE(saved && source);
    EXPECT_EQ(saved->ID(), copyID);
    EXPECT_EQ(RowSets(*saved), RowSets(*source));
    ASSERT_EQ(saved->Columns().Count(), 2);
    const int savedRow = saved->Rows().Items(0)->ID();
    // Matched by position: each column of the source has its own copy. A
    // user's keys are negated generator values: the earlier column has the
    // larger key.
    std::vector<int> copyColumns = {saved->Columns().Items(0)->ID(), saved->Columns().Items(1)->ID()};
    // Descending order puts the earlier column first: of the keys -7 and -8, -7 was made first.
    // This lines the copies up with sourceColumns, which is in order of creation.
    std::sort(copyColumns.begin(), copyColumns.end(), std::greater<int>());
    for (size_t column : {0u, 1u})
        for (int category : {2, 4})
            EXPECT_DOUBLE_EQ(saved->Coefficients().GetByID(savedRow, copyColumns[column], category)->Value(),
                             source->Coefficients().GetByID(row, sourceColumns[column], category)->Value())
                << column << " " << category;
}

TEST_F(FermentMatrix, DeletingAMatrixTakesItsBodyAlong)
{
    std::unique_ptr<TFermentAddMatrix> matrix = NewMatrix();
    matrix->SetFermentCategoriesList({1, 2});
    matrix->NewColumn()->SetMembers({{50, 0}});
    const int id = matrix->ID();
    // The deletion reaches the database by itself; no save of the dictionary follows.
    SaveNew(std::move(matrix))->Delete(nullptr);
    EXPECT_EQ(Matrices().GetByID(id), nullptr);
    // Whole tables can be checked for zero because no matrices are shipped and this test makes
    // just one.
    for (const char* table : {"FERMENT_ADD_MXS", "FERMENT_ADD_MXS_LNG", "FERMENT_ADD_MX_ROWS", "FERMENT_ADD_MX_ROW_CTGS",
                              "FERMENT_ADD_MX_COLUMNS", "FERMENT_ADD_MX_COL_QLT_GRP", "FERMENT_ADD_MX_COEFF"})
        EXPECT_EQ(Count(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))), 0) << table;
}

TEST_F(FermentMatrix, AFailedSaveWritesNothingAndKeepsEveryChange)
{
    std::unique_ptr<TFermentAddMatrix> matrix = NewMatrix();
    matrix->SetFermentCategoriesList({1, 2});
    TFermentAddMatrixColumn* column = matrix->NewColumn();
    // The column accepts the unknown key in memory; it is the database that refuses it, which
    // makes the save fail partway.
    column->SetMembers({{987654, 0}}); // no such nutrient
    const int id = matrix->ID();
    Matrices().Attach(std::move(matrix));
    EXPECT_THROW(Matrices().Save(nullptr), EFIBError);
    // The matrix's own record must not remain either, so the save has to be undone as a whole.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FERMENT_ADD_MXS")), 0);
    // The dictionary has owned the matrix since it was attached, and a failed save does not
    // reload, so the unsaved object is still found by its key.
    TFermentAddMatrix* kept = Matrices().GetByID(id);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->Modified());
    // The new and modified marks have to survive the failure, because the next save goes by them
    // to write the rows and columns.
    EXPECT_TRUE(kept->Rows().Items(0)->New());
    EXPECT_TRUE(kept->Columns().Items(0)->New() && kept->Columns().Items(0)->Modified());

    kept->Columns().Items(0)->SetMembers({{50, 0}});
    Matrices().Save(nullptr);
    // One row with two categories and one column makes two values, so the retry wrote the full
    // body once.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FERMENT_ADD_MX_COEFF")), 2);
}

TEST_F(FermentMatrix, RecipesNamingAMatrixAreListedUpToSeven)
{
    // Only keys are kept here, as the second save frees the first matrix; the pointer is fetched
    // after both.
    const int usedID = SaveNew(NewMatrix(QStringLiteral("В рецептах")))->ID();
    const int unusedID = SaveNew(NewMatrix(QStringLiteral("Свободная")))->ID();
    const TFermentAddMatrix* used = Matrices().GetByID(usedID);
    Exec(QStringLiteral("update DOC_TYPES set DOC_TYPE_NAME = 'Комбикорм' where DOC_TYPE_ID = 21"));
    // Eight recipes: premixes 5 and 3, compound feeds 9, 2, 8, 1, 7, 6.
    const std::pair<int, int> recipes[] = {{22, 5}, {21, 9}, {22, 3}, {21, 2}, {21, 8}, {21, 1}, {21, 7}, {21, 6}};
    // One number serves as the document's key and the recipe's key, which is what links each pair
    // of records below.
    int docID = 100;
    for (const auto& [type, number] : recipes) {
        Exec(QStringLiteral("insert into DOC_DCT (DOC_ID, DOC_TYPE_ID, DOC_NUM) values (?, ?, ?)"), {docID, type, number});
        Exec(QStringLiteral("insert into RCPLIST (RCP_ID, FERMENT_ADD_MX_ID) values (?, ?)"), {docID, usedID});
        ++docID;
    }
    QString list;
    EXPECT_TRUE(used->IsUsedInRcp(list, true, nullptr));
    // Recipes are grouped by type and ordered by number within it, not by insertion. Each entry
    // starts with a line break, and the type's name is in lower case. The six feeds and premix 3
    // fill the seven places, so premix 5 is left out.
    EXPECT_EQ(list, QStringLiteral("\r\nкомбикорм №1\r\nкомбикорм №2\r\nкомбикорм №6\r\nкомбикорм №7\r\nкомбикорм №8"
                                   "\r\nкомбикорм №9\r\nпремикс №3"));
    // This overload answers yes or no without building a list.
    EXPECT_TRUE(used->IsUsedInRcp(nullptr));
    QString none;
    EXPECT_FALSE(Matrices().GetByID(unusedID)->IsUsedInRcp(none, true, nullptr));
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(FermentMatrix, TheSettingsNameTheDefaultMatrix)
{
    TFermentAddMatrix* matrix = SaveNew(NewMatrix());
    EXPECT_EQ(DefaultFermentMatrix(Context), nullptr);
    Settings->SetCurrentFmntAddMXID(matrix->ID());
    // The pointers are compared: the setting leads to the dictionary's own object, not to a copy.
    // No save comes between, so the pointer is still valid.
    EXPECT_EQ(DefaultFermentMatrix(Context), matrix);
}

TEST_F(FermentMatrix, MembersAndCoefficientsRefuseWhatCannotBe)
{
    struct C {
        int Qlt, Group;
        const char* Message;
    };
    // A member names either a nutrient or a group, so both zero and both given are refused, each
    // with its own message.
    for (const C& c : {C{0, 0, "Empty QltID and GroupID in TQltOrQltGroup.Create"},
                       C{7, 5, "Only QltID or GroupID can be specified in TQltOrQltGroup.Create"}}) {
        try {
            TQltOrQltGroup member(c.Qlt, c.Group);
            // Reached only if the constructor did not throw. The try block is used in place of
            // EXPECT_THROW so that the message can be compared too.
            ADD_FAILURE();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.Message));
        }
    }
    std::unique_ptr<TFermentAddMatrix> one = NewMatrix(), other = NewMatrix();
    one->SetFermentCategoriesList({1, 2});
    TFermentAddMatrixColumn* column = other->NewColumn();
    try {
        // The row belongs to one matrix and the column to the other, which the constructor has to
        // notice by itself.
        TFermentAddCoefficient c(one->Rows().Items(0), column, FermentCategoryDct()->GetByID(1), 1);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Row and Collumn must be owned by the same matrix!"));
    }
    // Here the foreign column is given by key, so it fails earlier, as a key that this matrix does
    // not have.
    EXPECT_THROW(one->SetCoefficientValue(one->Rows().Items(0)->ID(), column->ID(), 1, 5), EListError);
    // A bad member leaves the column as it was.
    TFermentAddMatrixColumn* own = one->NewColumn();
    own->SetMembers({{50, 0}});
    // The first member is valid and the second is not. Nothing of the new list may be taken, so 49
    // must not appear and 50 must stay.
    EXPECT_THROW(own->SetMembers({{49, 0}, {0, 0}}), Exception);
    EXPECT_EQ(own->MemberKeys(), (std::vector<TQltOrQltGroupKey>{{50, 0}}));
}

TEST(FermentCategories, OnlyKeysTheRecipeModelCanHoldAreTaken)
{
    // Declared before the dictionary, which is given its address, so that it outlives it.
    const TAppContext app{}; // no database: the categories are built in memory
    TFermentCategoryDct dct(&app);
    // Keys 0 and 5 lie outside 1 to 4 and are skipped, and the second record with key 1 is ignored
    // in favour of the first. That leaves 1, 2 and 4.
    dct.Build({{0, QStringLiteral("zero"), {}}, {1, QStringLiteral("a"), {}}, {5, QStringLiteral("five"), {}},
               {2, QStringLiteral("b"), {}}, {1, QStringLiteral("again"), {}}, {4, QStringLiteral("d"), {}}});
    ASSERT_EQ(dct.Count(), 3);
    EXPECT_EQ(dct.GetByID(1)->Name(), QStringLiteral("a"));
    EXPECT_EQ(dct.GetByID(5), nullptr);
    TFermentCategoriesList list;
    // The list keeps the order of adding, 4 before 1, in both its keys and its joined names, and
    // it hands back the dictionary's own objects.
    list.Add(dct.GetByID(4));
    list.Add(dct.GetByID(1));
    EXPECT_EQ(list.IDs(), (std::vector<int>{4, 1}));
    EXPECT_EQ(list.Names(QStringLiteral("; ")), QStringLiteral("d; a"));
    EXPECT_EQ(list.GetByID(TFermentCategoryID(1)), dct.GetByID(1));
    // Category 2 is in the dictionary but was not added to the list, so its index is -1.
    EXPECT_EQ(list.IndexOfID(2), -1);
}

} // namespace
