#pragma once
// TfmQMBooks: the list of formula books, edited in place (name and
// comment). New books get negative keys; the books that come with the
// program (positive keys) can be neither changed nor deleted outside
// database developer mode. The program's active book is shown in light red.
// A name may not hold the characters that the script texts use to quote
// and delimit names. A name typed in the grid is posted at once; a book
// left without a name is refused in the list's own words (not the
// database's), and its row stays in editing.

#include "dictionaries/framework/browsers/AbstDctBrowser.h"

class TfmQMBooks : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    // The view of a list of books and its columns.
    struct TBookTable {
        QString View, Key, Name, Generator;
    };
    explicit TfmQMBooks(const TBrowserArgs& args);
    TfmQMBooks(const TBrowserArgs& args, TBookTable table);

    // The characters a book's name may not hold, in the order the refusal lists them.
    static const QString& ForbiddenNameChars();
    // Whether a name is accepted; otherwise the refusal is shown.
    static bool CheckBookName(const QString& name);

protected:
    virtual int GetActiveBookID() const;
    void InitBrowser() override;
    bool IsRecordEditable(int key) const override;
    bool DeleteCurrentRecord() override;
    void UpdateActions(QWidget* control) override;
    QString GetWindowCaption() const override;
    QString GetTblName() const override { return FTable.View; }
    QString GetKeyField() const override { return FTable.Key; }
    QString GetNamingField() const override { return FTable.Name; }
    QString GetGeneratorName() const override { return FTable.Generator; }
    QString GetDefaultNewObjectName() const override;
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
    bool PrepareDataOnCreate() const override { return true; }
    void DoCloseBrowser() override;
    void done(int result) override;

private:
    // Runs a step that may post the row; a post the database refuses for
    // the missing name is told (unless the window closes with OK) and ends
    // in a silent abort. Other failures pass.
    void RunPosting(const std::function<void()>& step, bool closingWithOk);
    static bool IsEmptyNameRefusal(const std::exception& e);
    static void TellEmptyName();

    TBookTable FTable;
};
