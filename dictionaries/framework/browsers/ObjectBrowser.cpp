/*
 * Wires a dictionary window's actions, shortcuts, toolbar buttons and list events into one path:
 * RunAction, then ExecuteAction, then the Do... hook for that kind. RunAction admits one action at
 * a time, ExecuteAction checks the rights, and the enabled states are worked out again once the
 * action ends. Setup has two stages: the constructor builds the actions, and InitBrowser later
 * adds columns and data, when the hooks of the derived window can be reached. Read-only mode is
 * kept in two places, by locking the controls and by refusing the action itself.
 */
#include "dictionaries/framework/browsers/ObjectBrowser.h"
#include "dictionaries/framework/browsers/DctPackages.h"
#include "platform/grid/DataSourceAccess.h"

#include "core/database/DataSetHelpers.h"
#include "core/ProgramSettings.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "core/Logger.h"
#include "core/forms/WindowList.h"
#include "core/forms/ControlUtils.h"
#include "core/forms/RightsMessages.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBGridEh.h"
#include "platform/ui/AppForms.h"
#include "platform/base/ScreenCursor.h"

#include <QAction>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

// The window message with which the import tells the object dictionaries
// to build their data again.
constexpr int WM_DCT_OBJECTS_IMPORTED = 1039;

// The actions that change the dictionary (all but find and print).
bool ChangesData(int kind) { return kind != oaFind && kind != oaPrint; }

} // namespace

// The base constructor has to come first, because BuildObjectActions changes actions, a toolbar
// and a menu that it takes as already made. Virtual calls from here don't reach the derived
// window, and GetDct is still pure, so anything that needs the dictionary waits for InitBrowser.
TfmAbstObjectBrowser::TfmAbstObjectBrowser(const TBrowserArgs& args) : TfmAbstDctBrowser(args)
{
    setObjectName(QStringLiteral("fmAbstObjectBrowser"));
    BuildObjectActions();
}

TfmAbstObjectBrowser::~TfmAbstObjectBrowser() = default;

void TfmAbstObjectBrowser::BuildObjectActions()
{
    acEdit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    acCopy->setShortcut(QKeySequence(Qt::Key_F2));
    acFind->setShortcut(QKeySequence(Qt::Key_F7));
    acPrint->setShortcut(QKeySequence(Qt::Key_F9));
    acMoveUp = NewAction(this, "acMoveUp", QStringLiteral("Переместить вверх"), {.Icon = "go-up"}, alDct);
    acMoveDown = NewAction(this, "acMoveDown", QStringLiteral("Переместить вниз"), {.Icon = "go-down"}, alDct);
    acSaveObjToXML = NewAction(this, "acSaveObjToXML", QStringLiteral("Сохранить выделенный объект в файл"), {}, alDct);
    acLoadObjListFromXML =
        NewAction(this, "acLoadObjListFromXML", QStringLiteral("Загрузить объекты справочника из файла"), {.Icon = "document-open"}, alDct);
    acSaveObjListToXML = NewAction(this, "acSaveObjListToXML", QStringLiteral("Сохранить выбранные объекты в файл"), {}, alDct);
    acSaveObjToXML->setVisible(false);
    acSaveObjListToXML->setVisible(false);
    acExpand->setVisible(false);
    acCopy->setVisible(true);
    acPrint->setVisible(true);

    tbrMain->addSeparator();
    tbrMain->addAction(acMoveUp);
    tbrMain->addAction(acMoveDown);
    tbrMain->addSeparator();
    tbrMain->addAction(acLoadObjListFromXML);
    // The toolbar creates a button when an action is added to it, so these lookups work only after
    // the addAction calls above.
    tbMoveUp = qobject_cast<QToolButton*>(tbrMain->widgetForAction(acMoveUp));
    tbMoveDown = qobject_cast<QToolButton*>(tbrMain->widgetForAction(acMoveDown));
    tbLoadObjListFromXML = qobject_cast<QToolButton*>(tbrMain->widgetForAction(acLoadObjListFromXML));
    tbSaveToXML = new QToolButton(tbrMain);
    tbSaveToXML->setObjectName(QStringLiteral("tbSaveToXML"));
    tbSaveToXML->setIcon(QIcon::fromTheme(QStringLiteral("document-save")));
    tbSaveToXML->setPopupMode(QToolButton::InstantPopup);
    auto* saveMenu = new QMenu(tbSaveToXML);
    saveMenu->addAction(acSaveObjToXML);
    saveMenu->addAction(acSaveObjListToXML);
    tbSaveToXML->setMenu(saveMenu);
    // A widget placed in a toolbar is shown and hidden through the action that addWidget returns,
    // not through the widget itself. That is why the action is kept and used for every visibility
    // change of this button.
    FSaveToXMLAction = tbrMain->addWidget(tbSaveToXML);
    FSaveToXMLAction->setVisible(false);

    pmDefault->addSeparator();
    pmDefault->addAction(acMoveUp);
    pmDefault->addAction(acMoveDown);

    // Every action runs through RunAction with its kind.
    const std::pair<QAction*, int> routes[] = {
        {acAdd, oaAdd},       {acDelete, oaDelete},   {acEdit, oaEdit},
        {acCopy, oaCopy},     {acFind, oaFind},       {acPrint, oaPrint},
        {acMoveUp, oaMoveUp}, {acMoveDown, oaMoveDown}, {acSaveObjToXML, oaSaveObjToXML},
        {acLoadObjListFromXML, oaLoadObjListFromXML}, {acSaveObjListToXML, oaSaveObjListToXML},
    };
    // Existing connections from the trigger to this window are dropped first. Otherwise one click
    // would run an inherited handler as well as RunAction, and the handler would bypass the
    // nesting guard and the rights check.
    for (const auto& [action, kind] : routes) {
        disconnect(action, &QAction::triggered, this, nullptr);
        const int k = kind;
        connect(action, &QAction::triggered, this, [this, k] { RunAction(k); });
    }
}

// ---------------------------------------------------------------- creation

void TfmAbstObjectBrowser::InitBrowser()
{
    // The order matters: the base sets up the list, the extra columns need its dataset, the data
    // comes next, and AfterCreateHook runs last so that a window can rely on all of it.
    TfmAbstDctBrowser::InitBrowser();
    AddExtraGridColumns();
    BuildBrowserData();
    AfterCreateHook();
}

void TfmAbstObjectBrowser::AddExtraGridColumns()
{
    // Added before the stored layout is restored, so that they keep their widths.
    TDataSet* ds = GetGridDataSet(dgrDDB);
    if (!ds)
        return;
    // The settings may be null, in which case the column is left out. It also needs the field in
    // the dataset and no column for it yet, so a second call adds no duplicate.
    const TProgramSettings* settings = Context().Settings;
    if (settings && settings->DisplayExternalID() && ds->FindField(QStringLiteral("EXTERNAL_ID"))
        && !FindGridColumn(dgrDDB, QStringLiteral("EXTERNAL_ID")))
        AddGridColumn(dgrDDB, QStringLiteral("EXTERNAL_ID"), LC("Внеш. ключ"), 50, 300, true, false, 80);
    // An empty key field is skipped. If the key field is SEQUENCE_ID itself, the second pass finds
    // the column added by the first and does nothing.
    if (Context().InDebugMode()) {
        for (const QString& field : {KeyField(), QStringLiteral("SEQUENCE_ID")})
            if (!field.isEmpty() && ds->FindField(field) && !FindGridColumn(dgrDDB, field))
                AddGridColumn(dgrDDB, field, field, 0, 100, true, false, 100);
    }
}

void TfmAbstObjectBrowser::PrepareData()
{
    TfmAbstDctBrowser::PrepareData();
    Search().RememberNamingColumnTitle();
    // The details of the first row once the window is up.
    tmNavigationDelay->start(300);
}

QString TfmAbstObjectBrowser::GetDictionaryName() const { return LCKey(QStringLiteral("DICTIONARY")); }

QString TfmAbstObjectBrowser::GetWindowCaption() const
{
    const QString caption = GetDictionaryName();
    return BrowserIsSelectionMode() ? Fmt(LC("%s (РЕЖИМ ВЫБОРА)"), caption) : caption;
}

// ---------------------------------------------------------------- actions

void TfmAbstObjectBrowser::RunAction(int kind)
{
    // A request that arrives while another action runs, for example from a dialog's nested event
    // loop, is dropped and not queued.
    if (FActionExecute)
        return;
    FActionExecute = true;
    // The scope guard clears the flag on every way out, including an exception; a flag left set
    // would block all later actions of the window.
    const auto done = ScopeExit([this] { FActionExecute = false; });
    RunUserOperation([this, kind] {
        const auto hourGlass = HourGlassScope();
        ExecuteAction(kind);
    });
    // The action may have moved the focus or emptied the grid, so the states are computed from the
    // control that is active now.
    UpdateActions(ActiveControl());
}

bool TfmAbstObjectBrowser::IsActionAllowed(int kind) const
{
    // Find and print pass even in a read-only window. Any other kind counts as a change, so a
    // newly added kind is restricted until ChangesData exempts it.
    if (!ChangesData(kind))
        return true;
    // A read-only window lets no change through, whatever path started it.
    if (BrowserReadOnly())
        return false;
    // The privilege is looked up by window class. Without an entry the action is allowed; only an
    // entry with read-only access refuses it.
    const std::optional<TAccessType> access = Host().PrivilegeAccessOf(ClassName());
    return !(access && IsAccessReadOnly(*access));
}

void TfmAbstObjectBrowser::ExecuteAction(int kind)
{
    // The check sits here and not just in the enabled states, because keys and double-clicks reach
    // this point without going through a QAction. An override that handles further kinds needs to
    // keep it. The group kinds, 8 to 11, fall through to default and do nothing at this level.
    if (!IsActionAllowed(kind)) {
        ShowNoRightsMessage();
        return;
    }
    switch (kind) {
    case oaAdd: DoAdd(); break;
    case oaDelete: DoDelete(); break;
    case oaEdit: DoEdit(); break;
    case oaCopy: DoCopy(); break;
    case oaFind: DoFind(); break;
    case oaPrint: DoPrint(); break;
    case oaMoveUp: DoMoveUp(); break;
    case oaMoveDown: DoMoveDown(); break;
    case oaSaveObjToXML: DoSaveObjToXML(); break;
    case oaLoadObjListFromXML: DoLoadObjListFromXML(); break;
    case oaSaveObjListToXML: DoSaveObjListToXML(); break;
    default: break;
    }
}

bool TfmAbstObjectBrowser::ObjectGridActive() const { return ActiveControl() == dgrDDB; }

void TfmAbstObjectBrowser::DoAdd()
{
    // Adding works only with the focus in the object grid; from another control, such as the find
    // box, the call ends silently. When CanEditCurrent refuses, the user is told to copy a similar
    // object instead.
    if (!ObjectGridActive())
        return;
    if (CanEditCurrent())
        AddNewObject();
    else
        AppMessageBox(LC("Для добавления нового объекта выберите в таблице схожий и скопируйте его, затем измените нужные свойства."),
                      CONFMSG_INFO);
}

void TfmAbstObjectBrowser::DoFind()
{
    // Searches whichever grid has the focus, not necessarily the object grid. The selected column
    // decides the field, and the naming field stands in when no column is selected.
    auto* grid = qobject_cast<TDBGridEh*>(ActiveControl());
    if (!grid)
        return;
    TDataSet* ds = GetGridDataSet(grid);
    const TField* selected = grid->SelectedField();
    const QString field = selected ? selected->FieldName() : NamingField();
    if (!ds || field.isEmpty() || !ds->FindField(field)) {
        AppMessageBox(LCKey(QStringLiteral("UNASSIGNED_SEARCH_DATASOURCE")), CONFMSG_ERROR);
        return;
    }
    Search().FindWindow()->FindX(ds, field, false);
}

// Returns 0 for "no object": no grid, no records, no key field name, or a dataset without that
// field. Callers test for 0, as AfterOkClose does before it stores the last position.
int TfmAbstObjectBrowser::GetCurrentObjID(TDBGridEh* grid) const
{
    TDataSet* ds = grid ? GetGridDataSet(grid) : nullptr;
    if (!DataSetHasRecords(ds) || KeyField().isEmpty() || !ds->FindField(KeyField()))
        return 0;
    return ds->FieldByName(KeyField()).AsInteger();
}

// The list window's own paths (keys, double-click, edit button) reach the actions.
void TfmAbstObjectBrowser::AddRecord(QObject*) { RunAction(oaAdd); }
void TfmAbstObjectBrowser::EditCurrentRecord() { RunAction(oaEdit); }

// The result is false whatever the action did, so it can't be used to tell whether a record was
// changed. DeleteCurrentRecord works the same way.
bool TfmAbstObjectBrowser::EditGridRecord()
{
    RunAction(oaEdit);
    return false;
}

bool TfmAbstObjectBrowser::DeleteCurrentRecord()
{
    RunAction(oaDelete);
    return false;
}

// ---------------------------------------------------------------- enabling

void TfmAbstObjectBrowser::UpdateActions(QWidget* control)
{
    // Actions marked with the property, or locked by read-only mode, keep their present state, so
    // a routine update can't enable them again.
    auto set = [this](QAction* action, bool enabled) {
        if (action->property(kActionUpdateRemoved).toBool() || IsLockedInReadOnly(action))
            return;
        action->setEnabled(enabled);
    };
    // Edit and copy are disabled only when the object grid has the focus and is empty. With an
    // empty grid and the focus in the find box they stay enabled. Delete looks at the focused
    // grid, whichever it is.
    const bool gridActive = control && control == dgrDDB;
    const bool hasRows = GridHasRecords(dgrDDB);
    auto* activeGrid = qobject_cast<TDBGridEh*>(control);
    set(acAdd, true);
    set(acEdit, !(gridActive && !hasRows));
    set(acCopy, !(gridActive && !hasRows));
    set(acDelete, !(activeGrid && !GridHasRecords(activeGrid)));
    set(acFind, activeGrid != nullptr);
    set(acPrint, hasRows);
    set(acSaveObjToXML, hasRows && !BrowserReadOnly());
    // Has to come last, since the line above may just have enabled a save command that has no
    // writer.
    HidePackageCommandsNotBuilt();
}

void TfmAbstObjectBrowser::HidePackageCommandsNotBuilt()
{
    // A package command whose writer or reader is not in the program stays out of sight.
    const TDctPackageExchange& exchange = DctPackageExchangeOf(Context());
    // The writer is looked up by the runtime class name, which is the derived window's only after
    // construction has finished. This method only hides and disables; it never shows a command
    // again.
    if (!exchange.CanWrite(QString::fromLatin1(metaObject()->className()))) {
        for (QAction* a : {acSaveObjToXML, acSaveObjListToXML}) {
            a->setVisible(false);
            a->setEnabled(false);
        }
        FSaveToXMLAction->setVisible(false);
    }
    if (!exchange.CanImport(GetImportObjectType())) {
        acLoadObjListFromXML->setVisible(false);
        acLoadObjListFromXML->setEnabled(false);
    }
}

// ---------------------------------------------------------------- read-only

bool TfmAbstObjectBrowser::IsLockedInReadOnly(QObject* component) const
{
    // In read-only mode every component except find, print and the find box counts as locked. A
    // new control is therefore locked unless it is listed here.
    if (!BrowserReadOnly())
        return false;
    return !(component == acFind || component == acPrint || component == static_cast<QObject*>(edFindText));
}

void TfmAbstObjectBrowser::SetBrowserReadOnly() { SwitchToReadOnly(); }

void TfmAbstObjectBrowser::SwitchToReadOnly()
{
    // The qualified call is needed: SetBrowserReadOnly is overridden to call this method, so an
    // unqualified call would recurse without end.
    TfmAbstDctBrowser::SetBrowserReadOnly();
    SetSaveToXMLVisible(false);
}

void TfmAbstObjectBrowser::SetSaveToXMLVisible(bool visible)
{
    // Made while the window is built; the commands of a dictionary without
    // a writer are hidden again with the actions' first update.
    FSaveToXMLAction->setVisible(visible && DctPackageExchangeOf(Context()).CanWrite());
}

bool TfmAbstObjectBrowser::SaveToXMLVisible() const { return FSaveToXMLAction->isVisible(); }

// ---------------------------------------------------------------- closing

void TfmAbstObjectBrowser::AfterOkClose()
{
    // The object chosen last with OK in an ordinary list.
    if (MResult == 1 && IsBrowseMode())
        if (const int key = GetCurrentObjID(dgrDDB); key != 0)
            Layout().SetLastRowPos(key);
}

bool TfmAbstObjectBrowser::event(QEvent* event)
{
    // The number alone could belong to another custom event, so the class is checked too. The
    // refresh doesn't go through RunAction, so a running action doesn't cause it to be dropped.
    // Returning true keeps the event from the base window.
    if (static_cast<int>(event->type()) == WM_DCT_OBJECTS_IMPORTED && dynamic_cast<TAppMessageEvent*>(event)) {
        RunUserOperation([this] { RefreshData(); });
        return true;
    }
    return TfmAbstDctBrowser::event(event);
}
