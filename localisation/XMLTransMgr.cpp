/*
 * Files the manager's current source and working-target documents as pairs under a language
 * number, in two separate dictionaries.
 */
#include "localisation/XMLTransMgr.h"

#include "platform/base/Exceptions.h"

namespace {

void AddPair(TXMLTransMgr::TDct& dct, int langID, IXMLMetaInfo ui, IXMLFR3MetaInfo fr3)
{
    // Tested first because emplace silently leaves an existing key as it is.
    if (dct.count(langID))
        throw EArgumentOutOfRangeException(QStringLiteral("Duplicates not allowed"));
    dct.emplace(langID, std::make_unique<TXMLDOMTrans>(std::move(ui), std::move(fr3)));
}

} // namespace

void TXMLTransMgr::CreateXMLDOMTransFromAndAddToDct(int langID)
{
    AddPair(FTransFromDct, langID, XMLTransFrom, XMLFR3TransFrom);
}

void TXMLTransMgr::CreateXMLDOMTransToAndAddToDct(int langID)
{
    AddPair(FTransToDct, langID, XMLNewTransTo, XMLFR3NewTransTo);
}
