/*
 * Adds up the partial scores of both exams and formats them for display. Each total and its
 * breakdown list the fields by hand, so a new partial score has to be added to both.
 */
#include "exam/ExamScores.h"

#include "platform/base/Format.h"

int TTaskScore::TotalScore() const
{
    return Task1 + Task2 + Task3 + Task4_1 + Task4_2 + Task4_3 + Task5 + Task6_1 + Task6_2 + Task7_1 + Task7_2 + Task8_1
           + Task8_2 + Task8_3 + Task9_1 + Task9_2 + Task9_3 + Task10;
}

QString TTaskScore::ScoreString() const
{
    // The arguments must follow the placeholders exactly, with each group's sum before its parts:
    // 4.1=2, 4.2=1 and 4.3=0 print as "4=3 (4.1=2, 4.2=1, 4.3=0)".
    return Fmt(QStringLiteral("1=%d, 2=%d, 3=%d, 4=%d (4.1=%d, 4.2=%d, 4.3=%d), 5=%d, 6=%d (6.1=%d, 6.2=%d), "
                              "7=%d (7.1=%d, 7.2=%d), 8=%d, 9=%d (9.1=%d, 9.2=%d, 9.3=%d), 10=%d"),
               Task1, Task2, Task3, Task4_1 + Task4_2 + Task4_3, Task4_1, Task4_2, Task4_3, Task5, Task6_1 + Task6_2,
               Task6_1, Task6_2, Task7_1 + Task7_2, Task7_1, Task7_2, Task8_1 + Task8_2 + Task8_3,
               Task9_1 + Task9_2 + Task9_3, Task9_1, Task9_2, Task9_3, Task10);
}

void TRacionExamScore::Clear()
{
    *this = TRacionExamScore();
}

int TRacionExamScore::TotalScore() const
{
    return FTask1 + FTask2 + FTask3 + FTask4 + FTask5 + FTask6 + FTask7 + FTask8 + FTask9;
}

QString TRacionExamScore::ScoreString() const
{
    return Fmt(QStringLiteral("%d, %d, %d, %d, %d, %d, %d, %d, %d"), FTask1, FTask2, FTask3, FTask4, FTask5, FTask6, FTask7,
               FTask8, FTask9);
}

int32_t& TRacionExamScore::Task(int number)
{
    // The array holds pointers to the members, so the returned reference writes to the score
    // itself. The number must lie in 1 to 9.
    int32_t* tasks[] = {&FTask1, &FTask2, &FTask3, &FTask4, &FTask5, &FTask6, &FTask7, &FTask8, &FTask9};
    return *tasks[number - 1];
}
