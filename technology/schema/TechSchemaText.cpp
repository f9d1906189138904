/*
 * Converts between the schema text and its records, both ways, without keeping state. Reading cuts
 * the text into the lines of a section, then ParserInfCode and ParserChild take the fields out of
 * one line through GetElementName. Writing goes through FormatEquipmentLine and FormatLinkLine
 * into Write. Both sides rely on the same marker characters, so a changed format string needs the
 * matching change in its parser.
 */
#include "technology/schema/TechSchemaText.h"

#include "core/database/DataSetHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

const QString TTechSchemaText::kScreen = QStringLiteral("SCREEN");
const QString TTechSchemaText::kZoom = QStringLiteral("ZOOM");
const QString TTechSchemaText::kEquipment = QStringLiteral("PROPERTY_EQUIPMENT");
const QString TTechSchemaText::kLinks = QStringLiteral("CHILD_EQUIPMENT");

namespace {

// A hint's line break in the text: the characters of codes 1 and 2.
const QString kHintBreak = QString(QChar(1)) + QChar(2);
const QString kCrLf = QStringLiteral("\r\n");

// The markers that follow the raw name and the hint in an equipment line:
// the first of them in the line must be the real one.
const QString kFreeTextMarkers = QStringLiteral("]{}@x&$`");

// On failure `value` keeps what it held.
bool ToInt(const QString& text, int& value)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (ok)
        value = v;
    return ok;
}

// The lines of a section: after its header up to the next line that begins
// with "[", or to the end. The header is the first line with "[" first and
// the section's name from the second character on.
QStringList SectionLines(const QString& data, const QString& section)
{
    QStringList result;
    if (section.isEmpty())
        return result;
    const QStringList lines = TTechSchemaText::SplitLines(data);
    qsizetype i = 0;
    for (; i < lines.size(); ++i)
        if (lines[i].startsWith(QLatin1Char('[')) && QStringView(lines[i]).mid(1).startsWith(section))
            break;
    // The first ++i steps over the header. With no header found, i already equals the size, so
    // nothing is collected.
    for (++i; i < lines.size() && !lines[i].startsWith(QLatin1Char('[')); ++i)
        result << lines[i];
    return result;
}

} // namespace

QStringList TTechSchemaText::SplitLines(const QString& data)
{
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const QChar c = data[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << current;
            current.clear();
            // CR LF counts as one break; without this skip the LF would add an empty line.
            if (c == QLatin1Char('\r') && i + 1 < data.size() && data[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

// With `ident` "Width" the line "Width=800" gives mid(6), "800". The match is by prefix and the
// skipped character is not checked. A missing section gives the default too.
QString TTechSchemaText::ReadSectionValues(const QString& data, const QString& section, const QString& ident,
                                           const QString& defaultValue)
{
    for (const QString& line : SectionLines(data, section))
        if (line.startsWith(ident))
            return line.mid(ident.size() + 1);
    return defaultValue;
}

QStringList TTechSchemaText::ReadSectionValuesList(const QString& data, const QString& section)
{
    return SectionLines(data, section);
}

bool TTechSchemaText::GetElementName(const QString& code, QChar open, QChar close, QString& name)
{
    name.clear();
    const qsizetype from = code.indexOf(open);
    const qsizetype to = code.indexOf(close);
    if (from < 0 || to < 0)
        return false;
    // In "N^12=" the "^" is at 1 and the "=" at 4, so the length is 2 and the name "12". A close
    // that comes before its open gives a negative length and an empty name.
    const qsizetype length = to - from - 1;
    if (length > 0)
        name = code.mid(from + 1, length);
    // Raw name and hint may be empty: FormatEquipmentLine writes them so for elements other than
    // bunkers.
    if (open == QLatin1Char('[') || open == QLatin1Char('{'))
        return true;
    return !name.isEmpty();
}

// Fields are stored as they are parsed, so after false `info` may be partly filled.
bool TTechSchemaText::ParserInfCode(const QString& code, TInfEquipment& info)
{
    QString field;
    auto number = [&](QChar open, QChar close, int& target) {
        return GetElementName(code, open, close, field) && ToInt(field, target);
    };
    if (!number(QLatin1Char('\\'), QLatin1Char('/'), info.ClassEquipment)
        || !number(QLatin1Char('<'), QLatin1Char('>'), info.TypeEquipment)
        || !number(QLatin1Char('('), QLatin1Char(')'), info.ModelID)
        || !number(QLatin1Char('~'), QLatin1Char('|'), info.UniqueNum)
        || !number(QLatin1Char('^'), QLatin1Char('='), info.NumEquipment))
        return false;
    if (!GetElementName(code, QLatin1Char('['), QLatin1Char(']'), info.RawName))
        return false;
    if (!GetElementName(code, QLatin1Char('{'), QLatin1Char('}'), field))
        return false;
    info.Hint = field.replace(kHintBreak, kCrLf);
    // The "x" closes the left coordinate and opens the top one: "@10x20&" gives 10 and 20. The
    // first "x" of the line is taken, which is why raw name and hint may hold none.
    if (!number(QLatin1Char('@'), QLatin1Char('x'), info.Left) || !number(QLatin1Char('x'), QLatin1Char('&'), info.Top))
        return false;
    // The parameters are never required.
    if (!GetElementName(code, QLatin1Char('$'), QLatin1Char('`'), info.Params))
        info.Params.clear();
    return true;
}

// "I^3=7&O" gives the lower element 3 and the upper partner 7. `link` may already hold the first
// number when the second one fails.
bool TTechSchemaText::ParserChild(const QString& code, TUnique& link)
{
    QString field;
    return GetElementName(code, QLatin1Char('^'), QLatin1Char('='), field) && ToInt(field, link.NumParent)
           && GetElementName(code, QLatin1Char('='), QLatin1Char('&'), field) && ToInt(field, link.NumChild);
}

// In "A=1,B=2" the name "B" is found at 4, the item runs to the end as no comma follows, and the
// value is "2". An empty name needs its own test because indexOf finds it at 0.
QString TTechSchemaText::GetParamValueByName(const QString& paramName, const QString& params)
{
    const qsizetype at = params.indexOf(paramName);
    if (paramName.isEmpty() || at < 0)
        return {};
    qsizetype end = params.indexOf(QLatin1Char(','), at);
    if (end < 0)
        end = params.size();
    const QString item = params.mid(at, end - at);
    const qsizetype eq = item.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : item.mid(eq + 1);
}

// The result is a position in `lines`, not an element number. Since text is compared, "^05=" does
// not match 5; of duplicates the first line wins.
int TTechSchemaText::GetPosByNumEquipment(const QStringList& lines, int num)
{
    const QString wanted = QString::number(num);
    QString field;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (GetElementName(lines[i], QLatin1Char('^'), QLatin1Char('='), field) && field == wanted)
            return static_cast<int>(i);
    return -1;
}

QString TTechSchemaText::GetEquipmentByNum(const QStringList& lines, int num)
{
    const int at = GetPosByNumEquipment(lines, num);
    return at < 0 ? QString() : lines[at];
}

// A marker is reported once, in marker order, however often it occurs: "a}b]}" gives "]}".
QString TTechSchemaText::ForbiddenCharacters(const QString& freeText)
{
    QString found;
    for (const QChar c : kFreeTextMarkers)
        if (freeText.contains(c))
            found += c;
    return found;
}

// Raw name and hint are written for bunkers only; for other classes they are dropped without an
// error.
QString TTechSchemaText::FormatEquipmentLine(const TInfEquipment& info)
{
    const bool bunker = info.ClassEquipment == ecBunker;
    const QString rawName = bunker ? info.RawName : QString();
    QString hint = bunker ? info.Hint : QString();
    // CR LF must go first: replacing the lone CR and LF before it would turn one break into two.
    hint.replace(kCrLf, kHintBreak).replace(QLatin1Char('\r'), kHintBreak).replace(QLatin1Char('\n'), kHintBreak);
    for (const QString& text : {rawName, hint}) {
        const QString bad = ForbiddenCharacters(text);
        if (!bad.isEmpty())
            throw ETechSchemaText(Format(LC("Текст \"%s\" элемента %d схемы содержит недопустимые символы: %s"),
                                         {text, info.NumEquipment, bad}));
    }
    // The parameters come last, so the earlier markers have already occurred and may appear in
    // them. A backquote would end the value early when read back.
    if (info.Params.contains(QLatin1Char('`')))
        throw ETechSchemaText(Format(LC("Текст \"%s\" элемента %d схемы содержит недопустимые символы: %s"),
                                       {info.Params, info.NumEquipment, QStringLiteral("`")}));
    return QStringLiteral("N^%1=\\%2/<%3>(%4)~%5|[%6]{%7}@%8x%9&$")
               .arg(info.NumEquipment)
               .arg(info.ClassEquipment)
               .arg(info.TypeEquipment)
               .arg(info.ModelID)
               .arg(info.UniqueNum)
               .arg(rawName, hint)
               .arg(info.Left)
               .arg(info.Top)
           + info.Params + QLatin1Char('`');
}

QString TTechSchemaText::FormatLinkLine(const TUnique& link)
{
    return QStringLiteral("I^%1=%2&O").arg(link.NumParent).arg(link.NumChild);
}

// A refused element throws out of the loop, so the caller gets the whole text or none.
QString TTechSchemaText::Write(const TSchemaTextParts& parts)
{
    if (parts.Equipment.empty())
        throw ETechSchemaText(LC("В схеме нет ни одного элемента."));
    QStringList lines{QStringLiteral("[SCREEN]"), QStringLiteral("Width=%1").arg(parts.ScreenWidth),
                      QStringLiteral("Height=%1").arg(parts.ScreenHeight), QStringLiteral("[ZOOM]"),
                      QStringLiteral("Coeff=%1").arg(parts.Zoom), QStringLiteral("[PROPERTY_EQUIPMENT]")};
    for (const TInfEquipment& e : parts.Equipment)
        lines << FormatEquipmentLine(e);
    lines << QStringLiteral("[CHILD_EQUIPMENT]");
    for (const TUnique& l : parts.Links)
        lines << FormatLinkLine(l);
    return lines.join(kCrLf) + kCrLf;
}

QByteArray TTechSchemaText::ToStored(const QString& text) { return TextToStream(text); }

QString TTechSchemaText::FromStored(const QByteArray& data) { return StreamToText(data); }
