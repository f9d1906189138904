#pragma once
// TConverterToUTF8: turns a database whose VARCHAR domains are stored in
// WIN1251 or NONE into one whose text columns, default character set and
// connection character set are UTF8, with DDL only (the engine refuses
// edits of its system tables): UTF8 twins of the text domains, columns moved
// onto them, every value rewritten, the default character set switched,
// triggers and procedures recompiled, unused domains dropped.

class TFbDatabase;

class TConverterToUTF8 {
public:
    // Runs the whole conversion on an attached database; it is attached
    // again with the character set UTF8. Failures pass to the caller.
    static void Convert(TFbDatabase& db);
};
