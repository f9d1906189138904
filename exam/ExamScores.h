#pragma once
// What the two exams hand back: the compound-feed exam's 18 partial scores
// and the ration exam's nine, each with the total and the breakdown shown
// in the result message.

#include <QString>
#include <cstdint>

struct TTaskScore {
    int32_t Task1 = 0;
    int32_t Task2 = 0;
    int32_t Task3 = 0;
    int32_t Task4_1 = 0, Task4_2 = 0, Task4_3 = 0;
    int32_t Task5 = 0;
    int32_t Task6_1 = 0, Task6_2 = 0;
    int32_t Task7_1 = 0, Task7_2 = 0;
    int32_t Task8_1 = 0, Task8_2 = 0, Task8_3 = 0;
    int32_t Task9_1 = 0, Task9_2 = 0, Task9_3 = 0;
    int32_t Task10 = 0;

    int TotalScore() const;
    // "1=.., 2=.., 3=.., 4=.. (4.1=.., ...), ..., 10=..": 20 numbers, the
    // groups 4, 6, 7, 8 and 9 as the sums of their parts (8 the sum only).
    QString ScoreString() const;
};

class TRacionExamScore {
public:
    int32_t FTask1 = 0, FTask2 = 0, FTask3 = 0, FTask4 = 0, FTask5 = 0, FTask6 = 0, FTask7 = 0, FTask8 = 0, FTask9 = 0;

    void Clear();
    int TotalScore() const;
    // The nine scores, "a, b, c, ...".
    QString ScoreString() const;
    // The score of task 1 to 9.
    int32_t& Task(int number);
};
