#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <utility>

namespace Teste {

/**
 * While it lives the store's file cannot be replaced, whatever the user's rights: a folder stands in its place (the
 * file is set aside and put back when it ends), so a save fails at once with the store's own message.
 */
class GravacaoBloqueada
{
public:
    explicit GravacaoBloqueada(QString caminho)
        : m_caminho(std::move(caminho))
    {
        if (!QFile::rename(m_caminho, m_caminho + QStringLiteral(".guardado")) || !QDir().mkdir(m_caminho))
            qFatal("could not put a folder in the store's place");
    }
    ~GravacaoBloqueada()
    {
        QDir().rmdir(m_caminho);
        QFile::rename(m_caminho + QStringLiteral(".guardado"), m_caminho);
    }
    GravacaoBloqueada(const GravacaoBloqueada &) = delete;
    GravacaoBloqueada &operator=(const GravacaoBloqueada &) = delete;

private:
    QString m_caminho;
};

} // namespace Teste
