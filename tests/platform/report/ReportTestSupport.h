#pragma once
// Helpers of the report tests: the program's formatting for the engine,
// in-memory tables from rows, the test templates, and reading exports back.

#include "platform/dataset/MemTable.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportServices.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace report_test {

// The templates of the tests: <folder>/<name>.fr3.
QString TemplatePath(const QString& name);

// The program's formatting for the engine and no other hook (each test
// sets its own), handed to the test's reports.
class TServicesScope {
public:
    TServicesScope();
    // The report works with these services (later changes included).
    void On(TfrxReport& report) const;
    TfrxReportServices* operator->() const { return Services.get(); }
    TfrxReportServices& operator*() const { return *Services; }

    std::shared_ptr<TfrxReportServices> Services;
};

struct TColumn {
    QString Name;
    TFieldType Type;
    int Size = 0;
};
// An open table with those fields and rows.
std::unique_ptr<TMemTableEh> MakeTable(const QString& name, const std::vector<TColumn>& columns,
                                       const std::vector<std::vector<QVariant>>& rows);

// The raw materials of a price list for Bands.fr3 (RAW_ID, RAW_NAME, PRICE,
// GROUP_NAME): "Сырьё i" at i * 10.5, every tenth free, `perGroup` a group.
std::unique_ptr<TMemTableEh> MakePriceTable(int rows, int perGroup);

// Bands.fr3 loaded over a price table of that many rows, its data set enabled.
struct TBandsReport {
    TBandsReport(int rows, int perGroup);
    TServicesScope Services;
    std::unique_ptr<TMemTableEh> Raw;
    TfrxDataSetOwner Owner;
    TfrxDBDataset frdsRaw{&Owner, QStringLiteral("frdsRaw")};
    TfrxReport Report{&Owner};
    const TfrxPreparedPages& Pages() const { return Report.PreparedPages(); }
};

// The text items of a page made by one object, in order.
QStringList TextsOf(const TfrxPreparedPages& pages, int page, const QString& objectName);
// Every text of the document, page after page.
QStringList AllTexts(const TfrxPreparedPages& pages);

// The text of a PDF page by page (pdftotext), in reading order.
QStringList PdfPageTexts(const QString& fileName);
// A member of a zip archive; empty when missing.
QByteArray ZipMember(const QString& zipFile, const QString& member);
// Every text node of an XML document, in document order, joined by "\n".
QString XmlTexts(const QByteArray& xml);

} // namespace report_test
