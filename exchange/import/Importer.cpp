/*
 * Drives the import of one exchange package, from opening the archive to writing its objects in a
 * single transaction. Importers are made on first request and kept to the end, so a package costs
 * only the documents its objects lead to. LoadFile comes first, then the caller's decisions,
 * CheckBeforeImporting and MakeImport; MakeImport insists on a completed load but does not run the
 * check itself. The used lists tie these steps together: they hold what can be reached from the
 * root objects not ignored, and are rebuilt on demand once marked stale.
 */
#include "exchange/import/Importer.h"
#include "exchange/storage/ImportDbStore.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"

#include <QFileInfo>

TImporter::TImporter(const TExchangeContext& context, TImporterCatalogue catalogue) : FContext(context)
{
    FStore = std::make_unique<TDbImportStore>(FContext.Db);
    FAddSynonymSQL = FStore->Prepare(TImportSql::UpsertObjectSynonyms);
    // The packet importer goes in ahead of the catalogue, so a catalogue class that claims
    // etPktHeader or iotPktHeader is refused below as a duplicate.
    FAvailabelImporterList.push_back(
        {etPktHeader, {iotPktHeader}, [](TImporter& d) { return std::make_unique<TPacketImporter>(d); }});
    for (TImporterClass& c : catalogue)
        FAvailabelImporterList.push_back(std::move(c));
    // Every kind and every import type belongs to one class.
    std::set<int> kinds, types;
    // The lookups take the first class that matches, so a second one for the same kind or type
    // would never be reached. It is refused here, before any package is opened.
    for (const TImporterClass& c : FAvailabelImporterList) {
        if (!kinds.insert(int(c.ExportType)).second)
            throw EImportError(QStringLiteral("Duplicate importer of the kind %1").arg(ExportTypeToStr(c.ExportType)));
        for (TImportingObjectType t : c.ImportTypes)
            if (!types.insert(int(t)).second)
                throw EImportError(QStringLiteral("Duplicate importer of the import type %1").arg(ImportingObjectTypeToStr(t)));
    }
    InitHomeGroupParameters();
}

TImporter::~TImporter()
{
    // Importers and the synonym statement are released before the commit, while the store that
    // prepared the statement still exists.
    FGlobalUsedObjIdx.clear();
    FImporterList.clear();
    FAddSynonymSQL.reset();
    if (FStore && FStore->Active()) {
        // An exception leaving a destructor would end the program, so a failed commit is swallowed
        // here and the caller does not hear of it.
        try {
            FStore->Commit();
        } catch (...) {
        }
    }
}

void TImporter::InitHomeGroupParameters()
{
    static const struct {
        const char* Param;
        const char* Variable;
        int Default;
    } groups[] = {
        {"Kombikorm.GroupID", "TfmRcpListBrowser.HomeGroupID", 2},   {"Racion.GroupID", "TfmRacionListBrowser.HomeGroupID", 5},
        {"Premix.GroupID", "TfmPrmxListBrowser.HomeGroupID", 4},     {"Concentrate.GroupID", "TfmConcListBrowser.HomeGroupID", 3},
        {"Program.Kombikorm.GroupID", "TfmFeedPrgList.HomeGroupID", 2}, {"Program.Racion.GroupID", "TfmRacionPrgList.HomeGroupID", 3},
        {"Program.Premix.GroupID", "TfmPremixPrgList.HomeGroupID", 4}, {"HotRawList.GroupID", "TfmPriceList.HomeGroupID", -1},
    };
    // A missing callback, an invalid or null variable, text that is no number and 0 all end in the
    // default. For Kombikorm.GroupID a stored 7 gives 7, while a stored 0 or "abc" gives 2.
    for (const auto& g : groups) {
        const QVariant v = FContext.ConfigVariable ? FContext.ConfigVariable(QString::fromLatin1(g.Variable)) : QVariant();
        bool ok = false;
        const int value = v.isValid() && !v.isNull() ? v.toInt(&ok) : 0;
        // 0 is what an archive binds before its home folder is ever chosen:
        // a document written into folder 0 is in no archive.
        FParameters.SetValue(QString::fromLatin1(g.Param), ok && value != 0 ? value : g.Default);
    }
}

const TPbqReader& TImporter::Package() const
{
    if (!FZipFile)
        throw EImportError(QStringLiteral("No exchange package is open."));
    return *FZipFile;
}

QByteArray TImporter::LoadBlob(const QString& blobFileName) const { return Package().Read(blobFileName); }

// The importer enters the list and both indexes only after Initialize has returned, so one whose
// document fails to load is not found by later lookups. The indexes hold plain pointers: they stay
// valid when the list grows, because the list owns each importer through a unique_ptr and drops
// none before the destructor.
TAbstObjImporter& TImporter::MakeImporter(const TImporterClass& cls)
{
    std::unique_ptr<TAbstObjImporter> made = cls.Make(*this);
    made->Initialize();
    TAbstObjImporter* imp = made.get();
    FImporterList.push_back(std::move(made));
    FIndexOfUsedImportersByExportType[imp->GetExportType()] = imp;
    for (TImportingObjectType t : imp->ImportTypeArr())
        FIndexOfUsedImportersByImportType[t] = imp;
    return *imp;
}

// May read a document of the package: an importer not made yet is made and initialized here. A
// kind outside the catalogue refuses the package, since the kind can come from the package's own
// header.
TAbstObjImporter& TImporter::GetImporterByExportType(TExportType type)
{
    if (auto it = FIndexOfUsedImportersByExportType.find(type); it != FIndexOfUsedImportersByExportType.end())
        return *it->second;
    for (const TImporterClass& c : FAvailabelImporterList)
        if (c.ExportType == type)
            return MakeImporter(c);
    throw EPackageRefused(Fmt(LC("Программа не читает из пакетов обмена объекты вида \"%s\"."), ExportTypeToStr(type)));
}

// An unregistered import type is reported as an EImportError rather than a refused package, unlike
// an unknown document kind.
TAbstObjImporter& TImporter::GetImporterByImportType(TImportingObjectType type)
{
    if (auto it = FIndexOfUsedImportersByImportType.find(type); it != FIndexOfUsedImportersByImportType.end())
        return *it->second;
    for (const TImporterClass& c : FAvailabelImporterList)
        if (std::find(c.ImportTypes.begin(), c.ImportTypes.end(), type) != c.ImportTypes.end())
            return MakeImporter(c);
    throw EImportError(QStringLiteral("ImportType %1 not registered").arg(ImportingObjectTypeToStr(type)));
}

// Only looks among importers already made. Null means that nothing has asked for the type so far,
// not that the catalogue lacks it.
TAbstObjImporter* TImporter::GetImporterByImportObjectType(TImportingObjectType type) const
{
    auto it = FIndexOfUsedImportersByImportType.find(type);
    return it == FIndexOfUsedImportersByImportType.end() ? nullptr : it->second;
}

// Works once per TImporter: after the package has been opened a second call throws, even if the
// first one failed later on. FLoaded is set last, so MakeImport refuses a package whose load broke
// off halfway.
void TImporter::LoadFile(const QString& fileName, TExportType mainObjectType)
{
    if (FZipFile)
        throw EImportError(QStringLiteral("An import reads one package."));
    FLoadingMode = true;
    // Clears the flag on every way out, including the refusals below. While it is set, SetAction
    // accepts oaAddAsNew without stopping at an object of the same name.
    struct TReset {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FLoadingMode};
    FZipFile = std::make_unique<TPbqReader>(fileName);
    FPacketImporter = &GetImporterByExportType(etPktHeader);
    FPacketHeader = TXMLPacketHeaderType(FPacketImporter->Root());
    if (FPacketHeader.Tag() != PacketTagText())
        throw EImportTagError(Fmt(LC("Файл \"%s\" - пакет обмена не этой программы: импортировать из него нельзя."),
                                  QFileInfo(fileName).fileName()));
    TExportType root = mainObjectType;
    // etPktHeader as the requested kind means "take the kind from the header". A header that names
    // itself or an unknown kind gives no root importer to start from.
    if (root == etPktHeader) {
        root = StrToExportType(FPacketHeader.ExportType());
        if (root == etPktHeader || root == etUnknown)
            throw EPackageRefused(LC("Пакет обмена не указывает, объекты какого вида он содержит."));
    }
    FRootImporter = &GetImporterByExportType(root);
    FRootImporter->AddAllObjects();
    // Has to precede the first build of the used lists, which keeps only the first holder of a
    // GUID and would silently drop the other object.
    RequireOneIDPerGUID();
    auto it = FRootImporter->ObjectHoldersList().find(FRootImporter->MainImportType());
    if (it != FRootImporter->ObjectHoldersList().end()) {
        TImportingObjectList& roots = *it->second;
        // Found by its GUID or through a synonym (an object an earlier import
        // added under a GUID of its own): here already, not added again.
        for (int i = 0; i < roots.Count(); ++i)
            roots[i]->SetAction(roots[i]->IsObjectExists() || !roots[i]->DstGUID().isNull() ? oaIgnore : oaAddAsNew);
    }
    // The root objects have their action by now, so only the objects they refer to are matched by
    // name. Ignored roots are already out, and references that only they hold are not searched
    // for.
    FindByNames(false);
    FLoaded = true;
}

QString TImporter::GetNameFromXML(const TXMLNameCollectionType_ct& names) { return names.NameIn(FContext.DataLangShortName()); }

// The used lists are marked stale first, because a new holder may belong in them.
TImportingObjectHolder* TImporter::NewImportingObject(TImportingObjectType type, int id)
{
    FNeedToBuildUsedObjectsList = true;
    return GetImporterByImportType(type).NewImportingObject(type, id);
}

TImportingObjectList& TImporter::GetImportingObjectsList(TImportingObjectType type)
{
    return GetImporterByImportType(type).GetOrCreateObjectList(type);
}

// Replaces the content of the list. The types come in the order in which the importers were made,
// that of the packet header included.
void TImporter::GetImportingObjectsTypesList(std::vector<TImportingObjectType>& list) const
{
    list.clear();
    for (const auto& imp : FImporterList)
        for (TImportingObjectType t : imp->ImportTypeArr())
            list.push_back(t);
}

QUuid TImporter::GetSynonymGUID(const QUuid& srcGUID)
{
    if (!FSynonymsRead) {
        // Read once: matching a package asks for every object it holds.
        FSynonyms.clear();
        const auto guid = [](const TStoredField& f) {
            try {
                return f.IsNull() ? QUuid() : StrToGUIDNoBraces(f.AsString().trimmed());
            } catch (const EConvertError&) {
                return QUuid(); // a damaged row is no synonym
            }
        };
        // When several rows share an external GUID, the first one read wins. A row whose internal
        // GUID is null or damaged is stored as a null value and so answers like no synonym at all.
        for (IStoredQuery q = FStore->Run(TImportSql::SelectObjectSynonyms, {});
             !q->Eof(); q->Next()) {
            const QUuid external = guid(q->Fields(0));
            if (!external.isNull() && !FSynonyms.contains(external))
                FSynonyms.insert(external, guid(q->Fields(1)));
        }
        // Set only after the whole table was read: if the query throws midway, the next call
        // clears the partial index and starts again.
        FSynonymsRead = true;
    }
    return FSynonyms.value(srcGUID);
}

void TImporter::AddSynonym(const QUuid& externalGUID, const QUuid& internalGUID)
{
    // A synonym of nothing would hide the next match of that GUID.
    if (externalGUID.isNull() || internalGUID.isNull())
        return;
    // The row is written before the index is touched, so a refused row leaves no entry in memory.
    // If the table was not read yet, the index is left alone and filled by the first
    // GetSynonymGUID.
    FAddSynonymSQL->Execute({GUIDToStrNoBraces(externalGUID), GUIDToStrNoBraces(internalGUID)});
    if (FSynonymsRead)
        FSynonyms.insert(externalGUID, internalGUID);
}

void TImporter::ForgetDatabaseIndexes()
{
    FSynonymsRead = false;
    FSynonyms.clear();
    for (const auto& imp : FImporterList)
        imp->ForgetDatabaseIndexes();
}

void TImporter::BuildUsedObjectsList()
{
    // Without a root importer there is nothing to start from; the stale flag then stays set, so
    // the lists are built once the root is known. FBuildingUsedLists stops a nested call from
    // clearing lists that are being filled.
    if (!FNeedToBuildUsedObjectsList || FBuildingUsedLists || !FRootImporter)
        return;
    FBuildingUsedLists = true;
    // Old marks must go before the walk, since AddUsedObject skips a holder whose FInUse is still
    // set. The fields are read directly because UsedObjectHoldersList would ask for this same
    // rebuild.
    for (const auto& imp : FImporterList) {
        for (auto& [type, used] : imp->FUsedObjectsLists)
            used.clear();
        for (const auto& [type, list] : imp->FLists)
            for (const auto& h : list->FHolders)
                h->FInUse = false;
    }
    FGlobalUsedObjIdx.clear();
    auto it = FRootImporter->FLists.find(FRootImporter->MainImportType());
    if (it != FRootImporter->FLists.end())
        for (const auto& h : it->second->FHolders)
            if (h->Action() != oaIgnore)
                AddUsedObject(h.get());
    FNeedToBuildUsedObjectsList = false;
    FBuildingUsedLists = false;
}

// Adds the root and everything reachable through subholders. For a root A with subholders B and C,
// C is pushed before B, so the order is A, B, what B leads to, then C. Only the root's action was
// checked by the caller: a referenced object set to oaIgnore is still listed, and so are its
// references.
void TImporter::AddUsedObject(TImportingObjectHolder* root)
{
    // A stack of its own, not recursion: a chain of parents may be long.
    // Subholders go on it reversed, so that they are taken in their order.
    std::vector<TImportingObjectHolder*> pending{root};
    while (!pending.empty()) {
        TImportingObjectHolder* holder = pending.back();
        pending.pop_back();
        // Objects without a GUID are told apart by their place.
        if (!holder->SrcGUID().isNull() && !FGlobalUsedObjIdx.insert(holder->SrcGUID()).second)
            continue;
        // Stops a holder without a GUID from being taken twice, which also ends a circle of such
        // holders.
        if (holder->FInUse)
            continue;
        holder->FInUse = true;
        holder->Owner().Owner().FUsedObjectsLists[holder->Type()].push_back(holder);
        pending.insert(pending.end(), holder->Subholders().rbegin(), holder->Subholders().rend());
    }
}

void TImporter::RequireOneIDPerGUID() const
{
    for (const auto& imp : FImporterList)
        for (const auto& [type, list] : imp->FLists) {
            // A fresh map for each list, so GUIDs are compared within one import type only.
            std::map<QUuid, const TImportingObjectHolder*> byGUID;
            for (const auto& h : list->FHolders) {
                if (h->SrcGUID().isNull())
                    continue;
                const auto [at, added] = byGUID.emplace(h->SrcGUID(), h.get());
                // The map keeps the first holder of a GUID. Two holders with one GUID pass if both
                // have source id 7; ids 7 and 9 are two objects and refuse the package.
                if (!added && at->second->SrcID() != h->SrcID())
                    throw EPackageRefused(Fmt(LC("Пакет обмена повреждён: объекты \"%s\" и \"%s\" (%s) имеют один и тот же GUID %s."),
                                              at->second->Name(), h->Name(), imp->GetImportTypeName(type),
                                              h->SrcGUID().toString(QUuid::WithBraces).toUpper()));
            }
        }
}

void TImporter::FindByNames(bool forceSilentMode)
{
    const bool was = FLoadingMode;
    if (forceSilentMode)
        FLoadingMode = true;
    // Puts back the value found on entry instead of false, because LoadFile calls this while
    // loading is already on.
    struct TRestore {
        bool& Flag;
        bool Value;
        ~TRestore() { Flag = Value; }
    } restore{FLoadingMode, was};
    BuildUsedObjectsList();
    for (const auto& imp : FImporterList)
        for (auto& [type, used] : imp->FUsedObjectsLists)
            for (TImportingObjectHolder* h : used) {
                if (h->State() != stNotFound || h->Action() != oaUnAssigned)
                    continue;
                int id = 0;
                if (imp->FindObjectByNames(id, *h)) {
                    // A non-zero id also turns the action into oaMapOnExisting, so a later run
                    // skips this holder and keeps the match.
                    h->SetDstID(id);
                    // Keep whom it was matched with: the synonym then points at a real object.
                    h->SetDstGUID(imp->DBObjectGUID(h->Type(), id));
                }
            }
}

bool TImporter::IsAllObjectsHasAssignedAction()
{
    BuildUsedObjectsList();
    for (const auto& imp : FImporterList)
        for (auto& [type, used] : imp->FUsedObjectsLists)
            for (TImportingObjectHolder* h : used) {
                // A holder still in stNull counts as undecided too, although AddUndecidedAsNew
                // fills in only those in stNotFound. Objects outside the used lists need no
                // decision.
                const TObjectStateType s = h->State();
                if (s != stOK && s != stMustBeIgnored && h->Action() == oaUnAssigned)
                    return false;
            }
    return true;
}

int TImporter::AddUndecidedAsNew()
{
    std::vector<TImportingObjectHolder*> undecided;
    BuildUsedObjectsList();
    for (const auto& imp : FImporterList)
        for (auto& [type, used] : imp->FUsedObjectsLists)
            for (TImportingObjectHolder* h : used)
                if (h->State() == stNotFound && h->Action() == oaUnAssigned)
                    undecided.push_back(h);
    // Actions are set after the walk, so the loops above do not depend on what SetAction does to
    // the used lists. Outside loading it can refuse with EAbort over an existing name; holders
    // handled before that keep their new action.
    for (TImportingObjectHolder* h : undecided)
        h->SetAction(oaAddAsNew);
    return int(undecided.size());
}

bool TImporter::CheckBeforeImporting(QString& msg)
{
    if (!IsAllObjectsHasAssignedAction()) {
        msg = LC("Не все объекты имеют назначенные действия.\r\nНеобходимо для каждого объекта во вкладках указать действие, "
                 "которое к нему следует применить.");
        return false;
    }
    // The first importer that objects ends the check, and its text stays in msg. On success msg is
    // emptied, whatever it held before.
    for (const auto& imp : FImporterList)
        if (!imp->CheckBeforeImporting(msg))
            return false;
    msg.clear();
    return true;
}

// Success leaves the rows uncommitted until the destructor runs. Any exception, one thrown by
// OnProgress included, undoes the whole import and is passed on.
void TImporter::MakeImport()
{
    if (!FLoaded)
        throw EImportError(QStringLiteral("No exchange package is open."));
    // What every holder was before: a failed import puts it back, so a
    // second try refers to no rolled-back row.
    std::vector<std::pair<TImportingObjectHolder*, TImportingObjectHolder::TSnapshot>> before;
    // Covers all holders and not only those in use, since the lists in use may change before
    // another try.
    for (const auto& imp : FImporterList)
        for (const auto& [type, list] : imp->FLists)
            for (const auto& h : list->FHolders)
                before.push_back({h.get(), {h->FDstID, h->FDstGUID, h->FAction, h->FState}});
    // What was read of the database for the matching is read again: rows
    // may have come meanwhile, and the writes below add their own.
    ForgetDatabaseIndexes();
    try {
        BuildUsedObjectsList();
        // Only the root's main type is walked. Referenced objects are written when the holder that
        // needs them is applied, which puts their rows first.
        auto it = FRootImporter->FLists.find(FRootImporter->MainImportType());
        if (it != FRootImporter->FLists.end())
            for (int i = 0; i < it->second->Count(); ++i) {
                TImportingObjectHolder* h = (*it->second)[i];
                if (h->State() == stNotUsed)
                    continue;
                h->ApplyAction();
                if (OnProgress)
                    OnProgress(*this, h);
            }
        // What still waits is written inside the import: its refusal rolls
        // the import back as any other.
        try {
            FStore->Flush();
        } catch (const EQueuedRowRefused& refused) {
            // A queued row without a writer has no object to be named after, so its error goes on
            // unchanged. Otherwise the writer supplies name and kind, and the empty strings are
            // not needed.
            if (!refused.Writer())
                throw;
            ThrowObjectRefused(refused, QString(), QString());
        }
    } catch (...) {
        // The retaining form keeps the transaction open, so a second MakeImport can go on in it
        // and the commit in the destructor finds nothing of this attempt.
        FStore->RollbackRetaining();
        ForgetDatabaseIndexes(); // nothing of what was written stays
        for (auto& [h, s] : before) {
            // The fields are set directly: SetDstID would turn a restored non-zero id into
            // oaMapOnExisting, and SetAction could refuse a restored oaAddAsNew.
            h->FDstID = s.DstID;
            h->FDstGUID = s.DstGUID;
            h->FAction = s.Action;
            h->FState = s.State;
        }
        FNeedToBuildUsedObjectsList = true;
        throw;
    }
}
