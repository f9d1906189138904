// The schema editor as a technologist drives it on a copy of the
// distribution database: the demo line opened on the canvas, elements
// placed, linked (under the rules and refused with their texts), moved and
// deleted with the mouse and the keys, the element menus, the line saved
// under another name and opened again, exported to a ".txt" file equal to
// the stored text, a damaged file refused, a group copied and pasted, and
// the save that fails keeping the editor's changes.
#include "TechFormsDb.h"

#include "core/forms/FormSupport.h"
#include "platform/firebird/FbTransaction.h"
#include "technology/forms/TechDozatorFixRaw.h"
#include "technology/forms/TechEditor.h"
#include "technology/forms/TechSchemaDialogs.h"
#include "technology/forms/TechViewOrFrame.h"
#include "technology/schema/TechSchemaText.h"
#include "tests/support/Shots.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace tech_forms_test;

namespace {

const QSize kScreen(1920, 1080); // the demo line's own screen

class TechEditor : public TechFormsDb {
protected:
    // Stands in for what the editor asks of the outside: the screen size, a file, a colour and the
    // showing of a menu. No system dialog opens, so nothing blocks. The lambdas read the fixture's
    // members when they are called, so a test sets ChosenFile just before the command that needs
    // it. They hold this, so the editors must not outlive the fixture.
    TTechEditorDesk Desk()
    {
        TTechEditorDesk desk;
        desk.Screen = [this] { return Screen; };
        desk.ChooseFile = [this](TTechFileKind, bool) { return ChosenFile; };
        desk.ChooseColour = [](QColor) { return QColor(Qt::blue); };
        desk.Popup = [this](QMenu* menu, QPoint) { LastMenu = menu; };
        return desk;
    }
    TfmTechEditor* OpenEditor()
    {
        // The fixture owns the windows and the pointer returned is valid until TearDown. A test
        // may have several editors open on the same database.
        Editors.push_back(std::make_unique<TfmTechEditor>(Context, Desk(), TfmTechEditor::TOptions{}));
        TfmTechEditor* w = Editors.back().get();
        w->resize(1300, 800);
        w->show();
        // Shortcuts such as Ctrl+S reach the active window only, so it is activated before keys
        // are sent.
        w->activateWindow();
        // Loads the active schema, or offers the list of schemas in a modal dialog when there is
        // none. A test without an active schema must have its dialog driver ready before this
        // call.
        w->InitBrowser();
        QApplication::processEvents();
        return w;
    }
    void TearDown() override
    {
        // The unique_ptrs own the windows. With the attribute off, a close during the teardown
        // does not make Qt delete a window that its pointer deletes as well.
        for (auto& w : Editors)
            w->setAttribute(Qt::WA_DeleteOnClose, false);
        // The editors go before the base fixture is torn down, because they were built on its
        // Context.
        Editors.clear();
        TechFormsDb::TearDown();
    }
    // The mouse on the canvas, as the user presses, moves and lets go.
    static void Mouse(QWidget* canvas, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        // Follows Qt's own events: a move names no button as its cause but reports the one held,
        // and a release no longer counts the button let go. Code that tells a drag from a plain
        // move by buttons() depends on this.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, QPointF(at), QPointF(canvas->mapToGlobal(at)), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
        // sendEvent returns after the canvas has handled the event; processEvents then runs what
        // the handler queued, such as repaints.
        QApplication::sendEvent(canvas, &e);
        QApplication::processEvents();
    }
    static void Drag(QWidget* canvas, QPoint from, QPoint to, bool release = true)
    {
        Mouse(canvas, QEvent::MouseButtonPress, from);
        // Goes in quarters, so the canvas sees real moves and not one jump: from (0,0) to (100,40)
        // by (25,10), (50,20) and (75,30). The fourth step lands on the target. With release false
        // the button stays down and the caller has to let it go.
        for (int step = 1; step <= 4; ++step)
            Mouse(canvas, QEvent::MouseMove, from + (to - from) * step / 4);
        if (release)
            Mouse(canvas, QEvent::MouseButtonRelease, to);
    }
    static TEquipment* Numbered(TfmTechEditor* w, int number, int classID)
    {
        // Number and class must both match. Null is returned when no element fits, so a number
        // that may be missing has to be checked before use.
        for (const auto& e : w->Drawing().Elements())
            if (e->NumEquipment() == number && e->EquipmentClassID() == classID)
                return e.get();
        return nullptr;
    }
    // An add command, then a press on the canvas.
    static TEquipment* Place(TfmTechEditor* w, QAction* command, QPoint at)
    {
        command->trigger();
        Mouse(w->Canvas(), QEvent::MouseButtonPress, at);
        Mouse(w->Canvas(), QEvent::MouseButtonRelease, at);
        // New elements are added at the end of the list, so the last one is the one just placed.
        // The pointer stays good while the list grows, until the element is deleted.
        return w->Drawing().Elements().back().get();
    }
    // Saves under a new name through the name dialog.
    static void SaveAs(TfmTechEditor* w, const QString& name)
    {
        // The driver exists before the command is triggered, because the dialog is modal and
        // trigger() comes back only after it has closed. The count shows that the name was asked
        // for exactly once.
        TDialogDriver<TfmSetNameSchema> driver([&](TfmSetNameSchema& d) {
            d.edtName->setText(name);
            QTest::mouseClick(d.btnOk, Qt::LeftButton);
        });
        w->acVisualSaveAsTechSchema->trigger();
        EXPECT_EQ(driver.Count, 1);
    }
    QByteArray StoredData(const QString& name)
    {
        return Scalar(QStringLiteral("select DATA from TECH_SCHEMA where NAME = ?"), {name}).toByteArray();
    }

    QSize Screen = kScreen;
    QString ChosenFile;
    // Set by the desk when a menu would pop up, and null until the first right press. The menu is
    // not shown, so tests trigger its actions directly.
    QMenu* LastMenu = nullptr;
    std::vector<std::unique_ptr<TfmTechEditor>> Editors;
};

// Empty when the variable is not set; the tests then skip their extra pictures.
QString ShotsDir() { return qEnvironmentVariable("PABULON_SHOTS"); }

TEST_F(TechEditor, OpensTheActiveDemoLineOnThePaintedCanvas)
{
    TfmTechEditor* w = OpenEditor();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Редактор технологической схемы - Демонстрационная линия"));
    EXPECT_EQ(w->ActiveSchema(), 1);
    EXPECT_FALSE(w->Modified());
    // 24 bunkers, 2 account capacities, 6 dosing units, 2 mixers and 1 finished product make 35.
    EXPECT_EQ(w->Drawing().Elements().size(), 35u);
    TEquipment* mixer = Numbered(w, 28, ecAmalgamator);
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->Bounds().topLeft(), QPoint(700, 500));
    EXPECT_EQ(mixer->PartnersTop().size(), 5u);
    // The dosing units take the hints of their models.
    TEquipment* dozator = Numbered(w, 29, ecDozator);
    EXPECT_TRUE(dozator->Hint().startsWith(QStringLiteral("<IMG src=\"IDX:75\"> ")));
    EXPECT_TRUE(dozator->Hint().contains(QStringLiteral("НмПД: <FONT COLOR = \"clRed\">")));
    // Nothing has changed since loading, so there is nothing to save, while zooming is open at
    // once.
    EXPECT_FALSE(w->acVisualSaveTechSchema->isEnabled());
    EXPECT_TRUE(w->acZoomIn->isEnabled());
    testing_support::SaveShot(w, "tech-editor-demo-line");
}

TEST_F(TechEditor, LinksUnderTheRulesAndRefusesWithTheirText)
{
    TfmTechEditor* w = OpenEditor();
    QWidget* canvas = w->Canvas();
    TEquipment* bunker = Place(w, w->acAddBunker, {400, 300});
    EXPECT_EQ(bunker->NumEquipment(), 27); // after the highest bunker, 26
    EXPECT_TRUE(w->Modified());
    TEquipment* dozator = Numbered(w, 29, ecDozator);
    const QPoint bottomGlue = bunker->PositionGlueBottom();
    const QPoint onDozator = dozator->Bounds().center();
    // The line follows the mouse while it is drawn.
    Drag(canvas, bottomGlue, onDozator, false);
    // The button is still down, so the link is being drawn and neither element has a partner yet.
    // The release on the dosing unit makes it.
    EXPECT_EQ(w->Canvas()->State(), TfmTechViewOrFrame::TState::Linking);
    EXPECT_EQ(w->Canvas()->LinkEnd(), onDozator);
    testing_support::SaveShot(w, "tech-editor-link-drawn");
    Mouse(canvas, QEvent::MouseButtonRelease, onDozator);
    ASSERT_EQ(bunker->PartnersBottom().size(), 1u);
    EXPECT_EQ(bunker->PartnersBottom().front(), dozator);
    // A link is kept at both ends, and the new partner comes last in the list of each.
    EXPECT_EQ(dozator->PartnersTop().back(), bunker);
    EXPECT_TRUE(BoxTexts().empty());

    // Below a bunker only a dosing unit.
    TEquipment* mixer = Numbered(w, 28, ecAmalgamator);
    Drag(canvas, bunker->PositionGlueBottom(), mixer->Bounds().center());
    EXPECT_EQ(BoxTexts(), std::vector<QString>{QStringLiteral("Снизу к бункеру можно подключать только дозатор.")});
    // The counts at both ends are as before: a refused link must not leave half of itself on
    // either element.
    EXPECT_EQ(bunker->PartnersBottom().size(), 1u);
    EXPECT_EQ(mixer->PartnersTop().size(), 5u);
}

TEST_F(TechEditor, MovesAndDeletesWithTheMouseAndTheKeys)
{
    TfmTechEditor* w = OpenEditor();
    QWidget* canvas = w->Canvas();
    TEquipment* bunker = Place(w, w->acAddBunker, {400, 300});
    TEquipment* dozator = Numbered(w, 29, ecDozator);
    // Linked in code, without the rules of the mouse, so that the deletion below has a link to
    // take away.
    TTechDrawing::Link(bunker, TGlueSide::Bottom, dozator);
    // Dragged by its picture, the element follows the mouse.
    Drag(canvas, {408, 350}, {508, 380});
    // Gripped at (408,350) and let go at (508,380), the element moves by the difference (100,30),
    // from (400,300) to (500,330). Its corner does not jump to the mouse.
    EXPECT_EQ(bunker->Bounds().topLeft(), QPoint(500, 330));
    // A rubber band from bottom right to top left selects it alone.
    Drag(canvas, {540, 460}, {480, 320});
    ASSERT_EQ(w->Drawing().Selected(), std::vector<TEquipment*>{bunker});
    EXPECT_TRUE(w->acDelSchema->isEnabled());
    // Counted before the key, since the deletion destroys the bunker and its pointer may not be
    // used afterwards. What can still be checked is the number of elements and the dosing unit's
    // partners.
    const size_t before = w->Drawing().Elements().size();
    QTest::keyClick(w, Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_EQ(w->Drawing().Elements().size(), before - 1);
    EXPECT_EQ(dozator->PartnersTop().size(), 8u); // the demo's own eight stay
}

TEST_F(TechEditor, ElementMenusSetNumbersParametersAndDelete)
{
    TfmTechEditor* w = OpenEditor();
    // Searches the menu popped up last, at the time of the call, by the exact text; null when
    // there is no such entry.
    auto action = [this](const QString& text) -> QAction* {
        for (QAction* a : LastMenu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    };
    TEquipment* dozator = Numbered(w, 30, ecDozator);
    // The press alone brings up the menu, so no release is sent.
    Mouse(w->Canvas(), QEvent::MouseButtonPress, dozator->Bounds().center(), Qt::RightButton);
    ASSERT_NE(LastMenu, nullptr);
    ASSERT_NE(action(QStringLiteral("СДЕЛАТЬ ВРУЧНУЮ")), nullptr);
    // The entry is in the menu but hidden, because binding raws to dosing units is off here. The
    // test of the binding window switches it on and finds the same entry visible.
    EXPECT_FALSE(action(QStringLiteral("Допустимые компоненты"))->isVisible());
    action(QStringLiteral("СДЕЛАТЬ ВРУЧНУЮ"))->trigger();
    EXPECT_EQ(dozator->Params(), QStringLiteral("Dilute=1"));

    TEquipment* bunker = Numbered(w, 3, ecBunker);
    Mouse(w->Canvas(), QEvent::MouseButtonPress, bunker->Bounds().center(), Qt::RightButton);
    // Refused are zero, a negative number, the largest 32-bit integer and a text that is no
    // number. The valid 40 comes last, because the refusals are checked against the old number 3,
    // which it replaces.
    const struct {
        const char* Typed;
        bool Taken;
    } numbers[] = {{"0", false}, {"-4", false}, {"2147483647", false}, {"abc", false}, {"40", true}};
    for (const auto& n : numbers) {
        Boxes.Clear();
        // Each round has its own driver, gone at the end of the round, and the boxes are cleared
        // first, so the texts compared belong to this input alone.
        TDialogDriver<TfmTechPrompt> driver([&](TfmTechPrompt& d) {
            d.edtValue->setText(QString::fromLatin1(n.Typed));
            d.accept();
        });
        action(QStringLiteral("Задать номер бункера"))->trigger();
        EXPECT_EQ(bunker->NumEquipment(), n.Taken ? 40 : 3) << n.Typed;
        EXPECT_EQ(BoxTexts(), n.Taken ? std::vector<QString>{} : std::vector<QString>{QStringLiteral("Неправильно задан номер бункера.")})
            << n.Typed;
    }
    // The hint holds the number in its text, so a change of the number has to build it anew.
    EXPECT_EQ(bunker->Hint(), QStringLiteral("<IMG src=\"IDX:74\"> Содержимое бункера №40 - <FONT COLOR = \"clRed\">Зерновые</FONT>"));
    const size_t before = w->Drawing().Elements().size();
    action(QStringLiteral("Удалить бункер"))->trigger();
    EXPECT_EQ(w->Drawing().Elements().size(), before - 1);
}

TEST_F(TechEditor, SavesUnderAnotherNameAndOpensItAgainEqual)
{
    TfmTechEditor* w = OpenEditor();
    Place(w, w->acAddBunker, {400, 300});
    SaveAs(w, QStringLiteral("Линия 2"));
    EXPECT_FALSE(w->Modified());
    EXPECT_EQ(w->SchemaName(), QStringLiteral("Линия 2"));
    // The demo line and the new one: saving under another name adds a row and leaves the old one
    // in place.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from TECH_SCHEMA")).toInt(), 2);
    const int id = Scalar(QStringLiteral("select TECH_SCHEMA_ID from TECH_SCHEMA where NAME = ?"), {QStringLiteral("Линия 2")}).toInt();
    EXPECT_LT(id, 0); // keys the editor gives are negated
    EXPECT_EQ(w->ActiveSchema(), id);
    // The demo line stays the active one.
    EXPECT_EQ(TfmOpenSchema::GetTechSchemaIDActiveSchema(Db.get()), 1);
    const QByteArray stored = StoredData(QStringLiteral("Линия 2"));

    // A second editor, which shares nothing with the first but the database, so equality with the
    // stored bytes proves the way out and back.
    TfmTechEditor* again = OpenEditor();
    ASSERT_TRUE(again->LoadSchema(id));
    // The 35 elements of the demo line and the bunker placed above.
    EXPECT_EQ(again->Drawing().Elements().size(), 36u);
    EXPECT_EQ(TTechSchemaText::ToStored(again->SchemaText()), stored);

    // The exported file is the stored text byte for byte.
    ChosenFile = Dir.filePath(QStringLiteral("TechSchemaCode.txt"));
    // The desk gives the same name for saving and for opening, so the file written here is the one
    // read back below.
    again->acSaveTSAsCode->trigger();
    QFile file(ChosenFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), stored);
    file.close();
    // And it reads back as a schema not stored, named anew.
    again->acOpenCodeTS->trigger();
    EXPECT_EQ(again->SchemaName(), QStringLiteral("Новая схема"));
    // 0 means that the schema has no row in the database, so the next save has to ask for a name.
    EXPECT_EQ(again->ActiveSchema(), 0);
    EXPECT_EQ(TTechSchemaText::ToStored(again->SchemaText()), stored);
}

TEST_F(TechEditor, SavingWithNoActiveSchemaActivatesTheNewestNotTheLargestKey)
{
    Exec(QStringLiteral("update TECH_SCHEMA set IS_ACTIVE = 0"));
    // No active schema: the list is offered, and given up a new schema starts.
    TDialogDriver<TfmOpenSchema> giveUp([](TfmOpenSchema& d) { d.reject(); });
    // The driver that gives up the list must stand before this line, as the list opens while the
    // editor starts.
    TfmTechEditor* w = OpenEditor();
    EXPECT_EQ(giveUp.Count, 1);
    // A new schema is not quite empty: it begins with the finished product.
    EXPECT_EQ(w->Drawing().Elements().size(), 1u);
    ASSERT_TRUE(w->LoadSchema(1));
    SaveAs(w, QStringLiteral("Новая линия"));
    const int id = Scalar(QStringLiteral("select TECH_SCHEMA_ID from TECH_SCHEMA where NAME = ?"), {QStringLiteral("Новая линия")}).toInt();
    // The editor's keys are negative and the demo line has 1, so picking the largest key would
    // activate the demo line. The schema just saved must win.
    EXPECT_EQ(TfmOpenSchema::GetTechSchemaIDActiveSchema(Db.get()), id);
}

TEST_F(TechEditor, RefusesADamagedFileAndKeepsTheSchemaShown)
{
    TfmTechEditor* w = OpenEditor();
    // The whole text is kept, since a load that fails halfway could leave the name right and the
    // elements or the zoom changed.
    const QString before = w->SchemaText();
    // Three ways to fail: an equipment line that cannot be parsed after valid sections, a zoom
    // that is no number before a well-formed line, and a file with nothing in it.
    const struct {
        const char* Name;
        QByteArray Data;
    } files[] = {
        {"broken-line.txt", "[SCREEN]\r\nWidth=1920\r\nHeight=1080\r\n[ZOOM]\r\nCoeff=0\r\n[PROPERTY_EQUIPMENT]\r\nN^1=garbage\r\n"},
        {"zoom-text.txt", "[ZOOM]\r\nCoeff=big\r\n[PROPERTY_EQUIPMENT]\r\nN^1=\\1/<1>(0)~0|[]{}@1x1&$`\r\n"},
        {"empty.txt", ""},
    };
    for (const auto& f : files) {
        Boxes.Clear();
        ChosenFile = Dir.filePath(QString::fromLatin1(f.Name));
        QFile out(ChosenFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.Data);
        // Closed before the command, so that the data is on disk when the editor reads it.
        out.close();
        w->acOpenCodeTS->trigger();
        EXPECT_EQ(BoxTexts(), std::vector<QString>{QStringLiteral("Технологическую схему не удалось загрузить.")}) << f.Name;
        EXPECT_EQ(w->SchemaName(), QStringLiteral("Демонстрационная линия"));
        EXPECT_EQ(w->SchemaText(), before) << f.Name;
    }
}

TEST_F(TechEditor, CopiesAndPastesAGroupWithItsOwnLinks)
{
    TfmTechEditor* w = OpenEditor();
    w->acNewSchema->trigger(); // not modified: no question
    ASSERT_EQ(w->Drawing().Elements().size(), 1u); // the finished product
    // The finished product is element 0, so these three are 1, 2 and 3, and the pasted pair will
    // be 4 and 5.
    TEquipment* bunker = Place(w, w->acAddBunker, {40, 40});
    TEquipment* dozator = Place(w, w->acAddDozator, {34, 200});
    TEquipment* mixer = Place(w, w->acAddAmalgamator, {200, 300});
    Drag(w->Canvas(), bunker->PositionGlueBottom(), dozator->Bounds().center());
    Drag(w->Canvas(), dozator->PositionGlueBottom(), mixer->Bounds().center());
    ASSERT_EQ(dozator->PartnersBottom().size(), 1u);
    // The bunker and its dosing unit, not the mixer.
    Drag(w->Canvas(), {20, 20}, {70, 260});
    // The band from (20,20) to (70,260) reaches the bunker at (40,40) and the dosing unit at
    // (34,200); the mixer at (200,300) lies outside.
    ASSERT_EQ(w->Drawing().Selected().size(), 2u);
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(w->CopyBuffer().isEmpty());
    EXPECT_TRUE(w->acPasteSchema->isEnabled());
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    // The key only starts the pasting: the group hangs on the mouse until a press puts it down.
    EXPECT_EQ(w->Canvas()->State(), TfmTechViewOrFrame::TState::Pasting);
    Mouse(w->Canvas(), QEvent::MouseMove, {400, 40});
    Mouse(w->Canvas(), QEvent::MouseButtonPress, {400, 40});
    Mouse(w->Canvas(), QEvent::MouseButtonRelease, {400, 40});
    ASSERT_EQ(w->Drawing().Elements().size(), 6u);
    TEquipment* pastedBunker = w->Drawing().Elements()[4].get();
    TEquipment* pastedDozator = w->Drawing().Elements()[5].get();
    EXPECT_EQ(pastedBunker->EquipmentClassID(), ecBunker);
    // The copy does not keep the number 1 of its original, which is taken, but gets the next free
    // one.
    EXPECT_EQ(pastedBunker->NumEquipment(), 2);
    // The group's corner takes the smallest left and top of its members, 34 from the dosing unit
    // and 40 from the bunker. The corner lands on (400,40), so the bunker stands 40 - 34 = 6 to
    // the right of it.
    EXPECT_EQ(pastedBunker->Bounds().topLeft(), QPoint(400 + 6, 40)); // the group's corner at the mouse
    // The link is rebuilt between the copies; a pointer to the original bunker here would tie the
    // two groups together.
    ASSERT_EQ(pastedDozator->PartnersTop(), std::vector<TEquipment*>{pastedBunker});
    EXPECT_TRUE(pastedDozator->PartnersBottom().empty()); // the mixer was not copied
    EXPECT_TRUE(pastedBunker->Visible());
    EXPECT_FALSE(w->Drawing().HasSelected());
}

TEST_F(TechEditor, AFailedSaveSaysSoAndKeepsTheChanges)
{
    TfmTechEditor* w = OpenEditor();
    w->acNewSchema->trigger();
    TEquipment* a = Place(w, w->acAddBunker, {40, 40});
    TEquipment* b = Place(w, w->acAddBunker, {100, 40});
    // Both bunkers are given the number 5 in code, which makes a schema that the check on saving
    // must refuse.
    a->SetNumEquipment(5);
    b->SetNumEquipment(5);
    Boxes.Clear();
    SaveAs(w, QStringLiteral("Двойные номера"));
    // The numbers are checked after the name was given: SaveAs has already seen its dialog once
    // when this box appears.
    EXPECT_EQ(BoxTexts(), std::vector<QString>{QStringLiteral("В схеме содержатся 2 бункера с одинаковым номером \"5\".")});
    EXPECT_TRUE(w->Modified());
    // The two bunkers at fault are selected, so the user can see which ones share the number.
    EXPECT_TRUE(a->Selected() && b->Selected());
    // The finished product and the two bunkers: the refusal takes nothing off the canvas.
    EXPECT_EQ(w->Drawing().Elements().size(), 3u);
    EXPECT_EQ(w->SchemaName(), QStringLiteral("Новая схема"));
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from TECH_SCHEMA where NAME = ?"), {QStringLiteral("Двойные номера")}).toInt(), 0);
    // Closing asks, and a failing save keeps the window open.
    Boxes.Clear();
    // Yes to the question on closing starts a save, which asks for the name and fails on the same
    // two numbers. The close is then refused, so the changes are not lost.
    Boxes.SetAnswer(TMsgAnswer::Yes);
    TDialogDriver<TfmSetNameSchema> driver([](TfmSetNameSchema& d) {
        d.edtName->setText(QStringLiteral("Двойные номера"));
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
    });
    EXPECT_FALSE(w->close());
    // The first box is the question; the text of the failed save comes after it.
    EXPECT_EQ(BoxTexts().front(), QStringLiteral("Сохранить схему \"Новая схема\"?"));
}

TEST_F(TechEditor, ZoomStopsAtItsLimitsAndTheDialogsShowWhatTheyCount)
{
    TfmTechEditor* w = OpenEditor();
    TEquipment* mixer = Numbered(w, 28, ecAmalgamator);
    const QSize natural = mixer->Bounds().size();
    // Two more steps than the limit of 6 allows. At the limit the command is disabled, and
    // trigger() on a disabled action does nothing.
    for (int i = 0; i < 8; ++i)
        w->acZoomIn->trigger();
    EXPECT_EQ(w->ZoomLevel(), 6);
    EXPECT_FALSE(w->acZoomIn->isEnabled());
    // The mixer grows by 6 in width and 5 in height with each level, so six levels add 36 and 30.
    EXPECT_EQ(mixer->Bounds().size(), natural + QSize(6 * 6, 6 * 5));
    // From 6 down to -2 takes eight steps; the last two of the ten must have no effect.
    for (int i = 0; i < 10; ++i)
        w->acZoomOut->trigger();
    EXPECT_EQ(w->ZoomLevel(), -2);
    EXPECT_FALSE(w->acZoomOut->isEnabled());

    // The labels are read inside the driver, because the dialog lives only while the command runs.
    // The count checked afterwards proves that these lines were reached.
    TDialogDriver<TfmTechSchemaStatistics> stats([](TfmTechSchemaStatistics& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Описание  схемы"));
        EXPECT_EQ(d.lbCountBunker->text(), QStringLiteral("24"));
        EXPECT_EQ(d.lbCountAccountCapacity->text(), QStringLiteral("2"));
        EXPECT_EQ(d.lbCountDozator->text(), QStringLiteral("6"));
        EXPECT_EQ(d.lbCountAmalgamator->text(), QStringLiteral("2"));
        EXPECT_EQ(d.lbCountFinishedFoods->text(), QStringLiteral("1"));
        testing_support::SaveShot(&d, "tech-schema-statistics");
    });
    w->acStatisticsSchema->trigger();
    EXPECT_EQ(stats.Count, 1);

    // The grid dialog: the densities follow the kind.
    TfmSetTechGrid* grid = w->GridDialog();
    // Each kind of grid keeps its own density. Kind 1 starts at 30 and is set to 40; kind 0 shows
    // its 16; back at kind 1 the 40 is there again.
    grid->SetTypeGrid(1);
    EXPECT_EQ(grid->UpDownDensityX->value(), 30);
    EXPECT_EQ(grid->UpDownDensityX->minimum(), 10);
    grid->UpDownDensityX->setValue(40);
    grid->SetTypeGrid(0);
    EXPECT_EQ(grid->UpDownDensityX->value(), 16);
    grid->SetTypeGrid(1);
    EXPECT_EQ(grid->UpDownDensityX->value(), 40);
    EXPECT_EQ(w->Canvas()->PaintOptions().Grid.tpGrid, 1);
    w->acSetGrid->trigger();
    testing_support::SaveShot(grid, "tech-set-grid");
    testing_support::SaveShot(w, "tech-editor-line-grid");
}

TEST_F(TechEditor, WithLinkingOffAPressOnALinkedGlueTakesTheLinkUp)
{
    TfmTechEditor* w = OpenEditor();
    // With linking on, a drag from the glue point would draw a new link. Off, the same drag picks
    // up the link that is already there.
    w->acLink->setChecked(false);
    TEquipment* bunker = Numbered(w, 1, ecBunker);
    TEquipment* dozator = Numbered(w, 29, ecDozator);
    TEquipment* other = Numbered(w, 9, ecBunker);
    // The end at the bunker is carried to another bunker; the dosing unit's end stays.
    Drag(w->Canvas(), bunker->PositionGlueBottom(), other->Bounds().center());
    EXPECT_TRUE(bunker->PartnersBottom().empty());
    EXPECT_EQ(other->PartnersBottom().back(), dozator);
    // Still eight: the link was carried from one bunker to the other, not added, and the dosing
    // unit lost one partner and gained one.
    EXPECT_EQ(dozator->PartnersTop().size(), 8u);
    EXPECT_TRUE(BoxTexts().empty());
    // Let go on the empty canvas, the link stays removed.
    TEquipment* second = Numbered(w, 2, ecBunker);
    Drag(w->Canvas(), second->PositionGlueBottom(), {600, 700});
    EXPECT_TRUE(second->PartnersBottom().empty());
    // One fewer than before: a link let go over nothing is removed at both ends, and no box is
    // shown.
    EXPECT_EQ(dozator->PartnersTop().size(), 7u);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(TechEditor, ViewModeHidesTheEditingCommandsAndClosesWithoutAsking)
{
    // Built here and not by OpenEditor, which passes default options.
    Editors.push_back(std::make_unique<TfmTechEditor>(Context, Desk(), TfmTechEditor::TOptions{1, QStringLiteral("Активная схема")}));
    TfmTechEditor* w = Editors.back().get();
    w->show();
    w->InitBrowser();
    // The caption given in the options takes the place of the editor's own words before the
    // schema's name.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Активная схема - Демонстрационная линия"));
    for (QAction* a : {w->acNewSchema, w->acVisualOpenSchema, w->acVisualSaveTechSchema, w->acVisualSaveAsTechSchema,
                       w->acCheckTechSchema, w->acAddBunker, w->acAddFinishedFoods, w->acLink})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    EXPECT_TRUE(w->acStatisticsSchema->isVisible());
    w->acZoomIn->trigger(); // modified
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(TechEditor, ADosingUnitsMenuOpensTheBindingWindowOfItsModel)
{
    TfmTechEditor* w = OpenEditor();
    // trigger() toggles a checkable command, so each is triggered just when it is off; without the
    // test a command already on would be switched off.
    if (!w->acCheckTechSchema->isChecked())
        w->acCheckTechSchema->trigger();
    if (!w->acFixRawForDozator->isChecked())
        w->acFixRawForDozator->trigger();
    ASSERT_TRUE(w->acFixRawForDozator->isChecked());
    TEquipment* dozator = Numbered(w, 30, ecDozator);
    Mouse(w->Canvas(), QEvent::MouseButtonPress, dozator->Bounds().center(), Qt::RightButton);
    ASSERT_NE(LastMenu, nullptr);
    QAction* allowed = nullptr;
    for (QAction* a : LastMenu->actions())
        if (a->text() == QStringLiteral("Допустимые компоненты"))
            allowed = a;
    ASSERT_NE(allowed, nullptr);
    EXPECT_TRUE(allowed->isVisible());
    // The dosing-unit models' own binding window opens, bound to this model.
    int shown = 0;
    // The driver is handed whatever modal dialog opens, so its type is checked before use. The
    // expectations stand inside the callback and would be skipped in silence if no dialog came,
    // hence the counter.
    TModalDriverScope driver([&](QDialog& dialog) {
        auto* bindings = dynamic_cast<TfmTechDozatorFixRaw*>(&dialog);
        ASSERT_NE(bindings, nullptr);
        ++shown;
        EXPECT_EQ(bindings->windowTitle(), QStringLiteral("Привязка компонентов сырья за дозатором"));
        // The window is bound by the key of the model, not by the number 30 that the unit has in
        // the drawing.
        EXPECT_EQ(bindings->DozatorID(), dozator->ModelID());
        dialog.reject();
    });
    allowed->trigger();
    EXPECT_EQ(shown, 1);
}

TEST_F(TechEditor, SavingAStoredSchemaUpdatesItsRowAndThePictureIsWritten)
{
    TfmTechEditor* w = OpenEditor();
    Place(w, w->acAddBunker, {400, 300});
    EXPECT_TRUE(w->acVisualSaveTechSchema->isEnabled());
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier); // stored: no name asked
    EXPECT_FALSE(w->Modified());
    // Still one row: saving a stored schema writes over its data and keeps its key, unlike saving
    // under another name.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from TECH_SCHEMA")).toInt(), 1);
    EXPECT_EQ(w->ActiveSchema(), 1);
    EXPECT_EQ(StoredData(QStringLiteral("Демонстрационная линия")), TTechSchemaText::ToStored(w->SchemaText()));
    // The one command writes both kinds of picture; the ending of the chosen file name decides
    // which.
    for (const char* name : {"TechSchema.svg", "TechSchema.png"}) {
        ChosenFile = Dir.filePath(QString::fromLatin1(name));
        w->acSaveAsMetaFile->trigger();
        QFile file(ChosenFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        // Eight bytes are enough to tell the formats apart: the PNG signature is that long, and an
        // SVG begins with its XML declaration. The escape \x89 ends before the P, which is no
        // hexadecimal digit.
        const QByteArray head = file.read(8);
        EXPECT_TRUE(head.startsWith(QByteArrayLiteral("<?xml")) || head.startsWith(QByteArrayLiteral("\x89PNG"))) << name;
    }
    if (!ShotsDir().isEmpty())
        QFile::copy(Dir.filePath(QStringLiteral("TechSchema.svg")), QDir(ShotsDir()).filePath(QStringLiteral("tech-schema-picture.svg")));
    // A folder that does not exist: the program's words, once.
    Boxes.Clear();
    ChosenFile = Dir.filePath(QStringLiteral("no/such/folder/TechSchema.svg"));
    w->acSaveAsMetaFile->trigger();
    EXPECT_EQ(BoxTexts(), std::vector<QString>{QStringLiteral("Файл не удалось сохранить.")});
}

TEST_F(TechEditor, TheSchemaPictureAsSvgIsValidAndShowsWhatThePngShows)
{
    TfmTechEditor* w = OpenEditor();
    const QString svgFile = Dir.filePath(QStringLiteral("Line.svg"));
    const QString pngFile = Dir.filePath(QStringLiteral("Line.png"));
    for (const QString& file : {svgFile, pngFile}) {
        ChosenFile = file;
        w->acSaveAsMetaFile->trigger();
    }
    QSvgRenderer svg(svgFile);
    ASSERT_TRUE(svg.isValid());
    const QImage png(pngFile);
    ASSERT_FALSE(png.isNull());
    // The whole line: the picture reaches past the last element.
    EXPECT_EQ(svg.viewBox().size(), png.size());
    EXPECT_GE(png.width(), w->Drawing().Extent().right());
    EXPECT_GE(png.height(), w->Drawing().Extent().bottom());
    QImage drawn(png.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and an SVG paints only where it has shapes, so the
    // ground is made white first.
    drawn.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved and read.
        QPainter painter(&drawn);
        svg.render(&painter, QRectF(QPointF(0, 0), drawn.size()));
    }
    if (!ShotsDir().isEmpty())
        drawn.save(QDir(ShotsDir()).filePath(QStringLiteral("tech-schema-picture-from-svg.png")));
    // Cell by cell of 8 x 8 pixels, ink stands where the PNG has it.
    const auto inked = [](const QImage& image, int cx, int cy) {
        for (int y = cy * 8; y < std::min(image.height(), cy * 8 + 8); ++y)
            for (int x = cx * 8; x < std::min(image.width(), cx * 8 + 8); ++x)
                if (qGray(image.pixel(x, y)) < 200)
                    return true;
        return false;
    };
    int cells = 0, inkedCells = 0, differing = 0;
    for (int cy = 0; cy * 8 < png.height(); ++cy)
        for (int cx = 0; cx * 8 < png.width(); ++cx) {
            const bool a = inked(png, cx, cy);
            ++cells;
            inkedCells += a;
            // The comparison adds 0 or 1, so this counts cells with ink in just one of the two
            // images.
            differing += a != inked(drawn, cx, cy);
        }
    // Guards against two blank pictures that would agree: more than a fiftieth of the cells must
    // have ink, so over 200 of 10000. Of 1000 inked cells fewer than 50 may differ, which leaves
    // room for text and lines drawn slightly apart.
    EXPECT_GT(inkedCells, cells / 50);
    EXPECT_LT(differing, inkedCells / 20);
}

TEST_F(TechEditor, WithTheRawBindingABunkerRefusesAGroupItsDosingUnitDoesNotTake)
{
    TfmTechEditor* w = OpenEditor();
    w->acFixRawForDozator->setChecked(true);
    // The cast relies on Numbered having matched the bunker class; RawName is read through the
    // bunker's own type.
    auto* bunker = static_cast<TBunker*>(Numbered(w, 1, ecBunker));
    TEquipment* dozator = Numbered(w, 29, ecDozator);
    auto action = [this](const QString& text) -> QAction* {
        for (QAction* a : LastMenu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    };
    // The menu is opened once and its actions are used for both choices below.
    Mouse(w->Canvas(), QEvent::MouseButtonPress, bunker->Bounds().center(), Qt::RightButton);
    QString refused;
    TDialogDriver<TfmTechRawGroupPicker> pick([&](TfmTechRawGroupPicker& d) {
        // Takes the first group that the database does not list for this dosing unit's model. If
        // every group were allowed, refused would stay empty, and the assertion below says so
        // instead of letting the test pass on a valid choice.
        for (int i = 0; i < d.lvGroups->count(); ++i) {
            const int group = d.lvGroups->item(i)->data(Qt::UserRole).toInt();
            if (Scalar(QStringLiteral("select count(*) from SP_SEL_RAW_FOR_DOZATOR(?) where RAW_GROUP_ID = ?"),
                       {dozator->ModelID(), group})
                    .toInt()
                == 0) {
                d.lvGroups->setCurrentRow(i);
                refused = d.lvGroups->item(i)->text();
                break;
            }
        }
        d.accept();
    });
    action(QStringLiteral("Выбрать тип сырья"))->trigger();
    ASSERT_FALSE(refused.isEmpty());
    EXPECT_EQ(BoxTexts(), std::vector<QString>{QStringLiteral("Компонент \"") + refused + QStringLiteral("\" нельзя загрузить в \" ")
                                               + dozator->Description() + QStringLiteral("\".")});
    // The refused group leaves no trace: the name and the model of the bunker are still those of
    // the grains.
    EXPECT_EQ(bunker->RawName(), QStringLiteral("Зерновые"));
    EXPECT_EQ(bunker->ModelID(), 2001);
    // The premix is taken whatever the dosing unit.
    Boxes.Clear();
    action(QStringLiteral("Предсмесь"))->trigger();
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(bunker->ModelID(), kPremixBunkerModelID);
    EXPECT_EQ(bunker->RawName(), QStringLiteral("Предсмесь"));
}

TEST_F(TechEditor, FindsBunkersByTheirNumber)
{
    TfmTechEditor* w = OpenEditor();
    // "2,5" and "abc" are no whole numbers, 99 is one but no bunker has it, and 7 exists. An empty
    // Box means that no message may appear.
    const struct {
        const char* Typed;
        const char* Box;
        int Selected;
    } cases[] = {{"2,5", "Неправильно задан номер бункера", 0},
                 {"abc", "Неправильно задан номер бункера", 0},
                 {"99", "Искомый бункер не найден", 0},
                 {"7", "", 1}};
    for (const auto& c : cases) {
        Boxes.Clear();
        // Cleared in each round, so that what is selected afterwards comes from this search.
        w->Drawing().UnselectAll();
        TDialogDriver<TfmTechPrompt> driver([&](TfmTechPrompt& d) {
            d.edtValue->setText(QString::fromLatin1(c.Typed));
            d.accept();
        });
        QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(driver.Count, 1) << c.Typed;
        EXPECT_EQ(BoxTexts(), *c.Box ? std::vector<QString>{QString::fromUtf8(c.Box)} : std::vector<QString>{}) << c.Typed;
        EXPECT_EQ(w->Drawing().Selected().size(), static_cast<size_t>(c.Selected)) << c.Typed;
    }
}

TEST_F(TechEditor, TheListOfSchemasActivatesRenamesAndTheNameDialogAsks)
{
    // A second schema without data and not active: the list needs just its name, and activating it
    // has something to change.
    Exec(QStringLiteral("insert into TECH_SCHEMA (TECH_SCHEMA_ID, NAME, DATA) values (-5, 'Вторая', null)"));
    TfmOpenSchema list(Db.get(), false);
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Выбор схемы для редактирования"));
    ASSERT_EQ(list.dgrSchemas->rowCount(), 2);
    EXPECT_EQ(list.lbStatus->text(),
              QStringLiteral("Красным выделена схема, используемая для расчета вариаций при изготовлении рецепта."));
    list.dgrSchemas->setCurrentCell(0, 0); // "Вторая" comes first by name
    // Works on the current row, which is why the cell is set first.
    list.acActiveTechSchemaExecute();
    EXPECT_EQ(TfmOpenSchema::GetTechSchemaIDActiveSchema(Db.get()), -5);
    // Exactly one active schema: giving the flag to one must take it from the other.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from TECH_SCHEMA where IS_ACTIVE = 1")).toInt(), 1);
    EXPECT_EQ(list.dgrSchemas->item(0, 0)->background().color(), QColor(Qt::red));
    // A name that exists: refused, the list as it was.
    list.dgrSchemas->item(0, 0)->setText(QStringLiteral("Демонстрационная линия"));
    // Changing the item's text is the rename itself. The refusal puts the old text back, so the
    // grid does not show a name that the database lacks.
    QApplication::processEvents();
    EXPECT_EQ(BoxTexts().back(), QStringLiteral("Переименовать схему не удалось. \r\nСхема с указанным именем уже существует. Задайте другое имя."));
    EXPECT_EQ(list.dgrSchemas->item(0, 0)->text(), QStringLiteral("Вторая"));
    testing_support::SaveShot(&list, "tech-open-schema");

    TfmSetNameSchema name(Db.get(), QStringLiteral("Вторая"));
    Boxes.Clear();
    Boxes.SetAnswer(TMsgAnswer::Cancel);
    QTest::mouseClick(name.btnOk, Qt::LeftButton);
    EXPECT_EQ(BoxTexts(), std::vector<QString>{QStringLiteral("Заменить существующую схему \"Вторая\"?")});
    // Cancel takes back the click and leaves the dialog open with the result 0, while No below
    // closes it with mrNo. The caller can thus tell the two answers apart.
    EXPECT_EQ(name.result(), 0); // stays open
    Boxes.SetAnswer(TMsgAnswer::No);
    QTest::mouseClick(name.btnOk, Qt::LeftButton);
    EXPECT_EQ(name.result(), mrNo);
    name.edtName->clear();
    testing_support::SaveShot(&name, "tech-set-name-schema");
}

} // namespace
