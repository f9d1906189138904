/*
 * Asks for one dose in grams in a modal dialog with a single number field. The base class builds
 * the field, loads the dose, checks it on OK and writes it back; the two derived classes supply
 * only names and texts. Each static ShowDialog creates its dialog on the stack and hands the
 * caller's variable to Run.
 */
#include "recipes/editors/forms/PrmxDoseDlgs.h"

#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QVBoxLayout>

TfmPrmxDoseDlg::TfmPrmxDoseDlg(QWidget* parent, const char* name, const QString& caption, const char* label,
                               const QString& labelText, const char* edit)
    : TfmAppDlg(parent)
{
    setObjectName(QLatin1String(name));
    DlgCapt = caption;
    setWindowTitle(DlgCapt);
    auto* layout = new QVBoxLayout(InfoPanel);
    FLabel = new QLabel(labelText, InfoPanel);
    FLabel->setObjectName(QLatin1String(label));
    FEdit = new QDoubleSpinBox(InfoPanel);
    FEdit->setObjectName(QLatin1String(edit));
    // The spin box rounds to this precision when a value is set: a dose of 12.34 is shown as 12.3,
    // and OK without typing returns 12.3.
    FEdit->setDecimals(1);
    FEdit->setRange(0, 1e9);
    FEdit->setGroupSeparatorShown(false);
    FLabel->setBuddy(FEdit);
    layout->addWidget(FLabel);
    layout->addWidget(FEdit);
    layout->addStretch(1);
    resize(380, 130);
}

int TfmPrmxDoseDlg::Run(double& dose)
{
    FEdit->setValue(dose);
    const int result = ShowDlg(nullptr);
    // After any other result the caller's dose keeps its old value.
    if (result == mrOk)
        dose = FEdit->value();
    return result;
}

void TfmPrmxDoseDlg::bbOKClick()
{
    // Takes in text that is still being typed, so the zero test sees what the field shows.
    FEdit->interpretText();
    if (FEdit->value() != 0)
        return;
    // The message reuses the label without its colon as the field's name.
    AppMessageBox(Fmt(LC("Задайте значение в поле \"%s\"."), FLabel->text().remove(QLatin1Char(':'))), CONFMSG_ERROR);
    FEdit->setFocus();
    Abort();
}

void TfmPrmxDoseDlg::PrepareToShow()
{
    // The dose takes the typing at once.
    FEdit->setFocus();
    FEdit->selectAll();
}

TfmPrmxDosePerMixerDlg::TfmPrmxDosePerMixerDlg(QWidget* parent)
    : TfmPrmxDoseDlg(parent, "fmPrmxDosePerMixerDlg", LC("Нормирование на порцию смесителя "), "lbDosePerMixer",
                     LC("Количество сырья на порцию смесителя, граммы:"), "edtDosePerMixer")
{
    // The public pointers alias the base's controls and are set before FormCreate runs.
    lbDosePerMixer = Label();
    edtDosePerMixer = Edit();
    FormCreate();
}

int TfmPrmxDosePerMixerDlg::ShowDialog(double& dose, QWidget* parent)
{
    TfmPrmxDosePerMixerDlg dialog(parent);
    return dialog.Run(dose);
}

TfmPrmxDosePerQuantumDlg::TfmPrmxDosePerQuantumDlg(QWidget* parent)
    : TfmPrmxDoseDlg(parent, "fmPrmxDosePerQuantumDlg", LC("Нормирование на 1 такт"), "lbDosePerQuantum",
                     LC("Количество сырья на 1 такт, граммы:"), "edtDosePerQuantum")
{
    lbDosePerQuantum = Label();
    edtDosePerQuantum = Edit();
    FormCreate();
}

int TfmPrmxDosePerQuantumDlg::ShowDialog(double& dose, QWidget* parent)
{
    TfmPrmxDosePerQuantumDlg dialog(parent);
    return dialog.Run(dose);
}
