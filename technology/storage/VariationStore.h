#pragma once
// What the variation calculation reads of the database (the recipe's
// loading, the equipment models, the laboratory methods, the raw groups'
// spread, the recipe's chosen sources), each dictionary read once per
// calculator; and the choices of a source per component and nutrient
// (RCP_QLT_DISPERSION). Every statement runs on the transaction it is handed.

#include "technology/variation/VariationSource.h"

#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class TFbDatabase;
class TFbTransaction;

class TDbVariationSource : public IVariationSource {
public:
    TDbVariationSource(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

    std::optional<QString> LoadingText(int rcpID, int schemaID) override;
    int ComponentCount(int rcpID) override;
    std::optional<TDozatorModel> Dozator(int modelID) override;
    std::optional<TMixerModel> Mixer(int modelID) override;
    std::optional<TLabMethod> Method(int qltID) override;
    std::optional<double> AvgQuadratic(int rawID, int qltID) override;
    std::optional<int> Situation(int rcpID, int rawID, int qltID) override;

private:
    void ReadModels();
    TFbDatabase* FDb;
    TFbTransaction* FTran;
    bool FModelsRead = false;
    std::map<int, TDozatorModel> FDozators;
    std::map<int, TMixerModel> FMixers;
    std::optional<std::map<int, TLabMethod>> FMethods;
    std::map<int, std::map<int, double>> FAvgByRaw; // raw -> nutrient -> deviation
    std::map<int, std::map<std::pair<int, int>, int>> FSituations; // recipe -> (raw, nutrient) -> source
};

// A nutrient of a recipe's component with its chosen source.
struct TRcpQltSituation {
    int QltID = 0;
    QString QltName;
    int Situation = 0;
};

// The chosen sources of a recipe's components.
class TRcpQltDispersionStore {
public:
    TRcpQltDispersionStore(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}
    // Stores (or replaces) the source of the component's nutrient.
    void Write(int situation, int rcpID, int rawID, int qltID);
    std::optional<int> Read(int rcpID, int rawID, int qltID) const;

    // Every nutrient of the recipe (not its ratios) with the component's
    // source, table data where none is chosen, in the nutrients' order.
    std::vector<TRcpQltSituation> Situations(int rcpID, int rawID) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
