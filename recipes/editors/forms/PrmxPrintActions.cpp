/*
 * Turns the compound-feed print menu into the premix one and runs its commands. The constructor
 * switches off the old actions, takes three of them over and adds new ones. Most commands go
 * through Print, which sets the flags on the recipe's print module and then starts the common
 * print under the action's object name. The full nutrient list goes to the module directly.
 */
#include "recipes/editors/forms/PrmxPrintActions.h"

#include "core/Logger.h"
#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "recipes/editors/forms/RcpPrintActions.h"
#include "recipes/editors/forms/RecipeEditor.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/print/PrmxRcpDM.h"

#include <QAction>
#include <QMenu>

TPrmxPrintActions::TPrmxPrintActions(TfmRecipeEditor& editor, TRcpPrintActions& prints, QMenu& menu)
    : QObject(&editor), FEditor(editor)
{
    setObjectName(QStringLiteral("alPrmxPrint"));
    // The compound feed's prints leave the menu; three of them stay as the
    // premix's commands of the same name.
    for (QAction* action : menu.actions()) {
        // Must run before `reuse`, which enables and shows its three actions again.
        action->setEnabled(false);
        action->setVisible(false);
    }
    // QMenu::clear deletes actions that the menu owns and no other widget shows. The three reused
    // ones are touched afterwards, so they must belong to another object.
    menu.clear();
    const auto reuse = [&](QAction* action, const QString& caption) {
        // Drops only the connections that lead to `prints`. Without this, one click would run the
        // compound-feed handler and Print as well.
        QObject::disconnect(action, &QAction::triggered, &prints, nullptr);
        action->setText(caption);
        action->setToolTip(caption);
        action->setEnabled(true);
        action->setVisible(true);
        return action;
    };
    const auto make = [&](const char* name, const QString& caption, QKeySequence key = {}) {
        return NewAction(&editor, name, caption,
                         TActionLook{.Key = key, .Category = QStringLiteral("Print"), .FormShortcut = false}, this);
    };
    acPrintPrice = make("acPrintPrice", LC("Рецепт премикса"));
    acPrintRcp = reuse(prints.acPrintRcp, LC("Качественное удостоверение"));
    acPrintQltCert2 = make("acPrintQltCert2", LC("Качественное удостоверение 2"));
    acPrintSogl = make("acPrintSogl", LC("Согласование по качеству"));
    acPrintTech = make("acPrintTech", LC("Техкарта"), QKeySequence(Qt::SHIFT | Qt::Key_F11));
    acPrintTech2 = make("acPrintTech2", LC("Техкарта №2"));
    acPrintTech14_9 = make("acPrintTech14_9", LC("Техкарта (форма 14-9)"));
    acPrintTechQuindel = make("acPrintTechQuindel", LC("Печать техкарты с %  ввода"));
    acPrintRequest = reuse(prints.acPrintRequest, LC("Заявка"));
    acPrintCommPropos = reuse(prints.acPrintCommPropos, LC("Коммерческое предложение"));
    acPrintAllQlt = make("acPrintAllQlt", LC("Все качественные показатели"), QKeySequence(Qt::Key_F12));
    // The order of this list is the order in the menu. acPrintAllQlt stays out of it because it
    // has a handler of its own.
    for (QAction* action : {acPrintPrice, acPrintRcp, acPrintQltCert2, acPrintSogl, acPrintTech, acPrintTech2,
                            acPrintTech14_9, acPrintTechQuindel, acPrintRequest, acPrintCommPropos}) {
        menu.addAction(action);
        connect(action, &QAction::triggered, this, [this, action] { Print(action); });
    }
    menu.addAction(acPrintAllQlt);
    connect(acPrintAllQlt, &QAction::triggered, this, [this] { PrintAllQlt(); });
    // The editor's own action is only placed in the menu; it keeps the handler it already has.
    if (editor.acPrintRcpPQlt)
        menu.addAction(editor.acPrintRcpPQlt);
}

void TPrmxPrintActions::Print(QAction* action)
{
    TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    // With no active recipe, or one whose print module is of another kind, the command ends
    // silently. The error check is reached only when the module fits, and its refusal stops the
    // print before any flag changes.
    auto* dm = rcp ? dynamic_cast<TPrmxRcpDM*>(&rcp->RcpDM()) : nullptr;
    if (!dm || !FEditor.CheckOVPErrors(*rcp))
        return;
    // The premix flags of this print, every other one cleared.
    dm->isPrintPrice = action == acPrintPrice;
    // The second certificate is a variant of the first, so it raises two flags: acPrintRcp gives
    // true and false here, acPrintQltCert2 gives true and true.
    dm->isPrintQltCert = action == acPrintRcp || action == acPrintQltCert2;
    dm->isPrintQltCert2 = action == acPrintQltCert2;
    dm->IsPrintAgreement = action == acPrintSogl;
    dm->isPrintTech = action == acPrintTech;
    dm->isPrintTech2 = action == acPrintTech2;
    dm->isPrintTech14_9 = action == acPrintTech14_9;
    dm->isPrintTechQuindel = action == acPrintTechQuindel;
    dm->isPrintRequest = action == acPrintRequest;
    // No command of this menu turns these on. They are cleared because the flags stay in the
    // module between prints, and one left set would carry over into this one.
    dm->isPrintPHS = dm->isPrintQHS = false;
    dm->IsPrintWConc = dm->IsPrintCommPropos2 = dm->IsPrintCommPropos3 = false;
    dm->IsPrintCommPropos = action == acPrintCommPropos;
    try {
        // The print is identified by the object name, not the caption, so renaming an action
        // changes what the recipe is asked to print.
        rcp->Print(action->objectName());
    } catch (const Exception& e) {
        ShowFailure(e);
    }
}

void TPrmxPrintActions::PrintAllQlt()
{
    TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    auto* dm = rcp ? dynamic_cast<TPrmxRcpDM*>(&rcp->RcpDM()) : nullptr;
    if (!dm)
        return;
    try {
        // Neither the flags nor CheckOVPErrors take part here; the item's caption is passed along
        // with the request.
        dm->PrintAllQlt(acPrintAllQlt->text());
    } catch (const Exception& e) {
        ShowFailure(e);
    }
}
