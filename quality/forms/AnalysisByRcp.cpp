/*
 * Fills a modal list of analyses or products, lets the user tick rows and turns the ticks into the
 * recipe selection shared with the chart. The constructor builds the in-memory table and the grid,
 * SetViewMode adapts them to the mode, and FillProducts or FillAnalyses loads the rows through
 * AppendRow. The find box filters the table, and SetAllMarks rewrites the marks row by row. Accept
 * lifts the filter, reads the marks back and updates FArgs.Shared->RcpSelList; cancelling leaves
 * that selection as it was.
 */
#include "quality/forms/AnalysisByRcp.h"

#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "localisation/LCStrings.h"
#include "platform/base/ScopeGuard.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <set>
#include <vector>

namespace {

// One field with two uses: the analysis number in information mode, a mark of 1 or 0 in the
// selection modes. Code that writes it has to know the mode.
const QString kMark = QStringLiteral("ANALYSIS_ID");
const QString kRcpID = QStringLiteral("RCP_ID");
const QString kProdID = QStringLiteral("PROD_ID");
const QString kName = QStringLiteral("RCP_NAME");

} // namespace

// args is copied, but Source and Shared remain the caller's and have to outlive the dialog. The
// mode stays -1 until SetViewMode, which needs the grid and its columns to exist.
TfmAnalysisByRcp::TfmAnalysisByRcp(const TAnalysisByRcpArgs& args, QWidget* parent)
    : QDialog(parent), FArgs(args), NumAnalysis(args.SelKey), FFormViewAsRcpSel(-1),
      fdsDct(std::make_unique<TMemTableEh>(QStringLiteral("fdsDct")))
{
    setObjectName(QStringLiteral("fmAnalysisByRcp"));
    TMemTableEh& t = *fdsDct;
    // AppendRow passes its values by position, so the order of these fields and the order there
    // have to match.
    t.AddField(kMark, ftInteger);
    t.AddField(kRcpID, ftInteger).SetVisible(false);
    t.AddField(kProdID, ftInteger).SetVisible(false);
    t.AddField(QStringLiteral("CDATE"), ftDateTime);
    t.AddField(QStringLiteral("STRNUM"), ftWideString, 32);
    t.AddField(kName, ftWideString, 128);
    t.CreateDataSet();

    auto* main = new QVBoxLayout(this);
    auto* find = new QHBoxLayout;
    lbFind = new QLabel(LC("Искать:"), this);
    lbFind->setObjectName(QStringLiteral("lbFind"));
    edFind = new QLineEdit(this);
    edFind->setObjectName(QStringLiteral("edFind"));
    find->addWidget(lbFind);
    find->addWidget(edFind, 1);
    main->addLayout(find);

    dsDct = new TDataSource(this);
    dsDct->SetDataSet(fdsDct.get());
    dbgDct = CreatePostingGrid(this, dsDct, QStringLiteral("dbgDct"));
    dbgDct->SetOption(dgRowSelect, false);
    const struct {
        const char* Field;
        const char* Caption;
        int Width;
    } columns[] = {{"ANALYSIS_ID", "Номер анализа", 88},
                   {"CDATE", "Дата", 120},
                   {"STRNUM", "Код", 90},
                   {"RCP_NAME", "Тип продукции", 300}};
    for (const auto& c : columns) {
        TColumnEh* column = dbgDct->Columns().Add(QString::fromLatin1(c.Field));
        column->Title().SetCaption(LC(c.Caption));
        column->SetWidth(c.Width);
        column->SetReadOnly(true);
    }
    main->addWidget(dbgDct, 1);

    auto* separator = new QAction(this);
    separator->setSeparator(true);
    acSelAll = new QAction(LC("Выделить все"), this);
    acSelAll->setObjectName(QStringLiteral("acSelAll"));
    acClearAll = new QAction(LC("Очистить все"), this);
    acClearAll->setObjectName(QStringLiteral("acClearAll"));
    dbgDct->setContextMenuPolicy(Qt::ActionsContextMenu);
    dbgDct->addAction(separator);
    dbgDct->addAction(acSelAll);
    dbgDct->addAction(acClearAll);

    auto* closing = new QHBoxLayout;
    closing->addStretch();
    bbOk = new QPushButton(LC("Сохранить"), this);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    bbCancel = new QPushButton(LC("Отмена"), this);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    closing->addWidget(bbOk);
    closing->addWidget(bbCancel);
    main->addLayout(closing);
    resize(640, 480);

    // Zero and negative modes both become -1, information. The visibility settings and the title
    // below read the mode, so this call precedes them.
    SetViewMode(args.ViewMode > 0 ? args.ViewMode : -1);
    separator->setVisible(IsSelectionMode());
    acSelAll->setVisible(IsSelectionMode());
    acClearAll->setVisible(IsSelectionMode());
    lbFind->setVisible(IsSelectionMode());
    edFind->setVisible(IsSelectionMode());
    setWindowTitle(GetWindowCaption());

    // The find box narrows the rows by the product's name.
    t.Filtering().OnFilterRecord = [this](TDataSet* ds, bool& accept) {
        // Blanks around the text and letter case do not matter: " beta " finds "Alpha-Beta 5". An
        // empty box accepts each row.
        const QString text = edFind->text().trimmed();
        accept = text.isEmpty() || ds->FieldByName(kName).AsString().contains(text, Qt::CaseInsensitive);
    };
    connect(edFind, &QLineEdit::textChanged, this, [this] {
        // The typed cell is dealt with first, because filtering can move the cursor off the row
        // being edited. RefreshFilter covers the step from one non-empty text to another, where
        // the filtered flag does not change.
        TakeTypedCell(dbgDct);
        fdsDct->Filtering().SetFiltered(!edFind->text().trimmed().isEmpty());
        fdsDct->Filtering().RefreshFilter();
    });
    connect(acSelAll, &QAction::triggered, this, [this] { SetAllMarks(1); });
    connect(acClearAll, &QAction::triggered, this, [this] { SetAllMarks(0); });
    connect(bbOk, &QPushButton::clicked, this, [this] { Accept(); });
    connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);

    try {
        if (FFormViewAsRcpSel == 1)
            FillProducts();
        else
            FillAnalyses();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    // With no rows there is nothing to mark, so the grid is locked even in a selection mode.
    if (!t.IsEmpty())
        t.First();
    else
        dbgDct->SetReadOnly(true);
    TranslateForm(this);
}

TfmAnalysisByRcp::~TfmAnalysisByRcp()
{
    // The grid lets go of the table before the table goes.
    dbgDct->SetDataSource(nullptr);
}

QString TfmAnalysisByRcp::GetWindowCaption() const
{
    return IsSelectionMode() ? LC("Выбор рецептур для анализа") : LC("Соответствие анализа типу продукции");
}

// Turns the first column into an editable checkbox, 35 wide with the keys 1 and 0, or back into a
// read-only number 88 wide.
void TfmAnalysisByRcp::SetViewMode(int v)
{
    FFormViewAsRcpSel = v;
    const bool selection = v > 0;
    dbgDct->SetReadOnly(!selection);
    dbgDct->SetEditing(selection);
    TColumnEh* mark = dbgDct->FindFieldColumn(kMark);
    mark->SetReadOnly(!selection);
    mark->SetCheckboxes(selection);
    if (selection) {
        mark->Title().SetCaption(LC("Выб."));
        mark->SetKeyList({QStringLiteral("1"), QStringLiteral("0")});
        FixColumnWidth(mark, 35);
    } else {
        mark->Title().SetCaption(LC("Номер анализа"));
        FixColumnWidth(mark, 88);
    }
    // FillProducts supplies neither date nor code, so both columns are hidden for products.
    if (v == 1)
        for (const char* hidden : {"CDATE", "STRNUM"})
            dbgDct->FindFieldColumn(QString::fromLatin1(hidden))->SetVisible(false);
}

void TfmAnalysisByRcp::FillAnalyses()
{
    const std::vector<TShuhartRow>& rows = FArgs.Shared->QltValues;
    // Recipe selection lists the loaded rows with marks from the current selection. Otherwise the
    // rows counted by the chart are listed with BuiltRcpSelList, the selection of the last build,
    // because RcpSelList may have changed since.
    if (FFormViewAsRcpSel == 2 && NumAnalysis == -1) {
        for (const TListedAnalysis& a : MarkedAnalyses(rows, FArgs.Shared->RcpSelList))
            AppendAnalysis(a.Number, a.Row);
        return;
    }
    for (const TListedAnalysis& a : CountedAnalyses(rows, FArgs.Shared->BuiltRcpSelList, NumAnalysis))
        AppendAnalysis(a.Number, a.Row);
}

void TfmAnalysisByRcp::AppendAnalysis(int number, const TShuhartRow& row)
{
    const std::optional<TShuhartAnalysisInfo> info = FArgs.Source->AnalysisInfo(row);
    // An analysis without details still gets its row, with number and recipe ID but empty texts,
    // so it can be marked and collected like the rest.
    if (info)
        AppendRow(number, row.RcpID, 0, info->CDate.isValid() ? QVariant(info->CDate) : QVariant(), info->RcpName,
                  info->StrNum);
    else
        AppendRow(number, row.RcpID, 0, QVariant(), QString(), QString());
}

void TfmAnalysisByRcp::FillProducts()
{
    // QltValuesByProduct has to be loaded for this query beforehand, as the initial marks are
    // worked out from it.
    const TShuhartQuery& q = FArgs.Query;
    for (const TShuhartProduct& p : FArgs.Source->Products(q.BstID, q.QltID, q.First, q.Last))
        AppendRow(IsProductSelected(FArgs.Shared->QltValuesByProduct, p.ProdID, FArgs.Shared->RcpSelList) ? 1 : 0, 0,
                  p.ProdID, QVariant(), p.Name, QString());
}

void TfmAnalysisByRcp::AppendRow(int number, int rcpID, int prodID, const QVariant& cdate, const QString& rcpName,
                                 const QString& strNum)
{
    fdsDct->AppendRows({{number, rcpID, prodID, cdate, strNum, rcpName}});
}

void TfmAnalysisByRcp::SetAllMarks(int v)
{
    // In information mode the field holds analysis numbers, which a mark would overwrite.
    if (!IsSelectionMode() || fdsDct->IsEmpty())
        return;
    TakeTypedCell(dbgDct);
    // The loop moves the cursor, so the current row's key is kept for the way back. For products
    // it is PROD_ID, since RCP_ID is 0 in those rows.
    const QString keyField = FFormViewAsRcpSel == 1 ? kProdID : kRcpID;
    const QVariant key = fdsDct->FieldByName(keyField).Value();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    dbgDct->setEnabled(false);
    // Runs on leaving the method, also when Edit or Post throws, so the grid does not stay
    // disabled or the wait cursor on.
    const auto done = ScopeExit([&] {
        fdsDct->Locate(keyField, key);
        dbgDct->setEnabled(true);
        QApplication::restoreOverrideCursor();
    });
    for (fdsDct->First(); !fdsDct->Eof(); fdsDct->Next()) {
        fdsDct->Edit();
        fdsDct->FieldByName(kMark).SetValue(v);
        fdsDct->Post();
    }
}

void TfmAnalysisByRcp::Accept()
{
    // If the typed cell is not accepted, the window stays open and nothing is collected.
    if (!TakeTypedCell(dbgDct))
        return;
    // The marks of every row count, also of those the find box hides.
    fdsDct->Filtering().SetFiltered(false);
    if (FFormViewAsRcpSel == 2)
        CollectSelectedRecipes();
    else if (FFormViewAsRcpSel == 1)
        CollectSelectedProducts();
    accept();
}

void TfmAnalysisByRcp::CollectSelectedRecipes()
{
    // Each entry gets its mark and recipe ID and nothing else. The leading :: below picks the free
    // function; without it the name would mean this method.
    std::vector<TListedAnalysis> listed;
    for (fdsDct->First(); !fdsDct->Eof(); fdsDct->Next()) {
        TListedAnalysis a;
        a.Number = fdsDct->FieldByName(kMark).AsInteger();
        a.Row.RcpID = fdsDct->FieldByName(kRcpID).AsInteger();
        listed.push_back(a);
    }
    ::CollectSelectedRecipes(listed, FArgs.Shared->RcpSelList);
}

void TfmAnalysisByRcp::CollectSelectedProducts()
{
    // Marks 1, 0, 1 on products 7, 8, 9 give the list 7, 9.
    std::vector<int> marked;
    for (fdsDct->First(); !fdsDct->Eof(); fdsDct->Next())
        if (fdsDct->FieldByName(kMark).AsInteger() == 1)
            marked.push_back(fdsDct->FieldByName(kProdID).AsInteger());
    ::CollectSelectedProducts(marked, FArgs.Shared->QltValuesByProduct, FArgs.Shared->RcpSelList);
}
