#pragma once
// TfmBookBrowser: a reference book of the database read-only: its table of
// contents as the group tree on the left, the chosen page on the right.
// Book 1 describes compound-feed components, book 2 premix components,
// book 3 anti-nutritional factors. A page is found by its title: the first
// page in contents order whose title holds the raw-material or nutrient
// name, in any letter case.
//
// The pages are HTML text stored with the database and shown as stored in
// a text view that runs no script and fetches nothing: only images embedded
// in the page (data: addresses) are shown, other resources and links that
// lead out of the page are refused and noted.
//
//   TfmBookBrowser::ShowBook(context, 1, raw->Name());         // non-modal, by title
//   TfmBookBrowser::ShowModalBook(context, 2, qlt->QltName()); // modal

#include "dictionaries/framework/browsers/GroupDctBrowser.h"

#include <QStringList>
#include <QTextBrowser>

// The page view: no remote or local resources (a refused picture shows as
// nothing, a refused style sheet is empty), no navigation out of the page;
// pictures embedded as data: addresses show.
class TBookPageView : public QTextBrowser {
    Q_OBJECT
public:
    explicit TBookPageView(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
    // The addresses the page asked for and did not get.
    const QStringList& Refused() const { return FRefused; }

private:
    void LinkClicked(const QUrl& url);
    QStringList FRefused;
};

class TfmBookBrowser : public TfmGroupDctBrowser {
    Q_OBJECT
public:
    explicit TfmBookBrowser(const TBrowserArgs& args);

    // A non-modal browser of the book at a page (-1: the book's top entry).
    static TfmBookBrowser* ShowBook(const TAppContext& context, int bookID, int contentID, QWidget* owner = nullptr);
    // The same at the page found by title (the top entry when none is).
    static TfmBookBrowser* ShowBook(const TAppContext& context, int bookID, const QString& contentName,
                                    QWidget* owner = nullptr);
    // A modal browser at the page found by title; the modal result.
    static int ShowModalBook(const TAppContext& context, int bookID, const QString& contentName);

    void ShowContent(int contentID);
    // -1 for a page without text, 0 when shown.
    int ShowContentBody(int contentID);
    void ShowSelectedContent();
    // The first page whose title holds the name; 1 when none does.
    int FindContentIDByName(const QString& name);

    int BookID() const { return FBookID; }
    int ContentID() const { return FContentID; }
    bool HasDocument() const;

    TBookPageView* WebBrowser;
    QAction* acPreviewWB;
    QAction* acPrintWB;

protected:
    QString GetGroupKeyField() const override { return QStringLiteral("BOOK_CONTENT_ID"); }
    QString GetGroupNamingField() const override { return QStringLiteral("BOOK_CONTENT_NAME"); }
    QString GetGroupTblName() const override { return QStringLiteral("BOOK_CONTENTS"); }
    QString GetGroupsSelectSQL() const override;
    int GetGroupRootID() const override { return FRootID; }
    QString GetWindowCaption() const override;
    bool PrepareDataOnCreate() const override { return !FModalWindow; }
    void InitBrowser() override;
    void PrepareData() override;
    void AfterGroupMove() override;
    void UpdateActions(QWidget* control) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetTreeRoot();
    int TopEntryID();
    // Moves the contents to the page's row (the tree follows).
    void LocateContent(int contentID);
    void PreviewPage();
    void PrintPage();

    int FBookID = 1;
    int FContentID = -1;
    int FRootID = 1;
    bool FUglyContentName = false;
    bool FModalWindow = false;
    bool FPreparing = false;
};
