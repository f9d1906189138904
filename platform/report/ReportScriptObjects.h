#pragma once
// How the report's objects reach its script and expressions: the one
// place that knows it. Every object of the template is a global of the
// report's script under its name, an instance of its class, so that
// expressions read and the template's script routines change them with a
// dot:
//
//   Memo1.Text := 'x';            MasterData1.Visible := False;
//   Picture1.LoadPicture('Logo'); Memo1.Font.Bold := True;
//   if MasterData1.Height > 5 then ...
//
// Classes and members: TfrxComponent (Name); TfrxView (Left, Top, Width,
// Height, Visible); TfrxMemoView (Text, Value as printed, Font with Name,
// Size, Bold, Italic, Underline and Color as '#RRGGBB', Fill, Format of
// class TfrxFormat, whose members the program may register);
// TfrxPictureView (LoadPicture); TfrxBarCodeView (Text); TfrxLineView,
// TfrxShapeView, TfrxCrossView; TfrxBand and its kinds (TfrxMasterData ...:
// Visible, Height, Top as printed, DataSet); TfrxReportPage; TfrxColumnBand.

#include <QObject>
#include <QString>
#include <memory>
#include <unordered_map>

class TfrxComponent;
class TfrxReport;
class TScriptEngine;

class TfrxScriptObjects {
public:
    explicit TfrxScriptObjects(TfrxReport& report);
    ~TfrxScriptObjects();
    TfrxScriptObjects(const TfrxScriptObjects&) = delete;
    TfrxScriptObjects& operator=(const TfrxScriptObjects&) = delete;

    // The classes, once per engine.
    void Register(TScriptEngine& engine);
    // The objects of the template now loaded, as globals of the script;
    // those of a template loaded before are gone (a script that kept one
    // finds it freed).
    void Publish(TScriptEngine& engine);

private:
    QObject* HandleOf(TfrxComponent* obj, int part);

    TfrxReport& FReport;
    // Per object: itself, its font, its format (keys are object and part).
    std::unordered_map<TfrxComponent*, std::unique_ptr<QObject>> FHandles[3];
};
