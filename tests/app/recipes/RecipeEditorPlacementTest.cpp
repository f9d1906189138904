// Where the compound-feed editor opens in a signed-in application on the
// demo recipes: the first time over the window it is opened from (its
// archive), centred on it; once the user has moved and sized an editor,
// the next one of its kind opens there at that size, kept in the user's
// settings as the lists keep their placement.
#include "tests/app/recipes/DemoRecipeEditing.h"

#include "core/AbstApplication.h"
#include "core/forms/WindowPlacement.h"
#include "platform/system/SettingsStore.h"
#include "tests/support/Shots.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>

namespace {

class RecipeEditorPlacement : public DemoRecipeEditing {
protected:
    void SetUp() override
    {
        DemoRecipeEditing::SetUp();
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        // The archive stands off the screen's centre, so that "over it" is
        // not the screen's middle by chance.
        Archive.setWindowTitle(QStringLiteral("Архив комбикормов"));
        Archive.setGeometry(room.left() + room.width() / 4, room.top() + room.height() / 4, room.width() * 2 / 3,
                            room.height() * 2 / 3);
        Archive.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Archive));
    }
    QWidget Archive;
};

TEST_F(RecipeEditorPlacement, OpensOverItsArchiveThenWhereAndAsLargeAsTheUserLeftIt)
{
    ASSERT_FALSE(WindowPlacementKey(QStringLiteral("TfmRecipeEditor")).isEmpty()) << "the program keeps layouts";
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred on the archive, as far as the screen lets it.
    const auto overArchive = [&](const QSize& size) {
        const QPoint centre = Archive.frameGeometry().center();
        const auto axis = [](int middle, int length, int from, int room) {
            return length >= room ? from : std::clamp(middle - length / 2, from, from + room - length);
        };
        return QPoint(axis(centre.x(), size.width(), room.left(), room.width()),
                      axis(centre.y(), size.height(), room.top(), room.height()));
    };
    QRect left;
    Edit(
        [&](TfmRecipeEditor& editor) {
            const QRect opened = editor.frameGeometry();
            EXPECT_LE((opened.topLeft() - overArchive(opened.size())).manhattanLength(), 10)
                << "editor " << opened.x() << "," << opened.y() << " " << opened.width() << "x" << opened.height()
                << ", archive " << Archive.frameGeometry().x() << "," << Archive.frameGeometry().y() << ", screen "
                << room.width() << "x" << room.height();
            // Not the screen's corner, unless the editor is as large as the screen.
            if (opened.width() < room.width() && opened.height() < room.height()) {
                EXPECT_NE(opened.topLeft(), QPoint(0, 0)) << "not the screen's corner";
            }
            testing_support::SaveShot(&editor, "recipe-editor-opened-over-archive");
            // The user moves it and makes it larger.
            editor.setGeometry(room.left() + 10, room.top() + 5, editor.width() + 40, editor.height() - 30);
            QApplication::processEvents();
            left = editor.geometry();
        },
        &Archive);
    ASSERT_TRUE(left.isValid());

    // The next editor of its kind stands where the last one was left.
    Edit(
        [&](TfmRecipeEditor& editor) {
            EXPECT_EQ(editor.geometry(), left);
            testing_support::SaveShot(&editor, "recipe-editor-reopened-as-left");
        },
        &Archive);

    // Kept per user, under the kind's name.
    TSettingsStore reg(TRegRoot::CurrentUser, true);
    ASSERT_TRUE(reg.OpenKeyReadOnly(WindowPlacementKey(QStringLiteral("TfmRecipeEditor"))));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Width")), left.width());
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Height")), left.height());
    EXPECT_FALSE(reg.OpenKeyReadOnly(WindowPlacementKey(QStringLiteral("TfmPremixEditor"))))
        << "another kind of editor keeps its own";
}

} // namespace
