// The comparison rules of the exams' checks and the two score records.
#include "exam/ExamRules.h"
#include "exam/ExamScores.h"

#include <gtest/gtest.h>

using namespace ExamRules;

// Tables of pairs and hand-computed totals pin down how loosely the exam checks compare names and
// numbers, and how scores are summed and printed. The comparisons are free functions tried on
// literal values. The score records are filled with distinct numbers, so that a task left out or
// put in the wrong group changes the text.
TEST(ExamRules, NamesAgreeWhateverTheirQuotesBracketsAndCase)
{
    // Quotes, brackets and the slash are ignored, and Ё equals Е, so "Ёлка/ель" matches "ЕЛКАЕЛЬ".
    // A hyphen in place of a space and a missing percent sign still make names differ.
    const struct {
        const char16_t* A;
        const char16_t* B;
        bool Equal;
    } cases[] = {
        {u"ООО «Бельтара 2024»", u"ООО \"Бельтара 2024\"", true},
        {u"ООО «Бельтара 2024»", u"ооо бельтара 2024", true},
        {u"ООО «Бельтара 2024»", u"ООО «Бельтара-2024»", false},
        {u"Свекловичная патока (меласса)", u"СВЕКЛОВИЧНАЯ ПАТОКА МЕЛАССА", true},
        {u"Ёлка/ель", u"ЕЛКАЕЛЬ", true},
        {u"Шрот СП 46%", u"ШРОТ СП 46", false},
        // A character outside the code page stands as "?", which counts.
        {u"Корм \u4e00", u"КОРМ ?", true},
        {u"Корм", u"КОРМ ?", false},
    };
    // All pairs share one expectation, so the message prints both names to show which pair failed.
    for (const auto& c : cases)
        EXPECT_EQ(NormalisedNameEquals(QString::fromUtf16(c.A), QString::fromUtf16(c.B)), c.Equal)
            << QString::fromUtf16(c.A).toStdString() << " / " << QString::fromUtf16(c.B).toStdString();
}

TEST(ExamRules, LatinLettersAloneIgnoreTheirCase)
{
    EXPECT_TRUE(LatinCaseInsensitive(QStringLiteral("dl-МЕТИОНИН"), QStringLiteral("DL-МЕТИОНИН")));
    EXPECT_FALSE(LatinCaseInsensitive(QStringLiteral("Пшеница"), QStringLiteral("ПШЕНИЦА")));
    EXPECT_TRUE(CaseInsensitive(QStringLiteral("Пшеница"), QStringLiteral("ПШЕНИЦА")));
    EXPECT_TRUE(UpperEquals(QStringLiteral("Куры-несушки 1%"), QStringLiteral("КУРЫ-НЕСУШКИ 1%")));
}

TEST(ExamRules, ValuesMatchWithinAMillionth)
{
    // The differences are 0.0000005, inside the tolerance, and 0.0000011, just beyond it.
    EXPECT_TRUE(Tolerant(310.0000005, 310));
    EXPECT_FALSE(Tolerant(310.0000011, 310));
}

TEST(ExamScores, TheBreakdownsShowEveryScoreAndTheGroupSums)
{
    TTaskScore s;
    // The scores run from 1 to 18, so the total is 18 * 19 / 2 = 171, and group 4, for instance,
    // is 4 + 5 + 6 = 15.
    s.Task1 = 1, s.Task2 = 2, s.Task3 = 3, s.Task4_1 = 4, s.Task4_2 = 5, s.Task4_3 = 6, s.Task5 = 7, s.Task6_1 = 8, s.Task6_2 = 9,
    s.Task7_1 = 10, s.Task7_2 = 11, s.Task8_1 = 12, s.Task8_2 = 13, s.Task8_3 = 14, s.Task9_1 = 15, s.Task9_2 = 16, s.Task9_3 = 17,
    s.Task10 = 18;
    EXPECT_EQ(s.TotalScore(), 171);
    EXPECT_EQ(s.ScoreString().toStdString(), "1=1, 2=2, 3=3, 4=15 (4.1=4, 4.2=5, 4.3=6), 5=7, 6=17 (6.1=8, 6.2=9), "
                                             "7=21 (7.1=10, 7.2=11), 8=39, 9=48 (9.1=15, 9.2=16, 9.3=17), 10=18");
    TRacionExamScore r;
    // Tasks are numbered from 1, and Task returns a reference that can be assigned. The sum is 10
    // * 45 = 450.
    for (int task = 1; task <= 9; ++task)
        r.Task(task) = task * 10;
    EXPECT_EQ(r.TotalScore(), 450);
    EXPECT_EQ(r.ScoreString().toStdString(), "10, 20, 30, 40, 50, 60, 70, 80, 90");
    r.Clear();
    EXPECT_EQ(r.TotalScore(), 0);
}
