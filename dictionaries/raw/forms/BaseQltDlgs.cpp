/*
 * Lets the user tick nutrients and additives in a check list, and choose animal kinds and a dose
 * for a raw material. In the first dialog the list widget itself holds the working state: storage
 * entries become items, each carrying its key in item data, and OK collects the keys of the ticked
 * items and hands them to storage as the whole new set. The second dialog works on its own list of
 * animal kinds, filled from the parameters or from the raw, and writes to the raw and the
 * parameters only once OK has passed its checks. In both, a refused OK ends in Abort.
 */
#include "dictionaries/raw/forms/BaseQltDlgs.h"

#include "core/Logger.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/controls/ListSearchBar.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/forms/RawFormsHost.h"
#include "dictionaries/raw/storage/RawListsStorage.h"
#include "dictionaries/reference/AltQltGroup.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/forms/ReferencePickers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/grid/NumberInput.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An item's key has two halves, because the number alone does not say whether it identifies a
// nutrient or an additive. AddItem writes both roles and ItemID reads both back.
constexpr int kIDRole = Qt::UserRole;
constexpr int kIsQltRole = Qt::UserRole + 1;

} // namespace

// ---------------------------------------------------------------- TfmRawBaseQltList

TfmRawBaseQltList::TfmRawBaseQltList(const TAppContext& context, QWidget* parent) : TfmContextDlg(context, parent)
{
    setObjectName(QStringLiteral("fmRawBaseQltList"));
    setWindowTitle(LC("Базовые показатели"));
    resize(420, 560);
    auto* layout = new QVBoxLayout(InfoPanel);

    auto* group = NewNamed<QGroupBox>(InfoPanel, "gbAltQltGroup");
    group->setTitle(QStringLiteral("Аналитические показатели питательности"));
    auto* groupRow = new QHBoxLayout(group);
    edtAltQltGroup = NewReadOnlyEdit(group, "edtAltQltGroup");
    btnAltQltGroup = NewToolButton(group, "btnAltQltGroup");
    btnClearAltQltGroup = NewToolButton(group, "btnClearAltQltGroup", QStringLiteral("X"));
    groupRow->addWidget(BoxWithButtons(group, edtAltQltGroup, {btnAltQltGroup, btnClearAltQltGroup}));
    layout->addWidget(group);

    // The list's context menu: its actions, which work only there.
    lstQlt = NewNamed<QListWidget>(InfoPanel, "lstQlt");
    lstQlt->setContextMenuPolicy(Qt::ActionsContextMenu);
    acSelectAll = NewAction(lstQlt, "acSelectAll", QStringLiteral("Выделить все"));
    acClearAll = NewAction(lstQlt, "acClearAll", QStringLiteral("Очистить все"));
    layout->addWidget(lstQlt, 1);

    auto* search = new TListSearchBar(lstQlt, InfoPanel);
    edtSearch = search->edtSearch;
    btnSearchDown = search->btnSearchDown;
    btnSearchUp = search->btnSearchUp;
    acSearchDown = search->acSearchDown;
    acSearchUp = search->acSearchUp;
    layout->addWidget(search);

    btnQltCheck = NewNamed<QPushButton>(ButtonsPanel, "btnQltCheck");
    btnQltCheck->setText(QStringLiteral("Показать выбранные"));
    btnQltCheck->setCheckable(true);
    // The cast relies on the buttons panel having a horizontal box layout; index 0 puts the toggle
    // ahead of the buttons already there.
    static_cast<QHBoxLayout*>(ButtonsPanel->layout())->insertWidget(0, btnQltCheck);

    connect(btnAltQltGroup, &QToolButton::clicked, this, &TfmRawBaseQltList::PickAltQltGroup);
    connect(btnClearAltQltGroup, &QToolButton::clicked, this, &TfmRawBaseQltList::ClearAltQltGroup);
    connect(acSelectAll, &QAction::triggered, this, [this] { SelectAll(true); });
    connect(acClearAll, &QAction::triggered, this, [this] { SelectAll(false); });
    connect(btnQltCheck, &QPushButton::toggled, this, &TfmRawBaseQltList::ShowCheckedOnly);
    FormCreate();
    search->TranslateHints();
}

TfmRawBaseQltList::~TfmRawBaseQltList() = default;

TRawQltID TfmRawBaseQltList::ItemID(const QListWidgetItem* item)
{
    // With no item the default key comes back: ID 0 with IsQlt true.
    TRawQltID id;
    if (item)
        id.Assign(item->data(kIDRole).toInt(), item->data(kIsQltRole).toBool());
    return id;
}

void TfmRawBaseQltList::PrepareToShow()
{
    // The list is read from storage once per dialog object, so preparing it again keeps the ticks
    // the user has made.
    if (!FFilled)
        FillList();
}

void TfmRawBaseQltList::AddItem(const TItem& entry)
{
    // Passing lstQlt to the constructor both appends the item and makes the list its owner, so the
    // order of AddItem calls is the order on screen.
    auto* item = new QListWidgetItem(entry.Text, lstQlt);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setData(kIDRole, entry.ID.ID);
    item->setData(kIsQltRole, entry.ID.IsQlt);
    item->setCheckState(entry.Checked ? Qt::Checked : Qt::Unchecked);
}

void TfmRawBaseQltList::FillList()
{
    FFilled = true;
    lstQlt->clear();
    for (const TBaseQltEntry& entry : TBaseQltStorage(Context().MainDatabase(), GetBaseQltTableName()).Entries()) {
        TItem item;
        // A nutrient shows its own unit, an additive the fixed one: a name "Lysine" with measure
        // "%" gives "Lysine, %". ShowCheckedOnly later matches items by this text.
        item.Text = entry.IsQlt ? entry.Name + QStringLiteral(", ") + entry.Measure : Fmt(QStringLiteral("%s, %s"), entry.Name, LC("г/т"));
        item.ID.Assign(entry.ID, entry.IsQlt);
        item.Checked = entry.Selected;
        AddItem(item);
    }
    if (lstQlt->count() > 0)
        lstQlt->setCurrentRow(0);
}

void TfmRawBaseQltList::PickAltQltGroup()
{
    const TRawFormsHost& host = RawFormsHostOf(Context());
    // The picker works on local copies, so cancelling it leaves the group, its caption and the
    // ticks as they were.
    int id = FAltQltGroupID;
    QString name;
    if (!host.PickAltQltGroup || !host.PickAltQltGroup(Context(), id, name))
        return;
    edtAltQltGroup->setText(name);
    FAltQltGroupID = id;
    auto* groups = Context().Dct<TAltQltGroupDct>(OwnedDct::AltQltGroupDct);
    // If the dictionary or the group is not found, group stays null and the loop below unticks
    // every nutrient in the list.
    TAltQltGroupItem* group = groups ? groups->GetByID(id) : nullptr;
    for (int i = 0; i < lstQlt->count(); ++i) {
        QListWidgetItem* item = lstQlt->item(i);
        const TRawQltID key = ItemID(item);
        // Groups are asked about nutrients only; additives keep whatever tick they have.
        if (!key.IsQlt)
            continue;
        const bool member = group && group->GetQltGroupAssociationByID(key.ID);
        item->setCheckState(member ? Qt::Checked : Qt::Unchecked);
    }
}

void TfmRawBaseQltList::ClearAltQltGroup()
{
    // Only the choice of group is forgotten. The ticks it set stay, so the user can go on editing
    // them by hand.
    FAltQltGroupID = 0;
    edtAltQltGroup->clear();
    edtAltQltGroup->setFocus(Qt::OtherFocusReason);
}

int TfmRawBaseQltList::FindItem(const QString& text, bool up)
{
    // FindInList takes the direction as "down", hence the negation.
    return TListSearchBar::FindInList(lstQlt, text, !up);
}

void TfmRawBaseQltList::SelectAll(bool checked)
{
    for (int i = 0; i < lstQlt->count(); ++i)
        lstQlt->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Hiding is done by removing items, not by a filter: switching on saves a copy of the whole list
// in FQltLst and deletes the unticked items, switching off rebuilds the list from that copy. Since
// only unticked items leave the list, saving while the toggle is on still finds the ticked ones.
void TfmRawBaseQltList::ShowCheckedOnly(bool on)
{
    if (on) {
        FQltLst.clear();
        for (int i = 0; i < lstQlt->count(); ++i) {
            QListWidgetItem* item = lstQlt->item(i);
            FQltLst.push_back({item->text(), ItemID(item), item->checkState() == Qt::Checked});
        }
        // Goes from the bottom up so that a removal does not shift the rows still to be visited:
        // with rows 1 and 3 of 0 to 3 unticked, row 3 goes first and row 1 keeps its index.
        // takeItem gives up ownership, so the item has to be deleted here.
        for (int i = lstQlt->count() - 1; i >= 0; --i)
            if (lstQlt->item(i)->checkState() != Qt::Checked)
                delete lstQlt->takeItem(i);
        return;
    }
    // Ticks changed while the short list was shown are carried into the saved copy before the
    // rebuild; an item unticked there comes back unticked.
    for (int i = 0; i < lstQlt->count(); ++i)
        for (TItem& kept : FQltLst)
            if (kept.Text == lstQlt->item(i)->text()) {
                kept.Checked = lstQlt->item(i)->checkState() == Qt::Checked;
                break;
            }
    lstQlt->clear();
    for (const TItem& item : FQltLst)
        AddItem(item);
}

void TfmRawBaseQltList::SaveBaseQltList()
{
    std::vector<std::pair<int, bool>> keys;
    for (int i = 0; i < lstQlt->count(); ++i) {
        QListWidgetItem* item = lstQlt->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        // The pair keeps the order number, then nutrient flag, which is the order Replace
        // receives.
        const TRawQltID key = ItemID(item);
        keys.emplace_back(key.ID, key.IsQlt);
    }
    TBaseQltStorage(Context().MainDatabase(), GetBaseQltTableName()).Replace(keys);
}

void TfmRawBaseQltList::bbOKClick()
{
    try {
        // This handler stands before the general one so that an abort passes through without a
        // message box.
        SaveBaseQltList();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // Nothing was committed: the table keeps its rows.
        AppMessageBox(e.Message(), CONFMSG_ERROR);
        // The error has been shown by now; Abort stops the OK click from completing.
        Abort();
    }
}

// ---------------------------------------------------------------- TfmConvertRawQltListToRawQltDlg

TfmConvertRawQltListToRawQltDlg::TfmConvertRawQltListToRawQltDlg(const TAppContext& context, QWidget* parent)
    : TfmContextDlg(context, parent), FBeastList(std::make_unique<TBeastList>())
{
    setObjectName(QStringLiteral("fmConvertRawQltListToRawQltDlg"));
    DlgCapt = QStringLiteral("Укажите параметры");
    setWindowTitle(DlgCapt);
    resize(380, 120);
    auto* grid = new QGridLayout(InfoPanel);
    edtBeast = NewReadOnlyEdit(InfoPanel, "edtBeast");
    btnBeast = NewToolButton(InfoPanel, "btnBeast");
    AddFormRow(grid, QStringLiteral("Вид животных:"), BoxWithButtons(InfoPanel, edtBeast, {btnBeast}), "lblBeast")->setBuddy(edtBeast);
    edtDosage = NewNamed<TDecimalSpinBox>(InfoPanel, "edtDosage");
    // Values put into the box are rounded to four decimals and held within the range, so 12.34567
    // becomes 12.3457 and a negative dose becomes 0.
    edtDosage->setDecimals(4);
    edtDosage->setRange(0, 1e9);
    AddFormRow(grid, QStringLiteral("Дозировка, г/т:"), edtDosage, "lblDosage");
    grid->setColumnStretch(1, 1);
    connect(btnBeast, &QToolButton::clicked, this, &TfmConvertRawQltListToRawQltDlg::PickBeasts);
    FormCreate();
}

// Defined here, where TBeastList is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TfmConvertRawQltListToRawQltDlg::~TfmConvertRawQltListToRawQltDlg() = default;

int TfmConvertRawQltListToRawQltDlg::Execute(const TAppContext& context, PParamStore params, const QString& caption)
{
    // The dialog is gone when this returns, so the caller gets the results from the raw and from
    // params.
    TfmConvertRawQltListToRawQltDlg dialog(context);
    return dialog.ShowDlg(params, caption);
}

int TfmConvertRawQltListToRawQltDlg::ShowDlg(PParamStore params, const QString& caption)
{
    Params = params;
    // FRaw stays null when there are no parameters or no "Object" among them; the dialog can still
    // open, but bbOKClick then aborts.
    FRaw = params && params->CheckExists(QStringLiteral("Object")) ? params->GetObjectVar<TRaw>(QStringLiteral("Object")) : nullptr;
    QString title = caption;
    if (FRaw) {
        if (title.isEmpty())
            title = Fmt(LC("Укажите параметры для \"%s\""), FRaw->Name());
        // A "Beast" parameter that is not null replaces the raw's own kinds as the starting
        // choice. Either way the user edits FBeastList, and the raw's list is not set before OK.
        FBeastList->Clear();
        if (params->CheckExists(QStringLiteral("Beast")) && params->GetObjectVar<TBeast>(QStringLiteral("Beast")))
            FBeastList->Add(params->GetObjectVar<TBeast>(QStringLiteral("Beast")));
        else
            FBeastList->Assign(FRaw->BeastList());
        ShowBeasts();
        if (params->CheckExists(QStringLiteral("Dosage")))
            edtDosage->setValue(params->GetVar(QStringLiteral("Dosage")).toDouble());
    }
    // A caption from the caller wins over the one built from the raw's name. DlgCapt keeps its
    // constructor text only when neither gave a title.
    if (!title.isEmpty())
        DlgCapt.clear();
    return TfmAppDlg::ShowDlg(params, title);
}

void TfmConvertRawQltListToRawQltDlg::ShowBeasts()
{
    QStringList names;
    for (TBeast* beast : FBeastList->Items())
        names << beast->Name();
    edtBeast->setText(names.join(QStringLiteral("; ")));
}

void TfmConvertRawQltListToRawQltDlg::PickBeasts()
{
    // The picker is given the dialog's own list to change, so the text box is rebuilt from that
    // list after OK.
    if (SelectBeast(*FBeastList, false, Context().FirstUseDct<TBeastDct>(OwnedDct::BeastDct)) == mrOk)
        ShowBeasts();
}

void TfmConvertRawQltListToRawQltDlg::bbOKClick()
{
    if (!FRaw)
        Abort();
    // Without a kind the matrices would be made for nobody and the values lost.
    if (FBeastList->Count() == 0) {
        AppMessageBox(LC("Не указаны виды животных, для которых строится матрица ферментов. Преобразование невозможно!"),
                      CONFMSG_ERROR);
        Abort();
    }
    // Reached only after both checks, so a refused OK changes neither the raw nor the parameters.
    FRaw->SetBeastList(*FBeastList);
    if (Params)
        Params->SetVar(QStringLiteral("Dosage"), edtDosage->value());
}
