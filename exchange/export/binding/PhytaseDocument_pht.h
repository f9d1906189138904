/*
 * Models the phytase tables as nested collections: sets hold tensors, a tensor holds nutrients, a
 * nutrient holds dose points. The classes between the outer list and the points are items of the
 * level above and collections of the level below at once, so their key attributes sit on the
 * element that contains the next level.
 */
#pragma once
// The dose-response document "PhytaseTensor.xml": sets of phytase tables,
// per animal kind one table, per nutrient a curve of coefficients by dose.
// A set carries its id, name and GUID as attributes of its own element.

#include "exchange/export/binding/CommonTypes_ct.h"
#include "exchange/export/binding/XmlProperties.h"

class TXMLPhytaseTensorValueType_pht : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // One point of a curve. Neither class sorts the points by dose or looks for a repeated dose,
    // so code that needs an order has to establish it.
    PABULON_XML_FLOAT(Dose)
    PABULON_XML_FLOAT(Coeff)
};

class TXMLPhytaseTensorQltType_pht : public TXMLCollection<TXMLPhytaseTensorValueType_pht> {
public:
    TXMLPhytaseTensorQltType_pht() = default;
    explicit TXMLPhytaseTensorQltType_pht(pugi::xml_node n) : TXMLCollection(n, "Val") {}
    // These attributes hold for the whole curve and are not repeated on its points.
    PABULON_XML_INT(QltID)
    PABULON_XML_INT(MeasureID)
};

class TXMLPhytaseTensorType_pht : public TXMLCollection<TXMLPhytaseTensorQltType_pht> {
public:
    TXMLPhytaseTensorType_pht() = default;
    explicit TXMLPhytaseTensorType_pht(pugi::xml_node n) : TXMLCollection(n, "Qlt") {}
    PABULON_XML_INT(BeastID)
};

class TXMLPhytaseTensorListType_pht : public TXMLCollection<TXMLPhytaseTensorType_pht> {
public:
    TXMLPhytaseTensorListType_pht() = default;
    explicit TXMLPhytaseTensorListType_pht(pugi::xml_node n) : TXMLCollection(n, "Tensor") {}
    // Unlike objects with a separate Header child, a set has a single Name and no names per
    // language.
    PABULON_XML_INT(ID)
    PABULON_XML_TEXT(Name)
    QUuid GUID() const { return AttrGuid("GUID"); }
    void SetGUID(const QUuid& v) { SetAttrGuid("GUID", v); }
};

class TXMLPhytaseTensorLists_pht : public TXMLCollection<TXMLPhytaseTensorListType_pht> {
public:
    TXMLPhytaseTensorLists_pht() = default;
    explicit TXMLPhytaseTensorLists_pht(pugi::xml_node n) : TXMLCollection(n, "PhytaseTensorList") {}
};

class TXMLPhytaseDctType_pht : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    TXMLPhytaseTensorLists_pht PhytaseTensorLists() { return TXMLPhytaseTensorLists_pht(Child("PhytaseTensorLists")); }
    TXMLPhytaseTensorLists_pht PhytaseTensorLists() const { return TXMLPhytaseTensorLists_pht(FindChild("PhytaseTensorLists")); }
};

namespace ExchangeShapes {
const TXmlShape& PhytaseDct();
}

// The result is the sole owner of the tree; bindings taken from it must not outlive it.
std::unique_ptr<TXMLDocument> NewPhytaseDct();
std::unique_ptr<TXMLDocument> LoadPhytaseDct(const QByteArray& bytes);
