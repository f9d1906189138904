#pragma once
// Raw materials in memory: a context with its own units, nutrients (with
// their group tree), raw dictionary and settings, handed to what it is
// made for. Nothing here reaches a database unless one is given (Db): the
// generators of what only a database numbers, or the rows a benchmark reads.
// Shared by the tests and the benchmarks.

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"

#include <map>
#include <memory>

class TMemoryRawContext : public IRawContext {
public:
    TMemoryRawContext() : Units(&DbContext), Nutrients(&DbContext, nullptr), Raws(*this, nullptr)
    {
        DbContext.Database = [this] { return Db; };
        // Units: 2 kcal/100 g, 3 MJ/kg, 4 %, 5 thousand IU/kg, 6 mg/kg, 7
        // meq/kg, 12 g/kg, 20 g/t, 22 ratio, with % = 10 g/kg = 10,000 mg/kg.
        std::vector<TMeasureRow> units;
        for (int id : {2, 3, 4, 5, 6, 7, 12, 20, 22})
            units.push_back({id, QStringLiteral("u%1").arg(id), QString(), 2, 2, QUuid()});
        Units.Build(units, {{4, 12, 10}, {4, 6, 10000}, {6, 20, 1}}, {});
    }

    // A nutrient of the dictionary in a group, with its decimals; named in
    // the language of the messages it appears in.
    TQltDctItem* AddQlt(int id, int measureID, int groupID = 2, int roundDigits = 2, const QString& shortName = {})
    {
        auto qlt = std::make_unique<TQltDctItem>(nullptr);
        qlt->SetID(id);
        qlt->SetMeasureID(measureID);
        qlt->SetGroupID(groupID);
        qlt->SetShortName(shortName.isEmpty() ? QStringLiteral("Q%1").arg(id) : shortName);
        qlt->SetName(QStringLiteral("Показатель %1").arg(id));
        qlt->SetRoundDigitsMF(roundDigits);
        return Nutrients.AddLoaded(std::move(qlt));
    }
    // A raw of the dictionary in a group, its values read (none).
    TRaw* AddRaw(int id, int groupID)
    {
        auto raw = std::make_unique<TRaw>(*this);
        raw->SetID(id);
        raw->SetGroupID(groupID);
        raw->RawQltListForBatch().SetLoaded(true);
        return Raws.AddLoaded(std::move(raw));
    }

    const TAppContext& App() override { return DbContext; }
    TFbDatabase* MainDatabase() override
    {
        if (!Db)
            throw Exception(QStringLiteral("no database in memory"));
        return Db;
    }
    TFbDatabase* DatabaseOrNull() override { return Db; }
    TQltDct* QltDct() override { return &Nutrients; }
    TMeasureDct* MeasureDct() override { return &Units; }
    TBeastDct* BeastDct() override { return nullptr; }
    TCurrencyDct* CurrencyDct() override { return Currencies; }
    TFermentCategoryDct* FermentCategoryDct() override { return nullptr; }
    const TBeastList* CurrentUserBeasts() override { return nullptr; }
    IOwnedDictionary* Owned(TOwnedDctKey slot) override
    {
        if (slot == OwnedDct::RawDct)
            return &Raws;
        const auto other = MoreOwned.find(slot);
        return other != MoreOwned.end() ? other->second : nullptr;
    }
    bool IsCalcAminoAcidByProtein() override { return AminoAcidsByProtein; }
    bool DoNotValidateRaws() override { return DoNotValidate; }
    bool EnableRawBlocking() override { return RawBlocking; }
    int CurrentQltCalcSystem() override { return 1; }
    void InvalidateRawDct() override {}
    void NoteRawDctVersion() override {}

    // What the units and nutrients read: the database given (Db).
    TAppContext DbContext;
    TMeasureDct Units;
    TQltDct Nutrients;
    TRawDct Raws;
    TFbDatabase* Db = nullptr;
    // The currency dictionary, none unless a test gives one.
    TCurrencyDct* Currencies = nullptr;
    bool AminoAcidsByProtein = false;
    bool DoNotValidate = false;
    // Raw materials may be blocked (off by default).
    bool RawBlocking = false;
    // The other dictionaries of the program a test gives (the price lists).
    std::map<TOwnedDctKey, IOwnedDictionary*> MoreOwned;
};
