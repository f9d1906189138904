#pragma once
// Machine translation of the entries of the language files that the
// language file editor works on: form properties, message strings and
// report texts of the working documents, translated from their base-language
// texts.

#include "localisation/Translator.h"

class TXMLTransMgr;

// The kinds of entry of the editor (OBJ_KIND); 0 selects all kinds.
enum TTransObjKind : int { okAllKinds = 0, okForm = 1, okString = 2, okReport = 3 };

class TUITranslator : public TTranslator {
public:
    using TTranslator::TTranslator;
    using TTranslator::Translate;

    // False only for the field binding of a grid column (a form property
    // whose name, upper-cased, holds "COLUMNS" and "FIELDNAME"): it is
    // listed but never compared, copied into a state or translated.
    static bool CompPropRequereTrans(int kind, const QString& objName, const QString& compName, const QString& propName);

    // Translates the selection of the working documents (an empty name
    // selects every entry at its level) from the base texts. False when the
    // selection holds no entry that takes part or the list translation
    // reports failure; then nothing changes. A failed request raises
    // (ETranslationError) and changes nothing either. Hashes stay.
    bool Translate(int transSysID, int langIDFrom, int langIDTo, TXMLTransMgr& docs, int kind, const QString& objName,
                   const QString& compName, const QString& propName);
};
