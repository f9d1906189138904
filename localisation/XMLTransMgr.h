#pragma once
// The documents the language file editor keeps for both kinds of language
// file: the source, the target as last saved and the working target, for
// the interface and for reports, and the pairs already opened per language.

#include "localisation/XMLFR3MetaInfo.h"
#include "localisation/XMLMetaInfo.h"

#include <map>
#include <memory>

// One language's pair of documents.
class TXMLDOMTrans {
public:
    TXMLDOMTrans(IXMLMetaInfo uiTrans, IXMLFR3MetaInfo fr3Trans)
        : XMLUITrans(std::move(uiTrans)), XMLFR3Trans(std::move(fr3Trans)) {}
    IXMLMetaInfo XMLUITrans;
    IXMLFR3MetaInfo XMLFR3Trans;
};

class TXMLTransMgr {
public:
    IXMLMetaInfo XMLTransFrom;
    IXMLMetaInfo XMLTransTo;
    IXMLMetaInfo XMLNewTransTo;
    IXMLFR3MetaInfo XMLFR3TransFrom;
    IXMLFR3MetaInfo XMLFR3TransTo;
    IXMLFR3MetaInfo XMLFR3NewTransTo;

    using TDct = std::map<int, std::unique_ptr<TXMLDOMTrans>>;
    const TDct& TransFromDct() const { return FTransFromDct; }
    const TDct& TransToDct() const { return FTransToDct; }
    // The target's files as last loaded from disk, per target language, so
    // that a switch back to a language compares with its own saved files.
    const TDct& TransSavedDct() const { return FTransSavedDct; }

    // Adds the current source (working) pair under the language; a language
    // already there raises the duplicate-key error.
    void CreateXMLDOMTransFromAndAddToDct(int langID);
    void CreateXMLDOMTransToAndAddToDct(int langID);
    // Keeps the current saved-target pair under the language (replacing one there).
    void StoreSavedTransForLang(int langID);

private:
    TDct FTransFromDct;
    TDct FTransToDct;
    TDct FTransSavedDct;
};
