#pragma once
// The typed bindings of the exchange documents stand on this: the value
// texts of the format (integers, decimals, Booleans, GUIDs, date-times),
// a binding over one element whose attributes and children are read and
// written by name, lists of items, the shape a document may have (what a
// reader accepts), and the document itself.
//
// Writing an absent value is never needed: a reader takes an absent
// element or attribute as empty (0, false, the empty text). Reading is
// strict where the text is there: a number that is no number, a Boolean
// outside "true"/"false"/"1"/"0", a GUID that is no GUID is refused
// (EPackageRefused) with the element and attribute named.

#include "exchange/export/ExchangeTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>
#include <memory>
#include <pugixml.hpp>
#include <vector>

// Value texts.
QString XmlIntText(qint64 value);
// Refuses NaN and infinities (EExchangeError naming `what`).
QString XmlFloatText(double value, const QString& what = QString());
QString XmlBoolText(bool value);
QString XmlGuidText(const QUuid& guid); // "{...}" upper case
// Local time with milliseconds and the offset ("Z" at UTC).
QString XmlDateTimeText(const QDateTime& value);
// The decimal text into `buffer` (32 bytes), no check: the caller refuses
// what is not finite.
const char* XmlFloatChars(double value, char* buffer);
// The texts read without a message: false for a text that is no value.
bool TryXmlToInt(const char* text, int& value);
bool TryXmlToFloat(const char* text, double& value);
bool TryXmlToBool(const char* text, bool& value);
// `what` names the place in messages ("Rcp/@Qnt").
int XmlToInt(const QString& text, const QString& what);
double XmlToFloat(const QString& text, const QString& what);
bool XmlToBool(const QString& text, const QString& what);
QUuid XmlToGuid(const QString& text, const QString& what);
QDateTime XmlToDateTime(const QString& text, const QString& what); // invalid when empty

// What a reader accepts of an element: its attributes, its children by
// name, whether it holds text. Anything else is refused.
struct TXmlShape {
    QString Name;
    std::vector<const char*> Attributes;
    std::vector<const TXmlShape*> Children;
    bool Text = false;
};
// Refuses (EPackageRefused) what the shape does not allow, naming the path.
void CheckXmlShape(const pugi::xml_node& node, const TXmlShape& shape, const QString& path = QString());

// One element. A getter of an absent attribute reads empty; a child getter
// creates the child when absent (so a writer sets values in the order it
// meets them); Find reads without creating.
class TXMLNodeBinding {
public:
    TXMLNodeBinding() = default;
    explicit TXMLNodeBinding(pugi::xml_node node) : FNode(node) {}

    pugi::xml_node Node() const { return FNode; }
    bool IsNull() const { return !FNode; }
    QString NodeName() const { return QString::fromUtf8(FNode.name()); }

    QString AttrText(const char* name) const;
    int AttrInt(const char* name) const;
    double AttrFloat(const char* name) const;
    bool AttrBool(const char* name) const;
    QUuid AttrGuid(const char* name) const;
    bool HasAttr(const char* name) const { return bool(FNode.attribute(name)); }
    void SetAttrText(const char* name, const QString& value);
    void SetAttrInt(const char* name, qint64 value);
    void SetAttrFloat(const char* name, double value);
    void SetAttrBool(const char* name, bool value);
    void SetAttrGuid(const char* name, const QUuid& value);
    // Append the attribute without looking for one of the name first (the
    // setters above replace it, comparing the name with every attribute
    // set so far): for a writer filling an element it has just made, each
    // attribute once (a debug build checks).
    void AddAttrText(const char* name, const QString& value);
    void AddAttrInt(const char* name, qint64 value);
    void AddAttrFloat(const char* name, double value);
    void AddAttrBool(const char* name, bool value);

    // Text of a child element.
    QString ChildText(const char* name) const;
    int ChildInt(const char* name) const;
    bool ChildBool(const char* name) const;
    void SetChildText(const char* name, const QString& value);
    void SetChildInt(const char* name, qint64 value);
    void SetChildBool(const char* name, bool value);

    pugi::xml_node Child(const char* name);           // created when absent
    pugi::xml_node FindChild(const char* name) const; // null when absent
    QString Where(const char* attr = nullptr) const;  // "Rcp/@Qnt" for messages

protected:
    pugi::xml_node FNode;

private:
    // The attribute a value is written to: a new one appended, or the one
    // of the name, made when absent.
    pugi::xml_attribute Attribute(const char* name, bool append) const;
    void WriteText(const char* name, const QString& value, bool append);
    void WriteInt(const char* name, qint64 value, bool append);
    void WriteFloat(const char* name, double value, bool append); // refuses what is not finite
    void WriteBool(const char* name, bool value, bool append);
};

// A list of item elements of one tag inside an element (the element itself
// or a child of it). Item is a binding constructible from a node.
template <typename Item>
class TXMLCollection : public TXMLNodeBinding {
public:
    TXMLCollection() = default;
    TXMLCollection(pugi::xml_node node, const char* itemTag) : TXMLNodeBinding(node), FTag(itemTag) {}

    int Count() const
    {
        int n = 0;
        for (pugi::xml_node c = FNode.child(FTag); c; c = c.next_sibling(FTag))
            ++n;
        return n;
    }
    Item operator[](int index) const
    {
        int i = 0;
        for (pugi::xml_node c = FNode.child(FTag); c; c = c.next_sibling(FTag), ++i)
            if (i == index)
                return Item(c);
        throw EArgumentOutOfRangeException(QStringLiteral("List index out of bounds (%1)").arg(index));
    }
    std::vector<Item> Items() const
    {
        std::vector<Item> items;
        for (pugi::xml_node c = FNode.child(FTag); c; c = c.next_sibling(FTag))
            items.emplace_back(c);
        return items;
    }
    Item Add() { return Item(FNode.append_child(FTag)); }
    Item Insert(int index)
    {
        if (index >= Count())
            return Add();
        return Item(FNode.insert_child_before(FTag, (*this)[index].Node()));
    }
    void Delete(int index) { FNode.remove_child((*this)[index].Node()); }
    void Clear()
    {
        while (pugi::xml_node c = FNode.child(FTag))
            FNode.remove_child(c);
    }

private:
    const char* FTag = "";
};

// One document in memory: made with its root in the package's namespace,
// or read from the bytes of a zip entry (well formed, no document type or
// entity declarations, the expected root in the namespace, the shape).
class TXMLDocument {
public:
    static std::unique_ptr<TXMLDocument> New(const char* rootName);
    static std::unique_ptr<TXMLDocument> Load(const QByteArray& bytes, const char* entryName, const TXmlShape& rootShape);

    pugi::xml_node Root() const { return FDoc.document_element(); }
    // UTF-8 with the declaration, no indentation.
    QByteArray Save() const;

private:
    pugi::xml_document FDoc;
};
