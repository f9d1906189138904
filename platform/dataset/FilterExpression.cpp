/*
 * Turns the text of a row filter into a tree and evaluates that tree against the values of a row.
 * Parse runs the parser, which pulls tokens from the lexer one at a time and throws on the first
 * error. Bind then replaces field names by positions in the row's value list, and must come before
 * Evaluate, since an unbound field reads as Null. Evaluate walks the tree for a row and reduces
 * the result to true or false. Nodes cache compiled patterns and collations between rows, so
 * evaluation writes to the tree although it is const, and one expression must not be evaluated by
 * two threads at once.
 */
#include "platform/dataset/FilterExpression.h"

#include "platform/dataset/VariantCompare.h"

#include <QRegularExpression>
#include <memory>

// One struct serves all kinds of node, and Kind decides which members count. Args holds the
// operands in source order; for IN, the first is the tested value and the rest are the list.
struct TFilterExpression::TNode {
    enum TKind { nkConst, nkField, nkAnd, nkOr, nkNot, nkCompare, nkLike, nkIn, nkIsNull, nkArith, nkNeg, nkFunc };
    TKind Kind = nkConst;
    // Left invalid for the word NULL, which is how a Null constant is told from others.
    QVariant Value;    // constant
    QString Name;      // field name, operator or function
    // Stays -1 until Bind; Eval answers Null for a negative slot.
    int Slot = -1;     // bound field
    // Set for NOT LIKE, NOT IN and IS NOT NULL. It is kept on the node so that Null operands of
    // LIKE and IN give false in both forms, which a surrounding NOT node would turn into true.
    bool Negate = false;
    int Depth = 1;     // levels of the tree from this node down
    std::vector<std::unique_ptr<TNode>> Args;
    // The compiled pattern of a LIKE, kept while the pattern text stays.
    mutable QString LikePattern;
    // Belongs to the cache key with the pattern text, as the options can differ from one
    // evaluation to the next.
    mutable bool LikeCaseInsensitive = false;
    mutable QRegularExpression LikeRegex;
    // The collation an ordering compare orders texts by, made at its first
    // evaluation (the program's language then).
    mutable std::unique_ptr<TTextCollation> Collation;
};

namespace {

using TNode = TFilterExpression::TNode;

// Nesting beyond this is refused with an error, before the parser or the
// evaluation runs out of stack (as the script compiler does).
constexpr int kMaxNesting = 200;

// Text holds the content without its quotes or brackets; the end token has none.
struct TToken {
    enum TType { ttEnd, ttIdent, ttString, ttNumber, ttOp, ttLParen, ttRParen, ttComma };
    TType Type = ttEnd;
    QString Text;
};

// Keeps exactly one token of lookahead. The constructor already reads the first one, so a bad
// first character throws while the parser is being built.
class TLexer {
public:
    explicit TLexer(const QString& s) : FText(s) { Advance(); }
    const TToken& Peek() const { return FTok; }
    // The token is copied first because Advance overwrites it.
    TToken Take() { TToken t = FTok; Advance(); return t; }
    bool IsWord(const char* word) const
    {
        // A quoted name is never a keyword, so a column called "in" or [not] can be used by
        // quoting it.
        return FTok.Type == TToken::ttIdent && !FQuotedIdent && FTok.Text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

private:
    [[noreturn]] void Fail(const QString& what) const
    {
        throw EDatabaseError(QStringLiteral("Filter expression error: %1 in \"%2\"").arg(what, FText));
    }
    void Advance()
    {
        FQuotedIdent = false;
        while (FPos < FText.size() && FText[FPos].isSpace())
            ++FPos;
        // A fresh token has the type ttEnd, so running out of text needs no more than a return,
        // and further calls keep answering the end.
        FTok = TToken();
        if (FPos >= FText.size())
            return;
        const QChar c = FText[FPos];
        if (c == QLatin1Char('\'')) {
            QString s;
            ++FPos;
            for (;;) {
                if (FPos >= FText.size())
                    Fail(QStringLiteral("unterminated text"));
                if (FText[FPos] == QLatin1Char('\'')) {
                    // Two quotes in a row stand for one inside the text: 'it''s' reads as it's.
                    // Both are skipped, or the second would end the text.
                    if (FPos + 1 < FText.size() && FText[FPos + 1] == QLatin1Char('\'')) {
                        s += QLatin1Char('\'');
                        FPos += 2;
                        continue;
                    }
                    ++FPos;
                    break;
                }
                s += FText[FPos++];
            }
            FTok = {TToken::ttString, s};
        } else if (c == QLatin1Char('[') || c == QLatin1Char('"')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('"');
            // The name runs to the first closing character and has no escape for it; everything
            // between, blanks included, belongs to the name.
            const qsizetype end = FText.indexOf(close, FPos + 1);
            if (end < 0)
                Fail(QStringLiteral("unterminated name"));
            FTok = {TToken::ttIdent, FText.mid(FPos + 1, end - FPos - 1)};
            FQuotedIdent = true;
            FPos = end + 1;
        } else if (c.isDigit() || (c == QLatin1Char('.') && FPos + 1 < FText.size() && FText[FPos + 1].isDigit())) {
            const qsizetype start = FPos;
            // Collects digits and points without checking them, so "1.2.3" is one token that
            // ParseFactor refuses. A sign is not part of a number but an operator of its own.
            while (FPos < FText.size() && (FText[FPos].isDigit() || FText[FPos] == QLatin1Char('.')))
                ++FPos;
            FTok = {TToken::ttNumber, FText.mid(start, FPos - start)};
        } else if (c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('$')) {
            const qsizetype start = FPos;
            while (FPos < FText.size() && (FText[FPos].isLetterOrNumber() || FText[FPos] == QLatin1Char('_') || FText[FPos] == QLatin1Char('$')))
                ++FPos;
            FTok = {TToken::ttIdent, FText.mid(start, FPos - start)};
        } else if (c == QLatin1Char('(')) {
            ++FPos; FTok = {TToken::ttLParen, QStringLiteral("(")};
        } else if (c == QLatin1Char(')')) {
            ++FPos; FTok = {TToken::ttRParen, QStringLiteral(")")};
        } else if (c == QLatin1Char(',')) {
            ++FPos; FTok = {TToken::ttComma, QStringLiteral(",")};
        } else {
            // The two-character operators come first, since the first match wins: with "<" ahead
            // of "<=", the latter would split into "<" and "=".
            static const char* ops[] = {"<>", "!=", "<=", ">=", "=", "<", ">", "+", "-", "*", "/"};
            for (const char* op : ops) {
                const QLatin1String o(op);
                if (FText.mid(FPos, o.size()) == o) {
                    FPos += o.size();
                    FTok = {TToken::ttOp, QString(o)};
                    return;
                }
            }
            Fail(QStringLiteral("unexpected character '%1'").arg(c));
        }
    }

    QString FText;
    qsizetype FPos = 0;
    TToken FTok;
    bool FQuotedIdent = false;
};

// Recursive descent with one method per level of binding, loosest first: OR, AND, NOT, comparison,
// sums, products, single operands. Each level calls the next tighter one, and parentheses start
// again at OR.
class TParser {
public:
    explicit TParser(const QString& text) : FLex(text), FText(text) {}

    std::unique_ptr<TNode> ParseAll()
    {
        // Whatever is left after a complete expression is an error: "A = 1 B" stops at B instead
        // of ignoring it.
        auto n = ParseOr();
        if (FLex.Peek().Type != TToken::ttEnd)
            Fail(QStringLiteral("unexpected '%1'").arg(FLex.Peek().Text));
        return n;
    }

private:
    [[noreturn]] void Fail(const QString& what) const
    {
        throw EDatabaseError(QStringLiteral("Filter expression error: %1 in \"%2\"").arg(what, FText));
    }
    // Counts the parser's nested calls for parentheses, NOT, signs and
    // functions.
    class TNest {
    public:
        explicit TNest(TParser& p) : FParser(p)
        {
            // When this throws, the destructor does not run and the count stays raised. That does
            // no harm, as the exception ends the parse and the parser with it.
            if (++p.FNesting > kMaxNesting)
                p.TooDeep();
        }
        ~TNest() { --FParser.FNesting; }
        TNest(const TNest&) = delete;
        TNest& operator=(const TNest&) = delete;

    private:
        TParser& FParser;
    };
    [[noreturn]] void TooDeep() const { Fail(QStringLiteral("expression nested too deeply")); }

    static std::unique_ptr<TNode> Make(TNode::TKind kind, const QString& name = {})
    {
        auto n = std::make_unique<TNode>();
        n->Kind = kind;
        n->Name = name;
        return n;
    }
    // Adds an operand, keeping the tree no deeper than the limit (a long
    // chain of "+" grows it as nesting does).
    void Attach(TNode& n, std::unique_ptr<TNode> arg) const
    {
        // An operand's depth is read once, here, so it must be complete before it is attached.
        // Fields have depth 1, "a + b" has 2 and "a + b + c" has 3. Keeping this bounded also
        // bounds the recursion of BindNode, Eval and the tree's destruction.
        n.Depth = std::max(n.Depth, arg->Depth + 1);
        if (n.Depth > kMaxNesting)
            TooDeep();
        n.Args.push_back(std::move(arg));
    }
    // "a or b or c" is one node of three operands: a long chain of terms
    // does not deepen the tree.
    std::unique_ptr<TNode> ParseChain(TNode::TKind kind, const char* word, std::unique_ptr<TNode> (TParser::*operand)())
    {
        // Without the joining word the operand is returned as it is, so a plain comparison gets no
        // OR or AND node around it.
        auto first = (this->*operand)();
        if (!FLex.IsWord(word))
            return first;
        auto n = Make(kind);
        Attach(*n, std::move(first));
        // The word is still the current token on entry, so the first round takes it together with
        // the second operand.
        while (FLex.IsWord(word)) {
            FLex.Take();
            Attach(*n, (this->*operand)());
        }
        return n;
    }
    std::unique_ptr<TNode> ParseOr()
    {
        // Parentheses and function arguments come back in through this method, so counting here
        // covers both.
        const TNest nest(*this);
        return ParseChain(TNode::nkOr, "or", &TParser::ParseAnd);
    }
    std::unique_ptr<TNode> ParseAnd() { return ParseChain(TNode::nkAnd, "and", &TParser::ParseNot); }
    std::unique_ptr<TNode> ParseNot()
    {
        // Binds looser than a comparison: "not A = 1" negates the whole test. It calls itself, so
        // "not not A" works, and each NOT counts as a level.
        if (FLex.IsWord("not")) {
            const TNest nest(*this);
            FLex.Take();
            auto n = Make(TNode::nkNot);
            Attach(*n, ParseNot());
            return n;
        }
        return ParseComparison();
    }
    std::unique_ptr<TNode> ParseComparison()
    {
        auto left = ParseAdditive();
        // This reference shows the lexer's current token and changes with the next Take, so the
        // operator is taken as a copy below.
        const TToken& t = FLex.Peek();
        if (t.Type == TToken::ttOp && (t.Text == QLatin1String("=") || t.Text == QLatin1String("<>") || t.Text == QLatin1String("!=")
                                        || t.Text == QLatin1String("<") || t.Text == QLatin1String(">")
                                        || t.Text == QLatin1String("<=") || t.Text == QLatin1String(">="))) {
            QString op = FLex.Take().Text;
            // Both spellings become one, so CompareOp has a single form of "not equal" to test.
            if (op == QLatin1String("!="))
                op = QStringLiteral("<>");
            auto n = Make(TNode::nkCompare, op);
            Attach(*n, std::move(left));
            // The right side is a sum and not another comparison, so "a < b < c" is refused at the
            // second "<" by ParseAll.
            Attach(*n, ParseAdditive());
            return n;
        }
        bool negate = false;
        // NOT after an operand is accepted only in front of LIKE or IN. It has been consumed by
        // then, so anything else following it must be an error.
        if (FLex.IsWord("not")) {
            FLex.Take();
            negate = true;
        }
        if (FLex.IsWord("like")) {
            FLex.Take();
            auto n = Make(TNode::nkLike);
            n->Negate = negate;
            Attach(*n, std::move(left));
            Attach(*n, ParseAdditive());
            return n;
        }
        if (FLex.IsWord("in")) {
            FLex.Take();
            auto n = Make(TNode::nkIn);
            n->Negate = negate;
            Attach(*n, std::move(left));
            Expect(TToken::ttLParen);
            // At least one element is required: "in ()" fails in ParseFactor at the closing
            // parenthesis. Elements may be sums or fields, not just constants.
            for (;;) {
                Attach(*n, ParseAdditive());
                if (FLex.Peek().Type == TToken::ttComma) {
                    FLex.Take();
                    continue;
                }
                break;
            }
            Expect(TToken::ttRParen);
            return n;
        }
        if (negate)
            Fail(QStringLiteral("LIKE or IN expected after NOT"));
        if (FLex.IsWord("is")) {
            FLex.Take();
            auto n = Make(TNode::nkIsNull);
            if (FLex.IsWord("not")) {
                FLex.Take();
                n->Negate = true;
            }
            if (!FLex.IsWord("null"))
                Fail(QStringLiteral("NULL expected"));
            FLex.Take();
            Attach(*n, std::move(left));
            return n;
        }
        return left;
    }
    std::unique_ptr<TNode> ParseAdditive()
    {
        auto left = ParseTerm();
        // The tree so far becomes the left operand of the next node, which makes the chain group
        // from the left: 10 - 4 - 3 is (10 - 4) - 3 = 3.
        while (FLex.Peek().Type == TToken::ttOp && (FLex.Peek().Text == QLatin1String("+") || FLex.Peek().Text == QLatin1String("-"))) {
            auto n = Make(TNode::nkArith, FLex.Take().Text);
            Attach(*n, std::move(left));
            Attach(*n, ParseTerm());
            left = std::move(n);
        }
        return left;
    }
    std::unique_ptr<TNode> ParseTerm()
    {
        auto left = ParseFactor();
        // Operands are joined here before ParseAdditive sees them, so 2 + 3 * 4 is 14.
        while (FLex.Peek().Type == TToken::ttOp && (FLex.Peek().Text == QLatin1String("*") || FLex.Peek().Text == QLatin1String("/"))) {
            auto n = Make(TNode::nkArith, FLex.Take().Text);
            Attach(*n, std::move(left));
            Attach(*n, ParseFactor());
            left = std::move(n);
        }
        return left;
    }
    std::unique_ptr<TNode> ParseFactor()
    {
        // A copy and not a reference, because the text is still needed after Take has moved the
        // lexer on.
        const TToken t = FLex.Peek();
        switch (t.Type) {
        case TToken::ttString: {
            FLex.Take();
            auto n = Make(TNode::nkConst);
            n->Value = t.Text;
            return n;
        }
        case TToken::ttNumber: {
            FLex.Take();
            auto n = Make(TNode::nkConst);
            bool ok = false;
            // Only a number with a point becomes a double. Others stay 64-bit integers, and one
            // too large for that is reported as a bad number.
            if (t.Text.contains(QLatin1Char('.')))
                n->Value = t.Text.toDouble(&ok);
            else
                n->Value = t.Text.toLongLong(&ok);
            if (!ok)
                Fail(QStringLiteral("bad number '%1'").arg(t.Text));
            return n;
        }
        case TToken::ttLParen: {
            FLex.Take();
            // The group's own tree is returned with no node for the parentheses; the grouping lies
            // in the tree's shape.
            auto n = ParseOr();
            Expect(TToken::ttRParen);
            return n;
        }
        case TToken::ttOp:
            // The minus applies to the next single operand: -2 * 3 is (-2) * 3. A leading "+" is
            // not accepted and ends in the error below.
            if (t.Text == QLatin1String("-")) {
                const TNest nest(*this);
                FLex.Take();
                auto n = Make(TNode::nkNeg);
                Attach(*n, ParseFactor());
                return n;
            }
            break;
        case TToken::ttIdent: {
            // Asked before Take, as IsWord looks at the current token and knows whether it was
            // quoted: [null] remains a field name.
            const bool isNull = FLex.IsWord("null"), isTrue = FLex.IsWord("true"), isFalse = FLex.IsWord("false");
            FLex.Take();
            if (isNull || isTrue || isFalse) {
                auto n = Make(TNode::nkConst);
                if (!isNull)
                    n->Value = isTrue;
                return n;
            }
            if (FLex.Peek().Type == TToken::ttLParen) {
                // Stored in capitals, because Eval compares the name exactly. A function added
                // here needs its branch there too, or it would be treated as TRIM.
                const QString fn = t.Text.toUpper();
                if (fn != QLatin1String("UPPER") && fn != QLatin1String("LOWER") && fn != QLatin1String("TRIM"))
                    Fail(QStringLiteral("unknown function %1").arg(t.Text));
                FLex.Take();
                auto n = Make(TNode::nkFunc, fn);
                Attach(*n, ParseOr());
                Expect(TToken::ttRParen);
                return n;
            }
            // The name is not checked while parsing; what it refers to is decided in Bind.
            return Make(TNode::nkField, t.Text);
        }
        default:
            break;
        }
        Fail(t.Type == TToken::ttEnd ? QStringLiteral("unexpected end") : QStringLiteral("unexpected '%1'").arg(t.Text));
    }
    void Expect(TToken::TType type)
    {
        if (FLex.Peek().Type != type)
            Fail(QStringLiteral("'%1' expected").arg(type == TToken::ttLParen ? QStringLiteral("(") : QStringLiteral(")")));
        FLex.Take();
    }

    TLexer FLex;
    QString FText;
    int FNesting = 0;
};

void BindNode(TNode& n, const std::function<int(const QString&)>& slotOf)
{
    // The tree can be bound again when positions change, since the name is kept beside the slot.
    if (n.Kind == TNode::nkField)
        n.Slot = slotOf(n.Name);
    for (auto& a : n.Args)
        BindNode(*a, slotOf);
}

QVariant Eval(const TNode& n, const std::vector<QVariant>& values, TFilterOptions options);

bool Truth(const QVariant& v)
{
    // Reduces any value to a condition: Null is false, numbers and numeric texts are true unless
    // zero, and other text is true unless empty. So "0" is false and "abc" is true.
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d != 0 : !v.toString().isEmpty();
}

QRegularExpression LikeRegex(const QString& pattern, bool ci)
{
    QString rx;
    // Builds the pattern character by character: a_c% becomes a.c.* and everything else is
    // escaped, so a point in the pattern matches just a point.
    for (QChar c : pattern) {
        if (c == QLatin1Char('%'))
            rx += QLatin1String(".*");
        else if (c == QLatin1Char('_'))
            rx += QLatin1Char('.');
        else
            rx += QRegularExpression::escape(QString(c));
    }
    // Anchoring makes the pattern cover the whole text: A% fits "Abc" but not "xAbc". The dot
    // option lets % run across line breaks in memo texts.
    return QRegularExpression(QRegularExpression::anchoredPattern(rx),
                              (ci ? QRegularExpression::CaseInsensitiveOption : QRegularExpression::NoPatternOption)
                                  | QRegularExpression::DotMatchesEverythingOption);
}

bool LikeMatch(const TNode& n, const QString& text, const QString& pattern, bool ci)
{
    // The test for an empty compiled pattern matters for LIKE '': a new node's stored pattern is
    // empty too and would look up to date, although nothing has been compiled yet.
    if (n.LikePattern != pattern || n.LikeCaseInsensitive != ci || !n.LikeRegex.isValid() || n.LikeRegex.pattern().isEmpty()) {
        n.LikeRegex = LikeRegex(pattern, ci);
        n.LikePattern = pattern;
        n.LikeCaseInsensitive = ci;
    }
    return n.LikeRegex.match(text).hasMatch();
}

bool CompareOp(const TNode& n, const QVariant& a, const QVariant& b, TFilterOptions options)
{
    const QString& op = n.Name;
    const bool ci = options & foCaseInsensitive;
    // This holds for "<>" too: with A Null, A <> 5 is false just as A = 5 is.
    if (a.isNull() || b.isNull())
        return false; // comparisons with Null are never true
    if (op == QLatin1String("=") || op == QLatin1String("<>")) {
        bool eq;
        // A trailing "*" on the right side asks for a match of the beginning: 'Sm*' equals
        // "Smith". Only "=" and "<>" know this; ordering operators compare the star as an ordinary
        // character.
        if (!(options & foNoPartialCompare) && b.typeId() == QMetaType::QString && b.toString().endsWith(QLatin1Char('*')))
            eq = a.toString().startsWith(b.toString().chopped(1), ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
        else
            eq = FieldValuesEqual(a, b, ci);
        return op == QLatin1String("=") ? eq : !eq;
    }
    // Created once and reused for later rows; equality tests return before this and do without it.
    if (!n.Collation)
        n.Collation = std::make_unique<TTextCollation>();
    const int c = CompareFieldValues(a, b, ci, *n.Collation);
    if (op == QLatin1String("<"))
        return c < 0;
    if (op == QLatin1String(">"))
        return c > 0;
    if (op == QLatin1String("<="))
        return c <= 0;
    // Only ">=" is left, as the parser lets no other operator through.
    return c >= 0;
}

QVariant Eval(const TNode& n, const std::vector<QVariant>& values, TFilterOptions options)
{
    switch (n.Kind) {
    case TNode::nkConst:
        return n.Value;
    case TNode::nkField:
        // An unbound field or a slot beyond the given values reads as Null.
        return n.Slot >= 0 && static_cast<size_t>(n.Slot) < values.size() ? values[static_cast<size_t>(n.Slot)] : QVariant();
    case TNode::nkAnd:
        // Stops at the first operand that is not true, so later ones are not evaluated; OR below
        // stops at the first true one.
        for (const auto& a : n.Args)
            if (!Truth(Eval(*a, values, options)))
                return false;
        return true;
    case TNode::nkOr:
        for (const auto& a : n.Args)
            if (Truth(Eval(*a, values, options)))
                return true;
        return false;
    case TNode::nkNot:
        // Null counts as false before the negation, so "not (A = 5)" is true for a Null A,
        // although "A <> 5" is false.
        return !Truth(Eval(*n.Args[0], values, options));
    case TNode::nkCompare:
        return CompareOp(n, Eval(*n.Args[0], values, options), Eval(*n.Args[1], values, options), options);
    case TNode::nkLike: {
        const QVariant a = Eval(*n.Args[0], values, options), b = Eval(*n.Args[1], values, options);
        // Decided before Negate is applied, so Null satisfies neither LIKE nor NOT LIKE.
        if (a.isNull() || b.isNull())
            return false;
        return LikeMatch(n, a.toString(), b.toString(), options & foCaseInsensitive) != n.Negate;
    }
    case TNode::nkIn: {
        const QVariant a = Eval(*n.Args[0], values, options);
        if (a.isNull())
            return false;
        bool found = false;
        // Starts at 1, past the tested value, and ends at the first hit. Elements are compared
        // directly and not through CompareOp, so a trailing "*" has no special meaning in a list.
        for (size_t i = 1; i < n.Args.size() && !found; ++i)
            found = FieldValuesEqual(a, Eval(*n.Args[i], values, options), options & foCaseInsensitive);
        return found != n.Negate;
    }
    case TNode::nkIsNull:
        return Eval(*n.Args[0], values, options).isNull() != n.Negate;
    case TNode::nkNeg: {
        const QVariant a = Eval(*n.Args[0], values, options);
        // The result is a double even for a whole-number operand.
        return a.isNull() ? QVariant() : QVariant(-a.toDouble());
    }
    case TNode::nkArith: {
        const QVariant a = Eval(*n.Args[0], values, options), b = Eval(*n.Args[1], values, options);
        if (a.isNull() || b.isNull())
            return {};
        // One text operand is enough to make "+" join: 'No' + 5 gives "No5". The other operators
        // turn both sides into numbers.
        if (n.Name == QLatin1String("+") && (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString))
            return a.toString() + b.toString();
        const double x = a.toDouble(), y = b.toDouble();
        if (n.Name == QLatin1String("+"))
            return x + y;
        if (n.Name == QLatin1String("-"))
            return x - y;
        if (n.Name == QLatin1String("*"))
            return x * y;
        // Division by zero gives Null, so a comparison built on it is false for that row and the
        // filter goes on.
        return y == 0 ? QVariant() : QVariant(x / y);
    }
    case TNode::nkFunc: {
        const QVariant a = Eval(*n.Args[0], values, options);
        if (a.isNull())
            return {};
        if (n.Name == QLatin1String("UPPER"))
            return a.toString().toUpper();
        if (n.Name == QLatin1String("LOWER"))
            return a.toString().toLower();
        return a.toString().trimmed();
    }
    }
    return {};
}

} // namespace

// Defined here, where TNode is a complete type, as destroying the tree requires.
TFilterExpression::~TFilterExpression() = default;

std::unique_ptr<TFilterExpression> TFilterExpression::Parse(const QString& text)
{
    std::unique_ptr<TFilterExpression> e(new TFilterExpression);
    // If the parse throws, the half-made expression is freed and the caller gets just the error,
    // so a returned expression has a root.
    e->FRoot = TParser(text).ParseAll();
    return e;
}

void TFilterExpression::Bind(const std::function<int(const QString&)>& slotOf)
{
    BindNode(*FRoot, slotOf);
}

bool TFilterExpression::Evaluate(const std::vector<QVariant>& values, TFilterOptions options) const
{
    // The root may be of any kind, so a lone field works as a filter; a Null result counts as
    // false.
    return Truth(Eval(*FRoot, values, options));
}
