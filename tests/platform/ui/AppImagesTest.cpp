// The program's image list: every image index it maps has a picture in the
// icon set shipped in the program folder, and the set is the one the
// program's pictures come from.
#include "platform/ui/AppImages.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <gtest/gtest.h>

TEST(AppImages, EveryIndexHasAShippedPictureAndTheSetIsOurs)
{
    // The same folder is given to Install and used for the file paths below, so the icon set and
    // the files checked are one.
    const QString program = testing_support::ProgramDir();
    TAppImages::Install(program);
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("pabulon"));
    EXPECT_EQ(QIcon::themeSearchPaths(), QStringList{QDir(program).filePath(QStringLiteral("icons"))});
    for (int index : {4, 11, 14, 15, 16, 17, 20, 46, 59, 67, 68, 145, 147, 156, 159, 160, 162, 163, 164, 165, 173, 174, 183, 184, 198}) {
        const QString name = TAppImages::ImageName(index);
        // An empty name ends the test here, before a path is built from it.
        ASSERT_FALSE(name.isEmpty()) << index;
        EXPECT_TRUE(QFileInfo::exists(program + QStringLiteral("/icons/pabulon/16x16/actions/") + name + QStringLiteral(".png")))
            << name.toStdString();
        // The file's existence is not enough: the icon also has to be found through the theme that
        // Install set.
        EXPECT_FALSE(TAppImages::Image(index).isNull()) << index;
    }
    // An index below or beyond the mapped ones gives a null icon, not an error.
    EXPECT_TRUE(TAppImages::Image(-1).isNull());
    EXPECT_TRUE(TAppImages::Image(9999).isNull());
    // The names the windows ask for by name are there too.
    for (const char* name : {"document-open", "document-save", "document-print", "edit-find", "edit-copy", "go-up", "go-down",
                             "list-add", "list-remove", "document-edit", "folder", "help-contents"})
        EXPECT_FALSE(TAppImages::Named(QString::fromLatin1(name)).isNull()) << name;
}

namespace {
// The second using declaration makes initStyleOption callable from the test, so the option can be
// checked without a view or any painting.
class TOpenDelegate : public TImageIndexDelegate {
public:
    using TImageIndexDelegate::TImageIndexDelegate;
    using TImageIndexDelegate::initStyleOption;
};
} // namespace

TEST(AppImages, ATreeItemShowsThePictureOfItsImageIndex)
{
    // Installed again here, so that this test does not depend on the other one having run before
    // it.
    TAppImages::Install(testing_support::ProgramDir());
    QStandardItemModel model;
    auto* folder = new QStandardItem(QStringLiteral("Зерновые"));
    // The role must be the one passed to the delegate's constructor below. 173 is among the
    // indexes checked above, so it has a picture.
    folder->setData(173, Qt::UserRole + 7);
    auto* plain = new QStandardItem(QStringLiteral("Без картинки"));
    model.appendRow(folder);
    model.appendRow(plain);
    TOpenDelegate delegate(Qt::UserRole + 7, nullptr);
    QStyleOptionViewItem option;
    delegate.initStyleOption(&option, model.index(0, 0));
    EXPECT_FALSE(option.icon.isNull());
    // Qt's styles leave room for an icon only when this feature is set; the icon alone would not
    // be shown.
    EXPECT_TRUE(option.features & QStyleOptionViewItem::HasDecoration);
    QStyleOptionViewItem none;
    // This item has no value under the role. It must stay without an icon and not be taken for an
    // item with index 0.
    delegate.initStyleOption(&none, model.index(1, 0));
    EXPECT_TRUE(none.icon.isNull());
}
