/*
 * Lets the report's script reach the template's objects through small QObject handles, each
 * holding a pointer to its component. Register declares the script classes with accessors that
 * turn a handle back into the component and read or write its members directly; Publish then names
 * the handles as globals of the script. The handles belong to FHandles, are made on demand and
 * live until the next Publish or the end of this object. The Font and Format getters capture this
 * object, so it has to outlive their use by the engine.
 */
#include "platform/report/ReportScriptObjects.h"

#include "platform/report/Report.h"
#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptEngine.h"

namespace {

// The values index FHandles, so they have to run from 0 without gaps, and a new part needs a
// larger array in the header.
enum TPart { ptObject = 0, ptFont = 1, ptFormat = 2 };

// The report object a script value stands for.
class THandleBase : public QObject {
public:
    explicit THandleBase(TfrxComponent* target) : Target(target) {}
    // Not owned. The font and format handles of a memo point at the memo itself too; the class
    // name passed along with the handle tells them apart.
    TfrxComponent* Target;
};

// Both casts are unchecked, so an accessor may use a T only if each object published under its
// script class, or under one derived from it, really is a T. A TfrxMemoView handle, for instance,
// also serves the accessors of TfrxView.
template <class T>
T& Obj(QObject* o)
{
    return static_cast<T&>(*static_cast<THandleBase*>(o)->Target);
}

// Reads a colour written by a script: "$FF8000" is taken as "#FF8000", the digits in the same
// order. Names known to QColor pass as well; text it can't read, the empty string included, gives
// an invalid colour.
QColor ColorOf(const QVariant& v)
{
    return QColor::fromString(v.toString().replace(QLatin1Char('$'), QLatin1Char('#')));
}

} // namespace

TfrxScriptObjects::TfrxScriptObjects(TfrxReport& report) : FReport(report) {}

TfrxScriptObjects::~TfrxScriptObjects() = default;

// Gives the same handle for the same object and part each time, so an expression that reads
// Memo1.Font for every row makes one QObject and not one per read. The caller gets a plain
// pointer; ownership stays in the map.
QObject* TfrxScriptObjects::HandleOf(TfrxComponent* obj, int part)
{
    auto& handle = FHandles[part][obj];
    if (!handle)
        handle = std::make_unique<THandleBase>(obj);
    return handle.get();
}

// Base classes are declared ahead of those that name them as parent, and a property without a
// second lambda has no setter.
void TfrxScriptObjects::Register(TScriptEngine& fs)
{
    fs.AddClass(QStringLiteral("TfrxComponent"))
        .AddProperty(QStringLiteral("Name"), QStringLiteral("String"),
                     [](QObject* o, const QString&, const QString&) { return QVariant(Obj<TfrxComponent>(o).Name); });

    // Builds the getter and setter of one double member. The pointer to member is captured by
    // value because the lambdas outlive this function.
    auto geometry = [](double TfrxView::*member) {
        return std::make_pair(
            [member](QObject* o, const QString&, const QString&) { return QVariant(Obj<TfrxView>(o).*member); },
            [member](QObject* o, const QString&, const QString&, const QVariant& v) { Obj<TfrxView>(o).*member = v.toDouble(); });
    };
    TScriptClass& view = fs.AddClass(QStringLiteral("TfrxView"), QStringLiteral("TfrxComponent"));
    for (const auto& [name, member] : {std::pair{"Left", &TfrxView::Left}, std::pair{"Top", &TfrxView::Top},
                                       std::pair{"Width", &TfrxView::Width}, std::pair{"Height", &TfrxView::Height}}) {
        const auto access = geometry(member);
        view.AddProperty(QString::fromLatin1(name), QStringLiteral("Double"), access.first, access.second);
    }
    view.AddProperty(
        QStringLiteral("Visible"), QStringLiteral("Boolean"),
        [](QObject* o, const QString&, const QString&) { return QVariant(Obj<TfrxView>(o).Visible); },
        [](QObject* o, const QString&, const QString&, const QVariant& v) { Obj<TfrxView>(o).Visible = v.toBool(); });

    fs.AddClass(QStringLiteral("TfrxMemoView"), QStringLiteral("TfrxView"))
        .AddProperty(
            QStringLiteral("Text"), QStringLiteral("String"),
            [](QObject* o, const QString&, const QString&) {
                // A read prefers the printed text, while a write goes to the template's Text. The
                // test is for null and not for empty, so a memo that printed "" reads as ""
                // instead of falling back to its template text.
                const TfrxMemoView& m = Obj<TfrxMemoView>(o);
                return QVariant(m.PrintedText.isNull() ? m.Text : m.PrintedText);
            },
            [](QObject* o, const QString&, const QString&, const QVariant& v) { Obj<TfrxMemoView>(o).Text = v.toString(); })
        .AddProperty(QStringLiteral("Value"), QStringLiteral("Variant"),
                     [](QObject* o, const QString&, const QString&) { return Obj<TfrxMemoView>(o).PrintedValue; })
        .AddProperty(
            QStringLiteral("Fill"), QStringLiteral("String"),
            [](QObject* o, const QString&, const QString&) {
                // name() of an invalid colour would be "#000000", so a memo without a fill would
                // read as black. It reads as "" instead, and writing "" back makes the fill
                // invalid again.
                const QColor& c = Obj<TfrxMemoView>(o).Fill;
                return QVariant(c.isValid() ? c.name() : QString());
            },
            [](QObject* o, const QString&, const QString&, const QVariant& v) { Obj<TfrxMemoView>(o).Fill = ColorOf(v); })
        .AddProperty(QStringLiteral("Font"), QStringLiteral("Variant"),
                     [this](QObject* o, const QString&, const QString&) {
                         // The handle carries the memo and not the font; the class name TfrxFont
                         // selects the accessors below, which go on to its Font. Memo1.Font.Bold
                         // := True therefore changes the memo at once, with no setter needed for
                         // Font itself.
                         return TScriptObject(HandleOf(static_cast<THandleBase*>(o)->Target, ptFont), QStringLiteral("TfrxFont"))
                             .ToVariant();
                     })
        .AddProperty(QStringLiteral("Format"), QStringLiteral("Variant"), [this](QObject* o, const QString&, const QString&) {
            return TScriptObject(HandleOf(static_cast<THandleBase*>(o)->Target, ptFormat), QStringLiteral("TfrxFormat"))
                .ToVariant();
        });

    // Expects a handle whose target is a memo, so TfrxFont can't be given to objects of another
    // class without changing this.
    auto font = [](QObject* o) -> TfrxFont& { return Obj<TfrxMemoView>(o).Font; };
    fs.AddClass(QStringLiteral("TfrxFont"))
        .AddProperty(
            QStringLiteral("Name"), QStringLiteral("String"), [font](QObject* o, const QString&, const QString&) { return QVariant(font(o).Name); },
            [font](QObject* o, const QString&, const QString&, const QVariant& v) { font(o).Name = v.toString(); })
        .AddProperty(
            QStringLiteral("Size"), QStringLiteral("Double"), [font](QObject* o, const QString&, const QString&) { return QVariant(font(o).Size); },
            [font](QObject* o, const QString&, const QString&, const QVariant& v) { font(o).Size = v.toDouble(); })
        .AddProperty(
            QStringLiteral("Bold"), QStringLiteral("Boolean"), [font](QObject* o, const QString&, const QString&) { return QVariant(font(o).Bold); },
            [font](QObject* o, const QString&, const QString&, const QVariant& v) { font(o).Bold = v.toBool(); })
        .AddProperty(
            QStringLiteral("Italic"), QStringLiteral("Boolean"),
            [font](QObject* o, const QString&, const QString&) { return QVariant(font(o).Italic); },
            [font](QObject* o, const QString&, const QString&, const QVariant& v) { font(o).Italic = v.toBool(); })
        .AddProperty(
            QStringLiteral("Underline"), QStringLiteral("Boolean"),
            [font](QObject* o, const QString&, const QString&) { return QVariant(font(o).Underline); },
            [font](QObject* o, const QString&, const QString&, const QVariant& v) { font(o).Underline = v.toBool(); })
        .AddProperty(
            QStringLiteral("Color"), QStringLiteral("String"),
            [font](QObject* o, const QString&, const QString&) { return QVariant(font(o).Color.name()); },
            [font](QObject* o, const QString&, const QString&, const QVariant& v) { font(o).Color = ColorOf(v); });
    // Its members are the program's (a display format of older templates).
    fs.AddClass(QStringLiteral("TfrxFormat"));

    fs.AddClass(QStringLiteral("TfrxPictureView"), QStringLiteral("TfrxView"))
        .AddMethod(QStringLiteral("procedure LoadPicture(Name: string)"), [](QObject* o, const QString&, const QString&, QVariantList& args) {
            // value(0) gives an empty QVariant when the argument is missing, so the name is then
            // an empty string.
            Obj<TfrxPictureView>(o).LoadPicture(args.value(0).toString());
            return QVariant();
        });
    fs.AddClass(QStringLiteral("TfrxBarCodeView"), QStringLiteral("TfrxView"))
        .AddProperty(
            QStringLiteral("Text"), QStringLiteral("String"),
            [](QObject* o, const QString&, const QString&) { return QVariant(Obj<TfrxBarcodeView>(o).Text); },
            [](QObject* o, const QString&, const QString&, const QVariant& v) { Obj<TfrxBarcodeView>(o).Text = v.toString(); });
    for (const char* name : {"TfrxLineView", "TfrxShapeView", "TfrxCrossView"})
        fs.AddClass(QString::fromLatin1(name), QStringLiteral("TfrxView"));

    // Top and DataSet are for reading only; Visible and Height can also be set.
    fs.AddClass(QStringLiteral("TfrxBand"), QStringLiteral("TfrxComponent"))
        .AddProperty(
            QStringLiteral("Visible"), QStringLiteral("Boolean"),
            [](QObject* o, const QString&, const QString&) { return QVariant(Obj<TfrxBand>(o).Visible); },
            [](QObject* o, const QString&, const QString&, const QVariant& v) { Obj<TfrxBand>(o).Visible = v.toBool(); })
        .AddProperty(
            QStringLiteral("Height"), QStringLiteral("Double"),
            [](QObject* o, const QString&, const QString&) {
                // Once a band has a positive printed height, that is what scripts see: with Height
                // 5 and PrintedHeight 7.5 the result is 7.5. Writing changes the template's
                // Height, not the printed one.
                const TfrxBand& b = Obj<TfrxBand>(o);
                return QVariant(b.PrintedHeight > 0 ? b.PrintedHeight : b.Height);
            },
            [](QObject* o, const QString&, const QString&, const QVariant& v) { Obj<TfrxBand>(o).Height = v.toDouble(); })
        .AddProperty(QStringLiteral("Top"), QStringLiteral("Double"),
                     [](QObject* o, const QString&, const QString&) { return QVariant(Obj<TfrxBand>(o).PrintedTop); })
        .AddProperty(QStringLiteral("DataSet"), QStringLiteral("String"),
                     [](QObject* o, const QString&, const QString&) { return QVariant(Obj<TfrxBand>(o).DataSet); });
    // The kinds add no members of their own; MasterData becomes TfrxMasterData, a plain descendant
    // of TfrxBand. The list is kept by hand, so a new band type has to be added here to get a
    // script class.
    for (TfrxBandType type : {TfrxBandType::ReportTitle, TfrxBandType::ReportSummary, TfrxBandType::PageHeader,
                              TfrxBandType::PageFooter, TfrxBandType::Header, TfrxBandType::Footer, TfrxBandType::GroupHeader,
                              TfrxBandType::GroupFooter, TfrxBandType::MasterData, TfrxBandType::DetailData})
        fs.AddClass(QStringLiteral("Tfrx") + BandTypeName(type), QStringLiteral("TfrxBand"));
    fs.AddClass(QStringLiteral("TfrxReportPage"), QStringLiteral("TfrxComponent"));
    fs.AddClass(QStringLiteral("TfrxColumnBand"), QStringLiteral("TfrxComponent"));
}

void TfrxScriptObjects::Publish(TScriptEngine& fs)
{
    // The maps are keyed by address, and a new template's object may be allocated where an old one
    // stood. Clearing first keeps it from taking over the old handle, through which a value kept
    // by a script would reach the wrong object.
    for (auto& handles : FHandles)
        handles.clear();
    // ClassName() links an object to its accessors, so it has to match a name declared in
    // Register. Font and format handles aren't made here but at the first read of the property.
    for (TfrxComponent* obj : FReport.AllObjects())
        fs.AddObject(obj->Name, HandleOf(obj, ptObject), obj->ClassName());
}
