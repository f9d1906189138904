#pragma once
// The raw-material, product and price-list windows on a copy of the
// distribution database, in the raw materials' context (RawDbTest) with
// what the application gives its windows beside it: the list windows'
// host of the test, the raw-material dialogs joined in the context as the
// application joins them, their prints loading the templates of the
// test's program folder (ReportsDir) with the program's report services,
// the package exchange of the windows (none until a test sets one), and
// the message boxes recorded.

#include "tests/dictionaries/raw/RawDbFixture.h"
#include "tests/dictionaries/reference/forms/ReferenceFormsDbFixture.h"

#include "core/forms/ReportGlue.h"
#include "dictionaries/framework/browsers/DctPackages.h"
#include "dictionaries/raw/forms/RawFormsHost.h"
#include "dictionaries/raw/forms/RawFormsWiring.h"
#include "platform/report/ReportServices.h"

#include <memory>

class TfrxReport;

class RawFormsDbTest : public RawDbTest {
protected:
    void Wire() override
    {
        Browsers.Attach(Context, *Settings);
        Context.Store->Provide(&Exchange);
        WireRawForms(Context);
        ReportsDir = Dir.filePath(QStringLiteral("reports")) + QLatin1Char('/');
        // The program's templates, as the application loads them for the windows.
        RawFormsHostOf(Context).LoadReport = [this](TfrxReport& report, const QString& repName, const QString& exportFileName,
                                                    const QString&) { LoadTemplate(report, repName, exportFileName); };
    }
    // Loads a template of ReportsDir into the report with the services, its
    // title and the data sets of its owner (RawFormsDbFixture.cpp).
    void LoadTemplate(TfrxReport& report, const QString& repName, const QString& exportFileName);
    void TearDown() override
    {
        Browsers.CloseAll();
        RawDbTest::TearDown();
    }
    // The services of the windows' reports: a test changes an answer here.
    TfrxReportServices& ReportServices() { return *Services; }

    TTestBrowserHost Browsers;
    TDctPackageExchange Exchange;
    testing_support::TMessageBoxRecorder Boxes;
    TTestErrorLog ErrorLog;
    // The program folder's templates (ends in "/").
    QString ReportsDir;
    std::shared_ptr<TfrxReportServices> Services = MakeProgramReportServices();
};
