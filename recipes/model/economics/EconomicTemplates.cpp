// The delivered economic templates: the rows of each kind and the sheet
// they make. The texts are the worksheet's own content in the database's
// base language, as the demo data is.
#include "recipes/model/economics/EconomicTemplates.h"

#include <QRegularExpression>
#include <vector>

namespace {

// One row of a template. In a formula "{id}" names the cell of row `id` in
// the column being written; a total "SUM" adds the row over the recipe
// columns.
struct TRowDef {
    const char* Id;
    const char* Key;
    const char* Label;
    const char* Unit;
    // The two recipe columns' content: a number, a formula, or "" (none);
    // the second is the first when null.
    const char* First;
    const char* Second;
    const char* Total;
    const char* Format;
    bool Bold;
};

constexpr int kKeyCol = 0, kLabelCol = 1, kUnitCol = 2, kFirstRcpCol = 3, kTotalCol = 5, kBufferCol = 6;
constexpr int kFirstRow = 3;

// The rows every template starts with: the values the program writes.
const TRowDef kCost{"price", "INPUT_SENA_KORMA", "Цена корма", "руб./т", "", nullptr, "", "#,##0.00", false};
const TRowDef kDaily{"recipeDaily", "INPUT_SUT_DACHA_KORMA", "Суточная дача по рецепту", "г/гол.", "", nullptr, "", "0.00", false};
const TRowDef kEnergy{"energy", "INPUT_KORM_OE", "Энергия корма по рецепту", "", "", nullptr, "", "0.00", false};

// The rows of the feed consumed and its cost, after the farm's own figures
// "heads", "days" and "daily" (g a head a day; the recipe's own allowance
// when it has one).
const TRowDef kUsedDaily{"usedDaily", "", "Суточная дача принятая", "г/гол.", "=IF({recipeDaily}>0,{recipeDaily},{daily})", nullptr, "",
                         "0.00", false};
const TRowDef kFeed{"feed", "", "Расход корма", "т", "={heads}*{days}*{usedDaily}/1000000", nullptr, "SUM", "#,##0.00", false};
const TRowDef kFeedCost{"feedCost", "", "Стоимость корма", "руб.", "={feed}*{price}", nullptr, "SUM", "#,##0", false};

// The income over the feed cost, the last row of every template.
const TRowDef kMargin{"margin", "", "Доход сверх стоимости корма", "руб.", "={revenue}-{feedCost}", nullptr, "SUM", "#,##0", true};

// The rows of a kind fed for its live-weight gain ("heads", "days", "gain"
// and "livePrice" among the farm's own figures).
std::vector<TRowDef> GainRows(std::initializer_list<TRowDef> farm)
{
    std::vector<TRowDef> rows{kCost, kDaily, kEnergy};
    rows.insert(rows.end(), farm);
    rows.insert(rows.end(),
                {kUsedDaily, kFeed, kFeedCost,
                 {"mass", "", "Прирост живой массы", "кг", "={heads}*{days}*{gain}/1000", nullptr, "SUM", "#,##0", false},
                 {"fcr", "", "Затраты корма на 1 кг прироста", "кг", "={feed}*1000/{mass}", nullptr, "={feed}*1000/{mass}", "0.00", false},
                 {"costPerKg", "", "Стоимость корма на 1 кг прироста", "руб.", "={feedCost}/{mass}", nullptr, "={feedCost}/{mass}",
                  "#,##0.00", false},
                 {"revenue", "", "Выручка за прирост", "руб.", "={mass}*{livePrice}", nullptr, "SUM", "#,##0", false}, kMargin});
    return rows;
}

std::vector<TRowDef> BroilerRows()
{
    return GainRows({{"heads", "", "Поголовье", "гол.", "10000", nullptr, "", "#,##0", false},
                     {"days", "", "Срок кормления", "дн.", "14", "21", "SUM", "0", false},
                     {"daily", "", "Суточная дача корма", "г/гол.", "45", "120", "", "0", false},
                     {"gain", "", "Среднесуточный прирост", "г/гол.", "35", "70", "", "0", false},
                     {"livePrice", "", "Цена реализации живой массы", "руб./кг", "140", nullptr, "", "#,##0.00", false}});
}

std::vector<TRowDef> LayerRows()
{
    return {kCost, kDaily, kEnergy,
            {"heads", "", "Поголовье несушек", "гол.", "10000", nullptr, "", "#,##0", false},
            {"days", "", "Период кормления", "дн.", "30", nullptr, "SUM", "0", false},
            {"daily", "", "Суточная дача корма", "г/гол.", "115", nullptr, "", "0", false},
            {"laying", "", "Яйценоскость", "%", "92", "88", "", "0.0", false},
            {"eggPrice", "", "Цена реализации 10 яиц", "руб.", "85", nullptr, "", "#,##0.00", false},
            kUsedDaily, kFeed, kFeedCost,
            {"eggs", "", "Получено яиц", "шт.", "={heads}*{days}*{laying}/100", nullptr, "SUM", "#,##0", false},
            {"feedPer10", "", "Затраты корма на 10 яиц", "кг", "={feed}*10000/{eggs}", nullptr, "={feed}*10000/{eggs}", "0.00", false},
            {"costPer10", "", "Стоимость корма на 10 яиц", "руб.", "={feedCost}*10/{eggs}", nullptr, "={feedCost}*10/{eggs}", "#,##0.00",
             false},
            {"revenue", "", "Выручка за яйца", "руб.", "={eggs}/10*{eggPrice}", nullptr, "SUM", "#,##0", false},
            kMargin};
}

std::vector<TRowDef> PigRows()
{
    return GainRows({{"heads", "", "Поголовье", "гол.", "1000", nullptr, "", "#,##0", false},
                     {"days", "", "Срок откорма", "дн.", "60", "50", "SUM", "0", false},
                     {"daily", "", "Суточная дача корма", "г/гол.", "2200", "2800", "", "0", false},
                     {"gain", "", "Среднесуточный прирост", "г/гол.", "800", "850", "", "0", false},
                     {"livePrice", "", "Цена реализации живой массы", "руб./кг", "150", nullptr, "", "#,##0.00", false}});
}

std::vector<TRowDef> CowRows()
{
    // The milk yield is a ration's own; for a concentrate the user types it.
    return {kCost, kDaily, kEnergy,
            {"milk", "INPUT_PRODUCTIV", "Удой", "кг/гол. в сутки", "30", "25", "", "0.0", false},
            {"heads", "", "Поголовье коров", "гол.", "100", nullptr, "", "#,##0", false},
            {"days", "", "Период кормления", "дн.", "30", nullptr, "SUM", "0", false},
            {"daily", "", "Суточная дача корма", "г/гол.", "6000", "5000", "", "#,##0", false},
            {"milkPrice", "", "Цена реализации молока", "руб./кг", "42", nullptr, "", "#,##0.00", false},
            kUsedDaily, kFeed, kFeedCost,
            {"milkMass", "", "Надоено молока", "кг", "={heads}*{days}*{milk}", nullptr, "SUM", "#,##0", false},
            {"costPerKg", "", "Стоимость корма на 1 кг молока", "руб.", "={feedCost}/{milkMass}", nullptr, "={feedCost}/{milkMass}",
             "#,##0.00", false},
            {"revenue", "", "Выручка за молоко", "руб.", "={milkMass}*{milkPrice}", nullptr, "SUM", "#,##0", false},
            kMargin};
}

class TTemplateWriter {
public:
    TTemplateWriter(TSheetDocument& sheet, const std::vector<TRowDef>& rows) : FSheet(sheet), FRows(rows) {}

    void Write()
    {
        const int end = kFirstRow + static_cast<int>(FRows.size());
        FSheet.SetText(0, kKeyCol, QStringLiteral("BEG_ATTR"));
        FSheet.SetText(1, kKeyCol, QStringLiteral("RCP_ID"));
        FSheet.SetText(2, kKeyCol, QStringLiteral("MARKA_KORMA"));
        FSheet.SetCell(2, kLabelCol, Bold(TSheetCell::OfText(QStringLiteral("Рецепт"))));
        FSheet.SetCell(2, kTotalCol, Bold(TSheetCell::OfText(QStringLiteral("Итого"))));
        for (int i = 0; i < 2; ++i) {
            FSheet.SetText(0, kFirstRcpCol + i, QStringLiteral("RCP_") + QString::number(i + 1));
            // No recipe has id 0: a column left over for a single recipe goes on the first refresh.
            FSheet.SetText(1, kFirstRcpCol + i, QStringLiteral("RCP_0"));
            FSheet.SetStyle(2, kFirstRcpCol + i, {{}, true});
        }
        for (int r = 0; r < static_cast<int>(FRows.size()); ++r)
            WriteRow(kFirstRow + r, FRows[static_cast<size_t>(r)]);
        FSheet.SetText(end, kKeyCol, QStringLiteral("END_ATTR"));
        FSheet.SetText(end, kUnitCol, QStringLiteral("BEFORE_RCP"));
        FSheet.SetText(end, kBufferCol, QStringLiteral("RCP_BUFFER"));
        for (const int row : {0, 1, end})
            FSheet.SetRowHidden(row, true);
        FSheet.SetColumnHidden(kKeyCol, true);
        FSheet.SetColumnHidden(kBufferCol, true);
        FSheet.SetColumnWidth(kLabelCol, 36);
        FSheet.SetColumnWidth(kUnitCol, 14);
        for (int col = kFirstRcpCol; col <= kTotalCol; ++col)
            FSheet.SetColumnWidth(col, 14);
    }

private:
    static TSheetCell Bold(TSheetCell cell)
    {
        cell.Style.Bold = true;
        return cell;
    }

    int RowOf(const QString& id) const
    {
        for (size_t i = 0; i < FRows.size(); ++i)
            if (id == QLatin1String(FRows[i].Id))
                return kFirstRow + static_cast<int>(i);
        return -1;
    }

    // "{id}" becomes the cell of that row in the column.
    QString Formula(const QString& text, int col) const
    {
        static const QRegularExpression name(QStringLiteral("\\{(\\w+)\\}"));
        QString out;
        qsizetype at = 0;
        for (auto it = name.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            out += text.mid(at, m.capturedStart() - at) + SheetCellName(RowOf(m.captured(1)), col);
            at = m.capturedEnd();
        }
        return out + text.mid(at);
    }

    void WriteRow(int row, const TRowDef& def)
    {
        const TSheetCellStyle style{QString::fromUtf8(def.Format), def.Bold};
        if (*def.Key)
            FSheet.SetText(row, kKeyCol, QString::fromUtf8(def.Key));
        FSheet.SetCell(row, kLabelCol, {TSheetCell::ckText, 0, QString::fromUtf8(def.Label), {{}, def.Bold}});
        if (*def.Unit)
            FSheet.SetText(row, kUnitCol, QString::fromUtf8(def.Unit));
        for (int i = 0; i < 2; ++i) {
            const int col = kFirstRcpCol + i;
            const QString content = QString::fromUtf8(i == 1 && def.Second ? def.Second : def.First);
            FSheet.SetStyle(row, col, style);
            if (!content.isEmpty())
                FSheet.SetCellText(row, col, Formula(content, col));
        }
        const QString total = QString::fromUtf8(def.Total);
        if (total == QLatin1String("SUM"))
            FSheet.SetCell(row, kTotalCol,
                           {TSheetCell::ckFormula, 0,
                            QStringLiteral("SUM(%1:%2)").arg(SheetCellName(row, kFirstRcpCol), SheetCellName(row, kFirstRcpCol + 1)), style});
        else if (!total.isEmpty())
            FSheet.SetCell(row, kTotalCol, {TSheetCell::ckFormula, 0, Formula(total.mid(1), kTotalCol), style});
    }

    TSheetDocument& FSheet;
    const std::vector<TRowDef>& FRows;
};

} // namespace

void BuildEconomicTemplate(TSheetDocument& sheet, TEconomicType type)
{
    TSheetUpdateScope update(sheet);
    sheet.Clear();
    std::vector<TRowDef> rows;
    switch (type) {
    case etLayer:
        rows = LayerRows();
        break;
    case etBroiler:
        rows = BroilerRows();
        break;
    case etPig:
        rows = PigRows();
        break;
    case etCow:
        rows = CowRows();
        break;
    case etNone:
        return;
    }
    sheet.SetSheetName(QStringLiteral("Экономика"));
    TTemplateWriter(sheet, rows).Write();
}
