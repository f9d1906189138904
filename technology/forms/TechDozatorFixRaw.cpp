#include "technology/forms/TechDozatorFixRaw.h"

#include "core/Logger.h"
#include "core/ParamStore.h"
#include "core/database/DataSetHelpers.h"
#include "core/forms/GridUtils.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/grid/DBGridEh.h"
#include "technology/storage/TechDictStorage.h"

#include <QAction>

TfmTechDozatorFixRaw::TfmTechDozatorFixRaw(const TBrowserArgs& args) : TfmAbstDctBrowser(args)
{
    setObjectName(QStringLiteral("fmTechDozatorFixRaw"));
    // The model is what the window is about: without it there is nothing to show.
    fDozatorID = InParams.GetVar(QStringLiteral("ModelID")).toInt();
    TEquipmentStorage::PrepareAllowedRawGroups(fdsDct, fdsRawGroups);
    fdsDct.ParamByName(QStringLiteral("pDozatorID")).SetValue(fDozatorID);
    auto* groups = new TDataSource(this);
    groups->SetDataSet(&fdsRawGroups);
    fdsDct.AddField(QStringLiteral("Raw_Group_Name"), ftWideString, 64, fkLookup)
        .SetLookup(QStringLiteral("RAW_GROUP_ID"), &fdsRawGroups, QStringLiteral("RAW_GROUP_ID"), QStringLiteral("RAW_GROUP_NAME"));
    fdsDct.BeforePost = [](TDataSet* ds) {
        if (ds->FieldByName(QStringLiteral("RAW_GROUP_ID")).IsNull()) {
            AppMessageBox(LC("Выберите группу сырья"), CONFMSG_WARNING);
            Abort();
        }
    };
    fdsDct.OnPostError = [this](TDataSet* ds, const std::exception& e) { PostFailed(ds, e); };
    dgrDDB->SetReadOnly(false);
    dgrDDB->SetEditing(true);
    dgrDDB->SetOption(dgRowSelect, false);
    AddGridColumn(dgrDDB, QStringLiteral("Raw_Group_Name"), LC("Наименование"), 0, 0, false, true, 320);
    resize(420, 420);
}

QString TfmTechDozatorFixRaw::GetWindowCaption() const { return LC("Привязка компонентов сырья за дозатором"); }

void TfmTechDozatorFixRaw::InitBrowser()
{
    TfmAbstDctBrowser::InitBrowser();
    Flag |= dfSmartInsert;
}

void TfmTechDozatorFixRaw::PrepareData()
{
    if (!fdsRawGroups.Active())
        fdsRawGroups.Open();
    TfmAbstDctBrowser::PrepareData();
}

bool TfmTechDozatorFixRaw::InsertGridRecord()
{
    // The row's key is the group the user picks: the new row has none yet.
    if (!GridIsActive() || !fdsDct.Active())
        return false;
    fdsDct.Append();
    NewRowDefaults(&fdsDct);
    return true;
}

void TfmTechDozatorFixRaw::NewRowDefaults(TDataSet* dataSet)
{
    dataSet->FieldByName(QStringLiteral("DOZATOR_ID")).SetValue(fDozatorID);
}

void TfmTechDozatorFixRaw::AfterDataChanged()
{
    // A new binding stays in the grid's insert until its group is picked.
    if (fdsDct.State() == dsInsert)
        return;
    TfmAbstDctBrowser::AfterDataChanged();
}

bool TfmTechDozatorFixRaw::DeleteCurrentRecord()
{
    if (!DataSetHasRecords(&fdsDct))
        return false;
    const QString name = fdsDct.FieldByName(QStringLiteral("Raw_Group_Name")).AsString();
    if (AppMessageBox(Format(LC("Удалить %s ?"), {name}), CONFMSG_WARNING, TMsgButtons::YesNo) != TMsgAnswer::Yes)
        return false;
    fdsDct.Delete();
    return true;
}

void TfmTechDozatorFixRaw::UpdateActions(QWidget* control)
{
    TfmAbstDctBrowser::UpdateActions(control);
    for (QAction* a : {acCopy, acFind}) {
        a->setEnabled(false);
        a->setVisible(false);
    }
    if (!BrowserReadOnly()) {
        acDelete->setEnabled(DataSetHasRecords(&fdsDct));
        acEdit->setEnabled(DataSetHasRecords(&fdsDct));
    }
}

void TfmTechDozatorFixRaw::PostFailed(TDataSet* ds, const std::exception& error)
{
    // A group bound twice (or any rule of the table) is told in the program's
    // words once; the grid goes back to what it held: a new row goes, the
    // edited one gets its group back.
    if (!IsRefusal(error))
        return; // any other failure goes on as it came
    AppMessageBox(ExceptionMessage(error), CONFMSG_ERROR);
    ds->Cancel();
    Abort();
}
