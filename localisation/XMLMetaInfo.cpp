/*
 * Gives typed access to XML language files on top of pugixml: parsing, checked root elements,
 * attribute conversion, list editing, saving and lookup of translations. A handle pairs shared
 * ownership of the document with a raw node pointer, which is valid only while the document lives
 * and the node has not been removed. Attributes and list elements are created when first asked
 * for, so even reading through a const handle can change what is saved later.
 */
#include "localisation/XMLMetaInfo.h"

#include <QFile>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>

namespace {

// pugi::xml_node is a thin handle that owns nothing, so wrapping the same pointer again and again
// costs little and frees nothing.
pugi::xml_node N(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

QString FromUtf8(const char* s) { return QString::fromUtf8(s); }

// The attribute, added empty when the element lacks it (automatic node creation).
pugi::xml_attribute EnsureAttr(pugi::xml_node_struct* node, const char* name)
{
    pugi::xml_node n = N(node);
    pugi::xml_attribute a = n.attribute(name);
    if (!a)
        a = n.append_attribute(name);
    return a;
}

IXMLMetaInfo ParseBuffer(const QByteArray& bytes, const QString& source)
{
    auto doc = xml_meta_detail::ParseDocument(bytes, source);
    pugi::xml_node_struct* root = xml_meta_detail::RootElement(*doc, "MetaInfo", source);
    return IXMLMetaInfo(std::move(doc), root);
}

} // namespace

namespace xml_meta_detail {

std::shared_ptr<pugi::xml_document> ParseDocument(const QByteArray& bytes, const QString& source)
{
    auto doc = std::make_shared<pugi::xml_document>();
    // load_buffer works on its own copy, so the bytes may go away afterwards. By default pugixml
    // drops the XML declaration; parse_declaration keeps it in the tree, and saving writes it
    // back.
    const pugi::xml_parse_result res = doc->load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()),
                                                        pugi::parse_default | pugi::parse_declaration);
    if (!res)
        throw EDOMParseError(QStringLiteral("%1 (%2, offset %3)")
                                 .arg(QString::fromUtf8(res.description()), source)
                                 .arg(static_cast<qlonglong>(res.offset)));
    return doc;
}

std::shared_ptr<pugi::xml_document> LoadDocument(const QString& fileName)
{
    QFile f(fileName);
    if (!f.exists())
        throw EDOMParseError(QStringLiteral("File not found: %1").arg(fileName));
    if (!f.open(QIODevice::ReadOnly))
        throw EDOMParseError(QStringLiteral("Cannot read the file %1: %2").arg(fileName, f.errorString()));
    return ParseDocument(f.readAll(), fileName);
}

pugi::xml_node_struct* RootElement(const pugi::xml_document& doc, const char* rootName, const QString& source)
{
    // document_element() passes over the declaration and comments. The name comparison is exact,
    // so "metainfo" does not pass for "MetaInfo".
    pugi::xml_node root = doc.document_element();
    if (!root || std::strcmp(root.name(), rootName) != 0)
        throw EIntfCastError(QStringLiteral("Interface not supported: the root element of %1 is not %2")
                                 .arg(source, QString::fromLatin1(rootName)));
    return root.internal_object();
}

QString SaveDocument(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return QString::fromStdString(out.str());
}

void SaveDocumentToFile(const pugi::xml_document& doc, const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Cannot write the file %1: %2").arg(fileName, f.errorString()));
    const QByteArray bytes = SaveDocument(doc).toUtf8();
    // An error (-1) and a short write both differ from the full size and raise.
    if (f.write(bytes) != bytes.size())
        throw Exception(QStringLiteral("Cannot write the file %1: %2").arg(fileName, f.errorString()));
}

} // namespace xml_meta_detail

QString IXMLNode::NodeName() const { return FNode ? FromUtf8(N(FNode).name()) : QString(); }

QString IXMLNode::TextAttr(const char* name) const
{
    // A missing attribute reads as an empty string and exists, empty, from then on.
    return FromUtf8(EnsureAttr(FNode, name).value());
}

void IXMLNode::SetTextAttr(const char* name, const QString& value) const
{
    // pugixml copies the value, so the temporary UTF-8 bytes need to last only for this call.
    EnsureAttr(FNode, name).set_value(value.toUtf8().constData());
}

int IXMLNode::IntAttr(const char* name) const
{
    // Blanks around the number are allowed, but a missing attribute reads as "" and raises; there
    // is no default of 0.
    const QString text = TextAttr(name).trimmed();
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

void IXMLNode::SetIntAttr(const char* name, int value) const { SetTextAttr(name, QString::number(value)); }

bool IXMLNode::BoolAttr(const char* name) const
{
    const QString text = TextAttr(name).trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // Numbers count as well: "-1" gives true and "0" false. An empty text or "yes" raises.
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
    return v != 0;
}

void IXMLNode::SetBoolAttr(const char* name, bool value) const
{
    SetTextAttr(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

QDateTime IXMLNode::DateAttr(const char* name) const
{
    const QString text = TextAttr(name).trimmed();
    QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid())
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(text));
    return dt;
}

void IXMLNode::SetDateAttr(const char* name, const QDateTime& value) const
{
    // Fractions of a second are lost here although DateAttr reads them: a time of 10:20:30.500 is
    // written as 10:20:30.
    SetTextAttr(name, value.toString(Qt::ISODate));
}

pugi::xml_node_struct* IXMLNode::ChildList(const char* name) const
{
    pugi::xml_node n = N(FNode);
    pugi::xml_node child = n.child(name);
    // Asking for a list that is absent adds an empty element, so callers can add items at once
    // without creating it first.
    if (!child)
        child = n.append_child(name);
    return child.internal_object();
}

int TXMLListBase::Count() const
{
    int count = 0;
    for (pugi::xml_node c = N(FNode).child(FItemTag); c; c = c.next_sibling(FItemTag))
        ++count;
    return count;
}

// The pointers are a snapshot: items added later are not in it, and a pointer to an item removed
// since must not be used.
std::vector<pugi::xml_node_struct*> TXMLListBase::ItemNodes() const
{
    std::vector<pugi::xml_node_struct*> nodes;
    for (pugi::xml_node c = N(FNode).child(FItemTag); c; c = c.next_sibling(FItemTag))
        nodes.push_back(c.internal_object());
    return nodes;
}

pugi::xml_node_struct* TXMLListBase::ItemAt(int index) const
{
    // Only children with the item tag are counted; other elements between them do not shift the
    // index. A negative index skips the walk, one past the end runs out of it, and both raise.
    int i = 0;
    if (index >= 0)
        for (pugi::xml_node c = N(FNode).child(FItemTag); c; c = c.next_sibling(FItemTag), ++i)
            if (i == index)
                return c.internal_object();
    throw EArgumentOutOfRangeException(QStringLiteral("List index out of bounds (%1)").arg(index));
}

pugi::xml_node_struct* TXMLListBase::AddItem() const
{
    return N(FNode).append_child(FItemTag).internal_object();
}

pugi::xml_node_struct* TXMLListBase::InsertItem(int index) const
{
    const int count = Count();
    if (index < 0 || index > count)
        throw EArgumentOutOfRangeException(QStringLiteral("List index out of bounds (%1)").arg(index));
    // With 3 items, index 3 appends, 0 to 2 insert before the present item, and 4 has already
    // raised. The append needs its own branch because ItemAt(3) would raise.
    if (index == count)
        return AddItem();
    return N(FNode).insert_child_before(FItemTag, N(ItemAt(index))).internal_object();
}

void TXMLListBase::Clear() const
{
    pugi::xml_node n = N(FNode);
    // Searches from the start each time, because a removed node can no longer lead to its next
    // sibling. Children with other tags stay.
    while (pugi::xml_node c = n.child(FItemTag))
        n.remove_child(c);
}

void TXMLListBase::Delete(int index) const
{
    N(FNode).remove_child(N(ItemAt(index)));
}

void TXMLListBase::RemoveItem(pugi::xml_node_struct* item) const
{
    // Null and nodes of another parent are ignored. The parent is read from the node itself, so a
    // pointer to an already removed item must not be passed.
    if (item && N(item).parent() == N(FNode))
        N(FNode).remove_child(N(item));
}

void IXMLLngRoot::SaveToFile(const QString& fileName) const
{
    // The whole document is written, not just the root element, so the declaration goes along.
    xml_meta_detail::SaveDocumentToFile(*FDoc, fileName);
}

QString IXMLLngRoot::SaveToString() const
{
    return xml_meta_detail::SaveDocument(*FDoc);
}

IXMLMetaInfo LoadMetaInfo(const QString& fileName)
{
    auto doc = xml_meta_detail::LoadDocument(fileName);
    pugi::xml_node_struct* root = xml_meta_detail::RootElement(*doc, "MetaInfo", fileName);
    return IXMLMetaInfo(std::move(doc), root);
}

IXMLMetaInfo LoadMetaInfoFromString(const QString& xml)
{
    return ParseBuffer(xml.toUtf8(), QStringLiteral("the XML text"));
}

// Walks down by exact names and takes the first match at each level. A string needs only objName;
// a form property needs the form, then the component or the reserved name for the form's own
// properties, then the property. A null node comes back for a null document, another kind or a
// name not found.
IXMLTransNode FindTransNode(const IXMLMetaInfo& doc, int kind, const QString& objName,
                            const QString& compName, const QString& propName)
{
    if (doc.IsNull())
        return {};
    if (kind == tnkString) {
        for (const IXMLStringTBLType& s : doc.Strings().Items())
            if (s.StrID() == objName)
                return s;
        return {};
    }
    if (kind != tnkForm)
        return {};
    IXMLFormType form;
    for (const IXMLFormType& f : doc.Forms().Items())
        if (f.Name() == objName) {
            form = f;
            break;
        }
    if (form.IsNull())
        return {};
    IXMLPropertyList props;
    if (compName == QLatin1String(kObjectPropertiesName)) {
        props = form.Properties();
    } else {
        for (const IXMLComponentType& c : form.Components().Items())
            if (c.Name() == compName) {
                props = c.Properties();
                break;
            }
        // Still null means that no component had the name.
        if (props.IsNull())
            return {};
    }
    for (const IXMLPropertyType& p : props.Items())
        if (p.Name() == propName)
            return p;
    return {};
}

QString GetTransValue(const IXMLMetaInfo& doc, int kind, const QString& objName, const QString& compName,
                      const QString& propName, const QString& def)
{
    const IXMLTransNode node = FindTransNode(doc, kind, objName, compName, propName);
    // The default stands in only for a missing entry: one that exists with an empty value gives
    // the empty string.
    return node.IsNull() ? def : node.Val();
}

QString GetTransHash(const IXMLMetaInfo& doc, int kind, const QString& objName, const QString& compName,
                     const QString& propName, const QString& def)
{
    const IXMLTransNode node = FindTransNode(doc, kind, objName, compName, propName);
    return node.IsNull() ? def : node.Hash();
}
