#pragma once
// The units-of-measure document "MeasureUnits.xml": the units the package's
// other objects use, each with its kind and rounding digits. The element of
// conversion coefficients is declared for readers of other writers; this
// program writes none and reads none.

#include "exchange/export/binding/CommonTypes_ct.h"
#include "exchange/export/binding/XmlProperties.h"

class TXMLMeasureUnitType_mea : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    PABULON_XML_INT(MeasureType)
    PABULON_XML_INT(RoundDigits)
    // The unit's name is in the header's names.
    TXMLObjectHeaderType_ct Header() { return TXMLObjectHeaderType_ct(Child("Header")); }
    TXMLObjectHeaderType_ct Header() const { return TXMLObjectHeaderType_ct(FindChild("Header")); }
};

class TXMLMeasureUnits_mea : public TXMLCollection<TXMLMeasureUnitType_mea> {
public:
    TXMLMeasureUnits_mea() = default;
    explicit TXMLMeasureUnits_mea(pugi::xml_node n) : TXMLCollection(n, "Unit") {}
};

class TXMLMeasureDictType_mea : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    TXMLFileHeaderType_ct Header() { return TXMLFileHeaderType_ct(Child("Header")); }
    TXMLMeasureUnits_mea MeasureUnits() { return TXMLMeasureUnits_mea(Child("MeasureUnits")); }
    TXMLMeasureUnits_mea MeasureUnits() const { return TXMLMeasureUnits_mea(FindChild("MeasureUnits")); }
};

namespace ExchangeShapes {
const TXmlShape& MeasureDict();
}

std::unique_ptr<TXMLDocument> NewMeasureDict();
std::unique_ptr<TXMLDocument> LoadMeasureDict(const QByteArray& bytes);
