#pragma once
// The analyses of one recipe's batches: new ones filled from the recipe's
// values, copies, the nutrient rows, the safety-control templates. Every
// statement runs on the transaction it is handed; keys come from the
// generators, so two workstations adding at once never take the same.

#include "platform/base/Exceptions.h"
#include "quality/analyses/QltAnalysis.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TFbDatabase;
class TFbTransaction;

// The database refused to remove a template an analysis uses.
PABULON_EXCEPTION_CLASS(ESafetyTemplateInUse, Exception)

// The editor's own transaction on the main database: rolled back when it
// is freed uncommitted.
class TQltEditTransaction {
public:
    explicit TQltEditTransaction(TFbDatabase* db);
    ~TQltEditTransaction();
    TQltEditTransaction(const TQltEditTransaction&) = delete;
    TQltEditTransaction& operator=(const TQltEditTransaction&) = delete;
    TFbTransaction* Get() const { return FTran.get(); }
    bool Active() const;
    void Commit();
    void Rollback();

private:
    std::unique_ptr<TFbTransaction> FTran;
};

class TQltAnalysesStore {
public:
    TQltAnalysesStore(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

    // The recipe's printable number (its stored text, else its number).
    QString RcpNumber(int rcpID);
    // A new key of RCP_ANALYSES_GEN.
    int NewKey();
    // One above the largest number of all analyses (1 for none).
    int NextAnalyzeID();
    // A new analysis of the recipe dated `today`, shift 1, the recipe's
    // product type (4 when it has none), without nutrient rows (the
    // editor fills them by its kind). Returns its key.
    int AddNewAnalysis(int rcpID, std::optional<int> clientID, const QDate& today);
    // The recipe's printable plain nutrients as main rows, their calculated
    // values with the recipe's limits.
    void FillFromRcp(int pkgenID, int rcpID);
    // The guaranteed-nutrient fill: the product's guaranteed nutrients as
    // main rows (AddAnalysisQlts); with `autoBuildSupp` also every
    // printable plain nutrient of the recipe not yet in the analysis as a
    // supplementary row, its calculated value with the recipe's limits.
    void FillGuaranteedFromRcp(int pkgenID, int rcpID, const std::vector<int>& guaranteed, bool autoBuildSupp);
    // The premix fill: when none of the vitamin and mineral nutrients is
    // there yet, those of groups 5 and 6 at the recipe's guaranteed minimum.
    void FillPremixFromRcp(int pkgenID, int rcpID);
    // Adds each nutrient not yet in the analysis whose calculated value in
    // the recipe is not 0; returns how many were added.
    int AddAnalysisQlts(int pkgenID, int rcpID, const QList<int>& qltIDs, bool mainList);
    // A copy of the analysis and its rows under a new key and number.
    int CopyAnalysis(int pkgenID);
    void DeleteAnalysis(int pkgenID);

    std::vector<TQltAnalysis> Analyses(int rcpID);
    std::optional<TQltAnalysis> Analysis(int pkgenID);
    // Writes the editable columns of the analysis by its key.
    void UpdateAnalysis(const TQltAnalysis& a);
    std::vector<TQltAnalysisRow> Rows(int pkgenID, bool supplementary);
    // The value in the base unit; refuses a value that is not finite.
    void SetValue(int pkgenID, int qltID, double value);
    // The recipe's biologically active substances (its nutrients printed
    // second): short name, unit and calculated value, by group and
    // nutrient order. They belong to no analysis.
    std::vector<TQltAnalysisRow> BavRows(int rcpID);
    // The value and the limits of a row (the limits as they are shown).
    void SetRow(int pkgenID, int qltID, double value, double min, double max);
    void DeleteRow(int pkgenID, int qltID);

    // The recipe's certificate attributes (empty without its row).
    TQltCertInfo CertInfo(int rcpID);
    bool HasCertInfo(int rcpID);
    // Written as one row of the recipe, new or changed alike.
    void WriteCertInfo(int rcpID, const TQltCertInfo& info);
    // The fillers (raw id, name) in their order.
    std::vector<std::pair<int, QString>> Fillers();
    // The product types (id, name) by name.
    std::vector<std::pair<int, QString>> ProdTypes();
    // The clients (id, name) by name.
    std::vector<std::pair<int, QString>> Clients();
    // The enterprise's employees (id, name), the managers of a batch.
    std::vector<std::pair<int, QString>> Managers();

    // Templates (stt_id, stt_name) by name.
    std::vector<std::pair<int, QString>> Templates();
    int AddTemplate(const QString& name);
    // Clears the template of `pkgenID` (0: none) and removes it; when the
    // database refuses, `pkgenID` gets the template back and
    // ESafetyTemplateInUse is thrown.
    void RemoveTemplate(int sttID, int pkgenID);
    void SetAnalysisTemplate(int pkgenID, int sttID);
    std::vector<TSafetyProtocol> Protocols(int sttID);
    int AddProtocol(int sttID);
    void UpdateProtocol(const TSafetyProtocol& p);
    void RemoveProtocol(int stID);

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
