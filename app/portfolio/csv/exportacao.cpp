#include "portfolio/csv/exportacao.h"

#include "portfolio/csv/exportacao_formatos.h"

#include <array>

using namespace Qt::StringLiterals;

namespace
{

struct Formato {
    const char16_t *nome;
    std::optional<ExportacaoLida> (*ler)(QStringView);
};

constexpr std::array formatos {
    Formato { u"Coinbase (histórico de transações)", &lerCoinbase },
    Formato { u"Kraken (ledgers.csv)", &lerKraken },
    Formato { u"Bitpanda (histórico de transações)", &lerBitpanda },
    Formato { u"Revolut (extrato de cripto)", &lerRevolut },
    Formato { u"Crypto.com App (registo de transações)", &lerCryptoCom },
    Formato { u"Binance (histórico de transações)", &lerBinance },
    Formato { u"Bybit (histórico de negociações à vista)", &lerBybit },
    Formato { u"KuCoin (ordens executadas)", &lerKuCoin },
    Formato { u"Bit2Me (movimentos, XLSX)", &lerBit2Me },
};

} // namespace

QStringList formatosConhecidos()
{
    QStringList nomes;
    for (const Formato &f : formatos)
        nomes.append(QStringView(f.nome).toString());
    return nomes;
}

std::optional<ExportacaoLida> lerExportacao(QStringView texto)
{
    for (const Formato &f : formatos)
        if (auto lida = f.ler(texto))
            return lida;
    return std::nullopt;
}
