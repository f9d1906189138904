#pragma once
// Plain declarations shared by the whole program. The ordinals of the
// enumerations are stored and passed as integers: never reorder them.

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

struct TIDName {
    int ID = 0;
    QString Name;
};

using TDynArrOfInt = std::vector<int>;
using TDynArrOfString = std::vector<QString>;
using TDynArrOfDouble = std::vector<double>;
using TDynArrOfVariant = std::vector<QVariant>;

// A parameterless action bound to an object.
using TObjectProcedure = std::function<void()>;

enum TRcpType { rtNone = 0, rtRcp, rtRacion, rtPrmx, rtConc, rtFeedPrg, rtRacionPrg, rtPrmxPrg };

enum TStateType { stNormal = 0, stUpdated, stInserted, stDeleted };

enum TDocACLSyncMode { syncNone = 0, syncAdd, syncUpdate, syncRemove };

enum TImportingObjectTypeUI {
    iotUINone = 0,
    iotUIQlt,
    iotUIProd,
    iotUIRaw,
    iotUIPriceList,
    iotUIRecipe,
    iotUIRacion,
    iotUIPremix,
    iotUIConcentrate,
    iotUIFeedPrg,
    iotUIRacionPrg,
    iotUIPremixPrg
};
