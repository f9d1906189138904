#pragma once
// The comparison rules the exams' checks use, each named as the tasks name
// them, and the few database reads they share. An exam only reads: every
// read runs on the database's default transaction and nothing is written.

#include "exam/ExamReads.h"
#include "platform/base/Exceptions.h"

#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

namespace ExamRules {

// Two values match when they differ by less than 1e-6.
bool Tolerant(double a, double b);
// The text upper-cased with the user's locale equals the literal (written
// in upper case).
bool UpperEquals(const QString& text, const QString& upperLiteral);
// The texts are equal without regard to case (the user's locale).
bool CaseInsensitive(const QString& a, const QString& b);
// Latin letters without regard to case, every other character (Cyrillic
// ones too) exactly.
bool LatinCaseInsensitive(const QString& a, const QString& b);
// The text as the ration exam compares names: in the Windows-1251 code
// page (what it cannot hold becomes "?"), upper-cased, with only the
// blank, "!%*+,-.:;?", digits, Latin and Cyrillic capitals kept, Ё as Е.
QString NormalisedName(const QString& text);
bool NormalisedNameEquals(const QString& a, const QString& b);

// The errors of an id the database gives that the loaded dictionaries lack.
Exception NoRawDictionary();
Exception MissingRaw(int rawID);
Exception MissingPriceList(int priceListID);
// A nutrient the exam compares in a unit has none in the loaded dictionary.
Exception NutrientWithoutUnit(int qltID);

} // namespace ExamRules

// The reads of an exam on its database's default transaction.
class TExamDb {
public:
    explicit TExamDb(std::unique_ptr<IExamReads> reads) : FReads(std::move(reads)) {}
    const IExamReads& Reads() const { return *FReads; }
    std::vector<TExamRow> Rows(TExamSql sql, const QVariantList& params = {}) const;
    // The first row; one of nulls when there is none.
    TExamRow Row(TExamSql sql, const QVariantList& params = {}) const;
    // The first column of the first row as an integer; 0 for no row or null.
    int FirstInt(TExamSql sql, const QVariantList& params = {}) const;
    bool Exists(TExamSql sql, const QVariantList& params = {}) const;
    // The id of the first row of V_RAW_DICT_RAW whose short name,
    // upper-cased by the database, is the name upper-cased here; 0 for none.
    int RawByShortName(const QString& shortName) const;

private:
    std::unique_ptr<IExamReads> FReads;
};
