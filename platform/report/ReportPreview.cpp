/*
 * Shows prepared pages in a dialog with paging, zoom, export and printing. The page widget draws
 * one page at a scale in pixels per millimetre, and the form decides which page and what scale.
 * Page changes run through SetCurrentPage, which clamps the index and brings the page box in line;
 * zoom choices end either in a fixed percentage or in a fit that is worked out again when the
 * window is shown or resized. Dialogs, messages and file names go through the report's services
 * where the program supplies them, else through Qt's own.
 */
#include "platform/report/ReportPreview.h"

#include "platform/base/Exceptions.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportServices.h"

#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace {

// Must stay in ascending order, because ZoomStep takes the first step beyond the present zoom. The
// form also relies on these being the first entries of the zoom box.
const int kZoomSteps[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};
// The limits lie outside the list, so stepping on from 25 gives 10 and from 400 gives 800.
const int kMinZoom = 10;
const int kMaxZoom = 800;

void ShowError(const TfrxReportServices& services, const QString& message)
{
    if (services.ShowError)
        services.ShowError(message);
    else
        qWarning().noquote() << message;
}

// Hands over the exception itself where the program can take it; otherwise its message goes the
// way of ShowError, which ends in the log if that service is not set either.
void ShowFailure(const TfrxReportServices& services, const std::exception& error)
{
    if (services.ShowFailure)
        services.ShowFailure(error);
    else
        ShowError(services, ExceptionMessage(error));
}

} // namespace

QString ExportFolder(const QString& proposed)
{
    // A folder that does not exist would leave the file dialog in the
    // process's working folder (the program's): the user's documents, else home.
    for (const QString& folder : {proposed, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return QDir::homePath();
}

TfrxPageView::TfrxPageView(const TfrxPreparedPages& pages, QWidget* parent) : QWidget(parent), FPages(pages)
{
    // Qt no longer clears the background before painting, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Takes the index as it is; the form clamps it beforehand. Pages may differ in size, so the widget
// is resized along with the change.
void TfrxPageView::SetPage(int index)
{
    FPage = index;
    updateGeometry();
    resize(sizeHint());
    update();
}

void TfrxPageView::SetScale(double pixelsPerMm)
{
    FScale = pixelsPerMm;
    resize(sizeHint());
    update();
}

QSize TfrxPageView::sizeHint() const
{
    if (FPages.IsEmpty())
        return {200, 200};
    const TfrxPreparedPage& page = FPages.Page(FPage);
    // Leaves 10 pixels around the paper on each side. At 96 dpi and 100 percent a page 210 by 297
    // mm gives 794 + 20 by 1123 + 20 pixels.
    return QSize(int(std::lround(page.Width * FScale)) + 20, int(std::lround(page.Height * FScale)) + 20);
}

void TfrxPageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (FPages.IsEmpty())
        return;
    const TfrxPreparedPage& page = FPages.Page(FPage);
    const QRectF paper(10, 10, page.Width * FScale, page.Height * FScale);
    // The shadow is drawn before the paper, which then covers all of it but a 3 pixel edge at the
    // right and bottom.
    painter.fillRect(paper.translated(3, 3), Qt::gray);
    painter.fillRect(paper, Qt::white);
    FPages.RenderPage(FPage, painter, paper);
}

TfrxPreviewForm::TfrxPreviewForm(TfrxReport& report, QWidget* parent)
    : QDialog(parent), FReport(report), FPages(report.PreparedPages())
{
    setObjectName(QStringLiteral("frxPreviewForm"));
    setWindowTitle(report.ShownTitle().isEmpty() ? ReportText(FReport.Services(), TfrxText::PreviewCaption)
                                                 : report.ShownTitle() + QStringLiteral(" - ") + ReportText(FReport.Services(), TfrxText::PreviewCaption));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);

    QAction* print = bar->addAction(ReportText(FReport.Services(), TfrxText::Print));
    print->setObjectName(QStringLiteral("acPrint"));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, [this] { PrintReport(); });

    FExportButton = new QToolButton(bar);
    FExportButton->setObjectName(QStringLiteral("btnExport"));
    FExportButton->setText(ReportText(FReport.Services(), TfrxText::Export));
    FExportButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(FExportButton);
    for (TfrxExportKind kind : ExportKindsOffered()) {
        QAction* a = menu->addAction(ExportKindFilter(kind));
        a->setObjectName(QStringLiteral("acExport") + ExportKindName(kind));
        connect(a, &QAction::triggered, this, [this, kind] { ExportTo(kind); });
    }
    FExportButton->setMenu(menu);
    bar->addWidget(FExportButton);
    bar->addSeparator();

    auto nav = [&](TfrxText text, const char* name, auto step) {
        QAction* a = bar->addAction(ReportText(FReport.Services(), text));
        a->setObjectName(QString::fromLatin1(name));
        // The steps do no range check: prior on the first page yields -1 and next on the last
        // yields the page count, and SetCurrentPage clamps both.
        connect(a, &QAction::triggered, this, [this, step] { SetCurrentPage(step(CurrentPage())); });
    };
    nav(TfrxText::FirstPage, "acFirst", [](int) { return 0; });
    nav(TfrxText::PriorPage, "acPrior", [](int p) { return p - 1; });
    FPageEdit = new QSpinBox(bar);
    FPageEdit->setObjectName(QStringLiteral("edtPage"));
    FPageEdit->setRange(1, std::max(1, PageCount()));
    bar->addWidget(FPageEdit);
    FPageCount = new QLabel(bar);
    bar->addWidget(FPageCount);
    // Connected after setRange, which lifts the box from its initial 0 to 1. That signal would
    // otherwise call SetCurrentPage before the page widget exists.
    connect(FPageEdit, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) { SetCurrentPage(v - 1); });
    nav(TfrxText::NextPage, "acNext", [](int p) { return p + 1; });
    nav(TfrxText::LastPage, "acLast", [this](int) { return PageCount() - 1; });
    bar->addSeparator();

    FZoom = new QComboBox(bar);
    FZoom->setObjectName(QStringLiteral("cbxZoom"));
    FZoom->setToolTip(ReportText(FReport.Services(), TfrxText::Zoom));
    FZoom->setEditable(true);
    // A typed percentage is applied but not added to the list, which keeps the entries at their
    // fixed indexes.
    FZoom->setInsertPolicy(QComboBox::NoInsert);
    FZoom->setMinimumContentsLength(16);
    // Each entry carries its percentage as data; the two fits carry -1 and -2, which no percentage
    // can equal.
    for (int z : kZoomSteps)
        FZoom->addItem(QStringLiteral("%1%").arg(z), z);
    FZoom->addItem(ReportText(FReport.Services(), TfrxText::PageWidth), -1);
    FZoom->addItem(ReportText(FReport.Services(), TfrxText::WholePage), -2);
    bar->addWidget(FZoom);
    // This signal comes from the user's choice only, not from setCurrentIndex, so code that
    // selects an entry has to apply it as well.
    connect(FZoom, qOverload<int>(&QComboBox::activated), this, [this](int i) { ApplyZoomChoice(i); });
    connect(FZoom->lineEdit(), &QLineEdit::returnPressed, this, [this] { ApplyTypedZoom(); });
    auto zoomKey = [&](const QKeySequence& key, const char* name, int steps) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        // The action belongs to the form and not to the bar, so the shortcut works without a
        // button.
        addAction(a);
        connect(a, &QAction::triggered, this, [this, steps] { ZoomStep(steps); });
    };
    zoomKey(QKeySequence::ZoomIn, "acZoomIn", 1);
    zoomKey(QKeySequence::ZoomOut, "acZoomOut", -1);
    bar->addSeparator();
    QAction* close = bar->addAction(ReportText(FReport.Services(), TfrxText::Close));
    close->setObjectName(QStringLiteral("acClose"));
    connect(close, &QAction::triggered, this, &QDialog::accept);

    FScroll = new QScrollArea(this);
    FScroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FScroll->setBackgroundRole(QPalette::Dark);
    FView = new TfrxPageView(FPages, FScroll);
    FScroll->setWidget(FView);
    // Wheel events that the page widget does not take reach the viewport, and the filter sees them
    // before the scroll area scrolls.
    FScroll->viewport()->installEventFilter(this);
    layout->addWidget(FScroll);

    // Most of the screen, so that a fitted page is readable.
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // A screen 1920 by 1080 free gives 1440 by 1020. The outer minimum keeps the width on a small
    // screen: 800 wide gives 760, not 900.
    resize(std::min(avail.width() - 40, std::max(900, avail.width() * 3 / 4)), std::max(400, avail.height() - 60));
    // The entry after the zoom steps is the page width, so the form opens fitted to it. The
    // viewport has no final size yet, and showEvent fits again.
    FZoom->setCurrentIndex(int(std::size(kZoomSteps)));
    ApplyZoomChoice(FZoom->currentIndex());
    // Reads the current page from the page widget, so it has to come after that is made.
    UpdateNavigation();
}

int TfrxPreviewForm::ShowModal()
{
    if (FReport.Services().ExecModal)
        return FReport.Services().ExecModal(*this);
    return exec();
}

int TfrxPreviewForm::PageCount() const
{
    return FPages.Count();
}

QStringList TfrxPreviewForm::PageTexts(int index) const
{
    return FPages.PageTexts(index);
}

int TfrxPreviewForm::CurrentPage() const
{
    return FView->PageIndex();
}

void TfrxPreviewForm::SetCurrentPage(int index)
{
    if (PageCount() == 0)
        return;
    index = std::clamp(index, 0, PageCount() - 1);
    // The page is redrawn only if it changes, but the page box is refreshed in either case, as
    // what it shows may differ from the clamped index.
    if (index != FView->PageIndex())
        FView->SetPage(index);
    UpdateNavigation();
}

void TfrxPreviewForm::UpdateNavigation()
{
    // Without the block, setting the value would call SetCurrentPage, which comes back here.
    const QSignalBlocker block(FPageEdit);
    // The box counts from 1, and with no pages its range is 1 to 1, since a spin box cannot be
    // empty.
    FPageEdit->setRange(1, std::max(1, PageCount()));
    FPageEdit->setValue(CurrentPage() + 1);
    FPageCount->setText(QLatin1Char(' ') + ReportText(FReport.Services(), TfrxText::PageOf).arg(CurrentPage() + 1).arg(PageCount()) + QLatin1Char(' '));
}

double TfrxPreviewForm::BaseScale() const
{
    // Pixels per millimetre at 100 percent: 96 dpi gives about 3.78.
    return logicalDpiX() / 25.4;
}

void TfrxPreviewForm::SetZoom(int percent)
{
    // Ends any fit, so that later resizing of the window leaves the percentage alone.
    FFitMode = 0;
    percent = std::clamp(percent, kMinZoom, kMaxZoom);
    FView->SetScale(BaseScale() * percent / 100.0);
    // The box shows the zoom: a step of its list, or the percentage typed in.
    const QSignalBlocker block(FZoom);
    const int index = FZoom->findData(percent);
    if (index >= 0) {
        FZoom->setCurrentIndex(index);
    } else {
        // A percentage outside the list, such as 110, is only written into the box and selects no
        // entry.
        FZoom->setEditText(QStringLiteral("%1%").arg(percent));
    }
}

// Moves to the next listed zoom above or below. From a fitted zoom of 134 percent, one step up
// gives 150 and one down 125.
void TfrxPreviewForm::ZoomStep(int steps)
{
    // Larger counts are walked one step at a time, each from the zoom the last one set. For 3, two
    // calls are made here and the third step is done below.
    for (; steps > 1; --steps)
        ZoomStep(1);
    for (; steps < -1; ++steps)
        ZoomStep(-1);
    const int now = int(std::lround(Zoom() * 100));
    int target = now;
    if (steps > 0) {
        for (int z : kZoomSteps)
            if (z > now) {
                target = z;
                break;
            }
        if (target == now)
            target = kMaxZoom;
    } else if (steps < 0) {
        for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
            if (*it < now) {
                target = *it;
                break;
            }
        if (target == now)
            target = kMinZoom;
    }
    SetZoom(target);
}

bool TfrxPreviewForm::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl and the wheel zoom; the wheel alone scrolls.
    if (watched == FScroll->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // The angle comes in eighths of a degree, 120 for a usual wheel notch. Fine wheels
            // send smaller parts, which are summed until they make a step: four events of 30 zoom
            // once.
            FWheelAngle += wheel->angleDelta().y();
            const int steps = FWheelAngle / 120;
            if (steps != 0) {
                // Keeps the rest for the next event: 150 makes one step and leaves 30. Division
                // rounds toward zero, so turning back works alike, with -150 giving -1 and leaving
                // -30.
                FWheelAngle -= steps * 120;
                ZoomStep(steps);
            }
            // Taken even when no full step was reached, or the page would scroll while Ctrl is
            // held.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Accepts a whole number with or without the percent sign; SetZoom brings it into range. Other
// text, such as the name of a fit, applies the list's selected entry again.
void TfrxPreviewForm::ApplyTypedZoom()
{
    QString text = FZoom->currentText().trimmed();
    text.remove(QLatin1Char('%'));
    bool ok = false;
    const int percent = text.trimmed().toInt(&ok);
    if (ok && percent > 0)
        SetZoom(percent);
    else
        ApplyZoomChoice(FZoom->currentIndex());
}

double TfrxPreviewForm::Zoom() const
{
    return FView->Scale() / BaseScale();
}

void TfrxPreviewForm::ShowFitMode(int value)
{
    const QSignalBlocker block(FZoom);
    FZoom->setCurrentIndex(FZoom->findData(value));
}

void TfrxPreviewForm::FitPageWidth()
{
    // Mode and box are set even with no pages, so what the box shows agrees with the mode in
    // force.
    FFitMode = 1;
    ShowFitMode(-1);
    if (PageCount() == 0)
        return;
    // The 24 pixels are the 20 of the margins around the paper and 4 to spare, so the page fits
    // without a horizontal scroll bar.
    const double width = FScroll->viewport()->width() - 24;
    // The lower limit keeps the scale positive when the viewport is narrower than the margins.
    FView->SetScale(std::max(0.5, width / FPages.Page(CurrentPage()).Width));
}

void TfrxPreviewForm::FitWholePage()
{
    FFitMode = 2;
    ShowFitMode(-2);
    if (PageCount() == 0)
        return;
    const TfrxPreparedPage& page = FPages.Page(CurrentPage());
    const double sx = (FScroll->viewport()->width() - 24) / page.Width;
    const double sy = (FScroll->viewport()->height() - 24) / page.Height;
    // The tighter side decides. In a viewport 1024 by 824, a page 210 by 297 gets 800 / 297, about
    // 2.69, rather than 1000 / 210.
    FView->SetScale(std::max(0.5, std::min(sx, sy)));
}

void TfrxPreviewForm::ApplyZoomChoice(int index)
{
    const int value = FZoom->itemData(index).toInt();
    if (value == -1)
        FitPageWidth();
    else if (value == -2)
        FitWholePage();
    else
        SetZoom(value);
}

void TfrxPreviewForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The viewport has its real size only now.
    if (FFitMode == 1)
        FitPageWidth();
    else if (FFitMode == 2)
        FitWholePage();
}

void TfrxPreviewForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A fit follows the window as its size changes; in mode 0 the fixed percentage stays.
    if (FFitMode == 1)
        FitPageWidth();
    else if (FFitMode == 2)
        FitWholePage();
}

void TfrxPreviewForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown: SetCurrentPage(CurrentPage() + 1); return;
    case Qt::Key_PageUp: SetCurrentPage(CurrentPage() - 1); return;
    case Qt::Key_Home:
        if (event->modifiers() & Qt::ControlModifier) {
            SetCurrentPage(0);
            return;
        }
        // Home and End without Ctrl are left to the dialog, as are the keys not handled here.
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) {
            SetCurrentPage(PageCount() - 1);
            return;
        }
        break;
    default: break;
    }
    QDialog::keyPressEvent(event);
}

// Without a filter list from the program, all kinds are offered. With one, names that match no
// kind are skipped and a kind listed twice appears once.
std::vector<TfrxExportKind> TfrxPreviewForm::ExportKindsOffered() const
{
    if (!FReport.Services().ExportFilters)
        return ExportKinds();
    // The program's filters in its order, those this engine writes.
    std::vector<TfrxExportKind> kinds;
    for (const TfrxExportFilterInfo& f : FReport.Services().ExportFilters()) {
        TfrxExportKind kind;
        if (ExportKindFromName(f.Kind, kind) && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            kinds.push_back(kind);
    }
    return kinds;
}

// Returns true only after the file was written. A cancel, in the file dialog or during the export,
// gives false without a message, while a failure is reported first.
bool TfrxPreviewForm::ExportTo(TfrxExportKind kind)
{
    if (PageCount() == 0) {
        ShowError(FReport.Services(), ReportText(FReport.Services(), TfrxText::NoPages));
        return false;
    }
    // The folder and name the program proposes for this kind.
    QString folder, name = FReport.ShownTitle();
    if (FReport.Services().ExportFilters) {
        for (const TfrxExportFilterInfo& f : FReport.Services().ExportFilters()) {
            TfrxExportKind k;
            if (!ExportKindFromName(f.Kind, k) || k != kind)
                continue;
            // A bare name until the user chose a file; then that file's path.
            const QFileInfo file(f.FileName);
            const bool chosen = file.isAbsolute();
            // The folder may still be empty here, or not exist; ExportFolder replaces it below.
            folder = chosen ? file.path() : f.DefaultPath;
            if (!f.FileName.isEmpty())
                name = chosen ? file.completeBaseName() : f.FileName;
            break;
        }
    }
    folder = ExportFolder(folder);
    if (name.isEmpty())
        name = FReport.ShownTitle();
    if (name.isEmpty())
        name = QStringLiteral("report");
    // The title may hold characters that cannot stand in a file name. A slash would even be read
    // as a folder, so "Sales 1/2" becomes "Sales 1_2".
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    const QString ext = ExportKindExtension(kind);
    // A name that already carries the extension loses it here, since it is added again for the
    // proposal and would otherwise stand twice.
    if (name.endsWith(ext, Qt::CaseInsensitive))
        name.chop(ext.size());
    const QString proposed = QDir(folder).filePath(name + ext);
    const QString caption = ReportText(FReport.Services(), TfrxText::ExportCaption).arg(ExportKindName(kind));
    const QString filter = ExportKindFilter(kind) + QStringLiteral(";;") + ReportText(FReport.Services(), TfrxText::AllFiles) + QStringLiteral(" (*)");
    QString fileName = FReport.Services().AskFileName ? FReport.Services().AskFileName(this, caption, proposed, filter)
                                                    : QFileDialog::getSaveFileName(this, caption, proposed, filter);
    if (fileName.isEmpty())
        return false;
    // A suffix the user typed is kept, even one that differs from the kind's; the format written
    // follows the chosen kind, not the name.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += ext;
    try {
        // Handlers are tried in order, so EAbort stands first and ends quietly.
        ExportReport(FPages, kind, fileName, FReport.ShownTitle());
    } catch (const EAbort&) {
        return false; // the user's cancel
    } catch (const std::exception& e) {
        ShowError(FReport.Services(), ReportText(FReport.Services(), TfrxText::ExportFailed).arg(ExceptionMessage(e)));
        return false;
    }
    if (FReport.Services().ExportDone)
        FReport.Services().ExportDone(ExportKindName(kind), fileName);
    return true;
}

bool TfrxPreviewForm::PrintReport()
{
    if (PageCount() == 0)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FReport.ShownTitle());
    // Printer pages count from 1, those of the prepared report from 0.
    printer.setFromTo(1, PageCount());
    bool accepted = false;
    if (FReport.Services().AskPrinter) {
        accepted = FReport.Services().AskPrinter(this, printer);
    } else {
        QPrintDialog dialog(&printer, this);
        dialog.setMinMax(1, PageCount());
        accepted = (FReport.Services().ExecModal ? FReport.Services().ExecModal(dialog) : dialog.exec()) == QDialog::Accepted;
    }
    if (!accepted)
        return false;
    int from = 0, to = PageCount() - 1;
    // A first page of 0 means that no range was set, and then all pages print. A range of 2 to 3
    // becomes the indexes 1 to 2.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage() - 1;
        to = printer.toPage() - 1;
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        // Prints the page shown in the preview, which the printer itself does not know.
        from = to = CurrentPage();
    }
    try {
        PrintPreparedPages(FPages, printer, from, to);
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        ShowFailure(FReport.Services(), e);
        return false;
    }
    return true;
}
