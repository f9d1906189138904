/*
 * Shows the component names and percents of one recipe in a read-only grid. CreateHidden makes the
 * window and calls PrepareData, which binds the recipe id, reads the dataset to its end and keeps
 * the row count. Both ways of dismissing the window, closeEvent and done, lead to HideAndUncheck,
 * so the object and its rows stay for the next showing.
 */
#include "technology/forms/RcpPercent.h"

#include "core/ParamStore.h"
#include "core/forms/GridUtils.h"
#include "localisation/LCStrings.h"
#include "platform/dataset/Field.h"
#include "platform/grid/DBGridEh.h"
#include "technology/storage/TechDictStorage.h"

#include <QAction>
#include <QCloseEvent>
#include <QStatusBar>

TfmRcpPercent::TfmRcpPercent(const TBrowserArgs& args) : TfmAbstDctBrowser(args), FOwner(args.Owner)
{
    setObjectName(QStringLiteral("fmRcpPercent"));
    TRcpPercentStorage::PrepareRcpPercents(fdsDct);
    dgrDDB->SetReadOnly(true);
    dgrDDB->SetEditing(false);
    dgrDDB->SetOption(dgRowSelect, true);
    AddGridColumn(dgrDDB, QStringLiteral("RAW_NAME"), LC("Наименование"), 0, 0, true, false, 260);
    AddGridColumn(dgrDDB, QStringLiteral("RAW_PERCENT"), LC("% ввода"), 0, 0, true, false, 80);
    // A window of its own over the others: the loading beside it is modal.
    setWindowFlag(Qt::Window, true);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(400, 420);
}

TfmRcpPercent* TfmRcpPercent::CreateHidden(const TAppContext& context, QWidget* owner, const TParamStore& params)
{
    auto* window = ::CreateBrowser<TfmRcpPercent>({context, owner, &params, nullptr, false});
    window->PrepareData();
    return window;
}

QString TfmRcpPercent::GetWindowCaption() const { return LC("% ввода компонентов рецепта"); }

void TfmRcpPercent::PrepareData()
{
    fdsDct.ParamByName(QStringLiteral("p1")).SetValue(InParams.GetVar(QStringLiteral("SelKey")).toInt());
    // An open dataset keeps the rows it read under the earlier p1, so it is closed for the new
    // value to take effect.
    if (fdsDct.Active())
        fdsDct.Close();
    TfmAbstDctBrowser::PrepareData();
    fdsDct.Last(); // read to its end
    fRowCount = fdsDct.RecordCount();
    stbDctStatus->showMessage(LC("Количество компонентов ") + QString::number(fRowCount));
    fdsDct.First();
}

void TfmRcpPercent::UpdateActions(QWidget* control)
{
    TfmAbstDctBrowser::UpdateActions(control);
    // Nothing here changes the recipe.
    Commands().HideEditingCommands();
}

void TfmRcpPercent::HideAndUncheck()
{
    // With no owner, or no action of that name under it, the window is just hidden. If the owner's
    // own handler hides it on the uncheck, the second hide does nothing.
    if (QAction* shown = FOwner ? FOwner->findChild<QAction*>(QStringLiteral("acShowPercent")) : nullptr)
        shown->setChecked(false);
    hide();
}

void TfmRcpPercent::closeEvent(QCloseEvent* event)
{
    // The window lives as long as its owner: closing only hides it.
    event->ignore();
    HideAndUncheck();
}

// QDialog sends accept and reject, and so the Escape key, through done. The base is not called, so
// no result is set and finished is not emitted.
void TfmRcpPercent::done(int)
{
    HideAndUncheck();
}
