/*
 * Edits a selling-price sheet in place. Changes go straight into the rows of FCalculator, Upsize
 * calculates the sheet again from the raw cost, and RefreshGrid copies the result into the table
 * under the grid. That table is a mirror tied to the sheet by ROW_ID: typed cells come back
 * through RecordPosted, the expression text through CommitExpression. FFilling is set while the
 * mirror is rewritten, so that its own writes are not taken for the user's. Because edits take
 * effect at once, the constructor records the starting state and reject restores it.
 */
#include "recipes/editing/forms/OVPSheetWindow.h"

#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "core/Logger.h"
#include "formulas/forms/ScriptEdit.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/data/OVPTemplateList.h"
#include "recipes/editing/FeedPrgOVP.h"
#include "recipes/editing/forms/OVPFlagEdit.h"
#include "recipes/editing/forms/OVPNamingWindow.h"
#include "recipes/editing/forms/OVPTemplateWindow.h"
#include "recipes/editing/forms/WindowAccess.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/OVPNamingDict.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Indexed by kind minus one: kind 1 is the first caption, kind 7 the last.
const char* const AlgTypeCaptions[] = {"Значение",          "Процент от суммы", "Промежуточный итог", "Процент от издержек",
                                       "Скидка",            "Процент путем деления", "Выражение"};

// The functions an expression may call, with their parameters.
struct TExprFunction {
    const char* Name;
    // Separated by ";", the character ParamHintProvider splits on.
    const char* Params;
};
constexpr TExprFunction ExprFunctions[] = {
    {"RowValue", "Name: String"},       {"RowTotal", "Name: String"},
    {"Argument", "Name: String"},       {"Get", "Name: String"},
    {"Param", "ParamName: String"},     {"GetRawPct", "RawID: Integer"},
    {"IIF", "Expr: Boolean;TrueValue: Variant;FalseValue: Variant"},
};

// For display alone: the field keeps the unrounded number.
QString Price(double v) { return QLocale().toString(v, 'f', 2); }

const QString kRowID = QStringLiteral("ROW_ID");
const QString kSel = QStringLiteral("SEL");
const QString kRowNumber = QStringLiteral("ROW_NUMBER");
const QString kNaming = QStringLiteral("NAMING");
const QString kArgument = QStringLiteral("ARGUMENT");
const QString kRoundDigits = QStringLiteral("ROUND_DIGITS");
const QString kAlgType = QStringLiteral("ALG_TYPE_ID");
const QString kValue = QStringLiteral("VALUE");
const QString kResult = QStringLiteral("RESULT");
const QString kExpression = QStringLiteral("EXPRESSION");

// Callers rely on this not returning: the SetValue that follows would otherwise store the result
// of a failed conversion.
[[noreturn]] void RefuseTyped(const QString& text)
{
    throw EInputRefused(Fmt(LC("\"%s\" не является допустимым значением."), text));
}

// The record of a sheet row, in the order of the table's fields.
std::vector<QVariant> RecordOf(const TOVPItem& item)
{
    // The order must match the AddField calls in CreateGrid; the empty value is DISP_ORDER. The
    // printable state is written as 1 or 0 because those are the keys of the check box column.
    return {item.RowID(),      item.Printable() ? 1 : 0, item.SequenceID(), QVariant(), item.Naming(), item.Argument(),
            item.RoundDigits(), item.AlgTypeID(),         item.Value(),      item.Result(), item.Expression()};
}

} // namespace

QString TfmOVPBrowser::AlgTypeCaption(int algTypeID)
{
    // Kind 3 gives the caption at index 2; a number outside 1 to 7 gives an empty string and does
    // not read past the array.
    return algTypeID >= 1 && algTypeID <= 7 ? LC(AlgTypeCaptions[algTypeID - 1]) : QString();
}

TfmOVPBrowser::TfmOVPBrowser(const TOVPSheetArgs& args, QWidget* parent)
    : QDialog(parent), FArgs(args), FCalculator(args.Calculator), FOVPAlgTemplateID(args.TemplateID)
{
    setObjectName(QStringLiteral("fmOVPBrowser"));
    resize(980, 560);
    auto* root = new QVBoxLayout(this);
    tbrMain = new QToolBar(this);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    const auto action = [&](const char* name, const QString& text, const char* icon) {
        QAction* a = tbrMain->addAction(QIcon::fromTheme(QString::fromLatin1(icon)), text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    acAdd = action("acAdd", LC("Добавить"), "list-add");
    acAdd->setShortcut(QKeySequence(Qt::Key_Insert));
    acDelete = action("acDelete", LC("Удалить"), "list-remove");
    tbrMain->addSeparator();
    acRowUp = action("acRowUp", LC("Переместить строку вверх"), "go-up");
    acRowDown = action("acRowDown", LC("переместить строку вниз"), "go-down");
    acEditFlag = action("acEditFlag", LC("Настройка свойств строки"), "document-properties");
    acEditFlag->setShortcut(QKeySequence(Qt::Key_F4));
    acRefreshFromTemplate = action("acRefreshFromTemplate", LC("Обновить данными из шаблона"), "view-refresh");
    root->addWidget(tbrMain);

    auto* templateRow = new QHBoxLayout;
    lblOVPAlgTemplate = new QLabel(LC("Шаблон расчета:"), this);
    dbeOVPAlgTemplate = new QLineEdit(this);
    dbeOVPAlgTemplate->setObjectName(QStringLiteral("dbeOVPAlgTemplate"));
    dbeOVPAlgTemplate->setReadOnly(true);
    btnOVPAlgTemplate = new QToolButton(this);
    btnOVPAlgTemplate->setObjectName(QStringLiteral("btnOVPAlgTemplate"));
    btnOVPAlgTemplate->setText(QStringLiteral("..."));
    templateRow->addWidget(lblOVPAlgTemplate);
    templateRow->addWidget(dbeOVPAlgTemplate, 1);
    templateRow->addWidget(btnOVPAlgTemplate);
    root->addLayout(templateRow);
    root->addLayout(CreatePackingBox());

    CreateGrid();
    root->addWidget(dgrDDB, 1);
    auto* exprLabel = new QLabel(LC("Выражение:"), this);
    SetupExpressionEditor();
    exprLabel->setBuddy(sedExpression);
    root->addWidget(exprLabel);
    root->addWidget(sedExpression);
    pnlStatusMsg = new QLabel(this);
    pnlStatusMsg->setObjectName(QStringLiteral("pnlStatusMsg"));
    pnlStatusMsg->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    root->addWidget(pnlStatusMsg);
    pnlButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    root->addWidget(pnlButtons);

    connect(pnlButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pnlButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A value still in a cell's editor goes into the sheet first; one that
    // is refused keeps the command from running.
    const auto command = [this](QAction* a, auto run) {
        connect(a, &QAction::triggered, this, [this, run] {
            if (TakeTypedCell(dgrDDB))
                run();
        });
    };
    command(acAdd, [this] { AddRows(); });
    command(acDelete, [this] { DeleteRow(); });
    command(acRowUp, [this] { MoveRow(false); });
    command(acRowDown, [this] { MoveRow(true); });
    command(acEditFlag, [this] { EditFlag(); });
    // The template number is read when the command runs, so a template chosen later in this window
    // is the one used.
    command(acRefreshFromTemplate, [this] { ApplyTemplate(FOVPAlgTemplateID); });
    connect(btnOVPAlgTemplate, &QToolButton::clicked, this, [this] { ChooseTemplate(); });
    // Enter ends the edit of a cell; it neither chooses nor closes.
    dgrDDB->Events().OnKeyDown = [](TDBGridEh* grid, int& key, Qt::KeyboardModifiers) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !grid->EditorMode())
            key = 0;
    };
    dgrDDB->Events().OnDblClick = [this](TDBGridEh*) {
        if (dgrDDB->SelectedIndex() == colNaming)
            AddRows();
    };
    // The order matters: CommitExpression stores the text in the row being left, which
    // FExpressionRowID still names, and then ShowExpression replaces both text and number. The
    // other way round the typed text would be lost.
    connect(dgrDDB->Model(), &TDataSetTableModel::CurrentRowChanged, this, [this] {
        if (FFilling)
            return;
        CommitExpression();
        ShowExpression();
    });

    // The template last applied, else the type's template.
    if (FOVPAlgTemplateID == 0 && FArgs.Templates)
        if (const TOVPTemplate* t = FArgs.Templates->Templates().GetTemplateForDocTypeID(FArgs.DocTypeID))
            FOVPAlgTemplateID = t->OVPAlgTemplateID();
    if (FArgs.Rcp) {
        QString number = FArgs.Rcp->Doc().STRNUM;
        // A recipe without a text number is titled with its numeric one.
        if (number.isEmpty())
            number = QString::number(FArgs.Rcp->Header().DOC_NUM());
        // The document type names what the number belongs to: "Рецепт № 15", "Премикс № 3".
        setWindowTitle(Fmt(LC("Расчет отпускной цены: %s № %s"), FArgs.Rcp->Header().GetDocTypeName(), number));
    } else {
        setWindowTitle(LC("Алгоритм расчета цены"));
    }
    // Without a recipe the sheet on screen is the template itself, so there is nothing to refresh
    // from.
    acRefreshFromTemplate->setVisible(FArgs.Rcp != nullptr);
    // Each way of editing is closed separately, the grid included; the handlers that write to the
    // sheet test ReadOnly again where they can be reached without these controls.
    if (FArgs.ReadOnly) {
        for (QAction* a : {acAdd, acDelete, acRowUp, acRowDown, acEditFlag, acRefreshFromTemplate})
            a->setEnabled(false);
        btnOVPAlgTemplate->setEnabled(false);
        sedExpression->setReadOnly(true);
        dblPackingType->setEnabled(false);
        cbApplyForAllRcps->setEnabled(false);
        dgrDDB->SetReadOnly(true);
        dgrDDB->SetEditing(false);
        setWindowTitle(windowTitle() + QStringLiteral(". ") + LC("(ТОЛЬКО ПРОСМОТР)"));
    }
    // Taken before the first Upsize and before any edit, because reject rebuilds the sheet from
    // these rows.
    for (const auto& item : *FCalculator)
        FSaved.push_back(item->Row());
    if (FArgs.Rcp) {
        // A recipe carries two template numbers, one for each of its sheets. Both are kept, so
        // that reject need not know which one was changed.
        FSavedPackingTypeID = FArgs.Rcp->Doc().PackingTypeID;
        FSavedTemplateID = FArgs.Rcp->Doc().OVPAlgTemplateID;
        FSavedConcTemplateID = FArgs.Rcp->Doc().ConcOVPAlgTemplateID;
    }
    FCalculator->Upsize(FArgs.InPrice);
    RefreshGrid();
    ShowTemplateName();
    if (mdsOVPAlg->Rows().DisplayRowCount() > 0) {
        mdsOVPAlg->Rows().MoveToDisplayRow(0);
        dgrDDB->SetSelectedIndex(colNaming);
    }
    ShowExpression();
    TranslateForm(this);
}

TfmOVPBrowser::~TfmOVPBrowser()
{
    // The grid lets go of the table before the table goes.
    dgrDDB->SetDataSource(nullptr);
}

// Builds the table, its data source and the grid, in that order. The order of the AddField calls
// is a contract with RecordOf, which fills records by position.
void TfmOVPBrowser::CreateGrid()
{
    mdsOVPAlg = std::make_unique<TMemTableEh>(QStringLiteral("mdsOVPAlg"));
    TMemTableEh& t = *mdsOVPAlg;
    t.AddField(kRowID, ftInteger).SetVisible(false);
    t.AddField(kSel, ftInteger);
    t.AddField(kRowNumber, ftInteger);
    t.AddField(QStringLiteral("DISP_ORDER"), ftInteger).SetVisible(false);
    t.AddField(kNaming, ftWideString, 64);
    TField& argument = t.AddField(kArgument, ftFloat);
    TField& digits = t.AddField(kRoundDigits, ftInteger);
    t.AddField(kAlgType, ftInteger);
    TField& value = t.AddField(kValue, ftFloat);
    TField& result = t.AddField(kResult, ftFloat);
    t.AddField(kExpression, ftWideString, 252).SetVisible(false);
    // The argument as the interface's language writes numbers; "." and ","
    // both read as the decimal point.
    argument.OnGetText = [](TField* f, QString& text, bool) {
        // Up to twelve significant digits and no trailing zeros: 12.50 is shown as 12.5, with the
        // locale's own decimal sign.
        text = f->IsNull() ? QString() : QLocale().toString(f->AsFloat(), 'g', 12);
    };
    argument.OnSetText = [](TField* f, const QString& typed) {
        const QString text = typed.trimmed();
        bool ok = false;
        // The locale's reading comes first; if it fails, commas become points and the text is read
        // in the C format. With a Russian locale "2,5" passes at once and "2.5" on the second try,
        // both giving 2.5. Empty text fails both and is refused.
        double v = QLocale().toDouble(text, &ok);
        if (!ok)
            v = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            RefuseTyped(text);
        f->SetValue(v);
    };
    digits.OnSetText = [](TField* f, const QString& typed) {
        const QString text = typed.trimmed();
        bool ok = false;
        const int v = text.toInt(&ok);
        // Whole numbers from -1 to 4 are taken; "5", "1.5" and empty text are refused before they
        // reach the field.
        if (!ok || v < -1 || v > 4)
            RefuseTyped(text);
        f->SetValue(v);
    };
    for (TField* price : {&value, &result})
        price->OnGetText = [](TField* f, QString& text, bool) { text = f->IsNull() ? QString() : Price(f->AsFloat()); };
    // The way from the grid to the sheet: each posted record is compared with its row there.
    t.AfterPost = [this](TDataSet*) { RecordPosted(); };
    t.CreateDataSet();
    dsOVPAlg = new TDataSource(this);
    dsOVPAlg->SetDataSet(&t);

    // Rows come from the value names and go by the commands; each value goes
    // into the sheet as soon as it is typed.
    dgrDDB = CreatePostingGrid(this, dsOVPAlg, QStringLiteral("dgrDDB"));
    const auto column = [this](const QString& field, const QString& caption, int width, bool readOnly) {
        TColumnEh* c = dgrDDB->Columns().Add(field);
        c->Title().SetCaption(caption);
        c->SetWidth(width);
        c->SetReadOnly(readOnly);
        return c;
    };
    TColumnEh* sel = column(kSel, LC("Печ."), 40, false);
    sel->SetCheckboxes(true);
    // The first key stands for checked, the second for unchecked, as RecordOf writes them.
    sel->SetKeyList({QStringLiteral("1"), QStringLiteral("0")});
    column(kRowNumber, LC("№"), 36, true);
    TColumnEh* naming = column(kNaming, LC("Наименование"), 260, true);
    column(kArgument, LC("Значение"), 100, false);
    column(kRoundDigits, LC("Округление"), 90, false);
    TColumnEh* kind = column(kAlgType, LC("Формула"), 190, false);
    QStringList keys, captions;
    // Keys and captions are built in one loop because the column pairs them by position: the field
    // stores the number, the cell shows the caption.
    for (int k = 1; k <= 7; ++k) {
        keys << QString::number(k);
        captions << AlgTypeCaption(k);
    }
    kind->SetKeyList(keys);
    kind->SetPickList(captions);
    kind->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column(kValue, LC("Результат"), 110, true);
    column(kResult, LC("Итог"), 110, true);
    // The name takes the width the others leave.
    for (const auto& c : dgrDDB->Columns())
        if (c.get() != naming)
            FixColumnWidth(c.get(), c->Width());
    dgrDDB->SetAutoFitColWidths(true);
}

int TfmOVPBrowser::RowIDAt(int displayRow) const
{
    return IntegerAtRow(*mdsOVPAlg, displayRow, kRowID);
}

// The row is found by its ROW_ID and not by its position, so grid and sheet need not agree on
// indexes. Null when there is no current row; callers must test for it.
TOVPItem* TfmOVPBrowser::CurrentItem() const
{
    const int id = RowIDAt(mdsOVPAlg->Rows().CurrentDisplayRow());
    return id ? FCalculator->GetByID(id) : nullptr;
}

// Carries a posted record into its sheet row. Each field is compared first and just the differing
// ones are set; then the sheet is recalculated and shown again.
void TfmOVPBrowser::RecordPosted()
{
    // RefreshGrid writes to the same table; without the FFilling test its writes could come back
    // here and start another refresh.
    if (FFilling || FArgs.ReadOnly)
        return;
    TOVPItem* item = CurrentItem();
    if (!item)
        return;
    const TMemTableEh& t = *mdsOVPAlg;
    // The row offers a toggle here, not a setter, so it must be called only when the two states
    // differ.
    if ((t.FieldByName(kSel).AsInteger() == 1) != item->Printable())
        item->TogglePrintable();
    // An untouched argument is the very double RecordOf wrote, so an exact comparison is enough to
    // see that nothing was typed.
    if (const double argument = t.FieldByName(kArgument).AsFloat(); argument != item->Argument())
        item->SetArgument(argument);
    if (const int digits = t.FieldByName(kRoundDigits).AsInteger(); digits != item->RoundDigits())
        item->SetRoundDigits(digits);
    // A kind not among the seven leaves the row's kind as it is.
    if (const int kind = t.FieldByName(kAlgType).AsInteger(); kind >= 1 && kind <= 7 && kind != item->AlgTypeID())
        item->SetAlgTypeID(kind);
    // The sheet is calculated again from the same raw cost.
    FCalculator->Upsize(FArgs.InPrice);
    // The refresh is given the row's number so that the grid stays on the row just edited.
    RefreshGrid(item->RowID());
}

// Brings the table in line with the sheet. The caller runs Upsize first, since values and errors
// are taken as they stand. rowID names the row to make current; 0 keeps the present one.
void TfmOVPBrowser::RefreshGrid(int rowID)
{
    if (rowID == 0)
        if (const TOVPItem* current = CurrentItem())
            rowID = current->RowID();
    {
        // The flag and BeginRefresh are undone together by the guard, even if building the records
        // throws. A flag left set would make the window ignore later edits.
        FFilling = true;
        FCalculator->BeginRefresh();
        const auto done = ScopeExit([this] {
            FCalculator->EndRefresh();
            FFilling = false;
        });
        std::vector<std::vector<QVariant>> records;
        records.reserve(static_cast<size_t>(FCalculator->Count()));
        for (int r = 0; r < FCalculator->Count(); ++r)
            records.push_back(RecordOf(*FCalculator->Items(r)));
        // Only the rows whose values moved are rewritten.
        mdsOVPAlg->SyncRows(std::move(records));
        pnlStatusMsg->setText(FCalculator->HasErrors() ? QStringLiteral(" ") + FCalculator->ErrorMessage().join(QLatin1Char('\n'))
                                                       : QString());
        if (rowID != 0)
            mdsOVPAlg->Locate(kRowID, rowID);
    }
    // Called after the guard has ended, because the row-change handler returns early while
    // FFilling is set and so has not updated the expression.
    ShowExpression();
}

void TfmOVPBrowser::AddRows()
{
    // A double click on a name comes here without passing through acAdd, so its enabled state is
    // tested again.
    if (!acAdd->isEnabled() || !FArgs.Names)
        return;
    const TOVPNamingSelection chosen = SelectOVPNamings(FArgs.GivenHost(), *FArgs.Names, this);
    if (chosen.Canceled)
        return;
    // Looked up after the selection window closes. The chosen names are all inserted against this
    // same row, which is null on an empty sheet.
    const TOVPItem* current = CurrentItem();
    int last = 0;
    for (const int id : chosen.IDs) {
        QString name;
        // A key the dictionary cannot name is left out and the others are still added.
        if (!FArgs.Names->TryGetName(id, name))
            continue;
        last = FCalculator->InsertNewItem(current, id, name)->RowID();
    }
    FCalculator->Upsize(FArgs.InPrice);
    // The last row added becomes current. If none was added, last is still 0 and the grid keeps
    // its row.
    RefreshGrid(last);
}

void TfmOVPBrowser::DeleteRow()
{
    TOVPItem* item = CurrentItem();
    // A row the sheet marks as not deletable is left alone without a message.
    if (!acDelete->isEnabled() || !item || item->NonDeleteable())
        return;
    if (AppMessageBox(Fmt(LC("Удалить \"%s\"?"), item->Naming()), CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
        return;
    const int row = mdsOVPAlg->Rows().CurrentDisplayRow();
    // Chosen before the removal, while the positions still hold. Of five rows, deleting the one at
    // index 2 goes on to index 3, and deleting the last, at index 4, goes back to index 3.
    const int neighbour = RowIDAt(row + 1 < mdsOVPAlg->Rows().DisplayRowCount() ? row + 1 : row - 1);
    FCalculator->RemoveItem(item);
    FCalculator->Upsize(FArgs.InPrice);
    RefreshGrid(neighbour);
}

// Changes the order in the sheet, not in the table. The sheet is then recalculated, and the grid
// follows the row by its number to its new place.
void TfmOVPBrowser::MoveRow(bool down)
{
    TOVPItem* item = CurrentItem();
    if (!item || item->NonMovable() || FArgs.ReadOnly)
        return;
    FCalculator->ChangeSequenceOrder(item, down);
    FCalculator->Upsize(FArgs.InPrice);
    RefreshGrid(item->RowID());
}

void TfmOVPBrowser::EditFlag()
{
    TOVPItem* item = CurrentItem();
    if (!item || FArgs.ReadOnly)
        return;
    const int flag = TfmOVPFlagEdit::EditFlag(item->Flag());
    // A cancelled dialog gives back the same word, so this covers both a cancel and an OK without
    // changes; neither causes a recalculation.
    if (flag == item->Flag())
        return;
    item->SetFlag(flag);
    FCalculator->Upsize(FArgs.InPrice);
    RefreshGrid(item->RowID());
}

// With a recipe the template's rows are copied into the recipe's sheet; without one the window
// switches to editing the chosen template itself. An unknown number changes nothing.
void TfmOVPBrowser::ApplyTemplate(int templateID)
{
    if (!FArgs.Templates)
        return;
    TOVPTemplate* chosen = FArgs.Templates->Templates().GetByID(templateID);
    if (!chosen)
        return;
    // Kept as a position because the row numbers of the old rows mean nothing once the template is
    // applied.
    const int row = mdsOVPAlg->Rows().CurrentDisplayRow();
    FOVPAlgTemplateID = templateID;
    if (FArgs.Rcp) {
        FCalculator->Assign(*chosen);
        // The recipe has two sheets, and the address of the one being edited decides which of the
        // two template numbers is recorded.
        if (FCalculator == &FArgs.Rcp->Prices().OVPCalculator())
            FArgs.Rcp->Doc().OVPAlgTemplateID = FOVPAlgTemplateID;
        else
            FArgs.Rcp->Doc().ConcOVPAlgTemplateID = FOVPAlgTemplateID;
    } else {
        // From here on edits go straight into the chosen template. FSaved still describes the
        // sheet the window opened with, so in this mode reject reads the templates again and does
        // not use it.
        FCalculator = chosen;
    }
    FCalculator->Upsize(FArgs.InPrice);
    // The rows are new: the grid stays on the same row number.
    RefreshGrid(RowIDAt(row));
    // The new sheet may be shorter than the old one, so the old position is used only if it still
    // exists.
    if (row >= 0 && row < mdsOVPAlg->Rows().DisplayRowCount()) {
        mdsOVPAlg->Rows().MoveToDisplayRow(row);
        dgrDDB->SetSelectedIndex(colNaming);
    }
    ShowTemplateName();
}

void TfmOVPBrowser::ChooseTemplate()
{
    if (!FArgs.Templates || FArgs.ReadOnly)
        return;
    const TOVPTemplateChoice choice =
        SelectOVPTemplate(FArgs.GivenHost(), *FArgs.Templates, FOVPAlgTemplateID, FArgs.DocTypeID, this);
    if (!choice.Canceled)
        ApplyTemplate(choice.ID);
}

void TfmOVPBrowser::ShowTemplateName()
{
    // No template list or an unknown number gives null, and the box is then empty.
    const TOVPTemplate* t = FArgs.Templates ? FArgs.Templates->Templates().GetByID(FOVPAlgTemplateID) : nullptr;
    dbeOVPAlgTemplate->setText(t ? t->OVPAlgTemplateName() : QString());
}

void TfmOVPBrowser::accept()
{
    // First the cell, which may be refused and keep the window open, then the expression, which
    // may still be uncommitted if the focus has not left its editor. The sheet then holds all
    // edits, so nothing is copied back to the caller.
    if (!TakeTypedCell(dgrDDB))
        return;
    CommitExpression();
    QDialog::accept();
}

void TfmOVPBrowser::reject()
{
    if (!FArgs.ReadOnly && FArgs.Rcp) {
        // The recipe's packing and template as they were, with its sheet.
        FArgs.Rcp->Doc().PackingTypeID = FSavedPackingTypeID;
        // Both numbers are put back, though ApplyTemplate changes just one of them, depending on
        // the sheet being edited.
        FArgs.Rcp->Doc().OVPAlgTemplateID = FSavedTemplateID;
        FArgs.Rcp->Doc().ConcOVPAlgTemplateID = FSavedConcTemplateID;
    }
    if (!FArgs.ReadOnly) {
        // Without a recipe several templates may have been edited in one session, so the whole
        // list is read again. In the other cases one sheet was edited, and it is rebuilt from
        // FSaved below.
        if (!FArgs.Rcp && FArgs.Templates) {
            try {
                FArgs.Templates->Load();
            } catch (const std::exception& e) {
                AppMessageBox(QString::fromUtf8(e.what()), CONFMSG_ERROR);
            }
        } else {
            // The sheet as it was: the edits were made in place.
            while (FCalculator->Count() > 0)
                FCalculator->RemoveItem(FCalculator->Items(FCalculator->Count() - 1));
            // Each row is made for its kind and then loaded with its saved values; the Upsize
            // after the loop calculates the sheet from them.
            for (const TOVPItemRow& row : FSaved)
                FCalculator->AddItem(row.AlgTypeID)->Load(row);
            FCalculator->Upsize(FArgs.InPrice);
        }
    }
    // Reached even when reading the templates failed: the user sees the message and the window
    // still closes.
    QDialog::reject();
}

QLayout* TfmOVPBrowser::CreatePackingBox()
{
    auto* row = new QHBoxLayout;
    lblPacking = new QLabel(LC("Фасовка:"), this);
    lblPacking->setObjectName(QStringLiteral("lblPacking"));
    dblPackingType = new QComboBox(this);
    dblPackingType->setObjectName(QStringLiteral("dblPackingType"));
    lblPacking->setBuddy(dblPackingType);
    cbApplyForAllRcps = new QCheckBox(LC("Применить ко всем рецептам кормовой программы"), this);
    cbApplyForAllRcps->setObjectName(QStringLiteral("cbApplyForAllRcps"));
    row->addWidget(lblPacking);
    row->addWidget(dblPackingType, 1);
    row->addSpacing(12);
    row->addWidget(cbApplyForAllRcps);
    row->addStretch();
    // The packing is the recipe's: a template has none.
    lblPacking->setVisible(FArgs.Rcp != nullptr);
    dblPackingType->setVisible(FArgs.Rcp != nullptr);
    if (FArgs.Rcp) {
        // Key 0 is the choice of no packing and stands first, ahead of the sorted ones.
        dblPackingType->addItem(LC("Без упаковки"), 0);
        // Smallest packing first.
        std::vector<TPackingType> types = FArgs.PackingTypes;
        // Packings of equal size keep the order they were given in.
        std::stable_sort(types.begin(), types.end(), [](const TPackingType& a, const TPackingType& b) { return a.Size < b.Size; });
        for (const TPackingType& t : types)
            dblPackingType->addItem(t.Name, t.ID);
        // findData gives -1 for a packing that is not in the list; max turns that into index 0, no
        // packing. The recipe's own number is not touched by this.
        const int index = dblPackingType->findData(FArgs.Rcp->Doc().PackingTypeID);
        dblPackingType->setCurrentIndex(std::max(index, 0));
        // activated is sent for the user's choices alone, so setting the index from code does not
        // write to the recipe or recalculate.
        connect(dblPackingType, &QComboBox::activated, this,
                [this] { SetPackingType(dblPackingType->currentData().toInt()); });
    }
    // Only a recipe of a feed programme can give its sheet to the others.
    IFeedPrgOVPApply* feedPrg = FeedPrg();
    cbApplyForAllRcps->setVisible(feedPrg != nullptr);
    cbApplyForAllRcps->setChecked(feedPrg && feedPrg->ApplyOVPDataForAllRcps());
    // The choice goes to the programme at once, not on OK. The programme is looked up again at
    // each click, so no pointer is held.
    connect(cbApplyForAllRcps, &QCheckBox::clicked, this, [this](bool checked) {
        if (IFeedPrgOVPApply* programme = FeedPrg())
            programme->SetApplyOVPDataForAllRcps(checked);
    });
    return row;
}

IFeedPrgOVPApply* TfmOVPBrowser::FeedPrg() const
{
    // The cast gives null when the recipe's owner is no feed programme, and also when there is no
    // owner; callers take null as "not part of a programme".
    return FArgs.Rcp ? dynamic_cast<IFeedPrgOVPApply*>(FArgs.Rcp->OwnerDataModule()) : nullptr;
}

void TfmOVPBrowser::SetPackingType(int packingTypeID)
{
    if (!FArgs.Rcp || FArgs.ReadOnly)
        return;
    // Stored before the packing row is looked for, so the recipe keeps the choice even if its
    // sheet has no such row.
    FArgs.Rcp->Doc().PackingTypeID = packingTypeID;
    TOVPItem* packing = FCalculator->FindByFlag(OVPFlags::Packing);
    if (!packing)
        return;
    // Stays 0 for key 0 and for a packing not in the list, so choosing no packing sets the row's
    // argument to 0.
    double price = 0;
    for (const TPackingType& t : FArgs.PackingTypes)
        if (t.ID == packingTypeID)
            price = t.Price;
    packing->SetArgument(price);
    FCalculator->Upsize(FArgs.InPrice);
    RefreshGrid(packing->RowID());
}

void TfmOVPBrowser::SetupExpressionEditor()
{
    sedExpression = new TScriptEdit(this);
    sedExpression->setObjectName(QStringLiteral("sedExpression"));
    sedExpression->setMaximumHeight(90);
    sedExpression->setMarginWidth(0, 0);
    QStringList names;
    std::vector<TScriptEdit::TCompletionItem> functions;
    // Fills the names and the completion list from the one table; an entry reads like
    // "RowValue(Name: String)".
    for (const TExprFunction& f : ExprFunctions) {
        names << QLatin1String(f.Name);
        functions.push_back({QLatin1String(f.Name), QLatin1String(f.Name) + QLatin1Char('(') + QLatin1String(f.Params) + QLatin1Char(')'),
                             LC("функция")});
    }
    sedExpression->SetFunctionNames(names);
    sedExpression->SetCompletionList(TScriptEdit::clFunctions, functions);
    // The name is matched in any case: "iif" gives three hints, "Expr: Boolean", "TrueValue:
    // Variant" and "FalseValue: Variant". An unknown name gives none.
    sedExpression->ParamHintProvider = [](const QString& function) {
        for (const TExprFunction& f : ExprFunctions)
            if (function.compare(QLatin1String(f.Name), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(f.Params).split(QLatin1Char(';'));
        return QStringList();
    };
    // Lets eventFilter notice when the focus leaves the editor.
    sedExpression->installEventFilter(this);
}

void TfmOVPBrowser::ShowExpression()
{
    const TOVPItem* item = CurrentItem();
    // Remembers whose expression is in the editor, 0 for none. CommitExpression relies on it,
    // since by the time it runs the grid may be on another row.
    FExpressionRowID = item ? item->RowID() : 0;
    // The rows before the current one are what an expression may name.
    std::vector<TScriptEdit::TCompletionItem> values = sedExpression->CompletionList(TScriptEdit::clFunctions);
    for (const auto& row : *FCalculator) {
        // Relies on the sheet being walked in rising sequence order. For a row with sequence 4 the
        // rows numbered 1 to 3 are offered; with no current row the loop stops at once.
        if (!item || row->SequenceID() >= item->SequenceID())
            break;
        values.push_back({QLatin1Char('\'') + row->Naming() + QLatin1Char('\''), row->Naming(), LC("строка")});
    }
    sedExpression->SetCompletionList(TScriptEdit::clAllValues, std::move(values));
    // Filling the editor from code should not look like typing to whoever listens to its signals.
    const QSignalBlocker block(sedExpression);
    // Equal text is not set again, which leaves the caret where the user has it.
    if (sedExpression->text() != (item ? item->Expression() : QString()))
        sedExpression->setText(item ? item->Expression() : QString());
    sedExpression->setReadOnly(FArgs.ReadOnly || !item);
}

void TfmOVPBrowser::CommitExpression()
{
    // Found by the remembered number, not by the current row. A row no longer in the sheet gives
    // null and its text is dropped.
    TOVPItem* item = FExpressionRowID ? FCalculator->GetByID(FExpressionRowID) : nullptr;
    // This runs on each loss of focus and each change of row, so unchanged text must not start a
    // recalculation.
    if (!item || FArgs.ReadOnly || item->Expression() == sedExpression->text())
        return;
    item->SetExpression(sedExpression->text());
    FCalculator->Upsize(FArgs.InPrice);
    // The grid stays on the row it is on (a move to another row takes the
    // expression of the row left).
    RefreshGrid();
}

bool TfmOVPBrowser::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the editor takes what was typed (a completion list or a hint
    // opening keeps the text where it is).
    if (watched == sedExpression && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        CommitExpression();
    // The event is passed on even after the commit, so the editor still handles its own loss of
    // focus.
    return QDialog::eventFilter(watched, event);
}

const TBrowserHost& TOVPSheetArgs::GivenHost() const
{
    // The list windows need the host for the user's rights, so a null one is reported by an
    // exception here and not by a crash at its first use.
    if (!Host)
        throw Exception(QStringLiteral("The selling-price sheet was opened without the list windows' host"));
    return *Host;
}

bool ShowOVPSheet(const TOVPSheetArgs& args, QWidget* parent)
{
    // False stands for nothing to edit, no rights and a cancelled window alike; true means closed
    // with OK.
    if (!args.Calculator)
        return false;
    const std::optional<bool> readOnly = OpenReadOnly(args.GivenHost(), QStringLiteral("TfmOVPBrowser"));
    if (!readOnly)
        return false;
    // The caller's arguments are const, so a copy takes the final read-only state: set by the
    // caller, by the user's rights or by both.
    TOVPSheetArgs given = args;
    given.ReadOnly = args.ReadOnly || *readOnly;
    TfmOVPBrowser window(given, parent);
    return ExecModal(window) == mrOk;
}
