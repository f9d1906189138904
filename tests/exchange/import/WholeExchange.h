#pragma once
// What the whole-database exchange shares (its test and its benchmark):
// every writer and reader with the recipes' and programmes', every kind of
// object in the order a receiving database takes them, and a receiving
// database whose own raws, products, price lists and clients are other
// objects, so that every one of the package's arrives as new.

#include "exchange/export/DictExporters.h"
#include "exchange/export/RawExporters.h"
#include "exchange/export/RcpExporters.h"
#include "exchange/import/DictImporters.h"
#include "exchange/import/RawImporters.h"
#include "exchange/import/RcpImporters.h"

#include <functional>
#include <utility>

namespace exchange_test {

inline TExporterCatalogue EveryExporter()
{
    TExporterCatalogue c;
    AddDictExporters(c);
    AddRawExporters(c);
    AddRcpExporters(c);
    return c;
}

inline TImporterCatalogue EveryImporter()
{
    TImporterCatalogue c;
    AddDictImporters(c);
    AddRawImporters(c);
    AddRcpImporters(c);
    return c;
}

// Every object of each kind: what others refer to first.
inline const std::vector<std::pair<TExportType, const char*>>& EveryKind()
{
    static const std::vector<std::pair<TExportType, const char*>> kinds = {
        {etMeasureUnit, "select MEASURE_ID from MEA_DICT"},
        {etQlt, "select QLT_ID from QLT_DICT"},
        {etBst, "select BST_ID from BEAST"},
        {etPhytaseTensor, "select FTL_ID from FTU_TENSOR_LIST"},
        {etAddMatrix, "select FERMENT_ADD_MX_ID from FERMENT_ADD_MXS"},
        {etClient, "select CLIENT_ID from CLIENTS_DICT"},
        {etPriceList, "select HOT_RAW_LIST_ID from HOT_RAW_LISTS"},
        {etRaw, "select RAW_ID from RAW_DICT r where not exists (select 1 from PROD_DICT p where p.RAW_ID = r.RAW_ID)"},
        {etProd, "select RAW_ID from PROD_DICT"},
        {etRcp, "select RCP_ID from RCPLIST order by RCP_ID"},
        {etFeedPrg, "select FEED_PRG_ID from FEED_PRG_LIST"},
    };
    return kinds;
}

// The receiving database's own raws, products, lists and clients become
// other objects, with other names (`exec` runs one committed statement).
inline void MakeOwnRawsOtherObjects(const std::function<void(const QString&)>& exec)
{
    for (const char* t : {"RAW_GROUPS", "RAW_DICT", "HOT_RAW_LISTS", "PROD_GROUPS", "RAW_INPUT_NORMS", "CLIENTS_DICT", "CLIENT_GROUPS"})
        exec(QStringLiteral("update %1 set GUID = uuid_to_char(gen_uuid())").arg(QLatin1String(t)));
    exec(QStringLiteral("update RAW_DICT set EXTERNAL_ID = 'L' || EXTERNAL_ID"));
    exec(QStringLiteral("update RAW_DICT_LNG set RAW_NAME = 'LOCAL ' || RAW_NAME"));
    exec(QStringLiteral("update RAW_DICT_RAW_LNG set RAW_SHORT_NAME = 'L' || RAW_SHORT_NAME"));
    exec(QStringLiteral("update RAW_GROUPS_LNG set RAW_GROUP_NAME = 'L' || RAW_GROUP_NAME"));
    exec(QStringLiteral("update PROD_GROUPS_LNG set PROD_GROUP_NAME = 'L' || PROD_GROUP_NAME"));
    exec(QStringLiteral("update HOT_RAW_LISTS set LIST_NAME = 'L' || LIST_NAME"));
}

} // namespace exchange_test
