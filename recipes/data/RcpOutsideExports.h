#pragma once
// The recipe archive's exports to outside systems.
//
// - The production-line tables OUTBOUND_RCP and OUTBOUND_RCP_RAW, from which
//   a line's control system takes the recipes: one row per recipe, one per
//   recipe line; a recipe exported again replaces its earlier rows.
// - The text file of the two grain-plant accounting systems ("ais-khp.txt",
//   "pk-zerno.txt"): one line per recipe line of every recipe exported,
//   twelve fields separated by ";", CR LF line ends, Windows-1251 text.
//   A line break inside a field (a recipe's comment) is written as a space,
//   so that a line stays one recipe line.

#include "platform/base/Exceptions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class TFbDatabase;
class TFbTransaction;

// The file could not be written.
PABULON_EXCEPTION_CLASS(EOutsideExportError, Exception)

// The grain-plant system the setting "System.RcpExportToProgramm" names.
struct TGrainPlantSystem {
    QString FileName;    // "pk-zerno.txt" for 2, "ais-khp.txt" otherwise
    QString ProgramName; // as the questions name it
};
TGrainPlantSystem GrainPlantSystem(int rcpExportToProgramm);

// The lines of one recipe (its DOC_ID), in the order of its lines, without
// line ends; numbers with the separators of the program's format settings.
QStringList GrainPlantLines(TFbDatabase* db, TFbTransaction* tran, int rcpID);
// The lines as the file holds them: CR LF after each, Windows-1251.
QByteArray GrainPlantBytes(const QStringList& lines);
// The kilograms of a planned quantity in tonnes: rounded half away from zero.
qint64 PlannedKilograms(double tonnes);

// Replaces the recipe's rows in the production-line tables, in `tran`.
void ExportRcpToOutbound(TFbDatabase* db, TFbTransaction* tran, int rcpID);
// Replaces the rows of every recipe in one transaction of its own:
// committed when all are written, rolled back (and raised) on a failure.
void ExportRcpsToOutbound(TFbDatabase* db, const std::vector<int>& rcpIDs);

// The grain-plant file's reading: the user's marked recipes of an archive
// and their lines, in one read-committed transaction, rolled back unless
// Finish commits it.
class TGrainPlantReader {
public:
    explicit TGrainPlantReader(TFbDatabase* db);
    ~TGrainPlantReader();
    TGrainPlantReader(const TGrainPlantReader&) = delete;
    TGrainPlantReader& operator=(const TGrainPlantReader&) = delete;

    // The connection's user's marked recipes of the kind (id, designation).
    std::vector<std::pair<int, QString>> MarkedRecipes(int docType) const;
    QStringList Lines(int rcpID) const;
    void Finish();

private:
    TFbDatabase* FDb;
    std::unique_ptr<TFbTransaction> FTran;
};
