#pragma once

#include <QQuickImageProvider>

/**
 * Serves the images shipped under :/assets to QML as "image://assets/<name>" (e.g. "gradiente_destaque"). A PNG
 * decoded here skips what a "qrc:" address costs the first image of the process: the toolkit lists every image
 * format it has, which loads each image-format plugin.
 */
class ImagensEmbutidas : public QQuickImageProvider
{
public:
    ImagensEmbutidas();

    [[nodiscard]] QImage requestImage(const QString &id, QSize *tamanho, const QSize &pedido) override;
};
