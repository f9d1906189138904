// The choice of the animal kind whose economic template a sheet starts from.
#include "recipes/editing/forms/economics/BeastEconomyDlg.h"

#include "localisation/LCStrings.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

TfmBeastEconomyDlg::TfmBeastEconomyDlg(QWidget* parent) : TfmAppDlg(parent)
{
    setObjectName(QStringLiteral("fmBeastEconomyDlg"));
    DlgCapt = LC("Создать экономику");
    setWindowTitle(DlgCapt);
    auto* layout = new QVBoxLayout(InfoPanel);
    rgBeastEconomy = new QGroupBox(LC("Укажите животное для расчета экономики"), InfoPanel);
    rgBeastEconomy->setObjectName(QStringLiteral("rgBeastEconomy"));
    // The layout installs itself on the group box; FillEconomicTypes reaches it through layout()
    // and would get null without it.
    new QVBoxLayout(rgBeastEconomy);
    layout->addWidget(rgBeastEconomy);
    FButtons = new QButtonGroup(this);
    resize(340, 220);
    FormCreate();
    ConfirmAsPicker();
}

int TfmBeastEconomyDlg::ShowDialog(const TEconomicTypes& types, PParamStore params, const QString& caption)
{
    TfmBeastEconomyDlg dialog;
    // The buttons must exist before the dialog is shown, because PrepareToShow checks one of them.
    dialog.SetEconomicTypes(types);
    // A caption given replaces the dialog's own (the base would join them).
    if (!caption.isEmpty())
        dialog.DlgCapt.clear();
    return dialog.ShowDlg(params, caption);
}

QString TfmBeastEconomyDlg::EconomicTypeName(TEconomicType type)
{
    switch (type) {
    case etLayer:
        return LC("Несушка");
    case etBroiler:
        return LC("Бройлер");
    case etPig:
        return LC("Свиньи");
    case etCow:
        return LC("КРС");
    case etNone:
        break;
    }
    return {};
}

void TfmBeastEconomyDlg::SetEconomicTypes(const TEconomicTypes& types)
{
    // The same set keeps the buttons and the user's choice.
    if (types == FEconomicTypes)
        return;
    FEconomicTypes = types;
    FillEconomicTypes();
}

void TfmBeastEconomyDlg::FillEconomicTypes()
{
    // buttons() returns a copy of the list, so the loop may shrink the group as it goes. Deleting
    // a button takes it out of the layout too.
    for (QAbstractButton* button : FButtons->buttons()) {
        FButtons->removeButton(button);
        delete button;
    }
    // The set keeps the order of the enumeration.
    for (const TEconomicType type : FEconomicTypes) {
        // etNone stands for no choice and gets no button, even when the set holds it.
        if (type == etNone)
            continue;
        auto* item = new QRadioButton(EconomicTypeName(type), rgBeastEconomy);
        item->setObjectName(QStringLiteral("rbEconomicType%1").arg(static_cast<int>(type)));
        rgBeastEconomy->layout()->addWidget(item);
        // The type's number is the button's id, so SelectedType gets the type by a cast and
        // PrepareToShow finds the button by lookup.
        FButtons->addButton(item, static_cast<int>(type));
    }
}

TEconomicType TfmBeastEconomyDlg::SelectedType() const
{
    const int id = FButtons->checkedId();
    // checkedId() is -1 when nothing is checked, which becomes etNone.
    return id > 0 ? static_cast<TEconomicType>(id) : etNone;
}

void TfmBeastEconomyDlg::PrepareToShow()
{
    const auto buttons = FButtons->buttons();
    // front() below needs at least one button.
    if (buttons.isEmpty())
        return;
    const QVariant wanted = Params && Params->CheckExists(QStringLiteral("BeastEconomy")) ? Params->GetVar(QStringLiteral("BeastEconomy"))
                                                                                          : QVariant();
    const int type = wanted.isNull() ? 0 : wanted.toInt();
    // button() gives null for an id not offered: with layers and pigs offered, a bag asking for
    // broilers checks the first button instead.
    QAbstractButton* item = FButtons->button(type);
    (item ? item : FButtons->button(FButtons->id(buttons.front())))->setChecked(true);
}

void TfmBeastEconomyDlg::bbOKClick()
{
    if (Params)
        Params->SetVar(QStringLiteral("BeastEconomy"), static_cast<int>(SelectedType()));
}
