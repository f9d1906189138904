/*
 * Defines the accepted tree of the price-list document, from nutrient values up to the lists, and
 * creates or loads the document under the root PriceListDict. The attribute names repeat those of
 * the binding classes and have to stay equal to them.
 */
#include "exchange/export/binding/PriceListDocument_price.h"

namespace ExchangeShapes {

const TXmlShape& PriceListDict()
{
    static const TXmlShape qlt{QStringLiteral("Qlt"), {"ID", "Val", "InDM", "IsCalc", "MeaID"}, {}, false};
    static const TXmlShape qltList{QStringLiteral("QltList"), {}, {&qlt}, false};
    // Nested ingredients and enzyme effects use the shared shapes, so a change to those reaches
    // the feed-programme document as well.
    static const TXmlShape raw{QStringLiteral("Raw"),
                               {"HotRawID", "RawID", "Price", "CurrPrice", "CurrID", "Manual", "QltByDM", "TakeFromDictionary"},
                               {&NestedIngredientList(), &FermentAffectionList(), &qltList},
                               false};
    static const TXmlShape rawList{QStringLiteral("RawList"), {}, {&raw}, false};
    // A list has no PriceList among its children: the elements lie side by side, and the tree is
    // expressed by the Parent attribute, not by nesting.
    static const TXmlShape list{QStringLiteral("PriceList"),
                                {"ID", "Parent", "Name", "GUID", "ClientID", "IsGroup", "SequenceID", "CreationDate"},
                                {&rawList},
                                false};
    static const TXmlShape lists{QStringLiteral("PriseLists"), {}, {&list}, false};
    static const TXmlShape root{QStringLiteral("PriceListDict"), {}, {&FileHeader(), &lists}, false};
    return root;
}

} // namespace ExchangeShapes

std::unique_ptr<TXMLDocument> NewPriceListDict() { return TXMLDocument::New("PriceListDict"); }

std::unique_ptr<TXMLDocument> LoadPriceListDict(const QByteArray& bytes)
{
    return TXMLDocument::Load(bytes, "PriceLists.xml", ExchangeShapes::PriceListDict());
}
