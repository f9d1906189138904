#pragma once
// The moment a start is over for the user: the window is on the screen, no
// modal dialog is open in front of it and the event loop has nothing left
// to do (it is about to wait for input). The program logs it; the start-up
// check of CI and the start-up benchmark wait for that record.

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class TFirstIdleWatch : public QObject {
    Q_OBJECT
public:
    // Calls `reached` once, at the first such moment after this call; the
    // watch ends with the window.
    TFirstIdleWatch(QWidget& window, std::function<void()> reached);
    ~TFirstIdleWatch() override;

private:
    void OnAboutToBlock();

    QPointer<QWidget> FWindow;
    std::function<void()> FReached;
    QMetaObject::Connection FConnection;
};
