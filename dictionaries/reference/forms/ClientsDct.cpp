/*
 * Sets up the client list with its group tree and the card that edits one client. The active
 * control decides what an insert means: in the tree it makes a group the inherited way, elsewhere
 * it makes a client. For a client, InsertGridRecord first settles the target group in
 * FNewClientGroup, and NewRowDefaults later reads it while filling the new row. The card binds its
 * controls to fields of the client row, and it posts and commits pending edits before it opens the
 * employees window for that client.
 */
#include "dictionaries/reference/forms/ClientsDct.h"

#include "core/database/DataSetHelpers.h"
#include "core/ProgramSettings.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/storage/DctTransaction.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/reference/forms/EmpDct.h"
#include "dictionaries/reference/storage/ReferenceListsStorage.h"
#include "localisation/LCStrings.h"
#include "platform/dataset/DataSource.h"
#include "platform/grid/DBEdits.h"
#include "platform/grid/DBGridEh.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QUuid>

namespace {

// The key field shared by the data set's updates, the re-read after a post and the card's opening
// of the employees.
const QString kClientID = QStringLiteral("CLIENT_ID");

} // namespace

// ---------------------------------------------------------------- TfmClientsDct

TfmClientsDct::TfmClientsDct(const TBrowserArgs& args) : TfmGroupDctBrowser(args)
{
    setObjectName(QStringLiteral("fmClientsDct"));
    TClientsStorage::PrepareClients(fdsDct);
    fdsDct.AutoUpdateOptions.KeyFields = kClientID;
    // Re-read after every post, on the same client.
    fdsDct.AfterPost = [](TDataSet* ds) {
        // The key is taken from the current row as an argument, before the re-read starts, so the
        // position can be found again afterwards.
        RefreshDataSetKeepPosition(ds, kClientID, ds->FieldByName(kClientID).Value(), true);
    };
    GroupsInsertSQL = TClientsStorage::GroupsInsertSQL();
    AddGridColumn(dgrDDB, QStringLiteral("CLIENT_NAME"), QStringLiteral("Наименование"), 0, 0, true, false, 160);
    AddGridColumn(dgrDDB, QStringLiteral("CLIENT_FNAME"), QStringLiteral("Полное наименование"), 0, 0, true, false, 220);
    TColumnEh* external = AddGridColumn(dgrDDB, QStringLiteral("EXTERNAL_ID"), QStringLiteral("Внеш. ключ"), 0, 0, true,
                                        false, 90);
    // Without settings in the context the column stays hidden.
    external->SetVisible(Context().Settings && Context().Settings->DisplayExternalID());
    AddGridColumn(dgrDDB, QStringLiteral("CLIENT_ADDRESS"), QStringLiteral("Адрес"), 0, 0, true, false, 200);
    AddGridColumn(dgrDDB, QStringLiteral("EMAIL"), QStringLiteral("E-MAIL"), 0, 0, true, false, 120);
    AddGridColumn(dgrDDB, QStringLiteral("WWW"), QStringLiteral("WWW"), 0, 0, true, false, 120);
    AddGridColumn(dgrDDB, QStringLiteral("OTHER_CONTACTS"), QStringLiteral("Другие контакты"), 0, 0, true, false, 160);
}

// Passes the starting client in as SelKey and reads the choice back from the SelKey of the
// returned parameters.
int TfmClientsDct::SelectClient(const TAppContext& context, int clientID)
{
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), clientID);
    const TAbstDctBrowserParams r = ::ShowModalBrowser<TfmClientsDct>(context, &params, bm4Select);
    return r.Canceled ? 0 : r.SelKey;
}

QString TfmClientsDct::GetGroupsSelectSQL() const
{
    return TClientsStorage::GroupsSelectSQL();
}

void TfmClientsDct::UpdateActions(QWidget* control)
{
    // The inherited update goes first, so that the three actions end up disabled whatever it set.
    TfmGroupDctBrowser::UpdateActions(control);
    for (QAction* a : {acCopy, acPrint, acWhatIsThis})
        a->setEnabled(false);
}

bool TfmClientsDct::InsertGridRecord()
{
    if (ActiveControl() == dbtGroups)
        return TfmGroupDctBrowser::InsertGridRecord();
    // Candidates are tried in order until one is not null: the current group, the group of the
    // current client, the tree's current node. With no current group and the grid on a client of
    // group 7, the new client goes into 7. This has to happen while the old row is still current.
    // A 0 is not null, so it ends the search and becomes 1 in NewRowDefaults.
    FNewClientGroup = CurrentGroupID();
    if (FNewClientGroup.isNull() && DataSetHasRecords(&fdsDct))
        FNewClientGroup = fdsDct.FieldByName(QStringLiteral("CLIENT_GROUP_ID")).Value();
    if (FNewClientGroup.isNull() && dbtGroups->currentIndex().isValid())
        FNewClientGroup = dbtGroups->KeyOf(dbtGroups->currentIndex());
    // The order within the group is given below, not by a generator.
    const QScopedValueRollback sequenced(isSequenced, false);
    // Runs while isSequenced is held at false; the former value comes back when this method
    // returns, also on an exception.
    return TfmGroupDctBrowser::InsertGridRecord();
}

void TfmClientsDct::NewRowDefaults(TDataSet* dataSet)
{
    TfmGroupDctBrowser::NewRowDefaults(dataSet);
    TField& group = dataSet->FieldByName(QStringLiteral("CLIENT_GROUP_ID"));
    // A group already set by the inherited defaults is kept. Otherwise the one chosen in
    // InsertGridRecord is used, with group 1 standing in for null or 0.
    if (group.IsNull())
        group.SetValue(FNewClientGroup.isNull() || FNewClientGroup.toInt() == 0 ? QVariant(1) : FNewClientGroup);
    const QString name = GetDefaultNewObjectName();
    dataSet->FieldByName(QStringLiteral("CLIENT_NAME")).SetValue(name);
    dataSet->FieldByName(QStringLiteral("CLIENT_FNAME")).SetValue(name);
    dataSet->FieldByName(QStringLiteral("CLIENT_ADDRESS")).SetValue(LC("Адрес"));
    dataSet->FieldByName(QStringLiteral("GUID")).SetValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
    // With isSequenced off during the insert, the place in the order has to be filled in here.
    dataSet->FieldByName(QStringLiteral("SEQUENCE_ID")).SetValue(TClientsStorage(Database(), fibtDct()).NextSequence());
}

int TfmClientsDct::GetNewKey(bool negate, const QString& tableName)
{
    // Must test the same control as InsertGridRecord, so that a new group gets a group key and a
    // new client a client key. For clients both arguments are ignored.
    if (ActiveControl() == dbtGroups)
        return TfmGroupDctBrowser::GetNewKey(negate, tableName);
    // Clients keep the generator's plain values.
    return TClientsStorage(Database(), fibtDct()).NewClientID();
}

QString TfmClientsDct::GetWindowCaption() const { return LCKey(QStringLiteral("CLIENTS")); }

QString TfmClientsDct::GetDefaultNewObjectName() const { return LC("Новый клиент"); }

TEntryEditorFactory TfmClientsDct::GetEntryEditorClass() const
{
    return [](TfmAbstDctBrowser& owner) -> std::unique_ptr<TfmAbstDctEditor> {
        return std::make_unique<TfmClientsEditor>(owner);
    };
}

// ---------------------------------------------------------------- TfmClientsEditor

TfmClientsEditor::TfmClientsEditor(TfmAbstDctBrowser& owner) : TfmAbstDctEntryEditor(owner)
{
    setObjectName(QStringLiteral("fmClientsEditor"));
    setWindowTitle(LC("Клиент"));
    // The cast is unchecked: the inherited constructor must have given InfoPanel a form layout.
    auto* form = static_cast<QFormLayout*>(InfoPanel->layout());
    const auto addRow = [&](QLabel*& label, const char* labelName, const QString& caption, QWidget* edit, int row) {
        label = new QLabel(caption, InfoPanel);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setBuddy(edit);
        form->insertRow(row, label, edit);
    };
    // Below the names, above the external key.
    const int row = form->rowCount() - 1;
    // The row was computed once, before anything was inserted, and the later fields count on from
    // it. With 3 inherited rows it is 2: the four new fields take rows 2 to 5 and the former last
    // row moves down to 6.
    edAddress = new TDBEditEh(InfoPanel);
    edAddress->setObjectName(QStringLiteral("edAddress"));
    edAddress->SetDataField(QStringLiteral("CLIENT_ADDRESS"));
    addRow(lblAddress, "lblAddress", QStringLiteral("Адрес:"), edAddress, row);
    edEMail = new TDBEditEh(InfoPanel);
    edEMail->setObjectName(QStringLiteral("edEMail"));
    edEMail->SetDataField(QStringLiteral("EMAIL"));
    addRow(lblEMail, "lblEMail", QStringLiteral("E-Mail:"), edEMail, row + 1);
    edWWW = new TDBEditEh(InfoPanel);
    edWWW->setObjectName(QStringLiteral("edWWW"));
    edWWW->SetDataField(QStringLiteral("WWW"));
    addRow(lblWWW, "lblWWW", QStringLiteral("WWW:"), edWWW, row + 2);
    mmOtherContacts = new TDBMemoEh(InfoPanel);
    mmOtherContacts->setObjectName(QStringLiteral("mmOtherContacts"));
    mmOtherContacts->SetDataField(QStringLiteral("OTHER_CONTACTS"));
    mmOtherContacts->setMinimumHeight(60);
    addRow(lblOtherContacts, "lblOtherContacts", QStringLiteral("Прочие контакты:"), mmOtherContacts, row + 3);

    btnSignatures = new QPushButton(QStringLiteral("Согласующие подписи"), ButtonsPanel);
    btnSignatures->setObjectName(QStringLiteral("btnSignatures"));
    // Keeps Enter in a field of the dialog from pressing this button, which would post the client
    // and open another window.
    btnSignatures->setAutoDefault(false);
    // Position 0 puts it ahead of the inherited buttons; the cast needs ButtonsPanel to have a box
    // layout.
    static_cast<QBoxLayout*>(ButtonsPanel->layout())->insertWidget(0, btnSignatures);
    connect(btnSignatures, &QPushButton::clicked, this, [this] { RunReported([this] { ShowSignatures(); }); });
    resize(480, 320);
}

void TfmClientsEditor::PrepareToShow()
{
    TfmAbstDctEntryEditor::PrepareToShow();
    // A read-only list shows the card without any way to change it.
    if (IsReadOnly())
        for (TDBFieldControl* control : BoundControls())
            control->SetReadOnly(true);
    InfoChange(nullptr);
}

void TfmClientsEditor::ShowSignatures()
{
    // Without an open data set there is no client to show, so the button does nothing.
    TDataSet* ds = DataSource() ? DataSource()->DataSet() : nullptr;
    if (!ds || !ds->Active())
        return;
    // Post comes before commit so that the edits in the card are part of what is committed. An
    // exception from either one keeps the employees window from opening.
    if (ds->IsEditing())
        ds->Post();
    TfmAbstDctBrowser* owner = OwnerBrowser();
    // Committed even when nothing was being edited, since earlier posts may still be pending.
    // Without an owner this step is skipped and the window opens all the same.
    if (owner)
        CommitDctRetaining(owner->fibtDct());
    TParamStore params;
    // SelKey carries the client's key here, although the window being opened lists employees. It
    // is read after the post, so a client just added is already written when its key is passed on.
    params.SetVar(QStringLiteral("SelKey"), ds->FieldByName(kClientID).AsInteger());
    ::ShowModalBrowser<TfmEmpDct>(Context(), &params, IsReadOnly() ? bm4ReadOnly : bm4Browse);
}
