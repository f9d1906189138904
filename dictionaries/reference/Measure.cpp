/*
 * Builds two coefficient maps over the units, so that a conversion is a single lookup with no
 * search for a path. Load finishes its three reads before Build clears anything, so a failed read
 * keeps the old dictionary. Build depends on its order: units, then direct rows, then type rows,
 * each stage using what the earlier ones stored. Units read the maps through their owner and must
 * not outlive it.
 */
#include "dictionaries/reference/Measure.h"

#include "dictionaries/reference/storage/RefListsStore.h"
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
    // Exactly one map is searched: false means the type map alone, whereas CanConvertTo with false
    // accepts either. On failure `coefficient` is left untouched.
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
    // Equal kinds select the direct map, so a type coefficient between two units of one kind is
    // not used here.
    if (!TryConvertTo(newMeasure.ID(), newMeasure.MeasureType() == FMeasureType, coefficient))
        throw EMeasureConvertError(Fmt(LC("Неприводимые единицы измерения %d -> %d"), FID, newMeasure.ID()));
    return coefficient;
}

int TMeasure::CollectConvertable(std::vector<TMeasure*>& list, bool onlyCompatible) const
{
    list.clear();
    // Walking the units instead of the unordered map is what gives the dictionary order.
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
    // Direction is part of the key: 2 -> 5 gives 2 * 2^32 + 5 = 8589934597, and 5 -> 2 gives
    // another number. Going through quint32 stops a negative `to` from spreading its sign bits
    // over the upper half.
    return (static_cast<quint64>(static_cast<quint32>(from)) << 32) | static_cast<quint32>(to);
}

void TMeasureDct::AddPair(TCoeffMap& map, int from, int to, double coefficient)
{
    // emplace never overwrites, so the first coefficient stays in the map when a repeat raises.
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
    const TMeasureStore store(MainDatabaseOf(FContext));
    const std::vector<TMeasureRow> units = store.Units();
    const std::vector<TMeasureCoeffRow> direct = store.UnitConversions();
    const std::vector<TMeasureCoeffRow> typed = store.KindConversions();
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
        // The range test relies on the order of the enum: an ordinal of 3 or -1 becomes mtUnknown.
        unit->FMeasureType = row.MeasureType >= mtUnknown && row.MeasureType <= mtRelative
                                 ? static_cast<TMeasureType>(row.MeasureType)
                                 : mtUnknown;
        unit->FRoundDigits = row.RoundDigits;
        unit->FGUID = row.GUID;
        // The pair with itself lets a unit convert to itself by 1 and makes it a member of its own
        // family, which the type rows below need. A repeated unit key raises here.
        AddPair(FConvertionList, row.ID, row.ID, 1.0);
        FItems.push_back(std::move(unit));
    }
    // A coefficient is usable when it is a positive number between two known units.
    const auto usable = [this](const TMeasureCoeffRow& row, const char* table) {
        QString fault;
        // Written as a negated comparison so that NaN fails too; an infinite coefficient is
        // refused because its inverse would be 0.
        if (!(row.Coeff > 0) || !std::isfinite(row.Coeff))
            fault = QStringLiteral("a coefficient of %1").arg(row.Coeff);
        else if (!GetByID(row.From) || !GetByID(row.To))
            fault = QStringLiteral("an unknown unit");
        if (fault.isEmpty())
            return true;
        LogSkippedRow(FContext, QStringLiteral("Units of measure: the row %1 -> %2 of %3 has %4 and was left out")
                          .arg(row.From)
                          .arg(row.To)
                          .arg(QString::fromLatin1(table), fault));
        return false;
    };
    for (const TMeasureCoeffRow& row : direct) {
        if (!usable(row, "mea_conv_coeffs"))
            continue;
        // A row 1 -> 2 of 1000 stores 1000 and, for the way back, 0.001. A second row for the same
        // two units therefore raises even if it is written as 2 -> 1.
        AddPair(FConvertionList, row.From, row.To, row.Coeff);
        AddPair(FConvertionList, row.To, row.From, 1.0 / row.Coeff);
    }
    for (const TMeasureCoeffRow& row : typed) {
        if (!usable(row, "mea_type_conv_coeffs"))
            continue;
        const TMeasure* target = GetByID(row.To);
        // The family holds units with a direct pair to the target, the target included. Chains are
        // not followed: a unit reachable only through another member is left out.
        std::vector<TMeasure*> family;
        target->GetConvertableList(family);
        for (const TMeasure* member : family) {
            double inFamily = 1;
            target->TryConvertTo(member->ID(), true, inFamily);
            // With F -> T of 4 and T -> member of 1000, F -> member is 4000 and the way back
            // 0.00025.
            const double coefficient = row.Coeff * inFamily;
            // Only the target's side is spread out; relatives of row.From get nothing from this
            // row. Two rows from one unit into the same family would store the same pair twice and
            // raise.
            AddPair(FTypeConvertionList, row.From, member->ID(), coefficient);
            AddPair(FTypeConvertionList, member->ID(), row.From, 1.0 / coefficient);
        }
    }
}
