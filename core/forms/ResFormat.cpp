/*
 * A small modal dialog around one spin box, whose value is itself the setting that callers read.
 * Each show by the program remembers the value, OK leaves the edited one in place, and cancelling
 * puts the remembered one back.
 */
#include "core/forms/ResFormat.h"

#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

TfmResFormat::TfmResFormat(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("fmResFormat"));
    setWindowTitle(LC("Формат результата"));
    resize(232, 87);

    auto* layout = new QVBoxLayout(this);
    SettingPanel = new QWidget(this);
    SettingPanel->setObjectName(QStringLiteral("SettingPanel"));
    auto* settings = new QHBoxLayout(SettingPanel);
    lbText = new QLabel(QStringLiteral("Число знаков после запятой"), SettingPanel);
    lbText->setObjectName(QStringLiteral("lbText"));
    spnEdtFormat = new QSpinBox(SettingPanel);
    spnEdtFormat->setObjectName(QStringLiteral("spnEdtFormat"));
    // The spin box clamps to this range, so Digits stays between 1 and 16.
    spnEdtFormat->setRange(1, 16);
    spnEdtFormat->setSingleStep(1);
    spnEdtFormat->setValue(3);
    settings->addWidget(lbText);
    settings->addWidget(spnEdtFormat);
    layout->addWidget(SettingPanel, 1);

    ButtonsPanel = new QWidget(this);
    ButtonsPanel->setObjectName(QStringLiteral("ButtonsPanel"));
    ButtonsPanel->setFixedHeight(41);
    auto* buttons = new QHBoxLayout(ButtonsPanel);
    btnOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), ButtonsPanel);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), LC("Отмена"), ButtonsPanel);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addWidget(ButtonsPanel);

    connect(btnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnCancel, &QPushButton::clicked, this, &TfmResFormat::btnCancelClick);
    TranslateForm(this);
}

int TfmResFormat::ShowModal() { return ExecModal(*this); }

int TfmResFormat::Digits() const { return spnEdtFormat->value(); }

void TfmResFormat::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, such as a restore after minimising, and
    // must not overwrite the remembered value: shown at 3, edited to 5, minimised and restored, a
    // cancel still goes back to 3.
    if (!event->spontaneous())
        LastValue = spnEdtFormat->value();
    QDialog::showEvent(event);
}

void TfmResFormat::btnCancelClick()
{
    spnEdtFormat->setValue(LastValue);
    // Must be done() and not reject(), which the class overrides to call this method and would
    // recurse without end.
    done(mrCancel);
}
