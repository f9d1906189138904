// Views over the dataset models: the view's current row and the dataset's
// cursor go together, the cells take the colours and fonts the model's
// callback gives, and a view reads on as it scrolls.

#include "platform/dataset/DataSetTableModel.h"
#include "platform/grid/ModelViews.h"
#include "tests/platform/dataset/FetchOnDemandFixture.h"
#include "tests/platform/dataset/ModelsFixture.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {
class ModelViews : public Models {};
class FetchOnDemandView : public FetchOnDemandTest {};
} // namespace

TEST_F(ModelViews, ColumnsColoursAndFonts)
{
    TDataSetTableModel model(&Source);
    model.AddColumn(QStringLiteral("NAME"), QStringLiteral("Имя"));
    TDBGridColumn& used = model.AddColumn(QStringLiteral("ID"));
    used.CheckBox = true;
    used.CheckedValue = 3;
    model.ColumnsChanged();
    model.OnGetCellParams = [](TDataSet* ds, TCellParams& p) {
        if (ds->FieldByName(QStringLiteral("PRICE")).AsFloat() > 100)
            p.Background = QColor(Qt::red);
        if (p.Current) {
            QFont bold;
            bold.setBold(true);
            p.Font = bold;
        }
    };
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Имя"));
    EXPECT_EQ(model.data(model.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
    EXPECT_TRUE(model.data(model.index(0, 0), Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model.data(model.index(1, 0), Qt::FontRole).isValid());
    EXPECT_EQ(model.data(model.index(2, 1), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model.data(model.index(1, 1), Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST_F(ModelViews, ViewAndDataSetShareTheCurrentRow)
{
    QTableView view;
    TDataSetTableModel model(&Source);
    AttachView(model, &view);
    EXPECT_EQ(view.currentIndex().row(), 0);
    T.Locate(QStringLiteral("ID"), 4);
    EXPECT_EQ(view.currentIndex().row(), 3);
    view.setCurrentIndex(model.index(1, 1));
    EXPECT_EQ(T.FieldByName(QStringLiteral("ID")).AsInteger(), 2);
    // A pending edit is posted when the view moves on.
    T.Edit();
    T.FieldByName(QStringLiteral("PRICE")).SetValue(5);
    view.setCurrentIndex(model.index(4, 1));
    EXPECT_EQ(T.State(), dsBrowse);
    EXPECT_EQ(T.FieldByName(QStringLiteral("ID")).AsInteger(), 5);
    EXPECT_TRUE(view.isColumnHidden(5) || model.columnCount() == 5);
}

TEST_F(ModelViews, TreeViewFollowsTheCursor)
{
    QTreeView view;
    TDataSetTreeModel tree;
    tree.SetDataSource(&Source);
    tree.SetFields(QStringLiteral("ID"), QStringLiteral("PARENT"), QStringLiteral("NAME"));
    AttachView(tree, &view);
    T.Locate(QStringLiteral("ID"), 3);
    EXPECT_EQ(tree.KeyOf(view.currentIndex()).toInt(), 3);
    view.setCurrentIndex(tree.IndexOfKey(4));
    EXPECT_EQ(T.FieldByName(QStringLiteral("ID")).AsInteger(), 4);
}

TEST_F(FetchOnDemandView, AViewShowsTheFirstPageAndReadsOnAsItScrollsToTheEnd)
{
    Ds.Open();
    TDataSource source(&Ds);
    TDataSetTableModel model(&source);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QTableView view;
    view.setModel(&model);
    AttachView(model, &view);
    view.resize(400, 300);
    view.show();
    QApplication::processEvents();
    EXPECT_LT(model.rowCount(), kRows);
    EXPECT_GE(model.rowCount(), kPage);
    // The user drags the scroll bar to its end again and again.
    for (int i = 0; i < kRows && model.rowCount() < kRows; ++i) {
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        QApplication::processEvents();
    }
    ASSERT_EQ(model.rowCount(), kRows);
    QSet<QString> names;
    for (int r = 0; r < kRows; ++r)
        names.insert(model.data(model.index(r, 1)).toString());
    EXPECT_EQ(names.size(), kRows);
    EXPECT_EQ(model.data(model.index(kRows - 1, 1)).toString(), QStringLiteral("Строка %1").arg(kRows));
    EXPECT_FALSE(Ds.Rows().RowsPending());
}
