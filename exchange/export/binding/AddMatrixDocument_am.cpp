/*
 * Describes the additivity matrix document as a tree of shapes and creates or loads the document,
 * loading being given that tree.
 */
#include "exchange/export/binding/AddMatrixDocument_am.h"

namespace ExchangeShapes {

const TXmlShape& AdditivityMatrixDct()
{
    // Shapes are declared from the innermost outwards, because a parent keeps the addresses of its
    // children. They are static so that these addresses, and the returned root, stay valid after
    // the call; the tree is built once, on the first call.
    static const TXmlShape entry{QStringLiteral("QltOrGrpID"), {"QltID", "QltGroupID"}, {}, false};
    static const TXmlShape col{QStringLiteral("Col"), {"ID"}, {&entry}, false};
    static const TXmlShape cols{QStringLiteral("Columns"), {}, {&col}, false};
    static const TXmlShape row{QStringLiteral("Row"), {"ID"}, {&IDList("FmntCat")}, false};
    static const TXmlShape rows{QStringLiteral("Rows"), {}, {&row}, false};
    static const TXmlShape coeff{QStringLiteral("Coeff"), {"ColID", "RowID", "FmntCatID", "Value"}, {}, false};
    static const TXmlShape coeffs{QStringLiteral("Coeffs"), {}, {&coeff}, false};
    static const TXmlShape matrix{QStringLiteral("AddMatrix"), {}, {&ObjectHeader(), &cols, &rows, &coeffs}, false};
    static const TXmlShape list{QStringLiteral("AdditivityMatrixList"), {}, {&matrix}, false};
    static const TXmlShape root{QStringLiteral("AdditivityMatrixDct"), {}, {&FileHeader(), &list}, false};
    return root;
}

} // namespace ExchangeShapes

std::unique_ptr<TXMLDocument> NewAdditivityMatrixDct() { return TXMLDocument::New("AdditivityMatrixDct"); }

std::unique_ptr<TXMLDocument> LoadAdditivityMatrixDct(const QByteArray& bytes)
{
    return TXMLDocument::Load(bytes, "AddMatrix.xml", ExchangeShapes::AdditivityMatrixDct());
}
