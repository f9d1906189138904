/*
 * Makes the texts a user sees when a row or a value is refused. Each goes through UserText to
 * PlatformText at the time of the call, so a provider installed later is used from then on.
 * RuleRefusal looks for the rule's name in a table before it falls back to a text for the kind;
 * InvalidValue picks a pattern by field type and puts the refused text into it.
 */
#include "platform/dataset/DBConsts.h"

#include "platform/base/Format.h"
#include "platform/base/PlatformText.h"

namespace {
QString UserText(const char* russianDefault) { return PlatformText(russianDefault); }
} // namespace

namespace DBMsg {
QString RecordLocked() { return UserText("Объект используется другим пользователем!"); }
QString RecordDeleted() { return UserText("Запись удалена другим пользователем."); }
QString UpdatesPending() { return UserText("Изменения не сохранены. Сохраните или отмените их."); }
namespace {

// The rules of the program's database that have words of their own: the
// rule's name and the Russian text of the message table.
struct TRuleText {
    // Must be in capitals: RuleRefusal compares it with an upper-cased name, so an entry with
    // small letters would never match.
    const char* Rule;
    // This text is also what the provider is asked for, so new wording here changes the request it
    // gets.
    const char* Text;
};
constexpr TRuleText kRuleTexts[] = {
    {"CHK_CURRENCY_DCT_RATE", "Курс валюты должен быть больше нуля."},
    {"CHK_MEA_CONV_COEFFS_COEFF", "Коэффициент пересчета должен быть больше нуля."},
    {"CHK_MEA_TYPE_CONV_COEFFS_COEFF", "Коэффициент пересчета должен быть больше нуля."},
    {"CHK_MEA_CONV_COEFFS_PAIR", "Единица измерения не пересчитывается сама в себя."},
    {"CHK_MEA_TYPE_CONV_COEFFS_PAIR", "Единица измерения не пересчитывается сама в себя."},
    {"UX_MEA_CONV_COEFFS_PAIR", "Пересчет между этими единицами измерения уже задан."},
    {"CHK_FTU_TENSOR_VALUES_DOSE", "Дозировка не может быть отрицательной."},
    {"CHK_RAW_QLT_TENSOR_VALUES_DOSE", "Дозировка не может быть отрицательной."},
    {"CHK_RCP_RAW_QLT_TENSOR_VAL_DOSE", "Дозировка не может быть отрицательной."},
    {"CHK_FP_RAW_QLT_TENSOR_VAL_DOSE", "Дозировка не может быть отрицательной."},
    {"CHK_HOT_RAW_LIST_PRICE", "Цена не может быть отрицательной."},
    {"UX_USERS_NAME", "Пользователь или группа с таким именем уже есть."},
    {"UQ_ALT_QLT_GROUPS_DCT_NAME", "Набор показателей с таким названием уже есть."},
    {"UX_QLT_DICT_LNG_NAME", "Показатель с таким названием уже есть."},
    {"UQ_RAW_USAGE_CONSTRAINTS", "Ограничения ввода этого сырья для этого вида животных уже заданы."},
    {"UQ_LIB_TOOLS_DOZ_ALLOWED_RAW", "Данный компонент уже привязан за дозатором."},
};

} // namespace

QString RuleRefusal(TRefusedRule rule, const QString& ruleName)
{
    // The name decides before the kind: "ux_users_name" becomes "UX_USERS_NAME" and gives that
    // entry's text whichever kind came with it. An empty name skips the table and goes to the
    // switch.
    const QString upper = ruleName.toUpper();
    for (const TRuleText& own : kRuleTexts)
        if (!upper.isEmpty() && upper == QLatin1String(own.Rule))
            return UserText(own.Text);
    switch (rule) {
    case TRefusedRule::Check:
        return UserText("Значение не сохранено: оно вне допустимых пределов.");
    case TRefusedRule::Unique:
        return UserText("Такая запись уже есть, а она должна быть единственной. Значение не сохранено.");
    case TRefusedRule::MissingReference:
        return UserText("Выбранный объект не найден (возможно, его удалил другой пользователь). Значение не сохранено.");
    case TRefusedRule::StillReferenced:
        return UserText("Запись используется в других данных и не может быть удалена.");
    }
    return {};
}

QString InvalidValue(int dataType, const QString& text)
{
    const auto type = static_cast<TFieldType>(dataType);
    // The first test that holds decides, and a type none of them knows gets the general refusal.
    // The pattern passes through UserText before Fmt fills it, so the provider sees a fixed text
    // and not one that varies with the refused value.
    const char* what = IsIntegerFieldType(type) ? "\"%s\" - не целое число."
        : IsFloatFieldType(type)                ? "\"%s\" - не число."
        : type == ftDate || type == ftDateTime || type == ftTimeStamp || type == ftTime ? "\"%s\" - не дата."
                                                : "\"%s\" - недопустимое значение.";
    return Fmt(UserText(what), text);
}
} // namespace DBMsg
