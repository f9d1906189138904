/*
 * Registers a plugin with two menu entries, one archive browser and one product dictionary, both
 * for rations. The plugin's constructor describes the entries; the registration function only
 * hands over a factory for it.
 */
#include "app/plugins/RacionDctStandIn.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/plugins/AppPlugin.h"
#include "dictionaries/raw/forms/ProdDict.h"
#include "localisation/LCStrings.h"
#include "recipes/editors/forms/RcpBrowserKinds.h"

namespace {

// Passed to the shared product dictionary, which opens for this mix type alone.
constexpr int kRacionMixType = 24;

class TRacionDctStandIn : public TAbstAppPlugin {
public:
    explicit TRacionDctStandIn(TAbstDBApplication* app) : TAbstAppPlugin(app)
    {
        Num = 5;
        InternalName = QStringLiteral("Pabulon.Calc.Racion.V2008");
        Name = LC("Рационы кормления КРС");
        Desc = Name;
        TPluginWindowClass archive = DctBrowserClass<TfmRacionListBrowser>();
        // The access type and the root group are filled in before AddArchiveEntry receives the
        // description.
        archive.ACLType = aclRecipe;
        archive.GroupRootID = TfmRacionListBrowser::GroupRootID;
        AddArchiveEntry(0, LC("Рационы кормления КРС"), archive, QKeySequence(Qt::SHIFT | Qt::Key_F5), 68, true);
        AddDictionaryEntry(LC("Рационы кормления КРС"),
                           {QStringLiteral("TfmRacionProdDict"),
                            [](const TAppContext& c, QWidget* o) -> QWidget* { return TfmRcpProdDict::ShowProdDict(c, o, kRacionMixType); }},
                           QKeySequence(Qt::CTRL | Qt::Key_F9), 16, true);
    }
    QString FileName() const override { return QStringLiteral("Racion"); }
};

} // namespace

void RegisterRacionDctStandIn()
{
    // The number matches Num in the constructor; keep the two equal.
    RegisterStandInPlugin(QStringLiteral("TRacionDctStandIn"), 5, PluginFactory<TRacionDctStandIn>());
}
