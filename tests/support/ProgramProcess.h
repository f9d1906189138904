#pragma once
// The environment for starting the real program from a test: offscreen,
// with its temporary, configuration, data and runtime folders below the
// test's own folder, so that runs never meet the user's settings or each
// other.

#include <QProcessEnvironment>
#include <QString>

namespace testing_support {

// Makes the folders below `home` and returns the environment.
QProcessEnvironment ProgramEnvironment(const QString& home);

} // namespace testing_support
