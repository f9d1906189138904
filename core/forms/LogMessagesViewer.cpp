/*
 * Shows the event log in a modal window, with filter inputs above a read-only grid. Construction
 * builds the controls, then opens the message types and after them the messages, because the types
 * fill the type box and supply the names shown in the grid. Rows reach the grid through a data
 * source and a table model. A refresh closes the message dataset, gathers inputs and session into
 * one filter, and opens it again. With type 1 in the parameters the window serves one editor,
 * whose object supplies a pattern for the context.
 */
#include "core/forms/LogMessagesViewer.h"

#include "core/forms/FormSupport.h"
#include "core/forms/LogContextFilter.h"
#include "localisation/LCStrings.h"
#include "platform/dataset/DataSetTableModel.h"
#include "platform/grid/ModelViews.h"
#include "platform/ui/AppForms.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TLogMessagesViewerForm::TLogMessagesViewerForm(QWidget* owner, PParamStore params, const TLogViewerSession& session)
    : QDialog(owner), FParams(params), FSession(session)
{
    setObjectName(QStringLiteral("LogMessagesViewerForm"));
    setWindowTitle(LC("Журнал событий"));
    // The controls come first, since the steps after this one work on them. An exception from
    // FormCreate leaves the constructor, so the caller gets no half-filled window.
    BuildControls();
    TranslateForm(this);
    FormCreate();
}

TLogMessagesViewerForm::~TLogMessagesViewerForm()
{
    // The datasets are members and go right after this body, while the grid and the model are
    // child objects that the base class deletes later. Detaching the model keeps the grid from
    // reading rows that no longer exist.
    grdMessages->setModel(nullptr);
}

void TLogMessagesViewerForm::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("pnlFilters"));
    auto* topLayout = new QHBoxLayout(top);
    layout->addWidget(top);

    gbPeriod = new QGroupBox(LC("Период выборки"), top);
    gbPeriod->setObjectName(QStringLiteral("gbPeriod"));
    auto* period = new QFormLayout(gbPeriod);
    // Adds one date edit with its label to the period box. The buddy link makes the letter after
    // "&" in the label jump to the edit.
    auto picker = [&](const char* name, const char* label) {
        auto* edit = new QDateTimeEdit(gbPeriod);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
        auto* l = new QLabel(LC(label), gbPeriod);
        l->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
        l->setBuddy(edit);
        period->addRow(l, edit);
        return edit;
    };
    dtpFrom = picker("dtpFrom", "&От");
    dtpTo = picker("dtpTo", "&До");
    topLayout->addWidget(gbPeriod);

    auto* filters = new QGridLayout;
    topLayout->addLayout(filters, 1);
    int row = 0;
    // Places a label and its input side by side: column 0 fills cells 0 and 1, column 2 fills
    // cells 2 and 3. The row is captured by reference, so each ++row below moves the pairs that
    // follow one line down.
    auto labelled = [&](QWidget* edit, const char* name, const char* label, int column) {
        edit->setObjectName(QString::fromLatin1(name));
        auto* l = new QLabel(LC(label), top);
        l->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
        l->setBuddy(edit);
        filters->addWidget(l, row, column);
        filters->addWidget(edit, row, column + 1);
    };
    cbMessageType = new QComboBox(top);
    cbMessageType->setEditable(false);
    labelled(cbMessageType, "cbMessageType", "&Тип события", 0);
    leMachineName = new QLineEdit(top);
    labelled(leMachineName, "leMachineName", "Рабочая &станция", 2);
    ++row;
    leWinUser = new QLineEdit(top);
    labelled(leWinUser, "leWinUser", "Пользователь &Windows", 0);
    lePBUser = new QLineEdit(top);
    labelled(lePBUser, "lePBUser", "Пользователь п&рограммы", 2);
    ++row;
    leMessage = new QLineEdit(top);
    labelled(leMessage, "leMessage", "О&писание", 0);
    leContext = new QLineEdit(top);
    labelled(leContext, "leContext", "&Источник события", 2);

    auto* buttons = new QVBoxLayout;
    btnRenew = new QPushButton(LC("Обновить"), top);
    btnRenew->setObjectName(QStringLiteral("btnRenew"));
    // Enter in a filter field refreshes the list. The close button gives up autoDefault, or it
    // would take over Enter whenever it has the focus.
    btnRenew->setDefault(true);
    btClose = new QPushButton(LC("Закрыть"), top);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setAutoDefault(false);
    buttons->addWidget(btnRenew);
    buttons->addWidget(btClose);
    buttons->addStretch(1);
    topLayout->addLayout(buttons);

    grdMessages = new QTableView(this);
    grdMessages->setObjectName(QStringLiteral("grdMessages"));
    grdMessages->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMessages->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMessages->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMessages->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grdMessages, 1);

    connect(btnRenew, &QPushButton::clicked, this, [this] { btnRenewClick(); });
    // The buttons offer no accepting way out: closing is a rejection, which ExecModal returns as
    // mrCancel.
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TLogMessagesViewerForm::FormCreate()
{
    // Checked before any dataset is made, as both are attached to this database.
    if (!FSession.Database)
        throw Exception(QStringLiteral("No database connection for the event log"));
    // Missing parameters, a missing "Type" or a value other than 1 all give the plain log.
    FViewerType = FParams && FParams->Exists(QStringLiteral("Type")) && FParams->GetVar(QStringLiteral("Type")).toInt() == 1
                      ? vtRcpAndFeed
                      : vtNone;

    fdsMsgTypes = std::make_unique<TpFIBDataSet>(QStringLiteral("fdsMsgTypes"));
    AttachLogDataSet(*fdsMsgTypes, FSession.Database, FSession.Transaction);
    SelectLogMessageTypes(*fdsMsgTypes);
    // Must be open before the messages: the lookup field reads its names here and InitFilters runs
    // through its rows.
    fdsMsgTypes->Open();

    fdsMessages = std::make_unique<TpFIBDataSet>(QStringLiteral("fdsMessages"));
    AttachLogDataSet(*fdsMessages, FSession.Database, FSession.Transaction);
    struct TColumn {
        const char* Name;
        TFieldType Type;
        int Size;
        // Null for a field the grid is not to show.
        const char* Label;
    };
    // LMT_ID is the key of the lookup and stays hidden. LMT_NAME takes its text from the row of
    // fdsMsgTypes with the same LMT_ID, so a message with LMT_ID 2 shows the LOG_MSG_TYPE_NAME of
    // type 2.
    const TColumn columns[] = {
        {"MOMENT", ftDateTime, 0, "Дата события"},
        {"LMT_ID", ftInteger, 0, nullptr},
        {"LMT_NAME", ftString, 32, "Тип события"},
        {"CONTEXT", ftString, 255, "Источник события"},
        {"MSG", ftString, 1000, "Описание"},
        {"PB_USER", ftString, 16, "Пользователь программы"},
        {"WINDOWS_USER", ftString, 255, "Пользователь Windows"},
        {"MACHINE_NAME", ftString, 255, "Рабочая станция"},
    };
    for (const TColumn& c : columns) {
        const QString name = QString::fromLatin1(c.Name);
        const bool lookup = name == QStringLiteral("LMT_NAME");
        TField& field = fdsMessages->AddField(name, c.Type, c.Size, lookup ? fkLookup : fkData);
        if (lookup)
            field.SetLookup(QStringLiteral("LMT_ID"), fdsMsgTypes.get(), QStringLiteral("LMT_ID"),
                            QStringLiteral("LOG_MSG_TYPE_NAME"));
        if (c.Label)
            field.SetDisplayLabel(LC(c.Label));
        else
            field.SetVisible(false);
    }
    fdsMessages->FieldByName(QStringLiteral("MOMENT")).SetDisplayFormat(QStringLiteral("dd.mm.yyyy hh:nn"));
    // The type's name is already shown through LMT_NAME, so a name column that comes with the
    // query itself is hidden. This is done after each opening, refreshes included, and has to be
    // set before the first one.
    fdsMessages->AfterOpen = [](TDataSet* ds) {
        if (TField* joined = ds->FindField(QStringLiteral("LOG_MSG_TYPE_NAME")))
            joined->SetVisible(false);
    };

    dsMessages = std::make_unique<TDataSource>(fdsMessages.get());
    FModel = new TDataSetTableModel(dsMessages.get(), this);
    FModel->SetReadOnly(true);
    grdMessages->setModel(FModel);
    AttachView(*FModel, grdMessages);

    // The inputs get their starting values before the query is built from them, so the first list
    // already follows the default filter.
    InitFilters();
    BuildMessagesQuery();
    fdsMessages->Open();
    // Columns as wide as their titles and texts, a long description no wider than a third of the screen.
    grdMessages->resizeColumnsToContents();
    // A column measured at 900 pixels is cut to 420, one at 150 stays. Refreshing does not run
    // this again.
    for (int c = 0; c < FModel->columnCount(); ++c)
        grdMessages->setColumnWidth(c, std::min(grdMessages->columnWidth(c), 420));
}

void TLogMessagesViewerForm::InitFilters()
{
    const QDateTime now = QDateTime::currentDateTime();
    dtpFrom->setDateTime(now.addDays(-3));
    dtpTo->setDateTime(now);
    cbMessageType->clear();
    // The entry for all types sits at index 0, which CurrentFilter takes as no restriction; the
    // types read from the database follow from index 1.
    cbMessageType->addItem(LC("Все"), -1);
    for (fdsMsgTypes->First(); !fdsMsgTypes->Eof(); fdsMsgTypes->Next())
        cbMessageType->addItem(fdsMsgTypes->FieldByName(QStringLiteral("LOG_MSG_TYPE_NAME")).AsString(),
                               fdsMsgTypes->FieldByName(QStringLiteral("LMT_ID")).AsInteger());
    cbMessageType->setCurrentIndex(0);
    if (!FSession.IsAdmin) {
        // Without administrator rights the user filter is fixed to the session's own name and
        // cannot be edited.
        lePBUser->setText(FSession.UserName);
        lePBUser->setEnabled(false);
    }
    if (FViewerType == vtRcpAndFeed) {
        // In an editor's log the period and the context column are hidden, since the rows are
        // picked by the document's context pattern. The date inputs keep their values and still go
        // into the filter.
        gbPeriod->setVisible(false);
        fdsMessages->FieldByName(QStringLiteral("CONTEXT")).SetVisible(false);
    }
}

TLogFilter TLogMessagesViewerForm::CurrentFilter() const
{
    TLogFilter f;
    if (FViewerType == vtRcpAndFeed && FParams && FParams->Exists(QStringLiteral("Object"))) {
        // If the object is null, ByContextPattern is not switched on here and the filter rests on
        // the inputs.
        if (auto* source = FParams->GetObjectVar<ILogContextSource>(QStringLiteral("Object"))) {
            f.ByContextPattern = true;
            f.ContextPattern = source->GetContextFilterForLog();
        }
    }
    f.From = dtpFrom->dateTime();
    f.To = dtpTo->dateTime();
    // Both index 0 and an empty selection (index -1) give -1; a chosen type gives the LMT_ID
    // stored with its entry.
    f.MessageType = cbMessageType->currentIndex() > 0 ? cbMessageType->currentData().toInt() : -1;
    f.Context = leContext->text();
    f.Message = leMessage->text();
    f.PBUser = lePBUser->text();
    f.WinUser = leWinUser->text();
    f.Machine = leMachineName->text();
    // The session's rights and name travel beside the text of the user box, so the query's builder
    // receives them apart from what the input shows.
    f.IsAdmin = FSession.IsAdmin;
    f.OwnUserName = FSession.UserName;
    return f;
}

void TLogMessagesViewerForm::BuildMessagesQuery()
{
    SelectLogMessages(*fdsMessages, CurrentFilter());
}

void TLogMessagesViewerForm::btnRenewClick()
{
    // The query is replaced while the dataset is closed; the dataset, its fields and the model
    // stay the same objects.
    fdsMessages->Close();
    BuildMessagesQuery();
    fdsMessages->Open();
}

int TLogMessagesViewerForm::ShowDialog(PParamStore params, const TLogViewerSession& session)
{
    // The main window is the parent, yet the viewer ends with this call, also when an exception
    // passes. A child deleted first removes itself from its parent, so it is not deleted twice.
    auto viewer = std::make_unique<TLogMessagesViewerForm>(TAppForms::MainForm(), params, session);
    viewer->setWindowState(viewer->windowState() | Qt::WindowMaximized);
    return ExecModal(*viewer);
}
