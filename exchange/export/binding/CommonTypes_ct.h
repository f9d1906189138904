/*
 * Typed views over pugixml nodes: getters ask the node, setters write to it, and no class here
 * declares a data field of its own. Bindings are returned by value and still edit the document,
 * because a pugixml node is only a handle; the document that owns the nodes has to outlive them.
 * Where a child has two accessors, the non-const one goes through Child and the const one through
 * FindChild. Collections fix the tag of their items in the constructor. The shapes declared at the
 * end describe the same tags for loading, so a renamed tag has to change on both sides.
 */
#pragma once
// The element types several exchange documents share: the file header
// that opens every document, the object headers with their names per
// language, id lists, the enzyme effects of a raw material or a line, the
// nested ingredient. Each attribute and child is a property of its name.

#include "exchange/export/binding/XmlBinding.h"

// The two numbers are independent attributes: neither setter looks at the other, so the caller
// keeps them consistent.
class TXMLVersionType_ct : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    int Version() const { return AttrInt("Version"); }
    void SetVersion(int v) { SetAttrInt("Version", v); }
    int MinVersion() const { return AttrInt("MinVersion"); }
    void SetMinVersion(int v) { SetAttrInt("MinVersion", v); }
};

// "Header" of every root and each "File" of the header document.
class TXMLFileHeaderType_ct : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // Type, AddInfo and FileName are child elements, whereas the numbers under Version are
    // attributes of that child.
    QString Type() const { return ChildText("Type"); }
    void SetType(const QString& v) { SetChildText("Type", v); }
    int AddInfo() const { return ChildInt("AddInfo"); }
    void SetAddInfo(int v) { SetChildInt("AddInfo", v); }
    QString FileName() const { return ChildText("FileName"); }
    void SetFileName(const QString& v) { SetChildText("FileName", v); }
    TXMLVersionType_ct Version() { return TXMLVersionType_ct(Child("Version")); }
    // The overload follows the constness of the object, not whether the caller reads or writes. A
    // header returned by value is a non-const temporary, so a chained Version() takes the overload
    // above; bind the header to a const variable to get the FindChild lookup.
    TXMLVersionType_ct Version() const { return TXMLVersionType_ct(FindChild("Version")); }
};

class TXMLStringValueWithLanguageType_ct : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    QString Lng() const { return AttrText("Lng"); }
    void SetLng(const QString& v) { SetAttrText("Lng", v); }
    QString Value() const { return AttrText("Value"); }
    void SetValue(const QString& v) { SetAttrText("Value", v); }
};

class TXMLNameCollectionType_ct : public TXMLCollection<TXMLStringValueWithLanguageType_ct> {
public:
    TXMLNameCollectionType_ct() = default;
    // The item tag is fixed here while the caller picks the container element, which is how Names
    // and ShortNames share this class.
    explicit TXMLNameCollectionType_ct(pugi::xml_node node) : TXMLCollection(node, "Name") {}
    // The first name whose language is `lng`, character for character; empty when none.
    QString NameIn(const QString& lng) const;
};

class TXMLObjectHeaderType_ct : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    int ID() const { return AttrInt("ID"); }
    void SetID(int v) { SetAttrInt("ID", v); }
    int SequenceID() const { return AttrInt("SequenceID"); }
    void SetSequenceID(int v) { SetAttrInt("SequenceID", v); }
    QUuid GUID() const { return AttrGuid("GUID"); }
    void SetGUID(const QUuid& v) { SetAttrGuid("GUID", v); }
    TXMLNameCollectionType_ct Names() { return TXMLNameCollectionType_ct(Child("Names")); }
    TXMLNameCollectionType_ct Names() const { return TXMLNameCollectionType_ct(FindChild("Names")); }
};

// The header of objects with short names of their own.
class TXMLObjectHeaderWSNType_ct : public TXMLObjectHeaderType_ct {
public:
    using TXMLObjectHeaderType_ct::TXMLObjectHeaderType_ct;
    TXMLNameCollectionType_ct ShortNames() { return TXMLNameCollectionType_ct(Child("ShortNames")); }
    TXMLNameCollectionType_ct ShortNames() const { return TXMLNameCollectionType_ct(FindChild("ShortNames")); }
    // True as soon as the element exists, even with no name inside it.
    bool HasShortNames() const { return bool(FindChild("ShortNames")); }
};

class TXMLIDItem_ct : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // The number is the element's own text, so Where() gets no attribute name. Without any text
    // pugixml gives an empty string, not null, and XmlToInt decides what that means.
    int Value() const { return XmlToInt(QString::fromUtf8(FNode.text().get()), Where()); }
    // The temporary UTF-8 buffer lives until the end of the statement and pugixml copies the
    // characters, so no dangling pointer remains.
    void SetValue(int v) { FNode.text().set(XmlIntText(v).toUtf8().constData()); }
};

class TXMLIDListType_ct : public TXMLCollection<TXMLIDItem_ct> {
public:
    TXMLIDListType_ct() = default;
    explicit TXMLIDListType_ct(pugi::xml_node node) : TXMLCollection(node, "ID") {}
    // Add() returns a temporary binding, and SetValue writes through its handle into the document.
    // Duplicates are not looked for: adding 7 twice calls Add() twice.
    void AddID(int id) { Add().SetValue(id); }
};

class TXMLFermentAffectionQltType_ct : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    int QltID() const { return AttrInt("QltID"); }
    void SetQltID(int v) { SetAttrInt("QltID", v); }
    int QltGroupID() const { return AttrInt("QltGroupID"); }
    void SetQltGroupID(int v) { SetAttrInt("QltGroupID", v); }
    double QltDiff() const { return AttrFloat("QltDiff"); }
    void SetQltDiff(double v) { SetAttrFloat("QltDiff", v); }
};

// Both a collection and a node with attributes: the raw group and the range sit on the same
// element that holds the AffQlt items.
class TXMLFermentAffectionType_ct : public TXMLCollection<TXMLFermentAffectionQltType_ct> {
public:
    TXMLFermentAffectionType_ct() = default;
    explicit TXMLFermentAffectionType_ct(pugi::xml_node node) : TXMLCollection(node, "AffQlt") {}
    int RawGroupID() const { return AttrInt("RawGroupID"); }
    void SetRawGroupID(int v) { SetAttrInt("RawGroupID", v); }
    // The bounds are stored separately; setting one does not compare it with the other.
    double EffectiveMin() const { return AttrFloat("EffectiveMin"); }
    void SetEffectiveMin(double v) { SetAttrFloat("EffectiveMin", v); }
    double EffectiveMax() const { return AttrFloat("EffectiveMax"); }
    void SetEffectiveMax(double v) { SetAttrFloat("EffectiveMax", v); }
};

// "FmntAff".
class TXMLFermentAffectionListType_ct : public TXMLCollection<TXMLFermentAffectionType_ct> {
public:
    TXMLFermentAffectionListType_ct() = default;
    explicit TXMLFermentAffectionListType_ct(pugi::xml_node node) : TXMLCollection(node, "FA") {}
};

class TXMLNestedIngredientType_ct : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    int RawID() const { return AttrInt("RawID"); }
    void SetRawID(int v) { SetAttrInt("RawID", v); }
    double Percent() const { return AttrFloat("Percent"); }
    void SetPercent(double v) { SetAttrFloat("Percent", v); }
};

// The shapes a reader accepts of these types.
namespace ExchangeShapes {
// Parent shapes with static lifetime keep the address of what these functions return, so the
// returned object has to live as long as they do.
const TXmlShape& FileHeader(const char* tag = "Header");
const TXmlShape& NameCollection(const char* tag);
const TXmlShape& ObjectHeader();    // "Header" with "Names"
const TXmlShape& ObjectHeaderWSN(); // "Header" with "Names" and "ShortNames"
const TXmlShape& IDList(const char* tag);
const TXmlShape& FermentAffectionList(); // "FmntAff"
const TXmlShape& NestedIngredientList(); // "NestedIngredingredientsList"
} // namespace ExchangeShapes
