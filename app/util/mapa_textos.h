#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <optional>

/**
 * A map from texts to small values that answers the texts asked for last by their storage alone. Readers of large
 * files hand out one shared copy of each repeated text (asset, source, country), so a run of transactions costs a
 * pointer comparison instead of hashing the same few texts a million times. The recent entries hold their text,
 * which keeps its storage from being reused for another while they are asked for by it.
 */
template<typename Valor>
class MapaTextos
{
public:
    [[nodiscard]] std::optional<Valor> procurar(const QString &texto)
    {
        for (const Recente &r : m_recentes)
            if (r.valor && r.texto.constData() == texto.constData() && r.texto.size() == texto.size())
                return r.valor;
        const auto it = m_todos.constFind(texto);
        if (it == m_todos.cend())
            return std::nullopt;
        lembrar(texto, *it);
        return *it;
    }

    void inserir(const QString &texto, Valor valor)
    {
        m_todos.insert(texto, valor);
        lembrar(texto, valor);
    }

private:
    struct Recente {
        QString texto;
        std::optional<Valor> valor;
    };

    void lembrar(const QString &texto, Valor valor)
    {
        m_recentes[m_proximo++ % m_recentes.size()] = { texto, valor };
    }

    QHash<QString, Valor> m_todos;
    std::array<Recente, 16> m_recentes {};
    std::size_t m_proximo = 0;
};
