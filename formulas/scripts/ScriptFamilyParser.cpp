/*
 * Narrows the base parser's name matching by one family's rules: a candidate must pass the
 * unconverted words, the base check and, in sdmID mode, the rule on enclosing calls, while
 * RefreshGS hands the store's names to the base class.
 */
#include "formulas/scripts/ScriptFamilyParser.h"

#include <algorithm>

namespace {

bool IsOneOf(const QString& word, std::span<const char* const> words)
{
    return std::any_of(words.begin(), words.end(), [&word](const char* w) { return word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0; });
}

} // namespace

// The family is kept by reference, so it must outlive the parser; the store is owned.
TScriptFamilyParser::TScriptFamilyParser(const TScriptFamily& family, std::unique_ptr<TGlobalScriptStore> globalScripts, TNames nutrients)
    : TAbstScriptParser(std::move(nutrients)), FFamily(family), FGlobalScriptStore(std::move(globalScripts))
{}

void TScriptFamilyParser::RefreshGS()
{
    ListGlobalScripts(FGlobalScriptStore->AllNames(), FFamily.GlobalScriptKind);
}

bool TScriptFamilyParser::TokenMatches(const QStringList& tokens, const std::vector<TEntry>& source, int i, int j,
                                       TScriptDisplayMode mode) const
{
    if (IsOneOf(tokens.at(i).trimmed(), FFamily.UnconvertedWords) || !TAbstScriptParser::TokenMatches(tokens, source, i, j, mode))
        return false;
    const int kind = source[size_t(j)].Kind;
    const auto& rules = FFamily.ArgumentRules;
    const auto rule = std::find_if(rules.begin(), rules.end(), [kind](const TScriptFamily::TArgumentRule& r) { return r.Kind == kind; });
    if (mode != TScriptDisplayMode::sdmID || rule == rules.end())
        return true;
    // The nearest earlier token that is a call word of some rule decides. It must belong to this
    // kind's rule; another kind's call, or none at all, refuses the match.
    for (int k = i - 1; k >= 0; --k) {
        const QString word = tokens.at(k).trimmed();
        for (auto r = rules.begin(); r != rules.end(); ++r)
            if (IsOneOf(word, r->Calls))
                return r == rule;
    }
    return false;
}
