/*
 * Puts buttons on the price list, client and enterprise rows of the attribute panel and carries
 * what is chosen there, the edited date and a nutrient's unit to the module. The commands share
 * one path: check the read-only state and the preconditions, ask through a dialog hook where a
 * choice is needed, leave if nothing was chosen, make the change inside RunReported, then call
 * FChanged. The read-only flag steers both the look of the rows, through RefreshVisibility, and
 * the commands themselves.
 */
#include "recipes/editing/forms/MixAttrPickers.h"

#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/base/DateTime.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/GridTypes.h"
#include "recipes/editing/SingleRcpDM.h"
#include "recipes/model/RcpQlt.h"

#include <QAction>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

TMixAttrPickers::TMixAttrPickers(QWidget* owner, TAbstMultiBlendDM& dm, TMixAttrPickerRows rows,
                                 TMixAttrPickerHooks hooks, std::function<void()> changed)
    : QObject(owner),
      FDM(dm),
      FClientEdit(rows.Client),
      FDateEdit(rows.Date),
      FHooks(std::move(hooks)),
      FChanged(std::move(changed))
{
    QLineEdit* priceListEdit = rows.PriceList;
    QLineEdit* clientEdit = rows.Client;
    const auto button = [owner](QLineEdit* edit, const char* name, const QString& hint, const QString& text) {
        auto* action = new QAction(text, owner);
        // A row's button shows its icon only: the sign is drawn as one.
        QPixmap sign(16, 16);
        // A new pixmap holds undefined pixels, so it is cleared before the sign is drawn.
        sign.fill(Qt::transparent);
        QPainter painter(&sign);
        painter.setPen(edit->palette().color(QPalette::ButtonText));
        painter.drawText(sign.rect(), Qt::AlignCenter, text);
        // Painting must be over before the pixmap is copied into the icon.
        painter.end();
        action->setIcon(QIcon(sign));
        action->setObjectName(QLatin1String(name));
        action->setToolTip(hint);
        edit->addAction(action, QLineEdit::TrailingPosition);
        return action;
    };
    acSelectPriceList = button(priceListEdit, "acSelectPriceList", LC("Выбрать прайс-лист"),
                               QStringLiteral("…"));
    connect(acSelectPriceList, &QAction::triggered, this, [this] { SelectPriceList(); });
    acClearClient = button(clientEdit, "acClearClient", LC("Очистить поле \"Клиент\""),
                           QStringLiteral("×"));
    connect(acClearClient, &QAction::triggered, this, [this] { ClearClient(); });
    acSelectClient = button(clientEdit, "acSelectClient", LC("Выбрать клиента"), QStringLiteral("…"));
    connect(acSelectClient, &QAction::triggered, this, [this] { SelectClient(); });
    clientEdit->installEventFilter(this);
    acSelectEnterprise = button(rows.Enterprise, "acSelectEnterprise", LC("Выбрать предприятие"),
                                QStringLiteral("…"));
    connect(acSelectEnterprise, &QAction::triggered, this, [this] { SelectEnterprise(); });
    // Only a date the user typed or picked goes to the module.
    connect(FDateEdit, &QDateEdit::editingFinished, this, [this] { DateEdited(); });
    // Comes last because it sets the visibility of the four actions made above.
    RefreshVisibility();
}

bool TMixAttrPickers::CanSwitchPriceList() const
{
    // A module of single recipes switches them all; a programme's recipes
    // take their lists line by line.
    return dynamic_cast<TSingleRcpDM*>(&FDM) != nullptr;
}

void TMixAttrPickers::RefreshVisibility()
{
    // A button shows only while its dialog hook is set; the price list also needs a module of
    // single recipes. The enterprise is picked through the client dialog, so its button depends on
    // that same hook.
    acSelectPriceList->setVisible(!FReadOnly && FHooks.SelectPriceList && CanSwitchPriceList());
    acSelectClient->setVisible(!FReadOnly && static_cast<bool>(FHooks.SelectClient));
    acClearClient->setVisible(!FReadOnly && static_cast<bool>(FHooks.SelectClient));
    acSelectEnterprise->setVisible(!FReadOnly && static_cast<bool>(FHooks.SelectClient));
    // Under a module that takes no date the edit stays enabled but accepts no input; reading only
    // disables it as well.
    FDateEdit->setReadOnly(FReadOnly || !TakesDate());
    FDateEdit->setEnabled(!FReadOnly);
}

void TMixAttrPickers::SetReadOnly(bool readOnly)
{
    FReadOnly = readOnly;
    RefreshVisibility();
    // The callback is optional and runs after the flag and the rows are up to date, so its handler
    // meets the new state.
    if (OnReadOnlyChange)
        OnReadOnlyChange(readOnly);
}

bool TMixAttrPickers::TakesDate() const
{
    return dynamic_cast<TSingleRcpDM*>(&FDM) != nullptr;
}

void TMixAttrPickers::ShowDate(const QDateTime& date)
{
    // Signals are blocked so that showing the module's date does not look like an edit. An invalid
    // date shows as the edit's minimum date.
    const QSignalBlocker quiet(FDateEdit);
    FDateEdit->setDate(date.isValid() ? date.date() : FDateEdit->minimumDate());
}

void TMixAttrPickers::DateEdited()
{
    if (FReadOnly || !TakesDate() || !FDM.ActiveRcp())
        return;
    const QDate shown = FDateEdit->date();
    // editingFinished also comes when the edit merely loses focus, so an unchanged day must end
    // here without touching the module. Only the day is compared: with 5 March 14:30 kept and 7
    // March shown, the module gets 7 March 14:30; with no valid kept date the time is midnight.
    const QDateTime kept = DateTimeToQt(FDM.GetMixDate());
    if (kept.isValid() && kept.date() == shown)
        return;
    // The time of day the recipe was dated at stays.
    const QDateTime date(shown, kept.isValid() ? kept.time() : QTime(0, 0));
    RunReported([this, date] { FDM.AttributeChange(paDate, date); });
    FChanged();
}

void TMixAttrPickers::SelectEnterprise()
{
    if (FReadOnly || !FHooks.SelectClient || FDM.RcpCount() == 0)
        return;
    // The hook gets the present id and returns the chosen one; 0 means nothing was chosen and the
    // module keeps its value.
    const int chosen = FHooks.SelectClient(FDM.EnterpriseID());
    if (chosen == 0)
        return;
    RunReported([this, chosen] { FDM.SetEnterpriseID(chosen); });
    FChanged();
}

void TMixAttrPickers::OfferMeasurePicker(TColumnEh* measureColumn)
{
    // Without a hook the column gets no button and its cells stay as they were.
    if (!measureColumn || !FHooks.SelectMeasure)
        return;
    measureColumn->SetButtonStyle(cbsEllipsis);
    measureColumn->OnEditButtonClick = [this](TDBGridEh*, TColumnEh*, bool& handled) {
        handled = true;
        ChangeQltMeasure();
    };
}

void TMixAttrPickers::ChangeQltMeasure()
{
    TMemTableEh& limits = FDM.Grids().mdsRcpQltData;
    if (FReadOnly || !FHooks.SelectMeasure || !FDM.ActiveRcp() || !limits.Active() || limits.IsEmpty())
        return;
    // The limits grid's own row decides; a row of no nutrient has no unit
    // to change.
    const TField* qltField = limits.FindField(QStringLiteral("QLT_ID"));
    // A missing QLT_ID field and an id of 0 both end in the message below, as does a nutrient for
    // which the active recipe has no constraint.
    const int qltID = qltField ? qltField->AsInteger() : 0;
    const TRcpQlt* constraint = qltID != 0 ? TMultiBlendEdits::GetRcpQltByID(FDM.ActiveRcp(), qltID, 0) : nullptr;
    if (!constraint) {
        AppMessageBox(LC("У вложенных ингредиентов нельзя изменить единицу измерения."), CONFMSG_ERROR);
        return;
    }
    const int chosen = FHooks.SelectMeasure(constraint->CurrentMeasureID());
    // With unit 3 in place, an answer of 0 or 3 changes nothing, while 5 is passed on together
    // with the nutrient's id.
    if (chosen == 0 || chosen == constraint->CurrentMeasureID())
        return;
    RunReported([this, chosen, qltID] { FDM.Qlts().ChangeQltMeasureID(chosen, qltID); });
    FChanged();
}

void TMixAttrPickers::SelectPriceList()
{
    // The cast gives null for any other kind of module, and the check below ends the command
    // before the pointer is used.
    auto* single = dynamic_cast<TSingleRcpDM*>(&FDM);
    if (FReadOnly || !single || !FHooks.SelectPriceList || !single->ActiveRcp())
        return;
    // Lists taken line by line are switched on the price-list page.
    if (FDM.PriceLists().GetUsedPriceListsCount() > 1) {
        AppMessageBox(LC("Невозможно выполнить операцию так как используется несколько прайс-листов.\r\n"
                         "Сменить прайс-листы можно во вкладке \"Прайс-листы\""),
                      CONFMSG_ERROR);
        return;
    }
    const int current = single->GetHotRawListID();
    const int chosen = FHooks.SelectPriceList(current);
    if (chosen == 0 || chosen == current)
        return;
    // The three steps make up one reported change, and their order matters: the old lists are
    // reset before the new id is set, and the used lists are refreshed once that id is in place.
    RunReported([single, chosen] {
        single->PriceLists().ResetHotRawLists();
        single->SetHotRawListID(chosen);
        // The lists the recipes take raws from are now the new one's.
        single->PriceLists().RefreshUsedHotRawLists(false);
    });
    FChanged();
}

void TMixAttrPickers::SelectClient()
{
    if (FReadOnly || !FHooks.SelectClient)
        return;
    const int chosen = FHooks.SelectClient(FDM.ClientID());
    if (chosen == 0 || chosen == FDM.ClientID())
        return;
    RunReported([this, chosen] { FDM.SetClientID(chosen); });
    FChanged();
}

void TMixAttrPickers::ClearClient()
{
    // Client id 0 stands for no client, so there is nothing to clear and FChanged is not called.
    if (FReadOnly || FDM.ClientID() == 0)
        return;
    RunReported([this] { FDM.SetClientID(0); });
    FClientEdit->clear();
    FClientEdit->setFocus();
    FChanged();
}

bool TMixAttrPickers::eventFilter(QObject* watched, QEvent* event)
{
    // Delete and Backspace ask before clearing and are swallowed whatever the answer; other keys
    // go on to the edit. While reading only, or without the client dialog, no key is held back
    // here.
    if (watched == FClientEdit && event->type() == QEvent::KeyPress && !FReadOnly && FHooks.SelectClient) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            if (AppMessageBox(LC("Очистить поле \"Клиент\"?"), CONFMSG_QUESTION, TMsgButtons::YesNo)
                == TMsgAnswer::Yes)
                ClearClient();
            // The row holds a name, not typed text.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
