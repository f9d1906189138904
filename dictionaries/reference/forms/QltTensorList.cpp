/*
 * Shows the animal kinds for which a tensor list holds a tensor, and edits the tensor of the
 * current kind beside them. TdmQltTensorList mirrors the list object in a memory table; moving to
 * another row goes through KindChanged to the window's callback, which hands that kind's tensor to
 * the embedded entry editor. Add, copy and delete change the list object first, then the table,
 * then announce the current kind themselves. FDataBuilding silences row moves made while the table
 * is being filled. The window builds itself in its constructor but leaves Caption and CanClose,
 * which the variants override, to showEvent and done.
 */
#include "dictionaries/reference/forms/QltTensorList.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/PhytaseTensor.h"
#include "dictionaries/reference/QltTensor.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/forms/BeastPickers.h"
#include "dictionaries/reference/forms/QltTensorEntryEditor.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/base/ScreenCursor.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kID = QStringLiteral("ID");

QString OperationRefusedText() { return LC("Выполнить операцию невозможно т.к. данный вид животного уже имеется в списке."); }

} // namespace

// ---------------------------------------------------------------- kind picker

namespace {

// The slot of the picker in a context.
struct TBeastPicker {
    // The tree picker answers until somebody assigns another function to the slot.
    TBeastPickHook Pick = &PickBeastFromTree;
};

} // namespace

// Returns a reference into the context, so a caller replaces the picker by assigning to the
// result. AddTensor and CopyTensor fetch it anew on each run and so see the replacement.
TBeastPickHook& BeastPickHookOf(const TAppContext& context)
{
    return context.Service<TBeastPicker>().Pick;
}

// ---------------------------------------------------------------- TdmQltTensorList

TdmQltTensorList::TdmQltTensorList(QObject* owner) : QObject(owner)
{
    setObjectName(QStringLiteral("dmQltTensorList"));
    dsMain = new TDataSource(this);
    dsMain->SetDataSet(&mdsMain);
    mdsMain.AddField(kID, ftInteger);
    mdsMain.AddField(QStringLiteral("NAME"), ftWideString, 64).SetDisplayLabel(LCKey(QStringLiteral("NAME")));
    // Only orders the rows; RebuildGrid gives the grid no column for it.
    mdsMain.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    mdsMain.AfterScroll = [this](TDataSet*) { KindChanged(); };
}

void TdmQltTensorList::DisableDataSet() { DisableDataSetEvents(&mdsMain); }

void TdmQltTensorList::EnableDataSet() { EnableDataSetEvents(&mdsMain); }

// 0 means "no current kind" (table closed or empty), and the window's actions test for it. A real
// kind therefore cannot use the ID 0 here.
int TdmQltTensorList::CurrBstID() const
{
    return mdsMain.Active() && !mdsMain.IsEmpty() ? mdsMain.FieldByName(kID).AsInteger() : 0;
}

// The result of the search is dropped: the caller is not told when no row has this kind.
void TdmQltTensorList::SetCurrBstID(int bstID)
{
    if (mdsMain.Active())
        mdsMain.Locate(kID, bstID);
}

QString TdmQltTensorList::CurrBstName() const
{
    return mdsMain.Active() && !mdsMain.IsEmpty() ? mdsMain.FieldByName(QStringLiteral("NAME")).AsString() : QString();
}

// Looks the tensor up by the row's ID at each call. The table holds no tensor pointers, so none
// can go stale in it after a delete.
TAbstQltTensor* TdmQltTensorList::CurrRawQltTensor() const
{
    const int id = CurrBstID();
    return FQltTensorList && id != 0 ? FQltTensorList->GetByBeastID(id) : nullptr;
}

const TBeastDct* TdmQltTensorList::Kinds() const
{
    return FQltTensorList ? FQltTensorList->Raws().BeastDct() : nullptr;
}

// The values follow the order in which the constructor added the fields: ID, NAME, SEQUENCE_ID. A
// kind that the dictionary does not know, or a list without a dictionary, still gets a row, with
// an empty name and sequence, so its tensor can be selected and deleted.
void TdmQltTensorList::AppendKindRow(int bstID)
{
    const TBeastDct* kinds = Kinds();
    const TBeast* kind = kinds ? kinds->Find(bstID) : nullptr;
    mdsMain.AppendRows(std::vector<std::vector<QVariant>>{
        {bstID, kind ? QVariant(kind->Name()) : QVariant(), kind ? QVariant(kind->SequenceID()) : QVariant()}});
}

// Refills the table without announcing the new current row. The caller has to fetch the tensor
// itself afterwards, as SetUp does with CurrRawQltTensor.
void TdmQltTensorList::BuildData(TAbstQltTensorList* list)
{
    {
        // Declared before `enable`, so it is undone after it: the dataset's events come back while
        // the counter is still raised, and a scroll they cause is ignored by KindChanged.
        const QScopedValueRollback building(FDataBuilding, FDataBuilding + 1);
        DisableDataSet();
        const auto enable = ScopeExit([this] { EnableDataSet(); });
        FQltTensorList = list;
        // The table is created on the first build only; later builds just empty it.
        if (!mdsMain.Active())
            mdsMain.CreateDataSet();
        mdsMain.EmptyTable();
        if (list)
            for (const auto& [bstID, tensor] : list->Items())
                AppendKindRow(bstID);
        mdsMain.Filtering().SetSortOrder(QStringLiteral("SEQUENCE_ID"));
        mdsMain.First();
    }
}

// The single way by which the window learns of a new current kind. It does nothing during a build
// or before the window has set its callback.
void TdmQltTensorList::KindChanged()
{
    if (FDataBuilding == 0 && OnLoadRawQltTensor)
        OnLoadRawQltTensor(CurrBstID());
}

bool TdmQltTensorList::AddRawQltTensor(int bstID, QString* error)
{
    if (!FQltTensorList)
        return false;
    // The list is changed before the table, so a refusal by exception leaves the rows as they were
    // and only its text is passed on.
    try {
        FQltTensorList->NewAbstQltTensor(bstID);
    } catch (const std::exception& e) {
        if (error)
            *error = ExceptionMessage(e);
        return false;
    }
    {
        // Appending, sorting and locating may each move the current row. With the counter raised
        // from 0 to 1 these moves are not announced, and the editor loads once, for the final row.
        const QScopedValueRollback building(FDataBuilding, FDataBuilding + 1);
        AppendKindRow(bstID);
        mdsMain.Filtering().SetSortOrder(QStringLiteral("SEQUENCE_ID"));
        mdsMain.Locate(kID, bstID);
    }
    // Must stay outside the block above: inside it the counter is still 1 and the call would do
    // nothing.
    KindChanged();
    return true;
}

// Works like AddRawQltTensor, with the new tensor made from the source kind's one. On success the
// destination's row becomes current, so the editor shows the copy and not the source.
bool TdmQltTensorList::CloneRawQltTensor(int srcBstID, int destBstID, QString* error)
{
    TAbstQltTensor* source = FQltTensorList ? FQltTensorList->GetByBeastID(srcBstID) : nullptr;
    // `error` stays empty here; ShowRefusal then falls back to its standard text.
    if (!source)
        return false;
    try {
        source->Copy(destBstID);
    } catch (const std::exception& e) {
        if (error)
            *error = ExceptionMessage(e);
        return false;
    }
    {
        const QScopedValueRollback building(FDataBuilding, FDataBuilding + 1);
        AppendKindRow(destBstID);
        mdsMain.Filtering().SetSortOrder(QStringLiteral("SEQUENCE_ID"));
        mdsMain.Locate(kID, destBstID);
    }
    KindChanged();
    return true;
}

void TdmQltTensorList::RemoveRawQltTensor(int bstID)
{
    if (!FQltTensorList || !mdsMain.Active())
        return;
    // Locate runs only when another row is current. That move is announced like any other, so the
    // editor switches to the kind about to be removed.
    if (CurrBstID() != bstID && !mdsMain.Locate(kID, bstID))
        return;
    FQltTensorList->DeleteAbstQltTensorByBeastID(bstID);
    mdsMain.Delete();
    // The editor keeps a plain pointer to its tensor, so it has to be given the tensor of the row
    // that is current now.
    KindChanged();
}

// ---------------------------------------------------------------- TfmAbstQltTensorList

TfmAbstQltTensorList::TfmAbstQltTensorList(const TAppContext& context, QWidget* owner, TAbstQltTensorList* list,
                                           bool readOnly)
    : QDialog(owner), FFormReadOnly(readOnly), FContext(context), FQltTensorList(list)
{
    setObjectName(QStringLiteral("fmAbstQltTensorList"));
    acAdd = NewAction(this, "acAdd", QStringLiteral("Добавить"), {.Key = Qt::Key_Insert, .Icon = "list-add"});
    acDelete = NewAction(this, "acDelete", QStringLiteral("Удалить"), {.Icon = "list-remove", .Hint = QStringLiteral("Удалить (Del)")});
    acCopy = NewAction(this, "acCopy", QStringLiteral("Копировать"), {.Key = Qt::Key_F2, .Icon = "edit-copy"});

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    tbrMain = new QToolBar(QStringLiteral("Панель управления"), this);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    tbrMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbrMain->addActions({acAdd, acDelete, acCopy});
    root->addWidget(tbrMain);
    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setLayout(new QHBoxLayout);
    pnlTop->layout()->setContentsMargins(4, 2, 4, 2);
    pnlTop->hide();
    root->addWidget(pnlTop);
    splGrid = new QSplitter(Qt::Horizontal, this);
    splGrid->setObjectName(QStringLiteral("splGrid"));
    dgrDDB = new TDBGridEh(splGrid);
    dgrDDB->setObjectName(QStringLiteral("dgrDDB"));
    dgrDDB->SetReadOnly(true);
    dgrDDB->SetOption(dgRowSelect, true);
    dgrDDB->setContextMenuPolicy(Qt::ActionsContextMenu);
    dgrDDB->addActions({acAdd, acDelete, acCopy});
    // Del is handled here because acDelete has no shortcut of its own. The key is zeroed even when
    // the action is disabled, so the grid does not act on it, and the enabled state is checked by
    // hand because the call bypasses the action.
    dgrDDB->Events().OnKeyDown = [this](TDBGridEh*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Delete) {
            key = 0;
            if (acDelete->isEnabled())
                RunReported([this] { DeleteTensor(); });
        }
    };
    pnlDetail = new QWidget(splGrid);
    pnlDetail->setObjectName(QStringLiteral("pnlDetail"));
    pnlDetail->setLayout(new QVBoxLayout);
    pnlDetail->layout()->setContentsMargins(0, 0, 0, 0);
    splGrid->addWidget(dgrDDB);
    splGrid->addWidget(pnlDetail);
    splGrid->setStretchFactor(1, 3);
    splGrid->setSizes({220, 680});
    root->addWidget(splGrid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 4, 4, 4);
    buttons->addStretch();
    bbOk = new QPushButton(QStringLiteral("Закрыть"), this);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    // Keeps Enter, for instance in a name field, from pressing the button and closing the window.
    bbOk->setAutoDefault(false);
    buttons->addWidget(bbOk);
    root->addLayout(buttons);
    connect(bbOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(acAdd, &QAction::triggered, this, [this] { RunReported([this] { AddTensor(); }); });
    connect(acDelete, &QAction::triggered, this, [this] { RunReported([this] { DeleteTensor(); }); });
    connect(acCopy, &QAction::triggered, this, [this] { RunReported([this] { CopyTensor(); }); });
    resize(900, 560);
    // Runs while only the base part of the window exists, so nothing called from SetUp may use
    // Caption or a variant's own widgets.
    SetUp();
}

// FDM is a member and dies before QDialog deletes the child widgets, so the grid has to let go of
// FDM's data source first.
TfmAbstQltTensorList::~TfmAbstQltTensorList() { dgrDDB->SetDataSource(nullptr); }

void TfmAbstQltTensorList::SetUp()
{
    FDataBuilding = 0;
    FDM = std::make_unique<TdmQltTensorList>();
    dgrDDB->SetDataSource(FDM->dsMain);
    FDM->OnLoadRawQltTensor = [this](int bstID) {
        // The callback is set before the editor is created, hence the check.
        if (fmQltTensorEntryEditor)
            fmQltTensorEntryEditor->Refresh(FQltTensorList ? FQltTensorList->GetByBeastID(bstID) : nullptr, true);
        UpdateActions();
    };
    RebuildGrid(false);
    // Receives the first tensor through its constructor, since BuildData announced nothing.
    // RebuildGrid must therefore come before this line.
    fmQltTensorEntryEditor = new TfmQltTensorEntryEditor(FContext, pnlDetail, FDM->CurrRawQltTensor(), FFormReadOnly);
    fmQltTensorEntryEditor->setWindowFlags(Qt::Widget);
    pnlDetail->layout()->addWidget(fmQltTensorEntryEditor);
    fmQltTensorEntryEditor->show();
    UpdateActions();
}

void TfmAbstQltTensorList::RebuildGrid(bool savePos)
{
    const auto cursor = HourGlassScope();
    // 0 stands for "keep no position": the first row in sort order then stays current.
    FRowStorageID = savePos ? FDM->CurrBstID() : 0;
    {
        const QScopedValueRollback building(FDataBuilding, FDataBuilding + 1);
        // Without this a second rebuild would add another NAME column beside the old one.
        dgrDDB->Columns().Clear();
        FDM->BuildData(FQltTensorList);
        AddGridColumn(dgrDDB, QStringLiteral("NAME"), {}, 0, 0, true, false, 150);
    }
    if (FRowStorageID != 0)
        FDM->SetCurrBstID(FRowStorageID);
}

int TfmAbstQltTensorList::Run()
{
    TranslateForm(this);
    return ExecModal(*this);
}

void TfmAbstQltTensorList::UpdateActions()
{
    // Leaves at once in read-only mode; otherwise the next row change would enable the actions
    // that ApplyReadOnly switched off.
    if (FFormReadOnly)
        return;
    const bool current = FDM && FDM->CurrBstID() != 0;
    // Adding needs no current row, so it stays possible in an empty list.
    acAdd->setEnabled(true);
    acDelete->setEnabled(current);
    acCopy->setEnabled(current);
}

// Disconnecting stops the actions' own triggers, while the disabled state also stops the grid's
// Del handler, which does not go through the connection.
void TfmAbstQltTensorList::ApplyReadOnly()
{
    for (QAction* a : {acAdd, acDelete, acCopy}) {
        a->setEnabled(false);
        a->disconnect(this);
        a->setVisible(false);
    }
    dgrDDB->SetReadOnly(true);
    // The search covers nested widgets too, so it reaches the phytase name field. Line edits
    // placed directly in a grid are left to that grid.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (!qobject_cast<TDBGridEh*>(edit->parentWidget()))
            edit->setReadOnly(true);
}

void TfmAbstQltTensorList::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (FShownOnce)
        return;
    // Done at the first show because the variant is fully constructed by then, and after
    // TranslateForm has run in Run, so the caption set here is the final one.
    FShownOnce = true;
    setWindowTitle(Caption());
    if (FFormReadOnly)
        ApplyReadOnly();
}

// The Close button, Esc and the title bar's close button all end here, so CanClose is asked
// whichever way the user leaves. When it refuses, QDialog::done is not called and the window stays
// open.
void TfmAbstQltTensorList::done(int result)
{
    bool allowed = true;
    RunReported([&] {
        // A cell still being edited is posted first, so that its value is not left behind in the
        // grid.
        PostIfEditing(&fmQltTensorEntryEditor->DM()->mdsMain);
        allowed = CanClose();
    });
    if (allowed)
        QDialog::done(result);
}

// Moves to the row of the refused kind, so that the user sees the entry that is in the way. If
// kind 7 is already listed, the standard text is shown even when the list gave its own reason; if
// 7 is not listed and the reason is not empty, that reason is shown.
void TfmAbstQltTensorList::ShowRefusal(int bstID, const QString& error)
{
    FDM->SetCurrBstID(bstID);
    // A kind already in the list is the usual refusal; anything else is said as it is.
    const bool present = FQltTensorList && FQltTensorList->GetByBeastID(bstID);
    AppMessageBox(present || error.isEmpty() ? OperationRefusedText() : error, CONFMSG_ERROR);
}

void TfmAbstQltTensorList::AddTensor()
{
    if (FFormReadOnly)
        return;
    int bstID = FDM->CurrBstID();
    const TBeastPickHook& pick = BeastPickHookOf(FContext);
    // The picker starts at the current kind and writes the choice into bstID. Unlike in
    // CopyTensor, choosing the current kind again is passed on to the list.
    if (!pick || !pick(FDM->Kinds(), bstID, LCKey(QStringLiteral("SELECT_GROUP"))))
        return;
    QString error;
    if (!FDM->AddRawQltTensor(bstID, &error))
        ShowRefusal(bstID, error);
    UpdateActions();
}

void TfmAbstQltTensorList::DeleteTensor()
{
    if (FFormReadOnly)
        return;
    const int bstID = FDM->CurrBstID();
    if (bstID == 0)
        return;
    FDM->RemoveRawQltTensor(bstID);
    // With no row left there is no position worth keeping, so the editor is emptied with savePos
    // false.
    if (FDM->mdsMain.IsEmpty())
        fmQltTensorEntryEditor->Refresh(nullptr, false);
    UpdateActions();
}

void TfmAbstQltTensorList::CopyTensor()
{
    if (FFormReadOnly)
        return;
    const int source = FDM->CurrBstID();
    if (source == 0)
        return;
    int target = source;
    const TBeastPickHook& pick = BeastPickHookOf(FContext);
    // Choosing the source kind itself counts as a cancel and ends without a message.
    if (!pick || !pick(FDM->Kinds(), target, LCKey(QStringLiteral("SELECT_GROUP"))) || target == source)
        return;
    QString error;
    if (!FDM->CloneRawQltTensor(source, target, &error))
        ShowRefusal(target, error);
    UpdateActions();
}

// ---------------------------------------------------------------- variants

TfmRawQltTensorList::TfmRawQltTensorList(const TAppContext& context, QWidget* owner, TAbstQltTensorList* list,
                                         bool readOnly, const QString& rawName)
    : TfmAbstQltTensorList(context, owner, list, readOnly), FRawName(rawName)
{
    setObjectName(QStringLiteral("fmRawQltTensorList"));
}

int TfmRawQltTensorList::ShowModalBrowser(const TAppContext& context, QWidget* owner, TAbstQltTensorList* list,
                                          bool readOnly, const QString& rawName)
{
    // The window can live on the stack because Run returns only after the modal loop has ended.
    TfmRawQltTensorList window(context, owner, list, readOnly, rawName);
    return window.Run();
}

QString TfmRawQltTensorList::Caption() const
{
    if (FFormReadOnly)
        return LC("Матричные значения") + Fmt(QStringLiteral(" \"%s\". "), FRawName) + LCKey(QStringLiteral("VIEW_ONLY_MSG"));
    return LC("Матричные значения") + Fmt(QStringLiteral(" \"%s\""), FRawName);
}

// The base constructor has already built the grid and the editor from the list; only the name row
// is added here, in the panel that the base keeps hidden.
TfmPhytaseTensorList::TfmPhytaseTensorList(const TAppContext& context, QWidget* owner, TPhytaseTensorList* list,
                                           bool readOnly)
    : TfmAbstQltTensorList(context, owner, list, readOnly), FPhytaseList(list)
{
    setObjectName(QStringLiteral("fmPhytaseTensorList"));
    lblTensorName = new QLabel(QStringLiteral("Название:"), pnlTop);
    lblTensorName->setObjectName(QStringLiteral("lblTensorName"));
    edtTensorName = new QLineEdit(pnlTop);
    edtTensorName->setObjectName(QStringLiteral("edtTensorName"));
    // Limits typing to the width that the version dictionary gives to names.
    edtTensorName->setMaxLength(TPhytaseTensorListVersionDct::NameWidth);
    lblTensorName->setBuddy(edtTensorName);
    pnlTop->layout()->addWidget(lblTensorName);
    pnlTop->layout()->addWidget(edtTensorName);
    pnlTop->show();
    if (const TPhytaseTensorListVersion* version = list ? list->OwnerVersion() : nullptr)
        edtTensorName->setText(version->Name());
}

int TfmPhytaseTensorList::ShowModalBrowser(const TAppContext& context, QWidget* owner, TPhytaseTensorList* list,
                                           bool readOnly)
{
    TfmPhytaseTensorList window(context, owner, list, readOnly);
    return window.Run();
}

// Read at the first show, so it has the name from before any edit in this window; CanClose writes
// the new one only on leaving.
QString TfmPhytaseTensorList::Caption() const
{
    const TPhytaseTensorListVersion* version = FPhytaseList ? FPhytaseList->OwnerVersion() : nullptr;
    const QString name = version ? version->Name() : QString();
    if (FFormReadOnly)
        return LC("Матричные значения") + Fmt(QStringLiteral(" \"%s\". "), name) + LCKey(QStringLiteral("VIEW_ONLY_MSG"));
    return LC("Матричные значения") + Fmt(QStringLiteral(" \"%s\""), name);
}

// Checks the name and also stores it, so leaving with Esc keeps a changed name as well. A
// read-only window or a list without a version closes unchecked.
bool TfmPhytaseTensorList::CanClose()
{
    TPhytaseTensorListVersion* version = FPhytaseList ? FPhytaseList->OwnerVersion() : nullptr;
    if (FFormReadOnly || !version)
        return true;
    const QString name = edtTensorName->text();
    QString refusal;
    // Trimming serves this test only; the name is compared and stored as typed.
    if (name.trimmed().isEmpty()) {
        refusal = LC("Название не должно быть пустым и повторять имеющиеся.");
    } else if (const TPhytaseTensorListVersionDct* dct = version->OwnerDct()) {
        // The version itself is skipped, or an unchanged name would count as its own duplicate. A
        // version without a dictionary has nothing to be compared with.
        for (int i = 0; i < dct->Count(); ++i)
            if (dct->Items(i) != version && dct->Items(i)->Name() == name)
                refusal = Fmt(LCKey(QStringLiteral("DUPLICATE_NAME")), name);
    }
    if (!refusal.isEmpty()) {
        AppMessageBox(refusal, CONFMSG_ERROR);
        edtTensorName->setFocus();
        return false;
    }
    if (version->Name() != name)
        version->SetName(name);
    return true;
}
