#pragma once
// What the raw-material dialogs ask of the program around them: which
// calculation modules are present, the storage-accounting and per-raw loss
// flags, and the two pickers (the nutrient dictionary and the alternative
// nutrient groups in selection mode). Every answer has a default: no
// modules, no storage accounting, the loss flag read from the database,
// and the two dictionary windows as pickers. The answers are kept by the
// context the dialogs work in: the application replaces what it knows
// better in its context at start-up, a test in its own.
//
//   RawFormsHostOf(context).PremixModulePresent = [] { return true; };

#include <QString>
#include <functional>

class TAppContext;
class TfrxReport;

struct TRawFormsHost {
    // The defaults.
    TRawFormsHost();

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
    // Loads the program's report template `repName` into the report, with
    // the name and folder its export proposes (the application's
    // LoadReport); empty: nothing prints.
    std::function<void(TfrxReport& report, const QString& repName, const QString& exportFileName, const QString& exportDir)>
        LoadReport;
    // The folder the report engine proposes to exports from now on.
    std::function<void(const QString& folder)> SetReportExportPath;
    // The price list offers to load nutrient values from a workbook (the
    // program was started with "-import_excel").
    std::function<bool()> ImportFromWorkbook;

    bool IsPremixModulePresent() const { return PremixModulePresent && PremixModulePresent(); }
    bool IsRacionModulePresent() const { return RacionModulePresent && RacionModulePresent(); }
    bool IsStorageAccounting() const { return StorageAccounting && StorageAccounting(); }
    bool IsImportFromWorkbook() const { return ImportFromWorkbook && ImportFromWorkbook(); }
    bool IsPctLostByRaw(const TAppContext& context) const { return PctLostByRaw && PctLostByRaw(context); }
};

// The answers of a context (the defaults until the program sets its own).
TRawFormsHost& RawFormsHostOf(const TAppContext& context);
