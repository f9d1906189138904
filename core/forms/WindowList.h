#pragma once
// The program's open top-level windows: mirrored in the main window's
// window menu, addressed by broadcasts and closed together.

#include "core/Logger.h"

#include <QDialog>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QListWidget;
class QPushButton;

// How a form answers a request to close (the original's TCloseAction).
enum TCloseAction { caNone = 0, caHide, caFree, caMinimize };

// Forms whose closing goes through their own CloseForm (the browsers).
class ICloseableForm {
public:
    virtual ~ICloseableForm() = default;
    virtual TCloseAction CloseForm() = 0;
};

class TAppWindow {
public:
    explicit TAppWindow(QWidget* window) : Window(window) {}
    bool Closed() const { return FClosed; }
    void SetClosed(bool value = true) { FClosed = value; }
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& value);

    QPointer<QWidget> Window;
    // Guarded: the window menu and its items go with the main window,
    // which may be destroyed before the windows listed in it.
    QPointer<QAction> MenuItem;

private:
    bool FClosed = false;
    QString FTitle;
};

class TAppWindowList {
public:
    // `log` takes the list's dumps (null: they go nowhere).
    explicit TAppWindowList(ILog* log = nullptr);
    ~TAppWindowList();

    void AddWindow(QWidget* window);
    void ConnectToMenu(QMenu* desiredItem, std::function<void(QWidget*)> selectWindow);
    void RemoveWindow(QWidget* window);
    void RemoveWindowByIdx(int idx);
    int FindWindow(QWidget* window) const;
    int FindWindowByClass(const QString& className) const;
    QWidget* FormAt(int index) const;
    QWidget* GetWindowByClass(const QString& className) const;
    QWidget* GetWindowByHandle(quintptr handle) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    TAppWindow* Item(int index) const;
    void RefreshList();
    // Sends the message to the main form, then to each window in list order.
    void BroadcastMessage(int msg, qintptr arg1 = 0, qintptr arg2 = 0);
    // Closes every window but the one excepted, newest first; False when a
    // window refused, leaving the rest open.
    bool CloseAllWindows(QWidget* formToExcept = nullptr);
    void DumpWindowList(const QString& msg) const;

    // Held by windows while they register; recursive because closing
    // windows lets events run that register or remove windows again.
    std::recursive_mutex& ThreadLock() { return FLock; }

    QPointer<QMenu> RootItem;

private:
    ILog* FLog;
    std::vector<std::unique_ptr<TAppWindow>> FItems;
    std::function<void(QWidget*)> FSelectWindow;
    mutable std::recursive_mutex FLock;
};

// The window list dialog: pick one of the open windows and switch to it.
class TfmWindowListDlg : public QDialog {
    Q_OBJECT
public:
    explicit TfmWindowListDlg(TAppWindowList& list, QWidget* parent = nullptr);
    static void ChooseWindow(TAppWindowList& list);

    QWidget* WindowToSwitch = nullptr;
    QListWidget* lbWindows;
    QPushButton* bbOK;

private:
    void Choose();
};

// Brings a window to the front, restoring it when minimised; a window of
// the main window's work area becomes the area's active window.
void SwitchToWindow(QWidget* window);
