/*
 * Drives an export run and gives the document writers their common base. A caller creates a
 * TExporter for a root type, opens the package with MakePkt, hands in objects through AddObjID and
 * ends with DoExport. AddObjID finds or creates the writer of the type, and that writer lists the
 * id and exports it, which can pull in further objects and writers. The documents grow in memory
 * and enter the package in DoExport, whereas blobs go into it as soon as they are met. The writers
 * share the run's store and its one transaction.
 */
#include "exchange/export/Exporter.h"

#include "exchange/export/PbqContainer.h"
#include "exchange/storage/ExportDbStore.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/system/HostInfo.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

TAbstObjExporter::TAbstObjExporter(TExporter& owner) : FOwner(owner) {}
TAbstObjExporter::~TAbstObjExporter() = default;

// Keeps the two lists parallel: the id list at an index belongs to the type at the same index,
// which GetObjIDList relies on.
void TAbstObjExporter::AddExportType(TExportType type)
{
    FExportTypeList.push_back(type);
    FObjIDListList.emplace_back();
}

bool TAbstObjExporter::IsExportingThisType(TExportType type) const
{
    return std::find(FExportTypeList.begin(), FExportTypeList.end(), type) != FExportTypeList.end();
}

TExportType TAbstObjExporter::GetExportType(int index) const
{
    if (index < 0 || index >= int(FExportTypeList.size()))
        throw EArgumentOutOfRangeException(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FExportTypeList[size_t(index)];
}

const std::vector<int>* TAbstObjExporter::GetObjIDList(TExportType type) const
{
    for (size_t i = 0; i < FExportTypeList.size(); ++i)
        if (FExportTypeList[i] == type)
            return &FObjIDListList[i];
    return nullptr;
}

// Dropping const is legitimate because this method is itself not const, so the list belongs to an
// object that may be changed.
std::vector<int>* TAbstObjExporter::IDList(TExportType type) { return const_cast<std::vector<int>*>(GetObjIDList(type)); }

// Exports an object the first time its id is seen and does nothing on later calls. Listing the id
// comes before ExportObject, so objects that refer to each other do not recurse without end.
void TAbstObjExporter::AddObjID(TExportType type, int id)
{
    std::vector<int>* ids = IDList(type);
    if (!ids)
        throw EExchangeError(QStringLiteral("ExportType not found!"));
    // The list stays sorted: adding 5 to {3, 9} finds the position of 9 and gives {3, 5, 9}.
    const auto at = std::lower_bound(ids->begin(), ids->end(), id);
    if (at != ids->end() && *at == id)
        return; // written once per run, also while it is still being written
    ids->insert(at, id);
    if (id == 0)
        return; // stands for no object
    try {
        // Can come back into AddObjID of this writer and grow the same list, so neither the
        // iterator nor the list is used after this point.
        ExportObject(type, id);
    } catch (const EExchangeObjectError&) {
        throw; // named by the object it happened in
    } catch (const ENotImplemented&) {
        throw;
    } catch (const EExchangeError& e) {
        // Name the object whose value the package cannot carry.
        throw EExchangeObjectError(Fmt(LC("%s (объект %s %d)"), e.Message(), ExportTypeToStr(type), id));
    }
}

// Overrides call this first, so a type the writer did not add is refused before any row is read.
void TAbstObjExporter::ExportObject(TExportType type, int)
{
    if (!IsExportingThisType(type))
        throw EExchangeError(QStringLiteral("Export of this type not supported!"));
}

// A writer that calls WriteFmntAffection has to override this and name its two statements;
// otherwise the first such call ends here.
void TAbstObjExporter::GetFmntAffectionSQL(TExportSql&, TExportSql&) { throw ENotImplemented(QStringLiteral("Not implemented yet")); }

TXMLNodeBinding TAbstObjExporter::GetDocumentNode() const { return TXMLNodeBinding(FDocument->Root()); }

QByteArray TAbstObjExporter::Save() const { return FDocument->Save(); }

// Expects the types to have been added already, since the header written at the end names the
// first of them. A type without an entry in the document catalogue is refused.
void TAbstObjExporter::InitDocument(TExportType type)
{
    const TExchangeDocumentInfo* info = ExchangeDocumentOf(type);
    if (!info)
        throw ENotImplemented(QStringLiteral("Not implemented yet"));
    FVersion = info->Version;
    FMinVersion = info->MinVersion;
    FFileName = QString::fromLatin1(info->FileName);
    FDocument = TXMLDocument::New(info->RootName);
    WriteFileHeader(TXMLFileHeaderType_ct(TXMLNodeBinding(FDocument->Root()).Child("Header")));
}

// Serves two places: the header inside the writer's own document and this document's entry in the
// file list of the packet header. Both therefore carry the same name and versions.
void TAbstObjExporter::WriteFileHeader(TXMLFileHeaderType_ct header) const
{
    header.SetType(ExportTypeToStr(FExportTypeList.empty() ? etUnknown : FExportTypeList.front()));
    header.SetAddInfo(FAddInfo);
    header.SetFileName(FFileName);
    TXMLVersionType_ct version = header.Version();
    version.SetVersion(FVersion);
    version.SetMinVersion(FMinVersion);
}

void TAbstObjExporter::SetNameInDBLang(TXMLStringValueWithLanguageType_ct name, const QString& value) const
{
    name.SetLng(FOwner.Context().DataLangShortName());
    name.SetValue(value);
}

void TAbstObjExporter::WriteLngNames(TXMLNameCollectionType_ct names, const QString& lngTable, const QString& keyField,
                                     const QString& nameField, int id) const
{
    // The 0 asks for plain LANG_ID order, with no language put in front.
    IStoredQuery q = FOwner.Store().LngNames(lngTable, keyField, nameField, id, 0);
    for (; !q->Eof(); q->Next()) {
        const TLang* lang = FOwner.Context().LangByID(q->Fields(1).AsInteger());
        TXMLStringValueWithLanguageType_ct item = names.Add();
        // A name in a language missing from the dictionary is kept with an empty language code,
        // whereas WriteNamesInEveryLanguage leaves such a row out.
        item.SetLng(lang ? lang->ShortName : QString());
        item.SetValue(q->Fields(0).AsString());
    }
}

void TAbstObjExporter::WriteFmntAffection(TXMLFermentAffectionListType_ct list, int id)
{
    // Makes a repeated call for the same list replace its entries instead of adding to them.
    list.Clear();
    // The two statements are prepared on the first call and then kept for this writer; later calls
    // just execute them with another id.
    if (!FFmntAffectionSQL) {
        TExportSql rawSQL{}, qltSQL{};
        GetFmntAffectionSQL(rawSQL, qltSQL);
        FFmntAffectionSQL = FOwner.Store().Prepared(rawSQL);
        FFmntAffectionQltSQL = FOwner.Store().Prepared(qltSQL);
    }
    struct TEffect {
        int AffRawID, RawGroupID;
        double Min, Max;
    };
    struct TOnQlt {
        int QltID, QltGroupID;
        double Diff;
    };
    // Copied out before anything is registered, because the prepared statements are shared by the
    // calls on this writer. An export started below that came back here would execute them again,
    // and the unread rows would be lost.
    std::vector<TEffect> effects;
    for (FFmntAffectionSQL->Execute({id}); !FFmntAffectionSQL->Eof(); FFmntAffectionSQL->Next())
        effects.push_back({FFmntAffectionSQL->FieldByName(QStringLiteral("AFFRAWID")).AsInteger(),
                           FFmntAffectionSQL->FieldByName(QStringLiteral("RAWGROUPID")).AsInteger(),
                           FFmntAffectionSQL->FieldByName(QStringLiteral("EFFECTIVEMIN")).AsDouble(),
                           FFmntAffectionSQL->FieldByName(QStringLiteral("EFFECTIVEMAX")).AsDouble()});
    for (const TEffect& e : effects) {
        std::vector<TOnQlt> onQlt;
        // The detail statement is keyed by the AFFRAWID of the effect, not by the object's id, and
        // runs once per effect.
        for (FFmntAffectionQltSQL->Execute({e.AffRawID}); !FFmntAffectionQltSQL->Eof(); FFmntAffectionQltSQL->Next())
            onQlt.push_back({FFmntAffectionQltSQL->FieldByName(QStringLiteral("QLTID")).AsInteger(),
                             FFmntAffectionQltSQL->FieldByName(QStringLiteral("QLTGROUPID")).AsInteger(),
                             FFmntAffectionQltSQL->FieldByName(QStringLiteral("QLTDIFF")).AsDouble()});
        // The groups and nutrients an effect names travel with it, so a
        // reader can name them by its own ids.
        TXMLFermentAffectionType_ct fa = list.Add();
        FOwner.AddObjID(etRawGroup, e.RawGroupID);
        fa.SetRawGroupID(e.RawGroupID);
        fa.SetEffectiveMin(e.Min);
        fa.SetEffectiveMax(e.Max);
        for (const TOnQlt& o : onQlt) {
            TXMLFermentAffectionQltType_ct q = fa.Add();
            FOwner.AddObjID(etQlt, o.QltID);
            q.SetQltID(o.QltID);
            FOwner.AddObjID(etQltGroup, o.QltGroupID);
            q.SetQltGroupID(o.QltGroupID);
            q.SetQltDiff(o.Diff);
        }
    }
}

TPacketExporter::TPacketExporter(TExporter& owner) : TAbstObjExporter(owner)
{
    AddExportType(etPktHeader);
    InitDocument(etPktHeader);
}

// Fills the packet header from the state of the run, so it has to run after the other objects are
// exported: a writer created later would be missing from the file list.
void TPacketExporter::ExportObject(TExportType type, int id)
{
    TAbstObjExporter::ExportObject(type, id);
    const TExporter& run = Owner();
    const TExchangeContext& ctx = run.Context();
    TXMLPacketHeaderType h = PacketHeader();
    // This is the first type of the root writer, not necessarily the type the run was started
    // with. A run started with etQltGroup, served by a writer that added etQlt first, reports
    // "Qlt".
    h.SetExportType(ExportTypeToStr(run.RootExporter().GetExportType(0)));
    h.SetExportTime(XmlDateTimeText(QDateTime::currentDateTime()));
    h.SetOrganization(ctx.EnterpriseName);
    h.SetOrganizationGUID(XmlGuidText(ctx.EnterpriseGUID));
    // Without a user name the id stands in, so user 5 appears as "ID=5".
    h.SetPabulonUser(ctx.UserName.isEmpty() ? QStringLiteral("ID=%1").arg(ctx.UserID) : ctx.UserName);
    h.SetWinUser(HostInfo::LogonUserName());
    h.SetMachineName(HostInfo::ComputerName());
    h.SetEncrypted(false);
    h.SetEncriptionData(QString());
    h.SetTag(PacketTagText());
    h.SetLanguage(ctx.DataLangShortName());
    TXMLPacketHeaderType_Files files = h.Files();
    // The packet writer was put into the list before this call, so the header lists its own
    // document too.
    for (const auto& e : run.Exporters())
        e->WriteFileHeader(files.Add());
}

const std::vector<QString>& TExporter::ExportRights()
{
    static const std::vector<QString> rights = {QStringLiteral("export_price_lists"), QStringLiteral("export_raw_prices"),
                                                QStringLiteral("export_rcp_prices"), QStringLiteral("export_clients")};
    return rights;
}

// Has to know each name ExportRights returns, because the constructor maps them all and an unknown
// one throws.
QString TExporter::ExportRightToParamName(const QString& right)
{
    if (right == QLatin1String("export_price_lists"))
        return QStringLiteral("Exporter.ExportPriceLists");
    if (right == QLatin1String("export_raw_prices"))
        return QStringLiteral("Exporter.ExportRawPrices");
    if (right == QLatin1String("export_rcp_prices"))
        return QStringLiteral("Exporter.ExportRcpPrices");
    if (right == QLatin1String("export_clients"))
        return QStringLiteral("Exporter.ExportClients");
    throw EExchangeError(QStringLiteral("Not found privilege name!"));
}

TExporter::TExporter(TExportType rootType, const TExchangeContext& context, TExporterCatalogue catalogue)
    : FContext(context), FCatalogue(std::move(catalogue))
{
    // Rights are turned into parameters once, at the start of the run. Without a HoldsRight
    // callback each of them is set to true.
    for (const QString& right : ExportRights())
        FParameters.SetValue(ExportRightToParamName(right), !FContext.HoldsRight || FContext.HoldsRight(right));
    // The store comes before the root writer, since writers reach it through their owner.
    FStore = std::make_unique<TDbExportStore>(FContext.Db);
    FRootExporter = RegisterExporter(rootType);
}

TExporter::~TExporter()
{
    // Writers may hold prepared statements of the store, so they are released before Close ends
    // the transaction.
    FZip.reset();
    FExporterList.clear();
    if (FStore)
        FStore->Close();
}

// Returns the one writer responsible for the type, creating it on first use. The pointer stays
// valid while the list grows, because the list holds the writers through unique_ptr.
TAbstObjExporter* TExporter::RegisterExporter(TExportType type)
{
    if (auto it = FExportersCatalog.find(type); it != FExportersCatalog.end())
        return FExporterList[size_t(it->second)].get();
    // Finds a writer created for another type that handles this one as well. Without this step a
    // second kind of the same document would get a second writer and a second file of the same
    // name.
    for (const auto& e : FExporterList)
        if (e->IsExportingThisType(type))
            return e.get();
    std::unique_ptr<TAbstObjExporter> made;
    if (type == etPktHeader)
        made = std::make_unique<TPacketExporter>(*this);
    else if (auto f = FCatalogue.find(type); f != FCatalogue.end())
        made = f->second(*this);
    if (!made)
        throw ENotImplemented(QStringLiteral("Not implemented yet"));
    // The position in this list is also the position of the document in the package and in the
    // header's file list; the root writer, registered by the constructor, comes first.
    FExporterList.push_back(std::move(made));
    FExportersCatalog[type] = int(FExporterList.size()) - 1;
    return FExporterList.back().get();
}

// Looking up the writer comes before the check for id 0, so even a reference to none creates the
// writer, and its document then travels without that object.
void TExporter::AddObjID(TExportType type, int id) { RegisterExporter(type)->AddObjID(type, id); }

// Opens the package for writing. False means that the user declined or the existing target cannot
// be replaced; nothing has been opened then.
bool TExporter::MakePkt(const QString& fileName)
{
    const QFileInfo file(fileName);
    // exists() follows a link and is false when its target is gone, so the link itself is tested
    // as well.
    if (file.exists() || file.isSymLink()) {
        if (FContext.Ask
            && FContext.Ask(Fmt(LC("Файл %s уже существует. Перезаписать?"), QDir::toNativeSeparators(fileName)), CONFMSG_QUESTION,
                            TMsgButtons::YesNo)
                   != TMsgAnswer::Yes)
            return false;
        // The new package takes the old one's place by a rename in its folder.
        if (file.isDir() || !QFileInfo(file.absolutePath()).isWritable()) {
            if (FContext.Ask)
                FContext.Ask(LC("Не удалось перезаписать файл!"), CONFMSG_ERROR, TMsgButtons::Ok);
            return false;
        }
    }
    FZip = std::make_unique<TPbqWriter>(fileName);
    FPBQFileName = QFileInfo(fileName).fileName();
    return true;
}

void TExporter::AddBlob(const QByteArray& bytes, const QString& fileName)
{
    if (!FZip)
        throw EExchangeError(QStringLiteral("The exchange package is not open."));
    FZip->AddEntry(fileName, bytes);
}

// Completes the package opened by MakePkt and records it in the export log. The log row and the
// file belong together: a failure before the file is committed discards the package and rolls the
// transaction back.
void TExporter::DoExport()
{
    if (!FZip)
        throw EExchangeError(QStringLiteral("The exchange package is not open."));
    try {
        // The id 1 is merely a number other than 0, which AddObjID would skip. The header is made
        // last so that it can list the documents of the run.
        AddObjID(etPktHeader, 1);
        for (const auto& e : FExporterList)
            FZip->AddEntry(e->FileName(), e->Save());
        if (BeforeExportLog)
            BeforeExportLog();
        // The cast holds because RegisterExporter creates a TPacketExporter itself for this type.
        // Reading the values back from the header makes the log row repeat what the package says.
        const TXMLPacketHeaderType h = static_cast<TPacketExporter*>(RegisterExporter(etPktHeader))->PacketHeader();
        FStore->Run(TExportSql::InsertExportLog, {h.ExportType(), FPBQFileName, h.PabulonUser(), h.WinUser(), h.MachineName()});
        // Comes after the log insert, so a failed insert leaves no finished package, and a failed
        // commit of the file still allows the row to be rolled back.
        FZip->Commit();
    } catch (...) {
        FZip->Discard();
        FStore->RollbackRetaining();
        throw;
    }
    // Closes the writer, so another AddBlob or DoExport is refused until MakePkt opens a new
    // package.
    FZip.reset();
    FStore->CommitRetaining();
}
