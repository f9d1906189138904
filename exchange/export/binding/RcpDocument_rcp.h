/*
 * Maps the recipe document to typed bindings, from the root through the recipe list to a recipe
 * and on to its lines, constraints and price sheets. The sheets do not hold their row names: an
 * item carries a NamingID, which is resolved against the naming list at the root, so code reading
 * a sheet needs the root as well as the recipe. Non-const child accessors use Child and const ones
 * FindChild, and the Has methods ask for presence through FindChild. The bindings refer to nodes
 * owned by the TXMLDocument and must not be used after it is gone.
 */
#pragma once
// The recipe document "RcpList.xml": recipes of the four kinds with their
// lines (nutrient values, enzyme effects, premix data, nested
// ingredients), their nutrient and ratio constraints and their
// selling-price sheets; the names of the sheets' rows shared by the
// document's recipes; the declared list of packing types.

#include "exchange/export/binding/CommonTypes_ct.h"
#include "exchange/export/binding/XmlProperties.h"

class TXMLRcp_V_2_Type_rcp : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // ProdHumidityNorm is bound as an integer, unlike the float limits elsewhere in the recipe.
    PABULON_XML_INT(RSLID)
    PABULON_XML_INT(ProdHumidityNorm)
    PABULON_XML_TEXT(ExternalID)
    // Whether the raws' own vitamins count (choline of choline chloride):
    // without it a recipe optimises to another result elsewhere. Absent in
    // older packages: false.
    PABULON_XML_BOOL(CalcNativeBAV)
};

class TXMLRcpRaw_V_2_Type_rcp : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // These values belong to the recipe line but sit in a child element, so code that copies a
    // line attribute by attribute has to copy V_2 as well.
    PABULON_XML_FLOAT(DMVal)
    PABULON_XML_INT(SequenceID)
    PABULON_XML_BOOL(IsRawDisabled)
};

class TXMLRcpRawQltType_rcp : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // Val, InDM, Native and Prmx are stored side by side, and this class computes none of them
    // from the others.
    PABULON_XML_INT(ID)
    PABULON_XML_FLOAT(Val)
    PABULON_XML_FLOAT(InDM)
    PABULON_XML_FLOAT(Native)
    PABULON_XML_FLOAT(Prmx)
    PABULON_XML_BOOL(IsCalc)
};

class TXMLPrmxRawExtType_rcp : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // The element is optional for a line, so test HasPrmxRawExt on the line before giving meaning
    // to these fields.
    PABULON_XML_BOOL(IsFiller)
    PABULON_XML_FLOAT(InFeed)
    PABULON_XML_FLOAT(RawRatio)
};

class TXMLRcpRawQltList_rcp : public TXMLCollection<TXMLRcpRawQltType_rcp> {
public:
    TXMLRcpRawQltList_rcp() = default;
    explicit TXMLRcpRawQltList_rcp(pugi::xml_node n) : TXMLCollection(n, "RcpRawQlt") {}
};

class TXMLNestedIngredingredientsList_rcp : public TXMLCollection<TXMLNestedIngredientType_ct> {
public:
    TXMLNestedIngredingredientsList_rcp() = default;
    // Same items and item tag as in the raw-material document, but a type of its own, so the two
    // lists cannot be passed for each other.
    explicit TXMLNestedIngredingredientsList_rcp(pugi::xml_node n) : TXMLCollection(n, "NestedIngredient") {}
};

class TXMLRcpRawType_rcp : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // RcpRawGUID is bound as text, while the recipe's RCPGUID goes through QUuid, so a comparison
    // with a QUuid needs a conversion first. Minimum, maximum and price bounds are plain stored
    // numbers; no accessor here checks that a minimum lies below its maximum.
    PABULON_XML_INT(RcpRepID)
    PABULON_XML_INT(RawID)
    PABULON_XML_FLOAT(RawPercent)
    PABULON_XML_FLOAT(RawPrice)
    PABULON_XML_FLOAT(CurrencyPrice)
    PABULON_XML_INT(CurrencyID)
    PABULON_XML_FLOAT(RawMin)
    PABULON_XML_FLOAT(RawMax)
    PABULON_XML_INT(DocID)
    PABULON_XML_INT(QltID)
    PABULON_XML_INT(LimitType)
    PABULON_XML_FLOAT(PriceDeltaMin)
    PABULON_XML_FLOAT(PriceDeltaMax)
    PABULON_XML_FLOAT(ShadowPrice)
    PABULON_XML_BOOL(IsOuterDoze)
    PABULON_XML_BOOL(ManualQltCalc)
    PABULON_XML_BOOL(QltByDM)
    PABULON_XML_BOOL(Concentrated)
    PABULON_XML_FLOAT(DosePerMixer)
    PABULON_XML_FLOAT(DosePerQuantum)
    PABULON_XML_INT(HotRawListID)
    PABULON_XML_INT(RoundDigits)
    PABULON_XML_BOOL(IsDavalRaw)
    PABULON_XML_FLOAT(CreditPct)
    PABULON_XML_FLOAT(CoeffLost)
    PABULON_XML_TEXT(RcpRawGUID)
    TXMLPrmxRawExtType_rcp PrmxRawExt() { return TXMLPrmxRawExtType_rcp(Child("PrmxRawExt")); }
    TXMLPrmxRawExtType_rcp PrmxRawExt() const { return TXMLPrmxRawExtType_rcp(FindChild("PrmxRawExt")); }
    // An empty pugi::xml_node converts to false, so this tells a line without premix data from one
    // with it, and does so on a const binding.
    bool HasPrmxRawExt() const { return bool(FindChild("PrmxRawExt")); }
    TXMLFermentAffectionListType_ct FmntAff() { return TXMLFermentAffectionListType_ct(Child("FmntAff")); }
    TXMLFermentAffectionListType_ct FmntAff() const { return TXMLFermentAffectionListType_ct(FindChild("FmntAff")); }
    // A line's V_2 and a recipe's V_2 have the same tag but separate classes, matching the two
    // shapes in ExchangeShapes::RcpList.
    TXMLRcpRaw_V_2_Type_rcp V_2() { return TXMLRcpRaw_V_2_Type_rcp(Child("V_2")); }
    TXMLRcpRaw_V_2_Type_rcp V_2() const { return TXMLRcpRaw_V_2_Type_rcp(FindChild("V_2")); }
    TXMLRcpRawQltList_rcp RcpRawQltList() { return TXMLRcpRawQltList_rcp(Child("RcpRawQltList")); }
    TXMLRcpRawQltList_rcp RcpRawQltList() const { return TXMLRcpRawQltList_rcp(FindChild("RcpRawQltList")); }
    // The element name has to match the shape that NestedIngredientList() supplies, so keep its
    // spelling when renaming anything around it.
    TXMLNestedIngredingredientsList_rcp NestedIngredingredientsList() { return TXMLNestedIngredingredientsList_rcp(Child("NestedIngredingredientsList")); }
    TXMLNestedIngredingredientsList_rcp NestedIngredingredientsList() const { return TXMLNestedIngredingredientsList_rcp(FindChild("NestedIngredingredientsList")); }
};

class TXMLRcpQltType_rcp : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // Nutrient constraints and ratio constraints share this one element, so code that walks the
    // list has to tell them apart entry by entry. Printable, Visible and Printable2 are
    // independent flags, and setting one of them leaves the others to the caller.
    PABULON_XML_BOOL(IsRelation)
    PABULON_XML_INT(PkGenID)
    PABULON_XML_INT(QltID)
    PABULON_XML_FLOAT(QltMin)
    PABULON_XML_FLOAT(QltMax)
    PABULON_XML_FLOAT(QltInCalc)
    PABULON_XML_BOOL(Balanced)
    PABULON_XML_INT(LimitType)
    PABULON_XML_FLOAT(PriceDeltaMin)
    PABULON_XML_FLOAT(PriceDeltaMax)
    PABULON_XML_INT(RoundDigits)
    PABULON_XML_FLOAT(QltMinInFeed)
    PABULON_XML_FLOAT(ValueInDM)
    PABULON_XML_BOOL(Printable)
    PABULON_XML_BOOL(Visible)
    PABULON_XML_BOOL(Printable2)
    PABULON_XML_FLOAT(ValueNative)
    PABULON_XML_FLOAT(ValuePremix)
    PABULON_XML_INT(MeasureID)
    PABULON_XML_INT(QltID2)
};

class TXMLOVPAlgItemType_rcp : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // Flag is an integer and not a boolean, so it can carry more than two values. NamingID leads
    // to the row's name: an item with NamingID 7 takes it from the entry that
    // OVPNamingList().ByID(7) returns. Keep that entry in a const variable before calling Naming
    // on it, since on the temporary the non-const overload would run.
    PABULON_XML_INT(SequenceID)
    PABULON_XML_INT(AlgTypeID)
    PABULON_XML_FLOAT(Argument)
    PABULON_XML_INT(Flag)
    PABULON_XML_FLOAT(Val)
    PABULON_XML_TEXT(Expression)
    PABULON_XML_INT(RoundDigits)
    PABULON_XML_INT(NamingID)
};

// One selling-price sheet: its kind and its rows.
class TXMLOVPAlgType_rcp : public TXMLCollection<TXMLOVPAlgItemType_rcp> {
public:
    TXMLOVPAlgType_rcp() = default;
    explicit TXMLOVPAlgType_rcp(pugi::xml_node n) : TXMLCollection(n, "Item") {}
    // Read from the same node that holds the items, so this class serves as a node binding and as
    // a collection at once.
    PABULON_XML_INT(DocTypeID)
};

class TXMLOVPAlgList_rcp : public TXMLCollection<TXMLOVPAlgType_rcp> {
public:
    TXMLOVPAlgList_rcp() = default;
    // Two collections are nested here: iterating this list gives sheets, and iterating a sheet
    // gives its rows.
    explicit TXMLOVPAlgList_rcp(pugi::xml_node n) : TXMLCollection(n, "OVPAlg") {}
};

class TXMLRcpRawList_rcp : public TXMLCollection<TXMLRcpRawType_rcp> {
public:
    TXMLRcpRawList_rcp() = default;
    explicit TXMLRcpRawList_rcp(pugi::xml_node n) : TXMLCollection(n, "RcpRaw") {}
};

class TXMLRcpQltList_rcp : public TXMLCollection<TXMLRcpQltType_rcp> {
public:
    TXMLRcpQltList_rcp() = default;
    explicit TXMLRcpQltList_rcp(pugi::xml_node n) : TXMLCollection(n, "RcpQlt") {}
};

class TXMLRcpType_rcp : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // XML names are case-sensitive, so ProdtypeID with its small t has to stay as it is here and
    // in the Rcp shape. ProdID, BeastID, PackingTypeID and the like are bare ids; this class does
    // not look up what they refer to.
    PABULON_XML_INT(ID)
    PABULON_XML_INT(DocType)
    PABULON_XML_INT(DocNum)
    QDateTime CreationDate() const { return XmlToDateTime(AttrText("CreationDate"), Where("CreationDate")); }
    // Getter and setter rely on a matching pair of conversions, so a change to the text that
    // XmlDateTimeText writes needs XmlToDateTime to accept it, along with the dates in existing
    // documents.
    void SetCreationDate(const QDateTime& v) { SetAttrText("CreationDate", XmlDateTimeText(v)); }
    QUuid RCPGUID() const { return AttrGuid("RCPGUID"); }
    // Passes through QUuid in both directions, so the caller never handles the text form.
    void SetRCPGUID(const QUuid& v) { SetAttrGuid("RCPGUID", v); }
    PABULON_XML_INT(ClientID)
    PABULON_XML_TEXT(Comment)
    PABULON_XML_TEXT(StrNum)
    PABULON_XML_INT(ProdtypeID)
    PABULON_XML_INT(DocGroupID)
    PABULON_XML_INT(ProdID)
    PABULON_XML_FLOAT(Qnt)
    PABULON_XML_FLOAT(ProdPrice)
    PABULON_XML_INT(BeastID)
    PABULON_XML_INT(CalcMode)
    PABULON_XML_INT(CalcState)
    PABULON_XML_BOOL(IsEconomics)
    PABULON_XML_TEXT(MSGStatusCalc)
    PABULON_XML_BOOL(CalcConcentrates)
    PABULON_XML_INT(PackingTypeID)
    PABULON_XML_TEXT(EconomicFile)
    PABULON_XML_INT(EconomicType)
    PABULON_XML_INT(EnterpriseID)
    PABULON_XML_FLOAT(PrmxConc)
    PABULON_XML_FLOAT(PrmxMixerCapacity)
    PABULON_XML_BOOL(IsContractedRcp)
    PABULON_XML_INT(MonthNumber)
    PABULON_XML_BOOL(CalcFMNTAffection)
    PABULON_XML_BOOL(RacionStructureByDM)
    PABULON_XML_INT(RacionCalcMethod)
    PABULON_XML_BOOL(RacionStructureEnabled)
    PABULON_XML_BOOL(PriceCalcByKG)
    PABULON_XML_FLOAT(RacionMinVolume)
    PABULON_XML_FLOAT(RacionMaxVolume)
    PABULON_XML_FLOAT(MinPrice)
    PABULON_XML_FLOAT(MaxPrice)
    PABULON_XML_BOOL(PrintQltWOFmnt)
    PABULON_XML_BOOL(CommerceMode)
    PABULON_XML_TEXT(SuppNumber)
    PABULON_XML_INT(QltCalcSystemID)
    PABULON_XML_INT(RawDisplayMode)
    PABULON_XML_INT(HotRawListID)
    PABULON_XML_INT(FermentAddMxID)
    PABULON_XML_INT(FTLID)
    TXMLRcp_V_2_Type_rcp V_2() { return TXMLRcp_V_2_Type_rcp(Child("V_2")); }
    // Older packages may lack what V_2 carries, so read it through a const recipe, which takes
    // this overload.
    TXMLRcp_V_2_Type_rcp V_2() const { return TXMLRcp_V_2_Type_rcp(FindChild("V_2")); }
    TXMLOVPAlgList_rcp OVPAlgList() { return TXMLOVPAlgList_rcp(Child("OVPAlgList")); }
    TXMLOVPAlgList_rcp OVPAlgList() const { return TXMLOVPAlgList_rcp(FindChild("OVPAlgList")); }
    TXMLRcpRawList_rcp RcpRawList() { return TXMLRcpRawList_rcp(Child("RcpRawList")); }
    TXMLRcpRawList_rcp RcpRawList() const { return TXMLRcpRawList_rcp(FindChild("RcpRawList")); }
    // Separates a recipe that has no RcpRawList element from one whose list is present but empty,
    // a difference that the number of lines does not show.
    bool HasRcpRawList() const { return bool(FindChild("RcpRawList")); }
    TXMLRcpQltList_rcp RcpQltList() { return TXMLRcpQltList_rcp(Child("RcpQltList")); }
    TXMLRcpQltList_rcp RcpQltList() const { return TXMLRcpQltList_rcp(FindChild("RcpQltList")); }
    // Independent of HasRcpRawList: a recipe can have one of the two lists without the other, so
    // test both.
    bool HasRcpQltList() const { return bool(FindChild("RcpQltList")); }
};

class TXMLOVPNamingType_rcp : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // This id is what an item's NamingID refers to. It ties rows to names inside this document,
    // while GUID is a separate attribute beside it.
    PABULON_XML_INT(ID)
    QUuid GUID() const { return AttrGuid("GUID"); }
    void SetGUID(const QUuid& v) { SetAttrGuid("GUID", v); }
    // Tests for the attribute itself without parsing it, so a missing GUID can be told from one
    // that is present. Ask this before relying on GUID().
    bool HasGUID() const { return HasAttr("GUID"); }
    TXMLNameCollectionType_ct Naming() { return TXMLNameCollectionType_ct(Child("Naming")); }
    // Taken on a const entry. The result of ByID may be the null binding, so check for a match
    // first.
    TXMLNameCollectionType_ct Naming() const { return TXMLNameCollectionType_ct(FindChild("Naming")); }
};

class TXMLPackingTypeType_rcp : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // The list class for these entries adds no lookup by id, unlike the one for namings, so a
    // caller matches PackingTypeID itself.
    PABULON_XML_INT(PackingTypeID)
    PABULON_XML_TEXT(PackingTypeName)
    PABULON_XML_FLOAT(PackingSize)
    PABULON_XML_FLOAT(PackingPrice)
};

class TXMLRcpList_rcp : public TXMLCollection<TXMLRcpType_rcp> {
public:
    TXMLRcpList_rcp() = default;
    // This is the inner RcpList, whose children are Rcp; the root of the same tag is bound by
    // TXMLRcpListType_rcp.
    explicit TXMLRcpList_rcp(pugi::xml_node n) : TXMLCollection(n, "Rcp") {}
};

class TXMLOVPNamingList_rcp : public TXMLCollection<TXMLOVPNamingType_rcp> {
public:
    TXMLOVPNamingList_rcp() = default;
    // The order of the entries matters to ByID when ids repeat, as the first one wins.
    explicit TXMLOVPNamingList_rcp(pugi::xml_node n) : TXMLCollection(n, "OVPNaming") {}
    // The naming of that id; a null binding when none.
    TXMLOVPNamingType_rcp ByID(int id) const;
};

class TXMLPackingTypeList_rcp : public TXMLCollection<TXMLPackingTypeType_rcp> {
public:
    TXMLPackingTypeList_rcp() = default;
    explicit TXMLPackingTypeList_rcp(pugi::xml_node n) : TXMLCollection(n, "PackingType") {}
};

// The root "RcpList".
class TXMLRcpListType_rcp : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // The document's own header, with the file header type and not the object header type used for
    // groups, norms and raw materials.
    TXMLFileHeaderType_ct Header() { return TXMLFileHeaderType_ct(Child("Header")); }
    TXMLFileHeaderType_ct Header() const { return TXMLFileHeaderType_ct(FindChild("Header")); }
    // Shared by all recipes of the document, so changing the text of one entry changes the name of
    // the rows in any recipe that refers to it.
    TXMLOVPNamingList_rcp OVPNamingList() { return TXMLOVPNamingList_rcp(Child("OVPNamingList")); }
    TXMLOVPNamingList_rcp OVPNamingList() const { return TXMLOVPNamingList_rcp(FindChild("OVPNamingList")); }
    // Goes from the root to the list of the same tag one level down; binding the list class to the
    // root node instead would look for Rcp at the wrong level.
    TXMLRcpList_rcp RcpList() { return TXMLRcpList_rcp(Child("RcpList")); }
    TXMLRcpList_rcp RcpList() const { return TXMLRcpList_rcp(FindChild("RcpList")); }
    // Sits beside the recipe list, not inside a recipe.
    TXMLPackingTypeList_rcp PackingTypeList() { return TXMLPackingTypeList_rcp(Child("PackingTypeList")); }
    TXMLPackingTypeList_rcp PackingTypeList() const { return TXMLPackingTypeList_rcp(FindChild("PackingTypeList")); }
};

namespace ExchangeShapes {
// A free function with the same name as the accessor above; the namespace keeps the shape and the
// list apart. It returns a reference to a static object, so callers must not free it.
const TXmlShape& RcpList();
} // namespace ExchangeShapes

// A new recipe document with its root; reading one from a zip entry's bytes.
std::unique_ptr<TXMLDocument> NewRcpList();
// Takes the bytes of the XML entry already read out of the zip, not those of the archive, and
// gives the caller ownership of the document.
std::unique_ptr<TXMLDocument> LoadRcpList(const QByteArray& bytes);
