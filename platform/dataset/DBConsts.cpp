#include "platform/dataset/DBConsts.h"

namespace {
std::function<QString(const char*)>& Translator()
{
    static std::function<QString(const char*)> translator;
    return translator;
}

QString UserText(const char* russianDefault)
{
    const auto& translate = Translator();
    return translate ? translate(russianDefault) : QString::fromUtf8(russianDefault);
}
} // namespace

namespace DBMsg {
QString RecordLocked() { return UserText("Объект используется другим пользователем!"); }
QString RecordDeleted() { return UserText("Запись удалена другим пользователем."); }
QString UpdatesPending() { return UserText("Изменения не сохранены. Сохраните или отмените их."); }
void SetTranslator(std::function<QString(const char*)> translator) { Translator() = std::move(translator); }
} // namespace DBMsg
