#pragma once
// The premix operation sheet: the production batches of one premix recipe
// (number, production date, client, weights, batch and card numbers, label
// colour, manager) typed into the program's grid, and the operation sheet
// of the current batch printed. A recipe without a batch gets one on
// opening. Everything is written on the window's own transaction,
// committed with "Сохранить" and rolled back when the window is cancelled.
//
//   TfmOperList sheet(db, rcpID, clientID, access, print, owner);
//   sheet.PrepareData();
//   sheet.exec();

#include "core/AccessTypes.h"
#include "quality/analyses/QltAnalysis.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QPushButton;
class QToolButton;
class TDBGridEh;
class TFbDatabase;
class TMemTableEh;
class TQltAnalysesStore;
class TQltEditTransaction;

// Prints the operation sheet of a batch of the premix; none: the window
// offers no print.
using TOperSheetPrint = std::function<void(int rcpID, const TQltAnalysis& batch, QWidget* owner)>;

class TfmOperList : public QDialog {
    Q_OBJECT
public:
    // Throws (the window is not made) for atNone and atDenyAll.
    TfmOperList(TFbDatabase* db, int rcpID, std::optional<int> clientID, TAccessType access, TOperSheetPrint print,
                QWidget* parent = nullptr);
    ~TfmOperList() override;

    int RcpID() const { return FRcpID; }
    bool ReadOnly() const { return FReadOnly; }
    // Opens the batches; a recipe without a batch gets its first one.
    void PrepareData();
    // Appends a new batch dated today and makes it current.
    void InsertGridRecord();

    TDBGridEh* dgrDDB = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDelete = nullptr;
    QToolButton* btnPrint = nullptr;
    QAction* mOperList = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    void done(int result) override;

private:
    void BuildLayout();
    void CreateTables();
    void Reload(int selectKey);
    void BatchPosted();
    void DeleteCurrent();
    void PrintCurrent();
    int CurrentKey() const;

    TFbDatabase* FDb;
    int FRcpID;
    std::optional<int> FClientID;
    bool FReadOnly = false;
    bool FFilling = false;
    TOperSheetPrint FPrint;
    std::unique_ptr<TQltEditTransaction> FTran;
    std::unique_ptr<TQltAnalysesStore> FStore;
    std::unique_ptr<TMemTableEh> mdsClients;
    std::unique_ptr<TMemTableEh> mdsManagers;
    std::unique_ptr<TMemTableEh> fdsDct;
    std::vector<TQltAnalysis> FBatches;
};
