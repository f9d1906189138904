#include "dictionaries/reference/Qlt.h"

bool TQlt::IsVirtualNutrientID(int qltID)
{
    static constexpr int kVirtual[] = {98, 99, 100, 196, 230, 282, 283};
    for (int id : kVirtual)
        if (id == qltID)
            return true;
    return false;
}

TQlt* TQltDct::GetByID(int qltID) const
{
    const auto it = FItems.find(qltID);
    return it == FItems.end() ? nullptr : it->second.get();
}

TQlt* TQltDct::Add(std::unique_ptr<TQlt> qlt)
{
    TQlt* raw = qlt.get();
    FItems[raw->QltID] = std::move(qlt);
    return raw;
}
