#include "platform/report/ReportScriptObjects.h"

#include "platform/report/Report.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportServices.h"
#include "platform/script/ScriptEngine.h"

namespace {

QString Quoted(const QString& s)
{
    QString q = s;
    q.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

[[noreturn]] void NoProperty(const TfrxComponent& obj, const QString& property)
{
    throw EReportError(QStringLiteral("%1 (%2) has no property \"%3\"").arg(obj.Name, obj.ClassName(), property));
}

} // namespace

void TfrxScriptObjects::Register(TScriptEngine& engine)
{
    engine.AddMethod(QStringLiteral("function GetProp(ObjectName, PropName: String): Variant"),
                     [this](const QString&, QVariantList& a) {
                         return GetProperty(Object(a.at(0).toString()), a.at(1).toString());
                     });
    engine.AddMethod(QStringLiteral("procedure SetProp(ObjectName, PropName: String; Value: Variant)"),
                     [this](const QString&, QVariantList& a) {
                         SetProperty(Object(a.at(0).toString()), a.at(1).toString(), a.at(2));
                         return QVariant();
                     });
    engine.AddMethod(QStringLiteral("procedure LoadPicture(ObjectName, Name: String)"),
                     [this](const QString&, QVariantList& a) {
                         CallMethod(Object(a.at(0).toString()), QStringLiteral("LoadPicture"), {a.at(1)});
                         return QVariant();
                     });
}

bool TfrxScriptObjects::IsObjectName(const QString& name) const
{
    return FReport.FindObject(name) != nullptr;
}

QString TfrxScriptObjects::MemberRead(const QString& object, const QString& member) const
{
    return QStringLiteral("GetProp(%1, %2)").arg(Quoted(object), Quoted(member));
}

TfrxComponent& TfrxScriptObjects::Object(const QString& name) const
{
    TfrxComponent* obj = FReport.FindObject(name);
    if (!obj)
        throw EReportError(ReportText(TfrxText::UnknownObject).arg(name));
    return *obj;
}

QVariant TfrxScriptObjects::GetProperty(TfrxComponent& obj, const QString& property) const
{
    const QString p = property.toLower();
    if (auto* band = dynamic_cast<TfrxBand*>(&obj)) {
        if (p == QLatin1String("visible"))
            return band->Visible;
        if (p == QLatin1String("height"))
            return band->PrintedHeight > 0 ? band->PrintedHeight : band->Height;
        if (p == QLatin1String("top"))
            return band->PrintedTop;
        if (p == QLatin1String("dataset"))
            return band->DataSet;
        if (p == QLatin1String("name"))
            return band->Name;
        NoProperty(obj, property);
    }
    auto* view = dynamic_cast<TfrxView*>(&obj);
    if (!view)
        NoProperty(obj, property);
    if (p == QLatin1String("left"))
        return view->Left;
    if (p == QLatin1String("top"))
        return view->Top;
    if (p == QLatin1String("width"))
        return view->Width;
    if (p == QLatin1String("height"))
        return view->Height;
    if (p == QLatin1String("visible"))
        return view->Visible;
    if (p == QLatin1String("name"))
        return view->Name;
    if (auto* memo = dynamic_cast<TfrxMemoView*>(view)) {
        if (p == QLatin1String("text"))
            return memo->PrintedText.isNull() ? memo->Text : memo->PrintedText;
        if (p == QLatin1String("value"))
            return memo->PrintedValue;
        if (p == QLatin1String("font.bold"))
            return memo->Font.Bold;
        if (p == QLatin1String("font.italic"))
            return memo->Font.Italic;
        if (p == QLatin1String("font.color"))
            return memo->Font.Color.name();
        if (p == QLatin1String("fill"))
            return memo->Fill.isValid() ? memo->Fill.name() : QString();
    }
    if (auto* code = dynamic_cast<TfrxBarcodeView*>(view); code && p == QLatin1String("text"))
        return code->Text;
    NoProperty(obj, property);
}

void TfrxScriptObjects::SetProperty(TfrxComponent& obj, const QString& property, const QVariant& value)
{
    const QString p = property.toLower();
    if (auto* band = dynamic_cast<TfrxBand*>(&obj)) {
        if (p == QLatin1String("visible"))
            band->Visible = value.toBool();
        else if (p == QLatin1String("height"))
            band->Height = value.toDouble();
        else
            NoProperty(obj, property);
        return;
    }
    auto* view = dynamic_cast<TfrxView*>(&obj);
    if (!view)
        NoProperty(obj, property);
    if (p == QLatin1String("left"))
        view->Left = value.toDouble();
    else if (p == QLatin1String("top"))
        view->Top = value.toDouble();
    else if (p == QLatin1String("width"))
        view->Width = value.toDouble();
    else if (p == QLatin1String("height"))
        view->Height = value.toDouble();
    else if (p == QLatin1String("visible"))
        view->Visible = value.toBool();
    else if (auto* memo = dynamic_cast<TfrxMemoView*>(view)) {
        if (p == QLatin1String("text"))
            memo->Text = value.toString();
        else if (p == QLatin1String("font.bold"))
            memo->Font.Bold = value.toBool();
        else if (p == QLatin1String("font.italic"))
            memo->Font.Italic = value.toBool();
        else if (p == QLatin1String("font.color"))
            memo->Font.Color = QColor::fromString(value.toString().replace(QLatin1Char('$'), QLatin1Char('#')));
        else if (p == QLatin1String("fill"))
            memo->Fill = QColor::fromString(value.toString().replace(QLatin1Char('$'), QLatin1Char('#')));
        else
            NoProperty(obj, property);
    } else if (auto* code = dynamic_cast<TfrxBarcodeView*>(view); code && p == QLatin1String("text")) {
        code->Text = value.toString();
    } else {
        NoProperty(obj, property);
    }
}

void TfrxScriptObjects::CallMethod(TfrxComponent& obj, const QString& method, const QVariantList& args)
{
    auto* picture = dynamic_cast<TfrxPictureView*>(&obj);
    if (picture && method.compare(QLatin1String("LoadPicture"), Qt::CaseInsensitive) == 0) {
        picture->LoadPicture(args.value(0).toString());
        return;
    }
    throw EReportError(QStringLiteral("%1 (%2) has no method \"%3\"").arg(obj.Name, obj.ClassName(), method));
}
