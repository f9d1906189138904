#pragma once
// The modules of the program (basic dictionaries, compound feeds, premixes,
// rations) make themselves known as plug-ins: each registers its plug-in
// class with a priority from its Register...() function (called by
// RegisterSubsystems), and once the working database is connected the
// plug-in manager of the application creates them, smaller priority first.
// A plug-in lists the archive and dictionary windows it brings; the main
// window turns them into menu commands.
//
//   class TBasicDctPlugin : public TAbstAppPlugin {
//   public:
//       explicit TBasicDctPlugin(TAbstDBApplication* app) : TAbstAppPlugin(app)
//       {
//           Num = 1;
//           InternalName = QStringLiteral("Pabulon.Dct.Basic.V46");
//           AddDictionaryEntry(LC("Валюты"), DctBrowserClass<TfmCurrencyDct>(), QKeySequence(Qt::SHIFT | Qt::Key_F11), -1, true);
//       }
//       QString FileName() const override { return QStringLiteral("BasicDct"); }
//   };
//   void RegisterBasicDctPlugin(TPluginRegistry& plugins) { RegisterAppPlugin<TBasicDctPlugin>(plugins, 1); }

#include "dictionaries/framework/browsers/AbstDctBrowser.h"

#include <QKeySequence>
#include <QString>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

class TAbstDBApplication;
class TAppContext;
class QWidget;

enum TPluginFlag { pfStandardPlugin = 0, pfCalcModule, pfStoragePlugin, pfExportPlugin, pfImportPlugin };
using TPluginFlags = unsigned;
constexpr TPluginFlags PluginFlag(TPluginFlag f) { return 1u << static_cast<unsigned>(f); }

// A window class as a menu entry knows it: its class name (which is also the
// name of its privilege) and how a window of it is opened in the context
// the application hands. `Open` returns the new window, or null for a
// window shown modally and already closed.
struct TPluginWindowClass {
    QString ClassName;
    std::function<QWidget*(const TAppContext& context, QWidget* owner)> Open;
    // An archive whose folders have access lists: the kind of its lists and
    // its root folder (a user denied the root does not see the archive).
    TACLType ACLType = aclNone;
    int GroupRootID = 1;
    explicit operator bool() const { return !ClassName.isEmpty() && Open != nullptr; }
};

// A list window (a TfmAbstDctBrowser descendant, the object dictionaries
// of TfmAbstObjectBrowser included), opened as a window
// of its own in browse mode.
template <class T>
TPluginWindowClass DctBrowserClass()
{
    return {QString::fromLatin1(T::staticMetaObject.className()), [](const TAppContext& context, QWidget* owner) -> QWidget* {
                return ::ShowBrowser<T>(context, owner, nullptr, bm4Browse);
            }};
}

// One menu entry of a plug-in: a dictionary window or an archive window.
struct TPluginEntry {
    QString Name; // the menu caption and hint
    TPluginWindowClass WindowClass;
    QKeySequence ShortCut;
    int ImageIndex = -1;
    bool Visible = true;
};
using TDictionaryEntry = TPluginEntry;
using TFunctionEntry = TPluginEntry;

class TAbstAppPlugin {
public:
    explicit TAbstAppPlugin(TAbstDBApplication* app) : App(app) {}
    virtual ~TAbstAppPlugin() = default;
    TAbstAppPlugin(const TAbstAppPlugin&) = delete;
    TAbstAppPlugin& operator=(const TAbstAppPlugin&) = delete;

    TAbstDBApplication* App;
    int Num = 0;
    TPluginFlags Flag = 0;
    QString InternalName;
    QString Name;
    QString Desc;
    bool NeedConfigure = false;
    std::vector<TFunctionEntry> Archives;
    std::vector<TDictionaryEntry> Dictionaries;

    void AddDictionaryEntry(const QString& name, TPluginWindowClass dctClass, const QKeySequence& shortCut = {},
                            int imageIndex = -1, bool visible = true);
    // `position` is accepted for the modules' sake; entries keep the order
    // in which they are added.
    void AddArchiveEntry(int position, const QString& name, TPluginWindowClass entry,
                         const QKeySequence& shortCut = {}, int imageIndex = -1, bool visible = true);

    // Shows that the module needs no configuring; 0.
    virtual int Configure();
    virtual int InvokeVerb(const QString& verb);
    // The module's file name ("BasicDct", "MixedFeeds"...).
    virtual QString FileName() const = 0;
    // The storage commands, of a plug-in whose Flag holds pfStoragePlugin.
    virtual void ShowRemainders(QObject* /*sender*/) {}
    virtual void ShowRawMovement(QObject* /*sender*/) {}
    virtual void ShowProductionOutput(QObject* /*sender*/) {}
};

using TPluginFactory = std::function<std::unique_ptr<TAbstAppPlugin>(TAbstDBApplication* app)>;

// One registration.
struct TStaticPluginDesc {
    QString Key; // one registration per key: registering again replaces it
    int Priority = 0;
    TPluginFactory ClassRef;
    TAbstAppPlugin** StoreTo = nullptr; // receives the created plug-in (null: none)
    // A stand-in lists what exists of a module until the module registers
    // itself: it is dropped when another registration has its priority.
    bool StandIn = false;
};

// The registrations the application keeps (AppPluginRegistry, app/), in
// the order they were made.
struct TPluginRegistry {
    std::vector<TStaticPluginDesc> Registrations;
};
void RegisterAppPlugin(TPluginRegistry& registry, const QString& key, int priority, TPluginFactory factory,
                       TAbstAppPlugin** storeTo = nullptr);
void RegisterStandInPlugin(TPluginRegistry& registry, const QString& key, int priority, TPluginFactory factory);
template <class T>
TPluginFactory PluginFactory()
{
    return [](TAbstDBApplication* app) -> std::unique_ptr<TAbstAppPlugin> { return std::make_unique<T>(app); };
}
template <class T>
void RegisterAppPlugin(TPluginRegistry& registry, int priority, TAbstAppPlugin** storeTo = nullptr)
{
    RegisterAppPlugin(registry, QString::fromLatin1(typeid(T).name()), priority, PluginFactory<T>(), storeTo);
}
// The registrations to create, smaller priority first (stand-ins whose
// module has registered left out); equal priorities keep no defined order.
std::vector<TStaticPluginDesc> SortedPluginRegistrations(const TPluginRegistry& registry);
