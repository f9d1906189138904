// The mix editor's commands on the current raw line and the panel that
// tells why a raw is highlighted.
#include "recipes/editing/forms/MixEditorRawActions.h"

#include "core/Logger.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/forms/RawFrameHooks.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/editing/forms/MixEditorCommands.h"
#include "recipes/editing/forms/MixEditorSources.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpRaw.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Runs the commands on the current raw and shows why a raw is highlighted, in a message and in a
// panel under the grids. Two notions of the current raw are kept apart: CurrentRawID is the recipe
// line that the editing commands change, and GetFocusedRaw is the raw of whichever page is open,
// which the reason text is about. Commands that change the recipe end in RefreshAfterUndo, so that
// the editor shows the new state. The constructor makes the actions first, then the panel, then
// the states. FReadOnly is only ever set here, not cleared.
const QString kRawID = QStringLiteral("RAW_ID");
const QString kQltID = QStringLiteral("QLT_ID");

} // namespace

// The grid menus and the source pages of the commands object should exist by now: the menus are
// filled and the pages' signals connected only once, here, and whatever is null is passed over.
TMixEditorRawActions::TMixEditorRawActions(TMixEditorCommands& commands, TfmAbstMixEditor& editor,
                                           TMixEditorRawActionsEnv env, QMenu* rawMenu)
    : QObject(&commands), FCommands(commands), FEditor(editor), FEnv(env)
{
    setObjectName(QStringLiteral("alRaws"));
    CreateActions(rawMenu);
    CreateRawErrorPanel();
    UpdateActions();
}

void TMixEditorRawActions::CreateActions(QMenu* rawMenu)
{
    const auto make = [this](const char* name, const QString& caption, const char* category, QKeySequence key = {}) {
        return NewAction(&FEditor, name, caption,
                         TActionLook{.Key = key, .Category = QLatin1String(category), .FormShortcut = false}, this);
    };
    // Takes a member function without arguments and posts open grid edits before calling it, so
    // the command sees the values just typed.
    const auto run = [this](QAction* action, void (TMixEditorRawActions::*command)()) {
        connect(action, &QAction::triggered, this, [this, command] {
            FCommands.Run([this, command] {
                FEditor.PostGridEdits();
                (this->*command)();
            });
        });
    };
    // Ins and Del in the grid of the raw's values are its ingredients'; in
    // the other grids they stay the grids' own commands.
    const auto nested = [this](const char* name, const QString& caption, QKeySequence key) {
        return NewAction(FEditor.dgrRawQM, name, caption,
                         TActionLook{.Key = key, .Category = QStringLiteral("NestedRaw"), .FormShortcut = true}, this);
    };
    acAddNestedIngredient = nested("acAddNestedIngredient", LC("Добавить ингредиент"), Qt::Key_Insert);
    run(acAddNestedIngredient, &TMixEditorRawActions::AddNestedIngredients);
    acDeleteNestedIngredient = nested("acDeleteNestedIngredient", LC("Удалить ингредиент"), Qt::Key_Delete);
    run(acDeleteNestedIngredient, &TMixEditorRawActions::DeleteNestedIngredient);

    acRefreshRawQltFromPriceList = make("acRefreshRawQltFromPriceList", LC("текущего ингредиента как в прайс-листе"), "Other");
    // ReloadRawQlt takes an argument, which the member pointer of run cannot carry, so this
    // command and the next are connected by hand.
    connect(acRefreshRawQltFromPriceList, &QAction::triggered, this,
            [this] { FCommands.Run([this] { ReloadRawQlt(true); }); });
    acRefreshRawQltFromRawDict = make("acRefreshRawQltFromRawDict", LC("текущего ингредиента как в справочнике"), "Other");
    connect(acRefreshRawQltFromRawDict, &QAction::triggered, this,
            [this] { FCommands.Run([this] { ReloadRawQlt(false); }); });
    acConvertRawQltToTensor =
        make("acConvertRawQltToTensor", LC("Конвертировать питательность фермента в матрицу значений"), "Other");
    run(acConvertRawQltToTensor, &TMixEditorRawActions::ConvertRawQltToTensor);
    // The matrix dialog is the program's: without it the command waits.
    acConvertRawQltToTensor->setVisible(static_cast<bool>(FEditor.MixDM().Host().ConvertRawQltToTensor));
    acIsRcpRawDisabled = make("acIsRcpRawDisabled", LC("Исключить ингредиент из оптимизации рецепта"), "Optimization");
    // A click flips the check mark by itself before the command runs. The mark is therefore only a
    // display: SwitchRawDisabled asks the module for the real state, and UpdateActions sets the
    // mark from it.
    acIsRcpRawDisabled->setCheckable(true);
    run(acIsRcpRawDisabled, &TMixEditorRawActions::SwitchRawDisabled);
    acRawErrorMsg = make("acRawErrorMsg", LC("Показать ошибки в сырье"), "Other", QKeySequence(Qt::CTRL | Qt::Key_Q));
    run(acRawErrorMsg, &TMixEditorRawActions::ShowRawError);
    // A second action is needed for the pop-up menu, where the item disappears when there is no
    // reason to show, while acRawErrorMsg is only disabled. Its text is copied once, here.
    pmiRawErrorMsg = Named(new QAction(acRawErrorMsg->text(), this), "pmiRawErrorMsg");
    connect(pmiRawErrorMsg, &QAction::triggered, acRawErrorMsg, &QAction::trigger);

    // One submenu serves both the raw menu and the grid's pop-up menu, so enabling or hiding its
    // menuAction changes it in both places.
    dxbRefreshRawQlt = Named(new QMenu(LC("Загрузить питательность"), &FEditor), "dxbRefreshRawQlt");
    dxbRefreshRawQlt->addAction(acRefreshRawQltFromPriceList);
    dxbRefreshRawQlt->addAction(acRefreshRawQltFromRawDict);
    if (rawMenu) {
        rawMenu->addSeparator();
        rawMenu->addAction(acIsRcpRawDisabled);
        rawMenu->addMenu(dxbRefreshRawQlt);
        rawMenu->addAction(acConvertRawQltToTensor);
        rawMenu->addAction(acRawErrorMsg);
        rawMenu->addSeparator();
        rawMenu->addAction(acAddNestedIngredient);
        rawMenu->addAction(acDeleteNestedIngredient);
    }
    // The same action objects go into several menus, so a state set once in UpdateActions holds in
    // all of them.
    if (QMenu* menu = FCommands.pmDefault) {
        menu->addSeparator();
        menu->addAction(acIsRcpRawDisabled);
        menu->addAction(pmiRawErrorMsg);
        menu->addMenu(dxbRefreshRawQlt);
        menu->addAction(acConvertRawQltToTensor);
    }
    if (QMenu* menu = FCommands.pmRawQM) {
        menu->addSeparator();
        menu->addAction(acAddNestedIngredient);
        menu->addAction(acDeleteNestedIngredient);
    }
}

// Puts a new vertical splitter where pnlMain stood in the form's layout, with pnlMain on top and
// the reason panel below. It depends on finding the splitter by that name and on the form having a
// QVBoxLayout; if either is absent, no panel is built and no signals are connected.
void TMixEditorRawActions::CreateRawErrorPanel()
{
    // The panel stands under the grids and the pages, above the status line.
    auto* main = FEditor.findChild<QSplitter*>(QStringLiteral("pnlMain"));
    auto* layout = qobject_cast<QVBoxLayout*>(FEditor.layout());
    if (!main || !layout)
        return;
    splRawErrorPanel = new QSplitter(Qt::Vertical);
    splRawErrorPanel->setObjectName(QStringLiteral("splRawErrorPanel"));
    // The user can drag the border but cannot squeeze either part down to nothing; the panel goes
    // away by its close button.
    splRawErrorPanel->setChildrenCollapsible(false);
    // replaceWidget hands back the layout item that held pnlMain, and the caller owns it. Deleting
    // it frees only the item; the widget itself lives on and moves into the splitter next.
    delete layout->replaceWidget(main, splRawErrorPanel);
    // The main part has to go in first: the stretch factors below and the sizes in ShowRawError
    // take it as index 0 and the panel as index 1.
    splRawErrorPanel->addWidget(main);
    pnlRawError = NewNamed<QWidget>(splRawErrorPanel, "pnlRawError");
    auto* panel = new QVBoxLayout(pnlRawError);
    panel->setContentsMargins(4, 2, 4, 2);
    panel->setSpacing(2);
    auto* title = new QHBoxLayout;
    lblRawError = NewNamed<QLabel>(pnlRawError, "lblRawError");
    lblRawError->setText(LC("Причина подсветки сырья"));
    QFont bold = lblRawError->font();
    bold.setBold(true);
    lblRawError->setFont(bold);
    btnCloseRawErrorPanel = NewNamed<QToolButton>(pnlRawError, "btnCloseRawErrorPanel");
    btnCloseRawErrorPanel->setText(QStringLiteral("X"));
    btnCloseRawErrorPanel->setAutoRaise(true);
    title->addWidget(lblRawError, 1);
    title->addWidget(btnCloseRawErrorPanel);
    panel->addLayout(title);
    edtRawError = NewNamed<QPlainTextEdit>(pnlRawError, "edtRawError");
    edtRawError->setReadOnly(true);
    panel->addWidget(edtRawError, 1);
    // When the window grows, the extra height goes to the grids and the panel keeps its own.
    splRawErrorPanel->setStretchFactor(0, 1);
    splRawErrorPanel->setStretchFactor(1, 0);
    // The panel starts hidden and is opened by ShowRawError; until then FollowRawError returns at
    // once, so moving through the rows costs no check.
    pnlRawError->setVisible(false);
    connect(btnCloseRawErrorPanel, &QToolButton::clicked, pnlRawError, &QWidget::hide);

    // While it shows, the panel follows the raw under the cursor of the
    // raw grid or of the raw list.
    const auto follow = [this](TField* field) {
        // Only notices that name no field are followed; a change reported for a single field does
        // not renew the text.
        if (!field)
            FollowRawError();
    };
    connect(&FEditor.MixDM().Grids().dsMultiBlendData, &TDataSource::DataChanged, this, follow);
    // The page matters as much as the row, because GetFocusedRaw chooses its source by the open
    // page; hence the tab signal beside those of the two lists.
    if (TMixEditorSourcePages* pages = FCommands.SourcePages) {
        connect(&pages->Sources().dsExistsRaw, &TDataSource::DataChanged, this, follow);
        connect(&pages->Sources().dsAllRaw, &TDataSource::DataChanged, this, follow);
        connect(pages->pgcMain, &QTabWidget::currentChanged, this, [this] { FollowRawError(); });
    }
}

// ------------------------------------------------------------ states

bool TMixEditorRawActions::OnRawPage() const
{
    const TMixEditorSourcePages* pages = FCommands.SourcePages;
    // An editor without source pages has only the recipe's raws to show, so it counts as a raw
    // page; GetFocusedRaw treats it the same way.
    if (!pages)
        return true;
    const QWidget* page = pages->pgcMain->currentWidget();
    return page == pages->tsFeedPrg || page == pages->tsHotRaw || page == pages->tsAllRaw;
}

// Finds the raw that the open page is about: the current recipe line, a raw of the current price
// list, or a raw of the dictionary. The result is null on other pages, without a current row, or
// when the needed dictionary is absent. The caller only borrows the pointer.
TRaw* TMixEditorRawActions::GetFocusedRaw() const
{
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    const TMixEditorSourcePages* pages = FCommands.SourcePages;
    const QWidget* page = pages ? pages->pgcMain->currentWidget() : nullptr;
    // The test for missing pages comes first, since the second half reads a member of pages.
    if (!pages || page == pages->tsFeedPrg)
        return dm.RcpCount() > 0 ? dm.Grids().GetCurrentRaw() : nullptr;
    if (page != pages->tsHotRaw && page != pages->tsAllRaw)
        return nullptr;
    const int rawID = TMixEditorCommands::CurrentInt(pages->dgrRawList->DataSet(), kRawID);
    if (rawID == 0)
        return nullptr;
    // Here the raw's id alone is not enough: the lookup goes by the current used list and the raw
    // together, so the values checked are those of that list.
    if (page == pages->tsHotRaw) {
        TPriceListRaw* row = nullptr;
        return FEnv.PriceLists && FEnv.PriceLists->TryGetByRawID(dm.PriceLists().CurrentUsedHotRawListID(), rawID, row)
                   ? row
                   : nullptr;
    }
    TRawDct* raws = dm.Host().Rcp ? dm.Host().Rcp->RawDct() : nullptr;
    return raws ? raws->GetByID(rawID) : nullptr;
}

// An empty text means that there is no reason to show, and the callers test just that. VerifyQlt
// fills the text and returns false when it refuses the raw; what it may have written is dropped
// when it returns true. The check is made against the first recipe, or against none when the
// module holds no recipes.
QString TMixEditorRawActions::GetRawErrorText() const
{
    TRaw* raw = GetFocusedRaw();
    const TAbstMultiBlendDM& dm = FEditor.MixDM();
    QString text;
    // A raw exempt from the check passes it.
    if (raw && !raw->VerifyQlt(text, dm.RcpCount() > 0 ? dm.GetRcp(0) : nullptr, nullptr))
        return text;
    return {};
}

// Looks at the recipe's raw grid whatever page is open, so the editing commands do not act on a
// row of a price list or of the dictionary. The result is 0 without recipes, without a current
// line and on the concentrate line; a non-zero result also means that GetCurrentRaw is not null.
int TMixEditorRawActions::CurrentRawID() const
{
    const TAbstMultiBlendDM& dm = FEditor.MixDM();
    const TRcpRaw* line = dm.RcpCount() > 0 ? dm.Grids().GetCurrentRaw() : nullptr;
    // The concentrate line has no values or limits of its own.
    return line && !line->IsVirtualConcentrate() ? line->RawID() : 0;
}

int TMixEditorRawActions::CurrentActiveRcpID() const
{
    return FEditor.ActiveRcp() ? FEditor.ActiveRcp()->RcpID() : 0;
}

// Works out all states afresh from the module and the grids, so it can be called again at any time
// once the actions exist. The editing commands need an active recipe and an editor that is not
// read-only; the reason commands need neither.
void TMixEditorRawActions::UpdateActions()
{
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    const bool edits = !FReadOnly && FEditor.ActiveRcp() != nullptr;
    const int rawID = CurrentRawID();
    const bool premix = edits && dm.Raws().CurrentRcpRawIsPremix();
    acAddNestedIngredient->setEnabled(premix);
    // A row of the values' grid that is an ingredient (no nutrient).
    const TMemTableEh& values = dm.RawQlt().mdsRawQltData;
    // The grid must really be showing this table, otherwise its current row says nothing about
    // what the user sees. For example, a row with QLT_ID 0 and RAW_ID 57 is an ingredient and can
    // be deleted, while a row with QLT_ID 12 is a nutrient and cannot.
    const bool ingredientRow = values.Active() && !values.IsEmpty()
                               && FEditor.dgrRawQM->DataSet() == &values
                               && TMixEditorCommands::CurrentInt(&values, kQltID) == 0
                               && TMixEditorCommands::CurrentInt(&values, kRawID) != 0;
    acDeleteNestedIngredient->setEnabled(premix && ingredientRow);
    for (QAction* action : {acRefreshRawQltFromPriceList, acRefreshRawQltFromRawDict})
        action->setEnabled(edits && rawID != 0);
    dxbRefreshRawQlt->menuAction()->setEnabled(edits && rawID != 0);
    // Asked for only with a non-zero id, so the concentrate line gives null here and cannot be
    // converted.
    TRcpRaw* line = rawID != 0 ? dm.Grids().GetCurrentRaw() : nullptr;
    // Only values the raw check refuses are turned into a matrix.
    acConvertRawQltToTensor->setEnabled(edits && line && !line->VerifyQlt(FEditor.ActiveRcp(), nullptr));
    acIsRcpRawDisabled->setEnabled(edits && rawID != 0);
    // Exclusion belongs to a recipe and a raw together, so the mark can change when another recipe
    // becomes active. setChecked does not emit triggered, so updating the mark does not run the
    // command.
    acIsRcpRawDisabled->setChecked(rawID != 0 && dm.Raws().IsRawDisabled(CurrentActiveRcpID(), rawID));
    // The page test comes first, so on pages that show no raws the check is not run at all.
    const bool reason = OnRawPage() && !GetRawErrorText().isEmpty();
    acRawErrorMsg->setEnabled(reason);
    pmiRawErrorMsg->setVisible(reason);
}

void TMixEditorRawActions::SetReadOnly()
{
    FReadOnly = true;
    for (QAction* action : {acAddNestedIngredient, acDeleteNestedIngredient, acRefreshRawQltFromPriceList,
                            acRefreshRawQltFromRawDict, acConvertRawQltToTensor, acIsRcpRawDisabled})
        action->setVisible(false);
    // A submenu is hidden in its parent menus through its menuAction; the visibility of the QMenu
    // itself only tells whether it is popped up.
    dxbRefreshRawQlt->menuAction()->setVisible(false);
    UpdateActions();
}

// ------------------------------------------------------------ the commands

void TMixEditorRawActions::AddNestedIngredients()
{
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    // The picker is a hook that may be unset, in which case the command does nothing.
    if (!rcp || !dm.Raws().CurrentRcpRawIsPremix() || !RawFrameHooksOf(dm.Host().WindowContext()).PickNestedIngredients)
        return;
    TRcpRaw* host = dm.Grids().GetCurrentRaw();
    // The picker gets the RAW_ID of the current row of the values' grid and the premix that will
    // take the ingredients. An empty answer ends the command without a refresh.
    const std::vector<int> chosen =
        RawFrameHooksOf(dm.Host().WindowContext()).PickNestedIngredients(dm.Host().WindowContext(), TMixEditorCommands::CurrentInt(&dm.RawQlt().mdsRawQltData, kRawID), host);
    if (chosen.empty())
        return;
    // The dictionary serves only to name a refused raw in the message; without it the name is left
    // empty and the adding still works.
    TRawDct* raws = dm.Host().Rcp ? dm.Host().Rcp->RawDct() : nullptr;
    // Each raw is tested just before it is added, so the test can take account of those added
    // earlier in the loop. If 5, 8 and 9 are chosen and 8 is refused, 5 and 9 are added and one
    // message is shown, for 8.
    for (const int rawID : chosen) {
        // A raw with dose-response matrices comes in once; the others still do.
        if (rcp->CanAddThisMatrixRaw(rawID)) {
            dm.Raws().AddNestedIngredient(rawID, 0);
            continue;
        }
        const TRaw* raw = raws ? raws->GetByID(rawID) : nullptr;
        AppMessageBox(LC("Добавляемый ингредиент с матричными значениями питательности уже содержится в сырье."),
                      CONFMSG_ERROR, TMsgButtons::Default, raw ? raw->RawShortName() : QString());
    }
    // One refresh after the loop covers all the added ingredients.
    FEditor.RefreshAfterUndo();
}

void TMixEditorRawActions::DeleteNestedIngredient()
{
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    const TMemTableEh& values = dm.RawQlt().mdsRawQltData;
    const int rawID = TMixEditorCommands::CurrentInt(&values, kRawID);
    // The same conditions as in UpdateActions are tested again on the current row, so a nutrient
    // row or a raw that is not a premix is left alone even if the action's state is out of date.
    if (!dm.Raws().CurrentRcpRawIsPremix() || rawID == 0 || TMixEditorCommands::CurrentInt(&values, kQltID) != 0)
        return;
    // Ingredients share the grid with the nutrients, so the ingredient's name too is read from
    // QLT_NAME.
    if (!TMixEditorCommands::AskYes(
            Fmt(LC("Удалить ингредиент \"%s\"?"), TMixEditorCommands::CurrentText(&values, QStringLiteral("QLT_NAME")))))
        return;
    // The removal has to come before the rebuild, or the values' table would be built with the
    // ingredient still in it.
    dm.Raws().RemoveNestedIngredient(rawID, 0);
    // The host's values without the ingredient.
    dm.RawQlt().BuildRawQltData(rsRcp);
    FEditor.RefreshAfterUndo();
}

// Replaces the current line's values with those of its price list or of the raw dictionary, as the
// argument says. A false result is reported to the user as the raw being absent from that source.
void TMixEditorRawActions::ReloadRawQlt(bool fromPriceList)
{
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    const int rawID = CurrentRawID();
    if (rawID == 0 || FReadOnly)
        return;
    // The non-zero id above vouches for the line. The name is taken before the reload and the
    // refresh, so the message does not depend on which row is current afterwards.
    const QString name = dm.Grids().GetCurrentRaw()->RawShortName();
    const bool done = fromPriceList
                          ? dm.PriceLists().ReloadRawQltFromPriceList(rawID, 0, FEnv.CalcRawPctByDMOnLoadQltFrom)
                          : dm.PriceLists().ReloadRawQltFromRawDict(rawID, FEnv.CalcRawPctByDMOnLoadQltFrom);
    FEditor.RefreshAfterUndo();
    if (done)
        return;
    AppMessageBox(fromPriceList ? Fmt(LC("Ингредиента \"%s\" нет в прайс-листе: его питательность не изменилась."), name)
                                : Fmt(LC("Ингредиента \"%s\" нет в справочнике сырья: его питательность не изменилась."), name),
                  CONFMSG_INFO);
}

void TMixEditorRawActions::ConvertRawQltToTensor()
{
    const int rawID = CurrentRawID();
    // The refresh follows only a conversion that the module reports as done.
    if (rawID != 0 && !FReadOnly && FEditor.MixDM().Raws().ConvertRawQltToTensor(rawID))
        FEditor.RefreshAfterUndo();
}

void TMixEditorRawActions::SwitchRawDisabled()
{
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    const int rawID = CurrentRawID();
    const int rcpID = CurrentActiveRcpID();
    if (rawID == 0 || rcpID == 0 || FReadOnly)
        return;
    // The choice rests on the module's record, not on the check mark, which the click has already
    // flipped. If raw 57 is excluded in recipe 3, this run lets it back in and the next excludes
    // it again.
    if (dm.Raws().IsRawDisabled(rcpID, rawID))
        dm.Raws().EnableRaw(rcpID, rawID);
    else
        dm.Raws().DisableRaw(rcpID, rawID);
    FEditor.RefreshAfterUndo();
}

void TMixEditorRawActions::ShowRawError()
{
    const QString text = GetRawErrorText();
    if (text.isEmpty())
        return;
    edtRawError->setPlainText(text);
    if (pnlRawError && !pnlRawError->isVisible()) {
        // The sizes are set only when the panel goes from hidden to shown, so a height the user
        // has dragged survives the next call.
        pnlRawError->show();
        // A few lines of the reason under the grids.
        const int wanted = lblRawError->sizeHint().height() + edtRawError->fontMetrics().lineSpacing() * 4 + 16;
        // The panel gets the wanted height but at most half of the whole. With 92 wanted, a height
        // of 600 is split into 508 and 92, and a height of 150 into 75 and 75.
        const int whole = splRawErrorPanel->height();
        splRawErrorPanel->setSizes({std::max(whole - wanted, whole / 2), std::min(wanted, whole / 2)});
    }
    AppMessageBox(text, CONFMSG_ERROR);
}

// Renews the panel's text after the row or the page changes. While one renewal is pending, further
// calls return at once, so a burst of row changes costs a single check of the raw.
void TMixEditorRawActions::FollowRawError()
{
    if (!pnlRawError || !pnlRawError->isVisible() || FFollowPending)
        return;
    // Once the rows stopped moving.
    FFollowPending = true;
    // A zero timer fires when control is back in the event loop, after the current change is
    // finished. With this object as its context, the call is dropped if the object is destroyed
    // first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the text is read, so a change arriving from then on can schedule a new
        // renewal.
        FFollowPending = false;
        // The user may have closed the panel in the meantime. For a raw without a reason the text
        // becomes empty and the panel stays open.
        if (pnlRawError->isVisible())
            edtRawError->setPlainText(GetRawErrorText());
    });
}
