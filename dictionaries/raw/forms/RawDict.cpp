/*
 * Joins the raw-material list with a detail panel that follows the current row. A change of the
 * current object leads to ShowCurrentRaw, which hands the raw to the panel and decides whether it
 * may be edited there. The panel keeps a pointer to that raw, so it has to be cleared before the
 * raw is deleted or the dictionary is finished, and filled again afterwards. Add and delete go to
 * the grid that has the focus, and several commands depend on hooks installed in the context,
 * doing nothing or falling back to the base class when a hook is absent.
 */
#include "dictionaries/raw/forms/RawDict.h"

#include "core/Logger.h"
#include "core/ProgramSettings.h"
#include "core/VersionInfo.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/controls/ProgramObjectNote.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/raw/forms/DictReportData.h"
#include "dictionaries/raw/forms/RawFrameHooks.h"
#include "dictionaries/raw/storage/RawListsStorage.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBGridEh.h"
#include "platform/base/ScreenCursor.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QLabel>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor kOwnRawColor(0xAA, 0xFF, 0xAA);    // $AAFFAA
// The note at the end of the line gives the bytes in blue, green, red order: red 0xFF, green 0x15
// and blue 0x15 read as $1515FF there.
const QColor kErrorFontColor(0xFF, 0x15, 0x15); // $1515FF

} // namespace

TfmRawDict::TfmRawDict(const TBrowserArgs& args) : TfmAbstGroupDict(args)
{
    setObjectName(QStringLiteral("fmRawDict"));
    AddGridColumn(dgrDDB, QStringLiteral("RAW_NAME"), QStringLiteral("Наименование"), 0, 0, true, false, 260);
    AddGridColumn(dgrDDB, QStringLiteral("RAW_SHORT_NAME"), QStringLiteral("Сокр. наименование"), 0, 0, true, false, 120);
    dgrDDB->Events().OnGetCellParams = [this](TDBGridEh*, TColumnEh* column, TColCellParamsEh& params) {
        GetRawCellParams(column, params);
    };
    BuildDetailPanel();
    BuildRawActions();
    // The panel follows the current raw material; no separate detail toggle.
    acExpand->setVisible(false);
    acWhatIsThis->setVisible(true);
    acWhatIsThis->setText(QStringLiteral("Комментарий"));
    resize(1100, 640);
}

TfmRawDict::~TfmRawDict()
{
    // The frame lets go of the raw before the dictionary may change.
    frmRawProps->SetRaw(nullptr);
}

std::vector<int> TfmRawDict::PickNestedIngredients(const TAppContext& context, int selKey, TRaw* host)
{
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), selKey);
    // PrepareData looks the host up under this same name. The host must stay alive until the modal
    // call returns, because the window walks its ingredients to mark them.
    params.SetObjectVar(QStringLiteral("NestedIngredients"), host);
    const TAbstDctBrowserParams result = ::ShowModalBrowser<TfmRawDict>(context, &params, bm4MultiSelect);
    std::vector<int> ids;
    if (result.Canceled)
        return ids;
    // Marked rows win over the single key: with 3 and 7 marked and SelKey 9 the result is {3, 7},
    // with nothing marked it is {9}. A SelKey of 0 means no choice and gives an empty list, just
    // as cancelling does.
    if (result.SelectedRecords && !result.SelectedRecords->IDList().empty())
        ids = result.SelectedRecords->IDList();
    else if (result.SelKey != 0)
        ids.push_back(result.SelKey);
    return ids;
}

QString TfmRawDict::GetGroupsSelectSQL(const TAppContext& context)
{
    return TRawFormsStorage::RawGroupsSelectSQL(context.InDebugMode());
}

void TfmRawDict::BuildDetailPanel()
{
    pnlRawProps = new QWidget(RightPanel);
    pnlRawProps->setObjectName(QStringLiteral("pnlRawProps"));
    auto* layout = new QVBoxLayout(pnlRawProps);
    layout->setContentsMargins(0, 0, 0, 0);
    // Why a raw of the program takes no edit, and the way to an own one.
    lblProgramRaw = NewProgramObjectNote(QStringLiteral("lblProgramRaw"),
                                         LC("Это сырьё программы: оно доступно только для просмотра. Чтобы изменить "
                                            "его, сделайте свою копию командой «Копировать» (F2)."),
                                         pnlRawProps);
    layout->addWidget(lblProgramRaw);
    frmRawProps = new TfrmRawProps(Context(), pnlRawProps);
    layout->addWidget(frmRawProps);
    RightPanel->layout()->addWidget(pnlRawProps);
    RightPanel->setMinimumWidth(420);
    // The grid and the panel share the width through a splitter.
    splProps = new QSplitter(Qt::Horizontal, this);
    splProps->setObjectName(QStringLiteral("splProps"));
    QWidget* middleParent = MainPanel->parentWidget();
    // Looks among the nested layouts for the one that holds MainPanel and puts the splitter in its
    // place. This must come before MainPanel is added to the splitter: the move takes the panel
    // out of its old layout, and indexOf would no longer find it. The stretch factor is set
    // through QBoxLayout, so the layout around MainPanel has to be one.
    if (QLayout* root = middleParent ? middleParent->layout() : nullptr)
        for (int i = 0; i < root->count(); ++i)
            if (QLayout* middle = root->itemAt(i)->layout(); middle && middle->indexOf(MainPanel) >= 0) {
                middle->replaceWidget(MainPanel, splProps);
                static_cast<QBoxLayout*>(middle)->setStretchFactor(splProps, 1);
                break;
            }
    splProps->addWidget(MainPanel);
    splProps->addWidget(RightPanel);
    // The stretch factors let the detail panel gain more than the list when the window grows; the
    // sizes below set only the starting proportion, 360 to 640.
    splProps->setStretchFactor(0, 1);
    splProps->setStretchFactor(1, 2);
    splProps->setSizes({360, 640});
    RightPanel->setVisible(true);

    // The nutrient grid of this window.
    TDBGridEh* grid = frmRawProps->frmRawQlt->dgrRawQlt;
    const struct {
        const char* field;
        const char* title;
    } titles[] = {{"EXTERNAL_ID", "Внеш. ключ"}, {"MEASURE_NAME", "Ед. изм."}, {"QLT_VAL", "Значение на НВ"},
                  {"VALUE_IN_DM", "Значение на СВ"}};
    // Captions are assigned by field name, so the order of the columns does not matter and a field
    // without a column is passed over.
    for (const auto& t : titles)
        if (TColumnEh* column = FindGridColumn(grid, QString::fromLatin1(t.field)))
            column->Title().SetCaption(QString::fromUtf8(t.title));
    QFont bold = grid->font();
    bold.setBold(true);
    grid->setFont(bold);
    // The find command of the nutrient grid is passed on to the window's own search, so both
    // entries lead to the same place.
    connect(frmRawProps->frmRawQlt->acFindRawQlt, &QAction::triggered, this, [this] { acFind->trigger(); });
}

void TfmRawDict::BuildRawActions()
{
    acPrintRawQltCross = NewAction(this, "acPrintRawQltCross", QStringLiteral("Сырье+питательность"), {.FormShortcut = false});
    acSetBaseQltList = NewAction(this, "acSetBaseQltList", QStringLiteral("Показатели питательности для вывода на печать"), {.FormShortcut = false});
    acPerformRawQltListCalc = NewAction(this, "acPerformRawQltListCalc", LC("текущего ингредиента"), {.FormShortcut = false});
    acPerformAllRawQltListCalc = NewAction(this, "acPerformAllRawQltListCalc", QStringLiteral("всех ингредиентов"), {.FormShortcut = false});
    acBlockRaw = NewAction(this, "acBlockRaw", QStringLiteral("Заблокировать сырьё/Разблокировать сырьё"), {.FormShortcut = false});
    // The tooltip keeps both captions joined by the slash. PopupMenuOpening cuts the action's text
    // from it each time, so it must be set here, before the text is first shortened, and must not
    // be changed later.
    acBlockRaw->setToolTip(acBlockRaw->text());
    acBlockRaw->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acBlockRaw->setCheckable(true);
    acExcludeFromValidation = NewAction(this, "acExcludeFromValidation", QStringLiteral("Не выполнять валидацию сырья"), {.FormShortcut = false});
    acExcludeFromValidation->setCheckable(true);
    acRawErrorMsg = NewAction(this, "acRawErrorMsg", QStringLiteral("Показать ошибки в сырье"), {.Icon = "dialog-warning", .FormShortcut = false});
    acRawErrorMsg->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    acConvertRawQltListToRawQltDlg = NewAction(this, "acConvertRawQltListToRawQltDlg", QStringLiteral("Конвертировать питательность фермента в матрицу значений"), {.FormShortcut = false});

    // Toolbar: the print submenu in place of the single print button, the
    // recalculation submenu and the error message.
    tbPrint->setVisible(false);
    for (QAction* a : tbrMain->actions())
        if (a == acPrint)
            a->setVisible(false);
    pmPrint = new QMenu(QStringLiteral("Печать"), this);
    pmPrint->setObjectName(QStringLiteral("pmPrint"));
    auto* printOne = pmPrint->addAction(acPrint->text());
    connect(printOne, &QAction::triggered, acPrint, &QAction::trigger);
    pmPrint->addAction(acPrintRawQltCross);
    tbPrintMenu = new QToolButton(tbrMain);
    tbPrintMenu->setObjectName(QStringLiteral("tbPrintMenu"));
    tbPrintMenu->setText(QStringLiteral("Печать"));
    tbPrintMenu->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    tbPrintMenu->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbPrintMenu->setMenu(pmPrint);
    tbPrintMenu->setPopupMode(QToolButton::InstantPopup);
    tbrMain->addWidget(tbPrintMenu);
    pmRecalc = new QMenu(LC("Пересчитать питательность"), this);
    pmRecalc->setObjectName(QStringLiteral("pmRecalc"));
    pmRecalc->addActions({acPerformRawQltListCalc, acPerformAllRawQltListCalc});
    tbRecalc = new QToolButton(tbrMain);
    tbRecalc->setObjectName(QStringLiteral("tbRecalc"));
    tbRecalc->setText(pmRecalc->title());
    tbRecalc->setIcon(QIcon::fromTheme(QStringLiteral("accessories-calculator")));
    tbRecalc->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbRecalc->setMenu(pmRecalc);
    tbRecalc->setPopupMode(QToolButton::InstantPopup);
    tbrMain->addWidget(tbRecalc);
    tbrMain->addSeparator();
    tbrMain->addAction(acRawErrorMsg);

    // Popup menu additions.
    pmDefault->addSeparator();
    // addMenu returns the menu's own action. It is kept so that SwitchToReadOnly can hide the
    // submenu in the popup; the toolbar button shares the same menu but has to be hidden
    // separately.
    miPopupRecalc = pmDefault->addMenu(pmRecalc);
    pmDefault->addActions({acMoveUp, acMoveDown});
    pmDefault->addSeparator();
    pmDefault->addActions({acBlockRaw, acExcludeFromValidation});
    pmDefault->addSeparator();
    pmDefault->addAction(acConvertRawQltListToRawQltDlg);
    pmDefault->addSeparator();
    pmDefault->addAction(acRawErrorMsg);
    connect(pmDefault, &QMenu::aboutToShow, this, [this] { PopupMenuOpening(); });

    // Commands connected through this helper run inside RunUserOperation. The inner lambda holds
    // its own copy of the function, since the parameter is long gone when the signal arrives.
    auto run = [this](QAction* action, std::function<void()> f) {
        connect(action, &QAction::triggered, this, [this, f] { RunUserOperation(f); });
    };
    run(acPrintRawQltCross, [this] {
        ShowBaseQltListDlg();
        DctDM()->PrintRawQltCross(acPrintRawQltCross, SelectedGroupID());
    });
    run(acSetBaseQltList, [this] { ShowBaseQltListDlg(); });
    run(acPerformRawQltListCalc, [this] { frmRawProps->frmRawQlt->acPerformRawQltListCalc->trigger(); });
    run(acPerformAllRawQltListCalc, [this] { PerformAllRawQltListCalc(); });
    run(acBlockRaw, [this] { BlockRaw(); });
    run(acExcludeFromValidation, [this] {
        // The new state is the opposite of the raw's own flag, not of the check mark: the mark is
        // brought in line with the raw only when the popup opens and may be out of date before
        // that.
        if (TRaw* raw = CurrRaw())
            raw->SetExcludeFromValidation(!raw->ExcludeFromValidation());
    });
    run(acRawErrorMsg, [this] {
        const QString message = GetCurrRawErrorMessage();
        if (!message.isEmpty())
            AppMessageBox(message, CONFMSG_ERROR);
    });
    run(acConvertRawQltListToRawQltDlg, [this] { ConvertRawQltListToRawQlt(); });
}

// ---------------------------------------------------------------- the framework's hooks

TDctDMClass TfmRawDict::GetDctDMClass() const
{
    return [](const TAppContext& context) { return std::make_unique<TdmRawDict>(context, true); };
}

TDctObjEditorClass TfmRawDict::GetDctObjEditorClass() const
{
    // An editor installed in the context's hooks takes precedence; without one the base class
    // chooses.
    if (RawFrameHooksOf(Context()).EditRaw)
        return RawFrameHooksOf(Context()).EditRaw;
    return TfmAbstGroupDict::GetDctObjEditorClass();
}

QString TfmRawDict::GetDictionaryName() const { return LCKey(QStringLiteral("RAW_MATERIALS")); }

int TfmRawDict::GetImportObjectType() const { return iotUIRaw; }

void TfmRawDict::InitBrowser()
{
    TfmAbstGroupDict::InitBrowser();
    frmRawProps->pgcRawProps->setCurrentIndex(0);
    // This visibility also serves as the switch for the rest of the window: UpdateActions enables
    // blocking, and PopupMenuOpening renames it, only while the action is visible.
    acBlockRaw->setVisible(DctDM()->Raws().EnableRawBlocking());
}

void TfmRawDict::SetupDctDM()
{
    TfmAbstGroupDict::SetupDctDM();
    frmRawProps->frmRawQlt->SetFilterByBeast(true);
    // Without settings the external key stays hidden.
    frmRawProps->VisibleExternalID(Context().Settings && Context().Settings->DisplayExternalID());
    frmRawProps->SetOnLog([this](QObject* sender, const QString& message, const QString& context, int type) {
        OnLog(sender, message, context, type);
    });
}

void TfmRawDict::InitGroupFrame()
{
    TfmAbstGroupDict::InitGroupFrame();
    frmGroups->SynchGroupChangesWithDB = true;
}

void TfmRawDict::PrepareData()
{
    TfmAbstGroupDict::PrepareData();
    // Only the picker of nested ingredients names the raw whose ingredients it marks.
    if (IsMultiSelect() && InParams.Exists(QStringLiteral("NestedIngredients")))
        if (auto* host = InParams.GetObjectVar<TRaw>(QStringLiteral("NestedIngredients")))
            SelectNestedIngredients(host);
    // When validation is off for the whole program, the command loses its handler too. The
    // disconnect drops every receiver of the signal, the one from BuildRawActions included, so
    // enabling the action again would not revive it.
    if (Context().Settings && Context().Settings->DoNotValidateRaws()) {
        disconnect(acExcludeFromValidation, &QAction::triggered, nullptr, nullptr);
        acExcludeFromValidation->setEnabled(false);
    }
}

// Replaces whatever was marked before with the host's ingredients; entries that have no ingredient
// are passed over. Nothing happens without a selection manager or a host. The final update
// repaints the grid, as the marks were changed behind its back.
void TfmRawDict::SelectNestedIngredients(TRaw* host)
{
    TRecordsSelectionManager* selection = Selection().Manager();
    if (!selection || !host)
        return;
    selection->SelRecords.clear();
    TNestedIngredientsList& list = host->NestedIngredients();
    for (int i = 0; i < list.Count(); ++i)
        if (list.Items(i)->Ingredient())
            selection->SelectRecord(list.Items(i)->Ingredient()->RawID(), false);
    dgrDDB->viewport()->update();
}

// The object passed in is ignored: the panel takes the raw from CurrRaw, as the other callers of
// ShowCurrentRaw do.
void TfmRawDict::CurrDctObjChanged(TAbstDctObject*) { ShowCurrentRaw(); }

void TfmRawDict::ShowCurrentRaw()
{
    TRaw* raw = CurrRaw();
    frmRawProps->SetRaw(raw);
    // In a window that may edit, a raw that CanEditObject refuses makes the panel read-only and
    // shows the note. In a read-only window the panel is locked for all raws and the note stays
    // hidden. With no current raw the flag is false, so the note is hidden then too.
    const bool programRaw = raw && !CanEditObject(raw->RawID());
    frmRawProps->SetReadOnly(BrowserReadOnly() || programRaw);
    // A window that may change nothing at all needs no way to an own copy.
    lblProgramRaw->setVisible(programRaw && !BrowserReadOnly());
}

bool TfmRawDict::NutrientGridActive() const
{
    QWidget* active = ActiveControl();
    // Only the grid itself counts. With the focus elsewhere in the nutrient frame, add and delete
    // are not aimed at nutrients.
    return active && active == frmRawProps->frmRawQlt->dgrRawQlt;
}

bool TfmRawDict::EnzymeGridActive() const
{
    QWidget* active = ActiveControl();
    // Here the focus may be on any child of the frame, hence the ancestor test. The frame pointer
    // can be null, so it is checked first.
    return active && frmRawProps->frmFmntAffected && frmRawProps->frmFmntAffected->isAncestorOf(active);
}

void TfmRawDict::DoAdd()
{
    // The grid with the focus decides what is added: a nutrient row, an enzyme group or, in the
    // remaining cases, whatever the base class adds. The enzyme branch also needs its hook;
    // without it the command goes to the base class.
    if (NutrientGridActive())
        frmRawProps->frmRawQlt->AddRawQltOrIngredient();
    else if (EnzymeGridActive() && RawFrameHooksOf(Context()).AddFmntAffectedGroup)
        RawFrameHooksOf(Context()).AddFmntAffectedGroup(frmRawProps->frmFmntAffected);
    else
        TfmAbstGroupDict::DoAdd();
}

void TfmRawDict::DoDelete()
{
    if (NutrientGridActive())
        frmRawProps->frmRawQlt->DeleteCurrentRow();
    else if (EnzymeGridActive() && RawFrameHooksOf(Context()).DeleteFmntAffectedGroup)
        RawFrameHooksOf(Context()).DeleteFmntAffectedGroup(frmRawProps->frmFmntAffected);
    else {
        // The panel lets go of the raw before it is deleted.
        if (ObjectGridActive())
            frmRawProps->SetRaw(nullptr);
        TfmAbstGroupDict::DoDelete();
        // Fills the panel again with the raw that is current now. If the base class deleted
        // nothing, this brings the cleared raw back into view.
        ShowCurrentRaw();
    }
}

void TfmRawDict::DoEdit()
{
    // A failed check only warns; the editor opens all the same, so that the user can correct the
    // values there.
    if (ObjectGridActive()) {
        QString message;
        if (TRaw* raw = CurrRaw(); raw && !raw->VerifyQlt(message, nullptr, nullptr))
            AppMessageBox(message, CONFMSG_ERROR);
    }
    TfmAbstGroupDict::DoEdit();
    // The editor works on the raw that the panel may already be showing, so its fields are read
    // again even though the current row is the same.
    frmRawProps->ReloadRawProperty();
}

void TfmRawDict::DoCopy()
{
    // With the focus in the group tree the command copies a group, and the steps for raws below do
    // not apply.
    if (TreeActive()) {
        TfmAbstGroupDict::DoCopy();
        return;
    }
    TRaw* source = CurrRaw();
    if (!source)
        return;
    // The key is noted before copying, because the current raw may be a different one afterwards,
    // while the coefficients still have to come from the source.
    const int sourceID = source->RawID();
    auto* copy = dynamic_cast<TRaw*>(CopyObject(sourceID));
    if (!copy)
        return;
    // The copy is written at once, with the source's digestibility and
    // regression coefficients of every quality system.
    copy->Save(DctDM()->Tran());
    // Runs after the copy is saved and in the same transaction, so the raw and its coefficients
    // are kept or dropped together. Without the hook the copy is made without these coefficients.
    if (RawFrameHooksOf(Context()).CopyRawCoeffs)
        RawFrameHooksOf(Context()).CopyRawCoeffs(sourceID, copy->RawID(), 0, DctDM()->Tran());
    // Written, not yet committed: OK keeps it, "Отмена" asks before it drops it.
    if (TBaseDct* raws = DctDM()->Dct())
        raws->NoteWrittenAhead();
    ShowCurrentRaw();
}

void TfmRawDict::DoPrint()
{
    TdmRawDict::DoPrintQlt(acPrint, *frmRawProps->frmRawQlt);
}

TReportPreviewSources TfmRawDict::ReportPreviewSources()
{
    // The returned functions may be called after the window has closed. A QPointer turns null when
    // its window is destroyed, so they then return no data instead of touching a dead window; a
    // captured `this` would give no such sign. The first report needs a raw in the panel, the
    // second a current raw in the list.
    const QPointer<TfmRawDict> window(this);
    return {{QStringLiteral("Dcts/RawNutrValue"),
             [window]() -> std::unique_ptr<TReportPreviewData> {
                 if (!window || !window->frmRawProps->Raw())
                     return nullptr;
                 return std::make_unique<TRawQltReportData>(*window->frmRawProps->frmRawQlt);
             }},
            {QStringLiteral("Dcts/RawDictNutrValue"), [window]() -> std::unique_ptr<TReportPreviewData> {
                 if (!window || !window->DctDM() || !window->CurrRaw())
                     return nullptr;
                 return std::make_unique<TRawQltCrossReportData>(*window->DctDM(), window->SelectedGroupID());
             }}};
}

void TfmRawDict::WhatIsThis(QObject*)
{
    if (TRaw* raw = CurrRaw(); raw && RawFrameHooksOf(Context()).ShowBook)
        RawFrameHooksOf(Context()).ShowBook(Context(), 1, raw->RawName());
}

QString TfmRawDict::GetCurrentObjectInfo(const QString&, const QString&) const
{
    if (TRaw* raw = CurrRaw())
        return Fmt(QStringLiteral("%s \"%s\" (ID=%d)"), windowTitle(), raw->RawShortName(), raw->RawID());
    // The question marks are escaped because two of them followed by a closing bracket form a
    // trigraph, which a compiler with trigraphs enabled would turn into a square bracket.
    return Fmt(QStringLiteral("%s \"\?\?\?\" (ID=\?\?\?)"), windowTitle());
}

void TfmRawDict::SwitchToReadOnly()
{
    TfmAbstGroupDict::SwitchToReadOnly();
    frmRawProps->SetReadOnly(true);
    lblProgramRaw->hide();
    // Recalculation changes values, so it disappears from both places that offer it, the toolbar
    // and the popup menu.
    tbRecalc->setVisible(false);
    miPopupRecalc->setVisible(false);
}

void TfmRawDict::UpdateActions(QWidget* control)
{
    TfmAbstGroupDict::UpdateActions(control);
    const bool hasRows = DctDM() && DctDM()->Table() && DctDM()->Table()->Active() && !DctDM()->Table()->IsEmpty();
    // With no rows the raw counts as absent, which clears the blocking mark and disables the
    // conversion below.
    TRaw* raw = hasRows ? CurrRaw() : nullptr;
    acPrintRawQltCross->setEnabled(hasRows);
    acBlockRaw->setEnabled(hasRows && acBlockRaw->isVisible());
    acBlockRaw->setChecked(raw && raw->Blocked());
    // This validates the current raw whenever the actions are updated, so a slow VerifyQlt would
    // be felt throughout the window.
    acRawErrorMsg->setEnabled(!GetCurrRawErrorMessage().isEmpty());
    acConvertRawQltListToRawQltDlg->setEnabled(raw != nullptr);
}

void TfmRawDict::FinishDictionary()
{
    // Saving reloads the dictionary: the panel must not hold an old raw.
    frmRawProps->SetRaw(nullptr);
    TfmAbstGroupDict::FinishDictionary();
}

// ---------------------------------------------------------------- commands

QString TfmRawDict::GetCurrRawErrorMessage() const
{
    TRaw* raw = CurrRaw();
    QString message;
    if (!raw || raw->VerifyQlt(message, nullptr, nullptr))
        return {};
    return message;
}

bool TfmRawDict::ShowBaseQltListDlg()
{
    // Without the hook the result is false, the same as when the hook itself returns false.
    return RawFrameHooksOf(Context()).ShowBaseQltList && RawFrameHooksOf(Context()).ShowBaseQltList(Context(), LC("Базовые показатели питательности"));
}

void TfmRawDict::PopupMenuOpening()
{
    TRaw* raw = CurrRaw();
    if (acBlockRaw->isVisible()) {
        // The part before the slash is shown for a raw that is not blocked, or when there is none,
        // and the part after it for a blocked one. If the tooltip had no slash, indexOf would give
        // -1 and both branches would yield the whole text.
        const QString hint = acBlockRaw->toolTip();
        const int slash = hint.indexOf(QLatin1Char('/'));
        acBlockRaw->setText(raw && raw->Blocked() ? hint.mid(slash + 1) : hint.left(slash));
    }
    // While validation is off for the whole program the check mark is left as it stands, since
    // PrepareData has disabled the command.
    if (raw && !(Context().Settings && Context().Settings->DoNotValidateRaws()))
        acExcludeFromValidation->setChecked(raw->ExcludeFromValidation());
    acRawErrorMsg->setVisible(!GetCurrRawErrorMessage().isEmpty());
}

void TfmRawDict::BlockRaw()
{
    // A checkable action flips its mark before it emits the signal, so the mark already holds the
    // wanted state. UpdateActions keeps it equal to the raw's flag beforehand: for an unblocked
    // raw it is off, the click turns it on and the raw gets blocked.
    if (TRaw* raw = CurrRaw())
        raw->SetBlocked(acBlockRaw->isChecked());
    dgrDDB->viewport()->update();
}

void TfmRawDict::PerformAllRawQltListCalc()
{
    const auto hourGlass = HourGlassScope();
    // The calculation system is read once, so one run uses the same system for all raws.
    const int book = DctDM()->Raws().CurrentQltCalcSystem();
    std::vector<TRawFormulaFault> faults;
    if (TRawDct* raws = AppRawDct(Context())) {
        std::vector<TRaw*> all;
        raws->ForEach([&all](TRaw* raw) { all.push_back(raw); });
        faults = PerformCalculations(all, book);
    }
    // Runs the single-raw command as well, through the panel's own action, after the whole list
    // has been calculated.
    acPerformRawQltListCalc->trigger();
    // Formula faults are collected over the whole run and shown in one message at the end, so a
    // fault does not halt the work with a dialog of its own. When there is no raw dictionary the
    // list stays empty and nothing is shown.
    if (!faults.empty())
        AppMessageBox(FormulaFaultsText(faults), CONFMSG_ERROR);
}

void TfmRawDict::ConvertRawQltListToRawQlt()
{
    TRaw* raw = CurrRaw();
    if (!raw || !RawFrameHooksOf(Context()).ConvertRawQltListToRawQlt)
        return;
    double dose = 0;
    // The hook fills in the dose and returns false to stop; the raw is then left as it was.
    if (!RawFrameHooksOf(Context()).ConvertRawQltListToRawQlt(Context(), raw, dose))
        return;
    raw->ConvertRawQltListToTensor(DctDM()->Tran(), dose, true);
    // The conversion changes the raw behind the panel's back, so the panel has to read it again.
    frmRawProps->ReloadRawProperty();
}

// ---------------------------------------------------------------- row colours

void TfmRawDict::GetRawCellParams(TColumnEh*, TColCellParamsEh& params)
{
    TRawDct* raws = AppRawDct(Context());
    TDataSet* table = DctDM() ? DctDM()->Table() : nullptr;
    if (!raws || !table)
        return;
    // The raw is found by the key in the table's row, not through CurrRaw, so the colours belong
    // to the row being drawn.
    TRaw* raw = raws->GetByID(table->FieldByName(QStringLiteral("RAW_ID")).AsInteger());
    if (!raw)
        return;
    // Focused and fixed cells keep their own background. Elsewhere blocking wins over origin: raw
    // -7 is grey when blocked and light green when not, while an unblocked raw 12 keeps the
    // default colours.
    if (!(params.State & (gdFocused | gdFixed))) {
        if (raw->Blocked()) {
            params.Background = Qt::gray;
            params.FontColor = Qt::white;
        } else if (raw->RawID() < 0) {
            params.Background = kOwnRawColor;
        }
    }
    // The font colour is settled last and for focused cells too, so a blocked raw with errors
    // shows red text on grey, not white. An error also hides the mark for an empty external key,
    // which is tested only when validation passes.
    if (!raw->VerifyQlt(nullptr, nullptr))
        params.FontColor = kErrorFontColor;
    else if (Context().Settings && Context().Settings->HighlightEmptyExternalID() && raw->ExternalID().isEmpty())
        params.FontColor = QColor(0, 128, 128);
}
