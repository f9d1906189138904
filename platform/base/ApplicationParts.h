#pragma once
// What the program keeps with its running application object (the
// QCoreApplication that the program's main, or a test's main, makes and
// owns): the screen cursor, the handler of errors nothing caught, the log's
// sink. A part is a QObject child of that object, made on the first ask on
// the application's thread and found again by its name; it goes with the
// object, so a new application starts afresh. Without an application
// object (or asked first from another thread) there is none.
//
//   class TMyPart : public QObject {
//   public:
//       static constexpr const char* kPartName = "MyPart";
//       using QObject::QObject;
//       int Value = 0;
//   };
//   if (TMyPart* part = ApplicationPart<TMyPart>()) ++part->Value;

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QThread>

template <class T>
T* ApplicationPart()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    const QString name = QString::fromLatin1(T::kPartName);
    if (auto* found = dynamic_cast<T*>(app->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)))
        return found;
    if (QThread::currentThread() != app->thread())
        return nullptr;
    auto* part = new T(app);
    part->setObjectName(name);
    return part;
}
