/*
 * Shows an effect set as an editable grid whose columns are built at run time from the nutrients
 * and nutrient groups the set mentions. A column's field name carries its key, so edits, deletions
 * and reselection after a rebuild read the kind and the ID back from that name. A typed value
 * passes through CellChanged to the set and then to the callbacks. Adding and deleting change the
 * set first and then call Refresh, which builds the tables and columns anew, while FBuilding keeps
 * the filling from being taken for user edits.
 */
#include "dictionaries/raw/forms/FmntAffectionFrame.h"

#include "core/Logger.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/forms/RawFormsHost.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/storage/RawListsStorage.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "localisation/LCStrings.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QMenu>
#include <QPalette>
#include <QVBoxLayout>

namespace {

const QString kRawID = QStringLiteral("RAW_ID");
const QString kRawSeqID = QStringLiteral("RAW_SEQ_ID");
const QString kRawName = QStringLiteral("RAW_NAME");
// The code that reads names back expects four characters here: it takes the kind from index 4 and
// the number from index 5.
const QString kQltPrefix = QStringLiteral("QLT_");
constexpr int kRawNameSize = 32;

QString QltFieldName(bool isGroup, int id)
{
    // Nutrient group 12 gives QLT_G12 and nutrient 7 gives QLT_Q7, so equal IDs of the two kinds
    // never share a column.
    return kQltPrefix + (isGroup ? QLatin1Char('G') : QLatin1Char('Q')) + QString::number(id);
}

// The key a nutrient entry's column stands for.
QString QltFieldName(const TFmntAffQlt& entry)
{
    // A null nutrient ID marks an entry for a whole group. FillQltTable makes the same test; if
    // the two differed, FillRows would not find the columns.
    return entry.QltID.isNull() ? QltFieldName(true, entry.QltGrpIDI()) : QltFieldName(false, entry.QltIDI());
}

} // namespace

QString TframeFmntAffected::TQltChoice::FieldName() const { return QltFieldName(IsGroup, ID); }

TframeFmntAffected::TframeFmntAffected(const TAppContext& context, QWidget* parent) : QWidget(parent), FContext(context)
{
    setObjectName(QStringLiteral("frameFmntAffected"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    dsMainData = new TDataSource(this);
    dsMainData->SetDataSet(&mdsMainData);
    dbgFmntAffected = new TDBGridEh(this);
    dbgFmntAffected->setObjectName(QStringLiteral("dbgFmntAffected"));
    dbgFmntAffected->SetDataSource(dsMainData);
    layout->addWidget(dbgFmntAffected);

    // This table never reaches the grid: it holds one record per nutrient column and serves to
    // drop duplicates and to sort the columns before the grid's fields are made.
    mdsQlt.AddField(QStringLiteral("ID"), ftInteger);
    mdsQlt.AddField(QStringLiteral("NAME"), ftWideString, 128);
    mdsQlt.AddField(QStringLiteral("IsGroup"), ftBoolean);
    mdsQlt.AddField(QStringLiteral("SEQ_ID"), ftInteger);
    mdsQlt.AddField(QStringLiteral("GRP_SEQ_ID"), ftInteger);

    // Each action is also added to the frame itself, besides the popup menu that lists it.
    auto action = [this](const QString& caption, const QString& name, void (TframeFmntAffected::*slot)()) {
        auto* a = new QAction(caption, this);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        return a;
    };
    acRawGroupInsert = action(QStringLiteral("Добавить группу сырья"), QStringLiteral("acRawGroupInsert"),
                              &TframeFmntAffected::RawGroupInsert);
    acRawGroupDelete = action(QStringLiteral("Удалить группу сырья"), QStringLiteral("acRawGroupDelete"),
                              &TframeFmntAffected::RawGroupDelete);
    acAddQlt = action(QStringLiteral("Добавить показатель или группу показателей питательности"), QStringLiteral("acAddQlt"),
                      &TframeFmntAffected::AddQlt);
    acDelQlt = action(QStringLiteral("Удалить показатель или группу показателей питательности"), QStringLiteral("acDelQlt"),
                      &TframeFmntAffected::DelQlt);
    ppmFmntAffection = new QMenu(this);
    ppmFmntAffection->setObjectName(QStringLiteral("ppmFmntAffection"));
    ppmFmntAffection->addAction(acRawGroupInsert);
    ppmFmntAffection->addAction(acRawGroupDelete);
    ppmFmntAffection->addSeparator();
    ppmFmntAffection->addAction(acAddQlt);
    ppmFmntAffection->addAction(acDelQlt);
    dbgFmntAffected->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is asked for at each request, so a switch to read-only takes effect at once, and
    // the enabled states are brought up to date just before it opens.
    connect(dbgFmntAffected, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (QMenu* menu = PopupMenu()) {
            UpdateActions();
            menu->popup(dbgFmntAffected->viewport()->mapToGlobal(pos));
        }
    });
    mdsMainData.AfterScroll = [this](TDataSet*) { UpdateActions(); };
    UpdateActions();
}

TframeFmntAffected::~TframeFmntAffected()
{
    // The member tables are destroyed before the QWidget base deletes the child grid. The grid is
    // therefore detached here, and the scroll handler dropped, so that neither reaches a table or
    // an action during destruction.
    mdsMainData.AfterScroll = nullptr;
    dbgFmntAffected->SetDataSource(nullptr);
}

void TframeFmntAffected::Init(TFbTransaction* transaction, TFmntAffection* fmntAffection)
{
    FTransaction = transaction;
    FDB = TRawFormsStorage::DatabaseOf(transaction);
    // The same set passed again does not rebuild the grid; after changing the set from outside,
    // call Refresh.
    if (fmntAffection != FFmntAffection) {
        FFmntAffection = fmntAffection;
        Refresh(false);
    }
    SetPopup(FFmntAffection && !ReadOnly());
    ApplyGridStyle();
}

// The grid holds the read-only state; the frame has no flag of its own for it.
bool TframeFmntAffected::ReadOnly() const { return dbgFmntAffected->ReadOnly(); }

void TframeFmntAffected::SetReadOnly(bool readOnly)
{
    dbgFmntAffected->SetReadOnly(readOnly);
    // The menu needs both an editable grid and a set to edit, the same condition as in Init.
    SetPopup(!readOnly && FFmntAffection);
}

void TframeFmntAffected::SetPopup(bool on) { FPopupOn = on; }

QMenu* TframeFmntAffected::PopupMenu() const { return FPopupOn ? ppmFmntAffection : nullptr; }

// ---------------------------------------------------------------- rebuilding

void TframeFmntAffected::Refresh(bool savePos)
{
    if (savePos && mdsMainData.Active() && !mdsMainData.IsEmpty()) {
        // Both arguments are read from the old grid before the other overload closes it.
        Refresh(CurrentRawGroup(), SelectedFieldName());
        return;
    }
    mdsMainData.DisableControls();
    const auto resume = ScopeExit([this] { mdsMainData.EnableControls(); });
    Rebuild();
}

void TframeFmntAffected::Refresh(int r, const QString& q)
{
    {
        mdsMainData.DisableControls();
        const auto resume = ScopeExit([this] { mdsMainData.EnableControls(); });
        Rebuild();
        // The row is sought while the controls are still disabled; the block then ends, so the
        // column is selected on a grid that follows its table again.
        mdsMainData.Locate(kRawID, r);
    }
    // A column that no longer exists, as after DelQlt, matches nothing and no column is selected
    // here.
    for (int i = 0; i < dbgFmntAffected->Columns().Count(); ++i)
        if (dbgFmntAffected->Columns()[i]->FieldName() == q) {
            dbgFmntAffected->SetSelectedIndex(i);
            break;
        }
    UpdateActions();
}

void TframeFmntAffected::Rebuild()
{
    // The order matters: the table is closed and the columns are dropped before the fields they
    // show are removed, and the columns come back only once the new fields and rows exist.
    mdsMainData.Close();
    dbgFmntAffected->Columns().Clear();
    mdsMainData.ClearFields();
    // Setting the field values in FillRows fires OnChange just as typing does; while the counter
    // is above zero CellChanged ignores it. The guard lowers the counter on an exception too,
    // otherwise later edits would be lost.
    ++FBuilding;
    const auto done = ScopeExit([this] { FBuilding = std::max(0, FBuilding - 1); });

    FillQltTable();
    mdsMainData.AddField(kRawID, ftInteger).SetVisible(false);
    mdsMainData.AddField(kRawSeqID, ftInteger).SetVisible(false);
    TField& name = mdsMainData.AddField(kRawName, ftWideString, kRawNameSize);
    name.SetDisplayLabel(LC("Группы ингредиентов"));
    name.SetDisplayWidth(16);
    // The sorted order of mdsQlt becomes the order of the fields and so of the columns.
    for (mdsQlt.First(); !mdsQlt.Eof(); mdsQlt.Next()) {
        TField& field = mdsMainData.AddField(
            QltFieldName(mdsQlt.FieldByName(QStringLiteral("IsGroup")).AsBoolean(), mdsQlt.FieldByName(QStringLiteral("ID")).AsInteger()),
            ftFloat);
        field.SetDisplayLabel(mdsQlt.FieldByName(QStringLiteral("NAME")).AsString());
        field.SetDisplayWidth(4);
        field.OnChange = [this](TField* f) { CellChanged(f); };
    }
    mdsMainData.CreateDataSet();
    FillRows();
    mdsMainData.Filtering().SortByFields(kRawSeqID);
    mdsMainData.First();
    dbgFmntAffected->Columns().RebuildFromFields();
    ApplyGridStyle();
    UpdateActions();
}

void TframeFmntAffected::FillQltTable()
{
    mdsQlt.Close();
    mdsQlt.CreateDataSet();
    if (!FFmntAffection)
        return;
    TQltDct* qlts = FContext.Dct<TQltDct>(OwnedDct::QltDct);
    for (const auto& entry : FFmntAffection->AffRawQltList())
        for (const auto& qlt : entry->AffQltList) {
            // The pair of ID and kind is the key: nutrient 5 and nutrient group 5 get separate
            // records.
            const bool isGroup = qlt->QltID.isNull();
            const int id = isGroup ? qlt->QltGrpIDI() : qlt->QltIDI();
            bool present = false;
            for (mdsQlt.First(); !mdsQlt.Eof() && !present; mdsQlt.Next())
                present = mdsQlt.FieldByName(QStringLiteral("ID")).AsInteger() == id
                          && mdsQlt.FieldByName(QStringLiteral("IsGroup")).AsBoolean() == isGroup;
            if (present)
                continue;
            QString name;
            // An entry the dictionary does not know keeps an empty name and zero sequences, but
            // still gets its column, so its values stay visible.
            int seq = 0;
            int groupSeq = 0;
            if (isGroup) {
                // A group's record keeps SEQ_ID 0. With group sequence 3 it sorts as 3;0, ahead of
                // a nutrient of that group at 3;2.
                if (TQltGroup* group = qlts ? qlts->GetGroup(id) : nullptr) {
                    name = group->Name();
                    groupSeq = group->SequenceID();
                }
            } else if (TQltDctItem* item = qlts ? qlts->GetByID(id) : nullptr) {
                name = item->QltName();
                seq = item->SequenceID();
                if (TQltGroup* group = qlts->GetGroup(item->GroupID()))
                    groupSeq = group->SequenceID();
            }
            mdsQlt.Append();
            mdsQlt.FieldByName(QStringLiteral("ID")).SetValue(id);
            mdsQlt.FieldByName(QStringLiteral("NAME")).SetValue(name);
            mdsQlt.FieldByName(QStringLiteral("IsGroup")).SetValue(isGroup);
            mdsQlt.FieldByName(QStringLiteral("SEQ_ID")).SetValue(seq);
            mdsQlt.FieldByName(QStringLiteral("GRP_SEQ_ID")).SetValue(groupSeq);
            mdsQlt.Post();
        }
    mdsQlt.Filtering().SortByFields(QStringLiteral("GRP_SEQ_ID;SEQ_ID"));
}

void TframeFmntAffected::FillRows()
{
    if (!FFmntAffection)
        return;
    TRawDct* raws = AppRawDct(FContext);
    // The dictionary that owns the enzyme raw takes precedence over the application's one, so the
    // group names come from the raw's own surroundings.
    if (TRaw* raw = FFmntAffection->Raw())
        if (auto* own = dynamic_cast<TRawDct*>(raw->Owner()))
            raws = own;
    for (const auto& entry : FFmntAffection->AffRawQltList()) {
        const int groupID = entry->AffRaw->RawGrpID;
        TRawGroup* group = raws ? raws->GetGroup(groupID) : nullptr;
        // Several entries may name the same raw group. The first one makes the row, and the later
        // ones are skipped because the inner loop has already gathered their values. A raw group
        // missing from the dictionary gets no row.
        if (!group || mdsMainData.Locate(kRawID, groupID))
            continue;
        mdsMainData.Append();
        mdsMainData.FieldByName(kRawID).SetValue(groupID);
        mdsMainData.FieldByName(kRawSeqID).SetValue(group->SequenceID());
        // The name is cut to the 32 characters the field was declared with.
        mdsMainData.FieldByName(kRawName).SetValue(group->Name().left(kRawNameSize));
        for (const auto& same : FFmntAffection->AffRawQltList()) {
            if (same->AffRaw->RawGrpID != groupID)
                continue;
            // If two entries give a value for the same cell, the later one stands. A null change
            // leaves the cell empty, which differs from a change of 0.
            for (const auto& qlt : same->AffQltList)
                if (TField* field = mdsMainData.FindField(QltFieldName(*qlt)))
                    field->SetValue(qlt->QltDiff.isNull() ? QVariant() : QVariant(qlt->QltDiffD()));
        }
        mdsMainData.Post();
    }
}

// Runs after each rebuild, because the columns it colours and locks have been created anew.
void TframeFmntAffected::ApplyGridStyle()
{
    TColumnsEh& columns = dbgFmntAffected->Columns();
    if (columns.Count() < 2)
        return;
    columns[0]->SetColor(palette().color(QPalette::Button));
    columns[0]->SetReadOnly(true);
}

// ---------------------------------------------------------------- current cell

QString TframeFmntAffected::SelectedFieldName() const
{
    const TField* field = dbgFmntAffected->SelectedField();
    return field ? field->FieldName() : QString();
}

// Returns 0 when there is no row; the actions read 0 as "no raw group".
int TframeFmntAffected::CurrentRawGroup() const
{
    if (!mdsMainData.Active() || mdsMainData.IsEmpty())
        return 0;
    return mdsMainData.FieldByName(kRawID).AsInteger();
}

void TframeFmntAffected::UpdateActions()
{
    acRawGroupDelete->setEnabled(mdsMainData.Active() && !mdsMainData.IsEmpty());
    const QString field = SelectedFieldName();
    // With no column selected the action stays enabled; DelQlt checks the name again and then does
    // nothing.
    acDelQlt->setEnabled(field.isEmpty() || field.startsWith(kQltPrefix));
}

void TframeFmntAffected::CellChanged(TField* field)
{
    if (FBuilding > 0 || !FFmntAffection)
        return;
    const QString name = field->FieldName();
    // The shortest valid name has six characters: the prefix, the kind letter and one digit, as in
    // QLT_Q7.
    if (!name.startsWith(kQltPrefix) || name.size() < 6)
        return;
    const int id = name.mid(5).toInt();
    QVariant group;
    QVariant qlt;
    // Exactly one of the two keys is filled and the other stays null: QLT_G12 gives group 12 and
    // no nutrient.
    if (name.at(4) == QLatin1Char('G'))
        group = id;
    else if (name.at(4) == QLatin1Char('Q'))
        qlt = id;
    else
        return;
    const QVariant rawGroup = mdsMainData.FieldByName(kRawID).AsInteger();
    // A cleared cell is passed on as null, not as 0.
    const QVariant diff = field->IsNull() ? QVariant() : QVariant(field->AsFloat());
    // The set is changed before the callbacks run, so a listener that reads it finds the new
    // value.
    FFmntAffection->SetQltDiff(rawGroup, group, qlt, diff);
    if (OnFmntAffValueChange)
        OnFmntAffValueChange(this, rawGroup, group, qlt, diff);
    // A recipe line's change shows at once in the recipe's values.
    if (FFmntAffection->IsRcpFerment() && OnNeedRefreshQlt)
        OnNeedRefreshQlt();
}

// ---------------------------------------------------------------- choosing

TframeFmntAffected::TQltChoice TframeFmntAffected::ChooseQlt()
{
    TQltChoice choice;
    const QString field = SelectedFieldName();
    int selKey = field.startsWith(kQltPrefix) ? field.mid(5).toInt() : 0;
    const int variant = TfmChooseVariantDlg::ChooseVariant(
        {LC("Показатель питательности"), LC("Группа показателей питательности")}, LC("Добавить"), 1);
    if (variant == 1) {
        QString name;
        // The nutrient picker is supplied by the host and may be absent. The ID then stays 0,
        // which the callers treat as a cancelled choice.
        const TRawFormsHost& host = RawFormsHostOf(FContext);
        if (host.PickQlt && host.PickQlt(FContext, selKey, name))
            choice.ID = selKey;
    } else if (variant == 2) {
        TQltDct* qlts = FContext.Dct<TQltDct>(OwnedDct::QltDct);
        if (!qlts)
            return choice;
        const TAbstDctBrowserParams result =
            TfmSimpleGroupObjectBrowser::ShowGroups(FContext, qlts->DctTree(), 0, 0, LC("Группа показателей питательности"));
        if (!result.Canceled) {
            choice.ID = result.SelKey;
            choice.IsGroup = true;
        }
    }
    return choice;
}

// Opens the browser on the current raw group; 0 means cancelled or no dictionary.
int TframeFmntAffected::ChooseRawGroup()
{
    TRawDct* raws = AppRawDct(FContext);
    if (!raws)
        return 0;
    const TAbstDctBrowserParams result =
        TfmSimpleGroupObjectBrowser::ShowGroups(FContext, raws->DctTree(), CurrentRawGroup(), 0, LC("Группы сырья"));
    return result.Canceled ? 0 : result.SelKey;
}

// ---------------------------------------------------------------- actions

void TframeFmntAffected::AddQlt()
{
    if (!FFmntAffection)
        return;
    const TQltChoice choice = ChooseQlt();
    if (choice.ID == 0)
        return;
    // The new entry goes to the current row's raw group; the user is asked for one only when the
    // grid has no row.
    const int rawGroup = CurrentRawGroup() != 0 ? CurrentRawGroup() : ChooseRawGroup();
    if (rawGroup == 0)
        return;
    // One of the two keys is null, depending on the kind chosen. The change is null as well, so
    // the new cell appears empty and waits for a value.
    FFmntAffection->Add(rawGroup, choice.IsGroup ? QVariant(choice.ID) : QVariant(),
                        choice.IsGroup ? QVariant() : QVariant(choice.ID), QVariant(), true);
    Refresh(rawGroup, choice.FieldName());
}

void TframeFmntAffected::RawGroupInsert()
{
    if (!FFmntAffection)
        return;
    const int rawGroup = ChooseRawGroup();
    if (rawGroup == 0)
        return;
    // Rows are drawn from the set's entries, so a raw group cannot be added without a nutrient.
    // The selected column supplies it, otherwise the first nutrient column, and in a grid without
    // any the user chooses.
    QString field = SelectedFieldName();
    if (!field.startsWith(kQltPrefix)) {
        field.clear();
        for (int i = 0; i < mdsMainData.FieldCount() && field.isEmpty(); ++i)
            if (mdsMainData.Fields()[i]->FieldName().startsWith(kQltPrefix))
                field = mdsMainData.Fields()[i]->FieldName();
    }
    TQltChoice choice;
    if (!field.isEmpty()) {
        // The kind and ID are read back from the field name: QLT_G12 gives IsGroup true and ID 12.
        choice.IsGroup = field.at(4) == QLatin1Char('G');
        choice.ID = field.mid(5).toInt();
    } else {
        choice = ChooseQlt();
    }
    if (choice.ID == 0)
        return;
    FFmntAffection->Add(rawGroup, choice.IsGroup ? QVariant(choice.ID) : QVariant(),
                        choice.IsGroup ? QVariant() : QVariant(choice.ID), QVariant(), true);
    Refresh(rawGroup, choice.FieldName());
}

void TframeFmntAffected::RawGroupDelete()
{
    if (!FFmntAffection || AppMessageBox(LC("Удалить текущую группу сырья?"), CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
        return;
    if (CurrentRawGroup() != 0) {
        FFmntAffection->Delete(CurrentRawGroup(), true);
        // The old grid still names the deleted group at this point, so the rebuilt one has no such
        // row to return to; the column is kept.
        Refresh(true);
    }
}

void TframeFmntAffected::DelQlt()
{
    if (!FFmntAffection
        || AppMessageBox(LC("Удалить показатель питательности или группу показателей?"), CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
        return;
    const QString field = SelectedFieldName();
    if (!field.startsWith(kQltPrefix))
        return;
    const int id = field.mid(5).toInt();
    // The raw group is passed as null and only the column's key is given: the group's ID in the
    // second place or the nutrient's in the third.
    if (field.at(4) == QLatin1Char('G'))
        FFmntAffection->Delete(QVariant(), id, QVariant(), true);
    else
        FFmntAffection->Delete(QVariant(), QVariant(), id, true);
    Refresh(true);
}
