/*
 * Runs the editor window of one technological schema and carries the schema between the database,
 * text files, pictures and a copy buffer of its own. The actions and the canvas work on one
 * drawing, FDrawing; the canvas calls back through its host functions to place elements, open
 * menus and report changes. A schema comes in through ReadText, which replaces the drawing only
 * after the whole text was read, and goes out through SchemaText. FModifySchema, FOpenSchema and
 * FNameSchema together decide when the user is asked to save and whether saving replaces a stored
 * schema.
 */
#include "technology/forms/TechEditor.h"

#include "core/Logger.h"
#include "core/ParamStore.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "technology/forms/TechDozatorFixRaw.h"
#include "technology/forms/TechPictures.h"
#include "technology/forms/TechSchemaDialogs.h"
#include "technology/forms/TechViewEquipment.h"
#include "technology/forms/TechViewOrFrame.h"
#include "technology/schema/TechSchemaText.h"
#include "technology/storage/TechSchemaEditStore.h"

#include <QAction>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace {

const QString kRed = QStringLiteral("<FONT COLOR = \"clRed\">");
const QString kEndRed = QStringLiteral("</FONT>");

// For a dosing unit A is the error limit in percent, B the lower and C the upper weighing limit in
// kg. MixerHint reads the same structure differently, so the two must not be swapped.
QString DozatorHint(const TTechModelFigures& f)
{
    return QStringLiteral("<IMG src=\"IDX:75\"> ") + f.Description + QStringLiteral(": ") + kRed + f.Name + kEndRed
           + QStringLiteral("\r") + LC("Предел погрешности: ") + kRed + FloatToStr(f.A) + QStringLiteral(" %") + kEndRed
           + QStringLiteral("\r") + LC("НмПД: ") + kRed + FloatToStr(f.B) + LC(" кг") + kEndRed + QStringLiteral("\r")
           + LC("НПД: ") + kRed + FloatToStr(f.C) + LC(" кг") + kEndRed;
}

// Here B is the capacity in kg and A the mixing uniformity; C is not shown.
QString MixerHint(const TTechModelFigures& f)
{
    return QStringLiteral("<IMG src=\"IDX:76\"> ") + f.Description + QStringLiteral(": ") + kRed + f.Name + kEndRed
           + QStringLiteral("\r") + LC("Вместимость: ") + kRed + FloatToStr(f.B) + LC(" кг") + kEndRed
           + QStringLiteral("\r") + LC("Однородность смешивания: ") + kRed + FloatToStr(f.A) + kEndRed;
}

// "бункер", "бункера", "бункеров" after a count.
QString BunkerEnding(int count)
{
    // The last digit chooses the ending, except for 11 to 14, which are caught through the last
    // two digits. So 2 and 22 give "а", while 5, 11, 12 and 112 give "ов", and 21 gives none.
    const int tens = count % 100;
    const int last = count % 10;
    if (last >= 2 && last <= 4 && !(tens >= 12 && tens <= 14))
        return QStringLiteral("а");
    if (last != 1 || tens == 11)
        return QStringLiteral("ов");
    return {};
}

// Runs `work` on a store inside one session and commits after it returns. An exception from `work`
// skips the commit and passes on to the caller. The result is kept in a variable across the
// commit, so `work` has to return a value even when there is nothing to report.
template <class F>
auto InTransaction(TFbDatabase* db, F work)
{
    TTechSchemaEditSession session(db);
    auto result = work(session.Store());
    session.Commit();
    return result;
}

// The state is set before CreateActions connects the handlers, so the first setChecked runs none
// of them. They use the canvas and the tool bar, which do not exist yet at that point.
QAction* Toggle(QAction* a, bool on)
{
    a->setCheckable(true);
    a->setChecked(on);
    return a;
}

} // namespace

// Fills the desk with the real screen, dialogs and menus. The editor reaches these through the
// desk's functions, so a caller can pass others to the constructor. A cancelled file dialog gives
// an empty name and a cancelled colour dialog an invalid colour; the callers test for exactly
// that.
TTechEditorDesk TTechEditorDesk::Standard()
{
    TTechEditorDesk desk;
    desk.Screen = [] {
        const QScreen* s = QGuiApplication::primaryScreen();
        // Without a screen the size is 800 by 600, the same one ScreenCoeff assumes for a text
        // that stores none, so such a text keeps its factors at 1.
        return s ? s->size() : QSize(800, 600);
    };
    desk.ChooseFile = [](TTechFileKind kind, bool save) {
        if (kind == TTechFileKind::Picture)
            return QFileDialog::getSaveFileName(nullptr, LC("Сохранить схему как рисунок"), QStringLiteral("TechSchema.svg"),
                                                LC("Рисунок SVG (*.svg)") + QStringLiteral(";;")
                                                    + LC("Рисунок PNG (*.png)"));
        const QString filter = LC("Текстовые документы (*.txt)") + QStringLiteral(";;") + LC("Все файлы (*.*)");
        return save ? QFileDialog::getSaveFileName(nullptr, LC("Сохранить код схемы"), QStringLiteral("TechSchemaCode.txt"),
                                                   filter)
                    : QFileDialog::getOpenFileName(nullptr, LC("Загрузить схему из файла"), {}, filter);
    };
    desk.ChooseColour = [](QColor current) { return QColorDialog::getColor(current); };
    desk.Popup = [](QMenu* menu, QPoint global) { menu->exec(global); };
    return desk;
}

TfmTechEditor::TfmTechEditor(const TAppContext& context, TTechEditorDesk desk, TOptions options, QWidget* parent)
    : QWidget(parent), FContext(context), FDesk(std::move(desk)), FOptions(std::move(options)),
      FNameSchema(LC("Новая схема"))
{
    setObjectName(QStringLiteral("fmTechEditor"));
    // The host functions capture `this` and are given to the canvas, which is created further
    // down. Some of them read actions, so CreateActions has to run before the canvas gets them.
    TTechCanvasHost host;
    host.Place = [this](QPoint at) { Place(at); };
    host.Modified = [this] { SetModified(); };
    host.Warning = [](const QString& text) { AppMessageBox(text, CONFMSG_WARNING); };
    host.Menu = [this](TEquipment* e, QPoint global) {
        if (QMenu* menu = ElementMenu(e))
            FDesk.Popup(menu, global);
    };
    host.Checks = [this] { return Checks(); };
    // Elements are to be rerouted while acLink is off, hence the negation.
    host.Rerouting = [this] { return !acLink->isChecked(); };
    host.StateChanged = [this] { UpdateActions(); };
    CreateActions();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FMenuBar = new QMenuBar(this);
    layout->setMenuBar(FMenuBar);
    FToolBar = new QToolBar(this);
    FToolBar->setObjectName(QStringLiteral("tbTechEditor"));
    layout->addWidget(FToolBar);
    FScroll = new QScrollArea(this);
    FScroll->setObjectName(QStringLiteral("pnlTechSchema"));
    FScroll->setBackgroundRole(QPalette::Base);
    FScroll->setWidgetResizable(true);
    // The canvas takes FDrawing by reference, since a drawing holding unique pointers cannot be
    // copied. Loading must therefore assign into FDrawing and not put another object in its place.
    FCanvas = new TfmTechViewOrFrame(FDrawing, std::move(host));
    FScroll->setWidget(FCanvas);
    layout->addWidget(FScroll, 1);
    // The menus and the tool bar get the actions made above, so both bars and the actions have to
    // exist by now.
    CreateMenus();
    FGrid = new TfmSetTechGrid(this);
    // A tool window floats apart from the editor, so hiding it is left to closeEvent.
    FGrid->setWindowFlag(Qt::Tool);
    FCanvas->PaintOptions().Grid = FGrid->Setting();
    FGrid->OnChangeGrid = [this](const TSettingGrid& g) {
        FCanvas->PaintOptions().Grid = g;
        FCanvas->update();
    };
    // The toggled handler has not run for the initial state, so the action's state is copied to
    // the canvas by hand.
    FCanvas->PaintOptions().ShowGrid = acGrid->isChecked();
    resize(1000, 700);
    SetSchemaName(FNameSchema);
    UpdateActions();
}

TfmTechEditor::~TfmTechEditor() = default;

TFbDatabase* TfmTechEditor::Db() const { return FContext.MainDatabase(); }

void TfmTechEditor::CreateActions()
{
    // The object name is the handle by which an action can be found later. Adding the action to
    // the editor keeps its shortcut working even if no menu holds it, and the shortcut context
    // limits it to the editor and its children, so windows open side by side do not answer the
    // same key.
    auto make = [this](const char* name, const QString& text, const QKeySequence& key = {}) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        addAction(a);
        return a;
    };
    acNewSchema = make("acNewSchema", LC("Новая схема"), QKeySequence(Qt::CTRL | Qt::Key_N));
    acVisualOpenSchema = make("acVisualOpenSchema", LC("Открыть схему"), QKeySequence(Qt::CTRL | Qt::Key_O));
    acOpenCodeTS = make("acOpenCodeTS", LC("Загрузить схему из файла"));
    acVisualSaveTechSchema = make("acVisualSaveTechSchema", LC("Сохранить схему"), QKeySequence(Qt::CTRL | Qt::Key_S));
    acVisualSaveAsTechSchema = make("acVisualSaveAsTechSchema", LC("Сохранить схему как..."));
    acSaveTSAsCode = make("acSaveTSAsCode", LC("Сохранить код схемы"));
    acSaveAsMetaFile = make("acSaveAsMetaFile", LC("Сохранить схему как рисунок"));
    acSaveAsMetaFile->setToolTip(LC("Сохранить схему как векторный рисунок"));
    acStatisticsSchema = make("acStatisticsSchema", LC("Описание схемы"));
    acAutoNumBunker = Toggle(make("acAutoNumBunker", LC("Автоматически формировать номера бункеров")), false);
    acFixRawForDozator = Toggle(make("acFixRawForDozator", LC("Привязка компонентов за дозатором")), false);
    // On from the start, which also makes acFixRawForDozator available; UpdateActions ties the two
    // together.
    acCheckTechSchema = Toggle(make("acCheckTechSchema", LC("Проверка схемы")), true);
    acCheckTechSchema->setToolTip(LC("Следить за корректным построением технологической схемы"));
    acCutSchema = make("acCutSchema", LC("Вырезать"), QKeySequence(Qt::CTRL | Qt::Key_X));
    acCopySchema = make("acCopySchema", LC("Копировать"), QKeySequence(Qt::CTRL | Qt::Key_C));
    acPasteSchema = make("acPasteSchema", LC("Вставить"), QKeySequence(Qt::CTRL | Qt::Key_V));
    acDelSchema = make("acDelSchema", LC("Удалить"), QKeySequence(Qt::Key_Delete));
    acSelectAll = make("acSelectAll", LC("Выделить все"), QKeySequence(Qt::CTRL | Qt::Key_A));
    acSetColorLinkLine = make("acSetColorLinkLine", LC("Цвет линии связи"));
    acRefresh = make("acRefresh", LC("Обновить"));
    acZoomIn = make("acZoomIn", LC("Увеличить"));
    acZoomOut = make("acZoomOut", LC("Уменьшить"));
    acGrid = Toggle(make("acGrid", LC("Отобразить сетку")), true);
    acSetGrid = make("acSetGrid", LC("Настройка сетки"));
    acLink = Toggle(make("acLink", LC("Соединять объекты")), true);
    acLink->setToolTip(LC("Соединять технические элементы"));
    acToolBar = Toggle(make("acToolBar", LC("Панель инструментов")), true);
    acAddBunker = make("acAddBunker", LC("Бункер"));
    acAddBunker->setToolTip(LC("Создать бункер"));
    acAddAccountCapacity = make("acAddAccountCapacity", LC("Расходная емкость"));
    acAddAccountCapacity->setToolTip(LC("Создать расходную емкость для жидких компонентов"));
    acAddDozator = make("acAddDozator", LC("Дозатор"));
    acAddDozator->setToolTip(LC("Создать дозатор"));
    acAddAmalgamator = make("acAddAmalgamator", LC("Смеситель"));
    acAddAmalgamator->setToolTip(LC("Создать смеситель"));
    acAddFinishedFoods = make("acAddFinishedFoods", LC("Готовая продукция"));
    acAddFinishedFoods->setToolTip(LC("Создать бункер с готовой продукцией"));
    acShowHint = Toggle(make("acShowHint", LC("Показывать данные оборудования")), true);
    acFindBunker = make("acFindBunker", LC("Найти бункер"), QKeySequence(Qt::CTRL | Qt::Key_F));

    connect(acNewSchema, &QAction::triggered, this, [this] { NewSchema(); });
    connect(acVisualOpenSchema, &QAction::triggered, this, [this] { OpenSchema(); });
    connect(acOpenCodeTS, &QAction::triggered, this, [this] {
        const QString file = FDesk.ChooseFile(TTechFileKind::SchemaCode, false);
        // Id 0 together with a file name tells LoadSchema to read the file instead of the
        // database.
        if (!file.isEmpty())
            LoadSchema(0, file);
    });
    connect(acVisualSaveTechSchema, &QAction::triggered, this, [this] { VisualSaveTechSchema(); });
    connect(acVisualSaveAsTechSchema, &QAction::triggered, this, [this] { VisualSaveAsTechSchema(); });
    connect(acSaveTSAsCode, &QAction::triggered, this, [this] {
        const QString file = FDesk.ChooseFile(TTechFileKind::SchemaCode, true);
        if (!file.isEmpty())
            SaveSchemaCodeToFile(file);
    });
    connect(acSaveAsMetaFile, &QAction::triggered, this, [this] {
        const QString file = FDesk.ChooseFile(TTechFileKind::Picture, true);
        if (!file.isEmpty())
            SavePicture(file);
    });
    connect(acStatisticsSchema, &QAction::triggered, this, &TfmTechEditor::ShowStatistics);
    // Switching the check on or off changes whether the raw binding is available, so the action
    // states are worked out again.
    connect(acCheckTechSchema, &QAction::toggled, this, [this] { UpdateActions(); });
    connect(acCutSchema, &QAction::triggered, this, [this] { CutSelected(); });
    connect(acCopySchema, &QAction::triggered, this, [this] { CopySelected(); });
    connect(acPasteSchema, &QAction::triggered, this, [this] { PasteFromBuffer(); });
    connect(acDelSchema, &QAction::triggered, this, &TfmTechEditor::DeleteSelected);
    connect(acSelectAll, &QAction::triggered, this, [this] {
        FDrawing.SelectAll();
        FCanvas->update();
        UpdateActions();
    });
    connect(acSetColorLinkLine, &QAction::triggered, this, &TfmTechEditor::SetLinkColour);
    connect(acRefresh, &QAction::triggered, this, &TfmTechEditor::RefreshEquipment);
    connect(acZoomIn, &QAction::triggered, this, &TfmTechEditor::ZoomIn);
    connect(acZoomOut, &QAction::triggered, this, &TfmTechEditor::ZoomOut);
    connect(acGrid, &QAction::toggled, this, [this](bool on) {
        FCanvas->PaintOptions().ShowGrid = on;
        FCanvas->update();
        UpdateActions();
    });
    connect(acSetGrid, &QAction::triggered, this, [this] {
        FGrid->show();
        FGrid->raise();
    });
    connect(acToolBar, &QAction::toggled, this, [this](bool on) { FToolBar->setVisible(on); });
    connect(acAddBunker, &QAction::triggered, this, [this] { AddEquipment(ecBunker, false); });
    connect(acAddAccountCapacity, &QAction::triggered, this, [this] { AddEquipment(ecBunker, true); });
    connect(acAddDozator, &QAction::triggered, this, [this] { AddEquipment(ecDozator, false); });
    connect(acAddAmalgamator, &QAction::triggered, this, [this] { AddEquipment(ecAmalgamator, false); });
    connect(acAddFinishedFoods, &QAction::triggered, this, [this] { AddEquipment(ecFinishedFoods, false); });
    connect(acShowHint, &QAction::toggled, this, [this](bool on) { FCanvas->ShowHints = on; });
    connect(acFindBunker, &QAction::triggered, this, &TfmTechEditor::FindBunker);
}

void TfmTechEditor::CreateMenus()
{
    // Menus and tool bar share the same action objects, so hiding or disabling an action takes
    // effect in both places.
    QMenu* service = FMenuBar->addMenu(LC("Сервис"));
    service->setObjectName(QStringLiteral("miService"));
    service->addActions({acNewSchema, acVisualOpenSchema, acOpenCodeTS, acVisualSaveTechSchema, acVisualSaveAsTechSchema,
                         acSaveTSAsCode, acSaveAsMetaFile});
    service->addSeparator();
    service->addActions({acStatisticsSchema, acAutoNumBunker, acFixRawForDozator, acCheckTechSchema});
    QMenu* edit = FMenuBar->addMenu(LC("Правка"));
    edit->setObjectName(QStringLiteral("miEdit"));
    edit->addActions({acCutSchema, acCopySchema, acPasteSchema, acDelSchema});
    edit->addSeparator();
    edit->addAction(acSelectAll);
    QMenu* view = FMenuBar->addMenu(LC("Вид"));
    view->setObjectName(QStringLiteral("miView"));
    view->addActions({acSetColorLinkLine, acRefresh, acZoomIn, acZoomOut, acGrid, acSetGrid, acLink, acToolBar});
    QMenu* equipment = FMenuBar->addMenu(LC("Оборудование"));
    equipment->setObjectName(QStringLiteral("miEquipment"));
    equipment->addActions({acAddBunker, acAddAccountCapacity, acAddDozator, acAddAmalgamator, acAddFinishedFoods});
    equipment->addSeparator();
    equipment->addAction(acShowHint);

    FToolBar->addActions({acNewSchema, acVisualOpenSchema, acVisualSaveTechSchema});
    // The name matters: SetSchemaMode hides the separators whose names begin with "sep" in mode 1.
    // Those without a name stay, between groups that are still shown.
    FToolBar->addSeparator()->setObjectName(QStringLiteral("sepAfterSave"));
    FToolBar->addActions({acAutoNumBunker, acStatisticsSchema});
    FToolBar->addSeparator();
    FToolBar->addAction(acFindBunker);
    FToolBar->addSeparator();
    FToolBar->addActions({acCutSchema, acCopySchema, acPasteSchema, acDelSchema});
    FToolBar->addSeparator()->setObjectName(QStringLiteral("sepBeforeCheck"));
    FToolBar->addActions({acCheckTechSchema, acFixRawForDozator});
    FToolBar->addSeparator();
    FToolBar->addActions({acGrid, acSetGrid});
    FToolBar->addSeparator()->setObjectName(QStringLiteral("sepBeforeAdd"));
    FToolBar->addActions({acAddBunker, acAddAccountCapacity, acAddDozator, acAddAmalgamator, acAddFinishedFoods});
    FToolBar->addSeparator();
    FToolBar->addAction(acShowHint);
    FToolBar->addSeparator();
    FToolBar->addAction(acRefresh);
    FToolBar->addSeparator();
    FToolBar->addActions({acZoomIn, acZoomOut});
    FToolBar->addSeparator()->setObjectName(QStringLiteral("sepBeforeLink"));
    FToolBar->addAction(acLink);
}

// Inside a work area the editor becomes the content of a subwindow, otherwise a window of its own.
// Both are deleted on closing, so the returned pointer is good only until then. InitBrowser runs
// before the window is shown and may already open dialogs.
TfmTechEditor* TfmTechEditor::ShowEditor(const TAppContext& context, QWidget* owner)
{
    auto* w = new TfmTechEditor(context, TTechEditorDesk::Standard(), {}, owner);
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (QMdiArea* area = BrowserHostOf(context).WorkAreaOrNull()) {
        QMdiSubWindow* sub = area->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        w->InitBrowser();
        sub->setWindowTitle(w->windowTitle());
        sub->show();
        return w;
    }
    // With an owner the editor would be drawn inside it as a child widget; the flag makes it a
    // separate window. It is set before show because changing it hides a widget.
    w->setWindowFlag(Qt::Window);
    w->InitBrowser();
    w->show();
    return w;
}

// Starts from a clean state and loads the active schema of the database. An id of 0 means there is
// none, and the user chooses one instead.
void TfmTechEditor::InitBrowser()
{
    FDataGlobBuf.clear();
    FZoomFull = 0;
    FScreenCoeff = {};
    FActiveSchema = TfmOpenSchema::GetTechSchemaIDActiveSchema(Db());
    if (FActiveSchema != 0) {
        LoadSchema(FActiveSchema);
    } else {
        FOpenSchema = false;
        SetSchemaName(LC("Новая схема"));
        // While the flag is up, OpenSchema answers an empty database or a cancelled choice with a
        // new schema, so the editor does not start with a bare canvas. It is lowered again because
        // a later cancel has to keep the schema shown.
        FFirstOpenSchema = true;
        OpenSchema();
        FFirstOpenSchema = false;
    }
    SetSchemaMode(FOptions.SchemaMode);
    UpdateActions();
}

// Mode 1 takes away the actions for creating, opening, storing and adding, mode 2 just new and
// open; another value leaves the actions alone. Nothing is shown again here, so the mode is meant
// to be set once.
void TfmTechEditor::SetSchemaMode(int mode)
{
    if (mode == 1) {
        for (QAction* a : {acNewSchema, acVisualOpenSchema, acVisualSaveAsTechSchema, acVisualSaveTechSchema,
                           acCheckTechSchema, acFixRawForDozator, acAddBunker, acAddAccountCapacity, acAddDozator,
                           acAddAmalgamator, acAddFinishedFoods, acLink})
            a->setVisible(false);
        for (QAction* a : FToolBar->actions())
            if (a->isSeparator() && a->objectName().startsWith(QLatin1String("sep")))
                a->setVisible(false);
    } else if (mode == 2) {
        acNewSchema->setVisible(false);
        acVisualOpenSchema->setVisible(false);
    }
}

void TfmTechEditor::SetSchemaName(const QString& name)
{
    FNameSchema = name;
    // A caption from the options replaces the standard first part. The title then reads like
    // "Редактор технологической схемы - Новая схема".
    const QString first = FOptions.SchemaCaption.isEmpty() ? LC("Редактор технологической схемы") : FOptions.SchemaCaption;
    setWindowTitle(first + QStringLiteral(" - ") + name);
    // Within a work area the parent is the subwindow, which carries a title of its own.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->setWindowTitle(windowTitle());
}

void TfmTechEditor::SetModified()
{
    FModifySchema = true;
    UpdateActions();
}

void TfmTechEditor::UpdateActions()
{
    const bool any = !FDrawing.Empty();
    // The null test lets this run before the canvas exists. While pasting, the pasted elements are
    // selected but not yet put down, so cutting, copying and deleting stay off.
    const bool pasting = FCanvas && FCanvas->State() == TfmTechViewOrFrame::TState::Pasting;
    const bool selected = FDrawing.HasSelected() && !pasting;
    acVisualSaveTechSchema->setEnabled(FModifySchema);
    acVisualSaveAsTechSchema->setEnabled(any);
    acSaveAsMetaFile->setEnabled(any);
    // Disabling leaves the check mark as it was, so code asking whether the binding applies has to
    // test isEnabled as well as isChecked.
    acFixRawForDozator->setEnabled(acCheckTechSchema->isChecked());
    for (QAction* a : {acCutSchema, acCopySchema, acDelSchema})
        a->setEnabled(selected);
    acPasteSchema->setEnabled(!FDataGlobBuf.isEmpty());
    // The zoom level runs from -2 to 6, and the buttons go off at the ends, matching the tests in
    // ZoomIn and ZoomOut.
    acZoomIn->setEnabled(FZoomFull < TTechDrawing::kMaxZoom);
    acZoomOut->setEnabled(FZoomFull > TTechDrawing::kMinZoom);
    acSetGrid->setEnabled(acGrid->isChecked());
    acFindBunker->setEnabled(FDrawing.Count(ecBunker) > 0);
}

// Storage.

void TfmTechEditor::ClearSchema()
{
    FDrawing.Clear();
    FCanvas->RefreshCanvas();
}

bool TfmTechEditor::ReadText(const QString& text)
{
    // A text is read into a drawing of its own first: a text that cannot be
    // read whole leaves the schema shown as it was.
    TTechDrawing probe;
    // The probe is empty, so the numbers in the link lines can match only elements of this text.
    const TTechReadResult r = probe.ReadText(text, FDesk.Screen(), true);
    if (!r.Complete || probe.Empty())
        return false;
    // While this is set, closeEvent refuses to close the window, so the drawing is not taken away
    // halfway through the exchange.
    FLoading = true;
    ClearSchema();
    FScreenCoeff = r.Coeff;
    FZoomFull = r.Zoom;
    // The move hands over the vector, and the elements keep their addresses, so the partner
    // pointers made while reading stay valid.
    FDrawing = std::move(probe);
    for (const auto& e : FDrawing.Elements()) {
        // The elements were created without regard to the stored zoom, so it is applied to them
        // one by one before they are shown.
        e->ApplyZoomLevel(FZoomFull);
        e->SetVisible(true);
    }
    RefreshModelHints();
    FLoading = false;
    FCanvas->RefreshCanvas();
    return true;
}

// Loads from the database by id, from a file when the id is 0 and a name is given, or starts a new
// schema when both are missing. The active id, the name and the flags change only after the text
// was read, so a failed load leaves them describing the schema still on the canvas.
bool TfmTechEditor::LoadSchema(int schemaID, const QString& fileName)
{
    if (schemaID == 0 && fileName.isEmpty()) {
        FActiveSchema = 0;
        // Cleared first so that NewSchema does not ask about saving.
        FModifySchema = false;
        return NewSchema();
    }
    bool ok = false;
    QString name = LC("Новая схема");
    if (schemaID == 0) {
        QFile file(fileName);
        ok = file.open(QIODevice::ReadOnly) && ReadText(TTechSchemaText::FromStored(file.readAll()));
    } else {
        try {
            // Name and data are read in one transaction, so they belong to the same state of the
            // row. An empty result means there is no data for the id and counts as a failed load.
            const auto data = InTransaction(Db(), [&](TTechSchemaEditStore& s) {
                name = s.ReadName(schemaID);
                return s.ReadData(schemaID);
            });
            ok = data && ReadText(TTechSchemaText::FromStored(*data));
        } catch (const std::exception&) {
            ok = false;
        }
    }
    if (!ok) {
        AppMessageBox(LC("Технологическую схему не удалось загрузить."), CONFMSG_ERROR);
        return false;
    }
    FActiveSchema = schemaID;
    // A schema from a file is not stored yet, so its first save asks for a name.
    FOpenSchema = schemaID != 0;
    SetSchemaName(name);
    FModifySchema = false;
    RefreshEquipment();
    return true;
}

// True means the caller may go on and drop the present schema: nothing was changed, the changes
// were saved, or the user declined. Cancel and a failed save both give false.
bool TfmTechEditor::AskSaveChanges()
{
    if (!FModifySchema)
        return true;
    const TMsgAnswer a = AppMessageBox(Format(LC("Сохранить схему \"%s\"?"), {FNameSchema}), CONFMSG_QUESTION,
                                       TMsgButtons::YesNoCancel);
    if (a == TMsgAnswer::Yes)
        return VisualSaveTechSchema();
    return a == TMsgAnswer::No;
}

bool TfmTechEditor::NewSchema()
{
    if (!AskSaveChanges())
        return false;
    ClearSchema();
    FModifySchema = false;
    FOpenSchema = false;
    FActiveSchema = 0;
    FZoomFull = 0;
    SetSchemaName(LC("Новая схема"));
    // A new schema begins with one finished product near the right edge: with a viewport of 980
    // and an element 120 wide it lands at x = 830. On a narrow viewport the position stops at 0.
    // The change flag stays down, so an untouched new schema closes without a question.
    auto* product = FDrawing.Add(TEquipment::Create(ecFinishedFoods));
    product->MoveTo({std::max(0, FScroll->viewport()->width() - 30 - product->Bounds().width()), 15});
    product->SetVisible(true);
    FCanvas->RefreshCanvas();
    UpdateActions();
    return true;
}

void TfmTechEditor::OpenSchema()
{
    // The count is asked only on the first opening, where an empty database would give a list with
    // nothing to choose.
    if (FFirstOpenSchema && InTransaction(Db(), [](TTechSchemaEditStore& s) { return s.CountSchemas(); }) == 0) {
        NewSchema();
        return;
    }
    // The access function may be empty; the list is then not read-only.
    const bool readOnly = FContext.HasFullAccess && !FContext.HasFullAccess(QStringLiteral("TfmTechEditor"));
    const int chosen = TfmOpenSchema::SelectSchema(Db(), readOnly, this);
    if (chosen == 0) {
        if (FFirstOpenSchema)
            NewSchema();
        return;
    }
    // Asked only after a choice was made, so cancelling the list never leads to the question about
    // saving.
    if (!AskSaveChanges())
        return;
    FModifySchema = false;
    LoadSchema(chosen);
}

// Saves under the present name when the schema is stored, otherwise asks for one. Returns true
// only after the database has the schema; AskSaveChanges and closeEvent rely on that before they
// let the schema go.
bool TfmTechEditor::VisualSaveTechSchema()
{
    if (FDrawing.Empty()) {
        AppMessageBox(LC("Прежде чем сохранять схему необходимо её создать."), CONFMSG_WARNING);
        return false;
    }
    const QString oldName = FNameSchema;
    if (FOpenSchema) {
        FSaveCurrentSchema = true;
    } else {
        TfmSetNameSchema dlg(Db(), LC("Новая схема"), this);
        const int answer = ExecModal(dlg);
        if (answer != mrOk && answer != mrYes)
            return false;
        // The name has to be set before saving because SaveTechSchema writes under FNameSchema;
        // the old one is kept for a failure.
        SetSchemaName(dlg.Name());
        // mrYes means replacing the schema that already has this name, mrOk means adding a new
        // row.
        FSaveCurrentSchema = answer == mrYes;
    }
    if (SaveTechSchema())
        return true;
    // A failed save keeps the schema as it was shown, under its old name.
    if (!FOpenSchema)
        SetSchemaName(oldName);
    return false;
}

bool TfmTechEditor::VisualSaveAsTechSchema()
{
    const bool wasStored = FOpenSchema;
    // Treating the schema as not stored makes VisualSaveTechSchema ask for a name. On cancel or
    // failure the flag is put back, so the next plain save goes to the stored schema again.
    FOpenSchema = false;
    if (VisualSaveTechSchema())
        return true;
    FOpenSchema = wasStored;
    return false;
}

QString TfmTechEditor::SchemaText() { return FDrawing.WriteText(FDesk.Screen(), FZoomFull, false); }

// Writes the drawing under FNameSchema, replacing a row of that name when FSaveCurrentSchema is
// set and one exists, and adding a row otherwise. Every failure shows a message and sets the
// change flag, so the save action stays available.
bool TfmTechEditor::SaveTechSchema()
{
    // Links are stored by element number, so two bunkers with one number would make them
    // ambiguous. The bunkers concerned are left selected for the user to see.
    if (const std::optional<int> twice = FDrawing.DuplicateBunkerNumber()) {
        const int count = FDrawing.SelectBunkersByNumber(*twice);
        FCanvas->update();
        AppMessageBox(Format(LC("В схеме содержатся %d бункер%s с одинаковым номером \"%d\"."),
                             {count, BunkerEnding(count), *twice}),
                      CONFMSG_ERROR);
        SetModified();
        return false;
    }
    try {
        // The text is made before the session opens, so a drawing that does not fit the grammar
        // never reaches the database.
        const QByteArray data = TTechSchemaText::ToStored(SchemaText());
        TTechSchemaEditSession session(Db());
        TTechSchemaEditStore& store = session.Store();
        int id = 0;
        if (FSaveCurrentSchema && store.CountByName(FNameSchema) > 0) {
            store.UpdateDataByName(FNameSchema, data);
            // The update goes by name and gives back no id, so the id is looked up in the list.
            for (const TTechSchemaListRow& row : store.ListSchemas())
                if (row.Name == FNameSchema)
                    id = row.ID;
        } else {
            id = store.Insert(FNameSchema, data);
        }
        // No active schema: the newest one becomes active (by its moment,
        // not by the largest key, which exchanged rows have negated).
        store.EnsureOneActive();
        session.Commit();
        FActiveSchema = id;
    } catch (const ETechSchemaText& e) {
        AppMessageBox(LC("Технологическую схему не удалось сохранить.") + QStringLiteral("\r") + e.Message(), CONFMSG_ERROR);
        SetModified();
        return false;
    } catch (const std::exception&) {
        AppMessageBox(LC("Технологическую схему не удалось сохранить."), CONFMSG_ERROR);
        SetModified();
        return false;
    }
    FOpenSchema = true;
    FModifySchema = false;
    UpdateActions();
    return true;
}

bool TfmTechEditor::SaveSchemaCodeToFile(const QString& fileName)
{
    try {
        const QByteArray data = TTechSchemaText::ToStored(SchemaText());
        QSaveFile file(fileName);
        // QSaveFile writes beside the target and replaces it at commit, so a failed write leaves
        // an existing file as it was. The tests run in order, and a short write never gets to the
        // commit.
        if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit())
            return true;
    } catch (const std::exception&) {
    }
    AppMessageBox(LC("Не удалось сохранить код схемы."), CONFMSG_ERROR);
    return false;
}

bool TfmTechEditor::SavePicture(const QString& fileName)
{
    const QRect extent = FDrawing.Extent();
    // The picture covers the canvas and reaches 20 pixels past the outermost element: with a
    // canvas 1000 wide and elements up to 1200 it is 1220 wide. Without elements the canvas size
    // decides.
    const QSize size(std::max(FCanvas->width(), extent.right() + 20), std::max(FCanvas->height(), extent.bottom() + 20));
    // A copy, so switching off the grid and the marks of a running drag does not touch the canvas
    // on screen.
    TSchemaPaintOptions options = FCanvas->PaintOptions();
    options.ShowGrid = false;
    options.SkipSelected = false;
    options.DraggedEnd = nullptr;
    options.Area = size;
    TTechPictures pictures;
    const auto paint = [&](QPaintDevice& device) {
        QPainter painter(&device);
        // A painter that could not start on the device reports failure here, before anything is
        // drawn.
        if (!painter.isActive())
            return false;
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        TPainterSketch sketch(painter, pictures);
        TTechSchemaPainter::PaintSchema(sketch, FDrawing, options);
        // The painter has to be finished before the image is saved or the file committed, as the
        // SVG is completed only at its end.
        return painter.end();
    };
    bool ok = false;
    // The ending ".png" in any case gives a bitmap; any other name is written as SVG.
    if (fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        QImage image(size, QImage::Format_RGB32);
        ok = paint(image) && image.save(fileName, "PNG");
    } else {
        QSaveFile file(fileName);
        if (file.open(QIODevice::WriteOnly)) {
            QSvgGenerator svg;
            svg.setOutputDevice(&file);
            svg.setSize(size);
            svg.setViewBox(QRect(QPoint(0, 0), size));
            svg.setResolution(96);
            svg.setTitle(windowTitle());
            ok = paint(svg) && file.commit();
        }
    }
    if (!ok)
        AppMessageBox(LC("Файл не удалось сохранить."), CONFMSG_ERROR);
    return ok;
}

// The buffer is a text held by this editor, not the system clipboard. If writing throws, the
// assignment does not happen and the earlier content stays.
bool TfmTechEditor::CopySelected()
{
    try {
        if (!FDrawing.HasSelected())
            throw ETechSchemaText(QStringLiteral("nothing selected"));
        FDataGlobBuf = FDrawing.WriteText(FDesk.Screen(), FZoomFull, true);
        UpdateActions();
        return true;
    } catch (const std::exception&) {
        AppMessageBox(LC("Выполнить копирование элементов\r\nсхемы в буфер не удалось."), CONFMSG_ERROR);
        return false;
    }
}

bool TfmTechEditor::CutSelected()
{
    try {
        if (!FDrawing.HasSelected())
            throw ETechSchemaText(QStringLiteral("nothing selected"));
        FDataGlobBuf = FDrawing.WriteText(FDesk.Screen(), FZoomFull, true);
    } catch (const std::exception&) {
        AppMessageBox(LC("Выполнить вырезку элементов\r\nсхемы в буфер не удалось."), CONFMSG_ERROR);
        return false;
    }
    // The elements are deleted only after their text is in the buffer, so a failed cut loses
    // nothing.
    DeleteSelected();
    return true;
}

// Turns the buffer back into elements, links them among themselves and hands them to the canvas as
// a selection to be put down.
bool TfmTechEditor::PasteFromBuffer()
{
    FDrawing.UnselectAll();
    // Taken before the copies are created, or their own numbers would be counted in.
    const int bunkers = FDrawing.MaxBunkerNumber();
    // With 7 as the highest number on the canvas, copied elements 1 to 3 become 8 to 10. The
    // shifted text replaces the buffer, and a further paste shifts it again.
    FDataGlobBuf = TTechDrawing::RenumberBufferText(FDataGlobBuf, FDrawing.MaxEquipmentNumber());
    std::vector<TEquipment*> created;
    if (!FDrawing.CreateFromLines(TTechSchemaText::ReadSectionValuesList(FDataGlobBuf, TTechSchemaText::kEquipment),
                                  FScreenCoeff, created)
        || created.empty()) {
        // Creation may have stopped partway with elements already added, so these are taken out
        // and the canvas is as before.
        for (TEquipment* e : created)
            FDrawing.Remove(e);
        return false;
    }
    // The link lines use the shifted numbers, so linking must come before the loop below gives the
    // bunkers new ones.
    TTechDrawing::DefineLinkEquipment(TTechSchemaText::ReadSectionValuesList(FDataGlobBuf, TTechSchemaText::kLinks),
                                      created);
    // Pasted bunkers continue after the highest one: with 4 on the canvas they become 5, 6 and so
    // on. The -1 of a canvas without bunkers is raised to 0, so the first gets 1.
    int next = std::max(0, bunkers);
    for (TEquipment* e : created) {
        if (IsBunker(e))
            e->SetNumEquipment(++next);
        e->ApplyZoomLevel(FZoomFull);
        e->SetSelected(true);
        e->SetVisible(true);
    }
    RefreshModelHints();
    FCanvas->BeginPasting();
    UpdateActions();
    return true;
}

// Canvas.

void TfmTechEditor::AddEquipment(int classID, bool consumableTank)
{
    FClassEquipment = classID;
    FAccountCapacity = consumableTank;
    FCanvas->BeginAdding();
}

void TfmTechEditor::Place(QPoint at)
{
    TEquipment* e = FDrawing.Add(TEquipment::Create(FClassEquipment));
    e->MoveTo(at);
    if (IsBunker(e)) {
        auto* bunker = static_cast<TBunker*>(e);
        if (FAccountCapacity)
            bunker->SetTypeEquipment(kConsumableTankType);
        // The new bunker is left out of the search, as it already stands in the drawing. Starting
        // at 0 gives the first bunker number 1.
        int highest = 0;
        for (const auto& other : FDrawing.Elements())
            if (other.get() != e && IsBunker(other.get()))
                highest = std::max(highest, other->NumEquipment());
        bunker->SetNumEquipment(highest + 1);
        // Comes after type and number are set, so the hint is built from the final values.
        bunker->RebuildHint();
    }
    SettleElement(e);
    e->SetVisible(true);
    SetModified();
    FCanvas->RefreshCanvas();
}

// Brings a new element to the present zoom and gives dosing units and mixers the hint of a default
// model, looked up by name. When the database has no such model the figures written here are used;
// when it cannot be read the element keeps its hint.
void TfmTechEditor::SettleElement(TEquipment* e)
{
    e->ApplyZoomLevel(FZoomFull);
    if (IsDozator(e) || IsAmalgamator(e)) {
        try {
            const auto figures = InTransaction(Db(), [&](TTechSchemaEditStore& s) {
                return IsDozator(e) ? s.DozatorByName(QStringLiteral("ДП-1")) : s.MixerByName(QStringLiteral("А9-ДСГ-01"));
            });
            TTechModelFigures f = figures.value_or(
                IsDozator(e) ? TTechModelFigures{QStringLiteral("ДП-1"), LC("Объемный дозатор непрерывного действия"), 3, 0, 100}
                             : TTechModelFigures{QStringLiteral("А9-ДСГ-01"), LC("Смеситель периодического действия"), 0.9, 100, 0});
            e->SetHint(IsDozator(e) ? DozatorHint(f) : MixerHint(f));
        } catch (const std::exception&) {
        }
    }
}

// Refreshes hints and descriptions of dosing units and mixers from their models, in one
// transaction for the whole drawing. An element whose model is not found keeps its texts.
void TfmTechEditor::RefreshModelHints()
{
    try {
        InTransaction(Db(), [&](TTechSchemaEditStore& s) {
            for (const auto& e : FDrawing.Elements()) {
                if (IsDozator(e.get())) {
                    if (const auto f = s.DozatorModel(e->ModelID())) {
                        e->SetHint(DozatorHint(*f));
                        e->SetDescription(f->Description + QStringLiteral(": ") + f->Name);
                    }
                } else if (IsAmalgamator(e.get())) {
                    if (const auto f = s.MixerModel(e->ModelID())) {
                        e->SetHint(MixerHint(*f));
                        e->SetDescription(f->Description + QStringLiteral(": ") + f->Name);
                    }
                }
            }
            // InTransaction needs a value to return; this one is not used.
            return 0;
        });
    } catch (const std::exception&) {
        // The hints stay as they were; the schema itself is read.
    }
}

void TfmTechEditor::DeleteSelected()
{
    // A separate list of pointers, because Remove changes the vector of elements while this loop
    // runs.
    const std::vector<TEquipment*> selected = FDrawing.Selected();
    if (selected.empty())
        return;
    // Has to be found out before the removal, since the pointers are not usable afterwards.
    const bool bunkerGone = std::any_of(selected.begin(), selected.end(), [](TEquipment* e) { return IsBunker(e); });
    for (TEquipment* e : selected)
        FDrawing.Remove(e);
    // Automatic numbering closes the gap a bunker leaves: of 1, 2, 3 without 2 the last becomes 2.
    // The hints of the bunkers are rebuilt to follow their new numbers.
    if (bunkerGone && acAutoNumBunker->isChecked()) {
        FDrawing.RenumberBunkers();
        for (const auto& e : FDrawing.Elements())
            if (IsBunker(e.get()))
                static_cast<TBunker*>(e.get())->RebuildHint();
    }
    SetModified();
    FCanvas->RefreshCanvas();
}

void TfmTechEditor::ZoomIn()
{
    if (FZoomFull >= TTechDrawing::kMaxZoom)
        return;
    ++FZoomFull;
    for (const auto& e : FDrawing.Elements())
        e->ApplyZoomLevel(FZoomFull);
    // The zoom level is stored in the schema text, so changing it counts as a change of the
    // schema.
    SetModified();
    FCanvas->RefreshCanvas();
}

void TfmTechEditor::ZoomOut()
{
    if (FZoomFull <= TTechDrawing::kMinZoom)
        return;
    --FZoomFull;
    for (const auto& e : FDrawing.Elements())
        e->ApplyZoomLevel(FZoomFull);
    SetModified();
    FCanvas->RefreshCanvas();
}

void TfmTechEditor::FindBunker()
{
    QString text;
    if (!TfmTechPrompt::Ask(LC("Поиск бункера"), LC("Поиск бункера"), text, this))
        return;
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok) {
        AppMessageBox(LC("Неправильно задан номер бункера"), CONFMSG_ERROR);
        return;
    }
    // Finished products with the number are found too. The search replaces the selection, so a
    // number that is not found leaves nothing selected.
    if (FDrawing.SelectBunkersByNumber(number) == 0)
        AppMessageBox(LC("Искомый бункер не найден"), CONFMSG_INFO);
    FCanvas->update();
    UpdateActions();
}

void TfmTechEditor::SetBunkerName(TBunker* bunker)
{
    QString text = QString::number(bunker->NumEquipment());
    if (!TfmTechPrompt::Ask(LC("Задайте номер бункера"), LC("Задайте номер бункера"), text, this))
        return;
    bool ok = false;
    // Read as a 64-bit number and then limited to 1 to 2147483646, so the highest number plus one
    // in Place still fits an int. A number already in use is accepted here; SaveTechSchema refuses
    // it.
    const qlonglong number = text.trimmed().toLongLong(&ok);
    if (!ok || number <= 0 || number >= 2147483647) {
        AppMessageBox(LC("Неправильно задан номер бункера."), CONFMSG_ERROR);
        return;
    }
    bunker->SetNumEquipment(static_cast<int>(number));
    SetModified();
    FCanvas->update();
}

void TfmTechEditor::ShowStatistics()
{
    TfmTechSchemaStatistics dlg(this);
    // Type 1 counts the ordinary bunkers, apart from the tanks counted next. The calls without a
    // type count the whole class.
    dlg.lbCountBunker->setText(QString::number(FDrawing.Count(ecBunker, 1)));
    dlg.lbCountAccountCapacity->setText(QString::number(FDrawing.Count(ecBunker, kConsumableTankType)));
    dlg.lbCountDozator->setText(QString::number(FDrawing.Count(ecDozator)));
    dlg.lbCountAmalgamator->setText(QString::number(FDrawing.Count(ecAmalgamator)));
    dlg.lbCountFinishedFoods->setText(QString::number(FDrawing.Count(ecFinishedFoods)));
    ExecModal(dlg);
}

void TfmTechEditor::SetLinkColour()
{
    const QColor chosen = FDesk.ChooseColour(FCanvas->PaintOptions().LinkColour);
    if (!chosen.isValid())
        return;
    // The colour belongs to the painting options and not to the schema text, so the schema is not
    // marked as changed.
    FCanvas->PaintOptions().LinkColour = chosen;
    FCanvas->update();
}

void TfmTechEditor::RefreshEquipment()
{
    FCanvas->unsetCursor();
    FCanvas->RefreshCanvas();
    UpdateActions();
}

TLinkChecks TfmTechEditor::Checks() const
{
    TLinkChecks checks;
    checks.CheckSchema = acCheckTechSchema->isChecked();
    // The binding is a part of the schema check: with the check switched off the action may still
    // be ticked, but it has no effect.
    checks.RawBinding = acFixRawForDozator->isEnabled() && acFixRawForDozator->isChecked();
    // Captures the editor and asks the database when called, so it must not be used after the
    // editor is gone.
    checks.RawAllowed = [this](int raw, int model) { return RawAllowed(raw, model); };
    return checks;
}

bool TfmTechEditor::RawAllowed(int rawGroupID, int dozatorModelID) const
{
    // The list is read anew for each question, so a change made in the binding window counts at
    // once. A model with an empty list allows no group.
    const std::vector<int> allowed = InTransaction(
        Db(), [&](TTechSchemaEditStore& s) { return s.AllowedRawGroups(dozatorModelID); });
    return std::find(allowed.begin(), allowed.end(), rawGroupID) != allowed.end();
}

// Element menus.

QMenu* TfmTechEditor::ElementMenu(TEquipment* e)
{
    // Replaces the menu of the previous call, so a menu returned earlier is no longer valid. The
    // actions hold plain pointers to the element and must not be triggered after it is removed.
    FElementMenu = std::make_unique<QMenu>(this);
    QMenu* m = FElementMenu.get();
    m->setObjectName(QStringLiteral("pMnuEquipment"));
    // Deleting goes through the selection, so a deletion from the menu renumbers and refreshes
    // just like the delete action. Only the clicked element goes, whatever was selected before.
    auto remove = [this, e] {
        FDrawing.UnselectAll();
        e->SetSelected(true);
        DeleteSelected();
    };
    if (IsBunker(e)) {
        auto* bunker = static_cast<TBunker*>(e);
        m->addAction(LC("Выбрать тип сырья"), this, [this, bunker] { PickRawGroup(bunker); });
        QAction* premix = m->addAction(LC("Предсмесь"), this, [this, bunker] { ChangeRaw(bunker, kPremixBunkerModelID, LC("Предсмесь")); });
        m->addSeparator();
        QAction* shredded = m->addAction(LC("Не дробленый компонент"));
        shredded->setCheckable(true);
        // Set before the handler is connected, so merely opening the menu does not mark the schema
        // as changed.
        shredded->setChecked(bunker->ParamOn(QStringLiteral("NotShredded")));
        connect(shredded, &QAction::toggled, this, [this, bunker](bool on) {
            bunker->AddParam(QStringLiteral("NotShredded=") + (on ? QStringLiteral("1") : QStringLiteral("0")));
            SetModified();
        });
        // A tank for liquids offers neither premix nor the shredding mark, and a bunker already
        // holding premix does not offer the mark.
        premix->setVisible(!bunker->IsConsumableTank());
        shredded->setVisible(!bunker->IsConsumableTank() && bunker->ModelID() != kPremixBunkerModelID);
        m->addSeparator();
        m->addAction(LC("Задать номер бункера"), this, [this, bunker] { SetBunkerName(bunker); });
        m->addAction(LC("Очистить бункер"), this, [this, bunker] {
            bunker->ClearBunker();
            SetModified();
            FCanvas->update();
        });
        m->addAction(LC("Удалить бункер"), this, remove);
    } else if (IsDozator(e)) {
        auto* dozator = static_cast<TDozator*>(e);
        m->addAction(LC("Выбрать тип дозатора"), this, [this, dozator] { PickDozatorModel(dozator); });
        QAction* allowed = m->addAction(LC("Допустимые компоненты"), this, [this, dozator] { ShowAllowedRaw(dozator); });
        allowed->setVisible(acFixRawForDozator->isEnabled() && acFixRawForDozator->isChecked());
        m->addSeparator();
        QAction* dilute = m->addAction(LC("СДЕЛАТЬ ВРУЧНУЮ"));
        dilute->setCheckable(true);
        dilute->setChecked(dozator->ParamOn(QStringLiteral("Dilute")));
        connect(dilute, &QAction::toggled, this, [this, dozator](bool on) {
            dozator->AddParam(QStringLiteral("Dilute=") + (on ? QStringLiteral("1") : QStringLiteral("0")));
            SetModified();
        });
        m->addAction(LC("Удалить дозатор"), this, remove);
    } else if (IsAmalgamator(e)) {
        m->addAction(LC("Выбрать тип смесителя"), this, [this, e] { PickMixerModel(static_cast<TAmalgamator*>(e)); });
        m->addSeparator();
        m->addAction(LC("Удалить смеситель"), this, remove);
    } else {
        m->addAction(LC("Удалить готовую продукцию"), this, remove);
    }
    return m;
}

void TfmTechEditor::ChangeRaw(TBunker* bunker, int rawID, const QString& rawName)
{
    SetModified();
    // With the binding on, each dosing unit directly below must allow the new group; the first
    // that does not ends the change and the bunker keeps its raw material. Premix is not tested.
    if (acFixRawForDozator->isChecked() && rawID != kPremixBunkerModelID) {
        for (TEquipment* below : bunker->PartnersBottom())
            if (IsDozator(below) && !RawAllowed(rawID, below->ModelID())) {
                AppMessageBox(Format(LC("Компонент \"%s\" нельзя загрузить в \" %s\"."), {rawName, below->Description()}),
                              CONFMSG_ERROR);
                return;
            }
    }
    bunker->SetRaw(rawID, rawName);
    FCanvas->update();
}

void TfmTechEditor::PickRawGroup(TBunker* bunker)
{
    TfmTechRawGroupPicker dlg(Db(), bunker->ModelID(), this);
    // Confirming without a group, shown by id 0 or an empty name, counts as no choice.
    if (ExecModal(dlg) != mrOk || dlg.GroupID() == 0 || dlg.GroupName().isEmpty())
        return;
    ChangeRaw(bunker, dlg.GroupID(), dlg.GroupName());
}

void TfmTechEditor::PickDozatorModel(TDozator* dozator)
{
    TAParams chosen;
    const TAbstDctBrowserParams r =
        TfmSelModelDozator::SelectModel(FContext, dozator->TypeEquipment(), dozator->ModelID(), chosen);
    // The chosen row is read by position: 0 is the type and 4 the description, hence the test for
    // more than four values.
    if (!r.Canceled && r.SelKey != 0 && chosen.size() > 4) {
        bool accept = true;
        // A new model must allow what already stands above the unit. Anything there that is not a
        // bunker is refused as well; a bunker's ModelID is its raw group. The first refusal ends
        // the search and the unit keeps its model.
        if (acFixRawForDozator->isEnabled() && acFixRawForDozator->isChecked())
            for (TEquipment* above : dozator->PartnersTop()) {
                const bool bunker = IsBunker(above);
                if (!bunker || !RawAllowed(above->ModelID(), r.SelKey)) {
                    AppMessageBox(TTechLinkRules::RawRefusedText(chosen[4].toString(),
                                                                 bunker ? static_cast<TBunker*>(above)->RawName() : QString()),
                                  CONFMSG_WARNING);
                    accept = false;
                    break;
                }
            }
        if (accept) {
            dozator->SetDescription(chosen[4].toString());
            dozator->SetModelID(r.SelKey);
            // The size may depend on the type, so the zoom is applied again, but only when the
            // type differs and was accepted.
            if (chosen[0].toInt() != dozator->TypeEquipment() && dozator->SetTypeEquipment(chosen[0].toInt()))
                dozator->ApplyZoomLevel(FZoomFull);
        }
    }
    RefreshModelHints();
    SetModified();
    FCanvas->RefreshCanvas();
}

void TfmTechEditor::PickMixerModel(TAmalgamator* mixer)
{
    TAParams chosen;
    const TAbstDctBrowserParams r =
        TfmSelModelAmalgamator::SelectModel(FContext, mixer->TypeEquipment(), mixer->ModelID(), chosen);
    // The mixer's row is laid out differently from the dosing unit's: the description is at
    // position 3, the type again at 0. No raw binding is tested for mixers.
    if (!r.Canceled && r.SelKey != 0 && chosen.size() > 3) {
        mixer->SetDescription(chosen[3].toString());
        mixer->SetModelID(r.SelKey);
        if (chosen[0].toInt() != mixer->TypeEquipment() && mixer->SetTypeEquipment(chosen[0].toInt()))
            mixer->ApplyZoomLevel(FZoomFull);
    }
    RefreshModelHints();
    SetModified();
    FCanvas->RefreshCanvas();
}

void TfmTechEditor::ShowAllowedRaw(TDozator* dozator)
{
    // The dosing-unit models' own binding window, bound to this model.
    TParamStore params;
    params.SetVar(QStringLiteral("ModelID"), dozator->ModelID());
    ::ShowModalBrowser<TfmTechDozatorFixRaw>(FContext, &params, bm4Browse);
}

// Closing.

void TfmTechEditor::closeEvent(QCloseEvent* event)
{
    if (FLoading) {
        event->ignore();
        return;
    }
    // A second close event while the question below is open is accepted without asking again. Mode
    // 1 offers no saving, so it does not ask either.
    if (FInterdiction || FOptions.SchemaMode == 1) {
        FGrid->hide();
        event->accept();
        return;
    }
    FInterdiction = true;
    if (!FModifySchema) {
        FGrid->hide();
        event->accept();
        return;
    }
    const TMsgAnswer a = AppMessageBox(Format(LC("Сохранить схему \"%s\"?"), {FNameSchema}), CONFMSG_QUESTION,
                                       TMsgButtons::YesNoCancel);
    // After Yes the window closes only if the save succeeded and nothing is left unsaved.
    const bool close = a == TMsgAnswer::No || (a == TMsgAnswer::Yes && VisualSaveTechSchema() && !FModifySchema);
    if (close) {
        FGrid->hide();
        event->accept();
    } else {
        // Closing was called off, so the next attempt has to ask again.
        FInterdiction = false;
        event->ignore();
    }
}
