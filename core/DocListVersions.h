#pragma once
// Versions of the shared document lists and dictionaries. A writer of a
// list increments the list's generator in the database; every workstation
// keeps the value it saw last and so notices changes made elsewhere.
//
// Core names no list but dltUnknown. A subsystem declares the kinds of its
// lists beside its other registrations (dictionaries/reference/
// ReferenceDictionaries.h, dictionaries/reference/RawContext.h,
// recipes/model/RcpDocumentLists.h) and registers each from its
// Register…DocumentLists() function into the registry the application keeps
// (a test, its own): the generator, the window message that announces a
// change made elsewhere, and its place in the refresh polling.
//
//   inline constexpr TDocumentListType dltRcpList = DocumentListKind(1);
//   lists.Register({dltRcpList, QStringLiteral("VER_RCPLIST_GEN"), WM_RCPLIST_CHANGED, 10});

#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>
#include <vector>

class TFbDatabase;

// The kind of a list, stored and passed as an integer: a kind keeps its
// number for good.
enum TDocumentListType : int { dltUnknown = 0 };
constexpr TDocumentListType DocumentListKind(int number) { return static_cast<TDocumentListType>(number); }

struct TDocumentListRecord {
    TDocumentListType List = dltUnknown;
    // The version generator in the database ("VER_RCPLIST_GEN").
    QString Generator;
    // The window message broadcast when another workstation changed the
    // list; 0: none (a dictionary that reloads through its own cascade).
    int ChangedMessage = 0;
    // The place in the refresh polling, lowest first; 0: not polled.
    int PollOrder = 0;
};

// The kinds the subsystems registered.
class TDocumentListRegistry {
public:
    // Registers a kind at start-up; a kind registered again replaces its
    // record (the subsystem that takes a kind over, a test).
    void Register(TDocumentListRecord record);
    // The record of a kind; null for dltUnknown and a kind nobody registered.
    const TDocumentListRecord* Find(TDocumentListType list) const;
    // Every registered kind, by its number.
    std::vector<TDocumentListType> Registered() const;
    // The polled kinds in the order the refresh checks them.
    std::vector<TDocumentListType> Polled() const;
    // "VER_RCPLIST_GEN" ...; "???" for dltUnknown and a kind not registered.
    QString GeneratorName(TDocumentListType list) const;
    // The message broadcast when the list moved; 0 for the dictionaries
    // without one (raw materials, products, nutrients).
    int ChangedMessage(TDocumentListType list) const;

private:
    std::map<TDocumentListType, TDocumentListRecord> FRecords;
};

class TDocListVersions {
public:
    // The kinds of `lists`, which outlives this; the database is asked for
    // at each call (it changes with a database switch).
    TDocListVersions(const TDocumentListRegistry& lists, std::function<TFbDatabase*()> database);

    const TDocumentListRegistry& Lists() const { return FLists; }

    // Reads the generator, keeps the value and tells whether it grew past
    // the value kept before. A kind not registered: false.
    bool CheckDocumentListIsInvalid(TDocumentListType list);
    // The generator's current value, not kept.
    qint64 GetDocumentListVersion(TDocumentListType list) const;
    // Increments the generator by one (a kind not registered: nothing).
    void InvalidateDocumentList(TDocumentListType list);
    // The value kept last (0 before the first check).
    qint64 LocalVersion(TDocumentListType list) const;
    // Every kept value back to zero (a new database).
    void Reset() { FLocal.clear(); }

private:
    const TDocumentListRegistry& FLists;
    std::function<TFbDatabase*()> FDatabase;
    std::map<TDocumentListType, qint64> FLocal;
};

// What a window owning a document list answers (the access-list editor
// asks its owner which list to invalidate after a save).
class IDocumentListOwner {
public:
    virtual ~IDocumentListOwner() = default;
    virtual TDocumentListType DocumentListType() const = 0;
};
