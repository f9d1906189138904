/*
 * Connects a view to a dataset's model by handing the model two callables: one that finds the
 * view's current selection model and one that moves the view to a given row. The callables hold
 * the view through a QPointer, so they do nothing once the view is destroyed. The table and tree
 * overloads differ in how they scroll and select.
 */
#include "platform/grid/ModelViews.h"

#include "platform/dataset/DataSetTreeModel.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QScrollBar>

namespace {

// Looks the selection model up on each call instead of storing it, because setModel gives a view a
// new one. The result is null when the view is gone or has no model.
std::function<QItemSelectionModel*()> SelectionOf(QAbstractItemView* view)
{
    return [view = QPointer(view)]() -> QItemSelectionModel* { return view ? view->selectionModel() : nullptr; };
}

} // namespace

void AttachView(TDataSetTableModel& model, QAbstractItemView* view)
{
    if (view->model() != &model)
        view->setModel(&model);
    // The scroll position is read before setCurrentIndex, since a view can scroll by itself when
    // its current index changes, and is put back after scrollTo.
    model.AttachView({SelectionOf(view), [view = QPointer(view)](const QModelIndex& index) {
                          if (!view || !view->selectionModel())
                              return;
                          // Follow the row without moving sideways: the user's horizontal scroll stays.
                          const int horizontal = view->horizontalScrollBar()->value();
                          // With NoSelection the current index still moves, but no row becomes
                          // selected.
                          const auto flags = view->selectionMode() == QAbstractItemView::NoSelection
                              ? QItemSelectionModel::NoUpdate
                              : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
                          view->selectionModel()->setCurrentIndex(index, flags);
                          view->scrollTo(index);
                          view->horizontalScrollBar()->setValue(horizontal);
                      }});
}

void AttachView(TDataSetTreeModel& model, QAbstractItemView* view)
{
    if (view->model() != &model)
        view->setModel(&model);
    // Unlike the table overload, this one lets scrollTo move the tree sideways and selects the row
    // whatever the selection mode.
    model.AttachView({SelectionOf(view), [view = QPointer(view)](const QModelIndex& index) {
                          if (!view || !view->selectionModel())
                              return;
                          view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                                              | QItemSelectionModel::Rows);
                          view->scrollTo(index);
                      }});
}
