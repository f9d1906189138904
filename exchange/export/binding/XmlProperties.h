#pragma once
// One attribute of an element as a getter and a setter of its name, for
// the typed bindings of the documents.

#define PABULON_XML_INT(Name) \
    int Name() const { return AttrInt(#Name); } \
    void Set##Name(int v) { SetAttrInt(#Name, v); }
#define PABULON_XML_FLOAT(Name) \
    double Name() const { return AttrFloat(#Name); } \
    void Set##Name(double v) { SetAttrFloat(#Name, v); }
#define PABULON_XML_BOOL(Name) \
    bool Name() const { return AttrBool(#Name); } \
    void Set##Name(bool v) { SetAttrBool(#Name, v); }
#define PABULON_XML_TEXT(Name) \
    QString Name() const { return AttrText(#Name); } \
    void Set##Name(const QString& v) { SetAttrText(#Name, v); }
