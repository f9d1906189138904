#include "localisation/TransUIMgr.h"

#include "localisation/LangDct.h"

TTransUIMgr::TTransUIMgr(TLangDct* langDct, const QString& uiLngDir, const QString& reportLngDir)
    : FLangDct(langDct), FUILngDir(uiLngDir), FReportLngDir(reportLngDir)
{
}

QString TTransUIMgr::GetUILngFileName(int langID) const
{
    const TLang* lang = FLangDct ? FLangDct->GetByID(langID) : nullptr;
    return FUILngDir + QLatin1Char('/') + (lang ? lang->ShortName : QString()) + QStringLiteral(".lng");
}

QString TTransUIMgr::LoadLCStr(int, const QString&)
{
    return {};
}

void TTransUIMgr::Translate(QObject*) {}
