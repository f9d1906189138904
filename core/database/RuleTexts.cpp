/*
 * Picks database errors out by their dynamic type and looks up the program's text for them.
 */
#include "core/database/RuleTexts.h"

#include "platform/dataset/RuleRefusal.h"
#include "platform/firebird/FbError.h"

std::optional<QString> DatabaseRuleRefusal(const std::exception& e)
{
    if (const auto* db = dynamic_cast<const EFIBInterBaseError*>(&e))
        return RuleRefusalText(*db);
    return std::nullopt;
}
