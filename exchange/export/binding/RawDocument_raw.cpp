/*
 * Describes the raw-material document as static shapes that point from parent to child, and passes
 * the root to the loader. The deepest branch is the dose table, which runs from QltTensorList
 * through Tensor, QltList, Qlt and Values down to Val. NewRawDict does not use the shapes, so its
 * root name has to be kept in step with them by hand.
 */
#include "exchange/export/binding/RawDocument_raw.h"

namespace ExchangeShapes {

const TXmlShape& RawDict()
{
    static const TXmlShape group{QStringLiteral("RawGroup"), {"ParentID"}, {&ObjectHeader()}, false};
    static const TXmlShape groups{QStringLiteral("RawGroups"), {}, {&group}, false};
    static const TXmlShape rawQlt{QStringLiteral("RawQlt"), {"QltID", "QltVal", "ValueInDM", "IsCalcByFormula", "MeasureID"}, {}, false};
    static const TXmlShape rawQltList{QStringLiteral("RawQltList"), {}, {&rawQlt}, false};
    static const TXmlShape val{QStringLiteral("Val"), {"Dose", "Coeff"}, {}, false};
    static const TXmlShape values{QStringLiteral("Values"), {}, {&val}, false};
    // Qlt and QltList are here the nutrient rows of a Tensor, with other attributes than the
    // elements of the same names in the nutrient document.
    static const TXmlShape tensorQlt{QStringLiteral("Qlt"), {"QltID", "MeasureID"}, {&values}, false};
    static const TXmlShape tensorQltList{QStringLiteral("QltList"), {}, {&tensorQlt}, false};
    static const TXmlShape tensor{QStringLiteral("Tensor"), {"BeastID"}, {&tensorQltList}, false};
    static const TXmlShape tensors{QStringLiteral("QltTensorList"), {}, {&tensor}, false};
    // The address of the IDList result is stored, and IDList is called again below for BeastList,
    // so the two names must not share one shape object.
    static const TXmlShape v2{QStringLiteral("V_2"), {}, {&IDList("FermentCategories")}, false};
    static const TXmlShape raw{QStringLiteral("Raw"),
                               {"GroupID", "ExternalID", "IsPremix", "RoundDigits", "PrimaryQltID", "Comment", "IsOuterDoze", "CoeffLost",
                                "CurrencyID", "IsPremixSource", "QltByDM", "IsFerment", "PrmxConc", "IsTara", "ManualQltCalc", "IsFiller",
                                "Doze", "CreditPct", "FeedType", "FTLID"},
                               {&ObjectHeaderWSN(), &rawQltList, &IDList("BeastList"), &FermentAffectionList(), &tensors,
                                &NestedIngredientList(), &v2},
                               false};
    static const TXmlShape list{QStringLiteral("RawList"), {}, {&raw}, false};
    static const TXmlShape root{QStringLiteral("RawDict"), {}, {&FileHeader(), &groups, &list}, false};
    return root;
}

} // namespace ExchangeShapes

std::unique_ptr<TXMLDocument> NewRawDict() { return TXMLDocument::New("RawDict"); }

std::unique_ptr<TXMLDocument> LoadRawDict(const QByteArray& bytes) { return TXMLDocument::Load(bytes, "Raw.xml", ExchangeShapes::RawDict()); }
