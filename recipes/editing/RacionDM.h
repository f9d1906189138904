#pragma once
// TRacionDM: the editing module of the single-ration editor. It holds one
// cattle ration and adds what a ration needs beyond a compound feed: its
// lines in kilograms per head and day, the change of the whole feed mass
// as one undo step, the production quantity following the days of feeding
// and the head count, the requirement calculation of the factorial engine
// as one undo step, and the ration-structure table whose concentrate row
// follows the limits of nutrient 100.
//
//   TRacionDM dm(host, &store, true);
//   dm.Load(rcpID);
//   dm.ChangeRacionVolume(10, rvcPct);     // every line × 1.1, one undo step
//   dm.CalculateRequirement();             // the engine's limits, one undo step
//   dm.History().Undo();                   // the limits as before

#include "recipes/editing/SingleRcpDM.h"
#include "recipes/model/RacionRcpData.h"

#include "platform/dataset/MemTable.h"

#include <functional>

class TRacionDM : public TSingleRcpDM {
public:
    TRacionDM(TMultiBlendHost host, IMultiBlendStore* store, bool needLock);

    TRacionRcpData* ActiveRacion() const { return dynamic_cast<TRacionRcpData*>(ActiveRcp()); }

    // Rescales every line of the active ration as one undo step. A change
    // the ration cannot make (no mass, no dry matter) changes nothing and
    // records nothing; one that would make an amount negative is refused
    // (EInputRefused).
    void ChangeRacionVolume(double newValue, TRacionVolumeChangeType changeType);
    // "Изменение массы корма на 10%", "Изменение массы корма 500 кг",
    // "Изменение массы корма на СВ 20 кг".
    static QString GetDescriptionUndoRedo(double newValue, TRacionVolumeChangeType changeType);

    // The factorial engine's limits for the active ration's animal, as one
    // undo step. Implausible parameters raise EFactorialParamsError with
    // every complaint and change nothing.
    void CalculateRequirement();

    // ---- The ration structure by feed type (dry matter, percent of the ration's)
    TMemTableEh mdsRacionStructures;
    // Fills the table from the active ration: one row per feed type of its
    // lines, the concentrate row (1) with the limits of nutrient 100.
    void DisplayRacionStructure();
    // The row of the feed type takes the limit; the table keeps its row.
    void SetRacionStructureLimit(int feedTypeID, double value, bool isMin);
    // The name of a feed type (none: its number).
    std::function<QString(int feedTypeID)> FeedTypeName;

    void AttributeChange(TParamAttribute attribute, const QVariant& value) override;

protected:
    bool GetIsRacion() const override { return true; }
    int GetNewRcpDocTypeID() const override { return RcpIDs::DocRacion; }
    int GetNewRcpDocGroupID() const override { return 5; }
    std::unique_ptr<TMixedFeedRcpData> NewMixRecipe(int prodID, int mixID, int hotRawListID) override;
    void AfterCreateQltFields(TMemTableEh& table) override;
    void FieldDataChange(TField* field) override;

private:
    void RcpQltLimitValidate(TField* field, bool isMin);

    int FRacionStructureLock = 0;
};

// What a ration's module and a ration programme's module share.
// The ration's feed mass rescaled as one undo step of the module (the
// ration's copies before and after); the costs and the production
// quantity follow. A change the ration cannot make (no
// mass, no dry matter) changes nothing and records nothing: false. One
// that would make an amount negative is refused (EInputRefused).
bool ChangeRacionVolumeIn(TAbstMultiBlendDM& dm, TRacionRcpData& racion, double newValue,
                          TRacionVolumeChangeType changeType);
// The factorial engine's limits for the ration's animal as one undo step;
// implausible parameters raise EFactorialParamsError with every complaint
// and change nothing.
void CalculateRacionRequirementIn(TAbstMultiBlendDM& dm, TRacionRcpData& racion);
