/*
 * Lays typed classes over the feed-programme tree: the root leads to the file header and the list,
 * the list to programmes, a programme to its raws and recipe references, and a raw to its values
 * and sublists. Writing starts from NewFeedPrgList, reading from LoadFeedPrgList, which loads
 * against the shape declared here. The sublist accessors return short-lived bindings over nodes of
 * that one document, so changes made through any of them land in the same tree.
 */
#pragma once
// The feed-programme document "FeedPrg.xml": programmes with their raws
// (programme-wide limits, post-optimal values, the programme's own nutrient
// values, nested ingredients and enzyme effects) and the list of their
// recipes, which travel in the recipe document of the same package.

#include "exchange/export/binding/CommonTypes_ct.h"
#include "exchange/export/binding/XmlProperties.h"

class TXMLFeedPrg_V_2_Type_feedprg : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    PABULON_XML_INT(RSLID)
};

class TXMLFeedPrgRaw_V_2_Type_feedprg : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // These values belong to the V_2 child of a raw, not to the FPRaw element, and are reached
    // through the raw's V_2().
    PABULON_XML_FLOAT(PriceDeltaMin)
    PABULON_XML_FLOAT(PriceDeltaMax)
    PABULON_XML_FLOAT(ShadowPrice)
    PABULON_XML_INT(LimitType)
};

class TXMLFeedPrgRcpType_feedprg : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    PABULON_XML_INT(RcpID)
    PABULON_XML_INT(SequenceID)
};

class TXMLFeedPrgRawQltType_feedprg : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    PABULON_XML_INT(QltID)
    QUuid GUID() const { return AttrGuid("GUID"); }
    void SetGUID(const QUuid& v) { SetAttrGuid("GUID", v); }
    // Four separate attributes; nothing here derives one from another, so a writer sets each one
    // it wants to carry.
    PABULON_XML_FLOAT(Value)
    PABULON_XML_FLOAT(ValueInDM)
    PABULON_XML_FLOAT(ValueNative)
    PABULON_XML_FLOAT(ValuePremix)
    PABULON_XML_BOOL(IsCalcByFormula)
};

class TXMLQltList_feedprg : public TXMLCollection<TXMLFeedPrgRawQltType_feedprg> {
public:
    // Has to be spelled out, because the constructor below suppresses the implicit default one.
    TXMLQltList_feedprg() = default;
    // Names the tag of the items only; which element is the list itself is decided by QltList() of
    // the raw.
    explicit TXMLQltList_feedprg(pugi::xml_node n) : TXMLCollection(n, "Qlt") {}
};

class TXMLNestedIngredingredientsList_feedprg : public TXMLCollection<TXMLNestedIngredientType_ct> {
public:
    TXMLNestedIngredingredientsList_feedprg() = default;
    // The item class is shared with other documents, so its tag is supplied here and not by the
    // class itself.
    explicit TXMLNestedIngredingredientsList_feedprg(pugi::xml_node n) : TXMLCollection(n, "NestedIngredient") {}
};

class TXMLFeedPrgRawType_feedprg : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    PABULON_XML_INT(RawID)
    QUuid GUID() const { return AttrGuid("GUID"); }
    void SetGUID(const QUuid& v) { SetAttrGuid("GUID", v); }
    PABULON_XML_FLOAT(RawMin)
    PABULON_XML_FLOAT(RawMax)
    TXMLFeedPrgRaw_V_2_Type_feedprg V_2() { return TXMLFeedPrgRaw_V_2_Type_feedprg(Child("V_2")); }
    // The const overload looks the child up with FindChild. A raw held as non-const takes the
    // Child overload even when it is only read.
    TXMLFeedPrgRaw_V_2_Type_feedprg V_2() const { return TXMLFeedPrgRaw_V_2_Type_feedprg(FindChild("V_2")); }
    TXMLFermentAffectionListType_ct FmntAff() { return TXMLFermentAffectionListType_ct(Child("FmntAff")); }
    TXMLFermentAffectionListType_ct FmntAff() const { return TXMLFermentAffectionListType_ct(FindChild("FmntAff")); }
    TXMLNestedIngredingredientsList_feedprg NestedIngredingredientsList()
    {
        // The shared NestedIngredientList shape uses this tag letter for letter, so the two
        // spellings have to change together.
        return TXMLNestedIngredingredientsList_feedprg(Child("NestedIngredingredientsList"));
    }
    TXMLNestedIngredingredientsList_feedprg NestedIngredingredientsList() const
    {
        return TXMLNestedIngredingredientsList_feedprg(FindChild("NestedIngredingredientsList"));
    }
    TXMLQltList_feedprg QltList() { return TXMLQltList_feedprg(Child("QltList")); }
    TXMLQltList_feedprg QltList() const { return TXMLQltList_feedprg(FindChild("QltList")); }
};

class TXMLRCPList_feedprg : public TXMLCollection<TXMLFeedPrgRcpType_feedprg> {
public:
    TXMLRCPList_feedprg() = default;
    explicit TXMLRCPList_feedprg(pugi::xml_node n) : TXMLCollection(n, "Rcp") {}
};

class TXMLRawList_feedprg : public TXMLCollection<TXMLFeedPrgRawType_feedprg> {
public:
    TXMLRawList_feedprg() = default;
    explicit TXMLRawList_feedprg(pugi::xml_node n) : TXMLCollection(n, "FPRaw") {}
};

class TXMLFeedPrgType_feedprg : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // The macro arguments are also the attribute names in the FeedPrg shape; a new property needs
    // its name added there too, or it stays outside what the loader is told to accept.
    PABULON_XML_INT(FeedPrgID)
    QUuid GUID() const { return AttrGuid("GUID"); }
    void SetGUID(const QUuid& v) { SetAttrGuid("GUID", v); }
    PABULON_XML_INT(FPGroupID)
    PABULON_XML_INT(FeedPrgNum)
    QDateTime FeedPrgDate() const { return XmlToDateTime(AttrText("FeedPrgDate"), Where("FeedPrgDate")); }
    // An invalid date is passed on as an empty text, so XmlDateTimeText only ever formats valid
    // values here. The getter hands the stored text to XmlToDateTime along with the attribute name
    // as the place.
    void SetFeedPrgDate(const QDateTime& v) { SetAttrText("FeedPrgDate", v.isValid() ? XmlDateTimeText(v) : QString()); }
    PABULON_XML_TEXT(FeedPrgName)
    PABULON_XML_TEXT(Description)
    PABULON_XML_INT(ClientID)
    PABULON_XML_INT(EconomicType)
    PABULON_XML_INT(FPCmpMode)
    PABULON_XML_INT(EnterpriseID)
    PABULON_XML_INT(FeedPrgType)
    PABULON_XML_INT(RawDisplayMode)
    PABULON_XML_BOOL(ApplyOVPDataForAllRCPS)
    PABULON_XML_INT(HotRawListID)
    PABULON_XML_TEXT(LastEditor)
    QDateTime FeedPrgMDate() const { return XmlToDateTime(AttrText("FeedPrgMDate"), Where("FeedPrgMDate")); }
    // Treats an invalid date as FeedPrgDate does. The two dates are independent: setting one
    // leaves the other as it was.
    void SetFeedPrgMDate(const QDateTime& v) { SetAttrText("FeedPrgMDate", v.isValid() ? XmlDateTimeText(v) : QString()); }
    PABULON_XML_TEXT(EconomicFile)
    TXMLFeedPrg_V_2_Type_feedprg V_2() { return TXMLFeedPrg_V_2_Type_feedprg(Child("V_2")); }
    TXMLFeedPrg_V_2_Type_feedprg V_2() const { return TXMLFeedPrg_V_2_Type_feedprg(FindChild("V_2")); }
    TXMLRawList_feedprg RawList() { return TXMLRawList_feedprg(Child("RawList")); }
    TXMLRawList_feedprg RawList() const { return TXMLRawList_feedprg(FindChild("RawList")); }
    // Tells a missing list from an empty one: a RawList element without any FPRaw still gives
    // true. Ask this before calling RawList() on a non-const programme, since that call goes
    // through Child and not FindChild.
    bool HasRawList() const { return bool(FindChild("RawList")); }
    TXMLRCPList_feedprg RCPList() { return TXMLRCPList_feedprg(Child("RCPList")); }
    TXMLRCPList_feedprg RCPList() const { return TXMLRCPList_feedprg(FindChild("RCPList")); }
    // Makes the same distinction for the recipe references.
    bool HasRCPList() const { return bool(FindChild("RCPList")); }
};

class TXMLFeedPrgList_feedprg : public TXMLCollection<TXMLFeedPrgType_feedprg> {
public:
    TXMLFeedPrgList_feedprg() = default;
    explicit TXMLFeedPrgList_feedprg(pugi::xml_node n) : TXMLCollection(n, "FeedPrg") {}
};

// The root "FeedPrgList".
class TXMLFeedPrgListType_feedprg : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    TXMLFileHeaderType_ct Header() { return TXMLFileHeaderType_ct(Child("Header")); }
    TXMLFileHeaderType_ct Header() const { return TXMLFileHeaderType_ct(FindChild("Header")); }
    // This child has the same tag as the root. The programmes hang on the inner element, so a list
    // binding placed on the root node would look for FeedPrg one level too high.
    TXMLFeedPrgList_feedprg FeedPrgList() { return TXMLFeedPrgList_feedprg(Child("FeedPrgList")); }
    TXMLFeedPrgList_feedprg FeedPrgList() const { return TXMLFeedPrgList_feedprg(FindChild("FeedPrgList")); }
};

namespace ExchangeShapes {
const TXmlShape& FeedPrgList();
} // namespace ExchangeShapes

// The caller owns the document alone; keep the pointer alive for as long as any binding into it is
// in use.
std::unique_ptr<TXMLDocument> NewFeedPrgList();
std::unique_ptr<TXMLDocument> LoadFeedPrgList(const QByteArray& bytes);
