// The sample report of each laboratory read into its analysis, the rules of
// each layout on reports written here, and reports refused as documents.
#include "tests/quality/labimport/MemoryLabStore.h"

#include "quality/labimport/LabAnalyzesImporter.h"
#include "quality/labimport/LabLayouts.h"
#include "quality/labimport/LabReportXml.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The macro must be a string literal, because it is joined with "/" at compile time.
QString Example(const char* name) { return QStringLiteral(PABULON_LAB_EXAMPLES "/") + QString::fromLatin1(name); }

// One expected result. The unit is the name written in the report or given by the layout, not the
// program's own unit, which comes only with a mapping.
struct TItemCase {
    const char* SourceID;
    const char* Unit;
    double Value;
};

// One sample report and what must come out of it. LabID is a key of TMemoryLabStore::Labs, and
// Items stand in the order in which the analysis holds them.
struct TSampleCase {
    const char* File;
    int LabID;
    const char* SampleNo;
    const char* Description;
    QDate Date;
    std::vector<TItemCase> Items;
};

class LabLayouts : public ::testing::Test {
protected:
    // A report of one layout from its text.
    TAnalysis& Read(const QByteArray& xml, const TSampleChooser& choose = {})
    {
        // The fixture keeps the importer because the returned reference points into it. The next
        // Read replaces it, so an earlier reference must not be used after that; Store stays and
        // carries the mappings over. The refusal test counts on an Exception leaving one of these
        // three statements.
        Importer = std::make_unique<TLabAnalyzesImporter>(QStringLiteral("test.xml"), xml, Store);
        Importer->Parse(choose);
        return Importer->Laboratory()->Analysis(0);
    }
    // Declared before Importer, so it is destroyed after the importer that was built on it.
    TMemoryLabStore Store;
    std::unique_ptr<TLabAnalyzesImporter> Importer;
};

TEST_F(LabLayouts, EachSampleReportIsReadIntoItsLaboratorysAnalysis)
{
    const std::vector<TSampleCase> cases = {
        {"agro-sample.xml", 50, "EA-412", "", QDate(2026, 3, 14),
         {{"DS", "DS", 875}, {"RE", "RE", 352.5}, {"RAS", "RAS", 61}, {"SUI", "SUI", 74}}},
        {"fendrill-sample.xml", 51, "F-118", "Feed wheat", QDate(2026, 3, 21),
         {{"Protein", "", 12.5}, {"Fat", "", 1.5}, {"Fibre", "", 2.7}}},
        {"cvas-sample.xml", 52, "C-7781", "Maize silage", QDate(2026, 4, 2),
         {{"CP", "%DM", 8.4}, {"Oil", "%DM", 3.1}, {"Ash", "%DM", 4.2}}},
        // The second sample, as chosen; Lys in % of crude protein on its CP of 40.
        {"yarvet-sample.xml", 53, "Y-302", "Haylage second cut", QDate(2026, 5, 7),
         {{"CP", "%DM", 40}, {"Lys", "%CP", 2}, {"VEM", "units", 880}}},
    };
    for (const TSampleCase& c : cases) {
        SCOPED_TRACE(c.File);
        // The laboratory is recognised from the report while the importer is constructed, so it
        // can be checked before Parse.
        TLabAnalyzesImporter importer(Example(c.File), Store);
        ASSERT_TRUE(importer.Laboratory());
        EXPECT_EQ(importer.Laboratory()->ID(), c.LabID);
        QStringList offered;
        // The index counts from 0, so 1 takes the second sample. `offered` stays empty when the
        // chooser is not called.
        ASSERT_TRUE(importer.Parse([&](const QStringList& texts, int& index) {
            offered = texts;
            index = 1;
            return true;
        }));
        // Only laboratory 53 has a report with several samples: there the list must be filled, for
        // the other three it must be empty.
        EXPECT_EQ(offered.isEmpty(), c.LabID != 53);
        // Also 1 for the report with several samples, because only the chosen one becomes an
        // analysis.
        ASSERT_EQ(importer.AnalysisCount(), 1);
        const TAnalysis& a = importer.Laboratory()->Analysis(0);
        EXPECT_EQ(a.ID(), QString::fromUtf8(c.SampleNo));
        EXPECT_EQ(a.AnalysisSourceDescription(), QString::fromUtf8(c.Description));
        EXPECT_EQ(a.Date().date(), c.Date);
        ASSERT_EQ(a.Count(), int(c.Items.size()));
        for (int i = 0; i < a.Count(); ++i) {
            EXPECT_EQ(a.Item(i).SourceID(), QString::fromLatin1(c.Items[size_t(i)].SourceID));
            EXPECT_EQ(a.Item(i).SourceMeasureUnitName(), QString::fromLatin1(c.Items[size_t(i)].Unit));
            EXPECT_DOUBLE_EQ(a.Item(i).Value(), c.Items[size_t(i)].Value);
        }
    }
}

TEST_F(LabLayouts, TheLayoutsFilterTheirValuesAsEachLaboratoryWritesThem)
{
    // Fendrill: the minus and the percent sign go, a value without digits is left out.
    const TAnalysis& f = Read("<R><Sample_Data><Sample_No Value='1'/><Date_Printed Value='01.02.2026'/>"
                              "<A Value='-1,5'/><B Value='12 %'/><C Value='--'/></Sample_Data></R>");
    // Of the five elements Sample_No and Date_Printed are no results and C has no digits, which
    // leaves A and B. The comma in -1,5 is read as a decimal sign here, while the CVAS layout
    // refuses it.
    ASSERT_EQ(f.Count(), 2);
    EXPECT_DOUBLE_EQ(f.Item(0).Value(), 1.5);
    EXPECT_DOUBLE_EQ(f.Item(1).Value(), 12);
    // CVAS: no unit, or report metadata, is no result.
    const TAnalysis& c = Read("<R><Sample_Data><datecompleted Value='01/02/2026'/><A Value='3'/>"
                              "<batch Value='4' unit='x'/><B Value='5.5' unit='%'/></Sample_Data></R>");
    // A has no unit, and batch is left out although it has one; only B remains.
    ASSERT_EQ(c.Count(), 1);
    EXPECT_EQ(c.Item(0).SourceID(), QStringLiteral("B"));
    // YARVET: % of crude protein without a CP on dry matter is 0; one
    // sample asks no choice; an element without a unit but VEM is ignored.
    bool asked = false;
    // The chooser both notes that it was called and accepts, so a needless question is caught by
    // `asked` and not by a failed import.
    const TAnalysis& y = Read("<R><Sample_Data><datesampled Value='01/02/2026'/><Lys Value='5' unit='%CP'/>"
                              "<VEM Value='900'/><X Value='7'/></Sample_Data></R>",
                              [&](const QStringList&, int&) { return asked = true; });
    EXPECT_FALSE(asked);
    // Lys stays in the analysis with the value 0 instead of being dropped, and VEM gets the unit
    // "units", which the report does not contain. X is the ignored one.
    ASSERT_EQ(y.Count(), 2);
    EXPECT_DOUBLE_EQ(y.Item(0).Value(), 0);
    EXPECT_EQ(y.Item(1).SourceMeasureUnitName(), QStringLiteral("units"));
}

TEST_F(LabLayouts, DamagedOrUnreadableReportsAreRefused)
{
    // Every tag is closed, so the 200 levels are the only reason to refuse it.
    const QByteArray deep = QByteArray("<a>").repeated(200) + QByteArray("</a>").repeated(200);
    QByteArray huge("<AgriculturalSample>");
    // The text alone reaches MaxFileSize, and the tags around it take the report over the limit.
    // It is well formed and bears a known signature, so nothing but its size is wrong.
    huge += QByteArray(int(LabReportLimits::MaxFileSize), 'x');
    huge += "</AgriculturalSample>";
    const std::vector<QByteArray> refused = {
        "<AgriculturalSample><SerialID>1</Serial",                                            // not XML
        deep,                                                                                 // too deep
        huge,                                                                                 // too big
        "<!DOCTYPE r [<!ENTITY e 'AgriculturalSample'>]><r>&e;</r>",                           // no entity expansion
        "<R><Sample_Data><datecompleted Value='13/45/2026'/></Sample_Data></R>",                // a date that is none
        "<R><Sample_Data><datecompleted Value='01/02/2026'/><A Value='1,5' unit='%'/></Sample_Data></R>", // "," in CVAS
        "<R><Sample_Data><datecompleted Value='01/02/2026'/><A Value='1.2.3' unit='%'/></Sample_Data></R>",
        "<r><AgriculturalSample><SamplingDateTime>2026-01-01T00:00:00Z</SamplingDateTime></AgriculturalSample></r>",
        "<r><AgriculturalSample><SamplingDateTime>2026-01-01T00:00:00Z</SamplingDateTime><SpecifiedSampleObservationResult>"
        "<ObservedValueSpecifiedSampleObservationResultCharacteristic><MethodParameterID>A</MethodParameterID>"
        "<MeasuredValueMeasure>12,5abc</MeasuredValueMeasure></ObservedValueSpecifiedSampleObservationResultCharacteristic>"
        "</SpecifiedSampleObservationResult></AgriculturalSample></r>",                          // no silent truncation
        "<r><AgriculturalSample><SamplingDateTime>2026-01-01T00:00:00Z</SamplingDateTime><SpecifiedSampleObservationResult>"
        "<ObservedValueSpecifiedSampleObservationResultCharacteristic><MethodParameterID>A</MethodParameterID>"
        "<MeasuredValueMeasure>1" + QByteArray(400, '0') + "</MeasuredValueMeasure></ObservedValueSpecifiedSampleObservationResultCharacteristic>"
        "</SpecifiedSampleObservationResult></AgriculturalSample></r>",                          // not finite
        "<R><Other datesampled='1'/></R>",                                                    // no sample
        "<R><Sample_Data/><Sample_Data/><Other datesampled='1'/></R>",                        // choice cancelled
        "<R><Unknown/></R>",                                                                  // no known laboratory
    };
    for (const QByteArray& xml : refused) {
        // Cut to 120 characters, as the oversized report would otherwise flood the output of a
        // failure.
        SCOPED_TRACE(xml.left(120).toStdString());
        // One chooser serves all reports. It declines, which matters only for the report with two
        // samples; the others are refused for what they contain.
        EXPECT_THROW(Read(xml, [](const QStringList&, int&) { return false; }), Exception);
    }
}

TEST_F(LabLayouts, AMappingLearnedOnceMapsTheNextReportOfTheLaboratory)
{
    {
        // CP and Fat share the unit %DM while Ash has g, so a unit mapped through CP must reach
        // Fat and leave Ash alone.
        TAnalysis& a = Read(R"(<R><Sample_Data><datecompleted Value='01/02/2026'/><CP Value='8' unit='%DM'/>
                               <Fat Value='3' unit='%DM'/><Ash Value='4' unit='g'/></Sample_Data></R>)");
        // The setters write through to Store at once; there is no separate saving step before the
        // next report is read.
        a.ItemBySrcQltID(QStringLiteral("CP"))->SetQlt(7);
        a.ItemBySrcQltID(QStringLiteral("CP"))->SetQltOnType(2);
        // One unit name mapped maps every parameter reported in it.
        a.ItemBySrcQltID(QStringLiteral("CP"))->SetMeasure(4);
        EXPECT_EQ(a.ItemBySrcQltID(QStringLiteral("Fat"))->MeasureID(), 4);
        // 0 means not mapped.
        EXPECT_EQ(a.ItemBySrcQltID(QStringLiteral("Ash"))->MeasureID(), 0);
    }
    // A new importer on the same Store. `a` is no longer valid from here on, which is why its
    // block has ended.
    const TAnalysis& next = Read("<R><Sample_Data><datecompleted Value='02/02/2026'/><CP Value='9' unit='%DM'/></Sample_Data></R>");
    EXPECT_EQ(next.Item(0).QltID(), 7);
    EXPECT_EQ(next.Item(0).QltOnType(), 2);
    EXPECT_EQ(next.Item(0).MeasureID(), 4);
    // Setting 0 takes the mapping out of the store. CP was the only parameter mapped, so Qlts must
    // be empty afterwards; the mapped unit is not looked at.
    next.Item(0).SetQlt(0);
    EXPECT_TRUE(Store.Qlts.empty());
}

} // namespace
