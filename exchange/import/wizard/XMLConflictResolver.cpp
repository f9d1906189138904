/*
 * Builds one resolver page: a grid of incoming objects with an action column on the left, the
 * database candidates with a search box on the right. RefreshData brings in a list and may be
 * called again for another one. Buttons, menus and double clicks end in the same few actions,
 * which hand the decision for the current row to the model FDM; an action picked in the grid gets
 * there by posting the row. The model's data source reports back, and the state of the commands is
 * worked out from its current row.
 */
#include "exchange/import/wizard/XMLConflictResolver.h"

#include "core/forms/FormSupport.h"
#include "core/forms/WidgetKit.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The minimum width of 1 lets a long title be cut off instead of forcing its pane to stay wide;
// the tooltip still gives the whole text.
QLabel* BoldTitle(QWidget* parent, const char* name, const QString& text)
{
    auto* l = Named(new QLabel(text, parent), name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setToolTip(text);
    l->setMinimumWidth(1);
    return l;
}

} // namespace

// The order matters: the tool buttons of the layout take the actions as their defaults, and the
// columns need both grids. Translation comes last, when the widgets it works on exist.
TfmXMLConflictResolver::TfmXMLConflictResolver(QWidget* parent) : QWidget(parent), FDM(std::make_unique<TdmXMLConflictResolver>())
{
    setObjectName(QStringLiteral("fmXMLConflictResolver"));
    BuildCommands();
    BuildLayout();
    SetUpColumns();
    // The data source reports changes of the table, so the commands follow the current row without
    // the grid's help.
    connect(&FDM->dsBadImpObjects, &TDataSource::DataChanged, this, [this](TField*) { UpdateCommands(); });
    UpdateCommands();
    TranslateForm(this);
}

// FDM is a member and would be destroyed before QWidget deletes its children, leaving the grids
// bound to tables that are gone. Deleting a child here also takes it off its parent, so it is not
// deleted twice.
TfmXMLConflictResolver::~TfmXMLConflictResolver()
{
    // The grids go before the tables they show.
    delete dgrBadImpObjects;
    delete dgrMatchObjects;
}

// The row background for a decision. A value outside the enumeration gives an invalid QColor.
QColor TfmXMLConflictResolver::ActionColor(TObjectAction action)
{
    switch (action) {
    case oaUnAssigned: return QColor(255, 215, 215);
    case oaMapOnExisting: return QColor(255, 255, 206);
    case oaAddAsNew: return QColor(210, 255, 210);
    case oaIgnore: return QColor(216, 216, 216);
    }
    return {};
}

void TfmXMLConflictResolver::BuildCommands()
{
    // The captions come from ActionName, as do the choices of the grid's action column, so both
    // show the same words.
    acUnAssigned = NewAction(this, "acUnAssigned", TdmXMLConflictResolver::ActionName(oaUnAssigned),
                             {.Icon = "edit-undo", .Hint = QStringLiteral("Отменить сопоставление для выбранного объекта")});
    acMapped = NewAction(this, "acMapped", TdmXMLConflictResolver::ActionName(oaMapOnExisting),
                         {.Icon = "go-previous", .Hint = QStringLiteral("Сопоставить выделенные объекты")});
    acAdded = NewAction(this, "acAdded", TdmXMLConflictResolver::ActionName(oaAddAsNew));
    acIgnored = NewAction(this, "acIgnored", TdmXMLConflictResolver::ActionName(oaIgnore));
    acAddedAll = NewAction(this, "acAddedAll", QStringLiteral("Добавить как новый для всех"));
    connect(acUnAssigned, &QAction::triggered, this, [this] { RunAction(oaUnAssigned); });
    connect(acMapped, &QAction::triggered, this, [this] { RunAction(oaMapOnExisting); });
    connect(acAdded, &QAction::triggered, this, [this] { RunAction(oaAddAsNew); });
    connect(acIgnored, &QAction::triggered, this, [this] { RunAction(oaIgnore); });
    // Works on the undecided rows, whichever row is current. The same list is then loaded again to
    // rebuild the tables from the holders.
    connect(acAddedAll, &QAction::triggered, this, [this] {
        RunReported([this] {
            FDM->SetActioAllnBadObject(oaAddAsNew);
            RefreshData(FDM->BadImpObjList());
        });
    });

    pmMain = Named(new QMenu(this), "pmMain");
    // A heading rather than a command: nothing is connected to it, and being the default action
    // only makes it stand out.
    QAction* title = pmMain->addAction(QStringLiteral("Что нужно сделать с объектом? - варианты:"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    pmMain->setDefaultAction(title);
    pmMain->addSeparator();
    pmMain->addActions({acUnAssigned, acMapped, acAdded, acIgnored});
    pmMain->addSeparator();
    pmMain->addAction(acAddedAll);

    // The candidates' menu has entries of its own because its captions are longer than those of
    // the shared actions. They only pass the click on, so the behaviour stays in one place.
    pmMathObject = Named(new QMenu(this), "pmMathObject");
    QAction* map = pmMathObject->addAction(acMapped->icon(), QStringLiteral("Сопоставить выделенные объекты"));
    QAction* unmap = pmMathObject->addAction(acUnAssigned->icon(), QStringLiteral("Отменить сопоставление для выбранного объекта"));
    connect(map, &QAction::triggered, acMapped, &QAction::trigger);
    connect(unmap, &QAction::triggered, acUnAssigned, &QAction::trigger);
}

void TfmXMLConflictResolver::BuildLayout()
{
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* splitter = Named(new QSplitter(Qt::Horizontal, this), "Splitter");
    root->addWidget(splitter);

    auto* left = Named(new QWidget(splitter), "pnlBadImpObjects");
    auto* leftBox = new QHBoxLayout(left);
    leftBox->setContentsMargins(0, 0, 0, 0);
    auto* leftGrid = new QVBoxLayout;
    lbBadImpObjects = BoldTitle(left, "lbBadImpObjects", QStringLiteral("Объекты импорта, для которых необходимо указать дальнейшие действия"));
    leftGrid->addWidget(lbBadImpObjects);
    dgrBadImpObjects = NewNamed<TDBGridEh>(left, "dgrBadImpObjects");
    dgrBadImpObjects->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dgrBadImpObjects, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmMain->popup(dgrBadImpObjects->viewport()->mapToGlobal(at)); });
    leftGrid->addWidget(dgrBadImpObjects, 1);
    leftBox->addLayout(leftGrid, 1);
    auto* buttons = new QVBoxLayout;
    btnMapped = NewNamed<QToolButton>(left, "btnMapped");
    btnMapped->setDefaultAction(acMapped);
    btnUnAssigned = NewNamed<QToolButton>(left, "btnUnAssigned");
    btnUnAssigned->setDefaultAction(acUnAssigned);
    buttons->addStretch();
    buttons->addWidget(btnMapped);
    buttons->addWidget(btnUnAssigned);
    buttons->addStretch();
    leftBox->addLayout(buttons);

    auto* right = Named(new QWidget(splitter), "pnlMatchObjects");
    auto* rightBox = new QVBoxLayout(right);
    rightBox->setContentsMargins(0, 0, 0, 0);
    lbMatchObjects = BoldTitle(right, "lbMatchObjects", QStringLiteral("Объкты для сопоставления"));
    rightBox->addWidget(lbMatchObjects);
    dgrMatchObjects = NewNamed<TDBGridEh>(right, "dgrMatchObjects");
    dgrMatchObjects->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dgrMatchObjects, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmMathObject->popup(dgrMatchObjects->viewport()->mapToGlobal(at)); });
    rightBox->addWidget(dgrMatchObjects, 1);
    auto* search = new QHBoxLayout;
    QLabel* lbSearch = BoldTitle(right, "lbSearch", QStringLiteral("Поиск:"));
    search->addWidget(lbSearch);
    edtSearchMatchObject = NewNamed<QLineEdit>(right, "edtSearchMatchObject");
    edtSearchMatchObject->setToolTip(QStringLiteral("Введите название для поиска"));
    search->addWidget(edtSearchMatchObject, 1);
    btnClearSearch = NewNamed<QToolButton>(right, "btnClearSearch");
    btnClearSearch->setText(QStringLiteral("X"));
    btnClearSearch->setToolTip(QStringLiteral("Очистить поиск"));
    search->addWidget(btnClearSearch);
    rightBox->addLayout(search);
    splitter->addWidget(left);
    splitter->addWidget(right);
    // The candidates keep their width; the undecided objects take the rest.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    right->setMinimumWidth(200);
    FSplitter = splitter;

    // Filters while the user types. Enter applies the same text once more.
    connect(edtSearchMatchObject, &QLineEdit::textChanged, this, [this](const QString& text) { FDM->FilterMatchObjList(text); });
    connect(edtSearchMatchObject, &QLineEdit::returnPressed, this, [this] { FDM->FilterMatchObjList(edtSearchMatchObject->text()); });
    connect(btnClearSearch, &QToolButton::clicked, this, [this] {
        // Clearing emits textChanged, which lifts the filter, so the model is not called here.
        edtSearchMatchObject->clear();
        // Pending events run first, so the check below sees the box as it is after them; a hidden
        // or disabled box is not given the focus.
        QApplication::processEvents();
        if (edtSearchMatchObject->isEnabled() && edtSearchMatchObject->isVisible())
            edtSearchMatchObject->setFocus();
    });
}

void TfmXMLConflictResolver::SetUpColumns()
{
    TDBGridEh* bad = dgrBadImpObjects;
    bad->SetDataSource(&FDM->dsBadImpObjects);
    bad->SetOptionEh(dghIncSearch, true);
    bad->SetAutoFitColWidths(true);
    TColumnEh* name = bad->Columns().Add(QStringLiteral("NAME"));
    name->SetReadOnly(true);
    name->SetWidth(60 * 5);
    TColumnEh* action = bad->Columns().Add(QStringLiteral("ACTION_ID"));
    // Can be called only now: SetActionChoices looks the ACTION_ID column up in the grid. The full
    // set is a start value that RefreshData replaces to suit its list.
    SetActionChoices(true);
    action->SetWidth(25 * 5);
    // A decision chosen from the list counts at once, as Enter would post it.
    action->OnListChoice = [this](TDBGridEh*, TColumnEh*) {
        TDataSet& ds = FDM->mdsBadImpObjects;
        if (ds.IsEditing())
            RunReported([&ds] { ds.Post(); });
    };
    TColumnEh* mapped = bad->Columns().Add(QStringLiteral("NAME2"));
    mapped->SetReadOnly(true);
    mapped->SetWidth(60 * 5);
    // Colours a row by its decision. Selected cells keep the selection colour, and nothing is read
    // while the model is rebuilding its tables.
    bad->Events().OnGetCellParams = [this](TDBGridEh* grid, TColumnEh*, TColCellParamsEh& params) {
        if (!FDM->IsLoaded() || (params.State & gdSelected) || params.Row < 0)
            return;
        // The grid paints rows other than the current one. The scope makes FieldByName read the
        // painted row for as long as it lives.
        const TDataSet::TRecordScope row(*grid->DataSet(), params.Row);
        if (row.Valid())
            params.Background = ActionColor(TObjectAction(FDM->mdsBadImpObjects.FieldByName(QStringLiteral("ACTION_ID")).AsInteger()));
    };
    bad->Events().OnDblClick = [this](TDBGridEh*) { acMapped->trigger(); };
    bad->Events().OnKeyDown = [this](TDBGridEh* grid, int& key, Qt::KeyboardModifiers) {
        TDataSet& ds = FDM->mdsBadImpObjects;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The open editor hands its value to the table first; posting before that would leave
            // the user's last choice out.
            if (grid->EditorMode())
                grid->CommitEditor();
            if (ds.IsEditing())
                RunReported([&ds] { ds.Post(); });
            key = 0;
        } else if (key == Qt::Key_Escape) {
            // Only the decision being edited is taken back.
            if (grid->EditorMode())
                grid->HideEditor(true);
            if (ds.IsEditing())
                ds.Cancel();
            key = 0;
        }
    };

    // The candidates are only looked at and chosen, so the grid is read-only and selects whole
    // rows. A double click here does the same as one on the left: it maps the two current rows.
    TDBGridEh* match = dgrMatchObjects;
    match->SetDataSource(&FDM->dsMatchObjects);
    match->SetReadOnly(true);
    match->SetOption(dgRowSelect, true);
    match->SetOptionEh(dghIncSearch, true);
    match->SetAutoFitColWidths(true);
    match->Columns().Add(QStringLiteral("NAME"));
    match->Events().OnDblClick = [this](TDBGridEh*) { acMapped->trigger(); };
}

// The panes are sized at the first show, when the page has its real width, and not again, so a
// splitter the user has moved stays put.
void TfmXMLConflictResolver::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (FSized)
        return;
    FSized = true;
    // The right pane gets two fifths of the width but at most 321. A page 1000 wide is split 679
    // and 321, one 600 wide 360 and 240.
    const int right = std::min(321, width() * 2 / 5);
    FSplitter->setSizes({width() - right, right});
}

// Keys and names are matched by position, so both lists are filled in the same pass. Without
// "ignore" three choices remain.
void TfmXMLConflictResolver::SetActionChoices(bool withIgnore)
{
    TColumnEh* action = dgrBadImpObjects->FindFieldColumn(QStringLiteral("ACTION_ID"));
    QStringList keys, names;
    for (TObjectAction a : {oaUnAssigned, oaMapOnExisting, oaAddAsNew, oaIgnore})
        if (a != oaIgnore || withIgnore) {
            keys << QString::number(int(a));
            names << TdmXMLConflictResolver::ActionName(a);
        }
    action->SetKeyList(keys);
    action->SetPickList(names);
}

// A null list is allowed and offers the full set of choices.
void TfmXMLConflictResolver::RefreshData(TImportingObjectList* badImpObjList)
{
    // Objects that must come with what uses them are not offered "ignore".
    SetActionChoices(!badImpObjList || badImpObjList->CanBeIgnored());
    FDM->BuildData(badImpObjList);
    UpdateCommands();
}

// Applies a decision to the current row. An open cell editor is committed first, so that its value
// does not arrive after the command and override it.
void TfmXMLConflictResolver::RunAction(TObjectAction action)
{
    RunReported([this, action] {
        if (dgrBadImpObjects->EditorMode())
            dgrBadImpObjects->CommitEditor();
        // An id of 0 means that there is no current row, and the command does nothing.
        if (const int id = FDM->CurrBadObjID())
            FDM->SetActionBadObject(id, action);
    });
}

// Only "ignore" depends on the row: it needs a current object whose holder allows it. With an
// empty table there is no holder and the command is switched off.
void TfmXMLConflictResolver::UpdateCommands()
{
    const TImportingObjectHolder* current = FDM->CurrBadObj();
    acIgnored->setEnabled(current && current->CanBeIgnored());
}
