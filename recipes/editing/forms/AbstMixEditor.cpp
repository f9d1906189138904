// The mix editor's window: its components, its commands, and the road from
// the optimisation command to the repainted grids.
#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/editing/forms/OptimizationBreak.h"
#include "recipes/editing/forms/MixEditorCommands.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/forms/WidgetKit.h"
#include "core/forms/WindowPlacement.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScreenCursor.h"
#include "platform/base/UnhandledErrors.h"
#include "platform/dataset/DataSetTableModel.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/model/undo/UndoRedoMgr.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/SOptimizer.h"

#include <QAction>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidgetAction>

TfmAbstMixEditor::TfmAbstMixEditor(TMixEditorArgs args)
    : QWidget(args.Parent),
      FMixDM(args.OwnMixDM ? args.OwnMixDM.get() : args.MixDM),
      FOwnMixDM(std::move(args.OwnMixDM)),
      FSelKey(args.SelKey),
      FSettings(std::move(args.Settings)),
      cTitleShadowPrice(LC("Теневые цены"))
{
    if (!FMixDM)
        throw EMultiBlendError(QStringLiteral("The mix editor needs an editing module"));
    CreateComponents();
    CreateActions();
}

TfmAbstMixEditor::~TfmAbstMixEditor()
{
    ++fLockColEnter;
    // The commands go first: what the window does while it goes (the focus
    // it gives up) is no command's business.
    qDeleteAll(findChildren<TMixEditorCommands*>(Qt::FindDirectChildrenOnly));
    // The grids let go of the module's tables before a module of our own
    // goes, and the module (a kept one outlives the window) forgets it.
    for (TDBGridEh* grid : {dgrDDB, dgrRcpQM, dgrRawQM})
        grid->SetDataSource(nullptr);
    WireModule(false);
}

void TfmAbstMixEditor::CreateComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mmMain = NewNamed<QMenuBar>(this, "mmMain");
    layout->setMenuBar(mmMain);
    tbMain = NewNamed<QToolBar>(this, "tbMain");
    tbMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(tbMain);

    auto* main = NewNamed<QSplitter>(this, "pnlMain");
    auto* grids = NewNamed<QSplitter>(main, "pnlMainGrids");
    grids->setOrientation(Qt::Vertical);
    dgrDDB = NewNamed<TDBGridEh>(grids, "dgrDDB");
    pgcRcpQM = NewNamed<QTabWidget>(grids, "pgcRcpQM");
    tsRcpQM = NewTabPage(pgcRcpQM, "tsRcpQM", LC("Требования к питательности"));
    tsRcpRelations = NewTabPage(pgcRcpQM, "tsRcpRelations", LC("Отношения"));
    dgrRcpQM = NewNamed<TDBGridEh>(tsRcpQM, "dgrRcpQM");
    tsRcpQM->layout()->addWidget(dgrRcpQM);
    grids->setStretchFactor(0, 3);
    grids->setStretchFactor(1, 2);

    auto* side = NewNamed<QSplitter>(main, "pnlRight");
    side->setOrientation(Qt::Vertical);
    pnlMixAttributes = NewNamed<QWidget>(side, "pnlMixAttributes");
    auto* attrLayout = new QVBoxLayout(pnlMixAttributes);
    pnlTitleAttributes = NewNamed<QLabel>(pnlMixAttributes, "pnlTitleAttributes");
    QFont bold = pnlTitleAttributes->font();
    bold.setBold(true);
    pnlTitleAttributes->setFont(bold);
    attrLayout->addWidget(pnlTitleAttributes);
    auto* form = new QFormLayout;
    attrLayout->addLayout(form);
    attrLayout->addStretch();
    const auto row = [form](const QString& label, QLineEdit* edit) {
        form->addRow(label, edit);
        return edit;
    };
    // A description typed here goes to the module as an attribute (with its
    // undo item); the costs and lists are the module's to tell.
    QWidget* panel = pnlMixAttributes;
    edtAttrName = row(LC("Наименование:"), NewReadOnlyEdit(panel, "edtAttrName"));
    edtAttrDesc = row(LC("Описание:"), NewNamed<QLineEdit>(panel, "edtAttrDesc"));
    connect(edtAttrDesc, &QLineEdit::editingFinished, this, [this] {
        if (FInitialized && edtAttrDesc->isModified()) {
            edtAttrDesc->setModified(false);
            AttributeEdited(paDescription, edtAttrDesc->text());
        }
    });
    // The date is the module's to take (a module of single recipes keeps one).
    edtAttrDate = NewNamed<QDateEdit>(panel, "edtAttrDate");
    edtAttrDate->setCalendarPopup(true);
    edtAttrDate->setSpecialValueText(QStringLiteral(" "));
    // The date as the archive pages and every grid write it, in any language.
    edtAttrDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    form->addRow(LC("Дата:"), edtAttrDate);
    edtAttrCost1T = row(LC("Отпускная цена, 1 т:"), NewReadOnlyEdit(panel, "edtAttrCost1T"));
    edtAttrRawCost1T = row(LC("Стоимость сырья, 1 т:"), NewReadOnlyEdit(panel, "edtAttrRawCost1T"));
    // The value of the whole quantity at the selling price, before and
    // after the last change, and the change.
    edtAttrPrevCost = row(LC("Предыдущая стоимость партии:"), NewReadOnlyEdit(panel, "edtAttrPrevCost"));
    edtAttrCost = row(LC("Отпускная стоимость партии:"), NewReadOnlyEdit(panel, "edtAttrCost"));
    edtAttrDeltaCost = row(LC("Разница в стоимости партии:"), NewReadOnlyEdit(panel, "edtAttrDeltaCost"));
    edtAttrClient = row(LC("Клиент:"), NewReadOnlyEdit(panel, "edtAttrClient"));
    edtAttrHotRawList = row(LC("Прайс-лист:"), NewReadOnlyEdit(panel, "edtAttrHotRawList"));
    AttrChoices = new TMixAttrChoices(panel, *form, FSettings.AttributeLists,
                                      [this](TParamAttribute attribute, const QVariant& value) {
                                          if (FInitialized)
                                              AttributeEdited(attribute, value);
                                      });
    edtAttrEnterprise = row(LC("Предприятие:"), NewReadOnlyEdit(panel, "edtAttrEnterprise"));
    AttrPickers = new TMixAttrPickers(this, *FMixDM, {edtAttrHotRawList, edtAttrClient, edtAttrEnterprise, edtAttrDate},
                                      FSettings.Pickers, [this] { RefreshAfterUndo(); });
    pgcMixRaws = NewNamed<QTabWidget>(side, "pgcMixRaws");
    QWidget* tsRawQM = NewTabPage(pgcMixRaws, "tsRawQM", LC("Питательность"));
    dgrRawQM = NewNamed<TDBGridEh>(tsRawQM, "dgrRawQM");
    tsRawQM->layout()->addWidget(dgrRawQM);
    CalcModeChecks = new TMixCalcModeChecks(tsRawQM, *FMixDM, *dgrRawQM, FSettings.AllowEditingRcpRawQlt, [this] {
        RefreshRawQltEditing();
        RefreshUndoActions();
    });
    tsRawQM->layout()->addWidget(CalcModeChecks->pnlCalcMode);
    AttrPickers->OnReadOnlyChange = [this](bool readOnly) { CalcModeChecks->SetReadOnly(readOnly); };
    // A value the module refuses is said in its own words.
    for (TDBGridEh* grid : {dgrDDB, dgrRcpQM, dgrRawQM})
        grid->Model()->OnEditError = ShowFailure;
    // The column widths are counted for the small font of dense grids.
    for (TDBGridEh* grid : {dgrDDB, dgrRcpQM, dgrRawQM}) {
        QFont font = grid->font();
        if (font.pointSizeF() > 8)
            font.setPointSizeF(8);
        grid->setFont(font);
    }
    main->setStretchFactor(0, 4);
    main->setStretchFactor(1, 1);
    layout->addWidget(main, 1);

    lblCalcState = NewNamed<QLabel>(this, "lblCalcState");
    lblCalcState->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(lblCalcState);

    connect(pgcRcpQM, &QTabWidget::currentChanged, this,
            [this](int index) { ShowRelationsPage(pgcRcpQM->widget(index) == tsRcpRelations); });
    ScrollGridsTogether();
}

void TfmAbstMixEditor::CreateActions()
{
    // The keys work anywhere in the window the editor stands in.
    const auto look = [](QKeySequence key = {}) { return TActionLook{.Key = key, .FormShortcut = false}; };
    QMenu* rcpMenu = Named(mmMain->addMenu(LC("Рецепт")), "mnuRcp");
    acRcpOptimization = NewAction(this, "acRcpOptimization", LC("Оптимизация рецепта"), look(Qt::Key_F5));
    connect(acRcpOptimization, &QAction::triggered, this, [this] { RcpOptimization(); });
    acCalcMixByManually = NewAction(this, "acCalcMixByManually", LC("Составление рецепта вручную"), look());
    acCalcMixByManually->setCheckable(true);
    connect(acCalcMixByManually, &QAction::triggered, this, [this](bool checked) {
        RunReported([this, checked] {
            if (TMixedFeedRcpData* rcp = ActiveRcp())
                rcp->Calc().SetCalcMode(checked ? rcmManually : rcmOptimization);
            UpdateManualModeColumns();
        });
    });
    acSave = NewAction(this, "acSave", LC("Сохранить рецепт"), look());
    connect(acSave, &QAction::triggered, this, [this] { RunReported([this] { SaveRcp(); }); });
    for (QAction* action : {acRcpOptimization, acCalcMixByManually, acSave}) {
        rcpMenu->addAction(action);
        tbMain->addAction(action);
    }
    acShowOnlyColPct = NewAction(this, "acShowOnlyColPct", LC("Режим \"Сравнение рецептов\""), look());
    acShowOnlyColPct->setCheckable(true);
    acShowOnlyColPct->setVisible(false);
    acShowOnlyColPct->setEnabled(false);
    // Also when an editor sets the mode it keeps with its document.
    connect(acShowOnlyColPct, &QAction::toggled, this, [this] { RefreshComparisonColumns(); });
    rcpMenu->addAction(acShowOnlyColPct);

    QMenu* editMenu = Named(mmMain->addMenu(LC("Правка")), "mnuEdit");
    acUndo = NewAction(this, "acUndo", LC("Отменить"), look(QKeySequence::Undo));
    connect(acUndo, &QAction::triggered, this, [this] { FUndoList->UndoSteps(1); });
    acRedo = NewAction(this, "acRedo", LC("Вернуть"), look(QKeySequence::Redo));
    connect(acRedo, &QAction::triggered, this, [this] { FUndoList->RedoSteps(1); });
    editMenu->addAction(acUndo);
    editMenu->addAction(acRedo);
    tbMain->addSeparator();
    FUndoList->CreateComponents();
    tbMain->addAction(acRedo);
}

void TfmAbstMixEditor::RefreshUndoActions()
{
    const TUndoRedoMgr& history = FMixDM->History().UndoRedoMgr();
    const auto describe = [](QAction* action, const TAbstUndoRedoItem* item) {
        action->setToolTip(item ? action->text() + QStringLiteral(" \"") + item->Description() + QLatin1Char('"')
                                : action->text());
    };
    acUndo->setEnabled(FMixDM->History().CanUndo());
    describe(acUndo, FMixDM->History().CanUndo() ? history.CurrentItem() : nullptr);
    acRedo->setEnabled(FMixDM->History().CanRedo());
    describe(acRedo, FMixDM->History().CanRedo() ? history.Items(history.CurrentItemIndex() + 1) : nullptr);
}

void TfmAbstMixEditor::RefreshAfterUndo()
{
    RefreshView();
    UpdateRcpColumnsReadOnly();
    RefreshGridColumns();
    RefreshPctFooters();
    RefreshCostAttributes();
    RefreshActions();
    RefreshRawQltEditing();
    dgrDDB->viewport()->update();
    emit ViewRefreshed();
}

void TfmAbstMixEditor::AttributeEdited(TParamAttribute attribute, const QVariant& value)
{
    RunReported([this, attribute, &value] { FMixDM->AttributeChange(attribute, value); });
    RefreshUndoActions();
}

void TfmAbstMixEditor::Initialize()
{
    if (FInitialized)
        return;
    FInitialized = true;
    InitMixDM();
    SetupGrids();
    pnlTitleAttributes->setText(GetAttributesTitle());
    RefreshCostAttributes();
    RefreshActions();
    for (TMemTableEh* table : {&FMixDM->Grids().mdsRcpQltData, &FMixDM->Grids().mdsRcpRelData})
        if (table->Active())
            table->First();
    UpdateCaption();
    SetActiveRcp(GetRcpOfSelectedColumn());
    // The source pages show a price list's raw under the values' grid: the
    // calculation modes are a recipe line's only.
    if (auto* pages = findChild<QTabWidget*>(QStringLiteral("pgcMain")))
        connect(pages, &QTabWidget::currentChanged, this, [this] { RefreshRawQltEditing(); });
}

QString TfmAbstMixEditor::PlacementKind() const { return QString::fromLatin1(metaObject()->className()); }

void TfmAbstMixEditor::closeEvent(QCloseEvent* event)
{
    if (isWindow())
        SaveWindowPlacement(*this, PlacementKind());
    QWidget::closeEvent(event);
}

void TfmAbstMixEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (FShown)
        return;
    FShown = true;
    // Over the archive it was opened from, at the size the user left the
    // last editor of its kind; here, once the window has the size its
    // contents need.
    if (isWindow())
        RestoreWindowPlacement(*this, PlacementKind(), parentWidget());
    // Once the window stands: a recipe whose selling-price sheet is faulty
    // says so, one box per recipe.
    QTimer::singleShot(0, this, [this] { CheckAllOVPErrors(); });
}

void TfmAbstMixEditor::RefreshActions()
{
    const TMixedFeedRcpData* rcp = ActiveRcp();
    acCalcMixByManually->setVisible(rcp != nullptr);
    acCalcMixByManually->setChecked(rcp && rcp->Calc().CalcMode() == rcmManually);
    acSave->setVisible(FMixDM->Store() != nullptr);
    RefreshUndoActions();
    ShowCalcStateCaption();
}

void TfmAbstMixEditor::ShowCalcStateCaption()
{
    const TMixedFeedRcpData* rcp = ActiveRcp();
    if (!rcp) {
        lblCalcState->clear();
        return;
    }
    lblCalcState->setText(GetCalcStateCaption(rcp->Calc().CalcState()));
    QPalette pal = lblCalcState->palette();
    const QColor color = GetCalcStateColor(rcp->Calc().CalcState(), FSettings.ThemeActive);
    pal.setColor(QPalette::Window, color.isValid() ? color : palette().color(QPalette::Button));
    lblCalcState->setAutoFillBackground(true);
    lblCalcState->setPalette(pal);
}

QString TfmAbstMixEditor::MsgCalcError() const
{
    const TMixedFeedRcpData* rcp = ActiveRcp();
    if (rcp && !rcp->Sums().Validate())
        return Fmt(LC("%s\r\nВ активном рецепте обнаружены следующие проблемы:\r\n%s"), FMsgCalcError,
                   rcp->ValidateErrorText());
    return FMsgCalcError;
}

// ------------------------------------------------------------ recalculation

void TfmAbstMixEditor::RcpOptimization()
{
    RunReported(
        [this] {
            FMsgCalcError.clear();
            PostGridEdits();
            RecalculateMix();
            ShowCalcStatus({});
        },
        [](const std::exception& e) {
            // A solve cut off is no fault: the user is told why nothing changed.
            if (const auto* cutOff = dynamic_cast<const EOptimizationCutOff*>(&e))
                AppMessageBox(cutOff->Message(), CONFMSG_WARNING);
            else
                HandleUnhandledError(e);
        });
}

void TfmAbstMixEditor::PostGridEdits()
{
    // A cell editor left open after Enter is closed with its text written:
    // what the command does next is shown in the cell, not an older text.
    for (TDBGridEh* grid : {dgrDDB, dgrRcpQM, dgrRawQM}) {
        if (grid->EditorMode())
            grid->HideEditor();
        PostIfEditing(grid->DataSet());
    }
}

bool TfmAbstMixEditor::RecalculateMix()
{
    const auto hourGlass = HourGlassScope();
    if (!ActiveRcp())
        return false;
    // The module brings its tables up to the optimised recipe row by row.
    // A long one can be broken from its progress window.
    bool ok = false;
    {
        const TOptimizationBreak offer(*FMixDM);
        ok = PerformOptimization();
    }
    if (ok)
        UpdateRcpColumnsReadOnly();
    // A refusal leaves the recipe not calculated: its state shows it.
    ShowCalcStateCaption();
    RefreshGridColumns();
    RefreshCostAttributes();
    return ok;
}

bool TfmAbstMixEditor::PerformOptimization()
{
    TMixedFeedRcpData& rcp = *ActiveRcp();
    try {
        FMixDM->PerformOptimization(rcp);
    } catch (const ERcpCalcError&) {
        // The recipe reported it (its status lines and its error event).
        return false;
    }
    return rcp.OptResult() != OptResults::NoSolution;
}

void TfmAbstMixEditor::SaveRcp()
{
    PostGridEdits();
    FMixDM->Save(true);
}

// ------------------------------------------------------------ active recipe

void TfmAbstMixEditor::SetActiveRcp(TMixedFeedRcpData* rcp)
{
    if (!rcp || rcp == ActiveRcp())
        return;
    FMixDM->SetActiveRcp(rcp);
    SyncRcpColumnsVisibility();
    RefreshGridColumns();
    RefreshCostAttributes();
    RefreshActions();
    UpdateCaption();
    // The modes of the current raw's values are the new active recipe's.
    RefreshRawQltEditing();
}

TMixedFeedRcpData* TfmAbstMixEditor::GetRcpOfSelectedColumn() const
{
    const TDBGridEh* grid = dgrRcpQM->hasFocus() ? dgrRcpQM : dgrDDB;
    const TField* field = grid->SelectedField();
    const int id = field ? TMultiBlendGrids::GetRcpIDByFieldName(field->FieldName()) : 0;
    if (TMixedFeedRcpData* rcp = id != 0 ? FMixDM->GetRcpByID(id) : nullptr)
        return rcp;
    return ActiveRcp() ? ActiveRcp() : (FMixDM->RcpCount() > 0 ? FMixDM->GetRcp(0) : nullptr);
}

void TfmAbstMixEditor::SelectRcpColumn(int rcpID)
{
    int index = -1;
    if (!FMixDM->GetRcpByID(rcpID, &index))
        return;
    if (TColumnEh* column = FColumnsCache.RcpColumn(index, mdstMultiblendData, mbctPercent))
        dgrDDB->SetSelectedIndex(column->Index());
}

bool TfmAbstMixEditor::IsRcpPctReadOnly(const TMixedFeedRcpData* rcp) const
{
    return rcp && rcp->Calc().CalcMode() != rcmManually && !IsPremixMixType(GetMixType());
}

void TfmAbstMixEditor::UpdateRcpColumnsReadOnly()
{
    // What the optimisation or the valuation computes never takes input;
    // the other columns follow their fields.
    static const QList<int> computed{mbctMinusPrice, mbctPlusPrice, mbctMaxPrice, mbctDelta, mbctRawTotalQNT,
                                     mbctConcPct, mbctName, mbctMeasureName, mbctExternalID};
    for (TDBGridEh* grid : {dgrDDB, dgrRcpQM})
        for (const auto& column : grid->Columns())
            if (const TField* field = column->Field())
                column->SetReadOnly(field->ReadOnly() || computed.contains(field->Tag())
                                    || (grid == dgrRcpQM && field->Tag() == mbctPercent));
    for (int i = 0; i < FMixDM->RcpCount(); ++i) {
        const bool readOnly = IsRcpPctReadOnly(FMixDM->GetRcp(i));
        for (TMultiBlendCollumnType kind : {mbctPercent, mbctSV}) {
            if (kind == mbctSV && !IsRacionMixType(GetMixType()))
                continue;
            if (TColumnEh* column = FColumnsCache.RcpColumn(i, mdstMultiblendData, kind))
                column->SetReadOnly(readOnly);
        }
    }
}

void TfmAbstMixEditor::ShowRelationsPage(bool relations)
{
    QWidget* page = relations ? tsRcpRelations : tsRcpQM;
    if (dgrRcpQM->parentWidget() != page) {
        page->layout()->addWidget(dgrRcpQM);
        dgrRcpQM->show();
    }
    if (FInitialized) {
        SetupRcpQMGridColumns();
        FinishRcpColumns();
    }
}
