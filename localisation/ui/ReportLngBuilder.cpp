/*
 * Loads the templates under a folder one by one and gathers the texts of their text views into one
 * report language document, keyed by template file name and view name, with LngTextHash giving the
 * fingerprint stored beside each text.
 */
#include "localisation/ui/ReportLngBuilder.h"

#include "platform/report/Report.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>

QString LngTextHash(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

IXMLFR3MetaInfo BuildReportLngFile(const QString& reportsDir, const QString& lngCode, const QString& lngName)
{
    IXMLFR3MetaInfo doc = NewFR3MetaInfo();
    const QDateTime now = QDateTime::currentDateTime();
    doc.SetCreationDate(now);
    doc.SetLastModificationDate(now);
    doc.SetFormatVersion(1);
    doc.SetLngCode(lngCode);
    doc.SetLngName(lngName);
    const IXMLFR3MetaInfo_Reports reports = doc.Reports();

    QStringList files;
    QDirIterator it(reportsDir, {QStringLiteral("*.fr3")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // QDirIterator promises no order. Sorting fixes which of several templates with one file name
    // is loaded first and so gives its texts.
    files.sort();
    for (const QString& file : files) {
        TfrxReport report;
        report.LoadFromFile(file);
        const QString name = QFileInfo(file).fileName();
        IXMLReportType entry = FindFR3Report(doc, name);
        if (entry.IsNull()) {
            entry = reports.Add();
            entry.SetFileName(name);
        }
        for (const TfrxMemoView* memo : report.AllMemos()) {
            // The first text stands: with a/x.fr3 and b/x.fr3 both holding Memo1, the text from b
            // is dropped, and only names new to the entry are added.
            if (!FindFR3MemoNode(doc, name, memo->Name).IsNull())
                continue;
            const IXMLFrxMemoViewType m = entry.Add();
            m.SetName(memo->Name);
            m.SetText(memo->Text);
            m.SetHash(LngTextHash(memo->Text));
        }
    }
    return doc;
}
