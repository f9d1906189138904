/*
 * Describes the clients document as a tree of static shapes, built on the first call from the
 * leaves up to the root, and creates or loads the document. Clients, groups, employees and flags
 * are four flat lists under the root, tied together by ids and not by nesting.
 */
#include "exchange/export/binding/ClientDocument_client.h"

namespace ExchangeShapes {

const TXmlShape& ClientsDict()
{
    static const TXmlShape client{QStringLiteral("Client"),
                                  {"ID", "GUID", "SequenceID", "Name", "FName", "ClientGroupID", "Address", "EMail", "www", "OtherContacts",
                                   "ExternalID"},
                                  {},
                                  false};
    static const TXmlShape clients{QStringLiteral("ClientsList"), {}, {&client}, false};
    static const TXmlShape group{QStringLiteral("Group"), {"ID", "ParentID", "SequenceID", "Name", "GUID"}, {}, false};
    static const TXmlShape groups{QStringLiteral("ClientGroups"), {}, {&group}, false};
    // EmployeFlags here is a plain list of ids, while the root's element of the same tag holds the
    // flags with their names. The two shapes differ and are told apart by their parent, so they
    // cannot be merged.
    static const TXmlShape employee{QStringLiteral("Employee"), {"ID", "GUID", "ClientID", "SequenceID", "Name", "TypeName"},
                                    {&IDList("EmployeFlags")}, false};
    static const TXmlShape employees{QStringLiteral("EmployeesList"), {}, {&employee}, false};
    static const TXmlShape flag{QStringLiteral("Flag"), {"ID", "GUID"}, {&NameCollection("Names")}, false};
    static const TXmlShape flags{QStringLiteral("EmployeFlags"), {}, {&flag}, false};
    static const TXmlShape root{QStringLiteral("ClientsDict"), {}, {&FileHeader(), &clients, &groups, &employees, &flags}, false};
    return root;
}

} // namespace ExchangeShapes

std::unique_ptr<TXMLDocument> NewClientsDict() { return TXMLDocument::New("ClientsDict"); }

std::unique_ptr<TXMLDocument> LoadClientsDict(const QByteArray& bytes)
{
    return TXMLDocument::Load(bytes, "Clients.xml", ExchangeShapes::ClientsDict());
}
