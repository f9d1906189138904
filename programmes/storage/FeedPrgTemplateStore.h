#pragma once
// TFeedPrgTemplateStore: the programme templates in the database, their
// folders, their phases with the parameters' values, the calculation
// methods they choose from and the parameters of an animal kind; the
// enumerated parameters of the rations. The templates' dictionary holds no
// SQL: it reads and writes its rows here, in the transaction it is given
// (or one of the store's own, committed when the work ends).
//
//   TFeedPrgTemplateStore::Run(db, tran, [&](TFeedPrgTemplateStore& store) { store.WriteTemplate(row); });

#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class TFbDatabase;
class TFbTransaction;

// A template's row.
struct TFeedPrgTemplateRow {
    int ID = 0;
    int GroupID = 0;
    int SequenceID = 0;
    int BeastID = 0;
    int CalcMethod = 0;
    QString Name;
    QString NameForReport;
};

// A phase of a template.
struct TFeedPrgTemplatePhaseRow {
    int ID = 0;
    int TemplateID = 0;
    int BeastID = 0;
    int ProdID = 0;
    int SequenceID = 0;
    QString Name;
};

// A parameter's value of a phase, in the parameters' order.
struct TFeedPrgTemplateValueRow {
    int ParamID = 0;
    double Value = 0;
    int SequenceID = 0;
};

// A folder of the templates.
struct TFeedPrgTemplateFolderRow {
    int ID = 0;
    int ParentID = 0;
    int SequenceID = 0;
    QString Name;
};

// A value of an enumerated ration parameter.
struct TRcpEnumValueRow {
    int ParamID = 0;
    QString ParamName;
    int Value = 0;
    QString Name;
};

class TFeedPrgTemplateStore {
public:
    TFeedPrgTemplateStore(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

    // Runs `work` in `tran` (started when it is not), or without one in a
    // transaction of the store's own: committed when the work ends, rolled
    // back when it throws.
    static void Run(TFbDatabase* db, TFbTransaction* tran, const std::function<void(TFeedPrgTemplateStore&)>& work);

    // ---- Reading
    // The calculation methods a template chooses from (by id).
    std::map<int, QString> CalcMethods() const;
    std::vector<TFeedPrgTemplateRow> Templates() const;
    // The folders under `rootID`, level by level.
    std::vector<TFeedPrgTemplateFolderRow> Folders(int rootID) const;
    std::vector<TFeedPrgTemplatePhaseRow> Phases() const;
    std::vector<TFeedPrgTemplateValueRow> PhaseValues(int phaseID) const;
    // The parameters of an animal kind and of the kinds it inherits from, in order.
    std::vector<int> BeastParams(int beastID) const;
    // The values of the enumerated ration parameters (in a transaction of their own).
    static std::vector<TRcpEnumValueRow> EnumValues(TFbDatabase* db);

    // ---- New keys (negative: not yet stored)
    static int NewTemplateKey(TFbDatabase* db);
    static int NewPhaseKey(TFbDatabase* db);
    static int NewFolderKey(TFbDatabase* db);

    // ---- Writing
    void WriteTemplate(const TFeedPrgTemplateRow& row) const;
    // The phases and their values go with the template.
    void DeleteTemplate(int templateID) const;
    void DeletePhases(const std::vector<int>& phaseIDs) const;
    void WritePhase(const TFeedPrgTemplatePhaseRow& row) const;
    void DeletePhaseValues(int phaseID, const std::vector<int>& paramIDs) const;
    void WritePhaseValues(int phaseID, const std::vector<std::pair<int, double>>& values) const;
    void InsertFolder(const TFeedPrgTemplateFolderRow& row) const;
    void UpdateFolder(const TFeedPrgTemplateFolderRow& row) const;
    void DeleteFolder(int folderID) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
