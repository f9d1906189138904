#pragma once
// The property dialog of a product ("Свойства продукта") and the dialog of
// a product group. The product dialog edits names, code, kind, animal kind,
// group, destination, losses and the printed texts; a product of the
// program opened read only still takes its external key, normative
// document, declaration, OKP, storage and usability periods and guaranteed
// list (the texts of other programs and of print-outs) when the window may
// change things at all. Nothing is written to the product before OK.

#include "dictionaries/framework/browsers/DctEditors.h"
#include "dictionaries/framework/browsers/DctObjEditor.h"

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TProd;

class TfmAbstProdEntryEditor : public TfmAbstDctObjEditor {
    Q_OBJECT
public:
    TfmAbstProdEntryEditor(const TAppContext& context, TAbstDctObject* dctObj, bool readOnly, bool isNew);

    // What the dialog asks around it, kept by the context it works in (a
    // test answers it in its own): whether losses are kept per raw material
    // (shows the loss edit), the pickers of the animal kind and the group.
    struct THooks {
        THooks();
        std::function<bool(const TAppContext& context)> LossesByRawMaterial;
        std::function<bool(const TAppContext& context, int& beastID)> PickBeast;
        std::function<bool(const TAppContext& context, TProd* prod, int& groupID)> PickGroup;
    };
    static THooks& HooksOf(const TAppContext& context);

    TProd* Prod() const;

    QLabel* lblName;
    QLineEdit* edtName;
    QLabel* lblKProd;
    QLineEdit* edtKProd;
    QLabel* lblProdKind;
    QComboBox* cbxProdKind;
    QLabel* lblBeast;
    QLineEdit* cbxBeast;
    QToolButton* btnBeast;
    QLabel* lblGroup;
    QLineEdit* cbxGroup;
    QToolButton* btnGroup;
    QLabel* lblProdDestination;
    QLineEdit* edtProdDestination;
    QLabel* lblCoeffLost;
    QLineEdit* edtCoeffLost;
    QWidget* pnlSuppInfo;
    QLineEdit* edtNormativeDocument;
    QLineEdit* edtCertif;
    QComboBox* cbxProdTypes;
    QLineEdit* edtOKP;
    QLineEdit* edtStorageTime;
    QLineEdit* edtUsabilityPeriod;
    QComboBox* cbxGuarantedQltGroups;
    QGroupBox* gbExternal;
    QLineEdit* edtExternalID;

    void ChooseBeast();
    void ChooseGroup();

protected:
    void ClearRequiredFields() override;
    bool GetMissingRequiredFields(QString& message) override;
    bool IsKeptEditable(const QObject* component) const override;
    void LoadObjToControls() override;
    void SaveControlsToObj() override;
    void bbOKClick() override;

private:
    void SaveKeptFields(TProd* prod);
    // A code another product has too: the user confirms it or the save stops.
    void ConfirmSharedCode(const TProd* prod);
    // A typed (or, for a new product, any) external key that another
    // product has: true with the refusal's text.
    bool ExternalIDTaken(QString& message);

    int FBstID = 0;
    int FGroupID = 0;
    QString FShownLoss;
};

// The compound-feed and premix products take the dialog as it is.
class TfmRcpProdEntryEditor : public TfmAbstProdEntryEditor {
    Q_OBJECT
public:
    using TfmAbstProdEntryEditor::TfmAbstProdEntryEditor;
};

class TfmPrmxProdEntryEditor : public TfmAbstProdEntryEditor {
    Q_OBJECT
public:
    using TfmAbstProdEntryEditor::TfmAbstProdEntryEditor;
};

// Rations print none of the supplementary texts.
class TfmRacionProdEntryEditor : public TfmAbstProdEntryEditor {
    Q_OBJECT
public:
    TfmRacionProdEntryEditor(const TAppContext& context, TAbstDctObject* dctObj, bool readOnly, bool isNew);

protected:
    void PrepareToShow() override;
};

// The product group: its name, directions for use and OKP code.
class TfmProdGrpEntryEditor : public TfmGrpEntryEditor {
    Q_OBJECT
public:
    explicit TfmProdGrpEntryEditor(QWidget* parent = nullptr);
    int ShowDlg(TObjectGroup* group, PParamStore params, const QString& caption = {}) override;

    QLabel* lbDirectionToUse;
    QPlainTextEdit* mDirectionToUse;
    QLabel* lbOKP;
    QLineEdit* edtOKP;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    TObjectGroup* FProdGroup = nullptr;
};
