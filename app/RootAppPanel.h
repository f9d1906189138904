#pragma once
// The main window of the program: a menu bar over the work area where the
// lists and dictionaries open. Its menus fill as the modules register their
// entries.

#include <QMainWindow>

class QMenu;

class TfmRootAppPanel : public QMainWindow {
    Q_OBJECT
public:
    explicit TfmRootAppPanel(QWidget* parent = nullptr);
    ~TfmRootAppPanel() override;

    QMenu* miSystem = nullptr;
    QMenu* miWindows = nullptr;
    QMenu* miHelp = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
};
