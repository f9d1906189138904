/*
 * Builds the input controls for a cattle ration's requirement calculation and passes the user's
 * changes straight to the ration's factorial engine. Data runs both ways: LoadFromEngine fills the
 * controls from the engine, and signal handlers write edits back through Engine(). FLoading is
 * raised during the filling, so the handlers that test it do not answer the form's own changes. No
 * calculation starts before bbOKClick, which calls OnCalculate, or the engine itself when that is
 * empty, and then OnCalculated. CreateControls has to run before anything touches the widgets,
 * which are used without null checks.
 */
#include "recipes/editors/forms/RacionCalcRequirement.h"

#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "recipes/model/RacionRcpData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Tab positions follow the order in which CreateControls adds the tabs: calves 0, young bulls 1,
// heifers 2, cows 3, in-calf heifers 4. Moving a tab means changing these constants,
// BeastTypeToBeastID and the cast to TRacionBeastType together.
constexpr int kCowsTab = 3;
constexpr int kBullsTab = 1;

// The spin box clamps to the range and rounds to the decimals given here. A gain of 850.4 loaded
// into edGrowthSpeed, which has 0 decimals, shows as 850, while the engine keeps 850.4 because
// loading writes nothing back for this field.
QDoubleSpinBox* NewCalcEdit(QWidget* parent, const char* name, double min, double max, int decimals)
{
    auto* e = new QDoubleSpinBox(parent);
    e->setObjectName(QLatin1String(name));
    e->setRange(min, max);
    e->setDecimals(decimals);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return e;
}

} // namespace

TfmRacionCalcRequirement::TfmRacionCalcRequirement(TRacionRcpData* racion, std::vector<TIDName> equationSystems,
                                                   bool viewAsModalDlg, QWidget* parent)
    : TfmAppDlg(parent), FRacion(racion), FEquationSystems(std::move(equationSystems)), FViewAsModalDlg(viewAsModalDlg)
{
    setObjectName(QStringLiteral("fmRacionCalcRequirement"));
    DlgCapt = LC("Расчет потребности КРС в питательных веществах");
    setWindowTitle(DlgCapt);
    CreateControls();
    FormCreate();
    if (!FViewAsModalDlg) {
        // On its page the window calculates and stays.
        bbOK->setText(LC("Рассчитать"));
        bbOK->setFixedWidth(bbOK->width() + 30);
        bbCancel->hide();
    }
    // Comes last because it writes into the controls made above. With a null ration it returns at
    // once and the controls stay as they were built.
    LoadFromEngine();
}

// Fetched anew on each call, so after SetRacion the handlers reach the new ration's engine without
// being reconnected. Null means no ration, and callers have to test for it.
TRacionFactorialEngine* TfmRacionCalcRequirement::Engine() const
{
    return FRacion ? &FRacion->FactorialEngine() : nullptr;
}

// The ids do not follow the tab order, hence the explicit table. Index -1, which QTabBar gives
// when no tab is current, falls to 13.
int TfmRacionCalcRequirement::BeastTypeToBeastID(int tabIndex)
{
    switch (tabIndex) {
    case 0: return 16;
    case 1: return 17;
    case 2: return 18;
    case 3: return 11;
    case 4: return 29;
    default: return 13;
    }
}

void TfmRacionCalcRequirement::CreateControls()
{
    auto* layout = new QVBoxLayout(InfoPanel);
    tcBeastType = new QTabBar(InfoPanel);
    tcBeastType->setObjectName(QStringLiteral("tcBeastType"));
    for (const QString& tab : {LC("Телята"), LC("Бычки"), LC("Телки"), LC("Коровы"), LC("Нетели")})
        tcBeastType->addTab(tab);
    layout->addWidget(tcBeastType);
    cbEquation = new QComboBox(InfoPanel);
    cbEquation->setObjectName(QStringLiteral("cbEquation"));
    layout->addWidget(cbEquation);

    auto* common = new QFormLayout;
    edBodyWeight = NewCalcEdit(InfoPanel, "edBodyWeight", -100000, 100000, 1);
    common->addRow(LC("Масса тела, кг:"), edBodyWeight);
    edGrowthSpeed = NewCalcEdit(InfoPanel, "edGrowthSpeed", -100000, 100000, 0);
    common->addRow(LC("Привес, гр:"), edGrowthSpeed);
    layout->addLayout(common);

    rgBullType = new QGroupBox(LC("Тип породы бычков"), InfoPanel);
    rgBullType->setObjectName(QStringLiteral("rgBullType"));
    auto* bulls = new QGridLayout(rgBullType);
    const QString bullTypes[] = {LC("Раннеспелые 6-16 мес."), LC("Среднеспелые 9-17 мес."), LC("Позднеспелые 9-17 мес."),
                                 LC("Позднеспелые 22-24 мес.")};
    for (int i = 0; i < 4; ++i) {
        auto* rb = new QRadioButton(bullTypes[i], rgBullType);
        // Two by two grid: i = 2 lands in row 1, column 0.
        bulls->addWidget(rb, i / 2, i % 2);
        BullTypes.push_back(rb);
        // Toggled fires for the button being switched off as well, so only the one switched on
        // writes. The engine counts bull types from 1, so button 0 stores type 1 and button 3
        // stores type 4.
        connect(rb, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !FLoading && Engine())
                Engine()->SetBullType(i + 1);
        });
    }
    layout->addWidget(rgBullType);

    gbProductivity = new QGroupBox(LC("Продуктивность"), InfoPanel);
    gbProductivity->setObjectName(QStringLiteral("gbProductivity"));
    auto* milk = new QFormLayout(gbProductivity);
    edUdoi = NewCalcEdit(gbProductivity, "edUdoi", -1000, 1000, 1);
    milk->addRow(LC("Суточный удой, кг:"), edUdoi);
    edMilkFat = NewCalcEdit(gbProductivity, "edMilkFat", -100, 100, 2);
    milk->addRow(LC("Жирность молока, %:"), edMilkFat);
    edMilkProtein = NewCalcEdit(gbProductivity, "edMilkProtein", -100, 100, 2);
    milk->addRow(LC("Содержание белка в молоке, %:"), edMilkProtein);
    edStelDay = new QSpinBox(gbProductivity);
    edStelDay->setObjectName(QStringLiteral("edStelDay"));
    edStelDay->setRange(0, 1000);
    milk->addRow(LC("День стельности:"), edStelDay);
    edOtelDay = new QSpinBox(gbProductivity);
    edOtelDay->setObjectName(QStringLiteral("edOtelDay"));
    // Starts at 1, so this field cannot hold 0 days, while the pregnancy day above can.
    edOtelDay->setRange(1, 1000);
    milk->addRow(LC("Количество дней после отела:"), edOtelDay);
    cbLactNum = new QComboBox(gbProductivity);
    cbLactNum->setObjectName(QStringLiteral("cbLactNum"));
    cbLactNum->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3+")});
    milk->addRow(LC("Номер лактации:"), cbLactNum);
    layout->addWidget(gbProductivity);

    auto* dry = new QHBoxLayout;
    chkDryCows = new QCheckBox(LC("Сухостойные коровы"), InfoPanel);
    chkDryCows->setObjectName(QStringLiteral("chkDryCows"));
    rb1Phase = new QRadioButton(LC("1 фаза"), InfoPanel);
    rb1Phase->setObjectName(QStringLiteral("rb1Phase"));
    // The two phase buttons exclude each other because they share InfoPanel as parent; the bull
    // type buttons form their own group inside rgBullType. Checking the button here writes
    // nothing, as its handler is connected further down.
    rb1Phase->setChecked(true);
    rb1Phase->setEnabled(false);
    rb2Phase = new QRadioButton(LC("2 фаза"), InfoPanel);
    rb2Phase->setObjectName(QStringLiteral("rb2Phase"));
    rb2Phase->setEnabled(false);
    dry->addWidget(chkDryCows);
    dry->addWidget(rb1Phase);
    dry->addWidget(rb2Phase);
    dry->addStretch(1);
    layout->addLayout(dry);
    layout->addStretch(1);

    // Each input writes its value into the engine; nothing is calculated.
    const auto bind = [this](QDoubleSpinBox* e, void (TRacionFactorialEngine::*set)(double)) {
        connect(e, &QDoubleSpinBox::valueChanged, this, [this, set](double v) {
            if (!FLoading && Engine())
                (Engine()->*set)(v);
        });
    };
    bind(edBodyWeight, &TRacionFactorialEngine::SetBodyWeight);
    bind(edGrowthSpeed, &TRacionFactorialEngine::SetGrowthSpeed);
    bind(edUdoi, &TRacionFactorialEngine::SetUdoi);
    bind(edMilkFat, &TRacionFactorialEngine::SetMilkFat);
    bind(edMilkProtein, &TRacionFactorialEngine::SetMilkProtein);
    connect(edStelDay, &QSpinBox::valueChanged, this, [this](int v) {
        if (!FLoading && Engine())
            Engine()->SetStelDay(v);
    });
    connect(edOtelDay, &QSpinBox::valueChanged, this, [this](int v) {
        if (!FLoading && Engine())
            Engine()->SetOtelDay(v);
    });
    // Index 0 to 2 becomes lactation 1 to 3, so "3+" is stored as 3. Index -1, an empty selection,
    // is not written.
    connect(cbLactNum, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!FLoading && Engine() && i >= 0)
            Engine()->SetLactationNumber(i + 1);
    });
    // Activated fires only on the user's choice, not when FillEquationList sets the index, so no
    // FLoading test is needed. The engine gets the system's ID from the item data, not its place
    // in the list.
    connect(cbEquation, &QComboBox::activated, this, [this](int i) {
        if (Engine() && i >= 0)
            Engine()->SetCalcMethod(cbEquation->itemData(i).toInt());
    });
    // The visible groups follow the tab even during loading; only the writing is held back. The
    // FRacion test also ensures that Engine() is not null below. Choosing the cows tab stores type
    // 3 in the engine and kind 11 in the ration's header.
    connect(tcBeastType, &QTabBar::currentChanged, this, [this] {
        tcBeastTypeChange();
        if (FLoading || !FRacion)
            return;
        // The ration's animal kind follows the tab the user chose.
        Engine()->SetBeastType(static_cast<TRacionBeastType>(tcBeastType->currentIndex()));
        FRacion->Header().SetBeastType(BeastTypeToBeastID(tcBeastType->currentIndex()));
    });
    connect(chkDryCows, &QCheckBox::toggled, this, [this] { chkDryCowsClick(); });
    for (auto [rb, phase] : {std::pair{rb1Phase, 1}, std::pair{rb2Phase, 2}})
        connect(rb, &QRadioButton::toggled, this, [this, phase = phase](bool on) {
            if (!on || !Engine())
                return;
            // Choosing a phase also sets the pregnancy day: 210 for phase 1, 252 for phase 2. The
            // day is written to the engine directly as well, because setValue emits no signal when
            // the field already shows that number.
            Engine()->SetDryCowPhase(phase);
            edStelDay->setValue(phase == 1 ? 210 : 252);
            Engine()->SetStelDay(phase == 1 ? 210 : 252);
        });
}

// The ration is held by a bare pointer and not deleted here, so it must outlive its use by this
// form. With null the fields keep the old values, and edits are no longer written anywhere.
void TfmRacionCalcRequirement::SetRacion(TRacionRcpData* racion)
{
    FRacion = racion;
    LoadFromEngine();
}

void TfmRacionCalcRequirement::FillEquationList()
{
    cbEquation->clear();
    for (const TIDName& system : FEquationSystems)
        cbEquation->addItem(system.Name, system.ID);
    // findData returns -1 when the engine's method is not among the systems; the box then shows no
    // selection and the engine keeps its method.
    cbEquation->setCurrentIndex(Engine() ? cbEquation->findData(Engine()->CalcMethod()) : -1);
}

void TfmRacionCalcRequirement::LoadFromEngine()
{
    TRacionFactorialEngine* engine = Engine();
    if (!engine)
        return;
    ++FLoading;
    // An animal type past the last tab, such as 5 with five tabs, is shown on the cows tab.
    tcBeastType->setCurrentIndex(engine->BeastType() < tcBeastType->count() ? engine->BeastType() : kCowsTab);
    if (engine->BullType() - 1 >= 0 && engine->BullType() - 1 < 4)
        BullTypes[static_cast<size_t>(engine->BullType() - 1)]->setChecked(true);
    else {
        BullTypes[0]->setChecked(true);
        // Written by hand because FLoading is raised and the button's handler skips its write. A
        // bull type outside 1 to 4 thus becomes 1 in the engine too.
        engine->SetBullType(1);
    }
    edBodyWeight->setValue(engine->BodyWeight());
    edGrowthSpeed->setValue(engine->GrowthSpeed());
    edUdoi->setValue(engine->Udoi());
    edMilkFat->setValue(engine->MilkFat());
    edMilkProtein->setValue(engine->MilkProtein());
    edStelDay->setValue(static_cast<int>(engine->StelDay()));
    edOtelDay->setValue(static_cast<int>(engine->OtelDay()));
    FillEquationList();
    // Any other lactation number leaves the box as it was, and the engine's number is not changed.
    if (engine->LactationNumber() >= 1 && engine->LactationNumber() <= 3)
        cbLactNum->setCurrentIndex(engine->LactationNumber() - 1);
    const int phase = engine->DryCowPhase();
    chkDryCows->setChecked(engine->IsDryCow());
    if (phase == 2)
        rb2Phase->setChecked(true);
    else if (phase == 1)
        rb1Phase->setChecked(true);
    --FLoading;
    // Called directly because the signals stay silent when the tab or check box already had the
    // loaded state. FLoading is back down, yet chkDryCowsClick writes nothing, as the box now
    // agrees with the engine.
    tcBeastTypeChange();
    chkDryCowsClick();
}

void TfmRacionCalcRequirement::showEvent(QShowEvent* event)
{
    TfmAppDlg::showEvent(event);
    // The requirement scripts count a cow in free stalls.
    if (Engine())
        Engine()->SetBeastMaintenanceType(rbmtFree);
}

// Changes visibility only. Values in hidden fields stay in the controls and in the engine.
void TfmRacionCalcRequirement::tcBeastTypeChange()
{
    const bool cows = tcBeastType->currentIndex() == kCowsTab;
    for (QWidget* w : std::initializer_list<QWidget*>{gbProductivity, chkDryCows, rb1Phase, rb2Phase})
        w->setVisible(cows);
    rgBullType->setVisible(tcBeastType->currentIndex() == kBullsTab);
}

// Runs on the user's click and at the end of loading. Enabling is always brought up to date; the
// engine is written only if its dry flag differs from the box. For a cow giving 25 kg in phase 1,
// ticking the box stores the flag, yield 0 and day 210. Unticking it stores the flag alone, so the
// yield stays 0 until it is entered again.
void TfmRacionCalcRequirement::chkDryCowsClick()
{
    const bool dry = chkDryCows->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{edUdoi, edMilkFat, edMilkProtein})
        w->setEnabled(!dry);
    rb1Phase->setEnabled(dry);
    rb2Phase->setEnabled(dry);
    TRacionFactorialEngine* engine = Engine();
    if (FLoading || !engine || engine->IsDryCow() == dry)
        return;
    engine->SetIsDryCow(dry);
    if (dry) {
        edUdoi->setValue(0);
        // Not left to the field's signal, which does not come if the yield already shows 0.
        engine->SetUdoi(0);
        const int day = rb1Phase->isChecked() ? 210 : 252;
        edStelDay->setValue(day);
        engine->SetStelDay(day);
    }
}

void TfmRacionCalcRequirement::bbOKClick()
{
    if (TRacionFactorialEngine* engine = Engine()) {
        try {
            if (OnCalculate)
                OnCalculate();
            else
                engine->Make(false);
        } catch (const EFactorialParamsError& e) {
            // Every implausible value at once; the limits stay as they were.
            AppMessageBox(e.Complaints().join(QStringLiteral("\r\n")), CONFMSG_ERROR);
            // Leaves before OnCalculated, so listeners hear of successful calculations only.
            // Exceptions of other types are not caught here and pass to the caller.
            throw EAbort();
        }
        if (OnCalculated)
            OnCalculated();
    }
    if (!FViewAsModalDlg)
        throw EAbort(); // on its page the window stays
}
