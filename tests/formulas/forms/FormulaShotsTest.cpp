// Pictures of the formula windows for the documentation, taken only when
// PABULON_SHOTS_DIR names a folder: the formula script editor with a
// completion list open, the requirement script editor after a test run and
// the equation-system editor. Popups are painted onto their window.
#include "tests/formulas/forms/TypeText.h"
#include "tests/dictionaries/raw/forms/RawDbFixture.h"

#include "dictionaries/reference/Qlt.h"
#include "formulas/forms/QMBookEditor.h"
#include "formulas/forms/RacionEQSysEditor.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>
#include <QTreeWidget>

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

class FormulaShots : public RawDbTest {
protected:
    void SetUp() override
    {
        Folder = qEnvironmentVariable("PABULON_SHOTS_DIR");
        if (Folder.isEmpty())
            GTEST_SKIP() << "PABULON_SHOTS_DIR is not set";
        QDir().mkpath(Folder);
        RawDbTest::SetUp();
    }
    void Save(QWidget* w, const QString& name)
    {
        QApplication::processEvents();
        QTest::qWait(200);
        EXPECT_TRUE(GrabWithPopups(w).save(Folder + QLatin1Char('/') + name));
    }
    // A book editor (or the equation-system editor) on screen with a book chosen.
    template <class TEditor>
    void Prepare(TEditor& editor, int book)
    {
        editor.Initialize();
        editor.resize(1200, 700);
        editor.show();
        editor.SelectBookButton(book);
    }
    QString Folder;
};

TEST_F(FormulaShots, TheFormulaScriptEditorWithACompletionListOpen)
{
    SetDBDeveloperMode(true); // the delivered book takes input
    TfmQMBookEditor editor(MainDb());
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
    ed->cancelList();
    editor.fmScriptEditor->SetModified(false);
    SetDBDeveloperMode(false);
}

TEST_F(FormulaShots, TheRequirementScriptEditorAfterATestRunAndTheSystemEditor)
{
    TfmRacionEQSysEditor editor(MainDb());
    Prepare(editor, 1);
    editor.dbtGroups->expandAll();
    Save(&editor, QStringLiteral("equation-system-editor.png"));
    SetDBDeveloperMode(true);
    editor.SelectBookButton(3);
    editor.dbtGroups->setCurrentItem(editor.FindNode(16, true));
    TScriptEdit* ed = editor.fmScriptEditor->sedtScript;
    ed->setFocus();
    const QString protein = App->QltDct->GetByID(7)->QltName().trimmed();
    TypeText(ed, QStringLiteral("// Телята: протеин и клетчатка\ntmp1 := 120;\nSetMinMax('%1', tmp1, 1.1 * tmp1);\nSetRelMin(").arg(protein));
    TypeText(ed, QStringLiteral("'%1', '%1', 1);").arg(protein));
    editor.fmScriptEditor->acRun->trigger();
    Save(editor.fmScriptEditor, QStringLiteral("requirement-script-editor-run.png"));
    // A faulty line, as the run shows it.
    ed->setCursorPosition(2, 0);
    ed->insert(QStringLiteral("SetMin('Нет такого', 1);\n"));
    editor.fmScriptEditor->acRun->trigger();
    Save(editor.fmScriptEditor, QStringLiteral("requirement-script-editor-fault.png"));
    editor.fmScriptEditor->SetModified(false);
    SetDBDeveloperMode(false);
}

TEST_F(FormulaShots, TheInheritedCodeViewAndTheEditorsFontLineNumberAndKeywordActions)
{
    TfmQMBookEditor editor(MainDb());
    Prepare(editor, 1);
    editor.dbtGroups->setCurrentItem(editor.FindNode(2011, false)); // soybean meal, in the protein feeds
    TfmQMScriptEditor* script = editor.fmScriptEditor;
    script->acShowScriptWithInheritedCode->trigger();
    Save(&editor, QStringLiteral("inherited-code-view.png"));
    script->acShowScriptWithInheritedCode->trigger();

    // A larger font, and the hint of a nutrient with its word highlighted.
    TScriptEdit* ed = script->sedtScript;
    QFont font = ed->EditorFont();
    font.setPointSize(font.pointSize() + 3);
    ed->SetEditorFont(font); // as the font dialog gives it
    script->acShowHint->setChecked(true); // the book editor keeps them off
    int line = 0, column = -1;
    for (; line < ed->lines() && column < 0; ++line)
        for (const auto& [id, qlt] : App->QltDct->Items()) {
            const QString name = static_cast<TQltDctItem*>(qlt)->QltName().trimmed();
            if (name.size() > 4 && (column = int(ed->text(line).indexOf(name))) >= 0)
                break;
        }
    ASSERT_GE(column, 0);
    --line;
    const long pos = ed->positionFromLineIndex(line, column + 2);
    const QPoint point(int(ed->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, pos)) + 2,
                       int(ed->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, pos)) + 6);
    ed->HoverAt(point);
    QTest::qWait(400);
    Save(&editor, QStringLiteral("script-editor-font-and-keyword-highlight.png"));
    ed->ClearHintSelection();
    ed->Hint().Hide();
    script->acSetNumLine->trigger();
    Save(&editor, QStringLiteral("script-editor-without-line-numbers.png"));
}

} // namespace
