/*
 * Decides when two values or names count as equal, builds the errors for ids the dictionaries
 * lack, and narrows database reads to the shape a check needs. The name rules differ in
 * strictness, so swapping one for another changes which answers earn points. Row, FirstInt and
 * Exists all go through Rows, which hands the query to the reads object that TExamDb owns.
 */
#include "exam/ExamRules.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <QLocale>
#include <cmath>

namespace ExamRules {

bool Tolerant(double a, double b)
{
    // The bound is strict and absolute, whatever the size of the values: 13 matches 13.0000005 but
    // not 13.00001. A NaN matches nothing, itself included.
    return std::fabs(a - b) < 1e-6;
}

bool UpperEquals(const QString& text, const QString& upperLiteral)
{
    return QLocale().toUpper(text) == upperLiteral;
}

bool CaseInsensitive(const QString& a, const QString& b)
{
    const QLocale locale;
    return locale.toLower(a) == locale.toLower(b);
}

bool LatinCaseInsensitive(const QString& a, const QString& b)
{
    // Equal lengths are settled first because the loop indexes both texts with the same i.
    if (a.size() != b.size())
        return false;
    const auto fold = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= u'a' && u <= u'z' ? char16_t(u - u'a' + u'A') : u;
    };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

namespace {

// The characters of the upper half of Windows-1251 (0x98 holds none).
bool InCp1251(char16_t u)
{
    if (u < 0x80)
        return true;
    if (u >= 0x0410 && u <= 0x044F)
        return true;
    static const char16_t upper[] = {0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
                                     0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                     0x2013, 0x2014, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E,
                                     0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC,
                                     0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
                                     0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};
    for (char16_t c : upper)
        if (c == u)
            return true;
    return false;
}

bool Kept(char16_t u)
{
    static const QString marks = QStringLiteral(" !%*+,-.:;?");
    return marks.contains(QChar(u)) || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= 0x0410 && u <= 0x042F)
           || u == 0x0401;
}

} // namespace

QString NormalisedName(const QString& text)
{
    // The order of steps matters. Coding comes before upper-casing, so "ß" becomes one "?"; the
    // other way round it would turn into "SS". Upper-casing comes before the filter, which knows
    // capitals only and would drop small letters. For example, "ООО «Ёлка»" gives "ООО ЕЛКА": the
    // guillemets exist in the code page but are not kept.
    QString coded;
    coded.reserve(text.size());
    for (QChar c : text)
        coded.append(InCp1251(c.unicode()) ? c : QChar(u'?'));
    coded = coded.toUpper();
    QString out;
    out.reserve(coded.size());
    for (QChar c : coded)
        if (Kept(c.unicode()))
            out.append(c.unicode() == 0x0401 ? QChar(0x0415) : c);
    return out;
}

bool NormalisedNameEquals(const QString& a, const QString& b)
{
    return NormalisedName(a) == NormalisedName(b);
}

Exception NoRawDictionary()
{
    return Exception(LC("Справочник сырья не загружен."));
}

Exception MissingRaw(int rawID)
{
    return Exception(Fmt(LC("Сырьё (ID=%d) не найдено в справочнике сырья программы. Перезапустите программу и повторите тестирование."), rawID));
}

Exception NutrientWithoutUnit(int qltID)
{
    return Exception(Fmt(LC("Показатель питательности (ID=%d) не имеет единицы измерения в справочнике программы. Перезапустите программу и повторите тестирование."), qltID));
}

Exception MissingPriceList(int priceListID)
{
    return Exception(Fmt(LC("Прайс-лист (ID=%d) не найден в справочнике прайс-листов программы. Перезапустите программу и повторите тестирование."), priceListID));
}

} // namespace ExamRules

std::vector<TExamRow> TExamDb::Rows(TExamSql sql, const QVariantList& params) const
{
    return FReads->Rows(sql, params);
}

TExamRow TExamDb::Row(TExamSql sql, const QVariantList& params) const
{
    std::vector<TExamRow> rows = Rows(sql, params);
    // An empty row stands in for a missing one, so its columns read as null and FirstInt gives 0.
    // Callers therefore take an id of 0 as "not found".
    return rows.empty() ? TExamRow() : std::move(rows.front());
}

int TExamDb::FirstInt(TExamSql sql, const QVariantList& params) const
{
    return Row(sql, params).Int(0);
}

bool TExamDb::Exists(TExamSql sql, const QVariantList& params) const
{
    return !Rows(sql, params).empty();
}

int TExamDb::RawByShortName(const QString& shortName) const
{
    return FirstInt(TExamSql::RawByShortName, {QLocale().toUpper(shortName)});
}
