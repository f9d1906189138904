#include "app/mainwindow/StandInPlugins.h"

#include "dictionaries/framework/plugins/AppPlugin.h"
#include "dictionaries/raw/ProdKindsDct.h"
#include "dictionaries/reference/CurrencyDctBrowser.h"
#include "localisation/LCStrings.h"

namespace {

class TStandInBasicDctPlugin : public TAbstAppPlugin {
public:
    explicit TStandInBasicDctPlugin(TAbstDBApplication* app) : TAbstAppPlugin(app)
    {
        Num = 1;
        InternalName = QStringLiteral("Pabulon.Dct.Basic.V46");
        Name = LC("Справочники");
        Desc = Name;
        AddDictionaryEntry(LC("Виды продукции"), DctBrowserClass<TfmProdKindsDct>(), QKeySequence(Qt::Key_F11), 46);
        AddDictionaryEntry(LC("Валюты"), DctBrowserClass<TfmCurrencyDct>(), QKeySequence(Qt::SHIFT | Qt::Key_F11));
    }
    QString FileName() const override { return QStringLiteral("BasicDct"); }
};

} // namespace

void RegisterStandInPlugins()
{
    RegisterStandInPlugin(QStringLiteral("TStandInBasicDctPlugin"), 1, PluginFactory<TStandInBasicDctPlugin>());
}
