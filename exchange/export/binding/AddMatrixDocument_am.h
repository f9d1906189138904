/*
 * Gives typed access to the matrix document, each class wrapping one XML element and reaching its
 * attributes and children by name. The path runs from the root through the list to a matrix, and
 * from there to its header, columns, rows and coefficients. Repeated elements are reached through
 * collections that are told the tag of their items. The names used here also stand in the shape
 * given to loading, so a renamed tag or attribute has to change in both.
 */
#pragma once
// The enzyme additivity matrix document "AddMatrix.xml": matrices with their
// columns (sets of nutrients or nutrient groups), rows (sets of enzyme
// categories) and coefficients, which name their column and row by the ids
// written in the same matrix.

#include "exchange/export/binding/CommonTypes_ct.h"
#include "exchange/export/binding/XmlProperties.h"

class TXMLQltOrGrpIDType_am : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    PABULON_XML_INT(QltID)
    PABULON_XML_INT(QltGroupID)
};

// A column is a collection of its entries and also carries an ID of its own. With ID 3 and two
// QltOrGrpID entries it is still one column, which a coefficient names by ColID 3.
class TXMLColumnType_am : public TXMLCollection<TXMLQltOrGrpIDType_am> {
public:
    TXMLColumnType_am() = default;
    explicit TXMLColumnType_am(pugi::xml_node n) : TXMLCollection(n, "QltOrGrpID") {}
    PABULON_XML_INT(ID)
};

class TXMLColumns_am : public TXMLCollection<TXMLColumnType_am> {
public:
    TXMLColumns_am() = default;
    explicit TXMLColumns_am(pugi::xml_node n) : TXMLCollection(n, "Col") {}
};

// Unlike a column, a row is not itself the collection: its category ids lie one level deeper, in
// the FmntCat list.
class TXMLRowType_am : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    PABULON_XML_INT(ID)
    TXMLIDListType_ct FmntCat() { return TXMLIDListType_ct(Child("FmntCat")); }
    TXMLIDListType_ct FmntCat() const { return TXMLIDListType_ct(FindChild("FmntCat")); }
};

class TXMLRows_am : public TXMLCollection<TXMLRowType_am> {
public:
    TXMLRows_am() = default;
    explicit TXMLRows_am(pugi::xml_node n) : TXMLCollection(n, "Row") {}
};

// Cells form a flat list instead of being nested in their row. ColID and RowID are ids and not
// positions, and nothing here resolves them, so a reader has to look them up among the matrix's
// columns and rows.
class TXMLCoefficientType_am : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    PABULON_XML_INT(ColID)
    PABULON_XML_INT(RowID)
    PABULON_XML_INT(FmntCatID)
    PABULON_XML_FLOAT(Value)
};

class TXMLCoeffs_am : public TXMLCollection<TXMLCoefficientType_am> {
public:
    TXMLCoeffs_am() = default;
    explicit TXMLCoeffs_am(pugi::xml_node n) : TXMLCollection(n, "Coeff") {}
};

class TXMLAdditivityMatrixType_am : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    TXMLObjectHeaderType_ct Header() { return TXMLObjectHeaderType_ct(Child("Header")); }
    TXMLObjectHeaderType_ct Header() const { return TXMLObjectHeaderType_ct(FindChild("Header")); }
    TXMLColumns_am Columns() { return TXMLColumns_am(Child("Columns")); }
    TXMLColumns_am Columns() const { return TXMLColumns_am(FindChild("Columns")); }
    TXMLRows_am Rows() { return TXMLRows_am(Child("Rows")); }
    TXMLRows_am Rows() const { return TXMLRows_am(FindChild("Rows")); }
    TXMLCoeffs_am Coeffs() { return TXMLCoeffs_am(Child("Coeffs")); }
    TXMLCoeffs_am Coeffs() const { return TXMLCoeffs_am(FindChild("Coeffs")); }
};

class TXMLAdditivityMatrixList_am : public TXMLCollection<TXMLAdditivityMatrixType_am> {
public:
    TXMLAdditivityMatrixList_am() = default;
    explicit TXMLAdditivityMatrixList_am(pugi::xml_node n) : TXMLCollection(n, "AddMatrix") {}
};

class TXMLAdditivityMatrixDctType_am : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    TXMLAdditivityMatrixList_am AdditivityMatrixList() { return TXMLAdditivityMatrixList_am(Child("AdditivityMatrixList")); }
    TXMLAdditivityMatrixList_am AdditivityMatrixList() const { return TXMLAdditivityMatrixList_am(FindChild("AdditivityMatrixList")); }
};

namespace ExchangeShapes {
const TXmlShape& AdditivityMatrixDct();
}

// The caller owns the returned document and must keep it while using views of its nodes, since a
// pugi::xml_node does not own what it refers to.
std::unique_ptr<TXMLDocument> NewAdditivityMatrixDct();
std::unique_ptr<TXMLDocument> LoadAdditivityMatrixDct(const QByteArray& bytes);
