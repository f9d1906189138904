// The interface language file loader on any bytes as RU.lng. Loading gives
// a document or ends with the exit of an unreadable file (7); a translation
// that the message table accepts takes the values of its built-in text, so
// formatting it with such values never fails.
#include "FuzzSupport.h"

#include "localisation/LangDct.h"
#include "localisation/TransUIMgr.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <QDir>
#include <QFile>

namespace {

QVariant ValueOfKind(QChar kind)
{
    switch (kind.unicode()) {
    case 's': return QStringLiteral("text");
    case 'f': return 1.5;
    default: return 7; // integers and pointers
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = fuzz_support::WorkDir() + QStringLiteral("/languages");
    QDir().mkpath(folder);
    {
        QFile f(folder + QStringLiteral("/RU.lng"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(fuzz_support::Bytes(data, size));
    }
    TLangDct dct(QStringLiteral("Software\\qel\\Pabulon\\Multilang"));
    TTransUIMgr mgr(&dct, folder, folder);
    IXMLMetaInfo doc;
    try {
        doc = mgr.GetUITrans(1);
    } catch (const EProgramExit& e) {
        if (e.ExitCode() != 7)
            fuzz_support::Broken("an unreadable language file ends with another code than 7");
        return 0;
    }
    for (const IXMLStringTBLType& s : doc.Strings().Items()) {
        const QString id = s.StrID();
        const QString text = mgr.LoadLCStr(1, id);
        const int index = LCIndexOfKey(id);
        if (text.isEmpty() || index < 0 || !LCTranslationFits(id, text))
            continue;
        const auto kinds = FormatArgumentKinds(QString::fromUtf8(LCStringTable()[index].Default));
        if (!kinds)
            continue;
        QVariantList args;
        bool usable = true;
        for (const auto& [argIndex, kind] : *kinds) {
            usable = usable && kind.size() == 1;
            while (args.size() <= argIndex)
                args << QVariant();
            args[argIndex] = ValueOfKind(kind.at(0));
        }
        if (!usable)
            continue;
        try {
            Format(text, args);
        } catch (const EConvertError&) {
            fuzz_support::Broken("an accepted translation does not take the values of its text");
        }
    }
    // The look-ups of forms.
    const TTransPropList props(doc);
    for (const IXMLFormType& form : doc.Forms().Items()) {
        props.GetTranslation(form.ClassName(), form.Name(), QStringLiteral("Caption"), QString());
        for (const IXMLComponentType& c : form.Components().Items())
            props.GetTranslation(form.ClassName(), c.Name(), QStringLiteral("Columns[0].Title.Caption"), QString());
    }
    return 0;
}
