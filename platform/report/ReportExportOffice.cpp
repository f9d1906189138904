/*
 * Writes prepared pages as DOCX and as OpenDocument text or spreadsheet, both from the grid that
 * BuildGrid makes of the pages. DocxTable and OdfTable walk that grid row by row and ask
 * CoveringCell which cell lies over each position; a spanning cell is written once with its text,
 * and the positions it covers get the filler the format demands. DOCX puts the formatting into
 * each cell, while ODF collects named styles in a TOdfStyles as the tables are written, so the
 * tables must be finished before the document around them is put together. Both exports read page
 * 0 for the sheet size and need at least one page.
 */
#include "platform/report/DocxPackage.h"
#include "platform/report/OfficePackage.h"
#include "platform/report/ReportExportWriters.h"
#include "platform/report/ReportGrid.h"

#include <QHash>
#include <QXmlStreamWriter>

#include <cmath>
#include <functional>

namespace {

// Word measures in twentieths of a point, 1440 to the inch: 25.4 mm gives 1440, and 210 mm gives
// 11906 after rounding.
int Twips(double mm)
{
    return int(std::lround(mm * 1440.0 / 25.4));
}

// Word wants the colour without the leading "#": "#ff8000" becomes "FF8000". ODF takes
// QColor::name() unchanged.
QString Hex(const QColor& c)
{
    return c.name().mid(1).toUpper();
}

// ODF lengths carry their unit; two decimals are kept, so 210 becomes "210.00mm". The column and
// row style keys round the same way.
QString Mm(double mm)
{
    return QString::number(mm, 'f', 2) + QStringLiteral("mm");
}


// Splits a text at its line ends, whichever kind they are. An empty text gives one empty line, not
// an empty list, so a caller always has a line to write.
QStringList Paragraphs(const QString& text)
{
    QString t = text;
    // The pair must be replaced first; otherwise "a\r\nb" would turn into two line ends and gain a
    // blank line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

// ---- DOCX

void DocxCell(QXmlStreamWriter& w, const TfrxGrid& grid, const TfrxGridCell* cell, int span, bool continued, double width)
{
    // Writes one w:tc. The cell is null for an empty grid position; continued is true for the rows
    // of a tall cell below its first, which repeat its formatting but not its text. The children
    // of w:tcPr have a fixed order in the schema (width, span, merge, borders, shading, vertical
    // alignment), so new properties must go in at their place.
    w.writeStartElement(QStringLiteral("w:tc"));
    w.writeStartElement(QStringLiteral("w:tcPr"));
    // QXmlStreamWriter adds the attributes that follow to the empty element just written, and
    // closes it when the next element starts.
    w.writeEmptyElement(QStringLiteral("w:tcW"));
    w.writeAttribute(QStringLiteral("w:w"), QString::number(Twips(width)));
    w.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
    if (span > 1) {
        w.writeEmptyElement(QStringLiteral("w:gridSpan"));
        w.writeAttribute(QStringLiteral("w:val"), QString::number(span));
    }
    // A vertical merge is marked in every row it passes through: "restart" in the first, and no
    // value in the others, which Word reads as "continue". A cell of three rows thus gives one
    // restart and two continuations.
    if (cell && cell->RowSpan > 1) {
        w.writeEmptyElement(QStringLiteral("w:vMerge"));
        if (!continued)
            w.writeAttribute(QStringLiteral("w:val"), QStringLiteral("restart"));
    }
    // Stays null for an empty position, which then gets a width and an empty paragraph but no
    // borders, shading or alignment.
    const TfrxPreparedItem* item = cell ? cell->Item : nullptr;
    if (item && item->Frame.Any()) {
        w.writeStartElement(QStringLiteral("w:tcBorders"));
        // This is the order in which the schema lists the sides inside w:tcBorders, so it should
        // not be rearranged.
        const std::pair<bool, const char*> sides[] = {
            {item->Frame.Top, "w:top"}, {item->Frame.Left, "w:left"}, {item->Frame.Bottom, "w:bottom"}, {item->Frame.Right, "w:right"}};
        for (const auto& s : sides) {
            if (!s.first)
                continue;
            w.writeEmptyElement(QString::fromLatin1(s.second));
            w.writeAttribute(QStringLiteral("w:val"), QStringLiteral("single"));
            // Border sizes are in eighths of a point, with 2 as the smallest used: a 1 pt frame
            // gives 8, and a 0.1 pt frame would round to 1 and is raised to 2.
            w.writeAttribute(QStringLiteral("w:sz"), QString::number(std::max(2, int(std::lround(item->Frame.Width * 8)))));
            w.writeAttribute(QStringLiteral("w:color"), Hex(item->Frame.Color));
        }
        w.writeEndElement();
    }
    // An invalid colour means no fill, so the cell is left without shading.
    if (item && item->Fill.isValid()) {
        w.writeEmptyElement(QStringLiteral("w:shd"));
        w.writeAttribute(QStringLiteral("w:val"), QStringLiteral("clear"));
        w.writeAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
        w.writeAttribute(QStringLiteral("w:fill"), Hex(item->Fill));
    }
    if (item) {
        w.writeEmptyElement(QStringLiteral("w:vAlign"));
        w.writeAttribute(QStringLiteral("w:val"), item->VAlign == TfrxVAlign::Center   ? QStringLiteral("center")
                                                  : item->VAlign == TfrxVAlign::Bottom ? QStringLiteral("bottom")
                                                                                       : QStringLiteral("top"));
    }
    w.writeEndElement(); // tcPr
    // Word requires at least one paragraph in each cell, so an empty position or a continued row
    // gets a single empty line.
    const QStringList lines = cell && !continued ? Paragraphs(cell->Text) : QStringList{QString()};
    for (const QString& line : lines) {
        w.writeStartElement(QStringLiteral("w:p"));
        w.writeStartElement(QStringLiteral("w:pPr"));
        w.writeEmptyElement(QStringLiteral("w:spacing"));
        // Spacing is written out in full so that no default of the document adds to the row
        // heights taken from the grid; 240 with the "auto" rule is single line spacing.
        w.writeAttribute(QStringLiteral("w:before"), QStringLiteral("0"));
        w.writeAttribute(QStringLiteral("w:after"), QStringLiteral("0"));
        w.writeAttribute(QStringLiteral("w:line"), QStringLiteral("240"));
        w.writeAttribute(QStringLiteral("w:lineRule"), QStringLiteral("auto"));
        // Left is Word's default and is not written. Whatever is neither centred nor right here is
        // justified, which Word calls "both".
        if (item && item->HAlign != TfrxHAlign::Left) {
            w.writeEmptyElement(QStringLiteral("w:jc"));
            w.writeAttribute(QStringLiteral("w:val"), item->HAlign == TfrxHAlign::Center  ? QStringLiteral("center")
                                                      : item->HAlign == TfrxHAlign::Right ? QStringLiteral("right")
                                                                                          : QStringLiteral("both"));
        }
        w.writeEndElement(); // pPr
        // An empty line keeps its paragraph, and so its height, but needs no run.
        if (item && !line.isEmpty()) {
            w.writeStartElement(QStringLiteral("w:r"));
            w.writeStartElement(QStringLiteral("w:rPr"));
            w.writeEmptyElement(QStringLiteral("w:rFonts"));
            // The font is named for each of these character ranges, since Word picks the font by
            // the kind of character.
            for (const char* a : {"w:ascii", "w:hAnsi", "w:cs"})
                w.writeAttribute(QString::fromLatin1(a), item->Font.Name);
            if (item->Font.Bold)
                w.writeEmptyElement(QStringLiteral("w:b"));
            if (item->Font.Italic)
                w.writeEmptyElement(QStringLiteral("w:i"));
            if (item->Font.StrikeOut)
                w.writeEmptyElement(QStringLiteral("w:strike"));
            // The schema fixes the order: colour, size, then underline.
            w.writeEmptyElement(QStringLiteral("w:color"));
            w.writeAttribute(QStringLiteral("w:val"), Hex(item->Font.Color));
            w.writeEmptyElement(QStringLiteral("w:sz"));
            // Font sizes are in half points: 10.5 pt becomes 21.
            w.writeAttribute(QStringLiteral("w:val"), QString::number(int(std::lround(item->Font.Size * 2))));
            if (item->Font.Underline) {
                w.writeEmptyElement(QStringLiteral("w:u"));
                w.writeAttribute(QStringLiteral("w:val"), QStringLiteral("single"));
            }
            w.writeEndElement(); // rPr
            w.writeStartElement(QStringLiteral("w:t"));
            // Without this Word would drop spaces at the start and end of the line.
            w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            w.writeCharacters(line);
            w.writeEndElement();
            w.writeEndElement(); // r
        }
        w.writeEndElement(); // p
    }
    w.writeEndElement(); // tc
}

// Writes one grid as a table. The column widths come first in w:tblGrid, then each row lists its
// cells from left to right, a spanning cell standing for all the columns it covers.
void DocxTable(QXmlStreamWriter& w, const TfrxGrid& grid)
{
    w.writeStartElement(QStringLiteral("w:tbl"));
    w.writeStartElement(QStringLiteral("w:tblPr"));
    w.writeEmptyElement(QStringLiteral("w:tblLayout"));
    // With the fixed layout Word keeps the given widths instead of fitting the columns to their
    // contents.
    w.writeAttribute(QStringLiteral("w:type"), QStringLiteral("fixed"));
    w.writeStartElement(QStringLiteral("w:tblCellMar"));
    for (const char* side : {"w:left", "w:right"}) {
        w.writeEmptyElement(QString::fromLatin1(side));
        // A side margin of 0.5 mm comes to 28 twips; the ODF cells use the same 0.5 mm as padding.
        w.writeAttribute(QStringLiteral("w:w"), QString::number(Twips(0.5)));
        w.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
    }
    w.writeEndElement();
    w.writeEndElement(); // tblPr
    w.writeStartElement(QStringLiteral("w:tblGrid"));
    for (double width : grid.ColWidths) {
        w.writeEmptyElement(QStringLiteral("w:gridCol"));
        w.writeAttribute(QStringLiteral("w:w"), QString::number(Twips(width)));
    }
    w.writeEndElement();
    const int cols = int(grid.ColWidths.size());
    for (int r = 0; r < int(grid.RowHeights.size()); ++r) {
        w.writeStartElement(QStringLiteral("w:tr"));
        w.writeStartElement(QStringLiteral("w:trPr"));
        w.writeEmptyElement(QStringLiteral("w:trHeight"));
        w.writeAttribute(QStringLiteral("w:val"), QString::number(Twips(grid.RowHeights[size_t(r)])));
        // "atLeast" lets a row grow when its text needs more room in Word than it did on the page.
        w.writeAttribute(QStringLiteral("w:hRule"), QStringLiteral("atLeast"));
        w.writeEndElement();
        // No step in the loop header: each branch moves c on by the columns it has written.
        for (int c = 0; c < cols;) {
            const TfrxGridCell* cell = grid.CoveringCell(r, c);
            if (cell) {
                double width = 0;
                // The width of a spanning cell is the sum of its columns: columns of 20, 30 and 10
                // mm with a span of 2 from the first give 50 mm.
                for (int k = cell->Col; k < cell->Col + cell->ColSpan; ++k)
                    width += grid.ColWidths[size_t(k)];
                // A row other than the cell's first is a continuation. The span is repeated there
                // too, so that the merged parts line up.
                DocxCell(w, grid, cell, cell->ColSpan, cell->Row != r, width);
                // Jumps past the whole span: a cell at column 1 spanning 3 leads on to column 4.
                // Going on by one would write the same cell again.
                c = cell->Col + cell->ColSpan;
            } else {
                DocxCell(w, grid, nullptr, 1, false, grid.ColWidths[size_t(c)]);
                ++c;
            }
        }
        w.writeEndElement(); // tr
    }
    w.writeEndElement(); // tbl
}

// ---- ODF

struct TOdfStyles {
    // The prefix is part of the key, so the same key may serve two families, as the cell and
    // paragraph styles do.
    QHash<QString, QString> Names; // key to style name
    QString Xml;                    // automatic styles
    // One counter for all prefixes, so the numbers run on across families: "ta1", "co2", "co3",
    // "ro4".
    int Next = 0;

    // Returns the style's name for this prefix and key, writing the style only on first use. On a
    // repeat, write is not called, so the key has to tell apart whatever the caller's write puts
    // out. The callback runs before this returns, which is why callers may capture their locals by
    // reference.
    QString Name(const QString& prefix, const QString& key, const std::function<void(QXmlStreamWriter&, const QString&)>& write)
    {
        auto it = Names.find(prefix + key);
        if (it != Names.end())
            return *it;
        const QString name = prefix + QString::number(++Next);
        // Appends to what earlier styles have left in Xml. The pieces declare no namespaces; the
        // prefixes are bound by the root element that ExportOdf puts around them.
        QXmlStreamWriter w(&Xml);
        write(w, name);
        Names.insert(prefix + key, name);
        return name;
    }
};

// Adds the font to the style element that is open in the writer; used for both cell and paragraph
// styles. Colours keep their "#" and sizes are in points.
void TextProperties(QXmlStreamWriter& w, const TfrxFont& font)
{
    w.writeEmptyElement(QStringLiteral("style:text-properties"));
    w.writeAttribute(QStringLiteral("fo:font-family"), font.Name);
    w.writeAttribute(QStringLiteral("fo:font-size"), QString::number(font.Size) + QStringLiteral("pt"));
    w.writeAttribute(QStringLiteral("fo:color"), font.Color.name());
    if (font.Bold)
        w.writeAttribute(QStringLiteral("fo:font-weight"), QStringLiteral("bold"));
    if (font.Italic)
        w.writeAttribute(QStringLiteral("fo:font-style"), QStringLiteral("italic"));
    if (font.Underline) {
        w.writeAttribute(QStringLiteral("style:text-underline-style"), QStringLiteral("solid"));
        w.writeAttribute(QStringLiteral("style:text-underline-width"), QStringLiteral("auto"));
        w.writeAttribute(QStringLiteral("style:text-underline-color"), QStringLiteral("font-color"));
    }
    if (font.StrikeOut)
        w.writeAttribute(QStringLiteral("style:text-line-through-style"), QStringLiteral("solid"));
}

// ODF names the sides "start" and "end" rather than left and right; Left falls to the default.
QString AlignName(TfrxHAlign a)
{
    switch (a) {
    case TfrxHAlign::Center: return QStringLiteral("center");
    case TfrxHAlign::Right: return QStringLiteral("end");
    case TfrxHAlign::Justify: return QStringLiteral("justify");
    default: return QStringLiteral("start");
    }
}

void OdfTable(QXmlStreamWriter& w, TOdfStyles& styles, const TfrxGrid& grid, const QString& name, bool spreadsheet,
              bool breakBefore)
{
    // The table's width is the sum of its columns, and goes into both the style and its key.
    double total = 0;
    for (double width : grid.ColWidths)
        total += width;
    // The page break belongs to the table style, so it is part of the key: tables of equal width
    // with and without a break get different styles.
    const QString tableStyle = styles.Name(QStringLiteral("ta"), QStringLiteral("%1|%2").arg(total).arg(breakBefore),
                                           [&](QXmlStreamWriter& s, const QString& n) {
                                               s.writeStartElement(QStringLiteral("style:style"));
                                               s.writeAttribute(QStringLiteral("style:name"), n);
                                               s.writeAttribute(QStringLiteral("style:family"), QStringLiteral("table"));
                                               s.writeEmptyElement(QStringLiteral("style:table-properties"));
                                               s.writeAttribute(QStringLiteral("style:width"), Mm(total));
                                               s.writeAttribute(QStringLiteral("table:align"), QStringLiteral("left"));
                                               if (breakBefore)
                                                   s.writeAttribute(QStringLiteral("fo:break-before"), QStringLiteral("page"));
                                               s.writeEndElement();
                                           });
    w.writeStartElement(QStringLiteral("table:table"));
    w.writeAttribute(QStringLiteral("table:name"), name);
    w.writeAttribute(QStringLiteral("table:style-name"), tableStyle);
    for (double width : grid.ColWidths) {
        // Keyed by the width with two decimals, exactly what Mm writes, so columns that would read
        // the same share a style: 12.501 and 12.499 both use "12.50".
        const QString col = styles.Name(QStringLiteral("co"), QString::number(width, 'f', 2), [&](QXmlStreamWriter& s, const QString& n) {
            s.writeStartElement(QStringLiteral("style:style"));
            s.writeAttribute(QStringLiteral("style:name"), n);
            s.writeAttribute(QStringLiteral("style:family"), QStringLiteral("table-column"));
            s.writeEmptyElement(QStringLiteral("style:table-column-properties"));
            s.writeAttribute(QStringLiteral("style:column-width"), Mm(width));
            s.writeEndElement();
        });
        w.writeEmptyElement(QStringLiteral("table:table-column"));
        w.writeAttribute(QStringLiteral("table:style-name"), col);
    }
    const int cols = int(grid.ColWidths.size());
    for (int r = 0; r < int(grid.RowHeights.size()); ++r) {
        const double height = grid.RowHeights[size_t(r)];
        const QString row = styles.Name(QStringLiteral("ro"), QString::number(height, 'f', 2), [&](QXmlStreamWriter& s, const QString& n) {
            s.writeStartElement(QStringLiteral("style:style"));
            s.writeAttribute(QStringLiteral("style:name"), n);
            s.writeAttribute(QStringLiteral("style:family"), QStringLiteral("table-row"));
            s.writeEmptyElement(QStringLiteral("style:table-row-properties"));
            // A spreadsheet row gets a fixed height; in a text document the height is a minimum
            // and the row may grow with its text.
            s.writeAttribute(spreadsheet ? QStringLiteral("style:row-height") : QStringLiteral("style:min-row-height"), Mm(height));
            s.writeEndElement();
        });
        w.writeStartElement(QStringLiteral("table:table-row"));
        w.writeAttribute(QStringLiteral("table:style-name"), row);
        // Unlike DocxTable, this visits each column even under a span, because ODF wants an
        // element for every position of a row.
        for (int c = 0; c < cols; ++c) {
            const TfrxGridCell* cell = grid.CoveringCell(r, c);
            // The position lies under a cell that starts further left or higher up. A cell of 2 by
            // 2 is written once and leaves three covered positions behind it.
            if (cell && (cell->Row != r || cell->Col != c)) {
                w.writeEmptyElement(QStringLiteral("table:covered-table-cell"));
                continue;
            }
            if (!cell) {
                w.writeEmptyElement(QStringLiteral("table:table-cell"));
                continue;
            }
            // The cell starts here, so its item supplies the formatting and the value, while the
            // text is taken from the grid cell.
            const TfrxPreparedItem& it = *cell->Item;
            // Cells with the same key share one cell style and one paragraph style. The frame
            // sides are packed into one number: left 1, top 2, right 4, bottom 8, so left and
            // bottom together give 9. A missing fill leaves the last part empty.
            const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6%7%8%9|%10|%11")
                                    .arg(it.Font.Name)
                                    .arg(it.Font.Size)
                                    .arg(it.Font.Color.name())
                                    .arg(int(it.HAlign))
                                    .arg(int(it.VAlign))
                                    .arg(int(it.Font.Bold))
                                    .arg(int(it.Font.Italic))
                                    .arg(int(it.Font.Underline))
                                    .arg(int(it.Font.StrikeOut))
                                    .arg(int(it.Frame.Left) | int(it.Frame.Top) << 1 | int(it.Frame.Right) << 2 | int(it.Frame.Bottom) << 3)
                                    .arg(it.Fill.isValid() ? it.Fill.name() : QString());
            const QString cellStyle = styles.Name(QStringLiteral("ce"), key, [&](QXmlStreamWriter& s, const QString& n) {
                s.writeStartElement(QStringLiteral("style:style"));
                s.writeAttribute(QStringLiteral("style:name"), n);
                s.writeAttribute(QStringLiteral("style:family"), QStringLiteral("table-cell"));
                s.writeEmptyElement(QStringLiteral("style:table-cell-properties"));
                const QString border = QStringLiteral("%1pt solid %2").arg(it.Frame.Width).arg(it.Frame.Color.name());
                // Each side is written, with "none" where the frame has no line.
                s.writeAttribute(QStringLiteral("fo:border-left"), it.Frame.Left ? border : QStringLiteral("none"));
                s.writeAttribute(QStringLiteral("fo:border-top"), it.Frame.Top ? border : QStringLiteral("none"));
                s.writeAttribute(QStringLiteral("fo:border-right"), it.Frame.Right ? border : QStringLiteral("none"));
                s.writeAttribute(QStringLiteral("fo:border-bottom"), it.Frame.Bottom ? border : QStringLiteral("none"));
                s.writeAttribute(QStringLiteral("fo:padding"), QStringLiteral("0.5mm"));
                s.writeAttribute(QStringLiteral("style:vertical-align"), it.VAlign == TfrxVAlign::Center   ? QStringLiteral("middle")
                                                                         : it.VAlign == TfrxVAlign::Bottom ? QStringLiteral("bottom")
                                                                                                           : QStringLiteral("top"));
                // Without a fill the attribute is left out, so the cell has no background of its
                // own.
                if (it.Fill.isValid())
                    s.writeAttribute(QStringLiteral("fo:background-color"), it.Fill.name());
                s.writeEmptyElement(QStringLiteral("style:paragraph-properties"));
                s.writeAttribute(QStringLiteral("fo:text-align"), AlignName(it.HAlign));
                TextProperties(s, it.Font);
                s.writeEndElement();
            });
            // The paragraph inside the cell gets its own style from the same key, repeating
            // alignment and font and setting the margins to zero so that they add nothing to the
            // row height.
            const QString paraStyle = styles.Name(QStringLiteral("P"), key, [&](QXmlStreamWriter& s, const QString& n) {
                s.writeStartElement(QStringLiteral("style:style"));
                s.writeAttribute(QStringLiteral("style:name"), n);
                s.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
                s.writeEmptyElement(QStringLiteral("style:paragraph-properties"));
                s.writeAttribute(QStringLiteral("fo:text-align"), AlignName(it.HAlign));
                s.writeAttribute(QStringLiteral("fo:margin-top"), QStringLiteral("0mm"));
                s.writeAttribute(QStringLiteral("fo:margin-bottom"), QStringLiteral("0mm"));
                TextProperties(s, it.Font);
                s.writeEndElement();
            });
            w.writeStartElement(QStringLiteral("table:table-cell"));
            w.writeAttribute(QStringLiteral("table:style-name"), cellStyle);
            if (cell->ColSpan > 1)
                w.writeAttribute(QStringLiteral("table:number-columns-spanned"), QString::number(cell->ColSpan));
            if (cell->RowSpan > 1)
                w.writeAttribute(QStringLiteral("table:number-rows-spanned"), QString::number(cell->RowSpan));
            // Only a spreadsheet gets real numbers, which can then be used in calculations; the
            // paragraph below still carries the text as printed. An item marked HasTotalPages
            // stays a string even if its value is a number.
            if (spreadsheet && IsNumberVariant(it.Value) && !it.HasTotalPages) {
                w.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("float"));
                // 17 significant digits are enough to read back exactly the same double.
                w.writeAttribute(QStringLiteral("office:value"), QString::number(it.Value.toDouble(), 'g', 17));
            } else {
                w.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("string"));
            }
            w.writeStartElement(QStringLiteral("text:p"));
            w.writeAttribute(QStringLiteral("text:style-name"), paraStyle);
            // All lines go into one paragraph, parted by line breaks, whereas DocxCell makes a
            // paragraph of each line.
            const QStringList lines = Paragraphs(cell->Text);
            for (int i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    w.writeEmptyElement(QStringLiteral("text:line-break"));
                w.writeCharacters(lines.at(i));
            }
            w.writeEndElement(); // p
            w.writeEndElement(); // cell
        }
        w.writeEndElement(); // row
    }
    w.writeEndElement(); // table
}

// Shared by Namespaces and by the root element that ExportOdf assembles by hand, so both XML files
// bind the same prefixes.
const char* const kOdfNamespaces[][2] = {
    {"xmlns:office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
    {"xmlns:style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
    {"xmlns:text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
    {"xmlns:table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
    {"xmlns:fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
};

// Must be called straight after the root element is started, while attributes can still be added
// to it. The version is written here as well.
void Namespaces(QXmlStreamWriter& w)
{
    for (const auto& ns : kOdfNamespaces)
        w.writeAttribute(QString::fromLatin1(ns[0]), QString::fromLatin1(ns[1]));
    w.writeAttribute(QStringLiteral("office:version"), QStringLiteral("1.2"));
}

} // namespace

// Writes each page as a table of its own, parted by page breaks, in a single section. That section
// takes its size and margins from the first page, and they hold for the whole document.
void ExportDocx(const TfrxPreparedPages& pages, const QString& fileName)
{
    QByteArray body;
    QXmlStreamWriter w(&body);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QStringLiteral("w:document"));
    WriteDocxNamespaces(w, false);
    w.writeStartElement(QStringLiteral("w:body"));
    // Margins in millimetres, used when the first page's grid has no columns.
    double left = 10, top = 10, right = 10;
    for (int p = 0; p < pages.Count(); ++p) {
        const TfrxGrid grid = BuildGrid(pages, p, p);
        // The first page's grid sets the margins, so that its table starts where its texts did on
        // the page.
        if (p == 0 && !grid.ColWidths.empty()) {
            left = grid.Left;
            top = grid.Top;
            double width = 0;
            for (double c : grid.ColWidths)
                width += c;
            // The right margin is what the table leaves over: a 210 mm page with left 10 and
            // columns of 180 mm in all gives 20. It is held at 0 when the table reaches past the
            // edge.
            right = std::max(0.0, pages.Page(0).Width - left - width);
        }
        // The break goes before each page but the first, in a paragraph that also keeps
        // neighbouring tables apart; Word would join tables that follow each other directly. It is
        // written for a page without columns too, so that page stays as a blank one.
        if (p > 0) {
            w.writeStartElement(QStringLiteral("w:p"));
            w.writeStartElement(QStringLiteral("w:r"));
            w.writeEmptyElement(QStringLiteral("w:br"));
            w.writeAttribute(QStringLiteral("w:type"), QStringLiteral("page"));
            w.writeEndElement();
            w.writeEndElement();
        }
        if (!grid.ColWidths.empty())
            DocxTable(w, grid);
    }
    // Closes the body with a paragraph, as Word expects one after a table.
    w.writeEmptyElement(QStringLiteral("w:p"));
    const TfrxPreparedPage& first = pages.Page(0);
    TDocxPage page;
    page.Width = Twips(first.Width);
    page.Height = Twips(first.Height);
    page.Top = Twips(top);
    page.Right = Twips(right);
    page.Bottom = Twips(5);
    page.Left = Twips(left);
    page.Header = 0;
    page.Footer = 0;
    // The section properties have to be the last child of the body, so nothing may be written
    // after them.
    WriteDocxSection(w, page);
    w.writeEndElement(); // body
    w.writeEndElement(); // document
    w.writeEndDocument();

    TDocxPackage().Save(fileName, body);
}

// Builds content.xml and styles.xml in memory and packs them. The tables are made first because
// writing them fills the styles, although the styles stand before them in content.xml.
void ExportOdf(const TfrxPreparedPages& pages, const QString& fileName, bool spreadsheet)
{
    TOdfStyles styles;
    QByteArray tables;
    {
        QXmlStreamWriter w(&tables);
        if (spreadsheet) {
            // A spreadsheet takes all pages as one grid on one sheet, so their columns are shared;
            // a text document gets one grid and one table per page.
            OdfTable(w, styles, BuildGrid(pages, 0, pages.Count() - 1), QStringLiteral("Report"), true, false);
        } else {
            for (int p = 0; p < pages.Count(); ++p) {
                const TfrxGrid grid = BuildGrid(pages, p, p);
                // A page whose grid has no columns is passed over, with no table and no break; the
                // table names still follow the page numbers, so "Page3" may come after "Page1".
                if (!grid.ColWidths.empty())
                    OdfTable(w, styles, grid, QStringLiteral("Page%1").arg(p + 1), false, p > 0);
            }
        }
    }
    // Put together as bytes because the styles and the tables are finished XML already; passing
    // them through a writer as text would escape their tags. The root tag stays open until the
    // namespaces and the version are added.
    QByteArray content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content";
    for (const auto& ns : kOdfNamespaces)
        content += QByteArray(" ") + ns[0] + "=\"" + ns[1] + "\"";
    content += " office:version=\"1.2\">";
    content += "<office:automatic-styles>" + styles.Xml.toUtf8() + "</office:automatic-styles><office:body>";
    // The element around the tables must fit the media type chosen further down, so both depend on
    // the same flag.
    content += spreadsheet ? "<office:spreadsheet>" : "<office:text>";
    content += tables;
    content += spreadsheet ? "</office:spreadsheet>" : "</office:text>";
    content += "</office:body></office:document-content>";

    const TfrxPreparedPage& first = pages.Page(0);
    QByteArray stylesXml;
    {
        QXmlStreamWriter w(&stylesXml);
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("office:document-styles"));
        Namespaces(w);
        w.writeStartElement(QStringLiteral("office:automatic-styles"));
        w.writeStartElement(QStringLiteral("style:page-layout"));
        w.writeAttribute(QStringLiteral("style:name"), QStringLiteral("pm1"));
        w.writeEmptyElement(QStringLiteral("style:page-layout-properties"));
        w.writeAttribute(QStringLiteral("fo:page-width"), Mm(first.Width));
        w.writeAttribute(QStringLiteral("fo:page-height"), Mm(first.Height));
        // A square page counts as portrait.
        w.writeAttribute(QStringLiteral("style:print-orientation"),
                         first.Width > first.Height ? QStringLiteral("landscape") : QStringLiteral("portrait"));
        for (const char* m : {"fo:margin-top", "fo:margin-bottom", "fo:margin-left", "fo:margin-right"})
            w.writeAttribute(QString::fromLatin1(m), Mm(10));
        w.writeEndElement(); // page-layout
        w.writeEndElement(); // automatic-styles
        w.writeStartElement(QStringLiteral("office:master-styles"));
        w.writeEmptyElement(QStringLiteral("style:master-page"));
        w.writeAttribute(QStringLiteral("style:name"), QStringLiteral("Standard"));
        // The master page finds its layout by this name, so it must equal the style:name of the
        // page layout above.
        w.writeAttribute(QStringLiteral("style:page-layout-name"), QStringLiteral("pm1"));
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndDocument();
    }
    // Used twice, as the content of the mimetype entry and as the media type of the package root
    // in the manifest; the two have to agree.
    const QByteArray mime = spreadsheet ? "application/vnd.oasis.opendocument.spreadsheet"
                                        : "application/vnd.oasis.opendocument.text";
    const QByteArray manifest = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
                                "manifest:version=\"1.2\">"
                                "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" manifest:media-type=\""
                                + mime
                                + "\"/>"
                                  "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
                                  "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>"
                                  "</manifest:manifest>";
    // ODF asks for mimetype to be the first entry and to be stored uncompressed, so that the type
    // can be read at a fixed place in the file; keep it ahead of the other entries.
    TOfficePackage package;
    package.Add(QStringLiteral("mimetype"), mime, TOfficePackage::Stored);
    package.Add(QStringLiteral("META-INF/manifest.xml"), manifest);
    package.Add(QStringLiteral("styles.xml"), stylesXml);
    package.Add(QStringLiteral("content.xml"), content);
    package.Save(fileName);
}
