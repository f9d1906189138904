/*
 * Implements a script editor control on Scintilla: ScriptTokens splits the text, TScriptLexer
 * colours it, and TScriptEdit adds completion lists, parameter hints, hover hints and an error
 * line mark. Tokens and columns count QString characters, while Scintilla counts UTF-8 bytes, so
 * lengths are converted before they are sent to it. A completion runs from ShowCompletionList,
 * which records FOpenList and FListStart, to InsertListEntry, which replaces what was typed since.
 * Hover highlighting borrows the editor's selection and notes this in FSelTextForHint, so that
 * key, click and leave handlers can clear it first.
 */
#include "formulas/forms/ScriptEdit.h"

#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <QApplication>
#include <QScreen>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

// ---------------------------------------------------------------------------
// Tokens

namespace {

const QSet<QString>& Keywords()
{
    // Built once, at the first call, and kept in lower case; IsScriptKeyword lowers its word to
    // match, so BEGIN and begin are both keywords.
    static const QSet<QString> words = [] {
        QSet<QString> s;
        for (const char* w : {"and",    "array",  "as",       "begin", "break", "case",  "const",     "continue", "div",
                              "do",     "downto", "else",     "end",   "except", "exit", "false",     "finally",  "for",
                              "function", "goto", "if",       "in",    "is",    "label", "mod",       "nil",      "not",
                              "of",     "or",     "procedure", "program", "raise", "record", "repeat", "set",     "shl",
                              "shr",    "string", "then",     "to",    "true",  "try",   "type",      "until",    "uses",
                              "var",    "while",  "with",     "xor"})
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return words;
}

bool IsIdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool IsIdentChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

} // namespace

bool IsScriptKeyword(const QString& word) { return Keywords().contains(word.toLower()); }

// Splits the text into tokens in ascending order without overlap; white space gets none, and
// styleText fills such gaps. Each branch moves i forward by at least one character, which is what
// ends the loop. The comment tests come before the symbol branch, otherwise a slash or bracket
// that opens a comment would be taken as a lone symbol.
std::vector<TScriptToken> ScriptTokens(const QString& text)
{
    std::vector<TScriptToken> tokens;
    const int n = text.size();
    int i = 0;
    auto add = [&](int start, int end, TScriptStyle style) { tokens.push_back({start, end - start, style}); };
    while (i < n) {
        const QChar c = text[i];
        const int start = i;
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('/')) {
            while (i < n && text[i] != QLatin1Char('\n') && text[i] != QLatin1Char('\r'))
                ++i;
            add(start, i, TScriptStyle::Comment);
        } else if (c == QLatin1Char('{')) {
            // A comment left open runs to the end of the text, so everything below it takes the
            // comment style until it is closed.
            const int close = text.indexOf(QLatin1Char('}'), i + 1);
            i = close < 0 ? n : close + 1;
            add(start, i, TScriptStyle::Comment);
        } else if (c == QLatin1Char('(') && i + 1 < n && text[i + 1] == QLatin1Char('*')) {
            // The search starts after the star, so that the star of the opening cannot also serve
            // the closing: (*) is still open.
            const int close = text.indexOf(QLatin1String("*)"), i + 2);
            i = close < 0 ? n : close + 2;
            add(start, i, TScriptStyle::Comment);
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('#')) {
            // 'text' with '' inside, #13 character codes, run together.
            while (i < n && (text[i] == QLatin1Char('\'') || text[i] == QLatin1Char('#'))) {
                if (text[i] == QLatin1Char('#')) {
                    ++i;
                    while (i < n && text[i].isDigit())
                        ++i;
                    continue;
                }
                // Inside quotes a doubled quote is skipped as a pair and a single one ends the
                // piece, so 'it''s'#13 is one token of 10 characters. A string left open stops at
                // the line end, and the next line is coloured afresh.
                ++i;
                while (i < n && text[i] != QLatin1Char('\n') && text[i] != QLatin1Char('\r')) {
                    if (text[i] == QLatin1Char('\'')) {
                        if (i + 1 < n && text[i + 1] == QLatin1Char('\'')) {
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    ++i;
                }
            }
            add(start, i, TScriptStyle::String);
        } else if (c.isDigit() || (c == QLatin1Char('$') && i + 1 < n && text[i + 1].isLetterOrNumber())) {
            ++i;
            // Letters are accepted for hexadecimal digits and exponents. 1..5 gives the number 1,
            // two symbols and the number 5, while 1.5e-3 stays one number because the sign after
            // the e is taken with it.
            while (i < n && (text[i].isLetterOrNumber() || text[i] == QLatin1Char('.'))) {
                if (text[i] == QLatin1Char('.') && i + 1 < n && text[i + 1] == QLatin1Char('.'))
                    break; // a range 1..5
                if ((text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E')) && i + 1 < n &&
                    (text[i + 1] == QLatin1Char('+') || text[i + 1] == QLatin1Char('-')))
                    ++i;
                ++i;
            }
            add(start, i, TScriptStyle::Number);
        } else if (IsIdentStart(c)) {
            while (i < n && IsIdentChar(text[i]))
                ++i;
            add(start, i, IsScriptKeyword(text.mid(start, i - start)) ? TScriptStyle::Keyword : TScriptStyle::Identifier);
        } else {
            ++i;
            add(start, i, TScriptStyle::Symbol);
        }
    }
    return tokens;
}

// ---------------------------------------------------------------------------
// Lexer

TScriptLexer::TScriptLexer(QObject* parent) : QsciLexerCustom(parent) {}

QString TScriptLexer::description(int style) const
{
    switch (static_cast<TScriptStyle>(style)) {
    case TScriptStyle::Default: return QStringLiteral("Default");
    case TScriptStyle::Comment: return QStringLiteral("Comment");
    case TScriptStyle::Keyword: return QStringLiteral("Keyword");
    case TScriptStyle::String: return QStringLiteral("String");
    case TScriptStyle::Number: return QStringLiteral("Number");
    case TScriptStyle::Symbol: return QStringLiteral("Symbol");
    case TScriptStyle::Identifier: return QStringLiteral("Identifier");
    }
    return {};
}

QColor TScriptLexer::defaultColor(int style) const
{
    switch (static_cast<TScriptStyle>(style)) {
    case TScriptStyle::Comment: return QColor(0x00, 0x80, 0x00);
    case TScriptStyle::Keyword: return QColor(0x00, 0x00, 0x80);
    case TScriptStyle::String: return QColor(0x80, 0x00, 0x80);
    case TScriptStyle::Number: return QColor(0x00, 0x80, 0x80);
    case TScriptStyle::Symbol: return QColor(0x80, 0x00, 0x00);
    default: return QColor(Qt::black);
    }
}

QFont TScriptLexer::defaultFont(int style) const
{
    QFont f(QStringLiteral("Monospace"), 10);
    f.setStyleHint(QFont::TypeWriter);
    if (style == int(TScriptStyle::Keyword))
        f.setBold(true);
    if (style == int(TScriptStyle::Comment))
        f.setItalic(true);
    return f;
}

QColor TScriptLexer::defaultPaper(int) const { return QColor(Qt::white); }

void TScriptLexer::styleText(int, int)
{
    // Scripts are short: the whole text is coloured at once, so that a
    // comment opened above the changed range is always seen.
    QsciScintilla* ed = editor();
    if (!ed)
        return;
    const QString text = ed->text();
    startStyling(0);
    int at = 0;
    // Scintilla measures styled runs in UTF-8 bytes, while tokens count QString characters: a
    // Cyrillic letter is one character but two bytes. Wrong lengths would shift the colours of
    // everything after them.
    auto bytes = [&](int from, int len) { return int(QStringView(text).mid(from, len).toUtf8().size()); };
    for (const TScriptToken& t : ScriptTokens(text)) {
        // Gaps between tokens must be styled as well, because each setStyling call continues where
        // the last one ended.
        if (t.Start > at)
            setStyling(bytes(at, t.Start - at), int(TScriptStyle::Default));
        setStyling(bytes(t.Start, t.Length), int(t.Style));
        at = t.Start + t.Length;
    }
    if (at < text.size())
        setStyling(bytes(at, text.size() - at), int(TScriptStyle::Default));
}

// ---------------------------------------------------------------------------
// Words and calls

namespace {

// Control characters and ASCII punctuation part words; the blank does not, so a name of several
// words is found whole. Codes from 127 up never part words, so Cyrillic letters belong to them.
bool IsWordDelimiter(QChar c)
{
    const ushort u = c.unicode();
    if (u < 32)
        return true;
    if (u >= 127)
        return false;
    return QStringLiteral("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~").contains(c);
}

// Identifier characters of the parameter hint: ASCII letters and digits,
// the underscore and the Latin-1 letters.
bool IsHintIdentChar(QChar c)
{
    const ushort u = c.unicode();
    if (u > 255)
        return false;
    if (u < 128)
        return c.isLetterOrNumber() || c == QLatin1Char('_');
    return u >= 0xC0 && u != 0xD7 && u != 0xF7;
}

} // namespace

// Grows the span both ways from the column until a delimiter. In GetMin('Сырой протеин') column 10
// gives start 8 and length 13, the whole quoted name. A column outside the line or on a delimiter
// gives length 0, as does a stretch of blanks only.
std::pair<int, int> WordSpanAt(const QString& line, int column)
{
    if (column < 0 || column >= line.size() || IsWordDelimiter(line[column]))
        return {column, 0};
    int left = column;
    while (left > 0 && !IsWordDelimiter(line[left - 1]))
        --left;
    int right = column + 1;
    while (right < line.size() && !IsWordDelimiter(line[right]))
        ++right;
    // Blanks at both ends are no part of the word.
    while (left < right && line[left].isSpace())
        ++left;
    while (right > left && line[right - 1].isSpace())
        --right;
    return {left, right - left};
}

QString ExtractWordAt(const QString& line, int column)
{
    const auto [start, length] = WordSpanAt(line, column);
    return line.mid(start, length);
}

// Walks left from the caret, counting commas, until an opening bracket belongs to a listed
// function. In SetMin(GetMax(a, b), with the caret at the end, one comma is counted, the closed
// GetMax call is jumped over and SetMin is reported with argument 1, the second. Only the given
// line is examined, so a call begun on an earlier line is not found.
std::optional<TCallAtCaret> FindCallAtCaret(const QString& line, int column, const QStringList& functions)
{
    int i = std::min<int>(column, line.size()) - 1;
    int commas = 0;
    while (i >= 0) {
        const QChar c = line[i];
        if (c == QLatin1Char(',')) {
            ++commas;
        } else if (c == QLatin1Char(')')) {
            // Skips a finished inner call with its brackets, so that its commas are not counted.
            int depth = 1;
            while (--i >= 0 && depth > 0) {
                if (line[i] == QLatin1Char(')'))
                    ++depth;
                else if (line[i] == QLatin1Char('('))
                    --depth;
            }
            continue; // i stands left of the matching '('
        } else if (c == QLatin1Char('(')) {
            // Blanks between a name and its bracket are passed over before the name is read.
            int end = i;
            while (end > 0 && !IsHintIdentChar(line[end - 1]))
                --end;
            int start = end;
            while (start > 0 && IsHintIdentChar(line[start - 1]))
                --start;
            const QString ident = line.mid(start, end - start);
            for (const QString& f : functions)
                if (!ident.isEmpty() && f.compare(ident, Qt::CaseInsensitive) == 0)
                    return TCallAtCaret{f, commas};
            commas = 0; // an argument list of something else: its commas are not ours
        }
        --i;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Hover hint

TWindowHint::TWindowHint(QWidget* owner) : FOwner(owner), FWindow(new QLabel(nullptr, Qt::ToolTip))
{
    FWindow->setObjectName(QStringLiteral("WindowHint"));
    FWindow->setMargin(3);
    FWindow->setStyleSheet(QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid #808080; }"));
    FTimer.setSingleShot(true);
    FTimer.setInterval(1000);
    connect(&FTimer, &QTimer::timeout, this, &TWindowHint::ShowNow);
}

// The label has no parent widget that would free it.
TWindowHint::~TWindowHint() { delete FWindow; }

// Any earlier hint is dropped first, which also stops its timer. The position is fixed now, so a
// delayed hint appears where it was asked for, even if the mouse has moved since. OnShow runs at
// once, also when the window is still waiting for its timer.
void TWindowHint::Show(const QString& text, const QPoint& point)
{
    Hide();
    FText = text;
    FGlobalPos = FOwner->mapToGlobal(point + QPoint(9, 17));
    if (TimerOn)
        FTimer.start();
    else
        ShowNow();
    if (OnShow)
        OnShow();
}

void TWindowHint::ShowNow()
{
    FTimer.stop();
    FWindow->setText(FText);
    FWindow->adjustSize();
    FWindow->move(FGlobalPos);
    FWindow->show();
    FShowing = true;
}

void TWindowHint::Hide()
{
    FTimer.stop();
    FWindow->hide();
    FShowing = false;
}

// ---------------------------------------------------------------------------
// The control

TScriptEdit::TScriptEdit(QWidget* parent) : QsciScintilla(parent), FLexer(new TScriptLexer(this)), FHint(std::make_unique<TWindowHint>(this))
{
    // Has to agree with the UTF-8 lengths that the lexer and the parameter hint compute.
    setUtf8(true);
    setLexer(FLexer);
    setMarginType(0, QsciScintilla::NumberMargin);
    setBraceMatching(QsciScintilla::SloppyBraceMatch);
    setMatchedBraceBackgroundColor(QColor(Qt::cyan));
    setMatchedBraceForegroundColor(QColor(Qt::black));
    setAutoIndent(true);
    setTabWidth(2);
    setCaretLineVisible(true);
    setCaretLineBackgroundColor(QColor(0xF4, 0xF4, 0xFF));
    FErrorMarker = markerDefine(QsciScintilla::Background);
    setMarkerBackgroundColor(QColor(0xF0, 0xB0, 0xB0), FErrorMarker);
    SendScintilla(SCI_AUTOCSETSEPARATOR, '\n');
    SendScintilla(SCI_AUTOCSETIGNORECASE, 1);
    FHint->TimerOn = true;
    FHint->SetTimerInterval(300);
    SetEditorFont(FLexer->defaultFont(int(TScriptStyle::Default)));
    connect(this, &QsciScintilla::userListActivated, this, [this](int id, const QString& text) {
        FOpenList = 0;
        // Scintilla inserts nothing for a user list; the entry goes in after
        // the list has closed.
        QTimer::singleShot(0, this, [this, id, text] { InsertListEntry(id, text); });
    });
    // 0 in FOpenList means that no list is open.
    connect(this, &QsciScintillaBase::SCN_AUTOCCANCELLED, this, [this] { FOpenList = 0; });
    connect(this, &QsciScintillaBase::SCN_CHARADDED, this, &TScriptEdit::CharAdded);
    // A mark speaks of the text as it was when the line was marked, so an edit removes it.
    connect(this, &QsciScintilla::textChanged, this, [this] {
        if (FErrorLine >= 0)
            ClearErrorLine();
    });
}

TScriptEdit::~TScriptEdit() = default;

void TScriptEdit::SetCompletionList(int list, std::vector<TCompletionItem> items) { FLists[list] = std::move(items); }

const std::vector<TScriptEdit::TCompletionItem>& TScriptEdit::CompletionList(int list) const
{
    static const std::vector<TCompletionItem> none;
    const auto it = FLists.find(list);
    return it == FLists.end() ? none : it->second;
}

// The point one line below the caret is tested too, since the list opens there.
bool TScriptEdit::CaretOnScreen()
{
    const long pos = long(SendScintilla(SCI_GETCURRENTPOS));
    const QPoint caret(int(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, pos)), int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, pos)));
    const QPoint below = caret + QPoint(0, int(SendScintilla(SCI_TEXTHEIGHT, 0UL)));
    return QGuiApplication::screenAt(viewport()->mapToGlobal(caret)) && QGuiApplication::screenAt(viewport()->mapToGlobal(below));
}

void TScriptEdit::ShowCompletionList(int list)
{
    const auto& items = CompletionList(list);
    // Scintilla puts the list on the screen under the caret and fails
    // without one (a window moved off every screen): no list there.
    if (items.empty() || !CaretOnScreen())
        return;
    QStringList shown;
    for (const TCompletionItem& item : items)
        shown << (item.Shown.isEmpty() ? item.Name : item.Shown);
    // The caret position at opening marks where typing into the list begins; InsertListEntry
    // removes the text from there to the caret.
    FOpenList = list;
    FListStart = Caret();
    // Names hold blanks: the entries are separated by line breaks.
    SendScintilla(SCI_AUTOCSETSEPARATOR, '\n');
    SendScintilla(SCI_AUTOCSETORDER, 1); // sorted by Scintilla
    SendScintilla(SCI_USERLISTSHOW, static_cast<unsigned long>(list), shown.join(QLatin1Char('\n')).toUtf8().constData());
}

// Inserts an entry directly instead of through userListActivated. The number is copied first, as
// FOpenList is cleared before InsertListEntry needs it.
void TScriptEdit::ChooseListEntry(const QString& shown)
{
    const int list = FOpenList;
    cancelList();
    FOpenList = 0;
    InsertListEntry(list, shown);
}

// Finds the entry by its displayed text and inserts its name, adding brackets after a function or
// a closing quote where one is due. If two entries of a list look alike, the last one counts; text
// that matches no entry changes nothing.
void TScriptEdit::InsertListEntry(int list, const QString& shown)
{
    QString name;
    for (const TCompletionItem& item : CompletionList(list))
        if ((item.Shown.isEmpty() ? item.Name : item.Shown) == shown)
            name = item.Name;
    if (name.isEmpty())
        return;
    // What was typed while the list was open is the start of the name.
    const auto [caretLine, caretColumn] = Caret();
    // Only text on the line where the list opened is replaced. With the list opened at column 3
    // and the caret now at 5, columns 3 and 4 are removed.
    if (FListStart.first == caretLine && FListStart.second < caretColumn) {
        setSelection(caretLine, FListStart.second, caretLine, caretColumn);
        removeSelectedText();
    }
    insert(name);
    auto [line, column] = Caret();
    // insert leaves the caret in place, so it is moved by hand. For GetMin at column 4 it goes to
    // 10, then past the opening bracket to 11, where ShowParamHint finds the call.
    PlaceCaret(line, column + int(name.size()));
    if (list == clFunctions) {
        insert(QStringLiteral("()"));
        PlaceCaret(line, column + int(name.size()) + 1);
        ShowParamHint();
    } else {
        // A name is written as a quoted string: close a quote opened before it.
        const QString before = text(line).left(column);
        // An odd number of quotes left of the name means it was begun inside a string. After
        // GetMin(' the count is 1, so the quote is closed and the caret goes behind it; with an
        // even count no quote is added.
        if (before.count(QLatin1Char('\'')) % 2 == 1) {
            insert(QStringLiteral("'"));
            PlaceCaret(line, column + int(name.size()) + 1);
        }
    }
    emit ListEntryInserted(list, name);
}

// Shows the parameters of the call around the caret with the current one highlighted. Returns
// false, and removes a hint still shown, when there is no known call, no provider or no
// parameters.
bool TScriptEdit::ShowParamHint()
{
    const auto [line, column] = Caret();
    QString lineText = text(line);
    while (lineText.endsWith(QLatin1Char('\n')) || lineText.endsWith(QLatin1Char('\r')))
        lineText.chop(1);
    const std::optional<TCallAtCaret> call = FindCallAtCaret(lineText, column, FFunctionNames);
    const QStringList params = call && ParamHintProvider ? ParamHintProvider(call->Function) : QStringList();
    if (params.isEmpty()) {
        SendScintilla(SCI_CALLTIPCANCEL);
        FParamHintText.clear();
        FParamHintArgument = -1;
        return false;
    }
    FParamHintText = call->Function + QLatin1Char('(') + params.join(QStringLiteral(", ")) + QLatin1Char(')');
    FParamHintArgument = call->Argument;
    const QByteArray tip = FParamHintText.toUtf8();
    SendScintilla(SCI_CALLTIPSHOW, static_cast<unsigned long>(SendScintilla(SCI_GETCURRENTPOS)), tip.constData());
    // An argument beyond the known parameters leaves the hint without a highlight. The range is in
    // bytes: for SetMin('Нутриент', Значение) and argument 1 the head has 19 characters but 27
    // bytes, so the highlight runs from 27 to 43.
    if (call->Argument < params.size()) {
        QString head = call->Function + QLatin1Char('(');
        for (int i = 0; i < call->Argument; ++i)
            head += params[i] + QStringLiteral(", ");
        const int from = int(head.toUtf8().size());
        SendScintilla(SCI_CALLTIPSETHLT, from, from + int(params[call->Argument].toUtf8().size()));
    }
    return true;
}

bool TScriptEdit::ParamHintShown() const { return SendScintilla(SCI_CALLTIPACTIVE) != 0; }

// An opening bracket or a comma can start a hint. A closing bracket or a blank only refreshes one
// already shown, moving it to the enclosing call or removing it.
void TScriptEdit::CharAdded(int ch)
{
    if (ch == '(' || ch == ',' || ((ch == ')' || ch == ' ') && ParamHintShown()))
        ShowParamHint();
}

TScriptEdit::TWordSpan TScriptEdit::WordSpanAtPoint(const QPoint& point) const
{
    // Gives -1 when no character is near the point, for example in the empty area beside a line.
    const long pos = SendScintilla(SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(point.x()), static_cast<long>(point.y()));
    if (pos < 0)
        return {};
    int line = 0, index = 0;
    lineIndexFromPosition(int(pos), &line, &index);
    const auto [start, length] = WordSpanAt(text(line), index);
    return {line, int(start), int(length)};
}

QString TScriptEdit::WordAtPoint(const QPoint& point) const
{
    const TWordSpan span = WordSpanAtPoint(point);
    return text(span.Line).mid(span.Start, span.Length);
}

bool TScriptEdit::HoverAt(const QPoint& point)
{
    // With a button down the user may be dragging a selection, which the highlight would disturb.
    if (!HoverHints || QApplication::mouseButtons() != Qt::NoButton)
        return false;
    // The word is found once: the hint asks for it and the highlight selects it.
    const TWordSpan span = WordSpanAtPoint(point);
    const QString word = text(span.Line).mid(span.Start, span.Length);
    const QString hint = word.isEmpty() || !WordHintProvider ? QString() : WordHintProvider(word);
    if (hint.isEmpty()) {
        FHint->Hide();
        ClearHintSelection();
        return false;
    }
    // The same hint, shown or still waiting, is left alone; otherwise each small movement over a
    // word would restart the delay.
    if (hint != FHint->AHint() || !(FHint->Showing() || FHint->TimerActive()))
        FHint->Show(hint, point);
    SelectHintWord(span);
    return true;
}

void TScriptEdit::SelectHintWord(const TWordSpan& span)
{
    // The user's own selection is left alone.
    if (!KeywordHighlight || (hasSelectedText() && !FSelTextForHint) || span.Length == 0)
        return;
    setSelectionBackgroundColor(QColor(Qt::cyan));
    setSelectionForegroundColor(QColor(Qt::black));
    // Marks the selection as the hint's, so that ClearHintSelection may remove it and the next
    // word may replace it.
    FSelTextForHint = true;
    setSelection(span.Line, span.Start, span.Line, span.Start + span.Length);
}

// Does nothing unless the hint made the selection. The selection collapses to the caret, and the
// normal colours return for the user's own selections.
void TScriptEdit::ClearHintSelection()
{
    if (!FSelTextForHint)
        return;
    FSelTextForHint = false;
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    setSelection(line, index, line, index);
    resetSelectionBackgroundColor();
    resetSelectionForegroundColor();
}

void TScriptEdit::SetEditorFont(const QFont& font)
{
    FEditorFont = font;
    // Every style in the chosen font; keywords stay bold and comments italic.
    for (int style = int(TScriptStyle::Default); style <= int(TScriptStyle::Identifier); ++style) {
        QFont f = font;
        if (style == int(TScriptStyle::Keyword))
            f.setBold(true);
        if (style == int(TScriptStyle::Comment))
            f.setItalic(true);
        FLexer->setFont(f, style);
    }
    setMarginsFont(font);
    // The margin width is measured from digits in the margin font, so it has to be set again after
    // the font changes.
    SetLineNumbersVisible(FLineNumbers);
}

void TScriptEdit::SetLineNumbersVisible(bool on)
{
    FLineNumbers = on;
    setMarginLineNumbers(0, on);
    // Without numbers a narrow margin keeps the tint of an inherited script.
    if (on)
        setMarginWidth(0, QStringLiteral("00000"));
    else
        setMarginWidth(0, 12);
}

// The old mark goes first, so at most one line is marked. Lines count from 0, and -1 in FErrorLine
// means none.
void TScriptEdit::MarkErrorLine(int line)
{
    ClearErrorLine();
    FErrorLine = line;
    markerAdd(line, FErrorMarker);
}

void TScriptEdit::ClearErrorLine()
{
    markerDeleteAll(FErrorMarker);
    FErrorLine = -1;
}

std::pair<int, int> TScriptEdit::Caret() const
{
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    return {line, index};
}

void TScriptEdit::PlaceCaret(int line, int column)
{
    setCursorPosition(line, column);
    ensureLineVisible(line);
}

void TScriptEdit::keyPressEvent(QKeyEvent* e)
{
    FHint->Hide();
    // A key must not overwrite a word only the hint selected.
    ClearHintSelection();
    // Ctrl+Alt+Space is the function list's, an action of the editor window.
    if (e->key() == Qt::Key_Space && (e->modifiers() & Qt::ControlModifier) && !(e->modifiers() & Qt::AltModifier) && !isListActive()) {
        if (e->modifiers() & Qt::ShiftModifier)
            ShowParamHint();
        else
            ShowCompletionList(clAllValues);
        // Handled here and not passed on, so no blank is typed.
        return;
    }
    QsciScintilla::keyPressEvent(e);
}

void TScriptEdit::mouseMoveEvent(QMouseEvent* e)
{
    QsciScintilla::mouseMoveEvent(e);
    HoverAt(e->position().toPoint());
}

// The hint's selection goes before the base class sees the click; cleared afterwards, it would
// take away the selection the click starts.
void TScriptEdit::mousePressEvent(QMouseEvent* e)
{
    FHint->Hide();
    ClearHintSelection();
    QsciScintilla::mousePressEvent(e);
}

void TScriptEdit::leaveEvent(QEvent* e)
{
    FHint->Hide();
    ClearHintSelection();
    QsciScintilla::leaveEvent(e);
}

// ---------------------------------------------------------------------------
// Find and replace

TScriptFindDialog::TScriptFindDialog(TScriptEdit* editor, bool replace, QWidget* parent) : QDialog(parent), FEditor(editor)
{
    // Each mode creates only its own controls: a replace dialog has no direction buttons and a
    // find dialog no replacement field, so rbDown and edtReplace are tested before use.
    setObjectName(replace ? QStringLiteral("ReplaceDialog") : QStringLiteral("FindDialog"));
    setWindowTitle(replace ? LC("Заменить текст") : LC("Поиск"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(LC("Найти:"), this), 0, 0);
    edtFind = new QLineEdit(this);
    edtFind->setObjectName(QStringLiteral("edtFind"));
    grid->addWidget(edtFind, 0, 1);
    if (replace) {
        grid->addWidget(new QLabel(LC("Заменить на:"), this), 1, 0);
        edtReplace = new QLineEdit(this);
        edtReplace->setObjectName(QStringLiteral("edtReplace"));
        grid->addWidget(edtReplace, 1, 1);
    }
    chkMatchCase = new QCheckBox(LC("С учетом регистра"), this);
    chkWholeWord = new QCheckBox(LC("Только слово целиком"), this);
    grid->addWidget(chkMatchCase, 2, 0, 1, 2);
    grid->addWidget(chkWholeWord, 3, 0, 1, 2);
    if (!replace) {
        auto* direction = new QGroupBox(LC("Направление"), this);
        auto* dl = new QHBoxLayout(direction);
        auto* up = new QRadioButton(LC("Вверх"), direction);
        rbDown = new QRadioButton(LC("Вниз"), direction);
        rbDown->setChecked(true);
        dl->addWidget(up);
        dl->addWidget(rbDown);
        grid->addWidget(direction, 4, 0, 1, 2);
    }
    auto* buttons = new QVBoxLayout;
    btnFind = new QPushButton(LC("Найти далее"), this);
    btnFind->setDefault(true);
    buttons->addWidget(btnFind);
    connect(btnFind, &QPushButton::clicked, this, [this] { FindNext(); });
    if (replace) {
        btnReplace = new QPushButton(LC("Заменить"), this);
        btnReplaceAll = new QPushButton(LC("Заменить все"), this);
        buttons->addWidget(btnReplace);
        buttons->addWidget(btnReplaceAll);
        connect(btnReplace, &QPushButton::clicked, this, [this] { Replace(false); });
        connect(btnReplaceAll, &QPushButton::clicked, this, [this] { Replace(true); });
    }
    auto* close = new QPushButton(LC("Закрыть"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 5, 1);
}

namespace {

// Returns true when the search must not go on, after telling the user.
bool RefuseEmptySearch(const QString& text)
{
    if (!text.isEmpty())
        return false;
    QApplication::beep();
    AppMessageBox(LC("Cтрока для поиска не может быть пустой."), CONFMSG_ERROR);
    return true;
}

} // namespace

bool TScriptFindDialog::FindNext()
{
    const QString what = edtFind->text();
    if (RefuseEmptySearch(what))
        return false;
    const bool forward = !rbDown || rbDown->isChecked();
    int line = -1, index = -1;
    // A found text is selected with the caret at its end, so searching backward from the caret
    // would find the same text again. The search starts at the selection's beginning instead; in
    // the other cases -1 means from the caret.
    if (!forward && FEditor->hasSelectedText()) {
        int l2 = 0, i2 = 0;
        FEditor->getSelection(&line, &index, &l2, &i2);
    }
    if (FEditor->findFirst(what, false, chkMatchCase->isChecked(), chkWholeWord->isChecked(), false, forward, line, index))
        return true;
    QApplication::beep();
    AppMessageBox(LC("Искомый текст не найден."), CONFMSG_INFO);
    return false;
}

// Replaces one occurrence or all of them, and reports a failure only when nothing was replaced. An
// empty replacement deletes the text found.
bool TScriptFindDialog::Replace(bool all)
{
    const QString what = edtFind->text();
    if (RefuseEmptySearch(what))
        return false;
    const bool cs = chkMatchCase->isChecked(), wo = chkWholeWord->isChecked();
    const QString with = edtReplace ? edtReplace->text() : QString();
    int count = 0;
    if (all) {
        // Groups the whole run into one undo step.
        FEditor->beginUndoAction();
        // Starts at the top without wrapping, and findNext goes on behind the replaced text.
        // Replacing a with aa in "a a" therefore makes two changes and ends.
        bool found = FEditor->findFirst(what, false, cs, wo, false, true, 0, 0);
        while (found) {
            FEditor->replace(with);
            ++count;
            found = FEditor->findNext();
        }
        FEditor->endUndoAction();
    } else {
        const Qt::CaseSensitivity sens = cs ? Qt::CaseSensitive : Qt::CaseInsensitive;
        // A selection that already is the searched text, such as one left by FindNext, is
        // replaced, and the next occurrence is then selected. Otherwise the next occurrence is
        // found and replaced in one go.
        if (FEditor->hasSelectedText() && FEditor->selectedText().compare(what, sens) == 0) {
            FEditor->replace(with);
            ++count;
            FEditor->findFirst(what, false, cs, wo, false, true);
        } else if (FEditor->findFirst(what, false, cs, wo, false, true)) {
            FEditor->replace(with);
            ++count;
        }
    }
    if (count > 0)
        return true;
    QApplication::beep();
    AppMessageBox(Fmt(LC("Строка \"%s\" не найдена"), what), CONFMSG_ERROR);
    return false;
}
