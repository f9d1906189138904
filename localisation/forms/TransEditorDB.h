#pragma once
// The database text editor: on the left the language tables of the
// database and the text columns of the chosen table, on the right the
// native texts of the chosen column beside their translations into the
// target language, coloured as missing, faulty (a duplicate prefix or a
// leading "!" or "?") or changed and not saved. The translator types
// translations, has one text, column, table or every table machine-
// translated, and saves one text, column, table or every table. The data
// work belongs to the data module (TdmTransEditorDB).
//
// The main window's command "Перевод базы данных" opens it:
//   TfmTransEditorDB::ShowTransEditor(db, langDct, services);

#include "localisation/forms/TransEditorSupport.h"

#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QToolButton;
class TDBGridEh;
class TFbDatabase;
class TLangDct;
class TdmTransEditorDB;

class TfmTransEditorDB : public QDialog {
    Q_OBJECT
public:
    // The translation services: none, no machine translation. A saved text
    // has the program read its dictionaries again (`reloadDictionaries`;
    // none: nothing is reloaded).
    TfmTransEditorDB(QWidget* owner, TFbDatabase* db, TLangDct* langDct, TTranslationServices services = {},
                     std::function<void()> reloadDictionaries = {});
    ~TfmTransEditorDB() override;

    // Creates the window on the database with the language list, shows it
    // modally and frees it.
    static void ShowTransEditor(TFbDatabase* db, TLangDct* langDct, TTranslationServices services = {},
                                std::function<void()> reloadDictionaries = {});

    // What showing the window does: languages and service from the stored
    // choices, then every list loaded from the database.
    void Open();
    // Reloads everything from the database (unsaved changes go).
    void LoadData();
    TdmTransEditorDB* DataModule() const { return FDM.get(); }
    bool Saved() const { return fSaved; }

    // The commands, as their actions run them.
    void acSaveTransExecute(QAction* action);
    void acTranslateExecute(QAction* action);

    // The colours of the states.
    static QColor ErrorColor() { return QColor(255, 138, 255); }
    static QColor MissingColor() { return QColor(255, 147, 147); }
    static QColor ChangedColor() { return QColor(255, 255, 128); }

    QComboBox* cbxLangFrom;
    QComboBox* cbxLangs;
    QComboBox* cbxTransSystems;
    QCheckBox* chkSaveTransAllLangs;
    QPushButton* btnRefresh;
    QToolButton* btnSave;
    QToolButton* btnTranslate;
    TDBGridEh* dgrTables;
    TDBGridEh* dgrFields;
    TDBGridEh* dgrTrans;
    QLineEdit* edtFindText;
    QSplitter* pnlMain;
    QSplitter* pnlLeft;
    QMenu* pmSaveTrans;
    QMenu* pmTranslate;

    QAction* acTransNativeValue;
    QAction* acTransField;
    QAction* acTransTable;
    QAction* acTransAllTables;
    QAction* acSaveTransCurrNativeName;
    QAction* acSaveTransCurrField;
    QAction* acSaveTransCurrTable;
    QAction* acSaveTransAllTables;
    QAction* acRefresh;
    QAction* acCheckSaveTransAllLangs;

private:
    void CreateActions();
    void BuildLayout();
    void SetupGrids();
    void FillLangComboBoxes();
    void UpdateColumnCaptions();
    void RepaintGrids();
    void cbxLangsChange(QComboBox* box);
    void edtFindTextChange();
    // The state colour of a cell of a grid (invalid: none).
    QColor TablesColor(TDBGridEh* grid) const;
    QColor TransColor(const QString& translated, bool highlighted) const;
    void SaveSettings();

    TFbDatabase* FDB;
    TLangDct* FLangDct;
    std::unique_ptr<TdmTransEditorDB> FDM;
    TTransEditorPropStorage FStore{QStringLiteral("fmTransEditorDB")};
    bool fSaved = false;
    std::function<void()> FReloadDictionaries;
};
