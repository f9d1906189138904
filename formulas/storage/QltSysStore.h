#pragma once
// The quality systems in the database: the systems, their nutrients and
// animal kinds, the digestibility and regression coefficients of raw
// materials and raw groups, and the copies of a system or of a raw
// material's coefficients. The systems' module holds no SQL: it reads and
// writes through this store, which keeps the module's read-committed
// transaction.
//
//   store.Write([&](TFbTransaction* tr) { store.SetName(tr, systemID, name); });

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

class TFbDatabase;
class TFbTransaction;

// A row of V_QLT_SYSTEMS.
struct TQltSysRow {
    int ID = 0;
    int Sign = 0;
    QString Name;
    QString Comment;
};

class TQltSysStore {
public:
    explicit TQltSysStore(TFbDatabase* db);
    ~TQltSysStore();
    TQltSysStore(const TQltSysStore&) = delete;
    TQltSysStore& operator=(const TQltSysStore&) = delete;

    // The module's transaction, made at its first use.
    TFbTransaction& Transaction();
    // Runs a write in the module's transaction, committing it when the
    // write started it and rolling it back when such a write fails.
    void Write(const std::function<void(TFbTransaction*)>& step);

    // Every system in name order.
    std::vector<TQltSysRow> Systems() const;
    // A system's nutrients in their order, its animal kinds (key, name) in theirs.
    std::vector<int> QltIDs(int systemID) const;
    std::vector<std::pair<int, QString>> Beasts(int systemID) const;

    void SetName(TFbTransaction* tr, int systemID, const QString& name) const;
    void SetComment(TFbTransaction* tr, int systemID, const QString& comment) const;
    void AddQlt(TFbTransaction* tr, int systemID, int qltID) const;
    void DeleteQlt(TFbTransaction* tr, int systemID, int qltID) const;
    // Adds the kind; its name (empty when the kind is unknown).
    QString AddBeast(TFbTransaction* tr, int systemID, int bstID) const;
    void DeleteBeast(TFbTransaction* tr, int systemID, int bstID) const;
    void DeleteSystem(TFbTransaction* tr, int systemID) const;

    // The rows (key, coefficient; null reads 0) of a raw material's or a
    // raw group's coefficient.
    std::vector<std::pair<int, double>> DigestibilityRows(bool isGroup, int systemID, int qltID, int bstID, int ownerID) const;
    std::vector<std::tuple<int, double, double>> RegressionRows(bool isGroup, int systemID, int qltID, int ownerID) const;
    int NewDigestibilityKey() const;
    int NewRegressionKey() const;
    // Key, system, nutrient, animal kind, raw (or null), group (or null), coefficient.
    void InsertDigestibility(TFbTransaction* tr, const QVariantList& values) const;
    void UpdateDigestibility(TFbTransaction* tr, int coeffID, double value) const;
    void DeleteDigestibility(TFbTransaction* tr, int coeffID) const;
    // Key, system, nutrient, raw (or null), group (or null), both coefficients.
    void WriteRegression(TFbTransaction* tr, const QVariantList& values) const;
    // The first coefficient, or with `second` the second one.
    void UpdateRegression(TFbTransaction* tr, int coeffID, bool second, double value) const;
    void DeleteRegression(TFbTransaction* tr, int coeffID) const;

    // A new system's key: negative but in developer mode; as the generator gives it.
    int NewSystemKey() const;
    int NextSystemKey() const;
    void InsertSystem(TFbTransaction* tr, int systemID, const QString& name, int sign, const QString& comment) const;
    // The new system's row from the source's, then its members and coefficients.
    void CopySystem(TFbTransaction* tr, int systemID, const QString& name, const QString& comment, int sourceID) const;
    // The coefficients of a raw material (of one system, or all with 0) to another.
    void CopyRawCoeffs(TFbTransaction* tr, int srcRawID, int dstRawID, int systemID) const;

private:
    TFbDatabase* FDb;
    std::unique_ptr<TFbTransaction> FTransaction;
};
