#include "portfolio/csv/exportacao.h"

#include "portfolio/csv/exportacao_formatos.h"

#include <array>

using namespace Qt::StringLiterals;

namespace
{

struct Formato {
    const char16_t *nome;
    std::optional<ExportacaoLida> (*ler)(QStringView texto, QStringView nomeFicheiro);
};

/** A reader that needs only the text. */
template<std::optional<ExportacaoLida> (*ler)(QStringView)>
std::optional<ExportacaoLida> soTexto(QStringView texto, QStringView)
{
    return ler(texto);
}

constexpr std::array formatos {
    Formato { u"Coinbase (histórico de transações)", &soTexto<&lerCoinbase> },
    Formato { u"Kraken (ledgers.csv)", &soTexto<&lerKraken> },
    Formato { u"Kraken (trades.csv, recusado: usa o ledgers.csv)", &soTexto<&lerKrakenNegociacoes> },
    Formato { u"Bitpanda (histórico de transações)", &soTexto<&lerBitpanda> },
    Formato { u"Revolut (extrato de cripto)", &soTexto<&lerRevolut> },
    Formato { u"Crypto.com App (registo de transações)", &soTexto<&lerCryptoCom> },
    Formato { u"Binance (histórico de transações)", &lerBinance },
    Formato { u"Bybit (histórico de negociações à vista)", &soTexto<&lerBybit> },
    Formato { u"KuCoin (ordens executadas)", &soTexto<&lerKuCoin> },
    Formato { u"Bit2Me (movimentos, XLSX)", &soTexto<&lerBit2Me> },
};

} // namespace

QStringList formatosConhecidos()
{
    QStringList nomes;
    for (const Formato &f : formatos)
        nomes.append(QStringView(f.nome).toString());
    return nomes;
}

std::optional<ExportacaoLida> lerExportacao(QStringView texto, QStringView nomeFicheiro)
{
    for (const Formato &f : formatos)
        if (auto lida = f.ler(texto, nomeFicheiro))
            return lida;
    return std::nullopt;
}
