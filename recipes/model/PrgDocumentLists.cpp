/*
 * Registers the three programme lists from one constant table and looks up a generator name in
 * that same table, so the name registered and the name looked up cannot differ.
 */
#include "recipes/model/PrgDocumentLists.h"

namespace {

struct TProgrammeList {
    TDocumentListType List;
    const char* Generator;
    int ChangedMessage;
    int PollOrder;
};

constexpr TProgrammeList kProgrammeLists[] = {
    {dltFeedPrgList, "VER_FEEDPRG_GEN", WM_FEEDPRGLIST_CHANGED, 50},
    {dltRacionPrgList, "VER_RACIONPRG_GEN", WM_RACIONPRGLIST_CHANGED, 60},
    {dltPremixPrgList, "VER_PREMIX_GEN", WM_PREMIXPRGLIST_CHANGED, 70},
};

} // namespace

void RegisterProgrammeDocumentLists(TDocumentListRegistry& lists)
{
    for (const TProgrammeList& list : kProgrammeLists)
        lists.Register({list.List, QString::fromLatin1(list.Generator), list.ChangedMessage, list.PollOrder});
}

QString ProgrammeListGenerator(TDocumentListType list)
{
    for (const TProgrammeList& known : kProgrammeLists)
        if (known.List == list)
            return QString::fromLatin1(known.Generator);
    // A kind outside the table gets an empty string rather than an error.
    return {};
}
