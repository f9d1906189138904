/*
 * Builds the common frame of the small dialogs and controls how they open and close. Opening
 * stores the parameter bag, sets the title and the save button's state, and the show event then
 * lets the descendant fill its controls and takes a snapshot of them. Closing by any route ends in
 * done, which compares against that snapshot and may ask the user before typed text is lost.
 * Descendants hook in through the virtual methods.
 */
#include "core/forms/AppDlg.h"

#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// The platform's edit family: controls whose text a required edit needs.
bool EditText(QObject* control, QString& text)
{
    // The three classes share no common text accessor, so each is tried in turn. False means the
    // control is no edit and cannot count as an empty one.
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        text = e->text();
        return true;
    }
    if (auto* e = qobject_cast<QPlainTextEdit*>(control)) {
        text = e->toPlainText();
        return true;
    }
    if (auto* e = qobject_cast<QTextEdit*>(control)) {
        text = e->toPlainText();
        return true;
    }
    return false;
}
} // namespace

TfmAppDlg::TfmAppDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmAppDlg"));
    setWindowTitle(QStringLiteral("fmAppDlg"));
    resize(314, 205);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    InfoPanel = new QWidget(this);
    InfoPanel->setObjectName(QStringLiteral("InfoPanel"));
    layout->addWidget(InfoPanel, 1);

    ButtonsPanel = new QWidget(this);
    ButtonsPanel->setObjectName(QStringLiteral("ButtonsPanel"));
    ButtonsPanel->setFixedHeight(30);
    layout->addWidget(ButtonsPanel);
    auto* buttons = new QHBoxLayout(ButtonsPanel);
    buttons->setContentsMargins(2, 2, 2, 2);
    bbOK = new QPushButton(LC("Сохранить"), ButtonsPanel);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setFixedSize(75, 25);
    bbOK->setDefault(true);
    bbCancel = new QPushButton(LC("Отмена"), ButtonsPanel);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    bbCancel->setFixedSize(75, 25);
    buttons->addWidget(bbOK);
    buttons->addWidget(bbCancel);
    buttons->addStretch(1);

    // A silent abort of a handler keeps the dialog open where it is.
    connect(bbOK, &QPushButton::clicked, this, [this] {
        // The virtual handler runs before the dialog closes, so it can still read the controls and
        // refuse. Any exception skips done; EAbort is swallowed here, others travel on.
        try {
            bbOKClick();
        } catch (const EAbort&) {
            return;
        }
        done(mrOk);
    });
    connect(bbCancel, &QPushButton::clicked, this, [this] {
        try {
            bbCancelClick();
        } catch (const EAbort&) {
            return;
        }
        // This goes through the overridden done, so Cancel may still leave the dialog open when
        // the user wants to keep the edits.
        done(mrCancel);
    });
}

TfmAppDlg::~TfmAppDlg() = default;

void TfmAppDlg::FormCreate() { TranslateForm(this); }

void TfmAppDlg::ConfirmAsPicker() { bbOK->setText(PickerOKCaption()); }

QString TfmAppDlg::PickerOKCaption() { return LC("Выбрать"); }

// Objects of other classes are ignored without a sign. The dialog is the connection's context, so
// the connection ends with it.
void TfmAppDlg::WatchEdit(QObject* edit)
{
    if (auto* e = qobject_cast<QLineEdit*>(edit))
        connect(e, &QLineEdit::textChanged, this, [this, e] { InfoChange(e); });
    else if (auto* p = qobject_cast<QPlainTextEdit*>(edit))
        connect(p, &QPlainTextEdit::textChanged, this, [this, p] { InfoChange(p); });
    else if (auto* t = qobject_cast<QTextEdit*>(edit))
        connect(t, &QTextEdit::textChanged, this, [this, t] { InfoChange(t); });
}

void TfmAppDlg::InfoChange(QObject*)
{
    bool enabled = true;
    // Only direct children are looked at, so an edit inside a nested container is not checked.
    // Text is not trimmed: a single blank counts as filled.
    for (QObject* child : InfoPanel->children()) {
        QString text;
        if (ControlTag(child) > 0 && EditText(child, text))
            enabled = enabled && !text.isEmpty();
    }
    bbOK->setEnabled(enabled);
}

// With DlgCapt "Unit: " and caption "New" the title becomes "Unit: New". When both are empty, the
// title set earlier stays unless alwaysSet is true, which clears it.
void TfmAppDlg::ApplyCaption(const QString& caption, bool alwaysSet)
{
    // A caller that hands the dialog its own title gets it once, not twice.
    if (!caption.isEmpty() && caption != DlgCapt)
        setWindowTitle(DlgCapt + caption);
    else if (alwaysSet || !DlgCapt.isEmpty())
        setWindowTitle(DlgCapt);
}

int TfmAppDlg::ShowDlg(PParamStore params, const QString& caption)
{
    // The bag must be in place before the dialog is shown, because PrepareToShow reads it from the
    // show event.
    Params = params;
    ApplyCaption(caption, false);
    InfoChange(nullptr);
    return ExecModal(*this);
}

void TfmAppDlg::ShowNonModalDlg(PParamStore params, const QString& caption)
{
    Params = params;
    ApplyCaption(caption, true);
    InfoChange(nullptr);
    // A dialog that is already visible gets no new show event, so this call is what refreshes it.
    // A hidden one is filled here and again in showEvent, so PrepareToShow must bear being run
    // twice.
    PrepareToShow();
    show();
}

void TfmAppDlg::showEvent(QShowEvent* event)
{
    // Spontaneous shows come from the window system, for instance on restoring a minimised window;
    // refilling the controls then would overwrite what the user typed.
    if (!event->spontaneous()) {
        // The save button has the focus unless the descendant, preparing
        // itself, puts it into its own field.
        bbOK->setFocus();
        PrepareToShow();
        // What the dialog shows now is what it was given.
        FDropConfirmed = false;
        // The snapshot follows PrepareToShow, otherwise the filling itself would count as the
        // user's edits.
        if (FAskBeforeDroppingEdits)
            FShown.Take(this);
    }
    QDialog::showEvent(event);
}

bool TfmAppDlg::MayDropEdits()
{
    if (!FAskBeforeDroppingEdits || FDropConfirmed || !isVisible() || !FShown.Taken() || !FShown.Differs())
        return true;
    // The consent is remembered until the next show, so a second pass through done does not ask
    // again.
    FDropConfirmed = AppMessageBox(DropEditsQuestion(), CONFMSG_QUESTION) != TMsgAnswer::No;
    return FDropConfirmed;
}

void TfmAppDlg::done(int result)
{
    // Esc and the window's close button reach this too, since QDialog's reject calls done.
    if (result != mrOk && !MayDropEdits())
        return; // the dialog stays open with what was typed
    QDialog::done(result);
}
