#pragma once
// What the raw-material dialogs ask of the program around them: which
// calculation modules are present, the storage-accounting and per-raw loss
// flags, and the two pickers (the nutrient dictionary and the alternative
// nutrient groups in selection mode). Every answer has a default: no
// modules, no storage accounting, the loss flag read from the database,
// and the two dictionary windows as pickers. The application replaces what
// it knows better at start-up; tests set their own.
//
//   RawFormsHost().PremixModulePresent = [] { return true; };

#include <QString>
#include <functional>

class TAppContext;

struct TRawFormsHost {
    std::function<bool()> PremixModulePresent;
    std::function<bool()> RacionModulePresent;
    std::function<bool()> StorageAccounting;
    // Loss percentages are kept per raw material (the PCT_LOST_BY_RAW flag
    // of the context's database).
    std::function<bool(const TAppContext& context)> PctLostByRaw;
    // One nutrient starting at `id`, picked in the context's nutrient
    // window; on OK `id` and `name` hold the choice.
    std::function<bool(const TAppContext& context, int& id, QString& name)> PickQlt;
    // One alternative nutrient group, the same way.
    std::function<bool(const TAppContext& context, int& id, QString& name)> PickAltQltGroup;

    bool IsPremixModulePresent() const { return PremixModulePresent && PremixModulePresent(); }
    bool IsRacionModulePresent() const { return RacionModulePresent && RacionModulePresent(); }
    bool IsStorageAccounting() const { return StorageAccounting && StorageAccounting(); }
    bool IsPctLostByRaw(const TAppContext& context) const { return PctLostByRaw && PctLostByRaw(context); }
};

// The installed answers (filled with the defaults on first use).
TRawFormsHost& RawFormsHost();
