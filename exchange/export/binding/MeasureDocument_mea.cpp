/*
 * Defines the accepted tree of the units document and creates or loads that document under the
 * root MeasureDict.
 */
#include "exchange/export/binding/MeasureDocument_mea.h"

namespace ExchangeShapes {

const TXmlShape& MeasureDict()
{
    // This Header is the object header with names, not the file header that the root holds under
    // the same tag. The shape also accepts Names directly under Unit.
    static const TXmlShape unit{QStringLiteral("Unit"), {"MeasureType", "RoundDigits"}, {&ObjectHeader(), &NameCollection("Names")}, false};
    static const TXmlShape units{QStringLiteral("MeasureUnits"), {}, {&unit}, false};
    // SameType and DiffType both point at this one shape, so an attribute added here is accepted
    // in both.
    static const TXmlShape coeff{QStringLiteral("Coeff"), {"ID_From", "ID_To", "Coeff"}, {}, false};
    static const TXmlShape same{QStringLiteral("SameType"), {}, {&coeff}, false};
    static const TXmlShape diff{QStringLiteral("DiffType"), {}, {&coeff}, false};
    static const TXmlShape conversions{QStringLiteral("Conversions"), {}, {&same, &diff}, false};
    static const TXmlShape root{QStringLiteral("MeasureDict"), {}, {&FileHeader(), &units, &conversions}, false};
    return root;
}

} // namespace ExchangeShapes

std::unique_ptr<TXMLDocument> NewMeasureDict() { return TXMLDocument::New("MeasureDict"); }

std::unique_ptr<TXMLDocument> LoadMeasureDict(const QByteArray& bytes)
{
    return TXMLDocument::Load(bytes, "MeasureUnits.xml", ExchangeShapes::MeasureDict());
}
