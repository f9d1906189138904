// What the user reads when the program refuses a value or the user stops a
// work: a price typed wrong into the price list is refused in the
// program's words alone (no class name of the program's code), and a
// report preparation the user stops with Esc ends without any box.
#include "tests/dictionaries/framework/browsers/OpenBrowsers.h"
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "core/forms/AppProgressWindow.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "core/forms/ReportPreparationProgress.h"
#include "dictionaries/raw/forms/PriceListDM.h"
#include "dictionaries/raw/forms/PriceListWindow.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportServices.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

constexpr int DemoList = 2;

class RefusalBoxes : public RawFormsDbTest {
protected:
    void TearDown() override
    {
        // Unsaved edits are let go.
        Boxes.SetAnswer(TMsgAnswer::Yes);
        std::vector<QPointer<TfmPriceList>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<TfmPriceList*>(w))
                windows.emplace_back(b);
        for (const QPointer<TfmPriceList>& b : windows)
            if (b)
                b->bbCancel->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RawFormsDbTest::TearDown();
    }
    TfmPriceList* Open()
    {
        TfmPriceList* b = TfmPriceList::ShowPriceList(Context, nullptr, DemoList);
        b->resize(1280, 720);
        testing_support::SettleNavigation(b);
        return b;
    }
    // Boxes that show a class name of the program's code: a fault, not a refusal.
    static bool ShowsAFault(const TMessageBoxRequest& box)
    {
        return box.Text.contains(QStringLiteral("Возникла ошибка в программе")) || box.Text.contains(QRegularExpression(QStringLiteral("\\bE[A-Z][A-Za-z]+Error\\b")));
    }
};

TEST_F(RefusalBoxes, APriceTypedWrongIsRefusedInTheProgramsWordsAlone)
{
    const struct {
        const char* Typed;
        const char* Says;
    } cases[] = {
        {"-5", "не может быть отрицательной"},
        {"12x", "Цена ингредиента указана неверно"},
    };
    TfmPriceList* b = Open();
    TDataSet& rows = *b->PriceDM()->Table();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        ASSERT_TRUE(rows.Locate(QStringLiteral("RAW_ID"), DemoRaw::Maize));
        const double before = rows.FieldByName(QStringLiteral("PRICE")).AsFloat();
        TColumnEh* price = FindGridColumn(b->dgrDDB, QStringLiteral("PRICE"));
        ASSERT_TRUE(price);
        b->dgrDDB->SetSelectedIndex(price->Index());
        b->dgrDDB->setFocus();
        Boxes.Clear();
        QTest::keyClick(b->dgrDDB, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(b->dgrDDB->InplaceEditor());
        ASSERT_TRUE(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(c.Typed));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(Boxes.Boxes().size(), 1u) << "one box for the refusal";
        const TMessageBoxRequest& box = Boxes.Boxes()[0];
        EXPECT_TRUE(box.Text.contains(QString::fromUtf8(c.Says))) << box.Text.toStdString();
        EXPECT_FALSE(ShowsAFault(box)) << box.Text.toStdString();
        EXPECT_EQ(box.Icon, TMsgIcon::Error);
        if (b->dgrDDB->EditorMode())
            QTest::keyClick(b->dgrDDB->InplaceEditor() ? b->dgrDDB->InplaceEditor() : b->dgrDDB, Qt::Key_Escape);
        if (rows.IsEditing())
            rows.Cancel();
        EXPECT_DOUBLE_EQ(rows.Lookup(QStringLiteral("RAW_ID"), DemoRaw::Maize, QStringLiteral("PRICE")).toDouble(), before)
            << "the price is kept";
    }
}

TEST_F(RefusalBoxes, AReportPreparationStoppedByEscShowsNoBox)
{
    // The shipped template of the plain list.
    const QString to = ReportsDir + QStringLiteral("Common/PriceLists/");
    QDir().mkpath(to);
    ASSERT_TRUE(QFile::copy(testing_support::ProgramDir() + QStringLiteral("/reports/Common/PriceLists/PriceList.fr3"),
                            to + QStringLiteral("PriceList.fr3")));
    // The program's progress window comes at once, and the user presses
    // Esc in it as soon as it shows.
    TReportPreparationProgress progress(0);
    const TfrxReportServices saved = ReportServices();
    const auto restore = ScopeExit([&] { ReportServices() = saved; });
    ReportServices().ContinuePreparation = [&](int pages) { return progress.Continue(pages); };
    ReportServices().PreparationEnded = [&] { progress.Ended(); };
    bool pressed = false;
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [&, poll] {
        if (TfmAppProgressWindow* window = progress.Window(); window && window->isVisible()) {
            QTest::keyClick(window, Qt::Key_Escape);
            pressed = true;
            return;
        }
        QTimer::singleShot(0, *poll);
    };
    int previews = 0;
    TModalDriverScope driver([&](QDialog& d) {
        if (dynamic_cast<TfrxPreviewForm*>(&d))
            ++previews;
    });
    TfmPriceList* b = Open();
    Boxes.Clear();
    ASSERT_TRUE(b->acPrintPriceList->isEnabled());
    QTimer::singleShot(0, *poll);
    // The command as a click runs it: from the event loop.
    QTimer::singleShot(0, b->acPrintPriceList, &QAction::trigger);
    ASSERT_TRUE(testing_support::WaitUntil([&] { return pressed && !progress.Window(); }))
        << "pressed " << pressed << ", previews " << previews << ", boxes " << Boxes.Boxes().size()
        << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes()[0].Text.toStdString());
    EXPECT_EQ(previews, 0) << "the preparation stopped";
    for (const TMessageBoxRequest& box : Boxes.Boxes())
        ADD_FAILURE() << "a box after the user's cancel: " << box.Text.toStdString();
}

} // namespace
