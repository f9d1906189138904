#include "recipes/model/PrgDocumentLists.h"

void RegisterProgrammeDocumentLists()
{
    RegisterDocumentList({dltFeedPrgList, QStringLiteral("VER_FEEDPRG_GEN"), WM_FEEDPRGLIST_CHANGED, 50});
    RegisterDocumentList({dltRacionPrgList, QStringLiteral("VER_RACIONPRG_GEN"), WM_RACIONPRGLIST_CHANGED, 60});
    RegisterDocumentList({dltPremixPrgList, QStringLiteral("VER_PREMIX_GEN"), WM_PREMIXPRGLIST_CHANGED, 70});
}
