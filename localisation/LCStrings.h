#pragma once
// The localised message table: every text that code builds and shows has
// one entry with a fixed key and a built-in Russian default. Code reads the
// entry's current text at the moment it shows it, through LC() with the
// Russian default as it stands, or through LCKey() with the key.

#include <QString>
#include <functional>

struct TLCStringEntry {
    const char* Key;     // StrID in the language files
    const char* Default; // built-in Russian text, UTF-8
};

// The table in its fixed order (generated data, LCStringsTable.cpp).
const TLCStringEntry* LCStringTable();
int LCStringCount();

// The texts below are those of the table the program runs with
// (TLCMessages, localisation/LCMessages.h); without one, the built-in ones.

// Puts the built-in Russian defaults back in place and lets the lower
// layers' messages read the table.
void SetLCStringDefaults();
// Where the translations come from: the translation of a key in the current
// interface language, empty when there is none. The application sets it
// when it makes its translator; without one nothing is translated.
using TLCStringSource = std::function<QString(const QString& key)>;
void SetLCStringSource(TLCStringSource source);
// Replaces every entry for which the interface language file has a
// non-empty translation that takes the same values as the built-in text;
// the others keep their current text. A refused translation is logged.
void ReloadLCStrings();

// Whether a translation takes the values its built-in text takes (the same
// arguments, each of the same kind); any translation fits a text that is
// no format.
bool TranslationFits(const QString& builtIn, const QString& translation);
// The same for the entry of `key` (true for a key the table lacks); a
// translation that does not fit is logged once.
bool LCTranslationFits(const QString& key, const QString& translation);

// The current text of the entry whose Russian default is `russianDefault`.
// A text that is not in the table is returned as it stands.
QString LC(const char* russianDefault);
// The current text of the entry with this key; an empty text for an unknown key.
QString LCKey(const QString& key);
// Index of an entry in table order, -1 when unknown.
int LCIndexOfKey(const QString& key);
int LCIndexOfDefault(const QString& russianDefault);
// The current text of the entry at an index of the table.
QString LCAt(int index);
