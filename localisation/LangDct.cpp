#include "localisation/LangDct.h"

#include "localisation/LCStrings.h"
#include "platform/system/SettingsStore.h"

TLangDct::TLangDct(const QString& regKeyMultilang) : FRegKey(regKeyMultilang)
{
    FItems = {
        {1, QStringLiteral("Русский"), QStringLiteral("RU"), QStringLiteral("Russian")},
        {2, QStringLiteral("English"), QStringLiteral("EN"), QStringLiteral("English")},
    };
    TSettingsStore reg(TRegRoot::CurrentUser, true);
    if (reg.OpenKeyReadOnly(FRegKey)) {
        if (reg.ValueExists(QStringLiteral("UILangID")))
            FUILangID = reg.ReadInteger(QStringLiteral("UILangID"));
        if (reg.ValueExists(QStringLiteral("DBLangID")))
            FDBLangID = reg.ReadInteger(QStringLiteral("DBLangID"));
        if (reg.ValueExists(QStringLiteral("ReportLangID")))
            FReportLangID = reg.ReadInteger(QStringLiteral("ReportLangID"));
    }
}

const TLang* TLangDct::GetByID(int id) const
{
    for (const auto& l : FItems)
        if (l.ID == id)
            return &l;
    return nullptr;
}

void TLangDct::SetUILangID(int id)
{
    if (id == FUILangID)
        return;
    FUILangID = id;
    TSettingsStore reg(TRegRoot::CurrentUser);
    reg.OpenKey(FRegKey, true);
    reg.WriteInteger(QStringLiteral("UILangID"), id);
    ReloadLCStrings();
}
