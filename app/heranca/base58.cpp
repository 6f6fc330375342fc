#include "heranca/base58.h"

#include <QCryptographicHash>

#include <vector>

namespace
{
constexpr char16_t alfabeto[] = u"123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
} // namespace

std::optional<QByteArray> deBase58(QStringView texto)
{
    const QStringView digitos(alfabeto);
    // The number, little-endian, grown one digit at a time.
    std::vector<unsigned char> numero;
    for (const QChar c : texto) {
        const qsizetype digito = digitos.indexOf(c);
        if (digito < 0)
            return std::nullopt;
        unsigned transporte = static_cast<unsigned>(digito);
        for (unsigned char &byte : numero) {
            transporte += 58u * byte;
            byte = static_cast<unsigned char>(transporte & 0xff);
            transporte >>= 8;
        }
        for (; transporte > 0; transporte >>= 8)
            numero.push_back(static_cast<unsigned char>(transporte & 0xff));
    }
    // Each leading "1" stands for a zero byte, which the number alone would lose.
    qsizetype zeros = 0;
    while (zeros < texto.size() && texto[zeros] == u'1')
        ++zeros;
    QByteArray bytes(zeros, '\0');
    bytes.reserve(zeros + static_cast<qsizetype>(numero.size()));
    for (auto byte = numero.rbegin(); byte != numero.rend(); ++byte)
        bytes.append(static_cast<char>(*byte));
    return bytes;
}

std::optional<QByteArray> deBase58Verificado(QStringView texto)
{
    const auto bytes = deBase58(texto);
    if (!bytes || bytes->size() < 4)
        return std::nullopt;
    const QByteArray dados = bytes->first(bytes->size() - 4);
    const QByteArray soma = QCryptographicHash::hash(QCryptographicHash::hash(dados, QCryptographicHash::Sha256), QCryptographicHash::Sha256);
    if (soma.first(4) != bytes->last(4))
        return std::nullopt;
    return dados;
}
