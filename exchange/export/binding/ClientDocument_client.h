/*
 * Gives typed access to the clients document, one class for each kind of element, with collections
 * for the repeated ones. The root leads to four lists side by side, and their items refer to each
 * other by id: a client to its group, an employee to its client and flags, a group to its parent.
 * These classes do not follow or check such references; that is left to the code using them. The
 * const accessors look elements up with FindChild and the others go through Child, so the
 * constness of a view decides which of the two runs.
 */
#pragma once
// The clients document "Clients.xml": clients (the enterprise's own card is
// one of them), their groups, each after its parent, their employees and
// the responsibility flags the employees hold, with captions per language.

#include "exchange/export/binding/CommonTypes_ct.h"
#include "exchange/export/binding/XmlProperties.h"

class TXMLClientType_client : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    PABULON_XML_INT(ID)
    QUuid GUID() const { return AttrGuid("GUID"); }
    // Uses the same attribute name as GUID(); if the two differed, a value that was set would not
    // be read back.
    void SetGUID(const QUuid& v) { SetAttrGuid("GUID", v); }
    PABULON_XML_INT(SequenceID)
    PABULON_XML_TEXT(Name)
    PABULON_XML_TEXT(FName)
    PABULON_XML_INT(ClientGroupID)
    PABULON_XML_TEXT(Address)
    PABULON_XML_TEXT(EMail)
    QString www() const { return AttrText("www"); }
    // XML names are case-sensitive, so the lower-case "www" has to be the same in the getter, the
    // setter and the shape.
    void Setwww(const QString& v) { SetAttrText("www", v); }
    PABULON_XML_TEXT(OtherContacts)
    PABULON_XML_TEXT(ExternalID)
};

class TXMLClientsList_client : public TXMLCollection<TXMLClientType_client> {
public:
    TXMLClientsList_client() = default;
    explicit TXMLClientsList_client(pugi::xml_node n) : TXMLCollection(n, "Client") {}
};

// The tree of groups is held by ParentID and not by nesting: a group with ID 5 and ParentID 2
// stands in the same list as group 2.
class TXMLClientGroupType_client : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    PABULON_XML_INT(ID)
    PABULON_XML_INT(ParentID)
    PABULON_XML_INT(SequenceID)
    PABULON_XML_TEXT(Name)
    QUuid GUID() const { return AttrGuid("GUID"); }
    void SetGUID(const QUuid& v) { SetAttrGuid("GUID", v); }
};

class TXMLClientGroups_client : public TXMLCollection<TXMLClientGroupType_client> {
public:
    TXMLClientGroups_client() = default;
    explicit TXMLClientGroups_client(pugi::xml_node n) : TXMLCollection(n, "Group") {}
};

// An employee stands outside its client's element and belongs to it through ClientID, so finding
// the staff of one client means going through the whole employee list.
class TXMLEmployeeType_client : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    PABULON_XML_INT(ID)
    QUuid GUID() const { return AttrGuid("GUID"); }
    void SetGUID(const QUuid& v) { SetAttrGuid("GUID", v); }
    PABULON_XML_INT(ClientID)
    PABULON_XML_INT(SequenceID)
    PABULON_XML_TEXT(Name)
    PABULON_XML_TEXT(TypeName)
    // The ids of the flags the employee holds (the root's list of the same tag holds the flags).
    TXMLIDListType_ct EmployeFlags() { return TXMLIDListType_ct(Child("EmployeFlags")); }
    TXMLIDListType_ct EmployeFlags() const { return TXMLIDListType_ct(FindChild("EmployeFlags")); }
};

class TXMLEmployeesList_client : public TXMLCollection<TXMLEmployeeType_client> {
public:
    TXMLEmployeesList_client() = default;
    explicit TXMLEmployeesList_client(pugi::xml_node n) : TXMLCollection(n, "Employee") {}
};

// The definition of a flag, which employees name by this ID. The captions live here once, so an
// employee's own list needs no text.
class TXMLEmployeFlagType_client : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    PABULON_XML_INT(ID)
    QUuid GUID() const { return AttrGuid("GUID"); }
    void SetGUID(const QUuid& v) { SetAttrGuid("GUID", v); }
    TXMLNameCollectionType_ct Names() { return TXMLNameCollectionType_ct(Child("Names")); }
    TXMLNameCollectionType_ct Names() const { return TXMLNameCollectionType_ct(FindChild("Names")); }
};

class TXMLEmployeFlags_client : public TXMLCollection<TXMLEmployeFlagType_client> {
public:
    TXMLEmployeFlags_client() = default;
    explicit TXMLEmployeFlags_client(pugi::xml_node n) : TXMLCollection(n, "Flag") {}
};

// EmployeFlags() here returns the flag definitions, whereas the method of the same name on an
// employee returns ids; the different return types keep the two from being mixed up.
class TXMLClientsDictType_client : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    TXMLClientsList_client ClientsList() { return TXMLClientsList_client(Child("ClientsList")); }
    TXMLClientsList_client ClientsList() const { return TXMLClientsList_client(FindChild("ClientsList")); }
    TXMLClientGroups_client ClientGroups() { return TXMLClientGroups_client(Child("ClientGroups")); }
    TXMLClientGroups_client ClientGroups() const { return TXMLClientGroups_client(FindChild("ClientGroups")); }
    TXMLEmployeesList_client EmployeesList() { return TXMLEmployeesList_client(Child("EmployeesList")); }
    TXMLEmployeesList_client EmployeesList() const { return TXMLEmployeesList_client(FindChild("EmployeesList")); }
    TXMLEmployeFlags_client EmployeFlags() { return TXMLEmployeFlags_client(Child("EmployeFlags")); }
    TXMLEmployeFlags_client EmployeFlags() const { return TXMLEmployeFlags_client(FindChild("EmployeFlags")); }
};

namespace ExchangeShapes {
const TXmlShape& ClientsDict();
}

// Views taken from the document hold only node handles, so the returned pointer has to outlive
// them.
std::unique_ptr<TXMLDocument> NewClientsDict();
std::unique_ptr<TXMLDocument> LoadClientsDict(const QByteArray& bytes);
