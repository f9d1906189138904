/*
 * Drives TfmAppDlg through two small subclasses to check its required edits, titles, results and
 * the freeing of instances. For modal runs a TModalDriverScope holds a callback that acts on the
 * dialog while ShowDlg or ShowDialog blocks, so it has to exist before that call. Parameters come
 * in through Params in PrepareToShow and go back in bbOKClick; both allow for a null Params, which
 * several tests pass.
 */
#include "core/forms/AppDlg.h"

#include "platform/base/Exceptions.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// A dialog with two required edits, an optional one and a required one
// inside a nested panel; it counts PrepareToShow and writes a result.
class TTestDlg : public TfmAppDlg {
public:
    explicit TTestDlg(QWidget* parent = nullptr) : TfmAppDlg(parent)
    {
        auto* layout = new QVBoxLayout(InfoPanel);
        // Loops over the addresses of the members, so each new edit is stored in its field.
        for (QLineEdit** e : {&edName, &edCode, &edNote}) {
            *e = new QLineEdit(InfoPanel);
            layout->addWidget(*e);
            WatchEdit(*e);
        }
        // Tags 1 and 2 both make an edit required; edNote keeps 0 and is optional.
        SetControlTag(edName, 1);
        SetControlTag(edCode, 2);
        auto* nested = new QFrame(InfoPanel);
        layout->addWidget(nested);
        // Tagged as required, but its parent is the nested frame and not InfoPanel, so it must not
        // hold back the save button.
        edNested = new QLineEdit(nested);
        SetControlTag(edNested, 1);
        // Called last, when the edits, their tags and their watching are in place.
        FormCreate();
    }
    QLineEdit *edName, *edCode, *edNote, *edNested;
    int Prepared = 0;

protected:
    void PrepareToShow() override
    {
        ++Prepared;
        if (Params && Params->Exists(QStringLiteral("Name")))
            edName->setText(Params->GetVar(QStringLiteral("Name")).toString());
    }
    void bbOKClick() override
    {
        if (Params)
            Params->SetVar(QStringLiteral("Result"), edName->text());
    }
};

// Only makes the dialog count its instances.
class TCountedDlg : public TTestDlg {
public:
    explicit TCountedDlg(QWidget* parent) : TTestDlg(parent) { ++Alive; }
    ~TCountedDlg() override { --Alive; }
    // Shared by all instances; the tests expect it to be back at 0 after each ShowDialog.
    static inline int Alive = 0;
};
} // namespace

TEST(AppDlg, RequiredEditsOnInfoPanelGateTheSaveButton)
{
    TTestDlg dlg;
    dlg.edName->setText(QStringLiteral("x"));
    dlg.InfoChange();
    EXPECT_FALSE(dlg.bbOK->isEnabled()); // edCode (Tag 2) is empty
    dlg.edCode->setText(QStringLiteral("7")); // wired through WatchEdit
    EXPECT_TRUE(dlg.bbOK->isEnabled());      // the Tag 0 edit and the nested edit do not count
    dlg.edName->clear();
    // The gate works both ways: emptying a required edit disables the button again.
    EXPECT_FALSE(dlg.bbOK->isEnabled());
}

TEST(AppDlg, CaptionRule)
{
    struct Case {
        QString DlgCapt, Arg;
        bool NonModal;
        QString Expected;
    };
    // The title is DlgCapt followed by Arg with nothing between them, so the blank in " 1" belongs
    // to the argument. With both empty, a modal dialog shows "fmAppDlg" while a non-modal one
    // stays untitled.
    const Case cases[] = {
        {QStringLiteral("Настройка"), QStringLiteral(" 1"), false, QStringLiteral("Настройка 1")},
        {QStringLiteral("Настройка"), QString(), false, QStringLiteral("Настройка")},
        {QString(), QString(), false, QStringLiteral("fmAppDlg")},
        {QString(), QString(), true, QString()},
        {QString(), QStringLiteral("A"), true, QStringLiteral("A")},
        // The dialog's own title handed back by its caller is shown once.
        {QStringLiteral("Сохранить рецепт как прайс-лист"), QStringLiteral("Сохранить рецепт как прайс-лист"), false,
         QStringLiteral("Сохранить рецепт как прайс-лист")},
    };
    // Ends each modal row by rejecting the dialog; without it ShowDlg would wait for a user.
    TModalDriverScope driver([](QDialog& d) { d.reject(); });
    for (const Case& c : cases) {
        TTestDlg dlg;
        dlg.DlgCapt = c.DlgCapt;
        if (c.NonModal)
            dlg.ShowNonModalDlg(nullptr, c.Arg);
        else
            dlg.ShowDlg(nullptr, c.Arg);
        EXPECT_EQ(dlg.windowTitle(), c.Expected) << c.DlgCapt.toStdString() << "|" << c.Arg.toStdString();
    }
}

TEST(AppDlg, ShowDlgFillsFromTheBagAndReturnsResults)
{
    TParamStore params;
    params.SetVar(QStringLiteral("Name"), QStringLiteral("Пшеница"));
    TTestDlg dlg;
    int preparedWhileShown = 0;
    {
        TModalDriverScope driver([&](QDialog&) {
            // Read inside the callback to prove that PrepareToShow ran once before the dialog was
            // up, not after it closed.
            preparedWhileShown = dlg.Prepared;
            // edName is filled from the bag, but edCode is still empty. Without this text bbOK
            // would be disabled, its click would do nothing and ShowDlg would not return.
            dlg.edCode->setText(QStringLiteral("1"));
            dlg.bbOK->click();
        });
        EXPECT_EQ(dlg.ShowDlg(&params, {}), mrOk);
    }
    EXPECT_EQ(preparedWhileShown, 1);
    // The name has gone the full way: from the bag to edName in PrepareToShow, then back as Result
    // in bbOKClick.
    EXPECT_EQ(params.GetVar(QStringLiteral("Result")).toString(), QStringLiteral("Пшеница"));

    TModalDriverScope cancel([&](QDialog&) { dlg.bbCancel->click(); });
    EXPECT_EQ(dlg.ShowDlg(&params, {}), mrCancel);
    // Rejecting the dialog without a button gives mrCancel too.
    TModalDriverScope esc([&](QDialog& d) { d.reject(); });
    EXPECT_EQ(dlg.ShowDlg(&params, {}), mrCancel);
}

TEST(AppDlg, NonModalShowPreparesTwiceAndReturnsAtOnce)
{
    TTestDlg dlg;
    dlg.ShowNonModalDlg(nullptr, {});
    EXPECT_TRUE(dlg.isVisible());
    // A non-modal show calls PrepareToShow twice, so an override must bear being repeated.
    EXPECT_EQ(dlg.Prepared, 2);
    dlg.bbOK->click(); // disabled while the required edits are empty
    EXPECT_TRUE(dlg.isVisible());
    dlg.edName->setText(QStringLiteral("a"));
    dlg.edCode->setText(QStringLiteral("b"));
    dlg.bbOK->click();
    EXPECT_FALSE(dlg.isVisible());
    // The dialog is a local object and is still there after closing, so its result can be read.
    EXPECT_EQ(dlg.result(), mrOk);
}

TEST(AppDlg, ShowDialogFreesItsInstanceOnEveryWayOut)
{
    {
        // The cast holds because ShowDialog<TCountedDlg> creates the very dialog that the driver
        // is given.
        TModalDriverScope driver([](QDialog& d) { static_cast<TCountedDlg&>(d).bbCancel->click(); });
        EXPECT_EQ(ShowDialog<TCountedDlg>(nullptr), mrCancel);
    }
    EXPECT_EQ(TCountedDlg::Alive, 0);
    // The exception has to travel out through ShowDialog, and the instance must be freed on that
    // way as well.
    TModalDriverScope failing([](QDialog&) { throw Exception(QStringLiteral("boom")); });
    EXPECT_THROW(ShowDialog<TCountedDlg>(nullptr), Exception);
    EXPECT_EQ(TCountedDlg::Alive, 0);
}

TEST(AppDlg, ComponentsKeepTheirNames)
{
    TTestDlg dlg;
    // findChild searches by object name, so renaming one of these objects would break such
    // lookups.
    for (const char* name : {"InfoPanel", "ButtonsPanel", "bbOK", "bbCancel"})
        EXPECT_NE(dlg.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(dlg.bbOK->text(), QStringLiteral("Сохранить"));
    EXPECT_EQ(dlg.bbCancel->text(), QStringLiteral("Отмена"));
    EXPECT_TRUE(dlg.bbOK->isDefault());
}
