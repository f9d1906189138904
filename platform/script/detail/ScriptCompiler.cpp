/*
 * Turns the text of a script into the tree of ScriptAst.h in a single recursive-descent pass over
 * a token list, binding names to slots, constants, functions or routines on the way. TParser does
 * the work and is entered once per text, for a whole program, a lone expression or the heading of
 * a function. For a program, routine headings are collected first so that calls can precede
 * declarations, then declarations fill the symbol tables and the global store, then the main block
 * is parsed and unmet promises are reported. Constant operators are evaluated while parsing.
 * TGlobalStore, at the end, holds the values behind the global slots and puts them back to their
 * starting values between runs.
 */
#include "platform/script/detail/ScriptCompiler.h"

#include "platform/base/Exceptions.h"
#include "platform/script/ScriptClass.h"
#include "platform/script/detail/ScriptLexer.h"
#include "platform/script/detail/ScriptMembers.h"
#include "platform/script/detail/ScriptRealCode.h"

#include <QSet>
#include <algorithm>
#include <limits>

namespace scriptengine {

namespace {

// Statement, Expression and Factor each count one level, so a pair of parentheses costs two. In "x
// := (((1)))" the statement, its expression and the first factor take 3 levels and each pair adds
// 2: 98 pairs reach 199 and pass, 99 reach 201 and fail.
constexpr int kMaxNesting = 200;

// What a written type amounts to: the type a slot is checked against and the value a variable
// without an initialiser starts with.
struct TTypeSpec {
    TScriptType Type = TScriptType::Variant;
    TValue Default;
};

// Expects the name in upper case. Types of one family share a script type, so a Byte variable is a
// plain Integer and a TDateTime a Double. An unknown name also yields Variant, so known is what
// tells it from a written "Variant".
TScriptType SimpleType(const QString& upper, bool& known)
{
    static const QHash<QString, TScriptType> types = {
        {QStringLiteral("VARIANT"), TScriptType::Variant}, {QStringLiteral("OLEVARIANT"), TScriptType::Variant},
        {QStringLiteral("INTEGER"), TScriptType::Integer}, {QStringLiteral("LONGINT"), TScriptType::Integer},
        {QStringLiteral("INT64"), TScriptType::Integer}, {QStringLiteral("CARDINAL"), TScriptType::Integer},
        {QStringLiteral("LONGWORD"), TScriptType::Integer}, {QStringLiteral("SMALLINT"), TScriptType::Integer},
        {QStringLiteral("SHORTINT"), TScriptType::Integer}, {QStringLiteral("BYTE"), TScriptType::Integer},
        {QStringLiteral("WORD"), TScriptType::Integer}, {QStringLiteral("NATIVEINT"), TScriptType::Integer},
        {QStringLiteral("DOUBLE"), TScriptType::Double}, {QStringLiteral("EXTENDED"), TScriptType::Double},
        {QStringLiteral("REAL"), TScriptType::Double}, {QStringLiteral("SINGLE"), TScriptType::Double},
        {QStringLiteral("CURRENCY"), TScriptType::Double}, {QStringLiteral("TDATETIME"), TScriptType::Double},
        {QStringLiteral("TDATE"), TScriptType::Double}, {QStringLiteral("TTIME"), TScriptType::Double},
        {QStringLiteral("STRING"), TScriptType::String}, {QStringLiteral("ANSISTRING"), TScriptType::String},
        {QStringLiteral("WIDESTRING"), TScriptType::String}, {QStringLiteral("UNICODESTRING"), TScriptType::String},
        {QStringLiteral("SHORTSTRING"), TScriptType::String}, {QStringLiteral("CHAR"), TScriptType::String},
        {QStringLiteral("ANSICHAR"), TScriptType::String}, {QStringLiteral("WIDECHAR"), TScriptType::String},
        {QStringLiteral("BOOLEAN"), TScriptType::Boolean}, {QStringLiteral("BYTEBOOL"), TScriptType::Boolean},
        {QStringLiteral("WORDBOOL"), TScriptType::Boolean}, {QStringLiteral("LONGBOOL"), TScriptType::Boolean},
    };
    const auto it = types.constFind(upper);
    known = it != types.constEnd();
    return known ? it.value() : TScriptType::Variant;
}

// The element code a variant array is created with. Variant and Array both fall to varVariant, so
// in an array of arrays the elements are variants.
int ElementCode(TScriptType type)
{
    switch (type) {
    case TScriptType::Integer: return varInteger;
    case TScriptType::Double: return varDouble;
    case TScriptType::String: return varString;
    case TScriptType::Boolean: return varBoolean;
    default: return varVariant;
    }
}

// Runs a subtree at compile time with no global variables behind it, so e must have answered true
// to IsConstant; a variable node would have no slot to read. What evaluation raises passes through
// WithPos, which is given the position of the expression.
TValue EvalConst(const TExpr& e)
{
    std::vector<TValue> none;
    TRuntime rt(none, nullptr, TRunLimits(), nullptr, false, false);
    return WithPos(e.Pos, [&] { return e.Eval(rt); });
}

class TParser {
public:
    // The whole text is split into tokens up front, which lets PredeclareRoutines jump ahead and
    // come back by changing FIndex. The parser relies on a last token of kind Eof, since Next
    // never moves past the end of the list.
    TParser(const QString& text, const TNameSources& names, TGlobalStore* store)
        : FTokens(Tokenize(text)), FNames(names), FStore(store)
    {
    }

    // Can be called once per parser, because the result is moved out of FProgram. The explicit
    // move is needed: a member is not moved by a plain return.
    std::unique_ptr<TProgram> Program()
    {
        FProgram = std::make_unique<TProgram>();
        FProgram->Main = std::make_unique<TBlockStmt>(Cur().Pos);
        // An empty text is a valid program whose main block does nothing.
        if (Cur().Kind == TTok::Eof)
            return std::move(FProgram);
        // The program name and the names of the uses clause are checked for form and then dropped.
        if (Accept(TTok::Program)) {
            ExpectIdent();
            Expect(TTok::Semicolon);
        }
        if (Accept(TTok::Uses)) {
            do
                ExpectIdent();
            while (Accept(TTok::Comma));
            Expect(TTok::Semicolon);
        }
        // Must come after FProgram exists, because it stores the routines there, and before the
        // declarations, whose bodies may call routines further down.
        PredeclareRoutines();
        Declarations(true);
        const TPos pos = Cur().Pos;
        Expect(TTok::Begin);
        FProgram->Main = StatementList(pos);
        Expect(TTok::End);
        // The final dot may be missing at the end of the text. When it is there, the parser reads
        // nothing that follows it.
        if (!Accept(TTok::Dot) && Cur().Kind != TTok::Eof)
            Unexpected(QStringLiteral("'.'"));
        CheckRoutinesDeclared();
        // Kept with the program so that ExpressionOnly can later resolve the same names.
        FProgram->Symbols = FGlobals;
        return std::move(FProgram);
    }

    // Compiles one expression against the symbols of an already compiled program, or without any
    // when program is null. Calls in the tree point at routines the program owns, so the program
    // must outlive the expression.
    TExprPtr ExpressionOnly(const TProgram* program)
    {
        if (program)
            FGlobals = program->Symbols;
        TExprPtr e = Expression();
        if (Cur().Kind != TTok::Eof)
            Unexpected(QStringLiteral("end of expression"));
        return e;
    }

    // A declaration of the program's functions and methods: a type it does
    // not know is taken for the name of a class, whose objects pass as
    // variants.
    TSignature Declaration()
    {
        // Makes Type accept an unknown name as Variant; it must be set before the parameters are
        // read.
        FDeclarationOnly = true;
        TSignature sig;
        if (Cur().Kind != TTok::Function && Cur().Kind != TTok::Procedure)
            Unexpected(QStringLiteral("'function' or 'procedure'"));
        sig.IsFunction = Cur().Kind == TTok::Function;
        Next();
        sig.Name = ExpectIdent();
        if (Cur().Kind == TTok::LParen)
            Params(sig.Params);
        if (sig.IsFunction) {
            Expect(TTok::Colon);
            sig.ResultType = Type().Type;
        }
        Accept(TTok::Semicolon);
        if (Cur().Kind != TTok::Eof)
            Unexpected(QStringLiteral("end of declaration"));
        return sig;
    }

private:
    // Counts nested statements and expressions so that a pathological
    // text stops with an error before the parser runs out of stack.
    class TNest {
    public:
        // The level is raised before the test, so the limit itself is still allowed and the level
        // after it fails.
        explicit TNest(TParser& p) : FParser(p)
        {
            if (++p.FNesting > kMaxNesting)
                p.Error(QStringLiteral("Program nested too deeply"), p.Cur().Pos);
        }
        ~TNest() { --FParser.FNesting; }
        TNest(const TNest&) = delete;
        TNest& operator=(const TNest&) = delete;

    private:
        TParser& FParser;
    };

    const TToken& Cur() const { return FTokens[FIndex]; }
    // Looking beyond the end gives the last token again, so callers need no length check.
    const TToken& Ahead(size_t n) const { return FTokens[std::min(FIndex + n, FTokens.size() - 1)]; }
    // Stays on the last token once it is reached, so an error at the end of the text still has a
    // token and a position to report.
    void Next()
    {
        if (FIndex + 1 < FTokens.size())
            ++FIndex;
    }
    // Consumes the token only on a match; a false result leaves the parser where it was, which is
    // what makes optional parts and alternatives work.
    bool Accept(TTok kind)
    {
        if (Cur().Kind != kind)
            return false;
        Next();
        return true;
    }
    void Expect(TTok kind)
    {
        if (!Accept(kind))
            Unexpected(TokenName(kind));
    }
    // Returns the name as it was written; callers turn it to upper case themselves when they use
    // it as a key.
    QString ExpectIdent()
    {
        if (Cur().Kind != TTok::Ident)
            Unexpected(TokenName(TTok::Ident));
        QString name = Cur().Text;
        Next();
        return name;
    }

    // Declared noreturn so that parsing functions may end in an error without a return value.
    [[noreturn]] void Error(const QString& message, TPos pos) { FailAt(message, pos); }

    static QString Found(const TToken& t)
    {
        switch (t.Kind) {
        case TTok::Ident: return QStringLiteral("identifier '%1'").arg(t.Text);
        case TTok::Str: return QStringLiteral("string constant");
        case TTok::Int:
        case TTok::Real: return QStringLiteral("number");
        default: return TokenName(t.Kind);
        }
    }

    // Reports at the current token, so it has to be called before that token is consumed.
    [[noreturn]] void Unexpected(const QString& expected)
    {
        Error(QStringLiteral("%1 expected but %2 found").arg(expected, Found(Cur())), Cur().Pos);
    }

    // Names.

    bool Lookup(const QString& upper, TSymbol& out) const
    {
        // The order of the searches is the scoping rule: locals, names of the program, variables
        // of the store, the own unit, its parent, built-in words, and last the routines still to
        // come. Moving a step changes which meaning a shared name gets. Keys are in upper case.
        if (FLocals) {
            const auto it = FLocals->constFind(upper);
            if (it != FLocals->constEnd()) {
                out = it.value();
                return true;
            }
        }
        const auto it = FGlobals.constFind(upper);
        if (it != FGlobals.constEnd()) {
            out = it.value();
            return true;
        }
        // A program being compiled looks in the store it adds to; an expression has no such store
        // and uses the one its caller supplied, if any.
        const TGlobalStore* store = FStore ? FStore : FNames.Globals;
        if (store) {
            const int slot = store->IndexOf(upper);
            if (slot >= 0) {
                out.Kind = TSymbol::TKind::Var;
                out.Var = {TVarSlot::TScope::Global, slot, store->Infos[size_t(slot)].Type,
                           store->Infos[size_t(slot)].Name};
                return true;
            }
        }
        // The own unit is asked for a function and then a constant before the parent is tried, so
        // its entries hide those of the parent with the same name.
        for (const TScriptUnit* unit : {FNames.Own, FNames.Parent}) {
            if (!unit)
                continue;
            if (auto fn = unit->FindFunction(upper)) {
                out.Kind = TSymbol::TKind::Native;
                out.Native = std::move(fn);
                return true;
            }
            QVariant value;
            if (unit->FindConst(upper, value)) {
                out.Kind = TSymbol::TKind::Const;
                out.Const = TValue::FromVariant(value);
                return true;
            }
        }
        if (CoreSymbol(upper, out))
            return true;
        // Last, a routine of the script declared further down the text: a
        // name that means something where it stands keeps that meaning.
        if (TRoutine* later = FAhead.value(upper)) {
            out.Kind = TSymbol::TKind::Routine;
            out.Routine = later;
            return true;
        }
        return false;
    }

    // These words are ordinary identifiers, not tokens of their own, and are tried after the
    // tables and units. A script that declares a variable named Break therefore gets its variable.
    static bool CoreSymbol(const QString& upper, TSymbol& out)
    {
        if (upper == QLatin1String("TRUE") || upper == QLatin1String("FALSE") || upper == QLatin1String("NULL")) {
            out.Kind = TSymbol::TKind::Const;
            // Null is the empty TValue, the same value that nil yields in Factor.
            out.Const = upper == QLatin1String("NULL") ? TValue() : TValue(upper == QLatin1String("TRUE"));
            return true;
        }
        if (upper == QLatin1String("EXIT"))
            out.Kind = TSymbol::TKind::Exit;
        else if (upper == QLatin1String("BREAK"))
            out.Kind = TSymbol::TKind::Break;
        else if (upper == QLatin1String("CONTINUE"))
            out.Kind = TSymbol::TKind::Continue;
        else
            return false;
        return true;
    }

    // Takes the whole token so that the message can show the name as written and point at the
    // place.
    TSymbol LookupOrFail(const TToken& tok) const
    {
        TSymbol sym;
        if (!Lookup(tok.Text.toUpper(), sym))
            FailAt(QStringLiteral("Undeclared identifier: '%1'").arg(tok.Text), tok.Pos);
        return sym;
    }

    // Tests only the scope being filled. Inside a routine a local may reuse the name of a global,
    // and at the outer level a script may reuse the name of a unit's function, since Lookup
    // reaches the script's own names first.
    void CheckNew(const QString& name, TPos pos)
    {
        const QString upper = name.toUpper();
        const bool taken = FLocals ? FLocals->contains(upper)
                                   : (FGlobals.contains(upper) || (FStore && FStore->IndexOf(upper) >= 0));
        if (taken)
            Error(QStringLiteral("Identifier redeclared: '%1'").arg(name), pos);
    }

    bool IsClassName(const QString& name) const
    {
        for (const TScriptUnit* unit : {FNames.Own, FNames.Parent})
            if (unit && unit->FindClass(name))
                return true;
        return false;
    }

    // Declarations.

    void Declarations(bool global)
    {
        for (;;) {
            switch (Cur().Kind) {
            case TTok::Var:
                Next();
                do
                    VarDecl(global);
                while (Cur().Kind == TTok::Ident);
                break;
            case TTok::Const:
                Next();
                do
                    ConstDecl();
                while (Cur().Kind == TTok::Ident);
                break;
            case TTok::Procedure:
            case TTok::Function:
                // Also what allows a single FLocals and FRoutine: compiling of one routine never
                // starts inside another.
                if (!global)
                    Error(QStringLiteral("Nested procedures and functions are not supported"), Cur().Pos);
                RoutineDecl();
                break;
            default: return;
            }
        }
    }

    // Returns the tokens instead of bare names so that a redeclared name can be reported at its
    // own position.
    std::vector<TToken> IdentList()
    {
        std::vector<TToken> names;
        do {
            if (Cur().Kind != TTok::Ident)
                Unexpected(TokenName(TTok::Ident));
            names.push_back(Cur());
            Next();
        } while (Accept(TTok::Comma));
        return names;
    }

    TTypeSpec Type()
    {
        TTypeSpec spec;
        // An array with bounds starts as an allocated array, one without starts as the empty
        // value. "array[0..2, 1..3] of Double" collects the bounds {0, 2} and {1, 3} and so holds
        // 3 times 3 elements.
        if (Accept(TTok::Array)) {
            std::vector<TVarArrayBound> bounds;
            if (Accept(TTok::LBracket)) {
                do {
                    const int low = ConstInt();
                    Expect(TTok::DotDot);
                    const int high = ConstInt();
                    // Equal bounds pass and give one element.
                    if (high < low)
                        Error(QStringLiteral("Upper bound less than lower bound"), Cur().Pos);
                    bounds.push_back({low, high});
                } while (Accept(TTok::Comma));
                Expect(TTok::RBracket);
            }
            Expect(TTok::Of);
            const TPos pos = Cur().Pos;
            const TTypeSpec element = Type();
            spec.Type = TScriptType::Array;
            if (!bounds.empty()) {
                // Creating the array can fail with an exception that knows nothing of the script,
                // so it is turned into a script error at the element type.
                try {
                    spec.Default = TValue(TVarArray(bounds, ElementCode(element.Type)));
                } catch (const Exception& e) {
                    Error(e.Message(), pos);
                }
            }
            return spec;
        }
        const TToken tok = Cur();
        const QString name = ExpectIdent();
        bool known = false;
        spec.Type = SimpleType(name.toUpper(), known);
        // A variable of a registered class holds an object, a variant.
        if (!known && !IsClassName(name) && !FDeclarationOnly)
            Error(QStringLiteral("Undeclared type: '%1'").arg(name), tok.Pos);
        // The length in "string[20]" must be a valid integer constant but is then dropped; the
        // variable is an ordinary string.
        if (spec.Type == TScriptType::String && Accept(TTok::LBracket)) {
            ConstInt();
            Expect(TTok::RBracket);
        }
        spec.Default = DefaultOf(spec.Type);
        return spec;
    }

    // Accepts whatever Fold could reduce as well as literals and named constants. A call, a
    // variable or a set in brackets is not constant and is refused, even if its value would be the
    // same each time.
    TValue ConstValue()
    {
        TExprPtr e = Expression();
        if (!e->IsConstant())
            Error(QStringLiteral("Constant expression expected"), e->Pos);
        return EvalConst(*e);
    }

    // The value must be an integer already, so 2.0 is refused, and must fit an int, because array
    // bounds are stored as int. "array[1..2 * 5]" gives 1 and 10.
    int ConstInt()
    {
        const TPos pos = Cur().Pos;
        const TValue v = ConstValue();
        if (v.Kind() != TKind::Int || v.Int() < std::numeric_limits<int>::min()
            || v.Int() > std::numeric_limits<int>::max())
            Error(QStringLiteral("Integer constant expected"), pos);
        return int(v.Int());
    }

    // ConvertTo does not know where the value stands in the text. The fault is caught by reference
    // and rethrown with a bare throw, so the position written here travels on with it.
    TValue Converted(TScriptType type, const TValue& v, TPos pos)
    {
        try {
            return ConvertTo(type, v);
        } catch (TScriptFault& fault) {
            fault.Pos = pos;
            fault.HasPos = true;
            throw;
        }
    }

    // The type and the initial value are read once and shared by the whole list: "a, b: Integer =
    // 5" makes two variables that each start at 5.
    void VarDecl(bool global)
    {
        const std::vector<TToken> names = IdentList();
        Expect(TTok::Colon);
        const TTypeSpec spec = Type();
        TValue init = spec.Default;
        if (Accept(TTok::Eq)) {
            const TPos pos = Cur().Pos;
            init = Converted(spec.Type, ConstValue(), pos);
        }
        Expect(TTok::Semicolon);
        for (const TToken& name : names) {
            // Done inside the loop, after the previous name was entered, so "a, a: Integer" is
            // caught too.
            CheckNew(name.Text, name.Pos);
            TSymbol sym;
            sym.Kind = TSymbol::TKind::Var;
            if (global) {
                // The slot number is fixed here and goes into the nodes that use the variable, so
                // the order of the store must not change while the program is in use.
                sym.Var = {TVarSlot::TScope::Global, FStore->Add(name.Text, spec.Type, init), spec.Type, name.Text};
                FGlobals.insert(name.Text.toUpper(), sym);
            } else {
                // A local has no storage yet, just a place in the frame; its starting value is
                // noted in the routine and set anew for each call.
                const int slot = FLocalCount++;
                FRoutine->LocalInits.emplace_back(slot, init);
                sym.Var = {TVarSlot::TScope::Local, slot, spec.Type, name.Text};
                FLocals->insert(name.Text.toUpper(), sym);
            }
        }
    }

    void ConstDecl()
    {
        const TToken name = Cur();
        ExpectIdent();
        bool typed = false;
        TTypeSpec spec;
        if (Accept(TTok::Colon)) {
            typed = true;
            spec = Type();
        }
        Expect(TTok::Eq);
        const TPos pos = Cur().Pos;
        TValue value = ConstValue();
        // With a written type the constant takes that type, so "const X: Double = 1" holds a real;
        // without one it keeps the type of its value.
        if (typed)
            value = Converted(spec.Type, value, pos);
        Expect(TTok::Semicolon);
        // The name is entered after its value was read, so a constant cannot be defined by itself.
        CheckNew(name.Text, name.Pos);
        TSymbol sym;
        sym.Kind = TSymbol::TKind::Const;
        sym.Const = value;
        (FLocals ? *FLocals : FGlobals).insert(name.Text.toUpper(), sym);
    }

    // Appends one entry per name, so "a, b: Integer = 1" gives two parameters with the same type
    // and default. A group without a type is Variant.
    void Params(std::vector<TParam>& params)
    {
        Expect(TTok::LParen);
        if (Accept(TTok::RParen))
            return;
        QHash<QString, bool> seen;
        do {
            bool byRef = false;
            if (Cur().Kind == TTok::Var) {
                byRef = true;
                // "const" is accepted and leaves no trace: the parameter is an ordinary one passed
                // by value.
                Next();
            } else if (Cur().Kind == TTok::Const) {
                // "out" is no keyword, so the next token decides. In "out x: Integer" it is a
                // modifier that means the same as "var"; in "out: Integer" it is the name of the
                // parameter.
                Next();
            } else if (Cur().Kind == TTok::Ident && Cur().Text.toUpper() == QLatin1String("OUT")
                       && Ahead(1).Kind == TTok::Ident) {
                byRef = true;
                Next();
            }
            const std::vector<TToken> names = IdentList();
            TScriptType type = TScriptType::Variant;
            if (Accept(TTok::Colon))
                type = Type().Type;
            bool hasDefault = false;
            TValue def;
            if (Cur().Kind == TTok::Eq) {
                if (byRef)
                    Error(QStringLiteral("Default values are not allowed for var parameters"), Cur().Pos);
                Next();
                const TPos pos = Cur().Pos;
                def = Converted(type, ConstValue(), pos);
                hasDefault = true;
            }
            for (const TToken& n : names) {
                if (seen.contains(n.Text.toUpper()))
                    Error(QStringLiteral("Identifier redeclared: '%1'").arg(n.Text), n.Pos);
                seen.insert(n.Text.toUpper(), true);
                // Arguments are matched by position, so the ones a call leaves out have to be at
                // the end. Comparing with the last entry is enough, as the earlier ones passed the
                // same test.
                if (!hasDefault && !params.empty() && params.back().HasDefault)
                    Error(QStringLiteral("Parameters with default values must come last"), n.Pos);
                params.push_back({n.Text, type, byRef, hasDefault, def});
            }
        } while (Accept(TTok::Semicolon));
        Expect(TTok::RParen);
    }

    // "procedure Name(params);" or "function Name(params): Type;". The body
    // of a routine declared forward may leave out the list and the result
    // type; listed tells whether they were written.
    TToken Heading(TSignature& sig, bool& listed)
    {
        sig.IsFunction = Cur().Kind == TTok::Function;
        Next();
        const TToken nameTok = Cur();
        sig.Name = ExpectIdent();
        listed = Cur().Kind == TTok::LParen;
        if (listed)
            Params(sig.Params);
        // Without the colon the function must be one declared forward. PredeclareRoutines runs
        // while FForward is still empty, so there a body without its result type fails to parse
        // and is passed over.
        if (sig.IsFunction && (Cur().Kind == TTok::Colon || !FForward.contains(sig.Name.toUpper()))) {
            Expect(TTok::Colon);
            sig.ResultType = Type().Type;
            // A written result type alone counts as a written heading, so it is compared with the
            // forward declaration.
            listed = true;
        }
        Expect(TTok::Semicolon);
        return nameTok;
    }

    // "forward" is an ordinary identifier that has a meaning just after a heading; elsewhere it
    // can be used as a name.
    bool ForwardDirective() const
    {
        return Cur().Kind == TTok::Ident && Cur().Text.compare(QLatin1String("forward"), Qt::CaseInsensitive) == 0;
    }

    // Names and default values are not compared. The types must agree by script type, so Byte and
    // Integer count as the same here.
    static bool SameHeading(const TSignature& a, const TSignature& b)
    {
        if (a.IsFunction != b.IsFunction || a.ResultType != b.ResultType || a.Params.size() != b.Params.size())
            return false;
        for (size_t i = 0; i < a.Params.size(); ++i)
            if (a.Params[i].Type != b.Params[i].Type || a.Params[i].ByRef != b.Params[i].ByRef)
                return false;
        return true;
    }

    // Makes every routine of the text callable from anywhere in it, also
    // before its declaration, as one routine calling another declared
    // later needs. A heading that does not parse here is left to the
    // declaration pass, which reports it where it stands.
    void PredeclareRoutines()
    {
        // The scan moves FIndex about, so the place where parsing has to go on is kept and put
        // back at the end.
        const size_t saved = FIndex;
        for (size_t i = 0; i < FTokens.size(); ++i) {
            if (FTokens[i].Kind != TTok::Procedure && FTokens[i].Kind != TTok::Function)
                continue;
            FIndex = i;
            // Constants of the script are not known yet. A heading such as "procedure P(n: Integer
            // = Limit)" with Limit declared in the script fails here, and P can then be called
            // only after its declaration.
            try {
                auto routine = std::make_unique<TRoutine>();
                routine->Pos = Cur().Pos;
                bool listed = false;
                Heading(routine->Sig, listed);
                const QString upper = routine->Sig.Name.toUpper();
                // The first heading with a name wins, which makes a forward declaration and its
                // later body one routine.
                if (FAhead.contains(upper))
                    continue;
                // The pointer stays valid when the owner is moved into the list, and also when the
                // list grows, because the routines themselves are allocated one by one.
                FAhead.insert(upper, routine.get());
                FProgram->Routines.push_back(std::move(routine));
            } catch (const TScriptFault&) {
            }
        }
        FIndex = saved;
    }

    // At the end of the text: every routine declared forward has its body,
    // and every routine called before its declaration was declared.
    void CheckRoutinesDeclared()
    {
        // An entry still in FForward had no body to take it out.
        for (const auto& routine : FProgram->Routines)
            if (FForward.value(routine->Sig.Name.toUpper()) == routine.get())
                Error(QStringLiteral("Unsatisfied forward or external declaration: '%1'").arg(routine->Sig.Name),
                      routine->Pos);
        // Catches calls to headings the scan found but the declarations never reached, for example
        // a procedure written below the final "end.".
        for (const auto& [routine, pos] : FEarlyCalls)
            if (!FClaimed.contains(routine))
                Error(QStringLiteral("Undeclared identifier: '%1'").arg(routine->Sig.Name), pos);
    }

    void RoutineDecl()
    {
        const TPos pos = Cur().Pos;
        TSignature sig;
        bool listed = false;
        const TToken nameTok = Heading(sig, listed);
        const QString upper = sig.Name.toUpper();
        TRoutine* r = nullptr;
        // Taking the entry out marks the promise as kept, which CheckRoutinesDeclared relies on.
        if (TRoutine* declared = FForward.take(upper)) {
            // The body of a routine declared forward; the names of its
            // parameters are those written here.
            if (listed && !SameHeading(declared->Sig, sig))
                Error(QStringLiteral("Declaration of '%1' differs from previous declaration").arg(sig.Name),
                      nameTok.Pos);
            if (ForwardDirective())
                Error(QStringLiteral("Identifier redeclared: '%1'").arg(sig.Name), nameTok.Pos);
            // The body is compiled with the names written at the body, while defaults and types
            // stay those of the forward declaration.
            if (listed)
                for (size_t i = 0; i < sig.Params.size(); ++i)
                    declared->Sig.Params[i].Name = sig.Params[i].Name;
            r = declared;
        } else {
            CheckNew(sig.Name, nameTok.Pos);
            // Reuses the routine found by the scan, because calls compiled earlier already point
            // at it. A new object is needed when its heading could not be read in the scan.
            r = FAhead.value(upper);
            if (!r || FClaimed.contains(r)) {
                auto routine = std::make_unique<TRoutine>();
                r = routine.get();
                FProgram->Routines.push_back(std::move(routine));
            }
            // Replaces the heading of the scan by the one read now, with the constants declared so
            // far in view.
            r->Sig = sig;
            r->Pos = pos;
            FClaimed.insert(r);
            TSymbol self;
            self.Kind = TSymbol::TKind::Routine;
            self.Routine = r;
            // Entered before the body is parsed so that the routine can call itself.
            FGlobals.insert(upper, self);
            if (ForwardDirective()) {
                Next();
                Expect(TTok::Semicolon);
                FForward.insert(upper, r);
                return;
            }
        }

        // The table lives on the stack of this call, so FLocals must be cleared before returning;
        // a set FLocals is also how other methods know they are inside a routine.
        QHash<QString, TSymbol> locals;
        FLocals = &locals;
        FRoutine = r;
        // Slots are given out in the order parameters, Result, local variables. For a function
        // with two parameters and one local they are 0 and 1, then 2 for Result and 3 for the
        // local, a frame of 4.
        FLocalCount = int(r->Sig.Params.size());
        for (size_t i = 0; i < r->Sig.Params.size(); ++i) {
            const TParam& p = r->Sig.Params[i];
            TSymbol sym;
            // By-reference and by-value parameters share one numbering, the position in the list.
            // The scope decides whether the slot is looked up among the frame's references or its
            // values.
            sym.Var = {p.ByRef ? TVarSlot::TScope::LocalRef : TVarSlot::TScope::Local, int(i), p.Type, p.Name};
            r->HasRefs = r->HasRefs || p.ByRef;
            locals.insert(p.Name.toUpper(), sym);
        }
        if (r->Sig.IsFunction) {
            r->ResultSlot = FLocalCount++;
            r->LocalInits.emplace_back(r->ResultSlot, DefaultOf(r->Sig.ResultType));
            TSymbol result;
            result.Var = ResultVar();
            // Only a parameter can have taken the name at this point; a local variable named
            // Result is refused later by CheckNew.
            if (locals.contains(QStringLiteral("RESULT")))
                Error(QStringLiteral("Identifier redeclared: 'Result'"), r->Pos);
            locals.insert(QStringLiteral("RESULT"), result);
        }
        Declarations(false);
        const TPos bodyPos = Cur().Pos;
        Expect(TTok::Begin);
        r->Body = StatementList(bodyPos);
        Expect(TTok::End);
        Expect(TTok::Semicolon);
        // Set last, when the locals have been counted. Call nodes hold a pointer to the routine,
        // so calls compiled before this see the final size and body.
        r->FrameSize = FLocalCount;
        FLocals = nullptr;
        FRoutine = nullptr;
    }

    // The Result variable of the function being compiled.
    TVarSlot ResultVar() const
    {
        return {TVarSlot::TScope::Local, FRoutine->ResultSlot, FRoutine->Sig.ResultType, QStringLiteral("Result")};
    }

    // Statements.

    static bool IsListEnd(TTok kind)
    {
        return kind == TTok::End || kind == TTok::Until || kind == TTok::Except || kind == TTok::Finally
            || kind == TTok::Eof;
    }

    // Reads statements up to a closing token. The semicolon separates statements; one before the
    // closing token just adds an empty statement, which is dropped.
    std::unique_ptr<TBlockStmt> StatementList(TPos pos)
    {
        auto block = std::make_unique<TBlockStmt>(pos);
        for (;;) {
            TStmtPtr s = Statement();
            // Empty statements come back as blocks without items. Leaving them out means that "a;;
            // b" runs two statements, not three.
            const auto* inner = dynamic_cast<const TBlockStmt*>(s.get());
            if (!inner || !inner->Items.empty())
                block->Items.push_back(std::move(s));
            if (Accept(TTok::Semicolon)) {
                // In "if c then a; else b" the semicolon has already ended the if, so the else
                // belongs to nothing. CaseStatement consumes the semicolons between its branches
                // itself, so "; else" is allowed there.
                if (Cur().Kind == TTok::Else)
                    Error(QStringLiteral("';' not allowed before 'else'"), Cur().Pos);
                continue;
            }
            if (!IsListEnd(Cur().Kind))
                Unexpected(QStringLiteral("';'"));
            // Done when the list is complete and works on it in place, so it sees neighbouring
            // statements with the empty ones gone.
            JoinRealAssignments(block->Items);
            return block;
        }
    }

    TStmtPtr Statement()
    {
        const TNest nest(*this);
        // A reference is enough, even after Next: the token list does not change once the parser
        // is built.
        const TToken& t = Cur();
        switch (t.Kind) {
        case TTok::Begin: {
            Next();
            auto block = StatementList(t.Pos);
            Expect(TTok::End);
            return block;
        }
        case TTok::If: return IfStatement();
        case TTok::While: return WhileStatement();
        case TTok::Repeat: return RepeatStatement();
        case TTok::For: return ForStatement();
        case TTok::Case: return CaseStatement();
        case TTok::Try: return TryStatement();
        case TTok::Ident: return IdentStatement();
        // Tokens that may follow a statement mean an empty one. They are left for the caller, and
        // the result is a block, never null, so bodies need no null check.
        case TTok::Semicolon:
        case TTok::Else:
        case TTok::End:
        case TTok::Until:
        case TTok::Except:
        case TTok::Finally:
        case TTok::Eof: return std::make_unique<TBlockStmt>(t.Pos);
        default: Unexpected(QStringLiteral("Statement"));
        }
    }

    TStmtPtr IfStatement()
    {
        auto s = std::make_unique<TIfStmt>(Cur().Pos);
        Next();
        s->Cond = Expression();
        Expect(TTok::Then);
        s->Then = Statement();
        // The inner if takes the else before the outer one gets to look, so in "if a then if b
        // then x else y" the else belongs to b. Without an else the pointer stays null.
        if (Accept(TTok::Else))
            s->Else = Statement();
        return s;
    }

    // The depth is what lets Break and Continue be refused outside a loop at compile time. It is
    // raised for the body only, not for the condition.
    TStmtPtr LoopBody()
    {
        ++FLoopDepth;
        TStmtPtr body = Statement();
        --FLoopDepth;
        return body;
    }

    TStmtPtr WhileStatement()
    {
        auto s = std::make_unique<TWhileStmt>(Cur().Pos);
        Next();
        s->Cond = Expression();
        Expect(TTok::Do);
        s->Body = LoopBody();
        return s;
    }

    // Unlike the other loops the body is a whole statement list, with "until" as its end, so the
    // depth is counted here and not through LoopBody.
    TStmtPtr RepeatStatement()
    {
        auto s = std::make_unique<TRepeatStmt>(Cur().Pos);
        Next();
        ++FLoopDepth;
        s->Body = StatementList(s->Pos);
        --FLoopDepth;
        Expect(TTok::Until);
        s->Cond = Expression();
        return s;
    }

    TStmtPtr ForStatement()
    {
        auto s = std::make_unique<TForStmt>(Cur().Pos);
        Next();
        const TToken var = Cur();
        ExpectIdent();
        // The loop variable must be declared beforehand; a global, a local or a parameter will do,
        // as all of them are of kind Var.
        const TSymbol sym = LookupOrFail(var);
        if (sym.Kind != TSymbol::TKind::Var)
            Error(QStringLiteral("Variable required"), var.Pos);
        s->Var = sym.Var;
        Expect(TTok::Assign);
        s->From = Expression();
        if (Accept(TTok::Downto))
            s->Down = true;
        else
            Expect(TTok::To);
        s->To = Expression();
        Expect(TTok::Do);
        s->Body = LoopBody();
        return s;
    }

    TStmtPtr CaseStatement()
    {
        auto s = std::make_unique<TCaseStmt>(Cur().Pos);
        Next();
        s->Selector = Expression();
        Expect(TTok::Of);
        // A case without branches is accepted. Each label is a constant worked out now, or a pair
        // of them for a range such as 1..5.
        while (Cur().Kind != TTok::Else && Cur().Kind != TTok::End) {
            TCaseStmt::TBranch branch;
            do {
                TCaseStmt::TLabel label;
                label.Low = ConstValue();
                if (Accept(TTok::DotDot)) {
                    label.High = ConstValue();
                    label.Range = true;
                }
                branch.Labels.push_back(std::move(label));
            } while (Accept(TTok::Comma));
            Expect(TTok::Colon);
            branch.Body = Statement();
            s->Branches.push_back(std::move(branch));
            // No semicolon after a branch means it was the last one, and then else or end has to
            // follow.
            if (!Accept(TTok::Semicolon))
                break;
        }
        // The else part is a list up to "end", so several statements need no begin there, in
        // contrast to the else of an if.
        if (Accept(TTok::Else))
            s->Else = StatementList(Cur().Pos);
        Expect(TTok::End);
        return s;
    }

    // The body is read before it is known which kind of try this is; "except" and "finally" both
    // end the list, and the word found picks the node.
    TStmtPtr TryStatement()
    {
        const TPos pos = Cur().Pos;
        Next();
        TStmtPtr body = StatementList(pos);
        if (Accept(TTok::Except)) {
            auto s = std::make_unique<TTryExceptStmt>(pos);
            s->Body = std::move(body);
            s->Handler = StatementList(Cur().Pos);
            Expect(TTok::End);
            return s;
        }
        if (Accept(TTok::Finally)) {
            auto s = std::make_unique<TTryFinallyStmt>(pos);
            s->Body = std::move(body);
            s->Finally = StatementList(Cur().Pos);
            Expect(TTok::End);
            return s;
        }
        Unexpected(QStringLiteral("'except' or 'finally'"));
    }

    // Flattens the groups, so "a[i, j]" and "a[i][j]" give the same two indices. Without a bracket
    // the result is empty, which means the variable as a whole.
    std::vector<TExprPtr> IndexGroups()
    {
        std::vector<TExprPtr> indices;
        while (Accept(TTok::LBracket)) {
            do
                indices.push_back(Expression());
            while (Accept(TTok::Comma));
            Expect(TTok::RBracket);
        }
        return indices;
    }

    TStmtPtr IdentStatement()
    {
        // Copied, because the token and its position are still needed after the parser has moved
        // on.
        const TToken tok = Cur();
        const QString upper = tok.Text.toUpper();
        // In a function, its own name on the left of ":=" stands for Result.
        if (FRoutine && FRoutine->Sig.IsFunction && Ahead(1).Kind == TTok::Assign
            && upper == FRoutine->Sig.Name.toUpper()) {
            // Passes the name and the ":=". In other positions the name means a call, so "F := F(n
            // - 1)" recurses and assigns Result.
            Next();
            Next();
            return MakeAssignStmt(tok.Pos, ResultVar(), std::vector<TExprPtr>(), Expression());
        }
        const TSymbol sym = LookupOrFail(tok);
        switch (sym.Kind) {
        case TSymbol::TKind::Var: {
            Next();
            std::vector<TExprPtr> indices = IndexGroups();
            // A dot means that the target or the call belongs to a member, as in "a[1].Name := x",
            // so what was read becomes the base value and DesignatorStatement takes over.
            if (Cur().Kind == TTok::Dot) {
                TExprPtr base = MakeVarExpr(tok.Pos, sym.Var);
                if (!indices.empty())
                    base = std::make_unique<TIndexExpr>(tok.Pos, std::move(base), std::move(indices));
                return DesignatorStatement(std::move(base), tok.Pos);
            }
            Expect(TTok::Assign);
            return MakeAssignStmt(tok.Pos, sym.Var, std::move(indices), Expression());
        }
        case TSymbol::TKind::Const: Error(QStringLiteral("Left side cannot be assigned to"), tok.Pos);
        case TSymbol::TKind::Routine:
        case TSymbol::TKind::Native: {
            TExprPtr call = Call(sym, tok, false);
            // The call may be just the start of the statement, as in "Find(1).Delete"; then it has
            // to yield a value to go on from, which a procedure does not.
            if (Cur().Kind == TTok::Dot || Cur().Kind == TTok::LBracket) {
                const TSignature& sig = sym.Routine ? sym.Routine->Sig : sym.Native->Sig;
                if (!sig.IsFunction)
                    Error(QStringLiteral("Procedure '%1' has no value to use in an expression").arg(tok.Text), tok.Pos);
                return DesignatorStatement(std::move(call), tok.Pos);
            }
            if (Cur().Kind == TTok::Assign)
                Error(QStringLiteral("Left side cannot be assigned to"), tok.Pos);
            return std::make_unique<TExprStmt>(tok.Pos, std::move(call));
        }
        case TSymbol::TKind::Exit: {
            Next();
            auto s = std::make_unique<TJumpStmt>(tok.Pos, TFlow::Exit);
            if (Accept(TTok::LParen)) {
                // Outside a function there is no Result slot to store the value in.
                if (!FRoutine || !FRoutine->Sig.IsFunction)
                    Error(QStringLiteral("Exit with a value is allowed only in functions"), tok.Pos);
                s->Value = Expression();
                s->Result = ResultVar();
                Expect(TTok::RParen);
            }
            return s;
        }
        // What is left is Break and Continue; the loop that obeys them must be in the same
        // routine.
        default: {
            Next();
            if (FLoopDepth == 0)
                Error(QStringLiteral("BREAK or CONTINUE outside of loop"), tok.Pos);
            return std::make_unique<TJumpStmt>(tok.Pos, sym.Kind == TSymbol::TKind::Break ? TFlow::Break
                                                                                         : TFlow::Continue);
        }
        }
    }

    // Expressions.

    static TExprPtr Fold(TExprPtr e)
    {
        if (!e->IsConstant() || dynamic_cast<const TConstExpr*>(e.get()))
            return e;
        TValue v = EvalConst(*e);
        return std::make_unique<TConstExpr>(e->Pos, std::move(v));
    }

    // The comparison level, which binds weakest. As "and" belongs to Term, "a = 1 and b = 2"
    // groups as (a = (1 and b)) = 2, so conditions joined this way need parentheses.
    TExprPtr Expression()
    {
        const TNest nest(*this);
        TExprPtr left = SimpleExpression();
        for (;;) {
            const TToken op = Cur();
            TBinOp bin;
            switch (op.Kind) {
            case TTok::Eq: bin = TBinOp::Eq; break;
            case TTok::Ne: bin = TBinOp::Ne; break;
            case TTok::Lt: bin = TBinOp::Lt; break;
            case TTok::Le: bin = TBinOp::Le; break;
            case TTok::Gt: bin = TBinOp::Gt; break;
            case TTok::Ge: bin = TBinOp::Ge; break;
            case TTok::In:
                Next();
                // Not folded: the node does not count as constant, even with constant operands.
                left = std::make_unique<TInExpr>(op.Pos, std::move(left), SimpleExpression());
                continue;
            default: return left;
            }
            Next();
            left = Fold(MakeBinaryExpr(op.Pos, bin, std::move(left), SimpleExpression()));
        }
    }

    // The additive level, grouping from the left: "a - b - c" is (a - b) - c. "or" and "xor" rank
    // with plus and minus.
    TExprPtr SimpleExpression()
    {
        TExprPtr left = Term();
        for (;;) {
            const TToken op = Cur();
            TBinOp bin;
            switch (op.Kind) {
            case TTok::Plus: bin = TBinOp::Add; break;
            case TTok::Minus: bin = TBinOp::Sub; break;
            case TTok::Or: bin = TBinOp::Or; break;
            case TTok::Xor: bin = TBinOp::Xor; break;
            default: return left;
            }
            Next();
            left = Fold(MakeBinaryExpr(op.Pos, bin, std::move(left), Term()));
        }
    }

    // The multiplying level; "and" and the shifts rank with it.
    TExprPtr Term()
    {
        TExprPtr left = Factor();
        for (;;) {
            const TToken op = Cur();
            TBinOp bin;
            switch (op.Kind) {
            case TTok::Star: bin = TBinOp::Mul; break;
            case TTok::Slash: bin = TBinOp::Divide; break;
            case TTok::Div: bin = TBinOp::IntDiv; break;
            case TTok::Mod: bin = TBinOp::Mod; break;
            case TTok::And: bin = TBinOp::And; break;
            case TTok::Shl: bin = TBinOp::Shl; break;
            case TTok::Shr: bin = TBinOp::Shr; break;
            default: return left;
            }
            Next();
            left = Fold(MakeBinaryExpr(op.Pos, bin, std::move(left), Factor()));
        }
    }

    // The tightest level. A sign or "not" applies to the next factor alone, so "not a = b" means
    // (not a) = b.
    TExprPtr Factor()
    {
        const TNest nest(*this);
        const TToken t = Cur();
        switch (t.Kind) {
        case TTok::Not:
            Next();
            return Fold(std::make_unique<TUnaryExpr>(t.Pos, TUnOp::Not, Factor()));
        case TTok::Minus:
            Next();
            return Fold(std::make_unique<TUnaryExpr>(t.Pos, TUnOp::Neg, Factor()));
        case TTok::Plus:
            Next();
            return Fold(std::make_unique<TUnaryExpr>(t.Pos, TUnOp::Plus, Factor()));
        case TTok::Int: Next(); return std::make_unique<TConstExpr>(t.Pos, TValue(t.Int));
        case TTok::Real: Next(); return std::make_unique<TConstExpr>(t.Pos, TValue(t.Real));
        case TTok::Str: Next(); return std::make_unique<TConstExpr>(t.Pos, TValue(t.Text));
        case TTok::Nil: Next(); return std::make_unique<TConstExpr>(t.Pos, TValue());
        case TTok::LParen: {
            Next();
            TExprPtr e = Expression();
            Expect(TTok::RParen);
            // Parentheses leave no node behind, so a variable in parentheses is still a variable
            // and can be passed by reference.
            return Postfix(std::move(e));
        }
        case TTok::LBracket: return SetLiteral();
        case TTok::Ident: return Designator();
        default: Unexpected(QStringLiteral("Expression"));
        }
    }

    TExprPtr SetLiteral()
    {
        // "[]" gives a set without items. An item without ".." keeps High null, which is how a
        // single value is told from a range.
        auto set = std::make_unique<TSetExpr>(Cur().Pos);
        Next();
        if (!Accept(TTok::RBracket)) {
            do {
                TSetExpr::TItem item;
                item.Low = Expression();
                if (Accept(TTok::DotDot))
                    item.High = Expression();
                set->Items.push_back(std::move(item));
            } while (Accept(TTok::Comma));
            Expect(TTok::RBracket);
        }
        return set;
    }

    // Indices and members after a value: a[i, j], obj.Name, obj.Method(x).
    TExprPtr Postfix(TExprPtr e)
    {
        for (;;) {
            if (Cur().Kind == TTok::LBracket) {
                const TPos pos = Cur().Pos;
                std::vector<TExprPtr> indices = IndexGroups();
                // Each round wraps what was built so far, so "a[1].Items[2]" ends up with the last
                // index outermost.
                e = std::make_unique<TIndexExpr>(pos, std::move(e), std::move(indices));
            } else if (Cur().Kind == TTok::Dot && Ahead(1).Kind == TTok::Ident) {
                Next();
                const TToken name = Cur();
                Next();
                std::vector<TExprPtr> args;
                // Remembers whether parentheses were written, as "obj.Name" and "obj.Name()" both
                // have no arguments but only the first can be assigned to.
                const bool argList = Accept(TTok::LParen);
                if (argList && !Accept(TTok::RParen)) {
                    do
                        args.push_back(Expression());
                    while (Accept(TTok::Comma));
                    Expect(TTok::RParen);
                }
                e = std::make_unique<TMemberExpr>(name.Pos, std::move(e), name.Text, std::move(args), argList);
            } else {
                return e;
            }
        }
    }

    // A statement that starts with a value followed by indices or members:
    // a method call, or an assignment to a property.
    TStmtPtr DesignatorStatement(TExprPtr e, TPos pos)
    {
        e = Postfix(std::move(e));
        auto* member = dynamic_cast<TMemberExpr*>(e.get());
        if (Cur().Kind == TTok::Assign) {
            // The outermost node must be a member without an argument list. "obj.Items[1] := x" is
            // refused too, because there the outermost node is the index.
            if (!member || member->ArgList)
                Error(QStringLiteral("Left side cannot be assigned to"), pos);
            Next();
            // The base is moved out of the old member node, which e keeps alive until the new
            // statement is built.
            return std::make_unique<TMemberAssignStmt>(member->Pos, std::move(member->Base), member->Name,
                                                       Expression());
        }
        // A value that ends in an index does nothing as a statement, so an assignment is what is
        // expected.
        if (!member)
            Unexpected(TokenName(TTok::Assign));
        // Tells the node that the call stands as a statement of its own, not inside an expression.
        member->Statement = true;
        return std::make_unique<TExprStmt>(pos, std::move(e));
    }

    TExprPtr Designator()
    {
        const TToken tok = Cur();
        const TSymbol sym = LookupOrFail(tok);
        switch (sym.Kind) {
        case TSymbol::TKind::Var: Next(); return Postfix(MakeVarExpr(tok.Pos, sym.Var));
        case TSymbol::TKind::Const: Next(); return Postfix(std::make_unique<TConstExpr>(tok.Pos, sym.Const));
        case TSymbol::TKind::Routine:
        case TSymbol::TKind::Native: return Postfix(Call(sym, tok, true));
        // Exit, Break and Continue have no value. The token is not consumed yet, so the message
        // names the word itself.
        default: Unexpected(QStringLiteral("Expression"));
        }
    }

    // Parentheses are optional when there are no arguments. The node gets just the arguments that
    // were written, so their number can be below that of the parameters when defaults exist.
    TExprPtr Call(const TSymbol& sym, const TToken& tok, bool inExpression)
    {
        Next();
        std::vector<TExprPtr> args;
        if (Accept(TTok::LParen) && !Accept(TTok::RParen)) {
            do
                args.push_back(Expression());
            while (Accept(TTok::Comma));
            Expect(TTok::RParen);
        }
        // A symbol that is called has either Routine or Native set, and Routine is asked first.
        const TSignature& sig = sym.Routine ? sym.Routine->Sig : sym.Native->Sig;
        if (inExpression && !sig.IsFunction)
            Error(QStringLiteral("Procedure '%1' has no value to use in an expression").arg(tok.Text), tok.Pos);
        if (int(args.size()) < sig.MinArgs())
            Error(QStringLiteral("Not enough actual parameters"), tok.Pos);
        // Reported at the first argument too many: with two parameters that is the one at index 2.
        if (args.size() > sig.Params.size())
            Error(QStringLiteral("Too many actual parameters"), args[sig.Params.size()]->Pos);
        for (size_t i = 0; i < args.size(); ++i) {
            if (!sig.Params[i].ByRef)
                continue;
            // An array element or a member is no variable in this sense, so "a[1]" cannot be
            // passed by reference. For a native function the type of the variable is not compared.
            const TVarExpr* var = args[i]->AsVariable();
            if (!var)
                Error(QStringLiteral("Variable required"), args[i]->Pos);
            // A routine of the script writes straight into the variable.
            if (sym.Routine && var->Var.Type != sig.Params[i].Type)
                Error(QStringLiteral("Types of actual and formal var parameters must be identical"), args[i]->Pos);
        }
        if (sym.Routine) {
            // The routine is known from the scan alone so far. The call is noted and checked again
            // at the end of the text; a call of the routine to itself is not noted, as it was
            // claimed before its body.
            if (!FClaimed.contains(sym.Routine))
                FEarlyCalls.emplace_back(sym.Routine, tok.Pos);
            return std::make_unique<TRoutineCallExpr>(tok.Pos, sym.Routine, std::move(args));
        }
        return std::make_unique<TNativeCallExpr>(tok.Pos, sym.Native, std::move(args));
    }

    std::vector<TToken> FTokens;
    size_t FIndex = 0;
    TNameSources FNames;
    // Null unless a program is being compiled, the one case in which variables are added.
    TGlobalStore* FStore;
    std::unique_ptr<TProgram> FProgram;
    // The names of the outer level by upper-case name: global variables, constants and the
    // routines declared so far.
    QHash<QString, TSymbol> FGlobals;
    // Points at the table of the routine being compiled and is null between routines.
    QHash<QString, TSymbol>* FLocals = nullptr;
    TRoutine* FRoutine = nullptr;
    // The next free slot of the frame, parameters and Result included.
    int FLocalCount = 0;
    int FLoopDepth = 0;
    int FNesting = 0;
    bool FDeclarationOnly = false;
    // Routines of the whole text by upper-case name, found before the
    // declarations are compiled; those whose declaration has been reached;
    // those declared forward and still without a body; calls made before
    // the declaration was reached.
    QHash<QString, TRoutine*> FAhead;
    QSet<const TRoutine*> FClaimed;
    QHash<QString, TRoutine*> FForward;
    std::vector<std::pair<const TRoutine*, TPos>> FEarlyCalls;
};

} // namespace

// The slot is the index into both Values and Infos, which must grow together. The name leads to
// the slot added last under it.
int TGlobalStore::Add(const QString& name, TScriptType type, TValue value, bool host)
{
    const int slot = int(Values.size());
    Values.push_back(std::move(value));
    Infos.push_back({name, type, host});
    FIndex.insert(name.toUpper(), slot);
    return slot;
}

// Takes the name in any case and gives -1 when there is none.
int TGlobalStore::IndexOf(const QString& name) const
{
    return FIndex.value(name.toUpper(), -1);
}

// Rebuilds the store, so slots are numbered anew: with host variables at 0 and 2 and a script
// variable at 1, the host ones end up at 0 and 1. Code compiled against the old numbers must not
// run on the store afterwards.
void TGlobalStore::KeepHostOnly()
{
    std::vector<TValue> values;
    std::vector<TInfo> infos;
    for (size_t i = 0; i < Infos.size(); ++i) {
        if (Infos[i].Host) {
            values.push_back(std::move(Values[i]));
            infos.push_back(Infos[i]);
        }
    }
    // The kept values were moved out before this, as clearing empties everything, the names and
    // starting values included.
    Clear();
    for (size_t i = 0; i < infos.size(); ++i)
        Add(infos[i].Name, infos[i].Type, std::move(values[i]), true);
}

void TGlobalStore::Clear()
{
    Values.clear();
    Infos.clear();
    FIndex.clear();
    FStart.clear();
    FWritten.clear();
}

// Records the present values as those Restart returns to, so it belongs after the variables have
// been declared and before a run changes them.
void TGlobalStore::KeepStartValues()
{
    FStart = Values;
    FFirstOwn = 0;
    // Leading host variables are skipped once here, so Restart need not visit them each time.
    while (FFirstOwn < Infos.size() && Infos[FFirstOwn].Host)
        ++FFirstOwn;
    FWritten.assign(Values.size(), 0);
    FAnyWritten = false;
}

// Marks a slot so that the next Restart leaves its value alone. Slots added after KeepStartValues
// have no mark, and the call does nothing for them.
void TGlobalStore::NoteWritten(int slot)
{
    if (size_t(slot) < FWritten.size()) {
        FWritten[size_t(slot)] = 1;
        FAnyWritten = true;
    }
}

// With script variables starting at 5 and 7 in slots 1 and 2, and slot 2 marked while it holds 9,
// a restart sets slot 1 to 5 and keeps the 9. The mark is then gone, so the next restart sets slot
// 2 to 7.
void TGlobalStore::Restart()
{
    // Variables added since the starting values were taken have none to return to and are left
    // out.
    const size_t end = std::min(FStart.size(), Values.size());
    TValue* values = Values.data();
    const TValue* start = FStart.data();
    // Without marks a plain copy is enough, which saves testing each slot.
    if (!FAnyWritten) {
        for (size_t i = FFirstOwn; i < end; ++i)
            values[i] = start[i];
        return;
    }
    for (size_t i = FFirstOwn; i < end; ++i) {
        if (!FWritten[i] && !Infos[i].Host)
            values[i] = start[i];
        FWritten[i] = 0;
    }
    FAnyWritten = false;
}

// Takes the name in any case and with blanks around it. For an unknown name the result is false
// and type is set to Variant.
bool TypeFromName(const QString& name, TScriptType& type)
{
    bool known = false;
    type = SimpleType(name.trimmed().toUpper(), known);
    // "Array" is missing from the table because in a script it is a keyword with its own syntax,
    // so it is recognised here.
    if (!known && name.trimmed().compare(QLatin1String("Array"), Qt::CaseInsensitive) == 0) {
        type = TScriptType::Array;
        known = true;
    }
    return known;
}

// Variables the text declares are added to globals during parsing, and the program refers to them
// by slot, so it has to run on that same store.
std::unique_ptr<TProgram> CompileProgram(const QString& text, TGlobalStore& globals, const TNameSources& names)
{
    return TParser(text, names, &globals).Program();
}

// Passes no store to add to, so variables are looked up in the one in names. program may be null.
TExprPtr CompileExpression(const QString& text, const TProgram* program, const TNameSources& names)
{
    return TParser(text, names, nullptr).ExpressionOnly(program);
}

// Works without units or variables, so a default value can use literals and the built-in constants
// but no other names.
TSignature ParseDeclaration(const QString& text)
{
    return TParser(text, TNameSources(), nullptr).Declaration();
}

} // namespace scriptengine
