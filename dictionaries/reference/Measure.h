#pragma once
// Units of measure and the conversion between them. Every nutrient value is
// stored in its nutrient's base unit and shown or limited in another unit
// on demand: V in unit A is V x A.ConvertTo(B) in unit B.
//
// Units of one kind convert through the direct coefficients, stored one row
// per pair and used both ways. Units of different kinds convert through the
// type coefficients: a type row (F, T, k) links F to T and to every unit
// that converts directly with T, computed once when the dictionary loads.

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/base/Exceptions.h"

#include <QString>
#include <QUuid>
#include <memory>
#include <unordered_map>
#include <vector>

class TMeasureDct;

// Stored as its ordinal in MEASURE_TYPE.
enum TMeasureType { mtUnknown = 0, mtAbsolute, mtRelative };

// Two units without a coefficient between them.
PABULON_EXCEPTION_CLASS(EMeasureConvertError, Exception)

class TMeasure {
public:
    explicit TMeasure(TMeasureDct* owner) : FOwner(owner) {}

    TMeasureDct* Owner() const { return FOwner; }
    const QString& Name() const { return FName; }
    int ID() const { return FID; }
    const QString& NameRpt() const { return FNameRpt; }
    TMeasureType MeasureType() const { return FMeasureType; }
    int RoundDigits() const { return FRoundDigits; }
    const QUuid& GUID() const { return FGUID; }

    // With `onlyCompatible` through the direct coefficients only, else through either.
    bool CanConvertTo(int newMeasureID, bool onlyCompatible) const;
    // The coefficient from the direct map (`onlyCompatible`) or from the type map.
    bool TryConvertTo(int newMeasureID, bool onlyCompatible, double& coefficient) const;
    // The coefficient into `newMeasure`: direct for a unit of the same kind,
    // through the type map otherwise. EMeasureConvertError
    // "Неприводимые единицы измерения %d -> %d" when there is none.
    double ConvertTo(const TMeasure& newMeasure) const;
    // The units (this one included) reachable directly, in dictionary order.
    int GetConvertableList(std::vector<TMeasure*>& list) const { return CollectConvertable(list, true); }
    // The units reachable through either map.
    int GetFullConvertableList(std::vector<TMeasure*>& list) const { return CollectConvertable(list, false); }

private:
    friend class TMeasureDct;
    int CollectConvertable(std::vector<TMeasure*>& list, bool onlyCompatible) const;
    TMeasureDct* FOwner;
    QString FName;
    int FID = 0;
    QString FNameRpt;
    TMeasureType FMeasureType = mtUnknown;
    int FRoundDigits = 0;
    QUuid FGUID;
};

// A unit and a coefficient row as the tables hold them.
struct TMeasureRow {
    int ID = 0;
    QString Name;
    QString NameRpt;
    int MeasureType = 0;
    int RoundDigits = 0;
    QUuid GUID;
};
struct TMeasureCoeffRow {
    int From = 0;
    int To = 0;
    double Coeff = 0;
};

class TMeasureDct : public IOwnedDictionary {
public:
    // The context whose working database it reads (null: none).
    explicit TMeasureDct(const TAppContext* context);

    // Reads V_MEA_DICT, mea_conv_coeffs and mea_type_conv_coeffs and builds
    // the dictionary anew. Database errors pass on.
    void Load() override;
    // Builds the units and both maps from rows. A coefficient that is not
    // above 0 (it would divide by zero or turn a value negative) or names a
    // unit that is not there is left out and logged. A pair met twice raises
    // the map's "Duplicates not allowed".
    void Build(const std::vector<TMeasureRow>& units, const std::vector<TMeasureCoeffRow>& direct,
               const std::vector<TMeasureCoeffRow>& typed);
    void Clear();

    // The first unit with that key, or none.
    TMeasure* GetByID(int measureID) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    TMeasure* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }

private:
    friend class TMeasure;
    using TCoeffMap = std::unordered_map<quint64, double>;
    static quint64 Key(int from, int to);
    static void AddPair(TCoeffMap& map, int from, int to, double coefficient);
    const TCoeffMap& Map(bool direct) const { return direct ? FConvertionList : FTypeConvertionList; }

    const TAppContext* FContext = nullptr;
    std::vector<std::unique_ptr<TMeasure>> FItems;
    TCoeffMap FConvertionList;
    TCoeffMap FTypeConvertionList;
};
