// Every grid of the program that takes input, driven as a user drives it on
// a signed-in application opened from the main window: a value typed into a
// cell and Enter, Tab, Down or Esc; the window survives, and the value is
// taken (or, after Esc, left as it was). Questions are real modal boxes
// answered once they have the focus, so that an open cell editor loses it
// and is closed while the value is being written, as for a user.
#include "AppDbTestSupport.h"

#include "app/ProcessContext.h"
#include "app/RootAppPanel.h"
#include "core/ProgramSettings.h"
#include "core/database/QueryHelpers.h"
#include "core/forms/WindowList.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/raw/forms/PriceListDM.h"
#include "dictionaries/raw/forms/PriceListWindow.h"
#include "dictionaries/raw/forms/ProdDict.h"
#include "dictionaries/raw/forms/ProdDictDM.h"
#include "localisation/forms/TransEditorDB.h"
#include "localisation/forms/TransEditorUI.h"
#include "recipes/editing/forms/ColumnsCache.h"
#include "recipes/editors/forms/RcpBrowserKinds.h"
#include "recipes/editors/forms/RecipeEditor.h"
#include "tests/dictionaries/framework/browsers/OpenBrowsers.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/raw/forms/RawDictDM.h"
#include "dictionaries/raw/forms/RawPropsFrame.h"
#include "dictionaries/raw/forms/RawQltDM.h"
#include "dictionaries/raw/forms/RawQltFrame.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "tests/support/ModalMessageBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <array>
#include <cmath>
#include <functional>

namespace {

using testing_support::TModalMessageBoxes;

constexpr int kGrainsGroup = 2001;

// A key pressed as a user presses it; the release goes to the widget only
// when the press left it alive.
void Press(QWidget* widget, Qt::Key key)
{
    const QPointer<QWidget> alive(widget);
    QTest::keyPress(widget, key);
    if (alive)
        QTest::keyRelease(alive, key);
}

// Types into the grid's current cell as a user does: the first key opens
// the cell's editor, which takes the rest.
void TypeIntoCell(TDBGridEh* grid, const QString& text)
{
    for (const QChar c : text) {
        QWidget* target = grid->InplaceEditor() ? grid->InplaceEditor() : static_cast<QWidget*>(grid);
        QTest::keyClick(target, c.toLatin1());
    }
}

// The widget that takes a key now: the cell's editor, else the grid.
QWidget* KeyTarget(TDBGridEh* grid) { return grid->InplaceEditor() ? grid->InplaceEditor() : static_cast<QWidget*>(grid); }

bool IsQuestionOfAdjustment(const TMessageBoxRequest& box)
{
    return box.Text.contains(QStringLiteral("Провести корректировку?"));
}

class EditableGrids : public AppDbTest {
protected:
    void SetUp() override
    {
        AppDbTest::SetUp();
        Start();
        ASSERT_TRUE(Online());
        Panel = std::make_unique<TfmRootAppPanel>();
        Panel->resize(1400, 900);
        Panel->show();
        QApplication::setActiveWindow(Panel.get());
    }
    void TearDown() override
    {
        if (Panel && App && App->WindowList) {
            // Closing asks whether to keep what was typed: no.
            Modal.SetAnswerer([](const TMessageBoxRequest& box) {
                return box.Buttons == TMsgButtons::YesNo || box.Buttons == TMsgButtons::YesNoCancel ? TMsgAnswer::No
                                                                                                    : TMsgAnswer::Ok;
            });
            App->WindowList->CloseAllWindows(Panel.get());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Panel.reset();
        AppDbTest::TearDown();
    }
    // The window of the class, opened from the main window's menus.
    template <class T>
    T* OpenFromMenu(const QString& className)
    {
        QAction* item = Panel->FindMenuItem(className);
        EXPECT_NE(item, nullptr) << className.toStdString();
        if (!item)
            return nullptr;
        item->trigger();
        QApplication::processEvents();
        for (QMdiSubWindow* sub : Panel->WorkArea->subWindowList())
            if (auto* w = qobject_cast<T*>(sub->widget()))
                return w;
        return nullptr;
    }
    // A raw of the user's own in the grains, with stored values, saved.
    int NewOwnRaw()
    {
        TRawDct& raws = *AppRawDct(AppContext());
        std::unique_ptr<TAbstDctObject> created = TRaw(nullptr).CreateNew(&raws, kGrainsGroup);
        created->SetName(QStringLiteral("Своя смесь"));
        auto* raw = static_cast<TRaw*>(raws.Attach(std::move(created)));
        raw->SetShortName(QStringLiteral("Своя"));
        raw->RawQltList().GetByID(RawQltIDs::DryMatter)->SetValueInDM(100);
        raw->RawQltList().GetByID(RawQltIDs::Humidity)->SetValue(12);
        raw->RawQltList().GetByID(7)->SetValue(20);
        EXPECT_TRUE(raws.Save(nullptr));
        return raw->RawID();
    }
    // The raw-material window from the menu on the raw, its values' grid
    // focused on the nutrient's value.
    TfmRawDict* ShowRawValues(int rawID, int qltID)
    {
        auto* b = OpenFromMenu<TfmRawDict>(QStringLiteral("TfmRawDict"));
        if (!b)
            return nullptr;
        b->DctDM()->SetFilterByBeast(false);
        b->frmRawProps->frmRawQlt->SetFilterByBeast(false);
        b->DctDM()->RefreshDctData(kGrainsGroup, QString());
        b->DctDM()->SetCurrDctObjID(rawID);
        b->ShowCurrentRaw();
        QApplication::processEvents();
        EXPECT_FALSE(b->frmRawProps->ReadOnly());
        TDBGridEh* grid = b->frmRawProps->frmRawQlt->dgrRawQlt;
        EXPECT_TRUE(b->frmRawProps->frmRawQlt->RawQltDM()->mdsRawQlt.Locate(QStringLiteral("QLT_ID"), qltID));
        QApplication::setActiveWindow(Panel.get());
        grid->setFocus();
        grid->SetSelectedIndex(grid->FindFieldColumn(QStringLiteral("QLT_VAL"))->Index());
        QApplication::processEvents();
        return b;
    }

    TModalMessageBoxes Modal;
    std::unique_ptr<TfmRootAppPanel> Panel;
};

// The humidity of an own raw typed and Enter: the question whether to
// adjust the other values is a modal box, which takes the focus from the
// cell's editor; the editor is closed while the value is written, and the
// grid goes on without it, whichever answer is given.
TEST_F(EditableGrids, TheHumidityOfAnOwnRawTypedWithEnterSurvivesTheQuestionAnsweredEitherWay)
{
    const int rawID = NewOwnRaw();
    for (const TMsgAnswer answer : {TMsgAnswer::No, TMsgAnswer::Yes}) {
        SCOPED_TRACE(answer == TMsgAnswer::Yes ? "Yes" : "No");
        const QString typed = answer == TMsgAnswer::Yes ? QStringLiteral("14") : QStringLiteral("13");
        QPointer<TfmRawDict> b = ShowRawValues(rawID, RawQltIDs::Humidity);
        ASSERT_TRUE(b);
        QPointer<TDBGridEh> grid = b->frmRawProps->frmRawQlt->dgrRawQlt;
        Modal.Clear();
        Modal.SetAnswerer([answer](const TMessageBoxRequest& box) { return IsQuestionOfAdjustment(box) ? answer : TMsgAnswer::Ok; });
        TypeIntoCell(grid, typed);
        ASSERT_TRUE(grid->EditorMode());
        ASSERT_EQ(QApplication::focusWidget(), grid->InplaceEditor()) << "the editor has the focus the box takes";
        Press(KeyTarget(grid), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_TRUE(b && grid) << "the window survives";
        ASSERT_EQ(Modal.Boxes().size(), 1u) << Modal.Texts().toStdString();
        EXPECT_TRUE(IsQuestionOfAdjustment(Modal.Boxes()[0]));
        EXPECT_DOUBLE_EQ(AppRawDct(AppContext())->GetByID(rawID)->RawQltList().GetByID(RawQltIDs::Humidity)->Value(), typed.toDouble());
        EXPECT_FALSE(grid->EditorMode()) << "closed when the box took its focus";
        // The grid takes the next value.
        TDataSet& rows = b->frmRawProps->frmRawQlt->RawQltDM()->mdsRawQlt;
        if (rows.IsEditing())
            rows.Post();
        ASSERT_TRUE(rows.Locate(QStringLiteral("QLT_ID"), 7));
        grid->setFocus();
        Modal.SetAnswerer({});
        TypeIntoCell(grid, QStringLiteral("21"));
        Press(KeyTarget(grid), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_TRUE(grid);
        EXPECT_DOUBLE_EQ(AppRawDct(AppContext())->GetByID(rawID)->RawQltList().GetByID(7)->Value(), 21);
        b->bbCancel->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// One value typed into the humidity, then "Отмена" of the window with the
// mouse while the cell is still being edited, and "Нет" to the question of
// adjustment: the window survives the question and closes without the value.
TEST_F(EditableGrids, AValueBeingTypedThenCancelOfTheWindowAndNoToTheQuestionLeavesTheRawAsItWas)
{
    const int rawID = NewOwnRaw();
    QPointer<TfmRawDict> b = ShowRawValues(rawID, RawQltIDs::Humidity);
    ASSERT_TRUE(b);
    QPointer<TDBGridEh> grid = b->frmRawProps->frmRawQlt->dgrRawQlt;
    Modal.SetAnswerer([](const TMessageBoxRequest& box) {
        return box.Buttons == TMsgButtons::YesNo || box.Buttons == TMsgButtons::YesNoCancel ? TMsgAnswer::No : TMsgAnswer::Ok;
    });
    TypeIntoCell(grid, QStringLiteral("15"));
    ASSERT_TRUE(grid->EditorMode());
    QTest::mouseClick(b->bbCancel, Qt::LeftButton);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(std::any_of(Modal.Boxes().begin(), Modal.Boxes().end(), IsQuestionOfAdjustment)) << Modal.Texts().toStdString();
    EXPECT_FALSE(b) << "the window closes";
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select QLT_VAL from RAW_QLT where RAW_ID = ? and QLT_ID = ?"), {rawID, RawQltIDs::Humidity})
                         .toDouble(),
                     12);
}

// A column the user widens by dragging its title is that wide again when the
// window is opened anew (the values of a raw in the raw-material window).
TEST_F(EditableGrids, AWidenedColumnOfTheRawValuesIsKeptWhenTheWindowOpensAgain)
{
    const int rawID = NewOwnRaw();
    QPointer<TfmRawDict> b = ShowRawValues(rawID, 7);
    ASSERT_TRUE(b);
    TDBGridEh* grid = b->frmRawProps->frmRawQlt->dgrRawQlt;
    TColumnEh* value = grid->FindFieldColumn(QStringLiteral("QLT_VAL"));
    const int wider = grid->columnWidth(value->Index()) + 57;
    // What a drag of the title's edge does; the grid fits its columns into
    // its width: the others give way.
    grid->horizontalHeader()->resizeSection(value->Index(), wider);
    QApplication::processEvents();
    EXPECT_EQ(grid->columnWidth(value->Index()), wider);
    b->bbOk->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(b);

    b = ShowRawValues(rawID, 7);
    ASSERT_TRUE(b);
    grid = b->frmRawProps->frmRawQlt->dgrRawQlt;
    QApplication::processEvents();
    EXPECT_EQ(grid->columnWidth(grid->FindFieldColumn(QStringLiteral("QLT_VAL"))->Index()), wider);
}

// ---------------------------------------------------------------- every grid

// The grid's ancestors that are pages of tabs are brought to the front.
void Reveal(TDBGridEh* grid)
{
    for (QWidget* w = grid->parentWidget(); w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i) == grid || tabs->widget(i)->isAncestorOf(grid))
                    tabs->setCurrentIndex(i);
}

// The key of the current row: the values of the key fields, or its place.
QVariant RowKey(TDataSet& rows, const QString& keyFields)
{
    if (keyFields.isEmpty())
        return rows.Rows().CurrentDisplayRow();
    QVariantList values;
    for (const QString& name : keyFields.split(QLatin1Char(';')))
        values << rows.FieldByName(name).Value();
    return values.size() == 1 ? values.front() : QVariant(values);
}

bool GoToRow(TDataSet& rows, const QString& keyFields, const QVariant& key)
{
    if (keyFields.isEmpty()) {
        rows.Rows().MoveToDisplayRow(key.toInt());
        return rows.Rows().CurrentDisplayRow() == key.toInt();
    }
    return rows.Locate(keyFields, key);
}

// Whether a field holds what was typed into it.
bool HoldsTyped(const QVariant& value, const QString& typed)
{
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
        double number = 0;
        return TryStrToFloatLoose(typed, number) && std::abs(value.toDouble() - number) < 1e-9;
    }
    return value.toString() == typed;
}

const char* KeyName(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Return: return "Enter";
    case Qt::Key_Tab: return "Tab";
    case Qt::Key_Down: return "Down";
    default: return "Esc";
    }
}

// A cell of a window to type into.
struct TGridCase {
    std::string Name;
    // Opens the window as a user does and runs the work on it while it is open.
    std::function<void(const std::function<void(QWidget*)>&)> Open;
    QString Grid; // the grid's object name
    // The column typed into (by its field, or as the window names it).
    std::function<TColumnEh*(QWidget*, TDBGridEh*)> Column;
    QString Key; // fields that find the row again (empty: its place)
    // What is typed before Enter, Tab, Down and Esc.
    std::array<QString, 4> Typed;
    TMsgAnswer Answer = TMsgAnswer::Yes; // to a question asked on the way
    // Where typing starts (none: the row the window shows first).
    std::function<bool(TDataSet&)> StartRow = {};
};

std::function<TColumnEh*(QWidget*, TDBGridEh*)> ByField(const char* field)
{
    return [field](QWidget*, TDBGridEh* grid) { return grid->FindFieldColumn(QLatin1String(field)); };
}

std::function<TColumnEh*(QWidget*, TDBGridEh*)> RecipeColumn(TMultiblendDataSetType table, TMultiBlendCollumnType kind)
{
    return [table, kind](QWidget* window, TDBGridEh*) {
        auto* editor = qobject_cast<TfmRecipeEditor*>(window);
        return editor ? editor->ColumnsCache().RcpColumn(0, table, kind) : nullptr;
    };
}

class EditableGridsAll : public EditableGrids {
protected:
    void SetUp() override
    {
        // The archive with the demo recipes (a new user's).
        AppDbTest::SetUp();
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, true));
        Start();
        ASSERT_TRUE(Online());
        Panel = std::make_unique<TfmRootAppPanel>();
        Panel->resize(1400, 900);
        Panel->show();
        QApplication::setActiveWindow(Panel.get());
    }
    void CloseAll()
    {
        Modal.SetAnswerer([](const TMessageBoxRequest& box) {
            return box.Buttons == TMsgButtons::YesNo || box.Buttons == TMsgButtons::YesNoCancel ? TMsgAnswer::No : TMsgAnswer::Ok;
        });
        App->WindowList->CloseAllWindows(Panel.get());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A window of the work area from the menu, prepared, worked and closed.
    template <class T>
    std::function<void(const std::function<void(QWidget*)>&)> Mdi(const char* className, std::function<void(T*)> prepare,
                                                                   bool developer = false)
    {
        return [this, className, prepare, developer](const std::function<void(QWidget*)>& work) {
            App->Context().MainDatabase()->SetDeveloperMode(developer);
            T* w = OpenFromMenu<T>(QLatin1String(className));
            ASSERT_TRUE(w) << className;
            testing_support::SettleNavigation(w);
            if (prepare)
                prepare(w);
            work(w);
            CloseAll();
            App->Context().MainDatabase()->SetDeveloperMode(false);
        };
    }
    // A modal window from the menu, worked while it is shown.
    template <class T>
    std::function<void(const std::function<void(QWidget*)>&)> Modal_(const char* menuItem, std::function<void(T*)> prepare)
    {
        return [this, menuItem, prepare](const std::function<void(QWidget*)>& work) {
            int shown = 0;
            TModalDriverScope driver([&](QDialog& dialog) {
                auto* w = dynamic_cast<T*>(&dialog);
                if (!w || shown++)
                    return;
                if (prepare)
                    prepare(w);
                work(w);
            });
            QAction* item = Panel->FindMenuItem(QLatin1String(menuItem));
            ASSERT_TRUE(item) << menuItem;
            item->trigger();
            QApplication::processEvents();
            EXPECT_EQ(shown, 1) << menuItem;
            CloseAll();
        };
    }
    // The recipe editor of the first demo recipe of the compound-feed
    // archive, opened by Enter in the archive.
    std::function<void(const std::function<void(QWidget*)>&)> RecipeEditor()
    {
        return [this](const std::function<void(QWidget*)>& work) {
            AppContext().Settings->SetAllowEditingRcpRawQlt(true);
            auto* archive = OpenFromMenu<TfmRcpListBrowser>(QStringLiteral("TfmRcpListBrowser"));
            ASSERT_TRUE(archive);
            ASSERT_GT(archive->DefaultDataSet()->RecordCount(), 0);
            bool worked = false;
            auto poll = std::make_shared<std::function<void()>>();
            *poll = [&, poll] {
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* editor = qobject_cast<TfmRecipeEditor*>(top); editor && editor->isVisible()) {
                        worked = true;
                        editor->resize(1400, 900);
                        QApplication::setActiveWindow(editor);
                        work(editor);
                        Modal.SetAnswerer([](const TMessageBoxRequest& box) {
                            return box.Buttons == TMsgButtons::YesNo || box.Buttons == TMsgButtons::YesNoCancel
                                ? TMsgAnswer::No
                                : TMsgAnswer::Ok;
                        });
                        editor->close();
                        return;
                    }
                QTimer::singleShot(20, *poll);
            };
            QTimer::singleShot(0, *poll);
            archive->dgrDDB->setFocus();
            QTest::keyClick(archive->dgrDDB, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_TRUE(worked);
            CloseAll();
        };
    }
    // Types into the case's cell and presses each key in turn.
    void Drive(const TGridCase& c, QWidget* window)
    {
        const QPointer<QWidget> alive(window);
        auto* grid = window->findChild<TDBGridEh*>(c.Grid);
        ASSERT_TRUE(grid) << c.Grid.toStdString();
        const QPointer<TDBGridEh> gridAlive(grid);
        Reveal(grid);
        QApplication::processEvents();
        TDataSet* rows = grid->DataSet();
        ASSERT_TRUE(rows && rows->Active() && !rows->IsEmpty());
        if (c.StartRow) {
            ASSERT_TRUE(c.StartRow(*rows));
        }
        ASSERT_TRUE(c.Column(window, grid));
        const QString field = c.Column(window, grid)->FieldName();
        const QVariant key = RowKey(*rows, c.Key);
        const std::array<Qt::Key, 4> keys{Qt::Key_Return, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Escape};
        for (size_t k = 0; k < keys.size(); ++k) {
            SCOPED_TRACE(KeyName(keys[k]));
            ASSERT_TRUE(GoToRow(*rows, c.Key, key));
            // Windows may build their columns again after a write.
            TColumnEh* column = c.Column(window, grid);
            ASSERT_TRUE(column);
            QApplication::setActiveWindow(window->window());
            grid->setFocus();
            grid->SetSelectedIndex(column->Index());
            QApplication::processEvents();
            ASSERT_TRUE(grid->CanEditCell(column->Index())) << "the cell takes input";
            const QVariant before = rows->FieldByName(field).Value();
            const TMsgAnswer answer = c.Answer;
            Modal.Clear();
            Modal.SetAnswerer([answer](const TMessageBoxRequest& box) {
                return box.Buttons == TMsgButtons::YesNo || box.Buttons == TMsgButtons::YesNoCancel ? answer : TMsgAnswer::Ok;
            });
            TypeIntoCell(grid, c.Typed[k]);
            ASSERT_TRUE(grid->EditorMode()) << "the typing opens the cell's editor";
            ASSERT_EQ(QApplication::focusWidget(), grid->InplaceEditor());
            Press(KeyTarget(grid), keys[k]);
            QApplication::processEvents();
            ASSERT_TRUE(alive && gridAlive) << "the window survives";
            // The row left as a user leaves it: the cell closed, the row posted.
            if (grid->EditorMode())
                grid->HideEditor(keys[k] == Qt::Key_Escape);
            if (rows->IsEditing())
                rows->Post();
            ASSERT_TRUE(GoToRow(*rows, c.Key, key));
            const QVariant after = rows->FieldByName(field).Value();
            if (keys[k] == Qt::Key_Escape)
                EXPECT_EQ(after, before) << "Esc takes nothing";
            else
                EXPECT_TRUE(HoldsTyped(after, c.Typed[k]))
                    << "holds " << after.toString().toStdString() << ", typed " << c.Typed[k].toStdString() << "; boxes: "
                    << Modal.Texts().toStdString();
            for (const TMessageBoxRequest& box : Modal.Boxes())
                EXPECT_TRUE(box.Buttons == TMsgButtons::YesNo || box.Buttons == TMsgButtons::YesNoCancel)
                    << "no refusal: " << box.Text.toStdString();
        }
        // The window as the keys left it (PABULON_SHOTS unset: none).
        if (const QString folder = qEnvironmentVariable("PABULON_SHOTS"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            QString name = QString::fromStdString(c.Name);
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
            window->window()->grab().save(QDir(folder).filePath(QStringLiteral("grid-") + name + QStringLiteral(".png")));
        }
    }
};

TEST_F(EditableGridsAll, EveryGridTakesAValueWithEnterTabAndDownAndLeavesItWithEsc)
{
    constexpr int brStart = 2101, energy = 123, demoPriceList = 2, maize = 2001;
    const int ownRaw = NewOwnRaw();
    const auto ownRawOn = [ownRaw](int qltID) {
        return [ownRaw, qltID](TfmRawDict* b) {
            b->DctDM()->SetFilterByBeast(false);
            b->frmRawProps->frmRawQlt->SetFilterByBeast(false);
            b->DctDM()->RefreshDctData(kGrainsGroup, QString());
            b->DctDM()->SetCurrDctObjID(ownRaw);
            b->ShowCurrentRaw();
            QApplication::processEvents();
            EXPECT_TRUE(b->frmRawProps->frmRawQlt->RawQltDM()->mdsRawQlt.Locate(QStringLiteral("QLT_ID"), qltID));
        };
    };
    const auto productOn = [](int prodID, int qltID) {
        return [prodID, qltID](TfmAbstProdDict* b) {
            if (prodID) {
                EXPECT_TRUE(b->ProdDM()->mdsDct.Locate(QStringLiteral("PROD_ID"), prodID));
            }
            testing_support::SettleNavigation(b);
            if (qltID) {
                EXPECT_TRUE(b->ProdDM()->mdsProdqreq.Locate(QStringLiteral("QLT_ID"), qltID));
            }
        };
    };
    const auto firstRow = [](auto* b) { testing_support::SettleNavigation(b); };
    const std::vector<TGridCase> cases = {
        {"raw values of an own raw", Mdi<TfmRawDict>("TfmRawDict", ownRawOn(7)), "dgrRawQlt", ByField("QLT_VAL"),
         "QLT_ID", {"21", "22", "23", "24"}},
        {"humidity of an own raw, adjusted", Mdi<TfmRawDict>("TfmRawDict", ownRawOn(RawQltIDs::Humidity)), "dgrRawQlt",
         ByField("QLT_VAL"), "QLT_ID", {"11", "12", "13", "14"}, TMsgAnswer::Yes},
        {"humidity of an own raw, not adjusted", Mdi<TfmRawDict>("TfmRawDict", ownRawOn(RawQltIDs::Humidity)), "dgrRawQlt",
         ByField("QLT_VAL"), "QLT_ID", {"11", "12", "13", "14"}, TMsgAnswer::No},
        {"requirements of a product", Mdi<TfmAbstProdDict>("TfmRcpProdDict", productOn(brStart, energy), true),
         "dgrProdQltReq", ByField("QLT_MIN"), "QLT_ID;QLT_ID_2", {"291", "292", "293", "294"}},
        {"requirements of a ration", Mdi<TfmAbstProdDict>("TfmRacionProdDict", productOn(0, 0), true), "dgrProdQltReq",
         ByField("QLT_MAX"), "QLT_ID;QLT_ID_2", {"901", "902", "903", "904"}},
        {"product kinds", Mdi<TfmAbstDctBrowser>("TfmProdKindsDct", firstRow, true), "dgrDDB", ByField("PROD_KIND_NAME"),
         "", {"Kind A", "Kind B", "Kind C", "Kind D"}},
        {"input recommendations", Mdi<TfmAbstDctBrowser>("TfmRawInputNorms", firstRow, true), "dgrDDB",
         ByField("RAW_INPUT_NORM_NAME"), "", {"Norm A", "Norm B", "Norm C", "Norm D"}},
        {"currencies", Mdi<TfmAbstDctBrowser>("TfmCurrencyDct", firstRow), "dgrDDB", ByField("EXCHANGE_RATE"), "",
         {"2", "3", "4", "5"}},
        {"kinds of compound feed", Mdi<TfmAbstDctBrowser>("TfmRcpProdTypesDct", firstRow, true), "dgrDDB",
         ByField("PROD_OVER_PRICE"), "", {"6", "7", "8", "9"}},
        {"units", Mdi<TfmAbstDctBrowser>("TfmMeasureDct", firstRow, true), "dgrDDB", ByField("MEASURE_NAME"), "MEASURE_ID",
         {"u1", "u2", "u3", "u4"}},
        {"price list", Modal_<TfmPriceList>("miHotRawList", [&](TfmPriceList* b) {
             b->frmGroups->SetSelGroupID(demoPriceList);
             testing_support::SettleNavigation(b);
             EXPECT_TRUE(b->PriceDM()->Table()->Locate(QStringLiteral("RAW_ID"), maize));
             testing_support::SettleNavigation(b);
         }),
         "dgrDDB", ByField("PRICE"), "RAW_ID", {"9001", "9002", "9003", "9004"}},
        {"values of a price-list row", Modal_<TfmPriceList>("miHotRawList", [&](TfmPriceList* b) {
             b->frmGroups->SetSelGroupID(demoPriceList);
             testing_support::SettleNavigation(b);
             EXPECT_TRUE(b->PriceDM()->Table()->Locate(QStringLiteral("RAW_ID"), maize));
             testing_support::SettleNavigation(b);
         }),
         "dgrRawQlt", ByField("QLT_VAL"), "QLT_ID", {"41", "42", "43", "44"}, TMsgAnswer::Yes,
         [](TDataSet& rows) { return rows.Locate(QStringLiteral("QLT_ID"), 7); }},
        {"values of input recommendations", Mdi<TfmAbstDctBrowser>("TfmRawInputNorms", firstRow, true), "dgrValues",
         ByField("RAW_MIN"), "", {"1", "2", "3", "4"}},
        {"input norms of a product", Mdi<TfmRcpProdDict>("TfmRcpProdDict", [&](TfmRcpProdDict* b) {
             productOn(brStart, 0)(b);
             // The product's own rows beside the rows of its norm set.
             b->pgcProdProperties->setCurrentWidget(b->tsRawInputNorms);
             b->cbxProdNorms->setCurrentIndex(b->cbxProdNorms->findData(3));
             QApplication::processEvents();
         }, true),
         "dgrRawInputNorms", ByField("RAW_MAX"), "RAW_ID", {"51", "52", "53", "54"}, TMsgAnswer::Yes,
         [](TDataSet& rows) { return rows.Locate(QStringLiteral("RAW_ID"), 2002); }},
        {"translation of the database", Modal_<TfmTransEditorDB>("miTransDB", {}), "dgrTrans", ByField("TRANSLATED"), "",
         {"t1", "t2", "t3", "t4"}},
        {"translation of the interface", Modal_<TfmTransEditorUI>("miTransUI", {}), "dgrProperties", ByField("TRANSLATED"),
         "", {"t1", "t2", "t3", "t4"}},
        {"recipe editor, raws", RecipeEditor(), "dgrDDB", RecipeColumn(mdstMultiblendData, mbctMinPercent), "",
         {"1", "2", "3", "4"}},
        {"recipe editor, nutrients", RecipeEditor(), "dgrRcpQM", RecipeColumn(mdstRcpQltData, mbctMinPercent), "",
         {"1", "2", "3", "4"}},
        {"recipe editor, values of a raw", RecipeEditor(), "dgrRawQM", ByField("QLT_VAL"), "QLT_ID", {"31", "32", "33", "34"}, TMsgAnswer::Yes,
         [](TDataSet& rows) { return rows.Locate(QStringLiteral("QLT_ID;CAN_EDIT"), QVariantList{7, true}); }},
    };
    for (const TGridCase& c : cases) {
        SCOPED_TRACE(c.Name);
        bool driven = false;
        c.Open([&](QWidget* window) {
            driven = true;
            // No column of the window is headed by its field's name.
            for (TDBGridEh* g : window->findChildren<TDBGridEh*>())
                for (const auto& col : g->Columns())
                    if (col->Visible()) {
                        EXPECT_NE(col->Title().Caption(), col->FieldName()) << g->objectName().toStdString();
                    }
            Drive(c, window);
        });
        EXPECT_TRUE(driven);
    }
}

// The recipe editor in the Russian interface: a nutrient's value has room
// in the nutrient grid, numbers read "28 243,12" and dates "18.12.2026";
// a column of the raw values widened by the user is as wide when the
// editor opens again.
TEST_F(EditableGridsAll, TheRecipeEditorShowsItsNumbersAndKeepsAWidenedColumn)
{
    const auto shot = [](QWidget* w, const char* name) {
        const QString folder = qEnvironmentVariable("PABULON_SHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QApplication::processEvents();
        w->grab().save(QDir(folder).filePath(QString::fromLatin1(name)));
    };
    int widened = 0;
    RecipeEditor()([&](QWidget* window) {
        auto* editor = qobject_cast<TfmRecipeEditor*>(window);
        ASSERT_TRUE(editor);
        TMixedFeedRcpData* rcp = editor->ActiveRcp();
        ASSERT_TRUE(rcp);
        editor->acRcpOptimization->trigger();
        QApplication::processEvents();
        ASSERT_NE(rcp->Calc().CalcState(), rcsRcpNotCalc);
        // The raw cost as the Russian interface writes it.
        const QString cost = FormatFloat(QStringLiteral("#,##0.00"), rcp->RawCost());
        EXPECT_TRUE(cost.contains(QChar(0x00A0)) && cost.contains(QLatin1Char(','))) << cost.toStdString();
        bool costShown = false;
        for (const QLineEdit* edit : editor->findChildren<QLineEdit*>())
            costShown = costShown || edit->text().startsWith(cost);
        EXPECT_TRUE(costShown) << cost.toStdString();
        EXPECT_EQ(editor->edtAttrDate->text(), editor->edtAttrDate->date().toString(QStringLiteral("dd.MM.yyyy")));
        // Every nutrient's value is shown whole in its column.
        TDBGridEh* qlt = editor->dgrRcpQM;
        const TColumnEh* pct = editor->ColumnsCache().RcpColumn(0, mdstRcpQltData, mbctPercent);
        ASSERT_TRUE(pct);
        TDataSet& rows = *qlt->DataSet();
        const QFontMetrics fm(pct->Font());
        for (int r = 0; r < rows.Rows().DisplayRowCount(); ++r) {
            const TDataSet::TRecordScope row(rows, r);
            const QString text = pct->Field()->DisplayText();
            EXPECT_LE(fm.horizontalAdvance(text) + 6, qlt->columnWidth(pct->Index())) << text.toStdString();
        }
        shot(editor, "recipe-editor-optimised.png");
        // The user widens the value column of the raw's values.
        TDBGridEh* values = editor->dgrRawQM;
        Reveal(values);
        QApplication::processEvents();
        const TColumnEh* value = values->FindFieldColumn(QStringLiteral("QLT_VAL"));
        ASSERT_TRUE(value);
        widened = values->columnWidth(value->Index()) + 43;
        values->horizontalHeader()->resizeSection(value->Index(), widened);
        EXPECT_EQ(values->columnWidth(value->Index()), widened);
    });
    ASSERT_GT(widened, 0);
    RecipeEditor()([&](QWidget* window) {
        auto* editor = qobject_cast<TfmRecipeEditor*>(window);
        ASSERT_TRUE(editor);
        TDBGridEh* values = editor->dgrRawQM;
        Reveal(values);
        QApplication::processEvents();
        const TColumnEh* value = values->FindFieldColumn(QStringLiteral("QLT_VAL"));
        ASSERT_TRUE(value);
        EXPECT_EQ(values->columnWidth(value->Index()), widened);
        shot(editor, "recipe-editor-reopened.png");
    });
}

} // namespace
