#include "core/DocListVersions.h"

#include "core/QueryHelpers.h"

namespace {
struct TListInfo {
    const char* Generator;
    int Message;
};
constexpr TListInfo kLists[DocumentListTypeCount] = {
    {"???", 0},
    {"VER_RCPLIST_GEN", WM_RCPLIST_CHANGED},
    {"VER_CONCLIST_GEN", WM_CONCLIST_CHANGED},
    {"VER_RACIONLIST_GEN", WM_RACIONLIST_CHANGED},
    {"VER_PREMIXLIST_GEN", WM_PREMIXLIST_CHANGED},
    {"VER_FEEDPRG_GEN", WM_FEEDPRGLIST_CHANGED},
    {"VER_PREMIX_GEN", WM_PREMIXPRGLIST_CHANGED},
    {"VER_RACIONPRG_GEN", WM_RACIONPRGLIST_CHANGED},
    {"VER_RAW_DICT_GEN", 0},
    {"VER_PROD_DICT_GEN", 0},
    {"VER_QLT_DICT_GEN", 0},
    {"VER_PRICE_LIST_GEN", WM_PRICELISTS_CHANGED},
};

bool Valid(TDocumentListType list)
{
    return list > dltUnknown && list < DocumentListTypeCount;
}
} // namespace

QString DocListGeneratorName(TDocumentListType list)
{
    return QString::fromLatin1(kLists[list >= 0 && list < DocumentListTypeCount ? list : 0].Generator);
}

int DocListChangedMessage(TDocumentListType list)
{
    return Valid(list) ? kLists[list].Message : 0;
}

TDocListVersions::TDocListVersions(std::function<TFbDatabase*()> database) : FDatabase(std::move(database)) {}

bool TDocListVersions::CheckDocumentListIsInvalid(TDocumentListType list)
{
    if (!Valid(list))
        return false;
    const qint64 current = GetDocumentListVersion(list);
    const bool moved = current > FLocal[list];
    FLocal[list] = current;
    return moved;
}

qint64 TDocListVersions::GetDocumentListVersion(TDocumentListType list) const
{
    if (!Valid(list))
        return 0;
    return GenID(FDatabase(), DocListGeneratorName(list), 0);
}

void TDocListVersions::InvalidateDocumentList(TDocumentListType list)
{
    if (Valid(list))
        GenID(FDatabase(), DocListGeneratorName(list), 1);
}
