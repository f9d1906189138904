#pragma once
// What the user can have changed in a window: the values its inputs show
// (texts, ticks, choices, numbers), taken once the window is filled and
// compared when it is cancelled, so that a cancel that would drop typed
// values asks first.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

class TEditsSnapshot {
public:
    // Remembers the values of the editable inputs inside `root`.
    void Take(QWidget* root);
    bool Taken() const { return FTaken; }
    // An input taken shows another value now (inputs made later, or gone, count not).
    bool Differs() const;

private:
    static QString ValueOf(const QWidget* input);
    std::vector<std::pair<QPointer<QWidget>, QString>> FValues;
    bool FTaken = false;
};

// The question a cancel that drops edits asks: "Внесённые изменения не
// будут сохранены. Закрыть окно?".
QString DropEditsQuestion();
