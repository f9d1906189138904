// The list windows of the reference dictionaries in the context
// made for them: units with their picker, packing types, clients with the
// client card, and the employees of a client with their responsibilities.
#include "tests/dictionaries/reference/forms/ReferenceFormsDbFixture.h"

#include "core/forms/FormSupport.h"
#include "platform/base/Format.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/forms/ClientsDct.h"
#include "dictionaries/reference/forms/EmpDct.h"
#include "dictionaries/reference/forms/MeasureDctBrowser.h"
#include "dictionaries/reference/forms/PackingTypesDct.h"
#include "platform/grid/DBEdits.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QPushButton>
#include <QTest>
#include <set>

namespace {

// Opens the list windows on the fixture's database copy, works them through actions, keys and
// datasets, then closes them and reads the tables with plain SQL. Windows opened by ShowBrowser
// return at once and are driven directly, while the unit picker, the client card and the employees
// opened from it are modal and need a driver installed beforehand. Since closing also destroys the
// window, keys are read from its dataset first and queried afterwards. EmployeeWindow adds a
// client without employees and helpers for the responsibility grid.
class ReferenceWindows : public ReferenceFormsDbTest {
protected:
    void SetUp() override
    {
        ReferenceFormsDbTest::SetUp();
    }
    // Pending events are processed before the window is handed out, so that work queued while it
    // was being shown is done when the test looks at it. The pointer is good only until CloseWith.
    template <class T>
    T* Open(TAbstDctBrowseMode mode = bm4Browse, const TParamStore* params = nullptr)
    {
        auto* b = ::ShowBrowser<T>(Context, nullptr, params, mode);
        QApplication::processEvents();
        return b;
    }
    // Closing only queues the deletion, and Qt does not carry out such deletions in a plain
    // processEvents call; they are sent here by hand. After this the window and its datasets must
    // not be touched.
    static void CloseWith(QPushButton* button)
    {
        button->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Walks the whole dataset and leaves the cursor at its end. Being a set, the result says
    // nothing of order or repeated rows.
    static std::set<int> Keys(TDataSet* ds, const QString& keyField)
    {
        std::set<int> keys;
        for (ds->First(); !ds->Eof(); ds->Next())
            keys.insert(ds->FieldByName(keyField).AsInteger());
        return keys;
    }
};

// ---------------------------------------------------------------- units

TEST_F(ReferenceWindows, ANewUnitIsTypedInPlaceAndAnEmptiedNameIsStoredAsNull)
{
    auto* b = ::ShowBrowser<TfmMeasureDct>(Context, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Единицы измерения"));
    EXPECT_FALSE(b->LeftPanel->isVisible());
    EXPECT_FALSE(b->acEdit->isVisible());
    for (QAction* off : {b->acCopy, b->acEdit, b->acPrint, b->acWhatIsThis})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    // The grid is made the active control explicitly, so the test does not depend on which widget
    // got the focus when the window opened.
    b->SetActiveControl(b->dgrDDB);
    b->acAdd->trigger();
    TDataSet* ds = b->DefaultDataSet();
    ASSERT_EQ(ds->State(), dsInsert);
    // The new unit has its negative key while still unposted. The key is remembered to find the
    // row again, first after the post and then in the table once the window is gone.
    const int key = ds->FieldByName(QStringLiteral("MEASURE_ID")).AsInteger();
    EXPECT_LT(key, 0);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("MEASURE_NAME")).AsString(), QStringLiteral("Новая ед. изм."));
    // Return in the grid posts the new row: the state goes from insert to browse without a call to
    // Post.
    QTest::keyClick(b->dgrDDB, Qt::Key_Return);
    ASSERT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("MEASURE_ID")).AsInteger(), key); // re-read on the posted unit

    ds->Edit();
    ds->FieldByName(QStringLiteral("MEASURE_NAME")).SetText(QString());
    ds->Post();
    CloseWith(b->bbOk);
    // The row is counted first, because a null name alone could not be told from a unit that was
    // never stored.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from MEA_DICT where MEASURE_ID = ?"), {key}).toInt(), 1);
    EXPECT_TRUE(Scalar(QStringLiteral("select MEASURE_NAME from V_MEA_DICT where MEASURE_ID = ?"), {key}).isNull());
}

TEST_F(ReferenceWindows, ThePickerOffersTheUnitsTheValueConvertsToDirectly)
{
    std::set<int> offered;
    int chosen = -1;
    {
        // The inner block limits this driver to the first picker; the second one below needs other
        // answers.
        TModalDriverScope driver([&](QDialog& dialog) {
            auto* b = dynamic_cast<TfmMeasureDct*>(&dialog);
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->BrowserReadOnly());
            EXPECT_FALSE(b->tbrMain->isVisible());
            offered = Keys(b->DefaultDataSet(), QStringLiteral("MEASURE_ID"));
            // The picker returns the unit of the current row, so locating 6 before OK is what
            // makes the choice.
            b->DefaultDataSet()->Locate(QStringLiteral("MEASURE_ID"), 6);
            b->bbOk->click();
        });
        chosen = TfmMeasureDct::SelectMeasure(Context, 4);
    }
    EXPECT_EQ(chosen, 6);
    std::set<int> expected;
    // The expected set is worked out from the dictionary itself, asking for direct conversion
    // only, so it follows the units of the database.
    TMeasure* percent = MeasureDct()->GetByID(4);
    for (int i = 0; i < MeasureDct()->Count(); ++i)
        if (percent->CanConvertTo(MeasureDct()->Items(i)->ID(), true))
            expected.insert(MeasureDct()->Items(i)->ID());
    EXPECT_EQ(offered, expected);
    // Fixed units guard against two sets that agree but are wrong, for example both empty. Unit 4
    // is offered for itself.
    EXPECT_TRUE(offered.count(4) && offered.count(6) && offered.count(12));
    EXPECT_FALSE(offered.count(2)); // an energy unit

    // Without a unit every unit is offered; Cancel gives 0.
    TModalDriverScope driver([&](QDialog& dialog) {
        auto* b = dynamic_cast<TfmMeasureDct*>(&dialog);
        offered = Keys(b->DefaultDataSet(), QStringLiteral("MEASURE_ID"));
        b->bbCancel->click();
    });
    EXPECT_EQ(TfmMeasureDct::SelectMeasure(Context, 0), 0);
    // Keys are unique in the set, so equal sizes mean that no unit is left out.
    EXPECT_EQ(static_cast<int>(offered.size()), MeasureDct()->Count());
}

// ---------------------------------------------------------------- packing types

TEST_F(ReferenceWindows, APackingTypeIsTypedInPlaceWithThePriceInTheCurrency)
{
    auto* b = ::ShowBrowser<TfmPackingTypesDct>(Context, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Виды упаковки продукции"));
    // Only the fixed beginning is compared; the currency that follows the comma depends on the
    // data.
    EXPECT_TRUE(b->dgrDDB->Columns()[2]->Title().Caption().startsWith(QStringLiteral("Стоимость упаковки, ")));
    b->SetActiveControl(b->dgrDDB);
    b->acAdd->trigger();
    TDataSet* ds = b->DefaultDataSet();
    ASSERT_EQ(ds->State(), dsInsert);
    // Taken while the row is still being inserted; the queries after closing find the packing type
    // by it.
    const int key = ds->FieldByName(QStringLiteral("PACKING_TYPE_ID")).AsInteger();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("PACKING_TYPE_NAME")).AsString(), QStringLiteral("Новый вид упаковки"));
    ds->FieldByName(QStringLiteral("PACKING_SIZE")).SetValue(25.0);
    ds->FieldByName(QStringLiteral("PACKING_PRICE")).SetValue(12.5);
    QTest::keyClick(b->dgrDDB, Qt::Key_Return);
    // The price 12.5 is shown with two decimals, as 12,50 or 12.50 depending on the separator in
    // the format settings.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("PACKING_PRICE")).DisplayText(),
              QStringLiteral("12") + FormatSettings().DecimalSeparator + QStringLiteral("50"));
    CloseWith(b->bbOk);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select PACKING_SIZE from V_PACKING_TYPES where PACKING_TYPE_ID = ?"), {key}).toDouble(), 25.0);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select PACKING_PRICE from V_PACKING_TYPES where PACKING_TYPE_ID = ?"), {key}).toDouble(), 12.5);
}

// ---------------------------------------------------------------- clients

TEST_F(ReferenceWindows, ANewClientGoesThroughItsCardUnderAPlainKey)
{
    auto* b = Open<TfmClientsDct>();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Клиенты"));
    EXPECT_FALSE(b->dgrDDB->FindFieldColumn(QStringLiteral("EXTERNAL_ID"))->Visible());
    b->SetActiveControl(b->dgrDDB);
    QString title;
    // Has to be in place before the add action is triggered: that call opens the card and comes
    // back only when the card is closed.
    TModalDriverScope driver([&](QDialog& dialog) {
        auto* editor = dynamic_cast<TfmClientsEditor*>(&dialog);
        ASSERT_NE(editor, nullptr);
        title = editor->windowTitle();
        EXPECT_EQ(editor->edNaming->text(), QStringLiteral("Новый клиент"));
        EXPECT_EQ(editor->edAddress->text(), QStringLiteral("Адрес"));
        editor->edEMail->setFocus();
        editor->edEMail->setText(QStringLiteral("office@example.org"));
        // The edit's text was set by code and not typed, so the value is also written to the field
        // and does not depend on the edit passing it on.
        editor->DataSource()->DataSet()->FieldByName(QStringLiteral("EMAIL")).SetValue(QStringLiteral("office@example.org"));
        editor->bbOK->click();
    });
    b->acAdd->trigger();
    TDataSet* ds = b->DefaultDataSet();
    const int key = ds->FieldByName(QStringLiteral("CLIENT_ID")).AsInteger();
    // Client 1 is already in the database, so a new one must lie above it. Unlike a new unit, a
    // client never carries a negative key here.
    EXPECT_GT(key, 1);
    CloseWith(b->bbOk);
    // The column name is put into the text of the query, since a parameter can stand only for a
    // value; the names passed in are literals of this test.
    const auto column = [&](const char* name) {
        return Scalar(QStringLiteral("select %1 from CLIENTS_DICT where CLIENT_ID = ?").arg(QLatin1String(name)), {key});
    };
    EXPECT_EQ(column("CLIENT_NAME").toString(), QStringLiteral("Новый клиент"));
    // The full name was not entered anywhere: it starts as the same text as the short one.
    EXPECT_EQ(column("CLIENT_FNAME").toString(), QStringLiteral("Новый клиент"));
    EXPECT_EQ(column("CLIENT_ADDRESS").toString(), QStringLiteral("Адрес"));
    EXPECT_EQ(column("CLIENT_GROUP_ID").toInt(), 1);
    EXPECT_EQ(column("EMAIL").toString(), QStringLiteral("office@example.org"));
    // Spaces are trimmed so that padding does not count; 36 characters are a GUID with its hyphens
    // and without braces.
    EXPECT_EQ(column("GUID").toString().trimmed().size(), 36);
}

TEST_F(ReferenceWindows, AReadOnlyClientListOffersNoWayToEdit)
{
    auto* b = Open<TfmClientsDct>(bm4ReadOnly);
    EXPECT_TRUE(b->BrowserReadOnly());
    b->SetActiveControl(b->dgrDDB);
    EXPECT_FALSE(b->acAdd->isEnabled());
    EXPECT_FALSE(b->acDelete->isEnabled());
    // Whatever opens the card shows it without a way to change it.
    bool shown = false;
    TModalDriverScope driver([&](QDialog& dialog) {
        if (auto* editor = dynamic_cast<TfmClientsEditor*>(&dialog)) {
            shown = true;
            EXPECT_TRUE(editor->edAddress->IsReadOnly());
            EXPECT_TRUE(editor->edNaming->IsReadOnly());
            EXPECT_FALSE(editor->bbOK->isEnabled());
            editor->bbCancel->click();
        }
    });
    // Two ways into the card are tried: the grid's double click handler, called directly, and
    // Return, sent as a real key press.
    b->dgrDDB->Events().OnDblClick(b->dgrDDB);
    QTest::keyClick(b->dgrDDB, Qt::Key_Return);
    CloseWith(b->bbCancel);
    // The stored name is read after closing, so an edit that slipped through either way would be
    // seen.
    EXPECT_EQ(Scalar(QStringLiteral("select CLIENT_FNAME from CLIENTS_DICT where CLIENT_ID = 1")).toString(),
              QStringLiteral("Наше предприятие"));
}

TEST_F(ReferenceWindows, TheCardOpensTheEmployeesOfItsClient)
{
    auto* b = Open<TfmClientsDct>();
    b->SetActiveControl(b->dgrDDB);
    ASSERT_TRUE(b->DefaultDataSet()->Locate(QStringLiteral("CLIENT_ID"), 1));
    int employeesOf = 0;
    // One driver serves two nested windows. It is first called for the card, whose signatures
    // button opens the employees; the driver then runs again for that window while the first call
    // is still waiting inside click. Only when the employees are closed does the first call go on
    // and cancel the card.
    TModalDriverScope driver([&](QDialog& dialog) {
        if (auto* employees = dynamic_cast<TfmEmpDct*>(&dialog)) {
            employeesOf = employees->ClientID();
            employees->bbCancel->click();
            // Leaves before the check for the card, which would fail on the employees' window.
            return;
        }
        auto* editor = dynamic_cast<TfmClientsEditor*>(&dialog);
        ASSERT_NE(editor, nullptr);
        editor->btnSignatures->click();
        editor->bbCancel->click();
    });
    b->acEdit->trigger();
    // The variable began as 0, so 1 proves both that the window was opened and that it got the
    // client of the card.
    EXPECT_EQ(employeesOf, 1);
    CloseWith(b->bbCancel);
}

// ---------------------------------------------------------------- employees

class EmployeeWindow : public ReferenceWindows {
protected:
    void SetUp() override
    {
        ReferenceWindows::SetUp();
        // Client 50 starts without employees; a test that needs some inserts them before it opens
        // the window.
        Exec(QStringLiteral("insert into CLIENTS_DICT (CLIENT_ID, CLIENT_NAME, CLIENT_GROUP_ID) values (50, 'Ферма', 1)"));
    }
    TfmEmpDct* OpenFor(int clientID, TAbstDctBrowseMode mode = bm4Browse)
    {
        // The parameters live only until this method returns, so the window has to take the client
        // from SelKey while it is being opened.
        TParamStore params;
        params.SetVar(QStringLiteral("SelKey"), clientID);
        return Open<TfmEmpDct>(mode, &params);
    }
    // Gives 0 when the responsibility is not held and 1 when it is; 2 would mean that it was
    // inserted twice. It reads the table, so it is asked after the window has been closed with its
    // result.
    int Held(int empID, int flag)
    {
        return Scalar(QStringLiteral("select count(*) from EMP_RESP where EMP_ID = ? and EMP_TYPE_FLAG = ?"), {empID, flag})
            .toInt();
    }
    // Makes the responsibility row current in the lower grid, the tick column selected.
    static void GoToFlag(TfmEmpDct* b, int flag)
    {
        b->mdsResp.Locate(QStringLiteral("EMP_TYPE_FLAG"), flag);
        b->dgrResp->setFocus();
        b->SetActiveControl(b->dgrResp);
        b->dgrResp->SetSelectedIndex(0);
    }
};

TEST_F(EmployeeWindow, AClientWithoutEmployeesGetsAFirstOneThatSignsRecipes)
{
    auto* b = OpenFor(50);
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Подписи"));
    EXPECT_FALSE(b->mmWindowMenu->isVisible());
    TDataSet* ds = b->DefaultDataSet();
    // No add action was triggered: opening the window on a client without employees has started
    // the insert by itself.
    ASSERT_EQ(ds->State(), dsInsert);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("EMP_NAME")).AsString(), QStringLiteral("Новая подпись"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("CLIENT_ID")).AsInteger(), 50);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("SEQUENCE_ID")).AsInteger(), 1);
    ds->FieldByName(QStringLiteral("EMP_NAME")).SetValue(QStringLiteral("Иванов И.И."));
    QTest::keyClick(b->dgrDDB, Qt::Key_Return);
    ASSERT_EQ(ds->State(), dsBrowse);
    const int empID = ds->FieldByName(QStringLiteral("EMP_ID")).AsInteger();
    // Responsibility 5 is ticked although nobody touched the lower grid. The query after OK checks
    // that the tick also reached the table.
    EXPECT_EQ(b->mdsResp.Lookup(QStringLiteral("EMP_TYPE_FLAG"), 5, QStringLiteral("SEL")).toInt(), 1);
    CloseWith(b->bbOk);
    EXPECT_EQ(Scalar(QStringLiteral("select EMP_NAME from EMP_DCT where EMP_ID = ?"), {empID}).toString(),
              QStringLiteral("Иванов И.И."));
    EXPECT_EQ(Held(empID, 5), 1);
}

TEST_F(EmployeeWindow, SpaceTogglesAResponsibilityOnceAndNeverInsertsItTwice)
{
    Exec(QStringLiteral("insert into EMP_DCT (EMP_ID, CLIENT_ID, SEQUENCE_ID, EMP_NAME) values (70, 50, 1, 'Петров')"));
    Exec(QStringLiteral("insert into EMP_RESP (EMP_ID, EMP_TYPE_FLAG) values (70, 1)"));
    auto* b = OpenFor(50);
    // Client 50 now has an employee, so the window opens for browsing and no first one is begun.
    ASSERT_EQ(b->DefaultDataSet()->State(), dsBrowse);
    GoToFlag(b, 1);
    Boxes.Clear();
    // Responsibility 1 is already in the table, so the first press has to remove it. A second
    // insert of the same pair would show as a message box, which is why the boxes are cleared
    // before and checked after.
    QTest::keyClick(b->dgrResp, Qt::Key_Space); // held: taken
    EXPECT_TRUE(Boxes.Boxes().empty());
    EXPECT_EQ(b->mdsResp.FieldByName(QStringLiteral("SEL")).AsInteger(), 0);
    GoToFlag(b, 2);
    // Responsibility 2 goes from 0 to 1, back to 0 and to 1 again, so exactly one row is expected
    // for it after OK.
    QTest::keyClick(b->dgrResp, Qt::Key_Space); // given
    QTest::keyClick(b->dgrResp, Qt::Key_Return); // Enter toggles too: taken again
    QTest::keyClick(b->dgrResp, Qt::Key_Space);  // and given
    EXPECT_TRUE(Boxes.Boxes().empty());
    CloseWith(b->bbOk);
    EXPECT_EQ(Held(70, 1), 0);
    EXPECT_EQ(Held(70, 2), 1);
}

TEST_F(EmployeeWindow, AReadOnlyWindowChangesNothing)
{
    Exec(QStringLiteral("insert into EMP_DCT (EMP_ID, CLIENT_ID, SEQUENCE_ID, EMP_NAME) values (71, 50, 1, 'Сидоров')"));
    auto* b = OpenFor(50, bm4ReadOnly);
    TDataSet* ds = b->DefaultDataSet();
    EXPECT_EQ(ds->State(), dsBrowse); // no first employee is made
    EXPECT_TRUE(b->dgrDDB->ReadOnly());
    EXPECT_TRUE(b->dgrResp->ReadOnly());
    EXPECT_FALSE(b->acAdd->isEnabled());
    EXPECT_FALSE(b->acEmpUp->isEnabled());
    // Both toggle keys are tried on a responsibility the employee does not hold, so anything let
    // through would add a row.
    GoToFlag(b, 3);
    QTest::keyClick(b->dgrResp, Qt::Key_Space);
    QTest::keyClick(b->dgrResp, Qt::Key_Return);
    // Even a tick written behind the grid's back is not applied.
    b->mdsResp.Edit();
    b->mdsResp.FieldByName(QStringLiteral("SEL")).SetValue(1);
    CloseWith(b->bbCancel);
    EXPECT_EQ(Held(71, 3), 0);
    // Still the one employee inserted above: read-only mode neither adds nor removes any.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from EMP_DCT where CLIENT_ID = 50")).toInt(), 1);
}

TEST_F(EmployeeWindow, EmployeesMoveInTheirClientsOrder)
{
    Exec(QStringLiteral("insert into EMP_DCT (EMP_ID, CLIENT_ID, SEQUENCE_ID, EMP_NAME) values (80, 50, 1, 'Первый')"));
    Exec(QStringLiteral("insert into EMP_DCT (EMP_ID, CLIENT_ID, SEQUENCE_ID, EMP_NAME) values (81, 50, 2, 'Второй')"));
    auto* b = OpenFor(50);
    b->SetActiveControl(b->dgrDDB);
    b->DefaultDataSet()->Locate(QStringLiteral("EMP_ID"), 81);
    // Enabled by hand because trigger does nothing on a disabled action, and the test does not
    // wait for the window to update its actions.
    b->acEmpUp->setEnabled(true);
    b->acEmpUp->trigger();
    // The cursor must follow the moved employee. The next check goes to the first row and finds 81
    // there too, so the move shows in the open window before anything is closed.
    EXPECT_EQ(b->DefaultDataSet()->FieldByName(QStringLiteral("EMP_ID")).AsInteger(), 81);
    b->DefaultDataSet()->First();
    EXPECT_EQ(b->DefaultDataSet()->FieldByName(QStringLiteral("EMP_ID")).AsInteger(), 81);
    CloseWith(b->bbOk);
    // Only the order of the two numbers is compared, so it does not matter whether they were
    // swapped or numbered anew.
    EXPECT_LT(Scalar(QStringLiteral("select SEQUENCE_ID from EMP_DCT where EMP_ID = 81")).toInt(),
              Scalar(QStringLiteral("select SEQUENCE_ID from EMP_DCT where EMP_ID = 80")).toInt());
}

} // namespace

namespace {

// The clients window as its picture for review shows it (the picture only
// when a folder is given): the group tree open to the farms' group, and in
// the root group every client with its contacts in the clients' order.
TEST_F(ReferenceWindows, ClientsScreenshot)
{
    // When the variable is not set the folder is empty: the checks still run and only the saving
    // is left out.
    const QString folder = qEnvironmentVariable("PABULON_SHOTS");
    // The new group hangs under group 1 and both new clients are put into it, not into the root.
    // That they are listed later while the root is shown proves that a group also shows the
    // clients of the groups below it.
    Exec(QStringLiteral("insert into CLIENT_GROUPS (CLIENT_GROUP_ID, PARENT, SEQUENCE_ID, CLIENT_GROUP_NAME) values (-2, 1, 2, 'Фермы')"));
    Exec(QStringLiteral("insert into CLIENTS_DICT (CLIENT_ID, CLIENT_NAME, CLIENT_FNAME, CLIENT_ADDRESS, CLIENT_GROUP_ID, SEQUENCE_ID, "
                        "EMAIL, WWW) values (2, 'Агро-Юг', 'ООО \"Агро-Юг\"', 'г. Краснодар, ул. Полевая, 5', -2, 2, "
                        "'info@agro-ug.example', 'agro-ug.example')"));
    Exec(QStringLiteral("insert into CLIENTS_DICT (CLIENT_ID, CLIENT_NAME, CLIENT_FNAME, CLIENT_ADDRESS, CLIENT_GROUP_ID, SEQUENCE_ID) "
                        "values (3, 'Птицефабрика', 'АО \"Птицефабрика Северная\"', 'Ленинградская обл.', -2, 3)"));
    auto* b = Open<TfmClientsDct>();
    b->resize(1000, 480);
    // Runs the event loop for 400 ms so that the resized window can lay itself out and paint
    // before it is examined and grabbed.
    QTest::qWait(400);
    const QAbstractItemModel* groups = b->dbtGroups->model();
    ASSERT_EQ(groups->rowCount(), 1);
    const QModelIndex root = groups->index(0, 0);
    EXPECT_EQ(root.data().toString(), QStringLiteral("Клиенты"));
    EXPECT_TRUE(b->dbtGroups->isExpanded(root));
    // Checked before the child is read, because an index outside the model would give only empty
    // data.
    ASSERT_EQ(groups->rowCount(root), 1);
    EXPECT_EQ(groups->index(0, 0, root).data().toString(), QStringLiteral("Фермы"));
    QStringList titles;
    for (const char* field : {"CLIENT_NAME", "CLIENT_FNAME", "CLIENT_ADDRESS", "EMAIL", "WWW"})
        titles << b->dgrDDB->FindFieldColumn(QLatin1String(field))->Title().Caption();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Наименование"), QStringLiteral("Полное наименование"),
                                   QStringLiteral("Адрес"), QStringLiteral("E-MAIL"), QStringLiteral("WWW")}));
    TDataSet* clients = b->DefaultDataSet();
    QStringList names;
    for (clients->First(); !clients->Eof(); clients->Next())
        names << clients->FieldByName(QStringLiteral("CLIENT_NAME")).AsString();
    // The first client comes with the database copy; the other two follow by their sequence
    // numbers 2 and 3.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Предприятие"), QStringLiteral("Агро-Юг"), QStringLiteral("Птицефабрика")}));
    ASSERT_TRUE(clients->Locate(QStringLiteral("CLIENT_ID"), 2));
    EXPECT_EQ(clients->FieldByName(QStringLiteral("EMAIL")).AsString(), QStringLiteral("info@agro-ug.example"));
    // The walk and the search have moved the cursor, so it is put back on the first row for the
    // picture.
    clients->First();
    if (!folder.isEmpty()) {
        // Saving a picture does not create missing folders, so the path is made first.
        QDir().mkpath(folder);
        EXPECT_TRUE(b->grab().save(folder + QStringLiteral("/clients.png")));
    }
    CloseWith(b->bbCancel);
}

} // namespace
