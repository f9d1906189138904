/*
 * Shows the units of measure in a grid where names are edited in place, and turns the same window
 * into a small read-only picker in select mode. The constructor prepares the dataset, the column
 * and the two package actions; PrepareData fixes the unit to filter by before the base class opens
 * the list; UpdateActions then decides what can be used. FilterRecord and GetDefaultFiltered both
 * depend on that filter unit. Import and export work on the database, so edits pending in the grid
 * are written out before either runs.
 */
#include "dictionaries/reference/forms/MeasureDctBrowser.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/browsers/DctPackages.h"
#include "dictionaries/framework/storage/DctTransaction.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/storage/ReferenceListsStorage.h"
#include "localisation/LCStrings.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

TfmMeasureDct::TfmMeasureDct(const TBrowserArgs& args) : TfmAbstDctBrowser(args)
{
    setObjectName(QStringLiteral("fmMeasureDct"));
    TReferenceListsStorage::PrepareMeasures(fdsDct);
    fdsDct.AutoUpdateOptions.KeyFields = QStringLiteral("MEASURE_ID");
    fdsDct.AfterInsert = [this](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("MEASURE_NAME")).SetValue(GetDefaultNewObjectName());
    };
    // The list is kept in name order: read it again on the posted unit.
    fdsDct.AfterPost = [](TDataSet* ds) {
        RefreshDataSetKeepPosition(ds, QStringLiteral("MEASURE_ID"), ds->FieldByName(QStringLiteral("MEASURE_ID")).Value(),
                                   true);
    };
    dgrDDB->SetReadOnly(false);
    dgrDDB->SetEditing(true);
    // With whole-row selection off, a single cell can take the cursor, which editing in place
    // needs.
    dgrDDB->SetOption(dgRowSelect, false);
    AddGridColumn(dgrDDB, QStringLiteral("MEASURE_NAME"), QStringLiteral("Наименование"), 0, 0, false, false, 220);
    LeftPanel->hide();
    acLoadObjListFromXML = NewAction(this, "acLoadObjListFromXML", QStringLiteral("Загрузить объекты справочника из файла"),
                                     {.Icon = "document-open"});
    tbrMain->addAction(acLoadObjListFromXML);
    connect(acLoadObjListFromXML, &QAction::triggered, this, [this] { RunUserOperation([this] { LoadObjListFromXML(); }); });
    acSaveObjToXML = NewAction(this, "acSaveObjToXML", LC("Сохранить выделенный объект в файл"), {.Icon = "document-save-as"});
    tbrMain->addAction(acSaveObjToXML);
    connect(acSaveObjToXML, &QAction::triggered, this, [this] { SaveObjToXML(); });
}

void TfmMeasureDct::LoadObjListFromXML()
{
    const TDctPackageExchange& exchange = DctPackageExchangeOf(Context());
    // Checked here as well as in UpdateActions, because the method is public and can be called
    // without the action.
    if (!exchange.CanImport(0))
        return;
    // What is typed into the list is written before the import reads the database.
    fdsDct.CheckBrowseMode();
    // The list is read again only after a successful import; an empty or closed list has no key to
    // return to, so a null value is passed instead.
    if (exchange.Import(this, 0, 0))
        RefreshDataSetKeepPosition(&fdsDct, QStringLiteral("MEASURE_ID"), fdsDct.Active() && !fdsDct.IsEmpty()
                                                                                 ? fdsDct.FieldByName(QStringLiteral("MEASURE_ID")).Value()
                                                                                 : QVariant(),
                                   true);
}

void TfmMeasureDct::SaveObjToXML()
{
    if (!DataSetHasRecords(&fdsDct))
        return;
    // The package is read from the database: what was typed is saved first.
    if (!BrowserReadOnly()) {
        if (!ConfirmSaveBeforePackage())
            return;
        // The typed row is posted first and committed second; in the opposite order the row would
        // miss the commit and the package would be read without it.
        FlushDataSet(&fdsDct, false, false);
        CommitDctRetaining(fibtDct());
    }
    const std::vector<int> one{fdsDct.FieldByName(QStringLiteral("MEASURE_ID")).AsInteger()};
    SaveDctObjectsToPackage(DctPackageExchangeOf(Context()), this, Host().SettingsOrNull(), ClassName(), GetWindowCaption(),
                            one, fdsDct.FieldByName(QStringLiteral("MEASURE_NAME")).AsString());
}

int TfmMeasureDct::SelectMeasure(const TAppContext& context, int currentMeasureID)
{
    TParamStore params;
    // SelKey works in both directions: it brings in the present unit, and after the window closes
    // it holds the chosen one.
    params.SetVar(QStringLiteral("SelKey"), currentMeasureID);
    const TAbstDctBrowserParams r = ::ShowModalBrowser<TfmMeasureDct>(context, &params, bm4Select);
    return r.Canceled ? 0 : r.SelKey;
}

void TfmMeasureDct::InitBrowser()
{
    TfmAbstDctBrowser::InitBrowser();
    Flag |= dfSmartInsert;
    // Units are edited in the grid only.
    Commands().ShowAction(acEdit, false);
    if (TField* name = fdsDct.FindField(QStringLiteral("MEASURE_NAME")))
        name->SetSize(16);
}

void TfmMeasureDct::PrepareData()
{
    if (BrowseMode == bm4Select) {
        // The unit the value is kept in decides the offer; set before the
        // list opens so that the first reading is filtered already.
        auto* units = Context().Dct<TMeasureDct>(OwnedDct::MeasureDct);
        // The pointer stays null for key 0 and when the unit dictionary is not available;
        // GetDefaultFiltered then answers false and the picker offers the whole list.
        FObjMeasure = Params.SelKey != 0 && units ? units->GetByID(Params.SelKey) : nullptr;
    }
    TfmAbstDctBrowser::PrepareData();
    if (BrowseMode != bm4Select)
        return;
    FBrowserReadOnly = true;
    setWindowState(Qt::WindowNoState);
    setWindowFlag(Qt::Tool, true);
    resize(300, 300);
    tbrMain->hide();
    mmWindowMenu->hide();
    if (fdsDct.Active()) {
        fdsDct.Filtering().SetFiltered(GetDefaultFiltered());
        if (fdsDct.Filtering().Filtered())
            fdsDct.Filtering().RefreshFilter();
        // Positioning comes after filtering, so the cursor is placed among the rows that are
        // really offered.
        if (Params.SelKey != 0)
            fdsDct.Locate(KeyField(), Params.SelKey);
    }
}

void TfmMeasureDct::UpdateActions(QWidget* control)
{
    TfmAbstDctBrowser::UpdateActions(control);
    // Done after the base class call, so that whatever it decided for these four actions is
    // overridden.
    for (QAction* a : {acCopy, acEdit, acPrint, acWhatIsThis})
        a->setEnabled(false);
    // Without the exchange, or in a picker, there is nothing to import.
    const bool canImport = DctPackageExchangeOf(Context()).CanImport(0) && !BrowserIsSelectionMode() && !FBrowserReadOnly;
    acLoadObjListFromXML->setVisible(canImport);
    acLoadObjListFromXML->setEnabled(canImport);
    // Unlike import, export stays available in a read-only list; only the picker hides it, or the
    // lack of a writer for this class.
    acSaveObjToXML->setVisible(BrowseMode != bm4Select && DctPackageExchangeOf(Context()).CanWrite(ClassName()));
    acSaveObjToXML->setEnabled(acSaveObjToXML->isVisible() && DataSetHasRecords(&fdsDct));
}

void TfmMeasureDct::FilterRecord(TDataSet* dataSet, bool& accept)
{
    TfmAbstDctBrowser::FilterRecord(dataSet, accept);
    // The conversion test can only narrow the base class's verdict: a record already rejected
    // there stays rejected even if its unit is convertible.
    if (accept && FObjMeasure)
        accept = FObjMeasure->CanConvertTo(dataSet->FieldByName(QStringLiteral("MEASURE_ID")).AsInteger(), true);
}

QString TfmMeasureDct::GetWindowCaption() const { return LCKey(QStringLiteral("MEASURES")); }

QString TfmMeasureDct::GetDefaultNewObjectName() const { return LC("Новая ед. изм."); }
