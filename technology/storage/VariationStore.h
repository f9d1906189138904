#pragma once
// What the variation calculation reads of the database (the recipe's
// loading, the equipment models, the laboratory methods, the raw groups'
// spread, the recipe's chosen sources), each dictionary read once per
// calculator; and the choices of a source per component and nutrient
// (RCP_QLT_DISPERSION). Every statement runs on the transaction it is handed.

#include "technology/storage/TechSchemaStore.h"
#include "technology/variation/VariationSource.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TFbDatabase;
class TFbTransaction;

class TDbVariationSource : public IVariationSource {
public:
    // The line, the loading and the dictionaries are read on `tran`; the
    // chosen sources on `choicesTran` (the transaction they are written in,
    // `tran` when none).
    TDbVariationSource(TFbDatabase* db, TFbTransaction* tran, TFbTransaction* choicesTran = nullptr)
        : FDb(db), FTran(tran), FChoicesTran(choicesTran ? choicesTran : tran)
    {
    }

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
    TFbTransaction* FChoicesTran;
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

// The reads of one variation calculation: the line, its loading and the
// dictionaries on a read-committed transaction of its own (so that a
// loading the loading window committed after the recipe's transaction
// began is seen), the chosen sources on the recipe's transaction (which
// holds them as the user chose them).
class TVariationReads {
public:
    TVariationReads(TFbDatabase* db, TFbTransaction* choicesTran);
    ~TVariationReads();
    int ActiveSchemaID();
    ITechSchemaSource& SchemaSource() { return *FSchemaSource; }
    IVariationSource& Source() { return *FSource; }

private:
    TFbDatabase* FDb;
    std::unique_ptr<TFbTransaction> FTran;
    std::unique_ptr<TDbTechSchemaSource> FSchemaSource;
    std::unique_ptr<TDbVariationSource> FSource;
};
