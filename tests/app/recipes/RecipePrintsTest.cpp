// The compound-feed editor's prints in a signed-in application on the demo
// recipes, with the program's own templates: F9 shows the recipe in the
// preview, whose PDF export reads back (pdftotext) with the recipe's
// number, its lines' shares, its nutrient values and its costs as the
// recipe holds them; each print variant of the menu shows its document,
// the concentrate prints in concentrate mode; a recipe that is not
// calculated is refused in the program's words, and a missing template is
// named without a half-made document.
#include "tests/app/recipes/DemoRecipeEditing.h"
#include "tests/app/AppReportServices.h"

#include "core/NumericHelpers.h"
#include "localisation/LangDct.h"
#include "core/forms/FormSupport.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportServices.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/MultiBlendEdits.h"
#include "recipes/editing/forms/MixEditorConcActions.h"
#include "recipes/editors/forms/RcpArchiveHost.h"
#include "recipes/editors/forms/RcpPrintActions.h"
#include "recipes/editors/forms/RecipeEditor.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace {

class RecipePrints : public DemoRecipeEditing {
protected:
    void SetUp() override
    {
        DemoRecipeEditing::SetUp();
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext reads the PDF back";
        CopyTemplates();
    }
    // The program's templates, as the program folder has them.
    void CopyTemplates()
    {
        const QString from = testing_support::ProgramDir() + QStringLiteral("/reports/");
        for (QDirIterator it(from, {QStringLiteral("*.fr3")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString file = it.next();
            const QString to = App->ReportsDir + file.mid(from.size());
            QDir().mkpath(QFileInfo(to).path());
            ASSERT_TRUE(QFile::copy(file, to)) << to.toStdString();
        }
    }
    // The editor as the user has it: its window active, the focus in its grid.
    static void Activate(TfmRecipeEditor& editor)
    {
        editor.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
        editor.dgrDDB->setFocus();
    }
    // Runs `print`; each preview it shows is exported to a PDF whose text
    // is returned (with PABULON_SHOTS, a picture of the first preview).
    QStringList PrintToTexts(const std::function<void()>& print, const QString& name, QStringList* captions = nullptr)
    {
        QStringList texts;
        TfrxReportServices saved = AppReportServices();
        const auto restore = ScopeExit([&] { AppReportServices() = saved; });
        QString pdf;
        AppReportServices().AskFileName = [&pdf](QWidget*, const QString&, const QString&, const QString&) { return pdf; };
        TModalDriverScope driver([&](QDialog& d) {
            auto* preview = dynamic_cast<TfrxPreviewForm*>(&d);
            if (!preview)
                return;
            if (captions)
                *captions << preview->windowTitle();
            pdf = Dir.filePath(name + QString::number(texts.size()) + QStringLiteral(".pdf"));
            const QString shots = qEnvironmentVariable("PABULON_SHOTS");
            if (!shots.isEmpty() && texts.isEmpty()) {
                preview->resize(1300, 900);
                preview->show();
                preview->FitPageWidth();
                QTest::qWait(200);
                QDir().mkpath(shots);
                preview->grab().save(shots + QStringLiteral("/") + name + QStringLiteral(".png"));
            }
            preview->ExportTo(TfrxExportKind::PDF);
            QProcess p;
            p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                    {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
            p.waitForFinished(60000);
            texts << QString::fromUtf8(p.readAllStandardOutput());
        });
        print();
        return texts;
    }

};

// What a line of the recipe shows in the print: its share as the recipe
// rounds it, and its cost per tonne, as money is written in the grids.
QString ShareText(const TRcpRaw& line) { return Fmt(QStringLiteral("%2.*f %%"), line.RoundDigits(), line.RawPct()); }
// pdftotext gives a no-break space of the thousands back as a space.
QString Printed(QString text) { return text.replace(QChar(0x00A0), QLatin1Char(' ')); }
QString CostText(const TRcpRaw& line) { return Printed(FormatMoney(line.RawPct() * 0.01 * line.RawPrice())); }

} // namespace

TEST_F(RecipePrints, F9ShowsTheRecipeWithItsNumberSharesNutrientsAndCosts)
{
    Edit([&](TfmRecipeEditor& editor) {
        Activate(editor);
        TMixedFeedRcpData* rcp = editor.ActiveRcp();
        ASSERT_NE(rcp, nullptr);
        ASSERT_TRUE(rcp->Calc().isCalculated()) << "the demo recipes are optimised";
        QStringList captions;
        const QStringList texts = PrintToTexts([&] { QTest::keyClick(&editor, Qt::Key_F9); }, QStringLiteral("recipe-print"),
                                               &captions);
        for (const auto& box : Boxes.Boxes())
            ADD_FAILURE() << box.Text.toStdString();
        ASSERT_EQ(texts.size(), 1) << "one preview";
        const QString& text = texts[0];
        EXPECT_TRUE(text.contains(QStringLiteral("РЕЦЕПТ"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("№ ") + rcp->Doc().STRNUM)) << rcp->Doc().STRNUM.toStdString();
        EXPECT_FALSE(captions.isEmpty() || captions[0].isEmpty());
        int lines = 0;
        double cost = 0;
        for (const auto& line : rcp->RawList()) {
            if (line->RawPct() <= 0)
                continue;
            ++lines;
            cost += line->RawPct() * 0.01 * line->RawPrice();
            EXPECT_TRUE(text.contains(line->RawShortName4Report().left(20))) << line->RawShortName4Report().toStdString();
            EXPECT_TRUE(text.contains(ShareText(*line))) << ShareText(*line).toStdString();
            EXPECT_TRUE(text.contains(CostText(*line))) << CostText(*line).toStdString();
        }
        EXPECT_GT(lines, 3);
        EXPECT_GT(cost, 1000) << "a cost that groups its thousands";
        EXPECT_TRUE(text.contains(Printed(FormatMoney(cost)))) << "the raw cost per tonne, as the grids write money";
        // Every page says which of how many it is.
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        for (int page = 0; page < pages.size(); ++page)
            EXPECT_EQ(pages[page].count(QStringLiteral("Лист %1 из %2").arg(page + 1).arg(pages.size())), 1)
                << "page " << page + 1 << " of " << pages.size();
        int nutrients = 0;
        for (TRcpQlt* qlt : rcp->PrintableQltList()) {
            if (!qlt->Printable() || !qlt->Visible())
                continue;
            ++nutrients;
            const double value = RoundToDigits(qlt->Value() * qlt->BaseToCurrent(), qlt->RoundDigits());
            EXPECT_TRUE(text.contains(qlt->QltShortName4Report())) << qlt->QltShortName4Report().toStdString();
            EXPECT_TRUE(text.contains(FormatFloat(QStringLiteral("0.####"), value)))
                << qlt->QltShortName4Report().toStdString() << " " << value;
        }
        EXPECT_GT(nutrients, 3);
        EXPECT_TRUE(text.contains(QStringLiteral("Расчёт цены"))) << "the selling-price rows";
        // Whom the feed is for, after the product's name, not its name again.
        EXPECT_TRUE(text.contains(QStringLiteral("Для бройлеров в возрасте 1-10 дней"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Для Комбикорм")));
    });
}

// With English as the print language the recipe's document speaks
// English: its column heads, captions and page numbers.
TEST_F(RecipePrints, WithThePrintLanguageEnglishTheRecipeHasEnglishHeads)
{
    App->LangDct->SetReportLangID(2);
    // The choice is kept for the user: the next test prints in Russian.
    const auto russian = ScopeExit([this] { App->LangDct->SetReportLangID(1); });
    Edit([&](TfmRecipeEditor& editor) {
        Activate(editor);
        const QStringList texts = PrintToTexts([&] { QTest::keyClick(&editor, Qt::Key_F9); }, QStringLiteral("recipe-print-en"));
        ASSERT_EQ(texts.size(), 1);
        const QString& text = texts[0];
        for (const char* head : {"Ingredient", "Inclusion", "Per batch", "Nutrient values", "Nutrient", "Unit", "Page 1 of"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(head))) << head << "\n" << text.toStdString();
        for (const char* head : {"Наименование сырья", "Норма ввода", "Питательность", "Показатель", "Лист 1"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(head))) << head;
        // What the program writes into the document itself speaks English too.
        for (const char* words : {"RECIPE ", " No. ", "For "})
            EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words << "\n" << text.toStdString();
        for (const char* words : {"РЕЦЕПТ", "Для "})
            EXPECT_FALSE(text.contains(QString::fromUtf8(words))) << words;
    });
}

// The print language is the print's own: with the interface in English and
// the print language Russian, the document's own words stay Russian.
TEST_F(RecipePrints, WithTheInterfaceEnglishARussianPrintWritesRussian)
{
    App->LangDct->SetUILangID(2);
    const auto russian = ScopeExit([this] { App->LangDct->SetUILangID(1); });
    Edit([&](TfmRecipeEditor& editor) {
        Activate(editor);
        const QStringList texts = PrintToTexts([&] { QTest::keyClick(&editor, Qt::Key_F9); }, QStringLiteral("recipe-print-ru-ui-en"));
        ASSERT_EQ(texts.size(), 1);
        const QString& text = texts[0];
        for (const char* words : {"РЕЦЕПТ ", " № ", "Для бройлеров", "Лист 1 из"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words << "\n" << text.toStdString();
        for (const char* words : {"RECIPE", " No. ", "For "})
            EXPECT_FALSE(text.contains(QString::fromUtf8(words))) << words;
    });
}

// A print writes its numbers in the form of its own language, as its
// words: with the interface English a Russian print groups the thousands
// with a space and writes a decimal comma, and the reverse.
TEST_F(RecipePrints, ThePrintWritesItsNumbersInTheFormOfThePrintLanguage)
{
    const struct {
        int ui, print;
        QLocale printLocale, uiLocale;
        const char* shot;
    } cases[] = {
        {2, 1, QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::English, QLocale::UnitedKingdom),
         "recipe-print-numbers-ru-ui-en"},
        {1, 2, QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::Russian, QLocale::Russia),
         "recipe-print-numbers-en-ui-ru"},
    };
    const auto russian = ScopeExit([this] {
        App->LangDct->SetUILangID(1);
        App->LangDct->SetReportLangID(1);
    });
    const auto moneyIn = [](const QLocale& locale, double value) {
        const TFormatSettings saved = FormatSettings();
        ApplyLocaleFormats(locale);
        const QString text = Printed(FormatMoney(value));
        EditFormatSettings() = saved;
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        App->LangDct->SetUILangID(c.ui);
        App->LangDct->SetReportLangID(c.print);
        Edit([&](TfmRecipeEditor& editor) {
            Activate(editor);
            TMixedFeedRcpData* rcp = editor.ActiveRcp();
            ASSERT_NE(rcp, nullptr);
            const QStringList texts = PrintToTexts([&] { QTest::keyClick(&editor, Qt::Key_F9); }, QString::fromLatin1(c.shot));
            ASSERT_EQ(texts.size(), 1);
            const QString text = Printed(texts[0]);
            int grouped = 0;
            for (const auto& line : rcp->RawList()) {
                const double cost = line->RawPct() * 0.01 * line->RawPrice();
                if (cost < 1000)
                    continue;
                ++grouped;
                EXPECT_TRUE(text.contains(moneyIn(c.printLocale, cost))) << moneyIn(c.printLocale, cost).toStdString() << "\n"
                                                                        << text.toStdString();
                EXPECT_FALSE(text.contains(moneyIn(c.uiLocale, cost))) << moneyIn(c.uiLocale, cost).toStdString();
            }
            EXPECT_GT(grouped, 0) << "lines costing a thousand and more";
            // The window's own figures stay in the interface's form.
            EXPECT_EQ(Printed(FormatMoney(1234.5)), moneyIn(c.uiLocale, 1234.5));
        });
    }
}

TEST_F(RecipePrints, EachVariantOfThePrintMenuShowsItsDocument)
{
    Edit([&](TfmRecipeEditor& editor) {
        Activate(editor);
        TRcpPrintActions& p = *editor.Prints;
        TMixedFeedRcpData* rcp = editor.ActiveRcp();
        ASSERT_NE(rcp, nullptr);
        const QString number = rcp->Doc().STRNUM;
        const struct {
            QAction* action;
            const char* name;
            QString shows;
        } cases[] = {
            {p.acPrintWPremix, "with-premix", QStringLiteral("РЕЦЕПТ")},
            {p.acPrintQHS, "agreement-quality", QStringLiteral("СОГЛАСОВАНО")},
            {p.acPrintPHS, "agreement-price", QStringLiteral("УТВЕРЖДАЮ")},
            {p.acPrintCommPropos, "proposal", QStringLiteral("Питательность")},
            {p.acPrintCommPropos2, "proposal-additives", QStringLiteral("Питательность")},
            {p.acPrintCommPropos3, "proposal-no-shares", QStringLiteral("Питательность")},
            {p.acPrintCommProposForQlt, "proposal-quality", QStringLiteral("Питательность")},
            {p.acPrintRequest, "request", QStringLiteral("Заявка в лабораторию")},
            {p.acPrintTechCard, "tech-card", QStringLiteral("Технологическая карта")},
            {p.acPrintZPP118, "zpp118", QStringLiteral("Калькуляция")},
            {p.acPrintBAS, "additives", QStringLiteral("Содержание БАВ в корме")},
            {p.acPrintSelectedQ, "full-value", QStringLiteral("Полная расшифровка питательной ценности")},
            {p.acPrintRcpAnalyze, "distribution", QStringLiteral("Распределение питательной ценности по ингредиентам")},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            ASSERT_TRUE(c.action->isVisible() && c.action->isEnabled());
            Boxes.Clear();
            const QStringList texts = PrintToTexts([&] { c.action->trigger(); }, QString::fromLatin1(c.name));
            for (const auto& box : Boxes.Boxes())
                ADD_FAILURE() << box.Text.toStdString();
            ASSERT_EQ(texts.size(), 1);
            EXPECT_TRUE(texts[0].contains(c.shows)) << texts[0].toStdString();
            EXPECT_TRUE(texts[0].contains(number)) << "the recipe's number";
        }
        // The request, the card and the costing form list the lines with their shares.
        const TRcpRaw* first = nullptr;
        for (const auto& line : rcp->RawList())
            if (line->RawPct() > 0 && (!first || line->RawPct() > first->RawPct()))
                first = line.get();
        ASSERT_NE(first, nullptr);
        for (QAction* action : {p.acPrintRequest, p.acPrintTechCard, p.acPrintZPP118}) {
            const QStringList texts = PrintToTexts([&] { action->trigger(); }, QStringLiteral("lines"));
            ASSERT_EQ(texts.size(), 1);
            EXPECT_TRUE(texts[0].contains(ShareText(*first))) << action->objectName().toStdString();
        }
        // The concentrate prints are offered in concentrate mode only.
        EXPECT_FALSE(p.acPrintConc->isVisible());
        EXPECT_FALSE(p.acPrintPremixRequest->isVisible()) << "it comes with the ration editor";
    });
}

TEST_F(RecipePrints, AnUncalculatedRecipeIsRefusedAndAMissingTemplateIsNamed)
{
    Edit([&](TfmRecipeEditor& editor) {
        Activate(editor);
        TMixedFeedRcpData* rcp = editor.ActiveRcp();
        ASSERT_NE(rcp, nullptr);
        // A template the installation lost: the print names it and shows nothing.
        const QString rawList = App->ReportsDir + QStringLiteral("MixedFeed/MixedFeedRcpRawList.fr3");
        ASSERT_TRUE(QFile::rename(rawList, rawList + QStringLiteral(".lost")));
        Boxes.Clear();
        QStringList texts = PrintToTexts([&] { QTest::keyClick(&editor, Qt::Key_F9); }, QStringLiteral("missing"));
        EXPECT_TRUE(texts.isEmpty()) << "no half-made document";
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("Не найден шаблон отчета:")))
            << Boxes.Boxes()[0].Text.toStdString();
        EXPECT_TRUE(Boxes.Boxes()[0].Text.contains(QStringLiteral("MixedFeedRcpRawList.fr3")));
        ASSERT_TRUE(QFile::rename(rawList + QStringLiteral(".lost"), rawList));

        // Not calculated: the refusal above the recipe's status, no document.
        rcp->Calc().SetCalcState(rcsRcpNotCalc, true);
        for (const int key : {int(Qt::Key_F9), int(Qt::Key_F12)}) {
            Boxes.Clear();
            texts = PrintToTexts([&] { QTest::keyClick(&editor, Qt::Key(key)); }, QStringLiteral("refused"));
            EXPECT_TRUE(texts.isEmpty());
            ASSERT_EQ(Boxes.Boxes().size(), 1u);
            EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral(" Не рассчитанный рецепт нельзя вывести на печать.")))
                << Boxes.Boxes()[0].Text.toStdString();
        }
    });
}

// The compound feed's concentrate mode marks the concentrate's lines; the
// concentrate prints list them, the mixing scheme the others.
TEST_F(RecipePrints, InConcentrateModeTheConcentrateAndItsMixingSchemePrint)
{
    Edit([&](TfmRecipeEditor& editor) {
        Activate(editor);
        TRcpPrintActions& p = *editor.Prints;
        TMixedFeedRcpData* rcp = editor.ActiveRcp();
        ASSERT_NE(rcp, nullptr);
        QAction* conc = editor.Commands().Conc->acConc;
        conc->trigger();
        ASSERT_TRUE(conc->isChecked());
        for (QAction* action : {p.acPrintConc, p.acPrintConcWPremix, p.acPrintWConc, p.acPrintConcCommPropos})
            EXPECT_TRUE(action->isVisible() && action->isEnabled()) << action->objectName().toStdString();
        // The three smallest lines make the concentrate.
        std::vector<const TRcpRaw*> lines;
        for (const auto& line : rcp->RawList())
            if (line->RawPct() > 0 && !line->IsVirtualConcentrate())
                lines.push_back(line.get());
        std::sort(lines.begin(), lines.end(), [](const TRcpRaw* a, const TRcpRaw* b) { return a->RawPct() < b->RawPct(); });
        ASSERT_GT(lines.size(), 4u);
        for (int i = 0; i < 3; ++i)
            editor.MixDM().Edits().SetRawConcentrated(rcp, lines[size_t(i)]->RawID(), true);
        const TRcpRaw* outside = lines.back();
        if (!rcp->Calc().isCalculated()) {
            QTest::keyClick(&editor, Qt::Key_F5);
            QApplication::processEvents();
        }
        Boxes.Clear();
        QStringList texts = PrintToTexts([&] { QTest::keyClick(&editor, Qt::Key_F10); }, QStringLiteral("concentrate"));
        for (const auto& box : Boxes.Boxes())
            ADD_FAILURE() << box.Text.toStdString();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].contains(QStringLiteral("КОНЦЕНТРАТА"))) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains(lines[0]->RawShortName4Report().left(20)));
        EXPECT_FALSE(texts[0].contains(ShareText(*outside))) << "a line outside the concentrate";

        texts = PrintToTexts([&] { QTest::keyClick(&editor, Qt::Key_F10, Qt::ShiftModifier); }, QStringLiteral("mixing-scheme"));
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].contains(QStringLiteral("СХЕМА СМЕШИВАНИЯ КОНЦЕНТРАТА"))) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains(ShareText(*outside))) << "the lines outside the concentrate";
    });
}
