/*
 * Asks for a workbook name and has the exporter write the chosen recipes into it. The name comes
 * from a replaceable function object, so the save dialog can be swapped without touching the
 * export.
 */
#include "planning/forms/CompositionExport.h"

#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "planning/Export4Brevanta.h"

#include <QFileDialog>

namespace {

QString AskFileName(QWidget* owner)
{
    const QString file = QFileDialog::getSaveFileName(owner, LC("Сохранить выбранные рецепты в MS Excel"),
                                                      QStringLiteral("Recipes.xlsx"), QStringLiteral("*.xlsx"));
    // An empty name means cancelled and goes back as it is. Otherwise a missing extension is added
    // below: "Plan" becomes "Plan.xlsx", "Plan.XLSX" stays.
    if (file.isEmpty() || file.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return file;
    return file + QStringLiteral(".xlsx");
}

} // namespace

TAskCompositionFile& CompositionFileAsker()
{
    static TAskCompositionFile asker = &AskFileName;
    return asker;
}

bool ExportRecipeCompositions(TFbDatabase* db, const std::vector<int>& recipeIDs, bool printRawInDescendingOrder,
                              QWidget* owner)
{
    // Calling an empty std::function throws, so the asker is tested before use.
    if (recipeIDs.empty() || !CompositionFileAsker())
        return false;
    const QString file = CompositionFileAsker()(owner);
    if (file.isEmpty())
        return false;
    if (TBrevantaExporter::Run(db, recipeIDs, printRawInDescendingOrder, file))
        return true;
    AppMessageBox(LC("В выбранных рецептах нет сырья с ненулевой долей: файл не записан."), CONFMSG_INFO);
    return false;
}
