// The reference book browser on the books shipped with the database:
// opening by page and by title, following the contents, the read-only
// actions, and pages that ask for remote content or lead out of the book.
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "core/forms/FormSupport.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/raw/forms/BookBrowser.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>

#include <sys/stat.h>

namespace {

// The fixture owns the browser window that ShowBook returns. Tests open a page by title or by
// content key and then compare the visible text, the current key and the state of the actions.
class BookBrowser : public RawFormsDbTest {
protected:
    void TearDown() override
    {
        // The window goes before the base class tears down the database its datasets read from.
        // The modal test leaves the pointer null, and deleting null does nothing.
        delete Browser;
        RawFormsDbTest::TearDown();
    }
    QString Page() const { return Browser->WebBrowser->toPlainText(); }
    TfmBookBrowser* Browser = nullptr;
};

} // namespace

TEST_F(BookBrowser, OpensByTitleInAnyCaseOnTheFirstMatchingPage)
{
    // The third argument is a title here and a content key in other tests; the two overloads
    // differ only in its type.
    Browser = TfmBookBrowser::ShowBook(Context, 1, QStringLiteral("кукуРУЗА"));
    EXPECT_EQ(Browser->windowTitle(), QStringLiteral("Компоненты комбикормов"));
    EXPECT_EQ(Browser->ContentID(), 3);
    EXPECT_TRUE(Page().startsWith(QStringLiteral("Кукуруза")));
    // The contents have to stand on the page that is shown, otherwise the next move would start
    // from the wrong entry.
    EXPECT_EQ(Browser->fdsGroups.FieldByName(QStringLiteral("BOOK_CONTENT_ID")).AsInteger(), 3);
    EXPECT_TRUE(Browser->acPreviewWB->isEnabled());
    // Moving in the contents shows the other page.
    Browser->fdsGroups.Locate(QStringLiteral("BOOK_CONTENT_ID"), 5);
    // Nothing but the move of the dataset was requested, so the page must follow the current
    // record by itself.
    EXPECT_TRUE(Page().startsWith(QStringLiteral("Ячмень")));
    EXPECT_EQ(Browser->ContentID(), 5);
}

TEST_F(BookBrowser, ATitleThatMatchesNothingShowsPageOneAndContentZeroShowsNothing)
{
    Browser = TfmBookBrowser::ShowBook(Context, 1, QStringLiteral("Нет такой страницы"));
    EXPECT_EQ(Browser->ContentID(), 1);
    EXPECT_TRUE(Page().startsWith(QStringLiteral("Компоненты комбикормов")));
    // TearDown deletes only the window the pointer holds last, so the first one is deleted before
    // the pointer is reused.
    delete Browser;
    // The number 0 selects the overload by key. Unlike an unknown title, which falls back to page
    // 1, key 0 leaves the window empty and printing disabled.
    Browser = TfmBookBrowser::ShowBook(Context, 1, 0);
    EXPECT_EQ(Browser->ContentID(), 0);
    EXPECT_TRUE(Page().isEmpty());
    EXPECT_FALSE(Browser->acPrintWB->isEnabled());
}

TEST_F(BookBrowser, TheModalBookOpensByTitleAndEditsNothing)
{
    // Counts the runs of the driver: if the dialog never appeared, the checks inside would be
    // skipped without a failure.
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
        // Ends the modal loop; ShowModalBook then returns mrCancel.
        b->reject();
    });
    EXPECT_EQ(TfmBookBrowser::ShowModalBook(Context, 2, QStringLiteral("холин")), mrCancel);
    EXPECT_EQ(shown, 1);
}

TEST_F(BookBrowser, RemoteContentAndOutsideLinksAreNotFetched)
{
    const QString png = QStringLiteral(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
    Exec(QStringLiteral("insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) "
                        "values (90, 1, 2, 900, 'Просо')"));
    // The page combines a web image, a local file, an embedded picture, a link out of the book and
    // a script. The body is passed as a parameter, so its quotes need no escaping in the
    // statement.
    Exec(QStringLiteral("insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (90, ?)"),
         {QStringLiteral("<html><body><p>Просо</p><img src=\"http://example.invalid/track.png\">"
                         "<img src=\"file:///etc/hostname\"><img src=\"data:image/png;base64,%1\">"
                         "<a href=\"https://example.invalid/\">ссылка</a><script>document.write('x')</script></body></html>")
              .arg(png)});
    Browser = TfmBookBrowser::ShowBook(Context, 1, 90);
    EXPECT_TRUE(Page().startsWith(QStringLiteral("Просо")));
    // The script would write a Latin x, and the visible Cyrillic text has none, so finding one
    // would mean that it ran.
    EXPECT_FALSE(Page().contains(QLatin1Char('x'))) << "no script runs";
    // Refused lists the addresses the page asked for and did not get. This is a copy taken before
    // the click, so the link below is looked up in a fresh list.
    const QStringList refused = Browser->WebBrowser->Refused();
    EXPECT_TRUE(refused.contains(QStringLiteral("http://example.invalid/track.png")));
    EXPECT_TRUE(refused.contains(QStringLiteral("file:///etc/hostname")));
    EXPECT_FALSE(Browser->WebBrowser->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("data:image/png;base64,") + png))
                     .isNull());
    // Emits the signal that a click on the link would send, without needing the link's position on
    // screen.
    emit Browser->WebBrowser->anchorClicked(QUrl(QStringLiteral("https://example.invalid/")));
    EXPECT_TRUE(Browser->WebBrowser->Refused().contains(QStringLiteral("https://example.invalid/")));
    EXPECT_TRUE(Page().startsWith(QStringLiteral("Просо"))); // the page stays
}

// A stored page that names local files in every way a page can gets none
// of them: not an image (absolute, relative, a CSS background), not a style
// sheet, and never a device or a pipe that would hang the window.
TEST_F(BookBrowser, APageReadsNoLocalFile)
{
    QTemporaryDir dir;
    // The sizes identify the source of a picture: 4 by 4 is the file on disk, 3 by 3 the embedded
    // one, and 1 by 1 what a refused name gets.
    const auto image = [](int size) {
        QImage picture(size, size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        return picture;
    };
    ASSERT_TRUE(image(4).save(dir.filePath(QStringLiteral("pic.png"))));
    QFile css(dir.filePath(QStringLiteral("style.css")));
    ASSERT_TRUE(css.open(QIODevice::WriteOnly));
    css.write("p { color: #ff0000; background-image: url(pic.png) }");
    css.close();
    // Opening a pipe for reading waits for a writer, and there is none. A browser that tried to
    // open it would hang here instead of failing a check.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.png"))).constData(), 0600), 0);
    QByteArray embedded;
    QBuffer buffer(&embedded);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image(3).save(&buffer, "PNG"));
    // The same folder is addressed in several ways: this is a file URL, the pipe is a plain
    // absolute path, and the page also uses bare relative names.
    const QString absolute = QUrl::fromLocalFile(dir.filePath(QStringLiteral("pic.png"))).toString();
    const QString fifo = dir.filePath(QStringLiteral("fifo.png"));
    Exec(QStringLiteral("insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) "
                        "values (91, 1, 2, 910, 'Сорго')"));
    Exec(QStringLiteral("insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (91, ?)"),
         {QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"></head><body>"
                         "<p>Сорго</p><img src=\"%1\"><img src=\"pic.png\"><img src=\"/dev/zero\"><img src=\"%2\">"
                         "<div style=\"background-image: url(pic.png)\">фон</div>"
                         "<img src=\"data:image/png;base64,%3\"></body></html>")
              .arg(absolute, fifo, QString::fromLatin1(embedded.toBase64()))});
    // Relative names would be looked for beside the program's working folder.
    const QString before = QDir::currentPath();
    // From this folder the relative names do lead to existing files, so a refusal cannot be
    // explained by a file that was merely not found.
    QDir::setCurrent(dir.path());
    Browser = TfmBookBrowser::ShowBook(Context, 1, 91);
    Browser->WebBrowser->grab(); // lays the page out and paints it
    // Restored before the checks, and before the temporary folder is removed at the end of the
    // test.
    QDir::setCurrent(before);
    EXPECT_TRUE(Page().startsWith(QStringLiteral("Сорго")));
    const QStringList refused = Browser->WebBrowser->Refused();
    // Names are recorded as the page wrote them, so pic.png is expected in its relative form
    // although three places mention it.
    for (const QString& name : {absolute, QStringLiteral("pic.png"), QStringLiteral("/dev/zero"), fifo, QStringLiteral("style.css")})
        EXPECT_TRUE(refused.contains(name)) << name.toStdString() << " in " << refused.join(QLatin1Char(' ')).toStdString();
    QTextDocument* doc = Browser->WebBrowser->document();
    for (const QString& name : {absolute, QStringLiteral("pic.png"), QStringLiteral("/dev/zero"), fifo}) {
        // Asks the document for what it holds under each name after painting. The size of 1 by 1
        // proves that the 4 by 4 file was not read, and that the device and the pipe yielded no
        // picture.
        const QImage shown = doc->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
        EXPECT_EQ(shown.size(), QSize(1, 1)) << name.toStdString();
    }
    // An empty style sheet means that the red colour and the background rule in the file on disk
    // never reached the page.
    EXPECT_TRUE(doc->resource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("style.css"))).toByteArray().isEmpty());
    // Embedded data needs no file or network access and must still be decoded, so the refusals
    // above do not come from blocking every picture.
    const QImage data = Browser->WebBrowser->loadResource(QTextDocument::ImageResource,
                                                          QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(embedded.toBase64())))
                            .value<QImage>();
    EXPECT_EQ(data.size(), QSize(3, 3)) << "embedded pictures show";
}
