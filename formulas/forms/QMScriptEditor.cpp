/*
 * Edits, test-runs and stores the formula script of one raw material or raw material group in one
 * book. Initialize prepares the parser and lists, then LoadScriptToEditor finds the script and
 * shows it with names, while the engine and the database get the same text converted to ids.
 * FCurrItemID is the item the user chose, and FItemID and FItemIDGroup tell whose script is shown;
 * loading and writing keep them together with ModifyItemID and FScriptExists, and the owner text
 * and the store calls depend on them. Saving runs the script first and writes only after a
 * successful run. The inherited-code view replaces the editor's text for a time and has to be
 * turned off before the own text is used.
 */
#include "formulas/forms/QMScriptEditor.h"

#include "core/Logger.h"
#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "formulas/FormulaServices.h"
#include "formulas/scripts/RawGlobalScripts.h"
#include "formulas/scripts/RawQltCalc.h"
#include "formulas/storage/ScriptEditorStore.h"
#include "formulas/scripts/RawScript.h"
#include "platform/script/ScriptLibrary.h"
#include "formulas/scripts/RawScriptParser.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScreenCursor.h"
#include "platform/script/ScriptEngine.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>
#include <QTextStream>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <climits>

namespace {

QColor Maroon() { return QColor(0x80, 0x00, 0x00); }

} // namespace

TfmQMScriptEditor::TfmQMScriptEditor(const TAppContext& context, int bookID, int itemID, bool selForGroup, QWidget* parent)
    : QWidget(parent), FContext(context), FDatabase(context.DatabaseOrNull()), FEngine(std::make_unique<TScriptEngine>(context.Service<TScriptLibrary>())), FSelForGroup(selForGroup),
      FItemID(itemID), FBookID(bookID), FCurrItemID(itemID), FItemIDGroup(itemID)
{
    setObjectName(QStringLiteral("fmQMScriptEditor"));
    setWindowTitle(LC("Редактор формул оценки питательности сырья"));
    FEngine->SetSyntaxType(QStringLiteral("PascalScript"));
    // The engine reports each line as it runs it. EditorGet uses the last one to find the place of
    // a refused name, since Get itself receives only the name.
    FEngine->SetOnRunLine([this](TScriptEngine&, int line, int) { FRunLine = line; });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    tbrScript = new QToolBar(this);
    tbrScript->setObjectName(QStringLiteral("tbrScript"));
    tbrScript->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(tbrScript);
    edtInfoScript = new QLineEdit(this);
    edtInfoScript->setObjectName(QStringLiteral("edtInfoScript"));
    edtInfoScript->setReadOnly(true);
    layout->addWidget(edtInfoScript);
    sedtScript = new TScriptEdit(this);
    sedtScript->setObjectName(QStringLiteral("sedtScript"));
    layout->addWidget(sedtScript, 1);
    lbxRunResults = new QListWidget(this);
    lbxRunResults->setObjectName(QStringLiteral("lbxRunResults"));
    lbxRunResults->setMaximumHeight(110);
    lbxRunResults->hide();
    layout->addWidget(lbxRunResults);
    stbSynMemo = new QStatusBar(this);
    stbSynMemo->setObjectName(QStringLiteral("stbSynMemo"));
    stbSynMemo->setSizeGripEnabled(false);
    lblCaret = new QLabel(stbSynMemo);
    lblMode = new QLabel(stbSynMemo);
    lblModified = new QLabel(stbSynMemo);
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(LC("Статус выполнения")), stbSynMemo);
    edtScriptError = new QLineEdit(stbSynMemo);
    edtScriptError->setObjectName(QStringLiteral("edtScriptError"));
    edtScriptError->setReadOnly(true);
    edtScriptError->setFrame(false);
    for (QLabel* l : {lblCaret, lblMode, lblModified})
        l->setMinimumWidth(80);
    stbSynMemo->addWidget(lblCaret);
    stbSynMemo->addWidget(lblMode);
    stbSynMemo->addWidget(lblModified);
    stbSynMemo->addWidget(title);
    stbSynMemo->addWidget(edtScriptError, 1);
    layout->addWidget(stbSynMemo);
    BuildActions();

    // The editor asks these providers when it needs a hint, so the answers follow the item and
    // book loaded at that moment.
    sedtScript->ParamHintProvider = [this](const QString& f) { return FillFunctionParams(f); };
    sedtScript->WordHintProvider = [this](const QString& w) { return ShowWordHint(w); };
    connect(sedtScript, &QsciScintilla::cursorPositionChanged, this, [this] { UpdateStatusBar(); });
    connect(sedtScript, &QsciScintilla::modificationChanged, this, [this] {
        UpdateStatusBar();
        UpdateActions();
    });
    connect(sedtScript, &QsciScintilla::textChanged, this, [this] { UpdateActions(); });
    UpdateStatusBar();
}

TfmQMScriptEditor::~TfmQMScriptEditor()
{
    // A run still in progress is ended before the members its callbacks use are destroyed.
    if (FEngine->Running())
        FEngine->Terminate();
}

void TfmQMScriptEditor::Initialize()
{
    // The order matters: FillCompletionLists reads ScriptFuncList, and Convert returns text
    // unchanged while ScriptParser is not set. Initialize therefore has to come before the first
    // LoadScriptToEditor, or the script would be shown with ids.
    ScriptFuncList = FillScriptFuncList();
    sedtScript->SetFunctionNames(ScriptFuncList);
    ScriptParser = MakeParser();
    FillCompletionLists();
    UpdateActions();
}

void TfmQMScriptEditor::BuildActions()
{
    auto make = [this](const QString& caption, const char* name, auto handler, const QKeySequence& key = {}) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            // The shortcut works only while the focus is in this widget or its children, so an
            // embedding window can use the same keys elsewhere.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        connect(a, &QAction::triggered, this, handler);
        // Adding the action to the widget makes its shortcut work even when no toolbar holds it,
        // as with acFind.
        addAction(a);
        return a;
    };
    acReplace = make(LC("Заменить текст"), "acReplace", [this] { ReplaceDialog()->show(); }, QKeySequence(Qt::CTRL | Qt::Key_H));
    acFind = make(LC("Поиск"), "acFind", [this] { FindDialog()->show(); }, QKeySequence::Find);
    acOpen = make(LC("Загрузить файл (Ctrl+O)"), "acOpen", [this] { OpenFile(); }, QKeySequence(Qt::CTRL | Qt::Key_O));
    acSave = make(LC("Сохранить в файл"), "acSave", [this] { SaveToFile(); });
    acSaveDB = make(LC("Сохранить скрипт в БД"), "acSaveDB", [this] { SaveDBExecute(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
    acDelScript = make(LC("Удалить текущий скрипт из БД"), "acDelScript", [this] { DeleteScriptFromDB(); });
    acInfoLoadScript = make(LC("Принадлежность скрипта"), "acInfoLoadScript", [this] {
        // INT_MAX as the book id means that no default evaluation system is set.
        // GetScriptOwnerInfo and DeleteScriptFromDB test for the same value.
        if (FBookID == INT_MAX)
            AppMessageBox(LC("Не установлена система оценки питательности по умолчанию."), CONFMSG_WARNING);
        else
            AppMessageBox(ScriptOwnerInfo(), CONFMSG_INFO);
    });
    acEditCut = make(LC("Вырезать"), "acEditCut", [this] { sedtScript->cut(); });
    acEditCopy = make(LC("Копировать"), "acEditCopy", [this] { sedtScript->copy(); });
    acEditPaste = make(LC("Вставить"), "acEditPaste", [this] { sedtScript->paste(); });
    acEditClearAll = make(LC("Сделать скрипт наследуемый от родительской группы"), "acEditClearAll", [this] { MakeInheritedExecute(); });
    acEditClearAll->setToolTip(LC("Очистить"));
    acUndo = make(LC("Отменить"), "acUndo", [this] { sedtScript->undo(); });
    acRedo = make(LC("Восстановить"), "acRedo", [this] { sedtScript->redo(); });
    acRun = make(LC("Запуск"), "acRun", [this] {
        // Saving also runs the script, without disabling this action, so the flag and not the
        // button state is what prevents a second run inside the first.
        if (FRunningScript)
            return;
        const auto wait = HourGlassScope();
        acRun->setEnabled(false);
        acStop->setEnabled(true);
        RunScript();
        acRun->setEnabled(true);
        acStop->setEnabled(false);
    }, QKeySequence(Qt::Key_F9));
    acStop = make(LC("Остановить"), "acStop", [this] {
        FEngine->Terminate();
        acRun->setEnabled(true);
        acStop->setEnabled(false);
    });
    acStop->setEnabled(false);
    // The handler is empty because the work hangs on toggled further down: setChecked emits
    // toggled but not triggered.
    acShowHint = make(LC("Показывать подсказки"), "acShowHint", [] {});
    acShowHint->setCheckable(true);
    acShowHint->setChecked(true);
    acWPQltList = make(LC("Показать показатели питательности (нутриенты)"), "acWPQltList",
                       [this] { sedtScript->ShowCompletionList(TScriptEdit::clNutrients); }, QKeySequence(Qt::CTRL | Qt::Key_J));
    acWPParamList = make(LC("Показать показатели питательности + животные"), "acWPParamList",
                         [this] { sedtScript->ShowCompletionList(TScriptEdit::clBeasts); }, QKeySequence(Qt::SHIFT | Qt::Key_Space));
    // The key the requirement scripts' assignment guard names; Ctrl+F stays the find's.
    acWPFuncList = make(LC("Показать функции"), "acWPFuncList",
                        [this] { sedtScript->ShowCompletionList(TScriptEdit::clFunctions); },
                        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Space));
    acWPAll = make(LC("Показать весь список"), "acWPAll", [this] { sedtScript->ShowCompletionList(TScriptEdit::clAllValues); });
    acWPHint = make(LC("Показать параметры функции"), "acWPHint", [this] { sedtScript->ShowParamHint(); });
    acAddDefVars = make(LC("Добавить блок переменных"), "acAddDefVars", [this] { AddDefVarsExecute(); });
    acSetFont = make(LC("Настройка шрифта"), "acSetFont", [this] { SetFontExecute(); });
    // The handler reads acSetNumLine through this only when it is triggered, and by then make has
    // returned and the member is set.
    acSetNumLine = make(LC("Отображать нумерацию строк"), "acSetNumLine",
                        [this] { sedtScript->SetLineNumbersVisible(acSetNumLine->isChecked()); });
    acSetNumLine->setCheckable(true);
    // The initial state is taken from the editor. It does not call the handler, which is connected
    // to triggered.
    acSetNumLine->setChecked(sedtScript->LineNumbersVisible());
    acSetIllumination = make(LC("Подсветка базовых слов"), "acSetIllumination", [this] {
        sedtScript->KeywordHighlight = acSetIllumination->isChecked();
        if (!sedtScript->KeywordHighlight)
            sedtScript->ClearHintSelection();
    });
    acSetIllumination->setCheckable(true);
    acSetIllumination->setChecked(sedtScript->KeywordHighlight);
    // Also when the embedding window switches the hints off.
    connect(acShowHint, &QAction::toggled, this, [this] {
        sedtScript->HoverHints = acShowHint->isChecked();
        // The keyword highlight belongs to the hints.
        acSetIllumination->setEnabled(sedtScript->HoverHints);
        // The highlight needs both switches. acSetIllumination keeps its check mark while it is
        // disabled, so turning the hints on again restores the user's earlier choice.
        sedtScript->KeywordHighlight = sedtScript->HoverHints && acSetIllumination->isChecked();
        if (!sedtScript->HoverHints) {
            sedtScript->Hint().Hide();
            sedtScript->ClearHintSelection();
        }
    });
    // ShowInheritedCodeExecute and TurnOffShowScriptWithInheritedCode call setChecked on this
    // action. As only triggered is connected, those calls do not start the handler again.
    acShowScriptWithInheritedCode =
        make(LC("Показать скрипт вместе с родительскими формулами"), "acShowScriptWithInheritedCode", [this] { ShowInheritedCodeExecute(); });
    acShowScriptWithInheritedCode->setCheckable(true);

    for (QAction* a : {acReplace, acOpen, acSave, acSaveDB, acDelScript, acInfoLoadScript, acShowScriptWithInheritedCode})
        tbrScript->addAction(a);
    tbrScript->addSeparator();
    for (QAction* a : {acEditCut, acEditCopy, acEditPaste, acEditClearAll, acUndo, acRedo})
        tbrScript->addAction(a);
    tbrScript->addSeparator();
    for (QAction* a : {acRun, acStop})
        tbrScript->addAction(a);
    tbrScript->addSeparator();
    for (QAction* a : {acSetFont, acSetNumLine, acSetIllumination, acShowHint})
        tbrScript->addAction(a);

    // The custom policy puts the menu built below in place of the editor's own one.
    sedtScript->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sedtScript, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        for (QAction* a : {acWPQltList, acWPParamList, acWPFuncList, acWPAll, acWPHint, acAddDefVars})
            menu.addAction(a);
        menu.addSeparator();
        for (QAction* a : {acEditCut, acEditCopy, acEditPaste})
            menu.addAction(a);
        menu.exec(sedtScript->mapToGlobal(p));
    });
}

TScriptFindDialog* TfmQMScriptEditor::FindDialog()
{
    // The dialog is created on first use and then kept, so it holds its state between calls. This
    // widget is its parent and deletes it. The replace dialog is a separate object, made with true
    // instead of false.
    if (!FFindDialog)
        FFindDialog = new TScriptFindDialog(sedtScript, false, this);
    return FFindDialog;
}

TScriptFindDialog* TfmQMScriptEditor::ReplaceDialog()
{
    if (!FReplaceDialog)
        FReplaceDialog = new TScriptFindDialog(sedtScript, true, this);
    return FReplaceDialog;
}

QFontDialog* TfmQMScriptEditor::FontDialog()
{
    // One dialog is created on demand and reused, and SetFontExecute gives it the editor's current
    // font before each showing.
    if (!FFontDialog) {
        FFontDialog = new QFontDialog(this);
        FFontDialog->setObjectName(QStringLiteral("FontDialog"));
        FFontDialog->setOption(QFontDialog::DontUseNativeDialog);
    }
    return FFontDialog;
}

void TfmQMScriptEditor::SetFontExecute()
{
    QFontDialog* dialog = FontDialog();
    dialog->setCurrentFont(sedtScript->EditorFont());
    if (dialog->exec() == QDialog::Accepted)
        sedtScript->SetEditorFont(dialog->selectedFont());
}

void TfmQMScriptEditor::UpdateStatusBar()
{
    const auto [line, column] = sedtScript->Caret();
    lblCaret->setText(QStringLiteral("%1 : %2").arg(line + 1).arg(column + 1));
    lblMode->setText(sedtScript->isReadOnly() ? LC("Только чтение") : sedtScript->overwriteMode() ? LC("Перезапись") : LC("Вставка"));
    lblModified->setText(sedtScript->isModified() ? LC("Изменено") : QString());
}

void TfmQMScriptEditor::UpdateActions()
{
    // Called after text, modification and read-only changes. It tests FReadOnly, the lock set by
    // SetScriptReadOnly, and not the editor's own read-only state, which the inherited-code view
    // also switches on. Saving therefore stays available in that view, and SaveDBExecute answers
    // with an explanation.
    const bool hasText = !sedtScript->text().isEmpty();
    acFind->setEnabled(hasText);
    acReplace->setEnabled(hasText && !FReadOnly);
    acUndo->setEnabled(sedtScript->isUndoAvailable());
    acRedo->setEnabled(sedtScript->isRedoAvailable());
    acSaveDB->setEnabled(sedtScript->isModified() && !FReadOnly);
    acDelScript->setEnabled(!FReadOnly);
    acOpen->setEnabled(!FReadOnly);
    acEditClearAll->setEnabled(!FReadOnly);
    acEditCut->setEnabled(!FReadOnly);
    acEditPaste->setEnabled(!FReadOnly);
    acAddDefVars->setEnabled(!FReadOnly);
}

void TfmQMScriptEditor::SetScriptReadOnly(bool on)
{
    FReadOnly = on;
    sedtScript->setReadOnly(on);
    UpdateActions();
    UpdateStatusBar();
}

bool TfmQMScriptEditor::Modified() const { return sedtScript->isModified(); }

void TfmQMScriptEditor::SetModified(bool on)
{
    sedtScript->setModified(on);
    UpdateActions();
}

void TfmQMScriptEditor::ClearEditor()
{
    sedtScript->clear();
    // Clearing counts as an edit, so the modified flag is reset after it and not before.
    sedtScript->setModified(false);
    // With no script on record, the next save of a non-empty text inserts a row instead of
    // updating one. The emptied FOldScriptEn keeps a later load from taking the editor's text for
    // the loaded script.
    FScriptExists = false;
    FOldScriptEn.clear();
    edtInfoScript->clear();
}

// An empty string is returned as it is, and the rest of the text keeps its case.
QString TfmQMScriptEditor::UpperFirst(const QString& s) { return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1); }

// ---------------------------------------------------------------------------
// Lists and hints

std::vector<std::pair<int, QString>> TfmQMScriptEditor::Nutrients() const
{
    // The list stays empty when the context has no nutrient dictionary. Completion then offers no
    // nutrients, EditorGet refuses every name and a test run starts from no stored values.
    std::vector<std::pair<int, QString>> nutrients;
    if (auto* qlt = FContext.Dct<TQltDct>(OwnedDct::QltDct))
        for (const auto& [id, item] : qlt->Items())
            nutrients.emplace_back(id, static_cast<TQltDctItem*>(item)->QltName());
    return nutrients;
}

QStringList TfmQMScriptEditor::FillScriptFuncList() { return {QStringLiteral("Digestibility"), QStringLiteral("IsConcentrate")}; }

void TfmQMScriptEditor::FillCompletionLists()
{
    // Four lists are built from the same names: nutrients alone, nutrients with animals, functions
    // alone, and everything including the systems. ScriptFuncList must be filled before this runs.
    QStringList nutrients;
    for (const auto& [id, name] : Nutrients())
        nutrients << name.trimmed();
    nutrients.sort(Qt::CaseInsensitive);
    const TScriptEditorStore store(FDatabase);
    const QStringList beasts = store.BeastNames();
    const QStringList systems = store.QltSystemNames();
    auto entry = [](const QString& name, const QString& category) {
        // The first field is the bare name, and the second adds the category after a dash, so that
        // equal names of different kinds can be told apart in a mixed list.
        return TScriptEdit::TCompletionItem{name, name + QStringLiteral("  \u2014 ") + category, category};
    };
    std::vector<TScriptEdit::TCompletionItem> qlt, beast, funcs, all;
    for (const QString& n : nutrients) {
        qlt.push_back({n, {}, {}});
        beast.push_back(entry(n, LC("Нутриент")));
        all.push_back(entry(n, LC("Нутриент")));
    }
    for (const QString& n : beasts) {
        beast.push_back(entry(n, LC("Животное")));
        all.push_back(entry(n, LC("Животное")));
    }
    for (const QString& n : systems)
        all.push_back(entry(n, LC("Система")));
    for (const QString& f : ScriptFuncList) {
        funcs.push_back({f, {}, {}});
        all.push_back(entry(f, LC("Функция")));
    }
    sedtScript->SetCompletionList(TScriptEdit::clNutrients, std::move(qlt));
    sedtScript->SetCompletionList(TScriptEdit::clBeasts, std::move(beast));
    sedtScript->SetCompletionList(TScriptEdit::clFunctions, std::move(funcs));
    sedtScript->SetCompletionList(TScriptEdit::clAllValues, std::move(all));
}

QStringList TfmQMScriptEditor::FillFunctionParams(const QString& function)
{
    // Only Digestibility has parameters to show, three quoted placeholders in the order of its
    // arguments. Any other function gives an empty list.
    if (function.compare(QStringLiteral("Digestibility"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("'%1'").arg(LC("Нутриент")), QStringLiteral("'%1'").arg(LC("Животное")),
                QStringLiteral("'%1'").arg(LC("Система"))};
    return {};
}

QString TfmQMScriptEditor::ShowWordHint(const QString& word)
{
    // Functions are tried before nutrients, so a function wins when both share a name. A function
    // without a text of its own falls through to the nutrients, and an unknown word gives an empty
    // hint.
    for (const QString& f : ScriptFuncList)
        if (f.compare(word, Qt::CaseInsensitive) == 0) {
            if (f.compare(QStringLiteral("Digestibility"), Qt::CaseInsensitive) == 0)
                return Fmt(LC("Функция Digestibility(\"%s\", \"%s\", \"%s\")"), LC("Нутриент"), LC("Животное"), LC("Система"));
            if (f.compare(QStringLiteral("IsConcentrate"), Qt::CaseInsensitive) == 0)
                return LC("Функция IsConcentrate");
        }
    for (const auto& [id, name] : Nutrients()) {
        if (name.trimmed().compare(word, Qt::CaseInsensitive) != 0)
            continue;
        // The stored value of the raw material whose script is shown (or,
        // for a group's script shown for a raw material, of that raw material).
        const int rawID = ModifyItemID ? FCurrItemID : FItemID;
        const std::optional<double> stored = TScriptEditorStore(FDatabase).RawValue(id, rawID);
        const QString value = stored ? FloatToStr(*stored) : QStringLiteral("???");
        return name.trimmed() + QStringLiteral(" = ") + value;
    }
    return {};
}

// ---------------------------------------------------------------------------
// Loading

std::optional<TfmQMScriptEditor::TFoundScript> TfmQMScriptEditor::FindScript(bool isGroup, int bookID, int itemID, bool& modifyItemID)
{
    // The result is a set of values and not a pointer to the list's script, so the caller does not
    // depend on how long that script lives. Finding no script gives nullopt, which differs from a
    // found script with an empty text, though LoadScriptToEditor clears the editor for both.
    TAppRawContext raws(FContext);
    TRawScript* script = TRawQltCalc::GetScript(raws, isGroup, bookID, itemID, modifyItemID);
    if (!script)
        return std::nullopt;
    return TFoundScript{script->ScriptText(), script->ScriptID, script->ItemID, script->IsGroup};
}

TAbstScriptListBase* TfmQMScriptEditor::ScriptList() { return AppRawScriptList(FContext); }

std::unique_ptr<TAbstScriptParser> TfmQMScriptEditor::MakeParser()
{
    return std::make_unique<TRawScriptParser>(FDatabase, Nutrients());
}

QString TfmQMScriptEditor::Convert(QString text, TScriptDisplayMode mode)
{
    // The parser rewrites the by-value copy in place. sdmName gives the text for the user and
    // sdmID the one for the engine and the database. The book id is passed too, so FBookID has to
    // be current before a script is converted.
    if (ScriptParser)
        ScriptParser->Parser(mode, FBookID, text);
    return text;
}

void TfmQMScriptEditor::LoadScriptToEditor(bool selForGroup, int bookID, int itemID)
{
    const auto wait = HourGlassScope();
    // The view has to be left before another item is loaded. Otherwise the own text kept for the
    // previous item would later be put back over the new script.
    TurnOffShowScriptWithInheritedCode();
    // Both ids start as the requested item, and only a found, non-empty script moves FItemID to
    // its owner. If raw material 7 gets the script of group 3, FCurrItemID stays 7 while FItemID
    // and FItemIDGroup become 3.
    FCurrItemID = FItemID = itemID;
    FSelForGroup = selForGroup;
    ModifyItemID = false;
    const std::optional<TFoundScript> found = FindScript(selForGroup, bookID, itemID, ModifyItemID);
    // Set before the conversion below, because Convert passes FBookID to the parser.
    FBookID = bookID;
    if (!found) {
        ClearEditor();
        FItemIDGroup = itemID;
    } else {
        if (TAbstScriptListBase* list = ScriptList())
            VarList = list->GetVarList(found->Text);
        FScriptID = found->ScriptID;
        // True only when the item has a script of its own. For raw material 7 showing the script
        // of group 3 it is false, so saving inserts a script for 7 and does not update the one of
        // group 3.
        FScriptExists = !found->Text.isEmpty() && found->ItemID == itemID;
        if (found->Text.isEmpty()) {
            // An empty script counts as none: the item becomes its own owner again, and the editor
            // is cleared as if nothing had been found.
            ModifyItemID = false;
            FItemIDGroup = FCurrItemID;
            ClearEditor();
        } else {
            FItemIDGroup = FItemID = found->ItemID;
            // When a reload happens during a save and brings back the text just written, the
            // editor is left alone, which keeps the caret and the undo history. Scripts that
            // contain CALLGS or CALLLS are set anew even then.
            const bool keepText = FIsSaveScriptActionExecute && found->Text == FOldScriptEn &&
                                  !found->Text.toUpper().contains(QStringLiteral("CALLGS")) &&
                                  !found->Text.toUpper().contains(QStringLiteral("CALLLS"));
            if (!keepText) {
                FOldScriptEn = found->Text;
                sedtScript->setText(Convert(found->Text, TScriptDisplayMode::sdmName));
                sedtScript->setModified(false);
                StrCountValue = int(VarList.size());
            }
        }
    }
    bool inherited = false;
    // Has to follow the assignments above, because the owner text is worked out from FItemIDGroup,
    // ModifyItemID and FScriptExists.
    edtInfoScript->setText(GetScriptOwnerInfo(inherited));
    // An inherited script is shown on a tinted margin.
    sedtScript->setMarginsBackgroundColor(inherited ? QColor(0xFF, 0xE0, 0xC0) : QColor(0xE8, 0xE8, 0xE8));
    UpdateActions();
    UpdateStatusBar();
}

QString TfmQMScriptEditor::ScriptOwnerInfo() const
{
    bool inherited = false;
    return const_cast<TfmQMScriptEditor*>(this)->GetScriptOwnerInfo(inherited);
}

QString TfmQMScriptEditor::GetItemName()
{
    const TScriptEditorStore store(FDatabase);
    // The name of the item the user chose and not of the script's owner. It is looked up among the
    // groups or the raw materials as SelForGroup tells, and is empty when there is none.
    return (SelForGroup() ? store.RawGroupName(FCurrItemID) : store.RawName(FCurrItemID)).value_or(QString());
}

QString TfmQMScriptEditor::GetScriptOwnerInfo(bool& isInherited)
{
    isInherited = false;
    if (FBookID == INT_MAX)
        return LC("Не установлена система оценки питательности по умолчанию.");
    // FItemIDGroup holds a group's id either because a group was chosen or because a raw material
    // shows a group's script. Group and raw material ids may coincide, so the right name table
    // must be picked first.
    const bool groupCase = ModifyItemID || SelForGroup();
    QString ownerName, itemName;
    bool found = false;
    if (groupCase) {
        const std::optional<QString> name = TScriptEditorStore(FDatabase).RawGroupName(FItemIDGroup);
        found = name.has_value();
        if (found)
            ownerName = *name;
        // The chosen item's name is needed only when the script comes from elsewhere. With 7
        // chosen and group 3 as owner, both names are read and the message says that 7 inherits
        // from 3.
        if (FItemIDGroup != FCurrItemID)
            itemName = GetItemName().trimmed();
    } else {
        const TScriptEditorStore store(FDatabase);
        std::optional<QString> name = store.RawName(FItemIDGroup);
        // An id that is not a raw material's may still be that of a global script, so that name is
        // tried next.
        if (!name)
            name = store.RawGlobalScriptName(FItemIDGroup);
        found = name.has_value();
        if (found)
            ownerName = *name;
    }
    if (!found)
        return LC("Отсутствует информация о принадлежности скрипта");
    // An item without a name is not reported as inheriting. SaveScriptToDB asks its question about
    // breaking the inheritance only when this is true.
    isInherited = groupCase && FItemIDGroup != FCurrItemID && !itemName.isEmpty();
    if (isInherited)
        return Fmt(LC("Объект \"%s\" с кодом %d не имеет собственного набора формул, а наследует его у группы \"%s\" с кодом %d"), itemName,
                   FCurrItemID, ownerName, FItemIDGroup);
    if (FScriptExists)
        return Fmt(LC("Текущий набор формул принадлежит объекту \"%s\" с кодом %d"), ownerName, FItemIDGroup);
    return Fmt(LC("У объекта, \"%s с кодом %d, отсутствует набор формул"), ownerName, FItemIDGroup);
}

int TfmQMScriptEditor::GetActiveBookID()
{
    const TAppContext& ctx = FContext;
    return ctx.Settings ? ctx.Settings->CurrentQltCalcSystem() : 0;
}

// ---------------------------------------------------------------------------
// Compiling and running

void TfmQMScriptEditor::SetTestRunScript(TScriptEngine* engine)
{
    // The engine stands in for the compiled script only during a test run. RunScript sets null
    // again on each way out after setting it, so the list does not go on using the editor's
    // engine.
    if (TAbstScriptListBase* list = ScriptList())
        list->SetScriptUnderCheck(engine);
}

QVariant TfmQMScriptEditor::EditorGet(const QString& name)
{
    // The script passes the nutrient as text, which is turned back into an id and accepted only if
    // it is among the declared nutrients. Id 0 is refused even if it were listed.
    const int qltID = TRawScriptList::ScriptParamToID(name, TRawScriptTagID::idQlt, true);
    bool known = false;
    for (const auto& [id, n] : Nutrients())
        known = known || id == qltID;
    // A nutrient without a stored value reads as 0, the same start that ShowRunResults assumes.
    if (known && qltID != 0)
        return FRunValues.value(qltID, 0);
    // The running program contains ids, so the name is converted back to the form the user sees
    // before it is searched for in the editor.
    QString shown = name;
    if (ScriptParser)
        ScriptParser->Parser(TScriptDisplayMode::sdmName, FBookID, shown);
    // The line being run, in the user's text.
    MarkFault(FRunLine - PrologueLines, 0);
    // Tells RunScript that the fault is already marked and described, so that it does not replace
    // both with the engine's own error state.
    FNameRefused = true;
    // The line is read back from the caret because MarkFault may have clamped it. When the name is
    // not found in that line, the column falls back to 0.
    const int editorLine = sedtScript->Caret().first;
    const int column = sedtScript->text(editorLine).indexOf(shown);
    sedtScript->PlaceCaret(editorLine, std::max(0, column));
    StatusRun(true, Fmt(LC("Неправильно задано имя \"%s\""), shown), QPoint(std::max(0, column) + 1, editorLine + 1));
    FRunStatusOk = false;
    // The script gets a number and may run on. The run still fails, because FRunStatusOk was
    // cleared above.
    return -1;
}

void TfmQMScriptEditor::CompileScript()
{
    // Stays false on the early return and until the compiler answers, so a result from an earlier
    // run cannot be taken for this one.
    FRunStatusOk = false;
    const QString text = sedtScript->text();
    if (text.isEmpty())
        return;
    // Clearing comes before the methods are added, so that Get and the list's methods are
    // registered for the new program and not wiped with the old one.
    FEngine->Clear();
    FEngine->AddMethod(QStringLiteral("function Get(Name: String): Variant"),
                       [this](const QString&, QVariantList& args) { return EditorGet(args.value(0).toString()); });
    if (TAbstScriptListBase* list = ScriptList()) {
        // A script the list compiled last (showing the item compiles it) is
        // current until now; the functions must see the test program instead.
        list->ClearGlobalScript();
        list->PerformScriptMethods(ModifyItemID, FItemID, FBookID, *FEngine);
        VarList = list->GetVarList(text);
    }
    StrCountValue = int(VarList.size());
    // The program is put together as the declarations from VarList, "begin", one assignment for
    // each stored value, the user's text and "end.". A stored 12 becomes an assignment ending in
    // ":= 12;". The values are written with 17 significant digits, enough for a double to be read
    // back unchanged.
    QStringList& lines = FEngine->Lines();
    lines = VarList;
    lines << QStringLiteral("begin");
    // A test run on a raw material starts from its stored values.
    for (auto it = FRunValues.cbegin(); it != FRunValues.cend(); ++it)
        lines << QStringLiteral("%1 := %2;").arg(TRawScriptList::ScriptParamToStr(it.key(), TRawScriptTagID::idQlt)).arg(it.value(), 0, 'g', 17);
    PrologueLines = int(FEngine->ProgramLines().size());
    lines << Convert(text, TScriptDisplayMode::sdmID) << QStringLiteral("end.");
    PrepareScriptEngine(*FEngine);
    FRunStatusOk = FEngine->Compile();
}

// 0 means that there are no stored values to run over, as for a group or an id that is not
// positive. LoadRunValues and ShowRunResults both rely on it.
int TfmQMScriptEditor::TestRunRawID() { return !SelForGroup() && FCurrItemID > 0 ? FCurrItemID : 0; }

void TfmQMScriptEditor::LoadRunValues()
{
    // A raw material's script runs over its stored values, as a
    // recalculation would; a group's script runs over none.
    FRunValues.clear();
    lbxRunResults->clear();
    lbxRunResults->hide();
    const int rawID = TestRunRawID();
    if (rawID == 0)
        return;
    // The store may return values for nutrients the dictionary does not know. They are filtered
    // out below, because CompileScript writes an assignment for each entry of FRunValues and the
    // program has to declare its target.
    FRunValues = TScriptEditorStore(FDatabase).RawValues(rawID);
    // Only the nutrients the program declares.
    QHash<int, double> declared;
    for (const auto& [id, name] : Nutrients())
        if (FRunValues.contains(id))
            declared.insert(id, FRunValues.value(id));
    FRunValues = declared;
}

void TfmQMScriptEditor::ShowRunResults()
{
    if (TestRunRawID() == 0)
        return;
    // Every nutrient the run left with another value than the stored one.
    for (const auto& [id, name] : Nutrients()) {
        const QString var = TRawScriptList::ScriptParamToStr(id, TRawScriptTagID::idQlt);
        // A nutrient the program does not declare has no variable to read and is passed over.
        if (!FEngine->Find(var))
            continue;
        const QVariant value = FEngine->Variable(var);
        if (!value.isValid() || value.isNull())
            continue;
        bool numeric = false;
        const double v = value.toDouble(&numeric);
        const bool stored = FRunValues.contains(id);
        // A nutrient without a stored value starts from 0.
        if (numeric && std::abs(v - (stored ? FRunValues.value(id) : 0.0)) < 1e-12)
            continue;
        lbxRunResults->addItem(QStringLiteral("%1: %2 \u2192 %3")
                                   .arg(name.trimmed(), stored ? FloatToStr(FRunValues.value(id)) : QStringLiteral("???"),
                                        numeric ? FloatToStr(v) : value.toString()));
    }
    lbxRunResults->setVisible(lbxRunResults->count() > 0);
}

void TfmQMScriptEditor::MarkFault(int line, int column)
{
    // Line and column come in counted from 1 and the editor counts from 0. A line outside the
    // text, for example one in the prologue or at the closing "end.", is clamped to the first or
    // last line, so the mark always falls within the script.
    const int editorLine = std::clamp(line - 1, 0, std::max(0, sedtScript->lines() - 1));
    sedtScript->PlaceCaret(editorLine, std::max(0, column - 1));
    sedtScript->MarkErrorLine(editorLine);
}

bool TfmQMScriptEditor::RunScript()
{
    // An empty script counts as a successful run. The save that removes an item's own script
    // depends on this, since SaveScriptToDB stops when the run fails.
    if (sedtScript->text().isEmpty()) {
        FRunStatusOk = true;
        StatusRun(false, QString());
        return true;
    }
    FRunningScript = true;
    FNameRefused = false;
    try {
        // The values are loaded first because CompileScript writes them into the program as
        // assignments.
        LoadRunValues();
        CompileScript();
        SetTestRunScript(FEngine.get());
        if (FRunStatusOk) {
            try {
                FEngine->Execute();
                ShowRunResults();
            } catch (const EScriptError&) {
                // The engine keeps the message and position of a script error, so nothing more is
                // done here and the fault is shown below, together with compile errors.
                FRunStatusOk = false;
            } catch (const std::exception& e) {
                FRunningScript = false;
                SetTestRunScript(nullptr);
                AppMessageBox(Fmt(LC("Скрипт содержит ошибки: %s"), QString::fromUtf8(e.what())), CONFMSG_ERROR);
                return false;
            }
        }
        SetTestRunScript(nullptr);
        FRunningScript = false;
        // A name the editor's Get refused is already shown where it stands.
        if (FRunStatusOk)
            StatusRun(false, QString());
        else if (!FNameRefused) {
            // The caret is read back after MarkFault, so the position in the status line is the
            // one actually marked, even when the engine's line had to be clamped.
            const int line = FEngine->ErrorLine() - PrologueLines;
            MarkFault(line, FEngine->ErrorColumn());
            const auto [l, c] = sedtScript->Caret();
            StatusRun(true, FEngine->ErrorMsg(), QPoint(c + 1, l + 1));
        }
    } catch (const std::exception&) {
        // Failures while loading the values or building the program end here. They have no line of
        // their own, so the whole text is selected.
        SetTestRunScript(nullptr);
        FRunningScript = false;
        StatusRun(true, LC("Скрипт содержит ошибки: "));
        sedtScript->selectAll();
        FRunStatusOk = false;
    }
    return FRunStatusOk;
}

void TfmQMScriptEditor::StatusRun(bool error, const QString& msg, QPoint pos)
{
    QPalette p = edtScriptError->palette();
    p.setColor(QPalette::Text, error ? Maroon() : QColor(Qt::black));
    edtScriptError->setPalette(p);
    QString text = error ? msg : LC("Скрипт выполнен успешно");
    // The position is passed as column and line but shown line first: QPoint(5, 2) reads "2 : 5".
    // A position of (-1, -1) is left out.
    if (error && pos != QPoint(-1, -1))
        text += QStringLiteral("   %1 : %2").arg(pos.y()).arg(pos.x());
    edtScriptError->setText(text);
    edtScriptError->setCursorPosition(0); // the message, not its end, in sight
}

// ---------------------------------------------------------------------------
// Saving and deleting

void TfmQMScriptEditor::SaveDBExecute()
{
    // The view holds the parents' code above the own script, so the user is asked to switch it off
    // first. Nothing is written until then.
    if (InheritedCodeShown()) {
        AppMessageBox(Fmt(LC("Чтобы выполнить операцию сохранения, необходимо на панели управления выключить опцию \"%s\"."),
                          acShowScriptWithInheritedCode->text()),
                      CONFMSG_WARNING);
        return;
    }
    // The flag stays set while OnSaved runs inside SaveScriptToDB, so a reload started from there
    // can keep the text and caret instead of setting the same script again.
    FIsSaveScriptActionExecute = true;
    SaveScriptToDB();
    FIsSaveScriptActionExecute = false;
}

bool TfmQMScriptEditor::SaveScriptToDB()
{
    if (FReadOnly)
        return false;
    // The own text is what is saved, never the inherited-code view.
    TurnOffShowScriptWithInheritedCode();
    const QString text = sedtScript->text();
    bool inherited = false;
    const QString owner = GetScriptOwnerInfo(inherited);
    // Saving a text shown from a group gives the item a script of its own, which ends the
    // inheritance, so the user has to agree. An empty text has the opposite effect and gets its
    // own question, unless MakeInheritedExecute has already asked.
    if (!text.isEmpty() && inherited) {
        if (AppMessageBox(Fmt(LC("%s.\r\nВы действительно хотите внести изменения в скрипт,\r\nв результате чего он перестанет быть наследуемым?"), owner),
                          CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
            return false;
    } else if (text.isEmpty() && !FRestoringParentScript) {
        if (AppMessageBox(LC("Данный объект не имеет собственного скрипта формул. Скрипт будет унаследован от родительской группы. Сохранить изменения?"),
                          CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
            return false;
    }
    {
        const auto wait = HourGlassScope();
        // A script that does not compile or run is not written. An empty one passes without
        // running.
        if (!RunScript())
            return false;
    }
    if (!WriteScriptToDB(text))
        return false;
    sedtScript->setModified(false);
    UpdateActions();
    // Called only after a successful write, when the owner ids and the cached script are already
    // up to date.
    if (OnSaved)
        OnSaved();
    return true;
}

void TfmQMScriptEditor::UpdateCachedScript(const QString& script)
{
    // Keeps the program's script list in step with the database, so that later calculations do not
    // use the old text. Without a list there is nothing to update.
    if (TRawScriptList* list = AppRawScriptList(FContext))
        list->ChangeScript(FBookID, FCurrItemID, SelForGroup(), script);
}

bool TfmQMScriptEditor::WriteScript(const QString& text, bool emptyText)
{
    const bool hasText = !emptyText;
    const bool group = SelForGroup();
    const TScriptEditorStore store(FDatabase);
    // The state picks the statement. An own script is updated, and a text without one is inserted
    // for the chosen item: raw material 7 showing the script of group 3 gets a row of its own, and
    // group 3 is left as it was. An empty text deletes the chosen item's row, again not the
    // group's.
    if (hasText && FScriptExists && (ModifyItemID || group))
        return store.WriteRawScript(TScriptWrite::Update, true, FBookID, FCurrItemID, text);
    if (hasText && FScriptExists)
        return store.WriteRawScript(TScriptWrite::Update, false, FBookID, FItemID, text);
    if (hasText)
        return store.WriteRawScript(TScriptWrite::Insert, group, FBookID, FCurrItemID, text);
    return store.WriteRawScript(TScriptWrite::Delete, group, FBookID, FCurrItemID, text);
}

bool TfmQMScriptEditor::WriteScriptToDB(const QString& text)
{
    // The database holds the id form, so a nutrient can be renamed without touching the scripts.
    const QString idText = Convert(text, TScriptDisplayMode::sdmID);
    QString stored = idText;
    // Trailing white space is removed before writing, and the same trimmed text goes to
    // FOldScriptEn and the cache, so that the comparison on a reload can match.
    while (!stored.isEmpty() && stored.back().isSpace())
        stored.chop(1);
    // Whether to delete is decided by the editor's text, not by the trimmed and converted one.
    if (!WriteScript(stored, text.isEmpty())) {
        FRunStatusOk = false;
        AppMessageBox(LC("Не удалось сохранить скрипт."), CONFMSG_ERROR);
        return false;
    }
    FOldScriptEn = stored;
    UpdateCachedScript(stored);
    sedtScript->setModified(false);
    // The item owns what was written.
    FItemIDGroup = FItemID = FCurrItemID;
    // The ids, this flag and ModifyItemID have to be set before GetScriptOwnerInfo is called, or
    // the text would still name the group the script was inherited from.
    FScriptExists = !text.isEmpty();
    ModifyItemID = false;
    bool inherited = false;
    edtInfoScript->setText(GetScriptOwnerInfo(inherited));
    // The result of the last RunScript, so the caller has to run the script before writing it.
    return FRunStatusOk;
}

QString TfmQMScriptEditor::ItemColumn() const
{
    // The column has to fit FItemID. When ModifyItemID is set, FItemID holds a group's id even
    // though a raw material was chosen, and looking it up among raw materials could hit another
    // item with an equal number.
    return ModifyItemID || const_cast<TfmQMScriptEditor*>(this)->SelForGroup() ? QStringLiteral("RAW_GROUP_ID") : QStringLiteral("RAW_ID");
}

void TfmQMScriptEditor::DeleteScriptFromDB()
{
    if (FReadOnly)
        return;
    if (FBookID == INT_MAX) {
        AppMessageBox(LC("Не установлена система оценки питательности по умолчанию."), CONFMSG_WARNING);
        return;
    }
    // Worked out before anything is deleted and passed to OnDeleteScript, so the receiver knows
    // whether the id is a group's or a raw material's.
    const bool byGroup = ModifyItemID || SelForGroup();
    const TScriptEditorStore store(FDatabase);
    // Checked before the question, so the user is not asked to confirm a deletion that has nothing
    // to delete.
    if (!store.ScriptExists(GetFormulaTblName(), BookColumn(), ItemColumn(), FBookID, FItemID)) {
        AppMessageBox(LC("У данного объекта отсутствуют формулы оценки питательности."), CONFMSG_WARNING);
        return;
    }
    if (AppMessageBox(LC("Вы хотите удалить формулы из БД?"), CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
        return;
    if (!store.DeleteScript(GetFormulaTblName(), BookColumn(), ItemColumn(), FBookID, FItemID)) {
        AppMessageBox(LC("Не удалось удалить скрипт из БД."), CONFMSG_ERROR);
        return;
    }
    UpdateCachedScript(QString());
    ClearEditor();
    if (OnDeleteScript)
        OnDeleteScript(byGroup, FBookID, FItemID);
}

void TfmQMScriptEditor::MakeInheritedExecute()
{
    if (AppMessageBox(LC("Вы действительно хотите сделать скрипт наследуемый от родительской группы?"), CONFMSG_QUESTION,
                      TMsgButtons::YesNo) != TMsgAnswer::Yes)
        return;
    sedtScript->clear();
    sedtScript->setModified(true);
    // Inheriting is expressed by an empty text, which WriteScript turns into a delete of the
    // item's own row. The flag keeps SaveScriptToDB from asking a second question about the empty
    // text.
    FRestoringParentScript = true;
    SaveDBExecute();
    FRestoringParentScript = false;
}

void TfmQMScriptEditor::AddDefVarsExecute()
{
    const QString text = sedtScript->text();
    // The block counts as present when both markers occur, in any letter case.
    if (text.contains(QStringLiteral("BeginDefVars"), Qt::CaseInsensitive) && text.contains(QStringLiteral("EndDefVars"), Qt::CaseInsensitive)) {
        AppMessageBox(LC("Блок переменных уже определен в тексте формул."), CONFMSG_INFO);
        return;
    }
    // The markers stand inside a Pascal comment, so the compiler skips the block. It goes to the
    // very start of the script, above the formulas.
    sedtScript->insertAt(QStringLiteral("(*BeginDefVars\n\nEndDefVars*)\n\n"), 0, 0);
    sedtScript->setModified(true);
}

// ---------------------------------------------------------------------------
// The inherited-code view

QString TfmQMScriptEditor::InheritedCodeHeader(const QString& name)
{
    // The line starts with "//", so the headings stay comments in the combined text.
    return QStringLiteral("//*************************  ") + name + QStringLiteral("  *************************//\n");
}

QString TfmQMScriptEditor::InheritedCode()
{
    // The owner gives its header, each owner above its own script.
    QStringList entries;
    // Climbs from the script's owner towards the root and collects the parts bottom up. Take raw
    // material 7 in group 3, itself in group 1: the entries are the header of 7, then the script
    // of 3, then that of 1, and the reversal puts 1 on top. The climb ends at parent 0, at an
    // owner that is not found, or after a script that does not contain "inherit".
    for (int id = FItemID, level = 1; id != 0; ++level) {
        const std::optional<TScriptOwner> owner = InheritedCodeOwner(id, level);
        if (!owner)
            break;
        const int ownerID = id;
        // Moved to the parent before the branches below, so each "continue" still climbs one level
        // and the loop cannot stay on the same group.
        id = owner->ParentID;
        const QString header = InheritedCodeHeader(owner->Name);
        if (level == 1) {
            // The first level gives only a header, because ShowInheritedCodeExecute adds the own
            // script from the editor, with any unsaved changes.
            entries << header;
            continue;
        }
        const std::optional<QString> script = InheritedCodeScript(ownerID);
        // A group without a script does not break the chain; the search goes on with its parent.
        if (!script)
            continue;
        entries << header + QStringLiteral("\n") + *script + QStringLiteral("\n");
        // The word is searched for in the plain text without regard to case, so its occurrence in
        // a comment also continues the climb.
        if (!script->toLower().contains(QStringLiteral("inherit")))
            break;
    }
    std::reverse(entries.begin(), entries.end());
    return entries.join(QString());
}

std::optional<TfmQMScriptEditor::TScriptOwner> TfmQMScriptEditor::InheritedCodeOwner(int id, int level)
{
    // Up the book's groups; the shown script's owner may be a raw (group
    // and raw ids can be equal).
    const bool raw = level == 1 && !(SelForGroup() || ModifyItemID);
    // Only the first level can be a raw material, since every parent is a group. The store returns
    // the parent's id first and the name second, and they change places in the result.
    const auto owner = TScriptEditorStore(FDatabase).ScriptGroupOwner(FBookID, TRawGlobalScripts::RootID, id, raw);
    if (!owner)
        return std::nullopt;
    return TScriptOwner{owner->second, owner->first};
}

std::optional<QString> TfmQMScriptEditor::InheritedCodeScript(int id)
{
    return TScriptEditorStore(FDatabase).GroupScript(FBookID, id);
}

void TfmQMScriptEditor::ShowInheritedCodeExecute()
{
    if (!acShowScriptWithInheritedCode->isChecked()) {
        TurnOffShowScriptWithInheritedCode();
        return;
    }
    const QString text = sedtScript->text();
    // A script that does not call its parent has nothing more to show, so the check mark is taken
    // back and no text is kept for a later return.
    if (!text.toLower().contains(QStringLiteral("inherit"))) {
        AppMessageBox(LC("Скрипт не содержит унаследованного кода."), CONFMSG_INFO);
        acShowScriptWithInheritedCode->setChecked(false);
        FScriptWithoutInheritedCode.reset();
        return;
    }
    const auto wait = HourGlassScope();
    const QString inherited = InheritedCode();
    // The own text and both states are kept before the editor is changed.
    // TurnOffShowScriptWithInheritedCode restores all three, and a kept text is also its sign that
    // the view is on.
    FScriptWithoutInheritedCode = text;
    FOldScriptEditorReadOnly = sedtScript->isReadOnly();
    FOldModified = sedtScript->isModified();
    if (!inherited.isEmpty())
        sedtScript->setText(Convert(inherited, TScriptDisplayMode::sdmName) + QStringLiteral("\n") + text);
    // The combined text is only for reading, because edits in it could not be assigned to one of
    // the scripts.
    sedtScript->setReadOnly(true);
    // Replacing the text changes the modified flag, so the state from before is put back and
    // unsaved changes still count as such.
    sedtScript->setModified(FOldModified);
    acShowScriptWithInheritedCode->setChecked(true);
    UpdateActions();
    UpdateStatusBar();
}

void TfmQMScriptEditor::TurnOffShowScriptWithInheritedCode()
{
    acShowScriptWithInheritedCode->setChecked(false);
    // Without a kept text the view is not on and the editor is left untouched, which lets loading
    // and saving call this unconditionally.
    if (!FScriptWithoutInheritedCode)
        return;
    const QString own = *FScriptWithoutInheritedCode;
    FScriptWithoutInheritedCode.reset();
    // The lock is lifted so that the text can be replaced. The read-only and modified states are
    // put back afterwards, because the replacement affects the modified flag.
    sedtScript->setReadOnly(false);
    sedtScript->setText(own);
    sedtScript->setReadOnly(FOldScriptEditorReadOnly);
    sedtScript->setModified(FOldModified);
    UpdateActions();
    UpdateStatusBar();
}

// ---------------------------------------------------------------------------
// Files

void TfmQMScriptEditor::SaveToFile()
{
    const QString file = QFileDialog::getSaveFileName(this, acSave->text(), QStringLiteral("Script.txt"),
                                                      LC("Текстовые документы (*.txt)") + QStringLiteral(";;") + LC("Все файлы (*.*)"));
    // An empty name means that the user cancelled.
    if (file.isEmpty())
        return;
    QFile f(file);
    // Writes the text as the editor shows it, with names instead of ids and with the parents' code
    // while that view is on. An existing file is emptied on opening, so a failed write does not
    // leave its old content.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(sedtScript->text().toUtf8()) < 0)
        AppMessageBox(LC("Не удалось сохранить скрипт в файл"), CONFMSG_ERROR);
}

void TfmQMScriptEditor::OpenFile()
{
    const QString file = QFileDialog::getOpenFileName(this, acOpen->text(), QString(),
                                                      LC("Текстовые документы (*.txt)") + QStringLiteral(";;") + LC("Все файлы (*.*)"));
    if (file.isEmpty())
        return;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        AppMessageBox(LC("Не удалось загрузить скрипт"), CONFMSG_ERROR);
        return;
    }
    // The file is read as UTF-8, the encoding SaveToFile writes, and replaces the whole text.
    sedtScript->setText(QString::fromUtf8(f.readAll()));
    // Marked as modified so that saving becomes available. The loaded text reaches the database
    // only through a save and its test run.
    sedtScript->setModified(true);
}
