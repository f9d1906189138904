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

    // Adds the current source (working) pair under the language; a language
    // already there raises the duplicate-key error.
    void CreateXMLDOMTransFromAndAddToDct(int langID);
    void CreateXMLDOMTransToAndAddToDct(int langID);

private:
    TDct FTransFromDct;
    TDct FTransToDct;
};
