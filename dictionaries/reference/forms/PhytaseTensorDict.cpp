/*
 * Keeps an in-memory table of version keys and names beside a phytase tensor dictionary, and runs
 * the modal window that edits both. BuildData copies the dictionary into the table; from then on
 * adding, copying and deleting change the dictionary object and its row together, matched by key.
 * Opening a version passes its tensor list to another window and afterwards copies the name back
 * into the row. Save writes the dictionary in a transaction: on OK while browsing, and before an
 * import or export. Closing with any result other than OK cancels the dictionary's changes.
 */
#include "dictionaries/reference/forms/PhytaseTensorDict.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/browsers/DctPackages.h"
#include "dictionaries/reference/PhytaseTensor.h"
#include "dictionaries/reference/RefDatabase.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/forms/QltTensorList.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kID = QStringLiteral("ID");
const QString kName = QStringLiteral("NAME");

} // namespace

// ---------------------------------------------------------------- TdmPhytaseTensorDict

TdmPhytaseTensorDict::TdmPhytaseTensorDict(QObject* owner) : QObject(owner)
{
    setObjectName(QStringLiteral("dmPhytaseTensorDict"));
    dsMain = new TDataSource(this);
    dsMain->SetDataSet(&mdsMain);
    mdsMain.AddField(kID, ftInteger);
    mdsMain.AddField(kName, ftWideString, 64).SetDisplayLabel(LCKey(QStringLiteral("NAME")));
}

void TdmPhytaseTensorDict::DisableDataSet() { DisableDataSetEvents(&mdsMain); }

void TdmPhytaseTensorDict::EnableDataSet() { EnableDataSetEvents(&mdsMain); }

int TdmPhytaseTensorDict::CurrTensorVersionID() const
{
    // Key 0 means "no current version" throughout the window, whether the table is closed or
    // merely empty.
    return mdsMain.Active() && !mdsMain.IsEmpty() ? mdsMain.FieldByName(kID).AsInteger() : 0;
}

void TdmPhytaseTensorDict::SetCurrTensorVersionID(int id)
{
    if (mdsMain.Active())
        mdsMain.Locate(kID, id);
}

QString TdmPhytaseTensorDict::CurrTensorVersionName() const
{
    return mdsMain.Active() && !mdsMain.IsEmpty() ? mdsMain.FieldByName(kName).AsString() : QString();
}

TPhytaseTensorListVersion* TdmPhytaseTensorDict::CurrTensorListVersion() const
{
    const int id = CurrTensorVersionID();
    // The row holds only a key and a name, so the object is looked up in the dictionary each time;
    // callers must be ready for null.
    return FDct && id != 0 ? FDct->GetByID(id) : nullptr;
}

void TdmPhytaseTensorDict::AppendVersionRow(const TPhytaseTensorListVersion& version)
{
    mdsMain.AppendRows(std::vector<std::vector<QVariant>>{{version.ID(), version.Name()}});
    // The new row becomes the current one. AddVersion and CopyVersion rely on this, since
    // OpenVersion takes no argument and opens whatever is current.
    mdsMain.Locate(kID, version.ID());
}

void TdmPhytaseTensorDict::BuildData(TPhytaseTensorListVersionDct* dct)
{
    // The guards unwind in reverse order, also after an exception: the dataset is enabled again
    // while the building count is still raised, and only then does the count drop.
    const QScopedValueRollback building(FDataBuilding, FDataBuilding + 1);
    DisableDataSet();
    const auto enable = ScopeExit([this] { EnableDataSet(); });
    FDct = dct;
    if (!mdsMain.Active())
        mdsMain.CreateDataSet();
    // The table is created once and emptied on each later call, so a rebuild after an import does
    // not double the rows. A null dictionary leaves it open and empty.
    mdsMain.EmptyTable();
    std::vector<std::vector<QVariant>> rows;
    if (dct)
        for (int i = 0; i < dct->Count(); ++i)
            rows.push_back({dct->Items(i)->ID(), dct->Items(i)->Name()});
    mdsMain.AppendRows(std::move(rows));
    // The dictionary has no order of its own: by name.
    mdsMain.Filtering().SetSortOrder(kName);
    // Comes after the sorting, so the cursor starts on the first name in order, not on the first
    // row added.
    mdsMain.First();
}

TPhytaseTensorListVersion* TdmPhytaseTensorDict::AddTensorVersion(const QString& name)
{
    if (!FDct)
        return nullptr;
    // The object is made before its row, because the row needs the key the dictionary gave it.
    TPhytaseTensorListVersion* version = FDct->NewPhytaseTensorListVersion(name);
    AppendVersionRow(*version);
    return version;
}

bool TdmPhytaseTensorDict::CloneTensorVersion(int srcID)
{
    TPhytaseTensorListVersion* source = FDct ? FDct->GetByID(srcID) : nullptr;
    if (!source)
        return false;
    // The row is made from the copy, not from the source, so the copy's own key ends up current.
    AppendVersionRow(*source->Copy());
    return true;
}

void TdmPhytaseTensorDict::RemoveTensorVersion(int id)
{
    if (!FDct || !mdsMain.Active())
        return;
    // The final Delete removes the current row, so the cursor must stand on this key first. When
    // the key cannot be found, nothing is touched, neither the object nor another row.
    if (CurrTensorVersionID() != id && !mdsMain.Locate(kID, id))
        return;
    if (TPhytaseTensorListVersion* version = FDct->GetByID(id))
        version->Delete();
    mdsMain.Delete();
}

void TdmPhytaseTensorDict::RefreshTensorListVersion()
{
    const TPhytaseTensorListVersion* version = CurrTensorListVersion();
    if (!version)
        return;
    // The list window may have changed the version's name while it was open; the row keeps its own
    // copy of the name and would go on showing the old one.
    mdsMain.Edit();
    mdsMain.FieldByName(kName).SetValue(version->Name());
    mdsMain.Post();
}

void TdmPhytaseTensorDict::Save()
{
    if (!FDct)
        return;
    RunInTransaction(FDct->Database(), nullptr, [this](TFbTransaction* tran) { FDct->Save(tran); });
}

void TdmPhytaseTensorDict::Cancel()
{
    if (FDct)
        FDct->Cancel();
}

// Versions with a key above 0 are treated as system ones. DeleteVersion and OpenVersion ask this
// before allowing a change to them; without a dictionary the answer is no.
bool TdmPhytaseTensorDict::CanEditDctSysObject() const { return FDct && FDct->Raws().App().InDBDeveloperMode(); }

// ---------------------------------------------------------------- TfmPhytaseTensorDict

TfmPhytaseTensorDict::TfmPhytaseTensorDict(const TAppContext& context, QWidget* owner, TPhytaseTensorListVersionDct* dct,
                                           TAbstDctBrowseMode mode)
    : QDialog(owner), FContext(context), FBrowseMode(mode), FDct(dct)
{
    setObjectName(QStringLiteral("fmPhytaseTensorDict"));
    acAdd = NewAction(this, "acAdd", QStringLiteral("Добавить"), {.Key = Qt::Key_Insert, .Icon = "list-add"});
    acDelete = NewAction(this, "acDelete", QStringLiteral("Удалить"), {.Icon = "list-remove", .Hint = QStringLiteral("Удалить (Del)")});
    acEdit = NewAction(this, "acEdit", QStringLiteral("Изменить"), {.Icon = "document-edit"});
    acCopy = NewAction(this, "acCopy", QStringLiteral("Копировать"), {.Key = Qt::Key_F2, .Icon = "edit-copy"});

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    tbrMain = new QToolBar(QStringLiteral("Панель управления"), this);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    tbrMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbrMain->addActions({acAdd, acDelete, acEdit, acCopy});
    acLoadObjListFromXML = NewAction(this, "acLoadObjListFromXML", QStringLiteral("Загрузить объекты справочника из файла"),
                                     {.Icon = "document-open"});
    tbrMain->addAction(acLoadObjListFromXML);
    acSaveObjToXML = NewAction(this, "acSaveObjToXML", LC("Сохранить выделенный объект в файл"), {.Icon = "document-save-as"});
    // Set once here. UpdateActions and SaveVersionToXML later read this visibility as the sign
    // that a writer for this class exists.
    acSaveObjToXML->setVisible(DctPackageExchangeOf(FContext).CanWrite(QString::fromLatin1(metaObject()->className())));
    tbrMain->addAction(acSaveObjToXML);
    root->addWidget(tbrMain);
    dgrDDB = new TDBGridEh(this);
    dgrDDB->setObjectName(QStringLiteral("dgrDDB"));
    dgrDDB->SetReadOnly(true);
    dgrDDB->SetOption(dgRowSelect, true);
    dgrDDB->setContextMenuPolicy(Qt::ActionsContextMenu);
    dgrDDB->addActions({acAdd, acDelete, acEdit, acCopy});
    root->addWidget(dgrDDB, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 4, 4, 4);
    buttons->addStretch();
    bbOk = new QPushButton(QStringLiteral("ОК"), this);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    bbCancel = new QPushButton(QStringLiteral("Отмена"), this);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    for (QPushButton* b : {bbOk, bbCancel}) {
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter would press one
        // of them; here Enter belongs to the grid's key handler.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);

    FDM = std::make_unique<TdmPhytaseTensorDict>();
    dgrDDB->SetDataSource(FDM->dsMain);
    FDM->BuildData(dct);
    AddGridColumn(dgrDDB, kName, {}, 0, 0, true, false, 150);
    // Connected after the first fill, so filling does not run UpdateActions; the constructor calls
    // it once itself at the end.
    FDM->mdsMain.AfterScroll = [this](TDataSet*) { UpdateActions(); };

    connect(bbOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(acAdd, &QAction::triggered, this, [this] { RunReported([this] { AddVersion(); }); });
    connect(acDelete, &QAction::triggered, this, [this] { RunReported([this] { DeleteVersion(); }); });
    connect(acEdit, &QAction::triggered, this, [this] { RunReported([this] { OpenVersion(); }); });
    connect(acCopy, &QAction::triggered, this, [this] { RunReported([this] { CopyVersion(); }); });
    connect(acLoadObjListFromXML, &QAction::triggered, this, [this] { RunReported([this] { LoadObjListFromXML(); }); });
    connect(acSaveObjToXML, &QAction::triggered, this, [this] { RunReported([this] { SaveVersionToXML(); }); });
    dgrDDB->Events().OnDblClick = [this](TDBGridEh*) {
        // In a picker a double click accepts the row; otherwise it opens the version, even in a
        // read-only window, where OpenVersion shows it for viewing.
        if (FBrowseMode == bm4Select)
            done(mrOk);
        else
            RunReported([this] { OpenVersion(); });
    };
    dgrDDB->Events().OnKeyDown = [this](TDBGridEh*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            key = 0;
            if (FBrowseMode == bm4Select)
                done(mrOk);
            else if (acEdit->isEnabled())
                RunReported([this] { OpenVersion(); });
        } else if (key == Qt::Key_Delete) {
            // acDelete has no shortcut of its own, so Del is handled here and has to respect the
            // action's enabled state. The key is cleared to mark it as handled.
            key = 0;
            if (acDelete->isEnabled())
                RunReported([this] { DeleteVersion(); });
        }
    };
    resize(420, 360);
    TranslateForm(this);
    UpdateActions();
}

// The grid is a child widget and is destroyed after the members, FDM among them; detaching it
// first keeps it from pointing at a data source that is gone.
TfmPhytaseTensorDict::~TfmPhytaseTensorDict() { dgrDDB->SetDataSource(nullptr); }

int TfmPhytaseTensorDict::ShowModalBrowser(const TAppContext& context, QWidget* owner, TPhytaseTensorListVersionDct* dct,
                                           TAbstDctBrowseMode mode)
{
    // The window works on dct itself, not on a copy, so dct must stay valid until the modal call
    // returns.
    TfmPhytaseTensorDict window(context, owner, dct, mode);
    return ExecModal(window);
}

int TfmPhytaseTensorDict::ShowAppVersions(const TAppContext& context, QWidget* owner)
{
    return ShowModalBrowser(context, owner, AppPhytaseTensorDct(context), bm4Browse);
}

void TfmPhytaseTensorDict::UpdateActions()
{
    // Handled before the read-only exit, because export is the one toolbar action a read-only
    // window keeps.
    acSaveObjToXML->setEnabled(acSaveObjToXML->isVisible() && FDM->CurrTensorVersionID() != 0);
    // Without this exit, the next scroll would enable again the actions that ApplyReadOnly has
    // switched off.
    if (ReadOnly())
        return;
    const bool current = FDM->CurrTensorVersionID() != 0;
    acAdd->setEnabled(FDct != nullptr);
    acDelete->setEnabled(current);
    acEdit->setEnabled(current);
    acCopy->setEnabled(current);
    // Without the exchange, or in a picker, there is nothing to import.
    const bool canImport = DctPackageExchangeOf(FContext).CanImport(0) && FBrowseMode != bm4Select && FDct;
    acLoadObjListFromXML->setVisible(canImport);
    acLoadObjListFromXML->setEnabled(canImport);
}

void TfmPhytaseTensorDict::LoadObjListFromXML()
{
    const TDctPackageExchange& exchange = DctPackageExchangeOf(FContext);
    if (ReadOnly() || !exchange.CanImport(0))
        return;
    if (AppMessageBox(LC("Для дальнейшего выполнения операции, все внесенные изменения будут сохранены.\r\nПродолжить?"), CONFMSG_QUESTION,
                      TMsgButtons::YesNo)
        != TMsgAnswer::Yes)
        return;
    // The pending edits are saved before the import, since the list is rebuilt afterwards from the
    // dictionary.
    FDM->Save();
    // Asked before the import: afterwards AppPhytaseTensorDct may return another object, and the
    // comparison with the old pointer would no longer tell whose sets these were.
    const bool appSets = FDct == AppPhytaseTensorDct(FContext);
    if (!exchange.Import(this, 0, 0))
        return;
    // The program's sets were read again after the import.
    if (appSets)
        FDct = AppPhytaseTensorDct(FContext);
    FDM->BuildData(FDct);
    UpdateActions();
}

void TfmPhytaseTensorDict::ApplyReadOnly()
{
    for (QAction* a : {acAdd, acDelete, acEdit, acCopy, acLoadObjListFromXML}) {
        a->setEnabled(false);
        // Dropping the connections to this window means a trigger does nothing, even if something
        // enables the action later.
        a->disconnect(this);
        a->setVisible(false);
    }
    dgrDDB->SetReadOnly(true);
}

void TfmPhytaseTensorDict::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window can receive several show events; the caption and the read-only lock are applied on
    // the first one only.
    if (FShownOnce)
        return;
    FShownOnce = true;
    const QString caption = LCKey(QStringLiteral("Phytase_TENSOR"));
    setWindowTitle(ReadOnly() ? caption + QStringLiteral(". ") + LCKey(QStringLiteral("VIEW_ONLY_MSG")) : caption);
    if (ReadOnly())
        ApplyReadOnly();
}

void TfmPhytaseTensorDict::done(int result)
{
    // Three ways out: OK while browsing saves, OK in a picker or a read-only window just closes,
    // and any other result cancels. Escape also arrives here, because QDialog::reject calls done.
    // Unlike a failed save, a failed cancel does not keep the window open.
    if (result == mrOk && FBrowseMode != bm4Select && !ReadOnly()) {
        // A failed save keeps the window and the edits.
        if (!RunReported([this] { FDM->Save(); }))
            return;
    } else if (result != mrOk) {
        RunReported([this] { FDM->Cancel(); });
    }
    QDialog::done(result);
}

void TfmPhytaseTensorDict::SaveVersionToXML()
{
    const TPhytaseTensorListVersion* version = FDM->CurrTensorListVersion();
    if (!version || !acSaveObjToXML->isVisible())
        return;
    // The package is read from the database: the window's changes are saved first.
    if (!ReadOnly()) {
        if (!ConfirmSaveBeforePackage())
            return;
        FDM->Save();
    }
    // The key and the name are taken after the save, so the package request matches what has just
    // been written.
    const std::vector<int> one{version->ID()};
    SaveDctObjectsToPackage(DctPackageExchangeOf(FContext), this, BrowserHostOf(FContext).SettingsOrNull(),
                            QString::fromLatin1(metaObject()->className()), LCKey(QStringLiteral("Phytase_TENSOR")), one,
                            version->Name());
}

void TfmPhytaseTensorDict::AddVersion()
{
    if (ReadOnly())
        return;
    FDM->AddTensorVersion(LC("Новый справочник"));
    // Opens the version just added, which is now current; without a dictionary nothing was added
    // and no window appears.
    OpenVersion();
}

void TfmPhytaseTensorDict::DeleteVersion()
{
    if (ReadOnly())
        return;
    const TPhytaseTensorListVersion* version = FDM->CurrTensorListVersion();
    if (!version)
        return;
    // Outside developer mode key 12 is refused with a message, while key -3 goes on to the
    // question. Abort leaves by an exception, so the method has to be called inside a wrapper such
    // as RunReported.
    if (version->ID() > 0 && !FDM->CanEditDctSysObject()) {
        AppMessageBox(LCKey(QStringLiteral("CANT_DEL_SYSOBJECT")), CONFMSG_ERROR);
        Abort();
    }
    if (AppMessageBox(Fmt(LC("Удалить %s?"), version->Name()), CONFMSG_QUESTION) != TMsgAnswer::Yes)
        return;
    // The version pointer must not be used past this call, which runs Delete on the object.
    FDM->RemoveTensorVersion(version->ID());
    UpdateActions();
}

void TfmPhytaseTensorDict::OpenVersion()
{
    TPhytaseTensorListVersion* version = FDM->CurrTensorListVersion();
    if (!version)
        return;
    // A system version is not refused here as it is on deletion; it opens for viewing only.
    const bool readOnly = ReadOnly() || (version->ID() > 0 && !FDM->CanEditDctSysObject());
    TfmPhytaseTensorList::ShowModalBrowser(FContext, this, version->PhytaseTensorList(), readOnly);
    FDM->RefreshTensorListVersion();
}

void TfmPhytaseTensorDict::CopyVersion()
{
    if (ReadOnly())
        return;
    // With no current row the key is 0, no source is found and nothing opens. After a successful
    // copy the current row is the copy, so that is what gets opened, not the source.
    if (FDM->CloneTensorVersion(FDM->CurrTensorVersionID()))
        OpenVersion();
    UpdateActions();
}
