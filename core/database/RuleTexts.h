#pragma once
// The program's own words for the rules of its database (checks, unique
// keys and indices) that a user can break by typing: the dataset layer
// shows them in place of the server's message when a row is refused.

#include <QString>
#include <exception>
#include <optional>

// The text of a rule by its name in the interface language, "" for a rule
// without one of its own (the dataset layer then gives the kind's text).
QString RuleText(const QString& ruleName);
// For an error of the database: the program's text of the rule it refused
// the row by ("" when it is no such refusal); none for any other error.
std::optional<QString> DatabaseRuleRefusal(const std::exception& e);
// Gives the dataset layer these texts.
void InstallRuleTexts();
