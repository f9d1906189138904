/*
 * Builds an in-place editable grid over a list of books and turns the database's refusal of a null
 * name into a plain message. The constructor prepares the dataset, the name field's handler and
 * the grid events. Typing in a cell, closing the list and finishing the dialog post through
 * RunPosting, while a post caused by moving to another row reports its failure through the grid's
 * OnEditError. These paths share MResult: when it is 1, the empty-name message is held back.
 * Editing and deleting also depend on the sign of the key and on developer mode.
 */
#include "formulas/forms/QMBooks.h"

#include "core/Logger.h"
#include "core/ProgramSettings.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "formulas/storage/BookEditorStore.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/dataset/Field.h"
#include "platform/grid/DBGridEh.h"
#include "platform/ui/AppForms.h"

#include <QStatusBar>

TfmQMBooks::TfmQMBooks(const TBrowserArgs& args)
    : TfmQMBooks(args, {QStringLiteral("V_LIB_QM_BOOKS"), QStringLiteral("BOOK_ID"), QStringLiteral("NAME"), QStringLiteral("LIB_QM_BOOKS_GEN")})
{
}

TfmQMBooks::TfmQMBooks(const TBrowserArgs& args, TBookTable table) : TfmAbstDctBrowser(args), FTable(std::move(table))
{
    setObjectName(QStringLiteral("fmQMBooks"));
    const QString view = FTable.View, key = FTable.Key, name = FTable.Name;
    TBookEditorStore::PrepareBookList(fdsDct, view, key, name);
    fdsDct.AutoUpdateOptions.KeyFields = key;
    fdsDct.AfterInsert = [this](TDataSet* ds) { ds->FieldByName(FTable.Name).SetValue(GetDefaultNewObjectName()); };
    fdsDct.AfterOpen = [this](TDataSet* ds) {
        ds->FieldByName(FTable.Name).OnSetText = [this](TField* f, const QString& text) {
            if (!CheckBookName(text))
                return;
            // An empty text is stored as null, so that the not-null column refuses the post and
            // IsEmptyNameRefusal can recognise the refusal.
            f->SetValue(text.isEmpty() ? QVariant() : QVariant(text));
            if (fdsDct.IsEditing())
                RunPosting([this] { fdsDct.Post(); }, false);
        };
    };
    dgrDDB->SetReadOnly(false);
    dgrDDB->SetEditing(true);
    dgrDDB->SetOption(dgRowSelect, false);
    AddGridColumn(dgrDDB, name, LC("Название"), 0, 0, false, false, 260);
    AddGridColumn(dgrDDB, QStringLiteral("COMMENT"), LC("Комментарий"), 0, 0, false, false, 300);
    dgrDDB->Events().OnGetCellParams = [this](TDBGridEh*, TColumnEh*, TColCellParamsEh& params) {
        if (params.Row < 0)
            return;
        // The scope puts the dataset on the row being painted, so the key read next belongs to
        // that row and not to the current record.
        const TDataSet::TRecordScope row(fdsDct, params.Row);
        if (fdsDct.FieldByName(GetKeyField()).AsInteger() == GetActiveBookID())
            params.Background = QColor(0xFF, 0xD5, 0xD5);
    };
    // A move to another row posts the edited one first.
    dgrDDB->Model()->OnEditError = [this](const std::exception& e) {
        // This failure does not pass through RunPosting, so the same split is made here: other
        // errors go to the general handler, and the empty-name message is left out when MResult is
        // 1.
        if (!IsEmptyNameRefusal(e))
            HandleUnhandledError(e);
        else if (MResult != 1)
            TellEmptyName();
    };
    dgrDDB->Events().OnCellClick = [this](TColumnEh*) { SetupGridEditing(dgrDDB); };
    dgrDDB->Events().OnKeyDown = [this](TDBGridEh* grid, int& key, Qt::KeyboardModifiers shift) {
        if (!grid->EditorMode())
            SetupGridEditing(grid);
        RunUserOperation([&] { dgrDDBKeyDown(grid, key, shift); });
    };
    resize(640, 420);
}

const QString& TfmQMBooks::ForbiddenNameChars()
{
    static const QString chars = QStringLiteral("!@()|\\;:\"/?>,<*+-='\r\n[]{}");
    return chars;
}

bool TfmQMBooks::CheckBookName(const QString& name)
{
    // The first forbidden character ends the check with a single message. An empty name passes
    // here and is refused only when the row is posted.
    for (const QChar c : name)
        if (ForbiddenNameChars().contains(c)) {
            AppMessageBox(Fmt(QStringLiteral("%s: %s"), LC("В названии справочника нельзя использовать символы"), ForbiddenNameChars()), CONFMSG_ERROR);
            return false;
        }
    return true;
}

bool TfmQMBooks::IsEmptyNameRefusal(const std::exception& e)
{
    // The engine names the null it refused for the not-null column.
    return QString::fromUtf8(e.what()).contains(QLatin1String("*** null ***"));
}

void TfmQMBooks::TellEmptyName()
{
    AppMessageBox(LC("Название справочника не должно быть пустым."), CONFMSG_ERROR);
}

void TfmQMBooks::RunPosting(const std::function<void()>& step, bool closingWithOk)
{
    try {
        step();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        if (!IsEmptyNameRefusal(e))
            throw;
        if (!closingWithOk)
            TellEmptyName();
        // The abort skips whatever follows the step, so DoCloseBrowser does not go on to the
        // base's close, and done() catches it to keep the window open.
        Abort();
    }
}

void TfmQMBooks::DoCloseBrowser()
{
    // Posted here, before the base flushes and closes the list: a refused
    // row stays in editing and the window open.
    const bool keepsChanges = MResult != 2 && !BrowserReadOnly();
    if (keepsChanges && fdsDct.Active() && fdsDct.IsEditing())
        RunPosting([this] { fdsDct.Post(); }, MResult == 1);
    TfmAbstDctBrowser::DoCloseBrowser();
}

void TfmQMBooks::done(int result)
{
    try {
        RunPosting([&] { TfmAbstDctBrowser::done(result); }, result == mrOk || MResult == 1);
    } catch (const EAbort&) {
        // The window stays open on the row that could not be posted.
    }
}

int TfmQMBooks::GetActiveBookID() const
{
    const TAppContext& ctx = Context();
    return ctx.Settings ? ctx.Settings->CurrentQltCalcSystem() : 0;
}

void TfmQMBooks::InitBrowser()
{
    TfmAbstDctBrowser::InitBrowser();
    Flag |= dfSmartInsert;
    Commands().SetCopyDisabled(true);
    if (stbDctStatus)
        stbDctStatus->showMessage(LC("Красным цветом выделен текущий активный справочник"));
}

bool TfmQMBooks::IsRecordEditable(int key) const
{
    // With the base's consent, key -5 is editable anywhere, while keys 0 and 12 are editable only
    // in developer mode.
    return TfmAbstDctBrowser::IsRecordEditable(key) && (key < 0 || Context().InDBDeveloperMode());
}

bool TfmQMBooks::DeleteCurrentRecord()
{
    // 0 stands for no current record. It passes the test for positive keys below and leaves the
    // case to the base.
    const int key = fdsDct.Active() && !fdsDct.IsEmpty() ? fdsDct.FieldByName(GetKeyField()).AsInteger() : 0;
    if (key > 0 && !Context().InDBDeveloperMode()) {
        AppMessageBox(LC("Данный объект нельзя удалить,\r\nон необходим для обеспечения нормального функционирования программы."), CONFMSG_INFO);
        return false;
    }
    return TfmAbstDctBrowser::DeleteCurrentRecord();
}

void TfmQMBooks::UpdateActions(QWidget* control)
{
    TfmAbstDctBrowser::UpdateActions(control);
    Commands().HideCopyEditPrint();
}

QString TfmQMBooks::GetWindowCaption() const { return LC("Справочники систем оценки питательности ингредиентов"); }

QString TfmQMBooks::GetDefaultNewObjectName() const { return LC("Новая система оценки"); }
