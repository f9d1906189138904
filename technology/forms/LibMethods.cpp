/*
 * Shows the table of laboratory methods in a read-only grid, with the regression equation as a
 * column worked out for each row. The storage prepares the dataset and the constructor adds the
 * calculated field, which is filled through EquationText whenever the dataset calculates its
 * fields.
 */
#include "technology/forms/LibMethods.h"

#include "core/forms/GridUtils.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/dataset/Field.h"
#include "platform/grid/DBGridEh.h"
#include "technology/storage/TechDictStorage.h"

#include <QAction>

namespace {

// Names the calculated field; the grid's column list repeats the same text and must match it.
const QString kEquation = QStringLiteral("Equation");

} // namespace

TfmLibMethods::TfmLibMethods(const TBrowserArgs& args) : TfmAbstDctBrowser(args)
{
    setObjectName(QStringLiteral("fmLibMethods"));
    TLibMethodsStorage::PrepareMethods(fdsDct);
    // The field has no column in the database. Its value comes from the handler below, which reads
    // KCER and UKCER of the current row.
    fdsDct.AddField(kEquation, ftWideString, 15, fkCalculated);
    fdsDct.OnCalcFields = [](TDataSet* ds) {
        ds->FieldByName(kEquation)
            .SetValue(EquationText(ds->FieldByName(QStringLiteral("KCER")).Value(), ds->FieldByName(QStringLiteral("UKCER")).Value()));
    };
    dgrDDB->SetReadOnly(true);
    dgrDDB->SetEditing(false);
    dgrDDB->SetOption(dgRowSelect, true);
    dgrDDB->Titles().SetUseMultiTitle(true);
    const struct {
        const char* Field;
        const char* Title;
        int Width;
    } columns[] = {
        {"QLT_NAME", "Показатель", 180},
        {"NORM_DOC", "Нормативный документ", 130},
        {"METHOD_NAME", "Методы анализа", 230},
        {"CONVERGENCE_K1", "Сходимость|K1", 70},
        {"CONVERGENCE_K2", "Сходимость|K2", 70},
        {"REPRODUCIBILITY_K1", "Воспроизводимость|K1", 70},
        {"REPRODUCIBILITY_K2", "Воспроизводимость|K2", 70},
        {"Equation", "Уравнение регрессии", 120},
    };
    for (const auto& c : columns)
        AddGridColumn(dgrDDB, QString::fromLatin1(c.Field), LC(c.Title), 0, 0, true, false, c.Width);
    resize(1000, 480);
}

QString TfmLibMethods::GetWindowCaption() const { return LC("Библиотека методов"); }

// For 2 and 3 the text is "2+3X"; for 2 and an empty or zero UKCER it is "2", and for two empty
// values "0". The free term is therefore always present and the text is never empty.
QString TfmLibMethods::EquationText(const QVariant& kcer, const QVariant& ukcer)
{
    QString text = FloatToStr(kcer.isNull() ? 0.0 : kcer.toDouble());
    if (!ukcer.isNull() && ukcer.toDouble() != 0)
        text += QStringLiteral("+") + FloatToStr(ukcer.toDouble()) + QStringLiteral("X");
    return text;
}

void TfmLibMethods::UpdateActions(QWidget* control)
{
    TfmAbstDctBrowser::UpdateActions(control);
    // Nothing here changes the table.
    Commands().HideEditingCommands();
}

QWidget* OpenLibMethods(const TAppContext& context, QWidget* owner)
{
    return ::ShowBrowser<TfmLibMethods>(context, owner);
}
