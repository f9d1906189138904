#pragma once
// TfmQMBookEditor: the formula books of raw-material nutrient values. On
// the left one button per book (the program's active book marked), in the
// middle the raw-group tree with each group's raw materials and the book's
// global scripts under a root of their own, on the right the script editor
// of the selected node. Books are created, copied, deleted and made
// active here; the book list renames them. Books that come with the
// program (positive ids) are shown read-only outside database developer
// mode and are never deleted here.
//
// Moving to another node or book, or closing, first asks whether a
// modified script is to be saved. A book button dragged with the right
// mouse button onto another takes that button's place (the order is not
// kept). The selected tree row is kept per user and window kind and
// selected again when the window opens.

#include "formulas/forms/QMScriptEditor.h"
#include "formulas/storage/BookEditorStore.h"

#include <QDialog>
#include <climits>

class QButtonGroup;
class QFrame;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class TFbTransaction;

class TfmQMBookEditor : public QDialog {
    Q_OBJECT
public:
    // The editor works on the database of `context`, which outlives it; raises without one.
    explicit TfmQMBookEditor(const TAppContext& context, QWidget* parent = nullptr);
    ~TfmQMBookEditor() override;
    // Creates the script editor and reads the books; run once after construction.
    void Initialize();
    // A non-modal window of the program's database; frees itself when closed.
    static TfmQMBookEditor* ShowEditor(const TAppContext& context, QWidget* owner);
    // Shows an editor in the program's work area (or as a window of its own); it frees itself when closed.
    static void ShowInWorkArea(const TAppContext& context, QDialog* w);

    int CurrentBookID() const { return FCurrentBookID; }
    // The book's button (none without).
    QToolButton* BookButton(int bookID) const;
    // Presses a book's button as the user would.
    void SelectBookButton(int bookID);
    // The tree node of an item: a group, a raw material (its raw id) or a global script.
    QTreeWidgetItem* FindNode(int itemID, bool isGroup) const;
    QTreeWidgetItem* GlobalScriptsRoot() const;
    // The item id of the selected node (a raw material's tree key divided back).
    int GetSelectedItemID() const;
    bool IsGroupSelected() const;
    bool IsGlobalScriptGroupSelected() const;
    // Asks whether a modified script is saved; false keeps the user where he is.
    bool AskSaveScript(bool canCancel);
    // The name and comment of a book from the user; false when cancelled.
    static bool InputQueryEx(const QString& caption, const QStringList& prompts, QStringList& values, QWidget* parent);
    // Overridable for the tests: asks the book's name and comment.
    std::function<bool(QStringList& values)> EditBookParams;
    // The book buttons from the top.
    QList<QToolButton*> BookButtonsInOrder() const;
    // Moves a book button to the place of another.
    void MoveBookButton(QToolButton* moved, QToolButton* target);

    // ---- Components
    QFrame* pnlBook;
    QTreeWidget* dbtGroups;
    TfmQMScriptEditor* fmScriptEditor = nullptr;
    QAction *acAdd, *acDelete, *acPnlBookVisible, *acNewCopyBook, *acBooksEditor, *acSetActiveBook, *acAddGroupGS,
        *acDelGroupGS, *acRenameGroupGS;
    QPushButton* bbOk;

    // The actions' work, callable as the user's commands are.
    void AddBook();
    void CopyBook();
    void DeleteBook();
    void SetActiveBook();
    void AddGlobalScriptGroup();
    void DeleteGlobalScriptGroup();
    void RenameGlobalScriptGroup(const QString& newName);

protected:
    // One node of the tree: its key, its parent's key, whether it is an
    // item (a raw material, a global script) and a global script.
    struct TTreeRow {
        int Key = 0;
        int Parent = 0;
        QString Name;
        bool IsItem = false;
        bool IsGS = false;
        int ItemID = 0;
    };
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual int GetActiveBookID() const;
    virtual void SetActiveBookID(int id);
    virtual void ClearScriptList();
    virtual TfmQMScriptEditor* CreateScriptEditor(QWidget* parent);
    virtual std::vector<TTreeRow> ReadTree();
    virtual QString GetBooksViewName() const { return QStringLiteral("V_LIB_QM_BOOKS"); }
    virtual QString GetBookKeyField() const { return QStringLiteral("BOOK_ID"); }
    virtual QString GetBookNamingField() const { return QStringLiteral("NAME"); }
    virtual QString GetBookCommentField() const { return QStringLiteral("COMMENT"); }
    virtual QString GetBooksGeneratorName() const { return QStringLiteral("LIB_QM_BOOKS_GEN"); }
    // Whether the book holds a script of the item of its own.
    virtual bool OwnScriptExists(bool isGroup, int bookID, int itemID) const;
    // The store of the family's books (formulas/storage).
    TBookEditorStore BookStore() const;
    virtual int GetGlobalScriptsRootID() const;
    virtual void CopyBookContents(int sourceBookID, int newBookID, TFbTransaction* tr);
    // Global scripts: the new one's id (0: none stored), rename, delete.
    virtual int AddGlobalScript(int bookID, QString* name);
    virtual void RenameGlobalScript(int bookID, int id, const QString& name);
    virtual void DeleteGlobalScript(int bookID, int id);
    // Shows the list of books; true when it was closed with OK.
    virtual bool ShowBooksBrowser();

    const TAppContext& FContext;
    TFbDatabase* FDatabase;

private:
    // The data of a tree node.
    enum TNodeRole { rItemID = Qt::UserRole, rIsRaw, rIsGS, rKey };

    void LoadBooks();
    void ClearBooks();
    // The remembered tree row (QMBookEditorPlaces.cpp).
    QString LastGroupVarName() const;
    void LocateLastGroup();
    void StoreLastGroup();
    // The book button under a point of the screen, none when another control is there.
    QToolButton* BookButtonAt(const QPoint& globalPos) const;
    void MarkActiveBookButton();
    bool ChooseVisibleBook();
    bool BookExists(int bookID) const;
    void ReloadTree();
    void RefreshScriptOwnerInfo();
    bool ItemHasOwnScript() const;
    bool ReadOnlyBook() const;
    void CurrentNodeChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    bool DefaultEditBookParams(QStringList& values);
    int NewBookID();

    int FCurrentBookID = INT_MAX;
    int fOldActiveBook = INT_MAX;
    int FTreeBookID = INT_MAX; // the book the tree shows
    QVBoxLayout* FBookLayout;
    QButtonGroup* FBookGroup;
    bool FRevertingNode = false;
    // The book button the right mouse button was pressed on.
    QToolButton* FDraggedBook = nullptr;
    class QSplitter* FSplit = nullptr;
};
