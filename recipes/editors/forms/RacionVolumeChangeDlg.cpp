/*
 * Lets the user pick one of three ways to change the feed mass and enter its value. One index, 0
 * to 2, ties together the radio button, its edit and the type stored in the bag. The constructor
 * selects way 0, PrepareToShow replaces that with a choice kept in the bag, and bbOKClick writes
 * the current choice back. The ration itself is not touched here.
 */
#include "recipes/editors/forms/RacionVolumeChangeDlg.h"

#include "core/ParamStore.h"
#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Callers read the bag by these same texts, so renaming a key here means changing them too.
const QString kType = QStringLiteral("RacionVolumeType");
const QString kValue = QStringLiteral("RacionVolumeValue");

} // namespace

TfmRacionVolumeChangeDlg::TfmRacionVolumeChangeDlg(QWidget* parent) : TfmAppDlg(parent)
{
    setObjectName(QStringLiteral("fmRacionVolumeChangeDlg"));
    DlgCapt = LC("Изменить массу корма");
    setWindowTitle(DlgCapt);
    auto* layout = new QVBoxLayout(InfoPanel);
    auto* group = NewNamed<QGroupBox>(InfoPanel, "rgRacionVolume");
    layout->addWidget(group);
    auto* grid = new QGridLayout(group);
    const QString items[] = {LC("Изменить массу корма, %"), LC("Изменить массу корма, кг"),
                             LC("Изменить массу корма на СВ, кг")};
    const QString hints[] = {LC("Изменить массу корма на заданный %"), LC("Изменить массу корма на заданный вес"),
                             LC("Изменить массу корма на заданный вес сухого вещества")};
    for (int i = 0; i < 3; ++i) {
        rgRacionVolume[i] = new QRadioButton(items[i], group);
        // Button names count from 0 and edit names from 1: rgRacionVolume0 stands beside
        // edtRacionVolume1.
        rgRacionVolume[i]->setObjectName(QStringLiteral("rgRacionVolume%1").arg(i));
        edtRacionVolume[i] = NewNamed<QDoubleSpinBox>(group, QStringLiteral("edtRacionVolume%1").arg(i + 1));
        // The spin box's own default range starts at 0 and ends below 100, which would clip
        // reductions and large masses. With three decimals, 12.3456 is taken as 12.346.
        edtRacionVolume[i]->setRange(-1e9, 1e9);
        edtRacionVolume[i]->setDecimals(3);
        edtRacionVolume[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
        edtRacionVolume[i]->setToolTip(hints[i]);
        grid->addWidget(rgRacionVolume[i], i, 0);
        grid->addWidget(edtRacionVolume[i], i, 1);
        // A change of choice toggles two buttons, so the slot runs for both; it reads the state
        // afresh, and the last run leaves the right edit enabled.
        connect(rgRacionVolume[i], &QRadioButton::toggled, this, [this] { rgRacionVolumeClick(); });
    }
    // Must follow the loop: checking the button runs rgRacionVolumeClick, which uses all three
    // edits.
    rgRacionVolume[0]->setChecked(true);
    // The dialog changes the ration, it saves nothing.
    bbOK->setText(LC("Изменить"));
    resize(420, 170);
    FormCreate();
    rgRacionVolumeClick();
}

int TfmRacionVolumeChangeDlg::ItemIndex() const
{
    for (int i = 0; i < 3; ++i)
        if (rgRacionVolume[i]->isChecked())
            return i;
    return -1;
}

double TfmRacionVolumeChangeDlg::GetRacionVolumeValue() const
{
    const int i = ItemIndex();
    return i < 0 ? 0 : edtRacionVolume[i]->value();
}

void TfmRacionVolumeChangeDlg::rgRacionVolumeClick()
{
    const int chosen = ItemIndex();
    for (int i = 0; i < 3; ++i)
        edtRacionVolume[i]->setEnabled(i == chosen);
}

// Restores the last choice: type 1 with value 250 checks the second button and puts 250 into its
// edit. Without a stored type, or with one outside 0 to 2, the dialog keeps its present choice,
// and this test also guards the array index below.
void TfmRacionVolumeChangeDlg::PrepareToShow()
{
    if (!Params || !Params->CheckExists(kType))
        return;
    const int type = Params->GetVar(kType).toInt();
    if (type < 0 || type > 2)
        return;
    rgRacionVolume[type]->setChecked(true);
    edtRacionVolume[type]->setValue(Params->CheckExists(kValue) ? Params->GetVar(kValue).toDouble() : 0);
    // Checking a button that is already checked emits no signal, so the edits are brought into
    // line here, before one of them takes the focus.
    rgRacionVolumeClick();
    edtRacionVolume[type]->setFocus();
}

void TfmRacionVolumeChangeDlg::bbOKClick()
{
    if (!Params)
        return;
    // Type and value are written as a pair, since the number means a percentage or kilograms
    // depending on the type.
    Params->SetVar(kType, ItemIndex());
    Params->SetVar(kValue, GetRacionVolumeValue());
}
