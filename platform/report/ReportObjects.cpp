/*
 * Holds the working parts of the template objects: how a picture view swaps its content, how a
 * cross view collects its values, and how a band takes in views. A picture view has either an
 * image or a vector picture, and a cross view keeps its cells a full rectangle of row keys by
 * column keys. Picture loading by name goes through the services of the report that the view was
 * attached to.
 */
#include "platform/report/ReportObjects.h"

#include "platform/report/Report.h"
#include "platform/report/ReportServices.h"

#include <QBuffer>
#include <QImageReader>

TfrxReport* TfrxComponent::Report() const
{
    return FReport;
}

void TfrxPictureView::LoadPicture(const QString& programPictureName)
{
    // The program's pictures are those of the services of the view's report.
    const TfrxReport* report = Report();
    // A view that is not yet in a report has no services to ask. Then, as with empty data, the
    // present picture stays.
    if (!report || !report->Services().ProgramPicture)
        return;
    const QByteArray data = report->Services().ProgramPicture(programPictureName);
    if (!data.isEmpty())
        LoadFromData(data);
}

void TfrxPictureView::SetImage(const QImage& image)
{
    FImage = image;
    // Setting one form drops the other, so a vector picture put in earlier cannot remain beside
    // the new image.
    FPicture.reset();
}

void TfrxPictureView::SetPicture(const QPicture& picture)
{
    FPicture = std::make_shared<QPicture>(picture);
    FImage = QImage();
}

bool TfrxPictureView::LoadFromData(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    // Bytes that do not decode leave the former picture untouched.
    if (image.isNull())
        return false;
    SetImage(image);
    return true;
}

void TfrxPictureView::ClearPicture()
{
    FImage = QImage();
    FPicture.reset();
}

void TfrxCrossView::ClearValues()
{
    FRowKeys.clear();
    FColumnKeys.clear();
    FCells.clear();
}

// Stores one value under its pair of keys, adding a row or column on first sight, so keys stand in
// order of arrival. A pair given again replaces its value. After (A, X) and (B, Y) the table is 2
// by 2, with invalid values at (A, Y) and (B, X).
void TfrxCrossView::AddValue(const QVariantList& rows, const QVariantList& columns, const QVariantList& cells)
{
    const QString rowKey = rows.isEmpty() ? QString() : rows.first().toString();
    const QString colKey = columns.isEmpty() ? QString() : columns.first().toString();
    int r = int(FRowKeys.indexOf(rowKey));
    if (r < 0) {
        FRowKeys.append(rowKey);
        // A new row gets a cell for each column known so far; a new column below widens all rows,
        // this one included.
        FCells.emplace_back(size_t(FColumnKeys.size()));
        r = int(FRowKeys.size()) - 1;
    }
    int c = int(FColumnKeys.indexOf(colKey));
    if (c < 0) {
        FColumnKeys.append(colKey);
        for (auto& row : FCells)
            row.resize(size_t(FColumnKeys.size()));
        c = int(FColumnKeys.size()) - 1;
    }
    FCells[size_t(r)][size_t(c)] = cells.isEmpty() ? QVariant() : cells.first();
}

QVariant TfrxCrossView::Cell(int row, int column) const
{
    // Out of range gives an invalid value, the same as a pair that was never filled.
    if (row < 0 || row >= int(FCells.size()) || column < 0 || column >= int(FCells[size_t(row)].size()))
        return {};
    return FCells[size_t(row)][size_t(column)];
}

QString TfrxBand::ClassName() const
{
    return QStringLiteral("Tfrx") + BandTypeName(FType);
}

TfrxView* TfrxBand::AddView(std::unique_ptr<TfrxView> view)
{
    view->FParent = this;
    // The report is copied at this moment, so the band must have its own set before views are
    // added.
    view->FReport = FReport;
    Views.push_back(std::move(view));
    // The band owns the view. The pointer stays good as more views are added, because the list
    // moves only the owning pointers.
    return Views.back().get();
}

QString BandTypeName(TfrxBandType type)
{
    switch (type) {
    case TfrxBandType::ReportTitle: return QStringLiteral("ReportTitle");
    case TfrxBandType::ReportSummary: return QStringLiteral("ReportSummary");
    case TfrxBandType::PageHeader: return QStringLiteral("PageHeader");
    case TfrxBandType::PageFooter: return QStringLiteral("PageFooter");
    case TfrxBandType::Header: return QStringLiteral("Header");
    case TfrxBandType::Footer: return QStringLiteral("Footer");
    case TfrxBandType::GroupHeader: return QStringLiteral("GroupHeader");
    case TfrxBandType::GroupFooter: return QStringLiteral("GroupFooter");
    case TfrxBandType::MasterData: return QStringLiteral("MasterData");
    case TfrxBandType::DetailData: return QStringLiteral("DetailData");
    }
    return {};
}
