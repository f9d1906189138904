/*
 * Turns loosely typed configuration variables into C++ getters and setters. A getter hands its
 * literal key to StrVar, IntVar, BoolVar or DblVar, which convert the QVariant that Var returns; a
 * setter hands the same key and the new value to SetVar. The values live in a store that the
 * derived class supplies through SettingsVars, so this class can be used only as a base.
 * TSettingsDefaults has to be filled before BindVListAttributes is called, because the binding
 * takes its defaults from there, and the accessors read real values only once the variables are
 * bound.
 */
#pragma once
// The program settings: typed properties over the configuration variables
// (table CFG), each global or per user, with their defaults. The
// application object derives from this class (ThisApp->FetchingLimit());
// the subsystems read them through the settings of the context they are
// handed (TAppContext::Settings). A setting read before a database was prepared
// (nothing bound) gives false, 0 or empty text.

#include "core/AttributesList.h"
#include "core/Types.h"
#include "platform/base/DateTime.h"

#include <QString>
#include <QVariant>

// Only a pointer to it is used below, so the declaration is enough; code that calls the database's
// methods includes platform/firebird/FbDatabase.h itself.
class TFbDatabase;

// What the defaults are computed from, at the moment of binding.
struct TSettingsDefaults {
    // The trailing "/" is part of the contract: a file name can be appended directly. No such
    // promise is made for DocumentsDir, so add a separator there when joining.
    QString BackupDir;         // the backup folder, with a trailing "/"
    QString DocumentsDir;      // the user's documents folder
    // The four dates are plain values, not recomputed on reading. A program left running past
    // midnight keeps yesterday's Today and DayEnd in this object until Make is called again with a
    // new time.
    TDateTime Now = 0;
    TDateTime Today = 0;       // Now without the time
    TDateTime YearStart = 0;   // 1 January of this year, 00:00
    // A day counts as 1, so the fraction is the time: 0.999988 * 86400 s is about 86399 s, or
    // 23:59:59. A range from Today to DayEnd thus covers the whole day without touching midnight
    // of the next one.
    TDateTime DayEnd = 0;      // Today + 0.999988
    // Kept as text because a number would lose digits: "1.10" and "1.1" are different versions but
    // the same number. For the same reason, neither text nor numeric order is a reliable version
    // order.
    QString OwnVersion;        // the program's "major.minor"
    QString RcpRawNameFormat;  // "$KPROD$ №$DOC_NUM$ $COMMENT$"

    // `programDir` ends in "/"; the backup folder falls back to
    // `userDataDir` when the program folder cannot be written.
    static TSettingsDefaults Make(const QString& programDir, const QString& userDataDir, const QString& documentsDir,
                                  const QDateTime& now, const QString& ownVersion);
};

// Binds the 98 settings (77 global, 21 per user) in their fixed order.
void BindVListAttributes(TAbstAttributesList& vars, const TSettingsDefaults& defaults);
// The number of settings BindVListAttributes binds.
int ProgramSettingsCount();

// The recipe code pattern of a numbering mode (its low byte).
QString GetRcpNumFormatFromMode(int mode);
// The class name of the archive window of a recipe kind; empty for others.
QString RcpListBrowserClassName(TRcpType rcpType);

// Abstract base: a derived class must implement SettingsVars and SettingsDatabase. The getters are
// const, so code holding a const reference can read settings, while the setters need a non-const
// object. Keys are string literals repeated in getter and setter; the compiler does not notice
// when the two drift apart, and a changed key names a different variable, leaving the value stored
// under the old one behind.
class TProgramSettings {
public:
    // Virtual because the class is meant to be derived from: deleting an object through a
    // TProgramSettings pointer must run the derived destructor.
    virtual ~TProgramSettings() = default;

    // Generated accessors: one per setting, named after the property.
    QString DBBkDir() const { return StrVar("DBBkDir"); }
    // The value converts implicitly to the QVariant that SetVar takes, so the type stored is the
    // one in the setter's signature. Keep it matched to the getter, or a value written as one type
    // is read back through a conversion.
    void SetDBBkDir(const QString& value) { SetVar("DBBkDir", value); }
    QString EntprsCountry() const { return StrVar("EntprsCountry"); }
    void SetEntprsCountry(const QString& value) { SetVar("EntprsCountry", value); }
    QString EnterprisePhones() const { return StrVar("EnterprisePhones"); }
    void SetEnterprisePhones(const QString& value) { SetVar("EnterprisePhones", value); }
    // The key ends in a small "p" though the accessor ends in a capital one. Keep both literals as
    // they are.
    QString EntprsRailwayP() const { return StrVar("EntprsRailwayp"); }
    void SetEntprsRailwayP(const QString& value) { SetVar("EntprsRailwayp", value); }
    QString RawParametricAnalysisSavePath() const { return StrVar("RawParametricAnalysisSavePath"); }
    void SetRawParametricAnalysisSavePath(const QString& value) { SetVar("RawParametricAnalysisSavePath", value); }
    QString ReportsExportPath() const { return StrVar("ReportsExportPath"); }
    void SetReportsExportPath(const QString& value) { SetVar("ReportsExportPath", value); }
    QString CurrencyShortName() const { return StrVar("CurrencyShortName"); }
    void SetCurrencyShortName(const QString& value) { SetVar("CurrencyShortName", value); }
    // The "App." prefix is part of the key and is not in the accessor name. The same holds for the
    // "Rcp.", "Prmx.", "System." and other prefixes below, so searching for the accessor name
    // alone may not find every use of a variable.
    int AutoNumberingPeriod() const { return IntVar("App.AutoNumberingPeriod"); }
    void SetAutoNumberingPeriod(int value) { SetVar("App.AutoNumberingPeriod", value); }
    bool RcpHasSuppNumber() const { return BoolVar("RcpHasSuppNumber"); }
    void SetRcpHasSuppNumber(bool value) { SetVar("RcpHasSuppNumber", value); }
    QString CertificationBody() const { return StrVar("CertificationBody"); }
    void SetCertificationBody(const QString& value) { SetVar("CertificationBody", value); }
    // This number and the text of RcpCodeFormatStr are separate variables, and their keys resemble
    // neither the accessors nor each other. Neither setter updates the other value, so code that
    // changes one has to decide itself whether the other must follow.
    int RcpCodeFormat() const { return IntVar("RN_F1"); }
    void SetRcpCodeFormat(int value) { SetVar("RN_F1", value); }
    QString RcpCodeFormatStr() const { return StrVar("RcpNumFormat"); }
    void SetRcpCodeFormatStr(const QString& value) { SetVar("RcpNumFormat", value); }
    bool ShowSertSign() const { return BoolVar("Rcp.ShowSertSign"); }
    void SetShowSertSign(bool value) { SetVar("Rcp.ShowSertSign", value); }
    bool ShowPeriodUsability() const { return BoolVar("Rcp.ShowPeriodUsability"); }
    void SetShowPeriodUsability(bool value) { SetVar("Rcp.ShowPeriodUsability", value); }
    bool MakeReportsByPrice() const { return BoolVar("MakeReportsByPrice"); }
    void SetMakeReportsByPrice(bool value) { SetVar("MakeReportsByPrice", value); }
    bool CommPropSogl() const { return BoolVar("CommPropSogl"); }
    void SetCommPropSogl(bool value) { SetVar("CommPropSogl", value); }
    bool RcpHeadSogl() const { return BoolVar("RcpHeadSogl"); }
    void SetRcpHeadSogl(bool value) { SetVar("RcpHeadSogl", value); }
    bool ShowMakeDateInLabel() const { return BoolVar("Rcp.QltCert.ShowMakeDateInLabel"); }
    void SetShowMakeDateInLabel(bool value) { SetVar("Rcp.QltCert.ShowMakeDateInLabel", value); }
    // The accessor says ReCalc, the key Recalc; copy the key from here rather than deriving it
    // from the name.
    bool ReCalcConcRawAtPrint() const { return BoolVar("Rcp.QltCert.RecalcConcRawAtPrint"); }
    void SetReCalcConcRawAtPrint(bool value) { SetVar("Rcp.QltCert.RecalcConcRawAtPrint", value); }
    bool ShowISO9001InLabel() const { return BoolVar("Rcp.QltCert.ShowISO9001InLabel"); }
    void SetShowISO9001InLabel(bool value) { SetVar("Rcp.QltCert.ShowISO9001InLabel", value); }
    bool ShowRawGrpOtherRawQltCert() const { return BoolVar("Rcp.QltCert.ShowRawGrpOtherRawQltCert"); }
    void SetShowRawGrpOtherRawQltCert(bool value) { SetVar("Rcp.QltCert.ShowRawGrpOtherRawQltCert", value); }
    bool PrintQltCertShod() const { return BoolVar("Rcp.QltCert.PrintQltCertShod"); }
    void SetPrintQltCertShod(bool value) { SetVar("Rcp.QltCert.PrintQltCertShod", value); }
    bool ShowQltValueAtQltCert() const { return BoolVar("Rcp.QltCert.ShowQltValueAtQltCert"); }
    void SetShowQltValueAtQltCert(bool value) { SetVar("Rcp.QltCert.ShowQltValueAtQltCert", value); }
    bool ShowBAVAtQltCert() const { return BoolVar("Rcp.QltCert.ShowBAVAtQltCert"); }
    void SetShowBAVAtQltCert(bool value) { SetVar("Rcp.QltCert.ShowBAVAtQltCert", value); }
    // This setting and the next use the prefix "QltCert.", not "Rcp.QltCert." as the ones before
    // do. Making the prefixes uniform would point the accessors at other variables.
    bool QltCertCalcGuarantedQltRange() const { return BoolVar("QltCert.CalcGuarantedQltRange"); }
    void SetQltCertCalcGuarantedQltRange(bool value) { SetVar("QltCert.CalcGuarantedQltRange", value); }
    bool QltCertAutoBuildSuppQltList() const { return BoolVar("QltCert.AutoBuildSuppQltList"); }
    void SetQltCertAutoBuildSuppQltList(bool value) { SetVar("QltCert.AutoBuildSuppQltList", value); }
    bool PrintRawInDescendingOrder() const { return BoolVar("Rcp.PrintRawInDescendingOrder"); }
    void SetPrintRawInDescendingOrder(bool value) { SetVar("Rcp.PrintRawInDescendingOrder", value); }
    bool PrimaryCurrencyHasParts() const { return BoolVar("PrimaryCurrencyHasParts"); }
    void SetPrimaryCurrencyHasParts(bool value) { SetVar("PrimaryCurrencyHasParts", value); }
    bool PrintRcpBarCode() const { return BoolVar("Rcp.Print.PrintRcpBarCode"); }
    void SetPrintRcpBarCode(bool value) { SetVar("Rcp.Print.PrintRcpBarCode", value); }
    bool PerformRcpExport() const { return BoolVar("PerformRcpExport"); }
    void SetPerformRcpExport(bool value) { SetVar("PerformRcpExport", value); }
    bool LinkDctsWithOtherPrograms() const { return BoolVar("LinkDctsWithOtherPrograms"); }
    void SetLinkDctsWithOtherPrograms(bool value) { SetVar("LinkDctsWithOtherPrograms", value); }
    // A whole number, unlike the yes/no settings around it. The accessor does not check the range,
    // and 0 is also what an unbound read gives, so a caller cannot tell a stored 0 from a missing
    // value.
    int RcpExportToProgramm() const { return IntVar("System.RcpExportToProgramm"); }
    void SetRcpExportToProgramm(int value) { SetVar("System.RcpExportToProgramm", value); }
    QString ExternalWhsPrg() const { return StrVar("ExternalWhsPrg"); }
    void SetExternalWhsPrg(const QString& value) { SetVar("ExternalWhsPrg", value); }
    bool UseMultipleCurrencies() const { return BoolVar("UseMultipleCurrencies"); }
    void SetUseMultipleCurrencies(bool value) { SetVar("UseMultipleCurrencies", value); }
    int CurrentQltCalcSystem() const { return IntVar("CurrentQltCalcSystem"); }
    void SetCurrentQltCalcSystem(int value) { SetVar("CurrentQltCalcSystem", value); }
    int CurrentRacionEQSystem() const { return IntVar("CurrentRacionEQSystem"); }
    void SetCurrentRacionEQSystem(int value) { SetVar("CurrentRacionEQSystem", value); }
    // The key's spelling "Feerment" is the variable's name; correcting it here alone would cut the
    // accessor off from the stored value.
    int CurrentFmntAddMXID() const { return IntVar("CurrentFeermentAddMatrix"); }
    void SetCurrentFmntAddMXID(int value) { SetVar("CurrentFeermentAddMatrix", value); }
    bool RoundRawQntInRcpToKilo() const { return BoolVar("Rcp.RoundRawQntInRcpToKilo"); }
    void SetRoundRawQntInRcpToKilo(bool value) { SetVar("Rcp.RoundRawQntInRcpToKilo", value); }
    // Held as text, so leading zeros survive: "0123" stays "0123", where an integer setting would
    // return 123.
    QString KHPCodeBy() const { return StrVar("BY.KHPCode"); }
    void SetKHPCodeBy(const QString& value) { SetVar("BY.KHPCode", value); }
    bool CalcPremixOutInKg() const { return BoolVar("Prmx.CalcPremixOutInKg"); }
    void SetCalcPremixOutInKg(bool value) { SetVar("Prmx.CalcPremixOutInKg", value); }
    bool PrmxShowVitAndMinerals() const { return BoolVar("Prmx.ShowVitAndMinerals"); }
    void SetPrmxShowVitAndMinerals(bool value) { SetVar("Prmx.ShowVitAndMinerals", value); }
    bool RoundPrmxRcpRawOutput() const { return BoolVar("Prmx.RoundPrmxRcpRawOutput"); }
    void SetRoundPrmxRcpRawOutput(bool value) { SetVar("Prmx.RoundPrmxRcpRawOutput", value); }
    bool PremixRawPricePerTonna() const { return BoolVar("Prmx.PremixRawPricePerTonna"); }
    void SetPremixRawPricePerTonna(bool value) { SetVar("Prmx.PremixRawPricePerTonna", value); }
    bool IAntiOxidant() const { return BoolVar("IAntiOxidant"); }
    void SetIAntiOxidant(bool value) { SetVar("IAntiOxidant", value); }
    // This setting and the next have no "Prmx." prefix, although the settings on both sides of the
    // group use it.
    bool PremixTechCardWLost() const { return BoolVar("PremixTechCardWLost"); }
    void SetPremixTechCardWLost(bool value) { SetVar("PremixTechCardWLost", value); }
    bool RoundPremixTechCard05() const { return BoolVar("RoundPremixTechCard05"); }
    void SetRoundPremixTechCard05(bool value) { SetVar("RoundPremixTechCard05", value); }
    // Passed on as stored, with no limit applied in either direction. A caller that formats with
    // it has to cope with 0, the result of an unbound read.
    int PremixPctDigits() const { return IntVar("Prmx.PremixPctDigits"); }
    void SetPremixPctDigits(int value) { SetVar("Prmx.PremixPctDigits", value); }
    bool PremixTechCardEqualizeDozes() const { return BoolVar("Prmx.PremixTechCardEqualizeDozes"); }
    void SetPremixTechCardEqualizeDozes(bool value) { SetVar("Prmx.PremixTechCardEqualizeDozes", value); }
    int Version_1C() const { return IntVar("System.Version_1C"); }
    void SetVersion_1C(int value) { SetVar("System.Version_1C", value); }
    // The underscore is there because a C++ name cannot begin with a digit; the key has the digit
    // right after "System.".
    QString _1CUserName() const { return StrVar("System.1CUserName"); }
    void Set_1CUserName(const QString& value) { SetVar("System.1CUserName", value); }
    bool HaveCreditPct() const { return BoolVar("System.HaveCreditPct"); }
    void SetHaveCreditPct(bool value) { SetVar("System.HaveCreditPct", value); }
    bool PrintCPInRawList() const { return BoolVar("System.PrintCPInRawList"); }
    void SetPrintCPInRawList(bool value) { SetVar("System.PrintCPInRawList", value); }
    bool PrintExternalIDs() const { return BoolVar("System.Print.PrintExternalIDs"); }
    void SetPrintExternalIDs(bool value) { SetVar("System.Print.PrintExternalIDs", value); }
    bool SimplexDebugFlag() const { return BoolVar("SimplexDebugFlag"); }
    void SetSimplexDebugFlag(bool value) { SetVar("SimplexDebugFlag", value); }
    // The date filters are doubles with the day as the unit, so the part after the point is the
    // time of day: 0.5 is noon. An unbound read gives 0, which is a date value too and not a "no
    // filter" mark. Start and finish are written by separate calls, so a reader between the two
    // sees a new start with the old finish.
    double RcpArchiveFilterStartDate() const { return DblVar("RcpArchiveFilterStartDate"); }
    void SetRcpArchiveFilterStartDate(double value) { SetVar("RcpArchiveFilterStartDate", value); }
    double RcpArchiveFilterFinishDate() const { return DblVar("RcpArchiveFilterFinishDate"); }
    void SetRcpArchiveFilterFinishDate(double value) { SetVar("RcpArchiveFilterFinishDate", value); }
    bool AlwaysCalculateRcpNum() const { return BoolVar("AlwaysCalculateRcpNum"); }
    void SetAlwaysCalculateRcpNum(bool value) { SetVar("AlwaysCalculateRcpNum", value); }
    // The value is an id, and 0 is also the result when nothing is bound, so treat 0 as no group
    // chosen only if no real group can have that id.
    int AltGroupIDForSortingInRawDict() const { return IntVar("RawQltDataProvider.AltGroupIDForSortingInRawDict"); }
    void SetAltGroupIDForSortingInRawDict(int value) { SetVar("RawQltDataProvider.AltGroupIDForSortingInRawDict", value); }
    bool ExtendedPlanCalculation() const { return BoolVar("System.Print.ExtendedPlanCalculation"); }
    void SetExtendedPlanCalculation(bool value) { SetVar("System.Print.ExtendedPlanCalculation", value); }
    bool AddingCommentToRawNameInReports() const { return BoolVar("AddingCommentToRawNameInReports"); }
    void SetAddingCommentToRawNameInReports(bool value) { SetVar("AddingCommentToRawNameInReports", value); }
    bool ShowRcpComment() const { return BoolVar("System.Print.ShowRcpComment"); }
    void SetShowRcpComment(bool value) { SetVar("System.Print.ShowRcpComment", value); }
    bool MultiplePriceLists() const { return BoolVar("System.Rcp.MultiplePriceLists"); }
    void SetMultiplePriceLists(bool value) { SetVar("System.Rcp.MultiplePriceLists", value); }
    // The key lacks the "Is" of the accessor.
    bool IsCalcAminoAcidByProtein() const { return BoolVar("CalcAminoAcidByProtein"); }
    void SetIsCalcAminoAcidByProtein(bool value) { SetVar("CalcAminoAcidByProtein", value); }
    double PriceListFilterStartDate() const { return DblVar("PriceListFilterStartDate"); }
    void SetPriceListFilterStartDate(double value) { SetVar("PriceListFilterStartDate", value); }
    double PriceListFilterFinishDate() const { return DblVar("PriceListFilterFinishDate"); }
    void SetPriceListFilterFinishDate(double value) { SetVar("PriceListFilterFinishDate", value); }
    bool HighlightEmptyExternalID() const { return BoolVar("HighlightEmptyExternalID"); }
    void SetHighlightEmptyExternalID(bool value) { SetVar("HighlightEmptyExternalID", value); }
    bool DisplayExternalID() const { return BoolVar("DisplayExternalID"); }
    void SetDisplayExternalID(bool value) { SetVar("DisplayExternalID", value); }
    // The key looks like the name of a constant but is the literal text of the variable's name.
    // Counting up takes a read followed by a SetStartupEventsCount; the two calls are not one
    // atomic step.
    int StartupEventsCount() const { return IntVar("cCFGKey_StartupEventsCount"); }
    void SetStartupEventsCount(int value) { SetVar("cCFGKey_StartupEventsCount", value); }
    // Before binding this gives 0 and not the setting's default, so a caller using it as a row
    // limit should read it only after the settings are bound.
    int FetchingLimit() const { return IntVar("FetchingLimit"); }
    void SetFetchingLimit(int value) { SetVar("FetchingLimit", value); }
    bool HideUserNameToLogin() const { return BoolVar("HideUserNameToLogin"); }
    void SetHideUserNameToLogin(bool value) { SetVar("HideUserNameToLogin", value); }
    // This setting and the four after it have getters only: code using these accessors can read
    // them but has to go through the store from SettingsVars to change them.
    bool UseRawFullNameInReports() const { return BoolVar("UseRawFullNameInReports"); }
    bool UseRawFullNameInWindows() const { return BoolVar("UseRawFullNameInWindows"); }
    bool PrintFillerComposition() const { return BoolVar("PrintFillerComposition"); }
    bool PrintNestedPremix() const { return BoolVar("PrintNestedPremix"); }
    bool PrintAllAddRawInPremix() const { return BoolVar("PrintAllAddRawInPremix"); }
    bool NewAppVersionUserNotified() const { return BoolVar("NewAppVersionUserNotified"); }
    void SetNewAppVersionUserNotified(bool value) { SetVar("NewAppVersionUserNotified", value); }
    // Despite its name this is a yes/no value. The number of days is the separate integer in
    // RequestPriceUpdateAfterNumValueDays, and setting one does not set the other.
    bool RequestPriceUpdateAfterDays() const { return BoolVar("RequestPriceUpdateAfterDays"); }
    void SetRequestPriceUpdateAfterDays(bool value) { SetVar("RequestPriceUpdateAfterDays", value); }
    int RequestPriceUpdateAfterNumValueDays() const { return IntVar("RequestPriceUpdateAfterNumValueDays"); }
    void SetRequestPriceUpdateAfterNumValueDays(int value) { SetVar("RequestPriceUpdateAfterNumValueDays", value); }
    bool PrintOVPDataInFeedPrgRpt() const { return BoolVar("PrintOVPDataInFeedPrgRpt"); }
    void SetPrintOVPDataInFeedPrgRpt(bool value) { SetVar("PrintOVPDataInFeedPrgRpt", value); }
    bool CalcRawPctByDMOnLoadQltFrom() const { return BoolVar("CalcRawPctByDMOnLoadQltFrom"); }
    void SetCalcRawPctByDMOnLoadQltFrom(bool value) { SetVar("CalcRawPctByDMOnLoadQltFrom", value); }
    bool OpenRcpAfterCopying() const { return BoolVar("OpenRcpAfterCopying"); }
    void SetOpenRcpAfterCopying(bool value) { SetVar("OpenRcpAfterCopying", value); }
    bool OpenFPAfterCopying() const { return BoolVar("OpenFPAfterCopying"); }
    void SetOpenFPAfterCopying(bool value) { SetVar("OpenFPAfterCopying", value); }
    // The sense is negative: false, which an unbound read also gives, means that the warning is
    // wanted. Take care when combining it with positive flags; DoNotValidateRaws below works the
    // same way.
    bool DoNotWarnAboutPriceChanges() const { return BoolVar("DoNotWarnAboutPriceChanges"); }
    void SetDoNotWarnAboutPriceChanges(bool value) { SetVar("DoNotWarnAboutPriceChanges", value); }
    bool DisplayRcpQMPanelVert() const { return BoolVar("DisplayRcpQMPanelVert"); }
    void SetDisplayRcpQMPanelVert(bool value) { SetVar("DisplayRcpQMPanelVert", value); }
    bool ShowRelationsInQltList() const { return BoolVar("ShowRelationsInQltList"); }
    void SetShowRelationsInQltList(bool value) { SetVar("ShowRelationsInQltList", value); }
    bool ShowDeltaPriceSinceRcpOpen() const { return BoolVar("ShowDeltaPriceSinceRcpOpen"); }
    void SetShowDeltaPriceSinceRcpOpen(bool value) { SetVar("ShowDeltaPriceSinceRcpOpen", value); }
    bool SortingBalansedQltFirst() const { return BoolVar("SortingBalansedQltFirst"); }
    void SetSortingBalansedQltFirst(bool value) { SetVar("SortingBalansedQltFirst", value); }
    bool AllowEditingRcpRawQlt() const { return BoolVar("AllowEditingRcpRawQlt"); }
    void SetAllowEditingRcpRawQlt(bool value) { SetVar("AllowEditingRcpRawQlt", value); }
    bool OpenAfterCombineRcpsToFP() const { return BoolVar("OpenAfterCombineRcpsToFP"); }
    void SetOpenAfterCombineRcpsToFP(bool value) { SetVar("OpenAfterCombineRcpsToFP", value); }
    bool DoNotValidateRaws() const { return BoolVar("DoNotValidateRaws"); }
    void SetDoNotValidateRaws(bool value) { SetVar("DoNotValidateRaws", value); }
    // Switch and percentage are two variables: this flag does not alter the number in
    // TechVariationStaticPct, which keeps its value while the flag is false.
    bool IsTechVariationStatic() const { return BoolVar("IsTechVariationStatic"); }
    void SetIsTechVariationStatic(bool value) { SetVar("IsTechVariationStatic", value); }
    double TechVariationStaticPct() const { return DblVar("TechVariationStaticPct"); }
    void SetTechVariationStaticPct(double value) { SetVar("TechVariationStaticPct", value); }
    // The accessor spells "Id", the key "ID".
    bool PrintRawInExternalIdOrder() const { return BoolVar("Rcp.PrintRawInExternalIDOrder"); }
    void SetPrintRawInExternalIdOrder(bool value) { SetVar("Rcp.PrintRawInExternalIDOrder", value); }

    // Always true; writing changes nothing but the field.
    bool IsWindowsModal() const { return true; }
    void SetIsWindowsModal(bool /*value*/) { FIsWindowsModal = true; }
    QString NewAppVersion() const { return StrVar("NewAppVersion"); }
    // A different text is stored and the user's notice flag is cleared.
    void SetNewAppVersion(const QString& value);
    // Getter only, like RcpRawNameFormat below.
    bool CanExcludeRawFromValidation() const { return BoolVar("CanExcludeRawFromValidation"); }
    QString RcpRawNameFormat() const { return StrVar("RcpRawNameFormat"); }

    // The id of the price list last used in a document list window (its
    // variable "<class>.PriceListID"), 0 when not bound or deleted since.
    int GetLastActiveHotRawList(const QString& formClassName);
    // Goes through the window's class name, so this overload and the one above read the same
    // variable for the same window. For a recipe kind without an archive window the name is empty
    // and is passed on as it is.
    int GetLastActiveHotRawList(TRcpType rcpType) { return GetLastActiveHotRawList(RcpListBrowserClassName(rcpType)); }

    // The store behind the settings (null before one exists).
    virtual TAbstAttributesList* SettingsVars() const = 0;
    // The database that GetLastActiveHotRawList asks.
    virtual TFbDatabase* SettingsDatabase() const = 0;

protected:
    // The single read path of the typed helpers below. It returns a QVariant by value, and an
    // invalid one converts to empty text, 0 or false, which is how the getters manage without an
    // error path.
    QVariant Var(const char* key) const;
    QString StrVar(const char* key) const { return Var(key).toString(); }
    // Text is parsed: "12" gives 12, while "abc" gives 0 without any error being reported.
    int IntVar(const char* key) const { return Var(key).toInt(); }
    // For text, QVariant takes empty, "0" and "false" in any letter case as false and everything
    // else as true, so even "no" reads as true.
    bool BoolVar(const char* key) const { return Var(key).toBool(); }
    // Text is parsed with a decimal point whatever the user's locale: "0.5" gives 0.5, but "0,5"
    // gives 0.
    double DblVar(const char* key) const { return Var(key).toDouble(); }
    // The single write path of the inline setters, so anything that must happen on every such
    // change belongs here and not in the accessors.
    void SetVar(const char* key, const QVariant& value);

    bool FIsWindowsModal = true;
};
