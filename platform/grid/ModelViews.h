#pragma once
// An item view that shares the current row of a dataset's model: the
// view's current row follows the dataset's cursor, and the cursor follows
// the row the user makes current. A table view keeps its horizontal scroll
// position while it follows.
//
//   TDataSetTableModel model(&dataSource);
//   AttachView(model, &tableView);

class QAbstractItemView;
class TDataSetTableModel;
class TDataSetTreeModel;

// Sets the model on the view when it has another one.
void AttachView(TDataSetTableModel& model, QAbstractItemView* view);
void AttachView(TDataSetTreeModel& model, QAbstractItemView* view);
