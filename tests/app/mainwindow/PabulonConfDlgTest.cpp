// The settings dialog against a real database: every page loads its
// settings, saving writes them back, the enterprise card and its pictures
// reach the database, read-only users save nothing.
#include "../AppDbTestSupport.h"

#include "app/mainwindow/PabulonConfDlg.h"
#include "core/AttributesList.h"
#include "dictionaries/reference/Beast.h"
#include "localisation/LCStrings.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// Opens the settings dialog on a started application and checks what its controls load and what
// saving them changes. SetUp brings the application online, and each test then builds a dialog and
// calls LoadControls() before it reads or changes a control. Saved values are looked for in App,
// in the CFG table through Stored(), in CLIENTS_DICT and in a second dialog. The logo is an
// exception to the path through SaveSettings(): it is written as soon as it is set.
class PabulonConfDlg : public AppDbTest {
protected:
    void SetUp() override
    {
        AppDbTest::SetUp();
        Start();
        // Checked here, so no test body runs without a database.
        ASSERT_TRUE(Online());
    }
    // Finds an entry by its caption, which goes through LC() first because the list shows
    // localised text. Gives null when nothing matches; the callers use the result directly, so the
    // caption must match exactly.
    static QListWidgetItem* Item(QListWidget* list, const char* caption)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == LC(caption))
                return list->item(i);
        return nullptr;
    }
    // Reads the value from the table itself, past anything App holds in memory.
    QString Stored(const QString& name)
    {
        return Scalar(QStringLiteral("select V_VAL from CFG where ATTRIB_NAME = ?"), {name}).toString();
    }
};

} // namespace

TEST_F(PabulonConfDlg, SettingsGoRoundTripThroughEveryKindOfControl)
{
    {
        // The inner block destroys this dialog before the results are checked, so they cannot come
        // from its controls.
        TfmPabulonConfDlg dlg;
        dlg.LoadControls();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Настройка"));
        EXPECT_FALSE(dlg.IsReadOnly());
        // These counts pin the number of options on each page; adding or removing an option means
        // changing them here.
        EXPECT_EQ(dlg.clbSystemCommon->count(), 13);
        EXPECT_EQ(dlg.clbPrintOptions->count(), 16);
        EXPECT_EQ(dlg.clbPricePolicy->count(), 3);
        EXPECT_EQ(dlg.edtFetchingLimit->value(), App->FetchingLimit());
        EXPECT_FALSE(dlg.lblDBVer->text().isEmpty());
        EXPECT_EQ(dlg.edCurrencyShortName->text(), QStringLiteral("руб."));

        // One change for each kind of control: line edit, combo box, checked list, integer and
        // decimal spin box.
        dlg.edEnterprisePhones->setText(QStringLiteral("+7 000 111-22-33"));
        dlg.cbVersion_1C->setCurrentIndex(2);
        Item(dlg.clbPrintOptions, "Показывать штрих-код рецепта")->setCheckState(Qt::Checked);
        dlg.edtFetchingLimit->setValue(250);
        dlg.edtTechVariationStaticPct->setValue(3.5);
        // The two names belong to the enterprise's own row, CLIENT_ID 1 in CLIENTS_DICT, and not
        // to CFG. The quotes in the full name show that it is stored as typed.
        dlg.edEntprsShortName->setText(QStringLiteral("ООО Корма"));
        dlg.edEntprsName->setText(QStringLiteral("ООО \"Корма и К\""));
        Item(dlg.clbPricePolicy, "Индивидуальные потери по виду сырья")->setCheckState(Qt::Unchecked);
        ASSERT_TRUE(dlg.SaveSettings());
    }
    EXPECT_EQ(App->EnterprisePhones(), QStringLiteral("+7 000 111-22-33"));
    EXPECT_EQ(App->Version_1C(), 2);
    EXPECT_EQ(App->FetchingLimit(), 250);
    EXPECT_DOUBLE_EQ(App->TechVariationStaticPct(), 3.5);
    EXPECT_FALSE(App->PctLostByRaw());
    // The getter above could answer from memory; this shows that the value was written.
    EXPECT_EQ(Stored(QStringLiteral("EnterprisePhones")), QStringLiteral("+7 000 111-22-33"));
    // Joining both columns with '|' lets one scalar query check the short and the full name.
    EXPECT_EQ(Scalar(QStringLiteral("select CLIENT_NAME || '|' || CLIENT_FNAME from CLIENTS_DICT where CLIENT_ID = 1")).toString(),
              QStringLiteral("ООО Корма|ООО \"Корма и К\""));
    // A second opening shows what was saved.
    TfmPabulonConfDlg again;
    again.LoadControls();
    EXPECT_EQ(again.edEnterprisePhones->text(), QStringLiteral("+7 000 111-22-33"));
    EXPECT_EQ(Item(again.clbPrintOptions, "Показывать штрих-код рецепта")->checkState(), Qt::Checked);
    EXPECT_EQ(Item(again.clbPricePolicy, "Индивидуальные потери по виду сырья")->checkState(), Qt::Unchecked);
    EXPECT_EQ(again.edtFetchingLimit->value(), 250);
    EXPECT_TRUE(Boxes.Boxes().empty());
}

TEST_F(PabulonConfDlg, TheRecipeCodeFormatShowsItsControls)
{
    TfmPabulonConfDlg dlg;
    dlg.LoadControls();
    dlg.cbRcpCodeFormat->setCurrentIndex(7);
    // isHidden() is used because the dialog is never shown: isVisible() would be false for every
    // control.
    EXPECT_FALSE(dlg.edKHPCodeBy->isHidden());
    dlg.cbRcpCodeFormat->setCurrentIndex(2);
    EXPECT_TRUE(dlg.edKHPCodeBy->isHidden());
    // With a predefined format the field only displays it, here the text for mode 2. The last
    // entry of the combo box is the user's own format and opens the field for typing.
    EXPECT_TRUE(dlg.edUserRCPCodeFormat->isReadOnly());
    EXPECT_EQ(dlg.edUserRCPCodeFormat->text(), GetRcpNumFormatFromMode(2));
    dlg.cbRcpCodeFormat->setCurrentIndex(dlg.cbRcpCodeFormat->count() - 1);
    EXPECT_FALSE(dlg.edUserRCPCodeFormat->isReadOnly());
}

TEST_F(PabulonConfDlg, TheLogoIsStoredAtOnceAndExactly)
{
    QImage big(300, 200, QImage::Format_RGB32), small(20, 10, QImage::Format_RGB32);
    big.fill(Qt::red);
    small.fill(Qt::blue);
    // Encodes to PNG bytes, because the logo is compared byte for byte and not by its pixels. The
    // buffer must be opened for writing before save() can use it.
    const auto png = [](const QImage& image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    };
    TfmPabulonConfDlg dlg;
    dlg.LoadControls();
    dlg.SetLogo(png(big));
    // A second logo straight after the first shows that it replaces the stored one completely.
    dlg.SetLogo(png(small));
    EXPECT_EQ(App->EnterpriseLogo, png(small));
    // Read over a connection of its own, which sees only committed data. SaveSettings() was not
    // called, so SetLogo() alone must have written the picture.
    auto db = OpenDb();
    EXPECT_EQ(testing_support::ScalarSql(db.get(), QStringLiteral("select LOGO from CLIENTS_DICT where CLIENT_ID = 1")).toByteArray(),
              png(small));
    // An empty array removes the logo; the column then reads back empty.
    dlg.SetLogo({});
    EXPECT_TRUE(testing_support::ScalarSql(db.get(), QStringLiteral("select LOGO from CLIENTS_DICT where CLIENT_ID = 1"))
                    .toByteArray()
                    .isEmpty());
}

TEST_F(PabulonConfDlg, AReadOnlyUserSeesEverythingAndSavesNothing)
{
    Exec(QStringLiteral("insert into USERS (USER_ID, USER_NAME, IS_GROUP) values (50, 'ivan', 0)"));
    Exec(QStringLiteral("insert into USER_PRIVILEGES values (9001, 50, 1, 3)")); // program_settings: read only
    // SetUp has already started the application. It is started again so that it runs with the user
    // and privilege rows just inserted.
    Start();
    SecDM->SetCurrentUser(SecDM->GetUser(50));
    TfmPabulonConfDlg dlg;
    dlg.LoadControls();
    EXPECT_TRUE(dlg.IsReadOnly());
    EXPECT_FALSE(dlg.bbOK->isEnabled());
    EXPECT_FALSE(dlg.btnLoadLogo->isEnabled());
    EXPECT_FALSE(dlg.btnSetGeneratorsValues->isEnabled());
    EXPECT_EQ(dlg.edCurrencyShortName->text(), QStringLiteral("руб."));
    // setText() from code works whatever the state of the control, so this gets past the disabled
    // OK button and shows that SaveSettings() itself refuses.
    dlg.edEnterprisePhones->setText(QStringLiteral("changed"));
    EXPECT_FALSE(dlg.SaveSettings());
    EXPECT_NE(App->EnterprisePhones(), QStringLiteral("changed"));
}

TEST_F(PabulonConfDlg, AnimalKindsOfAUserAreKeptOnSaveAndDroppedOnCancel)
{
    {
        TfmPabulonConfDlg dlg;
        dlg.LoadControls();
        ASSERT_TRUE(dlg.pcMain->isTabVisible(dlg.pcMain->indexOf(dlg.tsBeasts)));
        dlg.pcMain->setCurrentWidget(dlg.tsBeasts);
        // The user choice goes with sign-in, its label too.
        EXPECT_EQ(dlg.lblUserBeast->isHidden(), dlg.edtUserBeast->isHidden());
        EXPECT_EQ(dlg.lblUserBeast->isHidden(), dlg.btnUserBeast->isHidden());
        // Fatal, since items 0 and 1 are both used below.
        ASSERT_GT(dlg.lstBeast->count(), 1);
        // A new database: the administrator has every kind.
        for (int i = 0; i < dlg.lstBeast->count(); ++i)
            EXPECT_EQ(dlg.lstBeast->item(i)->checkState(), Qt::Checked) << i;
        // Leaves only the first kind ticked, a state that differs from the all-ticked start.
        for (int i = 0; i < dlg.lstBeast->count(); ++i)
            dlg.lstBeast->item(i)->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
        ASSERT_TRUE(dlg.SaveSettings());
    }
    // Called on the spot, so the cancelled dialog is destroyed before the dictionary is checked;
    // only the id of the first kind comes out. ASSERT_ macros cannot be used in a function that
    // returns a value, hence EXPECT_ throughout.
    const int first = [&] {
        TfmPabulonConfDlg dlg;
        dlg.LoadControls();
        dlg.pcMain->setCurrentWidget(dlg.tsBeasts);
        EXPECT_EQ(dlg.lstBeast->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(dlg.lstBeast->item(1)->checkState(), Qt::Unchecked);
        // Ticked and cancelled: nothing changes.
        dlg.lstBeast->item(1)->setCheckState(Qt::Checked);
        // Takes the new tick out of the control first, so the cancel has to drop a choice already
        // stored in the dialog and not just an unread check box.
        dlg.StoreUserBeasts();
        dlg.reject();
        return dlg.lstBeast->item(0)->data(Qt::UserRole).toInt();
    }();
    const TBeastList* list = App->UserBeastDct->TryGetValue(1);
    ASSERT_NE(list, nullptr);
    // One kind, not two: the saved choice is there and the cancelled tick on item 1 is not.
    EXPECT_EQ(list->Count(), 1);
    EXPECT_NE(list->GetByID(first), nullptr);
}
