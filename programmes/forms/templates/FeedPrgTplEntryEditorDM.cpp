/*
 * Turns one feed-programme template into an in-memory dataset, with a row per parameter and a
 * float column per phase, and carries edits back into the template. BuildData recreates the
 * columns and then fills the rows. Each phase column carries the phase ID in its field name, which
 * is how the field handlers find the phase again. A changed cell goes straight into the template
 * through PhaseValueChanged; once the record is posted, RecalcScriptValues reads the script
 * parameters back from the template and refreshes the cells that differ. The building counter
 * keeps both steps quiet while the dataset is being filled.
 */
#include "programmes/forms/templates/FeedPrgTplEntryEditorDM.h"

#include "core/database/DataSetHelpers.h"
#include "formulas/rations/RacionServices.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/ScopeGuard.h"
#include "platform/base/Values.h"
#include "programmes/templates/FeedPrgTemplateClasses.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

namespace {

const QString kParamID = QStringLiteral("FP_TPL_PARAM_ID");
const QString kParamType = QStringLiteral("FP_TPL_PARAM_TYPE");
const QString kParamDataType = QStringLiteral("FP_TPL_PARAM_DATA_TYPE");
const QString kParamName = QStringLiteral("FP_TPL_PARAM_NAME");
const QString kTotal = QStringLiteral("FP_TPL_PARAM_TOTAL");
const QString kSequence = QStringLiteral("SEQUENCE_ID");
const QString kPhasePrefix = QStringLiteral("FPTI_");

QString PhaseLabel(const TFeedPrgTemplateItem& phase)
{
    // A phase with animal kind ID 0 shows its bare name, so no dangling slash appears.
    return phase.BeastID() != 0 ? phase.Name() + QLatin1Char('/') + phase.BeastName() : phase.Name();
}

} // namespace

TdmFeedPrgTplEntryEditor::TdmFeedPrgTplEntryEditor(const TAppContext& context, QObject* owner)
    : QObject(owner), FContext(context)
{
    setObjectName(QStringLiteral("dmFeedPrgTplEntryEditor"));
    dsMainData = new TDataSource(this);
    dsMainData->setObjectName(QStringLiteral("dsMainData"));
    dsMainData->SetDataSet(&mdsMainData);
    // A posted value may move the script parameters of every phase.
    mdsMainData.AfterPost = [this](TDataSet*) {
        // While BuildData runs, the rows come from the template itself, so there is nothing to
        // recalculate.
        if (!IsDataBuilding())
            RecalcScriptValues();
    };
}

TdmFeedPrgTplEntryEditor::~TdmFeedPrgTplEntryEditor() = default;

QString TdmFeedPrgTplEntryEditor::PhaseFieldName(int phaseID)
{
    return kPhasePrefix + QString::number(phaseID);
}

bool TdmFeedPrgTplEntryEditor::IsFPTplItemField(const TField* field)
{
    return field && field->FieldName().contains(kPhasePrefix);
}

int TdmFeedPrgTplEntryEditor::PhaseIDOfField(const QString& fieldName)
{
    bool ok = false;
    const int id = fieldName.mid(kPhasePrefix.size()).toInt(&ok);
    // The prefix and a numeric tail are both required: "FPTI_12" gives 12, while "FP_TPL_PARAM_ID"
    // gives 0. Callers take 0 as "no phase".
    return ok && fieldName.startsWith(kPhasePrefix) ? id : 0;
}

const TRcpParam* TdmFeedPrgTplEntryEditor::Param(int paramID) const
{
    const TRcpParamsDct* params = AppRcpParamsDct(FContext);
    return params ? params->Find(paramID) : nullptr;
}

bool TdmFeedPrgTplEntryEditor::HasRecords() const
{
    return mdsMainData.Active() && !mdsMainData.IsEmpty();
}

void TdmFeedPrgTplEntryEditor::BuildData(TFeedPrgTemplate* tpl)
{
    // A counter rather than a flag, so a nested build does not end the outer one early; the old
    // value also returns when an exception leaves the method.
    const QScopedValueRollback building(FDataBuilding, FDataBuilding + 1);
    DisableDataSetEvents(&mdsMainData);
    // Declared after the counter guard, so it is destroyed first: events are enabled again while
    // IsDataBuilding still holds.
    const auto enable = ScopeExit([this] { EnableDataSetEvents(&mdsMainData); });
    // With a null template the fixed columns are still created and the dataset opens without rows.
    FFPTpl = tpl;
    mdsMainData.Close();
    mdsMainData.ClearFields();
    // The order in which fields are added is a contract with FillRecords, which writes these three
    // and the name as row[0] to row[3], then the phases, and finds the total and the sequence by
    // counting back from the end. A field added or moved here needs the same change there.
    for (const QString& name : {kParamID, kParamType, kParamDataType})
        mdsMainData.AddField(name, ftInteger).SetVisible(false);
    mdsMainData.AddField(kParamName, ftWideString, 64).SetDisplayLabel(LC(" Параметр"));
    if (tpl)
        for (const auto& phase : tpl->TemplateItemList()) {
            TField& field = mdsMainData.AddField(PhaseFieldName(phase->ID()), ftFloat);
            field.SetDisplayLabel(PhaseLabel(*phase));
            field.OnChange = [this](TField* changed) { PhaseValueChanged(changed); };
            field.OnGetText = [this](TField* shown, QString& text, bool) { PhaseGetText(shown, text); };
            field.OnSetText = [this](TField* typed, const QString& text) { PhaseSetText(typed, text); };
        }
    TField& total = mdsMainData.AddField(kTotal, ftFloat);
    total.SetDisplayLabel(LC(" Итого"));
    total.SetDisplayFormat(QStringLiteral("0.###"));
    mdsMainData.AddField(kSequence, ftInteger).SetVisible(false);
    mdsMainData.CreateDataSet();
    FillRecords();
}

// Builds whole rows by column position and appends them in one call. Relies on BuildData having
// just created the fields from the same phase list.
void TdmFeedPrgTplEntryEditor::FillRecords()
{
    if (!FFPTpl)
        return;
    std::vector<int> ids = FFPTpl->GetAllRows();
    // The parameters in their display order.
    std::stable_sort(ids.begin(), ids.end(), [this](int a, int b) {
        const TRcpParam* pa = Param(a);
        const TRcpParam* pb = Param(b);
        // An ID absent from the dictionary sorts as sequence 0; the stable sort keeps parameters
        // with equal sequences in the order GetAllRows gave them.
        return (pa ? pa->SequenceID() : 0) < (pb ? pb->SequenceID() : 0);
    });
    const auto& phases = FFPTpl->TemplateItemList();
    const int width = mdsMainData.FieldCount();
    // The name is field 3, so phases start at 4. With two phases they take 4 and 5, the total 6
    // and the sequence 7; width is 8, and width - 2 is the total.
    const int firstPhase = mdsMainData.FieldByName(kParamName).Index() + 1;
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(ids.size());
    for (const int paramID : ids) {
        const TRcpParam* param = Param(paramID);
        std::vector<QVariant> row(static_cast<size_t>(width));
        row[0] = paramID;
        // A parameter unknown to the dictionary still gets a row, as a simple double named by its
        // ID, so its stored values stay visible.
        row[1] = static_cast<int>(param ? param->ParamType() : rptSimpleParam);
        row[2] = static_cast<int>(param ? param->DataType() : rpdtDouble);
        row[3] = param ? param->Name() : QString::number(paramID);
        double sum = 0;
        // A phase without a stored row for the parameter leaves its cell null, which is distinct
        // from a stored 0.
        for (size_t i = 0; i < phases.size(); ++i)
            if (const TFeedPrgTemplateItemRow* stored = phases[i]->GetRowByParamID(paramID)) {
                row[static_cast<size_t>(firstPhase) + i] = stored->Value();
                sum += stored->Value();
            }
        if (param && param->ParamType() == rptScriptTotalParam)
            row[static_cast<size_t>(width) - 2] = sum;
        row[static_cast<size_t>(width) - 1] = param ? param->SequenceID() : 0;
        rows.push_back(std::move(row));
    }
    mdsMainData.AppendRows(std::move(rows));
}

TFeedPrgTemplateItem* TdmFeedPrgTplEntryEditor::GetFPTplItem(const TField* field) const
{
    if (!FFPTpl || !IsFPTplItemField(field))
        return nullptr;
    const int id = PhaseIDOfField(field->FieldName());
    return id != 0 ? FFPTpl->GetTemplateItemByID(id) : nullptr;
}

TFeedPrgTemplateItemRow* TdmFeedPrgTplEntryEditor::GetFPTplItemRow(const TField* field, int paramID) const
{
    const TFeedPrgTemplateItem* phase = GetFPTplItem(field);
    // A paramID of 0 stands for the parameter of the current record.
    return phase ? phase->GetRowByParamID(paramID != 0 ? paramID : GetCurrFPTplParamID()) : nullptr;
}

int TdmFeedPrgTplEntryEditor::GetCurrFPTplParamID() const
{
    return HasRecords() ? mdsMainData.FieldByName(kParamID).AsInteger() : 0;
}

QString TdmFeedPrgTplEntryEditor::GetCurrFPTplParamName() const
{
    return HasRecords() ? mdsMainData.FieldByName(kParamName).AsString() : QString();
}

TRacionParamType TdmFeedPrgTplEntryEditor::GetCurrParamType() const
{
    return HasRecords() ? static_cast<TRacionParamType>(mdsMainData.FieldByName(kParamType).AsInteger()) : rptSimpleParam;
}

TRacionParamDataType TdmFeedPrgTplEntryEditor::GetCurrParamDataType() const
{
    return HasRecords() ? static_cast<TRacionParamDataType>(mdsMainData.FieldByName(kParamDataType).AsInteger()) : rpdtDouble;
}

bool TdmFeedPrgTplEntryEditor::CurrentValueIsChosen() const
{
    const TRacionParamDataType type = GetCurrParamDataType();
    return HasRecords() && (type == rpdtBoolean || type == rpdtEnum);
}

bool TdmFeedPrgTplEntryEditor::CanTypeInto(const TField* field) const
{
    // Computed values are the scripts' business.
    return HasRecords() && GetFPTplItem(field) && !CurrentValueIsChosen() && GetCurrParamType() == rptSimpleParam;
}

void TdmFeedPrgTplEntryEditor::PhaseValueChanged(TField* field)
{
    if (IsDataBuilding() || !FFPTpl)
        return;
    // The template takes the value as soon as the field changes, not at Post. It is filed under
    // the current record's parameter, so the dataset must stand on the edited row. A cleared cell
    // passes a null value.
    if (const TFeedPrgTemplateItem* phase = GetFPTplItem(field))
        FFPTpl->SetValue(phase->ID(), GetCurrFPTplParamID(), field->Value());
}

void TdmFeedPrgTplEntryEditor::PhaseGetText(TField* field, QString& text) const
{
    if (field->IsNull())
        return;
    const int paramID = GetCurrFPTplParamID();
    switch (GetCurrParamDataType()) {
    case rpdtBoolean:
        text = field->AsFloat() != 0 ? LC(" Да") : LC(" Нет");
        break;
    case rpdtEnum: {
        const TRcpEnumParamList* enums = AppRcpEnumParamList(FContext);
        const TRcpEnumParam* list = enums ? enums->GetByParamID(paramID) : nullptr;
        // Enumerated values are held in a float column, so the number is cut to an integer before
        // its name is looked up; without a list for the parameter the cell shows blank.
        text = list ? list->NameOf(static_cast<int>(std::trunc(field->AsFloat()))) : QString();
        break;
    }
    default:
        break;
    }
}

void TdmFeedPrgTplEntryEditor::PhaseSetText(TField* field, const QString& text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        // Clearing the text stores null, not 0, so the parameter has no value in this phase.
        field->SetValue(QVariant());
        return;
    }
    // "." and "," both read as the decimal point.
    double number = 0;
    if (!TryStrToFloatLoose(typed, number))
        throw EInputRefused(LC("Введите значение параметра в ячейку!"));
    if (GetCurrParamDataType() == rpdtInteger)
        number = std::trunc(number); // a whole number, toward zero
    field->SetValue(number);
}

// Sets a cell from code along the same path as typing: the field change updates the template, and
// Post triggers the script recalculation. A field that is not a phase column is ignored. On
// failure the edit is cancelled, so the dataset is not left in edit mode, and the exception goes
// on to the caller.
void TdmFeedPrgTplEntryEditor::SetPhaseValue(TField& field, const QVariant& value)
{
    if (!GetFPTplItem(&field))
        return;
    EnsureEditMode(&mdsMainData);
    try {
        field.SetValue(value);
        mdsMainData.Post();
    } catch (...) {
        mdsMainData.Cancel();
        throw;
    }
}

TFeedPrgTemplateItem* TdmFeedPrgTplEntryEditor::GetNewFPTplItem()
{
    // Only the template gains the phase; its column appears at the next BuildData. Returns null
    // when no template is loaded.
    return FFPTpl ? FFPTpl->NewItem(LC("Новая фаза"), 0) : nullptr;
}

bool TdmFeedPrgTplEntryEditor::DeleteFPTplItem(const TField* field, bool buildData)
{
    TFeedPrgTemplateItem* phase = GetFPTplItem(field);
    if (!phase)
        return false;
    phase->Delete();
    // Rebuilding clears all fields, including the one passed in, so callers must not use their
    // field pointer afterwards. Passing false leaves the rebuild to the caller.
    if (buildData)
        BuildData(FFPTpl);
    return true;
}

bool TdmFeedPrgTplEntryEditor::MoveLeftFPTplItem(const TField* field)
{
    TFeedPrgTemplateItem* phase = GetFPTplItem(field);
    // Changes the order in the template only; the grid columns keep their places until BuildData
    // runs.
    return phase && phase->MoveLeft();
}

bool TdmFeedPrgTplEntryEditor::MoveRightFPTplItem(const TField* field)
{
    TFeedPrgTemplateItem* phase = GetFPTplItem(field);
    return phase && phase->MoveRight();
}

void TdmFeedPrgTplEntryEditor::RecalcScriptValues()
{
    // Skipped while a record is being edited, so the pass does not disturb unposted input.
    if (!FFPTpl || !HasRecords() || mdsMainData.IsEditing())
        return;
    const TField& id = mdsMainData.FieldByName(kParamID);
    const TField& type = mdsMainData.FieldByName(kParamType);
    const TField& total = mdsMainData.FieldByName(kTotal);
    std::vector<std::pair<const TField*, const TFeedPrgTemplateItem*>> phases;
    // Phase columns are resolved once, before the row loop, instead of by name for every row.
    for (const auto& field : mdsMainData.Fields())
        if (const TFeedPrgTemplateItem* phase = GetFPTplItem(field.get()))
            phases.emplace_back(field.get(), phase);
    for (int r = 0, n = mdsMainData.Rows().DisplayRowCount(); r < n; ++r) {
        std::vector<std::pair<const TField*, QVariant>> changes;
        {
            // The scope makes the field objects read row r. Changes are only collected inside it
            // and written after it has closed.
            TDataSet::TRecordScope scope(mdsMainData, r);
            const int kind = type.AsInteger();
            if (kind != rptScriptParam && kind != rptScriptTotalParam)
                continue;
            const int paramID = id.AsInteger();
            double sum = 0;
            for (const auto& [field, phase] : phases) {
                const TFeedPrgTemplateItemRow* stored = phase->GetRowByParamID(paramID);
                if (!stored)
                    continue;
                const double value = stored->Value();
                sum += value;
                // The null test comes first so that an empty cell is filled even when the stored
                // value is 0.
                if (field->IsNull() || field->AsFloat() != value)
                    changes.emplace_back(field, value);
            }
            // The total adds up stored values, not displayed ones: phases holding 2 and 3 give 5,
            // and a phase without a row adds nothing. Plain script parameters get no total.
            if (kind == rptScriptTotalParam && (total.IsNull() || total.AsFloat() != sum))
                changes.emplace_back(&total, sum);
        }
        // Only the rows whose values moved are rewritten.
        if (!changes.empty())
            mdsMainData.Rows().SetRowValues(r, changes);
    }
}
