#pragma once
// What the raw-material dialogs ask of the program around them: which
// calculation modules are present, the storage-accounting and per-raw loss
// flags, and the two pickers that belong to windows above this layer (the
// nutrient dictionary and the alternative nutrient groups in selection
// mode). Every answer has a default: no modules, no storage accounting,
// the loss flag read from the database, and a plain one-choice list as the
// picker. The application replaces what it knows better at start-up;
// tests set their own.
//
//   RawFormsHost().PremixModulePresent = [] { return true; };

#include "core/forms/AppDlg.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QLineEdit;
class QListWidget;

struct TRawFormsHost {
    std::function<bool()> PremixModulePresent;
    std::function<bool()> RacionModulePresent;
    std::function<bool()> StorageAccounting;
    // Loss percentages are kept per raw material (the PCT_LOST_BY_RAW flag).
    std::function<bool()> PctLostByRaw;
    // One nutrient starting at `id`; on OK `id` and `name` hold the choice.
    std::function<bool(int& id, QString& name)> PickQlt;
    // One alternative nutrient group, the same way.
    std::function<bool(int& id, QString& name)> PickAltQltGroup;

    bool IsPremixModulePresent() const { return PremixModulePresent && PremixModulePresent(); }
    bool IsRacionModulePresent() const { return RacionModulePresent && RacionModulePresent(); }
    bool IsStorageAccounting() const { return StorageAccounting && StorageAccounting(); }
    bool IsPctLostByRaw() const { return PctLostByRaw && PctLostByRaw(); }
};

// The installed answers (filled with the defaults on first use).
TRawFormsHost& RawFormsHost();
// Puts the defaults back.
void ResetRawFormsHost();

// A plain modal list of named keys with a search box: the fallback picker.
class TfmPickFromList : public TfmAppDlg {
    Q_OBJECT
public:
    using TItems = std::vector<std::pair<int, QString>>;
    explicit TfmPickFromList(QWidget* parent = nullptr);

    // The item of `id` is current at the start; true on OK with a current item.
    static bool Pick(const QString& caption, const TItems& items, int& id, QString& name);

    QLineEdit* edtSearch;
    QListWidget* lstItems;

protected:
    void bbOKClick() override;

private:
    void ApplySearch(const QString& text);
};
