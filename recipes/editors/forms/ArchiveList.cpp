/*
 * Keeps an archive window's period, sort, price list and folder choices in the user's settings,
 * and drives the window's data set through marks, status changes and the fetching limit. The
 * settings are bound under the names the getters and setters use later; without a settings object
 * the getters fall back to defaults and the setters do nothing. A posted or deleted row goes
 * through ApplyUpdates to the write callback, and is then committed unless FCommitEachWrite is
 * off. FPeriod is the period on show and can differ from the kept one until the two are brought
 * together.
 */
#include "recipes/editors/forms/ArchiveList.h"

#include "core/AttributesList.h"
#include "core/database/DataSetHelpers.h"
#include "core/ProgramSettings.h"
#include "core/VersionInfo.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/storage/DctTransaction.h"
#include "dictionaries/framework/browsers/GroupDctBrowser.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/dataset/DataSet.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/ui/AppForms.h"
#include "recipes/editors/forms/ArchivePickerBar.h"
#include "recipes/editors/forms/RcpArchiveHost.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <optional>

namespace {

const QString kFilterStartDate = QStringLiteral(".FilterStartDate");
const QString kFilterFinishDate = QStringLiteral(".FilterFinishDate");
const QString kPriceListID = QStringLiteral(".PriceListID");
const QString kHomeGroupID = QStringLiteral(".HomeGroupID");
const QString kLastCopyFolderID = QStringLiteral(".LastSelectedCopyFolderID");

} // namespace

TArchiveList::TArchiveList(TfmGroupDctBrowser& window, TArchiveKindFacts facts) : FWindow(window), FFacts(std::move(facts))
{
}

// ---------------------------------------------------------------- writing

void TArchiveList::WireWrites(std::function<void(TDataSet*, TUpdateKind, TUpdateAction&)> write)
{
    auto& ds = FWindow.fdsDct;
    ds.AutoUpdateOptions.KeyFields = FFacts.KeyField;
    // With cached updates a post only queues the change; ApplyUpdates in the handler below is what
    // hands it to OnUpdateRecord. An exception from the write leaves the handler before the
    // commit.
    ds.Updates().SetCachedUpdates(true);
    ds.Updates().OnUpdateRecord = std::move(write);
    const auto apply = [this](TDataSet* changed) {
        changed->ApplyUpdates();
        if (FCommitEachWrite)
            CommitDctRetaining(FWindow.fibtDct());
    };
    // Both handlers hold this object's pointer, so it must live for as long as the data set can
    // post or delete.
    ds.AfterPost = apply;
    ds.AfterDelete = apply;
}

// ---------------------------------------------------------------- settings

TAbstAttributesList* TArchiveList::Vars() const { return FWindow.Host().SettingsOrNull(); }

void TArchiveList::SaveSettings() const
{
    // The setters change values in the settings object only; callers follow them with this to have
    // the values kept.
    if (TAbstAttributesList* vars = Vars())
        vars->SaveUserVars();
}

void TArchiveList::BindSettings(TDateTime startDefault)
{
    TAbstAttributesList* vars = Vars();
    if (!vars)
        return;
    // The values given here are defaults. The finish is the end of today, so rows dated later
    // today still fall within the period.
    vars->BindUserVar(VarName(kFilterStartDate), CFGVT_DOUBLE, startDefault);
    vars->BindUserVar(VarName(kFilterFinishDate), CFGVT_DOUBLE, Date() + kArchiveEndOfDay);
    vars->BindUserVar(VarName(FFacts.SortFieldVar), CFGVT_STRING, QString());
    vars->BindUserVar(VarName(FFacts.SortFlagVar), CFGVT_INT, 0);
    vars->BindUserVar(VarName(kPriceListID), CFGVT_INT, 0);
    // The last copy folder starts at the kind's root, while the price list and home folder start
    // at 0, which means none chosen.
    vars->BindUserVar(VarName(kLastCopyFolderID), CFGVT_INT, FFacts.RootID());
    vars->BindUserVar(VarName(kHomeGroupID), CFGVT_INT, 0);
}

TArchivePeriod TArchiveList::StoredPeriod() const
{
    TAbstAttributesList* vars = Vars();
    // Without settings the shown period stands in for the kept one, and a finish still at 0
    // becomes the end of today.
    if (!vars)
        return {FPeriod.Start, FPeriod.Finish != 0 ? FPeriod.Finish : Date() + kArchiveEndOfDay};
    return {vars->GetVarValues(VarName(kFilterStartDate)).toDouble(), vars->GetVarValues(VarName(kFilterFinishDate)).toDouble()};
}

void TArchiveList::StorePeriod(const TArchivePeriod& period) const
{
    if (TAbstAttributesList* vars = Vars()) {
        vars->SetVarValues(VarName(kFilterStartDate), period.Start);
        vars->SetVarValues(VarName(kFilterFinishDate), period.Finish);
    }
}

void TArchiveList::NormalisePeriod()
{
    // The corrected period is stored as well as shown, so a later StoredPeriod returns the same
    // dates as the caption.
    const TArchivePeriod period = NormalisedArchivePeriod(StoredPeriod());
    StorePeriod(period);
    FPeriod = period;
}

int TArchiveList::PriceListID() const
{
    TAbstAttributesList* vars = Vars();
    const int id = vars ? vars->GetVarValues(VarName(kPriceListID)).toInt() : 0;
    // A price list removed since is no choice any more.
    const TRcpArchiveHost& host = RcpArchiveHostOf(FWindow.Context());
    // The check is made only when the host supplies a name lookup. The setting itself is left
    // alone; a removed list is merely answered as 0, so the picker and the bar treat it as no
    // choice.
    if (id != 0 && host.PriceListName && host.PriceListName(id).isEmpty())
        return 0;
    return id;
}

void TArchiveList::SetPriceListID(int value) const
{
    if (TAbstAttributesList* vars = Vars())
        vars->SetVarValues(VarName(kPriceListID), value);
}

int TArchiveList::HomeFolderID() const
{
    TAbstAttributesList* vars = Vars();
    return vars ? vars->GetVarValues(VarName(kHomeGroupID)).toInt() : 0;
}

void TArchiveList::SetHomeFolderID(int value) const
{
    if (TAbstAttributesList* vars = Vars())
        vars->SetVarValues(VarName(kHomeGroupID), value);
}

int TArchiveList::LastCopyFolderID() const
{
    TAbstAttributesList* vars = Vars();
    return vars ? vars->GetVarValues(VarName(kLastCopyFolderID)).toInt() : FFacts.RootID();
}

void TArchiveList::SetLastCopyFolderID(int value) const
{
    if (TAbstAttributesList* vars = Vars())
        vars->SetVarValues(VarName(kLastCopyFolderID), value);
}

// ---------------------------------------------------------------- the list

int TArchiveList::CurrentKey() const { return ArchiveIntOf(&FWindow.fdsDct, FFacts.KeyField); }

int TArchiveList::CurrentFolderOrRoot() const
{
    // A group ID of 0, or one that does not convert to a number, leads to the root folder.
    const int group = FWindow.CurrentGroupID().toInt();
    return group != 0 ? group : FFacts.RootID();
}

TAccessType TArchiveList::RowFolderAccess(const QString& folderField) const
{
    return FWindow.GetGroupAccessType(ArchiveIntOf(&FWindow.fdsDct, folderField));
}

void TArchiveList::SortChanged(TDBGridEh* grid) const
{
    TAbstAttributesList* vars = Vars();
    // Other grids can report a sort too; only the main grid's sort is kept.
    if (grid != FWindow.dgrDDB || !vars)
        return;
    // With no sort field an empty name is stored, which ApplySavedSort takes as nothing to sort
    // by.
    vars->SetVarValues(VarName(FFacts.SortFieldVar), FWindow.Search().SortField() ? FWindow.Search().SortField()->FieldName() : QString());
    vars->SetVarValues(VarName(FFacts.SortFlagVar), FWindow.Search().SortFlag());
    vars->SaveUserVars();
}

void TArchiveList::ApplySavedSort() const
{
    TAbstAttributesList* vars = Vars();
    TDataSet& ds = FWindow.fdsDct;
    if (!vars || !ds.Active())
        return;
    const QString name = vars->GetVarValues(VarName(FFacts.SortFieldVar)).toString();
    const int flag = vars->GetVarValues(VarName(FFacts.SortFlagVar)).toInt();
    // The kept name may belong to a field the list does not have; the list then stays in the order
    // it was opened in.
    TField* field = name.isEmpty() ? nullptr : ds.FindField(name);
    if (!field || flag == 0)
        return;
    // 1 ascending, any other mark descending.
    FWindow.Search().DoSort(field, flag == 1 ? 1 : 2);
    // The markers are set on every column so that one left from an earlier sort is cleared. With
    // flag 1 the matching column gets smUpEh, with flag 2 smDownEh, and the others smNoneEh.
    for (const auto& column : FWindow.dgrDDB->Columns())
        column->Title().SetSortMarker(column->FieldName().compare(name, Qt::CaseInsensitive) != 0 ? smNoneEh
                                      : flag == 1                                                   ? smUpEh
                                                                                                    : smDownEh);
}

bool TArchiveList::ReadLimitExceeded(const QString& message)
{
    // Cleared before the early returns, so that a list reopened empty or without a limit does not
    // keep the previous answer.
    FLimitExceeded = false;
    // Only a list cut at the fetching limit marks its last row: without a
    // limit the list is not read to its end here, it reads on as it scrolls.
    const TProgramSettings* settings = FWindow.Context().Settings;
    const int limit = settings ? settings->FetchingLimit() : 0;
    if (limit <= 0 || !DataSetHasRecords(&FWindow.fdsDct))
        return false;
    FLimitExceeded = ArchiveLimitExceeded(FWindow.fdsDct, FFacts.KeyField);
    if (FLimitExceeded)
        AppMessageBox(Fmt(message, limit), CONFMSG_INFO);
    return FLimitExceeded;
}

void TArchiveList::UpdateCaption() const { FWindow.setWindowTitle(ArchivePeriodCaption(FFacts.Caption(), FPeriod)); }

void TArchiveList::ListOpened(const QString& limitMessage)
{
    // The limit comes before the sort because it is read from the last row, and sorting could put
    // another row there.
    ReadLimitExceeded(limitMessage);
    ApplySavedSort();
    UpdateCaption();
}

bool TArchiveList::ChoosePeriod()
{
    // A cancelled dialog leaves the shown, stored and saved periods as they were. After true the
    // rows are still those of the old period; the caller has to open the list again.
    const std::optional<TArchivePeriod> period = ChooseArchivePeriod(StoredPeriod());
    if (!period)
        return false;
    StorePeriod(*period);
    FPeriod = *period;
    SaveSettings();
    return true;
}

std::vector<int> TArchiveList::MarkedKeys() const
{
    std::vector<int> keys;
    // CurrentKey works here because the walk stands on the marked row while it calls back.
    ForEachMarkedArchiveRow(FWindow.fdsDct, FFacts.KeyField, [&] { keys.push_back(CurrentKey()); });
    return keys;
}

void TArchiveList::MarkAll(int sel, const QString& markRefused, const QString& unmarkRefused)
{
    if (!DataSetHasRecords(&FWindow.fdsDct))
        return;
    bool refused = false;
    // The marks are committed once, after the last.
    FCommitEachWrite = false;
    {
        // The guard turns the commits on again even if the walk throws; otherwise later single
        // edits would be written and never committed by the handlers.
        const auto resume = ScopeExit([this] { FCommitEachWrite = true; });
        refused = MarkAllArchiveRows(FWindow.fdsDct, FFacts.KeyField, sel);
    }
    // Commits the rows that took the mark even when others refused, so a refusal does not undo the
    // rest. The message comes after the commit, so the transaction does not wait on the user.
    CommitDctRetaining(FWindow.fibtDct());
    if (refused)
        AppMessageBox(sel == 1 ? markRefused : unmarkRefused, CONFMSG_ERROR);
}

bool TArchiveList::ChangeStatus(bool approved, const QString& question) const
{
    if (!DataSetHasRecords(&FWindow.fdsDct))
        return false;
    if (AppMessageBox(question, CONFMSG_QUESTION) != TMsgAnswer::Yes)
        return false;
    // Withdrawing an approval writes status 0. The helper posts the row, so the data set's own
    // handlers write and commit it.
    SetArchiveRowStatus(FWindow.fdsDct, FWindow.Database(), FWindow.fibtDct(), approved ? kArchiveStatusApproved : 0);
    return true;
}

void TArchiveList::UpdateStatusAction(QAction* confirm, bool allowed) const
{
    // ArchiveIntOf gives 0 both for a row without status and for an empty list, hence the separate
    // check for records. Status 0 or 30 enables the command; 40, a row in production, disables it.
    const int status = ArchiveIntOf(&FWindow.fdsDct, QStringLiteral("RSL_ID"));
    confirm->setEnabled(allowed && DataSetHasRecords(&FWindow.fdsDct) && (status == 0 || status == kArchiveStatusApproved));
    confirm->setChecked(status == kArchiveStatusApproved);
}

QAction* TArchiveList::AddAction(QAction*& action, const char* name, const QString& caption, const QKeySequence& key) const
{
    // The window is the parent and deletes the action. The reference is set so that the caller's
    // own pointer refers to it.
    action = new QAction(caption, &FWindow);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only for an action added to a widget; with the window context it answers
    // wherever the focus is in the window.
    FWindow.addAction(action);
    FWindow.pmDefault->addAction(action);
    return action;
}

// ---------------------------------------------------------------- price list and home folder

TArchivePickerBar* TArchiveList::BuildPickerBar()
{
    // Picks go through FFacts.Run, so a failure inside them is reported the window's way. Until
    // the bar is built FPickerBar is null, and the methods that show names do nothing.
    FPickerBar = new TArchivePickerBar(
        FWindow.TopPanel, [this] { FFacts.Run([this] { SelectPriceList(); }); },
        [this] { FFacts.Run([this] { SelectHomeFolder(); }); });
    if (auto* layout = qobject_cast<QBoxLayout*>(FWindow.TopPanel->layout()))
        layout->addWidget(FPickerBar);
    return FPickerBar;
}

int TArchiveList::PickPriceList() const
{
    return TArchivePickerBar::PickPriceList(RcpArchiveHostOf(FWindow.Context()), PriceListID());
}

void TArchiveList::SelectPriceList()
{
    const int chosen = PickPriceList();
    // 0 means cancelled, so an earlier choice cannot be cleared from here.
    if (chosen == 0)
        return;
    SetPriceListID(chosen);
    SaveSettings();
    ShowPriceListName();
}

void TArchiveList::ShowPriceListName() const
{
    if (FPickerBar)
        FPickerBar->ShowPriceList(RcpArchiveHostOf(FWindow.Context()), PriceListID());
}

void TArchiveList::SelectHomeFolder()
{
    // The picker opens at the present home folder and is limited to the folders of the kind's
    // select.
    const TAbstDctBrowserParams r = TfmSimpleGroupsBrowser::ShowGroups(
        FWindow.Context(), LC("Выберите папку..."), FWindow.GroupNamingField(), FWindow.GroupKeyField(), FFacts.FoldersSQL(),
        HomeFolderID(), FFacts.RootID(), {}, {}, FFacts.ACL, false);
    if (r.Canceled || r.SelKey == 0)
        return;
    // The value is stored before the name is shown, because ShowHomeFolderName reads it back from
    // the settings.
    SetHomeFolderID(r.SelKey);
    SaveSettings();
    ShowHomeFolderName();
    FWindow.dbtGroups->viewport()->update();
}

void TArchiveList::ShowHomeFolderName() const
{
    const int id = HomeFolderID();
    QString name;
    // The name is read from the database only for a chosen folder; otherwise the bar is given an
    // empty name.
    if (id != 0 && FWindow.Database())
        name = FFacts.FolderName(id);
    if (FPickerBar)
        FPickerBar->ShowHomeFolder(name);
}
