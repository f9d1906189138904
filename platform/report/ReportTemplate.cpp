/*
 * Turns the XML text of a report template into the pages, bands and views of a TfrxReport.
 * TfrxTemplateReader::Read parses the text and hands the root element to TReader, which walks the
 * tree from page to band to view and registers each object under its parent as it goes. TAttrs
 * reads the attributes of an element, checks their ranges and words, and remembers which were
 * taken, so CheckAllTaken has to come after the last attribute is read. A fault in the template
 * travels up as a TFault with its line; Read then clears the half-built report and throws
 * EReportTemplateError.
 */
#include "platform/report/ReportTemplate.h"

#include "platform/base/Format.h"
#include "platform/base/PlatformText.h"
#include "platform/report/Report.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportServices.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <pugixml.hpp>

#include <cmath>
#include <functional>

namespace {

// The line of a byte offset of the template.
class TLineMap {
public:
    // Records the offset of each line break in ascending order, which the binary search in LineOf
    // depends on. One pass here lets every element's line be looked up later without scanning the
    // text again.
    explicit TLineMap(const QByteArray& text)
    {
        for (int i = 0; i < text.size(); ++i)
            if (text.at(i) == '\n')
                FBreaks.push_back(i);
    }
    int LineOf(ptrdiff_t offset) const
    {
        return int(std::upper_bound(FBreaks.begin(), FBreaks.end(), int(offset)) - FBreaks.begin()) + 1;
    }

private:
    std::vector<int> FBreaks;
};

// What a template may ask for: lengths in millimetres up to ten metres,
// sizes that must show at least a tenth of one, nesting and row counts no
// report needs more of.
constexpr double kMaxLength = 10'000;
constexpr double kMinSize = 0.1;
// ReadBand calls itself for nested bands, so this also bounds the depth of that recursion.
constexpr int kMaxBandNesting = 32;
constexpr int kMaxRowCount = 1'000'000;

// The exception used inside the reader. It carries no file name, because TfrxTemplateReader::Read
// catches it and builds the full message from the file, the line and this text.
struct TFault {
    int Line;
    QString Message;
};

// A fault of the template as the report editor's user reads it: a text of
// the message table (PlatformText) with its values.
template <typename... Args>
QString FaultText(const QString& text, const Args&... args)
{
    return Fmt(text, args...);
}

// What the XML parser found wrong, in the user's words.
QString XmlFaultText(pugi::xml_parse_status status)
{
    // The statuses named here are those a mistake in the text can cause; any other status, such as
    // a lack of memory, falls to the general sentence at the end.
    switch (status) {
    case pugi::status_unrecognized_tag: return FaultText(PlatformText("Текст шаблона не является XML: нераспознанный тег"));
    case pugi::status_bad_pi: return FaultText(PlatformText("Текст шаблона не является XML: неверная инструкция обработки"));
    case pugi::status_bad_comment: return FaultText(PlatformText("Текст шаблона не является XML: неверный комментарий"));
    case pugi::status_bad_cdata: return FaultText(PlatformText("Текст шаблона не является XML: неверный раздел CDATA"));
    case pugi::status_bad_doctype: return FaultText(PlatformText("Текст шаблона не является XML: неверное объявление типа документа"));
    case pugi::status_bad_pcdata: return FaultText(PlatformText("Текст шаблона не является XML: неверный текст элемента"));
    case pugi::status_bad_start_element: return FaultText(PlatformText("Текст шаблона не является XML: неверный открывающий тег"));
    case pugi::status_bad_attribute: return FaultText(PlatformText("Текст шаблона не является XML: неверный атрибут"));
    case pugi::status_bad_end_element: return FaultText(PlatformText("Текст шаблона не является XML: неверный закрывающий тег"));
    case pugi::status_end_element_mismatch:
        return FaultText(PlatformText("Текст шаблона не является XML: закрывающий тег не соответствует открывающему"));
    case pugi::status_no_document_element: return FaultText(PlatformText("Текст шаблона не является XML: в нём нет ни одного элемента"));
    default: return FaultText(PlatformText("Текст шаблона не является XML"));
    }
}

QString UnknownElement(const QString& tag, const QString& parent)
{
    return FaultText(PlatformText("Неизвестный элемент <%s> в <%s>"), tag, parent);
}

// pugixml in its char build hands out names and values as UTF-8, whatever the encoding of the
// source.
QString Str(const char* s)
{
    return QString::fromUtf8(s);
}

// The attributes of one element; each is taken once, and any left over
// is an error (a misspelt attribute would otherwise be silently ignored).
class TAttrs {
public:
    // All the names are noted first and struck off as they are read. The node is a light handle
    // into the parsed document, so the document must outlive this object.
    TAttrs(pugi::xml_node node, int line) : FNode(node), FLine(line)
    {
        for (pugi::xml_attribute a : node.attributes())
            FLeft.insert(Str(a.name()));
    }

    // Marked noreturn, so the reading methods may end with a call to it and need no return value
    // after it.
    [[noreturn]] void Fail(const QString& message) const { throw TFault{FLine, message}; }
    int Line() const { return FLine; }

    // Only looks; the attribute still counts as left over until Text takes it. A branch that tests
    // with Has must therefore also read the value.
    bool Has(const char* name) const { return !FNode.attribute(name).empty(); }
    QString Text(const char* name, const QString& def = {})
    {
        // An attribute that is present but empty returns the empty text and not the default.
        // Reading it twice gives the same value, since only the note in FLeft is removed.
        pugi::xml_attribute a = FNode.attribute(name);
        if (a.empty())
            return def;
        FLeft.remove(Str(name));
        return Str(a.value());
    }
    // A number within [min, max] (never NaN or infinite).
    double Number(const char* name, double def, double min, double max)
    {
        // The default is returned as it stands, without the range check, so a caller must pass one
        // that suits it.
        if (!Has(name))
            return def;
        const QString t = Text(name).trimmed();
        bool ok = false;
        // A decimal comma is accepted as well as a point: "12,5" becomes "12.5" and reads as 12.5.
        // The message below still shows the text as it was written.
        const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            Fail(FaultText(PlatformText("%s=\"%s\" - не число"), Str(name), t));
        if (!(v >= min && v <= max))
            Fail(FaultText(PlatformText("%s=\"%s\" вне допустимых пределов: от %s до %s"), Str(name), t, QString::number(min, 'g', 12),
                           QString::number(max, 'g', 12)));
        return v;
    }
    // Goes through Number, so "3,0" is accepted as 3 and "2.5" is refused. The limits are ints,
    // which keeps the final conversion from overflowing.
    int Integer(const char* name, int def, int min, int max)
    {
        const double v = Number(name, def, min, max);
        if (v != std::trunc(v))
            Fail(FaultText(PlatformText("%s=\"%s\" - не целое число"), Str(name), QString::number(v)));
        return int(v);
    }
    // Lengths in millimetres: a place, a size, a size that must show.
    double Position(const char* name, double def) { return Number(name, def, -kMaxLength, kMaxLength); }
    double Size(const char* name, double def) { return Number(name, def, 0, kMaxLength); }
    double PositiveSize(const char* name, double def) { return Number(name, def, kMinSize, kMaxLength); }
    // Case and outer blanks do not matter. An empty value is an error and not the default, as it
    // matches none of the words.
    bool Bool(const char* name, bool def)
    {
        if (!Has(name))
            return def;
        const QString t = Text(name).trimmed().toLower();
        if (t == QLatin1String("true") || t == QLatin1String("1") || t == QLatin1String("yes"))
            return true;
        if (t == QLatin1String("false") || t == QLatin1String("0") || t == QLatin1String("no"))
            return false;
        Fail(FaultText(PlatformText("%s=\"%s\": ожидается true или false"), Str(name), t));
    }
    // A condition: "true"/"false" as a constant, anything else an expression.
    void Condition(const char* name, bool& constant, QString& expr)
    {
        // Sets one of the two results and leaves the other as it was. Visible="False" sets the
        // constant and no expression; any text other than the two words goes into the expression
        // and the constant keeps its default.
        if (!Has(name))
            return;
        const QString t = Text(name).trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            constant = true;
        else if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            constant = false;
        else
            expr = t;
    }
    QColor Color(const char* name, const QColor& def)
    {
        if (!Has(name))
            return def;
        // Three outcomes have to be kept apart: a missing attribute gives the default, an empty
        // one or "none" gives an invalid QColor meaning no colour, and an unreadable one is a
        // fault.
        const QString t = Text(name).trimmed();
        if (t.isEmpty() || t.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
            return {};
        QColor c = QColor::fromString(t);
        if (!c.isValid())
            Fail(FaultText(PlatformText("%s=\"%s\" - не цвет"), Str(name), t));
        return c;
    }
    Qt::PenStyle PenStyle(const char* name, Qt::PenStyle def)
    {
        if (!Has(name))
            return def;
        const QString t = Text(name).trimmed().toLower();
        if (t == QLatin1String("solid"))
            return Qt::SolidLine;
        if (t == QLatin1String("dash"))
            return Qt::DashLine;
        if (t == QLatin1String("dot"))
            return Qt::DotLine;
        if (t == QLatin1String("dashdot"))
            return Qt::DashDotLine;
        Fail(FaultText(PlatformText("%s=\"%s\": допустимо Solid, Dash, Dot или DashDot"), Str(name), t));
    }
    // Matches the text against the given words without regard to case. The list of allowed words
    // is complete only once the loop has run through without a match, which is just when the
    // message needs it.
    template <class E>
    E Choice(const char* name, E def, std::initializer_list<std::pair<const char*, E>> choices)
    {
        if (!Has(name))
            return def;
        const QString t = Text(name).trimmed();
        QStringList allowed;
        for (const auto& c : choices) {
            if (t.compare(QLatin1String(c.first), Qt::CaseInsensitive) == 0)
                return c.second;
            allowed.append(QLatin1String(c.first));
        }
        Fail(FaultText(PlatformText("%s=\"%s\": допустимо одно из %s"), Str(name), t, allowed.join(QStringLiteral(", "))));
    }
    void CheckAllTaken() const
    {
        if (!FLeft.isEmpty()) {
            // A QSet has no fixed order; sorting makes the message name the same attribute each
            // time when several are unknown.
            QStringList left(FLeft.begin(), FLeft.end());
            left.sort();
            Fail(FaultText(PlatformText("Неизвестный атрибут \"%s\" элемента <%s>"), left.first(), Str(FNode.name())));
        }
    }

private:
    pugi::xml_node FNode;
    int FLine;
    // Names present on the element and not yet read; CheckAllTaken wants it empty.
    QSet<QString> FLeft;
};

// The commas and blanks between the words of a list attribute.
const QRegularExpression& ListSeparators()
{
    // A static local, so the pattern is compiled once, on first use. Callers split with
    // SkipEmptyParts, so "Bold, Italic," gives just two words.
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    return separators;
}

// The font comes in with the view's defaults, and only the attributes present change it.
void ReadFont(TAttrs& a, TfrxFont& font)
{
    font.Name = a.Text("FontName", font.Name);
    font.Size = a.Number("FontSize", font.Size, 1, 1000);
    font.Color = a.Color("FontColor", font.Color);
    if (a.Has("FontStyle")) {
        const QStringList parts = a.Text("FontStyle").split(ListSeparators(), Qt::SkipEmptyParts);
        // FontStyle replaces the whole style and does not add to the default one. "Italic" turns a
        // default bold off, and "Regular" or an empty value leaves all four off.
        font.Bold = font.Italic = font.Underline = font.StrikeOut = false;
        for (const QString& p : parts) {
            const QString s = p.toLower();
            if (s == QLatin1String("bold"))
                font.Bold = true;
            else if (s == QLatin1String("italic"))
                font.Italic = true;
            else if (s == QLatin1String("underline"))
                font.Underline = true;
            else if (s == QLatin1String("strikeout"))
                font.StrikeOut = true;
            else if (s != QLatin1String("regular"))
                a.Fail(FaultText(PlatformText("FontStyle \"%s\": допустимо Bold, Italic, Underline, StrikeOut или Regular"), p));
        }
    }
    // FontColor="none" yields an invalid colour, which for text falls back to black.
    if (!font.Color.isValid())
        font.Color = Qt::black;
}

// Gives the style words as a mask: "Bold, Underline" returns fsBold | fsUnderline and an empty
// text returns 0. Unlike FontStyle of a font, "Regular" is not a word here. The caller passes the
// text so that the same code serves FontStyle and ClearFontStyle of a highlight.
int StyleBits(TAttrs& a, const QString& text)
{
    int bits = 0;
    for (const QString& p : text.split(ListSeparators(), Qt::SkipEmptyParts)) {
        const QString s = p.toLower();
        if (s == QLatin1String("bold"))
            bits |= fsBold;
        else if (s == QLatin1String("italic"))
            bits |= fsItalic;
        else if (s == QLatin1String("underline"))
            bits |= fsUnderline;
        else if (s == QLatin1String("strikeout"))
            bits |= fsStrikeOut;
        else
            a.Fail(FaultText(PlatformText("Неизвестный стиль шрифта \"%s\""), p));
    }
    return bits;
}

void ReadFrame(TAttrs& a, TfrxFrame& frame)
{
    if (a.Has("Frame")) {
        const QStringList parts = a.Text("Frame").split(ListSeparators(), Qt::SkipEmptyParts);
        // A given Frame states the full set of sides, so the defaults are cleared first.
        // "Left,Bottom" leaves just these two; "None" adds nothing to the cleared set. Without the
        // attribute the sides set by the view's own reader stay.
        frame.Left = frame.Top = frame.Right = frame.Bottom = false;
        for (const QString& p : parts) {
            const QString s = p.toLower();
            if (s == QLatin1String("all"))
                frame.Left = frame.Top = frame.Right = frame.Bottom = true;
            else if (s == QLatin1String("left"))
                frame.Left = true;
            else if (s == QLatin1String("top"))
                frame.Top = true;
            else if (s == QLatin1String("right"))
                frame.Right = true;
            else if (s == QLatin1String("bottom"))
                frame.Bottom = true;
            else if (s != QLatin1String("none"))
                a.Fail(FaultText(PlatformText("Frame \"%s\": допустимо All, None, Left, Top, Right или Bottom"), p));
        }
    }
    frame.Width = a.Number("FrameWidth", frame.Width, 0, 100);
    frame.Color = a.Color("FrameColor", frame.Color);
    frame.Style = a.PenStyle("FrameStyle", frame.Style);
}

// Walks the parsed tree once and fills the report directly, with no rollback of its own: when a
// TFault leaves Run, the report holds whatever was read so far and the caller has to clear it.
// Names and nesting depth are kept per reader, so each template needs a new one.
class TReader {
public:
    TReader(TfrxReport& report, const QByteArray& xml, const QString& fileName)
        : FReport(report), FLines(xml), FFileName(fileName)
    {
    }

    void Run(pugi::xml_node root)
    {
        if (Str(root.name()) != QLatin1String("Report"))
            throw TFault{Line(root), FaultText(PlatformText("Корневой элемент шаблона - <Report>, а не <%s>"), Str(root.name()))};
        TAttrs a(root, Line(root));
        FReport.ReportName = a.Text("Name");
        FReport.ReportTitle = a.Text("Title");
        // The value is not used; reading it takes the attribute, without which CheckAllTaken would
        // reject a template that states its version.
        a.Text("Version");
        a.CheckAllTaken();
        // The children may stand in any order. Nodes that are not elements, such as stray text,
        // are passed over here and in the other loops of this kind.
        for (pugi::xml_node child : root.children()) {
            if (child.type() != pugi::node_element)
                continue;
            const QString tag = Str(child.name());
            if (tag == QLatin1String("Variables"))
                ReadVariables(child);
            else if (tag == QLatin1String("Script"))
                FReport.SetScriptText(Str(child.child_value()));
            else if (tag == QLatin1String("Page"))
                ReadPage(child);
            else
                throw TFault{Line(child), UnknownElement(tag, QStringLiteral("Report"))};
        }
    }

private:
    // offset_debug gives the place of the element's name in the parsed buffer, so a tag whose
    // attributes run over several lines is reported at the line where it opens.
    int Line(pugi::xml_node node) const { return FLines.LineOf(node.offset_debug()); }

    void ReadVariables(pugi::xml_node node)
    {
        for (pugi::xml_node v : node.children()) {
            if (v.type() != pugi::node_element)
                continue;
            if (Str(v.name()) != QLatin1String("Variable"))
                throw TFault{Line(v), UnknownElement(Str(v.name()), QStringLiteral("Variables"))};
            TAttrs a(v, Line(v));
            const QString name = a.Text("Name");
            if (name.isEmpty())
                a.Fail(FaultText(PlatformText("У переменной нет имени (Name)")));
            FReport.Variables().Set(name, a.Text("Value"));
            a.CheckAllTaken();
        }
    }

    // Reads what pages, columns, bands and views have in common: the name, the source line and the
    // two script events. It must run before CheckAllTaken of the same element, or these attributes
    // would count as unknown.
    void Name(TAttrs& a, TfrxComponent& c, const char* what)
    {
        c.Name = a.Text("Name");
        c.SourceLine = a.Line();
        if (c.Name.isEmpty())
            a.Fail(FaultText(PlatformText("У <%s> нет имени (Name)"), QString::fromLatin1(what)));
        const QString key = c.Name.toUpper();
        if (FNames.contains(key))
            a.Fail(FaultText(PlatformText("Имя \"%s\" уже занято (в строке %d)"), c.Name, FNames.value(key)));
        FNames.insert(key, a.Line());
        c.OnBeforePrintScript = a.Text("OnBeforePrint");
        c.OnAfterPrintScript = a.Text("OnAfterPrint");
    }

    void ReadPage(pugi::xml_node node)
    {
        auto page = std::make_unique<TfrxPage>();
        TAttrs a(node, Line(node));
        Name(a, *page, "Page");
        // The named paper is applied before Width and Height are read, as it serves as their
        // default. Paper="A5" Height="100" gives a page of 148 by 100 mm.
        if (a.Has("Paper")) {
            const QString paper = a.Text("Paper").trimmed().toUpper();
            if (paper == QLatin1String("A4")) {
                page->PaperWidth = 210;
                page->PaperHeight = 297;
            } else if (paper == QLatin1String("A5")) {
                page->PaperWidth = 148;
                page->PaperHeight = 210;
            } else if (paper == QLatin1String("A3")) {
                page->PaperWidth = 297;
                page->PaperHeight = 420;
            } else {
                a.Fail(FaultText(PlatformText("Paper \"%s\": допустимо A3, A4 или A5 (или Width и Height)"), paper));
            }
        }
        page->PaperWidth = a.Number("Width", page->PaperWidth, 10, kMaxLength);
        page->PaperHeight = a.Number("Height", page->PaperHeight, 10, kMaxLength);
        // Only the flag is stored; the sizes stay as given. A4 with Landscape still holds a width
        // of 210 and a height of 297 here.
        page->Landscape = a.Choice("Orientation", false, {{"Portrait", false}, {"Landscape", true}});
        // The common margin is the default of the four single ones. Margins="5" LeftMargin="20"
        // gives 20 on the left and 5 on the other sides.
        const double margin = a.Size("Margins", 10);
        page->LeftMargin = a.Size("LeftMargin", margin);
        page->TopMargin = a.Size("TopMargin", margin);
        page->RightMargin = a.Size("RightMargin", margin);
        page->BottomMargin = a.Size("BottomMargin", margin);
        page->PrintOnPreviousPage = a.Bool("PrintOnPreviousPage", false);
        a.CheckAllTaken();
        if (page->PaperWidth <= 0 || page->PaperHeight <= 0)
            a.Fail(FaultText(PlatformText("Ширина (Width) и высота (Height) страницы должны быть больше нуля")));
        // The plain pointer is taken before the move empties the unique_ptr. The page joins the
        // report before its children are read, so a fault in one of them leaves an unfinished page
        // for the caller to clear.
        TfrxPage* p = page.get();
        FReport.AddPage(std::move(page));

        // A Column may stand after the bands whose objects refer to it, because the references are
        // checked only once this loop has read the whole page.
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element)
                continue;
            const QString tag = Str(child.name());
            const int line = Line(child);
            // Takes the slot by reference, so one helper serves the four bands a page may hold
            // once. The page is passed as the parent too, which is how ReadBand tells a band of
            // the page from a nested one.
            auto single = [&](TfrxBand*& slot, TfrxBandType type) {
                if (slot)
                    throw TFault{line, FaultText(PlatformText("На странице может быть только один <%s>"), tag)};
                slot = ReadBand(child, type, p, p);
            };
            if (tag == QLatin1String("ReportTitle"))
                single(p->ReportTitle, TfrxBandType::ReportTitle);
            else if (tag == QLatin1String("ReportSummary"))
                single(p->ReportSummary, TfrxBandType::ReportSummary);
            else if (tag == QLatin1String("PageHeader"))
                single(p->PageHeader, TfrxBandType::PageHeader);
            else if (tag == QLatin1String("PageFooter"))
                single(p->PageFooter, TfrxBandType::PageFooter);
            else if (IsDataTag(tag))
                p->DataBands.push_back(ReadBand(child, TfrxBandType::MasterData, p, p));
            else if (tag == QLatin1String("Column"))
                ReadColumn(child, p);
            else
                throw TFault{line, UnknownElement(tag, QStringLiteral("Page"))};
        }
        // Objects placed in a column band must name one of the page.
        for (const auto& owned : p->Owned)
            if (auto* band = dynamic_cast<TfrxBand*>(owned.get()))
                for (const auto& view : band->Views)
                    for (const QString& col : {view->Column, view->AfterColumn})
                        if (!col.isEmpty() && !std::any_of(p->ColumnBands.begin(), p->ColumnBands.end(),
                                                           [&](TfrxColumnBand* c) { return c->Name.compare(col, Qt::CaseInsensitive) == 0; }))
                            throw TFault{view->SourceLine, FaultText(PlatformText("На странице нет колонки <Column> \"%s\""), col)};
    }

    // The three tags mean the same; ReadBand decides from the parent whether the band is a master
    // or a detail.
    static bool IsDataTag(const QString& tag)
    {
        return tag == QLatin1String("MasterData") || tag == QLatin1String("DetailData") || tag == QLatin1String("Data");
    }

    void ReadColumn(pugi::xml_node node, TfrxPage* page)
    {
        auto col = std::make_unique<TfrxColumnBand>();
        TAttrs a(node, Line(node));
        Name(a, *col, "Column");
        col->DataSet = a.Text("DataSet");
        col->Left = a.Size("Left", 0);
        col->Width = a.PositiveSize("Width", 20);
        a.CheckAllTaken();
        if (col->DataSet.isEmpty())
            a.Fail(FaultText(PlatformText("У <Column> не указан набор данных (DataSet)")));
        if (col->Width <= 0)
            a.Fail(FaultText(PlatformText("Ширина (Width) <Column> должна быть больше нуля")));
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element)
                throw TFault{Line(child), FaultText(PlatformText("В <Column> не бывает вложенных элементов: объекты ссылаются на неё атрибутом Column=\"%s\""), col->Name)};
        // The page owns the column through Owned, while ColumnBands holds a plain pointer to the
        // same object, so the pointer is taken before the ownership moves.
        TfrxColumnBand* c = col.get();
        page->ColumnBands.push_back(c);
        page->Owned.push_back(std::move(col));
        FReport.RegisterObject(c, page);
    }

    TfrxBand* ReadBand(pugi::xml_node node, TfrxBandType type, TfrxPage* page, TfrxComponent* parent)
    {
        const QString tag = Str(node.name());
        // The depth counts the bands open around this one. A band of the page enters with 0 and
        // the 32nd nested one with 31; the 33rd finds 32 and is refused.
        if (FBandDepth >= kMaxBandNesting)
            throw TFault{Line(node), FaultText(PlatformText("Бэнды вложены глубже %d уровней"), kMaxBandNesting)};
        ++FBandDepth;
        // Lowers the depth on each way out, by return or by exception, so bands standing side by
        // side do not add up.
        struct TLeave {
            int& Depth;
            ~TLeave() { --Depth; }
        } leave{FBandDepth};
        // The place outweighs the tag and the type passed in: <DetailData> directly on a page
        // becomes MasterData, and <MasterData> inside another band becomes DetailData.
        if (IsDataTag(tag))
            type = parent == page ? TfrxBandType::MasterData : TfrxBandType::DetailData;
        auto owned = std::make_unique<TfrxBand>(type);
        TfrxBand* band = owned.get();
        // All bands of a page, however deeply nested, are owned by this one flat list. The slots
        // and lists of the parent bands hold plain pointers into it, so an entry must not be
        // removed while a band still refers to it.
        page->Owned.push_back(std::move(owned));
        TAttrs a(node, Line(node));
        Name(a, *band, tag.toUtf8().constData());
        band->Height = a.Size("Height", band->Height);
        a.Condition("Visible", band->Visible, band->VisibleExpr);
        bool startNewPage = false;
        a.Condition("StartNewPage", startNewPage, band->StartNewPageExpr);
        // The constant is turned into an expression, so the band carries only one form of the
        // condition. "true" becomes the expression True, and "false" leaves the expression empty,
        // as if the attribute were missing.
        if (startNewPage && band->StartNewPageExpr.isEmpty())
            band->StartNewPageExpr = QStringLiteral("True");
        band->CanGrow = a.Bool("CanGrow", false);
        band->CanShrink = a.Bool("CanShrink", false);
        // The attributes below are read only for the band types that know them. On any other type
        // they stay untaken and CheckAllTaken reports them, so PrintOnFirstPage on a data band is
        // an error.
        if (type == TfrxBandType::PageHeader)
            band->PrintOnFirstPage = a.Bool("PrintOnFirstPage", true);
        if (type == TfrxBandType::PageFooter) {
            band->PrintOnFirstPage = a.Bool("PrintOnFirstPage", true);
            band->PrintOnLastPage = a.Bool("PrintOnLastPage", true);
        }
        if (type == TfrxBandType::Header || type == TfrxBandType::GroupHeader)
            // A table's header stands again on each page the table goes on to.
            band->ReprintOnNewPage = a.Bool("ReprintOnNewPage", type == TfrxBandType::Header);
        if (band->IsData()) {
            band->DataSet = a.Text("DataSet");
            band->RowCount = a.Integer("RowCount", 0, 0, kMaxRowCount);
            band->PrintIfEmpty = a.Bool("PrintIfEmpty", false);
            // A data band needs something to count its rows by: a data set or a row count of at
            // least 1. RowCount="0" without a DataSet is refused like a missing one.
            if (band->DataSet.isEmpty() && band->RowCount <= 0)
                a.Fail(FaultText(PlatformText("У <%s> не указан ни набор данных (DataSet), ни число строк (RowCount)"), tag));
        }
        if (type == TfrxBandType::GroupHeader) {
            band->Condition = a.Text("Condition");
            if (band->Condition.trimmed().isEmpty())
                a.Fail(FaultText(PlatformText("У <%s> не указано условие (Condition)"), QStringLiteral("GroupHeader")));
        }
        a.CheckAllTaken();
        if (band->Height < 0)
            a.Fail(FaultText(PlatformText("Высота (Height) бэнда не может быть отрицательной")));
        // A band shows something or nothing: a height too small to see
        // (1e-300) would print without end on one page.
        if (band->Height > 0 && band->Height < kMinSize)
            a.Fail(FaultText(PlatformText("Высота (Height) бэнда должна быть 0 или не меньше %s мм"), QString::number(kMinSize, 'g', 12)));
        // Registered before the children are read, so a parent is known to the report before
        // anything that stands in it.
        FReport.RegisterObject(band, parent);

        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element)
                continue;
            const QString ctag = Str(child.name());
            const int line = Line(child);
            // Builds the fault without throwing it; the branches below throw it, each after its
            // own test of what may stand where.
            auto misplaced = [&] {
                return TFault{line, FaultText(PlatformText("<%s> не может стоять в <%s>"), ctag, tag)};
            };
            if (ctag == QLatin1String("Header") || ctag == QLatin1String("Footer")) {
                if (!band->IsData())
                    throw misplaced();
                // A reference to the band's own pointer, so the test for a second Header or Footer
                // and the assignment after the nested read use the same slot.
                TfrxBand*& slot = ctag == QLatin1String("Header") ? band->HeaderBand : band->FooterBand;
                if (slot)
                    throw TFault{line, FaultText(PlatformText("У бэнда данных может быть только один <%s>"), ctag)};
                slot = ReadBand(child, ctag == QLatin1String("Header") ? TfrxBandType::Header : TfrxBandType::Footer, page, band);
            } else if (ctag == QLatin1String("GroupHeader")) {
                if (!band->IsData())
                    throw misplaced();
                // A data band may have several groups; they are kept in the order of the template.
                band->Groups.push_back(ReadBand(child, TfrxBandType::GroupHeader, page, band));
            } else if (ctag == QLatin1String("GroupFooter")) {
                // A group's footer is nested in its GroupHeader and not in the data band, which
                // ties the two together without matching names.
                if (type != TfrxBandType::GroupHeader)
                    throw misplaced();
                if (band->GroupFooterBand)
                    throw TFault{line, FaultText(PlatformText("У группы может быть только один <%s>"), QStringLiteral("GroupFooter"))};
                band->GroupFooterBand = ReadBand(child, TfrxBandType::GroupFooter, page, band);
            } else if (IsDataTag(ctag)) {
                if (!band->IsData())
                    throw misplaced();
                band->Details.push_back(ReadBand(child, TfrxBandType::DetailData, page, band));
            } else {
                // Whatever is not a band is taken for a view; ReadView refuses tags it does not
                // know, so a misspelt band name is reported there.
                ReadView(child, band);
            }
        }
        return band;
    }

    // Works in two steps on one TAttrs: the reader for the tag creates the view, sets its default
    // size and takes its own attributes, then the common ones are read here. CheckAllTaken can
    // therefore run only after both.
    void ReadView(pugi::xml_node node, TfrxBand* band)
    {
        const QString tag = Str(node.name());
        const int line = Line(node);
        TAttrs a(node, line);
        std::unique_ptr<TfrxView> view;
        if (tag == QLatin1String("Memo") || tag == QLatin1String("Text"))
            view = ReadMemo(node, a);
        else if (tag == QLatin1String("Picture"))
            view = ReadPicture(node, a);
        else if (tag == QLatin1String("Line"))
            view = ReadLine(a);
        else if (tag == QLatin1String("Shape"))
            view = ReadShape(a);
        else if (tag == QLatin1String("Barcode"))
            view = ReadBarcode(a);
        else if (tag == QLatin1String("Cross"))
            view = ReadCross(a);
        else
            throw TFault{line, UnknownElement(tag, Str(node.parent().name()))};
        Name(a, *view, tag.toUtf8().constData());
        view->Left = a.Position("Left", 0);
        view->Top = a.Position("Top", 0);
        // The default is the size the view's own reader has just set, such as 30 by 5 for a Memo,
        // so this has to come after the view is made.
        view->Width = a.Size("Width", view->Width);
        view->Height = a.Size("Height", view->Height);
        a.Condition("Visible", view->Visible, view->VisibleExpr);
        // Lines and shapes have no frame. ReadShape has already taken Fill for a shape; on a line,
        // Fill and the Frame attributes stay untaken and are reported.
        if (view->Kind() != TfrxObjectKind::Line && view->Kind() != TfrxObjectKind::Shape) {
            ReadFrame(a, view->Frame);
            view->Fill = a.Color("Fill", QColor());
        }
        view->Column = a.Text("Column");
        view->AfterColumn = a.Text("AfterColumn");
        view->StretchToBand = a.Choice("StretchMode", false, {{"None", false}, {"MaxHeight", true}});
        a.CheckAllTaken();
        if (view->Width < 0 || view->Height < 0)
            a.Fail(FaultText(PlatformText("Ширина (Width) и высота (Height) не могут быть отрицательными")));
        if (!view->Column.isEmpty() && !view->AfterColumn.isEmpty())
            a.Fail(FaultText(PlatformText("Объект стоит либо в колонке (Column), либо после неё (AfterColumn), но не там и там")));
        // Covers a Cross that comes second or stands in a data band; the next test covers another
        // view that follows a Cross. Both look at Views before this view is added, so a Cross
        // alone in its band passes.
        if (view->Kind() == TfrxObjectKind::Cross && (!band->Views.empty() || band->IsData()))
            a.Fail(FaultText(PlatformText("<Cross> стоит один в бэнде, который не является бэндом данных")));
        if (!band->Views.empty() && band->Views.front()->Kind() == TfrxObjectKind::Cross)
            a.Fail(FaultText(PlatformText("<Cross> стоит в своём бэнде один")));
        // The band takes ownership; the pointer returned by AddView is the one to register, since
        // the unique_ptr is empty after the move.
        TfrxView* v = band->AddView(std::move(view));
        FReport.RegisterObject(v, band);
    }

    // Joins all the text directly inside the element. A comment, a CDATA section or a child such
    // as Highlight splits the text into several nodes, and taking only the first would lose the
    // rest.
    static QString ElementText(pugi::xml_node node)
    {
        QString text;
        for (pugi::xml_node c : node.children())
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
                text += Str(c.value());
        return text;
    }

    std::unique_ptr<TfrxView> ReadMemo(pugi::xml_node node, TAttrs& a)
    {
        auto m = std::make_unique<TfrxMemoView>();
        m->Width = 30;
        m->Height = 5;
        // The attribute wins over the element's content, even when it is empty. Text of several
        // lines belongs in the content: the parser's default options turn line breaks written in
        // an attribute into blanks.
        m->Text = a.Has("Text") ? a.Text("Text") : ElementText(node);
        m->AllowExpressions = a.Bool("AllowExpressions", true);
        ReadFont(a, m->Font);
        m->HAlign = a.Choice("HAlign", TfrxHAlign::Left,
                             {{"Left", TfrxHAlign::Left}, {"Center", TfrxHAlign::Center}, {"Right", TfrxHAlign::Right},
                              {"Justify", TfrxHAlign::Justify}});
        m->VAlign = a.Choice("VAlign", TfrxVAlign::Top,
                             {{"Top", TfrxVAlign::Top}, {"Center", TfrxVAlign::Center}, {"Bottom", TfrxVAlign::Bottom}});
        m->WordWrap = a.Bool("WordWrap", true);
        m->CanGrow = a.Bool("CanGrow", false);
        m->CanShrink = a.Bool("CanShrink", false);
        m->HideZeros = a.Bool("HideZeros", false);
        m->DisplayFormat = a.Text("DisplayFormat");
        m->Padding = a.Number("Padding", m->Padding, 0, 100);
        // The words are compared as text, so "90" is accepted and "90.0" or "45" is refused.
        m->Rotation = a.Choice("Rotation", 0.0, {{"0", 0.0}, {"90", 90.0}, {"180", 180.0}, {"270", 270.0}});
        // A field of a data set as the whole text.
        const QString ds = a.Text("DataSet"), field = a.Text("DataField");
        if (!field.isEmpty()) {
            if (ds.isEmpty())
                a.Fail(FaultText(PlatformText("У поля (DataField) не указан набор данных (DataSet)")));
            // Replaces any text read above. DataSet="Orders" DataField="Sum" gives
            // [<Orders."Sum">]. Both values go into one arg call, so a "%2" within the data set's
            // name is not filled in by the second.
            m->Text = QStringLiteral("[<%1.\"%2\">]").arg(ds, field);
        }
        for (pugi::xml_node h : node.children()) {
            if (h.type() != pugi::node_element)
                continue;
            if (Str(h.name()) != QLatin1String("Highlight"))
                throw TFault{Line(h), UnknownElement(Str(h.name()), QStringLiteral("Memo"))};
            // A highlight has its own attribute reader with its own line, so its faults point to
            // the Highlight and its leftovers are checked apart from the memo's.
            TAttrs ha(h, Line(h));
            TfrxHighlight hl;
            hl.Condition = ha.Text("Condition");
            if (hl.Condition.trimmed().isEmpty())
                ha.Fail(FaultText(PlatformText("У <%s> не указано условие (Condition)"), QStringLiteral("Highlight")));
            // The flag records that a colour was given, so a highlight without one can be told
            // from one that asks for black.
            if (ha.Has("FontColor")) {
                hl.HasFontColor = true;
                hl.FontColor = ha.Color("FontColor", Qt::black);
            }
            hl.Fill = ha.Color("Fill", QColor());
            // A highlight changes the style by two masks, one of styles to set and one to clear; a
            // missing attribute leaves its mask at the default.
            if (ha.Has("FontStyle"))
                hl.SetStyle = StyleBits(ha, ha.Text("FontStyle"));
            if (ha.Has("ClearFontStyle"))
                hl.ClearStyle = StyleBits(ha, ha.Text("ClearFontStyle"));
            hl.Visible = ha.Bool("Visible", true);
            ha.CheckAllTaken();
            // Highlights keep the order of the template.
            m->Highlights.push_back(hl);
        }
        return m;
    }

    std::unique_ptr<TfrxView> ReadPicture(pugi::xml_node node, TAttrs& a)
    {
        auto p = std::make_unique<TfrxPictureView>();
        p->Width = p->Height = 20;
        p->DataSet = a.Text("DataSet");
        p->DataField = a.Text("DataField");
        if (!p->DataField.isEmpty() && p->DataSet.isEmpty())
            a.Fail(FaultText(PlatformText("У поля (DataField) не указан набор данных (DataSet)")));
        p->ProgramPicture = a.Text("Program");
        p->Stretched = a.Bool("Stretched", true);
        p->KeepAspectRatio = a.Bool("KeepAspectRatio", true);
        p->Center = a.Bool("Center", true);
        const QString file = a.Text("File");
        if (!file.isEmpty()) {
            // The picture is decoded while the template is read, so a bad file is reported with
            // the template's line and not first when the report is prepared.
            QImage image = QImage::fromData(PictureFileData(file, a));
            if (image.isNull())
                a.Fail(FaultText(PlatformText("Файл рисунка \"%s\" не является изображением"), file));
            p->SetImage(image);
        }
        for (pugi::xml_node c : node.children()) {
            if (c.type() != pugi::node_element)
                continue;
            if (Str(c.name()) != QLatin1String("Data"))
                throw TFault{Line(c), UnknownElement(Str(c.name()), QStringLiteral("Picture"))};
            // fromBase64 by default skips characters outside the alphabet, so line breaks within
            // the data do no harm. Text that is not base64 at all shows itself only when the
            // decoded bytes fail to load as a picture.
            if (!p->LoadFromData(QByteArray::fromBase64(QByteArray(c.child_value()).trimmed())))
                throw TFault{Line(c), FaultText(PlatformText("Данные рисунка не являются изображением в base64"))};
        }
        return p;
    }

    // The bytes of a picture file that the template names: a regular file
    // in the template's folder or below it, never a path elsewhere (an
    // absolute one, "../", a link out) nor a device or pipe.
    QByteArray PictureFileData(const QString& file, TAttrs& a) const
    {
        constexpr qint64 kMaxPictureFile = 32ll * 1024 * 1024;
        // A template read from text alone has no folder that a relative path could start from.
        if (FFileName.isEmpty())
            a.Fail(FaultText(PlatformText("Файл рисунка (\"%s\") может назвать только шаблон, прочитанный из файла"), file));
        // The canonical path has links and ".." resolved, and is empty when the folder does not
        // exist. Folder and file must both be in this form for the comparison of their beginnings
        // to mean anything.
        const QString folder = QFileInfo(FFileName).absoluteDir().canonicalPath();
        const QFileInfo info(QDir(folder).filePath(file));
        const QString path = info.canonicalFilePath();
        // canonicalFilePath is empty for a missing file, which the next test would report as lying
        // outside the folder; this one comes first to give the fitting message.
        if (!QDir::isAbsolutePath(file) && !folder.isEmpty() && !info.exists())
            a.Fail(FaultText(PlatformText("Файл рисунка \"%s\" не прочитан"), file));
        // The slash belongs to the comparison: without it, a file in /data/forms2 would pass for
        // one in /data/forms.
        if (QDir::isAbsolutePath(file) || folder.isEmpty() || !path.startsWith(folder + QLatin1Char('/')))
            a.Fail(FaultText(PlatformText("Файл рисунка \"%s\" должен лежать в папке шаблона"), file));
        if (!QFileInfo(path).isFile())
            a.Fail(FaultText(PlatformText("Файл рисунка \"%s\" не является обычным файлом"), file));
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxPictureFile)
            a.Fail(FaultText(PlatformText("Файл рисунка \"%s\" не прочитан"), file));
        // Reads at most the limit, whatever the size was when it was tested above.
        return f.read(kMaxPictureFile);
    }

    std::unique_ptr<TfrxView> ReadLine(TAttrs& a)
    {
        auto l = std::make_unique<TfrxLineView>();
        l->Color = a.Color("Color", l->Color);
        l->LineWidth = a.Number("LineWidth", l->LineWidth, 0, 100);
        l->Style = a.PenStyle("Style", l->Style);
        return l;
    }

    std::unique_ptr<TfrxView> ReadShape(TAttrs& a)
    {
        auto s = std::make_unique<TfrxShapeView>();
        s->Width = s->Height = 10;
        s->Shape = a.Choice("Shape", TfrxShapeKind::Rectangle,
                            {{"Rectangle", TfrxShapeKind::Rectangle}, {"RoundRectangle", TfrxShapeKind::RoundRectangle},
                             {"Ellipse", TfrxShapeKind::Ellipse}});
        s->Color = a.Color("Color", s->Color);
        s->LineWidth = a.Number("LineWidth", s->LineWidth, 0, 100);
        // Fill is taken here because ReadView reads it only for views that have a frame; without
        // it, a shape's Fill would be reported as unknown.
        s->Fill = a.Color("Fill", QColor());
        return s;
    }

    std::unique_ptr<TfrxView> ReadBarcode(TAttrs& a)
    {
        auto b = std::make_unique<TfrxBarcodeView>();
        b->Width = 50;
        b->Height = 15;
        b->Text = a.Text("Text");
        b->ShowText = a.Bool("ShowText", true);
        // Called for its check alone: it takes the attribute and refuses any type but Code128, and
        // the result is not needed.
        a.Choice("Type", 0, {{"Code128", 0}});
        ReadFont(a, b->Font);
        return b;
    }

    std::unique_ptr<TfrxView> ReadCross(TAttrs& a)
    {
        auto c = std::make_unique<TfrxCrossView>();
        ReadFont(a, c->Font);
        c->RowHeaderWidth = a.Size("RowHeaderWidth", c->RowHeaderWidth);
        c->CellWidth = a.PositiveSize("CellWidth", c->CellWidth);
        c->RowHeight = a.PositiveSize("RowHeight", c->RowHeight);
        c->CellFormat = a.Text("CellFormat");
        c->CornerText = a.Text("CornerText");
        // A cross is framed on all sides by default. ReadView reads the Frame attribute after this
        // and replaces the sides only if the attribute is present.
        c->Frame.Left = c->Frame.Top = c->Frame.Right = c->Frame.Bottom = true;
        if (c->CellWidth <= 0 || c->RowHeight <= 0)
            a.Fail(FaultText(PlatformText("Ширина ячейки (CellWidth) и высота строки (RowHeight) должны быть больше нуля")));
        return c;
    }

    TfrxReport& FReport;
    TLineMap FLines;
    // Empty when the template was given as text; used to find the folder of picture files.
    QString FFileName;
    // The upper-case name of each object read so far, with the line where it was given.
    QHash<QString, int> FNames;
    int FBandDepth = 0;
};

} // namespace

void TfrxTemplateReader::Read(TfrxReport& report, const QByteArray& xml, const QString& fileName)
{
    // The old template goes first, so the report does not keep it when the new one fails.
    report.ClearTemplate();
    report.SetFileName(fileName);
    const QString shown = fileName.isEmpty() ? PlatformText("(текст шаблона)") : fileName;
    pugi::xml_document doc;
    // Text of blanks alone is kept only when it is the sole child of its element: a Memo holding
    // one blank keeps it, while the indentation between elements makes no nodes.
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.constData(), size_t(xml.size()),
                                                          pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        // The reader with its own line map does not exist yet at this point, so a map is built
        // just for this message.
        const int line = TLineMap(xml).LineOf(parsed.offset);
        report.ClearTemplate();
        throw EReportTemplateError(ReportText(report.Services(), TfrxText::TemplateError).arg(shown).arg(line).arg(XmlFaultText(parsed.status)), line);
    }
    try {
        // The reader is a temporary, used for this template alone; the views and bands it made
        // belong to the report and outlive both it and the parsed document.
        TReader(report, xml, fileName).Run(doc.document_element());
    } catch (const TFault& fault) {
        // Drops the pages, bands and names read before the fault, so the caller does not get half
        // a template. The file name is set again after the clearing, so the report still knows
        // which file failed.
        report.ClearTemplate();
        report.SetFileName(fileName);
        throw EReportTemplateError(ReportText(report.Services(), TfrxText::TemplateError).arg(shown).arg(fault.Line).arg(fault.Message), fault.Line);
    }
}
