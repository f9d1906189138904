/*
 * Puts a real QMessageBox on screen for each message request and presses a button in it without a
 * user. While an object lives, its hook routes requests to Show, which records the request, gets
 * the answer, clicks the matching button and returns that button's answer. Texts gives the
 * recorded messages, one after another, in the order shown.
 */
#include "tests/support/ModalMessageBoxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace testing_support {

TModalMessageBoxes::TModalMessageBoxes(std::function<TMsgAnswer(const TMessageBoxRequest&)> answerer)
    : FAnswerer(std::move(answerer))
{
    // The hook holds this object's address, so the object must stay in place until its destructor
    // replaces the hook.
    SetMessageBoxHook([this](const TMessageBoxRequest& req) { return Show(req); });
}

// Installs FirstButtonAnswer, not whatever hook was set before this object.
TModalMessageBoxes::~TModalMessageBoxes() { SetMessageBoxHook(FirstButtonAnswer); }

QString TModalMessageBoxes::Texts() const
{
    QStringList texts;
    for (const TMessageBoxRequest& box : FBoxes)
        texts << box.Text;
    return texts.join(QLatin1Char('\n'));
}

TMsgAnswer TModalMessageBoxes::Show(const TMessageBoxRequest& req)
{
    FBoxes.push_back(req);
    const TMsgAnswer answer = FAnswerer ? FAnswerer(req) : FirstButtonAnswer(req);
    struct TButton {
        QMessageBox::StandardButton Button;
        TMsgAnswer Answer;
    };
    std::vector<TButton> buttons;
    switch (req.Buttons) {
    case TMsgButtons::OkCancel: buttons = {{QMessageBox::Ok, TMsgAnswer::Ok}, {QMessageBox::Cancel, TMsgAnswer::Cancel}}; break;
    case TMsgButtons::YesNo: buttons = {{QMessageBox::Yes, TMsgAnswer::Yes}, {QMessageBox::No, TMsgAnswer::No}}; break;
    case TMsgButtons::YesNoCancel:
        buttons = {{QMessageBox::Yes, TMsgAnswer::Yes}, {QMessageBox::No, TMsgAnswer::No}, {QMessageBox::Cancel, TMsgAnswer::Cancel}};
        break;
    case TMsgButtons::RetryCancel: buttons = {{QMessageBox::Retry, TMsgAnswer::Retry}, {QMessageBox::Cancel, TMsgAnswer::Cancel}}; break;
    case TMsgButtons::AbortRetryIgnore:
        buttons = {{QMessageBox::Abort, TMsgAnswer::Abort}, {QMessageBox::Retry, TMsgAnswer::Retry}, {QMessageBox::Ignore, TMsgAnswer::Ignore}};
        break;
    case TMsgButtons::Default:
    case TMsgButtons::Ok: buttons = {{QMessageBox::Ok, TMsgAnswer::Ok}}; break;
    }
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(req.Caption);
    box.setText(req.Text);
    box.setWindowModality(Qt::ApplicationModal);
    // An answer the box has no button for falls back to the first button: Cancel for a YesNo box
    // presses Yes, and Show returns Yes.
    QMessageBox::StandardButton pressed = buttons.front().Button;
    for (const TButton& b : buttons) {
        box.addButton(b.Button);
        if (b.Answer == answer)
            pressed = b.Button;
    }
    // Answered once it has taken the focus, as a user answers a box he sees.
    QTimer poll;
    poll.setInterval(5);
    QElapsedTimer waited;
    waited.start();
    // exec blocks in its own event loop, so the click must come from a timer started beforehand.
    // Past kPatienceMs it clicks even without focus, so a desktop that never activates the box
    // doesn't hang the test.
    QObject::connect(&poll, &QTimer::timeout, &box, [&] {
        if (box.isActiveWindow() || waited.elapsed() > kPatienceMs)
            if (QAbstractButton* button = box.button(pressed))
                button->click();
    });
    poll.start();
    box.exec();
    for (const TButton& b : buttons)
        if (b.Button == pressed)
            return b.Answer;
    return TMsgAnswer::None;
}

} // namespace testing_support
