#pragma once
// The training databases the exams start from: a copy of the distribution
// database with empty archives and the records the exam's tasks compare the
// trainee's work with (reference raw materials, premixes and silages, the
// products of the recipes to be made, the nutrients the checks read, the
// enterprise's name before the trainee changes it). The build writes them
// beside the distribution database (pabulon_exam_training); a training
// centre hands a trainee a copy of the one of its exam as his working
// database and runs the exam on it afterwards.
//
//   TExamTrainingDb::WriteMixedFeed(db);   // "PabulonExam-MixedFeed.fdb"
//   TExamTrainingDb::WriteRacion(db);      // "PabulonExam-Racion.fdb"

#include <QString>
#include <QVariantList>
#include <map>

class TFbDatabase;

// Rows of the dictionaries as the program stores them, each statement in a
// committed transaction of its own.
class TExamRows {
public:
    // Nutrient values by nutrient: as fed, and on dry matter where given
    // (else the same).
    using TValues = std::map<int, double>;

    explicit TExamRows(TFbDatabase* db) : FDb(db) {}
    void Sql(const QString& sql, const QVariantList& params = {}) const;

    void Nutrient(int id, int measureID) const;
    // A raw material of the grains' group, its values in the nutrients' base units.
    void Raw(int id, const QString& name, const QString& shortName, const TValues& values = {}, bool premix = false,
             double premixConc = 0, const TValues& inDM = {}) const;
    void Product(int id, const QString& name, const QString& code = QString()) const;
    void Client(int id, const QString& name, const QString& fullName) const;
    // The value rows of a raw (RAW_QLT) or a price-list row (HOT_RAW_QLT).
    void Values(const QString& table, const QString& key, int id, const TValues& values, const TValues& inDM) const;

private:
    TFbDatabase* FDb;
};

class TExamTrainingDb {
public:
    static QString MixedFeedFileName() { return QStringLiteral("PabulonExam-MixedFeed.fdb"); }
    static QString RacionFileName() { return QStringLiteral("PabulonExam-Racion.fdb"); }
    // Each writes its exam's records into a copy of the distribution database.
    static void WriteMixedFeed(TFbDatabase* db);
    static void WriteRacion(TFbDatabase* db);

private:
    static void EmptyArchives(const TExamRows& rows);
};
