#include "quality/forms/ShuhartStatisticsWindow.h"

#include "core/Logger.h"
#include "core/forms/AppProgressWindow.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/ScreenCursor.h"
#include "quality/charts/ShuhartSource.h"
#include "quality/charts/ShuhartStatisticsXlsx.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <utility>

namespace {

const QColor kOddYear(217, 255, 217);
const QColor kEvenYear(255, 255, 217);
constexpr int kColumnWidths[] = {48, 120, 145, 160, 158};

QSpinBox* YearEdit(const char* name, QWidget* parent)
{
    auto* edit = new QSpinBox(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setRange(1900, 2099);
    edit->setValue(QDate::currentDate().year());
    return edit;
}

// The progress bar's step: 100 split over the parts, at least 1.
int StepOf(int parts)
{
    return std::max(1, parts > 0 ? 100 / parts : 100);
}

void Advance(TfmAppProgressWindow& progress, int step)
{
    if (progress.CurrPos() < 99)
        progress.Bump(step);
}

} // namespace

QString ChooseStatisticsWorkbook(QWidget* parent)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(parent, QString(), QDir(folder).filePath(QStringLiteral("Statistics.xlsx")),
                       LC("Все файлы Microsoft Excel") + QStringLiteral(" (*.xlsx);;") + LC("Все файлы") +
                           QStringLiteral(" (*.*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                    : QString();
}

TfmChartShuhartStatistics::TfmChartShuhartStatistics(IShuhartSource& source, const TRcpSelList& selection, int bstID,
                                                     int qltID, TChooseStatisticsWorkbook chooseFile, QWidget* parent,
                                                     ILog* log)
    : TfmAppDlg(parent), FSource(source), FSelection(selection), FBstID(bstID), FQltID(qltID),
      FChooseFile(std::move(chooseFile)), FLog(log)
{
    setObjectName(QStringLiteral("fmChartShuhartStatistics"));
    DlgCapt = LC("Статистика стабильности процесса за определенный период");
    setWindowTitle(DlgCapt);
    resize(700, 520);
    BuildLayout();
    FormCreate();
}

TfmChartShuhartStatistics::~TfmChartShuhartStatistics() = default;

int TfmChartShuhartStatistics::ShowDialog(IShuhartSource& source, const TRcpSelList& selection, int bstID,
                                          int qltID, QWidget* parent, ILog* log)
{
    TfmChartShuhartStatistics dialog(source, selection, bstID, qltID, ChooseStatisticsWorkbook, parent, log);
    return dialog.ShowDlg(nullptr);
}

int TfmChartShuhartStatistics::ShowDlg(PParamStore params, const QString& caption)
{
    if (params) {
        if (params->CheckExists(QStringLiteral("BstID")))
            FBstID = params->GetVar(QStringLiteral("BstID")).toInt();
        if (params->CheckExists(QStringLiteral("QltID")))
            FQltID = params->GetVar(QStringLiteral("QltID")).toInt();
    }
    return TfmAppDlg::ShowDlg(params, caption);
}

void TfmChartShuhartStatistics::BuildLayout()
{
    auto* main = new QVBoxLayout(InfoPanel);
    main->setContentsMargins(4, 4, 4, 0);

    tbCommands = new QToolBar(InfoPanel);
    tbCommands->setObjectName(QStringLiteral("tbCommands"));
    tbCommands->setToolButtonStyle(Qt::ToolButtonTextOnly);
    acExportToExcel = tbCommands->addAction(LC("Экспортировать данные в MS Excel"));
    acExportToExcel->setObjectName(QStringLiteral("acExportToExcel"));
    acLoad = tbCommands->addAction(LC("Загрузить данные"));
    acLoad->setObjectName(QStringLiteral("acLoad"));
    main->addWidget(tbCommands);

    auto* top = new QHBoxLayout;
    auto* months = new QGroupBox(LC("Выбор  месяцев"), InfoPanel);
    months->setObjectName(QStringLiteral("gbMonth"));
    auto* monthsLayout = new QVBoxLayout(months);
    lbxMonth = new QListWidget(months);
    lbxMonth->setObjectName(QStringLiteral("lbxMonth"));
    lbxMonth->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Six columns of two months, filled down each column.
    lbxMonth->setFlow(QListView::TopToBottom);
    lbxMonth->setWrapping(true);
    lbxMonth->setResizeMode(QListView::Adjust);
    lbxMonth->setUniformItemSizes(true);
    lbxMonth->setGridSize(QSize(88, 20));
    lbxMonth->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbxMonth->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbxMonth->setFixedSize(6 * 88 + 2 * lbxMonth->frameWidth() + 4, 2 * 20 + 2 * lbxMonth->frameWidth() + 4);
    QPalette palette = lbxMonth->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 217));
    lbxMonth->setPalette(palette);
    for (int m = 1; m <= 12; ++m)
        lbxMonth->addItem(MonthNameOf(m));
    monthsLayout->addWidget(lbxMonth);
    top->addWidget(months);

    auto* years = new QGroupBox(LC("Период лет"), InfoPanel);
    years->setObjectName(QStringLiteral("gbYears"));
    auto* yearsLayout = new QHBoxLayout(years);
    edtBegYear = YearEdit("edtBegYear", years);
    edtEndYear = YearEdit("edtEndYear", years);
    auto* from = new QLabel(LC("С"), years);
    from->setObjectName(QStringLiteral("lblBegYear"));
    from->setBuddy(edtBegYear);
    auto* to = new QLabel(LC("ПО"), years);
    to->setObjectName(QStringLiteral("lblEndYear"));
    to->setBuddy(edtEndYear);
    yearsLayout->addWidget(from);
    yearsLayout->addWidget(edtBegYear);
    yearsLayout->addWidget(to);
    yearsLayout->addWidget(edtEndYear);
    top->addWidget(years);
    top->addStretch(1);
    main->addLayout(top);

    lvStaticYear = new QTableWidget(0, 5, InfoPanel);
    lvStaticYear->setObjectName(QStringLiteral("lvStaticYear"));
    lvStaticYear->setHorizontalHeaderLabels(StatisticsColumnTitles());
    for (int c = 0; c < 5; ++c)
        lvStaticYear->setColumnWidth(c, kColumnWidths[c]);
    lvStaticYear->verticalHeader()->hide();
    lvStaticYear->verticalHeader()->setDefaultSectionSize(lvStaticYear->fontMetrics().height() + 6);
    lvStaticYear->setShowGrid(true);
    lvStaticYear->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvStaticYear->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvStaticYear->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvStaticYear->horizontalHeader()->setSectionsClickable(true);
    lvStaticYear->setContextMenuPolicy(Qt::ActionsContextMenu);
    acClipBoard = new QAction(LC("Копировать"), lvStaticYear);
    acClipBoard->setObjectName(QStringLiteral("acClipBoard"));
    acClipBoard->setShortcut(QKeySequence::Copy);
    acClipBoard->setShortcutContext(Qt::WidgetShortcut);
    acSelectAll = new QAction(LC("Выделить все"), lvStaticYear);
    acSelectAll->setObjectName(QStringLiteral("acSelectAll"));
    acSelectAll->setShortcut(QKeySequence::SelectAll);
    acSelectAll->setShortcutContext(Qt::WidgetShortcut);
    lvStaticYear->addAction(acClipBoard);
    lvStaticYear->addAction(acSelectAll);
    main->addWidget(lvStaticYear, 1);

    StatusBar = new QStatusBar(InfoPanel);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    FStatus = new QLabel(StatusBar);
    QFont bold = FStatus->font();
    bold.setBold(true);
    FStatus->setFont(bold);
    StatusBar->addWidget(FStatus, 1);
    main->addWidget(StatusBar);

    // Nothing to save: the dialog only closes.
    bbOK->hide();
    bbCancel->setText(LC("Закрыть"));

    connect(acLoad, &QAction::triggered, this, [this] { Load(); });
    connect(acExportToExcel, &QAction::triggered, this, [this] { ExportToExcel(); });
    connect(acClipBoard, &QAction::triggered, this, [this] { CopyToClipboard(); });
    connect(acSelectAll, &QAction::triggered, this, [this] { SelectAll(); });
    connect(lvStaticYear->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { SortByColumn(column); });
}

QString TfmChartShuhartStatistics::StatusText() const
{
    return FStatus->text();
}

std::vector<int> TfmChartShuhartStatistics::SelectedMonths() const
{
    std::vector<int> months;
    for (int row = 0; row < lbxMonth->count(); ++row)
        if (lbxMonth->item(row)->isSelected())
            months.push_back(row + 1);
    return months;
}

void TfmChartShuhartStatistics::Load()
{
    const int first = edtBegYear->value();
    const int last = edtEndYear->value();
    if (last < first) {
        AppMessageBox(LC("Конечный год должен быть больше или равен начальному."), CONFMSG_ERROR);
        return;
    }
    const std::vector<int> months = SelectedMonths();
    if (months.empty()) {
        AppMessageBox(LC("Выберите месяца, для которых необходимо получить данные."), CONFMSG_WARNING);
        return;
    }
    FLines.clear();
    ShowLines();
    try {
        TfmAppProgressWindow progress;
        progress.BeginAction(LC("Идёт загрузка данных. Пожалуйста, подождите..."));
        const int step = StepOf((last - first + 1) * static_cast<int>(months.size()));
        const int perYear = static_cast<int>(months.size());
        FCountMonth = 0;
        TYearlyStatistics stats = LoadYearlyStatistics(FSource, FBstID, FQltID, first, last, months, FSelection, [&] {
            FCountMonth = FCountMonth % perYear + 1; // months counted of the year being loaded
            Advance(progress, step);
        });
        FLines = std::move(stats.Lines);
        FGetAll = stats.AllHaveData;
        FStatus->setText(stats.StatusText);
    } catch (const std::exception& e) {
        // The status line tells what was asked for, also when it failed.
        FStatus->setText(YearlyStatisticsStatusText(FQltID, first, last));
        ShowFailure(e);
    }
    ShowLines();
    // The keys come back to the list once the progress panel is gone.
    activateWindow();
}

void TfmChartShuhartStatistics::ShowLines()
{
    lvStaticYear->clearSelection();
    lvStaticYear->setRowCount(static_cast<int>(FLines.size()));
    for (int row = 0; row < static_cast<int>(FLines.size()); ++row) {
        const TMonthStatistics& line = FLines[size_t(row)];
        const QString texts[] = {QString::number(line.Year), line.MonthName(),
                                 line.SamplesText(), line.OutsideText(), line.StabilityText()};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (FCountMonth != 0)
                item->setBackground(line.Year % 2 != 0 ? kOddYear : kEvenYear);
            lvStaticYear->setItem(row, c, item);
        }
    }
}

void TfmChartShuhartStatistics::SortByColumn(int column)
{
    if (column < 0 || column > static_cast<int>(TStatisticsColumn::Stability))
        return;
    SortStatistics(FLines, static_cast<TStatisticsColumn>(column), FGetAll);
    ShowLines();
}

void TfmChartShuhartStatistics::CopyToClipboard()
{
    std::vector<TMonthStatistics> chosen;
    for (int row = 0; row < static_cast<int>(FLines.size()); ++row)
        if (lvStaticYear->item(row, 0) && lvStaticYear->item(row, 0)->isSelected())
            chosen.push_back(FLines[size_t(row)]);
    const QString text = StatisticsClipboardText(chosen);
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void TfmChartShuhartStatistics::SelectAll()
{
    lvStaticYear->selectAll();
}

void TfmChartShuhartStatistics::ExportToExcel()
{
    if (FLines.empty())
        return;
    const QString fileName = FChooseFile ? FChooseFile(this) : QString();
    if (fileName.isEmpty())
        return;
    try {
        TfmAppProgressWindow progress;
        progress.BeginAction(LC("Экспорт данных в MS Excel. Пожалуйста, подождите..."));
        const auto hourGlass = HourGlassScope();
        WriteStatisticsWorkbook(fileName, StatusText(), FLines);
        progress.Finish();
    } catch (const std::exception& e) {
        WriteTo(FLog, QString::fromUtf8(e.what()), CONFMSG_ERROR);
        activateWindow();
        AppMessageBox(LC("Не удалось экспортировать данные в MS Excel."), CONFMSG_ERROR);
        return;
    }
    activateWindow();
    AppMessageBox(LC("Данные успешно экспортированы в MS Excel."), CONFMSG_INFO);
}
