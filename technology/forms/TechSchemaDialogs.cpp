/*
 * Puts up the schema editor's dialogs: the list of stored schemas, the name for saving, the grid
 * settings, the element counts, the raw group list and a one-line question. Database work goes
 * through InTransaction in short steps, and no transaction stays open while a dialog waits for the
 * user. Most dialogs hand back a key, an answer code or a text after closing, whereas the grid
 * window reports every change at once through its callback. Key 0 stands for "nothing chosen" in
 * both lists.
 */
#include "technology/forms/TechSchemaDialogs.h"

#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Exceptions.h"
#include "technology/storage/TechSchemaEditStore.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <type_traits>

namespace {

// Runs `work` in a transaction of its own and commits it; a failure rolls
// back and passes on.
template <class F>
auto InTransaction(TFbDatabase* db, F work)
{
    TTechSchemaEditSession session(db);
    // A void result cannot be kept in a variable, hence the two branches. In the other one the
    // result is held as a value until Commit has succeeded, so the caller gets nothing from a
    // failed commit. It must not point into the store, because the session ends on return.
    if constexpr (std::is_void_v<decltype(work(session.Store()))>) {
        work(session.Store());
        session.Commit();
    } else {
        auto result = work(session.Store());
        session.Commit();
        return result;
    }
}

// Only Cancel is wired here. Each dialog connects OK itself, so it can check its input and stay
// open.
QDialogButtonBox* OkCancel(QDialog* dlg, QPushButton*& ok)
{
    auto* box = new QDialogButtonBox(dlg);
    ok = box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    box->addButton(LC("Отмена"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    QObject::connect(box, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
    return box;
}

} // namespace

// The stored schemas.

TfmOpenSchema::TfmOpenSchema(TFbDatabase* db, bool readOnly, QWidget* parent)
    : QDialog(parent), FDb(db), FReadOnly(readOnly)
{
    setObjectName(QStringLiteral("fmOpenSchema"));
    setWindowTitle(LC("Выбор схемы для редактирования"));
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    tbActiveTechSchema = new QPushButton(LC("Активизация схемы"), this);
    tbActiveTechSchema->setObjectName(QStringLiteral("tbActiveTechSchema"));
    btnDelete = new QPushButton(LC("Удалить"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    tools->addWidget(tbActiveTechSchema);
    tools->addWidget(btnDelete);
    tools->addStretch();
    layout->addLayout(tools);
    dgrSchemas = new QTableWidget(0, 2, this);
    dgrSchemas->setObjectName(QStringLiteral("dgrSchemas"));
    dgrSchemas->setHorizontalHeaderLabels({LC("Название схемы"), LC("Дата создания")});
    dgrSchemas->horizontalHeader()->setStretchLastSection(true);
    dgrSchemas->setColumnWidth(0, 240);
    dgrSchemas->setSelectionBehavior(QAbstractItemView::SelectRows);
    dgrSchemas->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(dgrSchemas);
    lbStatus = new QLabel(this);
    lbStatus->setObjectName(QStringLiteral("lbStatus"));
    lbStatus->setWordWrap(true);
    layout->addWidget(lbStatus);
    QDialogButtonBox* box = OkCancel(this, bbOk);
    layout->addWidget(box);
    // With no row selected the key is 0 and the dialog stays open, so an accepted dialog has a
    // real key.
    connect(bbOk, &QPushButton::clicked, this, [this] {
        FSelKey = CurrentID();
        if (FSelKey != 0)
            accept();
    });
    connect(tbActiveTechSchema, &QPushButton::clicked, this, &TfmOpenSchema::acActiveTechSchemaExecute);
    connect(btnDelete, &QPushButton::clicked, this, &TfmOpenSchema::DeleteCurrent);
    // The signal fires for cells filled by the program as well as for the user's edits; NameEdited
    // tells them apart by FLoading.
    connect(dgrSchemas, &QTableWidget::cellChanged, this, &TfmOpenSchema::NameEdited);
    tbActiveTechSchema->setEnabled(!FReadOnly);
    btnDelete->setEnabled(!FReadOnly);
    resize(460, 360);
    // Loading comes last because it fills the grid and sets the button and the status label, which
    // must exist by then.
    Reload();
}

int TfmOpenSchema::GetTechSchemaIDActiveSchema(TFbDatabase* db)
{
    return InTransaction(db, [](TTechSchemaEditStore& s) { return s.ActiveSchemaID(); });
}

int TfmOpenSchema::SelectSchema(TFbDatabase* db, bool readOnly, QWidget* parent)
{
    TfmOpenSchema dlg(db, readOnly, parent);
    // Cancelling gives 0, which the caller must treat as no choice.
    return ExecModal(dlg) == mrOk ? dlg.SelKey() : 0;
}

int TfmOpenSchema::CurrentID() const
{
    const int row = dgrSchemas->currentRow();
    // The schema's key travels in the user data of the name cell, so column 0 must have an item in
    // every row.
    return row < 0 ? 0 : dgrSchemas->item(row, 0)->data(Qt::UserRole).toInt();
}

void TfmOpenSchema::Reload()
{
    // The key is taken before the grid is refilled, since row numbers may shift when schemas are
    // added or deleted.
    const int current = CurrentID();
    const auto rows = InTransaction(FDb, [](TTechSchemaEditStore& s) { return s.ListSchemas(); });
    // From here to the end of the loop NameEdited ignores cell changes; without this each filled
    // name would be sent back as a rename.
    FLoading = true;
    dgrSchemas->setRowCount(static_cast<int>(rows.size()));
    int activeRow = -1;
    int currentRow = -1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        auto* name = new QTableWidgetItem(rows[i].Name);
        name->setData(Qt::UserRole, rows[i].ID);
        // Names are edited right in the grid, so a read-only window takes the edit flag off the
        // name cell. The date cell loses it in either mode.
        if (FReadOnly)
            name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        auto* date = new QTableWidgetItem(rows[i].CDate.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
        date->setFlags(date->flags() & ~Qt::ItemIsEditable);
        for (QTableWidgetItem* item : {name, date})
            if (rows[i].Active) {
                item->setBackground(Qt::red);
                item->setForeground(Qt::white);
            }
        dgrSchemas->setItem(i, 0, name);
        dgrSchemas->setItem(i, 1, date);
        if (rows[i].Active)
            activeRow = i;
        if (rows[i].ID == current)
            currentRow = i;
    }
    FLoading = false;
    // The row selected before wins, then the active schema, then the first row; an empty list
    // selects nothing.
    if (currentRow < 0)
        currentRow = activeRow >= 0 ? activeRow : (rows.empty() ? -1 : 0);
    if (currentRow >= 0)
        dgrSchemas->setCurrentCell(currentRow, 0);
    tbActiveTechSchema->setEnabled(!FReadOnly && currentRow >= 0);
    ShowStatusHint(activeRow >= 0 ? 1 : 2);
}

void TfmOpenSchema::ShowStatusHint(int hint)
{
    // FEvent remembers the hint on show, so repeated reloads leave the label alone.
    if (hint == FEvent)
        return;
    FEvent = hint;
    lbStatus->setText(hint == 1
                          ? LC("Красным выделена схема, используемая для расчета вариаций при изготовлении рецепта.")
                          : LC("Активизируйте схему, которая будет использоваться для расчета вариаций при изготовлении рецепта"));
}

void TfmOpenSchema::acActiveTechSchemaExecute()
{
    const int id = CurrentID();
    // The read-only state is tested here as well as on the button, so the method is harmless when
    // called some other way.
    if (id == 0 || FReadOnly)
        return;
    InTransaction(FDb, [&](TTechSchemaEditStore& s) { s.Activate(id); });
    Reload();
}

void TfmOpenSchema::DeleteCurrent()
{
    const int id = CurrentID();
    if (id == 0 || FReadOnly)
        return;
    // The name is read from the grid for the question, while the deletion goes by the key fetched
    // above.
    const QString name = dgrSchemas->item(dgrSchemas->currentRow(), 0)->text();
    if (AppMessageBox(Format(LC("Удалить %s ?"), {name}), CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
        return;
    // The active schema stays active when another one is deleted; when the
    // active one goes, the newest stored schema takes its place.
    InTransaction(FDb, [&](TTechSchemaEditStore& s) {
        // Both steps share one transaction, so the deletion is not committed without the choice of
        // a new active schema.
        s.Delete(id);
        s.EnsureOneActive();
    });
    Reload();
}

void TfmOpenSchema::NameEdited(int row, int column)
{
    if (FLoading || column != 0)
        return;
    const int id = dgrSchemas->item(row, 0)->data(Qt::UserRole).toInt();
    // Spaces are trimmed before the cut to 32 characters, the same limit as in the name dialog.
    // The reload that follows shows the name as stored, and after a failed rename it brings the
    // old one back.
    const QString name = dgrSchemas->item(row, 0)->text().trimmed().left(32);
    try {
        InTransaction(FDb, [&](TTechSchemaEditStore& s) { s.Rename(id, name); });
    } catch (const std::exception&) {
        AppMessageBox(LC("Переименовать схему не удалось. \r\nСхема с указанным именем уже существует. Задайте другое имя."),
                      CONFMSG_ERROR);
    }
    // The list is read again once the grid has finished with the edited cell.
    QMetaObject::invokeMethod(this, &TfmOpenSchema::Reload, Qt::QueuedConnection);
}

// The name of a schema being saved.

TfmSetNameSchema::TfmSetNameSchema(TFbDatabase* db, const QString& name, QWidget* parent) : QDialog(parent), FDb(db)
{
    setObjectName(QStringLiteral("fmSetNameSchema"));
    setWindowTitle(LC("Сохранение схемы..."));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(LC("Название схемы"), this);
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(new QLabel(LC("Введите имя сохраняемой схемы:"), group));
    edtName = new QLineEdit(name, group);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(32);
    edtName->selectAll();
    inner->addWidget(edtName);
    layout->addWidget(group);
    layout->addWidget(OkCancel(this, btnOk));
    connect(btnOk, &QPushButton::clicked, this, &TfmSetNameSchema::OkClick);
    resize(340, 140);
}

// Because of the trimming, a name made of spaces counts as empty in OkClick.
QString TfmSetNameSchema::Name() const { return edtName->text().trimmed(); }

// Closes with one of three answers the caller must tell apart: mrOk for a name not yet in use,
// mrYes to replace the existing schema, mrNo when the user declines that. Cancelling the question
// keeps the dialog open with the name selected for retyping.
void TfmSetNameSchema::OkClick()
{
    if (Name().isEmpty()) {
        AppMessageBox(LC("Поле ввода имени схемы не было заполнено.\r\nПожалуйста, введите имя схемы."), CONFMSG_ERROR);
        edtName->setFocus();
        return;
    }
    const int count = InTransaction(FDb, [&](TTechSchemaEditStore& s) { return s.CountByName(Name()); });
    if (count == 0) {
        FAnswer = mrOk;
        done(mrOk);
        return;
    }
    const TMsgAnswer a =
        AppMessageBox(Format(LC("Заменить существующую схему \"%s\"?"), {Name()}), CONFMSG_QUESTION, TMsgButtons::YesNoCancel);
    if (a == TMsgAnswer::Yes || a == TMsgAnswer::No) {
        FAnswer = a == TMsgAnswer::Yes ? mrYes : mrNo;
        done(FAnswer);
        return;
    }
    edtName->setFocus();
    edtName->selectAll();
}

// The grid.

TfmSetTechGrid::TfmSetTechGrid(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmSetTechGrid"));
    setWindowTitle(LC("Настройка сетки"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    auto* kind = new QGroupBox(LC("Тип сетки"), this);
    auto* kindLayout = new QHBoxLayout(kind);
    rgrTypeGrid = new QButtonGroup(this);
    auto* dots = new QRadioButton(LC("Точка"), kind);
    dots->setObjectName(QStringLiteral("rbDots"));
    auto* lines = new QRadioButton(LC("Линия"), kind);
    lines->setObjectName(QStringLiteral("rbLines"));
    // The button IDs are the grid types themselves: idClicked hands 0 for dots or 1 for lines
    // straight to SetTypeGrid.
    rgrTypeGrid->addButton(dots, 0);
    rgrTypeGrid->addButton(lines, 1);
    dots->setChecked(true);
    kindLayout->addWidget(dots);
    kindLayout->addWidget(lines);
    layout->addWidget(kind);
    auto* look = new QGroupBox(LC("Вид сетки"), this);
    auto* form = new QFormLayout(look);
    UpDownDensityX = new QSpinBox(look);
    UpDownDensityX->setObjectName(QStringLiteral("UpDownDensityX"));
    UpDownDensityY = new QSpinBox(look);
    UpDownDensityY->setObjectName(QStringLiteral("UpDownDensityY"));
    for (QSpinBox* s : {UpDownDensityX, UpDownDensityY}) {
        s->setRange(6, 24);
        s->setValue(16);
    }
    clbxGrid = new QComboBox(look);
    clbxGrid->setObjectName(QStringLiteral("clbxGrid"));
    const struct {
        const char* Name;
        QColor Colour;
    } colours[] = {{"clSilver", QColor(192, 192, 192)}, {"clGray", QColor(128, 128, 128)}, {"clBlack", Qt::black},
                   {"clBlue", Qt::blue},                {"clGreen", QColor(0, 128, 0)},    {"clRed", Qt::red}};
    // The colour is stored as the item's data and Setting reads it from there; the name is only
    // what the user sees.
    for (const auto& c : colours)
        clbxGrid->addItem(QString::fromLatin1(c.Name), c.Colour);
    form->addRow(LC("Плотность X"), UpDownDensityX);
    form->addRow(LC("Плотность Y"), UpDownDensityY);
    form->addRow(LC("Цвет сетки"), clbxGrid);
    layout->addWidget(look);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    layout->addWidget(btnOk, 0, Qt::AlignRight);
    // OK merely hides the window, since every change has been reported already, and its values are
    // still there when it is shown again.
    connect(btnOk, &QPushButton::clicked, this, &QWidget::hide);
    connect(rgrTypeGrid, &QButtonGroup::idClicked, this, &TfmSetTechGrid::SetTypeGrid);
    for (QSpinBox* s : {UpDownDensityX, UpDownDensityY})
        connect(s, &QSpinBox::valueChanged, this, [this] {
            // SetTypeGrid clears FChange while it moves ranges and values, which keeps half-made
            // settings from being reported.
            if (FChange)
                Report();
        });
    // Connected after the colours are added, because the first added item changes the current
    // index and would set off a report during construction.
    connect(clbxGrid, &QComboBox::currentIndexChanged, this, &TfmSetTechGrid::Report);
}

TSettingGrid TfmSetTechGrid::Setting() const
{
    return {FType, UpDownDensityX->value(), UpDownDensityY->value(), clbxGrid->currentData().value<QColor>()};
}

// Each grid type keeps its own densities, and switching swaps them in. The current pair is saved
// before setRange, which would clamp it: a line density of 40 would be stored as 24. The new range
// is set before the new values for the same reason. One report goes out at the end, when type and
// densities agree.
void TfmSetTechGrid::SetTypeGrid(int type)
{
    if (type == FType)
        return;
    FChange = false;
    const QPoint current(UpDownDensityX->value(), UpDownDensityY->value());
    if (type == 0) {
        FOldValueLine = current;
        for (QSpinBox* s : {UpDownDensityX, UpDownDensityY})
            s->setRange(6, 24);
        UpDownDensityX->setValue(FOldValuePixel.x());
        UpDownDensityY->setValue(FOldValuePixel.y());
    } else {
        FOldValuePixel = current;
        for (QSpinBox* s : {UpDownDensityX, UpDownDensityY})
            s->setRange(10, 60);
        UpDownDensityX->setValue(FOldValueLine.x());
        UpDownDensityY->setValue(FOldValueLine.y());
    }
    FType = type;
    // Needed for calls from code, where no button was clicked. Checking a button this way does not
    // emit idClicked, so the method is not entered again.
    rgrTypeGrid->button(type)->setChecked(true);
    FChange = true;
    Report();
}

void TfmSetTechGrid::Report()
{
    // With no callback set, changes simply stay in the window and can be read through Setting.
    if (OnChangeGrid)
        OnChangeGrid(Setting());
}

// The count of elements.

TfmTechSchemaStatistics::TfmTechSchemaStatistics(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmTechSchemaStatistics"));
    setWindowTitle(LC("Описание  схемы"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(LC("Количество элементов на схеме"), this);
    auto* form = new QFormLayout(group);
    // Adds a captioned row and returns its value label, which shows 0 until someone sets its text.
    // It captures the constructor's locals by reference and must not be kept beyond it.
    auto count = [&](const char* name, const QString& caption) {
        auto* label = new QLabel(QStringLiteral("0"), group);
        label->setObjectName(QString::fromLatin1(name));
        form->addRow(caption, label);
        return label;
    };
    lbCountBunker = count("lbCountBunker", LC("Бункеров"));
    lbCountAccountCapacity = count("lbCountAccountCapacity", LC("Расходная емкость"));
    lbCountDozator = count("lbCountDozator", LC("Дозаторов"));
    lbCountAmalgamator = count("lbCountAmalgamator", LC("Смесителей"));
    lbCountFinishedFoods = count("lbCountFinishedFoods", LC("Готовая продукция"));
    layout->addWidget(group);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    resize(280, 200);
}

// The raw group of a bunker.

TfmTechRawGroupPicker::TfmTechRawGroupPicker(TFbDatabase* db, int current, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmTechRawGroupPicker"));
    setWindowTitle(LC("Выберите группу сырьевых компонентов"));
    auto* layout = new QVBoxLayout(this);
    lvGroups = new QListWidget(this);
    lvGroups->setObjectName(QStringLiteral("lvGroups"));
    // The groups come back by value, so the transaction is finished before the first item is made,
    // and the temporary list lives until the loop ends.
    for (const TRawGroupRow& g : InTransaction(db, [](TTechSchemaEditStore& s) { return s.RawGroups(); })) {
        auto* item = new QListWidgetItem(g.Name, lvGroups);
        item->setData(Qt::UserRole, g.ID);
        // Preselects the group the bunker holds now; if its key is not in the list, no item is
        // made current here.
        if (g.ID == current)
            lvGroups->setCurrentItem(item);
    }
    layout->addWidget(lvGroups);
    QPushButton* ok = nullptr;
    layout->addWidget(OkCancel(this, ok));
    connect(ok, &QPushButton::clicked, this, [this] {
        // OK without a current item does nothing. A double click needs no such test, as it comes
        // with an item.
        if (lvGroups->currentItem())
            accept();
    });
    connect(lvGroups, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(320, 380);
}

int TfmTechRawGroupPicker::GroupID() const
{
    // The 0 for no item equals the model key of a bunker without a raw group.
    return lvGroups->currentItem() ? lvGroups->currentItem()->data(Qt::UserRole).toInt() : 0;
}

QString TfmTechRawGroupPicker::GroupName() const
{
    return lvGroups->currentItem() ? lvGroups->currentItem()->text() : QString();
}

// The one-line question.

TfmTechPrompt::TfmTechPrompt(const QString& caption, const QString& prompt, const QString& value, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmTechPrompt"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(prompt, this));
    edtValue = new QLineEdit(value, this);
    edtValue->setObjectName(QStringLiteral("edtValue"));
    edtValue->selectAll();
    layout->addWidget(edtValue);
    QPushButton* ok = nullptr;
    layout->addWidget(OkCancel(this, ok));
    // Any text is accepted, an empty one too, so checking the answer is the caller's task.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// On cancel the caller's value is untouched and the result is false. On OK the text is copied as
// typed, without trimming, before the dialog is destroyed.
bool TfmTechPrompt::Ask(const QString& caption, const QString& prompt, QString& value, QWidget* parent)
{
    TfmTechPrompt dlg(caption, prompt, value, parent);
    if (ExecModal(dlg) != mrOk)
        return false;
    value = dlg.edtValue->text();
    return true;
}
