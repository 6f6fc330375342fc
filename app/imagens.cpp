#include "imagens.h"

#include <QImageReader>

using namespace Qt::StringLiterals;

ImagensEmbutidas::ImagensEmbutidas()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage ImagensEmbutidas::requestImage(const QString &id, QSize *tamanho, const QSize &pedido)
{
    // Told the format and not to guess it, the reader uses its built-in decoder without asking every plugin.
    QImageReader leitor(u":/assets/%1.png"_s.arg(id), "png");
    leitor.setAutoDetectImageFormat(false);
    if (tamanho)
        *tamanho = leitor.size();
    if (pedido.isValid())
        leitor.setScaledSize(pedido);
    return leitor.read();
}
