#pragma once
// The language file editor: a translator chooses a base and a target
// language, sees every object of the base language's interface and report
// files (forms, message strings, report templates) in the colour of its
// state, drills down to components and entries, types translations or has
// them machine-translated, acknowledges changed base texts and saves the
// target's two files. The lists and commands belong to the data module
// (TdmTransEditorUI); the window holds its controls and settings.
//
// The main window's command "Перевод интерфейса" opens it:
//   TfmTransEditorUI::ShowTransEditor();

#include "localisation/forms/TransEditorSupport.h"

#include <QDialog>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QToolButton;
class TAbstAttributesList;
class TDBGridEh;
class TDBMemoEh;
class TdmTransEditorUI;
class TLangDct;
class TfmWinWait;

class TfmTransEditorUI : public QDialog {
    Q_OBJECT
public:
    // The language list, the folder of the language files, the per-user
    // variables that keep the last current rows (none: nothing is kept) and
    // the translation services (none: no machine translation), as the
    // program hands them.
    TfmTransEditorUI(QWidget* owner, TLangDct* langDct, QString pathLngFiles, TAbstAttributesList* vars = nullptr,
                     TTranslationServices services = {});
    ~TfmTransEditorUI() override;

    // Creates the window, opens it and shows it modally; a language file
    // that cannot be loaded raises before anything is shown.
    static void ShowTransEditor(TLangDct* langDct, const QString& pathLngFiles, TAbstAttributesList* vars = nullptr,
                                TTranslationServices services = {});

    // Loads the documents and the lists under a wait window (what showing
    // the window does first); raises the loader's error.
    void Open();
    void BuildData(bool keepRows);
    TdmTransEditorUI* DataModule() const { return FTransEditorDM.get(); }

    // The commands, as their actions run them.
    void acTranslateExecute(QAction* action);
    void acRefreshExecute();
    void acSaveTransAllExecute();
    void acResetCurrPropHashExecute();
    void acResetCurrCompHashExecute();

    QComboBox* cbxLangsFrom;
    QComboBox* cbxLangsTo;
    QComboBox* cbxTransSystems;
    QComboBox* cbxFilterByError;
    QPushButton* btnRefresh;
    QToolButton* btnTransSave;
    QToolButton* btnTranslate;
    TDBGridEh* dgrObjs;
    TDBGridEh* dgrComponents;
    TDBGridEh* dgrProperties;
    QLineEdit* edtFindObj;
    TDBMemoEh* mNative;
    TDBMemoEh* mTranslated;
    QPushButton* btnTransPost;
    QPushButton* btnTransCancel;
    QSplitter* pnlMain;
    QSplitter* pnlPropertiesSplit;
    QSplitter* pnlObjsExtended;
    QMenu* pmProp;
    QMenu* pmComp;
    QMenu* pmSaveTrans;

    QAction* acRefresh;
    QAction* acTransProperty;
    QAction* acTransComponent;
    QAction* acTransObj;
    QAction* acTransAllForms;
    QAction* acTransAllStrings;
    QAction* acSaveTransAll;
    QAction* acTransAllObjects;
    QAction* acResetCurrPropHash;
    QAction* acResetCurrCompHash;

    // The background of an entry state (1 light red, 2 yellow, 3 light green).
    static QColor StateColor(int state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void CreateActions();
    void SetupGrids();
    void Init();
    void LoadFilterByError();
    void UpdateColumnCaptions();
    void RepaintGrids();
    void CreateDataModule();
    void cbxLangsChange(QComboBox* box);
    void SaveSettings();

    std::unique_ptr<TdmTransEditorUI> FTransEditorDM;
    TLangDct* FLangDct;
    QString FPathLngFiles;
    TAbstAttributesList* FVars;
    TTranslationServices FServices;
    TTransEditorPropStorage FStore{QStringLiteral("fmTransEditorUI")};
    int FLastIdxLangIDFrom = -1;
    int FLastIdxLangIDTo = -1;
    std::unique_ptr<TfmWinWait> FWinWait;
};
