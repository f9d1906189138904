/*
 * Describes the nutrient document as a tree of static shapes, leaves first, and hands the root
 * shape to the loader. A new document is started from the root name alone, which has to match the
 * root shape.
 */
#include "exchange/export/binding/QltDocument_qlt.h"

namespace ExchangeShapes {

const TXmlShape& QltDict()
{
    static const TXmlShape group{QStringLiteral("QltGroup"), {"Hidden", "ParentID"}, {&ObjectHeader()}, false};
    static const TXmlShape groups{QStringLiteral("QltGroups"), {}, {&group}, false};
    // MeasureIDs and RoundDigits list the same attributes, so one binding class can serve both.
    static const TXmlShape measures{QStringLiteral("MeasureIDs"), {"MixedFeed", "Racion", "Premix"}, {}, false};
    static const TXmlShape digits{QStringLiteral("RoundDigits"), {"MixedFeed", "Racion", "Premix"}, {}, false};
    static const TXmlShape qlt{QStringLiteral("Qlt"), {"GroupID", "IsTraceElement", "ExternalID"}, {&ObjectHeaderWSN(), &measures, &digits}, false};
    static const TXmlShape list{QStringLiteral("QltList"), {}, {&qlt}, false};
    static const TXmlShape root{QStringLiteral("QltDict"), {}, {&FileHeader(), &groups, &list}, false};
    return root;
}

} // namespace ExchangeShapes

std::unique_ptr<TXMLDocument> NewQltDict() { return TXMLDocument::New("QltDict"); }

std::unique_ptr<TXMLDocument> LoadQltDict(const QByteArray& bytes) { return TXMLDocument::Load(bytes, "Qlt.xml", ExchangeShapes::QltDict()); }
