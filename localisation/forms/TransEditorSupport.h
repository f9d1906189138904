#pragma once
// What the two translation editor windows share: their language and
// service boxes, the translation services of the installation, the store
// of their layouts and choices, and the way they run a command.

#include "core/forms/WidgetKit.h"
#include "localisation/Translator.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>

class QAction;
class QBoxLayout;
class QColor;
class QMenu;
class QToolButton;
class QComboBox;
class QLabel;
class QSplitter;
class QWidget;
class TDBGridEh;
class TLangDct;

// One item per language: "English name (own name)", or the own name alone
// when both are the same ignoring case; the item carries the id; sorted.
void FillTransLangComboBox(QComboBox* box, const TLangDct* langDct);
// Selects the item carrying the id; none, or the first item when asked.
void SelectComboItemByID(QComboBox* box, int id, bool firstWhenMissing);
// The id carried by the selected item; `none` without a selection.
int SelectedComboID(const QComboBox* box, int none = 0);
// Fills the service box with "Yandex" (1) and "Google" (2) and selects the
// stored id (0: 1); an id no item carries raises "Error LoadTransSystems".
// Returns the selected id.
int LoadTransSystems(QComboBox* box, int storedID);

// The services as the installation's settings give them (the machine store
// of the program of that signature).
TTranslationServices InstallationTranslationServices(const QString& appSignature);

// The per-user store of an editor window's layout and choices, under
// "Software\DirorevadUduvav\PropStorage\<window name>".
class TTransEditorPropStorage {
public:
    explicit TTransEditorPropStorage(QString formName);
    bool HasStored() const;
    QVariant Read(const QString& name, const QVariant& def = {}) const;
    void Write(const QString& name, const QVariant& value) const;
    // Position, size, state and screen resolution of the window.
    void RestoreForm(QWidget* form) const;
    void SaveForm(const QWidget* form) const;
    // A splitter's sizes and a grid's column widths and order.
    void RestoreSplitter(QSplitter* splitter) const;
    void SaveSplitter(const QSplitter* splitter) const;
    void RestoreGrid(TDBGridEh* grid) const;
    void SaveGrid(const TDBGridEh* grid) const;

    static QString RootKey();

private:
    QString FKey;
};

// The parts of the editors' windows: a bold title, a colour square of
// the legend with its text, a box with its label above it; the look of
// their grids (fitted columns, row highlight, incremental search, movable
// columns, cells edited in place only); Enter posts and Esc cancels the
// edit of a grid's row.
QLabel* TransEditorTitle(const QString& text, QWidget* parent);
QWidget* TransEditorLegendItem(const QColor& colour, const QString& text, const char* name, QWidget* parent);
QWidget* TransEditorLabelled(const QString& text, QWidget* box, QWidget* parent);
void SetupTransEditorGrid(TDBGridEh* grid);
QMenu* NewTransEditorMenu(QWidget* form, const char* name, const QList<QAction*>& actions);
// A button that runs the action and drops down the menu.
QToolButton* NewSplitButton(QWidget* parent, const char* name, QAction* action, QMenu* menu);
// A bold title above a new grid, both added to the layout; the menu, when
// given, is the grid's context menu.
TDBGridEh* AddTitledGrid(QWidget* parent, QBoxLayout* layout, const QString& title, const char* name, QMenu* menu = nullptr);
void TransEditorGridKeyDown(TDBGridEh* grid, int& key);
// The title of a grid's column of that field: the message-table text of
// the key with the language's name in place of %s.
void SetLanguageColumnTitle(TDBGridEh* grid, const char* fieldName, const char* key, const QString& language);
void RepaintGrids(std::initializer_list<TDBGridEh*> grids);

// Runs a command of an editor under the hourglass; a silent abort ends it
// quietly, any other failure is shown as an error. False when it failed.
bool RunTransEditorCommand(const std::function<void()>& command);
