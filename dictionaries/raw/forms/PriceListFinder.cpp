/*
 * Finds price lists by folder, period and name, and asks for the workbook and start cells of an
 * Excel import. In the finder, Reopen loads the lists below FParentID for the period into an
 * in-memory table, while the two text fields only refilter the rows already loaded. The period
 * lives in the shared price-list dictionary rather than in the dialog, so SetPeriod writes it
 * there before reloading. PrepareToShow opens the table for the first time, and until then
 * GroupChanged merely notes the folder. Both dialogs hand their results back through Params in
 * bbOKClick.
 */
#include "dictionaries/raw/forms/PriceListFinder.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/VersionInfo.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/forms/PriceListDM.h"
#include "dictionaries/raw/storage/RawListsStorage.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/xlsx/XlsxReader.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// A date of 0 or below stands for an open end of the period and is shown as "...".
QString DateText(TDateTime d) { return d > 0 ? DateTimeToQt(d).date().toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("..."); }

} // namespace

// ---------------------------------------------------------------- the finder

TfmFilterPriceDlg::TfmFilterPriceDlg(const TAppContext& context, QWidget* parent) : TfmContextDlg(context, parent)
{
    setObjectName(QStringLiteral("fmFilterPriceDlg"));
    setWindowTitle(LC("Выберите прайс-лист"));
    resize(820, 520);
    auto* layout = new QVBoxLayout(InfoPanel);
    auto* top = new QHBoxLayout;
    auto* gbFind = new QGroupBox(LC("Искать прайс-лист"), InfoPanel);
    auto* findForm = new QFormLayout(gbFind);
    edtClient = new QLineEdit(gbFind);
    edtClient->setObjectName(QStringLiteral("edtClient"));
    edtPrice = new QLineEdit(gbFind);
    edtPrice->setObjectName(QStringLiteral("edtPrice"));
    findForm->addRow(LC("По имени клиента:"), edtClient);
    findForm->addRow(LC("По названию прайс-листа:"), edtPrice);
    auto* gbPeriod = new QGroupBox(LC("Период выборки"), InfoPanel);
    auto* periodLayout = new QVBoxLayout(gbPeriod);
    lblPeriod = new QLabel(gbPeriod);
    btnSelPeriod = new QPushButton(LC("Период выборки прайс-листов"), gbPeriod);
    periodLayout->addWidget(lblPeriod);
    periodLayout->addWidget(btnSelPeriod);
    top->addWidget(gbFind, 2);
    top->addWidget(gbPeriod, 1);
    layout->addLayout(top);

    auto* splitter = new QSplitter(InfoPanel);
    auto* treePanel = new QWidget(splitter);
    auto* treeLayout = new QVBoxLayout(treePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->addWidget(new QLabel(LC("Группы"), treePanel));
    frmGroups = new TfrmGroups(context, treePanel);
    treeLayout->addWidget(frmGroups, 1);
    dgrPriceList = new TDBGridEh(splitter);
    dgrPriceList->setObjectName(QStringLiteral("dgrPriceList"));
    splitter->addWidget(treePanel);
    splitter->addWidget(dgrPriceList);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    // Reopen fills its rows by position, so the order of these nine fields must match the order of
    // values there. Adding or moving a field means changing both places.
    fdsGroups.AddField(QStringLiteral("SEL"), ftInteger);
    fdsGroups.AddField(QStringLiteral("HOT_RAW_LIST_ID"), ftInteger);
    fdsGroups.AddField(QStringLiteral("PARENT"), ftInteger);
    fdsGroups.AddField(QStringLiteral("CLIENT_ID"), ftInteger);
    fdsGroups.AddField(QStringLiteral("IS_ACTIVE"), ftInteger);
    fdsGroups.AddField(QStringLiteral("LIST_NAME"), ftString, 64);
    fdsGroups.AddField(QStringLiteral("IS_GROUP"), ftInteger);
    fdsGroups.AddField(QStringLiteral("CREATION_DATE"), ftDateTime);
    fdsGroups.AddField(QStringLiteral("CLIENT_NAME"), ftString, 255);
    // The table calls this for its records, so a row is shown only if Accepts agrees.
    // RefreshFilter repeats the test when a text field changes, without a new query.
    fdsGroups.Filtering().OnFilterRecord = [this](TDataSet* ds, bool& accept) { accept = Accepts(ds); };
    fdsGroups.Filtering().SetFiltered(true);
    dsGroups.SetDataSet(&fdsGroups);
    dgrPriceList->SetDataSource(&dsGroups);
    // The tick column stores 1 or 0, and bbOKClick looks for the 1. It stays hidden until
    // PrepareToShow knows whether several lists may be chosen.
    TColumnEh* sel = AddGridColumn(dgrPriceList, QStringLiteral("SEL"), LC("Выб."), 0, 0, false, false, 40);
    sel->SetCheckboxes(true);
    sel->SetKeyList({QStringLiteral("1"), QStringLiteral("0")});
    sel->SetVisible(false);
    AddGridColumn(dgrPriceList, QStringLiteral("CLIENT_NAME"), QStringLiteral("Имя клиента"), 0, 0, true, false, 200);
    AddGridColumn(dgrPriceList, QStringLiteral("LIST_NAME"), QStringLiteral("Название прайс-листа"), 0, 0, true, false, 220);
    AddGridColumn(dgrPriceList, QStringLiteral("CREATION_DATE"), QStringLiteral("Дата создания"), 0, 0, true, false, 100);

    TPriceListDct* lists = AppPriceListDct(Context());
    frmGroups->Init(lists ? lists->DctTree() : nullptr, aclPriceList, TPriceListDct::RootID, 173);
    frmGroups->BuildData();
    // The pictures are set on the finished items, so this loop has to follow BuildData.
    for (QTreeWidgetItemIterator it(frmGroups->dbtGroups); *it; ++it)
        (*it)->setData(0, ImageIndexRole, PriceTreeImageIndex(lists, (*it)->data(0, GroupIDRole).toInt(), false));
    // The finder changes nothing in the tree.
    for (QAction* action : frmGroups->findChildren<QAction*>()) {
        action->setEnabled(false);
        action->setVisible(false);
    }
    // Dropping onto the tree does not go through the actions disabled above, so it is switched off
    // separately.
    frmGroups->dbtGroups->viewport()->setAcceptDrops(false);

    connect(frmGroups, &TfrmGroups::GroupChanged, this, [this] { GroupChanged(); });
    connect(edtClient, &QLineEdit::textChanged, this, [this] { fdsGroups.Filtering().RefreshFilter(); });
    connect(edtPrice, &QLineEdit::textChanged, this, [this] { fdsGroups.Filtering().RefreshFilter(); });
    connect(btnSelPeriod, &QPushButton::clicked, this, [this] { SelectPeriod(); });
    // A double click confirms the row in single choice only. The flag is read at click time
    // because PrepareToShow sets it after the constructor has run.
    dgrPriceList->Events().OnDblClick = [this](TDBGridEh*) {
        if (!FIsMultiSelect)
            bbOK->click();
    };
    FormCreate();
    ConfirmAsPicker();
}

TfmFilterPriceDlg::~TfmFilterPriceDlg() = default;

bool TfmFilterPriceDlg::Accepts(TDataSet* ds) const
{
    const int id = ds->FieldByName(QStringLiteral("HOT_RAW_LIST_ID")).AsInteger();
    // With access control in use, a list whose folder is not visible to the user is dropped before
    // any text is compared.
    if (Host().UsesACL() && !Host().IsFolderVisible(aclPriceList, id))
        return false;
    // Both texts are matched as case-blind substrings and both must fit; an empty one matches
    // everything. For example, "bro" in the price field finds "Broiler 5", since both sides are
    // upper-cased first.
    const QString client = edtClient->text().toUpper();
    if (!client.isEmpty() && !ds->FieldByName(QStringLiteral("CLIENT_NAME")).AsString().toUpper().contains(client))
        return false;
    const QString name = edtPrice->text().toUpper();
    return name.isEmpty() || ds->FieldByName(QStringLiteral("LIST_NAME")).AsString().toUpper().contains(name);
}

void TfmFilterPriceDlg::Reopen(int locateID)
{
    TFbDatabase* db = Context().DatabaseOrNull();
    TPriceListDct* lists = AppPriceListDct(Context());
    fdsGroups.DisableControls();
    // The guard re-enables the controls on every way out, including the early return below and an
    // exception from the query.
    const auto restore = ScopeExit([this] { fdsGroups.EnableControls(); });
    // The table is rebuilt from nothing, so it is open but empty if there is no database or
    // dictionary. Every reload also starts with SEL at 0, which means ticks do not survive a
    // change of folder or period.
    fdsGroups.DestroyTable();
    fdsGroups.CreateDataSet();
    if (!db || !lists)
        return;
    // An open end of the period takes every date on that side.
    const TDateTime start = lists->FilterDate_N() > 0 ? lists->FilterDate_N() : EncodeDateTime(1900, 1, 1);
    const TDateTime finish = lists->FilterDate_K() > 0 ? lists->FilterDate_K() : EncodeDateTime(9999, 12, 31);
    // The lists (not folders) of the subtree, undated or created in the period.
    std::vector<std::vector<QVariant>> rows;
    // The finish is moved to one millisecond before the next midnight, so that lists created
    // during the last day are included. A finish of 45000.0 becomes about 45000.99999999, and a
    // list dated 45000.6 still falls inside.
    for (const TFoundPriceList& list : TPriceListsStorage(db).ListsBelow(
             FParentID, DateTimeToQt(start), DateTimeToQt(std::floor(finish) + 1 - 1.0 / 86400000)))
        rows.push_back({0, list.ID, list.Parent, list.ClientID, list.IsActive, list.Name, list.IsGroup, list.CreationDate,
                        list.ClientName});
    fdsGroups.AppendRows(std::move(rows));
    // Zero means that there is no row to return to. GroupChanged may pass a folder's number, which
    // matches no row because only lists are loaded.
    if (locateID != 0)
        fdsGroups.Locate(QStringLiteral("HOT_RAW_LIST_ID"), locateID);
}

void TfmFilterPriceDlg::GroupChanged()
{
    // The flag stops a selection change made by the dialog itself, or one raised during this
    // handler, from starting another reload.
    if (FGroupChanging)
        return;
    FGroupChanging = true;
    const auto done = ScopeExit([this] { FGroupChanging = false; });
    const int id = frmGroups->SelGroupID();
    TPriceListOrFolder* node = AppPriceListNode(Context(), id);
    // FParentID has to be a folder, so a selected list is replaced by its parent. Folder 12 gives
    // 12, and list 40 inside it also gives 12, with the cursor then put on 40. A number without a
    // node is used as it is.
    FParentID = !node ? id : node->IsGroup() ? id : node->ParentID();
    // Before the first PrepareToShow the table is closed, and a selection only updates FParentID.
    if (fdsGroups.Active())
        Reopen(id);
}

void TfmFilterPriceDlg::UpdatePeriodLabel()
{
    TPriceListDct* lists = AppPriceListDct(Context());
    // The dates are read back from the dictionary, so the label shows the period in force. Without
    // a dictionary both ends appear open.
    lblPeriod->setText(Fmt(LC("Прайс-листы с %s г. по %s г."), DateText(lists ? lists->FilterDate_N() : 0),
                           DateText(lists ? lists->FilterDate_K() : 0)));
}

void TfmFilterPriceDlg::SetPeriod(TDateTime start, TDateTime finish)
{
    TPriceListDct* lists = AppPriceListDct(Context());
    if (!lists)
        return;
    // The current list must be noted before the reload, because Reopen destroys the row it is read
    // from.
    const int current = DataSetHasRecords(&fdsGroups) ? fdsGroups.FieldByName(QStringLiteral("HOT_RAW_LIST_ID")).AsInteger() : 0;
    // Times are cut off and anything not above zero becomes 0, the mark of an open end. So
    // 45000.75 is stored as 45000, and Reopen stretches the finish to the end of its day again.
    lists->SetFilterDate_N(start > 0 ? std::floor(start) : 0);
    lists->SetFilterDate_K(finish > 0 ? std::floor(finish) : 0);
    frmGroups->RefreshTreeView();
    // Reloading after the tree refresh puts the cursor back on the noted list even if the refresh
    // moved the tree's selection.
    Reopen(current);
    UpdatePeriodLabel();
}

void TfmFilterPriceDlg::SelectPeriod()
{
    TPriceListDct* lists = AppPriceListDct(Context());
    TDatePeriod period;
    // Only the ends that are set are copied; an open end keeps the default of TDatePeriod.
    if (lists && lists->FilterDate_N() > 0)
        period.Start = DateTimeToQt(lists->FilterDate_N());
    if (lists && lists->FilterDate_K() > 0)
        period.Finish = DateTimeToQt(lists->FilterDate_K());
    // If the user cancels, the stored period and the rows stay untouched.
    if (TfmSelPeriod::SelectPeriod(period))
        SetPeriod(DatePeriodStart(period), DatePeriodFinish(period));
}

void TfmFilterPriceDlg::PrepareToShow()
{
    // The mere presence of the parameter switches multiple choice on; its value, the caller's
    // vector, is not read until bbOKClick.
    FIsMultiSelect = Params && Params->Exists(QStringLiteral("MultiSelect"));
    if (TColumnEh* sel = FindGridColumn(dgrPriceList, QStringLiteral("SEL")))
        sel->SetVisible(FIsMultiSelect);
    const int selKey = Params && Params->Exists(QStringLiteral("SelKey")) ? Params->GetVar(QStringLiteral("SelKey")).toInt() : 0;
    TPriceListOrFolder* node = AppPriceListNode(Context(), selKey);
    // The starting folder follows the same rule as in GroupChanged, except that an unknown SelKey
    // falls back to the root.
    FParentID = node && !node->IsGroup() ? node->ParentID() : node ? node->ID() : TPriceListDct::RootID;
    {
        // Selecting the node in code would otherwise come back through GroupChanged and, with the
        // table already open from an earlier showing, load the rows twice. The guard clears the
        // flag at the end of this block, before the reload.
        FGroupChanging = true;
        const auto done = ScopeExit([this] { FGroupChanging = false; });
        frmGroups->SetSelGroupID(node ? selKey : TPriceListDct::RootID);
    }
    Reopen(selKey);
    UpdatePeriodLabel();
    edtClient->setFocus();
}

void TfmFilterPriceDlg::bbOKClick()
{
    if (!DataSetHasRecords(&fdsGroups) || fdsGroups.FieldByName(QStringLiteral("HOT_RAW_LIST_ID")).AsInteger() == 0) {
        // With nothing to choose, the message depends on the cause: either lists exist but folder,
        // period or text leaves none of them, or there are no lists in the tree at all. Folders do
        // not count as lists here.
        bool anyList = false;
        if (TPriceListDct* lists = AppPriceListDct(Context()))
            for (const auto& [id, node] : lists->DctTree()->GroupsIdx())
                if (auto* group = dynamic_cast<TPriceListOrFolder*>(node->NodeObject()); group && !group->IsGroup())
                    anyList = true;
        if (anyList) {
            AppMessageBox(LC("Вы не указали прайс-лист, измените настройки фильтрации по дате и наименованию."),
                          CONFMSG_WARNING);
            // The user can still widen the filter, so the dialog is not closed on this path.
            Abort();
        }
        AppMessageBox(LC("Перед началом работы создайте прайс-лист."), CONFMSG_WARNING);
        if (Params)
            Params->SetVar(QStringLiteral("SelKey"), 0);
        // With no list to pick, the dialog closes as cancelled, and Abort then keeps the rest of
        // the handler from running.
        done(mrCancel);
        Abort();
    }
    if (FIsMultiSelect) {
        // The vector belongs to the caller. Choices are appended to what it already holds, and it
        // is never cleared here.
        auto* chosen = Params ? Params->GetObjectVar<std::vector<TRecPriceValue>>(QStringLiteral("MultiSelect")) : nullptr;
        if (!chosen)
            return;
        const QVariant current = fdsGroups.FieldValue(QStringLiteral("HOT_RAW_LIST_ID"));
        // Reads whichever row the table stands on, so it serves both the walk over ticked rows and
        // the single current row afterwards.
        const auto record = [this] {
            return TRecPriceValue{fdsGroups.FieldByName(QStringLiteral("HOT_RAW_LIST_ID")).AsInteger(),
                                  fdsGroups.FieldByName(QStringLiteral("CLIENT_ID")).AsInteger(),
                                  fdsGroups.FieldByName(QStringLiteral("LIST_NAME")).AsString(),
                                  fdsGroups.FieldByName(QStringLiteral("CLIENT_NAME")).AsString()};
        };
        // The vector may arrive filled, so "nothing ticked" is judged by growth and not by
        // emptiness. With 2 entries on entry and no ticks, the size is still 2 and the current row
        // becomes the third.
        const size_t before = chosen->size();
        {
            fdsGroups.DisableControls();
            fdsGroups.Links().DisableScrollEvents();
            // The cursor goes back to its row while scroll events are still off, so listeners do
            // not see the walk. The block ends before the size is compared, because the fallback
            // below needs the original row to be current.
            const auto restore = ScopeExit([&] {
                fdsGroups.Locate(QStringLiteral("HOT_RAW_LIST_ID"), current);
                fdsGroups.Links().EnableScrollEvents();
                fdsGroups.EnableControls();
            });
            for (fdsGroups.First(); !fdsGroups.Eof(); fdsGroups.Next())
                if (fdsGroups.FieldByName(QStringLiteral("SEL")).AsInteger() == 1)
                    chosen->push_back(record());
        }
        // Without a single tick, the row under the cursor counts as the choice, so confirming
        // always yields at least one list.
        if (chosen->size() == before)
            chosen->push_back(record());
        // Multiple choice answers through the vector alone; SelKey and the other output values are
        // written only in single choice.
        return;
    }
    if (!Params)
        return;
    Params->SetVar(QStringLiteral("SelKey"), fdsGroups.FieldByName(QStringLiteral("HOT_RAW_LIST_ID")).AsInteger());
    Params->SetVar(QStringLiteral("SelName"), fdsGroups.FieldByName(QStringLiteral("LIST_NAME")).AsString());
    Params->SetVar(QStringLiteral("ClientID"), fdsGroups.FieldByName(QStringLiteral("CLIENT_ID")).AsInteger());
    Params->SetVar(QStringLiteral("ClientName"), fdsGroups.FieldByName(QStringLiteral("CLIENT_NAME")).AsString());
}

// ---------------------------------------------------------------- the Excel dialog

TfmImpFromExcelDlg::TfmImpFromExcelDlg(QWidget* parent) : TfmAppDlg(parent)
{
    setObjectName(QStringLiteral("fmImpFromExcelDlg"));
    setWindowTitle(LC("Загрузить данные из Excel"));
    auto* layout = new QVBoxLayout(InfoPanel);
    layout->addWidget(new QLabel(QStringLiteral("Выберите Excel-файл:"), InfoPanel));
    auto* fileRow = new QHBoxLayout;
    edtFileName = new QLineEdit(InfoPanel);
    edtFileName->setObjectName(QStringLiteral("edtFileName"));
    btnFileName = new QToolButton(InfoPanel);
    btnFileName->setText(QStringLiteral("..."));
    fileRow->addWidget(edtFileName, 1);
    fileRow->addWidget(btnFileName);
    layout->addLayout(fileRow);
    layout->addWidget(
        new QLabel(QStringLiteral("Укажите название ячейки, с которой начинаются значения ID (например, А3):"), InfoPanel));
    edtIDCellName = new QLineEdit(InfoPanel);
    edtIDCellName->setObjectName(QStringLiteral("edtIDCellName"));
    layout->addWidget(edtIDCellName);
    layout->addWidget(
        new QLabel(QStringLiteral("Укажите имя ячейки, с которой начинаются значения % содержания (например, AD3):"), InfoPanel));
    edtValueCellName = new QLineEdit(InfoPanel);
    edtValueCellName->setObjectName(QStringLiteral("edtValueCellName"));
    layout->addWidget(edtValueCellName);
    // The file dialog opens at the path already typed. Cancelling it returns an empty string,
    // which must not wipe the field.
    connect(btnFileName, &QToolButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, windowTitle(), edtFileName->text(),
                                                          QStringLiteral("Excel (*.xlsx)") + QStringLiteral(";;") +
                                                              QStringLiteral("Все файлы (*.*)"));
        if (!file.isEmpty())
            edtFileName->setText(file);
    });
    FormCreate();
}

void TfmImpFromExcelDlg::PrepareToShow()
{
    if (!Params)
        return;
    // A parameter that is absent leaves its field as it is, so a caller can preset just some of
    // the three.
    if (Params->Exists(QStringLiteral("Excel.FileName")))
        edtFileName->setText(Params->GetVar(QStringLiteral("Excel.FileName")).toString());
    if (Params->Exists(QStringLiteral("Excel.IDCellName")))
        edtIDCellName->setText(Params->GetVar(QStringLiteral("Excel.IDCellName")).toString());
    if (Params->Exists(QStringLiteral("Excel.ValueCellName")))
        edtValueCellName->setText(Params->GetVar(QStringLiteral("Excel.ValueCellName")).toString());
}

void TfmImpFromExcelDlg::bbOKClick()
{
    // Fields holding only blanks count as empty.
    if (edtFileName->text().trimmed().isEmpty() || edtIDCellName->text().trimmed().isEmpty() ||
        edtValueCellName->text().trimmed().isEmpty()) {
        AppMessageBox(QStringLiteral("Необходимо заполнить все поля!"), CONFMSG_ERROR);
        Abort();
    }
    // A cell name needs a row: a digit 1 to 9 somewhere in it.
    static const QRegularExpression rowDigit(QStringLiteral("[1-9]"));
    // Only the presence of such a digit is tested. "D3" and "A10" pass, the latter through its 1,
    // while "AD" and "A0" are refused.
    for (QLineEdit* edit : {edtIDCellName, edtValueCellName})
        if (!edit->text().contains(rowDigit)) {
            AppMessageBox(QStringLiteral("Неверно указано название ячейки. Имя должно состоять из буквы и числа, например D3 или AD4!"),
                          CONFMSG_ERROR);
            Abort();
        }
    // Without a bag the checks above still apply, but there is nowhere to put the answers.
    if (!Params)
        return;
    Params->SetVar(QStringLiteral("Excel.FileName"), edtFileName->text());
    // Cell names are normalised on the way out, so " ad3 " is stored as "AD3"; the file name is
    // passed on exactly as typed.
    Params->SetVar(QStringLiteral("Excel.IDCellName"), edtIDCellName->text().trimmed().toUpper());
    Params->SetVar(QStringLiteral("Excel.ValueCellName"), edtValueCellName->text().trimmed().toUpper());
}
