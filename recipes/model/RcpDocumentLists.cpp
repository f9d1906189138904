/*
 * Fills the list registry passed in with four entries, each pairing a list type with a generator
 * name, a message and a rising number, 10 to 40.
 */
#include "recipes/model/RcpDocumentLists.h"

void RegisterRecipeDocumentLists(TDocumentListRegistry& lists)
{
    lists.Register({dltRcpList, QStringLiteral("VER_RCPLIST_GEN"), WM_RCPLIST_CHANGED, 10});
    lists.Register({dltConcentrateList, QStringLiteral("VER_CONCLIST_GEN"), WM_CONCLIST_CHANGED, 20});
    lists.Register({dltRacionList, QStringLiteral("VER_RACIONLIST_GEN"), WM_RACIONLIST_CHANGED, 30});
    lists.Register({dltPremixList, QStringLiteral("VER_PREMIXLIST_GEN"), WM_PREMIXLIST_CHANGED, 40});
}
