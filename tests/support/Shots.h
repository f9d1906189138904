#pragma once
// Pictures of windows as a test's steps leave them, written only when
// PABULON_SHOTS names a folder (a run without it makes none).

#include <QApplication>
#include <QDir>
#include <QString>
#include <QWidget>

namespace testing_support {

inline void SaveShot(QWidget* w, const char* name)
{
    const QString folder = qEnvironmentVariable("PABULON_SHOTS");
    if (folder.isEmpty() || !w)
        return;
    QDir().mkpath(folder);
    QApplication::processEvents();
    w->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

} // namespace testing_support
