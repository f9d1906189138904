#include "recipes/editing/forms/OVPSheetWindow.h"

#include "core/forms/FormSupport.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "core/Logger.h"
#include "formulas/forms/ScriptEdit.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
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
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const AlgTypeCaptions[] = {"Значение",          "Процент от суммы", "Промежуточный итог", "Процент от издержек",
                                       "Скидка",            "Процент путем деления", "Выражение"};

// The functions an expression may call, with their parameters.
struct TExprFunction {
    const char* Name;
    const char* Params;
};
constexpr TExprFunction ExprFunctions[] = {
    {"RowValue", "Name: String"},       {"RowTotal", "Name: String"},
    {"Argument", "Name: String"},       {"Get", "Name: String"},
    {"Param", "ParamName: String"},     {"GetRawPct", "RawID: Integer"},
    {"IIF", "Expr: Boolean;TrueValue: Variant;FalseValue: Variant"},
};

QString Price(double v) { return QLocale().toString(v, 'f', 2); }

QTableWidgetItem* Cell(const QString& text, bool editable, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    if (!editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

QString TfmOVPBrowser::AlgTypeCaption(int algTypeID)
{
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

    dgrDDB = new QTableWidget(this);
    dgrDDB->setObjectName(QStringLiteral("dgrDDB"));
    dgrDDB->setColumnCount(colCount);
    dgrDDB->setHorizontalHeaderLabels({LC("Печ."), LC("№"), LC("Наименование"), LC("Значение"), LC("Округление"),
                                       LC("Формула"), LC("Результат"), LC("Итог")});
    dgrDDB->verticalHeader()->setVisible(false);
    dgrDDB->horizontalHeader()->setSectionResizeMode(colNaming, QHeaderView::Stretch);
    dgrDDB->setColumnWidth(colSel, 40);
    dgrDDB->setColumnWidth(colNumber, 36);
    dgrDDB->setColumnWidth(colAlgType, 190);
    dgrDDB->setColumnWidth(colArgument, 100);
    dgrDDB->setColumnWidth(colRoundDigits, 90);
    dgrDDB->setColumnWidth(colValue, 110);
    dgrDDB->setColumnWidth(colResult, 110);
    dgrDDB->setSelectionBehavior(QAbstractItemView::SelectRows);
    dgrDDB->setSelectionMode(QAbstractItemView::SingleSelection);
    dgrDDB->addActions({acRowUp, acRowDown, acEditFlag, acRefreshFromTemplate});
    dgrDDB->setContextMenuPolicy(Qt::ActionsContextMenu);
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
    connect(acAdd, &QAction::triggered, this, [this] { AddRows(); });
    connect(acDelete, &QAction::triggered, this, [this] { DeleteRow(); });
    connect(acRowUp, &QAction::triggered, this, [this] { MoveRow(false); });
    connect(acRowDown, &QAction::triggered, this, [this] { MoveRow(true); });
    connect(acEditFlag, &QAction::triggered, this, [this] { EditFlag(); });
    connect(acRefreshFromTemplate, &QAction::triggered, this, [this] { ApplyTemplate(FOVPAlgTemplateID); });
    connect(btnOVPAlgTemplate, &QToolButton::clicked, this, [this] { ChooseTemplate(); });
    connect(dgrDDB, &QTableWidget::cellChanged, this, [this](int row, int column) { CellChanged(row, column); });
    connect(dgrDDB, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        if (column == colNaming)
            AddRows();
    });
    connect(dgrDDB, &QTableWidget::currentCellChanged, this, [this] {
        if (!FFilling)
            CommitExpression();
        ShowExpression();
    });

    // The template last applied, else the type's template.
    if (FOVPAlgTemplateID == 0 && FArgs.Templates)
        if (const TOVPTemplate* t = FArgs.Templates->Templates().GetTemplateForDocTypeID(FArgs.DocTypeID))
            FOVPAlgTemplateID = t->OVPAlgTemplateID();
    if (FArgs.Rcp) {
        QString number = FArgs.Rcp->Doc().STRNUM;
        if (number.isEmpty())
            number = QString::number(FArgs.Rcp->DOC_NUM());
        setWindowTitle(Fmt(LC("Расчет отпускной цены: %s Рецепт № %s"), FArgs.Rcp->GetDocTypeName(), number));
    } else {
        setWindowTitle(LC("Алгоритм расчета цены"));
    }
    acRefreshFromTemplate->setVisible(FArgs.Rcp != nullptr);
    if (FArgs.ReadOnly) {
        for (QAction* a : {acAdd, acDelete, acRowUp, acRowDown, acEditFlag, acRefreshFromTemplate})
            a->setEnabled(false);
        btnOVPAlgTemplate->setEnabled(false);
        sedExpression->setReadOnly(true);
        dblPackingType->setEnabled(false);
        cbApplyForAllRcps->setEnabled(false);
        dgrDDB->setEditTriggers(QAbstractItemView::NoEditTriggers);
        setWindowTitle(windowTitle() + QStringLiteral(". ") + LC("(ТОЛЬКО ПРОСМОТР)"));
    }
    for (const auto& item : *FCalculator)
        FSaved.push_back(item->Row());
    if (FArgs.Rcp) {
        FSavedPackingTypeID = FArgs.Rcp->Doc().PackingTypeID;
        FSavedTemplateID = FArgs.Rcp->Doc().OVPAlgTemplateID;
        FSavedConcTemplateID = FArgs.Rcp->Doc().ConcOVPAlgTemplateID;
    }
    FCalculator->Upsize(FArgs.InPrice);
    RefreshGrid();
    ShowTemplateName();
    if (dgrDDB->rowCount() > 0)
        dgrDDB->setCurrentCell(0, colNaming);
    TranslateForm(this);
}

TfmOVPBrowser::~TfmOVPBrowser() = default;

TOVPItem* TfmOVPBrowser::CurrentItem() const
{
    const QTableWidgetItem* key = dgrDDB->item(dgrDDB->currentRow(), colNumber);
    return key ? FCalculator->GetByID(key->data(Qt::UserRole).toInt()) : nullptr;
}

void TfmOVPBrowser::RefreshGrid(int rowID)
{
    if (rowID == 0)
        if (const TOVPItem* current = CurrentItem())
            rowID = current->RowID();
    FFilling = true;
    FCalculator->BeginRefresh();
    const auto done = ScopeExit([this] {
        FCalculator->EndRefresh();
        FFilling = false;
    });
    const int count = FCalculator->Count();
    // The rows are made anew: the kind boxes of rows gone go with them.
    dgrDDB->setRowCount(0);
    dgrDDB->setRowCount(count);
    int current = -1;
    const bool editable = !FArgs.ReadOnly;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int r = 0; r < count; ++r) {
        const TOVPItem* item = FCalculator->Items(r);
        auto* sel = Cell(QString(), false);
        sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (editable ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
        sel->setCheckState(item->Printable() ? Qt::Checked : Qt::Unchecked);
        dgrDDB->setItem(r, colSel, sel);
        auto* number = Cell(QString::number(item->SequenceID()), false, right);
        number->setData(Qt::UserRole, item->RowID());
        dgrDDB->setItem(r, colNumber, number);
        dgrDDB->setItem(r, colNaming, Cell(item->Naming(), false));
        dgrDDB->setItem(r, colArgument, Cell(QLocale().toString(item->Argument(), 'g', 12), editable, right));
        dgrDDB->setItem(r, colRoundDigits, Cell(QString::number(item->RoundDigits()), editable, right));
        dgrDDB->setItem(r, colAlgType, Cell(AlgTypeCaption(item->AlgTypeID()), false));
        if (editable) {
            auto* kinds = new QComboBox(dgrDDB);
            for (int k = 1; k <= 7; ++k)
                kinds->addItem(AlgTypeCaption(k), k);
            kinds->setCurrentIndex(kinds->findData(item->AlgTypeID()));
            const int rowKey = item->RowID();
            connect(kinds, &QComboBox::activated, this, [this, kinds, rowKey] {
                if (TOVPItem* row = FCalculator->GetByID(rowKey); row && !FFilling) {
                    row->SetAlgTypeID(kinds->currentData().toInt());
                    RefreshGrid(rowKey);
                }
            });
            dgrDDB->setCellWidget(r, colAlgType, kinds);
        }
        dgrDDB->setItem(r, colValue, Cell(Price(item->Value()), false, right));
        dgrDDB->setItem(r, colResult, Cell(Price(item->Result()), false, right));
        if (item->RowID() == rowID)
            current = r;
    }
    pnlStatusMsg->setText(FCalculator->HasErrors() ? QStringLiteral(" ") + FCalculator->ErrorMessage().join(QLatin1Char('\n'))
                                                   : QString());
    if (current >= 0)
        dgrDDB->setCurrentCell(current, std::max(dgrDDB->currentColumn(), 0));
}

void TfmOVPBrowser::CellChanged(int row, int column)
{
    if (FFilling || FArgs.ReadOnly)
        return;
    const QTableWidgetItem* key = dgrDDB->item(row, colNumber);
    TOVPItem* item = key ? FCalculator->GetByID(key->data(Qt::UserRole).toInt()) : nullptr;
    if (!item)
        return;
    const QString text = dgrDDB->item(row, column)->text().trimmed();
    bool ok = true;
    switch (column) {
    case colSel:
        if ((dgrDDB->item(row, colSel)->checkState() == Qt::Checked) != item->Printable())
            item->TogglePrintable();
        break;
    case colArgument: {
        double v = QLocale().toDouble(text, &ok);
        if (!ok)
            v = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok)
            item->SetArgument(v);
        break;
    }
    case colRoundDigits: {
        const int digits = text.toInt(&ok);
        ok = ok && digits >= -1 && digits <= 4;
        if (ok)
            item->SetRoundDigits(digits);
        break;
    }
    default:
        return;
    }
    if (!ok)
        AppMessageBox(Fmt(LC("\"%s\" не является допустимым значением."), text), CONFMSG_ERROR);
    // The sheet is calculated again from the same raw cost.
    FCalculator->Upsize(FArgs.InPrice);
    RefreshGrid(item->RowID());
}

void TfmOVPBrowser::AddRows()
{
    if (!acAdd->isEnabled() || !FArgs.Names)
        return;
    const TOVPNamingSelection chosen = SelectOVPNamings(FArgs.GivenHost(), *FArgs.Names, this);
    if (chosen.Canceled)
        return;
    const TOVPItem* current = CurrentItem();
    int last = 0;
    for (const int id : chosen.IDs) {
        QString name;
        if (!FArgs.Names->TryGetName(id, name))
            continue;
        last = FCalculator->InsertNewItem(current, id, name)->RowID();
    }
    FCalculator->Upsize(FArgs.InPrice);
    RefreshGrid(last);
}

void TfmOVPBrowser::DeleteRow()
{
    TOVPItem* item = CurrentItem();
    if (!acDelete->isEnabled() || !item || item->NonDeleteable())
        return;
    if (AppMessageBox(Fmt(LC("Удалить \"%s\"?"), item->Naming()), CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
        return;
    const int row = dgrDDB->currentRow();
    const QTableWidgetItem* next = dgrDDB->item(row + 1 < dgrDDB->rowCount() ? row + 1 : row - 1, colNumber);
    const int neighbour = next ? next->data(Qt::UserRole).toInt() : 0;
    FCalculator->RemoveItem(item);
    FCalculator->Upsize(FArgs.InPrice);
    RefreshGrid(neighbour);
}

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
    if (flag == item->Flag())
        return;
    item->SetFlag(flag);
    FCalculator->Upsize(FArgs.InPrice);
    RefreshGrid(item->RowID());
}

void TfmOVPBrowser::ApplyTemplate(int templateID)
{
    if (!FArgs.Templates)
        return;
    TOVPTemplate* chosen = FArgs.Templates->Templates().GetByID(templateID);
    if (!chosen)
        return;
    const int row = dgrDDB->currentRow();
    FOVPAlgTemplateID = templateID;
    if (FArgs.Rcp) {
        FCalculator->Assign(*chosen);
        if (FCalculator == &FArgs.Rcp->OVPCalculator())
            FArgs.Rcp->Doc().OVPAlgTemplateID = FOVPAlgTemplateID;
        else
            FArgs.Rcp->Doc().ConcOVPAlgTemplateID = FOVPAlgTemplateID;
    } else {
        FCalculator = chosen;
    }
    FCalculator->Upsize(FArgs.InPrice);
    RefreshGrid();
    if (row >= 0 && row < dgrDDB->rowCount())
        dgrDDB->setCurrentCell(row, colNaming);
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
    const TOVPTemplate* t = FArgs.Templates ? FArgs.Templates->Templates().GetByID(FOVPAlgTemplateID) : nullptr;
    dbeOVPAlgTemplate->setText(t ? t->OVPAlgTemplateName() : QString());
}

void TfmOVPBrowser::accept()
{
    CommitExpression();
    QDialog::accept();
}

void TfmOVPBrowser::reject()
{
    if (!FArgs.ReadOnly && FArgs.Rcp) {
        // The recipe's packing and template as they were, with its sheet.
        FArgs.Rcp->Doc().PackingTypeID = FSavedPackingTypeID;
        FArgs.Rcp->Doc().OVPAlgTemplateID = FSavedTemplateID;
        FArgs.Rcp->Doc().ConcOVPAlgTemplateID = FSavedConcTemplateID;
    }
    if (!FArgs.ReadOnly) {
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
            for (const TOVPItemRow& row : FSaved)
                FCalculator->AddItem(row.AlgTypeID)->Load(row);
            FCalculator->Upsize(FArgs.InPrice);
        }
    }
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
        dblPackingType->addItem(LC("Без упаковки"), 0);
        // Smallest packing first.
        std::vector<TPackingType> types = FArgs.PackingTypes;
        std::stable_sort(types.begin(), types.end(), [](const TPackingType& a, const TPackingType& b) { return a.Size < b.Size; });
        for (const TPackingType& t : types)
            dblPackingType->addItem(t.Name, t.ID);
        const int index = dblPackingType->findData(FArgs.Rcp->Doc().PackingTypeID);
        dblPackingType->setCurrentIndex(std::max(index, 0));
        connect(dblPackingType, &QComboBox::activated, this,
                [this] { SetPackingType(dblPackingType->currentData().toInt()); });
    }
    // Only a recipe of a feed programme can give its sheet to the others.
    IFeedPrgOVPApply* feedPrg = FeedPrg();
    cbApplyForAllRcps->setVisible(feedPrg != nullptr);
    cbApplyForAllRcps->setChecked(feedPrg && feedPrg->ApplyOVPDataForAllRcps());
    connect(cbApplyForAllRcps, &QCheckBox::clicked, this, [this](bool checked) {
        if (IFeedPrgOVPApply* programme = FeedPrg())
            programme->SetApplyOVPDataForAllRcps(checked);
    });
    return row;
}

IFeedPrgOVPApply* TfmOVPBrowser::FeedPrg() const
{
    return FArgs.Rcp ? dynamic_cast<IFeedPrgOVPApply*>(FArgs.Rcp->OwnerDataModule()) : nullptr;
}

void TfmOVPBrowser::SetPackingType(int packingTypeID)
{
    if (!FArgs.Rcp || FArgs.ReadOnly)
        return;
    FArgs.Rcp->Doc().PackingTypeID = packingTypeID;
    TOVPItem* packing = FCalculator->FindByFlag(OVPFlags::Packing);
    if (!packing)
        return;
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
    for (const TExprFunction& f : ExprFunctions) {
        names << QLatin1String(f.Name);
        functions.push_back({QLatin1String(f.Name), QLatin1String(f.Name) + QLatin1Char('(') + QLatin1String(f.Params) + QLatin1Char(')'),
                             LC("функция")});
    }
    sedExpression->SetFunctionNames(names);
    sedExpression->SetCompletionList(TScriptEdit::clFunctions, functions);
    sedExpression->ParamHintProvider = [](const QString& function) {
        for (const TExprFunction& f : ExprFunctions)
            if (function.compare(QLatin1String(f.Name), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(f.Params).split(QLatin1Char(';'));
        return QStringList();
    };
    sedExpression->installEventFilter(this);
}

void TfmOVPBrowser::ShowExpression()
{
    const TOVPItem* item = CurrentItem();
    FExpressionRowID = item ? item->RowID() : 0;
    // The rows before the current one are what an expression may name.
    std::vector<TScriptEdit::TCompletionItem> values = sedExpression->CompletionList(TScriptEdit::clFunctions);
    for (const auto& row : *FCalculator) {
        if (!item || row->SequenceID() >= item->SequenceID())
            break;
        values.push_back({QLatin1Char('\'') + row->Naming() + QLatin1Char('\''), row->Naming(), LC("строка")});
    }
    sedExpression->SetCompletionList(TScriptEdit::clAllValues, std::move(values));
    const QSignalBlocker block(sedExpression);
    if (sedExpression->text() != (item ? item->Expression() : QString()))
        sedExpression->setText(item ? item->Expression() : QString());
    sedExpression->setReadOnly(FArgs.ReadOnly || !item);
}

void TfmOVPBrowser::CommitExpression()
{
    TOVPItem* item = FExpressionRowID ? FCalculator->GetByID(FExpressionRowID) : nullptr;
    if (!item || FArgs.ReadOnly || item->Expression() == sedExpression->text())
        return;
    item->SetExpression(sedExpression->text());
    FCalculator->Upsize(FArgs.InPrice);
    RefreshGrid(item->RowID());
}

bool TfmOVPBrowser::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the editor takes what was typed (a completion list or a hint
    // opening keeps the text where it is).
    if (watched == sedExpression && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        CommitExpression();
    return QDialog::eventFilter(watched, event);
}

const TBrowserHost& TOVPSheetArgs::GivenHost() const
{
    if (!Host)
        throw Exception(QStringLiteral("The selling-price sheet was opened without the list windows' host"));
    return *Host;
}

bool ShowOVPSheet(const TOVPSheetArgs& args, QWidget* parent)
{
    if (!args.Calculator)
        return false;
    const std::optional<bool> readOnly = OpenReadOnly(args.GivenHost(), QStringLiteral("TfmOVPBrowser"));
    if (!readOnly)
        return false;
    TOVPSheetArgs given = args;
    given.ReadOnly = args.ReadOnly || *readOnly;
    TfmOVPBrowser window(given, parent);
    return ExecModal(window) == mrOk;
}
