/*
 * Gives each humidity mode its text and builds the list of choices from the same function, so a
 * mode reads alike in both; the texts are fetched anew on each call.
 */
#include "recipes/model/HumidityNormalisationModes.h"

#include "localisation/LCStrings.h"
#include "recipes/model/RcpTypes.h"

QString HumidityNormalisationText(int mode)
{
    switch (mode) {
    case hnNone:
        return LC("На натуральную влажность");
    case hnDrying:
        return LC("Сухой корм");
    case hnWetting:
        return LC("Влажный корм");
    default:
        return {};
    }
}

std::vector<TIDName> HumidityNormalisationChoices()
{
    std::vector<TIDName> list;
    for (const int mode : {hnNone, hnDrying})
        list.push_back({mode, HumidityNormalisationText(mode)});
    return list;
}
