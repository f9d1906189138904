/*
 * Finds, for a Qt object and a property name or path from the language files, the accessors that
 * read or write the matching text. FindTransProperty serves simple names, FindTransPaths lists the
 * dotted paths an object takes, and TransGridOf wraps a grid so that its columns can be reached by
 * index. The results hold raw pointers and act on the object only when they are called, so they
 * must not outlive it. An object that fits nothing yields an empty result instead of an error.
 */
#include "localisation/ui/TransProps.h"

#include "platform/grid/DBGridEh.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeView>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

namespace {

template <typename T, typename Getter, typename Setter>
TTransProperty Bind(T* obj, Getter get, Setter set)
{
    return {[obj, get] { return (obj->*get)(); }, [obj, set](const QString& v) { (obj->*set)(v); }};
}

// The tab widget and index of a page, when the widget is one.
std::pair<QTabWidget*, int> TabPageOf(QWidget* w)
{
    // QTabWidget keeps its pages in an inner QStackedWidget, so a page's parent is the stack and
    // its grandparent the tab widget. A widget without a parent ends as null, since qobject_cast
    // accepts null.
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    const int index = tabs ? tabs->indexOf(w) : -1;
    return {index >= 0 ? tabs : nullptr, index};
}

// A QString property that a class of ours declares under the original's
// name in lower camel case ("displayLabel").
std::optional<TTransProperty> DeclaredProperty(QObject* obj, const QString& name)
{
    // DisplayLabel is looked up as displayLabel: only the first letter changes. The name must not
    // be empty, and the cast to unsigned char is needed because tolower is undefined for most
    // negative values.
    QByteArray qtName = name.toLatin1();
    qtName[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(qtName[0])));
    const int idx = obj->metaObject()->indexOfProperty(qtName.constData());
    if (idx < 0)
        return std::nullopt;
    const QMetaProperty prop = obj->metaObject()->property(idx);
    if (!prop.isWritable() || prop.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return TTransProperty{[obj, prop] { return prop.read(obj).toString(); },
                          [obj, prop](const QString& v) { prop.write(obj, v); }};
}

// The order of the tests matters. Menus, buttons, labels and group boxes are widgets too, so they
// must be asked before the general widget branch. A label used directly as a tab page therefore
// takes the Caption as its own text, not on its tab.
std::optional<TTransProperty> CaptionOf(QObject* obj)
{
    if (auto* a = qobject_cast<QAction*>(obj))
        return Bind(a, &QAction::text, &QAction::setText);
    if (auto* m = qobject_cast<QMenu*>(obj))
        return Bind(m, &QMenu::title, &QMenu::setTitle);
    if (auto* b = qobject_cast<QAbstractButton*>(obj))
        return Bind(b, &QAbstractButton::text, &QAbstractButton::setText);
    if (auto* l = qobject_cast<QLabel*>(obj))
        return Bind(l, &QLabel::text, &QLabel::setText);
    if (auto* g = qobject_cast<QGroupBox*>(obj))
        return Bind(g, &QGroupBox::title, &QGroupBox::setTitle);
    if (auto* w = qobject_cast<QWidget*>(obj)) {
        // A docked QDockWidget is not a window but still shows its window title, hence the second
        // test.
        if (w->isWindow() || qobject_cast<QDockWidget*>(w))
            return Bind(w, &QWidget::windowTitle, &QWidget::setWindowTitle);
        // The closures ask for the index again at each call, so the text reaches the right tab
        // even after tabs were moved or inserted.
        if (QTabWidget* tabs = TabPageOf(w).first)
            return TTransProperty{[tabs, w] { return tabs->tabText(tabs->indexOf(w)); },
                                  [tabs, w](const QString& v) { tabs->setTabText(tabs->indexOf(w), v); }};
        return std::nullopt;
    }
    return DeclaredProperty(obj, QStringLiteral("Caption"));
}

std::optional<TTransProperty> TextOf(QObject* obj)
{
    if (auto* e = qobject_cast<QLineEdit*>(obj))
        return Bind(e, &QLineEdit::text, &QLineEdit::setText);
    if (auto* e = qobject_cast<QPlainTextEdit*>(obj))
        return Bind(e, &QPlainTextEdit::toPlainText, &QPlainTextEdit::setPlainText);
    if (auto* e = qobject_cast<QTextEdit*>(obj))
        return Bind(e, &QTextEdit::toPlainText, &QTextEdit::setPlainText);
    // Without this stop, DeclaredProperty would find the text property that Qt itself declares on
    // labels, buttons and actions, and a Text entry would overwrite their caption.
    if (qobject_cast<QWidget*>(obj) || qobject_cast<QAction*>(obj))
        return std::nullopt;
    return DeclaredProperty(obj, QStringLiteral("Text"));
}

std::optional<TTransProperty> HintOf(QObject* obj)
{
    if (auto* a = qobject_cast<QAction*>(obj))
        return TTransProperty{[a] { return a->toolTip(); },
                              [a](const QString& v) { a->setToolTip(v); a->setStatusTip(v); }};
    if (auto* w = qobject_cast<QWidget*>(obj)) {
        // A window's tooltip would show over its whole area.
        if (w->isWindow() && !qobject_cast<QMenu*>(w))
            return std::nullopt;
        // A page's hint goes to its tab. Unlike in CaptionOf, this also holds for pages that are
        // labels, buttons or group boxes.
        if (QTabWidget* tabs = TabPageOf(w).first)
            return TTransProperty{[tabs, w] { return tabs->tabToolTip(tabs->indexOf(w)); },
                                  [tabs, w](const QString& v) { tabs->setTabToolTip(tabs->indexOf(w), v); }};
        return Bind(w, &QWidget::toolTip, &QWidget::setToolTip);
    }
    return DeclaredProperty(obj, QStringLiteral("Hint"));
}

// Replaces the items' texts of a list-like widget by the lines, adding or
// removing items so that there is one per line.
template <typename TWidget, typename Add, typename SetText, typename Remove>
void SetItems(TWidget* w, const QStringList& lines, Add add, SetText setText, Remove remove)
{
    // Removes from the end, so the indexes of the items that stay do not shift. With 5 items and 3
    // lines, items 4 and 3 go, and 0 to 2 get new texts.
    while (w->count() > lines.size())
        remove(w, w->count() - 1);
    for (int i = 0; i < lines.size(); ++i) {
        if (i < w->count())
            setText(w, i, lines[i]);
        else
            add(w, lines[i]);
    }
}

} // namespace

// Empty parts are kept, so line numbers match item numbers. An empty value gives one empty line,
// and a value that ends in a line break gives an empty last line.
QStringList TransLines(const QString& value)
{
    QString v = value;
    v.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return v.split(QLatin1Char('\n'));
}

std::optional<TTransProperty> FindTransProperty(QObject* obj, const QString& name)
{
    if (!obj)
        return std::nullopt;
    if (name == QLatin1String("Caption"))
        return CaptionOf(obj);
    if (name == QLatin1String("Text"))
        return TextOf(obj);
    if (name == QLatin1String("Hint"))
        return HintOf(obj);
    // "DisplayLabel" (dataset fields), "Title" and any other: declared by our own classes.
    if (qobject_cast<QWidget*>(obj) && name == QLatin1String("Title"))
        return std::nullopt; // Qt widgets' "title" is their caption
    return DeclaredProperty(obj, name);
}

// Each entry pairs a path with a closure that looks up children, actions or axes only when it
// runs, so parts added in the meantime are found. Items.Strings means radio buttons in a group
// box, but items in a combo box or list.
std::vector<TTransPath> FindTransPaths(QObject* obj)
{
    std::vector<TTransPath> paths;
    const QString items = QStringLiteral("Items.Strings");
    if (auto* tabs = qobject_cast<QTabBar*>(obj))
        paths.push_back({QStringLiteral("Tabs.Strings"), [tabs](const QString& v) {
                             const QStringList lines = TransLines(v);
                             // Only existing tabs are renamed: surplus lines are ignored, and tabs
                             // without a line keep their text.
                             for (int i = 0; i < tabs->count() && i < lines.size(); ++i)
                                 tabs->setTabText(i, lines[i]);
                         }});
    if (auto* table = qobject_cast<QTableWidget*>(obj))
        paths.push_back({QStringLiteral("TitleCaptions.Strings"),
                         [table](const QString& v) { table->setHorizontalHeaderLabels(TransLines(v)); }});
    if (auto* edit = qobject_cast<QLineEdit*>(obj)) {
        paths.push_back({QStringLiteral("RightButton.Hint"), [edit](const QString& v) {
                             const auto actions = edit->actions();
                             if (!actions.isEmpty())
                                 actions.last()->setToolTip(v);
                         }});
        paths.push_back({QStringLiteral("EditLabel.Caption"), [edit](const QString& v) {
                             // The label is a separate widget in Qt. It is recognised by having
                             // the edit as its buddy, so the search covers the whole window.
                             for (QLabel* l : edit->window()->findChildren<QLabel*>())
                                 if (l->buddy() == edit)
                                     l->setText(v);
                         }});
    }
    if (auto* group = qobject_cast<QGroupBox*>(obj))
        paths.push_back({items, [group](const QString& v) {
                             const QStringList lines = TransLines(v);
                             // findChildren also returns radio buttons nested deeper in the group,
                             // and its order decides which line each one gets.
                             const auto radios = group->findChildren<QRadioButton*>();
                             for (int i = 0; i < radios.size() && i < lines.size(); ++i)
                                 radios[i]->setText(lines[i]);
                         }});
    if (auto* combo = qobject_cast<QComboBox*>(obj))
        paths.push_back({items, [combo](const QString& v) {
                             // Changing the items can move the selection: addItem on an empty
                             // combo box selects item 0. So the index is kept and set again, and
                             // -1 restores "nothing selected". If the selected item was removed,
                             // as with index 4 and 3 lines, the choice Qt made stands.
                             const int current = combo->currentIndex();
                             SetItems(
                                 combo, TransLines(v), [](QComboBox* c, const QString& t) { c->addItem(t); },
                                 [](QComboBox* c, int i, const QString& t) { c->setItemText(i, t); },
                                 [](QComboBox* c, int i) { c->removeItem(i); });
                             if (current < combo->count())
                                 combo->setCurrentIndex(current);
                         }});
    if (auto* list = qobject_cast<QListWidget*>(obj))
        paths.push_back({items, [list](const QString& v) {
                             // takeItem hands ownership to the caller, so the removed item has to
                             // be deleted here.
                             SetItems(
                                 list, TransLines(v), [](QListWidget* l, const QString& t) { l->addItem(t); },
                                 [](QListWidget* l, int i, const QString& t) { l->item(i)->setText(t); },
                                 [](QListWidget* l, int i) { delete l->takeItem(i); });
                         }});
    if (auto* chart = qobject_cast<QChartView*>(obj)) {
        paths.push_back({QStringLiteral("Title.Text.Strings"),
                         [chart](const QString& v) { chart->chart()->setTitle(TransLines(v).join(QLatin1String("<br>"))); }});
        auto axisTitle = [chart](Qt::Orientation o) {
            return [chart, o](const QString& v) {
                const auto axes = chart->chart()->axes(o);
                if (!axes.isEmpty())
                    axes.first()->setTitleText(v);
            };
        };
        paths.push_back({QStringLiteral("BottomAxis.Title.Caption"), axisTitle(Qt::Horizontal)});
        paths.push_back({QStringLiteral("LeftAxis.Title.Caption"), axisTitle(Qt::Vertical)});
    }
    return paths;
}

namespace {

// A table or tree view translated through its model's horizontal header.
class THeaderModelGrid : public ITransGrid {
public:
    explicit THeaderModelGrid(QAbstractItemView* view) : FView(view) {}
    // Only this method tolerates a missing model. The others use the model unchecked and expect
    // columns from 0 to this count less one.
    int TransColumnCount() const override { return FView->model() ? FView->model()->columnCount() : 0; }
    QString TransColumnFieldName(int column) const override
    {
        // A model that does not answer this role yields an empty name.
        return FView->model()->headerData(column, Qt::Horizontal, kFieldNameRole).toString();
    }
    void SetTransColumnTitle(int column, const QString& text) override
    {
        // Reaches only models that implement setHeaderData; the default of QAbstractItemModel
        // returns false and drops the text.
        FView->model()->setHeaderData(column, Qt::Horizontal, text, Qt::DisplayRole);
    }
    void SetTransColumnTitleHint(int column, const QString& text) override
    {
        FView->model()->setHeaderData(column, Qt::Horizontal, text, Qt::ToolTipRole);
    }
    void SetTransColumnPickList(int, const QStringList&) override {}
    void SetTransColumnFooter(int, const QString&) override {}
    QString TransColumnTitle(int column) const override
    {
        return FView->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }

private:
    QAbstractItemView* FView;
};

// The data grid: titles, hints, pick lists and footers of its columns.
class TDataGridTrans : public ITransGrid {
public:
    explicit TDataGridTrans(TDBGridEh* grid) : FGrid(grid) {}
    // Column numbers are passed on unchecked by the methods below, so callers must stay under this
    // count.
    int TransColumnCount() const override { return FGrid->Columns().Count(); }
    QString TransColumnFieldName(int c) const override { return FGrid->Columns()[c]->FieldName(); }
    void SetTransColumnTitle(int c, const QString& t) override { FGrid->Columns()[c]->Title().SetCaption(t); }
    void SetTransColumnTitleHint(int c, const QString& t) override { FGrid->Columns()[c]->Title().SetHint(t); }
    void SetTransColumnPickList(int c, const QStringList& l) override { FGrid->Columns()[c]->SetPickList(l); }
    void SetTransColumnFooter(int c, const QString& t) override { FGrid->Columns()[c]->Footer().SetValue(t); }
    QString TransColumnTitle(int c) const override { return FGrid->Columns()[c]->Title().Caption(); }

private:
    TDBGridEh* FGrid;
};

// Our grids own their interface; the adapter only forwards to it.
class TForwardGrid : public ITransGrid {
public:
    // TransGridOf returns an owning pointer. This thin wrapper is what gets deleted with it, while
    // the grid behind it lives on.
    explicit TForwardGrid(ITransGrid* grid) : FGrid(grid) {}
    int TransColumnCount() const override { return FGrid->TransColumnCount(); }
    QString TransColumnFieldName(int c) const override { return FGrid->TransColumnFieldName(c); }
    void SetTransColumnTitle(int c, const QString& t) override { FGrid->SetTransColumnTitle(c, t); }
    void SetTransColumnTitleHint(int c, const QString& t) override { FGrid->SetTransColumnTitleHint(c, t); }
    void SetTransColumnPickList(int c, const QStringList& l) override { FGrid->SetTransColumnPickList(c, l); }
    void SetTransColumnFooter(int c, const QString& t) override { FGrid->SetTransColumnFooter(c, t); }
    QString TransColumnTitle(int c) const override { return FGrid->TransColumnTitle(c); }

private:
    ITransGrid* FGrid;
};

} // namespace

std::unique_ptr<ITransGrid> TransGridOf(QObject* obj)
{
    // Must come first: a table view that also implements ITransGrid would otherwise match the
    // plain view test and lose its pick lists and footers. It takes a dynamic_cast because the
    // interface is not a QObject.
    if (auto* grid = dynamic_cast<ITransGrid*>(obj))
        return std::make_unique<TForwardGrid>(grid);
    if (auto* grid = qobject_cast<TDBGridEh*>(obj))
        return std::make_unique<TDataGridTrans>(grid);
    if (qobject_cast<QTableView*>(obj) || qobject_cast<QTreeView*>(obj)) {
        auto* view = static_cast<QAbstractItemView*>(obj);
        // THeaderModelGrid reads headers without checking the model, so a view that has none yet
        // is reported as no grid.
        if (view->model())
            return std::make_unique<THeaderModelGrid>(view);
    }
    return nullptr;
}

bool IsTransToolBar(const QObject* obj) { return qobject_cast<const QToolBar*>(obj) != nullptr; }

bool IsTransAction(const QObject* obj) { return qobject_cast<const QAction*>(obj) != nullptr; }

bool IsTransFrame(const QObject* obj)
{
    if (!obj)
        return false;
    if (obj->property("IsFrame").toBool())
        return true;
    // Walks up to the root class comparing names, so indirect descendants of TFrame count too. A
    // class without Q_OBJECT does not appear in this chain.
    for (const QMetaObject* mo = obj->metaObject(); mo; mo = mo->superClass())
        if (qstrcmp(mo->className(), "TFrame") == 0)
            return true;
    return false;
}
