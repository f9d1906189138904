/*
 * Shows a stored book as a tree of contents beside a page view, and prints the page on view.
 * Moving in the tree reaches AfterGroupMove, which loads the page of the current contents row;
 * opening by number or title goes through ShowContent, which moves the contents row first and then
 * loads the page itself. FPreparing is the flag that keeps these two paths from both loading:
 * while it is set, a move only records the current row. The book number has to be known before the
 * tree root is looked up or the contents query is opened. The page view answers resource requests
 * itself and turns down everything but embedded data.
 */
#include "dictionaries/raw/forms/BookBrowser.h"

#include "core/database/DataSetHelpers.h"
#include "core/forms/FormSupport.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/raw/storage/RawListsStorage.h"
#include "localisation/LCStrings.h"
#include "platform/base/ScopeGuard.h"
#include "platform/base/ScreenCursor.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QImage>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QStringDecoder>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kContentID = QStringLiteral("BOOK_CONTENT_ID");
const QString kContentName = QStringLiteral("BOOK_CONTENT_NAME");

// A page's stored text: a byte-order mark names the encoding, else UTF-8.
QString PageText(const QVariant& value)
{
    // A value that is not a byte array is already text as far as QVariant is concerned; a null one
    // gives an empty string.
    if (value.typeId() != QMetaType::QByteArray)
        return value.toString();
    const QByteArray bytes = value.toByteArray();
    if (auto encoding = QStringConverter::encodingForData(bytes))
        return QStringDecoder(*encoding).decode(bytes);
    return QString::fromUtf8(bytes);
}

// The bytes of a data: address ("data:[type][;base64],data").
std::optional<QByteArray> DataUrlBytes(const QUrl& url)
{
    if (url.scheme().compare(QStringLiteral("data"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // The fully encoded form keeps percent escapes intact for the decoding below, and mid(5) drops
    // "data:". For "data:image/png;base64,iVBO" the rest is "image/png;base64,iVBO" with the comma
    // at 16, and the 16 characters before it end in ";base64". Without that ending, "a%20b" is
    // simply returned as "a b".
    const QString path = url.toString(QUrl::FullyEncoded).mid(5);
    const int comma = path.indexOf(QLatin1Char(','));
    // Without a comma there is no payload, and loadResource then treats the address as refused.
    if (comma < 0)
        return std::nullopt;
    const QByteArray payload = QByteArray::fromPercentEncoding(path.mid(comma + 1).toLatin1());
    if (path.left(comma).endsWith(QStringLiteral(";base64"), Qt::CaseInsensitive))
        return QByteArray::fromBase64(payload);
    return payload;
}

} // namespace

// ---------------------------------------------------------------- TBookPageView

TBookPageView::TBookPageView(QWidget* parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("WebBrowser"));
    // With link opening off, the browser does not navigate by itself; a click only emits
    // anchorClicked, and LinkClicked decides what happens.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &TBookPageView::LinkClicked);
}

QVariant TBookPageView::loadResource(int type, const QUrl& name)
{
    if (const std::optional<QByteArray> bytes = DataUrlBytes(name)) {
        // The document expects a picture as an image and other resources, such as style sheets, as
        // raw bytes.
        if (type == QTextDocument::ImageResource)
            return QImage::fromData(*bytes);
        return *bytes;
    }
    // Pages are shown as stored: nothing is read from disk or the network.
    // A refusal is an answer (an empty picture, no data): a null one would
    // let the document read a local file by the name itself.
    FRefused << name.toString();
    if (type == QTextDocument::ImageResource) {
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        return nothing;
    }
    return QByteArray("");
}

void TBookPageView::LinkClicked(const QUrl& url)
{
    // Only a bare fragment stays within the page: "#part2" scrolls, while "other.html#part2" has a
    // path and is noted as refused.
    if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
        scrollToAnchor(url.fragment());
        return;
    }
    FRefused << url.toString();
}

// ---------------------------------------------------------------- TfmBookBrowser

TfmBookBrowser::TfmBookBrowser(const TBrowserArgs& args) : TfmGroupDctBrowser(args), FModalWindow(args.UseAsModalWindow)
{
    setObjectName(QStringLiteral("fmBookBrowser"));
    dgrDDB->hide();
    WebBrowser = new TBookPageView(MainPanel);
    MainPanel->layout()->addWidget(WebBrowser);
    dbtGroups->SetReadOnly(true);
    dbtGroups->setDragEnabled(false);
    // Lets eventFilter see key presses in the tree before the tree handles them.
    dbtGroups->installEventFilter(this);

    acPreviewWB = Named(new QAction(QIcon::fromTheme(QStringLiteral("document-print-preview")), QStringLiteral("Просмотр"), this),
                        "acPreviewWB");
    acPrintWB = Named(new QAction(QIcon::fromTheme(QStringLiteral("document-print")), QStringLiteral("Печать"), this), "acPrintWB");
    tbrMain->addAction(acPreviewWB);
    tbrMain->addAction(acPrintWB);
    connect(acPreviewWB, &QAction::triggered, this, [this] { RunUserOperation([this] { PreviewPage(); }); });
    connect(acPrintWB, &QAction::triggered, this, [this] { RunUserOperation([this] { PrintPage(); }); });
    // Clearing or loading a page changes the text, which is what switches the preview and print
    // actions off and on.
    connect(WebBrowser, &QTextBrowser::textChanged, this, [this] { UpdateActions(ActiveControl()); });

    // Set at each opening, so a reopened contents query uses the current FBookID.
    fdsGroups.BeforeOpen = [this](TDataSet*) {
        if (TFIBParam* param = fdsGroups.FindParam(QStringLiteral("PBOOKID")))
            param->SetValue(FBookID);
    };
}

QString TfmBookBrowser::GetGroupsSelectSQL() const
{
    return TRawFormsStorage::BookContentsSelectSQL();
}

QString TfmBookBrowser::GetWindowCaption() const
{
    switch (FBookID) {
    case 1:
        return LC("Компоненты комбикормов");
    case 2:
        return LC("Компоненты премиксов");
    case 3:
        return LC("Антипитательные факторы");
    default:
        return {};
    }
}

// ---------------------------------------------------------------- opening

TfmBookBrowser* TfmBookBrowser::ShowBook(const TAppContext& context, int bookID, int contentID, QWidget* owner)
{
    TParamStore params;
    params.SetVar(QStringLiteral("BookID"), bookID);
    params.SetVar(QStringLiteral("ContentID"), contentID);
    return ::ShowBrowser<TfmBookBrowser>(context, owner, &params, bm4ReadOnly);
}

TfmBookBrowser* TfmBookBrowser::ShowBook(const TAppContext& context, int bookID, const QString& contentName,
                                         QWidget* owner)
{
    // Opens the book at its top entry first, because the title can be looked up only in the
    // contents of an existing browser.
    TfmBookBrowser* browser = ShowBook(context, bookID, -1, owner);
    browser->ShowContent(browser->FindContentIDByName(contentName));
    return browser;
}

int TfmBookBrowser::ShowModalBook(const TAppContext& context, int bookID, const QString& contentName)
{
    TParamStore params;
    params.SetVar(QStringLiteral("BookID"), bookID);
    params.SetVar(QStringLiteral("ContentID"), -1);
    // The title travels as a parameter because the modal call does not return until the window is
    // closed; PrepareData looks the page up while the window is opening.
    params.SetVar(QStringLiteral("ContentName"), contentName);
    return ::ShowModalBrowser<TfmBookBrowser>(context, &params, bm4ReadOnly).Canceled ? mrCancel : mrOk;
}

void TfmBookBrowser::InitBrowser()
{
    TfmGroupDctBrowser::InitBrowser();
    // Opened modally by a page's title.
    FUglyContentName = FModalWindow && InParams.CheckExists(QStringLiteral("ContentName"));
    FBookID = 1;
    FContentID = -1;
    if (InParams.CheckExists(QStringLiteral("BookID")))
        FBookID = InParams.GetVar(QStringLiteral("BookID")).toInt();
    // Must follow the reading of "BookID": the root is the top entry of FBookID, which is still 1
    // before that.
    SetTreeRoot();
    if (InParams.CheckExists(QStringLiteral("ContentID")))
        ShowContent(InParams.GetVar(QStringLiteral("ContentID")).toInt());
}

int TfmBookBrowser::TopEntryID()
{
    return TRawFormsStorage(Database(), fibtDct()).BookTopEntry(FBookID);
}

void TfmBookBrowser::SetTreeRoot()
{
    // A top entry of 0 means none was found; FRootID then keeps its earlier value, initially 1.
    if (const int top = TopEntryID(); top != 0) {
        FRootID = top;
        dbtGroups->SetRootID(top);
    }
}

void TfmBookBrowser::PrepareData()
{
    {
        // Opening the contents moves their current row, and the flag keeps those moves from
        // loading pages. The inner block ends the guard before the wanted page is chosen.
        QScopedValueRollback<bool> preparing(FPreparing, true);
        TfmGroupDctBrowser::PrepareData();
    }
    // Starts from the page InitBrowser settled on, so a title that is not found leaves that page
    // as the choice.
    int page = FContentID;
    if (FUglyContentName) {
        const QString name = InParams.CheckExists(QStringLiteral("ContentName"))
                                 ? InParams.GetVar(QStringLiteral("ContentName")).toString()
                                 : QString();
        if (LocateBySubstrings(&fdsGroups, {kContentName}, {name}))
            page = fdsGroups.FieldByName(kContentID).AsInteger();
    }
    if (page > 0)
        ShowContent(page);
    SetActiveControl(WebBrowser);
}

// ---------------------------------------------------------------- pages

int TfmBookBrowser::FindContentIDByName(const QString& name)
{
    // A successful search also leaves the contents standing on the found row.
    if (DataSetHasRecords(&fdsGroups) && LocateBySubstrings(&fdsGroups, {kContentName}, {name}))
        return fdsGroups.FieldByName(kContentID).AsInteger();
    return 1;
}

void TfmBookBrowser::LocateContent(int contentID)
{
    // Does nothing when the row is already current, or when there are no contents to move in.
    if (!DataSetHasRecords(&fdsGroups) || fdsGroups.FieldByName(kContentID).AsInteger() == contentID)
        return;
    // The move triggers AfterGroupMove, which would load the page that ShowContent is about to
    // load itself.
    QScopedValueRollback<bool> quiet(FPreparing, true);
    fdsGroups.Locate(kContentID, contentID);
}

void TfmBookBrowser::ShowContent(int contentID)
{
    FContentID = contentID;
    // -1 asks for the book's top entry. If there is none, the number stays -1 and the return below
    // leaves the view as it is.
    if (FContentID == -1)
        if (const int top = TopEntryID(); top != 0)
            FContentID = top;
    if (FContentID <= 0)
        return;
    LocateContent(FContentID);
    ShowContentBody(FContentID);
}

int TfmBookBrowser::ShowContentBody(int contentID)
{
    const auto hourGlass = HourGlassScope();
    // Cleared before the read, so a page with nothing stored leaves an empty view and not the
    // previous page's text.
    WebBrowser->clear();
    const QVariant page = TRawFormsStorage(Database(), fibtDct()).BookPage(contentID);
    if (page.isNull())
        return -1;
    // Only a null value counts as no page; a stored but empty text returns 0 with the view left
    // blank.
    const QString text = PageText(page);
    if (!text.isEmpty())
        WebBrowser->setHtml(text);
    return 0;
}

void TfmBookBrowser::ShowSelectedContent()
{
    if (DataSetHasRecords(&fdsGroups)) {
        FContentID = fdsGroups.FieldByName(kContentID).AsInteger();
        ShowContentBody(FContentID);
    }
}

void TfmBookBrowser::AfterGroupMove()
{
    // The current row is recorded even while FPreparing is set; only the loading of the page is
    // held back.
    FCurrentGroupID = DataSetHasRecords(&fdsGroups) ? fdsGroups.FieldByName(kContentID).Value() : QVariant();
    if (FPreparing)
        return;
    ShowSelectedContent();
}

bool TfmBookBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dbtGroups && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Covers the main and the keypad Enter key. Returning true consumes the press, so the tree
        // does not act on it as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ShowSelectedContent();
            return true;
        }
    }
    return TfmGroupDctBrowser::eventFilter(watched, event);
}

bool TfmBookBrowser::HasDocument() const { return !WebBrowser->document()->isEmpty(); }

void TfmBookBrowser::UpdateActions(QWidget* control)
{
    // The inherited update runs first, so the hiding and disabling below have the last word on the
    // shared actions.
    TfmGroupDctBrowser::UpdateActions(control);
    // A book is only read here, whatever the user's rights.
    for (QAction* action : {acAdd, acDelete, acDelSelRecords, acEdit, acCopy, acFind, acExpand, acGroupUp, acGroupDown,
                            acGroupRename, acSetACLGroup}) {
        action->setVisible(false);
        action->setEnabled(false);
    }
    acPreviewWB->setEnabled(HasDocument());
    acPrintWB->setEnabled(HasDocument());
}

// ---------------------------------------------------------------- printing

void TfmBookBrowser::PreviewPage()
{
    QPrinter printer;
    QPrintPreviewDialog dialog(&printer, this);
    // The preview can ask for painting repeatedly, for example after a change of paper or
    // orientation, so the document is printed afresh to the printer it passes.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { WebBrowser->document()->print(p); });
    ExecModal(dialog);
}

void TfmBookBrowser::PrintPage()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // The dialog puts the user's choices into printer, which is why the same object is used here;
    // after a cancel nothing is printed.
    if (ExecModal(dialog) == mrOk)
        WebBrowser->document()->print(&printer);
}
