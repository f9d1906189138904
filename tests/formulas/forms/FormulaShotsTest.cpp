// The formula windows in the states the documentation shows, each checked
// for what its picture shows: the formula script editor with a completion
// list open, the requirement script editor after a test run and after a
// faulty one, the equation-system editor, the inherited-code view, a larger
// font with a nutrient's hint and the editor without line numbers. The
// pictures themselves are taken only when PABULON_SHOTS names a folder;
// popups are painted onto their window.
#include "tests/formulas/forms/TypeText.h"
#include "tests/formulas/forms/FormulaFormsDbFixture.h"

#include "dictionaries/reference/Qlt.h"
#include "formulas/forms/QMBookEditor.h"
#include "formulas/forms/RacionEQSysEditor.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The window with every visible popup of the program painted where it stands.
QImage GrabWithPopups(QWidget* window)
{
    QImage image = window->grab().toImage();
    QPainter p(&image);
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != window && w->isVisible() && (w->windowFlags() & (Qt::Popup | Qt::ToolTip) & ~Qt::Window))
            p.drawPixmap(w->mapToGlobal(QPoint(0, 0)) - origin, w->grab());
    return image;
}

class FormulaShots : public FormulaFormsDbTest {
protected:
    void SetUp() override
    {
        Folder = qEnvironmentVariable("PABULON_SHOTS");
        if (!Folder.isEmpty())
            QDir().mkpath(Folder);
        FormulaFormsDbTest::SetUp();
    }
    // Lets the window settle as it would be seen; then its picture, when asked for.
    void Save(QWidget* w, const QString& name)
    {
        QApplication::processEvents();
        QTest::qWait(200);
        if (!Folder.isEmpty()) {
            EXPECT_TRUE(GrabWithPopups(w).save(Folder + QLatin1Char('/') + name));
        }
    }
    // A book editor (or the equation-system editor) on screen with a book chosen.
    template <class TEditor>
    void Prepare(TEditor& editor, int book)
    {
        editor.Initialize();
        // Inside the screen, where the lists and hints can open.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        editor.resize(QSize(1200, 700).boundedTo(screen.size()));
        editor.move(screen.topLeft());
        editor.show();
        editor.SelectBookButton(book);
    }
    QString Folder;
};

TEST_F(FormulaShots, TheFormulaScriptEditorWithACompletionListOpen)
{
    MainDb()->SetDeveloperMode(true); // the delivered book takes input
    TfmQMBookEditor editor(Context);
    Prepare(editor, 1);
    editor.dbtGroups->setCurrentItem(editor.FindNode(2000, true));
    editor.dbtGroups->currentItem()->setExpanded(true);
    TScriptEdit* ed = editor.fmScriptEditor->sedtScript;
    ed->setFocus();
    ed->setCursorPosition(ed->lines() - 1, ed->text(ed->lines() - 1).size());
    TypeText(ed, QStringLiteral("\ntmp5 := Digestibility('"));
    ed->ShowCompletionList(TScriptEdit::clNutrients);
    TypeText(ed, QStringLiteral("Л"));
    Save(&editor, QStringLiteral("formula-script-editor.png"));
    // The list of nutrients open at the typed call, which holds the nutrients beginning so.
    EXPECT_EQ(ed->OpenList(), int(TScriptEdit::clNutrients));
    EXPECT_TRUE(ed->isListActive());
    EXPECT_TRUE(ed->text(ed->lines() - 1).startsWith(QStringLiteral("tmp5 := Digestibility('Л")))
        << ed->text(ed->lines() - 1).toStdString();
    const auto& nutrients = ed->CompletionList(TScriptEdit::clNutrients);
    EXPECT_TRUE(std::any_of(nutrients.begin(), nutrients.end(), [](const TScriptEdit::TCompletionItem& item) {
        return (item.Shown.isEmpty() ? item.Name : item.Shown).startsWith(QStringLiteral("Л"));
    }));
    EXPECT_TRUE(editor.fmScriptEditor->Modified()) << "typed into the script";
    ed->cancelList();
    editor.fmScriptEditor->SetModified(false);
    MainDb()->SetDeveloperMode(false);
}

TEST_F(FormulaShots, TheRequirementScriptEditorAfterATestRunAndTheSystemEditor)
{
    TfmRacionEQSysEditor editor(Context);
    Prepare(editor, 1);
    editor.dbtGroups->expandAll();
    Save(&editor, QStringLiteral("equation-system-editor.png"));
    // The systems' tree open to its scripts.
    ASSERT_GT(editor.dbtGroups->topLevelItemCount(), 0);
    EXPECT_TRUE(editor.dbtGroups->topLevelItem(0)->isExpanded());
    EXPECT_GT(editor.dbtGroups->topLevelItem(0)->childCount(), 0);
    MainDb()->SetDeveloperMode(true);
    editor.SelectBookButton(3);
    editor.dbtGroups->setCurrentItem(editor.FindNode(16, true));
    TScriptEdit* ed = editor.fmScriptEditor->sedtScript;
    ed->setFocus();
    const QString protein = QltDct()->GetByID(7)->QltName().trimmed();
    TypeText(ed, QStringLiteral("// Телята: протеин и клетчатка\ntmp1 := 120;\nSetMinMax('%1', tmp1, 1.1 * tmp1);\nSetRelMin(").arg(protein));
    TypeText(ed, QStringLiteral("'%1', '%1', 1);").arg(protein));
    editor.fmScriptEditor->acRun->trigger();
    Save(editor.fmScriptEditor, QStringLiteral("requirement-script-editor-run.png"));
    EXPECT_EQ(editor.fmScriptEditor->edtScriptError->text(), QStringLiteral("Скрипт выполнен успешно"));
    EXPECT_TRUE(ed->text().contains(QStringLiteral("SetRelMin('%1', '%1', 1);").arg(protein)));
    // A faulty line, as the run shows it.
    ed->setCursorPosition(2, 0);
    ed->insert(QStringLiteral("SetMin('Нет такого', 1);\n"));
    editor.fmScriptEditor->acRun->trigger();
    Save(editor.fmScriptEditor, QStringLiteral("requirement-script-editor-fault.png"));
    // The fault in the status line, with its place (line : column).
    const QString fault = editor.fmScriptEditor->edtScriptError->text();
    EXPECT_NE(fault, QStringLiteral("Скрипт выполнен успешно"));
    EXPECT_TRUE(fault.startsWith(QStringLiteral("Неверное имя параметра."))) << fault.toStdString();
    EXPECT_TRUE(fault.endsWith(QStringLiteral("   3 : 8"))) << "the faulty line's name";
    editor.fmScriptEditor->SetModified(false);
    MainDb()->SetDeveloperMode(false);
}

TEST_F(FormulaShots, TheInheritedCodeViewAndTheEditorsFontLineNumberAndKeywordActions)
{
    TfmQMBookEditor editor(Context);
    Prepare(editor, 1);
    editor.dbtGroups->setCurrentItem(editor.FindNode(2011, false)); // soybean meal, in the protein feeds
    TfmQMScriptEditor* script = editor.fmScriptEditor;
    const QString own = script->sedtScript->text();
    script->acShowScriptWithInheritedCode->trigger();
    Save(&editor, QStringLiteral("inherited-code-view.png"));
    // The inherited scripts above the raw's own, under their owners' headers, read-only.
    EXPECT_TRUE(script->InheritedCodeShown());
    EXPECT_TRUE(script->sedtScript->isReadOnly());
    EXPECT_TRUE(script->sedtScript->text().startsWith(QStringLiteral("//*************************  ")))
        << script->sedtScript->text().left(200).toStdString();
    EXPECT_TRUE(script->sedtScript->text().endsWith(own));
    script->acShowScriptWithInheritedCode->trigger();
    EXPECT_FALSE(script->InheritedCodeShown());
    EXPECT_EQ(script->sedtScript->text(), own);

    // A larger font, and the hint of a nutrient with its word highlighted.
    TScriptEdit* ed = script->sedtScript;
    QFont font = ed->EditorFont();
    font.setPointSize(font.pointSize() + 3);
    ed->SetEditorFont(font); // as the font dialog gives it
    script->acShowHint->setChecked(true); // the book editor keeps them off
    int line = 0, column = -1;
    for (; line < ed->lines() && column < 0; ++line)
        for (const auto& [id, qlt] : QltDct()->Items()) {
            const QString name = static_cast<TQltDctItem*>(qlt)->QltName().trimmed();
            if (name.size() > 4 && (column = int(ed->text(line).indexOf(name))) >= 0)
                break;
        }
    ASSERT_GE(column, 0);
    --line;
    ed->setCursorPosition(line, column + 2); // in sight in a window of any size
    QApplication::processEvents();
    const long pos = ed->positionFromLineIndex(line, column + 2);
    const QPoint point(int(ed->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, pos)) + 2,
                       int(ed->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, pos)) + 6);
    EXPECT_TRUE(ed->HoverAt(point)) << "a nutrient under the mouse";
    QTest::qWait(400);
    Save(&editor, QStringLiteral("script-editor-font-and-keyword-highlight.png"));
    // The larger font, and the hint of the nutrient under the mouse with its word selected.
    EXPECT_EQ(ed->EditorFont().pointSize(), font.pointSize());
    EXPECT_TRUE(ed->Hint().Showing());
    EXPECT_FALSE(ed->Hint().AHint().isEmpty());
    EXPECT_TRUE(ed->SelTextForHint());
    ed->ClearHintSelection();
    ed->Hint().Hide();
    EXPECT_TRUE(ed->LineNumbersVisible());
    script->acSetNumLine->trigger();
    Save(&editor, QStringLiteral("script-editor-without-line-numbers.png"));
    EXPECT_FALSE(ed->LineNumbersVisible());
    EXPECT_FALSE(ed->marginLineNumbers(0));
    EXPECT_LT(ed->marginWidth(0), ed->fontMetrics().horizontalAdvance(QStringLiteral("00"))) << "a narrow margin only";
}

} // namespace
