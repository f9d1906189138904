#pragma once
// What the recipe-editing data module needs of the program around it: the
// recipe context, the signed-in user's rights, the event log, a few
// per-user settings, and the store its documents load from and save to.
// The application fills it; a test gives what it needs and nothing else.
//
// A right asked of a host without a user or without a security manager
// (no answer) is denied.

#include "core/AccessTypes.h"
#include "core/DocListVersions.h"
#include "platform/base/Exceptions.h"
#include "recipes/editing/MultiBlendSourceReads.h"
#include "recipes/data/RcpNestedSource.h"
#include "solver/SimplexPBlock.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class IRcpContext;
class TAbstRcpData;
class TAppContext;
class TFbTransaction;
class TMixedFeedRcpData;
class TPriceListDct;
class TRaw;

// The recipe documents of one editing module: loaded, saved and committed
// in the module's one transaction.
class IMultiBlendStore {
public:
    virtual ~IMultiBlendStore() = default;
    // ERcpStorageError (or the database's error) when it cannot be read.
    virtual std::unique_ptr<TAbstRcpData> Load(int rcpID, bool needLock) = 0;
    // Several recipes in that order (the database's reads prepared once for
    // all); the first that cannot be read raises and none is kept. The
    // lines of `rawsValuedElsewhere` may be left without their stored
    // nutrient values: the caller gives them its own.
    virtual std::vector<std::unique_ptr<TAbstRcpData>> LoadMany(const std::vector<int>& rcpIDs, bool needLock,
                                                                const std::set<int>& /*rawsValuedElsewhere*/ = {})
    {
        std::vector<std::unique_ptr<TAbstRcpData>> recipes;
        for (const int id : rcpIDs)
            recipes.push_back(Load(id, needLock));
        return recipes;
    }
    // Writes what changed of the recipe; the caller commits.
    virtual void Save(TAbstRcpData& rcp) = 0;
    // The caller rolled back a save of the recipe that had succeeded: its
    // next save writes it whole.
    virtual void SaveTakenBack(TAbstRcpData& /*rcp*/) {}
    // Commits keeping the transaction open (and the locks of the documents).
    virtual void CommitRetaining() = 0;
    virtual void RollbackRetaining() = 0;
    // Removes a stored document with all its rows; the caller commits. A
    // store in memory keeps nothing to remove.
    virtual void DeleteDocument(int /*rcpID*/) {}
    // The transaction of the recipes' reads, none for a store in memory.
    virtual TFbTransaction* Transaction() { return nullptr; }
    // Runs `write` in a transaction of its own (a new document written
    // apart from the open ones): committed when `write` returns, rolled
    // back when it throws, so that nothing is left half-written. A store
    // in memory runs it on its own transaction.
    virtual void InSeparateTransaction(const std::function<void(TFbTransaction* tran)>& write) { write(Transaction()); }
    // The stored recipes a recipe may take in as ingredients (nested
    // recipes), read in the store's transaction; none: nothing can be nested.
    virtual INestedRecipeSource* NestedRecipes() { return nullptr; }
    // What the source lists and the archive values beside the editor read,
    // in the store's transaction; none: there are no such lists.
    virtual IMultiBlendSourceReads* SourceReads() { return nullptr; }
    // A recipe the module makes for a product (a programme's phase) starts
    // as one made in its archive: it calculates as the product's recipes
    // before it did and has its number. A store in memory leaves it as made.
    virtual void StartNewRecipe(TAbstRcpData& /*rcp*/) {}

    // ---- What the module reads beside its documents (a store in memory
    // has none of it).
    // The price lists flagged as changed since the programme (0: none) or
    // the recipes were saved, each once, the programme's first.
    virtual std::vector<int> ChangedPriceLists(int /*feedPrgID*/, const std::vector<int>& /*rcpIDs*/) { return {}; }
    // Deletes those flags.
    virtual void ForgetPriceListChanges(int /*feedPrgID*/, const std::vector<int>& /*rcpIDs*/) {}
    // How many other recipes of the kind carry the number in the numbering
    // period (`period` 1: the month, 0 or less: the year, else ever); none
    // when the store cannot tell.
    virtual std::optional<int> DocNumUses(int /*docNum*/, int /*docTypeID*/, int /*rcpID*/, int /*period*/)
    {
        return std::nullopt;
    }
    // The economic worksheet template of an animal kind; none without one.
    virtual std::optional<QByteArray> EconomicTemplate(int /*beastType*/) { return std::nullopt; }
    // The client's name; empty without the client.
    virtual QString ClientName(int /*clientID*/) { return {}; }
    // The stored document's type, 0 when there is no such document; none
    // when the store cannot tell.
    virtual std::optional<int> StoredDocType(int /*rcpID*/) { return std::nullopt; }
};

// The documents in the database through the recipe storage, on one transaction.
class TRcpDbStore : public IMultiBlendStore {
public:
    TRcpDbStore(IRcpContext& context, TFbTransaction& tran);
    ~TRcpDbStore() override;
    std::unique_ptr<TAbstRcpData> Load(int rcpID, bool needLock) override;
    std::vector<std::unique_ptr<TAbstRcpData>> LoadMany(const std::vector<int>& rcpIDs, bool needLock,
                                                        const std::set<int>& rawsValuedElsewhere = {}) override;
    void Save(TAbstRcpData& rcp) override;
    void SaveTakenBack(TAbstRcpData& rcp) override;
    void CommitRetaining() override;
    void RollbackRetaining() override;
    void DeleteDocument(int rcpID) override;
    TFbTransaction* Transaction() override { return &FTran; }
    void InSeparateTransaction(const std::function<void(TFbTransaction* tran)>& write) override;
    INestedRecipeSource* NestedRecipes() override { return &FNested; }
    IMultiBlendSourceReads* SourceReads() override { return FSourceReads.get(); }
    void StartNewRecipe(TAbstRcpData& rcp) override;
    std::vector<int> ChangedPriceLists(int feedPrgID, const std::vector<int>& rcpIDs) override;
    void ForgetPriceListChanges(int feedPrgID, const std::vector<int>& rcpIDs) override;
    std::optional<int> DocNumUses(int docNum, int docTypeID, int rcpID, int period) override;
    std::optional<QByteArray> EconomicTemplate(int beastType) override;
    QString ClientName(int clientID) override;
    std::optional<int> StoredDocType(int rcpID) override;

private:
    IRcpContext& FContext;
    TFbTransaction& FTran;
    TDbNestedRecipeSource FNested;
    std::unique_ptr<IMultiBlendSourceReads> FSourceReads;
};

// What the source lists beside the editor need of the program.
struct TMultiBlendSourcesEnv {
    // The version of a shared document list (raw dictionary, price lists);
    // none: the raw lists are read again at every refresh.
    std::function<qint64(TDocumentListType list)> DocumentListVersion;
    // The raw dictionary is read again when another workstation changed it.
    std::function<void()> ReloadRawDctIfChanged;
};

struct TMultiBlendHost {
    // The recipes' context (dictionaries, settings, kinds); required.
    IRcpContext* Rcp = nullptr;
    // The application's context, in which the editor opens its dictionary
    // windows and dialogs (none: the one the recipes' context is a view of).
    const TAppContext* App = nullptr;
    // The context above; raises when the host was given neither.
    const TAppContext& WindowContext() const;
    // The signed-in user's level of a privilege; no answer without a user
    // or a security manager.
    std::function<std::optional<TAccessType>(const QString& privilege)> PrivilegeAccess;
    // The signed-in user's level on a price list; no answer as above.
    std::function<std::optional<TAccessType>(int priceListID)> PriceListAccess;
    // An entry of the event log: message, context, message type, and whether
    // it goes on the module's transaction.
    std::function<void(const QString& message, const QString& context, int type, bool onTransaction)> WriteLog;
    // The document list of a kind changed (21 recipes, 22 premixes,
    // 23 concentrates, 24 rations).
    std::function<void(int docListType)> InvalidateDocumentList;
    // Writes the recipe's lines into a price list, or into a new list of
    // that name under a folder; false when the id is neither.
    std::function<bool(int clientID, int priceListID, const QString& name, const TMixedFeedRcpData& rcp)>
        SaveRecipeAsPriceList;
    // The product, archive folder and comment of a concentrate to be
    // saved (the dialog "Новый концентрат"); false when cancelled.
    std::function<bool(int& prodID, int& docGroupID, QString& comment)> SelectConcentrateProduct;
    // The rounding-digit dialog over one recipe's raw lines or nutrients,
    // at the line or nutrient of the id; it edits the recipe; false when cancelled.
    std::function<bool(TMixedFeedRcpData& rcp, bool setupRaw, int currKey)> SetupRoundDigits;
    // Lays a saved, calculated compound feed onto the active technology line
    // and prints its technological card (the loading window of the
    // technology); none: the editor does not offer it.
    std::function<void(TMixedFeedRcpData& rcp)> LoadRcpTech;
    // Shows the expected variation of a calculated compound feed's nutrients
    // on the active line and their guaranteed limits (the variation window
    // of the technology, modal); none: the editor does not offer it.
    std::function<void(TMixedFeedRcpData& rcp)> CalcVariation;
    // A message to every window of the program (message, wParam, lParam).
    std::function<void(int message, int wParam, int lParam)> BroadcastMessage;
    // The price lists a recipe is composed from again (none: it cannot be).
    TPriceListDct* PriceLists = nullptr;
    // The dialog that turns an enzyme's nutrient values into a dose-response
    // matrix: the animal kind offered (0: none) and the dose in g/t, which
    // the user may change; false when cancelled.
    std::function<bool(TRaw& raw, int beastID, double& dose)> ConvertRawQltToTensor;
    // How the solver of an optimisation runs (the dumps of every solve while
    // the user's setting is on), asked at each optimisation; none: no dumps.
    std::function<TSimplexPBlockOptions()> SolverOptions;
    // How long an optimisation runs before its progress window shows, in
    // milliseconds (a shorter one shows none), asked at each optimisation;
    // none: 700.
    std::function<int()> OptimizationBreakAfterMs;
    // The time an optimisation took goes into the recipe's status lines.
    bool RunInDebugMode = false;

    // The source lists' dictionaries (TMultiBlendSources).
    TMultiBlendSourcesEnv Sources;
    // The name of an enterprise (none: no name shown).
    std::function<QString(int enterpriseID)> EnterpriseName;

    QString CurrencyShortName;
    // "App.AutoNumberingPeriod": document numbers repeat per year (0), per
    // month (1), or never (2 and above).
    int AutoNumberingPeriod = 0;
    bool ShowRelationsInQltList = false;
    bool SortingBalansedQltFirst = false;
    // The user's own choice: cost differences are taken from the costs when
    // the document was opened, not from the costs before the last change.
    bool ShowDeltaPriceSinceRcpOpen = false;
    bool UseRawFullNameInWindows = false;
    // The nutrient formula book of new recipes while no recipe is active.
    int CurrentQltCalcSystem = 0;
    // The user does not want to hear of changed price lists.
    bool DoNotWarnAboutPriceChanges = false;

    // Denied without an answer; `full` asks for full access, else for any
    // level that is not hidden or read-only.
    bool HasPrivilege(const QString& privilege, bool full) const;
    bool HasPriceListAccess(int priceListID) const;
};
