#include "heranca/ed25519.h"

#include <QCryptographicHash>

#include <array>
#include <cstdint>

namespace
{

// An integer modulo p = 2^255 - 19, in five limbs of 51 bits, the least significant first. Every operation leaves its
// limbs below 2^52, which keeps the products of a multiplication within 128 bits.
using Elemento = std::array<std::uint64_t, 5>;
using Largo = unsigned __int128;
constexpr std::uint64_t mascara = (std::uint64_t(1) << 51) - 1;

Elemento transportar(Elemento a)
{
    for (int volta = 0; volta < 2; ++volta) {
        for (int i = 0; i < 4; ++i) {
            a[i + 1] += a[i] >> 51;
            a[i] &= mascara;
        }
        // 2^255 is 19 modulo p.
        a[0] += 19 * (a[4] >> 51);
        a[4] &= mascara;
    }
    return a;
}

Elemento somar(const Elemento &a, const Elemento &b)
{
    Elemento r;
    for (int i = 0; i < 5; ++i)
        r[i] = a[i] + b[i];
    return transportar(r);
}

Elemento subtrair(const Elemento &a, const Elemento &b)
{
    // 4p added first keeps every limb from going below zero.
    Elemento r;
    for (int i = 0; i < 5; ++i)
        r[i] = a[i] + (i == 0 ? 4 * (mascara - 18) : 4 * mascara) - b[i];
    return transportar(r);
}

Elemento multiplicar(const Elemento &a, const Elemento &b)
{
    const auto m = [](std::uint64_t x, std::uint64_t y) { return Largo(x) * y; };
    // A limb product past the fifth limb wraps round times 19.
    std::array<Largo, 5> r{
        m(a[0], b[0]) + 19 * (m(a[1], b[4]) + m(a[2], b[3]) + m(a[3], b[2]) + m(a[4], b[1])),
        m(a[0], b[1]) + m(a[1], b[0]) + 19 * (m(a[2], b[4]) + m(a[3], b[3]) + m(a[4], b[2])),
        m(a[0], b[2]) + m(a[1], b[1]) + m(a[2], b[0]) + 19 * (m(a[3], b[4]) + m(a[4], b[3])),
        m(a[0], b[3]) + m(a[1], b[2]) + m(a[2], b[1]) + m(a[3], b[0]) + 19 * m(a[4], b[4]),
        m(a[0], b[4]) + m(a[1], b[3]) + m(a[2], b[2]) + m(a[3], b[1]) + m(a[4], b[0]),
    };
    for (int i = 0; i < 4; ++i) {
        r[i + 1] += r[i] >> 51;
        r[i] &= mascara;
    }
    r[0] += 19 * (r[4] >> 51);
    r[4] &= mascara;
    r[1] += r[0] >> 51;
    r[0] &= mascara;
    return transportar({std::uint64_t(r[0]), std::uint64_t(r[1]), std::uint64_t(r[2]), std::uint64_t(r[3]), std::uint64_t(r[4])});
}

// a^(p - 2), which is 1/a: p - 2 has every bit from 5 to 254 set, and 01011 below.
Elemento inverter(const Elemento &a)
{
    Elemento r{1, 0, 0, 0, 0};
    for (int bit = 254; bit >= 0; --bit) {
        r = multiplicar(r, r);
        if (bit >= 5 || ((0b01011 >> bit) & 1))
            r = multiplicar(r, a);
    }
    return r;
}

Elemento deBytes(const std::array<std::uint8_t, 32> &bytes)
{
    Elemento r{};
    for (int bit = 0; bit < 255; ++bit)
        r[bit / 51] |= std::uint64_t((bytes[bit / 8] >> (bit % 8)) & 1) << (bit % 51);
    return r;
}

// The one value below p, little-endian.
std::array<std::uint8_t, 32> emBytes(Elemento a)
{
    a = transportar(a);
    // a + 19 reaches 2^255 exactly when a is p or more.
    std::uint64_t excesso = (a[0] + 19) >> 51;
    for (int i = 1; i < 5; ++i)
        excesso = (a[i] + excesso) >> 51;
    a[0] += 19 * excesso;
    for (int i = 0; i < 4; ++i) {
        a[i + 1] += a[i] >> 51;
        a[i] &= mascara;
    }
    a[4] &= mascara;
    std::array<std::uint8_t, 32> bytes{};
    for (int bit = 0; bit < 255; ++bit)
        bytes[bit / 8] |= std::uint8_t(((a[bit / 51] >> (bit % 51)) & 1) << (bit % 8));
    return bytes;
}

Elemento deHex(const char *hexadecimal)
{
    const QByteArray grande = QByteArray::fromHex(hexadecimal);
    std::array<std::uint8_t, 32> bytes{};
    for (int i = 0; i < 32; ++i)
        bytes[i] = std::uint8_t(grande[31 - i]);
    return deBytes(bytes);
}

// A point of the curve -x^2 + y^2 = 1 + d x^2 y^2 in extended coordinates: x = X/Z, y = Y/Z, x y = T/Z.
struct Ponto {
    Elemento x, y, z, t;
};

Ponto somarPontos(const Ponto &p, const Ponto &q)
{
    // 2d, with d = -121665/121666.
    static const Elemento dobroD = somar(deHex("52036cee2b6ffe738cc740797779e89800700a4d4141d8ab75eb4dca135978a3"),
                                         deHex("52036cee2b6ffe738cc740797779e89800700a4d4141d8ab75eb4dca135978a3"));
    // The complete addition of RFC 8032, 5.1.4: it doubles a point too.
    const Elemento a = multiplicar(subtrair(p.y, p.x), subtrair(q.y, q.x));
    const Elemento b = multiplicar(somar(p.y, p.x), somar(q.y, q.x));
    const Elemento c = multiplicar(multiplicar(p.t, dobroD), q.t);
    const Elemento d = multiplicar(somar(p.z, p.z), q.z);
    const Elemento e = subtrair(b, a), f = subtrair(d, c), g = somar(d, c), h = somar(b, a);
    return {multiplicar(e, f), multiplicar(g, h), multiplicar(f, g), multiplicar(e, h)};
}

// The scalar is secret: every bit costs the same work, its result picked without a branch.
Ponto multiplicarBase(const std::array<std::uint8_t, 32> &escalar)
{
    const Elemento bx = deHex("216936d3cd6e53fec0a4e231fdd6dc5c692cc7609525a7b2c9562d608f25d51a");
    const Elemento by = deHex("6666666666666666666666666666666666666666666666666666666666666658");
    Ponto potencia{bx, by, {1, 0, 0, 0, 0}, multiplicar(bx, by)};
    Ponto soma{{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    for (int bit = 0; bit < 256; ++bit) {
        const Ponto com = somarPontos(soma, potencia);
        const std::uint64_t escolha = -std::uint64_t((escalar[bit / 8] >> (bit % 8)) & 1);
        const auto escolher = [escolha](Elemento &destino, const Elemento &origem) {
            for (int i = 0; i < 5; ++i)
                destino[i] ^= escolha & (destino[i] ^ origem[i]);
        };
        escolher(soma.x, com.x);
        escolher(soma.y, com.y);
        escolher(soma.z, com.z);
        escolher(soma.t, com.t);
        potencia = somarPontos(potencia, potencia);
    }
    return soma;
}

} // namespace

QByteArray chavePublicaEd25519(const QByteArray &semente)
{
    if (semente.size() != 32)
        return {};
    const QByteArray resumo = QCryptographicHash::hash(semente, QCryptographicHash::Sha512);
    std::array<std::uint8_t, 32> escalar{};
    for (int i = 0; i < 32; ++i)
        escalar[i] = std::uint8_t(resumo[i]);
    escalar[0] &= 248;
    escalar[31] = std::uint8_t((escalar[31] & 127) | 64);
    const Ponto a = multiplicarBase(escalar);
    const Elemento inverso = inverter(a.z);
    std::array<std::uint8_t, 32> codigo = emBytes(multiplicar(a.y, inverso));
    codigo[31] |= std::uint8_t((emBytes(multiplicar(a.x, inverso))[0] & 1) << 7);
    return QByteArray(reinterpret_cast<const char *>(codigo.data()), 32);
}
