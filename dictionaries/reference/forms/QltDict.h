#pragma once
// The nutrient dictionary window "Показатели питательности": nutrients in
// the tree of nutrient groups, their property dialog, and the nutrient
// picker every window opens to choose one nutrient or several.
//
// - TdmQltDict: the application's nutrients in the grid table; as a picker
//   it hides the nutrients bound only to kinds the user does not work with.
// - TfmQltDict: the window; in multi-selection it pre-marks the caller's
//   nutrients and can mark the nutrients of alternative groups.
// - TfmQltEntryEditor: "Свойства показателя".
//
//   std::vector<int> ids = {7, 18};
//   if (TfmQltDict::SelectQltList(ids)) ... // the chosen keys, in choice order
//   const int qltID = TfmQltDict::SelectQlt(currentQltID); // 0: cancelled

#include "dictionaries/framework/browsers/DictWindows.h"
#include "dictionaries/reference/Beast.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QSpinBox;
class TDBEditEh;
class TQltDctItem;

class TdmQltDict : public TdmAbstDict {
    Q_OBJECT
public:
    explicit TdmQltDict(const TAppContext& context, bool filterByBeast = false);

    TQltDctItem* CurrQlt() const;
    bool FilterByBeast() const { return FFilterByBeast; }
    // Refills the grid for the current group when the filter changes.
    void SetFilterByBeast(bool value);
    // A new nutrient: next to the current one with its units left to the
    // user (keys 0), else in the group in percent.
    std::unique_ptr<TAbstDctObject> GetNewDctObj(int groupID) override;
    // True once after a refreshed row moved to another group.
    bool TakeResortPending();

protected:
    TBaseDct* GetDct() const override;
    const CAbstDctObjClass& GetDctObjClass() const override;
    QString GetKeyField() const override { return QStringLiteral("QLT_ID"); }
    QString GetNamingField() const override { return QStringLiteral("QLT_NAME"); }
    bool IsDctObjFilteredOut(const TAbstDctObject* object) const override;
    void FillDctDSRecord(TAbstDctObject* object, bool refresh) override;

private:
    bool FFilterByBeast;
    bool FResortPending = false;
};

class TfmQltDict : public TfmAbstGroupDict {
    Q_OBJECT
public:
    explicit TfmQltDict(const TBrowserArgs& args);

    // ---- Pickers
    // One nutrient, opened on `selKey`; 0 when cancelled.
    static int SelectQlt(const TAppContext& context, int selKey = 0);
    // Several nutrients, `ids` pre-marked; on OK `ids` holds the chosen
    // keys in the order of choosing. False when cancelled.
    static bool SelectQltList(const TAppContext& context, std::vector<int>& ids, int selKey = 0);
    // Several nutrients, pre-marked from a table of rows with QLT_ID (rows
    // of ratios, with a QLT_ID_2 not 0, are skipped); the table keeps its row.
    static bool SelectQltListFor(const TAppContext& context, TDataSet* table, std::vector<int>& chosen, int selKey = 0);

    TdmQltDict* QltDM() const { return static_cast<TdmQltDict*>(DctDM()); }

    QAction* acSelAltQltGroups;
    QAction* acFilterByBeast;

    // Marks the nutrients of the alternative groups chosen in their window.
    void SelAltQltGroups();
    // Marks the members of these sets, in set order and member order.
    void MarkAltQltGroupMembers(const std::vector<int>& setIDs);

protected:
    TDctDMClass GetDctDMClass() const override;
    TDctObjEditorClass GetDctObjEditorClass() const override;
    QString GetDictionaryName() const override;
    int GetImportObjectType() const override;
    bool CanEditObject(int objectID) const override;
    bool CanEditCurrent() const override;
    bool IsLockedInReadOnly(QObject* component) const override;
    void PrepareData() override;
    void UpdateActions(QWidget* control) override;
    void DoEdit() override;
    // Opened from the menu, a window of the work area.
    bool PrepareDataOnCreate() const override { return true; }

private:
    void PreselectFromParams();
};

class TfmQltEntryEditor : public TfmAbstDctObjEditor {
    Q_OBJECT
public:
    TfmQltEntryEditor(const TAppContext& context, TAbstDctObject* object, bool readOnly, bool isNew);

    TQltDctItem* Qlt() const;

    QGroupBox* gbxMain;
    QLabel* lblGroup;
    TDBEditEh* cbxGroup;
    QLabel* lblName;
    QLineEdit* edtName;
    QLabel* lblShortName;
    QLineEdit* edtShortName;
    QLabel* lblMeasure;
    QComboBox* cbxMeasure;
    QLabel* lblBeast;
    TDBEditEh* cbxBeast;
    QCheckBox* chkIsTraceElement;
    QLabel* lblRacionMeasure;
    QComboBox* cbxRacionMeasure;
    QLabel* lblPremixMeasure;
    QComboBox* cbxPremixMeasure;
    QGroupBox* gbxExternal;
    QLineEdit* edtExternalID;
    QGroupBox* gbxRound;
    QSpinBox* edtRcpRoundDigits;
    QSpinBox* edtRacionRoundDigits;
    QSpinBox* edtPrmxRoundDigits;

    void cbxGroupButtonClick();
    void cbxBeastButtonClick();
    // What the dialog has chosen so far (the nutrient changes on OK only).
    int ChosenGroupID() const { return FGroupID; }
    const TBeastList& ChosenBeasts() const { return FBeasts; }
    // Refills the ration and premix lists for the chosen base unit.
    void FillDependentMeasures();

protected:
    void ClearRequiredFields() override;
    bool GetMissingRequiredFields(QString& message) override;
    bool IsKeptEditable(const QObject* component) const override;
    bool ConfirmsInReadOnly() const override { return true; }
    void LoadObjToControls() override;
    void SaveControlsToObj() override;

private:
    void ShowBeasts();
    int FLoading = 0;
    int FGroupID = 0;
    TBeastList FBeasts;
    bool FBeastsChanged = false;
};
