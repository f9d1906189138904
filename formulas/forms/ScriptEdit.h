#pragma once
// TScriptEdit: the text control of the script editors. It colours the
// Pascal syntax of user scripts (keywords, comments, strings, numbers,
// symbols), numbers the lines, matches brackets, offers completion lists
// of names (the window fills them), a parameter hint of the function whose
// argument list the caret stands in, and a delayed hover hint of the word
// under the mouse; it finds and replaces text through TScriptFindDialog.
//
// The window decides what is offered: it fills the lists (SetCompletionList),
// says which parameters a function has (ParamHintProvider) and what a word
// means (WordHintProvider). The parts that read text (the word under a
// point, the function around the caret, the lexer's tokens) are free
// functions so that they can be checked without a screen.
//
//   auto* ed = new TScriptEdit(parent);
//   ed->SetCompletionList(TScriptEdit::clNutrients, {{"Protein", "Protein", ""}});
//   ed->SetFunctionNames({"Digestibility"});
//   ed->ParamHintProvider = [](const QString& f) { return QStringList{"'Нутриент'", ...}; };

#include <Qsci/qscilexercustom.h>
#include <Qsci/qsciscintilla.h>

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// ---------------------------------------------------------------------------
// The script language's tokens

enum class TScriptStyle { Default = 0, Comment, Keyword, String, Number, Symbol, Identifier };

struct TScriptToken {
    int Start = 0;  // character index in the text
    int Length = 0; // characters
    TScriptStyle Style = TScriptStyle::Default;
};

// Splits a whole script text into its coloured tokens (blanks are left out).
std::vector<TScriptToken> ScriptTokens(const QString& text);
// Whether a word is a reserved word of the language (any letter case).
bool IsScriptKeyword(const QString& word);

class TScriptLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    explicit TScriptLexer(QObject* parent = nullptr);
    const char* language() const override { return "PascalScript"; }
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QFont defaultFont(int style) const override;
    QColor defaultPaper(int style) const override;
    void styleText(int start, int end) override;
};

// ---------------------------------------------------------------------------
// Reading words and calls

// The word under column `column` of a line: words are ended by the control
// characters and the ASCII punctuation (the underscore included), blanks
// belong to them and are trimmed at both ends. Empty over a delimiter or
// past the line's end.
QString ExtractWordAt(const QString& line, int column);
// Where that word stands in the line: its first column and its length
// (0 when there is none).
std::pair<int, int> WordSpanAt(const QString& line, int column);

// The function whose argument list the caret stands in, walking left from
// the character before `column`: commas count the argument, closed
// parentheses are skipped whole, an opening parenthesis ends at the
// identifier before it when `functions` has it (any letter case).
struct TCallAtCaret {
    QString Function; // as listed in `functions`
    int Argument = 0; // from 0
};
std::optional<TCallAtCaret> FindCallAtCaret(const QString& line, int column, const QStringList& functions);

// ---------------------------------------------------------------------------
// The hover hint

// A hint window at a point of its owner, shown at once or after a delay.
class TWindowHint : public QObject {
    Q_OBJECT
public:
    explicit TWindowHint(QWidget* owner);
    ~TWindowHint() override;

    // Shows `text` at a point of the owner (9 pixels right and 17 below it),
    // after the delay when TimerOn. OnShow runs at once either way.
    void Show(const QString& text, const QPoint& point);
    void Hide();
    bool Showing() const { return FShowing; }
    const QString& AHint() const { return FText; }
    bool TimerOn = false;
    void SetTimerInterval(int ms) { FTimer.setInterval(ms); }
    int TimerInterval() const { return FTimer.interval(); }
    bool TimerActive() const { return FTimer.isActive(); }
    std::function<void()> OnShow;
    // The hint's window (for the tests and the screenshots).
    QLabel* Window() const { return FWindow; }

private:
    void ShowNow();

    QWidget* FOwner;
    QLabel* FWindow;
    QTimer FTimer;
    QString FText;
    QPoint FGlobalPos;
    bool FShowing = false;
};

// ---------------------------------------------------------------------------
// The control

class TScriptEdit : public QsciScintilla {
    Q_OBJECT
public:
    // The completion lists; the ids are those of the user lists.
    enum TCompletionList { clNutrients = 1, clBeasts, clFunctions, clAllValues, clParams };
    struct TCompletionItem {
        QString Name;     // what is inserted
        QString Shown;    // what the list shows (empty: the name)
        QString Category; // shown after the name (may be empty)
    };

    explicit TScriptEdit(QWidget* parent = nullptr);
    ~TScriptEdit() override;

    void SetCompletionList(int list, std::vector<TCompletionItem> items);
    const std::vector<TCompletionItem>& CompletionList(int list) const;
    // Opens a list at the caret (nothing for an empty list, nor while the
    // caret stands on no screen).
    void ShowCompletionList(int list);
    // Whether the caret's line lies on a screen.
    bool CaretOnScreen();
    // The list open now, 0 for none.
    int OpenList() const { return FOpenList; }
    // Chooses an entry of the open list as the user would.
    void ChooseListEntry(const QString& shown);

    // Functions that have parameter hints.
    void SetFunctionNames(const QStringList& names) { FFunctionNames = names; }
    const QStringList& FunctionNames() const { return FFunctionNames; }
    // The parameters of a function (empty: none shown).
    std::function<QStringList(const QString& function)> ParamHintProvider;
    // Opens (or closes) the parameter hint for the caret. True when shown.
    bool ShowParamHint();
    bool ParamHintShown() const;
    const QString& ParamHintText() const { return FParamHintText; }
    int ParamHintArgument() const { return FParamHintArgument; }

    // What the hover hint says of a word (empty: nothing).
    std::function<QString(const QString& word)> WordHintProvider;
    bool HoverHints = true;
    // A word that gets a hover hint is also selected on its line, black on
    // aqua, unless the user has a selection of his own.
    bool KeywordHighlight = true;
    bool SelTextForHint() const { return FSelTextForHint; }
    // Removes a selection the hover hint made and restores the selection colours.
    void ClearHintSelection();

    // The font of the text (keywords bold, comments italic in it).
    void SetEditorFont(const QFont& font);
    const QFont& EditorFont() const { return FEditorFont; }
    // Line numbers in the margin.
    void SetLineNumbersVisible(bool on);
    bool LineNumbersVisible() const { return FLineNumbers; }
    // The word under a point of the viewport (ExtractWordAt).
    QString WordAtPoint(const QPoint& point) const;
    // The hover logic for a point of the viewport: true when a hint was asked for.
    bool HoverAt(const QPoint& point);
    TWindowHint& Hint() { return *FHint; }

    // Marks a line (from 0) as the faulty one until the text changes.
    void MarkErrorLine(int line);
    int ErrorLine() const { return FErrorLine; }
    void ClearErrorLine();

    // Text positions in characters: the caret's line and column, from 0.
    std::pair<int, int> Caret() const;
    void PlaceCaret(int line, int column);

signals:
    // After an entry of a list has been inserted.
    void ListEntryInserted(int list, const QString& name);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void InsertListEntry(int list, const QString& shown);
    // The word under a point: its line, where it starts on it and its
    // length (0: none there).
    struct TWordSpan {
        int Line = 0;
        int Start = 0;
        int Length = 0;
    };
    TWordSpan WordSpanAtPoint(const QPoint& point) const;
    void SelectHintWord(const TWordSpan& span);
    void CharAdded(int ch);

    TScriptLexer* FLexer;
    std::map<int, std::vector<TCompletionItem>> FLists;
    int FOpenList = 0;
    std::pair<int, int> FListStart{-1, -1};
    QStringList FFunctionNames;
    QString FParamHintText;
    int FParamHintArgument = -1;
    std::unique_ptr<TWindowHint> FHint;
    int FErrorMarker = 0;
    int FErrorLine = -1;
    bool FSelTextForHint = false;
    bool FLineNumbers = true;
    QFont FEditorFont;
};

// ---------------------------------------------------------------------------
// Find and replace

class TScriptFindDialog : public QDialog {
    Q_OBJECT
public:
    // With `replace` the dialog also has the replacement and replace all.
    TScriptFindDialog(TScriptEdit* editor, bool replace, QWidget* parent = nullptr);

    QLineEdit* edtFind;
    QLineEdit* edtReplace = nullptr;
    QCheckBox* chkMatchCase;
    QCheckBox* chkWholeWord;
    QRadioButton* rbDown = nullptr;
    QPushButton* btnFind;
    QPushButton* btnReplace = nullptr;
    QPushButton* btnReplaceAll = nullptr;

    // The handlers of the buttons; false when nothing was found.
    bool FindNext();
    bool Replace(bool all);

private:
    TScriptEdit* FEditor;
};
