#pragma once
// The programme editors of rations and premixes on the feed-programme
// editor.
//
// TfmRacionPrgEditor: rations in kilograms per head and day; the recipe
// list carries each ration's head count and its tonnes over the days of
// feeding, which the attribute panel takes (more than 0). Rations are
// optimised one by one, never under the programme-wide limits.
//
// TfmPremixPrgEditor: premixes in grams per tonne, composed by hand (no
// optimisation is offered); the recipe list carries each premix's
// concentration, the attribute panel the active premix's.

#include "programmes/forms/FeedPrgEditor.h"

class TRacionFeedPrgDM;
class TPrmxFeedPrgDM;

class TfmRacionPrgEditor : public TfmFeedPrgEditor {
    Q_OBJECT
public:
    TfmRacionPrgEditor(TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly = false,
                       TFeedPrgEditorHooks hooks = {});
    TRacionFeedPrgDM& RacionPrgDM() const;
    QLineEdit* edtAttrDaysOfFeeding = nullptr;

protected:
    QString GetFeedPrgKindName() const override;
    QString GetDocKindName() const override;
    bool UsesProgrammeLimits() const override { return false; }
    void SetupRcpQntColumns() override;
    void DoAttributeChange(TParamAttribute attribute, const QVariant& value) override;

private:
    void CommitDaysOfFeeding();
};

class TfmPremixPrgEditor : public TfmFeedPrgEditor {
    Q_OBJECT
public:
    TfmPremixPrgEditor(TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly = false,
                       TFeedPrgEditorHooks hooks = {});
    TPrmxFeedPrgDM& PrmxPrgDM() const;
    QLineEdit* edtAttrPrmxConc = nullptr;

protected:
    QString GetFeedPrgKindName() const override;
    QString GetDocKindName() const override;
    bool UsesProgrammeLimits() const override { return false; }
    bool ShowRcpNumInTitles() const override { return false; }
    // A premix's shares are typed whatever its calculation mode.
    bool IsRcpPctReadOnly(const TMixedFeedRcpData*) const override { return false; }
    void SetupRcpQntColumns() override;
    void RefreshCostAttributes() override;

private:
    void CommitConcentration();
};
