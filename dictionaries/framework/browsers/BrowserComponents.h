#pragma once
// The components of a list window, as the language files and layouts know
// them: the menu, the tool bar and its buttons, the panels around the
// list, the list itself and its source, the buttons at the bottom, the
// status line, the actions and the navigation timer. The window builds
// them (TfmAbstDctBrowser::BuildForm) and inherits them, so that its parts
// and descendants reach them by name, as a form reaches its designed
// controls.

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QObject;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;
class TDBGridEh;
class TDataSource;

struct TDctBrowserComponents {
    QToolBar* tbrMain = nullptr;
    QToolButton* tbIns = nullptr;
    QToolButton* tbDel = nullptr;
    QToolButton* tbEdit = nullptr;
    QAction* tbSep1 = nullptr;
    QToolButton* tbClone = nullptr;
    QToolButton* tbPrint = nullptr;
    QToolButton* tbExpand = nullptr;
    QToolButton* tbFind = nullptr;
    QWidget* TopPanel = nullptr;
    QWidget* LeftPanel = nullptr;
    QWidget* MainPanel = nullptr;
    QWidget* RightPanel = nullptr;
    QWidget* BottomPanel = nullptr;
    QWidget* ButtonsPanel = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbCancel = nullptr;
    QPushButton* bbHelp = nullptr;
    QLabel* lblFindFilter = nullptr;
    QLineEdit* edFindText = nullptr;
    TDBGridEh* dgrDDB = nullptr;
    QStatusBar* stbDctStatus = nullptr;
    TDataSource* dsDDB = nullptr;
    QObject* alDct = nullptr;
    QAction* acAdd = nullptr;
    QAction* acDelete = nullptr;
    QAction* acDelSelRecords = nullptr;
    QAction* acEdit = nullptr;
    QAction* acCopy = nullptr;
    QAction* acPrint = nullptr;
    QAction* acExpand = nullptr;
    QAction* acFind = nullptr;
    QAction* acExit = nullptr;
    QAction* acWhatIsThis = nullptr;
    QAction* acResetLayout = nullptr;
    QMenu* pmDefault = nullptr;
    QMenuBar* mmWindowMenu = nullptr;
    QMenu* miEdit = nullptr;
    QTimer* tmNavigationDelay = nullptr;
};
