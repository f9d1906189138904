#pragma once
// The rows of a stored recipe as the recipe gives them, and what storage
// remembers of them between saves (RcpStorage.h).

#include "recipes/data/RcpRowBatch.h"
#include "recipes/model/AbstRcpData.h"

#include <QVariantList>
#include <map>

namespace RcpParams {
// Ration parameters kept in fields of the recipe itself.
constexpr int HeadNumber = 15;
constexpr int DaysOfFeeding = 16;
constexpr int MixerVolume = 19;
} // namespace RcpParams

// The parameter values of the rows last read or written, by row ("DOC",
// "RCPLIST", "RCPREP:<key>", "RCPCORRQ:<key>", ...), and the statements the
// saves of the recipe have prepared.
class TRcpRowImages : public TRcpStoredRows {
public:
    std::map<QString, QVariantList> Rows;
    TRcpStatements Statements;
};

// Takes the recipe's present rows as the stored ones (after a load).
void RememberStoredRows(TAbstRcpData& rcp);
