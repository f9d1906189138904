// The template dictionary window of the signed-in application, driven as a
// user drives it: the delivered templates listed with their kind and
// equation system, the current template in the grid below (a column per
// phase), a value typed into a cell, a housing chosen in the value dialog,
// a phase added through its dialog (refused while it lacks a product, or
// repeats a name), a phase deleted with the Delete key; closed, the window
// with OK it writes the template, which a new load finds as it was left.
#include "tests/app/AppDbTestSupport.h"

#include "app/ProcessContext.h"

#include "core/forms/FormSupport.h"
#include "platform/base/Format.h"
#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DBEdits.h"
#include "programmes/forms/templates/FeedPrgTplDict.h"
#include "programmes/forms/templates/FeedPrgTplEntryEditor.h"
#include "programmes/templates/FeedPrgTemplateClasses.h"
#include "tests/dictionaries/framework/browsers/OpenBrowsers.h"
#include "tests/support/Shots.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

namespace {

// Types the text key by key (QTest types ASCII only).
void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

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
    static QStringList Titles(const QTableWidget& grid)
    {
        QStringList titles;
        for (int c = 0; c < grid.columnCount(); ++c)
            titles << grid.horizontalHeaderItem(c)->text();
        return titles;
    }
    static int RowOf(const QTableWidget& grid, const QString& name)
    {
        for (int r = 0; r < grid.rowCount(); ++r)
            if (grid.item(r, 0)->text() == name)
                return r;
        return -1;
    }
    // Clicks the cell and types into it as a user does (typing starts the edit).
    static void TypeIntoCell(QTableWidget& grid, int row, int column, const QString& text)
    {
        const QRect cell = grid.visualRect(grid.model()->index(row, column));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QApplication::processEvents();
        ASSERT_EQ(grid.currentRow(), row);
        ASSERT_EQ(grid.currentColumn(), column);
        QTest::keyClicks(&grid, text.left(1));
        QApplication::processEvents();
        auto* editor = grid.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << "the cell is being edited";
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
};

TEST_F(FeedPrgTplDictTest, TheWindowEditsATemplateAsAUserDoesAndWritesItWhenClosed)
{
    testing_support::TMessageBoxRecorder boxes(TMsgAnswer::Yes);
    TfmFeedPrgTplDict* window = ShowBrowser<TfmFeedPrgTplDict>(AppContext(), nullptr);
    ASSERT_NE(window, nullptr);
    window->resize(1100, 720);
    window->show();
    QApplication::setActiveWindow(window);
    window->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(window->windowTitle().contains(QStringLiteral("Шаблоны кормовой программы")), true);

    // The dairy herd's group and template.
    window->frmGroups->SetSelGroupID(3);
    QApplication::processEvents();
    TDataSet* list = window->DefaultDataSet();
    ASSERT_TRUE(list->Locate(QStringLiteral("FPT_ID"), 2));
    EXPECT_EQ(list->FieldByName(QStringLiteral("CALC_METHOD_NAME")).AsString(), QStringLiteral("Нормы по чистой энергии лактации"));
    EXPECT_EQ(list->FieldByName(QStringLiteral("BST_NAME")).AsString(), QStringLiteral("Коровы"));
    ASSERT_TRUE(testing_support::WaitUntil([&] { return window->fmFPTplEntryEditor->Template() != nullptr; }));
    TfmFeedPrgTplEntryEditor& editor = *window->fmFPTplEntryEditor;
    QTableWidget& grid = *editor.dgrDDB;
    EXPECT_EQ(Titles(grid).join(QLatin1Char('|')).toStdString(),
              " Параметр|Раздой/Коровы дойные…|Середина лактации/Коровы дойные…|"
              "Конец лактации/Коровы глубокостельные…|Сухостой/Коровы сухостойные…| Итого");
    const int milk = RowOf(grid, QStringLiteral("Суточный удой, кг"));
    const int housing = RowOf(grid, QStringLiteral("Содержание"));
    ASSERT_GE(milk, 0);
    ASSERT_GE(housing, 0);
    EXPECT_EQ(grid.item(housing, 1)->text(), QStringLiteral("Беспривязное"));
    // A delivered template changes only in the database developer's mode.
    EXPECT_FALSE(editor.acAddPhase->isEnabled());
    EXPECT_FALSE(grid.item(milk, 1)->flags() & Qt::ItemIsEditable);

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
        TypeText(dlg.edtName, QStringLiteral("Дойное стадо фермы"));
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

    TFeedPrgTemplate& tpl = *editor.Template();
    // A milk yield typed into the first phase.
    TypeIntoCell(grid, milk, 1, QStringLiteral("42,5"));
    EXPECT_EQ(tpl.TemplateItemList()[0]->GetRowByParamID(8)->StoredValue(), 42.5);
    EXPECT_EQ(grid.item(milk, 1)->text(), FloatToStr(42.5));

    // The housing of the second phase chosen in the value dialog (Enter on the cell).
    TDialogDriver<TfmFeedPrgTplParamValueDlg> value([](TfmFeedPrgTplParamValueDlg& dlg) {
        EXPECT_EQ(dlg.cbxParamValues->currentText(), QStringLiteral("Беспривязное"));
        dlg.cbxParamValues->setCurrentIndex(dlg.cbxParamValues->findText(QStringLiteral("Привязное с выгулом")));
        dlg.bbOK->click();
    });
    grid.setFocus();
    grid.setCurrentCell(housing, 2);
    QTest::keyClick(&grid, Qt::Key_Return);
    ASSERT_EQ(value.Count, 1);
    EXPECT_EQ(tpl.TemplateItemList()[1]->GetRowByParamID(14)->StoredValue(), 1);
    EXPECT_EQ(grid.item(housing, 2)->text(), QStringLiteral("Привязное с выгулом"));

    // A new phase (Ins): refused without product and with a repeated name, then taken.
    int phaseDialogs = 0;
    TDialogDriver<TfmFeedPrgTplItemDlg> phase([&](TfmFeedPrgTplItemDlg& dlg) {
        ++phaseDialogs;
        EXPECT_EQ(dlg.edtName->text(), QStringLiteral("Новая фаза"));
        dlg.edtName->clear();
        TypeText(dlg.edtName, QStringLiteral("Раздой"));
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
        TypeText(dlg.edtName, QStringLiteral("Тёлки на доращивании"));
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
    EXPECT_EQ(grid.horizontalHeaderItem(5)->text(), QStringLiteral("Тёлки на доращивании/Тёлки…"));
    testing_support::SaveShot(window, "feed-prg-tpl-dictionary");

    // The dry cows' phase deleted with the Delete key, after the question.
    boxes.Clear();
    grid.setCurrentCell(0, 4);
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

} // namespace
