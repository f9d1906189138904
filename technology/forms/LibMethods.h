#pragma once
// TfmLibMethods: "Библиотека методов", the laboratory methods of the
// nutrients with their normative documents and precision: repeatability
// and reproducibility K1 + K2 * X, and the regression KCER + UKCER * X shown
// as its equation. The list is only read here: the rows come with the
// database.

#include "dictionaries/framework/browsers/AbstDctBrowser.h"

#include <QVariant>

class TfmLibMethods : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    explicit TfmLibMethods(const TBrowserArgs& args);

    // The equation text: KCER (0 when empty) and, for a UKCER that is
    // neither empty nor 0, "+", UKCER and "X".
    static QString EquationText(const QVariant& kcer, const QVariant& ukcer);

protected:
    bool EditGridRecord() override { return false; }
    void UpdateActions(QWidget* control) override;
    QString GetWindowCaption() const override;
    QString GetTblName() const override { return QStringLiteral("LIB_METHODS"); }
    QString GetKeyField() const override { return QStringLiteral("METHOD_ID"); }
    QString GetNamingField() const override { return QStringLiteral("QLT_NAME"); }
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
    bool PrepareDataOnCreate() const override { return true; }
    bool CopyAllowed() const override { return false; }
};

// The dictionaries-menu entry of the methods.
QWidget* OpenLibMethods(const TAppContext& context, QWidget* owner);
