// The script editor control offscreen: the colouring of the script
// language, the word under the mouse, the function around the caret, the
// parameter hint and the completion lists as keys typed into the control
// open them, the delayed hover hint, and find and replace with their
// refusals.
#include "tests/formulas/forms/TypeText.h"
#include "formulas/forms/ScriptEdit.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using S = TScriptStyle;

// The style of the token that starts at `at`, Default when none does.
S StyleAt(const QString& text, int at)
{
    for (const TScriptToken& t : ScriptTokens(text))
        if (t.Start == at)
            return t.Style;
    return S::Default;
}

bool WaitFor(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QTest::qWait(20);
    return done();
}

TEST(ScriptTokensTest, ColourKeywordsCommentsStringsNumbersAndNames)
{
    struct Case {
        const char* text;
        int at;
        S style;
        int length;
    } cases[] = {
        {"begin x := 1 end.", 0, S::Keyword, 5},
        {"BEGIN", 0, S::Keyword, 5},
        {"x := 1; // note", 8, S::Comment, 7},
        {"{ a\nb } x", 0, S::Comment, 7},
        {"(* a\n b *) x", 0, S::Comment, 10},
        {"s := 'it''s';", 5, S::String, 7},
        {"s := 'a'#13#10'b';", 5, S::String, 12},
        {"x := 3.5e-2;", 5, S::Number, 6},
        {"x := $1F;", 5, S::Number, 3},
        {"for i := 1 to 5 do", 9, S::Number, 1},
        {"Протеин := 1;", 0, S::Identifier, 7},
        {"x := (a);", 5, S::Symbol, 1},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(StyleAt(text, c.at), c.style) << c.text;
        for (const TScriptToken& t : ScriptTokens(text)) {
            if (t.Start == c.at) {
                EXPECT_EQ(t.Length, c.length) << c.text;
            }
        }
    }
    EXPECT_EQ(StyleAt(QStringLiteral("'open"), 0), S::String) << "an unclosed string ends with its line";
}

TEST(ScriptWordsTest, TheWordUnderAPointKeepsBlanksAndStopsAtPunctuation)
{
    const QString line = QStringLiteral("x := Get('Сырой протеин') + __12;");
    const int first = line.indexOf(QStringLiteral("Сырой")) + 1, second = line.indexOf(QStringLiteral("протеин")) + 2;
    EXPECT_EQ(ExtractWordAt(line, first), QStringLiteral("Сырой протеин"));
    EXPECT_EQ(ExtractWordAt(line, second), QStringLiteral("Сырой протеин"));
    EXPECT_EQ(ExtractWordAt(line, line.indexOf(QStringLiteral("12"))), QStringLiteral("12")) << "underscores end a word";
    EXPECT_EQ(ExtractWordAt(line, line.indexOf(QStringLiteral("__"))), QString());
    EXPECT_EQ(ExtractWordAt(line, int(line.size()) + 3), QString()) << "past the end of the line";
    EXPECT_EQ(ExtractWordAt(line, -1), QString());
}

TEST(ScriptWordsTest, TheCallAroundTheCaretCountsItsArguments)
{
    const QStringList funcs{QStringLiteral("Digestibility"), QStringLiteral("IsConcentrate")};
    struct Case {
        const char* line;
        const char* function; // empty: none
        int argument;
    } cases[] = {
        {"x := Digestibility( 'a', 'b', ", "Digestibility", 2},
        {"x := digestibility(", "Digestibility", 0},
        {"x := Digestibility('a', Max(1, 2), ", "Digestibility", 2},
        {"x := Digestibility('a', IsConcentrate(", "IsConcentrate", 0},
        {"x := Digestibility('a') + ", "", 0},
        {"x := Max(1, ", "", 0},
    };
    for (const Case& c : cases) {
        const QString line = QString::fromLatin1(c.line);
        const auto call = FindCallAtCaret(line, int(line.size()), funcs);
        if (!*c.function) {
            EXPECT_FALSE(call.has_value()) << c.line;
            continue;
        }
        ASSERT_TRUE(call.has_value()) << c.line;
        EXPECT_EQ(call->Function, QString::fromLatin1(c.function)) << c.line;
        EXPECT_EQ(call->Argument, c.argument) << c.line;
    }
}

class ScriptEditControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ed = std::make_unique<TScriptEdit>();
        Ed->resize(600, 300);
        Ed->show();
        Ed->setFocus();
        Ed->SetFunctionNames({QStringLiteral("Digestibility"), QStringLiteral("IsConcentrate")});
        Ed->ParamHintProvider = [](const QString& f) {
            return f == QStringLiteral("Digestibility") ? QStringList{QStringLiteral("'Нутриент'"), QStringLiteral("'Животное'"), QStringLiteral("'Система'")}
                                                        : QStringList();
        };
        Ed->SetCompletionList(TScriptEdit::clNutrients, {{QStringLiteral("Сырой протеин"), {}, {}}, {QStringLiteral("Лизин"), {}, {}}});
        Ed->SetCompletionList(TScriptEdit::clFunctions, {{QStringLiteral("Digestibility"), {}, {}}, {QStringLiteral("IsConcentrate"), {}, {}}});
        QApplication::processEvents();
    }
    // The point of the viewport in the middle of the character at (line, column).
    QPoint PointOf(int line, int column)
    {
        const long pos = Ed->positionFromLineIndex(line, column);
        const int x = int(Ed->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, pos));
        const int y = int(Ed->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, pos));
        return {x + 2, y + int(Ed->SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, 0UL)) / 2};
    }
    std::unique_ptr<TScriptEdit> Ed;
    testing_support::TMessageBoxRecorder Boxes;
};

TEST_F(ScriptEditControl, TypingAnOpeningParenthesisShowsTheParameterHintAndCommasMoveIt)
{
    TypeText(Ed.get(), QStringLiteral("x := Digestibility("));
    EXPECT_TRUE(Ed->ParamHintShown());
    EXPECT_EQ(Ed->ParamHintText(), QStringLiteral("Digestibility('Нутриент', 'Животное', 'Система')"));
    EXPECT_EQ(Ed->ParamHintArgument(), 0);
    TypeText(Ed.get(), QStringLiteral("'a', 'b',"));
    EXPECT_EQ(Ed->ParamHintArgument(), 2);
    TypeText(Ed.get(), QStringLiteral("'c')"));
    EXPECT_FALSE(Ed->ParamHintShown()) << "the closing parenthesis leaves the call";
}

TEST_F(ScriptEditControl, ANameChosenAfterAnApostropheGetsItsClosingApostrophe)
{
    TypeText(Ed.get(), QStringLiteral("x := Get('"));
    Ed->ShowCompletionList(TScriptEdit::clNutrients);
    EXPECT_TRUE(Ed->isListActive());
    TypeText(Ed.get(), QStringLiteral("Л"));
    QTest::keyClick(Ed.get(), Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return Ed->text().contains(QStringLiteral("Лизин")); }));
    EXPECT_EQ(Ed->text(), QStringLiteral("x := Get('Лизин'")) << "the typed start replaced, the quote closed";
    TypeText(Ed.get(), QStringLiteral(") + "));
    Ed->ShowCompletionList(TScriptEdit::clNutrients);
    Ed->ChooseListEntry(QStringLiteral("Сырой протеин"));
    EXPECT_EQ(Ed->text(), QStringLiteral("x := Get('Лизин') + Сырой протеин")) << "no quote open: nothing added";
}

TEST_F(ScriptEditControl, AFunctionChosenFromItsListGetsParenthesesAndItsHint)
{
    Ed->ShowCompletionList(TScriptEdit::clFunctions);
    Ed->ChooseListEntry(QStringLiteral("Digestibility"));
    EXPECT_EQ(Ed->text(), QStringLiteral("Digestibility()"));
    EXPECT_EQ(Ed->Caret(), std::make_pair(0, 14)) << "between the parentheses";
    EXPECT_TRUE(Ed->ParamHintShown());
}

TEST_F(ScriptEditControl, TheHoverHintShowsWhatTheWordUnderTheMouseMeansAfterItsDelay)
{
    Ed->setText(QStringLiteral("x := Get('Сырой протеин');"));
    Ed->WordHintProvider = [](const QString& w) { return w == QStringLiteral("Сырой протеин") ? QStringLiteral("Сырой протеин = 12") : QString(); };
    const QPoint p = PointOf(0, 12);
    EXPECT_EQ(Ed->WordAtPoint(p), QStringLiteral("Сырой протеин"));
    QTest::mouseMove(Ed->viewport(), p);
    EXPECT_TRUE(Ed->HoverAt(p));
    EXPECT_FALSE(Ed->Hint().Showing()) << "not before its delay";
    ASSERT_TRUE(WaitFor([&] { return Ed->Hint().Showing(); }));
    EXPECT_EQ(Ed->Hint().Window()->text(), QStringLiteral("Сырой протеин = 12"));
    EXPECT_FALSE(Ed->HoverAt(PointOf(0, 0))) << "x means nothing";
    EXPECT_FALSE(Ed->Hint().Showing());
}

TEST_F(ScriptEditControl, AHintedWordIsSelectedOnItsLineUnlessTheUserHasASelection)
{
    Ed->setText(QStringLiteral("x := Get('Сырой протеин');\ny := 1;"));
    Ed->WordHintProvider = [](const QString& w) { return w == QStringLiteral("Сырой протеин") ? QStringLiteral("Сырой протеин = 12") : QString(); };
    QTest::mouseMove(Ed->viewport(), PointOf(0, 12));
    EXPECT_TRUE(Ed->HoverAt(PointOf(0, 12)));
    EXPECT_TRUE(Ed->SelTextForHint());
    EXPECT_EQ(Ed->selectedText(), QStringLiteral("Сырой протеин"));
    EXPECT_FALSE(Ed->HoverAt(PointOf(1, 0))) << "y means nothing";
    EXPECT_FALSE(Ed->hasSelectedText()) << "the hint's selection goes with the hint";

    Ed->HoverAt(PointOf(0, 12));
    QTest::keyClick(Ed.get(), Qt::Key_Z);
    EXPECT_TRUE(Ed->text().contains(QStringLiteral("Сырой протеин"))) << "a key does not overwrite the hinted word";
    Ed->setText(QStringLiteral("x := Get('Сырой протеин');\ny := 1;"));

    Ed->setSelection(1, 0, 1, 1);
    Ed->HoverAt(PointOf(0, 12));
    EXPECT_EQ(Ed->selectedText(), QStringLiteral("y")) << "the user's selection stays";
    EXPECT_FALSE(Ed->SelTextForHint());

    Ed->setSelection(0, 0, 0, 0);
    Ed->KeywordHighlight = false;
    EXPECT_TRUE(Ed->HoverAt(PointOf(0, 12)));
    EXPECT_FALSE(Ed->hasSelectedText()) << "the highlight is off";
}

TEST(WindowHintTest, ADelayedHintReportsItsShowAtOnceAndAppearsWithItsTimer)
{
    QWidget owner;
    owner.show();
    TWindowHint hint(&owner);
    int shown = 0;
    hint.OnShow = [&] { ++shown; };
    hint.TimerOn = true;
    hint.SetTimerInterval(300);
    hint.Show(QStringLiteral("text"), QPoint(5, 5));
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(hint.Showing());
    ASSERT_TRUE(WaitFor([&] { return hint.Showing(); }));
    EXPECT_EQ(hint.Window()->pos(), owner.mapToGlobal(QPoint(14, 22)));
    hint.Hide();
    EXPECT_FALSE(hint.Showing());
}

TEST_F(ScriptEditControl, FindAndReplaceRefuseAnEmptyTextAndReportWhatIsNotFound)
{
    Ed->setText(QStringLiteral("tmp1 := 1;\nTMP1 := tmp1 + 1;"));
    for (bool replace : {false, true}) {
        TScriptFindDialog dlg(Ed.get(), replace);
        Boxes.Clear();
        QTest::mouseClick(dlg.btnFind, Qt::LeftButton);
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Cтрока для поиска не может быть пустой."));
    }
    TScriptFindDialog find(Ed.get(), false);
    TypeText(find.edtFind, QStringLiteral("tmp1"));
    find.chkMatchCase->setChecked(true);
    Ed->setCursorPosition(0, 0);
    EXPECT_TRUE(find.FindNext());
    EXPECT_TRUE(find.FindNext());
    int line = 0, index = 0;
    Ed->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 1) << "the upper-case one is passed over";
    Boxes.Clear();
    EXPECT_FALSE(find.FindNext());
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Искомый текст не найден."));

    TScriptFindDialog repl(Ed.get(), true);
    TypeText(repl.edtFind, QStringLiteral("tmp1"));
    TypeText(repl.edtReplace, QStringLiteral("tmp2"));
    QTest::mouseClick(repl.btnReplaceAll, Qt::LeftButton);
    EXPECT_EQ(Ed->text(), QStringLiteral("tmp2 := 1;\ntmp2 := tmp2 + 1;")) << "any letter case without the box";
    Boxes.Clear();
    QTest::mouseClick(repl.btnReplaceAll, Qt::LeftButton);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Строка \"tmp1\" не найдена"));
}

TEST_F(ScriptEditControl, AListIsNotOpenedWhileTheCaretStandsOnNoScreen)
{
    TypeText(Ed.get(), QStringLiteral("x := Get('"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Ed->move(screen.right() + 500, screen.bottom() + 500); // dragged off every screen
    QApplication::processEvents();
    ASSERT_FALSE(Ed->CaretOnScreen());
    Ed->ShowCompletionList(TScriptEdit::clNutrients);
    EXPECT_FALSE(Ed->isListActive());
    EXPECT_EQ(Ed->OpenList(), 0);
    Ed->move(screen.topLeft());
    QApplication::processEvents();
    Ed->ShowCompletionList(TScriptEdit::clNutrients);
    EXPECT_TRUE(Ed->isListActive()) << "back on the screen";
}

} // namespace
