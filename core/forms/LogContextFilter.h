#pragma once
// The patterns (for SQL "like") that match the CONTEXT of the event log
// rows written for the documents of an editor: a single recipe, ration or
// premix ("Рецепт \"%\" (ID=12)%") or a programme, whose context has a
// number before the name ("Кормовая программа #%\"%\" (ID=7)%").

#include "core/Types.h"

#include <QString>

// What the event log viewer asks of an editor's data module. A module
// hands itself to the viewer in the bag ("Object") as this interface:
// params.SetObjectVar("Object", static_cast<ILogContextSource*>(dm)).
class ILogContextSource {
public:
    virtual ~ILogContextSource() = default;
    virtual QString GetContextFilterForLog() const = 0;
};

// "Рацион", "Премикс", else "Рецепт" (localised).
QString LogDocumentWord(TRcpType rcpType);
// "Программа кормления КРС", "Программа премиксов", else "Кормовая программа" (localised).
QString LogProgrammeWord(TRcpType rcpType);
// The pattern of a single-document module: word, ' "%" (ID=', id, ")%".
QString SingleDocumentLogPattern(TRcpType rcpType, int mixID);
// The pattern of a programme module: word, ' #%"%" (ID=', id, ")%".
QString ProgrammeLogPattern(TRcpType rcpType, int mixID);
