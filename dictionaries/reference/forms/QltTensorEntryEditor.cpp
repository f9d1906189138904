/*
 * Edits a tensor of nutrient coefficients as a table, one row per nutrient and one column per
 * dose, with a chart of the current row below it. The tensor holds the data and the table is a
 * copy rebuilt from it: a changed cell is written straight to the tensor, while adding or deleting
 * doses or changing the nutrients alters the tensor first and then calls Refresh. The data module
 * reports row and cell changes through one callback, which the widget answers by redrawing the
 * chart. A separate small dialog collects the new doses and hands them over only on OK.
 */
#include "dictionaries/reference/forms/QltTensorEntryEditor.h"

#include "core/Logger.h"
#include "core/database/DataSetHelpers.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/QltTensor.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/forms/QltDict.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBGridEh.h"
#include "platform/base/ScreenCursor.h"

#include <QAction>
#include <QChart>
#include <QGraphicsLineItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QScatterSeries>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

const QString kQltID = QStringLiteral("QLT_ID");
// Marks a table field as a dose column. The dose itself is stored nowhere else in the table, so
// the name is both built from this prefix and parsed back with its length.
const QString kDosePrefix = QStringLiteral("Dose_");


// Gives an empty string when there is no tensor or the tensor has no kind, so the chart title
// needs no checks of its own.
QString KindName(const TAbstQltTensor* tensor)
{
    const TBeast* kind = tensor ? tensor->Beast() : nullptr;
    return kind ? kind->Name() : QString();
}

} // namespace

namespace {

// The slot of the picker in a context.
struct TQltMultiSelect {
    // The default picker is the nutrient dictionary window. Its result is passed on unchanged:
    // false means cancelled.
    TQltMultiSelectHook Pick = [](const TAppContext& context, std::vector<int>& ids) {
        return TfmQltDict::SelectQltList(context, ids);
    };
};

} // namespace

// Returns a reference to the slot held in the context, so assigning to it replaces the picker for
// that context. An empty hook is allowed: UpdateActions then disables the list action and
// EditQltList returns at once.
TQltMultiSelectHook& QltMultiSelectHookOf(const TAppContext& context)
{
    return context.Service<TQltMultiSelect>().Pick;
}

// ---------------------------------------------------------------- TdmQltTensorEntryEditor

TdmQltTensorEntryEditor::TdmQltTensorEntryEditor(QObject* owner) : QObject(owner)
{
    setObjectName(QStringLiteral("dmQltTensorEntryEditor"));
    dsMain = new TDataSource(this);
    dsMain->setObjectName(QStringLiteral("dsMain"));
    dsMain->SetDataSet(&mdsMain);
    // Moving to another row is what redraws the chart; BuildData holds this back while it fills
    // the table.
    mdsMain.AfterScroll = [this](TDataSet*) { RowChanged(); };
}

bool TdmQltTensorEntryEditor::IsCoeffField(const QString& fieldName) { return fieldName.contains(kDosePrefix); }

bool TdmQltTensorEntryEditor::IsCoeffField(const TField* field) { return field && IsCoeffField(field->FieldName()); }

// Must stay the inverse of DoseOfField: dose 50 becomes "Dose_50", and the text after the prefix
// is read back as 50.
QString TdmQltTensorEntryEditor::DoseFieldName(double dose) { return kDosePrefix + FloatToStr(dose); }

// Starts from 0, the value DeleteDose takes as "no dose here". Call it only with names that
// IsCoeffField accepts, as the prefix is cut off by length without being compared.
double TdmQltTensorEntryEditor::DoseOfField(const QString& fieldName)
{
    double dose = 0;
    TryStrToFloat(fieldName.mid(kDosePrefix.size()), dose);
    return dose;
}

void TdmQltTensorEntryEditor::DisableDataSet() { DisableDataSetEvents(&mdsMain); }

void TdmQltTensorEntryEditor::EnableDataSet() { EnableDataSetEvents(&mdsMain); }

// 0 stands for "no nutrient": the table is closed or has no rows.
int TdmQltTensorEntryEditor::CurrQltID() const
{
    return mdsMain.Active() && !mdsMain.IsEmpty() ? mdsMain.FieldByName(kQltID).AsInteger() : 0;
}

// Null when there is no tensor or no current nutrient; ShowChart takes null as a request for an
// empty chart.
TAbstQltTensorValues* TdmQltTensorEntryEditor::CurrentValues() const
{
    const int qltID = CurrQltID();
    return FQltTensor && qltID != 0 ? FQltTensor->GetQltTensorValues(qltID) : nullptr;
}

// Rebuilds the table's structure and rows from the tensor, because the set of dose columns may
// differ each time. Fields from an earlier build must not be used afterwards. A null tensor gives
// an empty table with just the fixed columns.
void TdmQltTensorEntryEditor::BuildData(TAbstQltTensor* tensor)
{
    {
        // The counter silences RowChanged and CoefficientChanged, so filling the table is not
        // taken for user input. Locals are destroyed in reverse order, so the data set events come
        // back on while the counter is still raised.
        const QScopedValueRollback building(FDataBuilding, FDataBuilding + 1);
        DisableDataSet();
        const auto enable = ScopeExit([this] { EnableDataSet(); });
        FQltTensor = tensor;
        mdsMain.Close();
        mdsMain.ClearFields();
        mdsMain.AddField(kQltID, ftInteger);
        mdsMain.AddField(QStringLiteral("SEQ_GROUP_ID"), ftInteger);
        mdsMain.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
        TField& name = mdsMain.AddField(QStringLiteral("QLT_NAME"), ftWideString, 32);
        name.SetDisplayLabel(LCKey(QStringLiteral("NAME")));
        mdsMain.AddField(QStringLiteral("MEASURE_ID"), ftInteger);
        TField& unit = mdsMain.AddField(QStringLiteral("MEASURE_NAME"), ftWideString, 16);
        unit.SetDisplayLabel(LCKey(QStringLiteral("UNITS")));
        std::vector<double> doses;
        if (tensor)
            tensor->GetDoseList(doses, true);
        QString header = LC("Норма ввода");
        if (tensor && tensor->Owner()) {
            if (const TQltDctItem* main = tensor->Owner()->MainQlt())
                header += QLatin1Char(' ') + main->QltName();
            if (const TMeasure* doseUnit = tensor->Owner()->DoseMeasure())
                header += QStringLiteral(", ") + doseUnit->Name();
        }
        for (double dose : doses) {
            TField& f = mdsMain.AddField(DoseFieldName(dose), ftFloat);
            // The text before '|' is the same for each dose, which lets the multi-title grid draw
            // it once as a shared header with the doses beneath.
            f.SetDisplayLabel(header + QLatin1Char('|') + FloatToStr(dose));
            f.OnChange = [this](TField* changed) { CoefficientChanged(changed); };
        }
        mdsMain.CreateDataSet();
        if (tensor) {
            std::vector<std::vector<QVariant>> rows;
            for (const auto& values : tensor->Values()) {
                // Cells are addressed by position, so these indexes must follow the AddField order
                // above. Six fixed fields come first: with doses 50 and 100, their coefficients go
                // to cells 6 and 7. A dose without a point leaves its cell null, which is
                // different from a coefficient of 0.
                std::vector<QVariant> row(static_cast<size_t>(mdsMain.FieldCount()));
                if (const TQltDctItem* qlt = values->Qlt()) {
                    row[0] = values->QltID();
                    row[1] = qlt->SeqGroupID();
                    row[2] = qlt->SequenceID();
                    row[3] = qlt->QltName();
                    const TMeasure* base = qlt->BaseMeasure();
                    row[4] = base ? QVariant(base->ID()) : QVariant();
                    row[5] = base ? QVariant(base->Name()) : QVariant();
                    for (size_t i = 0; i < doses.size(); ++i)
                        if (const TAbstQltTensorValue* point = values->GetByDose(doses[i]))
                            row[6 + i] = point->Coefficient();
                }
                rows.push_back(std::move(row));
            }
            mdsMain.AppendRows(std::move(rows));
        }
        mdsMain.Filtering().SetSortOrder(QStringLiteral("SEQ_GROUP_ID;SEQUENCE_ID"));
        mdsMain.First();
    }
    // Called after the block, once the counter is back down, so a whole rebuild ends in a single
    // notification for the first row.
    RowChanged();
}

void TdmQltTensorEntryEditor::RowChanged()
{
    if (FDataBuilding > 0)
        return;
    if (OnChangeQltTensorValues)
        OnChangeQltTensorValues(CurrentValues());
}

// Passes a changed cell to the tensor at once, without waiting for the row to be posted, then
// reports the nutrient's values so that the chart follows the edit. The dose comes from the field
// name and the nutrient from the current row.
void TdmQltTensorEntryEditor::CoefficientChanged(TField* field)
{
    if (FDataBuilding > 0 || !FQltTensor || !IsCoeffField(field))
        return;
    const int qltID = mdsMain.FieldByName(kQltID).AsInteger();
    if (qltID == 0)
        return;
    FQltTensor->SetCoefficient(qltID, DoseOfField(field->FieldName()), field->Value());
    if (OnChangeQltTensorValues)
        OnChangeQltTensorValues(FQltTensor->GetQltTensorValues(qltID));
}

// Changes the tensor only; the table keeps the column until the next BuildData. True tells the
// caller that a rebuild is needed, false that nothing was deleted.
bool TdmQltTensorEntryEditor::DeleteDose(const TField* field)
{
    if (!FQltTensor || !IsCoeffField(field))
        return false;
    const double dose = DoseOfField(field->FieldName());
    if (dose == 0)
        return false;
    FQltTensor->DeleteDose(dose);
    return true;
}

// ---------------------------------------------------------------- TQltTensorChartView

TQltTensorChartView::TQltTensorChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent)
{
    // Without tracking, Qt sends move events only while a button is held, and the crosshair would
    // not follow the pointer.
    setMouseTracking(true);
    setRenderHint(QPainter::Antialiasing);
}

// Takes a position in view coordinates and maps it step by step: view to scene, scene to chart,
// chart to axis values. Leaving out a step would give wrong numbers once the view and the chart no
// longer share an origin.
QString TQltTensorChartView::PositionText(const QPointF& viewPos) const
{
    const QPointF value = chart()->mapToValue(chart()->mapFromScene(mapToScene(viewPos.toPoint())));
    return Fmt(QStringLiteral(" X: %s  Y: %s"), FormatFloat(QStringLiteral("0.##"), value.x()),
               FormatFloat(QStringLiteral("0.####"), value.y()));
}

// Deleting a graphics item also takes it out of its scene. The pointers are set to null so that
// the next call, which comes with each mouse move, does not delete them twice.
void TQltTensorChartView::ClearCrosshair()
{
    delete FLineX;
    delete FLineY;
    FLineX = FLineY = nullptr;
    FLastPos = {-1, -1};
}

void TQltTensorChartView::mouseMoveEvent(QMouseEvent* event)
{
    QChartView::mouseMoveEvent(event);
    // The old lines go before the early returns below, so they also vanish when the mode is
    // switched off or the pointer leaves the plot area.
    ClearCrosshair();
    if (!ShowXY)
        return;
    const QPointF scenePos = mapToScene(event->position().toPoint());
    const QRectF area = chart()->plotArea();
    const QPointF chartPos = chart()->mapFromScene(scenePos);
    if (!area.contains(chartPos))
        return;
    const QPen pen(QColor(0, 0, 128), 1);
    // The plot area is in chart coordinates but the lines belong to the scene, so both ends of
    // each line are mapped back. One line spans the plot's height at the pointer's x, the other
    // its width at the pointer's y.
    FLineX = scene()->addLine(QLineF(chart()->mapToScene(QPointF(chartPos.x(), area.top())),
                                     chart()->mapToScene(QPointF(chartPos.x(), area.bottom()))), pen);
    FLineY = scene()->addLine(QLineF(chart()->mapToScene(QPointF(area.left(), chartPos.y())),
                                     chart()->mapToScene(QPointF(area.right(), chartPos.y()))), pen);
    FLastPos = event->position();
    if (OnPosition)
        OnPosition(PositionText(FLastPos));
}

// Shows the values at the pointer even when the crosshair mode is off. The event is accepted here
// and not passed to the base class.
void TQltTensorChartView::mouseDoubleClickEvent(QMouseEvent* event)
{
    AppMessageBox(PositionText(event->position()), CONFMSG_INFO);
    event->accept();
}

void TQltTensorChartView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        setCursor(Qt::PointingHandCursor);
    QChartView::mousePressEvent(event);
}

void TQltTensorChartView::mouseReleaseEvent(QMouseEvent* event)
{
    unsetCursor();
    QChartView::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------- TfmQltTensorEntryEditor

TfmQltTensorEntryEditor::TfmQltTensorEntryEditor(const TAppContext& context, QWidget* owner, TAbstQltTensor* tensor,
                                                 bool readOnly)
    : QWidget(owner), FContext(context), FFormReadOnly(readOnly), FQltTensor(tensor)
{
    setObjectName(QStringLiteral("fmQltTensorEntryEditor"));
    setWindowTitle(QStringLiteral("fmQltTensorEntryEditor"));
    FDM = std::make_unique<TdmQltTensorEntryEditor>();
    // Set before the chart objects exist, which works because nothing fires it until Refresh runs
    // at the end of the constructor.
    FDM->OnChangeQltTensorValues = [this](TAbstQltTensorValues* values) { ShowChart(values); };

    const auto action = [this](const char* name, const QString& caption, const QKeySequence& key = {}) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            // The shortcut works only while the focus is in this widget or its children, so Insert
            // and F2 stay free for the rest of the window.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        addAction(a);
        return a;
    };
    acAddCol = action("acAddCol", QStringLiteral("Добавить колонки"), QKeySequence(Qt::Key_Insert));
    // Has no shortcut of its own: the grid's key handler deals with Delete, because there it can
    // tell whether a cell is being edited.
    acDelCol = action("acDelCol", QStringLiteral("Удалить колонку"));
    acDelCol->setIconText(LC("Удалить колонку (Del)"));
    acEditQltList = action("acEditQltList", QStringLiteral("Изменить список показателей"), QKeySequence(Qt::Key_F2));
    acChartShowLabels = action("acChartShowLabels", QStringLiteral("Показать значения"));
    acChartZoomIn = action("acChartZoomIn", QStringLiteral("Увеличить"));
    acChartZoomOut = action("acChartZoomOut", QStringLiteral("Уменьшить"));
    acChartZoomDef = action("acChartZoomDef", QStringLiteral("Восстановить масштаб"));
    acChartShowXY = action("acChartShowXY", QStringLiteral("Определить значения X, Y"));
    acChartVisible = action("acChartVisible", QStringLiteral("Показать график"));
    for (QAction* a : {acChartShowLabels, acChartShowXY, acChartVisible})
        a->setCheckable(true);
    // Checked before the toggled signal is connected, so no handler runs here; showEvent applies
    // the state to the chart panel.
    acChartVisible->setChecked(true);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    tbrMain = new QToolBar(QStringLiteral("Панель управления"), this);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    tbrMain->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tbrMain->addActions({acAddCol, acDelCol, acEditQltList});
    tbrMain->addSeparator();
    tbrMain->addAction(acChartVisible);
    root->addWidget(tbrMain);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splChart"));
    dgrQltTensor = new TDBGridEh(splitter);
    dgrQltTensor->setObjectName(QStringLiteral("dgrQltTensor"));
    dgrQltTensor->SetDataSource(FDM->dsMain);
    // With whole-row selection off there is a selected column, which decides whether a column can
    // be deleted and which one.
    dgrQltTensor->SetOption(dgRowSelect, false);
    // The dose columns share one header above their doses.
    dgrQltTensor->Titles().SetUseMultiTitle(true);
    dgrQltTensor->SetEditing(!readOnly);
    dgrQltTensor->SetReadOnly(readOnly);
    // Setting key to 0 marks it as handled. Escape cancels an edit in progress, and Delete removes
    // the column only when no edit is under way, so in an open cell it still erases text. Enter
    // posts the row but keeps its key value.
    dgrQltTensor->Events().OnKeyDown = [this](TDBGridEh*, int& key, Qt::KeyboardModifiers) {
        RunReported([&] {
            if (key == Qt::Key_Escape && FDM->mdsMain.IsEditing()) {
                key = 0;
                CancelAndAbort(&FDM->mdsMain);
            } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                PostIfEditing(&FDM->mdsMain);
            } else if (key == Qt::Key_Delete && !FDM->mdsMain.IsEditing() && acDelCol->isEnabled()) {
                key = 0;
                DeleteColumn();
            }
        });
    };
    // Whether the column can be deleted depends on the selected column, so the actions are renewed
    // on each column change.
    dgrQltTensor->Events().OnColEnter = [this](TDBGridEh* g) {
        UpdateGridEditingForColumn(g);
        UpdateActions();
    };

    pnlChart = new QWidget(splitter);
    pnlChart->setObjectName(QStringLiteral("pnlChart"));
    auto* chartLayout = new QVBoxLayout(pnlChart);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(0);
    tbrChart = new QToolBar(QStringLiteral("График"), pnlChart);
    tbrChart->setObjectName(QStringLiteral("tbrChart"));
    tbrChart->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tbrChart->addActions({acChartShowLabels, acChartZoomIn, acChartZoomOut, acChartZoomDef, acChartShowXY});
    chartLayout->addWidget(tbrChart);

    Chart = new QChart;
    Chart->setObjectName(QStringLiteral("Chart"));
    srcPoint = new QScatterSeries;
    srcPoint->setObjectName(QStringLiteral("srcPoint"));
    srcPoint->setName(QStringLiteral("Нормативные значения"));
    srcPoint->setMarkerSize(9);
    srcLine = new QLineSeries;
    srcLine->setObjectName(QStringLiteral("srcLine"));
    srcLine->setName(QStringLiteral("Рассчитанные значения"));
    srcLine->setPointLabelsFormat(QStringLiteral("@xPoint; @yPoint"));
    Chart->addSeries(srcLine);
    Chart->addSeries(srcPoint);
    axBottom = new QValueAxis;
    axBottom->setTitleText(QStringLiteral("Дозировка г/т"));
    axLeft = new QValueAxis;
    axLeft->setTitleText(QStringLiteral("Питательность"));
    Chart->addAxis(axBottom, Qt::AlignBottom);
    Chart->addAxis(axLeft, Qt::AlignLeft);
    // Both the series and the axes must already belong to the chart, or Qt refuses to attach them.
    // Sharing the two axes puts the points and the line on the same scale.
    for (QAbstractSeries* s : Chart->series()) {
        s->attachAxis(axBottom);
        s->attachAxis(axLeft);
    }
    Chart->legend()->setAlignment(Qt::AlignBottom);
    ChartView = new TQltTensorChartView(Chart, pnlChart);
    ChartView->setObjectName(QStringLiteral("ChartView"));
    chartLayout->addWidget(ChartView, 1);
    sbrChart = new QStatusBar(pnlChart);
    sbrChart->setObjectName(QStringLiteral("sbrChart"));
    sbrValues = new QLabel(QStringLiteral("Значения"), sbrChart);
    sbrXY = new QLabel(sbrChart);
    sbrChart->addWidget(sbrValues);
    sbrChart->addWidget(sbrXY, 1);
    sbrChart->setSizeGripEnabled(false);
    sbrChart->hide();
    chartLayout->addWidget(sbrChart);
    ChartView->OnPosition = [this](const QString& text) { sbrXY->setText(text); };
    splitter->addWidget(dgrQltTensor);
    splitter->addWidget(pnlChart);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({200, 320});
    root->addWidget(splitter, 1);

    connect(acAddCol, &QAction::triggered, this, [this] { RunReported([this] { AddColumns(); }); });
    connect(acDelCol, &QAction::triggered, this, [this] { RunReported([this] { DeleteColumn(); }); });
    connect(acEditQltList, &QAction::triggered, this, [this] { RunReported([this] { EditQltList(); }); });
    connect(acChartShowLabels, &QAction::toggled, this, [this](bool on) { srcLine->setPointLabelsVisible(on); });
    connect(acChartZoomIn, &QAction::triggered, this, [this] { Chart->zoom(1.1); });
    connect(acChartZoomOut, &QAction::triggered, this, [this] { Chart->zoom(0.9); });
    connect(acChartZoomDef, &QAction::triggered, this, [this] { Chart->zoomReset(); });
    connect(acChartShowXY, &QAction::toggled, this, [this](bool on) {
        ChartView->ShowXY = on;
        sbrChart->setVisible(on);
    });
    connect(acChartVisible, &QAction::toggled, this, [this](bool on) { pnlChart->setVisible(on); });

    // Must come after the grid, series, axes and actions are created: it fills the table, draws
    // the chart and updates the actions, so it touches all of them.
    Refresh(tensor, false);
    TranslateForm(this);
}

// The data module is a member and is destroyed before the QWidget base deletes the child grid.
// Without the detach the grid would still point at a data source that is gone.
TfmQltTensorEntryEditor::~TfmQltTensorEntryEditor()
{
    // The grid lets go of the table before the data module goes.
    dgrQltTensor->SetDataSource(nullptr);
}

// Shows the given tensor, rebuilding table, columns and chart. With savePos the position is kept
// as a nutrient key and a field name, since row and column numbers may shift when nutrients or
// doses change. Both must be read before BuildData, which discards the old rows and fields.
void TfmQltTensorEntryEditor::Refresh(TAbstQltTensor* tensor, bool savePos)
{
    const auto cursor = HourGlassScope();
    FQltTensor = tensor;
    if (savePos) {
        FRowStorageID = FDM->CurrQltID();
        const TField* field = dgrQltTensor->SelectedField();
        FColStorageID = field ? field->FieldName() : QString();
    } else {
        FRowStorageID = 0;
        FColStorageID.clear();
    }
    {
        const QScopedValueRollback building(FDataBuilding, FDataBuilding + 1);
        // The grid's columns go first because BuildData removes the fields they show.
        dgrQltTensor->Columns().Clear();
        FDM->BuildData(tensor);
        AddGridColumn(dgrQltTensor, QStringLiteral("QLT_NAME"), {}, 0, 0, true, false, 160);
        TColumnEh* unit = AddGridColumn(dgrQltTensor, QStringLiteral("MEASURE_NAME"), {}, 0, 0, true, false, 60);
        unit->SetAlignment(Qt::AlignCenter);
        // Dose columns are added in the table's field order. They can be edited unless the form is
        // read-only, while the name and unit columns never can.
        for (const auto& f : FDM->mdsMain.Fields())
            if (TdmQltTensorEntryEditor::IsCoeffField(f.get()))
                AddGridColumn(dgrQltTensor, f->FieldName(), {}, 0, 0, FFormReadOnly, false, 70);
    }
    if (FRowStorageID != 0)
        FDM->mdsMain.Locate(QStringLiteral("QLT_ID"), FRowStorageID);
    // A column that no longer exists, such as one just deleted, is not found, and the selection is
    // left as it is.
    if (!FColStorageID.isEmpty())
        if (TColumnEh* column = dgrQltTensor->FindFieldColumn(FColStorageID))
            dgrQltTensor->SetSelectedIndex(column->Index());
    // BuildData has already drawn the first row; this draws the row found by Locate.
    ShowChart(FDM->CurrentValues());
    UpdateActions();
}

// Both parts may be missing: with neither a main nutrient nor a unit the untranslated text is
// "Дозировка, ", and with unit г/т alone it is "Дозировка, г/т".
QString TfmQltTensorEntryEditor::BottomAxisTitle() const
{
    const TAbstQltTensorList* list = FQltTensor ? FQltTensor->Owner() : nullptr;
    const TQltDctItem* main = list ? list->MainQlt() : nullptr;
    const TMeasure* unit = list ? list->DoseMeasure() : nullptr;
    return Fmt(LC("Дозировка%s, %s"), main ? QLatin1Char(' ') + main->QltName() : QString(),
               unit ? unit->Name() : QString());
}

// Clears the chart before the null check, so null leaves it empty instead of showing the previous
// nutrient. Points are drawn at the tensor's doses, the line at steps of 10 between them.
void TfmQltTensorEntryEditor::ShowChart(TAbstQltTensorValues* values)
{
    srcPoint->clear();
    srcLine->clear();
    Chart->setTitle(QString());
    UpdateActions();
    if (!values || !FQltTensor)
        return;
    Chart->setTitle(LC(" Животное") + Fmt(QStringLiteral(" \"%s\"."), KindName(FQltTensor)));
    std::vector<double> doses;
    FQltTensor->GetDoseList(doses, true);
    double maxValue = -10000;
    for (double dose : doses) {
        const QVariant v = values->GetCoefficient(dose);
        // A missing coefficient is drawn as 0, so each dose has a point.
        const double y = v.isNull() ? 0 : v.toDouble();
        srcPoint->append(dose, y);
        maxValue = std::max(maxValue, y);
    }
    // Leaves a tenth of free space on top: a maximum of 20 gives 0 to 22. When the maximum is
    // zero, negative or still the starting value because there are no doses, the axis runs from 0
    // to 1, never an empty or reversed range.
    axLeft->setRange(0, std::max(1.1 * maxValue, 0.0) > 0 ? 1.1 * maxValue : 1.0);
    if (const TQltDctItem* qlt = values->Qlt())
        axLeft->setTitleText(qlt->QltName());
    if (doses.empty())
        return;
    // Takes the first dose as the smallest and the last as the largest, so the list has to be
    // ascending. Doses 50 to 75 give n = 2: the line gets 50, 60 and 70, then 80 from the extra
    // step, which carries it past the last dose. Doses 50 to 55 give n = 0 and the single point
    // 50.
    const double d0 = doses.front();
    const double dN = doses.back();
    const int n = static_cast<int>(std::floor((dN - d0) / 10));
    const auto value = [&](double dose) {
        const QVariant v = values->GetCoefficient(dose);
        return v.isNull() ? 0.0 : v.toDouble();
    };
    for (int i = 0; i <= n; ++i)
        srcLine->append(d0 + 10.0 * i, value(d0 + 10.0 * i));
    if (n > 0)
        srcLine->append(d0 + 10.0 * (n + 1), value(d0 + 10.0 * (n + 1)));
    // Ends where the line ends, or at the last dose when there was no extra step: 80 for doses 50
    // to 75, but 55 for 50 to 55. The axis includes 0 on the left.
    const double right = n > 0 ? d0 + 10.0 * (n + 1) : dN;
    axBottom->setRange(std::min(0.0, d0), right > 0 ? right : 1.0);
    for (double dose : doses)
        maxValue = std::max(maxValue, value(dose));
}

void TfmQltTensorEntryEditor::UpdateActions()
{
    // In read-only mode ApplyReadOnly has the last word; computing the states here would enable
    // the actions again.
    if (FFormReadOnly)
        return;
    const bool hasRows = FDM->mdsMain.Active() && !FDM->mdsMain.IsEmpty();
    acAddCol->setEnabled(FQltTensor && hasRows);
    acDelCol->setEnabled(FQltTensor && TdmQltTensorEntryEditor::IsCoeffField(dgrQltTensor->SelectedField()));
    // Needs no rows, unlike adding doses: choosing nutrients is how an empty table gets its first
    // rows.
    acEditQltList->setEnabled(FQltTensor && QltMultiSelectHookOf(FContext) != nullptr);
}

void TfmQltTensorEntryEditor::ApplyReadOnly()
{
    // Only the chart can be looked at in every way.
    for (QAction* a : {acAddCol, acDelCol, acEditQltList}) {
        a->setEnabled(false);
        // Removes the handlers too: the lambdas were connected with this widget as their context,
        // so this call drops them.
        a->disconnect(this);
        a->setVisible(false);
    }
    for (TDBGridEh* grid : findChildren<TDBGridEh*>()) {
        grid->SetReadOnly(true);
        grid->SetEditing(false);
    }
}

// The axis title and the chart's visibility are renewed on each show. The rest runs once, or the
// view-only text would be added to the window title again every time.
void TfmQltTensorEntryEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    axBottom->setTitleText(BottomAxisTitle());
    pnlChart->setVisible(acChartVisible->isChecked());
    if (FShownOnce)
        return;
    FShownOnce = true;
    if (FFormReadOnly) {
        setWindowTitle(windowTitle() + QLatin1Char(' ') + LCKey(QStringLiteral("VIEW_ONLY_MSG")));
        ApplyReadOnly();
    }
}

void TfmQltTensorEntryEditor::AddColumns()
{
    if (FFormReadOnly || !FQltTensor)
        return;
    // An open edit is posted first, because Refresh rebuilds the table and its rows.
    PostIfEditing(&FDM->mdsMain);
    std::vector<double> doses;
    if (TfmQltTensorDoseDlg::ShowDialog(doses, 1) != mrOk)
        return;
    FQltTensor->AddDoses(doses);
    Refresh(FQltTensor, true);
}

void TfmQltTensorEntryEditor::DeleteColumn()
{
    if (FFormReadOnly || !FQltTensor)
        return;
    const TField* field = dgrQltTensor->SelectedField();
    if (!TdmQltTensorEntryEditor::IsCoeffField(field))
        return;
    if (AppMessageBox(LC("Вы действительно хотите удалить колонку?"), CONFMSG_QUESTION) != TMsgAnswer::Yes)
        return;
    PostIfEditing(&FDM->mdsMain);
    // The field is used before Refresh, which destroys it along with the other fields of the
    // table.
    if (FDM->DeleteDose(field))
        Refresh(FQltTensor, true);
}

void TfmQltTensorEntryEditor::EditQltList()
{
    if (FFormReadOnly || !FQltTensor || !QltMultiSelectHookOf(FContext))
        return;
    PostIfEditing(&FDM->mdsMain);
    // The picker works on a copy of the keys, so cancelling leaves the tensor untouched.
    std::vector<int> ids = FQltTensor->QltIDs();
    if (!QltMultiSelectHookOf(FContext)(FContext, ids))
        return;
    // Only nutrients the dictionary knows.
    const TQltDct* qlts = FContext.Dct<TQltDct>(OwnedDct::QltDct);
    ids.erase(std::remove_if(ids.begin(), ids.end(), [&](int id) { return !qlts || !qlts->GetByID(id); }), ids.end());
    // Gets the complete wanted list, kept nutrients included, not just the new ones. The filter
    // above preserves the picker's order.
    FQltTensor->SynchronizeQltList(ids);
    Refresh(FQltTensor, true);
}

// ---------------------------------------------------------------- TfmQltTensorDoseDlg

TfmQltTensorDoseDlg::TfmQltTensorDoseDlg(QWidget* parent) : TfmAppDlg(parent)
{
    setObjectName(QStringLiteral("fmQltTensorDoseDlg"));
    DlgCapt = QStringLiteral("Добавить колонки с дозами");
    setWindowTitle(DlgCapt);
    auto* layout = new QVBoxLayout(InfoPanel);
    auto* top = new QHBoxLayout;
    lblDoseCount = new QLabel(QStringLiteral("Число новых колонок:"), InfoPanel);
    lblDoseCount->setObjectName(QStringLiteral("lblDoseCount"));
    edtDoseCount = new QSpinBox(InfoPanel);
    edtDoseCount->setObjectName(QStringLiteral("edtDoseCount"));
    // The spin box also limits the count given to ShowDialog: 0 would open with 1 row and 20 with
    // 10.
    edtDoseCount->setRange(1, 10);
    acAddColumns = new QAction(QStringLiteral("Применить"), this);
    acAddColumns->setObjectName(QStringLiteral("acAddColumns"));
    auto* apply = new QPushButton(acAddColumns->text(), InfoPanel);
    apply->setObjectName(QStringLiteral("btnAddColumns"));
    // Keeps Enter from pressing this button while the user is typing doses in the grid.
    apply->setAutoDefault(false);
    connect(apply, &QPushButton::clicked, acAddColumns, &QAction::trigger);
    connect(acAddColumns, &QAction::triggered, this, [this] { RunReported([this] { ApplyRowCount(); }); });
    top->addWidget(lblDoseCount);
    top->addWidget(edtDoseCount);
    top->addWidget(apply);
    top->addStretch();
    layout->addLayout(top);

    mdsMain.AddField(QStringLiteral("ID"), ftInteger).SetDisplayLabel(QStringLiteral("№"));
    TField& value = mdsMain.AddField(QStringLiteral("VALUE"), ftFloat);
    value.SetDisplayLabel(QStringLiteral("Значение дозы г/т"));
    // Accepts only numbers above zero. Other input, such as "0" or "abc", clears the cell with a
    // message; blank text clears it silently. A cleared cell is then caught by the check on OK.
    value.OnSetText = [](TField* f, const QString& text) {
        if (text.trimmed().isEmpty()) {
            f->Clear();
            return;
        }
        double dose = 0;
        if (!TryStrToFloatLoose(text.trimmed(), dose) || dose <= 0) {
            f->Clear();
            AppMessageBox(LC(" Значение должно быть больше нуля."), CONFMSG_ERROR);
            return;
        }
        f->SetValue(dose);
    };
    dsMain = new TDataSource(this);
    dsMain->SetDataSet(&mdsMain);
    dgrDDB = new TDBGridEh(InfoPanel);
    dgrDDB->setObjectName(QStringLiteral("dgrDDB"));
    dgrDDB->SetDataSource(dsMain);
    dgrDDB->SetOption(dgRowSelect, false);
    dgrDDB->SetEditing(true);
    // Rows can be changed but not added or deleted in the grid; their number comes from the spin
    // box alone.
    dgrDDB->SetAllowedOperations(alopUpdateEh);
    AddGridColumn(dgrDDB, QStringLiteral("ID"), {}, 0, 0, true, false, 40);
    AddGridColumn(dgrDDB, QStringLiteral("VALUE"), QStringLiteral("Дозировка"), 0, 0, false, false, 140);
    dgrDDB->Events().OnKeyDown = [this](TDBGridEh*, int& key, Qt::KeyboardModifiers) {
        RunReported([&] {
            if (key == Qt::Key_Escape && mdsMain.IsEditing()) {
                key = 0;
                CancelAndAbort(&mdsMain);
            } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                PostIfEditing(&mdsMain);
                key = 0;
            }
        });
    };
    layout->addWidget(dgrDDB, 1);
    resize(320, 300);
}

// The caller's vector is filled only by a successful OK, so read it only when the result is mrOk.
// The dialog keeps just a pointer to it for the length of this call.
int TfmQltTensorDoseDlg::ShowDialog(std::vector<double>& doses, int defaultCount)
{
    TfmQltTensorDoseDlg dialog;
    dialog.FDoseList = &doses;
    dialog.edtDoseCount->setValue(defaultCount);
    return dialog.ShowDlg(nullptr);
}

// Starts from an empty table with as many blank rows as the spin box says, so the count has to be
// set before this runs.
void TfmQltTensorDoseDlg::PrepareToShow()
{
    if (!mdsMain.Active())
        mdsMain.CreateDataSet();
    mdsMain.EmptyTable();
    ApplyRowCount();
    mdsMain.First();
}

// Matches the number of rows to the spin box and keeps the doses already entered in the rows that
// stay. Rows go from the end and new ones continue the numbering: from 3 rows, 5 adds numbers 4
// and 5, and 2 removes number 3.
void TfmQltTensorDoseDlg::ApplyRowCount()
{
    PostIfEditing(&mdsMain);
    const int wanted = edtDoseCount->value();
    while (mdsMain.RecordCount() > wanted) {
        mdsMain.Last();
        mdsMain.Delete();
    }
    while (mdsMain.RecordCount() < wanted) {
        const int number = mdsMain.RecordCount() + 1;
        mdsMain.Append();
        mdsMain.FieldByName(QStringLiteral("ID")).SetValue(number);
        mdsMain.Post();
    }
}

// Collects into a local list and hands it over after the last row has passed, so a missing dose
// aborts the OK with the caller's list unchanged. The loop moves the table's own cursor, which
// therefore stands on the incomplete row when the message appears.
void TfmQltTensorDoseDlg::bbOKClick()
{
    PostIfEditing(&mdsMain);
    std::vector<double> doses;
    for (mdsMain.First(); !mdsMain.Eof(); mdsMain.Next()) {
        const TField& value = mdsMain.FieldByName(QStringLiteral("VALUE"));
        if (value.IsNull() || value.AsFloat() == 0) {
            AppMessageBox(LC("Укажите значение дозы для всех новых колонок."), CONFMSG_ERROR);
            Abort();
        }
        doses.push_back(value.AsFloat());
    }
    if (FDoseList)
        *FDoseList = std::move(doses);
}
