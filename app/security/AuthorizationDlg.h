#pragma once
// The sign-in dialog: user name (offered from the users unless the setting
// "HideUserNameToLogin" hides them), password, and the database's name and
// path shown read-only. Shown only by TSecDM::Login.

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class TSecDM;

class TfmAuthorizationDlg : public QDialog {
    Q_OBJECT
public:
    explicit TfmAuthorizationDlg(TSecDM* secDM, QWidget* parent = nullptr);

    // Shows the dialog modally; true with the entered values on OK.
    static bool Ask(TSecDM* secDM, QString& userName, QString& password);

    // Fills the user box from the model, or leaves it empty when the
    // configuration variable "HideUserNameToLogin" is set to anything but "0".
    void FillUsers();
    // Called when the dialog is shown: the users and the database fields.
    void PrepareToShow();

    QString UserName() const;
    QString Password() const;

    QComboBox* edtUser;
    QLineEdit* edtPwd;
    QLineEdit* edtDBName;
    QLineEdit* edtDBPath;
    QPushButton* bbOK;
    QPushButton* bbCancel;

private:
    bool UserNamesHidden() const;
    TSecDM* FSecDM;
};
