#pragma once
// The print commands of the compound-feed editor: the recipe print in its
// kinds (plain, with the premix's additives, the agreements on quality and
// on price, the commercial proposals, the concentrate prints while the
// editor is in concentrate mode) and the single-form prints (the request,
// the technological card, the costing form, the additives, the full
// nutritional value, the distribution of the nutrients over the lines).
// Each sets the flags of the active recipe's print module and prints; a
// recipe that is not calculated is refused in the program's words, and a
// print that fails (a template missing) says why.
//
//   auto* prints = new TRcpPrintActions(editor, printMenu, conc->acConc, refusal);
//   prints->acPrintRcp->trigger();      // the preview of the active recipe

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class TfmAbstMixEditor;
class TMixedFeedRcpDM;

class TRcpPrintActions : public QObject {
    Q_OBJECT
public:
    // `concMode`: the editor's concentrate mode; `showCalcStatus` shows a
    // refusal above the recipe's status lines.
    TRcpPrintActions(TfmAbstMixEditor& editor, QMenu* menu, QAction* concMode,
                     std::function<void(const QString&)> showCalcStatus);

    // The recipe prints (the common print command).
    QAction* acPrintRcp = nullptr;
    QAction* acPrintWPremix = nullptr;
    QAction* acPrintQHS = nullptr;
    QAction* acPrintPHS = nullptr;
    QAction* acPrintCommPropos = nullptr;
    QAction* acPrintCommPropos2 = nullptr;
    QAction* acPrintCommPropos3 = nullptr;
    QAction* acPrintCommProposForQlt = nullptr;
    QAction* acPrintConc = nullptr;
    QAction* acPrintConcWPremix = nullptr;
    QAction* acPrintWConc = nullptr;
    QAction* acPrintConcCommPropos = nullptr;
    // The single-form prints.
    QAction* acPrintRequest = nullptr;
    QAction* acPrintTechCard = nullptr;
    QAction* acPrintZPP118 = nullptr;
    QAction* acPrintBAS = nullptr;
    QAction* acPrintSelectedQ = nullptr;
    QAction* acPrintRcpAnalyze = nullptr;
    // Offered with the ration editor, whose concentrate it tops up.
    QAction* acPrintPremixRequest = nullptr;
    // Not offered by this editor.
    QAction* acPrintRawComparison = nullptr;

    // The concentrate prints follow the concentrate mode.
    void UpdateActions();

private:
    // The common print command of `action`.
    void PrintRcp(QAction* action);
    // A single-form print of the active recipe's module.
    void PrintForm(QAction* action, const std::function<void(TMixedFeedRcpDM&, const QString& caption)>& print);
    // The active recipe may print; otherwise its refusal was shown.
    bool MayPrint();
    void PrintPremixRequest();
    // Runs a print; what stops it is shown in the program's words.
    void Guarded(const std::function<void()>& print);
    TMixedFeedRcpDM* ActiveModule() const;

    TfmAbstMixEditor& FEditor;
    QAction* FConcMode;
    std::function<void(const QString&)> FShowCalcStatus;
    bool fLockPrint = false;
};
