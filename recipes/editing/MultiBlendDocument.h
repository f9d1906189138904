#pragma once
// TMultiBlendDocument: the document of an editing module: its id and
// whether it is stored yet, the opening of its stored recipes (every one
// read before the module takes any), what the module hears of each
// recipe it holds (its calculation state and mode, its rounding digits,
// its wish to be shown anew), the check of a new document number in the
// numbering period and the economics template of the recipes' animal kind.
//
//   dm.Document().Open(id, [&] { return dm.Document().AttachStored({id}); });
//   if (!dm.Document().CheckDocNumIsUnique(42)) ...   // the user declined

#include <QByteArray>
#include <functional>
#include <vector>

class TAbstMultiBlendDM;
class TMixedFeedRcpData;

class TMultiBlendDocument {
public:
    explicit TMultiBlendDocument(TAbstMultiBlendDM& dm) : FDM(dm) {}
    TMultiBlendDocument(const TMultiBlendDocument&) = delete;
    TMultiBlendDocument& operator=(const TMultiBlendDocument&) = delete;

    int MixID() const { return FMixID; }
    void SetMixID(int value) { FMixID = value; }
    bool IsNew() const { return FIsNew; }
    void SetIsNew(bool value) { FIsNew = value; }

    // Opens the document `mixID` with the recipes `attach` takes in (while
    // the module loads), builds the tables and returns what `attach`
    // returned; 0 while loading already.
    int Open(int mixID, const std::function<int()>& attach);
    // Reads the stored recipes (all of them, or none is taken), attaches
    // them and makes the last one active.
    int AttachStored(const std::vector<int>& rcpIDs);
    // The module hears of the recipe's changes.
    void BindRcpEvents(TMixedFeedRcpData& rcp);

    // True unless another document of the kind has the number (in the
    // numbering period) and the user declines to keep it.
    bool CheckDocNumIsUnique(int newNum) const;
    // The economics template of the active recipe's animal kind, when its
    // economics is on; false without one.
    bool EconomicTemplate(QByteArray& stream) const;

private:
    void RcpCalcStateChange();
    void RcpCalcModeChange();
    void RcpRefreshRequired();

    TAbstMultiBlendDM& FDM;
    int FMixID = 0;
    bool FIsNew = true;
};
