#include "app/SessionEnd.h"

#include "core/AbstApplication.h"

TMsgAnswer SessionEndAnswer(TMsgButtons buttons)
{
    switch (buttons) {
    case TMsgButtons::YesNo:
    case TMsgButtons::YesNoCancel: return TMsgAnswer::No;
    case TMsgButtons::OkCancel:
    case TMsgButtons::RetryCancel: return TMsgAnswer::Cancel;
    case TMsgButtons::AbortRetryIgnore: return TMsgAnswer::Abort;
    case TMsgButtons::Default:
    case TMsgButtons::Ok: break;
    }
    return TMsgAnswer::Ok;
}

void PrepareForSessionEnd(TAbstApplication* app)
{
    if (app)
        app->SilentMode = false;
    // The questions go into the application's log, answered.
    ILog* log = app ? &app->Log() : nullptr;
    SetMessageBoxPresenter([log](const TMessageBoxRequest& request) {
        WriteTo(log, request.Text, CONFMSG_INFO, LF_USERCONFIRMATION);
        return SessionEndAnswer(request.Buttons);
    });
}
