// Precompiled for the model layers: the standard headers and Qt Core.
#pragma once
#include "Std.h"
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
