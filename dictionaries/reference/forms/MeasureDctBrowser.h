#pragma once
// TfmMeasureDct: the units of measure "Единицы измерения", edited in place
// (names only: kinds, digits and coefficients come with the database). As a
// picker (bm4Select) it is a small read-only tool window that lists the
// units the value's present unit ("SelKey") converts to directly, the unit
// itself included; with "SelKey" 0 it lists every unit.

#include "dictionaries/framework/browsers/AbstDctBrowser.h"

class QAction;
class TMeasure;

class TfmMeasureDct : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    explicit TfmMeasureDct(const TBrowserArgs& args);

    // The unit picker: the key of the unit chosen for a value now kept in
    // unit `currentMeasureID`, or 0 when the user cancelled.
    static int SelectMeasure(const TAppContext& context, int currentMeasureID);

    const TMeasure* ObjMeasure() const { return FObjMeasure; }
    // Imports a package of units (or of any kind) through the exchange; the list reads itself again.
    void LoadObjListFromXML();

    QAction* acLoadObjListFromXML;

    // Writes the current unit into an exchange package (shown when the
    // program has the writer).
    QAction* acSaveObjToXML;
    void SaveObjToXML();

protected:
    void InitBrowser() override;
    void PrepareData() override;
    void UpdateActions(QWidget* control) override;
    void FilterRecord(TDataSet* dataSet, bool& accept) override;
    bool GetDefaultFiltered() const override { return FObjMeasure != nullptr; }
    QString GetWindowCaption() const override;
    QString GetTblName() const override { return QStringLiteral("V_MEA_DICT"); }
    QString GetKeyField() const override { return QStringLiteral("MEASURE_ID"); }
    QString GetNamingField() const override { return QStringLiteral("MEASURE_NAME"); }
    QString GetGeneratorName() const override { return QStringLiteral("MEA_DICT_GEN"); }
    QString GetDefaultNewObjectName() const override;
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
    bool PrepareDataOnCreate() const override { return true; }

private:
    const TMeasure* FObjMeasure = nullptr;
};
