/*
 * Prepares the data of three prints: the constructors ready tables and names, and Apply passes the
 * variables to the report. A report moves through the rows it prints, so the first class prints a
 * copy, while the third prints the live table with its controls disabled and puts the row back in
 * its destructor.
 */
#include "dictionaries/raw/forms/DictReportData.h"

#include "core/database/DataSetHelpers.h"
#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/forms/ProdDictDM.h"
#include "dictionaries/raw/forms/RawDictDM.h"
#include "dictionaries/raw/forms/RawQltDM.h"
#include "dictionaries/raw/forms/RawQltFrame.h"
#include "platform/base/ScopeGuard.h"
#include "platform/report/Report.h"

TRawQltReportData::TRawQltReportData(TfrmRawQlt& frame) : FRawName(frame.Raw() ? frame.Raw()->RawName() : QString())
{
    TMemTableEh& rows = frame.RawQltDM()->mdsRawQlt;
    // A record still being edited is posted first, so the copy holds what the user typed.
    if (rows.IsEditing())
        rows.Post();
    // A closed or empty table has no row to mark; the bookmark then stays empty and the restore
    // skips it.
    const TBookmark here = rows.Active() && !rows.IsEmpty() ? rows.GetBookmark() : TBookmark();
    rows.DisableControls();
    const auto restore = ScopeExit([&] {
        if (!here.isEmpty() && rows.BookmarkValid(here))
            rows.GotoBookmark(here);
        rows.EnableControls();
    });
    FRows.LoadFromDataSet(rows);
}

void TRawQltReportData::Apply(TfrxReport& report) { SetReportStrVariable(report, QStringLiteral("RawName"), FRawName); }

TRawQltCrossReportData::TRawQltCrossReportData(TdmRawDict& dm, int rawGroupID)
    : FDM(dm),
      FCross(&FOwner, QStringLiteral("frdsPrintRawQltCross"), &dm.mdsPrintRawQltCross),
      FQlt(&FOwner, QStringLiteral("frdsPrintQlt"), &dm.mdsPrintQlt),
      FRaw(&FOwner, QStringLiteral("frdsPrintRaw"), &dm.mdsPrintRaw)
{
    dm.PrepareRawQltCross(rawGroupID);
}

void TRawQltCrossReportData::Apply(TfrxReport& report)
{
    const TProgramSettings* settings = FDM.Context().Settings;
    // Without settings the report gets 0 digits.
    report.SetVariable(QStringLiteral("CurrencyDigits"), settings && settings->PrimaryCurrencyHasParts() ? 2 : 0);
    // The callback keeps the module's address, so the module must outlive its use.
    report.OnGetValue = [dm = &FDM](const QString& name, QVariant& value) { dm->frReportGetValue(name, value); };
}

TProdReqReportData::TProdReqReportData(TdmAbstProdDict& dm)
    : FDM(dm), FPrint(&FOwner, QStringLiteral("frdsPrintProdQ"), &dm.mdsProdqreq)
{
    if (const TProd* prod = dm.CurrProd())
        FProdName = prod->Name();
    // The report walks the requirements: the grid keeps its row.
    if (DataSetHasRecords(&dm.mdsProdqreq))
        FKey = dm.mdsProdqreq.FieldValue(QStringLiteral("PKGEN_ID"));
    dm.mdsProdqreq.DisableControls();
}

TProdReqReportData::~TProdReqReportData()
{
    // A null key means the table had no records at the start.
    if (!FKey.isNull())
        FDM.mdsProdqreq.Locate(QStringLiteral("PKGEN_ID"), FKey);
    FDM.mdsProdqreq.EnableControls();
}

void TProdReqReportData::Apply(TfrxReport& report) { SetReportStrVariable(report, QStringLiteral("ProdName"), FProdName); }
