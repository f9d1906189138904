/*
 * Asks for a section's name and ration and passes both back through the parameter bag.
 * PrepareToShow reads the bag and fills the ration list; bbOKClick validates first and only then
 * writes the answers. The list items carry plain pointers to the module's rations, so the module
 * must keep those rations while the dialog and its answer are in use.
 */
#include "recipes/editors/forms/RacionSectionDlg.h"

#include "core/Logger.h"
#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/data/RcpNumbering.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TfmRacionSectionDlg::TfmRacionSectionDlg(QWidget* parent) : TfmAppDlg(parent)
{
    setObjectName(QStringLiteral("fmRacionSectionDlg"));
    DlgCapt = LC("Новая секция");
    setWindowTitle(DlgCapt);
    auto* form = new QFormLayout(InfoPanel);
    edtRacionSection = NewNamed<QLineEdit>(InfoPanel, "edtRacionSection");
    // The limit also cuts text set by code: the proposed name has eight characters before its
    // number, so numbers of up to eight digits fit.
    edtRacionSection->setMaxLength(16);
    cbxRacion = NewNamed<QComboBox>(InfoPanel, "cbxRacion");
    form->addRow(new QLabel(LC("Название секции:"), InfoPanel), edtRacionSection);
    form->addRow(new QLabel(LC("Рацион:"), InfoPanel), cbxRacion);
    resize(380, 130);
    FormCreate();
}

void TfmRacionSectionDlg::PrepareToShow()
{
    // Without a bag the ration list stays empty, and ValidateInput then refuses OK.
    if (!Params)
        return;
    if (Params->CheckExists(QStringLiteral("SectionNum")))
        edtRacionSection->setText(Fmt(LC("Секция №%d"), Params->GetVar(QStringLiteral("SectionNum")).toInt()));
    if (Params->CheckExists(QStringLiteral("MultiBlendDM")))
        FMixDM = Params->GetObjectVar<TAbstMultiBlendDM>(QStringLiteral("MultiBlendDM"));
    FillRacionList();
}

void TfmRacionSectionDlg::FillRacionList()
{
    cbxRacion->clear();
    if (!FMixDM)
        return;
    // Recipes of other kinds fail the cast and are left out. A ration with number text 12 and id
    // 345 is listed as "12 (345)", so equal numbers can still be told apart.
    for (const auto& rcp : FMixDM->Recipes())
        if (auto* racion = dynamic_cast<TRacionRcpData*>(rcp.get()))
            cbxRacion->addItem(RcpNumberText(*racion) + QStringLiteral(" (%1)").arg(racion->RcpID()),
                               QVariant::fromValue(static_cast<void*>(racion)));
    // The user names the ration the section eats.
    cbxRacion->setCurrentIndex(-1);
}

bool TfmRacionSectionDlg::ValidateInput()
{
    // The name is tested trimmed, as it is stored, so blanks alone count as no name.
    if (edtRacionSection->text().trimmed().isEmpty()) {
        AppMessageBox(LC("Укажите название секции."), CONFMSG_ERROR);
        edtRacionSection->setFocus();
        return false;
    }
    if (cbxRacion->currentIndex() < 0) {
        AppMessageBox(LC("Выберите рацион, с которым должна быть связана секция."), CONFMSG_ERROR);
        cbxRacion->setFocus();
        return false;
    }
    return true;
}

void TfmRacionSectionDlg::bbOKClick()
{
    // Validation comes before the bag test; the exception leaves the handler before anything is
    // written, so a refused OK leaves the bag as it was.
    if (!ValidateInput())
        throw EAbort();
    if (!Params)
        return;
    Params->SetVar(QStringLiteral("SectionName"), edtRacionSection->text().trimmed());
    // The pointer went into the item as void* made from TRacionRcpData*, so the reader must take
    // it back as exactly that type, not as a base class.
    Params->SetObjectVar(QStringLiteral("RacionObj"), cbxRacion->currentData().value<void*>());
}
