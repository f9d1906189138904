#include "app/RootAppPanel.h"

#include "app/ThisApp.h"
#include "core/WindowList.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/ui/AppForms.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>

TfmRootAppPanel::TfmRootAppPanel(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("fmRootAppPanel"));
    // "ПАБУЛОН v.<major>.<minor>"
    if (ThisApp && ThisApp->AppVersion)
        setWindowTitle(Fmt(QStringLiteral("ПАБУЛОН v.%d.%d"), ThisApp->AppVersion->Major(), ThisApp->AppVersion->Minor()));
    else
        setWindowTitle(QStringLiteral("ПАБУЛОН"));
    miSystem = menuBar()->addMenu(LC("Система"));
    miSystem->setObjectName(QStringLiteral("miSystem"));
    QAction* acExit = miSystem->addAction(LC("Выход"));
    acExit->setObjectName(QStringLiteral("acExit"));
    connect(acExit, &QAction::triggered, this, &QWidget::close);

    miWindows = menuBar()->addMenu(LC("Окна"));
    miWindows->setObjectName(QStringLiteral("miWindows"));
    QAction* acWindowList = miWindows->addAction(LC("Список окон"));
    acWindowList->setObjectName(QStringLiteral("acWindowList"));
    miWindows->addSeparator();
    connect(acWindowList, &QAction::triggered, this, [] {
        if (ThisApp && ThisApp->WindowList)
            TfmWindowListDlg::ChooseWindow(*ThisApp->WindowList);
    });

    miHelp = menuBar()->addMenu(LC("Справка"));
    miHelp->setObjectName(QStringLiteral("miHelp"));

    // The work area of the lists and dictionaries opened from the menus.
    auto* area = new QMdiArea(this);
    area->setObjectName(QStringLiteral("MDIClientArea"));
    setCentralWidget(area);

    if (ThisApp) {
        ThisApp->MainWindowMenu = menuBar();
        if (ThisApp->WindowList)
            ThisApp->WindowList->ConnectToMenu(miWindows, nullptr);
    }
    TAppForms::SetMainForm(this);
}

TfmRootAppPanel::~TfmRootAppPanel()
{
    if (ThisApp && ThisApp->WindowList && ThisApp->WindowList->RootItem == miWindows)
        ThisApp->WindowList->ConnectToMenu(nullptr, nullptr);
    if (ThisApp && ThisApp->MainWindowMenu == menuBar())
        ThisApp->MainWindowMenu = nullptr;
    if (TAppForms::MainForm() == this)
        TAppForms::SetMainForm(nullptr);
}

void TfmRootAppPanel::closeEvent(QCloseEvent* event)
{
    // Every open window goes first; one that refuses keeps the program running.
    if (ThisApp && ThisApp->WindowList && !ThisApp->WindowList->CloseAllWindows(this)) {
        event->ignore();
        return;
    }
    event->accept();
    QApplication::quit();
}
