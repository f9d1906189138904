#pragma once
// TTechPictures: the elements' pictures, our SVG drawings kept in the
// program's resources (one per type key, drawn at the natural size the
// element gives). Each drawing is read once per library and then painted
// into whatever rectangle the element has at the current zoom.
//
//   TTechPictures pictures;
//   if (QSvgRenderer* r = pictures.Renderer(e.PictureKey()))
//       r->render(&painter, e.PictureRect());

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>

class QSvgRenderer;

class TTechPictures {
public:
    TTechPictures();
    ~TTechPictures();
    TTechPictures(const TTechPictures&) = delete;
    TTechPictures& operator=(const TTechPictures&) = delete;

    // The resource that holds the drawing of the key.
    static QString ResourcePath(const QString& key);
    // The drawing's document; empty when the key has none.
    static QByteArray Document(const QString& key);
    // The drawing ready to paint; nullptr when the key has none or it does
    // not parse.
    QSvgRenderer* Renderer(const QString& key);

private:
    std::map<QString, std::unique_ptr<QSvgRenderer>> FRenderers;
};
