// Shows the demonstration window of the data grid and the data-aware edits.
//   grid_demo                 the window, until it is closed
//   grid_demo --shot out.png  a picture of the window, then the end
#include "core/Format.h"
#include "platform/ui/AppForms.h"
#include "tests/platform/grid/GridDemoForm.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    TQtApplication app(argc, argv);
    InitFormatSettingsFromLocale();
    TfmGridDemo form;
    form.show();
    const QStringList args = QApplication::arguments();
    const int shot = static_cast<int>(args.indexOf(QStringLiteral("--shot")));
    if (shot > 0 && shot + 1 < args.size()) {
        const QString file = args[shot + 1];
        QTimer::singleShot(800, &form, [&form, file] {
            form.grab().save(file);
            QApplication::quit();
        });
    }
    return app.exec();
}
