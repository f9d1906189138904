/*
 * Runs the shared formula calculator over a recipe line's own value list, passing the recipe's
 * nutrient ids as its scope.
 */
#include "recipes/model/RcpRawFormulas.h"

#include "formulas/scripts/RawQltCalc.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawQlt.h"

bool RecalcRawQltByFormulas(TRcpRaw& line, int bookID)
{
    if (bookID == 0 || !line.Rcp())
        return false;
    return TRawQltCalc::PerformCalculation(bookID, line.RawID(), &line.RcpRawQltList(), true, line.Rcp()->QltIDs());
}
