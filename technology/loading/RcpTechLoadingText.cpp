/*
 * Writes a recipe's loading and its eight cycle parameters as delimited texts and reads them back.
 * Each value is found by its own pair of delimiters through GetElementName, so the format strings
 * and the pairs used for reading have to change together. ToStored and FromStored convert such a
 * text to and from the stored bytes.
 */
#include "technology/loading/RcpTechLoadingText.h"

#include "core/database/DataSetHelpers.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "technology/schema/TechSchemaText.h"

#include <QStringList>
#include <cmath>

namespace {

struct TPair {
    char Open;
    char Close;
};
// The index is the TTechParams field: pair 5, '|' and '^', belongs to UFN. Reordering either side
// would put values into the wrong edits.
constexpr TPair kParamPairs[8] = {{'{', '}'}, {'\\', '/'}, {'(', ')'}, {'[', ']'},
                                  {'<', '>'}, {'|', '^'},  {'*', '&'}, {'#', '$'}};

bool Element(const QString& line, char open, char close, QString& value)
{
    return TTechSchemaText::GetElementName(line, QLatin1Char(open), QLatin1Char(close), value);
}

} // namespace

QString TRcpTechLoadingText::FormatLoading(const std::vector<TLoadingGridRow>& rows)
{
    QString text;
    // The last three values go into one arg call, so a place that itself contains %5 is not taken
    // for the percent's marker. Bunker 3 with raw 12, mark 1 and place A starts as {3}\12/(1)[A].
    for (const TLoadingGridRow& row : rows)
        text += QStringLiteral("{%1}\\%2/(%3)[%4]<%5>\r\n")
                    .arg(row.RowID)
                    .arg(row.RawID)
                    .arg(row.Shredded ? QString::number(*row.Shredded) : QString(), row.PlaceFenceRaw,
                         row.RawPercent ? FloatToStr(*row.RawPercent) : QString());
    return text;
}

int TRcpTechLoadingText::ParseLoading(const QString& text, TListInfBunkerEx& list)
{
    list.clear();
    for (const QString& line : TTechSchemaText::SplitLines(text)) {
        list.emplace_back();
        TInfBunkerEx& entry = list.back();
        QString value;
        bool ok = false;
        if (!Element(line, '{', '}', value)) {
            list.clear();
            return kRejected;
        }
        entry.Schema.NumBunker = value.toInt(&ok);
        if (!ok) {
            entry.Schema.NumBunker = 0;
            continue;
        }
        if (!Element(line, '\\', '/', value)) {
            list.clear();
            return kRejected;
        }
        entry.Schema.RawID = value.toInt(&ok);
        if (!ok) {
            entry.Schema.RawID = 0;
            continue;
        }
        // The mark is the one element whose absence does not reject the text: the entry keeps its
        // default and reading goes on. A mark that is no number ends the line, leaving place and
        // percent at their defaults.
        if (Element(line, '(', ')', value)) {
            const int shredded = value.toInt(&ok);
            if (!ok)
                continue;
            entry.Schema.Shredded = static_cast<unsigned char>(shredded);
        }
        if (!Element(line, '[', ']', value)) {
            list.clear();
            return kRejected;
        }
        entry.PlaceFenceRaw = value;
        if (!Element(line, '<', '>', value)) {
            list.clear();
            return kRejected;
        }
        double percent = 0;
        // A percent that does not convert or is not finite leaves the entry at 0, and the text
        // still counts as read.
        if (TryStrToFloat(value, percent) && std::isfinite(percent))
            entry.Percent = percent;
    }
    return kRead;
}

QString TRcpTechLoadingText::FormatTechParams(const TTechParams& params)
{
    const auto& v = params.Values;
    return QStringLiteral("{%1}\\%2/(%3)[%4]<%5>|%6^*%7&#%8$\r\n")
        .arg(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

void TRcpTechLoadingText::ParseTechParams(const QString& text, TTechParams& params)
{
    if (text.isEmpty())
        return;
    for (size_t i = 0; i < 8; ++i) {
        QString value;
        const TPair pair = kParamPairs[i];
        // An element that is missing (or empty where it must not be) leaves its edit.
        if (Element(text, pair.Open, pair.Close, value))
            params.Values[i] = value;
    }
}

QByteArray TRcpTechLoadingText::ToStored(const QString& text) { return TextToStream(text); }

QString TRcpTechLoadingText::FromStored(const QByteArray& data) { return StreamToText(data); }
