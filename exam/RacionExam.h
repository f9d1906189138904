#pragma once
// TRacionExam: the ration exam. It reads a trainee's database and the
// loaded dictionaries and gives points for the enterprise's new name, the
// farm client, three premixes, two farm silages and the farm's price list
// (tasks 1 to 5), the lactation and dry-cow rations with their
// concentrates, the ration programme and the order, sections and mixer
// volume of one ration (tasks 6 to 9). It changes nothing: rations are
// opened in an editing module on the database's default transaction and
// let go unsaved.
//
//   const TRacionExamScore score = TRacionExam::Check(sources);
//   show(score.TotalScore(), score.ScoreString());
//
// Every task runs guarded: an error inside one scores it 0 and the next
// one runs (task 7 guards each of its rations). Only an error while the
// additive is looked up at the start ends the run.

#include "exam/ExamRules.h"
#include "exam/ExamScores.h"
#include "exam/ExamSources.h"

#include <functional>
#include <initializer_list>

class TRaw;
class TRawDct;
class TMeasure;
class TRacionRcpData;
class TRacionFactorialEngine;

class TRacionExam {
public:
    // The score of one run, the caller's to keep.
    static TRacionExamScore Check(const TExamSources& sources);

private:
    explicit TRacionExam(const TExamSources& sources);

    int Task1() const;
    int Task2();
    int Task3();
    int Task4() const;
    int Task5();
    int Task6() const;
    int Task7() const;
    int Task8() const;
    int Task9() const;

    TRawDct& Raws() const;
    TMeasure& Unit(int measureID) const;
    // The raw of the dictionary found by short name; none when the name
    // finds no row, an error when the dictionary lacks the id.
    TRaw* RawByShortName(const QString& shortName) const;
    // The nutrient's value converted into the unit (a missing value or a
    // unit that cannot be reached raises).
    double ValueInUnit(TRaw& raw, int qltID, int measureID) const;
    // The values of every nutrient are present on both and match.
    bool SameNutrients(TRaw& raw, int referenceID, std::initializer_list<int> qlts) const;
    // Opens the ration in an editing module: 5 points when its price list is
    // the farm's, then, when its engine calculates by method 3, the checks.
    void CheckRation(int docID, int& score,
                     const std::function<void(TRacionRcpData& ration, const TRacionFactorialEngine& cow)>& checks) const;
    // The premix and the additive are the ration's only premixes with a share.
    bool PremixOnly(const TRacionRcpData& ration, int premixID) const;
    // The first ration of the number outside any programme, 0 for none.
    int RationOutsideProgrammes(const QString& number, int* docGroupID = nullptr) const;
    bool ConcentrateWithComment(const QString& comment) const;
    // The ration's line of the raw found by short name has a share.
    bool HasLineWithShare(const TRacionRcpData& ration, const QString& shortName) const;

    const TExamSources& FSources;
    TExamDb FDb;
    // Run values.
    int ExamAdditiveRawID = 0;
    int ExamFarmClientID = 0;
    int ExamLactationPremixID = 0;
    int ExamPriceListID = 0;
};
