#pragma once
// The search line under (or over) a list of names: "Поиск:", the text and
// the buttons "Поиск вниз" / "Поиск вверх"; Enter in the text searches down.
// A search starts after the current item, from the first item when that is
// past either end, and makes the first item holding the text (any case)
// current.

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

class TListSearchBar : public QWidget {
    Q_OBJECT
public:
    TListSearchBar(QListWidget* list, QWidget* parent);

    // The row of the item found and made current, -1 when none.
    int Find(bool down);
    static int FindInList(QListWidget* list, const QString& text, bool down);
    // The buttons' hints in the interface language (after the form's translation).
    void TranslateHints();

    QLabel* lblSearch;
    QLineEdit* edtSearch;
    QToolButton* btnSearchDown;
    QToolButton* btnSearchUp;
    QAction* acSearchDown;
    QAction* acSearchUp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* FList;
};
