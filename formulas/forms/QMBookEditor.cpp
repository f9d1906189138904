/*
 * Runs a three-pane dialog in which the chosen book decides what the tree shows and the chosen
 * node decides which script the editor holds. The constructor builds the actions and two panes;
 * Initialize must follow, since it creates fmScriptEditor, on which the later steps depend.
 * FCurrentBookID is the shared state, with INT_MAX for no book: ReloadTree fills the tree from it
 * and RefreshScriptOwnerInfo then loads the script. Adding, copying or deleting a book goes
 * through BookStore, after which ClearBooks and LoadBooks rebuild the buttons.
 */
#include "formulas/forms/QMBookEditor.h"

#include "core/DeveloperMode.h"
#include "core/Logger.h"
#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "formulas/FormulaServices.h"
#include "formulas/forms/QMBooks.h"
#include "formulas/scripts/RawGlobalScripts.h"
#include "formulas/scripts/RawScript.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScreenCursor.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdlib>

TfmQMBookEditor::TfmQMBookEditor(const TAppContext& context, QWidget* parent)
    : QDialog(parent), FContext(context), FDatabase(context.MainDatabase())
{
    setObjectName(QStringLiteral("fmQMBookEditor"));
    setWindowTitle(LC("Система оценки питательности ингредиентов"));
    resize(1100, 700);
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(toolbar);
    auto make = [this](const QString& caption, const char* name, auto handler) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    acAdd = make(LC("Добавить новый справочник"), "acAdd", [this] { AddBook(); });
    acDelete = make(LC("Удалить текущий справочник"), "acDelete", [this] { DeleteBook(); });
    // A checkable action flips its mark before it emits triggered, so isChecked() already gives
    // the new state the panel is to take.
    acPnlBookVisible = make(LC("Скрыть/показать справочники"), "acPnlBookVisible", [this] { pnlBook->setVisible(acPnlBookVisible->isChecked()); });
    acPnlBookVisible->setCheckable(true);
    acPnlBookVisible->setChecked(true);
    acNewCopyBook = make(LC("Создать копию текущего справочника"), "acNewCopyBook", [this] { CopyBook(); });
    acBooksEditor = make(LC("Редактор справочников"), "acBooksEditor", [this] {
        // Re-reading the books also loads the current node's script again, so unsaved text has to
        // be settled before the browser opens. Cancel, or a save that fails, stops the command
        // here.
        if (!AskSaveScript(true))
            return;
        if (ShowBooksBrowser()) {
            ClearBooks();
            LoadBooks();
        }
    });
    acSetActiveBook = make(LC("Сделать активным текущий справочник"), "acSetActiveBook", [this] { SetActiveBook(); });
    acAddGroupGS = make(LC("Добавить группу глобальных скриптов"), "acAddGroupGS", [this] { AddGlobalScriptGroup(); });
    acDelGroupGS = make(LC("Удалить группу глобальных скриптов"), "acDelGroupGS", [this] { DeleteGlobalScriptGroup(); });
    acRenameGroupGS = make(LC("Переименовать группу глобальных скриптов"), "acRenameGroupGS", [this] {
        if (!IsGlobalScriptGroupSelected()) {
            AppMessageBox(LC("Данную группу нельзя переименовать."), CONFMSG_ERROR);
            return;
        }
        bool ok = false;
        const QString name = QInputDialog::getText(this, acRenameGroupGS->text(), LC("Название"), QLineEdit::Normal,
                                                   dbtGroups->currentItem()->text(0), &ok);
        if (ok)
            RenameGlobalScriptGroup(name.trimmed());
    });
    for (QAction* a : {acAdd, acDelete})
        toolbar->addAction(a);
    toolbar->addSeparator();
    for (QAction* a : {acPnlBookVisible, acNewCopyBook, acBooksEditor})
        toolbar->addAction(a);
    toolbar->addSeparator();
    toolbar->addAction(acSetActiveBook);

    auto* split = new QSplitter(this);
    layout->addWidget(split, 1);
    pnlBook = new QFrame(split);
    pnlBook->setObjectName(QStringLiteral("pnlBook"));
    pnlBook->setAutoFillBackground(true);
    QPalette pal = pnlBook->palette();
    pal.setColor(QPalette::Window, QColor(0xBA, 0xBE, 0xC2));
    pnlBook->setPalette(pal);
    auto* bookOuter = new QVBoxLayout(pnlBook);
    auto* bookTitle = new QLabel(QStringLiteral("<b>%1</b>").arg(LC("Справочники")), pnlBook);
    bookOuter->addWidget(bookTitle);
    FBookLayout = new QVBoxLayout;
    bookOuter->addLayout(FBookLayout);
    bookOuter->addStretch();
    FBookGroup = new QButtonGroup(this);
    FBookGroup->setExclusive(true);

    dbtGroups = new QTreeWidget(split);
    dbtGroups->setObjectName(QStringLiteral("dbtGroups"));
    dbtGroups->setHeaderLabel(LC("Группы"));
    dbtGroups->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dbtGroups, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        menu.addActions({acAddGroupGS, acDelGroupGS, acRenameGroupGS});
        menu.exec(dbtGroups->viewport()->mapToGlobal(p));
    });
    connect(dbtGroups, &QTreeWidget::currentItemChanged, this, &TfmQMBookEditor::CurrentNodeChanged);

    FSplit = split;

    auto* buttons = new QDialogButtonBox(this);
    bbOk = buttons->addButton(LC("Сохранить"), QDialogButtonBox::AcceptRole);
    auto* close = buttons->addButton(LC("Закрыть"), QDialogButtonBox::RejectRole);
    connect(bbOk, &QPushButton::clicked, this, [this] {
        if (!fmScriptEditor->Modified() || AskSaveScript(true))
            fmScriptEditor->SetModified(false);
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(buttons);

    EditBookParams = [this](QStringList& values) { return DefaultEditBookParams(values); };
}

// Separate from the constructor because the calls below reach virtual methods such as
// CreateScriptEditor, ReadTree and GetActiveBookID, and a base constructor would run its own
// versions instead of a derived class's. The script editor has to exist before LoadBooks, which
// loads or clears it.
void TfmQMBookEditor::Initialize()
{
    fmScriptEditor = CreateScriptEditor(FSplit);
    fmScriptEditor->Initialize();
    // The book editor shows no hover hints: a node is a group as often as a raw material.
    fmScriptEditor->acShowHint->setChecked(false);
    fmScriptEditor->acShowHint->setVisible(false);
    fmScriptEditor->sedtScript->HoverHints = false;
    fmScriptEditor->OnGetScriptOwner = [this] { return IsGroupSelected(); };
    fmScriptEditor->OnDeleteScript = [this](bool, int, int) {
        ClearScriptList();
        RefreshScriptOwnerInfo();
    };
    FSplit->setStretchFactor(0, 0);
    FSplit->setStretchFactor(1, 1);
    FSplit->setStretchFactor(2, 3);
    // The widths 170 + 300 + 630 add up to the 1100 pixels the constructor gives the window; the
    // stretch factors share extra width 1 to 3 between tree and editor.
    FSplit->setSizes({170, 300, 630});
    LoadBooks();
    if (FCurrentBookID == INT_MAX)
        ChooseVisibleBook();
    LocateLastGroup();
}

TfmQMScriptEditor* TfmQMBookEditor::CreateScriptEditor(QWidget* parent)
{
    return new TfmQMScriptEditor(FContext, INT_MAX, -1, true, parent);
}

bool TfmQMBookEditor::ShowBooksBrowser()
{
    return !::ShowModalBrowser<TfmQMBooks>(FContext, nullptr, bm4Browse).Canceled;
}

int TfmQMBookEditor::GetGlobalScriptsRootID() const { return TRawGlobalScripts::RootID; }

void TfmQMBookEditor::CopyBookContents(int sourceBookID, int newBookID, TFbTransaction* tr)
{
    TRawGlobalScripts(FDatabase).CopyBookContents(sourceBookID, newBookID, tr);
}

int TfmQMBookEditor::AddGlobalScript(int bookID, QString* name) { return TRawGlobalScripts(FDatabase).Add(bookID, name); }

void TfmQMBookEditor::RenameGlobalScript(int bookID, int id, const QString& name) { TRawGlobalScripts(FDatabase).Rename(bookID, id, name); }

void TfmQMBookEditor::DeleteGlobalScript(int bookID, int id) { TRawGlobalScripts(FDatabase).Delete(bookID, id); }

bool TfmQMBookEditor::OwnScriptExists(bool isGroup, int bookID, int itemID) const
{
    return BookStore().RawOwnScriptExists(isGroup, bookID, itemID);
}

// A store is built for each call from the names the virtual getters return, so a derived editor
// can reach its own view, fields and generator without overriding the book operations.
TBookEditorStore TfmQMBookEditor::BookStore() const
{
    return TBookEditorStore(FDatabase, {GetBooksViewName(), GetBookKeyField(), GetBookNamingField(), GetBookCommentField(),
                                        GetBooksGeneratorName()});
}

std::vector<TfmQMBookEditor::TTreeRow> TfmQMBookEditor::ReadTree()
{
    std::vector<TTreeRow> rows;
    BookStore().VisitRawTree(FCurrentBookID, LC("Глобальные формулы"), GetGlobalScriptsRootID(), [&rows](const IStoredRow& stored) {
        const IStoredRow* q = &stored;
        TTreeRow row;
        // ItemID keeps the stored id, while Key may be scaled below: a raw material with id 123
        // gets key 123000 and so stays apart from group 123. The limit of 1000000 keeps the
        // product inside int, as 999999 x 1000 = 999999000; ids beyond it keep their value, and
        // global scripts are not scaled.
        row.ItemID = row.Key = q->FieldByName(QStringLiteral("RAW_GROUP_ID")).AsInteger();
        row.IsItem = q->FieldByName(QStringLiteral("IS_RAW")).AsInteger() == 1;
        row.IsGS = q->FieldByName(QStringLiteral("IS_GS_GROUP")).AsInteger() == 1;
        // Raw materials and groups share the tree: a raw material's key is its id x 1000.
        if (row.IsItem && !row.IsGS && std::abs(row.Key) < 1000000)
            row.Key *= 1000;
        row.Name = q->FieldByName(QStringLiteral("RAW_GROUP_NAME")).AsString();
        row.Parent = q->FieldByName(QStringLiteral("PARENT")).AsInteger();
        rows.push_back(row);
    });
    return rows;
}

TfmQMBookEditor::~TfmQMBookEditor() = default;

TfmQMBookEditor* TfmQMBookEditor::ShowEditor(const TAppContext& context, QWidget* owner)
{
    auto* w = new TfmQMBookEditor(context, owner);
    w->Initialize();
    ShowInWorkArea(context, w);
    return w;
}

void TfmQMBookEditor::ShowInWorkArea(const TAppContext& context, QDialog* w)
{
    // A window of the program's work area when there is one, else of its own.
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (QMdiArea* area = BrowserHostOf(context).WorkAreaOrNull()) {
        QMdiSubWindow* sub = area->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(w->windowTitle());
        sub->show();
        return;
    }
    w->setWindowFlag(Qt::Window);
    w->show();
}

int TfmQMBookEditor::GetActiveBookID() const
{
    return FContext.Settings ? FContext.Settings->CurrentQltCalcSystem() : 0;
}

void TfmQMBookEditor::SetActiveBookID(int id)
{
    if (TProgramSettings* s = FContext.Settings)
        s->SetCurrentQltCalcSystem(id);
}

void TfmQMBookEditor::ClearScriptList()
{
    if (TRawScriptList* list = AppRawScriptList(FContext))
        list->Clear();
}

// ---------------------------------------------------------------------------
// Books

void TfmQMBookEditor::ClearBooks()
{
    for (QAbstractButton* b : FBookGroup->buttons()) {
        FBookGroup->removeButton(b);
        delete b;
    }
    // The deleted buttons must not stay reachable through FDraggedBook, and without the reset of
    // fOldActiveBook, MarkActiveBookButton would return early and leave the new buttons unmarked.
    // FCurrentBookID is kept, so LoadBooks can select the same book again.
    FDraggedBook = nullptr;
    fOldActiveBook = INT_MAX;
}

void TfmQMBookEditor::LoadBooks()
{
    const int active = GetActiveBookID();
    for (const TStoredBook& book : BookStore().Books()) {
        const int id = book.ID;
        auto* b = new QToolButton(pnlBook);
        b->setObjectName(QStringLiteral("btnBook%1").arg(FBookGroup->buttons().size()));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setMinimumHeight(59);
        b->setText(book.Name);
        b->setToolTip(book.Comment);
        b->setIcon(style()->standardIcon(id > 0 ? QStyle::SP_FileDialogDetailedView : QStyle::SP_FileIcon));
        b->setStyleSheet(QStringLiteral("QToolButton { color: maroon; } QToolButton:hover { color: red; }"));
        b->setProperty("bookID", id);
        b->installEventFilter(this);
        FBookGroup->addButton(b, id);
        FBookLayout->addWidget(b);
        // A new child widget counts as hidden until it is shown, and Initialize gets here before
        // the window is visible. ChooseVisibleBook tests isHidden(), so without this call it would
        // pass over the new buttons.
        b->setVisible(true);
        connect(b, &QToolButton::clicked, this, [this, id] { SelectBookButton(id); });
    }
    (void)active;
    MarkActiveBookButton();
    // The book stays selected across a rebuild when its button is back. If the tree already shows
    // that book, its nodes and current row are kept and only the script is loaded again;
    // ReloadTree would jump to the first node.
    if (FCurrentBookID != INT_MAX && BookButton(FCurrentBookID)) {
        BookButton(FCurrentBookID)->setChecked(true);
        if (FTreeBookID != FCurrentBookID)
            ReloadTree();
        else
            RefreshScriptOwnerInfo();
    } else if (!FBookGroup->buttons().isEmpty()) {
        ChooseVisibleBook();
    }
    if (FCurrentBookID == INT_MAX || FBookGroup->buttons().isEmpty()) {
        fmScriptEditor->SetBookID(INT_MAX);
        fmScriptEditor->ClearEditor();
    }
}

QToolButton* TfmQMBookEditor::BookButton(int bookID) const { return qobject_cast<QToolButton*>(FBookGroup->button(bookID)); }

// Moves the tick icon and bold font from the previously marked button to the active book's.
// fOldActiveBook names the button that carries the mark and falls back to INT_MAX when the active
// book has no button, so the next call tries again.
void TfmQMBookEditor::MarkActiveBookButton()
{
    const int active = GetActiveBookID();
    if (active == fOldActiveBook)
        return;
    if (QToolButton* old = BookButton(fOldActiveBook)) {
        old->setIcon(style()->standardIcon(fOldActiveBook > 0 ? QStyle::SP_FileDialogDetailedView : QStyle::SP_FileIcon));
        QFont f = old->font();
        f.setBold(false);
        old->setFont(f);
    }
    fOldActiveBook = INT_MAX;
    if (QToolButton* b = BookButton(active)) {
        if (FCurrentBookID == INT_MAX)
            FCurrentBookID = active;
        b->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        fOldActiveBook = active;
    }
}

bool TfmQMBookEditor::BookExists(int bookID) const
{
    return BookStore().BookExists(bookID);
}

// Tries the current book, then the marked active one, then the buttons in group order, and takes
// the first whose book still exists in the database. For example, if the current book -5 has been
// deleted elsewhere, its button is hidden and the active book 3 is checked instead. Success
// reloads the tree even if the book did not change.
bool TfmQMBookEditor::ChooseVisibleBook()
{
    const auto wait = HourGlassScope();
    auto tryBook = [this](int id) {
        QToolButton* b = BookButton(id);
        // isHidden() is used rather than isVisible(), which would be false for every button while
        // the window is not shown yet or the book panel is switched off.
        if (!b || b->isHidden())
            return false;
        if (!BookExists(id)) {
            b->hide();
            return false;
        }
        b->setChecked(true);
        FCurrentBookID = id;
        return true;
    };
    bool chosen = tryBook(FCurrentBookID) || tryBook(fOldActiveBook);
    if (!chosen)
        for (QAbstractButton* b : FBookGroup->buttons())
            if (!b->isHidden() && (chosen = tryBook(FBookGroup->id(b))))
                break;
    if (!chosen)
        FCurrentBookID = fOldActiveBook = INT_MAX;
    else
        ReloadTree();
    return chosen;
}

// When this runs from a click, the exclusive group has already moved the check mark, while
// FCurrentBookID and the tree still belong to the old book. The save question therefore concerns
// the old node, and a change that falls through needs ChooseVisibleBook to check the right button
// again.
void TfmQMBookEditor::SelectBookButton(int bookID)
{
    QToolButton* b = BookButton(bookID);
    if (!b)
        return;
    if (bookID == FCurrentBookID) {
        b->setChecked(true);
        return;
    }
    if (!AskSaveScript(false)) {
        ChooseVisibleBook();
        fmScriptEditor->SetModified(false);
        return;
    }
    b->setChecked(true);
    if (!BookExists(bookID)) {
        AppMessageBox(LC("Cправочник был удален ранее."), CONFMSG_WARNING);
        b->hide();
        ChooseVisibleBook();
        return;
    }
    FCurrentBookID = bookID;
    fmScriptEditor->SetBookID(bookID);
    ReloadTree();
}

// INT_MAX is itself positive, so it has to be excluded by name; otherwise having no book would
// count as having a read-only one.
bool TfmQMBookEditor::ReadOnlyBook() const { return FCurrentBookID > 0 && FCurrentBookID != INT_MAX && !DBDeveloperMode(FDatabase); }

bool TfmQMBookEditor::InputQueryEx(const QString& caption, const QStringList& prompts, QStringList& values, QWidget* parent)
{
    QDialog dlg(parent);
    dlg.setObjectName(QStringLiteral("InputQueryEx"));
    dlg.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dlg);
    std::vector<QLineEdit*> edits;
    for (int i = 0; i < prompts.size(); ++i) {
        auto* label = new QLabel(prompts[i], &dlg);
        label->setWordWrap(true);
        layout->addWidget(label);
        auto* edit = new QLineEdit(&dlg);
        edit->setObjectName(QStringLiteral("edit%1").arg(i));
        edit->setMaxLength(255);
        edit->setMinimumWidth(210);
        if (i < values.size())
            edit->setText(values[i]);
        layout->addWidget(edit);
        edits.push_back(edit);
    }
    auto* box = new QDialogButtonBox(&dlg);
    box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    box->addButton(LC("Отмена"), QDialogButtonBox::RejectRole);
    connect(box, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    layout->addWidget(box);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    values.clear();
    for (QLineEdit* e : edits)
        values << e->text();
    return true;
}

bool TfmQMBookEditor::DefaultEditBookParams(QStringList& values)
{
    const QStringList prompts{LC("Название справочника"), LC("Комментарий")};
    // values carries the typed texts into the next round, so a rejected name does not lose the
    // comment. A name of three spaces is trimmed to nothing and rejected; cancelling is the other
    // way out of the loop.
    for (;;) {
        if (!InputQueryEx(LC("Параметры справочника"), prompts, values, this))
            return false;
        if (!values.value(0).trimmed().isEmpty())
            return true;
        AppMessageBox(LC("Название системы оценки не может быть пустым.\r\nВведите, пожалуйста, ее название."), CONFMSG_WARNING);
    }
}

int TfmQMBookEditor::NewBookID() { return BookStore().NewBookID(); }

void TfmQMBookEditor::AddBook()
{
    QStringList values;
    if (!EditBookParams(values))
        return;
    const QString comment = values.value(1);
    if (!BookStore().InsertBook(NewBookID(), values.value(0).trimmed(), comment.isEmpty() ? QVariant() : QVariant(comment))) {
        AppMessageBox(LC("Не удалось создать новый справочник."), CONFMSG_ERROR);
        return;
    }
    // The script being edited stays as it is.
    TScriptEdit* ed = fmScriptEditor->sedtScript;
    // LoadBooks leads to RefreshScriptOwnerInfo, which loads the script again and would drop
    // unsaved typing. Text, modified flag and caret are therefore taken beforehand; the text is
    // put back only if it changed, and the flag last, once no further text change follows.
    const QString text = ed->text();
    const bool modified = ed->isModified();
    const auto caret = ed->Caret();
    ClearBooks();
    LoadBooks();
    if (ed->text() != text) {
        ed->setText(text);
        ed->PlaceCaret(caret.first, caret.second);
    }
    fmScriptEditor->SetModified(modified);
}

void TfmQMBookEditor::CopyBook()
{
    if (FCurrentBookID == INT_MAX)
        return;
    QStringList values;
    if (!EditBookParams(values))
        return;
    // The id is drawn first because the callback needs it as the target of the copy. The callback
    // hands its transaction on to CopyBookContents. FCurrentBookID does not change, so the source
    // book stays selected after the reload.
    const int id = NewBookID();
    if (!BookStore().InsertBook(id, values.value(0).trimmed(), values.value(1),
                                [this, id](TFbTransaction* tr) { CopyBookContents(FCurrentBookID, id, tr); })) {
        AppMessageBox(LC("Не удалось создать копию текущей системы оценки."), CONFMSG_ERROR);
        return;
    }
    ClearBooks();
    LoadBooks();
}

void TfmQMBookEditor::DeleteBook()
{
    // Has to come before the next test: INT_MAX is greater than 0 and would be reported as a book
    // that must not be deleted.
    if (FCurrentBookID == INT_MAX) {
        AppMessageBox(LC("Ни одна из систем оценки не установлена в качестве текущей."), CONFMSG_WARNING);
        return;
    }
    if (FCurrentBookID > 0) {
        AppMessageBox(LC("Данный объект нельзя удалить,\r\nон необходим для обеспечения нормального функционирования программы."), CONFMSG_INFO);
        return;
    }
    if (AppMessageBox(LC("Вы действительно хотите удалить текущую систему оценки?"), CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
        return;
    if (!BookStore().DeleteBook(FCurrentBookID)) {
        AppMessageBox(LC("Не удалось удалить текущую систему оценки"), CONFMSG_ERROR);
        return;
    }
    // The edited script went with its book, so the flag is cleared to keep later steps from asking
    // to save it. FCurrentBookID still names the deleted book, but that book has no button after
    // the rebuild, so LoadBooks lets ChooseVisibleBook pick another.
    fmScriptEditor->SetModified(false);
    ClearBooks();
    LoadBooks();
}

void TfmQMBookEditor::SetActiveBook()
{
    if (QAbstractButton* b = FBookGroup->checkedButton()) {
        SetActiveBookID(FBookGroup->id(b));
        MarkActiveBookButton();
    }
}

// ---------------------------------------------------------------------------
// The tree

void TfmQMBookEditor::ReloadTree()
{
    const auto wait = HourGlassScope();
    // With signals blocked, neither clear() nor setCurrentItem can reach CurrentNodeChanged, which
    // would otherwise ask about or load scripts for a half-built tree. In return,
    // RefreshScriptOwnerInfo has to be called by hand at the end.
    const QSignalBlocker block(dbtGroups);
    dbtGroups->clear();
    FTreeBookID = FCurrentBookID;
    QHash<int, QTreeWidgetItem*> byKey;
    std::vector<std::pair<QTreeWidgetItem*, int>> parents;
    for (const TTreeRow& row : ReadTree()) {
        auto* item = new QTreeWidgetItem(QStringList{row.Name});
        item->setData(0, rItemID, row.ItemID);
        item->setData(0, rIsRaw, row.IsItem);
        item->setData(0, rIsGS, row.IsGS);
        item->setData(0, rKey, row.Key);
        item->setIcon(0, style()->standardIcon(row.IsItem ? QStyle::SP_FileIcon : QStyle::SP_DirIcon));
        byKey.insert(row.Key, item);
        parents.emplace_back(item, row.Parent);
    }
    // Parents are linked in a second pass, as a row may come before its parent. With keys 10 and
    // 20, where 20 has parent 10, item 20 goes under item 10; a row that names itself or an
    // unknown key as its parent becomes a top-level node.
    for (auto [item, parent] : parents) {
        QTreeWidgetItem* p = parent != item->data(0, rKey).toInt() ? byKey.value(parent) : nullptr;
        if (p)
            p->addChild(item);
        else
            dbtGroups->addTopLevelItem(item);
    }
    if (dbtGroups->topLevelItemCount() > 0)
        dbtGroups->topLevelItem(0)->setExpanded(true);
    fmScriptEditor->SetScriptReadOnly(ReadOnlyBook());
    if (dbtGroups->topLevelItemCount() > 0)
        dbtGroups->setCurrentItem(dbtGroups->topLevelItem(0));
    RefreshScriptOwnerInfo();
}

// A group and a raw material may both have item id 12, so the kind is compared as well:
// FindNode(12, true) gives the group. Global scripts carry rIsRaw too and are found with isGroup
// false.
QTreeWidgetItem* TfmQMBookEditor::FindNode(int itemID, bool isGroup) const
{
    for (QTreeWidgetItemIterator it(dbtGroups); *it; ++it) {
        const bool raw = (*it)->data(0, rIsRaw).toBool();
        if ((*it)->data(0, rItemID).toInt() == itemID && raw != isGroup)
            return *it;
    }
    return nullptr;
}

QTreeWidgetItem* TfmQMBookEditor::GlobalScriptsRoot() const
{
    for (QTreeWidgetItemIterator it(dbtGroups); *it; ++it)
        if ((*it)->data(0, rKey).toInt() == GetGlobalScriptsRootID())
            return *it;
    return nullptr;
}

bool TfmQMBookEditor::IsGroupSelected() const
{
    const QTreeWidgetItem* item = dbtGroups->currentItem();
    return !item || !item->data(0, rIsRaw).toBool();
}

// The root is left out by its key, whatever its rIsGS says, so that it cannot be renamed or
// deleted as a group.
bool TfmQMBookEditor::IsGlobalScriptGroupSelected() const
{
    const QTreeWidgetItem* item = dbtGroups->currentItem();
    return item && item->data(0, rKey).toInt() != GetGlobalScriptsRootID() && item->data(0, rIsGS).toBool();
}

// The id is read as stored, not computed from the scaled key; 0 means nothing is selected.
int TfmQMBookEditor::GetSelectedItemID() const
{
    const QTreeWidgetItem* item = dbtGroups->currentItem();
    return item ? item->data(0, rItemID).toInt() : 0;
}

bool TfmQMBookEditor::ItemHasOwnScript() const
{
    return OwnScriptExists(IsGroupSelected(), FCurrentBookID, GetSelectedItemID());
}

// Brings the editor in line with the current node. With no book, no node or the global scripts
// root there is nothing to edit, and the editor is emptied. Otherwise the script is loaded first,
// and the read-only state and own-script mark are set afterwards for that node.
void TfmQMBookEditor::RefreshScriptOwnerInfo()
{
    if (FCurrentBookID == INT_MAX || !dbtGroups->currentItem() ||
        dbtGroups->currentItem()->data(0, rKey).toInt() == GetGlobalScriptsRootID()) {
        fmScriptEditor->SetBookID(FCurrentBookID);
        fmScriptEditor->ClearEditor();
        return;
    }
    fmScriptEditor->LoadScriptToEditor(IsGroupSelected(), FCurrentBookID, GetSelectedItemID());
    fmScriptEditor->SetScriptReadOnly(ReadOnlyBook());
    fmScriptEditor->SetScriptExists(ItemHasOwnScript());
}

void TfmQMBookEditor::CurrentNodeChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (FRevertingNode)
        return;
    // By now the tree is already on the new node, but AskSaveScript and ItemHasOwnScript read the
    // owner from the current item. The tree is therefore moved back to the old node for the
    // question, with signals blocked so that these moves do not call this method again, and moved
    // forward once the answer allows it.
    if (previous && fmScriptEditor->Modified()) {
        // The question concerns the node being left.
        const QSignalBlocker block(dbtGroups);
        dbtGroups->setCurrentItem(previous);
        fmScriptEditor->SetScriptExists(ItemHasOwnScript());
        const bool leave = AskSaveScript(false);
        if (!leave)
            return; // stays on the node whose script did not save
        dbtGroups->setCurrentItem(current);
    }
    RefreshScriptOwnerInfo();
}

// True means the caller may go on: nothing was modified, the script was saved, or No gave up the
// changes. Yes gives true only if SaveScriptToDB succeeds and RunStatusOk agrees, so a failed save
// holds the user back.
bool TfmQMBookEditor::AskSaveScript(bool canCancel)
{
    if (!fmScriptEditor->Modified())
        return true;
    const TMsgAnswer answer = AppMessageBox(LC("Сохранить изменения в скрипте?"), CONFMSG_QUESTION,
                                            canCancel ? TMsgButtons::YesNoCancel : TMsgButtons::YesNo);
    if (answer == TMsgAnswer::Yes) {
        fmScriptEditor->SetSelForGroup(IsGroupSelected());
        return fmScriptEditor->SaveScriptToDB() && fmScriptEditor->RunStatusOk();
    }
    if (answer == TMsgAnswer::No) {
        fmScriptEditor->SetModified(false);
        return true;
    }
    return false;
}

void TfmQMBookEditor::closeEvent(QCloseEvent* e)
{
    if (fmScriptEditor->Modified() && !AskSaveScript(true)) {
        e->ignore();
        return;
    }
    StoreLastGroup();
    ClearScriptList();
    QDialog::closeEvent(e);
}

// ---------------------------------------------------------------------------
// Global scripts

void TfmQMBookEditor::AddGlobalScriptGroup()
{
    const QTreeWidgetItem* item = dbtGroups->currentItem();
    if (!item || item->data(0, rKey).toInt() != GetGlobalScriptsRootID()) {
        AppMessageBox(Fmt(LC("Добавить группу можно только в группу \"%s\"."), LC("Глобальные формулы")), CONFMSG_ERROR);
        return;
    }
    QString name;
    const int id = AddGlobalScript(FCurrentBookID, &name);
    if (id == 0)
        return;
    auto* node = new QTreeWidgetItem(QStringList{name});
    // These four values match what ReadTree gives a global script, whose key equals its id
    // unscaled, so lookups treat the node like one read from the database.
    node->setData(0, rItemID, id);
    node->setData(0, rIsRaw, true);
    node->setData(0, rIsGS, true);
    node->setData(0, rKey, id);
    node->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    GlobalScriptsRoot()->addChild(node);
    GlobalScriptsRoot()->setExpanded(true);
    fmScriptEditor->RefreshParserGS();
    // Selecting the node runs CurrentNodeChanged, which loads its script, so the parser is
    // refreshed before this.
    dbtGroups->setCurrentItem(node);
}

void TfmQMBookEditor::RenameGlobalScriptGroup(const QString& newName)
{
    if (!IsGlobalScriptGroupSelected()) {
        AppMessageBox(LC("Данную группу нельзя переименовать."), CONFMSG_ERROR);
        return;
    }
    if (newName.isEmpty())
        return;
    try {
        // The database is changed first; if that throws, the node keeps its old text and the
        // parser is not refreshed.
        RenameGlobalScript(FCurrentBookID, GetSelectedItemID(), newName);
    } catch (const Exception& e) {
        AppMessageBox(e.Message(), CONFMSG_ERROR);
        return;
    }
    dbtGroups->currentItem()->setText(0, newName);
    fmScriptEditor->RefreshParserGS();
}

void TfmQMBookEditor::DeleteGlobalScriptGroup()
{
    if (!IsGlobalScriptGroupSelected()) {
        AppMessageBox(LC("Невозможно удалить данную группу."), CONFMSG_ERROR);
        return;
    }
    if (AppMessageBox(LC("Вы действительно хотите удалить данную группу?\r\n\r\nВнимание: в случае удаления данной группы необходимо "
                         "скорректировать формулы, использующие её в расчетах!"),
                      CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
        return;
    DeleteGlobalScript(FCurrentBookID, GetSelectedItemID());
    // Deleting the current node makes the tree pick another one and emit currentItemChanged. With
    // the modified flag still set, that would ask to save the script of the group just removed.
    fmScriptEditor->SetModified(false);
    delete dbtGroups->currentItem();
    fmScriptEditor->RefreshParserGS();
    RefreshScriptOwnerInfo();
}
