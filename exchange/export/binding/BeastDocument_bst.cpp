/*
 * Builds the entry names of economic templates, and describes, creates and loads the animal-kinds
 * document.
 */
#include "exchange/export/binding/BeastDocument_bst.h"

// Kind 12 gives "beast_economic_id_12.blob". The name depends on the id alone, so two kinds never
// share an entry.
QString BeastEconomicTemplateEntry(int beastID) { return QStringLiteral("beast_economic_id_%1.blob").arg(beastID); }

namespace ExchangeShapes {

const TXmlShape& BeastDict()
{
    static const TXmlShape beast{QStringLiteral("Beast"), {"ParentID", "EconomicTemplateFile"}, {&ObjectHeader()}, false};
    static const TXmlShape beasts{QStringLiteral("Beasts"), {}, {&beast}, false};
    static const TXmlShape root{QStringLiteral("BeastDict"), {}, {&FileHeader(), &beasts}, false};
    return root;
}

} // namespace ExchangeShapes

std::unique_ptr<TXMLDocument> NewBeastDict() { return TXMLDocument::New("BeastDict"); }

std::unique_ptr<TXMLDocument> LoadBeastDict(const QByteArray& bytes)
{
    return TXMLDocument::Load(bytes, "Beasts.xml", ExchangeShapes::BeastDict());
}
