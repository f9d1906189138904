#pragma once
// The animal parameters of one cattle ration (body weight, gain, milk,
// pregnancy, housing, climate ...), checked against ranges that depend on
// the kind of animal, turned into the ration's nutrient limits by the
// requirement script of the ration's equation system for the animal kind
// the parameters select, and stored per ration in RCP_PARAMS. Every ration
// owns one engine.

#include "platform/base/Exceptions.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <utility>
#include <vector>

class TRacionRcpData;

enum TRacionBeastType { rbtTelenok, rbtByk, rbtTelka, rbtKorova, rbtNetel };
enum TRacionBeastMaintenanceType { rbmtLeash, rbmtWalk, rbmtFree };
enum TFactorialEngineParams {
    fepBodyWeight, fepConcFeed, fepBeastWay, fepStelDay, fepMilkProtein, fepUdoi, fepEnvHumidity, fepBodyTemp,
    fepEnvTemp, fepGrowthSpeed, fepOtelDay, fepCalfBornWeight, fepMilkFat, fepIsDryCow, fepDryCowPhase,
    fepLactationNumber
};

// Animal parameters out of their ranges: every complaint, in check order.
class EFactorialParamsError : public Exception {
public:
    explicit EFactorialParamsError(const QStringList& complaints);
    QString ClassName() const override { return QStringLiteral("EFactorialParamsError"); }
    const QStringList& Complaints() const { return FComplaints; }

private:
    QStringList FComplaints;
};

// The ids under which the parameters are stored and read by scripts.
namespace RacionParamIDs {
constexpr int BodyWeight = 1, GrowthSpeed = 2, BodyTemp = 3, BeastWay = 4, ConcFeed = 5, EnvTemp = 6, EnvHumidity = 7,
              Udoi = 8, CalfBornWeight = 9, StelDay = 10, OtelDay = 11, MilkFat = 12, MilkProtein = 13,
              BeastMaintenanceType = 14, CalcMethod = 17, IsDryCow = 18, DryCowPhase = 20, LactationNumber = 24,
              BullType = 25;
}

class TRacionFactorialEngine {
public:
    explicit TRacionFactorialEngine(TRacionRcpData* racion);

    // Copies limits and parameters (not the owner).
    void Assign(const TRacionFactorialEngine& src);

    // Checks the parameters and calculates the limits. Silent: every
    // complaint comes back (text of "message;" lines) and the calculation
    // runs anyway. Not silent: any complaint raises EFactorialParamsError
    // with all of them and nothing changes. A failing script leaves the
    // ration's limits as they were.
    QString Make(bool silentMode);
    // The same from a bag of named values, which must hold "BeastType".
    QString Make(const std::map<QString, QVariant>& params, bool silentMode);

    // The complaints of the current parameters, in check order.
    QStringList CheckParams();

    // Takes the parameters from the ration's parameter rows (RCP_PARAMS as
    // loaded); one missing or NULL keeps its default.
    void Load();
    // The parameter rows the ration writes (parameter id, value), in order.
    std::vector<std::pair<int, double>> StoredValues() const;

    void InitBeastType();
    void GenerateRacionName();
    // A parameter for the requirement scripts; invalid when unknown.
    QVariant GetParamValueByID(int paramID) const;
    QVariant GetParams(TFactorialEngineParams index) const;
    void SetParams(TFactorialEngineParams index, const QVariant& value);

    // ---- Parameters
    TRacionBeastType BeastType() const { return FBeastType; }
    void SetBeastType(TRacionBeastType value);
    TRacionBeastMaintenanceType BeastMaintenanceType() const { return FBeastMaintenanceType; }
    void SetBeastMaintenanceType(TRacionBeastMaintenanceType value) { FBeastMaintenanceType = value; }
    double BodyWeight() const { return FBodyWeight; }
    void SetBodyWeight(double v) { FBodyWeight = v; }
    double GrowthSpeed() const { return FGrowthSpeed; }
    void SetGrowthSpeed(double v) { FGrowthSpeed = v; }
    int BeastWay() const { return FBeastWay; }
    void SetBeastWay(int v) { FBeastWay = v; }
    double BodyTemp() const { return FBodyTemp; }
    void SetBodyTemp(double v) { FBodyTemp = v; }
    double EnvTemp() const { return FEnvTemp; }
    void SetEnvTemp(double v) { FEnvTemp = v; }
    double EnvHumidity() const { return FEnvHumidity; }
    void SetEnvHumidity(double v) { FEnvHumidity = v; }
    double ConcFeed() const { return FConcFeed; }
    void SetConcFeed(double v) { FConcFeed = v; }
    double CalfBornWeight() const { return FCalfBornWeight; }
    void SetCalfBornWeight(double v) { FCalfBornWeight = v; }
    // The five milk and pregnancy values read 0 for anything but a cow
    // while the script runs.
    double Udoi() const { return CowOnly(FUdoi); }
    void SetUdoi(double v) { FUdoi = v; }
    double MilkFat() const { return CowOnly(FMilkFat); }
    void SetMilkFat(double v) { FMilkFat = v; }
    double MilkProtein() const { return CowOnly(FMilkProtein); }
    void SetMilkProtein(double v) { FMilkProtein = v; }
    double StelDay() const { return CowOnly(FStelDay); }
    void SetStelDay(double v) { FStelDay = v; }
    double OtelDay() const { return CowOnly(FOtelDay); }
    void SetOtelDay(double v) { FOtelDay = v; }
    int CalcMethod() const { return FCalcMethod; }
    void SetCalcMethod(int v) { FCalcMethod = v; }
    bool IsDryCow() const { return FIsDryCow; }
    void SetIsDryCow(bool value);
    int DryCowPhase() const { return FDryCowPhase; }
    void SetDryCowPhase(int v)
    {
        if (v != FDryCowPhase)
            FDryCowPhase = v;
    }
    int LactationNumber() const { return FLactationNumber; }
    void SetLactationNumber(int v) { FLactationNumber = v; }
    int BullType() const { return FBullType; }
    void SetBullType(int v) { FBullType = v; }
    int BeastID() const { return FBeastID; }

    // ---- Maintenance requirements of a cow
    double VEMForMaintenance() const;
    double DVEForMaintenance() const;
    double NELForMaintenance() const;
    double nXPForMaintenance() const;
    double ConcFeedDefaultValue() const;

    // ---- Accepted ranges (by the beast type)
    double BodyWeightMin = 0, BodyWeightMax = 0;
    double GrowthSpeedMin = 0, GrowthSpeedMax = 0;

private:
    void SetDefaults();
    void ApplyBeastType();
    void Calculate();
    void UpdateRacionData();
    double CowOnly(double value) const { return FCalculating && FBeastType != rbtKorova ? 0 : value; }

    bool FIsDryCow = false;
    double BeastWayMin = 0, BeastWayMax = 0;
    double BodyTempMin = 0, BodyTempMax = 0;
    double EnvTempMin = 0, EnvTempMax = 0;
    double EnvHumidityMin = 0, EnvHumidityMax = 0;
    double ConcFeedMin = 0, ConcFeedMax = 0;
    double CalfBornWeightMin = 0, CalfBornWeightMax = 0;
    double UdoiMin = 0, UdoiMax = 0;
    double MilkFatMin = 0, MilkFatMax = 0;
    double MilkProteinMin = 0, MilkProteinMax = 0;
    double StelDayMin = 0, StelDayMax = 0;
    double OtelDayMin = 0, OtelDayMax = 0;
    int FBeastID = 0;
    double FBodyWeight = 0;
    TRacionBeastType FBeastType = rbtTelenok;
    double FConcFeed = 0;
    int FBeastWay = 0;
    int FCalcMethod = 0;
    TRacionBeastMaintenanceType FBeastMaintenanceType = rbmtLeash;
    double FStelDay = 0, FMilkProtein = 0, FUdoi = 0, FEnvHumidity = 0, FBodyTemp = 0, FEnvTemp = 0;
    double FGrowthSpeed = 0, FOtelDay = 0, FCalfBornWeight = 0, FMilkFat = 0;
    TRacionRcpData* FRacion;
    int FDryCowPhase = 0;
    int FLactationNumber = 0;
    bool FCalculating = false;
    int FBullType = 0;
};
