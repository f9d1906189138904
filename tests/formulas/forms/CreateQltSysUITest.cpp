// The quality-system dialog in the formulas' context: the save button
// follows the name, a digestibility system needs animal kinds and a
// regression system has none, virtual nutrients are never offered, and the
// saved system's id comes back in the bag.
#include "tests/formulas/forms/TypeText.h"
#include "tests/formulas/forms/FormulaFormsDbFixture.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/reference/Qlt.h"
#include "formulas/FormulaServices.h"
#include "formulas/forms/CreateQltSysUI.h"
#include "formulas/quality-systems/QltSysDM.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Each dialog test fills a parameter bag, shows the dialog on it, works the widgets and then
// checks the widgets, the recorded message boxes or the stored system. A new system is asked for
// with QltSysSign and an existing one with QltSysID, and saving puts the new id back under
// QltSysID. Editing rights reach the dialog through the browser host in its context, which the
// access tests replace. The bag must be filled before the dialog is shown, and events are
// processed before widgets are read.
class CreateQltSysUITest : public FormulaFormsDbTest {
protected:
    // Sets the state directly in the item, past the view's input handling, so it suits preparing a
    // selection but would prove nothing about a read-only list.
    void Check(QListWidget* list, int row)
    {
        list->item(row)->setCheckState(Qt::Checked);
    }
    // The space key on a member, as the user ticks it.
    void Tick(QListWidget* list, int row)
    {
        // The space key acts on the current item, so focus and row are set first.
        list->setFocus();
        list->setCurrentRow(row);
        QTest::keyClick(list, Qt::Key_Space);
    }
};

// A security module that gives the signed-in user one level of the
// dialog's privilege.
TBrowserHost UserWithLevel(TAccessType level)
{
    TBrowserHost host;
    // The level is captured by value because the returned host outlives this function's parameter.
    host.PrivilegeAccess = [level](const QString& privilege) -> std::optional<TAccessType> {
        if (privilege == QStringLiteral("TfmVariatNutDct"))
            return level;
        // Every other privilege is granted in full, so a refusal can come from the dialog's own
        // privilege alone.
        return atAllAccess;
    };
    return host;
}

TEST(CreateQltSysUIAccess, FourAccessLevelsOfTheSignedInUserKeepHimFromChangingTheSystems)
{
    // Runs over all values of the enumeration, so a level added later is expected to allow editing
    // unless it is listed as refused.
    for (int a = 0; a < AccessTypeCount; ++a) {
        const auto level = TAccessType(a);
        const bool refused = level == atNone || level == atReadOnly || level == atDenyEdit || level == atDenyAll;
        const TBrowserHost host = UserWithLevel(level);
        TAppContext context;
        // The context keeps a pointer, so the host is declared first and outlives it.
        context.Browsers = &host;
        EXPECT_EQ(TfmCreateQltSysUI::CanEdit(context), !refused) << a;
    }
    // A program without sign-in restricts nothing.
    const TBrowserHost none;
    TAppContext context;
    context.Browsers = &none;
    EXPECT_TRUE(TfmCreateQltSysUI::CanEdit(context));
}

TEST_F(CreateQltSysUITest, ADigestibilitySystemNeedsKindsAndARegressionSystemHasNone)
{
    for (TQltSystemSign sign : {qssDigestibility, qssRegression}) {
        TParamStore bag;
        bag.SetVar(QStringLiteral("QltSysSign"), int(sign));
        TfmCreateQltSysUI dlg(Context);
        dlg.ShowNonModalDlg(&bag);
        QApplication::processEvents();
        EXPECT_EQ(dlg.lbxBeast->isVisible(), sign == qssDigestibility);
        EXPECT_EQ(dlg.windowTitle(), sign == qssDigestibility ? QStringLiteral("Новый справочник доступности питательных веществ")
                                                              : QStringLiteral("Новый справочник коэффициентов регрессии"));
        EXPECT_FALSE(dlg.bbOK->isEnabled()) << "no name yet";
        // The items carry their nutrient's id in the user role.
        for (int i = 0; i < dlg.lbxQlt->count(); ++i)
            EXPECT_FALSE(IsVirtualNutrient(RawContext().QltDct(), dlg.lbxQlt->item(i)->data(Qt::UserRole).toInt()));
        TypeText(dlg.edtQltSysName, QStringLiteral("Проверка"));
        EXPECT_TRUE(dlg.bbOK->isEnabled());
        Boxes.Clear();
        QTest::mouseClick(dlg.bbOK, Qt::LeftButton);
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Укажите показатели питательности, которые должны войти в справочник."));
        Check(dlg.lbxQlt, 0);
        Boxes.Clear();
        // With a nutrient checked, a regression system is saved by this click, while a
        // digestibility system stops at the missing animal kinds and needs one more.
        QTest::mouseClick(dlg.bbOK, Qt::LeftButton);
        if (sign == qssDigestibility) {
            ASSERT_EQ(Boxes.Boxes().size(), 1u);
            EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Укажите животных, которые должны войти в справочник."));
            ASSERT_GT(dlg.lbxBeast->count(), 0);
            Check(dlg.lbxBeast, 0);
            QTest::mouseClick(dlg.bbOK, Qt::LeftButton);
        }
        // The recorder was last cleared before the second click, so the one box counted for
        // digestibility is the warning about animals; the save itself showed none.
        EXPECT_EQ(Boxes.Boxes().size(), sign == qssDigestibility ? 1u : 0u);
        // A missing entry reads as 0, which here means that nothing was saved.
        const int id = bag.GetVar(QStringLiteral("QltSysID")).toInt();
        ASSERT_NE(id, 0);
        TQltSystem* system = AppQltSystems(Context)->GetByID(id);
        ASSERT_TRUE(system);
        EXPECT_EQ(system->Name(), QStringLiteral("Проверка"));
        EXPECT_EQ(system->QltList().size(), 1u);
        EXPECT_EQ(system->BeastList().size(), sign == qssDigestibility ? 1u : 0u);
    }
}

TEST_F(CreateQltSysUITest, AnEditedSystemShowsItsMembersChecked)
{
    TParamStore bag;
    bag.SetVar(QStringLiteral("QltSysID"), 6);
    TfmCreateQltSysUI dlg(Context);
    dlg.ShowNonModalDlg(&bag);
    QApplication::processEvents();
    EXPECT_EQ(dlg.edtQltSysName->text(), QStringLiteral("Усвояемость аминокислот для птицы"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Редактирование справочника доступности питательных веществ"));
    int checked = 0;
    for (int i = 0; i < dlg.lbxQlt->count(); ++i)
        checked += dlg.lbxQlt->item(i)->checkState() == Qt::Checked;
    EXPECT_EQ(checked, 3);
    const Qt::CheckState before = dlg.lbxQlt->item(0)->checkState();
    // The same key on the same row must have no effect in the read-only test below; this shows
    // that it does work when editing is allowed.
    Tick(dlg.lbxQlt, 0);
    EXPECT_NE(dlg.lbxQlt->item(0)->checkState(), before);
}

TEST_F(CreateQltSysUITest, AUserWhoMayNotEditSeesTheSystemReadOnly)
{
    const TBrowserHost host = UserWithLevel(atReadOnly);
    // A copy, so that replacing the host leaves the fixture's own context as it was.
    TAppContext context = Context;
    context.Browsers = &host;
    TParamStore bag;
    bag.SetVar(QStringLiteral("QltSysID"), 6);
    TfmCreateQltSysUI dlg(context);
    dlg.ShowNonModalDlg(&bag);
    QApplication::processEvents();
    EXPECT_EQ(dlg.edtQltSysName->text(), QStringLiteral("Усвояемость аминокислот для птицы"));
    EXPECT_TRUE(dlg.edtQltSysName->isReadOnly());
    EXPECT_TRUE(dlg.edtQltSysComment->isReadOnly());
    EXPECT_FALSE(dlg.bbOK->isEnabled());
    // Ticking a member changes nothing.
    ASSERT_GT(dlg.lbxQlt->count(), 0);
    const Qt::CheckState before = dlg.lbxQlt->item(0)->checkState();
    Tick(dlg.lbxQlt, 0);
    EXPECT_EQ(dlg.lbxQlt->item(0)->checkState(), before);
}

} // namespace
