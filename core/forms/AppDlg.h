#pragma once
// The base of the program's small modal dialogs: an information panel for
// the descendant's controls above a button panel with "Сохранить" (bbOK)
// and "Отмена" (bbCancel). Arguments arrive in a parameter bag and results
// go back in it. The save button stays disabled while a required edit (an
// edit placed directly on InfoPanel with a Tag of 1 or more) is empty.
//
// Descendants build their controls in their constructor and call
// FormCreate() last (it translates the finished form); they fill the
// controls from Params in PrepareToShow, which runs on every show.

#include "core/ParamStore.h"
#include "core/forms/EditsSnapshot.h"
#include "core/forms/FormSupport.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <utility>

class QPushButton;
class QShowEvent;

class TfmAppDlg : public QDialog {
    Q_OBJECT
public:
    explicit TfmAppDlg(QWidget* parent = nullptr);
    ~TfmAppDlg() override;

    // Recomputes whether bbOK is enabled (sender may be null). Descendants
    // add their own conditions and wire it to their edits' changes.
    virtual void InfoChange(QObject* sender = nullptr);
    // Shows the dialog modally with the bag; returns the modal result.
    virtual int ShowDlg(PParamStore params, const QString& caption = {});
    // Shows the dialog and returns at once.
    virtual void ShowNonModalDlg(PParamStore params, const QString& caption = {});

    // Creates a dialog of class T without owner, shows it modally and frees it.
    template <typename T>
    static int ShowDialog(PParamStore params, const QString& caption = {})
    {
        auto dialog = std::make_unique<T>(nullptr);
        return dialog->ShowDlg(params, caption);
    }

    // Wires a line edit's changes to InfoChange.
    void WatchEdit(QObject* edit);
    // A dialog that picks something confirms with "Выбрать", not with
    // "Сохранить": it saves nothing. Called after FormCreate().
    void ConfirmAsPicker();
    // The caption of a picker's confirming button.
    static QString PickerOKCaption();
    // True when the dialog may close without OK: nothing was typed since it
    // was shown, or the user, asked, did not answer No.
    bool MayDropEdits();
    // Any close but OK goes through MayDropEdits.
    void done(int result) override;

    QString DlgCapt;
    QWidget* InfoPanel;
    QWidget* ButtonsPanel;
    QPushButton* bbOK;
    QPushButton* bbCancel;

protected:
    // Translates the form; descendants that add creation steps call it first.
    virtual void FormCreate();
    // Fills the controls from Params; runs each time the dialog is shown.
    virtual void PrepareToShow() {}
    // The buttons' own handlers; the dialog closes with OK or Cancel after
    // them unless they raise (EAbort keeps it open silently).
    virtual void bbOKClick() {}
    virtual void bbCancelClick() {}
    void showEvent(QShowEvent* event) override;
    // A dialog whose cancel drops what the user typed asks first.
    void AskBeforeDroppingEdits(bool ask) { FAskBeforeDroppingEdits = ask; }

    PParamStore Params = nullptr;

private:
    bool FAskBeforeDroppingEdits = false;
    bool FDropConfirmed = false;
    TEditsSnapshot FShown;
    void ApplyCaption(const QString& caption, bool alwaysSet);
};

// The one way to open a modal dialog and get its modal result: the dialog
// class's own ShowDialog with its arguments (a parameter bag and caption
// for the small dialogs, the object for a property dialog).
template <class T, class... Args>
int ShowDialog(Args&&... args)
{
    return T::template ShowDialog<T>(std::forward<Args>(args)...);
}
