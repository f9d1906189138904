#pragma once
// Versions of the shared document lists and dictionaries. A writer of a
// list increments the list's generator in the database; every workstation
// keeps the value it saw last and so notices changes made elsewhere.

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

class TFbDatabase;

// Stored and passed as integers: never reorder.
enum TDocumentListType {
    dltUnknown = 0,
    dltRcpList,
    dltConcentrateList,
    dltRacionList,
    dltPremixList,
    dltFeedPrgList,
    dltPremixPrgList,
    dltRacionPrgList,
    dltRawDict,
    dltProdDict,
    dltQltDict,
    dltPriceListDict
};
constexpr int DocumentListTypeCount = 12;


// The window messages that announce a list changed on another workstation.
enum : int {
    WM_RCPLIST_CHANGED = 1030,
    WM_CONCLIST_CHANGED = 1031,
    WM_RACIONLIST_CHANGED = 1032,
    WM_PREMIXLIST_CHANGED = 1033,
    WM_FEEDPRGLIST_CHANGED = 1034,
    WM_RACIONPRGLIST_CHANGED = 1035,
    WM_PREMIXPRGLIST_CHANGED = 1036,
    WM_PRICELISTS_CHANGED = 1040,
};

// "VER_RCPLIST_GEN" ...; "???" for dltUnknown.
QString DocListGeneratorName(TDocumentListType list);
// The message broadcast when the list moved; 0 for the dictionaries
// without one (raw materials, products, nutrients).
int DocListChangedMessage(TDocumentListType list);

using TDocListVersion = std::array<qint64, DocumentListTypeCount>;

class TDocListVersions {
public:
    // The database is asked for at each call (it changes with a database switch).
    explicit TDocListVersions(std::function<TFbDatabase*()> database);

    // Reads the generator, keeps the value and tells whether it grew past
    // the value kept before. dltUnknown: false.
    bool CheckDocumentListIsInvalid(TDocumentListType list);
    // The generator's current value, not kept.
    qint64 GetDocumentListVersion(TDocumentListType list) const;
    // Increments the generator by one (dltUnknown: nothing).
    void InvalidateDocumentList(TDocumentListType list);
    // Every kept value back to zero (a new database).
    void Reset() { FLocal.fill(0); }
    const TDocListVersion& Local() const { return FLocal; }

private:
    std::function<TFbDatabase*()> FDatabase;
    TDocListVersion FLocal{};
};

// What a window owning a document list answers (the access-list editor
// asks its owner which list to invalidate after a save).
class IDocumentListOwner {
public:
    virtual ~IDocumentListOwner() = default;
    virtual TDocumentListType DocumentListType() const = 0;
};
