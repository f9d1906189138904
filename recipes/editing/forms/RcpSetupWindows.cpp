// The rounding-digits and loss set-up windows of a recipe's lines.
#include "recipes/editing/forms/RcpSetupWindows.h"
#include "dictionaries/framework/AppContext.h"

#include "core/Logger.h"
#include "core/NumericHelpers.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/ScopeGuard.h"
#include "platform/dataset/DataSetTableModel.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

namespace {

// Both windows' spin edits stop here, so the button gives at most 15 digits or 15 % of loss. The
// digits validator uses the limit too and spells out 15 in its message, so the two must change
// together.
constexpr int kMaxSpinValue = 15;

// The lines a set-up window lists: every raw line but the concentrate's.
template <class F>
void ForEachSetupLine(TAbstRcpData& rcp, F&& visit)
{
    for (const auto& line : rcp.RawList())
        if (!line->IsVirtualConcentrate())
            visit(*line);
}

} // namespace

// ------------------------------------------------------------ the common part

TfmRcpLineSetup::TfmRcpLineSetup(const TBrowserArgs& args, const char* tableName, const QString& valueField,
                                 TFieldType valueType, const QString& valueTitle, const char* labelName,
                                 const QString& label, const char* editName, const char* buttonName, int decimals,
                                 double initial)
    : TfmAbstDctBrowser(args), FTable(QLatin1String(tableName)), FValueField(valueField)
{
    // Refill appends rows by position, so the fields keep the order in which the Exchange methods
    // build them: ID, name, sequence, value.
    FTable.AddField(QStringLiteral("ID"), ftInteger);
    FTable.AddField(QStringLiteral("NAME"), ftString, 128).SetDisplayLabel(LC("Наименование"));
    FTable.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    FTable.AddField(valueField, valueType).SetDisplayLabel(valueTitle);
    FSource = new TDataSource(&FTable, this);
    // Cuts the "mds" prefix: the table "mdsCoeffLoss" gets the source "dsCoeffLoss".
    FSource->setObjectName(QStringLiteral("ds") + QLatin1String(tableName).mid(3));

    auto* row = new QWidget(TopPanel);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 3, 4, 3);
    FLabel = Named(new QLabel(label, row), labelName);
    FEdit = NewNamed<QDoubleSpinBox>(row, editName);
    FEdit->setDecimals(decimals);
    FEdit->setRange(0, kMaxSpinValue);
    // Without decimals a step of 0.1 would be rounded away, so whole digits step by 1.
    FEdit->setSingleStep(decimals > 0 ? 0.1 : 1);
    FEdit->setValue(initial);
    FLabel->setBuddy(FEdit);
    FButton = Named(new QPushButton(LC("Применить"), row), buttonName);
    FButton->setToolTip(LC("Применить ко всем компонентам"));
    // Qt makes push buttons in a dialog auto-default, so Enter could press this one and overwrite
    // every row.
    FButton->setAutoDefault(false);
    layout->addWidget(FLabel);
    layout->addWidget(FEdit);
    layout->addWidget(FButton);
    layout->addStretch();
    TopPanel->layout()->addWidget(row);
    connect(FButton, &QPushButton::clicked, this, [this] { RunUserOperation([this] { ApplyToAllRows(); }); });

    dgrDDB->SetDataSource(FSource);
    dgrDDB->SetReadOnly(false);
    dgrDDB->SetOption(dgRowSelect, false);
    dgrDDB->SetEditing(true);
    AddGridColumn(dgrDDB, QStringLiteral("NAME"), LC("Наименование"), 0, 0, true, false, 260);
    AddGridColumn(dgrDDB, valueField, valueTitle, 0, 0, false, false, 220);
    // A refused value is told here; the cell keeps what was typed.
    dgrDDB->Model()->OnEditError = ShowFailure;
    resize(520, 480);
}

void TfmRcpLineSetup::PrepareData()
{
    // Derived classes call this before they load, since Exchange reads both fields set here.
    // Without "Rcp" the pointer is null, Exchange returns at once and the table is not opened.
    TfmAbstDctBrowser::PrepareData();
    FRcp = InParams.CheckExists(QStringLiteral("Rcp")) ? InParams.GetObjectVar<TAbstRcpData>(QStringLiteral("Rcp")) : nullptr;
    FExtKey = InParams.CheckExists(QStringLiteral("CurrKey")) ? InParams.GetVar(QStringLiteral("CurrKey")).toInt() : 0;
}

void TfmRcpLineSetup::UpdateActions(QWidget* control)
{
    TfmAbstDctBrowser::UpdateActions(control);
    // The rows mirror what the recipe holds, so the commands that would add, remove, copy or open
    // one are hidden after the base has updated them.
    for (QAction* action : {acAdd, acDelete, acEdit, acCopy})
        Commands().ShowAction(action, false);
}

QVariant TfmRcpLineSetup::SpinValue() const { return FEdit->value(); }

void TfmRcpLineSetup::ApplyToAllRows()
{
    if (!FTable.Active() || FTable.IsEmpty())
        return;
    // A row still in edit is posted before the loop moves the cursor away from it.
    if (FTable.IsEditing())
        FTable.Post();
    const QVariant current = FTable.FieldByName(QStringLiteral("ID")).Value();
    const QVariant value = SpinValue();
    FTable.DisableControls();
    // Runs when an exception leaves the method too, such as a value the digits validator refuses,
    // so the grid does not stay frozen.
    const auto enable = ScopeExit([this] { FTable.EnableControls(); });
    for (FTable.First(); !FTable.Eof(); FTable.Next()) {
        TField& field = FTable.FieldByName(FValueField);
        // Equal rows are not touched and so don't raise the change mark of the digits window: with
        // 3 applied to 3, 2, 3 only the middle row is edited.
        if (field.Value() == value)
            continue;
        FTable.Edit();
        field.SetValue(value);
        FTable.Post();
    }
    FTable.Locate(QStringLiteral("ID"), current);
}

void TfmRcpLineSetup::Refill(const std::vector<QVariantList>& rows, int key)
{
    if (!FTable.Active())
        FTable.CreateDataSet();
    FTable.DisableControls();
    const auto enable = ScopeExit([this] { FTable.EnableControls(); });
    FTable.EmptyTable();
    for (const QVariantList& row : rows)
        FTable.AppendRecord(row);
    FTable.Filtering().SortByFields(QStringLiteral("SEQUENCE_ID"));
    FTable.First();
    if (key != 0)
        FTable.Locate(QStringLiteral("ID"), key);
}

// Searches by ID wherever the cursor stands. An emptied cell reads as null as well, and the
// callers then leave the recipe's value as it is.
QVariant TfmRcpLineSetup::RowValue(int id) const { return FTable.Lookup(QStringLiteral("ID"), id, FValueField); }

// ------------------------------------------------------------ rounding digits

TfmRoundDigitsSetup::TfmRoundDigitsSetup(const TBrowserArgs& args)
    : TfmRcpLineSetup(args, "mdsRoundDigits", QStringLiteral("RoundDigits"), ftInteger,
                      LC("Точность округления, знаков после запятой"), "lbRound",
                      LC("  Точность округления: "), "edtRound", "btnRound", 0, 3),
      lbRound(FLabel), edtRound(FEdit), btnRound(FButton), mdsRoundDigits(FTable)
{
    setObjectName(QStringLiteral("fmRoundDigitsSetup"));
    tsQltType = NewNamed<QTabBar>(TopPanel, "tsQltType");
    // The tab index is cast to TQltTypes on a change, so the tabs must stay in the order of that
    // enumeration.
    for (const QString& tab : {LC("Балансируемые"), LC("БАВ"), LC("Все показатели качества")})
        tsQltType->addTab(tab);
    // Set before the signal is connected: a change handled now would run before PrepareData has
    // given the recipe.
    tsQltType->setCurrentIndex(QltTypeBalanced);
    tsQltType->setVisible(false);
    TopPanel->layout()->addWidget(tsQltType);
    connect(tsQltType, &QTabBar::currentChanged, this,
            [this](int index) { RunUserOperation([this, index] { tsQltTypeChange(index); }); });
    TField& digits = mdsRoundDigits.FieldByName(QStringLiteral("RoundDigits"));
    digits.OnValidate = [this](TField* field) { mdsRoundDigitsRoundDigitsValidate(field); };
    digits.OnChange = [this](TField*) { FChangeRoundDigits = true; };
}

void TfmRoundDigitsSetup::SetSetupRawDigits(bool value)
{
    FSetupRawDigits = value;
    tsQltType->setVisible(!value);
}

void TfmRoundDigitsSetup::PrepareData()
{
    TfmRcpLineSetup::PrepareData();
    // The mode decides which list Exchange walks, so it is set before the first load.
    SetSetupRawDigits(InParams.CheckExists(QStringLiteral("SetupRawDigits"))
                      && InParams.GetVar(QStringLiteral("SetupRawDigits")).toBool());
    ExchangeRoundDigits(true);
}

QVariant TfmRoundDigitsSetup::SpinValue() const { return static_cast<int>(edtRound->value()); }

void TfmRoundDigitsSetup::mdsRoundDigitsRoundDigitsValidate(TField* field)
{
    // Shares and values keep 0 to 15 digits after the point.
    const int digits = field->AsInteger();
    // An empty cell is refused too, so 0 has to be typed for whole numbers; 0 and 15 pass, -1 and
    // 16 don't.
    if (field->IsNull() || digits < 0 || digits > kMaxSpinValue)
        throw Exception(LC("Точность округления задаётся числом знаков после запятой от 0 до 15."));
}

// One walk serves both directions, so a save picks the lines by the same rule as the load that
// filled the table, provided mode and tab have not changed in between.
void TfmRoundDigitsSetup::Exchange(bool load)
{
    if (!Rcp())
        return;
    TAbstRcpData& rcp = *Rcp();
    std::vector<QVariantList> rows;
    if (FSetupRawDigits) {
        ForEachSetupLine(rcp, [&](TRcpRaw& line) {
            if (load) {
                rows.push_back({line.RawID(), line.RawName(), line.SequenceID(), line.RoundDigits()});
            } else if (const QVariant digits = RowValue(line.RawID()); !digits.isNull()) {
                line.SetRoundDigits(digits.toInt());
            }
        });
    } else {
        // Relations are left out on each tab; the trace-element tab also drops the nutrients that
        // are not trace elements.
        const auto visit = [&](TRcpQlt& qlt) {
            if (qlt.isRelation() || (FQltType == QltTypeTraceElement && !qlt.IsTraceElement()))
                return;
            if (load) {
                rows.push_back({qlt.ID(), qlt.QltName(), qlt.SequenceID(), qlt.RoundDigits()});
            } else if (const QVariant digits = RowValue(qlt.ID()); !digits.isNull()) {
                qlt.SetRoundDigits(digits.toInt());
            }
        };
        if (FQltType == QltTypeBalanced) {
            for (TRcpQlt* qlt : rcp.DisplayedQltList())
                visit(*qlt);
        } else {
            for (const auto& qlt : rcp.QltList())
                visit(*qlt);
        }
    }
    // Filling the table may set the change mark itself, so it is cleared after Refill. FExtKey is
    // used on each load, so a tab change goes back to the row first asked for, when the tab has
    // it.
    if (load) {
        Refill(rows, FExtKey);
        FChangeRoundDigits = false;
    }
}

// FQltType still names the tab being left while the save runs; set earlier, it would make the save
// walk the wrong nutrients. On No the reload overwrites the table and the typed digits are
// dropped.
void TfmRoundDigitsSetup::tsQltTypeChange(int index)
{
    if (FChangeRoundDigits) {
        if (mdsRoundDigits.IsEditing())
            mdsRoundDigits.Post();
        if (AppMessageBox(LC("Изменена точность округления. Сохранить изменения?"), CONFMSG_QUESTION,
                          TMsgButtons::YesNo)
            == TMsgAnswer::Yes)
            ExchangeRoundDigits(false);
    }
    FQltType = static_cast<TQltTypes>(index);
    ExchangeRoundDigits(true);
}

bool TfmRoundDigitsSetup::Execute(const TAppContext& context, TAbstRcpData& rcp, bool setupRaw, int currKey)
{
    // The keys must match those read in PrepareData. The recipe goes in as a pointer, so OK
    // changes the caller's object.
    TParamStore params;
    params.SetObjectVar(QStringLiteral("Rcp"), &rcp);
    params.SetVar(QStringLiteral("SetupRawDigits"), setupRaw);
    params.SetVar(QStringLiteral("CurrKey"), currKey);
    return !::ShowModalBrowser<TfmRoundDigitsSetup>(context, &params, bm4Browse).Canceled;
}

// ------------------------------------------------------------ losses

TfmCoeffLossSetup::TfmCoeffLossSetup(const TBrowserArgs& args)
    : TfmRcpLineSetup(args, "mdsCoeffLoss", QStringLiteral("CoeffLoss"), ftFloat, LC("% потерь"),
                      "lbCoeffLoss", LC("  Процент потерь "), "edtCoeffLoss", "btnCoeffLoss", 1, 1.0),
      lbCoeffLoss(FLabel), edtCoeffLoss(FEdit), btnCoeffLoss(FButton), mdsCoeffLoss(FTable)
{
    setObjectName(QStringLiteral("fmCoeffLossSetup"));
}

void TfmCoeffLossSetup::Exchange(bool load)
{
    if (!Rcp())
        return;
    std::vector<QVariantList> rows;
    ForEachSetupLine(*Rcp(), [&](TRcpRaw& line) {
        if (load) {
            // The coefficient 1.025 shows as 2.5; rounding removes the binary remainder of the
            // subtraction, which would give 2.499999999999991.
            rows.push_back({line.RawID(), line.RawName(), line.SequenceID(), RoundToDigits((line.CoeffLost() - 1) * 100, 7)});
        } else if (const QVariant loss = RowValue(line.RawID()); !loss.isNull()) {
            // Seven digits of the coefficient keep five of the percentage: 0.123456 % is stored as
            // 1.0012346 and loads again as 0.12346.
            line.SetCoeffLost(RoundToDigits(loss.toDouble() * 0.01 + 1, 7));
        }
    });
    if (load)
        Refill(rows, FExtKey);
}

void TfmCoeffLossSetup::PrepareData()
{
    TfmRcpLineSetup::PrepareData();
    ExchangeCoeffLoss(true);
}

bool TfmCoeffLossSetup::Execute(const TAppContext& context, TAbstRcpData& rcp, int rawID)
{
    TParamStore params;
    params.SetObjectVar(QStringLiteral("Rcp"), &rcp);
    params.SetVar(QStringLiteral("CurrKey"), rawID);
    return !::ShowModalBrowser<TfmCoeffLossSetup>(context, &params, bm4Browse).Canceled;
}
