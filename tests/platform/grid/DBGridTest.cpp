// The data grid offscreen: titles, footers, sorting, selection, lists,
// editing through the dataset, precise model signals, frozen columns,
// drawing and hint callbacks, layouts.

#include "platform/base/Format.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/VariantCompare.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/GridParts.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QToolTip>
#include <gtest/gtest.h>
#include <map>

namespace {

// The names are appended in this order and get IDs 1 to 8. The order is not alphabetical, and the
// list mixes capitals with small letters and е with ё, so a sort by NAME moves rows visibly and a
// plain comparison of character codes would give another order than a dictionary does.
const char* const kNames[] = {"Елка", "ёлка", "Яблоко", "Банан", "абрикос", "Ёж", "ежевика", "Груша"};

// GoogleTest builds a new fixture object for each test, so rows, columns and handlers set in one
// test do not reach the next. Process-wide state such as the default locale or the number format
// lies outside it, so a test that changes such state has to put it back.
class DBGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        T.AddField(QStringLiteral("ID"), ftInteger);
        T.AddField(QStringLiteral("NAME"), ftWideString, 40);
        T.AddField(QStringLiteral("PRICE"), ftFloat).SetDisplayFormat(QStringLiteral("0.00"));
        T.AddField(QStringLiteral("KIND"), ftInteger);
        T.AddField(QStringLiteral("USED"), ftBoolean);
        T.CreateDataSet();
        int id = 1;
        // A braced list is evaluated left to right, so id++ has already happened when the later
        // values are worked out. The first row is ID 1, PRICE 20, KIND 2, USED true; the row with
        // ID 6 has PRICE 70 and KIND 1. Tests rely on these numbers, so reordering the values
        // changes them.
        for (const char* name : kNames)
            T.AppendRecord({id++, QString::fromUtf8(name), id * 10.0, id % 3, id % 2 == 0});
        T.First();
        Grid.resize(600, 300);
        Grid.SetDataSource(&Source);
    }
    TColumnEh* Column(const char* field) { return Grid.FindFieldColumn(QString::fromLatin1(field)); }
    // Returns the names in display order, so the result follows the current sort and filter. Each
    // pass opens a record scope that makes the field read display row r, and the scope ends with
    // the pass.
    QStringList Names()
    {
        QStringList names;
        for (int r = 0; r < T.Rows().DisplayRowCount(); ++r) {
            TDataSet::TRecordScope scope(T, r);
            names << T.FieldByName(QStringLiteral("NAME")).AsString();
        }
        return names;
    }
    int Id() { return T.FieldByName(QStringLiteral("ID")).AsInteger(); }
    // The cast is unchecked: it holds as long as the grid installs a TGridTitleBar as its
    // horizontal header.
    TGridTitleBar* TitleBar() { return static_cast<TGridTitleBar*>(Grid.horizontalHeader()); }
    // A click on the lowest title level of a column.
    void ClickTitle(int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        TGridTitleBar* bar = TitleBar();
        // The point is in viewport coordinates, so a horizontal scroll is already accounted for.
        // The middle of the section keeps clear of the edges where a press would start a resize,
        // and 4 pixels above the bottom falls in the lowest title level however many levels there
        // are.
        const QPoint at(bar->sectionViewportPosition(column) + bar->sectionSize(column) / 2, bar->height() - 4);
        QTest::mouseClick(bar->viewport(), Qt::LeftButton, modifiers, at);
    }
    QPoint CellCenter(int row, int column) { return Grid.visualRect(Grid.Model()->index(row, column)).center(); }
    // Typing as a user does: into the open cell editor, else into the grid.
    void Type(const QString& text)
    {
        // The target is looked up again for each character, because the first one may open the
        // editor and the rest must then go there. For ASCII the key code is the capital letter, as
        // Qt's key constants are, while the event's text keeps the character as typed. sendEvent
        // delivers at once, so the event may live on the stack.
        for (const QChar c : text) {
            QWidget* target = Grid.InplaceEditor() ? Grid.InplaceEditor() : static_cast<QWidget*>(&Grid);
            QKeyEvent press(QEvent::KeyPress, c.unicode() < 128 ? QChar(c).toUpper().unicode() : c.unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
        }
    }
    // A key to the open cell editor, else to the grid.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Grid.InplaceEditor() ? Grid.InplaceEditor() : static_cast<QWidget*>(&Grid), static_cast<Qt::Key>(key), modifiers);
    }

    // The declaration order matters: the source is built from the address of T and the grid is
    // attached to the source. Members are destroyed in reverse, so the grid goes first, while its
    // source and data still exist.
    TMemTableEh T;
    TDataSource Source{&T};
    TDBGridEh Grid;
};

// An answer for the grid's questions, kept for the test.
struct TQuestionAnswer {
    // The callback holds this object's address, so the object must stay where it was built and
    // live as long as questions can be asked. Each question is recorded before the fixed answer is
    // returned.
    explicit TQuestionAnswer(bool yes)
        : Scope({.Ask = [this, yes](QWidget*, const QString& text) {
              Asked << text;
              return yes;
          }})
    {}
    // Declared before Scope, so the list exists before the callback is registered and is destroyed
    // after the scope has ended.
    QStringList Asked;
    TGridServicesScope Scope;
};

// Keeps layouts in a map under "section/name", which lets a test look at exactly what a grid has
// written.
class TMemoryLayoutStore : public IGridLayoutStore {
public:
    // An absent key gives an empty string. The map's operator[] also creates an entry for it, so
    // after a read the key is present with an empty value.
    QString ReadLayout(const QString& section, const QString& name) override { return Values[section + '/' + name]; }
    void WriteLayout(const QString& section, const QString& name, const QString& value) override
    {
        Values[section + '/' + name] = value;
    }
    std::map<QString, QString> Values;
};

} // namespace

TEST_F(DBGrid, WithoutColumnsEveryVisibleFieldIsOne)
{
    EXPECT_EQ(Grid.Columns().Count(), 5);
    EXPECT_EQ(Grid.Columns()[1]->FieldName(), QStringLiteral("NAME"));
    // Nothing in the test asked for check boxes: a boolean field gets them by default.
    EXPECT_TRUE(Column("USED")->Checkboxes());
    T.Close();
    T.FieldByName(QStringLiteral("KIND")).SetVisible(false);
    T.Open();
    EXPECT_EQ(Grid.Columns().Count(), 4); // made again with the fields
    // The first column added by hand replaces the four made from the fields, hence a count of 1
    // and not 5.
    Grid.Columns().Add(QStringLiteral("NAME"));
    EXPECT_EQ(Grid.Columns().Count(), 1); // the caller's columns from now on
}

TEST_F(DBGrid, MultiLevelTitlesShareTheirUpperCells)
{
    // A caption is cut into levels at each "|": "Рецепт 2|Теневые цены|Мин." has three parts and
    // sets the depth of the whole title. Neighbouring columns that begin with the same part share
    // one cell on that level.
    Grid.Columns().Add(QStringLiteral("ID"))->Title().SetCaption(QStringLiteral("Код"));
    Grid.Columns().Add(QStringLiteral("NAME"))->Title().SetCaption(QStringLiteral("Рецепт 1|Наименование"));
    Grid.Columns().Add(QStringLiteral("PRICE"))->Title().SetCaption(QStringLiteral("Рецепт 1|Цена"));
    Grid.Columns().Add(QStringLiteral("KIND"))->Title().SetCaption(QStringLiteral("Рецепт 2|Теневые цены|Мин."));
    Grid.Columns().Add(QStringLiteral("USED"))->Title().SetCaption(QStringLiteral("Рецепт 1|Исп."));
    EXPECT_EQ(Grid.Titles().TitleLevels(), 1); // one level until multi-level titles are on
    const int oneLevel = TitleBar()->sizeHint().height();
    Grid.Titles().SetUseMultiTitle(true);
    EXPECT_EQ(Grid.Titles().TitleLevels(), 3);
    EXPECT_GT(TitleBar()->sizeHint().height(), oneLevel * 2);
    struct TExpected {
        QString Text;
        int First, Last;
        bool Leaf;
    };
    // The cells are listed level by level from the top, and left to right within a level. Leaf
    // marks the last part of a caption, wherever it stands: "Код" is a leaf on the first level,
    // "Мин." on the third.
    const std::vector<TExpected> expected = {
        {QStringLiteral("Код"), 0, 0, true},           {QStringLiteral("Рецепт 1"), 1, 2, false},
        {QStringLiteral("Рецепт 2"), 3, 3, false},     {QStringLiteral("Рецепт 1"), 4, 4, false}, // not next to its namesakes
        {QStringLiteral("Наименование"), 1, 1, true},  {QStringLiteral("Цена"), 2, 2, true},
        {QStringLiteral("Теневые цены"), 3, 3, false}, {QStringLiteral("Исп."), 4, 4, true},
        {QStringLiteral("Мин."), 3, 3, true}};
    const auto cells = TitleBar()->TitleCells();
    // This has to be an ASSERT, because the loop below indexes both lists by the same i.
    ASSERT_EQ(cells.size(), expected.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].Text, expected[i].Text) << i;
        EXPECT_EQ(cells[i].FirstColumn, expected[i].First) << i;
        EXPECT_EQ(cells[i].LastColumn, expected[i].Last) << i;
        EXPECT_EQ(cells[i].Leaf, expected[i].Leaf) << i;
    }
    // A one-part title takes the whole height; a group spans its columns.
    EXPECT_EQ(cells[0].Rect.height(), TitleBar()->height());
    EXPECT_EQ(cells[1].Rect.width(), Grid.columnWidth(1) + Grid.columnWidth(2));
    // A group stops at the frozen columns.
    Grid.SetFrozenCols(2);
    // The group over columns 1 and 2 is cut between them, since column 2 is the first one that
    // scrolls. It becomes two cells with the same text, 1 to 1 and 2 to 2, and the second half
    // takes index 2, where "Рецепт 2" stood before.
    const auto split = TitleBar()->TitleCells();
    EXPECT_EQ(split[1].LastColumn, 1);
    EXPECT_EQ(split[2].Text, QStringLiteral("Рецепт 1"));
    EXPECT_EQ(split[2].FirstColumn, 2);
}

TEST_F(DBGrid, FootersSumCountAndFollowEdits)
{
    TColumnEh* id = Grid.Columns().Add(QStringLiteral("ID"));
    TColumnEh* name = Grid.Columns().Add(QStringLiteral("NAME"));
    TColumnEh* price = Grid.Columns().Add(QStringLiteral("PRICE"));
    // PRICE uses both footer rows, the sum in row 0 and the average in row 1. Footer() without an
    // index stands for row 0, as the display texts checked below show.
    Grid.Footer().SetFooterRowCount(2);
    id->Footer().SetValueType(fvtCount);
    name->Footer().SetValueType(fvtStaticText);
    name->Footer().SetValue(QStringLiteral("Всего"));
    price->Footers(0).SetValueType(fvtSum);
    price->Footers(1).SetValueType(fvtAvg);
    price->Footers(1).SetDisplayFormat(QStringLiteral("0.0"));
    EXPECT_TRUE(Grid.Footer().FooterValue(2, 0).isNull()); // nothing is summed until the sum list is active
    Grid.Footer().SetSumListActive(true);
    EXPECT_EQ(Grid.Footer().FooterValue(0, 0).toInt(), 8);
    EXPECT_DOUBLE_EQ(Grid.Footer().FooterValue(2, 0).toDouble(), 440.0); // 20 + 30 + ... + 90
    EXPECT_EQ(price->Footer().DisplayText(), QStringLiteral("440.00")); // the field's format
    // 440 / 8 = 55. The footer's own format "0.0" wins here, while row 0 has none and falls back
    // on the field's "0.00".
    EXPECT_EQ(price->Footers(1).DisplayText(), QStringLiteral("55.0"));
    EXPECT_EQ(name->Footer().DisplayText(), QStringLiteral("Всего"));

    T.Locate(QStringLiteral("ID"), 1);
    // The total is read before and after the post on purpose. Replacing 20 by 120 gives 440 - 20 +
    // 120 = 540 while the change is still pending, and posting must not count it a second time.
    T.Edit();
    T.FieldByName(QStringLiteral("PRICE")).SetValue(120.0); // was 20
    EXPECT_DOUBLE_EQ(Grid.Footer().FooterValue(2, 0).toDouble(), 540.0); // the row being edited counts
    T.Post();
    T.AppendRecord({9, QStringLiteral("Овёс"), 5.0, 1, true});
    EXPECT_EQ(Grid.Footer().FooterValue(0, 0).toInt(), 9);
    EXPECT_DOUBLE_EQ(Grid.Footer().FooterValue(2, 0).toDouble(), 545.0);
    // The cursor stands on the row just appended, so this removes ID 9 and its 5.0, and both
    // totals return to 8 and 540.
    T.Delete();
    EXPECT_EQ(Grid.Footer().FooterValue(0, 0).toInt(), 8);
    EXPECT_DOUBLE_EQ(Grid.Footer().FooterValue(2, 0).toDouble(), 540.0);
}

TEST_F(DBGrid, TitleClicksMoveSortMarkersAndSortTheDataSet)
{
    Grid.Columns().Add(QStringLiteral("ID"));
    TColumnEh* name = Grid.Columns().Add(QStringLiteral("NAME"));
    TColumnEh* price = Grid.Columns().Add(QStringLiteral("PRICE"));
    Grid.SetOptionsEh(Grid.OptionsEh() | dghAutoSortMarking | dghMultiSortMarking);
    // Lets a title click set the sort order of the dataset itself and not just the marker.
    Grid.Sorting().SetSortLocal(true);
    // The clicks are aimed at section positions, so the grid must be shown and laid out before the
    // first one.
    Grid.show();
    T.Locate(QStringLiteral("ID"), 6); // "Ёж"
    ClickTitle(1);
    // Repeated clicks on one title go round in three steps: up, down, none. The first row of the
    // display shows each step: "абрикос", then "Яблоко", then "Елка" with ID 1.
    EXPECT_EQ(name->Title().SortMarker(), smUpEh);
    EXPECT_EQ(Names().front(), QStringLiteral("абрикос"));
    EXPECT_EQ(Id(), 6); // the current row stays
    ClickTitle(1);
    EXPECT_EQ(name->Title().SortMarker(), smDownEh);
    EXPECT_EQ(Names().front(), QStringLiteral("Яблоко"));
    ClickTitle(1);
    EXPECT_EQ(name->Title().SortMarker(), smNoneEh);
    EXPECT_EQ(Names().front(), QStringLiteral("Елка")); // back to the natural order
    // One marker at a time, unless Ctrl adds a column to the sort.
    ClickTitle(2);
    ClickTitle(1, Qt::ControlModifier);
    // The list follows the order in which the columns were clicked, not their place in the grid:
    // PRICE was marked first and leads the sort, although NAME stands to its left.
    EXPECT_EQ(Grid.Sorting().SortMarkedColumns(), (std::vector<TColumnEh*>{price, name}));
    EXPECT_EQ(T.Filtering().SortOrder(), QStringLiteral("PRICE;NAME"));
    ClickTitle(1);
    EXPECT_EQ(Grid.Sorting().SortMarkedColumns(), (std::vector<TColumnEh*>{name}));
    // A window that sorts by itself gets the change instead.
    int changes = 0;
    Grid.Sorting().OnSortMarkingChanged = [&changes](TDBGridEh*) { ++changes; };
    const QString before = T.Filtering().SortOrder();
    // With this set, the first click on the title gives the down marker where it would otherwise
    // give the up one.
    price->Title().SetDownFirst(true);
    ClickTitle(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(price->Title().SortMarker(), smDownEh);
    // Local sorting is still on, so it is the handler alone that keeps the dataset's order as it
    // was. The marker moves all the same.
    EXPECT_EQ(T.Filtering().SortOrder(), before);
}

TEST_F(DBGrid, RussianNamesSortAsInADictionary)
{
    // A default-constructed QLocale is a copy of the current default, so it keeps the old locale
    // for the last line. The checks in between use EXPECT, which carries on after a mismatch and
    // so still reaches that line.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    T.Filtering().SetSortOrder(QStringLiteral("NAME"));
    // Case does not matter and ё sorts with е.
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("абрикос"), QStringLiteral("Банан"), QStringLiteral("Груша"), QStringLiteral("Ёж"),
                                    QStringLiteral("ежевика"), QStringLiteral("Елка"), QStringLiteral("ёлка"), QStringLiteral("Яблоко")}));
    QLocale::setDefault(saved);
}

TEST_F(DBGrid, MultiSelectionSurvivesScrollingSortingAndTheCursor)
{
    // Adds IDs 100 to 399 to the eight fixture rows. With 308 rows the grid is far taller than its
    // viewport, so the jumps below really scroll the selected rows out of sight.
    for (int i = 0; i < 300; ++i)
        T.AppendRecord({100 + i, QStringLiteral("Строка %1").arg(i), 1.0, 0, false});
    T.First();
    Grid.SetOption(dgMultiSelect, true);
    int downs = 0, ups = 0;
    Grid.Events().OnMouseDown = [&downs](TDBGridEh*, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&) { ++downs; };
    Grid.Events().OnMouseUp = [&ups](TDBGridEh*, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&) { ++ups; };
    Grid.show();
    // A plain click selects row 1 alone; Ctrl adds row 3, adds row 4 and takes row 4 away again,
    // which leaves two. Each mouseClick is a press and a release, so four clicks must reach both
    // handlers four times.
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(1, 1));
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, Qt::ControlModifier, CellCenter(3, 1));
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, Qt::ControlModifier, CellCenter(4, 1));
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, Qt::ControlModifier, CellCenter(4, 1)); // toggled off
    ASSERT_EQ(Grid.SelectedRows().Count(), 2);
    EXPECT_EQ(downs, 4);
    EXPECT_EQ(ups, 4);
    // A copy, compared by value later. Bookmarks name records and not row numbers, which is why
    // they can still match after a sort has moved the rows.
    const std::vector<TBookmark> selected = Grid.SelectedRows().Bookmarks();
    // Scrolling, moving the cursor end to end and sorting keep the selection.
    Grid.verticalScrollBar()->setValue(Grid.verticalScrollBar()->maximum());
    T.Last();
    T.First();
    T.MoveBy(120);
    T.Filtering().SetSortOrder(QStringLiteral("NAME desc"));
    EXPECT_EQ(Grid.SelectedRows().Bookmarks(), selected);
    // The display row has to be looked up again after the sort. The second selected record is
    // "Банан", ID 4; in descending order the row below it is "абрикос", ID 5, the very one that
    // was toggled off.
    const int row = T.Rows().DisplayRowOf(selected[1]);
    EXPECT_TRUE(Grid.CellState(row, 0) & gdRowSelected);
    EXPECT_FALSE(Grid.CellState(row + 1, 0) & gdRowSelected);
    // Shift extends from the last click; a plain click starts again.
    Grid.scrollToTop();
    // Without a sort the rows stand in their appended order again and the first ones are on
    // screen, so the clicks at rows 2 and 5 hit visible cells.
    T.Filtering().SetSortOrder(QString());
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(2, 1));
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, CellCenter(5, 1));
    // Rows 2, 3, 4 and 5, both ends included. The two rows selected earlier are gone, because the
    // plain click started a new selection.
    EXPECT_EQ(Grid.SelectedRows().Count(), 4);
    // A deleted row leaves the selection.
    T.GotoBookmark(Grid.SelectedRows().Items(0));
    T.Delete();
    EXPECT_EQ(Grid.SelectedRows().Count(), 3);
}

TEST_F(DBGrid, KeyAndPickListsShowTextsAndTakeKeys)
{
    Grid.Columns().Add(QStringLiteral("NAME"))->SetPickList({QStringLiteral("Пшеница"), QStringLiteral("Ячмень")});
    TColumnEh* kind = Grid.Columns().Add(QStringLiteral("KIND"));
    // Keys and texts are paired by position: "0" with "Зерно", "1" with "Жмых", "2" with "Мел".
    // The field stores the key and the cell shows the text, so both lists need the same order and
    // length.
    kind->SetKeyList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    kind->SetPickList({QStringLiteral("Зерно"), QStringLiteral("Жмых"), QStringLiteral("Мел")});
    TDataSetTableModel* m = Grid.Model();
    T.First(); // KIND 2
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), QStringLiteral("Мел"));
    // No button style was set; the drop-down follows from the lists.
    EXPECT_EQ(kind->EffectiveButtonStyle(), cbsDropDown);
    Grid.show();
    Grid.setFocus();

    Grid.SetSelectedIndex(1);
    Grid.ShowEditor();
    auto* keys = qobject_cast<QComboBox*>(Grid.InplaceEditor());
    ASSERT_NE(keys, nullptr);
    // With a key list only listed texts have a key to store, so free typing is off. The NAME
    // column below has a pick list alone and its combo box can be typed into.
    EXPECT_FALSE(keys->isEditable());
    EXPECT_EQ(keys->currentText(), QStringLiteral("Мел"));
    keys->setCurrentIndex(1);
    // HideEditor writes the editor's value into the field before closing, and true means the value
    // was accepted.
    EXPECT_TRUE(Grid.HideEditor());
    EXPECT_EQ(T.FieldByName(QStringLiteral("KIND")).AsInteger(), 1); // the key of the text
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), QStringLiteral("Жмых"));

    Grid.SetSelectedIndex(0);
    Grid.ShowEditor();
    auto* picks = qobject_cast<QComboBox*>(Grid.InplaceEditor());
    ASSERT_NE(picks, nullptr);
    EXPECT_TRUE(picks->isEditable()); // a pick list offers values, any text may be typed
    picks->setCurrentIndex(1);
    EXPECT_TRUE(Grid.HideEditor());
    EXPECT_EQ(T.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("Ячмень"));
}

TEST_F(DBGrid, InsertsAndDeletesAnnounceRowsInsteadOfAReset)
{
    // The widths add up to 800 in a grid 600 wide, which leaves enough horizontal range for the
    // scroll position of 150 used below.
    Grid.Columns().Add(QStringLiteral("ID"))->SetWidth(200);
    Grid.Columns().Add(QStringLiteral("NAME"))->SetWidth(300);
    Grid.Columns().Add(QStringLiteral("PRICE"))->SetWidth(300);
    Grid.show();
    TDataSetTableModel* m = Grid.Model();
    // Checks the model's signals against its contents on each change and aborts at the first
    // contradiction. It must be attached before the changes begin, as must the spies.
    QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(m, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(m, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(m, &QAbstractItemModel::rowsRemoved);
    QSignalSpy layouts(m, &QAbstractItemModel::layoutChanged);
    Grid.horizontalScrollBar()->setValue(150);
    T.Locate(QStringLiteral("ID"), 3);

    T.Insert(); // before the current row
    ASSERT_EQ(inserted.count(), 1);
    // Argument 1 of rowsInserted and rowsRemoved is the first row affected. ID 3 was display row
    // 2, and a row inserted before it takes that index.
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    EXPECT_EQ(Grid.currentIndex().row(), 2);
    T.FieldByName(QStringLiteral("ID")).SetValue(50);
    T.FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("Новый"));
    T.Post();
    T.Append();
    T.Cancel();
    ASSERT_EQ(removed.count(), 1);
    // Eight rows and the posted one fill indexes 0 to 8, so the appended row was 9, and cancelling
    // announces the removal of that row alone.
    EXPECT_EQ(removed[0][1].toInt(), 9); // the appended row
    T.Locate(QStringLiteral("ID"), 4);
    T.Delete();
    ASSERT_EQ(removed.count(), 2);
    // The display now begins with IDs 1, 2, 50, 3, 4. ID 4, once at row 3, was pushed to row 4 by
    // the insert.
    EXPECT_EQ(removed[1][1].toInt(), 4);
    // RecNo counts from 1 and model rows from 0.
    EXPECT_EQ(Grid.currentIndex().row(), T.RecNo() - 1);
    T.Filtering().SetFilter(QStringLiteral("PRICE > 40"));
    T.Filtering().SetFiltered(true); // rows that leave are announced run by run
    T.Filtering().SetFiltered(false);
    T.Filtering().SetSortOrder(QStringLiteral("NAME"));
    // The sort is the one change announced as a new layout; the two filter changes were announced
    // as rows removed and inserted.
    EXPECT_EQ(layouts.count(), 1);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(Grid.horizontalScrollBar()->value(), 150); // the horizontal scroll stayed
    EXPECT_EQ(m->rowCount(), T.Rows().DisplayRowCount());
    T.Close(); // closing and opening again is what resets
    T.Open();
    EXPECT_EQ(resets.count(), 2);
}

TEST_F(DBGrid, FrozenColumnsStayWhileTheGridScrollsSideways)
{
    // Five columns of 160 make 800 pixels in a grid of 600, so there is something to scroll.
    for (const char* f : {"ID", "NAME", "PRICE", "KIND", "USED"})
        Grid.Columns().Add(QString::fromLatin1(f))->SetWidth(160);
    Grid.SetFrozenCols(2);
    Grid.show();
    // The frozen columns are drawn by a second table view lying over the left part of the grid. It
    // hides the columns that are not frozen, and its width is the sum of the rest, 2 * 160 = 320.
    QTableView* frozen = Grid.FrozenView();
    ASSERT_NE(frozen, nullptr);
    EXPECT_TRUE(frozen->isVisible());
    EXPECT_FALSE(frozen->isColumnHidden(0));
    EXPECT_FALSE(frozen->isColumnHidden(1));
    EXPECT_TRUE(frozen->isColumnHidden(2));
    EXPECT_EQ(frozen->width(), 320);
    const QRect before = frozen->geometry();
    Grid.horizontalScrollBar()->setValue(Grid.horizontalScrollBar()->maximum());
    EXPECT_EQ(frozen->geometry(), before);
    // Moving left onto a scrolled column brings it out from under the frozen ones.
    Grid.SetSelectedIndex(3);
    Grid.setFocus();
    QTest::keyClick(&Grid, Qt::Key_Left);
    EXPECT_EQ(Grid.SelectedIndex(), 2);
    // The cell's left edge must be at or beyond the frozen view's width; further left it would lie
    // underneath that view, current but covered.
    EXPECT_GE(Grid.visualRect(Grid.currentIndex()).left(), frozen->width());
    Grid.Columns()[0]->SetWidth(100);
    EXPECT_EQ(frozen->columnWidth(0), 100);
    // 100 + 160: a width set on the column reaches the frozen view's section and the view's own
    // size.
    EXPECT_EQ(frozen->width(), 260);
    Grid.SetFrozenCols(0);
    // Without frozen columns the view no longer exists for the grid, so the pointer taken above
    // must not be used from here on.
    EXPECT_EQ(Grid.FrozenView(), nullptr);
}

TEST_F(DBGrid, TheButtonOfACellAnswersAMouseClickInFrozenAndScrolledColumns)
{
    for (const char* f : {"ID", "NAME", "PRICE", "KIND", "USED"})
        Grid.Columns().Add(QString::fromLatin1(f))->SetWidth(160);
    QStringList clicked;
    for (const char* f : {"NAME", "KIND"}) {
        TColumnEh* column = Column(f);
        column->SetButtonStyle(cbsEllipsis);
        column->OnEditButtonClick = [&clicked](TDBGridEh*, TColumnEh* c, bool& handled) {
            clicked << c->FieldName();
            handled = true;
        };
    }
    Grid.SetFrozenCols(2);
    Grid.show();
    QTableView* frozen = Grid.FrozenView();
    ASSERT_NE(frozen, nullptr);
    struct TCase {
        QAbstractItemView* View;
        int Column;
        const char* Field;
    };
    // The same steps run on both views: NAME is column 1 and is clicked in the frozen view, KIND
    // is column 3 and is clicked in the grid itself.
    for (const TCase& c : {TCase{frozen, 1, "NAME"}, TCase{&Grid, 3, "KIND"}}) {
        clicked.clear();
        Grid.SetSelectedIndex(c.Column);
        if (c.View == &Grid)
            Grid.horizontalScrollBar()->setValue(Grid.horizontalScrollBar()->maximum());
        // The rectangle comes from the view that will be clicked, because each view has its own
        // viewport coordinates. The index can be shared, as both show the same model.
        const QRect cell = c.View->visualRect(Grid.currentIndex());
        ASSERT_TRUE(c.View->viewport()->rect().contains(cell.center())) << c.Field;
        // A click beside the button only keeps the cell.
        QTest::mouseClick(c.View->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(4, 4));
        EXPECT_TRUE(clicked.isEmpty()) << c.Field;
        EXPECT_EQ(Grid.SelectedIndex(), c.Column) << c.Field;
        QTest::mouseClick(c.View->viewport(), Qt::LeftButton, Qt::NoModifier, Grid.EditButtonRect(cell).center());
        // The list was emptied at the start of the pass, so equality also shows that the button
        // answered exactly once.
        EXPECT_EQ(clicked, QStringList{QString::fromLatin1(c.Field)});
    }
    // The button of a cell that is not current is not there yet.
    clicked.clear();
    Grid.SetSelectedIndex(0);
    // The current cell is now in column 0. This is where the button would be in column 1 of the
    // same row, so the click lands on the right spot but finds no button.
    const QRect other = frozen->visualRect(Grid.Model()->index(Grid.currentIndex().row(), 1));
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, Qt::NoModifier, Grid.EditButtonRect(other).center());
    EXPECT_TRUE(clicked.isEmpty());
}

TEST_F(DBGrid, CellEditingKeysGoThroughTheDataSet)
{
    // Must live to the end of the test: its scope answers the delete question further down, and it
    // keeps the question for counting.
    TQuestionAnswer yes(true);
    Grid.Columns().Add(QStringLiteral("ID"));
    Grid.Columns().Add(QStringLiteral("NAME"));
    Grid.Columns().Add(QStringLiteral("PRICE"));
    Grid.show();
    Grid.setFocus();
    T.First();
    Grid.SetSelectedIndex(1);
    Type(QStringLiteral("Овёс")); // typing opens the editor with the key
    auto* editor = qobject_cast<QLineEdit*>(Grid.InplaceEditor());
    ASSERT_NE(editor, nullptr);
    // The first letter opened the editor and must not be lost, so the whole word is expected and
    // not "вёс".
    EXPECT_EQ(editor->text(), QStringLiteral("Овёс"));
    QTest::keyClick(editor, Qt::Key_Return); // written into the field, the editor closes
    EXPECT_FALSE(Grid.EditorMode());
    // Return works in two steps. In the editor it moves the text into the field and leaves the row
    // in edit state; the next one goes to the grid, since the editor has closed, and posts the
    // row.
    EXPECT_EQ(T.State(), dsEdit);
    EXPECT_EQ(T.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("Овёс"));
    Key(Qt::Key_Return); // posts
    EXPECT_EQ(T.State(), dsBrowse);

    // Esc drops the editor's text, a second Esc the row's changes.
    Type(QStringLiteral("Рожь"));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Grid.EditorMode());
    EXPECT_EQ(T.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("Овёс"));

    // Tab moves on; a comma becomes the decimal separator of a number cell.
    Key(Qt::Key_Tab);
    EXPECT_EQ(Grid.SelectedIndex(), 2);
    // Remembered so that the cancel below can be checked. The 12.5 reaches the field but is not
    // posted, so Esc on the grid brings the old price back.
    const double price = T.FieldByName(QStringLiteral("PRICE")).AsFloat();
    Type(QStringLiteral("12,5"));
    Key(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(T.FieldByName(QStringLiteral("PRICE")).AsFloat(), 12.5);
    Key(Qt::Key_Escape); // the row's change goes
    EXPECT_EQ(T.State(), dsBrowse);
    EXPECT_DOUBLE_EQ(T.FieldByName(QStringLiteral("PRICE")).AsFloat(), price);
    // Tab past the last column goes to the next row, which posts the one left.
    const int id = Id();
    Type(QStringLiteral("7"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(Grid.SelectedIndex(), 0);
    EXPECT_EQ(T.State(), dsBrowse);
    EXPECT_NE(Id(), id);
    // The cursor has left the row, so the stored price is looked up by the ID taken beforehand and
    // not read from the current record.
    EXPECT_DOUBLE_EQ(T.Lookup(QStringLiteral("ID"), id, QStringLiteral("PRICE")).toDouble(), 7.0);

    // Insert adds a row, Up drops it while untouched; Down past the last row appends.
    const int rows = T.RecordCount();
    Key(Qt::Key_Insert);
    EXPECT_EQ(T.State(), dsInsert);
    Key(Qt::Key_Up);
    EXPECT_EQ(T.State(), dsBrowse);
    EXPECT_EQ(T.RecordCount(), rows);
    T.Last();
    Key(Qt::Key_Down);
    EXPECT_EQ(T.State(), dsInsert);
    // Model rows count from 0, so with the existing rows at 0 to rows - 1 the appended one stands
    // at index rows.
    EXPECT_EQ(Grid.currentIndex().row(), rows);
    Key(Qt::Key_Escape);
    EXPECT_EQ(T.RecordCount(), rows);

    // Ctrl+Delete asks, then deletes.
    T.First();
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(yes.Asked.size(), 1);
    // The row goes because the answer was yes, and the single recorded question shows that it was
    // asked once.
    EXPECT_EQ(T.RecordCount(), rows - 1);
    // Without the editing option nothing is edited, inserted or deleted.
    Grid.SetEditing(false);
    Type(QStringLiteral("x"));
    Key(Qt::Key_Insert);
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_FALSE(Grid.EditorMode());
    EXPECT_EQ(T.State(), dsBrowse);
    EXPECT_EQ(T.RecordCount(), rows - 1);
}

TEST_F(DBGrid, ARefusedCellValueKeepsTheEditorAndTheRow)
{
    QStringList errors;
    // A refused value is reported through this callback and is not thrown at the key press, so the
    // test collects the messages here.
    Grid.Model()->OnEditError = [&errors](const std::exception& e) { errors << QString::fromUtf8(e.what()); };
    Grid.Columns().Add(QStringLiteral("NAME"));
    TColumnEh* price = Grid.Columns().Add(QStringLiteral("PRICE"));
    price->SetRange(0, 100);
    Grid.show();
    Grid.setFocus();
    T.First();
    T.Edit();
    // An unposted change in another field of the same row. It is there to show that refusing the
    // price does not throw away the rest of the row's edits.
    T.FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("Изменено"));
    Grid.SetSelectedIndex(1);
    Type(QStringLiteral("500"));
    Key(Qt::Key_Return);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("500")));
    EXPECT_TRUE(Grid.EditorMode()); // what was typed stays to be put right
    // A post from elsewhere stops at the refused value; the row keeps its changes.
    EXPECT_THROW(T.Post(), EAbort);
    // The post first tries to take the open editor's 500, which is outside 0 to 100, and aborts
    // before the row is written. The dataset therefore remains in edit state.
    EXPECT_EQ(T.State(), dsEdit);
    EXPECT_EQ(T.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("Изменено"));
    auto* editor = qobject_cast<QLineEdit*>(Grid.InplaceEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("50"));
    T.Post(); // takes the editor's value first
    EXPECT_DOUBLE_EQ(T.FieldByName(QStringLiteral("PRICE")).AsFloat(), 50.0);
}

TEST_F(DBGrid, CheckBoxesToggleInTheCurrentRowOnly)
{
    Grid.Columns().Add(QStringLiteral("NAME"));
    TColumnEh* used = Grid.Columns().Add(QStringLiteral("USED"));
    ASSERT_TRUE(used->Checkboxes());
    Grid.show();
    T.First();
    // ID 1 starts with USED true, so the first click makes it false. After the post the column is
    // read-only, and the same click must leave it false.
    const bool used0 = T.FieldByName(QStringLiteral("USED")).AsBoolean();
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(0, 1));
    EXPECT_EQ(T.FieldByName(QStringLiteral("USED")).AsBoolean(), !used0);
    T.Post();
    used->SetReadOnly(true);
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(0, 1));
    EXPECT_EQ(T.FieldByName(QStringLiteral("USED")).AsBoolean(), !used0);
    // A click on another row's box moves there and toggles it.
    const bool used1 = T.Lookup(QStringLiteral("ID"), 2, QStringLiteral("USED")).toBool();
    // ID 2 starts with USED false. It was read by Lookup, which leaves the cursor in place, so the
    // move to that row is the click's own doing.
    used->SetReadOnly(false);
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(1, 1));
    EXPECT_EQ(Id(), 2);
    EXPECT_EQ(T.FieldByName(QStringLiteral("USED")).AsBoolean(), !used1);
    // A key list gives the stored values.
    TColumnEh* kind = Grid.Columns().Add(QStringLiteral("KIND"));
    // The first key stands for a checked box. The KIND of ID 1 is 2, which is neither key, and the
    // click stores 7.
    kind->SetKeyList({QStringLiteral("7"), QStringLiteral("0")});
    kind->SetCheckboxes(true);
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(0, 2));
    EXPECT_EQ(T.FieldByName(QStringLiteral("KIND")).AsInteger(), 7);
}

TEST_F(DBGrid, CellCallbacksColourDrawAndHint)
{
    Grid.Columns().Add(QStringLiteral("NAME"))->SetWidth(150);
    Grid.Columns().Add(QStringLiteral("PRICE"))->SetWidth(150);
    // The handler reads the price from the dataset, so it relies on the grid having made the row
    // being drawn the current record for the call. Prices above 50 belong to IDs 5 to 8.
    Grid.Events().OnGetCellParams = [this](TDBGridEh*, TColumnEh* column, TColCellParamsEh& p) {
        if (column->FieldName() == QLatin1String("PRICE") && T.FieldByName(QStringLiteral("PRICE")).AsFloat() > 50)
            p.Background = QColor(0, 200, 0);
    };
    int drawn = 0;
    // NAME is drawn by the handler through the canvas brush and the default drawing. For PRICE it
    // only counts, so the green expected there comes from the cell parameters.
    Grid.Events().OnDrawColumnCell = [&drawn](TDBGridEh* grid, const QRect& rect, int, TColumnEh* column, TGridDrawState state) {
        ++drawn;
        if (column->FieldName() == QLatin1String("NAME")) {
            grid->Canvas()->Brush = QColor(0, 0, 220);
            grid->DefaultDrawColumnCell(rect, 0, column, state);
        }
    };
    Grid.Events().OnDataHintShow = [](TDBGridEh*, const QPoint&, TGridCoordEh cell, const QPoint&, TColumnEh* column, THintParamsEh& params,
                             bool& processed) {
        params.HintStr = QStringLiteral("%1 / %2").arg(column->FieldName()).arg(cell.Row);
        processed = true;
    };
    Grid.show();
    Grid.Model()->index(0, 0);
    // grab() paints synchronously, so all the callbacks have run when it returns. The image is
    // addressed with the same viewport coordinates that CellCenter gives.
    const QImage image = Grid.viewport()->grab().toImage();
    T.Locate(QStringLiteral("ID"), 6); // PRICE 70
    const int row = T.RecNo() - 1;
    const QPoint price = CellCenter(row, 1) + QPoint(-60, -4);
    const QPoint name = CellCenter(0, 0) + QPoint(-60, -4);
    EXPECT_EQ(QColor(image.pixel(price)), QColor(0, 200, 0));
    EXPECT_EQ(QColor(image.pixel(name)), QColor(0, 0, 220));
    EXPECT_GT(drawn, 0);
    // Two columns and eight records: at most one call per cell, 16 in all.
    EXPECT_LE(drawn, 2 * T.RecordCount());

    QHelpEvent help(QEvent::ToolTip, CellCenter(2, 1), Grid.viewport()->mapToGlobal(CellCenter(2, 1)));
    QApplication::sendEvent(Grid.viewport(), &help);
    // The hint was requested at model row 2 and the handler's cell.Row says 2 as well, so that
    // coordinate counts data rows from 0 and leaves out the title.
    EXPECT_EQ(QToolTip::text(), QStringLiteral("PRICE / 2"));
}

TEST_F(DBGrid, LargeDataSetsAreReadOnlyForTheRowsOnScreen)
{
    std::vector<std::vector<QVariant>> rows;
    for (int i = 0; i < 20000; ++i)
        rows.push_back({1000 + i, QStringLiteral("Строка %1").arg(i), 1.0, 0, false});
    T.AppendRows(std::move(rows));
    int texts = 0;
    // The callback serves as a counter: it runs when the grid asks for a name's display text and
    // passes the text on unchanged.
    T.FieldByName(QStringLiteral("NAME")).OnGetText = [&texts](TField* f, QString& text, bool) {
        ++texts;
        text = f->AsString();
    };
    Grid.show();
    Grid.viewport()->grab();
    // The 2 leaves room for rows cut off at the top and bottom edges. The limit of twice this
    // number allows a row's text to be read more than once, yet stays far below the 20000 rows.
    const int rowsOnScreen = Grid.viewport()->height() / Grid.rowHeight(0) + 2;
    EXPECT_GT(texts, 0);
    EXPECT_LE(texts, rowsOnScreen * 2);
    texts = 0;
    T.Last();
    Grid.viewport()->grab();
    // The jump to the end starts from a zeroed counter, so reading the rows passed on the way
    // would show up here.
    EXPECT_LE(texts, rowsOnScreen * 2);
}

// The title row's height follows its font and levels, the indicator's
// width its marker and the widest row number, whatever the rows hold and
// wherever the cursor stands.
TEST_F(DBGrid, TheTitleRowAndIndicatorTakeTheirSizeFromTheirFonts)
{
    std::vector<std::vector<QVariant>> rows;
    for (int i = 0; i < 20000; ++i)
        rows.push_back({1000 + i, QStringLiteral("Строка %1").arg(i), 1.0, 0, false});
    T.AppendRows(std::move(rows));
    Grid.SetOptionsEh(Grid.OptionsEh() | dghShowRecNo);
    Grid.show();
    QHeaderView* indicator = Grid.verticalHeader();
    // 20008 is the last record number, the 8 fixture rows plus 20000 appended, and the font
    // measures its text. The width is the same with the cursor at the top and at the end.
    const int indicatorWidth = 12 + QFontMetrics(indicator->font()).horizontalAdvance(QStringLiteral("20008")) + 4;
    EXPECT_EQ(indicator->sizeHint().width(), indicatorWidth);
    EXPECT_EQ(TitleBar()->sizeHint().height(), QFontMetrics(Grid.Titles().TitleFont()).height() + 6);
    T.Last();
    T.Prior();
    EXPECT_EQ(indicator->sizeHint().width(), indicatorWidth);
    EXPECT_EQ(indicator->width(), indicatorWidth);

    QFont large = Grid.font();
    large.setPointSize(large.pointSize() * 2);
    Grid.Titles().SetTitleFont(large);
    Grid.Titles().SetTitleLines(2);
    EXPECT_EQ(TitleBar()->sizeHint().height(), QFontMetrics(large).height() * 2 + 6);
    // The title takes the new height at once, without waiting for events: twice the height of the
    // enlarged font, for two lines, plus the same 6 as before.
    EXPECT_EQ(TitleBar()->height(), QFontMetrics(large).height() * 2 + 6);
}

TEST_F(DBGrid, ColumnLayoutsAreKeptPerUser)
{
    // The store and the scope are declared before the grids, so they are destroyed after them. A
    // grid writes its layout when it is destroyed and needs both at that moment.
    TMemoryLayoutStore store;
    const TGridServicesScope services({.LayoutStore = &store});
    // Both grids get the same section and object name, and these form the key
    // "TfmRawDict/dgrRaw.Columns". A different name would make the second grid find nothing.
    const auto setUp = [this](TDBGridEh& grid) {
        grid.setObjectName(QStringLiteral("dgrRaw"));
        grid.Layout().SetLayoutSection(QStringLiteral("TfmRawDict"));
        grid.SetOptionsEh(grid.OptionsEh() | dghColumnMove);
        grid.SetDataSource(&Source);
        for (const char* f : {"ID", "NAME", "PRICE"})
            grid.Columns().Add(QString::fromLatin1(f));
    };
    {
        TDBGridEh grid;
        setUp(grid);
        EXPECT_FALSE(grid.Layout().RestoreColumnsLayout()); // nothing stored yet
        grid.Columns()[1]->SetWidth(222);
        grid.Columns()[2]->SetVisible(false);
        // Moves the first column to the second visual place. The logical order in Columns() stays,
        // so index 1 is still NAME when the width is checked later.
        grid.horizontalHeader()->moveSection(0, 1);
    } // written when the grid goes
    ASSERT_EQ(store.Values.count(QStringLiteral("TfmRawDict/dgrRaw.Columns")), 1u);
    TDBGridEh grid;
    setUp(grid);
    EXPECT_TRUE(grid.Layout().RestoreColumnsLayout());
    EXPECT_EQ(grid.Columns()[1]->Width(), 222);
    EXPECT_EQ(grid.columnWidth(1), 222);
    EXPECT_FALSE(grid.Columns()[2]->Visible());
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.horizontalHeader()->visualIndex(0), 1);
}

// A column the user drags wider keeps that width in every window: kept per
// user when the grid goes, given again when a grid of the same name in the
// same window is shown, also to columns the window builds afresh and gives
// widths of its own, while the window asks for no layout at all.
TEST_F(DBGrid, AColumnTheUserWidenedIsAsWideInTheNextGridWhateverTheWindowGivesIt)
{
    TMemoryLayoutStore store;
    const TGridServicesScope services({.LayoutStore = &store});
    QWidget window;
    window.setObjectName(QStringLiteral("TfmValues"));
    // Used for the first build and for each rebuild. Clear comes first, so the columns are new
    // objects each time and a remembered width cannot survive in the old ones.
    const auto build = [this](TDBGridEh& grid) {
        grid.setObjectName(QStringLiteral("dgrValues"));
        grid.SetDataSource(&Source);
        grid.Columns().Clear();
        for (const char* f : {"ID", "NAME", "PRICE"})
            grid.Columns().Add(QString::fromLatin1(f))->SetWidth(60);
    };
    {
        auto* grid = new TDBGridEh(&window);
        build(*grid);
        window.show();
        // What a drag of the title's edge does.
        grid->horizontalHeader()->resizeSection(2, 137);
        // Resizing the header section is carried back into the column object, so the two agree on
        // 137.
        EXPECT_EQ(grid->Columns()[2]->Width(), 137);
        // The window builds its columns again: the user's width holds.
        build(*grid);
        EXPECT_EQ(grid->columnWidth(2), 137);
        EXPECT_EQ(grid->columnWidth(1), 60);
        window.hide();
        // The window owns the grid, but deleting it here takes it off the window's children and
        // makes it write its widths while the window is still there.
        delete grid;
    }
    // The key begins with the window's class, QWidget, and not with its object name. PRICE alone
    // is stored, since the other columns were not resized by the user.
    EXPECT_EQ(store.Values[QStringLiteral("QWidget/dgrValues.Widths")], QStringLiteral("PRICE=137"));
    auto* grid = new TDBGridEh(&window);
    build(*grid);
    window.show();
    // The build gave 60 and no restore was called; 137 came with the showing of the window.
    EXPECT_EQ(grid->Columns()[2]->Width(), 137);
    EXPECT_EQ(grid->columnWidth(2), 137);
    build(*grid);
    EXPECT_EQ(grid->columnWidth(2), 137);
    // Columns fitted into the grid's width: the dragged one keeps its width,
    // the others share the rest.
    grid->SetAutoFitColWidths(true);
    const int available = grid->viewport()->width();
    grid->horizontalHeader()->resizeSection(0, 90);
    EXPECT_EQ(grid->columnWidth(0), 90);
    EXPECT_EQ(grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2), available);
}

namespace {

// A cell's text as the user pasted it into the open editor.
void Paste(TDBGridEh& grid, const QString& text)
{
    auto* editor = qobject_cast<QLineEdit*>(grid.InplaceEditor());
    // A failed ASSERT leaves this helper and not the calling test, and it can be used here because
    // the function returns void.
    ASSERT_NE(editor, nullptr);
    // Selecting everything makes insert() replace the character that opened the editor. Unlike
    // setText(), insert() also passes the result through the line edit's validator.
    editor->selectAll();
    editor->insert(text);
}

} // namespace

TEST_F(DBGrid, ANumberCellReadsEitherDecimalPointAndRefusesLettersOnce)
{
    QStringList refusals;
    QWidget box; // the refusal's box: it takes the focus from the editor, as a real one does
    // processEvents delivers the loss of focus while the refusal is still being handled. If the
    // editor tried to write its text again at that point, this handler would run a second time and
    // the count below would show it.
    Grid.Model()->OnEditError = [&](const std::exception& e) {
        refusals << QString::fromUtf8(e.what());
        EXPECT_NE(dynamic_cast<const EInputRefused*>(&e), nullptr);
        box.show();
        QApplication::setActiveWindow(&box);
        QApplication::processEvents();
    };
    Grid.Columns().Add(QStringLiteral("NAME"));
    Grid.Columns().Add(QStringLiteral("PRICE"));
    Grid.show();
    // Focus changes take effect in the active window, so the grid must be active for the box to
    // take the focus away from its editor.
    QApplication::setActiveWindow(&Grid);
    Grid.setFocus();
    T.First();
    Grid.SetSelectedIndex(1);

    for (const char* typed : {"1,7", "1.7"}) {
        // The "5" only opens the editor; Paste then replaces it, so 1.7 is what is read and not
        // 51.7.
        Type(QStringLiteral("5"));
        Paste(Grid, QString::fromLatin1(typed));
        Key(Qt::Key_Return);
        EXPECT_TRUE(refusals.isEmpty()) << typed;
        EXPECT_DOUBLE_EQ(T.FieldByName(QStringLiteral("PRICE")).AsFloat(), 1.7) << typed;
        if (T.IsEditing())
            T.Post();
    }

    Type(QStringLiteral("5"));
    Paste(Grid, QStringLiteral("abc"));
    Key(Qt::Key_Down);
    ASSERT_EQ(refusals.size(), 1); // one box, though it took the focus from the editor
    EXPECT_EQ(refusals[0], QStringLiteral("\"abc\" - не число."));
    EXPECT_DOUBLE_EQ(T.FieldByName(QStringLiteral("PRICE")).AsFloat(), 1.7);
    EXPECT_EQ(Id(), 1); // the row stays
}

// The process number format is derived from the user's locale: a Russian
// one shows and reads a decimal comma, the C locale a point; either reads
// what the user types with the other character too.
TEST_F(DBGrid, ANumberCellFollowsTheProcessNumberFormatOfTheLocale)
{
    const TFormatSettings saved = FormatSettings();
    // Holds its own copy of the settings. EditFormatSettings gives access to the settings of the
    // whole process, so without the restore at the end later tests would run with the last
    // locale's separators.
    const auto restore = [saved] { EditFormatSettings() = saved; };
    Grid.Columns().Add(QStringLiteral("NAME"));
    Grid.Columns().Add(QStringLiteral("PRICE"));
    Grid.show();
    QApplication::setActiveWindow(&Grid);
    Grid.setFocus();
    T.First();
    Grid.SetSelectedIndex(1);
    for (const QLocale& locale : {QLocale(QLocale::Russian, QLocale::Russia), QLocale::c()}) {
        EditFormatSettings().DecimalSeparator = locale.decimalPoint().at(0);
        // In the C locale the group separator is the comma itself, so "2,25" could also be taken
        // for 225. The check for 2.25 settles that a comma typed into the cell is a decimal sign
        // there too.
        EditFormatSettings().ThousandSeparator = locale.groupSeparator().at(0);
        const QString point = locale.decimalPoint();
        for (const char* typed : {"2,25", "2.25"}) {
            Type(QStringLiteral("5"));
            Paste(Grid, QString::fromLatin1(typed));
            Key(Qt::Key_Return);
            if (T.IsEditing())
                T.Post();
            EXPECT_DOUBLE_EQ(T.FieldByName(QStringLiteral("PRICE")).AsFloat(), 2.25) << typed;
            // The text shown follows the locale and not the typing: with the Russian settings
            // "2.25" is shown as "2,25", with the C locale "2,25" is shown as "2.25".
            EXPECT_EQ(Grid.Model()->index(0, 1).data().toString(), QStringLiteral("2") + point + QStringLiteral("25")) << typed;
        }
    }
    restore();
}

TEST_F(DBGrid, FittedColumnsHeldByTheirLimitsLeaveTheRestToTheOthers)
{
    QWidget window;
    window.resize(640, 300);
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new TDBGridEh(&window);
    layout->addWidget(grid);
    grid->SetDataSource(&Source);
    grid->Columns().Clear();
    for (const char* f : {"ID", "NAME", "PRICE"})
        grid->Columns().Add(QString::fromLatin1(f))->SetWidth(60);
    // The key and the price keep their widths; the name takes what is left.
    for (const int fixed : {0, 2}) {
        // An equal lower and upper limit fixes the width, so fitting can neither stretch nor
        // shrink columns 0 and 2.
        grid->Columns()[fixed]->SetMinWidth(60);
        grid->Columns()[fixed]->SetMaxWidth(60);
    }
    grid->SetAutoFitColWidths(true);
    window.show();
    QApplication::processEvents();
    // Read after the events have run, because the layout sizes the grid and the fitting depends on
    // its viewport. The two fixed columns take 2 * 60 = 120 of it.
    const int available = grid->viewport()->width();
    EXPECT_EQ(grid->columnWidth(0), 60);
    EXPECT_EQ(grid->columnWidth(2), 60);
    EXPECT_EQ(grid->columnWidth(1), available - 120);
    window.resize(800, 300);
    QApplication::processEvents();
    EXPECT_EQ(grid->columnWidth(1), grid->viewport()->width() - 120) << "a wider grid widens the name alone";
    EXPECT_EQ(grid->columnWidth(0) + grid->columnWidth(2), 120);
}
