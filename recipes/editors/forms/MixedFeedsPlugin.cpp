#include "recipes/editors/forms/MixedFeedsPlugin.h"

#include "localisation/LCStrings.h"
#include "recipes/editors/forms/RcpBrowserKinds.h"

namespace {

// An archive as the menu knows it: its folders' access lists and root.
template <class T>
TPluginWindowClass ArchiveClass()
{
    TPluginWindowClass cls = DctBrowserClass<T>();
    cls.ACLType = aclRecipe;
    cls.GroupRootID = T::GroupRootID;
    return cls;
}

} // namespace

TMixedFeedsPlugin::TMixedFeedsPlugin(TAbstDBApplication* app) : TAbstAppPlugin(app)
{
    Num = 3;
    InternalName = QStringLiteral("Pabulon.Calc.MixedFeed.V2008");
    Name = LC("Расчет рецептов комбикормов");
    Desc = Name;
    AddArchiveEntry(0, LC("Рецепты комбикормов"), ArchiveClass<TfmRcpListBrowser>(), QKeySequence(Qt::SHIFT | Qt::Key_F4),
                    11, true);
    AddArchiveEntry(1, LC("Рецепты концентратов"), ArchiveClass<TfmConcListBrowser>(),
                    QKeySequence(Qt::SHIFT | Qt::Key_F5), 162, true);
}

void RegisterMixedFeedsPlugin()
{
    RegisterAppPlugin(QStringLiteral("TMixedFeedsPlugin"), 3, PluginFactory<TMixedFeedsPlugin>());
}
