#pragma once
// The main window of the program: a menu bar over the work area where the
// archives and dictionaries open. The Archive and Dictionaries menus are
// built from the module plug-ins and cut down to what the signed-in user
// may use; the window shows the current database in its title, switches
// databases, signs in again and opens the administration, settings,
// translation and help windows.

#include <QMainWindow>
#include <QString>

class QAction;
class QCloseEvent;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;

// Broadcast after the users and groups were saved: the main window looks
// again whether signing in with a name is switched on.
inline constexpr int WM_SECURITY_CHANGED = 1029;

class TfmRootAppPanel : public QMainWindow {
    Q_OBJECT
public:
    explicit TfmRootAppPanel(QWidget* parent = nullptr);
    ~TfmRootAppPanel() override;

    // ---- Menus (objectName as the menu item's component name)
    QMenu* miSysSettings;
    QMenu* miSysSettingDlg;
    QAction* miGeneralStng;
    QAction* acUserGroup; // "miTfmSecurityMember"
    QAction* miManageReports;
    QAction* miLangSetting;
    QAction* acShowLogMessages; // "miShowLogMessages"
    QMenu* miDBAdministration;
    QAction* miManageDB;
    QAction* miTransDB;
    QAction* miTransUI;
    QAction* acLogin; // "miLogin"
    QAction* miExit;
    QMenu* miArchiveList;
    QMenu* miDictionariesList;
    QAction* miHotRawList;
    QMenu* miStorage;
    QAction* miStorageRemainders;
    QAction* miStorageMovement;
    QAction* miProcessProduction;
    QMenu* miWindowList;
    QMenu* miHelp;
    QAction* miHelpHelp;
    QAction* acExamTestist;       // "miExamTestist"
    QAction* acRacionExamTestist; // "miRacionExamTestist"
    QAction* miRawProperties;
    QAction* miQltProperties;
    QAction* acWhatsNew;       // "miVersionHistory"
    QAction* acCheckForUpdate; // "miCheckForUpdate"
    QAction* miHelpAbout;
    QAction* acActivateExamTesting;
    QAction* acActivateRacionExamTesting;
    // The holder of the actions the plug-in manager makes for the menus.
    QObject* alRootPanel;
    QLabel* pnlDebugWarning;
    QMdiArea* WorkArea;

    // ---- What the window does
    void RebuildMenus();
    void UpdateStorageMenu();
    void ApplySecurity();
    void ApplyUserRights();
    void UpdateLoginAction();
    void UpdateTitle();
    // Opens the archive of `className`, or the first archive of the menu.
    void OpenLastArchive(const QString& className);
    // Closes every window, switches to entry `dbIndex` of the database list
    // and rebuilds the menus; false when a window refused to close.
    bool SwitchDatabase(int dbIndex);
    // Stores the active archive's class and the changed settings.
    void SaveSession();
    // The first menu entry (depth first) whose name contains `text`.
    QAction* FindMenuItem(const QString& text) const;
    void FreeMenuItem(QAction* item);
    void HideAllMenuItems();
    void SetMenuItemDenied(QAction* item, bool denied);

    // The commands of the menu.
    void LoginAgain();
    // The users and groups window, after every other window has closed.
    void ShowUsersAndGroups();
    // The database list window; afterwards the list is written back and
    // the program reconnects when the database changed.
    void ShowDatabaseList();
    void ShowHelp();
    void CheckForUpdate();
    // The user is told of a newer version once (2 s after the window came).
    void NewVersionTimerTick();

    // Shows the window as the user left it: maximised the first time, else
    // at the stored size and place (fitted to the screen) or maximised.
    void ShowAsLeft();
    void SavePlacement() const;
    // Where the placement is kept (tests point it elsewhere).
    static QString PlacementKey();

    QString StartTitle() const { return FStartTitle; }
    // The archive class stored for the user ("LastActiveArchiveClass").
    static QString GetLastActiveArchiveClass();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption);
    QMenu* AddMenu(QMenu* parent, const char* name, const QString& caption);
    void ClearPluginMenu(QMenu* menu);
    void ApplyArchiveAccessLists();
    bool MainDBFailed() const;
    void FormShow();
    // The exam entries: hidden and disabled unless their switch or key asked for them.
    static void ShowExamEntry(QAction* entry, bool shown);

    QString FStartTitle;
    bool FShown = false;
    bool FClosingByMenu = false;
    QTimer* FNewVersionTimer;
};
