/*
 * Maps calculation states, cost differences and share sums to colours and captions, and reads
 * numbers back from footer text. The functions are stateless, and an invalid QColor is their way
 * of saying no special colour.
 */
#include "recipes/editing/forms/MixEditorTypes.h"

#include "localisation/LCStrings.h"

QColor GetCalcStateColor(TCalcState state, bool themed)
{
    switch (state) {
    case rcsRcpNotCalc:
        // The words are blue-green-red: 0x5E5EFF becomes red 255, green 94, blue 94.
        return BgrColor(themed ? 0x5E5EFF : 0xC4C4FA);
    case rcsRcpOptimal:
        return BgrColor(themed ? 0x00A400 : 0xCCFFCC);
    case rcsRcpOptimalDelta:
        return BgrColor(themed ? 0x00ECEC : 0xDCFFFF);
    }
    return {};
}

QString GetCalcStateCaption(TCalcState state)
{
    switch (state) {
    case rcsRcpNotCalc:
        return LC("Рецепт не рассчитан!");
    case rcsRcpOptimal:
        return LC("Рецепт оптимален");
    case rcsRcpOptimalDelta:
        return LC("Рецепт с отклонениями");
    }
    return LC("Состояние не определено");
}

QColor GetDeltaCostColor(double value)
{
    if (value < 0)
        return MixColors::Green;
    if (value > 0)
        return MixColors::DarkRed;
    return {};
}

double FooterNumber(const QString& text)
{
    QString s = text;
    s.remove(QLatin1Char(' ')).remove(QChar(0xA0));
    if (s.compare(QLatin1String("NAN"), Qt::CaseInsensitive) == 0)
        return 0;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = s.toDouble(&ok);
    return ok ? value : 0;
}

QColor PctSumColor(double sum)
{
    if (sum < 100)
        return QColor(Qt::blue);
    if (sum > 100)
        return QColor(Qt::red);
    return {};
}
