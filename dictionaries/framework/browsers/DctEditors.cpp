/*
 * Provides the dialogs that edit one row of a list or of its groups, and a small one for the name
 * of a tree group. PrepareToShow binds the controls to the owner browser's data source and routes
 * their changes to InfoChange, which keeps OK enabled only while the required fields hold
 * something. The row is edited in the owner's own dataset: OK posts it and then checks the fields,
 * Cancel drops the edit. The group editor answers the same questions about source, key and naming
 * field for the owner's groups. TfmGrpEntryEditor uses no dataset and passes the name through a
 * TObjectGroup or the parameter store.
 */
#include "dictionaries/framework/browsers/DctEditors.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "core/Logger.h"
#include "core/database/DataSetHelpers.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "dictionaries/framework/browsers/GroupDctBrowser.h"
#include "dictionaries/framework/model/ObjectTree.h"
#include "localisation/LCStrings.h"
#include "platform/dataset/DataSource.h"
#include "platform/grid/DBEdits.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Stands in for a field name when the parent is not a browser of the needed kind. The entry editor
// compares against it to hide the short name edit.
const QString kUnassigned = QStringLiteral("<unassigned>");

// The edits whose emptiness the close check looks at, and whose text
// counts while it is still being typed.
bool IsCheckedEdit(const TDBFieldControl* control)
{
    return dynamic_cast<const TDBLineBase*>(control) || dynamic_cast<const TDBMemoEh*>(control);
}

// What the control shows now: typed text not yet written counts.
bool ControlHoldsValue(const TDBFieldControl* control)
{
    // The widget's text is asked first, and the field only for controls that are neither line nor
    // memo. Text is not trimmed, so a single space counts as a value.
    if (auto* line = dynamic_cast<const QLineEdit*>(control))
        return !line->text().isEmpty();
    if (auto* memo = dynamic_cast<const QPlainTextEdit*>(control))
        return !memo->toPlainText().isEmpty();
    const TField* field = control->Field();
    return field && !field->IsNull();
}

bool FieldIsEmpty(const TField& field)
{
    if (field.IsNull())
        return true;
    // Only the two text types can be empty without being null; a number 0 counts as filled.
    return (field.DataType() == ftWideString || field.DataType() == ftString) && field.AsString().isEmpty();
}

// A label with its edit, named for the language files; the label focuses the edit.
template <class TEdit>
TEdit* LabelledEdit(QWidget* parent, QLabel*& label, const char* labelName, const QString& caption, const char* editName)
{
    // The label comes back through the reference parameter and the edit as the result; the Qt
    // parent owns both.
    label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(labelName));
    auto* edit = new TEdit(parent);
    edit->setObjectName(QString::fromLatin1(editName));
    label->setBuddy(edit);
    return edit;
}

} // namespace

// ---------------------------------------------------------------- TfmAbstDctEditor

TfmAbstDctEditor::TfmAbstDctEditor(TfmAbstDctBrowser& owner) : TfmAppDlg(&owner), FContext(owner.Context())
{
    setObjectName(QStringLiteral("fmAbstDctEditor"));
    setWindowTitle(QString());
    resize(420, 130);
    auto* form = new QFormLayout(InfoPanel);
    form->setObjectName(QStringLiteral("flInfo"));
    edNaming = LabelledEdit<TDBEditEh>(InfoPanel, lblNaming, "lblNaming", QStringLiteral("Наименование:"), "edNaming");
    form->addRow(lblNaming, edNaming);
}

TfmAbstDctEditor::~TfmAbstDctEditor()
{
    // Datasets of the dialog's own write their pending changes.
    for (TDataSet* ds : OwnDataSets) {
        // Each dataset has its own try because an exception leaving a destructor would end the
        // program; a failure is logged and the next dataset still gets its turn.
        try {
            FlushDataSet(ds, false, true);
        } catch (const std::exception& e) {
            WriteTo(FContext.Log, ExceptionMessage(e), CONFMSG_ERROR, LF_TIMESTAMP);
        }
    }
}

TfmAbstDctBrowser* TfmAbstDctEditor::OwnerBrowser() const
{
    // Null when the parent is missing or of another class, and the getters that use this each have
    // an answer for that case.
    return qobject_cast<TfmAbstDctBrowser*>(parentWidget());
}

TDataSource* TfmAbstDctEditor::GetOwnerSource() const
{
    TfmAbstDctBrowser* owner = OwnerBrowser();
    return owner ? owner->dsDDB : nullptr;
}

QString TfmAbstDctEditor::GetOwnerKeyField() const
{
    TfmAbstDctBrowser* owner = OwnerBrowser();
    return owner ? owner->KeyField() : kUnassigned;
}

QString TfmAbstDctEditor::GetOwnerNamingField() const
{
    TfmAbstDctBrowser* owner = OwnerBrowser();
    return owner ? owner->NamingField() : kUnassigned;
}

TDataSet* TfmAbstDctEditor::DataSet() const { return FDataSource ? FDataSource->DataSet() : nullptr; }

bool TfmAbstDctEditor::IsUnbound(const QObject* control) const
{
    // Names are matched with a colon on both sides: in ":edA:edB:" the name edA is found, but ed
    // is not. The first and last names in the list therefore need their outer colons too.
    return UnBoundControls.contains(QLatin1Char(':') + control->objectName() + QLatin1Char(':'));
}

std::vector<TDBFieldControl*> TfmAbstDctEditor::BoundControls() const
{
    std::vector<TDBFieldControl*> result;
    // The search goes through nested panels as well, so edits inside a group box are included.
    // TDBTextEh controls are left out, as are those listed in UnBoundControls.
    for (QWidget* w : InfoPanel->findChildren<QWidget*>()) {
        auto* control = dynamic_cast<TDBFieldControl*>(w);
        if (control && !IsUnbound(w) && !dynamic_cast<TDBTextEh*>(w))
            result.push_back(control);
    }
    return result;
}

void TfmAbstDctEditor::PrepareToShow()
{
    FDataSource = GetOwnerSource();
    // A data field that a derived dialog has already set is kept.
    if (edNaming->DataField().isEmpty())
        edNaming->SetDataField(GetOwnerNamingField());
    for (TDBFieldControl* control : BoundControls()) {
        // Combo boxes of the grid's kind keep their own sources (their lists).
        const bool comboOfItsOwn = dynamic_cast<TDBComboBase*>(control) != nullptr;
        // A control that already has a source keeps it, so a dialog can mix the owner's dataset
        // with others.
        if (!comboOfItsOwn && !control->DataSource())
            control->SetDataSource(FDataSource);
        // Every bound control gets these two handlers, replacing whatever was set on it before.
        // Leaving a control checks again as well as changing it.
        control->OnChange = [this](QWidget* sender) { InfoChange(sender); };
        control->OnExit = [this](QWidget* sender) { InfoChange(sender); };
    }
    TDataSet* ds = DataSet();
    TField* key = ds && ds->Active() ? ds->FindField(GetOwnerKeyField()) : nullptr;
    // 0 when the dataset is closed or lacks the key field.
    CurrentID = key ? key->AsInteger() : 0;
    // Only a dialog without a title gets one made of the row's code and name; a caption that is
    // already set stays.
    if (windowTitle().isEmpty()) {
        TField* name = ds && ds->Active() ? ds->FindField(GetOwnerNamingField()) : nullptr;
        setWindowTitle(Fmt(LCKey(QStringLiteral("ID_AS_STR")), CurrentID) + (name ? name->AsString() : QString()));
    }
    TfmAbstDctBrowser* owner = OwnerBrowser();
    // Has to be settled before the InfoChange call at the end, which tests it first and then keeps
    // OK disabled whatever the fields hold.
    FIsReadOnly = owner && owner->BrowserReadOnly();
    if (FIsReadOnly)
        setWindowTitle(windowTitle() + QLatin1Char(' ') + LCKey(QStringLiteral("VIEW_ONLY_MSG")));
    // Sets the first state of OK, before the user has touched anything.
    InfoChange(nullptr);
}

void TfmAbstDctEditor::InfoChange(QObject*)
{
    if (FIsReadOnly) {
        bbOK->setEnabled(false);
        return;
    }
    bool enabled = true;
    TDataSet* ds = DataSet();
    if (ds && ds->Active()) {
        const std::vector<TDBFieldControl*> controls = BoundControls();
        for (const auto& f : ds->Fields()) {
            // A field is required here if its Tag is 1 or the dataset itself demands it; the close
            // check looks at Tag alone.
            if (f->Tag() != 1 && !f->Required())
                continue;
            // The field's value is only the starting point, and a control showing the field
            // overrides it. If the field is null but "A" has been typed, it holds; if the edit was
            // cleared while the field still has the old text, it does not.
            bool holds = !f->IsNull();
            for (TDBFieldControl* c : controls)
                if (c->Field() == f.get())
                    holds = ControlHoldsValue(c);
            enabled = enabled && holds;
        }
    }
    bbOK->setEnabled(enabled);
}

bool TfmAbstDctEditor::CanCloseWithOk()
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active())
        return true;
    // Only line and memo edits over fields with Tag 1 can stop the closing, and the first empty
    // one ends the check. With a closed dataset there is nothing to check and the dialog may
    // close.
    for (TDBFieldControl* control : BoundControls()) {
        if (!IsCheckedEdit(control))
            continue;
        TField* field = ds->FindField(control->DataField());
        if (!field || field->Tag() != 1 || !FieldIsEmpty(*field))
            continue;
        const QString text = Fmt(LC("Поле \"%s\" не должно быть пустым!"), field->DisplayLabel());
        // The user sees the message either way: the log is asked to show a message box, and
        // without a log the box is opened directly.
        if (ILog* log = FContext.Log)
            log->Write(text, CONFMSG_ERROR, LF_TIMESTAMP | LF_SHOWMSGBOX);
        else
            AppMessageBox(text, CONFMSG_ERROR);
        // The control interface is not itself a widget type, so the cast is needed to put the
        // focus on the edit to be filled.
        if (auto* w = dynamic_cast<QWidget*>(control))
            w->setFocus();
        return false;
    }
    return true;
}

void TfmAbstDctEditor::bbOKClick()
{
    TDataSet* ds = DataSet();
    // Posting comes first, so the check below looks at the posted values.
    if (ds && ds->IsEditing())
        ds->Post();
    if (!CanCloseWithOk())
        Abort();
}

void TfmAbstDctEditor::bbCancelClick()
{
    TDataSet* ds = DataSet();
    // Cancelling the dataset edit is what undoes the typing, as the dialog keeps no copy of its
    // own.
    if (ds && ds->IsEditing())
        ds->Cancel();
}

// ---------------------------------------------------------------- TfmAbstDctEntryEditor

TfmAbstDctEntryEditor::TfmAbstDctEntryEditor(TfmAbstDctBrowser& owner) : TfmAbstDctEditor(owner)
{
    setObjectName(QStringLiteral("fmAbstDctEntryEditor"));
    resize(420, 190);
    // The cast relies on the base constructor having given InfoPanel a form layout.
    auto* form = static_cast<QFormLayout*>(InfoPanel->layout());
    edShortNaming = LabelledEdit<TDBEditEh>(InfoPanel, lblShortNaming, "lblShortNaming",
                                            QStringLiteral("Сокр. наименование:"), "edShortNaming");
    form->addRow(lblShortNaming, edShortNaming);

    gbExternalInterface = new QGroupBox(QStringLiteral("Связь с другими программами"), InfoPanel);
    gbExternalInterface->setObjectName(QStringLiteral("gbExternalInterface"));
    auto* external = new QHBoxLayout(gbExternalInterface);
    edExternalID = LabelledEdit<TDBEditEh>(gbExternalInterface, lblExternalID, "lblExternalID",
                                           QStringLiteral("Внешний ключ:"), "edExternalID");
    external->addWidget(lblExternalID);
    external->addWidget(edExternalID, 1);
    form->addRow(gbExternalInterface);
    // Hidden, like the button below, until PrepareToShow knows whether the program links its
    // dictionaries.
    gbExternalInterface->hide();

    btnIDToClipBoard = new QPushButton(QStringLiteral("Код ->"), ButtonsPanel);
    btnIDToClipBoard->setObjectName(QStringLiteral("btnIDToClipBoard"));
    btnIDToClipBoard->setFixedSize(75, 25);
    static_cast<QBoxLayout*>(ButtonsPanel->layout())->addWidget(btnIDToClipBoard);
    btnIDToClipBoard->hide();
    connect(btnIDToClipBoard, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->clear();
        // CurrentID is read at the click, not when connecting, so the button copies the code that
        // PrepareToShow found.
        QApplication::clipboard()->setText(QString::number(CurrentID));
    });
}

QString TfmAbstDctEntryEditor::GetOwnerShortNamingField() const
{
    TfmAbstDctBrowser* owner = OwnerBrowser();
    return owner ? owner->ShortNamingField() : kUnassigned;
}

void TfmAbstDctEntryEditor::PrepareToShow()
{
    // Done before the base call so that the edit already has its field when the base gives it a
    // data source.
    if (edShortNaming->DataField().isEmpty())
        edShortNaming->SetDataField(GetOwnerShortNamingField());
    // A list without short names shows no empty edit for one.
    const bool shortNames = !edShortNaming->DataField().isEmpty() && edShortNaming->DataField() != kUnassigned;
    lblShortNaming->setVisible(shortNames);
    edShortNaming->setVisible(shortNames);
    // The base call also sets the data source that the external key part below asks for, so it
    // cannot move further down.
    TfmAbstDctEditor::PrepareToShow();

    // The external keys show as the program of the owner's window links them.
    const bool linked = BrowserHostOf(Context()).LinksDcts();
    btnIDToClipBoard->setVisible(linked);
    const TDataSet* ds = DataSource() ? DataSource()->DataSet() : nullptr;
    // The external key needs both a program that links dictionaries and an EXTERNAL_ID field in
    // the data; the button with the code needs only the first.
    const bool external = linked && ds && ds->FindField(QStringLiteral("EXTERNAL_ID"));
    if (external && edExternalID->DataField().isEmpty()) {
        edExternalID->SetDataSource(DataSource());
        edExternalID->SetDataField(QStringLiteral("EXTERNAL_ID"));
    }
    gbExternalInterface->setVisible(external);
    // Comes last, once it is known which rows are visible, so the dialog takes the size they need.
    adjustSize();
}

// ---------------------------------------------------------------- TfmAbstGroupEntryEditor

TfmAbstGroupEntryEditor::TfmAbstGroupEntryEditor(TfmAbstDctBrowser& owner) : TfmAbstDctEditor(owner)
{
    setObjectName(QStringLiteral("fmAbstGroupEntryEditor"));
}

TDataSource* TfmAbstGroupEntryEditor::GetOwnerSource() const
{
    // Null when the parent is a list browser without groups; the two getters below then answer
    // with the placeholder name.
    auto* owner = qobject_cast<TfmGroupDctBrowser*>(parentWidget());
    return owner ? owner->dsGroups : nullptr;
}

QString TfmAbstGroupEntryEditor::GetOwnerKeyField() const
{
    auto* owner = qobject_cast<TfmGroupDctBrowser*>(parentWidget());
    return owner ? owner->GroupKeyField() : kUnassigned;
}

QString TfmAbstGroupEntryEditor::GetOwnerNamingField() const
{
    auto* owner = qobject_cast<TfmGroupDctBrowser*>(parentWidget());
    return owner ? owner->GroupNamingField() : kUnassigned;
}

// ---------------------------------------------------------------- TfmGrpEntryEditor

TfmGrpEntryEditor::TfmGrpEntryEditor(QWidget* parent) : TfmAppDlg(parent)
{
    setObjectName(QStringLiteral("fmGrpEntryEditor"));
    setWindowTitle(QString());
    resize(360, 90);
    auto* row = new QHBoxLayout(InfoPanel);
    edtName = LabelledEdit<QLineEdit>(InfoPanel, lbName, "lbName", QStringLiteral("Наименование:"), "edtName");
    row->addWidget(lbName);
    row->addWidget(edtName, 1);
    FormCreate();
}

int TfmGrpEntryEditor::ShowDlg(TObjectGroup* group, PParamStore params, const QString& caption)
{
    // Set before the dialog is shown because PrepareToShow and bbOKClick read it. The group is not
    // owned, and null means that the name travels through the parameters alone.
    FGroup = group;
    return TfmAppDlg::ShowDlg(params, caption);
}

int TfmGrpEntryEditor::ShowDialog(TObjectGroup* group, PParamStore params, const QString& caption)
{
    TfmGrpEntryEditor dialog(nullptr);
    // A group with ID 12 and no caption gives "Свойства. Код (12)"; a given caption is used as it
    // is.
    const QString title =
        caption.isEmpty() && group ? Fmt(LC("Свойства. Код (%d)"), group->ID()) : caption;
    return dialog.ShowDlg(group, params, title);
}

int TfmGrpEntryEditor::ShowDialog(PParamStore params, const QString& caption)
{
    TfmGrpEntryEditor dialog(nullptr);
    return dialog.ShowDlg(nullptr, params, caption);
}

void TfmGrpEntryEditor::PrepareToShow()
{
    // The group's name takes precedence over SelName; with neither, the edit starts empty.
    if (FGroup)
        edtName->setText(FGroup->Name());
    else if (Params && Params->CheckExists(QStringLiteral("SelName")))
        edtName->setText(Params->GetVar(QStringLiteral("SelName")).toString());
    // ReadOnly counts only if it is present and true. The name can then still be selected and
    // copied, but not changed or confirmed.
    if (Params && Params->CheckExists(QStringLiteral("ReadOnly")) && Params->GetVar(QStringLiteral("ReadOnly")).toBool()) {
        bbOK->setEnabled(false);
        setWindowTitle(windowTitle() + QLatin1Char(' ') + LCKey(QStringLiteral("VIEW_ONLY_MSG")));
        edtName->setReadOnly(true);
    }
    edtName->setFocus();
}

void TfmGrpEntryEditor::bbOKClick()
{
    // Trimming serves only this test: a name of blanks is refused, while an accepted one is stored
    // as typed, outer spaces included.
    if (edtName->text().trimmed().isEmpty()) {
        AppMessageBox(LC("Название не должно быть пустым."), CONFMSG_ERROR);
        Abort();
    }
    // Both targets are served when both exist, so a caller that passed a group can also read the
    // new name from SelName.
    if (FGroup)
        FGroup->SetName(edtName->text());
    if (Params)
        Params->SetVar(QStringLiteral("SelName"), edtName->text());
}
