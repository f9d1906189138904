/*
 * Binds the raw-material document to typed accessors, with the groups and the materials as two
 * branches below the root. Under a material hang several independent lists, and the classes add no
 * checks between them, so agreement between, say, nutrient ids in two lists is up to the calling
 * code. Classes whose element names also occur in other documents are kept apart by their suffix.
 * The node handles inside the bindings do not own anything; the TXMLDocument does.
 */
#pragma once
// The raw-material document "Raw.xml": raw-material groups, each after its
// parent, and raw materials with their nutrient values, dose-response
// tables per animal kind, enzyme effects, nested ingredients and (from
// version 2, in "V_2") their enzyme categories.

#include "exchange/export/binding/CommonTypes_ct.h"
#include "exchange/export/binding/XmlProperties.h"

// The first characters of an automatic short name (followed by the raw's id).
inline constexpr const char* AutoRawShortNamePrefix = "#$%^&*";

class TXMLRawGroupType_raw : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // Groups form a tree through this id, not through nesting: in the XML they are all siblings
    // under RawGroups.
    PABULON_XML_INT(ParentID)
    TXMLObjectHeaderType_ct Header() { return TXMLObjectHeaderType_ct(Child("Header")); }
    TXMLObjectHeaderType_ct Header() const { return TXMLObjectHeaderType_ct(FindChild("Header")); }
};

class TXMLRawGroups_raw : public TXMLCollection<TXMLRawGroupType_raw> {
public:
    TXMLRawGroups_raw() = default;
    explicit TXMLRawGroups_raw(pugi::xml_node n) : TXMLCollection(n, "RawGroup") {}
};

class TXMLRawQltType_raw : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // QltVal and ValueInDM are two stored values, and nothing in this class derives one from the
    // other, so code that changes one has to consider the other.
    PABULON_XML_INT(QltID)
    PABULON_XML_FLOAT(QltVal)
    PABULON_XML_FLOAT(ValueInDM)
    PABULON_XML_BOOL(IsCalcByFormula)
    PABULON_XML_INT(MeasureID)
};

class TXMLRawQltList_raw : public TXMLCollection<TXMLRawQltType_raw> {
public:
    TXMLRawQltList_raw() = default;
    explicit TXMLRawQltList_raw(pugi::xml_node n) : TXMLCollection(n, "RawQlt") {}
};

class TXMLTensorValueType_raw : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // One point of a dose table: the coefficient stored for a dose.
    PABULON_XML_FLOAT(Dose)
    PABULON_XML_FLOAT(Coeff)
};

class TXMLValues_raw : public TXMLCollection<TXMLTensorValueType_raw> {
public:
    TXMLValues_raw() = default;
    explicit TXMLValues_raw(pugi::xml_node n) : TXMLCollection(n, "Val") {}
};

class TXMLTensorQltType_raw : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // The table is held per nutrient. MeasureID sits at this level, so it is stated once for the
    // nutrient and not repeated at the points.
    PABULON_XML_INT(QltID)
    PABULON_XML_INT(MeasureID)
    TXMLValues_raw Values() { return TXMLValues_raw(Child("Values")); }
    TXMLValues_raw Values() const { return TXMLValues_raw(FindChild("Values")); }
};

class TXMLQltList_raw : public TXMLCollection<TXMLTensorQltType_raw> {
public:
    TXMLQltList_raw() = default;
    explicit TXMLQltList_raw(pugi::xml_node n) : TXMLCollection(n, "Qlt") {}
};

class TXMLTensorType_raw : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // One tensor covers one animal kind. For example, a tensor with two nutrients of four doses
    // each has one QltList, two Qlt elements and, under their Values, eight Val elements in all.
    PABULON_XML_INT(BeastID)
    TXMLQltList_raw QltList() { return TXMLQltList_raw(Child("QltList")); }
    TXMLQltList_raw QltList() const { return TXMLQltList_raw(FindChild("QltList")); }
};

class TXMLTensorListType_raw : public TXMLCollection<TXMLTensorType_raw> {
public:
    TXMLTensorListType_raw() = default;
    explicit TXMLTensorListType_raw(pugi::xml_node n) : TXMLCollection(n, "Tensor") {}
};

class TXMLNestedIngredingredientsList_raw : public TXMLCollection<TXMLNestedIngredientType_ct> {
public:
    TXMLNestedIngredingredientsList_raw() = default;
    // The item class is the common one, but the recipe document has its own list class, so code
    // for both documents has to work on the items or be a template.
    explicit TXMLNestedIngredingredientsList_raw(pugi::xml_node n) : TXMLCollection(n, "NestedIngredient") {}
};

class TXMLRaw_V_2_Type_raw : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    TXMLIDListType_ct FermentCategories() { return TXMLIDListType_ct(Child("FermentCategories")); }
    // On a const raw, raw.V_2().FermentCategories() still takes the Child overload above, because
    // V_2 returns a non-const temporary. Keep the V_2 binding in a const variable to reach this
    // overload.
    TXMLIDListType_ct FermentCategories() const { return TXMLIDListType_ct(FindChild("FermentCategories")); }
};

class TXMLRawType_raw : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // The attribute names, with spellings such as Doze, are part of the file format and are
    // repeated in the Raw shape in RawDict. RoundDigits is a single integer here, while in the
    // nutrient document it is an element with three values.
    PABULON_XML_INT(GroupID)
    PABULON_XML_TEXT(ExternalID)
    PABULON_XML_BOOL(IsPremix)
    PABULON_XML_INT(RoundDigits)
    PABULON_XML_INT(PrimaryQltID)
    PABULON_XML_TEXT(Comment)
    PABULON_XML_BOOL(IsOuterDoze)
    PABULON_XML_FLOAT(CoeffLost)
    PABULON_XML_INT(CurrencyID)
    PABULON_XML_BOOL(IsPremixSource)
    PABULON_XML_BOOL(QltByDM)
    PABULON_XML_BOOL(IsFerment)
    PABULON_XML_FLOAT(PrmxConc)
    PABULON_XML_BOOL(IsTara)
    PABULON_XML_BOOL(ManualQltCalc)
    PABULON_XML_BOOL(IsFiller)
    PABULON_XML_FLOAT(Doze)
    PABULON_XML_FLOAT(CreditPct)
    PABULON_XML_INT(FeedType)
    PABULON_XML_INT(FTLID)
    TXMLObjectHeaderWSNType_ct Header() { return TXMLObjectHeaderWSNType_ct(Child("Header")); }
    TXMLObjectHeaderWSNType_ct Header() const { return TXMLObjectHeaderWSNType_ct(FindChild("Header")); }
    TXMLRawQltList_raw RawQltList() { return TXMLRawQltList_raw(Child("RawQltList")); }
    TXMLRawQltList_raw RawQltList() const { return TXMLRawQltList_raw(FindChild("RawQltList")); }
    // This accessor has just the const form, so it goes through FindChild on a non-const binding
    // as well.
    TXMLIDListType_ct BeastList() const { return TXMLIDListType_ct(FindChild("BeastList")); }
    // RawDict takes this element's shape from FermentAffectionList(), so the string here has to
    // agree with the name set there.
    TXMLFermentAffectionListType_ct FmntAff() { return TXMLFermentAffectionListType_ct(Child("FmntAff")); }
    TXMLFermentAffectionListType_ct FmntAff() const { return TXMLFermentAffectionListType_ct(FindChild("FmntAff")); }
    TXMLTensorListType_raw QltTensorList() { return TXMLTensorListType_raw(Child("QltTensorList")); }
    TXMLTensorListType_raw QltTensorList() const { return TXMLTensorListType_raw(FindChild("QltTensorList")); }
    TXMLNestedIngredingredientsList_raw NestedIngredingredientsList()
    {
        // The string selects the element, so its spelling has to stay as the format has it,
        // whatever the method or class is called.
        return TXMLNestedIngredingredientsList_raw(Child("NestedIngredingredientsList"));
    }
    TXMLNestedIngredingredientsList_raw NestedIngredingredientsList() const
    {
        return TXMLNestedIngredingredientsList_raw(FindChild("NestedIngredingredientsList"));
    }
    // Documents from before version 2 have no such element, so a reader has to allow for its
    // absence.
    TXMLRaw_V_2_Type_raw V_2() { return TXMLRaw_V_2_Type_raw(Child("V_2")); }
    TXMLRaw_V_2_Type_raw V_2() const { return TXMLRaw_V_2_Type_raw(FindChild("V_2")); }
};

class TXMLRawList_raw : public TXMLCollection<TXMLRawType_raw> {
public:
    TXMLRawList_raw() = default;
    explicit TXMLRawList_raw(pugi::xml_node n) : TXMLCollection(n, "Raw") {}
};

class TXMLRawDictType_raw : public TXMLNodeBinding {
public:
    using TXMLNodeBinding::TXMLNodeBinding;
    // The group branch is the one to read first when materials are to be attached to their groups,
    // because a material carries just a GroupID.
    TXMLRawGroups_raw RawGroups() { return TXMLRawGroups_raw(Child("RawGroups")); }
    TXMLRawGroups_raw RawGroups() const { return TXMLRawGroups_raw(FindChild("RawGroups")); }
    TXMLRawList_raw RawList() { return TXMLRawList_raw(Child("RawList")); }
    TXMLRawList_raw RawList() const { return TXMLRawList_raw(FindChild("RawList")); }
};

namespace ExchangeShapes {
const TXmlShape& RawDict();
}

// The caller owns the result and has to keep it while bindings into it are in use.
std::unique_ptr<TXMLDocument> NewRawDict();
std::unique_ptr<TXMLDocument> LoadRawDict(const QByteArray& bytes);
