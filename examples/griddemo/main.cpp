// Shows the demonstration window of the data grid and the data-aware edits.
//   grid_demo                    the window, until it is closed
//   grid_demo --shot out.png     a picture of the window, then the end
//   grid_demo --screen out.png   a picture of the whole screen with the
//                                drop-down of a key-list cell open, then the end
#include "platform/base/Format.h"
#include "platform/grid/DBGridEh.h"
#include "platform/ui/AppForms.h"
#include "tests/platform/grid/GridDemoForm.h"

#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

int main(int argc, char** argv)
{
    TQtApplication app(argc, argv);
    InitFormatSettingsFromLocale();
    TfmGridDemo form;
    form.move(0, 0);
    form.show();
    form.dgrRaw->setFocus();
    const QStringList args = QApplication::arguments();
    const int shot = static_cast<int>(args.indexOf(QStringLiteral("--shot")));
    const int screen = static_cast<int>(args.indexOf(QStringLiteral("--screen")));
    if (shot > 0 && shot + 1 < args.size()) {
        const QString file = args[shot + 1];
        QTimer::singleShot(800, &form, [&form, file] {
            // Scrolled sideways: the frozen columns stay, the recipes come into view.
            form.dgrRaw->horizontalScrollBar()->setValue(form.dgrRaw->horizontalScrollBar()->maximum() / 2);
            form.dgrRaw->SetSelectedIndex(form.dgrRaw->FindFieldColumn(QStringLiteral("RCP3_PERCENT"))->Index());
            form.grab().save(file);
            QApplication::quit();
        });
    } else if (screen > 0 && screen + 1 < args.size()) {
        const QString file = args[screen + 1];
        QTimer::singleShot(500, &form, [&form] {
            form.mdsRaw.MoveBy(3);
            form.dgrRaw->SetSelectedIndex(2);
            form.dgrRaw->ShowEditor();
            if (auto* combo = qobject_cast<QComboBox*>(form.dgrRaw->InplaceEditor()))
                combo->showPopup();
        });
        QTimer::singleShot(1500, &form, [file] {
            QGuiApplication::primaryScreen()->grabWindow(0).save(file);
            QApplication::quit();
        });
    }
    return app.exec();
}
