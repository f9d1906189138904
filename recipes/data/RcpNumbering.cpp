/*
 * Builds the number shown for a recipe from a pattern with $...$ tokens, draws new document
 * numbers and checks whether a number is taken. For the shown text, RcpNumberText prepares the
 * settings and GetSTRNUM decides between the stored text and a built one. GetRcpNum then chooses
 * the pattern, GetRcpNumFormat collects the values from the recipe, and RcpNumberFromPattern puts
 * them in. The draw and the check work on the database and take no part in building the text.
 */
#include "recipes/data/RcpNumbering.h"

#include "core/ProgramSettings.h"
#include "core/database/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpContext.h"

#include <cmath>

namespace {

QString RoundedWhole(double value)
{
    // std::round takes halves away from zero: 12.5 becomes 13.
    return QString::number(static_cast<qint64>(std::round(value)));
}

QString TokenValue(const QString& token, const TRcpNumTokens& t)
{
    const QString name = token.toUpper();
    // A doubled dollar sign is the way to write a plain one in a pattern.
    if (name == QLatin1String("$$"))
        return QStringLiteral("$");
    if (name == QLatin1String("$RCPDATE$"))
        return t.RcpDate.toString(QStringLiteral("dd.MM.yyyy"));
    if (name == QLatin1String("$DOC_NUM$"))
        return QString::number(t.DocNum);
    if (name == QLatin1String("$PRICE$"))
        return RoundedWhole(t.Price);
    if (name == QLatin1String("$SELF_PRICE$"))
        return RoundedWhole(t.SelfPrice);
    if (name == QLatin1String("$KPROD$"))
        return t.KProd;
    if (name == QLatin1String("$MONTH$"))
        return QString::number(t.RcpDate.month());
    if (name == QLatin1String("$R_MONTH$"))
        return QString::number(t.UlvikMonthNumber);
    if (name == QLatin1String("$QUARTER$"))
        return QString::number((t.RcpDate.month() - 1) / 3 + 1);
    if (name == QLatin1String("$KHPCODE_BY$"))
        return t.KHPCodeBy;
    if (name == QLatin1String("$SUPP_NUMBER$"))
        return t.SuppNumber;
    if (name == QLatin1String("$DOC_ID$"))
        return QString::number(t.DocID);
    // An unknown token stays visible in the result, in upper case: $foo$ gives $FOO$.
    return name;
}

} // namespace

QString RcpNumberFromPattern(const QString& pattern, const TRcpNumTokens& tokens)
{
    QString out;
    int i = 0;
    // With number 15 and a date in March, A-$DOC_NUM$/$MONTH$ gives A-15/3. Inserted values go
    // straight to `out` and are not searched for tokens again.
    while (i < pattern.size()) {
        if (pattern[i] != QLatin1Char('$')) {
            out += pattern[i++];
            continue;
        }
        const int close = pattern.indexOf(QLatin1Char('$'), i + 1);
        // A token left open runs to the end of the pattern and is closed here: a final $DOC_NUM
        // works like $DOC_NUM$, and a single $ at the end becomes $$ and so a plain dollar sign.
        const QString token = close < 0 ? pattern.mid(i) + QLatin1Char('$') : pattern.mid(i, close - i + 1);
        out += TokenValue(token, tokens);
        i = close < 0 ? pattern.size() : close + 1;
    }
    return out;
}

TRcpNumbering::TRcpNumbering(TRcpNumberingSettings settings, TSheetPrice sellingPrice, TSheetPrice costPrice)
    : FSettings(std::move(settings)), FSellingPrice(std::move(sellingPrice)), FCostPrice(std::move(costPrice))
{}

QString TRcpNumbering::GeneratorOf(int docTypeID)
{
    const QString generator = RcpIDs::DocNumberGenerator(docTypeID);
    // Stops here with the document type in the message, before an empty generator name reaches the
    // database.
    if (generator.isEmpty())
        throw ERcpStorageError(QStringLiteral("No number generator for document type %1").arg(docTypeID));
    return generator;
}

int TRcpNumbering::GetNextRcpNumber(TFbDatabase* db, int docTypeID)
{
    // Firebird generators work outside transactions: a number drawn is not given back by a
    // rollback, so gaps in the sequence are normal.
    return static_cast<int>(GenID(db, GeneratorOf(docTypeID), 1));
}

QString TRcpNumbering::NumberExistsText()
{
    return LC("Рецепт с таким номером уже существует.");
}

bool TRcpNumbering::CheckRcpNum(TFbDatabase* db, const TAbstRcpData& rcp) const
{
    // True means the number is free. The recipe's own id is excluded, so a stored recipe does not
    // clash with itself.
    QString sql = QStringLiteral("select count(dd.doc_num) from doc_dct dd, rcplist rl where dd.doc_type_id = ?p1 and "
                                 "dd.doc_id  = rl.rcp_id and dd.doc_num = ?p2 and dd.doc_id  <> ?p3 ");
    QVariantList params{rcp.DocTypeID(), rcp.Header().DOC_NUM(), rcp.RcpID()};
    // Period 2 searches without a date limit, 1 within the month, and other values within the
    // calendar year of the recipe's date.
    if (FSettings.AutoNumberingPeriod != 2) {
        const QDate date = rcp.Doc().RcpDate.date();
        QDate first(date.year(), 1, 1), last(date.year(), 12, 31);
        if (FSettings.AutoNumberingPeriod == 1) {
            // For these two formats the stored month number replaces the calendar month, so the
            // date range stays the whole year. Its parameter is appended before the two dates,
            // matching the order of the markers in the statement.
            if (FSettings.RcpCodeFormat == 4 || FSettings.RcpCodeFormat == 10) {
                sql += QStringLiteral(" and rl.month_number = ?pm");
                params << rcp.Doc().UlvikMonthNumber;
            } else {
                first = QDate(date.year(), date.month(), 1);
                last = QDate(date.year(), date.month(), date.daysInMonth());
            }
        }
        sql += QStringLiteral(" and (dd.cdate between ?sd and ?ed)");
        // The range ends at the last millisecond, so that a recipe with a time of day on the last
        // date still counts.
        params << QDateTime(first, QTime(0, 0)) << QDateTime(last, QTime(23, 59, 59, 999));
    }
    auto q = ExecFIBSQL(db, sql, params, rcp.Tran());
    // A count returns a row even when nothing matches, so no end test is needed.
    return q->Fields(0).AsInteger() == 0;
}

QString TRcpNumbering::GetRcpNum(const TAbstRcpData& rcp, int mode, bool isConc) const
{
    QString pattern;
    // Mode -1 stands for the configured format: the pattern text if one is set, otherwise the
    // pattern of the configured format number. Other modes ignore both settings.
    if (mode == -1) {
        pattern = FSettings.RcpCodeFormatStr;
        if (pattern.isEmpty() && FSettings.FormatOfMode)
            pattern = FSettings.FormatOfMode(FSettings.RcpCodeFormat);
    } else if (FSettings.FormatOfMode) {
        pattern = FSettings.FormatOfMode(mode);
    }
    return GetRcpNumFormat(rcp, pattern, isConc);
}

QString TRcpNumbering::GetRcpNumFormat(const TAbstRcpData& rcp, const QString& format, bool isConc) const
{
    TRcpNumTokens t;
    t.RcpDate = rcp.Doc().RcpDate.date();
    t.DocNum = rcp.Header().DOC_NUM();
    // The prices are asked for only when the pattern names them.
    const QString upper = format.toUpper();
    // $SELF_PRICE$ does not trigger this test, because the searched text needs the dollar sign
    // directly before PRICE.
    if (FSellingPrice && upper.contains(QLatin1String("$PRICE$")))
        t.Price = FSellingPrice(rcp, isConc);
    if (FCostPrice && upper.contains(QLatin1String("$SELF_PRICE$")))
        t.SelfPrice = FCostPrice(rcp, isConc);
    t.KProd = rcp.Header().KPROD();
    t.UlvikMonthNumber = rcp.Doc().UlvikMonthNumber;
    t.KHPCodeBy = FSettings.KHPCodeBy;
    t.SuppNumber = rcp.Doc().SuppNumber;
    t.DocID = rcp.RcpID();
    return RcpNumberFromPattern(format, t);
}

QString TRcpNumbering::GetSTRNUM(const TAbstRcpData& rcp) const
{
    // A stored text wins unless the settings ask for recalculation, and a ration keeps its stored
    // text even then. Without a stored text the number is built in either case.
    if (!rcp.Doc().STRNUM.isEmpty() && (!FSettings.AlwaysCalculateRcpNum || rcp.IsRacion()))
        return rcp.Doc().STRNUM;
    return GetRcpNum(rcp, -1, false);
}

TRcpNumberingSettings RcpNumberingSettingsOf(const TRcpSettings& settings)
{
    TRcpNumberingSettings numbering;
    numbering.RcpCodeFormatStr = settings.RcpCodeFormatStr;
    numbering.RcpCodeFormat = settings.RcpCodeFormat;
    numbering.AlwaysCalculateRcpNum = settings.AlwaysCalculateRcpNum;
    numbering.KHPCodeBy = settings.KHPCodeBy;
    numbering.FormatOfMode = &GetRcpNumFormatFromMode;
    return numbering;
}

QString RcpNumberText(const TAbstRcpData& rcp)
{
    // The numbering is set up anew for each call from the recipe's own context, so no settings are
    // kept here between calls.
    return TRcpNumbering(RcpNumberingSettingsOf(rcp.Context().Settings())).GetSTRNUM(rcp);
}
