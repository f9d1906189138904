// The typed view of a UI language file.
#include "localisation/XMLMetaInfo.h"
#include "tests/localisation/LocTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The second component is named "Object properties" and has a Caption too, to compete with the
// form's own properties in the lookup test. The EMPTY string has an entry with an empty value,
// which is not the same as having no entry. IsFrame appears both as a word and as a number.
const char* kSample = R"(<?xml version="1.0" encoding="UTF-8"?>
<MetaInfo AppVersion="1.0.0.0" CreationDate="2024-06-04T10:20:30" FormatVersion="3" LngCode="EN" LngName="English">
  <Forms>
    <Form ClassName="TfmLangSettingDlg" Name="fmLangSettingDlg">
      <Components>
        <Component Name="btnOK" ClassName="TButton" IsFrame="False">
          <Properties><Property Name="Caption" PropKind="1" Val="OK" Hash="H1"/></Properties>
        </Component>
        <Component Name="Object properties" ClassName="TButton" IsFrame="0">
          <Properties><Property Name="Caption" PropKind="1" Val="component" Hash="H2"/></Properties>
        </Component>
      </Components>
      <Properties><Property Name="Caption" PropKind="1" Val="Language settings" Hash="H3"/></Properties>
    </Form>
  </Forms>
  <Strings>
    <String StrID="ERROR" Val="Error" Hash="S1"/>
    <String StrID="EMPTY" Val="" Hash="S2"/>
  </Strings>
</MetaInfo>)";

// Parses the text anew on each call, so a test that changes its document does not affect another.
IXMLMetaInfo Sample() { return LoadMetaInfoFromString(QString::fromUtf8(kSample)); }

} // namespace

TEST(XMLMetaInfo, ReadsTheTypedView)
{
    const IXMLMetaInfo doc = Sample();
    EXPECT_EQ(doc.AppVersion(), QStringLiteral("1.0.0.0"));
    EXPECT_EQ(doc.FormatVersion(), 3);
    EXPECT_EQ(doc.CreationDate().date(), QDate(2024, 6, 4));
    EXPECT_EQ(doc.LngName(), QStringLiteral("English"));
    // The counts are asserted before the lists are indexed, so a wrong count stops the test at its
    // cause.
    ASSERT_EQ(doc.Forms().Count(), 1);
    const IXMLFormType form = doc.Forms()[0];
    EXPECT_EQ(form.ClassName(), QStringLiteral("TfmLangSettingDlg"));
    ASSERT_EQ(form.Components().Count(), 2);
    EXPECT_FALSE(form.Components()[0].IsFrame());
    EXPECT_EQ(form.Components()[0].Properties()[0].PropKind(), 1);
    EXPECT_EQ(doc.Strings().Count(), 2);
    EXPECT_EQ(doc.Strings()[0].Hash(), QStringLiteral("S1"));
}

// Missing lists read as empty, and after they have been read the saved text contains both
// elements. A missing text attribute reads as an empty string, but a missing number or date has no
// such reading and raises.
TEST(XMLMetaInfo, AnEmptyRootReadsAsEmptyListsAndGainsThem)
{
    const IXMLMetaInfo doc = LoadMetaInfoFromString(QStringLiteral("<MetaInfo/>"));
    EXPECT_EQ(doc.Forms().Count(), 0);
    EXPECT_EQ(doc.Strings().Count(), 0);
    EXPECT_TRUE(doc.LngCode().isEmpty());
    const QString saved = doc.SaveToString();
    // Searched without the closing bracket, so that both the short form and an open tag match.
    EXPECT_TRUE(saved.contains(QStringLiteral("<Forms")));
    EXPECT_TRUE(saved.contains(QStringLiteral("<Strings")));
    EXPECT_THROW(doc.FormatVersion(), EConvertError);
    EXPECT_THROW(doc.CreationDate(), EConvertError);
}

// Words are accepted in any of the tested letter cases, and any of the tested numbers other than
// zero counts as true, -1 included.
TEST(XMLMetaInfo, BooleansReadAsWordsOrNumbers)
{
    const struct {
        const char* text;
        bool value;
    } cases[] = {{"true", true}, {"TRUE", true}, {"False", false}, {"0", false}, {"1", true}, {"-1", true}};
    for (const auto& c : cases) {
        const IXMLMetaInfo doc = LoadMetaInfoFromString(
            QStringLiteral("<MetaInfo><Forms><Form><Components><Component IsFrame=\"%1\"/></Components></Form></Forms></MetaInfo>")
                .arg(QString::fromLatin1(c.text)));
        EXPECT_EQ(doc.Forms()[0].Components()[0].IsFrame(), c.value) << c.text;
    }
    // Loading succeeds with the bad word in place; the conversion happens, and fails, only when
    // IsFrame() is called.
    const IXMLMetaInfo bad = LoadMetaInfoFromString(
        QStringLiteral("<MetaInfo><Forms><Form><Components><Component IsFrame=\"yes\"/></Components></Form></Forms></MetaInfo>"));
    EXPECT_THROW(bad.Forms()[0].Components()[0].IsFrame(), EConvertError);
}

TEST(XMLMetaInfo, ListsAddInsertAndRemove)
{
    const IXMLMetaInfo doc = LoadMetaInfoFromString(QStringLiteral("<MetaInfo><Strings><Other/></Strings></MetaInfo>"));
    // The const applies to the handle only: Add(), Insert() and Delete() change the document
    // behind it.
    const IXMLStringListType strings = doc.Strings();
    EXPECT_EQ(strings.Count(), 0); // only item elements count
    // Adding B, inserting A at 0 and adding C gives A, B, C. Deleting index 1 leaves A and C, and
    // removing the item at index 0 then leaves C alone.
    strings.Add().SetStrID(QStringLiteral("B"));
    strings.Insert(0).SetStrID(QStringLiteral("A"));
    strings.Add().SetStrID(QStringLiteral("C"));
    ASSERT_EQ(strings.Count(), 3);
    EXPECT_EQ(strings[0].StrID(), QStringLiteral("A"));
    EXPECT_EQ(strings[1].StrID(), QStringLiteral("B"));
    strings.Delete(1);
    strings.Remove(strings[0]);
    ASSERT_EQ(strings.Count(), 1);
    EXPECT_EQ(strings[0].StrID(), QStringLiteral("C"));
    EXPECT_THROW(strings.Item(5), EArgumentOutOfRangeException);
    strings.Clear();
    EXPECT_EQ(strings.Count(), 0);
}

// The value passes through an XML attribute, where a parser would turn raw line breaks into spaces
// and a bare quote would end the value. Saving therefore has to escape them for the text to come
// back unchanged.
TEST(XMLMetaInfo, ValuesKeepLineBreaksThroughSaveAndLoad)
{
    const IXMLMetaInfo doc = LoadMetaInfoFromString(QStringLiteral("<MetaInfo/>"));
    doc.Strings().Add().SetVal(QStringLiteral("a\r\nb \"c\" & <d>"));
    const IXMLMetaInfo again = LoadMetaInfoFromString(doc.SaveToString());
    EXPECT_EQ(again.Strings()[0].Val(), QStringLiteral("a\r\nb \"c\" & <d>"));
}

// A missing file and one that is not well-formed raise the same error. A well-formed document with
// another root raises a different one, so callers can tell a wrong kind of file from a damaged
// one.
TEST(XMLMetaInfo, BadFilesRaise)
{
    QTemporaryDir dir;
    EXPECT_THROW(LoadMetaInfo(dir.path() + QStringLiteral("/none.lng")), EDOMParseError);
    loc_test::WriteFile(dir.path() + QStringLiteral("/broken.lng"), QStringLiteral("<MetaInfo><Strings></MetaInfo>"));
    EXPECT_THROW(LoadMetaInfo(dir.path() + QStringLiteral("/broken.lng")), EDOMParseError);
    loc_test::WriteFile(dir.path() + QStringLiteral("/other.lng"), QStringLiteral("<Other/>"));
    EXPECT_THROW(LoadMetaInfo(dir.path() + QStringLiteral("/other.lng")), EIntfCastError);
}

// Forms are looked up by Name and not by ClassName, and form, component and string names all match
// by exact case, unlike the class names in form translation.
TEST(XMLMetaInfo, FindTransNodeLooksUpFormsAndStrings)
{
    const IXMLMetaInfo doc = Sample();
    const QString form = QStringLiteral("fmLangSettingDlg");
    const QString objProps = QString::fromLatin1(kObjectPropertiesName);
    const QString caption = QStringLiteral("Caption");
    const struct {
        int kind;
        QString obj, comp, prop;
        QString expected; // "-" for nothing found
    } cases[] = {
        {tnkForm, form, QStringLiteral("btnOK"), caption, QStringLiteral("OK")},
        {tnkForm, form, objProps, caption, QStringLiteral("Language settings")}, // never the component of that name
        {tnkForm, QStringLiteral("FMLANGSETTINGDLG"), QStringLiteral("btnOK"), caption, QStringLiteral("-")},
        {tnkForm, form, QStringLiteral("btnok"), caption, QStringLiteral("-")},
        {tnkForm, form, QStringLiteral("btnOK"), QStringLiteral("Hint"), QStringLiteral("-")},
        {tnkString, QStringLiteral("ERROR"), {}, {}, QStringLiteral("Error")},
        {tnkString, QStringLiteral("EMPTY"), {}, {}, QString()}, // empty, not the default
        {tnkString, QStringLiteral("error"), {}, {}, QStringLiteral("-")},
        {3, QStringLiteral("ERROR"), {}, {}, QStringLiteral("-")},
    };
    // The default "-" comes back only if no node was found, which is how the table tells a missing
    // entry from the empty value of EMPTY. Kind 3 is neither form nor string and finds nothing.
    for (const auto& c : cases) {
        EXPECT_EQ(GetTransValue(doc, c.kind, c.obj, c.comp, c.prop, QStringLiteral("-")), c.expected)
            << c.kind << " " << c.obj.toStdString() << " " << c.comp.toStdString();
    }
    // H3 belongs to the form's own Caption. H2 would mean that the component named "Object
    // properties" had been picked instead.
    EXPECT_EQ(GetTransHash(doc, tnkForm, form, objProps, caption, {}), QStringLiteral("H3"));
    // FindTransNode() reports a failed search with a null node, so callers have to test IsNull()
    // and not expect an exception.
    EXPECT_TRUE(FindTransNode(doc, tnkString, QStringLiteral("none"), {}, {}).IsNull());
}
