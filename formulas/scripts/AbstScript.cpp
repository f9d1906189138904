#include "formulas/scripts/AbstScript.h"

#include "core/QueryHelpers.h"
#include "platform/script/ScriptErrors.h"

#include <QRegularExpression>

// ---------------------------------------------------------------------------
// TAbstScript

TAbstScript::TAbstScript(TAbstScriptListBase* owner) : FOwner(owner), FEngine(std::make_unique<TScriptEngine>())
{
    FEngine->SetParent(&TScriptUnit::Global());
    FEngine->SetSyntaxType(QStringLiteral("PascalScript"));
}

TAbstScript::~TAbstScript() = default;

void TAbstScript::SetScriptText(const QString& text)
{
    if (text == FScriptText)
        return;
    FScriptText = text;
    PrepareScriptText();
}

void TAbstScript::Assign(bool isGroup, int bookID, int itemID, int scriptID, const QString& text)
{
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
    const QStringList& declarations = FOwner->GetVarList(FScriptText);
    const QStringList& initialisation = FOwner->GetVarInitList();
    fs.Lines() << declarations << QStringLiteral("begin") << initialisation << FScriptText << QStringLiteral("end.");
    FPrologueLines = static_cast<int>(declarations.size() + 1 + initialisation.size());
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

void TAbstScriptListBase::AddUserDeclarations(const QString& scriptText)
{
    const QString lower = scriptText.toLower();
    const QString beginMarker = QStringLiteral("begindefvars"), endMarker = QStringLiteral("enddefvars");
    const qsizetype begin = lower.indexOf(beginMarker);
    const qsizetype end = lower.indexOf(endMarker);
    if (begin < 0 || end < 0 || begin >= end)
        return;
    const qsizetype from = begin + beginMarker.size();
    const QStringList lines = scriptText.mid(from, end - from).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (QString line : lines) {
        const qsizetype comment = line.indexOf(QStringLiteral("//"));
        if (comment >= 0)
            line.truncate(comment);
        if (line.isEmpty())
            continue;
        line = line.trimmed();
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

const QStringList& TAbstScriptListBase::GetVarNames()
{
    if (FVarNames.isEmpty())
        GetVarList(QString());
    return FVarNames;
}

void TAbstScriptListBase::Clear()
{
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
    if (text.isEmpty() || delimiters.isEmpty())
        return 0;
    tokens.clear();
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
        if (delimiters.contains(c)) {
            emitPending();
            tokens << QString(c);
        } else {
            pending += c;
        }
    }
    emitPending();
    return static_cast<int>(tokens.size());
}

const QString& TAbstScriptParser::Delimiters()
{
    static const QString delimiters = QStringLiteral("!@()|\\;:\"/?>,<*+-='\r\n");
    return delimiters;
}

bool TAbstScriptParser::IsKnownName(const QString& name) const
{
    for (const auto& [id, nutrient] : FNutrients)
        if (nutrient == name)
            return true;
    return false;
}

void TAbstScriptParser::Add(int id, const QString& name, int kind)
{
    FParamNameList.push_back({name.trimmed(), kind});
    FParamIDList.push_back({ScriptParamName(id, kind), kind});
}

void TAbstScriptParser::DropEntriesOfKind(int kind)
{
    for (size_t i = FParamIDList.size(); i-- > 0;)
        if (FParamIDList[i].Kind == kind) {
            FParamIDList.erase(FParamIDList.begin() + static_cast<std::ptrdiff_t>(i));
            FParamNameList.erase(FParamNameList.begin() + static_cast<std::ptrdiff_t>(i));
        }
}

void TAbstScriptParser::ListNutrients(int kind)
{
    FParamIDList.clear();
    FParamNameList.clear();
    for (const auto& [id, name] : FNutrients)
        Add(id, name, kind);
}

void TAbstScriptParser::ReadGlobalScripts(TFbDatabase* db, const QString& sql, int kind)
{
    DropEntriesOfKind(kind);
    FGlobalScripts.clear();
    FGlobalScriptKind = kind;
    const IGCFIBQuery q = ExecFIBSQL(db, sql);
    for (; !q->Eof(); q->Next()) {
        TGlobalScript script{q->Fields(0).AsInteger(), q->Fields(1).AsInteger(), q->Fields(2).AsString().trimmed()};
        // The same script in many books is listed once.
        const bool listed = !FGlobalScripts.empty() && FGlobalScripts.back().ID == script.ID && FGlobalScripts.back().Name == script.Name;
        if (!listed)
            Add(script.ID, script.Name, kind);
        FGlobalScripts.push_back(std::move(script));
    }
}

QString TAbstScriptParser::Replacement(TScriptDisplayMode mode, int bookID, const QString& token, const TEntry& target) const
{
    if (target.Kind != FGlobalScriptKind)
        return target.Text;
    const QString word = token.trimmed();
    for (const TGlobalScript& script : FGlobalScripts) {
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
    return tokens.at(i).trimmed().compare(source[size_t(j)].Text.trimmed(), Qt::CaseInsensitive) == 0;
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

} // namespace

bool TAbstScriptParser::ConvertText(TScriptDisplayMode mode, int bookID, QString& scriptText)
{
    FScriptText.clear();
    FScriptDisplayMode = mode;
    if (mode == TScriptDisplayMode::sdmNone)
        return false;
    const std::vector<TEntry>& source = mode == TScriptDisplayMode::sdmID ? FParamNameList : FParamIDList;
    const std::vector<TEntry>& target = mode == TScriptDisplayMode::sdmID ? FParamIDList : FParamNameList;
    QStringList tokens;
    if (Tokenize(scriptText, Delimiters(), tokens) == 0)
        return false;
    QString out;
    for (int i = 0; i < tokens.size(); ++i) {
        const QString& token = tokens.at(i);
        int match = -1;
        for (int j = 0; j < static_cast<int>(source.size()) && match < 0; ++j)
            if (TokenMatches(tokens, source, i, j, mode))
                match = j;
        if (match < 0)
            out += token;
        else
            out += Blanks(token, true) + Replacement(mode, bookID, token, target[size_t(match)]) + Blanks(token, false);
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
