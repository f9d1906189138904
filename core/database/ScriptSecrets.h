#pragma once
// Keeps credentials of script statements ("connect ... password ...",
// "create user ... password ...") out of logs and progress texts.

#include <QString>

// The text with the value after every PASSWORD replaced by '***'. In texts
// that carry credentials (connect, create database, create or alter user)
// any value is masked, elsewhere quoted values only.
QString MaskScriptSecrets(const QString& text);

// Masks the lines of one statement as they are read, so that a password
// whose keyword stands at the end of the previous line is caught too. The
// statement is masked as a whole only once the word PASSWORD has appeared
// in it; the lines before cost one look at each.
class TScriptLineMasker {
public:
    void StartStatement()
    {
        FSoFar.clear();
        FHasPassword = false;
    }
    QString MaskLine(const QString& line);

private:
    QString FSoFar;
    bool FHasPassword = false;
};
