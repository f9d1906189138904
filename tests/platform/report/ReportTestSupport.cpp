/*
 * Sets up report runs for tests and reads their results back as plain strings. A test builds a
 * table from rows, or lets TBandsReport join table, data set, formatting services and template,
 * and then compares the text that comes out. Prepared pages are read straight from the engine's
 * items, while exported files go through pdftotext, libzip or pugixml. The archive and XML readers
 * answer a failure with an empty result instead of an exception, so the caller's own comparison
 * has to catch it.
 */
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

#include "core/forms/ReportGlue.h"
#include "platform/report/ReportServices.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

namespace report_test {

QString TemplatePath(const QString& name)
{
    // The macro must expand to a string literal, because QStringLiteral takes nothing else.
    return QStringLiteral(PABULON_REPORT_TEST_TEMPLATES) + QLatin1Char('/') + name + QStringLiteral(".fr3");
}

TServicesScope::TServicesScope() : Services(MakeProgramReportServices()) {}

void TServicesScope::On(TfrxReport& report) const { report.SetServices(Services); }

std::unique_ptr<TMemTableEh> MakeTable(const QString& name, const std::vector<TColumn>& columns,
                                       const std::vector<std::vector<QVariant>>& rows)
{
    auto t = std::make_unique<TMemTableEh>(name);
    for (const TColumn& c : columns)
        t->AddField(c.Name, c.Type, c.Size);
    t->CreateDataSet();
    t->AppendRows(rows);
    t->First();
    return t;
}

std::unique_ptr<TMemTableEh> MakePriceTable(int rows, int perGroup)
{
    std::vector<std::vector<QVariant>> values;
    // Counting starts at 1, so with perGroup 3 the rows 1 to 3 fall in group 1 and row 4 in group
    // (4 - 1) / 3 + 1 = 2. Row 2 costs 21.0 and row 10 costs 0.0. perGroup must not be zero.
    for (int i = 1; i <= rows; ++i)
        values.push_back({i, QStringLiteral("Сырьё %1").arg(i), i % 10 == 0 ? 0.0 : i * 10.5,
                          QStringLiteral("Группа %1").arg((i - 1) / perGroup + 1)});
    return MakeTable(QStringLiteral("mdsRaw"),
                     {{QStringLiteral("RAW_ID"), ftInteger},
                      {QStringLiteral("RAW_NAME"), ftWideString, 128},
                      {QStringLiteral("PRICE"), ftFloat},
                      {QStringLiteral("GROUP_NAME"), ftWideString, 64}},
                     values);
}

// The data set gets a plain pointer to the table that Raw owns. Raw is declared before frdsRaw and
// Report, so it is destroyed after both.
TBandsReport::TBandsReport(int rows, int perGroup) : Raw(MakePriceTable(rows, perGroup))
{
    frdsRaw.SetDataSet(Raw.get());
    Services.On(Report);
    Report.LoadFromFile(TemplatePath(QStringLiteral("Bands")));
    Report.EnableDataSet(&frdsRaw);
}

QStringList TextsOf(const TfrxPreparedPages& pages, int page, const QString& objectName)
{
    QStringList texts;
    for (const TfrxPreparedItem* item : pages.ItemsOf(page, objectName))
        if (item->Kind == TfrxItemKind::Text)
            texts.append(pages.ItemText(*item));
    return texts;
}

QStringList AllTexts(const TfrxPreparedPages& pages)
{
    QStringList texts;
    for (int i = 0; i < pages.Count(); ++i)
        texts += pages.PageTexts(i);
    return texts;
}

QStringList PdfPageTexts(const QString& fileName)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        // Reported without leaving the test, since gtest's fatal macros cannot be used in a
        // function that returns a value.
        ADD_FAILURE() << "pdftotext (poppler-utils) is needed to read PDF exports back";
        return {};
    }
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), fileName, QStringLiteral("-")});
    p.waitForFinished(testing_support::kPatienceMs);
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    QStringList pages = text.split(QLatin1Char('\f'));
    // pdftotext ends a page with a form feed, so "a\f" splits into "a" and an empty tail, which is
    // dropped. With no output at all the list becomes empty, which callers see as zero pages.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QByteArray ZipMember(const QString& zipFile, const QString& member)
{
    int error = 0;
    zip_t* zip = zip_open(zipFile.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    if (!zip)
        return {};
    QByteArray data;
    zip_stat_t st;
    if (zip_stat(zip, member.toUtf8().constData(), 0, &st) == 0) {
        zip_file_t* f = zip_fopen(zip, member.toUtf8().constData(), 0);
        if (f) {
            data.resize(qsizetype(st.size));
            const zip_int64_t n = zip_fread(f, data.data(), st.size);
            // Shrinks the buffer to the bytes really read; a read error (negative n) leaves it
            // empty.
            data.resize(n < 0 ? 0 : qsizetype(n));
            zip_fclose(f);
        }
    }
    zip_close(zip);
    return data;
}

QString XmlTexts(const QByteArray& xml)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default | pugi::parse_ws_pcdata))
        return {};
    QStringList texts;
    struct TWalker : pugi::xml_tree_walker {
        QStringList* Out;
        bool for_each(pugi::xml_node& node) override
        {
            if (node.type() == pugi::node_pcdata && !QString::fromUtf8(node.value()).trimmed().isEmpty())
                Out->append(QString::fromUtf8(node.value()));
            // Returning false would stop the traversal at this node.
            return true;
        }
    } walker;
    walker.Out = &texts;
    doc.traverse(walker);
    return texts.join(QLatin1Char('\n'));
}

} // namespace report_test
