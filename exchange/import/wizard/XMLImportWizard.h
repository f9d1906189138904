#pragma once
// The modal window "Импортировать данные" through which every exchange
// package enters the database: the user chooses the package, reads its
// information line and its main objects, ticks which to import, decides
// every object not found in the database on one conflict-resolver page
// per type, and runs the import under a wait window. Other windows open it
// only through DoImport with their kind and the group for new objects.

#include "core/Types.h"
#include "exchange/import/XMLImportWizardDM.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class TAbstAttributesList;
class TDBGridEh;
class TfmXMLConflictResolver;

// What the wizard needs of the running program, handed in by whoever opens it.
struct TXMLImportEnv {
    TdmXMLImportWizard::TImporterFactory MakeImporter;
    // The per-user settings ("XMLPackageImportPath"); none: nothing is remembered.
    TAbstAttributesList* Settings = nullptr;
    QString DocumentsDir;
    // After a successful import: the dictionaries reload, the windows are told.
    std::function<void()> ReloadDictionaries;
    std::function<void(int message)> BroadcastMessage;
    // The package chooser: the chosen file, empty when cancelled; none: the
    // standard open dialog.
    std::function<QString(QWidget* owner, const QString& startPath)> ChoosePackage;
};

class TfmXMLImportWizard : public QDialog {
    Q_OBJECT
public:
    TfmXMLImportWizard(QWidget* owner, TImportingObjectTypeUI importingObjTypeUI, int groupIDToImport, TXMLImportEnv env);
    ~TfmXMLImportWizard() override;

    // Opens the wizard modally; true when an import ran to its end.
    static bool DoImport(QWidget* owner, TImportingObjectTypeUI impObjTypeUI, int groupIDToImport, const TXMLImportEnv& env);

    TdmXMLImportWizard& DM() { return *FDM; }
    int GroupIDToImport() const { return FGroupIDToImport; }
    TImportingObjectTypeUI ImportingObjTypeUI() const { return FImportingObjTypeUI; }
    bool IsDataImported() const { return FIsDataImported; }
    // The state of the analysis page: 0 nothing chosen, 1 nothing to
    // decide, 2 imported, 3 objects to decide.
    int ImportState() const { return FImportState; }
    // The resolver page of a type, or none.
    TfmXMLConflictResolver* ResolverOf(TImportingObjectType type) const;

    // Asks for a package and loads it (the ellipsis of the path box).
    void ChoosePackage();
    void RunImport();

    QToolBar* tbrMain;
    QLineEdit* edtXMLPackagePath;
    QAction* acChoosePackage;
    QAction* acRunImport;
    QAction* acSelectAll;
    QAction* acClearAll;
    QAction* acSelNestedRcp;
    QAction* acSelParentRcp;
    QAction* acClearHighlightRcp;
    QAction* FRcpSeparator;
    QMenu* pmImpObjects;
    QLabel* lbPackageHeader;
    QWidget* pnlImpObjects;
    TDBGridEh* dgrImpObjects;
    QTabWidget* pgcMain;
    QWidget* tsImpState;
    QLabel* lbImportState;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void BuildCommands();
    void LoadPackage(const QString& fileName);
    void PrepareForm();
    void SetUpColumns();
    void RefreshPages(bool showAnalysis);
    void RebuildResolverPages();
    void PageChanged(int index);
    void ActionChangedOnPage(TImportingObjectHolder* badObj, TObjectAction oldAction, TObjectAction newAction);
    void UpdateStateLabel();
    void SetStateLabel(int state);
    void UpdateCommands();
    void TellOtherWindows();
    void ShowNothingLoaded();
    QString ImportPath() const;
    // The package the user chooses, starting at `start` (the env's chooser,
    // else the open dialog); empty when cancelled.
    QString ChoosePackage(const QString& start);

    TXMLImportEnv FEnv;
    std::unique_ptr<TdmXMLImportWizard> FDM;
    std::map<TImportingObjectType, TfmXMLConflictResolver*> FConflictResolverForms;
    int FGroupIDToImport = 0;
    TImportingObjectTypeUI FImportingObjTypeUI = iotUINone;
    bool FIsPreparedForm = false;
    int FLastBadImpObjID = 0;
    int FLastMatchObjID = 0;
    bool FIsDataImported = false;
    TImportingObjectType FLastShowImportObjType = iotPktHeader;
    int FImportState = 0;
    bool FShown = false;
    bool FRebuildingPages = false;
    QSplitter* FSplitter = nullptr;
};
