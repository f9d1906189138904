// What the windows of the program are given by the GUI application they run
// in: their translation and the keys of their placements.
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WindowPlacement.h"
#include "platform/grid/GridTypes.h"
#include "platform/ui/AppForms.h"

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <utility>

TEST(FormSupport, AFormIsTranslatedByTheTranslatorOfItsApplication)
{
    TQtApplication* app = TQtApplication::Current();
    ASSERT_NE(app, nullptr);
    QWidget form;
    form.setWindowTitle(QStringLiteral("Окно"));
    TranslateForm(&form); // none given: the form stays as it is
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Окно"));

    // The translator belongs to the application, not to this form, so the earlier one is kept here
    // and put back below; one left behind would go on renaming the forms translated in later
    // tests.
    TFormTranslator previous = std::exchange(app->FormTranslator(), [](QObject* translated) {
        if (auto* widget = qobject_cast<QWidget*>(translated))
            widget->setWindowTitle(QStringLiteral("Window"));
    });
    TranslateForm(&form);
    // A null form must be accepted as well; the translator above copes with one too, since
    // qobject_cast of null gives null.
    TranslateForm(nullptr);
    app->FormTranslator() = std::move(previous);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Window"));
}

TEST(FormSupport, PlacementsAreKeptUnderTheLayoutKeyOfTheApplicationsGrids)
{
    EXPECT_TRUE(WindowPlacementKey(QStringLiteral("TfmSomeWindow")).isEmpty()) << "no key: nothing kept";
    {
        // The key lasts as long as this object does: its root is joined with the window's name and
        // Placement, and after the closing brace the layout key is empty again.
        const TProgramGridServices services(QStringLiteral("Software\\qel\\PabulonTest\\PropStorage"));
        EXPECT_EQ(GridLayoutKey(), QStringLiteral("Software\\qel\\PabulonTest\\PropStorage"));
        EXPECT_EQ(WindowPlacementKey(QStringLiteral("TfmSomeWindow")),
                  QStringLiteral("Software\\qel\\PabulonTest\\PropStorage\\TfmSomeWindow\\Placement"));
        // Without a window name there is no key, even with a root set.
        EXPECT_TRUE(WindowPlacementKey(QString()).isEmpty());
    }
    EXPECT_TRUE(GridLayoutKey().isEmpty());
}
