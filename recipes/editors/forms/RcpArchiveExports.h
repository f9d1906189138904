#pragma once
// The recipe archive's exports to outside systems, as commands of the
// archive window:
// - "Экспортировать выбранные" (when the setting "PerformRcpExport" is on):
//   the marked recipes into the production-line tables, in one transaction;
//   a failure leaves none of them exported.
// - "Сохранить выделенный рецепт в MS Excel", "Сохранить выбранные рецепты
//   в MS Excel": the compositions as a workbook in the file the user chooses
//   (when the program has the writer).
// - "Экспорт в АИС КХП" / "Экспорт в ПК Зерно" (when
//   "System.RcpExportToProgramm" names a grain-plant system): the current
//   user's marked recipes of the archive's kind into the system's text file,
//   each after a question; the file goes where the user chooses (the name
//   the system expects is proposed), never beside the program.

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QWidget;
class TfmAbstRcpBrowser;

class TRcpArchiveExports : public QObject {
    Q_OBJECT
public:
    explicit TRcpArchiveExports(TfmAbstRcpBrowser& browser);

    QAction* acExport;
    QAction* acExportSingleRcp;
    QAction* acSaveRcpToExcel;
    QAction* acSaveRecipesToExcel;

    // Shows the commands the settings offer.
    void UpdateActions();
    void ExportToOutbound();
    void ExportToText();
    // The current recipe or the marked ones into a workbook.
    void SaveRecipesToExcel(bool marked);

private:
    // The file the user chooses for the text file or the workbook (the
    // archive's host's dialog, else the standard one); empty when cancelled.
    QString AskSaveFile(const QString& title, const QString& proposedPath) const;
    int ExportToProgramm() const;

    TfmAbstRcpBrowser& FBrowser;
};
