/*
 * Gives typed access to the elements of the products document: a binding class wraps one XML node,
 * and a collection class adds the tag name of the items it holds. A caller starts at
 * TXMLProdDictType_prod and walks down to groups, products or norms, getting a new binding by
 * value at each step. The child accessors come in pairs, the non-const one using Child and the
 * const one FindChild, so the constness of the binding decides which lookup runs. Bindings are
 * built from pugi::xml_node handles, which do not own the tree, so the TXMLDocument has to outlive
 * them.
 */
#pragma once
// The products document "Prod.xml": product groups, each after its parent,
// products (feeding standards) with their nutrient requirements and limits
// of single raw materials, and the raw input norm sets the products use
// (limits per raw-material group).

#include "exchange/export/binding/CommonTypes_ct.h"
#include "exchange/export/binding/XmlProperties.h"

class TXMLProdGroupType_prod : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // With the parent written first, a reader can resolve ParentID in one pass: a group 5 with
    // ParentID 2 comes after group 2.
    PABULON_XML_INT(ParentID)
    PABULON_XML_TEXT(OKP)
    PABULON_XML_TEXT(DirectionToUse)
    TXMLObjectHeaderType_ct Header() { return TXMLObjectHeaderType_ct(Child("Header")); }
    // Chosen when the binding is const. Declare a variable const if it is just read, since
    // otherwise overload resolution takes the Child version above.
    TXMLObjectHeaderType_ct Header() const { return TXMLObjectHeaderType_ct(FindChild("Header")); }
};

class TXMLProdGroups_prod : public TXMLCollection<TXMLProdGroupType_prod> {
public:
    // Has to be spelled out, because declaring the constructor below suppresses the implicit
    // default one.
    TXMLProdGroups_prod() = default;
    explicit TXMLProdGroups_prod(pugi::xml_node n) : TXMLCollection(n, "Grp") {}
};

class TXMLProdQltReqType_prod : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // The same names are listed in the RQ shape in ProdDict, so a new attribute belongs in both
    // places.
    PABULON_XML_INT(QltID)
    PABULON_XML_INT(QltID2)
    PABULON_XML_FLOAT(Min)
    PABULON_XML_FLOAT(Max)
    PABULON_XML_INT(MeasureID)
    PABULON_XML_BOOL(Balanced)
};

class TXMLQltRequirements_prod : public TXMLCollection<TXMLProdQltReqType_prod> {
public:
    TXMLQltRequirements_prod() = default;
    explicit TXMLQltRequirements_prod(pugi::xml_node n) : TXMLCollection(n, "RQ") {}
};

class TXMLProdInputNormType_prod : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // A limit on a single raw material, keyed by RawID, unlike the Value rows of the norm sets,
    // which are keyed by RawGroupID.
    PABULON_XML_INT(RawID)
    PABULON_XML_FLOAT(RawMin)
    PABULON_XML_FLOAT(RawMax)
};

class TXMLProdInputNorms_prod : public TXMLCollection<TXMLProdInputNormType_prod> {
public:
    TXMLProdInputNorms_prod() = default;
    explicit TXMLProdInputNorms_prod(pugi::xml_node n) : TXMLCollection(n, "ProdInputNorm") {}
};

class TXMLProdType_prod : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // DefaultStorageTime and DefaultUsabilityPeriod are bound as text, so reading them as a number
    // or a duration is left to the caller. RawInputNormID refers to a norm set stored elsewhere in
    // the document, not inside the product.
    PABULON_XML_TEXT(ExternalID)
    PABULON_XML_TEXT(Comment)
    PABULON_XML_INT(ProdGroupID)
    PABULON_XML_INT(ProdKindID)
    PABULON_XML_INT(BeastID)
    PABULON_XML_TEXT(NormativeDocument)
    PABULON_XML_TEXT(Certificate)
    PABULON_XML_TEXT(OKP)
    PABULON_XML_TEXT(DefaultStorageTime)
    PABULON_XML_TEXT(DefaultUsabilityPeriod)
    PABULON_XML_INT(RawInputNormID)
    TXMLObjectHeaderType_ct Header() { return TXMLObjectHeaderType_ct(Child("Header")); }
    TXMLObjectHeaderType_ct Header() const { return TXMLObjectHeaderType_ct(FindChild("Header")); }
    // KProd and ProdDestination share one binding type, so the string passed here is what tells
    // them apart, and it has to equal the one given to NameCollection in ProdDict.
    TXMLNameCollectionType_ct KProd() { return TXMLNameCollectionType_ct(Child("KProd")); }
    TXMLNameCollectionType_ct KProd() const { return TXMLNameCollectionType_ct(FindChild("KProd")); }
    TXMLNameCollectionType_ct ProdDestination() { return TXMLNameCollectionType_ct(Child("ProdDestination")); }
    TXMLNameCollectionType_ct ProdDestination() const { return TXMLNameCollectionType_ct(FindChild("ProdDestination")); }
    TXMLQltRequirements_prod QltRequirements() { return TXMLQltRequirements_prod(Child("QltRequirements")); }
    TXMLQltRequirements_prod QltRequirements() const { return TXMLQltRequirements_prod(FindChild("QltRequirements")); }
    // Holds the product's own limits per raw material; the limits per raw-material group are
    // reached through RawInputNormID.
    TXMLProdInputNorms_prod ProdInputNorms() { return TXMLProdInputNorms_prod(Child("ProdInputNorms")); }
    TXMLProdInputNorms_prod ProdInputNorms() const { return TXMLProdInputNorms_prod(FindChild("ProdInputNorms")); }
};

class TXMLProduction_prod : public TXMLCollection<TXMLProdType_prod> {
public:
    TXMLProduction_prod() = default;
    // The tag is that of the items, not of the list: n is the Production element and its children
    // are Prod.
    explicit TXMLProduction_prod(pugi::xml_node n) : TXMLCollection(n, "Prod") {}
};

class TXMLRawInputNormValueType_prod : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    PABULON_XML_INT(RawGroupID)
    PABULON_XML_FLOAT(Min)
    PABULON_XML_FLOAT(Max)
    PABULON_XML_FLOAT(OptimalMin)
    PABULON_XML_FLOAT(OptimalMax)
};

class TXMLValues_prod : public TXMLCollection<TXMLRawInputNormValueType_prod> {
public:
    TXMLValues_prod() = default;
    explicit TXMLValues_prod(pugi::xml_node n) : TXMLCollection(n, "Value") {}
};

class TXMLRawInputNormType_prod : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    PABULON_XML_INT(BeastID)
    TXMLObjectHeaderType_ct Header() { return TXMLObjectHeaderType_ct(Child("Header")); }
    TXMLObjectHeaderType_ct Header() const { return TXMLObjectHeaderType_ct(FindChild("Header")); }
    // The rows sit one level down: a norm with limits for two raw-material groups has one Values
    // element with two Value children.
    TXMLValues_prod Values() { return TXMLValues_prod(Child("Values")); }
    TXMLValues_prod Values() const { return TXMLValues_prod(FindChild("Values")); }
};

class TXMLRawInputNorms_prod : public TXMLCollection<TXMLRawInputNormType_prod> {
public:
    TXMLRawInputNorms_prod() = default;
    explicit TXMLRawInputNorms_prod(pugi::xml_node n) : TXMLCollection(n, "Norm") {}
};

class TXMLProdDictType_prod : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    TXMLProdGroups_prod ProdGroups() { return TXMLProdGroups_prod(Child("ProdGroups")); }
    TXMLProdGroups_prod ProdGroups() const { return TXMLProdGroups_prod(FindChild("ProdGroups")); }
    TXMLProduction_prod Production() { return TXMLProduction_prod(Child("Production")); }
    TXMLProduction_prod Production() const { return TXMLProduction_prod(FindChild("Production")); }
    TXMLRawInputNorms_prod RawInputNorms() { return TXMLRawInputNorms_prod(Child("RawInputNorms")); }
    TXMLRawInputNorms_prod RawInputNorms() const { return TXMLRawInputNorms_prod(FindChild("RawInputNorms")); }
};

namespace ExchangeShapes {
const TXmlShape& ProdDict();
}

// Ownership passes to the caller through the unique_ptr, and destroying the document ends the use
// of the bindings taken from it.
std::unique_ptr<TXMLDocument> NewProdDict();
std::unique_ptr<TXMLDocument> LoadProdDict(const QByteArray& bytes);
