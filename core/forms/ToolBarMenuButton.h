#pragma once
// A tool-bar button that opens a menu of the window's commands where the
// mouse pressed it (from the keyboard: below the button). The commands stay
// the window's own actions, in its other menus too; the button stands on
// the bar while one of them is visible and the window has not put it away
// (SetHidden, a read-only window):
//
//   tbSave = new TToolBarMenuButton(tbrMain, "tbSave", LC("Сохранить рецепты в файл"), "document-save",
//                                   {acSaveOne, acSaveMarked, nullptr, acSaveOneToExcel});
//
// A null command stands for a separator.

#include <QAnyStringView>
#include <QToolButton>
#include <initializer_list>

class QAction;
class QMenu;
class QToolBar;

class TToolBarMenuButton : public QToolButton {
    Q_OBJECT
public:
    TToolBarMenuButton(QToolBar* bar, QAnyStringView name, const QString& caption, const char* icon,
                       std::initializer_list<QAction*> commands);

    QMenu* Menu() const { return FMenu; }
    // The button's text and its tooltip.
    void SetCaption(const QString& caption);
    // Hidden and disabled whatever its commands show (true), or following them again.
    void SetHidden(bool hidden);
    // On the bar: not put away and one of the commands visible.
    bool Shown() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FollowCommands();

    QMenu* FMenu;
    // The button's place on the bar (shown and hidden there).
    QAction* FBarAction;
    bool FHidden = false;
};
