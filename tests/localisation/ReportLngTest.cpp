// The report language file: its typed view, the translation of loaded
// templates, the file of the base language made from the templates, and
// the one the program ships.
#include "localisation/LangDct.h"
#include "localisation/ui/FormTranslation.h"
#include "localisation/ui/ReportLngBuilder.h"
#include "localisation/TransUIMgr.h"
#include "localisation/XMLFR3MetaInfo.h"
#include "localisation/XMLTransMgr.h"
#include "platform/report/Report.h"
#include "tests/localisation/LocTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Three memos and a barcode. The tests rely on these names, on their order and on the Russian
// texts; mEmpty has a text here and is named for the empty translation it gets.
const char* const kTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<Report Name="Label">
  <Page Name="Page1">
    <ReportTitle Name="ReportTitle1" Height="20">
      <Memo Name="mCaption" Text="Этикетка"/>
      <Memo Name="mWeight" Left="40" Text="Масса нетто: [Weight] кг"/>
      <Memo Name="mEmpty" Left="80" Text="Примечание"/>
      <Barcode Name="bcCode" Left="100" Text="123456"/>
    </ReportTitle>
  </Page>
</Report>
)";

QString Fr3Xml(const QString& reports)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FR3MetaInfo LngCode=\"EN\"><Reports>%1</Reports></FR3MetaInfo>")
        .arg(reports);
}

// Puts the memos into one string in report order, as "mCaption=Label|mEmpty=", so that one
// comparison covers names, texts, order and the absence of other views.
QString Memos(const TfrxReport& report)
{
    QStringList texts;
    for (const TfrxMemoView* m : report.AllMemos())
        texts << m->Name + QLatin1Char('=') + m->Text;
    return texts.join(QLatin1Char('|'));
}

} // namespace

TEST(ReportLngFile, TheTypedViewReadsAndWritesEntries)
{
    // Two Report elements share one file name, each with a memo of its own, to show which of them
    // a lookup searches.
    const IXMLFR3MetaInfo doc = LoadFR3MetaInfoFromString(
        Fr3Xml(QStringLiteral("<Report FileName=\"A.fr3\"><frxMemoView Name=\"m1\" Text=\"One\" Hash=\"H1\"/></Report>"
                              "<Report FileName=\"A.fr3\"><frxMemoView Name=\"m2\" Text=\"Two\" Hash=\"H2\"/></Report>")));
    ASSERT_EQ(doc.Reports().Count(), 2);
    EXPECT_EQ(doc.LngCode(), QStringLiteral("EN"));
    EXPECT_EQ(FindFR3MemoNode(doc, QStringLiteral("A.fr3"), QStringLiteral("m1")).Text(), QStringLiteral("One"));
    // Only the first Report of a file name is searched; names are exact.
    EXPECT_TRUE(FindFR3MemoNode(doc, QStringLiteral("A.fr3"), QStringLiteral("m2")).IsNull());
    EXPECT_TRUE(FindFR3MemoNode(doc, QStringLiteral("a.fr3"), QStringLiteral("m1")).IsNull());
    EXPECT_TRUE(FindFR3MemoNode(doc, QStringLiteral("A.fr3"), QStringLiteral("M1")).IsNull());
    // The added entry is a handle onto the document: the name and text set through it must show up
    // in what doc saves.
    const IXMLFrxMemoViewType added = doc.Reports().Item(0).Add();
    added.SetName(QStringLiteral("m3"));
    // The CR LF pair must come back unchanged. Written raw into an attribute it would be read back
    // as a space.
    added.SetText(QStringLiteral("Три\r\nстроки"));
    const IXMLFR3MetaInfo again = LoadFR3MetaInfoFromString(doc.SaveToString());
    EXPECT_EQ(FindFR3MemoNode(again, QStringLiteral("A.fr3"), QStringLiteral("m3")).Text(), QStringLiteral("Три\r\nстроки"));
    // Well-formed XML with another root element is a cast error, while XML that does not parse is
    // a parse error. A file that cannot be found counts as a parse error too.
    EXPECT_THROW(LoadFR3MetaInfoFromString(QStringLiteral("<MetaInfo/>")), EIntfCastError);
    EXPECT_THROW(LoadFR3MetaInfoFromString(QStringLiteral("<FR3MetaInfo>")), EDOMParseError);
    EXPECT_THROW(LoadFR3MetaInfo(QStringLiteral("/nowhere/FR3_XX.lng")), EDOMParseError);
}

TEST(ReportLngFile, TranslationPutsTheLanguagesTextsIntoTheTemplatesTextViews)
{
    loc_test::TLangTestApp t;
    // FR3_EN.lng is the name looked up for language ID 2 in the translator's folder. The bcCode
    // entry is there to show that it is not applied, though its name matches the barcode.
    loc_test::WriteFile(t.Dir() + QStringLiteral("/FR3_EN.lng"),
                        Fr3Xml(QStringLiteral("<Report FileName=\"Label.fr3\">"
                                              "<frxMemoView Name=\"mCaption\" Text=\"Label\" Hash=\"x\"/>"
                                              "<frxMemoView Name=\"mWeight\" Text=\"Net weight: [Weight] kg\" Hash=\"x\"/>"
                                              "<frxMemoView Name=\"mEmpty\" Text=\"\" Hash=\"x\"/>"
                                              "<frxMemoView Name=\"bcCode\" Text=\"999\" Hash=\"x\"/>"
                                              "</Report>")));
    const QString path = t.Dir() + QStringLiteral("/Label.fr3");
    loc_test::WriteFile(path, QString::fromUtf8(kTemplate));
    TfrxReport report;
    // The report must come from a file: the file name, here Label.fr3, selects the Report element
    // that holds its translations.
    report.LoadFromFile(path);
    TranslateReport(t.Mgr(), 2, report);
    // An empty text is applied; a barcode is not a text view.
    EXPECT_EQ(Memos(report), QStringLiteral("mCaption=Label|mWeight=Net weight: [Weight] kg|mEmpty="));
    EXPECT_EQ(report.FindObjectAs<TfrxBarcodeView>(QStringLiteral("bcCode"))->Text, QStringLiteral("123456"));

    // A template whose file name differs in letter case is not translated.
    const QString other = t.Dir() + QStringLiteral("/label.fr3");
    loc_test::WriteFile(other, QString::fromUtf8(kTemplate));
    // Loading again brings back the Russian texts, so the check below cannot see what the first
    // translation left behind.
    report.LoadFromFile(other);
    TranslateReport(t.Mgr(), 2, report);
    EXPECT_TRUE(Memos(report).startsWith(QStringLiteral("mCaption=Этикетка")));

    // The report language of the dictionary is the default.
    t.Dct().SetReportLangID(2);
    // Back to Label.fr3, freshly loaded in Russian. The call without an ID must then get language
    // 2 from the dictionary.
    report.LoadFromFile(path);
    TranslateReport(t.Mgr(), report);
    EXPECT_TRUE(Memos(report).startsWith(QStringLiteral("mCaption=Label")));
}

TEST(ReportLngFile, AMissingOrBrokenFileRaisesAndIsTriedAgain)
{
    loc_test::TLangTestApp t;
    TfrxReport report;
    // The message is compared as well as the throw, so the exception is caught by hand.
    // ADD_FAILURE reports the case in which nothing is thrown.
    try {
        TranslateReport(t.Mgr(), 2, report);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Error loading reports language file.\r\n") + t.Dir() + QStringLiteral("/FR3_EN.lng."));
    }
    // The file now exists but its elements are not closed, which gives another message than a
    // missing file. Only the first line of it is compared.
    loc_test::WriteFile(t.Dir() + QStringLiteral("/FR3_EN.lng"), QStringLiteral("<FR3MetaInfo><Reports>"));
    try {
        TranslateReport(t.Mgr(), 2, report);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Error loading interface localization.\r\n"))) << e.what();
    }
    // Mended on disk, the next load reads it (the broken one was not kept).
    loc_test::WriteFile(t.Dir() + QStringLiteral("/FR3_EN.lng"), Fr3Xml({}));
    // A language file without any Report element is valid: a report with no entry is left as it is
    // and raises nothing.
    EXPECT_NO_THROW(TranslateReport(t.Mgr(), 2, report));
    try {
        // An ID the dictionary does not know is refused by its number, before any file name comes
        // into the message.
        TranslateReport(t.Mgr(), 77, report);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Unknown report language ID=77."));
    }
}

TEST(ReportLngFile, TheBaseFileListsEveryTextViewOfTheTemplatesForTheEditor)
{
    auto dir = testing_support::MakeTempDir();
    // The templates lie at different depths, one folder down and two, so the builder has to search
    // the tree below the folder it is given.
    QDir().mkpath(dir->filePath(QStringLiteral("Common")));
    QDir().mkpath(dir->filePath(QStringLiteral("ClientReports/X")));
    loc_test::WriteFile(dir->filePath(QStringLiteral("Common/Label.fr3")), QString::fromUtf8(kTemplate));
    // A customer's copy of the same file name adds only what the first lacks.
    loc_test::WriteFile(dir->filePath(QStringLiteral("ClientReports/X/Label.fr3")),
                        QString::fromUtf8(kTemplate).replace(QStringLiteral("mEmpty"), QStringLiteral("mCustomer")));
    const IXMLFR3MetaInfo base = BuildReportLngFile(dir->path(), QStringLiteral("RU"), QStringLiteral("Русский"));
    const QString file = dir->filePath(QStringLiteral("FR3_RU.lng"));
    base.SaveToFile(file);

    const IXMLFR3MetaInfo doc = LoadFR3MetaInfo(file);
    EXPECT_EQ(doc.LngCode(), QStringLiteral("RU"));
    // Both templates are called Label.fr3 and share one Report element, because entries are found
    // by file name without the folder.
    ASSERT_EQ(doc.Reports().Count(), 1);
    const IXMLReportType label = doc.Reports().Item(0);
    EXPECT_EQ(label.FileName(), QStringLiteral("Label.fr3"));
    QStringList names;
    for (const IXMLFrxMemoViewType& m : label.Items())
        names << m.Name();
    // The three memos of the ClientReports copy come first, then mEmpty, the one that only the
    // Common template has. mCaption and mWeight are in both and appear once; the barcode does not
    // appear.
    EXPECT_EQ(names, (QStringList{QStringLiteral("mCaption"), QStringLiteral("mWeight"), QStringLiteral("mCustomer"),
                                  QStringLiteral("mEmpty")}));
    const IXMLFrxMemoViewType weight = FindFR3MemoNode(doc, QStringLiteral("Label.fr3"), QStringLiteral("mWeight"));
    EXPECT_EQ(weight.Text(), QStringLiteral("Масса нетто: [Weight] кг"));
    EXPECT_EQ(weight.Hash(), LngTextHash(QStringLiteral("Масса нетто: [Weight] кг")));
    // Pins the hash of one known text. The language files store these hashes, so another way of
    // computing them would no longer match the entries already written.
    EXPECT_EQ(LngTextHash(QStringLiteral("Настройка")), QStringLiteral("BAA2025B9F3AFAF0158BD40392043B31"));

    // The editor's round trip: the working document from the base file, the
    // target's translations copied in, saved, and applied to the template.
    TXMLTransMgr mgr;
    // The file is loaded twice to give two separate documents: a translation written into the
    // target must not change the source.
    mgr.XMLFR3TransFrom = LoadFR3MetaInfo(file);
    mgr.XMLFR3NewTransTo = LoadFR3MetaInfo(file);
    FindFR3MemoNode(mgr.XMLFR3NewTransTo, QStringLiteral("Label.fr3"), QStringLiteral("mCaption")).SetText(QStringLiteral("Label"));
    // The source document is registered under language 1 and the target under language 2, the IDs
    // the rest of the program uses for Russian and English.
    mgr.CreateXMLDOMTransFromAndAddToDct(1);
    mgr.CreateXMLDOMTransToAndAddToDct(2);
    // A second document for the same language is refused, and the check below shows that the first
    // is still in place with its one report.
    EXPECT_THROW(mgr.CreateXMLDOMTransToAndAddToDct(2), Exception);
    EXPECT_EQ(mgr.TransToDct().at(2)->XMLFR3Trans.Reports().Count(), 1);

    loc_test::TLangTestApp t;
    // Saved under the name that belongs to ID 2, so that the translator of this test finds it.
    mgr.XMLFR3NewTransTo.SaveToFile(t.Dir() + QStringLiteral("/FR3_EN.lng"));
    TfrxReport report;
    report.LoadFromFile(dir->filePath(QStringLiteral("Common/Label.fr3")));
    TranslateReport(t.Mgr(), 2, report);
    // Only mCaption was translated, so the other memos get the Russian text the target took over
    // from the base file. mCustomer has an entry but no view in this template and is passed over.
    EXPECT_EQ(Memos(report), QStringLiteral("mCaption=Label|mWeight=Масса нетто: [Weight] кг|mEmpty=Примечание"));
}

TEST(ReportLngFile, TheShippedBaseFileHoldsEveryTemplateOfTheProgram)
{
    const QString program = testing_support::ProgramDir();
    const IXMLFR3MetaInfo shipped = LoadFR3MetaInfo(program + QStringLiteral("/languages/FR3_RU.lng"));
    // Builds the file anew from the program's templates, so an edited, added or removed text shows
    // up as a difference from the stored file.
    const IXMLFR3MetaInfo fresh = BuildReportLngFile(program + QStringLiteral("/reports"), QStringLiteral("RU"), QStringLiteral("Русский"));
    // Flattens a document into lines of the form file/memo=text#hash, so that a failed comparison
    // names the entries that differ.
    auto entries = [](const IXMLFR3MetaInfo& doc) {
        QStringList all;
        for (const IXMLReportType& r : doc.Reports().Items())
            for (const IXMLFrxMemoViewType& m : r.Items())
                all << r.FileName() + QLatin1Char('/') + m.Name() + QLatin1Char('=') + m.Text() + QLatin1Char('#') + m.Hash();
        return all;
    };
    // The lists are compared in order, so the same entries in another sequence fail too. The
    // message gives the command that writes the file again.
    EXPECT_EQ(entries(shipped), entries(fresh)) << "run pabulon_mkfr3lng reports languages/FR3_RU.lng";
    EXPECT_EQ(shipped.LngCode(), QStringLiteral("RU"));
}

// The shipped English file translates every text of the templates that has
// Russian words, for the text the base file holds now (the same hash), so
// that a print in English shows no Russian head; scripts/report-texts-to-lng
// writes it from the base file and its table of translations.
TEST(ReportLngFile, TheShippedEnglishFileTranslatesEveryRussianTextOfTheTemplates)
{
    const QString program = testing_support::ProgramDir();
    const IXMLFR3MetaInfo base = LoadFR3MetaInfo(program + QStringLiteral("/languages/FR3_RU.lng"));
    const IXMLFR3MetaInfo english = LoadFR3MetaInfo(program + QStringLiteral("/languages/FR3_EN.lng"));
    EXPECT_EQ(english.LngCode(), QStringLiteral("EN"));
    // Keyed by file and memo because a memo name such as mCaption can occur in more than one
    // template. For a repeated key the last entry stays.
    QMap<QString, std::pair<QString, QString>> translated; // file/memo: text, hash
    for (const IXMLReportType& r : english.Reports().Items())
        for (const IXMLFrxMemoViewType& m : r.Items())
            translated.insert(r.FileName() + QLatin1Char('/') + m.Name(), {m.Text(), m.Hash()});
    // The range is the Unicode block of Cyrillic letters; one such letter is enough to call a text
    // Russian.
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    // What stands outside the brackets is printed as it is.
    static const QRegularExpression expressions(QStringLiteral("\\[[^\\]]*\\]"));
    int checked = 0;
    for (const IXMLReportType& r : base.Reports().Items())
        for (const IXMLFrxMemoViewType& m : r.Items()) {
            // Texts without Cyrillic letters, such as a bare "[Weight]", need no English entry and
            // are not counted.
            if (!m.Text().contains(cyrillic))
                continue;
            ++checked;
            const QString key = r.FileName() + QLatin1Char('/') + m.Name();
            const auto it = translated.constFind(key);
            if (it == translated.constEnd()) {
                ADD_FAILURE() << "not translated: " << key.toStdString() << " " << m.Text().toStdString();
                continue;
            }
            // An English entry carries the hash of the Russian text it was made from. When a
            // template text changes, the base hash changes with it and this fails until the entry
            // is translated again.
            EXPECT_EQ(it->second, m.Hash()) << "translated from another text: " << key.toStdString();
            EXPECT_FALSE(QString(it->first).remove(expressions).contains(cyrillic)) << key.toStdString();
        }
    // Without a lower bound the test would pass on an empty base file, as the loop would have
    // nothing to check.
    EXPECT_GT(checked, 300);
}
