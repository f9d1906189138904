/*
 * Offers the existing dictionary windows as one plug-in, so that they can be opened from the menu.
 * RegisterStandInPlugins registers a factory; when the plug-in is created, its constructor fills
 * in its identity and adds one entry per window. Each entry pairs a caption with a window class,
 * which is a class name plus a function that opens the window for a given owner.
 */
#include "app/mainwindow/StandInPlugins.h"

#include "dictionaries/framework/plugins/AppPlugin.h"
#include "dictionaries/raw/ProdKindsDct.h"
#include "dictionaries/raw/forms/RawInputNormsDct.h"
#include "dictionaries/reference/CurrencyDctBrowser.h"
#include "dictionaries/reference/forms/ClientsDct.h"
#include "dictionaries/reference/forms/MeasureDctBrowser.h"
#include "dictionaries/reference/forms/PackingTypesDct.h"
#include "dictionaries/reference/forms/PhytaseTensorDict.h"
#include "localisation/LCStrings.h"

namespace {

// A window class with the opener its subsystem offers.
template <class T>
TPluginWindowClass Window(std::function<QWidget*(QWidget*)> open)
{
    // The name comes from Qt's meta-object, so T needs its own Q_OBJECT; without it the name of
    // the base class would be returned and two windows could share one name.
    return {QString::fromLatin1(T::staticMetaObject.className()), std::move(open)};
}

class TStandInBasicDctPlugin : public TAbstAppPlugin {
public:
    explicit TStandInBasicDctPlugin(TAbstDBApplication* app) : TAbstAppPlugin(app)
    {
        // The same priority as the one given at registration below; change both together.
        Num = 1;
        InternalName = QStringLiteral("Pabulon.Dct.Basic.V46");
        Name = LC("Справочники");
        Desc = Name;
        // The windows of the module that exist, in the module's order and
        // with its keys; the units of measure are reached here too.
        AddDictionaryEntry(LC("Клиенты"), Window<TfmClientsDct>([](QWidget* o) { return TfmClientsDct::ShowClients(o); }),
                           QKeySequence(Qt::Key_F10), 20);
        AddDictionaryEntry(LC("Виды продукции"), DctBrowserClass<TfmProdKindsDct>(), QKeySequence(Qt::Key_F11), 46);
        AddDictionaryEntry(LC("Рекомендации по вводу компонентов"),
                           Window<TfmRawInputNorms>([](QWidget* o) { return TfmRawInputNorms::ShowNorms(o); }),
                           QKeySequence(Qt::SHIFT | Qt::Key_F10), 59);
        AddDictionaryEntry(LC("Валюты"), DctBrowserClass<TfmCurrencyDct>(), QKeySequence(Qt::SHIFT | Qt::Key_F11));
        AddDictionaryEntry(LC("Виды упаковки продукции"),
                           Window<TfmPackingTypesDct>([](QWidget* o) { return TfmPackingTypesDct::ShowPackingTypes(o); }));
        // This opener returns null because its window is not handed back, which the plug-in list
        // takes as a modal window.
        AddDictionaryEntry(LC("Фитазная активность"), Window<TfmPhytaseTensorDict>([](QWidget* o) -> QWidget* {
                               TfmPhytaseTensorDict::ShowAppVersions(o);
                               return nullptr;
                           }),
                           {}, 184);
        AddDictionaryEntry(LCKey(QStringLiteral("MEASURES")),
                           Window<TfmMeasureDct>([](QWidget* o) { return TfmMeasureDct::ShowMeasures(o); }));
    }
    QString FileName() const override { return QStringLiteral("BasicDct"); }
};

} // namespace

void RegisterStandInPlugins()
{
    RegisterStandInPlugin(QStringLiteral("TStandInBasicDctPlugin"), 1, PluginFactory<TStandInBasicDctPlugin>());
}
