/*
 * Shows the dictionary's names in a grid over an in-memory table and keeps the two in step. A
 * typed name passes the name field's OnValidate and OnChange handlers into FDct; AddNewObj and
 * DeleteCurrent change FDct first and the table second. FBuilding and FInserting mark writes made
 * by the code, so that the handlers do not send them back to the dictionary. Changes stay in FDct
 * until accept calls Save or reject calls Cancel. The two free functions at the end ask for the
 * user's rights and run the window modally.
 */
#include "recipes/editing/forms/OVPNamingWindow.h"

#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/forms/WindowAccess.h"
#include "recipes/model/OVPNamingDict.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const char* const Privilege = "TfmOVPNamingDict";
const QString kSelect = QStringLiteral("IS_SELECT");
const QString kID = QStringLiteral("ID");
const QString kName = QStringLiteral("NAME");

} // namespace

// FMode and FReadOnly are kept apart on purpose: selection with mayEdit false stays onmSelect, so
// the tick column exists, while adding, renaming and deleting are off.
TfmOVPNamingDict::TfmOVPNamingDict(TOVPNamingDict& dict, TOVPNamingMode mode, QWidget* parent, bool mayEdit)
    : QDialog(parent), FDct(dict), FMode(mode), FReadOnly(mode == onmReadOnly || !mayEdit)
{
    setObjectName(QStringLiteral("fmOVPNamingDict"));
    setWindowTitle(FReadOnly ? LC("Стоимостные показатели") + QStringLiteral(". ") + LC("(ТОЛЬКО ПРОСМОТР)")
                             : LC("Стоимостные показатели"));
    resize(520, 480);
    auto* root = new QVBoxLayout(this);
    tbrMain = new QToolBar(LC("Панель управления"), this);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    acAdd = tbrMain->addAction(QIcon::fromTheme(QStringLiteral("list-add")), LC("Добавить"));
    acAdd->setObjectName(QStringLiteral("acAdd"));
    acAdd->setShortcut(QKeySequence(Qt::Key_Insert));
    acDelete = tbrMain->addAction(QIcon::fromTheme(QStringLiteral("list-remove")), LC("Удалить"));
    acDelete->setObjectName(QStringLiteral("acDelete"));
    acDelete->setToolTip(LC("Удалить (Del)"));
    root->addWidget(tbrMain);
    auto* find = new QHBoxLayout;
    auto* label = new QLabel(LC("Искать:"), this);
    edFindText = new QLineEdit(this);
    edFindText->setObjectName(QStringLiteral("edFindText"));
    // Lets eventFilter hand Up, Down and Enter to the grid while the focus stays in the box.
    edFindText->installEventFilter(this);
    label->setBuddy(edFindText);
    find->addWidget(label);
    find->addWidget(edFindText, 1);
    root->addLayout(find);
    // Has to come before the pop-up menu, the connections and BuildData, which all use dgrDDB or
    // mdsMain.
    CreateGrid();
    root->addWidget(dgrDDB, 1);
    pmDDB = new QMenu(this);
    pmDDB->setObjectName(QStringLiteral("pmDDB"));
    pmDDB->addActions({acAdd, acDelete});
    dgrDDB->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dgrDDB, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (!FReadOnly)
            pmDDB->popup(dgrDDB->viewport()->mapToGlobal(pos));
    });
    pnlButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    root->addWidget(pnlButtons);
    if (FReadOnly) {
        // Nothing to change: the commands are neither shown nor reachable by their keys.
        tbrMain->setVisible(false);
        for (QAction* a : {acAdd, acDelete})
            a->setVisible(false);
    }
    connect(pnlButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pnlButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(acAdd, &QAction::triggered, this, [this] { AddNewObj(LC("НОВЫЙ ПОКАЗАТЕЛЬ")); });
    connect(acDelete, &QAction::triggered, this, [this] { DeleteCurrent(); });
    auto* del = new QAction(this);
    del->setShortcut(QKeySequence::Delete);
    del->setShortcutContext(Qt::WidgetShortcut);
    dgrDDB->addAction(del);
    // Only the grid itself takes it: an open cell editor keeps its Delete key.
    connect(del, &QAction::triggered, this, [this] { DeleteCurrent(); });
    connect(edFindText, &QLineEdit::textChanged, this, [this](const QString& text) { DoFiltering(text); });
    connect(dgrDDB->Model(), &TDataSetTableModel::CurrentRowChanged, this, [this] { UpdateActions(); });
    // 0 asks for no particular row to be made current.
    BuildData(0);
    TranslateForm(this);
}

TfmOVPNamingDict::~TfmOVPNamingDict()
{
    // The grid lets go of the table before the table goes.
    dgrDDB->SetDataSource(nullptr);
}

void TfmOVPNamingDict::CreateGrid()
{
    mdsMain = std::make_unique<TMemTableEh>(QStringLiteral("mdsMain"));
    TMemTableEh& t = *mdsMain;
    // This field comes first and exists in selection mode alone; the rows built in BuildData must
    // have the same shape.
    if (FMode == onmSelect)
        t.AddField(kSelect, ftBoolean).SetDisplayLabel(LC("Выб."));
    t.AddField(kID, ftInteger).SetVisible(false);
    TField& name = t.AddField(kName, ftWideString, 64);
    name.SetDisplayLabel(LC("Наименование"));
    // A refused name leaves through the Abort in CheckName, so OnChange does not pass it to the
    // dictionary. Both handlers trim, so what is checked is also what is kept.
    name.OnValidate = [this](TField* f) {
        if (!FBuilding)
            CheckName(f->AsString().trimmed());
    };
    // Skipped during an insert because CreateNew has already put the name into the dictionary.
    name.OnChange = [this](TField* f) {
        if (!FBuilding && !FInserting)
            FDct.EditValue(mdsMain->FieldByName(kID).AsInteger(), f->AsString().trimmed());
    };
    // The filter: the records whose upper-cased name holds the text.
    t.Filtering().OnFilterRecord = [this](TDataSet* ds, bool& accept) {
        accept = FFilterText.isEmpty() || ds->FieldByName(kName).AsString().toUpper().contains(FFilterText);
    };
    t.CreateDataSet();
    dsMain = new TDataSource(this);
    dsMain->SetDataSet(&t);
    // Entries come and go by the commands.
    dgrDDB = CreatePostingGrid(this, dsMain, QStringLiteral("dgrDDB"));
    // The tick column takes index 0 and moves the names to index 1, which NameColumn counts on.
    if (FMode == onmSelect)
        FixColumnWidth(dgrDDB->Columns().Add(kSelect), 35);
    TColumnEh* names = dgrDDB->Columns().Add(kName);
    names->SetWidth(300);
    names->SetReadOnly(FReadOnly);
    // A delivered name is typed over only in database developer mode.
    names->OnGetCellParams = [this](TColumnEh*, bool, TColCellParamsEh& params) {
        params.ReadOnly = params.ReadOnly || !CanEditDctObject(mdsMain->FieldByName(kID).AsInteger());
    };
    dgrDDB->SetAutoFitColWidths(true);
}

int TfmOVPNamingDict::IDAt(int displayRow) const
{
    return IntegerAtRow(*mdsMain, displayRow, kID);
}

// A key of -5 may be edited whenever the window is not read-only, a key of 12 only in developer
// mode as well. Key 0 is treated like a delivered one.
bool TfmOVPNamingDict::CanEditDctObject(int id) const
{
    return !FReadOnly && (id < 0 || FDct.DeveloperMode());
}

void TfmOVPNamingDict::BuildData(int currentID)
{
    {
        // Keeps the name handlers quiet while the table is filled; the guard clears the flag even
        // when filling throws.
        FBuilding = true;
        const auto built = ScopeExit([this] { FBuilding = false; });
        std::vector<std::pair<QString, int>> entries;
        for (const auto& [id, name] : FDct.Items())
            entries.emplace_back(name, id);
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
        });
        std::vector<std::vector<QVariant>> rows;
        rows.reserve(entries.size());
        // The values follow the order of the AddField calls in CreateGrid: tick (in selection
        // mode), key, name.
        for (const auto& [name, id] : entries)
            rows.push_back(FMode == onmSelect ? std::vector<QVariant>{false, id, name} : std::vector<QVariant>{id, name});
        mdsMain->EmptyTable();
        mdsMain->AppendRows(std::move(rows));
        if (currentID != 0)
            mdsMain->Locate(kID, currentID);
    }
    if (mdsMain->Rows().DisplayRowCount() > 0)
        dgrDDB->SetSelectedIndex(NameColumn());
    UpdateActions();
}

void TfmOVPNamingDict::UpdateActions()
{
    acAdd->setEnabled(!FReadOnly);
    // Counts the rows the filter shows, so a filter that hides them all also disables deleting.
    acDelete->setEnabled(!FReadOnly && mdsMain->Rows().DisplayRowCount() > 0);
}

int TfmOVPNamingDict::CurrObjID() const
{
    return IDAt(mdsMain->Rows().CurrentDisplayRow());
}

// Returns 0 when nothing was added: the window is read-only, or the value still in a cell's editor
// was refused.
int TfmOVPNamingDict::AddNewObj(const QString& name)
{
    if (FReadOnly)
        return 0;
    QString unique = name;
    // With "X" and "X+" already taken, the new entry is called "X++".
    while (FDct.HasName(unique))
        unique += QLatin1Char('+');
    if (!TakeTypedCell(dgrDDB))
        return 0;
    // Writing the name below runs the field's handlers. Without this flag CheckName would find the
    // name CreateNew has just stored and refuse it as a duplicate.
    FInserting = true;
    const auto inserted = ScopeExit([this] { FInserting = false; });
    const int id = FDct.CreateNew(unique);
    // The new record comes at the end, current, its name ready to be typed over.
    mdsMain->Append();
    if (FMode == onmSelect)
        mdsMain->FieldByName(kSelect).SetValue(false);
    // The key goes in before the name: CheckName reads it from the record, and outside developer
    // mode it aborts unless the key is negative.
    mdsMain->FieldByName(kID).SetValue(id);
    mdsMain->FieldByName(kName).SetValue(FDct.Name(id));
    mdsMain->Post();
    dgrDDB->SetSelectedIndex(NameColumn());
    UpdateActions();
    dgrDDB->setFocus();
    return id;
}

void TfmOVPNamingDict::DeleteCurrent()
{
    const int id = CurrObjID();
    // The grid's Delete key has an action of its own, so the state of acDelete is tested here and
    // not left to the button.
    if (id == 0 || !acDelete->isEnabled())
        return;
    if (id > 0 && !FDct.DeveloperMode()) {
        AppMessageBox(LC("Данный объект нельзя удалить,\r\nон необходим для обеспечения нормального функционирования программы."),
                      CONFMSG_ERROR);
        return;
    }
    // The name is read for the question while the entry still exists.
    if (AppMessageBox(Fmt(LC("Удалить %s?"), FDct.Name(id)), CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
        return;
    FDct.Delete(id);
    // The record goes; the next one (the previous one at the end) becomes current.
    {
        // With the flag set, the name handlers ignore whatever the cancel and the delete do to the
        // field. An edit still open in the record is dropped, since its entry is already gone from
        // the dictionary.
        FBuilding = true;
        const auto built = ScopeExit([this] { FBuilding = false; });
        if (mdsMain->IsEditing())
            mdsMain->Cancel();
        mdsMain->Delete();
    }
    UpdateActions();
}

void TfmOVPNamingDict::CheckName(const QString& name) const
{
    // A delivered name is not changed outside developer mode, however the cell was reached.
    if (!CanEditDctObject(mdsMain->FieldByName(kID).AsInteger()))
        Abort();
    // During an insert the duplicate test is left out: AddNewObj has made the name unique and the
    // dictionary already holds it. An empty name is refused in either case.
    if (name.isEmpty() || (!FInserting && FDct.HasName(name, 0))) {
        AppMessageBox(LC("Название не должно быть пустым и повторять имеющиеся."), CONFMSG_ERROR);
        Abort();
    }
}

void TfmOVPNamingDict::DoFiltering(const QString& text)
{
    // Upper-cased once here to match the filter, which upper-cases each name: "oil" finds "Soil".
    FFilterText = text.toUpper();
    // The current row stays one the filter shows.
    mdsMain->Filtering().SetFiltered(!FFilterText.isEmpty());
    // Going from "a" to "ab" leaves the filtered state on, so the new text needs a refresh of its
    // own.
    mdsMain->Filtering().RefreshFilter();
    UpdateActions();
}

// The keys handled here return true and go no further; otherwise Enter would also reach the dialog
// and could press its default button. Other keys go on to the box as usual.
bool TfmOVPNamingDict::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edFindText || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (FMode == onmSelect) {
            // An open cell editor is closed first; when HideEditor returns false, the tick is left
            // as it was.
            if (mdsMain->Rows().DisplayRowCount() > 0 && dgrDDB->HideEditor()) {
                TField& tick = mdsMain->FieldByName(kSelect);
                const bool ticked = tick.AsBoolean();
                mdsMain->Edit();
                tick.SetValue(!ticked);
                mdsMain->Post();
            }
        } else {
            // Goes through the button and so through accept, with its checks and its save.
            pnlButtons->button(QDialogButtonBox::Ok)->click();
        }
        return true;
    case Qt::Key_Up:
        if (dgrDDB->HideEditor())
            mdsMain->Prior();
        return true;
    case Qt::Key_Down:
        if (dgrDDB->HideEditor())
            mdsMain->Next();
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

std::vector<int> TfmOVPNamingDict::SelectedIDs() const
{
    std::vector<int> ids;
    if (FMode != onmSelect)
        return ids;
    for (int r = 0; r < mdsMain->Rows().DisplayRowCount(); ++r) {
        // Points FieldByName at row r for this pass of the loop, so the ticks are read without
        // moving the current row.
        const TDataSet::TRecordScope scope(*mdsMain, r);
        if (mdsMain->FieldByName(kSelect).AsBoolean())
            ids.push_back(mdsMain->FieldByName(kID).AsInteger());
    }
    return ids;
}

void TfmOVPNamingDict::accept()
{
    // The typed name has to reach the dictionary before Save; a refused one keeps the window open.
    if (!TakeTypedCell(dgrDDB))
        return;
    // A read-only window closes with OK without saving, so ticks can still be confirmed.
    if (!FReadOnly) {
        try {
            FDct.Save();
        } catch (const Exception& e) {
            AppMessageBox(e.Message(), CONFMSG_ERROR);
            return;
        }
    }
    QDialog::accept();
}

// Esc and the window's close button come here too. A failing Cancel is reported, but the window
// closes all the same.
void TfmOVPNamingDict::reject()
{
    try {
        FDct.Cancel();
    } catch (const std::exception& e) {
        AppMessageBox(QString::fromUtf8(e.what()), CONFMSG_ERROR);
    }
    QDialog::reject();
}

bool ShowOVPNamings(const TBrowserHost& host, TOVPNamingDict& dict, bool readOnly, QWidget* parent)
{
    // No value means the user was refused; otherwise the value says whether the user may only
    // look.
    const std::optional<bool> lookOnly = OpenReadOnly(host, QString::fromLatin1(Privilege));
    if (!lookOnly)
        return false;
    TfmOVPNamingDict window(dict, readOnly || *lookOnly ? onmReadOnly : onmBrowse, parent);
    return ExecModal(window) == mrOk;
}

TOVPNamingSelection SelectOVPNamings(const TBrowserHost& host, TOVPNamingDict& dict, QWidget* parent)
{
    TOVPNamingSelection result;
    const std::optional<bool> lookOnly = OpenReadOnly(host, QString::fromLatin1(Privilege));
    if (!lookOnly)
        return result;
    // The rights go in as mayEdit and not as onmReadOnly, which would take away the tick column.
    TfmOVPNamingDict window(dict, onmSelect, parent, !*lookOnly);
    if (ExecModal(window) != mrOk)
        return result;
    result.Canceled = false;
    // The window is closed but not yet destroyed, so its table can still be read.
    result.IDs = window.SelectedIDs();
    return result;
}
