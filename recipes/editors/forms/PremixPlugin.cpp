/*
 * Registers the plugin that adds two archive entries: premix recipes, whose browser class is fixed
 * here, and premix programmes, whose window class the caller supplies. That class travels from the
 * registration call through the factory into the constructor.
 */
#include "recipes/editors/forms/PremixPlugin.h"

#include "localisation/LCStrings.h"
#include "recipes/editors/forms/FeedPrgArchiveClasses.h"
#include "recipes/editors/forms/PrmxListBrowser.h"
#include "recipes/editors/forms/RcpBrowserKinds.h"

TPremixPlugin::TPremixPlugin(TAbstDBApplication* app, const TPluginWindowClass& programmes) : TAbstAppPlugin(app)
{
    Num = 4;
    InternalName = QStringLiteral("Pabulon.Calc.Premix.V2008");
    Name = LC("Расчет рецептов премиксов");
    Desc = Name;
    AddArchiveEntry(0, LC("Рецепты премиксов"), RcpArchiveClass<TfmPrmxListBrowser>(), QKeySequence(Qt::SHIFT | Qt::Key_F6),
                    14, true);
    AddFeedPrgArchiveEntry(*this, LC("Программы премиксов"), programmes,
                           QKeySequence(Qt::SHIFT | Qt::Key_F9));
}

void RegisterPremixPlugin(TPluginRegistry& plugins, const TFeedPrgArchiveClasses& programmes)
{
    // The factory keeps its own copy of the window class, so `programmes` need not outlive this
    // call.
    RegisterAppPlugin(plugins, QStringLiteral("TPremixPlugin"), 4,
                      [cls = programmes.PremixPrg](TAbstDBApplication* app) { return std::make_unique<TPremixPlugin>(app, cls); });
}
