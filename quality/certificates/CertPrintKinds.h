#pragma once
// The print commands of a batch's certificate editor: which document each
// one asks for, its caption and shortcut, the installations that offer it,
// the template it prints on and the name its export proposes.
//
//   const TCertPrintMode mode = CertPrintModeOf(TCertPrintAction::Label, isPremix);
//   const QString name = CertTemplateName(mode, signature);

#include <QString>
#include <QStringList>
#include <vector>

enum class TCertPrintAction {
    QNew,
    QNewWPct,
    QltCert43,
    QltCert43WOPct,
    Label,
    MarvestaLabel,
    SolvaneLabel,
    SolvaneLabel2,
    MarvestaLabelPallette,
    DravoltLabel4,
    DravoltLabel4alb,
    QltCertZPP43,
    QltCertZPP43WOPct,
    QltCertZPP43_PF,
    QltCertMarvesta,
    SolvaneQltCert,
    QltCertDravolt,
    // The inherited command "Печать качественного удостоверения".
    Print,
};

// One command of the print menu.
struct TCertPrintCommand {
    TCertPrintAction Action;
    const char* Name;    // "acPrintQNew"
    QString Caption;     // in the program's language
    const char* Shortcut; // "F10", empty for none
    // The client signatures that offer it; empty: every installation.
    QStringList Signatures;
    bool PremixEditorOnly = false;
    // A separator follows it in the menu.
    bool SeparatorAfter = false;
};

// The commands in the menu's order (the inherited command last, not in
// the menu).
const std::vector<TCertPrintCommand>& CertPrintCommands();
const TCertPrintCommand& CertPrintCommandOf(TCertPrintAction action);
// Whether the installation's editor offers the command.
bool CertPrintOffered(const TCertPrintCommand& command, const QString& clientSignature, bool premixEditor);

// The flags of one print, set from its command.
struct TCertPrintMode {
    TCertPrintAction Action = TCertPrintAction::QNew;
    bool IsPremix = false;
    bool NewSert = false;
    bool NewSertWPct = false;
    bool NewSertByZPP43 = false;
    bool NewSertByZPP43_PF = false;
    bool ShowPctZPPPForIzvr = false;

    bool IsPlainLabel() const;   // the label and the two Marvesta labels
    bool IsSolvaneLabel() const; // either Solvane label
    bool IsSolvaneCert() const { return Action == TCertPrintAction::SolvaneQltCert; }
};

TCertPrintMode CertPrintModeOf(TCertPrintAction action, bool isPremix);

// The template's name below the reports folder, without ".fr3".
QString CertTemplateName(const TCertPrintMode& mode, const QString& clientSignature);

// "этикетка_рецепт_<number>" for a label, "качественное_удостоверение_рецепт_<number>"
// for a certificate; empty for a name with neither word.
QString CertExportFileName(const QString& templateName, const QString& strNum);
