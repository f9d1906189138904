#pragma once
// The model of one conflict-resolver page of the import wizard: the
// incoming objects of one type that were not found in the database, beside
// the database objects of that type they can be mapped onto. Each decision
// (map onto a candidate, add as new, ignore, back to undecided) goes to the
// object's holder; after it is posted the page's owner is told. Reads
// nothing itself: the candidates are the holder list's existing objects.
//
// A choice made in the action column while the row is being edited
// reaches the holder at once; cancelling that edit (Esc) puts the holder
// back as it was before the edit and tells nobody.

#include "exchange/import/Importer.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

#include <QObject>
#include <functional>

class TdmXMLConflictResolver : public QObject {
public:
    using TChangedActionBadObjectEvent = std::function<void(TImportingObjectHolder* badObj, TObjectAction oldAction, TObjectAction newAction)>;

    explicit TdmXMLConflictResolver(QObject* parent = nullptr);
    ~TdmXMLConflictResolver() override;

    // (Re)builds the three tables for the list; the current rows come back by id.
    void BuildData(TImportingObjectList* badImpObjList);
    bool IsLoaded() const { return FIsDataLoaded && FDataBuilding == 0; }
    TImportingObjectList* BadImpObjList() const { return FBadImpObjList; }
    TImportingObjectHolder* GetBadObj(int id) const;

    int CurrBadObjID() const;
    void SetCurrBadObjID(int id);
    TImportingObjectHolder* CurrBadObj() const { return GetBadObj(CurrBadObjID()); }
    int CurrMatchObjID() const;
    void SetCurrMatchObjID(int id);

    // Candidates whose name holds the text in any case (empty: all).
    void FilterMatchObjList(const QString& filterText);
    const QString& FilterText() const { return FFilterText; }
    // Maps the undecided object onto the candidate.
    void SetMatchObject(int badObjID, int matchObjID);
    // One decision; a refused "add as new" leaves the row as it was.
    void SetActionBadObject(int badObjID, TObjectAction newAction);
    // The decision for every row still undecided.
    void SetActioAllnBadObject(TObjectAction newAction);

    // The name of an action as the page shows it.
    static QString ActionName(TObjectAction action);

    TChangedActionBadObjectEvent OnChangedActionBadObject;

    TMemTableEh mdsBadImpObjects{QStringLiteral("mdsBadImpObjects")};
    TMemTableEh mdsMatchObjects{QStringLiteral("mdsMatchObjects")};
    TMemTableEh mdsConflictResolverActions{QStringLiteral("mdsConflictResolverActions")};
    TDataSource dsBadImpObjects;
    TDataSource dsMatchObjects;

private:
    struct THolderState {
        TImportingObjectHolder* Holder = nullptr;
        TObjectAction Action = oaUnAssigned;
        int DstID = 0;
        QUuid DstGUID;
    };
    void CreateFields();
    void FillActions();
    void FillRows();
    void PositionMatchObject();
    void ActionChanged(TField* field);
    void BadAfterPost();
    void BadBeforeEdit();
    void BadAfterCancel();
    bool BadRecordAccepted() const;

    TImportingObjectList* FBadImpObjList = nullptr;
    QString FFilterText;
    int FDataBuilding = 0;
    bool FIsDataLoaded = false;
    bool FIsChangedActionBadObject = false;
    TObjectAction FOldActionBadObj = oaUnAssigned;
    TImportingObjectHolder* FBadObjChangedAction = nullptr;
    TObjectAction FOldAction = oaUnAssigned;
    bool FActionHandlerDetached = false;
    // The holder as it was when its row's edit began.
    THolderState FBeforeEdit;
};
