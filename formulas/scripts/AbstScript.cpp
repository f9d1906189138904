/*
 * Wraps user texts into complete script programs and converts such texts between readable names
 * and script variables. A script asks its owning list for the declarations and the initialisation,
 * puts its text behind them and compiles the whole; the list builds both on first use and keeps
 * them until Clear. The parser cuts a text into tokens, swaps each token that matches an entry of
 * one list for the entry at the same index of the other, and for display checks that the result
 * converts back.
 */
#include "formulas/scripts/AbstScript.h"

#include "platform/script/ScriptErrors.h"

#include <QRegularExpression>
#include <algorithm>

// ---------------------------------------------------------------------------
// TAbstScript

TAbstScript::TAbstScript(TAbstScriptListBase* owner) : FOwner(owner), FEngine(std::make_unique<TScriptEngine>())
{
    FEngine->SetLibrary(owner ? owner->ScriptLibrary() : nullptr);
    FEngine->SetSyntaxType(QStringLiteral("PascalScript"));
}

TAbstScript::~TAbstScript() = default;

void TAbstScript::SetScriptText(const QString& text)
{
    // An unchanged text keeps the compiled engine.
    if (text == FScriptText)
        return;
    FScriptText = text;
    PrepareScriptText();
}

void TAbstScript::Assign(bool isGroup, int bookID, int itemID, int scriptID, const QString& text)
{
    // The ids are set before the text, because setting the text prepares the script and that
    // already reads BookID.
    IsGroup = isGroup;
    BookID = bookID;
    ItemID = itemID;
    ScriptID = scriptID;
    SetScriptText(text);
}

void TAbstScript::PrepareScriptText()
{
    TScriptEngine& fs = *FEngine;
    fs.Clear();
    // Both are references to the owner's own lists, and this call may append the variables that
    // the text declares.
    const QStringList& declarations = FOwner->GetVarList(FScriptText);
    const QStringList& initialisation = FOwner->GetVarInitList();
    fs.Lines() << declarations << QStringLiteral("begin") << initialisation << FScriptText << QStringLiteral("end.");
    FPrologueLines = static_cast<int>(declarations.size() + 1 + initialisation.size());
    // The callbacks capture the list and not this script, so the list must outlive the engine.
    TAbstScriptListBase* owner = FOwner;
    fs.AddMethod(QStringLiteral("function Get(Name: String): Variant"),
                 [owner](const QString&, QVariantList& args) { return owner->GetScriptValue(args); });
    FOwner->PerformScriptMethods(false, FOwner->NativeItemID(), BookID, fs);
    MakeCurrent();
    fs.SetOnSetVarValue([owner](const QString& name, const QString&, const QVariant& oldValue, const QVariant& newValue,
                                bool& accept) { owner->SetFSVarValue(name, oldValue, newValue, accept); });
    // A text that does not compile stays cached; its run reports the error.
    try {
        fs.Compile();
    } catch (const Exception&) {
    }
}

// ---------------------------------------------------------------------------
// TAbstScriptListBase

TAbstScriptListBase::TAbstScriptListBase() = default;

TAbstScriptListBase::~TAbstScriptListBase() = default;

// The shared part is built once; declarations found in a script are then appended for good. The
// list therefore grows, and a script prepared later also sees the variables declared by earlier
// ones.
const QStringList& TAbstScriptListBase::GetVarList(const QString& scriptText)
{
    if (FVarList.isEmpty()) {
        FVarList << QStringLiteral("var");
        BuildVarList(FVarList, FVarNames);
        for (int i = 1; i <= 20; ++i) {
            FVarList << QStringLiteral("tmp%1: Variant;").arg(i);
            FTmpVarNames << QStringLiteral("tmp%1").arg(i);
        }
        FVarList << QStringLiteral("InitFinish: Variant;");
    }
    if (!scriptText.isEmpty())
        AddUserDeclarations(scriptText);
    return FVarList;
}

// Takes the lines between the two markers, found in any letter case. A line "x: Integer;" there
// adds that declaration and the user name "x". A missing marker or a reversed pair adds nothing.
void TAbstScriptListBase::AddUserDeclarations(const QString& scriptText)
{
    const QString lower = scriptText.toLower();
    const QString beginMarker = QStringLiteral("begindefvars"), endMarker = QStringLiteral("enddefvars");
    const qsizetype begin = lower.indexOf(beginMarker);
    const qsizetype end = lower.indexOf(endMarker);
    if (begin < 0 || end < 0 || begin >= end)
        return;
    const qsizetype from = begin + beginMarker.size();
    // "\r\n" comes first in the pattern, so a Windows line end counts as one break and not as two.
    const QStringList lines = scriptText.mid(from, end - from).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (QString line : lines) {
        // Cuts the trailing comment; a line that is nothing but a comment becomes empty and is
        // skipped.
        const qsizetype comment = line.indexOf(QStringLiteral("//"));
        if (comment >= 0)
            line.truncate(comment);
        if (line.isEmpty())
            continue;
        line = line.trimmed();
        // Also drops a line of blanks only: trimmed it is empty, and every text contains the empty
        // string.
        if (FVarList.join(QLatin1Char('\n')).toLower().contains(line.toLower()))
            continue;
        FVarList << line;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString name = line.left(colon);
        if (!FUserVarNames.join(QLatin1Char('\n')).toLower().contains(name.toLower()))
            FUserVarNames << name;
    }
}

const QStringList& TAbstScriptListBase::GetVarInitList()
{
    if (FVarInitList.isEmpty()) {
        // Makes sure the variable names are filled before BuildVarInitList runs.
        GetVarNames();
        // InitFinish is 0 while the variables get their first values and 1 once the user's text
        // starts, which tells the two phases apart. The empty item before it is a line too and
        // counts in the prologue.
        FVarInitList << QString() << QStringLiteral("InitFinish := 0;");
        BuildVarInitList(FVarInitList);
        FVarInitList << QStringLiteral("InitFinish := 1;");
    }
    return FVarInitList;
}

QString TAbstScriptListBase::InitLine(const QString& name, const QString& function)
{
    // For name X and function F this gives X:= F('X'); so the function learns which variable it is
    // to fill.
    return name + QStringLiteral(":= ") + function + QStringLiteral("('") + name + QStringLiteral("');");
}

const QStringList& TAbstScriptListBase::GetVarNames()
{
    // The names are a by-product of building the declarations; the empty text adds no user
    // declarations.
    if (FVarNames.isEmpty())
        GetVarList(QString());
    return FVarNames;
}

void TAbstScriptListBase::Clear()
{
    // The lists are emptied together because they are refilled together. Clearing FVarList alone,
    // for example, would append tmp1 to tmp20 to FTmpVarNames a second time.
    FVarList.clear();
    FVarInitList.clear();
    FVarNames.clear();
    FUserVarNames.clear();
    FTmpVarNames.clear();
}

QVariant TAbstScriptListBase::GetScriptValue(const QVariantList&)
{
    return QVariant();
}

void TAbstScriptListBase::SetFSVarValue(const QString&, const QVariant&, const QVariant&, bool&) {}

// ---------------------------------------------------------------------------
// TAbstScriptParser

int TAbstScriptParser::Tokenize(const QString& text, const QString& delimiters, QStringList& tokens) const
{
    // Returns 0 without touching `tokens`. Otherwise each character lands in exactly one token, in
    // order, so the joined tokens give the text again. With "Ca, P" known, Get('Ca, P')+1 becomes
    // Get ( ' Ca, P ' ) + 1, eight tokens with the name in one piece.
    if (text.isEmpty() || delimiters.isEmpty())
        return 0;
    tokens.clear();
    const QStringList& delimitedNames = DelimitedNames(delimiters);
    // Whether the character at `at` (or the text's end) ends a word.
    const auto wordEnds = [&](qsizetype at) {
        return at < 0 || at >= text.size() || text.at(at) <= QLatin1Char(' ') || delimiters.contains(text.at(at));
    };
    QString pending;
    auto emitPending = [&] {
        if (!pending.isEmpty())
            tokens << pending;
        pending.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype close = text.indexOf(QLatin1Char('\''), i + 1);
            if (close > 0) {
                // Only a quoted text that is a known name is taken whole; other quoted texts are
                // cut like the rest.
                const QString word = text.mid(i + 1, close - i - 1);
                if (!word.isEmpty() && IsKnownName(word)) {
                    emitPending();
                    tokens << QStringLiteral("'");
                    pending = word;
                    i = close - 1; // the closing quote is the next character
                    continue;
                }
            }
        }
        if (c > QLatin1Char(' ') && wordEnds(i - 1)) {
            // A name that the delimiters would cut into pieces, standing as a word.
            qsizetype length = 0;
            // The names come longest first, so "Ca, P, Mg" wins over "Ca, P" where both would fit.
            for (const QString& name : delimitedNames)
                if (QStringView(text).mid(i, name.size()).compare(name, Qt::CaseInsensitive) == 0 && wordEnds(i + name.size())) {
                    length = name.size();
                    break;
                }
            if (length > 0) {
                emitPending();
                // Copied from the text and not from the list, which keeps the letter case the user
                // wrote.
                tokens << text.mid(i, length);
                i += length - 1;
                continue;
            }
        }
        if (delimiters.contains(c)) {
            emitPending();
            tokens << QString(c);
        } else {
            // Blanks are collected like letters, so a token can carry blanks around it or hold
            // several words.
            pending += c;
        }
    }
    emitPending();
    return static_cast<int>(tokens.size());
}

const QStringList& TAbstScriptParser::DelimitedNames(const QString& delimiters) const
{
    // Tokenize runs for every text shown or stored: the names are sorted
    // once per change of the lists.
    if (FDelimitedNamesValid && FDelimitedNamesFor == delimiters)
        return FDelimitedNames;
    FDelimitedNames.clear();
    for (const TEntry& entry : FParamNameList)
        if (std::any_of(entry.Text.cbegin(), entry.Text.cend(), [&](QChar c) { return delimiters.contains(c); }))
            FDelimitedNames << entry.Text;
    // Longest first, which lets Tokenize stop at its first hit.
    std::stable_sort(FDelimitedNames.begin(), FDelimitedNames.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    FDelimitedNamesFor = delimiters;
    FDelimitedNamesValid = true;
    return FDelimitedNames;
}

const QString& TAbstScriptParser::Delimiters()
{
    // The space is not among them, since names may contain spaces. Tokens such as "if Milk yield "
    // are the consequence, and ConvertWords takes those apart.
    static const QString delimiters = QStringLiteral("!@()|\\;:\"/?>,<*+-='\r\n");
    return delimiters;
}

bool TAbstScriptParser::IsKnownName(const QString& name) const
{
    const QString word = name.trimmed();
    if (word.isEmpty())
        return false;
    return std::any_of(FParamNameList.cbegin(), FParamNameList.cend(),
                       [&](const TEntry& entry) { return entry.Text.compare(word, Qt::CaseInsensitive) == 0; });
}

// Appends to both lists at once: equal indexes must denote the same parameter, as the conversion
// goes from one list to the other by index.
void TAbstScriptParser::Add(int id, const QString& name, int kind)
{
    FParamNameList.push_back({name.trimmed(), kind});
    FParamIDList.push_back({ScriptParamName(id, kind), kind});
    NamesChanged();
}

void TAbstScriptParser::DropEntriesOfKind(int kind)
{
    // Runs backwards, so that a removal shifts only entries already visited; the loop condition
    // also copes with empty lists.
    for (size_t i = FParamIDList.size(); i-- > 0;)
        if (FParamIDList[i].Kind == kind)
            RemoveEntry(i);
}

void TAbstScriptParser::RemoveEntry(size_t index)
{
    FParamIDList.erase(FParamIDList.begin() + static_cast<std::ptrdiff_t>(index));
    FParamNameList.erase(FParamNameList.begin() + static_cast<std::ptrdiff_t>(index));
    NamesChanged();
}

void TAbstScriptParser::RenameEntry(size_t index, const QString& name)
{
    // Only the readable name changes. The script name stays, so stored texts still refer to the
    // same entry.
    FParamNameList[index].Text = name.trimmed();
    NamesChanged();
}

void TAbstScriptParser::ListNutrients(int kind)
{
    // Removes entries of every kind, so global scripts have to be listed after the nutrients.
    FParamIDList.clear();
    FParamNameList.clear();
    NamesChanged();
    for (const auto& [id, name] : FNutrients)
        Add(id, name, kind);
}

void TAbstScriptParser::ListGlobalScripts(const std::vector<TGlobalScriptStore::TName>& names, int kind)
{
    DropEntriesOfKind(kind);
    FGlobalScripts.clear();
    FGlobalScriptKind = kind;
    for (const TGlobalScriptStore::TName& name : names) {
        TGlobalScriptStore::TName script{name.BookID, name.ID, name.Name.trimmed()};
        // The same script in many books is listed once.
        const bool listed = !FGlobalScripts.empty() && FGlobalScripts.back().ID == script.ID && FGlobalScripts.back().Name == script.Name;
        if (!listed)
            Add(script.ID, script.Name, kind);
        FGlobalScripts.push_back(std::move(script));
    }
}

QString TAbstScriptParser::Replacement(TScriptDisplayMode mode, int bookID, const QString& token, const TEntry& target) const
{
    // Entries of other kinds mean the same in every book. A global name may not: if "Fat" is
    // script 7 in book 1 and 9 in book 2, the match can hit the entry of 7, and the search below
    // finds 9 for book 2.
    if (target.Kind != FGlobalScriptKind)
        return target.Text;
    const QString word = token.trimmed();
    for (const TGlobalScriptStore::TName& script : FGlobalScripts) {
        if (script.BookID != bookID)
            continue;
        if (mode == TScriptDisplayMode::sdmID) {
            if (script.Name.compare(word, Qt::CaseInsensitive) == 0)
                return ScriptParamName(script.ID, FGlobalScriptKind);
        } else if (ScriptParamName(script.ID, FGlobalScriptKind).compare(word, Qt::CaseInsensitive) == 0) {
            return script.Name;
        }
    }
    // Not a global script of this book: a name keeps the matched entry's
    // variable, a variable stays as it is.
    return mode == TScriptDisplayMode::sdmID ? target.Text : word;
}

bool TAbstScriptParser::TokenMatches(const QStringList& tokens, const std::vector<TEntry>& source, int i, int j,
                                     TScriptDisplayMode) const
{
    const QString token = tokens.at(i).trimmed();
    return !token.isEmpty() && token.compare(source[size_t(j)].Text.trimmed(), Qt::CaseInsensitive) == 0;
}

namespace {

// The blanks and control characters at the start (or end) of a token, as spaces.
QString Blanks(const QString& token, bool leading)
{
    qsizetype n = 0;
    if (leading)
        while (n < token.size() && token.at(n) <= QLatin1Char(' '))
            ++n;
    else
        while (n < token.size() && token.at(token.size() - 1 - n) <= QLatin1Char(' '))
            ++n;
    return QString(n, QLatin1Char(' '));
}

// A text with its control characters other than line ends written as
// spaces, as a conversion writes the blanks around what it replaces.
QString SpacedControls(QString text)
{
    // Blanks turns a tab beside a replaced name into a space. Without the same treatment here,
    // ConvertText would see a difference between texts that differ only in that.
    for (QChar& c : text)
        if (c < QLatin1Char(' ') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return text;
}

// The words of the script language and the numbers that stand beside a
// name in one token ("if ___10 > 220 then", "___10 div 2"): no name is one
// of them.
bool IsLanguageWord(const QString& word)
{
    // Accepts 220, 2.5 and "2." but neither ".5" nor a signed number.
    static const QRegularExpression number(QStringLiteral("^[0-9]+([.][0-9]*)?$"));
    if (number.match(word).hasMatch())
        return true;
    static const char* const words[] = {"if",    "then", "else", "not",   "and",  "or",     "xor", "div",  "mod", "do",
                                        "while", "for",  "to",   "downto", "repeat", "until", "begin", "end", "case", "of"};
    return std::any_of(std::begin(words), std::end(words),
                       [&word](const char* w) { return word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0; });
}

} // namespace

// Handles a token that matches no entry as a whole. In "if Milk yield " the run from "if" matches
// nothing, and shorter runs from there leave "yield" outside, which is no language word. The run
// "Milk yield" leaves only "if", so it is replaced and the rest is copied. An empty result means
// nothing was converted.
QString TAbstScriptParser::ConvertWords(TScriptDisplayMode mode, int bookID, const QString& token,
                                        const std::vector<TEntry>& source, const std::vector<TEntry>& target) const
{
    static const QRegularExpression wordPattern(QStringLiteral("\\S+"));
    std::vector<std::pair<qsizetype, qsizetype>> words; // start, end
    for (auto it = wordPattern.globalMatch(token); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.emplace_back(m.capturedStart(), m.capturedEnd());
    }
    // A single word was already compared by the caller.
    if (words.size() < 2)
        return {};
    const int n = static_cast<int>(words.size());
    // The longest run of words that is an entry; the words around it must
    // all be words of the language.
    for (int from = 0; from < n; ++from) {
        for (int to = n - 1; to >= from; --to) {
            bool others = true;
            for (int k = 0; k < n && others; ++k)
                if (k < from || k > to)
                    others = IsLanguageWord(token.mid(words[size_t(k)].first, words[size_t(k)].second - words[size_t(k)].first));
            if (!others)
                continue;
            const qsizetype start = words[size_t(from)].first, end = words[size_t(to)].second;
            // The spacing inside the run is kept, so a name typed with two blanks where the entry
            // has one does not match.
            const QStringList phrase{token.mid(start, end - start)};
            for (int j = 0; j < static_cast<int>(source.size()); ++j)
                if (TokenMatches(phrase, source, 0, j, mode))
                    return token.left(start) + Replacement(mode, bookID, phrase.front(), target[size_t(j)]) + token.mid(end);
        }
    }
    return {};
}

QString TAbstScriptParser::ConvertTokens(TScriptDisplayMode mode, int bookID, const QStringList& tokens, const std::vector<bool>& keep,
                                         std::vector<bool>* converted, std::vector<qsizetype>* ends)
{
    // Storing goes from names to script names, display the other way.
    const std::vector<TEntry>& source = mode == TScriptDisplayMode::sdmID ? FParamNameList : FParamIDList;
    const std::vector<TEntry>& target = mode == TScriptDisplayMode::sdmID ? FParamIDList : FParamNameList;
    QString out;
    for (int i = 0; i < tokens.size(); ++i) {
        const QString& token = tokens.at(i);
        int match = -1;
        // The first match wins, so of two entries with the same name the earlier one is used.
        for (int j = 0; j < static_cast<int>(source.size()) && match < 0; ++j)
            if (TokenMatches(tokens, source, i, j, mode))
                match = j;
        const bool kept = size_t(i) < keep.size() && keep[size_t(i)];
        // Tried only after the whole token failed to match, and not for a token that must stay as
        // written.
        const QString words = match < 0 && !kept ? ConvertWords(mode, bookID, token, source, target) : QString();
        if (converted)
            converted->push_back(match >= 0 || !words.isEmpty());
        if (!words.isEmpty())
            out += words;
        else if (match < 0 || kept)
            out += token;
        else
            out += Blanks(token, true) + Replacement(mode, bookID, token, target[size_t(match)]) + Blanks(token, false);
        if (ends)
            ends->push_back(out.size());
    }
    return out;
}

bool TAbstScriptParser::ConvertText(TScriptDisplayMode mode, int bookID, QString& scriptText)
{
    // Cleared first, so it stays empty when the conversion returns false; the caller's text is
    // replaced only at the end.
    FScriptText.clear();
    FScriptDisplayMode = mode;
    if (mode == TScriptDisplayMode::sdmNone)
        return false;
    QStringList tokens;
    if (Tokenize(scriptText, Delimiters(), tokens) == 0)
        return false;
    std::vector<bool> keep(size_t(tokens.size()), false), converted;
    QString out = ConvertTokens(mode, bookID, tokens, keep, &converted, nullptr);
    if (mode == TScriptDisplayMode::sdmName && std::find(converted.begin(), converted.end(), true) != converted.end()) {
        // What is shown must be stored as the text itself would be. Names
        // side by side can read as one longer name ("Ca" ", " "P" as
        // "Ca, P"): then the variable where the reading first goes astray
        // stays as it is, until the text reads back.
        std::vector<qsizetype> ends;
        // The form the original text would be stored in, against which each shown version is
        // measured.
        const QString stored = SpacedControls(ConvertTokens(TScriptDisplayMode::sdmID, bookID, tokens, {}, nullptr, &ends));
        // Let __1, __2 and __3 stand for "Ca", "P" and "Ca, P". The text "__1, __2" is shown as
        // "Ca, P", which reads back as __3. The texts differ at index 2, inside the first token,
        // so that one is kept; "__1, P" reads back correctly and the loop ends. Each pass keeps
        // one more token, so the passes are bounded by the number of tokens.
        for (;;) {
            QStringList shown;
            Tokenize(out, Delimiters(), shown);
            const QString back = SpacedControls(ConvertTokens(TScriptDisplayMode::sdmID, bookID, shown, {}, nullptr, nullptr));
            if (back == stored)
                break;
            qsizetype differs = 0;
            while (differs < stored.size() && differs < back.size() && stored.at(differs) == back.at(differs))
                ++differs;
            int token = -1;
            // The first converted token that ends beyond the difference and is not yet kept; it
            // may lie after the difference itself.
            for (int i = 0; i < tokens.size() && token < 0; ++i)
                if (ends[size_t(i)] > differs && converted[size_t(i)] && !keep[size_t(i)])
                    token = i;
            if (token < 0) {
                out = scriptText; // nothing left to keep: shown as stored
                break;
            }
            keep[size_t(token)] = true;
            out = ConvertTokens(mode, bookID, tokens, keep, nullptr, nullptr);
        }
    }
    scriptText = out;
    FScriptText = out;
    return true;
}

std::pair<int, int> TAbstScript::UserErrorPosition() const
{
    const int line = FEngine->ErrorLine() - FPrologueLines;
    return line >= 1 ? std::pair<int, int>{line, FEngine->ErrorColumn()} : std::pair<int, int>{0, 0};
}
