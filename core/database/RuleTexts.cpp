#include "core/database/RuleTexts.h"

#include "localisation/LCStrings.h"
#include "platform/dataset/DBConsts.h"
#include "platform/dataset/RuleRefusal.h"
#include "platform/firebird/FbError.h"

#include <QHash>

namespace {

// Rule name -> the Russian text of the message table.
const QHash<QString, const char*>& Texts()
{
    static const QHash<QString, const char*> texts{
        {QStringLiteral("CHK_CURRENCY_DCT_RATE"), "Курс валюты должен быть больше нуля."},
        {QStringLiteral("CHK_MEA_CONV_COEFFS_COEFF"), "Коэффициент пересчета должен быть больше нуля."},
        {QStringLiteral("CHK_MEA_TYPE_CONV_COEFFS_COEFF"), "Коэффициент пересчета должен быть больше нуля."},
        {QStringLiteral("CHK_MEA_CONV_COEFFS_PAIR"), "Единица измерения не пересчитывается сама в себя."},
        {QStringLiteral("CHK_MEA_TYPE_CONV_COEFFS_PAIR"), "Единица измерения не пересчитывается сама в себя."},
        {QStringLiteral("UX_MEA_CONV_COEFFS_PAIR"), "Пересчет между этими единицами измерения уже задан."},
        {QStringLiteral("CHK_FTU_TENSOR_VALUES_DOSE"), "Дозировка не может быть отрицательной."},
        {QStringLiteral("CHK_RAW_QLT_TENSOR_VALUES_DOSE"), "Дозировка не может быть отрицательной."},
        {QStringLiteral("CHK_RCP_RAW_QLT_TENSOR_VAL_DOSE"), "Дозировка не может быть отрицательной."},
        {QStringLiteral("CHK_FP_RAW_QLT_TENSOR_VAL_DOSE"), "Дозировка не может быть отрицательной."},
        {QStringLiteral("CHK_HOT_RAW_LIST_PRICE"), "Цена не может быть отрицательной."},
        {QStringLiteral("UX_USERS_NAME"), "Пользователь или группа с таким именем уже есть."},
        {QStringLiteral("UQ_ALT_QLT_GROUPS_DCT_NAME"), "Набор показателей с таким названием уже есть."},
        {QStringLiteral("UX_QLT_DICT_LNG_NAME"), "Показатель с таким названием уже есть."},
        {QStringLiteral("UQ_RAW_USAGE_CONSTRAINTS"), "Ограничения ввода этого сырья для этого вида животных уже заданы."},
    };
    return texts;
}

} // namespace

QString RuleText(const QString& ruleName)
{
    const auto it = Texts().constFind(ruleName.toUpper());
    return it == Texts().constEnd() ? QString() : LC(it.value());
}

void InstallRuleTexts() { DBMsg::SetRuleTexts(&RuleText); }

std::optional<QString> DatabaseRuleRefusal(const std::exception& e)
{
    if (const auto* db = dynamic_cast<const EFIBInterBaseError*>(&e))
        return RuleRefusalText(*db);
    return std::nullopt;
}
