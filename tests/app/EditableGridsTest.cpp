// Every grid of the program that takes input, driven as a user drives it on
// a signed-in application opened from the main window: a value typed into a
// cell and Enter, Tab, Down or Esc; the window survives, and the value is
// taken (or, after Esc, left as it was). Questions are real modal boxes
// answered once they have the focus, so that an open cell editor loses it
// and is closed while the value is being written, as for a user.
#include "AppDbTestSupport.h"

#include "app/RootAppPanel.h"
#include "core/WindowList.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/raw/forms/RawDictDM.h"
#include "dictionaries/raw/forms/RawPropsFrame.h"
#include "dictionaries/raw/forms/RawQltDM.h"
#include "dictionaries/raw/forms/RawQltFrame.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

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
        TRawDct& raws = *AppRawDct();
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
        EXPECT_DOUBLE_EQ(AppRawDct()->GetByID(rawID)->RawQltList().GetByID(RawQltIDs::Humidity)->Value(), typed.toDouble());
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
        EXPECT_DOUBLE_EQ(AppRawDct()->GetByID(rawID)->RawQltList().GetByID(7)->Value(), 21);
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

} // namespace
