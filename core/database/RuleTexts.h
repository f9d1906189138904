#pragma once
// The program's own words for the rules of its database (checks, unique
// keys and indices) that a user can break by typing: the dataset layer
// shows them in place of the server's message when a row is refused.

#include <QString>

// The text of a rule by its name in the interface language, "" for a rule
// without one of its own (the dataset layer then gives the kind's text).
QString RuleText(const QString& ruleName);
// Gives the dataset layer these texts.
void InstallRuleTexts();
