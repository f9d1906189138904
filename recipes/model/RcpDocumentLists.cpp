#include "recipes/model/RcpDocumentLists.h"

void RegisterRecipeDocumentLists()
{
    RegisterDocumentList({dltRcpList, QStringLiteral("VER_RCPLIST_GEN"), WM_RCPLIST_CHANGED, 10});
    RegisterDocumentList({dltConcentrateList, QStringLiteral("VER_CONCLIST_GEN"), WM_CONCLIST_CHANGED, 20});
    RegisterDocumentList({dltRacionList, QStringLiteral("VER_RACIONLIST_GEN"), WM_RACIONLIST_CHANGED, 30});
    RegisterDocumentList({dltPremixList, QStringLiteral("VER_PREMIXLIST_GEN"), WM_PREMIXLIST_CHANGED, 40});
}
