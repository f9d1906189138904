#pragma once
// The small reference lists in the database: packing types, units with
// their conversions, guaranteed nutrient groups, enzyme categories,
// currencies and a client's card. Their models hold no SQL: they read and
// write through these stores.
//
//   for (const TPackingType& t : TPackingTypeStore(db, tran).Items()) ...

#include "dictionaries/reference/ClientInfo.h"
#include "dictionaries/reference/FermentCategory.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/PackingTypes.h"

#include <QString>
#include <vector>

class TFbDatabase;
class TFbTransaction;

class TPackingTypeStore {
public:
    explicit TPackingTypeStore(TFbDatabase* db, TFbTransaction* tran = nullptr) : FDb(db), FTran(tran) {}

    // In key order (null numbers read 0).
    std::vector<TPackingType> Items() const;
    int NewID() const;
    void Write(const TPackingType& item) const;
    void Delete(int id) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};

class TMeasureStore {
public:
    explicit TMeasureStore(TFbDatabase* db) : FDb(db) {}

    std::vector<TMeasureRow> Units() const;
    // The conversions between two units, and between two kinds of unit.
    std::vector<TMeasureCoeffRow> UnitConversions() const;
    std::vector<TMeasureCoeffRow> KindConversions() const;

private:
    std::vector<TMeasureCoeffRow> Conversions(const QString& table) const;
    TFbDatabase* FDb;
};

// A nutrient of a guaranteed group: additional or guaranteed.
struct TGuarantedQltRow {
    int QltID = 0;
    bool Additional = false;
};

class TGuarantedQltStore {
public:
    explicit TGuarantedQltStore(TFbDatabase* db) : FDb(db) {}

    // The groups by name.
    std::vector<TFermentCategoryRow> Groups() const;
    std::vector<TGuarantedQltRow> Members(int groupID) const;

private:
    TFbDatabase* FDb;
};

class TFermentCategoryStore {
public:
    explicit TFermentCategoryStore(TFbDatabase* db) : FDb(db) {}

    std::vector<TFermentCategoryRow> Rows() const;

private:
    TFbDatabase* FDb;
};

// A currency as stored.
struct TCurrencyRow {
    int ID = 0;
    double ExchangeRate = 0; // 0 for null
    QString Name;            // trimmed
    QString ShortName;       // trimmed
};

class TCurrencyStore {
public:
    explicit TCurrencyStore(TFbDatabase* db) : FDb(db) {}

    std::vector<TCurrencyRow> Currencies() const;

private:
    TFbDatabase* FDb;
};

class TClientInfoStore {
public:
    explicit TClientInfoStore(TFbDatabase* db) : FDb(db) {}

    // Whether the database keeps clients at all.
    bool HasClients() const;
    // The client's card (but its responsible employees); false without one.
    bool ReadClient(int clientID, TClientInfo& info) const;
    // The first employee of the client (in their order) holding the
    // responsibility; an empty one without any.
    TEmployee ResponsibleFor(int clientID, int responsibility) const;

private:
    TFbDatabase* FDb;
};
