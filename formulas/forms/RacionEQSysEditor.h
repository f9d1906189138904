#pragma once
// The ration equation systems: TfmRacionEQSystems lists them (the
// counterpart of the formula book list) and TfmRacionEQSysEditor edits the
// requirement scripts of a system along the animal-kind tree (the
// children of animal kind 4) with the system's global scripts, embedding
// the requirement script editor. Systems that come with the program
// (positive ids) are read-only outside database developer mode.

#include "formulas/forms/QMBookEditor.h"
#include "formulas/forms/QMBooks.h"

class TfmRacionEQSystems : public TfmQMBooks {
    Q_OBJECT
public:
    explicit TfmRacionEQSystems(const TBrowserArgs& args);

protected:
    int GetActiveBookID() const override;
    QString GetWindowCaption() const override;
};

class TfmRacionEQSysEditor : public TfmQMBookEditor {
    Q_OBJECT
public:
    explicit TfmRacionEQSysEditor(const TAppContext& context, QWidget* parent = nullptr);
    // A non-modal window of the program's database; frees itself when closed.
    static TfmRacionEQSysEditor* ShowEditor(const TAppContext& context, QWidget* owner);

protected:
    int GetActiveBookID() const override;
    void SetActiveBookID(int id) override;
    void ClearScriptList() override;
    TfmQMScriptEditor* CreateScriptEditor(QWidget* parent) override;
    std::vector<TTreeRow> ReadTree() override;
    QString GetBooksViewName() const override { return QStringLiteral("V_RACION_SCRIPT_EQ_SYS"); }
    QString GetBookKeyField() const override { return QStringLiteral("RSES_ID"); }
    QString GetBookNamingField() const override { return QStringLiteral("RSES_NAME"); }
    QString GetBooksGeneratorName() const override { return QStringLiteral("RACION_SCRIPT_EQ_SYS_GEN"); }
    bool OwnScriptExists(bool isGroup, int bookID, int itemID) const override;
    int GetGlobalScriptsRootID() const override;
    void CopyBookContents(int sourceBookID, int newBookID, TFbTransaction* tr) override;
    int AddGlobalScript(int bookID, QString* name) override;
    void RenameGlobalScript(int bookID, int id, const QString& name) override;
    void DeleteGlobalScript(int bookID, int id) override;
    bool ShowBooksBrowser() override;
    void closeEvent(QCloseEvent* e) override;
};
