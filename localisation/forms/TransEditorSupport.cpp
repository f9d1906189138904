/*
 * Fills combo boxes whose items carry ids, keeps window layouts in per-user settings, builds
 * recurring widgets and runs commands with their failures shown in a message box. The box
 * functions block signals while they fill or select, so a window's handlers don't react to its own
 * loading. The storage class turns geometry, splitter sizes and grid columns into named values
 * through Read and Write; splitters and grids are named by their objectName, which must be set and
 * stay the same between runs.
 */
#include "localisation/forms/TransEditorSupport.h"

#include "core/Logger.h"
#include "core/forms/GridUtils.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "localisation/LangDct.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/GridTypes.h"
#include "platform/network/HttpsClient.h"
#include "platform/system/SettingsStore.h"
#include "platform/base/ScreenCursor.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QSplitter>
#include <QWidget>
#include <algorithm>

// The id is kept as item data because the sorted position says nothing about the language.
// EnglishName "German" with Name "Deutsch" gives "German (Deutsch)", while "English" with
// "ENGLISH" gives just "ENGLISH". Without a dictionary the box is left empty.
void FillTransLangComboBox(QComboBox* box, const TLangDct* langDct)
{
    const QSignalBlocker quiet(box);
    box->clear();
    if (!langDct)
        return;
    std::vector<std::pair<QString, int>> items;
    for (const TLang& lang : langDct->Items()) {
        const bool same = lang.EnglishName.toUpper() == lang.Name.toUpper();
        items.emplace_back(same ? lang.Name : lang.EnglishName + QStringLiteral(" (") + lang.Name + QLatin1Char(')'), lang.ID);
    }
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first.localeAwareCompare(b.first) < 0; });
    for (const auto& [text, id] : items)
        box->addItem(text, id);
}

void SelectComboItemByID(QComboBox* box, int id, bool firstWhenMissing)
{
    const QSignalBlocker quiet(box);
    const int index = box->findData(id);
    // -1 leaves the box without a selection, which SelectedComboID then reports as its `none`
    // value.
    box->setCurrentIndex(index >= 0 ? index : (firstWhenMissing && box->count() > 0 ? 0 : -1));
}

int SelectedComboID(const QComboBox* box, int none)
{
    return box && box->currentIndex() >= 0 ? box->currentData().toInt() : none;
}

int LoadTransSystems(QComboBox* box, int storedID)
{
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItem(QStringLiteral("Yandex"), kTransSysYandex);
    box->addItem(QStringLiteral("Google"), kTransSysGoogle);
    // 0 is what a setting never stored reads as, so it means the default service. 2 selects the
    // second item; 3 finds no item and raises.
    const int wanted = storedID == 0 ? kTransSysYandex : storedID;
    const int index = box->findData(wanted);
    if (index < 0)
        throw Exception(QStringLiteral("Error LoadTransSystems"));
    box->setCurrentIndex(index);
    return wanted;
}

TTranslationServices InstallationTranslationServices(const QString& appSignature)
{
    TTranslationServices services = TTranslationServices::FromSettings(QStringLiteral("SOFTWARE\\qel\\") + appSignature);
    services.Transport = HttpsClientTransport();
    return services;
}

// ---- TTransEditorPropStorage

QString TTransEditorPropStorage::RootKey() { return QStringLiteral("Software\\DirorevadUduvav\\PropStorage"); }

TTransEditorPropStorage::TTransEditorPropStorage(QString formName) : FKey(RootKey() + QLatin1Char('\\') + formName) {}

bool TTransEditorPropStorage::HasStored() const
{
    TSettingsStore reg(TRegRoot::CurrentUser, true);
    return reg.KeyExists(FKey);
}

QVariant TTransEditorPropStorage::Read(const QString& name, const QVariant& def) const
{
    TSettingsStore reg(TRegRoot::CurrentUser, true);
    return reg.OpenKeyReadOnly(FKey) ? reg.ReadValue(name, def) : def;
}

void TTransEditorPropStorage::Write(const QString& name, const QVariant& value) const
{
    TSettingsStore reg(TRegRoot::CurrentUser);
    // When the key can't be opened the value is dropped, and the caller gets no sign of it.
    if (!reg.OpenKey(FKey, true))
        return;
    // Booleans are stored as the integers 1 and 0; every other type is stored as its text.
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::Bool)
        reg.WriteInteger(name, value.toInt());
    else
        reg.WriteString(name, value.toString());
}

void TTransEditorPropStorage::RestoreForm(QWidget* form) const
{
    const int width = Read(QStringLiteral("Width"), 0).toInt();
    const int height = Read(QStringLiteral("Height"), 0).toInt();
    // A size of 0 means that nothing was stored, and the window then keeps the size and place it
    // was built with. The maximized state is set last, so that leaving it returns to the restored
    // size.
    if (width > 0 && height > 0) {
        form->resize(width, height);
        form->move(Read(QStringLiteral("Left"), form->x()).toInt(), Read(QStringLiteral("Top"), form->y()).toInt());
    }
    if (Read(QStringLiteral("WindowState"), 0).toInt() == 2)
        form->setWindowState(form->windowState() | Qt::WindowMaximized);
}

void TTransEditorPropStorage::SaveForm(const QWidget* form) const
{
    // While the window is maximized, geometry() covers the screen, so the normal geometry is
    // stored and the former size survives. geometry() is the fallback when Qt has no valid normal
    // geometry.
    const QRect g = form->normalGeometry().isValid() ? form->normalGeometry() : form->geometry();
    Write(QStringLiteral("Left"), g.x());
    Write(QStringLiteral("Top"), g.y());
    Write(QStringLiteral("Width"), g.width());
    Write(QStringLiteral("Height"), g.height());
    Write(QStringLiteral("WindowState"), form->isMaximized() ? 2 : 0);
    Write(QStringLiteral("PixelsPerInch"), form->logicalDpiX());
}

void TTransEditorPropStorage::RestoreSplitter(QSplitter* splitter) const
{
    const QStringList parts = Read(splitter->objectName() + QStringLiteral(".Sizes")).toString().split(QLatin1Char(','));
    // A value never stored splits into one empty part, and a layout saved with another number of
    // panes has another count; a splitter of several panes then keeps its sizes. "280,285,800"
    // fits only three panes.
    if (parts.size() != splitter->count())
        return;
    QList<int> sizes;
    for (const QString& p : parts)
        sizes << p.toInt();
    splitter->setSizes(sizes);
}

void TTransEditorPropStorage::SaveSplitter(const QSplitter* splitter) const
{
    QStringList parts;
    for (int size : splitter->sizes())
        parts << QString::number(size);
    Write(splitter->objectName() + QStringLiteral(".Sizes"), parts.join(QLatin1Char(',')));
}

void TTransEditorPropStorage::RestoreGrid(TDBGridEh* grid) const
{
    const QString layout = Read(grid->objectName() + QStringLiteral(".Columns")).toString();
    if (!layout.isEmpty())
        grid->Layout().ApplyColumnsLayout(layout);
}

void TTransEditorPropStorage::SaveGrid(const TDBGridEh* grid) const
{
    Write(grid->objectName() + QStringLiteral(".Columns"), grid->Layout().ColumnsLayout());
}

bool RunTransEditorCommand(const std::function<void()>& command)
{
    QString error;
    bool ok = false;
    {
        // The inner block ends the hourglass before the message box opens, so the user doesn't
        // answer it under a wait cursor. For that reason the handler just keeps the text.
        const auto hourGlass = HourGlassScope();
        ok = RunReported(command, [&](const std::exception& e) { error = ExceptionMessage(e); });
    }
    if (!error.isEmpty())
        AppMessageBox(error, CONFMSG_ERROR);
    return ok;
}

QLabel* TransEditorTitle(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

QWidget* TransEditorLegendItem(const QColor& colour, const QString& text, const char* name, QWidget* parent)
{
    auto* item = new QWidget(parent);
    auto* layout = new QHBoxLayout(item);
    layout->setContentsMargins(0, 0, 8, 0);
    auto* square = new QLabel(item);
    square->setObjectName(QString::fromLatin1(name));
    square->setFixedSize(14, 14);
    // A label doesn't paint its palette's Window colour by itself; without auto-fill the square
    // would show its parent's background.
    square->setAutoFillBackground(true);
    QPalette p = square->palette();
    p.setColor(QPalette::Window, colour);
    square->setPalette(p);
    square->setFrameShape(QFrame::Box);
    layout->addWidget(square);
    layout->addWidget(new QLabel(text, item));
    return item;
}

QWidget* TransEditorLabelled(const QString& text, QWidget* box, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    QLabel* label = TransEditorTitle(text, holder);
    label->setBuddy(box);
    layout->addWidget(label);
    layout->addWidget(box);
    return holder;
}

void SetupTransEditorGrid(TDBGridEh* grid)
{
    grid->SetAutoFitColWidths(true);
    // The flags are added to those the grid already has, whereas the allowed operations are
    // replaced, leaving updates alone.
    grid->SetOptions(grid->Options() | dgAlwaysShowSelection);
    grid->SetOptionsEh(grid->OptionsEh() | dghRowHighlight | dghIncSearch | dghColumnMove | dghHighlightFocus);
    grid->SetAllowedOperations(alopUpdateEh);
}

QMenu* NewTransEditorMenu(QWidget* form, const char* name, const QList<QAction*>& actions)
{
    auto* menu = NewNamed<QMenu>(form, name);
    menu->addActions(actions);
    return menu;
}

QToolButton* NewSplitButton(QWidget* parent, const char* name, QAction* action, QMenu* menu)
{
    auto* button = NewNamed<QToolButton>(parent, name);
    button->setDefaultAction(action);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    return button;
}

TDBGridEh* AddTitledGrid(QWidget* parent, QBoxLayout* layout, const QString& title, const char* name, QMenu* menu)
{
    if (!title.isEmpty())
        layout->addWidget(TransEditorTitle(title, parent));
    auto* grid = NewNamed<TDBGridEh>(parent, name);
    if (menu) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu is the context object, so the connection ends with it. The position is taken as
        // viewport coordinates and mapped from there to the screen.
        QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
                         [grid, menu](const QPoint& p) { menu->popup(grid->viewport()->mapToGlobal(p)); });
    }
    layout->addWidget(grid, 1);
    return grid;
}

void SetLanguageColumnTitle(TDBGridEh* grid, const char* fieldName, const char* key, const QString& language)
{
    // A grid without that column is left alone, so captions can be set before the columns are
    // added.
    if (TColumnEh* c = FindGridColumn(grid, QString::fromLatin1(fieldName)))
        c->Title().SetCaption(Fmt(LCKey(QString::fromLatin1(key)), language));
}

void RepaintGrids(std::initializer_list<TDBGridEh*> grids)
{
    for (TDBGridEh* grid : grids)
        grid->viewport()->update();
}

// Takes the keys over only while the row is being edited; otherwise they stay with the grid.
// Setting the key to 0 marks it as used.
void TransEditorGridKeyDown(TDBGridEh* grid, int& key)
{
    TDataSet* ds = grid->DataSet();
    if (!ds || !ds->IsEditing())
        return;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // If the editor refuses to commit, the row is not posted and stays in edit, yet Enter is
        // still used up.
        if (grid->CommitEditor())
            RunTransEditorCommand([ds] { ds->Post(); });
        key = 0;
    } else if (key == Qt::Key_Escape) {
        grid->HideEditor(true);
        ds->Cancel();
        key = 0;
    }
}
