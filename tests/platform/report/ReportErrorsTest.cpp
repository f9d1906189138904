// Bad templates and bad expressions give messages that say where.
#include "platform/report/Report.h"
#include "platform/report/ReportErrors.h"
#include "platform/script/ScriptEngine.h"
#include "tests/platform/report/ReportTestSupport.h"

#include <gtest/gtest.h>

using namespace report_test;

namespace {

struct TTemplateFault {
    const char* Case;
    const char* Xml;
    int Line;
    // Text the message must contain. An empty one matches any message, so that case checks only
    // the file and the line.
    const char* Says;
};

// Puts a body inside the one page of a minimal template. The lines before %1 are part of the
// expected numbers: adding or removing one there shifts each Line in the table below.
QString Wrap(const char* body)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<Report Name=\"T\">\n  <Page Name=\"Page1\">\n%1\n  </Page>\n</Report>\n")
        .arg(QString::fromUtf8(body));
}

} // namespace

TEST(ReportTemplateErrors, AFaultyTemplateIsReportedWithItsFileAndLine)
{
    const TTemplateFault cases[] = {
        {"not well-formed", "    <MasterData Name=\"M\" RowCount=\"1\">\n      <Memo Name=\"a\">\n    </MasterData>", 6, ""},
        {"misspelt attribute", "    <ReportTitle Name=\"R\" Heigth=\"5\"/>", 4, "Heigth"},
        {"unknown element", "    <ReportTitle Name=\"R\">\n      <Memmo Name=\"a\"/>\n    </ReportTitle>", 5, "Memmo"},
        {"name used twice", "    <ReportTitle Name=\"R\">\n      <Memo Name=\"a\"/>\n      <Memo Name=\"A\"/>\n    </ReportTitle>", 6,
         "\"A\""},
        {"band without name", "    <ReportTitle Height=\"5\"/>", 4, "Name"},
        {"data band without data", "    <MasterData Name=\"M\"/>", 4, "DataSet"},
        {"group without condition", "    <MasterData Name=\"M\" RowCount=\"1\">\n      <GroupHeader Name=\"G\"/>\n    </MasterData>", 5,
         "Condition"},
        {"number that is none", "    <ReportTitle Name=\"R\" Height=\"five\"/>", 4, "five"},
        {"unknown column", "    <ReportTitle Name=\"R\">\n      <Memo Name=\"a\" Column=\"Nowhere\"/>\n    </ReportTitle>", 5, "Nowhere"},
        {"footer in a title", "    <ReportTitle Name=\"R\">\n      <Footer Name=\"F\"/>\n    </ReportTitle>", 5, "Footer"},
    };
    // A new report for each case, so that the check for empty pages at the end sees the result of
    // this load alone.
    for (const TTemplateFault& c : cases) {
        TfrxReport report;
        try {
            // The template comes from the string; the path is only the name the message has to
            // repeat.
            report.LoadFromString(Wrap(c.Xml), QStringLiteral("/reports/Bad.fr3"));
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.Case << ": no error";
        } catch (const EReportError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("/reports/Bad.fr3"))) << c.Case << ": " << e.what();
            EXPECT_TRUE(e.Message().contains(QStringLiteral(", строка %1:").arg(c.Line))) << c.Case << ": " << e.what();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Says))) << c.Case << ": " << e.what();
        }
        // A load that fails part way must leave no pages behind, even when the fault stands below
        // a valid band.
        EXPECT_TRUE(report.Pages().empty()) << c.Case;
    }
}

TEST(ReportTemplateErrors, AMissingFileSaysSo)
{
    TfrxReport report;
    try {
        report.LoadFromFile(QStringLiteral("/nowhere/Missing.fr3"));
        FAIL();
    } catch (const EReportError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("/nowhere/Missing.fr3")));
    }
}

namespace {

// A band that loads but fails when the report is prepared. Says1 and Says2 must both be in the
// message; in most rows one is the object's name and the other a piece of the expression.
struct TExpressionFault {
    const char* Case;
    const char* Band;
    const char* Says1;
    const char* Says2;
};

} // namespace

TEST(ReportExpressionErrors, AFaultNamesTheObjectAndTheExpression)
{
    TServicesScope services;
    auto table = MakeTable(QStringLiteral("mds"), {{QStringLiteral("A"), ftInteger}}, {{1}});
    TfrxDataSetOwner owner;
    TfrxDBDataset frds(&owner, QStringLiteral("frds"), table.get());
    // Quotes and angle brackets inside Text are XML entities, so the expression seen after parsing
    // is <frds."NOPE">. The data set fault belongs to the band and the condition fault to its
    // Visible attribute, so errors outside memo texts are covered too.
    const TExpressionFault cases[] = {
        {"syntax", "<ReportTitle Name=\"R\"><Memo Name=\"mBad\" Text=\"x [1 + ] y\"/></ReportTitle>", "mBad", "1 +"},
        {"unknown function", "<ReportTitle Name=\"R\"><Memo Name=\"mFn\" Text=\"[NoSuchFn(1)]\"/></ReportTitle>", "mFn", "NoSuchFn(1)"},
        {"data set not given", "<MasterData Name=\"M\" DataSet=\"frdsNone\"><Memo Name=\"mX\"/></MasterData>", "frdsNone", "M"},
        {"field of a data set not given", "<ReportTitle Name=\"R\"><Memo Name=\"mF\" Text=\"[&lt;frdsNone.&quot;A&quot;&gt;]\"/></ReportTitle>",
         "mF", "frdsNone"},
        {"field not in the data set", "<MasterData Name=\"M\" DataSet=\"frds\"><Memo Name=\"mNo\" Text=\"[&lt;frds.&quot;NOPE&quot;&gt;]\"/></MasterData>",
         "NOPE", "frds"},
        {"aggregate over a band that is none",
         "<ReportSummary Name=\"S\"><Memo Name=\"mSum\" Text=\"[SUM(1, Nowhere)]\"/></ReportSummary>", "Nowhere", "mSum"},
        {"division by zero", "<ReportTitle Name=\"R\"><Memo Name=\"mDiv\" Text=\"[1 div 0]\"/></ReportTitle>", "mDiv", "1 div 0"},
        {"condition", "<ReportTitle Name=\"R\" Visible=\"1 = \"><Memo Name=\"m\"/></ReportTitle>", "R", "1 ="},
    };
    for (const TExpressionFault& c : cases) {
        TfrxReport report(&owner);
        services.On(report);
        // Loading stands outside the try on purpose of the check: an exception here would fail the
        // test, so these faults have to surface in PrepareReport and not earlier.
        report.LoadFromString(Wrap(c.Band), QStringLiteral("T.fr3"));
        // The data set is enabled in each case. That way "NOPE" fails for its field, while
        // "frdsNone" fails for the data set.
        report.EnableDataSet(&frds);
        try {
            report.PrepareReport();
            ADD_FAILURE() << c.Case << ": no error";
        } catch (const EReportError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Says1))) << c.Case << ": " << e.what();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Says2))) << c.Case << ": " << e.what();
        }
    }
}

TEST(ReportExpressionErrors, AScriptThatDoesNotCompileIsReportedWithItsPlace)
{
    TfrxReport report;
    report.LoadFromString(QStringLiteral("<Report Name=\"T\"><Script>procedure P;\nbegin\n  x := ;\nend;</Script>"
                                         "<Page Name=\"Page1\"/></Report>"));
    try {
        report.PrepareReport();
        FAIL();
    } catch (const EReportError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("3:"))) << e.what();
    }
}

TEST(ReportExpressionErrors, ARunawayScriptStopsWithinItsBudget)
{
    TfrxReport report;
    report.LoadFromString(QStringLiteral("<Report Name=\"T\"><Script>function Forever: Integer;\nbegin\n  while True do ;\n"
                                         "  Result := 0;\nend;</Script><Page Name=\"Page1\"><ReportTitle Name=\"R\">"
                                         "<Memo Name=\"mLoop\" Text=\"[Forever]\"/></ReportTitle></Page></Report>"));
    // The loop has no exit, so only the step limit can end it. It has to be set before
    // PrepareReport, which runs the script through the memo's expression.
    report.Script().SetStepLimit(10000);
    EXPECT_THROW(report.PrepareReport(), EReportError);
}
