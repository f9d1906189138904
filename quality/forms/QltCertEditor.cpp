/*
 * Edits the quality analyses of one recipe, with their nutrient lists, certificate attributes and
 * safety template. Edits go through one store on the window's own transaction as soon as they are
 * posted, and done() commits or rolls back the whole. PrepareData reads the recipe and then the
 * analyses; ReloadAnalyses refills the top grid and ShowCurrent the lists below it. FCurrAnalyzeID
 * names the analysis those lists belong to, 0 for none, and FFilling keeps the table events quiet
 * while the code itself fills the analyses. The premix window differs only in how an analysis is
 * filled from the recipe.
 */
#include "quality/forms/QltCertEditor.h"

#include "core/Logger.h"
#include "core/forms/GridUtils.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/GridTypes.h"
#include "quality/forms/QltCertGrids.h"
#include "quality/forms/QltCertInfoPanel.h"
#include "quality/forms/QltSafetyRows.h"
#include "quality/analyses/QltAnalysisInput.h"
#include "quality/analyses/QltCertAccess.h"
#include "quality/storage/QltAnalysesStore.h"
#include "quality/storage/QltCertRecipeReads.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace {

// A nutrient value on a light green, as a value to be typed.
const QColor clMoneyGreen(192, 220, 192);

} // namespace

// The store works on the transaction's handle, so the transaction has to be made first. It stays
// open for the life of the window, until done() ends it.
TfmAbstQltCertEditor::TfmAbstQltCertEditor(TFbDatabase* db, TAccessType access, QWidget* parent)
    : QDialog(parent), FDb(db)
{
    FReadOnly = QltCertOpening(access) == TQltCertOpening::ReadOnly;
    FTran = std::make_unique<TQltEditTransaction>(db);
    FStore = std::make_unique<TQltAnalysesStore>(db, FTran->Get());
}

// Defined here, where the transaction and the store are complete types, as unique_ptr needs to
// destroy them.
TfmAbstQltCertEditor::~TfmAbstQltCertEditor() = default;

// Reads only the recipe's number, for the title, and builds the controls. The window stays empty
// until PrepareData is called, after whatever FEnv offers has been set, since ReadRecipe takes its
// source from there.
TfmMixedFeedQltCertEditor::TfmMixedFeedQltCertEditor(TFbDatabase* db, int rcpID, std::optional<int> clientID,
                                                     TAccessType access, QWidget* parent)
    : TfmAbstQltCertEditor(db, access, parent), FRcpID(rcpID), FClientID(clientID),
      FTables(std::make_unique<TQltCertTables>())
{
    setObjectName(QStringLiteral("fmMixedFeedQltCertEditor"));
    setWindowTitle(LC("Качественное удостоверение рецепта № ") + FStore->RcpNumber(rcpID));
    BuildLayout();
}

TfmMixedFeedQltCertEditor::~TfmMixedFeedQltCertEditor()
{
    // The grids let go of the tables before the tables go.
    for (TDBGridEh* grid : {dgrDDB, dgrAnalyzeQlt, dgrSuppQlt, dgrBAV})
        grid->SetDataSource(nullptr);
}

// Common set-up of the editable grids. Read-only access is applied here, so a grid made this way
// needs no further check; row selection is off so that single cells can be entered.
TDBGridEh* TfmMixedFeedQltCertEditor::MakeGrid(QWidget* parent, TDataSource* source, const QString& name)
{
    TDBGridEh* grid = CreatePostingGrid(parent, source, name);
    grid->SetEditing(!FReadOnly);
    grid->SetReadOnly(FReadOnly);
    grid->SetOption(dgRowSelect, false);
    return grid;
}

// Creates the controls, binds the grids to the tables of FTables and connects the events. Nothing
// is read from the database here.
void TfmMixedFeedQltCertEditor::BuildLayout()
{
    auto* main = new QVBoxLayout(this);
    auto* commands = new QHBoxLayout;
    const auto button = [this, commands](QPushButton*& b, const char* name, const QString& text) {
        b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // As a tool bar's buttons: the grid last used keeps the focus, so
        // that the commands know which list they act on.
        b->setFocusPolicy(Qt::NoFocus);
        commands->addWidget(b);
    };
    button(btnAdd, "btnAdd", LC("Добавить"));
    button(btnCopy, "btnCopy", LC("Копировать"));
    button(btnDelete, "btnDelete", LC("Удалить"));
    commands->addStretch();
    main->addLayout(commands);

    auto* analyses = new TDataSource(this);
    analyses->SetDataSet(&FTables->Analyses());
    dgrDDB = MakeGrid(this, analyses, QStringLiteral("dgrDDB"));
    TQltCertTables::SetupAnalysisColumns(dgrDDB);
    // The client is chosen in the clients' dictionary (the ellipsis, or Ctrl+Enter).
    if (TColumnEh* client = dgrDDB->Columns().FindByField(QStringLiteral("CLIENT_NAME")); client && !FReadOnly) {
        client->SetButtonStyle(cbsEllipsis);
        client->OnEditButtonClick = [this](TDBGridEh*, TColumnEh*, bool& handled) {
            handled = true;
            ChooseClient();
        };
    }
    main->addWidget(dgrDDB, 2);
    pnQltCertInfo = new TQltCertInfoPanel(FReadOnly, this);
    main->addWidget(pnQltCertInfo);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tcQltTypes = new QTabWidget(PageControl1);
    tcQltTypes->setObjectName(QStringLiteral("tcQltTypes"));
    // The main list comes first, then the supplementary one; the same flag picks the table, the
    // grid's name and the member that keeps it.
    for (const bool supplementary : {false, true}) {
        auto* source = new TDataSource(this);
        source->SetDataSet(&FTables->Rows(supplementary));
        TDBGridEh* grid = MakeGrid(tcQltTypes, source,
                                   supplementary ? QStringLiteral("dgrSuppQlt") : QStringLiteral("dgrAnalyzeQlt"));
        TQltCertTables::SetupQltColumns(grid);
        // The value to be typed stands on green, a value outside the
        // recipe's limits in red.
        grid->Events().OnGetCellParams = [this, supplementary](TDBGridEh*, TColumnEh* column, TColCellParamsEh& p) {
            if (!column || column->FieldName() != QLatin1String("QLT_VAL"))
                return;
            const TMemTableEh& t = FTables->Rows(supplementary);
            if (p.Row < 0 || p.Row >= t.Rows().DisplayRowCount())
                return;
            // The row being painted is mostly not the current one. For the life of this scope
            // FieldByName reads row p.Row, so the range check above has to come first and the
            // three values have to be read inside it.
            const TDataSet::TRecordScope painted(t, p.Row);
            const double value = t.FieldByName(QStringLiteral("QLT_VAL")).AsFloat();
            const double min = t.FieldByName(QStringLiteral("QLT_MIN")).AsFloat();
            const double max = t.FieldByName(QStringLiteral("QLT_MAX")).AsFloat();
            // A maximum of 0 means no upper limit, and the limits themselves are allowed. With 10
            // to 15, the values 10 and 15 stay plain while 9 and 16 turn red; with 10 to 0, 16 is
            // plain and 9 still red.
            if ((max > 0 && value > max) || value < min)
                p.FontColor = Qt::red;
            // A selected or focused cell keeps the grid's own background, so the cursor stays
            // visible; the red font applies there as well.
            if (!(p.State & gdSelected) && !(p.State & gdFocused))
                p.Background = clMoneyGreen;
        };
        (supplementary ? dgrSuppQlt : dgrAnalyzeQlt) = grid;
    }
    // The order of the tabs is fixed: DeleteCurrent and AddQltByHand compare the index with 1 for
    // the supplementary list and 2 for the active substances, and ReadRecipe renames tab 0.
    tcQltTypes->addTab(dgrAnalyzeQlt, LC("Показатели качества"));
    tcQltTypes->addTab(dgrSuppQlt, LC("Дополнительные"));
    // The recipe's biologically active substances: what is typed there is
    // not stored (the rows belong to no analysis).
    auto* bav = new TDataSource(this);
    bav->SetDataSet(&FTables->Bav());
    dgrBAV = CreatePostingGrid(tcQltTypes, bav, QStringLiteral("dgrBAV"));
    // Read-only whatever the access, which is why MakeGrid is not used for this grid.
    dgrBAV->SetReadOnly(true);
    dgrBAV->SetOption(dgRowSelect, false);
    TQltCertTables::SetupQltColumns(dgrBAV);
    tcQltTypes->addTab(dgrBAV, LC("БАВ"));
    PageControl1->addTab(tcQltTypes, LC("Показатели качества"));
    PageControl1->widget(0)->setObjectName(QStringLiteral("tsQlt"));
    // The safety control: the template of the analysis and its rows.
    auto* safety = new QWidget(PageControl1);
    safety->setObjectName(QStringLiteral("tsSafety"));
    auto* safetyColumn = new QVBoxLayout(safety);
    auto* templates = new QHBoxLayout;
    templates->addWidget(new QLabel(LC("Шаблон протокола:"), safety));
    cbSafetyTemplate = new QComboBox(safety);
    cbSafetyTemplate->setObjectName(QStringLiteral("cbSafetyTemplate"));
    cbSafetyTemplate->setMinimumWidth(220);
    templates->addWidget(cbSafetyTemplate);
    btnAddTemplate = new QPushButton(QStringLiteral("+"), safety);
    btnAddTemplate->setObjectName(QStringLiteral("btnAddTemplate"));
    btnRemoveTemplate = new QPushButton(QStringLiteral("-"), safety);
    btnRemoveTemplate->setObjectName(QStringLiteral("btnRemoveTemplate"));
    templates->addWidget(btnAddTemplate);
    templates->addWidget(btnRemoveTemplate);
    templates->addStretch();
    safetyColumn->addLayout(templates);
    pnSafety = new TQltSafetyRows(FStore.get(), FReadOnly, safety);
    safetyColumn->addWidget(pnSafety, 1);
    PageControl1->addTab(safety, LC("Контроль безопасности"));
    main->addWidget(PageControl1, 3);

    auto* closing = new QHBoxLayout;
    closing->addStretch();
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(LC("Отмена"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    closing->addWidget(btnOk);
    closing->addWidget(btnCancel);
    main->addLayout(closing);
    resize(820, 620);

    connect(btnAdd, &QPushButton::clicked, this, &TfmMixedFeedQltCertEditor::AddAnalysis);
    connect(btnCopy, &QPushButton::clicked, this, &TfmMixedFeedQltCertEditor::CopyAnalysis);
    connect(btnDelete, &QPushButton::clicked, this, &TfmMixedFeedQltCertEditor::DeleteCurrent);
    connect(btnAddTemplate, &QPushButton::clicked, this, &TfmMixedFeedQltCertEditor::AddTemplate);
    connect(btnRemoveTemplate, &QPushButton::clicked, this, &TfmMixedFeedQltCertEditor::RemoveTemplate);
    // activated is sent only for a choice of the user, unlike currentIndexChanged, so setting the
    // index from code does not write a template back to the analysis.
    connect(cbSafetyTemplate, QOverload<int>::of(&QComboBox::activated), this,
            &TfmMixedFeedQltCertEditor::TemplateChosen);
    // Both buttons, like Esc and the window's close button, end in done(), the one place where the
    // transaction is finished.
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Moving to another analysis refreshes the lists below. The comparison of keys skips scrolls
    // that stay on the same analysis, and FFilling those caused by ReloadAnalyses, which calls
    // ShowCurrent itself.
    FTables->Analyses().AfterScroll = [this](TDataSet*) {
        if (!FFilling && FTables->CurrentKey() != FCurrAnalyzeID)
            ShowCurrent();
    };
    FTables->Analyses().AfterPost = [this](TDataSet*) { AnalysisPosted(); };
    FTables->Rows(false).AfterPost = [this](TDataSet*) { QltRowPosted(false); };
    FTables->Rows(true).AfterPost = [this](TDataSet*) { QltRowPosted(true); };

    // The grids have been made read-only by MakeGrid already; with OK disabled too, the window is
    // left by cancelling.
    if (FReadOnly) {
        for (QPushButton* b : {btnAdd, btnCopy, btnDelete, btnAddTemplate, btnRemoveTemplate, btnOk})
            b->setEnabled(false);
        cbSafetyTemplate->setEnabled(false);
    }
}

// Reads the recipe anew and sets what depends on it: the guaranteed mode, the caption of the first
// tab and the unit factors. Without a source in FEnv, or after a failure, FRecipe stays empty and
// the window works in the ordinary mode.
void TfmMixedFeedQltCertEditor::ReadRecipe()
{
    FRecipe.reset();
    try {
        if (FEnv.Recipes)
            FRecipe = ReadQltCertRecipe(*FEnv.Recipes, FDb, FTran->Get(), FRcpID);
    } catch (const std::exception& e) {
        // The analyses still open, as those of a recipe not read.
        ShowFailure(e);
    }
    isNewSert = FRecipe && FRecipe->GuaranteedMode;
    tcQltTypes->setTabText(0, isNewSert ? LC("Гарантированные") : LC("Показатели качества"));
    // The function takes a copy of the recipe, so the tables do not depend on FRecipe, which the
    // next ReadRecipe resets.
    if (FRecipe)
        FTables->SetUnitFactors([recipe = *FRecipe](int qltID) { return recipe.UnitFactor(qltID); });
}

// The order matters: the recipe decides how a first analysis is filled and supplies the unit
// factors and certificate defaults, so it is read before everything else. A failure in any later
// step is shown and leaves the window open with what was loaded up to then.
void TfmMixedFeedQltCertEditor::PrepareData()
{
    try {
        ReadRecipe();
        // A recipe without an analysis gets one dated today, except in read-only mode. It exists
        // only in the open transaction, so cancelling the window removes it again.
        if (FStore->Analyses(FRcpID).empty() && !FReadOnly) {
            const int key = FStore->AddNewAnalysis(FRcpID, FClientID, QDate::currentDate());
            FillAnalysisQltFromRcp(key);
        }
        FTables->FillProdTypes(FStore->ProdTypes());
        FTables->FillBav(FStore->BavRows(FRcpID));
        // A recipe without its certificate row starts one from its
        // product, written with the rest on OK.
        if (FRecipe && !FStore->HasCertInfo(FRcpID)) {
            pnQltCertInfo->Show(FRecipe->Defaults, FStore->Fillers());
            // Without the mark, done() would write the defaults only after a change by the user.
            if (!FReadOnly)
                pnQltCertInfo->MarkChanged();
        }
        else
            pnQltCertInfo->Show(FStore->CertInfo(FRcpID), FStore->Fillers());
        ReloadAnalyses(0);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

// isNewSert is true only when ReadRecipe got a recipe, so FRecipe is dereferenced here without a
// check.
void TfmMixedFeedQltCertEditor::FillAnalysisQltFromRcp(int pkgenID)
{
    if (isNewSert)
        FStore->FillGuaranteedFromRcp(pkgenID, FRcpID, FRecipe->GuaranteedQlts, FEnv.AutoBuildSuppQltList);
    else
        FStore->FillFromRcp(pkgenID, FRcpID);
}

// Reads the analyses again, refills the grid with selectKey as the row to select, and shows the
// lists of the analysis that is current afterwards. Replacing FAnalyses makes every pointer got
// from StoredAnalysis invalid.
void TfmMixedFeedQltCertEditor::ReloadAnalyses(int selectKey)
{
    FAnalyses = FStore->Analyses(FRcpID);
    {
        // The guard covers the filling alone and is lifted even if that throws; left set, it would
        // make later posts and scrolls go unnoticed.
        FFilling = true;
        const auto done = ScopeExit([this] { FFilling = false; });
        FTables->FillAnalyses(FAnalyses, selectKey);
    }
    btnCopy->setEnabled(!FReadOnly && !FAnalyses.empty());
    btnDelete->setEnabled(!FReadOnly && !FAnalyses.empty());
    // Called directly because AfterScroll was silenced during the filling, and also when the key
    // is unchanged, since the rows may have changed.
    ShowCurrent();
}

// Finds the analysis as last read or written. Returns null for an unknown key, such as the 0 of an
// empty grid; otherwise the pointer leads into FAnalyses and lasts until the next reload.
TQltAnalysis* TfmMixedFeedQltCertEditor::StoredAnalysis(int key)
{
    const auto it = std::find_if(FAnalyses.begin(), FAnalyses.end(), [key](const TQltAnalysis& a) { return a.PkgenID == key; });
    return it == FAnalyses.end() ? nullptr : &*it;
}

// Brings all dependent controls to the analysis under the cursor. The key is stored first because
// the steps below read FCurrAnalyzeID; with 0 both lists are emptied and no template is selected.
void TfmMixedFeedQltCertEditor::ShowCurrent()
{
    FCurrAnalyzeID = FTables->CurrentKey();
    try {
        // An analysis whose main list is empty is filled from the recipe
        // whenever it becomes current.
        if (FCurrAnalyzeID != 0 && !FReadOnly && FStore->Rows(FCurrAnalyzeID, false).empty())
            FillAnalysisQltFromRcp(FCurrAnalyzeID);
        FillQltGrid(false);
        FillQltGrid(true);
        FillSafetyTemplateCombo();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

// Reloads one nutrient list from the store; no current analysis gives an empty list. selectQltID
// names the row to go back to.
void TfmMixedFeedQltCertEditor::FillQltGrid(bool supplementary, int selectQltID)
{
    FTables->FillRows(supplementary,
                      FCurrAnalyzeID != 0 ? FStore->Rows(FCurrAnalyzeID, supplementary) : std::vector<TQltAnalysisRow>{},
                      selectQltID);
}

// Rebuilds the list of templates, selects the one of the current analysis and shows its rows. The
// signals are blocked because clearing and adding items moves the index.
void TfmMixedFeedQltCertEditor::FillSafetyTemplateCombo()
{
    const QSignalBlocker block(cbSafetyTemplate);
    cbSafetyTemplate->clear();
    cbSafetyTemplate->addItem(LC("Не выбран"), 0);
    for (const auto& [id, name] : FStore->Templates())
        cbSafetyTemplate->addItem(name, id);
    int current = 0;
    // Read from the store and not from FAnalyses, as SetAnalysisTemplate writes to the store
    // without touching that list.
    if (FCurrAnalyzeID != 0)
        if (std::optional<TQltAnalysis> a = FStore->Analysis(FCurrAnalyzeID); a && a->SttID)
            current = *a->SttID;
    // findData gives -1 for an id that is not listed; max turns it into 0, the entry for no
    // template.
    cbSafetyTemplate->setCurrentIndex(std::max(0, cbSafetyTemplate->findData(current)));
    pnSafety->ShowTemplate(current);
}

// One button serves two lists: with the focus among the nutrient tabs it adds a nutrient,
// otherwise an analysis. The new analysis is filled before the reload, which makes it current and
// reads its rows.
void TfmMixedFeedQltCertEditor::AddAnalysis()
{
    if (NutrientGridActive()) {
        AddQltByHand();
        return;
    }
    try {
        const int key = FStore->AddNewAnalysis(FRcpID, FClientID, QDate::currentDate());
        FillAnalysisQltFromRcp(key);
        ReloadAnalyses(key);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

// The store returns the key of the copy, and the reload makes that copy current.
void TfmMixedFeedQltCertEditor::CopyAnalysis()
{
    if (FCurrAnalyzeID == 0)
        return;
    try {
        ReloadAnalyses(FStore->CopyAnalysis(FCurrAnalyzeID));
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TfmMixedFeedQltCertEditor::DeleteCurrent()
{
    const auto confirmed = [](const QString& name) {
        return AppMessageBox(Fmt(LC("Удалить %s?"), name.trimmed()), CONFMSG_QUESTION, TMsgButtons::YesNo) ==
               TMsgAnswer::Yes;
    };
    try {
        // The nutrient list in use deletes its row, else the analysis goes.
        if (NutrientGridActive()) {
            // The active substances belong to no analysis: nothing to delete.
            if (tcQltTypes->currentIndex() == 2)
                return;
            const bool supplementary = tcQltTypes->currentIndex() == 1;
            const TMemTableEh& rows = FTables->Rows(supplementary);
            // A key of 0 means the list has no current row; nothing is asked or deleted then.
            if (const int qltID = FTables->CurrentQltID(supplementary); qltID != 0 && FCurrAnalyzeID != 0) {
                if (!confirmed(rows.FieldByName(QStringLiteral("QLT_NAME")).AsString()))
                    return;
                FStore->DeleteRow(FCurrAnalyzeID, qltID);
                FillQltGrid(supplementary);
            }
            return;
        }
        if (FCurrAnalyzeID == 0)
            return;
        if (!confirmed(FTables->Analyses().FieldByName(QStringLiteral("ANALYZE_ID")).AsString()))
            return;
        // Deleted within the open transaction only, so cancelling the window brings the analysis
        // back.
        FStore->DeleteAnalysis(FCurrAnalyzeID);
        // The certificate's attributes typed so far stay as typed.
        ReloadAnalyses(0);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TfmMixedFeedQltCertEditor::AddTemplate()
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, LC("Новый шаблон"), LC("Наименование шаблона:"),
                                               QLineEdit::Normal, LC("Новый шаблон"), &ok);
    if (!ok)
        return;
    try {
        const int id = FStore->AddTemplate(name);
        // The new template is given to the current analysis at once, so the refilled combo box
        // below shows it selected; without an analysis it is only added to the list.
        if (FCurrAnalyzeID != 0)
            FStore->SetAnalysisTemplate(FCurrAnalyzeID, id);
        FillSafetyTemplateCombo();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

// Removes the template selected in the combo box; the entry for no template has the id 0 and is
// skipped. The current analysis is passed along to the store.
void TfmMixedFeedQltCertEditor::RemoveTemplate()
{
    const int id = cbSafetyTemplate->currentData().toInt();
    if (id == 0)
        return;
    try {
        FStore->RemoveTemplate(id, FCurrAnalyzeID);
    } catch (const ESafetyTemplateInUse& e) {
        // Caught ahead of the general handler, so that a template still in use gives a warning and
        // not a failure message.
        AppMessageBox(e.Message(), CONFMSG_WARNING);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    // Runs after a refusal too, so the combo box always ends up matching the store.
    FillSafetyTemplateCombo();
}

// Writes the user's choice to the current analysis, then reads it back, which also changes the
// safety rows to the new template. The entry for no template passes 0.
void TfmMixedFeedQltCertEditor::TemplateChosen(int index)
{
    if (FCurrAnalyzeID == 0)
        return;
    try {
        FStore->SetAnalysisTemplate(FCurrAnalyzeID, cbSafetyTemplate->itemData(index).toInt());
        FillSafetyTemplateCombo();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

// Takes over a row posted in the analyses grid: the columns of the grid are laid over the stored
// analysis, the result is written to the store, and only after that succeeds is the copy in
// FAnalyses replaced.
void TfmMixedFeedQltCertEditor::AnalysisPosted()
{
    if (FFilling || FReadOnly)
        return;
    const int key = FTables->CurrentKey();
    TQltAnalysis* stored = StoredAnalysis(key);
    if (!stored)
        return;
    const TQltAnalysis edited = FTables->CurrentAnalysis(*stored);
    try {
        FStore->UpdateAnalysis(edited);
        // Compared before the stored copy is overwritten, since afterwards both would be equal.
        // With 2 stored and 4 typed the flag is true and the certificate's code follows the new
        // type; a change of the date alone leaves the code as it is.
        const bool prodTypeChanged = edited.ProdTypeID != stored->ProdTypeID;
        *stored = edited;
        if (prodTypeChanged)
            ProdTypeChanged(edited.ProdTypeID);
    } catch (const std::exception& e) {
        // The handler runs inside the table's own Post, so the refill waits for the event loop.
        // With this as the timer's context, the call is dropped if the window is gone by then.
        ShowFailure(e);
        // The row shows again what is stored, once the grid has let go of it.
        QTimer::singleShot(0, this, [this, key] { ReloadAnalyses(key); });
    }
}

// Writes a posted nutrient row to the current analysis, value and limits together. After a failure
// only the list concerned is read again, later and on the same nutrient, for the reason given in
// AnalysisPosted.
void TfmMixedFeedQltCertEditor::QltRowPosted(bool supplementary)
{
    if (FFilling || FReadOnly || FCurrAnalyzeID == 0)
        return;
    const TQltAnalysisRow row = FTables->CurrentRow(supplementary);
    try {
        FStore->SetRow(FCurrAnalyzeID, row.QltID, row.Value, row.Min, row.Max);
    } catch (const std::exception& e) {
        ShowFailure(e);
        QTimer::singleShot(0, this, [this, supplementary, id = row.QltID] { FillQltGrid(supplementary, id); });
    }
}

// Ends the transaction before the window closes: accepting commits, while cancelling or read-only
// access rolls back. If writing or committing fails, the error is shown and the window stays open
// with its data. A transaction no longer active is left alone and the window simply closes.
void TfmMixedFeedQltCertEditor::done(int result)
{
    try {
        if (FTran->Active()) {
            if (result == QDialog::Accepted && !FReadOnly) {
                // The certificate's attributes go with the analyses.
                if (pnQltCertInfo->Changed())
                    FStore->WriteCertInfo(FRcpID, pnQltCertInfo->Info());
                FTran->Commit();
            }
            else
                FTran->Rollback();
        }
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    QDialog::done(result);
}

// Tells which list the add and delete buttons act on. A cell editor inside a grid counts, being a
// descendant of the tabs; the safety page does not, and without any focus the analyses are meant.
bool TfmMixedFeedQltCertEditor::NutrientGridActive() const
{
    const QWidget* focused = QApplication::focusWidget();
    return focused && tcQltTypes->isAncestorOf(focused);
}

// Adds a nutrient picked by the user to the current analysis. Does nothing without a picker in
// FEnv, without an analysis or in read-only mode.
void TfmMixedFeedQltCertEditor::AddQltByHand()
{
    if (!FEnv.SelectQlt || FReadOnly || FCurrAnalyzeID == 0)
        return;
    // The supplementary tab adds to its list; the main one and the active
    // substances' tab add to the main list.
    const int tab = tcQltTypes->currentIndex();
    const bool supplementary = tab == 1;
    try {
        TMemTableEh& shown = tab == 2 ? FTables->Bav() : FTables->Rows(supplementary);
        // An unfinished cell is committed and its row posted before the list is refilled, which
        // would otherwise drop the typed value. The post reaches the store through QltRowPosted.
        if (TDBGridEh* grid = qobject_cast<TDBGridEh*>(tcQltTypes->currentWidget()); grid && grid->InplaceEditor())
            grid->CommitEditor();
        if (shown.IsEditing())
            shown.Post();
        // The picker is given the nutrient of the current row, or 0 for an empty list, and returns
        // 0 when none was chosen.
        const int current = shown.IsEmpty() ? 0 : shown.FieldByName(QStringLiteral("QLT_ID")).AsInteger();
        const int chosen = FEnv.SelectQlt(current);
        if (chosen == 0)
            return;
        // The last argument says whether the main list is meant. From tab 1 it is false; from tabs
        // 0 and 2 it is true, and from tab 2 the view then changes to the main list, where the new
        // row is.
        FStore->AddAnalysisQlts(FCurrAnalyzeID, FRcpID, {chosen}, !supplementary);
        FillQltGrid(supplementary, chosen);
        if (tab == 2)
            tcQltTypes->setCurrentIndex(0);
    } catch (const std::exception&) {
        // A nutrient that cannot be added is left out, as when none was chosen.
    }
}

// Lets the user pick a client for the current analysis. The key is kept beforehand so that the
// reload at the end returns to the same row.
void TfmMixedFeedQltCertEditor::ChooseClient()
{
    if (!FEnv.SelectClient || FReadOnly || FCurrAnalyzeID == 0)
        return;
    const int key = FCurrAnalyzeID;
    TMemTableEh& analyses = FTables->Analyses();
    try {
        const TField& current = analyses.FieldByName(QStringLiteral("CLIENT_ID"));
        const int chosen = FEnv.SelectClient(current.IsNull() ? 0 : current.AsInteger());
        // Leaves without the reload, as nothing in the row has changed.
        if (chosen == 0)
            return;
        if (!analyses.IsEditing())
            analyses.Edit();
        analyses.FieldByName(QStringLiteral("CLIENT_ID")).SetValue(chosen);
        // No store call is needed here: the post fires AnalysisPosted, which writes the row.
        analyses.Post();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    // The row shows the chosen client's name.
    QTimer::singleShot(0, this, [this, key] { ReloadAnalyses(key); });
}

// Puts the code that goes with a product type into the certificate panel. A type for which
// OkpOfProdType gives no code leaves the present one in place.
void TfmMixedFeedQltCertEditor::ProdTypeChanged(int prodTypeID)
{
    // Without its recipe read, the recipe's own code is not known.
    if (prodTypeID == 4 && !FRecipe)
        return;
    if (const std::optional<QString> okp = OkpOfProdType(prodTypeID, FRecipe ? FRecipe->Okp : QString()))
        pnQltCertInfo->SetOkp(*okp);
}

// The premix filling applies to a premix with guaranteed group 0 and also when the recipe could
// not be read. A premix with group 7, for example, takes the compound feed's way, where isNewSert
// still decides between guaranteed and ordinary nutrients.
void TfmPremixQltCertEditor::FillAnalysisQltFromRcp(int pkgenID)
{
    // A recipe that is no premix, or whose product has guaranteed
    // nutrients, is filled as a compound feed.
    if (Recipe() && (!Recipe()->IsPremix || Recipe()->GuaranteedGroupID != 0)) {
        TfmMixedFeedQltCertEditor::FillAnalysisQltFromRcp(pkgenID);
        return;
    }
    FStore->FillPremixFromRcp(pkgenID, RcpID());
}
