// The property dialog of dictionary objects: caption, required inputs,
// the check on OK, the read-only mode and the external key's right.

#include "tests/dictionaries/framework/TestDct.h"
#include "tests/dictionaries/framework/browsers/ObjDctTestDb.h"

#include <QPushButton>
#include <QTest>

using namespace browser_test;
using testing_support::TMessageBoxRecorder;

namespace {

class DctObjEditor : public ::testing::Test {
protected:
    std::unique_ptr<dct_test::TTestObj> Object = dct_test::TTestObj::Loaded(nullptr, 12, 0, 0, QStringLiteral("Пшеница"));
    TMessageBoxRecorder Boxes;
    // The context the dialogs are opened in, with the host of the rights.
    TBrowserHost Host;
    TAppContext Context;

    int Show(bool readOnly, const std::function<void(TfmItemEditor&)>& work)
    {
        Context.Browsers = &Host;
        TDialogDriver<TfmItemEditor> driver(work);
        const int result = ShowDialog<TfmItemEditor>(Context, Object.get(), readOnly, false, nullptr);
        EXPECT_EQ(driver.Count, 1);
        return result;
    }
};

bool IsRequiredColour(const QWidget* w) { return w->palette().color(QPalette::Base) == TfmAbstDctObjEditor::RequiredColor(); }

} // namespace

TEST_F(DctObjEditor, CaptionNamesTheObjectAndOkWritesIt)
{
    const int result = Show(false, [](TfmItemEditor& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Код (12) Пшеница"));
        EXPECT_EQ(d.edName->text(), QStringLiteral("Пшеница"));
        EXPECT_FALSE(IsRequiredColour(d.edName));
        d.edName->setText(QStringLiteral("Пшеница 3 кл."));
        d.bbOK->click();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(Object->Name(), QStringLiteral("Пшеница 3 кл."));
    EXPECT_EQ(Object->ShortName(), QStringLiteral("Пше"));
}

TEST_F(DctObjEditor, AnEmptyRequiredInputIsNamedFocusedAndKeepsTheDialogOpen)
{
    Object->SetName(QString());
    Object->SetShortName(QString());
    QString focused;
    const int result = Show(false, [&](TfmItemEditor& d) {
        EXPECT_TRUE(IsRequiredColour(d.edName));
        EXPECT_TRUE(IsRequiredColour(d.edShort));
        d.edName->setText(QStringLiteral("Ячмень"));
        d.edName->clear();
        d.bbOK->click();
        EXPECT_TRUE(d.isVisible()); // still open
        focused = d.focusWidget() ? d.focusWidget()->objectName() : QString();
        // Typing turns the input back at once.
        TypeInto(d.edName, QStringLiteral("Я"));
        EXPECT_FALSE(IsRequiredColour(d.edName));
        EXPECT_TRUE(IsRequiredColour(d.edShort));
        d.bbOK->click();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_NE(result, mrOk);
    // The two refusals, then the question of the close that drops the typed name.
    ASSERT_EQ(Boxes.Boxes().size(), 3u);
    EXPECT_EQ(Boxes.Boxes()[2].Text, QStringLiteral("Внесённые изменения не будут сохранены.\r\nЗакрыть окно?"));
    // Only the first empty input, without its accelerator and colon.
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Укажите значение в поле \"Наименование\"!"));
    EXPECT_EQ(Boxes.Boxes()[1].Text, QStringLiteral("Укажите значение в поле \"Сокр. наименование\"!"));
    EXPECT_EQ(focused, QStringLiteral("edName"));
    EXPECT_TRUE(Object->Name().isEmpty()); // nothing written
}

TEST_F(DctObjEditor, ReadOnlyShowsTheObjectOnly)
{
    const int result = Show(true, [](TfmItemEditor& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Код (12) Пшеница (ТОЛЬКО ПРОСМОТР)"));
        EXPECT_TRUE(d.edName->isReadOnly());
        EXPECT_TRUE(d.edShort->isReadOnly());
        EXPECT_FALSE(d.edtExternalID->isReadOnly()); // kept editable by the editor
        EXPECT_TRUE(d.bbOK->isEnabled());
        EXPECT_TRUE(d.bbCancel->isEnabled());
        EXPECT_TRUE(d.lblName->isEnabled());
        d.edName->setText(QStringLiteral("Рожь")); // a program's write, not the user's
        d.bbOK->click();
    });
    // OK of a read-only dialog changes nothing.
    EXPECT_NE(result, mrOk);
    EXPECT_EQ(Object->Name(), QStringLiteral("Пшеница"));
}

TEST_F(DctObjEditor, TheExternalKeyFollowsTheUsersRight)
{
    for (const auto& [level, readOnly] : {std::pair{atReadOnly, true}, std::pair{atDenyAll, true}, std::pair{atAllAccess, false}}) {
        Host.PrivilegeAccess = [level = level](const QString& privilege) -> std::optional<TAccessType> {
            return privilege == QStringLiteral("editable_external_id") ? std::optional(level) : std::nullopt;
        };
        Show(false, [readOnly = readOnly](TfmItemEditor& d) {
            EXPECT_EQ(d.edtExternalID->isReadOnly(), readOnly);
            EXPECT_FALSE(d.edName->isReadOnly());
        });
    }
}
