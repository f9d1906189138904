#pragma once
// TfmPremixEditor: the editor of one premix on the compound-feed editor.
// A premix is composed, not optimised: its components carry an active
// substance (the nutrient they are a source of), one component may be the
// filler that makes up the 100 %, and the doses follow from the required
// contents and the concentration. The attribute panel takes the
// concentration and the mixer volume instead of the price limits; the raw
// grid's menu sets a component's active substance, makes it the filler and
// weighs it per mixer load or in dosing cycles (the two dose dialogs); the
// nutrient grid's menu replaces the source of a nutrient. Optimisation,
// concentrates, economics and enzymes are not offered. The panel under the
// attributes gives the current component's doses: per tonne of premix and
// of feed, per mixer load, and in dosing cycles.
//
// The print menu offers the premix's recipe, certificates, technological
// cards, request and commercial proposal (TPrmxPrintActions).
//
//   TParamStore p;
//   p.SetVar("SelKey", premixID);
//   TfmPremixEditor::ShowModalBrowser(env, p);   // 1: closed

#include "recipes/editors/forms/RecipeEditor.h"

#include "platform/dataset/DataSet.h"

class QMenu;
class TPremixComponentMenus;
class TPremixRaw;
class TPrmxPrintActions;
class TPrmxDM;
class TRawDct;

class TfmPremixEditor : public TfmRecipeEditor {
    Q_OBJECT
public:
    TfmPremixEditor(TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly = false);
    ~TfmPremixEditor() override;

    // Opens the premix "SelKey" of the bag in an editor over a premix
    // module of its own transaction, modally (as TfmRecipeEditor does).
    static int ShowModalBrowser(const TRcpEditorEnv& env, TParamStore& params, QWidget* owner = nullptr);

    // ---- The component commands, also for the premix programme's editor
    // The line may become the filler: one with an active substance only
    // when the user agrees that it loses it.
    static bool AllowFiller(const TPremixRaw& line);
    // The filler flag of the module's current line, as one step of its history.
    static void SetIsFiller(TAbstMultiBlendDM& dm, bool isFiller);
    // The active substance of the current line becomes the item's tag
    // (0: none); a filler takes one only when the user agrees.
    static void ChangeRawActivity(const QAction& item, TAbstMultiBlendDM& dm);
    // The current line, the source of the current nutrient, is replaced by
    // the raw of the item's tag.
    static void ChangeSourceNutrient(const QAction& item, TAbstMultiBlendDM& dm);
    // "Не задано" and the recipe's nutrients, the line's checked.
    static void PrepareMenuRawActivity(TAbstMultiBlendDM& dm, QMenu& menu, const std::function<void(QAction*)>& click);
    // The premix sources of the raw dictionary that carry the current
    // nutrient, or "отсутствует".
    static void PrepareMenuSourceNutrient(TRawDct* raws, TAbstMultiBlendDM& dm, QMenu& menu,
                                          const std::function<void(QAction*)>& click);
    // The switch is checked while the line is dosed so; then its item
    // opens the edit and off items, else it runs the switch (the dialog).
    static void PrepareMenuDosePerMixer(const TPremixRaw* line, QAction& switchAction, QAction& editAction);
    static void PrepareMenuDosePerQuantum(const TPremixRaw* line, QAction& switchAction, QAction& editAction);
    // The dose dialog of the way (per mixer load, else per dosing cycle)
    // with the grams; true on OK with the new grams.
    static bool AskDose(bool perMixer, double& grams, QWidget* owner);
    // The raw's dose of the way set in the module's premix (0: off).
    static void SetDose(TAbstMultiBlendDM& dm, int rawID, bool perMixer, double grams);

    TPrmxDM& PrmxDM() const;
    // The line of the raw grid's row, none without one or for another line.
    TPremixRaw* CurrentLine() const;
    // The doses of the current line as the panel shows them.
    QString CurrentDosesText() const;

    QLineEdit* edtAttrPrmxConc = nullptr;
    QLineEdit* edtMixerVolume = nullptr;
    QLabel* lblDoses = nullptr;
    // The premix's print menu.
    TPrmxPrintActions* PremixPrints = nullptr;
    // The component items of the grids' menus (filler, active substance,
    // doses, source).
    TPremixComponentMenus* ComponentMenus = nullptr;

    // The blue of a row whose component is weighed per mixer load or in
    // dosing cycles (the raw grid's current row of the module); false for another.
    static bool DosedRawColor(const TAbstMultiBlendDM& dm, QColor& color);

protected:
    QString GetDocKindName() const override;
    bool ShowRcpNumInTitles() const override { return false; }
    bool GetRawCellColor(TColumnEh* column, TGridDrawState state, QColor& color) override;
    // Every share of a premix is typed: no recipe of it is optimised.
    bool IsRcpPctReadOnly(const TMixedFeedRcpData*) const override { return false; }
    void DoAttributeChange(TParamAttribute attribute, const QVariant& value) override;
    void AfterPercentChange() override;
    void RefreshView() override;
    void showEvent(QShowEvent* event) override;

private:
    void CreatePremixAttributes();
    void CreateComponentActions();
    void HideCompoundFeedCommands();
    void CommitPremixAttribute(QLineEdit* edit, TParamAttribute attribute);
    // A component command: pending edits first, refusals shown, the grids
    // and the doses shown again.
    void RunComponentCommand(const std::function<void()>& command);
    void ShowDoses();

    // The module's handler of the raw grid's cursor, given back on closing.
    TDataSetNotifyEvent FRawScroll;
};
