#pragma once
// The ration of cattle: the daily feed of one animal of a group, optimised
// at least cost like a compound feed, but its lines are kilograms per head
// and day and its nutrient values absolute daily amounts. It adds the share
// of the dry matter that comes from concentrates (nutrient 100) and the dry
// matter percentage (196), the dry-matter intake of a dairy cow, the
// factorial engine of the animal's requirements, the ration parameters and
// the feeding sections. The requirement scripts reach it through
// IRacionScriptData.

#include "core/Types.h"
#include "formulas/rations/RacionScript.h"
#include "formulas/rations/RcpParamScripts.h"
#include "recipes/model/RacionFactorialEngine.h"
#include "recipes/model/RcpKinds.h"

#include <memory>
#include <vector>

class TRacionRcpData;

class TRacionRaw : public TMixedFeedRaw {
public:
    using TMixedFeedRaw::TMixedFeedRaw;
    QString ClassName() const override { return QStringLiteral("TRacionRaw"); }
};

// Nutrients 100 and 196 are values of the whole ration, not sums of lines.
class TRacionQlt : public TMixedFeedQlt {
public:
    using TMixedFeedQlt::TMixedFeedQlt;
    bool ValuedAsLineSums() const override
    {
        return ID() != RcpIDs::RacionStructure && ID() != RcpIDs::RacionDMPercent;
    }

protected:
    double GetValue() const override;
    double GetValueWORounding() const override;
};

struct TRacionParam {
    int ID = 0;
    QVariant Value;
};

class TRacionParams {
public:
    explicit TRacionParams(TRacionRcpData* owner) : FOwner(owner) {}
    TRacionRcpData* Owner() const { return FOwner; }
    std::vector<TRacionParam>& Items() { return FItems; }
    const std::vector<TRacionParam>& Items() const { return FItems; }
    void SetRacionParam(int id, const QVariant& value);

private:
    TRacionRcpData* FOwner;
    std::vector<TRacionParam> FItems;
};


class TSection {
public:
    TSection(TRacionRcpData* racion, QString name) : FRacion(racion), FName(std::move(name)) {}
    TRacionRcpData* Racion() const { return FRacion; }
    int ID() const { return FID; }
    void SetID(int id) { FID = id; }
    const QString& Name() const { return FName; }
    void SetName(const QString& value);
    int HeadNumber() const { return FHeadNumber; }
    void SetHeadNumber(int value);
    TStateType State() const { return FState; }
    void SetState(TStateType value) { FState = value; }
    // Writes the change its state says and keeps the state.
    void Write() const;

private:
    TStateType FState = stNormal;
    TRacionRcpData* FRacion;
    int FID = 0;
    QString FName;
    int FHeadNumber = 0;
};

// The sections of a ration, and those removed but not yet deleted.
class TSections {
public:
    explicit TSections(TRacionRcpData* owner) : FOwner(owner) {}
    // Reads the ration's sections, by name.
    void Load();
    // A new section (id from SECTIONS_GEN), to be inserted on save.
    TSection* New(const QString& name);
    // An unsaved section goes at once; a stored one is deleted on save.
    void Delete(TSection* section);
    // The source's sections as new ones (new ids, inserted on save); with
    // `exact`, the same sections in the same states (a copy of the recipe).
    void Assign(const TSections& source, bool exact = false);
    // Writes every change; the states become normal only when all of it
    // was written.
    void Save();
    int Count() const { return static_cast<int>(FItems.size()); }
    TSection* Items(int i) const { return FItems.at(static_cast<size_t>(i)).get(); }
    int DeletedCount() const { return static_cast<int>(FDeleted.size()); }

private:
    TRacionRcpData* FOwner;
    std::vector<std::unique_ptr<TSection>> FItems;
    std::vector<std::unique_ptr<TSection>> FDeleted;
};

enum TRacionVolumeChangeType { rvcPct, rvcKg, rvcKgDM };

class TRacionRcpData : public TMixedFeedRcpData, public IRacionScriptData, public IParamValueSource {
public:
    TRacionRcpData(IRcpContext& context, TFbTransaction* tran, int rcpID, int docTypeID, int feedPrgID, bool needLock,
                   int docGroupID);
    ~TRacionRcpData() override;
    static int DefaultDocTypeID() { return RcpIDs::DocRacion; }
    bool IsRacion() const override { return true; }
    // Shares of a ration are amounts.
    double PctToAbsCoeff() const override { return 1.0; }
    double ConcPctToAbsCoeff() const override { return 0.01; }
    void InitQltRounding(TRcpQlt& qlt) override;
    std::unique_ptr<TRcpRaw> NewRcpRaw() override { return std::make_unique<TRacionRaw>(this); }
    std::unique_ptr<TRcpQlt> NewRcpQlt(int qltID) override { return std::make_unique<TRacionQlt>(this, qltID); }
    void Assign(const TAbstRcpData& source) override;
    QString RecipeSpecString() const override;
    // The calculation method in the recipe row; parameters, animal and
    // sections in their tables.
    void WriteKindColumns(TRcpKindColumns& columns) const override;
    void ReadKindColumns(const TRcpKindColumns& columns) override;
    // The parameter rows as read, for the engine and the requirement scripts.
    void ReadKindParams(const std::vector<std::pair<int, QVariant>>& rows) override;
    void LoadKindRows() override;
    void PrepareKindRows() override;
    void SaveKindRows() override;

    int CalcMethod() const { return FCalcMethod; }
    void SetCalcMethod(int value) { FCalcMethod = value; }
    TRacionParams& RacionParams() { return FRacionParams; }
    TRacionFactorialEngine& FactorialEngine() { return *FFactorialEngine; }
    const TRacionFactorialEngine& FactorialEngine() const { return *FFactorialEngine; }
    TSections& Sections() { return FSections; }
    const TSections& Sections() const { return FSections; }
    int RawInputNormID() const { return FRawInputNormID; }
    void SetRawInputNormID(int value) { FRawInputNormID = value; }

    // Percent of the ration's dry matter that comes from concentrate feeds.
    double GetDMInConc() const;
    // The ration's dry matter in percent of its mass.
    double GetDMInRation() const;
    // The dry matter of one of its lines, as its share of the ration's dry
    // matter counts it (GetDMInConc).
    double RawDryMatter(TRcpRaw& line) const;
    // The dry-matter intake of a dairy cow by the CVB formula.
    double DMICVB() const;
    double MilkFromNEL();
    double MilkFromPP();
    // Concentrate amount, kg.
    double ConcAbsValue() const;
    // Rescales every line; no line changes when the change cannot be made.
    void ChangeRacionVolume(double newValue, TRacionVolumeChangeType changeType);
    // Structure nutrients shown and balanced, the engine's concentrate share reset.
    void InitQltConstraints(bool addRelations);
    // Total mass for all heads and days, tonnes.
    void RecalcProdQnt();
    double GetProdQnt() const override;
    double GetRawTotalQnt(int rawID) const override;
    // The coefficients of the structure row per line in list order: lower
    // and upper side (concentrate dry matter minus the limit's share of all
    // dry matter, in kg); empty when the row is not wanted.
    bool RacionStructureCoefficients(std::vector<double>& lower, std::vector<double>& upper) const;
    // A ration has no 100 % to reach: each line is rounded on its own.
    void RoundByVal(std::vector<double>& values, bool showSuppWarnings) override;
    // The compound feed's warning about the nutrients, then one for every
    // line (the concentrate line aside) of more than 0.002 kg that its
    // rounding moved by more than 10 percent.
    void WarnQltDeviationAfterRounding() override;

    // A ration parameter of this ration: a computed one by its script, an
    // entered one as chosen for the ration (or as the factorial engine last
    // wrote it); none for a parameter the dictionary does not know or
    // without a value.
    std::optional<double> GetRcpParamValue(int paramID);
    // IParamValueSource: what the parameter scripts read of this ration.
    double GetParamValue(int paramID) override { return GetRcpParamValue(paramID).value_or(0); }
    // Sets the product; the animal's body weight, gain and milk follow the
    // product's stored parameters 1, 2 and 8 unless `seedAnimal` is false.
    void SetProdIDSeeding(int prodID, bool seedAnimal);

    // IRacionScriptData
    QVariant RacionParamValue(int paramID) override;
    std::optional<double> RacionQltValue(int qltID, int measureID) override;
    void SetRacionRawInputNormID(int id) override { FRawInputNormID = id; }
    int RacionCalcMethod() const override { return FFactorialEngine->CalcMethod(); }
    bool SetRacionQltLimits(int qltID, bool balanced, double qltMin, double qltMax) override;
    void UnbalanceRacionRelations() override;
    void SetRacionRelLimits(int qltID, int qltID2, bool balanced, double qltMin, double qltMax) override;

protected:
    TRcpType GetRcpType() const override { return rtRacion; }
    bool GetIs100Pct() const override { return true; }
    double GetConcPct() const override;
    void DoSetProdID(int value) override;

private:
    int FCalcMethod = 0;
    TRacionParams FRacionParams;
    std::unique_ptr<TRacionFactorialEngine> FFactorialEngine;
    TSections FSections;
    int FRawInputNormID = 3;
    bool FSeedAnimal = true;
};
