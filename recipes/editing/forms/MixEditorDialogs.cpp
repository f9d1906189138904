// The mix editor's small dialogs: the raw order, the column widths and the
// raws of a price list to add.
#include "recipes/editing/forms/MixEditorDialogs.h"

#include "core/Logger.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/forms/PriceListDialogs.h"
#include "dictionaries/raw/forms/PriceListFinder.h"
#include "dictionaries/reference/forms/ClientsDct.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/PriceListRaw.h"
#include "localisation/LCStrings.h"
#include "recipes/data/PriceListPlaceStore.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpKinds.h"

#include <QAction>
#include <QButtonGroup>
#include <QRadioButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <algorithm>

namespace {

// Item data role under which both raw lists of these dialogs keep the raw's ID. The visible text
// is only a name, so the ID has to travel with the item when it is moved, sorted or filtered.
constexpr int kRawIDRole = Qt::UserRole + 1;

} // namespace

// ------------------------------------------------------------ raw order

TfmRcpRawSortingDlg::TfmRcpRawSortingDlg(QWidget* parent) : TfmAppDlg(parent)
{
    // The dialog edits a copy of the order: PrepareToShow fills the list widget from the caller's
    // TRcpRawSortList, moves touch the widget alone, and bbOKClick writes the result back. Leaving
    // without OK therefore keeps the caller's order as it was.
    setObjectName(QStringLiteral("fmRcpRawSortingDlg"));
    DlgCapt = LC("Сортировка инредиентов");
    setWindowTitle(DlgCapt);
    auto* layout = new QHBoxLayout(InfoPanel);
    lbxRaws = new QListWidget(InfoPanel);
    lbxRaws->setObjectName(QStringLiteral("lbxRaws"));
    // Dragging moves an item within the list only.
    lbxRaws->setDragDropMode(QAbstractItemView::InternalMove);
    lbxRaws->setDefaultDropAction(Qt::MoveAction);
    lbxRaws->setSelectionMode(QAbstractItemView::SingleSelection);
    // The context menu is built from the actions added to the list, which is why each move action
    // is added to lbxRaws as well as to the dialog.
    lbxRaws->setContextMenuPolicy(Qt::ActionsContextMenu);
    layout->addWidget(lbxRaws, 1);
    auto* buttons = new QVBoxLayout;
    // Builds one move command with its shortcut, menu entry and arrow button. The button's object
    // name comes from the action's by dropping the first two letters: "acMoveUp" gives
    // "btnMoveUp".
    const auto move = [&](const char* name, const QString& caption, Qt::ArrowType arrow, int step, QKeySequence key) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, [this, step] { MoveSelected(step); });
        addAction(action);
        lbxRaws->addAction(action);
        auto* button = new QToolButton(InfoPanel);
        button->setObjectName(QStringLiteral("btn") + QLatin1String(name).mid(2));
        button->setDefaultAction(action);
        button->setArrowType(arrow);
        buttons->addWidget(button);
        return action;
    };
    acMoveUp = move("acMoveUp", LC("Переместить вверх"), Qt::UpArrow, -1, QKeySequence(Qt::CTRL | Qt::Key_Up));
    acMoveDown = move("acMoveDown", LC("Переместить вниз"), Qt::DownArrow, 1, QKeySequence(Qt::CTRL | Qt::Key_Down));
    buttons->addStretch();
    layout->addLayout(buttons);
    resize(420, 480);
    FormCreate();
}

// Returns the caller's own list, not a copy, or null when there are no parameters or no "RawList"
// among them. Both users test for null.
TRcpRawSortList* TfmRcpRawSortingDlg::List() const
{
    return Params && Params->CheckExists(QStringLiteral("RawList"))
               ? Params->GetObjectVar<TRcpRawSortList>(QStringLiteral("RawList"))
               : nullptr;
}

void TfmRcpRawSortingDlg::PrepareToShow()
{
    lbxRaws->clear();
    // Names and IDs are parallel arrays. The loop stops at the shorter one, so three names with
    // two IDs give two rows.
    if (const TRcpRawSortList* list = List())
        for (int i = 0; i < list->Names.size() && i < static_cast<int>(list->IDs.size()); ++i) {
            auto* item = new QListWidgetItem(list->Names[i], lbxRaws);
            item->setData(kRawIDRole, list->IDs[static_cast<size_t>(i)]);
        }
    if (lbxRaws->count() > 0)
        lbxRaws->setCurrentRow(0);
}

void TfmRcpRawSortingDlg::MoveSelected(int step)
{
    // currentRow is -1 when nothing is selected, and a move past either end does nothing: row 0
    // with step -1 gives target -1.
    const int row = lbxRaws->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= lbxRaws->count())
        return;
    // takeItem removes the item without deleting it and insertItem gives it back to the list. The
    // target needs no correction for the gap: in A, B, C, D, moving row 1 down takes B out,
    // leaving A, C, D, and inserting at 2 gives A, C, B, D.
    QListWidgetItem* item = lbxRaws->takeItem(row);
    lbxRaws->insertItem(target, item);
    lbxRaws->setCurrentRow(target);
}

void TfmRcpRawSortingDlg::bbOKClick()
{
    TRcpRawSortList* list = List();
    if (!list)
        return;
    // Both arrays are rebuilt together from the same rows, so a name and its ID keep the same
    // index.
    list->Names.clear();
    list->IDs.clear();
    for (int i = 0; i < lbxRaws->count(); ++i) {
        list->Names << lbxRaws->item(i)->text();
        list->IDs.push_back(lbxRaws->item(i)->data(kRawIDRole).toInt());
    }
}

// ------------------------------------------------------------ column widths

TfmMixEditorColWidthStngDlg::TfmMixEditorColWidthStngDlg(QWidget* parent) : TfmAppDlg(parent)
{
    // The five widths travel through Params by name: PrepareToShow reads them into the spin boxes
    // and bbOKClick stores them under the same keys. A key changed in one method must be changed
    // in the other.
    setObjectName(QStringLiteral("fmMixEditorColWidthStngDlg"));
    DlgCapt = LC("Настройка ширины колонок");
    setWindowTitle(DlgCapt);
    auto* layout = new QVBoxLayout(InfoPanel);
    auto* group = new QGroupBox(LC("Ширина столбца"), InfoPanel);
    group->setObjectName(QStringLiteral("gbColWidth"));
    auto* form = new QFormLayout(group);
    // Makes a labelled spin box. The label's object name replaces the "edt" prefix: "edtColMinMax"
    // gives "lbColMinMax". The optional last argument hands the label out where PrepareToShow must
    // change or hide it later.
    const auto spin = [&](const char* name, const QString& caption, QLabel** label = nullptr) {
        auto* edit = new QSpinBox(group);
        edit->setObjectName(QLatin1String(name));
        // The range also limits what is loaded, since setValue clamps: a stored width of 640 is
        // shown as 500, and OK then stores 500.
        edit->setRange(0, 500);
        auto* lb = new QLabel(caption, group);
        lb->setObjectName(QStringLiteral("lb") + QLatin1String(name).mid(3));
        lb->setBuddy(edit);
        lb->setWordWrap(true);
        form->addRow(lb, edit);
        if (label)
            *label = lb;
        return edit;
    };
    edtColName = spin("edtColName", LC("Наименование:"));
    edtColPrice = spin("edtColPrice", LC("Цена сырья/Ед. измерения:"));
    edtColRcpPct = spin("edtColRcpPct", LC("Рецепт (содержание сырья, показателей питатательности)"));
    edtColMinMax = spin("edtColMinMax", LC("Мин./Макс:"), &lbColMinMax);
    edtColExternalID = spin("edtColExternalID", LC("Внеш. ключ:"), &lbColExternalID);
    layout->addWidget(group);
    resize(420, 260);
    FormCreate();
}

void TfmMixEditorColWidthStngDlg::PrepareToShow()
{
    if (!Params)
        return;
    // A width missing from the parameters leaves its spin box as it stands, which is 0 in a new
    // dialog.
    const auto take = [this](QSpinBox* edit, const char* name) {
        if (Params->CheckExists(QLatin1String(name)))
            edit->setValue(Params->GetVar(QLatin1String(name)).toInt());
    };
    take(edtColName, "ColRcpRawName");
    take(edtColPrice, "ColRcpRawPrice");
    take(edtColRcpPct, "ColRcpPct");
    take(edtColMinMax, "ColMinMaxRcpRawPct");
    take(edtColExternalID, "ExternalID");
    // A missing flag counts as false, so the caller passes only those that apply.
    const auto flag = [this](const char* name) {
        return Params->CheckExists(QLatin1String(name)) && Params->GetVar(QLatin1String(name)).toBool();
    };
    if (flag("IsPremix"))
        lbColMinMax->setText(LC("% источника/Расход, кг"));
    const bool external = flag("DisplayExternalID");
    // The label and the box are hidden as a pair. The value loaded above stays in the hidden box,
    // so OK writes it back with the others.
    lbColExternalID->setVisible(external);
    edtColExternalID->setVisible(external);
}

void TfmMixEditorColWidthStngDlg::bbOKClick()
{
    if (!Params)
        return;
    Params->SetVar(QStringLiteral("ColRcpRawName"), edtColName->value());
    Params->SetVar(QStringLiteral("ColRcpRawPrice"), edtColPrice->value());
    Params->SetVar(QStringLiteral("ColRcpPct"), edtColRcpPct->value());
    Params->SetVar(QStringLiteral("ColMinMaxRcpRawPct"), edtColMinMax->value());
    Params->SetVar(QStringLiteral("ExternalID"), edtColExternalID->value());
}

// ------------------------------------------------------------ recipe as a price list

namespace {

// An edit with its picker button ("..."): only the picker fills it.
QLineEdit* PickEdit(QFormLayout* form, QWidget* parent, const char* name, const QString& label, QToolButton** button)
{
    // The button argument selects the kind of edit. With a pointer the edit is read-only and the
    // new button is returned through it; with null it is an ordinary edit for typing, as the name
    // of a new price list needs. The button takes its name from the edit: "edtClientName" gives
    // "btnClientName".
    QLineEdit* edit = button ? NewReadOnlyEdit(parent, name) : NewNamed<QLineEdit>(parent, name);
    QWidget* row = edit;
    if (button) {
        *button = NewToolButton(parent, QStringLiteral("btn") + QLatin1String(name).mid(3));
        row = BoxWithButtons(parent, edit, {*button});
    }
    // Without a label the row spans both columns of the form, which suits the edits placed under a
    // radio button that already names them.
    if (label.isEmpty())
        form->addRow(row);
    else
        form->addRow(label, row);
    return edit;
}

} // namespace

// The dialog works in two modes, 0 for an existing price list and 1 for a new one, and the radio
// buttons are the only record of which is active. The IDs behind the read-only edits live in
// FHotRawListID, FClientID and FFolderID; the setters change each ID together with its text, so
// the two should not be set separately.
TfmRcpToPriceDlg::TfmRcpToPriceDlg(const TAppContext& context, QWidget* parent) : TfmContextDlg(context, parent)
{
    setObjectName(QStringLiteral("fmRcpToPriceDlg"));
    DlgCapt = LC("Сохранить рецепт как прайс-лист");
    setWindowTitle(DlgCapt);
    auto* layout = new QVBoxLayout(InfoPanel);
    auto* group = new QGroupBox(LC("Название прайс-листа"), InfoPanel);
    group->setObjectName(QStringLiteral("rgPriceName"));
    auto* form = new QFormLayout(group);
    rbOldPrice = new QRadioButton(LC("Выбрать существующий"), group);
    rbOldPrice->setObjectName(QStringLiteral("rbOldPrice"));
    form->addRow(rbOldPrice);
    edtOldPriceName = PickEdit(form, group, "edtOldPriceName", {}, &btnOldPriceName);
    rbNewPrice = new QRadioButton(LC("Создать новый"), group);
    rbNewPrice->setObjectName(QStringLiteral("rbNewPrice"));
    form->addRow(rbNewPrice);
    edtNewPriceName = PickEdit(form, group, "edtNewPriceName", {}, nullptr);
    edtNewPriceName->setMaxLength(64);
    // The button IDs 0 and 1 are the mode numbers that SetMode takes and Mode returns.
    auto* modes = new QButtonGroup(this);
    modes->addButton(rbOldPrice, 0);
    modes->addButton(rbNewPrice, 1);
    layout->addWidget(group);
    auto* details = new QFormLayout;
    edtClientName = PickEdit(details, InfoPanel, "edtClientName", LC("Название клиента:"), &btnClientName);
    edtPriceFolderName = PickEdit(details, InfoPanel, "edtPriceFolderName", LC("Папка:"), &btnPriceFolderName);
    layout->addLayout(details);
    // idClicked answers the user's clicks and not setChecked, so SetMode can tick a radio button
    // without being called again.
    connect(modes, &QButtonGroup::idClicked, this, [this](int mode) { SetMode(mode); });
    connect(btnOldPriceName, &QToolButton::clicked, this, [this] { PickPriceList(); });
    connect(btnClientName, &QToolButton::clicked, this, [this] { PickClient(); });
    connect(btnPriceFolderName, &QToolButton::clicked, this, [this] { PickFolder(); });
    rbOldPrice->setChecked(true);
    // Called directly because ticking the button in code does not emit idClicked; without it the
    // fields of a new list would start enabled.
    SetMode(0);
    resize(460, 260);
    FormCreate();
}

int TfmRcpToPriceDlg::Mode() const { return rbNewPrice->isChecked() ? 1 : 0; }

// Only the enabled state, the tick and the focus change. The IDs of both modes are kept, so going
// to the new list and back does not lose the existing list already picked. The client is locked in
// mode 0 because it comes with the chosen list through SetPriceList.
void TfmRcpToPriceDlg::SetMode(int mode)
{
    (mode == 1 ? rbNewPrice : rbOldPrice)->setChecked(true);
    const bool fresh = mode == 1;
    edtOldPriceName->setEnabled(!fresh);
    btnOldPriceName->setEnabled(!fresh);
    for (QWidget* w : std::initializer_list<QWidget*>{edtNewPriceName, edtClientName, btnClientName, edtPriceFolderName,
                                                      btnPriceFolderName})
        w->setEnabled(fresh);
    (fresh ? edtNewPriceName : edtOldPriceName)->setFocus();
}

// Replaces the client along with the list, so a list picked later also overrides a client chosen
// by hand.
void TfmRcpToPriceDlg::SetPriceList(int listID, const QString& listName, int clientID, const QString& clientName)
{
    FHotRawListID = listID;
    edtOldPriceName->setText(listName);
    SetClient(clientID, clientName);
}

void TfmRcpToPriceDlg::SetClient(int clientID, const QString& clientName)
{
    FClientID = clientID;
    edtClientName->setText(clientName);
}

void TfmRcpToPriceDlg::SetFolder(int folderID, const QString& folderName)
{
    FFolderID = folderID;
    edtPriceFolderName->setText(folderName);
}

void TfmRcpToPriceDlg::PrepareToShow()
{
    if (!Params)
        return;
    const auto value = [this](const char* name) {
        return Params->CheckExists(QLatin1String(name)) ? Params->GetVar(QLatin1String(name)) : QVariant();
    };
    FClientID = value("ClientID").toInt();
    FHotRawListID = value("HotRawListID").toInt();
    // The names need the database. Without one the IDs passed in are kept and no lookup is made.
    TFbDatabase* db = Context().DatabaseOrNull();
    if (!db)
        return;
    const TPriceListPlaceStore store(db);
    edtClientName->setText(store.ClientName(FClientID));
    // A new list goes beside the recipe's list unless the user picks
    // another folder: never into the list itself, which a new list would
    // otherwise overwrite.
    const std::optional<TPriceListPlace> place = store.ListPlace(FHotRawListID);
    // When the place of the list cannot be found, client and folder go back to 0. OK is then
    // refused until the user picks a client, or a list that brings one.
    if (!place) {
        SetPriceList(FHotRawListID, QString(), 0, QString());
        SetFolder(0, QString());
        return;
    }
    SetPriceList(FHotRawListID, place->ListName, place->ClientID, place->ClientName);
    SetFolder(place->FolderID, place->FolderName);
}

void TfmRcpToPriceDlg::PickPriceList()
{
    TParamStore params;
    // The same store carries the question and the answer: SelKey goes in as the current list, and
    // after OK it is read back as the chosen one. Any other result leaves the dialog's fields
    // alone.
    params.SetVar(QStringLiteral("SelKey"), FHotRawListID);
    if (::ShowDialog<TfmFilterPriceDlg>(Context(), &params) != mrOk)
        return;
    SetPriceList(params.GetVar(QStringLiteral("SelKey")).toInt(), params.GetVar(QStringLiteral("SelName")).toString(),
                 params.GetVar(QStringLiteral("ClientID")).toInt(), params.GetVar(QStringLiteral("ClientName")).toString());
}

void TfmRcpToPriceDlg::PickClient()
{
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), FClientID);
    // The choice is read from the returned record rather than from the parameters. Its Canceled
    // flag must be tested first, or a cancelled pick would replace the current client.
    const TAbstDctBrowserParams r = ::ShowModalBrowser<TfmClientsDct>(Context(), &params, bm4Select);
    if (!r.Canceled)
        SetClient(r.SelKey, r.SelName);
}

void TfmRcpToPriceDlg::PickFolder()
{
    const TAbstDctBrowserParams r = TfmPriceTreeDlg::ShowGroups(Context(), FFolderID, psmFolder, aclPriceList);
    if (!r.Canceled)
        SetFolder(r.SelKey, r.SelName);
}

// The checks run in the order client, list name, folder, and stop at the first that fails. All of
// them come before the first SetVar, so a refused OK leaves the caller's parameters untouched.
void TfmRcpToPriceDlg::bbOKClick()
{
    const auto refuse = [](const QString& text, QWidget* focus) {
        AppMessageBox(text, CONFMSG_ERROR);
        focus->setFocus();
        // The exception leaves bbOKClick itself, not only this lambda, so no check after a refusal
        // needs its own return.
        throw EAbort();
    };
    const bool fresh = Mode() == 1;
    if (FClientID == 0)
        refuse(LC("Укажите название клиента."), edtClientName);
    // Each mode has its own test: a new list needs a name that is more than spaces, an existing
    // one needs an ID, since its read-only text alone identifies nothing.
    if ((fresh && edtNewPriceName->text().trimmed().isEmpty()) || (!fresh && FHotRawListID == 0))
        refuse(LC("Укажите название прайс-листа."), fresh ? edtNewPriceName : edtOldPriceName);
    if (fresh && (FFolderID == 0 || edtPriceFolderName->text().isEmpty()))
        refuse(LC("Укажите название папки."), edtPriceFolderName);
    if (!Params)
        return;
    Params->SetVar(QStringLiteral("HotRawListName"), fresh ? edtNewPriceName->text().trimmed() : edtOldPriceName->text());
    Params->SetVar(QStringLiteral("ClientID"), FClientID);
    // The meaning of this ID depends on the mode. With folder 12 and list 7, a new list returns
    // 12, the folder to create it in, while an existing list returns 7.
    Params->SetVar(QStringLiteral("HotRawListID"), fresh ? FFolderID : FHotRawListID);
}

// The three references are both input and output, and they are written only on mrOk. The mode is
// not returned, so after a new list was chosen hotRawListID holds the folder's ID.
int TfmRcpToPriceDlg::ShowModalDlg(const TAppContext& context, int& clientID, int& hotRawListID, QString& hotRawListName)
{
    TParamStore params;
    params.SetVar(QStringLiteral("ClientID"), clientID);
    params.SetVar(QStringLiteral("HotRawListID"), hotRawListID);
    params.SetVar(QStringLiteral("HotRawListName"), hotRawListName);
    const int result = ShowDialog<TfmRcpToPriceDlg>(context, &params);
    if (result == mrOk) {
        clientID = params.GetVar(QStringLiteral("ClientID")).toInt();
        hotRawListID = params.GetVar(QStringLiteral("HotRawListID")).toInt();
        hotRawListName = params.GetVar(QStringLiteral("HotRawListName")).toString();
    }
    return result;
}

// ------------------------------------------------------------ raws of a price list

TfmPriceListRawPicker::TfmPriceListRawPicker(TPriceListDct* lists, int priceListID, const TMixedFeedRcpData& rcp,
                                             QWidget* parent)
    : TfmAppDlg(parent)
{
    // The list is filled here and not in PrepareToShow, so SelectRaws can count the offers before
    // anything is shown. Neither the price lists nor the recipe is kept after construction.
    setObjectName(QStringLiteral("fmPriceListRawPicker"));
    DlgCapt = LC("Добавить сырьё из прайс-листа");
    setWindowTitle(DlgCapt);
    auto* layout = new QVBoxLayout(InfoPanel);
    auto* find = new QHBoxLayout;
    auto* label = new QLabel(LC("Искать:"), InfoPanel);
    edtSearch = new QLineEdit(InfoPanel);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    label->setBuddy(edtSearch);
    find->addWidget(label);
    find->addWidget(edtSearch, 1);
    layout->addLayout(find);
    lbxRaws = new QListWidget(InfoPanel);
    lbxRaws->setObjectName(QStringLiteral("lbxRaws"));
    layout->addWidget(lbxRaws, 1);
    // The raws of the list by name; those the recipe holds are not offered.
    struct TOffer {
        QString Name;
        int RawID;
    };
    std::vector<TOffer> offers;
    // A null dictionary or an unknown price list yields no offers, and the widget stays empty.
    if (auto* list = lists ? lists->GetPriceList(priceListID) : nullptr)
        list->ForEach([&](TPriceListRaw* raw) {
            if (!rcp.GetRawByID(raw->RawID()))
                offers.push_back({raw->RawName(), raw->RawID()});
        });
    // Sorting takes place on the plain records, by the rules of the user's locale, before the
    // items are made; each ID moves with its name.
    std::sort(offers.begin(), offers.end(),
              [](const TOffer& a, const TOffer& b) { return QString::localeAwareCompare(a.Name, b.Name) < 0; });
    for (const TOffer& offer : offers) {
        auto* item = new QListWidgetItem(offer.Name, lbxRaws);
        item->setData(kRawIDRole, offer.RawID);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Space ticks the current raw; typing filters the list.
    connect(edtSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Filtering only hides rows. A raw ticked before the search text changed keeps its tick
        // and is still returned by Chosen. The match is a case-insensitive part of the name, and
        // an empty text shows every row again.
        for (int i = 0; i < lbxRaws->count(); ++i)
            lbxRaws->item(i)->setHidden(!text.isEmpty() && !lbxRaws->item(i)->text().contains(text, Qt::CaseInsensitive));
    });
    resize(460, 520);
    FormCreate();
}

// Returns IDs in the order of the list, which is by name and not the order of ticking.
std::vector<int> TfmPriceListRawPicker::Chosen() const
{
    std::vector<int> ids;
    for (int i = 0; i < lbxRaws->count(); ++i)
        if (lbxRaws->item(i)->checkState() == Qt::Checked)
            ids.push_back(lbxRaws->item(i)->data(kRawIDRole).toInt());
    return ids;
}

void TfmPriceListRawPicker::bbOKClick()
{
    // OK without a tick takes the current raw.
    if (Chosen().empty() && lbxRaws->currentItem())
        lbxRaws->currentItem()->setCheckState(Qt::Checked);
}

// False means there is nothing to add: no raw to offer, the dialog not confirmed, or no raw
// chosen. In the first two cases the caller's vector keeps its old contents; after OK it is
// replaced, even by an empty result.
bool TfmPriceListRawPicker::SelectRaws(TPriceListDct* lists, int priceListID, const TMixedFeedRcpData& rcp,
                                       std::vector<int>& chosen)
{
    TfmPriceListRawPicker dialog(lists, priceListID, rcp);
    if (dialog.lbxRaws->count() == 0) {
        AppMessageBox(LC("В прайс-листе рецепта нет сырья, которого нет в рецепте."), CONFMSG_INFO);
        return false;
    }
    TParamStore params;
    if (dialog.ShowDlg(&params) != 1)
        return false;
    chosen = dialog.Chosen();
    return !chosen.empty();
}
