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
std::function<QString(const QString&)>& RuleTexts()
{
    static std::function<QString(const QString&)> texts;
    return texts;
}
} // namespace

void SetRuleTexts(std::function<QString(const QString& ruleName)> texts) { RuleTexts() = std::move(texts); }

QString RuleRefusal(TRefusedRule rule, const QString& ruleName)
{
    if (RuleTexts() && !ruleName.isEmpty())
        if (const QString own = RuleTexts()(ruleName); !own.isEmpty())
            return own;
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
    const char* what = IsIntegerFieldType(type) ? "\"%s\" - не целое число."
        : IsFloatFieldType(type)                ? "\"%s\" - не число."
        : type == ftDate || type == ftDateTime || type == ftTimeStamp || type == ftTime ? "\"%s\" - не дата."
                                                : "\"%s\" - недопустимое значение.";
    return Fmt(UserText(what), text);
}
} // namespace DBMsg
