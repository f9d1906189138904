/*
 * Runs the variation calculation for a compound feed and lays its results out as grid rows, one
 * per nutrient that could be computed. Create makes the window, hands it the recipe and starts
 * CalcExecute, which goes through PerformCalc to Calc. PerformCalc builds the calculation on its
 * own stack and lends it to the window through FDisp, with a progress window in FProgress beside
 * it. While the calculation runs it calls back DisprsnCounted, which handles waiting events and
 * passes a break on. FDisp and FProgress are therefore set during a run and null outside it.
 */
#include "technology/forms/CalcVariation.h"

#include "core/Logger.h"
#include "core/NumericHelpers.h"
#include "core/ParamStore.h"
#include "dictionaries/framework/AppContext.h"
#include "core/forms/AppProgressWindow.h"
#include "core/forms/GridUtils.h"
#include "core/forms/ResFormat.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/GridTypes.h"
#include "recipes/model/RcpKinds.h"
#include "technology/forms/SetUncertaintyQM.h"
#include "technology/schema/TechError.h"
#include "technology/schema/TechSchema.h"
#include "technology/storage/VariationStore.h"
#include "technology/variation/RcpVariationRecipe.h"
#include "technology/variation/VariationPriceEffect.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QSpinBox>
#include <QToolBar>
#include <cmath>

namespace {

// The window's conditions, the last shown first in the grid.
constexpr int kConditions[] = {vcTable, vcSupplier, vcAnalysis, vcReal};
const QColor kNoSolution(0xFF, 0xC4, 0xC4); // light red
const QColor kNoChange(0xFF, 0xFF, 0xB9);   // light yellow
// Decimals until the user sets others.
constexpr int kDefaultDigits = 3;

// The result is text, not a number, because the cells it fills are string fields that must also be
// able to hold "?".
QString Rounded(double value, int digits) { return FloatToStr(RoundToDigits(value, digits, false)); }

} // namespace

// Joins the condition's prefix and the kind, so vcReal with "Delta" gives "DataRealDelta". The
// constructor's field list, its grid columns and the rows filled in Calc must agree on these
// names. A condition outside the four gives an empty string.
QString TfmCalcVariation::FieldOf(int condition, const char* kind)
{
    QString prefix;
    switch (condition) {
    case vcTable:
        prefix = QStringLiteral("DataTable");
        break;
    case vcSupplier:
        prefix = QStringLiteral("DataSupplier");
        break;
    case vcAnalysis:
        prefix = QStringLiteral("DataAnalysis");
        break;
    case vcReal:
        prefix = QStringLiteral("DataReal");
        break;
    default:
        return {};
    }
    return prefix + QLatin1String(kind);
}

TfmCalcVariation::TfmCalcVariation(const TBrowserArgs& args) : TfmAbstDctBrowser(args)
{
    setObjectName(QStringLiteral("fmCalcVariation"));
    // The figures of each condition and the two limits are text fields, so that "?" can stand
    // where no number exists; DeltaPrice stays a number, and its cell is coloured by its displayed
    // text.
    mdsVariation.AddField(QStringLiteral("QLT_ID"), ftInteger);
    mdsVariation.AddField(QStringLiteral("QLT_NAME"), ftWideString, 32);
    for (int c : kConditions)
        for (const char* kind : {"Kv", "Delta"})
            mdsVariation.AddField(FieldOf(c, kind), ftWideString, 20);
    mdsVariation.AddField(QStringLiteral("QLT_IN_REAL_MIN"), ftWideString, 20);
    mdsVariation.AddField(QStringLiteral("QLT_IN_REAL_MAX"), ftWideString, 20);
    mdsVariation.AddField(QStringLiteral("DeltaPrice"), ftFloat);
    FSource = new TDataSource(&mdsVariation, this);
    FSource->setObjectName(QStringLiteral("dsVariation"));

    pnlPrice = new QLabel(TopPanel);
    pnlPrice->setObjectName(QStringLiteral("pnlPrice"));
    QFont bold = pnlPrice->font();
    bold.setBold(true);
    pnlPrice->setFont(bold);
    pnlPrice->setStyleSheet(QStringLiteral("color: blue; padding: 3px;"));
    TopPanel->layout()->addWidget(pnlPrice);

    dgrDDB->SetDataSource(FSource);
    dgrDDB->SetReadOnly(true);
    dgrDDB->SetEditing(false);
    dgrDDB->SetOption(dgRowSelect, true);
    dgrDDB->Titles().SetUseMultiTitle(true);
    QFont gridFont = dgrDDB->font();
    gridFont.setBold(true);
    dgrDDB->setFont(gridFont);
    const QString delta = QString(QChar(0x0394)); // the D of the Symbol font
    // The part of a title before "|" is the heading shared by neighbouring columns, so columns of
    // one group must stay next to each other and repeat that part exactly.
    const struct {
        QString Field;
        QString Title;
        int Width;
    } columns[] = {
        {QStringLiteral("QLT_NAME"), LC("Показатель питательности"), 190},
        {QStringLiteral("DataRealKv"), LC("Реальные данные") + QStringLiteral("|Kv"), 80},
        {QStringLiteral("DataRealDelta"), LC("Реальные данные") + QStringLiteral("|") + delta, 80},
        {QStringLiteral("QLT_IN_REAL_MIN"), LC("Реальные данные") + QStringLiteral("|") + LC("Мин"), 60},
        {QStringLiteral("QLT_IN_REAL_MAX"), LC("Реальные данные") + QStringLiteral("|") + LC("Макс"), 60},
        {QStringLiteral("DeltaPrice"), LC("Реальные данные") + QStringLiteral("|") + LC("Разница в цене"), 90},
        {QStringLiteral("DataAnalysisKv"), LC("Аналитические данные") + QStringLiteral("|Kv"), 80},
        {QStringLiteral("DataAnalysisDelta"), LC("Аналитические данные") + QStringLiteral("|") + delta, 80},
        {QStringLiteral("DataSupplierKv"), LC("Данные поставщика") + QStringLiteral("|Kv"), 80},
        {QStringLiteral("DataSupplierDelta"), LC("Данные поставщика") + QStringLiteral("|") + delta, 80},
        {QStringLiteral("DataTableKv"), LC("Табличные данные") + QStringLiteral("|Kv"), 80},
        {QStringLiteral("DataTableDelta"), LC("Табличные данные") + QStringLiteral("|") + delta, 80},
    };
    for (const auto& c : columns)
        AddGridColumn(dgrDDB, c.Field, c.Title, 0, 0, true, false, c.Width);
    // A price that does not change: light yellow, or light red when no
    // solution keeps the limits.
    dgrDDB->Events().OnGetCellParams = [this](TDBGridEh*, TColumnEh* col, TColCellParamsEh& p) {
        // The test is on the displayed text, so it catches the prices that Calc has rounded to
        // zero; a row without a price has no "0" and keeps its normal colours.
        if (!col || col->FieldName() != QLatin1String("DeltaPrice") || p.Text != QLatin1String("0"))
            return;
        p.Background = FPriceColor;
        p.FontColor = Qt::black;
    };

    const QString category = LC("Расчет");
    // Gives every command of the window the same set-up: the hint serves as tooltip and status
    // text, and the category is kept as a property of the action.
    auto action = [&](const char* name, const QString& text, const QString& hint) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(hint);
        a->setStatusTip(hint);
        a->setProperty("category", category);
        addAction(a);
        return a;
    };
    acAccuracy = action("acAccuracy", LC("Точность вычислений"), LC("Задать точность вычислений"));
    acSetUncertainty = action("acSetUncertainty", LC("Установка степени неопределенности показателей питательности"),
                              LC("Установка степени неопределенности показателей питательности"));
    acCalcExecute = action("acCalcExecute", LC("Расчет"), LC("Произвести расчет"));
    acCalcBreak = action("acCalcBreak", LC("Прервать вычисления"), LC("Прервать вычисления"));
    // There is nothing to break until CalcExecute starts a run, which enables this command and
    // disables it again at the end.
    acCalcBreak->setEnabled(false);
    // The actions are also added to the window itself, so they exist and can be triggered where
    // there is no toolbar.
    if (tbrMain) {
        tbrMain->addSeparator();
        tbrMain->addAction(acAccuracy);
        tbrMain->addAction(acSetUncertainty);
        tbrMain->addSeparator();
        tbrMain->addAction(acCalcExecute);
        tbrMain->addAction(acCalcBreak);
    }
    connect(acAccuracy, &QAction::triggered, this, [this] { Accuracy(); });
    connect(acSetUncertainty, &QAction::triggered, this, [this] { SetUncertainty(); });
    connect(acCalcExecute, &QAction::triggered, this, [this] { CalcExecute(); });
    connect(acCalcBreak, &QAction::triggered, this, [this] { CalcBreak(); });

    resize(1280, 520);
}

TfmCalcVariation::~TfmCalcVariation() = default;

QString TfmCalcVariation::GetWindowCaption() const { return LC("Расчет вариаций"); }

// The window keeps a plain pointer to the recipe and does not own it, so the recipe must outlive
// the window. The steps are in a fixed order: recipe and options first, then the table, then the
// calculation that needs them all.
TfmCalcVariation* TfmCalcVariation::Create(const TAppContext& context, TMixedFeedRcpData& rcp,
                                           TDispersionOptions options, QWidget* owner, bool modal)
{
    TParamStore params;
    params.SetObjectVar(QStringLiteral("Rcp"), &rcp);
    auto* w = ::CreateBrowser<TfmCalcVariation>({context, owner, &params, rcp.Tran(), modal});
    // Must be set before CalcExecute, since PerformCalc returns at once without a recipe and the
    // window would open with an empty grid.
    w->Rcp = &rcp;
    w->FOptions = options;
    // The table has to exist before the calculation, which ends by emptying it and appending its
    // rows.
    w->mdsVariation.CreateDataSet();
    w->CalcExecute();
    // The reason has already been shown by PerformCalc, so the window is simply discarded and the
    // caller gets null.
    if (w->FLoadFailed) {
        delete w;
        return nullptr;
    }
    w->PrepareData();
    w->mdsVariation.First();
    return w;
}

bool TfmCalcVariation::Execute(const TAppContext& context, TMixedFeedRcpData& rcp, TDispersionOptions options)
{
    // The window is made without an owner, so the smart pointer is what deletes it after the modal
    // run.
    std::unique_ptr<TfmCalcVariation> w(Create(context, rcp, options, nullptr, true));
    if (!w)
        return false;
    TBrowserOpening::RunModal(*w, bm4Browse);
    return true;
}

void TfmCalcVariation::UpdateActions(QWidget* control)
{
    // The base class goes first, so that whatever it does to the editing commands is overridden by
    // hiding them.
    TfmAbstDctBrowser::UpdateActions(control);
    Commands().HideEditingCommands();
}

// The two commands swap their enabled state for the length of the run. This matters because events
// are handled during the calculation: with the command left enabled, a click on it would start a
// second calculation inside the first and overwrite FDisp and FProgress.
void TfmCalcVariation::CalcExecute()
{
    acCalcExecute->setEnabled(false);
    acCalcBreak->setEnabled(true);
    fError = false;
    PerformCalc();
    acCalcExecute->setEnabled(true);
    acCalcBreak->setEnabled(false);
}

// Reached from the event handling inside a running calculation. It sets a flag and does not stop
// anything itself; the calculation ends when it next looks at the flag. Both pointers are tested
// because they are null between runs.
void TfmCalcVariation::CalcBreak()
{
    if (FDisp)
        FDisp->SetTerminateWork(true);
    if (FProgress)
        FProgress->SetBreaked(true);
    acCalcBreak->setEnabled(false);
}

void TfmCalcVariation::Accuracy()
{
    // Made on first use; it keeps the number for the window's life.
    if (!FResFormat)
        FResFormat = new TfmResFormat(this);
    // The new number of decimals is read at the next calculation; rows already in the grid keep
    // the rounding they were made with.
    FResFormat->ShowModal();
}

// Opens the uncertainty settings for this recipe. Nothing is recalculated here, so the grid keeps
// its figures until the calculation is run again.
void TfmCalcVariation::SetUncertainty()
{
    if (Rcp)
        TfmSetUncertaintyQM::Execute(Context(), *Rcp);
}

// Prepares the sources, checks that the recipe can be calculated and runs Calc under a progress
// window. The objects are locals declared in order of dependence: the dispersion is built from the
// schema, the recipe wrapper and the reads, so it comes last and is destroyed before them.
void TfmCalcVariation::PerformCalc()
{
    if (!Rcp)
        return;
    pnlPrice->setText(LC("Стоимость, ") + Rcp->Context().Settings().CurrencyShortName + LC(" 1 т. сырья: ") +
                      FloatToStr(Rcp->RawCost()));
    TFbDatabase* db = Context().Database ? Context().Database() : nullptr;
    // The line and its loading as last committed (the loading window commits
    // its own); the sources chosen as the recipe's transaction holds them.
    TVariationReads reads(db, Rcp->Tran());
    TTechSchema schema(reads.SchemaSource(), reads.ActiveSchemaID());
    TRcpVariationRecipe recipe(*Rcp);
    TDispersion disp(schema, reads.Source(), recipe, FOptions);
    // The constructor of the dispersion reports its outcome as a code, 0 meaning it is ready. Code
    // 9 may come with a text of its own, which is preferred to the general message for the code.
    // The return comes before FDisp and FProgress are set, so there is nothing to undo.
    if (const int code = disp.GetLastError(); code != 0) {
        AppMessageBox(code == 9 && !disp.DozatorMinimumText().isEmpty() ? disp.DozatorMinimumText()
                                                                         : TError::GetErrorMessage(code),
                      CONFMSG_ERROR);
        fError = true;
        FLoadFailed = true;
        return;
    }
    // Points at a local object, so it must be null again before this method is left. That is why
    // the same clearing is done on the normal path and in the handler, which then passes the
    // exception on.
    FDisp = &disp;
    FProgress = std::make_unique<TfmAppProgressWindow>(this);
    FProgress->BeginAction();
    FProgress->SetBreaked(false);
    try {
        Calc(disp);
    } catch (...) {
        FProgress.reset();
        FDisp = nullptr;
        throw;
    }
    // The steps of DisprsnCounted are whole numbers and may add up to less than 100, so the bar is
    // brought to its end here and painted before the window goes.
    FProgress->SetProgressTo(100);
    QApplication::processEvents();
    FProgress.reset();
    FDisp = nullptr;
}

// Computes the dispersions of the balanced nutrients, turns the results into rows and puts them
// into the table in one go. Nutrients with an error code get no row and are gathered into a single
// message at the end.
void TfmCalcVariation::Calc(TDispersion& disp)
{
    const TListQltID list = disp.GetMemListBalanceQltID();
    // Set before the calculation starts, because DisprsnCounted divides by it to find its step.
    fCount = static_cast<int>(list.size());
    disp.OnDisprsnCounted = [this](TDispersion&) { DisprsnCounted(); };
    const TDispersionList result = disp.GetDispByAnyQltID({vcTable, vcSupplier, vcAnalysis, vcReal}, list);

    const int digits = FResFormat ? FResFormat->Digits() : kDefaultDigits;
    TVariationPriceEffect price(*Rcp);
    std::vector<std::vector<QVariant>> rows;
    QStringList failures;
    bool noSolution = false;
    bool anyZero = false;
    for (const TDispersionByQltID& e : result) {
        if (e.CodeError != 0) {
            // Named with its reason; the other nutrients are still shown.
            fError = true;
            // A failed entry is identified by its position: the distance of the element from the
            // start of the result is used as the index into the requested list, which relies on
            // both having the same order. The bare number is shown when the recipe does not hold
            // the nutrient.
            const QString name = Rcp->GetQltByID(list[&e - result.data()]) ? Rcp->GetQltByID(list[&e - result.data()])->QltName()
                                                                           : QString::number(list[&e - result.data()]);
            failures << name + QStringLiteral(": ") + TError::GetErrorMessage(e.CodeError);
            continue;
        }
        // One cell per field of the table, at the field's own index. Cells that are not set stay
        // invalid variants, which is how a limit that does not exist is left blank.
        std::vector<QVariant> row(mdsVariation.FieldCount());
        auto set = [&](const QString& field, const QVariant& value) { row[mdsVariation.FieldByName(field).Index()] = value; };
        set(QStringLiteral("QLT_ID"), e.QLTValue.QLT_ID);
        set(QStringLiteral("QLT_NAME"), e.QLTValue.QLT_NAME);
        const double cj = e.QLTValue.ValueCj;
        for (const TDispersionValue& v : e.DispValueByCondition) {
            // A negative variance is raised to zero, as its square root would be NaN. With a
            // variance of 4 and ValueCj of 20 the deviation is 2, Kv is 0.1 and Delta is 1.
            const double sd = std::sqrt(std::max(v.ValueSqrSj, 0.0));
            // Kv is a ratio to this value, so with zero there is no figure to give. For real data
            // the limits become "?" too, and the price is left empty because the loop moves on.
            if (cj == 0) {
                set(FieldOf(v.Condition, "Kv"), QStringLiteral("?"));
                set(FieldOf(v.Condition, "Delta"), QStringLiteral("?"));
                if (v.Condition == vcReal) {
                    set(QStringLiteral("QLT_IN_REAL_MIN"), QStringLiteral("?"));
                    set(QStringLiteral("QLT_IN_REAL_MAX"), QStringLiteral("?"));
                }
                continue;
            }
            set(FieldOf(v.Condition, "Kv"), Rounded(sd / cj, digits));
            set(FieldOf(v.Condition, "Delta"), Rounded(sd / 2, digits));
            // The guaranteed limits and the price belong to the real data alone; the other three
            // conditions end here.
            if (v.Condition != vcReal)
                continue;
            const TRcpQlt* q = Rcp->GetQltByID(e.QLTValue.QLT_ID);
            // Takes the variance itself, not its root. A nutrient missing from the recipe counts
            // as having both limits 0.
            const TGuaranteedLimits l = TGuaranteedLimits::Of(q ? q->QltMin() : 0, q ? q->QltMax() : 0, v.ValueSqrSj);
            if (l.Min != -1)
                set(QStringLiteral("QLT_IN_REAL_MIN"), Rounded(l.Min, digits));
            if (l.Max != -1)
                set(QStringLiteral("QLT_IN_REAL_MAX"), Rounded(l.Max, digits));
            // The two types mark a missing limit differently: -1 in the guaranteed limits, 0 in
            // the price calculation. Passing -1 on would make it a real limit.
            const TPriceEffect effect = price.Of(e.QLTValue.QLT_ID, l.Min == -1 ? 0 : l.Min, l.Max == -1 ? 0 : l.Max);
            // In the currency's cents, as the price itself.
            set(QStringLiteral("DeltaPrice"), RoundToDigits(effect.Delta, 2, false));
            // Compared after rounding, so a change of 0.004 counts as none, just as it is shown.
            if (RoundToDigits(effect.Delta, 2, false) == 0) {
                anyZero = true;
                noSolution = effect.Status == -1;
            }
        }
        rows.push_back(std::move(row));
    }
    if (anyZero)
        FPriceColor = noSolution ? kNoSolution : kNoChange;
    // The old rows are dropped only now, when the new ones are complete, so an exception in the
    // calculation leaves the previous results in the grid.
    mdsVariation.EmptyTable();
    mdsVariation.AppendRows(std::move(rows));
    mdsVariation.First();
    // The progress window is hidden first and the events handled, so that it does not stand in
    // front of the message.
    if (!failures.isEmpty()) {
        if (FProgress)
            FProgress->hide();
        QApplication::processEvents();
        AppMessageBox(failures.join(QStringLiteral("\r\n")), CONFMSG_ERROR);
    }
}

// Called by the calculation as it counts nutrients. Handling events here keeps the window alive
// and lets a click on the break command arrive during the run.
void TfmCalcVariation::DisprsnCounted()
{
    QApplication::processEvents();
    if (!FProgress)
        return;
    // A break made in the progress window is known to that window alone, so it is passed on to the
    // calculation here.
    if (FProgress->Breaked()) {
        if (FDisp)
            FDisp->SetTerminateWork(true);
        return;
    }
    // The step is a whole number: 30 nutrients move the bar by 3 each, 90 in all. From 100
    // nutrients on the division would give 1 or 0, so the step is fixed at 1. A count of 0 moves
    // nothing and is never divided by.
    if (fCount >= 1 && fCount <= 99)
        FProgress->Bump(100 / fCount);
    else if (fCount >= 100)
        FProgress->Bump(1);
}
