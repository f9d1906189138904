#include "quality/forms/QltCertEditor.h"

#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "quality/analyses/QltAnalysisInput.h"
#include "quality/analyses/QltCertAccess.h"
#include "quality/storage/QltAnalysesStore.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum TAnalysisColumn { acNum = 0, acMakeDate, acWCycle, acQnt, acPartNo, acPackUnitWeight, acCount };
enum TQltColumn { qcName = 0, qcMeasure, qcValue, qcMin, qcMax, qcCount };

const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

QTableWidgetItem* Cell(const QString& text, bool editable)
{
    auto* item = new QTableWidgetItem(text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    return item;
}

QString Number(double v) { return QString::number(v, 'g', 15); }

QTableWidget* MakeGrid(QWidget* parent, const char* name, const QStringList& headers)
{
    auto* grid = new QTableWidget(0, headers.size(), parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setHorizontalHeaderLabels(headers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    return grid;
}

} // namespace

TfmAbstQltCertEditor::TfmAbstQltCertEditor(TFbDatabase* db, TAccessType access, QWidget* parent)
    : QDialog(parent), FDb(db)
{
    FReadOnly = QltCertOpening(access) == TQltCertOpening::ReadOnly;
    FTran = std::make_unique<TQltEditTransaction>(db);
    FStore = std::make_unique<TQltAnalysesStore>(db, FTran->Get());
}

TfmAbstQltCertEditor::~TfmAbstQltCertEditor() = default;

TfmMixedFeedQltCertEditor::TfmMixedFeedQltCertEditor(TFbDatabase* db, int rcpID, std::optional<int> clientID,
                                                     TAccessType access, QWidget* parent)
    : TfmAbstQltCertEditor(db, access, parent), FRcpID(rcpID), FClientID(clientID)
{
    setObjectName(QStringLiteral("fmMixedFeedQltCertEditor"));
    setWindowTitle(LC("Качественное удостоверение рецепта № ") + FStore->RcpNumber(rcpID));
    BuildLayout();
}

TfmMixedFeedQltCertEditor::~TfmMixedFeedQltCertEditor() = default;

void TfmMixedFeedQltCertEditor::BuildLayout()
{
    auto* main = new QVBoxLayout(this);
    auto* commands = new QHBoxLayout;
    const auto button = [this, commands](QPushButton*& b, const char* name, const QString& text) {
        b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        commands->addWidget(b);
    };
    button(btnAdd, "btnAdd", LC("Добавить"));
    button(btnCopy, "btnCopy", LC("Копировать"));
    button(btnDelete, "btnDelete", LC("Удалить"));
    commands->addStretch();
    main->addLayout(commands);

    dgrDDB = MakeGrid(this, "dgrDDB",
                      {QStringLiteral("№"), LC("Дата выраб."), LC("Смена"), LC("Вес партии, кг"), LC("№ партии"),
                       LC("Вес мешка, кг")});
    main->addWidget(dgrDDB, 2);

    auto* templates = new QHBoxLayout;
    templates->addWidget(new QLabel(LC("Шаблон протокола:"), this));
    cbSafetyTemplate = new QComboBox(this);
    cbSafetyTemplate->setObjectName(QStringLiteral("cbSafetyTemplate"));
    cbSafetyTemplate->setMinimumWidth(220);
    templates->addWidget(cbSafetyTemplate);
    btnAddTemplate = new QPushButton(QStringLiteral("+"), this);
    btnAddTemplate->setObjectName(QStringLiteral("btnAddTemplate"));
    btnRemoveTemplate = new QPushButton(QStringLiteral("-"), this);
    btnRemoveTemplate->setObjectName(QStringLiteral("btnRemoveTemplate"));
    templates->addWidget(btnAddTemplate);
    templates->addWidget(btnRemoveTemplate);
    templates->addStretch();
    main->addLayout(templates);

    const QStringList qltHeaders{LC("Наименование"), LC("Ед. изм."), LC("Значение"), LC("Мин."), LC("Макс.")};
    tcQltTypes = new QTabWidget(this);
    tcQltTypes->setObjectName(QStringLiteral("tcQltTypes"));
    dgrAnalyzeQlt = MakeGrid(tcQltTypes, "dgrAnalyzeQlt", qltHeaders);
    dgrSuppQlt = MakeGrid(tcQltTypes, "dgrSuppQlt", qltHeaders);
    tcQltTypes->addTab(dgrAnalyzeQlt, LC("Показатели качества"));
    tcQltTypes->addTab(dgrSuppQlt, LC("Дополнительные"));
    main->addWidget(tcQltTypes, 3);

    auto* closing = new QHBoxLayout;
    closing->addStretch();
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(LC("Отмена"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    closing->addWidget(btnOk);
    closing->addWidget(btnCancel);
    main->addLayout(closing);
    resize(820, 620);

    connect(btnAdd, &QPushButton::clicked, this, &TfmMixedFeedQltCertEditor::AddAnalysis);
    connect(btnCopy, &QPushButton::clicked, this, &TfmMixedFeedQltCertEditor::CopyAnalysis);
    connect(btnDelete, &QPushButton::clicked, this, &TfmMixedFeedQltCertEditor::DeleteCurrent);
    connect(btnAddTemplate, &QPushButton::clicked, this, &TfmMixedFeedQltCertEditor::AddTemplate);
    connect(btnRemoveTemplate, &QPushButton::clicked, this, &TfmMixedFeedQltCertEditor::RemoveTemplate);
    connect(cbSafetyTemplate, QOverload<int>::of(&QComboBox::activated), this,
            &TfmMixedFeedQltCertEditor::TemplateChosen);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(dgrDDB, &QTableWidget::itemSelectionChanged, this, &TfmMixedFeedQltCertEditor::ShowCurrent);
    connect(dgrDDB, &QTableWidget::itemChanged, this, &TfmMixedFeedQltCertEditor::AnalysisCellChanged);
    connect(dgrAnalyzeQlt, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { QltCellChanged(dgrAnalyzeQlt, item); });
    connect(dgrSuppQlt, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { QltCellChanged(dgrSuppQlt, item); });

    if (FReadOnly) {
        for (QPushButton* b : {btnAdd, btnCopy, btnDelete, btnAddTemplate, btnRemoveTemplate, btnOk})
            b->setEnabled(false);
        cbSafetyTemplate->setEnabled(false);
        for (QTableWidget* g : {dgrDDB, dgrAnalyzeQlt, dgrSuppQlt})
            g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
}

void TfmMixedFeedQltCertEditor::PrepareData()
{
    try {
        if (FStore->Analyses(FRcpID).empty() && !FReadOnly) {
            const int key = FStore->AddNewAnalysis(FRcpID, FClientID, QDate::currentDate());
            FillAnalysisQltFromRcp(key);
        }
        ReloadAnalyses(0);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TfmMixedFeedQltCertEditor::FillAnalysisQltFromRcp(int pkgenID) { FStore->FillFromRcp(pkgenID, FRcpID); }

void TfmMixedFeedQltCertEditor::ReloadAnalyses(int selectKey)
{
    FAnalyses = FStore->Analyses(FRcpID);
    {
        const QSignalBlocker block(dgrDDB);
        FFilling = true;
        dgrDDB->setRowCount(static_cast<int>(FAnalyses.size()));
        int selectRow = FAnalyses.empty() ? -1 : 0;
        for (int r = 0; r < static_cast<int>(FAnalyses.size()); ++r) {
            const TQltAnalysis& a = FAnalyses[r];
            dgrDDB->setItem(r, acNum, Cell(QString::number(a.AnalyzeID), false));
            dgrDDB->setItem(r, acMakeDate, Cell(a.MakeDate.date().toString(kDateFormat), true));
            dgrDDB->setItem(r, acWCycle, Cell(QString::number(a.WCycle), true));
            dgrDDB->setItem(r, acQnt, Cell(Number(a.Qnt), true));
            dgrDDB->setItem(r, acPartNo, Cell(a.PartNo, true));
            dgrDDB->setItem(r, acPackUnitWeight, Cell(Number(a.PackUnitWeight), true));
            if (a.PkgenID == selectKey)
                selectRow = r;
        }
        FFilling = false;
        dgrDDB->resizeColumnsToContents();
        if (selectRow >= 0)
            dgrDDB->setCurrentCell(selectRow, acNum);
    }
    btnCopy->setEnabled(!FReadOnly && !FAnalyses.empty());
    btnDelete->setEnabled(!FReadOnly && !FAnalyses.empty());
    ShowCurrent();
}

void TfmMixedFeedQltCertEditor::ShowCurrent()
{
    const int row = dgrDDB->currentRow();
    FCurrAnalyzeID = row >= 0 && row < static_cast<int>(FAnalyses.size()) ? FAnalyses[row].PkgenID : 0;
    try {
        // An analysis whose main list is empty is filled from the recipe
        // whenever it becomes current.
        if (FCurrAnalyzeID != 0 && !FReadOnly && FStore->Rows(FCurrAnalyzeID, false).empty())
            FillAnalysisQltFromRcp(FCurrAnalyzeID);
        FillQltGrid(dgrAnalyzeQlt, false);
        FillQltGrid(dgrSuppQlt, true);
        FillSafetyTemplateCombo();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TfmMixedFeedQltCertEditor::FillQltGrid(QTableWidget* grid, bool supplementary)
{
    const QSignalBlocker block(grid);
    const std::vector<TQltAnalysisRow> rows =
        FCurrAnalyzeID != 0 ? FStore->Rows(FCurrAnalyzeID, supplementary) : std::vector<TQltAnalysisRow>{};
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const TQltAnalysisRow& q = rows[r];
        QTableWidgetItem* name = Cell(q.QltName, false);
        name->setData(Qt::UserRole, q.QltID);
        grid->setItem(r, qcName, name);
        grid->setItem(r, qcMeasure, Cell(q.MeasureName, false));
        QTableWidgetItem* value = Cell(Number(q.Value), true);
        // A measured value outside the recipe's limits stands out.
        if ((q.Max > 0 && q.Value > q.Max) || q.Value < q.Min)
            value->setForeground(Qt::red);
        grid->setItem(r, qcValue, value);
        grid->setItem(r, qcMin, Cell(Number(q.Min), false));
        grid->setItem(r, qcMax, Cell(Number(q.Max), false));
    }
    grid->resizeColumnToContents(qcName);
}

void TfmMixedFeedQltCertEditor::FillSafetyTemplateCombo()
{
    const QSignalBlocker block(cbSafetyTemplate);
    cbSafetyTemplate->clear();
    cbSafetyTemplate->addItem(LC("Не выбран"), 0);
    for (const auto& [id, name] : FStore->Templates())
        cbSafetyTemplate->addItem(name, id);
    int current = 0;
    if (FCurrAnalyzeID != 0)
        if (std::optional<TQltAnalysis> a = FStore->Analysis(FCurrAnalyzeID); a && a->SttID)
            current = *a->SttID;
    cbSafetyTemplate->setCurrentIndex(std::max(0, cbSafetyTemplate->findData(current)));
}

void TfmMixedFeedQltCertEditor::AddAnalysis()
{
    try {
        const int key = FStore->AddNewAnalysis(FRcpID, FClientID, QDate::currentDate());
        FillAnalysisQltFromRcp(key);
        ReloadAnalyses(key);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TfmMixedFeedQltCertEditor::CopyAnalysis()
{
    if (FCurrAnalyzeID == 0)
        return;
    try {
        ReloadAnalyses(FStore->CopyAnalysis(FCurrAnalyzeID));
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TfmMixedFeedQltCertEditor::DeleteCurrent()
{
    try {
        if (tcQltTypes->currentWidget()->hasFocus() || dgrAnalyzeQlt->hasFocus() || dgrSuppQlt->hasFocus()) {
            auto* grid = static_cast<QTableWidget*>(tcQltTypes->currentWidget());
            const int row = grid->currentRow();
            if (row >= 0 && FCurrAnalyzeID != 0) {
                FStore->DeleteRow(FCurrAnalyzeID, grid->item(row, qcName)->data(Qt::UserRole).toInt());
                FillQltGrid(grid, grid == dgrSuppQlt);
            }
            return;
        }
        if (FCurrAnalyzeID == 0)
            return;
        FStore->DeleteAnalysis(FCurrAnalyzeID);
        ReloadAnalyses(0);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TfmMixedFeedQltCertEditor::AddTemplate()
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, LC("Новый шаблон"), LC("Наименование шаблона:"),
                                               QLineEdit::Normal, LC("Новый шаблон"), &ok);
    if (!ok)
        return;
    try {
        const int id = FStore->AddTemplate(name);
        if (FCurrAnalyzeID != 0)
            FStore->SetAnalysisTemplate(FCurrAnalyzeID, id);
        FillSafetyTemplateCombo();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TfmMixedFeedQltCertEditor::RemoveTemplate()
{
    const int id = cbSafetyTemplate->currentData().toInt();
    if (id == 0)
        return;
    try {
        FStore->RemoveTemplate(id, FCurrAnalyzeID);
    } catch (const ESafetyTemplateInUse& e) {
        AppMessageBox(e.Message(), CONFMSG_WARNING);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    FillSafetyTemplateCombo();
}

void TfmMixedFeedQltCertEditor::TemplateChosen(int index)
{
    if (FCurrAnalyzeID == 0)
        return;
    try {
        FStore->SetAnalysisTemplate(FCurrAnalyzeID, cbSafetyTemplate->itemData(index).toInt());
        FillSafetyTemplateCombo();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TfmMixedFeedQltCertEditor::AnalysisCellChanged(QTableWidgetItem* item)
{
    if (FFilling || !item || item->row() >= static_cast<int>(FAnalyses.size()))
        return;
    TQltAnalysis a = FAnalyses[item->row()];
    const QString text = item->text().trimmed();
    try {
        switch (item->column()) {
        case acMakeDate: {
            const QDate date = QDate::fromString(text, kDateFormat);
            TQltAnalysisInput::CheckDate(date);
            a.MakeDate = QDateTime(date, QTime(0, 0));
            break;
        }
        case acWCycle: {
            bool ok = false;
            a.WCycle = text.toInt(&ok);
            if (!ok)
                throw EInputRefused(LC("Значение должно быть конечным числом"));
            break;
        }
        case acQnt:
            a.Qnt = TQltAnalysisInput::ParseWeight(text);
            break;
        case acPackUnitWeight:
            a.PackUnitWeight = TQltAnalysisInput::ParseWeight(text);
            break;
        case acPartNo:
            a.PartNo = text.left(24);
            break;
        default:
            return;
        }
        FStore->UpdateAnalysis(a);
        FAnalyses[item->row()] = a;
    } catch (const std::exception& e) {
        ShowFailure(e);
        // The cell shows again what is stored.
        ReloadAnalyses(a.PkgenID);
    }
}

void TfmMixedFeedQltCertEditor::QltCellChanged(QTableWidget* grid, QTableWidgetItem* item)
{
    if (!item || item->column() != qcValue || FCurrAnalyzeID == 0)
        return;
    const int qltID = grid->item(item->row(), qcName)->data(Qt::UserRole).toInt();
    try {
        FStore->SetValue(FCurrAnalyzeID, qltID, TQltAnalysisInput::ParseValue(item->text()));
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    FillQltGrid(grid, grid == dgrSuppQlt);
}

void TfmMixedFeedQltCertEditor::done(int result)
{
    try {
        if (FTran->Active()) {
            if (result == QDialog::Accepted && !FReadOnly)
                FTran->Commit();
            else
                FTran->Rollback();
        }
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    QDialog::done(result);
}

void TfmPremixQltCertEditor::FillAnalysisQltFromRcp(int pkgenID) { FStore->FillPremixFromRcp(pkgenID, RcpID()); }
