#pragma once
// TExam: the compound-feed exam. It reads a trainee's database and the
// loaded dictionaries and gives points for every detail that matches the
// solution: the enterprise and a client, an enzyme's dose-response matrix,
// nine premixes, a product's norms, two price lists (tasks 1 to 6), the
// layer, broiler and pig recipes and programmes and the concentrates
// (tasks 7 to 10). It changes nothing.
//
//   TTaskScore score;
//   TExam::Check(sources, score);
//   show(score.TotalScore(), score.ScoreString());
//
// A database error, or an id the database returns that the loaded
// dictionaries lack, ends the run: the error passes on and `score` holds
// what the tasks before it gave.

#include "exam/ExamRules.h"
#include "exam/ExamScores.h"
#include "exam/ExamSources.h"

#include <vector>

class TRawDct;

class TExam {
public:
    static void Check(const TExamSources& sources, TTaskScore& score);

private:
    explicit TExam(const TExamSources& sources);

    // A recipe of a programme as the document tasks read it.
    struct TPrgRcp {
        int RcpID = 0;
        bool HasFtl = false; // FTL_ID not null
        int FtlID = 0;       // a null reads 0
        double Qnt = 0;
        int ProdID = 0;
        int CalcState = 0;
    };

    int Task1() const;
    int Task2() const;
    int Task3();
    void Task4(TTaskScore& score) const;
    int Task5();
    int Task6_1() const;
    int Task6_2() const;
    int Task7_1() const;
    int Task7_2() const;
    int Task8(const QString& programme, const QString& priceList, int variant) const;
    int Task8_3() const;
    int Task9_1() const;
    int Task9_2Or3(int part) const;
    int Task10() const;

    TRawDct& Raws() const;
    // The upper-cased name of the price list of a recipe or programme row.
    QString PriceListName(int priceListID) const;
    // A programme's recipes, or those of a product, or the broilers' (TExamSql::PrgRecipes...).
    std::vector<TPrgRcp> PrgRecipes(int feedPrgID, TExamSql which = TExamSql::PrgRecipes) const;
    // The programmes that hold a recipe of one of the layer products.
    std::vector<int> LayerProgrammes() const;
    int PremixLinesWithLimits(int rcpID) const;

    const TExamSources& FSources;
    TExamDb FDb;
    // Run values: set by one task, used by a later one.
    int ExamEnzymeRawID = 0;
    int ExamProductID = 0;
};
