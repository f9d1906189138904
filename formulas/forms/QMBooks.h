#pragma once
// TfmQMBooks: the list of formula books, edited in place (name and
// comment). New books get negative keys; the books that come with the
// program (positive keys) can be neither changed nor deleted outside
// database developer mode. The program's active book is shown in light red.
// A name may not hold the characters that the script texts use to quote
// and delimit names.

#include "dictionaries/framework/browsers/AbstDctBrowser.h"

class TfmQMBooks : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    explicit TfmQMBooks(const TBrowserArgs& args);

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
    QString GetTblName() const override { return QStringLiteral("V_LIB_QM_BOOKS"); }
    QString GetKeyField() const override { return QStringLiteral("BOOK_ID"); }
    QString GetNamingField() const override { return QStringLiteral("NAME"); }
    QString GetGeneratorName() const override { return QStringLiteral("LIB_QM_BOOKS_GEN"); }
    QString GetDefaultNewObjectName() const override;
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
    bool PrepareDataOnCreate() const override { return true; }
};
