/*
 * Turns a recipe into semicolon-separated text and writes it to disk. RcpCtlText picks the lines
 * and passes each name through CtlField, and SaveRcpAsCtl encodes that text and replaces the file
 * in one write.
 */
#include "recipes/data/RcpCtlExport.h"

#include "core/database/DataSetHelpers.h"
#include "platform/base/Format.h"
#include "recipes/model/AbstRcpData.h"

#include <QFile>
#include <QLocale>
#include <QStringList>

QString CtlField(QString text)
{
    // A line break would end the line: within a name it is a space.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')))
        return text;
    // Quotes are doubled before the outer pair is added, so the enclosing ones stay single: A"B;C
    // becomes "A""B;C".
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString RcpCtlText(const TAbstRcpData& rcp)
{
    // The systems that read the file take the machine's decimal separator,
    // whatever language the program speaks.
    const QString separator = QLocale::system().decimalPoint();
    QStringList lines;
    // With a decimal comma, raw 12 named A;B at 2.5 percent gives 12;"A;B";2,5.
    for (const auto& line : rcp.RawList())
        if (!line->IsVirtualConcentrate() && line->RawPct() > 0)
            lines << QString::number(line->RawID()) + QLatin1Char(';') + CtlField(line->RawName()) + QLatin1Char(';') +
                         FloatToPlainStr(line->RawPct()).replace(QLatin1Char('.'), separator);
    return lines.join(QStringLiteral("\r\n"));
}

void SaveRcpAsCtl(const TAbstRcpData& rcp, const QString& fileName)
{
    // The text is built before the file is opened, because opening truncates it: a failure while
    // building leaves an existing export as it was.
    const QString text = RcpCtlText(rcp);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ERcpExportError(file.errorString() + QStringLiteral(": ") + fileName);
    const QByteArray bytes = text.isEmpty() ? QByteArray() : TextToStream(text);
    if (file.write(bytes) != bytes.size())
        throw ERcpExportError(file.errorString() + QStringLiteral(": ") + fileName);
}
