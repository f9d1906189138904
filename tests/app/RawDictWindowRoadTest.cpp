// The raw-material window through the signed-in application: the template
// editor previewing the raw prints on the window's raw and group, and the
// window in the interface language the application switched to.
#include "tests/support/TestSupport.h"
#include "tests/app/AppReportServices.h"
#include "tests/app/AppRawDbFixture.h"

#include "app/ProcessContext.h"
#include "app/reports/ReportEditor.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/raw/forms/RawFrameHooks.h"
#include "dictionaries/raw/forms/RawPropsFrame.h"
#include "dictionaries/raw/forms/RawQltDM.h"
#include "dictionaries/raw/forms/RawQltFrame.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LangDct.h"
#include "platform/grid/ColumnEh.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportServices.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

namespace {

using namespace DemoRaw;

class AppRawDictWindow : public AppRawDbTest {
protected:
    QStringList BeforeStart() const override
    {
        // Wheat is for laying hens only, and the user has no animal kind.
        return {QStringLiteral("insert into RAW_BEAST (RAW_ID, BST_ID) values (2002, 24)"),
                QStringLiteral("delete from USER_BEASTS")};
    }
    void SetUp() override
    {
        AppRawDbTest::SetUp();
        RawFrameHooksOf(App->Context()).EditRaw = [this](const TAppContext&, TAbstDctObject* raw, bool, bool, TFbTransaction*, bool) {
            ++Edits;
            if (!NewName.isEmpty())
                raw->SetName(NewName);
            raw->SetModified(true);
            return int(mrOk);
        };
    }
    void TearDown() override
    {
        std::vector<QPointer<TfmRawDict>> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<TfmRawDict*>(w))
                open.emplace_back(b);
        for (const QPointer<TfmRawDict>& b : open)
            delete b.data();
        AppRawDbTest::TearDown();
    }
    // The window shown on the grains with maize current, every kind's raws listed.
    TfmRawDict* ShowMaize(QSize size)
    {
        TfmRawDict* b = Open();
        b->resize(size);
        b->DctDM()->SetFilterByBeast(false);
        b->frmRawProps->frmRawQlt->SetFilterByBeast(false);
        b->frmGroups->SetSelGroupID(GrainsGroup);
        b->DctDM()->RefreshDctData(GrainsGroup, QString());
        b->DctDM()->SetCurrDctObjID(Maize);
        b->ShowCurrentRaw();
        b->show();
        QTest::qWait(500);
        return b;
    }
    TfmRawDict* Open()
    {
        TfmRawDict* b = ::ShowBrowser<TfmRawDict>(AppContext(), nullptr);
        QApplication::processEvents();
        b->SetActiveControl(b->dgrDDB);
        return b;
    }
    static std::vector<int> Rows(TfmRawDict* b)
    {
        std::vector<int> ids;
        TDataSet* t = b->DctDM()->Table();
        for (t->First(); !t->Eof(); t->Next())
            ids.push_back(t->FieldByName(QStringLiteral("RAW_ID")).AsInteger());
        return ids;
    }
    static bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    static void CloseWithOk(TfmRawDict* b)
    {
        b->bbOk->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Keys typed into the grid's current cell (its editor once it opens), then `end`.
    static void TypeInto(TDBGridEh* grid, const QString& text, Qt::Key end)
    {
        const auto target = [grid] { return grid->InplaceEditor() ? grid->InplaceEditor() : static_cast<QWidget*>(grid); };
        for (const QChar c : text)
            QTest::keyClick(target(), c.toLatin1());
        QTest::keyClick(target(), end);
    }
    // Rows written so far by the other connections (the application's), by table.
    QMap<QString, int> RowsWrittenByTable()
    {
        const QString list = Scalar(QStringLiteral(
            "select cast(list(name || '=' || n, ';') as varchar(8000)) from ("
            "select trim(t.MON$TABLE_NAME) name, sum(r.MON$RECORD_INSERTS + r.MON$RECORD_UPDATES + r.MON$RECORD_DELETES) n "
            "from MON$TABLE_STATS t join MON$RECORD_STATS r on r.MON$STAT_ID = t.MON$RECORD_STAT_ID "
            "join MON$ATTACHMENTS a on a.MON$STAT_ID = t.MON$STAT_ID "
            "where t.MON$STAT_GROUP = 1 and a.MON$ATTACHMENT_ID <> current_connection "
            "and t.MON$TABLE_NAME not starting with 'RDB$' group by 1)")).toString();
        QMap<QString, int> written;
        for (const QString& entry : list.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            written.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1).toInt());
        return written;
    }

    QString NewName;
    int Edits = 0;

private:
};

TEST_F(AppRawDictWindow, TheTemplateEditorPreviewsTheRawPrintsOnTheWindowsRawAndGroup)
{
    if (Count(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'RAW_BASE_QLT'")) == 0)
        Exec(QStringLiteral("create table RAW_BASE_QLT (QLT_ID integer, RAW_ID integer)"));
    Exec(QStringLiteral("delete from RAW_BASE_QLT"));
    Exec(QStringLiteral("insert into RAW_BASE_QLT (QLT_ID) values (7)"));
    TfmRawDict* b = Open();
    b->DctDM()->SetFilterByBeast(false);
    b->frmGroups->SetSelGroupID(GrainsGroup);
    b->DctDM()->RefreshDctData(GrainsGroup, QString());
    b->DctDM()->SetCurrDctObjID(Maize);
    b->ShowCurrentRaw();
    TDataSet& panelRows = b->frmRawProps->frmRawQlt->RawQltDM()->mdsRawQlt;
    ASSERT_TRUE(panelRows.Locate(QStringLiteral("QLT_ID"), 7));
    const int panelRow = panelRows.Rows().CurrentDisplayRow();

    TfmReportEditor editor(testing_support::ProgramDir() + QStringLiteral("/reports/"), QString(),
                           Dir.filePath(QStringLiteral("own/")), TfmReportEditor::WindowSources({nullptr, b}));
    QString page;
    TfrxReportServices saved = AppReportServices();
    const auto restore = ScopeExit([&] { AppReportServices() = saved; });
    AppReportServices().ExecModal = [&](QDialog& d) {
        if (auto* preview = dynamic_cast<TfrxPreviewForm*>(&d))
            page = preview->PageTexts(0).join(QLatin1Char('\n'));
        return 1;
    };
    const QString maize = AppRawDct(AppContext())->GetByID(Maize)->RawName();
    const QString maizeShort = AppRawDct(AppContext())->GetByID(Maize)->RawShortName();
    const QString protein = RawContext().QltDct()->GetByID(7)->QltName();
    ASSERT_TRUE(editor.OpenTemplate(QStringLiteral("Dcts/RawNutrValue.fr3")));
    editor.PreviewTemplate();
    EXPECT_TRUE(page.contains(maize) && page.contains(protein)) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("Образец"))) << page.toStdString();
    // The report walked a copy: the panel keeps its row.
    EXPECT_EQ(panelRows.Rows().CurrentDisplayRow(), panelRow);

    page.clear();
    ASSERT_TRUE(editor.OpenTemplate(QStringLiteral("Dcts/RawDictNutrValue.fr3")));
    editor.PreviewTemplate();
    EXPECT_TRUE(page.contains(maizeShort) && page.contains(protein)) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("Образец"))) << page.toStdString();

    // No raw material in the panel: the editor takes sample rows.
    b->frmRawProps->SetRaw(nullptr);
    EXPECT_FALSE(TfmReportEditor::WindowSources({b}).at(QStringLiteral("Dcts/RawNutrValue"))());
}

} // namespace

namespace {

// A raw of the program outside developer mode: nothing painted as editable,
// a line that says why and how to get an own copy, which then takes edits.

// The window as the user sees it; saved into PABULON_SHOTS when set.

// With English chosen, the window opens in English: its commands, the
// grid's titles and the detail panel.
TEST_F(AppRawDictWindow, TheWindowSpeaksTheInterfaceLanguage)
{
    ASSERT_TRUE(App->LangDct);
    App->LangDct->SetUILangID(2);
    const auto restore = ScopeExit([this] { App->LangDct->SetUILangID(1); });
    TfmRawDict* b = ShowMaize(QSize(1400, 900));
    EXPECT_EQ(b->acAdd->text(), QStringLiteral("Add"));
    EXPECT_TRUE(b->lblProgramRaw->text().startsWith(QStringLiteral("This is a raw material of the program")));
    QStringList titles;
    for (int c = 0; c < b->dgrDDB->Model()->columnCount(); ++c)
        titles << b->dgrDDB->Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_TRUE(titles.contains(QStringLiteral("Name"))) << titles.join(QLatin1Char('|')).toStdString();
    if (const QString dir = qEnvironmentVariable("PABULON_SHOTS"); !dir.isEmpty()) {
        EXPECT_TRUE(b->grab().save(dir + QStringLiteral("/raw-dict-window-en.png")));
    }
}

} // namespace

