#include "localisation/LangStartup.h"

#include "localisation/LangDct.h"
#include "localisation/TransUIMgr.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <QFileInfo>

namespace {
constexpr int kEnglish = 2;
constexpr int kExitNoUILngFile = 8;
} // namespace

void CheckUILngFile(TLangDct& langDct, TTransUIMgr& transUIMgr)
{
    const bool known = langDct.Contains(langDct.UILangID());
    // The file is checked before the fallback is applied: switching the
    // language already refills the message table from that file.
    const QString fileName = transUIMgr.GetUILngFileName(known ? langDct.UILangID() : kEnglish);
    if (!QFileInfo::exists(fileName))
        throw EProgramExit(kExitNoUILngFile,
                           Fmt(QStringLiteral("Interface localization file \r\n\r\n%s \r\n\r\nnot found."), fileName),
                           QStringLiteral("Error"));
    if (!known)
        langDct.SetUILangID(kEnglish);
    ApplyUILanguageLocale(langDct.UILangID());
}
