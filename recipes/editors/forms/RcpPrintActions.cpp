/*
 * Offers the print commands of a recipe editor and runs them on the print module of the active
 * recipe. Every print passes through Guarded, which holds a lock, asks MayPrint and shows a
 * failure as a message. Recipe documents go through PrintRcp, which turns the chosen command into
 * flags on the module before the recipe prints itself; the separate forms go through PrintForm,
 * which calls one method of the module. The concentrate commands follow the editor's concentrate
 * mode.
 */
#include "recipes/editors/forms/RcpPrintActions.h"

#include "core/Logger.h"
#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/print/RacionRcpDM.h"

#include <QAction>
#include <QMenu>
#include <cmath>

TRcpPrintActions::TRcpPrintActions(TfmAbstMixEditor& editor, QMenu* menu, QAction* concMode,
                                   std::function<void(const QString&)> showCalcStatus)
    : QObject(&editor), FEditor(editor), FConcMode(concMode), FShowCalcStatus(std::move(showCalcStatus))
{
    setObjectName(QStringLiteral("alPrint"));
    // Without a menu the actions are still made, but not listed. The menu shows them in the order
    // of these calls, so moving a call moves its entry.
    const auto make = [this, menu](const char* name, const QString& caption, QKeySequence key = {}) {
        QAction* action = NewAction(&FEditor, name, caption, TActionLook{.Key = key, .Category = QStringLiteral("Print"), .FormShortcut = false}, this);
        if (menu)
            menu->addAction(action);
        return action;
    };
    acPrintRcp = make("acPrintRcp", LC("Печать"), QKeySequence(Qt::Key_F9));
    acPrintWPremix = make("acPrintWPremix", LC("Рецепт + содержание БАВ"), QKeySequence(Qt::CTRL | Qt::Key_F9));
    acPrintQHS = make("acPrintQHS", LC("Согласование рецепта по качеству"));
    acPrintPHS = make("acPrintPHS", LC("Согласование рецепта по цене"));
    if (menu)
        menu->addSeparator();
    acPrintCommPropos = make("acPrintCommPropos", LC("Коммерческое предложение"), QKeySequence(Qt::SHIFT | Qt::Key_F9));
    acPrintCommPropos2 = make("acPrintCommPropos2", LC("Коммерческое предложение + БАВ"),
                              QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F9));
    acPrintCommPropos3 = make("acPrintCommPropos3", LC("Коммерческое предложение без указания % ввода"));
    acPrintCommProposForQlt = make("acPrintCommProposForQlt", LC("Коммерческое предложение по качеству"));
    if (menu)
        menu->addSeparator();
    acPrintConc = make("acPrintConc", LC("Концентрат"), QKeySequence(Qt::Key_F10));
    acPrintConcWPremix = make("acPrintConcWPremix", LC("Концентратат + содержание БАВ"));
    acPrintWConc = make("acPrintWConc", LC("Схема смешивания концентрата"), QKeySequence(Qt::SHIFT | Qt::Key_F10));
    acPrintConcCommPropos = make("acPrintConcCommPropos", LC("Схема смешивания (Коммерческое предложение)"));
    if (menu)
        menu->addSeparator();
    acPrintRequest = make("acPrintRequest", LC("Заявка"));
    acPrintTechCard = make("acPrintTechCard", LC("Технологическая карта"));
    acPrintZPP118 = make("acPrintZPP118", LC("Отраслевая форма ЗПП-118"));
    acPrintPremixRequest = make("acPrintPremixRequest", LC("Состав корректирующего премикса"));
    acPrintBAS = make("acPrintBAS", LC("Содержание БАВ в корме"), QKeySequence(Qt::Key_F11));
    acPrintSelectedQ = make("acPrintSelectedQ", LC("Полная расшифровка питательной ценности"),
                            QKeySequence(Qt::SHIFT | Qt::Key_F11));
    acPrintRcpAnalyze = make("acPrintRcpAnalyze", LC("Распределение питательной ценности по ингредиентам"),
                             QKeySequence(Qt::Key_F12));
    acPrintRawComparison = make("acPrintRawComparison", LC("Сравнительный анализ сырья"));
    // The corrective premix tops up a ration's concentrate: it comes with
    // the ration editor. The raw comparison is not offered by this editor.
    for (QAction* action : {acPrintPremixRequest, acPrintRawComparison}) {
        action->setEnabled(false);
        action->setVisible(false);
    }

    // All these commands share one handler, which tells them apart by the action's pointer. A new
    // document added to this list also needs its flags in PrintRcp.
    for (QAction* action : {acPrintRcp, acPrintWPremix, acPrintQHS, acPrintPHS, acPrintCommPropos, acPrintCommPropos2,
                            acPrintCommPropos3, acPrintCommProposForQlt, acPrintConc, acPrintConcWPremix, acPrintWConc,
                            acPrintConcCommPropos})
        connect(action, &QAction::triggered, this, [this, action] { PrintRcp(action); });
    // Ties a form's command to a method of the module; the command's caption is handed to that
    // method.
    const auto form = [this](QAction* action, void (TMixedFeedRcpDM::*print)(const QString&)) {
        connect(action, &QAction::triggered, this, [this, action, print] {
            PrintForm(action, [print](TMixedFeedRcpDM& dm, const QString& caption) { (dm.*print)(caption); });
        });
    };
    form(acPrintRequest, &TMixedFeedRcpDM::PrintRequest);
    form(acPrintTechCard, &TMixedFeedRcpDM::PrintTechCard);
    form(acPrintZPP118, &TMixedFeedRcpDM::PrintZPP118);
    form(acPrintRcpAnalyze, &TMixedFeedRcpDM::PrintQltAnalyze);
    form(acPrintRawComparison, &TMixedFeedRcpDM::PrintRawComparison);
    for (QAction* action : {acPrintBAS, acPrintSelectedQ})
        connect(action, &QAction::triggered, this, [this, action] {
            // Both commands print through PrintTraceElements and differ in this flag alone. It is
            // written each time, so the choice of an earlier print does not remain.
            PrintForm(action, [additives = action == acPrintBAS](TMixedFeedRcpDM& dm, const QString& caption) {
                dm.isPrintAddrPremix = additives;
                dm.PrintTraceElements(caption);
            });
        });
    connect(acPrintPremixRequest, &QAction::triggered, this, [this] { PrintPremixRequest(); });
    // UpdateActions changes the concentrate commands and not FConcMode itself, so this signal does
    // not set itself off again.
    if (FConcMode)
        connect(FConcMode, &QAction::changed, this, [this] { UpdateActions(); });
    if (menu)
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
    // Gives the commands their first state, before the menu has opened or the mode has changed.
    UpdateActions();
}

void TRcpPrintActions::UpdateActions()
{
    // The concentrate prints are there exactly while the editor is in
    // concentrate mode.
    const bool conc = FConcMode && FConcMode->isChecked();
    for (QAction* action : {acPrintConc, acPrintConcWPremix, acPrintWConc, acPrintConcCommPropos}) {
        action->setEnabled(conc);
        action->setVisible(conc);
    }
}

// Null both without an active recipe and when its print module is of another class, so callers
// must test the result.
TMixedFeedRcpDM* TRcpPrintActions::ActiveModule() const
{
    TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    return rcp ? dynamic_cast<TMixedFeedRcpDM*>(&rcp->RcpDM()) : nullptr;
}

// Needs an active recipe: it is dereferenced at once, and Guarded has tested it before. The checks
// run from the price errors, through the editor's own permission, to the reasons for refusing,
// which are worked out only for the message.
bool TRcpPrintActions::MayPrint()
{
    TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    if (!FEditor.CheckOVPErrors(*rcp))
        return false;
    if (FEditor.MixDM().CanPrint(rcp->RcpID()))
        return true;
    if (rcp->Calc().CalcMode() == rcmManually && !rcp->IsRacion()) {
        double sum = 0;
        for (const auto& line : rcp->RawList())
            sum += line->RawPct();
        // Adding binary fractions seldom gives exactly 100, so the sum is rounded to ten decimals:
        // 99.99999999999999 becomes 100 and passes, 99.99 stays below and is refused.
        if (std::round(sum * 1e10) / 1e10 != 100) {
            AppMessageBox(LC(" 'В текущем рецепте сумма ингредиентов не равна 100%, поэтому его нельзя вывести на печать.'"),
                          CONFMSG_WARNING);
            return false;
        }
    }
    // Reached by rations, by manual recipes whose sum is right, and by recipes in the other
    // calculation modes. These refusals go to the calculation status instead of a message box.
    if (rcp->Calc().CalcMode() == rcmManually)
        FShowCalcStatus(LC(" В текущем рационе есть ошибки, поэтому его нельзя вывести на печать"));
    else
        FShowCalcStatus(Fmt(LC(" Не рассчитанный %s нельзя вывести на печать."), FEditor.DocKindName().toLower()));
    return false;
}

void TRcpPrintActions::Guarded(const std::function<void()>& print)
{
    // A message box or a preview may process events, so another print command could arrive while
    // one is running; it is dropped without a word. The lock is taken before MayPrint, which can
    // show messages itself, and is released on every way out, an exception included.
    if (fLockPrint || !FEditor.ActiveRcp())
        return;
    fLockPrint = true;
    const auto unlock = ScopeExit([this] { fLockPrint = false; });
    if (!MayPrint())
        return;
    try {
        print();
    } catch (const Exception& e) {
        // A template missing or broken, a print the recipe cannot give: the
        // document was not shown.
        AppMessageBox(e.Message(), CONFMSG_ERROR);
    }
}

void TRcpPrintActions::PrintRcp(QAction* action)
{
    Guarded([this, action] {
        TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
        // Each flag is assigned for each print, true or false, because the module keeps its flags
        // between prints. Plain commercial proposal is implied by its variants: acPrintCommPropos3
        // sets both IsPrintCommPropos3 and IsPrintCommPropos.
        if (auto* dm = dynamic_cast<TAbstRcpDM*>(&rcp->RcpDM())) {
            dm->isPrintPHS = action == acPrintPHS;
            dm->isPrintQHS = action == acPrintQHS;
            dm->IsPrintWConc = action == acPrintWConc;
            dm->IsPrintCommPropos2 = action == acPrintCommPropos2;
            dm->IsPrintCommPropos3 = action == acPrintCommPropos3;
            dm->IsPrintCommPropos = action == acPrintCommPropos || action == acPrintCommProposForQlt ||
                                    dm->IsPrintCommPropos2 || dm->IsPrintCommPropos3;
        }
        // This block must follow the one above, as it reads flags set there and overrides some.
        // Within it isPrintConc comes before isPrintRacion, so a ration's concentrate is not
        // printed as a ration.
        if (TMixedFeedRcpDM* dm = ActiveModule()) {
            dm->isPrintConc = action == acPrintConc || action == acPrintConcWPremix;
            dm->isPrintRacion = rcp->IsRacion() && !dm->isPrintConc;
            dm->isPrintConcCommPropos = action == acPrintConcCommPropos;
            // The block above has set both flags to false for this command, as it does not know
            // it; the mixing scheme as a commercial proposal needs both.
            if (dm->isPrintConcCommPropos) {
                dm->IsPrintWConc = true;
                dm->IsPrintCommPropos = true;
            }
            dm->isPrintCommProposForQlt = action == acPrintCommProposForQlt;
            // Comes last because it is gathered from the flags above. For example
            // acPrintCommPropos2 turns it on through IsPrintCommPropos2, while acPrintCommPropos
            // leaves it off.
            dm->isPrintWPremix = action == acPrintWPremix || action == acPrintConcWPremix || action == acPrintWConc ||
                                 dm->isPrintConcCommPropos || dm->IsPrintCommPropos2 || dm->IsPrintCommPropos3 ||
                                 dm->isPrintQHS;
        }
        // The recipe receives the action's object name, so renaming an action changes what Print
        // is given.
        rcp->Print(action ? action->objectName() : QStringLiteral("unknown"));
    });
}

void TRcpPrintActions::PrintForm(QAction* action,
                                 const std::function<void(TMixedFeedRcpDM&, const QString& caption)>& print)
{
    // The print function is captured by reference, which holds because Guarded calls it before
    // returning. The caption loses its shortcut mark and outer spaces, "&Заявка" becoming
    // "Заявка"; text() returns a copy, so the menu entry keeps its own. Without a mixed-feed
    // module nothing is printed.
    Guarded([this, action, &print] {
        if (TMixedFeedRcpDM* dm = ActiveModule())
            print(*dm, action->text().remove(QLatin1Char('&')).trimmed());
    });
}

void TRcpPrintActions::PrintPremixRequest()
{
    TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    if (!rcp)
        return;
    // Tested ahead of PrintForm, so the user learns of a missing concentrate before any other
    // refusal. A concentrate that is switched on but has a share of 0 % is refused as well.
    if (!FEditor.MixDM().Concentrate().HasConcentrate() || rcp->ConcPct() <= 0) {
        AppMessageBox(LC("Данная операция возможна только при включенном режиме \"Концентрат\", с указанием входящих в "
                         "него ингредиентов."),
                      CONFMSG_ERROR);
        return;
    }
    PrintForm(acPrintPremixRequest, [](TMixedFeedRcpDM& dm, const QString& caption) { dm.PrintPremixRequest(caption); });
}
