// The price-tree picker and the creation dialog on a copy of the
// distribution database with its enterprise folder and demo list.
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "core/forms/FormSupport.h"
#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/forms/PriceListDialogs.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Checks two modal dialogs by driving them while they are open. A TModalDriverScope is armed with
// a lambda first, then a blocking call opens the dialog, and the lambda inspects it and presses
// its buttons. Message texts gather in the fixture's Boxes, so a refusal is recognised by the text
// left there. The picker hands its answer back by value, while the creation dialog reads its input
// from a TParamStore and writes its answer to the same store.
constexpr int EnterpriseFolder = 1, DemoList = 2;

using PriceListDialogs = RawFormsDbTest;

TEST_F(PriceListDialogs, ThePickerRefusesTheWrongKindAndAcceptsBothInEitherMode)
{
    struct C {
        TPriceSelectMode Mode;
        int Selected;
        bool Accepted;
        const char* Message;
        const char* Caption;
    };
    // Each of the three modes meets both a list and a folder, and only the two mismatches are
    // refused. Message is compared only for the refused rows, so the empty strings stand for "no
    // box expected".
    const C cases[] = {
        {psmFolder, DemoList, false, "Необходимо выбрать папку, а не прайс-лист.", "Выберите папку..."},
        {psmFolder, EnterpriseFolder, true, "", "Выберите папку..."},
        {psmPrice, EnterpriseFolder, false, "Необходимо выбрать прайс-лист, а не папку.", "Выберите прайс-лист..."},
        {psmPrice, DemoList, true, "", "Выберите прайс-лист..."},
        {psmBoth, DemoList, true, "", "Выберите объект..."},
        {psmBoth, EnterpriseFolder, true, "", "Выберите объект..."},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.Selected);
        // Boxes keeps its entries between passes: without this the refusal of the first row would
        // still be there when the second expects none.
        Boxes.Clear();
        TAbstDctBrowserParams result;
        // The driver has to exist before ShowGroups, which returns only once the dialog is closed.
        TModalDriverScope driver([&](QDialog& d) {
            // The cast is to a reference, so a dialog of another class throws std::bad_cast here
            // instead of giving a null pointer.
            auto& dlg = dynamic_cast<TfmPriceTreeDlg&>(d);
            EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.Caption));
            EXPECT_EQ(dlg.frmGroups->SelGroupID(), c.Selected);
            dlg.bbOK->click();
        });
        result = TfmPriceTreeDlg::ShowGroups(Context, c.Selected, c.Mode, aclPriceList);
        EXPECT_EQ(!result.Canceled, c.Accepted);
        if (c.Accepted) {
            // The key is compared only for an accepted choice; a refused one is judged by Canceled
            // and its single message.
            EXPECT_EQ(result.SelKey, c.Selected);
            EXPECT_TRUE(Boxes.Boxes().empty());
        } else {
            ASSERT_EQ(Boxes.Boxes().size(), 1u);
            EXPECT_EQ(Boxes.Boxes()[0].Text, QString::fromUtf8(c.Message));
        }
    }
}

TEST_F(PriceListDialogs, TheCreationDialogShowsWhatItsTypeAsksAndAnswersInTheBag)
{
    // Type 1 (the default): what to create is asked; the name is required.
    {
        TParamStore p;
        p.SetVar(QStringLiteral("ClientID"), 0);
        TModalDriverScope driver([&](QDialog& d) {
            auto& dlg = dynamic_cast<TfmCreatePriceDlg&>(d);
            EXPECT_FALSE(dlg.rgGroupType->isHidden());
            // The folder box is hidden as a whole. isHidden() tells whether the widget itself was
            // hidden, so it must be asked of the parent: edtFolder does not count as hidden merely
            // because its parent is.
            EXPECT_TRUE(dlg.edtFolder->parentWidget()->isHidden());
            EXPECT_TRUE(dlg.edtClient->text().isEmpty());
            EXPECT_FALSE(dlg.bbOK->isEnabled()) << "no name yet";
            dlg.edtName->setText(QStringLiteral("Весна"));
            EXPECT_TRUE(dlg.bbOK->isEnabled());
            dlg.bbOK->click();
            // The first OK has a name but no kind, so it leaves a box and the dialog stays open.
            // Once rbPrice is checked the second OK closes it, which is why exactly one box is
            // expected afterwards.
            EXPECT_TRUE(dlg.isVisible()) << "nothing chosen to create";
            dlg.rbPrice->setChecked(true);
            dlg.bbOK->click();
        });
        EXPECT_EQ(ShowDialog<TfmCreatePriceDlg>(Context, &p, QStringLiteral("Создание новой группы")), mrOk);
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Укажите что необходимо создать: папку или прайс-лист?"));
        EXPECT_EQ(p.GetVar(QStringLiteral("GroupType")).toInt(), gtPrice);
        EXPECT_EQ(p.GetVar(QStringLiteral("GroupName")).toString(), QStringLiteral("Весна"));
        EXPECT_EQ(p.GetVar(QStringLiteral("ClientID")).toInt(), 0);
    }
    // Type 2: the copy's folder is shown; without one it stays empty and 0.
    for (int folder : {EnterpriseFolder, 0}) {
        TParamStore p;
        p.SetVar(QStringLiteral("DlgType"), 2);
        p.SetVar(QStringLiteral("ClientID"), 1);
        // For 0 the variable is left out altogether, so the second pass covers a caller that names
        // no folder.
        if (folder)
            p.SetVar(QStringLiteral("HotRawListID"), folder);
        TModalDriverScope driver([&](QDialog& d) {
            auto& dlg = dynamic_cast<TfmCreatePriceDlg&>(d);
            EXPECT_TRUE(dlg.rgGroupType->isHidden());
            EXPECT_FALSE(dlg.edtFolder->parentWidget()->isHidden());
            // One line serves both passes: folder 1 must give a text, folder 0 must give none.
            EXPECT_EQ(dlg.edtFolder->text().isEmpty(), folder == 0);
            EXPECT_FALSE(dlg.edtClient->text().isEmpty()) << "the enterprise's name";
            dlg.edtName->setText(QStringLiteral("Копия"));
            dlg.bbOK->click();
        });
        EXPECT_EQ(ShowDialog<TfmCreatePriceDlg>(Context, &p, QStringLiteral("Копирование прайс-листа")), mrOk);
        EXPECT_EQ(p.GetVar(QStringLiteral("HotRawListID")).toInt(), folder);
        EXPECT_EQ(p.GetVar(QStringLiteral("ClientID")).toInt(), 1);
    }
    // Type 3: neither the choice nor the folder; the name and date come in and go out.
    {
        TParamStore p;
        p.SetVar(QStringLiteral("DlgType"), 3);
        p.SetVar(QStringLiteral("GroupName"), QStringLiteral("Демо"));
        // An invalid QTime with a valid date becomes midnight, and only the date part is compared
        // on the way out.
        p.SetVar(QStringLiteral("Date"), QDateTime(QDate(2026, 2, 3), QTime()));
        TModalDriverScope driver([&](QDialog& d) {
            auto& dlg = dynamic_cast<TfmCreatePriceDlg&>(d);
            EXPECT_TRUE(dlg.rgGroupType->isHidden());
            EXPECT_TRUE(dlg.edtFolder->parentWidget()->isHidden());
            EXPECT_EQ(dlg.edtName->text(), QStringLiteral("Демо"));
            EXPECT_EQ(dlg.dtpDate->date(), QDate(2026, 2, 3));
            // The name is changed so that the output differs from the input; a dialog that left
            // the store alone would still answer "Демо". The date is not touched and must survive
            // the round trip.
            dlg.edtName->setText(QStringLiteral("Демо 2"));
            dlg.bbOK->click();
        });
        EXPECT_EQ(ShowDialog<TfmCreatePriceDlg>(Context, &p, QStringLiteral("Свойства. Код (2)")), mrOk);
        EXPECT_EQ(p.GetVar(QStringLiteral("GroupName")).toString(), QStringLiteral("Демо 2"));
        EXPECT_EQ(p.GetVar(QStringLiteral("Date")).toDate(), QDate(2026, 2, 3));
    }
}

} // namespace
