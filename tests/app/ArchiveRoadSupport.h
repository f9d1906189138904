#pragma once
// The road through the compound-feed archive of a signed-in application: the
// main window shown, the archive opened from its menu entry as a user opens
// it, the next recipe editor worked once it shows, the windows closed after.

#include "AppDbTestSupport.h"
#include "tests/support/Shots.h"

#include "app/RootAppPanel.h"
#include "core/forms/WindowList.h"
#include "platform/ui/WindowFit.h"
#include "recipes/editors/forms/RcpBrowserKinds.h"
#include "recipes/editors/forms/RecipeEditor.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <functional>
#include <memory>

class ArchiveRoadTest : public AppDbTest {
protected:
    void TearDown() override
    {
        if (Panel && App && App->WindowList)
            App->WindowList->CloseAllWindows(Panel.get());
        Panel.reset();
        AppDbTest::TearDown();
    }

    // The main window of the started application, shown at a size of its own.
    void ShowMainWindow(QSize size = {1400, 900})
    {
        Panel = std::make_unique<TfmRootAppPanel>();
        TWindowFitter::Install();
        Panel->resize(size);
        Panel->ShowAsLeft();
    }
    // The archive from the main menu, the one window of the work area.
    TfmRcpListBrowser* OpenArchiveFromMenu()
    {
        QAction* entry = Panel->FindMenuItem(QStringLiteral("TfmRcpListBrowser"));
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return nullptr;
        entry->trigger();
        QApplication::processEvents();
        const auto windows = Panel->WorkArea->subWindowList();
        EXPECT_EQ(windows.size(), 1);
        Archive = windows.isEmpty() ? nullptr : qobject_cast<TfmRcpListBrowser*>(windows[0]->widget());
        EXPECT_NE(Archive, nullptr);
        return Archive;
    }
    static void Shot(QWidget* w, const char* name) { testing_support::SaveShot(w, name); }

    // How the editor is left once the work is done.
    enum class TAfterWork { KeepOpen, Close };
    // Works the next recipe editor that opens, once it is shown (sized first
    // when a size is given). The editor opens modally, so the work runs from
    // the event loop the editor's own opening spins.
    static void OnEditor(std::function<void(TfmRecipeEditor&)> work, TAfterWork after = TAfterWork::KeepOpen,
                         QSize size = {})
    {
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [work, poll, after, size] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* editor = qobject_cast<TfmRecipeEditor*>(w); editor && editor->isVisible()) {
                    if (size.isValid()) {
                        editor->resize(size);
                        QApplication::processEvents();
                    }
                    work(*editor);
                    if (after == TAfterWork::Close)
                        editor->close();
                    return;
                }
            QTimer::singleShot(20, *poll);
        };
        QTimer::singleShot(0, *poll);
    }
    // The archive's row of the demo recipe of a product, current; its id.
    int LocateDemoRecipe(const char* productKey)
    {
        const int id = Scalar(QStringLiteral("select min(l.RCP_ID) from RCPLIST l join RAW_DICT r on r.RAW_ID = l.PROD_ID "
                                             "where r.EXTERNAL_ID = ?"),
                              {QString::fromLatin1(productKey)})
                           .toInt();
        EXPECT_NE(id, 0) << productKey;
        EXPECT_TRUE(Archive && Archive->fdsDct.Locate(QStringLiteral("RCP_ID"), id)) << productKey;
        return id;
    }

    std::unique_ptr<TfmRootAppPanel> Panel;
    TfmRcpListBrowser* Archive = nullptr;
};
