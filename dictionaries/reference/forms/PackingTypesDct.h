#pragma once
// TfmPackingTypesDct: the packing types of products "Виды упаковки
// продукции", edited in place: name, weight of one packing in kg and its
// price in the primary currency (shown in the program's price format). A
// new type is typed into the grid with the name "Новый вид упаковки" and a
// key from PACKING_TYPES_GEN.

#include "dictionaries/framework/browsers/AbstDctBrowser.h"

class TfmPackingTypesDct : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    explicit TfmPackingTypesDct(const TBrowserArgs& args);


protected:
    void InitBrowser() override;
    void UpdateActions(QWidget* control) override;
    QString GetWindowCaption() const override;
    QString GetTblName() const override { return QStringLiteral("V_PACKING_TYPES"); }
    QString GetKeyField() const override { return QStringLiteral("PACKING_TYPE_ID"); }
    QString GetNamingField() const override { return QStringLiteral("PACKING_TYPE_NAME"); }
    QString GetGeneratorName() const override { return QStringLiteral("PACKING_TYPES_GEN"); }
    QString GetDefaultNewObjectName() const override;
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
    bool PrepareDataOnCreate() const override { return true; }
};
