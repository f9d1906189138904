/*
 * Writes prepared report pages as an RTF document made of table rows. Each page gets its own grid
 * from BuildGrid, and each grid row becomes one RTF row: cell definitions first, then the cell
 * contents. Fonts and colours are numbered on first use while the body is built, so the header
 * holding their tables is assembled last and put in front. A file that cannot be opened, or a
 * write that takes fewer bytes than given, raises EReportError.
 */
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportExportWriters.h"
#include "platform/report/ReportGrid.h"

#include <QFile>
#include <QStringList>

#include <cmath>

namespace {

// A twip is 1/1440 inch, so 10 mm gives 566.9 and rounds to 567.
int Twips(double mm)
{
    return int(std::lround(mm * 1440.0 / 25.4));
}

// Text as RTF: control characters escaped, the rest as Unicode escapes.
QByteArray RtfText(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u == '\r') {
            continue;
        } else if (u < 128) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

// Numbers fonts and colours in order of first use. Entries are only appended, so a number already
// written into the body stays valid.
class TTables {
public:
    int Font(const QString& name)
    {
        int i = int(FFonts.indexOf(name));
        if (i < 0) {
            FFonts.append(name);
            i = int(FFonts.size()) - 1;
        }
        return i;
    }
    int Color(const QColor& c)
    {
        // The key is #rrggbb, so colours that differ only in alpha share an entry.
        const QString key = c.name();
        int i = int(FColors.indexOf(key));
        if (i < 0) {
            FColors.append(key);
            i = int(FColors.size()) - 1;
        }
        return i + 1; // 0 is the automatic colour
    }
    // Must run after the last Font or Color call; an entry added later would be missing from the
    // tables.
    QByteArray Header() const
    {
        QByteArray h = "{\\fonttbl";
        for (int i = 0; i < FFonts.size(); ++i)
            h += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset204 " + RtfText(FFonts.at(i)) + ";}";
        // The lone semicolon is the empty entry 0, which is why Color counts from one.
        h += "}{\\colortbl;";
        for (const QString& c : FColors) {
            const QColor color = QColor::fromString(c);
            h += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green()) + "\\blue"
                 + QByteArray::number(color.blue()) + ';';
        }
        h += "}";
        return h;
    }

private:
    QStringList FFonts;
    QStringList FColors;
};

QByteArray Borders(const TfrxPreparedItem& item, TTables& tables)
{
    QByteArray b;
    // The scaled width is kept at 5 or more: 0.1 gives 2 and becomes 5, while 1.5 gives 30.
    const QByteArray pen = "\\brdrs\\brdrw" + QByteArray::number(std::max(5, int(std::lround(item.Frame.Width * 20))))
                           + "\\brdrcf" + QByteArray::number(tables.Color(item.Frame.Color));
    if (item.Frame.Top)
        b += "\\clbrdrt" + pen;
    if (item.Frame.Left)
        b += "\\clbrdrl" + pen;
    if (item.Frame.Bottom)
        b += "\\clbrdrb" + pen;
    if (item.Frame.Right)
        b += "\\clbrdrr" + pen;
    return b;
}

} // namespace

void ExportRtf(const TfrxPreparedPages& pages, const QString& fileName)
{
    TTables tables;
    // Registered first so that Arial gets index 0, the font \deff0 refers to.
    tables.Font(QStringLiteral("Arial"));
    QByteArray body;
    for (int p = 0; p < pages.Count(); ++p) {
        const TfrxGrid grid = BuildGrid(pages, p, p);
        if (p > 0)
            body += "\\page\n";
        const int cols = int(grid.ColWidths.size());
        // \cellx wants the right edge of a cell, not its width: widths 20, 30 and 10 give edges
        // 20, 50 and 60.
        std::vector<double> rightEdges;
        double x = 0;
        for (double w : grid.ColWidths)
            rightEdges.push_back(x += w);
        for (int r = 0; r < int(grid.RowHeights.size()); ++r) {
            QByteArray row = "\\trowd\\trgaph28\\trleft0\\trrh" + QByteArray::number(Twips(grid.RowHeights[size_t(r)]));
            QByteArray cells;
            for (int c = 0; c < cols;) {
                const TfrxGridCell* cell = grid.CoveringCell(r, c);
                const int span = cell ? cell->ColSpan : 1;
                // A cell spanning columns 1 to 3 has last = 3: it gets one \cellx at that column's
                // edge, and the loop goes on at 4.
                const int last = (cell ? cell->Col : c) + span - 1;
                if (cell) {
                    const TfrxPreparedItem& it = *cell->Item;
                    // A cell spanning rows is met again in each row it covers. The first opens the
                    // merge; later ones continue it with the same borders and fill but no text.
                    if (cell->RowSpan > 1)
                        row += cell->Row == r ? "\\clvmgf" : "\\clvmrg";
                    row += Borders(it, tables);
                    if (it.Fill.isValid())
                        row += "\\clcbpat" + QByteArray::number(tables.Color(it.Fill));
                    row += it.VAlign == TfrxVAlign::Center ? "\\clvertalc" : it.VAlign == TfrxVAlign::Bottom ? "\\clvertalb" : "\\clvertalt";
                    QByteArray para = "\\pard\\intbl";
                    para += it.HAlign == TfrxHAlign::Center ? "\\qc" : it.HAlign == TfrxHAlign::Right ? "\\qr" : "\\ql";
                    // \fs counts half points, so a size of 10.5 becomes 21.
                    para += "{\\f" + QByteArray::number(tables.Font(it.Font.Name)) + "\\fs"
                            + QByteArray::number(int(std::lround(it.Font.Size * 2))) + "\\cf"
                            + QByteArray::number(tables.Color(it.Font.Color));
                    if (it.Font.Bold)
                        para += "\\b";
                    if (it.Font.Italic)
                        para += "\\i";
                    if (it.Font.Underline)
                        para += "\\ul";
                    if (it.Font.StrikeOut)
                        para += "\\strike";
                    // The space ends the last control word; without it the text "5" after \cf1
                    // would read as \cf15.
                    para += ' ' + (cell->Row == r ? RtfText(cell->Text) : QByteArray()) + "}\\cell\n";
                    cells += para;
                } else {
                    // An uncovered column still needs its \cell, to pair with the \cellx written
                    // below.
                    cells += "\\pard\\intbl\\cell\n";
                }
                row += "\\cellx" + QByteArray::number(Twips(rightEdges[size_t(last)]));
                c = last + 1;
            }
            body += row + '\n' + cells + "\\row\n";
        }
    }
    // The first page sets paper size and orientation for the whole document.
    const TfrxPreparedPage& first = pages.Page(0);
    QByteArray doc = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1" + tables.Header() + "\\paperw" + QByteArray::number(Twips(first.Width))
                     + "\\paperh" + QByteArray::number(Twips(first.Height)) + (first.Width > first.Height ? "\\landscape" : "")
                     + "\\margl" + QByteArray::number(Twips(10)) + "\\margr" + QByteArray::number(Twips(10)) + "\\margt"
                     + QByteArray::number(Twips(10)) + "\\margb" + QByteArray::number(Twips(10)) + '\n' + body + "}\n";
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(doc) != doc.size())
        throw EReportError(QStringLiteral("%1 cannot be written").arg(fileName));
}
