#pragma once
// The program's own words for a database rule a refused row broke, as the
// logger tells them in place of the server's message.

#include <QString>
#include <exception>
#include <optional>

// For an error of the database: the program's text of the rule it refused
// the row by ("" when it is no such refusal); none for any other error.
std::optional<QString> DatabaseRuleRefusal(const std::exception& e);
