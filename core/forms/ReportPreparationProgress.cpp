/*
 * Shows the progress window for a long report preparation and tells the engine whether to go on.
 * The clock starts with the first Continue and Ended resets it, so one object serves one
 * preparation after another.
 */
#include "core/forms/ReportPreparationProgress.h"

#include "core/forms/AppProgressWindow.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <QLabel>

TReportPreparationProgress::TReportPreparationProgress(qint64 showAfterMs) : FShowAfterMs(showAfterMs) {}

TReportPreparationProgress::~TReportPreparationProgress() = default;

bool TReportPreparationProgress::Continue(int pages)
{
    if (!FRunning.isValid())
        FRunning.start();
    if (!FWindow && FRunning.elapsed() < FShowAfterMs)
        return true;
    if (!FWindow) {
        FWindow = std::make_unique<TfmAppProgressWindow>();
        FWindow->BeginAction();
    }
    // The text gives the true count, while the bar below wraps at 100: page 250 sets it to 50.
    FWindow->lblInfo->setText(Fmt(LC("Подготовка отчёта: страниц %d. Esc - прервать."), pages));
    // Lets pending events run: the window repaints and Esc reaches it.
    FWindow->SetProgressTo(pages % 100);
    return !FWindow->Breaked();
}

void TReportPreparationProgress::Ended()
{
    FRunning.invalidate();
    FWindow.reset();
}
