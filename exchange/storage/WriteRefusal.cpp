/*
 * Turns a database error from a refused write into a reason worded for the user. The tests run in
 * a fixed order and the first match wins: overlong texts, numbers that do not fit, the kind of
 * constraint violated, failed validation, then exceptions raised by triggers or procedures. Where
 * the error's message names a key or column, that name is parsed out and put into the reason.
 */
#include "exchange/import/WriteRefusal.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/firebird/FbError.h"

#include <QHash>
#include <QRegularExpression>

namespace {

constexpr long kArithmetic = 335544321L;       // arithmetic exception, numeric overflow, or string truncation
constexpr long kStringTruncation = 335544914L; // string right truncation
constexpr long kNotValid = 335544347L;         // validation error for column (also a NOT NULL)
constexpr long kUserException = 335544517L;    // an exception a trigger or procedure raised

// The kind of object a referring column names, as the program calls it.
QString KindOfColumn(const QString& column)
{
    static const QHash<QString, const char*> kinds{
        {QStringLiteral("CURRENCY_ID"), "Валюта"},      {QStringLiteral("QLT_ID"), "Показатель питательности"},
        {QStringLiteral("RAW_ID"), "Сырье"},            {QStringLiteral("CLIENT_ID"), "Клиент"},
        {QStringLiteral("BEAST_ID"), "Вид животных"},   {QStringLiteral("HOT_RAW_LIST_ID"), "Прайс-лист"},
    };
    // Upper-casing makes the lookup ignore case. A column outside the table comes back as it was
    // spelled, so the reason still names something.
    const auto it = kinds.constFind(column.toUpper());
    return it == kinds.constEnd() ? column : LC(it.value());
}

} // namespace

QString WriteRefusalReason(const EFIBInterBaseError& e)
{
    // Must come before the arithmetic test: Firebird reports an overlong text under the general
    // arithmetic code too, so in the other order it would be described as a number that does not
    // fit.
    if (e.HasGDSCode(kStringTruncation))
        return LC("один из его текстов длиннее, чем допускает база данных");
    if (e.HasGDSCode(kArithmetic))
        return LC("одно из его чисел не помещается в поле базы данных");
    switch (e.ViolatedConstraint()) {
    case EFIBInterBaseError::TConstraint::ForeignKey: {
        // "Problematic key value is ("CURRENCY_ID" = 5)"
        static const QRegularExpression key(QStringLiteral(R"re(\(\s*"([A-Za-z0-9_$]+)"\s*=\s*([^)]*)\))re"));
        const auto m = key.match(e.Message());
        // For ("CURRENCY_ID" = 5) the captures are CURRENCY_ID and 5, and the reason ends in
        // "Валюта (ID=5)". Quotes around a text key are dropped. A message without such a pair
        // gets the general wording below.
        if (m.hasMatch())
            return Fmt(LC("он ссылается на объект, которого нет в этой базе данных: %s (ID=%s)"), KindOfColumn(m.captured(1)),
                       m.captured(2).trimmed().remove(QLatin1Char('\'')));
        return LC("он ссылается на объект, которого нет в этой базе данных");
    }
    case EFIBInterBaseError::TConstraint::Check:
        return LC("одно из его значений вне допустимых пределов");
    case EFIBInterBaseError::TConstraint::Unique:
        return LC("такой объект в этой базе данных уже есть, а он должен быть единственным");
    case EFIBInterBaseError::TConstraint::None:
        break;
    }
    if (e.HasGDSCode(kNotValid)) {
        // "validation error for column "T"."C", value "*** null ***""
        static const QRegularExpression column(QStringLiteral(R"re(column\s+"?[A-Za-z0-9_$]*"?\.?"([A-Za-z0-9_$]+)")re"),
                                               QRegularExpression::CaseInsensitiveOption);
        const auto m = column.match(e.Message());
        // From column "T"."C" the capture is C, the table being skipped; column "C" alone gives C
        // as well.
        return m.hasMatch() ? Fmt(LC("значение его поля %s недопустимо"), m.captured(1)) : LC("одно из его значений недопустимо");
    }
    if (e.HasGDSCode(kUserException))
        return LC("правила базы данных не допускают его");
    // An empty string means that no test recognised the error.
    return QString();
}
