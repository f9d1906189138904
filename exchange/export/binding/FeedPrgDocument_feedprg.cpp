/*
 * Builds the tree of tags and attributes accepted in the feed-programme document and passes it to
 * TXMLDocument::Load together with the bytes and the document name. The shapes are function-local
 * statics, set up once on the first call and linked by address from the innermost element
 * outwards. Their names have to match those the binding classes use, since both address the same
 * XML.
 */
#include "exchange/export/binding/FeedPrgDocument_feedprg.h"

namespace ExchangeShapes {

const TXmlShape& FeedPrgList()
{
    // Two shapes carry the tag V_2 with different attributes: this one belongs to the programme,
    // the next one to a raw. Each parent points at its own, so they must stay separate.
    static const TXmlShape prgV2{QStringLiteral("V_2"), {"RSLID"}, {}, false};
    static const TXmlShape rawV2{QStringLiteral("V_2"), {"PriceDeltaMin", "PriceDeltaMax", "ShadowPrice", "LimitType"}, {}, false};
    static const TXmlShape qlt{QStringLiteral("Qlt"),
                               {"QltID", "GUID", "Value", "ValueInDM", "ValueNative", "ValuePremix", "IsCalcByFormula"}, {}, false};
    static const TXmlShape qltList{QStringLiteral("QltList"), {}, {&qlt}, false};
    static const TXmlShape raw{QStringLiteral("FPRaw"), {"RawID", "GUID", "RawMin", "RawMax"},
                               {&rawV2, &FermentAffectionList(), &NestedIngredientList(), &qltList}, false};
    static const TXmlShape rawList{QStringLiteral("RawList"), {}, {&raw}, false};
    static const TXmlShape rcp{QStringLiteral("Rcp"), {"RcpID", "SequenceID"}, {}, false};
    static const TXmlShape rcpList{QStringLiteral("RCPList"), {}, {&rcp}, false};
    static const TXmlShape prg{QStringLiteral("FeedPrg"),
                               {"FeedPrgID", "GUID", "FPGroupID", "FeedPrgNum", "FeedPrgDate", "FeedPrgName", "Description",
                                "ClientID", "EconomicType", "FPCmpMode", "EnterpriseID", "FeedPrgType", "RawDisplayMode",
                                "ApplyOVPDataForAllRCPS", "HotRawListID", "LastEditor", "FeedPrgMDate", "EconomicFile"},
                               {&prgV2, &rawList, &rcpList},
                               false};
    static const TXmlShape list{QStringLiteral("FeedPrgList"), {}, {&prg}, false};
    // The root and the list inside it share one tag, so the path to a programme is FeedPrgList,
    // FeedPrgList, FeedPrg.
    static const TXmlShape root{QStringLiteral("FeedPrgList"), {}, {&FileHeader(), &list}, false};
    return root;
}

} // namespace ExchangeShapes

std::unique_ptr<TXMLDocument> NewFeedPrgList() { return TXMLDocument::New("FeedPrgList"); }

std::unique_ptr<TXMLDocument> LoadFeedPrgList(const QByteArray& bytes)
{
    return TXMLDocument::Load(bytes, "FeedPrg.xml", ExchangeShapes::FeedPrgList());
}
