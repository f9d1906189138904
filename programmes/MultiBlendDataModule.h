#pragma once
// TMultiBlendDM: the editing module of a feed programme, an ordered set of
// recipes edited side by side that share one price list, client,
// enterprise and raw list and are saved together. Beside the recipes of the
// editing module it holds the programme's header (FEED_PRG_LIST), the links
// to its recipes in their order (FEED_PRG_RCP), the programme raw list with
// a storage id per raw and the programme-wide limits in tonnes
// (FEED_PRG_RAW_LIST) and the programme's own raw data
// (TFeedPrgRawSubObjects).
//
// The header row is locked in the module's transaction while the programme
// is open; a second workstation is refused (EFeedPrgLocked). Save writes
// the header, the raw list, every recipe, the raw data and the links in one
// transaction: a failure anywhere takes all of it back, and the programme
// can be saved again.
//
//   TRcpDbStore store(ctx, tran);
//   TMultiBlendDM dm(host, &store);
//   dm.CreateNewFeedProgram(TMultiBlendDM::fptCompoundFeed, 2, 0);
//   dm.AddStoredRcp(starterID);                 // its raws become the programme's
//   dm.SetFeedPrgRawMax(sunflowerMealID, 40);   // at most 40 t over the programme
//   dm.Save();

#include "programmes/FeedPrgHeader.h"
#include "programmes/FeedPrgRawConstraint.h"
#include "programmes/FeedPrgRawSubObjects.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/FeedPrgOVP.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <map>
#include <set>
#include <vector>

class TFeedPrgStore;

// The programme is open on another workstation; nothing was loaded.
PABULON_EXCEPTION_CLASS(EFeedPrgLocked, EMultiBlendError)

// What combining archive recipes into a programme found beside the copies;
// the window tells it.
struct TCombineOutcome {
    // Raws priced differently in the recipes (names): each now carries the
    // programme price list's price in every recipe.
    QStringList PriceDiffRaws;
    // Raws of the first recipe whose nutrient values differ in another one.
    QStringList QltDiffRaws;
};

class TMultiBlendDM : public TAbstMultiBlendDM, public IFeedPrgOVPApply {
public:
    // FEED_PRG_LIST.FEED_PRG_TYPE.
    enum TFeedPrgType { fptCompoundFeed = 1, fptRacion = 2, fptPremix = 3 };
    // The document type of the recipes of a kind of programme (21, 24, 22; 0 for none).
    static int RcpDocTypeOf(int feedPrgType);
    // The programme folder root of a kind (2, 3, 4).
    static int RootGroupOf(int feedPrgType);
    // Holds the programme's header row in `tran` to the transaction's end,
    // as the open editor does; EFeedPrgLocked when another workstation
    // holds it.
    static void LockHeaderRow(TFbTransaction& tran, int feedPrgID);

    TMultiBlendDM(TMultiBlendHost host, IMultiBlendStore* store);
    ~TMultiBlendDM() override;

    // ---- The header and its attributes (12.105)
    // "Feed program do not loaded" while no programme is open.
    void CheckLoaded() const override;
    const TFeedPrgHeader& Header() const { return FHeader; }
    int FeedPrgType() const { return FHeader.Type; }
    QString GetMixName() const override;
    QString GetContextName() const override;
    void SetMixName(const QString& value) override;
    int MultiblendNumber() const;
    void SetMultiblendNumber(int value);
    TDateTime GetMixDate() const override;
    void SetMixDate(const TDateTime& value) override;
    QString GetDescription() const override;
    void SetDescription(const QString& value) override;
    void SetClientID(int value) override;
    QString GetClientName() const override;
    int EnterpriseID() const override { return FHeader.EnterpriseID; }
    void SetEnterpriseID(int value) override;
    int GetHotRawListID() const override { return FHeader.HotRawListID; }
    QString GetHotRawListName() const override;
    // Every recipe takes the price list (-1 and 0: none).
    void SetHotRawListID(int value);
    void SetDaysOfFeeding(int value) override;
    int EconomicType() const { return FHeader.EconomicType; }
    // A switch from no economics to a kind of it empties the worksheet.
    void SetEconomicType(int value) override;
    void SetRawDisplayMode(TRawDisplayMode mode) override;
    bool CompareModeEnabled() const { return FHeader.CompareMode; }
    void SetCompareModeEnabled(bool value) { FHeader.CompareMode = value; }
    bool ApplyOVPDataForAllRcps() const override { return FHeader.ApplyOVPDataForAllRcps; }
    void SetApplyOVPDataForAllRcps(bool value) override { FHeader.ApplyOVPDataForAllRcps = value; }
    // The active recipe's selling-price build-up (of its concentrate) was
    // changed in the step `undoItem`: with ApplyOVPDataForAllRcps every other
    // recipe takes a copy of it, each in the same step. The tables are built
    // again (for the recipe's own build-up also without the flag).
    void OVPDataChange(TMultiobjectUndoRedoItem* undoItem);
    void ConcentrateOVPDataChange(TMultiobjectUndoRedoItem* undoItem) override;
    // The loss coefficients of the active recipe's raws go to the same raws
    // of the other recipes (no undo step).
    void UpdateCoeffLost();
    const QString& GUID() const { return FHeader.GUID; }
    int BasedOn() const { return FHeader.BasedOn; }
    // The economic worksheet (ECONOMIC): false when there is none.
    bool GetEconomicData(QByteArray& data) const;
    void SetEconomicData(const QByteArray& data);
    void ClearEconomicData() { FHeader.Economic.clear(); }
    // The programme keeps one worksheet (FEED_PRG_LIST.ECONOMIC) with a
    // column per recipe.
    QByteArray MixEconomicData() const override { return FHeader.Economic; }
    void SetMixEconomicData(const QByteArray& data) override { FHeader.Economic = data; }
    // Economics is on or off for every recipe of the programme.
    void SetIsEconomics(bool value) override;
    void AttributeChange(TParamAttribute attribute, const QVariant& value) override;
    void RefreshAttributes() override;
    void UndoRedoProc(TAbstUndoRedoItem& item) override;

    // ---- Recipes (12.102)
    // Adds a recipe at the end and returns its place. A recipe of another
    // kind, one already in the programme, one without a price list and any
    // failure on the way are refused with EMultiBlendError in the program's
    // words, and the programme stays as it was (the recipe is dropped).
    // Unless the raw list is locked, a recipe joining a programme with an
    // active recipe takes the active recipe's raw lines.
    int AddRcp(std::unique_ptr<TMixedFeedRcpData>&& rcp) override;
    // A stored recipe, loaded with its lock, added as above.
    int AddStoredRcp(int rcpID);
    // A new recipe of the programme's kind for the product, made on the
    // active recipe (its raws, prices and limits) and the programme's price
    // list, added as above; the new recipe.
    TMixedFeedRcpData* AddRcpForProd(int prodID);
    // While set, added recipes keep their own raw lines.
    // How many saves this module has committed (the caller tells a kept
    // programme from one closed unsaved).
    int SaveCount() const { return FSaveCount; }
    void SetLockRawList(bool value) { FLockRawList = value; }
    bool LockRawList() const { return FLockRawList; }
    // Removes the recipe from the programme (not from the archive); its
    // link goes at the next save.
    void DeleteRcp(TMixedFeedRcpData* rcp);
    // Moves a recipe one place (an undo step); false for the first (last) one or an unknown id.
    bool RcpLeft(int rcpID);
    bool RcpRight(int rcpID);
    // A copy of the recipe (none: the active one) as a new document of the programme.
    TMixedFeedRcpData* CopyRcp(const TMixedFeedRcpData* source = nullptr);
    // A recipe's production quantity in tonnes, an undo step.
    void SetRcpProdQnt(TMixedFeedRcpData& rcp, double value);
    // A new empty programme of the kind in the folder, loaded; its id.
    int CreateNewFeedProgram(int feedPrgType, int groupID, int basedOn);
    // Copies the programme `sourceID` (0: the loaded one) with its recipes
    // into a new one in `groupID` (0: the source's folder), saves it and goes
    // on with it; "ID" and "DOC_NUM" of the copy come back in `result`.
    TParamStore& CopyFeedPrg(TParamStore& result, int sourceID, int groupID);
    // Fills the new, empty programme with copies of the stored recipes in
    // the order given: nested recipes get common stub raw ids (950, 951, ...),
    // every recipe takes every raw of the others (share and limits 0), the
    // nutrients visible in one recipe become visible in all, the ratios of
    // one go to all. Recipes of another kind, of different price lists or
    // none at all are refused (EMultiBlendError) before anything is copied.
    TCombineOutcome CombineRcpsToFeedProgram(const std::vector<int>& rcpIDs);
    // Every recipe takes the raws of `rawList` it lacks (a copy of the
    // entry's values and nested ingredients, share and limits 0); raws not
    // in the list leave every recipe.
    void MergeRcpRawLists(const std::vector<const TRcpRaw*>& rawList);

    // ---- The programme raw list and its limits (12.103)
    // RAW_ID -> FEED_PRG_RAW_LIST_ID.
    const std::map<int, int>& FeedPrgRawList() const { return FFeedPrgRawList; }
    const TFeedPrgRawConstraint* GetFeedPrgRawConstraint(int rawID) const;
    double GetFeedPrgRawMin(int rawID) const;
    double GetFeedPrgRawMax(int rawID) const;
    // Sets one bound in tonnes (0: none). Negative tonnes and a minimum
    // above the maximum are refused with EMultiBlendError and change nothing.
    void SetFeedPrgRawMin(int rawID, double value);
    void SetFeedPrgRawMax(int rawID, double value);
    // One line of every raw the programme's recipes hold, the raws of the
    // first recipe first (each recipe's lines in its order, every raw at
    // its first line): the raws the grid shows, on which the programme-wide
    // limits act. A raw that only a later recipe holds (a programme copied
    // from its stored recipes) is one of them.
    std::vector<const TRcpRaw*> ProgrammeRawLines() const;
    // Some raw of the programme has a programme-wide bound above 0.
    bool HasGlobalRawConstraint() const;
    // The programme's minimums and maximums that are not 0.
    int CountFeedPrgRawLimits() const;
    // What the last joint optimisation found for the limit of a raw (its
    // price effect, TFeedPrgRawConstraint); a raw without a limit record
    // takes nothing. The reset clears them all.
    void SetFeedPrgRawResults(int rawID, double priceDeltaMin, double priceDeltaMax, double shadowPrice, int limitType);
    void ResetFeedPrgRawResults();
    void RemoveIngredientFromAllRcps(int rawID, int nestedRcpID, TMultiobjectUndoRedoItem* undoItem) override;
    // The recipes composed again from their price lists; the raw list
    // follows them, and the raws no recipe uses leave (PruneUnusedRaws).
    void ReloadRawFromPrice() override;
    // A raw of the first recipe that no recipe holds with a share or a
    // limit leaves all of them and the raw list (no undo step).
    void PruneUnusedRaws();
    // A raw that got a new id keeps its storage id.
    void FixupRawID(int oldID, int newID);
    TFeedPrgRawSubObjects& FeedPrgRawSubObjects() { return FSubObjects; }

    // ---- Checks and status
    // The programme's message when some recipe has raws the raw dictionary
    // does not accept (the programme stays open); empty when all are sound.
    QString CheckOnOpen();
    // What the last optimisation found: its own lines, whether only the
    // active recipe was optimised, whether the programme-wide limits were
    // given up, whether the rounded recipes broke one of them. Set by the
    // optimisation.
    void SetOptimizationStatus(const QStringList& lines, bool onlyActiveRcp, bool limitsGivenUp,
                               bool limitsBrokenByRounding = false);
    void ClearStatusMsgList() { FStatusMsgList.clear(); }
    // The status text of the last optimisation: the summary of the recipes'
    // states, the optimisation's lines, then (unless every recipe is
    // optimal) "<number>: <status>" of every recipe with a status; lines end in CRLF.
    QString GetStatusMsg() const;
    // The summary line of so many recipes in those states.
    static QString StatusSummaryOf(int recipes, int optimal, int optimalWithDeviations, int notCalculated,
                                   bool limitsGivenUp);

    // ---- The document
    void Save(bool showProgress = false) override;
    bool IsFeedPrg() const { return true; }
    // The largest optimisation result of the recipes (0 without recipes).
    int OptResult() const;
    double GetRcpCost(int rcpID) const;
    double GetRcpQnt(int rcpID) const;

protected:
    int LoadMix(int feedPrgID) override;
    int AttachRcp(std::unique_ptr<TMixedFeedRcpData>&& rcp, int index = -1) override;
    void AssignStorageID(TRcpRaw& line) override;
    void InternalSaveAsNew(TParamStore& params) override;
    bool IsSingleRcpModule() const override { return false; }
    int GetNewRcpDocTypeID() const override { return RcpDocTypeOf(FHeader.Type); }
    void SetupRawGridFields() override;
    void FillRawRowFields(std::vector<QVariant>& row, int rcpIndex, TRcpRaw& line) override;
    void RawGridEdit(TField* field, TMultiBlendCollumnType kind, double value) override;
    // The new header row (in the module's transaction): its id.
    virtual int InsertFeedProgram(int feedPrgType, int groupID, int basedOn);

private:
    // A recipe's link row (FEED_PRG_RCP), written at the next save.
    struct TRcpLink {
        int FpRcpID = 0;
        int RcpID = 0;
        int SequenceID = 0;
        bool Stored = false;
        int StoredSequenceID = 0;
    };
    TFbTransaction& Tran() const;
    // The programme's rows in the module's transaction.
    TFeedPrgStore Db() const;
    void ReadHeader(int feedPrgID);
    // A recipe loaded into the programme: a line for every programme raw it
    // lacks, and every line with the programme's copy of its raw's data.
    void TakeProgrammeRaws(TMixedFeedRcpData& rcp);
    // The programme that holds a stored recipe, 0 for none.
    int ProgrammeOfRcp(int rcpID) const;
    // A recipe read from the archive that another programme holds takes
    // that programme's values of its raws (the programme keeps them, not
    // its recipes), as that programme would show it.
    void TakeValuesOfProgramme(TMixedFeedRcpData& rcp, int feedPrgID) const;
    // The header row, locked in `tran`; EFeedPrgLocked when another workstation holds it.
    static TFeedPrgHeader ReadHeaderRow(TFbTransaction& tran, int feedPrgID);
    void ReadRawList(int feedPrgID);
    void ReadLinks(int feedPrgID);
    void WriteHeader(const TFeedPrgStore& db);
    void WriteRawList(const TFeedPrgStore& db);
    void WriteLinks(const TFeedPrgStore& db);
    std::set<int> StorageIDs() const;
    // After recipes were put back or composed anew: every line carries its
    // raw's storage id (a raw that came back gets a new one), and a raw no
    // recipe holds any more leaves the raw list.
    void SyncStorageIDs();
    void RenumberFeedPrgRcps();
    // Each recipe but the active one changed, with its copies before and after in the step.
    void ChangeOtherRcps(TMultiobjectUndoRedoItem* undoItem, const std::function<void(TMixedFeedRcpData&)>& change);
    void CheckJoining(const TMixedFeedRcpData& rcp) const;
    void AlignRawList(TMixedFeedRcpData& rcp, TMixedFeedRcpData& source);
    bool ExchangeRcps(int index1, int index2);
    void SetRawLimit(int rawID, double value, bool isMax);
    void MarkProgrammeListChanged(const TFeedPrgStore& db);
    TFeedPrgRawConstraint& Constraint(int rawID);
    // CombineRcpsToFeedProgram without showing the recipes.
    TCombineOutcome CombineRcps(const std::vector<int>& rcpIDs);

    TFeedPrgHeader FHeader;
    bool FLoaded = false;
    bool FLockRawList = false;
    int FSaveCount = 0;
    std::vector<TRcpLink> FLinks;
    std::vector<int> FDeletedLinks;
    std::map<int, int> FFeedPrgRawList;
    std::map<int, TFeedPrgRawConstraint> FFeedPrgRawMinMax;
    std::vector<int> FDeletedRawList;
    TFeedPrgRawSubObjects FSubObjects;
    QStringList FStatusMsgList;
    bool FLimitsBrokenByRounding = false;
    bool FOnlyActiveRcpOptimizationMode = false;
    bool FGlobalRawConstraintRejectedByOptimizer = false;
};
