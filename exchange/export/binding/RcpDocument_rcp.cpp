/*
 * Holds the lookup of row names by id and the shape tree of the recipe document. The shapes are
 * built once, on the first call of ExchangeShapes::RcpList, from the innermost elements outwards,
 * and LoadRcpList passes the root to TXMLDocument::Load. NewRcpList works from the root name
 * without the shapes. The attribute lists here and the accessors in the header describe the same
 * elements, so they have to be changed together.
 */
#include "exchange/export/binding/RcpDocument_rcp.h"

// Scans the namings in document order and returns the binding of the first match, so a later entry
// with the same id is not reached. With the ids 3, 7, 7 a call with 7 gives the second entry, and
// a call with 5 runs through the list and gives the null binding. The cost is up to one pass per
// call.
TXMLOVPNamingType_rcp TXMLOVPNamingList_rcp::ByID(int id) const
{
    for (const TXMLOVPNamingType_rcp& n : Items())
        if (n.ID() == id)
            return n;
    // Not finding the id is reported by value and not by an exception, so the caller has to test
    // the result before relying on its names.
    return TXMLOVPNamingType_rcp();
}

namespace ExchangeShapes {

const TXmlShape& RcpList()
{
    // Two shapes have the tag V_2 but different attributes. They do not clash, because one is
    // listed under Rcp and the other under RcpRaw.
    static const TXmlShape rcpV2{QStringLiteral("V_2"), {"RSLID", "ProdHumidityNorm", "ExternalID", "CalcNativeBAV"}, {}, false};
    static const TXmlShape rawV2{QStringLiteral("V_2"), {"DMVal", "SequenceID", "IsRawDisabled"}, {}, false};
    static const TXmlShape rawQlt{QStringLiteral("RcpRawQlt"), {"ID", "Val", "InDM", "Native", "Prmx", "IsCalc"}, {}, false};
    static const TXmlShape rawQltList{QStringLiteral("RcpRawQltList"), {}, {&rawQlt}, false};
    static const TXmlShape prmx{QStringLiteral("PrmxRawExt"), {"IsFiller", "InFeed", "RawRatio"}, {}, false};
    static const TXmlShape raw{QStringLiteral("RcpRaw"),
                               {"RcpRepID", "RawID", "RawPercent", "RawPrice", "CurrencyPrice", "CurrencyID", "RawMin",
                                "RawMax", "DocID", "QltID", "LimitType", "PriceDeltaMin", "PriceDeltaMax", "ShadowPrice",
                                "IsOuterDoze", "ManualQltCalc", "QltByDM", "Concentrated", "DosePerMixer", "DosePerQuantum",
                                "HotRawListID", "RoundDigits", "IsDavalRaw", "CreditPct", "CoeffLost", "RcpRawGUID"},
                               {&prmx, &FermentAffectionList(), &rawV2, &rawQltList, &NestedIngredientList()},
                               false};
    static const TXmlShape rawList{QStringLiteral("RcpRawList"), {}, {&raw}, false};
    static const TXmlShape qlt{QStringLiteral("RcpQlt"),
                               {"IsRelation", "PkGenID", "QltID", "QltMin", "QltMax", "QltInCalc", "Balanced", "LimitType",
                                "PriceDeltaMin", "PriceDeltaMax", "RoundDigits", "QltMinInFeed", "ValueInDM", "Printable",
                                "Visible", "Printable2", "ValueNative", "ValuePremix", "MeasureID", "QltID2"},
                               {},
                               false};
    static const TXmlShape qltList{QStringLiteral("RcpQltList"), {}, {&qlt}, false};
    // NamingID points to an OVPNaming entry, so a row name shared by several recipes is stored
    // once.
    static const TXmlShape item{QStringLiteral("Item"),
                                {"SequenceID", "AlgTypeID", "Argument", "Flag", "Val", "Expression", "RoundDigits", "NamingID"},
                                {},
                                false};
    // The items hang directly under OVPAlg with no list element between, which is why the sheet's
    // binding class is itself a collection.
    static const TXmlShape alg{QStringLiteral("OVPAlg"), {"DocTypeID"}, {&item}, false};
    static const TXmlShape algList{QStringLiteral("OVPAlgList"), {}, {&alg}, false};
    static const TXmlShape rcp{QStringLiteral("Rcp"),
                               {"ID", "DocType", "DocNum", "CreationDate", "RCPGUID", "ClientID", "Comment", "StrNum",
                                "ProdtypeID", "DocGroupID", "ProdID", "Qnt", "ProdPrice", "BeastID", "CalcMode", "CalcState",
                                "IsEconomics", "MSGStatusCalc", "CalcConcentrates", "PackingTypeID", "EconomicFile",
                                "EconomicType", "EnterpriseID", "PrmxConc", "PrmxMixerCapacity", "IsContractedRcp",
                                "MonthNumber", "CalcFMNTAffection", "RacionStructureByDM", "RacionCalcMethod",
                                "RacionStructureEnabled", "PriceCalcByKG", "RacionMinVolume", "RacionMaxVolume", "MinPrice",
                                "MaxPrice", "PrintQltWOFmnt", "CommerceMode", "SuppNumber", "QltCalcSystemID",
                                "RawDisplayMode", "HotRawListID", "FermentAddMxID", "FTLID"},
                               {&rcpV2, &algList, &rawList, &qltList},
                               false};
    static const TXmlShape rcpList{QStringLiteral("RcpList"), {}, {&rcp}, false};
    static const TXmlShape naming{QStringLiteral("OVPNaming"), {"ID", "GUID"}, {&NameCollection("Naming")}, false};
    static const TXmlShape namingList{QStringLiteral("OVPNamingList"), {}, {&naming}, false};
    static const TXmlShape packing{QStringLiteral("PackingType"),
                                   {"PackingTypeID", "PackingTypeName", "PackingSize", "PackingPrice"}, {}, false};
    static const TXmlShape packingList{QStringLiteral("PackingTypeList"), {}, {&packing}, false};
    // The root and the list of recipes inside it have the same tag, so the path to a recipe is
    // RcpList, RcpList, Rcp. Both levels are needed.
    static const TXmlShape root{QStringLiteral("RcpList"), {}, {&FileHeader(), &namingList, &rcpList, &packingList}, false};
    return root;
}

} // namespace ExchangeShapes

std::unique_ptr<TXMLDocument> NewRcpList() { return TXMLDocument::New("RcpList"); }

std::unique_ptr<TXMLDocument> LoadRcpList(const QByteArray& bytes)
{
    return TXMLDocument::Load(bytes, "RcpList.xml", ExchangeShapes::RcpList());
}
