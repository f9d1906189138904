/*
 * Opens report language files as typed views and looks up reports and their memos by exact name.
 * Each way of loading ends in Bind, which checks the root element and ties it to the document that
 * owns it.
 */
#include "localisation/XMLFR3MetaInfo.h"

#include <pugixml.hpp>

namespace {

IXMLFR3MetaInfo Bind(std::shared_ptr<pugi::xml_document> doc, const QString& source)
{
    // The root pointer stays valid after the move: only the shared ownership moves, not the tree.
    pugi::xml_node_struct* root = xml_meta_detail::RootElement(*doc, "FR3MetaInfo", source);
    return IXMLFR3MetaInfo(std::move(doc), root);
}

} // namespace

IXMLFR3MetaInfo LoadFR3MetaInfo(const QString& fileName)
{
    return Bind(xml_meta_detail::LoadDocument(fileName), fileName);
}

IXMLFR3MetaInfo LoadFR3MetaInfoFromString(const QString& xml)
{
    const QString source = QStringLiteral("the XML text");
    return Bind(xml_meta_detail::ParseDocument(xml.toUtf8(), source), source);
}

IXMLFR3MetaInfo NewFR3MetaInfo()
{
    return LoadFR3MetaInfoFromString(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FR3MetaInfo/>"));
}

IXMLReportType FindFR3Report(const IXMLFR3MetaInfo& doc, const QString& fileName)
{
    if (doc.IsNull())
        return {};
    // Document order decides, so among reports with the same file name the first one hides the
    // others.
    for (const IXMLReportType& r : doc.Reports().Items())
        if (r.FileName() == fileName)
            return r;
    return {};
}

IXMLFrxMemoViewType FindFR3MemoNode(const IXMLFR3MetaInfo& doc, const QString& fileName, const QString& memoName)
{
    const IXMLReportType report = FindFR3Report(doc, fileName);
    if (report.IsNull())
        return {};
    for (const IXMLFrxMemoViewType& m : report.Items())
        if (m.Name() == memoName)
            return m;
    return {};
}
