#pragma once
// The event log viewer: the rows of LOG_MESSAGES, newest first, filtered by
// period, event type, context, text, program user, Windows user and
// workstation. Opened from the main window for the whole log (the last
// three days by default), or from an editor with its data module for the
// events of its documents over all time. A user who is not an
// administrator sees only his own events.

#include "core/ParamStore.h"
#include "core/storage/LogMessagesStore.h"

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;
class TDataSetTableModel;
class TDataSource;
class TFbDatabase;
class TFbTransaction;
class TpFIBDataSet;

enum TViewerType { vtNone = 0, vtRcpAndFeed };

// What the viewer needs of the running program: the main connection and
// the signed-in user.
struct TLogViewerSession {
    TFbDatabase* Database = nullptr;
    TFbTransaction* Transaction = nullptr; // null: the database's default transaction
    QString UserName;
    bool IsAdmin = false;
};
// Where a window finds the program's log: the application keeps it in the
// context it hands its windows; empty: the program has no log to show.
struct TLogViewerSessions {
    std::function<TLogViewerSession()> Current;
};


class TLogMessagesViewerForm : public QDialog {
    Q_OBJECT
public:
    // Params may be null; "Type" 1 with "Object" (an ILogContextSource)
    // shows the events of that editor's documents.
    TLogMessagesViewerForm(QWidget* owner, PParamStore params, const TLogViewerSession& session);
    ~TLogMessagesViewerForm() override;

    // Creates the viewer, shows it maximised and modal, and frees it.
    static int ShowDialog(PParamStore params, const TLogViewerSession& session);

    TViewerType ViewerType() const { return FViewerType; }
    // The current filters (as "Обновить" would use them).
    TLogFilter CurrentFilter() const;
    // Reopens the events with the current filters.
    void btnRenewClick();

    TpFIBDataSet& Messages() const { return *fdsMessages; }
    TpFIBDataSet& MessageTypes() const { return *fdsMsgTypes; }

    QGroupBox* gbPeriod;
    QDateTimeEdit* dtpFrom;
    QDateTimeEdit* dtpTo;
    QComboBox* cbMessageType;
    QLineEdit* leMachineName;
    QLineEdit* leWinUser;
    QLineEdit* lePBUser;
    QLineEdit* leMessage;
    QLineEdit* leContext;
    QPushButton* btnRenew;
    QPushButton* btClose;
    QTableView* grdMessages;

private:
    void BuildControls();
    void FormCreate();
    void InitFilters();
    void BuildMessagesQuery();

    PParamStore FParams;
    TLogViewerSession FSession;
    TViewerType FViewerType = vtNone;
    std::unique_ptr<TpFIBDataSet> fdsMessages;
    std::unique_ptr<TpFIBDataSet> fdsMsgTypes;
    std::unique_ptr<TDataSource> dsMessages;
    TDataSetTableModel* FModel = nullptr;
};
