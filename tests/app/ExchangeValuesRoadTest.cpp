// A dose-response set and an enzyme additivity matrix keep what they
// compute across a package: both are made in a signed-in application,
// their values taken at a row of doses and category combinations, exported,
// imported into a second database, and computed again there by the same
// dictionaries once the application works on that database.
#include "tests/app/AppDbTestSupport.h"
#include "tests/exchange/export/ExchangeTestSupport.h"

#include "app/ExchangeWiring.h"
#include "dictionaries/reference/FermentAddMatrix.h"
#include "dictionaries/reference/PhytaseTensor.h"
#include "exchange/export/DictExporters.h"
#include "exchange/import/DictImporters.h"
#include "exchange/import/Importer.h"

namespace {

// These ids are the keys of the tables below and of the value texts: Layers with P at dose 500
// gives a text that starts with "24/50/500=".
constexpr int Ca = 49, P = 50, Layers = 24, Broilers = 25;
// The doses cover each part of a table. For P in layers, tabulated at 250, 500 and 1000, 0 and 100
// lie below the first point, 333, 640 and 750 between points, and 1200 and 2000 above the last.
const double kDoses[] = {0, 100, 250, 333, 500, 640, 750, 1000, 1200, 2000};

// The helpers store a set and a matrix, turn what they compute into texts, and carry them over in
// packages. Objects are found by GUID, since their ids may differ in the second database, while
// the GUID has to come through the package unchanged.
class ExchangeValuesRoad : public AppDbTest {
protected:
    void SetUp() override
    {
        AppDbTest::SetUp();
        Start();
        ASSERT_TRUE(Online());
    }
    // Layers: P at 250, 500, 1000 and Ca at 500 and 1000; broilers: P at 500.
    QUuid StoredTensorSet()
    {
        TPhytaseTensorListVersion* version = App->PhytaseTensorDct->NewPhytaseTensorListVersion(QStringLiteral("Фитаза 750"));
        TPhytaseTensorList* list = version->PhytaseTensorList();
        list->SetCoefficient(Layers, P, 250, 0.08);
        list->SetCoefficient(Layers, P, 500, 0.12);
        list->SetCoefficient(Layers, P, 1000, 0.15);
        list->SetCoefficient(Layers, Ca, 500, 0.1);
        list->SetCoefficient(Layers, Ca, 1000, 0.13);
        // Broilers get no calcium points, so the comparison also covers a pair for which nothing
        // is tabulated.
        list->SetCoefficient(Broilers, P, 500, 0.11);
        const int id = version->ID();
        // Saving comes before the query, because the GUID is read from the table, where the row
        // has to exist under the id taken above.
        App->PhytaseTensorDct->Save(nullptr);
        return QUuid(Scalar(QStringLiteral("select GUID from FTU_TENSOR_LIST where FTL_ID = ?"), {id}).toString());
    }
    // Categories 1, 2 and 3; phosphorus at 80, 60 and 40 percent in the
    // rows 1+2 and 1+2+3, a column of calcium at 90 for category 3.
    QUuid StoredMatrix()
    {
        TFermentAddMatrixDct& matrices = *App->FermentMatrixDct;
        // The temporary matrix serves only to call CreateNew. The new one belongs to created until
        // Attach hands it to the dictionary; matrix is a plain pointer to the same object.
        std::unique_ptr<TAbstDctObject> created = TFermentAddMatrix(nullptr).CreateNew(&matrices, 1);
        auto* matrix = static_cast<TFermentAddMatrix*>(created.get());
        matrix->SetName(QStringLiteral("Матрица обмена"));
        // The categories are set before their combinations are looked up: this code makes the
        // columns itself, but no rows.
        matrix->SetFermentCategoriesList({1, 2, 3});
        TFermentAddMatrixColumn* phosphorus = matrix->NewColumn();
        phosphorus->SetMembers({{P, 0}});
        TFermentAddMatrixColumn* calcium = matrix->NewColumn();
        calcium->SetMembers({{Ca, 0}});
        const int both = matrix->RowOfCategories({1, 2})->ID();
        const int all = matrix->RowOfCategories({1, 2, 3})->ID();
        // The arguments are row, column, category and percentage. The 80 for category 1 in the row
        // 1+2 comes back from EffectFactor as 0.8, which the test looks for.
        matrix->SetCoefficientValue(both, phosphorus->ID(), 1, 80);
        matrix->SetCoefficientValue(both, phosphorus->ID(), 2, 60);
        matrix->SetCoefficientValue(all, phosphorus->ID(), 3, 40);
        matrix->SetCoefficientValue(all, calcium->ID(), 3, 90);
        // The id is taken while created still owns the matrix; after the move it is all that is
        // needed to find the stored row.
        const int id = matrix->ID();
        matrices.Attach(std::move(created));
        matrices.Save(nullptr);
        // The GUID as stored.
        return QUuid(Scalar(QStringLiteral("select GUID from FERMENT_ADD_MXS where FERMENT_ADD_MX_ID = ?"), {id}).toString());
    }
    // The pointer comes from the dictionary the application has at that moment, so it has to be
    // looked up again after a change of database. Null means that no set has this GUID.
    TPhytaseTensorListVersion* VersionOf(const QUuid& guid) const
    {
        for (int i = 0; i < App->PhytaseTensorDct->Count(); ++i)
            if (App->PhytaseTensorDct->Items(i)->GUID() == guid)
                return App->PhytaseTensorDct->Items(i);
        return nullptr;
    }
    TFermentAddMatrix* MatrixOf(const QUuid& guid) const
    {
        // The list gives only ids to go by, so each matrix is fetched to compare its GUID; an id
        // that yields no matrix is passed over.
        for (const TNamedID& m : App->FermentMatrixDct->GetList())
            if (TFermentAddMatrix* matrix = App->FermentMatrixDct->GetByID(m.ID); matrix && matrix->GUID() == guid)
                return matrix;
        return nullptr;
    }
    // The values at every dose for every kind and nutrient, as texts.
    static QStringList TensorValues(const TPhytaseTensorList& list)
    {
        QStringList values;
        for (int beast : {Layers, Broilers})
            for (int qlt : {P, Ca})
                for (double dose : kDoses) {
                    // A missing value becomes "-" and so stays distinct from a coefficient of 0.
                    // Fifteen digits keep 0.12 as "0.12" and leave out the rounding noise of the
                    // last bits.
                    const QVariant v = list.GetCoefficient(beast, qlt, dose);
                    values << QStringLiteral("%1/%2/%3=%4").arg(beast).arg(qlt).arg(dose).arg(v.isNull() ? QStringLiteral("-") : QString::number(v.toDouble(), 'g', 15));
                }
        return values;
    }
    static QStringList MatrixFactors(const TFermentAddMatrix& matrix)
    {
        QStringList values;
        // Five sets of present categories, four enzymes and three nutrients make 60 texts. Among
        // them are combinations given no percentages, such as 1+3, and nutrient 7, which has no
        // column.
        const std::vector<std::vector<int>> present = {{1}, {1, 2}, {1, 3}, {2, 3}, {1, 2, 3}};
        for (const auto& p : present)
            for (const std::vector<int>& enzyme : std::vector<std::vector<int>>{{1}, {2}, {3}, {1, 2}})
                for (int qlt : {P, Ca, 7})
                    values << QString::number(matrix.EffectFactor(p, enzyme, qlt), 'g', 15);
        return values;
    }
    void Export(TExportType root, int id, const QString& file)
    {
        TExporterCatalogue catalogue;
        AddDictExporters(catalogue);
        TExporter run(root, AppExchangeContext(), catalogue);
        // The package file is opened first, then the object is named to the root exporter, and
        // DoExport writes it. ASSERT_TRUE needs a void function and on failure leaves only this
        // helper.
        ASSERT_TRUE(run.MakePkt(file));
        run.RootExporter().AddObjID(root, id);
        run.DoExport();
    }
    // The database is a parameter, so the import runs on a connection of its own, apart from the
    // application.
    static void Import(TFbDatabase* db, const QString& file)
    {
        TImporterCatalogue catalogue;
        AddDictImporters(catalogue);
        TImporter imp(exchange_test::ContextOn(db), std::move(catalogue));
        imp.LoadFile(file, etPktHeader);
        imp.AddUndecidedAsNew();
        QString msg;
        ASSERT_TRUE(imp.CheckBeforeImporting(msg)) << msg.toStdString();
        imp.MakeImport();
    }
};

} // namespace

TEST_F(ExchangeValuesRoad, ATensorSetAndAMatrixComputeTheSameValuesInTheDatabaseTheyWereImportedInto)
{
    const QUuid setGuid = StoredTensorSet();
    const QUuid matrixGuid = StoredMatrix();
    TPhytaseTensorListVersion* version = VersionOf(setGuid);
    TFermentAddMatrix* matrix = MatrixOf(matrixGuid);
    ASSERT_FALSE(setGuid.isNull() || matrixGuid.isNull());
    ASSERT_TRUE(version);
    ASSERT_TRUE(matrix);
    // The values are kept as plain texts, which do not depend on the dictionaries they came from
    // and can be compared after the switch.
    const QStringList tensorValues = TensorValues(*version->PhytaseTensorList());
    const QStringList factors = MatrixFactors(*matrix);
    // Tabulated points as they are, the doses between them interpolated.
    ASSERT_TRUE(tensorValues.contains(QStringLiteral("24/50/500=0.12")));
    // Dose 750 lies between the points 500 and 1000. The test asks only that there is exactly one
    // value for it and that it is not missing; the number itself is not pinned.
    ASSERT_EQ(tensorValues.filter(QStringLiteral("24/50/750=")).size(), 1);
    EXPECT_FALSE(tensorValues.filter(QStringLiteral("24/50/750=")).front().endsWith(QLatin1Char('-')));
    ASSERT_TRUE(factors.contains(QStringLiteral("0.8")));

    const QString tensorFile = Dir.filePath(QStringLiteral("tensor.pbq"));
    const QString matrixFile = Dir.filePath(QStringLiteral("matrix.pbq"));
    Export(etPhytaseTensor, version->ID(), tensorFile);
    Export(etAddMatrix, matrix->ID(), matrixFile);

    const QString target = Dir.filePath(QStringLiteral("target.fdb"));
    ASSERT_TRUE(testing_support::CopyDistributionDb(target, false));
    {
        // The connection is closed at the end of this block, before the application opens the same
        // file.
        const std::unique_ptr<TFbDatabase> db = testing_support::OpenDb(target);
        Import(db.get(), tensorFile);
        Import(db.get(), matrixFile);
    }
    // The application now works on the target and reads its dictionaries there.
    App->SwitchToNewDB(-1, target);
    ASSERT_TRUE(Online());
    TPhytaseTensorListVersion* imported = VersionOf(setGuid);
    TFermentAddMatrix* importedMatrix = MatrixOf(matrixGuid);
    ASSERT_TRUE(imported && importedMatrix);
    // The new id only has to be set; it is not compared with the old one, since the second
    // database may number the set differently.
    EXPECT_NE(imported->ID(), 0);
    EXPECT_EQ(TensorValues(*imported->PhytaseTensorList()), tensorValues);
    EXPECT_EQ(MatrixFactors(*importedMatrix), factors);
}
