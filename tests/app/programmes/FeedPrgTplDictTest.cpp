// The template dictionary window of the signed-in application, driven as a
// user drives it: the delivered templates listed with their kind and
// equation system, the current template in the grid below (a column per
// phase), a value typed into a cell, a housing chosen in the value dialog,
// a phase added through its dialog (refused while it lacks a product, or
// repeats a name), a phase deleted with the Delete key; closed with OK, the
// window writes the template, which a new load finds as it was left. The
// grid is the program's data grid: a typed value is announced for its row
// alone, Esc drops what was typed, a text that is no number is refused, the
// cell's button chooses a value or says to type it, and a computed
// parameter follows the values it is computed from, its total beside it.
#include "tests/app/AppDbTestSupport.h"

#include "app/ProcessContext.h"

#include "core/forms/FormSupport.h"
#include "platform/base/Format.h"
#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DBEdits.h"
#include "platform/grid/DBGridEh.h"
#include "formulas/rations/RacionServices.h"
#include "programmes/forms/templates/FeedPrgTplEntryEditorDM.h"
#include "programmes/forms/templates/FeedPrgTplDict.h"
#include "programmes/forms/templates/FeedPrgTplEntryEditor.h"
#include "programmes/templates/FeedPrgTemplateClasses.h"
#include "tests/dictionaries/framework/browsers/OpenBrowsers.h"
#include "tests/support/GridInput.h"
#include "tests/support/Shots.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

namespace {

using testing_support::ClickGridCell;
using testing_support::GridCellRect;
using testing_support::TypeKeysInto;

class FeedPrgTplDictTest : public AppDbTest {
protected:
    void SetUp() override
    {
        AppDbTest::SetUp();
        Start();
        ASSERT_TRUE(Online());
    }
    void TearDown() override
    {
        testing_support::DeleteOpenBrowsers();
        AppDbTest::TearDown();
    }
    static QStringList Titles(const TDBGridEh& grid)
    {
        QStringList titles;
        for (int c = 0; c < grid.Columns().Count(); ++c)
            titles << grid.Columns()[c]->Title().Caption();
        return titles;
    }
    // What the cell shows.
    static QString Text(const TDBGridEh& grid, int row, int column)
    {
        return grid.Model()->data(grid.Model()->index(row, column)).toString();
    }
    static int RowOf(const TDBGridEh& grid, const QString& name)
    {
        for (int r = 0; r < grid.Model()->rowCount(); ++r)
            if (Text(grid, r, 0) == name)
                return r;
        return -1;
    }
    // Clicks the cell and types into it as a user does (typing starts the
    // edit); the text stays in the cell's editor.
    static void StartTyping(TDBGridEh& grid, int row, int column, const QString& text)
    {
        ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, row, column));
        QTest::keyClicks(&grid, text.left(1));
        QApplication::processEvents();
        QWidget* editor = grid.InplaceEditor();
        ASSERT_NE(editor, nullptr) << "the cell is being edited";
        QTest::keyClicks(editor, text.mid(1));
    }
    // ... and ends the edit with Enter.
    static void TypeIntoCell(TDBGridEh& grid, int row, int column, const QString& text)
    {
        ASSERT_NO_FATAL_FAILURE(StartTyping(grid, row, column, text));
        QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // The template dictionary window, shown, on the dairy herd's template.
    TfmFeedPrgTplDict* OpenOnDairyTemplate()
    {
        TfmFeedPrgTplDict* window = ::ShowBrowser<TfmFeedPrgTplDict>(AppContext(), nullptr);
        if (!window)
            return nullptr;
        window->resize(1100, 720);
        window->show();
        QApplication::setActiveWindow(window);
        window->activateWindow();
        QApplication::processEvents();
        window->frmGroups->SetSelGroupID(3);
        QApplication::processEvents();
        if (!window->DefaultDataSet()->Locate(QStringLiteral("FPT_ID"), 2)
            || !testing_support::WaitUntil([&] { return window->fmFPTplEntryEditor->Template() != nullptr; }))
            return nullptr;
        return window;
    }
    // A copy of the current template (F2) under the name, as the property
    // dialog takes it; the editor then shows the copy.
    static TFeedPrgTemplate* CopyTemplate(TfmFeedPrgTplDict& window, const QString& name)
    {
        TDialogDriver<TfmFeedPrgTplPropDlg> properties([&](TfmFeedPrgTplPropDlg& dlg) {
            dlg.edtName->selectAll();
            TypeKeysInto(dlg.edtName, name);
            dlg.bbOK->click();
        });
        window.acCopy->trigger();
        QApplication::processEvents();
        TfmFeedPrgTplEntryEditor& editor = *window.fmFPTplEntryEditor;
        if (properties.Count != 1
            || !testing_support::WaitUntil([&] { return editor.Template() && editor.Template()->Name() == name; }))
            return nullptr;
        return editor.Template();
    }
};

TEST_F(FeedPrgTplDictTest, TheWindowEditsATemplateAsAUserDoesAndWritesItWhenClosed)
{
    testing_support::TMessageBoxRecorder boxes(TMsgAnswer::Yes);
    TfmFeedPrgTplDict* window = ::ShowBrowser<TfmFeedPrgTplDict>(AppContext(), nullptr);
    ASSERT_NE(window, nullptr);
    window->resize(1100, 720);
    window->show();
    QApplication::setActiveWindow(window);
    window->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(window->windowTitle().contains(QStringLiteral("Шаблоны кормовой программы")), true);

    // The broilers' template has no cattle equation system.
    window->frmGroups->SetSelGroupID(2);
    QApplication::processEvents();
    TDataSet* list = window->DefaultDataSet();
    ASSERT_TRUE(list->Locate(QStringLiteral("FPT_ID"), 1));
    EXPECT_EQ(list->FieldByName(QStringLiteral("CALC_METHOD_NAME")).AsString(), QString());
    testing_support::SaveShot(window, "feed-prg-tpl-broilers");

    // The dairy herd's group and template.
    window->frmGroups->SetSelGroupID(3);
    QApplication::processEvents();
    ASSERT_TRUE(list->Locate(QStringLiteral("FPT_ID"), 2));
    EXPECT_EQ(list->FieldByName(QStringLiteral("CALC_METHOD_NAME")).AsString(), QStringLiteral("Нормы по чистой энергии лактации"));
    EXPECT_EQ(list->FieldByName(QStringLiteral("BST_NAME")).AsString(), QStringLiteral("Коровы"));
    ASSERT_TRUE(testing_support::WaitUntil([&] { return window->fmFPTplEntryEditor->Template() != nullptr; }));
    TfmFeedPrgTplEntryEditor& editor = *window->fmFPTplEntryEditor;
    TDBGridEh& grid = *editor.dgrDDB;
    EXPECT_EQ(Titles(grid).join(QLatin1Char('|')).toStdString(),
              " Параметр|Раздой/Коровы дойные…|Середина лактации/Коровы дойные…|"
              "Конец лактации/Коровы глубокостельные…|Сухостой/Коровы сухостойные…| Итого");
    const int milk = RowOf(grid, QStringLiteral("Суточный удой, кг"));
    const int housing = RowOf(grid, QStringLiteral("Содержание"));
    ASSERT_GE(milk, 0);
    ASSERT_GE(housing, 0);
    EXPECT_EQ(Text(grid, housing, 1), QStringLiteral("Беспривязное"));
    // A delivered template changes only in the database developer's mode.
    EXPECT_FALSE(editor.acAddPhase->isEnabled());
    ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, milk, 1));
    QTest::keyClicks(&grid, QStringLiteral("5"));
    EXPECT_EQ(grid.InplaceEditor(), nullptr) << "typing into a delivered template opens no editor";
    // The window says why, and the way to an own copy; so does a filled cell's button.
    const QString note = QStringLiteral("Это шаблон программы: он доступен только для просмотра. Чтобы изменить его, "
                                        "сделайте свою копию командой «Копировать» (F2).");
    EXPECT_TRUE(window->lblProgramTpl->isVisible());
    EXPECT_EQ(window->lblProgramTpl->text(), note);
    boxes.Clear();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid.EditButtonRect(GridCellRect(grid, milk, 1)).center());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, note);
    testing_support::SaveShot(window, "feed-prg-tpl-grid-delivered");

    // A copy of it for the farm (F2), named in the property dialog.
    TDialogDriver<TfmFeedPrgTplPropDlg> properties([&](TfmFeedPrgTplPropDlg& dlg) {
        EXPECT_EQ(dlg.cbxEquation->currentText(), QStringLiteral("Нормы по чистой энергии лактации"));
        EXPECT_EQ(dlg.cbxGroup->text(), QStringLiteral("Крупный рогатый скот"));
        // Two templates cannot have one name, blanks around it or not.
        dlg.edtName->setText(QStringLiteral(" Дойное стадо: фазы лактации "));
        boxes.Clear();
        dlg.bbOK->click();
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Наименование \"Дойное стадо: фазы лактации\" повторяет уже существующее!"));
        dlg.edtName->selectAll();
        TypeKeysInto(dlg.edtName, QStringLiteral("Дойное стадо фермы"));
        testing_support::SaveShot(&dlg, "feed-prg-tpl-properties");
        dlg.bbOK->click();
    });
    window->acCopy->trigger();
    QApplication::processEvents();
    ASSERT_EQ(properties.Count, 1);
    ASSERT_TRUE(testing_support::WaitUntil([&] {
        return editor.Template() && editor.Template()->Name() == QStringLiteral("Дойное стадо фермы");
    }));
    EXPECT_LT(editor.Template()->ID(), 0);
    EXPECT_TRUE(editor.acAddPhase->isEnabled());
    EXPECT_FALSE(window->lblProgramTpl->isVisible()) << "the user's own copy takes edits";

    TFeedPrgTemplate& tpl = *editor.Template();
    // A milk yield typed into the first phase.
    // A milk yield typed into the first phase: the grid hears of that row alone.
    QSignalSpy resets(grid.Model(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(grid.Model(), &QAbstractItemModel::dataChanged);
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(grid, milk, 1, QStringLiteral("42,5")));
    EXPECT_EQ(tpl.TemplateItemList()[0]->GetRowByParamID(8)->StoredValue(), 42.5);
    EXPECT_EQ(Text(grid, milk, 1), FloatToStr(42.5));
    EXPECT_EQ(grid.InplaceEditor(), nullptr) << "Enter closes the cell's editor";
    EXPECT_EQ(resets.count(), 0);
    ASSERT_GT(changes.count(), 0);
    for (const QList<QVariant>& change : changes) {
        EXPECT_EQ(change[0].toModelIndex().row(), milk);
        EXPECT_EQ(change[1].toModelIndex().row(), milk);
    }
    testing_support::SaveShot(window, "feed-prg-tpl-grid-typed");

    // Esc drops what was typed; a text that is no number is refused and stays to be mended.
    ASSERT_NO_FATAL_FAILURE(StartTyping(grid, milk, 2, QStringLiteral("77")));
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(grid.InplaceEditor(), nullptr);
    EXPECT_NE(tpl.TemplateItemList()[1]->GetRowByParamID(8)->StoredValue(), 77);
    boxes.Clear();
    ASSERT_NO_FATAL_FAILURE(StartTyping(grid, milk, 2, QStringLiteral("abc")));
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Введите значение параметра в ячейку!"));
    ASSERT_NE(grid.InplaceEditor(), nullptr) << "the refused text stays in the cell";
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(grid.InplaceEditor(), nullptr);
    // A value the user types is not a value to choose: the cell's button says so.
    boxes.Clear();
    ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, milk, 2));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid.EditButtonRect(GridCellRect(grid, milk, 2)).center());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Введите значение параметра в ячейку!"));

    // The housing of the second phase chosen in the value dialog (Enter on the cell).
    TDialogDriver<TfmFeedPrgTplParamValueDlg> value([](TfmFeedPrgTplParamValueDlg& dlg) {
        EXPECT_EQ(dlg.cbxParamValues->currentText(), QStringLiteral("Беспривязное"));
        dlg.cbxParamValues->setCurrentIndex(dlg.cbxParamValues->findText(QStringLiteral("Привязное с выгулом")));
        dlg.bbOK->click();
    });
    ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, housing, 2));
    QTest::keyClicks(&grid, QStringLiteral("1"));
    EXPECT_EQ(grid.InplaceEditor(), nullptr) << "a listed value is chosen, not typed";
    resets.clear();
    changes.clear();
    QTest::keyClick(&grid, Qt::Key_Return);
    ASSERT_EQ(value.Count, 1);
    EXPECT_EQ(tpl.TemplateItemList()[1]->GetRowByParamID(14)->StoredValue(), 1);
    EXPECT_EQ(Text(grid, housing, 2), QStringLiteral("Привязное с выгулом"));
    EXPECT_EQ(resets.count(), 0);
    for (const QList<QVariant>& change : changes)
        EXPECT_EQ(change[0].toModelIndex().row(), housing);
    // The cell's button opens the same dialog; cancelled, it changes nothing.
    TDialogDriver<TfmFeedPrgTplParamValueDlg> look([](TfmFeedPrgTplParamValueDlg& dlg) {
        EXPECT_EQ(dlg.cbxParamValues->currentText(), QStringLiteral("Привязное с выгулом"));
        dlg.bbCancel->click();
    });
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid.EditButtonRect(GridCellRect(grid, housing, 2)).center());
    ASSERT_EQ(look.Count, 1);
    EXPECT_EQ(tpl.TemplateItemList()[1]->GetRowByParamID(14)->StoredValue(), 1);

    // A new phase (Ins): refused without product and with a repeated name, then taken.
    int phaseDialogs = 0;
    TDialogDriver<TfmFeedPrgTplItemDlg> phase([&](TfmFeedPrgTplItemDlg& dlg) {
        ++phaseDialogs;
        EXPECT_EQ(dlg.edtName->text(), QStringLiteral("Новая фаза"));
        dlg.edtName->clear();
        TypeKeysInto(dlg.edtName, QStringLiteral("Раздой"));
        // The kind chosen in its picker: heifers.
        {
            TModalDriverScope picker([](QDialog& d) {
                auto* groups = dynamic_cast<TfmSimpleGroupObjectBrowser*>(&d);
                ASSERT_NE(groups, nullptr);
                groups->frmGroups->SetSelGroupID(18);
                QApplication::processEvents();
                groups->bbOK->click();
            });
            dlg.cbxBeastChange();
        }
        EXPECT_EQ(dlg.cbxBeast->text(), QStringLiteral("Тёлки"));
        boxes.Clear();
        dlg.bbOK->click();
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Укажите значение в поле \"Продукт\""));
        dlg.cbxProduct->setCurrentIndex(dlg.cbxProduct->findData(101));
        dlg.bbOK->click();
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        EXPECT_EQ(boxes.Boxes()[1].Text, QStringLiteral("Наименование \"Раздой\" повторяет уже существующее!"));
        dlg.edtName->clear();
        TypeKeysInto(dlg.edtName, QStringLiteral("Тёлки на доращивании"));
        testing_support::SaveShot(&dlg, "feed-prg-tpl-phase-dialog");
        dlg.bbOK->click();
    });
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Insert);
    ASSERT_EQ(phaseDialogs, 1);
    ASSERT_EQ(tpl.TemplateItemList().size(), 5u);
    const TFeedPrgTemplateItem& heifers = *tpl.TemplateItemList()[4];
    EXPECT_EQ(heifers.Name(), QStringLiteral("Тёлки на доращивании"));
    EXPECT_EQ(heifers.ProdID(), 101);
    EXPECT_NE(heifers.GetRowByParamID(2), nullptr) << "the daily gain of cattle";
    EXPECT_EQ(Titles(grid).value(5), QStringLiteral("Тёлки на доращивании/Тёлки…"));
    EXPECT_EQ(grid.SelectedIndex(), 5) << "the new phase's column is the current one";
    testing_support::SaveShot(window, "feed-prg-tpl-dictionary");

    // The dry cows' phase deleted with the Delete key, after the question.
    boxes.Clear();
    ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, 0, 4));
    QTest::keyClick(&grid, Qt::Key_Delete);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Удалить Сухостой/Коровы сухостойные…?"));
    EXPECT_EQ(tpl.TemplateItemList().size(), 4u);
    EXPECT_EQ(tpl.GetTemplateItemByName(QStringLiteral("Сухостой")), nullptr);

    // Closed with OK, the window writes the template.
    boxes.Clear();
    QTest::mouseClick(window->bbOk, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front().Text.toStdString();
    testing_support::DeleteOpenBrowsers();
    TFeedPrgTemplateDct stored(&AppContext(), nullptr);
    stored.Load(nullptr);
    const TFeedPrgTemplate* again = stored.GetByName(QStringLiteral("Дойное стадо фермы"));
    ASSERT_NE(again, nullptr);
    QStringList names;
    for (const auto& item : again->TemplateItemList())
        names << item->Name();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Раздой"), QStringLiteral("Середина лактации"),
                                  QStringLiteral("Конец лактации"), QStringLiteral("Тёлки на доращивании")}));
    EXPECT_EQ(again->TemplateItemList()[0]->GetRowByParamID(8)->StoredValue(), 42.5);
    EXPECT_EQ(again->TemplateItemList()[1]->GetRowByParamID(14)->StoredValue(), 1);
}

TEST_F(FeedPrgTplDictTest, AComputedParameterFollowsTheValuesItIsComputedFromRowByRow)
{
    testing_support::TMessageBoxRecorder boxes(TMsgAnswer::Yes);
    // A parameter computed from the milk yield, summed over the phases.
    constexpr int kMilkOfPhase = 901;
    TRcpParamsDct* params = AppRcpParamsDct(AppContext());
    ASSERT_NE(params, nullptr);
    params->Add(std::make_unique<TRcpParam>(kMilkOfPhase, QStringLiteral("Молоко за фазу, т"), 85, rptScriptTotalParam,
                                            rpdtDouble))
        ->SetScript(QStringLiteral("__901 := Get('__8') * 0.1;"));
    TfmFeedPrgTplDict* window = OpenOnDairyTemplate();
    ASSERT_NE(window, nullptr);
    TFeedPrgTemplate* tpl = CopyTemplate(*window, QStringLiteral("Стадо с расчётом молока"));
    ASSERT_NE(tpl, nullptr);
    TfmFeedPrgTplEntryEditor& editor = *window->fmFPTplEntryEditor;
    TDBGridEh& grid = *editor.dgrDDB;

    // The parameter added with Ctrl+Ins, checked in its list.
    TDialogDriver<TfmSelRacionParams> choice([&](TfmSelRacionParams& dlg) {
        for (int i = 0; i < dlg.clbParams->count(); ++i)
            if (dlg.clbParams->item(i)->text() == QStringLiteral("Молоко за фазу, т"))
                dlg.clbParams->item(i)->setCheckState(Qt::Checked);
        dlg.bbOK->click();
    });
    ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, 0, 1));
    QTest::keyClick(&grid, Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_EQ(choice.Count, 1);
    const int milk = RowOf(grid, QStringLiteral("Суточный удой, кг"));
    const int computed = RowOf(grid, QStringLiteral("Молоко за фазу, т"));
    ASSERT_GE(milk, 0);
    ASSERT_EQ(computed, milk + 1) << "in the parameters' order";
    const int total = grid.Columns().Count() - 1;
    EXPECT_EQ(Titles(grid).value(total), QStringLiteral(" Итого"));

    // Computed values are not typed.
    ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, computed, 1));
    QTest::keyClicks(&grid, QStringLiteral("3"));
    EXPECT_EQ(grid.InplaceEditor(), nullptr);

    // The yields of two phases typed: the computed row follows each, with its total.
    QSignalSpy resets(grid.Model(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(grid.Model(), &QAbstractItemModel::dataChanged);
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(grid, milk, 1, QStringLiteral("40")));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(grid, milk, 2, QStringLiteral("25.5")));
    EXPECT_EQ(Text(grid, computed, 1), FloatToStr(4));
    EXPECT_EQ(Text(grid, computed, 2), FloatToStr(2.55));
    TDataSet& table = editor.DM()->mdsMainData;
    double expected = 0;
    for (const auto& phase : tpl->TemplateItemList())
        if (const TFeedPrgTemplateItemRow* row = phase->GetRowByParamID(kMilkOfPhase))
            expected += row->Value();
    {
        TDataSet::TRecordScope scope(table, computed);
        EXPECT_NEAR(table.FieldByName(QStringLiteral("FP_TPL_PARAM_TOTAL")).AsFloat(), expected, 1e-9);
    }
    EXPECT_NE(Text(grid, computed, total), QString());
    EXPECT_EQ(resets.count(), 0);
    QSet<int> rows;
    for (const QList<QVariant>& change : changes)
        for (int r = change[0].toModelIndex().row(); r <= change[1].toModelIndex().row(); ++r)
            rows.insert(r);
    EXPECT_EQ(rows, (QSet<int>{milk, computed})) << "only the typed and the computed rows are announced";
    testing_support::SaveShot(window, "feed-prg-tpl-grid-computed");

    // An emptied cell takes the phase's value away, and the computed one follows.
    ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, milk, 2));
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_NE(grid.InplaceEditor(), nullptr);
    auto* line = qobject_cast<QLineEdit*>(grid.InplaceEditor());
    ASSERT_NE(line, nullptr);
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClick(line, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(tpl->TemplateItemList()[1]->GetRowByParamID(8), nullptr);
    EXPECT_EQ(Text(grid, milk, 2), QString());
    EXPECT_EQ(Text(grid, computed, 2), FloatToStr(0));

    // A value still being typed goes in with the next command: the first
    // phase moved right keeps it, and the grid stays on the moved phase.
    ASSERT_NO_FATAL_FAILURE(StartTyping(grid, milk, 1, QStringLiteral("33")));
    const TFeedPrgTemplateItem* first = tpl->TemplateItemList()[0].get();
    QTest::mouseClick(editor.dxToolbar->widgetForAction(editor.acMoveRight), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(tpl->IndexOf(first), 1);
    EXPECT_EQ(first->GetRowByParamID(8)->StoredValue(), 33);
    EXPECT_TRUE(Titles(grid).value(2).startsWith(first->Name() + QLatin1Char('/')));
    EXPECT_EQ(grid.SelectedIndex(), 2);
    EXPECT_EQ(Text(grid, milk, 2), FloatToStr(33));
    EXPECT_EQ(Text(grid, computed, 2), FloatToStr(3.3));
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front().Text.toStdString();
}

} // namespace
