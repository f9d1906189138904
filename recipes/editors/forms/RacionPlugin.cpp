/*
 * Fills the cattle-ration module's menus: the constructor adds the ration, programme and
 * concentrate archives in that order, then the product dictionary. RegisterRacionPlugin only
 * leaves a factory with the registry, which builds the plug-in once an application object is
 * passed to it.
 */
#include "recipes/editors/forms/RacionPlugin.h"

#include "dictionaries/raw/forms/ProdDict.h"
#include "localisation/LCStrings.h"
#include "recipes/editors/forms/FeedPrgArchiveClasses.h"
#include "recipes/editors/forms/RcpBrowserKinds.h"

namespace {

// The same document type for which TRcpArchivePackages::ImportKind picks iotUIRacion.
constexpr int kRacionDocType = 24;

} // namespace

TRacionPlugin::TRacionPlugin(TAbstDBApplication* app, const TPluginWindowClass& programmes) : TAbstAppPlugin(app)
{
    Num = 5;
    InternalName = QStringLiteral("Pabulon.Calc.Racion.V2008");
    Name = LC("Рационы кормления КРС");
    Desc = Name;
    // Shift+F5 opens the concentrates, which both modules list: the rations
    // take Shift+F3, before the compound feeds' Shift+F4.
    AddArchiveEntry(0, Name, RcpArchiveClass<TfmRacionListBrowser>(), QKeySequence(Qt::SHIFT | Qt::Key_F3), 68, true);
    AddFeedPrgArchiveEntry(*this, LC("Программы кормления КРС"), programmes,
                           QKeySequence(Qt::SHIFT | Qt::Key_F8));
    // The position is the length of Archives at this moment, so it follows from what the calls
    // above have added; keep this call after them.
    AddArchiveEntry(static_cast<int>(Archives.size()), LC("Рецепты концентратов"), RcpArchiveClass<TfmConcListBrowser>(),
                    QKeySequence(Qt::SHIFT | Qt::Key_F5), 162, true);
    AddDictionaryEntry(LC("Рационы кормления КРС"),
                       {QStringLiteral("TfmRacionProdDict"),
                        [](const TAppContext& c, QWidget* o) -> QWidget* {
                            return TfmRcpProdDict::ShowProdDict(c, o, kRacionDocType);
                        }},
                       QKeySequence(Qt::CTRL | Qt::Key_F9), 16, true);
}

void RegisterRacionPlugin(TPluginRegistry& plugins, const TFeedPrgArchiveClasses& programmes)
{
    // The window class is captured by value, so the factory does not depend on how long
    // `programmes` lives. The 5 repeats Num from the constructor; change both together.
    RegisterAppPlugin(plugins, QStringLiteral("TRacionPlugin"), 5,
                      [cls = programmes.RacionPrg](TAbstDBApplication* app) { return std::make_unique<TRacionPlugin>(app, cls); });
}
