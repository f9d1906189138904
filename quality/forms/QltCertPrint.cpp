/*
 * Prints a batch's certificate or label: it reads the batch on the editor's transaction, builds
 * the report's tables from it, loads the template and shows the prepared report. A menu action
 * enters through Execute, which turns exceptions into a message, and Print does the work in a
 * fixed order of checks, data, template, variables and preparation. The tables live for one print
 * only and are filled by position, so their field lists and row lists have to agree. AttachPrint
 * connects the printer to the editor window through a button and a menu bar that share one menu.
 */
#include "quality/forms/QltCertPrint.h"

#include "core/AbstApplication.h"
#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/base/ScreenCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/MemTable.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "quality/certificates/CertReport.h"
#include "quality/forms/QltCertEditor.h"
#include "quality/storage/QltAnalysesStore.h"

#include <QAction>
#include <QBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace {

using TRows = std::vector<std::vector<QVariant>>;

// Text fields get room for 512 characters; the other types take no size. The order of the list is
// the order in which Fill has to supply values.
void Define(TMemTableEh& t, std::initializer_list<std::pair<const char*, TFieldType>> fields)
{
    for (const auto& [name, type] : fields)
        t.AddField(QString::fromLatin1(name), type, type == ftWideString ? 512 : 0);
    t.CreateDataSet();
}

// Pairs with QltRows: the same `withSequence` has to go to both for a table, or its rows and
// fields differ in length.
void DefineQlt(TMemTableEh& t, bool withSequence)
{
    t.AddField(QStringLiteral("QLT_ID"), ftInteger);
    t.AddField(QStringLiteral("QLT_NAME"), ftWideString, 256);
    t.AddField(QStringLiteral("MEASURE_NAME"), ftWideString, 64);
    t.AddField(QStringLiteral("QLT_MIN"), ftFloat);
    t.AddField(QStringLiteral("QLT_MAX"), ftFloat);
    t.AddField(QStringLiteral("QLT_VAL"), ftFloat);
    t.AddField(QStringLiteral("Round_Digits"), ftInteger);
    if (withSequence)
        t.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    t.CreateDataSet();
}

// Min and max come before the value here, in DefineQlt's order, while the editor's own nutrient
// tables put the value first.
TRows QltRows(const std::vector<TCertQltRow>& rows, bool withSequence)
{
    TRows out;
    for (const TCertQltRow& r : rows) {
        std::vector<QVariant> v{r.QltID, r.QltName, r.MeasureName, r.Min, r.Max, r.Value, r.RoundDigits};
        if (withSequence)
            v.push_back(r.SequenceID);
        out.push_back(std::move(v));
    }
    return out;
}

// A measure that was not taken stays null for the report instead of printing as 0.
QVariant Measure(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }

// The report's tables of one print, named as the templates name them.
class TCertReportTables {
public:
    TCertReportTables()
    {
        Define(Analyses, {{"PKGEN_ID", ftInteger}, {"ANALYZE_ID", ftInteger}, {"MAKE_DATE", ftDateTime},
                          {"CLIENT_NAME", ftWideString}, {"MEDIA_NUMS", ftWideString}, {"WCYCLE", ftInteger},
                          {"DIRECTION_NUM", ftInteger}, {"VYBOI_DATE", ftDateTime}, {"PRODTYPE_NAME", ftWideString},
                          {"QNT", ftFloat}, {"PACK_UNIT_WEIGHT", ftFloat}, {"TN_VED_TS", ftWideString},
                          {"PART_NO", ftWideString}, {"PROH_1MM", ftFloat}, {"PROH_2MM", ftFloat},
                          {"SHOD_1_2MM", ftFloat}, {"SHOD_2MM", ftFloat}, {"SHOD_3MM", ftFloat}, {"SHOD_4MM", ftFloat},
                          {"SHOD_5MM", ftFloat}, {"ENTIRE_GRAINS", ftFloat}, {"MMP", ftFloat},
                          {"GRAN_DIAMETER", ftFloat}, {"GRAN_LENGTH", ftFloat}, {"GRAN_CRASH", ftFloat}});
        Define(Safety, {{"ST_NAME", ftWideString}, {"ST_NUM", ftWideString}, {"ST_DATE", ftDate}});
        Define(Raw, {{"RAW_ID", ftInteger}, {"QLT_ID", ftInteger}, {"RAW_NAME", ftWideString}, {"NAME", ftWideString},
                     {"PCT", ftFloat}, {"FLAG", ftBoolean}, {"KPROD", ftWideString}, {"COMMENT", ftWideString}});
        Define(Filler, {{"NAME", ftWideString}, {"QNT", ftWideString}});
        Define(TTX, {{"NAME", ftWideString}, {"MEA_NAME", ftWideString}, {"VALUE", ftFloat}});
        DefineQlt(Guaranted, false);
        DefineQlt(Supp, false);
        DefineQlt(Qlt, true);
        Define(Premix, {{"QLT_NAME", ftWideString}, {"MEASURE_NAME", ftWideString}, {"QLT_VAL", ftFloat},
                        {"Round_Digits", ftInteger}});
        Define(Label, {{"QLT_NAME1", ftWideString}, {"VALUE1", ftWideString}, {"QLT_NAME2", ftWideString},
                       {"VALUE2", ftWideString}});
        for (TMemTableEh* t : {&Vitamin, &Microelements, &AddRaw})
            Define(*t, {{"RAW_NAME", ftWideString}, {"MEA_NAME", ftWideString}, {"VALUE", ftFloat},
                        {"SEQUENCE_ID", ftInteger}});
        Define(SolvaneQlt, {{"QLT_NAME_1", ftWideString}, {"MEASURE_NAME_1", ftWideString}, {"VALUE_1", ftWideString},
                            {"QLT_NAME_2", ftWideString}, {"MEASURE_NAME_2", ftWideString}, {"VALUE_2", ftWideString}});
    }

    // Appends and does not clear, so it is meant to run once on freshly made tables, as Print
    // does.
    void Fill(const TCertPrintSource& s, const TCertTables& t)
    {
        const TQltAnalysis& a = s.Analysis;
        // Thirteen batch values, then the measures, match the 25 fields of Analyses. Missing order
        // numbers and discharge dates go in as null.
        std::vector<QVariant> batch{a.PkgenID, a.AnalyzeID, a.MakeDate, a.ClientName, a.MediaNums, a.WCycle,
                                    a.DirectionNum ? QVariant(*a.DirectionNum) : QVariant(),
                                    a.VyboiDate.isValid() ? QVariant(a.VyboiDate) : QVariant(),
                                    a.ProdTypeName, a.Qnt, a.PackUnitWeight, a.TnVedTs, a.PartNo};
        for (const auto& m : a.Measures)
            batch.push_back(Measure(m));
        // The report covers a single batch, so this table gets exactly one row.
        Analyses.AppendRows(TRows{batch});
        TRows rows;
        for (const TSafetyProtocol& p : s.Protocols)
            rows.push_back({p.Name, p.Num, p.Date.isValid() ? QVariant(p.Date) : QVariant()});
        Safety.AppendRows(std::move(rows));
        // The vector was moved from just above; clear brings it back to a known empty state before
        // it is used again.
        rows.clear();
        // The empty string fills the KPROD column, keeping FLAG and COMMENT on either side of it
        // in their places.
        for (const TCertRawRow& r : t.Raw)
            rows.push_back({r.RawID, r.QltID, r.RawName, r.Name, r.Pct, r.Flag, QString(), r.Comment});
        Raw.AppendRows(std::move(rows));
        rows.clear();
        for (const auto& [name, qnt] : t.Filler)
            rows.push_back({name, qnt});
        Filler.AppendRows(std::move(rows));
        rows.clear();
        for (const TCertNamedValue& r : t.TTX)
            rows.push_back({r.Name, r.MeaName, r.Value});
        TTX.AppendRows(std::move(rows));
        Guaranted.AppendRows(QltRows(t.GuarantedQlt, false));
        Supp.AppendRows(QltRows(t.SuppQlt, false));
        Qlt.AppendRows(QltRows(t.Qlt, true));
        rows.clear();
        for (const TCertQltRow& r : t.Premix)
            rows.push_back({r.QltName, r.MeasureName, r.Value, r.RoundDigits});
        Premix.AppendRows(std::move(rows));
        rows.clear();
        for (const TCertLabelRow& r : t.Label)
            rows.push_back({r.QltName1, r.Value1, r.QltName2, r.Value2});
        Label.AppendRows(std::move(rows));
        // These three tables have the same four columns, so one loop over pairs of table and
        // source rows fills them.
        for (const auto& [table, source] : {std::pair{&Vitamin, &t.Vitamin}, std::pair{&Microelements, &t.Microelements},
                                           std::pair{&AddRaw, &t.AddRaw}}) {
            rows.clear();
            for (const TCertAmountRow& r : *source)
                rows.push_back({r.RawName, r.MeaName, r.Value, r.SequenceID});
            table->AppendRows(std::move(rows));
        }
        rows.clear();
        for (const TCertTwoColumnRow& r : t.SolvaneQlt)
            rows.push_back({r.QltName1, r.MeasureName1, r.Value1, r.QltName2, r.MeasureName2, r.Value2});
        SolvaneQlt.AppendRows(std::move(rows));
        // Appending can leave a cursor away from the start; the rewind lets the report begin at
        // the first row and gives CurrentRawID a defined row.
        for (TMemTableEh* table : {&Analyses, &Safety, &Raw, &Filler, &TTX, &Guaranted, &Supp, &Qlt, &Premix, &Label,
                                   &Vitamin, &Microelements, &AddRaw, &SolvaneQlt})
            table->First();
    }

    // The ingredient row the report stands on (0: none).
    int CurrentRawID() const
    {
        // Depends on the cursor that the report moves through the ingredients, so the answer
        // changes during preparation. An empty table or one run past its end gives 0.
        return Raw.RecordCount() > 0 && !Raw.Eof() ? Raw.FieldByName(QStringLiteral("RAW_ID")).AsInteger() : 0;
    }

    TMemTableEh Analyses{QStringLiteral("fdsRcpAnalyses")};
    TMemTableEh Safety{QStringLiteral("fdsSafetyTemplate")};
    TMemTableEh Raw{QStringLiteral("mdsRaw")};
    TMemTableEh Filler{QStringLiteral("mdsFiller")};
    TMemTableEh TTX{QStringLiteral("mdsTTX")};
    TMemTableEh Guaranted{QStringLiteral("mdsGuarantedQlt")};
    TMemTableEh Supp{QStringLiteral("mdsSuppQlt")};
    TMemTableEh Qlt{QStringLiteral("mdsQlt")};
    TMemTableEh Premix{QStringLiteral("mdsPremix")};
    TMemTableEh Label{QStringLiteral("mdsGuaranedQlt4Label")};
    TMemTableEh Vitamin{QStringLiteral("mdsVitamin")};
    TMemTableEh Microelements{QStringLiteral("mdsMicroelements")};
    TMemTableEh AddRaw{QStringLiteral("mdsAddRaw")};
    TMemTableEh SolvaneQlt{QStringLiteral("mdsSolvaneQLT")};
};

} // namespace

// Works on the editor's transaction, so a print sees changes already written there but not yet
// committed. The batch is asked for through a callback and not passed as a number, because the
// current analysis changes while the window is open.
TQltCertPrinter::TQltCertPrinter(TFbDatabase* db, TFbTransaction* tran, int rcpID, bool premixEditor,
                                 TQltCertPrintEnv env, std::function<int()> currentBatch, QWidget* owner)
    : QObject(owner), FDb(db), FTran(tran), FRcpID(rcpID), FPremixEditor(premixEditor), FEnv(std::move(env)),
      FCurrentBatch(std::move(currentBatch)), FOwner(owner)
{
    FMenu = new QMenu(LC("Печать"), owner);
    FMenu->setObjectName(QStringLiteral("pmPrint"));
    for (const TCertPrintCommand& c : CertPrintCommands()) {
        auto* action = new QAction(c.Caption, owner);
        action->setObjectName(QString::fromLatin1(c.Name));
        if (*c.Shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(c.Shortcut)));
        action->setShortcutContext(Qt::WindowShortcut);
        // The Print command stays visible in any case; the others depend on the client's signature
        // and on the kind of editor.
        action->setVisible(c.Action == TCertPrintAction::Print ||
                           CertPrintOffered(c, FEnv.ClientSignature, FPremixEditor));
        // The action code is copied into the lambda, since the loop's command is not to be relied
        // on when the user clicks later.
        connect(action, &QAction::triggered, this, [this, a = c.Action] { Execute(a); });
        FActions[c.Action] = action;
        // The Print action is kept out of the menu and off the window; it can be reached through
        // Action alone.
        if (c.Action == TCertPrintAction::Print)
            continue;
        // A shortcut works only for an action that belongs to a widget, so it is added to the
        // window as well as to the menu.
        owner->addAction(action);
        FMenu->addAction(action);
        if (c.SeparatorAfter)
            FMenu->addSeparator();
    }
}

TQltCertPrinter::~TQltCertPrinter() = default;

// `at` throws for an action that no command defines, instead of returning a null pointer.
QAction* TQltCertPrinter::Action(TCertPrintAction action) const { return FActions.at(action); }

// Called from a Qt signal, where an exception must not escape into the event loop; refusals and
// real failures are therefore reported here.
void TQltCertPrinter::Execute(TCertPrintAction action)
{
    try {
        Print(action);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TQltCertPrinter::Print(TCertPrintAction action)
{
    // Held in a local, so the cursor is given back on every way out, the refusals below included.
    const auto hourGlass = HourGlassScope();
    // Asked at the moment of printing; 0, or no callback at all, means there is nothing selected
    // and ends in a refusal.
    const int batch = FCurrentBatch ? FCurrentBatch() : 0;
    if (batch == 0)
        throw ECertPrintRefused(LC("Выберите анализ партии для печати"));
    const TCertPrintMode mode = CertPrintModeOf(action, FPremixEditor);
    const TCertPrintSource source =
        ReadCertPrintSource(*FEnv.Context, FDb, FTran, FRcpID, batch, {FEnv.ClientSignature, FEnv.Settings});
    // The two refusals come before any table or template work, so a batch that cannot be printed
    // costs just the read.
    if (!CertHasNutrientRows(source))
        throw ECertPrintRefused(LC("В анализе партии нет показателей качества: удостоверение и этикетка не печатаются"));
    if (!source.HasProduct)
        throw ECertPrintRefused(LC("У рецепта не указан продукт: удостоверение и этикетка не печатаются"));
    const TCertTables tables = BuildCertTables(source, mode);

    // The data sets below point into these tables, which is why they are declared first: locals
    // are destroyed in reverse order, so the tables outlast the data sets.
    TCertReportTables data;
    data.Fill(source, tables);
    TfrxDataSetOwner sets;
    TfrxReport report(&sets);
    // The left names are the ones the report looks data sets up by; several differ from the names
    // of the tables themselves, so both have to be kept as they are.
    const std::pair<const char*, TMemTableEh*> named[] = {
        {"frdsRcpAnalyses", &data.Analyses}, {"frdsSafetyTemplate", &data.Safety}, {"frdsRaw", &data.Raw},
        {"frxFiller", &data.Filler},         {"frdxTTX", &data.TTX},              {"frdsGuarantedQlt", &data.Guaranted},
        {"frdsSuppQlt", &data.Supp},         {"frdsQltCertTables", &data.Qlt},    {"frdsQltCertPremix", &data.Premix},
        {"dsGuaranedQlt4Label", &data.Label}, {"mdsVitamin", &data.Vitamin},      {"mdsMicroelements", &data.Microelements},
        {"frxAddRaw", &data.AddRaw},         {"frxSolvaneQLT", &data.SolvaneQlt},
    };
    std::vector<std::unique_ptr<TfrxDBDataset>> dataSets;
    for (const auto& [name, table] : named)
        dataSets.push_back(std::make_unique<TfrxDBDataset>(&sets, QString::fromLatin1(name), table));

    const QString templateName = CertTemplateName(mode, FEnv.ClientSignature);
    QString exportName = CertExportFileName(templateName, source.StrNum);
    // The file name falls back to the command's caption, so the export is not left nameless.
    if (exportName.isEmpty())
        exportName = CertPrintCommandOf(action).Caption;
    // Loading comes before the data sets are enabled, because the next loop asks the loaded report
    // which of them it already has.
    FEnv.Load(report, templateName, exportName);
    for (const auto& ds : dataSets)
        if (!report.FindDataSet(ds->UserName()))
            report.EnableDataSet(ds.get());
    // Called back while the report is being prepared. It asks for the ingredient anew at each
    // value, so the answer follows the row being printed. The locals are captured by reference, so
    // preparation has to happen inside this method.
    report.OnGetValue = [&](const QString& name, QVariant& value) {
        CertReportValue(source, mode, data.CurrentRawID(), name, value);
    };
    // Variables have to be in place before PrepareReport, which evaluates the template with them.
    for (const TCertVariable& v : CertReportVariables(source, tables, mode)) {
        if (v.IsText)
            report.SetStrVariable(v.Name, v.Value.toString());
        else
            report.SetVariable(v.Name, v.Value);
    }
    report.PrepareReport();
    // A Show function given by the program takes the place of the report's own preview.
    if (FEnv.Show)
        FEnv.Show(report, FOwner);
    else
        report.ShowPreparedReport(FOwner);
}

// Does nothing on a second call, so the window gets one button and one menu bar at most.
void TfmMixedFeedQltCertEditor::AttachPrint(TQltCertPrintEnv env)
{
    // Without the recipes' context or the templates there is nothing to print.
    if (FPrinter || !env.Context || !env.Load)
        return;
    // Needs the finished object: called from the base class's constructor, the cast would give
    // null even for a premix editor.
    const bool premix = dynamic_cast<TfmPremixQltCertEditor*>(this) != nullptr;
    FPrinter = new TQltCertPrinter(FDb, FTran->Get(), FRcpID, premix, std::move(env),
                                   [this] { return FCurrAnalyzeID; }, this);
    // The print button runs the certificate after GOST R 51849-2001 and
    // drops the whole menu down; the window's menu bar carries it too.
    tbPrintQltCert = new QToolButton(this);
    tbPrintQltCert->setObjectName(QStringLiteral("tbPrintQltCert"));
    tbPrintQltCert->setDefaultAction(FPrinter->Action(TCertPrintAction::QNew));
    // Follows setDefaultAction, which puts the action's own caption on the button; in the other
    // order this text would be lost.
    tbPrintQltCert->setText(LC("Печать"));
    tbPrintQltCert->setMenu(FPrinter->Menu());
    // A click on the button runs the default action, and only its arrow opens the menu.
    tbPrintQltCert->setPopupMode(QToolButton::MenuButtonPopup);
    tbPrintQltCert->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Expects the command row as the first item of the window's box layout and puts the button
    // just before that row's last item: with five items it goes in at index 4. If the layout is
    // built otherwise, the button is not placed in it.
    if (auto* main = qobject_cast<QBoxLayout*>(layout()))
        if (auto* commands = qobject_cast<QBoxLayout*>(main->itemAt(0)->layout()))
            commands->insertWidget(commands->count() - 1, tbPrintQltCert);
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mmMain"));
    // The same menu object serves the button and the bar, so the hidden and visible commands agree
    // in both.
    bar->addMenu(FPrinter->Menu());
    layout()->setMenuBar(bar);
}
