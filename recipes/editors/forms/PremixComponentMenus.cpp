// The component items of the premix editors' menus.
#include "recipes/editors/forms/PremixComponentMenus.h"

#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/MultiBlendGrids.h"
#include "recipes/editors/forms/PremixEditor.h"
#include "recipes/model/PremixRcpData.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

// Null when the grids have no current raw or it is not a premix line, so callers test the result
// before use.
TPremixRaw* CurrentPremixLine(const TAbstMultiBlendDM& dm) { return dynamic_cast<TPremixRaw*>(dm.Grids().GetCurrentRaw()); }

} // namespace

// The owner is the QObject parent and owns the actions; dm and raws are kept by reference or
// pointer and must outlive this object. The activity and source submenus are filled when their
// menus open, since the current line can change between openings.
TPremixComponentMenus::TPremixComponentMenus(QWidget& owner, TAbstMultiBlendDM& dm, QMenu& rawMenu, QMenu& qltMenu,
                                             TRawDct* raws, std::function<bool()> readOnly, TRunCommand run)
    : QObject(&owner), FOwner(owner), FDM(dm), FReadOnly(std::move(readOnly)), FRun(std::move(run))
{
    setObjectName(QStringLiteral("PremixComponentMenus"));
    const auto action = [&owner](const char* name, const QString& caption, bool checkable = false) {
        auto* a = new QAction(caption, &owner);
        a->setObjectName(QLatin1String(name));
        a->setCheckable(checkable);
        owner.addAction(a);
        return a;
    };
    acIsRawFiller = action("acIsRawFiller", LC("Наполнитель"), true);
    acSwitchOnDosePerMixer = action("acSwitchOnDosePerMixer", LC("Нормируется на порцию смесителя "), true);
    acEditDosePerMixer = action("acEditDosePerMixer", LC("Изменить"));
    acSwitchOffDosePerMixer = action("acSwitchOffDosePerMixer", LC("Выключить"));
    acSwitchOnDosePerQuantum = action("acSwitchOnDosePerQuantum", LC("Нормируется на такт"), true);
    acEditDosePerQuantum = action("acEditDosePerQuantum", LC("Изменить"));
    acSwitchOffDosePerQuantum = action("acSwitchOffDosePerQuantum", LC("Выключить"));

    rawMenu.addSeparator();
    pmiRawActivity = Named(rawMenu.addMenu(LC("Активное вещество")), "pmiRawActivity");
    rawMenu.addAction(acIsRawFiller);
    rawMenu.addSeparator();
    rawMenu.addAction(acSwitchOnDosePerMixer);
    rawMenu.addAction(acSwitchOnDosePerQuantum);
    // The edit and off items stand under their switch while it is on.
    for (QAction* sw : {acSwitchOnDosePerMixer, acSwitchOnDosePerQuantum}) {
        const bool perMixer = sw == acSwitchOnDosePerMixer;
        auto* sub = new QMenu(&owner);
        sub->setObjectName(perMixer ? QStringLiteral("pmiSwitchOnDosePerMixer") : QStringLiteral("pmiSwitchOnDosePerQuantum"));
        sub->addAction(perMixer ? acEditDosePerMixer : acEditDosePerQuantum);
        sub->addAction(perMixer ? acSwitchOffDosePerMixer : acSwitchOffDosePerQuantum);
        // The submenu is just parked on the switch here, as a QObject pointer. PrepareDoseItems
        // reads the same property name and attaches the menu while the dose is not 0.
        sw->setProperty("doseMenu", QVariant::fromValue<QObject*>(sub));
    }
    connect(&rawMenu, &QMenu::aboutToShow, this, [this] { PreparePopup(); });

    pmiSourceNutrients = Named(qltMenu.addMenu(LC("Источник")), "pmiSourceNutrients");
    // A null raws is allowed: the submenu then shows its disabled placeholder.
    connect(&qltMenu, &QMenu::aboutToShow, this, [this, raws] {
        TfmPremixEditor::PrepareMenuSourceNutrient(raws, FDM, *pmiSourceNutrients, [this](QAction* item) {
            FRun([&] { TfmPremixEditor::ChangeSourceNutrient(*item, FDM); });
        });
    });

    // triggered comes from a user's click and not from setChecked, so PreparePopup can set the
    // check marks without running a command.
    connect(acIsRawFiller, &QAction::triggered, this, [this](bool checked) { FillerClicked(checked); });
    // Switching on is the same as editing: the typed dose turns the switch on. After a cancelled
    // dialog the mark is put right when the menu next opens, as PreparePopup reads it from the
    // dose.
    connect(acSwitchOnDosePerMixer, &QAction::triggered, this, [this] { EditDose(true); });
    connect(acEditDosePerMixer, &QAction::triggered, this, [this] { EditDose(true); });
    connect(acSwitchOffDosePerMixer, &QAction::triggered, this, [this] { SwitchDoseOff(true); });
    connect(acSwitchOnDosePerQuantum, &QAction::triggered, this, [this] { EditDose(false); });
    connect(acEditDosePerQuantum, &QAction::triggered, this, [this] { EditDose(false); });
    connect(acSwitchOffDosePerQuantum, &QAction::triggered, this, [this] { SwitchDoseOff(false); });
}

void TPremixComponentMenus::PreparePopup()
{
    const TPremixRaw* line = CurrentPremixLine(FDM);
    const bool editable = line && !FReadOnly();
    acIsRawFiller->setEnabled(editable);
    acIsRawFiller->setChecked(line && line->IsFiller());
    TfmPremixEditor::PrepareMenuRawActivity(FDM, *pmiRawActivity, [this](QAction* item) {
        FRun([&] { TfmPremixEditor::ChangeRawActivity(*item, FDM); });
    });
    // PrepareMenuRawActivity sets the single items, so the submenu as a whole is disabled here for
    // a read-only premix or a missing line.
    pmiRawActivity->setEnabled(editable);
    TfmPremixEditor::PrepareMenuDosePerMixer(line, *acSwitchOnDosePerMixer, *acEditDosePerMixer);
    TfmPremixEditor::PrepareMenuDosePerQuantum(line, *acSwitchOnDosePerQuantum, *acEditDosePerQuantum);
    for (QAction* a : {acSwitchOnDosePerMixer, acSwitchOnDosePerQuantum})
        a->setEnabled(editable);
}

// Qt has already flipped the mark when this runs, so a refusal sets it back from the line.
// AllowFiller comes last in the test and just for switching on, so the user is not asked about a
// change that cannot happen.
void TPremixComponentMenus::FillerClicked(bool checked)
{
    const TPremixRaw* line = CurrentPremixLine(FDM);
    // Made the filler: the action was unchecked before the click.
    if (!line || FReadOnly() || (checked && !TfmPremixEditor::AllowFiller(*line))) {
        acIsRawFiller->setChecked(line && line->IsFiller());
        return;
    }
    FRun([&] { TfmPremixEditor::SetIsFiller(FDM, checked); });
}

void TPremixComponentMenus::EditDose(bool perMixer)
{
    const TPremixRaw* line = CurrentPremixLine(FDM);
    if (!line || FReadOnly())
        return;
    // The id is copied so the command does not rely on the line pointer, since FRun may do other
    // work before it runs the command.
    const int rawID = line->RawID();
    double grams = perMixer ? line->DosePerMixer() : line->DosePerQuantum();
    if (TfmPremixEditor::AskDose(perMixer, grams, &FOwner))
        FRun([&] { TfmPremixEditor::SetDose(FDM, rawID, perMixer, grams); });
}

void TPremixComponentMenus::SwitchDoseOff(bool perMixer)
{
    if (const TPremixRaw* line = CurrentPremixLine(FDM); line && !FReadOnly()) {
        const int rawID = line->RawID();
        // There is no separate off flag: a dose of 0 is what the menus read as switched off.
        FRun([&] { TfmPremixEditor::SetDose(FDM, rawID, perMixer, 0); });
    }
}
