#pragma once
// TfmRacionEditor: the editor of one cattle ration on the recipe editor.
// Beyond a recipe it shows the ration's days of feeding, head count and
// mixer volume, the page "Факториальный принцип" with the requirement
// window embedded without border, the page "Раздача кормов" with the
// feeding sections, and the command "Изменить массу корма". The ration
// archive opens it by the ration's id:
//
//   TParamStore p;
//   p.SetVar("SelKey", rcpID);
//   TfmRacionEditor::ShowModalBrowser(env, p);   // 1: closed, saved or not

#include "recipes/editors/forms/RecipeEditor.h"

#include "core/ParamStore.h"
#include "recipes/editors/forms/RacionPages.h"

class QMenu;
class TDBGridEh;
class TRacionDM;
class TfmRacionCalcRequirement;

class TfmRacionEditor : public TfmRecipeEditor, public TRacionPages {
    Q_OBJECT
public:
    TfmRacionEditor(TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly,
                    std::vector<TIDName> equationSystems);
    ~TfmRacionEditor() override;

    static int ShowModalBrowser(const TRcpEditorEnv& env, TParamStore& params, QWidget* owner = nullptr);

    TRacionDM& RacionDM() const;
    // The requirement page shows the active ration.
    void SyncRequirementPage();
    // The window opens on the requirement page (a ration made the factorial way).
    void OpenOnRequirementPage() { FOpenOnRequirementPage = true; }
    // "Секция №<n+1>" for the active ration.
    void AddRacionSection();
    // The section under the sections grid's cursor.
    void DelRacionSection();
    // The feed-mass dialog, in manual composition only.
    void RacionVolumeChange();
    // The feed distribution list of the active ration; without a mixer
    // volume the panel is shown again and the mixer volume flashed.
    void PrintRacionSection();

    // The requirement and sections pages are TRacionPages'.
    QMenu* dxbRacion = nullptr;
    QAction* acRacionVolumeChange = nullptr;
    QAction* acPrintRacionSection = nullptr;
    QLineEdit* edtAttrDaysOfFeeding = nullptr;
    QLineEdit* edtAttrNumberOfHeads = nullptr;
    QLineEdit* edtMixerVolume = nullptr;

protected:
    QString GetDocKindName() const override;
    QString GetAttributesTitle() const override;
    void DoAttributeChange(TParamAttribute attribute, const QVariant& value) override;
    void RefreshView() override;
    void showEvent(QShowEvent* event) override;

private:
    bool FOpenOnRequirementPage = false;
    void CreateRacionAttributes();
    void CreateRacionPages(std::vector<TIDName> equationSystems);
    void CreateRacionActions();
    void UpdateSectionGridEditing();
    // Runs a change of the module; a refusal is shown in its words.
    void RunChange(const std::function<void()>& change);

    // The last choice of the feed-mass dialog, for the life of the editor.
    TParamStore FRacionVolumeParams;
};
