// What the program gives the report engine: template loading with the
// customer's copies and translation, the export filters, its pictures and
// report functions, and the engine's language.
#include "tests/app/AppDbTestSupport.h"
#include "tests/app/AppReportServices.h"

#include "core/forms/ReportGlue.h"
#include "localisation/LangDct.h"
#include "platform/report/Report.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportServices.h"

#include <QBuffer>
#include <QImage>

using testing_support::TMessageBoxRecorder;

namespace {

// Write fills %1 through a single QString::arg call, which replaces the lowest-numbered marker
// alone. The '%2.2f' in the script survives for that reason; a second arg call would take its %2
// for a marker.
const char* const kTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<Report Name="Rep">
  <Script><![CDATA[
procedure OldFormat;
begin
  mRound.Format.FormatStr := '%2.2f';
  mCaption.Visible := VarToStr(mRound.Format.FormatStr) = '';
end;
]]></Script>
  <Page Name="Page1">
    <ReportTitle Name="ReportTitle1" Height="20" OnBeforePrint="OldFormat">
      <Memo Name="mCaption" Text="%1"/>
      <Memo Name="mRound" Left="60" Text="[RoundTo(2.345, 2)] [RoundTo05(123.4, 0)]"/>
      <Picture Name="pctLogo" Left="120" Program="Logo"/>
    </ReportTitle>
  </Page>
</Report>
)";

class ReportGlue : public AppDbTest {
protected:
    // ReportsDir already ends in a separator, so relative starts without one. The file is closed
    // when f goes out of scope, so a LoadReport after the call reads a complete template. A failed
    // ASSERT_TRUE leaves this helper, not the test that called it.
    void Write(const QString& relative, const QString& caption)
    {
        const QString path = App->ReportsDir + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QString::fromUtf8(kTemplate).arg(caption).toUtf8());
    }
    // The reports argument is raw XML put between the Reports tags; an empty one gives a valid
    // file without translations. LanguagesDir, unlike ReportsDir, has no trailing separator, hence
    // the leading slash.
    void WriteReportLng(const QString& shortName, const QString& reports)
    {
        QFile f(App->LanguagesDir + QStringLiteral("/FR3_") + shortName + QStringLiteral(".lng"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><FR3MetaInfo><Reports>") + reports
                 + QStringLiteral("</Reports></FR3MetaInfo>"))
                    .toUtf8());
    }
    QString Caption(const TfrxReport& report) const
    {
        return report.FindObjectAs<TfrxMemoView>(QStringLiteral("mCaption"))->Text;
    }
};

} // namespace

TEST_F(ReportGlue, LoadReportFindsTheTemplateWhateverTheLetterCaseOfItsFolders)
{
    Create();
    WriteReportLng(QStringLiteral("RU"), {});
    Write(QStringLiteral("Common/Multiblend/Rep.fr3"), QStringLiteral("общий"));
    Write(QStringLiteral("ClientReports/quellmont/Rep.fr3"), QStringLiteral("заказчика"));
    TfrxReport report;
    // The request differs from the file on disk in three ways: backslashes, the B of MultiBlend
    // and no extension. FileName then gives the path as it is spelled on disk.
    LoadReport(*App, report, QStringLiteral("Common\\MultiBlend\\Rep"));
    EXPECT_EQ(Caption(report), QStringLiteral("общий"));
    EXPECT_EQ(report.FileName(), App->ReportsDir + QStringLiteral("Common/Multiblend/Rep.fr3"));
    // The customer folder is named by the signature, in any letter case.
    App->SetClientSignature(QStringLiteral("QUELLMONT"));
    // The same request now ends in the customer's copy, which lies directly in his folder under
    // ClientReports, without the Common/Multiblend part of the path.
    LoadReport(*App, report, QStringLiteral("Common\\MultiBlend\\Rep"));
    EXPECT_EQ(Caption(report), QStringLiteral("заказчика"));
    LoadReport(*App, report, QStringLiteral("ClientReports\\QUELLMONT\\Rep"));
    EXPECT_EQ(Caption(report), QStringLiteral("заказчика"));
}

TEST_F(ReportGlue, LoadReportSetsTheExportNameTranslatesAndEnablesTheOwnersDataSets)
{
    Create();
    Write(QStringLiteral("Common/Rep.fr3"), QStringLiteral("Заголовок"));
    WriteReportLng(QStringLiteral("RU"), {});
    // The entry is tied to the template by the bare file name and to the memo by its object name,
    // so renaming mCaption in kTemplate alone would leave the caption untranslated.
    WriteReportLng(QStringLiteral("EN"),
                   QStringLiteral("<Report FileName=\"Rep.fr3\"><frxMemoView Name=\"mCaption\" Text=\"Heading\" Hash=\"\"/></Report>"));
    TfrxDataSetOwner owner;
    TfrxDBDataset second(&owner, QStringLiteral("frdsSecond"));
    TfrxDBDataset first(&owner, QStringLiteral("frdsFirst"));
    TfrxDBDataset stranger(nullptr, QStringLiteral("frdsStranger"));
    TfrxReport report(&owner);
    // Enabled beforehand to show that loading replaces the list instead of adding to it. What
    // remains are the owner's two sets in the order they were constructed, second before first,
    // not in the order of their names.
    report.EnableDataSet(&stranger);
    App->LangDct->SetReportLangID(2);
    // A slash in the export name would split it into a folder and a file, so 1/2 becomes 1_2 in
    // the filters. The folder gets the trailing slash it was passed without.
    LoadReport(*App, report, QStringLiteral("Common/Rep"), QStringLiteral("Рецепт 1/2"), Dir.path());
    EXPECT_EQ(Caption(report), QStringLiteral("Heading"));
    EXPECT_EQ(report.EnabledDataSets(), (std::vector<TfrxDBDataset*>{&second, &first}));
    for (const TReportExportFilter& f : App->ExportFilters()) {
        EXPECT_EQ(f.FileName, QStringLiteral("Рецепт 1_2"));
        EXPECT_EQ(f.DefaultPath, Dir.path() + QLatin1Char('/'));
    }
    // In debug mode templates keep their own texts.
    App->RunInDebugMode = true;
    // The report language is still English here, so it is debug mode that brings the template's
    // own caption back.
    LoadReport(*App, report, QStringLiteral("Common/Rep"));
    EXPECT_EQ(Caption(report), QStringLiteral("Заголовок"));
}

TEST_F(ReportGlue, AMissingTemplateReachesTheCallerAndABrokenOneSaysWhere)
{
    Create();
    WriteReportLng(QStringLiteral("RU"), {});
    Write(QStringLiteral("Common/Rep.fr3"), QStringLiteral("прежний"));
    TfrxReport report;
    LoadReport(*App, report, QStringLiteral("Common/Rep"));
    // The window that asked shows the text; the report stays as it was.
    TMessageBoxRecorder boxes;
    try {
        LoadReport(*App, report, QStringLiteral("Common/Missing"));
        ADD_FAILURE() << "no error";
    } catch (const EReportTemplateNotFound& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Не найден шаблон отчета: %1Common/Missing.fr3\r\n").arg(App->ReportsDir));
    }
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Caption(report), QStringLiteral("прежний"));

    QFile broken(App->ReportsDir + QStringLiteral("Common/Broken.fr3"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Memo is still open when the closing Report tag comes, and that tag stands on the fourth
    // line, which is where the mismatch shows.
    broken.write("<Report Name=\"B\">\n<Page Name=\"P\">\n<Memo>\n</Report>\n");
    // Closed by hand because broken stays in scope: buffered text might otherwise not be on disk
    // when LoadReport opens the file.
    broken.close();
    try {
        LoadReport(*App, report, QStringLiteral("Common/Broken"));
        ADD_FAILURE() << "no error";
    } catch (const EReportError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Common/Broken.fr3"))) << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("строка 4"))) << e.what();
    }
}

TEST_F(ReportGlue, ReportsRoundAndShowTheEnterprisesLogo)
{
    Start();
    ASSERT_TRUE(Online());
    WriteReportLng(QStringLiteral("RU"), {});
    Write(QStringLiteral("Common/Rep.fr3"), QStringLiteral("x"));
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::green);
    QBuffer buffer(&App->EnterpriseLogo);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    // A Russian print (the language a test before may have left English).
    App->LangDct->SetReportLangID(1);
    TfrxReport report;
    LoadReport(*App, report, QStringLiteral("Common/Rep"));
    // With the flag off RoundTo05 turns 123.4 into 123; with it on the same number gives 125, a
    // multiple of five. RoundTo does not depend on the flag: 2.345 gives 2,35 both times.
    App->SetRoundPremixTechCard05(false);
    ASSERT_TRUE(report.PrepareReport());
    const TfrxPreparedPages& pages = report.PreparedPages();
    // Numbers as a Russian print writes them.
    EXPECT_EQ(pages.ItemsOf(0, QStringLiteral("mRound")).front()->Text, QStringLiteral("2,35 123"));
    // Format.FormatStr of older templates is accepted and changes nothing.
    EXPECT_EQ(pages.ItemsOf(0, QStringLiteral("mCaption")).size(), 1u);
    EXPECT_EQ(pages.ItemsOf(0, QStringLiteral("pctLogo")).front()->Kind, TfrxItemKind::Image);
    // The flag takes effect without loading the template again, as it is looked up while the
    // report is prepared. The pages reference taken earlier then shows the new result.
    App->SetRoundPremixTechCard05(true);
    report.PrepareReport();
    EXPECT_EQ(pages.ItemsOf(0, QStringLiteral("mRound")).front()->Text, QStringLiteral("2,35 125"));
}

TEST_F(ReportGlue, TheExportChosenInThePreviewBecomesTheUsersExportFolder)
{
    Start();
    ASSERT_TRUE(Online());
    App->SetReportsExportPath(Dir.path() + QLatin1Char('/'));
    App->SetFRExportFileName(QStringLiteral("Прайс"), QString());
    std::vector<TfrxExportFilterInfo> filters = AppReportServices().ExportFilters();
    ASSERT_EQ(filters.size(), 8u);
    EXPECT_EQ(filters[0].Kind, QStringLiteral("XLSX"));
    EXPECT_EQ(filters[0].FileName, QStringLiteral("Прайс"));
    // ExportDone gets the whole path of the exported file. The folder kept from it has neither the
    // file name nor a trailing slash: /srv/out/Прайс.pdf gives /srv/out.
    AppReportServices().ExportDone(QStringLiteral("PDF"), QStringLiteral("/srv/out/Прайс.pdf"));
    App->RefreshReportsExportPath();
    EXPECT_EQ(App->ReportsExportPath(), QStringLiteral("/srv/out"));
}

TEST_F(ReportGlue, TheEngineSpeaksTheInterfaceLanguage)
{
    Create();
    QFile::copy(testing_support::ProgramDir() + QStringLiteral("/languages/EN.lng"), App->LanguagesDir + QStringLiteral("/EN.lng"));
    App->LangDct->SetUILangID(2);
    EXPECT_EQ(App->FRLanguage(), QStringLiteral("English"));
    // Nobody passes the new language on to the engine: it asks the services at the call, so the
    // switch back to Russian below shows at once.
    EXPECT_EQ(ReportEngineLanguage(AppReportServices()), QStringLiteral("English"));
    EXPECT_EQ(ReportText(AppReportServices(), TfrxText::Export), QStringLiteral("Export"));
    App->LangDct->SetUILangID(1);
    EXPECT_EQ(ReportEngineLanguage(AppReportServices()), QStringLiteral("Russian"));
}

TEST(ReportStrVariable, APlainTextBecomesAQuotedExpression)
{
    TfrxReport report;
    SetReportStrVariable(report, QStringLiteral("Client"), QStringLiteral("ООО 'Агро'"));
    // Quotes inside the text are doubled and the whole is put in quotes, so it ends in three: two
    // for the one after Агро and one that closes the expression.
    EXPECT_EQ(report.Variable(QStringLiteral("Client")).toString(), QStringLiteral("'ООО ''Агро'''"));
    SetReportStrVariable(report, QStringLiteral("Client"), QStringLiteral("другой"));
    EXPECT_EQ(report.Variables().Count(), 1);
}
