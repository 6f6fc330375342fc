#include "portfolio/csv/exportacao.h"
#include "portfolio/csv/exportacao_tabela.h"
#include "dados.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstExportacoes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void despejar()
    {
        for (const auto nome : { "coinbase.csv", "kraken-ledgers-legacy.csv", "bitpanda.csv", "revolut.csv", "cryptocom.csv", "binance.csv", "binance-legacy.csv", "bybit-spot.csv", "kucoin.csv" }) {
            const auto lida = lerExportacao(QString::fromUtf8(Teste::lerDados(u"dados/"_s + QLatin1StringView(nome))));
            QVERIFY(lida);
            qDebug() << "==" << lida->formato;
            for (const auto &o : lida->operacoes)
                qDebug() << o.linha << nomeDe(o.transacao.tipo) << o.transacao.data.isoUtc() << o.transacao.ativo << o.transacao.quantidade
                         << o.valor.quantia << o.valor.moeda << o.comissao.quantia << o.comissao.moeda << o.transacao.ativoRecebido.value_or(u""_s)
                         << o.transacao.quantidadeRecebida.value_or(0) << o.transacao.idExterno.value_or(u""_s);
            qDebug() << lida->recusadas << lida->naoTributaveis;
        }
    }
};

QTEST_GUILESS_MAIN(TstExportacoes)
#include "tst_exportacoes.moc"
