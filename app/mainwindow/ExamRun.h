#pragma once
// The main window's exam entries: each runs its exam on the working
// database and the dictionaries the program has loaded and shows the
// points with their breakdown in one message.

namespace ExamRun {

// The compound-feed exam; an error of the run goes to the program's error
// handling and no result is shown.
void RunMixedFeedExam();
// The ration exam.
void RunRacionExam();

} // namespace ExamRun
