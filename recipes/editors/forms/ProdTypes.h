#pragma once
// The product types of compound feeds and the choice of a concentrate's
// product:
// - TfmAbstProdTypesDct: the types edited in place (name and production
//   costs per tonne), ordered by name;
// - TfmRcpProdTypesDct "Виды комбикормовой продукции": the recipes' types
//   with the name of their production process, in their display order;
//   delivered types (positive keys) are read-only outside developer mode;
// - TfmSelProdType "Выберите тип продукции": the product, comment and
//   archive folder of a concentrate saved out of a recipe ("ProdTypeID",
//   "ProdTypeName", "DocGroupID", "Comment" out).
//
//   int prodID = 0, groupID = 0; QString comment;
//   if (TfmSelProdType::SelectConcentrateProduct(context, prodID, groupID, comment)) ...

#include "core/forms/AppDlg.h"
#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "dictionaries/framework/browsers/ContextDlg.h"

#include <QVariant>

class QLineEdit;
class QToolButton;

class TfmAbstProdTypesDct : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    // With `withProcessing` the grid shows the name of the production process.
    explicit TfmAbstProdTypesDct(const TBrowserArgs& args, bool withProcessing = false);

protected:
    void InitBrowser() override;
    QString GetTblName() const override { return QStringLiteral("PRODTYPES"); }
    QString GetKeyField() const override { return QStringLiteral("PRODTYPE_ID"); }
    QString GetNamingField() const override { return QStringLiteral("PRODTYPE_NAME"); }
    QString GetGeneratorName() const override { return QStringLiteral("PRODTYPES_GEN"); }
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
};

class TfmRcpProdTypesDct : public TfmAbstProdTypesDct {
    Q_OBJECT
public:
    explicit TfmRcpProdTypesDct(const TBrowserArgs& args);

protected:
    void UpdateActions(QWidget* control) override;
    bool IsRecordEditable(int key) const override;
    QString GetWindowCaption() const override;
    bool PrepareDataOnCreate() const override { return true; }
};

class TfmSelProdType : public TfmContextDlg {
    Q_OBJECT
public:
    // The product and folder pickers open in the context.
    explicit TfmSelProdType(const TAppContext& context, QWidget* parent = nullptr);

    // The dialog over the host's hook of the editing module: false when cancelled.
    static bool SelectConcentrateProduct(const TAppContext& context, int& prodID, int& docGroupID, QString& comment);

    // What the pickers give (the product of the recipes' product window,
    // the folder of the archive's folders).
    void SetProduct(int prodID, const QString& name);
    void SetFolder(int docGroupID, const QString& name);
    void PickProduct();
    void PickFolder();

    QLineEdit* edtProdType = nullptr;
    QToolButton* btnProdType = nullptr;
    QLineEdit* edtComment = nullptr;
    QLineEdit* edtFolderName = nullptr;
    QToolButton* btnFolderName = nullptr;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;
    void done(int result) override;

private:
    QVariant FProdTypeID;
    int FDocGroupID = 0;
};
