#pragma once
// Splits a program text into tokens. Identifiers and keywords are
// case-insensitive; comments are //, { } and (* *); strings are quoted with
// apostrophes ('it''s'), with #13 character codes joined to them.

#include "platform/script/detail/ScriptValue.h"

#include <QString>
#include <vector>

namespace scriptengine {

enum class TTok : quint8 {
    Eof, Ident, Int, Real, Str,
    Plus, Minus, Star, Slash, Eq, Ne, Lt, Le, Gt, Ge,
    LParen, RParen, LBracket, RBracket, Comma, Semicolon, Colon, Assign, Dot, DotDot,
    // Reserved words.
    And, Array, Begin, Case, Const, Div, Do, Downto, Else, End, Except, Finally, For, Function,
    If, In, Mod, Nil, Not, Of, Or, Procedure, Program, Repeat, Shl, Shr, Then, To, Try, Until,
    Uses, Var, While, Xor
};

struct TToken {
    TTok Kind = TTok::Eof;
    TPos Pos;
    QString Text;   // identifiers as written, string literals decoded
    qint64 Int = 0;
    double Real = 0;
};

// A printable name of a token kind for messages ("';'", "identifier").
QString TokenName(TTok kind);

// Raises TScriptFault (with position) on an illegal character, an
// unterminated string or comment.
std::vector<TToken> Tokenize(const QString& text);

} // namespace scriptengine
