#include "platform/dataset/RuleRefusal.h"

#include "platform/dataset/DBConsts.h"
#include "platform/firebird/FbError.h"

QString RuleRefusalText(const EFIBInterBaseError& e)
{
    using TRule = DBMsg::TRefusedRule;
    switch (e.ViolatedConstraint()) {
    case EFIBInterBaseError::TConstraint::Check:
        return DBMsg::RuleRefusal(TRule::Check, e.ConstraintName());
    case EFIBInterBaseError::TConstraint::Unique:
        return DBMsg::RuleRefusal(TRule::Unique, e.ConstraintName());
    case EFIBInterBaseError::TConstraint::ForeignKey:
        // The server tells a delete of a row still referred to from a row
        // that refers to nothing.
        return DBMsg::RuleRefusal(e.Message().contains(QLatin1String("references are present"), Qt::CaseInsensitive)
                                      ? TRule::StillReferenced
                                      : TRule::MissingReference,
                                  e.ConstraintName());
    case EFIBInterBaseError::TConstraint::None:
        break;
    }
    return {};
}
