#pragma once
// The table under the grid of the template entry editor: one record per
// ration parameter of the shown template and one floating-point field per
// phase ("FPTI_" and the phase ID), the parameter's name in front and the
// total of a summed script parameter behind. Values typed into a phase field
// go straight into the template; after every posted value the script
// parameters are worked out again and only the records whose values moved
// are rewritten (the grid hears of those rows alone). A structural change of
// the template (phases, parameters) builds the table anew.
//
//   TdmFeedPrgTplEntryEditor dm(context);
//   grid.SetDataSource(dm.dsMainData);
//   dm.BuildData(tpl);
//   dm.SetPhaseValue(*dm.mdsMainData.FindField("FPTI_3"), 42.5); // the current record

#include "formulas/rations/RcpParamsDct.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

#include <QObject>

class TAppContext;
class TFeedPrgTemplate;
class TFeedPrgTemplateItem;
class TFeedPrgTemplateItemRow;
class TField;

class TdmFeedPrgTplEntryEditor : public QObject {
    Q_OBJECT
public:
    explicit TdmFeedPrgTplEntryEditor(const TAppContext& context, QObject* owner = nullptr);
    ~TdmFeedPrgTplEntryEditor() override;

    TMemTableEh mdsMainData{QStringLiteral("mdsMainData")};
    TDataSource* dsMainData;

    // Builds the fields and records for the template (none: no records, no
    // phase fields); the cursor goes to the first record.
    void BuildData(TFeedPrgTemplate* tpl);
    TFeedPrgTemplate* Template() const { return FFPTpl; }
    bool IsDataBuilding() const { return FDataBuilding > 0; }
    bool HasRecords() const;

    static QString PhaseFieldName(int phaseID);
    static bool IsFPTplItemField(const TField* field);
    // The phase ID a field name carries from its sixth character (0: none).
    static int PhaseIDOfField(const QString& fieldName);

    // The template's phase of a phase field (none for any other field).
    TFeedPrgTemplateItem* GetFPTplItem(const TField* field) const;
    // That phase's row for the parameter (0: the current record's).
    TFeedPrgTemplateItemRow* GetFPTplItemRow(const TField* field, int paramID = 0) const;
    // The current record's parameter (0 and empty without records).
    int GetCurrFPTplParamID() const;
    QString GetCurrFPTplParamName() const;
    TRacionParamType GetCurrParamType() const;
    TRacionParamDataType GetCurrParamDataType() const;
    // Boolean and enumerated values are chosen from their list, not typed.
    bool CurrentValueIsChosen() const;
    // Whether the current record's cell of the field takes typed input.
    bool CanTypeInto(const TField* field) const;

    // Writes the value (Null: none) into the current record's phase field
    // and posts it, which stores it in the template; a value the template
    // refuses leaves record and template as they were (EInputRefused).
    void SetPhaseValue(TField& field, const QVariant& value);

    // A new phase "Новая фаза" without animal kind at the end of the template.
    TFeedPrgTemplateItem* GetNewFPTplItem();
    // Only for a phase field whose phase exists; true when it was done.
    bool DeleteFPTplItem(const TField* field, bool buildData);
    bool MoveLeftFPTplItem(const TField* field);
    bool MoveRightFPTplItem(const TField* field);

    // Puts the script parameters' values of every phase, and their totals,
    // into the records whose values differ.
    void RecalcScriptValues();

private:
    void FillRecords();
    void PhaseValueChanged(TField* field);
    void PhaseGetText(TField* field, QString& text) const;
    void PhaseSetText(TField* field, const QString& text);
    const TRcpParam* Param(int paramID) const;

    const TAppContext& FContext;
    TFeedPrgTemplate* FFPTpl = nullptr;
    int FDataBuilding = 0;
};
