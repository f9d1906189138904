// The formula book editor on a copy of the
// distribution database, driven as a user would: the window opened
// with its book buttons, a raw material's inherited script edited, test-run and
// saved as its own, a fault shown where it stands, the delivered book kept
// read-only outside developer mode, new books and global scripts; book
// buttons dragged into another order and the tree row kept; the raw
// window's formula page showing the raw's formula read-only.
#include "tests/formulas/forms/TypeText.h"
#include "tests/formulas/forms/FormulaFormsDbFixture.h"

#include "core/AttributesList.h"
#include "core/forms/GridUtils.h"
#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/raw/forms/RawPropsFrame.h"
#include "dictionaries/reference/Qlt.h"
#include "formulas/forms/FormulaFormsWiring.h"
#include "formulas/forms/QMBookEditor.h"
#include "platform/base/Format.h"
#include "formulas/forms/QMBooks.h"
#include "formulas/scripts/RawGlobalScripts.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using namespace DemoRaw;

// Both keys also stand as literals in the SQL text below, so changing a value here means changing
// those strings too. User books have negative keys, which the copy test checks with copy < 0.
constexpr int Delivered = 1, UserBook = -5;

// Fixture for the tests below: Open builds the window, SelectNode moves in its tree, and Type or
// SetScript work on the script frame of the node reached that way. The inherited Boxes records
// message boxes and answers them with the reply set beforehand, so a test sets the answer before
// it triggers the action that asks.
class QMBookEditorTest : public FormulaFormsDbTest {
protected:
    // Builds the user book as a full copy of book 1: first the book row, then the formulas and
    // global scripts that refer to it. Both books thus start with the same scripts, and a test can
    // save into -5 and then check that 1 did not change.
    QStringList BeforeStart() const override
    {
        return {QStringLiteral("insert into LIB_QM_BOOKS (BOOK_ID, NAME, COMMENT) values (-5, 'Своя', 'копия')"),
                QStringLiteral("insert into LIB_QM_FORMULS (BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) "
                               "select -5, RAW_GROUP_ID, RAW_ID, SCRIPT from LIB_QM_FORMULS where BOOK_ID = 1"),
                QStringLiteral("insert into LIB_QM_GLOB_SCRIPT (BOOK_ID, RAW_ID, GS_NAME) select -5, RAW_ID, GS_NAME from LIB_QM_GLOB_SCRIPT where BOOK_ID = 1")};
    }
    void TearDown() override
    {
        // The window has to go before the base class tears down what it was built on. Left to the
        // member's destructor, it would be destroyed only after TearDown had finished.
        Editor.reset();
        FormulaFormsDbTest::TearDown();
    }
    // The editor in the application's context, or in `context`.
    TfmQMBookEditor& Open(int book, const TAppContext* context = nullptr)
    {
        Editor = std::make_unique<TfmQMBookEditor>(context ? *context : Context);
        Editor->Initialize();
        Editor->show();
        // Lets the events of showing the window run before a book is chosen, as they would have
        // for a user who clicks a button.
        QApplication::processEvents();
        Editor->SelectBookButton(book);
        return *Editor;
    }
    // isGroup is needed because raw materials and groups have separate key ranges and a number
    // alone does not name a node. The ASSERT leaves only this helper: if the node is missing, the
    // failure is recorded and the calling test goes on with the old selection.
    void SelectNode(int itemID, bool isGroup)
    {
        QTreeWidgetItem* node = Editor->FindNode(itemID, isGroup);
        ASSERT_TRUE(node) << itemID;
        Editor->dbtGroups->setCurrentItem(node);
        QApplication::processEvents();
    }
    // Valid only after Open, since it dereferences Editor.
    TfmQMScriptEditor& Script() { return *Editor->fmScriptEditor; }
    // The text arrives as typed input rather than through a setter, so a read-only editor can show
    // that it ignores it. The tests of the delivered book and of the inherited view rely on that.
    void Type(const QString& keys)
    {
        Script().sedtScript->setFocus();
        TypeText(Script().sedtScript, keys);
    }
    // Typing over the full selection replaces the old script, so what stays is exactly the given
    // text.
    void SetScript(const QString& text)
    {
        Script().sedtScript->selectAll();
        Type(text);
    }
    // 0 means the raw has no script of its own in that book, 1 that it has one. Global scripts
    // keep their formulas under RAW_ID in the same table, so the count serves them too.
    int OwnRows(int book, int raw) { return Count(QStringLiteral("select count(*) from LIB_QM_FORMULS where BOOK_ID = ? and RAW_ID = ?"), {book, raw}); }
    // Gives an empty string when no box was shown, so a comparison fails with readable text
    // instead of calling back() on an empty list.
    QString LastBox() const { return Boxes.Boxes().empty() ? QString() : Boxes.Boxes().back().Text; }

    std::unique_ptr<TfmQMBookEditor> Editor;
};

TEST_F(QMBookEditorTest, ARawMaterialShowsItsGroupsScriptAndGetsItsOwnWhenSaved)
{
    Open(UserBook);
    SelectNode(Maize, false);
    // The node keeps the raw's key multiplied by 1000, so a raw with id 12 would carry 12000 and
    // not be taken for group 12.
    EXPECT_TRUE(Editor->FindNode(Maize, false)->data(0, Qt::UserRole + 3).toInt() == Maize * 1000) << "raw keys are apart from group keys";
    EXPECT_TRUE(Script().edtInfoScript->text().contains(QStringLiteral("не имеет собственного набора формул"))) << Script().edtInfoScript->text().toStdString();
    EXPECT_FALSE(Script().sedtScript->text().isEmpty()) << "the root group's script, with names";
    EXPECT_FALSE(Script().ScriptReadOnly());
    // The statement is added to the inherited script, not put in its place. Lines count from zero,
    // so lines() is one past the last line and the caret lands at the end.
    Script().sedtScript->setCursorPosition(Script().sedtScript->lines(), 0);
    Type(QStringLiteral("\ntmp20 := 1;"));
    EXPECT_TRUE(Script().acSaveDB->isEnabled());
    // The question comes up inside trigger(), so the answer has to be ready before it.
    Boxes.SetAnswer(TMsgAnswer::Yes);
    Script().acSaveDB->trigger();
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_TRUE(Boxes.Boxes()[0].Text.contains(QStringLiteral("перестанет быть наследуемым")));
    EXPECT_EQ(OwnRows(UserBook, Maize), 1);
    EXPECT_EQ(OwnRows(Delivered, Maize), 0) << "the delivered book is untouched";
    EXPECT_FALSE(Script().Modified());
    EXPECT_TRUE(Script().edtInfoScript->text().startsWith(QStringLiteral("Текущий набор формул принадлежит объекту"))) << Script().edtInfoScript->text().toStdString();
    // The test never triggers acRun, so the success message is expected from saving without a
    // separate run.
    EXPECT_EQ(Script().edtScriptError->text(), QStringLiteral("Скрипт выполнен успешно"));
}

TEST_F(QMBookEditorTest, ACompileFaultPutsTheCaretOnItsLineAndWritesNothing)
{
    Open(UserBook);
    SelectNode(Maize, false);
    // The third statement has no value after the assignment, so the fault belongs to line index 2.
    SetScript(QStringLiteral("tmp1 := 1;\ntmp2 := 2;\ntmp3 := ;"));
    Script().sedtScript->setCursorPosition(0, 0);
    Script().acRun->trigger();
    EXPECT_FALSE(Script().RunStatusOk());
    EXPECT_EQ(Script().sedtScript->Caret().first, 2) << "the third line";
    EXPECT_EQ(Script().sedtScript->ErrorLine(), 2);
    // The message counts lines from one while the editor counts from zero: index 2 is shown as 3.
    EXPECT_TRUE(Script().edtScriptError->text().contains(QStringLiteral("   3 : "))) << Script().edtScriptError->text().toStdString();
    Boxes.SetAnswer(TMsgAnswer::Yes);
    Script().acSaveDB->trigger();
    // Even with Yes to every question the faulty script is not stored, and the text stays modified
    // so the user does not lose it.
    EXPECT_EQ(OwnRows(UserBook, Maize), 0);
    EXPECT_TRUE(Script().Modified());

    // Leaving the node with Yes to the question keeps the user on it.
    QTreeWidgetItem* before = Editor->dbtGroups->currentItem();
    // The Yes set above is still in force and the script is still modified. Moving to another node
    // therefore asks, the faulty script cannot be saved, and the current item must be the same
    // node as before.
    Editor->dbtGroups->setCurrentItem(Editor->FindNode(Wheat, false));
    EXPECT_EQ(Editor->dbtGroups->currentItem(), before);
}

TEST_F(QMBookEditorTest, AnUnknownNameInGetIsShownWhereItStands)
{
    Open(UserBook);
    SelectNode(Maize, false);
    SetScript(QStringLiteral("tmp1 := 1;\ntmp2 := Get('Нет такого');"));
    EXPECT_FALSE(Script().RunScript());
    EXPECT_EQ(Script().sedtScript->Caret(), std::make_pair(1, 13));
    EXPECT_TRUE(Script().edtScriptError->text().startsWith(QStringLiteral("Неправильно задано имя \"Нет такого\""))) << Script().edtScriptError->text().toStdString();
}

TEST_F(QMBookEditorTest, ATestRunOnARawMaterialShowsWhatItComputesFromItsStoredValues)
{
    Open(UserBook);
    SelectNode(Maize, false);
    const QString energy = QltDct()->GetByID(123)->QltName().trimmed(), protein = QltDct()->GetByID(7)->QltName().trimmed();
    // Scripts refer to nutrients by name, hence the names from the dictionary, trimmed. The
    // two-argument arg() fills both places in one pass, so a percent sign inside the first name is
    // not taken for a place mark.
    SetScript(QStringLiteral("%1 := 2 * %2;").arg(energy, protein));
    Script().acRun->trigger();
    EXPECT_TRUE(Script().RunStatusOk()) << Script().edtScriptError->text().toStdString();
    // The expected result is worked out from the raw's stored value: a stored 8.5 has to be shown
    // as 17. FloatToStr gives the number in the program's own format, and only the start and end
    // of the line are compared.
    const double cp = Raw(Maize).RawQltList().GetByID(7)->Value();
    ASSERT_EQ(Script().lbxRunResults->count(), 1);
    EXPECT_TRUE(Script().lbxRunResults->item(0)->text().startsWith(energy + QStringLiteral(": ")));
    EXPECT_TRUE(Script().lbxRunResults->item(0)->text().endsWith(FloatToStr(2 * cp))) << Script().lbxRunResults->item(0)->text().toStdString();
    EXPECT_EQ(OwnRows(UserBook, Maize), 0) << "a run writes nothing";
}

TEST_F(QMBookEditorTest, TheDeliveredBookIsReadOnlyAndKeptOutsideDeveloperMode)
{
    Open(Delivered);
    SelectNode(Maize, false);
    EXPECT_TRUE(Script().ScriptReadOnly());
    const QString text = Script().sedtScript->text();
    Type(QStringLiteral("xyz"));
    EXPECT_EQ(Script().sedtScript->text(), text);
    EXPECT_FALSE(Script().acSaveDB->isEnabled());
    EXPECT_FALSE(Script().acDelScript->isEnabled());
    // The delete action can be triggered for this book too; the refusal is a message box, and the
    // row count after it shows that nothing was removed.
    Editor->acDelete->trigger();
    EXPECT_EQ(LastBox(), QStringLiteral("Данный объект нельзя удалить,\r\nон необходим для обеспечения нормального функционирования программы."));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from LIB_QM_BOOKS where BOOK_ID = 1")), 1);

    MainDb()->SetDeveloperMode(true);
    // The test goes to the other book and back so that the node is loaded again with developer
    // mode on.
    Editor->SelectBookButton(UserBook);
    Editor->SelectBookButton(Delivered);
    SelectNode(Maize, false);
    EXPECT_FALSE(Script().ScriptReadOnly()) << "a developer maintains the delivered book";
}

TEST_F(QMBookEditorTest, AUserBookIsDeletedAfterTheQuestion)
{
    Open(UserBook);
    Boxes.SetAnswer(TMsgAnswer::Yes);
    Editor->acDelete->trigger();
    EXPECT_EQ(LastBox(), QStringLiteral("Вы действительно хотите удалить текущую систему оценки?"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from LIB_QM_BOOKS where BOOK_ID = -5")), 0);
    // The button has to vanish together with the row, and the window must not be left without a
    // current book.
    EXPECT_FALSE(Editor->BookButton(UserBook));
    EXPECT_EQ(Editor->CurrentBookID(), Delivered) << "another book is chosen";
}

TEST_F(QMBookEditorTest, AnEmptyBookNameIsRefusedAndTheDialogAskedAgain)
{
    Open(UserBook);
    int dialogs = 0;
    // The first dialog is confirmed empty, the second cancelled.
    std::function<void()> answer = [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Until the name dialog is the active modal window, which may be later than the first 20
        // ms, the function only tries again.
        if (!dlg || dlg->objectName() != QStringLiteral("InputQueryEx")) {
            QTimer::singleShot(20, answer);
            return;
        }
        if (++dialogs == 1) {
            // Return in the untouched field confirms an empty name. The next timer then waits for
            // the dialog that is expected to open again.
            QTest::keyClick(dlg->findChild<QLineEdit*>(QStringLiteral("edit0")), Qt::Key_Return);
            QTimer::singleShot(20, answer);
        } else {
            dlg->reject();
        }
    };
    QTimer::singleShot(20, answer);
    const int books = Count(QStringLiteral("select count(*) from LIB_QM_BOOKS"));
    Editor->acAdd->trigger();
    EXPECT_EQ(dialogs, 2);
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Название системы оценки не может быть пустым.\r\nВведите, пожалуйста, ее название."));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from LIB_QM_BOOKS")), books);

    // This hook stands in for the dialog: it fills the values, the name first, and returning true
    // counts as confirming them.
    Editor->EditBookParams = [](QStringList& v) {
        v = QStringList{QStringLiteral("Новая"), QString()};
        return true;
    };
    Editor->acNewCopyBook->trigger();
    const int copy = Scalar(QStringLiteral("select BOOK_ID from LIB_QM_BOOKS where NAME = 'Новая'")).toInt();
    EXPECT_LT(copy, 0);
    EXPECT_TRUE(Editor->BookButton(copy));
    // The copy is made from the book that is current, so it must hold as many formula rows as book
    // -5.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from LIB_QM_FORMULS where BOOK_ID = ?"), {copy}),
              Count(QStringLiteral("select count(*) from LIB_QM_FORMULS where BOOK_ID = -5")));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from LIB_QM_GLOB_SCRIPT where BOOK_ID = ?"), {copy}), 1);
}

TEST_F(QMBookEditorTest, GlobalScriptsAreAddedUnderTheirRootOnlyRenamedAndDeleted)
{
    Open(UserBook);
    SelectNode(GrainsGroup, true);
    Editor->acAddGroupGS->trigger();
    EXPECT_EQ(LastBox(), QStringLiteral("Добавить группу можно только в группу \"Глобальные формулы\"."));
    // The same action is now triggered on the root of the global scripts, the one place where it
    // may add a group.
    Editor->dbtGroups->setCurrentItem(Editor->GlobalScriptsRoot());
    Editor->acAddGroupGS->trigger();
    const int id = Editor->GetSelectedItemID();
    EXPECT_LT(id, TRawGlobalScripts::RootID) << "new, negative and below the root";
    EXPECT_EQ(Editor->dbtGroups->currentItem()->text(0), QStringLiteral("GS"));
    EXPECT_TRUE(Editor->IsGlobalScriptGroupSelected());

    Boxes.Clear();
    Editor->RenameGlobalScriptGroup(QStringLiteral("энергия для свиней"));
    // A name already in use is refused with a box that quotes the typed text. The next rename
    // shows that the group can still be renamed after that.
    EXPECT_EQ(LastBox(), QStringLiteral("Невозможно изменить имя т.к. группа с названием \"энергия для свиней\" уже существует."));
    Editor->RenameGlobalScriptGroup(QStringLiteral("Моя"));
    EXPECT_EQ(Scalar(QStringLiteral("select GS_NAME from LIB_QM_GLOB_SCRIPT where RAW_ID = ?"), {id}).toString(), QStringLiteral("Моя"));

    SetScript(QStringLiteral("tmp1 := 2;"));
    Boxes.SetAnswer(TMsgAnswer::Yes);
    Script().acSaveDB->trigger();
    EXPECT_EQ(OwnRows(UserBook, id), 1);
    // The Yes given for the save also answers any question here. Both the formula row and the row
    // with the name must go, or a script without a group would remain.
    Editor->acDelGroupGS->trigger();
    EXPECT_EQ(OwnRows(UserBook, id), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from LIB_QM_GLOB_SCRIPT where RAW_ID = ?"), {id}), 0);
    // Global script groups are found with isGroup false, that is, among the raw keys.
    EXPECT_FALSE(Editor->FindNode(id, false));
}

TEST_F(QMBookEditorTest, TheInheritedCodeViewShowsTheGroupScriptsAboveReadOnly)
{
    Open(UserBook);
    SelectNode(Sbm, false);
    TScriptEdit& ed = *Script().sedtScript;
    // Taken before the view is switched on: it is the last part of the combined text and also what
    // must come back when the view is switched off.
    const QString own = ed.text();
    ASSERT_TRUE(own.startsWith(QStringLiteral("Inherit;"))) << "the protein group's script, which inherits";
    // Builds the comment line that stands above each group's script in the combined view, with the
    // group's name between the rows of asterisks.
    const auto header = [this](int group) {
        return QStringLiteral("//*************************  %1  *************************//")
            .arg(Scalar(QStringLiteral("select RAW_GROUP_NAME from V_RAW_GROUPS where RAW_GROUP_ID = ?"), {group}).toString());
    };
    QString above = Scalar(QStringLiteral("select SCRIPT from LIB_QM_FORMULS where BOOK_ID = -5 and RAW_GROUP_ID = 2000")).toString();

    Script().acShowScriptWithInheritedCode->trigger();
    EXPECT_TRUE(Script().acShowScriptWithInheritedCode->isChecked());
    EXPECT_TRUE(Script().InheritedCodeShown());
    const QStringList lines = ed.text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.first(), header(2000)) << "the grain-feed root group's script on top";
    // The raw's nearest group comes last: its header, one empty line, then the script the editor
    // showed before.
    EXPECT_TRUE(ed.text().endsWith(header(ProteinGroup) + QStringLiteral("\n\n") + own));
    EXPECT_FALSE(ed.text().contains(QStringLiteral("__"))) << "with names, as the editor shows scripts";
    EXPECT_TRUE(ed.isReadOnly());
    EXPECT_EQ(Script().lblMode->text(), QStringLiteral("Только чтение"));
    const QString view = ed.text();
    Type(QStringLiteral("x"));
    EXPECT_EQ(ed.text(), view) << "the view takes no input";

    // A disabled action ignores trigger(), so it is switched on by force here to reach the refusal
    // in the save itself.
    Script().acSaveDB->setEnabled(true);
    Script().acSaveDB->trigger();
    EXPECT_EQ(LastBox(), QStringLiteral("Чтобы выполнить операцию сохранения, необходимо на панели управления выключить опцию "
                                        "\"Показать скрипт вместе с родительскими формулами\"."));
    EXPECT_EQ(OwnRows(UserBook, Sbm), 0);

    Script().acShowScriptWithInheritedCode->trigger();
    EXPECT_FALSE(Script().InheritedCodeShown());
    EXPECT_EQ(ed.text(), own);
    EXPECT_FALSE(ed.isReadOnly());
    // Switching the view on and off replaces the text twice, and neither change may count as an
    // edit, or leaving the node would ask to save.
    EXPECT_FALSE(Script().Modified());

    // A script that does not inherit has nothing to show above it.
    SelectNode(Maize, false);
    Boxes.Clear();
    Script().acShowScriptWithInheritedCode->trigger();
    EXPECT_EQ(LastBox(), QStringLiteral("Скрипт не содержит унаследованного кода."));
    // The action is checkable, so when there is nothing to show it has to take its own check mark
    // back.
    EXPECT_FALSE(Script().acShowScriptWithInheritedCode->isChecked());
    EXPECT_FALSE(ed.isReadOnly());
    // Another node leaves the view.
    SelectNode(Sbm, false);
    Script().acShowScriptWithInheritedCode->trigger();
    ASSERT_TRUE(Script().InheritedCodeShown());
    SelectNode(Maize, false);
    EXPECT_FALSE(Script().InheritedCodeShown());
    EXPECT_FALSE(Script().acShowScriptWithInheritedCode->isChecked());
    EXPECT_FALSE(ed.isReadOnly());
}

TEST_F(QMBookEditorTest, FontLineNumbersAndKeywordHighlightFollowTheirActions)
{
    Open(UserBook);
    SelectNode(Maize, false);
    TScriptEdit& ed = *Script().sedtScript;
    EXPECT_TRUE(Script().acSetNumLine->isChecked());
    // Margin 0 holds the line numbers. Its width is kept so that switching them off and on can be
    // checked to restore exactly the same width.
    const int numbered = ed.marginWidth(0);
    Script().acSetNumLine->trigger();
    EXPECT_FALSE(ed.LineNumbersVisible());
    EXPECT_LT(ed.marginWidth(0), numbered);
    Script().acSetNumLine->trigger();
    EXPECT_EQ(ed.marginWidth(0), numbered);

    // The font dialog, answered as a user would.
    QFont chosen = ed.EditorFont();
    // Four points more than now, for example 10 to 14, so the result cannot be mistaken for the
    // old font.
    chosen.setPointSize(chosen.pointSize() + 4);
    // Queued before the action is triggered, because acSetFont returns only after the dialog is
    // closed.
    QTimer::singleShot(50, [&] {
        auto* dlg = Script().findChild<QFontDialog*>(QStringLiteral("FontDialog"));
        ASSERT_TRUE(dlg && dlg->isVisible());
        dlg->setCurrentFont(chosen);
        dlg->accept();
    });
    Script().acSetFont->trigger();
    EXPECT_EQ(ed.EditorFont().pointSize(), chosen.pointSize());
    // The text is drawn with the lexer's font for each style, so changing only the editor's font
    // would not be seen in the script.
    EXPECT_EQ(ed.lexer()->font(int(TScriptStyle::Identifier)).pointSize(), chosen.pointSize());
    EXPECT_TRUE(ed.lexer()->font(int(TScriptStyle::Keyword)).bold()) << "keywords stay bold";
    QTimer::singleShot(50, [&] { Script().findChild<QFontDialog*>(QStringLiteral("FontDialog"))->reject(); });
    Script().acSetFont->trigger();
    EXPECT_EQ(ed.EditorFont().pointSize(), chosen.pointSize()) << "a cancelled dialog changes nothing";

    // The book editor shows no hover hints, so no keyword highlight either.
    EXPECT_FALSE(Script().acShowHint->isVisible());
    EXPECT_FALSE(Script().acSetIllumination->isEnabled());
    EXPECT_FALSE(ed.KeywordHighlight);
    // The highlight depends on two actions: hints must be on for acSetIllumination to be enabled,
    // and that action must itself be checked. It is checked already, so switching hints on is
    // enough to start the highlight, and triggering it afterwards stops it.
    Script().acShowHint->setChecked(true);
    EXPECT_TRUE(Script().acSetIllumination->isEnabled());
    EXPECT_TRUE(ed.KeywordHighlight);
    Script().acSetIllumination->trigger();
    EXPECT_FALSE(ed.KeywordHighlight);
}

TEST_F(QMBookEditorTest, TheBookListRefusesForbiddenCharactersAndKeepsDeliveredBooks)
{
    // One name for each case: a forbidden character at the start, one at the end, and a line break
    // in the middle.
    for (const QString& name : {QStringLiteral("!книга"), QStringLiteral("книга]"), QStringLiteral("две\nстроки")}) {
        Boxes.Clear();
        EXPECT_FALSE(TfmQMBooks::CheckBookName(name));
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("В названии справочника нельзя использовать символы: !@()|")));
    }
    EXPECT_TRUE(TfmQMBooks::CheckBookName(QStringLiteral("Книга 2")));
    auto* list = ::ShowBrowser<TfmQMBooks>(Context, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Справочники систем оценки питательности ингредиентов"));
    list->DefaultDataSet()->Locate(QStringLiteral("BOOK_ID"), Delivered);
    Boxes.Clear();
    // With Yes prepared, the book's survival cannot be put down to a declined question.
    Boxes.SetAnswer(TMsgAnswer::Yes);
    list->DeleteRecord();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from LIB_QM_BOOKS where BOOK_ID = 1")), 1);
    list->close();
    // Carries out a deferred deletion left by the close now, before the fixture is torn down,
    // instead of leaving it for a later event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(QMBookEditorTest, TheBookListPostsAValidNameAtOnceAndRefusesAnEmptyOne)
{
    auto* list = ::ShowBrowser<TfmQMBooks>(Context, nullptr);
    QApplication::processEvents();
    TDataSet& rows = *list->DefaultDataSet();
    TDBGridEh* grid = list->findChild<TDBGridEh*>(QStringLiteral("dgrDDB"));
    ASSERT_TRUE(grid);
    // Types over the name of the current book and commits the cell with the key.
    const auto typeName = [&](const QString& text, Qt::Key commit = Qt::Key_Return) {
        TColumnEh* name = FindGridColumn(grid, QStringLiteral("NAME"));
        ASSERT_TRUE(name);
        grid->SetSelectedIndex(name->Index());
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(grid->InplaceEditor());
        ASSERT_TRUE(editor);
        editor->selectAll();
        // Typing an empty text would send no key and leave the old name, so the selected text is
        // deleted with Backspace instead.
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Backspace);
        else
            TypeText(editor, text);
        QTest::keyClick(editor, commit);
        QApplication::processEvents();
    };
    ASSERT_TRUE(rows.Locate(QStringLiteral("BOOK_ID"), UserBook));

    Boxes.Clear();
    typeName(QStringLiteral("Своя, вторая"));
    ASSERT_EQ(Boxes.Boxes().size(), 1u) << "a comma is refused";
    EXPECT_EQ(rows.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("Своя"));

    Boxes.Clear();
    typeName(QStringLiteral("Своя вторая"), Qt::Key_Tab);
    EXPECT_TRUE(Boxes.Boxes().empty()) << LastBox().toStdString();
    EXPECT_EQ(rows.State(), dsBrowse) << "a valid name is posted at once, also when the cell is left sideways";
    EXPECT_EQ(rows.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("Своя вторая"));

    typeName(QString());
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Название справочника не должно быть пустым."));
    EXPECT_TRUE(rows.IsEditing()) << "the row stays in editing";
    ASSERT_TRUE(grid->EditorMode()) << "and its cell open";
    // Moving away tries the post again and says so again, in the same words.
    Boxes.Clear();
    // The key goes to the open cell editor, since the refused name left the cell in editing.
    QTest::keyClick(grid->InplaceEditor(), Qt::Key_Up);
    QApplication::processEvents();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Название справочника не должно быть пустым."));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("BOOK_ID")).AsInteger(), UserBook) << "the row stays current";

    Boxes.Clear();
    // The cell is still open and empty, so the new name is typed without F2 or a selection; the
    // editor is asked for again, not kept from earlier.
    auto* editor = qobject_cast<QLineEdit*>(grid->InplaceEditor());
    ASSERT_TRUE(editor);
    TypeText(editor, QStringLiteral("Своя третья"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(Boxes.Boxes().empty()) << LastBox().toStdString();
    EXPECT_EQ(rows.State(), dsBrowse);

    // Closing with OK on a row left without a name says nothing more and
    // keeps the window.
    typeName(QString());
    // The first Escape closes only the cell and the row stays in editing without a name. The
    // second one, sent to the grid further down, cancels the row.
    QTest::keyClick(grid->InplaceEditor(), Qt::Key_Escape);
    ASSERT_TRUE(rows.IsEditing());
    // Drops the box shown for the empty name, so only what the OK button causes is counted.
    Boxes.Clear();
    QTest::mouseClick(list->bbOk, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(Boxes.Boxes().empty()) << LastBox().toStdString();
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(rows.IsEditing());
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_EQ(rows.State(), dsBrowse);
    list->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Read from the database, not the grid: the last valid name was stored and the cancelled empty
    // one left no trace.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from LIB_QM_BOOKS where BOOK_ID = ? and NAME = 'Своя третья'"), {UserBook}), 1);
}

TEST_F(QMBookEditorTest, ABookButtonDraggedWithTheRightButtonTakesTheOthersPlace)
{
    Open(UserBook);
    const QList<QToolButton*> start = Editor->BookButtonsInOrder();
    ASSERT_GE(start.size(), 2);
    // Both events go to the pressed button, so the drop point is the target's centre in that
    // button's coordinates and usually lies outside it. If the next button starts 40 pixels lower,
    // a press at height 20 is released at height 60.
    const auto drag = [](QToolButton* from, QWidget* onto) {
        QTest::mousePress(from, Qt::RightButton, {}, from->rect().center());
        QTest::mouseRelease(from, Qt::RightButton, {}, from->mapFromGlobal(onto->mapToGlobal(onto->rect().center())));
        QApplication::processEvents();
    };
    // The top one onto the second: the two change places.
    drag(start[0], start[1]);
    QList<QToolButton*> now = Editor->BookButtonsInOrder();
    EXPECT_EQ(now[0], start[1]);
    EXPECT_EQ(now[1], start[0]);
    // Back from below: the dragged one lands above the other.
    drag(start[1], start[0]);
    // The whole list is compared, so the buttons that took no part must have kept their places as
    // well.
    EXPECT_EQ(Editor->BookButtonsInOrder(), start);
    // Dropped on the tree: nothing moves, and no book was chosen by it.
    const int book = Editor->CurrentBookID();
    drag(start[0], Editor->dbtGroups);
    EXPECT_EQ(Editor->BookButtonsInOrder(), start);
    EXPECT_EQ(Editor->CurrentBookID(), book);
}

TEST_F(QMBookEditorTest, TheSelectedTreeRowIsSelectedAgainWhenTheWindowOpens)
{
    // Settings held in memory and shared by both windows of this test, which is how the first
    // one's value reaches the second.
    class TMemoryVars : public TAbstAttributesList {
    } vars;
    TBrowserHost host;
    host.Settings = [&vars] { return &vars; };
    // The application's context with these variables.
    TAppContext context = Context;
    context.Browsers = &host;

    Open(UserBook, &context);
    SelectNode(ProteinGroup, true);
    const QString name = Editor->dbtGroups->currentItem()->text(0);
    Editor->close();
    EXPECT_EQ(vars.GetVarValues(QStringLiteral("TfmQMBookEditor.LastGrpID")).toInt(), ProteinGroup);
    Editor.reset();

    // Built by hand and not with Open, which would also choose a book: here the row must be
    // selected by the opening of the window alone.
    Editor = std::make_unique<TfmQMBookEditor>(context);
    Editor->Initialize();
    Editor->show();
    QApplication::processEvents();
    QTreeWidgetItem* current = Editor->dbtGroups->currentItem();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->text(0), name);
    EXPECT_EQ(Editor->GetSelectedItemID(), ProteinGroup);
    EXPECT_TRUE(Editor->IsGroupSelected());
}

TEST_F(QMBookEditorTest, TheRawWindowsFormulaPageShowsTheRawsFormulaReadOnly)
{
    // The page shows the formula of the book the program calculates with.
    ASSERT_TRUE(Context.Settings);
    // Set before the frame is created, so that the page finds the user's book as the one to show.
    Settings->SetCurrentQltCalcSystem(UserBook);
    TfrmRawProps props(Context);
    props.resize(800, 500);
    props.show();
    auto* view = props.tsFormulas->findChild<TfmQMScriptEditor*>();
    ASSERT_TRUE(view) << "the page holds the formula editor";
    props.SetRaw(&Raw(Sbm));
    EXPECT_TRUE(view->sedtScript->text().isEmpty()) << "a page not shown is loaded when it is chosen";
    // Choosing the page is what loads the script; SetRaw above only gave the frame its raw while
    // another page was in front.
    props.pgcRawProps->setCurrentWidget(props.tsFormulas);
    QApplication::processEvents();
    const QString shown = view->sedtScript->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Inherit;"))) << shown.toStdString() << " (the protein group's script)";
    EXPECT_FALSE(shown.contains(QStringLiteral("__"))) << "with names, as the editor shows scripts";
    EXPECT_TRUE(view->sedtScript->isReadOnly());
    EXPECT_FALSE(view->acSaveDB->isEnabled());
    view->sedtScript->setFocus();
    TypeText(view->sedtScript, QStringLiteral("x"));
    EXPECT_EQ(view->sedtScript->text(), shown) << "the page takes no input";
    // Without a raw the page is empty.
    props.SetRaw(nullptr);
    EXPECT_TRUE(view->sedtScript->text().isEmpty());
}

} // namespace
