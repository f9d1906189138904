#pragma once
// The road through a recipe archive of a signed-in application (the
// compound-feed archive unless another is named): the main window shown,
// the archive opened from its menu entry as a user opens it, the next
// editor worked once it shows, the windows closed after.

#include "AppDbTestSupport.h"
#include "tests/support/Shots.h"
#include "tests/app/AppReportServices.h"

#include "app/RootAppPanel.h"
#include "core/forms/FormSupport.h"
#include "core/forms/WindowList.h"
#include "platform/base/ScopeGuard.h"
#include "platform/report/ReportExport.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportServices.h"
#include "platform/ui/WindowFit.h"
#include "recipes/editors/forms/RcpBrowserKinds.h"
#include "recipes/editors/forms/RecipeEditor.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <type_traits>

class ArchiveRoadTest : public AppDbTest {
protected:
    // The program's templates, as the program folder has them, for the
    // prints of the road.
    void CopyTemplates()
    {
        const QString from = testing_support::ProgramDir() + QStringLiteral("/reports/");
        for (QDirIterator it(from, {QStringLiteral("*.fr3")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString file = it.next();
            const QString to = App->ReportsDir + file.mid(from.size());
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(file, to);
        }
    }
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
    // The archive from the main menu: the compound-feed archive, the one
    // window of the work area, or the archive of another kind among the
    // archives the main window opened at its start.
    template <class T = TfmRcpListBrowser>
    T* OpenArchiveFromMenu()
    {
        QAction* entry = Panel->FindMenuItem(QString::fromLatin1(T::staticMetaObject.className()));
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return nullptr;
        entry->trigger();
        QApplication::processEvents();
        const auto windows = Panel->WorkArea->subWindowList();
        T* archive = nullptr;
        for (QMdiSubWindow* window : windows)
            archive = archive ? archive : qobject_cast<T*>(window->widget());
        EXPECT_NE(archive, nullptr);
        if constexpr (std::is_same_v<T, TfmRcpListBrowser>) {
            EXPECT_EQ(windows.size(), 1);
            Archive = archive;
        }
        return archive;
    }
    static void Shot(QWidget* w, const char* name) { testing_support::SaveShot(w, name); }

    // Runs a print command whose preview opens modally, exports what the
    // preview shows to a PDF (its picture taken first when the run asks for
    // pictures) and returns the PDF's text, page layout kept.
    QString PrintPreviewToText(QAction* command, const char* shot)
    {
        const QString pdf = Dir.filePath(QString::fromLatin1(shot) + QStringLiteral(".pdf"));
        TfrxReportServices saved = AppReportServices();
        const auto restore = ScopeExit([&] { AppReportServices() = saved; });
        AppReportServices().AskFileName = [&pdf](QWidget*, const QString&, const QString&, const QString&) { return pdf; };
        int previews = 0;
        {
            TModalDriverScope driver([&](QDialog& d) {
                auto* preview = dynamic_cast<TfrxPreviewForm*>(&d);
                if (!preview)
                    return;
                ++previews;
                if (!qEnvironmentVariable("PABULON_SHOTS").isEmpty()) {
                    preview->resize(1300, 900);
                    preview->show();
                    preview->FitPageWidth();
                    QTest::qWait(200);
                    Shot(preview, shot);
                }
                preview->ExportTo(TfrxExportKind::PDF);
            });
            command->trigger();
        }
        EXPECT_EQ(previews, 1) << shot;
        QProcess p;
        p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // How the editor is left once the work is done.
    enum class TAfterWork { KeepOpen, Close };
    // Works the next recipe editor (of the class E) that opens, once it is
    // shown (sized first when a size is given). The editor opens modally, so
    // the work runs from the event loop the editor's own opening spins.
    template <class E = TfmRecipeEditor>
    static void OnEditor(std::function<void(std::type_identity_t<E>&)> work, TAfterWork after = TAfterWork::KeepOpen,
                         QSize size = {})
    {
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [work, poll, after, size] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* editor = qobject_cast<E*>(w); editor && editor->isVisible()) {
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
