/*
 * Defines the accepted tree of the phytase document, nested from the list of sets down to single
 * dose points, and creates or loads the document under the root PhytaseDct.
 */
#include "exchange/export/binding/PhytaseDocument_pht.h"

namespace ExchangeShapes {

const TXmlShape& PhytaseDct()
{
    // Built from the innermost element outwards, because a parent stores the address of its child
    // shape and so needs it declared first.
    static const TXmlShape val{QStringLiteral("Val"), {"Dose", "Coeff"}, {}, false};
    static const TXmlShape qlt{QStringLiteral("Qlt"), {"QltID", "MeasureID"}, {&val}, false};
    static const TXmlShape tensor{QStringLiteral("Tensor"), {"BeastID"}, {&qlt}, false};
    static const TXmlShape list{QStringLiteral("PhytaseTensorList"), {"ID", "Name", "GUID"}, {&tensor}, false};
    static const TXmlShape lists{QStringLiteral("PhytaseTensorLists"), {}, {&list}, false};
    static const TXmlShape root{QStringLiteral("PhytaseDct"), {}, {&FileHeader(), &lists}, false};
    return root;
}

} // namespace ExchangeShapes

std::unique_ptr<TXMLDocument> NewPhytaseDct() { return TXMLDocument::New("PhytaseDct"); }

std::unique_ptr<TXMLDocument> LoadPhytaseDct(const QByteArray& bytes)
{
    return TXMLDocument::Load(bytes, "PhytaseTensor.xml", ExchangeShapes::PhytaseDct());
}
