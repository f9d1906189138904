#pragma once
// TArchiveList: the list side an archive window shares with the other
// archives (recipes, feed programmes): the writing of a changed row, the
// kind's per-user settings (period, price list, home folder, the folder of
// the last copy, the sort), the period the list shows and its caption, the
// marks, the approval of a row, the fetching limit, the price-list and
// home-folder bar. The window owns it and answers what differs by kind in
// the facts it hands over; the part reads them when it needs them, so that
// a kind built later answers too.
//
//   FList = std::make_unique<TArchiveList>(*this, TArchiveKindFacts{...});
//   FList->WireWrites([this](TDataSet* ds, TUpdateKind k, TUpdateAction& a) { WriteRow(ds, k, a); });
//   if (FList->ChoosePeriod()) OpenList();

#include "core/AccessTypes.h"
#include "platform/base/DateTime.h"
#include "platform/dataset/DBConsts.h"
#include "recipes/editors/forms/ArchiveListHelpers.h"

#include <QKeySequence>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class TAbstAttributesList;
class TArchivePickerBar;
class TDataSet;
class TDBGridEh;
class TfmGroupDctBrowser;

// What an archive's kind tells its list part.
struct TArchiveKindFacts {
    // The key of the list's rows ("RCP_ID", "FEED_PRG_ID").
    QString KeyField;
    // The settings' names of the kept sort (".ArchiveSortField", ".ArchiveSortFlag").
    QString SortFieldVar;
    QString SortFlagVar;
    // A setting's name of the kind: the class name and the suffix.
    std::function<QString(const QString& suffix)> VarName;
    // The kind's root folder.
    std::function<int()> RootID;
    // The select of the kind's folders (the folder picker's).
    std::function<QString()> FoldersSQL;
    // The window's caption before its period.
    std::function<QString()> Caption;
    // The name of a folder of the kind, read in the window's transaction.
    std::function<QString(int folderID)> FolderName;
    // Runs a command of the user the window's way (failures reported once).
    std::function<void(const std::function<void()>& command)> Run;
    // The access-list kind of the folders.
    TACLType ACL = aclNone;
};

class TArchiveList {
public:
    TArchiveList(TfmGroupDctBrowser& window, TArchiveKindFacts facts);
    TArchiveList(const TArchiveList&) = delete;
    TArchiveList& operator=(const TArchiveList&) = delete;

    // ---- Writing
    // A row is written through `write` as soon as it is posted or deleted
    // (a mark at once) and committed, except while every row is marked.
    void WireWrites(std::function<void(TDataSet*, TUpdateKind, TUpdateAction&)> write);

    // ---- Settings of the kind
    // Binds the kind's settings; the period starts at `startDefault` for a
    // user who never chose one.
    void BindSettings(TDateTime startDefault);
    QString VarName(const QString& suffix) const { return FFacts.VarName(suffix); }
    TAbstAttributesList* Vars() const;
    void SaveSettings() const;
    // The period as kept, and kept anew (not yet saved).
    TArchivePeriod StoredPeriod() const;
    void StorePeriod(const TArchivePeriod& period) const;
    // The kept period made sound (NormalisedArchivePeriod) and shown.
    void NormalisePeriod();
    // The period the list shows: the kept one, or one widened for a while.
    const TArchivePeriod& Period() const { return FPeriod; }
    void ShowPeriod(const TArchivePeriod& period) { FPeriod = period; }
    void ShowStoredPeriod() { FPeriod = StoredPeriod(); }
    // The archive's price list (0: none; a price list removed since is none).
    int PriceListID() const;
    void SetPriceListID(int value) const;
    int HomeFolderID() const;
    void SetHomeFolderID(int value) const;
    int LastCopyFolderID() const;
    void SetLastCopyFolderID(int value) const;

    // ---- The list
    int CurrentKey() const;
    // The folder the list shows, else the kind's root.
    int CurrentFolderOrRoot() const;
    // The user's access to the folder of the current row (its folder field given).
    TAccessType RowFolderAccess(const QString& folderField) const;
    // The sort the user chose, kept when the main grid's marker moves, and
    // applied with its marker after every opening of the list.
    void SortChanged(TDBGridEh* grid) const;
    void ApplySavedSort() const;
    // Whether the list was cut at the fetching limit; the kind's message
    // (its %d the limit) says so once.
    bool ReadLimitExceeded(const QString& message);
    bool LimitExceeded() const { return FLimitExceeded; }
    // "Caption (dd.MM.yyyy-dd.MM.yyyy)" of the shown period on the window.
    void UpdateCaption() const;
    // After the list opened: the limit read (the kind's message), the kept
    // sort applied, the caption shown.
    void ListOpened(const QString& limitMessage);
    // Asks for the period (starting at the kept one), keeps, shows and saves
    // it; false when cancelled.
    bool ChoosePeriod();
    // The keys of the marked rows in list order.
    std::vector<int> MarkedKeys() const;
    // Marks (1) or unmarks (0) every listed row, committed once after the
    // last; the kind's message when a row refused.
    void MarkAll(int sel, const QString& markRefused, const QString& unmarkRefused);
    // Gives the current row the approved status (30) or none after the
    // question; false when there is no row or the user said no.
    bool ChangeStatus(bool approved, const QString& question) const;
    // The approval command as the current row's status allows it.
    void UpdateStatusAction(QAction* confirm, bool allowed) const;
    // A window command (its menu, the grid's menu).
    QAction* AddAction(QAction*& action, const char* name, const QString& caption, const QKeySequence& key = {}) const;

    // ---- The price list and home folder
    // The bar beside the tool bar, with its picks.
    TArchivePickerBar* BuildPickerBar();
    TArchivePickerBar* PickerBar() const { return FPickerBar; }
    // The price list picked starting at the archive's; 0 when cancelled.
    int PickPriceList() const;
    void SelectPriceList();
    void SelectHomeFolder();
    void ShowPriceListName() const;
    void ShowHomeFolderName() const;

private:
    TfmGroupDctBrowser& FWindow;
    TArchiveKindFacts FFacts;
    TArchivePickerBar* FPickerBar = nullptr;
    TArchivePeriod FPeriod;
    bool FCommitEachWrite = true;
    bool FLimitExceeded = false;
};
