#include "quality/forms/QltSafetyRows.h"

#include "core/Logger.h"
#include "core/forms/GridUtils.h"
#include "localisation/LCStrings.h"
#include "platform/base/ScopeGuard.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "quality/analyses/QltAnalysisInput.h"
#include "quality/storage/QltAnalysesStore.h"

#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>
#include <vector>

namespace {

const QString kID = QStringLiteral("ST_ID");

} // namespace

TQltSafetyRows::TQltSafetyRows(TQltAnalysesStore* store, bool readOnly, QWidget* parent)
    : QWidget(parent), FStore(store), FReadOnly(readOnly), mdsSafety(std::make_unique<TMemTableEh>(QStringLiteral("fdsSafetyTemplate")))
{
    setObjectName(QStringLiteral("pnSafety"));
    TMemTableEh& t = *mdsSafety;
    t.AddField(kID, ftInteger).SetVisible(false);
    t.AddField(QStringLiteral("ST_NAME"), ftWideString, 48);
    t.AddField(QStringLiteral("ST_NUM"), ftWideString, 32);
    t.AddField(QStringLiteral("ST_DATE"), ftDate).OnValidate = [](TField* field) {
        if (!field->IsNull())
            TQltAnalysisInput::CheckDate(field->Value().toDate());
    };
    t.AfterPost = [this](TDataSet*) { RowPosted(); };
    t.CreateDataSet();

    auto* source = new TDataSource(this);
    source->SetDataSet(mdsSafety.get());
    dbgSafety = CreatePostingGrid(this, source, QStringLiteral("dbgSafety"));
    dbgSafety->SetEditing(!readOnly);
    dbgSafety->SetReadOnly(readOnly);
    dbgSafety->SetOption(dgRowSelect, false);
    const struct {
        const char* Field;
        const char* Caption;
        int Width;
    } columns[] = {{"ST_NAME", "Наименование протокола безоапсности", 320}, {"ST_NUM", "Номер", 120}, {"ST_DATE", "Дата", 90}};
    for (const auto& c : columns) {
        TColumnEh* column = dbgSafety->Columns().Add(QString::fromLatin1(c.Field));
        column->Title().SetCaption(LC(c.Caption));
        column->SetWidth(c.Width);
    }
    btnAddSafetyProtocol = new QPushButton(QStringLiteral("+"), this);
    btnAddSafetyProtocol->setObjectName(QStringLiteral("btnAddSafetyProtocol"));
    btnRemoveSafetyProtocol = new QPushButton(QStringLiteral("-"), this);
    btnRemoveSafetyProtocol->setObjectName(QStringLiteral("btnRemoveSafetyProtocol"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnAddSafetyProtocol);
    buttons->addWidget(btnRemoveSafetyProtocol);
    buttons->addStretch();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(dbgSafety, 1);
    row->addLayout(buttons);
    for (QPushButton* b : {btnAddSafetyProtocol, btnRemoveSafetyProtocol})
        b->setEnabled(!readOnly);
    connect(btnAddSafetyProtocol, &QPushButton::clicked, this, &TQltSafetyRows::AddRow);
    connect(btnRemoveSafetyProtocol, &QPushButton::clicked, this, &TQltSafetyRows::RemoveRow);
}

TQltSafetyRows::~TQltSafetyRows()
{
    // The grid lets go of the table before the table goes.
    dbgSafety->SetDataSource(nullptr);
}

void TQltSafetyRows::ShowTemplate(int sttID)
{
    FSttID = sttID;
    Fill(0);
}

void TQltSafetyRows::Fill(int selectID)
{
    std::vector<std::vector<QVariant>> rows;
    if (FSttID != 0)
        for (const TSafetyProtocol& p : FStore->Protocols(FSttID))
            rows.push_back({p.StID, p.Name, p.Num, p.Date.isValid() ? QVariant(p.Date) : QVariant()});
    FFilling = true;
    const auto done = ScopeExit([this] { FFilling = false; });
    mdsSafety->SyncRows(std::move(rows));
    if (!mdsSafety->Locate(kID, selectID) && !mdsSafety->IsEmpty())
        mdsSafety->First();
}

void TQltSafetyRows::AddRow()
{
    if (FReadOnly)
        return;
    if (FSttID == 0) {
        AppMessageBox(LC("Вначале выберите шаблон!"), CONFMSG_WARNING);
        return;
    }
    try {
        if (!TakeTypedCell(dbgSafety))
            return;
        Fill(FStore->AddProtocol(FSttID));
        dbgSafety->setFocus();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TQltSafetyRows::RemoveRow()
{
    if (FReadOnly || mdsSafety->IsEmpty())
        return;
    try {
        FStore->RemoveProtocol(mdsSafety->FieldByName(kID).AsInteger());
        Fill(0);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TQltSafetyRows::RowPosted()
{
    if (FFilling || FReadOnly)
        return;
    const TMemTableEh& t = *mdsSafety;
    TSafetyProtocol p;
    p.StID = t.FieldByName(kID).AsInteger();
    p.SttID = FSttID;
    p.Name = t.FieldByName(QStringLiteral("ST_NAME")).AsString();
    p.Num = t.FieldByName(QStringLiteral("ST_NUM")).AsString();
    p.Date = t.FieldByName(QStringLiteral("ST_DATE")).Value().toDate();
    try {
        FStore->UpdateProtocol(p);
    } catch (const std::exception& e) {
        ShowFailure(e);
        QTimer::singleShot(0, this, [this, id = p.StID] { Fill(id); });
    }
}
