/*
 * Checks and converts typed numbers for a line edit and a spin box. A pattern first decides
 * whether the text could still grow into a number, then the loose conversion decides whether it
 * already is one. The spin box also takes off its prefix and suffix and checks its range.
 */
#include "platform/grid/NumberInput.h"

#include "platform/base/Format.h"
#include "platform/base/Values.h"

#include <QRegularExpression>

namespace {

// A number being typed: a sign, digits with blanks, one decimal point of
// either kind, more digits, an exponent on its way.
bool IsNumberBeingTyped(const QString& text)
{
    // Each part is optional, so "-", "12," and "1e" match while "1.2.3" and "abc" do not. Empty
    // text matches too, which is why both validators treat it separately. The two escapes are the
    // no-break and narrow no-break spaces.
    static const QRegularExpression partial(QStringLiteral(R"(^\s*[-+]?[\d \x{00A0}\x{202F}]*([.,]\d*)?([eE][-+]?\d*)?\s*$)"));
    return partial.match(text).hasMatch();
}

} // namespace

QValidator::State TLooseNumberValidator::validate(QString& input, int&) const
{
    double value = 0;
    if (input.trimmed().isEmpty())
        return Intermediate;
    if (IsNumberBeingTyped(input))
        return TryStrToFloatLoose(input.trimmed(), value) ? Acceptable : Intermediate;
    // Invalid makes the line edit refuse the keystroke, so it is kept for text that no further
    // typing at its end can mend.
    return Invalid;
}

QValidator::State TDecimalSpinBox::validate(QString& input, int&) const
{
    // Works on a copy, so the user's text, prefix and suffix included, stays as typed.
    QString text = input;
    if (!prefix().isEmpty() && text.startsWith(prefix()))
        text.remove(0, prefix().size());
    if (!suffix().isEmpty() && text.endsWith(suffix()))
        text.chop(suffix().size());
    if (text.trimmed().isEmpty() || !IsNumberBeingTyped(text))
        return text.trimmed().isEmpty() ? QValidator::Intermediate : QValidator::Invalid;
    double value = 0;
    if (!TryStrToFloatLoose(text.trimmed(), value))
        return QValidator::Intermediate;
    // A number out of range is Intermediate, not Invalid: with a minimum of 10, the user must be
    // able to type "1" on the way to "15". Both limits are themselves acceptable.
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

// Strips prefix and suffix in the same order as validate; the two must agree, or accepted text
// would be converted differently.
double TDecimalSpinBox::valueFromText(const QString& text) const
{
    QString plain = text;
    if (!prefix().isEmpty() && plain.startsWith(prefix()))
        plain.remove(0, prefix().size());
    if (!suffix().isEmpty() && plain.endsWith(suffix()))
        plain.chop(suffix().size());
    return StrToFloatLoose(plain.trimmed());
}

// Returns the bare number, as the spin box adds prefix and suffix itself.
QString TDecimalSpinBox::textFromValue(double value) const
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 15, decimals());
}
