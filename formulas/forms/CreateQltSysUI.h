#pragma once
// TfmCreateQltSysUI: creates a quality system or edits the name, comment,
// nutrients and animal kinds of one. A regression system has no animal
// kinds. Arguments in the bag: "QltSysID" (the system to edit, optional)
// and "QltSysSign" (the kind of a new one); the saved system's id goes
// back in "QltSysID". The dialog neither commits nor rolls back the
// quality systems' transaction: its opener does.

#include "core/forms/AppDlg.h"
#include "dictionaries/framework/browsers/ContextDlg.h"

class QLabel;
class QLineEdit;
class QListWidget;
class TQltSysDM;
class TQltSystem;

enum TQltSystemSign { qssDigestibility = 0, qssRegression = 1, qssBoth = 2 };

class TfmCreateQltSysUI : public TfmContextDlg {
    Q_OBJECT
public:
    // The nutrients, animal kinds, rights and systems are those of `context`.
    explicit TfmCreateQltSysUI(const TAppContext& context, QWidget* parent = nullptr);
    // The quality systems the dialog works on (the context's by default).
    TQltSysDM* QltSystems = nullptr;

    int QltSysID() const;
    TQltSystemSign QltSysSign() const;
    // The signed-in user may change the systems: his level of the privilege
    // PrivilegeName() allows editing (every level but none, read-only,
    // deny-edit and deny-all). Without sign-in nothing is restricted.
    // A user who may not shows the system read-only.
    static bool CanEdit(const TAppContext& context);
    // The privilege of the nutrient-availability window, which opens the dialog.
    static QString PrivilegeName() { return QStringLiteral("TfmVariatNutDct"); }

    QLineEdit* edtQltSysName;
    QLineEdit* edtQltSysComment;
    QListWidget* lbxQlt;
    QListWidget* lbxBeast;
    QLabel* lblBeast;

    void InfoChange(QObject* sender = nullptr) override;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    // Saves; false keeps the dialog open with its input.
    bool Save();

    TQltSystem* FQltSystem = nullptr;
    TQltSystemSign FQltSysSign = qssDigestibility;
    bool FCanEdit = true;
};
