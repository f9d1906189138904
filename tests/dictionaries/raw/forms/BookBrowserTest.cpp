// The reference book browser on the books shipped with the database:
// opening by page and by title, following the contents, the read-only
// actions, and pages that ask for remote content or lead out of the book.
#include "tests/dictionaries/raw/forms/RawDbFixture.h"

#include "core/forms/FormSupport.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/raw/forms/BookBrowser.h"

#include <QAction>

namespace {

class BookBrowser : public RawDbTest {
protected:
    void TearDown() override
    {
        delete Browser;
        RawDbTest::TearDown();
    }
    QString Page() const { return Browser->WebBrowser->toPlainText(); }
    TfmBookBrowser* Browser = nullptr;
};

} // namespace

TEST_F(BookBrowser, OpensByTitleInAnyCaseOnTheFirstMatchingPage)
{
    Browser = TfmBookBrowser::ShowBook(1, QStringLiteral("кукуРУЗА"));
    EXPECT_EQ(Browser->windowTitle(), QStringLiteral("Компоненты комбикормов"));
    EXPECT_EQ(Browser->ContentID(), 3);
    EXPECT_TRUE(Page().startsWith(QStringLiteral("Кукуруза")));
    EXPECT_EQ(Browser->fdsGroups.FieldByName(QStringLiteral("BOOK_CONTENT_ID")).AsInteger(), 3);
    EXPECT_TRUE(Browser->acPreviewWB->isEnabled());
    // Moving in the contents shows the other page.
    Browser->fdsGroups.Locate(QStringLiteral("BOOK_CONTENT_ID"), 5);
    EXPECT_TRUE(Page().startsWith(QStringLiteral("Ячмень")));
    EXPECT_EQ(Browser->ContentID(), 5);
}

TEST_F(BookBrowser, ATitleThatMatchesNothingShowsPageOneAndContentZeroShowsNothing)
{
    Browser = TfmBookBrowser::ShowBook(1, QStringLiteral("Нет такой страницы"));
    EXPECT_EQ(Browser->ContentID(), 1);
    EXPECT_TRUE(Page().startsWith(QStringLiteral("Компоненты комбикормов")));
    delete Browser;
    Browser = TfmBookBrowser::ShowBook(1, 0);
    EXPECT_EQ(Browser->ContentID(), 0);
    EXPECT_TRUE(Page().isEmpty());
    EXPECT_FALSE(Browser->acPrintWB->isEnabled());
}

TEST_F(BookBrowser, TheModalBookOpensByTitleAndEditsNothing)
{
    int shown = 0;
    TModalDriverScope driver([&](QDialog& dialog) {
        auto* b = dynamic_cast<TfmBookBrowser*>(&dialog);
        ASSERT_NE(b, nullptr);
        ++shown;
        EXPECT_EQ(b->windowTitle(), QStringLiteral("Компоненты премиксов"));
        EXPECT_EQ(b->ContentID(), 23);
        EXPECT_TRUE(b->WebBrowser->toPlainText().startsWith(QStringLiteral("Холин")));
        for (QAction* action : {b->acAdd, b->acDelete, b->acEdit, b->acCopy, b->acGroupUp, b->acGroupDown, b->acGroupRename})
            EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
        EXPECT_TRUE(b->dbtGroups->ReadOnly());
        b->reject();
    });
    EXPECT_EQ(TfmBookBrowser::ShowModalBook(2, QStringLiteral("холин")), mrCancel);
    EXPECT_EQ(shown, 1);
}

TEST_F(BookBrowser, RemoteContentAndOutsideLinksAreNotFetched)
{
    const QString png = QStringLiteral(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
    Exec(QStringLiteral("insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) "
                        "values (90, 1, 2, 900, 'Просо')"));
    Exec(QStringLiteral("insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (90, ?)"),
         {QStringLiteral("<html><body><p>Просо</p><img src=\"http://example.invalid/track.png\">"
                         "<img src=\"file:///etc/hostname\"><img src=\"data:image/png;base64,%1\">"
                         "<a href=\"https://example.invalid/\">ссылка</a><script>document.write('x')</script></body></html>")
              .arg(png)});
    Browser = TfmBookBrowser::ShowBook(1, 90);
    EXPECT_TRUE(Page().startsWith(QStringLiteral("Просо")));
    EXPECT_FALSE(Page().contains(QLatin1Char('x'))) << "no script runs";
    const QStringList refused = Browser->WebBrowser->Refused();
    EXPECT_TRUE(refused.contains(QStringLiteral("http://example.invalid/track.png")));
    EXPECT_TRUE(refused.contains(QStringLiteral("file:///etc/hostname")));
    EXPECT_FALSE(Browser->WebBrowser->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("data:image/png;base64,") + png))
                     .isNull());
    emit Browser->WebBrowser->anchorClicked(QUrl(QStringLiteral("https://example.invalid/")));
    EXPECT_TRUE(Browser->WebBrowser->Refused().contains(QStringLiteral("https://example.invalid/")));
    EXPECT_TRUE(Page().startsWith(QStringLiteral("Просо"))); // the page stays
}
