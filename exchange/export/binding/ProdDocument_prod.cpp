/*
 * Describes the XML tree of the products document as linked shape objects and uses that
 * description when loading one. ProdDict builds the tree from the leaves up, and LoadProdDict
 * passes its root to TXMLDocument::Load with the bytes and the document name. NewProdDict starts a
 * document from the root name alone, so that name has to stay equal to the name of the root shape.
 */
#include "exchange/export/binding/ProdDocument_prod.h"

namespace ExchangeShapes {

const TXmlShape& ProdDict()
{
    // Parents hold the addresses of their children, so a shape is declared before the one that
    // lists it, and static storage keeps those addresses valid after the return.
    static const TXmlShape group{QStringLiteral("Grp"), {"ParentID", "OKP", "DirectionToUse"}, {&ObjectHeader()}, false};
    static const TXmlShape groups{QStringLiteral("ProdGroups"), {}, {&group}, false};
    static const TXmlShape rq{QStringLiteral("RQ"), {"QltID", "QltID2", "Min", "Max", "MeasureID", "Balanced"}, {}, false};
    static const TXmlShape rqs{QStringLiteral("QltRequirements"), {}, {&rq}, false};
    static const TXmlShape inorm{QStringLiteral("ProdInputNorm"), {"RawID", "RawMin", "RawMax"}, {}, false};
    static const TXmlShape inorms{QStringLiteral("ProdInputNorms"), {}, {&inorm}, false};
    // NameCollection is called twice in this list and both addresses are kept, so the two element
    // names need separate, lasting shape objects.
    static const TXmlShape prod{QStringLiteral("Prod"),
                                {"ExternalID", "Comment", "ProdGroupID", "ProdKindID", "BeastID", "NormativeDocument", "Certificate", "OKP",
                                 "DefaultStorageTime", "DefaultUsabilityPeriod", "RawInputNormID"},
                                {&ObjectHeader(), &NameCollection("KProd"), &NameCollection("ProdDestination"), &rqs, &inorms},
                                false};
    static const TXmlShape production{QStringLiteral("Production"), {}, {&prod}, false};
    static const TXmlShape value{QStringLiteral("Value"), {"RawGroupID", "Min", "Max", "OptimalMin", "OptimalMax"}, {}, false};
    static const TXmlShape values{QStringLiteral("Values"), {}, {&value}, false};
    static const TXmlShape norm{QStringLiteral("Norm"), {"BeastID"}, {&ObjectHeader(), &values}, false};
    static const TXmlShape norms{QStringLiteral("RawInputNorms"), {}, {&norm}, false};
    static const TXmlShape root{QStringLiteral("ProdDict"), {}, {&FileHeader(), &groups, &production, &norms}, false};
    return root;
}

} // namespace ExchangeShapes

std::unique_ptr<TXMLDocument> NewProdDict() { return TXMLDocument::New("ProdDict"); }

std::unique_ptr<TXMLDocument> LoadProdDict(const QByteArray& bytes) { return TXMLDocument::Load(bytes, "Prod.xml", ExchangeShapes::ProdDict()); }
