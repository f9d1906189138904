#pragma once
// The raws of the premix tests in memory: a vitamin and a mineral in mg/kg
// (the vitamin converts 1:1 into g/t), a carrier of each (activities 0.5
// and 0.25), a second vitamin carrier, a component dosed directly and two
// fillers.

#include "tests/support/MemoryRcpContext.h"

#include "recipes/model/PremixRcpData.h"

namespace PremixRaws {
constexpr int Vitamin = 88;
constexpr int Mineral = 40;
constexpr int Carrier = -1;
constexpr int Carrier2 = -2;
constexpr int Direct = -3;
constexpr int Filler = -4;
constexpr int Filler2 = -5;
constexpr int Carrier3 = -6;

inline void Add(TMemoryRcpContext& ctx)
{
    ctx.Raw.AddQlt(Vitamin, 6, PremixIDs::VitaminsQltGroup, 2);
    ctx.Raw.AddQlt(Mineral, 6, PremixIDs::MineralsQltGroup, 2);
    ctx.AddRaw(Carrier, {{18, 95}, {Vitamin, 500000}})->SetPrimaryQltID(Vitamin);
    ctx.AddRaw(Carrier2, {{18, 95}, {Mineral, 250000}})->SetPrimaryQltID(Mineral);
    ctx.AddRaw(Direct, {{18, 95}});
    ctx.AddRaw(Filler, {{18, 88}})->SetIsFiller(true);
    ctx.AddRaw(Filler2, {{18, 88}})->SetIsFiller(true);
    ctx.AddRaw(Carrier3, {{18, 95}, {Vitamin, 500000}})->SetPrimaryQltID(Vitamin);
}
} // namespace PremixRaws
