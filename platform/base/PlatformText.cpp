/*
 * Passes a Russian text to the provider kept in an application part and returns the provider's
 * answer. With no part, or with an empty provider, the text itself comes back, its bytes read as
 * UTF-8.
 */
#include "platform/base/PlatformText.h"

#include "platform/base/ApplicationParts.h"

#include <QObject>

namespace {

// Who puts the running application's texts into its interface language.
class TPlatformTextPart : public QObject {
public:
    static constexpr const char* kPartName = "PabulonPlatformText";
    using QObject::QObject;
    TPlatformTextProvider Provider;
};

} // namespace

void SetPlatformTextProvider(TPlatformTextProvider provider)
{
    if (TPlatformTextPart* part = ApplicationPart<TPlatformTextPart>())
        part->Provider = std::move(provider);
}

QString PlatformText(const char* russianDefault)
{
    const TPlatformTextPart* part = ApplicationPart<TPlatformTextPart>();
    return part && part->Provider ? part->Provider(russianDefault) : QString::fromUtf8(russianDefault);
}
