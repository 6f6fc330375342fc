#include "portfolio/fifo/transacoes_compactas.h"

#include <algorithm>
#include <cstring>

namespace
{

// Two megabytes of letters a block: few allocations, and little left unused at the end of the last one.
constexpr quint32 letrasPorBloco = 1 << 20;

/** Makes `destino` share `texto`; when it already does, as from one transaction to the next it mostly does, without the two atomic updates of its count. */
void partilhar(QString &destino, const QString &texto)
{
    if (destino.constData() != texto.constData() || destino.size() != texto.size())
        destino = texto;
}

} // namespace

void TransacoesCompactas::reservar(qsizetype n)
{
    m_registos.reserve(static_cast<std::size_t>(n));
}

void TransacoesCompactas::acrescentar(Transacao &&t)
{
    // The note is left behind: nothing worked out from the transactions reads it.
    m_registos.push_back({
        .data = t.data,
        .quantidade = t.quantidade,
        .valorEur = t.valorEur,
        .comissaoEur = t.comissaoEur,
        .quantidadeRecebida = t.quantidadeRecebida.value_or(0),
        .ativo = posicaoDe(t.ativo),
        .ativoRecebido = t.ativoRecebido ? posicaoDe(*t.ativoRecebido) : semTexto,
        .origem = posicaoDe(t.origem),
        .origemDestino = t.origemDestino ? posicaoDe(*t.origemDestino) : semTexto,
        .pais = posicaoDe(t.pais),
        .id = guardar(t.id),
        .idExterno = t.idExterno ? guardar(*t.idExterno) : Letras {},
        .tipo = t.tipo,
        .temQuantidadeRecebida = t.quantidadeRecebida.has_value(),
        .temIdExterno = t.idExterno.has_value(),
    });
}

void TransacoesCompactas::recomecar()
{
    *this = {};
}

void TransacoesCompactas::concluir()
{
    if (reservaExcessiva(static_cast<qsizetype>(m_registos.capacity()), tamanho()))
        m_registos.shrink_to_fit();
}

const Transacao &TransacoesCompactas::transacao(qsizetype i)
{
    const Registo &r = m_registos[static_cast<std::size_t>(i)];
    copiar(r.id, m_atual.id);
    m_atual.data = r.data;
    m_atual.tipo = r.tipo;
    partilhar(m_atual.ativo, m_textos[r.ativo]);
    m_atual.quantidade = r.quantidade;
    m_atual.valorEur = r.valorEur;
    m_atual.comissaoEur = r.comissaoEur;
    partilharOpcional(m_atual.ativoRecebido, r.ativoRecebido);
    m_atual.quantidadeRecebida = r.temQuantidadeRecebida ? std::optional(r.quantidadeRecebida) : std::nullopt;
    partilhar(m_atual.origem, m_textos[r.origem]);
    partilharOpcional(m_atual.origemDestino, r.origemDestino);
    partilhar(m_atual.pais, m_textos[r.pais]);
    if (!r.temIdExterno)
        m_atual.idExterno.reset();
    else
        copiar(r.idExterno, m_atual.idExterno ? *m_atual.idExterno : m_atual.idExterno.emplace());
    return m_atual;
}

void TransacoesCompactas::partilharOpcional(std::optional<QString> &destino, quint32 posicao) const
{
    if (posicao == semTexto)
        destino.reset();
    else
        partilhar(destino ? *destino : destino.emplace(), m_textos[posicao]);
}

quint32 TransacoesCompactas::posicaoDe(const QString &texto)
{
    if (const std::optional<quint32> posicao = m_posicoes.procurar(texto))
        return *posicao;
    const auto posicao = static_cast<quint32>(m_textos.size());
    m_textos.append(texto);
    m_posicoes.inserir(texto, posicao);
    return posicao;
}

TransacoesCompactas::Letras TransacoesCompactas::guardar(QStringView texto)
{
    const auto tamanho = static_cast<quint32>(texto.size());
    if (m_blocos.empty() || letrasPorBloco - m_usadas < tamanho) {
        // A text longer than a block gets one of its own size.
        m_blocos.push_back(std::make_unique_for_overwrite<char16_t[]>(std::max(tamanho, letrasPorBloco)));
        m_usadas = 0;
    }
    const Letras letras { static_cast<quint32>(m_blocos.size() - 1), m_usadas, tamanho };
    std::memcpy(m_blocos.back().get() + m_usadas, texto.utf16(), tamanho * sizeof(char16_t));
    m_usadas = std::min(m_usadas + tamanho, letrasPorBloco);
    return letras;
}

void TransacoesCompactas::copiar(Letras letras, QString &destino) const
{
    // Into the text's own storage when nothing else shares it, as the last transaction handed out leaves it: no
    // allocation per transaction, and a copy of one handed out stays valid after this list is gone.
    destino.resize(letras.tamanho);
    if (letras.tamanho > 0)
        std::copy_n(m_blocos[letras.bloco].get() + letras.inicio, letras.tamanho, reinterpret_cast<char16_t *>(destino.data()));
}
