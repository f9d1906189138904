/*
 * Turns a message box request into a QMessageBox and its outcome back into the program's own
 * answer. InstallMessageBoxes hands ShowMessageBox over as the presenter, so requests made through
 * that hook end up here. ShowMessageBox keeps a table of button and answer pairs, which drives
 * both the adding of the buttons and the translation of the result.
 */
#include "core/forms/MessageBoxes.h"

#include "platform/ui/AppForms.h"

#include <QMessageBox>
#include <vector>

void InstallMessageBoxes()
{
    SetMessageBoxPresenter(ShowMessageBox);
}

TMsgAnswer ShowMessageBox(const TMessageBoxRequest& req)
{
    QMessageBox box(TAppForms::ActiveForm());
    box.setWindowTitle(req.Caption);
    box.setText(req.Text);
    switch (req.Icon) {
    case TMsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case TMsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case TMsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case TMsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case TMsgIcon::None: break;
    }
    struct TButton { QMessageBox::StandardButton button; TMsgAnswer answer; };
    std::vector<TButton> buttons;
    switch (req.Buttons) {
    case TMsgButtons::OkCancel: buttons = {{QMessageBox::Ok, TMsgAnswer::Ok}, {QMessageBox::Cancel, TMsgAnswer::Cancel}}; break;
    case TMsgButtons::AbortRetryIgnore:
        buttons = {{QMessageBox::Abort, TMsgAnswer::Abort}, {QMessageBox::Retry, TMsgAnswer::Retry}, {QMessageBox::Ignore, TMsgAnswer::Ignore}};
        break;
    case TMsgButtons::YesNoCancel:
        buttons = {{QMessageBox::Yes, TMsgAnswer::Yes}, {QMessageBox::No, TMsgAnswer::No}, {QMessageBox::Cancel, TMsgAnswer::Cancel}};
        break;
    case TMsgButtons::YesNo: buttons = {{QMessageBox::Yes, TMsgAnswer::Yes}, {QMessageBox::No, TMsgAnswer::No}}; break;
    case TMsgButtons::RetryCancel: buttons = {{QMessageBox::Retry, TMsgAnswer::Retry}, {QMessageBox::Cancel, TMsgAnswer::Cancel}}; break;
    case TMsgButtons::Default:
    case TMsgButtons::Ok: buttons = {{QMessageBox::Ok, TMsgAnswer::Ok}}; break;
    }
    for (const auto& b : buttons)
        box.addButton(b.button);
    // The first pair becomes the default button, so the order in the table decides what Enter
    // answers: Yes for YesNo, Abort for AbortRetryIgnore. front() needs a filled list, which each
    // case above provides.
    box.setDefaultButton(buttons.front().button);
    box.setWindowModality(Qt::ApplicationModal);
    box.raise();
    box.activateWindow();
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& b : buttons)
        if (b.button == pressed)
            return b.answer;
    // Closing the box with Escape answers Cancel, or No, or OK as the original does.
    for (const auto& b : buttons)
        if (b.answer == TMsgAnswer::Cancel)
            return TMsgAnswer::Cancel;
    // Reached when exec returned no listed button and the set has no Cancel: the lone OK gives Ok,
    // YesNo gives No.
    return buttons.size() == 1 ? TMsgAnswer::Ok : TMsgAnswer::No;
}

