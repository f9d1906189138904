#include "core/forms/WindowList.h"

#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/AppForms.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

void TAppWindow::SetTitle(const QString& value)
{
    FTitle = value;
    if (MenuItem)
        MenuItem->setText(value);
}

TAppWindowList::TAppWindowList(ILog* log) : FLog(log) {}

TAppWindowList::~TAppWindowList()
{
    for (auto& item : FItems)
        delete item->MenuItem;
}

void TAppWindowList::AddWindow(QWidget* window)
{
    std::lock_guard lock(FLock);
    auto entry = std::make_unique<TAppWindow>(window);
    entry->SetTitle(window ? window->windowTitle() : QString());
    if (RootItem && window) {
        QAction* action = RootItem->addAction(entry->Title());
        action->setData(QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(window)));
        QPointer<QWidget> target = window;
        auto select = FSelectWindow;
        QObject::connect(action, &QAction::triggered, action, [target, select] {
            if (!target)
                return;
            if (select)
                select(target.data());
            else
                SwitchToWindow(target.data());
        });
        entry->MenuItem = action;
    }
    FItems.push_back(std::move(entry));
}

void TAppWindowList::ConnectToMenu(QMenu* desiredItem, std::function<void(QWidget*)> selectWindow)
{
    RootItem = desiredItem;
    FSelectWindow = std::move(selectWindow);
}

void TAppWindowList::RemoveWindow(QWidget* window)
{
    const int idx = FindWindow(window);
    if (idx >= 0)
        RemoveWindowByIdx(idx);
}

void TAppWindowList::RemoveWindowByIdx(int idx)
{
    std::lock_guard lock(FLock);
    if (idx < 0 || idx >= Count())
        throw EArgumentOutOfRangeException(QStringLiteral("Argument out of range"));
    auto& entry = FItems[static_cast<size_t>(idx)];
    if (RootItem && entry->MenuItem) {
        RootItem->removeAction(entry->MenuItem);
        delete entry->MenuItem;
        entry->MenuItem = nullptr;
    }
    FItems.erase(FItems.begin() + idx);
}

int TAppWindowList::FindWindow(QWidget* window) const
{
    std::lock_guard lock(FLock);
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<size_t>(i)]->Window == window)
            return i;
    return -1;
}

int TAppWindowList::FindWindowByClass(const QString& className) const
{
    std::lock_guard lock(FLock);
    for (int i = 0; i < Count(); ++i) {
        QWidget* w = FItems[static_cast<size_t>(i)]->Window;
        if (w && QString::fromLatin1(w->metaObject()->className()) == className)
            return i;
    }
    return -1;
}

QWidget* TAppWindowList::FormAt(int index) const
{
    if (index < 0 || index >= Count())
        throw EArgumentOutOfRangeException(QStringLiteral("Argument out of range"));
    return FItems[static_cast<size_t>(index)]->Window;
}

TAppWindow* TAppWindowList::Item(int index) const
{
    if (index < 0 || index >= Count())
        throw EArgumentOutOfRangeException(QStringLiteral("Argument out of range"));
    return FItems[static_cast<size_t>(index)].get();
}

QWidget* TAppWindowList::GetWindowByClass(const QString& className) const
{
    const int idx = FindWindowByClass(className);
    return idx < 0 ? nullptr : FormAt(idx);
}

QWidget* TAppWindowList::GetWindowByHandle(quintptr handle) const
{
    std::lock_guard lock(FLock);
    for (const auto& item : FItems)
        if (item->Window && static_cast<quintptr>(item->Window->winId()) == handle)
            return item->Window;
    return nullptr;
}

void TAppWindowList::RefreshList()
{
    for (auto& item : FItems)
        if (item->Window)
            item->SetTitle(item->Window->windowTitle());
}

void TAppWindowList::BroadcastMessage(int msg, qintptr arg1, qintptr arg2)
{
    SendAppMessage(TAppForms::MainForm(), msg, arg1, arg2);
    // A handler may open or close windows: walk a snapshot.
    std::vector<QPointer<QWidget>> targets;
    for (const auto& item : FItems)
        targets.push_back(item->Window);
    for (const auto& w : targets)
        if (w)
            SendAppMessage(w.data(), msg, arg1, arg2);
}

bool TAppWindowList::CloseAllWindows(QWidget* formToExcept)
{
    std::lock_guard lock(FLock);
    TAppForms::ProcessMessages();
    const bool completed = [&] {
        for (int i = Count() - 1; i >= 0; --i) {
            if (FItems.empty())
                return false;
            if (i >= Count())
                continue; // closing a window took others with it
            TAppWindow* entry = FItems[static_cast<size_t>(i)].get();
            QWidget* form = entry ? entry->Window.data() : nullptr;
            if (!form || form->objectName().isEmpty() || form == formToExcept || entry->Closed())
                continue;
            if (auto closeable = dynamic_cast<ICloseableForm*>(form)) {
                if (closeable->CloseForm() == caNone)
                    return false;
            } else {
                form->close();
            }
            const int idx = FindWindow(form);
            if (idx >= 0)
                RemoveWindowByIdx(idx);
            TAppForms::ProcessMessages();
        }
        return true;
    }();
    TAppForms::ProcessMessages();
    return completed;
}

void TAppWindowList::DumpWindowList(const QString& msg) const
{
    ILog* log = FLog;
    if (!log)
        return;
    for (int i = 0; i < Count(); ++i) {
        log->Write(QStringLiteral("Window List Dump: Msg ") + msg + QStringLiteral(", Count = ")
                              + QString::number(Count()),
                          CONFMSG_INFO, LF_TIMESTAMP);
        const auto& item = FItems[static_cast<size_t>(i)];
        if (item) {
            QWidget* w = item->Window;
            const quint32 identity = static_cast<quint32>(reinterpret_cast<quintptr>(w));
            const quintptr handle = w ? static_cast<quintptr>(w->internalWinId()) : 0;
            log->Write(QStringLiteral("Window List Dump: %1 %2 Handle%3 %4")
                                  .arg(i).arg(identity).arg(handle).arg(item->Title()),
                              CONFMSG_INFO, LF_TIMESTAMP);
        }
    }
}

void SwitchToWindow(QWidget* window)
{
    if (!window)
        return;
    // A window of the main window's work area is brought forward there: its
    // frame shown, made the area's active window, the main window raised.
    QMdiSubWindow* sub = nullptr;
    for (QWidget* w = window; w && !sub; w = w->parentWidget())
        sub = qobject_cast<QMdiSubWindow*>(w);
    QWidget* frame = sub ? sub : window;
    if (frame->isMinimized())
        frame->showNormal();
    else
        frame->show();
    if (sub && sub->mdiArea()) {
        sub->mdiArea()->setActiveSubWindow(sub);
        QWidget* top = sub->window();
        if (top->isMinimized())
            top->showNormal();
        top->raise();
        top->activateWindow();
        return;
    }
    window->raise();
    window->activateWindow();
}

TfmWindowListDlg::TfmWindowListDlg(TAppWindowList& list, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmWindowListDlg"));
    setWindowTitle(LC("Список окон"));
    auto* layout = new QVBoxLayout(this);
    lbWindows = new QListWidget(this);
    lbWindows->setObjectName(QStringLiteral("lbWindows"));
    layout->addWidget(lbWindows);
    auto* buttons = new QDialogButtonBox(this);
    bbOK = buttons->addButton(QDialogButtonBox::Ok);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    for (int i = 0; i < list.Count(); ++i) {
        auto* item = new QListWidgetItem(list.Item(i)->Title(), lbWindows);
        item->setData(Qt::UserRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(list.Item(i))));
    }
    if (lbWindows->count() > 0)
        lbWindows->setCurrentRow(0);
    connect(lbWindows, &QListWidget::itemClicked, this, [this] { Choose(); });
    connect(lbWindows, &QListWidget::itemActivated, this, [this] { Choose(); });
    connect(bbOK, &QPushButton::clicked, this, [this] { Choose(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    TranslateForm(this);
}

void TfmWindowListDlg::Choose()
{
    QListWidgetItem* item = lbWindows->currentItem();
    if (!item)
        return;
    auto* entry = reinterpret_cast<TAppWindow*>(item->data(Qt::UserRole).value<quintptr>());
    if (!entry)
        return;
    WindowToSwitch = entry->Window;
    accept();
}

void TfmWindowListDlg::ChooseWindow(TAppWindowList& list)
{
    auto dlg = std::make_unique<TfmWindowListDlg>(list, TAppForms::ActiveForm());
    const bool ok = dlg->exec() == QDialog::Accepted;
    QWidget* target = dlg->WindowToSwitch;
    dlg.reset();
    if (ok && target)
        SwitchToWindow(target);
}
