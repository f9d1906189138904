/*
 * Runs the modal import of a data package: the user picks a file, the model FDM analyses it, and
 * the window shows the objects to import beside an analysis tab and one tab per type with
 * unresolved objects. LoadPackage fills the model, PrepareForm the grid and its columns. From then
 * on RefreshPages brings the tabs in line with the model's BadImpObjectList after a load, an
 * import or an action chosen on a conflict page. RunImport has the model write the data, and only
 * a result without bad objects closes the window as imported. The widgets show FDM's tables, so
 * FDM is created before them and must outlive them.
 */
#include "exchange/import/wizard/XMLImportWizard.h"

#include "core/AttributesList.h"
#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "core/forms/WidgetKit.h"
#include "core/forms/WinWait.h"
#include "exchange/export/binding/XmlBinding.h"
#include "exchange/import/wizard/XMLConflictResolver.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/base/ScreenCursor.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The settings variable with the last package path: bound in the constructor, read by ImportPath,
// written by LoadPackage, and unbound and flushed in the destructor.
const QString kImportPathVar = QStringLiteral("XMLPackageImportPath");
// The width of the object list, kept per user in the layout store.
const QString kLayoutSection = QStringLiteral("TfmXMLImportWizard");
const QString kPanelWidth = QStringLiteral("pnlImpObjects.Width");
// Dynamic property holding a conflict tab's object type as an int. Tabs come and go, so a tab
// index says nothing about the type; code that starts from a page reads this property instead.
const char* const kPageType = "ImpObjType";

QString PathPrompt() { return QStringLiteral("Выберите файл пакета данных программы \"Пабулон Оврант\" с данными для импорта"); }

// The export time in the system's date and time format, local time.
QString ExportTimeText(const TPackageInfo& info)
{
    // Three outcomes: without a raw time the package's own ExportTime text is shown, a raw time
    // that parses is localised, and one that does not parse is shown as it stands. A bad time
    // therefore never stops the header from being filled.
    if (info.RawExportTime().trimmed().isEmpty())
        return info.ExportTime();
    try {
        const QDateTime t = XmlToDateTime(info.RawExportTime(), QStringLiteral("ExportTime"));
        if (t.isValid())
            return QLocale::system().toString(t.toLocalTime(), QLocale::ShortFormat);
    } catch (const Exception&) {
    }
    return info.RawExportTime();
}

} // namespace

// Asks for a file, through the hook in FEnv when one is set and through the system dialog
// otherwise. Callers take an empty result as a cancelled choice.
QString TfmXMLImportWizard::ChoosePackage(const QString& start)
{
    if (FEnv.ChoosePackage)
        return FEnv.ChoosePackage(this, start);
    return QFileDialog::getOpenFileName(this, LC("Импортировать данные"), start,
                                        QStringLiteral("Пакет данных Пабулон Оврант (*.pbq);;Все файлы (*.*)"));
}

// Blocks until the wizard closes. The result reflects FIsDataImported, which RunImport sets after
// an import that left no bad objects, so a cancelled dialog and a refused package are not reported
// as imported.
bool TfmXMLImportWizard::DoImport(QWidget* owner, TImportingObjectTypeUI impObjTypeUI, int groupIDToImport, const TXMLImportEnv& env)
{
    TfmXMLImportWizard wizard(owner, impObjTypeUI, groupIDToImport, env);
    ExecModal(wizard);
    return wizard.IsDataImported();
}

TfmXMLImportWizard::TfmXMLImportWizard(QWidget* owner, TImportingObjectTypeUI importingObjTypeUI, int groupIDToImport, TXMLImportEnv env)
    : QDialog(owner), FEnv(std::move(env)), FGroupIDToImport(groupIDToImport), FImportingObjTypeUI(importingObjTypeUI)
{
    setObjectName(QStringLiteral("fmXMLImportWizard"));
    setWindowTitle(LC("Импортировать данные"));
    setModal(true);
    if (FEnv.Settings)
        FEnv.Settings->BindUserVar(kImportPathVar, CFGVT_STRING, FEnv.DocumentsDir);
    // The order from here matters: BuildLayout connects the grid to FDM's data source and puts
    // acChoosePackage and acRunImport on the toolbar, so both the model and the commands must
    // exist by then. SetStateLabel in turn needs the label that BuildLayout creates.
    FDM = std::make_unique<TdmXMLImportWizard>(importingObjTypeUI, FEnv.MakeImporter, MessageBoxPrompt());
    FDM->OnImportObjectListChanged = [this](TDataSet*) { RefreshPages(true); };
    BuildCommands();
    BuildLayout();
    SetStateLabel(0);
    UpdateCommands();
    resize(625, 200);
    TranslateForm(this);
}

TfmXMLImportWizard::~TfmXMLImportWizard()
{
    if (FEnv.Settings && FEnv.Settings->VarByName(kImportPathVar))
        FEnv.Settings->UnBindAndFlush(kImportPathVar);
    // The width is stored only once PrepareForm has run. Before that the panel is hidden in the
    // small starting window, and its width would overwrite the one the user had set.
    if (IGridLayoutStore* store = GridLayoutStore(); store && FIsPreparedForm)
        store->WriteLayout(kLayoutSection, kPanelWidth, QString::number(pnlImpObjects->width()));
    // The grids and pages go before the tables and holders they show.
    FConflictResolverForms.clear();
    // Deleted by hand because C++ destroys the members, FDM among them, before the QWidget base
    // deletes its children. Left to the base, these widgets would outlive the data they show. The
    // resolver map holds plain pointers to widgets inside the tabs, so clearing it first leaves no
    // dangling entries.
    delete pgcMain;
    delete dgrImpObjects;
}

void TfmXMLImportWizard::BuildCommands()
{
    acChoosePackage = NewAction(this, "acChoosePackage", QStringLiteral("..."), {.Icon = "document-open"});
    acRunImport = NewAction(this, "acRunImport", QStringLiteral("Импортировать данные"), {.Icon = "document-import"});
    acSelectAll = NewAction(this, "acSelectAll", QStringLiteral("Выбрать все"));
    acClearAll = NewAction(this, "acClearAll", QStringLiteral("Отменить все"));
    acSelNestedRcp = NewAction(this, "acSelNestedRcp", QStringLiteral("Подсветить для данного рецепта его вложенные"));
    acSelParentRcp = NewAction(this, "acSelParentRcp", QStringLiteral("Подсветить для данного рецепта его родительские"));
    acClearHighlightRcp = NewAction(this, "acClearHighlightRcp", QStringLiteral("Выключить подсветку рецептов"));
    connect(acChoosePackage, &QAction::triggered, this, [this] { RunReported([this] { ChoosePackage(); }); });
    connect(acRunImport, &QAction::triggered, this, [this] { RunReported([this] { RunImport(); }); });
    // The argument works as a clear flag: false ticks the objects, true in the next command
    // unticks them.
    connect(acSelectAll, &QAction::triggered, this, [this] { RunReported([this] { FDM->SelectAllObjListToImport(false); }); });
    connect(acClearAll, &QAction::triggered, this, [this] { RunReported([this] { FDM->SelectAllObjListToImport(true); }); });
    // The connections below capture this lambda by value, since the local itself is gone when
    // BuildCommands returns. UpdateCommands follows the change because the command that switches
    // highlighting off is enabled only while a highlight is on.
    const auto highlight = [this](TObjHighlightType type) {
        RunReported([this, type] {
            FDM->SetObjHighlight(type);
            UpdateCommands();
        });
    };
    connect(acSelNestedRcp, &QAction::triggered, this, [highlight] { highlight(ohtNestedRcp); });
    connect(acSelParentRcp, &QAction::triggered, this, [highlight] { highlight(ohtParentRcp); });
    connect(acClearHighlightRcp, &QAction::triggered, this, [highlight] { highlight(ohtNone); });

    pmImpObjects = Named(new QMenu(this), "pmImpObjects");
    pmImpObjects->addActions({acSelectAll, acClearAll});
    // Kept in a field so that PrepareForm can hide it together with the recipe commands when the
    // package's main type is not iotRcp.
    FRcpSeparator = pmImpObjects->addSeparator();
    pmImpObjects->addActions({acSelNestedRcp, acSelParentRcp, acClearHighlightRcp});
}

void TfmXMLImportWizard::BuildLayout()
{
    auto* root = new QVBoxLayout(this);
    tbrMain = Named(new QToolBar(QStringLiteral("Панель управления"), this), "tbrMain");
    tbrMain->setMovable(false);
    tbrMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    edtXMLPackagePath = NewNamed<QLineEdit>(tbrMain, "edtXMLPackagePath");
    edtXMLPackagePath->setReadOnly(true);
    edtXMLPackagePath->setText(PathPrompt());
    QPalette grey = edtXMLPackagePath->palette();
    grey.setColor(QPalette::Text, QColor(98, 98, 98));
    edtXMLPackagePath->setPalette(grey);
    edtXMLPackagePath->addAction(acChoosePackage, QLineEdit::TrailingPosition);
    edtXMLPackagePath->setMinimumWidth(400);
    tbrMain->addWidget(edtXMLPackagePath);
    tbrMain->addAction(acRunImport);
    root->addWidget(tbrMain);

    lbPackageHeader = Named(new QLabel(QStringLiteral("Общие сведения: "), this), "lbPackageHeader");
    QFont bold = lbPackageHeader->font();
    bold.setBold(true);
    lbPackageHeader->setFont(bold);
    QPalette navy = lbPackageHeader->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lbPackageHeader->setPalette(navy);
    lbPackageHeader->setMinimumWidth(1);
    lbPackageHeader->setVisible(false);
    root->addWidget(lbPackageHeader);

    auto* splitter = Named(new QSplitter(Qt::Horizontal, this), "Splitter");
    FSplitter = splitter;
    pnlImpObjects = Named(new QWidget(splitter), "pnlImpObjects");
    auto* left = new QVBoxLayout(pnlImpObjects);
    left->setContentsMargins(0, 0, 0, 0);
    auto* title = Named(new QLabel(QStringLiteral("Объекты для импорта"), pnlImpObjects), "lbImpObjects");
    title->setFont(bold);
    left->addWidget(title);
    dgrImpObjects = NewNamed<TDBGridEh>(pnlImpObjects, "dgrImpObjects");
    dgrImpObjects->SetDataSource(&FDM->dsObjects);
    // The grid as a whole is not editable, but its check boxes stay live, which lets the user tick
    // SEL without opening a cell editor. SetUpColumns makes the other columns read-only.
    dgrImpObjects->SetEditing(false);
    dgrImpObjects->SetCheckBoxesAlwaysEditable(true);
    dgrImpObjects->SetOption(dgRowSelect, true);
    dgrImpObjects->SetOption(dgAlwaysShowSelection, true);
    dgrImpObjects->SetAutoFitColWidths(true);
    dgrImpObjects->setContextMenuPolicy(Qt::CustomContextMenu);
    // The commands are updated just before the menu opens, so that the nested and parent recipe
    // entries match the row that is current now.
    connect(dgrImpObjects, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        UpdateCommands();
        pmImpObjects->popup(dgrImpObjects->viewport()->mapToGlobal(at));
    });
    // Paints highlighted recipes blue. Selected rows keep their selection colours, and nothing is
    // done while the table has no IS_HIGHLIGHT field. The flag is read through a record scope on
    // params.Row, because the row being painted is usually not the current record.
    dgrImpObjects->Events().OnGetCellParams = [this](TDBGridEh* grid, TColumnEh*, TColCellParamsEh& params) {
        if ((params.State & gdSelected) || params.Row < 0 || !FDM->mdsImpObjects.FindField(QStringLiteral("IS_HIGHLIGHT")))
            return;
        const TDataSet::TRecordScope row(*grid->DataSet(), params.Row);
        if (row.Valid() && FDM->mdsImpObjects.FieldByName(QStringLiteral("IS_HIGHLIGHT")).AsBoolean())
            params.FontColor = QColor(Qt::blue);
    };
    // Moving to another row also arrives here, and the recipe commands depend on whether the
    // current object has children or owners.
    connect(&FDM->dsObjects, &TDataSource::DataChanged, this, [this](TField*) { UpdateCommands(); });
    left->addWidget(dgrImpObjects, 1);
    pnlImpObjects->setVisible(false);

    pgcMain = NewNamed<QTabWidget>(splitter, "pgcMain");
    // The analysis page has to stay the first tab: RebuildResolverPages treats index 0 as
    // permanent and removes conflict tabs from index 1 up.
    tsImpState = NewTabPage(pgcMain, "tsImpState", QStringLiteral("Анализ пакета"), 8);
    lbImportState = Named(new QLabel(tsImpState), "lbImportState");
    lbImportState->setWordWrap(true);
    lbImportState->setAlignment(Qt::AlignCenter);
    QFont large = lbImportState->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    lbImportState->setFont(large);
    tsImpState->layout()->addWidget(lbImportState);
    // Connected after the first page is added, since QTabWidget reports a change of current tab
    // for that insertion too.
    connect(pgcMain, &QTabWidget::currentChanged, this, [this](int index) { RunReported([this, index] { PageChanged(index); }); });
    splitter->addWidget(pnlImpObjects);
    splitter->addWidget(pgcMain);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({330, 700});
    root->addWidget(splitter, 1);
}

// Only the first show starts the file choice; FShown keeps a later show, such as one after hiding,
// from asking again. The zero timer lets this handler return before the nested dialog opens.
void TfmXMLImportWizard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (FShown)
        return;
    FShown = true;
    dgrImpObjects->setToolTip(QString());
    // The package dialog opens as soon as the window stands; cancelling it closes the window.
    QTimer::singleShot(0, this, [this] {
        RunReported([this] {
            const QString file = ChoosePackage(ImportPath());
            if (file.isEmpty()) {
                // The rejection is queued too, so the dialog closes after this callback and its
                // RunReported wrapper have returned.
                QTimer::singleShot(0, this, &QDialog::reject);
                return;
            }
            LoadPackage(file);
        });
    });
}

// Falls back to the documents folder when there are no settings, the variable is not bound or
// nothing has been stored yet.
QString TfmXMLImportWizard::ImportPath() const
{
    QString stored;
    if (FEnv.Settings && FEnv.Settings->VarByName(kImportPathVar))
        stored = FEnv.Settings->GetVarValues(kImportPathVar).toString();
    // The last package chosen: its folder with its name preset.
    return stored.isEmpty() ? FEnv.DocumentsDir : stored;
}

// Unlike the choice made on the first show, cancelling here leaves the window open with whatever
// package is loaded.
void TfmXMLImportWizard::ChoosePackage()
{
    const QString file = ChoosePackage(ImportPath());
    if (!file.isEmpty())
        LoadPackage(file);
}

// Loads a package in place of the current one. The path field is changed first, so the old text
// and colour are saved for the case that BuildData throws; the form is prepared only after it
// succeeds.
void TfmXMLImportWizard::LoadPackage(const QString& fileName)
{
    const auto hourGlass = HourGlassScope();
    // Stored before loading, so the next file dialog starts at this file even if the package turns
    // out to be refused.
    if (FEnv.Settings && FEnv.Settings->VarByName(kImportPathVar))
        FEnv.Settings->SetVarValues(kImportPathVar, fileName);
    const QString oldText = edtXMLPackagePath->text();
    const QPalette oldPalette = edtXMLPackagePath->palette();
    edtXMLPackagePath->setText(QDir::toNativeSeparators(fileName));
    QPalette plain = edtXMLPackagePath->palette();
    plain.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    edtXMLPackagePath->setPalette(plain);
    // The columns name fields of the previous package's table, and a field such as IS_NESTED_RCP
    // may be absent from the next one. SetUpColumns creates them anew after a successful load.
    dgrImpObjects->Columns().Clear();
    const auto restore = [&] {
        edtXMLPackagePath->setText(oldText);
        edtXMLPackagePath->setPalette(oldPalette);
        ShowNothingLoaded();
    };
    try {
        FDM->BuildData(fileName);
    } catch (const EExchangeError& e) {
        // A package that cannot be imported here: nothing of it stays.
        restore();
        AppMessageBox(e.Message(), CONFMSG_ERROR);
        return;
    } catch (...) {
        // Other exceptions get the same cleanup but are passed on to the RunReported wrapper
        // around both callers of LoadPackage.
        restore();
        throw;
    }
    PrepareForm();
}

// Puts the window back to its state before a load. State 0 is set directly instead of being worked
// out from the model, so the label asks for a file whatever the failed load left behind.
void TfmXMLImportWizard::ShowNothingLoaded()
{
    pnlImpObjects->setVisible(false);
    lbPackageHeader->setVisible(false);
    RebuildResolverPages();
    pgcMain->setCurrentWidget(tsImpState);
    SetStateLabel(0);
    UpdateCommands();
}

void TfmXMLImportWizard::PrepareForm()
{
    // Done for the first package only; later loads keep the size and splitter position the user
    // has since chosen.
    if (!FIsPreparedForm) {
        FIsPreparedForm = true;
        resize(1024, 768);
        setWindowState(windowState() | Qt::WindowMaximized);
        // Lets the resize and maximising take effect first, because the splitter width read below
        // would otherwise still be that of the small starting window.
        QApplication::processEvents();
        bool ok = false;
        const int width = GridLayoutStore() ? GridLayoutStore()->ReadLayout(kLayoutSection, kPanelWidth).toInt(&ok) : 0;
        // The rest goes to the tabs, but at least 1 pixel: with a splitter 1900 wide, a stored 400
        // gives 400 and 1500, while a stored 2000 gives 2000 and 1. A missing or non-numeric value
        // leaves ok false and the sizes from BuildLayout in force.
        if (ok && width > 0)
            FSplitter->setSizes({width, std::max(1, FSplitter->width() - width)});
    }
    const bool recipes = FDM->GetMainImportType() == iotRcp;
    FRcpSeparator->setVisible(recipes);
    const TPackageInfo& info = FDM->PackageInfo();
    lbPackageHeader->setText(Fmt(LC("Общие сведения: дата экспорта - %s, имя пользователя - %s, имя компьютера - %s"), ExportTimeText(info),
                                 info.UserName(), info.CompName()));
    pnlImpObjects->setVisible(true);
    lbPackageHeader->setVisible(true);
    SetUpColumns();
    RefreshPages(true);
}

void TfmXMLImportWizard::SetUpColumns()
{
    TColumnsEh& columns = dgrImpObjects->Columns();
    columns.BeginUpdate();
    columns.Clear();
    // The column starts at its maximum width and can only be narrowed from there: SEL opens at 40
    // and shrinks to 30 at the least.
    const auto check = [&](const char* field, bool readOnly, int minWidth, int maxWidth, const QString& hint) {
        TColumnEh* c = columns.Add(QString::fromLatin1(field));
        c->SetCheckboxes(true);
        c->SetKeyList({QStringLiteral("1"), QStringLiteral("0")});
        c->SetReadOnly(readOnly);
        c->SetMinWidth(minWidth);
        c->SetMaxWidth(maxWidth);
        c->SetWidth(maxWidth);
        c->Title().SetHint(hint);
    };
    check("SEL", false, 30, 40, QStringLiteral("Выберите объекты для импорта"));
    TColumnEh* name = columns.Add(QStringLiteral("NAME"));
    name->SetReadOnly(true);
    name->SetWidth(300);
    // The column is added only when the loaded table has the field, so its presence depends on the
    // package.
    if (FDM->mdsImpObjects.FindField(QStringLiteral("IS_NESTED_RCP"))) {
        TColumnEh* nested = columns.Add(QStringLiteral("IS_NESTED_RCP"));
        nested->SetCheckboxes(true);
        nested->SetReadOnly(true);
        nested->SetMinWidth(30);
        nested->SetMaxWidth(125);
        nested->SetWidth(90);
        nested->Title().SetHint(QStringLiteral("Отмечены вложенные рецепты"));
    }
    check("STATE", true, 30, 90, QStringLiteral("Отмечены объекты, существующие в базе данных"));
    columns.EndUpdate();
}

// Returns null when the type has no tab, which callers use both to skip work and to decide whether
// a tab must be created.
TfmXMLConflictResolver* TfmXMLImportWizard::ResolverOf(TImportingObjectType type) const
{
    const auto it = FConflictResolverForms.find(type);
    return it == FConflictResolverForms.end() ? nullptr : it->second;
}

// With showAnalysis the user is taken to the analysis tab, as after a load or an import. Without
// it the current conflict tab stays in front, so that choosing an action for one object does not
// throw the user off the page.
void TfmXMLImportWizard::RefreshPages(bool showAnalysis)
{
    RebuildResolverPages();
    if (showAnalysis) {
        pgcMain->setCurrentWidget(tsImpState);
        UpdateStateLabel();
    }
    UpdateCommands();
}

// Makes the conflict tabs match the types in BadImpObjectList: remembers the active tab and its
// two current records, removes tabs whose type has gone, adds the missing ones, then restores the
// position. Tabs that remain are reused, not recreated.
void TfmXMLImportWizard::RebuildResolverPages()
{
    // Removing, adding and selecting tabs makes QTabWidget emit currentChanged. The flag makes
    // PageChanged ignore those signals, so pages are not reloaded halfway through; the scope guard
    // lowers it on an exception as well.
    FRebuildingPages = true;
    const auto done = ScopeExit([this] { FRebuildingPages = false; });
    FLastBadImpObjID = 0;
    FLastMatchObjID = 0;
    QWidget* active = pgcMain->currentWidget();
    if (active && active != tsImpState) {
        FLastShowImportObjType = TImportingObjectType(active->property(kPageType).toInt());
        if (TfmXMLConflictResolver* r = ResolverOf(FLastShowImportObjType)) {
            FLastBadImpObjID = r->DM().CurrBadObjID();
            FLastMatchObjID = r->DM().CurrMatchObjID();
        }
    } else {
        // Here iotPktHeader stands for no conflict tab to return to; the restoring step below
        // tests for it.
        FLastShowImportObjType = iotPktHeader;
    }
    const auto& bad = FDM->BadImpObjectList();
    // Runs backwards because removeTab shifts the later indices down: with tabs 1, 2 and 3,
    // removing 3 leaves 1 and 2 where they were.
    for (int i = pgcMain->count() - 1; i >= 1; --i) {
        QWidget* page = pgcMain->widget(i);
        const auto type = TImportingObjectType(page->property(kPageType).toInt());
        if (bad.count(type))
            continue;
        // removeTab only takes the page out of the tab widget without deleting it. The map entry
        // goes before the page, since the resolver is a child of the page and dies with it.
        pgcMain->removeTab(i);
        FConflictResolverForms.erase(type);
        delete page;
    }
    // Tabs are appended, so among those created in one pass the type with the highest enum value
    // comes first. A type that turns up in a later pass goes after the tabs already there.
    for (int t = int(iotFeedPrg); t >= int(iotPktHeader); --t) {
        const auto type = TImportingObjectType(t);
        const auto it = bad.find(type);
        if (it == bad.end() || ResolverOf(type))
            continue;
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("ts") + ImportingObjectTypeToStr(type));
        page->setProperty(kPageType, t);
        auto* box = new QVBoxLayout(page);
        box->setContentsMargins(0, 0, 0, 0);
        auto* resolver = new TfmXMLConflictResolver(page);
        resolver->SetImpObjType(type);
        box->addWidget(resolver);
        resolver->DM().OnChangedActionBadObject = [this](TImportingObjectHolder* h, TObjectAction o, TObjectAction n) {
            ActionChangedOnPage(h, o, n);
        };
        FConflictResolverForms[type] = resolver;
        pgcMain->addTab(page, it->second->Name());
    }
    if (FLastShowImportObjType != iotPktHeader)
        if (TfmXMLConflictResolver* r = ResolverOf(FLastShowImportObjType)) {
            // The resolver was created with the tab page as its parent, so parentWidget gives the
            // widget that the tab widget knows.
            pgcMain->setCurrentWidget(r->parentWidget());
            r->DM().SetCurrBadObjID(FLastBadImpObjID);
            r->DM().SetCurrMatchObjID(FLastMatchObjID);
        }
    // A resolver page that came to the front while its neighbour went shows its data.
    if (QWidget* now = pgcMain->currentWidget(); now && now != tsImpState)
        if (TfmXMLConflictResolver* r = ResolverOf(TImportingObjectType(now->property(kPageType).toInt())); r && !r->DM().IsLoaded()) {
            // PageChanged was held off by the flag, so a page that Qt brought forward has not been
            // loaded yet and must be filled here. A page already loaded is left alone, which keeps
            // the records just restored.
            const auto it = bad.find(r->ImpObjType());
            r->RefreshData(it == bad.end() ? nullptr : it->second);
        }
}

// Loads a conflict page each time the user opens it, so it shows the model's present list and not
// the one from its last visit. Index -1, which Qt reports when no tab is left, is ignored.
void TfmXMLImportWizard::PageChanged(int index)
{
    if (FRebuildingPages || index < 0)
        return;
    QWidget* page = pgcMain->widget(index);
    if (page == tsImpState) {
        UpdateStateLabel();
        return;
    }
    const auto type = TImportingObjectType(page->property(kPageType).toInt());
    if (TfmXMLConflictResolver* r = ResolverOf(type)) {
        const auto hourGlass = HourGlassScope();
        const auto it = FDM->BadImpObjectList().find(type);
        r->RefreshData(it == FDM->BadImpObjectList().end() ? nullptr : it->second);
    }
}

// The model learns of the new action at once, the tabs only from the event loop. Several changes
// in a row may queue several rebuilds, which is harmless since each works from the list as it then
// stands.
void TfmXMLImportWizard::ActionChangedOnPage(TImportingObjectHolder* badObj, TObjectAction oldAction, TObjectAction newAction)
{
    FDM->DoChangedActionBadObject(badObj, oldAction, newAction);
    // The page that told may be the one to go: the pages are rebuilt once its report has returned.
    QMetaObject::invokeMethod(this, [this] { RunReported([this] { RefreshPages(false); }); }, Qt::QueuedConnection);
}

void TfmXMLImportWizard::UpdateStateLabel()
{
    if (!FDM->IsLoadedPackage()) {
        SetStateLabel(0);
        return;
    }
    const bool bad = FDM->BadImpObjectsExists();
    // Bad objects outweigh a performed import: with any left the state is 3, whether or not an
    // import has run. Without them it is 2 after an import and 1 before.
    SetStateLabel(FDM->ImportPerformed() && !bad ? 2 : bad ? 3 : 1);
}

// Shows one of four states: 0 no package, 1 ready to import, 2 imported, and 3, or any other
// value, unresolved objects. The text is bold in all but state 0.
void TfmXMLImportWizard::SetStateLabel(int state)
{
    FImportState = state;
    QColor colour;
    QString text;
    switch (state) {
    case 0:
        colour = QColor(Qt::gray);
        text = LC("Выберите файл пакета данных программы \"Пабулон Оврант\" для выполнения операции импорта.");
        break;
    case 1:
        colour = QColor(0, 128, 0);
        text = Fmt(LC("Конфликты в данных не обнаружены. Для запуска процедуры импортирования нажмите кнопку \"%s\" на панели управления."),
                   acRunImport->text());
        break;
    case 2:
        colour = QColor(0, 128, 0);
        text = LC("Импортирование данных выполнено успешно!");
        break;
    default:
        colour = QColor(128, 0, 0);
        text = LC("Обнаружены незагруженные объекты. Для устранения проблем необходимо для каждого объекта во вкладках выше указать "
                  "действие, которое к нему следует применить.");
        break;
    }
    QFont f = lbImportState->font();
    f.setBold(state != 0);
    lbImportState->setFont(f);
    QPalette p = lbImportState->palette();
    p.setColor(QPalette::WindowText, colour);
    lbImportState->setPalette(p);
    lbImportState->setText(text);
}

void TfmXMLImportWizard::UpdateCommands()
{
    // Disabled during an import as well, so that the command cannot be started a second time while
    // one is running.
    acRunImport->setEnabled(FDM && FDM->IsLoadedPackage() && !FDM->IsImportingObjects());
    const bool recipes = FDM && FDM->IsLoadedPackage() && FDM->GetMainImportType() == iotRcp;
    // The current object is asked for only in a recipe package; otherwise it stays null and both
    // relation commands are disabled.
    const TImportingObjectHolder* current = recipes ? FDM->CurrObj() : nullptr;
    acSelNestedRcp->setVisible(recipes);
    acSelParentRcp->setVisible(recipes);
    acClearHighlightRcp->setVisible(recipes);
    acSelNestedRcp->setEnabled(current && current->HasChildRcp());
    acSelParentRcp->setEnabled(current && current->HasOwnerRcp());
    acClearHighlightRcp->setEnabled(recipes && FDM->IsObjHightlight());
}

// Checks the selection, imports with a progress window, then either keeps the wizard open with the
// conflicts or announces the change and closes. Both checks come before the wait window, so their
// messages appear without it.
void TfmXMLImportWizard::RunImport()
{
    if (!FDM->ExistsObjToImport()) {
        AppMessageBox(LC("Количество выбранных объектов для импорта ноль.\r\nВыберите объекты для импортирования!"), CONFMSG_ERROR);
        return;
    }
    QString msg;
    if (!FDM->CheckBeforeImporting(msg)) {
        AppMessageBox(msg, CONFMSG_ERROR);
        return;
    }
    std::unique_ptr<TfmWinWait> wait;
    TWaitCompletion::Start(this, wait, QString(), QString(), {});
    TWaitScope finish(wait);
    wait->InitProgress(FDM->ProgressStepCount(), 0, 0);
    // The callback refers to the local wait pointer, so it must not survive this method; the reset
    // guard below clears it on every way out. The null test covers steps reported after the wait
    // window is finished.
    FDM->OnProgressStep = [&wait] {
        if (wait)
            wait->Bump(1);
    };
    FDM->SetIsImportingObjects(true);
    UpdateCommands();
    const auto hourGlass = HourGlassScope();
    // Declared after wait and finish, hence destroyed before them: the callback is detached while
    // the pointer it uses still exists. It also re-enables the import command after a refusal or
    // an exception.
    const auto reset = ScopeExit([this] {
        FDM->OnProgressStep = nullptr;
        FDM->SetIsImportingObjects(false);
        UpdateCommands();
    });
    try {
        FDM->MakeImport(FGroupIDToImport);
    } catch (const EPackageRefused& e) {
        // Nothing was written (the import's one transaction): the user learns what of the package is refused.
        TWaitCompletion::Finish(wait);
        AppMessageBox(e.Message(), CONFMSG_ERROR);
        return;
    }
    // The pages are refreshed before the result is examined, so on failure the tabs with the
    // unresolved objects already stand behind the message.
    RefreshPages(true);
    if (FDM->BadImpObjectsExists()) {
        // The wait window is closed before the message box here and in the other outcomes, so it
        // does not stay up while the user reads.
        TWaitCompletion::Finish(wait);
        AppMessageBox(LC("Не удалось выполнить операцию."), CONFMSG_ERROR);
        return;
    }
    // Set before the dictionaries are reloaded and other windows told: the data is already
    // imported, and DoImport should report that even if one of those steps throws.
    FIsDataImported = true;
    if (FEnv.ReloadDictionaries)
        FEnv.ReloadDictionaries();
    if (wait)
        wait->Bump(1);
    // Follows the dictionary reload, so windows that react to the messages find the refreshed
    // dictionaries.
    TellOtherWindows();
    if (wait)
        wait->Bump(1);
    TWaitCompletion::Finish(wait);
    AppMessageBox(LC("Импортирование данных выполнено успешно!"), CONFMSG_INFO);
    accept();
}

// Broadcasts the message codes the model gives for the imported objects; without a broadcast hook
// in FEnv nothing is sent.
void TfmXMLImportWizard::TellOtherWindows()
{
    if (!FEnv.BroadcastMessage)
        return;
    for (const int message : FDM->ImportedObjectsMessages())
        FEnv.BroadcastMessage(message);
}
