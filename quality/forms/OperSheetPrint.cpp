/*
 * Builds the function that prints a premix batch's operation sheet. MakeOperSheetPrint binds the
 * database, the recipe context and the hooks; calling its result runs PrintSheet, which reads the
 * premix, has BuildOperSheet work out the rows for the batch's weight and puts them into two
 * in-memory tables. The tables feed the report as data sets, while the batch's own columns go in
 * as variables. The template is loaded first, then the data sets and variables are attached, and
 * only then is the report prepared.
 */
#include "quality/forms/OperSheetPrint.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/MemTable.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "quality/analyses/OperSheet.h"
#include "quality/storage/OperSheetReads.h"
#include "quality/storage/QltAnalysesStore.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The order of the fields is a contract with FillTables, which lists its values by position: a
// field added or moved here needs the same change there.
void MakeRawTable(TMemTableEh& t)
{
    t.AddField(QStringLiteral("RAW_ID"), ftInteger);
    t.AddField(QStringLiteral("EXTERNAL_ID"), ftWideString, 38);
    t.AddField(QStringLiteral("RAW_NAME"), ftWideString, 128);
    for (const char* name : {"ACTIVITY", "NORMA_VVODA", "COEF_BY_V", "KOL-VO_V", "PCT", "NAVES", "KOL-VO_PART"})
        t.AddField(QString::fromLatin1(name), ftFloat);
    t.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    t.AddField(QStringLiteral("GROUP_ID"), ftInteger);
    t.AddField(QStringLiteral("GROUP_NAME"), ftWideString, 32);
    t.AddField(QStringLiteral("GROUP_NAME_R_P"), ftWideString, 32);
    t.CreateDataSet();
}

void MakeTaraTable(TMemTableEh& t)
{
    t.AddField(QStringLiteral("EXTERNAL_ID"), ftWideString, 38);
    t.AddField(QStringLiteral("RAW_ID"), ftInteger);
    t.AddField(QStringLiteral("RAW_NAME"), ftWideString, 128);
    t.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    t.CreateDataSet();
}

void FillTables(const TOperSheetRows& rows, TMemTableEh& raws, TMemTableEh& tara)
{
    std::vector<std::vector<QVariant>> r;
    for (const TOperSheetRawRow& x : rows.Raws)
        r.push_back({x.RawID, x.ExternalID, x.RawName, x.Activity, x.NormaVvoda, x.CoefByV, x.KolVoV, x.Pct, x.Naves,
                     x.KolVoPart, x.SequenceID, x.GroupID, x.GroupName, x.GroupNameDative});
    raws.AppendRows(std::move(r));
    std::vector<std::vector<QVariant>> t;
    // Four values in the order of MakeTaraTable; the leading one stands for EXTERNAL_ID and keeps
    // the others in their columns.
    for (const TOperSheetTaraRow& x : rows.Tara)
        t.push_back({QString(), x.RawID, x.RawName, x.SequenceID});
    tara.AppendRows(std::move(t));
}

std::optional<QString> AskWithInputBox(QWidget* owner)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner, LC("Операционный лист"), LC("Введите номер начального замеса"),
                                               QLineEdit::Normal, QStringLiteral("1"), &ok);
    // A cancelled box gives nullopt, which stays distinct from a text confirmed as empty.
    return ok ? std::optional<QString>(text) : std::nullopt;
}

void PrintSheet(TFbDatabase* db, IRcpContext& context, const TOperSheetPrintHooks& hooks, int rcpID,
                const TQltAnalysis& batch, QWidget* owner)
{
    // The premix is read on a transaction of its own, ended afterwards
    // also after an error.
    TQltEditTransaction tran(db);
    const std::optional<TOperSheetPremix> premix = ReadOperSheetPremix(context, db, tran.Get(), rcpID);
    if (!premix)
        return;
    // Declared before the data sets that point at them, so that the tables are destroyed after
    // those.
    TMemTableEh raws(QStringLiteral("mdsPrmxRaw"));
    TMemTableEh tara(QStringLiteral("mdsTara"));
    MakeRawTable(raws);
    MakeTaraTable(tara);
    FillTables(BuildOperSheet(*premix, batch.Qnt), raws, tara);

    TfrxDataSetOwner sets;
    TfrxReport report(&sets);
    TfrxDBDataset frxPrmxRaw(&sets, QStringLiteral("frxPrmxRaw"), &raws);
    TfrxDBDataset frxTara(&sets, QStringLiteral("frxTara"), &tara);
    hooks.Load(report, kOperSheetTemplate);
    // A data set the loaded template already finds under its name is left alone; only a missing
    // one is enabled.
    for (TfrxDBDataset* ds : {&frxPrmxRaw, &frxTara})
        if (!report.FindDataSet(ds->UserName()))
            report.EnableDataSet(ds);
    // Cancelling the question does not stop the print: OperSheetFirstMix makes a number of a
    // missing answer too.
    const int firstMix = OperSheetFirstMix(hooks.AskFirstMix ? hooks.AskFirstMix(owner) : AskWithInputBox(owner));
    report.SetVariable(QStringLiteral("FirstMix"), firstMix);
    report.SetStrVariable(QStringLiteral("Prod"), premix->ProductLine);
    report.SetStrVariable(QStringLiteral("PartNo"), batch.PartNo);
    report.SetStrVariable(QStringLiteral("TechCardNo"), batch.TechCardNo);
    report.SetVariable(QStringLiteral("VyrabDate"), batch.MakeDate);
    // The weight goes in as text formatted with %f, while the mixer volume below is passed as it
    // is.
    report.SetStrVariable(QStringLiteral("Qnt"), Fmt(QStringLiteral("%f"), batch.Qnt));
    report.SetStrVariable(QStringLiteral("Client"), batch.ClientName);
    report.SetStrVariable(QStringLiteral("LabelColor"), batch.LabelColor);
    report.SetStrVariable(QStringLiteral("Manager"), batch.ManagerName);
    report.SetVariable(QStringLiteral("MixerVolume"), premix->MixerCapacity);
    report.PrepareReport();
    if (hooks.Show)
        hooks.Show(report, owner);
    else
        report.ShowPreparedReport(owner);
}

} // namespace

// Without a template loader the result is an empty function, which TfmOperList takes as no print
// to offer. The result holds db as a pointer and context by reference, so both must outlive it;
// the hooks are moved in and belong to it.
TOperSheetPrint MakeOperSheetPrint(TFbDatabase* db, IRcpContext& context, TOperSheetPrintHooks hooks)
{
    if (!hooks.Load)
        return {};
    return [db, &context, hooks = std::move(hooks)](int rcpID, const TQltAnalysis& batch, QWidget* owner) {
        PrintSheet(db, context, hooks, rcpID, batch, owner);
    };
}
