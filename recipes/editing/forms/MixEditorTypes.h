#pragma once
// What every mix editor shares: its kind, the widths of its grid columns and
// the colours by which its grids tell the optimisation's meaning.

#include "recipes/model/RcpTypes.h"

#include <QColor>
#include <QString>

// The kind of a mix editor.
enum TMixType { mixRcp, mixFeedPrg, mixPrmx, mixPrmxPrg, mixRacion, mixRacionPrg };

inline bool IsPremixMixType(TMixType type) { return type == mixPrmx || type == mixPrmxPrg; }
inline bool IsRacionMixType(TMixType type) { return type == mixRacion || type == mixRacionPrg; }
inline bool IsProgrammeMixType(TMixType type) { return type == mixFeedPrg || type == mixPrmxPrg || type == mixRacionPrg; }

// The column widths of the mix editors, in pixels (the general defaults).
struct TMixColumnWidths {
    int WidthCheckCol = 30;
    int WidthRawName = 270;
    int WidthPrice = 100;
    int WidthMeasure = 100;
    int WidthExternalID = 115;
    int WidthPct = 75;
    int WidthDryMatter = 50;
    int WidthMinMax = 65;
    int WidthActivity = 45;
    int WidthInFeed = 60;
    int WidthNorm = 60;
    int WidthConcPct = 55;
};

// A colour word of the older code (blue in the high byte, then green, then
// red) as a colour.
inline QColor BgrColor(unsigned bgr)
{
    return QColor::fromRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                           static_cast<int>((bgr >> 16) & 0xFF));
}

namespace MixColors {
inline const QColor UnusedRaw = BgrColor(0xDDDDDD);
inline const QColor Percent = BgrColor(0xC0DCC0);
inline const QColor ActiveMin = BgrColor(0xF2FFFF);
inline const QColor ActiveMax = BgrColor(0xF2F2FF);
inline const QColor ConcentrateLine = BgrColor(0xE3EFFB);
inline const QColor ZeroPrice = BgrColor(0xA6A6FF);
inline const QColor BindingLimit = BgrColor(0xFF0000);
inline const QColor Violated = BgrColor(0x0000FF);
inline const QColor OuterDoze = BgrColor(0x286FFF);
inline const QColor DavalRaw = BgrColor(0xFF00FF);
inline const QColor RawFault = BgrColor(0x1515FF);
inline const QColor NoExternalID = BgrColor(0x808000);
inline const QColor EditableRawQlt = BgrColor(0xCAFFCA);
inline const QColor Green = BgrColor(0x008000);
inline const QColor DarkRed = BgrColor(0x0000C8);
} // namespace MixColors

// The title colour of a recipe's columns by its calculation state (with
// visual themes or without); invalid for a state without a colour (the
// title keeps the grid's own).
QColor GetCalcStateColor(TCalcState state, bool themed);
// The caption of a calculation state.
QString GetCalcStateCaption(TCalcState state);
// Green below 0, dark red above 0, invalid (the window text) at 0.
QColor GetDeltaCostColor(double value);
// A footer's text read as a number: either decimal separator, no spaces,
// "NAN" and unreadable text as 0.
double FooterNumber(const QString& text);
// The colour of a recipe's share sum: blue below 100, red above, invalid
// (the window text) at exactly 100.
QColor PctSumColor(double sum);
