#include "app/security/AuthorizationDlg.h"

#include "app/ThisApp.h"
#include "app/security/SecDM.h"
#include "core/database/QueryHelpers.h"
#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"
#include "localisation/TransUIMgr.h"
#include "localisation/ui/FormTranslation.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The password box takes no 17th character. TSecDM has the same limit of 16 for a password checked
// against the older stored form.
constexpr int kMaxPasswordLength = 16;

} // namespace

TfmAuthorizationDlg::TfmAuthorizationDlg(TSecDM* secDM, QWidget* parent) : QDialog(parent), FSecDM(secDM)
{
    setObjectName(QStringLiteral("TfmAuthorizationDlg"));
    setWindowTitle(LC("Пабулон Оврант. Авторизация "));
    setModal(true);

    edtUser = new QComboBox(this);
    edtUser->setObjectName(QStringLiteral("edtUser"));
    edtUser->setEditable(true);
    // Pressing Enter on a typed name must not add that name to the list of users.
    edtUser->setInsertPolicy(QComboBox::NoInsert);
    edtUser->setToolTip(QStringLiteral("Имя пользователя"));

    edtPwd = new QLineEdit(this);
    edtPwd->setObjectName(QStringLiteral("edtPwd"));
    edtPwd->setEchoMode(QLineEdit::Password);
    edtPwd->setMaxLength(kMaxPasswordLength);
    edtPwd->setToolTip(QStringLiteral("Пароль пользователя"));

    edtDBName = NewReadOnlyEdit(this, "edtDBName", QStringLiteral("Пользовательское название базы данных"));
    edtDBPath = NewReadOnlyEdit(this, "edtDBPath", QStringLiteral("Путь к базе данных"));

    auto* form = new QFormLayout;
    const auto addRow = [this, form](const char* labelName, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setBuddy(field);
        form->addRow(label, field);
    };
    addRow("lblUser", QStringLiteral("Пользователь:"), edtUser);
    addRow("lblPwd", QStringLiteral("Пароль:"), edtPwd);
    addRow("lblDBName", QStringLiteral("Название БД:"), edtDBName);
    addRow("lblDBPath", QStringLiteral("Путь к БД:"), edtDBPath);

    bbOK = new QPushButton(QStringLiteral("ОК"), this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setDefault(true);
    bbCancel = new QPushButton(QStringLiteral("Отмена"), this);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    connect(bbOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bbOK);
    buttons->addWidget(bbCancel);
    auto* root = new QVBoxLayout(this);
    root->addLayout(form);
    root->addLayout(buttons);
}

// Both strings are written only after OK; on Cancel or a closed window the caller's values stay as
// they were.
bool TfmAuthorizationDlg::Ask(TSecDM* secDM, QString& userName, QString& password)
{
    TfmAuthorizationDlg dlg(secDM);
    dlg.PrepareToShow();
    if (dlg.exec() != QDialog::Accepted)
        return false;
    userName = dlg.UserName();
    password = dlg.Password();
    return true;
}

void TfmAuthorizationDlg::PrepareToShow()
{
    // Translation runs before the fields are filled, so it meets the constructor's captions and
    // not user names or database values.
    if (ThisApp && ThisApp->TransUIMgr)
        TranslateForm(*ThisApp->TransUIMgr, this);
    FillUsers();
    const QString dbName = FSecDM ? FSecDM->DBDisplayName : QString();
    edtDBName->setText(dbName.isEmpty() ? QStringLiteral("???") : dbName);
    QString path = FSecDM ? FSecDM->DBPath : QString();
    // `DBPath` comes first; the connection's own database name stands in only when that is empty.
    if (path.isEmpty() && FSecDM && FSecDM->Database())
        path = FSecDM->Database()->DatabaseName();
    edtDBPath->setText(path);
}

// Without a module, a database or an open connection the setting cannot be read, and the names
// count as not hidden.
bool TfmAuthorizationDlg::UserNamesHidden() const
{
    if (!FSecDM || !FSecDM->Database() || !FSecDM->Database()->Connected())
        return false;
    const IGCFIBQuery q = ExecFIBSQLCommit(FSecDM->Database(), QStringLiteral("select V_VAL from CFG where ATTRIB_NAME = ?"),
                                           {QStringLiteral("HideUserNameToLogin")});
    // A missing row shows the names, and so does "0"; a value such as "1" hides them.
    return !q->Eof() && q->Fields(0).AsString() != QStringLiteral("0");
}

void TfmAuthorizationDlg::FillUsers()
{
    edtUser->clear();
    if (UserNamesHidden()) {
        // A plain edit: nothing to pick from.
        edtUser->setMaxVisibleItems(0);
        // Returning here keeps the names out of the widget altogether, and the user has to type
        // one.
        return;
    }
    if (FSecDM)
        for (int i = 0; i < FSecDM->UsersCount(); ++i)
            edtUser->addItem(FSecDM->GetUserByIdx(i)->Name());
    // A combo box selects the first item added to an empty list, so without this reset the first
    // user's name would already stand in the box.
    edtUser->setCurrentIndex(-1);
    edtUser->setEditText(QString());
}

QString TfmAuthorizationDlg::UserName() const
{
    return edtUser->currentText();
}

QString TfmAuthorizationDlg::Password() const
{
    return edtPwd->text();
}
