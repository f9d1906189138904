#pragma once
// The demo mill's line of the distribution database: a batch mixer of
// 2 t fed by five dosing units over 22 bunkers of the demo raw groups (two
// consumable tanks of oil under the liquid dosing unit) and a premix bunker
// that a 100 kg mixer fills from three bunkers of amino acids.

#include "technology/schema/TechSchemaText.h"

#include <QString>

struct TTechDemoLine {
    static const QString kName; // "Демонстрационная линия"
    static TSchemaTextParts Parts();
};
