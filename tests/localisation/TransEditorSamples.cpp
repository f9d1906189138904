/*
 * Writes a small set of language files into a temporary folder and reads lists back as plain
 * strings for comparison. The files are XML constants in which each text carries a hash; an equal
 * hash in the base and target files means that the source text is unchanged, a different one that
 * the translation is out of date. The constructor writes the Russian and English files for the
 * interface and the reports, and WriteGerman adds a third language derived from the Russian
 * constants. ColumnTexts works on any data set and does not depend on the folder.
 */
#include "tests/localisation/TransEditorSamples.h"

#include "platform/dataset/DataSet.h"
#include "tests/localisation/LocTestSupport.h"

namespace loc_test {

namespace {

// The base side of each comparison. Hashes ending in -2 (H-HINT-2, S-S-2) belong to texts that
// changed, while H-OK and K1 are the same in both files. Changing a hash or a name here changes
// which entries count as new, changed or translated.
const char* kRu = R"(<?xml version="1.0" encoding="UTF-8"?>
<MetaInfo AppVersion="1.0.2.0" CreationDate="2026-01-10T00:00:00" LastModificationDate="2026-01-10T00:00:00" FormatVersion="1" LngCode="RU" LngName="Русский">
  <Forms>
    <Form ClassName="TfmMain" Name="fmMain">
      <Components>
        <Component Name="btnOK" ClassName="TButton" IsFrame="False">
          <Properties>
            <Property Name="Caption" PropKind="1" Val="Сохранить" Hash="H-OK"/>
            <Property Name="Hint" PropKind="1" Val="Сохранить все изменения" Hash="H-HINT-2"/>
          </Properties>
        </Component>
        <Component Name="dgrRaw" ClassName="TDBGridEh" IsFrame="False">
          <Properties>
            <Property Name="Columns[0].FieldName" PropKind="1" Val="CODE" Hash="F0"/>
            <Property Name="Columns[0].Title.Caption" PropKind="1" Val="Код" Hash="C-CODE"/>
            <Property Name="Columns[1].FieldName" PropKind="1" Val="NAME" Hash="F1"/>
            <Property Name="Columns[1].Title.Caption" PropKind="1" Val="Наименование" Hash="C-NAME"/>
          </Properties>
        </Component>
        <Component Name="frNew" ClassName="TfrNew" IsFrame="True">
          <Properties><Property Name="Caption" PropKind="1" Val="Новое" Hash="N1"/></Properties>
        </Component>
      </Components>
      <Properties><Property Name="Caption" PropKind="1" Val="Главное окно" Hash="M1"/></Properties>
    </Form>
    <Form ClassName="TfmNoOwn" Name="MAINFORM">
      <Components>
        <Component Name="lbOK" ClassName="TLabel" IsFrame="False">
          <Properties><Property Name="Caption" PropKind="1" Val="OK" Hash="K1"/></Properties>
        </Component>
      </Components>
    </Form>
  </Forms>
  <Strings>
    <String StrID="CANCEL" Val="Отмена" Hash="S-C"/>
    <String StrID="SAVE" Val="Сохранить всё" Hash="S-S-2"/>
    <String StrID="NEWSTR" Val="Новая строка" Hash="S-N"/>
  </Strings>
</MetaInfo>
)";

// The grid's captions must be paired through FieldName and not through the index: "Name" is
// Columns[0] here but belongs to Columns[1] of the base, and both carry C-NAME. CANCEL has the
// base's hash and the base's text, so the hash alone does not show that it is untranslated.
const char* kEn = R"(<?xml version="1.0" encoding="UTF-8"?>
<MetaInfo AppVersion="1.0.1.0" CreationDate="2025-01-10T00:00:00" LastModificationDate="2025-01-10T00:00:00" FormatVersion="1" LngCode="EN" LngName="English">
  <Forms>
    <Form ClassName="TfmMain" Name="fmMainOld">
      <Components>
        <Component Name="btnOK" ClassName="TButton" IsFrame="False">
          <Properties>
            <Property Name="Caption" PropKind="1" Val="Save" Hash="H-OK"/>
            <Property Name="Hint" PropKind="1" Val="Save the changes" Hash="H-HINT-1"/>
          </Properties>
        </Component>
        <Component Name="dgrRaw" ClassName="TDBGridEh" IsFrame="False">
          <Properties>
            <Property Name="Columns[0].FieldName" PropKind="1" Val="NAME" Hash="F0"/>
            <Property Name="Columns[0].Title.Caption" PropKind="1" Val="Name" Hash="C-NAME"/>
            <Property Name="Columns[1].FieldName" PropKind="1" Val="CODE" Hash="F1"/>
            <Property Name="Columns[1].Title.Caption" PropKind="1" Val="Code" Hash="C-CODE"/>
          </Properties>
        </Component>
      </Components>
      <Properties><Property Name="Caption" PropKind="1" Val="Main window" Hash="M1"/></Properties>
    </Form>
    <Form ClassName="TfmNoOwn" Name="MAINFORM">
      <Components>
        <Component Name="lbOK" ClassName="TLabel" IsFrame="False">
          <Properties><Property Name="Caption" PropKind="1" Val="OK" Hash="K1"/></Properties>
        </Component>
      </Components>
    </Form>
  </Forms>
  <Strings>
    <String StrID="OLDSTR" Val="Old text" Hash="S-O"/>
    <String StrID="CANCEL" Val="Отмена" Hash="S-C"/>
    <String StrID="SAVE" Val="Save" Hash="S-S-1"/>
  </Strings>
</MetaInfo>
)";

// Report texts sit directly under their report, with Text in place of Val and no property level
// between.
const char* kFr3Ru = R"(<?xml version="1.0" encoding="UTF-8"?>
<FR3MetaInfo CreationDate="2026-01-10T00:00:00" LastModificationDate="2026-01-10T00:00:00" FormatVersion="1" LngCode="RU" LngName="Русский">
  <Reports>
    <Report FileName="Rep.fr3">
      <frxMemoView Name="mTitle" Text="Заголовок" Hash="R1"/>
      <frxMemoView Name="mNote" Text="Примечание" Hash="R2"/>
    </Report>
  </Reports>
</FR3MetaInfo>
)";

// R1 matches the base, so "Heading" is up to date; R2 has no counterpart here.
const char* kFr3En = R"(<?xml version="1.0" encoding="UTF-8"?>
<FR3MetaInfo CreationDate="2025-01-10T00:00:00" LastModificationDate="2025-01-10T00:00:00" FormatVersion="1" LngCode="EN" LngName="English">
  <Reports>
    <Report FileName="Rep.fr3">
      <frxMemoView Name="mTitle" Text="Heading" Hash="R1"/>
    </Report>
  </Reports>
</FR3MetaInfo>
)";

} // namespace

// The constants are UTF-8 bytes and must be decoded as such, or the Cyrillic texts would be
// garbled.
TEditorSampleFolder::TEditorSampleFolder()
{
    Write(QStringLiteral("RU.lng"), QString::fromUtf8(kRu));
    Write(QStringLiteral("EN.lng"), QString::fromUtf8(kEn));
    Write(QStringLiteral("FR3_RU.lng"), QString::fromUtf8(kFr3Ru));
    Write(QStringLiteral("FR3_EN.lng"), QString::fromUtf8(kFr3En));
}

void TEditorSampleFolder::Write(const QString& name, const QString& text) const { WriteFile(File(name), text); }

void TEditorSampleFolder::WriteGerman() const
{
    QString ui = QString::fromUtf8(kRu);
    // Only the main window's caption gets a German text. The other texts stay Russian with the
    // base's hashes, so they are present and current but equal to the source.
    ui.replace(QStringLiteral("Главное окно"), QStringLiteral("Hauptfenster"));
    ui.replace(QStringLiteral("LngCode=\"RU\""), QStringLiteral("LngCode=\"DE\""));
    Write(QStringLiteral("DE.lng"), ui);
    Write(QStringLiteral("FR3_DE.lng"), QString::fromUtf8(kFr3Ru));
}

QStringList ColumnTexts(TDataSet& ds, const char* field)
{
    QStringList values;
    // The loop below moves the data set's current row, so the place is kept first.
    const TBookmark here = ds.GetBookmark();
    for (ds.First(); !ds.Eof(); ds.Next())
        values << ds.FieldByName(QString::fromLatin1(field)).DisplayText();
    // An empty list may have no place to return to, and a bookmark may no longer be valid; the
    // data set then stays at its end.
    if (!here.isEmpty() && ds.BookmarkValid(here))
        ds.GotoBookmark(here);
    return values;
}

} // namespace loc_test
