#pragma once
// One laboratory report opened for import: the known laboratories in their
// fixed order, the one whose signature the report holds, and its analysis
// read from the report.
//
//   TLabAnalyzesImporter importer(fileName, store);   // refuses a damaged file
//   importer.Parse(chooser);                          // ELaboratoryError: no known laboratory
//   TAnalysis& a = importer.Laboratory()->Analysis(0);

#include "quality/labimport/Laboratory.h"

#include <QString>
#include <memory>
#include <vector>

class TLabReportDocument;

// The known laboratories, owned, in the order they are matched.
class TLaboratoryList {
public:
    explicit TLaboratoryList(ILabImportStore& store);
    ~TLaboratoryList();
    int Count() const { return int(FItems.size()); }
    TLaboratory& Item(int index) const { return *FItems.at(size_t(index)); }

private:
    std::vector<std::unique_ptr<TLaboratory>> FItems;
};

class TLabAnalyzesImporter {
public:
    // Reads and checks the file and recognises its laboratory (none: no
    // known one). A file refused as a document raises ELabReportError.
    TLabAnalyzesImporter(const QString& fileName, ILabImportStore& store);
    // The same over the report's bytes (a file already read).
    TLabAnalyzesImporter(const QString& fileName, const QByteArray& bytes, ILabImportStore& store);
    ~TLabAnalyzesImporter();

    const QString& Filename() const { return FFileName; }
    TLaboratory* Laboratory() const { return FLaboratory; }
    int AnalysisCount() const { return FLaboratory ? FLaboratory->AnalysisCount() : 0; }
    // Reads the analysis; ELaboratoryError without a known laboratory.
    bool Parse(const TSampleChooser& choose = {});

private:
    void DetectLaboratory();
    QString FFileName;
    std::unique_ptr<TLabReportDocument> FReport;
    TLaboratoryList FLaboratoryList;
    TLaboratory* FLaboratory = nullptr;
};
