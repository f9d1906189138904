/*
 * Runs a modal editor around one dictionary object in a fixed order: Run stores the transaction,
 * builds the caption and shows the dialog, and PrepareToShow then hooks the required inputs, loads
 * the object, colours the inputs and locks them if read-only. OK runs the required check and then
 * SaveControlsToObj. Descendants take part through virtual hooks, whose base versions of loading
 * and saving do nothing. The required labels and the palettes saved for their inputs are the state
 * shared by hooking, colouring and checking.
 */
#include "dictionaries/framework/browsers/DctObjEditor.h"

#include "core/AccessTypes.h"
#include "core/Logger.h"
#include "core/ProgramSettings.h"
#include "core/forms/ControlUtils.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/model/DctObject.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The text a required input holds; false for controls without one.
bool InputText(const QWidget* control, QString& text)
{
    // The text is not trimmed, so a single space counts as filled. For a combo box it is the
    // current text, whether chosen or typed.
    if (auto* e = qobject_cast<const QLineEdit*>(control))
        text = e->text();
    else if (auto* c = qobject_cast<const QComboBox*>(control))
        text = c->currentText();
    else if (auto* p = qobject_cast<const QPlainTextEdit*>(control))
        text = p->toPlainText();
    else
        return false;
    return true;
}

void SetBaseColor(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    // Without a colour group, setColor changes Base for active, inactive and disabled alike, so
    // the mark also shows on a disabled input.
    palette.setColor(QPalette::Base, color);
    control->setPalette(palette);
}

// A label's caption as a message names it: without its first "&" and first ":".
QString FieldCaption(QString caption)
{
    // "&Name:" becomes "Name"; a second "&" or ":" would stay.
    if (const int amp = caption.indexOf(QLatin1Char('&')); amp >= 0)
        caption.remove(amp, 1);
    if (const int colon = caption.indexOf(QLatin1Char(':')); colon >= 0)
        caption.remove(colon, 1);
    return caption;
}

// A part of another control (the edit of a combo box, a scroll bar of a
// text box) follows its control and is not locked by itself.
bool IsPartOfControl(const QWidget* widget, const QWidget* form)
{
    if (qobject_cast<const QScrollBar*>(widget))
        return true;
    for (const QWidget* w = widget->parentWidget(); w && w != form; w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w)
            || qobject_cast<const QAbstractSpinBox*>(w))
            return true;
    return false;
}

// Plain containers (panels) stay as they are.
bool IsPanel(const QWidget* widget)
{
    const QMetaObject* meta = widget->metaObject();
    // Compares the exact class, because a cast to QFrame would also match labels and text boxes. A
    // group box is therefore not a panel.
    return meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject;
}

} // namespace

// The context is held by reference and the object by plain pointer; the destructor frees neither,
// so both must outlive the dialog.
TfmAbstDctObjEditor::TfmAbstDctObjEditor(const TAppContext& context, TAbstDctObject* dctObj, bool readOnly, bool isNew)
    : TfmAppDlg(nullptr), FContext(context), FDlgReadOnly(readOnly), FKeptWritable(false), FIsNewDctObj(isNew),
      FDctObj(dctObj)
{
    setObjectName(QStringLiteral("fmAbstDctObjEditor"));
    DlgCapt.clear();
    acOK = new QAction(QStringLiteral("Сохранить"), this);
    acOK->setObjectName(QStringLiteral("acOK"));
    addAction(acOK);
    // A new object or a change typed into the dialog is not dropped unasked.
    AskBeforeDroppingEdits(!readOnly);
}

TfmAbstDctObjEditor::~TfmAbstDctObjEditor() = default;

int TfmAbstDctObjEditor::Run(TFbTransaction* transaction)
{
    // Set before anything else so that the hooks called while the dialog is shown can use
    // Transaction().
    FTransaction = transaction;
    FormCreate();
    // An object with ID 12 gives "Код (12)", a space and its name. Without an object the caption
    // is empty and DlgCapt is kept.
    const QString caption = FDctObj ? Fmt(LCKey(QStringLiteral("ID_AS_STR")), FDctObj->ID()) + QLatin1Char(' ') + FDctObj->Name()
                                    : QString();
    // The object's code and name replace the dialog's own caption.
    if (!caption.isEmpty())
        DlgCapt.clear();
    return ShowDlg(nullptr, caption);
}

// ---------------------------------------------------------------- required inputs

void TfmAbstDctObjEditor::ClearRequiredFields() { FRequiredFields.clear(); }

void TfmAbstDctObjEditor::AddRequiredField(QLabel* label)
{
    if (label)
        FRequiredFields.push_back(label);
}

void TfmAbstDctObjEditor::HookRequiredControls()
{
    FHooked = true;
    // The virtual call is what fills the list: the base version empties it and the descendant's
    // override adds its labels.
    ClearRequiredFields();
    for (QLabel* label : FRequiredFields) {
        QWidget* control = label->buddy();
        QString text;
        // The palette check keeps an input shared by two labels from being connected twice.
        if (!control || !InputText(control, text) || FWindowPalettes.count(control))
            continue;
        // Must be taken before the first colouring, since this copy is what ColorRequiredControl
        // restores once the input is filled.
        FWindowPalettes[control] = control->palette();
        auto recolour = [this, control] { ColorRequiredControl(control); };
        // Connected after the control's own handlers: they run first.
        if (auto* e = qobject_cast<QLineEdit*>(control))
            connect(e, &QLineEdit::textChanged, this, recolour);
        else if (auto* c = qobject_cast<QComboBox*>(control))
            connect(c, &QComboBox::currentTextChanged, this, recolour);
        else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
            connect(p, &QPlainTextEdit::textChanged, this, recolour);
    }
}

void TfmAbstDctObjEditor::ColorRequiredControl(QWidget* control)
{
    QString text;
    const auto it = FWindowPalettes.find(control);
    if (it == FWindowPalettes.end() || !InputText(control, text))
        return;
    if (text.isEmpty())
        SetBaseColor(control, RequiredColor());
    else
        control->setPalette(it->second);
}

// Returns true when nothing is missing, despite the name. Labels are checked in the order they
// were registered, and one without a buddy is skipped. The message is cleared first, so an
// override has to call this before adding its own text.
bool TfmAbstDctObjEditor::GetMissingRequiredFields(QString& message)
{
    message.clear();
    for (QLabel* label : FRequiredFields) {
        QWidget* control = label->buddy();
        QString text;
        if (!control || (InputText(control, text) && !text.isEmpty()))
            continue;
        message = Fmt(LC("Укажите значение в поле \"%s\""), FieldCaption(label->text())) + QLatin1Char('!');
        control->setFocus(Qt::OtherFocusReason);
        break;
    }
    return message.isEmpty();
}

QString TfmAbstDctObjEditor::MissingRequiredMessage()
{
    // Asking for the message also moves the focus to the empty input.
    QString message;
    GetMissingRequiredFields(message);
    return message;
}

// ---------------------------------------------------------------- showing

void TfmAbstDctObjEditor::PrepareToShow()
{
    if (!FHooked)
        HookRequiredControls();
    LoadObjToControls();
    // Loading an empty text into an empty input emits no change signal, so the hooks alone would
    // leave it unmarked.
    for (auto& [control, palette] : FWindowPalettes)
        ColorRequiredControl(control);
    // Has to come before the locking: it may set the external key edit writable by the user's
    // right, which would undo the lock.
    SetupExternalIDEdit();
    if (FDlgReadOnly) {
        if (!windowTitle().endsWith(LCKey(QStringLiteral("VIEW_ONLY_MSG"))))
            setWindowTitle(windowTitle() + QLatin1Char(' ') + LCKey(QStringLiteral("VIEW_ONLY_MSG")));
        LockControls(this);
    }
}

void TfmAbstDctObjEditor::SetupExternalIDEdit()
{
    FedtExternalID = findChild<QLineEdit*>(QStringLiteral("edtExternalID"));
    if (!FedtExternalID)
        return;
    const TProgramSettings* settings = FContext.Settings;
    if (settings && settings->HighlightEmptyExternalID()) {
        const QPalette windowPalette = FedtExternalID->palette();
        QLineEdit* edit = FedtExternalID;
        auto highlight = [edit, windowPalette] {
            if (edit->text().isEmpty())
                SetBaseColor(edit, RequiredColor());
            else
                edit->setPalette(windowPalette);
        };
        connect(edit, &QLineEdit::textChanged, this, highlight, Qt::UniqueConnection);
        highlight();
    }
    const std::optional<TAccessType> access = BrowserHostOf(FContext).PrivilegeAccessOf(QStringLiteral("editable_external_id"));
    // The edit becomes read-only only if an access value exists and is read-only; no value leaves
    // it writable.
    FedtExternalID->setReadOnly(access && IsAccessReadOnly(*access));
}

void TfmAbstDctObjEditor::LockControls(QWidget* container)
{
    for (QAction* action : container->findChildren<QAction*>()) {
        if (action == acOK || IsKeptEditable(action))
            continue;
        DisableAction(action);
    }
    const QList<QWidget*> widgets = container->findChildren<QWidget*>();
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        QWidget* w = *it;
        // Keeping a container does not keep its children, as each widget is asked about
        // separately. OK and Cancel stay usable so that the dialog can be closed.
        if (IsKeptEditable(w) || w == bbOK || w == bbCancel || qobject_cast<QLabel*>(w) || IsPanel(w)
            || IsPartOfControl(w, this))
            continue;
        // A kept control inside a container keeps the container usable.
        bool holdsKept = false;
        // Disabling a parent disables everything inside it in Qt. A group box with one kept edit
        // and one other stays enabled, while the other edit is still locked on its own turn.
        for (QWidget* inner : w->findChildren<QWidget*>())
            holdsKept = holdsKept || IsKeptEditable(inner);
        if (holdsKept)
            continue;
        // Read-only text can still be selected and copied, so this is preferred to disabling.
        // Combo boxes and buttons have no such property and are disabled.
        if (w->metaObject()->indexOfProperty("readOnly") >= 0)
            w->setProperty("readOnly", true);
        else
            w->setEnabled(false);
    }
}

// ---------------------------------------------------------------- OK

void TfmAbstDctObjEditor::bbOKClick()
{
    // A dialog that only shows its object closes without writing anything.
    if (FDlgReadOnly && !(ConfirmsInReadOnly() && FKeptWritable)) {
        // Reports mrCancel so that the opener sees no confirmed change. Abort must leave the
        // handler here and below, or control would run on to SaveControlsToObj.
        done(mrCancel);
        Abort();
    }
    QString message;
    if (!GetMissingRequiredFields(message)) {
        AppMessageBox(message, CONFMSG_ERROR);
        Abort(); // the dialog stays open on the empty input
    }
    // Reached in read-only mode too when the descendant confirms there and the opener allowed
    // writing, after the same required check.
    SaveControlsToObj();
}
