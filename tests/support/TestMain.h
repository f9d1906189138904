#pragma once
// The main of every test executable: a Qt application on the offscreen
// platform, with the user's configuration, data and temporary folders
// pointed into a private folder so that tests never touch the real ones.
// The tests of a model layer run on a QCoreApplication (ModelTestMain.cpp),
// those of windows on the program's QApplication (WidgetTestMain.cpp).

#include <functional>
#include <memory>

class QCoreApplication;

using TTestApplicationMaker = std::function<std::unique_ptr<QCoreApplication>(int& argc, char** argv)>;

// Runs the tests of the command line on the application made; returns the
// exit code of the program.
int RunTestProgram(int argc, char** argv, const TTestApplicationMaker& makeApplication);
