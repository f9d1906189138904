// Client cards and the enterprise's own record against a copy of the
// distribution database.
#include "tests/app/AppDbTestSupport.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/ClientInfo.h"

namespace {

// Checks how a client's card is filled from the database, both through the program's start and
// through direct calls of GetClientInfo. AddEmployee writes the people and their responsibility
// flags, and the card is then expected to place each person by flag. The first test reads the card
// that Start() has loaded into App->Entprs. The other two open the database themselves and load
// cards by ID, so they need no running application.
class ClientInfo : public AppDbTest {
protected:
    // An employee of a client with responsibilities, written before the program starts.
    void AddEmployee(int empID, int clientID, const QString& name, const QString& position, std::initializer_list<int> flags)
    {
        Exec(QStringLiteral("insert into EMP_DCT (EMP_ID, CLIENT_ID, SEQUENCE_ID, EMP_NAME, EMP_TYPE_NAME) values (?, ?, ?, ?, ?)"),
             {empID, clientID, empID, name, position});
        // One EMP_RESP row per flag lets an employee hold several responsibilities; an empty list
        // leaves an employee with none.
        for (int flag : flags)
            Exec(QStringLiteral("insert into EMP_RESP (EMP_ID, EMP_TYPE_FLAG) values (?, ?)"), {empID, flag});
    }
};

TEST_F(ClientInfo, TheEnterpriseIsClientOneWithItsMaker)
{
    // Flags 1 and 4 both go to employee 1, who is expected back as Head and as EntprsMaker. Flags
    // 2 and 3 go to employee 2, expected as PResponsible and QResponsible. Nobody gets flag 7, so
    // LabHead must stay at EmpID 0.
    AddEmployee(1, 1, QStringLiteral("Иванов И. И."), QStringLiteral("Директор"), {1, 4});
    AddEmployee(2, 1, QStringLiteral("Петрова А. С."), QStringLiteral("Технолог"), {2, 3});
    Start();
    ASSERT_TRUE(Online());
    EXPECT_EQ(App->Entprs.ClientID, 1);
    EXPECT_EQ(App->Entprs.ClientName, QStringLiteral("Предприятие"));
    EXPECT_EQ(App->Entprs.ClientFName, QStringLiteral("Наше предприятие"));
    EXPECT_EQ(App->EntprsMaker.EmpName, QStringLiteral("Иванов И. И."));
    EXPECT_EQ(App->EntprsMaker.EmpTypeName, QStringLiteral("Директор"));

    const TClientInfo& card = App->Entprs;
    EXPECT_EQ(card.ClientGroupID, 1);
    EXPECT_FALSE(card.GUID.isNull());
    EXPECT_EQ(card.Head.EmpID, 1);
    EXPECT_EQ(card.QResponsible.EmpName, QStringLiteral("Петрова А. С."));
    EXPECT_EQ(card.PResponsible.EmpID, 2);
    EXPECT_EQ(card.LabHead.EmpID, 0) << "nobody heads the laboratory";
    EXPECT_TRUE(card.LabHead.EmpName.isEmpty());
}

TEST_F(ClientInfo, ACardOfAMissingClientKeepsItsKeyAndEmptyTexts)
{
    const auto db = OpenDb();
    for (int id : {0, 777}) {
        TClientInfo card;
        // A stale name is put in first, so the test shows that loading clears old texts even when
        // no client is found.
        card.ClientName = QStringLiteral("прежний");
        card.GetClientInfo(db.get(), id);
        EXPECT_EQ(card.ClientID, id);
        EXPECT_TRUE(card.ClientName.isEmpty());
        EXPECT_TRUE(card.ClientFName.isEmpty());
        EXPECT_TRUE(card.Address.isEmpty());
        EXPECT_TRUE(card.GUID.isNull());
        for (const TEmployee* e : {&card.Head, &card.PResponsible, &card.QResponsible, &card.LabHead})
            EXPECT_EQ(e->EmpID, 0);
    }
}

TEST_F(ClientInfo, AClientCardReadsEveryColumnAndItsEmployeesGoWithIt)
{
    Exec(QStringLiteral("insert into CLIENT_GROUPS (CLIENT_GROUP_ID, PARENT, SEQUENCE_ID, CLIENT_GROUP_NAME) values (-2, 1, 1, 'Фермы')"));
    // The name is stored with a space on both sides and expected back as "Ферма", so loading has
    // to trim it. SEQUENCE_ID is 3 and not 5, which would expose a mix-up with the client's ID.
    Exec(QStringLiteral("insert into CLIENTS_DICT (CLIENT_ID, CLIENT_NAME, CLIENT_FNAME, CLIENT_ADDRESS, CLIENT_GROUP_ID, SEQUENCE_ID, "
                        "EXTERNAL_ID, EMAIL, WWW, OTHER_CONTACTS, GUID) values (5, ' Ферма ', 'ООО Ферма', 'с. Луговое', -2, 3, "
                        "'F-5', 'farm@example.org', 'farm.example.org', 'тел. 12-34', '0b6f3d2e-1a2b-4c3d-8e9f-0a1b2c3d4e5f')"));
    AddEmployee(10, 5, QStringLiteral("Сидоров"), QStringLiteral("Зав. лабораторией"), {7});
    const auto db = OpenDb();
    TClientInfo card;
    card.GetClientInfo(db.get(), 5);
    EXPECT_EQ(card.ClientName, QStringLiteral("Ферма"));
    EXPECT_EQ(card.ClientFName, QStringLiteral("ООО Ферма"));
    EXPECT_EQ(card.Address, QStringLiteral("с. Луговое"));
    EXPECT_EQ(card.EMAIL, QStringLiteral("farm@example.org"));
    EXPECT_EQ(card.WWW, QStringLiteral("farm.example.org"));
    EXPECT_EQ(card.OtherContacts, QStringLiteral("тел. 12-34"));
    EXPECT_EQ(card.SequenceID, 3);
    EXPECT_EQ(card.ClientGroupID, -2);
    EXPECT_EQ(card.ExternalID, QStringLiteral("F-5"));
    EXPECT_EQ(card.GUID, QUuid(QStringLiteral("0b6f3d2e-1a2b-4c3d-8e9f-0a1b2c3d4e5f")));
    EXPECT_EQ(card.LabHead.EmpName, QStringLiteral("Сидоров"));
    // The same employee is found by flag 7 directly, without a card.
    EXPECT_EQ(TClientInfo::GetResponsibleFor(db.get(), 5, 7).EmpTypeName, QStringLiteral("Зав. лабораторией"));

    // The tree of client groups below group 1.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from SP_SEL_CLIENT_GROUPS(1, 0)")).toInt(), 2);
    // Only the client is deleted here; employee 10 has to go through the database's own rules.
    Exec(QStringLiteral("delete from CLIENTS_DICT where CLIENT_ID = 5"));
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from EMP_DCT where CLIENT_ID = 5")).toInt(), 0);

    // Text that is no GUID must raise an error, unlike a missing client, whose card just has a
    // null GUID.
    Exec(QStringLiteral("update CLIENTS_DICT set GUID = 'not a guid' where CLIENT_ID = 1"));
    EXPECT_THROW(card.GetClientInfo(db.get(), 1), EConvertError);
}

} // namespace
