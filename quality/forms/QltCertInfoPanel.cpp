/*
 * Shows a recipe's certificate attributes in a few input widgets and tracks whether the user has
 * altered them. Show loads the values and clears the changed flag, user input or SetOkp raises it,
 * and Info collects the widgets' present contents for the caller to store. The flag is right only
 * because loading is kept from looking like typing.
 */
#include "quality/forms/QltCertInfoPanel.h"

#include "localisation/LCStrings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

TQltCertInfoPanel::TQltCertInfoPanel(bool readOnly, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnQltCertInfo"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    dcbFillerType = new QComboBox(this);
    dcbFillerType->setObjectName(QStringLiteral("dcbFillerType"));
    // Takes the member pointer by reference so that it can fill it in. textEdited is emitted for
    // typing but not for setText, so Show can fill these edits without raising the flag.
    const auto edit = [this](QLineEdit*& e, const char* name, int length) {
        e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(length);
        connect(e, &QLineEdit::textEdited, this, [this] { FChanged = true; });
    };
    edit(edStorageTime, "edStorageTime", 64);
    edit(edOKP, "edOKP", 32);
    edit(edUsabilityPeriod, "edUsabilityPeriod", 64);
    mmComment = new QPlainTextEdit(this);
    mmComment->setObjectName(QStringLiteral("mmComment"));
    mmComment->setMaximumHeight(60);
    grid->addWidget(new QLabel(LC("Тип наполнителя:"), this), 0, 0);
    grid->addWidget(dcbFillerType, 0, 1);
    grid->addWidget(new QLabel(LC("Срок хранения:"), this), 0, 2);
    grid->addWidget(edStorageTime, 0, 3);
    grid->addWidget(new QLabel(LC("Код ОКПД 2:"), this), 1, 0);
    grid->addWidget(edOKP, 1, 1);
    grid->addWidget(new QLabel(LC("Срок годности:"), this), 1, 2);
    grid->addWidget(edUsabilityPeriod, 1, 3);
    grid->addWidget(mmComment, 0, 4, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(4, 2);
    // activated comes from a user's choice alone, not from setCurrentIndex.
    connect(dcbFillerType, QOverload<int>::of(&QComboBox::activated), this, [this] { FChanged = true; });
    // The plain text editor has no signal for user edits alone: textChanged also follows
    // setPlainText, which is why Show blocks it.
    connect(mmComment, &QPlainTextEdit::textChanged, this, [this] {
        if (!mmComment->signalsBlocked())
            FChanged = true;
    });
    for (QWidget* w : std::initializer_list<QWidget*>{dcbFillerType, edStorageTime, edOKP, edUsabilityPeriod, mmComment})
        w->setEnabled(!readOnly);
}

void TQltCertInfoPanel::Show(const TQltCertInfo& info, const std::vector<std::pair<int, QString>>& fillers)
{
    {
        const QSignalBlocker block(dcbFillerType);
        dcbFillerType->clear();
        // The blank entry with id 0 stands for "no filler"; Info turns it back into an empty
        // value.
        dcbFillerType->addItem(QString(), 0);
        for (const auto& [id, name] : fillers)
            dcbFillerType->addItem(name, id);
        // findData gives -1 for a filler that is not in the list, and the max turns that into
        // index 0, the blank entry.
        dcbFillerType->setCurrentIndex(std::max(0, dcbFillerType->findData(info.FillerID.value_or(0))));
    }
    edStorageTime->setText(info.StorageTime);
    edOKP->setText(info.Okp);
    edUsabilityPeriod->setText(info.UsabilityPeriod);
    {
        const QSignalBlocker block(mmComment);
        mmComment->setPlainText(info.Comment);
    }
    // Stays last, so that whatever the filling did, the panel starts out unchanged.
    FChanged = false;
}

TQltCertInfo TQltCertInfoPanel::Info() const
{
    TQltCertInfo info;
    if (const int id = dcbFillerType->currentData().toInt(); id != 0)
        info.FillerID = id;
    info.StorageTime = edStorageTime->text();
    info.Okp = edOKP->text();
    info.UsabilityPeriod = edUsabilityPeriod->text();
    info.Comment = mmComment->toPlainText();
    return info;
}

// setText raises no textEdited, so the flag is set by hand. The comparison keeps an equal code
// from causing a needless write.
void TQltCertInfoPanel::SetOkp(const QString& okp)
{
    if (edOKP->text() == okp)
        return;
    edOKP->setText(okp);
    FChanged = true;
}
