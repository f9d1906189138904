/*
 * Builds the two coefficient tables and carries edits and bulk moves back through the module. A
 * fill looks up one coefficient per cell or row and copies its value together with the keys. The
 * change handlers use those keys to look the coefficient up again when a cell is edited. Fills
 * raise a shared counter that silences these handlers, so loading a table writes nothing. Edits,
 * push-ups and reverts go through one transactional wrapper, and the moves refill their table
 * afterwards.
 */
#include "formulas/quality-systems/QltSysCoeffGrids.h"

#include "formulas/quality-systems/QltSysDM.h"
#include "localisation/LCStrings.h"
#include "platform/base/ScopeGuard.h"

namespace {

TField& AddHiddenInteger(TDataSet& table, const QString& name)
{
    TField& field = table.AddField(name, ftInteger);
    field.SetVisible(false);
    return field;
}

// The fields every row carries: which coefficient the row stands for.
void AddKeyFields(TDataSet& table)
{
    // The order matters: the fills build their rows by position, so the first five values must
    // follow this list.
    for (const char* name : {"ID", "SYSTEM_ID", "QLT_ID", "RAW_ID", "GROUP_ID"})
        AddHiddenInteger(table, QString::fromLatin1(name));
}

QVariant IDOrNull(int id)
{
    // Id 0 means "not given" and is stored as null. The change handlers read it back with
    // AsInteger and pass it on as an id.
    return id != 0 ? QVariant(id) : QVariant();
}

} // namespace

// Only the regression table gets its columns here, since they are the same for every system; the
// digestibility columns are rebuilt on each fill.
TQltSysCoeffGrids::TQltSysCoeffGrids(TQltSysDM& dm) : FDM(dm)
{
    AddKeyFields(mdsRegression);
    mdsRegression.AddField(QStringLiteral("QLT_NAME"), ftWideString, 32).SetDisplayLabel(LC("Показатель питательности"));
    for (const char* name : {"COEFF", "COEFF2"}) {
        TField& field = mdsRegression.AddField(QString::fromLatin1(name), ftFloat);
        // For "COEFF" index 5 is the terminating zero, which may be read; for "COEFF2" it is the
        // '2'.
        field.SetDisplayLabel(QString::fromUtf8(name[5] == '2' ? "К2" : "К1"));
        field.OnChange = [this](TField* f) { RegressionCellChanged(f); };
    }
}

void TQltSysCoeffGrids::Fill(TMemTableEh& table, const std::function<void()>& fill)
{
    // Read before the fill, which closes the table. 0 stands for no row to return to.
    const int current = table.Active() && !table.IsEmpty() ? table.FieldByName(QStringLiteral("QLT_ID")).AsInteger() : 0;
    ++FFillingCnt;
    table.DisableControls();
    // Runs on an exception too, so a failed fill leaves neither the controls disabled nor the
    // counter raised, which would suppress later edits.
    const auto done = ScopeExit([&] {
        table.EnableControls();
        --FFillingCnt;
    });
    fill();
    if (current == 0 || !table.Locate(QStringLiteral("QLT_ID"), current))
        table.First();
}

TMemTableEh& TQltSysCoeffGrids::DigestibilityDataSet(int systemID, int rawID, int groupID)
{
    Fill(mdsDigestibility, [&] { FillDigestibility(systemID, rawID, groupID); });
    return mdsDigestibility;
}

TMemTableEh& TQltSysCoeffGrids::RegressionDataSet(int systemID, int rawID, int groupID)
{
    Fill(mdsRegression, [&] { FillRegression(systemID, rawID, groupID); });
    return mdsRegression;
}

void TQltSysCoeffGrids::FillDigestibility(int systemID, int rawID, int groupID)
{
    // The columns follow the system's animal kinds, so they are made anew.
    mdsDigestibility.Close();
    mdsDigestibility.ClearFields();
    AddKeyFields(mdsDigestibility);
    mdsDigestibility.AddField(QStringLiteral("QLT_NAME"), ftWideString, 32).SetDisplayLabel(LC("Показатель питательности"));
    const TQltSystem* system = FDM.GetByID(systemID);
    if (system)
        for (const auto& beast : system->BeastList()) {
            TField& field = mdsDigestibility.AddField(QStringLiteral("BST_%1").arg(beast->BST_ID()), ftFloat);
            field.SetDisplayLabel(beast->BeastName());
            // The change handler takes the animal kind from this tag, not from the column name.
            field.SetTag(beast->BST_ID());
            field.OnChange = [this](TField* f) { DigestibilityCellChanged(f); };
        }
    // Done before the system check, so an unknown system gives an open, empty table with just the
    // key and name columns.
    mdsDigestibility.CreateDataSet();
    if (!system)
        return;
    std::vector<std::vector<QVariant>> rows;
    for (const auto& qlt : system->QltList()) {
        // Six values in column order, then one per animal kind: two kinds make eight. ID stays
        // null because the row covers several coefficients.
        std::vector<QVariant> row{QVariant(), systemID, qlt->QltID(), IDOrNull(rawID), IDOrNull(groupID), FDM.NutrientName(qlt->QltID())};
        for (const auto& beast : system->BeastList()) {
            const TDigestibilityCoeff* coeff = FDM.Digestibility(systemID, beast->BST_ID(), qlt->QltID(), rawID, groupID);
            // A missing coefficient still adds a null, otherwise later values would slip into
            // another kind's column.
            row.push_back(coeff ? QVariant(coeff->Coeff()) : QVariant());
        }
        rows.push_back(std::move(row));
    }
    mdsDigestibility.AppendRows(std::move(rows));
}

void TQltSysCoeffGrids::FillRegression(int systemID, int rawID, int groupID)
{
    mdsRegression.Close();
    mdsRegression.CreateDataSet();
    const TQltSystem* system = FDM.GetByID(systemID);
    if (!system)
        return;
    std::vector<std::vector<QVariant>> rows;
    for (const auto& qlt : system->QltList()) {
        std::vector<QVariant> row{QVariant(), systemID, qlt->QltID(), IDOrNull(rawID), IDOrNull(groupID), FDM.NutrientName(qlt->QltID())};
        // Here a row stands for a single coefficient, so ID can be filled. Without one the row
        // ends after the name, with six values instead of eight.
        if (const TRegressionCoeff* coeff = FDM.Regression(systemID, qlt->QltID(), rawID, groupID)) {
            row[0] = coeff->ID();
            row.push_back(coeff->Coeff());
            row.push_back(coeff->Coeff2());
        }
        rows.push_back(std::move(row));
    }
    mdsRegression.AppendRows(std::move(rows));
}

void TQltSysCoeffGrids::DigestibilityCellChanged(TField* field)
{
    if (FFillingCnt > 0)
        return;
    TDataSet& t = *field->DataSet();
    TDigestibilityCoeff* coeff = FDM.Digestibility(t.FieldByName(QStringLiteral("SYSTEM_ID")).AsInteger(), field->Tag(),
                                                   t.FieldByName(QStringLiteral("QLT_ID")).AsInteger(),
                                                   t.FieldByName(QStringLiteral("RAW_ID")).AsInteger(),
                                                   t.FieldByName(QStringLiteral("GROUP_ID")).AsInteger());
    // A cleared cell is written as 0.0; it does not return to the inherited value.
    if (coeff)
        WriteAtomically([&] { coeff->SetCoeff(field->IsNull() ? 0.0 : field->AsFloat()); });
}

void TQltSysCoeffGrids::RegressionCellChanged(TField* field)
{
    if (FFillingCnt > 0)
        return;
    TDataSet& t = *field->DataSet();
    TRegressionCoeff* coeff = FDM.Regression(t.FieldByName(QStringLiteral("SYSTEM_ID")).AsInteger(),
                                             t.FieldByName(QStringLiteral("QLT_ID")).AsInteger(),
                                             t.FieldByName(QStringLiteral("RAW_ID")).AsInteger(),
                                             t.FieldByName(QStringLiteral("GROUP_ID")).AsInteger());
    if (!coeff)
        return;
    // Both values of the row, so that an inherited pair becomes one own row.
    const TField& k1 = t.FieldByName(QStringLiteral("COEFF"));
    const TField& k2 = t.FieldByName(QStringLiteral("COEFF2"));
    // Changing K1 to 0.8 in a row that inherits 0.7 and 0.1 writes 0.8 and 0.1 in one transaction.
    WriteAtomically([&] {
        coeff->SetCoeff(k1.IsNull() ? 0.0 : k1.AsFloat());
        coeff->SetCoeff2(k2.IsNull() ? 0.0 : k2.AsFloat());
    });
}

void TQltSysCoeffGrids::WriteAtomically(const std::function<void()>& writes)
{
    try {
        FDM.Write([&](TFbTransaction*) { writes(); });
    } catch (...) {
        FDM.DropCachedCoefficients();
        // The caller still gets the exception, so MoveCoefficients skips its refill after a
        // failure.
        throw;
    }
}

int TQltSysCoeffGrids::ParentOf(int rawID, int groupID) const
{
    // A raw material takes precedence: its own group is the parent, and groupID is ignored.
    // Otherwise it is the group above groupID; 0 means none.
    return rawID != 0 ? FDM.GetRawGroupID(rawID) : FDM.GetParentGroupID(groupID);
}

void TQltSysCoeffGrids::Refill(TTable table, int systemID, int rawID, int groupID)
{
    if (table == TTable::Digestibility)
        DigestibilityDataSet(systemID, rawID, groupID);
    else
        RegressionDataSet(systemID, rawID, groupID);
}

bool TQltSysCoeffGrids::MoveCoefficients(TTable table, int systemID, int rawID, int groupID, bool push)
{
    const int parent = ParentOf(rawID, groupID);
    if (parent == 0)
        return false;
    const TQltSystem* system = FDM.GetByID(systemID);
    // Each own coefficient: its value to the parent's (on a push), its row away.
    const auto move = [&](TAbstSysCoeff* own, TAbstSysCoeff* up) {
        // The lookup can return an inherited coefficient, which is not the item's to move.
        // Skipping it also makes a repeated push change nothing.
        if (!own || own->IsInherited())
            return;
        if (push && up) {
            // The copy must precede the revert, while the item's own values are still there. With
            // 0.8 on the item and 0.7 on the parent, a push leaves 0.8 on the parent; a plain
            // revert keeps 0.7.
            up->SetCoeff(own->Coeff());
            if (auto* regression = dynamic_cast<TRegressionCoeff*>(own))
                static_cast<TRegressionCoeff*>(up)->SetCoeff2(regression->Coeff2());
        }
        own->RevertToInherited();
    };
    WriteAtomically([&] {
        if (!system)
            return;
        for (const auto& qlt : system->QltList()) {
            const int q = qlt->QltID();
            if (table == TTable::Regression)
                move(FDM.Regression(systemID, q, rawID, groupID), FDM.Regression(systemID, q, 0, parent));
            else
                for (const auto& beast : system->BeastList())
                    move(FDM.Digestibility(systemID, beast->BST_ID(), q, rawID, groupID),
                         FDM.Digestibility(systemID, beast->BST_ID(), q, 0, parent));
        }
    });
    // Reached only once the write has succeeded. An unknown system also gets here, with nothing
    // moved and an empty table.
    Refill(table, systemID, rawID, groupID);
    return true;
}

bool TQltSysCoeffGrids::PushDigestibilityUp(int systemID, int rawID, int groupID)
{
    return MoveCoefficients(TTable::Digestibility, systemID, rawID, groupID, true);
}

bool TQltSysCoeffGrids::PushRegressionUp(int systemID, int rawID, int groupID)
{
    return MoveCoefficients(TTable::Regression, systemID, rawID, groupID, true);
}

// Same walk as the push, but the parent's coefficients are left untouched.
bool TQltSysCoeffGrids::RevertDigestibilityToParent(int systemID, int rawID, int groupID)
{
    return MoveCoefficients(TTable::Digestibility, systemID, rawID, groupID, false);
}

// True means only that a parent exists; it is returned even when the item had no coefficients of
// its own.
bool TQltSysCoeffGrids::RevertRegressionToParent(int systemID, int rawID, int groupID)
{
    return MoveCoefficients(TTable::Regression, systemID, rawID, groupID, false);
}
