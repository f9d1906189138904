#pragma once
// Classes of the program's objects as scripts see them. A unit registers a
// class by name, with its ancestor's name, its methods and its properties;
// the program hands objects (QObject instances) to an engine by name
// (TScriptEngine::AddObject) or as results of its functions, and a script
// calls their methods and reads and writes their properties with a dot:
//
//   Picture1.LoadPicture('Logo');
//   Memo1.Format.FormatStr := '%2.2f';
//   if Report.Find('Memo2') <> nil then Report.Find('Memo2').Visible := False;
//
// As with functions, one handler may serve many members: it gets the
// object, the name of the class that holds the member, the member's name in
// upper case and the arguments converted to the declared types. How the
// report engine exposes its picture objects, say:
//
//   TScriptClass& view = library.Unit().AddClass("TReportView");
//   view.AddProperty("Visible", "Boolean",
//       [](QObject* o, const QString&, const QString&) { return o->property("visible"); },
//       [](QObject* o, const QString&, const QString&, const QVariant& v) { o->setProperty("visible", v); });
//   library.Unit().AddClass("TfrxPictureView", "TReportView")
//       .AddMethod("procedure LoadPicture(Name: string)",
//                  [](QObject* o, const QString&, const QString&, QVariantList& args) {
//                      static_cast<TfrxPictureView*>(o)->LoadPicture(args[0].toString());
//                      return QVariant();
//                  });
//   ...
//   TScriptEngine fs(library);           // the script of one report
//   fs.AddObject("Picture1", picture);   // a TfrxPictureView, a QObject
//   fs.AddClass("TfrxPictureView").AddMethod(...);   // members for this script only
//
// A script's functions may also take and return objects
// (TScriptObject::ToVariant, TScriptObject::InstanceOf), and a script may
// declare variables of a registered class (var p: TfrxPictureView). Members
// are looked up while the script runs: in the object's class, then in its
// ancestors, each in the engine's own unit first and then in its parent.
// An unknown member, a Null object or an object freed meanwhile is a
// run-time error at the member; nothing else of the object is reachable.

#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

namespace scriptengine {
struct TClassMember;
} // namespace scriptengine

// The handler of methods: returns the result of a function (ignored for a
// procedure); may change the elements of "var" parameters.
using TScriptClassMethod = std::function<QVariant(QObject* instance, const QString& className,
                                                  const QString& upperName, QVariantList& args)>;
using TScriptPropertyGetter =
    std::function<QVariant(QObject* instance, const QString& className, const QString& upperName)>;
using TScriptPropertySetter = std::function<void(QObject* instance, const QString& className,
                                                 const QString& upperName, const QVariant& value)>;

class TScriptClass {
public:
    TScriptClass(const QString& name, const QString& parentName);
    ~TScriptClass();
    TScriptClass(const TScriptClass&) = delete;
    TScriptClass& operator=(const TScriptClass&) = delete;

    const QString& Name() const { return FName; }
    const QString& ParentName() const { return FParentName; }
    void SetParentName(const QString& name) { FParentName = name; }

    // "procedure LoadPicture(Name: string)", "function Find(Name: String): Variant".
    // A member of the same name is replaced. A declaration that does not
    // parse raises EScriptError.
    TScriptClass& AddMethod(const QString& syntax, TScriptClassMethod handler);
    // A property of a script type ("String", "Double", "Variant" ...). Its
    // value is converted to that type both ways; without a getter it reads
    // as no value, without a setter it cannot be assigned.
    TScriptClass& AddProperty(const QString& name, const QString& typeName, TScriptPropertyGetter getter,
                              TScriptPropertySetter setter = {});

    // For the interpreter: the member of this class itself (not of its ancestors).
    std::shared_ptr<const scriptengine::TClassMember> FindMember(const QString& upperName) const;

private:
    QString FName;
    QString FParentName;
    QHash<QString, std::shared_ptr<const scriptengine::TClassMember>> FMembers;
};

// An object of the program as a script value. The object is watched: once
// it is freed the script finds it gone instead of touching freed memory.
class TScriptObject {
public:
    TScriptObject() = default;
    // className names the registered class; empty takes the first one of
    // the object's Qt class chain.
    explicit TScriptObject(QObject* instance, const QString& className = QString());

    QObject* Instance() const { return FInstance.data(); }
    // An object was given, but it has been freed since.
    bool IsFreed() const { return FGiven && FInstance.isNull(); }
    const QString& ClassName() const { return FClassName; }

    QVariant ToVariant() const { return QVariant::fromValue(*this); }
    static bool IsObject(const QVariant& v);
    // The object a value holds; none for anything else or a freed object.
    static QObject* InstanceOf(const QVariant& v);

    bool operator==(const TScriptObject& other) const { return FInstance == other.FInstance; }

private:
    QPointer<QObject> FInstance;
    bool FGiven = false;
    QString FClassName;
};

Q_DECLARE_METATYPE(TScriptObject)
