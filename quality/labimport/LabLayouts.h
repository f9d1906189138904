#pragma once
// The report layouts of the four known laboratories, each read into one
// analysis of its laboratory. Elements and attributes a layout does not
// name are ignored; a missing one reads as empty, except where a layout
// cannot be navigated without it.

#include "quality/labimport/Laboratory.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace pugi {
class xml_node;
} // namespace pugi

// The report metadata of the CVAS and YARVET layouts, never a result.
bool IsNameInList(const QString& name, const QStringList& names);
const QStringList& LabReportMetadataNames();

// Laboratory 50: results as "ObservedValue..." elements, the parameter code
// serving as the unit name.
class TEurofinsAgroLabImporter : public TLaboratory {
public:
    static constexpr int kID = 50;
    explicit TEurofinsAgroLabImporter(ILabImportStore& store) : TLaboratory(kID, false, store) {}
    void Parse(const TLabReportDocument& report, const TSampleChooser& choose) override;
    // The first child element whose local name (without prefix) is `name`.
    static bool FindChildNode(const pugi::xml_node& node, const char* name, pugi::xml_node& found);
};

// Laboratory 51: one "Sample_Data" with a "Value" per parameter, no units.
class TFendrillLabImporter : public TLaboratory {
public:
    static constexpr int kID = 51;
    explicit TFendrillLabImporter(ILabImportStore& store) : TLaboratory(kID, true, store) {}
    void Parse(const TLabReportDocument& report, const TSampleChooser& choose) override;
};

// Laboratory 52: as 51 with a "unit" per parameter.
class TCVASLabImporter : public TLaboratory {
public:
    static constexpr int kID = 52;
    explicit TCVASLabImporter(ILabImportStore& store) : TLaboratory(kID, false, store) {}
    void Parse(const TLabReportDocument& report, const TSampleChooser& choose) override;
};

// Laboratory 53: several samples a report, values in "%CP" taken on the
// sample's crude protein on dry matter.
class TYARVETLabImporter : public TLaboratory {
public:
    static constexpr int kID = 53;
    explicit TYARVETLabImporter(ILabImportStore& store) : TLaboratory(kID, false, store) {}
    void Parse(const TLabReportDocument& report, const TSampleChooser& choose) override;
    // Only "," "-" "." and the digits; empty gives 0, else a number with ".".
    static double ParseReportNumber(const QString& text);
    double GetCPInDM(const pugi::xml_node& sample);

private:
    static constexpr double kNotLookedUp = -123456.0;
    double FCPValue = kNotLookedUp;
};
