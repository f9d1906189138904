// The digestibility page of the variation window over the demo quality
// system: a raw shows its group's value as inherited, a typed value becomes
// its own, "Возврат к родительскому значению" brings the inherited one back,
// "Копировать в родителя" moves the own values up, and Cancel drops it all.
#include "TechFormsDb.h"

#include "core/forms/ReportGlue.h"
#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "formulas/forms/CreateQltSysUI.h"
#include "formulas/FormulaServices.h"
#include "formulas/quality-systems/QltSysDM.h"
#include "formulas/scripts/RawScriptContext.h"
#include "platform/base/Format.h"
#include "platform/dataset/DataSet.h"
#include "platform/grid/ColumnEh.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportServices.h"
#include "technology/forms/TechReports.h"
#include "technology/forms/VariatNutDct.h"
#include "technology/forms/VariatNutPrints.h"
#include "tests/support/GridInput.h"
#include "tests/support/Shots.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace tech_forms_test;
using testing_support::ClickGridCell;
using testing_support::TypeIntoGridCell;

namespace {

// The raw-group tree and the nutrients as the database holds them.
class TDbRawTree : public IRawScriptContext {
public:
    // The database is borrowed: it has to outlive the tree and whatever was built on the tree.
    // Nothing is cached here, and the answers below come from a query at each call.
    explicit TDbRawTree(TFbDatabase* db) : FDb(db) {}
    int RawGroupOf(int rawID) override
    {
        return testing_support::ScalarSql(FDb, QStringLiteral("select RAW_GROUP_ID from RAW_DICT_RAW where RAW_ID = ?"), {rawID}).toInt();
    }
    // A group without a parent ends the climb: toInt makes 0 of a null PARENT.
    int ParentGroupOf(int groupID) override
    {
        return testing_support::ScalarSql(FDb, QStringLiteral("select PARENT from RAW_GROUPS where RAW_GROUP_ID = ?"), {groupID}).toInt();
    }
    // count(*) gives a row for an unknown id too, so such an id answers false and needs no case of
    // its own.
    bool IsGroup(int groupID) override
    {
        return testing_support::ScalarSql(FDb, QStringLiteral("select count(*) from RAW_GROUPS where RAW_GROUP_ID = ?"), {groupID}).toInt() > 0;
    }
    TFbDatabase* Database() override { return FDb; }
    std::vector<int> NutrientIDs() override
    {
        // Fetches the list one row at a time, as the helper returns a single value. ROWS counts
        // from 1, so i = 0 asks for rows 1 to 1 and three nutrients take the queries 1, 2 and 3.
        // QLT_ID in the order by settles equal SEQUENCE_IDs; without it a nutrient could come
        // twice and another be missed.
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
    // The same answer for any argument: these tests don't tell feed types apart.
    int FeedTypeOf(int) override { return 0; }

private:
    TFbDatabase* FDb;
};

// The SQL texts below spell these ids out as 6, 20 and 2, and the grid column as BST_2, so a
// change here has to be made there too.
constexpr int kBook = 6;    // the demo digestibility book
constexpr int kLysine = 20; // the groups under 2000 have it for animal kind 2
constexpr int kKind = 2;

// Puts the dictionaries the window reads into Owned and hands them to Context, then picks one raw
// with its group as the subject of the tests. The tests change values through the window, look at
// the result in DM, which shares the window's state, and read the database by SQL to see what OK
// or Cancel left behind.
class CoeffPages : public TechFormsDb {
protected:
    void SetUp() override
    {
        TechFormsDb::SetUp();
        // The tree comes before the quality systems because TQltSysDM is built on a reference to
        // it; it has to stay in place for as long as DM is used.
        Tree = std::make_unique<TDbRawTree>(Db.get());
        Owned = std::make_unique<TOwnedDictionaries>(Context);
        auto dm = std::make_unique<TQltSysDM>(Db.get(), *Tree);
        dm->Init();
        // The plain pointer is taken before the move, since dm is empty afterwards. Owned keeps
        // the object, and DM is good until Owned is released.
        DM = dm.get();
        Owned->Set(OwnedDct::QltSystems, std::move(dm));
        // The nutrients and animal kinds the book dialog offers.
        auto qlt = std::make_unique<TQltDct>(&Context, nullptr);
        qlt->Load();
        Owned->Set(OwnedDct::QltDct, std::move(qlt));
        auto beasts = std::make_unique<TBeastDct>(&Context);
        beasts->Load();
        Owned->Set(OwnedDct::BeastDct, std::move(beasts));
        // Set once the dictionaries are in, so that whatever asks through Context finds them
        // filled.
        Context.Dictionaries = Owned.get();
        // The prints load the program's templates with the program's report services.
        Context.Service<TTechReports>().Load = [this](TfrxReport& report, const QString& name, const QString& title,
                                                      const QString&) {
            report.SetServices(Services);
            // The template is found by its name under the program folder. The title is assigned
            // after the load, so that it isn't replaced by what the template brings.
            report.LoadFromFile(testing_support::ProgramDir() + QStringLiteral("/reports/") + name + QStringLiteral(".fr3"));
            report.ReportTitle = title;
            report.ClearDataSets();
            // The list of datasets was just cleared, so a report with an owner ends up with
            // exactly the owner's datasets enabled and a report without one has none.
            if (report.Owner())
                for (TfrxDBDataset* ds : report.Owner()->DataSets())
                    report.EnableDataSet(ds);
        };
        // The lowest RAW_ID among raws whose group lies directly under 2000, where lysine has a
        // value to inherit. The choice is the same on each run over the same data.
        Raw = Scalar(QStringLiteral("select first 1 r.RAW_ID from RAW_DICT_RAW r join RAW_GROUPS g on g.RAW_GROUP_ID = r.RAW_GROUP_ID "
                                    "where g.PARENT = 2000 order by r.RAW_ID"))
                  .toInt();
        Group = Tree->RawGroupOf(Raw);
        ASSERT_GT(Raw, 0);
    }
    void TearDown() override
    {
        // The base goes down while the dictionaries still exist. After it Context lets go of them,
        // and then they are destroyed; DM points nowhere from here on.
        TechFormsDb::TearDown();
        Context.Dictionaries = nullptr;
        Owned.reset();
    }
    // Callers give a raw with group 0 or a group with raw 0, never both: Coeff(Raw, 0) is the
    // ingredient's coefficient and Coeff(0, Group) that of its group.
    TDigestibilityCoeff* Coeff(int raw, int group) { return DM->Digestibility(kBook, kKind, kLysine, raw, group); }
    // Counts rows in the database, not in DM, so unsaved edits don't show. Rows of the raw and of
    // its direct group count; a value inherited from a higher group adds nothing.
    int StoredOwnRows()
    {
        return Scalar(QStringLiteral("select count(*) from QLT_DIGEST_COEFFS where QLT_SYS_ID = 6 and (RAW_ID = ? or RAW_GROUP_ID = ?)"),
                      {Raw, Group})
            .toInt();
    }
    // The grid row of lysine and the column of animal kind 2.
    static std::pair<int, int> LysineCell(TfmVariatNutDct* b)
    {
        // Gives -1 for a row or column that isn't there, which callers check. The position holds
        // for the moment of the call: an edit may rebuild the grid, so the tests ask again before
        // the next click.
        TDataSet* ds = b->dgrDigest->DataSource()->DataSet();
        int row = -1;
        for (int r = 0; r < ds->Rows().DisplayRowCount(); ++r) {
            // Makes display row r the current record for this turn of the loop, so that
            // FieldByName reads from it.
            const TDataSet::TRecordScope scope(*ds, r);
            if (ds->FieldByName(QStringLiteral("QLT_ID")).AsInteger() == kLysine)
                row = r;
        }
        int column = -1;
        // The columns of animal kinds are made from the book and named after the kind's id, so
        // they are searched by field name and not by a fixed position.
        for (int c = 0; c < b->dgrDigest->Columns().Count(); ++c)
            if (b->dgrDigest->Columns()[c]->FieldName() == QStringLiteral("BST_2"))
                column = c;
        return {row, column};
    }
    // The raw's stored value of a nutrient (the nutrient made when the dictionary lacks it).
    void SetRawValue(int raw, int qlt, double value)
    {
        // A nutrient missing from the dictionary is made first, with a name in language 1 and a
        // sequence number of its own: nutrient 213 gets 9213.
        if (Scalar(QStringLiteral("select count(*) from QLT_DICT where QLT_ID = ?"), {qlt}).toInt() == 0) {
            Exec(QStringLiteral("insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID) values (?, 4, 12, ?)"),
                 {qlt, 9000 + qlt});
            Exec(QStringLiteral("insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME) values (?, 1, ?, ?)"),
                 {qlt, QStringLiteral("Показатель %1").arg(qlt), QStringLiteral("П%1").arg(qlt)});
        }
        // Overwrites the value when the raw has one and adds it otherwise, so a test needn't know
        // what the demo data holds.
        Exec(QStringLiteral("update or insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL) values (?, ?, ?) matching (RAW_ID, QLT_ID)"),
             {raw, qlt, value});
    }
    // Runs the book dialog that the action opens with `work`, then OK.
    void WithBookDialog(QAction* action, const std::function<void(TfmCreateQltSysUI&)>& work)
    {
        // Counted inside the driver and compared after the trigger, so a dialog that didn't open,
        // or opened twice, is noticed.
        int shown = 0;
        // The driver has to exist before the action is triggered, because the trigger doesn't
        // return until the modal dialog is closed. The last step of the lambda, OK, is what closes
        // it.
        TModalDriverScope driver([&](QDialog& d) {
            auto* dlg = dynamic_cast<TfmCreateQltSysUI*>(&d);
            // Leaves the lambda when another dialog came up, before work could be run on a null
            // pointer.
            ASSERT_NE(dlg, nullptr);
            ++shown;
            work(*dlg);
            testing_support::SaveShot(dlg, "tech-qlt-sys-book-dialog");
            dlg->bbOK->click();
        });
        // Triggering a disabled action does nothing in Qt; the check names that cause instead of
        // leaving just a dialog count of 0.
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        EXPECT_EQ(shown, 1);
    }
    static void Tick(QListWidget* list, int id)
    {
        // Items are found by the id in their user data, so neither the order nor the language of
        // the list matters.
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->data(Qt::UserRole).toInt() == id) {
                list->setFocus();
                list->setCurrentRow(i);
                // Space toggles the check mark as a user's key press does. An item that is ticked
                // already would be unticked, so callers pass ids that are still open.
                QTest::keyClick(list, Qt::Key_Space);
                return;
            }
        ADD_FAILURE() << "no member " << id;
    }
    // Prints through the action into a PDF and gives its text back.
    QString PrintToPdf(QAction* action, const QString& name)
    {
        // Prints in four steps: the file question is answered in advance, the preview exports
        // itself, the PDF is turned into text by an outside program, and the text goes back to the
        // caller for its contains checks.
        const QString pdf = Dir.filePath(name + QStringLiteral(".pdf"));
        // The services are changed in place, because the reports hold the same shared object. The
        // copy is put back when the function is left, on the early return too.
        TfrxReportServices saved = *Services;
        Services->AskFileName = [pdf](QWidget*, const QString&, const QString&, const QString&) { return pdf; };
        const auto restore = ScopeExit([&] { *Services = saved; });
        int previews = 0;
        {
            // The preview is modal, so its export runs in the driver while trigger() is still
            // waiting. The block takes the driver away before the rest of the function.
            TModalDriverScope driver([&](QDialog& d) {
                if (auto* preview = dynamic_cast<TfrxPreviewForm*>(&d)) {
                    ++previews;
                    preview->ExportTo(TfrxExportKind::PDF);
                }
            });
            action->trigger();
        }
        EXPECT_EQ(previews, 1);
        // Without a file the text is empty, and the caller's checks for its headings fail.
        if (!QFile::exists(pdf))
            return {};
        if (const QString shots = qEnvironmentVariable("PABULON_SHOTS"); !shots.isEmpty()) {
            QDir().mkpath(shots);
            // QFile::copy doesn't overwrite, so a picture left by an earlier run has to go first.
            QFile::remove(QDir(shots).filePath(name + QStringLiteral(".pdf")));
            QFile::copy(pdf, QDir(shots).filePath(name + QStringLiteral(".pdf")));
        }
        QProcess p;
        // The layout option keeps the table's columns side by side, and the last dash sends the
        // text to standard output, where it is read below.
        p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        // Waits for the end of the process, so the output read next is complete. The test's
        // patience replaces Qt's default of 30 seconds.
        p.waitForFinished(testing_support::kPatienceMs);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    std::shared_ptr<TfrxReportServices> Services = MakeProgramReportServices();
    // Declared before Owned, and so destroyed after it: the quality systems inside Owned refer to
    // the tree.
    std::unique_ptr<TDbRawTree> Tree;
    std::unique_ptr<TOwnedDictionaries> Owned;
    // Borrowed from Owned, which deletes it.
    TQltSysDM* DM = nullptr;
    int Raw = 0;
    int Group = 0;
};

// Follows one cell through its states: inherited, own 90, inherited again, own 91, then 91 moved
// to the group. DM shows each state at once, while the database is compared just at the end.
TEST_F(CoeffPages, ARawInheritsTakesItsOwnValueRevertsAndPushesItUpAndCancelDropsIt)
{
    const int stored = StoredOwnRows();
    auto* b = Open<TfmVariatNutDct>();
    b->SetCurrentPage(TfmVariatNutDct::pgDigestibility);
    // The tree holds groups under their plain id and raws under their id times 1000, so raw 15 is
    // node 15000.
    SelectNode(b->dbtGroups, Raw * 1000);
    ASSERT_EQ(b->SelectedRawID(), Raw);
    ASSERT_EQ(b->CurrentBookID(TfmVariatNutDct::pgDigestibility), kBook);
    auto [row, column] = LysineCell(b);
    ASSERT_GE(row, 0);
    ASSERT_GE(column, 0);
    // The raw's group (or one above it) gives the value.
    const double parent = Coeff(0, Group)->Coeff();
    // A value above 0 shows that something is really inherited; two zeros would be equal as well.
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
    // Makes the lysine cell current and the grid active, the state in which a user calls the
    // command. The position was looked up again after the edit.
    ClickGridCell(*b->dgrDigest, row, column);
    b->SetActiveControl(b->dgrDigest);
    b->acRevertToInherited->trigger();
    EXPECT_TRUE(Coeff(Raw, 0)->IsInherited());
    EXPECT_DOUBLE_EQ(Coeff(Raw, 0)->Coeff(), parent);

    // Own again, then copied to the parent: the group owns it, the raw inherits it.
    std::tie(row, column) = LysineCell(b);
    TypeIntoGridCell(*b->dgrDigest, row, column, QStringLiteral("91"));
    // Empties the record, so the first box afterwards is the question asked by this button.
    Boxes.Clear();
    b->btnPushUpDigestCoeff->click();
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().front().Text, QStringLiteral("Вы действительно хотите выполнить данное действие?"));
    // The raw's own 91 is gone from it and comes back through inheritance: the raw still reads 91,
    // but the group is now the owner.
    EXPECT_TRUE(Coeff(Raw, 0)->IsInherited());
    EXPECT_DOUBLE_EQ(Coeff(Raw, 0)->Coeff(), 91);
    EXPECT_FALSE(Coeff(0, Group)->IsInherited());

    // Closed by Cancel: nothing of it stays.
    b->bbCancel->click();
    // Lets the closing run to its end before the database is read. The window isn't touched after
    // this.
    Pump();
    // Pushing up would have left a row for the group, so an equal count covers the raw and the
    // group alike.
    EXPECT_EQ(StoredOwnRows(), stored);
}

// The counterpart of the Cancel test: the same edit closed by OK has to reach the table.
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
    // Asks for the raw's own row. A value kept at the group would not be found by RAW_ID, so 88
    // here means it was stored for the ingredient itself.
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select COEFF from QLT_DIGEST_COEFFS where QLT_SYS_ID = 6 and QLT_ID = 20 "
                                           "and BST_ID = 2 and RAW_ID = ?"),
                            {Raw})
                         .toDouble(),
                     88);
}

// Copy and delete both act on the current book. The copy becomes current when it is made, which is
// why the delete that follows hits the copy and not the book it came from.
TEST_F(CoeffPages, ABookIsCopiedUnderItsNameAndTheCopyIsDeletedAfterItsQuestion)
{
    auto* b = Open<TfmVariatNutDct>();
    b->SetCurrentPage(TfmVariatNutDct::pgDigestibility);
    const QString name = b->cbxDigestQlt->currentText();
    const int books = b->cbxDigestQlt->count();
    // The book commands serve more than one page and go by the active control, so the
    // digestibility grid is made active first.
    b->SetActiveControl(b->dgrDigest);
    b->acCopyQltSysBook->trigger();
    ASSERT_EQ(b->cbxDigestQlt->count(), books + 1);
    EXPECT_EQ(b->cbxDigestQlt->currentText(), name + QStringLiteral(" копия"));
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Копирование справочника успешно завершено."));
    // The id is remembered while the copy is current; after the delete it serves to look for
    // leftovers in the list and in the database.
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
    // Checked after OK, when the window's changes are stored: the copy must have left no row, and
    // book 6 must still be there.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from QLT_SYSTEMS where QLT_SYS_ID = ?"), {copy}).toInt(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from QLT_SYSTEMS where QLT_SYS_ID = 6")).toInt(), 1);
}

TEST_F(CoeffPages, AutoFillTakesARawsDigestibleAmountsAndRefusesAGroup)
{
    // Lysine 10 with 8.6 digestible for poultry (kind 2) and 9.1 for pigs (kind 3); threonine none.
    SetRawValue(Raw, kLysine, 10);
    // The digestible amounts are nutrients of their own: 20 + 193 = 213 for kind 2 and 20 + 212 =
    // 232 for kind 3. SetRawValue adds them to the dictionary when they are missing, and it runs
    // before the window is opened.
    SetRawValue(Raw, kLysine + 193, 8.6);
    SetRawValue(Raw, kLysine + 212, 9.1);
    SetRawValue(Raw, 22, 0);
    auto* b = Open<TfmVariatNutDct>();
    b->SetCurrentPage(TfmVariatNutDct::pgDigestibility);
    EXPECT_EQ(b->btnInitDigestCoeff->text(), QStringLiteral("Автозаполнение"));
    EXPECT_EQ(b->btnInitDigestCoeff->toolTip(), QStringLiteral("Автоматически проинициализировать значения показателей ингредиента"));
    EXPECT_EQ(b->btnInitRegCoeff->toolTip(), QStringLiteral("Автоматически проинициализировать значения коэффициентов"));

    // On a group: refused after the question, nothing changes.
    SelectNode(b->dbtGroups, Group);
    // Compared with its state before the click and not with a fixed value, as the group may own
    // its coefficient or inherit it.
    const bool groupInherited = Coeff(0, Group)->IsInherited();
    Boxes.Clear();
    b->btnInitDigestCoeff->click();
    // The whole list is compared, which fixes the order too: the question comes first and the
    // refusal after the answer.
    EXPECT_EQ(BoxTexts(), (std::vector<QString>{QStringLiteral("Вы действительно хотите выполнить данное действие?"),
                                                QStringLiteral("Автозаполнение возможно только для ингредиентов, а не для групп.")}));
    EXPECT_EQ(Coeff(0, Group)->IsInherited(), groupInherited);

    // The pigs join the book in its dialog: their column comes.
    b->SetActiveControl(b->dgrDigest);
    // Kind 3 has to belong to the book before the filling, or there would be neither a column nor
    // a coefficient to take the 91.
    WithBookDialog(b->acEditQltSysBook, [](TfmCreateQltSysUI& dlg) {
        EXPECT_EQ(dlg.edtQltSysName->text(), QStringLiteral("Усвояемость аминокислот для птицы"));
        Tick(dlg.lbxBeast, 3);
    });
    EXPECT_EQ(b->CurrentBookID(TfmVariatNutDct::pgDigestibility), kBook);
    SelectNode(b->dbtGroups, Raw * 1000);
    // Fetched after the dialog, since the added kind changes the fields of the table.
    TDataSet* table = b->dgrDigest->DataSource()->DataSet();
    ASSERT_NE(table->FindField(QStringLiteral("BST_3")), nullptr);

    // On the raw: the shares of the digestible amounts, whole numbers, its own values.
    Boxes.Clear();
    b->btnInitDigestCoeff->click();
    EXPECT_EQ(BoxTexts(), std::vector<QString>{QStringLiteral("Вы действительно хотите выполнить данное действие?")});
    TDigestibilityCoeff* poultry = DM->Digestibility(kBook, 2, kLysine, Raw, 0);
    TDigestibilityCoeff* pigs = DM->Digestibility(kBook, 3, kLysine, Raw, 0);
    // Both pointers are needed below, so a missing coefficient ends the test here.
    ASSERT_TRUE(poultry && pigs);
    EXPECT_FALSE(poultry->IsInherited());
    EXPECT_DOUBLE_EQ(poultry->Coeff(), 86);
    EXPECT_DOUBLE_EQ(pigs->Coeff(), 91);
    // Nutrient 22 was set to 0, so there is no amount to take a share of; the result is 0.
    EXPECT_DOUBLE_EQ(DM->Digestibility(kBook, 2, 22, Raw, 0)->Coeff(), 0);
    auto [row, column] = LysineCell(b);
    EXPECT_EQ(testing_support::GridText(*b->dgrDigest, row, column), QStringLiteral("86"));
    testing_support::SaveShot(b, "tech-variat-nut-dct-autofill");
    b->bbOk->click();
    Pump();
    // The kind was added in this same session, so this shows that the extended book and its new
    // value are stored together.
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select COEFF from QLT_DIGEST_COEFFS where QLT_SYS_ID = 6 and QLT_ID = 20 "
                                           "and BST_ID = 3 and RAW_ID = ?"),
                            {Raw})
                         .toDouble(),
                     91);
}

// The filling sets K1 to the nutrient divided by the protein, nutrient 7, and K2 to 0. With
// protein 20, lysine 1 gives 1 / 20 = 0.05 and nutrient 22 gives 0.7 / 20 = 0.035.
TEST_F(CoeffPages, ANewRegressionBookIsMadeInItsDialogAndAutoFilledFromTheProtein)
{
    SetRawValue(Raw, 7, 20);
    SetRawValue(Raw, kLysine, 1);
    SetRawValue(Raw, 22, 0.7);
    // A second raw of the same group, used further down for the case without protein; the test
    // needs the group to hold two raws.
    const int other = Scalar(QStringLiteral("select first 1 RAW_ID from RAW_DICT_RAW where RAW_GROUP_ID = ? and RAW_ID <> ?"),
                             {Group, Raw})
                          .toInt();
    ASSERT_GT(other, 0);
    // The row is removed, not set to 0, so the filling meets a raw that has no protein value at
    // all.
    Exec(QStringLiteral("delete from RAW_QLT where RAW_ID = ? and QLT_ID = 7"), {other});
    auto* b = Open<TfmVariatNutDct>();
    b->SetCurrentPage(TfmVariatNutDct::pgRegression);
    const int books = b->cbxRegressCoeffs->count();
    b->SetActiveControl(b->dgrRegressCoeff);
    WithBookDialog(b->acAddQltSysBook, [](TfmCreateQltSysUI& dlg) {
        EXPECT_FALSE(dlg.lbxBeast->isVisible()); // a regression book has no animal kinds
        testing_support::TypeKeysInto(dlg.edtQltSysName, QStringLiteral("Регрессия по протеину"));
        // The ticked nutrients become the rows of the new book, two of them, as counted below.
        Tick(dlg.lbxQlt, kLysine);
        Tick(dlg.lbxQlt, 22);
    });
    ASSERT_EQ(b->cbxRegressCoeffs->count(), books + 1);
    EXPECT_EQ(b->cbxRegressCoeffs->currentText(), QStringLiteral("Регрессия по протеину"));
    // The new book is current after OK, so its id can be read from the page. The id comes from the
    // database and isn't known beforehand.
    const int book = b->CurrentBookID(TfmVariatNutDct::pgRegression);
    ASSERT_NE(book, 0);
    // The two pages keep separate lists: a regression book isn't offered for digestibility.
    EXPECT_EQ(b->cbxDigestQlt->findData(book), -1);

    SelectNode(b->dbtGroups, Raw * 1000);
    EXPECT_EQ(testing_support::GridRows(*b->dgrRegressCoeff), 2);
    b->btnInitRegCoeff->click();
    EXPECT_DOUBLE_EQ(DM->Regression(book, kLysine, Raw, 0)->Coeff(), 0.05);
    EXPECT_DOUBLE_EQ(DM->Regression(book, 22, Raw, 0)->Coeff(), 0.035);
    EXPECT_DOUBLE_EQ(DM->Regression(book, 22, Raw, 0)->Coeff2(), 0);
    EXPECT_FALSE(DM->Regression(book, 22, Raw, 0)->IsInherited());
    testing_support::SaveShot(b, "tech-variat-nut-dct-regression-autofill");
    // Without protein every K1 and K2 is 0.
    SelectNode(b->dbtGroups, other * 1000);
    // A quotient by a missing protein has no value, so the coefficients have to come out as 0 and
    // not as infinity or a leftover.
    b->btnInitRegCoeff->click();
    for (int qlt : {kLysine, 22}) {
        EXPECT_DOUBLE_EQ(DM->Regression(book, qlt, other, 0)->Coeff(), 0) << qlt;
        EXPECT_DOUBLE_EQ(DM->Regression(book, qlt, other, 0)->Coeff2(), 0) << qlt;
    }
    b->bbOk->click();
    Pump();
    // Sign 1 is what a book made on the regression page is stored with.
    EXPECT_EQ(Scalar(QStringLiteral("select QLT_SYS_SIGN from QLT_SYSTEMS where QLT_SYS_ID = ?"), {book}).toInt(), 1);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select COEFF from REGRESSION_COEFFS where QLT_SYS_ID = ? and QLT_ID = 20 and RAW_ID = ?"),
                            {book, Raw})
                         .toDouble(),
                     0.05);
}

// Prints three reports and searches their text. Book 6 is given to both pages by SQL, and a group
// is renamed to the name of the one before it, so that the reports have two equal names to tell
// apart.
TEST_F(CoeffPages, TheAminoAcidPrintsGoToPdfAndTellApartTwoGroupsOfOneName)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext reads the PDF back";
    // The demo book serves both pages; two groups in a row share a name.
    Exec(QStringLiteral("update QLT_SYSTEMS set QLT_SYS_SIGN = 2 where QLT_SYS_ID = 6"));
    // DM read the books in SetUp and knows nothing of the update made by SQL, so it has to read
    // them again before the window opens.
    DM->Refresh();
    const TAACoeffReads reads(Db.get(), nullptr);
    const std::vector<TAACoeffReads::TGroup> groups = reads.GroupAndSubgroups(2000);
    // The test uses the second and third entry, so three are needed.
    ASSERT_GE(groups.size(), 3u);
    // The name is changed in the database while groups keeps what was read before; the checks
    // below use groups[1].Name for both.
    Exec(QStringLiteral("update RAW_GROUPS_LNG set RAW_GROUP_NAME = ? where RAW_GROUP_ID = ?"), {groups[1].Name, groups[2].ID});
    auto* b = Open<TfmVariatNutDct>();

    // From the variation page nothing prints.
    b->SetActiveControl(b->dgrDDB);
    // The print commands go by the active control, and the variation grid has no coefficient
    // report.
    EXPECT_FALSE(b->acPrintAADigestCoeffs->isEnabled());

    b->SetCurrentPage(TfmVariatNutDct::pgRegression);
    SelectNode(b->dbtGroups, 2000);
    b->SetActiveControl(b->dgrRegressCoeff);
    ASSERT_TRUE(b->acPrintAARegressionCoeffs->isEnabled());
    EXPECT_FALSE(b->acPrintCalculatedAARegressionCoeffs->isVisible());
    const QString regression = PrintToPdf(b->acPrintAARegressionCoeffs, QStringLiteral("tech-aa-regression-coeffs"));
    EXPECT_TRUE(regression.contains(QStringLiteral("Коэффициенты регрессии (справочник)"))) << regression.toStdString();
    // The first group of a name is printed with a bare mark, the next one of that name with its id
    // in the mark: for X these are "X(гр.)" and, with id 2015, "X(гр. 2015)".
    EXPECT_TRUE(regression.contains(groups[1].Name + QStringLiteral("(гр.)"))) << regression.toStdString();
    EXPECT_TRUE(regression.contains(groups[1].Name + QStringLiteral("(гр. %1)").arg(groups[2].ID))) << regression.toStdString();
    // The decimal sign depends on the locale, so both forms are accepted.
    EXPECT_TRUE(regression.contains(QStringLiteral("0,062")) || regression.contains(QStringLiteral("0.062"))) << regression.toStdString();

    b->SetCurrentPage(TfmVariatNutDct::pgDigestibility);
    SelectNode(b->dbtGroups, Raw * 1000); // a raw's group stands for it
    b->SetActiveControl(b->dgrDigest);
    // The general print command, with the digestibility grid active, has to choose the
    // digestibility report.
    const QString digest = PrintToPdf(b->acPrint, QStringLiteral("tech-aa-digest-coeffs"));
    EXPECT_TRUE(digest.contains(QStringLiteral("Коэффициенты доступности аминокислот (справочник)"))) << digest.toStdString();
    // Under each animal kind of the book, by its name there.
    const TQltSystem* book = DM->GetByID(kBook);
    // Guards the front() below, which needs at least one animal kind in the book.
    ASSERT_TRUE(book && !book->BeastList().empty());
    EXPECT_TRUE(digest.contains(book->BeastList().front()->BeastName())) << digest.toStdString();
    EXPECT_TRUE(digest.contains(QStringLiteral("Лиз"))) << digest.toStdString();

    const QString values = PrintToPdf(b->acPrintAAValuesByRegression, QStringLiteral("tech-aa-values-by-regression"));
    EXPECT_TRUE(values.contains(QStringLiteral("Сравнение аминокислотного состава с регрессией"))) << values.toStdString();
    EXPECT_TRUE(values.contains(QStringLiteral("Расчетное"))) << values.toStdString();
}

// Builds the report's table without a window or a print. In this print K1 holds the raw's actual
// amount and K2 the predicted one, protein times the first coefficient plus the second: with 40,
// 0.05 and 0.1 it would be 2.1.
TEST_F(CoeffPages, TheValuesByRegressionAreWhatTheRegressionPredictsFromTheProtein)
{
    SetRawValue(Raw, 7, 40);
    SetRawValue(Raw, kLysine, 2.5);
    const TAACoeffReads reads(Db.get(), nullptr);
    TAACoeffsReportData data(*DM, reads);
    data.Build(TAAPrint::ValuesByRegression, kBook, Group);
    TDataSet& t = data.Table();
    // Shows that the lysine row was met; without it an empty table would pass, as the checks stand
    // inside the loop.
    bool found = false;
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName(QStringLiteral("RAW_GROUP_ID")).AsInteger() == Raw
            && t.FieldByName(QStringLiteral("QLT_SEQ_ID")).AsInteger() > 0
            && t.FieldByName(QStringLiteral("QLT_NAME")).AsString().startsWith(QStringLiteral("Лиз"))) {
            found = true;
            // The expected value is worked out from the coefficient DM gives, own or inherited, so
            // the test doesn't depend on the demo book's numbers.
            const TRegressionCoeff* c = DM->Regression(kBook, kLysine, Raw, 0);
            EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("K1")).AsFloat(), 2.5);
            EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("CPValue")).AsFloat(), 40);
            EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("K2")).AsFloat(), 40 * c->Coeff() + c->Coeff2());
        }
    EXPECT_TRUE(found);

    // The digestibility print shows the kinds the user may see alone.
    data.Build(TAAPrint::DigestCoeffs, kBook, Group);
    // Checked without a filter first, so that the empty table below is the filter's doing.
    EXPECT_FALSE(data.Table().IsEmpty());
    // The filter answers true for a kind that may be shown. Refusing kind 2 leaves nothing of this
    // book, and the second Build has to drop the rows of the first.
    data.SetKindFilter([](int kindID) { return kindID != 2; });
    data.Build(TAAPrint::DigestCoeffs, kBook, Group);
    EXPECT_TRUE(data.Table().IsEmpty());
}

} // namespace
