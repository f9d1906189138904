#include "app/mainwindow/PluginList.h"
#include "app/ThisApp.h"
#include "app/ProcessContext.h"
#include "platform/ui/AppImages.h"
#include "dictionaries/framework/AppContext.h"

#include "core/database/DBApplication.h"
#include "core/database/DBConnection.h"
#include "core/forms/WindowList.h"
#include "platform/ui/AppForms.h"
#include "platform/base/ScreenCursor.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSet>

Q_DECLARE_METATYPE(TPluginWindowClass)

namespace {

// Shows a window and makes it the active one, inside the work area too.
void BringForward(QWidget* window)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    SwitchToWindow(sub ? sub : window);
    if (sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
}

} // namespace

TPluginRegistry& AppPluginRegistry()
{
    static TPluginRegistry registry;
    return registry;
}

TPluginList::TPluginList(TAbstDBApplication* app) : App(app) { LoadPlugins(); }

TPluginList::~TPluginList() = default;

void TPluginList::LoadPlugins()
{
    for (const TStaticPluginDesc& d : SortedPluginRegistrations(AppPluginRegistry())) {
        FItems.push_back(d.ClassRef(App));
        if (d.StoreTo)
            *d.StoreTo = FItems.back().get();
    }
}

TAbstAppPlugin* TPluginList::ByName(const QString& name) const
{
    TAbstAppPlugin* found = nullptr;
    for (const auto& p : FItems)
        if (p->Name == name)
            found = p.get();
    return found;
}

TAbstAppPlugin* TPluginList::ByInternalName(const QString& name) const
{
    TAbstAppPlugin* found = nullptr;
    for (const auto& p : FItems)
        if (p->InternalName == name)
            found = p.get();
    return found;
}

std::vector<TAbstAppPlugin*> TPluginList::WithFlag(TPluginFlag flag) const
{
    std::vector<TAbstAppPlugin*> out;
    for (const auto& p : FItems)
        if (p->Flag & PluginFlag(flag))
            out.push_back(p.get());
    return out;
}

bool TPluginList::MainDBFailed() const
{
    return !App || !App->MainDBConnection() || App->MainDBConnection()->DBFailed();
}

QAction* TPluginList::MakeEntryAction(const TPluginEntry& entry, QObject* actionList, bool dictionary)
{
    auto* action = new QAction(entry.Name, actionList);
    action->setObjectName(QStringLiteral("mi") + entry.WindowClass.ClassName);
    action->setToolTip(entry.Name);
    action->setShortcut(entry.ShortCut);
    action->setData(QVariant::fromValue(entry.WindowClass));
    action->setProperty("ImageIndex", entry.ImageIndex);
    action->setIcon(TAppImages::Image(entry.ImageIndex));
    QObject::connect(action, &QAction::triggered, action, [this, action, dictionary] {
        if (MainDBFailed())
            return;
        // Dictionaries load their data while the window is made.
        const int saved = dictionary ? ChangeScreenCursor(crHourGlass) : 0;
        const auto restore = ScopeExit([&] {
            if (dictionary)
                RestoreScreenCursor(saved);
        });
        ShowAppForm(action, WindowClassOf(action), false);
    });
    return action;
}

void TPluginList::BuildDctMenu(QMenu* root, QObject* actionList)
{
    for (int i = 0; i < Count(); ++i) {
        for (const TDictionaryEntry& e : Items(i)->Dictionaries)
            if (e.Visible && e.WindowClass)
                root->addAction(MakeEntryAction(e, actionList, true));
        // QMenu hides separators that lead, trail or follow one another.
        if (i > 0)
            root->addSeparator();
    }
}

void TPluginList::BuildArchivesMenu(QMenu* root, QObject* actionList)
{
    QSet<QString> added;
    QSet<QKeySequence> keys;
    for (const auto& p : FItems)
        for (const TFunctionEntry& e : p->Archives) {
            if (!e.WindowClass || added.contains(e.WindowClass.ClassName))
                continue;
            added.insert(e.WindowClass.ClassName);
            QAction* action = MakeEntryAction(e, actionList, false);
            // A key that an earlier entry holds opens that entry; this one
            // only shows it.
            if (!e.ShortCut.isEmpty() && keys.contains(e.ShortCut)) {
                action->setShortcut({});
                action->setText(e.Name + QLatin1Char('\t') + e.ShortCut.toString(QKeySequence::NativeText));
            }
            keys.insert(e.ShortCut);
            root->addAction(action);
        }
}

TPluginWindowClass TPluginList::WindowClassOf(const QAction* action)
{
    return action ? action->data().value<TPluginWindowClass>() : TPluginWindowClass();
}

QWidget* TPluginList::ShowAppForm(QObject* sender, const TPluginWindowClass& windowClass, bool switchImmediate)
{
    if (!windowClass)
        return nullptr;
    TAppWindowList* windows = ThisApp ? ThisApp->WindowList.get() : nullptr;
    if (QWidget* open = windows ? windows->GetWindowByClass(windowClass.ClassName) : nullptr) {
        BringForward(open);
        return open;
    }
    QWidget* owner = nullptr;
    for (QObject* o = sender ? sender->parent() : nullptr; o && !owner; o = o->parent())
        owner = qobject_cast<QWidget*>(o);
    if (!owner && sender)
        owner = TAppForms::MainForm();
    QWidget* window = windowClass.Open(AppContext(), owner);
    if (window && switchImmediate)
        BringForward(window);
    return window;
}
