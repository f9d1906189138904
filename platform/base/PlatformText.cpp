#include "platform/base/PlatformText.h"

namespace {
TPlatformTextProvider& Provider()
{
    static TPlatformTextProvider provider;
    return provider;
}
} // namespace

void SetPlatformTextProvider(TPlatformTextProvider provider) { Provider() = std::move(provider); }

QString PlatformText(const char* russianDefault)
{
    return Provider() ? Provider()(russianDefault) : QString::fromUtf8(russianDefault);
}
