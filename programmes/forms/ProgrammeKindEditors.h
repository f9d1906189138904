#pragma once
// The programme editors of rations and premixes on the feed-programme
// editor.
//
// TfmRacionPrgEditor: rations in kilograms per head and day; the recipe
// list carries each ration's head count and its tonnes over the days of
// feeding, which the attribute panel takes (more than 0). Rations are
// optimised one by one, never under the programme-wide limits. The
// nutrient page control adds the active ration's factorial requirement
// ("Факториальный принцип") and the feeding sections of every ration
// ("Раздача кормов", a section added for a ration the user picks); the
// menu "Рацион" changes the active ration's feed mass.
//
// TfmPremixPrgEditor: premixes in grams per tonne, composed by hand (no
// optimisation is offered); the recipe list carries each premix's
// concentration, the attribute panel the active premix's. The raw grid's
// menu sets a component's active substance and filler mark in every premix
// that holds it, and weighs it per mixer load or in dosing cycles in the
// active premix; the nutrient grid's menu replaces a nutrient's source.

#include "core/ParamStore.h"
#include "programmes/forms/FeedPrgEditor.h"
#include "recipes/editors/forms/RacionPages.h"

class TPremixComponentMenus;
class TRacionFeedPrgDM;
class TPrmxFeedPrgDM;

class TfmRacionPrgEditor : public TfmFeedPrgEditor, public TRacionPages {
    Q_OBJECT
public:
    TfmRacionPrgEditor(TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly = false,
                       TFeedPrgEditorHooks hooks = {}, std::vector<TIDName> equationSystems = {});
    TRacionFeedPrgDM& RacionPrgDM() const;

    // The section dialog; the section goes to the ration chosen there.
    void AddRacionSection();
    // The section under the sections grid's cursor, from every ration.
    void DelRacionSection();
    // The feed-mass dialog for the active ration, in manual composition only.
    void RacionVolumeChange();
    // The requirement page shows the active ration.
    void SyncRequirementPage();
    // The feed distribution list of every ration; without a mixer volume
    // the reason is shown and the mixer volume flashed.
    void PrintRacionSection();

    QLineEdit* edtAttrDaysOfFeeding = nullptr;
    // The requirement and sections pages are TRacionPages'.
    QMenu* dxbRacion = nullptr;
    QAction* acRacionVolume = nullptr;
    QAction* acPrintRacionSection = nullptr;
    QLineEdit* edtMixerVolume = nullptr;

protected:
    QString GetFeedPrgKindName() const override;
    QString GetDocKindName() const override;
    bool UsesProgrammeLimits() const override { return false; }
    void SetupRcpQntColumns() override;
    void DoAttributeChange(TParamAttribute attribute, const QVariant& value) override;
    // The active ration's pages follow it.
    void RefreshCostAttributes() override;
    void RefreshView() override;

private:
    void CommitDaysOfFeeding();
    void UpdateSectionGridEditing();
    void RunRacionChange(const std::function<void()>& change);

    // The last choice of the feed-mass dialog, for the life of the editor.
    TParamStore FRacionVolumeParams;
};

class TfmPremixPrgEditor : public TfmFeedPrgEditor {
    Q_OBJECT
public:
    TfmPremixPrgEditor(TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly = false,
                       TFeedPrgEditorHooks hooks = {});
    TPrmxFeedPrgDM& PrmxPrgDM() const;
    QLineEdit* edtAttrPrmxConc = nullptr;
    QLineEdit* edtMixerVolume = nullptr;
    // The component items of the grids' menus.
    TPremixComponentMenus* ComponentMenus = nullptr;

protected:
    QString GetFeedPrgKindName() const override;
    QString GetDocKindName() const override;
    bool UsesProgrammeLimits() const override { return false; }
    bool ShowRcpNumInTitles() const override { return false; }
    // A premix's shares are typed whatever its calculation mode.
    bool IsRcpPctReadOnly(const TMixedFeedRcpData*) const override { return false; }
    void SetupRcpQntColumns() override;
    void RefreshCostAttributes() override;
    // The active premix's concentration typed into the recipe list.
    void DoAttributeChange(TParamAttribute attribute, const QVariant& value) override;
    bool GetRawCellColor(TColumnEh* column, TGridDrawState state, QColor& color) override;

private:
    // A number of the attribute panel applied to the module; a refusal shown once.
    void CommitNumber(QLineEdit* edit, const std::function<void(double)>& apply);
    // A component command: pending edits first, refusals shown, the grids again.
    void RunComponentCommand(const std::function<void()>& command);
};
