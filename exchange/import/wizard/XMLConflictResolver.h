#pragma once
// One conflict-resolver page of the import wizard: on the left the
// incoming objects of one type not found in the database, coloured by the
// action chosen for each; on the right the database objects of that type
// with a search box; between them the buttons that map and unmap. The data
// and the rules are its model's (TdmXMLConflictResolver).

#include "exchange/import/XMLConflictResolverDM.h"

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TDBGridEh;

class TfmXMLConflictResolver : public QWidget {
    Q_OBJECT
public:
    explicit TfmXMLConflictResolver(QWidget* parent = nullptr);
    ~TfmXMLConflictResolver() override;

    TdmXMLConflictResolver& DM() { return *FDM; }
    TImportingObjectType ImpObjType() const { return FImpObjType; }
    void SetImpObjType(TImportingObjectType type) { FImpObjType = type; }
    // Builds the page's data from the list (on every activation of the page).
    void RefreshData(TImportingObjectList* badImpObjList);

    // The background of a row by its action.
    static QColor ActionColor(TObjectAction action);

    QLabel* lbBadImpObjects;
    TDBGridEh* dgrBadImpObjects;
    QToolButton* btnMapped;
    QToolButton* btnUnAssigned;
    QLabel* lbMatchObjects;
    TDBGridEh* dgrMatchObjects;
    QLineEdit* edtSearchMatchObject;
    QToolButton* btnClearSearch;
    QAction* acUnAssigned;
    QAction* acMapped;
    QAction* acAdded;
    QAction* acIgnored;
    QAction* acAddedAll;
    QMenu* pmMain;
    QMenu* pmMathObject;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void BuildCommands();
    void SetUpColumns();
    void SetActionChoices(bool withIgnore);
    void RunAction(TObjectAction action);
    void UpdateCommands();

    std::unique_ptr<TdmXMLConflictResolver> FDM;
    TImportingObjectType FImpObjType = iotPktHeader;
    class QSplitter* FSplitter = nullptr;
    bool FSized = false;
};
