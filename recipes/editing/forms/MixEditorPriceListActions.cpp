// The mix editor's price-list commands and the menus of the price-list page.
#include "recipes/editing/forms/MixEditorPriceListActions.h"

#include "core/Logger.h"
#include "core/ParamStore.h"
#include "core/forms/FormSupport.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/forms/PriceListFinder.h"
#include "localisation/LCStrings.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/editing/forms/MixEditorCommands.h"
#include "recipes/editing/forms/MixEditorRawActions.h"
#include "recipes/editing/forms/MixEditorSources.h"
#include "recipes/model/RcpContext.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

// Creates the editor's price-list commands, wires them to the recipes' module and sets what is
// enabled or shown. A command started here goes through the shared runner and posts open grid
// edits before its own work. The commands on one list take the id under the cursor of the used
// lists, where 0 means no list. The raw actions must exist before this object, because the reason
// item copies the text of theirs and forwards to it. Once FReadOnly is set, nothing here clears
// it.
TMixEditorPriceListActions::TMixEditorPriceListActions(TMixEditorCommands& commands, TfmAbstMixEditor& editor,
                                                       TMixEditorRawActions& raws, QMenu* priceMenu)
    : QObject(&commands), FCommands(commands), FEditor(editor), FRaws(raws)
{
    setObjectName(QStringLiteral("alPriceLists"));
    const auto make = [this](const char* name, const QString& caption, const char* category) {
        return NewAction(&FEditor, name, caption,
                         TActionLook{.Category = QLatin1String(category), .FormShortcut = false}, this);
    };
    // The slot owns the command, while the inner lambda only refers to it, so Run has to call that
    // lambda before it returns and must not keep it for later.
    const auto run = [this](QAction* action, std::function<void()> command) {
        connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
            FCommands.Run([this, &command] {
                // A value still being typed in a grid is posted first, so the command works on
                // what the user sees.
                FEditor.PostGridEdits();
                command();
            });
        });
    };
    acLoadRawFromPrice = make("acLoadRawFromPrice", LC("Загрузить сырьё из прайс-листа"), "Price");
    run(acLoadRawFromPrice, [this] { LoadRawFromPrice(); });
    // Composing from a price list needs the program's price lists.
    acLoadRawFromPrice->setVisible(FEditor.MixDM().Host().PriceLists != nullptr);
    if (priceMenu) {
        // If the menu has no acCurrencyRates, before stays null and insertAction puts the command
        // at the end of the menu.
        QAction* before = nullptr;
        for (QAction* action : priceMenu->actions())
            if (action->objectName() == QLatin1String("acCurrencyRates"))
                before = action;
        priceMenu->insertAction(before, acLoadRawFromPrice);
    }

    // The checks of one list's lines: the list is the one under the cursor
    // (a list's lines keep their shares, as the whole recipe's check does not).
    acRefreshPriceQltByPriceList = make("acRefreshPriceQltByPriceList", LC("Сверить цены и качество с прайс-листом"), "HotRawLists");
    // The id is asked for when the command is triggered, not when it is wired, so the check works
    // on the row current at that moment.
    run(acRefreshPriceQltByPriceList, [this] { FCommands.RefreshPrice(prBoth, true, CurrentPriceListID()); });
    acRefreshPriceByPriceList = make("acRefreshPriceByPriceList", LC("Сверить цены с прайс-листом"), "HotRawLists");
    run(acRefreshPriceByPriceList, [this] { FCommands.RefreshPrice(prPrice, true, CurrentPriceListID()); });
    acRefreshQltByPriceList = make("acRefreshQltByPriceList", LC("Сверить качество с прайс-листом"), "HotRawLists");
    run(acRefreshQltByPriceList, [this] { FCommands.RefreshPrice(prQlt, false, CurrentPriceListID()); });
    acReplacePriceList = make("acReplacePriceList", LC("Заменить прайс-лист"), "HotRawLists");
    run(acReplacePriceList, [this] { ReplacePriceList(); });
    acAddPrice = make("acAddPrice", LC("Добавить прайс-лист"), "HotRawLists");
    run(acAddPrice, [this] { AddPriceListFromDlg(); });
    acDeleteUnusedPrice = make("acDeleteUnusedPrice", LC("Удалить неиспользуемые прайсы"), "HotRawLists");
    run(acDeleteUnusedPrice, [this] { DeleteUnusedPrice(); });
    acRefreshPriceList = make("acRefreshPriceList", LC("Обновить прайс-лист"), "HotRawLists");
    run(acRefreshPriceList, [this] { RefreshPriceList(); });
    // The item is an action of its own because it is hidden when there is no reason to tell, while
    // acRawErrorMsg stays in its menus and is only disabled.
    pmiRawErrorMsg2 = Named(new QAction(FRaws.acRawErrorMsg->text(), this), "pmiRawErrorMsg2");
    connect(pmiRawErrorMsg2, &QAction::triggered, FRaws.acRawErrorMsg, &QAction::trigger);
    // The menus come after all the actions: NewGridMenu turns a null entry into a separator, so an
    // action made later would be missing from its menu.
    CreateListMenus();
    UpdateActions();
}

// Without source pages both menu pointers stay null. acLoadRawFromPrice is not hidden with the
// others, since it works on the recipes and needs no row of a list.
void TMixEditorPriceListActions::CreateListMenus()
{
    // The lists are the source pages': without them the list commands wait.
    TMixEditorSourcePages* pages = FCommands.SourcePages;
    if (!pages) {
        for (QAction* action : {acRefreshPriceQltByPriceList, acRefreshPriceByPriceList, acRefreshQltByPriceList,
                                acReplacePriceList, acAddPrice, acDeleteUnusedPrice, acRefreshPriceList})
            action->setVisible(false);
        return;
    }
    pmHotRawLists = FCommands.NewGridMenu(pages->dgrHotRawLists, "pmHotRawLists",
                                          {acRefreshPriceQltByPriceList, acRefreshPriceByPriceList,
                                           acRefreshQltByPriceList, nullptr, acReplacePriceList, acAddPrice,
                                           acDeleteUnusedPrice});
    pmPriceListRaw = FCommands.NewGridMenu(pages->dgrRawList, "pmPriceListRaw", {acRefreshPriceList, pmiRawErrorMsg2});
}

int TMixEditorPriceListActions::CurrentPriceListID() const
{
    return FEditor.MixDM().PriceLists().CurrentUsedHotRawListID();
}

void TMixEditorPriceListActions::UpdateActions()
{
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    const TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    // When edits is true, rcp is not null; the acAddPrice test below relies on this when it reads
    // the recipe's settings. With MultiplePriceLists off, that command is enabled only while
    // GetHotRawListID() is 0.
    const bool edits = !FReadOnly && rcp != nullptr;
    acLoadRawFromPrice->setEnabled(edits);
    // With no list under the cursor the id is 0: the three checks and the replacement are
    // disabled, while deleting unused lists stays enabled.
    const bool list = edits && CurrentPriceListID() != 0;
    for (QAction* action : {acRefreshPriceQltByPriceList, acRefreshPriceByPriceList, acRefreshQltByPriceList,
                            acReplacePriceList})
        action->setEnabled(list);
    // A second list to pick from, where the lines may keep lists of their own.
    acAddPrice->setEnabled(edits && (rcp->Context().Settings().MultiplePriceLists || dm.GetHotRawListID() == 0));
    acDeleteUnusedPrice->setEnabled(edits);
    const TMixEditorSourcePages* pages = FCommands.SourcePages;
    // This does not depend on edits, so a list can be read again in a read-only editor too. The
    // data source is tested before the data set is asked for.
    acRefreshPriceList->setEnabled(pages && pages->dgrRawList->DataSource() && pages->dgrRawList->DataSet()
                                   && pages->dgrRawList->DataSet()->Active());
    // Only these two pages show the raw list. On the recipe's page GetRawErrorText would speak of
    // the current recipe line, not of a row of this list.
    const bool rawPage = pages && (pages->pgcMain->currentWidget() == pages->tsHotRaw
                                   || pages->pgcMain->currentWidget() == pages->tsAllRaw);
    pmiRawErrorMsg2->setVisible(rawPage && !FRaws.GetRawErrorText().isEmpty());
}

// Reading the list again and showing the reason stay available. The flag is set before
// UpdateActions, which then also disables the hidden commands; the three checks have no FReadOnly
// test of their own and depend on that.
void TMixEditorPriceListActions::SetReadOnly()
{
    FReadOnly = true;
    for (QAction* action : {acLoadRawFromPrice, acRefreshPriceQltByPriceList, acRefreshPriceByPriceList,
                            acRefreshQltByPriceList, acReplacePriceList, acAddPrice, acDeleteUnusedPrice})
        action->setVisible(false);
    UpdateActions();
}

bool TMixEditorPriceListActions::SelectPriceList(TParamStore& params)
{
    return ShowDialog<TfmFilterPriceDlg>(FEditor.MixDM().Host().WindowContext(), &params) == mrOk;
}

// ------------------------------------------------------------ the commands

void TMixEditorPriceListActions::LoadRawFromPrice()
{
    if (!FEditor.ActiveRcp() || FReadOnly)
        return;
    if (!TMixEditorCommands::AskYes(LC("Вы действительно хотите выполнить данную операцию?")))
        return;
    // The reload comes first, because RefreshCostAttributes reads the totals back from the module
    // and would otherwise show the costs from before it.
    FEditor.MixDM().ReloadRawFromPrice();
    FEditor.RefreshCostAttributes();
    FEditor.RefreshAfterUndo();
}

void TMixEditorPriceListActions::ReplacePriceList()
{
    // The id is kept from before the dialog, so the list replaced is the one the command was
    // started on.
    const int listID = CurrentPriceListID();
    if (listID == 0 || FReadOnly)
        return;
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), listID);
    if (!SelectPriceList(params))
        return;
    // A missing or non-numeric SelKey gives 0, which counts as no choice.
    const int newListID = params.GetVar(QStringLiteral("SelKey")).toInt();
    // The same list changes nothing.
    if (newListID == 0 || newListID == listID)
        return;
    // For example, with list 12 under the cursor and 15 chosen, the lines of 12 are checked
    // against 15; choosing 12 again has already returned above.
    FCommands.RefreshPrice(prBoth, true, listID, newListID);
}

// Unlike the replacement, this needs no list under the cursor, so the first list can be added
// while none is used yet.
void TMixEditorPriceListActions::AddPriceListFromDlg()
{
    if (FReadOnly)
        return;
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), 1);
    if (!SelectPriceList(params))
        return;
    const int listID = params.GetVar(QStringLiteral("SelKey")).toInt();
    if (listID == 0)
        return;
    // The module gets the client and the names just as the finder left them in params; an entry
    // that is absent arrives as 0 or an empty string.
    FEditor.MixDM().PriceLists().AddNewPriceList(listID, params.GetVar(QStringLiteral("ClientID")).toInt(),
                                                 params.GetVar(QStringLiteral("SelName")).toString(),
                                                 params.GetVar(QStringLiteral("ClientName")).toString());
}

void TMixEditorPriceListActions::DeleteUnusedPrice()
{
    if (!FReadOnly)
        FEditor.MixDM().PriceLists().RefreshUsedHotRawLists(true);
}

void TMixEditorPriceListActions::RefreshPriceList()
{
    TMixEditorSourcePages* pages = FCommands.SourcePages;
    if (!pages || !pages->dgrRawList->DataSource())
        return;
    // A data set that is missing or is not a TMemTableEh gives null here, and nothing is read.
    if (auto* list = dynamic_cast<TMemTableEh*>(pages->dgrRawList->DataSet()))
        pages->Sources().RereadRawList(*list);
}
