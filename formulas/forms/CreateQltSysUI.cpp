/*
 * Runs the dialog that creates or edits a quality system. Showing it resolves the system from the
 * argument bag, works out the user's rights and fills both lists with tick boxes, each item
 * carrying its object's id. Confirming reads the ticked ids back, checks them and only then
 * creates or changes the system. The system pointer is null until a new one is saved, and the
 * sign, the window title and the choice between creating and updating all depend on it.
 */
#include "formulas/forms/CreateQltSysUI.h"

#include "core/AccessTypes.h"
#include "core/Logger.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "formulas/FormulaServices.h"
#include "formulas/quality-systems/QltSysDM.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

TfmCreateQltSysUI::TfmCreateQltSysUI(const TAppContext& context, QWidget* parent) : TfmContextDlg(context, parent)
{
    setObjectName(QStringLiteral("fmCreateQltSysUI"));
    auto* grid = new QGridLayout(InfoPanel);
    grid->addWidget(new QLabel(LC("Название справочника:"), InfoPanel), 0, 0);
    edtQltSysName = new QLineEdit(InfoPanel);
    edtQltSysName->setObjectName(QStringLiteral("edtQltSysName"));
    edtQltSysName->setMaxLength(64);
    grid->addWidget(edtQltSysName, 0, 1, 1, 2);
    grid->addWidget(new QLabel(LC("Комментарий:"), InfoPanel), 1, 0);
    edtQltSysComment = new QLineEdit(InfoPanel);
    edtQltSysComment->setObjectName(QStringLiteral("edtQltSysComment"));
    edtQltSysComment->setMaxLength(64);
    grid->addWidget(edtQltSysComment, 1, 1, 1, 2);
    grid->addWidget(new QLabel(LC("Показатели питательности:"), InfoPanel), 2, 0, 1, 2);
    lblBeast = new QLabel(LC("Виды животных:"), InfoPanel);
    grid->addWidget(lblBeast, 2, 2);
    lbxQlt = new QListWidget(InfoPanel);
    lbxQlt->setObjectName(QStringLiteral("lbxQlt"));
    grid->addWidget(lbxQlt, 3, 0, 1, 2);
    lbxBeast = new QListWidget(InfoPanel);
    lbxBeast->setObjectName(QStringLiteral("lbxBeast"));
    grid->addWidget(lbxBeast, 3, 2);
    // The row of the two lists takes the spare height when the window grows.
    grid->setRowStretch(3, 1);
    bbOK->setText(LC("Сохранить"));
    connect(edtQltSysName, &QLineEdit::textChanged, this, [this] { InfoChange(edtQltSysName); });
    resize(640, 520);
    FormCreate();
}

// Returns 0 for a new system until it has been saved.
int TfmCreateQltSysUI::QltSysID() const { return FQltSystem ? FQltSystem->ID() : 0; }

// An existing system's own sign wins over the one passed in the bag, which counts only while there
// is no system.
TQltSystemSign TfmCreateQltSysUI::QltSysSign() const { return FQltSystem ? TQltSystemSign(FQltSystem->Sign()) : FQltSysSign; }

bool TfmCreateQltSysUI::CanEdit(const TAppContext& context)
{
    // The level the security module gives the signed-in user; none answers
    // where the program runs without sign-in.
    const std::optional<TAccessType> access = BrowserHostOf(context).PrivilegeAccessOf(PrivilegeName());
    return !access || !IsAccessReadOnly(*access);
}

void TfmCreateQltSysUI::InfoChange(QObject* sender)
{
    TfmAppDlg::InfoChange(sender);
    // A name of spaces alone leaves the button disabled. Missing ticks do not; Save reports those.
    bbOK->setEnabled(FCanEdit && !edtQltSysName->text().trimmed().isEmpty());
}

void TfmCreateQltSysUI::PrepareToShow()
{
    if (!QltSystems)
        QltSystems = AppQltSystems(Context());
    // Reset first, so that a dialog shown again does not keep the system of its previous showing.
    // If the bag has no id, or the lookup finds nothing, the dialog works on a new system.
    FQltSystem = nullptr;
    if (Params) {
        if (Params->Exists(QStringLiteral("QltSysID")) && QltSystems)
            FQltSystem = QltSystems->GetByID(Params->GetVar(QStringLiteral("QltSysID")).toInt());
        if (Params->Exists(QStringLiteral("QltSysSign")))
            FQltSysSign = TQltSystemSign(Params->GetVar(QStringLiteral("QltSysSign")).toInt());
    }
    FCanEdit = CanEdit(Context());
    edtQltSysName->setReadOnly(!FCanEdit);
    edtQltSysComment->setReadOnly(!FCanEdit);
    // The members show checked or not; only an editing user ticks them.
    const Qt::ItemFlags memberFlags = FCanEdit ? Qt::ItemIsUserCheckable : Qt::NoItemFlags;
    // Needs both the system and the sign from the bag, so it must stay below the code that reads
    // the arguments.
    const bool regression = QltSysSign() == qssRegression;
    lbxBeast->setVisible(!regression);
    lblBeast->setVisible(!regression);

    lbxQlt->clear();
    std::vector<TQltDctItem*> nutrients;
    if (auto* qlt = Context().Dct<TQltDct>(OwnedDct::QltDct))
        for (const auto& [id, item] : qlt->Items())
            if (!static_cast<TQltDctItem*>(item)->IsVirtualNutrient())
                nutrients.push_back(static_cast<TQltDctItem*>(item));
    // Nutrients with equal sequence numbers keep the order in which the dictionary yields them.
    std::stable_sort(nutrients.begin(), nutrients.end(), [](auto* a, auto* b) { return a->SequenceID() < b->SequenceID(); });
    for (TQltDctItem* n : nutrients) {
        auto* item = new QListWidgetItem(n->QltName(), lbxQlt);
        item->setData(Qt::UserRole, n->ID());
        // Qt makes list items checkable by default, so that flag is cleared before the wanted one
        // is added; adding alone would leave a read-only user able to tick.
        item->setFlags((item->flags() & ~Qt::ItemIsUserCheckable) | memberFlags);
        item->setCheckState(FQltSystem && FQltSystem->HasQlt(n->ID()) ? Qt::Checked : Qt::Unchecked);
    }
    lbxBeast->clear();
    if (!regression)
        if (auto* beasts = Context().Dct<TBeastDct>(OwnedDct::BeastDct)) {
            std::vector<TBeast*> kinds;
            for (const auto& [id, b] : beasts->Items())
                kinds.push_back(b);
            // Equal sequence numbers are settled by id, which gives a fixed order: of two kinds
            // with sequence 2 and ids 9 and 4, the one with id 4 comes first.
            std::sort(kinds.begin(), kinds.end(), [](TBeast* a, TBeast* b) {
                return a->SequenceID() != b->SequenceID() ? a->SequenceID() < b->SequenceID() : a->ID() < b->ID();
            });
            for (TBeast* b : kinds) {
                auto* item = new QListWidgetItem(b->Name(), lbxBeast);
                item->setData(Qt::UserRole, b->ID());
                item->setFlags((item->flags() & ~Qt::ItemIsUserCheckable) | memberFlags);
                item->setCheckState(FQltSystem && FQltSystem->HasBeast(b->ID()) ? Qt::Checked : Qt::Unchecked);
            }
        }
    if (FQltSystem) {
        edtQltSysName->setText(FQltSystem->Name());
        edtQltSysComment->setText(FQltSystem->Comment());
    }
    const bool digest = QltSysSign() == qssDigestibility;
    setWindowTitle(FQltSystem ? (digest ? LC("Редактирование справочника доступности питательных веществ") : LC("Редактирование справочника коэффициентов регрессии"))
                              : (digest ? LC("Новый справочник доступности питательных веществ") : LC("Новый справочник коэффициентов регрессии")));
    // Called directly because a new system sets no text here, and setting an unchanged text emits
    // no signal; the button would otherwise miss the rights and name just established.
    InfoChange(nullptr);
}

namespace {

// Returns the ids stored under Qt::UserRole when the list was filled, in the order shown. An empty
// result means nothing is ticked.
std::vector<int> CheckedIDs(const QListWidget* list)
{
    std::vector<int> ids;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            ids.push_back(list->item(i)->data(Qt::UserRole).toInt());
    return ids;
}

} // namespace

// Makes all its checks before touching the system, so refused input neither creates a book nor
// leaves an existing one half changed. Returns false for a user without edit rights, with no
// message.
bool TfmCreateQltSysUI::Save()
{
    if (!FCanEdit)
        return false;
    const std::vector<int> qlt = CheckedIDs(lbxQlt);
    if (qlt.empty()) {
        AppMessageBox(LC("Укажите показатели питательности, которые должны войти в справочник."), CONFMSG_INFO);
        return false;
    }
    std::vector<int> beasts;
    // A regression system skips this check, and its list of kinds stays empty.
    if (QltSysSign() != qssRegression) {
        beasts = CheckedIDs(lbxBeast);
        if (beasts.empty()) {
            AppMessageBox(LC("Укажите животных, которые должны войти в справочник."), CONFMSG_INFO);
            return false;
        }
    }
    // Once created, the system is kept in the field, so a later save in the same showing updates
    // it and adds no second one.
    if (!FQltSystem)
        FQltSystem = QltSystems->NewBook(FQltSysSign, edtQltSysName->text().trimmed(), edtQltSysComment->text());
    FQltSystem->SetName(edtQltSysName->text().trimmed());
    FQltSystem->SetComment(edtQltSysComment->text());
    FQltSystem->SetQltList(qlt);
    // Empty only for a regression system here, whose animal kinds are left untouched.
    if (!beasts.empty())
        FQltSystem->SetBeastList(beasts);
    return true;
}

void TfmCreateQltSysUI::bbOKClick()
{
    // The null test must come first, since Save uses the pointer to create a system. The exception
    // ends the click before the id is written, so the bag changes only after a successful save.
    if (!QltSystems || !Save())
        throw EAbort();
    if (Params)
        Params->SetVar(QStringLiteral("QltSysID"), FQltSystem->ID());
}
