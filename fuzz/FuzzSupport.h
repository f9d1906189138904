#pragma once
// What every fuzz target needs (included by exactly one file of each): quiet message boxes, private settings and
// temporary folders, the message table filled, and a way to report a broken
// rule as a crash that libFuzzer keeps.

#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/system/HostInfo.h"
#include "platform/system/SettingsStore.h"

#include <QDir>
#include <QGuiApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz_support {

// A folder of the run's own, made once.
inline const QString& WorkDir()
{
    // Never a folder at the root, where Qt puts one when the system's
    // temporary folder does not exist.
    if (QDir::tempPath().isEmpty() || !QFileInfo(QDir::tempPath()).isDir()) {
        std::fprintf(stderr, "cannot make a private temporary folder: the temporary folder does not exist\n");
        std::exit(2);
    }
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/pabulon-fuzz-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a private temporary folder: %s\n", qPrintable(dir.errorString()));
        std::exit(2);
    }
    static const QString path = dir.path();
    return path;
}

inline void Init()
{
    qputenv("XDG_CONFIG_HOME", (WorkDir() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (WorkDir() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", (WorkDir() + QStringLiteral("/machine")).toUtf8());
    QDir().mkpath(WorkDir() + QStringLiteral("/tmp"));
    qputenv("TMPDIR", (WorkDir() + QStringLiteral("/tmp")).toUtf8());
    SetLCStringDefaults();
    // Laying out text measures it with fonts, which need an application of
    // the graphical kind; the off-screen one draws nowhere. It lives to the
    // end of the process: destroyed at exit it would orphan Qt's font caches.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pabulon-fuzz";
    static char* argv[] = {name, nullptr};
    static auto* app = new QGuiApplication(argc, argv);
    (void)app;
    // The boxes' answers are kept by the application.
    SetMessageBoxHook([](const TMessageBoxRequest&) { return TMsgAnswer::Ok; });
}

// A rule of the code under test does not hold: stop as a crash.
[[noreturn]] inline void Broken(const char* rule)
{
    std::fprintf(stderr, "fuzz rule broken: %s\n", rule);
    std::abort();
}

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace fuzz_support

// libFuzzer's set-up hook, the same for every target.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::Init();
    return 0;
}
