/*
 * Builds a search row for a list widget and moves the list's current row to the next match. Both
 * buttons and the Enter key trigger one of two actions, which lead through Find to the static
 * FindInList; that one needs no search bar and can serve another list. The list is not owned and
 * must outlive the searches.
 */
#include "dictionaries/framework/controls/ListSearchBar.h"

#include "localisation/LCStrings.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

TListSearchBar::TListSearchBar(QListWidget* list, QWidget* parent) : QWidget(parent), FList(list)
{
    setObjectName(QStringLiteral("pnlSearch"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    lblSearch = new QLabel(QStringLiteral("Поиск:"), this);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setToolTip(LC("Введите название для поиска"));
    // Routes the line edit's key presses through eventFilter below.
    edtSearch->installEventFilter(this);
    lblSearch->setBuddy(edtSearch);
    acSearchDown = new QAction(QStringLiteral("Поиск вниз"), this);
    acSearchDown->setObjectName(QStringLiteral("acSearchDown"));
    acSearchUp = new QAction(QStringLiteral("Поиск вверх"), this);
    acSearchUp->setObjectName(QStringLiteral("acSearchUp"));
    btnSearchDown = new QToolButton(this);
    btnSearchDown->setObjectName(QStringLiteral("btnSearchDown"));
    btnSearchDown->setDefaultAction(acSearchDown);
    btnSearchUp = new QToolButton(this);
    btnSearchUp->setObjectName(QStringLiteral("btnSearchUp"));
    btnSearchUp->setDefaultAction(acSearchUp);
    row->addWidget(lblSearch);
    row->addWidget(edtSearch, 1);
    row->addWidget(btnSearchDown);
    row->addWidget(btnSearchUp);
    connect(acSearchDown, &QAction::triggered, this, [this] { Find(true); });
    connect(acSearchUp, &QAction::triggered, this, [this] { Find(false); });
}

int TListSearchBar::Find(bool down) { return FindInList(FList, edtSearch->text(), down); }

int TListSearchBar::FindInList(QListWidget* list, const QString& text, bool down)
{
    const int count = list ? list->count() : 0;
    if (count == 0)
        return -1;
    // Starting beside the current row lets repeated searches advance. With 5 rows and row 4
    // current, a downward search computes 5 and starts again at 0; with no current row (-1) it
    // also starts at 0.
    int start = list->currentRow() + (down ? 1 : -1);
    if (start >= count || start < 0)
        start = 0;
    const QString wanted = text.toUpper();
    // The loop runs to one end of the list without wrapping. If nothing matches, the current row
    // stays as it was. An empty text is contained in every name, so the starting row itself is
    // chosen.
    for (int i = start; down ? i < count : i >= 0; i += down ? 1 : -1)
        if (list->item(i)->text().toUpper().contains(wanted)) {
            list->setCurrentRow(i);
            return i;
        }
    return -1;
}

void TListSearchBar::TranslateHints()
{
    acSearchDown->setToolTip(LC("Поиск вниз"));
    acSearchUp->setToolTip(LC("Поиск вверх"));
    btnSearchDown->setToolTip(acSearchDown->toolTip());
    btnSearchUp->setToolTip(acSearchUp->toolTip());
}

bool TListSearchBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            acSearchDown->trigger();
            // Returning true consumes the key, so Enter does not travel on to a dialog's default
            // button.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
