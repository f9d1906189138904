#pragma once
// The raw materials' context of the benchmarks without an application: the
// database and a nutrient dictionary of the benchmark's own nutrients (unit
// 4, percent), made in memory.

#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"

#include <memory>

class TBenchRawContext : public IRawContext {
public:
    TBenchRawContext(TFbDatabase* db, int firstQlt, int count) : Nutrients(nullptr, nullptr), FDb(db)
    {
        for (int id = firstQlt; id < firstQlt + count; ++id) {
            auto qlt = std::make_unique<TQltDctItem>(nullptr);
            qlt->SetID(id);
            qlt->SetMeasureID(4);
            Nutrients.AddLoaded(std::move(qlt));
        }
    }
    TFbDatabase* MainDatabase() override { return FDb; }
    TQltDct* QltDct() override { return &Nutrients; }
    TMeasureDct* MeasureDct() override { return nullptr; }
    TBeastDct* BeastDct() override { return nullptr; }
    TCurrencyDct* CurrencyDct() override { return nullptr; }
    TFermentCategoryDct* FermentCategoryDct() override { return nullptr; }
    const TBeastList* CurrentUserBeasts() override { return nullptr; }
    IOwnedDictionary* Owned(TOwnedDctKey) override { return nullptr; }
    bool IsCalcAminoAcidByProtein() override { return false; }
    bool DoNotValidateRaws() override { return false; }
    bool EnableRawBlocking() override { return false; }
    int CurrentQltCalcSystem() override { return 0; }
    void InvalidateRawDct() override {}
    void NoteRawDctVersion() override {}

    TQltDct Nutrients;

private:
    TFbDatabase* FDb;
};
