/*
 * Turns a report's XML tree into the items of one analysis, with a separate Parse for each
 * laboratory. Each one creates the analysis, sets its number and date, then walks sibling elements
 * and adds those that carry a result. The first layout looks elements up by local name, because
 * they may have a namespace prefix; the other three read "Value" attributes below "Sample_Data"
 * and share the helpers for the sample's head. The last one also lets the caller choose among
 * samples and converts values given relative to crude protein.
 */
#include "quality/labimport/LabLayouts.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "quality/labimport/LabReportXml.h"

#include <cstring>
#include <pugixml.hpp>

namespace {

using namespace LabReportText;

// A missing element or attribute gives an empty text, since pugixml returns null handles that can
// be read further.
QString ValueOf(const pugi::xml_node& sample, const char* name)
{
    return Of(sample.child(name).attribute("Value").value());
}

QString NodeName(const pugi::xml_node& node) { return Of(node.name()); }

// The sample number, description and the description's stand-in.
void ReadSampleHead(TAnalysis& analysis, const pugi::xml_node& sample)
{
    analysis.SetID(ValueOf(sample, "Sample_No"));
    QString desc = ValueOf(sample, "Desc_1");
    // "Type" stands in only when "Desc_1" is absent or empty.
    if (desc.isEmpty())
        desc = ValueOf(sample, "Type");
    analysis.SetAnalysisSourceDescription(desc);
}

[[noreturn]] void Missing(const char* name)
{
    throw ELabReportError(Fmt(LC("В файле анализа нет элемента \"%s\"."), QString::fromLatin1(name)));
}

} // namespace

bool IsNameInList(const QString& name, const QStringList& names) { return names.contains(name); }

// The comparison with these names is exact, including case: "batch" is left out, "Batch" would not
// be.
const QStringList& LabReportMetadataNames()
{
    static const QStringList kNames = {
        QStringLiteral("LabID"),    QStringLiteral("batch"),      QStringLiteral("code"),
        QStringLiteral("account"),  QStringLiteral("Name"),       QStringLiteral("version"),
        QStringLiteral("regression"), QStringLiteral("datesampled"), QStringLiteral("datearrived"),
        QStringLiteral("lastname"), QStringLiteral("firstname"),  QStringLiteral("business")};
    return kNames;
}

// ---------------------------------------------------------------- 50

bool TEurofinsAgroLabImporter::FindChildNode(const pugi::xml_node& node, const char* name, pugi::xml_node& found)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const char* full = child.name();
        const char* colon = std::strrchr(full, ':');
        // Compares what follows the last colon, so "ns:SerialID" and "SerialID" both match
        // "SerialID". When nothing matches, `found` keeps its former value.
        if (std::strcmp(colon ? colon + 1 : full, name) == 0) {
            found = child;
            return true;
        }
    }
    return false;
}

void TEurofinsAgroLabImporter::Parse(const TLabReportDocument& report, const TSampleChooser&)
{
    TAnalysis& analysis = NewAnalysis();
    pugi::xml_node sample, results, first, node;
    if (!FindChildNode(report.Root(), "AgriculturalSample", sample))
        Missing("AgriculturalSample");
    FindChildNode(sample, "SerialID", node);
    analysis.SetID(Of(node.child_value()).trimmed());
    // Cleared because a failed search leaves `node` as it was: without this, a report lacking
    // "SamplingDateTime" would have its serial number read as the date.
    node = pugi::xml_node();
    FindChildNode(sample, "SamplingDateTime", node);
    analysis.SetDate(XmlSchemaDateTime(Of(node.child_value())));
    if (!FindChildNode(sample, "SpecifiedSampleObservationResult", results))
        Missing("SpecifiedSampleObservationResult");
    if (!FindChildNode(results, "ObservedValueSpecifiedSampleObservationResultCharacteristic", first))
        Missing("ObservedValueSpecifiedSampleObservationResultCharacteristic");
    // Starts at the first result and visits the later siblings whatever their names; the two
    // lookups inside decide whether an element is a result.
    for (pugi::xml_node p = first; p; p = p.next_sibling()) {
        if (p.type() != pugi::node_element)
            continue;
        pugi::xml_node id, value;
        // A result without its code or value is left out.
        if (!FindChildNode(p, "MethodParameterID", id) || !FindChildNode(p, "MeasuredValueMeasure", value))
            continue;
        const QString code = Of(id.child_value()).trimmed();
        const QString text = Of(value.child_value()).trimmed();
        if (code.isEmpty() || text.isEmpty())
            continue;
        // This layout gives no unit, so the code goes in twice, as the parameter and as the unit
        // name to be mapped.
        analysis.AddItem(code, code, Number(text, QLatin1Char('.')));
    }
}

// ---------------------------------------------------------------- 51

void TFendrillLabImporter::Parse(const TLabReportDocument& report, const TSampleChooser&)
{
    TAnalysis& analysis = NewAnalysis();
    // Without "Sample_Data" this is a null node: the number and description are empty and the loop
    // below adds nothing.
    const pugi::xml_node sample = report.Root().child("Sample_Data");
    ReadSampleHead(analysis, sample);
    analysis.SetDate(MonthDayYear(ValueOf(sample, "Date_Printed"), QStringLiteral("./-")));
    static const QStringList kHead = {QStringLiteral("Sample_No"), QStringLiteral("Desc_1"), QStringLiteral("Date_Printed"),
                                      QStringLiteral("Type")};
    for (pugi::xml_node p = sample.first_child(); p; p = p.next_sibling()) {
        if (p.type() != pugi::node_element || IsNameInList(NodeName(p), kHead))
            continue;
        // Drops everything but digits and commas, so "<0,5 %" becomes "0,5"; a text with none of
        // these is no result.
        const QString kept = Keep(Of(p.attribute("Value").value()), QStringLiteral(","));
        if (kept.isEmpty())
            continue;
        analysis.AddItem(NodeName(p), QString(), Number(kept, QLatin1Char(',')));
    }
}

// ---------------------------------------------------------------- 52

void TCVASLabImporter::Parse(const TLabReportDocument& report, const TSampleChooser&)
{
    TAnalysis& analysis = NewAnalysis();
    const pugi::xml_node sample = report.Root().child("Sample_Data");
    ReadSampleHead(analysis, sample);
    analysis.SetDate(MonthDayYear(ValueOf(sample, "datecompleted"), QStringLiteral("/")));
    static const QStringList kHead = {QStringLiteral("Sample_No"), QStringLiteral("Desc_1"), QStringLiteral("datecompleted"),
                                      QStringLiteral("Type")};
    for (pugi::xml_node p = sample.first_child(); p; p = p.next_sibling()) {
        // An element counts as a result only if it has a "unit" attribute, even an empty one, and
        // is neither a head field nor report metadata.
        if (p.type() != pugi::node_element || IsNameInList(NodeName(p), kHead) || !p.attribute("unit") ||
            IsNameInList(NodeName(p), LabReportMetadataNames()))
            continue;
        // Both separators survive here, and the point is the one handed to Number as the decimal
        // sign.
        const QString kept = Keep(Of(p.attribute("Value").value()), QStringLiteral(",."));
        if (kept.isEmpty())
            continue;
        analysis.AddItem(NodeName(p), Of(p.attribute("unit").value()), Number(kept, QLatin1Char('.')));
    }
}

// ---------------------------------------------------------------- 53

double TYARVETLabImporter::ParseReportNumber(const QString& text)
{
    const QString kept = Keep(text, QStringLiteral(",-."));
    return kept.isEmpty() ? 0.0 : Number(kept, QLatin1Char('.'));
}

double TYARVETLabImporter::GetCPInDM(const pugi::xml_node& sample)
{
    // The sentinel marks a protein value not found yet; once found, it is reused for later "%CP"
    // items without another search.
    if (FCPValue != kNotLookedUp)
        return FCPValue;
    // A sample may list "CP" more than once in different units, and only the one in "%DM" will do
    // as the base.
    for (pugi::xml_node p = sample.child("CP"); p; p = p.next_sibling("CP"))
        if (std::strcmp(p.attribute("unit").value(), "%DM") == 0) {
            FCPValue = ParseReportNumber(Of(p.attribute("Value").value()));
            return FCPValue;
        }
    // Not stored in FCPValue, so the next call searches again.
    return 0;
}

void TYARVETLabImporter::Parse(const TLabReportDocument& report, const TSampleChooser& choose)
{
    TAnalysis& analysis = NewAnalysis();
    std::vector<pugi::xml_node> samples;
    for (pugi::xml_node s = report.Root().child("Sample_Data"); s; s = s.next_sibling("Sample_Data"))
        samples.push_back(s);
    if (samples.empty())
        throw ELabReportError(LC("В файле анализа нет ни одного образца."));
    int chosen = 0;
    // With a single sample the chooser is not called and index 0 is used.
    if (samples.size() > 1) {
        QStringList descriptions;
        for (const pugi::xml_node& s : samples)
            descriptions << ValueOf(s, "Desc_1");
        // The chooser's index is checked as well as its answer, because it is used directly to
        // pick from `samples`; with three samples only 0 to 2 pass.
        if (!choose || !choose(descriptions, chosen) || chosen < 0 || chosen >= int(samples.size()))
            throw ELabReportError(LC("Образец для загрузки не выбран."));
    }
    const pugi::xml_node sample = samples[size_t(chosen)];
    ReadSampleHead(analysis, sample);
    analysis.SetDate(MonthDayYear(ValueOf(sample, "datesampled"), QStringLiteral("/")));
    static const QStringList kHead = {QStringLiteral("Sample_No"), QStringLiteral("Desc_1"), QStringLiteral("datesampled"),
                                      QStringLiteral("Type")};
    bool vemAdded = false;
    for (pugi::xml_node p = sample.first_child(); p; p = p.next_sibling()) {
        const QString name = NodeName(p);
        const bool vem = name == QLatin1String("VEM");
        // "VEM" is let through without a "unit" attribute; other elements need one.
        if (p.type() != pugi::node_element || IsNameInList(name, kHead) || !(p.attribute("unit") || vem) ||
            IsNameInList(name, LabReportMetadataNames()))
            continue;
        const double value = ParseReportNumber(Of(p.attribute("Value").value()));
        // An empty value also parses as 0, so blank and zero results are both left out.
        if (value == 0)
            continue;
        const QString unit = Of(p.attribute("unit").value());
        if (vem) {
            // Only the first "VEM" with a nonzero value is kept. The zero check comes earlier, so
            // an empty one does not take its place.
            if (!vemAdded)
                analysis.AddItem(name, QStringLiteral("units"), value);
            vemAdded = true;
        } else if (unit == QLatin1String("%CP")) {
            // The value is a percentage of the protein, and the protein a percentage of dry
            // matter: 60 %CP with a protein of 15 %DM gives 60 * 15 / 100 = 9. The unit name stays
            // "%CP", so that is the name to be mapped.
            analysis.AddItem(name, unit, value * GetCPInDM(sample) / 100);
        } else {
            analysis.AddItem(name, unit, value);
        }
    }
}
