#pragma once
// The print menu of the premix editor: the premix recipe, its quality
// certificates, the agreement on quality, the technological cards, the
// request and the commercial proposal through the common print command
// (each sets its flag of the premix's print module, the others cleared),
// every nutrient of the premix, and the nutrients chosen for the prints.
// The compound-feed prints of the menu are not offered; the recipe, the
// request and the commercial proposal keep their commands (and keys) under
// the premix's captions.
//
//   auto* prints = new TPrmxPrintActions(editor, *editor.Prints, printMenu);
//   prints->acPrintTech->trigger();   // "Техкарта"

#include <QObject>

class QAction;
class QMenu;
class TfmRecipeEditor;
class TRcpPrintActions;

class TPrmxPrintActions : public QObject {
    Q_OBJECT
public:
    TPrmxPrintActions(TfmRecipeEditor& editor, TRcpPrintActions& prints, QMenu& menu);

    QAction* acPrintPrice = nullptr;
    QAction* acPrintRcp = nullptr;
    QAction* acPrintQltCert2 = nullptr;
    QAction* acPrintSogl = nullptr;
    QAction* acPrintTech = nullptr;
    QAction* acPrintTech2 = nullptr;
    QAction* acPrintTech14_9 = nullptr;
    QAction* acPrintTechQuindel = nullptr;
    QAction* acPrintRequest = nullptr;
    QAction* acPrintCommPropos = nullptr;
    QAction* acPrintAllQlt = nullptr;

private:
    // The common print command with the premix flags of `action`.
    void Print(QAction* action);
    void PrintAllQlt();

    TfmRecipeEditor& FEditor;
};
