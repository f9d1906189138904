#pragma once
// The recipe kinds: compound feed and concentrate (document types 21 and
// 23), premix (22) and ration (24), each with its line and constraint
// class, and the registry through which the program makes recipes of a
// document type and finds the print module of a kind.
//
//   TRcpKindRegistry kinds;
//   RegisterRecipeKinds(kinds);
//   auto rcp = kinds.CreateNewRecipe(ctx, &tran, prodID, 24);   // a ration

#include "recipes/model/AbstRcpData.h"

#include <functional>
#include <map>

class TMixedFeedRaw : public TRcpRaw {
public:
    using TRcpRaw::TRcpRaw;
    QString ClassName() const override { return QStringLiteral("TMixedFeedRaw"); }

protected:
    // The line's money per tonne of feed: share x price.
    double GetCost() const override;
};

class TPremixRaw : public TMixedFeedRaw {
public:
    using TMixedFeedRaw::TMixedFeedRaw;
    QString ClassName() const override { return QStringLiteral("TPremixRaw"); }

protected:
    // Only a changed share is written.
    void DoSetRawPct(double value) override;
};

class TRacionRaw : public TMixedFeedRaw {
public:
    using TMixedFeedRaw::TMixedFeedRaw;
    QString ClassName() const override { return QStringLiteral("TRacionRaw"); }
};

// The deviation of a constraint: the percentage by which its rounded value
// in the current unit lies below its minimum (negative) or above its
// maximum (positive).
class TMixedFeedQlt : public TRcpQlt {
public:
    using TRcpQlt::TRcpQlt;

protected:
    double GetDelta() const override;
};

class TMixedFeedRcpData : public TAbstRcpData {
public:
    TMixedFeedRcpData(IRcpContext& context, TFbTransaction* tran, int rcpID, int docTypeID, int feedPrgID, bool needLock,
                      int docGroupID)
        : TAbstRcpData(context, tran, rcpID, docTypeID, feedPrgID, needLock, docGroupID)
    {}
    static int DefaultDocTypeID() { return RcpIDs::DocRcp; }
    bool IsMixedFeed() const override { return true; }
    bool UseMethionineFromBetaine() const override { return FUseMethionineFromBetaine; }
    void SetUseMethionineFromBetaine(bool value) { FUseMethionineFromBetaine = value; }
    void Assign(const TAbstRcpData& source) override;
    void InitQltRounding(TRcpQlt& qlt) override;
    std::unique_ptr<TRcpRaw> NewRcpRaw() override { return std::make_unique<TMixedFeedRaw>(this); }
    std::unique_ptr<TRcpQlt> NewRcpQlt(int qltID) override { return std::make_unique<TMixedFeedQlt>(this, qltID); }

protected:
    TRcpType GetRcpType() const override { return DocTypeID() == RcpIDs::DocConcentrate ? rtConc : rtRcp; }
    std::unique_ptr<IRcpPrintModule> NewPrintModule() override;

private:
    bool FUseMethionineFromBetaine = false;
};

class TPremixRcpData : public TMixedFeedRcpData {
public:
    using TMixedFeedRcpData::TMixedFeedRcpData;
    static int DefaultDocTypeID() { return RcpIDs::DocPremix; }
    bool IsPremix() const override { return true; }
    double Concentration() const override { return FConcentration; }
    void SetConcentration(double value) { FConcentration = value; }
    void Assign(const TAbstRcpData& source) override;
    void InitQltRounding(TRcpQlt& qlt) override;
    // The input rate is the premix's own column (PRMX_CONC).
    void WriteKindColumns(TRcpKindColumns& columns) const override;
    void ReadKindColumns(const TRcpKindColumns& columns) override;
    std::unique_ptr<TRcpRaw> NewRcpRaw() override { return std::make_unique<TPremixRaw>(this); }

protected:
    TRcpType GetRcpType() const override { return rtPrmx; }

private:
    double FConcentration = 0;
};

class TRacionRcpData : public TMixedFeedRcpData {
public:
    using TMixedFeedRcpData::TMixedFeedRcpData;
    static int DefaultDocTypeID() { return RcpIDs::DocRacion; }
    bool IsRacion() const override { return true; }
    // Shares of a ration are amounts.
    double PctToAbsCoeff() const override { return 1.0; }
    double ConcPctToAbsCoeff() const override { return 0.01; }
    void InitQltRounding(TRcpQlt& qlt) override;
    std::unique_ptr<TRcpRaw> NewRcpRaw() override { return std::make_unique<TRacionRaw>(this); }

protected:
    TRcpType GetRcpType() const override { return rtRacion; }
};

// The recipe kinds by document type and the print modules by kind. The
// recipe layer registers its kinds; the printing layer adds its modules
// (a kind without one prints nothing).
class TRcpKindRegistry {
public:
    using TFactory = std::function<std::unique_ptr<TAbstRcpData>(IRcpContext&, TFbTransaction*, int rcpID, int docTypeID)>;
    using TNewFactory = std::function<std::unique_ptr<TAbstRcpData>(IRcpContext&, TFbTransaction*, int prodID, int docTypeID)>;
    using TPrintModuleFactory = std::function<std::unique_ptr<IRcpPrintModule>(TAbstRcpData&)>;

    template <class T>
    void RegisterKind(int docTypeID)
    {
        FKinds[docTypeID] = {
            [](IRcpContext& ctx, TFbTransaction* tran, int rcpID, int docType) -> std::unique_ptr<TAbstRcpData> {
                return TAbstRcpData::Create<T>(ctx, tran, rcpID, docType);
            },
            [](IRcpContext& ctx, TFbTransaction* tran, int prodID, int docType) -> std::unique_ptr<TAbstRcpData> {
                return TAbstRcpData::CreateNewRecipe<T>(ctx, tran, prodID, docType);
            }};
    }
    void RegisterPrintModule(TRcpType kind, TPrintModuleFactory factory) { FPrintModules[kind] = std::move(factory); }

    bool HasKind(int docTypeID) const { return FKinds.count(docTypeID) != 0; }
    // An empty recipe of the document type's kind; none for an unknown type.
    std::unique_ptr<TAbstRcpData> Create(IRcpContext& ctx, TFbTransaction* tran, int rcpID, int docTypeID) const;
    // A new recipe (new id) of the document type's kind for a product.
    std::unique_ptr<TAbstRcpData> CreateNewRecipe(IRcpContext& ctx, TFbTransaction* tran, int prodID, int docTypeID) const;
    // The kind's print module, one that prints nothing when none is registered.
    std::unique_ptr<IRcpPrintModule> NewPrintModule(TAbstRcpData& rcp) const;

private:
    struct TKind {
        TFactory Create;
        TNewFactory CreateNew;
    };
    std::map<int, TKind> FKinds;
    std::map<TRcpType, TPrintModuleFactory> FPrintModules;
};

// Registers the four document types (21, 22, 23, 24).
void RegisterRecipeKinds(TRcpKindRegistry& registry);
