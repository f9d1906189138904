#pragma once
// The plug-in manager: creates the registered module plug-ins in priority
// order (AppPlugin.h), builds the Archive and Dictionaries menus from their
// entries and opens their windows, bringing an open window of the same
// class to the front instead of opening a second one.

#include "dictionaries/framework/plugins/AppPlugin.h"

#include <QString>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QObject;
class QWidget;
class TAbstDBApplication;

// The modules' registrations of the program (RegisterSubsystems), which
// the list creates.
TPluginRegistry& AppPluginRegistry();

class TPluginList {
public:
    // Creates the plug-ins (LoadPlugins).
    explicit TPluginList(TAbstDBApplication* app);
    ~TPluginList();

    TAbstDBApplication* App;

    // One plug-in per registration, smaller priority first. A plug-in whose
    // constructor fails ends the loading; those made before it stay.
    void LoadPlugins();
    int Count() const { return static_cast<int>(FItems.size()); }
    TAbstAppPlugin* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    // The last plug-in whose Name / InternalName is exactly `name`, or null.
    TAbstAppPlugin* ByName(const QString& name) const;
    TAbstAppPlugin* ByInternalName(const QString& name) const;
    // The plug-ins whose Flag holds `flag`, in list order.
    std::vector<TAbstAppPlugin*> WithFlag(TPluginFlag flag) const;

    // Adds one action per visible dictionary entry of every plug-in to
    // `root` (named "mi" + the window class, owned by `actionList`), with a
    // separator after every plug-in but the first.
    void BuildDctMenu(QMenu* root, QObject* actionList);
    // Adds one action per archive class to `root`: a class that two modules
    // declare is listed once, as the first module declares it.
    void BuildArchivesMenu(QMenu* root, QObject* actionList);

    // The window class a menu action opens (empty for another action).
    static TPluginWindowClass WindowClassOf(const QAction* action);
    // Brings the open window of the class forward, or opens one (owned by
    // the owner of `sender`); the window, or null for a modal one. With
    // `switchImmediate` the new window is shown and activated.
    static QWidget* ShowAppForm(QObject* sender, const TPluginWindowClass& windowClass, bool switchImmediate);

private:
    QAction* MakeEntryAction(const TPluginEntry& entry, QObject* actionList, bool dictionary);
    bool MainDBFailed() const;

    std::vector<std::unique_ptr<TAbstAppPlugin>> FItems;
};
