#pragma once
// The typed view of a UI language file: one handle class per element kind
// over a shared XML document. Handles are cheap to copy and keep the
// document alive. Reading follows the automatic node creation of the
// original binding: asking for a missing child list or attribute adds an
// empty one to the document in memory; a missing integer, boolean or date
// attribute fails to convert (EConvertError).
//
// <MetaInfo AppVersion CreationDate LastModificationDate FormatVersion LngCode LngName>
//   <Forms><Form ClassName Name><Components><Component Name ClassName IsFrame>
//          <Properties><Property Name PropKind Val Hash/>...
//   <Strings><String StrID Val Hash/>...

#include "platform/base/Exceptions.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

// A file that is missing, unreadable or not well-formed XML.
PABULON_EXCEPTION_CLASS(EDOMParseError, Exception)
// A document whose root element is not the expected one.
PABULON_EXCEPTION_CLASS(EIntfCastError, Exception)

// One element of a document.
class IXMLNode {
public:
    IXMLNode() = default;
    IXMLNode(std::shared_ptr<pugi::xml_document> doc, pugi::xml_node_struct* node)
        : FDoc(std::move(doc)), FNode(node) {}

    bool IsNull() const { return FNode == nullptr; }
    explicit operator bool() const { return !IsNull(); }
    bool operator==(const IXMLNode& other) const { return FNode == other.FNode; }
    QString NodeName() const;
    const std::shared_ptr<pugi::xml_document>& Document() const { return FDoc; }
    pugi::xml_node_struct* Node() const { return FNode; }

protected:
    QString TextAttr(const char* name) const;
    void SetTextAttr(const char* name, const QString& value) const;
    int IntAttr(const char* name) const;
    void SetIntAttr(const char* name, int value) const;
    bool BoolAttr(const char* name) const;
    void SetBoolAttr(const char* name, bool value) const;
    QDateTime DateAttr(const char* name) const;
    void SetDateAttr(const char* name, const QDateTime& value) const;
    // The first child element of that name, created when missing.
    pugi::xml_node_struct* ChildList(const char* name) const;

    std::shared_ptr<pugi::xml_document> FDoc;
    pugi::xml_node_struct* FNode = nullptr;
};

// The untyped part of a list element: it counts only its item elements.
class TXMLListBase : public IXMLNode {
public:
    TXMLListBase() = default;
    TXMLListBase(std::shared_ptr<pugi::xml_document> doc, pugi::xml_node_struct* node, const char* itemTag)
        : IXMLNode(std::move(doc), node), FItemTag(itemTag) {}

    int Count() const;
    void Clear() const;
    // The item elements in document order.
    std::vector<pugi::xml_node_struct*> ItemNodes() const;
    void Delete(int index) const;

protected:
    pugi::xml_node_struct* ItemAt(int index) const; // throws EArgumentOutOfRangeException
    pugi::xml_node_struct* AddItem() const;
    pugi::xml_node_struct* InsertItem(int index) const;
    void RemoveItem(pugi::xml_node_struct* item) const;

    const char* FItemTag = "";
};

// A list of typed items; the item type names its element (kItemTag).
template <typename TItem>
class IXMLNodeList : public TXMLListBase {
public:
    IXMLNodeList() = default;
    IXMLNodeList(std::shared_ptr<pugi::xml_document> doc, pugi::xml_node_struct* node)
        : TXMLListBase(std::move(doc), node, TItem::kItemTag) {}
    TItem Item(int index) const { return TItem(FDoc, ItemAt(index)); }
    TItem operator[](int index) const { return Item(index); }
    std::vector<TItem> Items() const
    {
        std::vector<TItem> items;
        for (pugi::xml_node_struct* node : ItemNodes())
            items.emplace_back(FDoc, node);
        return items;
    }
    TItem Add() const { return TItem(FDoc, AddItem()); }
    TItem Insert(int index) const { return TItem(FDoc, InsertItem(index)); }
    void Remove(const TItem& item) const { RemoveItem(item.Node()); }
};

// An element holding a translated text: a Property of a form or a String.
class IXMLTransNode : public IXMLNode {
public:
    using IXMLNode::IXMLNode;
    QString Val() const { return TextAttr("Val"); }
    void SetVal(const QString& v) const { SetTextAttr("Val", v); }
    QString Hash() const { return TextAttr("Hash"); }
    void SetHash(const QString& v) const { SetTextAttr("Hash", v); }
};

class IXMLPropertyType : public IXMLTransNode {
public:
    static constexpr const char* kItemTag = "Property";
    using IXMLTransNode::IXMLTransNode;
    QString Name() const { return TextAttr("Name"); }
    void SetName(const QString& v) const { SetTextAttr("Name", v); }
    int PropKind() const { return IntAttr("PropKind"); }
    void SetPropKind(int v) const { SetIntAttr("PropKind", v); }
};
using IXMLPropertyList = IXMLNodeList<IXMLPropertyType>;

class IXMLComponentType : public IXMLNode {
public:
    static constexpr const char* kItemTag = "Component";
    using IXMLNode::IXMLNode;
    QString Name() const { return TextAttr("Name"); }
    void SetName(const QString& v) const { SetTextAttr("Name", v); }
    QString ClassName() const { return TextAttr("ClassName"); }
    void SetClassName(const QString& v) const { SetTextAttr("ClassName", v); }
    bool IsFrame() const { return BoolAttr("IsFrame"); }
    void SetIsFrame(bool v) const { SetBoolAttr("IsFrame", v); }
    IXMLPropertyList Properties() const { return {FDoc, ChildList("Properties")}; }
};
using IXMLComponentList = IXMLNodeList<IXMLComponentType>;

class IXMLFormType : public IXMLNode {
public:
    static constexpr const char* kItemTag = "Form";
    using IXMLNode::IXMLNode;
    QString ClassName() const { return TextAttr("ClassName"); }
    void SetClassName(const QString& v) const { SetTextAttr("ClassName", v); }
    QString Name() const { return TextAttr("Name"); }
    void SetName(const QString& v) const { SetTextAttr("Name", v); }
    IXMLComponentList Components() const { return {FDoc, ChildList("Components")}; }
    IXMLPropertyList Properties() const { return {FDoc, ChildList("Properties")}; }
};
using IXMLFormList = IXMLNodeList<IXMLFormType>;

class IXMLStringTBLType : public IXMLTransNode {
public:
    static constexpr const char* kItemTag = "String";
    using IXMLTransNode::IXMLTransNode;
    QString StrID() const { return TextAttr("StrID"); }
    void SetStrID(const QString& v) const { SetTextAttr("StrID", v); }
};
using IXMLStringListType = IXMLNodeList<IXMLStringTBLType>;

// The root of a language file: the descriptive attributes both kinds of
// language file carry, and saving the whole document.
class IXMLLngRoot : public IXMLNode {
public:
    using IXMLNode::IXMLNode;
    QDateTime CreationDate() const { return DateAttr("CreationDate"); }
    void SetCreationDate(const QDateTime& v) const { SetDateAttr("CreationDate", v); }
    QDateTime LastModificationDate() const { return DateAttr("LastModificationDate"); }
    void SetLastModificationDate(const QDateTime& v) const { SetDateAttr("LastModificationDate", v); }
    int FormatVersion() const { return IntAttr("FormatVersion"); }
    void SetFormatVersion(int v) const { SetIntAttr("FormatVersion", v); }
    QString LngCode() const { return TextAttr("LngCode"); }
    void SetLngCode(const QString& v) const { SetTextAttr("LngCode", v); }
    QString LngName() const { return TextAttr("LngName"); }
    void SetLngName(const QString& v) const { SetTextAttr("LngName", v); }

    // Writes the whole document (UTF-8 unless its declaration says otherwise).
    void SaveToFile(const QString& fileName) const;
    QString SaveToString() const;
};

class IXMLMetaInfo : public IXMLLngRoot {
public:
    using IXMLLngRoot::IXMLLngRoot;
    QString AppVersion() const { return TextAttr("AppVersion"); }
    void SetAppVersion(const QString& v) const { SetTextAttr("AppVersion", v); }
    IXMLFormList Forms() const { return {FDoc, ChildList("Forms")}; }
    IXMLStringListType Strings() const { return {FDoc, ChildList("Strings")}; }
};

// The document handling both typed views share (this one and the report
// language file's).
namespace xml_meta_detail {
std::shared_ptr<pugi::xml_document> ParseDocument(const QByteArray& bytes, const QString& source);
std::shared_ptr<pugi::xml_document> LoadDocument(const QString& fileName);
// The root element; EIntfCastError when it has another name.
pugi::xml_node_struct* RootElement(const pugi::xml_document& doc, const char* rootName, const QString& source);
QString SaveDocument(const pugi::xml_document& doc);
void SaveDocumentToFile(const pugi::xml_document& doc, const QString& fileName);
} // namespace xml_meta_detail

// Loads a language file; raises EDOMParseError for a missing, unreadable
// or malformed file and EIntfCastError when the root is not "MetaInfo".
IXMLMetaInfo LoadMetaInfo(const QString& fileName);
// The same from XML text in memory.
IXMLMetaInfo LoadMetaInfoFromString(const QString& xml);

// The kinds of FindTransNode.
enum TTransNodeKind { tnkForm = 1, tnkString = 2 };
// The name under which a form's own properties are listed beside its components.
inline constexpr const char* kObjectPropertiesName = "Object properties";

// The entry of a form property (kind 1, by the Form's Name) or of a message
// (kind 2, by StrID); a null node when there is none. Exact comparisons.
IXMLTransNode FindTransNode(const IXMLMetaInfo& doc, int kind, const QString& objName,
                            const QString& compName, const QString& propName);
QString GetTransValue(const IXMLMetaInfo& doc, int kind, const QString& objName, const QString& compName,
                      const QString& propName, const QString& def);
QString GetTransHash(const IXMLMetaInfo& doc, int kind, const QString& objName, const QString& compName,
                     const QString& propName, const QString& def);
