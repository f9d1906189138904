/*
 * Runs the dialog that translates database texts: tables and their fields on the left, native and
 * translated texts on the right, all read from the data module FDM. The constructor creates
 * actions, layout, module and grids in that order and restores the stored layout; Open then hands
 * the stored languages to the module and loads the data. Each command turns its action into a
 * table, a field and a key, where an empty name or 0 widens the scope, and passes them to the
 * module. The destructor stores the settings and reloads the program's dictionaries if a save
 * command was run.
 */
#include "localisation/forms/TransEditorDB.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/TransEditorDBDM.h"
#include "platform/base/Format.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSourceAccess.h"
#include "platform/ui/AppForms.h"
#include "platform/base/ScreenCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

TfmTransEditorDB::TfmTransEditorDB(QWidget* owner, TFbDatabase* db, TLangDct* langDct, TTranslationServices services,
                                   std::function<void()> reloadDictionaries)
    : QDialog(owner), FDB(db), FLangDct(langDct), FReloadDictionaries(std::move(reloadDictionaries))
{
    setObjectName(QStringLiteral("fmTransEditorDB"));
    setWindowTitle(LC("Редактор перевода данных БД на разные языки"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(1267, 665);
    // BuildLayout takes texts, menus and button actions from what CreateActions makes, so the two
    // calls cannot change places.
    CreateActions();
    BuildLayout();
    TranslateForm(this);
    // The handlers connected in BuildLayout and the data sources bound in SetupGrids use FDM, so
    // it has to exist before a box is filled or the grids are set up.
    FDM = std::make_unique<TdmTransEditorDB>(nullptr, FDB, FLangDct, kTransSysYandex, 2, std::move(services));
    TranslateForm(FDM.get());
    // The colours of the two left grids are computed during painting from the state of the
    // translations, so a changed text needs a repaint there. update() only queues it, and several
    // changes in a row can share one repaint.
    FDM->OnChangeTransText = [this](QObject*) {
        dgrTables->viewport()->update();
        dgrFields->viewport()->update();
    };
    SetupGrids();
    FStore.RestoreForm(this);
    for (QSplitter* s : {pnlMain, pnlLeft})
        FStore.RestoreSplitter(s);
    // Comes after SetupGrids, because the stored layout applies to columns that must already
    // exist.
    FStore.RestoreGrid(dgrTrans);
    // The boxes have no items yet, so the stored ids wait in the tags until Open reads them. A
    // first run finds nothing stored and gets 0.
    for (QComboBox* box : {cbxLangFrom, cbxLangs, cbxTransSystems})
        SetControlTag(box, FStore.Read(box->objectName() + QStringLiteral(".Tag"), 0).toInt());
    // The check box follows through the connection made in BuildLayout.
    acCheckSaveTransAllLangs->setChecked(FStore.Read(QStringLiteral("acCheckSaveTransAllLangs.Checked"), 0).toInt() != 0);
}

TfmTransEditorDB::~TfmTransEditorDB()
{
    // A destructor is noexcept by default, so an exception leaving SaveSettings would end the
    // program.
    try {
        SaveSettings();
    } catch (...) {
        // The layout and the choices are conveniences: their loss stops nothing.
    }
    // Every save command, even a cancelled or failed one, lets the rest of
    // the program read the texts again.
    if (fSaved && FReloadDictionaries)
        RunTransEditorCommand([this] { FReloadDictionaries(); });
}

void TfmTransEditorDB::CreateActions()
{
    // The keys pair up by scope: F5 is one value, F6 a field, F7 a table and F9 all tables. The
    // plain key translates and Shift with the same key saves.
    acTransNativeValue = NewAction(this, "acTransNativeValue", LC("Перевести текущее значение"), {.Key = Qt::Key_F5, .FormShortcut = false});
    acTransField = NewAction(this, "acTransField", LC("Перевести текущее поле"), {.Key = Qt::Key_F6, .FormShortcut = false});
    acTransTable = NewAction(this, "acTransTable", LC("Перевести текущую таблицу"), {.Key = Qt::Key_F7, .FormShortcut = false});
    acTransAllTables = NewAction(this, "acTransAllTables", LC("Перевести все таблицы"), {.Key = Qt::Key_F9, .FormShortcut = false});
    acSaveTransCurrNativeName = NewAction(this, "acSaveTransCurrNativeName", LC("Сохранить перевод текущего наименования"), {.Key = Qt::SHIFT | Qt::Key_F5, .FormShortcut = false});
    acSaveTransCurrField = NewAction(this, "acSaveTransCurrField", LC("Сохранить перевод текущего поля"), {.Key = Qt::SHIFT | Qt::Key_F6, .FormShortcut = false});
    acSaveTransCurrTable = NewAction(this, "acSaveTransCurrTable", LC("Сохранить перевод текущей таблицы"), {.Key = Qt::SHIFT | Qt::Key_F7, .FormShortcut = false});
    acSaveTransAllTables = NewAction(this, "acSaveTransAllTables", LC("Сохранить перевод всех таблиц"), {.Key = Qt::SHIFT | Qt::Key_F9, .FormShortcut = false});
    acRefresh = NewAction(this, "acRefresh", LC("Затянуть данные из БД"), {.FormShortcut = false});
    acCheckSaveTransAllLangs = NewAction(this, "acCheckSaveTransAllLangs", LC("Сохранять изменения сразу на всех языках"), {.FormShortcut = false});
    acCheckSaveTransAllLangs->setCheckable(true);
    acCheckSaveTransAllLangs->setToolTip(LC("Не действует на таблицы QLT_DICT_LNG,  PROD_KINDS_LNG"));
    const QList<QAction*> translations{acTransNativeValue, acTransField, acTransTable, acTransAllTables};
    const QList<QAction*> saves{acSaveTransCurrNativeName, acSaveTransCurrField, acSaveTransCurrTable, acSaveTransAllTables};
    // One handler serves the whole group; it receives the action itself and derives the scope by
    // comparing pointers. A new action in the list therefore also needs its case in the handler.
    for (QAction* a : translations)
        connect(a, &QAction::triggered, this, [this, a] { acTranslateExecute(a); });
    for (QAction* a : saves)
        connect(a, &QAction::triggered, this, [this, a] { acSaveTransExecute(a); });
    connect(acRefresh, &QAction::triggered, this, [this] { RunTransEditorCommand([this] { LoadData(); }); });
    pmSaveTrans = NewTransEditorMenu(this, "pmSaveTrans", saves);
    pmTranslate = NewTransEditorMenu(this, "pmTranslate", translations);
}

void TfmTransEditorDB::BuildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);

    auto* pnTools = NewNamed<QWidget>(this, "pnTools");
    auto* tools = new QVBoxLayout(pnTools);
    tools->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    cbxLangFrom = NewNamed<QComboBox>(pnTools, "cbxLangFrom");
    cbxLangs = NewNamed<QComboBox>(pnTools, "cbxLangs");
    cbxTransSystems = NewNamed<QComboBox>(pnTools, "cbxTransSystems");
    for (QComboBox* box : {cbxLangFrom, cbxLangs}) {
        box->setMaxVisibleItems(64);
        box->setMinimumWidth(200);
    }
    QWidget* from = TransEditorLabelled(LC("Базовый язык:"), cbxLangFrom, pnTools);
    from->setToolTip(LC("Язык с которого переводим"));
    QWidget* to = TransEditorLabelled(LC("Язык перевода:"), cbxLangs, pnTools);
    to->setToolTip(LC("Язык на который переводим"));
    row->addWidget(from);
    row->addWidget(to);
    row->addWidget(TransEditorLabelled(LC("Система перевода:"), cbxTransSystems, pnTools));
    auto* checkAndRefresh = new QVBoxLayout;
    chkSaveTransAllLangs = NewNamed<QCheckBox>(pnTools, "chkSaveTransAllLangs");
    chkSaveTransAllLangs->setText(acCheckSaveTransAllLangs->text());
    chkSaveTransAllLangs->setToolTip(acCheckSaveTransAllLangs->toolTip());
    // The two connections mirror each other without looping, because setChecked emits toggled only
    // when the state really changes.
    connect(chkSaveTransAllLangs, &QCheckBox::toggled, acCheckSaveTransAllLangs, &QAction::setChecked);
    connect(acCheckSaveTransAllLangs, &QAction::toggled, chkSaveTransAllLangs, &QCheckBox::setChecked);
    btnRefresh = NewNamed<QPushButton>(pnTools, "btnRefresh");
    btnRefresh->setText(acRefresh->text());
    connect(btnRefresh, &QPushButton::clicked, acRefresh, &QAction::trigger);
    checkAndRefresh->addWidget(chkSaveTransAllLangs);
    checkAndRefresh->addWidget(btnRefresh);
    row->addLayout(checkAndRefresh);
    btnSave = NewSplitButton(pnTools, "btnSave", acSaveTransCurrNativeName, pmSaveTrans);
    row->addWidget(btnSave, 0, Qt::AlignBottom);
    row->addStretch(1);
    tools->addLayout(row);
    // The legend takes its colours from the same functions as the cell painting, so the two cannot
    // drift apart.
    auto* legend = new QHBoxLayout;
    legend->addWidget(TransEditorLegendItem(MissingColor(), LC("Отсутствует перевод"), "pnlMissing", pnTools));
    legend->addWidget(TransEditorLegendItem(ErrorColor(), LC("Перевод содержит ошибки"), "pnlError", pnTools));
    legend->addWidget(TransEditorLegendItem(ChangedColor(), LC("Перевод изменен"), "pnlChanged", pnTools));
    legend->addStretch(1);
    tools->addLayout(legend);
    root->addWidget(pnTools);

    // A widget created with a QSplitter as its parent becomes the next pane, so the order of
    // creation here is the order of the panes.
    pnlMain = NewNamed<QSplitter>(this, "pnlMain");
    pnlLeft = NewNamed<QSplitter>(pnlMain, "pnlLeft");
    auto* tables = new QWidget(pnlLeft);
    auto* tablesLayout = new QVBoxLayout(tables);
    tablesLayout->setContentsMargins(0, 0, 0, 0);
    dgrTables = AddTitledGrid(tables, tablesLayout, LC("Таблицы для перевода:"), "dgrTables");
    auto* fields = new QWidget(pnlLeft);
    auto* fieldsLayout = new QVBoxLayout(fields);
    fieldsLayout->setContentsMargins(0, 0, 0, 0);
    dgrFields = AddTitledGrid(fields, fieldsLayout, LC("Поля таблицы для перевода:"), "dgrFields");
    // 255 + 274 makes 529, the left pane of pnlMain, and 529 + 738 makes 1267, the window's
    // initial width. QSplitter scales such sizes to the space it really has.
    pnlLeft->setSizes({255, 274});

    auto* right = NewNamed<QWidget>(pnlMain, "pnlTrans");
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    head->addWidget(TransEditorTitle(LC("Перевод данных:"), right));
    head->addStretch(1);
    btnTranslate = NewSplitButton(right, "btnTranslate", acTransTable, pmTranslate);
    head->addWidget(btnTranslate);
    rightLayout->addLayout(head);
    dgrTrans = AddTitledGrid(right, rightLayout, {}, "dgrTrans", pmTranslate);
    auto* find = new QHBoxLayout;
    find->addWidget(new QLabel(LC("Найти:"), right));
    edtFindText = NewNamed<QLineEdit>(right, "edtFindText");
    edtFindText->setToolTip(
        LC("Выделите колонку \"Перевод\"/\"Наименование\" для поиска переведенного/нативного текста"));
    find->addWidget(edtFindText);
    rightLayout->addLayout(find);
    pnlMain->setSizes({529, 738});
    // Pane 1 is the translation side; it takes the extra width when the window grows, while the
    // left lists keep theirs.
    pnlMain->setStretchFactor(1, 1);
    root->addWidget(pnlMain, 1);

    connect(cbxLangFrom, &QComboBox::currentIndexChanged, this, [this] { cbxLangsChange(cbxLangFrom); });
    connect(cbxLangs, &QComboBox::currentIndexChanged, this, [this] { cbxLangsChange(cbxLangs); });
    connect(cbxTransSystems, &QComboBox::currentIndexChanged, this,
            [this] { FDM->SetCurrTransSysID(SelectedComboID(cbxTransSystems, kTransSysYandex)); });
    connect(edtFindText, &QLineEdit::textChanged, this, [this] { edtFindTextChange(); });
}

void TfmTransEditorDB::SetupGrids()
{
    // Every BeginUpdate is matched by an EndUpdate once the columns are in place; an early return
    // added in between would leave the grids in the update state.
    for (TDBGridEh* grid : {dgrTables, dgrFields, dgrTrans}) {
        grid->Columns().BeginUpdate();
        SetupTransEditorGrid(grid);
    }
    // The left grids only choose what the right one shows and what the commands work on, so whole
    // rows are selected and nothing is edited.
    for (TDBGridEh* grid : {dgrTables, dgrFields}) {
        grid->SetReadOnly(true);
        grid->SetOptions(grid->Options() | dgRowSelect);
    }
    SetGridDataSource(dgrTables, &FDM->dsTables);
    SetGridDataSource(dgrFields, &FDM->dsFields);
    SetGridDataSource(dgrTrans, &FDM->dsTrans);
    AddGridColumn(dgrTables, QStringLiteral("RELATION_NAME"), {}, 0, 0, true, false, 200);
    AddGridColumn(dgrFields, QStringLiteral("FIELD_NAME"), {}, 0, 0, true, false, 200);
    // Only these two columns react to title clicks, which end in the sort handler below. Their
    // captions depend on the chosen languages and come later from UpdateColumnCaptions.
    for (TColumnEh* c : {AddGridColumn(dgrTrans, QStringLiteral("NATIVE"), {}, 0, 0, true, false, 300),
                         AddGridColumn(dgrTrans, QStringLiteral("TRANSLATED"), {}, 0, 0, false, false, 300)})
        c->Title().SetTitleButton(true);
    for (TDBGridEh* grid : {dgrTables, dgrFields, dgrTrans})
        grid->Columns().EndUpdate();

    // An invalid colour stands for "nothing to mark" and leaves the cell as it was. A focused cell
    // gets the background but keeps its own font colour.
    auto paint = [this](TColCellParamsEh& params, const QColor& colour) {
        if (!colour.isValid())
            return;
        params.Background = colour;
        if (!(params.State & gdFocused))
            params.FontColor = palette().color(QPalette::WindowText);
    };
    for (TDBGridEh* grid : {dgrTables, dgrFields})
        grid->Events().OnGetCellParams = [this, paint](TDBGridEh* g, TColumnEh*, TColCellParamsEh& params) {
            // Before the data is loaded there is no state to ask for, and a selected row keeps its
            // selection colour.
            if (FDM->IsLoaded() && !(params.State & gdSelected))
                paint(params, TablesColor(g));
        };
    dgrTrans->Events().OnGetCellParams = [this, paint](TDBGridEh* g, TColumnEh*, TColCellParamsEh& params) {
        if (!FDM->IsLoaded() || !g->DataSet())
            return;
        const QString translated = g->DataSet()->FieldByName(QStringLiteral("TRANSLATED")).AsString();
        paint(params, TransColor(translated, params.State & gdSelected));
    };
    dgrTrans->Events().OnKeyDown = [](TDBGridEh* g, int& key, Qt::KeyboardModifiers) { TransEditorGridKeyDown(g, key); };
    // A title click moves the column's marker none, up, down, none; up and
    // none sort ascending, down descending.
    dgrTrans->Events().OnTitleBtnClick = [this](TDBGridEh* g, int, TColumnEh* column) {
        // Read before the loop clears the markers, since the next marker follows from the current
        // one. After clearing, a column marked up would start from none again and never reach
        // down.
        const TSortMarkerEh marker = column->Title().NextSortMarker();
        for (int i = 0; i < g->Columns().Count(); ++i)
            g->Columns()[i]->Title().SetSortMarker(smNoneEh);
        column->Title().SetSortMarker(marker);
        FDM->DoDataSort(column->Field(), marker, QStringLiteral("ID"));
    };
}

// An error outranks a change, so a table with both shows the error colour. A table row asks with
// an empty field and key 0, which covers the whole table; a field row narrows the question by its
// name. The duplicate check is made for the target language, while the change test is not given
// that language.
QColor TfmTransEditorDB::TablesColor(TDBGridEh* grid) const
{
    const int lang = FDM->LangIDTo();
    if (grid == dgrTables) {
        const QString table = grid->DataSet()->FieldByName(QStringLiteral("RELATION_NAME")).AsString();
        if (!FDM->CheckTransDuplicate(lang, table, {}, 0, false))
            return ErrorColor();
        return FDM->IsTableChanged(0, table) ? ChangedColor() : QColor();
    }
    const QString table = FDM->CurrTableName();
    const QString field = grid->DataSet()->FieldByName(QStringLiteral("FIELD_NAME")).AsString();
    if (!FDM->CheckTransDuplicate(lang, table, field, 0, false))
        return ErrorColor();
    return FDM->IsFieldChanged(0, table, field) ? ChangedColor() : QColor();
}

QColor TfmTransEditorDB::TransColor(const QString& translated, bool highlighted) const
{
    // The order of the tests decides. "?abc" is an error even in a highlighted row; "!abc" is an
    // error only while the row is not highlighted. Any other highlighted text gets no colour. Of
    // the rest, an empty text is missing, and "abc" is marked only if the module reports its entry
    // as changed.
    if (translated.startsWith(QLatin1Char('?')) || TTransText::HasPrefixDuplicateTrans(translated)
        || (!highlighted && translated.startsWith(QLatin1Char('!'))))
        return ErrorColor();
    if (highlighted)
        return {};
    if (translated.isEmpty())
        return MissingColor();
    const int key = dgrTrans->DataSet()->FieldByName(QStringLiteral("ID")).AsInteger();
    return FDM->IsDataFieldChanged(key, 0, {}, {}) ? ChangedColor() : QColor();
}

void TfmTransEditorDB::Open()
{
    const auto hourGlass = HourGlassScope();
    // A tag of 0 means that no source language was stored; language 1 is then taken. The target
    // has no such default and may stay 0.
    if (ControlTag(cbxLangFrom) == 0)
        SetControlTag(cbxLangFrom, 1);
    // The ids must reach the module before LoadData, which builds the data and then selects in the
    // boxes whatever the module holds.
    FDM->SetLangIDFrom(ControlTag(cbxLangFrom));
    FDM->SetLangIDTo(ControlTag(cbxLangs));
    FDM->SetCurrTransSysID(LoadTransSystems(cbxTransSystems, ControlTag(cbxTransSystems)));
    TAppForms::ProcessMessages();
    LoadData();
    dgrTables->setFocus();
}

void TfmTransEditorDB::LoadData()
{
    // This is also the body of the refresh command, so a refresh rebuilds both language boxes and
    // takes their selection from the module again.
    FDM->BuildData();
    FillLangComboBoxes();
}

void TfmTransEditorDB::FillLangComboBoxes()
{
    FillTransLangComboBox(cbxLangFrom, FLangDct);
    SelectComboItemByID(cbxLangFrom, FDM->LangIDFrom(), false);
    FillTransLangComboBox(cbxLangs, FLangDct);
    SelectComboItemByID(cbxLangs, FDM->LangIDTo(), false);
    // Comes last because the captions are made from the boxes' current texts.
    UpdateColumnCaptions();
}

void TfmTransEditorDB::UpdateColumnCaptions()
{
    SetLanguageColumnTitle(dgrTrans, "TRANSLATED", "TRANSLATION_COLUMN_NAME", cbxLangs->currentText());
    SetLanguageColumnTitle(dgrTrans, "NATIVE", "BASE_TRANSLATION_COLUMN_NAME", cbxLangFrom->currentText());
}

// The leading :: reaches the free function; the member of the same name would otherwise hide it.
void TfmTransEditorDB::RepaintGrids() { ::RepaintGrids({dgrTables, dgrFields, dgrTrans}); }

// Both language boxes end here, so the else branch stands for cbxLangFrom. The captions and
// colours depend on the chosen languages and are renewed after the module has the new id.
void TfmTransEditorDB::cbxLangsChange(QComboBox* box)
{
    RunTransEditorCommand([this, box] {
        if (box == cbxLangs)
            FDM->SetLangIDTo(SelectedComboID(box));
        else
            FDM->SetLangIDFrom(SelectedComboID(box));
    });
    UpdateColumnCaptions();
    RepaintGrids();
}

void TfmTransEditorDB::edtFindTextChange()
{
    // The selected column decides where to search: TRANSLATED looks in the translations, while
    // another column or none looks in the native texts. Only a change of the search text calls
    // this, so selecting another column does not move the filter by itself.
    const TColumnEh* column = dgrTrans->SelectedColumn();
    if (column && column->FieldName() == QLatin1String("TRANSLATED")) {
        FDM->FilterFieldName = QStringLiteral("TRANSLATED");
        FDM->SetFilterByTransText(edtFindText->text());
    } else {
        FDM->FilterFieldName = QStringLiteral("NATIVE");
        FDM->SetFilterByNativeText(edtFindText->text());
    }
}

void TfmTransEditorDB::acSaveTransExecute(QAction* action)
{
    RunTransEditorCommand([this, action] {
        // Set before anything can return or throw, because the destructor relies on it even when
        // the user answers No below.
        fSaved = true;
        // Posts a text still being typed, so that the check and the save work on it too.
        PostIfEditing(&FDM->mdsTrans);
        // Language 0 asks for all languages at once.
        const int lang = acCheckSaveTransAllLangs->isChecked() ? 0 : FDM->LangIDTo();
        QString table, field;
        int key = 0;
        // The scope narrows step by step. With table GOODS, field NAME and key 17 current, saving
        // all tables passes "", "" and 0; the table GOODS, "" and 0; the field GOODS, NAME and 0;
        // the single value GOODS, NAME and 17.
        if (action != acSaveTransAllTables)
            table = FDM->CurrTableName();
        if (action == acSaveTransCurrField || action == acSaveTransCurrNativeName)
            field = FDM->CurrFieldName();
        if (action == acSaveTransCurrNativeName)
            key = FDM->CurrKeyID();
        // Duplicates do not forbid the save, they only cause a question. The check gets the same
        // language, table, field and key as the save after it.
        if (!FDM->CheckTransDuplicate(lang, table, field, key, false)
            && AppMessageBox(LCKey(QStringLiteral("99917D43-4DB7-4FEC-94A8-7B0A90C8F99D")), CONFMSG_QUESTION, TMsgButtons::YesNo)
                   != TMsgAnswer::Yes)
            return;
        const TTransSaveOutcome outcome = FDM->SaveTranslation(lang, table, field, key);
        if (outcome.Saved) {
            // A save can change which entries count as changed, and the grids learn their colours
            // only by painting.
            RepaintGrids();
            return;
        }
        // The general message always appears on failure; the module's own text follows after an
        // empty line when there is one.
        QString text = LCKey(QStringLiteral("27D88E38-DA05-4924-A813-FE7A0FD3E51A"));
        if (!outcome.Error.isEmpty())
            text += QStringLiteral("\r\n\r\n") + outcome.Error;
        AppMessageBox(text, CONFMSG_ERROR);
    });
}

void TfmTransEditorDB::acTranslateExecute(QAction* action)
{
    RunTransEditorCommand([this, action] {
        if (cbxLangs->currentIndex() < 0) {
            AppMessageBox(LCKey(QStringLiteral("TRANS_EDITOR_SPECIFY_TARGET_LANGUAGE")), CONFMSG_ERROR);
            return;
        }
        PostIfEditing(&FDM->mdsTrans);
        QString table, field;
        int key = 0;
        if (action == acTransAllTables) {
            // Only the widest scope asks first; a table, field or single value is translated at
            // once.
            if (AppMessageBox(LCKey(QStringLiteral("F887A136-A4C9-4E73-8D94-03BFA692AB90")), CONFMSG_QUESTION, TMsgButtons::YesNo)
                == TMsgAnswer::No)
                return;
        } else {
            table = FDM->CurrTableName();
            // An empty table name is what the all-tables command passes, so going on without a
            // current table would request everything without the question above.
            if (table.isEmpty())
                return; // no table: nothing to translate
            // Narrows as in saving: the table command leaves the field empty and the key 0, the
            // field command adds the field, and the value command adds the key as well.
            if (action != acTransTable)
                field = FDM->CurrFieldName();
            if (action == acTransNativeValue)
                key = FDM->CurrKeyID();
        }
        // No language is passed here; the module already holds both from Open and from the box
        // handlers.
        if (!FDM->Translate(table, field, key))
            AppMessageBox(LCKey(QStringLiteral("TRANSLATION_FAILED")), CONFMSG_ERROR);
    });
    // The returns above leave only the lambda, so focus and repaint follow even a refused command.
    dgrTrans->setFocus();
    RepaintGrids();
}

void TfmTransEditorDB::SaveSettings()
{
    // The tags are refreshed from the module, which holds the languages and the system really in
    // use, before they are written.
    SetControlTag(cbxLangFrom, FDM->LangIDFrom());
    SetControlTag(cbxLangs, FDM->LangIDTo());
    SetControlTag(cbxTransSystems, FDM->CurrTransSysID());
    // The key is the object name plus ".Tag", exactly as the constructor reads it; renaming a box
    // loses its stored choice.
    for (QComboBox* box : {cbxLangFrom, cbxLangs, cbxTransSystems})
        FStore.Write(box->objectName() + QStringLiteral(".Tag"), ControlTag(box));
    FStore.Write(QStringLiteral("acCheckSaveTransAllLangs.Checked"), acCheckSaveTransAllLangs->isChecked() ? 1 : 0);
    FStore.SaveForm(this);
    for (QSplitter* s : {pnlMain, pnlLeft})
        FStore.SaveSplitter(s);
    // Only the translation grid's layout is kept, matching the single RestoreGrid in the
    // constructor.
    FStore.SaveGrid(dgrTrans);
}

void TfmTransEditorDB::ShowTransEditor(TFbDatabase* db, TLangDct* langDct, TTranslationServices services,
                                       std::function<void()> reloadDictionaries)
{
    // The form lives on the stack, so its destructor stores the settings and runs any reload
    // before this function returns to its caller. An exception from Open also passes through that
    // destructor.
    TfmTransEditorDB form(nullptr, db, langDct, std::move(services), std::move(reloadDictionaries));
    form.Open();
    ExecModal(form);
}
