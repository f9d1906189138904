/*
 * Finds an element's SVG drawing in the resources by its type key and keeps one parsed renderer
 * per key.
 */
#include "technology/forms/TechPictures.h"

#include <QFile>
#include <QSvgRenderer>
#include <algorithm>

TTechPictures::TTechPictures() = default;
TTechPictures::~TTechPictures() = default;

QString TTechPictures::ResourcePath(const QString& key)
{
    return QStringLiteral(":/technology/pictures/%1.svg").arg(key);
}

QByteArray TTechPictures::Document(const QString& key)
{
    // Only a plain type key names a drawing: nothing else reaches the resources.
    const auto plain = [](QChar c) { return c.isDigit() || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_'); };
    if (key.isEmpty() || !std::all_of(key.begin(), key.end(), plain))
        return {};
    QFile file(ResourcePath(key));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A key without a valid drawing is stored as null, so it is not read and parsed again on each
// call. The library owns the renderer, and the returned pointer must not outlive it.
QSvgRenderer* TTechPictures::Renderer(const QString& key)
{
    auto it = FRenderers.find(key);
    if (it == FRenderers.end()) {
        auto renderer = std::make_unique<QSvgRenderer>(Document(key));
        if (!renderer->isValid())
            renderer.reset();
        it = FRenderers.emplace(key, std::move(renderer)).first;
    }
    return it->second.get();
}
