#pragma once
// TfmRacionScriptQltEditor: the requirement script of one animal kind in
// one ration equation system - the script that sets the nutrient limits of
// a ration. It is the formula script editor with the ration's table,
// script list, parser and lists: nutrients, ration parameters (opened by a
// quote or Shift+Space) and the requirement functions with their
// parameters. A test run checks every name the functions get and shows a
// wrong one where it stands. The hover hint says what the word under the
// mouse is: a nutrient, a ration parameter or a function.

#include "formulas/forms/QMScriptEditor.h"

class TfmRacionScriptQltEditor : public TfmQMScriptEditor {
    Q_OBJECT
public:
    TfmRacionScriptQltEditor(const TAppContext& context, int systemID, int kindID, QWidget* parent = nullptr);

protected:
    std::optional<TFoundScript> FindScript(bool isGroup, int bookID, int itemID, bool& modifyItemID) override;
    TAbstScriptListBase* ScriptList() override;
    std::unique_ptr<TAbstScriptParser> MakeParser() override;
    void UpdateCachedScript(const QString& script) override;
    int GetActiveBookID() override;
    QString GetItemName() override;
    QString GetScriptOwnerInfo(bool& isInherited) override;
    QString GetFormulaTblName() const override { return QStringLiteral("RACION_SCRIPT_QLT"); }
    void PrepareScriptEngine(TScriptEngine& engine) override;
    QStringList FillScriptFuncList() override;
    void FillCompletionLists() override;
    QStringList FillFunctionParams(const QString& function) override;
    bool WriteScript(const QString& text, bool emptyText) override;
    QString BookColumn() const override { return QStringLiteral("RSES_ID"); }
    QString ItemColumn() const override { return QStringLiteral("BST_ID"); }
    QString ShowWordHint(const QString& word) override;
    int TestRunRawID() override { return 0; }
    std::optional<TScriptOwner> InheritedCodeOwner(int id, int level) override;
    std::optional<QString> InheritedCodeScript(int id) override;

private:
    QString KindName(int kindID) const;
    bool KindHasOwnScript(int kindID) const;
};
