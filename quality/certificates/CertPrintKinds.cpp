/*
 * Keeps the fixed table of print commands and turns a chosen action into flags, a template name
 * and an export file name. CertPrintOffered filters the table for an installation, and
 * CertPrintModeOf expands the chosen action into a TCertPrintMode. CertTemplateName reads both the
 * flags and the action of that mode, and its result is what CertExportFileName inspects to word
 * the file name.
 */
#include "quality/certificates/CertPrintKinds.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <algorithm>

namespace {

using A = TCertPrintAction;

const QStringList kMarvesta{QStringLiteral("MARVESTA")};
const QStringList kDravolt{QStringLiteral("DRAVOLT")};
// Two signatures share these commands; CertTemplateName tells them apart again for the certificate
// template.
const QStringList kSolvane{QStringLiteral("SOLVANE"), QStringLiteral("QUELLMONT")};

// Rows are positional, and the last two flags are easy to swap: the first limits a command to the
// premix editor (QltCertDravolt), the second puts a separator after it (QNewWPct, QltCert43WOPct).
std::vector<TCertPrintCommand> MakeCommands()
{
    return {
        {A::QNew, "acPrintQNew", LC("Качественное удостоверение (ГОСТ Р 51849-2001)"), "F10", {}, false, false},
        {A::QNewWPct, "acPrintQNewWPct", LC("Качественное удостоверение (ГОСТ Р 51849-2001) c % ввода"), "Ctrl+F10", {},
         false, true},
        {A::QltCert43, "acPrintQltCert43", LC("Качественное удостоверение (форма №43)"), "F9", {}, false, false},
        {A::QltCert43WOPct, "acPrintQltCert43WOPct", LC("Качественное удостоверение (форма №43) без % ввода"),
         "Shift+F9", {}, false, true},
        {A::Label, "acPrintLabel", LC("Этикетка (ГОСТ Р 51849-2001)"), "Shift+F10", {}, false, false},
        {A::MarvestaLabel, "acPrintMarvestaLabel", LC("Этикетка"), "", kMarvesta, false, false},
        {A::SolvaneLabel, "acPrintSolvaneLabel", LC("Этикетка"), "", kSolvane, false, false},
        {A::SolvaneLabel2, "acPrintSolvaneLabel2", LC("Этикетка (много данных)"), "", kSolvane, false, false},
        {A::MarvestaLabelPallette, "acPrintMarvestaLabelPallette", LC("Этикетка - паллет"), "", kMarvesta, false,
         false},
        {A::DravoltLabel4, "acPrintDravoltLabel4", LC("Этикетка (4  шт)"), "", kDravolt, false, false},
        {A::DravoltLabel4alb, "acPrintDravoltLabel4alb", LC("Этикетка (альбомн. 4  шт)"), "", kDravolt, false, false},
        {A::QltCertZPP43, "acPrintQltCertZPP43", LC("Качественное удостоверение (Отраслевая форма № ЗПП-43)"),
         "Ctrl+F9", {}, false, false},
        {A::QltCertZPP43WOPct, "acPrintQltCertZPP43WOPct",
         LC("Качественное удостоверение (Отраслевая форма № ЗПП-43) без %ввода"), "", {}, false, false},
        {A::QltCertZPP43_PF, "acPrintQltCertZPP43_PF", LC("Качественное удостоверение (РБ ОФ № ЗПП-43)"),
         "Ctrl+Shift+F9", {}, false, false},
        {A::QltCertMarvesta, "acPrintQltCertMarvesta", LC("Сертификат (новый)"), "", kMarvesta, false, false},
        {A::SolvaneQltCert, "acPrintSolvaneQltCert", LC("Сертификат (новый)"), "", kSolvane, false, false},
        {A::QltCertDravolt, "acPrintQltCertDravolt", LC("Сертификат (новый)"), "", kDravolt, true, false},
        {A::Print, "acPrint", LC("Печать качественного удостоверения"), "", {}, false, false},
    };
}

bool ContainsWord(const QString& name, const char* word)
{
    return name.contains(QLatin1String(word), Qt::CaseInsensitive);
}

} // namespace

const std::vector<TCertPrintCommand>& CertPrintCommands()
{
    // Built on the first call, so the captions keep the text LC gave at that moment for the rest
    // of the run.
    static const std::vector<TCertPrintCommand> commands = MakeCommands();
    return commands;
}

const TCertPrintCommand& CertPrintCommandOf(TCertPrintAction action)
{
    // Needs a row in MakeCommands for each enumerator, because the search result is dereferenced
    // without a test for the end.
    const auto& commands = CertPrintCommands();
    return *std::find_if(commands.begin(), commands.end(),
                         [action](const TCertPrintCommand& c) { return c.Action == action; });
}

bool CertPrintOffered(const TCertPrintCommand& command, const QString& clientSignature, bool premixEditor)
{
    if (command.PremixEditorOnly && !premixEditor)
        return false;
    // The signature must match exactly, including case; an empty list means no restriction.
    return command.Signatures.isEmpty() || command.Signatures.contains(clientSignature);
}

bool TCertPrintMode::IsPlainLabel() const
{
    return Action == A::Label || Action == A::MarvestaLabel || Action == A::MarvestaLabelPallette;
}

bool TCertPrintMode::IsSolvaneLabel() const { return Action == A::SolvaneLabel || Action == A::SolvaneLabel2; }

TCertPrintMode CertPrintModeOf(TCertPrintAction action, bool isPremix)
{
    TCertPrintMode mode;
    mode.Action = action;
    mode.IsPremix = isPremix;
    mode.NewSertWPct = action == A::QNewWPct;
    // Reads NewSertWPct, so that flag has to be set first. Label counts as a NewSert form too,
    // which CertTemplateName must allow for.
    mode.NewSert = action == A::QNew || mode.NewSertWPct || action == A::Label;
    mode.NewSertByZPP43 = action == A::QltCertZPP43 || action == A::QltCertZPP43WOPct;
    // Set by the two forms without percentages: the report then leaves the ingredient rates empty
    // and takes the additives text without percentages.
    mode.ShowPctZPPPForIzvr = action == A::QltCertZPP43WOPct || action == A::QltCert43WOPct;
    mode.NewSertByZPP43_PF = action == A::QltCertZPP43_PF;
    return mode;
}

QString CertTemplateName(const TCertPrintMode& mode, const QString& clientSignature)
{
    const bool premix = mode.IsPremix;
    // Labels are settled before the flags are looked at. Label also carries NewSert, so testing
    // the flag first would give it the 51849 certificate template instead of a label.
    switch (mode.Action) {
    case A::Label:
        return premix ? QStringLiteral("Premix/PremixLabelPortrait") : QStringLiteral("MixedFeed/MixedFeedLabel-51849");
    case A::MarvestaLabel:
        return QStringLiteral("ClientReports/Marvesta/PremixLabel-Marvesta");
    case A::MarvestaLabelPallette:
        return QStringLiteral("ClientReports/Marvesta/PremixLabel-MarvestaPallet");
    default:
        break;
    }
    if (mode.NewSert)
        return QStringLiteral("MixedFeed/MixedFeedQltCert-51849");
    if (mode.NewSertByZPP43)
        return premix ? QStringLiteral("Premix/PremixQltCert-BY-ZPP-43b")
                      : QStringLiteral("MixedFeed/MixedFeedQltCert-BY-ZPP-43");
    if (mode.NewSertByZPP43_PF)
        return QStringLiteral("MixedFeed/MixedFeedQltCert-BY-ZPP-43-PF");
    // What remains is chosen by action alone. The default serves QltCert43, QltCert43WOPct and
    // Print, and would also take a new action that has no case here.
    switch (mode.Action) {
    case A::QltCertMarvesta:
        return QStringLiteral("ClientReports/Marvesta/PremixQltCert-Marvesta");
    case A::QltCertDravolt:
        return QStringLiteral("ClientReports/Dravolt/PremixQltCert-Dravolt");
    case A::DravoltLabel4:
        return QStringLiteral("Premix/PremixLabelPortrait-4");
    case A::DravoltLabel4alb:
        return QStringLiteral("Premix/PremixLabelLandscape");
    case A::SolvaneLabel:
        return QStringLiteral("ClientReports/Solvane/PremixLabel-Solvane");
    case A::SolvaneLabel2:
        return QStringLiteral("ClientReports/Solvane/PremixLabel2-Solvane");
    case A::SolvaneQltCert:
        return clientSignature == QLatin1String("QUELLMONT") ? QStringLiteral("ClientReports/quellmont/PremixQltCert-Quellmont")
                                                             : QStringLiteral("ClientReports/Solvane/PremixQltCert-Solvane");
    default:
        return QStringLiteral("MixedFeed/MixedFeedQltCert-43");
    }
}

QString CertExportFileName(const QString& templateName, const QString& strNum)
{
    // The words are looked for in the template name regardless of case, label first:
    // Premix/PremixLabelPortrait with number 12 gives этикетка_рецепт_12.
    if (ContainsWord(templateName, "Label"))
        return Fmt(QStringLiteral("этикетка_рецепт_%s"), strNum);
    if (ContainsWord(templateName, "QltCert"))
        return Fmt(QStringLiteral("качественное_удостоверение_рецепт_%s"), strNum);
    return {};
}
