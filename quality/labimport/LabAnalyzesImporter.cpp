/*
 * Opens a report, finds the laboratory that recognises its text and hands the parsing to it.
 * Detection runs once, at the end of construction, when the document and the laboratories already
 * exist; Parse relies on its result.
 */
#include "quality/labimport/LabAnalyzesImporter.h"

#include "localisation/LCStrings.h"
#include "quality/labimport/LabLayouts.h"
#include "quality/labimport/LabReportXml.h"

TLaboratoryList::TLaboratoryList(ILabImportStore& store)
{
    // The order matters: detection takes the first match, so an earlier entry wins over a later
    // one.
    FItems.push_back(std::make_unique<TEurofinsAgroLabImporter>(store));
    FItems.push_back(std::make_unique<TFendrillLabImporter>(store));
    FItems.push_back(std::make_unique<TCVASLabImporter>(store));
    FItems.push_back(std::make_unique<TYARVETLabImporter>(store));
}

TLaboratoryList::~TLaboratoryList() = default;

TLabAnalyzesImporter::TLabAnalyzesImporter(const QString& fileName, ILabImportStore& store)
    : TLabAnalyzesImporter(fileName, TLabReportDocument::ReadFile(fileName), store)
{
}

TLabAnalyzesImporter::TLabAnalyzesImporter(const QString& fileName, const QByteArray& bytes, ILabImportStore& store)
    : FFileName(fileName), FReport(std::make_unique<TLabReportDocument>(bytes)), FLaboratoryList(store)
{
    DetectLaboratory();
}

TLabAnalyzesImporter::~TLabAnalyzesImporter() = default;

void TLabAnalyzesImporter::DetectLaboratory()
{
    FLaboratory = nullptr;
    // The pointer refers to an object owned by FLaboratoryList and is valid as long as the
    // importer lives.
    for (int i = 0; i < FLaboratoryList.Count() && !FLaboratory; ++i)
        if (FLaboratoryList.Item(i).FindSignature(FReport->Text()))
            FLaboratory = &FLaboratoryList.Item(i);
}

bool TLabAnalyzesImporter::Parse(const TSampleChooser& choose)
{
    if (!FLaboratory)
        throw ELaboratoryError(LC("Выбранный файл не является анализом какой-либо известной программе лаборатории"));
    FLaboratory->Parse(*FReport, choose);
    return true;
}
