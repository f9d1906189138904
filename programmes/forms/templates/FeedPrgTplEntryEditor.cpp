#include "programmes/forms/templates/FeedPrgTplEntryEditor.h"

#include "core/Logger.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "formulas/rations/RacionServices.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/grid/DBEdits.h"
#include "programmes/templates/FeedPrgTemplateClasses.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

TBeastDct* Beasts(const TAppContext& context)
{
    return context.FirstUseDct<TBeastDct>(OwnedDct::BeastDct);
}

// The caption of a label as a message names it: without "&" and ":".
QString FieldName(const QLabel* label)
{
    return label->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
}

QString ViewOnly()
{
    return QLatin1Char(' ') + LCKey(QStringLiteral("VIEW_ONLY_MSG"));
}

} // namespace

int PickFeedPrgTplBeast(const TAppContext& context, int current, const QString& caption)
{
    TBeastDct* beasts = Beasts(context);
    if (!beasts)
        return 0;
    const TAbstDctBrowserParams chosen =
        TfmSimpleGroupObjectBrowser::ShowGroups(context, &beasts->DctTree(), current != 0 ? current : 1, 1, caption);
    return chosen.Canceled || !beasts->Find(chosen.SelKey) ? 0 : chosen.SelKey;
}

// ============================================================ phase dialog

TfmFeedPrgTplItemDlg::TfmFeedPrgTplItemDlg(const TAppContext& context, TFeedPrgTemplateItem& item, bool readOnly,
                                           bool isNew)
    : TfmAppDlg(nullptr), FContext(context), FItem(item), FReadOnly(readOnly), FIsNew(isNew)
{
    setObjectName(QStringLiteral("fmFeedPrgTplItemDlg"));
    DlgCapt = QStringLiteral("Фаза шаблона кормовой программы.");
    auto* form = new QFormLayout(InfoPanel);
    cbxBeast = new TDBEditEh(InfoPanel);
    cbxBeast->setObjectName(QStringLiteral("cbxBeast"));
    cbxBeast->setReadOnly(true);
    cbxBeast->AddEditButton(QStringLiteral("…"), LC("Животное:"), [this] { cbxBeastChange(); });
    lbBeast = new QLabel(LC("Животное:"), InfoPanel);
    lbBeast->setBuddy(cbxBeast);
    edtName = new QLineEdit(InfoPanel);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(48);
    lbName = new QLabel(LC("Наименование:"), InfoPanel);
    lbName->setBuddy(edtName);
    cbxProduct = new QComboBox(InfoPanel);
    cbxProduct->setObjectName(QStringLiteral("cbxProduct"));
    lbProduct = new QLabel(LC("Продукт:"), InfoPanel);
    lbProduct->setBuddy(cbxProduct);
    form->addRow(lbBeast, cbxBeast);
    form->addRow(lbName, edtName);
    form->addRow(lbProduct, cbxProduct);
    connect(edtName, &QLineEdit::textChanged, this, [this] { Colour(); });
    connect(cbxProduct, &QComboBox::currentIndexChanged, this, [this] { Colour(); });
    resize(440, 150);
    FormCreate();
}

int TfmFeedPrgTplItemDlg::ShowDialog(const TAppContext& context, TFeedPrgTemplateItem& item, bool readOnly, bool isNew)
{
    TfmFeedPrgTplItemDlg dialog(context, item, readOnly, isNew);
    TParamStore params;
    const QString caption = isNew ? item.Name() : Fmt(LC("Код (%d)"), item.ID()) + QLatin1Char(' ') + item.Name();
    return dialog.ShowDlg(&params, caption + (readOnly ? ViewOnly() : QString()));
}

void TfmFeedPrgTplItemDlg::PrepareToShow()
{
    FBeastID = FItem.BeastID();
    cbxBeast->setText(FItem.BeastName());
    edtName->setText(FItem.Name().trimmed());
    // The products by name; a ration's phase has the ration product.
    cbxProduct->clear();
    cbxProduct->addItem(QString(), 0);
    std::vector<std::pair<QString, int>> products;
    if (const TProdDct* dct = FContext.Dct<TProdDct>(OwnedDct::ProdDct))
        dct->ForEach([&](TProd* prod) { products.emplace_back(prod->Name().trimmed(), prod->ID()); });
    std::sort(products.begin(), products.end());
    for (const auto& [name, id] : products)
        cbxProduct->addItem(name.isEmpty() ? QString::number(id) : name, id);
    cbxProduct->setCurrentIndex(std::max(0, cbxProduct->findData(FItem.ProdID())));
    if (FReadOnly) {
        bbOK->setEnabled(false);
        edtName->setReadOnly(true);
        cbxProduct->setEnabled(false);
    }
    Colour();
}

void TfmFeedPrgTplItemDlg::Colour()
{
    const auto paint = [](QWidget* edit, bool empty) {
        QPalette palette = QApplication::palette(edit);
        if (empty)
            palette.setColor(QPalette::Base, QColor(255, 166, 166));
        edit->setPalette(palette);
    };
    paint(edtName, edtName->text().trimmed().isEmpty());
    paint(cbxBeast, cbxBeast->text().isEmpty());
    paint(cbxProduct, cbxProduct->currentData().toInt() == 0);
}

void TfmFeedPrgTplItemDlg::cbxBeastChange()
{
    if (FReadOnly)
        return;
    if (const int chosen = PickFeedPrgTplBeast(FContext, FBeastID, FieldName(lbBeast))) {
        FBeastID = chosen;
        cbxBeast->setText(Beasts(FContext)->Find(chosen)->Name());
        Colour();
    }
}

void TfmFeedPrgTplItemDlg::bbOKClick()
{
    if (FReadOnly)
        Abort();
    const QString name = edtName->text().trimmed();
    QWidget* focus = nullptr;
    QString message;
    if (name.isEmpty()) {
        focus = edtName;
        message = Fmt(LC("Укажите значение в поле \"%s\""), FieldName(lbName));
    } else if (FBeastID == 0) {
        focus = cbxBeast;
        message = Fmt(LC("Укажите значение в поле \"%s\""), FieldName(lbBeast));
    } else if (cbxProduct->currentData().toInt() == 0) {
        focus = cbxProduct;
        message = Fmt(LC("Укажите значение в поле \"%s\""), FieldName(lbProduct));
    } else if (const TFeedPrgTemplateItem* same = FItem.Owner() ? FItem.Owner()->GetTemplateItemByName(name) : nullptr;
               same && same != &FItem) {
        focus = edtName;
        message = Fmt(LC("Наименование \"%s\" повторяет уже существующее!"), name);
    }
    if (focus) {
        focus->setFocus();
        AppMessageBox(message, CONFMSG_ERROR);
        Abort();
    }
    FItem.SetName(name);
    FItem.SetBeast(FBeastID);
    FItem.SetProdID(cbxProduct->currentData().toInt());
}

// ============================================================ value dialog

TfmFeedPrgTplParamValueDlg::TfmFeedPrgTplParamValueDlg(const TAppContext& context) : TfmAppDlg(nullptr), FContext(context)
{
    setObjectName(QStringLiteral("fmFeedPrgTplParamValueDlg"));
    DlgCapt = QStringLiteral("Введите значение параметра");
    auto* form = new QFormLayout(InfoPanel);
    cbxParamValues = new QComboBox(InfoPanel);
    cbxParamValues->setObjectName(QStringLiteral("cbxParamValues"));
    lbParamName = new QLabel(LC("Значение параметра:"), InfoPanel);
    lbParamName->setBuddy(cbxParamValues);
    form->addRow(lbParamName, cbxParamValues);
    resize(380, 110);
    FormCreate();
}

void TfmFeedPrgTplParamValueDlg::PrepareToShow()
{
    lbParamName->setText(Params->GetVar(QStringLiteral("Name")).toString() + QLatin1Char(':'));
    cbxParamValues->clear();
    cbxParamValues->addItem(LC("Нет значения"), kNoValue);
    if (Params->GetVar(QStringLiteral("Type")).toInt() == 3) {
        if (const TRcpEnumParamList* enums = AppRcpEnumParamList(FContext))
            if (const TRcpEnumParam* param = enums->GetByParamID(Params->GetVar(QStringLiteral("RowID")).toInt()))
                for (size_t i = 0; i < param->ValueEnumIDList().size(); ++i)
                    cbxParamValues->addItem(param->ValueEnumNameList().value(static_cast<int>(i)),
                                            param->ValueEnumIDList()[i]);
    } else {
        cbxParamValues->addItem(LC(" Нет"), 2);
        cbxParamValues->addItem(LC(" Да"), 1);
    }
    cbxParamValues->setCurrentIndex(std::max(0, cbxParamValues->findData(Params->GetVar(QStringLiteral("Value")).toInt())));
    if (Params->GetVar(QStringLiteral("ReadOnly")).toBool()) {
        setWindowTitle(windowTitle() + ViewOnly());
        bbOK->setEnabled(false);
        cbxParamValues->setEnabled(false);
    }
}

void TfmFeedPrgTplParamValueDlg::bbOKClick()
{
    if (Params->GetVar(QStringLiteral("ReadOnly")).toBool())
        Abort();
    Params->SetVar(QStringLiteral("Value"), cbxParamValues->currentData().toInt());
}

// ============================================================ parameter choice

TfmSelRacionParams::TfmSelRacionParams(const TAppContext& context) : TfmAppDlg(nullptr)
{
    setObjectName(QStringLiteral("fmSelRacionParams"));
    DlgCapt = QStringLiteral("Добавить параметры");
    auto* layout = new QVBoxLayout(InfoPanel);
    clbParams = new QListWidget(InfoPanel);
    clbParams->setObjectName(QStringLiteral("clbParams"));
    layout->addWidget(clbParams);
    acSelectAll = new QAction(LC("Выделить все"), this);
    acClearAll = new QAction(LC("Очистить все"), this);
    const auto checkAll = [this](Qt::CheckState state) {
        for (int i = 0; i < clbParams->count(); ++i)
            clbParams->item(i)->setCheckState(state);
    };
    connect(acSelectAll, &QAction::triggered, this, [checkAll] { checkAll(Qt::Checked); });
    connect(acClearAll, &QAction::triggered, this, [checkAll] { checkAll(Qt::Unchecked); });
    clbParams->setContextMenuPolicy(Qt::ActionsContextMenu);
    clbParams->addActions({acSelectAll, acClearAll});
    // The parameters in their display order.
    if (const TRcpParamsDct* params = AppRcpParamsDct(context)) {
        std::vector<TRcpParam*> items = params->Items();
        std::stable_sort(items.begin(), items.end(),
                         [](const TRcpParam* a, const TRcpParam* b) { return a->SequenceID() < b->SequenceID(); });
        for (const TRcpParam* param : items) {
            auto* item = new QListWidgetItem(param->Name(), clbParams);
            item->setData(Qt::UserRole, param->ID());
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    resize(380, 420);
    FormCreate();
}

bool TfmSelRacionParams::SelectParams(const TAppContext& context, std::vector<int>& chosen)
{
    TfmSelRacionParams dialog(context);
    dialog.FChosen = &chosen;
    TParamStore params;
    return dialog.ShowDlg(&params) == mrOk;
}

void TfmSelRacionParams::bbOKClick()
{
    if (!FChosen)
        return;
    FChosen->clear();
    for (int i = 0; i < clbParams->count(); ++i)
        if (clbParams->item(i)->checkState() == Qt::Checked)
            FChosen->push_back(clbParams->item(i)->data(Qt::UserRole).toInt());
}

// ============================================================ entry editor

TfmFeedPrgTplEntryEditor::TfmFeedPrgTplEntryEditor(const TAppContext& context, QWidget* parent)
    : QWidget(parent), FContext(context)
{
    setObjectName(QStringLiteral("fmFeedPrgTplEntryEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    dxToolbar = new QToolBar(LC("Панель управления"), this);
    dxToolbar->setObjectName(QStringLiteral("dxToolbar"));
    layout->addWidget(dxToolbar);
    dgrDDB = new QTableWidget(this);
    dgrDDB->setObjectName(QStringLiteral("dgrDDB"));
    dgrDDB->setSelectionMode(QAbstractItemView::SingleSelection);
    dgrDDB->verticalHeader()->setVisible(false);
    dgrDDB->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    dgrDDB->setWordWrap(true);
    QFont bold = dgrDDB->font();
    bold.setBold(true);
    dgrDDB->setFont(bold);
    dgrDDB->installEventFilter(this);
    layout->addWidget(dgrDDB);

    const auto action = [this](QAction*& field, const char* name, const QString& caption, const QKeySequence& key,
                               void (TfmFeedPrgTplEntryEditor::*execute)()) {
        field = new QAction(caption, this);
        field->setObjectName(QLatin1String(name));
        field->setToolTip(caption);
        if (!key.isEmpty()) {
            field->setShortcut(key);
            field->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        connect(field, &QAction::triggered, this, execute);
        addAction(field);
    };
    action(acAddPhase, "acAddPhase", QStringLiteral("Добавить фазу"), QKeySequence(Qt::Key_Insert),
           &TfmFeedPrgTplEntryEditor::acAddPhaseExecute);
    action(acDelPhase, "acDelPhase", QStringLiteral("Удалить фазу"), {}, &TfmFeedPrgTplEntryEditor::acDelPhaseExecute);
    acDelPhase->setToolTip(QStringLiteral("Удалить фазу (Del)"));
    action(acEdit, "acEdit", LC("Изменить"), QKeySequence(Qt::CTRL | Qt::Key_O), &TfmFeedPrgTplEntryEditor::acEditExecute);
    action(acAddParams, "acAddParams", QStringLiteral("Добавить параметры"), QKeySequence(Qt::CTRL | Qt::Key_Insert),
           &TfmFeedPrgTplEntryEditor::acAddParamsExecute);
    action(acDelParams, "acDelParams", QStringLiteral("Удалить параметр"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
           &TfmFeedPrgTplEntryEditor::acDelParamsExecute);
    action(acMoveLeft, "acMoveLeft", QStringLiteral("Сдвинуть влево"), {}, &TfmFeedPrgTplEntryEditor::acMoveLeftExecute);
    action(acMoveRight, "acMoveRight", QStringLiteral("Сдвинуть вправо"), {}, &TfmFeedPrgTplEntryEditor::acMoveRightExecute);
    for (QAction* a : {acAddPhase, acAddParams, acDelPhase, acDelParams, acEdit, acMoveLeft, acMoveRight})
        dxToolbar->addAction(a);
    dgrDDB->setContextMenuPolicy(Qt::ActionsContextMenu);
    dgrDDB->addActions({acAddPhase, acDelPhase, acEdit, acAddParams, acDelParams});

    connect(dgrDDB, &QTableWidget::cellChanged, this, &TfmFeedPrgTplEntryEditor::CellEdited);
    connect(dgrDDB, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
    connect(dgrDDB, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (IsChoiceRow(row))
            ChooseCellValue();
    });
    BuildGrid();
}

void TfmFeedPrgTplEntryEditor::SetReadOnly(bool value)
{
    FReadOnly = value;
    BuildGrid();
}

TFeedPrgTemplateItem* TfmFeedPrgTplEntryEditor::PhaseOfColumn(int column) const
{
    if (!FFPTpl || column < 1 || column > static_cast<int>(FFPTpl->TemplateItemList().size()))
        return nullptr;
    return FFPTpl->TemplateItemList()[static_cast<size_t>(column - 1)].get();
}

TFeedPrgTemplateItem* TfmFeedPrgTplEntryEditor::CurrentPhase() const
{
    return PhaseOfColumn(dgrDDB->currentColumn());
}

int TfmFeedPrgTplEntryEditor::CurrentParamID() const
{
    const int row = dgrDDB->currentRow();
    return row >= 0 && row < static_cast<int>(FRowParams.size()) ? FRowParams[static_cast<size_t>(row)] : 0;
}

bool TfmFeedPrgTplEntryEditor::IsChoiceRow(int row) const
{
    const TRcpParamsDct* params = AppRcpParamsDct(FContext);
    const TRcpParam* param =
        params && row >= 0 && row < static_cast<int>(FRowParams.size()) ? params->Find(FRowParams[static_cast<size_t>(row)]) : nullptr;
    return param && (param->DataType() == rpdtBoolean || param->DataType() == rpdtEnum);
}

QString TfmFeedPrgTplEntryEditor::CellText(const TFeedPrgTemplateItem& phase, int paramID) const
{
    const TFeedPrgTemplateItemRow* row = phase.GetRowByParamID(paramID);
    if (!row)
        return QString();
    const double value = row->Value();
    switch (row->ParamDataType()) {
    case rpdtBoolean:
        return value != 0 ? LC(" Да") : LC(" Нет");
    case rpdtEnum: {
        const TRcpEnumParamList* enums = AppRcpEnumParamList(FContext);
        const TRcpEnumParam* list = enums ? enums->GetByParamID(paramID) : nullptr;
        return list ? list->NameOf(static_cast<int>(std::trunc(value))) : QString();
    }
    default:
        return FloatToStr(value);
    }
}

void TfmFeedPrgTplEntryEditor::Refresh(TFeedPrgTemplate* tpl, bool savePos)
{
    const int paramID = savePos ? CurrentParamID() : 0;
    const TFeedPrgTemplateItem* phase = savePos ? CurrentPhase() : nullptr;
    const int phaseID = phase ? phase->ID() : 0;
    const int column = savePos ? dgrDDB->currentColumn() : -1;
    FFPTpl = tpl;
    BuildGrid();
    // Back to the remembered parameter and phase.
    int row = 0;
    for (size_t i = 0; i < FRowParams.size(); ++i)
        if (FRowParams[i] == paramID)
            row = static_cast<int>(i);
    int col = column < 0 ? 0 : std::min(column, dgrDDB->columnCount() - 1);
    if (FFPTpl && phaseID != 0)
        if (const TFeedPrgTemplateItem* again = FFPTpl->GetTemplateItemByID(phaseID))
            col = FFPTpl->IndexOf(again) + 1;
    if (dgrDDB->rowCount() > 0)
        dgrDDB->setCurrentCell(row, col);
    UpdateActions();
}

void TfmFeedPrgTplEntryEditor::BuildGrid()
{
    ++FBuilding;
    dgrDDB->clear();
    FRowParams = FFPTpl ? FFPTpl->GetAllRows() : std::vector<int>{};
    const TRcpParamsDct* params = AppRcpParamsDct(FContext);
    // The parameters in their display order.
    std::stable_sort(FRowParams.begin(), FRowParams.end(), [params](int a, int b) {
        const TRcpParam* pa = params ? params->Find(a) : nullptr;
        const TRcpParam* pb = params ? params->Find(b) : nullptr;
        return (pa ? pa->SequenceID() : 0) < (pb ? pb->SequenceID() : 0);
    });
    const int phases = FFPTpl ? static_cast<int>(FFPTpl->TemplateItemList().size()) : 0;
    dgrDDB->setColumnCount(phases + 2);
    dgrDDB->setRowCount(static_cast<int>(FRowParams.size()));
    QStringList titles{LC(" Параметр")};
    for (int c = 0; c < phases; ++c) {
        const TFeedPrgTemplateItem& phase = *FFPTpl->TemplateItemList()[static_cast<size_t>(c)];
        titles << (phase.BeastID() != 0 ? phase.Name() + QLatin1Char('/') + phase.BeastName() : phase.Name()) + QStringLiteral("…");
    }
    titles << LC(" Итого");
    dgrDDB->setHorizontalHeaderLabels(titles);
    for (int r = 0; r < static_cast<int>(FRowParams.size()); ++r) {
        const int paramID = FRowParams[static_cast<size_t>(r)];
        const TRcpParam* param = params ? params->Find(paramID) : nullptr;
        auto* name = new QTableWidgetItem(param ? param->Name() : QString::number(paramID));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        name->setBackground(palette().button());
        dgrDDB->setItem(r, 0, name);
        const bool choice = IsChoiceRow(r);
        double total = 0;
        for (int c = 0; c < phases; ++c) {
            const TFeedPrgTemplateItem& phase = *FFPTpl->TemplateItemList()[static_cast<size_t>(c)];
            auto* cell = new QTableWidgetItem(CellText(phase, paramID));
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (!FReadOnly && !choice && (!param || param->ParamType() == rptSimpleParam))
                flags |= Qt::ItemIsEditable;
            cell->setFlags(flags);
            dgrDDB->setItem(r, c + 1, cell);
            if (const TFeedPrgTemplateItemRow* row = phase.GetRowByParamID(paramID))
                total += row->Value();
        }
        auto* sum = new QTableWidgetItem(param && param->ParamType() == rptScriptTotalParam ? FloatToStr(total) : QString());
        sum->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        dgrDDB->setItem(r, phases + 1, sum);
    }
    dgrDDB->setColumnWidth(0, 260);
    // A phase column is as wide as its title, within bounds.
    const QFontMetrics metrics(dgrDDB->horizontalHeader()->font());
    for (int c = 1; c <= phases; ++c)
        dgrDDB->setColumnWidth(c, std::clamp(metrics.horizontalAdvance(titles[c]) + 24, 110, 300));
    dgrDDB->horizontalHeader()->setStretchLastSection(true);
    --FBuilding;
    UpdateActions();
}

void TfmFeedPrgTplEntryEditor::CellEdited(int row, int column)
{
    TFeedPrgTemplateItem* phase = PhaseOfColumn(column);
    if (FBuilding > 0 || !phase || row < 0 || row >= static_cast<int>(FRowParams.size()))
        return;
    const int paramID = FRowParams[static_cast<size_t>(row)];
    QString text = dgrDDB->item(row, column)->text().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    QVariant value;
    if (!text.isEmpty()) {
        bool ok = false;
        double number = text.toDouble(&ok);
        if (!ok) {
            AppMessageBox(LC("Введите значение параметра в ячейку!"), CONFMSG_INFO);
            Refresh(FFPTpl, true);
            return;
        }
        const TRcpParamsDct* params = AppRcpParamsDct(FContext);
        if (const TRcpParam* param = params ? params->Find(paramID) : nullptr; param && param->DataType() == rpdtInteger)
            number = std::trunc(number); // a whole number, toward zero
        value = number;
    }
    try {
        FFPTpl->SetValue(phase->ID(), paramID, value);
    } catch (const EInputRefused& e) {
        AppMessageBox(e.Message(), CONFMSG_ERROR);
    }
    // The computed parameters and totals follow the value, once the cell's
    // editor has closed.
    QMetaObject::invokeMethod(this, [this] { Refresh(FFPTpl, true); }, Qt::QueuedConnection);
}

void TfmFeedPrgTplEntryEditor::ChooseCellValue()
{
    TFeedPrgTemplateItem* phase = CurrentPhase();
    const int row = dgrDDB->currentRow();
    if (!FFPTpl || !phase || !IsChoiceRow(row)) {
        if (FFPTpl && !FRowParams.empty())
            AppMessageBox(LC("Введите значение параметра в ячейку!"), CONFMSG_INFO);
        return;
    }
    const int paramID = CurrentParamID();
    const TRcpParam* param = AppRcpParamsDct(FContext)->Find(paramID);
    const TFeedPrgTemplateItemRow* stored = phase->GetRowByParamID(paramID);
    const bool isBoolean = param->DataType() == rpdtBoolean;
    int value = TfmFeedPrgTplParamValueDlg::kNoValue;
    if (stored)
        value = static_cast<int>(std::trunc(stored->Value()));
    if (isBoolean && stored && value == 0)
        value = 2;
    TParamStore params;
    params.SetVar(QStringLiteral("RowID"), paramID);
    params.SetVar(QStringLiteral("Name"), param->Name());
    params.SetVar(QStringLiteral("Type"), isBoolean ? 2 : 3);
    params.SetVar(QStringLiteral("ReadOnly"), FReadOnly);
    params.SetVar(QStringLiteral("Value"), value);
    TfmFeedPrgTplParamValueDlg dialog(FContext);
    if (dialog.ShowDlg(&params) != mrOk)
        return;
    const int chosen = params.GetVar(QStringLiteral("Value")).toInt();
    QVariant result;
    if (chosen != TfmFeedPrgTplParamValueDlg::kNoValue)
        result = isBoolean && chosen == 2 ? 0 : chosen;
    try {
        FFPTpl->SetValue(phase->ID(), paramID, result);
    } catch (const EInputRefused& e) {
        AppMessageBox(e.Message(), CONFMSG_ERROR);
    }
    Refresh(FFPTpl, true);
}

void TfmFeedPrgTplEntryEditor::UpdateActions()
{
    const bool common = FFPTpl && !FReadOnly;
    const bool onPhase = common && CurrentPhase();
    acAddPhase->setEnabled(common);
    acAddParams->setEnabled(common);
    acDelParams->setEnabled(common && CurrentParamID() != 0);
    acDelPhase->setEnabled(onPhase);
    acEdit->setEnabled(onPhase);
    acMoveLeft->setEnabled(onPhase);
    acMoveRight->setEnabled(onPhase);
}

bool TfmFeedPrgTplEntryEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dgrDDB && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The commands' keys, also where the window's shortcuts do not reach the grid.
        const std::pair<QKeySequence, QAction*> keys[] = {
            {QKeySequence(Qt::Key_Delete), acDelPhase},
            {acAddPhase->shortcut(), acAddPhase},
            {acAddParams->shortcut(), acAddParams},
            {acDelParams->shortcut(), acDelParams},
            {acEdit->shortcut(), acEdit},
        };
        const QKeySequence pressed(key->keyCombination());
        for (const auto& [sequence, command] : keys)
            if (pressed == sequence) {
                if (command->isEnabled())
                    command->trigger();
                return true;
            }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && IsChoiceRow(dgrDDB->currentRow())) {
            ChooseCellValue();
            return true;
        }
        if (FRowParams.empty() && !key->text().isEmpty())
            return true; // nothing to type into
    }
    return QWidget::eventFilter(watched, event);
}

void TfmFeedPrgTplEntryEditor::acAddPhaseExecute()
{
    if (!FFPTpl || FReadOnly)
        return;
    TFeedPrgTemplateItem* phase = FFPTpl->NewItem(LC("Новая фаза"), 0);
    if (TfmFeedPrgTplItemDlg::ShowDialog(FContext, *phase, FReadOnly, true) != mrOk) {
        phase->Delete();
        Refresh(FFPTpl, true);
        return;
    }
    Refresh(FFPTpl, true);
    dgrDDB->setCurrentCell(std::max(0, dgrDDB->currentRow()), FFPTpl->IndexOf(phase) + 1);
}

void TfmFeedPrgTplEntryEditor::acEditExecute()
{
    if (TFeedPrgTemplateItem* phase = CurrentPhase())
        if (TfmFeedPrgTplItemDlg::ShowDialog(FContext, *phase, FReadOnly, false) == mrOk)
            Refresh(FFPTpl, true);
}

void TfmFeedPrgTplEntryEditor::acDelPhaseExecute()
{
    TFeedPrgTemplateItem* phase = CurrentPhase();
    if (!phase || FReadOnly)
        return;
    const QString title = dgrDDB->horizontalHeaderItem(dgrDDB->currentColumn())->text();
    if (AppMessageBox(Fmt(LC("Удалить %s?"), title), CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
        return;
    phase->Delete();
    Refresh(FFPTpl, true);
}

void TfmFeedPrgTplEntryEditor::acAddParamsExecute()
{
    if (!FFPTpl || FReadOnly)
        return;
    std::vector<int> chosen;
    if (!TfmSelRacionParams::SelectParams(FContext, chosen))
        return;
    for (const int paramID : chosen)
        FFPTpl->AddParam(paramID);
    if (!chosen.empty())
        Refresh(FFPTpl, true);
}

void TfmFeedPrgTplEntryEditor::acDelParamsExecute()
{
    const int paramID = CurrentParamID();
    if (!FFPTpl || FReadOnly || paramID == 0)
        return;
    const QString name = dgrDDB->item(dgrDDB->currentRow(), 0)->text();
    if (AppMessageBox(Fmt(LC("Удалить %s?"), name), CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
        return;
    FFPTpl->DeleteParam(paramID);
    Refresh(FFPTpl, true);
}

void TfmFeedPrgTplEntryEditor::acMoveLeftExecute()
{
    if (TFeedPrgTemplateItem* phase = CurrentPhase(); phase && !FReadOnly && phase->MoveLeft())
        Refresh(FFPTpl, true);
}

void TfmFeedPrgTplEntryEditor::acMoveRightExecute()
{
    if (TFeedPrgTemplateItem* phase = CurrentPhase(); phase && !FReadOnly && phase->MoveRight())
        Refresh(FFPTpl, true);
}
