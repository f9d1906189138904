/*
 * Builds the requirement page and the feed distribution page of a ration window and holds the
 * steps for changing the feed mass and printing the distribution list. CreateRacionPages must run
 * first, because the other page methods use the widgets it stores. The window then calls
 * ShowRequirementOf and SetSectionGridEditing when its page, ration or section count changes. The
 * widgets belong to their Qt parents, and the two section actions to the owner passed in.
 */
#include "recipes/editors/forms/RacionPages.h"

#include "core/Logger.h"
#include "core/ParamStore.h"
#include "core/forms/ControlUtils.h"
#include "platform/base/Values.h"
#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/MultiBlendGrids.h"
#include "recipes/editors/forms/RacionCalcRequirement.h"
#include "recipes/editors/forms/RacionVolumeChangeDlg.h"
#include "recipes/print/RacionRcpDM.h"

#include <QAction>
#include <QLayout>
#include <QScrollArea>
#include <QTabWidget>

void TRacionPages::CreateRacionPages(QWidget& owner, QTabWidget* pages, TAbstMultiBlendDM& dm, TRacionRcpData* racion,
                                     std::vector<TIDName> equationSystems)
{
    TRacionPages& made = *this;
    made.tsRacionFactorial = NewTabPage(pages, "tsRacionFactorial", LC("Факториальный принцип"));
    // Embedded: a child without border that fills its page, and scrolls
    // rather than keeping the grids above it from their height.
    auto* scroll = NewNamed<QScrollArea>(made.tsRacionFactorial, "sbRacionFactorial");
    // The form grows with the page, and scroll bars appear once the page is smaller than the
    // form's minimum size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The false argument makes it a page instead of a dialog: Cancel is hidden and the form stays
    // after calculating.
    made.fmRacionCalcRequirement = new TfmRacionCalcRequirement(racion, std::move(equationSystems), false, scroll);
    // Clears the dialog's window flag, without which the form would open as a separate window.
    // Changing the flags hides a widget, hence the explicit show() below.
    made.fmRacionCalcRequirement->setWindowFlags(Qt::Widget);
    scroll->setWidget(made.fmRacionCalcRequirement);
    made.tsRacionFactorial->layout()->addWidget(scroll);
    made.fmRacionCalcRequirement->show();

    made.tsRacionSection = NewTabPage(pages, "tsRacionSection", LC("Раздача кормов"));
    made.dgrRacionSection = NewNamed<TDBGridEh>(made.tsRacionSection, "dgrRacionSection");
    made.tsRacionSection->layout()->addWidget(made.dgrRacionSection);
    made.dgrRacionSection->SetDataSource(&dm.Grids().dsSections);
    made.dgrRacionSection->SetOption(dgRowSelect, false);
    made.dgrRacionSection->SetOptionEh(dghColumnMove, false);
    // The right-click menu is made of the actions added to the grid at the end of this method.
    made.dgrRacionSection->setContextMenuPolicy(Qt::ActionsContextMenu);
    // A ration's column is grey on the sections of another ration.
    made.dgrRacionSection->Events().OnGetCellParams = [](TDBGridEh* grid, TColumnEh* column, TColCellParamsEh& params) {
        const TField* field = column ? column->Field() : nullptr;
        const TField* owner = grid->DataSet() ? grid->DataSet()->FindField(QStringLiteral("RCP_ID")) : nullptr;
        if (field && owner && field != owner && field->FieldName().contains(QStringLiteral("RCP"))
            && owner->AsInteger() != field->Tag())
            params.Background = QColor(0xDD, 0xDD, 0xDD);
    };
    // A model reset may bring new columns without limits, so they are set again. The grid as
    // context ends the connection when it is destroyed.
    QObject::connect(made.dgrRacionSection->model(), &QAbstractItemModel::modelReset, made.dgrRacionSection,
                     [this] { LimitSectionColumnWidths(); });
    LimitSectionColumnWidths();
    made.acAddRacionSection = NewAction(&owner, "acAddRacionSection", LC("Добавить секцию"));
    made.acDelRacionSection = NewAction(&owner, "acDelRacionSection", LC("Удалить секцию"));
    made.dgrRacionSection->addAction(made.acAddRacionSection);
    made.dgrRacionSection->addAction(made.acDelRacionSection);
}

// Reloads only when the page is in front and the ration is a different one, so repeated refreshes
// do not refill the fields under the user's hands.
void TRacionPages::ShowRequirementOf(QTabWidget* pages, TRacionRcpData* racion) const
{
    if (pages->currentWidget() == tsRacionFactorial && fmRacionCalcRequirement->Racion() != racion)
        fmRacionCalcRequirement->SetRacion(racion);
}

// With no sections the grid is read-only and deleting is off even in an editable ration. The add
// action is left alone, so a first section can still be created.
void TRacionPages::SetSectionGridEditing(int sectionsCount, bool readOnly) const
{
    const bool any = sectionsCount > 0;
    dgrRacionSection->SetEditing(any && !readOnly);
    dgrRacionSection->SetReadOnly(!any || readOnly);
    acDelRacionSection->setEnabled(any && !readOnly);
}

void TRacionPages::LimitSectionColumnWidths() const
{
    TColumnsEh& columns = dgrRacionSection->Columns();
    for (int i = 0; i < columns.Count(); ++i)
        if (TColumnEh* column = columns[i]; column->FieldName().contains(QStringLiteral("RCP"))) {
            column->SetMinWidth(30);
            column->SetMaxWidth(250);
        }
}

bool AskRacionVolume(const QAction& manual, TParamStore& params, double& value, TRacionVolumeChangeType& type)
{
    // An optimised ration keeps its amounts: the mass is changed by hand only.
    if (!manual.isChecked()) {
        AppMessageBox(LC("Для изменения массы корма включите на панели управления режим") + QStringLiteral(" \"")
                          + manual.text() + QStringLiteral("\"!"),
                      CONFMSG_WARNING);
        return false;
    }
    if (ShowDialog<TfmRacionVolumeChangeDlg>(&params) != mrOk)
        return false;
    // The dialog leaves its choice in params, which also keeps it for the next opening. On refusal
    // or cancel, value and type are not touched.
    value = params.GetVar(QStringLiteral("RacionVolumeValue")).toDouble();
    type = static_cast<TRacionVolumeChangeType>(params.GetVar(QStringLiteral("RacionVolumeType")).toInt());
    return true;
}

void TRacionPages::PrintFeedDistributionList(QWidget& owner, TRacionRcpData* active,
                                             const std::vector<TAbstRcpData*>& rations, QLineEdit* mixerVolume,
                                             const std::function<void()>& showMixerVolume)
{
    // Returns silently when there is no active ration or its module is not a TRacionRcpDM.
    auto* print = active ? dynamic_cast<TRacionRcpDM*>(&active->RcpDM()) : nullptr;
    if (!print)
        return;
    TFeedListOutcome outcome;
    RunReported([&] { outcome = print->PrintFeedDistributionList(rations); },
                ShowFailure);
    if (outcome.Result != TFeedListOutcome::NoMixerVolume)
        return;
    AppMessageBox(outcome.Message, CONFMSG_ERROR);
    // The panel is shown before the flash, which could not be seen on a hidden field.
    if (showMixerVolume)
        showMixerVolume();
    if (mixerVolume)
        FlashMaskEdit(&owner, mixerVolume, QColor(255, 164, 164));
}
