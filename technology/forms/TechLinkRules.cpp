/*
 * Judges a link about to be made between two elements and answers with linked, ignored, or refused
 * plus a message. Check settles the cases that need no rules, then picks the rules by the class of
 * the source element. Links between a bunker and a dosing unit end in the same raw check whichever
 * end they are drawn from. An empty verdict means linked, so every plain "return {}" accepts the
 * link.
 */
#include "technology/forms/TechLinkRules.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

namespace {

TLinkVerdict Refuse(const QString& text) { return {TLinkOutcome::Refused, text}; }

// The test is on the class ID, so a finished product gives null here although it derives from
// TBunker.
const TBunker* AsBunker(const TEquipment& e) { return IsBunker(&e) ? static_cast<const TBunker*>(&e) : nullptr; }

// The raw check of a bunker above a dosing unit, when the binding is on
// and the bunker holds a named group.
TLinkVerdict RawCheck(const TBunker& bunker, const TEquipment& dozator, const TLinkChecks& checks)
{
    // A bunker without a raw name passes unchecked; the check is meant for named content only.
    if (checks.RawBinding && !bunker.RawName().isEmpty()
        && !TTechLinkRules::IsRawAllowedForDozator(bunker.ModelID(), dozator.ModelID(), checks))
        return Refuse(TTechLinkRules::RawRefusedText(dozator.Description(), bunker.RawName()));
    return {};
}

TLinkVerdict BunkerRules(const TBunker& source, TGlueSide side, const TEquipment& target, const TLinkChecks& checks)
{
    if (side == TGlueSide::Top) {
        if (!IsAmalgamator(&target))
            return Refuse(LC("Сверху к бункеру можно подключать только смеситель."));
        return {};
    }
    // The tank is handled before the plain bunker because its one permitted partner, the liquid
    // dosing unit, is just what the plain bunker must refuse.
    if (source.IsConsumableTank()) {
        if (!IsDozator(&target) || !static_cast<const TDozator&>(target).IsLiquid())
            return Refuse(LC("Снизу к расходной емкости можно подключать\r\nтолько дозатор жидких компонентов."));
        return RawCheck(source, target, checks);
    }
    if (source.TypeEquipment() != 1)
        return {};
    // This test has to precede the general one below, which would let a liquid dosing unit
    // through.
    if (IsDozator(&target) && static_cast<const TDozator&>(target).IsLiquid())
        return Refuse(LC("Снизу к бункеру нельзя подключать дозатор жидких компонентов."));
    if (!IsDozator(&target))
        return Refuse(LC("Снизу к бункеру можно подключать только дозатор."));
    return RawCheck(source, target, checks);
}

TLinkVerdict DozatorRules(const TDozator& source, TGlueSide side, const TEquipment& target, const TLinkChecks& checks)
{
    if (side == TGlueSide::Bottom) {
        if (!IsAmalgamator(&target))
            return Refuse(LC("Снизу к дозатору можно подключать только смеситель."));
        return {};
    }
    const TBunker* bunker = AsBunker(target);
    if (!bunker)
        return Refuse(LC("Сверху к дозатору можно подключать только бункер."));
    // The two tests pair type 8 with the consumable tank and the other dosing units with a type 1
    // bunker.
    if (source.IsLiquid() && !bunker->IsConsumableTank())
        return Refuse(LC("Сверху к дозатору жидких компонентов можно подключать только расходную емкость."));
    if (!source.IsLiquid() && bunker->TypeEquipment() != 1)
        return Refuse(LC("Сверху к дозатору можно подключать только бункер."));
    return RawCheck(*bunker, source, checks);
}

} // namespace

// The finished product case comes before the switch for schema checking, so it is ignored even
// with the checks off. Turning CheckSchema off also skips the raw check, whatever RawBinding says.
TLinkVerdict TTechLinkRules::Check(const TEquipment& source, TGlueSide side, const TEquipment& target,
                                   const TLinkChecks& checks)
{
    // Nothing enters the finished product from below it.
    if (IsFinishedFoods(&target) && side == TGlueSide::Top)
        return {TLinkOutcome::Ignored, {}};
    if (!checks.CheckSchema)
        return {};
    switch (source.EquipmentClassID()) {
    case ecBunker: return BunkerRules(static_cast<const TBunker&>(source), side, target, checks);
    case ecDozator: return DozatorRules(static_cast<const TDozator&>(source), side, target, checks);
    case ecAmalgamator:
        if (side == TGlueSide::Bottom && !IsBunker(&target) && !IsFinishedFoods(&target))
            return Refuse(LC("Снизу к смесителю можно подключать только бункер."));
        if (side == TGlueSide::Top && !IsDozator(&target))
            return Refuse(LC("Сверху к смесителю можно подключать только дозатор."));
        return {};
    case ecFinishedFoods:
        if (side == TGlueSide::Top && !IsAmalgamator(&target))
            return Refuse(LC("К бункеру с готовой продукцией можно подключать только смеситель."));
        return {};
    default: return {};
    }
}

bool TTechLinkRules::IsRawAllowedForDozator(int rawGroupID, int dozatorModelID, const TLinkChecks& checks)
{
    // Key 0 is what ClearBunker leaves behind. Neither it nor the premix key reaches the callback.
    if (rawGroupID == kPremixBunkerModelID || rawGroupID == 0)
        return false;
    // Without a callback the answer is no, so whoever turns RawBinding on must also set
    // RawAllowed.
    return checks.RawAllowed && checks.RawAllowed(rawGroupID, dozatorModelID);
}

QString TTechLinkRules::RawRefusedText(const QString& dozatorDescription, const QString& rawName)
{
    return Format(LC("В \"%s\" нельзя засыпать компонент \"%s\"."), {dozatorDescription, rawName});
}
