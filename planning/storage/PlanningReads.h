#pragma once
// What the planning files read of the database: the lines of recipes as
// the customer export of compositions writes them, and the raw materials'
// own keys the remainder file is matched by. Each read runs in a
// read-committed transaction of its own.

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class TFbDatabase;

// A line of a recipe with its recipe's number and designation, its raw's
// keys and names and its content (of nutrient 18 of the line, else of the
// programme's raw; null without either).
struct TCompositionLineRow {
    int DocNum = 0;
    QString Strnum, ExternalID, ShortName, RawName;
    QVariant Val;
    int SequenceID = 0, RawSequenceID = 0;
    double RawPercent = 0;
    bool InProgramme = false;
};

// The lines with a share of the recipes, by recipe number.
std::vector<TCompositionLineRow> ReadCompositionLines(TFbDatabase* db, const std::vector<int>& recipeIDs);
// Every raw material's id with its external key as stored.
std::vector<std::pair<int, QString>> ReadRawExternalKeys(TFbDatabase* db);
