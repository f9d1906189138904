#include "platform/xlsx/XlsxReader.h"

#include "platform/base/Format.h"
#include "platform/base/PlatformText.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <pugixml.hpp>
#include <zip.h>

#include <cmath>
#include <cstring>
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
    void operator()(zip_t* z) const { zip_discard(z); }
};
using TZip = std::unique_ptr<zip_t, TZipCloser>;

pugi::xml_document ParseXml(const QByteArray& data, const QString& name)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(data.constData(), static_cast<size_t>(data.size())))
        throw Refusal(PlatformText("Книга повреждена: её часть %s не читается."), name);
    return doc;
}

// The element name without its namespace prefix.
bool Is(const pugi::xml_node& node, const char* localName)
{
    const char* name = node.name();
    const char* colon = std::strchr(name, ':');
    return std::strcmp(colon ? colon + 1 : name, localName) == 0;
}

pugi::xml_node Child(const pugi::xml_node& node, const char* localName)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (Is(c, localName))
            return c;
    return {};
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The text of a shared or inline string: its t, or the t of all its runs.
QString StringItemText(const pugi::xml_node& si)
{
    QString text;
    for (pugi::xml_node c = si.first_child(); c; c = c.next_sibling()) {
        if (Is(c, "t"))
            text += Utf8(c.text().get());
        else if (Is(c, "r"))
            text += Utf8(Child(c, "t").text().get());
    }
    return text;
}

// "xl/worksheets/sheet1.xml" from a relationship target.
QString PartPath(const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    QString path = QStringLiteral("xl/") + target;
    path.replace(QStringLiteral("/./"), QStringLiteral("/"));
    return path;
}

bool LooksLikeOleFile(const QString& fileName)
{
    QFile f(fileName);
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
    qint64 BytesRead = 0;
    qint64 CellsRead = 0;
    std::vector<QString> Shared;
    std::vector<bool> DateStyles;

    QString BookName() const { return QFileInfo(FileName).fileName(); }

    // The part's bytes; empty when the package has no such part.
    QByteArray ReadPart(const QString& name, bool required)
    {
        const QByteArray path = name.toUtf8();
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(Zip.get(), path.constData(), 0, &st) != 0) {
            if (required)
                throw Refusal(PlatformText("Книга повреждена: в ней нет части %s."), name);
            return {};
        }
        if (!(st.valid & ZIP_STAT_SIZE) || st.size > static_cast<zip_uint64_t>(Limits.MaxBytes - BytesRead))
            throw Refusal(PlatformText("Книга \"%s\" слишком велика: в ней больше %d МБ данных."), BookName(),
                          Limits.MaxBytes / (1024 * 1024));
        BytesRead += static_cast<qint64>(st.size);
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(Zip.get(), path.constData(), 0), zip_fclose);
        if (!file)
            throw Refusal(PlatformText("Книга повреждена: её часть %s не прочитана."), name);
        QByteArray data(static_cast<qsizetype>(st.size), Qt::Uninitialized);
        zip_int64_t done = 0;
        while (done < static_cast<zip_int64_t>(st.size)) {
            const zip_int64_t n = zip_fread(file.get(), data.data() + done, st.size - done);
            if (n <= 0)
                throw Refusal(PlatformText("Книга повреждена: её часть %s не прочитана."), name);
            done += n;
        }
        return data;
    }

    void CountCell(const QString& sheetName)
    {
        if (++CellsRead > Limits.MaxCells)
            throw Refusal(PlatformText("Книга \"%s\" слишком велика: на листе \"%s\" и листах до него больше %d ячеек."), BookName(),
                          sheetName, Limits.MaxCells);
    }

    TXlsxSheet ReadSheet(const QString& name, const QString& path);
    TXlsxCell ReadCell(const pugi::xml_node& c) const;
};

// ---------------------------------------------------------------- names and formats

int XlsxColumnIndex(const QString& letters)
{
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int index = 0;
    for (QChar ch : letters) {
        const QChar up = ch.toUpper();
        if (up < QLatin1Char('A') || up > QLatin1Char('Z'))
            return 0;
        index = index * 26 + (up.unicode() - 'A' + 1);
    }
    return index;
}

namespace {

// A cell name's column and row, whatever their size (up to what the
// pattern lets through); false when it is not a cell name.
bool ParseCellNameUnbounded(const QString& name, int& column, qint64& row)
{
    static const QRegularExpression re(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]{1,10})$"));
    const QRegularExpressionMatch m = re.match(name.trimmed());
    if (!m.hasMatch())
        return false;
    column = XlsxColumnIndex(m.captured(1));
    row = m.captured(2).toLongLong();
    return column > 0 && row > 0;
}

} // namespace

bool XlsxParseCellName(const QString& name, int& column, int& row)
{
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
    if (formatCode.isEmpty())
        return false;
    // Letters of dates and times outside quoted text, escapes and [colours].
    bool quoted = false;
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
    switch (Kind) {
    case ckEmpty:
        return {};
    case ckText:
    case ckError:
        return Text;
    case ckBool:
        return Number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case ckNumber:
        if (std::isfinite(Number) && Number == std::trunc(Number) && std::fabs(Number) < 1e15)
            return QString::number(static_cast<qint64>(Number));
        return QString::number(Number, 'g', 15);
    }
    return {};
}

bool TXlsxCell::TryNumber(double& value) const
{
    if (Kind == ckNumber) {
        value = Number;
        return true;
    }
    if (Kind != ckText)
        return false;
    QString text = Text.trimmed();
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
    const QDateTime epoch = date1904 ? QDateTime(QDate(1904, 1, 1), QTime(0, 0)) : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    return epoch.addMSecs(static_cast<qint64>(std::llround(Number * 86400000.0)));
}

const TXlsxCell& TXlsxSheet::Cell(int row, int column) const
{
    static const TXlsxCell empty;
    const auto it = FCells.find({row, column});
    return it == FCells.end() ? empty : it->second;
}

void TXlsxSheet::SetCell(int row, int column, TXlsxCell cell)
{
    if (cell.Kind == TXlsxCell::ckEmpty)
        return;
    FLastRow = std::max(FLastRow, row);
    FLastColumn = std::max(FLastColumn, column);
    FCells[{row, column}] = std::move(cell);
}

std::vector<int> TXlsxSheet::UsedRows(int fromRow) const
{
    std::vector<int> rows;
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
    if (suffix == QLatin1String("xls") || suffix == QLatin1String("xlsb") || LooksLikeOleFile(fileName))
        throw EXlsxError(OnlyXlsxMessage(fileName));
    if (!QFileInfo::exists(fileName))
        throw Refusal(PlatformText("Файл \"%s\" не найден."), fileName);
    TPackage& package = *FPackage;
    package.FileName = fileName;
    package.Limits = limits;
    int error = 0;
    package.Zip.reset(zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &error));
    if (!package.Zip)
        throw EXlsxError(OnlyXlsxMessage(fileName));
    const QByteArray workbookData = package.ReadPart(QStringLiteral("xl/workbook.xml"), false);
    if (workbookData.isEmpty())
        throw EXlsxError(OnlyXlsxMessage(fileName));

    // The shared strings and the date styles.
    if (const QByteArray data = package.ReadPart(QStringLiteral("xl/sharedStrings.xml"), false); !data.isEmpty()) {
        const pugi::xml_document doc = ParseXml(data, QStringLiteral("xl/sharedStrings.xml"));
        for (pugi::xml_node si = doc.document_element().first_child(); si; si = si.next_sibling())
            if (Is(si, "si"))
                package.Shared.push_back(StringItemText(si));
    }
    if (const QByteArray data = package.ReadPart(QStringLiteral("xl/styles.xml"), false); !data.isEmpty()) {
        const pugi::xml_document doc = ParseXml(data, QStringLiteral("xl/styles.xml"));
        std::map<int, QString> codes;
        for (pugi::xml_node f = Child(Child(doc.document_element(), "numFmts"), "numFmt"); f; f = f.next_sibling())
            codes[f.attribute("numFmtId").as_int()] = Utf8(f.attribute("formatCode").value());
        for (pugi::xml_node xf = Child(Child(doc.document_element(), "cellXfs"), "xf"); xf; xf = xf.next_sibling()) {
            const int id = xf.attribute("numFmtId").as_int();
            const auto code = codes.find(id);
            package.DateStyles.push_back(XlsxIsDateFormat(id, code == codes.end() ? QString() : code->second));
        }
    }

    // The sheets in the workbook's order; each one's part is read when the
    // sheet is asked for.
    std::map<QString, QString> targets;
    if (const QByteArray data = package.ReadPart(QStringLiteral("xl/_rels/workbook.xml.rels"), false); !data.isEmpty()) {
        const pugi::xml_document doc = ParseXml(data, QStringLiteral("xl/_rels/workbook.xml.rels"));
        for (pugi::xml_node r = doc.document_element().first_child(); r; r = r.next_sibling())
            targets[Utf8(r.attribute("Id").value())] = Utf8(r.attribute("Target").value());
    }
    const pugi::xml_document workbook = ParseXml(workbookData, QStringLiteral("xl/workbook.xml"));
    FDate1904 = Child(workbook.document_element(), "workbookPr").attribute("date1904").as_bool();
    std::set<QString> paths;
    int number = 0;
    for (pugi::xml_node s = Child(Child(workbook.document_element(), "sheets"), "sheet"); s; s = s.next_sibling()) {
        ++number;
        QString rid;
        for (pugi::xml_attribute a = s.first_attribute(); a; a = a.next_attribute())
            if (QByteArray(a.name()).endsWith(":id"))
                rid = Utf8(a.value());
        const auto target = targets.find(rid);
        const QString path = target != targets.end() ? PartPath(target->second)
                                                     : QStringLiteral("xl/worksheets/sheet%1.xml").arg(number);
        // A sound workbook has a part of its own for every sheet.
        if (!paths.insert(path).second)
            throw Refusal(PlatformText("Книга \"%s\" повреждена: два её листа ссылаются на одну часть %s."), package.BookName(), path);
        FEntries.push_back({Utf8(s.attribute("name").value()), path});
    }
    if (FEntries.empty())
        throw Refusal(PlatformText("В книге \"%s\" нет ни одного листа."), package.BookName());
}

TXlsxWorkbook::~TXlsxWorkbook() = default;

QString TXlsxWorkbook::SheetName(int index) const
{
    if (index < 0 || index >= SheetCount())
        throw Refusal(PlatformText("В книге нет листа %d."), index + 1);
    return FEntries[static_cast<size_t>(index)].Name;
}

const TXlsxSheet& TXlsxWorkbook::Sheet(int index) const
{
    const QString name = SheetName(index);
    if (const auto it = FRead.find(index); it != FRead.end())
        return it->second;
    return FRead.emplace(index, FPackage->ReadSheet(name, FEntries[static_cast<size_t>(index)].Path)).first->second;
}

TXlsxSheet TXlsxWorkbook::TPackage::ReadSheet(const QString& name, const QString& path)
{
    TXlsxSheet sheet;
    sheet.Name = name;
    const pugi::xml_document doc = ParseXml(ReadPart(path, true), path);
    const auto beyond = [&](const QString& what) {
        return Refusal(PlatformText("На листе \"%s\" книги \"%s\" %s: в книге Excel не больше %d строк и %d столбцов."), name,
                       BookName(), what, kXlsxMaxRows, kXlsxMaxColumns);
    };
    qint64 rowNumber = 0;
    for (pugi::xml_node row = Child(Child(doc.document_element(), "sheetData"), "row"); row; row = row.next_sibling()) {
        if (!Is(row, "row"))
            continue;
        rowNumber = row.attribute("r") ? row.attribute("r").as_llong() : rowNumber + 1;
        if (rowNumber < 1 || rowNumber > kXlsxMaxRows)
            throw beyond(Fmt(PlatformText("строка с номером %d"), rowNumber));
        int columnNumber = 0;
        for (pugi::xml_node c = Child(row, "c"); c; c = c.next_sibling()) {
            if (!Is(c, "c"))
                continue;
            CountCell(name);
            int column = columnNumber + 1;
            qint64 r = rowNumber;
            const QString cellName = Utf8(c.attribute("r").value());
            if (c.attribute("r") && !ParseCellNameUnbounded(cellName, column, r))
                throw Refusal(PlatformText("На листе \"%s\" ячейка названа неверно."), name);
            if (r > kXlsxMaxRows || column > kXlsxMaxColumns)
                throw beyond(cellName.isEmpty() ? Fmt(PlatformText("в строке %d больше столбцов"), r)
                                                : Fmt(PlatformText("ячейка %s"), cellName));
            columnNumber = column;
            sheet.SetCell(static_cast<int>(r), column, ReadCell(c));
        }
    }
    return sheet;
}

TXlsxCell TXlsxWorkbook::TPackage::ReadCell(const pugi::xml_node& c) const
{
    const QString type = Utf8(c.attribute("t").value());
    const QString value = Utf8(Child(c, "v").text().get());
    TXlsxCell cell;
    if (type == QLatin1String("s")) {
        const int index = value.toInt();
        if (index >= 0 && index < static_cast<int>(Shared.size())) {
            cell.Kind = TXlsxCell::ckText;
            cell.Text = Shared[static_cast<size_t>(index)];
        }
    } else if (type == QLatin1String("inlineStr")) {
        cell.Kind = TXlsxCell::ckText;
        cell.Text = StringItemText(Child(c, "is"));
    } else if (type == QLatin1String("str")) {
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
        cell.Number = QLocale::c().toDouble(value, &ok);
        if (ok) {
            cell.Kind = TXlsxCell::ckNumber;
            const int style = c.attribute("s").as_int();
            cell.IsDate = style >= 0 && style < static_cast<int>(DateStyles.size()) && DateStyles[static_cast<size_t>(style)];
        }
    }
    return cell;
}
