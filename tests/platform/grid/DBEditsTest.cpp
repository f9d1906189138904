// The data-aware edits over a database dataset: each shows its field,
// takes the user's input through the dataset into the database, reports a
// refused value without losing the rest of the row, and follows the
// dataset's state.

#include "platform/dataset/DataSource.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/grid/DBEdits.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Binds edit controls to the single row of a fresh ITEMS table and checks what they show, what
// they write and what they refuse. SetUp fills two tables and opens a dataset on each; Bind ties a
// control to a field of Items through Source, while KindSource feeds the lookup lists. Simulated
// keys, clicks and focus changes put the dataset into edit state, Post carries the row to the
// database, and Stored reads it back with a separate query. Messages that controls pass to OnError
// gather in Errors, which is not emptied during a test.
class DBEdits : public testing_support::TFreshDbTest {
protected:
    void SetUp() override
    {
        TFreshDbTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the code below would go on with no usable database.
        if (HasFatalFailure())
            return;
        Exec(QStringLiteral("create table KINDS (KIND_ID integer not null primary key, KIND_NAME varchar(40))"));
        Exec(QStringLiteral("create table ITEMS (ID integer not null primary key, NAME varchar(40) not null, NOTE blob sub_type text, "
                            "PRICE numeric(15,2), QTY integer, D date, TS timestamp, USED smallint, KIND_ID integer, STATUS integer, "
                            "GRP integer)"));
        Exec(QStringLiteral("insert into KINDS values (1, 'Зерно')"));
        Exec(QStringLiteral("insert into KINDS values (2, 'Жмых')"));
        Exec(QStringLiteral("insert into KINDS values (3, 'Мел')"));
        Exec(QStringLiteral("insert into ITEMS values (1, 'Пшеница', 'Первая строка', 10.5, 3, '2024-03-01', '2024-03-01 10:20:30', "
                            "0, 1, 0, 1)"));
        Kinds.SetDatabase(Db.get());
        Kinds.SetSelectSQL(QStringLiteral("select KIND_ID, KIND_NAME from KINDS order by KIND_ID"));
        Kinds.Open();
        Items.SetName(QStringLiteral("fdsItems"));
        Items.SetDatabase(Db.get());
        Items.SetSelectSQL(QStringLiteral("select ID, NAME, NOTE, PRICE, QTY, D, TS, USED, KIND_ID, STATUS, GRP from ITEMS"));
        Items.SetUpdateSQL(QStringLiteral("update ITEMS set NAME = ?NAME, NOTE = ?NOTE, PRICE = ?PRICE, QTY = ?QTY, D = ?D, TS = ?TS, "
                                          "USED = ?USED, KIND_ID = ?KIND_ID, STATUS = ?STATUS, GRP = ?GRP where ID = ?OLD_ID"));
        Items.SetRefreshSQL(QStringLiteral("select ID, NAME, NOTE, PRICE, QTY, D, TS, USED, KIND_ID, STATUS, GRP from ITEMS where ID = :ID"));
        Items.AutoUpdateOptions.KeyFields = QStringLiteral("ID");
        Items.Open();
        Form.resize(400, 300);
    }
    void TearDown() override
    {
        // Both datasets work on the base class's Db, so they are closed before the base tears it
        // down.
        Items.Close();
        Kinds.Close();
        TFreshDbTest::TearDown();
    }
    template <typename T>
    T* Bind(T* control, const char* field)
    {
        // Form becomes the owner and deletes the control at the end, unless the test deletes it
        // earlier.
        control->setParent(&Form);
        control->SetDataSource(&Source);
        control->SetDataField(QString::fromLatin1(field));
        control->OnError = [this](const std::exception& e) { Errors << QString::fromUtf8(e.what()); };
        return control;
    }
    // Keys typed as a user types them.
    static void Type(QWidget* w, const QString& text)
    {
        for (const QChar c : text) {
            // Qt's key codes for Latin letters are those of the capitals, so 'a' is sent as Key_A,
            // while the text argument keeps the character as typed. Characters beyond ASCII, such
            // as Cyrillic, pass their own code unchanged.
            QKeyEvent press(QEvent::KeyPress, c.unicode() < 128 ? QChar(c).toUpper().unicode() : c.unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }
    static void SelectAll(QWidget* w) { QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier); }
    static void Leave(QWidget* w)
    {
        // The event is sent straight to the widget, so leaving works even if the widget never had
        // the focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &out);
    }
    // Asks the table and not the dataset, so a value that is still only in the edited row does not
    // show up here.
    QVariant Stored(const char* column) { return Scalar(QStringLiteral("select %1 from ITEMS where ID = 1").arg(QLatin1String(column))); }

    TpFIBDataSet Kinds;
    TpFIBDataSet Items;
    TDataSource Source{&Items};
    TDataSource KindSource{&Kinds};
    // Declared after the datasets and sources, so it is destroyed before them, and its child
    // controls go while the objects they are bound to still exist.
    QWidget Form;
    QStringList Errors;
};

} // namespace

TEST_F(DBEdits, EveryKindShowsItsFieldAndWritesTheUsersInputToTheDatabase)
{
    // One control kind per entry: Make builds and binds it, Shown reads what the user would see,
    // UserChange acts as the user, and Expected is the column's value after the post.
    struct TCase {
        const char* Name;
        const char* Column;
        std::function<QWidget*()> Make;
        std::function<QString(QWidget*)> Shown;
        std::function<void(QWidget*)> UserChange;
        QVariant Expected;
    };
    // All cases work on the same row, which is not reset between them. The label check at the end
    // relies on the name that the first case stored.
    const std::vector<TCase> cases = {
        {"text", "NAME", [this] { return Bind(new TDBEditEh, "NAME"); },
         [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); },
         [](QWidget* w) {
             SelectAll(w);
             Type(w, QStringLiteral("Овёс"));
             Leave(w); // leaving the edit writes it
         },
         QStringLiteral("Овёс")},
        {"memo", "NOTE", [this] { return Bind(new TDBMemoEh, "NOTE"); },
         [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); },
         [](QWidget* w) {
             // Ctrl+End moves the cursor behind the existing text, so Return and the typed word
             // add a second line instead of replacing the first. The memo is not left here; the
             // post itself collects what it holds.
             QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
             QTest::keyClick(w, Qt::Key_Return);
             Type(w, QStringLiteral("Вторая"));
         },
         QStringLiteral("Первая строка\nВторая")},
        {"number", "PRICE", [this] { return Bind(new TDBNumberEditEh, "PRICE"); },
         [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); },
         [](QWidget* w) {
             w->setFocus();
             SelectAll(w);
             Type(w, QStringLiteral("1234,5")); // either separator is taken as the decimal one
         },
         1234.5},
        {"date", "D", [this] { return Bind(new TDBDateTimeEditEh, "D"); },
         [](QWidget* w) { return static_cast<QDateTimeEdit*>(w)->text(); },
         [](QWidget* w) { static_cast<TDBDateTimeEditEh*>(w)->setDate(QDate(2025, 12, 31)); },
         QDate(2025, 12, 31)},
        {"date and time", "TS", [this] { return Bind(new TDBDateTimeEditEh, "TS"); },
         [](QWidget* w) { return static_cast<QDateTimeEdit*>(w)->text(); },
         [](QWidget* w) { static_cast<TDBDateTimeEditEh*>(w)->setTime(QTime(23, 59, 1)); },
         QDateTime(QDate(2024, 3, 1), QTime(23, 59, 1))},
        {"check box", "USED",
         [this] {
             // USED starts as 0, which matches the unchecked value, so one click turns the box on
             // and stores 1.
             auto* c = Bind(new TDBCheckBoxEh, "USED");
             c->SetValueChecked(QStringLiteral("1"));
             c->SetValueUnchecked(QStringLiteral("0"));
             return c;
         },
         [](QWidget* w) { return static_cast<QCheckBox*>(w)->isChecked() ? QStringLiteral("on") : QStringLiteral("off"); },
         [](QWidget* w) { static_cast<QCheckBox*>(w)->click(); }, 1},
        {"key list", "GRP",
         [this] {
             // Captions and keys pair up by position. GRP is 1, so the first caption shows; one
             // Down moves to the second, and its key 2 is stored.
             auto* c = Bind(new TDBComboBoxEh, "GRP");
             c->SetItems({QStringLiteral("Зерновые"), QStringLiteral("Жмыхи"), QStringLiteral("Мел")});
             c->SetKeyItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
             return c;
         },
         [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); },
         [](QWidget* w) { QTest::keyClick(w, Qt::Key_Down); }, 2},
        {"lookup list", "KIND_ID",
         [this] {
             // The list is set up before the field is bound, so the key can be turned into a name
             // at once. KIND_ID 1 shows the first KINDS name, and two Downs lead to key 3.
             auto* c = new TDBLookupComboboxEh;
             c->SetListSource(&KindSource);
             c->SetKeyField(QStringLiteral("KIND_ID"));
             c->SetListField(QStringLiteral("KIND_NAME"));
             return Bind(c, "KIND_ID");
         },
         [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); },
         [](QWidget* w) {
             QTest::keyClick(w, Qt::Key_Down);
             QTest::keyClick(w, Qt::Key_Down);
         },
         3},
        {"radio group", "STATUS",
         [this] {
             // Values pair with the buttons by position: STATUS 0 selects index 0, and a click on
             // the third button stores 2. Shown returns the index here, not a caption.
             auto* r = Bind(new TDBRadioGroupEh, "STATUS");
             r->SetItems({QStringLiteral("Черновик"), QStringLiteral("Утверждён"), QStringLiteral("Архив")});
             r->SetValues({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
             return r;
         },
         [](QWidget* w) { return QString::number(static_cast<TDBRadioGroupEh*>(w)->ItemIndex()); },
         [](QWidget* w) { w->findChildren<QRadioButton*>().at(2)->click(); }, 2},
    };
    // The texts expected before any input, matched to the cases by index, so a new case needs its
    // text at the same position.
    const std::vector<QString> shown = {QStringLiteral("Пшеница"), QStringLiteral("Первая строка"), QStringLiteral("10.50"),
                                        QStringLiteral("01.03.2024"), QStringLiteral("01.03.2024 10:20:30"),
                                        QStringLiteral("off"), QStringLiteral("Зерновые"), QStringLiteral("Зерно"), QStringLiteral("0")};
    for (size_t i = 0; i < cases.size(); ++i) {
        const TCase& c = cases[i];
        SCOPED_TRACE(c.Name);
        // Set before the control is made, so that 10.5 already appears as "10.50" when it is first
        // shown.
        Items.FieldByName(QStringLiteral("PRICE")).SetDisplayFormat(QStringLiteral("0.00"));
        QWidget* w = c.Make();
        EXPECT_EQ(c.Shown(w), shown[i]);
        // The cast goes sideways, from the QWidget base to the TDBFieldControl base of the same
        // object, which needs a dynamic_cast.
        EXPECT_FALSE(dynamic_cast<TDBFieldControl*>(w)->IsReadOnly());
        c.UserChange(w);
        EXPECT_EQ(Items.State(), dsEdit); // the user's input puts the row into edit state
        Items.Post();
        EXPECT_EQ(Stored(c.Column), c.Expected);
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
        // Removed before the next round, so that each post involves only the control under test.
        delete w;
    }
    // A label shows the field's text.
    TDBTextEh* label = Bind(new TDBTextEh, "NAME");
    EXPECT_EQ(label->text(), QStringLiteral("Овёс"));
}

TEST_F(DBEdits, ARefusedValueIsReportedAndTheRestOfTheRowKept)
{
    TDBEditEh* name = Bind(new TDBEditEh, "NAME");
    TDBNumberEditEh* price = Bind(new TDBNumberEditEh, "PRICE");
    // The limit makes 500 a refused value, while the later 50 passes.
    price->SetRange(0, 100);
    SelectAll(name);
    Type(name, QStringLiteral("Ячмень"));
    price->setFocus();
    SelectAll(price);
    Type(price, QStringLiteral("500"));
    // The post writes what each edit holds; the number is refused and stops it.
    EXPECT_THROW(Items.Post(), EAbort);
    // The refusal comes out in two ways: Post throws EAbort to stop its caller, and the message
    // goes to OnError. The assertion also protects the index on the next line.
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(QStringLiteral("500")));
    EXPECT_EQ(Items.State(), dsEdit);
    // The dataset's row already holds the new name although the table still has the old one, so
    // the user loses nothing but the refused number.
    EXPECT_EQ(Items.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("Ячмень"));
    EXPECT_EQ(price->text(), QStringLiteral("500")); // what was typed stays to be put right
    EXPECT_EQ(Stored("NAME"), QStringLiteral("Пшеница"));
    SelectAll(price);
    Type(price, QStringLiteral("50"));
    // The row never left edit state, so this second post stores the corrected price together with
    // the name typed before the refusal.
    Items.Post();
    EXPECT_EQ(Stored("NAME"), QStringLiteral("Ячмень"));
    EXPECT_EQ(Stored("PRICE").toDouble(), 50.0);

    // A field that validates its own value refuses the same way when the edit is left.
    Items.FieldByName(QStringLiteral("NAME")).OnValidate = [](TField* f) {
        // A validator refuses by throwing, and its message is what reaches OnError. Because of the
        // trim, a name of spaces alone counts as empty.
        if (f->AsString().trimmed().isEmpty())
            throw EDatabaseError(QStringLiteral("Наименование не должно быть пустым"));
    };
    SelectAll(name);
    QTest::keyClick(name, Qt::Key_Delete);
    Leave(name);
    // The count is 2 because the price message from the first half is still in the list.
    ASSERT_EQ(Errors.size(), 2);
    EXPECT_EQ(Errors[1], QStringLiteral("Наименование не должно быть пустым"));
    // The edit keeps its refused empty text and stays marked as modified, while the field holds on
    // to the last accepted name.
    EXPECT_TRUE(name->Modified());
    EXPECT_EQ(Items.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("Ячмень"));
    Items.Cancel();
    EXPECT_EQ(name->text(), QStringLiteral("Ячмень")); // cancelling drops what was typed
}

TEST_F(DBEdits, ReadOnlyFollowsTheFieldAndTheDataSet)
{
    TDBEditEh* name = Bind(new TDBEditEh, "NAME");
    TDBCheckBoxEh* used = Bind(new TDBCheckBoxEh, "USED");
    TDBComboBoxEh* group = Bind(new TDBComboBoxEh, "GRP");
    // GRP is 1 in the test row, so "A" is the caption shown at first.
    group->SetItems({QStringLiteral("A"), QStringLiteral("B")});
    group->SetKeyItems({QStringLiteral("1"), QStringLiteral("2")});
    // Holds the same object through two of its bases: Control answers the read-only question, and
    // Widget supplies the class name for a failure message.
    struct TControl {
        TDBFieldControl* Control;
        QWidget* Widget;
    };
    const std::vector<TControl> controls = {{name, name}, {used, used}, {group, group}};
    const auto allReadOnly = [&](bool expected) {
        for (const TControl& c : controls)
            EXPECT_EQ(c.Control->IsReadOnly(), expected) << c.Widget->metaObject()->className();
    };
    allReadOnly(false);
    // This is Qt's own flag on the line edit, apart from the control's IsReadOnly; both have to
    // agree, or the user could type into a field that takes no input.
    EXPECT_FALSE(name->isReadOnly());

    Items.FieldByName(QStringLiteral("NAME")).SetReadOnly(true);
    Items.FieldByName(QStringLiteral("USED")).SetReadOnly(true);
    Items.FieldByName(QStringLiteral("GRP")).SetReadOnly(true);
    // The field flags are checked only after a refresh, which gives the bound controls occasion to
    // look at them again.
    Items.Refresh();
    allReadOnly(true);
    EXPECT_TRUE(name->isReadOnly());
    // On writable controls the click would check the box and the key would move the list to "B",
    // so unchanged values and browse state show that both were ignored.
    used->click();
    QTest::keyClick(group, Qt::Key_Down);
    EXPECT_EQ(Items.State(), dsBrowse); // nothing was taken
    EXPECT_FALSE(used->isChecked());
    EXPECT_EQ(group->currentText(), QStringLiteral("A"));
    for (const char* f : {"NAME", "USED", "GRP"})
        Items.FieldByName(QString::fromLatin1(f)).SetReadOnly(false);
    Items.Refresh();
    allReadOnly(false);

    // A dataset that cannot be modified, and a closed one.
    Items.SetReadOnly(true);
    Items.Refresh();
    allReadOnly(true);
    // Cleared before closing, so that the read-only state seen next comes from the closed dataset
    // alone.
    Items.SetReadOnly(false);
    Items.Close();
    allReadOnly(true);
    EXPECT_TRUE(name->text().isEmpty());
    Items.Open();
    allReadOnly(false);
    EXPECT_EQ(name->text(), QStringLiteral("Пшеница"));
    name->SetReadOnly(true); // the control's own switch
    EXPECT_TRUE(name->isReadOnly());
}

TEST_F(DBEdits, AnUnboundLookupBoxIsAChooserOfKeys)
{
    // Never given a data source or field, so its choice stays in the box. As a local it is
    // destroyed before Form and takes itself out of the parent's children, so it is not deleted
    // twice.
    TDBLookupComboboxEh box(&Form);
    box.SetListSource(&KindSource);
    box.SetKeyField(QStringLiteral("KIND_ID"));
    box.SetListField(QStringLiteral("KIND_NAME"));
    ASSERT_EQ(box.count(), 3);
    // Dialogs read and write the chosen key through the "KeyValue" property.
    box.setProperty("KeyValue", 2);
    EXPECT_EQ(box.currentText(), QStringLiteral("Жмых"));
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.property("KeyValue").toInt(), 3);
    box.setProperty("KeyValue", 99); // not in the list: nothing chosen
    EXPECT_TRUE(box.property("KeyValue").isNull());
    // The list follows its dataset.
    Exec(QStringLiteral("insert into KINDS values (4, 'Соль')"));
    // The row was inserted by a separate statement, so the dataset has to run its select again to
    // see it; the count then goes from 3 to 4.
    Kinds.Close();
    Kinds.Open();
    EXPECT_EQ(box.count(), 4);
    EXPECT_EQ(Items.State(), dsBrowse); // an unbound box writes nothing
}
