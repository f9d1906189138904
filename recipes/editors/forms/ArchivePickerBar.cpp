/*
 * Builds a tool bar of two read-only fields, each with its pick button, and fills them when the
 * owner calls the show methods. A button runs its callback and changes no field itself, so the
 * owner must show the new name after a pick. The bar keeps no ids, just the shown text.
 */
#include "recipes/editors/forms/ArchivePickerBar.h"

#include "localisation/LCStrings.h"
#include "recipes/editors/forms/RcpArchiveHost.h"

#include <QAction>
#include <QLineEdit>

TArchivePickerBar::TArchivePickerBar(QWidget* parent, std::function<void()> pickPriceList,
                                     std::function<void()> pickHomeFolder)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("tbPriceList"));
    // The field and the action come in as references to the member pointers, so one call sets both
    // members.
    const auto picker = [this](QLineEdit*& edit, QAction*& pick, const char* name, const char* action,
                               const QString& hint, const QString& empty, const QString& buttonHint,
                               std::function<void()> work) {
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        edit->setToolTip(hint);
        edit->setPlaceholderText(empty);
        edit->setMinimumWidth(240);
        addWidget(edit);
        pick = addAction(QStringLiteral("…"));
        pick->setObjectName(QString::fromLatin1(action));
        pick->setToolTip(buttonHint);
        connect(pick, &QAction::triggered, this, [work = std::move(work)] { work(); });
    };
    picker(edtPriceList, acSelectPriceList, "edtPriceList", "acSelectPriceList", LC("Прайс-лист"),
           LC("Выберите прайс-лист"), LC("Выбор прайс-листа"), std::move(pickPriceList));
    picker(edtHomeFolder, acSelectHomeFolder, "edtHomeFolder", "acSelectHomeFolder", LC("Домашняя папка"),
           LC("Выберите домашнюю папку"), LC("Выбор домашней папки"), std::move(pickHomeFolder));
}

void TArchivePickerBar::ShowPriceList(const TRcpArchiveHost& host, int priceListID)
{
    // An id of 0 or a host without PriceListName empties the field.
    edtPriceList->setText(priceListID != 0 && host.PriceListName ? host.PriceListName(priceListID) : QString());
}

int TArchivePickerBar::PickPriceList(const TRcpArchiveHost& host, int current)
{
    const int chosen = host.SelectPriceList ? host.SelectPriceList(current) : 0;
    // With current 5, picking 7 gives 7 and picking 5 again gives 0, so a caller can take 0 as
    // nothing to do.
    return chosen == current ? 0 : chosen;
}

void TArchivePickerBar::ShowHomeFolder(const QString& name)
{
    edtHomeFolder->setText(name);
    QPalette palette = edtHomeFolder->palette();
    palette.setColor(QPalette::Text, QColor(Qt::darkBlue));
    edtHomeFolder->setPalette(palette);
}
