#pragma once
// The control chart written into a new word-processing document: the
// user chooses the file ("Сохранить карту Шухарта...", "Chart.docx"
// proposed, an existing file replaced only after the dialog asked), the
// chart's title goes in a bold centred line above its picture, which
// fills the width of the chart's page, and the export ends with
// "Карта Шухарта успешно экспортирована в MS Word." or, when the document
// cannot be written, "Карту Шухарта не удалось экспортировать в MS Word."
// (the reason goes to the log handed, when one is). A failed export leaves no file behind and
// an older file under the name unchanged.
//
// The chart window hands the picture as it should appear: drawn without
// its title, on white.
//
//   ExportChartToWord(this, picture, title, ChooseChartDocument, &log);

#include "core/Logger.h"

#include <QString>
#include <functional>

class QImage;
class QWidget;

// The file the user chooses for the document; empty when cancelled.
using TChooseChartDocument = std::function<QString(QWidget* parent)>;
// The program's save dialog for the chart's document.
QString ChooseChartDocument(QWidget* parent);

enum class TChartExportResult { Cancelled, Exported, Failed };

TChartExportResult ExportChartToWord(QWidget* parent, const QImage& chart, const QString& title,
                                     const TChooseChartDocument& chooseFile = ChooseChartDocument, ILog* log = nullptr);
