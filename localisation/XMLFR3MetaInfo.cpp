#include "localisation/XMLFR3MetaInfo.h"

#include <pugixml.hpp>

void IXMLFR3MetaInfo::SaveToFile(const QString& fileName) const
{
    xml_meta_detail::SaveDocumentToFile(*FDoc, fileName);
}

QString IXMLFR3MetaInfo::SaveToString() const
{
    return xml_meta_detail::SaveDocument(*FDoc);
}

IXMLFR3MetaInfo LoadFR3MetaInfo(const QString& fileName)
{
    auto doc = xml_meta_detail::LoadDocument(fileName);
    pugi::xml_node_struct* root = xml_meta_detail::RootElement(*doc, "FR3MetaInfo", fileName);
    return IXMLFR3MetaInfo(std::move(doc), root);
}

IXMLFR3MetaInfo LoadFR3MetaInfoFromString(const QString& xml)
{
    const QString source = QStringLiteral("the XML text");
    auto doc = xml_meta_detail::ParseDocument(xml.toUtf8(), source);
    pugi::xml_node_struct* root = xml_meta_detail::RootElement(*doc, "FR3MetaInfo", source);
    return IXMLFR3MetaInfo(std::move(doc), root);
}

IXMLFR3MetaInfo NewFR3MetaInfo()
{
    return LoadFR3MetaInfoFromString(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FR3MetaInfo/>"));
}

IXMLReportType FindFR3Report(const IXMLFR3MetaInfo& doc, const QString& fileName)
{
    if (doc.IsNull())
        return {};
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
