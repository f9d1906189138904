/*
 * Gives typed access to the package header: simple values are child elements of the root, and
 * Files is a collection of entries built like a file header. The setters write single elements and
 * do not keep them in step with one another, so whoever fills the header sets each value itself.
 */
#pragma once
// The header document "Packet.xml": who wrote the package, when, of what
// root kind, the check text, and one "File" per document of the package.

#include "exchange/export/binding/CommonTypes_ct.h"

// The items reuse the class of a root's own Header, so an entry gives type, file name and version
// in the same form as the document it lists.
class TXMLPacketHeaderType_Files : public TXMLCollection<TXMLFileHeaderType_ct> {
public:
    TXMLPacketHeaderType_Files() = default;
    explicit TXMLPacketHeaderType_Files(pugi::xml_node node) : TXMLCollection(node, "File") {}
};

class TXMLPacketHeaderType : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    TXMLFileHeaderType_ct Header() { return TXMLFileHeaderType_ct(Child("Header")); }
    // From here to Language the values are child elements, not attributes. A new one also needs
    // its name in the list that generates the shape's leaves.
    QString ExportType() const { return ChildText("ExportType"); }
    void SetExportType(const QString& v) { SetChildText("ExportType", v); }
    // Passed through as text without any date conversion, so writer and reader have to agree on
    // the format.
    QString ExportTime() const { return ChildText("ExportTime"); }
    void SetExportTime(const QString& v) { SetChildText("ExportTime", v); }
    QString Organization() const { return ChildText("Organization"); }
    void SetOrganization(const QString& v) { SetChildText("Organization", v); }
    // Also plain text, unlike the GUID attributes of other bindings; no conversion here checks
    // that it is a GUID.
    QString OrganizationGUID() const { return ChildText("OrganizationGUID"); }
    void SetOrganizationGUID(const QString& v) { SetChildText("OrganizationGUID", v); }
    QString PabulonUser() const { return ChildText("PabulonUser"); }
    void SetPabulonUser(const QString& v) { SetChildText("PabulonUser", v); }
    QString WinUser() const { return ChildText("WinUser"); }
    void SetWinUser(const QString& v) { SetChildText("WinUser", v); }
    QString MachineName() const { return ChildText("MachineName"); }
    void SetMachineName(const QString& v) { SetChildText("MachineName", v); }
    // Only the flag is read or stored; setting it neither encrypts anything nor touches
    // EncriptionData.
    bool Encrypted() const { return ChildBool("Encrypted"); }
    void SetEncrypted(bool v) { SetChildBool("Encrypted", v); }
    QString EncriptionData() const { return ChildText("EncriptionData"); }
    void SetEncriptionData(const QString& v) { SetChildText("EncriptionData", v); }
    QString Tag() const { return ChildText("Tag"); }
    void SetTag(const QString& v) { SetChildText("Tag", v); }
    QString Language() const { return ChildText("Language"); }
    void SetLanguage(const QString& v) { SetChildText("Language", v); }
    TXMLPacketHeaderType_Files Files() { return TXMLPacketHeaderType_Files(Child("Files")); }
    TXMLPacketHeaderType_Files Files() const { return TXMLPacketHeaderType_Files(FindChild("Files")); }
};

namespace ExchangeShapes {
const TXmlShape& PacketHeader();
} // namespace ExchangeShapes

// The returned pointer owns the nodes, so the header bindings and the Files entries are usable
// only while it lives.
std::unique_ptr<TXMLDocument> LoadPacketHeader(const QByteArray& bytes);
