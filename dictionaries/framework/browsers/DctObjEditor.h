#pragma once
// TfmAbstDctObjEditor: the base of the modal property dialogs of dictionary
// objects. It gives the caption with the object's code and name, marks the
// required inputs (light red while empty), refuses OK while one is empty
// (naming and focusing the first), locks every control in the read-only
// mode but those a descendant keeps editable, and handles the external-key edit ("edtExternalID") by the user's
// right. A concrete editor builds its controls, registers the labels of
// its required inputs and moves values between the object and its controls:
//
//   class TfmUnitEditor : public TfmAbstDctObjEditor {
//   public:
//       using TfmAbstDctObjEditor::TfmAbstDctObjEditor; // builds lblName/edName
//   protected:
//       void ClearRequiredFields() override { TfmAbstDctObjEditor::ClearRequiredFields(); AddRequiredField(lblName); }
//       void LoadObjToControls() override { edName->setText(DctObj()->Name()); }
//       void SaveControlsToObj() override { DctObj()->SetName(edName->text()); }
//   };
//   ShowDialog<TfmUnitEditor>(context, object, readOnly, isNew, tran);
//
// The dialog never writes to the database: the window that opened it
// decides what becomes of the object.

#include "core/forms/AppDlg.h"

#include <QColor>
#include <QPalette>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class TAbstDctObject;
class TAppContext;
struct TBrowserHost;
class TFbTransaction;

class TfmAbstDctObjEditor : public TfmAppDlg {
    Q_OBJECT
public:
    // The dialog works in the context of the window that opens it.
    TfmAbstDctObjEditor(const TAppContext& context, TAbstDctObject* dctObj, bool readOnly, bool isNew);
    ~TfmAbstDctObjEditor() override;

    // The colour of an empty required input.
    static QColor RequiredColor() { return QColor(255, 166, 166); }

    // Makes a dialog of class T, shows it modally with the caption
    // "Код (%d) <name>" and returns the modal result. `keptWritable`: the
    // window opening a read-only dialog may change objects, so the inputs
    // the dialog keeps editable may still be written.
    template <class T>
    static int ShowDialog(const TAppContext& context, TAbstDctObject* dctObj, bool readOnly, bool isNew,
                          TFbTransaction* transaction, bool keptWritable = false)
    {
        auto dialog = std::make_unique<T>(context, dctObj, readOnly, isNew);
        static_cast<TfmAbstDctObjEditor&>(*dialog).FKeptWritable = readOnly && keptWritable;
        return dialog->Run(transaction);
    }

    const TAppContext& Context() const { return FContext; }
    bool DlgReadOnly() const { return FDlgReadOnly; }
    // Read-only, with the kept inputs writable.
    bool KeptWritable() const { return FKeptWritable; }
    bool IsNewDctObj() const { return FIsNewDctObj; }
    TAbstDctObject* DctObj() const { return FDctObj; }
    TFbTransaction* Transaction() const { return FTransaction; }
    // The text of the check of required inputs (empty: all are filled).
    QString MissingRequiredMessage();

    QAction* acOK;

protected:
    // ---- Hooks of the concrete editors
    // False with the message naming the first empty required input (which
    // gets the focus); descendants add their own checks after it.
    virtual bool GetMissingRequiredFields(QString& message);
    // True keeps a component usable in the read-only mode.
    virtual bool IsKeptEditable(const QObject* component) const { return false; }
    // True when OK confirms also in the read-only mode (while the kept
    // inputs are writable): the dialog keeps inputs editable there (an
    // external key) whose values it writes back.
    virtual bool ConfirmsInReadOnly() const { return false; }
    // Empties the list of required labels; descendants then add theirs.
    virtual void ClearRequiredFields();
    virtual void LoadObjToControls() {}
    virtual void SaveControlsToObj() {}

    // Registers a required input by its label (the label's buddy is the input).
    void AddRequiredField(QLabel* label);
    // Locks every control of the container that is not kept editable.
    void LockControls(QWidget* container);

    void PrepareToShow() override;
    void bbOKClick() override;

private:
    int Run(TFbTransaction* transaction);
    void HookRequiredControls();
    void ColorRequiredControl(QWidget* control);
    void SetupExternalIDEdit();

    const TAppContext& FContext;
    bool FDlgReadOnly;
    bool FKeptWritable;
    bool FIsNewDctObj;
    TAbstDctObject* FDctObj;
    TFbTransaction* FTransaction = nullptr;
    QLineEdit* FedtExternalID = nullptr;
    std::vector<QLabel*> FRequiredFields;
    std::map<QWidget*, QPalette> FWindowPalettes;
    bool FHooked = false;
};
