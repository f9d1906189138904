#pragma once
// The schema text: the one grammar every writer and reader of a technology
// schema uses (the database value, the ".txt" files, the editor's copy
// buffer). Sections "[SCREEN]", "[ZOOM]", "[PROPERTY_EQUIPMENT]" and
// "[CHILD_EQUIPMENT]"; an equipment line
//   N^<num>=\<class>/<<type>>(<model>)~<unique>|[<raw name>]{<hint>}@<left>x<top>&$<params>`
// and a link line I^<lower>=<upper>&O. Every field is found by the first
// occurrence of its marker characters in the line, so the free texts (raw
// name, hint) may hold none of the markers that follow them: the writer
// refuses such a text instead of writing one that reads back otherwise.
//
//   TInfEquipment e;
//   if (TTechSchemaText::ParserInfCode(line, e)) ...
//   QString text = TTechSchemaText::Write(parts);   // throws ETechSchemaText

#include "platform/base/Exceptions.h"
#include "technology/schema/TechSchemaTypes.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

// A schema that cannot be written in the grammar (a free text holding a
// marker character, a drawing without elements).
PABULON_EXCEPTION_CLASS(ETechSchemaText, EInputRefused)

// What a whole schema text holds.
struct TSchemaTextParts {
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    int Zoom = 0;
    TArrInfEquipment Equipment; // written in this order (the writer's caller sorts)
    std::vector<TUnique> Links;  // written in this order
};

class TTechSchemaText {
public:
    static const QString kScreen;     // "SCREEN"
    static const QString kZoom;       // "ZOOM"
    static const QString kEquipment;  // "PROPERTY_EQUIPMENT"
    static const QString kLinks;      // "CHILD_EQUIPMENT"

    // Lines split at CR LF, a lone CR and a lone LF; a last line ended by a
    // line break adds no empty line.
    static QStringList SplitLines(const QString& data);

    // The value of the first line of `section` that begins with `ident`:
    // the rest of the line after `ident` and one more character (the "=").
    static QString ReadSectionValues(const QString& data, const QString& section, const QString& ident,
                                     const QString& defaultValue);
    // Every line of `section`, in order; none for an empty or missing section.
    static QStringList ReadSectionValuesList(const QString& data, const QString& section);

    // The text between the first `open` and the first `close` of `code`.
    // False when either is missing; for any `open` but "[" and "{" also
    // when the text is empty.
    static bool GetElementName(const QString& code, QChar open, QChar close, QString& name);
    static bool ParserInfCode(const QString& code, TInfEquipment& info);
    static bool ParserChild(const QString& code, TUnique& link);
    // The value after the first "=" of the item of `params` where
    // `paramName` first occurs, up to the next comma; empty when absent.
    static QString GetParamValueByName(const QString& paramName, const QString& params);
    // The index of the equipment line numbered `num` (its text between "^"
    // and "=" compared as text), -1 when none.
    static int GetPosByNumEquipment(const QStringList& lines, int num);
    static QString GetEquipmentByNum(const QStringList& lines, int num);

    // The marker characters a raw name or hint may not hold, empty when it
    // holds none (a hint's line breaks are written as codes 1 and 2).
    static QString ForbiddenCharacters(const QString& freeText);
    static QString FormatEquipmentLine(const TInfEquipment& info); // throws ETechSchemaText
    static QString FormatLinkLine(const TUnique& link);
    // The whole text, every line ended by CR LF; throws ETechSchemaText for
    // a schema without elements or a free text the grammar cannot hold.
    static QString Write(const TSchemaTextParts& parts);

    // The stored form: Windows-1251 bytes, CR LF after each line; any line
    // end and a byte-order mark accepted when read.
    static QByteArray ToStored(const QString& text);
    static QString FromStored(const QByteArray& data);
};
