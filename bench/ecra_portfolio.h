#pragma once

#include "portfolio/armazem/repositorio.h"

#include <QCoreApplication>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <chrono>

/** Buys and sales over five assets, one every seven minutes from 2020 on; each sale takes a tenth of one buy. */
inline QList<Transacao> historiaDoEcra(qsizetype n)
{
    using namespace Qt::StringLiterals;
    const QStringList ativos { u"BTC"_s, u"ETH"_s, u"SOL"_s, u"ADA"_s, u"DOT"_s };
    const Instante inicio = Instante::deUtc({ 2020, 1, 1, 0, 0, 0, 0 });
    QList<Transacao> lista(n);
    for (qsizetype i = 0; i < n; ++i) {
        Transacao &t = lista[i];
        t.id = Repositorio::novoId();
        t.data = inicio + std::chrono::minutes(7 * i);
        t.tipo = i % 3 == 2 ? TipoTx::venda : TipoTx::compra;
        t.ativo = ativos[i % ativos.size()];
        t.quantidade = t.tipo == TipoTx::venda ? 0.001 : 0.01;
        t.valorEur = static_cast<double>(100 + (i * 37) % 1000);
        t.origem = i % 2 ? u"Binance"_s : u"Manual"_s;
        t.pais = i % 2 ? u"MT"_s : u"PT"_s;
    }
    return lista;
}

/** Runs the event loop until `pronto` holds and then one more frame of `janela` has been drawn. */
template<typename Condicao>
void ateAoFrame(QQuickWindow &janela, Condicao pronto)
{
    while (!pronto())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    bool desenhado = false;
    const auto ligacao = QObject::connect(&janela, &QQuickWindow::frameSwapped, [&] { desenhado = true; });
    janela.update();
    while (!desenhado)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(ligacao);
}

/** The first item named `nome` in the scene under `raiz`: a list's header or a repeater's items are not QObject children. */
inline QQuickItem *procurarItem(QObject *raiz, const char *nome)
{
    auto *item = qobject_cast<QQuickItem *>(raiz);
    if (!item)
        return nullptr;
    if (item->objectName() == QLatin1StringView(nome))
        return item;
    for (QQuickItem *filho : item->childItems()) {
        if (QQuickItem *achado = procurarItem(filho, nome))
            return achado;
    }
    return nullptr;
}

/** Whether the item named `nome` is in the scene and drawn. */
inline bool itemVisivel(QObject *raiz, const char *nome)
{
    const QQuickItem *item = procurarItem(raiz, nome);
    return item && item->isVisible();
}
