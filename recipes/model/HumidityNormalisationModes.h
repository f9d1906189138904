#pragma once
// The recipe's humidity normalisation modes with their texts, as the
// recipe editors offer them and the application's small list names them.
//
//   for (const TIDName& mode : HumidityNormalisationChoices()) combo->addItem(mode.Name, mode.ID);

#include "core/Types.h"

#include <QString>
#include <vector>

// The text of a mode (0 natural moisture, 1 dry feed, 2 wet feed); empty
// for another value.
QString HumidityNormalisationText(int mode);
// The modes a user chooses from: natural moisture and dry feed. Wet feed is
// known but not offered.
std::vector<TIDName> HumidityNormalisationChoices();
