#pragma once
// The exams' reads (IExamReads) over a trainee's working database: each
// named read is its statement, run on the database's default transaction.

#include "exam/ExamReads.h"

#include <memory>

class TFbDatabase;

std::unique_ptr<IExamReads> ExamDbReads(TFbDatabase* db);
