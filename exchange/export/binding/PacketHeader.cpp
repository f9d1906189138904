/*
 * Builds the accepted tree of the package header, generating the shapes of its simple text
 * elements from a list of names, and loads the document against it.
 */
#include "exchange/export/binding/PacketHeader.h"

namespace ExchangeShapes {

const TXmlShape& PacketHeader()
{
    // The root keeps pointers to the elements of this vector, so it has to be complete before the
    // root is built and must not grow later: a reallocation would leave those pointers dangling.
    static const std::vector<TXmlShape> leaves = [] {
        std::vector<TXmlShape> v;
        // QStringLiteral takes only a literal, hence fromLatin1 for the loop variable. The last
        // flag is true for these elements, which hold their value as text, and false for the
        // containers.
        for (const char* n : {"ExportType", "ExportTime", "Organization", "OrganizationGUID", "PabulonUser", "WinUser",
                              "MachineName", "Encrypted", "EncriptionData", "Tag", "Language"})
            v.push_back(TXmlShape{QString::fromLatin1(n), {}, {}, true});
        return v;
    }();
    static const TXmlShape files{QStringLiteral("Files"), {}, {&FileHeader("File")}, false};
    static const TXmlShape root = [] {
        TXmlShape s{QStringLiteral("PacketHeader"), {}, {&FileHeader(), &files}, false};
        for (const TXmlShape& l : leaves)
            s.Children.push_back(&l);
        return s;
    }();
    return root;
}

} // namespace ExchangeShapes

std::unique_ptr<TXMLDocument> LoadPacketHeader(const QByteArray& bytes)
{
    return TXMLDocument::Load(bytes, "Packet.xml", ExchangeShapes::PacketHeader());
}
