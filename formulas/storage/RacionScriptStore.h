#pragma once
// What the rations' requirement scripts read of the database: the ration
// parameters (their rows, scripts and the values of an enumeration). The
// parameters' dictionary holds no SQL: it asks this store.
//
//   for (const TRcpParamRow& row : TRcpParamsStore(db).Params()) ...

#include <QString>
#include <utility>
#include <vector>

class TFbDatabase;

// A row of v_racion_params.
struct TRcpParamRow {
    int ID = 0;
    int TypeID = 0;     // RCP_PARAM_TYPE_ID
    int DataTypeID = 0; // RPDT_ID
    int SequenceID = 0;
    QString Name;
};

class TRcpParamsStore {
public:
    explicit TRcpParamsStore(TFbDatabase* db) : FDb(db) {}

    std::vector<TRcpParamRow> Params() const;
    // The enumeration's values and names in the order of the values.
    std::vector<std::pair<int, QString>> EnumValues(int paramID) const;
    // The parameter's script; empty for none.
    QString Script(int paramID) const;

private:
    TFbDatabase* FDb;
};
