#include "quality/forms/OperList.h"

#include "core/Logger.h"
#include "core/forms/GridUtils.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/ScopeGuard.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "quality/analyses/QltAnalysisInput.h"
#include "quality/analyses/QltCertAccess.h"
#include "quality/storage/QltAnalysesStore.h"

#include <QAction>
#include <QDate>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

const QString kKey = QStringLiteral("PKGEN_ID");

QVariant OrNull(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }

void FillPairs(TMemTableEh& t, const std::vector<std::pair<int, QString>>& pairs)
{
    std::vector<std::vector<QVariant>> rows;
    for (const auto& [id, name] : pairs)
        rows.push_back({id, name});
    t.SyncRows(std::move(rows));
}

std::unique_ptr<TMemTableEh> PairTable(const char* name, const char* idField, const char* nameField)
{
    auto t = std::make_unique<TMemTableEh>(QString::fromLatin1(name));
    t->AddField(QString::fromLatin1(idField), ftInteger);
    t->AddField(QString::fromLatin1(nameField), ftWideString, 128);
    t->CreateDataSet();
    return t;
}

} // namespace

TfmOperList::TfmOperList(TFbDatabase* db, int rcpID, std::optional<int> clientID, TAccessType access,
                         TOperSheetPrint print, QWidget* parent)
    : QDialog(parent), FDb(db), FRcpID(rcpID), FPrint(std::move(print))
{
    FReadOnly = QltCertOpening(access) == TQltCertOpening::ReadOnly;
    // A client of 0 is no client.
    if (clientID && *clientID != 0)
        FClientID = clientID;
    setObjectName(QStringLiteral("fmOperList"));
    setWindowTitle(LC("Операционный лист"));
    FTran = std::make_unique<TQltEditTransaction>(db);
    FStore = std::make_unique<TQltAnalysesStore>(db, FTran->Get());
    CreateTables();
    BuildLayout();
}

TfmOperList::~TfmOperList()
{
    // The grid lets go of the table before the table goes.
    dgrDDB->SetDataSource(nullptr);
}

void TfmOperList::CreateTables()
{
    mdsClients = PairTable("fdsClients", "CLIENT_ID", "CLIENT_NAME");
    mdsManagers = PairTable("fdsManagers", "EMP_ID", "EMP_NAME");
    fdsDct = std::make_unique<TMemTableEh>(QStringLiteral("fdsDct"));
    TMemTableEh& t = *fdsDct;
    t.AddField(kKey, ftInteger).SetVisible(false);
    t.AddField(QStringLiteral("ANALYZE_ID"), ftInteger).SetReadOnly(true);
    TField& made = t.AddField(QStringLiteral("MAKE_DATE"), ftDate);
    made.OnValidate = [](TField* field) {
        TQltAnalysisInput::CheckDate(field->IsNull() ? QDate() : field->Value().toDate());
    };
    t.AddField(QStringLiteral("CLIENT_ID"), ftInteger).SetVisible(false);
    for (const char* weight : {"QNT", "PACK_UNIT_WEIGHT"})
        t.AddField(QString::fromLatin1(weight), ftFloat).OnSetText = [](TField* field, const QString& text) {
            field->SetValue(TQltAnalysisInput::ParseWeight(text));
        };
    t.AddField(QStringLiteral("PART_NO"), ftWideString, 24);
    t.AddField(QStringLiteral("TECH_CARD_NO"), ftWideString, 24);
    t.AddField(QStringLiteral("LABEL_COLOR"), ftWideString, 32);
    t.AddField(QStringLiteral("MANAGER"), ftInteger).SetVisible(false);
    t.AddField(QStringLiteral("CLIENT_NAME"), ftWideString, 128, fkLookup)
        .SetLookup(QStringLiteral("CLIENT_ID"), mdsClients.get(), QStringLiteral("CLIENT_ID"),
                   QStringLiteral("CLIENT_NAME"));
    t.AddField(QStringLiteral("MANAGER_NAME"), ftWideString, 64, fkLookup)
        .SetLookup(QStringLiteral("MANAGER"), mdsManagers.get(), QStringLiteral("EMP_ID"), QStringLiteral("EMP_NAME"));
    t.AfterPost = [this](TDataSet*) { BatchPosted(); };
    t.CreateDataSet();
}

void TfmOperList::BuildLayout()
{
    auto* main = new QVBoxLayout(this);
    auto* commands = new QHBoxLayout;
    btnAdd = new QPushButton(LC("Добавить"), this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnDelete = new QPushButton(LC("Удалить"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnPrint = new QToolButton(this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setText(LC("Печать"));
    btnPrint->setPopupMode(QToolButton::InstantPopup);
    auto* printMenu = new QMenu(btnPrint);
    mOperList = printMenu->addAction(LC("Операционный лист"));
    mOperList->setObjectName(QStringLiteral("mOperList"));
    btnPrint->setMenu(printMenu);
    btnPrint->setVisible(static_cast<bool>(FPrint));
    commands->addWidget(btnAdd);
    commands->addWidget(btnDelete);
    commands->addWidget(btnPrint);
    commands->addStretch();
    main->addLayout(commands);

    auto* source = new TDataSource(this);
    source->SetDataSet(fdsDct.get());
    dgrDDB = CreatePostingGrid(this, source, QStringLiteral("dgrDDB"));
    dgrDDB->SetEditing(!FReadOnly);
    dgrDDB->SetReadOnly(FReadOnly);
    dgrDDB->SetOption(dgRowSelect, false);
    const struct {
        const char* Field;
        const char* Caption;
        int Width;
    } columns[] = {{"ANALYZE_ID", "№", 45},           {"MAKE_DATE", "Дата выработки", 100},
                   {"CLIENT_NAME", "Клиент", 160},     {"QNT", "Вес партии, кг", 100},
                   {"PACK_UNIT_WEIGHT", "Вес мешка, кг", 90}, {"PART_NO", "№ партии", 90},
                   {"TECH_CARD_NO", "№ техкарты", 90}, {"LABEL_COLOR", "Цвет этикеток", 110},
                   {"MANAGER_NAME", "Менеджер", 160}};
    for (const auto& c : columns) {
        TColumnEh* column = dgrDDB->Columns().Add(QString::fromLatin1(c.Field));
        column->Title().SetCaption(LC(c.Caption));
        column->SetWidth(c.Width);
    }
    main->addWidget(dgrDDB, 1);

    auto* closing = new QHBoxLayout;
    closing->addStretch();
    btnOk = new QPushButton(LC("Сохранить"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(LC("Отмена"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    closing->addWidget(btnOk);
    closing->addWidget(btnCancel);
    main->addLayout(closing);
    resize(1000, 420);

    connect(btnAdd, &QPushButton::clicked, this, &TfmOperList::InsertGridRecord);
    connect(btnDelete, &QPushButton::clicked, this, &TfmOperList::DeleteCurrent);
    connect(mOperList, &QAction::triggered, this, &TfmOperList::PrintCurrent);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* b : {btnAdd, btnDelete, btnOk})
        b->setEnabled(!FReadOnly);
}

void TfmOperList::PrepareData()
{
    try {
        FillPairs(*mdsClients, FStore->Clients());
        FillPairs(*mdsManagers, FStore->Managers());
        if (FStore->Analyses(FRcpID).empty() && !FReadOnly) {
            InsertGridRecord();
            return;
        }
        Reload(0);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TfmOperList::InsertGridRecord()
{
    if (FReadOnly)
        return;
    try {
        if (!TakeTypedCell(dgrDDB))
            return;
        Reload(FStore->AddNewAnalysis(FRcpID, FClientID, QDate::currentDate()));
        dgrDDB->setFocus();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TfmOperList::Reload(int selectKey)
{
    FBatches = FStore->Analyses(FRcpID);
    std::vector<std::vector<QVariant>> rows;
    for (const TQltAnalysis& a : FBatches)
        rows.push_back({a.PkgenID, a.AnalyzeID, a.MakeDate.isValid() ? QVariant(a.MakeDate.date()) : QVariant(),
                        OrNull(a.ClientID), a.Qnt, a.PackUnitWeight, a.PartNo, a.TechCardNo, a.LabelColor,
                        OrNull(a.Manager)});
    {
        FFilling = true;
        const auto done = ScopeExit([this] { FFilling = false; });
        fdsDct->SyncRows(std::move(rows));
        if (!fdsDct->Locate(kKey, selectKey) && !fdsDct->IsEmpty())
            fdsDct->Last();
    }
    btnDelete->setEnabled(!FReadOnly && !FBatches.empty());
    mOperList->setEnabled(!FBatches.empty());
}

int TfmOperList::CurrentKey() const { return fdsDct->IsEmpty() ? 0 : fdsDct->FieldByName(kKey).AsInteger(); }

void TfmOperList::BatchPosted()
{
    if (FFilling || FReadOnly)
        return;
    const int key = CurrentKey();
    const auto it = std::find_if(FBatches.begin(), FBatches.end(), [key](const TQltAnalysis& a) { return a.PkgenID == key; });
    if (it == FBatches.end())
        return;
    TQltAnalysis edited = *it;
    const TMemTableEh& t = *fdsDct;
    const auto field = [&t](const char* name) -> const TField& { return t.FieldByName(QString::fromLatin1(name)); };
    edited.MakeDate = QDateTime(field("MAKE_DATE").Value().toDate(), QTime(0, 0));
    edited.ClientID = field("CLIENT_ID").IsNull() ? std::nullopt : std::optional<int>(field("CLIENT_ID").AsInteger());
    edited.Qnt = field("QNT").AsFloat();
    edited.PackUnitWeight = field("PACK_UNIT_WEIGHT").AsFloat();
    edited.PartNo = field("PART_NO").AsString();
    edited.TechCardNo = field("TECH_CARD_NO").AsString();
    edited.LabelColor = field("LABEL_COLOR").AsString();
    edited.Manager = field("MANAGER").IsNull() ? std::nullopt : std::optional<int>(field("MANAGER").AsInteger());
    try {
        FStore->UpdateAnalysis(edited);
        *it = edited;
    } catch (const std::exception& e) {
        ShowFailure(e);
        // The row shows again what is stored, once the grid has let go of it.
        QTimer::singleShot(0, this, [this, key] { Reload(key); });
    }
}

void TfmOperList::DeleteCurrent()
{
    const int key = CurrentKey();
    if (FReadOnly || key == 0)
        return;
    try {
        FStore->DeleteAnalysis(key);
        Reload(0);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TfmOperList::PrintCurrent()
{
    const int key = CurrentKey();
    if (!FPrint || key == 0 || !TakeTypedCell(dgrDDB))
        return;
    const auto it = std::find_if(FBatches.begin(), FBatches.end(), [key](const TQltAnalysis& a) { return a.PkgenID == key; });
    if (it == FBatches.end())
        return;
    try {
        FPrint(FRcpID, *it, this);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TfmOperList::done(int result)
{
    try {
        if (result == QDialog::Accepted && !TakeTypedCell(dgrDDB))
            return;
        if (FTran->Active()) {
            if (result == QDialog::Accepted && !FReadOnly)
                FTran->Commit();
            else
                FTran->Rollback();
        }
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    QDialog::done(result);
}
