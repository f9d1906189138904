#pragma once
// Dictionary objects appear in compiled scripts as variables named after
// their kind and id: the kind's prefix of underscores, "__" and the id in
// decimal, a negative id written as "m" and its absolute value. With the
// empty prefix nutrient 12 is "__12" and nutrient -12 "__m12"; with the
// prefix "_" id 7 is "___7".

#include <QString>

namespace ScriptNames {

QString Encode(const QString& prefix, int id);
// The id of a name of the prefix's kind; 0 when the name has another
// number of underscores than the kind's head ("__" after the prefix). A
// name of the right form whose number does not convert raises
// EConvertError, or gives 0 when `safely`.
int Decode(const QString& name, const QString& prefix, bool safely = false);

} // namespace ScriptNames
