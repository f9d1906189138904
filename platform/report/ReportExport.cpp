/*
 * Hands prepared pages to the writer of the chosen format, and draws the PDF, JPEG and printer
 * output itself. One table, kKinds, holds the name, extension and description of each kind, and
 * the lookups and the list of kinds are read from it. ExportReport turns away an empty document
 * first, because the writers behind it read page 0 without asking. PDF and printing share one
 * scheme: page sizes are in millimetres and are turned into device pixels for RenderPage, and a
 * page's size is set before that page is started.
 */
#include "platform/report/ReportExport.h"

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportExportWriters.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <cmath>

namespace {

struct TKindInfo {
    TfrxExportKind Kind;
    const char* Name;
    const char* Extension;
    const char* Description;
};

// The order here is the order ExportKinds returns, and the first entry is what Info falls back on.
const TKindInfo kKinds[] = {
    {TfrxExportKind::PDF, "PDF", ".pdf", "PDF"},
    {TfrxExportKind::XLSX, "XLSX", ".xlsx", "Excel"},
    {TfrxExportKind::DOCX, "DOCX", ".docx", "Word"},
    {TfrxExportKind::ODT, "ODT", ".odt", "OpenDocument Text"},
    {TfrxExportKind::ODS, "ODS", ".ods", "OpenDocument Spreadsheet"},
    {TfrxExportKind::RTF, "RTF", ".rtf", "Rich Text"},
    {TfrxExportKind::JPEG, "JPEG", ".jpg", "JPEG"},
};

// A linear search; a kind missing from the table gets the PDF entry, so the result is always a
// valid reference.
const TKindInfo& Info(TfrxExportKind kind)
{
    for (const TKindInfo& k : kKinds)
        if (k.Kind == kind)
            return k;
    return kKinds[0];
}

// ExactMatch keeps a custom size as it is instead of snapping it to a nearby standard format.
QPageSize PageSizeOf(const TfrxPreparedPage& page)
{
    return QPageSize(QSizeF(page.Width, page.Height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

void ExportPdf(const TfrxPreparedPages& pages, const QString& fileName, const QString& title)
{
    QPdfWriter writer(fileName);
    constexpr int kDpi = 600;
    writer.setResolution(kDpi);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Pabulon"));
    // Without margins the painter's origin is the corner of the sheet, which the target rectangle
    // below relies on.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(PageSizeOf(pages.Page(0)));
    QPainter painter;
    if (!painter.begin(&writer))
        throw EReportError(QStringLiteral("%1 cannot be written").arg(fileName));
    for (int i = 0; i < pages.Count(); ++i) {
        const TfrxPreparedPage& page = pages.Page(i);
        // begin() has already opened the first page, so only later pages call newPage; the size
        // must be set before it to apply to the new page.
        if (i > 0) {
            writer.setPageSize(PageSizeOf(page));
            writer.newPage();
        }
        // Millimetres to pixels: an A4 width of 210 mm gives 210 / 25.4 * 600, about 4961.
        const QRectF target(0, 0, page.Width / 25.4 * kDpi, page.Height / 25.4 * kDpi);
        pages.RenderPage(i, painter, target);
    }
    if (!painter.end())
        throw EReportError(QStringLiteral("%1 cannot be written").arg(fileName));
}

void ExportJpeg(const TfrxPreparedPages& pages, const QString& fileName)
{
    // Stops at the first page that cannot be saved; files of the pages before it are already
    // written.
    const QStringList names = JpegFileNames(fileName, pages.Count());
    for (int i = 0; i < pages.Count(); ++i)
        if (!pages.PageImage(i, 150).save(names.at(i), "JPEG", 90))
            throw EReportError(QStringLiteral("%1 cannot be written").arg(names.at(i)));
}

} // namespace

const std::vector<TfrxExportKind>& ExportKinds()
{
    // Built once, on the first call; later calls return the same list.
    static const std::vector<TfrxExportKind> kinds = [] {
        std::vector<TfrxExportKind> k;
        for (const TKindInfo& i : kKinds)
            k.push_back(i.Kind);
        return k;
    }();
    return kinds;
}

QString ExportKindName(TfrxExportKind kind)
{
    return QString::fromLatin1(Info(kind).Name);
}

// Ignores case, so "pdf" finds PDF. When nothing matches, kind is left as it was.
bool ExportKindFromName(const QString& name, TfrxExportKind& kind)
{
    for (const TKindInfo& k : kKinds)
        if (name.compare(QLatin1String(k.Name), Qt::CaseInsensitive) == 0) {
            kind = k.Kind;
            return true;
        }
    return false;
}

QString ExportKindExtension(TfrxExportKind kind)
{
    return QString::fromLatin1(Info(kind).Extension);
}

QString ExportKindFilter(TfrxExportKind kind)
{
    return QStringLiteral("%1 (*%2)").arg(QString::fromLatin1(Info(kind).Description), ExportKindExtension(kind));
}

QStringList JpegFileNames(const QString& fileName, int pageCount)
{
    QStringList names;
    const QFileInfo info(fileName);
    // completeBaseName cuts only the last suffix: "out/a.b.jpg" with 3 pages gives "out/a.b.jpg",
    // "out/a.b_2.jpg" and "out/a.b_3.jpg".
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QString ext = info.suffix().isEmpty() ? QStringLiteral(".jpg") : QLatin1Char('.') + info.suffix();
    for (int i = 0; i < pageCount; ++i)
        names.append(i == 0 ? fileName : base + QLatin1Char('_') + QString::number(i + 1) + ext);
    return names;
}

void ExportReport(const TfrxPreparedPages& pages, TfrxExportKind kind, const QString& fileName, const QString& title)
{
    // The writers take the page size from page 0, so an empty document must not reach them.
    if (pages.IsEmpty())
        throw EReportError(QStringLiteral("There are no pages to export"));
    switch (kind) {
    case TfrxExportKind::PDF: ExportPdf(pages, fileName, title); break;
    case TfrxExportKind::JPEG: ExportJpeg(pages, fileName); break;
    case TfrxExportKind::XLSX: ExportXlsx(pages, fileName, title); break;
    case TfrxExportKind::DOCX: ExportDocx(pages, fileName); break;
    case TfrxExportKind::ODT: ExportOdf(pages, fileName, false); break;
    case TfrxExportKind::ODS: ExportOdf(pages, fileName, true); break;
    case TfrxExportKind::RTF: ExportRtf(pages, fileName); break;
    }
}

void PrintPreparedPages(const TfrxPreparedPages& pages, QPrinter& printer, int from, int to)
{
    if (pages.IsEmpty())
        return;
    // Clamps the range to the pages that exist, so a caller may pass a very large "to" to print
    // through to the end.
    from = std::max(0, from);
    to = std::min(pages.Count() - 1, to);
    // Full page puts the origin at the paper's corner rather than at the printable area, matching
    // the page coordinates.
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printer.setPageSize(PageSizeOf(pages.Page(from)));
    QPainter painter;
    if (!painter.begin(&printer))
        throw EReportError(QStringLiteral("The printer cannot be used"));
    for (int i = from; i <= to; ++i) {
        const TfrxPreparedPage& page = pages.Page(i);
        if (i > from) {
            printer.setPageSize(PageSizeOf(page));
            printer.newPage();
        }
        const double dpi = printer.resolution();
        pages.RenderPage(i, painter, QRectF(0, 0, page.Width / 25.4 * dpi, page.Height / 25.4 * dpi));
    }
    painter.end();
}
