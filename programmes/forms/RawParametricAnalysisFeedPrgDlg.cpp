/*
 * Lets the user pick a raw and a price range, has FAnalysis sweep the feed programme over that
 * range, and shows or prints the resulting table. Each sweep goes through RunAnalysis, which reads
 * the edits, calls MakeRawParametricAnalysys and rebuilds the grid from FAnalysis.Table(). Three
 * paths lead there: the constructor for the opening raw, SelectRaw for a raw picked in the list,
 * and acRunExecute for the run command, the one path that also checks the range and asks about
 * long runs. The grid gets copies of the values, while the report reads them from the table
 * itself.
 */
#include "programmes/forms/RawParametricAnalysisFeedPrgDlg.h"

#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/base/ScreenCursor.h"
#include "platform/base/Values.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/ResultsGrid.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreviewData.h"
#include "programmes/MultiBlendDataModule.h"
#include "programmes/Multioptimizer.h"
#include "recipes/model/RcpContext.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The colours of the grid: striped odd rows, green savings.
const QColor StripeColour(0xFF, 0xF8, 0xF2);
const QColor SavingColour(0x00, 0x9F, 0x00);

// Formats by the default locale with two decimals, so 1234.5 may read 1,234.50 or 1 234,50. The
// edits take EditText instead, which has a point and no thousands separator.
QString Money(double v) { return QLocale().toString(v, 'f', 2); }

// A bound in its edit: as the user types it, "." or "," for the point.
QString EditText(double v) { return QString::number(v, 'f', 2); }

// Reports failure by false and shows nothing: ReadParams turns that into a message, the printing
// code prints the text as it stands.
bool ReadNumber(const QLineEdit& edit, double& value) { return TryStrToFloatLoose(edit.text(), value); }

bool IsSummaryRow(int id)
{
    return id == TFeedPrgSweepRow::CostRow || id == TFeedPrgSweepRow::DiffRow || id == TFeedPrgSweepRow::TonnesRow;
}

// Odd rows striped; the summary rows on the fixed colour with a bold
// caption, a saving among them bold in green.
void DrawSweepCell(TDBGridEh& grid, const TColumnEh& column, TColCellParamsEh& params)
{
    const TField* field = column.Field();
    TDataSet* data = grid.DataSet();
    if (!field || !data)
        return;
    // The kind of row comes from the ID of the dataset's current record, so the grid has to stand
    // on the record being drawn when it asks for the cell.
    const bool summary = IsSummaryRow(data->FieldByName(QStringLiteral("ID")).AsInteger());
    const bool selected = (params.State & gdSelected) != 0;
    // A selected cell keeps the background it came with. For the others the summary colour wins
    // over the stripe: at Row 3 a cost row gets the button colour and a raw's row the stripe,
    // while a raw's row at Row 4 is left as it is.
    if (!selected)
        params.Background = summary ? grid.palette().button().color()
            : params.Row % 2 == 1   ? StripeColour
                                    : params.Background;
    if (!summary)
        return;
    if (field->FieldName() == QLatin1String("RAW_NAME")) {
        params.Font.setBold(true);
    } else if (field->AsFloat() < 0) {
        // Selection drops just the green: -12.5 in a selected summary cell is still bold but keeps
        // the text colour it came with.
        params.Font.setBold(true);
        if (!selected)
            params.FontColor = SavingColour;
    }
}

QString CurrencyOf(TMultiBlendDM& dm)
{
    // Empty when the host has no recipe context; the group title and the report then show no
    // currency name.
    return dm.Host().Rcp ? dm.Host().Rcp->Settings().CurrencyShortName : QString();
}

// The table of one sweep as a print's data: its rows down the page, its
// prices across, a cell asked for by row and column.
class TSweepReportData : public TReportPreviewData {
public:
    // Keeps a reference to the table, so the table must outlive this object and must not be swept
    // anew while the report is in use. The two memory tables hold just the headings; the values
    // stay in FTable and are fetched by index when the report asks.
    explicit TSweepReportData(const TFeedPrgSweepTable& table)
        : FTable(table), FRowsSet(&FOwner, QStringLiteral("frdsSweepRows"), &FRows),
          FPricesSet(&FOwner, QStringLiteral("frdsSweepPrices"), &FPrices)
    {
        FRows.AddField(QStringLiteral("ROW_NO"), ftInteger);
        FRows.AddField(QStringLiteral("RAW_NAME"), ftWideString, 128);
        FRows.CreateDataSet();
        std::vector<std::vector<QVariant>> rows;
        // ROW_NO and COL_NO count from zero because OnGetValue uses them as indexes into Rows and
        // Prices.
        for (size_t i = 0; i < table.Rows.size(); ++i)
            rows.push_back({static_cast<int>(i), table.Rows[i].RawName + QLatin1Char(' ')});
        FRows.AppendRows(std::move(rows));
        FPrices.AddField(QStringLiteral("COL_NO"), ftInteger);
        FPrices.AddField(QStringLiteral("PRICE"), ftWideString, 32);
        FPrices.CreateDataSet();
        std::vector<std::vector<QVariant>> prices;
        // The prices go in as text made by Money, as in the grid's titles, so both show the same
        // headings.
        for (size_t k = 0; k < table.Prices.size(); ++k)
            prices.push_back({static_cast<int>(k), Money(table.Prices[k])});
        FPrices.AppendRows(std::move(prices));
    }
    void Apply(TfrxReport& report) override
    {
        // Answers for CrossSweepValue, in upper or lower case; for another name the value is left
        // as it came. The cell is found from the current records of the two heading tables: ROW_NO
        // 2 and COL_NO 0 give Rows[2].Values[0]. The lambda holds this object, which therefore has
        // to live as long as the report may ask.
        report.OnGetValue = [this](const QString& name, QVariant& value) {
            if (name.compare(QLatin1String("CrossSweepValue"), Qt::CaseInsensitive) != 0)
                return;
            const int row = FRows.FieldByName(QStringLiteral("ROW_NO")).AsInteger();
            const int col = FPrices.FieldByName(QStringLiteral("COL_NO")).AsInteger();
            // The column is checked against Prices, so every row must carry one value per price.
            if (row >= 0 && row < static_cast<int>(FTable.Rows.size()) && col >= 0
                && col < static_cast<int>(FTable.Prices.size()))
                value = FTable.Rows[row].Values[col];
        };
    }

private:
    const TFeedPrgSweepTable& FTable;
    // Declared ahead of the datasets: members are built in this order, and FRowsSet and FPricesSet
    // take the addresses of these tables. Destruction runs the other way, datasets first.
    TMemTableEh FRows{QStringLiteral("mdsSweepRows")};
    TMemTableEh FPrices{QStringLiteral("mdsSweepPrices")};
    TfrxDBDataset FRowsSet, FPricesSet;
};

} // namespace

// Builds the controls, fills them for the editor's current raw and runs the first sweep, all
// before the window is shown, so construction takes as long as a sweep.
TfmRawParametricAnalysysFeedPrgDlg::TfmRawParametricAnalysysFeedPrgDlg(TMultiBlendDM& dm, TMultioptimizer& optimizer,
                                                                       TReportLoader loader, QWidget* parent)
    : QDialog(parent), FMixDM(dm), FAnalysis(dm, optimizer), FLoader(std::move(loader))
{
    setObjectName(QStringLiteral("TfmRawParametricAnalysysFeedPrgDlg"));
    setWindowTitle(LC("Параметрический анализ сырья кормовой программы"));
    auto* top = new QHBoxLayout;
    auto* rawGroup = new QGroupBox(LC("Сырьё кормовой программы"), this);
    cbxRawList = new QComboBox(rawGroup);
    cbxRawList->setObjectName(QStringLiteral("cbxRawList"));
    cbxRawList->setMaxVisibleItems(16);
    cbxRawList->setMinimumWidth(260);
    (new QVBoxLayout(rawGroup))->addWidget(cbxRawList);
    top->addWidget(rawGroup);
    // The %s stays in the title until InitDialog puts the currency there.
    gbxPriceParams = new QGroupBox(LC("Цена 1 т. сырья, %s"), this);
    gbxPriceParams->setObjectName(QStringLiteral("gbxPriceParams"));
    auto* prices = new QHBoxLayout(gbxPriceParams);
    // Each edit gets a form layout of its own, so the three label and edit pairs stand side by
    // side in the group.
    const auto edit = [&](const char* name, const QString& label) {
        auto* e = new QLineEdit(gbxPriceParams);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaximumWidth(110);
        auto* form = new QFormLayout;
        form->addRow(label, e);
        prices->addLayout(form);
        return e;
    };
    edtMin = edit("edtMin", LC("Мин:"));
    edtMax = edit("edtMax", LC("Макс:"));
    edtStep = edit("edtStep", LC("Шаг:"));
    top->addWidget(gbxPriceParams);
    acRun = new QAction(LC("Рассчитать"), this);
    acRun->setObjectName(QStringLiteral("acRun"));
    acRun->setShortcut(QKeySequence(Qt::Key_F5));
    acRun->setShortcutContext(Qt::WindowShortcut);
    addAction(acRun);
    acPrint = new QAction(LC("Печать"), this);
    acPrint->setObjectName(QStringLiteral("acPrint"));
    // The test is on FLoader because loader has been moved from in the initialiser list. Without a
    // template loader both the action and its button stay hidden.
    acPrint->setVisible(static_cast<bool>(FLoader));
    QFont bold = font();
    bold.setBold(true);
    btnRun = new QPushButton(acRun->text(), this);
    btnRun->setObjectName(QStringLiteral("btnRun"));
    btnRun->setFont(bold);
    btnPrint = new QPushButton(acPrint->text(), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setFont(bold);
    btnPrint->setVisible(acPrint->isVisible());
    // The buttons just trigger the actions, so a click and F5 take the same path and disabling
    // acRun stops both.
    connect(btnRun, &QPushButton::clicked, acRun, &QAction::trigger);
    connect(btnPrint, &QPushButton::clicked, acPrint, &QAction::trigger);
    connect(acRun, &QAction::triggered, this, [this] { acRunExecute(); });
    connect(acPrint, &QAction::triggered, this, [this] { acPrintExecute(); });
    top->addWidget(btnRun);
    top->addWidget(btnPrint);
    top->addStretch();
    dgrAnalysis = new TResultsGrid(this);
    dgrAnalysis->setObjectName(QStringLiteral("dgrAnalysis"));
    dgrAnalysis->SetFrozenCols(1);
    QFont boldTitles = dgrAnalysis->font();
    boldTitles.setBold(true);
    dgrAnalysis->Titles().SetTitleFont(boldTitles);
    dgrAnalysis->Events().OnGetCellParams = [](TDBGridEh* grid, TColumnEh* column, TColCellParamsEh& params) {
        DrawSweepCell(*grid, *column, params);
    };
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(dgrAnalysis, 1);
    resize(1100, 640);
    // Comes before InitDialog, while the group title still has its %s and the raw names, which are
    // data, are not yet in the list.
    TranslateForm(this);
    // The activated signal follows a choice by the user and not setCurrentIndex, so FillRawList
    // starts no sweep.
    connect(cbxRawList, &QComboBox::activated, this, [this] { SelectRaw(GetSelectedRawID()); });
    InitDialog();
    RunAnalysis();
    dgrAnalysis->SetCurrentRow(0);
}

TfmRawParametricAnalysysFeedPrgDlg::~TfmRawParametricAnalysysFeedPrgDlg() = default;

int TfmRawParametricAnalysysFeedPrgDlg::ShowModalBrowser(QWidget* owner, TMultiBlendDM& dm, TMultioptimizer& optimizer,
                                                         TReportLoader loader)
{
    std::unique_ptr<TfmRawParametricAnalysysFeedPrgDlg> dlg;
    {
        // The wait cursor covers the opening sweep in the constructor and ends with this block;
        // held longer, it would stay on while the user works in the window.
        const auto hourGlass = HourGlassScope();
        dlg = std::make_unique<TfmRawParametricAnalysysFeedPrgDlg>(dm, optimizer, std::move(loader), owner);
    }
    return ExecModal(*dlg);
}

int TfmRawParametricAnalysysFeedPrgDlg::GetSelectedRawID() const
{
    // 0 stands for no selection, and RunAnalysis then has nothing to sweep.
    return cbxRawList->currentIndex() < 0 ? 0 : cbxRawList->currentData().toInt();
}

void TfmRawParametricAnalysysFeedPrgDlg::InitDialog()
{
    // Uses up the %s of the title, so this belongs in a step that runs once per window.
    gbxPriceParams->setTitle(Fmt(gbxPriceParams->title(), CurrencyOf(FMixDM)));
    const int rawID = FAnalysis.CurrentRawID();
    FillRawList(rawID);
    SetDefaultParams(rawID);
}

void TfmRawParametricAnalysysFeedPrgDlg::FillRawList(int rawID)
{
    cbxRawList->clear();
    // A raw that is not in the list leaves -1: the box shows no choice and GetSelectedRawID gives
    // 0.
    int selected = -1;
    for (const TFeedPrgSweepRaw& raw : FAnalysis.RawList()) {
        cbxRawList->addItem(raw.RawName, raw.RawID);
        if (raw.RawID == rawID)
            selected = cbxRawList->count() - 1;
    }
    cbxRawList->setCurrentIndex(selected);
}

void TfmRawParametricAnalysysFeedPrgDlg::SetDefaultParams(int rawID)
{
    double min = 0, max = 0, step = 0;
    // Without defaults for the raw, the edits keep the texts they have. With them, the sweep sees
    // the numbers as rounded by EditText: a default of 10.333 is shown as 10.33 and swept from
    // 10.33.
    if (!FAnalysis.GetRawParametricAnalysysDefaultParams(rawID, min, max, step))
        return;
    edtMin->setText(EditText(min));
    edtMax->setText(EditText(max));
    edtStep->setText(EditText(step));
}

void TfmRawParametricAnalysysFeedPrgDlg::SelectRaw(int rawID)
{
    // RunAnalysis takes its range from the edits, so the new raw's defaults must be written there
    // first.
    SetDefaultParams(rawID);
    RunAnalysis();
}

bool TfmRawParametricAnalysysFeedPrgDlg::ReadParams(double& min, double& max, double& step) const
{
    // Stops at the first edit that cannot be read and quotes its text. Values read before it are
    // already in the caller's variables, so after false none of the three should be used.
    for (const auto& [edit, value] : {std::pair{edtMin, &min}, {edtMax, &max}, {edtStep, &step}})
        if (!ReadNumber(*edit, *value)) {
            AppMessageBox(Fmt(LC("\"%s\" не является числом."), edit->text()), CONFMSG_ERROR);
            return false;
        }
    return true;
}

bool TfmRawParametricAnalysysFeedPrgDlg::ValidateParams(double min, double max, double step) const
{
    // Equal bounds are refused too: 100 to 100 fails, 100 to 100.01 passes.
    if (min >= max) {
        AppMessageBox(LC("Минимальная цена 1 тонны сырья больше максимальной.\r\nУкажите правильное значение минимальной "
                         "и максимальной цены 1 тонны сырья."),
                      CONFMSG_ERROR);
        return false;
    }
    if (step == 0) {
        AppMessageBox(LC("Неверное значение шага изменения цены 1 тонны сырья.\r\nУкажите значение шага отличное от "
                         "нуля."),
                      CONFMSG_ERROR);
        return false;
    }
    return true;
}

void TfmRawParametricAnalysysFeedPrgDlg::RunAnalysis()
{
    const auto hourGlass = HourGlassScope();
    double min = 0, max = 0, step = 0;
    if (!ReadParams(min, max, step))
        return;
    const int rawID = GetSelectedRawID();
    if (rawID == 0)
        return;
    // The row the user was on, by its key: the rows of another raw differ.
    const int keptID = dgrAnalysis->CurrentRow() >= 0 ? dgrAnalysis->CellValue(dgrAnalysis->CurrentRow(), 0).toInt() : 0;
    try {
        // A result other than 0 ends the run without a message and a refused input ends it with
        // one; either way ShowTable is not reached and the grid keeps its rows.
        if (FAnalysis.MakeRawParametricAnalysys(rawID, min, max, step) != 0)
            return;
    } catch (const EInputRefused& e) {
        AppMessageBox(e.Message(), CONFMSG_ERROR);
        return;
    }
    ShowTable();
    // The id was read from column 0 before ShowTable replaced the rows; 0 means that no row was
    // current.
    if (keptID != 0)
        dgrAnalysis->Table().Locate(QStringLiteral("ID"), keptID);
}

void TfmRawParametricAnalysysFeedPrgDlg::ShowTable()
{
    const TFeedPrgSweepTable& table = FAnalysis.Table();
    // ID has to stay the first column, because RunAnalysis reads the row's key from column 0.
    std::vector<TResultsGrid::TColumn> columns{
        {QStringLiteral("ID"), QString(), ftInteger, QString(), 0, false},
        {QStringLiteral("RAW_NAME"), LC("Наименование"), ftWideString, QString(), 260}};
    // Three prices give val_1, val_2 and val_3. The rows below are filled by position, ID, name,
    // then values in price order, so columns and values must be changed together.
    for (size_t k = 0; k < table.Prices.size(); ++k)
        columns.push_back({QStringLiteral("val_%1").arg(k + 1), Money(table.Prices[k]), ftFloat,
                           QStringLiteral("#,##0.00"), 100});
    dgrAnalysis->SetColumns(columns);
    for (size_t k = 0; k < table.Prices.size(); ++k)
        if (TColumnEh* column = dgrAnalysis->FindFieldColumn(QStringLiteral("val_%1").arg(k + 1)))
            column->Title().SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    std::vector<std::vector<QVariant>> rows;
    for (const TFeedPrgSweepRow& row : table.Rows) {
        std::vector<QVariant> values{row.ID, row.RawName};
        for (const double v : row.Values)
            values.emplace_back(v);
        rows.push_back(std::move(values));
    }
    dgrAnalysis->SetRows(std::move(rows));
}

void TfmRawParametricAnalysysFeedPrgDlg::acRunExecute()
{
    // processEvents below handles waiting input, and an F5 or a click among it finds the action
    // disabled, so no second run starts inside this one. The scope guard enables the action again
    // on every way out.
    acRun->setEnabled(false);
    const auto enable = ScopeExit([this] { acRun->setEnabled(true); });
    QApplication::processEvents();
    double min = 0, max = 0, step = 0;
    if (!ReadParams(min, max, step) || !ValidateParams(min, max, step))
        return;
    // Counts the whole steps in the range: 100 to 200 by 5 gives 20 and runs at once, by 4 gives
    // 25 and asks first. The question is whether to cancel, so Yes ends the command and another
    // answer goes on to the sweep.
    if (step > 0 && std::trunc((max - min) / step) > 20
        && AppMessageBox(LC("Расчет может занять длительное время. Увеличьте шаг вычислений или измените диапазон мин. и "
                            "макс.\r\nОтменить операцию?"),
                         CONFMSG_QUESTION)
               == TMsgAnswer::Yes)
        return;
    RunAnalysis();
}

void TfmRawParametricAnalysysFeedPrgDlg::acPrintExecute()
{
    if (!FLoader || FAnalysis.Table().Empty())
        return;
    const auto hourGlass = HourGlassScope();
    // Declared before the report so that the report is destroyed first; the report's OnGetValue
    // points into this object.
    TSweepReportData data(FAnalysis.Table());
    TfrxReport report(&data.Owner());
    FLoader(report, QStringLiteral("Common/RawParametricAnalysysFeedPrg"));
    data.EnableDataSets(report);
    const QString currency = CurrencyOf(FMixDM);
    // A readable number is printed in the money format followed by the currency; text that is no
    // number is printed as typed.
    const auto money = [&](const QLineEdit* edit) {
        double v = 0;
        return ReadNumber(*edit, v) ? Money(v) + QLatin1Char(' ') + currency : edit->text();
    };
    SetReportStrVariable(report, QStringLiteral("FeedPrgNum"), QString::number(FMixDM.MultiblendNumber()));
    SetReportStrVariable(report, QStringLiteral("FeedPrgDate"),
                         FMixDM.Header().Date.date().toString(QStringLiteral("dd.MM.yyyy")));
    SetReportStrVariable(report, QStringLiteral("RawName"), cbxRawList->currentText());
    SetReportStrVariable(report, QStringLiteral("MinPrice"), money(edtMin));
    SetReportStrVariable(report, QStringLiteral("MaxPrice"), money(edtMax));
    SetReportStrVariable(report, QStringLiteral("StepPrice"), money(edtStep));
    SetReportStrVariable(report, QStringLiteral("CurrName"), currency);
    data.Apply(report);
    report.ShowReport(true, this);
}
