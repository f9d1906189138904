/*
 * Edits how the raws of a recipe are loaded into the bunkers of the active line, and stores the
 * result with the parameters of the production cycle. Open reads the schema and any stored loading
 * into FLoading, which holds the rows and their rules; the grid shows them through FModel, and the
 * commands change the rows inside FModel->Change. CheckAndSave checks the loading and writes it
 * within the session, and done ends the session with a commit or a rollback. The order in the
 * constructor matters, as each step uses what the one before it made.
 */
#include "technology/forms/LoadRcpTechSchema.h"

#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "core/ParamStore.h"
#include "technology/forms/LoadRcpTechSchemaModel.h"
#include "technology/forms/RcpPercent.h"
#include "technology/forms/TechCardReport.h"
#include "technology/schema/TechSchema.h"
#include "technology/storage/RcpLoadingStore.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The grid's cells: the raw column edits through the recipe's raw list
// (bound to the bunker's dosing units while the binding is on), and the
// last row of a dosing unit's block is underlined while the blocks are shown.
class TLoadingDelegate : public QStyledItemDelegate {
public:
    // The form is the delegate's parent and so deletes it, which a view does not do for its
    // delegate. The references to the form and its store stay usable for as long as the delegate
    // is in use.
    TLoadingDelegate(TfmLoadRcpTechSchema& form, TRcpLoadingStore& store)
        : QStyledItemDelegate(&form), FForm(form), FStore(store)
    {
    }

    // Only the raw column gets a list of its own; the others use the standard editor. Each entry
    // shows the raw's name and carries its ID as data, and it is the ID that the two methods below
    // compare and write.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() != TLoadRcpTechSchemaModel::colRawView)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("cbxRawView"));
        combo->setMaxVisibleItems(18);
        TRcpTechLoading& l = FForm.Loading();
        std::vector<int> ids;
        // With the binding on, the list is narrowed to the raws allowed for this row's bunker,
        // found from the groups allowed for a dosing unit model. With it off, the whole raw list
        // of the recipe is offered.
        if (FForm.acSetRawBindingDozator->isChecked())
            ids = l.RawsForBunker(index.row(), [this](int model) { return FStore.AllowedRawGroups(model); });
        else
            for (const TLoadRcpRaw& r : l.RawList())
                ids.push_back(r.RawID);
        for (int id : ids)
            if (id != TRcpTechLoading::kPremixRaw)
                combo->addItem(l.RawName(id), id);
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // When the cell's raw is not in the list, findData gives -1 and the combo box stands
            // with nothing selected.
            combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole)));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // Without a selection nothing is written, so opening and leaving the list does not
            // clear a raw that it does not offer. An unchanged choice is not written either, which
            // spares the model a change that is none.
            if (combo->currentIndex() >= 0 && combo->currentData() != index.data(Qt::EditRole))
                model->setData(index, combo->currentData(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // The model marks the last row of a block with -1 under the user role. The line is drawn
        // after the cell itself, as the cell's background would cover it otherwise.
        if (FForm.acShowLineBlock->isChecked() && index.data(Qt::UserRole).toInt() == -1) {
            // The same painter goes on to draw other cells, so its pen is put back afterwards.
            painter->save();
            painter->setPen(Qt::black);
            const int left = index.column() == 0 ? option.rect.left() + 12 : option.rect.left();
            painter->drawLine(left, option.rect.bottom(), option.rect.right(), option.rect.bottom());
            painter->restore();
        }
    }

private:
    TfmLoadRcpTechSchema& FForm;
    TRcpLoadingStore& FStore;
};

// Makes an action and registers it with the owner, so that its shortcut works even where the
// action is in no toolbar. The checked state is set here, before CreateActions connects any
// handler, so the initial state triggers nothing.
QAction* NewAction(QWidget* owner, const char* name, const QString& caption, bool checkable = false, bool checked = false,
                   const QKeySequence& key = {})
{
    auto* a = new QAction(caption, owner);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(checkable);
    a->setChecked(checked);
    if (!key.isEmpty())
        a->setShortcut(key);
    owner->addAction(a);
    return a;
}

} // namespace

// The actions come before Open, which sets one of them; the grid and the parameter fields come
// after it, as they need FLoading and FParamsRead. AfterFill is last because it selects a cell and
// may ask a question.
TfmLoadRcpTechSchema::TfmLoadRcpTechSchema(TFbDatabase* db, int rcpID, TLoadRcpTechCardInfo card, QWidget* parent,
                                           const TAppContext* context)
    : QDialog(parent), FDb(db), fRCP_ID(rcpID), FCard(std::move(card))
{
    setObjectName(QStringLiteral("fmLoadRcpTechSchema"));
    FSession = std::make_unique<TRcpLoadingSession>(db);
    FStore = &FSession->Store();
    CreateActions();
    FOpenError = Open();
    // The form is left half built, without grid, layout or buttons. A caller must look at
    // OpenError before showing it, as Execute does.
    if (FOpenError != 0)
        return;
    CreateGrid();
    CreateTechParams();
    // The percent window needs the application context. Without one it is not made, and its
    // command stays hidden, so the handler never meets a null pointer.
    if (context) {
        TParamStore params;
        params.SetVar(QStringLiteral("SelKey"), fRCP_ID);
        FRcpPercent = TfmRcpPercent::CreateHidden(*context, this, params);
        acShowPercent->setVisible(true);
        connect(acShowPercent, &QAction::toggled, this, [this](bool on) { FRcpPercent->setVisible(on); });
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("bbOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("bbCancel"));
    // The save comes first and closing depends on it: on false the window stays open for further
    // editing.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (CheckAndSave())
            done(QDialog::Accepted);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { done(QDialog::Rejected); });
    FStatus = new QStatusBar(this);
    FStatus->setObjectName(QStringLiteral("stbMain"));
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(FMenu);
    layout->addWidget(FTools);
    layout->addWidget(pnlTechParam);
    layout->addWidget(dgrDDB, 1);
    layout->addWidget(buttons);
    layout->addWidget(FStatus);
    SetCaption();
    resize(1400, 760);
    AfterFill();
}

TfmLoadRcpTechSchema::~TfmLoadRcpTechSchema() = default;

// True means that the window was closed with Ok. It is false both when the form could not be
// opened, the reason having been shown, and when it was closed in another way.
bool TfmLoadRcpTechSchema::Execute(TFbDatabase* db, int rcpID, TLoadRcpTechCardInfo card, QWidget* parent,
                                   const TAppContext* context)
{
    TfmLoadRcpTechSchema form(db, rcpID, std::move(card), parent, context);
    if (form.OpenError() != 0)
        return false;
    return form.exec() == QDialog::Accepted;
}

// Returns 0 when the loading is ready, otherwise the code of the failure, after showing its text.
// FLoading is built over the schema, so FSchema has to be made first and kept for as long as
// FLoading is used.
int TfmLoadRcpTechSchema::Open()
{
    fRow_ID = FSession->ActiveSchemaID();
    // An ID of 0 means that there is no active schema, and without one there are no bunkers to
    // load.
    if (fRow_ID == 0) {
        AppMessageBox(TRcpTechLoading::PrepareErrorText(2), CONFMSG_ERROR);
        return 2;
    }
    FSchema = std::make_unique<TTechSchema>(FSession->Source(), fRow_ID);
    FLoading = std::make_unique<TRcpTechLoading>(*FSchema, FStore->RcpRaws(fRCP_ID));
    if (const int code = FLoading->Prepare()) {
        AppMessageBox(TRcpTechLoading::PrepareErrorText(code), CONFMSG_ERROR);
        return code;
    }
    FLimits = FStore->DozatorLimits();
    const std::optional<TRcpTechSchemaTexts> stored = FSession->ReadLoading(fRCP_ID, fRow_ID);
    fLoadingRawByBunker = stored.has_value();
    TListInfBunkerEx saved;
    int read = TRcpTechLoadingText::kNoRow;
    // Three cases are told apart for Fill: no stored row, a row with empty data, and a row whose
    // text was parsed, with the parser's own code. Fill gets that code together with the rows
    // read.
    if (stored)
        read = stored->Data.isEmpty() ? TRcpTechLoadingText::kEmpty
                                      : TRcpTechLoadingText::ParseLoading(TRcpTechLoadingText::FromStored(stored->Data), saved);
    FLoading->Fill(read, std::move(saved));
    // Brings the menu's check mark in line with the loading just filled.
    acDuplicationCompnt->setChecked(FLoading->Duplicates());
    TTechParams params;
    if (stored)
        TRcpTechLoadingText::ParseTechParams(TRcpTechLoadingText::FromStored(stored->TechParams), params);
    // Kept until CreateTechParams, since the fields do not exist yet. With nothing stored these
    // are the default parameters.
    FParamsRead = params;
    return 0;
}

void TfmLoadRcpTechSchema::CreateActions()
{
    acPrintTechCard = NewAction(this, "acPrintTechCard", LC("Печать"), false, false, QKeySequence(Qt::Key_F9));
    acShowPercent = NewAction(this, "acShowPercent", LC("Показать %-ввода компонентов"), true, false);
    // Shown by the constructor once the percent window exists.
    acShowPercent->setVisible(false);
    acCorrectRcpPercent = NewAction(this, "acCorrectRcpPercent", LC("Исправить %-ввода компонентов"), false, false,
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    acAutoOrderLoading = NewAction(this, "acAutoOrderLoading", LC("Автоматический порядок загрузки"), true, true);
    acRecordUp = NewAction(this, "acRecordUp", LC("Переместить бункер вверх"));
    acRecordDown = NewAction(this, "acRecordDown", LC("Переместить бункер вниз"));
    acShowLineBlock = NewAction(this, "acShowLineBlock", LC("Разделять блоки с дозаторами"), true, true);
    acIlluminationBunker = NewAction(this, "acIlluminationBunker", LC("Подсвечивать компоненты предсмеси"), true, true);
    acSortedByDozator = NewAction(this, "acSortedByDozator", LC("Отсортировать бункеры по дозаторам"));
    acCommonReset = NewAction(this, "acCommonReset", LC("Сбросить настройки загрузки сырья"), false, false,
                              QKeySequence(Qt::Key_F5));
    acCheckLoadingRaw = NewAction(this, "acCheckLoadingRaw", LC("Проверка на корректность загрузки"), true, true);
    acDuplicationCompnt = NewAction(this, "acDuplicationCompnt", LC("Дублирующиеся компоненты"), true, false);
    acSetRawBindingDozator = NewAction(this, "acSetRawBindingDozator", LC("Привязка компонентов за дозатором"), true, false);
    tbSettingEx = NewAction(this, "tbSettingEx", LC("Характеристики производственного цикла"), true, true);

    FMenu = new QMenuBar(this);
    QMenu* service = FMenu->addMenu(LC("Сервис"));
    service->addActions({acShowPercent, acCorrectRcpPercent});
    service->addSeparator();
    service->addAction(acPrintTechCard);
    QMenu* view = FMenu->addMenu(LC("Вид"));
    view->addActions({acAutoOrderLoading, acRecordUp, acRecordDown});
    view->addSeparator();
    view->addActions({acShowLineBlock, acIlluminationBunker});
    view->addSeparator();
    view->addAction(acSortedByDozator);
    QMenu* settings = FMenu->addMenu(LC("Настройка"));
    settings->addActions({acCommonReset, acCheckLoadingRaw, acDuplicationCompnt, acSetRawBindingDozator});
    FTools = new QToolBar(this);
    FTools->setObjectName(QStringLiteral("tbMain"));
    FTools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FTools->addActions({acPrintTechCard, acCorrectRcpPercent, acRecordUp, acRecordDown, acSortedByDozator, acCommonReset,
                        tbSettingEx});

    // The rows are changed inside FModel->Change and not on FLoading directly, because the grid
    // reads them through the model. Sorting, resetting and moving follow the same rule.
    connect(acCorrectRcpPercent, &QAction::triggered, this, [this] {
        FModel->Change([this] { FLoading->CorrectRcpPercent(); });
    });
    connect(acAutoOrderLoading, &QAction::toggled, this, [this](bool on) { FLoading->SetAutoOrder(on); });
    connect(acRecordUp, &QAction::triggered, this, [this] { MoveCurrent(true); });
    connect(acRecordDown, &QAction::triggered, this, [this] { MoveCurrent(false); });
    connect(acShowLineBlock, &QAction::toggled, this, [this] { dgrDDB->viewport()->update(); });
    connect(acIlluminationBunker, &QAction::toggled, this, [this] { CurrentChanged(); });
    connect(acSortedByDozator, &QAction::triggered, this, [this] {
        // Sorting gives the bunker another row number, so its RowID is noted beforehand and looked
        // up again afterwards to keep the same bunker current. 0 stands for no current row.
        const int rowID = dgrDDB->currentIndex().isValid() ? FLoading->Rows()[static_cast<size_t>(dgrDDB->currentIndex().row())].RowID : 0;
        FModel->Change([this] { FLoading->SortByDozator(); });
        if (rowID)
            dgrDDB->setCurrentIndex(FModel->index(FLoading->RowOf(rowID), TLoadRcpTechSchemaModel::colRawView));
    });
    connect(acCommonReset, &QAction::triggered, this, [this] {
        bool done = false;
        FModel->Change([&] { done = FLoading->Reset(); });
        // The result is looked at after Change has returned, so the message box does not open in
        // the middle of a model change.
        if (!done) {
            AppMessageBox(LC("Не удалось установить содержимое бункеров по умолчанию."), CONFMSG_ERROR);
            return;
        }
        SetCaption();
        // A reset can change both whether the loading is the default one and whether it has
        // duplicates, so the caption and the check mark are refreshed.
        acDuplicationCompnt->setChecked(FLoading->Duplicates());
    });
    connect(acDuplicationCompnt, &QAction::toggled, this, [this](bool on) {
        // The action exists before Open has made the loading, so the pointer is tested. The same
        // holds for the parameter panel in the handler further down.
        if (FLoading)
            FLoading->SetDuplicates(on);
    });
    connect(acPrintTechCard, &QAction::triggered, this, [this] { PrintTechCard(); });
    connect(tbSettingEx, &QAction::toggled, this, [this](bool on) {
        if (pnlTechParam)
            pnlTechParam->setVisible(on);
    });
}

void TfmLoadRcpTechSchema::CreateGrid()
{
    FModel = new TLoadRcpTechSchemaModel(*FLoading, this);
    // The model reports a refused percent through this callback, and the form turns it into a
    // message.
    FModel->OnRefused = [this](int row, TRcpTechLoading::TPercentOutcome outcome, double typed) {
        ShowRefusal(row, outcome, typed);
    };
    dgrDDB = new QTableView(this);
    dgrDDB->setObjectName(QStringLiteral("dgrDDB"));
    dgrDDB->setModel(FModel);
    dgrDDB->setItemDelegate(new TLoadingDelegate(*this, *FStore));
    dgrDDB->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    dgrDDB->setSelectionMode(QAbstractItemView::SingleSelection);
    dgrDDB->verticalHeader()->hide();
    dgrDDB->verticalHeader()->setDefaultSectionSize(22);
    dgrDDB->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter) | Qt::Alignment(Qt::TextWordWrap));
    dgrDDB->horizontalHeader()->setMinimumHeight(52);
    // There must be a width for every column of the model, as the loop below runs to colCount and
    // indexes this array.
    const int widths[] = {270, 120, 150, 150, 270, 180, 150, 110};
    for (int c = 0; c < TLoadRcpTechSchemaModel::colCount; ++c)
        dgrDDB->setColumnWidth(c, widths[c]);
    // A reset of the model is connected as well as a move of the current cell, because the
    // highlighted rows and the status text depend on both.
    connect(dgrDDB->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { CurrentChanged(); });
    connect(FModel, &QAbstractItemModel::modelReset, this, [this] { CurrentChanged(); });
}

// Builds the eight parameter fields from a table. The position in the table is the link to the
// stored values: field number i shows FParamsRead.Values[i], and TechParams reads it back to the
// same index, so a reordered table would swap stored values.
void TfmLoadRcpTechSchema::CreateTechParams()
{
    pnlTechParam = new QWidget(this);
    pnlTechParam->setObjectName(QStringLiteral("pnlTechParam"));
    auto* row = new QHBoxLayout(pnlTechParam);
    row->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* Name;
        const char* Label;
        const char* Group;
    } edits[] = {
        {"edtSieveDiametrSide", "Боковое, мм:", "Диаметр сита"},
        {"edtSieveDiametrLower", "Нижнее, мм:", nullptr},
        {"edtGranuleDiametr", "Диаметр, мм:", "Размер гранулы"},
        {"edtGranuleSize", "Длина, мм:", nullptr},
        {"edtUVM", "УВМ, %", "Ввод масла"},
        {"edtUFN", "УФН, %", nullptr},
        {"edtMixTime", "Время смешивания, сек:", "Дополнительные характиристики"},
        {"edtGranuleTemperature", "Температура гранулирования, С:", nullptr},
    };
    QFormLayout* form = nullptr;
    for (size_t i = 0; i < std::size(edits); ++i) {
        // An entry with a group title opens a new box, and entries with a null title join the box
        // opened last. So edtUVM starts a box and edtUFN lands in the same one. The first entry
        // needs a title, because there is no form layout before it.
        if (edits[i].Group) {
            auto* group = new QGroupBox(LC(edits[i].Group), pnlTechParam);
            form = new QFormLayout(group);
            row->addWidget(group);
        }
        auto* edit = new QLineEdit(pnlTechParam);
        edit->setObjectName(QString::fromLatin1(edits[i].Name));
        auto* validator = new QDoubleValidator(1E-16, 1000000000, 6, edit);
        validator->setNotation(QDoubleValidator::StandardNotation);
        edit->setValidator(validator);
        edit->setText(FParamsRead.Values[i]);
        form->addRow(LC(edits[i].Label), edit);
        FParamEdits.push_back(edit);
    }
}

// Collects the texts as they now stand in the fields, saved or not. The loop stops at the shorter
// of the two lists, so it gives default values if the fields were never made.
TTechParams TfmLoadRcpTechSchema::TechParams() const
{
    TTechParams params;
    for (size_t i = 0; i < FParamEdits.size() && i < params.Values.size(); ++i)
        params.Values[i] = FParamEdits[i]->text();
    return params;
}

void TfmLoadRcpTechSchema::SetCaption()
{
    setWindowTitle(LC("Загрузка сырья в бункеры") + (FLoading->ByDefault() ? LC(" (по умолчанию)") : QString()));
}

// Selects the first row, then compares a stored loading with the recipe. A default loading is not
// compared.
void TfmLoadRcpTechSchema::AfterFill()
{
    acSetRawBindingDozator->setChecked(false);
    if (!FLoading->Rows().empty())
        dgrDDB->setCurrentIndex(FModel->index(0, TLoadRcpTechSchemaModel::colRawView));
    if (!FLoading->ByDefault())
        CheckRcpChanged();
}

// Two questions decide the outcome. A changed recipe with matching percents brings a warning only;
// a changed recipe with differing percents asks before recalculating; differing percents alone are
// corrected without a question; with neither, nothing happens.
void TfmLoadRcpTechSchema::CheckRcpChanged()
{
    const bool mismatch = FLoading->HasPercentMismatch();
    if (FLoading->RcpChanged() != 0) {
        if (!mismatch)
            AppMessageBox(LC("Состав рецепта был изменен."), CONFMSG_WARNING);
        else if (AppMessageBox(LC("Состав рецепта был изменен.\r\nПроизвести перерасчет %-ввода компонентов?"),
                               CONFMSG_QUESTION, TMsgButtons::YesNo) == TMsgAnswer::Yes)
            FModel->Change([this] { FLoading->CorrectRcpPercent(); });
    } else if (mismatch) {
        FModel->Change([this] { FLoading->CorrectRcpPercent(); });
    }
}

void TfmLoadRcpTechSchema::MoveCurrent(bool up)
{
    const QModelIndex current = dgrDDB->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    // Set inside Change and read after it, so the selection follows the bunker only when the row
    // really moved. A refused move leaves the current cell where it was.
    bool moved = false;
    FModel->Change([&] { moved = FLoading->MoveRow(row, up); });
    if (moved)
        dgrDDB->setCurrentIndex(FModel->index(up ? row - 1 : row + 1, current.column()));
}

// Refreshes what depends on the current row: the highlighted components of a premix and the status
// line naming the bunker's dosing unit.
void TfmLoadRcpTechSchema::CurrentChanged()
{
    const QModelIndex current = dgrDDB ? dgrDDB->currentIndex() : QModelIndex();
    // An empty list takes the highlighting away, which is what happens with the option off or no
    // current cell.
    FModel->SetHighlighted(acIlluminationBunker->isChecked() && current.isValid() ? FLoading->PremixChildren(current.row())
                                                                                 : TDynArrOfInt{});
    // The status bar is made after the grid, so it is tested before use.
    if (!current.isValid() || !FStatus)
        return;
    const TLoadingRow& row = FLoading->Rows()[static_cast<size_t>(current.row())];
    // The rows do not name their dosing unit, so the units are searched for the one whose bunkers
    // include this row. NumBunker in those lists is matched with the row's RowID, not with the
    // bunker number shown to the user.
    for (const TBunkersByDozator& d : FLoading->DozWithBunkers())
        for (const TInfBunker& b : d.Bunkers)
            if (b.NumBunker == row.RowID) {
                FStatus->showMessage(row.NumBunker + LC(" подключен: ") +
                                     FStore->DozatorName(d.Dozator.EquipmentID, d.Dozator.ModelID));
                return;
            }
}

// An outcome without a text is passed over in silence. The four outcomes listed are shown as
// warnings, the rest as errors.
void TfmLoadRcpTechSchema::ShowRefusal(int row, TRcpTechLoading::TPercentOutcome outcome, double typed)
{
    const QString text = FLoading->PercentOutcomeText(row, outcome, typed);
    if (text.isEmpty())
        return;
    const bool warning = outcome == TRcpTechLoading::poPremixAutomatic || outcome == TRcpTechLoading::poBelowComponents ||
                         outcome == TRcpTechLoading::poNoWheatInPremix || outcome == TRcpTechLoading::poNotEnoughWheat;
    AppMessageBox(text, warning ? CONFMSG_WARNING : CONFMSG_ERROR);
}

// Returns whether the window may close. The check can be switched off by its menu command, and the
// loading is then written as it stands.
bool TfmLoadRcpTechSchema::CheckAndSave()
{
    // An edit still open in the grid is posted first.
    if (QWidget* editor = dgrDDB->indexWidget(dgrDDB->currentIndex()); editor && editor == QApplication::focusWidget()) {
        // The value is committed before the editor is closed, as closing the editor first would
        // lose what was typed. The check below then sees the new value.
        emit dgrDDB->itemDelegate()->commitData(editor);
        emit dgrDDB->itemDelegate()->closeEditor(editor);
    }
    if (acCheckLoadingRaw->isChecked()) {
        const TLoadingCheck check = FLoading->Check(FLimits);
        // Below a dosing unit's minimum the unit still doses, less precisely:
        // the user decides.
        const bool accepted = check.Code == 9 &&
                              AppMessageBox(check.Text + QStringLiteral("\r\n\r\n") + LC("Сохранить изменения?"),
                                            CONFMSG_QUESTION, TMsgButtons::YesNo) == TMsgAnswer::Yes;
        // Code 0 goes straight on to saving. Code 9 goes on only if the user agreed, and otherwise
        // returns without a second message, since its text was in the question. Any other code is
        // an error that cannot be overridden.
        if (check.Code != 0 && !accepted) {
            if (check.Code == 9) {
                // A bunker of 0 means that the finding concerns no single row; otherwise the
                // cursor is put on the percent to be corrected.
                if (check.Bunker)
                    dgrDDB->setCurrentIndex(FModel->index(FLoading->RowOf(check.Bunker), TLoadRcpTechSchemaModel::colRawPercent));
                return false;
            }
            AppMessageBox(check.Text, CONFMSG_ERROR);
            if (check.Bunker)
                dgrDDB->setCurrentIndex(FModel->index(FLoading->RowOf(check.Bunker), TLoadRcpTechSchemaModel::colRawPercent));
            return false;
        }
    }
    return SaveLoadingToDB();
}

// Writes the loading and the parameters as texts within the session; the commit is left to done.
// The result tells whether the window may close, which is not the same as whether the write
// succeeded.
bool TfmLoadRcpTechSchema::SaveLoadingToDB()
{
    if (FLoading->Rows().empty())
        return false;
    TRcpTechSchemaTexts texts;
    texts.Data = TRcpTechLoadingText::ToStored(TRcpTechLoadingText::FormatLoading(FLoading->GridRows()));
    texts.TechParams = TRcpTechLoadingText::ToStored(TRcpTechLoadingText::FormatTechParams(TechParams()));
    if (FSession->WriteLoading(fRCP_ID, fRow_ID, texts)) {
        fLoadingRawByBunker = true;
        return true;
    }
    // After a failed write the user chooses: Yes returns false and keeps the window open, any
    // other answer returns true and lets it close.
    return AppMessageBox(LC("Не удалось сохранить настройки загрузки сырья в бункеры.\r\nПродолжить редактирование?"),
                         CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes;
}

// All ways of closing meet here, since QDialog sends Escape and the title bar's button through it
// as well. Accepted comes after CheckAndSave has run, so it only commits; any other result first
// asks about the changes.
void TfmLoadRcpTechSchema::done(int result)
{
    if (result == QDialog::Accepted) {
        FSession->Commit();
        QDialog::done(result);
        return;
    }
    if (FLoading && FOpenError == 0) {
        const TMsgAnswer answer = AppMessageBox(LC("Сохранить изменения?"), CONFMSG_QUESTION, TMsgButtons::YesNoCancel);
        // Returning without calling the base class leaves the window open. The same applies when a
        // save asked for here does not succeed.
        if (answer == TMsgAnswer::Cancel)
            return;
        if (answer == TMsgAnswer::Yes) {
            if (!CheckAndSave())
                return;
            // A failing commit closes the window all the same.
            FSession->Commit();
        }
    }
    // Ends the session on every path but the accepted one: after No, after a save that has been
    // committed, and when the loading never opened and no question was asked.
    FSession->Rollback();
    QDialog::done(result);
}

void TfmLoadRcpTechSchema::keyPressEvent(QKeyEvent* event)
{
    // Rows are never inserted or deleted here.
    if (event->key() == Qt::Key_Insert || event->key() == Qt::Key_Delete) {
        // Accepting the event ends its handling here, so it does not go on to the parent widget.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Prints the loading and parameters as they stand in the window, including changes not yet saved.
// The raws are checked first even when the check before saving is switched off, and an error stops
// the report. The result is false if that check fails, otherwise that of the report.
bool TfmLoadRcpTechSchema::PrintTechCard(const QString& pdfFile)
{
    const TLoadingCheck check = FLoading->CheckLoadedRaws();
    if (check.Code != 0) {
        AppMessageBox(check.Text, CONFMSG_ERROR);
        return false;
    }
    return ShowTechCardReport(*FLoading, FCard, TechParams(), FStore, this, pdfFile);
}
