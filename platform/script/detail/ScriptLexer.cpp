#include "platform/script/detail/ScriptLexer.h"

#include <QHash>
#include <cmath>

namespace scriptengine {

namespace {

const QHash<QString, TTok>& ReservedWords()
{
    static const QHash<QString, TTok> words = {
        {QStringLiteral("AND"), TTok::And}, {QStringLiteral("ARRAY"), TTok::Array},
        {QStringLiteral("BEGIN"), TTok::Begin}, {QStringLiteral("CASE"), TTok::Case},
        {QStringLiteral("CONST"), TTok::Const}, {QStringLiteral("DIV"), TTok::Div},
        {QStringLiteral("DO"), TTok::Do}, {QStringLiteral("DOWNTO"), TTok::Downto},
        {QStringLiteral("ELSE"), TTok::Else}, {QStringLiteral("END"), TTok::End},
        {QStringLiteral("EXCEPT"), TTok::Except}, {QStringLiteral("FINALLY"), TTok::Finally},
        {QStringLiteral("FOR"), TTok::For}, {QStringLiteral("FUNCTION"), TTok::Function},
        {QStringLiteral("IF"), TTok::If}, {QStringLiteral("IN"), TTok::In},
        {QStringLiteral("MOD"), TTok::Mod}, {QStringLiteral("NIL"), TTok::Nil},
        {QStringLiteral("NOT"), TTok::Not}, {QStringLiteral("OF"), TTok::Of},
        {QStringLiteral("OR"), TTok::Or}, {QStringLiteral("PROCEDURE"), TTok::Procedure},
        {QStringLiteral("PROGRAM"), TTok::Program}, {QStringLiteral("REPEAT"), TTok::Repeat},
        {QStringLiteral("SHL"), TTok::Shl}, {QStringLiteral("SHR"), TTok::Shr},
        {QStringLiteral("THEN"), TTok::Then}, {QStringLiteral("TO"), TTok::To},
        {QStringLiteral("TRY"), TTok::Try}, {QStringLiteral("UNTIL"), TTok::Until},
        {QStringLiteral("USES"), TTok::Uses}, {QStringLiteral("VAR"), TTok::Var},
        {QStringLiteral("WHILE"), TTok::While}, {QStringLiteral("XOR"), TTok::Xor},
    };
    return words;
}

bool IsIdentStart(QChar c) { return c == QLatin1Char('_') || c.isLetter(); }
bool IsIdentPart(QChar c) { return c == QLatin1Char('_') || c.isLetterOrNumber(); }
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Walks the text keeping line and column.
class TLexer {
public:
    explicit TLexer(const QString& text) : FText(text) {}

    std::vector<TToken> Run()
    {
        std::vector<TToken> tokens;
        for (;;) {
            SkipBlanksAndComments();
            TToken t;
            t.Pos = {FLine, FCol};
            if (AtEnd()) {
                tokens.push_back(t);
                return tokens;
            }
            const QChar c = Cur();
            if (IsIdentStart(c))
                ReadIdent(t);
            else if (IsDigit(c) || (c == QLatin1Char('$') && IsHex(Peek(1))))
                ReadNumber(t);
            else if (c == QLatin1Char('\'') || c == QLatin1Char('#'))
                ReadString(t);
            else
                ReadSymbol(t);
            tokens.push_back(std::move(t));
        }
    }

private:
    bool AtEnd() const { return FIndex >= FText.size(); }
    QChar Cur() const { return FText.at(FIndex); }
    QChar Peek(int ahead) const
    {
        return FIndex + ahead < FText.size() ? FText.at(FIndex + ahead) : QChar();
    }
    static bool IsHex(QChar c)
    {
        return IsDigit(c) || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'));
    }

    void Advance()
    {
        const QChar c = Cur();
        ++FIndex;
        if (c == QLatin1Char('\r')) {
            if (!AtEnd() && Cur() == QLatin1Char('\n'))
                ++FIndex;
            NewLine();
        } else if (c == QLatin1Char('\n')) {
            NewLine();
        } else {
            ++FCol;
        }
    }
    void NewLine()
    {
        ++FLine;
        FCol = 1;
    }

    void SkipBlanksAndComments()
    {
        while (!AtEnd()) {
            const QChar c = Cur();
            if (c.isSpace() || c == QChar(0)) {
                Advance();
            } else if (c == QLatin1Char('/') && Peek(1) == QLatin1Char('/')) {
                while (!AtEnd() && Cur() != QLatin1Char('\n') && Cur() != QLatin1Char('\r'))
                    Advance();
            } else if (c == QLatin1Char('{')) {
                SkipComment(QStringLiteral("}"));
            } else if (c == QLatin1Char('(') && Peek(1) == QLatin1Char('*')) {
                SkipComment(QStringLiteral("*)"));
            } else {
                return;
            }
        }
    }

    void SkipComment(const QString& closing)
    {
        const TPos start{FLine, FCol};
        Advance();
        if (closing.size() == 2)
            Advance();
        while (!AtEnd()) {
            if (Cur() == closing.at(0) && (closing.size() == 1 || Peek(1) == closing.at(1))) {
                for (int i = 0; i < closing.size(); ++i)
                    Advance();
                return;
            }
            Advance();
        }
        FailAt(QStringLiteral("Unterminated comment"), start);
    }

    void ReadIdent(TToken& t)
    {
        const qsizetype start = FIndex;
        while (!AtEnd() && IsIdentPart(Cur()))
            Advance();
        t.Text = FText.mid(start, FIndex - start);
        const auto it = ReservedWords().constFind(t.Text.toUpper());
        t.Kind = it == ReservedWords().constEnd() ? TTok::Ident : it.value();
    }

    void ReadNumber(TToken& t)
    {
        const qsizetype start = FIndex;
        if (Cur() == QLatin1Char('$')) {
            Advance();
            while (!AtEnd() && IsHex(Cur()))
                Advance();
            bool ok = false;
            t.Int = FText.mid(start + 1, FIndex - start - 1).toULongLong(&ok, 16);
            if (!ok)
                FailAt(QStringLiteral("Integer constant too large"), t.Pos);
            t.Kind = TTok::Int;
            return;
        }
        bool real = false;
        while (!AtEnd() && IsDigit(Cur()))
            Advance();
        if (!AtEnd() && Cur() == QLatin1Char('.') && IsDigit(Peek(1))) {
            real = true;
            Advance();
            while (!AtEnd() && IsDigit(Cur()))
                Advance();
        }
        if (!AtEnd() && (Cur() == QLatin1Char('e') || Cur() == QLatin1Char('E'))) {
            const QChar next = Peek(1);
            const bool signedExp = (next == QLatin1Char('+') || next == QLatin1Char('-')) && IsDigit(Peek(2));
            if (IsDigit(next) || signedExp) {
                real = true;
                Advance();
                if (signedExp)
                    Advance();
                while (!AtEnd() && IsDigit(Cur()))
                    Advance();
            }
        }
        const QString text = FText.mid(start, FIndex - start);
        if (!real) {
            bool ok = false;
            t.Int = text.toLongLong(&ok);
            if (ok) {
                t.Kind = TTok::Int;
                return;
            }
        }
        bool ok = false;
        t.Real = text.toDouble(&ok);
        if (!ok || !std::isfinite(t.Real))
            FailAt(QStringLiteral("Numeric constant out of range"), t.Pos);
        t.Kind = TTok::Real;
    }

    void ReadString(TToken& t)
    {
        t.Kind = TTok::Str;
        while (!AtEnd()) {
            if (Cur() == QLatin1Char('\'')) {
                const TPos start{FLine, FCol};
                Advance();
                for (;;) {
                    if (AtEnd() || Cur() == QLatin1Char('\n') || Cur() == QLatin1Char('\r'))
                        FailAt(QStringLiteral("Unterminated string"), start);
                    if (Cur() == QLatin1Char('\'')) {
                        if (Peek(1) == QLatin1Char('\'')) {
                            t.Text += QLatin1Char('\'');
                            Advance();
                            Advance();
                            continue;
                        }
                        Advance();
                        break;
                    }
                    t.Text += Cur();
                    Advance();
                }
            } else if (Cur() == QLatin1Char('#')) {
                const TPos start{FLine, FCol};
                Advance();
                const bool hex = !AtEnd() && Cur() == QLatin1Char('$');
                if (hex)
                    Advance();
                const qsizetype digitsStart = FIndex;
                while (!AtEnd() && (hex ? IsHex(Cur()) : IsDigit(Cur())))
                    Advance();
                bool ok = false;
                const uint code = FText.mid(digitsStart, FIndex - digitsStart).toUInt(&ok, hex ? 16 : 10);
                if (!ok || code > 0xFFFF)
                    FailAt(QStringLiteral("Invalid character code"), start);
                t.Text += QChar(char16_t(code));
            } else {
                return;
            }
        }
    }

    void ReadSymbol(TToken& t)
    {
        const QChar c = Cur();
        const QChar n = Peek(1);
        auto take = [&](TTok kind, int length) {
            t.Kind = kind;
            for (int i = 0; i < length; ++i)
                Advance();
        };
        switch (c.unicode()) {
        case '+': return take(TTok::Plus, 1);
        case '-': return take(TTok::Minus, 1);
        case '*': return take(TTok::Star, 1);
        case '/': return take(TTok::Slash, 1);
        case '=': return take(TTok::Eq, 1);
        case '(': return take(TTok::LParen, 1);
        case ')': return take(TTok::RParen, 1);
        case '[': return take(TTok::LBracket, 1);
        case ']': return take(TTok::RBracket, 1);
        case ',': return take(TTok::Comma, 1);
        case ';': return take(TTok::Semicolon, 1);
        case ':': return n == QLatin1Char('=') ? take(TTok::Assign, 2) : take(TTok::Colon, 1);
        case '.': return n == QLatin1Char('.') ? take(TTok::DotDot, 2) : take(TTok::Dot, 1);
        case '<':
            if (n == QLatin1Char('>'))
                return take(TTok::Ne, 2);
            return n == QLatin1Char('=') ? take(TTok::Le, 2) : take(TTok::Lt, 1);
        case '>': return n == QLatin1Char('=') ? take(TTok::Ge, 2) : take(TTok::Gt, 1);
        default: break;
        }
        FailAt(QStringLiteral("Illegal character in input: '%1'").arg(c), t.Pos);
    }

    const QString& FText;
    qsizetype FIndex = 0;
    int FLine = 1;
    int FCol = 1;
};

} // namespace

QString TokenName(TTok kind)
{
    static const char* const names[] = {
        "end of text", "identifier", "integer constant", "real constant", "string constant",
        "'+'", "'-'", "'*'", "'/'", "'='", "'<>'", "'<'", "'<='", "'>'", "'>='",
        "'('", "')'", "'['", "']'", "','", "';'", "':'", "':='", "'.'", "'..'",
        "'and'", "'array'", "'begin'", "'case'", "'const'", "'div'", "'do'", "'downto'", "'else'",
        "'end'", "'except'", "'finally'", "'for'", "'function'", "'if'", "'in'", "'mod'", "'nil'",
        "'not'", "'of'", "'or'", "'procedure'", "'program'", "'repeat'", "'shl'", "'shr'", "'then'",
        "'to'", "'try'", "'until'", "'uses'", "'var'", "'while'", "'xor'",
    };
    static_assert(sizeof(names) / sizeof(names[0]) == size_t(TTok::Xor) + 1);
    return QString::fromLatin1(names[size_t(kind)]);
}

std::vector<TToken> Tokenize(const QString& text)
{
    return TLexer(text).Run();
}

} // namespace scriptengine
