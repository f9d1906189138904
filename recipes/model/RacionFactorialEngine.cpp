/*
 * Holds the animal parameters of a ration, checks them, runs the requirement script and writes the
 * outcome into the ration. Values arrive through Load, SetParams, the setters or a bag of named
 * values; Make then calls CheckParams, Calculate and, through it, UpdateRacionData. That order
 * matters, because the script is given FBeastID, which CheckParams first brings up to date through
 * ApplyBeastType. While the script runs, FCalculating makes the milk and pregnancy getters read 0
 * for anything but a cow. StoredValues and Load are a pair and must agree on the ids and on the
 * shifted dry cow phase.
 */
#include "recipes/model/RacionFactorialEngine.h"

#include "formulas/rations/RacionScript.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpValueChecks.h"

#include "localisation/LCStrings.h"

#include <climits>
#include <cmath>

namespace {

// Animal kinds the beast types select.
constexpr int kBstCalf = 16, kBstBull = 17, kBstHeifer = 18, kBstInCalfHeifer = 29;
constexpr int kBstCowPregnant = 12, kBstCowDry = 13, kBstCowGaining = 14, kBstCowMilking = 15;
constexpr int kRacionProduct = 101;

// Both bounds belong to the accepted range: with limits 25 and 170, the values 25 and 170 pass and
// 170.5 does not.
bool Outside(double value, double low, double high)
{
    return value < low || value > high;
}

} // namespace

// The message joins the complaints in the same form that a silent Make returns: two of them, A and
// B, read "A;", a line break, then "B;". The separate list keeps them apart for callers that need
// single entries.
EFactorialParamsError::EFactorialParamsError(const QStringList& complaints)
    : Exception(complaints.join(QStringLiteral(";\r\n")) + QLatin1Char(';')), FComplaints(complaints)
{}

TRacionFactorialEngine::TRacionFactorialEngine(TRacionRcpData* racion) : FRacion(racion)
{
    SetDefaults();
}

// Sets the starting values together with the fixed ranges. The weight and growth ranges given here
// are those of a grown animal and hold only until ApplyBeastType replaces them with the ones of
// the actual kind.
void TRacionFactorialEngine::SetDefaults()
{
    FBodyTemp = 38.5;
    FEnvTemp = 20;
    FEnvHumidity = 70;
    // Depends on the dry cow flag and phase, so Load settles the flag through InitBeastType before
    // it calls SetDefaults.
    FConcFeed = ConcFeedDefaultValue();
    FCalfBornWeight = 38;
    FUdoi = 40;
    FMilkFat = 3.6;
    FMilkProtein = 3.1;
    BodyWeightMin = 450;
    BodyWeightMax = 800;
    GrowthSpeedMin = -1500;
    GrowthSpeedMax = 1500;
    BeastWayMin = 0;
    BeastWayMax = 50;
    BodyTempMin = 38.3;
    BodyTempMax = 39.5;
    EnvTempMin = -50;
    EnvTempMax = 50;
    EnvHumidityMin = 20;
    EnvHumidityMax = 100;
    ConcFeedMin = 0;
    ConcFeedMax = 98;
    UdoiMin = 0;
    UdoiMax = 100;
    MilkFatMin = 2;
    MilkFatMax = 7;
    MilkProteinMin = 2.5;
    MilkProteinMax = 4.5;
    StelDayMin = 0;
    StelDayMax = 285;
    OtelDayMin = 1;
    OtelDayMax = 700;
    FOtelDay = 1;
    CalfBornWeightMin = 25;
    CalfBornWeightMax = 50;
    FLactationNumber = 2;
    FBullType = 1;
    FBeastMaintenanceType = rbmtLeash;
    // Must follow the two limits it is derived from: (450 + 800) / 2 gives 625 kg.
    FBodyWeight = std::round((BodyWeightMin + BodyWeightMax) / 2);
}

// The whole object is copied and the two members that belong to this engine are put back. Without
// that, the engine would write its results into the ration of the source, or take over a
// calculation state that its own Calculate never set. A field added later is copied without
// further work here.
void TRacionFactorialEngine::Assign(const TRacionFactorialEngine& src)
{
    TRacionRcpData* const racion = FRacion;
    const bool calculating = FCalculating;
    *this = src;
    FRacion = racion;
    FCalculating = calculating;
}

// Share of concentrates to start from: 20 for a dry cow in phase 1, 35 in phase 2, and 50 for a
// dry cow in another phase or an animal that is not a dry cow.
double TRacionFactorialEngine::ConcFeedDefaultValue() const
{
    if (!FIsDryCow)
        return 50;
    return FDryCowPhase == 1 ? 20 : FDryCowPhase == 2 ? 35 : 50;
}

void TRacionFactorialEngine::SetBeastType(TRacionBeastType value)
{
    FBeastType = value;
    ApplyBeastType();
}

// Only a cow can be dry, so setting the flag also forces the beast type to cow. Clearing it leaves
// the type alone but still recomputes the animal kind, which depends on the flag. The flag is
// stored first because ApplyBeastType reads it.
void TRacionFactorialEngine::SetIsDryCow(bool value)
{
    FIsDryCow = value;
    if (value)
        SetBeastType(rbtKorova);
    else
        ApplyBeastType();
}

// Derives the weight and growth ranges and FBeastID from the beast type. For a cow the result also
// depends on milk yield, pregnancy day, growth and the dry flag, and the plain setters of those
// values do not call this method; CheckParams does so before a calculation.
void TRacionFactorialEngine::ApplyBeastType()
{
    switch (FBeastType) {
    case rbtTelenok:
        BodyWeightMin = 25, BodyWeightMax = 170, GrowthSpeedMin = 0, GrowthSpeedMax = 2500;
        FBeastID = kBstCalf;
        break;
    case rbtByk:
    case rbtTelka:
        BodyWeightMin = 25, BodyWeightMax = 2500, GrowthSpeedMin = 0, GrowthSpeedMax = 2500;
        FBeastID = FBeastType == rbtByk ? kBstBull : kBstHeifer;
        break;
    case rbtKorova:
    case rbtNetel:
        BodyWeightMin = 400, BodyWeightMax = 800, GrowthSpeedMin = -1500, GrowthSpeedMax = 1500;
        // Stands for the in-calf heifer; a cow overwrites it just below.
        FBeastID = kBstInCalfHeifer;
        if (FBeastType == rbtKorova) {
            // A cow with neither milk nor a pregnancy day counts as dry even without the flag.
            // Otherwise late pregnancy wins over weight gain: day 230 gives 12 whatever the gain,
            // day 100 with a gain of 200 gives 14, and day 100 with no gain gives 15.
            if (!FIsDryCow && (FUdoi != 0 || FStelDay != 0))
                FBeastID = FStelDay > 220 ? kBstCowPregnant : FGrowthSpeed > 0 ? kBstCowGaining : kBstCowMilking;
            else
                FBeastID = kBstCowDry;
        }
        break;
    }
}

// Goes the opposite way from ApplyBeastType: from the animal kind in the ration's header back to a
// beast type. Without a ration the dry flag is cleared and the type stays as it was.
void TRacionFactorialEngine::InitBeastType()
{
    FIsDryCow = false;
    if (!FRacion)
        return;
    switch (FRacion->Header().BeastType()) {
    case kBstCowDry:
        SetIsDryCow(true);
        break;
    case kBstCalf:
        SetBeastType(rbtTelenok);
        break;
    case kBstBull:
        SetBeastType(rbtByk);
        break;
    case kBstHeifer:
        SetBeastType(rbtTelka);
        break;
    case kBstInCalfHeifer:
        SetBeastType(rbtNetel);
        break;
    // The pregnant, gaining and milking kinds all land here as a cow, as does an unknown kind.
    // Which of them applies is worked out again from the parameters.
    default:
        SetBeastType(rbtKorova);
    }
}

// ---------------------------------------------------------------------------
// Maintenance

double TRacionFactorialEngine::VEMForMaintenance() const
{
    // Additions for a cow in her first or second lactation; later ones get none.
    const double l = FLactationNumber == 1 ? 660 : FLactationNumber == 2 ? 330 : 0;
    double p = 0;
    if (FIsDryCow)
        p = FDryCowPhase == 1 ? 1500 : FDryCowPhase == 2 ? 2700 : 0;
    else
        p = StelDay() < 150 ? 0 : StelDay() < 180 ? 450 : 850;
    // For 600 kg, second lactation and pregnancy day 160: -50 * 6.4 = -320, plus 5323, 330 and
    // 450, gives 5783.
    return (FBodyWeight - 650) * 6.4 + 5323 + l + p;
}

// Built like VEMForMaintenance, with the same lactation, phase and day steps but its own amounts.
// At 625 kg the weight part is (68.75 + about 9.52) / 0.67, roughly 116.8; a second lactation adds
// 19.
double TRacionFactorialEngine::DVEForMaintenance() const
{
    const double l = FLactationNumber == 1 ? 37 : FLactationNumber == 2 ? 19 : 0;
    double p = 0;
    if (FIsDryCow)
        p = FDryCowPhase == 1 ? 180 : FDryCowPhase == 2 ? 280 : 0;
    else
        p = StelDay() < 150 ? 0 : StelDay() < 180 ? 60 : 105;
    return (2.75 * std::pow(FBodyWeight, 0.5) + 0.2 * std::pow(FBodyWeight, 0.6)) / 0.67 + l + p;
}

// Scales with metabolic weight, plus a fixed addition in dry phases 1 and 2. At 625 kg the power
// is 125, so the result is 36.625, or 49.625 in dry phase 1.
double TRacionFactorialEngine::NELForMaintenance() const
{
    const double extra = FIsDryCow ? (FDryCowPhase == 1 ? 13 : FDryCowPhase == 2 ? 18 : 0) : 0;
    return 0.293 * std::pow(FBodyWeight, 0.75) + extra;
}

// Each case is a straight line through its own reference weight, rising by 1 for every 2.5 kg. A
// cow of 700 kg that is not dry gets 50 / 2.5 + 452.55 = 472.55.
double TRacionFactorialEngine::nXPForMaintenance() const
{
    if (!FIsDryCow)
        return (FBodyWeight - 650) / 2.5 + 452.55;
    if (FDryCowPhase == 1)
        return (FBodyWeight - 680) / 2.5 + 1135;
    if (FDryCowPhase == 2)
        return (FBodyWeight - 710) / 2.5 + 1230;
    // A dry cow whose phase is neither 1 nor 2 has no formula here and gets 0.
    return 0;
}

// ---------------------------------------------------------------------------
// Checks and calculation

QStringList TRacionFactorialEngine::CheckParams()
{
    // Has to come first: it sets the ranges used below and the FBeastID that Calculate hands to
    // the script, since parameters may have changed without either being refreshed.
    ApplyBeastType();
    QStringList complaints;
    auto check = [&complaints](bool bad, const char* message) {
        if (bad)
            complaints << QString::fromUtf8(message);
    };
    check(Outside(FBodyWeight, BodyWeightMin, BodyWeightMax), "Некорректное значение массы животного");
    check(Outside(FGrowthSpeed, GrowthSpeedMin, GrowthSpeedMax), "Некорректное значение скорости роста животного");
    // An in-calf heifer is checked for weight and growth only.
    if (FBeastType != rbtNetel) {
        check(Outside(FBodyTemp, BodyTempMin, BodyTempMax), "Некорректное значение температуры тела животного");
        check(Outside(FEnvTemp, EnvTempMin, EnvTempMax), "Некорректное значение температуры окружающей среды");
        check(Outside(FEnvHumidity, EnvHumidityMin, EnvHumidityMax), "Некорректное значение влажности воздуха");
        check(Outside(FConcFeed, ConcFeedMin, ConcFeedMax),
              "Некорректное значение содержания концентрированных кормов в рационе");
        // The distance walked is not checked for a tethered animal.
        if (FBeastMaintenanceType != rbmtLeash)
            check(Outside(FBeastWay, BeastWayMin, BeastWayMax), "Некорректное значение пути, пройденного животным");
    }
    if (FBeastType == rbtKorova) {
        check(Outside(FCalfBornWeight, CalfBornWeightMin, CalfBornWeightMax), "Некорректное значение массы теленка при рождении");
        check(Outside(FStelDay, StelDayMin, StelDayMax), "Некорректное значение дня стельности");
        check(Outside(FOtelDay, OtelDayMin, OtelDayMax), "Некорректное значение количества дней после отела");
        // A dry cow gives no milk, so yield, fat and protein are left unchecked for her.
        if (!FIsDryCow) {
            check(Outside(FUdoi, UdoiMin, UdoiMax), "Некорректное значение суточного удоя");
            check(Outside(FMilkFat, MilkFatMin, MilkFatMax), "Некорректное значение жирности молока");
            check(Outside(FMilkProtein, MilkProteinMin, MilkProteinMax), "Некорректное значение содержания протеина в молоке");
        }
    }
    return complaints;
}

QString TRacionFactorialEngine::Make(bool silentMode)
{
    const QStringList complaints = CheckParams();
    // Raised before Calculate, so the ration is still untouched at this point.
    if (!silentMode && !complaints.isEmpty())
        throw EFactorialParamsError(complaints);
    Calculate();
    return complaints.isEmpty() ? QString() : complaints.join(QStringLiteral(";\r\n")) + QLatin1Char(';');
}

// Values missing from the bag keep what the engine already holds. Those present are stored before
// the check, so they stay in the engine even when Make then raises an error.
QString TRacionFactorialEngine::Make(const std::map<QString, QVariant>& params, bool silentMode)
{
    const auto beastType = params.find(QStringLiteral("BeastType"));
    if (beastType == params.end())
        throw Exception(QStringLiteral("BeastType parameter missing"));
    SetBeastType(static_cast<TRacionBeastType>(beastType->second.toInt()));
    auto read = [&params](const char* name, auto apply) {
        const auto it = params.find(QString::fromLatin1(name));
        if (it != params.end())
            apply(it->second);
    };
    read("BodyWeight", [this](const QVariant& v) { FBodyWeight = v.toDouble(); });
    read("GrowthSpeed", [this](const QVariant& v) { FGrowthSpeed = v.toDouble(); });
    read("BeastWay", [this](const QVariant& v) { FBeastWay = v.toInt(); });
    read("BodyTemp", [this](const QVariant& v) { FBodyTemp = v.toDouble(); });
    read("EnvTemp", [this](const QVariant& v) { FEnvTemp = v.toDouble(); });
    read("EnvHumidity", [this](const QVariant& v) { FEnvHumidity = v.toDouble(); });
    read("ConcFeed", [this](const QVariant& v) { FConcFeed = v.toDouble(); });
    read("CalfBornWeight", [this](const QVariant& v) { FCalfBornWeight = v.toDouble(); });
    read("Udoi", [this](const QVariant& v) { FUdoi = v.toDouble(); });
    read("MilkFat", [this](const QVariant& v) { FMilkFat = v.toDouble(); });
    read("MilkProtein", [this](const QVariant& v) { FMilkProtein = v.toDouble(); });
    read("StelDay", [this](const QVariant& v) { FStelDay = v.toDouble(); });
    read("OtelDay", [this](const QVariant& v) { FOtelDay = v.toDouble(); });
    // The bag carries a yes/no value while the engine counts methods from 1: false becomes method
    // 1 and true method 2.
    read("CalcMethodByNRC", [this](const QVariant& v) { FCalcMethod = v.toInt() + 1; });
    // Sets the field directly, so the beast type from the bag is kept; CheckParams, called by
    // Make, recomputes the animal kind.
    read("IsDryCow", [this](const QVariant& v) { FIsDryCow = v.toBool(); });
    read("BeastMaintenanceType",
         [this](const QVariant& v) { SetBeastMaintenanceType(static_cast<TRacionBeastMaintenanceType>(v.toInt())); });
    read("BullType", [this](const QVariant& v) { FBullType = v.toInt(); });
    return Make(silentMode);
}

// Runs the script first and changes the ration only afterwards. If the script raises an error,
// UpdateRacionData is not reached and the ration keeps its limits. Without a script list the
// parameters are still written to the ration.
void TRacionFactorialEngine::Calculate()
{
    TRacionScriptList* scripts = FRacion ? FRacion->Context().RacionScripts() : nullptr;
    if (scripts) {
        FCalculating = true;
        // Clears the flag on an exception too; otherwise the getters would go on reading 0 for
        // animals other than cows.
        const auto done = ScopeExit([this] { FCalculating = false; });
        TRacionQltCalc::PerformCalculation(*scripts, FCalcMethod, FBeastID, FRacion, false);
    }
    UpdateRacionData();
}

// Writes parameters, method, product and name into the ration, then rebuilds its limits. The
// relations between nutrients are saved beforehand and put back once the inner block ends, so they
// survive the clearing and are in place before the constraints are set up.
void TRacionFactorialEngine::UpdateRacionData()
{
    if (!FRacion)
        return;
    TRcpQltRelList savedRelations(FRacion);
    savedRelations.Assign(FRacion->QltRelList());
    {
        // Runs at the closing brace of this block, also when a step inside fails. Moving
        // InitQltConstraints into the block would make it work before the relations are back.
        const auto restore = ScopeExit([&] { FRacion->QltRelList().Assign(savedRelations); });
        FRacion->ClearLimits();
        // The order is that of the parameter ids 1 to 13, as the loop stores element id - 1 under
        // each id. FCalculating is already off here, so the getters give the real values and not
        // the zeros the script sees.
        const double values[] = {FBodyWeight, FGrowthSpeed, FBodyTemp, static_cast<double>(FBeastWay), FConcFeed,
                                 FEnvTemp, FEnvHumidity, Udoi(), FCalfBornWeight, StelDay(), OtelDay(), MilkFat(), MilkProtein()};
        for (int id = 1; id <= 13; ++id)
            FRacion->RacionParams().SetRacionParam(id, values[id - 1]);
        FRacion->SetCalcMethod(FCalcMethod);
        // The ration product's stored animal would replace the parameters
        // just calculated with: they stay.
        FRacion->SetProdIDSeeding(kRacionProduct, false);
        GenerateRacionName();
    }
    FRacion->InitQltConstraints(FCalcMethod != 3);
    if (TRacionScriptList* scripts = FRacion->Context().RacionScripts())
        TRacionQltCalc::UpdateRacionData(*scripts, FRacion, FCalcMethod, FBeastID);
    // Comes last, after the constraints and the script results are in.
    FRacion->RebuildQltLists();
}

// Builds the name from kind, weight and yield or gain, and overwrites the one in the document. A
// milking cow of 625 kg giving 40 litres becomes "ДК 625 кг, удой 40 л."; a dry cow of 650 kg with
// no gain in phase 2 becomes "СК 650 кг, привес 0 г, 2Ф".
void TRacionFactorialEngine::GenerateRacionName()
{
    if (!FRacion)
        return;
    QString name;
    switch (FBeastType) {
    case rbtTelenok:
        name = QStringLiteral("Т");
        break;
    case rbtByk:
        name = QStringLiteral("Б");
        break;
    case rbtTelka:
        name = QStringLiteral("ТЛ");
        break;
    case rbtNetel:
        name = QStringLiteral("Н");
        break;
    case rbtKorova:
        name = FIsDryCow ? QStringLiteral("СК") : QStringLiteral("ДК");
        break;
    }
    // Format 'g' with 15 digits drops trailing zeros: 625 prints as "625" and 612.5 as "612.5".
    name = QStringLiteral("%1 %2 кг").arg(name).arg(FBodyWeight, 0, 'g', 15);
    if (FBeastType == rbtKorova && !FIsDryCow)
        name = QStringLiteral("%1, удой %2 л.").arg(name).arg(FUdoi, 0, 'g', 15);
    else
        name = QStringLiteral("%1, привес %2 г").arg(name).arg(FGrowthSpeed, 0, 'g', 15);
    if (FBeastType == rbtKorova && FIsDryCow)
        name = QStringLiteral("%1, %2Ф").arg(name).arg(FDryCowPhase);
    FRacion->Doc().STRNUM = name;
}

// ---------------------------------------------------------------------------
// Parameters

QVariant TRacionFactorialEngine::GetParamValueByID(int paramID) const
{
    namespace P = RacionParamIDs;
    switch (paramID) {
    case P::BodyWeight:
        return FBodyWeight;
    case P::GrowthSpeed:
        return FGrowthSpeed;
    case P::BodyTemp:
        return FBodyTemp;
    case P::BeastWay:
        return FBeastWay;
    case P::ConcFeed:
        return FConcFeed;
    case P::EnvTemp:
        return FEnvTemp;
    case P::EnvHumidity:
        return FEnvHumidity;
    case P::Udoi:
        // This and the other milk and pregnancy cases go through the getters, so a script working
        // on a bull or heifer reads 0 whatever the field holds.
        return this->Udoi();
    case P::CalfBornWeight:
        return FCalfBornWeight;
    case P::StelDay:
        return this->StelDay();
    case P::OtelDay:
        return this->OtelDay();
    case P::MilkFat:
        return this->MilkFat();
    case P::MilkProtein:
        return this->MilkProtein();
    case P::BeastMaintenanceType:
        return static_cast<int>(FBeastMaintenanceType);
    case P::IsDryCow:
        return FIsDryCow;
    case P::DryCowPhase:
        return FDryCowPhase;
    case P::LactationNumber:
        return FLactationNumber;
    case P::BullType:
        return FBullType;
    default:
        break;
    }
    // An id the engine does not keep itself is looked up among the ration's own parameters before
    // it counts as unknown.
    if (FRacion)
        if (const std::optional<double> value = FRacion->GetRcpParamValue(paramID))
            return *value;
    return QVariant();
}

// Unlike GetParamValueByID, this reads the fields directly, so milk and pregnancy values come back
// as entered for every beast type, even during a calculation.
QVariant TRacionFactorialEngine::GetParams(TFactorialEngineParams index) const
{
    switch (index) {
    case fepBodyWeight:
        return FBodyWeight;
    case fepConcFeed:
        return FConcFeed;
    case fepBeastWay:
        return FBeastWay;
    case fepStelDay:
        return FStelDay;
    case fepMilkProtein:
        return FMilkProtein;
    case fepUdoi:
        return FUdoi;
    case fepEnvHumidity:
        return FEnvHumidity;
    case fepBodyTemp:
        return FBodyTemp;
    case fepEnvTemp:
        return FEnvTemp;
    case fepGrowthSpeed:
        return FGrowthSpeed;
    case fepOtelDay:
        return FOtelDay;
    case fepCalfBornWeight:
        return FCalfBornWeight;
    case fepMilkFat:
        return FMilkFat;
    case fepIsDryCow:
        return FIsDryCow;
    case fepDryCowPhase:
    case fepLactationNumber:
        return QVariant();
    }
    return QVariant();
}

void TRacionFactorialEngine::SetParams(TFactorialEngineParams index, const QVariant& value)
{
    // A parameter that is not a finite number, or a whole one beyond the
    // integers, is refused before anything changes.
    const double d = value.toDouble();
    RequireFinite(d, LC("Параметр рациона"));
    // These two are kept as integers, so the number is also checked against the integer limits
    // before it is converted.
    if (index == fepBeastWay || index == fepDryCowPhase)
        RequireInRange(static_cast<qint64>(d), INT_MIN, INT_MAX, LC("Параметр рациона"));
    // Only the field changes here. Ranges and animal kind are not recomputed until ApplyBeastType
    // next runs, at the latest in CheckParams.
    switch (index) {
    case fepBodyWeight:
        FBodyWeight = d;
        break;
    case fepConcFeed:
        FConcFeed = d;
        break;
    case fepBeastWay:
        FBeastWay = value.toInt();
        break;
    case fepStelDay:
        FStelDay = d;
        break;
    case fepMilkProtein:
        FMilkProtein = d;
        break;
    case fepUdoi:
        FUdoi = d;
        break;
    case fepEnvHumidity:
        FEnvHumidity = d;
        break;
    case fepBodyTemp:
        FBodyTemp = d;
        break;
    case fepEnvTemp:
        FEnvTemp = d;
        break;
    case fepGrowthSpeed:
        FGrowthSpeed = d;
        break;
    case fepOtelDay:
        FOtelDay = d;
        break;
    case fepCalfBornWeight:
        FCalfBornWeight = d;
        break;
    case fepMilkFat:
        FMilkFat = d;
        break;
    case fepIsDryCow:
        FIsDryCow = value.toBool();
        break;
    case fepDryCowPhase:
        FDryCowPhase = value.toInt();
        break;
    case fepLactationNumber:
        break;
    }
}

// ---------------------------------------------------------------------------
// Storage

std::vector<std::pair<int, double>> TRacionFactorialEngine::StoredValues() const
{
    namespace P = RacionParamIDs;
    // Uses the fields and not the getters, so values that do not apply to the current beast type
    // are still saved. The phase is stored one lower than the engine counts it, phase 1 as 0 and
    // phase 2 as 1, and Load adds the one back.
    return {
        {P::BullType, FBullType},       {P::BeastMaintenanceType, FBeastMaintenanceType},
        {P::BodyWeight, FBodyWeight},   {P::GrowthSpeed, FGrowthSpeed},
        {P::BodyTemp, FBodyTemp},       {P::BeastWay, static_cast<double>(FBeastWay)},
        {P::ConcFeed, FConcFeed},       {P::EnvTemp, FEnvTemp},
        {P::EnvHumidity, FEnvHumidity}, {P::Udoi, FUdoi},
        {P::CalfBornWeight, FCalfBornWeight}, {P::StelDay, FStelDay},
        {P::OtelDay, FOtelDay},         {P::MilkFat, FMilkFat},
        {P::MilkProtein, FMilkProtein}, {P::CalcMethod, static_cast<double>(FCalcMethod)},
        {P::IsDryCow, FIsDryCow ? 1.0 : 0.0}, {P::DryCowPhase, static_cast<double>(FDryCowPhase - 1)},
        {P::LactationNumber, static_cast<double>(FLactationNumber)}};
}

// Needs an owning ration. The beast type comes from the header, then defaults are set, then stored
// rows replace them, so a parameter without a row keeps the value it had.
void TRacionFactorialEngine::Load()
{
    namespace P = RacionParamIDs;
    InitBeastType();
    SetDefaults();
    const std::vector<TRacionParam>& rows = FRacion->RacionParams().Items();
    // Each stored value as a finite number within its field's range, a
    // whole one where the engine keeps an integer (ERcpDamaged otherwise).
    auto value = [&rows](int id, double current) {
        // The first row with the id decides; later ones with the same id are ignored.
        for (const TRacionParam& row : rows)
            if (row.ID == id)
                return StoredNumber(row.Value, RacionParamField(id), -kRcpMaxMagnitude, kRcpMaxMagnitude, current);
        return current;
    };
    auto whole = [&rows](int id, int current, int min, int max) {
        for (const TRacionParam& row : rows)
            if (row.ID == id)
                return StoredInt(row.Value, RacionParamField(id), min, max, current);
        return current;
    };
    FBullType = whole(P::BullType, FBullType, INT_MIN, INT_MAX);
    // Limited to the three known housing kinds, so the cast gives a valid enumerator.
    SetBeastMaintenanceType(static_cast<TRacionBeastMaintenanceType>(
        whole(P::BeastMaintenanceType, FBeastMaintenanceType, rbmtLeash, rbmtFree)));
    SetBodyWeight(value(P::BodyWeight, FBodyWeight));
    SetGrowthSpeed(value(P::GrowthSpeed, FGrowthSpeed));
    SetBodyTemp(value(P::BodyTemp, FBodyTemp));
    SetBeastWay(whole(P::BeastWay, FBeastWay, INT_MIN, INT_MAX));
    SetConcFeed(value(P::ConcFeed, FConcFeed));
    SetEnvTemp(value(P::EnvTemp, FEnvTemp));
    SetEnvHumidity(value(P::EnvHumidity, FEnvHumidity));
    SetUdoi(value(P::Udoi, FUdoi));
    SetCalfBornWeight(value(P::CalfBornWeight, FCalfBornWeight));
    SetStelDay(value(P::StelDay, FStelDay));
    SetOtelDay(value(P::OtelDay, FOtelDay));
    SetMilkFat(value(P::MilkFat, FMilkFat));
    SetMilkProtein(value(P::MilkProtein, FMilkProtein));
    FCalcMethod = whole(P::CalcMethod, FCalcMethod, INT_MIN, INT_MAX);
    FLactationNumber = whole(P::LactationNumber, FLactationNumber, INT_MIN, INT_MAX);
    // For a cow the stored flag overrides what the header suggested. SetIsDryCow also recomputes
    // the animal kind, so it has to follow the loading of yield, growth and pregnancy day.
    if (FBeastType == rbtKorova)
        SetIsDryCow(value(P::IsDryCow, FIsDryCow ? 1 : 0) != 0);
    else
        FIsDryCow = false;
    // The upper limit is one below the largest integer so that adding 1 cannot overflow.
    SetDryCowPhase(whole(P::DryCowPhase, FDryCowPhase, INT_MIN, INT_MAX - 1) + 1);
}
