/*
 * Edits a feed programme template as a grid with a row per parameter and a column per phase, and
 * holds the dialogs its commands open. FDM turns the template into mdsMainData; Refresh rebuilds
 * that table and the columns after a structural change and puts the cursor back. A command first
 * flushes the open cell editor, then changes the template and refreshes. Typed values go through
 * the dataset, chosen ones through SetPhaseValue. The dialogs load their controls before they are
 * shown and hand results back in bbOKClick, so cancelling one writes nothing to its input.
 */
#include "programmes/forms/templates/FeedPrgTplEntryEditor.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/forms/GridUtils.h"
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
#include "platform/base/ScreenCursor.h"
#include "platform/grid/DBEdits.h"
#include "platform/grid/DBGridEh.h"
#include "programmes/forms/templates/FeedPrgTplEntryEditorDM.h"
#include "programmes/templates/FeedPrgTemplateClasses.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

TBeastDct* Beasts(const TAppContext& context)
{
    // The picker and the phase dialog both get the dictionary here, so an id accepted by one is
    // found by the other.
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
    // Returns the id of the chosen animal, or 0 when there is no dictionary, the user cancels or
    // the chosen node's key is not an animal that Find knows. Callers keep their old value on 0.
    TBeastDct* beasts = Beasts(context);
    if (!beasts)
        return 0;
    // With no current animal the browser is given key 1 to start from.
    const TAbstDctBrowserParams chosen =
        TfmSimpleGroupObjectBrowser::ShowGroups(context, &beasts->DctTree(), current != 0 ? current : 1, 1, caption);
    return chosen.Canceled || !beasts->Find(chosen.SelKey) ? 0 : chosen.SelKey;
}

// ============================================================ phase dialog

TfmFeedPrgTplItemDlg::TfmFeedPrgTplItemDlg(const TAppContext& context, TFeedPrgTemplateItem& item, bool readOnly,
                                           bool isNew)
    : TfmAppDlg(nullptr), FContext(context), FItem(item), FReadOnly(readOnly), FIsNew(isNew)
{
    // The dialog holds a reference to the phase and copies its animal's key to FBeastID, so the
    // phase has to outlive the dialog and stays unchanged until bbOKClick has passed all its
    // checks.
    setObjectName(QStringLiteral("fmFeedPrgTplItemDlg"));
    DlgCapt = LC("Фаза шаблона кормовой программы.");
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
    // Name and product repaint the marks by their signals. The animal edit has no such connection,
    // so cbxBeastChange calls Colour itself.
    connect(edtName, &QLineEdit::textChanged, this, [this] { Colour(); });
    connect(cbxProduct, &QComboBox::currentIndexChanged, this, [this] { Colour(); });
    resize(440, 150);
    // Called last, when the controls already exist.
    FormCreate();
}

int TfmFeedPrgTplItemDlg::ShowDialog(const TAppContext& context, TFeedPrgTemplateItem& item, bool readOnly, bool isNew)
{
    TfmFeedPrgTplItemDlg dialog(context, item, readOnly, isNew);
    TParamStore params;
    // A new phase is announced by its name alone, an existing one by its code and name; a
    // read-only dialog adds the view-only note.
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
    // The empty entry with key 0 stands for no product; Colour marks it and bbOKClick refuses it.
    cbxProduct->addItem(QString(), 0);
    std::vector<std::pair<QString, int>> products;
    if (const TProdDct* dct = FContext.Dct<TProdDct>(OwnedDct::ProdDct))
        dct->ForEach([&](TProd* prod) { products.emplace_back(prod->Name().trimmed(), prod->ID()); });
    // Pairs compare by name first and then by id, so products of the same name come in a fixed
    // order.
    std::sort(products.begin(), products.end());
    for (const auto& [name, id] : products)
        cbxProduct->addItem(name.isEmpty() ? QString::number(id) : name, id);
    // A product that is not in the list gives -1, which becomes 0 and selects the empty entry.
    cbxProduct->setCurrentIndex(std::max(0, cbxProduct->findData(FItem.ProdID())));
    // The animal button needs no switch here, because cbxBeastChange returns at once in a
    // read-only dialog.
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
        // Starts from the application's palette each time, so the red of an empty field goes away
        // once it is filled.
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
    // 0 means no new choice and keeps the animal. Another value has been found by Find in this
    // dictionary, so its name can be read directly.
    if (const int chosen = PickFeedPrgTplBeast(FContext, FBeastID, FieldName(lbBeast))) {
        FBeastID = chosen;
        cbxBeast->setText(Beasts(FContext)->Find(chosen)->Name());
        Colour();
    }
}

void TfmFeedPrgTplItemDlg::bbOKClick()
{
    // The method relies on Abort not returning: here and after the checks it is what keeps the
    // setters at the end from running.
    if (FReadOnly)
        Abort();
    const QString name = edtName->text().trimmed();
    QWidget* focus = nullptr;
    QString message;
    // The checks form one chain, so just the first problem is reported: name, animal, product,
    // then a repeated name. With both name and product empty the user hears of the name first.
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
    // A set focus widget is the sign that a check failed. Past this point the input is complete,
    // and the phase gets all three values together.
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
    DlgCapt = LC("Введите значение параметра");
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
    // Input and output share one parameter store: Name, Type, RowID, Value and ReadOnly are read
    // from it, and bbOKClick writes the choice back to Value.
    lbParamName->setText(Params->GetVar(QStringLiteral("Name")).toString() + QLatin1Char(':'));
    cbxParamValues->clear();
    // Always the first entry, so it is also the fallback for a value that no other entry carries.
    cbxParamValues->addItem(LC("Нет значения"), kNoValue);
    // Type 3 lists the parameter's own enumerated values; if the parameter is not found, no value
    // remains the single entry. Other types get a yes and no pair.
    if (Params->GetVar(QStringLiteral("Type")).toInt() == 3) {
        if (const TRcpEnumParamList* enums = AppRcpEnumParamList(FContext))
            if (const TRcpEnumParam* param = enums->GetByParamID(Params->GetVar(QStringLiteral("RowID")).toInt()))
                for (size_t i = 0; i < param->ValueEnumIDList().size(); ++i)
                    cbxParamValues->addItem(param->ValueEnumNameList().value(static_cast<int>(i)),
                                            param->ValueEnumIDList()[i]);
    } else {
        // No is coded as 2 and yes as 1. ChooseCellValue translates between this 2 and the 0 kept
        // in the template.
        cbxParamValues->addItem(LC(" Нет"), 2);
        cbxParamValues->addItem(LC(" Да"), 1);
    }
    // findData gives -1 for an unknown value, and max turns that into the first entry, no value.
    cbxParamValues->setCurrentIndex(std::max(0, cbxParamValues->findData(Params->GetVar(QStringLiteral("Value")).toInt())));
    if (Params->GetVar(QStringLiteral("ReadOnly")).toBool()) {
        // The note is added to the title and the controls are locked, so the dialog serves as a
        // view of the current value.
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
    DlgCapt = LC("Добавить параметры");
    auto* layout = new QVBoxLayout(InfoPanel);
    clbParams = new QListWidget(InfoPanel);
    clbParams->setObjectName(QStringLiteral("clbParams"));
    layout->addWidget(clbParams);
    acSelectAll = new QAction(LC("Выделить все"), this);
    acClearAll = new QAction(LC("Очистить все"), this);
    // Captured by copy in the two connections below, since this local lambda is gone when the
    // actions are triggered later.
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
        // A copy of the list is sorted, so the dictionary keeps its own order; equal sequence
        // numbers stay in dictionary order.
        std::vector<TRcpParam*> items = params->Items();
        std::stable_sort(items.begin(), items.end(),
                         [](const TRcpParam* a, const TRcpParam* b) { return a->SequenceID() < b->SequenceID(); });
        for (const TRcpParam* param : items) {
            // Giving the list as parent both appends the item and makes the list its owner.
            auto* item = new QListWidgetItem(param->Name(), clbParams);
            // The id is kept with the item and read back in bbOKClick, so the name need not be
            // unique.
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
    // The dialog writes straight into the caller's vector, and does so in bbOKClick alone: after a
    // cancel the vector is as it was.
    dialog.FChosen = &chosen;
    TParamStore params;
    return dialog.ShowDlg(&params) == mrOk;
}

void TfmSelRacionParams::bbOKClick()
{
    if (!FChosen)
        return;
    // Old contents are dropped, so the result is exactly the ticked parameters in display order;
    // with nothing ticked the vector is empty although the dialog returns mrOk.
    FChosen->clear();
    for (int i = 0; i < clbParams->count(); ++i)
        if (clbParams->item(i)->checkState() == Qt::Checked)
            FChosen->push_back(clbParams->item(i)->data(Qt::UserRole).toInt());
}

// ============================================================ entry editor

TfmFeedPrgTplEntryEditor::TfmFeedPrgTplEntryEditor(const TAppContext& context, QWidget* parent)
    : QWidget(parent), FContext(context), FDM(std::make_unique<TdmFeedPrgTplEntryEditor>(context))
{
    // FDM is already built by the initialiser list, so the grid can be tied to its data source
    // here. The last call, Refresh with no template, needs the grid and all actions in place
    // because it ends in UpdateActions.
    setObjectName(QStringLiteral("fmFeedPrgTplEntryEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    dxToolbar = new QToolBar(LC("Панель управления"), this);
    dxToolbar->setObjectName(QStringLiteral("dxToolbar"));
    layout->addWidget(dxToolbar);
    dgrDDB = new TDBGridEh(this);
    dgrDDB->setObjectName(QStringLiteral("dgrDDB"));
    dgrDDB->SetDataSource(FDM->dsMainData);
    dgrDDB->SetOption(dgRowSelect, false);
    dgrDDB->SetOption(dgIndicator, false);
    // Rows are the template's parameters: the commands add and delete them.
    dgrDDB->SetAllowedOperations(alopUpdateEh);
    dgrDDB->Titles().SetTitleLines(2);
    // The parameters' names stay in sight while the phases scroll.
    dgrDDB->SetFrozenCols(1);
    // Each value goes into the template as soon as it is typed.
    dgrDDB->Model()->AutoPost = true;
    dgrDDB->Model()->OnEditError = ShowFailure;
    QFont bold = dgrDDB->font();
    bold.setBold(true);
    dgrDDB->setFont(bold);
    layout->addWidget(dgrDDB);

    // Makes an action, stores it in the given member and wraps its method so that an open cell
    // editor is dealt with first. An empty key leaves the action without a shortcut.
    const auto action = [this](QAction*& field, const char* name, const QString& caption, const QKeySequence& key,
                               void (TfmFeedPrgTplEntryEditor::*execute)()) {
        field = new QAction(caption, this);
        field->setObjectName(QLatin1String(name));
        field->setToolTip(caption);
        if (!key.isEmpty()) {
            field->setShortcut(key);
            field->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        // A value still in the cell's editor goes into the template first;
        // one the template refuses keeps the command from running.
        connect(field, &QAction::triggered, this, [this, execute] {
            if (!dgrDDB->HideEditor())
                return;
            // Closing the editor does not yet end the record's edit, so it is posted as well; a
            // command that rebuilds the table would otherwise work on a template without the last
            // value.
            PostIfEditing(&FDM->mdsMainData);
            (this->*execute)();
        });
        addAction(field);
    };
    action(acAddPhase, "acAddPhase", LC("Добавить фазу"), QKeySequence(Qt::Key_Insert),
           &TfmFeedPrgTplEntryEditor::acAddPhaseExecute);
    // Made without a shortcut: Delete is handled by GridKeyDown, so it works as this command while
    // the grid has the keyboard.
    action(acDelPhase, "acDelPhase", LC("Удалить фазу"), {}, &TfmFeedPrgTplEntryEditor::acDelPhaseExecute);
    acDelPhase->setToolTip(LC("Удалить фазу (Del)"));
    action(acEdit, "acEdit", LC("Изменить"), QKeySequence(Qt::CTRL | Qt::Key_O), &TfmFeedPrgTplEntryEditor::acEditExecute);
    action(acAddParams, "acAddParams", LC("Добавить параметры"), QKeySequence(Qt::CTRL | Qt::Key_Insert),
           &TfmFeedPrgTplEntryEditor::acAddParamsExecute);
    action(acDelParams, "acDelParams", LC("Удалить параметр"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
           &TfmFeedPrgTplEntryEditor::acDelParamsExecute);
    action(acMoveLeft, "acMoveLeft", LC("Сдвинуть влево"), {}, &TfmFeedPrgTplEntryEditor::acMoveLeftExecute);
    action(acMoveRight, "acMoveRight", LC("Сдвинуть вправо"), {}, &TfmFeedPrgTplEntryEditor::acMoveRightExecute);
    for (QAction* a : {acAddPhase, acAddParams, acDelPhase, acDelParams, acEdit, acMoveLeft, acMoveRight})
        dxToolbar->addAction(a);
    dgrDDB->setContextMenuPolicy(Qt::ActionsContextMenu);
    dgrDDB->addActions({acAddPhase, acDelPhase, acEdit, acAddParams, acDelParams});

    dgrDDB->Events().OnKeyDown = [this](TDBGridEh*, int& key, Qt::KeyboardModifiers modifiers) { GridKeyDown(key, modifiers); };
    // A null character replaces a typed percent sign or apostrophe, so neither reaches the cell.
    dgrDDB->Events().OnKeyPress = [](TDBGridEh*, QChar& key) {
        if (key == QLatin1Char('%') || key == QLatin1Char('\''))
            key = QChar();
    };
    // On a cell whose value is typed, a double click does nothing here and does not bring up the
    // message of ChooseCellValue.
    dgrDDB->Events().OnDblClick = [this](TDBGridEh*) {
        if (OnChoiceCell())
            ChooseCellValue();
    };
    // Which commands are enabled depends on the selected cell, so both a change of column and a
    // change of row have to update them.
    dgrDDB->Events().OnColEnter = [this](TDBGridEh*) { UpdateActions(); };
    connect(dgrDDB->Model(), &TDataSetTableModel::CurrentRowChanged, this, [this] { UpdateActions(); });
    Refresh(nullptr, false);
}

// FDM is a member and is destroyed right after this body, while the grid is a child widget deleted
// later by the base class; without this step the grid would still point to a table that is gone.
TfmFeedPrgTplEntryEditor::~TfmFeedPrgTplEntryEditor()
{
    // The grid lets go of the table before the data module goes.
    dgrDDB->SetDataSource(nullptr);
}

void TfmFeedPrgTplEntryEditor::SetReadOnly(bool value, const QString& why)
{
    FReadOnly = value;
    // The reason is kept just while the editor is locked, so an old one cannot turn up after the
    // editor is opened again.
    FReadOnlyWhy = value ? why : QString();
    dgrDDB->SetReadOnly(value);
    // Switches the grid's editing the opposite way to the read-only flag; UpdateActions then
    // disables the commands by the same flag.
    dgrDDB->SetEditing(!value);
    UpdateActions();
}

TFeedPrgTemplateItem* TfmFeedPrgTplEntryEditor::CurrentPhase() const
{
    // The phase belongs to the selected column and not to the row; null means that the column
    // stands for no phase.
    return FDM->GetFPTplItem(dgrDDB->SelectedField());
}

int TfmFeedPrgTplEntryEditor::CurrentParamID() const
{
    return FDM->GetCurrFPTplParamID();
}

bool TfmFeedPrgTplEntryEditor::OnChoiceCell() const
{
    // True on a phase cell whose value is picked from a list, the condition under which a double
    // click or Enter opens the value dialog.
    return CurrentPhase() && FDM->CurrentValueIsChosen();
}

// Takes a null template as well, which leaves the grid without data to edit and the commands
// disabled. With savePos false the cursor goes to the first column.
void TfmFeedPrgTplEntryEditor::Refresh(TFeedPrgTemplate* tpl, bool savePos)
{
    const auto cursor = HourGlassScope();
    // The position is taken before anything is cleared. The field's name is copied, since the
    // field itself may not survive BuildData.
    const int paramID = savePos ? CurrentParamID() : 0;
    const TField* field = savePos ? dgrDDB->SelectedField() : nullptr;
    const QString fieldName = field ? field->FieldName() : QString();
    const int column = savePos ? dgrDDB->SelectedIndex() : 0;
    FFPTpl = tpl;
    // The columns go before the data is rebuilt, and BuildColumns comes after it, because it reads
    // the new fields of mdsMainData.
    dgrDDB->Columns().Clear();
    FDM->BuildData(tpl);
    BuildColumns();
    // Back to the remembered parameter and phase.
    if (paramID != 0)
        FDM->mdsMainData.Locate(QStringLiteral("FP_TPL_PARAM_ID"), paramID);
    const TColumnEh* again = fieldName.isEmpty() ? nullptr : dgrDDB->FindFieldColumn(fieldName);
    // If the column is gone, its old index is used within the new bounds: after the phase in
    // column 2 is deleted, column 2 is what stood to its right. An index of 4 with four columns
    // left becomes 3. The count is tested first because clamp needs an upper bound that is not
    // below the lower one.
    if (dgrDDB->Columns().Count() > 0)
        dgrDDB->SetSelectedIndex(again ? again->Index() : std::clamp(column, 0, dgrDDB->Columns().Count() - 1));
    UpdateActions();
}

void TfmFeedPrgTplEntryEditor::BuildColumns()
{
    TColumnEh* name = AddGridColumn(dgrDDB, QStringLiteral("FP_TPL_PARAM_NAME"), {}, 0, 0, true, false, 260);
    name->SetColor(palette().button().color());
    const QFontMetrics metrics(dgrDDB->Titles().TitleFont());
    // Makes a column for each phase field, in field order, between the name on the left and the
    // total on the right; other fields are passed over.
    for (const auto& field : FDM->mdsMainData.Fields()) {
        if (!TdmFeedPrgTplEntryEditor::IsFPTplItemField(field.get()))
            continue;
        const QString title = field->DisplayLabel() + QStringLiteral("…");
        // A phase column is as wide as its title, within bounds.
        TColumnEh* phase = AddGridColumn(dgrDDB, field->FieldName(), title, 0, 0, false, false,
                                         std::clamp(metrics.horizontalAdvance(title) + 24, 110, 300));
        // The hint carries the whole title. With the width rule above, a title of 50 pixels gets
        // 110, one of 200 gets 224 and one of 400 gets 300, where it no longer fits.
        phase->Title().SetHint(title);
        phase->SetButtonStyle(cbsEllipsis);
        phase->OnEditButtonClick = [this](TDBGridEh*, TColumnEh*, bool& handled) {
            // Tells the grid that the click has been dealt with here.
            handled = true;
            ChooseCellValue();
        };
        // Computed, Boolean and enumerated values are not typed; the names of
        // chosen values read as words.
        phase->OnGetCellParams = [this](TColumnEh* column, bool, TColCellParamsEh& params) {
            params.ReadOnly = params.ReadOnly || !FDM->CanTypeInto(column->Field());
            if (FDM->CurrentValueIsChosen())
                params.Alignment = Qt::AlignLeft;
        };
    }
    AddGridColumn(dgrDDB, QStringLiteral("FP_TPL_PARAM_TOTAL"), {}, 0, 0, true, false, 110);
}

void TfmFeedPrgTplEntryEditor::ChooseCellValue()
{
    // Opens the value dialog for the current cell and stores the choice. The button is there on
    // every phase cell, so cells with typed values also arrive here and get a message instead.
    if (!FFPTpl || !FDM->HasRecords())
        return;
    TField* field = dgrDDB->SelectedField();
    TFeedPrgTemplateItem* phase = FDM->GetFPTplItem(field);
    if (!phase || !FDM->CurrentValueIsChosen()) {
        // A template of the program takes no value typed: the user hears why.
        AppMessageBox(FReadOnlyWhy.isEmpty() ? LC("Введите значение параметра в ячейку!") : FReadOnlyWhy, CONFMSG_INFO);
        return;
    }
    const int paramID = CurrentParamID();
    const TFeedPrgTemplateItemRow* stored = phase->GetRowByParamID(paramID);
    const bool isBoolean = FDM->GetCurrParamDataType() == rpdtBoolean;
    int value = TfmFeedPrgTplParamValueDlg::kNoValue;
    // No stored row means no value, which is kept apart from a stored 0.
    if (stored)
        value = static_cast<int>(std::trunc(stored->Value()));
    // A stored 0 in a Boolean row is shown as 2, the dialog's code for no. In an enumerated row 0
    // is left alone.
    if (isBoolean && stored && value == 0)
        value = 2;
    TParamStore params;
    params.SetVar(QStringLiteral("RowID"), paramID);
    params.SetVar(QStringLiteral("Name"), FDM->GetCurrFPTplParamName());
    params.SetVar(QStringLiteral("Type"), isBoolean ? 2 : 3);
    // A locked editor still opens the dialog, which then shows the value without letting it be
    // changed.
    params.SetVar(QStringLiteral("ReadOnly"), FReadOnly);
    params.SetVar(QStringLiteral("Value"), value);
    TfmFeedPrgTplParamValueDlg dialog(FContext);
    if (dialog.ShowDlg(&params) != mrOk)
        return;
    const int chosen = params.GetVar(QStringLiteral("Value")).toInt();
    QVariant result;
    // A null result clears the value. For a Boolean row 2 goes back to 0.0 and 1 becomes 1.0; for
    // an enumerated row the id itself is stored, so an id of 2 stays 2.
    if (chosen != TfmFeedPrgTplParamValueDlg::kNoValue)
        result = isBoolean && chosen == 2 ? 0.0 : static_cast<double>(chosen);
    // Two empty values or two equal numbers count as no change, and nothing is written. A Boolean
    // 0 opened as 2 and confirmed comes back as 0.0, equals the field and ends here.
    const bool same = result.isNull() ? field->IsNull() : !field->IsNull() && field->AsFloat() == result.toDouble();
    if (same)
        return;
    try {
        FDM->SetPhaseValue(*field, result);
    } catch (const EInputRefused& e) {
        AppMessageBox(e.Message(), CONFMSG_ERROR);
    }
}

void TfmFeedPrgTplEntryEditor::UpdateActions()
{
    // Adding needs just an editable template, deleting a parameter also a current row, and the
    // phase commands a phase column under the cursor.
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

void TfmFeedPrgTplEntryEditor::GridKeyDown(int& key, Qt::KeyboardModifiers modifiers)
{
    // The commands' keys, also where the window's shortcuts do not reach the grid.
    const QKeySequence pressed(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
    // Delete is named directly because acDelPhase has no shortcut of its own; the other keys are
    // taken from the actions, so a changed shortcut is followed here.
    const std::pair<QKeySequence, QAction*> keys[] = {
        {QKeySequence(Qt::Key_Delete), acDelPhase},
        {acAddPhase->shortcut(), acAddPhase},
        {acAddParams->shortcut(), acAddParams},
        {acDelParams->shortcut(), acDelParams},
        {acEdit->shortcut(), acEdit},
    };
    for (const auto& [sequence, command] : keys)
        if (pressed == sequence) {
            // The key is used up even when the command is disabled, so Delete in a locked grid
            // does not go on to the grid's own handling.
            key = 0;
            if (command->isEnabled())
                command->trigger();
            return;
        }
    // Enter opens the dialog on a cell with a chosen value. While a cell editor is open, or on a
    // typed value, the key is left to the grid.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !dgrDDB->EditorMode() && OnChoiceCell()) {
        key = 0;
        ChooseCellValue();
    }
}

void TfmFeedPrgTplEntryEditor::acAddPhaseExecute()
{
    if (!FFPTpl || FReadOnly)
        return;
    // The phase is created before the dialog opens, since the dialog edits an existing object.
    // This is why cancelling has to delete it again and rebuild the grid.
    TFeedPrgTemplateItem* phase = FDM->GetNewFPTplItem();
    if (TfmFeedPrgTplItemDlg::ShowDialog(FContext, *phase, FReadOnly, true) != mrOk) {
        phase->Delete();
        Refresh(FFPTpl, true);
        return;
    }
    Refresh(FFPTpl, true);
    // Refresh has put the cursor back on the old column, so the new phase is looked up by its
    // field name and selected.
    if (const TColumnEh* column = dgrDDB->FindFieldColumn(TdmFeedPrgTplEntryEditor::PhaseFieldName(phase->ID())))
        dgrDDB->SetSelectedIndex(column->Index());
    UpdateActions();
}

void TfmFeedPrgTplEntryEditor::acEditExecute()
{
    // The grid is rebuilt on OK alone, as the phase's name is part of its column; a cancelled
    // dialog has changed nothing.
    if (TFeedPrgTemplateItem* phase = CurrentPhase())
        if (TfmFeedPrgTplItemDlg::ShowDialog(FContext, *phase, FReadOnly, false) == mrOk)
            Refresh(FFPTpl, true);
}

void TfmFeedPrgTplEntryEditor::acDelPhaseExecute()
{
    // The column is needed twice, for the name in the question and for the field that tells which
    // phase to delete.
    const TColumnEh* column = dgrDDB->SelectedColumn();
    if (!CurrentPhase() || FReadOnly || !column)
        return;
    if (AppMessageBox(Fmt(LC("Удалить %s?"), column->Title().Caption()), CONFMSG_QUESTION, TMsgButtons::YesNo)
        != TMsgAnswer::Yes)
        return;
    // The grid is rebuilt just when the data module reports that the phase was deleted.
    if (FDM->DeleteFPTplItem(column->Field(), false))
        Refresh(FFPTpl, true);
}

void TfmFeedPrgTplEntryEditor::acAddParamsExecute()
{
    if (!FFPTpl || FReadOnly)
        return;
    std::vector<int> chosen;
    if (!TfmSelRacionParams::SelectParams(FContext, chosen))
        return;
    // The parameters go to the template and not to one phase; the grid is rebuilt once after the
    // loop, not for each parameter.
    for (const int paramID : chosen)
        FFPTpl->AddParam(paramID);
    if (!chosen.empty())
        Refresh(FFPTpl, true);
}

void TfmFeedPrgTplEntryEditor::acDelParamsExecute()
{
    // 0 means that no parameter row is current. The id is taken before the question, so the answer
    // applies to the row that was asked about.
    const int paramID = CurrentParamID();
    if (!FFPTpl || FReadOnly || paramID == 0)
        return;
    if (AppMessageBox(Fmt(LC("Удалить %s?"), FDM->GetCurrFPTplParamName()), CONFMSG_QUESTION, TMsgButtons::YesNo)
        != TMsgAnswer::Yes)
        return;
    // Removes the parameter from the template as a whole, whichever phase column is selected.
    FFPTpl->DeleteParam(paramID);
    Refresh(FFPTpl, true);
}

void TfmFeedPrgTplEntryEditor::acMoveLeftExecute()
{
    // The data module decides whether the phase can move and returns false if it did not. After a
    // move Refresh finds the column by its field name, so the cursor travels with the phase and
    // the command can be repeated.
    if (!FReadOnly && FDM->MoveLeftFPTplItem(dgrDDB->SelectedField()))
        Refresh(FFPTpl, true);
}

void TfmFeedPrgTplEntryEditor::acMoveRightExecute()
{
    if (!FReadOnly && FDM->MoveRightFPTplItem(dgrDDB->SelectedField()))
        Refresh(FFPTpl, true);
}
