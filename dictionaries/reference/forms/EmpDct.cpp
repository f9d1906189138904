/*
 * Shows one client's employees in an upper grid tied to the database and the current employee's
 * responsibilities in a lower grid held in memory. Scrolling the upper grid refills the lower one
 * through LoadResponsibilities, and a changed tick goes back through ApplyResponsibility to
 * FEmployees in the same transaction. FLoadingResp keeps these two directions apart, so filling
 * the grid is not taken for a user's tick. FNewFromGrid carries the fact that a row was inserted
 * from the grid over to the post that stores it. InitBrowser must create FEmployees before any
 * responsibilities are read.
 */
#include "dictionaries/reference/forms/EmpDct.h"

#include "dictionaries/framework/AppContext.h"
#include "core/database/DataSetHelpers.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/storage/DctTransaction.h"
#include "dictionaries/reference/storage/ReferenceListsStorage.h"
#include "localisation/LCStrings.h"
#include "platform/dataset/DataSource.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QUuid>
#include <QVBoxLayout>

namespace {

const QString kEmpID = QStringLiteral("EMP_ID");
const QString kSel = QStringLiteral("SEL");
const QString kFlag = QStringLiteral("EMP_TYPE_FLAG");

} // namespace

TfmEmpDct::TfmEmpDct(const TBrowserArgs& args) : TfmAbstDctBrowser(args)
{
    setObjectName(QStringLiteral("fmEmpDct"));
    // SelKey carries the client's key here, not an employee's. It filters the query and later
    // fills CLIENT_ID in new rows.
    FClientID = Params.SelKey;
    TEmployeesStorage::PrepareEmployees(fdsDct);
    fdsDct.AutoUpdateOptions.KeyFields = kEmpID;
    fdsDct.ParamByName(QStringLiteral("CLIENT_ID")).SetValue(FClientID);
    // Runs on every move of the upper cursor, so the lower grid follows the current employee.
    fdsDct.AfterScroll = [this](TDataSet*) {
        DataScrolled();
        RunUserOperation([this] { LoadResponsibilities(); });
    };
    // A new employee written from the grid signs recipes.
    fdsDct.AfterPost = [this](TDataSet*) {
        // Posts of edited existing rows leave here; InsertGridRecord alone sets the mark.
        if (!FNewFromGrid)
            return;
        // Cleared before the write, so that if SetResponsibility throws, a later post does not
        // grant the signature again.
        FNewFromGrid = false;
        FEmployees->SetResponsibility(CurrentEmpID(), TEmployeeList::RecipeSignatureFlag, true, fibtDct());
        // Passing the flag places the lower cursor on the signature just granted.
        LoadResponsibilities(TEmployeeList::RecipeSignatureFlag);
    };
    // A mark left after a cancelled insert would give the recipe signature to whichever employee
    // is posted next.
    fdsDct.AfterCancel = [this](TDataSet*) { FNewFromGrid = false; };
    dgrDDB->SetReadOnly(false);
    dgrDDB->SetEditing(true);
    dgrDDB->SetOption(dgRowSelect, false);
    AddGridColumn(dgrDDB, QStringLiteral("EMP_NAME"), QStringLiteral("Фамилия"), 0, 0, false, false, 200);
    AddGridColumn(dgrDDB, QStringLiteral("EMP_TYPE_NAME"), QStringLiteral("Должность"), 0, 0, false, false, 200);

    mdsResp.AddField(kSel, ftInteger);
    mdsResp.AddField(kFlag, ftInteger);
    mdsResp.AddField(QStringLiteral("FLAG_NAME"), ftWideString, 100);
    // Fires as soon as the value changes, before the row is posted, which is why
    // ApplyResponsibility can still cancel the edit.
    mdsResp.FieldByName(kSel).OnChange = [this](TField*) { ApplyResponsibility(); };
    dsResp = new TDataSource(this);
    dsResp->setObjectName(QStringLiteral("dsResp"));
    dsResp->SetDataSet(&mdsResp);
    pnlResp = new QWidget(BottomPanel);
    pnlResp->setObjectName(QStringLiteral("pnlResp"));
    auto* respLayout = new QVBoxLayout(pnlResp);
    respLayout->setContentsMargins(0, 0, 0, 0);
    lblResp = new QLabel(QStringLiteral("Ответственность"), pnlResp);
    lblResp->setObjectName(QStringLiteral("lblResp"));
    dgrResp = new TDBGridEh(pnlResp);
    dgrResp->setObjectName(QStringLiteral("dgrResp"));
    dgrResp->SetDataSource(dsResp);
    dgrResp->SetOption(dgRowSelect, false);
    TColumnEh* sel = AddGridColumn(dgrResp, kSel, QStringLiteral("Выб."), 0, 0, false, false, 40);
    sel->SetCheckboxes(true);
    sel->SetKeyList({QStringLiteral("1"), QStringLiteral("0")});
    AddGridColumn(dgrResp, QStringLiteral("FLAG_NAME"), QStringLiteral("Ответственность"), 0, 0, true, false, 300);
    respLayout->addWidget(lblResp);
    respLayout->addWidget(dgrResp);
    BottomPanel->layout()->addWidget(pnlResp);
    // The tick is the grid's own: Space and Enter toggle it like a click and
    // the change is applied once (no second insert of a held responsibility).
    dgrResp->Events().OnKeyDown = [this](TDBGridEh* grid, int& key, Qt::KeyboardModifiers) {
        // Enter first posts a pending edit, then flips the tick if the cursor is in the SEL
        // column: 1 becomes 0, anything else becomes 1. The flip itself sets off OnChange, so no
        // separate write is needed here.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            PostIfEditing(&mdsResp);
            if (grid->SelectedField() == mdsResp.FindField(kSel) && !grid->ReadOnly() && DataSetHasRecords(&mdsResp)) {
                mdsResp.Edit();
                mdsResp.FieldByName(kSel).SetValue(mdsResp.FieldByName(kSel).AsInteger() == 1 ? 0 : 1);
                mdsResp.Post();
            }
            // A zeroed key counts as handled, so the grid does not act on Enter a second time.
            key = 0;
        } else if (key == Qt::Key_Delete || key == Qt::Key_Insert) {
            key = 0; // responsibilities are a fixed list
        }
    };

    acEmpUp = Named(new QAction(QIcon::fromTheme(QStringLiteral("go-up")), QStringLiteral("Переместить подпись вверх"), alDct),
                    "acEmpUp");
    acEmpDown = Named(new QAction(QIcon::fromTheme(QStringLiteral("go-down")), QStringLiteral("Переместить подпись вниз"), alDct),
                      "acEmpDown");
    connect(acEmpUp, &QAction::triggered, this, [this] { RunUserOperation([this] { MoveEmployee(false); }); });
    connect(acEmpDown, &QAction::triggered, this, [this] { RunUserOperation([this] { MoveEmployee(true); }); });
    tbrMain->addAction(acEmpUp);
    tbrMain->addAction(acEmpDown);
    pmDefault->addAction(acEmpUp);
    pmDefault->addAction(acEmpDown);
}

void TfmEmpDct::ShowClientEmployees(const TAppContext& context, int clientID, bool readOnly)
{
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), clientID);
    ::ShowModalBrowser<TfmEmpDct>(context, &params, readOnly ? bm4ReadOnly : bm4Browse);
}

void TfmEmpDct::InitBrowser()
{
    TfmAbstDctBrowser::InitBrowser();
    Flag |= dfSmartInsert;
    // The connection is passed as a callback, so the list asks for Database() when it needs it
    // instead of holding on to one taken now.
    FEmployees = std::make_unique<TEmployeeList>(FClientID, [this] { return Database(); }, Context().Log);
}

void TfmEmpDct::PrepareData()
{
    // The memory table has to be open before the base class opens the employees, because
    // LoadResponsibilities returns at once while it is closed.
    mdsResp.CreateDataSet();
    TfmAbstDctBrowser::PrepareData();
    LoadResponsibilities();
    // A client without employees starts with a new row already open for typing, unless the window
    // is read-only.
    if (!BrowserReadOnly() && fdsDct.Active() && fdsDct.IsEmpty()) {
        SetActiveControl(dgrDDB);
        AddRecord(dgrDDB);
    }
}

void TfmEmpDct::UpdateActions(QWidget* control)
{
    // The base call comes first because the lines below override the state it gives to the shared
    // actions.
    TfmAbstDctBrowser::UpdateActions(control);
    Commands().HideCopyEditPrint();
    const bool respActive = control == dgrResp;
    if (respActive) {
        acAdd->setEnabled(false);
        acDelete->setEnabled(false);
    }
    // Moving needs a stored row, so both actions stay off while the employee is being edited, and
    // also when the focus is outside the upper grid.
    const bool movable = !BrowserReadOnly() && control == dgrDDB && DataSetHasRecords(&fdsDct) && !fdsDct.IsEditing();
    acEmpUp->setEnabled(movable);
    acEmpDown->setEnabled(movable);
}

bool TfmEmpDct::InsertGridRecord()
{
    // The order comes from the client's last employee, not from a generator.
    const QScopedValueRollback sequenced(isSequenced, false);
    // Read before the base insert, so it tells where the user was when the insert began.
    const bool fromGrid = GridIsActive();
    const bool result = TfmAbstDctBrowser::InsertGridRecord();
    // The state is checked as well: if the row is no longer in dsInsert, its post is over, and a
    // mark set now would hit some later post.
    FNewFromGrid = result && fromGrid && fdsDct.State() == dsInsert;
    return result;
}

void TfmEmpDct::NewRowDefaults(TDataSet* dataSet)
{
    TfmAbstDctBrowser::NewRowDefaults(dataSet);
    dataSet->FieldByName(QStringLiteral("EMP_NAME")).SetValue(GetDefaultNewObjectName());
    dataSet->FieldByName(QStringLiteral("CLIENT_ID")).SetValue(FClientID);
    dataSet->FieldByName(QStringLiteral("GUID")).SetValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
    // The next number is read within the window's own transaction, so employees added here but not
    // yet committed are counted.
    dataSet->FieldByName(QStringLiteral("SEQUENCE_ID")).SetValue(TEmployeesStorage(Database(), fibtDct()).NextSequence(FClientID));
}

void TfmEmpDct::DoCloseBrowser()
{
    // With the lower table closed first, LoadResponsibilities and ApplyResponsibility do nothing
    // while the base class shuts the employees down.
    mdsResp.Close();
    TfmAbstDctBrowser::DoCloseBrowser();
}

QString TfmEmpDct::GetWindowCaption() const { return LC("Подписи"); }

QString TfmEmpDct::GetDefaultNewObjectName() const { return LC("Новая подпись"); }

int TfmEmpDct::CurrentEmpID() const
{
    // 0 stands for no current employee; the callers test for it before they read or write.
    return DataSetHasRecords(&fdsDct) ? fdsDct.FieldByName(kEmpID).AsInteger() : 0;
}

// Refills the lower grid for the current employee. With keepFlag 0 it remembers the flag under the
// cursor, so going from one employee to the next keeps the same responsibility selected.
void TfmEmpDct::LoadResponsibilities(int keepFlag)
{
    if (!mdsResp.Active())
        return;
    // A counter instead of a boolean lets nested loads unwind correctly, and the rollback restores
    // it if reading throws.
    const QScopedValueRollback loading(FLoadingResp, FLoadingResp + 1);
    if (keepFlag == 0 && DataSetHasRecords(&mdsResp))
        keepFlag = mdsResp.FieldByName(kFlag).AsInteger();
    // Emptied before the early return below, so a row being inserted does not show the previous
    // employee's ticks.
    mdsResp.EmptyTable();
    const int empID = fdsDct.State() == dsInsert ? 0 : CurrentEmpID();
    if (empID == 0 || !Database())
        return;
    std::vector<std::vector<QVariant>> rows;
    for (const TEmpResponsibility& r : FEmployees->Responsibilities(empID, fibtDct()))
        rows.push_back({r.Held ? 1 : 0, r.Flag, r.Name});
    mdsResp.AppendRows(std::move(rows));
    if (keepFlag != 0)
        mdsResp.Locate(kFlag, keepFlag);
}

void TfmEmpDct::ApplyResponsibility()
{
    if (FLoadingResp > 0 || !mdsResp.Active())
        return;
    // An employee row still being inserted or edited counts as none, and the tick is then
    // cancelled instead of written.
    const int empID = fdsDct.State() == dsBrowse ? CurrentEmpID() : 0;
    // Nothing is written from a read-only window or without a stored employee.
    if (BrowserReadOnly() || empID == 0) {
        CancelIfEditing(&mdsResp);
        return;
    }
    const int flag = mdsResp.FieldByName(kFlag).AsInteger();
    const bool held = mdsResp.FieldByName(kSel).AsInteger() == 1;
    FEmployees->SetResponsibility(empID, flag, held, fibtDct());
    FDataChanged = true;
}

void TfmEmpDct::MoveEmployee(bool down)
{
    const int empID = CurrentEmpID();
    if (empID == 0 || BrowserReadOnly())
        return;
    // Typed changes are stored first, so the later refresh does not lose them.
    PostIfEditing(&fdsDct);
    // The move commits on a transaction of its own: let it see ours.
    CommitDctRetaining(fibtDct());
    // CLIENT_ID and FClientID limit the reordering to this client's employees.
    MoveRecordSequence(Database(), QStringLiteral("EMP_DCT"), kEmpID, empID, down, QStringLiteral("CLIENT_ID"), FClientID,
                       Context().Log);
    // Reads the rows again in their new order and returns to the moved employee, so repeated moves
    // act on the same one.
    RefreshDataSetKeepPosition(&fdsDct, kEmpID, empID, true);
}
