#pragma once
// What the ration editor and the ration programme's editor share: the
// nutrient page control's pages "Факториальный принцип" (the requirement
// window embedded without border) and "Раздача кормов" (the feeding
// sections grid with its add and delete items), and the question of the
// feed-mass change.
//
//   class TfmRacionEditor : public TfmRecipeEditor, public TRacionPages { ... };
//   CreateRacionPages(*this, pgcRcpQM, dm, dm.ActiveRacion(), systems);
//   fmRacionCalcRequirement->OnCalculate = [&] { dm.CalculateRequirement(); };

#include "core/Types.h"
#include "recipes/model/RacionRcpData.h"

#include <functional>
#include <vector>

class QAction;
class QLineEdit;
class TAbstRcpData;
class QTabWidget;
class QWidget;
class TAbstMultiBlendDM;
class TDBGridEh;
struct TParamStore;
class TfmRacionCalcRequirement;

struct TRacionPages {
    QWidget* tsRacionFactorial = nullptr;
    QWidget* tsRacionSection = nullptr;
    TDBGridEh* dgrRacionSection = nullptr;
    TfmRacionCalcRequirement* fmRacionCalcRequirement = nullptr;
    QAction* acAddRacionSection = nullptr;
    QAction* acDelRacionSection = nullptr;

    // The two pages on `pages`, the actions owned by `owner`; the section
    // grid shows the module's sections table.
    void CreateRacionPages(QWidget& owner, QTabWidget* pages, TAbstMultiBlendDM& dm, TRacionRcpData* racion,
                           std::vector<TIDName> equationSystems);
    // The requirement page shows the ration while it is the current page.
    void ShowRequirementOf(QTabWidget* pages, TRacionRcpData* racion) const;
    // The sections grid takes edits with a section to edit; delete with one to delete.
    void SetSectionGridEditing(int sectionsCount, bool readOnly) const;
    // A ration's column of the sections grid stays between 30 and 250
    // pixels wide (its columns are made again with the table's fields).
    void LimitSectionColumnWidths() const;
    // The feed distribution list of the rations through the active
    // ration's print module; without a mixer volume the reason is shown,
    // `showMixerVolume` runs and the mixer volume's edit flashes.
    static void PrintFeedDistributionList(QWidget& owner, TRacionRcpData* active, const std::vector<TAbstRcpData*>& rations,
                                          QLineEdit* mixerVolume, const std::function<void()>& showMixerVolume = {});
};

// The feed-mass dialog over `params` (its last choice), offered only while
// the ration is composed by hand (`manual` checked: else the warning names
// that command). True on OK with the dialog's value and way of change.
bool AskRacionVolume(const QAction& manual, TParamStore& params, double& value, TRacionVolumeChangeType& type);
