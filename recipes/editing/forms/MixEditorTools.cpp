/*
 * Takes shares from a workbook into the active recipe in two phases: a plan is made from the file
 * and the recipe, and it is applied only if it carries no error. A cancelled dialog, a bad plan
 * and a failed write all end in false, so the caller refreshes only on true.
 */
#include "recipes/editing/forms/MixEditorTools.h"

#include "core/Logger.h"
#include "core/ParamStore.h"
#include "dictionaries/raw/forms/PriceListFinder.h"
#include "localisation/LCStrings.h"
#include "platform/base/ScreenCursor.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/RawPctImport.h"

bool ImportRawPctFromWorkbook(TAbstMultiBlendDM& dm, TParamStore& excelParams, bool addMissing, QWidget* parent)
{
    TMixedFeedRcpData* rcp = dm.ActiveRcp();
    if (!rcp)
        return false;
    if (ShowDialog<TfmImpFromExcelDlg>(&excelParams) != mrOk)
        return false;
    TRawPctImportPlan plan;
    {
        // The inner block ends the hourglass before any message box opens.
        const auto hourGlass = HourGlassScope();
        plan = PlanRawPctImport(excelParams.GetVar(QStringLiteral("Excel.FileName")).toString(),
                                excelParams.GetVar(QStringLiteral("Excel.IDCellName")).toString(),
                                excelParams.GetVar(QStringLiteral("Excel.ValueCellName")).toString(), *rcp,
                                rcp->Context().RawDct(), addMissing);
    }
    if (!plan.Error.isEmpty()) {
        AppMessageBox(plan.Report(), CONFMSG_ERROR);
        return false;
    }
    // Only Exception is reported here; other exception types pass on to the caller.
    try {
        const auto hourGlass = HourGlassScope();
        ApplyRawPctImport(dm, *rcp, plan, addMissing);
    } catch (const Exception& e) {
        AppMessageBox(e.Message(), CONFMSG_ERROR);
        return false;
    }
    return true;
}
