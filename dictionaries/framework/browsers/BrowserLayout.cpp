/*
 * Carries a list window's placement, its grid columns and its last row from one opening to the
 * next. Restore and Save both ask PlacementKey where the placement lives, and an empty key turns
 * that part off. Reset leaves a property on the window that Save reads, so closing after a reset
 * does not write the old placement back. The last row goes through a configuration variable
 * instead, and LocateInitialRow uses it only when the window's default dataset is also the one
 * whose row is remembered.
 */
#include "dictionaries/framework/browsers/BrowserLayout.h"

#include "platform/grid/GridTypes.h"
#include "core/AttributesList.h"
#include "core/Logger.h"
#include "core/forms/ControlUtils.h"
#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "localisation/LCStrings.h"
#include "platform/dataset/DataSet.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSourceAccess.h"
#include "platform/system/SettingsStore.h"
#include "platform/ui/WindowFit.h"

#include <QLayout>
#include <QStyle>
#include <QVariant>

QString TBrowserLayout::PlacementKey() const
{
    const QString root = GridLayoutKey();
    return !root.isEmpty() ? root + QLatin1Char('\\') + FBrowser.ClassName() + QStringLiteral("\\Placement") : QString();
}

void TBrowserLayout::Restore()
{
    // Columns come back before the early returns below, so an MDI child gets them too, though its
    // placement is neither restored nor saved. The section is set first because the restore reads
    // from it.
    for (TDBGridEh* grid : FBrowser.findChildren<TDBGridEh*>()) {
        grid->Layout().SetLayoutSection(FBrowser.ClassName());
        grid->Layout().RestoreColumnsLayout();
    }
    const QString key = PlacementKey();
    if (key.isEmpty() || FBrowser.IsMdiChild())
        return;
    TSettingsStore reg(TRegRoot::CurrentUser, true);
    if (!reg.OpenKeyReadOnly(key))
        return;
    const int width = reg.ReadInteger(QStringLiteral("Width"));
    const int height = reg.ReadInteger(QStringLiteral("Height"));
    // A width or height of zero or less leaves the window as it stands. Left and Top go unchecked,
    // since they may rightly be negative on a screen left of or above the primary one.
    if (width > 0 && height > 0)
        FBrowser.setGeometry(reg.ReadInteger(QStringLiteral("Left")), reg.ReadInteger(QStringLiteral("Top")), width, height);
    // 2 is what Save writes for a maximised window. Adding the flag to the current state keeps the
    // window's other state flags.
    if (reg.ReadInteger(QStringLiteral("WindowState")) == 2)
        FBrowser.setWindowState(FBrowser.windowState() | Qt::WindowMaximized);
    // Comes after the geometry is applied, as the stored position may lie on a screen that is no
    // longer connected.
    EnsureFormOnWorkArea(&FBrowser);
}

void TBrowserLayout::Save()
{
    const QString key = PlacementKey();
    // The grids write their columns when they go away.
    if (key.isEmpty() || FBrowser.property("LayoutReset").toBool())
        return;
    if (FBrowser.IsMdiChild())
        return;
    TSettingsStore reg(TRegRoot::CurrentUser);
    if (!reg.OpenKey(key, true))
        return;
    // For a maximised window Qt's normalGeometry is the rectangle it had before, so the stored
    // size is the one it returns to when un-maximised. geometry() serves when Qt has no valid
    // normal rectangle.
    const QRect g = FBrowser.normalGeometry().isValid() ? FBrowser.normalGeometry() : FBrowser.geometry();
    reg.WriteInteger(QStringLiteral("Left"), g.left());
    reg.WriteInteger(QStringLiteral("Top"), g.top());
    reg.WriteInteger(QStringLiteral("Width"), g.width());
    reg.WriteInteger(QStringLiteral("Height"), g.height());
    reg.WriteInteger(QStringLiteral("WindowState"), FBrowser.isMaximized() ? 2 : 0);
}

void TBrowserLayout::Reset()
{
    // Nothing is written at close, so that the next opening starts afresh.
    FBrowser.setProperty("LayoutReset", true);
    for (TDBGridEh* grid : FBrowser.findChildren<TDBGridEh*>())
        grid->Layout().DiscardColumnsLayout();
    if (const QString root = GridLayoutKey(); !root.isEmpty()) {
        TSettingsStore reg(TRegRoot::CurrentUser);
        // Opening the root only tests that it exists; it is closed again before the class's key,
        // one level above Placement, is deleted.
        if (reg.OpenKeyReadOnly(root)) {
            reg.CloseKey();
            reg.DeleteKey(root + QLatin1Char('\\') + FBrowser.ClassName());
        }
    }
    AppMessageBox(LC("Закройте окно и откройте его снова!"), CONFMSG_INFO);
}

void TBrowserLayout::GiveMainGridItsWidth()
{
    TDBGridEh* grid = FBrowser.GetMainGrid();
    if (!FBrowser.isWindow() || !grid || grid->window() != &FBrowser || grid->isHidden())
        return;
    // Pending layout changes are applied first; otherwise the viewport width measured below could
    // be out of date.
    if (FBrowser.layout())
        FBrowser.layout()->activate();
    int wanted = 0;
    for (int i = 0; i < grid->Columns().Count(); ++i)
        if (const TColumnEh* column = grid->Columns()[i]; column->Visible())
            wanted += column->Width();
    // Room for the scroll bar a long list shows.
    wanted += FBrowser.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Visible columns of 300 and 200 with a 17 pixel scroll bar want 517; a viewport of 400 lacks
    // 117, so a window 600 wide becomes 717. The window is never narrowed here.
    const int missing = wanted - grid->viewport()->width();
    if (missing <= 0)
        return;
    FBrowser.resize(FBrowser.width() + missing, FBrowser.height());
    FitWindowToScreen(&FBrowser);
}

int TBrowserLayout::LastRowPos() const
{
    TAbstAttributesList* settings = FBrowser.Host().SettingsOrNull();
    // 0 stands for no remembered row, also when there are no settings; LocateInitialRow tests for
    // it.
    return settings ? settings->GetVarValues(FBrowser.RowPosVarName(FBrowser.RowPosVarSuffix())).toInt() : 0;
}

void TBrowserLayout::SetLastRowPos(int key)
{
    if (TAbstAttributesList* settings = FBrowser.Host().SettingsOrNull())
        settings->SetVarValues(FBrowser.RowPosVarName(FBrowser.RowPosVarSuffix()), key);
}

TDataSet* TBrowserLayout::RowPosDataSet() const
{
    // Looked up once and kept, so a later change of the main grid or of its dataset is not
    // noticed.
    if (!FRowPosDS) {
        TDBGridEh* main = FBrowser.GetMainGrid();
        TDataSet* ds = main ? GetGridDataSet(main) : nullptr;
        FRowPosDS = ds ? ds : &FBrowser.fdsDct;
    }
    return FRowPosDS;
}

void TBrowserLayout::LocateInitialRow()
{
    TDataSet* ds = FBrowser.GetDefaultDataSet();
    if (!ds || !ds->Active())
        return;
    const QString keyField = FBrowser.KeyField();
    // A key handed to the picker settles the matter: even if the key field is missing, the
    // remembered row is not tried instead.
    if (FBrowser.BrowserIsSelectionMode() && FBrowser.Params.SelKey != 0) {
        if (!keyField.isEmpty() && ds->FindField(keyField))
            ds->Locate(keyField, FBrowser.Params.SelKey);
        return;
    }
    TDataSet* rowPos = RowPosDataSet();
    if (ds != rowPos || !FBrowser.UseLastRowPosition() || FBrowser.BrowserIsSelectionMode())
        return;
    const int last = LastRowPos();
    if (last == 0 || !rowPos->FindField(FBrowser.GetRowPosKeyField()))
        return;
    if (!rowPos->Active())
        rowPos->Open();
    rowPos->Locate(FBrowser.GetRowPosKeyField(), last);
}
