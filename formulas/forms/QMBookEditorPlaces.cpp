// Where things stand in the formula book editor: the book buttons, which
// the user may rearrange by dragging one with the right mouse button onto
// another, and the tree row, which is kept per user and window kind.
#include "formulas/forms/QMBookEditor.h"

#include "core/AttributesList.h"
#include "dictionaries/framework/browsers/BrowserHost.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QMouseEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// ---------------------------------------------------------------------------
// The book buttons

QList<QToolButton*> TfmQMBookEditor::BookButtonsInOrder() const
{
    QList<QToolButton*> buttons;
    for (int i = 0; i < FBookLayout->count(); ++i)
        if (auto* b = qobject_cast<QToolButton*>(FBookLayout->itemAt(i)->widget()))
            buttons << b;
    return buttons;
}

void TfmQMBookEditor::MoveBookButton(QToolButton* moved, QToolButton* target)
{
    const int to = FBookLayout->indexOf(target);
    if (!moved || moved == target || to < 0 || FBookLayout->indexOf(moved) < 0)
        return;
    // Taken out first: from above, the target has moved up one and the two
    // change places; from below, the moved one lands just above it.
    FBookLayout->removeWidget(moved);
    FBookLayout->insertWidget(to, moved);
}

QToolButton* TfmQMBookEditor::BookButtonAt(const QPoint& globalPos) const
{
    for (QWidget* w = pnlBook->childAt(pnlBook->mapFromGlobal(globalPos)); w && w != pnlBook; w = w->parentWidget())
        if (auto* b = qobject_cast<QToolButton*>(w); b && FBookGroup->buttons().contains(b))
            return b;
    return nullptr;
}

bool TfmQMBookEditor::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QToolButton*>(watched);
    const bool book = button && FBookGroup->buttons().contains(button);
    if (book && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            if (event->type() == QEvent::MouseButtonPress) {
                FDraggedBook = button;
                button->setCursor(Qt::DragMoveCursor);
            } else if (FDraggedBook) {
                QToolButton* dragged = FDraggedBook;
                FDraggedBook = nullptr;
                dragged->unsetCursor();
                // Only another book button takes the dragged one.
                if (QToolButton* target = BookButtonAt(mouse->globalPosition().toPoint()))
                    MoveBookButton(dragged, target);
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// The remembered tree row

QString TfmQMBookEditor::LastGroupVarName() const
{
    return QString::fromLatin1(metaObject()->className()) + QStringLiteral(".LastGrpID");
}

void TfmQMBookEditor::LocateLastGroup()
{
    TAbstAttributesList* settings = BrowserHostOf(FContext).SettingsOrNull();
    if (!settings)
        return;
    settings->BindUserVar(LastGroupVarName(), CFGVT_INT, 0);
    const int last = settings->GetVarValues(LastGroupVarName()).toInt();
    if (last == 0)
        return;
    for (QTreeWidgetItemIterator it(dbtGroups); *it; ++it)
        if ((*it)->data(0, rKey).toInt() == last) {
            for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
                up->setExpanded(true);
            dbtGroups->setCurrentItem(*it);
            dbtGroups->scrollToItem(*it);
            return;
        }
}

void TfmQMBookEditor::StoreLastGroup()
{
    TAbstAttributesList* settings = BrowserHostOf(FContext).SettingsOrNull();
    const QTreeWidgetItem* current = dbtGroups->currentItem();
    if (!settings || !current)
        return;
    settings->BindUserVar(LastGroupVarName(), CFGVT_INT, 0);
    settings->SetVarValues(LastGroupVarName(), current->data(0, rKey).toInt());
}
