#pragma once
// The print of a premix batch's operation sheet ("Операционный лист"): the
// premix read on a transaction of its own, its components and packaging
// as the report's data sets "frxPrmxRaw" and "frxTara", the batch's
// columns as the report's variables, the first mix asked of the user.
// A recipe that is no premix prints nothing.
//
//   TfmOperList sheet(db, rcpID, clientID, access, MakeOperSheetPrint(db, rcpContext, hooks), owner);

#include "quality/forms/OperList.h"

#include <QString>
#include <functional>
#include <optional>

class IRcpContext;
class QWidget;
class TFbDatabase;
class TfrxReport;

struct TOperSheetPrintHooks {
    // Loads the program's template by its name (without ".fr3").
    std::function<void(TfrxReport& report, const QString& name)> Load;
    // Shows the prepared sheet; none: the preview.
    std::function<void(TfrxReport& report, QWidget* owner)> Show;
    // The answer to "Введите номер начального замеса"; none: the input box.
    std::function<std::optional<QString>(QWidget* owner)> AskFirstMix;
};

inline const QString kOperSheetTemplate = QStringLiteral("ClientReports/Marvesta/OperList");

TOperSheetPrint MakeOperSheetPrint(TFbDatabase* db, IRcpContext& context, TOperSheetPrintHooks hooks);
