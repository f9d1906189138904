/*
 * Turns the XML parts of a zipped workbook into typed cells. The constructor opens the archive and
 * reads shared strings, styles, relationships and the sheet list; TXlsxWorkbook::Sheet later
 * parses one sheet and caches it. Each part goes through a TPart, whose Feed unpacks chunks when
 * Next runs dry, while NextChild, SkipElement and ElementText walk the tree forward only. TPackage
 * holds what the sheets need: the strings and date flags that ReadCell looks up by index, and the
 * running byte and cell counts. Shared strings and styles must therefore be loaded before any
 * sheet.
 */
#include "platform/xlsx/XlsxReader.h"

#include "platform/base/Format.h"
#include "platform/base/PlatformText.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <zip.h>

#include <cmath>
#include <memory>
#include <set>

namespace {

// The refusals of a workbook are read by the user: texts of the message
// table (PlatformText), in the interface language, with their values.
template <typename... Args>
EXlsxError Refusal(const QString& text, const Args&... args)
{
    return EXlsxError(Fmt(text, args...));
}

struct TZipCloser {
    // zip_discard closes the archive without writing anything back, which suits one opened
    // read-only.
    void operator()(zip_t* z) const { zip_discard(z); }
};
using TZip = std::unique_ptr<zip_t, TZipCloser>;

struct TZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using TZipFile = std::unique_ptr<zip_file_t, TZipFileCloser>;

// A part is unpacked this much at a time.
constexpr qint64 kChunkBytes = 64 * 1024;

// The element name without its namespace prefix (prefixes are not
// resolved: a producer that forgets to declare one is still read).
QStringView LocalName(QStringView qualified)
{
    // "x:row" gives "row": the colon is at 1 and the rest starts at 2. A name without a colon
    // comes back whole.
    const qsizetype colon = qualified.indexOf(QLatin1Char(':'));
    return colon < 0 ? qualified : qualified.mid(colon + 1);
}

bool Is(const QXmlStreamReader& xml, const char* localName)
{
    return LocalName(xml.qualifiedName()) == QLatin1StringView(localName);
}

QString Attribute(const QXmlStreamReader& xml, const char* name)
{
    // A missing attribute and an empty one both give an empty string; HasAttribute tells them
    // apart. The text is copied because the reader's views do not outlast its next token.
    return xml.attributes().value(QLatin1StringView(name)).toString();
}

bool HasAttribute(const QXmlStreamReader& xml, const char* name)
{
    return xml.attributes().hasAttribute(QLatin1StringView(name));
}

// "xl/worksheets/sheet1.xml" from a relationship target.
QString PartPath(const QString& target)
{
    // Package names carry no leading slash, so "/xl/worksheets/sheet1.xml" only loses it. A
    // relative target counts from xl/: "./worksheets/sheet1.xml" becomes
    // "xl/./worksheets/sheet1.xml", then "xl/worksheets/sheet1.xml".
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    QString path = QStringLiteral("xl/") + target;
    path.replace(QStringLiteral("/./"), QStringLiteral("/"));
    return path;
}

bool LooksLikeOleFile(const QString& fileName)
{
    QFile f(fileName);
    // A file that cannot be opened is not reported here: the constructor goes on to its own
    // checks, which tell a missing file from an unreadable one.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    static const QByteArray ole("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    return f.read(8) == ole;
}

} // namespace

// The open package, what its sheets share, and what reading has taken so
// far of the limits.
struct TXlsxWorkbook::TPackage {
    QString FileName;
    TZip Zip;
    TXlsxLimits Limits;
    // Unpacked bytes of all parts so far, never reset: a sheet read late has only what the earlier
    // parts left. With a limit of 64 MB and 60 MB taken, a part that states 5 MB is refused before
    // it is opened.
    qint64 BytesRead = 0;
    // Runs on across sheets, so whether a sheet fits can depend on which sheets were read before
    // it.
    qint64 CellsRead = 0;
    // Position is meaning: a cell of type "s" stores an index into this list.
    std::vector<QString> Shared;
    // One flag for each xf of cellXfs, in file order; a cell's s attribute is the index.
    std::vector<bool> DateStyles;

    QString BookName() const { return QFileInfo(FileName).fileName(); }

    // One part read as a stream of XML tokens, unpacked a chunk at a time
    // as the reader asks for more: what a part takes in memory is what its
    // reader keeps of it, and a part beyond the limits is refused as soon
    // as reading reaches them, never after the whole part was unpacked.
    class TPart {
    public:
        // A part the package lacks is an error when `required`, else a
        // part without tokens.
        TPart(TPackage& package, const QString& name, bool required);
        // False for an optional part that the package lacks; Root then returns false as well.
        bool Exists() const { return FFile != nullptr; }
        const QString& Name() const { return FName; }
        QXmlStreamReader& Xml() { return FXml; }
        // The next token; EXlsxError for a part that is not well-formed.
        QXmlStreamReader::TokenType Next();
        // Moves to the document element; false for an empty part.
        bool Root();
        // Moves to the next child element of the current element; false
        // (on the current element's end) when there is none.
        bool NextChild();
        // Skips the rest of the current element, whatever it holds.
        void SkipElement();
        // The text of the current element up to its end.
        QString ElementText();
        // Counts one entry the part's reader keeps; the part of too many
        // is refused.
        void CountEntry();

    private:
        // Gives the parser the next chunk; false when the part has no more bytes or is absent.
        bool Feed();
        [[noreturn]] void NotWellFormed() const
        {
            throw Refusal(PlatformText("Книга повреждена: её часть %s не читается."), FName);
        }

        TPackage& FPackage;
        QString FName;
        TZipFile FFile;
        QXmlStreamReader FXml;
        // Entries of this part alone, unlike the package's counts, though held to the same
        // MaxCells.
        qint64 FEntries = 0;
    };

    void CountCell(const QString& sheetName)
    {
        // Counts first, then compares: with MaxCells at 1,000,000 the 1,000,001st cell is refused.
        // Cells without a value count too.
        if (++CellsRead > Limits.MaxCells)
            throw Refusal(PlatformText("Книга \"%s\" слишком велика: на листе \"%s\" и листах до него больше %d ячеек."), BookName(),
                          sheetName, Limits.MaxCells);
    }
    [[noreturn]] void TooManyBytes() const
    {
        throw Refusal(PlatformText("Книга \"%s\" слишком велика: в ней больше %d МБ данных."), BookName(),
                      Limits.MaxBytes / (1024 * 1024));
    }

    void ReadSharedStrings();
    void ReadStyles();
    TXlsxSheet ReadSheet(const QString& name, const QString& path);
    void ReadRows(TPart& part, TXlsxSheet& sheet);
    TXlsxCell ReadCell(TPart& part);
    // The text of a shared or inline string: its t, or the t of all its runs.
    static QString StringItemText(TPart& part);
};

TXlsxWorkbook::TPackage::TPart::TPart(TPackage& package, const QString& name, bool required)
    : FPackage(package), FName(name)
{
    // Prefixes are taken as written, as a lenient reader of the format does.
    FXml.setNamespaceProcessing(false);
    // libzip takes entry names as UTF-8 by default.
    const QByteArray path = name.toUtf8();
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(package.Zip.get(), path.constData(), 0, &st) != 0) {
        if (required)
            throw Refusal(PlatformText("Книга повреждена: в ней нет части %s."), name);
        // FFile stays null, which Root and Feed take as a part with nothing in it.
        return;
    }
    // What the package says of the part's size refuses it at once; what
    // is unpacked is counted as well (Feed).
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > static_cast<zip_uint64_t>(package.Limits.MaxBytes - package.BytesRead))
        package.TooManyBytes();
    // Opening unpacks nothing for the parser yet; the data comes through Feed.
    FFile.reset(zip_fopen(package.Zip.get(), path.constData(), 0));
    if (!FFile)
        throw Refusal(PlatformText("Книга повреждена: её часть %s не прочитана."), name);
}

bool TXlsxWorkbook::TPackage::TPart::Feed()
{
    if (!FFile)
        return false;
    // Left uninitialised because zip_fread fills it; the truncate below cuts off the tail that a
    // short read leaves unwritten, which would otherwise be parsed as XML.
    QByteArray chunk(static_cast<qsizetype>(kChunkBytes), Qt::Uninitialized);
    const zip_int64_t n = zip_fread(FFile.get(), chunk.data(), static_cast<zip_uint64_t>(chunk.size()));
    if (n < 0)
        throw Refusal(PlatformText("Книга повреждена: её часть %s не прочитана."), FName);
    if (n == 0)
        return false;
    // Counted before the parser sees the chunk, so the stated size of a part is not relied on: the
    // chunk that crosses the limit is refused unparsed.
    FPackage.BytesRead += n;
    if (FPackage.BytesRead > FPackage.Limits.MaxBytes)
        FPackage.TooManyBytes();
    chunk.truncate(static_cast<qsizetype>(n));
    FXml.addData(chunk);
    return true;
}

// Drives the unpacking. The parser starts without data, so the first readNext reports a premature
// end, Feed adds a chunk and the loop tries again; the same happens wherever a chunk ends inside a
// token.
QXmlStreamReader::TokenType TXlsxWorkbook::TPackage::TPart::Next()
{
    for (;;) {
        const QXmlStreamReader::TokenType token = FXml.readNext();
        if (token != QXmlStreamReader::Invalid)
            return token;
        // The order matters: Feed runs only for a premature end, which QXmlStreamReader recovers
        // from once data is added. Any other error, or a premature end with no bytes left, means a
        // broken part.
        if (FXml.error() != QXmlStreamReader::PrematureEndOfDocumentError || !Feed())
            NotWellFormed();
    }
}

bool TXlsxWorkbook::TPackage::TPart::Root()
{
    // Lets callers open an optional part and simply return when it is not there.
    if (!FFile)
        return false;
    for (;;) {
        switch (Next()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndDocument:
            return false;
        default:
            break;
        }
    }
}

// The caller must use up each child (SkipElement, ElementText, or NextChild until false) before
// asking for the next one. Otherwise the search would step down into that child and return its
// children as if they were siblings. Text and comments between elements are passed over.
bool TXlsxWorkbook::TPackage::TPart::NextChild()
{
    for (;;) {
        switch (Next()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::EndDocument:
            return false;
        default:
            break;
        }
    }
}

// Call it while inside the element, not after its end was reached, or it would eat into what
// follows. The depth starts at 1 for the element itself: in <a><b/></a> it goes 2, 1, 0 and stops
// on the end of a.
void TXlsxWorkbook::TPackage::TPart::SkipElement()
{
    for (int depth = 1; depth > 0;) {
        switch (Next()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::EndDocument:
            return;
        default:
            break;
        }
    }
}

// Leaves the reader on the element's end, like SkipElement. Text of nested elements is joined in:
// <t>a<x>b</x>c</t> gives "abc".
QString TXlsxWorkbook::TPackage::TPart::ElementText()
{
    QString text;
    for (int depth = 1; depth > 0;) {
        switch (Next()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // Appended, not assigned: one element's text can arrive as several tokens.
            text += FXml.text();
            break;
        case QXmlStreamReader::EndDocument:
            return text;
        default:
            break;
        }
    }
    return text;
}

// Callers count an entry before storing it, so the list being built cannot outgrow the limit.
void TXlsxWorkbook::TPackage::TPart::CountEntry()
{
    if (++FEntries > FPackage.Limits.MaxCells)
        throw Refusal(PlatformText("Книга \"%s\" слишком велика: в её части %s больше %d записей."), FPackage.BookName(), FName,
                      FPackage.Limits.MaxCells);
}

// Expects the reader on the si or is element and leaves it on that element's end. Two runs with t
// "ab" and "cd" give "abcd". A t under any other child, such as the phonetic rPh, is skipped, so
// it does not get mixed into the visible text.
QString TXlsxWorkbook::TPackage::StringItemText(TPart& part)
{
    QString text;
    while (part.NextChild()) {
        if (Is(part.Xml(), "t")) {
            text += part.ElementText();
        } else if (Is(part.Xml(), "r")) {
            while (part.NextChild()) {
                if (Is(part.Xml(), "t"))
                    text += part.ElementText();
                else
                    part.SkipElement();
            }
        } else {
            part.SkipElement();
        }
    }
    return text;
}

// ---------------------------------------------------------------- names and formats

int XlsxColumnIndex(const QString& letters)
{
    // Three letters reach at most ZZZ, 18278, so the sum stays far within an int. That is still
    // beyond the sheet's last column, XFD (16384), which callers check themselves.
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int index = 0;
    for (QChar ch : letters) {
        const QChar up = ch.toUpper();
        if (up < QLatin1Char('A') || up > QLatin1Char('Z'))
            return 0;
        // Base 26 with digits from 1 to 26 and no zero: for "AD", A gives 1, then 1 * 26 + 4 = 30.
        // Lower case counts the same.
        index = index * 26 + (up.unicode() - 'A' + 1);
    }
    return index;
}

namespace {

// A cell name's column and row, whatever their size (up to what the
// pattern lets through); false when it is not a cell name.
bool ParseCellNameUnbounded(const QString& name, int& column, qint64& row)
{
    // Accepts absolute names as well: "$AD$3" gives column 30, row 3. Ten digits fit a qint64 but
    // not an int, hence the wide row.
    static const QRegularExpression re(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]{1,10})$"));
    const QRegularExpressionMatch m = re.match(name.trimmed());
    if (!m.hasMatch())
        return false;
    column = XlsxColumnIndex(m.captured(1));
    row = m.captured(2).toLongLong();
    // Rejects row 0, as in "A0". The outputs are already written by then, so they mean nothing
    // when the result is false.
    return column > 0 && row > 0;
}

} // namespace

bool XlsxParseCellName(const QString& name, int& column, int& row)
{
    // The row is held wide until it is known to be within the limit, so the cast below cannot cut
    // it. On failure row is untouched, but column may have changed.
    qint64 wideRow = 0;
    if (!ParseCellNameUnbounded(name, column, wideRow) || column > kXlsxMaxColumns || wideRow > kXlsxMaxRows)
        return false;
    row = static_cast<int>(wideRow);
    return true;
}

bool XlsxIsDateFormat(int numFmtId, const QString& formatCode)
{
    // The built-in date and time formats (27-36 and 50-58: East Asian dates).
    if ((numFmtId >= 14 && numFmtId <= 22) || (numFmtId >= 27 && numFmtId <= 36) || (numFmtId >= 45 && numFmtId <= 47) ||
        (numFmtId >= 50 && numFmtId <= 58))
        return true;
    // Without a code the number alone decides, and any id outside the ranges above is a plain
    // number.
    if (formatCode.isEmpty())
        return false;
    // Letters of dates and times outside quoted text, escapes and [colours].
    bool quoted = false;
    // Depth of open brackets. The d of "[Red]0.00" is ignored, while "[h]:mm" is a date by the m
    // after the bracket. A stray "]" must not take the depth below 0, or later letters would not
    // be seen at depth 0.
    int bracket = 0;
    for (int i = 0; i < formatCode.size(); ++i) {
        const QChar ch = formatCode[i];
        if (ch == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (ch == QLatin1Char('\\'))
            ++i;
        else if (ch == QLatin1Char('['))
            ++bracket;
        else if (ch == QLatin1Char(']'))
            bracket = std::max(0, bracket - 1);
        else if (bracket == 0 && QStringLiteral("dmyhsDMYHS").contains(ch))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- cells

QString TXlsxCell::AsText() const
{
    // IsDate plays no part here: a date cell gives its serial number, such as "45000".
    switch (Kind) {
    case ckEmpty:
        return {};
    case ckText:
    case ckError:
        return Text;
    case ckBool:
        return Number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case ckNumber:
        // Below 1e15 a whole double converts exactly to qint64, so 42.0 gives "42". From there on
        // the general form is used, and 1e15 gives "1e+15".
        if (std::isfinite(Number) && Number == std::trunc(Number) && std::fabs(Number) < 1e15)
            return QString::number(static_cast<qint64>(Number));
        return QString::number(Number, 'g', 15);
    }
    return {};
}

// Booleans and error cells are refused even though a boolean keeps its value in Number. Use value
// only when the result is true: it may have been overwritten on the way to false.
bool TXlsxCell::TryNumber(double& value) const
{
    if (Kind == ckNumber) {
        value = Number;
        return std::isfinite(value);
    }
    if (Kind != ckText)
        return false;
    QString text = Text.trimmed();
    // Spaces, including the no-break space, may group digits: "1 234,5" becomes "1234,5", then
    // "1234.5". A comma is taken as the decimal sign, so "1,234" reads as 1.234 and "1,234.5" is
    // not a number.
    text.remove(QChar(0x00A0));
    text.remove(QLatin1Char(' '));
    if (text.isEmpty())
        return false;
    bool ok = false;
    value = QLocale::c().toDouble(QString(text).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    return ok && std::isfinite(value);
}

QDateTime TXlsxCell::AsDateTime(bool date1904) const
{
    // Counting from 30 December 1899 makes serials from 61 (1 March 1900) agree with Excel, which
    // counts a 29 February 1900 that never was. In the 1904 system serial 0 is 1 January 1904.
    const QDateTime epoch = date1904 ? QDateTime(QDate(1904, 1, 1), QTime(0, 0)) : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    // The fraction is the time of day: 45000.5 is noon on 15 March 2023. Rounding to the
    // millisecond keeps 1/3 of a day at 08:00 rather than just before it. The cell's kind is not
    // checked; that is up to the caller.
    return epoch.addMSecs(static_cast<qint64>(std::llround(Number * 86400000.0)));
}

const TXlsxCell& TXlsxSheet::Cell(int row, int column) const
{
    // One shared empty cell, so a reference can be returned for any position without adding to the
    // map.
    static const TXlsxCell empty;
    const auto it = FCells.find({row, column});
    return it == FCells.end() ? empty : it->second;
}

void TXlsxSheet::SetCell(int row, int column, TXlsxCell cell)
{
    // An empty cell is not stored: it neither clears a cell already there nor moves LastRow and
    // LastColumn.
    if (cell.Kind == TXlsxCell::ckEmpty)
        return;
    FLastRow = std::max(FLastRow, row);
    FLastColumn = std::max(FLastColumn, column);
    // A sheet comes row by row, left to right: each cell goes at the end.
    const std::pair<int, int> key{row, column};
    // The hint makes appending in order cheap. A cell that comes out of order goes through the
    // lookup instead, and one at a position already taken replaces the earlier cell.
    if (FCells.empty() || FCells.rbegin()->first < key)
        FCells.emplace_hint(FCells.end(), key, std::move(cell));
    else
        FCells[key] = std::move(cell);
}

std::vector<int> TXlsxSheet::UsedRows(int fromRow) const
{
    std::vector<int> rows;
    // Jumps from row to row rather than over every cell: column 0 sorts before any real column, so
    // the search for row + 1 lands on the next row that has a cell. Cells at (2,1), (2,5) and
    // (7,3) give 2 and 7.
    for (auto it = FCells.lower_bound({fromRow, 0}); it != FCells.end();
         it = FCells.lower_bound({it->first.first + 1, 0}))
        rows.push_back(it->first.first);
    return rows;
}

// ---------------------------------------------------------------- the workbook

QString TXlsxWorkbook::OnlyXlsxMessage(const QString& fileName)
{
    return Fmt(PlatformText("Файл \"%s\" не прочитан: программа читает только книги Excel в формате .xlsx. "
                            "Сохраните книгу как .xlsx и повторите."),
               QFileInfo(fileName).fileName());
}

TXlsxWorkbook::TXlsxWorkbook(const QString& fileName, const TXlsxLimits& limits) : FPackage(std::make_unique<TPackage>())
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // Comes before the check that the file exists, so a missing .xls gets the message about the
    // format. The look at the content catches an old workbook renamed to .xlsx.
    if (suffix == QLatin1String("xls") || suffix == QLatin1String("xlsb") || LooksLikeOleFile(fileName))
        throw EXlsxError(OnlyXlsxMessage(fileName));
    if (!QFileInfo::exists(fileName))
        throw Refusal(PlatformText("Файл \"%s\" не найден."), fileName);
    TPackage& package = *FPackage;
    package.FileName = fileName;
    package.Limits = limits;
    // zip_open wants a place for its code; the user gets the same message whichever it is.
    int error = 0;
    package.Zip.reset(zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &error));
    if (!package.Zip)
        throw EXlsxError(OnlyXlsxMessage(fileName));
    zip_stat_t st;
    zip_stat_init(&st);
    // Some other zip, such as a .docx, opens well but has no xl/workbook.xml, so it is refused as
    // another kind of file and not as a damaged workbook.
    if (zip_stat(package.Zip.get(), "xl/workbook.xml", 0, &st) != 0 || ((st.valid & ZIP_STAT_SIZE) && st.size == 0))
        throw EXlsxError(OnlyXlsxMessage(fileName));

    package.ReadSharedStrings();
    package.ReadStyles();

    // The sheets in the workbook's order; each one's part is read when the
    // sheet is asked for.
    std::map<QString, QString> targets;
    {
        // Read before the sheet list, which looks up its ids in targets. The part is optional:
        // without it the sheets fall back to numbered names.
        TPackage::TPart rels(package, QStringLiteral("xl/_rels/workbook.xml.rels"), false);
        if (rels.Root())
            while (rels.NextChild()) {
                rels.CountEntry();
                // Both attributes must be taken before SkipElement, which moves the reader on.
                targets[Attribute(rels.Xml(), "Id")] = Attribute(rels.Xml(), "Target");
                rels.SkipElement();
            }
    }
    TPackage::TPart workbook(package, QStringLiteral("xl/workbook.xml"), true);
    if (!workbook.Root())
        throw EXlsxError(OnlyXlsxMessage(fileName));
    std::set<QString> paths;
    int number = 0;
    bool sheetsRead = false;
    while (workbook.NextChild()) {
        if (Is(workbook.Xml(), "workbookPr")) {
            const QString date1904 = Attribute(workbook.Xml(), "date1904").trimmed();
            // Judged by the first character: "1" and "true" turn the 1904 system on; "0", "false"
            // or no attribute leave it off.
            FDate1904 = !date1904.isEmpty() && QStringLiteral("1tTyY").contains(date1904.at(0));
            workbook.SkipElement();
            continue;
        }
        if (!Is(workbook.Xml(), "sheets") || sheetsRead) {
            workbook.SkipElement();
            continue;
        }
        sheetsRead = true;
        while (workbook.NextChild()) {
            if (!Is(workbook.Xml(), "sheet")) {
                workbook.SkipElement();
                continue;
            }
            workbook.CountEntry();
            ++number;
            QString rid;
            // The prefix of the relationship id is the producer's choice and is not resolved, so
            // any name ending in ":id" counts. The sheet's own sheetId has no colon and does not
            // match.
            for (const QXmlStreamAttribute& a : workbook.Xml().attributes())
                if (a.qualifiedName().endsWith(QLatin1String(":id")))
                    rid = a.value().toString();
            const QString name = Attribute(workbook.Xml(), "name");
            const auto target = targets.find(rid);
            // With no matching relationship the third sheet is looked for in
            // xl/worksheets/sheet3.xml; number counts every sheet element, resolved or not.
            const QString path = target != targets.end() ? PartPath(target->second)
                                                         : QStringLiteral("xl/worksheets/sheet%1.xml").arg(number);
            // A sound workbook has a part of its own for every sheet.
            if (!paths.insert(path).second)
                throw Refusal(PlatformText("Книга \"%s\" повреждена: два её листа ссылаются на одну часть %s."),
                              package.BookName(), path);
            // Whether the part exists is not checked here: a sheet whose part is missing is still
            // listed, and the error comes when Sheet reads it.
            FEntries.push_back({name, path});
            workbook.SkipElement();
        }
    }
    if (FEntries.empty())
        throw Refusal(PlatformText("В книге \"%s\" нет ни одного листа."), package.BookName());
}

void TXlsxWorkbook::TPackage::ReadSharedStrings()
{
    TPart part(*this, QStringLiteral("xl/sharedStrings.xml"), false);
    if (!part.Root())
        return;
    while (part.NextChild()) {
        if (!Is(part.Xml(), "si")) {
            part.SkipElement();
            continue;
        }
        part.CountEntry();
        // An empty string is stored as well; leaving it out would shift the index of every string
        // after it.
        Shared.push_back(StringItemText(part));
    }
}

void TXlsxWorkbook::TPackage::ReadStyles()
{
    TPart part(*this, QStringLiteral("xl/styles.xml"), false);
    if (!part.Root())
        return;
    // Custom format codes by id. The schema puts numFmts before cellXfs, so the codes are known
    // when the styles are judged.
    std::map<int, QString> codes;
    bool formatsRead = false, stylesRead = false;
    while (part.NextChild()) {
        const bool formats = Is(part.Xml(), "numFmts") && !formatsRead;
        // Only cellXfs is what a cell's s attribute points into. cellStyleXfs holds xf elements
        // too, and adding those would shift the indexes.
        const bool styles = Is(part.Xml(), "cellXfs") && !stylesRead;
        if (!formats && !styles) {
            part.SkipElement();
            continue;
        }
        (formats ? formatsRead : stylesRead) = true;
        while (part.NextChild()) {
            if (formats && Is(part.Xml(), "numFmt")) {
                part.CountEntry();
                codes[Attribute(part.Xml(), "numFmtId").toInt()] = Attribute(part.Xml(), "formatCode");
            } else if (styles && Is(part.Xml(), "xf")) {
                part.CountEntry();
                const int id = Attribute(part.Xml(), "numFmtId").toInt();
                const auto code = codes.find(id);
                // Every xf adds a flag, date or not, to keep the positions. A built-in id has no
                // code in the file and is judged by its number.
                DateStyles.push_back(XlsxIsDateFormat(id, code == codes.end() ? QString() : code->second));
            }
            part.SkipElement();
        }
    }
}

// Defined here because destroying the unique_ptr needs the full TPackage, which the header only
// declares.
TXlsxWorkbook::~TXlsxWorkbook() = default;

QString TXlsxWorkbook::SheetName(int index) const
{
    // Indexes count from 0, but the message shows the number from 1 as a user would.
    if (index < 0 || index >= SheetCount())
        throw Refusal(PlatformText("В книге нет листа %d."), index + 1);
    return FEntries[static_cast<size_t>(index)].Name;
}

const TXlsxSheet& TXlsxWorkbook::Sheet(int index) const
{
    // Also checks the index, so the FEntries access below stays in range.
    const QString name = SheetName(index);
    if (const auto it = FRead.find(index); it != FRead.end())
        return it->second;
    // std::map does not move its nodes, so references given out earlier stay valid as more sheets
    // are read. If ReadSheet throws, nothing is cached and the next call reads the part again,
    // while the counts keep what was already taken.
    return FRead.emplace(index, FPackage->ReadSheet(name, FEntries[static_cast<size_t>(index)].Path)).first->second;
}

TXlsxSheet TXlsxWorkbook::TPackage::ReadSheet(const QString& name, const QString& path)
{
    TXlsxSheet sheet;
    sheet.Name = name;
    TPart part(*this, path, true);
    if (!part.Root())
        return sheet;
    bool rowsRead = false;
    while (part.NextChild()) {
        if (Is(part.Xml(), "sheetData") && !rowsRead) {
            rowsRead = true;
            ReadRows(part, sheet);
        } else {
            part.SkipElement();
        }
    }
    // The rest of the part is not read: it holds nothing of the values.
    return sheet;
}

void TXlsxWorkbook::TPackage::ReadRows(TPart& part, TXlsxSheet& sheet)
{
    const QString& name = sheet.Name;
    const auto beyond = [&](const QString& what) {
        return Refusal(PlatformText("На листе \"%s\" книги \"%s\" %s: в книге Excel не больше %d строк и %d столбцов."), name,
                       BookName(), what, kXlsxMaxRows, kXlsxMaxColumns);
    };
    qint64 rowNumber = 0;
    while (part.NextChild()) {
        if (!Is(part.Xml(), "row")) {
            part.SkipElement();
            continue;
        }
        // A row without a number follows the one before: after row 5 it is 6. Text that is no
        // number converts to 0 and is refused by the check below.
        rowNumber = HasAttribute(part.Xml(), "r") ? Attribute(part.Xml(), "r").trimmed().toLongLong() : rowNumber + 1;
        if (rowNumber < 1 || rowNumber > kXlsxMaxRows)
            throw beyond(Fmt(PlatformText("строка с номером %d"), rowNumber));
        int columnNumber = 0;
        while (part.NextChild()) {
            if (!Is(part.Xml(), "c")) {
                part.SkipElement();
                continue;
            }
            // Counted as it is met: a sheet of more cells than allowed is
            // refused when reading reaches the limit, whatever follows.
            CountCell(name);
            // The place of a cell without a name: the column after the previous cell, in the
            // current row. A named cell overrides both, and the count goes on from its column, so
            // an unnamed cell after C7 is column 4.
            int column = columnNumber + 1;
            qint64 r = rowNumber;
            const bool named = HasAttribute(part.Xml(), "r");
            const QString cellName = Attribute(part.Xml(), "r");
            if (named && !ParseCellNameUnbounded(cellName, column, r))
                throw Refusal(PlatformText("На листе \"%s\" ячейка названа неверно."), name);
            // Must precede the cast to int below: a name may carry a row of up to ten digits.
            if (r > kXlsxMaxRows || column > kXlsxMaxColumns)
                throw beyond(cellName.isEmpty() ? Fmt(PlatformText("в строке %d больше столбцов"), r)
                                                : Fmt(PlatformText("ячейка %s"), cellName));
            columnNumber = column;
            // ReadCell also moves the reader to the end of the c element, which the next NextChild
            // depends on.
            sheet.SetCell(static_cast<int>(r), column, ReadCell(part));
        }
    }
}

TXlsxCell TXlsxWorkbook::TPackage::ReadCell(TPart& part)
{
    // Type and style belong to the c element and must be read before NextChild moves to its
    // children.
    const QString type = Attribute(part.Xml(), "t");
    const int style = Attribute(part.Xml(), "s").toInt();
    QString value, inlineText;
    bool hasValue = false, hasInline = false;
    while (part.NextChild()) {
        if (Is(part.Xml(), "v") && !hasValue) {
            hasValue = true;
            value = part.ElementText();
        } else if (Is(part.Xml(), "is") && !hasInline) {
            hasInline = true;
            inlineText = StringItemText(part);
        } else {
            // A formula (f) ends up here; its stored result is in v.
            part.SkipElement();
        }
    }
    TXlsxCell cell;
    if (type == QLatin1String("s")) {
        const int index = value.toInt();
        // An index outside the list leaves the cell empty instead of failing the sheet.
        if (index >= 0 && index < static_cast<int>(Shared.size())) {
            cell.Kind = TXlsxCell::ckText;
            cell.Text = Shared[static_cast<size_t>(index)];
        }
    } else if (type == QLatin1String("inlineStr")) {
        cell.Kind = TXlsxCell::ckText;
        cell.Text = inlineText;
    } else if (type == QLatin1String("str")) {
        // The text result of a formula, stored in the cell itself and not in the shared list.
        cell.Kind = TXlsxCell::ckText;
        cell.Text = value;
    } else if (type == QLatin1String("b")) {
        cell.Kind = TXlsxCell::ckBool;
        cell.Number = value.toInt();
    } else if (type == QLatin1String("e")) {
        cell.Kind = TXlsxCell::ckError;
        cell.Text = value;
    } else if (!value.isEmpty()) {
        bool ok = false;
        // The file writes numbers with a point whatever the user's language, hence the C locale.
        // Numbers usually have no t, and any type not named above comes here too: an ISO date such
        // as "2024-01-05" does not convert and is kept as text.
        const double number = QLocale::c().toDouble(value.trimmed(), &ok);
        if (ok && std::isfinite(number)) {
            cell.Kind = TXlsxCell::ckNumber;
            cell.Number = number;
            // A style beyond the list, or a workbook without styles, gives a plain number.
            cell.IsDate = style >= 0 && style < static_cast<int>(DateStyles.size()) && DateStyles[static_cast<size_t>(style)];
        } else {
            // "nan", "inf" or anything else a number cell cannot hold: the
            // text as written, which no reader takes for a number.
            cell.Kind = TXlsxCell::ckText;
            cell.Text = value;
        }
    }
    // Still ckEmpty when there was no value; SetCell then drops it.
    return cell;
}
