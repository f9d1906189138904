#pragma once
// TfmRawEntryEditor: "Свойства сырья", the property dialog of one raw
// material, opened by the raw-material dictionary window to create, edit
// or copy a raw. Its name, short name, group, feed type and currency are
// required; name and short name must be unique in the raw's dictionary.
//
// Nothing reaches the raw before OK: the pickers (group, animal kinds, raw
// and enzyme categories) work on the dialog's own copies; the use
// constraints and the matrices are edited in memory and read again from the
// database when the dialog is cancelled.
// OK writes the controls into the raw and logs the
// change; the raw is saved with its dictionary. In the read-only mode every
// input is locked and OK writes nothing; the matrix editor opens read-only.
//
//   TfmRawEntryEditor::Execute(context, raw, readOnly, isNew, transaction);

#include "dictionaries/framework/browsers/DctObjEditor.h"

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QSpinBox;
class QToolButton;
class TBeastList;
class TFermentCategoriesList;
class TRaw;
class TRawDct;

class TfmRawEntryEditor : public TfmAbstDctObjEditor {
    Q_OBJECT
public:
    TfmRawEntryEditor(const TAppContext& context, TAbstDctObject* dctObj, bool readOnly, bool isNew);
    ~TfmRawEntryEditor() override;

    // The dialog over a raw material; the modal result.
    static int Execute(const TAppContext& context, TRaw* raw, bool readOnly, bool isNew, TFbTransaction* transaction,
                       bool keptWritable = false);

    TRaw* Raw() const;

    // ---- Pickers (the buttons beside the boxes)
    void PickGroup();
    void PickBeasts();
    void PickRawCategories();
    void PickFermentCategories();
    void PickRawUseConstraints();
    void EditRawQltTensors();
    void PickActiveQlt();
    void ClearActiveQlt();

    // ---- "Основные"
    QGroupBox* gbMain;
    QLabel* lblGroup;
    QLineEdit* cbxGroup;
    QToolButton* btnGroup;
    QLabel* lblBeast;
    QLineEdit* edtBeast;
    QToolButton* btnBeast;
    QLabel* lblName;
    QLineEdit* edtName;
    QLabel* lblShortName;
    QLineEdit* edtShortName;
    QLabel* lblRawCategories;
    QLineEdit* edtRawCategories;
    QToolButton* btnRawCategories;
    QLabel* lblFermentCategories;
    QLineEdit* edtFermentCategories;
    QToolButton* btnFermentCategories;
    QLabel* lblPhytaseTensor;
    QComboBox* cbxPhytaseTensor;
    QPushButton* btnRawQltTensor;
    QLabel* lblComment;
    QLineEdit* edtComment;
    QLabel* lblPrmxConc;
    QDoubleSpinBox* cePrmxConc;
    QLabel* lblRoundDigits;
    QSpinBox* seRoundDidits;
    QLabel* lblValuta;
    QComboBox* cbValuta;
    QLabel* lblFeedType;
    QComboBox* cbFeedType;

    // ---- "Активное вещество"
    QGroupBox* gbActiveQlt;
    QLineEdit* cbActiveQlt;
    QToolButton* btnActiveQlt;
    QToolButton* btnClearActiveQlt;
    QLabel* lblActivity;
    QDoubleSpinBox* ceActivity;

    // ---- "Дополнительные параметры"
    QGroupBox* gbExtra;
    QCheckBox* cbIsBAV;
    QCheckBox* cbIsFerment;
    QCheckBox* cbIsForPremix;
    QCheckBox* cbIsFiller;
    QCheckBox* cbIsTara;
    QLabel* lblCoeffLoss;
    QLineEdit* edtCoeffLoss;
    QLabel* lblCreditPct;
    QLineEdit* edtCreditPct;
    QCheckBox* cbOver100;
    QLineEdit* edtOver100;
    QLabel* lblOver100Unit;

    // ---- "Ограничения по применению"
    QGroupBox* gbUseConstraints;
    QLabel* lblUseConstraints;
    QLineEdit* cbxRawUseConstraints;
    QToolButton* btnRawUseConstraints;

    // ---- "Связь с другими программами"
    QGroupBox* gbLinks;
    QLabel* lblExternalID;
    QLineEdit* edtExternalID;

    // The dialog's own state beyond the controls.
    int FPrimaryQltID = 0;
    int FPhytaseTensorID = 0;
    int FGroupID = 0;

    // The number as the three text boxes show it.
    static QString NumberText(double value);

protected:
    void ClearRequiredFields() override;
    bool GetMissingRequiredFields(QString& message) override;
    bool IsKeptEditable(const QObject* component) const override;
    bool ConfirmsInReadOnly() const override { return true; }
    void LoadObjToControls() override;
    void SaveControlsToObj() override;
    void PrepareToShow() override;
    void done(int result) override;

private:
    void BuildControls();
    TRawDct* GetRawDctTree() const;
    void ShowGroupName();
    void ShowBeastList();
    void ShowRawCategories();
    void ShowFermentCategories();
    void ShowRawUseConstraints();
    void FillCurrencies();
    void FillFeedTypes();
    void FillPhytaseTensors();
    void PremixSourceClicked();
    void ApplyVisibility();
    void ActiveQltTextChanged();
    // Puts back what was changed in place (the use constraints, the matrices).
    void UndoInPlaceChanges();

    std::unique_ptr<TBeastList> FBeastList;
    std::vector<int> FRawCategoryIDs;
    std::unique_ptr<TFermentCategoriesList> FFermentCategories;
    bool FUseConstraintsEdited = false;
    bool FUseConstraintsModifiedBefore = false;
    bool FTensorsEdited = false;
    bool FTensorsModifiedBefore = false;
    bool FRawModifiedAtStart = false;
    bool FPrimaryQltChanged = false;
    // The numbers as shown at load: a box left alone writes nothing back,
    // so its rounding never reaches the raw.
    double FShownActivity = 0;
    double FShownPrmxConc = 0;
};
