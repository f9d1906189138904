/*
 * Fills the compound-feed module's archive entries in its constructor and registers a factory that
 * makes the module for a given application.
 */
#include "recipes/editors/forms/MixedFeedsPlugin.h"

#include "localisation/LCStrings.h"
#include "recipes/editors/forms/FeedPrgArchiveClasses.h"
#include "recipes/editors/forms/RcpBrowserKinds.h"

TMixedFeedsPlugin::TMixedFeedsPlugin(TAbstDBApplication* app, const TPluginWindowClass& programmes) : TAbstAppPlugin(app)
{
    Num = 3;
    InternalName = QStringLiteral("Pabulon.Calc.MixedFeed.V2008");
    Name = LC("Расчет рецептов комбикормов");
    Desc = Name;
    AddArchiveEntry(0, LC("Рецепты комбикормов"), RcpArchiveClass<TfmRcpListBrowser>(),
                    QKeySequence(Qt::SHIFT | Qt::Key_F4), 11, true);
    AddArchiveEntry(1, LC("Рецепты концентратов"), RcpArchiveClass<TfmConcListBrowser>(),
                    QKeySequence(Qt::SHIFT | Qt::Key_F5), 162, true);
    // Comes after the two fixed entries, because its number is taken from the size of Archives.
    AddFeedPrgArchiveEntry(*this, LC("Кормовые программы"), programmes,
                           QKeySequence(Qt::SHIFT | Qt::Key_F7));
}

void RegisterMixedFeedsPlugin(TPluginRegistry& plugins, const TFeedPrgArchiveClasses& programmes)
{
    // The factory holds its own copy of the class, so it does not depend on the lifetime of
    // programmes.
    RegisterAppPlugin(plugins, QStringLiteral("TMixedFeedsPlugin"), 3,
                      [cls = programmes.FeedPrg](TAbstDBApplication* app) { return std::make_unique<TMixedFeedsPlugin>(app, cls); });
}
