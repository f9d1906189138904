// The technology schema editor: the demo line opened from a copy of the
// distribution database up to its canvas painted, and one element dragged
// across a line of 200 elements, each step of the mouse with its repaint.
// The embedded engine; the offscreen platform; wall-clock time.

#include "bench/BenchDb.h"
#include "bench/BenchMain.h"
#include "bench/BenchRuns.h"
#include "bench/BenchWidgetMain.h"
#include "dictionaries/framework/AppContext.h"
#include "technology/forms/TechEditor.h"
#include "technology/forms/TechViewOrFrame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Both benchmarks borrow one database kept for the run and give each window a desk whose answers
// are fixed. The opening case builds and destroys a window in every pass; the dragging case
// prepares one window and a made-up drawing before timing, then feeds it mouse events. Dir is
// declared ahead of Db, so the database object is destroyed before its folder is removed.
// Context.Database captures this, so the object must stay at one address.
struct TEditorDb {
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    TAppContext Context;

    TEditorDb()
    {
        const QString file = Dir.filePath(QStringLiteral("techeditor.fdb"));
        Db = OpenDistributionCopy(file);
        Context.Database = [this] { return Db.get(); };
    }
};

TEditorDb& Shared()
{
    static TEditorDb& db = KeepForRun(std::make_unique<TEditorDb>());
    return db;
}

// Each answer is given at once, so no dialog or menu can halt a run that nobody attends, and the
// fixed screen size keeps the window's view of the screen the same on every machine.
TTechEditorDesk Desk()
{
    TTechEditorDesk desk;
    desk.Screen = [] { return QSize(1920, 1080); };
    desk.ChooseFile = [](TTechFileKind, bool) { return QString(); };
    desk.ChooseColour = [](QColor c) { return c; };
    desk.Popup = [](QMenu*, QPoint) {};
    return desk;
}

void Mouse(QWidget* canvas, QEvent::Type type, QPoint at)
{
    // Qt reports a move with no changed button but with the held ones, and a release with the
    // changed button but none held. Without the held left button a move would not read as a drag.
    QMouseEvent e(type, QPointF(at), QPointF(canvas->mapToGlobal(at)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &e);
}

void BM_OpenDemoLineToPaintedCanvas(benchmark::State& state)
{
    TEditorDb& db = Shared();
    size_t elements = 0;
    for (auto _ : state) {
        TfmTechEditor w(db.Context, Desk(), {});
        w.resize(1300, 800);
        w.show();
        w.InitBrowser();
        w.Canvas()->repaint();
        QApplication::processEvents();
        // Read within the pass, because the window and its drawing are gone when it ends.
        elements = w.Drawing().Elements().size();
    }
    state.counters["elements"] = static_cast<double>(elements);
}
BENCHMARK(BM_OpenDemoLineToPaintedCanvas)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(20));

void BM_DragOneElementAcrossA200ElementLine(benchmark::State& state)
{
    TEditorDb& db = Shared();
    TfmTechEditor w(db.Context, Desk(), {});
    w.resize(1300, 800);
    w.show();
    w.InitBrowser();
    TTechDrawing& d = w.Drawing();
    d.Clear();
    // 160 bunkers over 32 dosing units over 6 mixers, one product.
    std::vector<TEquipment*> dozators;
    std::vector<TEquipment*> mixers;
    for (int m = 0; m < 6; ++m) {
        TEquipment* e = d.Add(TEquipment::Create(ecAmalgamator));
        e->MoveTo({100 + m * 200, 500});
        mixers.push_back(e);
    }
    // 6 mixers, 33 dosing units, 160 bunkers and one product make the 200 elements.
    for (int z = 0; z < 33; ++z) {
        TEquipment* e = d.Add(TEquipment::Create(ecDozator));
        e->MoveTo({20 + z * 38, 300});
        // Units are dealt to the mixers in turn: 33 over 6 gives the first three mixers six units
        // each and the others five.
        TTechDrawing::Link(e, TGlueSide::Bottom, mixers[z % mixers.size()]);
        dozators.push_back(e);
    }
    for (int b = 0; b < 160; ++b) {
        TEquipment* e = d.Add(TEquipment::Create(ecBunker));
        e->SetNumEquipment(b + 1);
        // Two rows of 80: bunker index 80 starts the second row at x 10, y 150.
        e->MoveTo({10 + (b % 80) * 18, 20 + (b / 80) * 130});
        TTechDrawing::Link(e, TGlueSide::Bottom, dozators[b % dozators.size()]);
    }
    TEquipment* product = d.Add(TEquipment::Create(ecFinishedFoods));
    product->MoveTo({640, 650});
    TTechDrawing::Link(mixers.front(), TGlueSide::Bottom, product);
    for (const auto& e : d.Elements())
        e->SetVisible(true);
    QWidget* canvas = w.Canvas();
    w.Canvas()->RefreshCanvas();
    // Pending events are handled here so that the first timed step does not pay for them.
    QApplication::processEvents();
    // The first mixer, dragged by its picture to and fro across the line.
    QPoint at = mixers.front()->PictureRect().center();
    Mouse(canvas, QEvent::MouseButtonPress, at);
    int step = 6;
    for (auto _ : state) {
        // The overshoot is less than one step, so a single reversed step brings the point back
        // inside: 1204 turns to 1198, and the direction then holds.
        if (at.x() > 1200 || at.x() < 60)
            step = -step;
        at += QPoint(step, 0);
        Mouse(canvas, QEvent::MouseMove, at);
        canvas->repaint();
    }
    Mouse(canvas, QEvent::MouseButtonRelease, at);
    state.counters["elements"] = static_cast<double>(d.Elements().size());
}
BENCHMARK(BM_DragOneElementAcrossA200ElementLine)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(300));

} // namespace

int main(int argc, char** argv) { return RunWidgetDatabaseBenchmarks(argc, argv); }
