#pragma once
// The texts the lower layers show to the user (a refused value, a question
// of a grid) are written in Russian here and put into the interface
// language by the provider the application installs (the message table)
// in its running application object (ApplicationParts.h).

#include <QString>
#include <functional>

using TPlatformTextProvider = std::function<QString(const char* russianDefault)>;
void SetPlatformTextProvider(TPlatformTextProvider provider);
// The text in the interface language; the Russian text without a provider.
QString PlatformText(const char* russianDefault);
