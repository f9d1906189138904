/*
 * Binds the nutrient document's elements to typed accessors, from the root down to the groups on
 * one side and the nutrients on the other. A nutrient keeps its units and its rounding digits in
 * two child elements with one common layout. As the bindings refer to nodes inside a TXMLDocument,
 * they are usable just as long as that document exists.
 */
#pragma once
// The nutrient document "Qlt.xml": nutrient groups, each after its parent,
// and nutrients with their group, their three units (compound feeds,
// rations, premixes) and their rounding digits.

#include "exchange/export/binding/CommonTypes_ct.h"
#include "exchange/export/binding/XmlProperties.h"

class TXMLQltGroupType_qlt : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // A group the dictionary's tree does not show; read as an ordinary group.
    PABULON_XML_BOOL(Hidden)
    PABULON_XML_INT(ParentID)
    TXMLObjectHeaderType_ct Header() { return TXMLObjectHeaderType_ct(Child("Header")); }
    TXMLObjectHeaderType_ct Header() const { return TXMLObjectHeaderType_ct(FindChild("Header")); }
};

class TXMLQltGroups_qlt : public TXMLCollection<TXMLQltGroupType_qlt> {
public:
    TXMLQltGroups_qlt() = default;
    explicit TXMLQltGroups_qlt(pugi::xml_node n) : TXMLCollection(n, "QltGroup") {}
};

// The same three attributes for the units and for the rounding digits.
class TXMLQltKindsType_qlt : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // One integer for each of the three uses. For example, MixedFeed 2 and Premix 4 under
    // RoundDigits mean different rounding for the same nutrient in the two uses.
    PABULON_XML_INT(MixedFeed)
    PABULON_XML_INT(Racion)
    PABULON_XML_INT(Premix)
};
using TXMLMeasureIDsType_qlt = TXMLQltKindsType_qlt;
using TXMLQltRoundDigitsType_qlt = TXMLQltKindsType_qlt;

class TXMLQltType_qlt : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    PABULON_XML_INT(GroupID)
    PABULON_XML_BOOL(IsTraceElement)
    PABULON_XML_TEXT(ExternalID)
    TXMLObjectHeaderWSNType_ct Header() { return TXMLObjectHeaderWSNType_ct(Child("Header")); }
    // The nutrient's header has the WSN type while the group's has the plain one; this follows
    // QltDict, where the shapes are ObjectHeaderWSN and ObjectHeader.
    TXMLObjectHeaderWSNType_ct Header() const { return TXMLObjectHeaderWSNType_ct(FindChild("Header")); }
    TXMLMeasureIDsType_qlt MeasureIDs() { return TXMLMeasureIDsType_qlt(Child("MeasureIDs")); }
    TXMLMeasureIDsType_qlt MeasureIDs() const { return TXMLMeasureIDsType_qlt(FindChild("MeasureIDs")); }
    // Both aliases name one class, so the compiler does not notice units passed where digits are
    // expected; the element name given here is the sole difference.
    TXMLQltRoundDigitsType_qlt RoundDigits() { return TXMLQltRoundDigitsType_qlt(Child("RoundDigits")); }
    TXMLQltRoundDigitsType_qlt RoundDigits() const { return TXMLQltRoundDigitsType_qlt(FindChild("RoundDigits")); }
};

class TXMLQltList_qlt : public TXMLCollection<TXMLQltType_qlt> {
public:
    TXMLQltList_qlt() = default;
    // The raw-material document has a Qlt element too, with other attributes, so the two documents
    // have separate classes for it.
    explicit TXMLQltList_qlt(pugi::xml_node n) : TXMLCollection(n, "Qlt") {}
};

class TXMLQltDictType_qlt : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    TXMLQltGroups_qlt QltGroups() { return TXMLQltGroups_qlt(Child("QltGroups")); }
    TXMLQltGroups_qlt QltGroups() const { return TXMLQltGroups_qlt(FindChild("QltGroups")); }
    TXMLQltList_qlt QltList() { return TXMLQltList_qlt(Child("QltList")); }
    TXMLQltList_qlt QltList() const { return TXMLQltList_qlt(FindChild("QltList")); }
};

namespace ExchangeShapes {
const TXmlShape& QltDict();
}

std::unique_ptr<TXMLDocument> NewQltDict();
std::unique_ptr<TXMLDocument> LoadQltDict(const QByteArray& bytes);
