#include "dictionaries/reference/Measure.h"

#include "core/QueryHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/model/DctTypes.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <cmath>

// ---------------------------------------------------------------------------
// TMeasure

bool TMeasure::CanConvertTo(int newMeasureID, bool onlyCompatible) const
{
    const quint64 key = TMeasureDct::Key(FID, newMeasureID);
    if (FOwner->FConvertionList.count(key))
        return true;
    return !onlyCompatible && FOwner->FTypeConvertionList.count(key);
}

bool TMeasure::TryConvertTo(int newMeasureID, bool onlyCompatible, double& coefficient) const
{
    const auto& map = FOwner->Map(onlyCompatible);
    const auto it = map.find(TMeasureDct::Key(FID, newMeasureID));
    if (it == map.end())
        return false;
    coefficient = it->second;
    return true;
}

double TMeasure::ConvertTo(const TMeasure& newMeasure) const
{
    double coefficient = 0;
    if (!TryConvertTo(newMeasure.ID(), newMeasure.MeasureType() == FMeasureType, coefficient))
        throw EMeasureConvertError(Fmt(LC("Неприводимые единицы измерения %d -> %d"), FID, newMeasure.ID()));
    return coefficient;
}

int TMeasure::CollectConvertable(std::vector<TMeasure*>& list, bool onlyCompatible) const
{
    list.clear();
    for (const auto& unit : FOwner->FItems)
        if (CanConvertTo(unit->ID(), onlyCompatible))
            list.push_back(unit.get());
    return static_cast<int>(list.size());
}

// ---------------------------------------------------------------------------
// TMeasureDct

TMeasureDct::TMeasureDct(const TAppContext* context) : FContext(&RequiredContext(context, "A dictionary")) {}

quint64 TMeasureDct::Key(int from, int to)
{
    return (static_cast<quint64>(static_cast<quint32>(from)) << 32) | static_cast<quint32>(to);
}

void TMeasureDct::AddPair(TCoeffMap& map, int from, int to, double coefficient)
{
    if (!map.emplace(Key(from, to), coefficient).second)
        throw EListError(DctIndexMsg::Duplicates());
}

void TMeasureDct::Clear()
{
    FConvertionList.clear();
    FTypeConvertionList.clear();
    FItems.clear();
}

TMeasure* TMeasureDct::GetByID(int measureID) const
{
    for (const auto& unit : FItems)
        if (unit->ID() == measureID)
            return unit.get();
    return nullptr;
}

void TMeasureDct::Load()
{
    TFbDatabase* db = MainDatabaseOf(FContext);
    std::vector<TMeasureRow> units;
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select MEASURE_ID, MEASURE_NAME, MEASURE_NAME_RPT, MEASURE_TYPE, "
                                                  " ROUND_DIGITS, GUID from V_MEA_DICT"));
    for (; !q->Eof(); q->Next()) {
        TMeasureRow row;
        row.ID = q->Fields(0).AsInteger();
        row.Name = TrimmedText(q->Fields(1));
        row.NameRpt = TrimmedText(q->Fields(2));
        row.MeasureType = q->Fields(3).IsNull() ? 0 : q->Fields(3).AsInteger();
        row.RoundDigits = q->Fields(4).IsNull() ? 0 : q->Fields(4).AsInteger();
        row.GUID = GuidOf(q->Fields(5));
        units.push_back(std::move(row));
    }
    const auto readCoefficients = [db](const QString& table) {
        std::vector<TMeasureCoeffRow> rows;
        IGCFIBQuery c = ExecFIBSQL(db, QStringLiteral("select MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF from %1").arg(table));
        for (; !c->Eof(); c->Next())
            rows.push_back({c->Fields(0).AsInteger(), c->Fields(1).AsInteger(),
                            c->Fields(2).IsNull() ? 0.0 : c->Fields(2).AsDouble()});
        return rows;
    };
    const std::vector<TMeasureCoeffRow> direct = readCoefficients(QStringLiteral("mea_conv_coeffs"));
    const std::vector<TMeasureCoeffRow> typed = readCoefficients(QStringLiteral("mea_type_conv_coeffs"));
    Build(units, direct, typed);
}

void TMeasureDct::Build(const std::vector<TMeasureRow>& units, const std::vector<TMeasureCoeffRow>& direct,
                        const std::vector<TMeasureCoeffRow>& typed)
{
    Clear();
    for (const TMeasureRow& row : units) {
        auto unit = std::make_unique<TMeasure>(this);
        unit->FID = row.ID;
        unit->FName = row.Name;
        unit->FNameRpt = row.NameRpt;
        unit->FMeasureType = row.MeasureType >= mtUnknown && row.MeasureType <= mtRelative
                                 ? static_cast<TMeasureType>(row.MeasureType)
                                 : mtUnknown;
        unit->FRoundDigits = row.RoundDigits;
        unit->FGUID = row.GUID;
        AddPair(FConvertionList, row.ID, row.ID, 1.0);
        FItems.push_back(std::move(unit));
    }
    // A coefficient is usable when it is a positive number between two known units.
    const auto usable = [this](const TMeasureCoeffRow& row, const char* table) {
        QString fault;
        if (!(row.Coeff > 0) || !std::isfinite(row.Coeff))
            fault = QStringLiteral("a coefficient of %1").arg(row.Coeff);
        else if (!GetByID(row.From) || !GetByID(row.To))
            fault = QStringLiteral("an unknown unit");
        if (fault.isEmpty())
            return true;
        LogSkippedRow(QStringLiteral("Units of measure: the row %1 -> %2 of %3 has %4 and was left out")
                          .arg(row.From)
                          .arg(row.To)
                          .arg(QString::fromLatin1(table), fault));
        return false;
    };
    for (const TMeasureCoeffRow& row : direct) {
        if (!usable(row, "mea_conv_coeffs"))
            continue;
        AddPair(FConvertionList, row.From, row.To, row.Coeff);
        AddPair(FConvertionList, row.To, row.From, 1.0 / row.Coeff);
    }
    for (const TMeasureCoeffRow& row : typed) {
        if (!usable(row, "mea_type_conv_coeffs"))
            continue;
        const TMeasure* target = GetByID(row.To);
        std::vector<TMeasure*> family;
        target->GetConvertableList(family);
        for (const TMeasure* member : family) {
            double inFamily = 1;
            target->TryConvertTo(member->ID(), true, inFamily);
            const double coefficient = row.Coeff * inFamily;
            AddPair(FTypeConvertionList, row.From, member->ID(), coefficient);
            AddPair(FTypeConvertionList, member->ID(), row.From, 1.0 / coefficient);
        }
    }
}
