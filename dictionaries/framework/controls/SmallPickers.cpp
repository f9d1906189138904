#include "dictionaries/framework/controls/SmallPickers.h"

#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/controls/ListSearchBar.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <set>

namespace {

QDateEdit* NewDateEdit(QWidget* parent, const char* name)
{
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

QDate DayOf(TDateTime value) { return DateTimeToQt(value).date(); }

// The tick-all and untick-all commands of a check list, in its pop-up menu.
void AddCheckAllActions(QListWidget* list, QAction*& selectAll, QAction*& clearAll)
{
    selectAll = new QAction(LC("Выделить все"), list);
    selectAll->setObjectName(QStringLiteral("acSelectAll"));
    clearAll = new QAction(LC("Очистить все"), list);
    clearAll->setObjectName(QStringLiteral("acClearAll"));
    list->addAction(selectAll);
    list->addAction(clearAll);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto setAll = [list](Qt::CheckState state) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(state);
    };
    QObject::connect(selectAll, &QAction::triggered, list, [setAll] { setAll(Qt::Checked); });
    QObject::connect(clearAll, &QAction::triggered, list, [setAll] { setAll(Qt::Unchecked); });
}

QListWidgetItem* CheckItem(QListWidget* list, const TCheckListEntry& entry, bool checked)
{
    auto* item = new QListWidgetItem(entry.Name, list);
    item->setData(Qt::UserRole, entry.ID);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

std::vector<int> TickedIDs(const QListWidget* list)
{
    std::vector<int> ids;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            ids.push_back(list->item(i)->data(Qt::UserRole).toInt());
    return ids;
}

void SortBySequence(std::vector<TCheckListEntry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const TCheckListEntry& a, const TCheckListEntry& b) {
        return a.SequenceID != b.SequenceID ? a.SequenceID < b.SequenceID : a.ID < b.ID;
    });
}

} // namespace

// ================================================================ report parameters

TfmSelReport::TfmSelReport(QWidget* parent) : TfmAppDlg(parent)
{
    setObjectName(QStringLiteral("fmSelReport"));
    setWindowTitle(LC("Выбор параметров отчёта"));
    bbOK->setText(LC("Печать"));
    auto* form = new QFormLayout(InfoPanel);
    form->addRow(new QLabel(LC("Период"), InfoPanel));
    dteStart = NewDateEdit(InfoPanel, "dteStart");
    dteFinish = NewDateEdit(InfoPanel, "dteFinish");
    form->addRow(LC("Начало:"), dteStart);
    form->addRow(LC("Окончание:"), dteFinish);
    cbSelMode = new QCheckBox(LC("По выбранным рецептам"), InfoPanel);
    cbSelMode->setObjectName(QStringLiteral("cbSelMode"));
    form->addRow(cbSelMode);
    edWgroup = new QSpinBox(InfoPanel);
    edWgroup->setObjectName(QStringLiteral("edWgroup"));
    edWgroup->setRange(0, 9999);
    edWgroup->setValue(1);
    form->addRow(LC("Бригада:"), edWgroup);
    edComment = new QLineEdit(InfoPanel);
    edComment->setObjectName(QStringLiteral("edComment"));
    form->addRow(LC("Комментарий:"), edComment);
    cbPlan = new QCheckBox(LC("По плановой выработке"), InfoPanel);
    cbPlan->setObjectName(QStringLiteral("cbPlan"));
    form->addRow(cbPlan);
    connect(cbSelMode, &QCheckBox::toggled, this, [this] { cbSelModeClick(); });
    resize(340, 240);
    FormCreate();
}

void TfmSelReport::SelectReport(const TSelRepParams& p, const TSelRepCallback& cb)
{
    TfmSelReport dialog(nullptr);
    dialog.p = p;
    dialog.cb = cb;
    dialog.ShowDlg(nullptr);
}

void TfmSelReport::PrepareToShow()
{
    dteStart->setDate(DayOf(p.start));
    dteFinish->setDate(DayOf(p.finish));
    cbSelMode->setChecked(p.SelMode != 0);
    cbSelModeClick();
    cbPlan->setChecked(p.Plan);
}

void TfmSelReport::cbSelModeClick()
{
    dteStart->setEnabled(!cbSelMode->isChecked());
    dteFinish->setEnabled(!cbSelMode->isChecked());
}

void TfmSelReport::bbOKClick()
{
    p.SelMode = cbSelMode->isChecked() ? 1 : 0;
    p.Plan = cbPlan->isChecked();
    p.start = DateFromQt(dteStart->date());
    p.wgroup = edWgroup->value();
    p.finish = DateFromQt(dteFinish->date()) + kPeriodEndOfDay;
    p.comment = edComment->text();
    if (cb)
        cb(p);
    Abort(); // Print keeps the window open
}

// ================================================================ period

TfmSelPeriod::TfmSelPeriod(QWidget* parent) : TfmAppDlg(parent)
{
    setObjectName(QStringLiteral("fmSelPeriod"));
    setWindowTitle(LC("Период выборки"));
    auto* form = new QFormLayout(InfoPanel);
    dtpStartPeriod = NewDateEdit(InfoPanel, "dtpStartPeriod");
    dtpFinishPeriod = NewDateEdit(InfoPanel, "dtpFinishPeriod");
    form->addRow(LC("Начало периода:"), dtpStartPeriod);
    form->addRow(LC("Конец периода:"), dtpFinishPeriod);
    FormCreate();
}

bool TfmSelPeriod::SelectPeriod(TDatePeriod& period)
{
    TfmSelPeriod dialog(nullptr);
    // An open end shows today.
    dialog.dtpStartPeriod->setDate(period.Start.isNull() ? QDate::currentDate() : DayOf(DatePeriodStart(period)));
    dialog.dtpFinishPeriod->setDate(period.Finish.isNull() ? QDate::currentDate() : DayOf(DatePeriodFinish(period)));
    if (dialog.ShowDlg(nullptr) != mrOk)
        return false;
    period.Start = DateFromQt(dialog.dtpStartPeriod->date());
    period.Finish = DateFromQt(dialog.dtpFinishPeriod->date()) + kPeriodEndOfDay;
    return true;
}

void TfmSelPeriod::PrepareToShow()
{
    DlgCapt = LC("Период выборки");
    setWindowTitle(DlgCapt);
}

void TfmSelPeriod::bbOKClick()
{
    if (dtpFinishPeriod->date() < dtpStartPeriod->date()) {
        AppMessageBox(LC("Окончание периода ранее начала!"), CONFMSG_ERROR);
        Abort();
    }
}

// ================================================================ one of several texts

TfmChooseVariantDlg::TfmChooseVariantDlg(QWidget* parent) : TfmAppDlg(parent)
{
    setObjectName(QStringLiteral("fmChooseVariantDlg"));
    FormCreate();
}

int TfmChooseVariantDlg::ChooseVariant(const QStringList& variants, const QString& caption, int defaultVariant)
{
    const int n = static_cast<int>(variants.size());
    if (n == 0)
        return -1;
    TfmChooseVariantDlg dialog(nullptr);
    dialog.FVariants.resize(n);
    int widest = 0;
    for (int i = 1; i <= n; ++i) {
        auto* button = new QRadioButton(variants[i - 1], dialog.InfoPanel);
        button->setProperty("Tag", i);
        const int width = QFontMetrics(button->font()).horizontalAdvance(variants[i - 1]) + 25;
        button->setGeometry(4, 4 + 21 * (i - 1), width, 17);
        widest = std::max(widest, width);
        dialog.FVariants[i - 1] = button;
    }
    dialog.resize(std::max(widest + 33, dialog.bbCancel->geometry().right() + 40),
                  4 + 21 * n + dialog.ButtonsPanel->height() + 38);
    const int preselected = defaultVariant >= 1 && defaultVariant <= n ? defaultVariant : 1;
    dialog.FVariants[preselected - 1]->setChecked(true);
    if (dialog.ShowDlg(nullptr, caption.isEmpty() ? LC("Выберите вариант") : caption) != mrOk)
        return -1;
    for (QRadioButton* button : dialog.FVariants)
        if (button->isChecked())
            return button->property("Tag").toInt();
    return -1;
}

// ================================================================ animal kinds

TfmSelBeast::TfmSelBeast(QWidget* parent) : TfmAppDlg(parent)
{
    setObjectName(QStringLiteral("fmSelBeast"));
    setWindowTitle(LC("Виды животных"));
    auto* layout = new QVBoxLayout(InfoPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    clbBeast = new QListWidget(InfoPanel);
    clbBeast->setObjectName(QStringLiteral("clbBeast"));
    layout->addWidget(clbBeast);
    AddCheckAllActions(clbBeast, acSelectAll, acClearAll);
    connect(clbBeast, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { ItemChanged(item); });
    resize(300, 400);
    FormCreate();
    ConfirmAsPicker();
}

void TfmSelBeast::Fill(const std::vector<TCheckListEntry>& kinds, const std::vector<int>& ids, bool useWithParented)
{
    FKinds = kinds;
    SortBySequence(FKinds);
    const std::set<int> chosen(ids.begin(), ids.end());
    std::map<int, int> parents;
    for (const TCheckListEntry& k : FKinds)
        parents[k.ID] = k.ParentID;
    auto ticked = [&](int id) {
        if (chosen.count(id))
            return true;
        if (!useWithParented)
            return false;
        // A kind below a chosen kind counts as chosen.
        std::set<int> seen;
        for (int p = parents.count(id) ? parents[id] : 0; p != 0 && seen.insert(p).second; p = parents.count(p) ? parents[p] : 0)
            if (chosen.count(p))
                return true;
        return false;
    };
    const QSignalBlocker block(clbBeast);
    for (const TCheckListEntry& k : FKinds)
        CheckItem(clbBeast, k, ticked(k.ID));
}

void TfmSelBeast::ItemChanged(QListWidgetItem* item)
{
    if (FPropagating)
        return;
    FPropagating = true;
    // Every kind below gets the same state; the ones above keep theirs.
    std::set<int> below{item->data(Qt::UserRole).toInt()};
    for (bool grew = true; grew;) {
        grew = false;
        for (const TCheckListEntry& k : FKinds)
            if (below.count(k.ParentID) && below.insert(k.ID).second)
                grew = true;
    }
    for (int i = 0; i < clbBeast->count(); ++i)
        if (below.count(clbBeast->item(i)->data(Qt::UserRole).toInt()))
            clbBeast->item(i)->setCheckState(item->checkState());
    FPropagating = false;
}

std::vector<int> TfmSelBeast::Ticked() const { return TickedIDs(clbBeast); }

int TfmSelBeast::SelectBeast(const std::vector<TCheckListEntry>& kinds, std::vector<int>& ids, bool useWithParented)
{
    TfmSelBeast dialog(nullptr);
    dialog.Fill(kinds, ids, useWithParented);
    const int result = dialog.ShowDlg(nullptr);
    if (result == mrOk)
        ids = dialog.Ticked();
    return result;
}

// ================================================================ objects of a list

TfmSelObjects::TfmSelObjects(QWidget* parent) : TfmAppDlg(parent)
{
    setObjectName(QStringLiteral("fmSelObjects"));
    setWindowTitle(LC("Выберите названия из списка"));
    bbOK->setDefault(false);
    bbOK->setAutoDefault(false);
    auto* layout = new QVBoxLayout(InfoPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    clbObjects = new QListWidget(InfoPanel);
    clbObjects->setObjectName(QStringLiteral("clbObjects"));
    FSearch = new TListSearchBar(clbObjects, InfoPanel);
    edtSearch = FSearch->edtSearch;
    btnSearchDown = FSearch->btnSearchDown;
    btnSearchUp = FSearch->btnSearchUp;
    acSearchDown = FSearch->acSearchDown;
    acSearchUp = FSearch->acSearchUp;
    layout->addWidget(FSearch);
    layout->addWidget(clbObjects, 1);
    AddCheckAllActions(clbObjects, acSelectAll, acClearAll);
    resize(340, 440);
    FormCreate();
    ConfirmAsPicker();
    FSearch->TranslateHints();
}

int TfmSelObjects::SelectObjects(TSelObjType type, const std::vector<TCheckListEntry>& entries, std::vector<int>& ids)
{
    TfmSelObjects dialog(nullptr);
    dialog.FSelObjType = type;
    std::vector<TCheckListEntry> listed = entries;
    if (type == sotQlt || type == sotQltGroup)
        SortBySequence(listed);
    const std::set<int> chosen(ids.begin(), ids.end());
    for (const TCheckListEntry& e : listed)
        CheckItem(dialog.clbObjects, e, chosen.count(e.ID) != 0);
    const int result = dialog.ShowDlg(nullptr);
    if (result == mrOk)
        ids = TickedIDs(dialog.clbObjects);
    return result;
}

void TfmSelObjects::SearchObjectName(bool down) { FSearch->Find(down); }

// ================================================================ one line of text

TfmDlgPrompt::TfmDlgPrompt(QWidget* parent) : TfmAppDlg(parent)
{
    setObjectName(QStringLiteral("fmDlgPrompt"));
    setWindowTitle(LC("Введите значение"));
    lblPrompt = new QLabel(InfoPanel);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    edPrompt = new QLineEdit(InfoPanel);
    edPrompt->setObjectName(QStringLiteral("edPrompt"));
    FormCreate();
}

bool TfmDlgPrompt::GetPrompt(const QString& hint, QString& value, const QString& caption, bool showCancelButton)
{
    TfmDlgPrompt dialog(nullptr);
    dialog.FCaption = caption;
    dialog.FHint = hint;
    dialog.edPrompt->setText(value);
    dialog.bbCancel->setVisible(showCancelButton);
    if (dialog.ShowDlg(nullptr) != mrOk)
        return false;
    value = dialog.edPrompt->text();
    return true;
}

void TfmDlgPrompt::PrepareToShow()
{
    TranslateForm(this);
    setWindowTitle(FCaption);
    // The caller's hint, not the label text the translation brings: the
    // label, then the edit 70 wide beside it, the dialog just around them.
    lblPrompt->setText(FHint);
    lblPrompt->adjustSize();
    lblPrompt->move(8, 8);
    edPrompt->setGeometry(lblPrompt->geometry().right() + 9, 6, 70, edPrompt->sizeHint().height());
    resize(std::max(edPrompt->geometry().right() + 9, ButtonsPanel->sizeHint().width()),
           edPrompt->geometry().bottom() + 9 + ButtonsPanel->height());
    edPrompt->setFocus();
}
