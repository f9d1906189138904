/*
 * Builds the product dictionary windows: a common base with a grid of nutrient requirements, a
 * compound feed window that adds a page of raw input norms, and ration and premix windows derived
 * from that one. A window names its data module through GetProdDMClass, and SetupDctDM then hands
 * the module its picker callbacks and binds the detail grids to its tables. When the current
 * product changes, CurrDctObjChanged resets what may be edited through ApplyProdEditable and
 * refreshes the detail pages. The detail grids share one popup menu and one set of actions, so
 * DoAdd and DoDelete first check which grid has the focus.
 */
#include "dictionaries/raw/forms/ProdDict.h"

#include "dictionaries/raw/forms/RawFormsHost.h"
#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/ProgramSettings.h"
#include "core/forms/ControlUtils.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "core/forms/ReportGlue.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/forms/DictReportData.h"
#include "dictionaries/raw/forms/FeedRanges.h"
#include "dictionaries/raw/forms/ProdEntryEditor.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/forms/MeasureDctBrowser.h"
#include "dictionaries/reference/forms/QltDict.h"
#include "dictionaries/reference/forms/RelationQltDict.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/Report.h"
#include "platform/ui/AppForms.h"
#include "platform/base/ScreenCursor.h"

#include <QAction>
#include <QPointer>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Keys for TProdParams::GetValue and SetValue, used by the ration page. They are not consecutive,
// so they can't serve as row or array positions.
constexpr int ParamLiveWeight = 1, ParamWeightGain = 2, ParamMilkYield = 8;
// The narrowest the product's pages get beside a picker's list.
constexpr int kPickerPropertiesWidth = 300;

// A raw material chosen in the raw-material dictionary window.
bool PickRawFromDct(const TAppContext& context, int& rawID)
{
    // rawID is input and output at once: it goes in as SelKey and is overwritten only by an
    // accepted choice, so the caller's value survives a cancel.
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), rawID);
    const TAbstDctBrowserParams chosen = ::ShowModalBrowser<TfmRawDict>(context, &params, bm4Select);
    // A key of 0 counts as no choice, even when the window was not cancelled.
    if (chosen.Canceled || chosen.SelKey == 0)
        return false;
    rawID = chosen.SelKey;
    return true;
}

TBeastDct* Beasts(const TAppContext& context) { return context.FirstUseDct<TBeastDct>(OwnedDct::BeastDct); }

// Kind `id` or one below it.
bool KindWithin(const TBeastDct* kinds, const TBeast* kind, int id)
{
    // A missing dictionary, an id that is not found or a null kind all give false, so callers may
    // pass on the result of a failed Find without testing it.
    const TBeast* top = kinds ? kinds->Find(id) : nullptr;
    return kind && top && kind->IsIncludedIn(top);
}

// The page must already have a layout, since it is used unchecked. The source may be null: the
// window constructors pass null and SetupDctDM binds the real one later, because the table belongs
// to the module.
TDBGridEh* NewDetailGrid(QWidget* page, const char* name, TDataSource* source)
{
    auto* grid = new TDBGridEh(page);
    grid->setObjectName(QString::fromLatin1(name));
    grid->SetDataSource(source);
    // With row selection a grid works on whole lines; switching it off lets the cursor stand in a
    // single cell, which editing in place needs.
    grid->SetOption(dgRowSelect, false);
    grid->SetEditing(true);
    // Rows come and go only through the module (the add and delete commands).
    grid->SetAllowedOperations(alopUpdateEh);
    page->layout()->addWidget(grid);
    return grid;
}

} // namespace

// ================================================================ number edit

TProdNumberEdit::TProdNumberEdit(const QString& displayFormat, QWidget* parent)
    : QLineEdit(parent), FDisplayFormat(displayFormat)
{
    setAlignment(Qt::AlignRight);
    // Enter commits while the focus stays. Leaving the edit calls Commit again, but by then the
    // text matches FValue, so ValueEdited is not raised a second time.
    connect(this, &QLineEdit::returnPressed, this, &TProdNumberEdit::Commit);
    SetValue(0);
}

// Loads a value without raising ValueEdited, so a window can fill the edit from a product and
// nothing is written back. The text depends on the focus: with the format "#,##0.00", 1234.5 is
// shown grouped and with two decimals when the edit is idle, but as the plain number while the
// user is in it.
void TProdNumberEdit::SetValue(double value)
{
    FValue = value;
    setText(hasFocus() ? FloatToStr(value) : FormatFloat(FDisplayFormat, value));
}

// Takes the typed text over as the value. Empty text skips the parsing and counts as 0, so
// clearing an edit that held 12 reports 0; text that is not a number leaves FValue as it was.
void TProdNumberEdit::Commit()
{
    double value = 0;
    const QString typed = text().trimmed();
    if (!typed.isEmpty() && !TryStrToFloatLoose(typed, value)) {
        // The value stays; it is shown again before the box takes the
        // focus, so that leaving the edit does not refuse it once more.
        SetValue(FValue);
        HandleUnhandledError(EInputRefused(Fmt(LC("\"%s\" - не число."), typed)));
        return;
    }
    if (value == FValue)
        return;
    // FValue is stored before the callback runs, so a handler that refuses the edit can call
    // SetValue and have the last word. ParamEdited relies on this when it calls ShowParams.
    FValue = value;
    if (ValueEdited)
        ValueEdited(value);
}

// Swaps the formatted text for the plain number, so that Commit later parses what the user typed
// and not group separators put in by the display format.
void TProdNumberEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    setText(FloatToStr(FValue));
}

// The order matters. Commit reads the typed text, OnLeave may then replace the value, and only
// after that is the formatted text written. Formatting first would give Commit the display text to
// parse.
void TProdNumberEdit::focusOutEvent(QFocusEvent* event)
{
    Commit();
    if (OnLeave)
        OnLeave();
    QLineEdit::focusOutEvent(event);
    setText(FormatFloat(FDisplayFormat, FValue));
}

// ================================================================ the common window

TfmAbstProdDict::TfmAbstProdDict(const TBrowserArgs& args) : TfmAbstGroupDict(args)
{
    setObjectName(QStringLiteral("fmAbstProdDict"));
    AddGridColumn(dgrDDB, QStringLiteral("KPROD"), QStringLiteral("Код"), 0, 0, true, false, 70);
    AddGridColumn(dgrDDB, QStringLiteral("PROD_NAME"), QStringLiteral("Наименование"), 0, 0, true, false, 260);
    dgrDDB->Events().OnGetCellParams = [this](TDBGridEh*, TColumnEh* column, TColCellParamsEh& params) {
        ColourProductCell(column, params);
    };

    pgcProdProperties = new QTabWidget(RightPanel);
    pgcProdProperties->setObjectName(QStringLiteral("pgcProdProperties"));
    // PrepareData lowers this to kPickerPropertiesWidth when the window is opened as a picker.
    pgcProdProperties->setMinimumWidth(480);
    RightPanel->layout()->addWidget(pgcProdProperties);
    tsProdQltReq = NewTabPage(pgcProdProperties, "tsProdQltReq", QStringLiteral("Требования к питательности"), 2);
    dgrProdQltReq = NewDetailGrid(tsProdQltReq, "dgrProdQltReq", nullptr);
    QFont bold = dgrProdQltReq->font();
    bold.setBold(true);
    dgrProdQltReq->setFont(bold);
    AddGridColumn(dgrProdQltReq, QStringLiteral("BALANCED"), QStringLiteral("Баланс"), 0, 0, false, false, 50)->SetCheckboxes(true);
    AddGridColumn(dgrProdQltReq, QStringLiteral("EXTERNAL_ID"), QStringLiteral("Внеш. ключ"), 0, 0, true, false, 80);
    AddGridColumn(dgrProdQltReq, QStringLiteral("QLT_NAME"), QStringLiteral("Наименование"), 0, 0, true, false, 180);
    TColumnEh* measure = AddGridColumn(dgrProdQltReq, QStringLiteral("MEASURE_NAME"), QStringLiteral("Ед. изм."), 0, 0, true, false, 70);
    // The button in this column leads to ChooseMeasure through OnEditButtonClick below; the premix
    // window rebuilds the column without it.
    measure->SetButtonStyle(cbsEllipsis);
    AddGridColumn(dgrProdQltReq, QStringLiteral("QLT_MIN"), QStringLiteral("Мин."), 0, 0, false, false, 70);
    AddGridColumn(dgrProdQltReq, QStringLiteral("QLT_MAX"), QStringLiteral("Макс."), 0, 0, false, false, 70);
    // The field holds 1 or 0 rather than a boolean. The order of the keys counts: the first stands
    // for the checked box, the second for the empty one.
    FindGridColumn(dgrProdQltReq, QStringLiteral("BALANCED"))->SetKeyList({QStringLiteral("1"), QStringLiteral("0")});


    // One menu serves the detail grids. Its actions carry no grid of their own, so DoAdd and
    // DoDelete find the target by the focus.
    pmProdProperties = new QMenu(this);
    pmProdProperties->setObjectName(QStringLiteral("pmProdProperties"));
    pmProdProperties->addActions({acAdd, acDelete, acPrint});
    // Qt emits customContextMenuRequested only under the CustomContextMenu policy, so the menu
    // stays shut until CurrDctObjChanged sees a product and switches the policy.
    dgrProdQltReq->setContextMenuPolicy(Qt::NoContextMenu);
    connect(dgrProdQltReq, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pmProdProperties->popup(dgrProdQltReq->viewport()->mapToGlobal(pos)); });
    // Editing has to be worked out both on entering the grid and on moving between its columns, so
    // the two events share one handler.
    dgrProdQltReq->Events().OnEnter = [this](TDBGridEh*) { QltGridColumnEntered(); };
    dgrProdQltReq->Events().OnColEnter = [this](TDBGridEh*) { QltGridColumnEntered(); };
    dgrProdQltReq->Events().OnEditButtonClick = [this](TDBGridEh*, TColumnEh* column, bool& handled) {
        if (column->FieldName() == QLatin1String("MEASURE_NAME")) {
            handled = true;
            RunUserOperation([this] { ChooseMeasure(); });
        }
    };
}

// The requirement grid lets go of the module's table before the module goes.
TfmAbstProdDict::~TfmAbstProdDict() { dgrProdQltReq->SetDataSource(nullptr); }

TDctDMClass TfmAbstProdDict::GetProdDMClass() const
{
    // The common window serves compound feeds.
    return [](const TAppContext& context) { return std::make_unique<TdmRcpProdDict>(context, true); };
}

TDctObjEditorClass TfmAbstProdDict::GetDctObjEditorClass() const { return ProdEditorClass<TfmRcpProdEntryEditor>(); }

QString TfmAbstProdDict::GetDictionaryName() const { return LC("Продукция"); }

int TfmAbstProdDict::GetImportObjectType() const { return iotUIProd; }

void TfmAbstProdDict::DoPrint()
{
    TdmAbstProdDict* dm = ProdDM();
    TProd* prod = dm ? dm->CurrProd() : nullptr;
    const TRawFormsHost& host = RawFormsHostOf(Context());
    if (!prod || !host.LoadReport)
        return;
    const TProgramSettings* settings = Context().Settings;
    const QString exportDir = settings ? settings->ReportsExportPath() : QString();
    // The report is built on data.Owner(), so data has to be declared first: locals are destroyed
    // in reverse order, and the report is gone before the data it uses.
    TProdReqReportData data(*dm);
    TfrxReport report(&data.Owner());
    // Runs on every way out from here on, an exception included, and gives the host the export
    // folder from the settings again, or an empty path when there are no settings.
    const auto restore = ScopeExit([&] {
        if (host.SetReportExportPath)
            host.SetReportExportPath(exportDir);
    });
    host.LoadReport(report, QStringLiteral("Dcts/ProdDictNutrReq"), prod->Name(), exportDir);
    data.Apply(report);
    report.ShowReport(true, this);
}

TReportPreviewSources TfmAbstProdDict::ReportPreviewSources()
{
    // The callback may be called after the window has closed. QPointer turns null when the window
    // is destroyed, and the result is then null, just as it is when no product is current.
    return {{QStringLiteral("Dcts/ProdDictNutrReq"), [window = QPointer<TfmAbstProdDict>(this)]() -> std::unique_ptr<TReportPreviewData> {
                 TdmAbstProdDict* dm = window ? window->ProdDM() : nullptr;
                 if (!dm || !dm->CurrProd())
                     return nullptr;
                 return std::make_unique<TProdReqReportData>(*dm);
             }}};
}

// The common gate for changes to a product: it needs the edit action to be allowed and this
// particular object to be editable. A null product gives false, so callers can pass CurrProd()
// straight in. InstallPickers hands the same test to the module.
bool TfmAbstProdDict::CanEditProd(const TProd* prod) const
{
    return prod && IsActionAllowed(oaEdit) && CanEditObject(prod->ID());
}

// Gives the module its dialogs as callbacks, so the module can ask for a choice without knowing
// any window. The callbacks hold this window and the module by plain pointer and are usable only
// while both exist.
void TfmAbstProdDict::InstallPickers(TdmAbstProdDict* dm)
{
    dm->Pickers.ChooseRequirementKind = [](int preset) {
        const int chosen = TfmChooseVariantDlg::ChooseVariant(
            {LC("Показатель питательности"), LC("Отношение качественных показателей")}, LC("Добавить"), preset);
        // A negative answer from the dialog is turned into 0, so the module gets no negative kind
        // from this picker.
        return chosen < 0 ? 0 : chosen;
    };
    // The nutrients the product has are marked in the nutrient window.
    dm->Pickers.ChooseNutrients = [this, dm](int currentQltID, std::vector<int>& qltIDs) {
        return TfmQltDict::SelectQltListFor(Context(), &dm->mdsProdqreq, qltIDs, currentQltID);
    };
    dm->Pickers.ChooseRelation = [this](TRcpQltDesc& relation) {
        return TfmRelationQltDict::ShowModalBrowser(Context(), relation) == mrOk;
    };
    dm->Pickers.ChooseRaw = [this](int& rawID) { return PickRawFromDct(Context(), rawID); };
    dm->CanEditProd = [this](const TProd* prod) { return CanEditProd(prod); };
}

// The base call comes first because the lines after it use ProdDM() without a null check, so the
// module must exist by then. Overrides in derived windows depend on the same order.
void TfmAbstProdDict::SetupDctDM()
{
    TfmAbstGroupDict::SetupDctDM();
    TdmAbstProdDict* dm = ProdDM();
    InstallPickers(dm);
    dgrProdQltReq->SetDataSource(&dm->dsProdqreq);
    dm->OnLog = [this](const QString& message, int logType) { OnLog(this, message, {}, logType); };
}

// PrepareData calls this again when the window is a picker, so whatever is set here must stand
// being set twice.
void TfmAbstProdDict::InitGroupFrame()
{
    TfmAbstGroupDict::InitGroupFrame();
    frmGroups->SynchGroupChangesWithDB = true;
    frmGroups->OnGetGrpEntryEditorClass = [] { return std::make_unique<TfmProdGrpEntryEditor>(nullptr); };
}

// Maps a recipe type to the group its picker starts from. 0 means the type has no root of its own:
// type 22 gives 300, while an unlisted 23 gives 0 and GetGroupRootID falls back to the base class.
int TfmAbstProdDict::SelectModeRootGroup(int mixType)
{
    switch (mixType) {
    case 21: return 490;
    case 22: return 300;
    case 24: return 500;
    default: return 0;
    }
}

// Only a picker is narrowed to a recipe type. When browsing, or while there is no module yet to
// give the type, the base class's root applies.
int TfmAbstProdDict::GetGroupRootID() const
{
    if (BrowserIsSelectionMode() && ProdDM())
        if (const int root = SelectModeRootGroup(ProdDM()->GetMixType()); root != 0)
            return root;
    return TfmAbstGroupDict::GetGroupRootID();
}

void TfmAbstProdDict::PrepareData()
{
    // The mode is known only now: a picker shows the tree of its recipe kind.
    if (BrowserIsSelectionMode() && FDctDM) {
        // The steps depend on each other: the module rebuilds its data from the picker's root, the
        // group frame is set up again, and only then is the tree filled. Filling it earlier would
        // show the groups from before the root was known.
        FDctDM->BuildData(GetGroupRootID());
        InitGroupFrame();
        frmGroups->BuildData();
    }
    TfmAbstGroupDict::PrepareData();
    // The panel and the starting page are set after the base call, so that these settings have the
    // last word.
    RightPanel->setVisible(true);
    pgcProdProperties->setCurrentWidget(tsProdQltReq);
    // A picker is for the list: the requirements beside it give way first.
    if (BrowserIsSelectionMode())
        pgcProdProperties->setMinimumWidth(kPickerPropertiesWidth);
}

// The column's visibility is read from the settings at each show, so a changed setting takes
// effect the next time the window appears. The column may be absent, since the premix window
// builds its grid without EXTERNAL_ID; without settings it is hidden.
void TfmAbstProdDict::showEvent(QShowEvent* event)
{
    TfmAbstGroupDict::showEvent(event);
    const TProgramSettings* settings = Context().Settings;
    if (TColumnEh* column = FindGridColumn(dgrProdQltReq, QStringLiteral("EXTERNAL_ID")))
        column->SetVisible(settings && settings->DisplayExternalID());
}

void TfmAbstProdDict::SetBrowserReadOnly()
{
    TfmAbstGroupDict::SetBrowserReadOnly();
    for (TDBGridEh* grid : DetailGrids())
        grid->SetReadOnly(true);
    // A null product makes CanEditProd false, so derived windows disable their own edits and lists
    // here without a special read-only path.
    ApplyProdEditable(nullptr);
}

void TfmAbstProdDict::CurrDctObjChanged(TAbstDctObject* object)
{
    // Null when nothing is selected or the object is not a product. The grid then becomes
    // read-only and loses its menu, so no command can be started from it without a product.
    auto* prod = dynamic_cast<TProd*>(object);
    dgrProdQltReq->setContextMenuPolicy(prod ? Qt::CustomContextMenu : Qt::NoContextMenu);
    dgrProdQltReq->SetReadOnly(!CanEditProd(prod));
    ApplyProdEditable(prod);
    TfmAbstGroupDict::CurrDctObjChanged(object);
}

// A hook for the controls that derived windows add. It is called for each new current object and
// by SetBrowserReadOnly, and a null product must leave those controls disabled. The requirement
// grid itself is handled by the callers.
void TfmAbstProdDict::ApplyProdEditable(TProd*) {}

bool TfmAbstProdDict::DetailGridActive(const TDBGridEh* grid) const { return grid && ActiveControl() == grid; }

// The focused grid decides what is added. The return stands outside the permission test on
// purpose: with the focus in the requirements of a locked product nothing happens, whereas falling
// through would start adding a dictionary entry instead.
void TfmAbstProdDict::DoAdd()
{
    if (DetailGridActive(dgrProdQltReq)) {
        if (CanEditProd(ProdDM()->CurrProd()))
            ProdDM()->AddProdQlt();
        return;
    }
    TfmAbstGroupDict::DoAdd();
}

void TfmAbstProdDict::DoDelete()
{
    if (!DetailGridActive(dgrProdQltReq)) {
        TfmAbstGroupDict::DoDelete();
        return;
    }
    TProdQlt* prodQlt = ProdDM()->CurrProdQlt();
    if (!prodQlt || !CanEditProd(ProdDM()->CurrProd()))
        return;
    const QString name = prodQlt->Name();
    if (AppMessageBox(Fmt(LC("Удалить \"%s\"?"), name), CONFMSG_QUESTION) != TMsgAnswer::Yes)
        return;
    // Logged after the user has agreed and before the deletion, so the entry is there even if the
    // deletion fails.
    OnLog(this, LCKey(QStringLiteral("DELETING")) + QLatin1Char(' ') + name, {}, 3);
    ProdDM()->DelProdQlt(0, 0);
}

// DetailGrids() settles which grids count here, in UpdateActions and in SetBrowserReadOnly. With a
// grid left out of it, Copy would fall through to the base class while that grid has the focus.
void TfmAbstProdDict::DoCopy()
{
    // Requirements and norms are not copied one by one.
    for (TDBGridEh* grid : DetailGrids())
        if (DetailGridActive(grid))
            return;
    TfmAbstGroupDict::DoCopy();
}

// The base class sets the action states first, and this pass can only switch actions off. Actions
// marked with kActionUpdateRemoved are left as they are. A missing module counts as a product that
// can't be edited.
void TfmAbstProdDict::UpdateActions(QWidget* control)
{
    TfmAbstGroupDict::UpdateActions(control);
    for (TDBGridEh* grid : DetailGrids())
        if (control == grid && !CanEditProd(ProdDM() ? ProdDM()->CurrProd() : nullptr))
            for (QAction* action : {acAdd, acDelete, acCopy, acEdit})
                if (!action->property(kActionUpdateRemoved).toBool())
                    action->setEnabled(false);
}

QString TfmAbstProdDict::GetCurrentObjectInfo(const QString&, const QString&) const
{
    const TProd* prod = ProdDM() ? ProdDM()->CurrProd() : nullptr;
    if (!prod)
        return Fmt(QStringLiteral("%s \"\?\?\?\" (ID=\?\?\?)"), windowTitle());
    return Fmt(QStringLiteral("%s \"%s\" (ID=%d)"), windowTitle(), prod->Name(), prod->ID());
}

// The read-only test has to come first: otherwise entering the unit column would switch editing on
// in a grid that CurrDctObjChanged has locked.
void TfmAbstProdDict::QltGridColumnEntered()
{
    // The unit's button works only while the grid edits.
    if (dgrProdQltReq->ReadOnly() || BrowserReadOnly())
        return;
    const TField* field = dgrProdQltReq->SelectedField();
    if (field && field->FieldName() == QLatin1String("MEASURE_NAME"))
        dgrProdQltReq->SetEditing(true);
    else
        UpdateGridEditingForColumn(dgrProdQltReq);
}

// Ratios are turned away, as are locked products. The dialog works with unit IDs in which 0 means
// none: it gets 0 when the requirement has no unit yet, and a returned 0 leaves the unit
// unchanged.
void TfmAbstProdDict::ChooseMeasure()
{
    TdmAbstProdDict* dm = ProdDM();
    TProdQlt* prodQlt = dm->CurrProdQlt();
    if (!prodQlt || prodQlt->IsRatio() || !CanEditProd(dm->CurrProd()))
        return;
    const TMeasure* current = prodQlt->CurrentMeasure();
    const int chosen = TfmMeasureDct::SelectMeasure(Context(), current ? current->ID() : 0);
    const TMeasureDct* units = Context().Dct<TMeasureDct>(OwnedDct::MeasureDct);
    if (chosen != 0 && units)
        dm->ChangeCurrQltMeasure(units->GetByID(chosen));
}

// Reads the fields of the dataset's current record, so it depends on the grid making the painted
// row current first. Selected cells are skipped and keep the grid's own selection colours.
void TfmAbstProdDict::ColourProductCell(TColumnEh*, TColCellParamsEh& params)
{
    if (params.State & gdSelected)
        return;
    TDataSet* ds = ProdDM() ? &ProdDM()->mdsDct : nullptr;
    if (!ds || !ds->Active())
        return;
    const TBeastDct* kinds = Beasts(Context());
    const TBeast* kind = kinds ? kinds->Find(ds->FieldByName(QStringLiteral("BST_ID")).AsInteger()) : nullptr;
    // The first match wins, and kinds below the given one match too: a product whose kind lies
    // under 3 gets the second colour. A kind outside all three branches keeps the default
    // background.
    if (KindWithin(kinds, kind, 2))
        params.Background = QColor(251, 255, 174);
    else if (KindWithin(kinds, kind, 3))
        params.Background = QColor(254, 187, 175);
    else if (KindWithin(kinds, kind, 4))
        params.Background = QColor(217, 226, 199);
    const TProgramSettings* settings = Context().Settings;
    // Independent of the background, so a row can show its kind's colour and the font mark
    // together.
    if (settings && settings->HighlightEmptyExternalID() && ds->FieldByName(QStringLiteral("EXTERNAL_ID")).AsString().isEmpty())
        params.FontColor = QColor(0, 128, 128);
}

// ================================================================ compound feeds

TfmRcpProdDict::TfmRcpProdDict(const TBrowserArgs& args) : TfmAbstProdDict(args)
{
    setObjectName(QStringLiteral("fmRcpProdDict"));
    tsRawInputNorms = NewTabPage(pgcProdProperties, "tsRawInputNorms", QStringLiteral("Нормы ввода"), 2);
    auto* panel = new QWidget(tsRawInputNorms);
    panel->setObjectName(QStringLiteral("pnlProdNorms"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    lblProdNorms = new QLabel(QStringLiteral("Норматив:"), panel);
    lblProdNorms->setObjectName(QStringLiteral("lblProdNorms"));
    cbxProdNorms = new QComboBox(panel);
    cbxProdNorms->setObjectName(QStringLiteral("cbxProdNorms"));
    cbxProdNorms->setMaxVisibleItems(20);
    lblProdNorms->setBuddy(cbxProdNorms);
    row->addWidget(lblProdNorms);
    row->addWidget(cbxProdNorms, 1);
    tsRawInputNorms->layout()->addWidget(panel);
    dgrRawInputNorms = NewDetailGrid(tsRawInputNorms, "dgrRawInputNorms", nullptr);
    AddGridColumn(dgrRawInputNorms, QStringLiteral("RAW_NAME"), QStringLiteral("Наименование"), 0, 0, true, false, 200);
    AddGridColumn(dgrRawInputNorms, QStringLiteral("RAW_MIN"), QStringLiteral("Мин., %"), 0, 0, false, false, 70);
    AddGridColumn(dgrRawInputNorms, QStringLiteral("RAW_MAX"), QStringLiteral("Макс., %"), 0, 0, false, false, 70);
    dgrRawInputNorms->setContextMenuPolicy(Qt::NoContextMenu);
    connect(dgrRawInputNorms, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pmProdProperties->popup(dgrRawInputNorms->viewport()->mapToGlobal(pos)); });

    // Connected once the pages and the list exist, so building them does not reach the handlers,
    // which use RcpDM() unchecked and need the module.
    connect(cbxProdNorms, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { RunUserOperation([this, index] { NormSetChosen(index); }); });
    // PageChanged is called through the object when the signal arrives, so the ration window's
    // override gets the first say about its own page.
    connect(pgcProdProperties, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserOperation([this, index] { PageChanged(index); }); });
}

// The norm grid lets go of the module's table before the module goes.
TfmRcpProdDict::~TfmRcpProdDict() { dgrRawInputNorms->SetDataSource(nullptr); }

// Type 22 opens the premix window and 24 the ration window; any other type, 21 included, opens the
// compound feed window. SelectProd repeats this choice, so a new type has to be added in both.
TfmAbstProdDict* TfmRcpProdDict::ShowProdDict(const TAppContext& context, QWidget* owner, int mixType)
{
    switch (mixType) {
    case 22: return ::ShowBrowser<TfmPrmxProdDict>(context, owner, nullptr, bm4Browse);
    case 24: return ::ShowBrowser<TfmRacionProdDict>(context, owner, nullptr, bm4Browse);
    default: return ::ShowBrowser<TfmRcpProdDict>(context, owner, nullptr, bm4Browse);
    }
}

// The modal counterpart of ShowProdDict. prodID goes in as SelKey; the caller has to look at the
// returned parameters to tell a choice from a cancel.
TAbstDctBrowserParams TfmRcpProdDict::SelectProd(const TAppContext& context, int mixType, int prodID)
{
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), prodID);
    switch (mixType) {
    case 22: return ::ShowModalBrowser<TfmPrmxProdDict>(context, &params, bm4Select);
    case 24: return ::ShowModalBrowser<TfmRacionProdDict>(context, &params, bm4Select);
    default: return ::ShowModalBrowser<TfmRcpProdDict>(context, &params, bm4Select);
    }
}

TDctDMClass TfmRcpProdDict::GetProdDMClass() const
{
    return [](const TAppContext& context) { return std::make_unique<TdmRcpProdDict>(context, true); };
}

QString TfmRcpProdDict::GetDictionaryName() const { return LC("Нормативы кормления"); }

void TfmRcpProdDict::SetupDctDM()
{
    TfmAbstProdDict::SetupDctDM();
    dgrRawInputNorms->SetDataSource(&RcpDM()->dsProdNormValues);
}

// Fills the list on the first visit to the norms page; the flag makes later calls return at once.
// A window whose norms page is not opened does not read the sets here.
void TfmRcpProdDict::LoadNormSets()
{
    if (FNormSetsLoaded)
        return;
    FNormSetsLoaded = true;
    const auto hourGlass = HourGlassScope();
    TRawInputNormsDct sets;
    sets.Load(Context().MainDatabase(), fibtDct());
    std::vector<const TRawInputNorm*> items;
    for (const auto& [id, set] : sets.Items())
        items.push_back(&set);
    // The sets are keyed by ID but the list is ordered by name. Only pointers are sorted, so sets
    // has to stay alive until the list has been filled.
    std::sort(items.begin(), items.end(),
              [](const TRawInputNorm* a, const TRawInputNorm* b) { return a->RawInputNormName < b->RawInputNormName; });
    // Adding the first item to an empty QComboBox selects it and emits currentIndexChanged(0).
    // Without this flag NormSetChosen would take that for a user's choice and give the first set
    // to the current product.
    QScopedValueRollback syncing(FSyncingNormSet, true);
    cbxProdNorms->clear();
    for (const TRawInputNorm* set : items)
        cbxProdNorms->addItem(set->RawInputNormName, set->RawInputNormID);
    // Undoes the selection that adding the first item made; SyncNormSet then picks the product's
    // own set.
    cbxProdNorms->setCurrentIndex(-1);
}

// Shows the product's set in the list and points the module at its norms, with NormSetChosen held
// off meanwhile. Until LoadNormSets has run the list is empty, findData gives -1 and the module
// gets no product, which is why PageChanged loads before it syncs.
void TfmRcpProdDict::SyncNormSet(TProd* prod)
{
    QScopedValueRollback syncing(FSyncingNormSet, true);
    const int index = prod ? cbxProdNorms->findData(prod->RawInputNorms().RawInputNormID()) : -1;
    cbxProdNorms->setCurrentIndex(index);
    // A product whose set is not listed (or that has none) shows no norms.
    RcpDM()->SetCurrProdNorm(index >= 0 ? prod : nullptr);
}

// Answers only a user's choice: changes made by the code and an emptied selection (-1) are
// ignored. If the product can't be edited, the list jumps back to its stored set. The module gets
// the set's ID from the item data, since the index only reflects the order by name.
void TfmRcpProdDict::NormSetChosen(int index)
{
    if (FSyncingNormSet || index < 0)
        return;
    TProd* prod = RcpDM()->CurrProd();
    if (!CanEditProd(prod)) {
        SyncNormSet(prod);
        return;
    }
    RcpDM()->ChangeProdNormSet(cbxProdNorms->itemData(index).toInt());
}

void TfmRcpProdDict::PageChanged(int index)
{
    if (pgcProdProperties->widget(index) != tsRawInputNorms)
        return;
    LoadNormSets();
    SyncNormSet(RcpDM()->CurrProd());
    // Puts the focus in the norm grid, so that Add and Delete act on norms as soon as the page
    // opens.
    dgrRawInputNorms->setFocus();
}

void TfmRcpProdDict::ApplyProdEditable(TProd* prod)
{
    TfmAbstProdDict::ApplyProdEditable(prod);
    const bool editable = CanEditProd(prod);
    // The menu needs only a product, not the right to edit it, because printing is on it too.
    dgrRawInputNorms->setContextMenuPolicy(prod ? Qt::CustomContextMenu : Qt::NoContextMenu);
    cbxProdNorms->setEnabled(editable);
    // isEnabled() is also false when a parent widget is disabled, so the grid is locked in that
    // case as well, not only when the product can't be edited.
    dgrRawInputNorms->SetReadOnly(!cbxProdNorms->isEnabled());
}

void TfmRcpProdDict::CurrDctObjChanged(TAbstDctObject* object)
{
    TfmAbstProdDict::CurrDctObjChanged(object);
    SyncNormSet(dynamic_cast<TProd*>(object));
}

void TfmRcpProdDict::DoAdd()
{
    if (DetailGridActive(dgrRawInputNorms)) {
        if (CanEditProd(RcpDM()->CurrProd()))
            RcpDM()->AddProdNormValue();
        return;
    }
    TfmAbstProdDict::DoAdd();
}

void TfmRcpProdDict::DoDelete()
{
    if (!DetailGridActive(dgrRawInputNorms)) {
        TfmAbstProdDict::DoDelete();
        return;
    }
    // CurrProdNorm() follows what SyncNormSet handed to the module: it was given null for a
    // product whose set is not listed, and CanEditProd then stops the deletion.
    if (!CanEditProd(RcpDM()->CurrProdNorm()) || !DataSetHasRecords(&RcpDM()->mdsProdNormValues))
        return;
    if (!RcpDM()->CanModifyCurrProdNormValues()) {
        AppMessageBox(LC("Запрещено удалять нормы ввода для группы ингредиентов."), CONFMSG_ERROR);
        return;
    }
    RcpDM()->DelProdNormValue(0, 0);
}

void TfmRcpProdDict::UpdateActions(QWidget* control)
{
    TfmAbstProdDict::UpdateActions(control);
    if (control == dgrRawInputNorms && !RcpDM()->CurrProd() && !acAdd->property(kActionUpdateRemoved).toBool())
        acAdd->setEnabled(false);
}

// ================================================================ rations

TfmRacionProdDict::TfmRacionProdDict(const TBrowserArgs& args) : TfmRcpProdDict(args)
{
    setObjectName(QStringLiteral("fmRacionProdDict"));
    tsRacionParams = NewTabPage(pgcProdProperties, "tsRacionParams", QStringLiteral("Параметры рациона"), 2);
    auto* form = new QFormLayout;
    // Creates one edit with its caption and ties it to one parameter. paramID is captured by value
    // because the handler lives on after this constructor has returned.
    const auto edit = [this, form](const char* name, const QString& caption, int paramID) {
        auto* e = new TProdNumberEdit(QStringLiteral("#,##0.###"), tsRacionParams);
        e->setObjectName(QString::fromLatin1(name));
        e->ValueEdited = [this, paramID](double value) { RunUserOperation([&] { ParamEdited(paramID, value); }); };
        form->addRow(caption, e);
        return e;
    };
    edtYieldMilk = edit("edtYieldMilk", LC("Удой, л:"), ParamMilkYield);
    edtWeightGain = edit("edtWeightGain", LC("Привес, гр:"), ParamWeightGain);
    edtLiveWeight = edit("edtLiveWeight", LC("Живая масса, кг:"), ParamLiveWeight);
    // The cast is unchecked: it holds only as long as NewTabPage gives its pages a QVBoxLayout.
    // The stretch added after the form keeps the rows at the top of the page.
    static_cast<QVBoxLayout*>(tsRacionParams->layout())->addLayout(form);
    static_cast<QVBoxLayout*>(tsRacionParams->layout())->addStretch(1);
}

TDctDMClass TfmRacionProdDict::GetProdDMClass() const
{
    return [](const TAppContext& context) { return std::make_unique<TdmRacionProdDict>(context, true); };
}

TDctObjEditorClass TfmRacionProdDict::GetDctObjEditorClass() const { return ProdEditorClass<TfmRacionProdEntryEditor>(); }

void TfmRacionProdDict::ApplyProdEditable(TProd* prod)
{
    TfmRcpProdDict::ApplyProdEditable(prod);
    const bool editable = CanEditProd(prod);
    // The search also finds the caption labels that addRow created and that no field keeps, so
    // captions and edits are greyed together.
    for (QWidget* control : tsRacionParams->findChildren<QWidget*>())
        control->setEnabled(editable);
}

// The edits are refreshed only while their page is in view. Otherwise they may hold the previous
// product's numbers until PageChanged calls ShowParams on opening the page.
void TfmRacionProdDict::CurrDctObjChanged(TAbstDctObject* object)
{
    TfmRcpProdDict::CurrDctObjChanged(object);
    if (pgcProdProperties->currentWidget() == tsRacionParams)
        ShowParams();
}

void TfmRacionProdDict::PageChanged(int index)
{
    if (pgcProdProperties->widget(index) == tsRacionParams)
        ShowParams();
    else
        TfmRcpProdDict::PageChanged(index);
}

// Without a product all three edits show 0. SetValue raises no ValueEdited, so showing the numbers
// never writes them back.
void TfmRacionProdDict::ShowParams()
{
    TProd* prod = RcpDM()->CurrProd();
    TProdParams* params = prod ? &prod->ProdParams() : nullptr;
    edtLiveWeight->SetValue(params ? params->GetValue(ParamLiveWeight) : 0);
    edtWeightGain->SetValue(params ? params->GetValue(ParamWeightGain) : 0);
    edtYieldMilk->SetValue(params ? params->GetValue(ParamMilkYield) : 0);
}

// Stores one edited parameter in the current product: 25 typed as the milk yield becomes
// SetValue(8, 25). If the product can't be edited, ShowParams puts the stored numbers back over
// what was typed.
void TfmRacionProdDict::ParamEdited(int paramID, double value)
{
    TProd* prod = RcpDM()->CurrProd();
    if (!CanEditProd(prod)) {
        ShowParams();
        return;
    }
    prod->ProdParams().SetValue(paramID, value);
}

// ================================================================ premixes

TfmPrmxProdDict::TfmPrmxProdDict(const TBrowserArgs& args) : TfmRcpProdDict(args)
{
    setObjectName(QStringLiteral("fmPrmxProdDict"));
    // The premix grid: the balance, the name, the unit and the values in
    // the premix and in the feed.
    dgrProdQltReq->Columns().Clear();
    // Clearing the columns dropped the base window's settings for them, so the check box keys are
    // given again. The handlers set on the grid itself are not part of its columns and stay.
    AddGridColumn(dgrProdQltReq, QStringLiteral("BALANCED"), QStringLiteral("Баланс"), 0, 0, false, false, 50)->SetCheckboxes(true);
    FindGridColumn(dgrProdQltReq, QStringLiteral("BALANCED"))->SetKeyList({QStringLiteral("1"), QStringLiteral("0")});
    AddGridColumn(dgrProdQltReq, QStringLiteral("QLT_NAME"), QStringLiteral("Наименование"), 0, 0, true, false, 180);
    // No button here, so the unit can't be changed from this grid as it can in the other windows.
    AddGridColumn(dgrProdQltReq, QStringLiteral("MEASURE_NAME"), QStringLiteral("Ед. изм."), 0, 0, true, false, 70)
        ->SetButtonStyle(cbsNone);
    AddGridColumn(dgrProdQltReq, QStringLiteral("QLT_MIN"), QStringLiteral("В премиксе"), 0, 0, false, false, 80)
        ->SetDisplayFormat(QStringLiteral("#,##0.##"));
    AddGridColumn(dgrProdQltReq, QStringLiteral("IN_FEED"), QStringLiteral("В корме"), 0, 0, false, false, 80)
        ->SetDisplayFormat(QStringLiteral("#,##0.##"));

    pnlPrmxConc = new QWidget(tsProdQltReq);
    pnlPrmxConc->setObjectName(QStringLiteral("pnlPrmxConc"));
    auto* row = new QHBoxLayout(pnlPrmxConc);
    row->setContentsMargins(0, 0, 0, 0);
    lblPrmxConc = new QLabel(QStringLiteral("Базовая концентрация премикса, %:"), pnlPrmxConc);
    lblPrmxConc->setObjectName(QStringLiteral("lblPrmxConc"));
    edtPrmxConc = new TProdNumberEdit(QStringLiteral("#,##0.00"), pnlPrmxConc);
    edtPrmxConc->setObjectName(QStringLiteral("edtPrmxConc"));
    lblPrmxConc->setBuddy(edtPrmxConc);
    row->addWidget(lblPrmxConc);
    row->addWidget(edtPrmxConc, 1);
    // Position 0 puts the concentration above the requirement grid, which the base constructor has
    // already added to this layout.
    static_cast<QVBoxLayout*>(tsProdQltReq->layout())->insertWidget(0, pnlPrmxConc);
    // Suppose 1 is stored and the user empties the box. Commit reports 0, which is not passed on
    // to the module; on leaving, the edit's 0 differs from the stored 1, and OnLeave shows 1
    // again.
    edtPrmxConc->ValueEdited = [this](double value) {
        RunUserOperation([&] {
            // A value outside the range is refused by an exception, which also skips the store
            // below; RunUserOperation is the place where it arrives.
            if (!kPremixConcRange.Contains(value))
                throw EInputRefused(kPremixConcRange.Message());
            if (value != 0 && CanEditProd(PrmxDM()->CurrProd()))
                PrmxDM()->SetPremixConc(value);
        });
    };
    // Left at 0 (or refused): the stored concentration comes back.
    edtPrmxConc->OnLeave = [this] {
        if (edtPrmxConc->Value() != PrmxDM()->PremixConc())
            edtPrmxConc->SetValue(PrmxDM()->PremixConc());
    };
}

TDctDMClass TfmPrmxProdDict::GetProdDMClass() const
{
    return [](const TAppContext& context) { return std::make_unique<TdmPrmxProdDict>(context, true); };
}

TDctObjEditorClass TfmPrmxProdDict::GetDctObjEditorClass() const { return ProdEditorClass<TfmPrmxProdEntryEditor>(); }

QString TfmPrmxProdDict::GetDictionaryName() const { return LC("Нормативы премиксов"); }

void TfmPrmxProdDict::ApplyProdEditable(TProd* prod)
{
    TfmRcpProdDict::ApplyProdEditable(prod);
    const bool editable = CanEditProd(prod);
    lblPrmxConc->setEnabled(editable);
    edtPrmxConc->setEnabled(editable);
}

void TfmPrmxProdDict::CurrDctObjChanged(TAbstDctObject* object)
{
    TfmRcpProdDict::CurrDctObjChanged(object);
    // Read after the base classes have handled the change, and taken from the module rather than
    // from the object, so it is also asked for when no product is current.
    edtPrmxConc->SetValue(PrmxDM()->PremixConc());
}
