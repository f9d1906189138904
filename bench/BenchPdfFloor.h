#pragma once
// The floor a print's PDF is measured against: the lines of text of a
// prepared document, each in the font its item asks for (the same
// families, sizes and faces, bold where the template has bold), on pages of
// the same size, written by a bare QPainter loop onto a QPdfWriter. Fonts
// and positions are worked out once beforehand, so that a run times only
// the painting and the PDF, nothing of the report engine.

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportExport.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointF>

#include <cmath>
#include <vector>

class TPdfFloor {
public:
    explicit TPdfFloor(const TfrxPreparedPages& pages)
    {
        for (int p = 0; p < pages.Count(); ++p) {
            const TfrxPreparedPage& page = pages.Page(p);
            TPage out{QPageSize(QSizeF(page.Width, page.Height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch), {}};
            for (const TfrxPreparedItem& item : page.Items)
                if (item.Kind == TfrxItemKind::Text)
                    AddLines(pages, item, out);
            FPages.push_back(std::move(out));
        }
    }

    void Write(const QString& fileName) const
    {
        QPdfWriter writer(fileName);
        writer.setResolution(kDpi);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageSize(FPages.front().Size);
        QPainter painter(&writer);
        int font = -1;
        for (size_t p = 0; p < FPages.size(); ++p) {
            if (p > 0) {
                writer.setPageSize(FPages[p].Size);
                writer.newPage();
            }
            for (const TLine& line : FPages[p].Lines) {
                if (line.Font != font)
                    painter.setFont(FFonts[size_t(font = line.Font)].Font);
                painter.drawText(line.At, line.Text);
            }
        }
    }

    int Pages() const { return int(FPages.size()); }
    int Lines() const
    {
        int n = 0;
        for (const TPage& p : FPages)
            n += int(p.Lines.size());
        return n;
    }
    int Fonts() const { return int(FFonts.size()); }

    // With PABULON_BENCH_PDF=<folder> the print and its floor are kept there
    // as <name>.pdf and <name>-floor.pdf, to be looked at or read back.
    void Keep(const TfrxPreparedPages& pages, const QString& name) const
    {
        const QString folder = qEnvironmentVariable("PABULON_BENCH_PDF");
        if (folder.isEmpty())
            return;
        ExportReport(pages, TfrxExportKind::PDF, folder + QLatin1Char('/') + name + QStringLiteral(".pdf"));
        Write(folder + QLatin1Char('/') + name + QStringLiteral("-floor.pdf"));
    }

private:
    static constexpr int kDpi = 600;
    static double Dots(double mm) { return mm / 25.4 * kDpi; }

    struct TFont {
        TfrxFont Key;
        QFont Font;
        // In millimetres.
        double Ascent = 0, LineHeight = 0;
    };
    struct TLine {
        int Font = 0;
        QPointF At; // the baseline's start, in dots
        QString Text;
    };
    struct TPage {
        QPageSize Size;
        std::vector<TLine> Lines;
    };

    int FontOf(const TfrxFont& key)
    {
        for (size_t i = 0; i < FFonts.size(); ++i)
            if (FFonts[i].Key == key)
                return int(i);
        TFont f{key, QFont(key.Name), 0, 0};
        f.Font.setPointSizeF(key.Size);
        f.Font.setBold(key.Bold);
        f.Font.setItalic(key.Italic);
        f.Font.setUnderline(key.Underline);
        f.Font.setStrikeOut(key.StrikeOut);
        // Measured at a hundredth of a millimetre a pixel.
        QFont measured = f.Font;
        measured.setPixelSize(std::max(1, int(std::lround(key.Size * 25.4 / 72 * 100))));
        const QFontMetricsF fm(measured);
        f.Ascent = fm.ascent() / 100;
        f.LineHeight = fm.lineSpacing() / 100;
        FFonts.push_back(std::move(f));
        return int(FFonts.size() - 1);
    }

    void AddLines(const TfrxPreparedPages& pages, const TfrxPreparedItem& item, TPage& out)
    {
        const QStringList lines = pages.ItemLines(item);
        if (lines.isEmpty())
            return;
        const int font = FontOf(item.Font);
        const TFont& f = FFonts[size_t(font)];
        const QRectF box = item.Rect.adjusted(item.Padding, item.Padding, -item.Padding, -item.Padding);
        const double total = f.LineHeight * lines.size();
        double y = box.top();
        if (item.VAlign == TfrxVAlign::Center)
            y += (box.height() - total) / 2;
        else if (item.VAlign == TfrxVAlign::Bottom)
            y += box.height() - total;
        for (const QString& line : lines) {
            if (!line.isEmpty()) {
                double x = box.left();
                if (item.HAlign == TfrxHAlign::Center || item.HAlign == TfrxHAlign::Right) {
                    const double width = pages.TextWidth(line, item.Font);
                    x += item.HAlign == TfrxHAlign::Center ? (box.width() - width) / 2 : box.width() - width;
                }
                out.Lines.push_back(TLine{font, QPointF(Dots(x), Dots(y + f.Ascent)), line});
            }
            y += f.LineHeight;
        }
    }

    std::vector<TFont> FFonts;
    std::vector<TPage> FPages;
};
