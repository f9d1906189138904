#pragma once
// The windows of the dictionaries on a copy of the distribution database,
// in the context made as the application makes its own (ReferenceDbTest),
// with what the application gives its windows beside it: the list
// windows' host over the copy, its settings and a window list of the
// test, the message boxes recorded and the program's log of the test.

#include "tests/dictionaries/reference/ReferenceDbFixture.h"

#include "core/AccessTypes.h"
#include "core/Logger.h"
#include "core/forms/WindowList.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "platform/base/UnhandledErrors.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <map>
#include <optional>

// The list windows' host of a test: the test's database, settings and
// window list, every access allowed but those the test sets.
struct TTestBrowserHost {
    void Attach(TAppContext& context, TProgramSettings& settings)
    {
        Host.Database = context.Database;
        Host.Settings = [&settings] { return settings.SettingsVars(); };
        Host.WindowList = [this] { return &Windows; };
        Host.PrivilegeAccess = [this](const QString& privilege) -> std::optional<TAccessType> {
            const auto it = Rights.find(privilege);
            return it == Rights.end() ? atAllAccess : it->second;
        };
        Host.FolderAccess = [](TACLType, int) { return atAllAccess; };
        Host.WorkArea = [] { return nullptr; };
        Host.WriteEventLog = [&context](const QString& message, const QString& where, int type, TFbTransaction* transaction) {
            context.LogEvent(message, where, type, transaction);
        };
        context.Browsers = &Host;
    }
    // Closes the windows still open and lets them go.
    void CloseAll()
    {
        Windows.CloseAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TBrowserHost Host;
    TAppWindowList Windows;
    // The user's right on a privilege (a window's class name); every other
    // one is full access, as the administrator's.
    std::map<QString, TAccessType> Rights;
};

// The program's log of the test, and what escapes the windows' handlers
// shown once in a box as the application's logger shows it.
struct TTestErrorLog {
    TTestErrorLog() { Capture.Logger().ConnectToApplication(); }
    ~TTestErrorLog() { SetUnhandledErrorHandler(nullptr); }
    testing_support::TLogCapture Capture;
};

class ReferenceFormsDbTest : public ReferenceDbTest {
protected:
    void Wire() override { Browsers.Attach(Context, *Settings); }
    void TearDown() override
    {
        Browsers.CloseAll();
        ReferenceDbTest::TearDown();
    }

    TTestBrowserHost Browsers;
    testing_support::TMessageBoxRecorder Boxes;
    TTestErrorLog ErrorLog;
};
