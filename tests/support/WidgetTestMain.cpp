// The tests of windows: the program's QApplication on the offscreen platform.

#include "platform/ui/AppForms.h"
#include "tests/support/TestMain.h"

int main(int argc, char** argv)
{
    return RunTestProgram(argc, argv, [](int& count, char** args) -> std::unique_ptr<QCoreApplication> {
        return std::make_unique<TQtApplication>(count, args);
    });
}
