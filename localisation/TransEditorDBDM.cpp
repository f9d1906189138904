/*
 * Drives the translation editor's three linked lists, tables, fields and texts, from one
 * dictionary model. A scroll in the tables refills the fields, and a scroll in the fields starts a
 * timer that refills the texts a moment later. Edits in the text list go into the model at once,
 * but reach the database only through SaveTranslation(), which works in a transaction of its own.
 * The checks for changes and duplicates read the model, not the lists. Empty names and zero ids
 * widen a call or stand for the current choice, depending on the method.
 */
#include "localisation/TransEditorDBDM.h"

#include "localisation/LCStrings.h"
#include "localisation/TransEditorLists.h"
#include "platform/base/ScopeGuard.h"
#include "platform/base/ScreenCursor.h"

#include <optional>

namespace {

constexpr int kNameSize = 32;
// The text size used until a column's own length is known, and also when the model reports none.
constexpr int kTextSize = 128;

} // namespace

TdmTransEditorDB::TdmTransEditorDB(QObject* owner, TFbDatabase* db, TLangDct* langDct, int defaultTransSysID,
                                   int defaultLangIDTo, TTranslationServices services)
    : QObject(owner),
      FDB(db),
      FLangDct(langDct),
      FModel(std::make_unique<TPBQTableLngDict>(db, 1)),
      FTranslator(langDct, std::move(services)),
      FLangIDTo(defaultLangIDTo),
      FTransSysID(defaultTransSysID)
{
    setObjectName(QStringLiteral("dmTransEditorDB"));
    FModel->SetLangIDTo(FLangIDTo);
    // The lists need their fields before BuildData() can fill them; no data is read here.
    CreateFields();
    tmNaviTrans.setObjectName(QStringLiteral("tmNaviTrans"));
    // The interval is in milliseconds. The timer repeats by default, so its handler stops it to
    // run once for each start.
    tmNaviTrans.setInterval(400);
    connect(&tmNaviTrans, &QTimer::timeout, this, [this] { tmNaviTransTimer(); });
    dsTables.setObjectName(QStringLiteral("dsTables"));
    dsFields.setObjectName(QStringLiteral("dsFields"));
    dsTrans.setObjectName(QStringLiteral("dsTrans"));
}

TdmTransEditorDB::~TdmTransEditorDB()
{
    // The timer and the scroll handlers reach back into this object, so they are silenced before
    // its members are destroyed.
    tmNaviTrans.stop();
    mdsTables.AfterScroll = nullptr;
    mdsFields.AfterScroll = nullptr;
}

void TdmTransEditorDB::CreateFields()
{
    mdsTables.AddField(QStringLiteral("RELATION_NAME"), ftWideString, kNameSize)
        .SetDisplayLabel(LC("Имя таблицы"));
    // The field handler is called explicitly after the refill, so that choosing a table also
    // schedules the text list for its first field.
    mdsTables.AfterScroll = [this](TDataSet*) {
        FillFieldList(CurrTableName());
        if (mdsFields.AfterScroll)
            mdsFields.AfterScroll(&mdsFields);
    };
    mdsFields.AddField(QStringLiteral("FIELD_NAME"), ftWideString, kNameSize).SetDisplayLabel(LC("Имя поля"));
    mdsFields.AfterScroll = [this](TDataSet*) {
        // A running timer is not restarted: scrolls at 0, 100 and 350 ms lead to one refill at
        // about 400 ms, for the field current by then. Fast scrolling thus does not load each
        // column passed.
        if (!tmNaviTrans.isActive())
            tmNaviTrans.start();
    };
    mdsTrans.AddField(QStringLiteral("ID"), ftInteger).SetVisible(false);
    mdsTrans.AddField(QStringLiteral("NATIVE"), ftWideString, kTextSize)
        .SetDisplayLabel(LC("Наименование (Русский)"));
    TField& translated = mdsTrans.AddField(QStringLiteral("TRANSLATED"), ftWideString, kTextSize);
    translated.SetDisplayLabel(LC("Перевод"));
    translated.OnSetText = [this](TField* f, const QString& text) { TranslatedSetText(f, text); };
    translated.OnValidate = [this](TField* f) { TranslatedValidate(f); };
    // FilterFieldName picks the column and its matching search text; the two filter setters do not
    // change it. The match is a substring one without regard to case, so "ab" accepts "Table".
    // With another name in FilterFieldName no row passes.
    mdsTrans.Filtering().OnFilterRecord = [this](TDataSet* ds, bool& accept) {
        if (FilterFieldName == QLatin1String("TRANSLATED"))
            accept = ds->FieldByName(QStringLiteral("TRANSLATED")).AsString().toUpper().contains(FFilterByTransText.toUpper());
        else if (FilterFieldName == QLatin1String("NATIVE"))
            accept = ds->FieldByName(QStringLiteral("NATIVE")).AsString().toUpper().contains(FFilterByNativeText.toUpper());
        else
            accept = false;
    };
}

QString TdmTransEditorDB::CurrTableName() const { return CurrentText(mdsTables, "RELATION_NAME"); }
QString TdmTransEditorDB::CurrFieldName() const { return CurrentText(mdsFields, "FIELD_NAME"); }
QString TdmTransEditorDB::CurrNativeText() const { return CurrentText(mdsTrans, "NATIVE"); }
// 0 means that no row is current.
int TdmTransEditorDB::CurrKeyID() const
{
    return mdsTrans.Active() && !mdsTrans.IsEmpty() ? mdsTrans.FieldByName(QStringLiteral("ID")).AsInteger() : 0;
}

void TdmTransEditorDB::BuildData()
{
    // While this is false, a language change only records the new id and does not reload. The
    // scope guard sets it back to true even when a load throws.
    FIsLoaded = false;
    const auto loadedAtEnd = ScopeExit([this] { FIsLoaded = true; });
    // A refill still pending from an earlier scroll is dropped, since the text list is filled
    // directly below.
    tmNaviTrans.stop();
    FModel->SetLangIDFrom(FLangIDFrom);
    FModel->Reload();
    FillTableList();
    // Each list depends on the current row of the one before it, so the order tables, fields,
    // texts must stay.
    FillFieldList(CurrTableName());
    FillTransList();
}

void TdmTransEditorDB::FillTableList()
{
    TListFillScope fill(mdsTables);
    ResetList(mdsTables);
    std::vector<std::vector<QVariant>> rows;
    for (const auto& table : FModel->Tables())
        rows.push_back({table->TableName()});
    mdsTables.AppendRows(std::move(rows));
    // The sort comes before First(), so the current table is the first by name and not the first
    // loaded.
    mdsTables.Filtering().SetSortOrder(QStringLiteral("RELATION_NAME"));
    mdsTables.First();
}

void TdmTransEditorDB::FillFieldList(const QString& tableName)
{
    TListFillScope fill(mdsFields);
    ResetList(mdsFields);
    std::vector<std::vector<QVariant>> rows;
    // A table the model does not know leaves the field list empty.
    if (const TTableFieldList* table = FModel->Table(tableName))
        for (const auto& field : table->Fields())
            rows.push_back({field->FieldName()});
    mdsFields.AppendRows(std::move(rows));
    mdsFields.First();
}

void TdmTransEditorDB::FillTransList()
{
    // Taken before the list is reset, which would lose the current row. The native text is
    // remembered, not the id.
    const QString remembered = mdsTrans.Active() && !mdsTrans.IsEmpty() ? CurrNativeText() : QString();
    const bool hadRows = mdsTrans.Active() && !mdsTrans.IsEmpty();
    // The column shown is recorded, because the field list may move on before the timer fires.
    // Edits made in between still go to the column these rows came from.
    FTransTable = CurrTableName();
    FTransField = CurrFieldName();
    TListFillScope fill(mdsTrans);
    ResetList(mdsTrans);
    TDataField* field = FModel->Field(FTransTable, FTransField);
    if (!field)
        return;
    // Native texts are read only when the model holds none for the column; the translations are
    // loaded at every fill, for the target language of the moment.
    if (field->NativeValues().empty())
        field->Reload();
    // The cell editors take as many characters as the column holds.
    const int size = field->FieldMaxLength() > 0 ? field->FieldMaxLength() : kTextSize;
    // A column length of 60 gives 60 and a length of 0 gives 128; the size is set before the rows
    // go in.
    mdsTrans.FieldByName(QStringLiteral("NATIVE")).SetSize(size);
    mdsTrans.FieldByName(QStringLiteral("TRANSLATED")).SetSize(size);
    field->LoadTranslations(FLangIDTo);
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(field->NativeValues().size());
    for (const auto& native : field->NativeValues()) {
        const TTransText* t = native->Texts().Find(FLangIDTo);
        // A text without a translation gets a null value, which stays distinct from an empty
        // translation.
        rows.push_back({native->KeyID(), native->Value(), t ? QVariant(t->Value()) : QVariant()});
    }
    mdsTrans.AppendRows(std::move(rows));
    mdsTrans.Filtering().SetSortOrder(QStringLiteral("NATIVE"));
    // The remembered text is looked up in the new rows; when the list was empty or the text is
    // gone, as after a change of column, the first row becomes current.
    if (!hadRows || !mdsTrans.Locate(QStringLiteral("NATIVE"), remembered))
        mdsTrans.First();
}

void TdmTransEditorDB::tmNaviTransTimer()
{
    const auto hourGlass = HourGlassScope();
    // Stopped before the fill, so that a slow load is not followed by another tick and a later
    // scroll can start the timer again.
    tmNaviTrans.stop();
    FillTransList();
}

void TdmTransEditorDB::RefreshFilter(const QString& text)
{
    // The filter is switched off and on again so that the rows are tested against the new text. An
    // empty text leaves it off and shows every row.
    if (mdsTrans.Filtering().Filtered())
        mdsTrans.Filtering().SetFiltered(false);
    if (!text.isEmpty())
        mdsTrans.Filtering().SetFiltered(true);
}

void TdmTransEditorDB::SetFilterByNativeText(const QString& text)
{
    FFilterByNativeText = text;
    RefreshFilter(text);
}

void TdmTransEditorDB::SetFilterByTransText(const QString& text)
{
    FFilterByTransText = text;
    RefreshFilter(text);
}

void TdmTransEditorDB::TranslatedSetText(TField* field, const QString& text)
{
    // With the controls disabled the text is not an edit by the user, and nothing is written.
    if (mdsTrans.ControlsDisabled())
        return;
    const TDataField* column = FModel->Field(FTransTable, FTransField);
    // The model converts the typed text to the form the column stores; without a column in the
    // model the text is taken as typed.
    field->SetValue(column ? column->GetTransTextToDB(CurrKeyID(), FLangIDTo, text) : text);
}

void TdmTransEditorDB::TranslatedValidate(TField* field)
{
    if (mdsTrans.ControlsDisabled())
        return;
    TDataField* column = FModel->Field(FTransTable, FTransField);
    TNativeValue* native = column ? column->GetNativeValueByID(CurrKeyID()) : nullptr;
    if (!native)
        return;
    // The edit lands in the model under the row's key and target language. SaveTranslation() later
    // writes from there, so refilling the list does not depend on the cell.
    native->Texts().Ensure(FLangIDTo, true).SetValue(field->AsString());
    if (OnChangeTransText)
        OnChangeTransText(this);
}

void TdmTransEditorDB::SetLangIDFrom(int langID)
{
    // The comparison is with the model's language, which the constructor and BuildData() also work
    // with.
    if (langID == FModel->LangIDFrom())
        return;
    FLangIDFrom = langID;
    FModel->SetLangIDFrom(langID);
    // A new source language changes the native texts themselves, so the model is reloaded; a new
    // target language needs only the text list filled again.
    if (FIsLoaded) {
        FModel->Reload();
        FillTransList();
    }
}

void TdmTransEditorDB::SetLangIDTo(int langID)
{
    // 0 is no language here and is ignored, as is the language already set.
    if (langID == 0 || langID == FModel->LangIDTo())
        return;
    FLangIDTo = langID;
    FModel->SetLangIDTo(langID);
    if (FIsLoaded)
        FillTransList();
}

// An empty table or field name stands for the current row of its list, and language 0 for the
// target language. A column or key the model lacks counts as unchanged.
bool TdmTransEditorDB::IsDataFieldChanged(int keyID, int langID, const QString& tableName,
                                          const QString& fieldName) const
{
    const TDataField* field = FModel->Field(tableName.isEmpty() ? CurrTableName() : tableName,
                                            fieldName.isEmpty() ? CurrFieldName() : fieldName);
    const TNativeValue* native = field ? field->GetNativeValueByID(keyID) : nullptr;
    return native && native->Texts().IsModified(langID == 0 ? FLangIDTo : langID);
}

bool TdmTransEditorDB::IsFieldChanged(int langID, const QString& tableName, const QString& fieldName) const
{
    const TDataField* field = FModel->Field(tableName.isEmpty() ? CurrTableName() : tableName,
                                            fieldName.isEmpty() ? CurrFieldName() : fieldName);
    return field && field->IsModified(nullptr, langID == 0 ? FLangIDTo : langID);
}

// One modified field is enough, and the search stops there. An unknown table counts as unchanged.
bool TdmTransEditorDB::IsTableChanged(int langID, const QString& tableName) const
{
    const TTableFieldList* table = FModel->Table(tableName.isEmpty() ? CurrTableName() : tableName);
    if (!table)
        return false;
    const int lang = langID == 0 ? FLangIDTo : langID;
    return std::any_of(table->Fields().begin(), table->Fields().end(),
                       [&](const auto& f) { return f->IsModified(nullptr, lang); });
}

bool TdmTransEditorDB::NativeHasDuplicate(const TNativeValue& native, int langID, bool onlyModified) const
{
    if (onlyModified && !native.Texts().IsModified(langID))
        return false;
    for (const auto& [lang, trans] : native.Texts().Items()) {
        // Language 0 looks at the translations in all languages, another id only at its own.
        if (langID != 0 && lang != langID)
            continue;
        if (onlyModified && !trans->Modified())
            continue;
        if (TTransText::HasPrefixDuplicateTrans(trans->Value()))
            return true;
    }
    return false;
}

bool TdmTransEditorDB::FieldHasDuplicate(const TDataField& field, int langID, int keyID, bool onlyModified) const
{
    // A key other than 0 narrows the check to that one native text; 0 goes through the whole
    // column until a duplicate turns up.
    if (keyID != 0) {
        const TNativeValue* native = field.GetNativeValueByID(keyID);
        return native && NativeHasDuplicate(*native, langID, onlyModified);
    }
    return std::any_of(field.NativeValues().begin(), field.NativeValues().end(),
                       [&](const auto& n) { return NativeHasDuplicate(*n, langID, onlyModified); });
}

// True means that no duplicate was found, the reverse of the two helpers above. A table or field
// the model does not know also gives true, as it has nothing to object to.
bool TdmTransEditorDB::CheckTransDuplicate(int langID, const QString& tableName, const QString& fieldName, int keyID,
                                           bool onlyModified) const
{
    if (tableName.isEmpty())
        return std::all_of(FModel->Tables().begin(), FModel->Tables().end(), [&](const auto& t) {
            return CheckTransDuplicate(langID, t->TableName(), {}, 0, false);
        });
    const TTableFieldList* table = FModel->Table(tableName);
    if (!table)
        return true;
    if (fieldName.isEmpty())
        return std::none_of(table->Fields().begin(), table->Fields().end(),
                            [&](const auto& f) { return FieldHasDuplicate(*f, langID, 0, onlyModified); });
    const TDataField* field = table->Field(fieldName);
    return !field || !FieldHasDuplicate(*field, langID, keyID, onlyModified);
}

// Each empty name widens the save: no table means all tables, no field means all fields of the
// table. A key counts only together with a field, since the wider saves pass 0. An unknown name
// throws and so ends the work, where the duplicate check lets it pass.
void TdmTransEditorDB::SaveTransInTran(TFbTransaction& tr, int langID, const QString& tableName,
                                       const QString& fieldName, int keyID, TTransSaveJournal& journal)
{
    if (tableName.isEmpty()) {
        for (const auto& table : FModel->Tables())
            SaveTransInTran(tr, langID, table->TableName(), {}, 0, journal);
        return;
    }
    const TTableFieldList* table = FModel->Table(tableName);
    if (!table)
        throw ETransSaveError(QString());
    if (!fieldName.isEmpty()) {
        TDataField* field = table->Field(fieldName);
        if (!field)
            throw ETransSaveError(QString());
        field->Save(tr, langID, keyID, journal);
        return;
    }
    for (const auto& field : table->Fields())
        field->Save(tr, langID, 0, journal);
}

TTransSaveOutcome TdmTransEditorDB::SaveTranslation(int langID, const QString& tableName, const QString& fieldName,
                                                    int keyID)
{
    // The journal collects during the save and is applied only after the transaction succeeded. On
    // a refusal the texts therefore stay marked as modified and can be saved again.
    TTransSaveJournal journal;
    if (const std::optional<QString> refusal = SaveInOwnTransaction(FDB, [&](TFbTransaction& tr) {
            SaveTransInTran(tr, langID, tableName, fieldName, keyID, journal);
        }))
        return {false, *refusal};
    // Only what the database now holds stops being modified.
    journal.Apply();
    FillTransList();
    return {};
}

bool TdmTransEditorDB::TranslateTable(const QString& tableName, const QString& fieldName, int key)
{
    if (!fieldName.isEmpty())
        return FTranslator.Translate(FTransSysID, FLangIDTo, *FModel, tableName, fieldName, key);
    const TTableFieldList* table = FModel->Table(tableName);
    if (!table)
        return false;
    bool ok = true;
    // The call stands before "&& ok" so that every field is translated even after one has failed;
    // the other way round, the first failure would skip the rest.
    for (const auto& field : table->Fields())
        ok = FTranslator.Translate(FTransSysID, FLangIDTo, *FModel, tableName, field->FieldName(), 0) && ok;
    return ok;
}

bool TdmTransEditorDB::Translate(const QString& tableName, const QString& fieldName, int nativeKeyID)
{
    bool ok = true;
    try {
        if (!tableName.isEmpty()) {
            ok = TranslateTable(tableName, fieldName, nativeKeyID);
        } else {
            // As with the fields, a table that fails does not keep the next ones from being
            // translated, though an exception does.
            for (const auto& table : FModel->Tables())
                ok = TranslateTable(table->TableName(), {}, 0) && ok;
        }
    } catch (...) {
        // Columns translated before the failure keep their texts: show them.
        FillTransList();
        throw;
    }
    if (ok)
        FillTransList();
    return ok;
}

void TdmTransEditorDB::DoDataSort(TField* field, int sortMarker, const QString& keyFieldName)
{
    TDataSet* ds = field ? field->DataSet() : nullptr;
    if (!ds || !ds->Active())
        return;
    // The current row is remembered by its integer key, as its position changes with the order. An
    // empty list has no key, and nothing is looked up afterwards.
    const QVariant key = ds->IsEmpty() ? QVariant() : QVariant(ds->FieldByName(keyFieldName).AsInteger());
    ds->DisableControls();
    ds->Links().DisableScrollEvents();
    // The guard resumes events and controls after the row is found again, and also when sorting
    // throws, so the list is not left frozen.
    const auto resume = ScopeExit([ds] {
        ds->Links().EnableScrollEvents();
        ds->EnableControls();
    });
    // Marker 1 on NATIVE gives "NATIVE desc"; any other marker gives plain "NATIVE", ascending.
    ds->Filtering().SetSortOrder(field->FieldName() + (sortMarker == 1 ? QStringLiteral(" desc") : QString()));
    if (key.isValid())
        ds->Locate(keyFieldName, key);
}
