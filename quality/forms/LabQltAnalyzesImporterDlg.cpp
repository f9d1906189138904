#include "quality/forms/LabQltAnalyzesImporterDlg.h"

#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/PriceListRaw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/forms/RawFrameHooks.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "quality/labimport/LabAnalysisApply.h"
#include "quality/labimport/LabAnalyzesImporter.h"
#include "quality/storage/LabImportStore.h"
#include "quality/storage/QltAnalysesStore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const char* const kLabCaption = "Лаборатория:";
const char* const kNumCaption = "№";
const char* const kDateCaption = "Дата:";
const char* const kSampleDescCaption = "Исследуемый образец:";

QString CaptionValue(const char* caption, const QString& value)
{
    return Fmt(QStringLiteral("%s %s"), LC(caption), value.isEmpty() ? LC("Не задано").toLower() : value);
}

// A wait cursor for the length of a step.
struct TWaitCursor {
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

// ---------------------------------------------------------------- sample choice

TfrmAnalisisChoose::TfrmAnalisisChoose(const QStringList& items, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAnalisisChoose"));
    setWindowTitle(LC("Выбор анализа"));
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(LC("В загружаемом файле обнаружено более одного анализа. Выберите нужный."), this);
    auto* boxLayout = new QVBoxLayout(box);
    lbItems = new QListWidget(box);
    lbItems->setObjectName(QStringLiteral("lbItems"));
    lbItems->addItems(items);
    if (!items.isEmpty())
        lbItems->setCurrentRow(0);
    boxLayout->addWidget(lbItems);
    layout->addWidget(box);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setDefault(true);
    btCancel = new QPushButton(LC("Отмена"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);
    layout->addLayout(buttons);
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lbItems, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

bool TfrmAnalisisChoose::Run(const QStringList& items, int& index, QWidget* parent)
{
    TfrmAnalisisChoose dlg(items, parent);
    if (ExecModal(dlg) != mrOk || dlg.lbItems->currentRow() < 0)
        return false;
    index = dlg.lbItems->currentRow();
    return true;
}

// ---------------------------------------------------------------- import dialog

TLabImportFileDialogs::TLabImportFileDialogs()
{
    ChooseReport = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, LC("Выберите файл с результатами анализа"), QString(),
                                            LC("XML с результатами анализа") + QStringLiteral(" (*.xml);;") + LC("Все файлы") + QStringLiteral(" (*.*)"));
    };
    ChooseSaveFile = [](QWidget* parent) {
        QFileDialog dlg(parent, QString(), QStringLiteral("LabAnalysis.txt"),
                        LC("Текстовые файлы") + QStringLiteral(" (*.txt);;") + LC("Все файлы") + QStringLiteral(" (*.*)"));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setDefaultSuffix(QStringLiteral("txt"));
        return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first() : QString();
    };
}

TfmLabQltAnalyzesImporterDlg::TfmLabQltAnalyzesImporterDlg(const TAppContext& context, TPriceListRaw* raw, QWidget* parent,
                                                           bool mappingAsked)
    : QDialog(parent), FContext(context), FPriceListRaw(raw), FTran(std::make_unique<TQltEditTransaction>(context.MainDatabase())),
      FStore(std::make_unique<TLabImportStore>(context.MainDatabase(), FTran->Get()))
{
    setObjectName(QStringLiteral("fmLabQltAnalyzesImporterDlg"));
    FFormCaption = LC("Результаты анализа");
    setWindowTitle(FFormCaption);
    // Mapping is the administrator's: a switch alone changes no one's mapping.
    const bool asked = FContext.InDebugMode() || mappingAsked;
    FDebugMode = asked && FContext.UserIsAdmin();
    BuildLayout();
    ShowAnalysisInfo();
    UpdateColumns();
}

TfmLabQltAnalyzesImporterDlg::~TfmLabQltAnalyzesImporterDlg()
{
    // The importer first; an uncommitted transaction is rolled back with it.
    FImporter.reset();
}

void TfmLabQltAnalyzesImporterDlg::BuildLayout()
{
    resize(760, 480);
    auto* layout = new QVBoxLayout(this);
    tbrMain = new QToolBar(this);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    acLoadAnalysis = tbrMain->addAction(QIcon::fromTheme(QStringLiteral("document-open")), LC("Загрузить результаты анализа"));
    acLoadAnalysis->setObjectName(QStringLiteral("acLoadAnalysis"));
    acLoadAnalysis->setToolTip(LC("Загрузить из файла результаты анализа"));
    acSaveParams = tbrMain->addAction(QIcon::fromTheme(QStringLiteral("document-save")), LC("Сохранить показатели в файл"));
    acSaveParams->setObjectName(QStringLiteral("acSaveParams"));
    acSaveParams->setToolTip(LC("Сохранить список показателей в файл"));
    tbrMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(tbrMain);
    connect(acLoadAnalysis, &QAction::triggered, this, [this] {
        try {
            LoadAnalysisFile();
        } catch (const Exception& e) {
            AppMessageBox(e.Message(), CONFMSG_ERROR);
        }
    });
    connect(acSaveParams, &QAction::triggered, this, [this] { SaveParamsToFile(); });

    auto* info = new QGridLayout;
    lbLab = new QLabel(this);
    lbLab->setObjectName(QStringLiteral("lbLab"));
    lbNum = new QLabel(this);
    lbNum->setObjectName(QStringLiteral("lbNum"));
    lbDate = new QLabel(this);
    lbDate->setObjectName(QStringLiteral("lbDate"));
    lbSampleDesc = new QLabel(this);
    lbSampleDesc->setObjectName(QStringLiteral("lbSampleDesc"));
    info->addWidget(lbLab, 0, 0);
    info->addWidget(lbNum, 0, 1);
    info->addWidget(lbDate, 0, 2);
    info->addWidget(lbSampleDesc, 1, 0, 1, 3);
    layout->addLayout(info);

    auto* find = new QHBoxLayout;
    lbFind = new QLabel(this);
    lbFind->setObjectName(QStringLiteral("lbFind"));
    edFindText = new QLineEdit(this);
    edFindText->setObjectName(QStringLiteral("edFindText"));
    edFindText->installEventFilter(this);
    find->addWidget(lbFind);
    find->addWidget(edFindText, 1);
    layout->addLayout(find);
    connect(edFindText, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });

    dgrAnalysis = new QTableWidget(0, colCount, this);
    dgrAnalysis->setObjectName(QStringLiteral("dgrAnalysis"));
    dgrAnalysis->setHorizontalHeaderLabels({LC("Показатель в источнике"), LC("Ед. изм. в источнике"),
                                            LC("Показатель питательности"), LC("Значение"),
                                            LC("Ед. изм."), LC("На СВ")});
    dgrAnalysis->setSelectionBehavior(QAbstractItemView::SelectItems);
    dgrAnalysis->setSelectionMode(QAbstractItemView::SingleSelection);
    dgrAnalysis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dgrAnalysis->horizontalHeader()->setStretchLastSection(true);
    dgrAnalysis->verticalHeader()->setVisible(false);
    dgrAnalysis->installEventFilter(this);
    dgrAnalysis->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(dgrAnalysis, 1);
    connect(dgrAnalysis, &QTableWidget::currentCellChanged, this, [this] { UpdateFindLabel(); });
    connect(dgrAnalysis, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        if (column == colQltName)
            ChooseAnalysisQlt();
        else if (column == colMeasureName)
            ChooseAnalysisMeasure();
    });
    connect(dgrAnalysis, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!FLoading && item->column() == colDryMatter)
            DryMatterChanged(item->row());
    });

    acChoose = new QAction(LC("Выбрать из справочника"), this);
    acChoose->setObjectName(QStringLiteral("acChoose"));
    acClear = new QAction(LC("Очистить"), this);
    acClear->setObjectName(QStringLiteral("acClear"));
    acCopy = new QAction(LC("Копировать"), this);
    acCopy->setObjectName(QStringLiteral("acCopy"));
    connect(acChoose, &QAction::triggered, this, [this] {
        if (dgrAnalysis->currentColumn() == colMeasureName)
            ChooseAnalysisMeasure();
        else
            ChooseAnalysisQlt();
    });
    connect(acClear, &QAction::triggered, this, [this] { ClearCurrent(); });
    connect(acCopy, &QAction::triggered, this, [this] { CopySourceID(); });
    connect(dgrAnalysis, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (!FDebugMode)
            return;
        const int column = dgrAnalysis->columnAt(pos.x());
        QMenu menu(this);
        if (column == colSrcID)
            menu.addAction(acCopy);
        else if (column == colQltName || column == colMeasureName)
            menu.addActions({acChoose, acClear});
        else
            return;
        menu.exec(dgrAnalysis->viewport()->mapToGlobal(pos));
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    bbOk = new QPushButton(QStringLiteral("OK"), this);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    bbOk->setDefault(true);
    bbCancel = new QPushButton(LC("Отмена"), this);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    buttons->addWidget(bbOk);
    buttons->addWidget(bbCancel);
    layout->addLayout(buttons);
    connect(bbOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TfmLabQltAnalyzesImporterDlg::ShowModalBrowser(const TAppContext& context, QWidget* owner, TPriceListRaw* raw,
                                                   bool mappingAsked)
{
    TfmLabQltAnalyzesImporterDlg dlg(context, raw, owner, mappingAsked);
    if (!dlg.LoadAnalysisFile())
        return QDialog::Rejected;
    return ExecModal(dlg) == mrOk ? QDialog::Accepted : QDialog::Rejected;
}

bool TfmLabQltAnalyzesImporterDlg::LoadAnalysisFile()
{
    const auto& choose = FContext.Service<TLabImportFileDialogs>().ChooseReport;
    const QString file = choose ? choose(this) : QString();
    if (file.isEmpty())
        return false;
    LoadFile(file);
    return true;
}

void TfmLabQltAnalyzesImporterDlg::LoadFile(const QString& fileName)
{
    const TWaitCursor wait;
    FImporter.reset();
    setWindowTitle(FFormCaption + QStringLiteral(" [") + fileName + QStringLiteral("]"));
    auto importer = std::make_unique<TLabAnalyzesImporter>(fileName, *FStore);
    importer->Parse([this](const QStringList& texts, int& index) { return TfrmAnalisisChoose::Run(texts, index, this); });
    FImporter = std::move(importer);
    ShowAnalysisInfo();
    FillAnalysisGrid();
    UpdateColumns();
}

TAnalysis* TfmLabQltAnalyzesImporterDlg::Analysis() const
{
    return FImporter && FImporter->AnalysisCount() > 0 ? &FImporter->Laboratory()->Analysis(0) : nullptr;
}

TAnalysisItem* TfmLabQltAnalyzesImporterDlg::CurrentItem() const
{
    TAnalysis* a = Analysis();
    const int row = dgrAnalysis->currentRow();
    if (!a || row < 0)
        return nullptr;
    return a->ItemBySrcQltID(dgrAnalysis->item(row, colSrcID)->text());
}

void TfmLabQltAnalyzesImporterDlg::ShowAnalysisInfo()
{
    TLaboratory* lab = FImporter ? FImporter->Laboratory() : nullptr;
    lbLab->setText(CaptionValue(kLabCaption, lab ? lab->Name() : QString()));
    TAnalysis* a = Analysis();
    lbNum->setVisible(a);
    lbDate->setVisible(a);
    lbSampleDesc->setVisible(a);
    if (!a)
        return;
    lbNum->setText(CaptionValue(kNumCaption, a->ID()));
    lbDate->setText(CaptionValue(kDateCaption, a->Date().isValid() ? DateToStr(a->Date().date()) : QString()));
    lbSampleDesc->setText(CaptionValue(kSampleDescCaption, a->AnalysisSourceDescription()));
}

void TfmLabQltAnalyzesImporterDlg::FillAnalysisGrid(const QString& keepSrcID)
{
    FLoading = true;
    const QSignalBlocker block(dgrAnalysis);
    dgrAnalysis->setRowCount(0);
    TAnalysis* a = Analysis();
    const auto* nutrients = FContext.Dct<TQltDct>(OwnedDct::QltDct);
    const auto* units = FContext.Dct<TMeasureDct>(OwnedDct::MeasureDct);
    struct TRow {
        const TAnalysisItem* Item;
        QString QltName, MeasureName;
        int Sequence;
    };
    std::vector<TRow> rows;
    for (int i = 0; a && i < a->Count(); ++i) {
        const TAnalysisItem& item = a->Item(i);
        const TQltDctItem* qlt = item.QltID() && nutrients ? nutrients->GetByID(item.QltID()) : nullptr;
        const TMeasure* unit = item.MeasureID() && units ? units->GetByID(item.MeasureID()) : nullptr;
        if (!FDebugMode && (!qlt || !unit))
            continue;
        rows.push_back({&item, qlt ? qlt->QltName() : QString(), unit ? unit->Name() : QString(), qlt ? qlt->SequenceID() : 0});
    }
    if (FDebugMode)
        std::stable_sort(rows.begin(), rows.end(), [](const TRow& x, const TRow& y) { return x.Item->SourceID() < y.Item->SourceID(); });
    else
        std::stable_sort(rows.begin(), rows.end(), [](const TRow& x, const TRow& y) { return x.Sequence < y.Sequence; });
    dgrAnalysis->setRowCount(int(rows.size()));
    int keep = 0;
    for (int r = 0; r < int(rows.size()); ++r) {
        const TAnalysisItem& item = *rows[size_t(r)].Item;
        const auto cell = [&](int column, const QString& text) {
            auto* it = new QTableWidgetItem(text);
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            dgrAnalysis->setItem(r, column, it);
            return it;
        };
        cell(colSrcID, item.SourceID());
        cell(colSrcMeasure, item.SourceMeasureUnitName());
        cell(colQltName, rows[size_t(r)].QltName);
        cell(colValue, FormatFloat(QStringLiteral("0.######"), item.Value()));
        cell(colMeasureName, rows[size_t(r)].MeasureName);
        QTableWidgetItem* dm = cell(colDryMatter, QString());
        dm->setFlags(FDebugMode ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        dm->setCheckState(item.QltID() && item.OnDryMatter() ? Qt::Checked : Qt::Unchecked);
        if (item.SourceID() == keepSrcID)
            keep = r;
    }
    FLoading = false;
    if (dgrAnalysis->rowCount() > 0)
        dgrAnalysis->setCurrentCell(keep, std::max(0, dgrAnalysis->currentColumn()));
    ApplyFilter();
    UpdateFindLabel();
}

void TfmLabQltAnalyzesImporterDlg::UpdateColumns()
{
    const bool withUnits = FImporter && FImporter->Laboratory() && !FImporter->Laboratory()->HasNotMeasureUnits();
    dgrAnalysis->setColumnHidden(colSrcID, !FDebugMode);
    dgrAnalysis->setColumnHidden(colSrcMeasure, !FDebugMode || !withUnits);
    acSaveParams->setVisible(FDebugMode);
    dgrAnalysis->resizeColumnsToContents();
    UpdateFindLabel();
}

void TfmLabQltAnalyzesImporterDlg::UpdateFindLabel()
{
    const int column = dgrAnalysis->currentColumn();
    QString text = LC("Искать в поле");
    if (column >= 0 && dgrAnalysis->horizontalHeaderItem(column))
        text += QStringLiteral(" \"") + dgrAnalysis->horizontalHeaderItem(column)->text() + QStringLiteral("\"");
    lbFind->setText(text + QStringLiteral(":"));
}

void TfmLabQltAnalyzesImporterDlg::ApplyFilter()
{
    const QString find = edFindText->text().toUpper();
    const int column = std::max(0, dgrAnalysis->currentColumn());
    for (int r = 0; r < dgrAnalysis->rowCount(); ++r) {
        const QTableWidgetItem* it = dgrAnalysis->item(r, column);
        dgrAnalysis->setRowHidden(r, !find.isEmpty() && !(it && it->text().toUpper().contains(find)));
    }
}

void TfmLabQltAnalyzesImporterDlg::SelectSrcID(const QString& srcID)
{
    for (int r = 0; r < dgrAnalysis->rowCount(); ++r)
        if (dgrAnalysis->item(r, colSrcID)->text() == srcID) {
            dgrAnalysis->setCurrentCell(r, std::max(0, dgrAnalysis->currentColumn()));
            return;
        }
}

void TfmLabQltAnalyzesImporterDlg::ChooseAnalysisQlt()
{
    TAnalysisItem* item = CurrentItem();
    const auto& pick = RawFrameHooksOf(FContext).PickQlts;
    if (!FDebugMode || !item || !pick)
        return;
    const std::vector<int> chosen = pick(FContext, item->QltID());
    if (chosen.empty())
        return;
    item->SetQlt(chosen.front());
    FillAnalysisGrid(item->SourceID());
}

void TfmLabQltAnalyzesImporterDlg::ChooseAnalysisMeasure()
{
    TAnalysisItem* item = CurrentItem();
    const auto& pick = RawFrameHooksOf(FContext).PickMeasure;
    if (!FDebugMode || !item || !pick)
        return;
    const int chosen = pick(FContext, 0);
    if (chosen == 0)
        return;
    item->SetMeasure(chosen);
    FillAnalysisGrid(item->SourceID());
}

void TfmLabQltAnalyzesImporterDlg::ClearCurrent()
{
    TAnalysisItem* item = CurrentItem();
    if (!FDebugMode || !item)
        return;
    if (dgrAnalysis->currentColumn() == colMeasureName)
        item->SetMeasure(0);
    else if (dgrAnalysis->currentColumn() == colQltName)
        item->SetQlt(0);
    else
        return;
    FillAnalysisGrid(item->SourceID());
}

void TfmLabQltAnalyzesImporterDlg::DryMatterChanged(int row)
{
    TAnalysis* a = Analysis();
    if (!a || !FDebugMode)
        return;
    if (TAnalysisItem* item = a->ItemBySrcQltID(dgrAnalysis->item(row, colSrcID)->text()))
        item->SetQltOnType(dgrAnalysis->item(row, colDryMatter)->checkState() == Qt::Checked ? 2 : 1);
}

void TfmLabQltAnalyzesImporterDlg::CopySourceID()
{
    if (const int row = dgrAnalysis->currentRow(); row >= 0)
        QApplication::clipboard()->setText(dgrAnalysis->item(row, colSrcID)->text());
}

void TfmLabQltAnalyzesImporterDlg::SaveParamsToFile()
{
    const TWaitCursor wait;
    QStringList lines;
    for (int r = 0; r < dgrAnalysis->rowCount(); ++r)
        lines << Fmt(QStringLiteral("'%s',"), dgrAnalysis->item(r, colSrcID)->text());
    lines.sort();
    const auto& choose = FContext.Service<TLabImportFileDialogs>().ChooseSaveFile;
    const QString file = choose ? choose(this) : QString();
    if (file.isEmpty())
        return;
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        AppMessageBox(Fmt(LC("Файл анализа \"%s\" не открывается."), file), CONFMSG_ERROR);
        return;
    }
    out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

bool TfmLabQltAnalyzesImporterDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == edFindText && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            int row = dgrAnalysis->currentRow();
            const int step = key->key() == Qt::Key_Up ? -1 : 1;
            for (int r = row + step; r >= 0 && r < dgrAnalysis->rowCount(); r += step)
                if (!dgrAnalysis->isRowHidden(r)) {
                    dgrAnalysis->setCurrentCell(r, std::max(0, dgrAnalysis->currentColumn()));
                    break;
                }
            return true;
        }
        if (watched == dgrAnalysis) {
            if (dgrAnalysis->rowCount() == 0 && key->key() != Qt::Key_Escape && key->key() != Qt::Key_Tab)
                return true;
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_F2) && FDebugMode) {
                if (dgrAnalysis->currentColumn() == colQltName)
                    ChooseAnalysisQlt();
                else if (dgrAnalysis->currentColumn() == colMeasureName)
                    ChooseAnalysisMeasure();
                return true;
            }
            if (key->key() == Qt::Key_Delete && FDebugMode) {
                ClearCurrent();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TfmLabQltAnalyzesImporterDlg::ApplyOnOk()
{
    const TWaitCursor wait;
    TAnalysis* a = Analysis();
    try {
        if (a && FPriceListRaw) {
            TLabApplyEnv env;
            env.Nutrients = FContext.Dct<TQltDct>(OwnedDct::QltDct);
            env.Measures = FContext.Dct<TMeasureDct>(OwnedDct::MeasureDct);
            env.CalcSystem = FContext.Settings ? FContext.Settings->CurrentQltCalcSystem() : 0;
            env.Confirm = [this](const QString& question) {
                return FContext.Ask(question, CONFMSG_QUESTION, TMsgButtons::YesNo) == TMsgAnswer::Yes;
            };
            env.RawShortName = [this](int rawID) {
                const TRawDct* raws = AppRawDct(FContext);
                const TRaw* raw = raws ? raws->GetByID(rawID) : nullptr;
                return raw ? raw->RawShortName() : QString();
            };
            const TLabApplyOutcome outcome = ApplyAnalysisTo(*a, *FPriceListRaw, env);
            for (const QString& line : outcome.Skipped)
                AppMessageBox(line, CONFMSG_INFO);
            if (!outcome.FormulaFaults.isEmpty())
                AppMessageBox(outcome.FormulaFaults, CONFMSG_ERROR);
        }
        FTran->Commit();
    } catch (const ELaboratoryError& e) {
        if (e.AnalysisItem())
            SelectSrcID(e.AnalysisItem()->SourceID());
        AppMessageBox(e.Message(), CONFMSG_ERROR);
        return false;
    }
    return true;
}

void TfmLabQltAnalyzesImporterDlg::done(int result)
{
    if (result == QDialog::Accepted && !ApplyOnOk())
        return;
    QDialog::done(result);
}
