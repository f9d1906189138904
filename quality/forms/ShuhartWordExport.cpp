/*
 * Takes a file name from the chooser, builds a document from the chart's title and picture and
 * saves it under that name. The steps run in one try block with fixed progress marks between them;
 * an exception from one of them is logged and shown to the user, and the result tells the caller
 * which of the three endings was reached.
 */
#include "quality/forms/ShuhartWordExport.h"

#include "core/Logger.h"
#include "core/forms/AppProgressWindow.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/report/WordDocument.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QPointer>
#include <QStandardPaths>
#include <exception>

namespace {

constexpr double kTitleSize = 14;

} // namespace

QString ChooseChartDocument(QWidget* parent)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(parent, LC("Сохранить карту Шухарта..."), QDir(folder).filePath(QStringLiteral("Chart.docx")),
                       LC("Документ Word") + QStringLiteral(" (*.docx);;") + LC("Все файлы") +
                           QStringLiteral(" (*.*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("docx"));
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                    : QString();
}

TChartExportResult ExportChartToWord(QWidget* parent, const QImage& chart, const QString& title,
                                     const TChooseChartDocument& chooseFile, ILog* log)
{
    // A missing chooser counts as a cancelled dialog: no message box, no log entry, no document.
    const QString fileName = chooseFile ? chooseFile(parent) : QString();
    if (fileName.isEmpty())
        return TChartExportResult::Cancelled;
    // The chart's window takes the keys again once the progress panel is gone.
    const auto giveBackKeys = [window = QPointer<QWidget>(parent ? parent->window() : nullptr)] {
        // QPointer turns null if the window is destroyed while the export runs, so a window
        // already gone is skipped.
        if (window)
            window->activateWindow();
    };
    try {
        // Lives inside the try block, so the panel is destroyed on success and on an exception
        // alike before the window is activated and a message box opens.
        TfmAppProgressWindow progress;
        progress.BeginAction(LC("Экспорт карты в MS Word. Пожалуйста, подождите..."));
        TWord word;
        word.Open(QStringLiteral("Normal"));
        progress.SetProgressTo(10);
        word.Normalize();
        progress.SetProgressTo(25);
        if (!title.isEmpty()) {
            TWordFont font;
            font.Bold = true;
            font.Size = kTitleSize;
            // The carriage return ends the title's line, so the picture pasted next starts below
            // it.
            word.Insert(title + QLatin1Char('\r'), font, TWordAlign::Center);
        }
        progress.SetProgressTo(50);
        word.PasteClipboard(chart, TWordAlign::Center);
        progress.SetProgressTo(91);
        // The chosen name is first used here, after the content is complete.
        word.Save(fileName);
        progress.Finish();
    } catch (const std::exception& e) {
        WriteTo(log, QString::fromUtf8(e.what()), CONFMSG_ERROR);
        giveBackKeys();
        AppMessageBox(LC("Карту Шухарта не удалось экспортировать в MS Word."), CONFMSG_ERROR);
        return TChartExportResult::Failed;
    }
    giveBackKeys();
    AppMessageBox(LC("Карта Шухарта успешно экспортирована в MS Word."), CONFMSG_INFO);
    return TChartExportResult::Exported;
}
