// The recipe editor's items in the grids' menus: the current raw dosed over
// 100 % or supplied by the customer (raw grid), the energy requirement typed
// anew (nutrient grid); and the guard of the raw-nutrient grid against
// typing a value the raw keeps fixed.
#include "recipes/editors/forms/RecipeEditor.h"

#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/model/RcpQlt.h"

#include <QAction>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>

namespace {

// Keys by which the grid starts editing a number in its cell.
bool StartsNumberEdit(const QKeyEvent& key)
{
    // Ctrl, Alt and Meta combinations are commands, not typing. Shift and the keypad modifier pass
    // on to the tests below.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Insert:
        return true;
    default:
        break;
    }
    if (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9)
        return true;
    const QString text = key.text();
    // The keypad's decimal key counts whether it reports a period or a comma, whatever separator
    // the locale uses.
    if ((key.modifiers() & Qt::KeypadModifier) && (key.key() == Qt::Key_Period || key.key() == Qt::Key_Comma))
        return true;
    // On the main keys only the locale's own separator counts: under a comma locale "," starts an
    // edit and "." does not.
    return !text.isEmpty() && text == QLocale().decimalPoint();
}

} // namespace

void TfmRecipeEditor::CreatePopupActions()
{
    const auto check = [this](const char* name, const QString& caption) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        addAction(action);
        return action;
    };
    acOuterDoze = check("acOuterDoze", LC("Сверх 100%"));
    acDavalRaw = check("acDavalRaw", LC("Давальческое сырьё"));
    FCommands->pmDefault->addSeparator();
    FCommands->pmDefault->addAction(acOuterDoze);
    FCommands->pmDefault->addAction(acDavalRaw);
    // The current raw may change between two openings of the menu, so the marks are read again
    // each time it is about to show.
    connect(FCommands->pmDefault, &QMenu::aboutToShow, this, [this] { SyncRawPopup(); });
    connect(acOuterDoze, &QAction::triggered, this, [this](bool checked) {
        // A value still being typed in a grid is posted first, so that it is not left pending
        // while the line changes and the data is rebuilt.
        PostGridEdits();
        RunReported([&] { MixDM().Raws().SetIsOuterDoze(0, checked); }, ShowFailure);
        MixDM().Grids().BuildData(false);
        dgrDDB->viewport()->update();
        RefreshUndoActions();
    });
    connect(acDavalRaw, &QAction::triggered, this, [this](bool checked) {
        PostGridEdits();
        RunReported([&] { MixDM().Raws().SetIsDavalRaw(0, checked); }, ShowFailure);
        dgrDDB->viewport()->update();
    });

    acCorrectME = new QAction(LC("Скорректировать требования к ОЭ"), this);
    acCorrectME->setObjectName(QStringLiteral("acCorrectME"));
    addAction(acCorrectME);
    FCommands->pmRcpQM->addSeparator();
    FCommands->pmRcpQM->addAction(acCorrectME);
    connect(FCommands->pmRcpQM, &QMenu::aboutToShow, this, [this] {
        // The correction needs at least one nutrient row to work on. A hidden item stays disabled
        // as well.
        const TMemTableEh& limits = MixDM().Grids().mdsRcpQltData;
        acCorrectME->setEnabled(acCorrectME->isVisible() && limits.Active() && !limits.IsEmpty());
    });
    connect(acCorrectME, &QAction::triggered, this, [this] { AskCorrectedME(); });

    // The grid's keys reach eventFilter before the grid itself sees them.
    dgrRawQM->installEventFilter(this);
}

void TfmRecipeEditor::SyncRawPopup()
{
    const bool hasRaw = MixDM().Grids().GetCurrentRaw() != nullptr;
    acOuterDoze->setEnabled(hasRaw);
    acDavalRaw->setEnabled(hasRaw);
    // setChecked does not emit triggered, so showing the state here does not run the handlers that
    // change the recipe.
    acOuterDoze->setChecked(MixDM().Raws().GetIsOuterDoze(0));
    acDavalRaw->setChecked(MixDM().Raws().GetIsDavalRaw(0));
}

void TfmRecipeEditor::AskCorrectedME()
{
    if (!ActiveRcp())
        return;
    // Without an energy entry the dialog starts from 0.
    const TRcpQlt* energy = ActiveRcp()->Sums().EnergyEntry();
    QString text = FloatToStr(energy ? energy->QltMin() : 0.0);
    // Each round opens a new dialog with the text typed last, so a mistake can be corrected
    // instead of typed again.
    for (;;) {
        QInputDialog input(this);
        input.setWindowTitle(LC("Скорректировать требование к ОЭ"));
        input.setLabelText(LC("Введите новое значение обменной энергии:"));
        input.setTextValue(text);
        if (ExecModal(input) != mrOk)
            return;
        text = input.textValue();
        double value = 0;
        if (TryStrToFloat(text.trimmed(), value)) {
            // Grid edits are posted only once a number has been read. Cancelling the dialog leaves
            // them as they were.
            PostGridEdits();
            RunReported([&] { MixDM().Qlts().CorrectMetabolizableEnergy(value); }, ShowFailure);
            return;
        }
        if (AppMessageBox(LC("Введено неверно значение. Повторить ввод?"), CONFMSG_QUESTION, TMsgButtons::YesNo)
            != TMsgAnswer::Yes)
            return;
    }
}

bool TfmRecipeEditor::IsFixedRawQltKey(const QKeyEvent& key) const
{
    const TField* field = dgrRawQM->SelectedField();
    if (!field || field->FieldName() != QLatin1String("QLT_VAL") || !StartsNumberEdit(key))
        return false;
    const TDataSet* values = dgrRawQM->DataSet();
    const TField* canEdit = values ? values->FindField(QStringLiteral("CAN_EDIT")) : nullptr;
    // Only an explicit false in CAN_EDIT fixes the value. A missing column, an empty dataset or a
    // null leaves the key to the grid.
    return canEdit && !values->IsEmpty() && !canEdit->IsNull() && !canEdit->AsBoolean();
}

bool TfmRecipeEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, because only the key events, ShortcutOverride among
    // them, are QKeyEvent objects.
    if (watched != dgrRawQM || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        || !IsFixedRawQltKey(*static_cast<QKeyEvent*>(event)))
        return TfmAbstMixEditor::eventFilter(watched, event);
    // The key stays with the grid (no command takes it as its shortcut)
    // and goes no further.
    if (event->type() == QEvent::ShortcutOverride) {
        // After an accepted override Qt sends the same key as a KeyPress, and the message below is
        // shown then. Showing it here too would bring it up twice.
        event->accept();
        return true;
    }
    AppMessageBox(LC("Запрещено изменять значения показателей питательности в данном ингредиенте."), CONFMSG_WARNING);
    // An edit already open on the row is dropped, so that no changed value is left waiting to be
    // posted.
    if (TDataSet* values = dgrRawQM->DataSet(); values && values->IsEditing())
        values->Cancel();
    return true;
}
