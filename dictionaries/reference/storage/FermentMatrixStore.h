#pragma once
// The enzyme additivity matrices in the database: their headers, the body
// of one (rows with their categories, columns with their members, the
// coefficients), the recipes naming one, and the writes of a save. The
// matrix model holds no SQL: it reads and writes through this store, on
// the transaction it is given.
//
//   TFermentMatrixStore store(db, tran);
//   for (const TFermentMatrixHeader& h : store.Headers()) ...

#include <QString>
#include <QUuid>
#include <utility>
#include <vector>

class TFbDatabase;
class TFbTransaction;

struct TFermentMatrixHeader {
    int ID = 0;
    QString Name;    // trimmed
    QString Name4RPT; // trimmed
    QUuid GUID;
};

// A row (its categories) or a column (its members: nutrient, group; 0 for none).
struct TFermentMatrixLine {
    int ID = 0;
    std::vector<std::pair<int, int>> Keys;
};

struct TFermentMatrixCoefficient {
    int Row = 0;
    int Column = 0;
    int Category = 0;
    double Value = 0; // 0 for null
};

// A recipe naming a matrix: its document type's name (trimmed) and number.
struct TFermentMatrixUse {
    QString DocTypeName;
    int DocNum = 0;
};

class TFermentMatrixStore {
public:
    TFermentMatrixStore(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

    std::vector<TFermentMatrixHeader> Headers() const;
    // The matrix's rows, each with its categories (the pair's first; second 0).
    std::vector<TFermentMatrixLine> Rows(int matrixID) const;
    std::vector<TFermentMatrixLine> Columns(int matrixID) const;
    // The coefficients of every row with every column, row by row.
    std::vector<TFermentMatrixCoefficient> Coefficients(const std::vector<int>& rowIDs, const std::vector<int>& columnIDs) const;
    // At most 7 recipes naming the matrix, by document type and number.
    std::vector<TFermentMatrixUse> Uses(int matrixID) const;

    void WriteHeader(int matrixID, const QString& name, const QString& name4RPT) const;
    void DeleteCoefficients(const std::vector<TFermentMatrixCoefficient>& coefficients) const;
    void DeleteColumns(const std::vector<int>& columnIDs) const;
    // Each row with its categories.
    void DeleteRows(const std::vector<int>& rowIDs) const;
    void InsertRows(int matrixID, const std::vector<TFermentMatrixLine>& rows) const;
    // Each column's members anew; the new columns (`isNew`) are inserted first.
    void WriteColumns(int matrixID, const std::vector<std::pair<TFermentMatrixLine, bool>>& columns) const;
    void WriteCoefficients(const std::vector<TFermentMatrixCoefficient>& coefficients) const;
    // The header row; the body goes with it.
    void DeleteMatrix(int matrixID) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
