// The digestibility page of the variation window over the demo quality
// system: a raw shows its group's value as inherited, a typed value becomes
// its own, "Возврат к родительскому значению" brings the inherited one back,
// "Копировать в родителя" moves the own values up, and Cancel drops it all.
#include "TechFormsDb.h"

#include "dictionaries/framework/OwnedDictionaries.h"
#include "formulas/FormulaServices.h"
#include "formulas/quality-systems/QltSysDM.h"
#include "formulas/scripts/RawScriptContext.h"
#include "platform/base/Format.h"
#include "platform/dataset/DataSet.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "technology/forms/VariatNutDct.h"
#include "tests/support/GridInput.h"
#include "tests/support/Shots.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace tech_forms_test;
using testing_support::ClickGridCell;
using testing_support::TypeIntoGridCell;

namespace {

// The raw-group tree and the nutrients as the database holds them.
class TDbRawTree : public IRawScriptContext {
public:
    explicit TDbRawTree(TFbDatabase* db) : FDb(db) {}
    int RawGroupOf(int rawID) override
    {
        return testing_support::ScalarSql(FDb, QStringLiteral("select RAW_GROUP_ID from RAW_DICT_RAW where RAW_ID = ?"), {rawID}).toInt();
    }
    int ParentGroupOf(int groupID) override
    {
        return testing_support::ScalarSql(FDb, QStringLiteral("select PARENT from RAW_GROUPS where RAW_GROUP_ID = ?"), {groupID}).toInt();
    }
    bool IsGroup(int groupID) override
    {
        return testing_support::ScalarSql(FDb, QStringLiteral("select count(*) from RAW_GROUPS where RAW_GROUP_ID = ?"), {groupID}).toInt() > 0;
    }
    TFbDatabase* Database() override { return FDb; }
    std::vector<int> NutrientIDs() override
    {
        std::vector<int> ids;
        const int n = testing_support::ScalarSql(FDb, QStringLiteral("select count(*) from QLT_DICT")).toInt();
        for (int i = 0; i < n; ++i)
            ids.push_back(testing_support::ScalarSql(FDb, QStringLiteral("select QLT_ID from QLT_DICT order by SEQUENCE_ID, QLT_ID "
                                                                         "rows ? to ?"),
                                                     {i + 1, i + 1})
                              .toInt());
        return ids;
    }
    QString NutrientName(int qltID) override
    {
        return testing_support::ScalarSql(FDb, QStringLiteral("select QLT_NAME from V_QLT_DICT where QLT_ID = ?"), {qltID}).toString();
    }
    int FeedTypeOf(int) override { return 0; }

private:
    TFbDatabase* FDb;
};

constexpr int kBook = 6;    // the demo digestibility book
constexpr int kLysine = 20; // the groups under 2000 have it for animal kind 2
constexpr int kKind = 2;

class CoeffPages : public TechFormsDb {
protected:
    void SetUp() override
    {
        TechFormsDb::SetUp();
        Tree = std::make_unique<TDbRawTree>(Db.get());
        Owned = std::make_unique<TOwnedDictionaries>(Context);
        auto dm = std::make_unique<TQltSysDM>(Db.get(), *Tree);
        dm->Init();
        DM = dm.get();
        Owned->Set(OwnedDct::QltSystems, std::move(dm));
        Context.Dictionaries = Owned.get();
        Raw = Scalar(QStringLiteral("select first 1 r.RAW_ID from RAW_DICT_RAW r join RAW_GROUPS g on g.RAW_GROUP_ID = r.RAW_GROUP_ID "
                                    "where g.PARENT = 2000 order by r.RAW_ID"))
                  .toInt();
        Group = Tree->RawGroupOf(Raw);
        ASSERT_GT(Raw, 0);
    }
    void TearDown() override
    {
        TechFormsDb::TearDown();
        Context.Dictionaries = nullptr;
        Owned.reset();
    }
    TDigestibilityCoeff* Coeff(int raw, int group) { return DM->Digestibility(kBook, kKind, kLysine, raw, group); }
    int StoredOwnRows()
    {
        return Scalar(QStringLiteral("select count(*) from QLT_DIGEST_COEFFS where QLT_SYS_ID = 6 and (RAW_ID = ? or RAW_GROUP_ID = ?)"),
                      {Raw, Group})
            .toInt();
    }
    // The grid row of lysine and the column of animal kind 2.
    static std::pair<int, int> LysineCell(TfmVariatNutDct* b)
    {
        TDataSet* ds = b->dgrDigest->DataSource()->DataSet();
        int row = -1;
        for (int r = 0; r < ds->Rows().DisplayRowCount(); ++r) {
            const TDataSet::TRecordScope scope(*ds, r);
            if (ds->FieldByName(QStringLiteral("QLT_ID")).AsInteger() == kLysine)
                row = r;
        }
        int column = -1;
        for (int c = 0; c < b->dgrDigest->Columns().Count(); ++c)
            if (b->dgrDigest->Columns()[c]->FieldName() == QStringLiteral("BST_2"))
                column = c;
        return {row, column};
    }
    std::unique_ptr<TDbRawTree> Tree;
    std::unique_ptr<TOwnedDictionaries> Owned;
    TQltSysDM* DM = nullptr;
    int Raw = 0;
    int Group = 0;
};

TEST_F(CoeffPages, ARawInheritsTakesItsOwnValueRevertsAndPushesItUpAndCancelDropsIt)
{
    const int stored = StoredOwnRows();
    auto* b = Open<TfmVariatNutDct>();
    b->SetCurrentPage(TfmVariatNutDct::pgDigestibility);
    SelectNode(b->dbtGroups, Raw * 1000);
    ASSERT_EQ(b->SelectedRawID(), Raw);
    ASSERT_EQ(b->CurrentBookID(TfmVariatNutDct::pgDigestibility), kBook);
    auto [row, column] = LysineCell(b);
    ASSERT_GE(row, 0);
    ASSERT_GE(column, 0);
    // The raw's group (or one above it) gives the value.
    const double parent = Coeff(0, Group)->Coeff();
    EXPECT_GT(parent, 0);
    EXPECT_TRUE(Coeff(Raw, 0)->IsInherited());
    EXPECT_DOUBLE_EQ(Coeff(Raw, 0)->Coeff(), parent);
    EXPECT_EQ(testing_support::GridText(*b->dgrDigest, row, column), FloatToStr(parent));
    testing_support::SaveShot(b, "tech-variat-nut-dct-digestibility");

    TypeIntoGridCell(*b->dgrDigest, row, column, QStringLiteral("90"));
    EXPECT_FALSE(Coeff(Raw, 0)->IsInherited());
    EXPECT_DOUBLE_EQ(Coeff(Raw, 0)->Coeff(), 90);

    // Back to the parent's value on that cell.
    std::tie(row, column) = LysineCell(b);
    ClickGridCell(*b->dgrDigest, row, column);
    b->SetActiveControl(b->dgrDigest);
    b->acRevertToInherited->trigger();
    EXPECT_TRUE(Coeff(Raw, 0)->IsInherited());
    EXPECT_DOUBLE_EQ(Coeff(Raw, 0)->Coeff(), parent);

    // Own again, then copied to the parent: the group owns it, the raw inherits it.
    std::tie(row, column) = LysineCell(b);
    TypeIntoGridCell(*b->dgrDigest, row, column, QStringLiteral("91"));
    Boxes.Clear();
    b->btnPushUpDigestCoeff->click();
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().front().Text, QStringLiteral("Вы действительно хотите выполнить данное действие?"));
    EXPECT_TRUE(Coeff(Raw, 0)->IsInherited());
    EXPECT_DOUBLE_EQ(Coeff(Raw, 0)->Coeff(), 91);
    EXPECT_FALSE(Coeff(0, Group)->IsInherited());

    // Closed by Cancel: nothing of it stays.
    b->bbCancel->click();
    Pump();
    EXPECT_EQ(StoredOwnRows(), stored);
}

TEST_F(CoeffPages, SaveKeepsTheTypedCoefficient)
{
    auto* b = Open<TfmVariatNutDct>();
    b->SetCurrentPage(TfmVariatNutDct::pgDigestibility);
    SelectNode(b->dbtGroups, Raw * 1000);
    auto [row, column] = LysineCell(b);
    ASSERT_GE(row, 0);
    TypeIntoGridCell(*b->dgrDigest, row, column, QStringLiteral("88"));
    b->bbOk->click();
    Pump();
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select COEFF from QLT_DIGEST_COEFFS where QLT_SYS_ID = 6 and QLT_ID = 20 "
                                           "and BST_ID = 2 and RAW_ID = ?"),
                            {Raw})
                         .toDouble(),
                     88);
}

TEST_F(CoeffPages, ABookIsCopiedUnderItsNameAndTheCopyIsDeletedAfterItsQuestion)
{
    auto* b = Open<TfmVariatNutDct>();
    b->SetCurrentPage(TfmVariatNutDct::pgDigestibility);
    const QString name = b->cbxDigestQlt->currentText();
    const int books = b->cbxDigestQlt->count();
    b->SetActiveControl(b->dgrDigest);
    b->acCopyQltSysBook->trigger();
    ASSERT_EQ(b->cbxDigestQlt->count(), books + 1);
    EXPECT_EQ(b->cbxDigestQlt->currentText(), name + QStringLiteral(" копия"));
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Копирование справочника успешно завершено."));
    const int copy = b->CurrentBookID(TfmVariatNutDct::pgDigestibility);
    EXPECT_NE(copy, kBook);
    Boxes.Clear();
    b->acDelQltSysBook->trigger();
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().front().Text,
              QStringLiteral("Вы действительно хотите удалить справочник \"%1 копия\"?").arg(name));
    EXPECT_EQ(b->cbxDigestQlt->count(), books);
    EXPECT_EQ(b->cbxDigestQlt->findData(copy), -1);
    b->bbOk->click();
    Pump();
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from QLT_SYSTEMS where QLT_SYS_ID = ?"), {copy}).toInt(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from QLT_SYSTEMS where QLT_SYS_ID = 6")).toInt(), 1);
}

} // namespace
