/*
 * Builds the windows that plan raw material purchases: recipes and client requests in tabs on top,
 * raw materials below. The three grid models read and write one TProductionPlanModel owned by the
 * window. A typed recipe quantity goes into the plan, the plan recomputes, and the raw grid is
 * told to redraw; changes of rows or columns go through Refresh, which resets the models. Toolbar
 * commands run inside Run, which turns exceptions into message boxes. Reports copy the plan into
 * memory tables for the templates, and the plugin at the end puts the windows into the menu.
 */
#include "planning/forms/ProductionPlan.h"

#include "core/AttributesList.h"
#include "core/CustomerSwitches.h"
#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/reference/forms/ClientsDct.h"
#include "dictionaries/framework/plugins/AppPlugin.h"
#include "localisation/LCStrings.h"
#include "planning/RawRemainStock.h"
#include "planning/forms/BirdsGroupsBrowser.h"
#include "planning/storage/ProductionPlanStore.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/dataset/MemTable.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"

#include <QAction>
#include <QBrush>
#include <QColor>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <type_traits>

namespace {

// Document types treated apart here: the premix type turns the unit label to kilograms, the others
// show tonnes, and the racion type makes OpenProductionPlan choose another window class.
constexpr int kCompoundFeedDocType = 21;
constexpr int kPremixDocType = 22;
constexpr int kRacionDocType = 24;

// The customer whose stock is kept in its accounting system: a remainder file
// only fills the plan's stock column, and the raw grid shows the external keys.
bool KeepsStockElsewhere(const TAppContext& context)
{
    // A context without a customer gives false, so the ordinary stock handling applies.
    return context.Customer && context.Customer->Signature() == QLatin1String("SOLVANE");
}
// The light red of a day whose cumulated requirement exceeds the stock.
const QColor kShortage(0xFE, 0xBB, 0xAF);

// A day as the grids and date edits of every window write it, in any language.
QString DayTitle(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// Reads a typed quantity. Blank text is a valid zero, and a comma counts as the decimal point:
// "1,5" gives 1.5, while "1.234,5" turns into "1.234.5" and is refused. A minus sign passes, so a
// caller that wants no negatives has to test for them itself.
bool ParseQnt(const QVariant& value, double& out)
{
    QString text = value.toString().trimmed();
    if (text.isEmpty()) {
        out = 0;
        return true;
    }
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    out = text.toDouble(&ok);
    return ok;
}

// The clients' requests, read only.
class TRequestsModel : public TPlanGridModel {
public:
    explicit TRequestsModel(TProductionPlanModel& plan, QObject* parent) : TPlanGridModel(plan, parent) {}
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(FPlan.Requests().size()); }
    int columnCount(const QModelIndex& = {}) const override { return 4; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The row goes into the list unchecked, so the index must belong to the list as it is now.
        // A reset after requests are added or deleted keeps the view's indexes in step.
        const auto& r = FPlan.Requests()[static_cast<size_t>(index.row())];
        if (role == Qt::TextAlignmentRole && index.column() == 3)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0: return DayTitle(r.ReqDate);
        case 1: return r.ClientName;
        case 2: return r.RawName;
        default: return PlanCellText(r.Qnt);
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const char* titles[] = {"Дата", "Клиент", "Сырье", "Потребность"};
        // The titles stand in the order of the columns in data(), and a section outside 0 to 3
        // would read past the array.
        return LC(titles[section]);
    }
    // The date and the quantity are typed in; client and raw material are picked.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const Qt::ItemFlags f = TPlanGridModel::flags(index);
        return index.column() == 0 || index.column() == 3 ? f | Qt::ItemIsEditable : f;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || !index.isValid())
            return false;
        // Works on a copy, because UpdateRequest takes the whole request: the edited field is
        // replaced and the others go back as they were.
        TPlanClientRequest r = FPlan.Requests()[static_cast<size_t>(index.row())];
        if (index.column() == 3) {
            double q = 0;
            // Unreadable or negative input leaves the request unchanged. Blank input is accepted
            // and stores 0.
            if (!ParseQnt(value, q) || q < 0)
                return false;
            r.Qnt = q;
        } else if (index.column() == 0) {
            // The current locale's short format is tried first, then dd.MM.yyyy, the form the grid
            // shows. So a date typed as displayed can still be read when the locale writes dates
            // otherwise.
            const QDate day = QLocale().toDate(value.toString().trimmed(), QLocale::ShortFormat);
            const QDate typed = day.isValid() ? day : QDate::fromString(value.toString().trimmed(), QStringLiteral("dd.MM.yyyy"));
            if (!typed.isValid())
                return false;
            r.ReqDate = typed;
        } else {
            return false;
        }
        FPlan.UpdateRequest(r.ID, r.ClientID, r.RawID, r.Qnt, r.ReqDate);
        // The window connects this to its Refresh, which resets this very model. The index passed
        // in is stale afterwards, so nothing below may use it; the reset also replaces a
        // dataChanged signal.
        RequestChanged();
        return true;
    }
    // Starts as a lambda that does nothing, so setData can call it without a test before the
    // window puts in its own.
    std::function<void()> RequestChanged = [] {};
};

// The plan's grids keep their keys: Enter closes the cell editor and goes
// on to the next row (it never presses the dialog's OK), and a key typed
// into a cell that takes no typing is told to the window.
class TPlanGridKeys : public QObject {
public:
    // The view is the parent and destroys the filter with itself, which is why the window creates
    // these objects without keeping a pointer. The callback may be empty: keys typed into
    // read-only cells then go on to the view.
    TPlanGridKeys(QTableView* view, std::function<void(const QModelIndex&)> typedIntoReadOnly)
        : QObject(view), FView(view), FTypedIntoReadOnly(std::move(typedIntoReadOnly))
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != FView || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const QModelIndex current = FView->currentIndex();
        if (enter) {
            // An open editor commits on its own (queued): the cursor then moves on.
            if (current.isValid()) {
                // The target row stops at the last one: in a grid of five rows, Enter on row 3
                // goes to row 4, and on row 4 it stays there. The column is kept.
                const QModelIndex next = FView->model()->index(std::min(current.row() + 1, FView->model()->rowCount() - 1),
                                                               current.column());
                QMetaObject::invokeMethod(FView, [view = FView, next] { view->setCurrentIndex(next); }, Qt::QueuedConnection);
            }
            // The key is swallowed even when the grid has no current cell, since otherwise it
            // would travel on to the dialog and its default button.
            return true;
        }
        // Typing means a printable first character with no modifier held. Shortcuts such as
        // Ctrl+C, and anything else with a modifier, go on to the view.
        const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint() && key->modifiers() == Qt::NoModifier;
        // An open cell editor takes its keys itself: the view sees only those of a closed cell.
        if (typing && current.isValid() && !(current.flags() & Qt::ItemIsEditable) && FTypedIntoReadOnly) {
            FTypedIntoReadOnly(current);
            return true;
        }
        return false;
    }

private:
    QTableView* FView;
    std::function<void(const QModelIndex&)> FTypedIntoReadOnly;
};

} // namespace

// Starts with the dictionaries' own dialogs and then lets the context replace either picker
// independently of the other. The windows ask through this function at the moment of picking, so
// nothing is cached between calls.
TPlanRequestPickers PlanRequestPickersOf(const TAppContext& context)
{
    TPlanRequestPickers pickers{
        [](const TAppContext& context, int clientID) { return TfmClientsDct::SelectClient(context, clientID); },
        [](const TAppContext& context, int rawID) {
            TParamStore params;
            params.SetVar(QStringLiteral("SelKey"), rawID);
            const TAbstDctBrowserParams r = ::ShowModalBrowser<TfmRawDict>(context, &params, bm4Select);
            // A cancelled choice becomes 0, which the callers take as "nothing picked" and stop
            // on. No raw material with the ID 0 could therefore be chosen here.
            return r.Canceled ? 0 : r.SelKey;
        }};
    const TPlanRequestPickers& provided = context.Service<TPlanRequestPickers>();
    if (provided.Client)
        pickers.Client = provided.Client;
    if (provided.Raw)
        pickers.Raw = provided.Raw;
    return pickers;
}

QString PlanCellText(double value)
{
    // An exact zero leaves the cell blank, which keeps sparse day columns readable. Other values
    // get three decimals in a field of at least ten characters: 12.5 becomes "12.500" with four
    // blanks before it, and 0.0001 shows as 0.000, not as blank.
    if (value == 0)
        return {};
    return Format(QStringLiteral("%10.*f"), {3, value});
}

// ---------------------------------------------------------------- recipes model

void TPlanGridModel::Reset()
{
    // Nothing happens between the two calls because the plan has already changed by then. The pair
    // makes the views drop their indexes, current cell included, and ask for rows and columns
    // anew. Use it when counts may have changed; for new values alone dataChanged is enough and
    // keeps the cursor.
    beginResetModel();
    endResetModel();
}

TPlanRecipesModel::TPlanRecipesModel(TProductionPlanModel& plan, QObject* parent) : TPlanGridModel(plan, parent) {}

// The number of columns before the first day. The last of them is always the quantity, so the code
// finds it as FixedColumns() - 1: column 4 in an ordinary plan, column 6 in a racion plan, which
// adds the head count and the days of feeding.
int TPlanRecipesModel::FixedColumns() const { return FPlan.IsRacion() ? 7 : 5; }
int TPlanRecipesModel::rowCount(const QModelIndex&) const { return static_cast<int>(FPlan.Recipes().size()); }
int TPlanRecipesModel::columnCount(const QModelIndex&) const
{
    // Day columns exist only with detail by days. Switching the detail or changing the period
    // therefore changes the column count and calls for a reset of the model.
    return FixedColumns() + (FPlan.DetailByDays() ? FPlan.DayCount() : 0);
}

QVariant TPlanRecipesModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Column and day differ by the fixed columns: in an ordinary plan section 5 is day 0 and
    // section 7 is day 2. data() and setData() use the same shift.
    if (section >= FixedColumns())
        return DayTitle(FPlan.Day(section - FixedColumns()));
    static const char* plain[] = {"Рецепт", "Тип продукции", "Комментарий", "Клиент", "Потребность"};
    static const char* racion[] = {"Рецепт", "Тип продукции", "Число голов", "Дней откорма", "Комментарий", "Клиент",
                                   "Потребность"};
    return LC(FPlan.IsRacion() ? racion[section] : plain[section]);
}

QVariant TPlanRecipesModel::data(const QModelIndex& index, int role) const
{
    const TPlanRecipeRow& r = FPlan.Recipes()[static_cast<size_t>(index.row())];
    const int c = index.column();
    // Covers the total and the day columns after it, so the numbers line up on the right.
    const bool qntColumn = c >= FixedColumns() - 1;
    if (role == Qt::TextAlignmentRole && qntColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // The editor gets the same text as the display. It starts with padding blanks, which ParseQnt
    // trims when the text comes back.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // Relies on the row holding an entry in Days for every day column; the subscript isn't
    // checked.
    if (c >= FixedColumns())
        return PlanCellText(r.Days[static_cast<size_t>(c - FixedColumns())]);
    // Two different figures share this column: with detail the sum over the days, without it the
    // quantity kept in ReqQnt.
    if (c == FixedColumns() - 1)
        return PlanCellText(FPlan.DetailByDays() ? r.FactQnt() : r.ReqQnt);
    // The texts must follow the order of the titles in headerData, with the two racion columns in
    // the same place. A column added to one list has to be added to the other, and FixedColumns
    // adjusted.
    QStringList texts{r.Strnum, r.ProdTypeName};
    if (FPlan.IsRacion())
        texts << QString::number(r.HeadNumber) << QString::number(r.DaysCount);
    texts << r.Comment << r.ClientName;
    return texts.value(c);
}

Qt::ItemFlags TPlanRecipesModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = TPlanGridModel::flags(index);
    const int c = index.column();
    // With detail the days take typing and the total doesn't, because it is derived from them.
    // Without detail the total takes typing, except in a racion plan, where then no cell is
    // editable.
    const bool editable = FPlan.DetailByDays() ? c >= FixedColumns() : (c == FixedColumns() - 1 && !FPlan.IsRacion());
    return editable ? f | Qt::ItemIsEditable : f;
}

bool TPlanRecipesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    double q = 0;
    // Asking flags() keeps the rule about editable cells in one place. It also means that the else
    // branch below can only be the total column of a plan without detail.
    if (role != Qt::EditRole || !ParseQnt(value, q) || !(flags(index) & Qt::ItemIsEditable))
        return false;
    if (index.column() >= FixedColumns())
        FPlan.SetDayQnt(index.row(), index.column() - FixedColumns(), q);
    else
        FPlan.SetReqQnt(index.row(), q);
    emit dataChanged(index, index);
    // A typed day also changes the total of its row, so that cell is repainted too. Without detail
    // both signals name the same cell, which does no harm.
    const QModelIndex total = this->index(index.row(), FixedColumns() - 1);
    emit dataChanged(total, total);
    // Sent after the plan holds the new value: the window answers by recomputing the raw
    // materials. This grid isn't reset, so the cursor stays where the user is typing.
    emit QuantityChanged();
    return true;
}

// ---------------------------------------------------------------- raws model

TPlanRawsModel::TPlanRawsModel(TProductionPlanModel& plan, QObject* parent) : TPlanGridModel(plan, parent) {}

int TPlanRawsModel::rowCount(const QModelIndex&) const { return static_cast<int>(FPlan.Raws().size()); }
int TPlanRawsModel::columnCount(const QModelIndex&) const
{
    return colFixed + (FPlan.DetailByDays() ? FPlan.DayCount() : 0);
}

QVariant TPlanRawsModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section >= colFixed)
        return DayTitle(FPlan.Day(section - colFixed));
    static const char* titles[] = {"Наименование сырья", "Внешний ключ", "Наличие", "Остаток", "Потребность"};
    // The titles are indexed by column number, so their order has to match the column constants
    // used in data(): name, external key, stock, remainder, requirement.
    return LC(titles[section]);
}

QVariant TPlanRawsModel::data(const QModelIndex& index, int role) const
{
    const TPlanRawRow& r = FPlan.Raws()[static_cast<size_t>(index.row())];
    const int c = index.column();
    const bool detail = FPlan.DetailByDays();
    // Counts on the stock being the first numeric column, with the remainder, the requirement and
    // the days after it.
    if (role == Qt::TextAlignmentRole && c >= colInit)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // The remainder turns red below zero; exactly zero keeps the normal colour.
    if (role == Qt::ForegroundRole && c == colRem && r.RemQnt(detail) < 0)
        return QBrush(Qt::red);
    // Compares the running sum up to this day, not the day's own amount. With a stock of 100 and
    // days of 40, 40 and 30 the sums are 40, 80 and 110, so the third day alone is shaded. A sum
    // equal to the stock isn't a shortage.
    if (role == Qt::BackgroundRole && c >= colFixed && r.CumulatedUpTo(c - colFixed) > r.InitQnt)
        return QBrush(kShortage);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (c) {
    case colName: return r.RawName;
    case colExternal: return r.ExternalID;
    case colInit: return PlanCellText(r.InitQnt);
    // The remainder depends on which requirement counts, so it gets the same detail flag that
    // chooses between FactQnt and ReqQnt in the next column.
    case colRem: return PlanCellText(r.RemQnt(detail));
    case colReq: return PlanCellText(detail ? r.FactQnt() : r.ReqQnt);
    default: return PlanCellText(r.Days[static_cast<size_t>(c - colFixed)]);
    }
}

Qt::ItemFlags TPlanRawsModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = TPlanGridModel::flags(index);
    // The stock is the single input of this grid; the other figures follow from the plan and would
    // be overwritten by the next calculation.
    return index.column() == colInit ? f | Qt::ItemIsEditable : f;
}

bool TPlanRawsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    double q = 0;
    if (role != Qt::EditRole || index.column() != colInit || !ParseQnt(value, q) || q < 0)
        return false;
    FPlan.SetInitQnt(index.row(), q);
    // A new stock changes the remainder beside it, so both cells are repainted. The requirement
    // doesn't depend on the stock and is left out.
    emit dataChanged(this->index(index.row(), colInit), this->index(index.row(), colRem));
    // The day cells keep their numbers, but their shading compares with the stock and has to be
    // drawn again. Without day columns the range would end before it begins, hence the test.
    if (FPlan.DetailByDays() && FPlan.DayCount() > 0)
        emit dataChanged(this->index(index.row(), colFixed), this->index(index.row(), columnCount() - 1));
    return true;
}

void TPlanRawsModel::RequirementsChanged()
{
    // Repaints from the remainder to the last column, since names and stock don't come out of a
    // calculation. With no rows there is no valid index to name. The signal announces new values
    // only: a changed number of rows or days needs Reset.
    if (rowCount() > 0)
        emit dataChanged(index(0, colRem), index(rowCount() - 1, columnCount() - 1));
}

// ---------------------------------------------------------------- window

TfmProductionPlan::TfmProductionPlan(const TAppContext& context, std::unique_ptr<IProductionPlanStore> store, int docType,
                                     const QString& caption, QWidget* parent, TPlanKind kind)
    : QDialog(parent), FContext(context),
      FPlan(std::make_unique<TProductionPlanModel>(std::move(store), TPlanScope{docType, context.UserID(), kind}))
{
    setObjectName(QStringLiteral("TfmProductionPlan"));
    setWindowTitle(caption);
    // The default period counts from today and holds unless the user's settings have a usable one.
    QDate start, end;
    TProductionPlanModel::DefaultPeriod(QDate::currentDate(), start, end);
    bool detail = true;
    // The settings may be absent; then the default period and detail by days apply. Where they
    // exist, the variables are bound with their defaults before they are read.
    if (TAbstAttributesList* vars = BrowserHostOf(context).SettingsOrNull()) {
        vars->BindUserVar(QStringLiteral("ProductionPlan.StartDate"), CFGVT_DOUBLE, DateFromQt(start));
        vars->BindUserVar(QStringLiteral("ProductionPlan.EndDate"), CFGVT_DOUBLE, DateFromQt(end));
        vars->BindUserVar(QStringLiteral("ProductionPlan.DetailByDays"), CFGVT_BOOL, true);
        // A period never chosen (day 0) takes the default instead of 1899.
        const double s = vars->GetVarValues(QStringLiteral("ProductionPlan.StartDate")).toDouble();
        const double e = vars->GetVarValues(QStringLiteral("ProductionPlan.EndDate")).toDouble();
        // Dates are kept as day numbers, and the stored pair is taken or refused as a whole: an
        // end before the start brings back both defaults, while equal values give a period of one
        // day.
        if (s >= 1 && e >= s) {
            start = DateTimeToQt(s).date();
            end = DateTimeToQt(e).date();
        }
        detail = vars->GetVarValues(QStringLiteral("ProductionPlan.DetailByDays")).toBool();
    }
    // The order matters: BuildForm creates the models on this plan and reads the detail flag for
    // its buttons, and Refresh needs the grids that BuildForm makes.
    FPlan->Open(start, end, detail);
    BuildForm();
    Refresh();
}

TfmProductionPlan::~TfmProductionPlan() = default;

void TfmProductionPlan::BuildForm()
{
    auto* layout = new QVBoxLayout(this);
    tbrMain = new QToolBar(this);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    layout->addWidget(tbrMain);
    // Makes a toolbar command from a member function. The call is wrapped in Run, so an exception
    // raised by a command ends in a message box and doesn't escape into Qt's event loop, which
    // isn't built to carry exceptions.
    auto action = [this](const char* name, const QString& text, void (TfmProductionPlan::*slot)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, slot] { Run([this, slot] { (this->*slot)(); }); });
        tbrMain->addAction(a);
        return a;
    };
    acSaveToFile = action("acSaveToFile", LC("Сохранить остатки сырья в файл"), &TfmProductionPlan::acSaveToFileExecute);
    acLoadFromFile = action("acLoadFromFile", LC("Загрузить остатки сырья из файла"), &TfmProductionPlan::acLoadFromFileExecute);
    acSelPeriod = action("acSelPeriod", LC("Выбор периода"), &TfmProductionPlan::acSelPeriodExecute);
    // A racion plan offers neither the period nor the detail switch. Elsewhere the period button
    // stays visible but is enabled only with detail, the same condition that AskPeriod tests.
    acSelPeriod->setVisible(!FPlan->IsRacion());
    acSelPeriod->setEnabled(FPlan->DetailByDays());
    acSwitchDetailByDays = action("acSwitchDetailByDays", LC("Детализация по дням"),
                                  &TfmProductionPlan::acSwitchDetailByDaysExecute);
    acSwitchDetailByDays->setCheckable(true);
    acSwitchDetailByDays->setChecked(FPlan->DetailByDays());
    acSwitchDetailByDays->setVisible(!FPlan->IsRacion());
    // Built by hand because the helper above takes a member function, and this command is a lambda
    // of two steps: calculate, then reset the grids to show the result.
    acGetResult = new QAction(LC("Произвести расчет"), this);
    acGetResult->setObjectName(QStringLiteral("acGetResult"));
    connect(acGetResult, &QAction::triggered, this, [this] { Run([this] { FPlan->CalcRequirements(); Refresh(); }); });
    tbrMain->addAction(acGetResult);
    acCleanRemainders = action("acCleanRemainders", LC("Обнулить остатки cырья"), &TfmProductionPlan::acCleanRemaindersExecute);
    acLoadSelRecipes = action("acLoadSelRecipes", LC("Загрузить выбранные в архиве рецепты"),
                              &TfmProductionPlan::acLoadSelRecipesExecute);
    acAddRequest = action("acAddRequest", LC("Добавить"), &TfmProductionPlan::AddRequest);
    acDeleteRequest = action("acDeleteRequest", LC("Удалить"), &TfmProductionPlan::DeleteRequest);
    acReportByDate = action("acReportByDate", LC("Вывод результатов"), &TfmProductionPlan::acReportByDateExecute);
    // Without a loader LoadPlanReport would raise, so the report commands are hidden. This is
    // decided once, while the form is built: the loader has to be in the context before the window
    // is opened.
    acReportByDate->setVisible(PlanReportsAvailable(FContext));
    acReportByClients = action("acReportByClients", LC("Отчет по клиентам"), &TfmProductionPlan::acReportByClientsExecute);
    acReportByClientsAndRcp = action("acReportByClientsAndRcp", LC("Отчет по клиентам и рецептам"),
                                     &TfmProductionPlan::acReportByClientsAndRcpExecute);
    for (QAction* a : {acReportByClients, acReportByClientsAndRcp})
        a->setVisible(PlanReportsAvailable(FContext));

    auto* info = new QWidget(this);
    auto* infoLayout = new QHBoxLayout(info);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    lbPeriod = new QLabel(info);
    lbPeriod->setObjectName(QStringLiteral("lbPeriod"));
    // The unit text isn't just decoration: SetPrintVariables passes this label's text to the
    // reports.
    lbMetrixStr = new QLabel(FPlan->Scope().DocType == kPremixDocType ? LC(" Расчет ведется в кг") : LC(" Расчет ведется в тоннах"),
                             info);
    lbMetrixStr->setObjectName(QStringLiteral("lbMetrixStr"));
    infoLayout->addWidget(lbPeriod);
    infoLayout->addWidget(lbMetrixStr);
    infoLayout->addStretch();

    auto* split = new QSplitter(Qt::Vertical, this);
    pgcInputRaw = new QTabWidget(split);
    pgcInputRaw->setObjectName(QStringLiteral("pgcInputRaw"));
    auto makeGrid = [](QWidget* parent, const char* name) {
        auto* v = new QTableView(parent);
        v->setObjectName(QString::fromLatin1(name));
        v->verticalHeader()->setDefaultSectionSize(22);
        // Editing starts with a typed character, the edit key or a double click. These triggers do
        // nothing on cells whose flags lack ItemIsEditable, so the models decide what can be
        // changed.
        v->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed);
        return v;
    };
    dgrInputRaw = makeGrid(pgcInputRaw, "dgrInputRaw");
    mdsMain = new TPlanRecipesModel(*FPlan, this);
    dgrInputRaw->setModel(mdsMain);
    pgcInputRaw->addTab(dgrInputRaw, LC("Рецепты выбранные для выработки"));
    dgrUserReq = makeGrid(pgcInputRaw, "dgrUserReq");
    // The local pointer keeps the concrete type, because RequestChanged belongs to a class known
    // only in this file. The window's member is enough for resetting and indexing.
    auto* requests = new TRequestsModel(*FPlan, this);
    FRequests = requests;
    dgrUserReq->setModel(FRequests);
    requests->RequestChanged = [this] { Refresh(); };
    // A double click on the client or the raw material picks it again.
    connect(dgrUserReq, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // The client and raw material cells aren't editable, so the double click opens no cell
        // editor that would compete with the picker.
        if (index.column() == 1)
            Run([this] { PickRequestClient(); });
        else if (index.column() == 2)
            Run([this] { PickRequestRaw(); });
    });
    pgcInputRaw->addTab(dgrUserReq, LC("Заявка сырья потребителем"));
    // With detail by days the plan's "Потребность" is the sum of its days:
    // what is typed there is asked for in the day columns.
    new TPlanGridKeys(dgrInputRaw, [this](const QModelIndex& cell) {
        // Only the total explains itself, because its editability depends on the detail switch.
        // Keys typed into the other read-only cells of this grid are swallowed without a message.
        if (FPlan->DetailByDays() && cell.column() == mdsMain->FixedColumns() - 1)
            AppMessageBox(LC("С детализацией по дням потребность складывается из количеств по дням: введите их в столбцы дней или выключите \"Детализация по дням\"."),
                          CONFMSG_INFO);
    });
    // With an empty callback the filter handles Enter alone and leaves other keys to the view.
    new TPlanGridKeys(dgrUserReq, {});
    dgrDDB = makeGrid(split, "dgrDDB");
    new TPlanGridKeys(dgrDDB, {});
    mdsResult = new TPlanRawsModel(*FPlan, this);
    dgrDDB->setModel(mdsResult);
    // Recalculates at every accepted quantity, but repaints instead of calling Refresh: a reset
    // would take away the current cell while the user is going down the column.
    connect(mdsMain, &TPlanRecipesModel::QuantityChanged, this, [this] {
        FPlan->CalcRequirements();
        mdsResult->RequirementsChanged();
    });
    // Connected after both tabs are in place. Adding the first tab already changes the current
    // page, and UpdateRequestActions needs the request grid and its model to exist.
    connect(pgcInputRaw, &QTabWidget::currentChanged, this, [this] {
        pgcInputRaw->currentWidget()->setFocus();
        UpdateRequestActions();
    });
    // The selection model exists only once the view has its model. Giving the view another model
    // later would replace it and lose this connection.
    connect(dgrUserReq->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateRequestActions(); });
    UpdateRequestActions();
    layout->addWidget(info);
    layout->addWidget(split, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("bbOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("bbCancel"));
    // Both buttons end in done(), which saves the plan for OK and the settings in either case.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(1100, 700);
}

void TfmProductionPlan::Refresh()
{
    // The models are reset before the widths are set, because the day columns of a new period or a
    // switched detail exist for the headers only after the reset.
    mdsMain->Reset();
    mdsResult->Reset();
    FRequests->Reset();
    const bool detail = FPlan->DetailByDays();
    lbPeriod->setText(LC("   Расчетный период: ") +
                      (detail ? Format(LC("с %s по %s"), {DayTitle(FPlan->StartDate()), DayTitle(FPlan->EndDate())})
                              : QString()));
    lbPeriod->setVisible(detail);
    // The external key column is always in the model and merely hidden here, so the column
    // constants hold for every customer.
    dgrDDB->setColumnHidden(TPlanRawsModel::colExternal, !KeepsStockElsewhere(FContext));
    dgrDDB->setColumnWidth(TPlanRawsModel::colName, 260);
    dgrInputRaw->setColumnWidth(0, 90);
    dgrInputRaw->setColumnWidth(1, 260);
    for (int c = mdsMain->FixedColumns(); c < mdsMain->columnCount(); ++c)
        dgrInputRaw->setColumnWidth(c, 80);
    for (int c = TPlanRawsModel::colFixed; c < mdsResult->columnCount(); ++c)
        dgrDDB->setColumnWidth(c, 80);
}

void TfmProductionPlan::UpdateRequestActions()
{
    const bool onRequests = pgcInputRaw->currentWidget() == dgrUserReq;
    acAddRequest->setEnabled(onRequests);
    // Deleting needs a current row as well as the right tab; adding needs the tab alone, since it
    // works on an empty list too.
    acDeleteRequest->setEnabled(onRequests && CurrentRequest());
}

const TPlanClientRequest* TfmProductionPlan::CurrentRequest() const
{
    // Without a current cell the row is -1 and the result is null. Otherwise the pointer leads
    // into the plan's own list, so it must not be kept across a change of the requests; the
    // pickers below copy the record first.
    const int row = dgrUserReq->currentIndex().row();
    return row >= 0 && row < static_cast<int>(FPlan->Requests().size()) ? &FPlan->Requests()[static_cast<size_t>(row)]
                                                                         : nullptr;
}

void TfmProductionPlan::AddRequest()
{
    if (pgcInputRaw->currentWidget() != dgrUserReq)
        return;
    const TPlanRequestPickers pickers = PlanRequestPickersOf(FContext);
    // Both choices are made before anything is written, so cancelling either one leaves no
    // half-filled request behind.
    const int client = pickers.Client(FContext, 0);
    if (client == 0)
        return;
    const int raw = pickers.Raw(FContext, 0);
    if (raw == 0)
        return;
    // The request starts with quantity 0 and today's date, and the user fills in the rest in the
    // grid. The returned ID is needed to find it again.
    const int id = FPlan->AddRequest(client, raw, 0, QDate::currentDate());
    Refresh();
    // Looks the new request up by ID, so nothing depends on where the plan puts it in the list.
    // The cursor lands in column 3, the quantity, ready for typing. This has to follow Refresh,
    // which drops the current cell.
    for (size_t i = 0; i < FPlan->Requests().size(); ++i)
        if (FPlan->Requests()[i].ID == id)
            dgrUserReq->setCurrentIndex(FRequests->index(static_cast<int>(i), 3));
    UpdateRequestActions();
}

void TfmProductionPlan::PickRequestClient()
{
    const TPlanClientRequest* r = CurrentRequest();
    if (!r)
        return;
    // A copy, because a modal dialog runs next and the pointer leads into the plan's list. The ID
    // and the untouched fields for the update come from it.
    const TPlanClientRequest current = *r;
    const int client = PlanRequestPickersOf(FContext).Client(FContext, current.ClientID);
    // Cancelling or picking the same client again writes nothing and skips Refresh, so the current
    // cell is kept.
    if (client == 0 || client == current.ClientID)
        return;
    FPlan->UpdateRequest(current.ID, client, current.RawID, current.Qnt, current.ReqDate);
    Refresh();
}

void TfmProductionPlan::PickRequestRaw()
{
    const TPlanClientRequest* r = CurrentRequest();
    if (!r)
        return;
    // Same course as for the client: copy, pick, and write back the whole request with just the
    // raw material replaced.
    const TPlanClientRequest current = *r;
    const int raw = PlanRequestPickersOf(FContext).Raw(FContext, current.RawID);
    if (raw == 0 || raw == current.RawID)
        return;
    FPlan->UpdateRequest(current.ID, current.ClientID, raw, current.Qnt, current.ReqDate);
    Refresh();
}

void TfmProductionPlan::DeleteRequest()
{
    const TPlanClientRequest* r = CurrentRequest();
    // The null test must come before the question, which quotes the name of the raw material.
    if (pgcInputRaw->currentWidget() != dgrUserReq || !r)
        return;
    if (AppMessageBox(Format(LC("Удалить %s?"), {r->RawName.trimmed()}), CONFMSG_QUESTION) != TMsgAnswer::Yes)
        return;
    FPlan->DeleteRequest(r->ID);
    Refresh();
    // Needed after Refresh: a selection model clears itself on a model reset without sending
    // currentChanged, so the Delete command would otherwise stay enabled with no current row.
    UpdateRequestActions();
}

void TfmProductionPlan::Run(const std::function<void()>& op)
{
    // Catches the platform's Exception, which brings its own message text; other exception types
    // pass through. An operation that raises stops at that point, so a Refresh at its end isn't
    // reached.
    try {
        op();
    } catch (const Exception& e) {
        AppMessageBox(e.Message(), CONFMSG_ERROR);
    }
}

void TfmProductionPlan::acSwitchDetailByDaysExecute()
{
    // Qt flips a checkable action before it sends triggered, so isChecked() already gives the new
    // state.
    FPlan->SetDetailByDays(acSwitchDetailByDays->isChecked());
    if (TAbstAttributesList* vars = BrowserHostOf(FContext).SettingsOrNull())
        vars->SetVarValues(QStringLiteral("ProductionPlan.DetailByDays"), FPlan->DetailByDays());
    acSelPeriod->setEnabled(FPlan->DetailByDays());
    // The day columns appear or vanish with the switch, so a full reset is needed here, not a
    // repaint.
    Refresh();
}

bool TfmProductionPlan::AskPeriod()
{
    // The period has a meaning only with detail by days. False here means the same as a cancelled
    // dialog: nothing was changed.
    if (!FPlan->DetailByDays())
        return false;
    QDate start = FPlan->StartDate(), end = FPlan->EndDate();
    // Repeats until a period is accepted or the dialog is cancelled. Refusing the warning about a
    // long period reopens the dialog with the dates just chosen, since start and end already hold
    // them. The plan itself is changed only after the loop, so cancelling at any round leaves it
    // alone.
    for (;;) {
        TDatePeriod period{DateFromQt(start), DateFromQt(end)};
        if (!TfmSelPeriod::SelectPeriod(period))
            return false;
        start = DateTimeToQt(period.Start.toDouble()).date();
        end = DateTimeToQt(period.Finish.toDouble()).date();
        if (TProductionPlanModel::IsLongPeriod(start, end) &&
            AppMessageBox(LC("Выбран большой период расчета!\r\nРасчет может продолжаться длительное время.\r\nВы уверены?"),
                          CONFMSG_QUESTION) != TMsgAnswer::Yes)
            continue;
        break;
    }
    FPlan->ChangePeriod(start, end);
    // The accepted dates go into the user's settings at once; done() writes the settings out when
    // the window closes.
    if (TAbstAttributesList* vars = BrowserHostOf(FContext).SettingsOrNull()) {
        vars->SetVarValues(QStringLiteral("ProductionPlan.StartDate"), DateFromQt(start));
        vars->SetVarValues(QStringLiteral("ProductionPlan.EndDate"), DateFromQt(end));
    }
    Refresh();
    return true;
}

void TfmProductionPlan::acCleanRemaindersExecute()
{
    // Any answer but Yes leaves the plan as it is. The question names all three things that are
    // cleared: quantities, stock and requests.
    if (AppMessageBox(LC("Удалить ваши плановые количества, остатки сырья и заявки потребителей?"), CONFMSG_QUESTION) !=
        TMsgAnswer::Yes)
        return;
    FPlan->CleanRemainders();
    Refresh();
}

void TfmProductionPlan::acLoadSelRecipesExecute()
{
    // False means that no recipe is selected in the archive; the grids are then left as they are.
    if (!FPlan->LoadSelRecipes()) {
        AppMessageBox(LC("Не удалось выполнить операцию т.к. в архиве рецептов\r\nне выбран ни один рецепт. Выберите рецепты."),
                      CONFMSG_ERROR);
        return;
    }
    Refresh();
}

void TfmProductionPlan::SaveToFile(const QString& fileName)
{
    // Takes the stock from the plan in memory, edits in the grid included, and stamps it with the
    // present time and the enterprise's name.
    SaveRawRemainExportData(RawRemainFromPlan(*FPlan, QDateTime::currentDateTime(), EnterpriseName(FPlan->Database())),
                            fileName);
}

void TfmProductionPlan::LoadFromFile(const QString& fileName)
{
    // The file is read before the question because the question quotes its date and comment. The
    // plan isn't touched until the user says Yes.
    const TXMLRawRemainExportDataType data = LoadRawRemainExportData(fileName);
    const QString question = Format(LC("Загрузить остатки сырья, от %s, коментарий: "),
                                    {QLocale().toString(data.ExportDateTime.toLocalTime(), QLocale::ShortFormat)}) +
                             QLatin1Char('"') + data.Comment + QLatin1Char('"');
    if (AppMessageBox(question, CONFMSG_QUESTION) != TMsgAnswer::Yes)
        return;
    // For the customer with its own accounting system the figures are matched by external key and
    // go straight into the plan. The stock replacement below is skipped.
    if (KeepsStockElsewhere(FContext)) {
        ApplyRawRemainsByExternalKey(*FPlan, data);
        Refresh();
        return;
    }
    FPlan->SavePlan();
    FPlan->ReplaceStock(MatchRawRemains(FPlan->Database(), data));
    Refresh();
}

void TfmProductionPlan::acSaveToFileExecute()
{
    const QString file = QFileDialog::getSaveFileName(this, LC("Сохранение остатков сырья"), QStringLiteral("RawRemain.pbr"),
                                                      QStringLiteral("*.pbr"));
    // The suffix is added when missing: "stock" is saved as "stock.pbr". An empty name means the
    // dialog was cancelled.
    if (!file.isEmpty())
        SaveToFile(file.endsWith(QLatin1String(".pbr")) ? file : file + QStringLiteral(".pbr"));
}

void TfmProductionPlan::acLoadFromFileExecute()
{
    const QString file =
        QFileDialog::getOpenFileName(this, LC("Загрузка остатков сырья"), QString(), QStringLiteral("*.pbr"));
    if (!file.isEmpty())
        LoadFromFile(file);
}

void TfmProductionPlan::PrepareReportByDate(TfrxReport& report)
{
    // Calculates first, so the report doesn't print requirements older than the quantities in the
    // grid.
    FPlan->CalcRequirements();
    const bool detail = FPlan->DetailByDays();
    TMemTableEh raws(QStringLiteral("mdsRawForDayReport"));
    // ROW_NO is the position in Raws(). It lets the callback below go from the record being
    // printed back to the plan's row with its days, which this table doesn't hold.
    raws.AddField(QStringLiteral("ROW_NO"), ftInteger);
    raws.AddField(QStringLiteral("RAW_NAME"), ftWideString, 128);
    raws.AddField(QStringLiteral("INIT_QNT"), ftFloat);
    raws.AddField(QStringLiteral("REQ_QNT"), ftFloat);
    raws.AddField(QStringLiteral("REM_QNT"), ftFloat);
    raws.CreateDataSet();
    std::vector<std::vector<QVariant>> rows;
    for (size_t i = 0; i < FPlan->Raws().size(); ++i) {
        const TPlanRawRow& r = FPlan->Raws()[i];
        // The requirement and the remainder are chosen by the detail flag just as in the raw grid,
        // so paper and screen agree.
        rows.push_back({static_cast<int>(i), r.RawName.trimmed(), r.InitQnt, detail ? r.FactQnt() : r.ReqQnt,
                        r.RemQnt(detail)});
    }
    raws.AppendRows(std::move(rows));
    TMemTableEh days(QStringLiteral("mdsDaysForReport"));
    days.AddField(QStringLiteral("DAY_NO"), ftInteger);
    days.AddField(QStringLiteral("RawDate"), ftWideString, 32);
    days.CreateDataSet();
    std::vector<std::vector<QVariant>> dayRows;
    // Without detail the table of days stays empty, and the callback uses that to leave the
    // quantity per day unset.
    if (detail)
        for (int d = 0; d < FPlan->DayCount(); ++d)
            dayRows.push_back({d, FPlan->Day(d).toString(QStringLiteral("dd.MM.yy"))});
    days.AppendRows(std::move(dayRows));
    TfrxDataSetOwner* owner = report.Owner();
    // Both datasets are registered with the report's owner before the template is loaded, under
    // names that have to match those used in the template.
    TfrxDBDataset frdsRawForDayReport(owner, QStringLiteral("frdsRawForDayReport"), &raws);
    TfrxDBDataset frdsDaysForDayReport(owner, QStringLiteral("frdsDaysForDayReport"), &days);
    LoadPlanReport(FContext, report, QStringLiteral("Common/RawReqPlan/PlanningByDays"));
    SetPrintVariables(report, acReportByDate);
    // Called while the report is prepared, with both tables standing on the records being printed.
    // With ROW_NO 2 and DAY_NO 1, "Qnt" becomes Days[1] of the third raw material. Names are
    // compared without regard to case, and names not handled here keep the value they came with.
    report.OnGetValue = [&](const QString& name, QVariant& value) {
        const int row = raws.FieldByName(QStringLiteral("ROW_NO")).AsInteger();
        const TPlanRawRow& r = FPlan->Raws().at(static_cast<size_t>(row));
        if (name.compare(QLatin1String("Qnt"), Qt::CaseInsensitive) == 0 && !days.IsEmpty())
            value = r.Days.at(static_cast<size_t>(days.FieldByName(QStringLiteral("DAY_NO")).AsInteger()));
        else if (name.compare(QLatin1String("Requirement"), Qt::CaseInsensitive) == 0)
            value = detail ? r.FactQnt() : r.ReqQnt;
    };
    report.PrepareReport();
    // The callback holds references to the tables and flags of this function, while the report
    // lives on in the caller. It must be removed before they go out of scope.
    report.OnGetValue = nullptr;
}

void TfmProductionPlan::SetPrintVariables(TfrxReport& report, QAction* command)
{
    const bool detail = FPlan->DetailByDays();
    // The title joins the window's caption with the command's text, so reports from different plan
    // windows can be told apart. The same text is passed again as PlanName.
    report.ReportTitle = windowTitle() + QLatin1Char(' ') + command->text();
    report.SetVariable(QStringLiteral("DetailByDays"), detail);
    SetReportStrVariable(report, QStringLiteral("Enterprise"), EnterpriseName(FPlan->Database()));
    SetReportStrVariable(report, QStringLiteral("PlanName"), report.ReportTitle);
    // Without detail there is no period to print, so the variable is set to an empty text and not
    // left out.
    SetReportStrVariable(report, QStringLiteral("Period"),
                         detail ? Format(LC("с %s по %s"), {DayTitle(FPlan->StartDate()), DayTitle(FPlan->EndDate())})
                                : QString());
    SetReportStrVariable(report, QStringLiteral("Metrics"), lbMetrixStr->text());
}

void TfmProductionPlan::PrepareReportByClients(TfrxReport& report, bool byRecipes)
{
    const std::vector<TPlanClientReportRow> rows = FPlan->ClientReportRows(byRecipes);
    TMemTableEh clients(QStringLiteral("mdsClientsRcp"));
    clients.AddField(QStringLiteral("RAW_NAME"), ftWideString, 128);
    clients.AddField(QStringLiteral("CLIENT_NAME"), ftWideString, 64);
    clients.AddField(QStringLiteral("STRNUM"), ftWideString, 64);
    clients.AddField(QStringLiteral("QNT"), ftFloat);
    clients.AddField(QStringLiteral("PROD_QNT"), ftWideString, 32);
    clients.AddField(QStringLiteral("XDATE"), ftDate);
    clients.CreateDataSet();
    std::vector<std::vector<QVariant>> values;
    // A row without a valid date gets an empty QVariant, so the date field is null and doesn't
    // hold an invalid date.
    for (const TPlanClientReportRow& r : rows)
        values.push_back({r.RawName, r.ClientName, r.Strnum, r.Qnt, r.ProdQnt,
                          r.XDate.isValid() ? QVariant(r.XDate) : QVariant()});
    clients.AppendRows(std::move(values));
    TfrxDBDataset frdsClientsRcp(report.Owner(), QStringLiteral("frdsClientsRcp"), &clients);
    // The flag that picked the rows also picks the template and, below, the command whose text
    // goes into the title; the three have to change together.
    LoadPlanReport(FContext, report, byRecipes ? QStringLiteral("Common/RawReqPlan/PlanningByClientsAndRcps")
                                     : QStringLiteral("Common/RawReqPlan/PlanningByClients"));
    SetPrintVariables(report, byRecipes ? acReportByClientsAndRcp : acReportByClients);
    // Has to run here, while the local table and its dataset still exist. The caller shows the
    // prepared pages afterwards.
    report.PrepareReport();
    Refresh();
}

void TfmProductionPlan::ShowClientReport(bool byRecipes)
{
    // Declared before the report, so it is destroyed after it: the report holds a pointer to its
    // owner for its whole life.
    TfrxDataSetOwner owner;
    TfrxReport report(&owner);
    PrepareReportByClients(report, byRecipes);
    report.ShowPreparedReport(this);
}

void TfmProductionPlan::acReportByDateExecute()
{
    TfrxDataSetOwner owner;
    TfrxReport report(&owner);
    // Preparing and showing are separate steps, so a report can be prepared without opening the
    // preview.
    PrepareReportByDate(report);
    report.ShowPreparedReport(this);
}

void TfmProductionPlan::done(int result)
{
    // Both accept() and reject() arrive here. The plan is saved for OK alone, while the period is
    // kept in the settings after Cancel as well.
    if (result == QDialog::Accepted)
        Run([this] { FPlan->SavePlan(); });
    if (TAbstAttributesList* vars = BrowserHostOf(FContext).SettingsOrNull()) {
        vars->SetVarValues(QStringLiteral("ProductionPlan.StartDate"), DateFromQt(FPlan->StartDate()));
        vars->SetVarValues(QStringLiteral("ProductionPlan.EndDate"), DateFromQt(FPlan->EndDate()));
        // Wrapped on its own, so an error while saving the settings is reported and the window
        // still goes on to close.
        Run([vars] { vars->SaveUserVars(); });
    }
    // Comes last because it hides the dialog and ends its modal loop.
    QDialog::done(result);
}

// ---------------------------------------------------------------- main menu

namespace {

class TPlanningPlugin : public TAbstAppPlugin {
public:
    explicit TPlanningPlugin(TAbstDBApplication* app) : TAbstAppPlugin(app)
    {
        // The same number is given to RegisterAppPlugin at the end of the file; keep the two
        // equal.
        Num = 6;
        InternalName = QStringLiteral("Pabulon.ProductionPlan");
        Name = LC("Планирование закупок сырья");
        Desc = Name;
        // Not archives: the main window opens the first archive at its start.
        AddPlan<TfmProductionPlan>(Name);
        AddPlan<TfmRacionProductionPlan>(LC("Планирование закупок сырья для рационов"));
        AddPlan<TfmRacionFeedPrgProductionPlan>(LC("Планирование закупок сырья для рационов выбранных программ"));
        // This entry gets its own opening function, because AddPlan suits only dialogs that are
        // built on a plan store and run modally.
        TPluginWindowClass birds;
        birds.ClassName = QStringLiteral("TfmBirdsGroupsBrowser");
        birds.Open = &OpenBirdsGroupsBrowser;
        AddDictionaryEntry(LC("Расчет потребности в кормах"), birds);
    }
    QString FileName() const override { return QStringLiteral("ProductionPlan"); }

private:
    // A plan window opened modally, captioned as its menu entry.
    template <class T>
    void AddPlan(const QString& caption)
    {
        TPluginWindowClass cls;
        // The name comes from Qt's meta-object, so it follows a renamed class by itself. A class
        // without Q_OBJECT would report the name of its base and couldn't be told apart from it.
        cls.ClassName = QString::fromLatin1(T::staticMetaObject.className());
        // The caption is captured by copy, since the entry is opened long after AddPlan has
        // returned.
        cls.Open = [caption](const TAppContext& context, QWidget* owner) -> QWidget* {
            // Decided at compile time because the constructors differ: the general window needs a
            // document type, the racion windows take none. With an ordinary if both branches would
            // have to compile for each class.
            if constexpr (std::is_same_v<T, TfmProductionPlan>) {
                T dlg(context, PlanStoreOf(context), kCompoundFeedDocType, caption, owner);
                ExecModal(dlg);
            } else {
                T dlg(context, PlanStoreOf(context), caption, owner);
                ExecModal(dlg);
            }
            // The dialog lived on the stack and is already closed, so there is no window to hand
            // back.
            return nullptr;
        };
        AddDictionaryEntry(caption, cls);
    }
};

} // namespace

std::unique_ptr<IProductionPlanStore> PlanStoreOf(const TAppContext& context)
{
    // The caller owns the store and moves it into the window, whose plan keeps it from then on.
    // Each window asks for its own.
    return ProductionPlanStoreOf(context.MainDatabase());
}

void OpenProductionPlan(const TAppContext& context, int docType, const QString& caption, QWidget* owner)
{
    // The racion type has a window class that takes no document type. Other types share the
    // general window, which receives the type and chooses its unit label by it.
    if (docType == kRacionDocType) {
        TfmRacionProductionPlan dlg(context, PlanStoreOf(context), caption, owner);
        ExecModal(dlg);
        return;
    }
    TfmProductionPlan dlg(context, PlanStoreOf(context), docType, caption, owner);
    ExecModal(dlg);
}

void RegisterPlanningPlugin(TPluginRegistry& plugins)
{
    RegisterAppPlugin(plugins, QStringLiteral("TPlanningPlugin"), 6, PluginFactory<TPlanningPlugin>());
}
