// Long script runs show the progress window of calculations, and Esc in it
// stops the run.

#include "core/forms/AppProgressWindow.h"
#include "core/forms/ScriptRunProgress.h"
#include "platform/script/ScriptLibrary.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <gtest/gtest.h>

TEST(ScriptRunProgress, ALongRunShowsTheWindowAndEscStopsIt)
{
    TScriptRunProgress progress;
    TScriptLibrary library;
    library.SetRunWatch(&progress);
    TScriptEngine fs(library);
    fs.SetTimeLimit(0);
    fs.SetStepLimit(0);
    QString shownText;
    // The script pokes the window as a user would once it is there.
    fs.AddMethod("procedure Poke", [&](const QString&, QVariantList&) {
        TfmAppProgressWindow* window = progress.Window();
        if (window && window->isVisible() && shownText.isEmpty()) {
            shownText = window->lblInfo->text();
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &esc);
        }
        return QVariant();
    });
    fs.Lines() << "var i: Variant;" << "begin" << "  i := 0;" << "  while True do begin i := i + 1; Poke; end;" << "end.";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg().toStdString();
    EXPECT_THROW(fs.Execute(), EScriptError);
    EXPECT_EQ(fs.ErrorMsg(), QStringLiteral("Script stopped by the user"));
    EXPECT_EQ(shownText, QStringLiteral("Производятся вычисления. Пожалуйста, подождите..."));
    EXPECT_EQ(progress.Window(), nullptr) << "the window goes with the run";

    // A short run never shows it.
    fs.Lines()[3] = "  while i < 10 do begin i := i + 1; Poke; end;";
    ASSERT_TRUE(fs.Compile());
    shownText.clear();
    EXPECT_TRUE(fs.Execute());
    EXPECT_TRUE(shownText.isEmpty());
    EXPECT_EQ(progress.Window(), nullptr);
}
