#pragma once
// The main window's exam entries: each runs its exam on the working
// database and the dictionaries the program has loaded and shows the
// points with their breakdown in one message, with the database scored.

#include <QString>

namespace ExamRun {

// "\nОценена база данных «<name>» (<connect string>)." of the list's
// working entry; empty without a database list.
QString ScoredDatabaseLine();

// The compound-feed exam; an error of the run goes to the program's error
// handling and no result is shown.
void RunMixedFeedExam();
// The ration exam.
void RunRacionExam();

} // namespace ExamRun
