/*
 * Runs the dialog in which the texts of the program's interface are translated object by object.
 * The constructor builds the controls and parks the stored choices in the combo boxes' tags; Open
 * then fills the boxes, creates the data module from their selection, binds grids and memos to its
 * datasets and loads the data. Until that module exists the handlers do nothing, so a null
 * FTransEditorDM marks an unfinished start. Afterwards the actions and boxes pass the user's
 * choices to the module, and the destructor stores layout, choices and current row while the
 * module is still alive.
 */
#include "localisation/forms/TransEditorUI.h"

#include "core/AttributesList.h"
#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WinWait.h"
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/TransEditorUIDM.h"
#include "localisation/TransUIMgr.h"
#include "platform/base/Format.h"
#include "platform/grid/DBEdits.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSourceAccess.h"
#include "platform/base/ScreenCursor.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Names of the user variables that hold the last current row: bound in the constructor, read by
// Open and written by SaveSettings. The places must agree on the names, or the row is not found
// again.
const char* const kVarObjName = "TransUI.ObjName";
const char* const kVarCompName = "TransUI.CompName";
const char* const kVarPropName = "TransUI.PropName";

} // namespace

TfmTransEditorUI::TfmTransEditorUI(QWidget* owner, TLangDct* langDct, QString pathLngFiles, TAbstAttributesList* vars,
                                   TTranslationServices services)
    : QDialog(owner),
      FLangDct(langDct),
      FPathLngFiles(std::move(pathLngFiles)),
      FVars(vars),
      FServices(std::move(services))
{
    setObjectName(QStringLiteral("fmTransEditorUI"));
    setWindowTitle(LC("Редактор перевода интерфейса программы"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(1367, 681);
    // Actions and menus come first because BuildLayout hands them to the buttons and grids.
    // TranslateForm follows once the controls exist, and the stored sizes come last so that they
    // override the starting sizes set in the layout.
    CreateActions();
    BuildLayout();
    TranslateForm(this);
    if (FVars)
        for (const char* name : {kVarObjName, kVarCompName, kVarPropName})
            FVars->BindUserVar(QString::fromLatin1(name), CFGVT_STRING, QString());
    FStore.RestoreForm(this);
    for (QSplitter* s : {pnlMain, pnlPropertiesSplit, pnlObjsExtended})
        FStore.RestoreSplitter(s);
    // The boxes have no items yet, so the stored ids wait in their tags until Init can select
    // them. A missing value reads as 0.
    for (QComboBox* box : {cbxFilterByError, cbxLangsFrom, cbxLangsTo, cbxTransSystems})
        SetControlTag(box, FStore.Read(box->objectName() + QStringLiteral(".Tag"), 0).toInt());
}

TfmTransEditorUI::~TfmTransEditorUI()
{
    // Saving happens in the destructor's body because the data module, a member, is still alive
    // here. An exception leaving a destructor would end the program, so it is caught.
    try {
        SaveSettings();
    } catch (...) {
        // The layout and the last rows are conveniences: their loss stops nothing.
    }
    TWaitCompletion::Finish(FWinWait);
}

// Maps STATE_ERROR to a colour: 1 for an incomplete translation, 2 for a hash that differs from
// the base object's, 3 for a changed translation. The legend, the grid rows and the filter box
// take these colours from here and so stay alike. Other values give an invalid colour.
QColor TfmTransEditorUI::StateColor(int state)
{
    switch (state) {
    case 1: return QColor(255, 128, 128);
    case 2: return QColor(Qt::yellow);
    case 3: return QColor(185, 255, 204);
    default: return {};
    }
}

void TfmTransEditorUI::CreateActions()
{
    acRefresh = NewAction(this, "acRefresh", LC("Затянуть данные из XML"), {.FormShortcut = false});
    acTransProperty = NewAction(this, "acTransProperty", LC("Перевести текущее свойство"), {.Key = Qt::Key_F5, .FormShortcut = false});
    acTransComponent = NewAction(this, "acTransComponent", LC("Перевести текущий компонент"), {.Key = Qt::Key_F6, .FormShortcut = false});
    acTransObj = NewAction(this, "acTransObj", LC("Перевести текущий объект"), {.Key = Qt::Key_F7, .FormShortcut = false});
    acTransAllForms = NewAction(this, "acTransAllForms", LC("Перевести все формы"), {.FormShortcut = false});
    acTransAllStrings = NewAction(this, "acTransAllStrings", LC("Перевести все строки"), {.FormShortcut = false});
    acSaveTransAll = NewAction(this, "acSaveTransAll", LC("Сохранить перевод"), {.FormShortcut = false});
    acTransAllObjects = NewAction(this, "acTransAllObjects", LC("Перевести все объекты"), {.Key = Qt::Key_F9, .FormShortcut = false});
    // F9 runs the first of its two actions, the translation of everything;
    // the hash reset of an entry is reached through its menu entry.
    acResetCurrPropHash = NewAction(this, "acResetCurrPropHash", LC("Установить \"Hash\" свойства как у базового"), {.FormShortcut = false});
    acResetCurrCompHash = NewAction(this, "acResetCurrCompHash", LC("Установить \"Hash\" компонента как у базового"), {.Key = Qt::Key_F10, .FormShortcut = false});
    // One handler serves all of these and derives the scope from the action it is given. A further
    // action in this list also needs its case in acTranslateExecute, or it falls into the branch
    // that translates everything.
    const QList<QAction*> translations{acTransProperty,   acTransComponent,  acTransObj,
                                       acTransAllForms, acTransAllStrings, acTransAllObjects};
    for (QAction* a : translations)
        connect(a, &QAction::triggered, this, [this, a] { acTranslateExecute(a); });
    connect(acRefresh, &QAction::triggered, this, [this] { acRefreshExecute(); });
    connect(acSaveTransAll, &QAction::triggered, this, [this] { acSaveTransAllExecute(); });
    connect(acResetCurrPropHash, &QAction::triggered, this, [this] { acResetCurrPropHashExecute(); });
    connect(acResetCurrCompHash, &QAction::triggered, this, [this] { acResetCurrCompHashExecute(); });

    pmProp = NewTransEditorMenu(this, "pmProp", translations);
    pmProp->addSeparator();
    pmProp->addActions({acResetCurrPropHash, acResetCurrCompHash});
    pmComp = NewTransEditorMenu(this, "pmComp", {acResetCurrCompHash});
    pmSaveTrans = NewTransEditorMenu(this, "pmSaveTrans", {acSaveTransAll});
}

void TfmTransEditorUI::BuildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);

    // Tool bar.
    auto* pnTools = NewNamed<QWidget>(this, "pnTools");
    auto* tools = new QVBoxLayout(pnTools);
    tools->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    cbxLangsFrom = NewNamed<QComboBox>(pnTools, "cbxLangsFrom");
    cbxLangsTo = NewNamed<QComboBox>(pnTools, "cbxLangsTo");
    cbxTransSystems = NewNamed<QComboBox>(pnTools, "cbxTransSystems");
    cbxFilterByError = NewNamed<QComboBox>(pnTools, "cbxFilterByError");
    for (QComboBox* box : {cbxLangsFrom, cbxLangsTo})
        box->setMaxVisibleItems(64);
    for (QComboBox* box : {cbxLangsFrom, cbxLangsTo, cbxFilterByError})
        box->setMinimumWidth(200);
    row->addWidget(TransEditorLabelled(LC("Базовый язык:"), cbxLangsFrom, pnTools));
    row->addWidget(TransEditorLabelled(LC("Язык перевода:"), cbxLangsTo, pnTools));
    row->addWidget(TransEditorLabelled(LC("Система перевода:"), cbxTransSystems, pnTools));
    row->addWidget(TransEditorLabelled(LC("Показать объекты:"), cbxFilterByError, pnTools));
    btnRefresh = NewNamed<QPushButton>(pnTools, "btnRefresh");
    btnRefresh->setText(LC("Обновить"));
    btnRefresh->setToolTip(acRefresh->text());
    // The button triggers the action instead of calling the method, so disabling the action also
    // stops the button.
    connect(btnRefresh, &QPushButton::clicked, acRefresh, &QAction::trigger);
    btnTransSave = NewSplitButton(pnTools, "btnTransSave", acSaveTransAll, pmSaveTrans);
    row->addWidget(btnRefresh, 0, Qt::AlignBottom);
    row->addWidget(btnTransSave, 0, Qt::AlignBottom);
    row->addStretch(1);
    tools->addLayout(row);
    auto* pnlInfo = NewNamed<QWidget>(pnTools, "pnlInfo");
    auto* legend = new QHBoxLayout(pnlInfo);
    legend->setContentsMargins(0, 0, 0, 0);
    legend->addWidget(TransEditorLegendItem(StateColor(1), LC("Не все свойства объекта переведены"), "pnlErrorTrans", pnlInfo));
    legend->addWidget(TransEditorLegendItem(StateColor(2), LC("Не совпадает \"HASH\" в базовом объекте и переводимом"),
                                            "pnlErrorHash", pnlInfo));
    legend->addWidget(TransEditorLegendItem(StateColor(3), LC("Изменен перевод в свойстве объекта"), "pnlDataChanged", pnlInfo));
    const QString note = LC("Для актуализации подсветки после внесений изменений в перевод - нажмите кнопку \"Обновить\"");
    QLabel* lbNote = TransEditorTitle(QStringLiteral("|  ") + note, pnlInfo);
    lbNote->setObjectName(QStringLiteral("lbNote"));
    lbNote->setToolTip(note);
    legend->addWidget(lbNote);
    legend->addStretch(1);
    tools->addWidget(pnlInfo);
    root->addWidget(pnTools);

    // Objects, components, entries.
    pnlMain = NewNamed<QSplitter>(this, "pnlMain");
    auto* pnlObjs = NewNamed<QWidget>(pnlMain, "pnlObjs");
    auto* objs = new QVBoxLayout(pnlObjs);
    objs->setContentsMargins(0, 0, 0, 0);
    dgrObjs = AddTitledGrid(pnlObjs, objs, LC("Список объектов (формы/строки):"), "dgrObjs");
    auto* find = new QHBoxLayout;
    find->addWidget(new QLabel(LC("Найти:"), pnlObjs));
    edtFindObj = NewNamed<QLineEdit>(pnlObjs, "edtFindObj");
    edtFindObj->installEventFilter(this);
    find->addWidget(edtFindObj);
    objs->addLayout(find);

    auto* pnlComponents = NewNamed<QWidget>(pnlMain, "pnlComponents");
    auto* comps = new QVBoxLayout(pnlComponents);
    comps->setContentsMargins(0, 0, 0, 0);
    dgrComponents = AddTitledGrid(pnlComponents, comps, LC("Список компонентов формы:"), "dgrComponents", pmComp);

    auto* pnlProperties = NewNamed<QWidget>(pnlMain, "pnlProperties");
    auto* props = new QVBoxLayout(pnlProperties);
    props->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    head->addWidget(TransEditorTitle(LC("Список свойств:"), pnlProperties));
    head->addStretch(1);
    // A click translates the whole current object; the narrower and wider scopes are in the
    // drop-down menu.
    btnTranslate = NewSplitButton(pnlProperties, "btnTranslate", acTransObj, pmProp);
    head->addWidget(btnTranslate);
    props->addLayout(head);
    pnlPropertiesSplit = NewNamed<QSplitter>(pnlProperties, "pnlPropertiesSplit");
    pnlPropertiesSplit->setOrientation(Qt::Vertical);
    auto* gridHolder = new QWidget(pnlPropertiesSplit);
    auto* gridLayout = new QVBoxLayout(gridHolder);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    dgrProperties = AddTitledGrid(gridHolder, gridLayout, {}, "dgrProperties", pmProp);
    pnlObjsExtended = NewNamed<QSplitter>(pnlPropertiesSplit, "pnlObjsExtended");
    mNative = NewNamed<TDBMemoEh>(pnlObjsExtended, "mNative");
    mNative->SetReadOnly(true);
    auto* translatedPanel = new QWidget(pnlObjsExtended);
    auto* translatedLayout = new QVBoxLayout(translatedPanel);
    translatedLayout->setContentsMargins(0, 0, 0, 0);
    mTranslated = NewNamed<TDBMemoEh>(translatedPanel, "mTranslated");
    translatedLayout->addWidget(mTranslated);
    auto* memoButtons = new QHBoxLayout;
    memoButtons->addStretch(1);
    btnTransPost = NewNamed<QPushButton>(translatedPanel, "btnTransPost");
    btnTransPost->setText(LC("Подтвердить"));
    btnTransCancel = NewNamed<QPushButton>(translatedPanel, "btnTransCancel");
    btnTransCancel->setText(LC("Отменить"));
    memoButtons->addWidget(btnTransPost);
    memoButtons->addWidget(btnTransCancel);
    translatedLayout->addLayout(memoButtons);
    pnlObjsExtended->setSizes({406, 500});
    pnlPropertiesSplit->setSizes({460, 149});
    props->addWidget(pnlPropertiesSplit);
    pnlMain->setSizes({280, 285, 800});
    // Pane 2, counted from 0, is the entries panel: with its stretch factor it takes the extra
    // width when the window grows.
    pnlMain->setStretchFactor(2, 1);
    root->addWidget(pnlMain, 1);

    connect(btnTransPost, &QPushButton::clicked, this, [this] {
        if (FTransEditorDM)
            RunTransEditorCommand([this] { PostIfEditing(&FTransEditorDM->mdsProperties); });
    });
    connect(btnTransCancel, &QPushButton::clicked, this, [this] {
        if (FTransEditorDM)
            CancelIfEditing(&FTransEditorDM->mdsProperties);
    });
    // These signals are connected before the boxes have items. Init fills the boxes under signal
    // blockers and the handlers test for the data module, so no handler reaches a setter during
    // the start.
    connect(cbxLangsFrom, &QComboBox::currentIndexChanged, this, [this] { cbxLangsChange(cbxLangsFrom); });
    connect(cbxLangsTo, &QComboBox::currentIndexChanged, this, [this] { cbxLangsChange(cbxLangsTo); });
    connect(cbxTransSystems, &QComboBox::currentIndexChanged, this, [this] {
        if (FTransEditorDM)
            FTransEditorDM->SetTransSysID(SelectedComboID(cbxTransSystems, kTransSysYandex));
    });
    connect(cbxFilterByError, &QComboBox::currentIndexChanged, this, [this] {
        if (FTransEditorDM)
            RunTransEditorCommand([this] {
                // The item's number is cast directly, so the items must stand in the order of
                // TFilterByError.
                FTransEditorDM->SetFilterByError(static_cast<TFilterByError>(SelectedComboID(cbxFilterByError)));
            });
    });
}

// Runs after CreateDataModule, since the grids and memos are given the addresses of the module's
// data sources.
void TfmTransEditorUI::SetupGrids()
{
    for (TDBGridEh* grid : {dgrObjs, dgrComponents, dgrProperties}) {
        grid->Columns().BeginUpdate();
        SetupTransEditorGrid(grid);
    }
    SetGridDataSource(dgrObjs, &FTransEditorDM->dsObjects);
    SetGridDataSource(dgrComponents, &FTransEditorDM->dsComponents);
    SetGridDataSource(dgrProperties, &FTransEditorDM->dsProperties);
    AddGridColumn(dgrObjs, QStringLiteral("OBJ_NAME"), {}, 0, 0, true, false, 141);
    AddGridColumn(dgrObjs, QStringLiteral("OBJ_KIND"), {}, 0, 0, true, false, 84);
    AddGridColumn(dgrComponents, QStringLiteral("COMP_NAME"), {}, 0, 0, true, false, 179);
    AddGridColumn(dgrComponents, QStringLiteral("IS_FRAME"), {}, 0, 0, true, false, 55);
    AddGridColumn(dgrProperties, QStringLiteral("PROP_NAME"), {}, 0, 0, true, false, 218);
    AddGridColumn(dgrProperties, QStringLiteral("NATIVE"), {}, 0, 0, true, false, 180);
    AddGridColumn(dgrProperties, QStringLiteral("TRANSLATED"), {}, 0, 0, false, false, 183);
    for (TDBGridEh* grid : {dgrObjs, dgrComponents, dgrProperties}) {
        grid->Columns().EndUpdate();
        // The stored layout is applied once the columns exist; earlier there would be nothing to
        // give widths and order to.
        FStore.RestoreGrid(grid);
        // Colours a cell by the STATE_ERROR of its row. Selected cells keep the selection colours,
        // and the test for loaded data comes before the field is read. State 2 gives a yellow
        // background, with the normal text colour unless the cell has the focus.
        grid->Events().OnGetCellParams = [this](TDBGridEh* g, TColumnEh*, TColCellParamsEh& params) {
            if (!FTransEditorDM || !FTransEditorDM->IsLoaded() || !g->DataSet() || (params.State & gdSelected))
                return;
            const int state = g->DataSet()->FieldByName(QStringLiteral("STATE_ERROR")).AsInteger();
            if (state == 0)
                return;
            params.Background = StateColor(state);
            if (!(params.State & gdFocused))
                params.FontColor = palette().color(QPalette::WindowText);
        };
    }
    dgrProperties->Events().OnKeyDown = [](TDBGridEh* g, int& key, Qt::KeyboardModifiers) { TransEditorGridKeyDown(g, key); };
    // The memos share the data source of the entries grid, so they follow its current row, and
    // typing in the translation memo edits that same row.
    mNative->SetDataSource(&FTransEditorDM->dsProperties);
    mNative->SetDataField(QStringLiteral("NATIVE"));
    mTranslated->SetDataSource(&FTransEditorDM->dsProperties);
    mTranslated->SetDataField(QStringLiteral("TRANSLATED"));
}

// Each item carries its own number, 0 to 5, and takes the key and colour at the same position, so
// both arrays and the loop bound must change together. Runs before CreateDataModule, which reads
// the selected item as its first filter.
void TfmTransEditorUI::LoadFilterByError()
{
    const QSignalBlocker quiet(cbxFilterByError);
    cbxFilterByError->clear();
    const char* keys[] = {"41D60D41-67AD-4851-8850-D87B8A2E37E1", "F53ACC6F-DA11-4367-BC92-14CACCA0FFE2",
                          "C0078E7A-CD1E-4EC1-92BF-3F2D0902910D", "21F39B92-5D06-4690-BC94-C2D5D17DE95C",
                          "74C6E945-6DBD-4F16-AA06-065AAD2B37A5", "93A6BF61-6489-4F4A-864F-BE9E54A552CA"};
    const QColor window = palette().color(QPalette::Base);
    const QColor colours[] = {window, StateColor(1), StateColor(2), StateColor(3), window, QColor(255, 179, 128)};
    for (int i = 0; i < 6; ++i) {
        cbxFilterByError->addItem(LCKey(QString::fromLatin1(keys[i])), i);
        cbxFilterByError->setItemData(i, colours[i], Qt::BackgroundRole);
        cbxFilterByError->setItemData(i, palette().color(QPalette::WindowText), Qt::ForegroundRole);
    }
    const int stored = ControlTag(cbxFilterByError);
    // A stored 3 selects item 3; 0, a negative number or 6 falls back to item 0.
    cbxFilterByError->setCurrentIndex(stored >= 1 && stored <= 5 ? stored : 0);
}

// The order matters: the boxes are filled first because CreateDataModule reads their selection,
// and the module must exist before SetupGrids binds to it. An unknown stored service id raises
// before the module is created.
void TfmTransEditorUI::Init()
{
    // 0 means that no settings were stored, since the service box accepts only 1 and 2 as ids.
    // Languages 1 and 2 are then wanted, otherwise the ids from the tags. An id without an item
    // selects the first language.
    const int storedSystem = ControlTag(cbxTransSystems);
    const int system = LoadTransSystems(cbxTransSystems, storedSystem);
    if (FTransEditorDM)
        FTransEditorDM->SetTransSysID(system);
    FillTransLangComboBox(cbxLangsFrom, FLangDct);
    FillTransLangComboBox(cbxLangsTo, FLangDct);
    // Stored choices count once the settings were stored at all.
    SelectComboItemByID(cbxLangsFrom, storedSystem != 0 ? ControlTag(cbxLangsFrom) : 1, true);
    SelectComboItemByID(cbxLangsTo, storedSystem != 0 ? ControlTag(cbxLangsTo) : 2, true);
    LoadFilterByError();
    FLastIdxLangIDFrom = cbxLangsFrom->currentIndex();
    FLastIdxLangIDTo = cbxLangsTo->currentIndex();
    UpdateColumnCaptions();
    if (FWinWait)
        FWinWait->Bump(1);
    CreateDataModule();
    if (FWinWait)
        FWinWait->Bump(1);
    SetupGrids();
    // Repeated because the columns whose titles carry the language names exist only since
    // SetupGrids.
    UpdateColumnCaptions();
    if (FWinWait)
        FWinWait->Bump(1);
}

// The module goes into the member only after its own Init succeeded. If that throws, the local
// pointer frees it, and on the first start FTransEditorDM stays null, so the handlers keep
// ignoring input. Without a selected language the ids 1 and 2 are used.
void TfmTransEditorUI::CreateDataModule()
{
    auto dm = std::make_unique<TdmTransEditorUI>(nullptr, FLangDct, SelectedComboID(cbxLangsFrom, 1),
                                                 SelectedComboID(cbxLangsTo, 2), FPathLngFiles,
                                                 SelectedComboID(cbxTransSystems, kTransSysYandex),
                                                 static_cast<TFilterByError>(SelectedComboID(cbxFilterByError)), FServices);
    TranslateForm(dm.get());
    dm->Init();
    FTransEditorDM = std::move(dm);
}

void TfmTransEditorUI::Open()
{
    const auto hourGlass = HourGlassScope();
    const QString loading = LCKey(QStringLiteral("2BE508E9-169B-46FA-A744-AB9DA088A56E"));
    TWaitCompletion::Start(this, FWinWait, loading,
                           loading + QStringLiteral(". ") + LCKey(QStringLiteral("222E9A4F-B1C4-4B47-8BC1-D0DFB70BDD05")),
                           nullptr);
    // Ends the wait display on leaving, also when Init or BuildData throws.
    TWaitScope finish(FWinWait);
    FWinWait->InitProgress(5, 0, 0);
    Init();
    BuildData(false);
    dgrObjs->setFocus();
    // Rows can be located only after BuildData has loaded them. An empty object name means that no
    // row was saved, and the position after loading stays.
    if (FVars) {
        auto stored = [this](const char* name) { return FVars->GetVarValues(QString::fromLatin1(name)).toString(); };
        if (!stored(kVarObjName).isEmpty())
            FTransEditorDM->LocateRows(stored(kVarObjName), stored(kVarCompName), stored(kVarPropName));
    }
    FWinWait->Bump(1);
}

void TfmTransEditorUI::BuildData(bool keepRows)
{
    if (FTransEditorDM)
        FTransEditorDM->BuildData(keepRows);
}

void TfmTransEditorUI::UpdateColumnCaptions()
{
    SetLanguageColumnTitle(dgrProperties, "NATIVE", "B7FE97B4-BD65-49A7-9DF8-579F841D18D9", cbxLangsFrom->currentText());
    SetLanguageColumnTitle(dgrProperties, "TRANSLATED", "TRANSLATION_COLUMN_NAME", cbxLangsTo->currentText());
}

// The leading :: reaches the shared function; without it the member of the same name would be
// found first and the call would not compile.
void TfmTransEditorUI::RepaintGrids() { ::RepaintGrids({dgrObjs, dgrComponents, dgrProperties}); }

// Applies a new language to the data module and takes the choice back when the setter throws. With
// index 3 accepted and 5 failing, the box returns to 3 and the captions stay as they were.
void TfmTransEditorUI::cbxLangsChange(QComboBox* box)
{
    if (!FTransEditorDM)
        return;
    const bool base = box == cbxLangsFrom;
    int& lastGood = base ? FLastIdxLangIDFrom : FLastIdxLangIDTo;
    try {
        const auto hourGlass = HourGlassScope();
        const int id = SelectedComboID(box);
        if (base)
            FTransEditorDM->SetLangIDFrom(id);
        else
            FTransEditorDM->SetLangIDTo(id);
        lastGood = box->currentIndex();
        UpdateColumnCaptions();
    } catch (const std::exception& e) {
        {
            // Without the blocker, setting the index back would call this handler again and send
            // the old language to the module.
            const QSignalBlocker quiet(box);
            box->setCurrentIndex(lastGood);
        }
        AppMessageBox(ExceptionMessage(e), CONFMSG_ERROR);
    }
}

// Builds the scope for Translate from the action: the fewer names are filled, the wider the scope.
// On a form, F5 passes object, component and property, F6 object and component, F7 the object
// alone. The returns inside the lambda leave only the command, so the repaint below still follows.
void TfmTransEditorUI::acTranslateExecute(QAction* action)
{
    if (!FTransEditorDM)
        return;
    RunTransEditorCommand([this, action] {
        if (cbxLangsFrom->currentIndex() < 0) {
            AppMessageBox(LCKey(QStringLiteral("A3918D93-1CDE-44AC-809F-4AD5DF3DEF94")), CONFMSG_ERROR);
            return;
        }
        if (cbxLangsTo->currentIndex() < 0) {
            AppMessageBox(LCKey(QStringLiteral("TRANS_EDITOR_SPECIFY_TARGET_LANGUAGE")), CONFMSG_ERROR);
            return;
        }
        TdmTransEditorUI& dm = *FTransEditorDM;
        int kind = dm.CurrObjKind();
        QString obj, comp, prop;
        if (action == acTransProperty || action == acTransComponent || action == acTransObj) {
            obj = dm.CurrObjName();
            if (obj.isEmpty())
                return; // no current object: nothing to translate
            if (action != acTransObj)
                comp = dm.CurrCompName();
            if (action == acTransProperty)
                prop = dm.CurrPropName();
            // A string's or report text's entry row names its hash: the
            // entry is its component.
            if (kind != okForm)
                prop.clear();
        } else {
            // The wide actions ask first and leave the names empty, so the current row plays no
            // part in them. Strings give okString, forms okForm and everything okAllKinds.
            if (AppMessageBox(LCKey(QStringLiteral("ED655308-C36F-482C-B3A0-AF404398FFD2")), CONFMSG_QUESTION, TMsgButtons::YesNo)
                == TMsgAnswer::No)
                return;
            kind = action == acTransAllStrings ? okString : (action == acTransAllForms ? okForm : okAllKinds);
        }
        if (!dm.Translate(kind, obj, comp, prop))
            AppMessageBox(LCKey(QStringLiteral("TRANSLATION_FAILED")), CONFMSG_ERROR);
    });
    // Repainted after a failure too, since entries may have changed before it.
    RepaintGrids();
}

void TfmTransEditorUI::acRefreshExecute()
{
    if (FTransEditorDM)
        RunTransEditorCommand([this] { BuildData(true); });
}

void TfmTransEditorUI::acSaveTransAllExecute()
{
    if (FTransEditorDM)
        RunTransEditorCommand([this] {
            // A translation still being edited is not posted to the dataset yet, so that comes
            // first. If the post throws, the command ends before anything is saved.
            PostIfEditing(&FTransEditorDM->mdsProperties);
            FTransEditorDM->SaveTranslation();
        });
}

void TfmTransEditorUI::acResetCurrPropHashExecute()
{
    if (FTransEditorDM)
        RunTransEditorCommand([this] { FTransEditorDM->ResetCurrPropHash(); });
}

void TfmTransEditorUI::acResetCurrCompHashExecute()
{
    if (FTransEditorDM)
        RunTransEditorCommand([this] { FTransEditorDM->ResetCurrCompHash(); });
}

bool TfmTransEditorUI::eventFilter(QObject* watched, QEvent* event)
{
    // The filter takes the text as it stands when a key goes down, so a
    // typed character counts from the next key on (Enter applies the whole text).
    if (watched == edtFindObj && event->type() == QEvent::KeyPress && FTransEditorDM)
        FTransEditorDM->SetFilterByObjName(edtFindObj->text());
    return QDialog::eventFilter(watched, event);
}

// Also runs when Open failed. Without a data module the stored ids, grid columns and last row are
// left as they were, since there is nothing current to replace them; window position and splitter
// sizes are saved in either case.
void TfmTransEditorUI::SaveSettings()
{
    if (FTransEditorDM) {
        // Languages and service come from the data module, not from the boxes, so what is stored
        // is what the module works with.
        SetControlTag(cbxLangsFrom, FTransEditorDM->LangIDFrom());
        SetControlTag(cbxLangsTo, FTransEditorDM->LangIDTo());
        SetControlTag(cbxTransSystems, FTransEditorDM->TransSysID());
        SetControlTag(cbxFilterByError, cbxFilterByError->currentIndex());
        for (QComboBox* box : {cbxFilterByError, cbxLangsFrom, cbxLangsTo, cbxTransSystems})
            FStore.Write(box->objectName() + QStringLiteral(".Tag"), ControlTag(box));
        for (TDBGridEh* grid : {dgrObjs, dgrComponents, dgrProperties})
            FStore.SaveGrid(grid);
    }
    FStore.SaveForm(this);
    for (QSplitter* s : {pnlMain, pnlPropertiesSplit, pnlObjsExtended})
        FStore.SaveSplitter(s);
    if (FVars && FTransEditorDM) {
        // With no current object an empty name is stored, and the next Open then locates nothing.
        FVars->SetVarValues(QString::fromLatin1(kVarObjName), FTransEditorDM->CurrObjName());
        FVars->SetVarValues(QString::fromLatin1(kVarCompName), FTransEditorDM->CurrCompName());
        FVars->SetVarValues(QString::fromLatin1(kVarPropName), FTransEditorDM->CurrPropName());
        FVars->SaveUserVars();
    }
}

// The form lives on the stack: it is destroyed, and its settings saved, when the modal run ends or
// Open throws. It keeps the plain pointers it is given and uses `vars` up to its destructor, so
// both objects must outlive the call.
void TfmTransEditorUI::ShowTransEditor(TLangDct* langDct, const QString& pathLngFiles, TAbstAttributesList* vars,
                                       TTranslationServices services)
{
    TfmTransEditorUI form(nullptr, langDct, pathLngFiles, vars, std::move(services));
    form.Open();
    ExecModal(form);
}
