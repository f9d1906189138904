#include "exchange/export/forms/PackageExport.h"

#include "core/AttributesList.h"
#include "core/Logger.h"
#include "core/UserPrompt.h"
#include "core/forms/WinWait.h"
#include "dictionaries/framework/browsers/DctPackages.h"
#include "exchange/export/forms/ExportParametersDlg.h"
#include "localisation/LCStrings.h"

#include <map>

TExportType DictionaryExportType(const QString& windowClass)
{
    static const std::map<QString, TExportType> kinds = {
        {QStringLiteral("TfmMeasureDct"), etMeasureUnit},     {QStringLiteral("TfmQltDict"), etQlt},
        {QStringLiteral("TfmPhytaseTensorDict"), etPhytaseTensor}, {QStringLiteral("TfmFermentAddMXDict"), etAddMatrix},
        {QStringLiteral("TfmRawDict"), etRaw},                {QStringLiteral("TfmRcpProdDict"), etProd},
        {QStringLiteral("TfmRacionProdDict"), etProd},        {QStringLiteral("TfmPrmxProdDict"), etProd},
        {QStringLiteral("TfmPriceList"), etPriceList},
    };
    const auto it = kinds.find(windowClass);
    return it == kinds.end() ? etUnknown : it->second;
}

bool CanExportKind(const TPackageExportHost& host, TExportType rootType) { return host.Catalogue.count(rootType) != 0; }

bool RunPackageExport(const TPackageExportHost& host, TExportType rootType, const std::vector<int>& ids,
                      const QString& fileName, const TParamStore& options, TfmWinWait* wait)
{
    if (!host.Context)
        throw EExchangeError(QStringLiteral("The export has no context"));
    TExchangeContext context = host.Context();
    // The question about an existing file is the user's.
    if (!context.Ask)
        context.Ask = MessageBoxPrompt();
    TExporter exporter(rootType, context, host.Catalogue);
    for (int i = 0; i < options.Count(); ++i)
        exporter.Parameters().SetValue(options.Names()[size_t(i)], options.Values()[size_t(i)]);
    if (!exporter.MakePkt(fileName))
        return false;
    for (const int id : ids) {
        exporter.RootExporter().AddObjID(rootType, id);
        if (wait)
            wait->Bump(1);
    }
    if (wait)
        wait->SetProgressTo(double(ids.size()));
    exporter.DoExport();
    return true;
}

bool AskExportParameters(TParamStore& options, const std::function<bool(const QString& right)>& holdsRight)
{
    options.Clear();
    bool anyHeld = !holdsRight;
    for (const QString& right : TExporter::ExportRights())
        anyHeld = anyHeld || holdsRight(right);
    if (!anyHeld)
        return true; // the driver keeps its defaults
    return TfmExportParametersDlg::ShowDialog(options, holdsRight) == mrOk;
}

QString DocumentsPackageFileName(const TDocumentsExport& request)
{
    if (request.IDs.size() == 1)
        return ExportPackageFileName(QString(), request.KindSingular + QStringLiteral("№%1").arg(request.DocNum));
    return ExportPackageFileName(QString(), request.KindPlural + QStringLiteral("(%1)").arg(request.IDs.size()));
}

bool ExportDocumentsToPackage(const TPackageExportHost& host, QWidget* owner, const TDocumentsExport& request)
{
    if (request.IDs.empty()) {
        AppMessageBox(request.NothingChosen, CONFMSG_ERROR);
        return false;
    }
    const TExchangeContext context = host.Context ? host.Context() : TExchangeContext();
    TParamStore options;
    if (!AskExportParameters(options, context.HoldsRight))
        return false;
    const QString fileName =
        AskExportPackageFile(owner, host.Settings ? host.Settings() : nullptr, request.DialogTitle, DocumentsPackageFileName(request),
                             host.SaveDialog);
    if (fileName.isEmpty())
        return false;
    std::unique_ptr<TfmWinWait> wait;
    TWaitCompletion::Start(owner, wait, LC("Сохранение в файл"), fileName, nullptr);
    TWaitScope finish(wait);
    wait->InitProgress(qint64(request.IDs.size()), 0, 0);
    return RunPackageExport(host, TExportType(request.RootType), request.IDs, fileName, options, wait.get());
}

void PackageWritersOver(const TPackageExportHost& host, TDctPackageExchange& exchange)
{
    const TPackageExportHost* h = &host;
    exchange.Writes = [h](const QString& dictionary) { return CanExportKind(*h, DictionaryExportType(dictionary)); };
    exchange.Write = [h](const QString& dictionary, const std::vector<int>& ids, const QString& fileName, TfmWinWait* wait) {
        const TExportType kind = DictionaryExportType(dictionary);
        if (!CanExportKind(*h, kind))
            return false;
        // The dictionary commands show no options: the driver's defaults by the rights.
        return RunPackageExport(*h, kind, ids, fileName, TParamStore(), wait);
    };
    exchange.WritesDocuments = [h](int rootType) { return CanExportKind(*h, TExportType(rootType)); };
    exchange.WriteDocuments = [h](QWidget* owner, const TDocumentsPackage& documents) {
        return ExportDocumentsToPackage(*h, owner, documents);
    };
}
