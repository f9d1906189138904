/*
 * Holds the table of the program's settings with their types and defaults, and reads and writes
 * their values through the attributes list that SettingsVars gives. At start,
 * TSettingsDefaults::Make works out the defaults that depend on the folders, the clock and the
 * program version, and BindVListAttributes declares every row of the table to a list with them.
 * After that, Var and SetVar reach a setting by its key alone. Two lookups beside them turn a
 * numbering mode into a name pattern and a recipe type into the class name of its list window.
 */
#include "core/ProgramSettings.h"

#include "core/storage/CoreReads.h"
#include "localisation/LCStrings.h"
#include "platform/system/HostInfo.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace {

// One setting as it is declared to the attributes list. The row serves only during binding; the
// current value lives in the list, not here.
struct TSettingRow {
    // Points at a string literal, so it stays valid for the whole run and the row need not free
    // it.
    const char* Key;
    TCFGVarType Type;
    // Chooses between BindUserVar (true) and Bind (false) in BindVListAttributes.
    bool PerUser;
    // Its type has to fit Type: text for CFGVT_STRING, a double for CFGVT_DOUBLE, which also
    // carries the dates.
    QVariant Default;
};

// The table is built anew on each call, because some defaults come from d: the folders, the filter
// dates, the raw name format and the program's version. The text of a key is its identity. Code
// such as SetNewAppVersion passes the same literal, so a key renamed here has to be renamed there
// too. A new setting needs one more row, and binding and counting then follow by themselves.
std::vector<TSettingRow> SettingRows(const TSettingsDefaults& d)
{
    return {
        {"DBBkDir", CFGVT_STRING, false, QVariant(d.BackupDir)},
        {"EntprsCountry", CFGVT_STRING, false, QVariant(QStringLiteral("РОССИЯ"))},
        {"EnterprisePhones", CFGVT_STRING, false, QVariant(QString())},
        {"EntprsRailwayp", CFGVT_STRING, false, QVariant(QStringLiteral("РЖД"))},
        {"RawParametricAnalysisSavePath", CFGVT_STRING, false, QVariant(d.DocumentsDir)},
        {"ReportsExportPath", CFGVT_STRING, true, QVariant(d.DocumentsDir)},
        {"CurrencyShortName", CFGVT_STRING, false, QVariant(QStringLiteral("руб."))},
        {"App.AutoNumberingPeriod", CFGVT_INT, false, QVariant(0)},
        {"RcpHasSuppNumber", CFGVT_BOOL, false, QVariant(false)},
        {"CertificationBody", CFGVT_STRING, false, QVariant(QStringLiteral("ПР 85"))},
        {"RN_F1", CFGVT_INT, false, QVariant(2)},
        {"RcpNumFormat", CFGVT_STRING, false, QVariant(QString())},
        {"Rcp.ShowSertSign", CFGVT_BOOL, false, QVariant(true)},
        {"Rcp.ShowPeriodUsability", CFGVT_BOOL, false, QVariant(false)},
        {"MakeReportsByPrice", CFGVT_BOOL, false, QVariant(true)},
        {"CommPropSogl", CFGVT_BOOL, false, QVariant(true)},
        {"RcpHeadSogl", CFGVT_BOOL, false, QVariant(false)},
        {"Rcp.QltCert.ShowMakeDateInLabel", CFGVT_BOOL, false, QVariant(true)},
        {"Rcp.QltCert.RecalcConcRawAtPrint", CFGVT_BOOL, false, QVariant(true)},
        {"Rcp.QltCert.ShowISO9001InLabel", CFGVT_BOOL, false, QVariant(true)},
        {"Rcp.QltCert.ShowRawGrpOtherRawQltCert", CFGVT_BOOL, false, QVariant(false)},
        {"Rcp.QltCert.PrintQltCertShod", CFGVT_BOOL, false, QVariant(false)},
        {"Rcp.QltCert.ShowQltValueAtQltCert", CFGVT_BOOL, false, QVariant(false)},
        {"Rcp.QltCert.ShowBAVAtQltCert", CFGVT_BOOL, false, QVariant(false)},
        {"QltCert.CalcGuarantedQltRange", CFGVT_BOOL, false, QVariant(false)},
        {"QltCert.AutoBuildSuppQltList", CFGVT_BOOL, false, QVariant(false)},
        {"Rcp.PrintRawInDescendingOrder", CFGVT_BOOL, false, QVariant(true)},
        {"PrimaryCurrencyHasParts", CFGVT_BOOL, false, QVariant(true)},
        {"Rcp.Print.PrintRcpBarCode", CFGVT_BOOL, false, QVariant(false)},
        {"PerformRcpExport", CFGVT_BOOL, false, QVariant(false)},
        {"LinkDctsWithOtherPrograms", CFGVT_BOOL, false, QVariant(false)},
        {"System.RcpExportToProgramm", CFGVT_INT, false, QVariant(0)},
        {"ExternalWhsPrg", CFGVT_STRING, false, QVariant(QString())},
        {"UseMultipleCurrencies", CFGVT_BOOL, false, QVariant(false)},
        {"CurrentQltCalcSystem", CFGVT_INT, false, QVariant(0)},
        {"CurrentRacionEQSystem", CFGVT_INT, true, QVariant(1)},
        {"CurrentFeermentAddMatrix", CFGVT_INT, false, QVariant(0)},
        {"Rcp.RoundRawQntInRcpToKilo", CFGVT_BOOL, false, QVariant(false)},
        {"BY.KHPCode", CFGVT_STRING, false, QVariant(QString())},
        {"Prmx.CalcPremixOutInKg", CFGVT_BOOL, false, QVariant(false)},
        {"Prmx.ShowVitAndMinerals", CFGVT_BOOL, false, QVariant(true)},
        {"Prmx.RoundPrmxRcpRawOutput", CFGVT_BOOL, false, QVariant(true)},
        {"Prmx.PremixRawPricePerTonna", CFGVT_BOOL, false, QVariant(false)},
        {"IAntiOxidant", CFGVT_BOOL, false, QVariant(false)},
        {"PremixTechCardWLost", CFGVT_BOOL, false, QVariant(true)},
        {"RoundPremixTechCard05", CFGVT_BOOL, false, QVariant(false)},
        {"Prmx.PremixPctDigits", CFGVT_INT, false, QVariant(2)},
        {"Prmx.PremixTechCardEqualizeDozes", CFGVT_BOOL, false, QVariant(false)},
        {"System.Version_1C", CFGVT_INT, false, QVariant(0)},
        {"System.1CUserName", CFGVT_STRING, false, QVariant(QString())},
        {"System.1CPasswd", CFGVT_STRING, false, QVariant(QString())},
        {"System.HaveCreditPct", CFGVT_BOOL, false, QVariant(false)},
        {"System.PrintCPInRawList", CFGVT_BOOL, false, QVariant(false)},
        {"System.Print.PrintExternalIDs", CFGVT_BOOL, false, QVariant(false)},
        {"SimplexDebugFlag", CFGVT_BOOL, false, QVariant(false)},
        {"RcpArchiveFilterStartDate", CFGVT_DOUBLE, true, QVariant(d.Today)},
        {"RcpArchiveFilterFinishDate", CFGVT_DOUBLE, true, QVariant(d.Now)},
        {"AlwaysCalculateRcpNum", CFGVT_BOOL, false, QVariant(false)},
        {"IsWindowsModal", CFGVT_BOOL, true, QVariant(true)},
        {"RawQltDataProvider.AltGroupIDForSortingInRawDict", CFGVT_INT, true, QVariant(1)},
        {"System.Print.ExtendedPlanCalculation", CFGVT_BOOL, false, QVariant(false)},
        {"AddingCommentToRawNameInReports", CFGVT_BOOL, false, QVariant(false)},
        {"System.Print.ShowRcpComment", CFGVT_BOOL, false, QVariant(true)},
        {"System.Rcp.MultiplePriceLists", CFGVT_BOOL, false, QVariant(true)},
        {"CalcAminoAcidByProtein", CFGVT_BOOL, false, QVariant(false)},
        {"RcpRawNameFormat", CFGVT_STRING, false, QVariant(d.RcpRawNameFormat)},
        {"PriceListFilterStartDate", CFGVT_DOUBLE, true, QVariant(d.YearStart)},
        {"PriceListFilterFinishDate", CFGVT_DOUBLE, true, QVariant(d.DayEnd)},
        {"HighlightEmptyExternalID", CFGVT_BOOL, false, QVariant(false)},
        {"DisplayExternalID", CFGVT_BOOL, false, QVariant(false)},
        {"cCFGKey_StartupEventsCount", CFGVT_INT, false, QVariant(30)},
        {"FetchingLimit", CFGVT_INT, false, QVariant(1000)},
        {"HideUserNameToLogin", CFGVT_BOOL, false, QVariant(false)},
        {"UseRawFullNameInReports", CFGVT_BOOL, false, QVariant(false)},
        {"UseRawFullNameInWindows", CFGVT_BOOL, false, QVariant(false)},
        {"PrintFillerComposition", CFGVT_BOOL, false, QVariant(false)},
        {"PrintNestedPremix", CFGVT_BOOL, false, QVariant(false)},
        {"PrintAllAddRawInPremix", CFGVT_BOOL, false, QVariant(false)},
        {"NewAppVersion", CFGVT_STRING, false, QVariant(d.OwnVersion)},
        {"NewAppVersionUserNotified", CFGVT_BOOL, true, QVariant(false)},
        {"RequestPriceUpdateAfterDays", CFGVT_BOOL, false, QVariant(false)},
        {"RequestPriceUpdateAfterNumValueDays", CFGVT_INT, false, QVariant(30)},
        {"PrintOVPDataInFeedPrgRpt", CFGVT_BOOL, false, QVariant(false)},
        {"CalcRawPctByDMOnLoadQltFrom", CFGVT_BOOL, false, QVariant(false)},
        {"OpenRcpAfterCopying", CFGVT_BOOL, true, QVariant(false)},
        {"OpenFPAfterCopying", CFGVT_BOOL, true, QVariant(false)},
        {"DoNotWarnAboutPriceChanges", CFGVT_BOOL, true, QVariant(false)},
        {"DisplayRcpQMPanelVert", CFGVT_BOOL, true, QVariant(false)},
        {"ShowRelationsInQltList", CFGVT_BOOL, true, QVariant(false)},
        {"ShowDeltaPriceSinceRcpOpen", CFGVT_BOOL, true, QVariant(false)},
        {"SortingBalansedQltFirst", CFGVT_BOOL, true, QVariant(false)},
        {"AllowEditingRcpRawQlt", CFGVT_BOOL, true, QVariant(false)},
        {"OpenAfterCombineRcpsToFP", CFGVT_BOOL, true, QVariant(true)},
        {"CanExcludeRawFromValidation", CFGVT_BOOL, false, QVariant(false)},
        {"DoNotValidateRaws", CFGVT_BOOL, false, QVariant(false)},
        {"IsTechVariationStatic", CFGVT_BOOL, true, QVariant(false)},
        {"TechVariationStaticPct", CFGVT_DOUBLE, true, QVariant(2.0)},
        {"Rcp.PrintRawInExternalIDOrder", CFGVT_BOOL, true, QVariant(false)},
    };
}

} // namespace

// Everything that depends on the machine or the moment is fixed here once. The date defaults
// therefore keep the day on which this ran, even if the program stays open past midnight.
TSettingsDefaults TSettingsDefaults::Make(const QString& programDir, const QString& userDataDir,
                                          const QString& documentsDir, const QDateTime& now, const QString& ownVersion)
{
    TSettingsDefaults d;
    // Backups go beside the program, or to the user's data folder when the
    // program folder is read-only (installed system-wide).
    const QString base = HostInfo::RunTimeFolderRoot(programDir, userDataDir);
    // cleanPath leaves no slash at the end, so the one added here is the only one: a base of
    // C:/App gives C:/App/backup/. Code that uses the setting can append a file name directly.
    d.BackupDir = QDir::cleanPath(QDir(base).filePath(QStringLiteral("backup"))) + QLatin1Char('/');
    d.DocumentsDir = documentsDir;
    d.Now = DateTimeFromQt(now);
    // The whole part of the value is the day and the fraction is the time, so 45000.75 (18:00)
    // gives 45000. Today and Now are the default ends of the recipe archive filter, which thus
    // covers the current day up to this moment.
    d.Today = std::floor(d.Now);
    d.YearStart = EncodeDateTime(now.date().year(), 1, 1);
    // The fraction stands for about 23:59:59, so the default price list filter, which runs from
    // YearStart to here, takes in the whole current day without reaching the next one.
    d.DayEnd = d.Today + 0.999988;
    d.OwnVersion = ownVersion;
    // All four parts go in with a single arg call, so a percent sign followed by a digit in the
    // localised text is not taken for another placeholder. The names between dollar signs stay in
    // the result as they are. If the localised text were No., the format would be $KPROD$
    // No.$DOC_NUM$ $COMMENT$.
    d.RcpRawNameFormat = QStringLiteral("%1 %2%3 %4")
                             .arg(QStringLiteral("$KPROD$"), LCKey(QStringLiteral("NUMBER_LETTER")), QStringLiteral("$DOC_NUM$"),
                                  QStringLiteral("$COMMENT$"));
    return d;
}

// Has to run on the list before settings are read from it, since this is where the keys get their
// types and defaults. The temporary table lives until the loop ends, so the reference to each row
// stays valid.
void BindVListAttributes(TAbstAttributesList& vars, const TSettingsDefaults& defaults)
{
    for (const TSettingRow& row : SettingRows(defaults)) {
        const QString key = QString::fromUtf8(row.Key);
        if (row.PerUser)
            vars.BindUserVar(key, row.Type, row.Default);
        else
            vars.Bind(key, row.Type, row.Default, false);
    }
}

// The set of rows does not depend on the defaults, so an empty TSettingsDefaults is enough to
// count them.
int ProgramSettingsCount()
{
    return static_cast<int>(SettingRows(TSettingsDefaults()).size());
}

// The mode is the index into the table, so the order of the patterns is part of their meaning: a
// new one belongs at the end, together with a higher limit in the check below.
QString GetRcpNumFormatFromMode(int mode)
{
    static const char* const patterns[] = {
        "$KPROD$-$PRICE$-$DOC_NUM$",
        "$KPROD$-$DOC_NUM$-$PRICE$",
        "$KPROD$-$DOC_NUM$",
        "$KPROD$-$PRICE$-$MONTH$-$DOC_NUM$",
        "$KPROD$-$PRICE$-$R_MONTH$-$DOC_NUM$",
        "$KPROD$-$SELF_PRICE$-$DOC_NUM$",
        "$KPROD$/Б$QUARTER$0/$KHPCODE_BY$-$DOC_NUM$",
        "$KPROD$/$KHPCODE_BY$-$DOC_NUM$",
        "$KPROD$_$DOC_NUM$",
        "$KPROD$",
        "$KPROD$-$R_MONTH$-$DOC_NUM$",
    };
    // Only the low byte counts: 258 is 0x102 and gives index 2. Masking also makes a negative mode
    // harmless as an index, as -1 becomes 255 and falls to the default pattern.
    const int m = mode & 0xFF;
    return QString::fromUtf8(m < 11 ? patterns[m] : "$KPROD$-$DOC_NUM$");
}

// The class names follow no common scheme (some end in ListBrowser, others in List), so each is
// spelled out. A type without a case gives an empty string, which the caller has to expect.
QString RcpListBrowserClassName(TRcpType rcpType)
{
    switch (rcpType) {
    case rtRcp: return QStringLiteral("TfmRcpListBrowser");
    case rtRacion: return QStringLiteral("TfmRacionListBrowser");
    case rtPrmx: return QStringLiteral("TfmPrmxListBrowser");
    case rtConc: return QStringLiteral("TfmConcListBrowser");
    case rtFeedPrg: return QStringLiteral("TfmFeedPrgList");
    case rtRacionPrg: return QStringLiteral("TfmRacionPrgList");
    case rtPrmxPrg: return QStringLiteral("TfmPremixPrgList");
    default: return {};
    }
}

// Without a settings list the result is an invalid QVariant, which converts to false, 0 or an
// empty text, not to the default from the table.
QVariant TProgramSettings::Var(const char* key) const
{
    TAbstAttributesList* vars = SettingsVars();
    return vars ? vars->GetVarValues(QString::fromUtf8(key)) : QVariant();
}

// Without a settings list the value is dropped silently.
void TProgramSettings::SetVar(const char* key, const QVariant& value)
{
    if (TAbstAttributesList* vars = SettingsVars())
        vars->SetVarValues(QString::fromUtf8(key), value);
}

void TProgramSettings::SetNewAppVersion(const QString& value)
{
    // Storing the same version again must leave the notified mark alone; otherwise a user who has
    // seen the notice would count as not notified.
    if (value == NewAppVersion())
        return;
    SetVar("NewAppVersion", value);
    SetNewAppVersionUserNotified(false);
}

// Returns the price list remembered for a window, or 0 when there is none to use. The key is made
// from the class name, for example TfmRcpListBrowser.PriceListID.
int TProgramSettings::GetLastActiveHotRawList(const QString& formClassName)
{
    TAbstAttributesList* vars = SettingsVars();
    const QString key = formClassName + QStringLiteral(".PriceListID");
    // These keys are not in the settings table, so the variable is looked up before its value is
    // read.
    if (!vars || !vars->VarByName(key))
        return 0;
    const int id = vars->GetVarValues(key).toInt();
    TFbDatabase* db = SettingsDatabase();
    if (!db)
        return 0;
    // The remembered id can outlive its price list, so it counts only if the database still has
    // it; without a database it cannot be checked and 0 is returned.
    return CoreReads::PriceListExists(db, id) ? id : 0;
}
