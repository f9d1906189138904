#pragma once
// The animal-kinds document "Beasts.xml": kinds, each after its parent,
// with the name of the package entry that holds its economic template.

#include "exchange/export/binding/CommonTypes_ct.h"
#include "exchange/export/binding/XmlProperties.h"

class TXMLBeastType_bst : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    PABULON_XML_INT(ParentID)
    // Empty: the kind has no template.
    PABULON_XML_TEXT(EconomicTemplateFile)
    TXMLObjectHeaderType_ct Header() { return TXMLObjectHeaderType_ct(Child("Header")); }
    TXMLObjectHeaderType_ct Header() const { return TXMLObjectHeaderType_ct(FindChild("Header")); }
};

class TXMLBeasts_bst : public TXMLCollection<TXMLBeastType_bst> {
public:
    TXMLBeasts_bst() = default;
    explicit TXMLBeasts_bst(pugi::xml_node n) : TXMLCollection(n, "Beast") {}
};

class TXMLBeastDictType_bst : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    TXMLBeasts_bst Beasts() { return TXMLBeasts_bst(Child("Beasts")); }
    TXMLBeasts_bst Beasts() const { return TXMLBeasts_bst(FindChild("Beasts")); }
};

// The entry of a kind's economic template.
QString BeastEconomicTemplateEntry(int beastID);

namespace ExchangeShapes {
const TXmlShape& BeastDict();
}

std::unique_ptr<TXMLDocument> NewBeastDict();
std::unique_ptr<TXMLDocument> LoadBeastDict(const QByteArray& bytes);
