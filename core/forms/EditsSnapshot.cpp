/*
 * Tells whether the inputs of a form have changed since a given moment. Take stores each input's
 * value as a string, and Differs computes the strings again through the same ValueOf and compares
 * them, so a change that was undone does not count. Inputs added after Take are not watched.
 */
#include "core/forms/EditsSnapshot.h"

#include "localisation/LCStrings.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The inputs a user types into or clicks; a combo box's own line edit
// belongs to the combo box, a spin box's to the spin box.
bool IsInput(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QComboBox*>(w->parentWidget()) && !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
    // Plain push buttons hold no value, so only checkable ones count.
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->isCheckable();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QTextEdit*>(w);
}

} // namespace

QString TEditsSnapshot::ValueOf(const QWidget* input)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(input))
        return e->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(input))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // Index and text are both needed: typing in an editable box can change the text alone, and two
    // items with the same caption differ only by index.
    if (const auto* c = qobject_cast<const QComboBox*>(input))
        return QString::number(c->currentIndex()) + QLatin1Char('|') + c->currentText();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(input))
        return s->text();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(input))
        return p->toPlainText();
    if (const auto* t = qobject_cast<const QTextEdit*>(input))
        return t->toPlainText();
    return {};
}

void TEditsSnapshot::Take(QWidget* root)
{
    FValues.clear();
    // Taken even if the form has no inputs; a null root resets the snapshot instead.
    FTaken = root != nullptr;
    if (!root)
        return;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (IsInput(w))
            FValues.emplace_back(w, ValueOf(w));
}

bool TEditsSnapshot::Differs() const
{
    // Inputs that are gone or disabled at this moment are passed over, whatever their value.
    for (const auto& [input, value] : FValues)
        if (input && input->isEnabled() && ValueOf(input) != value)
            return true;
    return false;
}

QString DropEditsQuestion() { return LC("Внесённые изменения не будут сохранены.\r\nЗакрыть окно?"); }
