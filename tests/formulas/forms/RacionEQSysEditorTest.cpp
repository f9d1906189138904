// The ration equation-system editor on a copy
// of the distribution database: the animal-kind tree of a system,
// a kind's requirement script typed, test-run and saved in variable form,
// a wrong nutrient name shown where it stands, the hover hint naming the
// entry under the mouse, the ration parameters opened by a quote, and the
// system's global scripts.
#include "tests/formulas/forms/TypeText.h"
#include "tests/formulas/forms/FormulaFormsDbFixture.h"

#include "dictionaries/reference/Qlt.h"
#include "formulas/forms/RacionEQSysEditor.h"
#include "formulas/rations/RacionGlobalScripts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr int UserSystem = -7, Cattle = 4, Cows = 11, Calves = 16;

class RacionEQSysEditorTest : public FormulaFormsDbTest {
protected:
    QStringList BeforeStart() const override
    {
        return {QStringLiteral("insert into RACION_SCRIPT_EQ_SYS (RSES_ID, RSES_NAME) values (-7, 'Своя система')"),
                QStringLiteral("insert into RACION_SCRIPT_QLT (RSES_ID, BST_ID, SCRIPT) select -7, BST_ID, SCRIPT from RACION_SCRIPT_QLT where RSES_ID = 1"),
                QStringLiteral("insert into RACION_GLOB_SCRIPT (RSES_ID, BST_ID, GS_NAME) select -7, BST_ID, GS_NAME from RACION_GLOB_SCRIPT where RSES_ID = 1")};
    }
    void TearDown() override
    {
        Editor.reset();
        FormulaFormsDbTest::TearDown();
    }
    TfmRacionEQSysEditor& Open(int system)
    {
        Editor = std::make_unique<TfmRacionEQSysEditor>(Context);
        Editor->Initialize();
        Editor->show();
        QApplication::processEvents();
        Editor->SelectBookButton(system);
        return *Editor;
    }
    void SelectKind(int kind)
    {
        QTreeWidgetItem* node = Editor->FindNode(kind, true);
        ASSERT_TRUE(node) << kind;
        Editor->dbtGroups->setCurrentItem(node);
        QApplication::processEvents();
    }
    TfmQMScriptEditor& Script() { return *Editor->fmScriptEditor; }
    void SetScript(const QString& text)
    {
        Script().sedtScript->setFocus();
        Script().sedtScript->selectAll();
        TypeText(Script().sedtScript, text);
    }
    QString Protein() { return QltDct()->GetByID(7)->QltName().trimmed(); }
    std::unique_ptr<TfmRacionEQSysEditor> Editor;
};

TEST_F(RacionEQSysEditorTest, AKindsScriptIsTestRunAndSavedInVariableForm)
{
    Open(UserSystem);
    SelectKind(Calves);
    EXPECT_FALSE(Script().ScriptReadOnly());
    SetScript(QStringLiteral("SetMin('%1', 100);").arg(Protein()));
    EXPECT_TRUE(Script().RunScript()) << Script().edtScriptError->text().toStdString();
    EXPECT_EQ(Script().edtScriptError->text(), QStringLiteral("Скрипт выполнен успешно"));
    Boxes.SetAnswer(TMsgAnswer::Yes);
    Script().acSaveDB->trigger();
    EXPECT_EQ(Scalar(QStringLiteral("select SCRIPT from RACION_SCRIPT_QLT where RSES_ID = -7 and BST_ID = 16")).toString(),
              QStringLiteral("SetMin('__7', 100);"));
    EXPECT_TRUE(Script().edtInfoScript->text().startsWith(QStringLiteral("Текущий набор формул принадлежит объекту"))) << Script().edtInfoScript->text().toStdString();

    SetScript(QStringLiteral("SetMin('%1', 100);\nSetMax('Нет такого', 1);").arg(Protein()));
    EXPECT_FALSE(Script().RunScript());
    EXPECT_EQ(Script().sedtScript->Caret().first, 1) << "the line with the wrong name";
    EXPECT_FALSE(Script().edtScriptError->text().isEmpty());
}

TEST_F(RacionEQSysEditorTest, TheDeliveredCowsScriptTestRunsWhereOpeningItCompiledItForTheRations)
{
    // Showing the kind compiled its script into the rations' cache; the
    // test run checks the editor's own program all the same.
    Open(1);
    SelectKind(Cows);
    ASSERT_TRUE(Script().sedtScript->text().contains(QStringLiteral("SetMinMaxAndBalanced"))) << Script().sedtScript->text().toStdString();
    Boxes.Clear();
    EXPECT_TRUE(Script().RunScript()) << Script().edtScriptError->text().toStdString();
    EXPECT_EQ(Script().edtScriptError->text(), QStringLiteral("Скрипт выполнен успешно"));
    for (const TMessageBoxRequest& box : Boxes.Boxes())
        ADD_FAILURE() << box.Text.toStdString();
    if (const QString dir = qEnvironmentVariable("PABULON_SHOTS"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        EXPECT_TRUE(Editor->grab().save(QDir(dir).filePath(QStringLiteral("requirement-script-editor-cows-test-run.png"))));
    }
}

TEST_F(RacionEQSysEditorTest, TheHoverHintNamesTheEntryUnderTheMouse)
{
    Open(UserSystem);
    SelectKind(Cows);
    TScriptEdit& ed = *Script().sedtScript;
    ASSERT_TRUE(ed.WordHintProvider);
    EXPECT_EQ(ed.WordHintProvider(Protein()), QStringLiteral("Нутриент: ") + Protein());
    EXPECT_EQ(ed.WordHintProvider(QStringLiteral("setmin")), QStringLiteral("Функция SetMin('Нутриент', Значение)"));
    EXPECT_TRUE(ed.WordHintProvider(QStringLiteral("нет такого")).isEmpty());
}

TEST_F(RacionEQSysEditorTest, TheInheritedCodeViewShowsTheKindsAboveUntilAScriptThatDoesNotInherit)
{
    const auto setScript = [this](int kind, const QString& text) {
        testing_support::ExecSql(MainDb(), QStringLiteral("update or insert into RACION_SCRIPT_QLT (RSES_ID, BST_ID, SCRIPT) values (-7, ?, ?) matching (RSES_ID, BST_ID)"),
                {kind, text});
    };
    const QString cows = QStringLiteral("// inherit what cattle need\nSetMin('__7', 2);");
    setScript(1, QStringLiteral("SetMax('__7', 9);"));
    setScript(Cattle, QStringLiteral("SetMin('__7', 1);"));
    setScript(Cows, cows);
    const auto header = [](const QString& name) {
        return QStringLiteral("//*************************  %1  *************************//\n").arg(name);
    };
    struct TCase {
        const char* CattleScript;
        bool AllKindsShown;
    };
    for (const TCase& c : {TCase{"SetMin('__7', 1);", false}, TCase{"Inherit; SetMin('__7', 1);", true}}) {
        SCOPED_TRACE(c.CattleScript);
        setScript(Cattle, QString::fromUtf8(c.CattleScript));
        Open(UserSystem);
        SelectKind(Cows);
        TScriptEdit& ed = *Script().sedtScript;
        const QString own = ed.text();
        EXPECT_EQ(own, QStringLiteral("// inherit what cattle need\nSetMin('%1', 2);").arg(Protein()));
        Script().acShowScriptWithInheritedCode->trigger();
        ASSERT_TRUE(Script().InheritedCodeShown());
        QString expected = header(QStringLiteral("КРС")) + QStringLiteral("\n") + QString::fromUtf8(c.CattleScript).replace(QStringLiteral("__7"), Protein()) +
                           QStringLiteral("\n") + header(QStringLiteral("Коровы")) + QStringLiteral("\n") + own;
        if (c.AllKindsShown)
            expected.prepend(header(QStringLiteral("Все виды животных")) + QStringLiteral("\nSetMax('%1', 9);\n").arg(Protein()));
        EXPECT_EQ(ed.text(), expected);
        EXPECT_TRUE(ed.isReadOnly());
        Script().acShowScriptWithInheritedCode->trigger();
        EXPECT_EQ(ed.text(), own);
        Editor.reset();
    }
}

TEST_F(RacionEQSysEditorTest, AQuoteOpensTheRationParametersAndTheHintFollowsTheArguments)
{
    Open(UserSystem);
    SelectKind(Calves);
    SetScript(QStringLiteral("SetRelMinMax("));
    EXPECT_TRUE(Script().sedtScript->ParamHintShown());
    EXPECT_EQ(Script().sedtScript->ParamHintText(),
              QStringLiteral("SetRelMinMax('Нутриент числитель', 'Нутриент знаменатель', Значение1, Значение2)"));
    TypeText(Script().sedtScript, QStringLiteral("'a', 'b', 1, "));
    EXPECT_EQ(Script().sedtScript->ParamHintArgument(), 3);
    SetScript(QStringLiteral("x := GetParam("));
    TypeText(Script().sedtScript, QStringLiteral("'"));
    ASSERT_FALSE(Script().sedtScript->CompletionList(TScriptEdit::clParams).empty()) << "the demo database has ration parameters";
    EXPECT_EQ(Script().sedtScript->OpenList(), int(TScriptEdit::clParams));
}

TEST_F(RacionEQSysEditorTest, EachListAndTheFindHaveTheirOwnKeyAndTheGuardNamesTheFunctionListsKey)
{
    Open(UserSystem);
    SelectKind(Calves);
    SetScript(Protein() + QStringLiteral(" := 5;"));
    EXPECT_FALSE(Script().RunScript());
    const QString refusal = Script().edtScriptError->text();
    const QString said = QStringLiteral("вызываемый нажатием ");
    ASSERT_TRUE(refusal.startsWith(QStringLiteral("Запрещено напрямую присваивать значение показателю питательности."))) << refusal.toStdString();
    const qsizetype at = refusal.indexOf(said);
    ASSERT_GE(at, 0);
    QString named = refusal.mid(at + said.size());
    named = named.left(named.indexOf(QLatin1Char('.'))).replace(QStringLiteral("Пробел"), QStringLiteral("Space"));
    EXPECT_EQ(Script().acWPFuncList->shortcut(), QKeySequence::fromString(named, QKeySequence::PortableText))
        << "the guard names " << named.toStdString();

    // No two actions of the editor share a key: each one runs.
    QList<QKeySequence> keys;
    for (QAction* a : Script().actions())
        for (const QKeySequence& key : a->shortcuts()) {
            EXPECT_FALSE(keys.contains(key)) << key.toString().toStdString() << " is bound twice";
            keys << key;
        }

    TScriptEdit* ed = Script().sedtScript;
    ed->setFocus();
    QTest::keyClick(ed, Qt::Key_Space, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(ed->OpenList(), int(TScriptEdit::clFunctions));
    if (const QString dir = qEnvironmentVariable("PABULON_SHOTS"); !dir.isEmpty()) {
        // The window with the function list painted where it stands.
        QImage shot = Editor->grab().toImage();
        QPainter p(&shot);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != Editor.get() && w->isVisible() && (w->windowFlags() & (Qt::Popup | Qt::ToolTip) & ~Qt::Window))
                p.drawPixmap(w->mapToGlobal(QPoint(0, 0)) - Editor->mapToGlobal(QPoint(0, 0)), w->grab());
        p.end();
        QDir().mkpath(dir);
        EXPECT_TRUE(shot.save(QDir(dir).filePath(QStringLiteral("requirement-script-editor-function-list-key.png"))));
    }
    QTest::keyClick(ed, Qt::Key_Escape);
    EXPECT_FALSE(ed->isListActive());
    QTest::keyClick(ed, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(ed->OpenList(), int(TScriptEdit::clAllValues)) << "Ctrl+Space lists every name";
    QTest::keyClick(ed, Qt::Key_Escape);
    QTest::keyClick(ed, Qt::Key_F, Qt::ControlModifier);
    QApplication::processEvents();
    auto* find = Script().findChild<TScriptFindDialog*>();
    ASSERT_TRUE(find) << "Ctrl+F opens the find";
    EXPECT_TRUE(find->isVisible());
    EXPECT_FALSE(find->edtReplace);
    find->close();
}

TEST_F(RacionEQSysEditorTest, ADeliveredSystemIsReadOnlyAndGlobalScriptsGetNewNegativeIds)
{
    Open(1);
    SelectKind(Cows);
    EXPECT_TRUE(Script().ScriptReadOnly());
    Editor->acDelete->trigger();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RACION_SCRIPT_EQ_SYS where RSES_ID = 1")), 1);

    Editor->SelectBookButton(UserSystem);
    Editor->dbtGroups->setCurrentItem(Editor->GlobalScriptsRoot());
    Editor->acAddGroupGS->trigger();
    const int id = Editor->GetSelectedItemID();
    EXPECT_LT(id, TRacionGlobalScripts::RootID);
    EXPECT_EQ(id, -20002) << "one below the largest id in use";
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BEAST where BST_ID = ?"), {id}), 1);
    EXPECT_EQ(Scalar(QStringLiteral("select GS_NAME from RACION_GLOB_SCRIPT where RSES_ID = -7 and BST_ID = ?"), {id}).toString(), QStringLiteral("GS"));
    // A taken id makes way for a new negative one below the root.
    Exec(QStringLiteral("insert into BEAST (BST_ID, GUID) values (-20003, '00000000-0000-0000-0000-000000020003')"));
    Exec(QStringLiteral("insert into BEAST (BST_ID, GUID) values (-20004, '00000000-0000-0000-0000-000000020004')"));
    const int next = TRacionGlobalScripts(MainDb()).Add(UserSystem);
    EXPECT_LT(next, -20004);
}

} // namespace
