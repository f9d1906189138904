/*
 * Edits the use constraints of a raw through two in-memory tables that mirror the
 * TRawUseConstraints set: one row per animal kind, and one row per restriction of the current
 * kind. Field handlers write edits straight into the constraint objects, so the tables are a view
 * and the set holds the unsaved state. Moving to another kind reloads the restriction table and
 * the ticks in the trigger list. FBuilding is above zero while the code itself fills tables or
 * sets ticks, and the handlers then do nothing. OK saves the set in a transaction or leaves it
 * changed in memory; done() cancels it when FSaved is not set.
 */
#include "dictionaries/reference/forms/RawUseConstraintsDict.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/RawUseConstraints.h"
#include "dictionaries/reference/RefDatabase.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/forms/BeastPickers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/grid/DBEdits.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kBstID = QStringLiteral("BST_ID");
const QString kInteractions = QStringLiteral("INTERACTIONS_WITH_OTHER");

// The kinds and triggers of the raw's context.
const TBeastDct* KindsOf(const TRawUseConstraints* constraints)
{
    // Null without a set; KindName and the picker call pass that on, so the dialog can open with
    // no constraints at all.
    return constraints ? constraints->Raws().BeastDct() : nullptr;
}

const TRestrictionTriggerList* TriggersOf(const TRawUseConstraints* constraints)
{
    return constraints ? AppRestrictionTriggerList(constraints->Raws()) : nullptr;
}

// A kind the dictionary does not have gets an empty name, so its row still appears and can be
// deleted.
QString KindName(const TBeastDct* kinds, int id)
{
    const TBeast* kind = kinds ? kinds->Find(id) : nullptr;
    return kind ? kind->Name() : QString();
}

// An invalid variant and a null of some type both count as "no bound".
bool Empty(const QVariant& v) { return !v.isValid() || v.isNull(); }

} // namespace

// The order matters here: fields are declared before BuildData creates the datasets, and BuildData
// runs last because it touches the trigger list, the memos and the actions made above it.
TfmRawUseConstraintsDict::TfmRawUseConstraintsDict(const TAppContext& context, TRawUseConstraints* constraints,
                                                   QWidget* parent)
    : TfmAppDlg(parent), FContext(context), FConstraints(constraints)
{
    setObjectName(QStringLiteral("fmRawUseConstraintsDict"));
    DlgCapt = QStringLiteral("Ограничения по применению сырья");
    setWindowTitle(DlgCapt);
    bbOK->setText(QStringLiteral("Сохранить"));

    mdsBeast.AddField(QStringLiteral("RUC_ID"), ftInteger);
    mdsBeast.AddField(kBstID, ftInteger);
    mdsBeast.AddField(QStringLiteral("BST_NAME"), ftWideString, 100);
    mdsBeast.AddField(kInteractions, ftWideString, 4000)
        .SetDisplayLabel(QStringLiteral("Взаимодействие с другими лек. средствами"));
    // The text goes into the constraint as the field changes, not when the row is posted. The
    // target is found by the BST_ID of the current row, so the handler must stay silent while
    // BuildData fills the table.
    mdsBeast.FieldByName(kInteractions).OnChange = [this](TField* f) {
        if (FBuilding == 0)
            if (TRawUseConstraint* c = CurrentConstraint())
                c->SetInteractionsWithOther(f->AsString());
    };
    // Each move to another kind has to replace the right-hand side. During filling the event is
    // ignored, and the filling method loads the restrictions once itself when it is done.
    mdsBeast.AfterScroll = [this](TDataSet*) {
        if (FBuilding == 0)
            RunReported([this] { LoadRestrictions(); SetControlsState(); });
    };
    mdsTrg.AddField(QStringLiteral("ID"), ftInteger);
    mdsTrg.AddField(QStringLiteral("NAME"), ftWideString, 100).SetDisplayLabel(QStringLiteral("Триггер"));
    mdsTrg.AddField(QStringLiteral("MIN"), ftFloat).SetDisplayLabel(QStringLiteral("Мин. знач."));
    mdsTrg.AddField(QStringLiteral("MAX"), ftFloat).SetDisplayLabel(QStringLiteral("Макс. знач."));
    mdsTrg.AddField(QStringLiteral("TRIGGER_TEXT"), ftWideString, 4000).SetDisplayLabel(QStringLiteral("Ограничение"));
    // Bounds are handled in OnValidate, unlike the text, because a value the trigger does not take
    // has to be refused there and the row edit cancelled.
    mdsTrg.FieldByName(QStringLiteral("MIN")).OnValidate = [this](TField* f) { RestrictionBoundChanged(f); };
    mdsTrg.FieldByName(QStringLiteral("MAX")).OnValidate = [this](TField* f) { RestrictionBoundChanged(f); };
    mdsTrg.FieldByName(QStringLiteral("TRIGGER_TEXT")).OnChange = [this](TField* f) {
        if (FBuilding > 0)
            return;
        TRawUseConstraint* c = CurrentConstraint();
        if (!c)
            return;
        // The restriction is looked up by trigger ID, the key of both the map and the table's ID
        // field. If the constraint holds no such restriction, the text is not stored.
        auto& list = c->RestrictionsOnUse();
        if (auto it = list.find(mdsTrg.FieldByName(QStringLiteral("ID")).AsInteger()); it != list.end())
            it->second->SetText(f->AsString());
    };
    // With the option on, a row is hidden only when both bounds are null: MIN 5 with no MAX stays,
    // while a row that has only a text disappears. The lambda reads acHideEmpty when records are
    // filtered, so the action has to exist before any filtering starts.
    mdsTrg.Filtering().OnFilterRecord = [this](TDataSet* ds, bool& accept) {
        accept = !acHideEmpty->isChecked() || !ds->FieldByName(QStringLiteral("MIN")).IsNull()
                 || !ds->FieldByName(QStringLiteral("MAX")).IsNull();
    };
    dsBeast = new TDataSource(this);
    dsBeast->SetDataSet(&mdsBeast);
    dsTrg = new TDataSource(this);
    dsTrg->SetDataSet(&mdsTrg);

    acEdit = NewAction(this, "acEdit", QStringLiteral("Изменить"),
                       {.Key = Qt::Key_Insert, .Icon = "document-edit", .Hint = QStringLiteral("Изменить список животных")});
    // Del is not bound to the action but handled in the key handler of dgrBeast, so pressing it
    // while typing in a memo or in the restriction grid does not remove the kind.
    acDelete = NewAction(this, "acDelete", QStringLiteral("Удалить (Del)"),
                         {.Icon = "list-remove", .Hint = QStringLiteral("Удалить животное (Del)"), .FormShortcut = false});
    acPost = NewAction(this, "acPost", QStringLiteral("Применить"), {.FormShortcut = false});
    acCancel = NewAction(this, "acCancel", QStringLiteral("Отменить"), {.FormShortcut = false});
    acHideEmpty = NewAction(this, "acHideEmpty", QStringLiteral("Не показывать пустые триггеры"), {.FormShortcut = false});
    acHideEmpty->setCheckable(true);

    auto* root = new QVBoxLayout(InfoPanel);
    root->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(InfoPanel);
    bar->setObjectName(QStringLiteral("tbrMain"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addActions({acEdit, acDelete});
    root->addWidget(bar);
    auto* splitter = new QSplitter(Qt::Horizontal, InfoPanel);
    dgrBeast = new TDBGridEh(splitter);
    dgrBeast->setObjectName(QStringLiteral("dgrBeast"));
    dgrBeast->SetDataSource(dsBeast);
    dgrBeast->SetReadOnly(true);
    dgrBeast->SetOption(dgRowSelect, true);
    dgrBeast->setContextMenuPolicy(Qt::ActionsContextMenu);
    dgrBeast->addActions({acEdit, acDelete});
    AddGridColumn(dgrBeast, QStringLiteral("BST_NAME"), QStringLiteral("Вид животных"), 0, 0, true, false, 160);
    // Setting the key to 0 marks it as handled. The enabled check is needed because this path
    // calls DeleteBeast directly and would otherwise bypass the state of acDelete.
    dgrBeast->Events().OnKeyDown = [this](TDBGridEh*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Delete) {
            key = 0;
            if (acDelete->isEnabled())
                RunReported([this] { DeleteBeast(); });
        }
    };
    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(new QLabel(QStringLiteral("Взаимодействие с другими лекарственными средствами:"), right));
    mmInteractions = new TDBMemoEh(right);
    mmInteractions->setObjectName(QStringLiteral("mmInteractions"));
    mmInteractions->SetDataSource(dsBeast);
    mmInteractions->SetDataField(kInteractions);
    mmInteractions->setMaximumHeight(90);
    rightLayout->addWidget(mmInteractions);
    auto* restrictions = new QGroupBox(QStringLiteral("Ограничения по применению:"), right);
    auto* rLayout = new QHBoxLayout(restrictions);
    auto* trgBox = new QVBoxLayout;
    trgBox->addWidget(new QLabel(QStringLiteral("Выберите триггеры:"), restrictions));
    lbTriggers = new QListWidget(restrictions);
    lbTriggers->setObjectName(QStringLiteral("lbTriggers"));
    trgBox->addWidget(lbTriggers);
    rLayout->addLayout(trgBox, 1);
    auto* trgRight = new QVBoxLayout;
    dgrTrg = new TDBGridEh(restrictions);
    dgrTrg->setObjectName(QStringLiteral("dgrTrg"));
    dgrTrg->SetDataSource(dsTrg);
    dgrTrg->SetOption(dgRowSelect, false);
    dgrTrg->SetEditing(true);
    // Rows can only be updated in the grid. A restriction appears or goes through the ticks in
    // lbTriggers, which keeps the table and the map of the constraint in step.
    dgrTrg->SetAllowedOperations(alopUpdateEh);
    AddGridColumn(dgrTrg, QStringLiteral("NAME"), {}, 0, 0, true, false, 140);
    AddGridColumn(dgrTrg, QStringLiteral("MIN"), {}, 0, 0, false, false, 70);
    AddGridColumn(dgrTrg, QStringLiteral("MAX"), {}, 0, 0, false, false, 70);
    AddGridColumn(dgrTrg, QStringLiteral("TRIGGER_TEXT"), {}, 0, 0, false, false, 160);
    dgrTrg->setContextMenuPolicy(Qt::ActionsContextMenu);
    dgrTrg->addAction(acHideEmpty);
    // Enter posts the row and Escape drops its edit, and both keys are consumed so that they do
    // not go on to act on the dialog. Escape is left alone when nothing is being edited, so it can
    // still close the window. Over an empty table the remaining keys are swallowed, as there is no
    // row to edit.
    dgrTrg->Events().OnKeyDown = [this](TDBGridEh*, int& key, Qt::KeyboardModifiers) {
        RunReported([&] {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                PostIfEditing(&mdsTrg);
                key = 0;
            } else if (key == Qt::Key_Escape && mdsTrg.IsEditing()) {
                // Cleared before the cancel, because CancelAndAbort is expected to leave the
                // handler by an abort and nothing after it would run.
                key = 0;
                CancelAndAbort(&mdsTrg);
            } else if (mdsTrg.IsEmpty()) {
                key = 0;
            }
        });
    };
    // Bounds the row's trigger does not take stay read-only and grey.
    for (const char* bound : {"MIN", "MAX"})
        if (TColumnEh* column = FindGridColumn(dgrTrg, QString::fromLatin1(bound))) {
            // Each trigger takes one kind of bound. For an rvMin trigger the MIN cell can be
            // edited and the MAX cell is grey, and the other way round for rvMax.
            const TRestrictionValueType kind = QLatin1String(bound) == QLatin1String("MIN") ? rvMin : rvMax;
            column->OnGetCellParams = [this, kind](TColumnEh*, bool, TColCellParamsEh& params) {
                const TRestrictionTriggerList* triggers = TriggersOf(FConstraints);
                if (!triggers || !mdsTrg.Active() || mdsTrg.IsEmpty())
                    return;
                // The callback is asked about any row of the grid, not only the current one. The
                // scope puts the table on params.Row while the ID is read; without it every row
                // would be judged by the current row's trigger.
                const TDataSet::TRecordScope row(mdsTrg, params.Row);
                const TRestrictionTrigger* t = triggers->GetByID(mdsTrg.FieldByName(QStringLiteral("ID")).AsInteger());
                // A trigger missing from the list also locks the cell, since the bound it takes is
                // unknown.
                if (!t || t->RestrictionValueType() != kind) {
                    params.ReadOnly = true;
                    // Selected and focused cells keep their own colour so that the cursor stays
                    // visible on locked cells.
                    if (!(params.State & (gdSelected | gdFocused)))
                        params.Background = QColor(0xE8, 0xE8, 0xE8);
                }
            };
        }
    trgRight->addWidget(dgrTrg, 1);
    trgRight->addWidget(new QLabel(QStringLiteral("Ограничение:"), restrictions));
    mmTrgText = new TDBMemoEh(restrictions);
    mmTrgText->setObjectName(QStringLiteral("mmTrgText"));
    mmTrgText->SetDataSource(dsTrg);
    mmTrgText->SetDataField(QStringLiteral("TRIGGER_TEXT"));
    mmTrgText->setMaximumHeight(70);
    trgRight->addWidget(mmTrgText);
    auto* editButtons = new QHBoxLayout;
    for (QAction* a : {acPost, acCancel}) {
        auto* b = new QPushButton(a->text(), restrictions);
        // Drops the "ac" prefix of the action name: "acPost" gives "btnPost".
        b->setObjectName(QStringLiteral("btn") + a->objectName().mid(2));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press one of these instead of staying with the grid or the dialog's own buttons.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        // A QPushButton does not follow the state of an action by itself, so each change of the
        // action is copied to the button.
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        editButtons->addWidget(b);
    }
    editButtons->addStretch();
    trgRight->addLayout(editButtons);
    rLayout->addLayout(trgRight, 2);
    rightLayout->addWidget(restrictions, 1);
    splitter->addWidget(dgrBeast);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 3);
    root->addWidget(splitter, 1);

    connect(acEdit, &QAction::triggered, this, [this] { RunReported([this] { EditBeasts(); }); });
    connect(acDelete, &QAction::triggered, this, [this] { RunReported([this] { DeleteBeast(); }); });
    connect(acPost, &QAction::triggered, this, [this] { RunReported([this] { PostIfEditing(&mdsTrg); }); });
    connect(acCancel, &QAction::triggered, this, [this] { CancelIfEditing(&mdsTrg); });
    // Switching the filter off and on makes the table test all rows again with the new check
    // state. The filter stays on after the option is unticked; OnFilterRecord then accepts every
    // row.
    connect(acHideEmpty, &QAction::triggered, this, [this] {
        mdsTrg.Filtering().SetFiltered(false);
        mdsTrg.Filtering().SetFiltered(true);
    });
    // itemChanged is also emitted when the code sets a tick, so TriggerItemChanged relies on
    // FBuilding to tell that from a click.
    connect(lbTriggers, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { RunReported([&] { TriggerItemChanged(item); }); });
    // An edit can begin or end in the grid, in the memo or through a key, so the two actions
    // follow the dataset state rather than any one control.
    dsTrg->OnStateChange = [this](TDataSource*) {
        acPost->setEnabled(mdsTrg.IsEditing());
        acCancel->setEnabled(mdsTrg.IsEditing());
    };
    resize(860, 520);
    BuildData();
}

// The tables are members and are destroyed before the base class deletes the child widgets. The
// grids and memos are therefore detached first, and AfterScroll is cleared so that no late scroll
// calls LoadRestrictions during teardown.
TfmRawUseConstraintsDict::~TfmRawUseConstraintsDict()
{
    mdsBeast.AfterScroll = nullptr;
    dgrBeast->SetDataSource(nullptr);
    dgrTrg->SetDataSource(nullptr);
    mmInteractions->SetDataSource(nullptr);
    mmTrgText->SetDataSource(nullptr);
}

int TfmRawUseConstraintsDict::ShowDlg(const TAppContext& context, TRawUseConstraints* constraints)
{
    TfmRawUseConstraintsDict dialog(context, constraints);
    // The qualified name reaches the inherited method, which the static ShowDlg of this class
    // hides.
    return dialog.TfmAppDlg::ShowDlg(nullptr);
}

int TfmRawUseConstraintsDict::EditDlg(const TAppContext& context, TRawUseConstraints* constraints)
{
    TfmRawUseConstraintsDict dialog(context, constraints);
    // Read only in bbOKClick, so setting it after construction is early enough.
    dialog.FKeepInMemory = true;
    return dialog.TfmAppDlg::ShowDlg(nullptr);
}

// Null when there is no set, no kind row, or no constraint for the row's kind, so callers check
// the result. It depends on the cursor of mdsBeast and must be asked again after that table moves.
TRawUseConstraint* TfmRawUseConstraintsDict::CurrentConstraint() const
{
    if (!FConstraints || !mdsBeast.Active() || mdsBeast.IsEmpty())
        return nullptr;
    return FConstraints->GetByBeastID(mdsBeast.FieldByName(kBstID).AsInteger());
}

// Rebuilds the whole window from the set, at start and after the kinds have changed. The guarded
// block ends before the last three calls, which raise FBuilding themselves where they need it.
void TfmRawUseConstraintsDict::BuildData()
{
    {
        // A counter rather than a flag, since guarded methods call each other: FillTriggerList
        // raises it to 1, CheckTriggers to 2, and leaving CheckTriggers brings it back to 1. The
        // rollback also restores it when an exception is thrown.
        const QScopedValueRollback building(FBuilding, FBuilding + 1);
        // Only an unloaded set is read. EditBeasts calls this method right after changing the set,
        // and loading again would put those unsaved changes at risk.
        if (FConstraints && !FConstraints->Loaded())
            FConstraints->Load(nullptr);
        if (!mdsBeast.Active())
            mdsBeast.CreateDataSet();
        mdsBeast.EmptyTable();
        // The values of a row follow the order of the AddField calls: RUC_ID, BST_ID, BST_NAME,
        // INTERACTIONS_WITH_OTHER.
        std::vector<std::vector<QVariant>> rows;
        if (FConstraints)
            for (const auto& [bstID, c] : FConstraints->Items())
                rows.push_back({c->ID(), bstID, KindName(KindsOf(FConstraints), bstID), c->InteractionsWithOther()});
        mdsBeast.AppendRows(std::move(rows));
        mdsBeast.First();
        if (!mdsTrg.Active())
            mdsTrg.CreateDataSet();
    }
    FillTriggerList();
    LoadRestrictions();
    SetControlsState();
}

// Without a kind there is no constraint to write to, so everything on the right is locked.
void TfmRawUseConstraintsDict::SetControlsState()
{
    const bool kind = mdsBeast.Active() && !mdsBeast.IsEmpty();
    mmInteractions->SetReadOnly(!kind);
    mmTrgText->SetReadOnly(!kind);
    dgrTrg->SetReadOnly(!kind);
    lbTriggers->setEnabled(kind);
    acDelete->setEnabled(kind);
    // FillTriggerList leaves the list empty while there is no kind, so it is filled here once one
    // exists.
    if (kind && lbTriggers->count() == 0)
        FillTriggerList();
    acPost->setEnabled(mdsTrg.IsEditing());
    acCancel->setEnabled(mdsTrg.IsEditing());
}

void TfmRawUseConstraintsDict::FillTriggerList()
{
    // Setting data and ticks on items emits itemChanged; unguarded, that would be taken for the
    // user unticking triggers and would delete restrictions.
    const QScopedValueRollback building(FBuilding, FBuilding + 1);
    lbTriggers->clear();
    const TRestrictionTriggerList* triggers = TriggersOf(FConstraints);
    if (!triggers || !mdsBeast.Active() || mdsBeast.IsEmpty())
        return;
    std::vector<const TRestrictionTrigger*> sorted;
    for (const auto& [id, t] : triggers->Items())
        sorted.push_back(t.get());
    // QString compares by character code, not by the rules of the locale.
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->Name() < b->Name(); });
    for (const TRestrictionTrigger* t : sorted) {
        auto* item = new QListWidgetItem(t->Name(), lbTriggers);
        item->setData(Qt::UserRole, t->ID());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The check box is drawn only once an item has a check state. CheckTriggers replaces this
        // start value with the real one.
        item->setCheckState(Qt::Unchecked);
    }
    CheckTriggers();
}

// Sets every tick from the current constraint; with no constraint all of them are cleared.
void TfmRawUseConstraintsDict::CheckTriggers()
{
    const QScopedValueRollback building(FBuilding, FBuilding + 1);
    const TRawUseConstraint* c = CurrentConstraint();
    for (int i = 0; i < lbTriggers->count(); ++i) {
        QListWidgetItem* item = lbTriggers->item(i);
        const bool held = c && c->RestrictionsOnUse().count(item->data(Qt::UserRole).toInt()) > 0;
        item->setCheckState(held ? Qt::Checked : Qt::Unchecked);
    }
}

// Refills the restriction table for the current kind. It empties the table first, so callers that
// may have a row in edit post it beforehand.
void TfmRawUseConstraintsDict::LoadRestrictions()
{
    {
        const QScopedValueRollback building(FBuilding, FBuilding + 1);
        // Keeps the user on the same trigger across a reload or a change of kind: if the row was
        // trigger 7 and the new kind also has 7, the cursor returns to it, otherwise it goes to
        // the first row. 0 stands for "no row".
        const int remembered = DataSetHasRecords(&mdsTrg) ? mdsTrg.FieldByName(QStringLiteral("ID")).AsInteger() : 0;
        mdsTrg.EmptyTable();
        std::vector<std::vector<QVariant>> rows;
        if (const TRawUseConstraint* c = CurrentConstraint())
            for (const auto& [id, r] : c->RestrictionsOnUse())
                rows.push_back({id, r->TriggerName(), Empty(r->Min()) ? QVariant() : r->Min(),
                                Empty(r->Max()) ? QVariant() : r->Max(), r->Text()});
        mdsTrg.AppendRows(std::move(rows));
        mdsTrg.Filtering().SetSortOrder(QStringLiteral("NAME"));
        if (remembered == 0 || !mdsTrg.Locate(QStringLiteral("ID"), remembered))
            mdsTrg.First();
    }
    CheckTriggers();
}

void TfmRawUseConstraintsDict::TriggerItemChanged(QListWidgetItem* item)
{
    if (FBuilding > 0 || !item)
        return;
    SetTriggerChecked(item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked);
}

// Changes the constraint first and then reloads the table and ticks from it, so both views match
// even when the call does not come from the list.
void TfmRawUseConstraintsDict::SetTriggerChecked(int triggerID, bool checked)
{
    TRawUseConstraint* c = CurrentConstraint();
    if (!c)
        return;
    // LoadRestrictions below empties the table, so a row still being edited has to be posted
    // before that.
    PostIfEditing(&mdsTrg);
    if (checked) {
        // A trigger already held is left as it is; setting it again would replace its bounds and
        // text with empty ones.
        if (!c->RestrictionsOnUse().count(triggerID))
            c->SetRestrictionOnUse(QString(), triggerID, QVariant(), QVariant());
    } else if (c->RestrictionsOnUse().count(triggerID)) {
        c->DeleteRestrictionOnUse(triggerID);
    }
    LoadRestrictions();
    // The reload returned to the earlier row; the user wants to fill in the trigger just ticked.
    if (checked)
        mdsTrg.Locate(QStringLiteral("ID"), triggerID);
}

// Serves both bound fields and tells them apart by field name.
void TfmRawUseConstraintsDict::RestrictionBoundChanged(TField* field)
{
    if (FBuilding > 0)
        return;
    TRawUseConstraint* c = CurrentConstraint();
    if (!c)
        return;
    auto it = c->RestrictionsOnUse().find(mdsTrg.FieldByName(QStringLiteral("ID")).AsInteger());
    if (it == c->RestrictionsOnUse().end())
        return;
    TRestrictionOnUse& r = *it->second;
    const bool isMin = field->FieldName() == QLatin1String("MIN");
    const TRestrictionValueType wanted = isMin ? rvMin : rvMax;
    // A null passes for either bound, so clearing a cell is never refused. For an rvMin trigger, 5
    // typed into MAX brings the message and cancels the edit, while an empty MAX goes on to
    // SetMax.
    if (r.RestrictionValueType() != wanted && !field->IsNull()) {
        AppMessageBox(Fmt(LC("Для данного триггера недоступен параметр \"%s\"."), field->DisplayLabel()), CONFMSG_ERROR);
        // The code below counts on control not coming back from here; otherwise the refused value
        // would be stored.
        CancelAndAbort(&mdsTrg);
    }
    if (isMin)
        r.SetMin(field->Value());
    else
        r.SetMax(field->Value());
}

// Turns the difference between the old and the picked kinds into deletions and additions, so kinds
// present in both keep their data.
void TfmRawUseConstraintsDict::EditBeasts()
{
    const TBeastMultiPickHook& pick = BeastMultiPickHookOf(FContext);
    if (!FConstraints || !pick)
        return;
    PostIfEditing(&mdsTrg);
    std::set<int> kinds;
    for (const auto& [bstID, c] : FConstraints->Items())
        kinds.insert(bstID);
    // The picker changes `kinds` in place, so the old selection is copied first.
    const std::set<int> before = kinds;
    if (!pick(KindsOf(FConstraints), kinds))
        return;
    // Must be read before BuildData, which empties the table.
    const int previous = DataSetHasRecords(&mdsBeast) ? mdsBeast.FieldByName(kBstID).AsInteger() : 0;
    int firstNew = 0;
    // With {1, 2, 3} before and {2, 3, 5} picked, constraint 1 is deleted and 5 is created. The
    // loop runs over the copied IDs, not over Items(), because Delete may change that container.
    for (int bstID : before)
        if (!kinds.count(bstID))
            if (TRawUseConstraint* c = FConstraints->GetByBeastID(bstID))
                c->Delete();
    for (int bstID : kinds)
        if (!FConstraints->GetByBeastID(bstID)) {
            FConstraints->Add(TRawUseConstraint::CreateNew(FConstraints, bstID));
            if (firstNew == 0)
                firstNew = bstID;
        }
    BuildData();
    // In that example the cursor stays on 2 if it was there, but moves to 5 if it was on the
    // removed 1. When kinds were only removed, firstNew is 0 and the first row from BuildData
    // stays current.
    const int target = kinds.count(previous) ? previous : firstNew;
    if (target != 0)
        mdsBeast.Locate(kBstID, target);
}

// Removes the kind from the set and the table; the database is not touched before the set is
// saved.
void TfmRawUseConstraintsDict::DeleteBeast()
{
    TRawUseConstraint* c = CurrentConstraint();
    if (!c)
        return;
    PostIfEditing(&mdsTrg);
    c->Delete();
    {
        // Deleting the row moves the cursor to a neighbour. The scroll is muted, and the
        // neighbour's restrictions are loaded once below, after the table has settled.
        const QScopedValueRollback building(FBuilding, FBuilding + 1);
        mdsBeast.Delete();
    }
    LoadRestrictions();
    SetControlsState();
}

// Rows still in edit are posted first, so that their last values reach the set before it is
// written.
void TfmRawUseConstraintsDict::bbOKClick()
{
    PostIfEditing(&mdsTrg);
    PostIfEditing(&mdsBeast);
    if (!FConstraints)
        return;
    if (FKeepInMemory) {
        // Nothing was written, but the flag keeps done() from cancelling the changes the owner is
        // to save.
        FSaved = true;
        return;
    }
    RunInTransaction(FConstraints->Database(), nullptr, [this](TFbTransaction* tran) { FConstraints->Save(tran); });
    // Set only after the transaction has returned. If Save throws, the flag stays false and a
    // later close still cancels the set.
    FSaved = true;
}

// Drops only the edits of the open rows; changes already in the set are undone by done().
void TfmRawUseConstraintsDict::bbCancelClick()
{
    CancelIfEditing(&mdsTrg);
    CancelIfEditing(&mdsBeast);
}

// QDialog sends both accept() and reject() through here, so Escape and the window's close button
// are covered too.
void TfmRawUseConstraintsDict::done(int result)
{
    // Anything not saved is read again from the database on next use.
    if (!FSaved && FConstraints)
        FConstraints->Cancel();
    TfmAppDlg::done(result);
}
