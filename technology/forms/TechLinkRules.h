#pragma once
// The rules of a production line that every new link on the schema canvas
// must keep: what may hang below a bunker, a consumable tank, a dosing
// unit and a mixer, what may stand above them and above the finished
// product, and, with the raw binding on, whether a dosing unit's model
// takes the raw group of the bunker above it.
//
//   const TLinkVerdict v = TTechLinkRules::Check(source, TGlueSide::Bottom, target, checks);
//   if (v.Outcome == TLinkOutcome::Refused) show v.Message

#include "technology/forms/TechEquipment.h"

#include <QString>
#include <functional>

enum class TLinkOutcome { Linked, Ignored, Refused };

struct TLinkVerdict {
    TLinkOutcome Outcome = TLinkOutcome::Linked;
    QString Message;
};

struct TLinkChecks {
    bool CheckSchema = true; // "Проверка схемы"
    bool RawBinding = false; // "Привязка компонентов за дозатором"
    // Whether the dosing-unit model takes the raw group (the database's
    // allowed groups of the model).
    std::function<bool(int rawGroupID, int dozatorModelID)> RawAllowed;
};

class TTechLinkRules {
public:
    // The link from `source`'s glue point on `side` to `target`.
    static TLinkVerdict Check(const TEquipment& source, TGlueSide side, const TEquipment& target,
                              const TLinkChecks& checks);
    // The raw check: never for the premix or no group, else the model's
    // allowed groups.
    static bool IsRawAllowedForDozator(int rawGroupID, int dozatorModelID, const TLinkChecks& checks);
    // The text of a raw group refused by a dosing unit.
    static QString RawRefusedText(const QString& dozatorDescription, const QString& rawName);
};
