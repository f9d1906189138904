#pragma once
// The archive's commands "Сохранить выделенный рецепт в MS Excel" and
// "Сохранить выбранные рецепты в MS Excel": the compositions of the
// recipes in the customer's nine-column layout, written to the workbook
// the user names.

#include <QString>
#include <functional>
#include <vector>

class QWidget;
class TFbDatabase;

// Asks the workbook's file name (empty: cancelled); tests install their own.
using TAskCompositionFile = std::function<QString(QWidget* owner)>;
TAskCompositionFile& CompositionFileAsker();

// Writes the workbook; false when cancelled or when the recipes have no
// line with a share (the user is told, no file is written).
bool ExportRecipeCompositions(TFbDatabase* db, const std::vector<int>& recipeIDs, bool printRawInDescendingOrder,
                              QWidget* owner);
