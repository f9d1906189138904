#pragma once
// How the report's objects reach its script and expressions: the one
// place that knows it. Expressions read a property as Object.Property
// (Memo1.Text, MasterData1.Visible); the template's script routines read
// and change them with GetProp('Memo1', 'Text'), SetProp('Memo1',
// 'Visible', False) and LoadPicture('Picture1', 'Logo').
//
// Properties: every view has Left, Top, Width, Height and Visible; a text
// view also Text, Font.Bold, Font.Italic, Font.Color (as $RRGGBB) and Fill;
// a band Visible, Height, Top (where it printed) and, for a data band,
// DataSet; a picture view answers LoadPicture.

#include <QString>
#include <QVariant>
#include <QVariantList>

class TfrxComponent;
class TfrxReport;
class TScriptEngine;

class TfrxScriptObjects {
public:
    explicit TfrxScriptObjects(TfrxReport& report) : FReport(report) {}

    // Adds what the script needs to reach the objects.
    void Register(TScriptEngine& engine);
    bool IsObjectName(const QString& name) const;
    // The script text that reads Object.Member in an expression.
    QString MemberRead(const QString& object, const QString& member) const;

    QVariant GetProperty(TfrxComponent& obj, const QString& property) const;
    void SetProperty(TfrxComponent& obj, const QString& property, const QVariant& value);
    void CallMethod(TfrxComponent& obj, const QString& method, const QVariantList& args);

private:
    TfrxComponent& Object(const QString& name) const;

    TfrxReport& FReport;
};
