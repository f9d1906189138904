#pragma once
// The typed view of a report language file (languages/FR3_<short name>.lng):
// for each report template, by its file name, the texts of its text views
// in the file's language, with the fingerprint of the base-language text.
// It reads and writes like the UI language file's view (XMLMetaInfo.h).
//
// <FR3MetaInfo CreationDate LastModificationDate FormatVersion LngCode LngName>
//   <Reports><Report FileName><frxMemoView Name Text Hash/>...

#include "localisation/XMLMetaInfo.h"

class IXMLFrxMemoViewType : public IXMLNode {
public:
    static constexpr const char* kItemTag = "frxMemoView";
    using IXMLNode::IXMLNode;
    QString Name() const { return TextAttr("Name"); }
    void SetName(const QString& v) const { SetTextAttr("Name", v); }
    QString Text() const { return TextAttr("Text"); }
    void SetText(const QString& v) const { SetTextAttr("Text", v); }
    QString Hash() const { return TextAttr("Hash"); }
    void SetHash(const QString& v) const { SetTextAttr("Hash", v); }
};

// A "Report" element is itself the list of its memo entries.
class IXMLReportType : public IXMLNodeList<IXMLFrxMemoViewType> {
public:
    static constexpr const char* kItemTag = "Report";
    using IXMLNodeList<IXMLFrxMemoViewType>::IXMLNodeList;
    QString FileName() const { return TextAttr("FileName"); }
    void SetFileName(const QString& v) const { SetTextAttr("FileName", v); }
};
using IXMLFR3MetaInfo_Reports = IXMLNodeList<IXMLReportType>;

class IXMLFR3MetaInfo : public IXMLLngRoot {
public:
    using IXMLLngRoot::IXMLLngRoot;
    IXMLFR3MetaInfo_Reports Reports() const { return {FDoc, ChildList("Reports")}; }
};

// Loads a report language file: EDOMParseError for a missing, unreadable
// or malformed file, EIntfCastError when the root is not "FR3MetaInfo".
IXMLFR3MetaInfo LoadFR3MetaInfo(const QString& fileName);
IXMLFR3MetaInfo LoadFR3MetaInfoFromString(const QString& xml);
// A new empty document (the build tool of the base-language file).
IXMLFR3MetaInfo NewFR3MetaInfo();

// The first Report with that FileName and in it the first memo of that
// Name (exact comparisons); a null node when either is missing.
IXMLFrxMemoViewType FindFR3MemoNode(const IXMLFR3MetaInfo& doc, const QString& fileName, const QString& memoName);
// The first Report with that FileName; a null node when none.
IXMLReportType FindFR3Report(const IXMLFR3MetaInfo& doc, const QString& fileName);
