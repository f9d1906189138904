#pragma once
// The certificate and label prints of the analysis editors: the commands
// of the print menu (those of particular customers shown by the
// installation's client signature), and the print of the selected batch
// on the template the command asks for, previewed (and there printed or
// exported) under the document's export name.
//
//   TQltCertPrintEnv env;
//   env.Context = &rcpContext;
//   env.Load = [](TfrxReport& r, const QString& name, const QString& exportName) { ... };
//   editor.AttachPrint(std::move(env));

#include "quality/certificates/CertPrintKinds.h"
#include "quality/storage/CertPrintReads.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>

class IRcpContext;
class QAction;
class QMenu;
class QWidget;
class TFbDatabase;
class TFbTransaction;
class TfrxReport;

struct TQltCertPrintEnv {
    // The recipes' context the printed recipe is loaded in; required.
    IRcpContext* Context = nullptr;
    QString ClientSignature;
    TCertSettings Settings;
    // Loads the program's template by its name (without ".fr3") and sets
    // the name its export proposes; required.
    std::function<void(TfrxReport& report, const QString& name, const QString& exportName)> Load;
    // Shows the prepared document; none: the preview.
    std::function<void(TfrxReport& report, QWidget* owner)> Show;
};

// The commands and the print of one editor; a child of the editor.
class TQltCertPrinter : public QObject {
    Q_OBJECT
public:
    // `currentBatch` gives the key of the selected analysis (0: none).
    TQltCertPrinter(TFbDatabase* db, TFbTransaction* tran, int rcpID, bool premixEditor, TQltCertPrintEnv env,
                    std::function<int()> currentBatch, QWidget* owner);
    ~TQltCertPrinter() override;

    // The command's action ("acPrintQNew" ...), hidden when the
    // installation does not offer it.
    QAction* Action(TCertPrintAction action) const;
    // The print menu ("Печать") in its order.
    QMenu* Menu() const { return FMenu; }
    // acPrintExecute: prints the selected batch; a refusal or a missing
    // template is shown once in the program's words.
    void Execute(TCertPrintAction action);

private:
    void Print(TCertPrintAction action);

    TFbDatabase* FDb;
    TFbTransaction* FTran;
    int FRcpID;
    bool FPremixEditor;
    TQltCertPrintEnv FEnv;
    std::function<int()> FCurrentBatch;
    QWidget* FOwner;
    QMenu* FMenu = nullptr;
    std::map<TCertPrintAction, QAction*> FActions;
};
