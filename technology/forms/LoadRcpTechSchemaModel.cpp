/*
 * Presents the rows of a loading as an editable flat table, reading them live from FLoading
 * instead of keeping a copy. Views read through data() and flags(), while edits arrive in
 * setData(), which hands them to the loading's own setters inside Change(). Change() compares the
 * rows before and after the edit and emits only the signals the difference calls for, so a
 * modification made outside it does not reach the views. Highlighting is the display state the
 * model keeps itself, and it takes part in painting without touching the loading.
 */
#include "technology/forms/LoadRcpTechSchemaModel.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>

TLoadRcpTechSchemaModel::TLoadRcpTechSchemaModel(TRcpTechLoading& loading, QObject* parent)
    : QAbstractTableModel(parent), FLoading(loading)
{
}

int TLoadRcpTechSchemaModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FLoading.Rows().size());
}

int TLoadRcpTechSchemaModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colCount; }

QVariant TLoadRcpTechSchemaModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // A two-level title shows its levels on two lines.
    const auto title = [](const QString& text) { return QString(text).replace(QLatin1Char('|'), QLatin1Char('\n')); };
    switch (section) {
    case colNumBunker: return LC("Номер бункера");
    case colOrderLoading: return LC("Порядок загрузки");
    case colPercentCycle: return title(LC("Содержание каждого компонента в цикле|%"));
    case colWeightCycle: return title(LC("Содержание каждого компонента в цикле|кг"));
    case colRawView: return LC("Вид сырья");
    case colShredded: return LC("Не дробленый компонент");
    case colPlaceFenceRaw: return LC("Место забора сырья");
    case colRawPercent: return LC("Процент ввода");
    default: return {};
    }
}

QVariant TLoadRcpTechSchemaModel::data(const QModelIndex& index, int role) const
{
    // The row is checked against the current size because an index may have been taken before the
    // rows shrank.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TLoadingRow& r = FLoading.Rows()[static_cast<size_t>(index.row())];
    const bool highlighted = std::find(FHighlighted.begin(), FHighlighted.end(), r.RowID) != FHighlighted.end();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case colNumBunker: return r.NumBunker;
        case colOrderLoading: return r.OrderLoading;
        // Editors receive the plain number, while the display gets text formatted by FloatToStr.
        case colPercentCycle: return role == Qt::EditRole ? QVariant(r.PercentCycle) : QVariant(FloatToStr(r.PercentCycle));
        case colWeightCycle: return role == Qt::EditRole ? QVariant(r.WeightCycle) : QVariant(FloatToStr(r.WeightCycle));
        // The edit value is the raw's ID, not its name, which matches setData() reading the chosen
        // raw with toInt().
        case colRawView: return role == Qt::EditRole ? QVariant(r.RawID) : QVariant(FLoading.RawName(r.RawID));
        case colPlaceFenceRaw: return r.PlaceFenceRaw;
        case colRawPercent:
            // A row without a percent shows an empty cell, which keeps it distinct from a percent
            // of 0.
            if (!r.RawPercent)
                return {};
            return role == Qt::EditRole ? QVariant(FloatToStr(*r.RawPercent)) : QVariant(FloatToStr(*r.RawPercent));
        default: return {};
        }
    case Qt::CheckStateRole:
        if (index.column() != colShredded)
            return {};
        if (!r.Shredded)
            return Qt::PartiallyChecked; // greyed: empty and premix bunkers
        return *r.Shredded ? Qt::Checked : Qt::Unchecked;
    // The first match wins: highlighting hides the premix, empty and bug colours, so a highlighted
    // row shows its bug colour again only once the highlight is gone.
    case Qt::BackgroundRole:
        if (highlighted)
            return QBrush(QColor(238, 255, 238));
        if (r.RawID == TRcpTechLoading::kPremixRaw)
            return QBrush(QColor(132, 255, 132));
        if (r.RawID == TRcpTechLoading::kEmptyRaw)
            return QBrush(QColor(255, 255, 170));
        if (FLoading.IsBug(r.RawID))
            return QBrush(QColor(255, 202, 202));
        return {};
    case Qt::ForegroundRole:
        if (r.RawID == TRcpTechLoading::kPremixRaw) {
            // For an edited premix the row's percent is compared exactly with the sum reported by
            // IsEditedPremix: 5 against 5 gives blue, 5 against 4.5 gives red. A missing percent
            // counts as 0.
            double sum = 0;
            if (FLoading.IsEditedPremix(r.RowID, &sum))
                return QBrush(r.RawPercent.value_or(0) != sum ? QColor(Qt::red) : QColor(Qt::blue));
            return QBrush(QColor(Qt::black));
        }
        return {};
    case Qt::FontRole:
        if (highlighted) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::UserRole: // the block's end, for the separating line
        return r.FlagBunkerBlock;
    default: return {};
    }
}

Qt::ItemFlags TLoadRcpTechSchemaModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return f;
    const TLoadingRow& r = FLoading.Rows()[static_cast<size_t>(index.row())];
    switch (index.column()) {
    case colRawView:
        // Only the view is held back here; setData() does not repeat the premix test, so code
        // calling it directly bypasses this rule.
        if (r.RawID != TRcpTechLoading::kPremixRaw)
            f |= Qt::ItemIsEditable;
        break;
    case colShredded:
        // A row with no Shredded value keeps its grey box and cannot be toggled.
        if (r.Shredded)
            f |= Qt::ItemIsUserCheckable;
        break;
    case colPlaceFenceRaw:
    case colRawPercent: f |= Qt::ItemIsEditable; break;
    default: break;
    }
    return f;
}

bool TLoadRcpTechSchemaModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    const int row = index.row();
    if (index.column() == colShredded && role == Qt::CheckStateRole) {
        bool done = false;
        Change([&] { done = FLoading.SetShredded(row, value.toInt() == Qt::Checked ? 1 : 0); });
        return done;
    }
    if (role != Qt::EditRole)
        return false;
    switch (index.column()) {
    case colRawView:
        Change([&] { FLoading.SetRaw(row, value.toInt()); });
        return true;
    case colPlaceFenceRaw:
        Change([&] { FLoading.SetPlace(row, value.toString()); });
        return true;
    case colRawPercent: {
        // The text goes to the loading unparsed, so SetPercentText decides what is acceptable.
        const QString text = value.toString();
        TRcpTechLoading::TPercentOutcome outcome = TRcpTechLoading::poStored;
        Change([&] { outcome = FLoading.SetPercentText(row, text); });
        // The refusal is reported after Change() has returned, so the views have already been
        // notified when the handler runs. The handler is optional; the false result signals the
        // refusal either way.
        if (outcome != TRcpTechLoading::poStored && OnRefused) {
            double typed = 0;
            TryStrToFloat(text, typed);
            OnRefused(row, outcome, typed);
        }
        return outcome == TRcpTechLoading::poStored;
    }
    default: return false;
    }
}

// Every edit goes through here because one setter may alter other rows too. Both snapshots must be
// taken before the call, and the rows must be copied, since a reference would show the new state
// on both sides.
void TLoadRcpTechSchemaModel::Change(const std::function<void()>& change)
{
    const std::vector<TLoadingRow> before = FLoading.Rows();
    const TDynArrOfInt bugsBefore = FLoading.BugRcpPercent();
    change();
    const std::vector<TLoadingRow>& after = FLoading.Rows();
    // Rows are matched by RowID, so IDs 10, 20, 30 turning into 10, 30, 20 count as reordered even
    // if nothing else changed. Sizes are compared first because this form of std::equal would read
    // past the end of a shorter list.
    const bool sameOrder = before.size() == after.size() &&
                           std::equal(before.begin(), before.end(), after.begin(),
                                      [](const TLoadingRow& a, const TLoadingRow& b) { return a.RowID == b.RowID; });
    if (!sameOrder) {
        beginResetModel();
        endResetModel();
        return;
    }
    const TDynArrOfInt& bugsAfter = FLoading.BugRcpPercent();
    auto inBugs = [](const TDynArrOfInt& list, int raw) { return std::find(list.begin(), list.end(), raw) != list.end(); };
    // A row is also signalled when its raw enters or leaves the bug list, since its background
    // depends on that. If editing row 0 puts raw 7 on the list, row 3 with the same raw is
    // repainted although its own data is unchanged.
    for (size_t i = 0; i < after.size(); ++i)
        if (!(before[i] == after[i]) || inBugs(bugsBefore, after[i].RawID) != inBugs(bugsAfter, after[i].RawID))
            emit dataChanged(index(static_cast<int>(i), 0), index(static_cast<int>(i), colCount - 1));
}

// The given values are matched against RowID in data(). An identical list returns early and causes
// no repaint; the comparison depends on order.
void TLoadRcpTechSchemaModel::SetHighlighted(TDynArrOfInt bunkers)
{
    if (bunkers == FHighlighted)
        return;
    FHighlighted = std::move(bunkers);
    // An empty table has no last row to build an index from, so the new list is just stored.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, colCount - 1), {Qt::BackgroundRole, Qt::FontRole});
}
