#pragma once
// The kinds the recipe-editing data module names its tables, columns,
// sources and attributes by. The ordinals are the columns' tags and the
// slots of the field cache: never reorder.

// The kind of a column of the editing grids, kept in the field's Tag.
enum TMultiBlendCollumnType {
    mbctSeqID, mbctID, mbctExternalID, mbctName, mbctPrice, mbctPercent, mbctMinPercent, mbctMaxPercent,
    mbctMinusPrice, mbctPlusPrice, mbctMinPrice, mbctMaxPrice, mbctPrint, mbctBalance, mbctMeasureName, mbctDelta,
    mbctRoundDigit, mbctLimitType, mbctFmntAffected, mbctID2, mbctMultiSelID, mbctRawTotalQNT, mbctIsTraceElement,
    mbctCanEdit, mbctConcPct, mbctConc, mbctDocID, mbctSV, mbctActivity, mbctNorm, mbctInFeed, mbctConcentrateRcpID,
    mbctInnerDose, mbctIsUnusedRaw, mbctRawRatio, mbctMeasureID, mbctFeedPrgRawMin, mbctFeedPrgRawMax,
    mbctMinusPriceGlobalRestrict, mbctPlusPriceGlobalRestrict, mbctCompRejectionGlobalRestrict,
    mbctGlobalRestrictLimitType, mbctAddSeq1, mbctAddSeq2
};
constexpr int MultiBlendCollumnTypeCount = 44;

// The tables whose columns the field cache keeps.
enum TMultiblendDataSetType { mdstMultiblendData, mdstRcpQltData, mdstRcpRelData, mdstBAVRpt };
constexpr int MultiblendDataSetTypeCount = 4;

// Where the raw-nutrient table takes its raw from.
enum TRawSrc { rsRcp, rsHotRawList, rsAllRaw };

// The attributes of a document on the editor's attribute panel.
enum TParamAttribute {
    paName, paDescription, paDate, paCost1T, paCost, paClientName, paPrevCost, paDeltaCost, paHotRawList, paNum,
    paProdQnt, paAvgCost, paQltCalcSystem, paMinPrice, paMaxPrice, paProdType, paProdID, paEnterpriseName,
    paDaysOfFeeding, paNumberOfHeads, paMixerVolume, paConcentration, paSuppNum, paVersion, paCostWLost, paFmntAddMX,
    paPhytaseTensorListVersion, paBeastID, paRcpStatus, paHumidityNormalisation, paExternalID, paConcentratePercent
};
