#include "recipes/editors/forms/PremixPlugin.h"

#include "localisation/LCStrings.h"
#include "recipes/editors/forms/PrmxListBrowser.h"

TPremixPlugin::TPremixPlugin(TAbstDBApplication* app) : TAbstAppPlugin(app)
{
    Num = 4;
    InternalName = QStringLiteral("Pabulon.Calc.Premix.V2008");
    Name = LC("Расчет рецептов премиксов");
    Desc = Name;
    TPluginWindowClass cls = DctBrowserClass<TfmPrmxListBrowser>();
    cls.ACLType = aclRecipe;
    cls.GroupRootID = TfmPrmxListBrowser::GroupRootID;
    AddArchiveEntry(0, LC("Рецепты премиксов"), cls, QKeySequence(Qt::SHIFT | Qt::Key_F6), 14, true);
}

void RegisterPremixPlugin()
{
    RegisterAppPlugin(QStringLiteral("TPremixPlugin"), 4, PluginFactory<TPremixPlugin>());
}
