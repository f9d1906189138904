/*
 * Builds a modal chart dialog with a print toolbar, an options panel and a chart view that takes
 * the remaining height. Run centres and shows it, the first show event fills the chart, and the
 * print button passes the printer set up in the dialog to PrintChart.
 */
#include "dictionaries/framework/controls/AbstChart.h"

#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"

#include <QChartView>
#include <QIcon>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfmAbstChart::TfmAbstChart(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmAbstChart"));
    setWindowTitle(LC("График"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(640, 460);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    tbrChart = new QToolBar(this);
    tbrChart->setObjectName(QStringLiteral("tbrChart"));
    tbPrint = new QToolButton(tbrChart);
    tbPrint->setObjectName(QStringLiteral("tbPrint"));
    tbPrint->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    tbPrint->setText(LC("Печать"));
    tbPrint->setToolTip(LC("Печать"));
    tbrChart->addWidget(tbPrint);
    root->addWidget(tbrChart);
    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    auto* top = new QVBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    pnlOptions = new QWidget(pnlTop);
    pnlOptions->setObjectName(QStringLiteral("pnlOptions"));
    top->addWidget(pnlOptions);
    root->addWidget(pnlTop);
    pnlMain = new QWidget(this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    auto* main = new QVBoxLayout(pnlMain);
    main->setContentsMargins(0, 0, 0, 0);
    pnlRoot = new QWidget(pnlMain);
    pnlRoot->setObjectName(QStringLiteral("pnlRoot"));
    auto* chartLayout = new QVBoxLayout(pnlRoot);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    Chart = new QChartView(pnlRoot);
    Chart->setObjectName(QStringLiteral("Chart"));
    Chart->setRenderHint(QPainter::Antialiasing);
    chartLayout->addWidget(Chart);
    main->addWidget(pnlRoot);
    // Stretch 1 gives this panel all spare height, so enlarging the window enlarges the chart and
    // not the options.
    root->addWidget(pnlMain, 1);
    connect(tbPrint, &QToolButton::clicked, this, [this] { tbPrintClick(); });
    // Comes last so that the whole widget tree exists when the form is translated.
    TranslateForm(this);
}

TfmAbstChart::~TfmAbstChart() = default;

void TfmAbstChart::Run()
{
    // Centred on the screen.
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    ExecModal(*this);
}

void TfmAbstChart::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Filling waits for the first show, when construction is over, and isn't repeated when the
    // dialog is hidden and shown again. The flag is set before the call so that a show event
    // raised during filling can't start a second one.
    if (!FFilled) {
        FFilled = true;
        FillChart();
    }
}

void TfmAbstChart::PrintChart(QPrinter& printer)
{
    // The orientation has to be set before the painter opens the printer, because the page
    // rectangle read below depends on it.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    QSize size = Chart->size();
    // Keeps the chart's proportions: 800 by 400 on a page of 3000 by 2000 gives 3000 by 1500.
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(Chart->rect());
    Chart->render(&painter);
}

void TfmAbstChart::tbPrintClick()
{
    QPrinter printer;
    // Presets landscape for the dialog. PrintChart sets it again, so a portrait choice made there
    // has no effect; cancelling prints nothing.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (ExecModal(dialog) == mrOk)
        PrintChart(printer);
}
