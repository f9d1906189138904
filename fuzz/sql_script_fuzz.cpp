// The text side of the SQL script engine on any text: statements cut at a
// changeable terminator, their words and commands, the masking of
// credentials, blob references and bulk rows. Errors of the script are
// fine; a crash, a hang or a statement that the reader loses is not.
#include "FuzzSupport.h"

#include "core/database/ScriptParser.h"
#include "core/database/ScriptSecrets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const char* const terminators[] = {";", "^", "/", "*", "!!", "term"};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    const QStringList lines = ScriptLinesFromText(text);
    TScriptReader reader(lines);
    reader.SetTerminator(QString::fromLatin1(terminators[data[0] % std::size(terminators)]));
    while (!reader.AtEnd()) {
        const int before = reader.LinesRead();
        TScriptLineMasker masker;
        masker.StartStatement();
        const QStringList statement =
            reader.ReadStatement([&](const QString& line, int) { masker.MaskLine(line); });
        if (reader.LinesRead() <= before)
            fuzz_support::Broken("the reader did not move on");
        MaskScriptSecrets(StatementText(statement));
        try {
            const QStringList words = StatementWords(statement);
            const TScriptCommand command = RecogniseCommand(words);
            IsDefinitionStatement(words);
            if (command == TScriptCommand::SetTerm && words.size() == 3)
                reader.SetTerminator(words[2]);
            if ((command == TScriptCommand::MassiveInsert || command == TScriptCommand::MassiveUpdate) && !words.isEmpty())
                BulkRowStatement(StatementText(statement), words[0], QStringLiteral("1, 'a'"));
            for (const QString& w : words) {
                ParseBlobRef(w);
                UnquoteWord(w);
                ScriptFilePath(w, QStringLiteral("/base/"));
            }
        } catch (const Exception&) {
        }
    }
    return 0;
}
