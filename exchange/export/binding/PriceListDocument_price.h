/*
 * Lays typed classes over the price-list document: the root leads to a flat collection of lists
 * and folders, a list to its rows, and a row to its nutrient values, nested ingredients and enzyme
 * effects. The bindings share the nodes of one document and hold no copies of rows, so a change
 * made through a row is a change to the document.
 */
#pragma once
// The price-list document "PriceLists.xml": price lists and folders of the
// price-list tree; a list's rows with their prices, their own nutrient
// values, nested ingredients and enzyme effects.

#include "exchange/export/binding/CommonTypes_ct.h"
#include "exchange/export/binding/XmlProperties.h"

class TXMLPriceQltType_price : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // The nutrient is identified by ID here, while the feed-programme document uses QltID for its
    // values; code that copies between the two has to map the names.
    PABULON_XML_INT(ID)
    PABULON_XML_FLOAT(Val)
    PABULON_XML_FLOAT(InDM)
    PABULON_XML_BOOL(IsCalc)
    PABULON_XML_INT(MeaID)
};

class TXMLPriceQltList_price : public TXMLCollection<TXMLPriceQltType_price> {
public:
    TXMLPriceQltList_price() = default;
    explicit TXMLPriceQltList_price(pugi::xml_node n) : TXMLCollection(n, "Qlt") {}
};

class TXMLPriceNestedIngredients_price : public TXMLCollection<TXMLNestedIngredientType_ct> {
public:
    TXMLPriceNestedIngredients_price() = default;
    // Same item class and item tag as in the feed-programme document; only the collection class is
    // declared separately.
    explicit TXMLPriceNestedIngredients_price(pugi::xml_node n) : TXMLCollection(n, "NestedIngredient") {}
};

class TXMLPriceRawType_price : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // Price and CurrPrice are separate attributes, and no conversion between them by CurrID takes
    // place here, so a writer supplies both.
    PABULON_XML_INT(HotRawID)
    PABULON_XML_INT(RawID)
    PABULON_XML_FLOAT(Price)
    PABULON_XML_FLOAT(CurrPrice)
    PABULON_XML_INT(CurrID)
    PABULON_XML_BOOL(Manual)
    PABULON_XML_BOOL(QltByDM)
    PABULON_XML_BOOL(TakeFromDictionary)
    TXMLPriceNestedIngredients_price NestedIngredingredientsList()
    {
        // The tag has to equal the one in the shared NestedIngredientList shape, letter for
        // letter.
        return TXMLPriceNestedIngredients_price(Child("NestedIngredingredientsList"));
    }
    TXMLPriceNestedIngredients_price NestedIngredingredientsList() const
    {
        return TXMLPriceNestedIngredients_price(FindChild("NestedIngredingredientsList"));
    }
    TXMLFermentAffectionListType_ct FmntAff() { return TXMLFermentAffectionListType_ct(Child("FmntAff")); }
    // Reached only through a const row; on a non-const row or a temporary the compiler picks the
    // Child overload above.
    TXMLFermentAffectionListType_ct FmntAff() const { return TXMLFermentAffectionListType_ct(FindChild("FmntAff")); }
    TXMLPriceQltList_price QltList() { return TXMLPriceQltList_price(Child("QltList")); }
    TXMLPriceQltList_price QltList() const { return TXMLPriceQltList_price(FindChild("QltList")); }
};

class TXMLPriceRawList_price : public TXMLCollection<TXMLPriceRawType_price> {
public:
    TXMLPriceRawList_price() = default;
    explicit TXMLPriceRawList_price(pugi::xml_node n) : TXMLCollection(n, "Raw") {}
};

class TXMLPriceListType_price : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // Lists and folders are the same element. Parent refers to another entry by number, so an
    // entry with Parent 3 belongs under the one with ID 3; nothing here checks that such an entry
    // exists or that the links form no cycle.
    PABULON_XML_INT(ID)
    PABULON_XML_INT(Parent)
    PABULON_XML_TEXT(Name)
    QUuid GUID() const { return AttrGuid("GUID"); }
    void SetGUID(const QUuid& v) { SetAttrGuid("GUID", v); }
    PABULON_XML_INT(ClientID)
    PABULON_XML_BOOL(IsGroup)
    PABULON_XML_INT(SequenceID)
    PABULON_XML_TEXT(CreationDate)
    TXMLPriceRawList_price RawList() { return TXMLPriceRawList_price(Child("RawList")); }
    // The shape allows this child on any entry, and no accessor ties it to IsGroup, so a reader
    // has to test the flag itself.
    TXMLPriceRawList_price RawList() const { return TXMLPriceRawList_price(FindChild("RawList")); }
};

class TXMLPriseLists_price : public TXMLCollection<TXMLPriceListType_price> {
public:
    TXMLPriseLists_price() = default;
    explicit TXMLPriseLists_price(pugi::xml_node n) : TXMLCollection(n, "PriceList") {}
};

class TXMLPriceListsDctType_price : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // The tag is part of the file format and appears with the same spelling in the shape; changing
    // only one of them would separate the accessor from the loaded element.
    TXMLPriseLists_price PriseLists() { return TXMLPriseLists_price(Child("PriseLists")); }
    TXMLPriseLists_price PriseLists() const { return TXMLPriseLists_price(FindChild("PriseLists")); }
};

namespace ExchangeShapes {
const TXmlShape& PriceListDict();
}

// Ownership passes to the caller, who keeps the document alive while lists or rows from it are in
// use.
std::unique_ptr<TXMLDocument> NewPriceListDict();
std::unique_ptr<TXMLDocument> LoadPriceListDict(const QByteArray& bytes);
