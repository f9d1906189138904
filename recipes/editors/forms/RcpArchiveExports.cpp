/*
 * Runs the archive window's exports: marked recipes to the production-line tables, recipes to a
 * workbook, and marked recipes to a grain-plant text file. UpdateActions decides from the
 * settings, the host and the current row which commands are offered, and the export methods check
 * their condition again before working. Both file exports get their path from AskSaveFile, where
 * an empty answer means cancelled.
 */
#include "recipes/editors/forms/RcpArchiveExports.h"

#include "core/Logger.h"
#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/data/RcpOutsideExports.h"
#include "recipes/editors/forms/AbstRcpBrowser.h"
#include "recipes/editors/forms/RcpArchiveHost.h"
#include "platform/base/DateTime.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>

// The browser is the parent of this object and of the actions, so it outlives the reference kept
// here. UpdateActions already asks it for its context and current recipe, so both must be
// answerable during this call.
TRcpArchiveExports::TRcpArchiveExports(TfmAbstRcpBrowser& browser) : QObject(&browser), FBrowser(browser)
{
    setObjectName(QStringLiteral("RcpArchiveExports"));
    acExport = new QAction(LC("Экспортировать выбранные"), &browser);
    acExport->setObjectName(QStringLiteral("acExport"));
    acExportSingleRcp = new QAction(&browser);
    acExportSingleRcp->setObjectName(QStringLiteral("acExportSingleRcp"));
    acSaveRcpToExcel = new QAction(LC("Сохранить выделенный рецепт в MS Excel"), &browser);
    acSaveRcpToExcel->setObjectName(QStringLiteral("acSaveRcpToExcel"));
    acSaveRecipesToExcel = new QAction(LC("Сохранить выбранные рецепты в MS Excel"), &browser);
    acSaveRecipesToExcel->setObjectName(QStringLiteral("acSaveRecipesToExcel"));
    for (QAction* a : {acExport, acExportSingleRcp, acSaveRcpToExcel, acSaveRecipesToExcel})
        browser.addAction(a);
    UpdateActions();
}

// The host's dialog wins when it is set. Otherwise the extension of the proposed name picks the
// filter: a name ending in .xlsx gets the Excel filter, any other the text filter.
QString TRcpArchiveExports::AskSaveFile(const QString& title, const QString& proposed) const
{
    const TRcpArchiveHost& host = RcpArchiveHostOf(FBrowser.Context());
    if (host.SaveFileDialog)
        return host.SaveFileDialog(&FBrowser, title, proposed);
    const bool workbook = proposed.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
    return QFileDialog::getSaveFileName(&FBrowser, title, proposed,
                                        workbook ? QStringLiteral("Excel (*.xlsx)") : LC("Текстовые файлы") + QStringLiteral(" (*.txt)"));
}

int TRcpArchiveExports::ExportToProgramm() const
{
    const TProgramSettings* settings = FBrowser.Context().Settings;
    // Without settings the answer is 0, which UpdateActions treats as no system, so the text
    // export stays hidden.
    return settings ? settings->RcpExportToProgramm() : 0;
}

void TRcpArchiveExports::UpdateActions()
{
    const TProgramSettings* settings = FBrowser.Context().Settings;
    acExport->setVisible(settings && settings->PerformRcpExport());
    // Without a grain-plant system the command would hand the recipe to an
    // export plug-in, which the program does not load: it stays hidden.
    const int system = ExportToProgramm();
    // Only 1 and 2 show the command: 1 is labelled "АИС КХП", 2 "ПК Зерно". For other values the
    // label is still set but not seen.
    acExportSingleRcp->setVisible(system == 1 || system == 2);
    acExportSingleRcp->setText(system == 2 ? LC("Экспорт в ПК Зерно") : LC("Экспорт в АИС КХП"));
    // An empty std::function converts to false, so a program without the workbook writer shows
    // neither Excel command.
    const bool excel = bool(RcpArchiveHostOf(FBrowser.Context()).SaveRecipesToExcel);
    const bool hasRows = FBrowser.CurrentRcpID() != 0;
    for (QAction* a : {acSaveRcpToExcel, acSaveRecipesToExcel}) {
        a->setVisible(excel);
        a->setEnabled(excel && hasRows);
    }
}

void TRcpArchiveExports::SaveRecipesToExcel(bool marked)
{
    const TRcpArchiveHost& host = RcpArchiveHostOf(FBrowser.Context());
    // A current id of 0 means no row. It stops the marked export as well, matching the enabled
    // state set in UpdateActions.
    if (!host.SaveRecipesToExcel || FBrowser.CurrentRcpID() == 0)
        return;
    // Marks may be missing even though a row is current, hence the separate message for an empty
    // list; the single export always has its one id here.
    const std::vector<int> ids = marked ? FBrowser.GetMarkedRcpIDs() : std::vector<int>{FBrowser.CurrentRcpID()};
    if (ids.empty()) {
        AppMessageBox(LC("Выберите рецепты для выгрузки в Excel."), CONFMSG_ERROR);
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString proposed = MakeTimeStampedName(LC("Рецепты"), QString()) + QStringLiteral(".xlsx");
    const QString fileName =
        AskSaveFile((marked ? acSaveRecipesToExcel : acSaveRcpToExcel)->text(), QDir(folder).filePath(proposed));
    if (fileName.isEmpty())
        return;
    // False means that nothing was written; success is silent.
    if (!host.SaveRecipesToExcel(ids, fileName))
        AppMessageBox(LC("В выбранных рецептах нет сырья с ненулевой долей: файл не записан."), CONFMSG_INFO);
}

void TRcpArchiveExports::ExportToOutbound()
{
    // The visibility set by UpdateActions doubles as the condition, so a call by another route
    // does nothing while the setting is off.
    if (!acExport->isVisible())
        return;
    const std::vector<int> ids = FBrowser.GetMarkedRcpIDs();
    try {
        ExportRcpsToOutbound(FBrowser.Database(), ids);
    } catch (const Exception& e) {
        AppMessageBox(Fmt(LC("При экспорте произошла ошибка %s"), e.Message()), CONFMSG_ERROR);
        return;
    }
    AppMessageBox(LC("Экспорт выбранных рецептов произведен успешно"), CONFMSG_INFO);
}

// Writes the marked recipes one after another into a single file, asking before each. The order
// matters: the path is chosen before the database reader is made, so cancelling the dialog leaves
// both the marks and the file alone.
void TRcpArchiveExports::ExportToText()
{
    if (!acExportSingleRcp->isVisible())
        return;
    const TGrainPlantSystem system = GrainPlantSystem(ExportToProgramm());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fileName = AskSaveFile(acExportSingleRcp->text(), QDir(folder).filePath(system.FileName));
    if (fileName.isEmpty())
        return;
    TGrainPlantReader reader(FBrowser.Database());
    // The current user's marks of this archive's kind, as they are stored.
    const std::vector<std::pair<int, QString>> recipes = reader.MarkedRecipes(FBrowser.DocType());
    QFile file(fileName);
    // Truncate empties an existing file at once, before the first question, so its old content is
    // gone even if every recipe is then declined.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EOutsideExportError(Fmt(LC("Не удаётся записать файл \"%s\": %s"), fileName, file.errorString()));
    for (const auto& [id, number] : recipes) {
        const TMsgAnswer answer =
            AppMessageBox(Fmt(LC("Сохранить рецепт %s\r\nв %s?"), number, system.ProgramName), CONFMSG_QUESTION, TMsgButtons::YesNoCancel);
        if (answer == TMsgAnswer::Cancel)
            break; // what was written stays
        // No skips only this recipe; Cancel above ends the questions but still goes on to close
        // the file and call Finish.
        if (answer != TMsgAnswer::Yes)
            continue;
        const QByteArray bytes = GrainPlantBytes(reader.Lines(id));
        // A short write counts as a failure. The exception leaves the method, so Finish is not
        // called, while recipes written earlier may already be in the file.
        if (file.write(bytes) != bytes.size())
            throw EOutsideExportError(Fmt(LC("Не удаётся записать файл \"%s\": %s"), fileName, file.errorString()));
    }
    file.close();
    reader.Finish();
}
