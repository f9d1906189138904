#pragma once
// The recipe prints of the tests: the program's templates (as the program
// folder has them) through our report engine, each document shown by
// exporting it to a PDF whose text (pdftotext) the test reads.

#include "platform/report/ReportExport.h"
#include "recipes/print/RcpPrintEnv.h"
#include "recipes/print/forms/RcpFrxReport.h"
#include "tests/support/MemorySettings.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace print_test {

// The text of a PDF, page layout kept.
inline QString PdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
            {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The prints' environment: every document shown becomes a PDF read back
// into Texts (with the export name it proposed); questions and notices
// are kept in Notices.
struct TPdfPrints {
    TPdfPrints()
    {
        Env.Settings = &Settings;
        Env.Reads = &RcpPrintQueriesOver;
        Env.Today = [] { return QDate(2026, 12, 19); };
        Env.Prompt = [this](const QString& text, TSeverityCode, TMsgButtons) {
            Notices << text;
            return TMsgAnswer::No;
        };
        Env.NewReport = [this](const std::vector<TRcpReportDataSet>& dataSets) -> std::unique_ptr<IRcpReport> {
            return std::make_unique<TRcpFrxReport>(
                dataSets,
                [](TfrxReport& report, const QString& name) {
                    report.LoadFromFile(testing_support::ProgramDir() + QStringLiteral("/reports/") + name +
                                        QStringLiteral(".fr3"));
                },
                [this](TfrxReport& report, const QString& exportName) {
                    const QString pdf = Dir.filePath(QStringLiteral("%1.pdf").arg(Texts.size()));
                    ExportReport(report.PreparedPages(), TfrxExportKind::PDF, pdf);
                    Texts << PdfText(pdf);
                    // A picture of the document's pages when the run asks for them.
                    const QString shots = qEnvironmentVariable("PABULON_SHOTS");
                    if (!ShotName.isEmpty() && !shots.isEmpty()) {
                        QDir().mkpath(shots);
                        const QString jpeg = Dir.filePath(ShotName + QStringLiteral(".jpg"));
                        ExportReport(report.PreparedPages(), TfrxExportKind::JPEG, jpeg);
                        QImage(JpegFileNames(jpeg, report.PreparedPages().Count()).value(0))
                            .save(shots + QLatin1Char('/') + ShotName + QStringLiteral(".png"));
                        // The whole document beside it, for its later pages.
                        QFile::remove(shots + QLatin1Char('/') + ShotName + QStringLiteral(".pdf"));
                        QFile::copy(pdf, shots + QLatin1Char('/') + ShotName + QStringLiteral(".pdf"));
                    }
                    ExportNames << exportName;
                });
        };
    }
    QTemporaryDir Dir;
    TMemorySettings Settings;
    TRcpPrintEnv Env;
    QStringList Texts;
    QStringList ExportNames;
    QStringList Notices;
    // The name of the pictures of the next documents (PABULON_SHOTS).
    QString ShotName;
};

} // namespace print_test
