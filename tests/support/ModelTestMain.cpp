// The tests of a model layer: no window system, Qt Core only.

#include "tests/support/TestMain.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return RunTestProgram(argc, argv, [](int& count, char** args) {
        return std::make_unique<QCoreApplication>(count, args);
    });
}
