#pragma once
// TMultiBlendSources: the lists beside the recipe editor's grids from which
// the user ticks what comes into the recipes of an editing module: the raws
// of the price list under the used-price-list cursor, every raw of the
// dictionary (both within the raw group under the group tree's cursor and
// the groups below it), and the archived compound feeds, premixes and
// concentrates (nested recipes). Their tick column SEL follows what the
// recipes hold; a tick adds to every recipe, clearing it removes from every
// recipe, each as one undo step of the module. The ticks are the lists' own
// (never written to the database).
//
// A refused tick goes back to 0 and raises EMultiBlendError with the
// program's words; the window shows it.
//
// The module composes it (dm.Sources()), made when a window first asks for
// the lists.
//
//   TMultiBlendSources& sources = dm.Sources();
//   sources.OpenRawGroups();                   // the raw lists follow the group
//   sources.fdsAllRaw.Locate("RAW_ID", wheat);
//   sources.fdsAllRaw.Edit();
//   sources.fdsAllRaw.FieldByName("SEL").SetValue(1);   // wheat in every recipe

#include "recipes/editing/MultiBlendHost.h"
#include "platform/base/DateTime.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <set>

class TAbstMultiBlendDM;
class IMultiBlendSourceReads;

class TMultiBlendSources {
public:
    // The document types of the three archive lists.
    static constexpr int FeedDocType = 21;
    static constexpr int PremixDocType = 22;
    static constexpr int ConcentrateDocType = 23;
    // A short name beginning with this stands for "show the full name".
    static const QString HiddenShortNameMark;
    // Delay of the ticks' post after a change, ms.
    static constexpr int PostDelay = 100;

    explicit TMultiBlendSources(TAbstMultiBlendDM& dm, TMultiBlendSourcesEnv env = {});
    ~TMultiBlendSources();
    TMultiBlendSources(const TMultiBlendSources&) = delete;
    TMultiBlendSources& operator=(const TMultiBlendSources&) = delete;

    TAbstMultiBlendDM& MixDM() const { return FDM; }

    // ---- The raw lists
    // Reads the raw-group tree (on its first group); the raw lists that are
    // open follow its cursor.
    void OpenRawGroups();
    int RawGroupID() const;
    // Opens a raw list (fdsExistsRaw or fdsAllRaw) for the current group,
    // the price list under the used-price-list cursor, the filter and ticks.
    void OpenRawList(TMemTableEh& list);
    // Reads the raw list again as the database holds it now (what other
    // windows committed since the editor opened too), on the same raw.
    void RereadRawList(TMemTableEh& list);
    // Reads both raw lists again when the raw or the price-list dictionary
    // changed since the last refresh (always the first time); each keeps
    // its raw under the cursor where it can.
    void RefreshRawExistanceData();
    // The upper-cased text the raw names must contain (empty: every raw).
    const QString& RawDSFilterText() const { return FRawDSFilterText; }
    void SetRawDSFilterText(const QString& value);

    // ---- The archive lists
    // The list cut at the program's fetching limit (its last row marked
    // LIMIT_EXCEEDED).
    bool RcpFetchingLimit() const { return FRcpFetchingLimit; }
    void SetRcpFetchingLimit(bool value) { FRcpFetchingLimit = value; }
    // Reads one archive list for a period; an end of 0 is no end.
    void RefreshRcpList(TMemTableEh& list, TDateTime start, TDateTime end);
    void RefreshRCPList_RCP(TDateTime start, TDateTime end) { RefreshRcpList(fdsRcpList_RCP, start, end); }
    void RefreshRCPList_PRMX(TDateTime start, TDateTime end) { RefreshRcpList(fdsRcpList_Prmx, start, end); }
    void RefreshRCPList_Cons(TDateTime start, TDateTime end) { RefreshRcpList(fdsRcpList_Cons, start, end); }
    // Keeps the rows whose field holds the text: contained anywhere for the
    // product, client and comment, at the start for any other field; an
    // empty text keeps every row.
    void FilterRcpIngridients(TDataSet& list, const QString& fieldName, const QString& text);
    // The last row of an archive list read with the limit tells that rows were left out.
    static bool LimitExceeded(TMemTableEh& list);

    // ---- Ticks
    // Every list ticks exactly what the recipes hold: a raw in the price
    // list's list only when a recipe takes it from that list, a nested
    // recipe in the first archive list that has it. The ticks follow the
    // recipes by themselves whenever the raw grid's rows change (an undo
    // or redo among others), shown or not.
    void MarkSelectedSources();
    // Posts the lists' pending ticks (the delay timer does it after a tick).
    void PostTicks();
    // Whether the active recipe already holds the raw (the product).
    bool CheckRawInActiveRcp(int rawID) const;
    // Whether the recipe is one of the module's own.
    bool CheckSelfInclusion(int rcpID) const;
    // Whether the archived recipe was saved by a version that did not keep
    // the pure nutrient values (it must be saved again before it is used).
    bool IsOldVersionRcp(int rcpID) const;

    TMemTableEh fdsRawGroups{QStringLiteral("fdsRawGroups")};
    TMemTableEh fdsExistsRaw{QStringLiteral("fdsExistsRaw")};
    TMemTableEh fdsAllRaw{QStringLiteral("fdsAllRaw")};
    TMemTableEh fdsRcpList_RCP{QStringLiteral("fdsRcpList_RCP")};
    TMemTableEh fdsRcpList_Prmx{QStringLiteral("fdsRcpList_Prmx")};
    TMemTableEh fdsRcpList_Cons{QStringLiteral("fdsRcpList_Cons")};
    TDataSource dsRawGroups{&fdsRawGroups};
    TDataSource dsExistsRaw{&fdsExistsRaw};
    TDataSource dsAllRaw{&fdsAllRaw};
    TDataSource dsRcpList_RCP{&fdsRcpList_RCP};
    TDataSource dsRcpList_Prmx{&fdsRcpList_Prmx};
    TDataSource dsRcpList_Cons{&fdsRcpList_Cons};

    // The cursor of a raw list moved (its raw, 0 on an empty list), or of an
    // archive list (its recipe).
    std::function<void(TMemTableEh& list, int rawID)> OnRawListScroll;
    std::function<void(TMemTableEh& list, int rcpID)> OnRcpListScroll;

private:
    // The prices of the lists are written as money (MoneyPicture).
    bool CurrencyHasParts() const;
    // What the recipes hold, as far as the ticks tell it.
    struct THoldings {
        std::set<int> Raws;
        std::set<int> PricedRaws;
        std::set<int> Docs;
        bool operator==(const THoldings&) const = default;
    };
    class TRawGridLink;

    THoldings Holdings() const;
    // The raw grid's rows changed: the ticks follow when the holdings did.
    void RecipesChanged();
    // The store's reads; EMultiBlendError for a store without them.
    IMultiBlendSourceReads& Reads() const;
    std::vector<TMemTableEh*> Lists();
    std::vector<TMemTableEh*> RcpLists();
    void CreateRawListFields(TMemTableEh& list, bool priced);
    void CreateRcpListFields(TMemTableEh& list);
    // Reads in the module's transaction, or (`fresh`) as the database
    // holds it now.
    void ReadRawList(TMemTableEh& list, bool fresh = false);
    // Runs the change with the lists' controls and scroll events off and
    // their tick handlers quiet.
    void Quietly(const std::vector<TMemTableEh*>& lists, const std::function<void()>& change);
    static bool Quiet(const TDataSet& list) { return list.ControlsDisabled(); }
    void RawSelChange(TField* field);
    void RcpSelChange(TField* field);
    // Puts the tick back to 0 and raises the refusal.
    [[noreturn]] void RefuseTick(TField* field, const QString& text);
    bool RawGridHas(const QString& fieldName, int value) const;

    TAbstMultiBlendDM& FDM;
    TMultiBlendSourcesEnv FEnv;
    QString FRawDSFilterText;
    QString FRcpListFilterFieldName;
    QString FRcpListFilterText;
    bool FRcpFetchingLimit = false;
    qint64 FLastPricelistDctVersion = 0;
    qint64 FLastRawDctVersion = 0;
    bool FRawListsRead = false;
    // The price list the price-list raw list was read for.
    int FExistsRawListID = 0;
    QTimer FPostDelayTimer;
    // The holdings the ticks show; none once a tick made the lists differ.
    std::optional<THoldings> FMarked;
    // A tick is being turned into a change of the recipes.
    bool FTicking = false;
    std::unique_ptr<TRawGridLink> FRawGridLink;
};
