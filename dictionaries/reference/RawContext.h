#pragma once
// What the raw materials, their use constraints, the products and the price
// lists ask of the running program: the connection, the dictionaries they
// look objects up in, a few settings, the versions of the dictionaries and
// who is signed in. Everything goes through this one interface, the
// database too. A raw dictionary is handed its context when it is made (a
// view of the application's context, TAppRawContext, or a test's in
// memory), and its objects reach it through their dictionary.

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/framework/model/DctTypes.h"

#include <memory>

// The versioned dictionaries of the raw materials (registered by
// RegisterRawDictionaries, dictionaries/raw): raw materials, products and
// price lists; a move of the price lists' version is announced to every
// window (1040) once they are reloaded.
inline constexpr TDocumentListType dltRawDict = DocumentListKind(8);
inline constexpr TDocumentListType dltProdDict = DocumentListKind(9);
inline constexpr TDocumentListType dltPriceListDict = DocumentListKind(11);
inline constexpr int WM_PRICELISTS_CHANGED = 1040;

class TAppContext;
class TFbDatabase;
class TQltDct;
class TMeasureDct;
class TBeastDct;
class TUserBeastDct;
class TCurrencyDct;
class TFermentCategoryDct;
class TBeastList;

class IRawContext {
public:
    virtual ~IRawContext() = default;

    // The application's context this one is a view of (a test's own in
    // memory): the one the dictionaries made over it work in.
    virtual const TAppContext& App() = 0;

    // The main connection; raises when there is none.
    virtual TFbDatabase* MainDatabase() = 0;
    // The main connection, null while there is none.
    virtual TFbDatabase* DatabaseOrNull() = 0;
    // The application's dictionaries, none when absent.
    virtual TQltDct* QltDct() = 0;
    virtual TMeasureDct* MeasureDct() = 0;
    virtual TBeastDct* BeastDct() = 0;
    virtual TCurrencyDct* CurrencyDct() = 0;
    virtual TFermentCategoryDct* FermentCategoryDct() = 0;
    // The animal kinds of the signed-in user, none when he has no entry.
    virtual const TBeastList* CurrentUserBeasts() = 0;
    // A dictionary of a slot (the raw materials, the raw categories, the
    // restriction triggers), none when absent.
    virtual IOwnedDictionary* Owned(TOwnedDctKey slot) = 0;

    // Settings.
    virtual bool IsCalcAminoAcidByProtein() = 0;
    virtual bool DoNotValidateRaws() = 0;
    virtual bool EnableRawBlocking() = 0;
    // The formula book the raw-material formulas are taken from.
    virtual int CurrentQltCalcSystem() = 0;

    // The version generator of the raw-material dictionary: advanced after a
    // save, noted after a load.
    virtual void InvalidateRawDct() = 0;
    virtual void NoteRawDctVersion() = 0;

    // ---- Products and price lists (neutral without an application)
    // The version of a document list or dictionary: advanced after a save;
    // the check notes the value and tells whether it moved since.
    virtual void InvalidateDocumentList(TDocumentListType) {}
    virtual bool CheckDocumentListIsInvalid(TDocumentListType) { return false; }
    // Reloads an owned dictionary (and what it is built on) when another
    // workstation changed it.
    virtual void CheckAndReloadDictionaries(TOwnedDctKey) {}
    // The signed-in user, -1 when nobody is; whether he is an administrator.
    virtual int CurrentUserID() { return -1; }
    virtual bool CurrentUserIsAdmin() { return false; }
    // The user's date filter of the price lists, as day numbers (0: open).
    virtual double PriceListFilterStartDate() { return 0; }
    virtual void SetPriceListFilterStartDate(double) {}
    virtual double PriceListFilterFinishDate() { return 0; }
    virtual void SetPriceListFilterFinishDate(double) {}
};

// The application's context as the raw materials ask for it: a view that
// reads the context it is built over at each call.
class TAppRawContext : public IRawContext {
public:
    explicit TAppRawContext(const TAppContext& app) : FApp(app) {}

    const TAppContext& App() override { return FApp; }

    TFbDatabase* MainDatabase() override;
    TFbDatabase* DatabaseOrNull() override;
    TQltDct* QltDct() override;
    TMeasureDct* MeasureDct() override;
    TBeastDct* BeastDct() override;
    TCurrencyDct* CurrencyDct() override;
    TFermentCategoryDct* FermentCategoryDct() override;
    const TBeastList* CurrentUserBeasts() override;
    IOwnedDictionary* Owned(TOwnedDctKey slot) override;
    bool IsCalcAminoAcidByProtein() override;
    bool DoNotValidateRaws() override;
    bool EnableRawBlocking() override;
    int CurrentQltCalcSystem() override;
    void InvalidateRawDct() override;
    void NoteRawDctVersion() override;
    void InvalidateDocumentList(TDocumentListType list) override;
    bool CheckDocumentListIsInvalid(TDocumentListType list) override;
    void CheckAndReloadDictionaries(TOwnedDctKey target) override;
    int CurrentUserID() override;
    bool CurrentUserIsAdmin() override;
    double PriceListFilterStartDate() override;
    void SetPriceListFilterStartDate(double value) override;
    double PriceListFilterFinishDate() override;
    void SetPriceListFilterFinishDate(double value) override;

private:
    const TAppContext& FApp;
};

// Raises for what asks for the raw materials' context while it belongs to
// nothing that has one (`who`: what it is): a missing wiring.
[[noreturn]] void RaiseMissingRawContext(const char* who);

// A dictionary whose objects reach the raw materials' context through it.
class IRawContextOwner {
public:
    virtual IRawContext& Raws() const = 0;

protected:
    ~IRawContextOwner() = default;
};
// The context of a dictionary's object: its dictionary's; raises when the
// object belongs to no dictionary of the raw materials.
IRawContext& RawContextOf(const TBaseDct* owner);

// The raw materials' context a dictionary works in: a view over the
// application's context it is made with (its own; raises without one), or
// the context it is handed (a test's in memory).
class TRawContextRef {
public:
    explicit TRawContextRef(const TAppContext* app);
    explicit TRawContextRef(IRawContext& raws) : FRaws(&raws) {}
    IRawContext& operator*() const { return *FRaws; }
    IRawContext* operator->() const { return FRaws; }

private:
    std::shared_ptr<IRawContext> FOwn;
    IRawContext* FRaws;
};

// The typed dictionary of a slot, none when absent or of another class.
template <class T>
T* RawContextDct(IRawContext& context, TOwnedDctKey slot)
{
    return dynamic_cast<T*>(context.Owned(slot));
}
