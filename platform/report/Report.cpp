/*
 * Holds a report's template objects, variables, script engine and prepared pages, and takes it
 * from loading to preview. Both load methods hand bytes to TfrxTemplateReader, PrepareReport runs
 * the engine over the pages into FPrepared, and the preview form then works from this report.
 * Names of variables, objects and data sets are matched without regard to case.
 */
#include "platform/report/Report.h"

#include "platform/base/PlatformText.h"
#include "platform/base/Strings.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportEvaluator.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportServices.h"
#include "platform/report/ReportTemplate.h"
#include "platform/script/ScriptEngine.h"

#include <QFile>
#include <QFileInfo>

int TfrxVariables::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// An unknown name and a variable holding an invalid value look the same to the caller; IndexOf
// tells them apart.
QVariant TfrxVariables::Value(const QString& name) const
{
    const int i = IndexOf(name);
    return i < 0 ? QVariant() : FItems[size_t(i)].second;
}

// An existing variable keeps its place and the spelling it was first given.
void TfrxVariables::Set(const QString& name, const QVariant& value)
{
    const int i = IndexOf(name);
    if (i >= 0)
        FItems[size_t(i)].second = value;
    else
        FItems.emplace_back(name, value);
}

TfrxReport::TfrxReport(TfrxDataSetOwner* owner)
    : FOwner(owner),
      FServices(std::make_shared<const TfrxReportServices>()),
      FScript(std::make_unique<TScriptEngine>()),
      FPrepared(std::make_unique<TfrxPreparedPages>())
{
    // The evaluator receives the report itself, so it is made last, when the members set above
    // exist.
    FEvaluator = std::make_unique<TfrxEvaluator>(*this);
}

TfrxReport::~TfrxReport() = default;

const TfrxReportServices& TfrxReport::Services() const { return *FServices; }

// A null argument brings back default services, so Services() has an object to return. The script
// engine gets its library here too, and the two have to change together.
void TfrxReport::SetServices(std::shared_ptr<const TfrxReportServices> services)
{
    FServices = services ? std::move(services) : std::make_shared<const TfrxReportServices>();
    FScript->SetLibrary(FServices->Scripts);
}

TScriptEngine& TfrxReport::Script()
{
    return *FScript;
}

TfrxEvaluator& TfrxReport::Evaluator()
{
    return *FEvaluator;
}

// A failed open throws before the reader is called, so the loaded template is still untouched; the
// message tells a missing file from an unreadable one.
void TfrxReport::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EReportError(ReportText(Services(), TfrxText::TemplateFileError)
                               .arg(fileName, QFileInfo::exists(fileName) ? PlatformText("файл не открывается для чтения")
                                                                          : PlatformText("файл не найден")));
    TfrxTemplateReader::Read(*this, file.readAll(), fileName);
}

void TfrxReport::LoadFromString(const QString& xml, const QString& fileName)
{
    TfrxTemplateReader::Read(*this, xml.toUtf8(), fileName);
}

// FPages owns the pages, while FByName and FObjects hold plain pointers, so the three are emptied
// together. Prepared pages, data sets, added functions and script variables stay.
void TfrxReport::ClearTemplate()
{
    FFileName.clear();
    ReportName.clear();
    ReportTitle.clear();
    FPages.clear();
    FByName.clear();
    FObjects.clear();
    FVariables.Clear();
    FScriptText.clear();
}

TfrxPage* TfrxReport::AddPage(std::unique_ptr<TfrxPage> page)
{
    TfrxPage* p = page.get();
    FPages.push_back(std::move(page));
    RegisterObject(p, nullptr);
    return p;
}

// The name is entered as it is now, so a later rename is not followed. With a duplicate name the
// last object registered is the one FindObject returns, though both stay in FObjects. An object
// without a name is reachable through AllObjects alone.
void TfrxReport::RegisterObject(TfrxComponent* obj, TfrxComponent* parent)
{
    obj->FReport = this;
    if (parent)
        obj->FParent = parent;
    if (!obj->Name.isEmpty())
        FByName.insert(obj->Name.toUpper(), obj);
    FObjects.push_back(obj);
}

std::vector<TfrxComponent*> TfrxReport::AllObjects() const
{
    return FObjects;
}

std::vector<TfrxMemoView*> TfrxReport::AllMemos() const
{
    std::vector<TfrxMemoView*> memos;
    for (TfrxComponent* obj : AllObjects())
        if (auto* memo = dynamic_cast<TfrxMemoView*>(obj))
            memos.push_back(memo);
    return memos;
}

TfrxComponent* TfrxReport::FindObject(const QString& name) const
{
    return FByName.value(name.toUpper(), nullptr);
}

// Null and repeated pointers are ignored. The list does not own its data sets.
void TfrxReport::EnableDataSet(TfrxDBDataset* dataSet)
{
    if (dataSet && std::find(FDataSets.begin(), FDataSets.end(), dataSet) == FDataSets.end())
        FDataSets.push_back(dataSet);
}

TfrxDBDataset* TfrxReport::FindDataSet(const QString& userName) const
{
    for (TfrxDBDataset* ds : FDataSets)
        if (ds->UserName().compare(userName, Qt::CaseInsensitive) == 0)
            return ds;
    return nullptr;
}

// The value is stored as a quoted literal with inner quotes doubled: O'Neil becomes 'O''Neil'.
void TfrxReport::SetStrVariable(const QString& name, const QString& value)
{
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    SetVariable(name, QString(QLatin1Char('\'') + quoted + QLatin1Char('\'')));
}

void TfrxReport::SetScriptVariable(const QString& name, const QVariant& value)
{
    FScript->SetVariable(name, value);
}

QVariant TfrxReport::ScriptVariable(const QString& name) const
{
    return FScript->Variable(name);
}

// The handler is looked up at each call, so OnUserFunction may be set after this; without one the
// result is an invalid QVariant. The lambda keeps this report's address.
void TfrxReport::AddFunction(const QString& declaration, const QString& category, const QString& description)
{
    FScript->AddMethod(
        declaration,
        [this](const QString& upperName, QVariantList& args) {
            return OnUserFunction ? OnUserFunction(upperName, args) : QVariant();
        },
        category, description);
    if (!FFunctions.contains(declaration))
        FFunctions.append(declaration);
}

// Clearing comes before the check for pages, so an empty template with clearLastReport set loses
// the old result and returns false. True means that the engine ran, not that it produced pages.
bool TfrxReport::PrepareReport(bool clearLastReport)
{
    if (clearLastReport)
        FPrepared->Clear();
    if (FPages.empty())
        return false;
    TfrxReportEngine::Prepare(*this, *FPrepared);
    return true;
}

// Shows what FPrepared holds without preparing it again; the form lives until ShowModal returns.
void TfrxReport::ShowPreparedReport(QWidget* parent)
{
    TfrxPreviewForm preview(*this, parent);
    preview.ShowModal();
}

void TfrxReport::ShowReport(bool clearLastReport, QWidget* parent)
{
    if (PrepareReport(clearLastReport))
        ShowPreparedReport(parent);
}

void SetReportStrVariable(TfrxReport& report, const QString& name, const QString& value)
{
    report.SetVariable(name, QuoteReportString(value));
}
