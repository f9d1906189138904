#pragma once
// TfmProdKindsDct: the product kinds "Виды продукции", edited in place in
// one grid (name and second name). Kinds shipped with the database
// (positive keys) are read-only unless the program runs in database
// developer mode; new kinds get negative keys from PROD_KINDS_GEN and the
// text "Новый вид продукции" in both names.

#include "dictionaries/framework/browsers/AbstDctBrowser.h"

class TfmProdKindsDct : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    explicit TfmProdKindsDct(const TBrowserArgs& args);

protected:
    void UpdateActions(QWidget* control) override;
    bool IsRecordEditable(int key) const override;
    QString GetWindowCaption() const override;
    QString GetTblName() const override { return QStringLiteral("V_PROD_KINDS"); }
    QString GetKeyField() const override { return QStringLiteral("PROD_KIND_ID"); }
    QString GetNamingField() const override { return QStringLiteral("PROD_KIND_NAME"); }
    QString GetGeneratorName() const override { return QStringLiteral("PROD_KINDS_GEN"); }
    QString GetDefaultNewObjectName() const override;
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
    bool PrepareDataOnCreate() const override { return true; }
};
